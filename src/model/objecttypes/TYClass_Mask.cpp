/*
 * Loads input masks, ties their edit items to the fields of a table structure, and supplies their
 * display size, preview and tree nodes. Loading reads the current layout or converts an older tree
 * into this one. For editing, CreateEditInfo first links a page's edit items to field definitions,
 * and PrepareValidationOptions then carries an item's settings over to its field;
 * PrepareGeneralDataGrid locks the fields that no page edits. The enlarged display and the preview
 * painter are held once for the whole program, so setting either affects all masks.
 */
#include "model/objecttypes/TYClass_Mask.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LTO_Masks.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_MaskLegacy.h"

#include <QHash>
#include <QRect>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_MaskPage)
QUARVO_ITEMS_IMPL(TYClass_MaskPage)
QUARVO_CLASS_IMPL(TYClass_MaskPages)
QUARVO_ITEMS_IMPL(TYClass_MaskPages)
QUARVO_CLASS_IMPL(TYClass_Mask)
QUARVO_ITEMS_IMPL(TYClass_Mask)

namespace {

// One value for the whole program (the mask dialog's size choice).
bool gMaskDisplayEnlarged = false;

// Masks up to this version Hi are files of the older format.
constexpr quint8 kLastLegacyMaskVersionHi = 4;
// Texts of masks in this language were written in code page 1251.
constexpr qint32 kCyrillicMaskLanguage = 22;

}  // namespace

// ---- Page ---------------------------------------------------------------------------

void TYClass_MaskPage::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_LocalizeStrings* TYClass_MaskPage::GetCaptionLocalizeStrings() const
{
    return CaptionLocalizeStrings();
}

TYClass_MaskItems* TYClass_MaskPage::GetMaskItems() const
{
    return MaskItems();
}

bool TYClass_MaskPage::TMaskItem_Edit_Enumerator::MoveNext()
{
    // FCurrent is cleared first, so it is null once the end is reached. The index moves on before
    // the access, so a call continues behind the last hit: after an edit item at 1, with other
    // kinds at 2 and 3, the next stop is 4.
    FCurrent = nullptr;
    if (!FItems) return false;
    while (++FIndex < FItems->Count())
        if ((FCurrent = QuarvoCast<TYClass_MaskItem_Edit>(FItems->At(FIndex)))) return true;
    return false;
}

namespace {

// A field name with its ASCII letters in upper case (the comparison of field
// names folds only those).
QString MaskFieldKey(const QString& AName)
{
    // Works on a copy, letter by letter: "Größe_1" becomes "GRößE_1", with ö and ß left as they
    // are. Both sides of the lookup in CreateEditInfo must pass through here, or equal names would
    // miss each other.
    QString key = AName;
    for (QChar& c : key)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return key;
}

}  // namespace

void TYClass_MaskPage::CreateEditInfo(const TYClass_TableStructure* AStructure)
{
    // Without a structure the table of names stays empty, and the loop over the edit items then
    // clears their links instead of keeping those of an earlier structure.
    const TYClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    // The fields by name once, so that a page of many items over a structure
    // of many fields is matched in linear time; the first of a name wins, as
    // a search would find it.
    QHash<QString, TYClass_FieldDef*> byName;
    for (int i = 0; fields && i < fields->Count(); ++i)
        if (TYClass_FieldDef* f = fields->Field(i)) {
            const QString key = MaskFieldKey(f->Field_Name());
            // The check is needed because QHash::insert replaces the value of a key already
            // present, which would let the last field of a name win.
            if (!byName.contains(key)) byName.insert(key, f);
        }
    for (auto e = GetEnumerator(); e.MoveNext();) {
        TYClass_MaskItem_Edit* edit = e.GetCurrent();
        // An item whose name matches no field gets null here; PrepareValidationOptions then
        // searches by name itself.
        edit->EditFieldDef = byName.value(MaskFieldKey(edit->FieldName()), nullptr);
    }
}

