// The general-data import: one source row becomes a new object of an object
// type, or updates the general data of an existing object found in the
// query content by an exact comparison of its link value.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/measurements/import/YMesImportBuild.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QSet>

#include <algorithm>

namespace {

// These two slots tie a query content record to the stored object it came from.
// CheckBuildQueryContent fills them, the build copies them from the matched record into the import
// record, and the execution reads them to find the object to load. All three places must use the
// same slots.
constexpr int kSlotProjectID = 4711;
constexpr int kSlotLocationID = 4712;

// The object-type definitions of the import: the database's, and for new
// objects of a type the database lacks the program's; null when neither has it.
const TYClass_ObjectTypeDefinitions* GeneralDataDefinitions(const TYClass_YMesImport& AJob,
                                                            TYClass_Database& ADatabase)
{
    const QString type = AJob.ParameterLink()->DataObjectTypeDesc();
    const auto* own = ObjectTypeDefinitionsOf(ADatabase);
    // The database's own definitions win whenever they know the type. The program's are consulted
    // only after that and only for new objects. An update of a type the database lacks ends with
    // null, on which the callers stop.
    if (own && own->HasObjectType(type)) return own;
    if (AJob.ImportMode != YMesImportGenData_NewObjects) return nullptr;
    const TYClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions();
    return global && global->HasObjectType(type) ? global : nullptr;
}

// Makes an empty table with the general-data fields of the type. The build gives its import table
// the same structure through the same call, so a matched content record can be assigned to an
// import record. The caller owns the table.
QuarvoPtr<TYClass_Table> NewGeneralDataTable(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                             const QString& AType)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->InitQuarvoClass<TYClass_TableStructure>(1);
    ADefinitions.GeneralDataBuildTableStructure(AType, *table->GetTableStructure());
    return table;
}

// One replace pass is not enough, because it does not look again at the text it has just put in.
// "a\n\n\nb" becomes "a\n\nb" in the first pass and "a\nb" in the second. Each pass shortens the
// text, so the loop ends.
QString CollapseBlankLines(QString AText)
{
    while (AText.contains(QStringLiteral("\n\n")))
        AText.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    // A run of "\r\n" pairs never contains "\n\n", so the loop above leaves it alone and it needs
    // its own.
    while (AText.contains(QStringLiteral("\r\n\r\n")))
        AText.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
    return AText;
}

}  // namespace

// Loads the general data of the query's objects of the import's type into the run's query content.
// The link preview and the update build search this table instead of the database, so it has to be
// filled before either of them.
void TYClass_YMesImport::CheckBuildQueryContent(TYClass_Database& ADatabase, const TYClass_YQQuery& AQuery)
{
    TYMesImportRun& run = Run();
    // A content already present is kept, even when another query is passed.
    // ExecuteObjectTypeImportData drops it once it gets as far as writing, and the next call then
    // reads the objects afresh.
    if (run.QueryContent) return;
    const TYClass_ObjectTypeDefinitions* definitions = GeneralDataDefinitions(*this, ADatabase);
    if (!definitions) return;
    const QString type = ParameterLink()->DataObjectTypeDesc();
    run.QueryContent = NewGeneralDataTable(*definitions, type);
    TQuarvoActionScope progress(true, MethodCaptionID(), AQuery.ObjectCount() + 1, ydaOpt_AllowCancel);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Only the general data is requested, since the comparison and the import records use nothing
    // else of an object.
    TLTO_TabSet generalData;
    generalData.set(1);
    const TYClass_YQResultObjects* objects = AQuery.QueryResult()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        QuarvoActionTxtInc(objects->VisNameAt(i));
        // A cancel keeps the records read so far as the query content.
        if (QuarvoActionCancelled()) break;
        // The query result may hold entries other than locations, and those have no general data
        // to offer.
        if (objects->ObjectTypeAt(i) != tmofot_location) continue;
        const QString projectID = objects->PRJIDAt(i);
        const qint32 objectID = objects->LocationIDAt(i);
        // The type name is compared without regard to case, unlike the link values, which must
        // agree exactly.
        if (ADatabase.OBJECT_GetObjectTypeDesc(projectID, objectID).compare(type, Qt::CaseInsensitive) != 0)
            continue;
        QuarvoPtr<TYClass_QuarvoObject> loaded = TYClass_QuarvoObject::Database_Create(&ADatabase);
        access->OBJECT_LoadData(ADatabase, *loaded, projectID, objectID, generalData, {});
        // Read-only objects never enter the content. A source row naming one therefore finds no
        // match and is not updated.
        if (loaded->GENDATA_ReadOnly()) continue;
        TYClass_Record* record = run.QueryContent->AppendRecord();
        loaded->GENDATA_BuildRecord(*run.QueryContent, *record);
        // The identity is stored as text beside the general data. The execution turns the location
        // back into a number with toInt.
        record->SetValue(kSlotProjectID, projectID);
        record->SetValue(kSlotLocationID, QString::number(objectID));
    }
}

