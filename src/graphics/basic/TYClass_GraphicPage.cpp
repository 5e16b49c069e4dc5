/*
 * Converts between page and world coordinates, turns the current object's position and size into
 * captioned texts, and keeps a history of page views. The projection parameters supply a reference
 * point, a scale and a direction for each axis. GetKoordTxt is the common end of the text methods
 * and chooses value and unit. The history is a list with an active index: adding a view cuts off
 * what lies after that index, and stepping only moves it.
 */
#include "graphics/basic/TYClass_GraphicPage.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_GraphicPage)
QUARVO_ITEMS_IMPL(TYClass_GraphicPage)

namespace {

// A page offset in page units, rounded (halves to even) and kept within 32 bits.
qint32 PageOffset(double Value)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The limits are applied while
    // the value is still a double, because converting one outside the 32-bit range is undefined;
    // 1e12 ends as 2147483647.
    const double v = std::nearbyint(Value);
    // Only NaN differs from itself. It would pass through the clamp unchanged, so it is caught
    // first.
    if (!(v == v)) return 0;
    return qint32(std::clamp(v, -2147483648.0, 2147483647.0));
}

}  // namespace

void TYClass_GraphicPage::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) PositionUnits()->AddUnit(QString(), 100);
    if (created.Created(4)) {
        // The order matters: GetKoordTxt takes the first unit whose factor is below the value, so
        // the units must run from large to small, with the smallest last as the fallback.
        SizeUnits()->AddUnit(QStringLiteral("km"), 100000);
        SizeUnits()->AddUnit(QStringLiteral("m"), 100);
        SizeUnits()->AddUnit(QStringLiteral("cm"), 1);
    }
    if (created.Created(5)) SetDefaultUnitFactor(100);
    if (created.Created(6)) SetDefaultUnitName(QStringLiteral("cm"));
    if (created.Created(7))
        PageViews()->AddView(PageParams()->PageSizeX() / 2, PageParams()->PageSizeY() / 2, 1.0);
}

// A loaded active index need not fit the loaded list, so it is checked once everything is there.
void TYClass_GraphicPage::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    ClampActivePageView();
}

void TYClass_GraphicPage::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                           TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_GraphicPage::ClampActivePageView()
{
    // Keeps the active index below the number of views: with three views an index of 7 becomes 2,
    // and an empty list gives 0.
    const int views = PageViews()->Count();
    if (ActivePageView() >= views) SetActivePageView(quint8(views > 0 ? std::min(views - 1, 255) : 0));
}

// ---- Projection ------------------------------------------------------------------------------

double TYClass_GraphicPage::GetWX(qint32 PX) const
{
    const TYClass_ProjectionParams* p = ProjectionParams();
    // One operand is widened to double before subtracting, so distant coordinates cannot overflow
    // 32 bits. With paper position 100, world position 50 and scale 2, PX 130 gives 110 when X
    // runs right and -10 when it runs left.
    const double d = p->XDirectionRight() ? double(PX) - p->PaperPosX() : double(p->PaperPosX()) - PX;
    return p->WorldPosX() + p->ScaleX() * d;
}

double TYClass_GraphicPage::GetWY(qint32 PY) const
{
    const TYClass_ProjectionParams* p = ProjectionParams();
    const double d = p->YDirectionDown() ? double(PY) - p->PaperPosY() : double(p->PaperPosY()) - PY;
    return p->WorldPosY() + p->ScaleY() * d;
}

// The inverse of GetWX: in the example there, (110 - 50) / 2 gives an offset of 30 and page
// position 130. The offset is rounded to whole page units first, and the sum is limited again
// because adding the paper position can leave the 32-bit range.
qint32 TYClass_GraphicPage::GetPX(double WX) const
{
    const TYClass_ProjectionParams* p = ProjectionParams();
    // A scale of 0 maps every world value onto the reference point.
    const qint32 d = p->ScaleX() != 0 ? PageOffset((WX - p->WorldPosX()) / p->ScaleX()) : 0;
    return PageOffset(p->XDirectionRight() ? double(p->PaperPosX()) + d : double(p->PaperPosX()) - d);
}

qint32 TYClass_GraphicPage::GetPY(double WY) const
{
    const TYClass_ProjectionParams* p = ProjectionParams();
    const qint32 d = p->ScaleY() != 0 ? PageOffset((WY - p->WorldPosY()) / p->ScaleY()) : 0;
    return PageOffset(p->YDirectionDown() ? double(p->PaperPosY()) + d : double(p->PaperPosY()) - d);
}

// ---- Texts -----------------------------------------------------------------------------------

QString TYClass_GraphicPage::GetKoordTxt(qint32 APCoord, double AWCoord,
                                         const TYClass_ProjectionUnits* UnitDefs) const
{
    // With the projection in use only AWCoord and UnitDefs count; without it only APCoord and the
    // default unit do. The default name also remains when the list is missing or empty, and the
    // world value is then shown undivided.
    QString unitName = DefaultUnitName();
    double value = 0;
    if (ProjectionParams()->UseProjection()) {
        value = AWCoord;
        const TYClass_ProjectionUnit* unit = nullptr;
        const int n = UnitDefs ? UnitDefs->Count() : 0;
        // The factor must be strictly smaller than the magnitude. With the default size units
        // 25000 shows as 250.00 m, but exactly 100 is still 100.00 cm.
        for (int i = 0; i < n && !unit; ++i)
            if (const TYClass_ProjectionUnit* u = UnitDefs->UnitAt(i);
                u && u->ProjectionUnitFactor() < std::abs(AWCoord))
                unit = u;
        // Values too small for every unit take the last one: 0.5 shows as 0.50 cm with the default
        // size units.
        if (!unit && n > 0) unit = UnitDefs->UnitAt(n - 1);
        if (unit) {
            // A unit of factor 0 shows the plain world value.
            if (unit->ProjectionUnitFactor() != 0) value = AWCoord / unit->ProjectionUnitFactor();
            unitName = unit->ProjectionUnitName();
        }
    } else {
        const double factor = DefaultUnitFactor();
        // With the default factor of 100, 250 page units show as 2.50 cm. A factor of 0 shows the
        // page value itself and avoids the division.
        value = factor != 0 ? APCoord / factor : double(APCoord);
    }
    return QuarvoFormat(QStringLiteral(": %0.2f %s"), {TY_Variant::Double(value), TY_Variant(unitName)});
}

