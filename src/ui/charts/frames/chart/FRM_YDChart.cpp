/*
 * Lets the user pick a chart's type from a list of drawn icons and edit the smaller settings of
 * the template, XY, design, single-chart and grain-size frames. One table ties each chart type to
 * its caption and picture; the list is filled from it, and a click is looked up in it again. Each
 * frame fills its controls from the object it shows, writes a choice back to that object and then
 * posts a change code. Frames made of plain check boxes leave this to binding tables, the others
 * do it by hand and ignore control signals while FInSetup is set. Changing the chart type can also
 * rebuild the tree, which may free the frame in mid-call.
 */
#include "ui/charts/frames/chart/FRM_YDChart.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_YDChart)
QUARVO_FRAME_IMPL(TYFRM_YDChartTemplate)
QUARVO_FRAME_IMPL(TYFRM_YDChartTemplateSingleCharts)
QUARVO_FRAME_IMPL(TYFRM_YDChartXY)
QUARVO_FRAME_IMPL(TYFRM_YDChartDesign)
QUARVO_FRAME_IMPL(TYFRM_YDSingleCharts)
QUARVO_FRAME_IMPL(TYFRM_YDChartGrain)

namespace {

// The pictures are drawn with fixed coordinates inside this square, and the list's icon size and
// hit test use it too. Another size would need the drawings redone.
constexpr int kPictureSize = 55;
constexpr int kHelpTopic = 622;

using K = TGrfBindKind;
using T = TGrfBindTrim;

constexpr TGrfBinding kTemplate[] = {{"CBOpaque", 6, K::Boolean, 0, T::None, GrfChange::Redraw}};
// Same check box name as in kTemplate but another number, 2 in place of 6, which is why one frame
// class can serve both kinds of object with a different table.
constexpr TGrfBinding kTemplateSingle[] = {{"CBOpaque", 2, K::Boolean, 0, T::None, GrfChange::Redraw}};
// The fixed grid posts Recalculate, where the other check boxes bound here post Redraw.
constexpr TGrfBinding kXY[] = {{"cbx_FixedGrid", 3, K::Boolean, 0, T::None, GrfChange::Recalculate}};
constexpr TGrfBinding kDesign[] = {
    {"CBDrawPolys", 1, K::Boolean, 0, T::None, GrfChange::Redraw},
    {"CBDrawText", 3, K::Boolean, 0, T::None, GrfChange::Redraw},
    {"CBDrawSymbols", 5, K::Boolean, 0, T::None, GrfChange::Redraw},
};

// A triangle standing on its base inside the rectangle.
QPolygonF Triangle(const QRectF& R)
{
    // Y grows downwards, so bottom() is the base and top() the tip.
    return QPolygonF(
        {QPointF(R.left(), R.bottom()), QPointF(R.right(), R.bottom()), QPointF(R.center().x(), R.top())});
}

// Leaves its black pen set on the painter. Callers choose their own pen after this call, not
// before it.
void DrawAxes(QPainter& P)
{
    P.setPen(QPen(Qt::black, 1.5));
    P.drawLine(QPointF(8, 6), QPointF(8, 47));
    P.drawLine(QPointF(8, 47), QPointF(49, 47));
}

}  // namespace

// The row order is also the order of the list: the constructor adds items in it, and SetItems
// finds them by index. The last number of a row is the picture, and it must match a case in
// ChartTypePicture or the icon stays an empty box. A new type needs a row here, a larger array
// size and a case there.
const std::array<TChartTypeEntry, 14>& ChartTypeEntries()
{
    static const std::array<TChartTypeEntry, 14> entries = {{
        {gdtTimeLine, 6209, 0},
        {gdtXY, 7548, 2},
        {gdtTri, 6643, 4},
        {gdtPiper, 6776, 6},
        {gdtDurovN, 10480, 8},
        {gdtDurov, 3737, 10},
        {gdtGeneseBbg, 3738, 12},
        {gdtSingleCharts, 5753, 14},
        {gdtGrain, 5394, 16},
        {gdtSchoeller, 5610, 18},
        {gdtCircle, 3976, 22},
        {gdtStiff, 8737, 24},
        {gdtBoxplot, 10458, 26},
        {gdtHistogram, 10459, 28},
    }};
    return entries;
}