// Fills the link items with pairs of a found object value and a source value, for display before
// the build. A pair with an empty first part shows a source value without a partner.
void TYClass_YMesImport::BuildObjectTypeLinkPreview(const TYClass_Table* ASourceTable)
{
    TYClass_YMesImportMesPointLink* links = MesPointLink();
    // Cleared before the checks, so that a missing source, content or field leaves an empty list
    // and not the links of an earlier call.
    links->LinkItems()->ClearRecords();
    const TYClass_Table* content = Run().QueryContent.get();
    if (!ASourceTable || !content) return;
    const int column = ASourceTable->FindFieldIndex(links->LinkField());
    const int compare = content->FindFieldIndex(links->GenDataField());
    if (column < 0 || compare < 0) return;
    QSet<QString> linked;
    // At most the first 20 source rows are looked at. Rows with an empty value use up one of them
    // without giving a link item, so the list can be shorter.
    const int rows = std::min(20, ASourceTable->GetRecordCount());
    for (int r = 0; r < rows; ++r) {
        const QString value = ASourceTable->GetRecord(r)->GetValue(column);
        if (value.isEmpty()) continue;
        QString found;
        for (int i = 0; i < content->GetRecordCount(); ++i) {
            const QString candidate = content->GetRecord(i)->GetValue(compare);
            // A value is offered once. For the source values "A", "A", "B" and a content of "A"
            // and "B" the found values are "A", empty and "B". A second content record with the
            // same text does not help the second "A", because the set holds texts and not records.
            if (candidate == value && !linked.contains(candidate)) {
                found = candidate;
                break;
            }
        }
        if (!found.isEmpty()) linked.insert(found);
        links->AddLink(found, value);
    }
}

// Tells whether two source rows name the same object. It reads the whole source, not just the rows
// of the preview, and stops at the first repeat. Empty values are passed over, and "Well 1" and
// "well 1" count as different, in line with the exact comparison of the build. A missing table or
// link column gives false.
bool TYClass_YMesImport::HasDuplicateObjectTypeLinkItems(const TYClass_Table* ASourceTable) const
{
    if (!ASourceTable) return false;
    const int column = ASourceTable->FindFieldIndex(MesPointLink()->LinkField());
    if (column < 0) return false;
    QSet<QString> seen;
    for (int r = 0; r < ASourceTable->GetRecordCount(); ++r) {
        const QString value = ASourceTable->GetRecord(r)->GetValue(column);
        if (value.isEmpty()) continue;
        if (seen.contains(value)) return true;
        seen.insert(value);
    }
    return false;
}

