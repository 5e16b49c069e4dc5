/*
 * Reads the locations, mixed samples and samples of one project into three in-memory tables and
 * works out from them the next number, the list texts, the samples to offer and the members. The
 * lookups go by field name and take a missing field as no result, so a table read without some
 * column still serves. Changes go another way: a TYClass_QuarvoObject is built or altered in
 * memory and handed to TYClass_DBData_Object to be stored. None of these functions updates the
 * three tables after such a change, so a caller that needs the new state has to run
 * ReadSampleMixerTables again.
 */
#include "commands/projects/Meth_DBSampleMixerRules.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/TY_Table.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>

namespace {

// A field the table lacks gives an empty string, so the text builders below can name fields
// without checking for them first.
QString MixerValue(const TYClass_Table& Table, const TYClass_Record& Record, const char* Field)
{
    const int index = Table.FindFieldIndex(QLatin1String(Field));
    return index < 0 ? QString() : Record.GetValue(index);
}

// The location row of a number, or null.
const TYClass_Record* MixerLocation(const TYClass_Table& LocReg, qint32 LocationID)
{
    // Without a LOCID column the index is negative, the loop condition fails at once and the
    // search ends in null.
    const int id = LocReg.FindFieldIndex(QStringLiteral("LOCID"));
    for (int i = 0; id >= 0 && i < LocReg.GetRecordCount(); ++i)
        if (LocReg.GetRecord(i)->GetValueInt(id) == LocationID) return LocReg.GetRecord(i);
    return nullptr;
}

// An unknown number gives an empty name, not an error; an entry text built on it then begins with
// the colon.
QString MixerLocationName(const TYClass_Table& LocReg, qint32 LocationID)
{
    const TYClass_Record* row = MixerLocation(LocReg, LocationID);
    return row ? MixerValue(LocReg, *row, "LONGNAME") : QString();
}

// The first sample row with exactly this INVID (case counts), or null, which MixedSampleMembers
// takes as the sign that the sample is gone.
const TYClass_Record* MixerSample(const TYClass_Table& PrbReg, const QString& INVID)
{
    const int id = PrbReg.FindFieldIndex(QStringLiteral("INVID"));
    for (int i = 0; id >= 0 && i < PrbReg.GetRecordCount(); ++i)
        if (PrbReg.GetRecord(i)->GetValue(id) == INVID) return PrbReg.GetRecord(i);
    return nullptr;
}

void MixerSort(QList<TSampleEntry>& Entries)
{
    // Stable, so entries with equal texts keep the order they were read in; the comparison follows
    // the locale, not the character codes.
    std::stable_sort(Entries.begin(), Entries.end(), [](const TSampleEntry& A, const TSampleEntry& B) {
        return QString::localeAwareCompare(A.Text, B.Text) < 0;
    });
}

}  // namespace

void ReadSampleMixerTables(TYClass_Database& Database, const QString& ProjectID, TYClass_Table& LocReg,
                           TYClass_Table& LocRegMix, TYClass_Table& PrbReg)
{
    // Clearing comes before the check of the link, so without a connection the tables come back
    // empty instead of keeping the rows of an earlier project.
    for (TYClass_Table* table : {&LocReg, &LocRegMix, &PrbReg})
        table->ClearRecords();
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!link) return;
    // The connection names the tables (prefix and schema); the values are bound.
    const QString locations = link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString fields = QStringLiteral("LOCID,LONGNAME,SHORTNAME");
    // One set of values serves both location reads, which differ in <> and = alone. In SQL a row
    // whose LOCTYPE is NULL meets neither condition and lands in neither table.
    const QVariantMap params{{QStringLiteral("PRJ_ID"), ProjectID},
                             {QStringLiteral("LOCTYPE"), QLatin1String(kMixedSampleType)}};
    const auto options = ReadTableContentOption(rtcoo_ExpandStructure);
    link->ReadUnstructuredTableData(locations, fields, options, LocReg, false, QString(),
                                    QStringLiteral("(LOCTYPE <> :LOCTYPE) AND (PRJ_ID = :PRJ_ID)"), params);
    link->ReadUnstructuredTableData(locations, fields, options, LocRegMix, false, QString(),
                                    QStringLiteral("(LOCTYPE = :LOCTYPE) AND (PRJ_ID = :PRJ_ID)"), params);
    const QString samples =
        link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + QLatin1String(kMixedSampleTable));
    // PrbReg was emptied above, so leaving here means a project without samples; the two location
    // tables are already filled.
    if (!link->TableInDBExists(samples)) return;
    // The fields the table has: a table without STATUS reads without it.
    QuarvoPtr<TYClass_Table> probe = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The condition 1 = 0 matches no row, so this read brings the columns of the table and no
    // data.
    link->ReadUnstructuredTableData(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(samples), *probe,
                                    options);
    QStringList present;
    // Without STATUS the list becomes INVID,INVNAME,PART,LOCID,INVZBEG,INVZEND, and the query
    // below does not fail on an unknown column.
    for (const char* field : {"INVID", "INVNAME", "PART", "STATUS", "LOCID", "INVZBEG", "INVZEND"})
        if (probe->FindFieldIndex(QLatin1String(field)) >= 0) present << QLatin1String(field);
    link->ReadUnstructuredTableData(samples, present.join(QLatin1Char(',')), options, PrbReg, false,
                                    QString(), QStringLiteral("PRJ_ID = :PRJ_ID"),
                                    {{QStringLiteral("PRJ_ID"), ProjectID}});
}

