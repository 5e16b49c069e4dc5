/*
 * Matches the rows of an external table with the objects of a database and puts the objects found
 * into the result of a query. The link object holds the pairs of table field and source column;
 * BuildImportData turns the valid ones into the select and into key fields, has
 * MatchImportObjectGroupRows pair the rows through a hash index, and lays out a preview with one
 * state per record. ExecuteImportData then works from that preview alone, by column position, so
 * BuildImportData has to run first. Before either, the link object needs its table fields and
 * source column names, as these decide which links are valid.
 */
#include "model/measurements/import/TYClass_ImportObjectGroup.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <cstring>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_ImportObjectGroupDataSource)
QUARVO_ITEMS_IMPL(TYClass_ImportObjectGroupDataSource)
QUARVO_CLASS_IMPL(TYClass_ImportObjectGroupObjectLink)
QUARVO_ITEMS_IMPL(TYClass_ImportObjectGroupObjectLink)
QUARVO_CLASS_IMPL(TYClass_ImportObjectGroupOptions)
QUARVO_ITEMS_IMPL(TYClass_ImportObjectGroupOptions)
QUARVO_CLASS_IMPL(TYClass_ImportObjectGroup)
QUARVO_ITEMS_IMPL(TYClass_ImportObjectGroup)

namespace {

// The column positions of a link row. BuildImportData reads the same rows with the literal columns
// 1 and 2, so the order here cannot change on its own.
enum TObjectLinkColumn : int { olc_Long, olc_Short, olc_Source };

const TYClass_SystemStructures& GroupImportSystemStructures()
{
    // The shared structures come first; the fallback is created once, on the first call that finds
    // none, and is then kept for all later calls.
    if (const TYClass_SystemStructures* s = QuarvoSystemStructures()) return *s;
    static const QuarvoPtr<TYClass_SystemStructures> own = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    return *own;
}

bool IsRegisterTable(const QString& ADescriptor)
{
    return ADescriptor.compare(QLatin1String("LOCREG"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---- Data source and options -------------------------------------------------------------------

void TYClass_ImportObjectGroupDataSource::InitProperties()
{
    inherited::InitProperties();
    const auto made = InitItems(QItems);
    // The numbers are those of the ITEMS list, 2 for FirstLineHeader and 3 for DateFormat. A
    // default is set only for an item reported as created.
    if (made.Created(2)) SetFirstLineHeader(true);
    if (made.Created(3)) SetDateFormat(YMesImportDefaultDateFormat());
}

void TYClass_ImportObjectGroupOptions::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetMatchCaseSensitive(true);
}

// ---- Object links -------------------------------------------------------------------------------

void TYClass_ImportObjectGroupObjectLink::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ImportObjectGroupObjectLink::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_Table* rows = LinkItems();
    // The table gets a structure of its own before the built-in one is assigned, so the assignment
    // goes into that one. If the built-in structure is not found, the assignment is left out.
    rows->MakeOwnTableStructure();
    if (const TYClass_TableStructure* s =
            GroupImportSystemStructures().GetSystemStructure(QStringLiteral("GROUPIMPORTOBJECTLINK")))
        rows->GetTableStructure()->AssignClass(s);
}

int TYClass_ImportObjectGroupObjectLink::LinkCount() const
{
    return LinkItems()->GetRecordCount();
}

QString TYClass_ImportObjectGroupObjectLink::LinkValue(int ARow, int AColumn) const
{
    // A row without a record reads as an empty text, so callers need no range check of their own.
    const TYClass_Record* r = LinkItems()->FindRecord(ARow);
    return r ? r->GetValue(AColumn) : QString();
}

TYClass_FieldDefs* TYClass_ImportObjectGroupObjectLink::TableFields() const
{
    // Made on first use, which is why the member is mutable. Until SetupTableFields has run the
    // collection is empty.
    if (!FTableFields) FTableFields = CreateRuntime<TYClass_FieldDefs>();
    return FTableFields.get();
}

void TYClass_ImportObjectGroupObjectLink::SetupTableFields(const TYClass_TableStructure* AStructure)
{
    TYClass_FieldDefs* fields = TableFields();
    // Cleared before the null check, so that null leaves no fields behind. With no fields no link
    // is valid, and DeleteInvalid would then remove every row.
    fields->FreeAll();
    if (!AStructure) return;
    static const QStringList left{QStringLiteral("RECID"),    QStringLiteral("LOCTYPE"),
                                  QStringLiteral("PHYSFILE"), QStringLiteral("OPT_PARAM"),
                                  QStringLiteral("LOCKINFO"), QStringLiteral("EPSG")};
    const TYClass_FieldDefs* source = AStructure->FieldDefs();
    for (int i = 0; i < source->Count(); ++i)
        if (!left.contains(source->Field(i)->Field_Name(), Qt::CaseInsensitive))
            fields->AddClassCopyToCollection(source->Field(i));
}

void TYClass_ImportObjectGroupObjectLink::AddLink(const TYClass_FieldDef* AField,
                                                  const QString& ASourceColumn)
{
    if (!AField) return;
    TYClass_Record* r = LinkItems()->AppendRecord();
    // A field without a long name shows its field name in the long column as well.
    r->SetValue(olc_Long, AField->Field_Long().isEmpty() ? AField->Field_Name() : AField->Field_Long());
    r->SetValue(olc_Short, AField->Field_Name());
    r->SetValue(olc_Source, ASourceColumn);
}

void TYClass_ImportObjectGroupObjectLink::AddLink(const QString& AName, const QString& ASourceColumn)
{
    // The name is not checked against TableFields here; a link to an unknown field is stored all
    // the same and is then turned down by IsValidLink.
    TYClass_Record* r = LinkItems()->AppendRecord();
    r->SetValue(olc_Long, AName);
    r->SetValue(olc_Short, AName);
    r->SetValue(olc_Source, ASourceColumn);
}

bool TYClass_ImportObjectGroupObjectLink::HasParameter(const QString& ATableField) const
{
    return YMesImportFindLinkRow(*LinkItems(), olc_Short, ATableField) >= 0;
}

bool TYClass_ImportObjectGroupObjectLink::HasParameterDataSource(const QString& ASource) const
{
    return YMesImportFindLinkRow(*LinkItems(), olc_Source, ASource) >= 0;
}

QString TYClass_ImportObjectGroupObjectLink::GetTableFieldName(const QString& ASource) const
{
    return YMesImportLinkedValue(*LinkItems(), olc_Source, ASource, olc_Short);
}

QString TYClass_ImportObjectGroupObjectLink::GetDataSourceFieldName(const QString& ATableField) const
{
    return YMesImportLinkedValue(*LinkItems(), olc_Short, ATableField, olc_Source);
}

bool TYClass_ImportObjectGroupObjectLink::IsValidLink(int ARow) const
{
    // Validity rests on two run-time lists, TableFields and DataSourceItems, neither of which is
    // among the stored items. Both must be filled after a load before links are checked; while
    // either is empty, no link passes.
    if (!TableFields()->FindFieldDef(LinkValue(ARow, olc_Short))) return false;
    return DataSourceItems.contains(LinkValue(ARow, olc_Source), Qt::CaseInsensitive);
}

bool TYClass_ImportObjectGroupObjectLink::DeleteInvalid()
{
    bool removed = false;
    // From the last row to the first, because a deletion moves the later rows up. Going forwards
    // with rows 1 and 2 invalid, deleting row 1 would put the old row 2 at index 1 and the loop
    // would step over it.
    for (int i = LinkCount() - 1; i >= 0; --i)
        if (!IsValidLink(i)) {
            LinkItems()->DeleteRecord(i);
            removed = true;
        }
    return removed;
}

bool TYClass_ImportObjectGroupObjectLink::AutoLink()
{
    bool added = false;
    const TYClass_FieldDefs* fields = TableFields();
    for (int f = 0; f < fields->Count(); ++f) {
        const TYClass_FieldDef* field = fields->Field(f);
        // Existing links are kept, and the links added in this run count too, so a second field of
        // the same name gets none.
        if (HasParameter(field->Field_Name())) continue;
        for (const QString& source : DataSourceItems) {
            // A source column serves one field only: once linked, by hand or in this run, it is
            // passed over.
            if (HasParameterDataSource(source)) continue;
            // The order of DataSourceItems decides, not the kind of name. A field LONGNAME with
            // the long name "Title" and the sources "Title", "LongName" is linked to "Title".
            if (source.compare(field->Field_Name(), Qt::CaseInsensitive) != 0 &&
                source.compare(field->Field_Long(), Qt::CaseInsensitive) != 0)
                continue;
            AddLink(field, source);
            added = true;
            break;
        }
    }
    return added;
}

namespace {

QString GroupImportGeneralDataAlias(const QString& AField)
{
    // For example "locid" becomes "GD_LOCID". The select and the later field look-up both take the
    // name from here and have to agree on it.
    return QStringLiteral("GD_") + AField.toUpper();
}

}  // namespace

namespace {

bool ImportGroupGeneralDataKnown(const TYClass_ObjectTypeDefinitions* ADefinitions, const QString& ADesc)
{
    // Only a descriptor accepted here, or the register's, is built into a table name of the
    // select.
    if (!ADefinitions || ADesc.isEmpty()) return false;
    if (ADefinitions->HasObjectType(ADesc)) return true;
    // A general-data table (table type 1) of the object types.
    const TYClass_TableStructure* s = ADefinitions->FindDefinitionsCoreStructure(ADesc);
    return s && s->Description() && s->Description()->Tab_Type() == 1;
}

}  // namespace

// ---- The matching -----------------------------------------------------------------------------

QString ImportObjectGroupMatchKey(const QString& AValue, TQuarvoFieldType AType, bool ACaseSensitive)
{
    // Blanks at either end are dropped on both sides and for every type, so they never decide a
    // match.
    const QString value = AValue.trimmed();
    switch (AType) {
    case quarft_Int:
    case quarft_Double: {
        bool ok = false;
        double v = 0;
        if (value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('.')))
            v = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        else
            v = QStringView(value).toDouble(&ok);
        // A text that is no number keeps its own key (marked, so that it
        // never equals a number's).
        if (!ok || !std::isfinite(v)) return QLatin1Char('\x01') + value;
        // Both zeros compare equal but differ in their sign bit, so without this the bitwise key
        // would keep "-0" and "0" apart.
        if (v == 0) v = 0;  // -0 is 0
        // The value's bits: one form per number, without formatting it.
        QString key(5, Qt::Uninitialized);
        // The mark and the eight bytes of the double, held in four 16-bit characters, make up the
        // five characters. The bytes may include zeros, so the key is to be compared by its length
        // and never shown as text.
        key[0] = QLatin1Char('\x02');
        std::memcpy(key.data() + 1, &v, sizeof v);
        return key;
    }
    case quarft_Text:
    case quarft_Memo: {
        if (ACaseSensitive) return value;
        qsizetype i = 0;
        // Looks for the first a-z; a value without one is its own key and is returned without
        // being changed or copied.
        while (i < value.size() && !(value.at(i).unicode() >= u'a' && value.at(i).unicode() <= u'z'))
            ++i;
        if (i == value.size()) return value;
        QString key = value;
        // Only a-z are raised, 32 being the distance from "a" (97) to "A" (65). Other letters keep
        // their case: "müller" gives "MüLLER", which does not match "MÜLLER" even when case does
        // not count.
        for (QChar* c = key.data() + i; c != key.data() + key.size(); ++c)
            if (c->unicode() >= u'a' && c->unicode() <= u'z') *c = QChar(char16_t(c->unicode() - 32));
        return key;
    }
    // All other types are compared as trimmed text; ACaseSensitive has no effect on them.
    default: return value;
    }
}

namespace {

QString GroupImportRowKey(const TYClass_Record& ARecord, const QList<TImportObjectGroupKeyField>& AFields,
                          bool ASource, bool ACaseSensitive)
{
    // A single field needs no length in front. Source and candidate keys are built from the same
    // AFields, so the two forms never meet in one index. The type is the candidate field's on both
    // sides, which lets a source text "7,0" match a numeric 7.
    if (AFields.size() == 1) {
        const TImportObjectGroupKeyField& f = AFields.first();
        return ImportObjectGroupMatchKey(ARecord.GetValue(ASource ? f.SourceColumn : f.CandidateColumn),
                                         f.Type, ACaseSensitive);
    }
    // Each part after its length, so that no two tuples give one key.
    QString key;
    // Joined plainly, ("AB", "C") and ("A", "BC") would both read "ABC"; with the lengths they are
    // 2 AB 1 C and 1 A 2 BC.
    for (const TImportObjectGroupKeyField& f : AFields) {
        const QString part = ImportObjectGroupMatchKey(
            ARecord.GetValue(ASource ? f.SourceColumn : f.CandidateColumn), f.Type, ACaseSensitive);
        const auto length = quint32(part.size());
        // The 32-bit length is split into two characters, low half first: 70000 gives 4464 and 1,
        // as 1 * 65536 + 4464 is 70000.
        key += QChar(char16_t(length & 0xFFFF));
        key += QChar(char16_t(length >> 16));
        key += part;
    }
    return key;
}

}  // namespace

QList<QList<int>> MatchImportObjectGroupRows(const TYClass_Table& ACandidates, const TYClass_Table& ASource,
                                             const QList<TImportObjectGroupKeyField>& AFields,
                                             bool ACaseSensitive)
{
    // Sized at once, so the result has one list per source row even on the early return, and a row
    // that finds nothing keeps an empty one.
    QList<QList<int>> found(ASource.GetRecordCount());
    // With no fields every key would be empty, and every row would match every candidate.
    if (AFields.isEmpty()) return found;
    // Per key its first and last candidate; the candidates of one key are
    // chained in their order.
    const int candidates = ACandidates.GetRecordCount();
    struct TChain {
        int First = -1;
        int Last = -1;
    };
    QHash<QString, TChain> index;
    index.reserve(candidates);
    // Holds for each candidate the next one of the same key, -1 at the end. If candidates 0, 3 and
    // 5 share a key, First is 0, Last is 5, next[0] is 3 and next[3] is 5. One array thus replaces
    // a list per key.
    std::vector<int> next(size_t(candidates), -1);
    for (int d = 0; d < candidates; ++d) {
        TChain& chain = index[GroupImportRowKey(*ACandidates.GetRecord(d), AFields, false, ACaseSensitive)];
        if (chain.First < 0)
            chain.First = d;
        else
            next[size_t(chain.Last)] = d;
        chain.Last = d;
    }
    for (int r = 0; r < ASource.GetRecordCount(); ++r) {
        // constFind adds no entry for a key it does not know. Source rows with equal keys each get
        // the full chain, as nothing is used up by a match.
        const auto it =
            index.constFind(GroupImportRowKey(*ASource.GetRecord(r), AFields, true, ACaseSensitive));
        if (it == index.constEnd()) continue;
        QList<int>& rows = found[r];
        for (int d = it->First; d >= 0; d = next[size_t(d)])
            rows << d;
    }
    return found;
}

// ---- The import -----------------------------------------------------------------------------------

void TYClass_ImportObjectGroup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ImportObjectGroup::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"QUARVO-IMPORTOBJECTGROUPCFG");
}

