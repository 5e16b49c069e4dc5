// Storing, taking and copying object-type defaults, the first defaults of
// a project from its parameters, the batch updates of stored objects and
// the small reads of stored objects.
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TObjectLOCRegistry.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>

namespace {

// The object number that stored defaults are filed under in place of a real location. The delete
// condition in LOCDEF_StoreDefaults spells the same 9999 out in its SQL text, so both have to
// change together.
constexpr quint32 kDefaultsObjectID = 9999;

// Object types whose defaults are not stored defaults of their own but the
// last values of another type's general data, for the fields so marked in
// one of their structures.
struct TDefaultsFromOtherType {
    // Matched without regard to case against the descriptor of the type being prepared.
    const char* ObjectType;
    // The structure whose field definitions receive the values. Fields in it without the
    // last-value mark are left alone.
    const char* OptionsStructure;
    // The type whose stored defaults supply the values, looked up by the same field name in its
    // general data.
    const char* SourceType;
};
// One rule: a new Y1GRGRM takes the marked fields of Y1GROOPT from the defaults last stored for
// Y1BORLOG.
const TDefaultsFromOtherType kDefaultsFromOtherTypes[] = {{"Y1GRGRM", "Y1GROOPT", "Y1BORLOG"}};

// Customer rules: which project parameters fill the first defaults of a type.
// A project value is the name, the author, the alias, or entry N of the
// extended parameters.
enum TFirstDefaultsSource : qint8 { fds_Name = -1, fds_Author = -2, fds_Alias = -3 };
// A source has to be one of the three negative enum values or a zero-based index into the extended
// parameters. The negative values keep the two kinds apart in one number.
struct TFirstDefaultsField {
    const char* Field;
    qint8 Source;
};
// Order matters here, because filling stops at the first missing value. Name and author come first
// since they can always be supplied; the extended entries follow in rising index.
const TFirstDefaultsField kFirstY1BORLOGDefaults[] = {{"PROJNAME", fds_Name}, {"AUTHOR", fds_Author},
                                                      {"REPORTNO", 0},        {"PROJTITLE", 1},
                                                      {"CLIENT", 2},          {"GEOGRZONE", 3}};
// Here each field stands alone, so a missing entry skips just its own field. With two extended
// entries, PROJECTID, Project and SUBTITLE are set and the rest keep what they had.
const TFirstDefaultsField kFirstZIRVDefaults[] = {
    {"PROJECTID", fds_Alias}, {"Project", 0},    {"SUBTITLE", 1},   {"PROJCITY", 2},
    {"ADDRESS", 3},           {"REFERENCE", 4},  {"CLIENT", 5},     {"CONTACTPER", 6},
    {"CONTACTTEL", 7},        {"CONTACTEMA", 8}, {"PROJECTLDR", 9}, {"PROJECTASS", 10}};

// Callers have to handle a null result, which they treat as a database without definitions.
TYClass_ObjectTypeDefinitions* DefaultsDefinitionsOf(TYClass_Database& ADatabase)
{
    return ObjectTypeDefinitionsOf(ADatabase);
}

// Returns false, with AValue untouched, if the extended list is absent or too short. An entry that
// exists but is empty still counts as a value and will empty the field it is meant for.
bool DefaultsProjectValue(const TYClass_ProjectParams& AParams, qint8 ASource, QString& AValue)
{
    switch (ASource) {
    case fds_Name: AValue = AParams.PrjName(); return true;
    case fds_Author: AValue = AParams.PrjAuthor(); return true;
    case fds_Alias: AValue = AParams.PrjAlias(); return true;
    default: {
        const TYClass_StringList* list = AParams.EnhancedProjectParams();
        if (!list || ASource >= list->Count()) return false;
        AValue = list->GetString(ASource);
        return true;
    }
    }
}

}  // namespace

// Chooses who shares a set of defaults. With a unique location ID in the database link the key is
// the Windows user, so AProjectID plays no part and the defaults follow the user across projects.
// Otherwise the project ID is the key.
QString TYClass_DBData_Object::LOCDEF_DefaultsKey(TYClass_Database& ADatabase, const QString& AProjectID)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link || !link->GetUniqueLocationID()) return AProjectID;
    const QString user = GetWindowsUserNameUpper();
    // An empty user name still needs a usable key, so all such sessions share the "000000" set.
    return user.isEmpty() ? QStringLiteral("000000") : user;
}

