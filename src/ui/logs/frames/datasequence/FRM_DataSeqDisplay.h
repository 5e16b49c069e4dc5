// The property frames of how a data-sequence series is drawn: the draw
// type, the curve (breaks, colour legend), the value table and its single
// values, the symbol size, the peak values and the link to another series
// (drawn as a band under curves and bars).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>
#include <vector>

// Each frame class here edits one property object of a series. FillEdits carries the object's
// values into the controls, and the Click, Enter and Change handlers carry the user's entry back
// into the object. The value table and the single values are two views of the same
// TYClass_DataSeqTable. Font and line settings are left to child frames bound to sub-objects, and
// dialogs are held as std::function members so that a caller can supply the answer.
class QLabel;
class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_DataSeqCurve;
class TYClass_DataSeqGraphic;
class TYClass_DataSeqLink;
class TYClass_DataSeqPeakValues;
class TYClass_DataSeqSymbol;
class TYClass_DataSeqTable;
class TYClass_GraphicElementar;
class TYFRM_BasicLineHorz;
class TYFRM_FontBasic;
class TYFRM_FontBasicOpaque;
class TDataSeqOnEnter;

class TYFRM_DataSeqGraphic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqGraphic)
public:
    explicit TYFRM_DataSeqGraphic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // A new draw type also has the tree drop and reopen the children of the graphic's node,
    // because the table node below is named after the draw type.
    void RBClick();
    // In the order of the stored types 0-4.
    TQuarvoRadioButton* Buttons[5];

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqGraphic* Graphic() const;
};

// The break distance asked for in the real-number dialog (caption, the
// value in and out); true on OK.
using TDataSeqAskDistance = std::function<bool(const QString& Caption, double& Metres)>;
// The program's: 0.1 to 10000 m, step 1, 2 decimals, at Label's corner.
TDataSeqAskDistance DataSeqDistanceDialogAt(QWidget* Label);

// The break shown has two sources, the curve's own and the diagram-wide one. While the
// diagram-wide break is on, its distance is shown in disabled controls and the curve's own setting
// stays stored as it was.
class TYFRM_DataSeqCurve : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqCurve)
public:
    explicit TYFRM_DataSeqCurve(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBCloseToAxisClick();
    void CBCutCurveClick();
    // An answer outside 0.1 to 10000 ends at the nearer limit, even from a replaced AskDistance:
    // 0.05 is stored as 0.1 and 20000 as 10000.
    void EDDistanceEnter();
    void CBUseLegendClick();
    // The choice decides which fields are usable: the chart legend opens EDLinkTo and EDSerie, the
    // series legend opens EDParam.
    void RBLegendClick();
    void EDLinkToEnter();
    void EDSerieChange();
    void EDParamEnter();

    TQuarvoCheckBox *CBCloseToAxis, *CBCutCurve, *CBUseLegend;
    QLabel *LBCutCurve, *LBCutBy, *LBSerie;
    TQuarvoSpinEdit *EDDistance, *EDSerie;
    TQuarvoRadioButton *RBChartLegend, *RBSeriesLegend;
    TQuarvoButtonEdit *EDLinkTo, *EDParam;
    // The diagram-wide break of the extended series options.
    bool AllCut() const { return FAllCut; }
    double AllCutDistance() const { return FAllCutDistance; }

    // The dialogs; the program's unless replaced (tests).
    TDataSeqAskDistance AskDistance;
    // Types restricts what may be offered; EDLinkToEnter passes kYLOT_DrawGDChart alone. On true,
    // Name becomes the legend's chart name.
    std::function<bool(QString& Name, const QString& Hint, const std::vector<quint16>& Types)> ChooseLink;
    std::function<bool(const QString& Caption, QString& Value)> EditMacroField;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqCurve* Curve() const;
    void Enabling();
    bool FAllCut = false;
    double FAllCutDistance = 0;
    TYClass_GraphicElementar* FElement = nullptr;  // not owned
};

class TYFRM_DataSeqTable : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqTable)
public:
    explicit TYFRM_DataSeqTable(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CheckClick(TQuarvoCheckBox* Box);
    void EdKommaChange();
    // The stored codes do not follow the button order: top is 1 and bottom is 2. A value with no
    // button of its own, such as 7, is shown as centre.
    void RBAlignClick();

    TQuarvoCheckBox *CBDrawValues, *CBUseNullValues, *CBInterpretValues, *CBUseDecimals;
    TQuarvoSpinEdit* EdKomma;
    // Top, centre, bottom.
    TQuarvoRadioButton *RBTop, *RBCenter, *RBBottom;
    QLabel *LBFont, *LBLine1;
    // Edits the table's Schriftart, as SubFrameLine edits its Zwischenlinie, so both have to be
    // bound again whenever this frame gets another table.
    TYFRM_FontBasicOpaque* SubFrameFont;
    TYFRM_BasicLineHorz* SubFrameLine;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqTable* Table() const;
};

class TYFRM_DataSeqSingleValues : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqSingleValues)
public:
    explicit TYFRM_DataSeqSingleValues(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CheckClick(TQuarvoCheckBox* Box);
    // The edits show millimetres while the table stores tenths: 2.5 is stored as 25. Entries are
    // limited first, so -60 becomes -50 and is stored as -500.
    void OffsetChange(TQuarvoSpinEdit* Edit);
    void EdKommaChange();
    void EDOptMEnter();

    TQuarvoCheckBox *CBDrawValues, *CBUseDecimals;
    TQuarvoSpinEdit *EDX, *EDY, *EdKomma;
    QLabel *LBO, *LBOptM, *LBFont;
    TQuarvoButtonEdit* EDOptM;
    TYFRM_FontBasicOpaque* SubFrameFont;
    // The macro editor (caption, the macro in and out); true on OK.
    std::function<bool(const QString& Caption, QString& Macro)> EditMacro;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqTable* Table() const;
};

class TYFRM_DataSeqSymbol : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqSymbol)
public:
    explicit TYFRM_DataSeqSymbol(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // Sizes are stored in tenths of the shown value and limited at the top: 2.5 gives 25, and 80
    // is cut to 50 and gives 500.
    void SizeChange(TQuarvoSpinEdit* Edit);
    TQuarvoSpinEdit *EDX, *EDY;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqSymbol* Symbol() const;
};

class TYFRM_DataSeqPeakValues : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqPeakValues)
public:
    explicit TYFRM_DataSeqPeakValues(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawValuesClick();
    TQuarvoCheckBox* CBDrawValues;
    QLabel *LBFont, *LBLine;
    TYFRM_FontBasic* SubFrameFont;
    TYFRM_BasicLineHorz* SubFrameLine;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqPeakValues* Peaks() const;
};

class TYFRM_DataSeqLink : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSeqLink)
public:
    explicit TYFRM_DataSeqLink(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBLinkClick();
    void CBValuesClick();
    void EdKommaChange();

    TQuarvoCheckBox *CBLink, *CBValues;
    QLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;

protected:
    void FillEdits() override;

private:
    TYClass_DataSeqLink* Link() const;
    bool AsBand() const;
    // As a band there are no differences to print, so CBValues and EdKomma are hidden and LBKomma
    // becomes a bracketed note at CBLink's left edge, on the row of CBValues.
    void Arrange();
    void Enabling();
};
