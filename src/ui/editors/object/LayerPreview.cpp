/*
 * Feeds and paints a three-column table of layers: bottom depth, drawn column, description. The
 * grid hands an object and a table or ground-description class to its model, which looks the rows
 * up on demand and caches only a unit-converted copy of the table for the descriptions. The
 * delegate paints the middle column through the graphic that the installed maker built for the
 * grid. A row change by the user passes the selection model, which lets the host refuse it, and
 * then reaches the host as a focus event. InitializeGraphic has to run before ShowTableData, or
 * the descriptions fall back to the norm text.
 */
#include "ui/editors/object/LayerPreview.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// The one maker shared by setter and grids. As a local static it is built on first use, so it can
// be installed even while other static objects are still being constructed.
TLayerPreviewGraphicMaker& GraphicMaker()
{
    static TLayerPreviewGraphicMaker maker;
    return maker;
}

// Walks from the class itself up through its parents and returns the first object of type T; null
// when the chain ends without one, or for a null start.
template <class T>
T* NearestAtOrAbove(TY_Quarvo* Class)
{
    for (TY_Quarvo* p = Class; p; p = p->ParentQuarvo)
        if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
}

const TYClass_UGL_Layers* LayersOf(const TYClass_UGL_LayerData* Data)
{
    return Data ? Data->UGL_Layers() : nullptr;
}

const QColor SelectedBackground(216, 220, 237);

}  // namespace

// Affects only grids built afterwards, as the grid calls the maker once, in its constructor.
void SetLayerPreviewGraphicMaker(TLayerPreviewGraphicMaker Maker)
{
    GraphicMaker() = std::move(Maker);
}

// Scales cell pixels to page units at 202 per 70 and never goes below 202, so a low row gets the
// page of a 70 pixel row. Heights 35 and 70 give 202, 71 gives 205 (204.89 rounded), 140 gives
// 404.
qint32 LayerPreviewPageHeight(int ContentHeight)
{
    if (ContentHeight < 71) return 202;
    return qint32(std::lround(double(ContentHeight) * 202.0 / 70.0));
}

// ---- Data source ------------------------------------------------------------------------------

TLayerPreviewCxDataSource::TLayerPreviewCxDataSource(QObject* Parent) : QAbstractTableModel(Parent) {}

TLayerPreviewCxDataSource::~TLayerPreviewCxDataSource() = default;

void TLayerPreviewCxDataSource::SetSource(TYClass_QuarvoObject* Object, TY_Quarvo* Class,
                                          const QString& Macro)
{
    FQuarvoObject = Object;
    FQuarvoClass = Class;
    FMacro = Macro;
    Reload();
}

// Has to be called after each edit of the table. Depths are read live from the table, but
// descriptions come from the converted copy, which would otherwise go on showing the old values.
// The copy is dropped inside the reset, before the views ask for data again.
void TLayerPreviewCxDataSource::Reload()
{
    beginResetModel();
    FConverted.reset();
    endResetModel();
}

// Null when the source belongs to a ground description; the other methods tell the two kinds of
// source apart by this.
TYClass_Table* TLayerPreviewCxDataSource::SourceTable() const
{
    return dynamic_cast<TYClass_Table*>(FQuarvoClass);
}

// Finds the layers that belong to the edited class, wherever it sits in the ground description;
// null for a table source. Sample data is looked for before the borehole, because a sample with a
// borehole above it would otherwise show the borehole's layers.
const TYClass_UGL_Layers* TLayerPreviewCxDataSource::LayerList() const
{
    if (!FQuarvoClass || SourceTable()) return nullptr;
    if (NearestAtOrAbove<TYClass_UGL_SampleData>(FQuarvoClass)) {
        // A sample itself lies above its layers, so the upward search could not find them; they
        // are taken from its layer data.
        if (auto* sample = dynamic_cast<TYClass_UGL_Sample*>(FQuarvoClass))
            return LayersOf(sample->LayerData());
        return NearestAtOrAbove<TYClass_UGL_Layers>(FQuarvoClass);
    }
    if (auto* borehole = NearestAtOrAbove<TYClass_UGL_Borehole>(FQuarvoClass))
        return LayersOf(borehole->LayerData());
    return nullptr;
}