// Sets the defaults through the two-argument overload first and writes them to the DEF_ tables
// only on request. Callers that need them to last must pass true for AWithStore.
void TYClass_DBData_Object::LOCDEF_SetDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                                               TYClass_QuarvoObject& AObject, bool AWithStore)
{
    LOCDEF_SetDefaults(ADatabase, AObject);
    if (AWithStore) LOCDEF_StoreDefaults(ADatabase, AProjectID, AObject);
}

// Writes the object's general data to the DEF_ tables by lending the object a different identity,
// the defaults key plus object number 9999, for the length of the call. The caller's object
// therefore passes through a state in which it must not be saved elsewhere.
void TYClass_DBData_Object::LOCDEF_StoreDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                                                 TYClass_QuarvoObject& AObject)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    TYClass_QuarvoObjectParams* params = AObject.Params();
    const QString previousProject = params->ProjectID();
    const quint32 previousObject = params->LocationID();
    // Puts the real project and object numbers back on every way out, exceptions included. Without
    // it, a later save of the same object would write to the defaults' identity. It is declared
    // before the numbers are changed, so no failure can fall between.
    struct TRestore {
        TYClass_QuarvoObjectParams* Params;
        QString Project;
        quint32 Object;
        ~TRestore()
        {
            Params->SetProjectID(Project);
            Params->SetLocationID(Object);
        }
    } restore{params, previousProject, previousObject};
    // Worked out before the identity is swapped, and used for both the delete and the write, so
    // that the rows removed and the rows written carry the same PRJ_ID.
    const QString key = LOCDEF_DefaultsKey(ADatabase, AProjectID);
    params->SetLocationID(kDefaultsObjectID);
    params->SetProjectID(key);
    // All rows are marked before the updated state is calculated, so the write below covers the
    // whole general data and not just what was edited since loading. That is needed because the
    // old rows are deleted first.
    AObject.TABLES_SetAllUpdStatus();
    AObject.Runtime.LocRegUpdate = false;
    AObject.TABLES_CalculateUpdated();
    ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AObject.ObjectDescriptor());
    auto* own = DefaultsDefinitionsOf(ADatabase);
    TLTO_TabSet general;
    general.set(1);
    // The deletes and the following write share one unit of work, committed only at the end, after
    // WriteObjectTables has returned.
    TYDOUnitOfWork work(*link);
    // Every row counts as new: the stored defaults go first, so that storing
    // twice keeps one set.
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures(1)) {
        // Looks the structure up again in this database's own definitions, because the object may
        // list structures that these do not know.
        const TYClass_TableStructure* stored =
            own ? own->FindDefinitionsCoreStructure(s->StructureDescriptor()) : nullptr;
        // Nothing is deleted for structures that are unknown here, have no default fields or hold
        // class data. For the others, a structure with descriptor X has its old rows removed from
        // table DEF_X.
        if (!stored || !stored->DefaultTableFieldDefs() || s->GetDescription()->IsClassData()) continue;
        link->DeleteTableData(
            link->YDO_GetSchemaPrefixTabName(QStringLiteral("DEF_") + s->StructureDescriptor()),
            QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID = 9999)"), {{QStringLiteral("PRJ_ID"), key}});
    }
    WriteObjectTables(ADatabase, AObject, QStringLiteral("DEF_"), 0, general);
    work.Commit();
}

