/*
 * Presents a record table to Qt views as a flat table model, either with all its records or, as a
 * detail source, with those whose key field equals the current master key. Rows are mapped to
 * table positions through an index that is marked invalid on changes and rebuilt at the next use.
 * Cell values pass through per-column rules, which pick the value type and convert between the
 * stored unit and the user's unit. Results of the spelling check are cached per record and dropped
 * by the model's own change signals. A chain of master relations is resolved from the outermost
 * level inwards to find the key of a nested detail.
 */
#include "ui/framework/grid/TQuarvoCxDataSource.h"

#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/units/UnitSystemNodes.h"

#include <QDateTime>
#include <QFont>
#include <algorithm>
#include <cmath>

namespace {

// The missing-value codes of fields without negative values are never
// converted, as the table's own unit conversions keep them.
bool IsFieldNoDataMarkerForField(const TYClass_FieldDef& AField, double AValue)
{
    return !AField.MesParamNegativeAllowed() && IsFieldNoDataMarker(AValue);
}

}  // namespace

// ADetailKeyIndex is the field of this table that holds the key, AMasterKeyIndex the field of the
// master's table it is compared with; TMasterRelations::Resolve reads the latter.
TQuarvoCxDataSource::TQuarvoCxDataSource(TYClass_Table* ATable, int AMasterKeyIndex, int ADetailKeyIndex,
                                         QObject* AParent)
    : QAbstractTableModel(AParent), FQuarvoTable(ATable), FMasterKeyIndex(AMasterKeyIndex),
      FDetailKeyIndex(ADetailKeyIndex)
{
    // A changed record is checked again; added, removed or reset rows may
    // hold other records at the same addresses.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& ATopLeft, const QModelIndex& ABottomRight) {
                // Spares a record lookup per row when nothing is cached, as after
                // RefreshColumnRules, which clears the marks and then reports the whole table as
                // changed.
                if (FSpellMarks.isEmpty()) return;
                for (int row = ATopLeft.row(); row <= ABottomRight.row(); ++row)
                    FSpellMarks.remove(RecordAt(row));
            });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { FSpellMarks.clear(); });
    connect(this, &QAbstractItemModel::rowsInserted, this, [this] { FSpellMarks.clear(); });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] { FSpellMarks.clear(); });
}

void TQuarvoCxDataSource::SetSpellCheck(TSpellCheck ACheck)
{
    FSpellCheck = std::move(ACheck);
    FSpellMarks.clear();
}

// Checks a cell on first request and answers from the cache afterwards. Null means that there is
// nothing to mark or nothing to check with. The checker returned belongs to the cache, so it must
// not be kept beyond a change of the record, the rows or the column rules.
const TQuarvoEditSpellChecker* TQuarvoCxDataSource::SpellMarks(const TYClass_Record* ARecord,
                                                               int AColumn) const
{
    if (!ARecord || !FSpellCheck || AColumn < 0 || AColumn >= FColumns.size()) return nullptr;
    TSpellRecordMarks& cells = FSpellMarks[ARecord];
    if (cells.Checked.size() != FColumns.size()) cells.Checked.resize(FColumns.size());
    if (cells.Checked.testBit(AColumn)) return cells.Marked.value(AColumn).get();
    // Set before the result is known, so that a cell without findings, which gets no entry in
    // Marked, is not checked again at each request.
    cells.Checked.setBit(AColumn);
    ++FSpellCheckRuns;
    auto checker = std::make_shared<TQuarvoEditSpellChecker>();
    // The text as displayed is checked, not the stored value, so positions in the marks refer to
    // what the user sees.
    checker->Content = DisplayText(ARecord, AColumn);
    checker->CursorPos = int(checker->Content.size());
    if (!checker->Content.isEmpty())
        FSpellCheck(const_cast<TYClass_Record*>(ARecord), FColumns[AColumn].FieldIndex, *checker);
    if (checker->SpellElements.Count() == 0) return nullptr;
    cells.Marked.insert(AColumn, checker);
    return checker.get();
}

QString TQuarvoCxDataSource::DisplayText(const TYClass_Record* ARecord, int AColumn) const
{
    if (!ARecord || AColumn < 0 || AColumn >= FColumns.size()) return QString();
    const Column& column = FColumns[AColumn];
    if (column.Settings.VType == VPxDateTime) {
        // Tested on the stored text, so that a missing timestamp shows as an empty cell and is not
        // formatted as a date.
        if (ARecord->GetValue(column.FieldIndex).isEmpty()) return QString();
        return DateTimeColumnDisplay(ARecord->GetValueTimeStamp(column.FieldIndex));
    }
    return FQuarvoTable->Edit_ContentToDisplayControl(ARecord, column.FieldIndex);
}

