// The import of a layer boundary into a cross section: a point file of 3D
// points read, the section's master cross section projecting them onto its
// line into one polyline, previews of the page and of the section line
// with the points, and the boundary (or one anchor symbol per point) added
// to the graphic only on the user's command.
#pragma once

#include "gis/TYClass_WorldPoints3D.h"
#include "ui/graphics/frames/DLG_GRF_UngenerateImport.h"

#include "core/TY_Quarvo.h"

#include <QString>

class QPainter;
class TGrfPaintBox;
class TQuarvoButton;
class TQuarvoLabel;
class TYClass_DrawPolyLine;
class TYClass_Graphic;
class TYClass_GraphicObjects;

// The section preview (MonLine) of the graphic's master cross section with
// the points: white, the section line in blue, the points in red.
void DrawSectionPreview(QPainter& Painter, QSize Box, TYClass_Graphic& Graphic,
                        const TYClass_WorldPoints3D* Points);

class TDLG_GRF_ImportGOK : public TDLG_GRF_UngenerateImport {
    Q_OBJECT
public:
    explicit TDLG_GRF_ImportGOK(QWidget* Parent = nullptr);
    ~TDLG_GRF_ImportGOK() override;

    void Prepare(TYClass_Graphic* Graphic) override;

    // Reads the points (earlier ones and the boundary freed) under the
    // progress window, builds the boundary along the master cross section;
    // a cancel, an error (passed on) or a boundary without valid points
    // (1499) leaves nothing loaded.
    void LoadFile(const QString& FileName) override;
    void BTNimmPlClick();
    // One fixed symbol of 5 x 5 mm per boundary point instead of the boundary.
    void BtNummPtClick();
    void RefreshView() override;

    bool HasPendingLine() const;
    TYClass_DrawPolyLine* NewPoly() const;

    QuarvoPtr<TYClass_WorldPoints3D> WorldPoints3D;

    TQuarvoButton *BTNimmPl, *BtNummPt;
    TGrfPaintBox *PBPreview, *PBMonLine;

protected:
    // Asks 1498 before closing while the boundary waits.
    bool HasPendingImport() const override { return HasPendingLine(); }

private:
    void Discard();
    // The boundary waits here: a list linked to the graphic (so that it
    // reaches the page) but not in its elements.
    QuarvoPtr<TYClass_GraphicObjects> FPending;
};

bool ExecuteImportGOKDlg(TYClass_Graphic& Graphic, QWidget* Parent = nullptr);
