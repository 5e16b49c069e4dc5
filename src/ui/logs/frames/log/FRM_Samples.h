// The property frames of a log's sample column: graphic or table, the
// symbols and boxes with their standard, which samples are drawn, and the
// sample texts with their macro.
#pragma once

#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/log/FRM_LogColumn.h"
#include "ui/logs/frames/log/FRM_LogSideParts.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class TQuarvoButton;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_SampleDrawType;
class TYClass_SampleGraphic;
class TYClass_SampleGraphicOptions;
class TYClass_SampleSourceOptions;
class TYClass_SampleText;
class TYClass_SampleTextMacro;
class TYClass_SampleTextOptions;

// Graphic or table, plus the automatic width. In the tests a click on RBTable or on CBAutoX is
// answered by one Recalculate.
class TYFRM_SampleDrawType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SampleDrawType)
public:
    explicit TYFRM_SampleDrawType(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    void CBAutoXClick();
    TQuarvoRadioButton *RBGraphic, *RBTable;
    TQuarvoCheckBox* CBAutoX;

protected:
    void FillEdits() override;

private:
    TYClass_SampleDrawType* DrawType() const;
};

class TYFRM_SampleGraphicOptions : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SampleGraphicOptions)
public:
    explicit TYFRM_SampleGraphicOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBL_TRCChange();
    void CBFieldsChange();
    void CBClick(TQuarvoCheckBox* Box);
    // The box size is stored in tenths of a millimetre but edited in whole ones: a stored 25 shows
    // as 2, and a typed 3 is stored as 30. Showing a value must not write it back, or 25 would
    // turn into 20.
    void EdWidthChange();
    void EDHeightChange();

    TQuarvoCBDropDown *CBL_TRC, *CBFields;
    QLabel *LBSelNorm, *LBKast;
    // While CBIntv is checked EDHeight is disabled, yet the stored height stays, so unchecking
    // finds the old value again.
    TQuarvoCheckBox *CBDrawColors, *CBDrawTicks, *CBDrawIntervall, *CBLegend, *CBIntv;
    TQuarvoSpinEdit *EdWidth, *EDHeight;
    // Called with the number of the chosen standard before it is stored. If it throws, the old
    // standard stays, the list goes back to it and no change is reported.
    TLogLoadStandardLibraries LoadLibraries;
    // The default sign field of the sample table, found at set-up.
    QString DefPrbSignField;

protected:
    void FillEdits() override;

private:
    // The frame is bound to the TYClass_SampleGraphicOptions, while the edited values lie in its
    // SampleGraphic.
    TYClass_SampleGraphic* Graphic() const;
    void Enabling();
};

class TYFRM_SampleSourceOptions : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SampleSourceOptions)
public:
    explicit TYFRM_SampleSourceOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void EDArtenChange();
    void RBIncludeClick();
    void CBFieldsChange();
    void CBSampleBegChange();
    void CBSampleEndChange();
    void EDIndexChange();

    QLabel *LBSed, *LBSam;
    QLineEdit* EDArten;
    TQuarvoRadioButton *RBInc, *RBEx;
    TQuarvoCBDropDown *CBFields, *CBSampleBeg, *CBSampleEnd;
    // The object number; its edit stays disabled outside a multi-object frame.
    TLogMultiObjectGroup Multi;
    // Shown in CBFields when the stored field is empty. Choosing this name, in whatever case,
    // stores an empty field again.
    QString DefPrbSignField;

protected:
    void FillEdits() override;

private:
    TYClass_SampleSourceOptions* Source() const;
};

class TYFRM_SampleText : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SampleText)
public:
    explicit TYFRM_SampleText(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBL_TRCChange();
    void CBDataClick();
    void CBOverlappClick();
    // Stores 1 for top, 2 for centre and 3 for bottom. When shown, a stored value other than 1 or
    // 2 checks RBBottom.
    void RBAlignClick();

    TQuarvoCBDropDown* CBL_TRC;
    QLabel* LBSelNorm;
    TQuarvoCheckBox *CBData, *CBOverlapp;
    TQuarvoRadioButton *RBTop, *RBCenter, *RBBottom;

protected:
    void FillEdits() override;

private:
    // The frame is bound to the TYClass_SampleText; the edited values lie in its
    // SampleTextOptions.
    TYClass_SampleTextOptions* Options() const;
};

// The type of a macro frame's text and the user's own macro: kept while
// another type shows the default, given back when the user switches back.
class TLogUserMacroKeeper {
public:
    void Forget()
    {
        FMacro.clear();
        FKept = false;
    }
    void Keep(const QString& Macro)
    {
        FMacro = Macro;
        FKept = true;
    }
    // A flag of its own is needed because an empty macro can be kept too; an empty Macro() alone
    // does not tell that nothing was kept.
    bool Kept() const { return FKept; }
    // Ask Kept() first. The reference points at the member, so a later Keep or Forget changes what
    // the caller sees.
    const QString& Macro() const { return FMacro; }

private:
    QString FMacro;
    bool FKept = false;
};

class TYFRM_SampleTextMacro : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SampleTextMacro)
public:
    explicit TYFRM_SampleTextMacro(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBClick();
    void TextMemoChange();
    void BTCreateClick();

    TQuarvoRadioButton *RBDefault, *RBUser;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TGrfEditMacro EditMacro;
    // The sample column's default macro (tests replace it); null when the
    // macro lies in no sample column.
    std::function<std::optional<QString>(TYClass_SampleTextMacro& Macro)> DefaultMacro;

protected:
    void FillEdits() override;

private:
    TYClass_SampleTextMacro* Macro() const;
    void Status();
    // The default's text goes into the same property as the user's macro, so without this copy
    // switching to the default would lose what the user wrote.
    TLogUserMacroKeeper FUser;
};