TQuarvoCxDataSource::~TQuarvoCxDataSource() = default;

// Rebuilds the columns and the captions and italic flags that run parallel to them; captions and
// italics set earlier are lost. Unknown fields are skipped, so a column number can differ from the
// list position: if 99 does not exist, the list 3, 99, 5 gives column 0 for field 3 and column 1
// for field 5.
void TQuarvoCxDataSource::SetFieldList(const QList<int>& AFieldList)
{
    beginResetModel();
    FColumns.clear();
    FCaptions.clear();
    FItalic.clear();
    TYClass_FieldDefs* defs = FQuarvoTable ? FQuarvoTable->FieldDefs() : nullptr;
    for (int fieldIndex : AFieldList) {
        TYClass_FieldDef* field = defs ? defs->Field(fieldIndex) : nullptr;
        if (!field) continue;
        Column column;
        column.FieldIndex = fieldIndex;
        column.Field = field;
        FColumns.push_back(std::move(column));
        FCaptions.push_back(field->Field_Long());
        FItalic.push_back(false);
    }
    // The new columns have no settings or converters until this call, so it has to come before
    // endResetModel lets the views read them.
    RefreshColumnRules();
    endResetModel();
}

// Has to run again when the user's unit system or a field definition changes, since reading and
// writing use the settings and converters cached here.
void TQuarvoCxDataSource::RefreshColumnRules()
{
    FSpellMarks.clear();
    const QString unitSystem = CurrentUserUnitSystem();
    for (Column& column : FColumns) {
        column.Settings = ColumnEditorSettings(*column.Field);
        // Dropped first, so that a column that no longer needs a conversion does not keep the old
        // one. A missing converter means that the number is passed through unchanged.
        column.FromBasic.reset();
        column.ToBasic.reset();
        if (column.Settings.Value != TQuarvoCxValueKind::Float) continue;
        std::unique_ptr<TAffineConstant> from, to;
        if (column.Field->NeedFromBasicUnitConvert(FieldAllowUserEditUnit, unitSystem, from) && from)
            column.FromBasic = std::move(from);
        if (column.Field->NeedToBasicUnitConvert(FieldAllowUserEditUnit, unitSystem, to) && to)
            column.ToBasic = std::move(to);
    }
    if (!FColumns.isEmpty())
        emit dataChanged(index(0, 0), index(std::max(0, rowCount() - 1), columnCount() - 1));
}

int TQuarvoCxDataSource::ColumnOfField(int AFieldIndex) const
{
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].FieldIndex == AFieldIndex) return i;
    return -1;
}

int TQuarvoCxDataSource::FieldIndexOfColumn(int AColumn) const
{
    return AColumn >= 0 && AColumn < FColumns.size() ? FColumns[AColumn].FieldIndex : -1;
}

TYClass_FieldDef* TQuarvoCxDataSource::FieldOfColumn(int AColumn) const
{
    return AColumn >= 0 && AColumn < FColumns.size() ? FColumns[AColumn].Field : nullptr;
}

// Asked anew at each call, so the rows follow the master without a new index, but attached views
// need a reset such as DataChanged to notice. Without a callback the key is empty and a detail
// source has no rows.
QString TQuarvoCxDataSource::MasterKey() const
{
    return FMasterKey ? FMasterKey() : QString();
}

// Fills both maps in one pass: record to table position, and key to the positions of its records.
// Keys A, B, A give A the positions 0 and 2 and B the position 1. The positions ascend, which the
// binary search in RowOf relies on.
void TQuarvoCxDataSource::RebuildIndex() const
{
    FDetailRows.clear();
    FRecordIndex.clear();
    if (!FQuarvoTable) {
        FIndexValid = true;
        return;
    }
    const int count = FQuarvoTable->GetRecordCount();
    FRecordIndex.reserve(count);
    for (int i = 0; i < count; ++i) {
        const TYClass_Record* record = FQuarvoTable->FindRecord(i);
        FRecordIndex.insert(record, i);
        // The key compared exactly, as the table's own detail lookups do.
        if (FDetailKeyIndex >= 0) FDetailRows[record->GetValue(FDetailKeyIndex)].push_back(i);
    }
    FIndexValid = true;
}