// Answers whether a rule exists for the type, not whether values were taken: true also comes back
// when the source type is unknown or loading failed. False means that no rule names the
// descriptor.
bool TYClass_DBData_Object::LOCDEF_TakeDefaultsFromOtherType(TYClass_Database& ADatabase,
                                                             const QString& AObjectDescriptor,
                                                             const QString& AProjectID)
{
    for (const TDefaultsFromOtherType& rule : kDefaultsFromOtherTypes) {
        if (AObjectDescriptor.compare(QLatin1String(rule.ObjectType), Qt::CaseInsensitive) != 0) continue;
        try {
            TYClass_ObjectTypeDefinitions* definitions = DefaultsDefinitionsOf(ADatabase);
            TYClass_TableStructure* options =
                definitions
                    ? definitions->FindDefinitionsCoreStructure(QString::fromLatin1(rule.OptionsStructure))
                    : nullptr;
            const QString source = QString::fromLatin1(rule.SourceType);
            // Both ends must exist in this database before anything is loaded. The type still
            // counts as handled.
            if (!options || !definitions->FindObjectType(source)) return true;
            ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(source);
            QuarvoPtr<TYClass_QuarvoObject> last = TYClass_QuarvoObject::Database_Create(&ADatabase);
            // The loaded object is only a carrier for the values and is freed at the end of the
            // block.
            LOCDEF_LoadDefaults(ADatabase, AProjectID, source, *last);
            TYClass_FieldDefs* fields = options->GetFieldDefs();
            for (int i = 0; i < fields->Count(); ++i) {
                TYClass_FieldDef* field = fields->Field(i);
                // The value is set on the field definition, not on an object, so it becomes the
                // default that later users of these definitions see. That is why only the
                // specially marked fields may be touched.
                if (field->MesParamLastValueDefault())
                    field->SetField_Def(last->GENDATA_GetFieldContent(field->Field_Name()));
            }
        } catch (const std::exception&) {
            // Without the other type's values the fields keep their defaults.
        }
        return true;
    }
    return false;
}

// Loads whatever defaults the type already has, lays the project's values over them and stores the
// result. Fields not named in the tables thus keep their stored defaults. AY1BORLOG picks the
// field table and also the way a missing value is treated.
void TYClass_DBData_Object::LOCDEF_PrepareFirstDefaults(TYClass_Database& ADatabase,
                                                        const TYClass_ProjectParams& AProjectParams,
                                                        const QString& AObjectDescriptor, bool AY1BORLOG)
{
    try {
        const QString project = AProjectParams.PrjID();
        QuarvoPtr<TYClass_QuarvoObject> defaults = TYClass_QuarvoObject::Database_Create(&ADatabase);
        LOCDEF_LoadDefaults(ADatabase, project, AObjectDescriptor, *defaults);
        // Without a general data structure there is no place for the fields, so nothing is stored
        // either.
        if (!defaults->TABLES_FindGenDataStructure()) return;
        // Returns false only if the project has no such value; the loop that calls it decides
        // whether that ends the filling.
        const auto apply = [&](const TFirstDefaultsField& AField) {
            QString value;
            if (!DefaultsProjectValue(AProjectParams, AField.Source, value)) return false;
            defaults->GENDATA_SetFieldContent(QString::fromLatin1(AField.Field), value, false, true);
            return true;
        };
        // Example with two extended entries: REPORTNO and PROJTITLE are set, CLIENT asks for index
        // 2 of a list of 2 and fails, and GEOGRZONE is not tried.
        if (AY1BORLOG) {
            // A missing extended value leaves the fields after it alone.
            for (const TFirstDefaultsField& field : kFirstY1BORLOGDefaults)
                if (!apply(field)) break;
        } else {
            for (const TFirstDefaultsField& field : kFirstZIRVDefaults)
                apply(field);
        }
        LOCDEF_SetDefaults(ADatabase, project, *defaults, true);
    } catch (const std::exception&) {
        // First defaults are a convenience: the object is made without them.
    }
}

void TYClass_DBData_Object::LOCDEF_PrepareFirstY1BORLOGDefaults(TYClass_Database& ADatabase,
                                                                const TYClass_ProjectParams& AProjectParams)
{
    LOCDEF_PrepareFirstDefaults(ADatabase, AProjectParams, QStringLiteral("Y1BORLOG"), true);
}

void TYClass_DBData_Object::LOCDEF_PrepareFirstZIRVDefaults(TYClass_Database& ADatabase,
                                                            const TYClass_ProjectParams& AProjectParams,
                                                            const QString& AObjectDescriptor)
{
    LOCDEF_PrepareFirstDefaults(ADatabase, AProjectParams, AObjectDescriptor, false);
}

