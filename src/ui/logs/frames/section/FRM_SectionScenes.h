// The property frames of a cross section's scenes: the scene list with its
// scenario files (".ysz"), one scene's name, size, offsets and use, the
// objects a scene is drawn at with their own offsets, the placement of the
// distance ruler, horizontal scale and legend scenes, and the ruler's and
// horizontal scale's options; beside them the elevation options.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TYClass_Section;
class TYClass_SectionHorScaleGraphic;
class TYClass_SectionObjectInfoOptions;
class TYClass_SectionParams;
class TYClass_SectionScene;
class TYClass_SectionScenes;
class TYFRM_Collection;

// A scene list with its scenario files: the load and save buttons above the
// collection editor. Each kind reads its own files and replaces its scenes.
class TYFRM_SceneSetFrame : public TY3PropertyFrame {
    Q_OBJECT
public:
    TYFRM_SceneSetFrame(quint32 FilterRes, const char* DialogKey, QWidget* Parent);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    void BTLoadClick();
    void BTSaveClick();
    // Behind the file dialogs. A file that cannot be read, or whose header
    // is not the scene set's, shows its message; a set without scenes
    // changes nothing. True when the scenes were replaced.
    virtual bool LoadScenesFromFile(const QString& FileName) = 0;
    void SaveScenesToFile(const QString& FileName);

    TQuarvoSpeedButton *BTLoad, *BTSave;
    TYFRM_Collection* Collection = nullptr;  // owned through the frame

protected:
    void FillEdits() override;
    // Reads the file into Loaded (its header checked); false after telling
    // why it could not.
    bool ReadScenarioFile(const QString& FileName, TY_Quarvo& Loaded);
    // Scenes takes Loaded's scenes: the collection editor lets go of its list
    // (its items name the scenes that go) and shows the new ones after.
    void ReplaceScenes(TY_Quarvo& Scenes, const TY_Quarvo& Loaded);

private:
    quint32 FFilterRes;
    QString FDialogKey;
};

class TYFRM_SectionScenes : public TYFRM_SceneSetFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionScenes)
public:
    explicit TYFRM_SectionScenes(QWidget* Parent = nullptr);
    bool LoadScenesFromFile(const QString& FileName) override;

private:
    TYClass_SectionScenes* Scenes() const;
};

// Where a scene of a kind may be sized and moved.
struct TSectionSceneEnabling {
    bool WideAuto = true, WideUser = true, WideEdit = true, Height = false, OffsetY = false;
};
// Kind is the scene element's TYL_OType; AutoWidth whether UserWide is -1.
TSectionSceneEnabling SectionSceneEnabling(quint8 Kind, bool AutoWidth);

class TYFRM_SectionScene : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionScene)
public:
    explicit TYFRM_SectionScene(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDNameChange();
    void CBVisibleClick();
    void RBWideClick(bool Automatic);
    void EDSizeChange(TQuarvoSpinEdit* Edit);
    void RBObjectsClick(quint8 Type);

    QLineEdit* EDName;
    TQuarvoCheckBox* CBVisible;
    TQuarvoGroupBox *GBWide, *GBOffset, *GBObjects;
    TQuarvoRadioButton *RBWideAuto, *RBWideUser, *RBObjectsUser, *RBObjectsLeft, *RBObjectsRight;
    TQuarvoSpinEdit *EDWideUser, *EDHeightUser, *EdOX, *EdOY;

protected:
    void FillEdits() override;

private:
    TYClass_SectionScene* Scene() const;
    void Enable();
};

// The distance ruler's, horizontal scale's and legend's scene frames: they
// edit the scene itself (name, visibility, top or bottom, Y offset) and the
// start and end of their element.
class TYFRM_SectionSceneSpecial : public TY3PropertyFrame {
    Q_OBJECT
public:
    enum class TKind { ObjectInfo, HorScale, Legend };
    TYFRM_SectionSceneSpecial(TKind Kind, QWidget* Parent);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDNameChange();
    void CBVisibleClick();
    void RBPosClick(bool Top);
    void EdOYChange();
    void EdStartEndChange(bool Start);
    void EDHeightChange();
    void EDMinWidthChange();
    void TBRelXChange();

