// The chart definition's type chooser (large icons of the fourteen chart
// types; choosing one rebuilds the property tree where the type changes its
// shape) and the small chart-level frames: template, XY grid, design and
// the single charts' bar or pie.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"

#include <QListWidget>

#include <array>

class QComboBox;
class QLabel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TYClass_YDChart;

// One entry of the chooser: the chart type, its caption and its picture.
struct TChartTypeEntry {
    quint8 Type;
    quint32 Caption;
    int Picture;
};
const std::array<TChartTypeEntry, 14>& ChartTypeEntries();
// The position of a stored chart type in the chooser; -1 for none (the
// rose, an unknown value).
int ChartTypeEntryOf(int StoredType);
// The types whose change reshapes the tree above the chart definition.
bool ChartTypeReshapesTree(int Type);
// The 55 x 55 picture of an entry and the 16 x 16 state images (1 the
// chosen type, 2 the others), drawn by the program.
QPixmap ChartTypePicture(int Picture);
QPixmap ChartTypeStateImage(int State);

// The chooser's list: a press counts only on an item's icon (a click on its
// caption or on free space does nothing).
class TChartTypeListView : public QListWidget {
    Q_OBJECT
public:
    explicit TChartTypeListView(QWidget* Parent = nullptr);
    // The item whose icon lies under the point (viewport coordinates), or null.
    QListWidgetItem* ItemIconAt(QPoint Point) const;
signals:
    void IconClicked(QListWidgetItem* Item);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
};

// The data role holding an item's state image (1 or 2).
constexpr int kChartTypeStateRole = Qt::UserRole + 1;

class TYFRM_YDChart : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChart)
public:
    explicit TYFRM_YDChart(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The type of the item, as a user chooses it.
    void ChooseItem(QListWidgetItem* Item);
    void ChooseType(quint8 Type);

    TChartTypeListView* ListView1;
    TQuarvoLabel* LB_DiagrammModulesHelp;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetItems(int Selected);
};

std::span<const TGrfBinding> ChartTemplateBindings();
std::span<const TGrfBinding> ChartXYBindings();
std::span<const TGrfBinding> ChartDesignBindings();

class TYFRM_YDChartTemplate : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartTemplate)
public:
    explicit TYFRM_YDChartTemplate(QWidget* Parent = nullptr);
    TQuarvoCheckBox* CBOpaque;

protected:
    TYFRM_YDChartTemplate(std::span<const TGrfBinding> Bindings, QWidget* Parent);
};

// The same form for the single charts' template (ident 2).
class TYFRM_YDChartTemplateSingleCharts : public TYFRM_YDChartTemplate {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartTemplateSingleCharts)
public:
    explicit TYFRM_YDChartTemplateSingleCharts(QWidget* Parent = nullptr);
};

class TYFRM_YDChartXY : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartXY)
public:
    explicit TYFRM_YDChartXY(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    TQuarvoCheckBox* cbx_FixedGrid;
};

class TYFRM_YDChartDesign : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartDesign)
public:
    explicit TYFRM_YDChartDesign(QWidget* Parent = nullptr);
    TQuarvoCheckBox *CBDrawPolys, *CBDrawText, *CBDrawSymbols;
};

// The grain-size chart: sum or distribution curve, and the curve area it
// draws shown (not chosen) among the configured sets.
class TYFRM_YDChartGrain : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartGrain)
public:
    explicit TYFRM_YDChartGrain(QWidget* Parent = nullptr);
    void CurveTypeClick();

    TQuarvoLabel* lbl_Hint;
    TQuarvoCheckBox* cbx_DrawCurveArea;
    QComboBox* ddl_CurveArea;
    TQuarvoRadioButton *rbt_Summe, *rbt_Verteilung;

protected:
    void FillEdits() override;

private:
    int FConfiguredCount = 0;
};

class TYFRM_YDSingleCharts : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDSingleCharts)
public:
    explicit TYFRM_YDSingleCharts(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void TypeClick();

    QLabel *ImageBar, *ImagePie;
    TQuarvoRadioButton *RdB_Bar, *RdB_Pie;

protected:
    void FillEdits() override;
};
