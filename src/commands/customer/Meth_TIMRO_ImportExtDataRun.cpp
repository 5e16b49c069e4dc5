/*
 * Carries objects of a working database over into their counterparts in an archive database, which
 * are found by a key field that depends on the import mode. The run checks the archive's register
 * table, then hands ArchiveRun a preparing callback that loads the working object, a step that
 * matches, changes and saves the archive object, and, if wanted, a follow-up that copies
 * measurements and documents. The callbacks share the loaded working object and the identity of
 * the archive object, so they have to run in that order for each object. Changes are made in
 * memory first, and a refusal before the save leaves the archive object as it was.
 */
#include "commands/customer/Meth_TIMRO_ImportExtDataRun.h"

#include "commands/customer/ArchiveMatch.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QLocale>
#include <cstdio>

namespace {

constexpr quint32 TIMROCaptionResID = 9114;

// Gives the set of table types that OBJECT_LoadData is asked to read for the working object. A
// mode that takes over tables of a further type needs that type added here, as midWASK does with 6
// and 8.
TLTO_TabSet WorkingLoadSet(TModeImport Mode)
{
    TLTO_TabSet set;
    for (int type : {1, 2, 16, 18, 19})
        set.set(size_t(type));
    if (Mode == midWASK) {
        set.set(6);
        set.set(8);
    }
    return set;
}

// A table that is missing counts as empty, so callers need no null check of their own.
bool HasRecords(TYClass_QuarvoObject& Object, const QString& Table)
{
    const TYClass_Table* table = Object.TABLES_FindTable(Table);
    return table && table->GetRecordCount() > 0;
}

// Fields are matched by name, so the tables may differ in column order between working and archive
// object.
void Replace(TYClass_QuarvoObject& Archived, const TYClass_QuarvoObject& Working, const QStringList& Tables)
{
    for (const QString& table : Tables)
        Archived.TABLES_AssignDataByFieldName(Working, table, nullptr, table);
}

// A copy of the source row appended with the next free record ID, its
// version code and number set.
void AppendVersionRecord(TYClass_Table& To, const TYClass_Record& From, int CodeField, const QString& Code,
                         int Number)
{
    TYClass_Record* record = To.AppendObjectRecord(false);
    // Positions 0 and 1 (the object and the record ID) stay the new row's.
    const int fields = To.FieldDefs()->Count();
    // The copy goes by position, unlike Replace, and so relies on both tables having the same
    // column order from position 2 on.
    for (int i = 2; i < fields; ++i)
        record->SetValue(i, From.GetValue(i));
    // Code and number are set after the loop so that they override the values copied from the
    // working row. The code is left out if the archive's table is too short to have that column.
    if (CodeField < fields) record->SetValue(CodeField, Code);
    record->SetValueInt(2, Number);
    record->SetRecordState(trst_update);
    To.TableData()->RecordIDs_Changed();
    To.TableData()->WasUpdateC = true;
}

}  // namespace

// midTIMRO leaves the switch and shares the final return. The field must exist in the table that
// TIMRO_RegisterTable names for the same mode, so the two functions have to be changed together.
QString TIMRO_KeyField(TModeImport Mode)
{
    switch (Mode) {
    case midPELV: return QStringLiteral("SHORTNAME");
    case midWASK: return QStringLiteral("GA_IDENT");
    case midTIMRO: break;
    }
    return QStringLiteral("T_ID");
}

QString TIMRO_RegisterTable(TModeImport Mode)
{
    switch (Mode) {
    case midPELV: return QStringLiteral("LOC_S3STAMM");
    case midWASK: return QStringLiteral("LOC_MOS2STAM");
    case midTIMRO: break;
    }
    return QStringLiteral("LOC_GSATITBA");
}

// The argument is the number of versions already there: 0 gives "ERST", 1 gives "SV02", 2 gives
// "SV03".
QString TIMRO_NewVersionCode(int Versions)
{
    return Versions == 0 ? QStringLiteral("ERST") : QStringLiteral("SV0") + QString::number(Versions + 1);
}