void TYClass_ImportObjectGroup::BuildImportData(TYClass_Database* ADatabase,
                                                const TYClass_Table* ASourceTable, const QString& AProjectID)
{
    // All results of an earlier run are reset before the checks, so a return below leaves an empty
    // preview and not a stale one.
    Database = ADatabase;
    ImportData = TY_Quarvo::CreateRoot<TYClass_Table>();
    ImportData->InitQuarvoClass<TYClass_TableStructure>(1);
    SourceRows.clear();
    ObjectsFounded = false;
    StateFieldIndex = -1;
    DatabaseFieldCount = 0;
    if (!ASourceTable || !ADatabase || !ADatabase->YDODatabase()) return;
    TYDOBASDatabase& link = *ADatabase->YDODatabase();
    TYClass_ImportObjectGroupObjectLink* links = ObjectLink();

    // The table of the links must be the register or an object type of the
    // database, and every field a valid name of the database layer: a
    // stored configuration cannot put anything else into the select.
    const QString tableDesc = links->TableDesc();
    const auto* definitions = ObjectTypeDefinitionsOf(*ADatabase);
    // For an unknown table nothing is selected and no key fields arise, but the method runs on:
    // each source row still gets its preview record.
    const bool tableKnown = IsRegisterTable(tableDesc) || ImportGroupGeneralDataKnown(definitions, tableDesc);
    const QString registerTable = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    result->InitQuarvoClass<TYClass_TableStructure>(1);
    if (tableKnown) {
        const QString objectTable = IsRegisterTable(tableDesc)
                                        ? registerTable
                                        : link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + tableDesc);
        // These three stay in front in this order, because ExecuteImportData reads project, object
        // ID and long name from columns 0, 1 and 2 of the preview.
        QStringList select{registerTable + QStringLiteral(".PRJ_ID"),
                           registerTable + QStringLiteral(".LOCID"),
                           registerTable + QStringLiteral(".LONGNAME")};
        static const QStringList own{QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"),
                                     QStringLiteral("LONGNAME")};
        for (int i = 0; i < links->LinkCount(); ++i) {
            if (!links->IsValidLink(i)) continue;
            const QString field = links->LinkValue(i, 1);
            if (!TYClass_FieldDef::IsValidDatabaseFieldName(field)) continue;
            if (own.contains(field, Qt::CaseInsensitive)) {
                // A general-data field of a register column's name comes
                // under a name of its own: the register's would match else.
                if (IsRegisterTable(tableDesc)) continue;
                const QString column = objectTable + QLatin1Char('.') + field + QStringLiteral(" AS ") +
                                       GroupImportGeneralDataAlias(field);
                // A field linked to several source columns is selected once; each of those links
                // still becomes a key field of its own further down.
                if (!select.contains(column, Qt::CaseInsensitive)) select << column;
                continue;
            }
            const QString column = objectTable + QLatin1Char('.') + field;
            if (!select.contains(column, Qt::CaseInsensitive)) select << column;
        }
        QString sql = QStringLiteral("SELECT ") + select.join(QLatin1Char(',')) + QStringLiteral(" FROM ");
        if (IsRegisterTable(tableDesc))
            sql += registerTable;
        else
            sql += QStringLiteral("%1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID) AND (%1.PRJ_ID = %2.PRJ_ID)")
                       .arg(objectTable, registerTable);
        QVariantMap params;
        // Without a project the objects of all projects are candidates. The project ID goes in as
        // a bound parameter, not as part of the statement.
        if (!AProjectID.isEmpty()) {
            sql += QStringLiteral(" WHERE %1.PRJ_ID = :PRJ_ID").arg(registerTable);
            params.insert(QStringLiteral("PRJ_ID"), AProjectID);
        }
        link.ReadTableContent(sql, params, *result, ReadTableContentOption(rtcoo_ExpandStructure));
    }
    // The preview keeps its form when nothing could be read.
    if (result->FieldDefs()->Count() == 0) {
        // The same three fields in the same order as in the select, so the fixed positions hold
        // here too.
        result->FieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        result->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
        result->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 254, 0);
    }

    // The preview's structure: the database's fields, the source's match
    // columns, the state.
    TYClass_FieldDefs* fields = ImportData->FieldDefs();
    for (int i = 0; i < result->FieldDefs()->Count(); ++i)
        fields->AddClassCopyToCollection(result->FieldDefs()->Field(i));
    // Marks the border in the preview: fields below it are those of the result at the same index,
    // the source's columns start at it. With four database fields and two matched links it is 4,
    // the source columns are 4 and 5, and the state is 6.
    DatabaseFieldCount = fields->Count();
    QList<TImportObjectGroupKeyField> keyFields;
    QList<int> sourceColumns;
    for (int i = 0; tableKnown && i < links->LinkCount(); ++i) {
        if (!links->IsValidLink(i)) continue;
        const int sourceColumn = ASourceTable->FindFieldIndex(links->LinkValue(i, 2));
        const QString linked = links->LinkValue(i, 1);
        // The same case as in the select: for an object type, LOCID in the result is the
        // register's column, and the linked field has to be looked up as GD_LOCID.
        const bool aliased = !IsRegisterTable(tableDesc) &&
                             (linked.compare(QLatin1String("PRJ_ID"), Qt::CaseInsensitive) == 0 ||
                              linked.compare(QLatin1String("LOCID"), Qt::CaseInsensitive) == 0 ||
                              linked.compare(QLatin1String("LONGNAME"), Qt::CaseInsensitive) == 0);
        const int dbField = result->FindFieldIndex(aliased ? GroupImportGeneralDataAlias(linked) : linked);
        // A pair missing on either side takes no part in the match. Links left out of the select
        // for their name end here as well, since the result has no such field.
        if (sourceColumn < 0 || dbField < 0) continue;
        keyFields << TImportObjectGroupKeyField{sourceColumn, dbField,
                                                result->FieldDefs()->Field(dbField)->FieldTypeType()};
        const TYClass_FieldDef* sourceField = ASourceTable->FieldDefs()->Field(sourceColumn);
        TYClass_FieldDef* copy = fields->AddClassCopyToCollection(sourceField);
        // The names SRC_1, SRC_2 and so on keep a source column apart from a database field of the
        // same name.
        copy->SetField_Name(QStringLiteral("SRC_%1").arg(sourceColumns.size() + 1));
        copy->SetField_Long(
            GetResString(3141) + QLatin1Char(':') +
            (sourceField->Field_Long().isEmpty() ? sourceField->Field_Name() : sourceField->Field_Long()));
        // Appended in step with the copied fields: entry s belongs to preview column
        // DatabaseFieldCount + s, which the row loop relies on.
        sourceColumns << sourceColumn;
    }
    fields->AddField(QLatin1String(kImportObjectGroupStateField), QStringLiteral("C"), 5, 0)
        ->SetField_Long(GetResString(5990));
    // Taken after the last field is added, as the number of source columns before it varies with
    // the links.
    StateFieldIndex = fields->Count() - 1;

    const int rows = ASourceTable->GetRecordCount();
    // One index of the objects, one look-up per row: the rows never walk
    // the objects (10,000 rows against 100,000 objects took seconds so).
    const QList<QList<int>> found =
        keyFields.isEmpty()
            ? QList<QList<int>>()
            : MatchImportObjectGroupRows(*result, *ASourceTable, keyFields, Options()->MatchCaseSensitive());
    TQuarvoActionScope progress(true, 1041, rows, ydaOpt_AllowCancel);
    for (int r = 0; r < rows; ++r) {
        QuarvoActionTxtInc(GetResString(1041) + QLatin1Char('\n') + GetResStringFmt(3293, {r + 1, rows}));
        // After a cancel the preview holds the rows done so far; the others are missing from it
        // and are not counted by ExecuteImportData.
        if (QuarvoActionCancelled()) break;
        const TYClass_Record* row = ASourceTable->GetRecord(r);
        QList<TYClass_Record*> matches;
        // Without key fields the list of matches is empty, so the size is checked first and the
        // row counts as not found.
        for (int d : r < found.size() ? found.at(r) : QList<int>()) {
            const TYClass_Record* object = result->GetRecord(d);
            TYClass_Record* preview = ImportData->AppendRecord();
            for (int f = 0; f < DatabaseFieldCount; ++f)
                preview->SetValue(f, object->GetValue(f));
            for (int s = 0; s < sourceColumns.size(); ++s)
                preview->SetValue(DatabaseFieldCount + s, row->GetValue(sourceColumns.at(s)));
            matches << preview;
            // One entry for each preview record, here and in the branch without a match. If row 0
            // finds two objects and row 1 none, the list is 0, 0, 1 and the states are 2, 2, 3.
            SourceRows << r;
        }
        if (!matches.isEmpty()) ObjectsFounded = true;
        // The state depends on the number of matches, so it is set only when all records of the
        // row exist.
        for (TYClass_Record* m : matches)
            m->SetValue(StateFieldIndex, matches.size() == 1 ? QStringLiteral("1") : QStringLiteral("2"));
        if (matches.isEmpty()) {
            // The database fields stay unset in this record; it carries only the source's values
            // and the state.
            TYClass_Record* preview = ImportData->AppendRecord();
            for (int s = 0; s < sourceColumns.size(); ++s)
                preview->SetValue(DatabaseFieldCount + s, row->GetValue(sourceColumns.at(s)));
            preview->SetValue(StateFieldIndex, QStringLiteral("3"));
            SourceRows << r;
        }
    }
}

