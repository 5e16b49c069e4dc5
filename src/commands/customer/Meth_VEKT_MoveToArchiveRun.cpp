/*
 * Moves boreholes from the working database into the archive project of their TK25 sheet: copy
 * first, verify, then delete the original. ArchiveRun drives three lambdas for each borehole:
 * prepare makes the checks, step creates the copy and restores its DVIDNR, and afterCommit deletes
 * the working borehole once the copy and its documents are found. They pass the target project,
 * number, copy id and document count through shared locals, so their order matters. A failed check
 * or an exception before the delete leaves the working borehole in place.
 */
#include "commands/customer/Meth_VEKT_MoveToArchiveRun.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QLocale>

#include <exception>

namespace {

constexpr quint32 MoveCaptionResID = 9119;

// Keeps the list sorted and free of duplicates. The order is that of text, not of numbers.
void AddProject(QStringList& Projects, const QString& ID)
{
    if (Projects.contains(ID)) return;
    Projects.append(ID);
    Projects.sort();
}

// Whether the archive number is in the target project's register already;
// the number is bound.
bool ArchiveNumberInProject(TYDOBASDatabase& Link, const QString& ProjectID, const QString& Number)
{
    // The call adds the values its condition refers to, and the archive number joins them in the
    // same map, so the condition and its parameters have to be passed on together.
    QVariantMap params;
    const QString condition = Link.SQL_GetProjectIDCondition(ProjectID, params);
    params.insert(QStringLiteral("ARNUM"), Number);
    // COUNT returns one row even when nothing matches, so an unused number reads as 0 and gives
    // false.
    return Link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(ARNUM) FROM ") +
                                          Link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_VEKTSTM")) +
                                          QStringLiteral(" WHERE ") + condition +
                                          QStringLiteral(" AND (ARNUM = :ARNUM)"),
                                      params)
               .toInt() > 0;
}

// Returns false throughout, so that a check can log its reason and leave prepare in one statement.
bool Reject(TPTO_Protokoll& Protocol, const QString& Text)
{
    Protocol.Add(Text);
    return false;
}

}  // namespace

