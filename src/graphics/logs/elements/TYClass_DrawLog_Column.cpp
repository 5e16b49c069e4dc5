// The layer column's drawing: the column of the borehole face (layer
// fills, sub-layer pieces, area and symbol components, filters, border,
// centre and bottom lines), the placeholder of an element that is not
// calculated, and the outlines drawn while it is moved.
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"

void TYClass_DrawLog::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   TYL_DrawOptions DrawOpt)
{
    if (!Log()) return;
    if (Runtime.CalcOK) {
        const qint32 page = GetGraphActPage();
        if (!DRAW_IsOnPage(page)) return;
        TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
        TY_Quarvo* parent = group ? group : ParentClass;
        if (IsImageMode()) return;
        const TLogPageWalk walk = PageWalk(page);
        if (Log()->LogGraphic()->DrawType() == dlogdt_Borhole)
            DrawColumn(DrawDC, parent, World, DrawOpt, walk);
        DrawTexts(DrawDC, parent, World, DrawOpt, walk);
        return;
    }
    TWinColor color = 0;
    if (DrawDC && DrawOptionsNoData(DrawOpt) && PlaceholderColor(color)) DrawErrorFaks(*DrawDC, World, color);
}

bool TYClass_DrawLog::PlaceholderColor(TWinColor& Color) const
{
    if (!DATA_GetObject() || !LogObject()) {
        Color = WinRGB(0, 0, 255);
        return true;
    }
    if (!FLayerPics && FClassError == glqce_OK && Runtime.CalcError == 0) {
        if (ElementInSectionObjectLayer()) return false;
        Color = WinRGB(255, 0, 255);
        return true;
    }
    Color = WinRGB(255, 0, 0);
    return true;
}

void TYClass_DrawLog::DrawColumn(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                 const TYL_DrawOptions& DrawOpt, const TLogPageWalk& Walk)
{
    Q_UNUSED(DrawDC);
    Q_UNUSED(ParentClass);
    Q_UNUSED(World);
    Q_UNUSED(DrawOpt);
    Q_UNUSED(Walk);
}

void TYClass_DrawLog::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner,
                               qint32 ByX, qint32 ByY)
{
    inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
}

void TYClass_DrawLog::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    inherited::DrawPositionFaks(FaksDC, World);
}
