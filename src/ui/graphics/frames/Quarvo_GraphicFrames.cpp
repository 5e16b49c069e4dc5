#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_ChartDesign.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_MergedSign.h"
#include "ui/graphics/frames/FRM_RTFText.h"
#include "ui/graphics/frames/FRM_SimpleSign.h"
#include "ui/graphics/frames/FRM_SimpleText.h"
#include "ui/graphics/frames/FRM_SingleSymbol.h"
#include "ui/graphics/frames/FRM_TextFrame.h"
#include "ui/graphics/frames/FRM_TickLine.h"

std::span<const TQuarvoFrameClass* const> GraphicFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_BasicRectPos::QFrameClass,
        // The font frames.
        &TYFRM_FontBasic::QFrameClass,
        &TYFRM_Font::QFrameClass,
        &TYFRM_FontBasicOpaque::QFrameClass,
        &TYFRM_FontBasicAngleHorAlign::QFrameClass,
        &TYFRM_FontBasicSpecialAlign::QFrameClass,
        &TYFRM_FontRTFOptions::QFrameClass,
        // The line and palette entry frames.
        &TYFRM_BasicLineHorz::QFrameClass,
        &TYFRM_NamedColor::QFrameClass,
        &TYFRM_NamedFont::QFrameClass,
        &TYFRM_NamedLine::QFrameClass,
        &TYFRM_BasicTickLineHorz::QFrameClass,
        &TYFRM_TextFrame::QFrameClass,
        &TYFRM_SimpleText::QFrameClass,
        &TYFRM_RTFSimpleText::QFrameClass,
        &TYFRM_RTFVarTextMacro::QFrameClass,
        // The chart design frames (linked once the chart classes are registered).
        &TYFRM_UserText::QFrameClass,
        &TYFRM_UserSymbol::QFrameClass,
        &TYFRM_TextDrawOption::QFrameClass,
        // The fill sign frames.
        &TYFRM_MergedSign::QFrameClass,
        &TYFRM_SignColors::QFrameClass,
        &TYFRM_SimpleVectorSign::QFrameClass,
        &TYFRM_SymbolSignOutLine::QFrameClass,
        // The symbol and user palette frames.
        &TYFRM_SingleSymbol::QFrameClass,
        &TYFRM_UserPalette::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoGraphicFrames()
{
    // The marker classes by which the graphics' objects choose these
    // frames; the graphics libraries do not name them to the registry.
    RegisterQuarvoFrameKeyClass(TYFrame_BasicRectPos::QClass);
    AddQuarvoFrameList(GraphicFrameClasses());
}