// The settings are written into the options of the field, not kept at the item, so they hold
// wherever that field's options are used. A missing item, field or options object ends the call
// without a change.
void TYClass_MaskPage::PrepareValidationOptions(const TYClass_TableStructure* AStructure,
                                                TYClass_MaskItem_Edit* AItem)
{
    if (!AItem) return;
    const TYClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    // The field CreateEditInfo found, when it is of this structure.
    TYClass_FieldDef* field = AItem->EditFieldDef && fields && AItem->EditFieldDef->ParentQuarvo == fields
                                  ? AItem->EditFieldDef
                                  : (fields ? fields->FindFieldDef(AItem->FieldName()) : nullptr);
    if (!field) return;
    TYClass_FieldValidate* options = field->PrepareValidationOptions();
    if (!options) return;
    // The validators the item chose for a field of its kind; the dictionary
    // and date kinds the definition decides stay as they are.
    switch (AItem->ValidationType()) {
    case VPxPV:
        // Mended: a date, date-time or time field kept no date validation
        // under an item with an input picture, so its editor showed no date
        // edit and a typed date was never checked as one.
        if (options->IsCxDateValidation()) break;
        options->SetValidateType(VPxPV);
        options->SetValidatePicture(AItem->EditValidFormat()->Format());
        break;
    case VRangeV:
        options->SetValidateType(VRangeV);
        options->SetValidateRangeMin(AItem->EditValidRange()->Min());
        options->SetValidateRangeMax(AItem->EditValidRange()->Max());
        break;
    case VRealV: {
        const TYClass_MaskItem_EditValidFloat* f = AItem->EditValidFloat();
        options->SetValidateType(VRealV);
        options->SetValidateFloatMinPre(f->MinPreDecimals());
        options->SetValidateFloatMaxPre(f->MaxPreDecimals());
        options->SetValidateFloatMinDec(f->MinDecimals());
        options->SetValidateFloatMaxDec(f->MaxDecimals());
        options->SetValidateFloatSigned(f->Signed());
        break;
    }
    // This kind brings no values of its own from the item; the type alone is changed.
    case VStrLV: options->SetValidateType(VStrLV); break;
    default: break;
    }
    // From here on the settings apply whatever validation kind was chosen, including the kinds the
    // switch left alone.
    options->SetInputCharCase(AItem->CharCase());
    // The two flags are only ever switched on here. An enabled item does not lift a read-only
    // state that the field's options already carry.
    if (!AItem->Enabled()) options->SetValidateFieldIsReadOnly(true);
    if (AItem->JoinFields()) options->SetValidateJoinedMemoInput(true);
}

bool TYClass_MaskPage::HasEditField(const QString& AFieldName) const
{
    for (auto e = GetEnumerator(); e.MoveNext();)
        if (e.GetCurrent()->FieldName().compare(AFieldName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TYClass_MaskPages::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Mask ---------------------------------------------------------------------------

void TYClass_Mask::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Mask::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // FCanScale is set by loading and has to be carried to a copy separately. A source of another
    // class has no such flag, and the present value then stays.
    if (const auto* mask = dynamic_cast<const TYClass_Mask*>(Source)) FCanScale = mask->FCanScale;
}

TYClass_LocalizeStrings* TYClass_Mask::GetCaptionLocalizeStrings() const
{
    return CaptionLocalizeStrings();
}

TYClass_MaskPages* TYClass_Mask::GetMaskPages() const
{
    return MaskPages();
}

void TYClass_Mask::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2022;
    Idf = QuarvoStmIdf(u"Quarvo20-MASK");
}

// The version Hi in the stream picks the path: 4 and below are read as an older tree and
// converted, 5 and above load through the inherited item reader. The text encoding of the older
// path depends on GetLanguageID, which asks the parent registration, so a mask has to hang under
// its registration before it is loaded for that language to count.
void TYClass_Mask::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    LoadQuarvoStoredVersions(
        S, idf,
        {{.UpToHi = kLastLegacyMaskVersionHi,
          .Read = qsr_OlderTree,
          .Encoding = GetLanguageID() == kCyrillicMaskLanguage ? sse_Cyrillic : sse_SystemAnsi,
          .OlderClass = &TMasken::SClass}},
        {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
         .ConvertOlder =
             [this](const TSObject& Older) {
                 // The cast relies on OlderClass above naming TMasken as the class to read. The
                 // converted mask is a temporary that ends with this function; AssignClass takes
                 // its content over into this mask.
                 QuarvoPtr<TYClass_Mask> converted = ConvertLegacyMask(static_cast<const TMasken&>(Older));
                 AssignClass(converted.get());
             }});
    // Set last, after either path, so that the assignment from a converted mask cannot leave
    // another value behind. If an exception leaves the load, this line is not reached.
    FCanScale = true;
}