// Turns the source into the run's import table: one record for each row that is not blank, with an
// info object saying what is to become of it. ExecuteObjectTypeImportData later works from this
// table and from the counts and source rows of the run, so the build has to come first.
void TYClass_YMesImport::BuildObjectTypeImportData(TYClass_Database* ADatabase,
                                                   const TYClass_Table* ASourceTable)
{
    TYMesImportRun& run = Run();
    // Comes before the checks, so a call that returns early has still started a new run. It must
    // leave an import table behind, since the lines below use it at once.
    run.StartBuild(ADatabase);
    if (!ASourceTable || !ADatabase) return;
    const TYClass_ObjectTypeDefinitions* definitions = GeneralDataDefinitions(*this, *ADatabase);
    if (!definitions) return;
    const bool update = ImportMode == YMesImportGenData_UpdateObjects;
    // An update can only match against the content CheckBuildQueryContent has read. Without it the
    // import table gets no rows.
    if (update && !run.QueryContent) return;
    const QString type = ParameterLink()->DataObjectTypeDesc();

    TYClass_Table& import = *run.ImportData;
    definitions->GeneralDataBuildTableStructure(type, *import.GetTableStructure());
    TYClass_FieldDefs* fields = import.FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        fields->Field(i)->SetIsLastFixedCol(false);
    const bool hasLinks = YMesImportPrepareDestinations(*this, *ASourceTable, import);
    // May be -1. New objects do not need the link column, while in an update each row then has an
    // empty link value and stays unmatched.
    const int linkColumn = ASourceTable->FindFieldIndex(MesPointLink()->LinkField());
    const TYClass_Table* content = run.QueryContent.get();
    const int compareField = content ? content->FindFieldIndex(MesPointLink()->GenDataField()) : -1;
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->LOCDEF_NeedDefaults(*ADatabase, type, CurrentProjectID);
    const TYMesImportValueConverter converter(DataSource()->DateFormat());
    const bool ignoreRules = Options()->Validation()->IgnorePlausibilityErrors();

    const int rowCount = ASourceTable->GetRecordCount();
    for (int r = 0; r < rowCount; ++r) {
        if (OnPreviewProgress) OnPreviewProgress(r + 1, rowCount);
        // The steps after the loop still run on a cancel, so a partly built table gets its
        // validation and state columns too.
        if (QuarvoActionCancelled()) break;
        const TYClass_Record* row = ASourceTable->GetRecord(r);
        bool any = false;
        // A row whose values are all empty or white space gets no record. From here on record
        // numbers and source row numbers can differ.
        for (int i = 0; i < row->ValueCount() && !any; ++i)
            any = !row->GetRecordValueAt(i)->Value.trimmed().isEmpty();
        if (!any) continue;
        TYClass_Record* record = import.AppendRecord();
        record->SetRecordState(trst_read);
        auto created = TY_Quarvo::CreateRoot<TYClass_YMesImportRecordInfo>();
        // The reference is taken before the pointer is moved into the record, because created can
        // no longer be used afterwards. The record owns the info object from then on.
        TYClass_YMesImportRecordInfo& info = *created;
        record->SetRecordClassData(std::move(created));
        // Has to happen for each appended record, ahead of every continue below, because the
        // execution uses the record index to look up the source row. With source row 1 blank, rows
        // 0 and 2 give the list 0, 2, and record 1 leads back to row 2.
        run.SourceRows << r;
        // Without any linked field the rows are still listed, marked with the reason, but receive
        // no values.
        if (!hasLinks) {
            info.SetRecordState(ymirs_WithoutMesParamLink);
            continue;
        }
        // A scratch object for one row, also in an update. It carries the values through the
        // formulas and plausibility rules, and its location ID of 0 belongs to no match.
        QuarvoPtr<TYClass_QuarvoEditObject> object = TYClass_QuarvoEditObject::Edit_Create(ADatabase);
        object->RUNTIME_InitialisationNewInProject(CurrentProjectID, 0, type, *definitions);
        const TYClass_Record* matched = nullptr;
        if (!update) {
            object->RUNTIME_PrepareAfterCreate();
            // The record starts with what the fresh object holds, so fields that no source column
            // feeds keep the object's initial values.
            object->GENDATA_BuildRecord(import, *record);
            record->SetRecordState(trst_read);
            info.SetRecordState(ymirs_NewImport);
        } else {
            // Exactly, case and all: "well 1" is not "Well 1".
            const QString value = linkColumn >= 0 ? row->GetValue(linkColumn) : QString();
            for (int i = 0; !value.isEmpty() && compareField >= 0 && i < content->GetRecordCount(); ++i)
                if (content->GetRecord(i)->GetValue(compareField) == value) {
                    // The first record with the value wins. Later ones with the same text are not
                    // reached.
                    matched = content->GetRecord(i);
                    break;
                }
            if (!matched) {
                // The row stays visible with its reason and gets no values.
                info.SetRecordState(ymirs_WithoutMesPointLink);
                continue;
            }
            // Starts from the stored values, so that the transfer works against them and unlinked
            // fields keep what the object has.
            record->AssignValues(matched);
            record->SetRecordState(trst_read);
            info.SetRecordState(ymirs_UpdateImport);
            for (int i = 0; i < fields->Count(); ++i)
                info.AddUpdateInfo(i, ymius_Keep);
        }
        YMesImportTransferValues(*this, converter, *ASourceTable, *row, *record, false);
        // The state left by the transfer decides later whether the record is written. It is
        // remembered here because clearing and refilling the record below would disturb it.
        const TRecordState state = record->GetRecordState();
        // The values go into the scratch object, through its formulas and back into the record, so
        // the preview shows calculated fields as well.
        object->GENDATA_UpdateRecord(import, *record, true);
        if (TYClass_Table* own = object->TABLES_FindTableByType(1)) {
            if (TYClass_Record* general = own->FindRecord(0)) {
                // Calculating formulas must not count as a change of the general data, hence the
                // state is put back afterwards.
                const TRecordState kept = general->GetRecordState();
                object->TABLES_CalculateRecordFormulas(*own, general,
                                                       FormulaCalculationOption(trecfcopt_ObjectTable) |
                                                           FormulaCalculationOption(trecfcopt_ObjectEdit),
                                                       nullptr);
                general->SetRecordState(kept);
            }
        }
        record->Clear();
        object->GENDATA_BuildRecord(import, *record);
        record->SetRecordState(state);
        if (matched) {
            // The refilled record comes from the scratch object, which does not know the stored
            // one. Without these two values the execution could not load the object to update.
            record->SetValue(kSlotProjectID, matched->GetValue(kSlotProjectID));
            record->SetValue(kSlotLocationID, matched->GetValue(kSlotLocationID));
        }
        // Checked last, on the values after the formulas. A failure replaces the new or update
        // state, which the execution consults; with the option set, the state stays as it was.
        if (!ignoreRules) {
            TTY_ValidInfo valid;
            object->Edit_ValidateRecordPlausibilities(import, *record, valid, pt_Error);
            if (!valid.IsValid) {
                info.SetRecordState(ymirs_NotPlausible);
                info.SetPlausiMessage(CollapseBlankLines(valid.ErrorMessage));
            }
        }
    }
    import.EDIT_ValidateImportData(nullptr);
    // Done after the last check, while the fields still had the types of the definition until
    // here. The execution takes the preview structure back before it writes.
    fields->SetDateFieldDefToString();
    FillStateColumns();
}