// Turns a stored type into a row of the table, not into another type: gdtTri gives 2. A type
// without a row gives -1, which SetItems shows as nothing chosen.
int ChartTypeEntryOf(int StoredType)
{
    const auto& entries = ChartTypeEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Type == StoredType) return int(i);
    return -1;
}

// True for the types whose tree nodes have to be rebuilt from the parent when the chart changes to
// them or away from them. For the rest, refreshing child nodes is enough.
bool ChartTypeReshapesTree(int Type)
{
    return Type == gdtTimeLine || Type == gdtSingleCharts || Type == gdtStiff;
}

// Draws the background and frame first, then the motif for the number. An unknown number is no
// error and gives just the grey frame on white.
QPixmap ChartTypePicture(int Picture)
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // A one-pixel outline covers one pixel more than the given width, so 54 makes it end on the
    // last column and row, 0 to 54.
    p.drawRect(0, 0, kPictureSize - 1, kPictureSize - 1);
    const QColor blue(0x1f, 0x5f, 0xbf), red(0xc0, 0x30, 0x30), green(0x30, 0x90, 0x40);
    const QRectF inner(8, 8, 39, 39);
    switch (Picture) {
    case 0:  // time series: a curve over a time axis
        DrawAxes(p);
        p.setPen(QPen(blue, 2));
        p.drawPolyline(QPolygonF({{10, 40}, {18, 30}, {26, 34}, {34, 18}, {42, 24}, {48, 12}}));
        break;
    case 2:  // XY: scattered points
        DrawAxes(p);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        for (QPointF pt :
             {QPointF(15, 38), QPointF(22, 30), QPointF(28, 33), QPointF(35, 20), QPointF(43, 14)})
            p.drawEllipse(pt, 2.5, 2.5);
        break;
    case 4:  // triangle
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPolygon(Triangle(inner));
        break;
    case 6:  // Piper: two triangles and a diamond
        p.setPen(QPen(Qt::black, 1.2));
        // The numbers are left, top, width and height: the base runs from (4, 50) to (25, 50) and
        // the tip is at (14.5, 34). The second triangle is the same, moved 26 to the right.
        p.drawPolygon(Triangle({4, 34, 21, 16}));
        p.drawPolygon(Triangle({30, 34, 21, 16}));
        p.drawPolygon(QPolygonF({{27.5, 4}, {38, 18}, {27.5, 32}, {17, 18}}));
        break;
    case 8:   // Durov 2020: two triangles and a square with side plots
    case 10:  // Durov 1996: two triangles and a square
        p.setPen(QPen(Qt::black, 1.2));
        p.drawRect(QRectF(20, 20, 22, 22));
        p.drawPolygon(QPolygonF({{20, 20}, {20, 42}, {6, 31}}));
        p.drawPolygon(QPolygonF({{20, 20}, {42, 20}, {31, 6}}));
        if (Picture == 8) {
            p.setPen(QPen(blue, 1.2));
            p.drawRect(QRectF(45, 20, 6, 22));
            p.drawRect(QRectF(20, 45, 22, 6));
        }
        break;
    case 12:  // formation: a square grid
        p.setPen(QPen(Qt::black, 1.2));
        p.drawRect(inner);
        p.drawLine(QPointF(8, 27.5), QPointF(47, 27.5));
        p.drawLine(QPointF(27.5, 8), QPointF(27.5, 47));
        break;
    case 14:  // pie and bars
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(blue);
        // Pie angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
        // two slices cover 270 + 90 = 360 degrees, the second starting where the first ends.
        p.drawPie(QRectF(5, 5, 26, 26), 0, 270 * 16);
        p.setBrush(red);
        p.drawPie(QRectF(5, 5, 26, 26), 270 * 16, 90 * 16);
        p.setBrush(green);
        p.drawRect(QRectF(34, 30, 5, 18));
        p.drawRect(QRectF(42, 20, 5, 28));
        break;
    case 16: {  // grain size: an S curve
        DrawAxes(p);
        QPainterPath path(QPointF(10, 45));
        // Each control point has the height of its end point, 45 at the start and 10 at the end,
        // so the curve leaves and arrives level and gets its S shape.
        path.cubicTo(QPointF(30, 45), QPointF(26, 10), QPointF(48, 10));
        p.setPen(QPen(blue, 2));
        p.drawPath(path);
        break;
    }
    case 18:  // Schoeller: vertical axes joined by lines
        p.setPen(QPen(Qt::black, 1));
        // Gives axes at x = 10, 19, 28, 37 and 46; the line below has its points at the same
        // positions, so it bends exactly on the axes.
        for (int x = 10; x <= 46; x += 9)
            p.drawLine(x, 8, x, 47);
        p.setPen(QPen(red, 2));
        p.drawPolyline(QPolygonF({{10, 30}, {19, 20}, {28, 36}, {37, 16}, {46, 26}}));
        break;
    case 22:  // circle
        p.setPen(QPen(Qt::black, 1.2));
        p.drawEllipse(inner);
        p.setPen(QPen(blue, 2));
        p.drawLine(inner.center(), QPointF(42, 14));
        break;
    case 24:  // Stiff: a polygon around a middle axis
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(27.5, 6), QPointF(27.5, 49));
        p.setPen(QPen(green, 1.5));
        p.setBrush(QColor(0x30, 0x90, 0x40, 90));
        p.drawPolygon(
            QPolygonF({{12, 12}, {27.5, 12}, {44, 12}, {38, 27}, {46, 42}, {27.5, 42}, {16, 42}, {8, 27}}));
        break;
    case 26:  // box plot
        DrawAxes(p);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(0xbf, 0xd4, 0xf2));
        for (double x : {16.0, 34.0}) {
            p.drawLine(QPointF(x + 5, 10), QPointF(x + 5, 42));
            p.drawRect(QRectF(x, 18, 10, 16));
            p.drawLine(QPointF(x, 26), QPointF(x + 10, 26));
        }
        break;
    case 28:  // histogram
        DrawAxes(p);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(blue);
        for (int i = 0; i < 5; ++i) {
            // A bar of height h starts at 47 - h and so stands on the axis at 47: the first, 10
            // high, runs from 37 to 47. Five bars of 7.6 fill the span from 10 to 48.
            const double h = std::array<double, 5>{10, 22, 34, 18, 8}[std::size_t(i)];
            p.drawRect(QRectF(10 + i * 7.6, 47 - h, 7.6, h));
        }
        break;
    default: break;
    }
    return pixmap;
}

