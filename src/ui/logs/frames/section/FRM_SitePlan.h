// The property frames of a site plan in the graphic editor's tree: the plan
// itself (the work's steps, start and close, break up, name, automatic
// page, layout overview), the gateway of its object list to the objects
// tool window, its parameters (scale or paper size, position, the smallest
// paper), its scene list with scenario files (".ypz"), one scene, and the
// label calculation options.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/logs/frames/section/FRM_SectionScenes.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TYClass_SitePlan;
class TYClass_SitePlanParams;
class TYClass_SitePlanScene;
class TYClass_SitePlanScenes;
class TYFRM_Collection;
class TYFRM_ZReihenfolge;

class TYFRM_SitePlan : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlan)
public:
    explicit TYFRM_SitePlan(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;

    void EDNameChange();
    void BTSClick();
    void BTAClick();
    void CBKPageClick();
    void CBUseInLayoutOverviewClick();

    QLabel *P1, *P2, *P3, *P4;
    QPushButton *BTS, *BTA;
    TQuarvoCheckBox *CBKPage, *CBUseInLayoutOverview;
    QLineEdit* EDName;
    TYFRM_ZReihenfolge* ZOrder = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_SitePlan* Plan() const;
};

// The object list's gateway to the site plan's objects tool window.
class TYFRM_SiteplanObjects : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SiteplanObjects)
public:
    explicit TYFRM_SiteplanObjects(QWidget* Parent = nullptr);
    QPushButton* BTS;
};

class TYFRM_SitePlanParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SitePlanParams)
public:
    explicit TYFRM_SitePlanParams(QWidget* Parent = nullptr);
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EdMapScaleChange();
    void RBSizeClick(bool Paper);
    void EDSizeChange(bool Width);
    void EDSConstrainsChange();
    void ST4REPosChange(bool X);
    void CBKPageClick();

    TQuarvoGroupBox *GBSize, *GBS;
    TQuarvoRadioButton *RBSizeScale, *RBSizePaper;
    TQuarvoPanel *PNScale, *PNSize;
    TQuarvoSpinEdit *EdMapScale, *EDWidth, *EDHeight, *ST4REPosX, *ST4REPosY;
    QLabel *ST4LBSLC, *ST4LBSHC, *LBSizeScale, *ST4Min, *ST4LBMinT;
    QLineEdit* EDSConstrains;
    TQuarvoCheckBox* CBKPage;

protected:
    void FillEdits() override;

private:
    TYClass_SitePlanParams* Params() const;
    TYClass_SitePlan* Plan() const;
    void ShowSizes();
    void ShowSizeScale();
    void ShowSizeOption();
};

class TYFRM_SiteplanScenes : public TYFRM_SceneSetFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SiteplanScenes)
public:
    explicit TYFRM_SiteplanScenes(QWidget* Parent = nullptr);
    // A file without scenes changes nothing (it is read as stored, without
    // a new set's default scenes).
    bool LoadScenesFromFile(const QString& FileName) override;

private:
    TYClass_SitePlanScenes* Scenes() const;
};

class TYFRM_SiteplanScene : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SiteplanScene)
public:
    explicit TYFRM_SiteplanScene(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void EDNameChange();
    void CBVisibleClick();
    void EdOffsetChange(bool X);

    QLineEdit* EDName;
    TQuarvoCheckBox* CBVisible;
    TQuarvoGroupBox* GBOffset;
    TQuarvoSpinEdit *EdOX, *EdOY;

protected:
    void FillEdits() override;

private:
    TYClass_SitePlanScene* Scene() const;
};

class TYFRM_SiteplanCalculationOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SiteplanCalculationOptions)
public:
    explicit TYFRM_SiteplanCalculationOptions(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox *CBIgnoreLimits, *CBIgnoreOverlapping, *CBTickToSymbolCenter, *CBTextAlignToTick;
    TQuarvoSpinEdit* EDML;

protected:
    void FillEdits() override;

private:
    TYClass_SitePlanParams* Params() const;
    void Changed();
};