// True when locations are not numbered across the database and it has projects. With an empty
// project list the answer is false, and the execution takes both project and location ID from
// OBJECT_GetFreeUniqueID.
bool TYClass_YMesImport::NewObjectsNeedAProject(TYClass_Database& ADatabase)
{
    const TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link || link->GetUniqueLocationID()) return false;
    const TYClass_ProjectList* projects = ADatabase.GetProjectList();
    return projects && projects->Count() > 0;
}

// Writes the records of the last build to the database. ASourceTable should be the table of that
// build, as the protocol looks up its rows by the remembered numbers; it may be null.
// AResultGroup, if given, collects the new objects. With nothing built or no definitions the
// result is true, and the protocol holds just its head.
bool TYClass_YMesImport::ExecuteObjectTypeImportData(const TYClass_Table* ASourceTable,
                                                     TYClass_YQQuery* AResultGroup)
{
    TYMesImportRun& run = Run();
    run.ImportProtocol.clear();
    ProtocolHead(YMesImportNowStamp(*this));
    TYClass_Table* import = run.ImportData.get();
    const TYClass_ObjectTypeDefinitions* definitions =
        run.Database ? GeneralDataDefinitions(*this, *run.Database) : nullptr;
    if (!import || !definitions) return true;
    const QString type = ParameterLink()->DataObjectTypeDesc();
    TYClass_Database& db = *run.Database;
    QuarvoPtr<TYClass_TableStructure> target = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    definitions->GeneralDataBuildTableStructure(type, *target);
    // The target structure is built afresh from the definitions, because the import table still
    // has the fields as the preview changed them.
    YMesImportUndoPreviewStructure(*this, target->FieldDefs());
    // The database-wide free ID serves only a database whose locations are
    // numbered across it; elsewhere a new object needs its project, and the
    // refusal comes before anything is written.
    if (CurrentProjectID.isEmpty() && run.CountNewRecords > 0 && NewObjectsNeedAProject(db))
        throw EQuarvoError::CreateRes(3378);
    // Structures and registers before the unit of work: they may change tables.
    if (CurrentProjectID.isEmpty()) db.STRUCTURE_PrepareDatabase();
    OBJECT_PrepareLinkedObjectTypes(db, type, nullptr, 0, 0, 0, CurrentProjectID);
    // The register's stamp columns of an older database (new rows and saves
    // inside the unit write them).
    db.OBJECT_CheckLOCREGStampColumns();
    // The saves inside the unit leave the check of the type's tables to it.
    db.OBJECTTYPE_CheckObjectTypeLOCTables(type);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Loading an object checks its type's tables, which may change them: done
    // here once per project of the objects updated, the loads below skip it.
    QSet<QString> preparedProjects;
    for (int i = 0; import && i < import->GetRecordCount(); ++i) {
        const TYClass_Record* record = import->GetRecord(i);
        // New objects are not loaded, so their records need no preparation. Fifty updates spread
        // over two projects lead to two calls.
        if (record->GetRecordState() != trst_update) continue;
        const QString projectID = record->GetValue(kSlotProjectID);
        if (preparedProjects.contains(projectID)) continue;
        preparedProjects.insert(projectID);
        access->OBJECT_PrepareLoadObjectType(db, type, projectID, 0);
    }
    const int columns = ASourceTable ? ASourceTable->GetFieldDefsCount_Intf() : 0;
    const int total = run.CountNewRecords + run.CountUpdateRecords;
    TLTO_TabSet generalData;
    generalData.set(1);
    bool cancelled = false;
    // Frees the content on every way out from here, exceptions included. Its values date from
    // before the saves, and CheckBuildQueryContent would otherwise keep it for the next import. It
    // stands outside the block below, so the unit of work is gone first.
    struct TFreeContent {
        TYMesImportRun& Run;
        ~TFreeContent() { Run.QueryContent.reset(); }
    } freeContent{run};
    {
        TYDOUnitOfWork work(*db.YDODatabase());
        TQuarvoActionScope progress(true, 7123, total, ydaOpt_AllowCancel);
        int written = 0;
        for (int i = 0; i < import->GetRecordCount(); ++i) {
            TYClass_Record* record = import->GetRecord(i);
            const int sourceRow = i < run.SourceRows.size() ? run.SourceRows.at(i) : -1;
            // Written ahead of the filter, so the protocol also lists the records that are not
            // imported.
            ProtocolRecord(i + 1, *record, ASourceTable ? ASourceTable->FindRecord(sourceRow) : nullptr,
                           columns);
            const auto* info = QuarvoCast<TYClass_YMesImportRecordInfo>(record->RecordClassData());
            const TRecordState state = record->GetRecordState();
            // Both states must agree: the info state has to allow the import, and the record must
            // be new or changed. A record still at trst_read is passed over.
            if (!info || !YMesImportStateImport(info->RecordState()) ||
                (state != trst_new && state != trst_update))
                continue;
            record->ClearInvalidValues();
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&db);
            if (state == trst_new) {
                // A local copy, since OBJECT_GetFreeUniqueID fills in both the project and the ID.
                // With a current project the ID stays 0 here.
                QString projectID = CurrentProjectID;
                qint32 objectID = 0;
                if (projectID.isEmpty()) db.OBJECT_GetFreeUniqueID(projectID, objectID);
                object->RUNTIME_InitialisationNewInProject(projectID, objectID, type, *definitions);
                object->GENDATA_UpdateRecord(*import, *record, true);
                // The ID returned by the insert is the one handed to the group, because objectID
                // may still be 0.
                const qint32 id = access->OBJECT_Add(nullptr, db, *object, projectID, 0,
                                                     FormulaCalculationOption(trecfcopt_ObjectTable) |
                                                         FormulaCalculationOption(trecfcopt_ObjectEdit),
                                                     {});
                if (AResultGroup)
                    QUERY_CheckAddGroupLocationObject(db, AResultGroup, projectID,
                                                      object->GENDATA_GetLongName(), id);
            } else {
                access->OBJECT_LoadData(db, *object, record->GetValue(kSlotProjectID),
                                        record->GetValue(kSlotLocationID).toInt(), generalData, {},
                                        ObjectLoadOption(oblopt_ObjectTypePrepared), QString());
                // With ymirup_Replace the import overwrites stored values; the other update types
                // pass false here.
                object->GENDATA_UpdateRecord(*import, *record,
                                             Options()->Records()->UpdateType() == ymirup_Replace);
                access->OBJECT_SaveData(db, *object,
                                        SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
            }
            // Asked after the write, so the current record is already in the unit when a cancel is
            // noticed. Skipped records do not reach this step.
            if (YMesImportRecordStepCancelled(written, total)) {
                cancelled = true;
                break;
            }
        }
        // Has to be called while the unit of work is alive, as it ends the unit with regard to the
        // cancel flag.
        return YMesImportFinishExecution(*this, work, cancelled);
    }
}