// A round radio-button mark on a transparent ground. State 1 gets the filled dot; any other value
// gives the empty ring.
QPixmap ChartTypeStateImage(int State)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    if (State == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x00, 0x80));
        p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    }
    return pixmap;
}

namespace {

// The picture with its state image in the top-left corner.
QIcon ChartTypeIcon(int Picture, int State)
{
    QPixmap pixmap = ChartTypePicture(Picture);
    QPainter p(&pixmap);
    // The mark becomes part of the picture itself, so a change of state needs a new icon, as
    // SetItems makes for each row of the table.
    p.drawPixmap(1, 1, ChartTypeStateImage(State));
    return QIcon(pixmap);
}

}  // namespace

TChartTypeListView::TChartTypeListView(QWidget* Parent) : QListWidget(Parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(kPictureSize, kPictureSize));
    setGridSize(QSize(96, 96));
    setResizeMode(QListView::Adjust);
    // Keeps the user from dragging items about, so they stay in the order of the table.
    setMovement(QListView::Static);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Gives the item only if the point is on its picture, and null on the caption or between items, so
// a click on the text chooses nothing.
QListWidgetItem* TChartTypeListView::ItemIconAt(QPoint Point) const
{
    QListWidgetItem* item = itemAt(Point);
    if (!item) return nullptr;
    // The hit area is the picture with a margin of two pixels. With the cell's centre at x = 48 it
    // starts at 48 - 27 - 2 = 19 and is 59 wide, ending at 77.
    const QRect r = visualItemRect(item);
    // In icon mode the picture sits centred at the top of the item's cell.
    const QRect icon(r.center().x() - kPictureSize / 2 - 2, r.top(), kPictureSize + 4, kPictureSize + 4);
    return icon.contains(Point) ? item : nullptr;
}

