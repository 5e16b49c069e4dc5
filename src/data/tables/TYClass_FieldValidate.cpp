/*
 * Holds how a field's input is validated and translates between dictionary codes and their long
 * texts. The long items are kept sorted by text without duplicates, which the binary searches by
 * text depend on; searches by code go through all items.
 */
#include "data/tables/TYClass_FieldValidate.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_FieldValidate)
QUARVO_ITEMS_IMPL(TYClass_FieldValidate)

void TYClass_FieldValidate::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetValidateType(VNoV);
}

// The long items are copied here separately from what the base class takes over, and only if the
// source is of this class.
void TYClass_FieldValidate::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* src = dynamic_cast<const TYClass_FieldValidate*>(Source))
        FDictionaryLongItems = src->FDictionaryLongItems;
}

// The mask is the part of the picture before the first semicolon: 00.00;1 gives 00.00.
QString TYClass_FieldValidate::ValidateMask() const
{
    const QString picture = ValidatePicture();
    const qsizetype semicolon = picture.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? picture : picture.left(semicolon);
}

bool TYClass_FieldValidate::IsCxDateValidation() const
{
    const TVAL_VType t = ValidateType();
    return t == VPxDate || t == VPxDateTime || t == VPxTime;
}

void TYClass_FieldValidate::ResetSettings()
{
    ResetProperties();
    SetValidateType(VNoV);
    FDictionaryLongItems.clear();
}

namespace {

// The first entry not before Text in the sorted list.
TDictionaryLongItems::const_iterator LowerBound(const TDictionaryLongItems& Items, const QString& Text)
{
    return std::lower_bound(Items.begin(), Items.end(), Text,
                            [](const TDictionaryLongItem& a, const QString& b) { return a.Text < b; });
}

}  // namespace

// Inserts each item at its sorted place, and the first of several equal texts wins. Items must not
// refer to the member itself, which is cleared first.
void TYClass_FieldValidate::SetDictionaryLongItems(const TDictionaryLongItems& Items)
{
    FDictionaryLongItems.clear();
    for (const TDictionaryLongItem& item : Items) {
        const auto at = LowerBound(FDictionaryLongItems, item.Text);
        if (at != FDictionaryLongItems.end() && at->Text == item.Text) continue;
        FDictionaryLongItems.insert(at - FDictionaryLongItems.cbegin(), item);
    }
}

bool TYClass_FieldValidate::HasDictionaryLongItem(const QString& LongText) const
{
    const auto at = LowerBound(FDictionaryLongItems, LongText);
    return at != FDictionaryLongItems.end() && at->Text == LongText;
}

// An unknown text, or an entry without a code, comes back unchanged.
QString TYClass_FieldValidate::GetDictionaryCodeString(const QString& LongText) const
{
    const auto at = LowerBound(FDictionaryLongItems, LongText);
    if (at != FDictionaryLongItems.end() && at->Text == LongText && at->Code) return at->Code->Code();
    return LongText;
}

QString TYClass_FieldValidate::GetDictionaryLongString(const QString& Code) const
{
    // Codes that differ in case only are different codes ("T" clay, "t"
    // clayey): the code as it is wins over one in another case.
    for (const TDictionaryLongItem& item : FDictionaryLongItems)
        if (item.Code && item.Code->Code() == Code) return item.Text;
    // Reached only without an exact match; among several candidates the first in text order wins.
    for (const TDictionaryLongItem& item : FDictionaryLongItems)
        if (item.Code && item.Code->Code().compare(Code, Qt::CaseInsensitive) == 0) return item.Text;
    return Code;
}
