/*
 * Sets the defaults of a groundwater column's stored settings and lets its text options take a
 * font from the clipboard. Each InitProperties runs the inherited version and InitItems first and
 * then fills in only the items that were created, so values already present survive. For a paste,
 * GetClipboardInfo makes the offer and ExecutePasteFromClipboard does the work.
 */
#include "graphics/logs/TYClass_GWater.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_GWaterSource)
QUARVO_ITEMS_IMPL(TYClass_GWaterSource)
QUARVO_CLASS_IMPL(TYClass_GWaterTextOptions)
QUARVO_ITEMS_IMPL(TYClass_GWaterTextOptions)
QUARVO_CLASS_IMPL(TYClass_GWaterGraphicOptions)
QUARVO_ITEMS_IMPL(TYClass_GWaterGraphicOptions)
QUARVO_CLASS_IMPL(TYClass_GWater)
QUARVO_ITEMS_IMPL(TYClass_GWater)

void TYClass_GWaterSource::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetMFrameObjIndex(1);
}

void TYClass_GWaterTextOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new object draws depth and data, with two decimals; AbsoluteDepth and DrawDataExt get no
    // default here.
    if (created.Created(1)) SetDrawDepth(true);
    if (created.Created(3)) SetDecimals(2);
    if (created.Created(4)) SetDrawData(true);
}

void TYClass_GWaterTextOptions::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                 TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Classes derived from the font count too; a null class adds no offer.
    if (ClipboardClass && ClipboardClass->InheritsFrom(TYClass_Font::QClass)) {
        ClipboardInfo.ClipboardInfo.Include(tclpo_PasteClass);
        ClipboardInfo.ClassChangeMsg = GetClassChangeMsg();
        ClipboardInfo.ItemClassName = GetResString(1022);
    }
}

void TYClass_GWaterTextOptions::ExecutePasteFromClipboard(TY_Quarvo* ClipClass,
                                                          TClipInsertOption InsertOption)
{
    // All three conditions must hold. A font with another insert option, or with no Schriftart to
    // receive it, goes on to the inherited paste below.
    if (auto* font = QuarvoCast<TYClass_Font>(ClipClass);
        font && InsertOption == tclpo_PasteClass && Schriftart()) {
        Schriftart()->AssignClass(font);
        // This has to follow AssignClass, which would otherwise bring the pasted font's values
        // back in.
        Schriftart()->ResetSimpleFontParams();
        return;
    }
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

void TYClass_GWaterGraphicOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawTicks(true);
    if (created.Created(2)) SetAutoXWide(true);
    if (created.Created(5)) SetDrawSymbol(true);
    if (created.Created(6)) SetDrawToLeft(true);
    if (created.Created(11)) SetShowInLegend(true);
}

void TYClass_GWater::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
