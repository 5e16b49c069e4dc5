// The property frames of a log's well construction: the well version, the
// graphic switches and lines, the horizontal scale, the texts of the well
// and of each of its tables, and the piezometers.
#pragma once

#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/log/FRM_LogColumn.h"
#include "ui/logs/frames/log/FRM_LogSideParts.h"
#include "ui/logs/frames/log/FRM_Samples.h"

#include <functional>

// Nothing but pointers and references to these types occurs below, so a declaration is enough
// here. The helper types held by value, such as TLogMultiObjectGroup or TGrfEditMacro, need their
// full definition and come in through the includes.
class QLabel;
class TQuarvoButton;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_Piezometer;
class TYClass_Piezometers;
class TYClass_WellGraphicLines;
class TYClass_WellGraphicOptions;
class TYClass_WellHorScale;
class TYClass_WellSourceOptions;
class TYClass_WellTableText;
class TYClass_WellText;
class TYClass_WellTextOptions;
class TYFRM_BasicLineHorz;
class TYFRM_BasicLineWide;
class TYFRM_FontBasic;

class TYFRM_WellDataSource : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellDataSource)
public:
    explicit TYFRM_WellDataSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBSourcesChange();
    void EDIndexChange();

    // Has no initialiser, so the pointer is indeterminate until the constructor sets it; nothing
    // that reads it, FillEdits included, may run before that. The same holds for the other control
    // pointers declared here without nullptr.
    TQuarvoCBDropDownList* CBSources;
    TLogMultiObjectGroup Multi;

protected:
    void FillEdits() override;

private:
    TYClass_WellSourceOptions* Source() const;
};

class TYFRM_WellGraphic : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellGraphic)
public:
    explicit TYFRM_WellGraphic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBL_TRCChange();
    // The argument tells which box was clicked, so that one handler can serve several of the seven
    // boxes declared below.
    void CBClick(TQuarvoCheckBox* Box);
    void EdWidthChange();

    TQuarvoCBDropDown* CBL_TRC;
    QLabel* LBSelNorm;
    TQuarvoCheckBox *CBDrawColors, *CBDrawCasingWall, *CBDrawBorehole, *cbx_UseBLCODE, *CBDrawSpecialCasing,
        *cbx_DrawCasing, *cbx_DrawBackfill;
    TQuarvoSpinEdit* EdWidth;
    TLogLoadStandardLibraries LoadLibraries;

protected:
    void FillEdits() override;

private:
    TYClass_WellGraphicOptions* Options() const;
};

class TYFRM_WellGraphicLines : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellGraphicLines)
public:
    explicit TYFRM_WellGraphicLines(QWidget* Parent = nullptr);
    // An override replaces the base's version, so its body has to pass both arguments on, or
    // TY3PropertyFrame never learns of the new object.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void cbx_DrawCenterLineClick();

    TQuarvoCheckBox* cbx_DrawCenterLine;
    // Unlike the check box above, the three sub-frames start as null, so code that can run before
    // they are made is able to test for them.
    TYFRM_BasicLineHorz* BLine = nullptr;       // owned through the frame
    TYFRM_BasicLineWide* RLine = nullptr;       // owned through the frame
    TYFRM_BasicLineHorz* CenterLine = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_WellGraphicLines* Lines() const;
};

class TYFRM_WellHorScale : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellHorScale)
public:
    explicit TYFRM_WellHorScale(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void REScaleChange();
    void REScaleEnter();
    void CBConstClick();
    void REConstWideChange();
    void EdPercChange();
    void CBCenterClick();

    TQuarvoSpinEdit *REScale, *REConstWide, *EdPerc;
    TQuarvoCheckBox *CBConst, *CBCenter;
    // The number dialog (caption, the value in and out, the edit it is
    // placed at); true on OK. Tests answer for it.
    std::function<bool(const QString& Caption, double& Value, QWidget* At)> AskNumber;

protected:
    void FillEdits() override;
    // Qt calls this just for objects on which the frame was installed as event filter. Returning
    // true ends the event's delivery, returning false lets it go on to Watched, so events of no
    // interest have to yield false or the base's answer.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_WellHorScale* Scale() const;
    // A member rather than a local, so the value outlasts one handler call and can be seen by a
    // second one nested in it, as happens when a dialog's event loop delivers further events.
    bool FAsking = false;
};

class TYFRM_WellText : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellText)
public:
    explicit TYFRM_WellText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBClick(TQuarvoCheckBox* Box);
    void CBL_TRCChange();
    void RBAlignClick();

    TQuarvoCheckBox *CBDepth, *CBDepthAbs, *CBAngle, *CBData;
    TQuarvoCBDropDown* CBL_TRC;
    QLabel *LBSelNorm, *LBAusr;
    TQuarvoRadioButton *RBAlignAuto, *RBTop, *RBCenter, *RBBottom;
    TYFRM_FontBasic* FontFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_WellText* Text() const;
    TYClass_WellTextOptions* Options() const;
    void Enabling();
};

class TYFRM_WellTableText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellTableText)
public:
    explicit TYFRM_WellTableText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void RBTypeClick();
    void CBDrawTextClick();
    void TextMemoChange();
    void BTCreateClick();
    void RBAlignClick();

    TQuarvoGroupBox *GBArt, *GBAlign;
    // Two independent choices in one frame, type and alignment. Qt makes radio buttons with the
    // same parent exclude one another, so each set needs a parent of its own, or picking an
    // alignment would clear the type.
    TQuarvoRadioButton *RBDefault, *RBUser, *RBAAuto, *RBAMitte, *RBARand;
    TQuarvoCheckBox* CBDrawText;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TGrfEditMacro EditMacro;
    // Writes the well column's default macro into the text; false when the
    // text lies in no well column (tests replace it).
    std::function<bool(TYClass_WellTableText& Text)> DefaultMacro;

protected:
    void FillEdits() override;

private:
    TYClass_WellTableText* TableText() const;
    void Enabling();
    // Declared last, hence built after EditMacro and DefaultMacro and destroyed before them;
    // moving it changes that order.
    TLogUserMacroKeeper FUser;
};

class TYFRM_WellPiezometers : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellPiezometers)
public:
    explicit TYFRM_WellPiezometers(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBAutoRTDistClick();
    TQuarvoCheckBox* CBAutoRTDist;

protected:
    void FillEdits() override;

private:
    // Hands out the collection, whereas TYFRM_WellPiezo below works on a single
    // TYClass_Piezometer, so the two frames need different bound objects.
    TYClass_Piezometers* Piezometers() const;
};

class TYFRM_WellPiezo : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_WellPiezo)
public:
    explicit TYFRM_WellPiezo(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBDrawRTClick();
    void EDAbstChange();
    TQuarvoCheckBox* CBDrawRT;
    TQuarvoSpinEdit* EDAbst;

protected:
    void FillEdits() override;

private:
    TYClass_Piezometer* Piezometer() const;
};
