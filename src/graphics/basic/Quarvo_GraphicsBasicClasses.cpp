#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_RangeLegendItem.h"
#include "graphics/basic/TYClass_StylePalettes.h"

void RegisterQuarvoGraphicsBasicClasses()
{
    EnsureQuarvoTableClass<TYClass_SingleSign>();
    EnsureQuarvoTableClass<TYClass_MergedSign>();
    EnsureQuarvoTableClass<TYClass_SignColors>();
    EnsureQuarvoTableClass<TYClass_GraphicSign>();
    EnsureQuarvoTableClass<TYClass_RangeLegendItem>();
    EnsureQuarvoTableClass<TYClass_RangeLegendItems>();
    EnsureQuarvoTableClass<TYClass_GraphicBasic>();
    EnsureQuarvoTableClass<TYClass_PageParams>();
    EnsureQuarvoTableClass<TYClass_ProjectionParams>();
    EnsureQuarvoTableClass<TYClass_ProjectionUnit>();
    EnsureQuarvoTableClass<TYClass_ProjectionUnits>();
    EnsureQuarvoTableClass<TYClass_GraphicPage>();
    EnsureQuarvoTableClass<TYClass_PageView>();
    EnsureQuarvoTableClass<TYClass_PageViews>();
    EnsureQuarvoTableClass<TYClass_NamedColor>();
    EnsureQuarvoTableClass<TYClass_ColorPalette>();
    EnsureQuarvoTableClass<TYClass_IntPoint2D>();
    EnsureQuarvoTableClass<TYClass_IntPoints2D>();
    EnsureQuarvoTableClass<TYClass_BasicDrawCommand>();
    EnsureQuarvoTableClass<TYClass_BasicDrawCommands>();
    EnsureQuarvoTableClass<TYClass_BasicSymbol>();
    EnsureQuarvoTableClass<TYClass_BasicSymbols>();
    EnsureQuarvoTableClass<TYClass_BasicDrawCommandsSet>();
    EnsureQuarvoTableClass<TYClass_BasicSign>();
    EnsureQuarvoTableClass<TYClass_IntRectangle>();
    EnsureQuarvoTableClass<TYClass_BasicSigns>();
    EnsureQuarvoTableClass<TYClass_UserPenStyleItem>();
    EnsureQuarvoTableClass<TYClass_UserPenStyleItems>();
    EnsureQuarvoTableClass<TYClass_NamedPenStyle>();
    EnsureQuarvoTableClass<TYClass_PenStylePalette>();
    EnsureQuarvoTableClass<TYClass_NamedBrushStyle>();
    EnsureQuarvoTableClass<TYClass_BrushStylePalette>();
}

void AddQuarvoGraphicsBasicClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsBasicClasses);
}
