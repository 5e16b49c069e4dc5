// The two small charts that follow a record grid: the column chart draws the
// values of the focused column over all filtered records as a line, the row
// chart the values of the focused record over the visible numeric columns as
// bars. Painted with QPainter; the values, the axis range and the focus are
// kept so that tests read them without pixels.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>

class TQuarvoCxChart;
class TQuarvoCxGrid;
class TYClass_FieldDef;
class TYClass_Record;

enum TQuarvoCxChartType : quint8 { ycxct_column, ycxct_row };

class TQuarvoCxChartView : public QWidget {
    Q_OBJECT
public:
    TQuarvoCxChartView(TQuarvoCxChart* AParentChart, TQuarvoCxChartType AChartType);

    TQuarvoCxChartType ChartType() const { return FQuarvoCxChartType; }
    TQuarvoCxChart* ParentChart() const { return FParentChart; }
    TQuarvoCxGrid* QuarvoCxGrid() const { return FQuarvoCxGrid; }
    // Binds the grid; the chart follows its focus from then on.
    void SetQuarvoCxGrid(TQuarvoCxGrid* AGrid);

    bool Active() const { return FActive; }
    void SetActive(bool AValue);
    void BuildGraph();
    void ClearGraph();
    int DataRowIndex() const { return FDataRowIndex; }
    void SetDataRowIndex(int AValue);
    int QuarvoRecordIndex() const { return FQuarvoRecordIndex; }
    void SetQuarvoRecordIndex(int AValue);
    // The chart shows every value at once: there are no pages.
    void SetCategoriesPerPage(int) {}
    bool ParameterShortNames() const { return FParameterShortNames; }
    void SetParameterShortNames(bool AValue);
    // One value after a cell edit, without a rebuild.
    void RecordValueCange(TYClass_Record* ARecord, TYClass_FieldDef* AFieldDef, int AFieldIndex);
    void LanguageChanged();

    // What is drawn: the title (a message when the data cannot be shown),
    // the values (NaN is a gap), their categories, the value axis.
    QString Title() const { return FTitle; }
    const QVector<double>& Values() const { return FValues; }
    const QStringList& Categories() const { return FCategories; }
    bool HasSeries() const { return FHasSeries; }
    bool MarkersVisible() const { return FMarkers; }
    // Whether the focused value gets a box (markers off).
    bool FocusedValueBoxed() const
    {
        return FHasSeries && !FMarkers && FDataRowIndex >= 0 && FDataRowIndex < FValues.size();
    }
    bool AxisAutomatic() const { return FAxisAutomatic; }
    double AxisMinimum() const { return FAxisMinimum; }
    double AxisMaximum() const { return FAxisMaximum; }
    int FieldIndex() const { return FFieldIndex; }
    // The grid record index of a value (column chart), the field of a value (row chart).
    int RecordIndexOfValue(int AValueIndex) const { return FValuesRecordIndex.value(AValueIndex, -1); }
    int FieldOfValue(int AValueIndex) const { return FRowValueField.value(AValueIndex, -1); }
    // The hint of a value: empty for a null value.
    QString ValueHint(int AValueIndex) const;
    // The click on a value: the grid focuses its record or field.
    void ValueClick(int AValueIndex);
    // The value drawn nearest to a point of the widget, -1 for none.
    int ValueAt(const QPoint& APoint) const;

    // The value axis range from minimum and maximum, as the build sets it.
    static void AxisRange(double AMinimum, double AMaximum, bool ANegativesAllowed, bool& AAutomatic,
                          double& ARangeMinimum, double& ARangeMaximum);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void BuildColumnChart();
    void BuildRowChart();
    void SetAxisRange(double AMinimum, double AMaximum, bool ANegativesAllowed);
    void FocusChanged();
    QRectF PlotRect() const;
    QPointF ValuePoint(int AIndex, const QRectF& APlot) const;
    QRectF BarRect(int AIndex, const QRectF& APlot) const;

    TQuarvoCxChart* FParentChart;
    QPointer<TQuarvoCxGrid> FQuarvoCxGrid;
    QVector<int> FValuesRecordIndex;
    QVector<int> FRowValueField;
    int FFieldIndex = -1;
    int FDataRowIndex = -1;
    int FQuarvoRecordIndex = -1;
    bool FMoveView = true;
    TQuarvoCxChartType FQuarvoCxChartType;
    bool FParameterShortNames = false;
    bool FActive = false;
    // What is drawn.
    quint32 FTitleResource = 0;
    QString FTitle;
    bool FHasSeries = false;
    bool FMarkers = false;
    bool FNegativesAllowed = false;
    QVector<double> FValues;
    QStringList FCategories;
    bool FAxisAutomatic = true;
    double FAxisMinimum = 0;
    double FAxisMaximum = 0;
    // The extremes of the values, for widening the axis after an edit.
    double FValueMinimum = 0;
    double FValueMaximum = 0;
};

// The control that holds one chart view.
class TQuarvoCxChart : public QWidget {
    Q_OBJECT
public:
    TQuarvoCxChart(QWidget* AOwner, TQuarvoCxChartType AChartType);
    TQuarvoCxChartView* ChartView() const { return FQuarvoChartView; }
    // For the owner: a value was clicked.
    std::function<void(TQuarvoCxChart*, int ValueIndex)> YChart_OnValueClick;

private:
    TQuarvoCxChartView* FQuarvoChartView;
};
