// Storing, taking and copying object-type defaults, the first defaults of
// a project from its parameters, the batch updates of stored objects and
// the small reads of stored objects.
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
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
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

constexpr quint32 kDefaultsObjectID = 9999;

// Object types whose defaults are not stored defaults of their own but the
// last values of another type's general data, for the fields so marked in
// one of their structures.
struct TDefaultsFromOtherType {
    const char* ObjectType;
    const char* OptionsStructure;
    const char* SourceType;
};
const TDefaultsFromOtherType kDefaultsFromOtherTypes[] = {{"Y1GRGRM", "Y1GROOPT", "Y1BORLOG"}};

// Customer rules: which project parameters fill the first defaults of a type.
// A project value is the name, the author, the alias, or entry N of the
// extended parameters.
enum TFirstDefaultsSource : qint8 { fds_Name = -1, fds_Author = -2, fds_Alias = -3 };
struct TFirstDefaultsField {
    const char* Field;
    qint8 Source;
};
const TFirstDefaultsField kFirstY1BORLOGDefaults[] = {{"PROJNAME", fds_Name}, {"AUTHOR", fds_Author},
                                                      {"REPORTNO", 0},        {"PROJTITLE", 1},
                                                      {"CLIENT", 2},          {"GEOGRZONE", 3}};
const TFirstDefaultsField kFirstZIRVDefaults[] = {
    {"PROJECTID", fds_Alias}, {"Project", 0},    {"SUBTITLE", 1},   {"PROJCITY", 2},   {"ADDRESS", 3},   {"REFERENCE", 4},
    {"CLIENT", 5},            {"CONTACTPER", 6}, {"CONTACTTEL", 7}, {"CONTACTEMA", 8}, {"PROJECTLDR", 9}, {"PROJECTASS", 10}};

TYClass_ObjectTypeDefinitions* DefaultsDefinitionsOf(TYClass_Database& ADatabase)
{
    return QuarvoCast<TYClass_ObjectTypeDefinitions>(ADatabase.ObjectTypeDefinitions());
}

bool DefaultsProjectValue(const TYClass_ProjectParams& AParams, qint8 ASource, QString& AValue)
{
    switch (ASource) {
    case fds_Name:
        AValue = AParams.PrjName();
        return true;
    case fds_Author:
        AValue = AParams.PrjAuthor();
        return true;
    case fds_Alias:
        AValue = AParams.PrjAlias();
        return true;
    default: {
        const TYClass_StringList* list = AParams.EnhancedProjectParams();
        if (!list || ASource >= list->Count()) return false;
        AValue = list->GetString(ASource);
        return true;
    }
    }
}

}  // namespace

QString TYClass_DBData_Object::LOCDEF_DefaultsKey(TYClass_Database& ADatabase, const QString& AProjectID)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link || !link->GetUniqueLocationID()) return AProjectID;
    const QString user = GetWindowsUserNameUpper();
    return user.isEmpty() ? QStringLiteral("000000") : user;
}

void TYClass_DBData_Object::LOCDEF_SetDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                                               TYClass_QuarvoObject& AObject, bool AWithStore)
{
    LOCDEF_SetDefaults(ADatabase, AObject);
    if (AWithStore) LOCDEF_StoreDefaults(ADatabase, AProjectID, AObject);
}