// The base class is not called, so a press does not move the list's own selection. The mark moves
// when the frame has stored the type and fills its controls again.
void TChartTypeListView::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        if (QListWidgetItem* item = ItemIconAt(Event->position().toPoint())) emit IconClicked(item);
    }
    // The choice is the chart's stored type, not the list's own selection.
    Event->accept();
}

TYFRM_YDChart::TYFRM_YDChart(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 420);
    LB_DiagrammModulesHelp = GrfLabel(panel, "LB_DiagrammModulesHelp", {8, 4, 384, 16}, GetResString(6434));
    QFont f = LB_DiagrammModulesHelp->font();
    f.setUnderline(true);
    LB_DiagrammModulesHelp->setFont(f);
    QPalette pal = LB_DiagrammModulesHelp->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    LB_DiagrammModulesHelp->setPalette(pal);
    LB_DiagrammModulesHelp->setCursor(Qt::PointingHandCursor);
    // The label is dressed as a link, and its click is caught in eventFilter.
    LB_DiagrammModulesHelp->installEventFilter(this);
    ListView1 = new TChartTypeListView(panel);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(4, 24, 392, 392);
    for (const TChartTypeEntry& e : ChartTypeEntries()) {
        // Passing the list as parent inserts the item at the end and hands it over to the list.
        // Each starts in state 2, not chosen, until FillEdits marks the chart's own type.
        auto* item = new QListWidgetItem(ChartTypeIcon(e.Picture, 2), GetResString(e.Caption), ListView1);
        item->setData(kChartTypeStateRole, 2);
    }
    connect(ListView1, &TChartTypeListView::IconClicked, this,
            [this](QListWidgetItem* Item) { ChooseItem(Item); });
}