qint32 NextMixedSampleNumber(const TYClass_Table& LocRegMix)
{
    const int field = LocRegMix.FindFieldIndex(QStringLiteral("SHORTNAME"));
    qint32 largest = 0;
    for (int i = 0; field >= 0 && i < LocRegMix.GetRecordCount(); ++i) {
        bool ok = false;
        // "MIP10" gives "10" and so 10. The first three characters are cut off without a look at
        // what they are; a rest that is empty, no integer or too large for an int leaves ok false
        // and is passed over.
        const qint32 n = LocRegMix.GetRecord(i)->GetValue(field).mid(3).trimmed().toInt(&ok);
        if (ok) largest = std::max(largest, n);
    }
    // Gaps are not filled: MIP2 and MIP3 give 4, not 1. With no usable number largest is still 0
    // and the result is 1.
    return largest + 1;
}

// LOCID "1" with the location "B 1" gives "B 1: P 1 (1.0-2.0)". An empty or non-numeric LOCID
// converts to 0 and is looked up as location 0.
QString SampleEntryText(const TYClass_Table& PrbReg, const TYClass_Record& Sample,
                        const TYClass_Table& LocReg)
{
    return MixerLocationName(LocReg, MixerValue(PrbReg, Sample, "LOCID").toInt()) + QStringLiteral(": ") +
           MixerValue(PrbReg, Sample, "INVNAME") + QStringLiteral(" (") +
           MixerValue(PrbReg, Sample, "INVZBEG") + QLatin1Char('-') + MixerValue(PrbReg, Sample, "INVZEND") +
           QLatin1Char(')');
}

QList<TSampleEntry> OfferedSamples(const TYClass_Table& PrbReg, const TYClass_Table& LocReg,
                                   const QStringList& Exclude, bool OnlyNew, const QString& ExcludeField,
                                   const QString& ExcludeContent)
{
    QList<TSampleEntry> entries;
    const int id = PrbReg.FindFieldIndex(QStringLiteral("INVID"));
    const int status = PrbReg.FindFieldIndex(QStringLiteral("STATUS"));
    // -1 switches the exclusion off, both for an empty ExcludeField and for a field the table does
    // not have.
    const int excluded = ExcludeField.isEmpty() ? -1 : PrbReg.FindFieldIndex(ExcludeField);
    for (int i = 0; id >= 0 && i < PrbReg.GetRecordCount(); ++i) {
        const TYClass_Record* sample = PrbReg.GetRecord(i);
        if (excluded >= 0 && sample->GetValue(excluded).compare(ExcludeContent, Qt::CaseInsensitive) == 0)
            continue;
        // compare returns 0 for equal texts, so any other result drops the sample: "neu" stays,
        // "ALT" goes. Without a STATUS column no sample can be shown to be new, and OnlyNew then
        // offers none.
        if (OnlyNew &&
            (status < 0 || sample->GetValue(status).compare(QLatin1String("NEU"), Qt::CaseInsensitive)))
            continue;
        const QString invid = sample->GetValue(id);
        // Unlike the two tests above, this one is exact: an INVID in another case does not count
        // as excluded.
        if (Exclude.contains(invid)) continue;
        entries.append({invid, SampleEntryText(PrbReg, *sample, LocReg)});
    }
    MixerSort(entries);
    return entries;
}

