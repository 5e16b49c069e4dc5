// The property frames of a data-sequence diagram as a whole: how the series
// are combined and placed, the diagram-wide break of curves and bars with
// the drawing order, the grid, and the diagram title.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqDisplay.h"

class QLabel;
class TQuarvoCheckBox;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_DataSeqCaption;
class TYClass_DataSeqDrawSeries;
class TYClass_DataSeqGrid;
class TYClass_DataSeqSeriesExtOptions;
class TYClass_DataSeqSeriesOptions;
class TYFRM_Font;

// Bound to the series collection; every control edits its SeriesOptions.
class TYFRM_DataSeqDrawSeries : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqDrawSeries)
public:
    explicit TYFRM_DataSeqDrawSeries(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBStapelClick();
    void CBStapel100Click();
    void RBArangeClick();
    void CBParameterAxisEachSerieClick();
    void CBDrawEmptySeriesClick();
    // Box is CBUserWide or CBUserDistance; anything but the first is taken as the second.
    void CBUserClick(TQuarvoCheckBox* Box);
    void EDUserChange(TQuarvoSpinEdit* Edit);

    QLabel *LBDType, *LBArange, *LBHor;
    // RBSingle and RBStapel exclude each other, as do RBOverlap and RBArange. The handlers read
    // only RBStapel and RBArange.
    TQuarvoRadioButton *RBSingle, *RBStapel, *RBOverlap, *RBArange;
    TQuarvoCheckBox *CBStapel100, *CBParameterAxisEachSerie, *CBDrawEmptySeries, *CBUserWide, *CBUserDistance;
    // Both show whole millimetres and are open only while RBArange and their own box are checked.
    TQuarvoSpinEdit *EDUserWide, *EDUserDistance;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqDrawSeries* DrawSeries() const;
    // Looked up anew on each call and never kept, so a change of the bound object needs no care
    // here.
    TYClass_DataSeqSeriesOptions* Options() const;
    void Enabling();
};

// Bound to the options for the curve break and the drawing order.
class TYFRM_DataSeqSeriesExtOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqSeriesExtOptions)
public:
    explicit TYFRM_DataSeqSeriesExtOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBCutCurveClick();
    void EDDistanceEnter();
    void CBOriDrawOrderClick();

    QLabel *LB1, *LB2, *LBCutCurve, *LBCutBy, *LBOriDrawOrder;
    TQuarvoCheckBox *CBCutCurve, *CBOriDrawOrder;
    TQuarvoSpinEdit* EDDistance;
    // Takes a label and a distance in metres that it changes in place, and returns true when the
    // user accepts. An empty one counts as a cancel.
    TDataSeqAskDistance AskDistance;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqSeriesExtOptions* Ext() const;
    void Enabling();
};

// Its three switches do not depend on each other, so there is no Enabling step.
class TYFRM_DataSeqGrid : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqGrid)
public:
    explicit TYFRM_DataSeqGrid(QWidget* Parent = nullptr);
    // Box must be one of the three below.
    void CheckClick(TQuarvoCheckBox* Box);
    TQuarvoCheckBox *CBEndtiefe, *CBVordergrund, *CBDrawWithOutData;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqGrid* Grid() const;
};

// Edits the title's visibility and offset itself and leaves its font to an embedded frame.
class TYFRM_DataSeqCaption : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqCaption)
public:
    explicit TYFRM_DataSeqCaption(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawCaptionClick();
    void OffsetChange(TQuarvoSpinEdit* Edit);

    TQuarvoCheckBox* CBDrawCaption;
    TQuarvoSpinEdit *EDX, *EDY;
    QLabel *LBS, *LBFont;
    // Created in the constructor, so the other methods count on it being there.
    TYFRM_Font* SubFrameFont;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqCaption* Caption() const;
};