int TLayerPreviewCxDataSource::rowCount(const QModelIndex& Parent) const
{
    if (Parent.isValid() || !FQuarvoClass) return 0;
    if (const TYClass_Table* table = SourceTable()) return table->GetTypeDependedRecordCount(-1);
    const TYClass_UGL_Layers* layers = LayerList();
    return layers ? layers->Count() : 0;
}

int TLayerPreviewCxDataSource::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : 3;
}

// The range check also covers row -1 of an invalid index, so callers may pass currentIndex().row()
// unchecked and get null without a current row.
TY_Quarvo* TLayerPreviewCxDataSource::RowHandle(int Row) const
{
    if (Row < 0 || Row >= rowCount()) return nullptr;
    if (const TYClass_Table* table = SourceTable()) return table->FindTypeDependedRecord(Row);
    const TYClass_UGL_Layers* layers = LayerList();
    return layers ? layers->Layer(Row) : nullptr;
}

// Leaves the source untouched: structure and records are copied first and the conversion works on
// the copy alone, which the caller then owns. Each call is counted, also those of
// DescriptionFromFreshCopy.
QuarvoPtr<TYClass_Table> TLayerPreviewCxDataSource::MakeConvertedCopy(const TYClass_Table& Source,
                                                                      const QString& UnitSystem) const
{
    // Below the object, so that the copy finds its definitions as the table does.
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRuntime<TYClass_Table>(FQuarvoObject);
    copy->TableStructure()->AssignClass(Source.GetTableStructure());
    copy->AppendTable(&Source, false);
    copy->UNITSYSTEM_ConvertValues(UnitSystem, 0);
    copy->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(UnitSystem);
    ++FConvertedCopies;
    return copy;
}

// The unit system is compared at every call, so a change of the user's setting needs no
// notification to renew the copy. The pointer stays owned by the cache and is good only until the
// next renewal or Reload.
const TYClass_Table* TLayerPreviewCxDataSource::ConvertedTable() const
{
    const TYClass_Table* source = SourceTable();
    if (!source || !FQuarvoObject) return nullptr;
    const QString unitSystem = CurrentUserUnitSystem();
    // Kept until the table changes (Reload) or the unit system does: the
    // copy of the whole table per painted cell made a paint cost rows x layers.
    if (!FConverted || FConvertedUnitSystem != unitSystem) {
        FConverted = MakeConvertedCopy(*source, unitSystem);
        FConvertedUnitSystem = unitSystem;
    }
    return FConverted.get();
}

QString TLayerPreviewCxDataSource::DescriptionOf(const TYClass_Table& Converted, int Row) const
{
    const TYClass_Record* record = Converted.FindTypeDependedRecord(Row);
    if (!record) return QString();
    const qint32 language = CurrentDataPreviewLanguage();
    // Both are needed: the graphic evaluates the macro, and the macro is empty when the layout
    // could not be initialised.
    if (Graphic && !FMacro.isEmpty())
        return Graphic
            ->CalculateRecordMacro(*FQuarvoObject, FMacro, *record, Converted, CurrentUserUnitSystem(),
                                   language)
            .trimmed();
    // Without a layout there is no macro: the layer's norm text stands in.
    return FQuarvoObject
        ->LAYERS_CalculateRecordNormText(*record, *Converted.GetTableStructure(), quint16(language), 1, false,
                                         true)
        .trimmed();
}

QString TLayerPreviewCxDataSource::Description(int Row) const
{
    const TYClass_Table* converted = ConvertedTable();
    return converted ? DescriptionOf(*converted, Row) : QString();
}

