// The record grid's data source: a table model over the in-memory table
// itself. A row is a record of the table (of a root view) or the n-th record
// whose detail key field holds the master key (of a detail view); a column is
// a position of the view's field list. No row is copied.
#pragma once

#include "core/Quarvo_Collections.h"
#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include <QAbstractTableModel>
#include <QBitArray>
#include <QHash>
#include <QList>
#include <QVector>
#include <functional>
#include <memory>

class TAffineConstant;
class TQuarvoEditSpellChecker;
class TYClass_FieldDef;
class TYClass_Record;
class TYClass_Table;

// The record behind a model index.
inline constexpr int QuarvoRecordRole = Qt::UserRole + 1;
// The field index of a column.
inline constexpr int QuarvoFieldIndexRole = Qt::UserRole + 2;

class TQuarvoCxDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    // The column rules taken once per column (unit transform, editor
    // settings), never per paint.
    struct Column {
        int FieldIndex = -1;
        TYClass_FieldDef* Field = nullptr;
        TQuarvoCxEditorSettings Settings;
        std::shared_ptr<TAffineConstant> FromBasic;
        std::shared_ptr<TAffineConstant> ToBasic;
    };

    TQuarvoCxDataSource(TYClass_Table* ATable, int AMasterKeyIndex, int ADetailKeyIndex,
                        QObject* AParent = nullptr);
    ~TQuarvoCxDataSource() override;

    TYClass_Table* QuarvoTable() const { return FQuarvoTable; }
    int MasterKeyIndex() const { return FMasterKeyIndex; }
    int DetailKeyIndex() const { return FDetailKeyIndex; }
    bool IsDetail() const { return FDetailKeyIndex >= 0; }
    // Always false: the grid reads the in-memory table, never a data set.
    bool HasYDODataSource() const { return false; }

    // The columns by field index (indexes without a field definition are left out).
    void SetFieldList(const QList<int>& AFieldList);
    const QVector<Column>& Columns() const { return FColumns; }
    int ColumnOfField(int AFieldIndex) const;
    int FieldIndexOfColumn(int AColumn) const;
    TYClass_FieldDef* FieldOfColumn(int AColumn) const;
    // Unit transforms and editor settings again (unit system or user unit changed).
    void RefreshColumnRules();

    // The master key of a detail view (GetMasterKey of the view).
    void SetMasterKeyProvider(std::function<QString()> AProvider) { FMasterKey = std::move(AProvider); }
    QString MasterKey() const;

    // The rows of the view and the record of each.
    int RecordCount() const;
    TYClass_Record* RecordAt(int ARow) const;
    // -1 for nil or a record outside the view.
    int RowOf(const TYClass_Record* ARecord) const;

    // The next value write is skipped: cell validation or a dialog button
    // has already written it.
    void SetSkipSetValue(bool AValue) { FSkipSetValue = AValue; }
    bool SkipSetValue() const { return FSkipSetValue; }

    // The typed value of a record's field as the grid reads it (null for
    // none), and its write.
    QVariant ReadValue(const TYClass_Record* ARecord, int AColumn) const;
    void WriteValue(TYClass_Record* ARecord, int AColumn, const QVariant& AValue);

    // Append and insert of a record (a detail record gets the master key);
    // delete of the record of a row.
    TYClass_Record* AppendRecord();
    TYClass_Record* InsertRecordBefore(const TYClass_Record* ARecord);
    void DeleteRecordOfRow(int ARow);

    // The table changed outside the model: the key index and counts are
    // read again.
    void DataChanged();

    // The check that fills the spell marks of a cell's display text (the
    // view's: the field's validation info, the owner's dictionary
    // restriction, the table's spell check).
    using TSpellCheck = std::function<void(TYClass_Record*, int AFieldIndex, TQuarvoEditSpellChecker&)>;
    void SetSpellCheck(TSpellCheck ACheck);
    // The marks of a cell's display text, or null for none. A cell is checked
    // when first asked and again only after its record changed, never on
    // every paint.
    const TQuarvoEditSpellChecker* SpellMarks(const TYClass_Record* ARecord, int AColumn) const;
    // How many cell checks ran (the cost the cache saves).
    int SpellCheckRuns() const { return FSpellCheckRuns; }
    void ClearSpellMarks() { FSpellMarks.clear(); }
    // The text a cell shows.
    QString DisplayText(const TYClass_Record* ARecord, int AColumn) const;

    // The editability of a cell, decided by the view.
    void SetCanEditCell(std::function<bool(TYClass_Record*, int)> ACanEdit)
    {
        FCanEdit = std::move(ACanEdit);
    }

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;
    void SetHeaderCaption(int AColumn, const QString& ACaption);
    // Headers of user-unit columns are italic.
    void SetHeaderItalic(int AColumn, bool AItalic);
    bool HeaderItalic(int AColumn) const { return FItalic.value(AColumn, false); }

private:
    void RebuildIndex() const;

    TYClass_Table* FQuarvoTable;  // not owned
    bool FSkipSetValue = false;
    int FMasterKeyIndex;
    int FDetailKeyIndex;
    QVector<Column> FColumns;
    QVector<QString> FCaptions;
    QVector<bool> FItalic;
    std::function<QString()> FMasterKey;
    std::function<bool(TYClass_Record*, int)> FCanEdit;
    // Rebuilt on DataChanged: the detail rows per key (record indexes in
    // table order) and each record's position.
    mutable bool FIndexValid = false;
    mutable QHash<QString, QVector<int>> FDetailRows;
    mutable QHash<const TYClass_Record*, int> FRecordIndex;
    TSpellCheck FSpellCheck;
    // Per record: the columns checked, and the marks of those that have any
    // (most cells have none, so they cost a bit each).
    struct TSpellRecordMarks {
        QBitArray Checked;
        QHash<int, std::shared_ptr<TQuarvoEditSpellChecker>> Marked;
    };
    mutable QHash<const TYClass_Record*, TSpellRecordMarks> FSpellMarks;
    mutable int FSpellCheckRuns = 0;
};

// One step of a master chain: the master record (by its row in the master's
// data source), the row of that master in its own master (-1 at the root),
// and the key the master record gives the detail level.
class TMasterRelation : public TObject {
public:
    TMasterRelation() = default;

    int RecordIndex = -1;
    int ParentRecordIndex = -1;
    QString Key;
    TQuarvoCxDataSource* MasterDataSource = nullptr;
    TQuarvoCxDataSource* DetailDataSource = nullptr;
};

// The chain from the root master to a detail view, root first (owning).
class TMasterRelations : public TQuarvoObjectCollectionBase<TMasterRelation> {
public:
    TMasterRelation* InsertFirst(int ARecordIndex, int AParentRecordIndex, TQuarvoCxDataSource* AMaster,
                                 TQuarvoCxDataSource* ADetail);
    // Front to back: the root's record by its row in the master table, every
    // later one as the n-th record of its table whose detail key holds the
    // key of the step before; each found record sets its step's key (its
    // value of the detail's master key field). The key of the last step;
    // empty when a step finds no record.
    QString Resolve();
};