void TYClass_DBData_Object::LOCDEF_StoreDefaults(TYClass_Database& ADatabase, const QString& AProjectID,
                                                 TYClass_QuarvoObject& AObject)
{
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    TYClass_QuarvoObjectParams* params = AObject.Params();
    const QString previousProject = params->ProjectID();
    const quint32 previousObject = params->LocationID();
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
    const QString key = LOCDEF_DefaultsKey(ADatabase, AProjectID);
    params->SetLocationID(kDefaultsObjectID);
    params->SetProjectID(key);
    AObject.TABLES_SetAllUpdStatus();
    AObject.Runtime.LocRegUpdate = false;
    AObject.TABLES_CalculateUpdated();
    ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(AObject.ObjectDescriptor());
    auto* own = DefaultsDefinitionsOf(ADatabase);
    TLTO_TabSet general;
    general.set(1);
    TYDOUnitOfWork work(*link);
    // Every row counts as new: the stored defaults go first, so that storing
    // twice keeps one set.
    for (const TYClass_TableStructure* s : AObject.ObjectTypeCoreStructures(1)) {
        const TYClass_TableStructure* stored = own ? own->FindDefinitionsCoreStructure(s->StructureDescriptor()) : nullptr;
        if (!stored || !stored->DefaultTableFieldDefs() || s->GetDescription()->IsClassData()) continue;
        link->DeleteTableData(link->YDO_GetSchemaPrefixTabName(QStringLiteral("DEF_") + s->StructureDescriptor()),
                              QStringLiteral("(PRJ_ID = :PRJ_ID) AND (LOCID = 9999)"), {{QStringLiteral("PRJ_ID"), key}});
    }
    WriteObjectTables(ADatabase, AObject, QStringLiteral("DEF_"), 0, general);
    work.Commit();
}

bool TYClass_DBData_Object::LOCDEF_TakeDefaultsFromOtherType(TYClass_Database& ADatabase,
                                                             const QString& AObjectDescriptor,
                                                             const QString& AProjectID)
{
    for (const TDefaultsFromOtherType& rule : kDefaultsFromOtherTypes) {
        if (AObjectDescriptor.compare(QLatin1String(rule.ObjectType), Qt::CaseInsensitive) != 0) continue;
        try {
            TYClass_ObjectTypeDefinitions* definitions = DefaultsDefinitionsOf(ADatabase);
            TYClass_TableStructure* options =
                definitions ? definitions->FindDefinitionsCoreStructure(QString::fromLatin1(rule.OptionsStructure)) : nullptr;
            const QString source = QString::fromLatin1(rule.SourceType);
            if (!options || !definitions->FindObjectType(source)) return true;
            ADatabase.OBJECTTYPE_CheckObjectTypeLOCTables(source);
            QuarvoPtr<TYClass_QuarvoObject> last = TYClass_QuarvoObject::Database_Create(&ADatabase);
            LOCDEF_LoadDefaults(ADatabase, AProjectID, source, *last);
            TYClass_FieldDefs* fields = options->GetFieldDefs();
            for (int i = 0; i < fields->Count(); ++i) {
                TYClass_FieldDef* field = fields->Field(i);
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

void TYClass_DBData_Object::LOCDEF_PrepareFirstDefaults(TYClass_Database& ADatabase,
                                                        const TYClass_ProjectParams& AProjectParams,
                                                        const QString& AObjectDescriptor, bool AY1BORLOG)
{
    try {
        const QString project = AProjectParams.PrjID();
        QuarvoPtr<TYClass_QuarvoObject> defaults = TYClass_QuarvoObject::Database_Create(&ADatabase);
        LOCDEF_LoadDefaults(ADatabase, project, AObjectDescriptor, *defaults);
        if (!defaults->TABLES_FindGenDataStructure()) return;
        const auto apply = [&](const TFirstDefaultsField& AField) {
            QString value;
            if (!DefaultsProjectValue(AProjectParams, AField.Source, value)) return false;
            defaults->GENDATA_SetFieldContent(QString::fromLatin1(AField.Field), value, false, true);
            return true;
        };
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

void TYClass_DBData_Object::LOCDEF_CopyDefaults(TYClass_Database& ASource, TYClass_Database& ADestination,
                                                const QString& ASourceProjectID, const QString& ADestinationProjectID,
                                                const QStringList& AObjectTypes)
{
    for (const QString& type : AObjectTypes) {
        if (QuarvoActionCancelled()) return;
        try {
            QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(&ASource);
            if (!LOCDEF_LoadDefaults(ASource, ASourceProjectID, type, *source)) continue;
            if (TYClass_ObjectTypeDefinitions* definitions = DefaultsDefinitionsOf(ASource))
                source->GENDATA_SetDefaults(*definitions);
            if (&ASource == &ADestination) {
                LOCDEF_SetDefaults(ADestination, ADestinationProjectID, *source, true);
                continue;
            }
            TYClass_ObjectTypeDefinitions* destination = DefaultsDefinitionsOf(ADestination);
            if (!destination || !destination->FindObjectType(type)) continue;
            QuarvoPtr<TYClass_QuarvoObject> target = TYClass_QuarvoObject::Database_Create(&ADestination);
            target->RUNTIME_Initialisation(ADestinationProjectID, kDefaultsObjectID, type, *destination);
            target->TABLES_AssignGENDATA(*source);
            LOCDEF_SetDefaults(ADestination, ADestinationProjectID, *target, true);
        } catch (const std::exception&) {
            // One type's defaults that cannot be copied do not stop the others.
        }
    }
}

// ---- Batch updates ---------------------------------------------------------------------------

void TYClass_DBData_Object::OBJECT_ReplaceObjectGeneralData(TYClass_Database& ADatabase, const QString& AProjectID,
                                                            qint32 AObjectID, const QStringList& AReplaces)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet general;
    general.set(1);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, general, TLTO_TabSet());
    for (const QString& line : AReplaces) {
        const qsizetype at = line.indexOf(QLatin1Char('='));
        // A line without "=" names the field and empties it.
        const QString field = at < 0 ? line : line.left(at);
        const QString value = at < 0 ? QString() : line.mid(at + 1);
        object->GENDATA_SetFieldContent(field, value, false, true);
    }
    OBJECT_SaveData(ADatabase, *object, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
}

void TYClass_DBData_Object::OBJECT_ReplaceZARVIEGeneralData(TYClass_Database& ADatabase,
                                                            const TYClass_ProjectParams& AProjectParams)
{
    QStringList lines{QStringLiteral("PROJNAME=") + AProjectParams.PrjName(),
                      QStringLiteral("AUTHOR=") + AProjectParams.PrjAuthor()};
    const TYClass_StringList* extended = AProjectParams.EnhancedProjectParams();
    const char* const names[] = {"REPORTNO=", "PROJTITLE=", "CLIENT=", "GEOGRZONE="};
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
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxtInc(row->GetValue(nameField));
        OBJECT_ReplaceObjectGeneralData(ADatabase, AProjectParams.PrjID(), row->GetValueInt(idField), lines);
    }
}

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
        reg->TableData()->RecordIDs_SetAllRecordsAsUpdated();
        reg->STATE_CalculateUpdated();
    }
    OBJECT_SaveData(ADatabase, *object, 0);
}

QString TYClass_DBData_Object::OBJECT_GetGUID(TYClass_Database& ADatabase, const QString& AProjectID, qint32 AObjectID)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet general;
    general.set(1);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, general, TLTO_TabSet());
    return object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
}

