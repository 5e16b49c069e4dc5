// The frames of paper sizes: one paper size (name, width and height shown
// in centimetres or inches), the sizes a graphic offers in its layout
// overview, and the quick setting that picks one of them for the page.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/frames/Y3BFrame.h"

class QComboBox;
class QLineEdit;
class QTreeWidgetItem;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_PageParams;
class TYClass_PaperSize;
class TYClass_PaperSizes;

// The centimetres per inch of the shown values.
constexpr double kCmPerInch = 2.54;

class TYFRM_PaperSize : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PaperSize)
public:
    explicit TYFRM_PaperSize(QWidget* Parent = nullptr);

    TYClass_PaperSize* PaperSize() const;
    // The shown unit; the model holds centimetres in either.
    bool InInch() const { return FInch; }
    void SetInch(bool Inch);
    void NameChanged();
    void SizeChanged(bool Height);

    QLineEdit* tbx_Name = nullptr;
    TQuarvoRadioButton* rbt_Metric = nullptr;
    TQuarvoRadioButton* rbt_Us = nullptr;
    TQuarvoSpinEdit* tbx_Height = nullptr;
    TQuarvoSpinEdit* tbx_Width = nullptr;

protected:
    void FillEdits() override;

private:
    bool FInch = false;
};

// The sizes offered in the layout overview: the system's and the graphic's
// sizes checked when the graphic offers them; the page's own size always.
class TYFRM_Graphic_PaperSizes : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Graphic_PaperSizes)
public:
    explicit TYFRM_Graphic_PaperSizes(QWidget* Parent = nullptr);
    ~TYFRM_Graphic_PaperSizes() override;

    // The list is the page's list of sizes; the page parameters its parent.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TYClass_PaperSizes* GraphicList() const;
    TYClass_PageParams* Params() const { return FParams; }
    TYClass_PaperSizes* PreparedList() const { return FList.get(); }
    QTreeWidgetItem* NodeAt(int Index) const;

    void NodeCheckChanged(QTreeWidgetItem* Node);
    // The graphic's sizes unknown to the system written to "PAPERSIZES.SYS".
    void AddPaperFormatClick();

    TQuarvoLabel* lbl_Help = nullptr;
    TQuarvoCxTreeList* TreePaperSizes = nullptr;
    TQuarvoCheckBox* cbx_AllowOrientationChange = nullptr;
    TQuarvoPanel* PNWarning = nullptr;
    TQuarvoLabel* lbl_Warning = nullptr;
    QPushButton* btn_Warning = nullptr;

protected:
    void FillEdits() override;

private:
    void Prepare();

    TYClass_PageParams* FParams = nullptr;  // not owned
    QuarvoPtr<TYClass_PaperSizes> FList;
    bool FBuilding = false;
};

// The quick setting of the page's size among the graphic's sizes.
class TYFRM_QVC_PaperSizes : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVC_PaperSizes)
public:
    explicit TYFRM_QVC_PaperSizes(QWidget* Parent = nullptr);
    // The list is no longer shown as the quick view's choice (IsQVC).
    ~TYFRM_QVC_PaperSizes() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TYClass_PaperSizes* List() const;
    TYClass_PageParams* Params() const { return FParams; }
    void PaperSizeChosen(int Index);
    void OrientationClicked(bool Landscape);

    TQuarvoLabel* lbl_PaperSizes = nullptr;
    QComboBox* ddl_PaperSizes = nullptr;
    TQuarvoGroupBox* GBAlign = nullptr;
    TQuarvoRadioButton* rbt_AlignPortrait = nullptr;
    TQuarvoRadioButton* rbt_AlignLandscape = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_PageParams* FParams = nullptr;  // not owned
    bool FGroupRemoved = false;
};