void TYClass_ImportObjectGroup::ExecuteImportData(const QString& AImportFileName,
                                                  TYClass_YQQuery& AResultGroup)
{
    ImportProtocol.clear();
    ImportProtocol << GetResString(7584) + QStringLiteral(": ") + AImportFileName;
    // Without a preview the protocol keeps just its file line. Database is the plain pointer taken
    // by BuildImportData, so the database must still exist when this runs.
    if (!ImportData || !Database) return;
    // The source rows by what they found, each row once; the objects added apart.
    QSet<int> oneObject, severalObjects, noObject;
    int added = 0;
    for (int i = 0; i < ImportData->GetRecordCount(); ++i) {
        const TYClass_Record* preview = ImportData->GetRecord(i);
        const QString state = preview->GetValue(StateFieldIndex);
        const int row = i < SourceRows.size() ? SourceRows.at(i) : i;
        // Left out before the add below, since such a record holds no project or object ID.
        if (state == QLatin1String("3")) {
            noObject.insert(row);
            continue;
        }
        (state == QLatin1String("1") ? oneObject : severalObjects).insert(row);
        // Records of state 2 are added like those of state 1, so a row with several matches adds
        // each of its objects. Only a call that returns true is counted, so the number may be
        // lower than that of the objects found.
        if (QUERY_CheckAddGroupLocationObject(*Database, &AResultGroup, preview->GetValue(0),
                                              preview->GetValue(2), preview->GetValue(1).toInt()))
            ++added;
    }
    ImportProtocol << GetResString(4509) + QStringLiteral(": ") + AResultGroup.QueryName();
    ImportProtocol << GetResStringFmt(4517, {qint32(oneObject.size())});
    // The sets count source rows, not records: a row with three objects counts once here, while
    // the last line can grow by three.
    ImportProtocol << GetResString(4499) + QStringLiteral(": ") + QString::number(severalObjects.size());
    ImportProtocol << GetResStringFmt(4520, {qint32(noObject.size())});
    ImportProtocol << GetResStringFmt(11138, {qint32(added)});
}
