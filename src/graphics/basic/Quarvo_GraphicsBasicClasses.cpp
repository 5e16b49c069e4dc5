/*
 * Binds the model classes of the graphics to the class registry in one routine and offers a second
 * one that puts the first into the core group of registrations. Most classes go through
 * EnsureQuarvoTableClass, which is given nothing but the type; five frame classes go through
 * RegisterQuarvoFrameKeyClass with their class object. The start-up adds the routine first, and
 * the run of the core group then calls it.
 */
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/TYClass_UserPalette.h"

void RegisterQuarvoGraphicsBasicClasses()
{
    // No number stands here: the ID belongs to the class ID table, and the type leads to it. The
    // IDs that most of these types must end up with are written out in the test beside this code,
    // so a type bound to another number shows there.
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
    // The user palettes and their named entries.
    EnsureQuarvoTableClass<TYClass_NamedGraphicSign>();
    EnsureQuarvoTableClass<TYClass_GraphicSignPalette>();
    EnsureQuarvoTableClass<TYClass_NamedLine>();
    EnsureQuarvoTableClass<TYClass_LinePalette>();
    EnsureQuarvoTableClass<TYClass_NamedFont>();
    EnsureQuarvoTableClass<TYClass_FontPalette>();
    EnsureQuarvoTableClass<TYClass_NamedSymbol>();
    EnsureQuarvoTableClass<TYClass_SymbolPalette>();
    EnsureQuarvoTableClass<TYClass_UserPalette>();
    EnsureQuarvoTableClass<TYClass_IntPoint2D>();
    // An item and its list are two persistent classes with an ID each (784 and 785 for this pair),
    // so both need their own line; the same holds for the other pairs of singular and plural
    // names.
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
    // The DXF export model and the ACAD colours.
    EnsureQuarvoTableClass<TYClass_GrfExpPoint>();
    EnsureQuarvoTableClass<TYClass_GrfExpPoints>();
    EnsureQuarvoTableClass<TYClass_GrfExpBaseInfo>();
    EnsureQuarvoTableClass<TYClass_GrfExpElement>();
    EnsureQuarvoTableClass<TYClass_GrfExpElements>();
    EnsureQuarvoTableClass<TYClass_GrfExpGroup>();
    EnsureQuarvoTableClass<TYClass_GrfExpHatch>();
    EnsureQuarvoTableClass<TYClass_GrfExpText>();
    EnsureQuarvoTableClass<TYClass_GrfExpOutLine>();
    EnsureQuarvoTableClass<TYClass_ACADColor>();
    EnsureQuarvoTableClass<TYClass_ACADColors>();
    // Line styles, texts and point lists.
    EnsureQuarvoTableClass<TYClass_Line>();
    EnsureQuarvoTableClass<TYClass_OutLine>();
    EnsureQuarvoTableClass<TYClass_SignOutLine>();
    // Sign and symbol libraries.
    EnsureQuarvoTableClass<TYClass_SignLib>();
    EnsureQuarvoTableClass<TYClass_SymbolLib>();
    // Graphic symbols and the output scale.
    EnsureQuarvoTableClass<TYClass_SingleSymbol>();
    EnsureQuarvoTableClass<TYClass_GraphicSymbol>();
    EnsureQuarvoTableClass<TYClass_DataSeqSymbol>();
    EnsureQuarvoTableClass<TYClass_ScaleParamsAngle>();
    EnsureQuarvoTableClass<TYClass_ScaleParams>();
    EnsureQuarvoTableClass<TYClass_TextParams>();
    EnsureQuarvoTableClass<TYClass_TextFrame>();
    EnsureQuarvoTableClass<TYClass_TextOut>();
    EnsureQuarvoTableClass<TYClass_PictureBarCodeOptions>();
    EnsureQuarvoTableClass<TYClass_PolyPoint>();
    EnsureQuarvoTableClass<TYClass_PolyPoints>();
    EnsureQuarvoTableClass<TYClass_PolyCurve>();
    // The frames the classes name by their owner.
    RegisterQuarvoFrameKeyClass(TYFrame_SymbolSignOutLine::QClass);
    // The frame classes are passed as class objects instead of template arguments, by another call
    // than the table classes above, and they do not appear among the numbered bindings of the
    // test.
    RegisterQuarvoFrameKeyClass(TYFrame_VarTextMacro::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_RTFVarTextMacro::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_RTFSimpleText::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_PolyPointAbs::QClass);
}

void AddQuarvoGraphicsBasicClassRegistration()
{
    // Hands over the address of the routine rather than calling it. The bindings come into being
    // when the core group runs, so this call has to precede that run, as it does in the test
    // fixture, where RegisterQuarvoCoreClasses follows the Add calls.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsBasicClasses);
}
