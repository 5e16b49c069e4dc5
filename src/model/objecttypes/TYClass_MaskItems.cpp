/*
 * Sets up the items of a mask page, converts their stored positions to display rectangles, checks
 * the bounds of the validators and supplies names and child nodes for the tree. Every
 * InitProperties runs the inherited one before it sets up the class's own items, and some then add
 * a default or remove foreign entries. An edit holds a validator of each kind, and its validation
 * type alone decides which one the tree shows. Positions stay in mask units: scaling works on
 * copies and never writes back to the item.
 */
#include "model/objecttypes/TYClass_MaskItems.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <cmath>

// The bevel has no items line below because it declares none of its own; it has just the position
// of its base class.
QUARVO_CLASS_IMPL(TYClass_MaskItem_Position)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_Position)
QUARVO_CLASS_IMPL(TYClass_MaskItem_Basic)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_Basic)
QUARVO_CLASS_IMPL(TYClass_MaskItem_EditValidRange)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_EditValidRange)
QUARVO_CLASS_IMPL(TYClass_MaskItem_EditValidFloat)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_EditValidFloat)
QUARVO_CLASS_IMPL(TYClass_MaskItem_EditValidFormat)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_EditValidFormat)
QUARVO_CLASS_IMPL(TYClass_MaskItem_EditValidLookup)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_EditValidLookup)
QUARVO_CLASS_IMPL(TYClass_MaskItem_EditValidDictionary)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_EditValidDictionary)
QUARVO_CLASS_IMPL(TYClass_MaskItem_Edit)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_Edit)
QUARVO_CLASS_IMPL(TYClass_MaskItem_Label)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_Label)
QUARVO_CLASS_IMPL(TYClass_MaskItem_Radio)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_Radio)
QUARVO_CLASS_IMPL(TYClass_MaskItem_Button)
QUARVO_ITEMS_IMPL(TYClass_MaskItem_Button)
QUARVO_CLASS_IMPL(TYClass_MaskItem_Bevel)
QUARVO_CLASS_IMPL(TYClass_MaskItems)
QUARVO_ITEMS_IMPL(TYClass_MaskItems)

namespace {

// The message says "smaller or equal", yet equal bounds are valid: the text
// stays as it is, the check refuses only a maximum below its minimum.
constexpr qint32 kMaskValidatorBoundsMessage = 7326;

// Returns false in every case, so that a ClassIsValid can fill ValidInfo and leave in one
// statement. The validator itself, not the edit that holds it, is reported as the invalid class.
bool RefuseMaskValidatorBounds(TY_Quarvo* Validator, TTY_ValidInfo& ValidInfo)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Validator;
    ValidInfo.ErrorNumber = kMaskValidatorBoundsMessage;
    ValidInfo.ErrorMessage = GetResString(kMaskValidatorBoundsMessage);
    return false;
}

int ScaleMaskBound(int Value, double Factor)
{
    // In the default rounding mode a half goes to the even neighbour: 10 * 1.25 = 12.5 gives 12,
    // 14 * 1.25 = 17.5 gives 18.
    return int(std::nearbyint(Value * Factor));
}

}  // namespace

// ---- Position ---------------------------------------------------------------------

void TYClass_MaskItem_Position::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MaskItem_Position::SetBounds(qint16 ALeft, qint16 ATop, qint16 AHeight, qint16 AWidth)
{
    SetLeft(ALeft);
    SetTop(ATop);
    SetHeight(AHeight);
    SetWidth(AWidth);
}

QRect TYClass_MaskItem_Position::Bounds(bool Scaled) const
{
    // Widened to int before scaling, since a result can leave the qint16 range of the stored
    // values: 30000 * 1.25 = 37500.
    int l = Left(), t = Top(), w = Width(), h = Height();
    CheckScaleBounds(Scaled, l, t, w, h);
    return QRect(l, t, w, h);
}

void TYClass_MaskItem_Position::CheckScaleBounds(bool Scaled, int& ALeft, int& ATop, int& AWidth,
                                                 int& AHeight)
{
    CheckScaleBounds(Scaled, GetScreenScale(), ALeft, ATop, AWidth, AHeight);
}