qint32 TYClass_Mask::GetLanguageID() const
{
    // The registration above this mask is asked first, with the mask's descriptor as the key. With
    // no such parent, or no handler set on it, the inherited language applies.
    if (const auto* registration = dynamic_cast<const TYClass_InputMaskRegistration*>(
            GetParentClass(TYClass_InputMaskRegistration::QClass)))
        if (registration->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID)
            return registration->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID(Descriptor());
    return inherited::GetLanguageID();
}

bool TYClass_Mask::GetShouldScale() const
{
    // Both conditions must hold: a mask that was not loaded or copied from a scalable one may keep
    // its stored size even while the enlarged display is on.
    return FCanScale && gMaskDisplayEnlarged;
}

int TYClass_Mask::GetDisplayWidth() const
{
    // The stored width is left unchanged and scaled anew on each call, so rounding errors do not
    // add up. In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4.
    return GetShouldScale() ? int(std::nearbyint(Width() * kMaskScaleFactor)) : Width();
}

int TYClass_Mask::GetDisplayHeight() const
{
    return GetShouldScale() ? int(std::nearbyint(Height() * kMaskScaleFactor)) : Height();
}

int TYClass_Mask::GetMaskFontSize() const
{
    // Follows the same condition as width and height, so that text and mask grow together.
    return GetShouldScale() ? 10 : 8;
}

TYClass_MaskItem_Edit* TYClass_Mask::FindItem_Edit(const QString& AFieldName) const
{
    // Searches page by page in order and returns the first match; a later item for the same field
    // is not seen. Null means that no page edits the field.
    const TYClass_MaskPages* pages = MaskPages();
    for (int p = 0; pages && p < pages->Count(); ++p)
        if (const TYClass_MaskPage* page = pages->Page(p))
            for (auto e = page->GetEnumerator(); e.MoveNext();)
                if (e.GetCurrent()->FieldName().compare(AFieldName, Qt::CaseInsensitive) == 0)
                    return e.GetCurrent();
    return nullptr;
}

TYClass_MaskItem_Radio* TYClass_Mask::FindItem_Radio(quint8 ARadioID) const
{
    const TYClass_MaskPages* pages = MaskPages();
    for (int p = 0; pages && p < pages->Count(); ++p) {
        // A missing page or one without items is passed over, and the search goes on with the next
        // page.
        const TYClass_MaskItems* items = pages->Page(p) ? pages->Page(p)->GetMaskItems() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i)
            if (auto* radio = QuarvoCast<TYClass_MaskItem_Radio>(items->At(i));
                radio && radio->RadioID() == ARadioID)
                return radio;
    }
    return nullptr;
}