bool TYFRM_YDChart::eventFilter(QObject* Watched, QEvent* Event)
{
    // The release of any mouse button opens the topic. The event still goes on to the base class,
    // so the label handles it as usual.
    if (Watched == LB_DiagrammModulesHelp && Event->type() == QEvent::MouseButtonRelease)
        ShowHelpTopic(kHelpTopic);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Selected is a row number, or -1 for none. The chosen row gets state 1 and the others state 2, in
// the icon and in the item's data alike, so the two cannot disagree.
void TYFRM_YDChart::SetItems(int Selected)
{
    const auto& entries = ChartTypeEntries();
    ListView1->clearSelection();
    for (int i = 0; i < ListView1->count(); ++i) {
        QListWidgetItem* item = ListView1->item(i);
        const int state = i == Selected ? 1 : 2;
        // Rows past the end of the table, such as those added in SetHelpCtrlClassMode, keep their
        // text and icon and get just the state.
        if (i < int(entries.size())) {
            item->setText(GetResString(entries[std::size_t(i)].Caption));
            item->setIcon(ChartTypeIcon(entries[std::size_t(i)].Picture, state));
        }
        item->setData(kChartTypeStateRole, state);
        item->setSelected(i == Selected);
    }
    // Skipped for -1, which leaves the list without a selection after the clearing above.
    if (Selected >= 0) ListView1->setCurrentRow(Selected, QItemSelectionModel::SelectCurrent);
}

void TYFRM_YDChart::FillEdits()
{
    auto* chart = QuarvoCast<TYClass_YDChart>(FPropQuarvo);
    if (!chart) return;
    SetItems(ChartTypeEntryOf(chart->StoredChartType()));
}

// Looks the item up by its caption and not by its row, so rows outside the table are understood
// too if they carry a known caption. Should two types share a caption, the first in the table is
// taken. An unknown caption does nothing.
void TYFRM_YDChart::ChooseItem(QListWidgetItem* Item)
{
    if (!Item) return;
    // The caption names the type, in the table's order.
    for (const TChartTypeEntry& e : ChartTypeEntries())
        if (GetResString(e.Caption) == Item->text()) {
            ChooseType(e.Type);
            return;
        }
}

// Stores the new type, refreshes the chart's nodes, posts the change and only then rebuilds the
// tree.
void TYFRM_YDChart::ChooseType(quint8 Type)
{
    auto* chart = QuarvoCast<TYClass_YDChart>(FPropQuarvo);
    if (FInSetup || !chart) return;
    // Must be read before SetChartType, because the old type helps decide whether the tree is
    // rebuilt.
    const int old = chart->StoredChartType();
    // The type already chosen: nothing changes, so nothing is rebuilt or posted.
    if (old == Type) return;
    // Leaving such a type counts as much as entering one: from gdtTimeLine to gdtXY the tree is
    // rebuilt, from gdtXY to gdtTri it is not.
    const bool reshapes = ChartTypeReshapesTree(old) || ChartTypeReshapesTree(Type);
    chart->SetChartType(TCTO_DiagrammTyp(Type));
    chart->TreeViewUI_RefreshChildNodes(false);
    // The code is posted, so it goes before a rebuild that may free this
    // frame; the host handles it after the tree has been rebuilt.
    PropertyChange(GrfChange::RecalculatePictures);
    // Becomes null if the rebuild below destroys this frame. The plain this pointer would not show
    // that.
    const QPointer<TYFRM_YDChart> self(this);
    if (auto* params =
            QuarvoCast<TYClass_YDChartParams>(chart->GetParentClass(TYClass_YDChartParams::QClass))) {
        if (reshapes) {
            // The host builds the nodes anew from the chart's parameter object and selects the
            // chart again. With no host there is no rebuild.
            if (IQuarvoFrameHost* host = FrameHost())
                host->RebuildParentNodesAndReselect(chart, TYClass_YDChartParams::QClass.RegisteredID);
        } else if (TYClass_YDChartDrawSeries* draw = params->DrawSeries()) {
            // When the tree keeps its shape, only the nodes below the drawn series are refreshed.
            // Any link missing on the way there simply ends the step.
            if (TY_Quarvo* series = draw->Series()) series->TreeViewUI_RefreshChildNodes(false);
        }
    }
    // The order of the test matters: no member may be read before self is known to be alive. The
    // frame may also have survived but been given another object, and then it is not this call's
    // business to fill it.
    if (self && self->FPropQuarvo == chart) SetupEdits();
}

void TYFRM_YDChart::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // These two sample rows come after those of the table, one unchosen and one chosen, and
        // the second is made the current one.
        new QListWidgetItem(ChartTypeIcon(0, 2), GetResString(6209), ListView1);
        auto* xy = new QListWidgetItem(ChartTypeIcon(2, 1), GetResString(7548), ListView1);
        ListView1->setCurrentItem(xy);
    });
}

// ---- Template, XY, design -------------------------------------------------------------------------

std::span<const TGrfBinding> ChartTemplateBindings()
{
    // The span points at a constant array that lives as long as the program, so callers may keep
    // it.
    return kTemplate;
}
std::span<const TGrfBinding> ChartXYBindings()
{
    return kXY;
}
std::span<const TGrfBinding> ChartDesignBindings()
{
    return kDesign;
}

// The public constructor passes the general table to the one below; the single-charts frame passes
// its own table the same way.
TYFRM_YDChartTemplate::TYFRM_YDChartTemplate(QWidget* Parent) : TYFRM_YDChartTemplate(kTemplate, Parent) {}

TYFRM_YDChartTemplate::TYFRM_YDChartTemplate(std::span<const TGrfBinding> Bindings, QWidget* Parent)
    : TYFRM_GrfBoundFrame(Bindings, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    CBOpaque = GrfCheck(panel, "CBOpaque", 8, 5, 284, GetResString(3434));
    // The table refers to the check box by name, so the box has to be created first.
    ConnectBindings();
}

TYFRM_YDChartTemplateSingleCharts::TYFRM_YDChartTemplateSingleCharts(QWidget* Parent)
    : TYFRM_YDChartTemplate(kTemplateSingle, Parent)
{
}

