// Searches by field name and by the key fields of object data, questions
// about whole columns, master-detail rows, free numbers within a group of
// rows, groups of samples that share a sampling time, and the restriction of
// a table to a list of objects. Every field name is looked up once per
// operation, never per row.
#include "core/Quarvo_Collections.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/helpers/TQuarvoInvid.h"

#include <QHash>
#include <bit>

// ---- Key-field searches ------------------------------------------------------------------------

TYClass_Record* TYClass_Table::FindRecordByINVID(const QString& ASearchINVID, int& AIndex) const
{
    // Without an INVID field AIndex becomes -1, and FindRecord returns null for -1, so the index
    // and the returned row agree in the failing case too.
    const int field = FindFieldIndex(QStringLiteral("INVID"));
    AIndex = field < 0 ? -1 : TableData()->FindRecordIndexByFieldValue(field, ASearchINVID);
    return FindRecord(AIndex);
}

TYClass_Record* TYClass_Table::FindRecordByINVID(const QString& ASearchINVID) const
{
    int index = -1;
    return FindRecordByINVID(ASearchINVID, index);
}

// Compares the RecordID member of the rows, not a table field, so no field lookup is needed. The
// scan is linear and the first row with the number wins.
TYClass_Record* TYClass_Table::FindRecordByRecordID(qint32 ARecordID) const
{
    const TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i)
        if (data->Row(size_t(i))->RecordID == ARecordID) return data->Row(size_t(i));
    return nullptr;
}

TYClass_Record* TYClass_Table::FindRecordByString(const QString& ASearchValue,
                                                  const QString& AFieldName) const
{
    // An unknown field name gives null, the same answer as a value that no row holds.
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? nullptr : TableData()->FindRecordByFieldValue(field, ASearchValue);
}

TYClass_Record* TYClass_Table::FindRecordByInteger(qint32 ASearchValue, const QString& AFieldName) const
{
    // For callers that do not need the position; the index found by the other overload is dropped.
    int index = -1;
    return FindRecordByInteger(ASearchValue, AFieldName, index);
}

TYClass_Record* TYClass_Table::FindRecordByInteger(qint32 ASearchValue, const QString& AFieldName,
                                                   int& ARecordIndex) const
{
    const int field = FindFieldIndex(AFieldName);
    // The search value is an integer here, and a cell text that is no integer counts as 0: a
    // search for 0 finds a row that holds "1.5".
    ARecordIndex = field < 0 ? -1 : TableData()->FindRecordIndexByFieldValue(field, ASearchValue);
    return FindRecord(ARecordIndex);
}

QString TYClass_Table::GetFieldContentByFieldContent(const QString& AResult, const QString& AField,
                                                     double AContent) const
{
    const int result = FindFieldIndex(AResult);
    const int field = FindFieldIndex(AField);
    // An empty result has three possible causes: one of the two fields is missing, no row holds
    // AContent, or the row found has no value in AResult. The caller cannot tell them apart.
    if (result < 0 || field < 0) return QString();
    const TYClass_Record* row = TableData()->FindRecordByFieldValue(field, AContent);
    return row ? row->GetValue(result) : QString();
}

// Rewrites the INVID of every row, whatever object the row named before. Only project and object
// number are replaced: with "NEWPRJ" and 7, "ABCDEF0001GWM001" becomes "NEWPRJ0007GWM001". Without
// an INVID field nothing changes.
void TYClass_Table::ChangeINVID(const QString& ANewProjectID, qint32 ANewObjectID)
{
    const int field = FindFieldIndex(QStringLiteral("INVID"));
    if (field < 0) return;
    TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_Record* row = data->Row(size_t(i));
        // Characters 11 to 16: the investigation type and its suffix.
        row->SetValue(field,
                      TQuarvoInvid::MovedToLocation(row->GetValue(field), ANewProjectID, ANewObjectID));
    }
}

// ---- Whole-column questions -------------------------------------------------------------------------

bool TYClass_Table::IsEmptyColumn(int AFieldIndex) const
{
    // Also true for a table without rows, because the count is then 0.
    return GetFieldValueCount(AFieldIndex) == 0;
}

int TYClass_Table::GetRecordCountByField(const QString& AFieldName) const
{
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? 0 : GetFieldValueCount(field);
}

