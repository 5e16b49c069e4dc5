// The property frames of the look of a site plan's scene elements: the map
// frame's borders, grid and grid labels, the frame's position inside a map
// layout, and the object symbol's symbol, colour, size and outline (each
// fixed or read from a general-data field of the object).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QComboBox;
class QSlider;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TSignBox;
class TYFRM_BasicLineHorz;
class TYFRM_FontBasicOpaque;

class TYFRM_SitePlanBorders : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanBorders)
public:
    explicit TYFRM_SitePlanBorders(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCheckBox *CBLeft, *CBRight, *CBTop, *CBBottom;
    TYFRM_BasicLineHorz* LineFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    void Changed();
};

class TYFRM_SitePlanGrid : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanGrid)
public:
    explicit TYFRM_SitePlanGrid(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    void CBDrawClick();
    void RBDivisionClick();
    // A step below 0.1 m, a count below 1 or a text that is no number is
    // refused: the model keeps its value (a grid drawn "every step" must end).
    void EDAbstChange();
    void EDStepCountChange();

    TQuarvoCheckBox *CBHor, *CBVer;
    TQuarvoRadioButton *RBAbstand, *RBStepCount;
    TQuarvoSpinEdit *EDAbst, *EDStepCount;
    TYFRM_BasicLineHorz* LineFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;
};

class TYFRM_SitePlanGridText : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanGridText)
public:
    explicit TYFRM_SitePlanGridText(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCheckBox *CBTop, *CBRTop, *CBBottom, *CBRBottom, *CBLeft, *CBRLeft, *CBRight, *CBRRight;
    TQuarvoSpinEdit* EDKomma;
    TYFRM_FontBasicOpaque* FontFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    void SideClick(TQuarvoCheckBox* Box);
};

// A map layout's site-plan frame: its offsets from the map.
class TYFRM_SitePlanFrame : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanFrame)
public:
    explicit TYFRM_SitePlanFrame(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoSpinEdit *EDX, *EDY;

protected:
    void FillEdits() override;

private:
    void OffsetChange(bool X);
};

class TYFRM_SitePlanSymbolType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanSymbolType)
public:
    explicit TYFRM_SitePlanSymbolType(QWidget* Parent = nullptr);

    // Raises (after putting the previous library back) when the chosen
    // library cannot be loaded.
    void CBSymbTabsChange();
    void TheSymbBoxChange();
    void RBReadClick();
    void CBVarsChange();
    void TBAngleChange();
    void EdAngleChange();

    QComboBox* CBSymbTabs;
    TSignBox* TheSymbBox;
    TQuarvoRadioButton *RBNoRead, *RBRead;
    QComboBox* CBVars;
    QSlider* TBAngle;
    TQuarvoSpinEdit* EdAngle;

protected:
    void FillEdits() override;

private:
    void SelectLibraryInList(const QString& Name);
    void ShowLibrary(const QString& Name, quint16 Number);
    void Enable();
};

class TYFRM_SitePlanColorType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanColorType)
public:
    explicit TYFRM_SitePlanColorType(QWidget* Parent = nullptr);

    TQuarvoGDIComboBox* ColorBox;
    TQuarvoRadioButton *RBNoRead, *RBRead, *RBOp, *RBTrans;
    QComboBox* CBVars;

protected:
    void FillEdits() override;

private:
    void Enable();
};

class TYFRM_SitePlanSizeType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanSizeType)
public:
    explicit TYFRM_SitePlanSizeType(QWidget* Parent = nullptr);

    TQuarvoRadioButton *RBNoRead, *RBRead;
    TQuarvoLabel *LBX, *LBY;
    TQuarvoSpinEdit *EDX, *EDY;
    QComboBox* CBVars;

protected:
    void FillEdits() override;

private:
    void Enable();
};

class TYFRM_SitePlanSymbolParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanSymbolParams)
public:
    explicit TYFRM_SitePlanSymbolParams(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCheckBox* CBColFromS;
    TYFRM_BasicLineHorz* LineFrame = nullptr;  // owned through the frame

protected:
    void FillEdits() override;
};

// The general-data field list of the site plan above Object ("text [key]"
// lines, sorted) and the line whose key is Key selected (none otherwise).
void SitePlanFillFieldList(QComboBox* Box, const TY_Quarvo* Object, const QString& Key);