// Copies type by type, each stored on its own. A cancel or an error therefore leaves the types
// already copied in place, and a type without stored defaults in the source is passed over.
void TYClass_DBData_Object::LOCDEF_CopyDefaults(TYClass_Database& ASource, TYClass_Database& ADestination,
                                                const QString& ASourceProjectID,
                                                const QString& ADestinationProjectID,
                                                const QStringList& AObjectTypes)
{
    for (const QString& type : AObjectTypes) {
        if (QuarvoActionCancelled()) return;
        try {
            QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(&ASource);
            if (!LOCDEF_LoadDefaults(ASource, ASourceProjectID, type, *source)) continue;
            // Runs before the split into same and different database, so that both paths store the
            // object in the same state.
            if (TYClass_ObjectTypeDefinitions* definitions = DefaultsDefinitionsOf(ASource))
                source->GENDATA_SetDefaults(*definitions);
            // Compares the addresses of the two database objects. Within one database the loaded
            // object can be stored directly under the destination project, since its structures
            // already fit.
            if (&ASource == &ADestination) {
                LOCDEF_SetDefaults(ADestination, ADestinationProjectID, *source, true);
                continue;
            }
            TYClass_ObjectTypeDefinitions* destination = DefaultsDefinitionsOf(ADestination);
            // A type that the destination does not define cannot be set up there and is skipped.
            if (!destination || !destination->FindObjectType(type)) continue;
            QuarvoPtr<TYClass_QuarvoObject> target = TYClass_QuarvoObject::Database_Create(&ADestination);
            // The target is built from the destination's definitions and only then receives the
            // data. Storing the source object itself would carry the source database's structures
            // into the destination.
            target->RUNTIME_Initialisation(ADestinationProjectID, kDefaultsObjectID, type, *destination);
            target->TABLES_AssignGENDATA(*source);
            LOCDEF_SetDefaults(ADestination, ADestinationProjectID, *target, true);
        } catch (const std::exception&) {
            // One type's defaults that cannot be copied do not stop the others.
        }
    }
}

// ---- Batch updates ---------------------------------------------------------------------------

void TYClass_DBData_Object::OBJECT_ReplaceObjectGeneralData(TYClass_Database& ADatabase,
                                                            const QString& AProjectID, qint32 AObjectID,
                                                            const QStringList& AReplaces)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet general;
    general.set(1);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, general, TLTO_TabSet());
    for (const QString& line : AReplaces) {
        // Splits at the first "=" only, so a value may contain more of them: "CLIENT=A=B" sets
        // CLIENT to "A=B". Nothing is trimmed, so blanks around the sign become part of the field
        // name or the value.
        const qsizetype at = line.indexOf(QLatin1Char('='));
        // A line without "=" names the field and empties it.
        const QString field = at < 0 ? line : line.left(at);
        const QString value = at < 0 ? QString() : line.mid(at + 1);
        object->GENDATA_SetFieldContent(field, value, false, true);
    }
    OBJECT_SaveData(ADatabase, *object, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
}

// Builds the replacement lines once from the project and applies them to each Y1BORLOG location of
// that project. Every object is loaded and saved separately, so a cancel keeps the changes made so
// far.
void TYClass_DBData_Object::OBJECT_ReplaceZARVIEGeneralData(TYClass_Database& ADatabase,
                                                            const TYClass_ProjectParams& AProjectParams)
{
    QStringList lines{QStringLiteral("PROJNAME=") + AProjectParams.PrjName(),
                      QStringLiteral("AUTHOR=") + AProjectParams.PrjAuthor()};
    const TYClass_StringList* extended = AProjectParams.EnhancedProjectParams();
    // The position of a name is its index in the extended parameters, and matches entries 0 to 3
    // in kFirstY1BORLOGDefaults. Change the two together, or first defaults and later updates will
    // disagree.
    const char* const names[] = {"REPORTNO=", "PROJTITLE=", "CLIENT=", "GEOGRZONE="};
    // Missing extended entries add no line, which leaves the stored field as it is. An empty line
    // would clear it.
    for (int i = 0; i < 4; ++i)
        if (extended && i < extended->Count()) lines << QLatin1String(names[i]) + extended->GetString(i);
    QuarvoPtr<TYClass_Table> locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    ADatabase.PROJECT_GetLocationList(AProjectParams.PrjID(), *locations);
    const TQuarvoActionScope progress(true, 3295, locations->GetRecordCount() + 1, 1);
    const int idField = locations->FindFieldIndex(QStringLiteral("LOCID"));
    const int typeField = locations->FindFieldIndex(QStringLiteral("LOCTYPE"));
    const int nameField = locations->FindFieldIndex(QStringLiteral("LONGNAME"));
    for (int i = 0; i < locations->GetRecordCount(); ++i) {
        if (QuarvoActionCancelled()) return;
        const TYClass_Record* row = locations->GetRecord(i);
        if (row->GetValue(typeField).compare(QLatin1String("Y1BORLOG"), Qt::CaseInsensitive) != 0) continue;
        if (IQuarvoActionWindow* window = QuarvoActionWindow())
            window->SetActionTxtInc(row->GetValue(nameField));
        OBJECT_ReplaceObjectGeneralData(ADatabase, AProjectParams.PrjID(), row->GetValueInt(idField), lines);
    }
}