// Adds the working object's layer description beside the existing ones. The title row and its
// layer rows get the same code and number, which is what ties them together.
void TIMRO_AppendLayerVersion(TYClass_QuarvoObject& Archived, const TYClass_QuarvoObject& Working)
{
    TYClass_Table* titles = Archived.TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
    TYClass_Table* layers = Archived.TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
    const TYClass_Table* workingTitles = Working.TABLES_FindTable(QStringLiteral("S3SCHTIT"));
    const TYClass_Table* workingLayers = Working.TABLES_FindTable(QStringLiteral("S3SCHDAT"));
    // Without a title in the working object nothing is added, not even its layers, as they would
    // belong to no version.
    if (!titles || !layers || !workingTitles || workingTitles->GetRecordCount() == 0) return;
    // Counted before the new title is appended. With two titles present the new version gets the
    // number 2 and the code "SV03".
    const int versions = titles->GetRecordCount();
    const QString code = TIMRO_NewVersionCode(versions);
    // Only the first title of the working object is taken, while the loop below takes all its
    // layer rows.
    AppendVersionRecord(*titles, *workingTitles->GetRecord(0), 11, code, versions);
    if (workingLayers)
        for (int i = 0; i < workingLayers->GetRecordCount(); ++i)
            AppendVersionRecord(*layers, *workingLayers->GetRecord(i), 18, code, versions);
}