int TQuarvoCxDataSource::RecordCount() const
{
    if (!FQuarvoTable) return 0;
    if (!IsDetail()) return FQuarvoTable->GetRecordCount();
    const QString key = MasterKey();
    // Records whose own key field is empty are indexed under the empty key; this test keeps them
    // from showing up when there is no master key.
    if (key.isEmpty()) return 0;
    if (!FIndexValid) RebuildIndex();
    const auto it = FDetailRows.constFind(key);
    return it == FDetailRows.constEnd() ? 0 : int(it->size());
}

TYClass_Record* TQuarvoCxDataSource::RecordAt(int ARow) const
{
    if (ARow < 0 || !FQuarvoTable) return nullptr;
    if (!IsDetail()) return FQuarvoTable->FindRecord(ARow);
    const QString key = MasterKey();
    if (key.isEmpty()) return nullptr;
    if (!FIndexValid) RebuildIndex();
    const auto it = FDetailRows.constFind(key);
    if (it == FDetailRows.constEnd() || ARow >= it->size()) return nullptr;
    return FQuarvoTable->FindRecord(it->at(ARow));
}

// The reverse of RecordAt, -1 if the record is not among the current rows.
int TQuarvoCxDataSource::RowOf(const TYClass_Record* ARecord) const
{
    if (!ARecord || !FQuarvoTable) return -1;
    if (!FIndexValid) RebuildIndex();
    const auto pos = FRecordIndex.constFind(ARecord);
    if (pos == FRecordIndex.constEnd()) return -1;
    if (!IsDetail()) return *pos;
    const QString key = MasterKey();
    if (key.isEmpty()) return -1;
    const auto it = FDetailRows.constFind(key);
    if (it == FDetailRows.constEnd()) return -1;
    // With the positions 0 and 2 under the key, a record at position 2 is row 1. For one at
    // position 1 the search stops at 2, which differs, so it belongs to another master and gives
    // -1.
    const auto found = std::lower_bound(it->begin(), it->end(), *pos);
    return found != it->end() && *found == *pos ? int(found - it->begin()) : -1;
}

QVariant TQuarvoCxDataSource::ReadValue(const TYClass_Record* ARecord, int AColumn) const
{
    if (!ARecord || AColumn < 0 || AColumn >= FColumns.size()) return QVariant();
    const Column& column = FColumns[AColumn];
    const QString stored = ARecord->GetValue(column.FieldIndex);
    // An empty field gives an invalid variant, so that it can be told from a stored 0.
    if (stored.isEmpty()) return QVariant();
    switch (column.Settings.Value) {
    case TQuarvoCxValueKind::Integer: return ARecord->GetValueInt(column.FieldIndex);
    case TQuarvoCxValueKind::Float: {
        bool ok = false;
        const double value = ARecord->GetValueReal(column.FieldIndex, ok);
        // Content that cannot be read as a number is handed on as stored text.
        if (!ok) return stored;
        return column.FromBasic && !IsFieldNoDataMarkerForField(*column.Field, value)
                   ? column.FromBasic->Transform(value)
                   : value;
    }
    case TQuarvoCxValueKind::Date: return QuarvoToQDateTime(ARecord->GetValueDate(column.FieldIndex)).date();
    case TQuarvoCxValueKind::DateTime:
        return QuarvoToQDateTime(ARecord->GetValueTimeStamp(column.FieldIndex));
    case TQuarvoCxValueKind::Time: return QuarvoToQDateTime(ARecord->GetValueTime(column.FieldIndex)).time();
    case TQuarvoCxValueKind::Text: break;
    }
    return stored;
}

