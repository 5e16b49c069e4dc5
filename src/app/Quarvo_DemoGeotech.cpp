/*
 * Defines the two geotechnical object types of the demo and creates one object of each in a
 * project of their own. FillQuarvoDemoGeotech goes ahead only if both types are in the program's
 * definitions, so AddQuarvoDemoGeotechObjectTypes has to come first. It registers the types in the
 * database, creates the project and then builds the ground mass and the foundation in turn: a new
 * object gets its class data, the class data is filled, PrepareProperties is run and the object is
 * saved. Both objects take their analysis from the same configuration.
 */
#include "app/Quarvo_DemoGeotech.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// Class IDs of the ground mass and the foundation.
constexpr quint16 DemoGroundMassClass = 804;
constexpr quint16 DemoFoundationClass = 810;

// One layer of the demo's ground, kept as plain literals so that the table can be constexpr. The
// texts are turned into QStrings when a unit is filled.
struct TDemoGroundUnit {
    double Bottom;     // m below ground
    const char* Type;  // the text of a ground type of the configuration
    // "f" is frictional and "c" cohesive. The strength a unit asks for follows from this, so it
    // has to suit Type.
    const char* Behaviour;
};

// Listed from the top down. A unit's thickness is the difference to the bottom before it: 1.20 m
// of sand, 3.50 - 1.20 = 2.30 m of clay and 5.00 - 3.50 = 1.50 m of gravel.
constexpr TDemoGroundUnit DemoGroundUnits[] = {
    {1.20, "Sand", "f"}, {3.50, "Clay", "c"}, {5.00, "Gravel", "f"}};

// Returns the structure with this descriptor. One that is already there comes back unchanged, and
// TableType and Caption are then ignored. A new one starts with LOCID and RECID, and further
// columns are left to the caller.
TYClass_TableStructure* AddDemoGeotechStructure(TYClass_ObjectTypeDefinitions& Definitions,
                                                const QString& Descriptor, quint16 TableType,
                                                const QString& Caption)
{
    if (TYClass_TableStructure* there = Definitions.CoreStructures()->TableStructureByDescriptor(Descriptor))
        return there;
    auto* s = Definitions.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(Descriptor);
    s->Description()->SetTab_Type(TableType);
    s->Description()->SetDisplayNameCLDefault(Caption);
    // A unique index on LOCID allows a single row per object, which is right for general data
    // (type 1). Type 37 gets the plain index, so the class data of one object may take several
    // rows, told apart by RECID.
    const quint32 key = TableType == 1 ? FieldOptionBit(fob_HasIndex) | FieldOptionBit(fob_HasUniqueIndex)
                                       : FieldOptionBit(fob_HasIndex);
    s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, key,
                             QStringLiteral("Object"));
    s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                             QStringLiteral("Record"));
    return s;
}

// The object of Type in the project with its class data made as a new
// object's (its GUID and kind in the general data), or none.
QuarvoPtr<TYClass_QuarvoObject> NewDemoGeotechObject(TYClass_Database& Database,
                                                     TYClass_DBData_Object& Access, const QString& Type,
                                                     const QString& ProjectID)
{
    // The object is entered in the project first, because the load below needs its id. The class
    // data table is added to the loaded object afterwards.
    const qint32 id = Access.OBJECT_NewToProject(Database, Type, ProjectID);
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
    Access.OBJECT_LoadData(Database, *object, ProjectID, id, TLTO_TabSet(), TLTO_TabSet(),
                           ObjectLoadOption(oblopt_NoRegisterDictionaries), QString());
    TYClass_Table* table = object->TABLES_CreateObjectTable(Type);
    // Without class data there is nothing to fill. The null result makes FillQuarvoDemoGeotech
    // pass over this object without saving it.
    if (!table || !table->GetTableClassData()) return nullptr;
    table->GetTableClassData()->GObjectClassData_AfterCreate(false);
    table->TableData()->WasUpdateC = true;
    return object;
}

// Stores the value as text in the property with this GUID. A null list or a GUID that is not in it
// is passed over silently, so the properties have to be prepared before the call.
void SetDemoValue(TYClass_InputPropertiesValues* Values, const QString& Property, const char* Value)
{
    if (TYClass_InputPropertyValue* v = Values ? Values->GetPropertyValueByGUID(Property) : nullptr)
        v->SetInputValue(QString::fromLatin1(Value));
}