// Counts rows whose value in the field is not empty. AFieldNr is passed on unchecked, which is why
// GetRecordCountByField sorts out unknown names first.
int TYClass_Table::GetFieldValueCount(int AFieldNr) const
{
    const TYClass_TableData* data = TableData();
    int n = 0;
    for (int i = 0; i < data->Count(); ++i)
        if (!data->Row(size_t(i))->GetValueEmpty(AFieldNr)) ++n;
    return n;
}

// The comparison is exact and case-sensitive: a column that holds "v" has no value "V".
bool TYClass_Table::HasFieldValue(int AFieldNr, const QString& AValue) const
{
    return TableData()->FindRecordIndexByFieldValue(AFieldNr, AValue) >= 0;
}

namespace {

// The names of the fields from Start on whose index Used marks, in structure order.
void AddUsedFieldNames(const TYClass_FieldDefs* Fields, const std::vector<char>& Used, int Start,
                       QStringList& List)
{
    // A negative Start would become a huge index after the cast to size_t, so it is raised to 0.
    // Used must hold one entry for each field of Fields, as MarkFields leaves it.
    for (int i = std::max(Start, 0); i < Fields->Count(); ++i)
        if (Used[size_t(i)]) List.append(Fields->GetFieldName(i));
}

// Marks the fields whose (first) value in some row passes Test: one pass over
// the rows' entries instead of one per field.
void MarkFields(const TYClass_TableData* Data, int FieldCount,
                const std::function<bool(const QString&)>& Test, std::vector<char>& Used)
{
    // Sets the size and clears every mark, so the caller may pass a vector in any state.
    Used.assign(size_t(FieldCount), 0);
    for (int r = 0; r < Data->Count(); ++r) {
        const TYClass_Record* row = Data->Row(size_t(r));
        for (const TMEMClass_RecordValue* v : row->MEMValues()) {
            // An entry whose index lies beyond the field definitions would be read outside Used,
            // so the range test must come first. A field that is already marked needs no further
            // test, which spares the value lookup below.
            if (v->FieldIndex >= FieldCount || Used[v->FieldIndex]) continue;
            // Only an index's first entry is its value.
            if (row->MEMValues().GetRecordValue(v->FieldIndex) != v) continue;
            if (Test(v->Value)) Used[v->FieldIndex] = 1;
        }
    }
}

}  // namespace

void TYClass_Table::GetFieldsWithContent(QStringList& AFieldList, int ParameterStart) const
{
    // Earlier content of the caller's list is dropped. Names then follow in structure order, not
    // in the order in which the rows were met: with content in fields 0, 1 and 3 and
    // ParameterStart 1, the names of fields 1 and 3 are returned.
    AFieldList.clear();
    const TYClass_FieldDefs* fields = FieldDefs();
    std::vector<char> used;
    MarkFields(
        TableData(), fields->Count(), [](const QString& v) { return !v.isEmpty(); }, used);
    AddUsedFieldNames(fields, used, ParameterStart, AFieldList);
}

void TYClass_Table::GetUsedFieldsValue(QStringList& AFieldList, const QString& AValue,
                                       int AParameterStart) const
{
    // Works like GetFieldsWithContent, but a field is marked when one of its values equals AValue
    // exactly. The test runs on stored entries only, so a row that has no entry for a field does
    // not take part for that field.
    AFieldList.clear();
    const TYClass_FieldDefs* fields = FieldDefs();
    std::vector<char> used;
    MarkFields(
        TableData(), fields->Count(), [&](const QString& v) { return v == AValue; }, used);
    AddUsedFieldNames(fields, used, AParameterStart, AFieldList);
}

int TYClass_Table::GetMaxFieldContentLen(const QString& AFieldName) const
{
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? 0 : TableData()->GetMaxFieldContentLen(field);
}

int TYClass_Table::GetFieldContentList(const QString& AFieldName, QStringList& AList,
                                       TSVO_TableFieldContentListOptions AListOptions, int AStartRow,
                                       int AEndRow) const
{
    const int field = FindFieldIndex(AFieldName);
    // For an unknown field AList is left as it was, so the returned 0 is the only sign; a list
    // that is used again may still hold older values.
    return field < 0 ? 0 : TableData()->GetFieldContentList(field, AList, AListOptions, AStartRow, AEndRow);
}

QString TYClass_Table::GetFieldContentText(const QString& AFieldName,
                                           TSVO_TableFieldContentListOptions AListOptions, int AStartRow,
                                           int AEndRow) const
{
    const int field = FindFieldIndex(AFieldName);
    return field < 0 ? QString() : TableData()->GetFieldContentText(field, AListOptions, AStartRow, AEndRow);
}

