/*
 * Brings chosen layer versions of working boreholes into the archive in four steps that pass plain
 * structs from one to the next. The search records for each source its GUID, match result and
 * archive ids, and gathers the version codes of both sides. Those codes become a list of actions,
 * and the user's ticks turn an action into a selected one. The run then relies on both results: it
 * loads a borehole pair where the search found a unique match and copies versions whose selected
 * action is not none. A list that skipped the selection step therefore copies nothing.
 */
#include "commands/customer/Meth_KEBZ_UpdateArchiveRun.h"

#include "commands/customer/ArchiveRun.h"
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QLocale>

#include <exception>

namespace {

// Caption of the progress display during the update. The protocol's head line reads the same text
// by the literal 9114, so the two numbers belong together.
constexpr quint32 KEBZCaptionResID = 9114;

// Merges codes without duplicates, also those repeated within Codes, because each check sees what
// was just appended. {ERST} with {SV02, ERST} gives {ERST, SV02}.
void AddSorted(QStringList& Target, const QStringList& Codes)
{
    for (const QString& code : Codes)
        if (!Target.contains(code)) Target.append(code);
    Target.sort();
}

}  // namespace

TKEBZSearch KEBZ_SearchArchive(TYClass_Database& Working, TYClass_Database& Archive,
                               const QList<TSourceObject>& Objects)
{
    TKEBZSearch search;
    // Checked before any borehole is read: if something is missing, the caller gets Missing filled
    // and Sources empty.
    search.Missing = ArchiveMissingTable(
        *Archive.YDODatabase(), QStringLiteral("LOC_S3STAMM"),
        {QStringLiteral("QUARVOGUID"), QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")});
    if (!search.Missing.isEmpty()) return search;
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Two loops follow and each advances once per borehole, hence twice the count: 3 boreholes
    // make 6 steps.
    const TQuarvoActionScope progress(true, 1997, int(Objects.size()) * 2, ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    // Taken by value, as the GUID is filled into the copy while Objects stays untouched. After a
    // cancel Sources holds just the boreholes read so far.
    for (TSourceObject source : Objects) {
        if (QuarvoActionCancelled()) break;
        if (window) window->SetActionTxtInc(source.SourceName);
        QStringList codes;
        // One read yields both the content of the named field, here the GUID, and the version
        // codes through the out parameter.
        source.SourceIdent = access->OBJECT_ReadSEP3LayerVersions(
            Working, source.SourceProjectID, source.SourceObjectID, codes, QStringLiteral("QUARVOGUID"));
        AddSorted(search.SourceVersionCodes, codes);
        search.Sources.append(source);
    }
    TYDOBASDatabase& link = *Archive.YDODatabase();
    const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3STAMM"));
    for (TSourceObject& source : search.Sources) {
        if (QuarvoActionCancelled()) break;
        if (window) window->SetActionTxtInc(source.SourceName);
        // Without a GUID there is nothing to look up; the source keeps its default FoundNot.
        if (source.SourceIdent.isEmpty()) continue;
        const TArchiveMatch match =
            ArchiveMatch(link, table, QStringLiteral("QUARVOGUID"), source.SourceIdent, akm_Text);
        // Stored before the uniqueness test, so that the run can report several matches
        // differently from none. The archive ids are filled for a unique match alone.
        source.SearchResult = match.Result;
        if (match.Result != FoundUnique) continue;
        source.ArchiveProjectID = match.ProjectID;
        source.ArchiveObjectID = match.ObjectID;
        QStringList codes;
        access->OBJECT_ReadSEP3LayerVersions(Archive, match.ProjectID, match.ObjectID, codes, QString());
        AddSorted(search.DestVersionCodes, codes);
        ++search.ArchiveObjectsFounded;
    }
    return search;
}

QList<TLayerVersion> KEBZ_BuildVersionList(const QStringList& SourceVersionCodes,
                                           const QStringList& DestVersionCodes,
                                           const std::function<QString(const QString& Code)>& LongText)
{
    QList<TLayerVersion> versions;
    QStringList dest = DestVersionCodes;
    // Appends one entry. An empty std::function would throw when called, so it is tested first,
    // and an empty long text falls back to the code.
    const auto add = [&](const QString& Code, TLayerVersionAction Action) {
        TLayerVersion version;
        version.VersionCode = Code;
        version.VersionLong = LongText ? LongText(Code) : QString();
        if (version.VersionLong.isEmpty()) version.VersionLong = Code;
        version.VersionAction = Action;
        versions.append(version);
    };
    QStringList source = SourceVersionCodes;
    source.sort();
    // Needed before the loop below: it removes a matched code from dest, so a second ERST would
    // find nothing there and be listed as an append.
    source.removeDuplicates();
    for (const QString& code : source) {
        // Tests and removes in one call. What is left in dest afterwards is what the archive alone
        // has.
        if (dest.removeAll(code) > 0)
            add(code, lvaction_update);
        else
            add(code, lvaction_append);
    }
    dest.sort();
    dest.removeDuplicates();
    for (const QString& code : dest)
        add(code, lvaction_none);
    return versions;
}

int KEBZ_SelectActions(QList<TLayerVersion>& Versions, const QList<bool>& Ticked)
{
    int chosen = 0;
    for (qsizetype i = 0; i < Versions.size(); ++i) {
        TLayerVersion& version = Versions[i];
        // A tick list shorter than the versions counts as unticked for the rest. The selected
        // action is written for every version, so an earlier choice does not survive a new call.
        const bool ticked = version.CanSelect() && Ticked.value(i, false);
        version.SelectedAction = ticked ? version.VersionAction : lvaction_none;
        if (ticked) ++chosen;
    }
    return chosen;
}

TKEBZUpdateCount KEBZ_RunUpdate(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                TYClass_Database& Archive, const QList<TSourceObject>& Sources,
                                const QList<TLayerVersion>& Versions, const QDateTime& Now)
{
    TKEBZUpdateCount count;
    ArchiveProtocolHead(
        Protocol, {GetResString(9114) + QStringLiteral(": ") + QLocale().toString(Now, QLocale::ShortFormat),
                   GetResStringFmt(9221, {TY_Variant(Archive.DatabaseName())})});
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    TLTO_TabSet load;
    // The same table types are loaded on both sides; the tests register the title table as 18 and
    // the layer table as 19.
    for (int type : {1, 18, 19})
        load.set(size_t(type));
    const TQuarvoActionScope progress(true, KEBZCaptionResID, int(Sources.size()), ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    // The try encloses the whole loop, so the first exception ends the run, while the counts of
    // boreholes already handled are kept.
    try {
        for (const TSourceObject& source : Sources) {
            if (QuarvoActionCancelled()) break;
            if (window) window->SetActionTxtInc(source.SourceName);
            Protocol.Add(QStringLiteral("QUARVOGUID: ") + source.SourceIdent + QStringLiteral("  (") +
                         source.SourceName + QStringLiteral(")"));
            // Must come before the FoundNot test: a source without GUID also carries FoundNot and
            // would be reported as unmatched.
            if (source.SourceIdent.isEmpty()) {
                Protocol.Add(GetResStringFmt(9226, {TY_Variant(QStringLiteral("QUARVOGUID"))}));
            } else if (source.SearchResult == FoundMultiple) {
                Protocol.Add(GetResStringFmt(9348, {TY_Variant(source.SourceIdent)}));
            } else if (source.SearchResult == FoundNot) {
                Protocol.Add(GetResStringFmt(9225, {TY_Variant(source.SourceIdent)}));
            } else {
                QuarvoPtr<TYClass_QuarvoObject> working = TYClass_QuarvoObject::Database_Create(&Working);
                access->OBJECT_LoadData(Working, *working, source.SourceProjectID, source.SourceObjectID,
                                        load, TLTO_TabSet());
                QuarvoPtr<TYClass_QuarvoObject> archived = TYClass_QuarvoObject::Database_Create(&Archive);
                access->OBJECT_LoadData(Archive, *archived, source.ArchiveProjectID, source.ArchiveObjectID,
                                        load, TLTO_TabSet());
                Protocol.AddEmptyLine();
                bool assigned = false;
                for (const TLayerVersion& version : Versions) {
                    if (version.SelectedAction == lvaction_none) continue;
                    // Update and append take the same call, since the action was decided over all
                    // boreholes together. A version listed as update may still be new to this
                    // particular borehole, so the message follows the outcome.
                    const auto outcome =
                        archived->LAYERS_KEBZ_AssignVersion(*working, version.VersionCode, true);
                    const quint32 text = outcome == TYClass_QuarvoObject::SourceNotFound       ? 9349
                                         : outcome == TYClass_QuarvoObject::DestinationReplace ? 9350
                                                                                               : 9351;
                    assigned = assigned || outcome != TYClass_QuarvoObject::SourceNotFound;
                    Protocol.Add(version.VersionLong + QStringLiteral(": ") + GetResString(text));
                }
                // The taken-over layers are in the version's own table; the
                // layer table that is saved is rebuilt from the versions, else
                // a replaced version would be saved without any layers.
                if (assigned) archived->TTABS_UpdateSummaryTable(CatT_LayerDescription);
                // A borehole whose versions ended up unchanged is not saved.
                if (archived->TABLES_CalculateUpdated()) {
                    access->OBJECT_SaveData(Archive, *archived, TPJO_SaveLOCOptions());
                    ++count.Saved;
                } else {
                    ++count.Unchanged;
                }
                Protocol.AddEmptyLine();
                // This entry has already been closed by its own empty line; ArchiveFinishEntry is
                // for the boreholes that were only reported.
                continue;
            }
            ArchiveFinishEntry(Protocol);
        }
    } catch (const std::exception&) {
        Protocol.AddEmptyLine();
        QStringList lines;
        GetQuarvoErrorLinesReversed(std::current_exception(), lines);
        for (const QString& line : lines)
            Protocol.Add(line);
        count.Failed = true;
    }
    return count;
}