// Changes the structure handed in, not the mask. With fields A, B and C and edit items for A and
// C, B alone becomes read-only; the options of A and C are not touched.
void TYClass_Mask::PrepareGeneralDataGrid(TYClass_TableStructure* AStructure) const
{
    TYClass_FieldDefs* fields = AStructure ? AStructure->GetFieldDefs() : nullptr;
    for (int i = 0; fields && i < fields->Count(); ++i) {
        TYClass_FieldDef* field = fields->Field(i);
        if (!field || FindItem_Edit(field->Field_Name())) continue;
        // Options the field already has are used as they are, so their other settings survive;
        // they are prepared only where there are none.
        TYClass_FieldValidate* options =
            field->ValidateOptions() ? field->ValidateOptions() : field->PrepareValidationOptions();
        if (options) options->SetValidateFieldIsReadOnly(true);
    }
}

bool TYClass_Mask::DisplayEnlarged()
{
    return gMaskDisplayEnlarged;
}

void TYClass_Mask::SetDisplayEnlarged(bool Value)
{
    // Nothing is redrawn or notified here. Masks that can scale report the new size the next time
    // they are asked.
    gMaskDisplayEnlarged = Value;
}

// ---- Preview -----------------------------------------------------------------------------------

namespace {

TYClass_Mask::TPreviewPainter& MaskPreviewPainter()
{
    // Created on the first call, so a painter can be installed even during static initialisation.
    // The reference returned lets SetPreviewPainter replace the one shared instance.
    static TYClass_Mask::TPreviewPainter painter;
    return painter;
}

}  // namespace

void TYClass_Mask::SetPreviewPainter(TPreviewPainter Painter)
{
    MaskPreviewPainter() = std::move(Painter);
}

bool TYClass_Mask::HasClassEditPreview() const
{
    // False until a painter is installed, and false again after an empty one is set.
    return bool(MaskPreviewPainter());
}

void TYClass_Mask::DrawClassEditPreview(QPainter* DrawDC, const QRect& DestinationRectangle,
                                        TTY_ClassPreviewOptions ClassPreviewOptions)
{
    Q_UNUSED(ClassPreviewOptions);
    // Without a painter or a drawing target the call does nothing, so callers need not ask
    // HasClassEditPreview first.
    if (MaskPreviewPainter() && DrawDC) MaskPreviewPainter()(*this, DrawDC, DestinationRectangle);
}

// ---- Tree nodes --------------------------------------------------------------------------------

QString TYClass_MaskPage::GetUserClassName() const
{
    const TYClass_LocalizeStrings* caption = GetCaptionLocalizeStrings();
    const QString text = caption ? caption->GetUIString() : QString();
    // An empty caption counts like a missing one, so the node does not appear without a name.
    return text.isEmpty() ? inherited::GetUserClassName() : text;
}

void TYClass_MaskPage::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    const TYClass_MaskItems* items = GetMaskItems();
    for (int i = 0; items && i < items->Count(); ++i)
        TreeViewUI_AddChildClass(items->Item(i));
}

bool TYClass_MaskPage::GetTreeViewUI_NodeHasChildren() const
{
    // Answered from the item count alone, without creating nodes or needing a tree connection.
    return GetMaskItems() && GetMaskItems()->Count() > 0;
}

QString TYClass_Mask::GetUserClassName() const
{
    const TYClass_LocalizeStrings* caption = GetCaptionLocalizeStrings();
    const QString text = caption ? caption->GetUIString() : QString();
    if (!text.isEmpty()) return text;
    // The descriptor stands between caption and class name: a mask without a caption but with the
    // descriptor "Order" is shown as "Order".
    return Descriptor().isEmpty() ? inherited::GetUserClassName() : Descriptor();
}

void TYClass_Mask::TreeViewUI_CreateChildNodes()
{
    // Child nodes are added only while a tree is connected. The pages become the children here,
    // and each page adds its own items in turn when it is asked.
    if (!TreeViewUI_HasConnection()) return;
    const TYClass_MaskPages* pages = GetMaskPages();
    for (int i = 0; pages && i < pages->Count(); ++i)
        TreeViewUI_AddChildClass(pages->Page(i));
}

bool TYClass_Mask::GetTreeViewUI_NodeHasChildren() const
{
    return GetMaskPages() && GetMaskPages()->Count() > 0;
}