// Bypasses the cache in both directions: it neither reads nor replaces the kept copy, so its
// result can be compared with that of Description.
QString TLayerPreviewCxDataSource::DescriptionFromFreshCopy(int Row) const
{
    const TYClass_Table* source = SourceTable();
    if (!source || !FQuarvoObject) return QString();
    QuarvoPtr<TYClass_Table> copy = MakeConvertedCopy(*source, CurrentUserUnitSystem());
    return DescriptionOf(*copy, Row);
}

// Column 1 gives no text, since the delegate draws it. Ground-description layers supply their own
// finished texts; for table rows the depth is converted cell by cell and the description comes
// from the converted copy.
QVariant TLayerPreviewCxDataSource::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || (Role != Qt::DisplayRole && Role != Qt::EditRole)) return {};
    TY_Quarvo* handle = RowHandle(Index.row());
    if (!handle) return {};
    if (auto* layer = dynamic_cast<TYClass_UGL_Layer*>(handle)) {
        if (Index.column() == 0) return layer->BottomDisplayText();
        if (Index.column() == 2) return layer->FullLayerDescription();
        return {};
    }
    const auto* record = dynamic_cast<const TYClass_Record*>(handle);
    const TYClass_Table* table = SourceTable();
    if (!record || !table) return {};
    if (Index.column() == 0) {
        const TYClass_TableStructure* s = table->GetTableStructure();
        const int depth = s->GetDepthToFldNr();
        if (depth < 0) return {};
        const QString stored = record->GetValue(depth);
        QString shown;
        const TYClass_FieldDef* field = s->GetFieldDefs()->Field(depth);
        // An empty depth is not converted, and when the conversion fails the stored text is shown
        // unconverted rather than an empty cell.
        if (field && !stored.isEmpty() &&
            field->UnitConvertFromBasic(stored, FieldUnitSystemUnit, shown, true, CurrentUserUnitSystem()))
            return shown;
        return stored;
    }
    if (Index.column() == 2) return Description(Index.row());
    return {};
}

QVariant TLayerPreviewCxDataSource::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    static const quint32 captions[] = {1130, 1561, 8590};
    return Section >= 0 && Section < 3 ? GetResString(captions[Section]) : QString();
}

Qt::ItemFlags TLayerPreviewCxDataSource::flags(const QModelIndex& Index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(Index);
    // Only the description opens its (read-only) editor, so that a long text scrolls.
    if (Index.column() == 2) f |= Qt::ItemIsEditable;
    return f;
}

// Makes the header ask for its captions again; headerData looks them up at each call, so nothing
// needs to be reset.
void TLayerPreviewCxDataSource::LanguageChanged()
{
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}

// ---- Selection model --------------------------------------------------------------------------

TLayerPreviewSelectionModel::TLayerPreviewSelectionModel(QAbstractItemModel* Model, TLayerPreviewCxGrid* Grid)
    : QItemSelectionModel(Model, Grid), FGrid(Grid)
{
}

// Asks the host about the row being left, not the one being entered. No question is put when there
// is no current row, as after a model reset, when the move stays in the same row, or when the grid
// itself moves the focus under Bypass. Without an answer from the host the move is allowed.
bool TLayerPreviewSelectionModel::Allowed(const QModelIndex& Index) const
{
    if (Bypass || !FGrid->OnCanFocusClass) return true;
    const QModelIndex current = currentIndex();
    if (Index.isValid() && current.isValid() && Index.row() == current.row()) return true;
    TY_Quarvo* handle = current.isValid() ? FGrid->DataSource()->RowHandle(current.row()) : nullptr;
    if (!handle) return true;
    bool allow = true;
    FGrid->OnCanFocusClass(FGrid, handle, allow);
    return allow;
}

