/*
 * Draws either a line chart of the grid's focused column or a bar chart of one record, and keeps
 * it in step with the grid. The grid's focus signals reach FocusChanged, which moves the
 * highlighted point of a line chart or rebuilds the bars. BuildGraph fills parallel lists in which
 * one index stands for the same value, record or field, and category. Painting, tool tips and
 * clicks share PlotRect, ValuePoint and BarRect, so the mouse finds a value where it was drawn.
 * Nothing is built until SetActive(true), and a click on a value moves the grid's focus in turn.
 */
#include "ui/framework/grid/TQuarvoCxChart.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// Start value of the search for the smallest number, and its negative for the largest. A minimum
// still at this value afterwards means that no value was found, which AxisRange takes as "no range
// of its own".
constexpr double ChartNoMinimum = 1.7E38;
// Marks a gap. The place stays in the list so that the indices keep matching the records or
// fields; comparisons with NaN are false, so it has to be tested with isnan.
constexpr double ChartNan = std::numeric_limits<double>::quiet_NaN();

// Accepts a missing source and an index outside the columns, so a caller can pass the result of a
// column lookup without testing it first.
bool ColumnIsNumeric(const TQuarvoCxDataSource* ASource, int AColumn)
{
    if (!ASource || AColumn < 0 || AColumn >= ASource->Columns().size()) return false;
    const TQuarvoCxValueKind kind = ASource->Columns()[AColumn].Settings.Value;
    return kind == TQuarvoCxValueKind::Integer || kind == TQuarvoCxValueKind::Float;
}

// TColor values are blue-green-red: $0000FF is red, $808080 grey.
const QColor ChartRed(255, 0, 0);
const QColor ChartGrey(0x80, 0x80, 0x80);

}  // namespace

TQuarvoCxChart::TQuarvoCxChart(QWidget* AOwner, TQuarvoCxChartType AChartType) : QWidget(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FQuarvoChartView = new TQuarvoCxChartView(this, AChartType);
    layout->addWidget(FQuarvoChartView);
}

