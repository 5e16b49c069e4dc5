// The layer preview beside the layer page: one row per main layer of a
// borehole with its bottom depth, its drawn column and its description, read
// from the object's layer table (or the layers of a ground description) at
// every call. The host hears of the focused row and may refuse a row change.
#pragma once

#include "core/TY_Object.h"

#include <QAbstractTableModel>
#include <QImage>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <memory>

class TY_Quarvo;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Table;
class TYClass_UGL_Layer;
class TYClass_UGL_Layers;

// The layer-preview graphic of the graphic documents: it draws one layer's
// column and knows the description macro of its layout. The program installs
// its maker (the graphic documents come after this library).
class ILayerPreviewGraphic {
public:
    virtual ~ILayerPreviewGraphic() = default;
    // An empty preview page.
    virtual void LayerPreview_Prepare() = 0;
    // Built for the object from the layer-preview layout; false without one.
    virtual bool LayerPreview_Init(TYClass_QuarvoObject* Object, const QString& DrawTableDescriptor,
                                   qint32 Language) = 0;
    virtual QString LayerPreview_GetMacro(qint32 Language) const = 0;
    // The page height the next bitmap is drawn from.
    virtual void SetPageSizeY(qint32 Height) = 0;
    virtual qint32 PageSizeY() const = 0;
    // The column recalculated for that row.
    virtual void LayerPreview_Change(TYClass_QuarvoObject* Object, const QString& DataTableDescriptor,
                                     qint32 Language, int RowIndex, const TYClass_UGL_Layers* Layers,
                                     const QString& DrawTableDescriptor) = 0;
    // The page rendered at that height; none when there is nothing to draw.
    virtual std::unique_ptr<QImage> CreateBitmap(int Height) = 0;
    // The description macro evaluated for a record of the (unit-converted)
    // table, trimmed by the caller.
    virtual QString CalculateRecordMacro(TYClass_QuarvoObject& Object, const QString& Macro,
                                         const TYClass_Record& Record, const TYClass_Table& Table,
                                         const QString& UnitSystem, qint32 Language) = 0;
};

using TLayerPreviewGraphicMaker = std::function<std::unique_ptr<ILayerPreviewGraphic>()>;
// Without a maker the preview shows depths and texts beside an empty column.
void SetLayerPreviewGraphicMaker(TLayerPreviewGraphicMaker Maker);

// The colour a preview bitmap leaves transparent.
inline const QColor LayerPreviewTransparentColor(254, 255, 255);
// The page height of a cell of that content height.
qint32 LayerPreviewPageHeight(int ContentHeight);

class TLayerPreviewCxDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TLayerPreviewCxDataSource(QObject* Parent = nullptr);
    ~TLayerPreviewCxDataSource() override;

    // A layer table, or an object of a ground description; not owned.
    void SetSource(TYClass_QuarvoObject* Object, TY_Quarvo* Class, const QString& Macro);
    TYClass_QuarvoObject* QuarvoObject() const { return FQuarvoObject; }
    TY_Quarvo* QuarvoClass() const { return FQuarvoClass; }
    // The table changed: rows and texts are read anew.
    void Reload();
    // The handle of a row: a main-layer record or a ground-description layer.
    TY_Quarvo* RowHandle(int Row) const;
    const TYClass_UGL_Layers* LayerList() const;
    // How many unit-converted copies of the table were made (one per table
    // change and unit system).
    int ConvertedCopies() const { return FConvertedCopies; }

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    void LanguageChanged();

    // The description of a table row from a fresh copy of the whole table
    // (the old per-cell way; kept to compare against in the benchmark).
    QString DescriptionFromFreshCopy(int Row) const;
    ILayerPreviewGraphic* Graphic = nullptr;  // owned by the grid

private:
    TYClass_Table* SourceTable() const;
    QString Description(int Row) const;
    QString DescriptionOf(const TYClass_Table& Converted, int Row) const;
    const TYClass_Table* ConvertedTable() const;
    QuarvoPtr<TYClass_Table> MakeConvertedCopy(const TYClass_Table& Source, const QString& UnitSystem) const;

    TYClass_QuarvoObject* FQuarvoObject = nullptr;
    TY_Quarvo* FQuarvoClass = nullptr;
    QString FMacro;
    mutable QuarvoPtr<TYClass_Table> FConverted;
    mutable QString FConvertedUnitSystem;
    mutable int FConvertedCopies = 0;
};

class TLayerPreviewCxGrid;

// Asks the host before the focused row changes.
class TLayerPreviewSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    TLayerPreviewSelectionModel(QAbstractItemModel* Model, TLayerPreviewCxGrid* Grid);
    void setCurrentIndex(const QModelIndex& Index, QItemSelectionModel::SelectionFlags Command) override;
    void select(const QModelIndex& Index, QItemSelectionModel::SelectionFlags Command) override;
    void select(const QItemSelection& Selection, QItemSelectionModel::SelectionFlags Command) override;
    bool Bypass = false;

private:
    bool Allowed(const QModelIndex& Index) const;
    TLayerPreviewCxGrid* FGrid;
    bool FRefused = false;
};

class TLayerPreviewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TLayerPreviewDelegate(TLayerPreviewCxGrid* Grid);
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override;
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    TLayerPreviewCxGrid* FGrid;
};

using TY_QuarvoClassEvent = std::function<void(QObject* Sender, TY_Quarvo* Class)>;
using TY_AllowQuarvoClassEvent = std::function<void(QObject* Sender, TY_Quarvo* Class, bool& Allow)>;

class TLayerPreviewCxGrid : public QTableView {
    Q_OBJECT
public:
    explicit TLayerPreviewCxGrid(QWidget* Owner = nullptr);
    ~TLayerPreviewCxGrid() override;

    void InitializeGraphic(TYClass_QuarvoObject* Object, const QString& DrawTableDescriptor);
    void ShowTableData(TYClass_QuarvoObject* Object, const QString& DataTableDescriptor,
                       TYClass_Record* EditRecord);
    void ShowGroundDescription(TYClass_QuarvoObject* Object, const QString& DataTableDescriptor,
                               TY_Quarvo* EditClass, const QString& DrawTableDescriptor);
    void DeInitialize();
    // Negative: one line down; else one line up.
    void ScrollView(int Delta);
    void LanguageChanged();

    TYClass_Record* FocusedRecord() const;
    void SetFocusedRecord(TYClass_Record* Record);
    TYClass_UGL_Layer* FocusedUGL_Layer() const;
    void SetFocusedUGL_Layer(TYClass_UGL_Layer* Layer);

    TLayerPreviewCxDataSource* DataSource() const { return FLayerDataSource; }
    ILayerPreviewGraphic* QuarvoGraphic() const { return FQuarvoGraphic.get(); }
    QString DataTableDescriptor() const { return FDataTableDescriptor; }
    QString DrawTableDescriptor() const { return FDrawTableDescriptor; }

    TY_QuarvoClassEvent OnFocusedClassChanged;
    TY_AllowQuarvoClassEvent OnCanFocusClass;

protected:
    void wheelEvent(QWheelEvent* Event) override;

private:
    friend class TLayerPreviewSelectionModel;
    void FocusRow(int Row);
    void CurrentRowChanged(const QModelIndex& Current);

    TLayerPreviewCxDataSource* FLayerDataSource;
    TLayerPreviewSelectionModel* FSelection;
    std::unique_ptr<ILayerPreviewGraphic> FQuarvoGraphic;
    bool FGraphicReady = false;
    QString FDataTableDescriptor;
    QString FDrawTableDescriptor;
    TY_Quarvo* FLastFocusedClass = nullptr;
};