namespace {

// The processing token for the length of a batch save, also when it raises.
class TDefaultsProcessingToken {
public:
    TDefaultsProcessingToken() { SetProcessingToken(true, FToken); }
    ~TDefaultsProcessingToken() { SetProcessingToken(false, FToken); }
    // A copy would hand the same token back a second time when it is destroyed.
    TDefaultsProcessingToken(const TDefaultsProcessingToken&) = delete;
    TDefaultsProcessingToken& operator=(const TDefaultsProcessingToken&) = delete;

private:
    QString FToken;
};

}  // namespace

// Loads the whole object, lets the registered formula service work on it in memory and saves the
// result. The service is checked first, so a missing registration raises before anything is read.
void TYClass_DBData_Object::OBJECT_CalculateFormulas(TYClass_Database& ADatabase, const QString& AProjectID,
                                                     qint32 AObjectID)
{
    IQuarvoObjectFormulas* formulas = QuarvoObjectFormulas();
    if (!formulas)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("CalculateObjectFormulas"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID);
    formulas->CalculateObjectFormulas(*object, FormulaCalculationOption(trecfcopt_ObjectTable));
    // Must stay a named local: an unnamed temporary would give the token back at the end of this
    // line, before the save.
    const TDefaultsProcessingToken token;
    OBJECT_SaveData(ADatabase, *object, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
}

// Regenerates the descriptions held in the class data of table type 2, which is either a single
// borehole or a ground description with a list of them. Returns false, without saving, if the data
// is neither. AOverwriteUser is passed on to each borehole unchanged.
bool TYClass_DBData_Object::OBJECT_CalculateDadoRivu(TYClass_Database& ADatabase, const QString& AProjectID,
                                                     qint32 AObjectID, bool AOverwriteUser)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID);
    TYClass_Table* layers = object->TABLES_FindTableByType(2);
    TY_Quarvo* data = layers ? layers->GetTableClassData() : nullptr;
    if (auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(data)) {
        borehole->GenerateDescriptionComplete(AOverwriteUser);
    } else if (auto* description = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(data)) {
        TYClass_UGL_Boreholes* boreholes = description->UGL_Boreholes();
        // A missing list simply means no rounds, and entries that are not boreholes are skipped.
        // The object is saved and true returned in both cases.
        for (int i = 0; boreholes && i < boreholes->Count(); ++i)
            if (auto* one = QuarvoCast<TYClass_UGL_Borehole>(boreholes->AtQuarvo(i)))
                one->GenerateDescriptionComplete(AOverwriteUser);
    } else {
        return false;
    }
    const TDefaultsProcessingToken token;
    // The descriptions changed inside the class data and not through the table's records, so the
    // change is flagged by hand before saving. The table pointer cannot be null here, because the
    // data was read from it.
    layers->TableData()->WasUpdateC = true;
    OBJECT_SaveData(ADatabase, *object, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
    return true;
}

// Rewrites stored data by loading it and saving it again with every type 10 record marked as
// changed, although no value was edited.
void TYClass_DBData_Object::OBJECT_ConvertSndToBlob(TYClass_Database& ADatabase, const QString& AProjectID,
                                                    qint32 AObjectID)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet load, skip;
    load.set(10);
    load.set(11);
    skip.set(10);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, load, skip);
    if (TYClass_Table* reg = object->TABLES_FindTableByType(10)) {
        // Marking comes before calculating, since the calculation has to see the marked records.
        reg->TableData()->RecordIDs_SetAllRecordsAsUpdated();
        reg->STATE_CalculateUpdated();
    }
    // Passes no options, unlike the other batch saves here: the updated state was already
    // calculated above, and no history entry is asked for.
    OBJECT_SaveData(ADatabase, *object, 0);
}