TQuarvoCxChartView::TQuarvoCxChartView(TQuarvoCxChart* AParentChart, TQuarvoCxChartType AChartType)
    : QWidget(AParentChart), FParentChart(AParentChart), FQuarvoCxChartType(AChartType)
{
    // Without this, Qt sends move events only while a button is held down.
    setMouseTracking(true);
    setMinimumSize(120, 80);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Attaches the chart to a grid, or detaches it with null. The old connections are cut first, so
// setting the same grid twice does not double the reactions. It builds no graph itself; that
// follows with SetActive or the next change of focus.
void TQuarvoCxChartView::SetQuarvoCxGrid(TQuarvoCxGrid* AGrid)
{
    if (FQuarvoCxGrid) disconnect(FQuarvoCxGrid, nullptr, this, nullptr);
    FQuarvoCxGrid = AGrid;
    if (!AGrid) return;
    connect(AGrid, &TQuarvoCxGrid::FocusedRecordChanged, this, &TQuarvoCxChartView::FocusChanged);
    connect(AGrid, &TQuarvoCxGrid::FocusedItemChanged, this, [this] {
        // The column chart shows the focused column: a new column is a new chart.
        if (FQuarvoCxChartType == ycxct_column && FQuarvoCxGrid &&
            FQuarvoCxGrid->FocusedFieldIndex() != FFieldIndex)
            BuildGraph();
    });
}

void TQuarvoCxChartView::SetActive(bool AValue)
{
    if (FActive == AValue) return;
    FActive = AValue;
    if (FActive)
        BuildGraph();
    else
        ClearGraph();
}

// Empties the lists together, since the drawing code uses one index for all of them. The title
// stays, as the build methods set or clear it.
void TQuarvoCxChartView::ClearGraph()
{
    FValuesRecordIndex.clear();
    FRowValueField.clear();
    FValues.clear();
    FCategories.clear();
    FHasSeries = false;
    FMarkers = false;
    FAxisAutomatic = true;
    FAxisMinimum = FAxisMaximum = 0;
    update();
}

// Rebuilds from nothing. As it returns at once on an inactive chart, callers need not check the
// state, and a later SetActive(true) reads the grid as it is then.
void TQuarvoCxChartView::BuildGraph()
{
    if (!FActive) return;
    ClearGraph();
    if (!FQuarvoCxGrid || !FQuarvoCxGrid->FocusedQuarvoTableView()) return;
    if (FQuarvoCxChartType == ycxct_column)
        BuildColumnChart();
    else
        BuildRowChart();
    update();
}

void TQuarvoCxChartView::FocusChanged()
{
    if (!FQuarvoCxGrid) return;
    TQuarvoCxTableView* view = FQuarvoCxGrid->FocusedQuarvoTableView();
    if (FQuarvoCxChartType == ycxct_column) {
        int row = -1;
        // indexOf gives -1 when the focused record is not among the charted ones, for example when
        // a filter hides it; then no point is highlighted.
        if (view) row = FValuesRecordIndex.indexOf(view->FocusedQuarvoRecordIndex());
        SetDataRowIndex(row);
    } else {
        TYClass_Record* record = view ? view->FocusedQuarvoRecord() : nullptr;
        TYClass_Table* table = view ? view->QuarvoTable() : nullptr;
        SetQuarvoRecordIndex(record && table ? table->GetRecordTableRecordIndex(record) : -1);
    }
}

void TQuarvoCxChartView::SetDataRowIndex(int AValue)
{
    if (FQuarvoCxChartType != ycxct_column || !FQuarvoCxGrid) return;
    FDataRowIndex = AValue;
    update();
}

// Another record means other bars, so the graph is rebuilt here, while SetDataRowIndex only
// repaints because its line stays the same.
void TQuarvoCxChartView::SetQuarvoRecordIndex(int AValue)
{
    if (FQuarvoCxChartType != ycxct_row || !FQuarvoCxGrid) return;
    FQuarvoRecordIndex = AValue;
    BuildGraph();
}

void TQuarvoCxChartView::SetParameterShortNames(bool AValue)
{
    if (FParameterShortNames == AValue) return;
    FParameterShortNames = AValue;
    if (FQuarvoCxChartType == ycxct_row) BuildGraph();
}

void TQuarvoCxChartView::LanguageChanged()
{
    // The resource number is kept beside the text so that the title can be read again in the new
    // language; 0 stands for no title.
    if (FTitleResource) FTitle = GetResString(FTitleResource);
    update();
}

// Turns the smallest and largest value into axis limits one step beyond them, rounded to the
// step's power of ten. Without any value it sets only AAutomatic and leaves the limits untouched.
// A single value is first spread by 5 %, so 100 becomes 95 to 105, because equal ends give no
// step. The absolute value keeps the order right for negatives: -100 becomes -105 to -95.
void TQuarvoCxChartView::AxisRange(double AMinimum, double AMaximum, bool ANegativesAllowed, bool& AAutomatic,
                                   double& ARangeMinimum, double& ARangeMaximum)
{
    AAutomatic = AMinimum >= ChartNoMinimum;
    if (AAutomatic) return;
    if (AMinimum == AMaximum) {
        AMinimum -= std::fabs(AMinimum) * 0.05;
        AMaximum += std::fabs(AMaximum) * 0.05;
        // All values 0: 5 % of nothing is no range; one unit either side.
        if (AMinimum == AMaximum) {
            AMinimum -= 1;
            AMaximum += 1;
        }
    }
    double step = 1;
    int exponent = 0;
    CalcAxisStep(11, step, exponent, AMinimum, AMaximum);
    ARangeMinimum = RoundToPowerOfTen(exponent, AMinimum - step);
    // The extra step below the minimum can cross zero; a field that allows no negative values then
    // starts its axis at 0.
    if (ARangeMinimum < 0 && !ANegativesAllowed) ARangeMinimum = 0;
    ARangeMaximum = RoundToPowerOfTen(exponent, AMaximum + step);
}

void TQuarvoCxChartView::SetAxisRange(double AMinimum, double AMaximum, bool ANegativesAllowed)
{
    AxisRange(AMinimum, AMaximum, ANegativesAllowed, FAxisAutomatic, FAxisMinimum, FAxisMaximum);
}

void TQuarvoCxChartView::BuildColumnChart()
{
    TQuarvoCxTableView* view = FQuarvoCxGrid->FocusedQuarvoTableView();
    TQuarvoCxDataSource* source = view->QuarvoCxDataSource();
    if (!source) return;
    FFieldIndex = view->FocusedFieldIndex();
    const int column = source->ColumnOfField(FFieldIndex);
    TYClass_FieldDef* field = source->FieldOfColumn(column);
    if (!field || !ColumnIsNumeric(source, column)) {
        FTitleResource = 5287;
        FTitle = GetResString(5287);
        return;
    }
    FTitleResource = 0;
    FTitle.clear();
    FNegativesAllowed = field->MesParamNegativeAllowed();
    QList<TYClass_Record*> records;
    view->GetFilteredRecords(records);
    FHasSeries = true;
    // From 100 records on the markers are left out, and paintEvent boxes only the focused value.
    FMarkers = records.size() < 100;
    FValues.resize(records.size());
    FValuesRecordIndex.resize(records.size());
    double minimum = ChartNoMinimum;
    double maximum = -ChartNoMinimum;
    const int focused = view->FocusedQuarvoRecordIndex();
    // Stays -1 if the focused record is not among the filtered ones.
    FDataRowIndex = -1;
    for (int k = 0; k < records.size(); ++k) {
        const int recordIndex = source->RowOf(records[k]);
        FValuesRecordIndex[k] = recordIndex;
        if (recordIndex == focused) FDataRowIndex = k;
        // The source reads the value already in the displayed unit.
        const QVariant value = source->ReadValue(records[k], column);
        // Every record gets an entry, even one without a usable value. Empty, infinite and
        // forbidden negative values remain NaN and do not count for the axis.
        FValues[k] = ChartNan;
        if (!value.isValid() || value.isNull()) continue;
        const double v = value.toDouble();
        if (!std::isfinite(v) || (v < 0 && !FNegativesAllowed)) continue;
        FValues[k] = v;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    // The raw extremes are kept besides the axis limits, as RecordValueCange widens them when a
    // value is edited.
    FValueMinimum = minimum;
    FValueMaximum = maximum;
    SetAxisRange(minimum, maximum, FNegativesAllowed);
}

void TQuarvoCxChartView::BuildRowChart()
{
    TQuarvoCxTableView* view = FQuarvoCxGrid->FocusedQuarvoTableView();
    TQuarvoCxDataSource* source = view->QuarvoCxDataSource();
    TYClass_Table* table = view->QuarvoTable();
    TYClass_Record* record = table ? table->FindRecord(FQuarvoRecordIndex) : nullptr;
    if (!record || !source) return;
    FHasSeries = true;
    FMarkers = true;
    FRowValueField.clear();
    const QString unitSystem = CurrentUserUnitSystem();
    // The visible columns in their visual order: the fixed band first.
    QList<int> columns;
    for (QTableView* grid : {view->FixedView(), view->TableView()}) {
        if (grid == view->FixedView() && view->FixedEditCols() == 0) continue;
        for (int visual = 0; visual < source->columnCount(); ++visual) {
            // The header translates the position on screen into a column of the source, so columns
            // that the user has moved appear in the order shown.
            const int c = grid->horizontalHeader()->logicalIndex(visual);
            if (c >= 0 && !grid->isColumnHidden(c) && ColumnIsNumeric(source, c)) columns << c;
        }
    }
    double minimum = ChartNoMinimum;
    double maximum = -ChartNoMinimum;
    for (int i = 0; i < columns.size(); ++i) {
        TYClass_FieldDef* field = source->FieldOfColumn(columns[i]);
        const int fieldIndex = source->FieldIndexOfColumn(columns[i]);
        FRowValueField << fieldIndex;
        double value = record->GetValueReal(fieldIndex);
        if (std::isnan(value)) {
            // The last column turns a missing value into 0, while earlier ones stay NaN. With at
            // least one column there is thus always a number, and the axis gets real limits.
            if (i == columns.size() - 1) value = 0;
        } else if (value < 0 && !field->MesParamNegativeAllowed()) {
            value = 0;
        } else {
            value = field->UnitConvertFromBasic(FieldAllowUserEditUnit, unitSystem, value);
        }
        FValues << value;
        if (!std::isnan(value)) {
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
        if (FParameterShortNames)
            FCategories << field->Field_Name();
        else if (FQuarvoCxGrid->UseLocalizeStrings() && !field->Field_LocalizedLong().isEmpty())
            FCategories << field->Field_LocalizedLong();
        else
            FCategories << field->Field_Long();
    }
    if (columns.isEmpty()) {
        FTitleResource = 5289;
        FTitle = GetResString(5289);
        FHasSeries = false;
    } else {
        FTitleResource = 0;
        FTitle.clear();
    }
    // The bars stand on zero.
    FAxisAutomatic = minimum >= ChartNoMinimum;
    // Zero is always included, so bars of 3 and 8 get an axis from 0 to 8, and bars of -2 and 5
    // one from -2 to 5.
    FAxisMinimum = std::min(0.0, minimum);
    FAxisMaximum = std::max(0.0, maximum);
}

// Carries one edited value into the finished graph without a rebuild. A row chart finds the bar by
// its field. A column chart changes the point at FDataRowIndex, so the edited record has to be the
// focused one. The value is converted to the displayed unit, as it was when the graph was built.
void TQuarvoCxChartView::RecordValueCange(TYClass_Record* ARecord, TYClass_FieldDef* AFieldDef,
                                          int AFieldIndex)
{
    if (!FHasSeries || !ARecord || !AFieldDef || !FQuarvoCxGrid) return;
    const bool empty = ARecord->GetValue(AFieldIndex).isEmpty();
    double value = empty ? ChartNan : ARecord->GetValueReal(AFieldIndex);
    if (FQuarvoCxChartType == ycxct_row) {
        const int index = FRowValueField.indexOf(AFieldIndex);
        if (index < 0 || index >= FValues.size()) return;
        if (!empty) {
            if (std::isnan(value))
                value = index == FValues.size() - 1 ? 0 : ChartNan;
            else if (value < 0 && !AFieldDef->MesParamNegativeAllowed())
                value = 0;
            else
                value =
                    AFieldDef->UnitConvertFromBasic(FieldAllowUserEditUnit, CurrentUserUnitSystem(), value);
        }
        FValues[index] = value;
        // The limits only grow here; they shrink again at the next rebuild. An empty value counts
        // as 0, which lies within the axis anyway.
        FAxisMinimum = std::min(FAxisMinimum, std::isnan(value) ? 0.0 : value);
        FAxisMaximum = std::max(FAxisMaximum, std::isnan(value) ? 0.0 : value);
        update();
        return;
    }
    if (AFieldIndex != FFieldIndex || FDataRowIndex < 0 || FDataRowIndex >= FValues.size()) return;
    if (!empty && std::isfinite(value)) {
        if (value < 0 && !FNegativesAllowed)
            value = 0;
        else
            value = AFieldDef->UnitConvertFromBasic(FieldAllowUserEditUnit, CurrentUserUnitSystem(), value);
    }
    FValues[FDataRowIndex] = value;
    if (std::isfinite(value) && (FAxisAutomatic || value < FAxisMinimum || value > FAxisMaximum)) {
        // If the chart had no value so far, the extremes still hold their start values, and min
        // and max both yield the new value. A single 20 thus gives 20 and 20, which AxisRange
        // spreads.
        FValueMinimum = std::min(FValueMinimum, value);
        FValueMaximum = std::max(FValueMaximum, value);
        SetAxisRange(FValueMinimum, FValueMaximum, FNegativesAllowed);
    }
    update();
}

QString TQuarvoCxChartView::ValueHint(int AValueIndex) const
{
    if (AValueIndex < 0 || AValueIndex >= FValues.size() || std::isnan(FValues[AValueIndex]))
        return QString();
    const QString value = QLocale().toString(FValues[AValueIndex], 'g', 12);
    if (FQuarvoCxChartType == ycxct_row) return FCategories.value(AValueIndex) + QStringLiteral(": ") + value;
    return value;
}

// Passes a click on to the grid: a bar focuses its field, a point its record. The callback of the
// parent chart comes last, when the grid has already moved.
void TQuarvoCxChartView::ValueClick(int AValueIndex)
{
    if (!FQuarvoCxGrid || AValueIndex < 0 || AValueIndex >= FValues.size()) return;
    if (FQuarvoCxChartType == ycxct_row) {
        if (TQuarvoCxTableView* root = FQuarvoCxGrid->QuarvoRootLevelView())
            root->SetFocusedFieldIndex(FRowValueField.value(AValueIndex, -1));
    } else if (TQuarvoCxTableView* view = FQuarvoCxGrid->FocusedQuarvoTableView()) {
        // The chart stays where it is while the grid follows the click.
        FMoveView = false;
        view->SetFocusedQuarvoRecordIndex(FValuesRecordIndex.value(AValueIndex, -1));
        FMoveView = true;
    }
    if (FParentChart && FParentChart->YChart_OnValueClick)
        FParentChart->YChart_OnValueClick(FParentChart, AValueIndex);
}

// ---- Drawing -----------------------------------------------------------------------------------

QRectF TQuarvoCxChartView::PlotRect() const
{
    const QFontMetrics metrics(font());
    // The margins follow the font, with room for a title, the axis numbers and the category names.
    // The plot is never smaller than 10 by 10, so a tiny widget gives no negative sizes.
    const double top = FTitle.isEmpty() ? 8 : metrics.height() + 10;
    const double left = metrics.horizontalAdvance(QStringLiteral("-0000.00")) + 10;
    const double bottom = FQuarvoCxChartType == ycxct_row ? metrics.height() + 8 : 8;
    return QRectF(left, top, std::max(10.0, width() - left - 8), std::max(10.0, height() - top - bottom));
}

// Spreads the points from edge to edge: with five values on 400 pixels, index 1 lies 100 from the
// left. A single value goes to the centre, which also avoids dividing by n - 1 = 0. The caller
// must leave out NaN values.
QPointF TQuarvoCxChartView::ValuePoint(int AIndex, const QRectF& APlot) const
{
    const int n = int(FValues.size());
    const double x = n <= 1 ? APlot.center().x() : APlot.left() + APlot.width() * AIndex / (n - 1);
    const double span = FAxisMaximum - FAxisMinimum;
    const double y = span > 0 ? APlot.bottom() - APlot.height() * (FValues[AIndex] - FAxisMinimum) / span
                              : APlot.center().y();
    return QPointF(x, y);
}

QRectF TQuarvoCxChartView::BarRect(int AIndex, const QRectF& APlot) const
{
    const int n = std::max(1, int(FValues.size()));
    const double slot = APlot.width() / n;
    const double span = FAxisMaximum - FAxisMinimum;
    const auto yOf = [&](double v) {
        return span > 0 ? APlot.bottom() - APlot.height() * (v - FAxisMinimum) / span : APlot.bottom();
    };
    // A missing value becomes a bar of no height on the zero line. In a slot of 100 pixels a bar
    // starts at 15 and is 70 wide, which leaves 30 between neighbours.
    const double value = std::isnan(FValues[AIndex]) ? 0 : FValues[AIndex];
    const double y0 = yOf(0), y1 = yOf(value);
    return QRectF(APlot.left() + slot * AIndex + slot * 0.15, std::min(y0, y1), slot * 0.7,
                  std::fabs(y1 - y0));
}

int TQuarvoCxChartView::ValueAt(const QPoint& APoint) const
{
    if (!FHasSeries || FValues.isEmpty()) return -1;
    const QRectF plot = PlotRect();
    if (FQuarvoCxChartType == ycxct_row) {
        for (int i = 0; i < FValues.size(); ++i)
            if (BarRect(i, plot).adjusted(-2, -2, 2, 2).contains(APoint)) return i;
        return -1;
    }
    int best = -1;
    // A point counts only within 6 pixels. The distance shrinks with each better match, so the
    // nearest one wins, and of two equally near the later one.
    double bestDistance = 6;
    for (int i = 0; i < FValues.size(); ++i) {
        if (std::isnan(FValues[i])) continue;
        const QPointF p = ValuePoint(i, plot);
        const double d = std::hypot(p.x() - APoint.x(), p.y() - APoint.y());
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void TQuarvoCxChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    if (!FTitle.isEmpty()) {
        painter.setPen(ChartGrey);
        painter.drawText(QRectF(0, 4, width(), metrics.height()), Qt::AlignHCenter, FTitle);
    }
    if (!FHasSeries || FValues.isEmpty()) return;
    const QRectF plot = PlotRect();
    // The value axis with a tick per step.
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (!FAxisAutomatic && FAxisMaximum > FAxisMinimum) {
        double step = 1;
        int exponent = 0;
        CalcAxisStep(5, step, exponent, FAxisMinimum, FAxisMaximum);
        if (step > 0)
            for (double v = FAxisMinimum; v <= FAxisMaximum + step / 1000; v += step) {
                const double y =
                    plot.bottom() - plot.height() * (v - FAxisMinimum) / (FAxisMaximum - FAxisMinimum);
                painter.setPen(QColor(0xE0, 0xE0, 0xE0));
                painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
                painter.setPen(ChartGrey);
                painter.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
                                 Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(v, 'g', 6));
            }
    }
    if (FQuarvoCxChartType == ycxct_row) {
        static const QColor colours[] = {QColor(0x4F, 0x81, 0xBD), QColor(0xC0, 0x50, 0x4D),
                                         QColor(0x9B, 0xBB, 0x59), QColor(0x80, 0x64, 0xA2),
                                         QColor(0x4B, 0xAC, 0xC6), QColor(0xF7, 0x96, 0x46)};
        for (int i = 0; i < FValues.size(); ++i) {
            const QRectF bar = BarRect(i, plot);
            painter.fillRect(bar, colours[i % 6]);
            painter.setPen(ChartGrey);
            const double slot = plot.width() / FValues.size();
            painter.drawText(QRectF(plot.left() + slot * i, plot.bottom() + 2, slot, metrics.height()),
                             Qt::AlignHCenter,
                             metrics.elidedText(FCategories.value(i), Qt::ElideRight, int(slot)));
        }
        return;
    }
    // The line, broken at gaps.
    painter.setPen(QPen(ChartRed, 1.5));
    QPainterPath path;
    bool open = false;
    for (int i = 0; i < FValues.size(); ++i) {
        if (std::isnan(FValues[i])) {
            // After a gap the next value starts a new piece with moveTo. With values 1, 2, gap, 4,
            // 5 two separate lines are drawn.
            open = false;
            continue;
        }
        const QPointF p = ValuePoint(i, plot);
        if (open)
            path.lineTo(p);
        else
            path.moveTo(p);
        open = true;
    }
    painter.drawPath(path);
    if (FMarkers) {
        for (int i = 0; i < FValues.size(); ++i) {
            if (std::isnan(FValues[i])) continue;
            const QPointF p = ValuePoint(i, plot);
            const bool focused = i == FDataRowIndex;
            painter.setPen(focused ? Qt::black : ChartGrey);
            painter.setBrush(focused ? ChartRed : QColor(Qt::white));
            painter.drawRect(QRectF(p.x() - 2.5, p.y() - 2.5, 5, 5));
        }
    } else if (FocusedValueBoxed() && !std::isnan(FValues[FDataRowIndex])) {
        // Without markers the focused value keeps a box, so that it stays visible.
        const QPointF p = ValuePoint(FDataRowIndex, plot);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(p.x() - 4, p.y() - 4, 8, 8));
    }
}

void TQuarvoCxChartView::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::LeftButton) {
        const int index = ValueAt(AEvent->position().toPoint());
        if (index >= 0) ValueClick(index);
    }
    QWidget::mousePressEvent(AEvent);
}

bool TQuarvoCxChartView::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(AEvent);
        // Away from any value ValueAt gives -1 and ValueHint an empty text, which hides a tip
        // still showing.
        const QString hint = ValueHint(ValueAt(help->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(AEvent);
}
