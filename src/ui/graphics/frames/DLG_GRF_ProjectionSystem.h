// The projection parameters dialog: the reference point of a page on paper
// and in the world, the scale and direction of each axis, the on/off
// switch, and the two unit lists (positions, sizes) the page shows its
// coordinates in, with a preview of the page's corner coordinates. It edits
// the page it is given control by control; callers that must be able to
// cancel hand it a copy.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QtGlobal>

class QTableWidget;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GraphicPage;
class TYClass_ProjectionUnits;

// The largest drawing-area coordinate (cm, either sign) the dialog takes:
// pages reach 1000 cm. Message 1241 names it.
inline constexpr int kGrfDrawingAreaMaxCm = 1000;

// A unit grid's factor cell as a number ("," or "." as decimal separator,
// blanks trimmed); false for an empty cell, no number or 0.
bool GrfReadUnitFactor(const QString& Cell, double& Factor);

class TGrfPaintBox;

class TDLG_GRF_ProjectionSystem : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ProjectionSystem(QWidget* Parent = nullptr);
    ~TDLG_GRF_ProjectionSystem() override;

    // Binds the page (not owned) and fills the controls.
    void Prepare(TYClass_GraphicPage* Page);
    // OK: the grids taken over, the dialog closed with OK.
    bool TryAccept();
    void Cancel();
    TYClass_GraphicPage* WorkPrjSys() const { return FWorkPrjSys; }

    void InitEdits();
    // A spin edit changed: its value written at once (a drawing-area value
    // beyond the limit refused with 1241 and the field set to 0).
    void REChange(TQuarvoSpinEdit* Edit);
    void CheckBoxClick(TQuarvoCheckBox* Box);
    // The grids into the page's unit lists.
    void UpdateUnits();
    void UpdateLabels();
    void BTAktuClick();

    TQuarvoGroupBox *GBParams, *GBUnits, *GBPreview;
    TQuarvoSpinEdit *REPaperPosX, *REPaperPosY, *REWorldPosX, *REWorldPosY, *REScaleX, *REScaleY;
    TQuarvoCheckBox *CBToRight, *CBToDown, *CBIsOn;
    QTableWidget *SGPosUnits, *SGSizeUnits;
    TQuarvoRadioButton *RBPos, *RBSize;
    TQuarvoLabel *LBX1, *LBY1, *LBX2, *LBY2;
    TQuarvoButton *BTAktu, *BTOK, *BTCancel, *BTHelp;
    TGrfPaintBox* PBPreview;

private:
    static void FillGrid(QTableWidget* Grid, const TYClass_ProjectionUnits* Units);
    static void ReadGrid(const QTableWidget* Grid, TYClass_ProjectionUnits* Units);

    TYClass_GraphicPage* FWorkPrjSys = nullptr;  // not owned
    bool FInSetup = true;
};

// Edits Page in the dialog; true after OK. The changes are made to Page
// directly, so a caller that must be able to cancel passes a copy.
bool ExecuteProjectionSystemDlg(TYClass_GraphicPage& Page, QWidget* Parent = nullptr);