// Loads just the general data, so the cost is one small read and not the whole object.
QString TYClass_DBData_Object::OBJECT_GetGUID(TYClass_Database& ADatabase, const QString& AProjectID,
                                              qint32 AObjectID)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet general;
    general.set(1);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, general, TLTO_TabSet());
    return object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
}

// Adds the distinct layer versions to AVersionList and returns the content of the identifying
// field, or an empty string if no field is named. For a single object the list is not cleared:
// earlier entries stay and also suppress duplicates. A list holding B, given A, empty, A and B,
// ends as B, A.
QString TYClass_DBData_Object::OBJECT_ReadSEP3LayerVersions(TYClass_Database& ADatabase,
                                                            const QString& AProjectID, qint32 AObjectID,
                                                            QStringList& AVersionList,
                                                            const QString& AIdentFieldName)
{
    // The value -1 stands for the whole project: the versions come from one SQL query, and no
    // identifying field is read because there is no single object.
    if (AObjectID == -1) {
        ADatabase.SQL_GetValueList(AProjectID, QStringLiteral("LOC"), AVersionList, true, QString(),
                                   QStringLiteral("S3SCHTIT.INTGRUPPE"));
        return QString();
    }
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet load;
    load.set(18);
    // The general data is needed only for the identifying field, so it is loaded only when one is
    // named.
    if (!AIdentFieldName.isEmpty()) load.set(1);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, load, TLTO_TabSet());
    const QString result =
        AIdentFieldName.isEmpty() ? QString() : object->GENDATA_GetFieldContent(AIdentFieldName);
    if (const TYClass_Table* versions = object->TABLES_FindTableByType(18)) {
        const int field = versions->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        // If the INTGRUPPE column is absent the index is negative and the loop does not start.
        for (int i = 0; field >= 0 && i < versions->GetRecordCount(); ++i) {
            const QString value = versions->GetRecord(i)->GetValue(field);
            if (!value.isEmpty() && !AVersionList.contains(value)) AVersionList << value;
        }
    }
    return result;
}

// ---- Measuring-point names and geotechnical results -----------------------------------------

namespace {

// A depth in the display decimals of its field, without trailing zeros.
QString DefaultsDepthText(const QString& AValue, const TYClass_FieldDef* AField)
{
    bool ok = false;
    const double value = AValue.toDouble(&ok);
    // Text that is not a number, including an empty value, is shown as it is without outer blanks.
    if (!ok) return AValue.trimmed();
    // Without a field definition two decimals are used, and a negative setting counts as none.
    QString text =
        QString::number(value, 'f', AField ? std::max(0, AField->GetDatabaseUnitDisplayDecimals()) : 2);
    // Zeros may be cut only behind a decimal point, or "100" would turn into "1". With two
    // decimals, 12.5 becomes "12.50" and then "12.5", while 3 becomes "3.00", "3." and finally
    // "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text.trimmed();
}

// A name that starts with a digit is a number: "7" shows as "007".
QString DefaultsPointName(const QString& AName)
{
    // Only the first character is tested, so "7a" becomes "07a". "B7" and names of three or more
    // characters stay unchanged.
    if (!AName.isEmpty() && AName.at(0).isDigit() && AName.size() < 3)
        return AName.rightJustified(3, QLatin1Char('0'));
    return AName;
}

}  // namespace

