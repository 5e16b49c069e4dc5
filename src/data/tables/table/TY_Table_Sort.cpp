// Sorting the rows by one or two fields, and reducing or copying them by a
// selection text.
//
// The sorts parse every row's key once and sort the keyed rows stably; rows
// whose keys compare equal are ordered by their sort ID (so a sort after
// another keeps the order the sort IDs record), then by their position.
#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"

#include <algorithm>
#include <cmath>

namespace {

enum class TSortKind : quint8 { Text, Date, Number, None };

TSortKind SortKindOf(const QString& TypeLetter)
{
    if (TypeLetter.isEmpty()) return TSortKind::None;
    switch (TypeLetter.at(0).unicode()) {
    case u'C':
    case u'M': return TSortKind::Text;
    case u'D': return TSortKind::Date;
    case u'N': return TSortKind::Number;
    default: return TSortKind::None;
    }
}

// One row's value of a sort field, read once.
struct TSortKey {
    QString Text;
    double Number = 0;
};

TSortKey ReadSortKey(const TYClass_Record* Row, int Field, TSortKind Kind)
{
    TSortKey key;
    switch (Kind) {
    case TSortKind::Text: key.Text = Row->GetValue(Field); break;
    // The calendar day only; the day of a negative value is its whole part.
    case TSortKind::Date: key.Number = std::trunc(Row->GetValueDate(Field)); break;
    case TSortKind::Number: key.Number = Row->GetValueReal(Field); break;
    case TSortKind::None: break;
    }
    return key;
}

// Three-way. An empty number (NaN) equals another and lies below every
// number, so that the order is a strict weak one.
int CompareSortKeys(const TSortKey& A, const TSortKey& B, TSortKind Kind)
{
    switch (Kind) {
    case TSortKind::Text: {
        const int c = A.Text.compare(B.Text, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case TSortKind::Date:
    case TSortKind::Number: {
        const bool nanA = std::isnan(A.Number), nanB = std::isnan(B.Number);
        if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? -1 : 1);
        return A.Number < B.Number ? -1 : (A.Number > B.Number ? 1 : 0);
    }
    case TSortKind::None: return 0;
    }
    return 0;
}

struct TSortEntry {
    TYClass_Record* Row;
    qint32 SortID;
    TSortKey Key1;
    TSortKey Key2;
};

// Sorts the rows of Data by the keys and puts them back in that order (or
// in exactly the reverse order with Reverse).
void SortRows(TYClass_TableData& Data, int Field1, TSortKind Kind1, int Field2, TSortKind Kind2,
              bool Field2Up, bool Reverse)
{
    const int count = Data.Count();
    std::vector<TSortEntry> entries;
    entries.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TYClass_Record* row = Data.Row(size_t(i));
        entries.push_back({row, row->SortID, ReadSortKey(row, Field1, Kind1),
                           Field2 >= 0 ? ReadSortKey(row, Field2, Kind2) : TSortKey()});
    }
    const bool second = Field2 >= 0 && Kind2 != TSortKind::None;
    std::stable_sort(entries.begin(), entries.end(), [&](const TSortEntry& a, const TSortEntry& b) {
        if (const int c = CompareSortKeys(a.Key1, b.Key1, Kind1)) return c < 0;
        if (second)
            if (const int c = CompareSortKeys(a.Key2, b.Key2, Kind2)) return Field2Up ? c < 0 : c > 0;
        return a.SortID < b.SortID;
    });
    if (Reverse) std::reverse(entries.begin(), entries.end());
    // Emptied without freeing and refilled: the list keeps owning (or borrowing) the same rows.
    Data.DeleteAll();
    for (const TSortEntry& e : entries)
        Data.Insert(QuarvoPtr<TY_Object>(e.Row));
}

QString TypeLetterOf(const TYClass_FieldDefs* Fields, int Index)
{
    const TYClass_FieldDef* field = Fields->Field(Index);
    return field ? field->Field_Type().left(1) : QString();
}

}  // namespace

void TYClass_Table::SortBySingleField(int AFieldIndex, const QString& AFldType)
{
    TYClass_TableData* data = TableData();
    if (data->Count() == 0) return;
    SortRows(*data, AFieldIndex, SortKindOf(AFldType), -1, TSortKind::None, true, false);
    data->SetSortIDsByOrder();
}

void TYClass_Table::SortByField(int AFieldNr1, int AFieldNr2, bool ADownSort1, bool ADownSort2)
{
    TYClass_TableData* data = TableData();
    if (data->Count() == 0) return;
    const TYClass_FieldDefs* fields = FieldDefs();
    if (AFieldNr1 < 0 || AFieldNr1 >= fields->Count()) return;
    SortRows(*data, AFieldNr1, SortKindOf(TypeLetterOf(fields, AFieldNr1)), AFieldNr2,
             SortKindOf(TypeLetterOf(fields, AFieldNr2)), !ADownSort2, ADownSort1);
}

// ---- Selections ---------------------------------------------------------------------------------

void TYClass_Table::MakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker)
{
    TYClass_TableData* data = TableData();
    if (ASelection.isEmpty() || data->Count() == 0) return;
    data->MakeSelection(FieldDefs(), ASelection, AMultiJoker, ASingleJoker);
}

void TYClass_Table::TryMakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker)
{
    if (ASelection.isEmpty()) return;
    try {
        MakeSelection(ASelection, AMultiJoker, ASingleJoker);
    } catch (const EPlatformError&) {
    }
}

void TYClass_Table::GetSelection(const QString& ASelection, TYClass_Table* ADstTable, QChar AMultiJoker,
                                 QChar ASingleJoker) const
{
    const TYClass_TableData* data = TableData();
    if (ASelection.isEmpty() || data->Count() == 0 || !ADstTable || ADstTable == this) return;
    TYClass_TableData* destination = ADstTable->TableData();
    // The destination borrows the rows this table owns: it never frees them,
    // and a row this table frees leaves the destination too. Rows it owned
    // before are freed instead of lost.
    destination->FreeAll();
    if (TYClass_TableData::IsPositionSelection(ASelection)) {
        if (TYClass_Record* row = data->FindRecord(data->CalculateFirstLastRecordIndex(ASelection)))
            destination->AddToCollector(row);
        return;
    }
    TQuarvoActionScope progress(true, 2370, data->Count() + 1, ydaOpt_AllowCancel);
    QString reduced;
    try {
        data->EvaluateSelectionRows(
            FieldDefs(), ASelection, AMultiJoker, ASingleJoker, 0,
            [&](size_t i, bool matched) {
                if (matched) destination->AddToCollector(data->Row(i));
            },
            reduced);
    } catch (const EPlatformError&) {
        TYClass_TableData::RaiseSelectionError(ASelection, reduced);
    }
}