void TYClass_MaskItem_Position::CheckScaleBounds(bool Scaled, double ScreenScale, int& ALeft, int& ATop,
                                                 int& AWidth, int& AHeight)
{
    // Two passes, each rounding its own result, so the factors must not be merged into one
    // product. With a screen scale of 1.5, 10 becomes 12 and then 18, while 10 * 1.875 would round
    // to 19. Position and size are rounded separately, so items that touch can part by a pixel:
    // left 2 and width 2 end at 4 when enlarged, but a neighbour at left 4 moves to 5.
    for (const double factor : {Scaled ? kMaskScaleFactor : 1.0, ScreenScale}) {
        if (factor == 1.0) continue;
        ALeft = ScaleMaskBound(ALeft, factor);
        ATop = ScaleMaskBound(ATop, factor);
        AWidth = ScaleMaskBound(AWidth, factor);
        AHeight = ScaleMaskBound(AHeight, factor);
    }
}

// ---- Item base --------------------------------------------------------------------

void TYClass_MaskItem_Basic::InitProperties()
{
    // The derived items run this first, so the position, number 1, is set up before their own
    // items, which start at 2.
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Validators ---------------------------------------------------------------------

void TYClass_MaskItem_EditValidRange::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_MaskItem_EditValidRange::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (Max() < Min()) return RefuseMaskValidatorBounds(this, ValidInfo);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_MaskItem_EditValidFloat::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_MaskItem_EditValidFloat::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // The two pairs are checked independently, and a fault in either gives the same message.
    if (MaxPreDecimals() < MinPreDecimals() || MaxDecimals() < MinDecimals())
        return RefuseMaskValidatorBounds(this, ValidInfo);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_MaskItem_EditValidFormat::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MaskItem_EditValidLookup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MaskItem_EditValidDictionary::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Items --------------------------------------------------------------------------

void TYClass_MaskItem_Edit::InitProperties()
{
    inherited::InitProperties();
    // 4 is the number of Enabled in the item list and must follow it if that changes. The default
    // is set only when the item was newly created, so a stored false survives loading.
    if (InitItems(QItems).Created(4)) SetEnabled(true);
}

void TYClass_MaskItem_Edit::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // A source of another class, or null, leaves both values as they are. The field definition and
    // the control are not copied here.
    if (const auto* edit = dynamic_cast<const TYClass_MaskItem_Edit*>(Source)) {
        DictionaryError = edit->DictionaryError;
        SEPDictionary = edit->SEPDictionary;
    }
}

void TYClass_MaskItem_Label::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MaskItem_Label::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* label = dynamic_cast<const TYClass_MaskItem_Label*>(Source)) {
        IsGroundDescriptionHeader = label->IsGroundDescriptionHeader;
        UGLPropertyGUID = label->UGLPropertyGUID;
    }
}

void TYClass_MaskItem_Radio::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MaskItem_Button::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MaskItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Runs from the end because removing an entry moves the later ones down; a forward loop would
    // skip the entry after each removal. The remaining items keep their drawing order.
    for (int i = Count() - 1; i >= 0; --i)
        if (!QuarvoCast<TYClass_MaskItem_Basic>(At(i))) AtFree(i);
}

// ---- Tree nodes --------------------------------------------------------------------------------

namespace {

QString MaskItemText(const TYClass_LocalizeStrings* Strings)
{
    // Missing strings count as an empty text, which makes the callers fall back to the inherited
    // name.
    return Strings ? Strings->GetUIString() : QString();
}

}  // namespace

QString TYClass_MaskItem_Edit::GetUserClassName() const
{
    return FieldName().isEmpty() ? inherited::GetUserClassName() : FieldName();
}

TY_Quarvo* TYClass_MaskItem_Edit::ShownValidator() const
{
    // Both dictionary types share one validator. Any type not listed gives none, and the node then
    // reports no children.
    switch (ValidationType()) {
    case VRangeV: return EditValidRange();
    case VRealV: return EditValidFloat();
    case VPxPV: return EditValidFormat();
    case VStrLV: return EditValidLookup();
    case VDictV:
    case VDictComboV: return EditValidDictionary();
    default: return nullptr;
    }
}

void TYClass_MaskItem_Edit::TreeViewUI_CreateChildNodes()
{
    if (TY_Quarvo* validator = ShownValidator(); validator && TreeViewUI_HasConnection())
        TreeViewUI_AddChildClass(validator);
}

QString TYClass_MaskItem_Label::GetUserClassName() const
{
    const QString text = MaskItemText(LabelLocalizeStrings());
    return text.isEmpty() ? inherited::GetUserClassName() : text;
}

QString TYClass_MaskItem_Radio::GetUserClassName() const
{
    const QString text = MaskItemText(LabelLocalizeStrings());
    return text.isEmpty() ? inherited::GetUserClassName() : text;
}

QString TYClass_MaskItem_Button::GetUserClassName() const
{
    const QString text = MaskItemText(LabelLocalizeStrings());
    return text.isEmpty() ? inherited::GetUserClassName() : text;
}