TYFRM_YDChartXY::TYFRM_YDChartXY(QWidget* Parent) : TYFRM_GrfBoundFrame(kXY, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 30);
    cbx_FixedGrid = GrfCheck(panel, "cbx_FixedGrid", 8, 5, 284, GetResString(8739));
    ConnectBindings();
}

void TYFRM_YDChartXY::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { cbx_FixedGrid->setChecked(true); });
}

TYFRM_YDChartDesign::TYFRM_YDChartDesign(QWidget* Parent) : TYFRM_GrfBoundFrame(kDesign, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 78);
    CBDrawPolys = GrfCheck(panel, "CBDrawPolys", 8, 4, 284, GetResString(3201));
    CBDrawText = GrfCheck(panel, "CBDrawText", 8, 28, 284, GetResString(3464));
    CBDrawSymbols = GrfCheck(panel, "CBDrawSymbols", 8, 52, 284, GetResString(3199));
    // Done before ConnectBindings, so ticking the boxes for this start state is not taken as an
    // edit.
    for (TQuarvoCheckBox* b : {CBDrawPolys, CBDrawText, CBDrawSymbols})
        b->setChecked(true);
    ConnectBindings();
}

// ---- Single charts --------------------------------------------------------------------------------

namespace {

// The bars share a base line at y = 30: 16 + 14, 6 + 24 and 12 + 18.
QPixmap BarPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x1f, 0x5f, 0xbf));
    p.drawRect(4, 16, 6, 14);
    p.drawRect(13, 6, 6, 24);
    p.drawRect(22, 12, 6, 18);
    return pixmap;
}

QPixmap PiePicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x1f, 0x5f, 0xbf));
    // 250 and 110 degrees make up the full circle, given in sixteenths of a degree.
    p.drawPie(QRectF(2, 2, 28, 28), 0, 250 * 16);
    p.setBrush(QColor(0xc0, 0x30, 0x30));
    p.drawPie(QRectF(2, 2, 28, 28), 250 * 16, 110 * 16);
    return pixmap;
}

}  // namespace

TYFRM_YDSingleCharts::TYFRM_YDSingleCharts(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 96);
    TQuarvoGroupBox* group = GrfGroup(panel, "GBChartTypes", 4, 4, 292, 88, QString());
    ImageBar = new QLabel(group);
    ImageBar->setObjectName(QStringLiteral("ImageBar"));
    ImageBar->setGeometry(12, 12, 32, 32);
    ImageBar->setPixmap(BarPicture());
    RdB_Bar = GrfRadio(group, "RdB_Bar", 52, 18, 200, GetResString(1290));
    ImagePie = new QLabel(group);
    ImagePie->setObjectName(QStringLiteral("ImagePie"));
    ImagePie->setGeometry(12, 50, 32, 32);
    ImagePie->setPixmap(PiePicture());
    RdB_Pie = GrfRadio(group, "RdB_Pie", 52, 56, 200, GetResString(1007));
    // Switching toggles both buttons, one off and one on. Acting on the one that goes on gives a
    // single TypeClick per switch.
    for (TQuarvoRadioButton* b : {RdB_Bar, RdB_Pie})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) TypeClick();
        });
}

// Any type other than ydpie is shown as bars. Without a matching object the buttons stay as they
// are.
void TYFRM_YDSingleCharts::FillEdits()
{
    auto* charts = QuarvoCast<TYClass_YDSingleCharts>(FPropQuarvo);
    if (!charts) return;
    (charts->GetChartType() == ydpie ? RdB_Pie : RdB_Bar)->setChecked(true);
}

void TYFRM_YDSingleCharts::TypeClick()
{
    auto* charts = QuarvoCast<TYClass_YDSingleCharts>(FPropQuarvo);
    // The toggled signal also comes when code checks a button, so nothing is stored or posted
    // while FInSetup is set.
    if (FInSetup || !charts) return;
    // The type is stored before the code is posted and the nodes are refreshed, so both work with
    // the new type.
    charts->SetChartType(RdB_Bar->isChecked() ? ydbar : ydpie);
    PropertyChange(GrfChange::Redraw);
    charts->TreeViewUI_RefreshChildNodes(false);
    // The node's picture follows the type.
    charts->TreeViewUI_RefreshImage();
}