// Page and world value are both taken from ObjPosPoint as they stand, with no conversion here, so
// whoever fills it must keep the pair in step.
QString TYClass_GraphicPage::GetPosXTxt() const
{
    const TYL_ObjPKoord& p = ObjPosPoint;
    return QLatin1Char(' ') + GetResString(p.ObjPointType == PPT_Curs ? 1247 : 1249) +
           GetKoordTxt(p.ObjPointX1, p.ObjPointWX1, PositionUnits());
}

QString TYClass_GraphicPage::GetPosYTxt() const
{
    const TYL_ObjPKoord& p = ObjPosPoint;
    return QLatin1Char(' ') + GetResString(p.ObjPointType == PPT_Curs ? 1248 : 1250) +
           GetKoordTxt(p.ObjPointY1, p.ObjPointWY1, PositionUnits());
}

QString TYClass_GraphicPage::GetWideXTxt() const
{
    const TYL_ObjPKoord& p = ObjPosPoint;
    // A cursor is a point without extent, so the text stays empty.
    if (p.ObjPointType == PPT_Curs) return QString();
    const quint16 caption = p.ObjPointType == PPT_Line ? 1244 : p.ObjPointType == PPT_Circ ? 1246 : 1242;
    return QLatin1Char(' ') + GetResString(caption) + GetKoordTxt(p.ObjPointX2, p.ObjPointWX2, SizeUnits());
}

QString TYClass_GraphicPage::GetWideYTxt() const
{
    const TYL_ObjPKoord& p = ObjPosPoint;
    // A circle is described by a single size, which GetWideXTxt already shows.
    if (p.ObjPointType == PPT_Curs || p.ObjPointType == PPT_Circ) return QString();
    const quint16 caption = p.ObjPointType == PPT_Line ? 1245 : 1243;
    return QLatin1Char(' ') + GetResString(caption) + GetKoordTxt(p.ObjPointY2, p.ObjPointWY2, SizeUnits());
}

// Unlike GetPosXTxt, this works out the world value from the page position given and does not
// depend on ObjPosPoint.
QString TYClass_GraphicPage::GetPagePosXTxt(qint32 PosX) const
{
    return QLatin1Char(' ') + GetResString(1249) + GetKoordTxt(PosX, GetWX(PosX), PositionUnits());
}

QString TYClass_GraphicPage::GetPagePosYTxt(qint32 PosY) const
{
    return QLatin1Char(' ') + GetResString(1250) + GetKoordTxt(PosY, GetWY(PosY), PositionUnits());
}

QString TYClass_GraphicPage::GetPageSizeXTxt(qint32 SizeX) const
{
    return QLatin1Char(' ') + GetResString(1242) + GetKoordTxt(SizeX, GetWX(SizeX), PositionUnits());
}

QString TYClass_GraphicPage::GetPageSizeYTxt(qint32 SizeY) const
{
    return QLatin1Char(' ') + GetResString(1243) + GetKoordTxt(SizeY, GetWY(SizeY), PositionUnits());
}

// ---- View history ----------------------------------------------------------------------------

void TYClass_GraphicPage::AddView(qint32 CenterX, qint32 CenterY, double Zoom)
{
    TYClass_PageViews* views = PageViews();
    // Drops the views ahead of the active one, from the end backwards. With four views and index
    // 1, entries 3 and 2 go and the new view becomes entry 2.
    while (views->Count() > ActivePageView() + 1)
        views->AtFree(views->Count() - 1);
    views->AddView(CenterX, CenterY, Zoom);
    SetActivePageView(quint8(std::clamp(views->Count() - 1, 0, 255)));
}

// When there is no view at the target, the active index and the three output values stay as they
// were. The target is kept as an int until then, so a step back from 0 is -1 and does not wrap to
// 255.
bool TYClass_GraphicPage::StepView(int Step, qint32& CenterX, qint32& CenterY, double& Zoom)
{
    const int target = int(ActivePageView()) + Step;
    const TYClass_PageView* view = PageViews()->ViewAt(target);
    if (!view) return false;
    SetActivePageView(quint8(target));
    CenterX = view->CenterX();
    CenterY = view->CenterY();
    Zoom = view->Zoom();
    return true;
}

bool TYClass_GraphicPage::GetViewPrev(qint32& CenterX, qint32& CenterY, double& Zoom)
{
    return StepView(-1, CenterX, CenterY, Zoom);
}

// Finds something only while entries lie after the active one, as after GetViewPrev; AddView
// discards them.
bool TYClass_GraphicPage::GetViewNext(qint32& CenterX, qint32& CenterY, double& Zoom)
{
    return StepView(1, CenterX, CenterY, Zoom);
}