// Fills two parallel lists, IDs and display names, for one kind of register: 1 gives the object
// itself, 2 and 3 give the rows of its LOC_FILREG or LOC_PRBREG table. Other kinds give no names.
void TYClass_DBData_Object::OBJECT_ReadMesPointNames(TYClass_Database& ADatabase, const QString& AProjectID,
                                                     qint32 AObjectID, int AInvTypeRegType,
                                                     qint32 ASampleTypeNumber, QStringList& AINVIDs,
                                                     QStringList& AINVIDNames,
                                                     TMesPointNameListType AListType)
{
    AINVIDNames.clear();
    TObjectLOCRegistry entry;
    ADatabase.OBJECT_ReadLOCREG(AProjectID, AObjectID, nullptr, QString(), entry);
    if (AInvTypeRegType == 1) {
        AINVIDs.append(entry.INVID);
        AINVIDNames.append(AListType == mponlt_simple ? entry.LONGNAME
                                                      : entry.INVID + QLatin1Char('\t') + entry.LONGNAME +
                                                            QLatin1Char('\t') + entry.SHORTNAME);
        return;
    }
    if (AInvTypeRegType != 2 && AInvTypeRegType != 3) return;
    const int tableType = AInvTypeRegType == 2 ? 8 : 9;
    // The sample kinds of the type number, by the dictionary of the samples' first primary-sign field.
    bool filtered = false;
    QStringList kept;
    // Type number 0 means all samples. Otherwise the object's type 9 table is loaded to find which
    // samples belong to the wanted type.
    if (AInvTypeRegType == 3 && ASampleTypeNumber != 0) {
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
        TLTO_TabSet samples;
        samples.set(9);
        OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, samples, TLTO_TabSet());
        if (const TYClass_Table* table = object->TABLES_FindTableByType(9)) {
            const int f = table->FieldDefs()->GetFirstPrimarySignField();
            const auto* dictionary = f >= 0 ? dynamic_cast<const TYClass_Dictionary*>(
                                                  table->FieldDefs()->Field(f)->DICT_GetDictionary())
                                            : nullptr;
            if (dictionary) {
                // Set only once a dictionary is found. Without one the type cannot be judged, so
                // all samples are listed instead of none.
                filtered = true;
                QStringList codes;
                dictionary->TYPES_GetCodesByTypeList(0, {QString::number(ASampleTypeNumber)}, true, codes);
                // Collects column 2 of each matching sample; these values are compared with INVID
                // further down.
                for (int r = 0; r < table->GetRecordCount(); ++r)
                    if (codes.contains(table->GetRecord(r)->GetValue(f)))
                        kept << table->GetRecord(r)->GetValue(2);
            }
        }
        // An active filter that matched nothing ends here and saves reading the register table.
        if (filtered && kept.isEmpty()) return;
    }
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    ADatabase.OBJECT_ReadREGTable(
        tableType == 8 ? QStringLiteral("LOC_FILREG") : QStringLiteral("LOC_PRBREG"), *rows,
        ReadTableContentOption(rtcoo_ExpandStructure), AObjectID, AProjectID);
    // From here both lists start empty and grow by one entry per accepted row, so the same index
    // belongs to the same point in each.
    AINVIDs.clear();
    const TYClass_FieldDef* depthField = nullptr;
    // The depth field depends on the location type and supplies both the decimals and the unit. If
    // none is found, depths get two decimals and no unit.
    if (auto* definitions = DefaultsDefinitionsOf(ADatabase))
        depthField = definitions->FindINVZInfoField(entry.LOCTYPE, tableType);
    const QString unit = depthField ? depthField->Field_Unit().trimmed() : QString();
    const int invid = rows->FindFieldIndex(QStringLiteral("INVID"));
    const int name = rows->FindFieldIndex(QStringLiteral("INVNAME"));
    const int begin = rows->FindFieldIndex(QStringLiteral("INVZBEG"));
    const int end = rows->FindFieldIndex(QStringLiteral("INVZEND"));
    for (int i = 0; invid >= 0 && i < rows->GetRecordCount(); ++i) {
        const TYClass_Record* row = rows->GetRecord(i);
        const QString id = row->GetValue(invid);
        if (filtered && !kept.contains(id)) continue;
        const QString pointName = name >= 0 ? DefaultsPointName(row->GetValue(name)) : QString();
        // Example: short name "BH1", point "7", depths 1.50 and 2.00 and unit m give "BH1 : 007
        // (1.5 - 2 m)". Absent columns leave their part of the text empty.
        const QString text = entry.SHORTNAME + QStringLiteral(" : ") + pointName + QStringLiteral(" (") +
                             DefaultsDepthText(begin >= 0 ? row->GetValue(begin) : QString(), depthField) +
                             QStringLiteral(" - ") +
                             DefaultsDepthText(end >= 0 ? row->GetValue(end) : QString(), depthField) +
                             (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit) + QLatin1Char(')');
        AINVIDs.append(id);
        // The dictionary form puts ID, text and point name into one entry separated by tabs, so
        // whoever reads it has to split on them.
        AINVIDNames.append(AListType == mponlt_dictionary
                               ? id + QLatin1Char('\t') + text + QLatin1Char('\t') + pointName
                               : text);
    }
}