// Returns true only once the archive object is saved. Each refusal writes its reason to the
// protocol, returns false and leaves Found untouched.
bool TIMRO_UpdateArchiveObject(TPTO_Protokoll& Protocol, TYClass_Database& Archive,
                               TYClass_QuarvoObject& Working, const TTIMROImportOptions& Options,
                               TArchiveRunObject* Found)
{
    const QString field = TIMRO_KeyField(Options.Mode);
    // The key is trimmed first, so one made of blanks is refused below like an empty one and is
    // never searched for.
    const QString key = Working.GENDATA_GetFieldContent(field).trimmed();
    Protocol.Add(field + QStringLiteral(": ") + key + QStringLiteral("  (") + Working.GENDATA_GetLongName() +
                 QStringLiteral(")"));
    if (key.isEmpty()) {
        Protocol.Add(GetResStringFmt(9226, {TY_Variant(field)}));
        return false;
    }
    TYDOBASDatabase& link = *Archive.YDODatabase();
    // The key is compared as text for midPELV and as a number for the other two modes.
    const TArchiveMatch match =
        ArchiveMatch(link, link.YDO_GetSchemaPrefixTabName(TIMRO_RegisterTable(Options.Mode)), field, key,
                     Options.Mode == midPELV ? akm_Text : akm_Number);
    if (match.Result == FoundNot) {
        Protocol.Add(GetResStringFmt(9225, {TY_Variant(key)}));
        return false;
    }
    // With several matches none is chosen; the protocol gets their number and the object is left
    // out.
    if (match.Result == FoundMultiple) {
        Protocol.Add(GetResStringFmt(9227, {TY_Variant(QString::number(match.Count)), TY_Variant(key)}));
        Protocol.Add(GetResString(9228));
        return false;
    }
    // From here on changes are made to this loaded copy; the database sees them only through
    // OBJECT_SaveData at the end.
    QuarvoPtr<TYClass_QuarvoObject> archived = TYClass_QuarvoObject::Database_Create(&Archive);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_LoadData(Archive, *archived, match.ProjectID, match.ObjectID);
    // A missing Ask callback counts as the answer no.
    const auto ask = [&](quint32 Question) {
        return Options.Ask && Options.Ask(GetResStringFmt(
                                  Question, {TY_Variant(archived->GENDATA_GetLongName()), TY_Variant(key)}));
    };
    switch (Options.Mode) {
    case midTIMRO: {
        archived->TABLES_AssignGENDATA(Working);
        // The tables are replaced without a question if the archive has no GSASCHGE rows or
        // ActionAsk is off. Answering no keeps the three tables, but the general data assigned
        // above is still saved.
        const bool replace =
            !(HasRecords(*archived, QStringLiteral("GSASCHGE")) && Options.ActionAsk) || ask(9223);
        if (replace)
            Replace(*archived, Working,
                    {QStringLiteral("GSASCHGE"), QStringLiteral("PORSCHS3"), QStringLiteral("GSAGRWS3")});
        break;
    }
    case midPELV: {
        // SVChange decides unless the archive already has layers and ActionAsk is on; then the
        // answer replaces it. Not replacing means appending a further version, so the working
        // layers are taken over either way.
        bool replace = Options.SVChange;
        if (HasRecords(*archived, QStringLiteral("S3SCHDAT")) && Options.ActionAsk) replace = ask(9224);
        if (replace)
            Replace(*archived, Working, {QStringLiteral("S3SCHTIT"), QStringLiteral("S3SCHDAT")});
        else
            TIMRO_AppendLayerVersion(*archived, Working);
        break;
    }
    case midWASK: {
        for (const char* name : {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE", "LONGNAME"}) {
            const QString f = QString::fromLatin1(name);
            archived->GENDATA_SetFieldContent(f, Working.GENDATA_GetFieldContent(f), false, true);
        }
        Replace(*archived, Working, {QStringLiteral("QOT2SVST"), QStringLiteral("MOS2SVDA")});
        // This check has to stay ahead of the save: the two tables replaced just above have
        // changed only in memory, and returning here drops them.
        if (!archived->WELL_CheckFilters(Working)) {
            // The borehole stays unsaved; nothing of it is taken over.
            Protocol.Add(GetResString(9312) + QLatin1Char(' ') + GetResString(9313));
            return false;
        }
        Replace(*archived, Working, {QStringLiteral("MOS2FILT"), QStringLiteral("MOS2ROHR")});
        // Called with the IDs of the archive object, after the filters and pipes are in place and
        // before MOS2GRDW follows; keep this order.
        archived->INVID_ChangeASBINVID(match.ProjectID, match.ObjectID);
        Replace(*archived, Working, {QStringLiteral("MOS2GRDW")});
        break;
    }
    }
    access->OBJECT_SaveData(Archive, *archived, TPJO_SaveLOCOptions());
    Protocol.Add(GetResString(9222));
    // Filled only after the save, with the archive's IDs, which the run needs to copy measurements
    // and documents to the right object.
    if (Found) *Found = {match.ProjectID, match.ObjectID, archived->GENDATA_GetLongName()};
    return true;
}

// Returns the counts of the run, or empty counts if the register table or one of its needed
// columns is missing; in that case no object is touched.
TArchiveRunCount TIMRO_RunImportExtData(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                        TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                        const TTIMROImportOptions& Options, const QDateTime& Now)
{
    ArchiveProtocolHead(Protocol,
                        {GetResStringFmt(9220, {TY_Variant(QLocale().toString(Now, QLocale::ShortFormat))}),
                         GetResStringFmt(9221, {TY_Variant(Archive.DatabaseName())})});
    // An empty text means that the table and its three columns are there. The heading is already
    // written, so the reason appears below it.
    if (const QString missing = ArchiveMissingTable(
            *Archive.YDODatabase(), TIMRO_RegisterTable(Options.Mode),
            {TIMRO_KeyField(Options.Mode), QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")});
        !missing.isEmpty()) {
        Protocol.Add(missing);
        return {};
    }
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    const TLTO_TabSet load = WorkingLoadSet(Options.Mode);
    ArchiveRun run(Protocol, TIMROCaptionResID);
    // Declared outside the callbacks because preparing fills it while the step and the follow-up
    // read it. It is replaced for each object.
    QuarvoPtr<TYClass_QuarvoObject> working;
    run.SetPrepare([&](const TArchiveRunObject& Object) {
        working = TYClass_QuarvoObject::Database_Create(&Working);
        access->OBJECT_LoadData(Working, *working, Object.ProjectID, Object.ObjectID, load, TLTO_TabSet());
        // The archive's tables of the type are made before the unit.
        Archive.OBJECTTYPE_CheckObjectTypeLOCTables(working->ObjectDescriptor());
        return true;
    });
    TArchiveRunObject archived;
    // The parameter is ignored because the preparing callback has already loaded that object into
    // "working".
    const auto step = [&](const TArchiveRunObject&) {
        return TIMRO_UpdateArchiveObject(Protocol, Archive, *working, Options, &archived);
    };
    if (!Options.CopyMeasurements && !Options.CopyDocuments) return run.Run(Objects, step);
    // Done once ahead of the run, not for each object.
    if (Options.CopyDocuments) ArchivePrepareDocuments(Working, Archive);
    return run.Run(Objects, step, [&](const TArchiveRunObject& Object) {
        if (Options.CopyMeasurements) {
            // There may be no action window, so the text is set only if one exists.
            if (IQuarvoActionWindow* window = QuarvoActionWindow()) window->SetActionTxt(GetResString(2441));
            TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>()->COMPLEX_CopyObjectMeasurements(
                Working, Archive, working->ObjectDescriptor(), Object.ProjectID, archived.ProjectID,
                Object.ObjectID, archived.ObjectID, {}, 0);
        }
        if (Options.CopyDocuments)
            ArchiveCopyDocuments(Working, Archive, Object.ProjectID, Object.ObjectID, archived.ProjectID,
                                 archived.ObjectID, 0);
    });
}
