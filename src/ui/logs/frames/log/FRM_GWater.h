// The property frames of a log's groundwater column: the table read, the
// symbols, tags and their colours, and the level texts with their font.
#pragma once

#include "ui/logs/frames/log/FRM_LogSideParts.h"

// Pointers and parameters of these classes are all that appears below, so the full definitions are
// needed only where the members are used.
class QLabel;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoSpinEdit;
class TYClass_GWaterGraphicOptions;
class TYClass_GWaterSource;
class TYClass_GWaterTextOptions;
class TYFRM_FontBasicOpaque;

// Edits which table the column reads and, through Multi, the number of the object meant inside a
// multi-object frame.
class TYFRM_GWaterDataSource : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GWaterDataSource)
public:
    explicit TYFRM_GWaterDataSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBSourcesChange();
    void EDIndexChange();

    // These pointers have no initial value; the constructor sets them before any handler can run.
    TQuarvoCBDropDownList* CBSources;
    QLabel *LBAuto, *LBSelTab;
    // Held by value, but its controls don't exist until the constructor calls Create.
    TLogMultiObjectGroup Multi;

protected:
    void FillEdits() override;

private:
    TYClass_GWaterSource* Source() const;
    void RefreshTableLabel();
};

// Derives from the plain property frame, as nothing here depends on the element shown.
class TYFRM_GWaterGraphicOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GWaterGraphicOptions)
public:
    explicit TYFRM_GWaterGraphicOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBL_TRCChange();
    // Needs one of this frame's own checks; another box would store nothing yet still post a
    // change.
    void CBClick(TQuarvoCheckBox* Box);

    TQuarvoCBDropDown* CBL_TRC;
    TQuarvoGroupBox *GBSymb, *GBTicks, *GBTxt;
    TQuarvoCheckBox *CBLegend, *CBSymbol, *CBSymDic, *CBTicks, *CBTicksDic, *cbx_DrawToLeft, *CBTxtDic,
        *CBAutoXWide;

protected:
    void FillEdits() override;

private:
    TYClass_GWaterGraphicOptions* Options() const;
};

class TYFRM_GWaterText : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GWaterText)
public:
    explicit TYFRM_GWaterText(QWidget* Parent = nullptr);
    // Overridden to pass the font object on to FontFrame at every binding.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBClick(TQuarvoCheckBox* Box);
    void EdKommaChange();

    TQuarvoCheckBox *CBDepth, *CBDepthAbs, *CBAngle, *CBData, *CBDataExt;
    TQuarvoSpinEdit* EdKomma;
    TYFRM_FontBasicOpaque* FontFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_GWaterTextOptions* Options() const;
    // To be called after each change of the depth switch and after filling.
    void Enabling();
};