// Saves the object with its name refreshed from its class data.
void SaveDemoGeotechObject(TYClass_Database& Database, TYClass_DBData_Object& Access,
                           TYClass_QuarvoObject& Object, const QString& Name)
{
    // The three name fields get the same text. SHORTNAME is the narrowest with 40 characters, and
    // the demo's names take 18 and 23. A longer name has to be checked against that width.
    Object.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name, false, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name, false, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), Name, false, true);
    Object.Runtime.LocRegUpdate = true;
    Access.OBJECT_SaveData(Database, Object, SaveLOCOption(slo_CalcUpdateFlags));
}

}  // namespace

// Each type consists of two structures: the general table, which both share, and a class data
// table of its own. A type that is already defined is skipped before any of its tables are looked
// at.
void AddQuarvoDemoGeotechObjectTypes(TYClass_ObjectTypeDefinitions& Definitions)
{
    const struct {
        // Refers to the constants of the header without copying them. They have static storage and
        // so outlive this local table.
        const QString& Type;
        const char* Name;
    } types[] = {{QuarvoDemoGroundMassType, "Ground mass"}, {QuarvoDemoFoundationType, "Foundation"}};
    for (const auto& t : types) {
        if (Definitions.HasObjectType(t.Type)) continue;
        TYClass_TableStructure* general =
            Definitions.CoreStructures()->TableStructureByDescriptor(QuarvoDemoGeotechGeneralTable);
        // The fields are added only together with a new structure. The second type finds the table
        // made for the first, and adding them again would repeat every column.
        if (!general) {
            general = AddDemoGeotechStructure(Definitions, QuarvoDemoGeotechGeneralTable, 1,
                                              QStringLiteral("Geotechnical object"));
            general->Description()->SetIsMainTab(true);
            const struct {
                const char* Name;
                const char* Type;
                // A quint8 holds at most 255. The longest field here has 120 characters.
                quint8 Length;
                quint8 Decimals;
                const char* Caption;
            } fields[] = {{"LONGNAME", "C", 80, 0, "Name"},
                          {"SHORTNAME", "C", 40, 0, "Short name"},
                          {"RESOBJNAME", "C", 120, 0, "Name in the tree"},
                          {"OBJECTGUID", "C", 40, 0, "GUID"},
                          {"OBJECTOPT", "N", 4, 0, "Kind"},
                          {"XCOORD", "N", 12, 2, "Easting"},
                          {"YCOORD", "N", 12, 2, "Northing"}};
            for (const auto& f : fields)
                general->FieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                               f.Length, f.Decimals, 0, 0, QString::fromLatin1(f.Caption));
        }
        // The class data table carries the type's own descriptor. NewDemoGeotechObject relies on
        // this when it asks for the table by the type alone.
        TYClass_TableStructure* data =
            AddDemoGeotechStructure(Definitions, t.Type, 37, QString::fromLatin1(t.Name));
        data->Description()->SetIsClassData(true);
        auto* type = Definitions.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(t.Type);
        type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(t.Name));
        // Not offered for a new object: a ground mass or a foundation is
        // made from an analysis's template, which the demo's is.
        type->SetOptions(1u);
        // The type names its tables by descriptor, so these two strings must match the structures
        // made above.
        type->CoreTableNames()->AddString(QuarvoDemoGeotechGeneralTable);
        type->CoreTableNames()->AddString(t.Type);
    }
}

