/*
 * Decides which legend item, and so which fill sign, belongs to a number. An item holds a lower
 * and an upper bound, each with a state that says whether the bound applies and whether its own
 * value is included. The list asks its items in order through Admits and hands out the first that
 * agrees, or that item's sign. Naming and validation read the same states, so a change in their
 * meaning must be made in all three places.
 */
#include "foundation/graphics/TYClass_RangeLegendItem.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Numbers.h"

QUARVO_CLASS_IMPL(TYClass_RangeLegendItem)
QUARVO_ITEMS_IMPL(TYClass_RangeLegendItem)
QUARVO_CLASS_IMPL(TYClass_RangeLegendItems)
QUARVO_ITEMS_IMPL(TYClass_RangeLegendItems)

void TYClass_RangeLegendItem::InitProperties()
{
    inherited::InitProperties();
    // The result tells which items this call created, by their numbers in the item list: 1 is
    // MinState, 3 is MaxState. Defaults go only to those, so a state that already exists is not
    // overwritten.
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new range admits MinValue (included) up to MaxValue (excluded).
    if (created.Created(1)) SetMinState(trltc_Equal);
    if (created.Created(3)) SetMaxState(trltc_notEqual);
}

QString TYClass_RangeLegendItem::GetUserClassName() const
{
    QString lower, upper;
    if (MinState() != trltc_no)
        lower = (MinState() == trltc_Equal ? QStringLiteral(">= ") : QStringLiteral("> ")) +
                FloatToStrLocal(MinValue());
    if (MaxState() != trltc_no)
        upper = (MaxState() == trltc_Equal ? QStringLiteral("<= ") : QStringLiteral("< ")) +
                FloatToStrLocal(MaxValue());
    if (!lower.isEmpty() && !upper.isEmpty())
        return lower + QStringLiteral("  ") + GetResString(2402) + QStringLiteral("  ") + upper;
    // With one bound its text stands alone, without the joining word; with no bound the name is
    // empty.
    return lower.isEmpty() ? upper : lower;
}

qint32 TYClass_RangeLegendItem::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 6717;
}

bool TYClass_RangeLegendItem::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    const bool noBound = MinState() == trltc_no && MaxState() == trltc_no;
    const bool emptyRange =
        MinState() != trltc_no && MaxState() != trltc_no && SameFloatValue(MinValue(), MaxValue());
    // ValidInfo is written only on refusal. After a successful check it still holds what the
    // caller had in it.
    if (!noBound && !emptyRange) return true;
    ValidInfo.ErrorNumber = 2281;
    ValidInfo.ErrorMessage = GetResString(2281);
    return false;
}

// Each bound can only refuse the value; what neither refuses is admitted. Equality within the
// tolerance is tested together with the order, so 5 - 1e-13 passes a lower bound of "5 or more"
// but fails an upper bound of "less than 5". Neighbouring ranges that meet in 5 therefore don't
// both claim it.
bool TYClass_RangeLegendItem::Admits(double Value) const
{
    const double lo = MinValue();
    switch (MinState()) {
    case trltc_notEqual:
        if (SameFloatValue(Value, lo) || Value < lo) return false;
        break;
    case trltc_Equal:
        if (!SameFloatValue(Value, lo) && Value < lo) return false;
        break;
    // The state without a bound lets the value through here, whatever number is stored.
    default: break;
    }
    const double hi = MaxValue();
    switch (MaxState()) {
    case trltc_notEqual:
        if (SameFloatValue(Value, hi) || Value > hi) return false;
        break;
    case trltc_Equal:
        if (!SameFloatValue(Value, hi) && Value > hi) return false;
        break;
    default: break;
    }
    return true;
}

void TYClass_RangeLegendItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RangeLegendItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The base class fills the options first, so that the settings below replace its values.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_RangeLegendItem::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_RangeLegendItems::GetUserClassName() const
{
    return GetResString(1335);
}

// Where ranges overlap, the order of the items decides. An entry for which no item pointer comes
// back is passed over.
TYClass_RangeLegendItem* TYClass_RangeLegendItems::FindLegendItem(double Value) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* item = CollectionItemClass<TYClass_RangeLegendItem>(i); item && item->Admits(Value))
            return item;
    return nullptr;
}

TYClass_GraphicSign* TYClass_RangeLegendItems::FindLegendSign(double Value) const
{
    TYClass_RangeLegendItem* item = FindLegendItem(Value);
    return item ? item->Sign() : nullptr;
}
