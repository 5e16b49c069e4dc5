// The frames of a report's columns: manual columns or columns from the
// data source with their formats, and per manual column its content (a
// text macro, a document or a bar code), size, alignment, header, content
// options, legend text and conditional cell designs; and the dialog that
// picks the column whose intermediate lines another column takes.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QDialog>
#include <QList>

#include <functional>

class QListWidget;
class QPushButton;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TYClass_ReportCol;
class TYClass_ReportColParams;
class TYClass_ReportCols;
class TYFRM_BasicRTF;

std::span<const TGrfBinding> ReportColsDefBindings();
std::span<const TGrfBinding> ReportColParamsBindings();

class TYFRM_ReportColsDef : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportColsDef)
public:
    explicit TYFRM_ReportColsDef(QWidget* Parent = nullptr);

    TQuarvoGroupBox *grp_ColDef, *grp_ReportWidth, *grp_ReportHorizontalAlignment,
        *grp_ReportVerticalAlignment;
    TQuarvoRadioButton *RB_Man, *RB_Data;
    TQuarvoCheckBox* cbx_UseReportWidthFixed;
    TQuarvoSpinEdit* tbx_ReportWidthFixed;
    TQuarvoLabel* LBmm;
    QList<TQuarvoSpeedButton*> HorButtons, VerButtons;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void AlignClick(quint8 Ident, int Value);
    void ShowAlignment();
};

class TYFRM_ReportColsAutoDef : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportColsAutoDef)
public:
    explicit TYFRM_ReportColsAutoDef(QWidget* Parent = nullptr);

    TQuarvoGroupBox *GBCaptions, *GBFormats;
    TQuarvoRadioButton *RBShort, *RBLong;
    TQuarvoCheckBox* CBRemobeTableNames;
    TQuarvoLabel *LBText, *LBZahl, *LBDate, *LBTimeS;
    QLineEdit *EDText, *EDZahl, *EDDate, *EDDateTime;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
};

class TYFRM_ReportCol : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportCol)
public:
    explicit TYFRM_ReportCol(QWidget* Parent = nullptr);
    ~TYFRM_ReportCol() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The macro editor (tests answer for it).
    TGrfEditMacro EditMacro;

    TQuarvoGroupBox *GBType, *GBMacro, *GBPicture, *GBOptions;
    TQuarvoRadioButton *RBText, *RBPicture, *RBDoc, *RBBar;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TQuarvoLabel *LBNorm, *LBDocName, *LBLink, *LBMacro, *LBUseBS, *LBReplaceBS, *LBIgnoreUnkown;
    TQuarvoCBDropDown* CBL_TRC;
    TQuarvoButtonEdit *EDDocName, *EDLink, *EDBarMacro;
    TQuarvoCheckBox *CBUseBS, *CBReplaceBS, *CBIgnoreUnkown;

protected:
    void FillEdits() override;

private:
    TYClass_ReportCol* Column() const;
    void Layout();
    void MacroChanged(QWidget* From, const QString& Text);
    void TypeClick();
    void PictureClick();
    void OpenEditor(QWidget* Edit, quint32 Caption);
    void DocNameChange();
    void OptionChange(QObject* Box);
};

class TYFRM_ReportColParams : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportColParams)
public:
    explicit TYFRM_ReportColParams(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoGroupBox *GBVis, *GBName, *GBSize, *GBAlign, *GBFormat;
    TQuarvoCheckBox* CBVisible;
    QLineEdit* EDName;
    TQuarvoLabel *LBWidth, *LBmm, *LBHeight, *LBmm2;
    TQuarvoSpinEdit *EDWidth, *EDMinHeight;
    TQuarvoRadioButton *RBAutoHeight, *RBMinHeight, *RB1, *RB2, *RB3, *RB4, *RB5, *RB6;
    TQuarvoRadioButton *RBNum, *RBAlpha, *RBDate, *RBTimeStamp;
    TQuarvoPanel *PNH, *PNV;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void NameChange();
    void WidthChange();
    void FormatClick();
};