    QLineEdit* EDName;
    TQuarvoCheckBox* CBVisible;
    TQuarvoRadioButton *RBTop, *RBBottom;
    TQuarvoSpinEdit *EdOY, *EdStart, *EdEnd;
    TQuarvoSpinEdit* EDHeight = nullptr;    // the ruler's
    TQuarvoSpinEdit* EDMinWidth = nullptr;  // the horizontal scale's
    QSlider* TBRelX = nullptr;              // the horizontal scale's

protected:
    void FillEdits() override;
    TYClass_SectionScene* Scene() const;

private:
    TKind FKind;
};

class TYFRM_SectionSceneObjectInfo : public TYFRM_SectionSceneSpecial {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionSceneObjectInfo)
public:
    explicit TYFRM_SectionSceneObjectInfo(QWidget* Parent = nullptr)
        : TYFRM_SectionSceneSpecial(TKind::ObjectInfo, Parent)
    {
    }
};

class TYFRM_SectionSceneHorScale : public TYFRM_SectionSceneSpecial {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionSceneHorScale)
public:
    explicit TYFRM_SectionSceneHorScale(QWidget* Parent = nullptr)
        : TYFRM_SectionSceneSpecial(TKind::HorScale, Parent)
    {
    }
};

class TYFRM_SectionSceneLegend : public TYFRM_SectionSceneSpecial {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionSceneLegend)
public:
    explicit TYFRM_SectionSceneLegend(QWidget* Parent = nullptr)
        : TYFRM_SectionSceneSpecial(TKind::Legend, Parent)
    {
    }
};

class TYFRM_SectionSceneObjects : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionSceneObjects)
public:
    explicit TYFRM_SectionSceneObjects(QWidget* Parent = nullptr);

    void ObjectsViewItemChanged(int Row);
    void SBAddDeleteClick(bool Add);
    void EdOffsetChange(bool X);

    QListWidget* ObjectsView;
    TQuarvoSpeedButton *SB_Add, *SB_Delete;
    TQuarvoSpinEdit *EdOX, *EdOY;
    QLabel* LBOY;

protected:
    void FillEdits() override;

private:
    TYClass_Section* Section() const;
    TYClass_SectionScene* Scene() const;
    void ShowOffsets();
    std::vector<TY_Quarvo*> FListed;  // the section objects of the entries, not owned
};

class TYFRM_SectionObjectInfoOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionObjectInfoOptions)
public:
    explicit TYFRM_SectionObjectInfoOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDCaptionChange();
    void EDMacroChange();
    void BTMacroClick();
    void CBL_TRCChange();
    void RBPosClick(bool Below);

    // The macro text dialog (tests answer for it).
    std::function<bool(TY_Quarvo* Object, QString& Macro)> OnEditMacro;

    QLineEdit *EDCaption, *EDMacro;
    QPushButton* BTMacro;
    TQuarvoCBDropDown* CBL_TRC;
    TQuarvoRadioButton *RBBelow, *RBBetween;

protected:
    void FillEdits() override;

private:
    TYClass_SectionObjectInfoOptions* Options() const;
};

class TYFRM_SectionHorScaleGraphic : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionHorScaleGraphic)
public:
    explicit TYFRM_SectionHorScaleGraphic(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoRadioButton *RBDiv1, *RBDiv2, *RBDiv4, *RBStyleRectangles, *RBStyleSimple, *RBLTop, *RBLBot,
        *RBUnitAuto, *RBUnitMan;
    TQuarvoSpinEdit *EDRectH, *EDTickL;
    QLineEdit* EDUnit;
    QLabel* LBAuto;

protected:
    void FillEdits() override;

private:
    TYClass_SectionHorScaleGraphic* Graphic() const;
    void Changed();
};

// The whole-millimetre lengths of the horizontal scale: clamped to 0-5 mm,
// rounded (halves to even) and stored in tenths.
qint16 SectionHorScaleLengthStored(double Millimetres);

class TYFRM_SectionElevationOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionElevationOptions)
public:
    explicit TYFRM_SectionElevationOptions(QWidget* Parent = nullptr);

    void NNFieldsChange();
    void CBAngleChange();
    void Changed(TQuarvoCheckBox* Box);

    TQuarvoCBDropDown* NNFields;
    TQuarvoCheckBox *UseAngle, *CBCut, *CBCutGOK;
    QLineEdit* CBAngle;
    TQuarvoSpinEdit *EDCut, *EDCutGOK;

protected:
    void FillEdits() override;

private:
    TYClass_SectionParams* Params() const;
};
