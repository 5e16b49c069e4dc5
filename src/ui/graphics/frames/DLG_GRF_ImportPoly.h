// The import of ungenerate polylines into the open graphic: the file read
// by the graphic (with its sign table), the polylines placed on the page
// through the page's projection (or as centimetres without it) and shown
// red over a preview of the page, counters and the extent of what was read,
// and the polylines added to the graphic only on the user's command.
#pragma once

#include "ui/graphics/frames/DLG_GRF_UngenerateImport.h"

#include "core/TY_Quarvo.h"

#include <QString>

#include <vector>

class TGrfPaintBox;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TYClass_Graphic;
class TYClass_GraphicElementar;
class TYClass_GraphicObjects;
class TYClass_GraphicPage;

// A typed unit factor: 0 or less counts as 1.
double GrfUngenerateUnitFactor(double Typed);
// A point of the file on the page: with the page's projection through it
// (the file value times DelUnit as world value), else as centimetres
// (times 100, rounded). False when the page cannot place it (no finite
// value, beyond 32 bits); PX and PY are then 0.
bool GrfPlaceFilePoint(const TYClass_GraphicPage& Page, double FX, double FY, double DelUnit, qint32& PX,
                       qint32& PY);

class TDLG_GRF_ImportPoly : public TDLG_GRF_UngenerateImport {
    Q_OBJECT
public:
    explicit TDLG_GRF_ImportPoly(QWidget* Parent = nullptr);
    ~TDLG_GRF_ImportPoly() override;

    // Reads the file (earlier polylines freed): under the progress window a
    // cancel discards what was read and the file name; an error does the
    // same and passes on. Then the placement and the warning 1444.
    void LoadFile(const QString& FileName) override;
    // Places every new polyline on the page (HasCoordErr and 1445 at the
    // first point the page cannot place, which gets (0, 0)).
    void PlacePolys();
    void REDelChange();
    void BTNewCalcClick();
    // The projection dialog on a copy of the page; on OK the page takes it.
    void BTPrjSysClick();
    // The polylines into the graphic (black without a sign table).
    void BTNimmPlClick();
    void RefreshView() override;

    bool HasPendingLines() const;
    TYClass_GraphicObjects* NewPolylines() const { return NewPolys.get(); }
    std::vector<TYClass_GraphicElementar*> PendingLines() const;

    QuarvoPtr<TYClass_GraphicObjects> NewPolys;
    double DelUnit = 1;

    TQuarvoButton *BTNewCalc, *BTPrjSys, *BTNimmPl, *BTLayer;
    TQuarvoLabel *LBPolyC, *LBDel, *LBDelUnit;
    TQuarvoSpinEdit* REDel;
    TGrfPaintBox* PBPreview;

protected:
    // Asks 1448 before closing while polylines wait.
    bool HasPendingImport() const override { return HasPendingLines(); }

private:
    void Discard();
    bool FInSetup = true;
};

// Runs the dialog for the graphic; whether polylines were taken over.
bool ExecuteImportPolyDlg(TYClass_Graphic& Graphic, QWidget* Parent = nullptr);
