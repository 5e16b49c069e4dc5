/*
 * Sets the defaults of a depth scale's stored settings and gives shortcuts into its parts. Each
 * InitProperties calls the inherited version, then InitItems, and sets a default only where
 * InitItems reports the ident as created. The shortcuts at the end forward to the Graphic and Text
 * children without a null check, so InitProperties must have run before they are used.
 */
#include "graphics/logs/TYClass_DepthScale.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"

QUARVO_CLASS_IMPL(TYClass_DepthScaleAxis)
QUARVO_ITEMS_IMPL(TYClass_DepthScaleAxis)
QUARVO_CLASS_IMPL(TYClass_DepthScaleText)
QUARVO_ITEMS_IMPL(TYClass_DepthScaleText)
QUARVO_CLASS_IMPL(TYClass_DepthScaleGraphic)
QUARVO_ITEMS_IMPL(TYClass_DepthScaleGraphic)
QUARVO_CLASS_IMPL(TYClass_DepthScale)
QUARVO_ITEMS_IMPL(TYClass_DepthScale)

void TYClass_DepthScaleAxis::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Created takes the ident from the item list in the header: 5 is Step, 9 AnzahlHaupt, 13
    // ScaleAxisUnit. Renumbering an item there means changing it here too.
    if (created.Created(5)) SetStep(1.0);
    if (created.Created(9)) SetAnzahlHaupt(2);
    if (created.Created(13)) SetScaleAxisUnit(su_m);
}

void TYClass_DepthScaleAxis::CheckCrossSectionHeight(double HighestHeight, double LowestHeight)
{
    SetUserRange(true);
    // The range runs downwards: heights 120 and 95 give RangeFrom 120 and RangeTo 95.
    SetRangeFrom(HighestHeight);
    SetRangeTo(LowestHeight);
}

double TYClass_DepthScaleAxis::EffectiveStep() const
{
    // A Step of 0 or -2 yields 1.0 and 0.5 stays 0.5; the stored value is not changed.
    return Step() > 0 ? Step() : 1.0;
}

void TYClass_DepthScaleText::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetAnzKomma(1);
}

void TYClass_DepthScaleText::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                              TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    OfferFontPaste(*this, ClipboardClass, ClipboardInfo);
}

void TYClass_DepthScaleText::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    // Other insert options end here and are not handed to the inherited method.
    if (InsertOption != tclpo_PasteClass) return;
    // The whole object is assigned only after PasteFont has declined it, so a font never
    // overwrites the other text settings.
    if (!PasteFont(Schriftart(), ClipClass, InsertOption, true) && ClipClass) AssignClass(ClipClass);
}

void TYClass_DepthScaleGraphic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetRectangleWidth(10);
    // Ident 5 is the HelpTick child itself, so a tick that was already there keeps its length.
    if (created.Created(5)) HelpTick()->SetTickLength(15);
}

void TYClass_DepthScaleGraphic::InitHelp()
{
    inherited::InitHelp();
    MainTick()->SetHelpClassID(1934);
    HelpTick()->SetHelpClassID(1936);
}

void TYClass_DepthScale::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_Line* TYClass_DepthScale::AxisLine() const
{
    return Graphic()->AxisLine();
}

TYClass_TickLine* TYClass_DepthScale::MainTick() const
{
    return Graphic()->MainTick();
}

TYClass_TickLine* TYClass_DepthScale::HelpTick() const
{
    return Graphic()->HelpTick();
}

TYClass_Font* TYClass_DepthScale::Schriftart() const
{
    return Text()->Schriftart();
}