void TYClass_Table::FieldValuesToStrings(int AFieldIndex, QStringList& AList,
                                         TFieldContentListOptions AListOptions) const
{
    // Values are added to the end of AList, which is not cleared here, so several columns can be
    // collected into one list.
    const bool trim = AListOptions & FieldContentListOption(fclop_Trim);
    const bool ignoreEmpty = AListOptions & FieldContentListOption(fclop_IgnoreEmpty);
    const TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i) {
        QString value = data->Row(size_t(i))->GetValue(AFieldIndex);
        // Trimming has to come before the test for empty: with both options set, a value made of
        // blanks only is left out as well. With fclop_IgnoreEmpty alone it would be kept.
        if (trim) value = Trim(value);
        if (ignoreEmpty && value.isEmpty()) continue;
        AList.append(value);
    }
}

QString TYClass_Table::FieldValuesToString(int AFieldIndex, QChar ADelimiter) const
{
    QStringList values;
    // Options 0 keep one entry per row, empty ones included, so the position in the text still
    // tells the row: "v", empty, "v" gives "v;;v".
    FieldValuesToStrings(AFieldIndex, values, 0);
    return values.join(ADelimiter);
}

QString TYClass_Table::FieldValuesToString(int AFieldIndex, int ADecimals, QChar ADelimiter) const
{
    QStringList values;
    FieldValuesToStrings(AFieldIndex, values, 0);
    // Each value is rounded as text on its own, and an empty one stays empty. With 2 decimals,
    // "1.23456", "2" and an empty value give "1.23|2.00|".
    for (QString& v : values)
        v = RoundNumberText(v, ADecimals);
    return values.join(ADelimiter);
}

// ---- Master-detail -------------------------------------------------------------------------------------

int TYClass_Table::DetailRecordCount(int ADetailKeyIndex, const QString& AMasterKey) const
{
    return TableData()->CountThisFieldValue(ADetailKeyIndex, AMasterKey);
}

// ARecordIndex counts only the rows of this master key, from 0 and in table order. With the keys
// a, b, a, A, a, index 1 of "a" is table row 2 and index 3 gives null.
TYClass_Record* TYClass_Table::FindDetailRecord(int ARecordIndex, int ADetailKeyIndex,
                                                const QString& AMasterKey) const
{
    if (ARecordIndex < 0) return nullptr;
    const TYClass_TableData* data = TableData();
    // Starts at -1 because the counter is raised before it is compared, so the first match is
    // number 0. The && raises it only for rows whose key matches.
    int n = -1;
    for (int i = 0; i < data->Count(); ++i)
        if (data->Row(size_t(i))->GetValue(ADetailKeyIndex) == AMasterKey && ++n == ARecordIndex)
            return data->Row(size_t(i));
    return nullptr;
}

// The inverse of FindDetailRecord: gives the position of a row among the rows of AMasterKey. The
// row is recognised by its address, not its content, so rows with equal values are told apart. A
// row that belongs to another key gives -1.
int TYClass_Table::GetDetailRecordIndex(const TYClass_Record* ADetailARecord, int ADetailKeyIndex,
                                        const QString& AMasterKey) const
{
    if (!ADetailARecord) return -1;
    const TYClass_TableData* data = TableData();
    int n = -1;
    for (int i = 0; i < data->Count(); ++i) {
        const TYClass_Record* row = data->Row(size_t(i));
        if (row->GetValue(ADetailKeyIndex) != AMasterKey) continue;
        ++n;
        if (row == ADetailARecord) return n;
    }
    return -1;
}

// ---- Free numbers ---------------------------------------------------------------------------------------

qint32 TYClass_Table::GetFreeID(const QString& AGroupField, const QString& AGroupValue,
                                const QString& AIDField, const TYClass_Record* AExcludeRecord,
                                bool AUseGap) const
{
    const int group = FindFieldIndex(AGroupField);
    const int idField = FindFieldIndex(AIDField);
    // A missing group or number field gives 1, the same number as a group without rows.
    if (group < 0 || idField < 0) return 1;
    TQuarvoIntegerCollection used;
    const TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i) {
        const TYClass_Record* row = data->Row(size_t(i));
        // The number of AExcludeRecord counts as free, so a row that already belongs to the group
        // can be given its own number again.
        if (row == AExcludeRecord || row->GetValue(group) != AGroupValue) continue;
        QString text = row->GetValue(idField);
        // "B-12" counts as 12.
        if (const qsizetype dash = text.indexOf(QLatin1Char('-')); dash >= 0) text = text.mid(dash + 1);
        qint32 number = 0;
        // Texts that are no integer, such as "x", take no number and are passed over.
        if (TryIntText(text, number)) used.Add(number);
    }
    // For the used numbers 1, 2 and 4 the gap search gives 3 and the other way 5. The gap search
    // begins at 1, so 2 and 3 give 1. An empty group gives 1 either way.
    return AUseGap ? used.GetFirstFreeValue() : used.GetNextFreeValue();
}

