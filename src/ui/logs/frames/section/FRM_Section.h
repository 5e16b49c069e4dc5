// The property frames of a cross section in the graphic editor's tree: the
// section itself (the work's steps, start and stop, break up, refresh,
// name, visibility, automatic page), the gateways of its object list and
// line to the tool windows, and its parameters (scales, position, the
// smallest paper that holds it).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TQuarvoCheckBox;
class TQuarvoSpinEdit;
class TYClass_Section;
class TYClass_SectionParams;
class TYFRM_ZReihenfolge;

// The finish dialog the frames pass when section work ends: the object link
// type dialog unless replaced (tests).
bool SectionFinishDialog(QObject* Owner, TYClass_Section& Section, bool MayChoose, bool& LinkToObjects);

class TYFRM_Section : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Section)
public:
    explicit TYFRM_Section(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;

    void EDNameChange();
    void BTSClick();
    void BTOClick();
    void BTAClick();
    void BTRClick();
    void BTVisClick(bool Visible);
    void CBKPageClick();

    QLabel *LB1, *LB2, *LB3, *LB4;
    QPushButton *BTS, *BTO, *BTA, *BTR, *BTVis, *BTUnVis;
    TQuarvoCheckBox* CBKPage;
    QLineEdit* EDName;
    TYFRM_ZReihenfolge* ZOrder = nullptr;  // owned through the frame

protected:
    void FillEdits() override;

private:
    TYClass_Section* Section() const;
};

// The object list's gateway to the objects tool window.
class TYFRM_SectionObjects : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionObjects)
public:
    explicit TYFRM_SectionObjects(QWidget* Parent = nullptr);
    QPushButton* BTS;
};

// The line's gateway to the line tool window.
class TYFRM_SectionPoints : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionPoints)
public:
    explicit TYFRM_SectionPoints(QWidget* Parent = nullptr);
    QPushButton* BTS;
};

class TYFRM_SectionParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SectionParams)
public:
    explicit TYFRM_SectionParams(QWidget* Parent = nullptr);
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void ST4REHorScaleChange();
    void ST4REVerScaleChange();
    void CBAltSClick();
    void REScaleAltChange();
    void ST4REPosChange(bool X);
    void CBKPageClick();

    TQuarvoSpinEdit *ST4REHorScale, *ST4REVerScale, *REScaleAlt, *ST4REPosX, *ST4REPosY;
    TQuarvoCheckBox *CBAltS, *CBKPage;
    QLabel *ST4LBSLC, *ST4LBSHC, *ST4Min, *ST4LBMinT;

protected:
    void FillEdits() override;

private:
    TYClass_SectionParams* Params() const;
    TYClass_Section* Section() const;
    void ShowSizes();
};