void TLayerPreviewSelectionModel::setCurrentIndex(const QModelIndex& Index,
                                                  QItemSelectionModel::SelectionFlags Command)
{
    // Remembered beyond this call because the view may send a separate select() for the same
    // click. Without the flag the highlight would move to the refused row while the current row
    // stayed. The next setCurrentIndex decides anew.
    FRefused = !Allowed(Index);
    if (FRefused) return;
    QItemSelectionModel::setCurrentIndex(Index, Command);
}

void TLayerPreviewSelectionModel::select(const QModelIndex& Index,
                                         QItemSelectionModel::SelectionFlags Command)
{
    if (FRefused) return;
    QItemSelectionModel::select(Index, Command);
}

void TLayerPreviewSelectionModel::select(const QItemSelection& Selection,
                                         QItemSelectionModel::SelectionFlags Command)
{
    if (FRefused) return;
    QItemSelectionModel::select(Selection, Command);
}

// ---- Delegate ---------------------------------------------------------------------------------

TLayerPreviewDelegate::TLayerPreviewDelegate(TLayerPreviewCxGrid* Grid)
    : QStyledItemDelegate(Grid), FGrid(Grid)
{
}

void TLayerPreviewDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                  const QModelIndex& Index) const
{
    TLayerPreviewCxDataSource* source = FGrid->DataSource();
    if (!source->QuarvoObject() || !source->QuarvoClass()) {
        QStyledItemDelegate::paint(Painter, Option, Index);
        return;
    }
    // The highlight follows the current row rather than the selection, so all three cells of that
    // row look alike.
    const bool selected = FGrid->currentIndex().isValid() && FGrid->currentIndex().row() == Index.row();
    QStyleOptionViewItem o(Option);
    initStyleOption(&o, Index);
    o.font.setBold(selected);
    // Taken out so that the style does not paint its own highlight and focus frame over the
    // colours set below.
    o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    o.backgroundBrush = QBrush(selected ? SelectedBackground : QColor(Qt::white));
    o.palette.setColor(QPalette::Text, Qt::black);
    Painter->fillRect(o.rect, o.backgroundBrush);
    QStyledItemDelegate::paint(Painter, o, Index);
    if (Index.column() != 1) return;
    ILayerPreviewGraphic* graphic = FGrid->QuarvoGraphic();
    if (!graphic) return;
    // The row's height: the cell's rectangle leaves the grid line out.
    const QRect content(o.rect.topLeft(), QSize(o.rect.width(), FGrid->rowHeight(Index.row())));
    // The height goes in before the column is recalculated and the bitmap made. In a row of the
    // default height 70 the page is 202 high and the bitmap 70 pixels.
    graphic->SetPageSizeY(LayerPreviewPageHeight(content.height()));
    // LayerList() is null for a table source; then the row is identified by the table descriptor
    // and the row index alone.
    graphic->LayerPreview_Change(source->QuarvoObject(), FGrid->DataTableDescriptor(),
                                 CurrentDataPreviewLanguage(), Index.row(), source->LayerList(),
                                 FGrid->DrawTableDescriptor());
    std::unique_ptr<QImage> bitmap = graphic->CreateBitmap(content.height());
    // Without a picture the cell keeps the plain background already filled in.
    if (!bitmap || bitmap->isNull()) return;
    // A known 32 bit format without premultiplied alpha, so that each pixel can be compared with
    // the key colour directly.
    QImage picture = bitmap->convertToFormat(QImage::Format_ARGB32);
    const QRgb key = LayerPreviewTransparentColor.rgb();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Alpha is forced to opaque for the comparison, so only red, green and blue count. A match
        // becomes fully transparent and lets the row's background through, including the highlight
        // of the current row.
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
    }
    Painter->save();
    // Keeps a picture wider than the column, or reaching onto the grid line, from painting over
    // its surroundings.
    Painter->setClipRect(o.rect);
    Painter->drawImage(content.topLeft(), picture);
    Painter->restore();
}