// Stores a value given in the user's unit and marks the record as updated, even if the value is
// the same. It emits no signal; setData does that, and a direct caller has to notify the views
// itself.
void TQuarvoCxDataSource::WriteValue(TYClass_Record* ARecord, int AColumn, const QVariant& AValue)
{
    // The flag works once: it swallows the next write, whatever its arguments, and is then
    // cleared.
    if (FSkipSetValue) {
        FSkipSetValue = false;
        return;
    }
    if (!ARecord || AColumn < 0 || AColumn >= FColumns.size()) return;
    const Column& column = FColumns[AColumn];
    const int f = column.FieldIndex;
    // An invalid variant, a null one and an empty string all clear the field, whatever its type;
    // without this an emptied number would be stored as 0.
    if (!AValue.isValid() || AValue.isNull() ||
        (AValue.typeId() == QMetaType::QString && AValue.toString().isEmpty())) {
        ARecord->SetValue(f, QString());
    } else {
        switch (column.Settings.Value) {
        case TQuarvoCxValueKind::Integer: ARecord->SetValueInt(f, AValue.toInt()); break;
        case TQuarvoCxValueKind::Float: {
            const double value = AValue.toDouble();
            ARecord->SetValueReal(f, column.ToBasic && !IsFieldNoDataMarkerForField(*column.Field, value)
                                         ? column.ToBasic->Transform(value)
                                         : value);
            break;
        }
        case TQuarvoCxValueKind::Date:
            ARecord->SetValueDate(f, QDateTimeToQuarvo(QDateTime(AValue.toDate(), QTime(0, 0))));
            break;
        case TQuarvoCxValueKind::DateTime:
            ARecord->SetValueTimeStamp(f, QDateTimeToQuarvo(AValue.toDateTime()));
            break;
        case TQuarvoCxValueKind::Time:
            // A time is stored as a fraction of the day: 06:00 is 21600000 ms, divided by 86400000
            // gives 0.25.
            ARecord->SetValueTime(f, AValue.toTime().msecsSinceStartOfDay() / 86400000.0);
            break;
        case TQuarvoCxValueKind::Text: ARecord->SetValue(f, AValue.toString()); break;
        }
    }
    ARecord->SetRecordState(trst_update);
    // A changed key moves the record to another master's rows, so the positions per key have to be
    // collected again.
    if (f == FDetailKeyIndex) FIndexValid = false;
}

TYClass_Record* TQuarvoCxDataSource::AppendRecord()
{
    if (!FQuarvoTable) return nullptr;
    const QString key = IsDetail() ? MasterKey() : QString();
    // The new record gets the highest table position and therefore comes last among the detail
    // rows too.
    const int row = RecordCount();
    beginInsertRows(QModelIndex(), row, row);
    TYClass_Record* record = FQuarvoTable->AppendObjectRecord(true);
    if (record && IsDetail()) record->SetValue(FDetailKeyIndex, key);
    // Must come before endInsertRows: that call emits rowsInserted, and views then read rows
    // through the index. InsertRecordBefore and DeleteRecordOfRow keep the same order.
    FIndexValid = false;
    endInsertRows();
    return record;
}

TYClass_Record* TQuarvoCxDataSource::InsertRecordBefore(const TYClass_Record* ARecord)
{
    if (!FQuarvoTable) return nullptr;
    if (!FIndexValid) RebuildIndex();
    const auto pos = FRecordIndex.constFind(ARecord);
    // A null or unknown record gives no position to insert at, so the new one goes to the end.
    if (!ARecord || pos == FRecordIndex.constEnd()) return AppendRecord();
    // Qt needs the row in this model, the table its own position: a record at table position 2 may
    // be row 1 of its master. The index is already valid here, so RowOf does not rebuild it and
    // pos still holds.
    const int row = RowOf(ARecord);
    const QString key = IsDetail() ? MasterKey() : QString();
    beginInsertRows(QModelIndex(), std::max(0, row), std::max(0, row));
    TYClass_Record* record = FQuarvoTable->InsertObjectRecord(*pos, true);
    if (record && IsDetail()) record->SetValue(FDetailKeyIndex, key);
    FIndexValid = false;
    endInsertRows();
    return record;
}

void TQuarvoCxDataSource::DeleteRecordOfRow(int ARow)
{
    TYClass_Record* record = RecordAt(ARow);
    if (!record) return;
    const int tableIndex = FRecordIndex.value(record, -1);
    if (tableIndex < 0) return;
    beginRemoveRows(QModelIndex(), ARow, ARow);
    FQuarvoTable->DeleteRecord(tableIndex);
    FIndexValid = false;
    endRemoveRows();
}

// To be called after the table was changed other than through this model. The reset also drops the
// spelling marks, through modelReset.
void TQuarvoCxDataSource::DataChanged()
{
    beginResetModel();
    FIndexValid = false;
    endResetModel();
}

int TQuarvoCxDataSource::rowCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : RecordCount();
}

int TQuarvoCxDataSource::columnCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : int(FColumns.size());
}