class TYFRM_ReportColHeaderText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportColHeaderText)
public:
    explicit TYFRM_ReportColHeaderText(QWidget* Parent = nullptr);
    ~TYFRM_ReportColHeaderText() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoRadioButton *RBSimple, *RBRTF;
    TQuarvoPanel *pan_Simple, *pan_RTF;
    TQuarvoMemo* TextMemo;
    TYFRM_BasicRTF* RTFFrame;
    TYClass_ReportColParams* ReportColParams() const { return FReportColParams; }

protected:
    void FillEdits() override;

private:
    void KindClick();
    void MemoChange();
    void ShowPanels();

    TYClass_ReportColParams* FReportColParams = nullptr;  // not owned
};

// Picks the column whose intermediate lines the current column takes: OK
// only for a column the current one may refer to (not itself, inside the
// collection, no circle).
class TDlg_SelectReportCol : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_SelectReportCol(QWidget* Parent = nullptr);
    void prepare(quint32 CaptionID, TYClass_ReportCols* Collection, TYClass_ReportCol* CurrentCol);
    // The item at Row chosen (a click): OK enabled when it may be used.
    void select(int Row);
    // True with a column chosen that may be used; closes with OK then.
    bool tryAccept();
    TYClass_ReportCol* result() const { return FSelectedItem; }

    QListWidget* ListView;
    QPushButton *ButtonOk, *ButtonCancel;

private:
    TYClass_ReportCol* FSelectedItem = nullptr;
    TYClass_ReportCol* FCurrentCol = nullptr;
    TYClass_ReportCols* FCollection = nullptr;
};

// The modal chooser: true on OK with the chosen column.
bool SelectReportCol(quint32 CaptionID, TYClass_ReportCols* Collection, TYClass_ReportCol* CurrentCol,
                     TYClass_ReportCol*& Chosen, QPoint At);

class TYFRM_ReportColContentOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportColContentOptions)
public:
    explicit TYFRM_ReportColContentOptions(QWidget* Parent = nullptr);
    ~TYFRM_ReportColContentOptions() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    // The column chooser (tests answer for it): true on OK with the column.
    std::function<bool(TYClass_ReportCols* Collection, TYClass_ReportCol* Current, TYClass_ReportCol*& Chosen,
                       QPoint At)>
        ChooseColumn;

    TQuarvoGroupBox *GBVis, *grp_Cells, *GBCalc;
    TQuarvoCheckBox *cbx_RemoveEmpty, *CBRemove, *CBRemLine, *cbx_UseLineFromOtherColumn,
        *cbx_RemBetweenLines, *CBUseInFooter;
    TQuarvoLabel *lbl_RemoveContent, *LBRemove, *IMLineFromOtherColumn;
    QLineEdit *tbx_RemoveEmptyString, *tbx_LineFromOtherColumn;
    TYClass_ReportColParams* ReportColParams() const { return FReportColParams; }

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Enable();
    void RefreshValidation();
    void CheckChange(QObject* Box);
    void ChooseOtherColumn();

    TYClass_ReportColParams* FReportColParams = nullptr;  // not owned
    bool FChoosing = false;
};

class TYFRM_ReportColLegendText : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportColLegendText)
public:
    explicit TYFRM_ReportColLegendText(QWidget* Parent = nullptr);

    TQuarvoCheckBox* cbx_ShowAlways;
    TQuarvoLabel* lbl_LegendText;
    QLineEdit* tbx_LegendText;
};

class TYFRM_YReportCellDesign : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YReportCellDesign)
public:
    explicit TYFRM_YReportCellDesign(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The macro editor of the condition (tests answer for it).
    TGrfEditMacro EditMacro;

    TQuarvoLabel *LBName, *LBCondition;
    QLineEdit* EDName;
    TQuarvoRadioButton *RBConditionRecord, *RBCondResult, *RBCondConf, *RBNum, *RBAlpha, *RBDate,
        *RBTimeStamp;
    TQuarvoMemo* TextMemo;
    TQuarvoGroupBox* GBCellFormat;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Enable();
    void NameChange();
    void FormatClick();
    void EditCondition();

    bool FEditing = false;
};

// The format buttons' value for a stored cell text format: 0 alphanumeric,
// 4 date, 8 timestamp, anything else numeric (2).
int ReportCellFormatShown(int Stored);
