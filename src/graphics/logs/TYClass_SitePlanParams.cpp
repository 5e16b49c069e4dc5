#include "graphics/logs/TYClass_SitePlanParams.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_SitePlanBorders)
QUARVO_ITEMS_IMPL(TYClass_SitePlanBorders)
QUARVO_CLASS_IMPL(TYClass_SitePlanGrid)
QUARVO_ITEMS_IMPL(TYClass_SitePlanGrid)
QUARVO_CLASS_IMPL(TYClass_SitePlanGridText)
QUARVO_ITEMS_IMPL(TYClass_SitePlanGridText)
QUARVO_CLASS_IMPL(TYClass_SitePlanFrame)
QUARVO_ITEMS_IMPL(TYClass_SitePlanFrame)
QUARVO_CLASS_IMPL(TYClass_SitePlanSymbolType)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSymbolType)
QUARVO_CLASS_IMPL(TYClass_SitePlanColorType)
QUARVO_ITEMS_IMPL(TYClass_SitePlanColorType)
QUARVO_CLASS_IMPL(TYClass_SitePlanSizeType)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSizeType)
QUARVO_CLASS_IMPL(TYClass_SitePlanSymbolParams)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSymbolParams)
QUARVO_CLASS_IMPL(TYClass_SitePlanSymbol)
QUARVO_ITEMS_IMPL(TYClass_SitePlanSymbol)

qint32 SitePlanFrameHelpTopic(const TY_Quarvo& Part)
{
    return Part.HasAsParent(kMapLayoutClassID) ? 10565 : 7460;
}

void TYClass_SitePlanBorders::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    for (quint8 ident = 1; ident <= 4; ++ident)
        if (created.Created(ident)) SetPVBoolean(ident, true);
}

void TYClass_SitePlanGrid::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawHorizontalGrid(true);
    if (created.Created(2)) SetDrawVerticalGrid(true);
    if (created.Created(3)) SetGridStep(1000);
    if (created.Created(6)) SetStepCount(5);
}

void TYClass_SitePlanGridText::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawHorizontalGridText_Deprecated(true);
    if (created.Created(2)) SetDrawVerticalGridText_Deprecated(true);
    // Idents 1 to 6 are made or loaded before these: a file without the
    // sides takes them from its old flags.
    if (created.Created(7)) SetTopGridText(DrawVerticalGridText_Deprecated());
    if (created.Created(8)) SetTopGridTextRotate(RotateVerticalGridText_Deprecated());
    if (created.Created(9)) SetBottomGridText(DrawVerticalGridText_Deprecated());
    if (created.Created(10)) SetBottomGridTextRotate(RotateVerticalGridText_Deprecated());
    if (created.Created(11)) SetLeftGridText(DrawHorizontalGridText_Deprecated());
    if (created.Created(12)) SetLeftGridTextRotate(RotateHorizontalGridText_Deprecated());
    if (created.Created(13)) SetRightGridText(DrawHorizontalGridText_Deprecated());
    if (created.Created(14)) SetRightGridTextRotate(RotateHorizontalGridText_Deprecated());
}

void TYClass_SitePlanFrame::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SitePlanSymbolType::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetSymbTab(QStringLiteral("QUARDEF"));
    if (created.Created(2)) SetIndex(17);
}

void TYClass_SitePlanColorType::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(4)) SetTransparent(true);
}

void TYClass_SitePlanSizeType::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetSizeX(20);
    if (created.Created(2)) SetSizeY(20);
}

void TYClass_SitePlanSymbolParams::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetLineColorFromSymbol(true);
}

void TYClass_SitePlanSymbol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