// ---- Measurement and sample rows -----------------------------------------------------------------------

namespace {

// Field indexes looked up once before a loop over the rows; -1 stands for a field the table does
// not have.
struct TSampleFields {
    int INVID = -1;
    int Date = -1;
    int Time = -1;
    int Name = -1;
    int ID = -1;
};

}  // namespace

void TYClass_Table::FindBoundRecords(double ASearchDateTime, const QString& AINVID,
                                     TYClass_Record*& ABeforeRecord, TYClass_Record*& AExactRecord,
                                     TYClass_Record*& AAfterRecord) const
{
    // The results are reset before the first return, so a caller never sees rows left from an
    // earlier search.
    ABeforeRecord = nullptr;
    AExactRecord = nullptr;
    AAfterRecord = nullptr;
    const TYClass_TableData* data = TableData();
    if (data->Count() == 0) return;
    const int invid = FindFieldIndex(QStringLiteral("INVID"));
    const int date = FindFieldIndex(QStringLiteral("SMPDATE"));
    const int time = FindFieldIndex(QStringLiteral("SMPTIME"));
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_Record* row = data->Row(size_t(i));
        if (row->GetValue(invid) != AINVID) continue;
        // Without an SMPDATE field each row counts as time 0.
        const double stamp = date < 0 ? 0 : row->GetValueTimeStamp(date, time);
        // Relies on the rows of AINVID standing in ascending time order; nothing is sorted here.
        // The last earlier row met replaces the ones before it, while the first later row is kept.
        // With rows at 10:00, 11:00 and 12:00, a search for 11:30 gives 11:00 before, 12:00 after
        // and no exact row.
        if (stamp < ASearchDateTime)
            ABeforeRecord = row;
        else if (stamp == ASearchDateTime)
            AExactRecord = row;
        else if (!AAfterRecord)
            AAfterRecord = row;
    }
}

void TYClass_Table::FindMultipleMesRecords(QStringList& AList, QStringList& ANameList, bool AUseSmpName) const
{
    // AList and ANameList are filled in parallel: entry i of both describes the same group. They
    // are cleared before the return for a table without rows.
    AList.clear();
    ANameList.clear();
    const TYClass_TableData* data = TableData();
    if (data->Count() == 0) return;
    TSampleFields f;
    f.Date = FindFieldIndex(QStringLiteral("SMPDATE"));
    f.Time = FindFieldIndex(QStringLiteral("SMPTIME"));
    f.Name = FindFieldIndex(QStringLiteral("SMPNAME"));
    f.ID = FindFieldIndex(QStringLiteral("SMPID"));
    // The first row of each key is the group's leader; keys are the exact
    // time stamp (its bits, 0 and -0 alike) and, with AUseSmpName, the name.
    QHash<QString, int> leaders;
    QHash<QString, int> entries;  // leader SMPID -> entry of AList
    for (int i = 0; i < data->Count(); ++i) {
        const TYClass_Record* row = data->Row(size_t(i));
        double stamp = f.Date < 0 ? 0 : row->GetValueTimeStamp(f.Date, f.Time);
        // A stamp of -0 equals 0 but differs in its sign bit; the assignment gives both the same
        // bits and so the same key.
        if (stamp == 0) stamp = 0;
        // The bits are used rather than a decimal text, which could round two close stamps to one
        // key. Hex digits never contain the bar, so the name added after it cannot run into the
        // stamp.
        QString key = QString::number(std::bit_cast<quint64>(stamp), 16);
        if (AUseSmpName) key += QLatin1Char('|') + row->GetValue(f.Name);
        const auto leader = leaders.constFind(key);
        // The first row of a key is only remembered. A group gets its entry when a second row
        // arrives, so a time that occurs once never shows up in the lists.
        if (leader == leaders.cend()) {
            leaders.insert(key, i);
            continue;
        }
        const TYClass_Record* first = data->Row(size_t(leader.value()));
        const QString leaderID = first->GetValue(f.ID);
        const QString rowID = row->GetValue(f.ID);
        // From the third row on, the SMPID is added to the existing entry. The stored position
        // stays valid because AList only grows at its end.
        if (const auto entry = entries.constFind(leaderID); entry != entries.cend()) {
            AList[entry.value()] += QLatin1Char('|') + rowID;
            continue;
        }
        // The size is taken before the append and is therefore the position of the new entry.
        entries.insert(leaderID, int(AList.size()));
        AList.append(leaderID + QLatin1Char('|') + rowID);
        // Without AUseSmpName the name part is empty and the text begins with the blank that
        // follows it, as in " 03.05.2021 10:00".
        const QString name = AUseSmpName ? first->GetValue(f.Name) : QString();
        ANameList.append(name + QLatin1Char(' ') + first->GetValue(f.Date) + QLatin1Char(' ') +
                         first->GetValue(f.Time));
    }
    // Done last, when the groups are complete. The count is the number of bars plus one:
    // "S1|S2|S4" gives "(3)". This holds as long as no SMPID contains a bar itself.
    for (int i = 0; i < ANameList.size(); ++i)
        ANameList[i] +=
            QStringLiteral("\t(") + QString::number(AList[i].count(QLatin1Char('|')) + 1) + QLatin1Char(')');
}