// Starts from the member records, not from the samples, so a member stays in the list whatever
// became of its sample. Without a member table the result is empty.
QList<TSampleEntry> MixedSampleMembers(const TYClass_QuarvoObject& Mixed, const TYClass_Table& PrbReg,
                                       const TYClass_Table& LocReg)
{
    QList<TSampleEntry> entries;
    const TYClass_Table* members = Mixed.TABLES_FindTable(QLatin1String(kMixedMemberTable));
    const int member = members ? members->FindFieldIndex(QStringLiteral("MEMBER")) : -1;
    for (int i = 0; member >= 0 && i < members->GetRecordCount(); ++i) {
        const QString invid = members->GetRecord(i)->GetValue(member);
        if (invid.isEmpty()) continue;
        const TYClass_Record* sample = MixerSample(PrbReg, invid);
        if (!sample) {
            // The INVID stands in for the text too, and the entry still carries the key that
            // RemoveMixedSampleMember needs.
            entries.append({invid, invid});
            continue;
        }
        // The location of a member is the one its inventory ID names.
        const QString location = MixerLocationName(LocReg, invid.mid(6, 4).toInt());
        entries.append({invid, location + QStringLiteral(": ") + MixerValue(PrbReg, *sample, "INVNAME") +
                                   QStringLiteral(" (") + MixerValue(PrbReg, *sample, "INVZBEG") +
                                   QLatin1Char('-') + MixerValue(PrbReg, *sample, "INVZEND") +
                                   QLatin1Char(')')});
    }
    MixerSort(entries);
    return entries;
}

// Builds the object in memory only. Throws when the database has no object type definitions, since
// the initialisation below needs them.
QuarvoPtr<TYClass_QuarvoObject> NewMixedSample(TYClass_Database& Database, const QString& ProjectID,
                                               qint32 Number)
{
    const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(Database);
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
    object->RUNTIME_InitialisationNewInProject(ProjectID, 0, QLatin1String(kMixedSampleType), *definitions);
    const QString n = QString::number(Number);
    if (TYClass_Table* own = object->TABLES_TableNeeded(QLatin1String(kMixedSampleTable))) {
        TYClass_Record* record = own->AppendObjectRecord(false);
        // A field the sample table lacks is skipped, so the record is filled as far as its
        // structure allows.
        const auto set = [&](const char* Field, const QString& Value) {
            const int index = own->FindFieldIndex(QLatin1String(Field));
            if (index >= 0) record->SetValue(index, Value);
        };
        set("INVID", ProjectID + QStringLiteral("0000PRB001"));
        set("INVNAME", QStringLiteral("MP ") + n);
        set("PART", QLatin1String(kMixedSamplePart));
    }
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("MIP") + n, false, true);
    object->GENDATA_SetLongName(QStringLiteral("MP ") + n);
    // Has to follow the filling of the sample record: that table now has a row and stays, while
    // the member table of a new mixed sample has none and goes.
    object->TABLES_RemoveEmptyTables();
    return object;
}

// The object lives in this function alone; what the caller gets is the location ID under which it
// was stored.
qint32 CreateMixedSample(TYClass_Database& Database, TYClass_DBData_Object& Access, const QString& ProjectID,
                         qint32 Number)
{
    QuarvoPtr<TYClass_QuarvoObject> object = NewMixedSample(Database, ProjectID, Number);
    return Access.OBJECT_Add(
        nullptr, Database, *object, ProjectID, 0,
        FormulaCalculationOption(trecfcopt_ObjectTable) | FormulaCalculationOption(trecfcopt_ObjectEdit), {});
}

// Without a member table or its MEMBER field nothing is changed or saved. The INVIDs are taken as
// given, with no comparison to the members already there; repeats can be kept out beforehand
// through Exclude of OfferedSamples.
void AddMixedSampleMembers(TYClass_Database& Database, TYClass_DBData_Object& Access,
                           TYClass_QuarvoObject& Mixed, const QStringList& INVIDs)
{
    TYClass_Table* members = Mixed.TABLES_TableNeeded(QLatin1String(kMixedMemberTable));
    const int member = members ? members->FindFieldIndex(QStringLiteral("MEMBER")) : -1;
    if (member < 0) return;
    for (const QString& invid : INVIDs)
        members->AppendObjectRecord(false)->SetValue(member, invid);
    // One save after the loop stores all the new members together.
    Access.OBJECT_SaveData(Database, Mixed, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
}

bool RemoveMixedSampleMember(TYClass_Database& Database, TYClass_DBData_Object& Access,
                             TYClass_QuarvoObject& Mixed, const QString& INVID)
{
    TYClass_Table* members = Mixed.TABLES_FindTable(QLatin1String(kMixedMemberTable));
    const int member = members ? members->FindFieldIndex(QStringLiteral("MEMBER")) : -1;
    for (int i = 0; member >= 0 && i < members->GetRecordCount(); ++i)
        if (members->GetRecord(i)->GetValue(member) == INVID) {
            // Deleting shifts the later rows, which does no harm as the loop ends here. One call
            // removes one record, the first that matches.
            members->DeleteRecord(i);
            Access.OBJECT_SaveData(Database, Mixed,
                                   SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
            return true;
        }
    return false;
}
