/*
 * Takes working objects one by one into an archive: it looks for the archived counterpart by
 * QUARVOGUID, then either lays the chosen parts over it or adds the object to a project that a
 * callback names. Each object passes through up to three lambdas handed to ArchiveRun: one loads
 * the working copy, one matches and saves, and an optional one brings measurements and documents.
 * They pass data on through captured locals (the loaded object, the archive key, the added flag),
 * so they depend on running in that order for the same object. The chosen project and its keep
 * flag outlast the single object and end with the run.
 */
#include "commands/customer/Meth_XR_ImportToArchiveRun.h"

#include "commands/customer/ArchiveMatch.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QLocale>

namespace {

constexpr quint32 XRCaptionResID = 9114;

// The table types read from the working database, both for the step and for the second load before
// the measurements. A table of a type not listed here is not loaded into the working copy, so
// check this set when another table is to be taken over.
TLTO_TabSet XRWorkingLoadSet()
{
    TLTO_TabSet set;
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 16, 18, 19})
        set.set(size_t(type));
    return set;
}

}  // namespace

// Replaced together under Options.Casing, after WELL_CheckFilters has accepted the working copy.
QStringList XR_WellDesignTables()
{
    return {QStringLiteral("S3ASBFI"), QStringLiteral("S3ASBRO"),  QStringLiteral("S3ASBBL"),
            QStringLiteral("S3ASBSE"), QStringLiteral("S3ASBSTM"), QStringLiteral("S3ASBVF")};
}