void TYFRM_YDSingleCharts::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample choice is made inside the guard because checking the button fires toggled and so
    // reaches TypeClick.
    InSetupGuard([&] { RdB_Pie->setChecked(true); });
}

// ---- Grain-size chart -----------------------------------------------------------------------------

TYFRM_YDChartGrain::TYFRM_YDChartGrain(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 168);
    lbl_Hint = GrfLabel(panel, "lbl_Hint", {8, 4, 284, 64}, GetResString(5485));
    lbl_Hint->setWordWrap(true);
    cbx_DrawCurveArea = GrfCheck(panel, "cbx_DrawCurveArea", 8, 72, 284, GetResStringColon(5484));
    ddl_CurveArea = new QComboBox(panel);
    ddl_CurveArea->setObjectName(QStringLiteral("ddl_CurveArea"));
    ddl_CurveArea->setGeometry(26, 94, 266, 22);
    rbt_Summe = GrfRadio(panel, "rbt_Summe", 8, 122, 284, GetResString(5676));
    rbt_Verteilung = GrfRadio(panel, "rbt_Verteilung", 8, 144, 284, GetResString(5677));
    // The configured curve-area sets, in their order.
    if (TYClass_GrainConfiguration* configuration = QuarvoGrainConfiguration())
        if (TY_Quarvo* sets = configuration->CurvesAreas())
            for (int i = 0; i < sets->Count(); ++i)
                if (TY_Quarvo* set = sets->CollectionItemClass(i))
                    ddl_CurveArea->addItem(set->GetPVString(1));
    // Marks where the configured names end; FillEdits may add one more behind them. It is taken
    // from the box and not from the collection, since null entries are skipped, and it is 0
    // without a configuration.
    FConfiguredCount = ddl_CurveArea->count();
    for (TQuarvoRadioButton* b : {rbt_Summe, rbt_Verteilung})
        connect(b, &QAbstractButton::toggled, this, [this](bool On) {
            if (On) CurveTypeClick();
        });
}

void TYFRM_YDChartGrain::FillEdits()
{
    // Only shown: the curve area is chosen elsewhere.
    cbx_DrawCurveArea->setEnabled(false);
    ddl_CurveArea->setEnabled(false);
    auto* grain = QuarvoCast<TYClass_YDChartGrain>(FPropQuarvo);
    if (!grain) return;
    // Only the value 1 ticks the box; any other value shows it clear.
    cbx_DrawCurveArea->setChecked(grain->DrawCurveArea() == 1);
    (grain->DrawSum() ? rbt_Summe : rbt_Verteilung)->setChecked(true);
    // Removes a name that an earlier call added for another chart, so such names do not pile up.
    while (ddl_CurveArea->count() > FConfiguredCount)
        ddl_CurveArea->removeItem(ddl_CurveArea->count() - 1);
    // A chart without a curve area gives an empty name, which leads to index -1 and an empty
    // choice.
    const QString name = grain->CurveArea() ? grain->CurveArea()->GetPVString(1) : QString();
    int index = name.isEmpty() ? -1 : ddl_CurveArea->findText(name, Qt::MatchExactly);
    // The chart may use a set that is not configured here. Its name is added so that it can still
    // be shown: after three configured names it gets index 3, and the next call removes it again.
    if (index < 0 && !name.isEmpty()) {
        ddl_CurveArea->addItem(name);
        index = ddl_CurveArea->count() - 1;
    }
    ddl_CurveArea->setCurrentIndex(index);
}

// Runs when either button is switched on, including by FillEdits, which is why FInSetup is tested
// before anything is stored.
void TYFRM_YDChartGrain::CurveTypeClick()
{
    auto* grain = QuarvoCast<TYClass_YDChartGrain>(FPropQuarvo);
    if (FInSetup || !grain) return;
    // Two buttons stand for one flag, so reading rbt_Summe is enough: it is true for that button
    // and false for rbt_Verteilung.
    grain->SetDrawSum(rbt_Summe->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}
