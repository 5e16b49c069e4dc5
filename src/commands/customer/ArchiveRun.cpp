/*
 * Takes a list of objects one by one through a prepare, a step and a follow-up, and turns the
 * standard exceptions they raise into protocol lines and counts, so that one failure does not end
 * the loop. The functions around it check a table and its fields ahead of a run and carry an
 * object's documents from one database to the other. ArchivePrepareDocuments belongs before the
 * first copy, because it has the archive's document tables made.
 */
#include "commands/customer/ArchiveRun.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TPTO_Protokoll.h"

#include <exception>

void ArchiveFinishEntry(TPTO_Protokoll& Protocol)
{
    Protocol.AddUnderEmptyLine(QLatin1Char('_'));
}

void ArchiveProtocolHead(TPTO_Protokoll& Protocol, const QStringList& Lines)
{
    for (const QString& line : Lines)
        Protocol.Add(line);
    ArchiveFinishEntry(Protocol);
}

QString ArchiveMissingTable(TYDOBASDatabase& Link, const QString& Table, const QStringList& Fields)
{
    const QString name = Link.YDO_GetSchemaPrefixTabName(Table);
    if (!Link.TableInDBExists(name))
        return QStringLiteral("In der Archivdatenbank fehlt die Tabelle %1!").arg(Table);
    // The result's columns without reading a row.
    QList<bool> present;
    Link.ReadRowTexts(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE 1 = 0"), {}, Fields,
                      present, [](const QStringList&) {});
    // present runs parallel to Fields. value(i) also answers false for an index the list lacks,
    // and the first field found missing is the one named.
    for (qsizetype i = 0; i < Fields.size(); ++i)
        if (!present.value(i))
            return QStringLiteral("In der Tabelle %1 der Archivdatenbank fehlt das Feld %2!")
                .arg(Table, Fields[i]);
    return {};
}

ArchiveRun::ArchiveRun(TPTO_Protokoll& Protocol, quint32 CaptionResID)
    : FProtocol(Protocol), FCaptionResID(CaptionResID)
{
}

namespace {

// Works only inside a catch block, because std::current_exception() is null elsewhere.
void AddErrorLines(TPTO_Protokoll& Protocol)
{
    QStringList lines;
    GetQuarvoErrorLinesReversed(std::current_exception(), lines);
    for (const QString& line : lines)
        Protocol.Add(line);
}

}  // namespace

TArchiveRunCount ArchiveRun::Run(const QList<TArchiveRunObject>& Objects, const TStep& Step,
                                 const TAfterCommit& AfterCommit)
{
    TArchiveRunCount count;
    const TQuarvoActionScope progress(true, FCaptionResID, int(Objects.size()) + 1, ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    for (const TArchiveRunObject& object : Objects) {
        // Tested before Visited is raised: a cancel ahead of the third object gives Visited 2.
        if (QuarvoActionCancelled()) {
            count.Cancelled = true;
            break;
        }
        ++count.Visited;
        if (window) window->SetActionTxtInc(object.Name);
        bool committed = false;
        try {
            // A refused object counts as visited but neither as saved nor as failed. The continue
            // skips the end of the loop body, so the entry is finished here.
            if (FPrepare && !FPrepare(object)) {
                ArchiveFinishEntry(FProtocol);
                continue;
            }
            if (Step(object)) {
                committed = true;
                ++count.Saved;
            }
        } catch (const std::exception&) {
            // The step's save is one unit of the objects access: rolled back by
            // now, the archived object is as it was.
            AddErrorLines(FProtocol);
            ++count.Failed;
        }
        // The follow-up has a try of its own: when it raises, Saved keeps this object and
        // AfterFailed goes up instead of Failed.
        if (committed && AfterCommit) {
            try {
                AfterCommit(object);
            } catch (const std::exception&) {
                AddErrorLines(FProtocol);
                ++count.AfterFailed;
            }
        }
        ArchiveFinishEntry(FProtocol);
    }
    return count;
}

int ArchiveDocumentCount(TYClass_Database& Database, const QString& ProjectID, qint32 ObjectID)
{
    // Without a link or the link table the answer is 0, the same as for an object without
    // documents.
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!link || !link->TableInDBExists(link->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK"))))
        return 0;
    // The owners' inventory IDs carry the location number in characters 7
    // to 10; compared here rather than by a pattern, which a project ID
    // holding "_" would widen.
    int count = 0;
    QList<bool> present;
    link->ReadRowTexts(QStringLiteral("SELECT INVID FROM %1 WHERE PRJ_ID = :PRJ_ID")
                           .arg(link->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK"))),
                       {{QStringLiteral("PRJ_ID"), ProjectID}}, {QStringLiteral("INVID")}, present,
                       [&](const QStringList& Texts) {
                           const QString invid = Texts.value(0).trimmed();
                           bool number = false;
                           // mid(6, 4) starts at the seventh character: "0012" there gives 12.
                           // Text that is no number converts to 0, so the flag, read after the
                           // conversion, keeps it from matching an ObjectID of 0.
                           if (invid.size() >= 10 && invid.mid(6, 4).toInt(&number) == ObjectID && number)
                               ++count;
                       });
    return count;
}

void ArchivePrepareDocuments(TYClass_Database& Working, TYClass_Database& Archive)
{
    if (!Working.FHasDocumentTables || !QuarvoDatabaseServices<IQuarvoDocumentServices>() ||
        !Archive.DOCUMENTS_CanUse())
        return;
    Archive.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    // The flag follows the table actually found after the call above, not the mere request to make
    // it.
    if (TYDOBASDatabase* link = Archive.YDODatabase())
        Archive.FHasDocumentTables =
            link->TableInDBExists(link->YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")));
}

void ArchiveCopyDocuments(TYClass_Database& Working, TYClass_Database& Archive,
                          const QString& WorkingProjectID, qint32 WorkingObjectID,
                          const QString& ArchiveProjectID, qint32 ArchiveObjectID, quint32 Options)
{
    // The count comes last because it reads the link table; the cheaper tests spare that query.
    if (!Working.FHasDocumentTables || !QuarvoDatabaseServices<IQuarvoDocumentServices>() ||
        !Archive.DOCUMENTS_CanUse() || ArchiveDocumentCount(Working, WorkingProjectID, WorkingObjectID) == 0)
        return;
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxt(GetResString(2857));
    // The archive's object ID stands before the working one here, the reverse of this function's
    // own parameters. Both are qint32, so the compiler would not notice a swap.
    Archive.DOCUMENTS_CopyADCs(Working, Archive, WorkingProjectID, Options, ArchiveObjectID, WorkingObjectID,
                               ArchiveProjectID);
}
