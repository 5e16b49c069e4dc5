// The page of a graphic document: its page parameters, the projection of
// page coordinates onto world coordinates with the units to show them in,
// the status texts of the editor's position point, and the history of page
// views (zoom positions) with back and forward.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QString>

// The page information of a graphic page (run time, not stored): the page
// being drawn and the page count (both 1 after a document is created or
// loaded), the tiling of quick layouts, the page of the link map, the
// portal's request, and the counters of quick-view printing. The document
// and its frames read and write the fields directly.
struct TPageInformation {
    qint32 CurrentPage = 1;
    qint32 PageCount = 1;
    bool IsTiledQuickLayout = false;
    qint32 LinkMapItemsPageNumber = 0;
    QString PortalServiceQuery;
    qint32 Tiled_SingleFrameCount = 0;
    qint32 Tiled_YOMObjectCount = 0;
    qint32 Tiled_ObjectStartIndex = 0;
    qint32 Tiled_MaxPageCount = 0;
    qint32 Tiled_CurrentPage = 0;
    qint32 QVPrint_CheckedYOMObjects = 0;
    qint32 QVPrint_ValidYOMObjects = 0;
    qint32 QVPrint_FirstValidYOMObject = 0;
};

// PositionUnits: the units of positions (one unit, empty name, factor 100,
// when new); SizeUnits: those of sizes ("km" 100000, "m" 100, "cm" 1);
// DefaultUnitFactor, DefaultUnitName: page units shown without projection
// (100 and "cm": centimetres); PageViews: one view at the page centre with
// zoom 1 when new; ActivePageView: the index of the view shown.
#define TYClass_GraphicPage_ITEMS(X)                                                                         \
    X(CHILD, 1, TYClass_PageParams, PageParams, "PageParams")                                                \
    X(CHILD, 2, TYClass_ProjectionParams, ProjectionParams, "ProjectionParams")                              \
    X(CHILD, 3, TYClass_ProjectionUnits, PositionUnits, "PositionUnits")                                     \
    X(CHILD, 4, TYClass_ProjectionUnits, SizeUnits, "SizeUnits")                                             \
    X(VALUE, 5, TY_PropertyReal, Real, DefaultUnitFactor, SetDefaultUnitFactor, "DefaultUnitFactor")         \
    X(VALUE, 6, TY_PropertyString, String, DefaultUnitName, SetDefaultUnitName, "DefaultUnitName")           \
    X(CHILD, 7, TYClass_PageViews, PageViews, "PageViews")                                                   \
    X(VALUE, 8, TY_PropertyByte, Byte, ActivePageView, SetActivePageView, "ActivePageView")

class TYClass_GraphicPage : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicPage, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicPage)
    void InitProperties() override;
    // An active view beyond the list is lowered to the last one.
    void AfterCreateOrLoad() override;
    // Not copied to the clipboard.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Page coordinate to world coordinate through the projection, and back
    // (rounded to the nearest page unit, halves to even).
    double GetWX(qint32 PX) const;
    double GetWY(qint32 PY) const;
    qint32 GetPX(double WX) const;
    qint32 GetPY(double WY) const;

    // ": <value with two decimals> <unit>": with projection the world value
    // in the first of UnitDefs whose factor is below its magnitude (else the
    // last), without it the page value in the default unit.
    QString GetKoordTxt(qint32 APCoord, double AWCoord, const TYClass_ProjectionUnits* UnitDefs) const;
    // The status texts of the position point, each with one leading blank.
    QString GetPosXTxt() const;
    QString GetPosYTxt() const;
    QString GetWideXTxt() const;
    QString GetWideYTxt() const;
    QString GetPagePosXTxt(qint32 PosX) const;
    QString GetPagePosYTxt(qint32 PosY) const;
    QString GetPageSizeXTxt(qint32 SizeX) const;
    QString GetPageSizeYTxt(qint32 SizeY) const;

    // The view history: a new view ends the forward history and becomes the
    // active one; back and forward answer false at either end.
    void AddView(qint32 CenterX, qint32 CenterY, double Zoom);
    bool GetViewPrev(qint32& CenterX, qint32& CenterY, double& Zoom);
    bool GetViewNext(qint32& CenterX, qint32& CenterY, double& Zoom);

    // Run time, not stored: the editor's cursor, start and end point.
    TYL_ObjPKoord ObjPosPoint;
    TPageInformation PageInformation;

private:
    void ClampActivePageView();
    bool StepView(int Step, qint32& CenterX, qint32& CenterY, double& Zoom);
};
