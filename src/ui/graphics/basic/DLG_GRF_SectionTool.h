// The dialogs of the layer-joining tool of cross sections: its
// configuration (which edges join the layers, the automatic end and fill),
// and the choice of the fill of the area between two joined layers, from
// the two layers' fills or the active user palette.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <functional>

class IQuarvoSectionToolItems;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TSignBox;
class TYClass_SignOutLine;

// ---- The configuration ---------------------------------------------------------------------------

class TSectionToolConfigController {
public:
    // OK: the mode (1 inner, 2 centre, 3 outer, 4 perimeter) and the two
    // switches become the current options and are written to the section
    // "SectionTool" of "ChildWindows\GRFMAIN".
    static void Apply(int ConnectionBorder, bool AutoConnect2, bool AutoFillSign);
};

class TDLG_GRF_SectionToolConfig : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_SectionToolConfig(QWidget* Parent = nullptr);
    void SetControlText() override;
    qint32 GetHelpID() const override { return 7428; }

    // The mode the radio buttons show (1 to 4); it becomes the option only on OK.
    int ChosenMode() const { return FMode; }
    void ModeClicked(int Mode);
    void OKClick();

    QRadioButton* RBInner = nullptr;
    QRadioButton* RBCenter = nullptr;
    QRadioButton* RBOuter = nullptr;
    QRadioButton* RBContur = nullptr;
    QLabel* Im[4] = {};
    QCheckBox* CBAutoConnect2 = nullptr;
    QCheckBox* CBAutoFillSign = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    QLabel* FCaption = nullptr;
    int FMode = 1;
};

// Centred at the screen point; true on OK.
bool ShowSectionToolConfigDlg(QPoint Point);

// ---- The layer-joining dialog ---------------------------------------------------------------------

// The result fill's choices, apart from the dialog.
class TSectionToolController {
public:
    TSectionToolController(const IQuarvoSectionToolItems* Graphic, TYClass_SignOutLine* ResSign)
        : GGraphic(Graphic), GResSign(ResSign)
    {
    }
    const IQuarvoSectionToolItems* GGraphic;
    TYClass_SignOutLine* GResSign;
    // The first (Left) or the last item's layer fill becomes the result's
    // vector fill; false without items.
    bool UseLayerFill(bool Left);
    // The palette fill at Index, as a polyline takes it.
    bool ChoosePaletteFill(int Index);
    // The palette colour at Index: the background of a vector fill, else the
    // sign colour; the colours become the user's.
    void ChoosePaletteColor(int Index);
};

class TDlgSectionTool : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgSectionTool(const IQuarvoSectionToolItems* Graphic, TYClass_SignOutLine* ResSign,
                    QWidget* Parent = nullptr);
    ~TDlgSectionTool() override;
    void SetControlText() override;
    qint32 GetHelpID() const override { return 7426; }
    void EditResult();

    TSectionToolController Controller;
    QWidget* LeftSign = nullptr;
    QWidget* RightSign = nullptr;
    QWidget* ResSign = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LB2 = nullptr;
    QGroupBox* PaletteGroup = nullptr;
    TSignBox* SignBox = nullptr;
    TSignBox* ColorBox = nullptr;
    QPushButton* BTEdit = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Centred on its parent; true on OK (the caller applies ResSign).
bool ShowSectionToolDlg(const IQuarvoSectionToolItems* Graphic, TYClass_SignOutLine* ResSign);

// A box whose picture a function draws, double-clickable.
class TSignPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TSignPreviewBox(QWidget* Parent = nullptr) : QWidget(Parent) {}
    std::function<void(class TQuarvoDC&, const QRect&)> DrawPreview;

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};