TVEKTMoveResult VEKT_RunMoveToArchive(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                      TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                      const QDateTime& Now)
{
    TVEKTMoveResult result;
    ArchiveProtocolHead(Protocol, {QStringLiteral("Übernahme in den Archivbestand am ") +
                                       QLocale().toString(Now, QLocale::ShortFormat),
                                   QStringLiteral("Ausgewählte Archivdatenbank: ") + Archive.DatabaseName()});
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    TYDOBASDatabase& link = *Archive.YDODatabase();
    if (const QString missing = ArchiveMissingTable(link, QStringLiteral("LOC_VEKTSTM"),
                                                    {QStringLiteral("PRJ_ID"), QStringLiteral("ARNUM")});
        !missing.isEmpty()) {
        Protocol.Add(missing);
        return result;
    }
    // These locals carry one borehole from prepare through step to afterCommit, and each prepare
    // overwrites them for the next.
    QString targetProject;
    QString number;
    qint32 copyID = 0;
    // The working borehole's document links, which its copy must carry.
    int documents = 0;
    QuarvoPtr<TYClass_QuarvoObject> object;
    ArchivePrepareDocuments(Working, Archive);
    ArchiveRun run(Protocol, MoveCaptionResID);
    // The checks and the archive's structure before the unit.
    const auto prepare = [&](const TArchiveRunObject& Object) {
        // Reset before anything can fail. A leftover id would let the error handling delete the
        // previous borehole's copy, or let afterCommit take that copy for this one's.
        copyID = 0;
        object = TYClass_QuarvoObject::Database_Create(&Working);
        access->OBJECT_LoadData(Working, *object, Object.ProjectID, Object.ObjectID);
        number = object->GENDATA_GetFieldContent(QStringLiteral("DVIDNR"));
        Protocol.Add(QStringLiteral("DVIDNR: ") + number + QStringLiteral("  (") +
                     object->GENDATA_GetLongName() + QStringLiteral(")"));
        // Trimmed, so blanks count as no archive number; the same trimmed text is used for the
        // duplicate check below.
        const QString archiveNumber = object->GENDATA_GetFieldContent(QStringLiteral("ARNUM")).trimmed();
        if (archiveNumber.isEmpty())
            return Reject(Protocol, QStringLiteral("Die Bohrung enthält keine Archivnummer!"));
        // The sheet number comes from the working project's id, and 0 means that the id holds
        // none. Without it no target project can be named.
        const qint32 sheet = TYClass_QuarvoObject::GENDATA_CHECK_GETTK25PRJID(Object.ProjectID);
        if (sheet == 0)
            return Reject(
                Protocol,
                QStringLiteral("Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!"));
        // The sheet worked out from the coordinates has to equal the one in the project id. As the
        // target project is named after the sheet, a borehole with other coordinates would
        // otherwise be filed under the wrong map sheet.
        if (CalcTK25SheetNumber(object->GENDATA_GetY(), object->GENDATA_GetX()) != sheet)
            return Reject(
                Protocol,
                QStringLiteral(
                    "Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"));
        // For example, sheet 4711 gives the target project "TK4711".
        targetProject = QStringLiteral("TK") + QString::number(sheet);
        // Looked up before it is opened, so the protocol can tell a project that does not exist
        // from one that could not be opened.
        if (!Archive.PROJECT_FindParams(targetProject))
            return Reject(Protocol,
                          QStringLiteral("In der Archivdatenbank konnte kein Zielprojekt mit der Kennung ") +
                              targetProject + QStringLiteral(" gefunden werden!"));
        if (!Archive.PROJECT_Needed(targetProject))
            return Reject(Protocol, QStringLiteral("Das Zielprojekt ") + targetProject +
                                        QStringLiteral(" konnte nicht geöffnet werden!"));
        if (ArchiveNumberInProject(link, targetProject, archiveNumber))
            return Reject(Protocol, QStringLiteral("Die Archivnummer ") + archiveNumber +
                                        QStringLiteral(" ist im Zielprojekt mit der Kennung ") +
                                        targetProject + QStringLiteral(" bereits vorhanden!"));
        // Counted while the working borehole is still untouched; afterCommit compares the copy
        // with this number.
        documents = ArchiveDocumentCount(Working, Object.ProjectID, Object.ObjectID);
        // Reached only when all checks have passed. Both projects are noted before the copy is
        // made, so they stay in the result even if the move fails later.
        AddProject(result.Projects, Object.ProjectID);
        AddProject(result.Projects, targetProject);
        Archive.OBJECTTYPE_CheckObjectTypeLOCTables(object->ObjectDescriptor());
        Archive.OBJECT_NewLOCStamp();
        return true;
    };
    const auto step = [&](const TArchiveRunObject&) {
        const quint32 options = AddObjectOption(ObjectOption_RemoveLink) |
                                AddObjectOption(DocumentOption_HandleDocuments) |
                                AddObjectOption(MeasurementOption_HandleMeasurements);
        try {
            // The new id is returned through the pointer, so the handler below can see a copy that
            // was already created even when this call ends with an exception.
            access->OBJECT_Add(&Working, Archive, *object, targetProject, options,
                               FormulaCalculationOption(trecfcopt_ObjectTable), {}, &copyID);
            QuarvoPtr<TYClass_QuarvoObject> copy = TYClass_QuarvoObject::Database_Create(&Archive);
            // Only one table type is loaded, since DVIDNR is the only content changed on the copy.
            TLTO_TabSet general;
            general.set(1);
            access->OBJECT_LoadData(Archive, *copy, targetProject, copyID, general, TLTO_TabSet());
            // Cleared first, so that the number counts as changed.
            copy->GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), QString(), false, true);
            copy->GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), number, false, true);
            access->OBJECT_SaveData(Archive, *copy, SaveLOCOption(slo_CalcUpdateFlags));
        } catch (const std::exception&) {
            // A copy that stands without its measurements or number goes
            // again, so that a failed move leaves nothing in the archive.
            if (copyID > 0) {
                try {
                    access->OBJECT_Delete(Archive, targetProject, copyID, 0);
                } catch (const std::exception&) {
                    // Only logged, so that a failed clean-up does not take the place of the error
                    // that caused it; the throw below passes on the original one.
                    Protocol.Add(QStringLiteral(
                        "Die unvollständige Kopie konnte nicht aus dem Archivbestand entfernt werden!"));
                }
            }
            throw;
        }
        Protocol.Add(QStringLiteral("Übertragung erfolgreich."));
        return true;
    };
    // Runs after the archive's unit has been committed, so an error here keeps the working
    // borehole but does not take the archive's copy back.
    const auto afterCommit = [&](const TArchiveRunObject& Object) {
        try {
            // The working copy goes only when the archive's copy is there.
            QVariantMap params;
            const QString condition = link.SQL_GetProjectIDCondition(targetProject, params);
            params.insert(QStringLiteral("LOCID"), copyID);
            // The id is tested first, so without a copy no query is made. Exactly one register row
            // must carry the id within the target project.
            const bool stored =
                copyID > 0 &&
                link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                               link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                                               QStringLiteral(" WHERE ") + condition +
                                               QStringLiteral(" AND (LOCID = :LOCID)"),
                                           params)
                        .toInt() == 1;
            // This and the next throw end in the handler below and so skip the delete. Fewer
            // documents than before stop the move, for instance two in the copy against three
            // counted in prepare; an equal or larger number passes.
            if (!stored)
                throw EQuarvoError::CreateStr(QStringLiteral("The copy was not found in the archive."));
            // The delete below takes the working documents with it.
            if (ArchiveDocumentCount(Archive, targetProject, copyID) < documents)
                throw EQuarvoError::CreateStr(
                    QStringLiteral("The copy in the archive lacks documents of the working borehole."));
            access->OBJECT_Delete(Working, Object.ProjectID, Object.ObjectID,
                                  DeleteObjectOption(doopt_CheckRemoveObjectFromGroups));
            // Comes after the delete, so Moved lists only boreholes that have really left the
            // working database.
            result.Moved.append(Object.ObjectID);
        } catch (const std::exception&) {
            // Whichever of the checks or the delete failed, the protocol gets this same line, and
            // the exception goes on to ArchiveRun.
            Protocol.Add(QStringLiteral("Die Bohrung konnte in der Arbeitsdatenbank nicht gelöscht werden!"));
            throw;
        }
    };
    run.SetPrepare(prepare);
    result.Count = run.Run(Objects, step, afterCommit);
    return result;
}