void FillQuarvoDemoGeotech(TYClass_Database& Database)
{
    const QString& ProjectID = QuarvoDemoGeotechProject;
    const TYClass_ObjectTypeDefinitions* program = QuarvoObjectTypeDefinitions();
    // Everything the objects depend on is checked before the database is touched, so an early
    // return leaves no registered type and no empty project behind.
    if (!program || !program->HasObjectType(QuarvoDemoGroundMassType) ||
        !program->HasObjectType(QuarvoDemoFoundationType) ||
        !QuarvoClassRegistry().GetQuarvoClass(DemoGroundMassClass) ||
        !QuarvoClassRegistry().GetQuarvoClass(DemoFoundationClass))
        return;
    // The shipped configuration where the start-up installed none.
    QuarvoPtr<TYClass_Morvel_Config> shipped;
    // Declared after shipped and therefore destroyed before it, on a throw as well. The built
    // configuration still exists while the installer is being destroyed.
    TQuarvoInstaller<TYClass_Morvel_Config*, TYClass_Morvel_Config*> installed{QuarvoMorvelConfig,
                                                                               SetQuarvoMorvelConfig};
    if (!QuarvoMorvelConfig()) {
        shipped = BuildQuarvoDefaultMorvelConfig();
        // Only a plain pointer is handed over. The ownership stays with shipped, which has to live
        // for as long as the configuration is in use.
        SetQuarvoMorvelConfig(shipped.get());
    }
    TYClass_Morvel_Config* config = QuarvoMorvelConfig();
    // The types and their LOC tables have to be in the database before the first object is created
    // below.
    for (const QString& type : {QuarvoDemoGroundMassType, QuarvoDemoFoundationType}) {
        Database.OBJECTTYPE_Register(type);
        Database.OBJECTTYPE_CheckObjectTypeLOCTables(type);
    }
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    QString error;
    // The default given here applies only when USER is not set. A USER that is set but empty
    // yields an empty string, which the isEmpty test in the call below replaces.
    const QString author = qEnvironmentVariable("USER", QStringLiteral("Quarvo"));
    // On failure the error text is thrown and PROJECT_Create is not reached, so no project is made
    // from incomplete parameters.
    if (!Database.PRJMAN_PrepareProjectParams(*params, ProjectID, error, QString(), QString(), QString(),
                                              QString(), QString(), QString(), QString(), QString(),
                                              author.isEmpty() ? QStringLiteral("Quarvo") : author,
                                              QStringLiteral("Geotechnics demo")))
        throw EQuarvoError::CreateStr(error);
    Database.PROJECT_Create(*params);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();

    QuarvoPtr<TYClass_QuarvoObject> ground =
        NewDemoGeotechObject(Database, *access, QuarvoDemoGroundMassType, ProjectID);
    // The cast gives null for a missing object or for class data of another class. The ground mass
    // is then left out, and the foundation is still attempted.
    if (auto* mass = ground ? QuarvoCast<TYClass_MorvelO_GroundMass>(
                                  ground->TABLES_FindTableClassData(DemoGroundMassClass))
                            : nullptr) {
        mass->SetName(QuarvoDemoGroundMassName);
        mass->MorvelO_Analyses()->AddAnalyse(config->FindAnalyse(MorvelDefault::BearingAnalysis));
        // Each unit is added with its bottom below the last.
        for (const TDemoGroundUnit& u : DemoGroundUnits) {
            // The units are added in the order of the table. An entry out of order would put a
            // bottom above the one before it.
            TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->AddUnit();
            unit->SetGroundType(QString::fromLatin1(u.Type));
            unit->SetGroundBehaviour(QString::fromLatin1(u.Behaviour));
            unit->SetBottom(u.Bottom);
        }
        // Runs after the analysis, the ground types and the behaviours are set, since the
        // properties a unit asks for depend on them. Sand gets the drained strength, for instance,
        // and clay the undrained.
        mass->PrepareProperties();
        SaveDemoGeotechObject(Database, *access, *ground, QuarvoDemoGroundMassName);
    }

    QuarvoPtr<TYClass_QuarvoObject> strip =
        NewDemoGeotechObject(Database, *access, QuarvoDemoFoundationType, ProjectID);
    if (auto* foundation = strip ? QuarvoCast<TYClass_MorvelO_Foundation>(
                                       strip->TABLES_FindTableClassData(DemoFoundationClass))
                                 : nullptr) {
        foundation->SetName(QuarvoDemoFoundationName);
        foundation->SetFoundationTypeGUID(MorvelDefault::Strip);
        foundation->MorvelO_Analyses()->AddAnalyse(config->FindAnalyse(MorvelDefault::BearingAnalysis));
        foundation->PrepareProperties();
        // The values can only be set now, as SetDemoValue fills properties that exist and does not
        // create them. They are texts with a decimal point, and "1.5" is read back in the same
        // form.
        SetDemoValue(foundation->InputPropertiesValues(), MorvelDefault::Width, "1.5");
        SetDemoValue(foundation->InputPropertiesValues(), MorvelDefault::Depth, "1.0");
        SetDemoValue(foundation->InputPropertiesValues(), MorvelDefault::Load, "250");
        SaveDemoGeotechObject(Database, *access, *strip, QuarvoDemoFoundationName);
    }
}