// Takes an entry as FindMultipleMesRecords builds it, "S1|S2|S4", back to its rows. They are added
// in the order of the entry, not of the table; an SMPID that no row has is skipped, and ARecords
// is not cleared first.
void TYClass_Table::GetMultipleMesRecords(const QString& AListEntry,
                                          TQuarvoObjectCollectionBase<TYClass_Record>& ARecords) const
{
    const int id = FindFieldIndex(QStringLiteral("SMPID"));
    if (id < 0) return;
    const TYClass_TableData* data = TableData();
    for (const QString& part : AListEntry.split(QLatin1Char('|')))
        if (TYClass_Record* row = data->FindRecordByFieldValue(id, part)) ARecords.AddRef(row);
}

// ---- Restriction and copying ------------------------------------------------------------------------------

void TYClass_Table::RemoveRecordsNotInINVIDList(const QStringList* AINVIDList, const QString& ALocationINVID)
{
    // No list means no restriction. An empty list is something else: it contains no object, so
    // every row goes in a table of type 1, 8 or 9.
    if (!AINVIDList) return;
    const quint16 type = TableType();
    // A table of type 1 is kept or emptied as a whole, depending on ALocationINVID; its rows are
    // not looked at.
    if (type == 1) {
        if (!AINVIDList->contains(ALocationINVID)) ClearRecords();
        return;
    }
    // Tables of other types stay complete.
    if (type != 8 && type != 9) return;
    const int invid = FindFieldIndex(QStringLiteral("INVID"));
    // Turned into a set so that each row costs one hash lookup instead of a walk through the list.
    const QSet<QString> listed(AINVIDList->cbegin(), AINVIDList->cend());
    TableData()->FreeRecordsWhere(
        [&](const TYClass_Record* r) { return !listed.contains(r->GetValue(invid)); });
}

void TYClass_Table::PrepareDataForCalulation(const TYClass_Table* ASourceTable, const QStringList* AINVIDList,
                                             const QString& ALocationINVID, const QStringList& ASelectors)
{
    if (!ASourceTable) return;
    // The rows are copied first, because the restriction and the selectors below remove rows and
    // the source must keep its own.
    AssignClass(ASourceTable);
    // The copy finds its structure through the source's owner; the owner does not hold the copy.
    ParentQuarvo = ASourceTable->ParentQuarvo;
    // Has to follow the setting of the owner, since the INVID field is looked up in the structure
    // that is found through it.
    if (AINVIDList) RemoveRecordsNotInINVIDList(AINVIDList, ALocationINVID);
    // Each selector works on the rows the one before it left, so together they act like an "and".
    // The outcome of a selector is not checked: one that fails is ignored and the next still runs.
    for (const QString& selector : ASelectors)
        TryMakeSelection(selector, QLatin1Char('%'), QLatin1Char('_'));
}

void TYClass_Table::PrepareDataForCalulation(const TYClass_Table* ASourceTable, const QStringList& ASelectors)
{
    // With a null list the restriction is skipped and the location is not looked at; only the
    // selectors narrow the copy.
    PrepareDataForCalulation(ASourceTable, nullptr, QString(), ASelectors);
}
