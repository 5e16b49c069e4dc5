#include "graphics/basic/TYClass_SignOutLine.h"

#include "graphics/basic/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_SignOutLine)
QUARVO_ITEMS_IMPL(TYClass_SignOutLine)

void TYClass_SignOutLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_GraphicSign* TYClass_SignOutLine::GetSign() const
{
    return Sign();
}

TYClass_Line* TYClass_SignOutLine::GetOutLine() const
{
    return OutLine();
}

void TYClass_SignOutLine::SetBrushSign(quint16 BrushType, TWinColor AColor)
{
    TYClass_MergedSign* defs = Sign()->SignDefs();
    defs->SetSignType(FTYL_Brush);
    defs->MainSign1()->SetIndex(BrushType);
    defs->MainSign1()->SetIntensity(1);
    TYClass_SignColors* colors = Sign()->Colors();
    colors->SetUserDefined(true);
    colors->SetBackColor(kWinWhite);
    colors->SetSignColor(AColor);
}

void TYClass_SignOutLine::SetSolidSingleColor(TWinColor AColor)
{
    SetBrushSign(1, AColor);
    OutLine()->SetColor(AColor);
}

void TYClass_SignOutLine::PrepareSymbolSignOutLine()
{
    Sign()->SignDefs()->MainSign1()->SetIndex(1);
    Sign()->Colors()->SetTransparent(true);
}