QWidget* TLayerPreviewDelegate::createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                                             const QModelIndex& Index) const
{
    // Null means no editor. The memo is read-only and setModelData is empty, so opening it cannot
    // change the layer.
    if (Index.column() != 2) return nullptr;
    auto* memo = new QPlainTextEdit(Parent);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

void TLayerPreviewDelegate::setEditorData(QWidget* Editor, const QModelIndex& Index) const
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor)) memo->setPlainText(Index.data().toString());
}

// ---- Grid -------------------------------------------------------------------------------------

TLayerPreviewCxGrid::TLayerPreviewCxGrid(QWidget* Owner)
    : QTableView(Owner), FLayerDataSource(new TLayerPreviewCxDataSource(this))
{
    setObjectName(QStringLiteral("LayerPreviewCxGrid"));
    setModel(FLayerDataSource);
    // Has to follow setModel, which gives the view a selection model of its own; the replacement
    // must work on the same model.
    FSelection = new TLayerPreviewSelectionModel(FLayerDataSource, this);
    setSelectionModel(FSelection);
    setItemDelegate(new TLayerPreviewDelegate(this));
    setFrameStyle(QFrame::NoFrame);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QFont header = horizontalHeader()->font();
    header.setPointSize(7);
    header.setBold(true);
    horizontalHeader()->setFont(header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    setColumnWidth(0, 60);
    setColumnWidth(1, 60);
    verticalHeader()->setVisible(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setDefaultSectionSize(70);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: palette(light); }"));
    connect(FSelection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Current) { CurrentRowChanged(Current); });
    // Without a maker, or when it returns null, the grid works on with an empty middle column.
    if (GraphicMaker()) {
        FQuarvoGraphic = GraphicMaker()();
        if (FQuarvoGraphic) FQuarvoGraphic->LayerPreview_Prepare();
    }
    FLayerDataSource->Graphic = FQuarvoGraphic.get();
}

// The model is a child object and outlives the members: the graphic is destroyed first, the model
// only in the base class destructor. Its borrowed pointer is therefore cleared here.
TLayerPreviewCxGrid::~TLayerPreviewCxGrid()
{
    FLayerDataSource->Graphic = nullptr;
}

// Can be repeated for another object or layout. When the initialisation fails, the model loses the
// graphic and describes the layers by their norm text.
void TLayerPreviewCxGrid::InitializeGraphic(TYClass_QuarvoObject* Object, const QString& DrawTableDescriptor)
{
    FDrawTableDescriptor = DrawTableDescriptor;
    FGraphicReady = FQuarvoGraphic && FQuarvoGraphic->LayerPreview_Init(Object, DrawTableDescriptor,
                                                                        CurrentDataPreviewLanguage());
    FLayerDataSource->Graphic = FGraphicReady ? FQuarvoGraphic.get() : nullptr;
}

// A missing object or table empties the grid. Otherwise the macro is fetched anew for the current
// preview language, the model reset, and the row of the edited record focused.
void TLayerPreviewCxGrid::ShowTableData(TYClass_QuarvoObject* Object, const QString& DataTableDescriptor,
                                        TYClass_Record* EditRecord)
{
    TYClass_Table* table = Object ? Object->TABLES_FindTable(DataTableDescriptor) : nullptr;
    if (!table) {
        DeInitialize();
        return;
    }
    FDataTableDescriptor = DataTableDescriptor;
    const QString macro =
        FGraphicReady ? FQuarvoGraphic->LayerPreview_GetMacro(CurrentDataPreviewLanguage()) : QString();
    // The reset can move the scroll position, so it is kept and put back before the focus is set.
    const int top = verticalScrollBar()->value();
    FLayerDataSource->SetSource(Object, table, macro);
    verticalScrollBar()->setValue(top);
    SetFocusedRecord(EditRecord);
}