// Ignores case. This is only the first of two gates: the step also requires that the archive at
// hand has the type defined.
bool XR_ImportsObjectType(const QString& Descriptor)
{
    for (const char* type : {"KWOBSEP3", "MPQUARVO", "MPGOFWAS"})
        if (Descriptor.compare(QLatin1String(type), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// CopyNewDocuments alone gives 8 + 32 = 40, both boxes give 56. The caller also uses 0 as "no
// document work at all", so the synchronize flag must not be returned on its own.
quint32 XR_DocumentOptions(const TXRImportOptions& Options)
{
    if (!Options.UpdateDocuments && !Options.CopyNewDocuments) return 0;
    return AddObjectOption(DocumentOption_Synchronize) |
           (Options.UpdateDocuments ? AddObjectOption(DocumentOption_Update) : 0) |
           (Options.CopyNewDocuments ? AddObjectOption(DocumentOption_AddNew) : 0);
}

// Sets up the state that the lambdas share and leaves the loop to ArchiveRun. The step returns
// true only after an add or a save; each refusal returns false before anything of the object is
// written.
TArchiveRunCount XR_RunImportToArchive(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                       TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                       const TXRImportOptions& Options, const QDateTime& Now)
{
    ArchiveProtocolHead(Protocol,
                        {GetResStringFmt(9220, {TY_Variant(QLocale().toString(Now, QLocale::ShortFormat))}),
                         GetResStringFmt(9221, {TY_Variant(Archive.DatabaseName())})});
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    TYDOBASDatabase& link = *Archive.YDODatabase();
    QString targetProject;
    bool keep = false;
    QuarvoPtr<TYClass_QuarvoObject> working;
    // The archived object of the last saved step: its measurements follow.
    QString archivedProject;
    qint32 archivedID = 0;
    // The add copied the documents with the object.
    bool added = false;
    const quint32 documentOptions = XR_DocumentOptions(Options);
    if (documentOptions) ArchivePrepareDocuments(Working, Archive);
    ArchiveRun run(Protocol, XRCaptionResID);
    run.SetPrepare([&](const TArchiveRunObject& Object) {
        working = TYClass_QuarvoObject::Database_Create(&Working);
        access->OBJECT_LoadData(Working, *working, Object.ProjectID, Object.ObjectID, XRWorkingLoadSet(),
                                TLTO_TabSet());
        // Done while preparing, so the type's tables have been checked before the step searches,
        // loads or saves in them.
        Archive.OBJECTTYPE_CheckObjectTypeLOCTables(working->ObjectDescriptor());
        return true;
    });
    const auto step = [&](const TArchiveRunObject& Object) {
        // Reset for each object; a flag left over from an add would make the next matched object
        // lose its document copy.
        added = false;
        const TObjectTypeDataStructures general = working->ObjectTypeCoreStructures(1);
        // The first core structure names the register table searched below; without one there is
        // nothing to match against.
        if (general.IsEmpty()) return false;
        const QString type = working->ObjectDescriptor();
        const QString guid = working->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")).trimmed();
        // Written ahead of the checks, so that the reason for a refusal follows the object it
        // belongs to.
        Protocol.Add(QStringLiteral("QUARVOGUID: ") + guid + QStringLiteral("  (") +
                     working->GENDATA_GetLongName() + QStringLiteral(")"));
        if (!XR_ImportsObjectType(type)) {
            Protocol.Add(GetResStringFmt(9311, {TY_Variant(working->ObjectTypeNameUILocalized())}));
            return false;
        }
        const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(Archive);
        if (!types || !types->HasObjectType(type)) {
            Protocol.Add(GetResStringFmt(8468, {TY_Variant(working->ObjectTypeNameUILocalized())}));
            return false;
        }
        // An empty GUID identifies no object and might meet archived objects that have none
        // either.
        if (guid.isEmpty()) {
            Protocol.Add(GetResStringFmt(9226, {TY_Variant(QStringLiteral("QUARVOGUID"))}));
            return false;
        }
        const TArchiveMatch match =
            ArchiveMatch(link,
                         link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") +
                                                         (*general.begin())->StructureDescriptor()),
                         QStringLiteral("QUARVOGUID"), guid, akm_Text);
        // With several hits there is no telling which object is meant, so none is changed. After
        // this only two cases remain: no hit adds the object, one hit updates it.
        if (match.Result == FoundMultiple) {
            Protocol.Add(GetResStringFmt(9227, {TY_Variant(QString::number(match.Count)), TY_Variant(guid)}));
            Protocol.Add(GetResString(9228));
            return false;
        }
        if (match.Result == FoundNot) {
            // An answer given without Keep serves a single object, so the next missing one asks
            // again. The answer goes into locals first and is taken over only when the callback
            // returns true; without a callback the object is skipped.
            if (!keep || targetProject.isEmpty()) {
                QString project;
                bool keepChoice = false;
                if (!Options.SelectTargetProject ||
                    !Options.SelectTargetProject(
                        GetResStringFmt(9241, {TY_Variant(Object.Name), TY_Variant(guid)}), project,
                        keepChoice))
                    return false;
                targetProject = project;
                keep = keepChoice;
            }
            // The type and the types it links made ready in the archive first:
            // their DDL cannot run inside the object's unit.
            OBJECT_PrepareLinkedObjectTypes(Archive, type, ObjectTypeDefinitionsOf(Working), 0, 0, 0,
                                            targetProject);
            // The returned ID and the target project become the archive key for the measurements.
            // HandleDocuments joins the options only when document work is wanted; otherwise
            // RemoveLink stands alone.
            archivedID = access->OBJECT_Add(
                &Working, Archive, *working, targetProject,
                AddObjectOption(ObjectOption_RemoveLink) | documentOptions |
                    (documentOptions ? AddObjectOption(DocumentOption_HandleDocuments) : 0),
                FormulaCalculationOption(trecfcopt_ObjectTable), {});
            archivedProject = targetProject;
            added = true;
            Protocol.Add(GetResStringFmt(9240, {TY_Variant(guid)}));
            return true;
        }
        // The archived object is changed in memory part by part and saved once at the end, so an
        // early return discards the changes.
        QuarvoPtr<TYClass_QuarvoObject> archived = TYClass_QuarvoObject::Database_Create(&Archive);
        access->OBJECT_LoadData(Archive, *archived, match.ProjectID, match.ObjectID);
        if (Options.Coordinates)
            for (const char* field : {"XCOORD", "YCOORD"})
                archived->GENDATA_SetFieldContent(QLatin1String(field),
                                                  working->GENDATA_GetFieldContent(QLatin1String(field)),
                                                  false, true);
        // Relies on the coordinates having been handled just above. With 100 archived and 200 in
        // the working copy, both boxes on means x is already 200 here and is put back as 200; with
        // GenData alone it is 100 and stays 100.
        if (Options.GenData) {
            // The general data without the coordinates, which only their own box takes over.
            const QString x = archived->GENDATA_GetFieldContent(QStringLiteral("XCOORD"));
            const QString y = archived->GENDATA_GetFieldContent(QStringLiteral("YCOORD"));
            archived->TABLES_AssignGENDATA(*working);
            archived->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), x, false, true);
            archived->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), y, false, true);
        }
        // For the other types, layers and well design are passed over without a protocol line,
        // even when their boxes are on.
        const bool sep3 = type.compare(QStringLiteral("KWOBSEP3"), Qt::CaseInsensitive) == 0;
        if (Options.Layers && sep3)
            for (const char* table : {"S3SCHTIT", "S3SCHDAT"})
                archived->TABLES_AssignDataByFieldName(*working, QLatin1String(table), nullptr,
                                                       QLatin1String(table));
        if (Options.Casing && sep3) {
            if (!archived->WELL_CheckFilters(*working)) {
                // Nothing of the object is taken over: it stays unsaved.
                Protocol.Add(GetResString(9312) + QLatin1Char(' ') + GetResString(9313));
                return false;
            }
            for (const QString& table : XR_WellDesignTables())
                archived->TABLES_AssignDataByFieldName(*working, table, nullptr, table);
            // The rows just taken over still carry the working object's key in their INVID. This
            // renumbers them to the archived object's project and ID; without it they would point
            // to the wrong object.
            archived->INVID_ChangeASBINVID(match.ProjectID, match.ObjectID);
        }
        // Reached even with all boxes off, so a matched object then still counts as saved.
        access->OBJECT_SaveData(Archive, *archived, TPJO_SaveLOCOptions());
        Protocol.Add(GetResString(9222));
        archivedProject = match.ProjectID;
        archivedID = match.ObjectID;
        return true;
    };
    const auto importMeasurements = [&](const TArchiveRunObject& Object) {
        if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxt(GetResString(2441));
        // Both read again as they were saved: the add gave the working copy the archive's keys.
        QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(&Working);
        access->OBJECT_LoadData(Working, *source, Object.ProjectID, Object.ObjectID, XRWorkingLoadSet(),
                                TLTO_TabSet());
        QuarvoPtr<TYClass_QuarvoObject> destination = TYClass_QuarvoObject::Database_Create(&Archive);
        access->OBJECT_LoadData(Archive, *destination, archivedProject, archivedID);
        QuarvoPtr<TYClass_YMesImport> import = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        TYClass_YMesImportOptionsRecords* records = import->Options()->Records();
        // With both on, a record whose date is not found is added, and one that is found is
        // treated as MesUpdate says. A second run therefore finds its own records instead of
        // doubling them.
        records->SetAddRecords(true);
        records->SetUpdateRecords(true);
        records->SetSearchBy(ymirsb_SmpDate);
        records->SetUpdateType(Options.MesUpdate);
        import->AddDataToArchive(Working, Archive, *destination, *source);
    };
    if (!Options.MESImport && !documentOptions) return run.Run(Objects, step);
    return run.Run(Objects, step, [&](const TArchiveRunObject& Object) {
        if (Options.MESImport) importMeasurements(Object);
        // A matched object still needs its documents here; one that was added already brought them
        // along.
        if (documentOptions && !added)
            ArchiveCopyDocuments(Working, Archive, Object.ProjectID, Object.ObjectID, archivedProject,
                                 archivedID, documentOptions);
    });
}