QVariant TQuarvoCxDataSource::data(const QModelIndex& AIndex, int ARole) const
{
    if (!AIndex.isValid() || AIndex.column() >= FColumns.size()) return QVariant();
    const TYClass_Record* record = RecordAt(AIndex.row());
    switch (ARole) {
    case Qt::DisplayRole: return DisplayText(record, AIndex.column());
    case Qt::EditRole: return ReadValue(record, AIndex.column());
    case QuarvoRecordRole:
        // The record travels as a void pointer, so a receiver has to cast it back to
        // TYClass_Record.
        return QVariant::fromValue(static_cast<void*>(const_cast<TYClass_Record*>(record)));
    case QuarvoFieldIndexRole: return FColumns[AIndex.column()].FieldIndex;
    default: return QVariant();
    }
}

bool TQuarvoCxDataSource::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
    if (!AIndex.isValid() || ARole != Qt::EditRole) return false;
    // Read beforehand, because WriteValue clears the flag. A swallowed write returns false but
    // still reports the row as changed, so that views read the stored values again.
    const bool skipped = FSkipSetValue;
    WriteValue(RecordAt(AIndex.row()), AIndex.column(), AValue);
    emit dataChanged(AIndex.siblingAtColumn(0), AIndex.siblingAtColumn(columnCount() - 1));
    return !skipped;
}

Qt::ItemFlags TQuarvoCxDataSource::flags(const QModelIndex& AIndex) const
{
    if (!AIndex.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without the FCanEdit callback each cell is read-only.
    if (FCanEdit && FCanEdit(RecordAt(AIndex.row()), FieldIndexOfColumn(AIndex.column())))
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TQuarvoCxDataSource::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole && ASection >= 0 &&
        ASection < FCaptions.size())
        return FCaptions[ASection];
    if (AOrientation == Qt::Horizontal && ARole == Qt::FontRole && HeaderItalic(ASection)) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
}

void TQuarvoCxDataSource::SetHeaderCaption(int AColumn, const QString& ACaption)
{
    if (AColumn < 0 || AColumn >= FCaptions.size()) return;
    FCaptions[AColumn] = ACaption;
    emit headerDataChanged(Qt::Horizontal, AColumn, AColumn);
}

void TQuarvoCxDataSource::SetHeaderItalic(int AColumn, bool AItalic)
{
    // An unchanged flag ends here, so repeated calls cause no header repaint.
    if (AColumn < 0 || AColumn >= FItalic.size() || FItalic[AColumn] == AItalic) return;
    FItalic[AColumn] = AItalic;
    emit headerDataChanged(Qt::Horizontal, AColumn, AColumn);
}

// Each relation goes to the front, while Resolve expects the outermost level there, so a caller
// adds the innermost level first and works outwards.
TMasterRelation* TMasterRelations::InsertFirst(int ARecordIndex, int AParentRecordIndex,
                                               TQuarvoCxDataSource* AMaster, TQuarvoCxDataSource* ADetail)
{
    auto relation = QuarvoPtr<TMasterRelation>(new TMasterRelation);
    relation->RecordIndex = ARecordIndex;
    relation->ParentRecordIndex = AParentRecordIndex;
    relation->MasterDataSource = AMaster;
    relation->DetailDataSource = ADetail;
    return AtInsert(0, std::move(relation));
}

// Relation 0 picks its record by table position; each later one looks among the records that carry
// the key found before it. If record 2 of the first table has the key K7, relation 1 searches the
// K7 records of its master. Returns the last key, or an empty string once a level cannot be
// resolved, which a detail source treats as no rows.
QString TMasterRelations::Resolve()
{
    QString previousKey;
    for (int i = 0; i < Count(); ++i) {
        TMasterRelation* relation = At(i);
        const TQuarvoCxDataSource* master = relation->MasterDataSource;
        const TYClass_Table* table = master ? master->QuarvoTable() : nullptr;
        if (!table || !relation->DetailDataSource || relation->RecordIndex < 0) return QString();
        const TYClass_Record* record = nullptr;
        if (i == 0)
            record = table->FindRecord(relation->RecordIndex);
        else if (master->DetailKeyIndex() >= 0)
            // The RecordIndex-th record, in table order, of the previous key.
            record = table->FindDetailRecord(relation->RecordIndex, master->DetailKeyIndex(), previousKey);
        if (!record) return QString();
        // Kept per relation as well; after a failure further in, the levels already passed hold
        // their new keys and the others their previous ones.
        relation->Key = record->GetValue(relation->DetailDataSource->MasterKeyIndex());
        previousKey = relation->Key;
    }
    return previousKey;
}
