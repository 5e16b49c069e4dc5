// The compact fill frames: the vector sign of a layer query's class or a
// graphic symbol (one library sign with its colours and a preview), and the
// fill and outline of a symbol (a raster sign, its two colours and the
// outline's line), made of the part frames below.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QWidget>

class QComboBox;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TSignBox;
class TYClass_GraphicSign;
class TYClass_MergedSign;
class TYClass_SignColors;
class TYFRM_BasicLineHorz;

// The bitmap sign of a merged sign's first main sign.
class TYFRM_SimpleRaster : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SimpleRaster)
public:
    explicit TYFRM_SimpleRaster(QWidget* Parent = nullptr);
    void TheSignBoxChange();
    TSignBox* TheSignBox;

protected:
    void FillEdits() override;

private:
    TYClass_MergedSign* MergedSign() const;
};

// Background and foreground from the standard colours, and transparency.
class TYFRM_SimpleSignColors : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SimpleSignColors)
public:
    explicit TYFRM_SimpleSignColors(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void BackColBoxChange();
    void SignColBoxChange();
    void CBTransClick();

    TQuarvoLabel *LBBack, *LBSign;
    TQuarvoGDIComboBox *BackColBox, *SignColBox;
    TQuarvoCheckBox* CBTrans;

protected:
    void FillEdits() override;

private:
    TYClass_SignColors* Colors() const;
};

// The sign ("SubFrameSign") and colours ("SubFrameColors") of an outline's
// sign, then its line ("SubFrameLine").
class TYFRM_SymbolSignOutLine : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SymbolSignOutLine)
public:
    explicit TYFRM_SymbolSignOutLine(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TYFRM_SimpleRaster* SignFrame;
    TYFRM_SimpleSignColors* ColorsFrame;
    TQuarvoBevel* Bevel;
    TQuarvoLabel* LBOutLine;
    TYFRM_BasicLineHorz* LineFrame;

protected:
    void FillEdits() override;
};

// The preview of a whole graphic sign as the sign registry draws it.
class TGrfVectorSignPreview : public QWidget {
    Q_OBJECT
public:
    explicit TGrfVectorSignPreview(QWidget* Parent = nullptr) : QWidget(Parent) {}
    const TYClass_GraphicSign* Sign = nullptr;  // not owned

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// One library sign of a graphic sign with its colours.
class TYFRM_SimpleVectorSign : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SimpleVectorSign)
public:
    explicit TYFRM_SimpleVectorSign(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Raises 1614 (after putting the previous library back) when the
    // chosen library cannot be loaded.
    void CBSignTabsChange();
    void TheSignBoxChange();
    void RBDefaultClick();
    void RBUserClick();
    void BackColBoxChange();
    void SignColBoxChange();
    // 203 below a layer's single query (its pictures are made anew), else 201.
    quint16 ChangeCode() const;

    TQuarvoLabel* LBTable;
    QComboBox* CBSignTabs;
    TSignBox* TheSignBox;
    TQuarvoLabel* LBColors;
    TQuarvoRadioButton *RBDefault, *RBUser;
    TQuarvoLabel *LBBack, *LBSign;
    TQuarvoGDIComboBox *BackColBox, *SignColBox;
    TQuarvoLabel* LBPreview;
    TGrfVectorSignPreview* MonBox;

protected:
    void FillEdits() override;

private:
    TYClass_GraphicSign* Sign() const;
    void SelectLibraryInList(const QString& Name);
    void SetStatus();
    void ApplyDefaultColors();
    void Changed();
};