QString TYClass_DBData_Object::OBJECT_ReadSEP3LayerVersions(TYClass_Database& ADatabase, const QString& AProjectID,
                                                            qint32 AObjectID, QStringList& AVersionList,
                                                            const QString& AIdentFieldName)
{
    if (AObjectID == -1) {
        ADatabase.SQL_GetValueList(AProjectID, QStringLiteral("LOC"), AVersionList, true, QString(),
                                   QStringLiteral("S3SCHTIT.INTGRUPPE"));
        return QString();
    }
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&ADatabase);
    TLTO_TabSet load;
    load.set(18);
    if (!AIdentFieldName.isEmpty()) load.set(1);
    OBJECT_LoadData(ADatabase, *object, AProjectID, AObjectID, load, TLTO_TabSet());
    const QString result = AIdentFieldName.isEmpty() ? QString() : object->GENDATA_GetFieldContent(AIdentFieldName);
    if (const TYClass_Table* versions = object->TABLES_FindTableByType(18)) {
        const int field = versions->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        for (int i = 0; field >= 0 && i < versions->GetRecordCount(); ++i) {
            const QString value = versions->GetRecord(i)->GetValue(field);
            if (!value.isEmpty() && !AVersionList.contains(value)) AVersionList << value;
        }
    }
    return result;
}