// Counts matching rows across all projects, as the GUID alone identifies the result.
bool TYClass_DBData_Object::MORVEL_HasResultObject(TYClass_Database& ADatabase, const QString& AResultGUID)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) return false;
    const QString table = link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Y1GROOPT"));
    // Asked first because a SELECT on a table that does not exist would raise an error, while here
    // it just means that there is no result.
    if (!link->TableInDBExists(table)) return false;
    return link->YDO_FDC_ExecuteScalar(
                   QStringLiteral("SELECT COUNT(*) FROM %1 WHERE OBJECTGUID = :GUID").arg(table),
                   {{QStringLiteral("GUID"), AResultGUID}})
               .toLongLong() > 0;
}

// Adds the matching objects to AObjects in the order of their long names, without clearing it.
// AQuarvoObjectsInResult decides between complete objects and copies of only their class data.
void TYClass_DBData_Object::MORVEL_ReadObjects(TYClass_Database& ADatabase, const QString& AProjectID,
                                               const QString& ADescriptor,
                                               std::vector<QuarvoPtr<TY_Quarvo>>& AObjects,
                                               qint32 AMorvelObjectOpt, const QString& AObjectGUID,
                                               bool AQuarvoObjectsInResult)
{
    TYClass_ObjectTypeDefinitions* definitions = DefaultsDefinitionsOf(ADatabase);
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!definitions || !link || !definitions->FindObjectType(ADescriptor)) return;
    const QString reg = ADatabase.SQL_GetTableName(QStringLiteral("LOCREG"));
    const QString options = link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Y1GROOPT"));
    QStringList conditions{QStringLiteral("(LOCTYPE = :LOCTYPE)")};
    QVariantMap params{{QStringLiteral("LOCTYPE"), ADescriptor}};
    // A GUID takes the place of the project condition, so the search then covers all projects and
    // AProjectID is not used. PRJ_ID needs the table name before it because both joined tables
    // have that column.
    if (AObjectGUID.isEmpty()) {
        conditions << QStringLiteral("(%1.PRJ_ID = :PRJ_ID)").arg(reg);
        params.insert(QStringLiteral("PRJ_ID"), AProjectID);
    } else {
        conditions << QStringLiteral("(OBJECTGUID = :GUID)");
        params.insert(QStringLiteral("GUID"), AObjectGUID);
    }
    // An option of 0 means that objects of every option are returned.
    if (AMorvelObjectOpt != 0) {
        conditions << QStringLiteral("(OBJECTOPT = :OPT)");
        params.insert(QStringLiteral("OPT"), AMorvelObjectOpt);
    }
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The inner join drops locations without a row in the options table. Only table names are put
    // into the SQL text; descriptor, project, GUID and option travel as bound parameters.
    link->ReadTableContent(
        QStringLiteral("SELECT %1.PRJ_ID,%1.LOCID FROM %1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID AND "
                       "%1.PRJ_ID = %2.PRJ_ID) WHERE %3 ORDER BY %1.LONGNAME")
            .arg(reg, options, conditions.join(QStringLiteral(" AND "))),
        params, *rows, ReadTableContentOption(rtcoo_ExpandStructure));
    TLTO_TabSet general;
    general.set(1);
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
        // Taken from the row and not from AProjectID, since a search by GUID can find the object
        // in another project.
        const QString project = rows->GetRecord(i)->GetValue(0);
        const qint32 id = rows->GetRecord(i)->GetValueInt(1);
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
        if (AQuarvoObjectsInResult) {
            // A failed load frees the object before the error goes on.
            OBJECT_LoadData(ADatabase, *object, project, id);
            AObjects.push_back(std::move(object));
            continue;
        }
        OBJECT_LoadData(ADatabase, *object, project, id, general, TLTO_TabSet());
        if (const TYClass_Table* table = object->GENDATA_GetQuarvoClassTable())
            if (TY_Quarvo* data = table->GetTableClassData()) {
                // The class data belongs to the loaded object, which is freed at the end of this
                // round, so the list needs a copy of its own.
                QuarvoPtr<TY_Quarvo> copy = data->CreateRootClassCopy();
                // Numbers follow the list's current size: with two entries already present the
                // next copy gets 3. Objects without class data add nothing and leave no gap.
                copy->SortID = qint32(AObjects.size()) + 1;
                AObjects.push_back(std::move(copy));
            }
    }
}
