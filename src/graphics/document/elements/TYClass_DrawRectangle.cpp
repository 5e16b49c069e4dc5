/*
 * Draws a rectangle element from its extent, either onto a device or as separate outline and hatch
 * parts under an export parent. Ident, name, help and image index come from one shared kind entry.
 * The two Simple calls use a whole element as a drawing tool: they overwrite its position, layer
 * and style and then run the inherited DrawToDevice. Nothing is put back afterwards, so a tool
 * used twice starts from what the previous call left.
 */
#include "graphics/document/elements/TYClass_DrawRectangle.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DrawRectangle)
QUARVO_ITEMS_IMPL(TYClass_DrawRectangle)

namespace {

const TStandardElementKind& RectangleKind()
{
    // Looked up on the first call and kept as a reference. The result is dereferenced at once, so
    // the kind table must hold an entry for 111.
    static const TStandardElementKind& kind = *StandardElementKind(111);
    return kind;
}

}  // namespace

void TYClass_DrawRectangle::InitProperties()
{
    inherited::InitProperties();
    // Item 1 is Basic, so the ident is written only when that child has just been created.
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(RectangleKind().Kind);
}

void TYClass_DrawRectangle::InitRuntime()
{
    inherited::InitRuntime();
    // Rounded is not in the item list, so it does not travel with a saved element and starts as
    // false.
    Rounded = false;
}

void TYClass_DrawRectangle::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Sets the kind again after a load, so a stored ident of another element does not survive.
    StandardSetKind(*this, RectangleKind());
}

void TYClass_DrawRectangle::InitHelp()
{
    StandardInitHelp(*this, RectangleKind());
}

QString TYClass_DrawRectangle::GetUserClassName() const
{
    return StandardUserClassName(*this, RectangleKind());
}

QString TYClass_DrawRectangle::GetObjName() const
{
    return GetResString(RectangleKind().NameResource);
}

qint32 TYClass_DrawRectangle::GetImageIndex() const
{
    return RectangleKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawRectangle::TreeViewUI_DefaultClass()
{
    return SignOutLine()->GetSign() ? SignOutLine()->GetSign()->SignDefs() : nullptr;
}

TYClass_Line* TYClass_DrawRectangle::GetOutLine() const
{
    return SignOutLine()->GetOutLine();
}

void TYClass_DrawRectangle::DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                      TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    const TIntRect r = DrawExtR();
    if (Rounded) {
        // Widened to 64 bits before subtracting, so far apart edges cannot overflow. The division
        // drops the remainder: a width of 8 gives corners of 2, a width of 3 gives 0.
        const qint64 c = std::min(qint64(r.Right) - r.Left, qint64(r.Bottom) - r.Top) / 4;
        World.RoundRectangle(DrawDC, r.Left, r.Top, r.Right, r.Bottom, double(c), double(c));
    } else {
        World.Rectangle(DrawDC, r);
    }
}

void TYClass_DrawRectangle::DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    const TIntRect r = DrawExtR();
    GetOutLine()->GRFIO_AddRectangle(ParentClass, ElementLayer(), r.Left, r.Top, r.Right, r.Bottom);
}

void TYClass_DrawRectangle::DrawObjectHatchToIO(TY_Quarvo* ParentClass)
{
    if (const TYClass_GraphicSign* sign = SignOutLine()->GetSign())
        GRFIO_AddRectangleHatch(*sign, ParentClass, ElementLayer(), DrawExtR());
}

void TYClass_DrawRectangle::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                     int ActCorner, qint32 ByX, qint32 ByY)
{
    // Must be declared before the drawing call, because the raster mode comes back when the guard
    // leaves scope.
    TFeedbackRasterGuard guard(FaksDC);
    inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
}

void TYClass_DrawRectangle::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    TFeedbackRasterGuard guard(FaksDC);
    inherited::DrawPositionFaks(FaksDC, World);
}

void TYClass_DrawRectangle::PlaceTemporary(quint8 Layer, const TIntRect& ARect)
{
    TYClass_GraphicBasic* basic = Basic();
    basic->SetXPos(ARect.Left);
    basic->SetYPos(ARect.Top);
    // Edges become a position and a size: 50 to 150 is stored as position 50 and width 100. The
    // difference of two 32-bit edges may not fit 32 bits, hence the clamp.
    basic->SetXWide(Clamp32(qint64(ARect.Right) - ARect.Left));
    basic->SetYWide(Clamp32(qint64(ARect.Bottom) - ARect.Top));
    basic->SetLayer(Layer);
    SetExtention();
}

void TYClass_DrawRectangle::SimpleRectangleOut(TY_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC,
                                               TY_Quarvo* ParentClass, const TWO_System& World,
                                               const TYClass_SignOutLine* ASignOutLine,
                                               const TYL_DrawOptions& DrawOpt, const TIntRect& ARect)
{
    Q_UNUSED(AParentQuarvo);
    const TYL_DrawOptions options = DrawOpt;
    PlaceTemporary(Layer, ARect);
    // Null or the tool's own style leaves the style as it is, which also avoids assigning an
    // object to itself.
    if (ASignOutLine && ASignOutLine != SignOutLine()) SignOutLine()->AssignClass(ASignOutLine);
    DrawToDevice(DrawDC, ParentClass, World, options);
}

void TYClass_DrawRectangle::SimpleBackGroundOut(TY_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC,
                                                TY_Quarvo* ParentClass, const TWO_System& World,
                                                const TYClass_GraphicSign* ABackGround,
                                                const TYL_DrawOptions& DrawOpt, const TIntRect& ARect)
{
    Q_UNUSED(AParentQuarvo);
    const TYL_DrawOptions options = DrawOpt;
    PlaceTemporary(Layer, ARect);
    // Style 0 suppresses the outline and stays set, so a later frame drawn with a null style has
    // none either.
    GetOutLine()->SetStyle(0);
    if (ABackGround && ABackGround != SignOutLine()->GetSign())
        SignOutLine()->GetSign()->AssignClass(ABackGround);
    DrawToDevice(DrawDC, ParentClass, World, options);
}
