#include "graphics/charts/model/TYClass_YDChartDesign.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/elements/TYClass_UserPolyLine.h"

QUARVO_CLASS_IMPL(TYClass_UserPolyLines)
QUARVO_ITEMS_IMPL(TYClass_UserPolyLines)
QUARVO_CLASS_IMPL(TYClass_UserText)
QUARVO_ITEMS_IMPL(TYClass_UserText)
QUARVO_CLASS_IMPL(TYClass_UserTexts)
QUARVO_ITEMS_IMPL(TYClass_UserTexts)
QUARVO_CLASS_IMPL(TYClass_UserSymbol)
QUARVO_ITEMS_IMPL(TYClass_UserSymbol)
QUARVO_CLASS_IMPL(TYClass_UserSymbols)
QUARVO_ITEMS_IMPL(TYClass_UserSymbols)
QUARVO_CLASS_IMPL(TYClass_YDChartDesign)
QUARVO_ITEMS_IMPL(TYClass_YDChartDesign)

namespace {

void SetDesignCollectionOptions(TCollectionOptions& CollectionOptions)
{
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Design;
    CollectionOptions.HintRes = 3256;
}

}  // namespace

void TYClass_UserPolyLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserPolyLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDesignCollectionOptions(CollectionOptions);
}

void TYClass_UserText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    GetFont()->CheckCyrillicProperty(this, 1);
    GetFont()->CheckCyrillicProperty(this, 4);
}

void TYClass_UserText::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(1682);
    GetFont()->SetHelpClassID(4143);
}

QString TYClass_UserText::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(1118) : Name();
}

void TYClass_UserTexts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserTexts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDesignCollectionOptions(CollectionOptions);
}

void TYClass_UserSymbol::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    for (quint8 ident = 2; ident <= 5; ++ident)
        if (created.Created(ident)) SetPVReal(ident, 0.5);
}

void TYClass_UserSymbol::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(5782);
    GetSymbol()->SymbolDefs()->SetHelpClassID(5784);
    GetSymbol()->SignOutLine()->SetHelpClassID(5786);
}

QString TYClass_UserSymbol::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(1061) : Name();
}

TLogTreeChildren TYClass_UserSymbol::TreeChildren() const
{
    return {{GetSymbol()->SymbolDefs(), false}, {GetSymbol()->SignOutLine(), false}};
}

void TYClass_UserSymbols::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserSymbols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDesignCollectionOptions(CollectionOptions);
}

void TYClass_YDChartDesign::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawPolys(true);
    if (created.Created(3)) SetDrawTexts(true);
    if (created.Created(5)) SetDrawSymbols(true);
}

void TYClass_YDChartDesign::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(1673);
    GetUserPolyLines()->SetHelpClassID(1678);
    GetUserTexts()->SetHelpClassID(1679);
    GetUserSymbols()->SetHelpClassID(5780);
}