void TLayerPreviewCxGrid::ShowGroundDescription(TYClass_QuarvoObject* Object,
                                                const QString& DataTableDescriptor, TY_Quarvo* EditClass,
                                                const QString& DrawTableDescriptor)
{
    if (!EditClass) {
        DeInitialize();
        return;
    }
    FDataTableDescriptor = DataTableDescriptor;
    FDrawTableDescriptor = DrawTableDescriptor;
    // No macro here, as the layers bring their own descriptions.
    FLayerDataSource->SetSource(Object, EditClass, QString());
    // The edited class may lie below a layer, so the nearest layer upwards is focused; if there is
    // none, no row is.
    SetFocusedUGL_Layer(NearestAtOrAbove<TYClass_UGL_Layer>(EditClass));
}

void TLayerPreviewCxGrid::DeInitialize()
{
    // Forgotten so that the same handle is reported again when it is shown next time.
    FLastFocusedClass = nullptr;
    FLayerDataSource->SetSource(nullptr, nullptr, QString());
}

void TLayerPreviewCxGrid::ScrollView(int Delta)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (Delta < 0 ? 1 : -1));
}

// One line for each full step of 120: a delta of -240 scrolls two lines down, 180 one line up. A
// smaller delta, such as 40 from a fine-grained wheel, would divide to zero and still moves one
// line.
void TLayerPreviewCxGrid::wheelEvent(QWheelEvent* Event)
{
    const int notches = Event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(notches); ++i)
        ScrollView(notches);
    if (notches == 0 && Event->angleDelta().y() != 0) ScrollView(Event->angleDelta().y());
    Event->accept();
}

void TLayerPreviewCxGrid::LanguageChanged()
{
    FLayerDataSource->LanguageChanged();
}

// Focus set by the program: Bypass keeps the host from being asked, but OnFocusedClassChanged can
// still follow. A row out of range is ignored.
void TLayerPreviewCxGrid::FocusRow(int Row)
{
    if (Row < 0 || Row >= FLayerDataSource->rowCount()) return;
    FSelection->Bypass = true;
    setCurrentIndex(FLayerDataSource->index(Row, 0));
    FSelection->Bypass = false;
}

// After a reload the same row becomes current once more; the comparison with the last reported
// handle spares the host a second event for it. The handle is stored before the call, so a host
// that focuses the same row from inside it causes no further event.
void TLayerPreviewCxGrid::CurrentRowChanged(const QModelIndex& Current)
{
    TY_Quarvo* handle = Current.isValid() ? FLayerDataSource->RowHandle(Current.row()) : nullptr;
    if (!OnFocusedClassChanged || !handle || handle == FLastFocusedClass) return;
    FLastFocusedClass = handle;
    OnFocusedClassChanged(this, handle);
}

TYClass_Record* TLayerPreviewCxGrid::FocusedRecord() const
{
    return dynamic_cast<TYClass_Record*>(FLayerDataSource->RowHandle(currentIndex().row()));
}

// The record may be any that knows its main layer; the index it returns is the grid row.
void TLayerPreviewCxGrid::SetFocusedRecord(TYClass_Record* Record)
{
    if (!Record || !FLayerDataSource->QuarvoClass()) return;
    FocusRow(Record->MainLayerRecordIndex());
}

TYClass_UGL_Layer* TLayerPreviewCxGrid::FocusedUGL_Layer() const
{
    return dynamic_cast<TYClass_UGL_Layer*>(FLayerDataSource->RowHandle(currentIndex().row()));
}

// Layers are matched by identity, so a layer of another borehole or sample leaves the focus where
// it is.
void TLayerPreviewCxGrid::SetFocusedUGL_Layer(TYClass_UGL_Layer* Layer)
{
    const TYClass_UGL_Layers* layers = FLayerDataSource->LayerList();
    if (!Layer || !layers) return;
    for (int i = 0; i < layers->Count(); ++i)
        if (layers->Layer(i) == Layer) FocusRow(i);
}
