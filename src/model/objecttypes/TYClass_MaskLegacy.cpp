/*
 * Builds a current mask from a tree of older pages and entries, and fills a current registration
 * from older mask lists. ConvertLegacyMask walks pages and entries in stored order; a table picks
 * the maker for the entry's kind, the maker adds one item to the page's collection, and the caller
 * then places it. For edits a second table picks the code that copies the validator's settings.
 * The source is only read. One pair of ID counters serves the whole walk, so the order of the walk
 * decides the numbers.
 */
#include "model/objecttypes/TYClass_MaskLegacy.h"

#include "core/TY_ValueLists.h"
#include "core/legacy/LTO_LocTypes.h"
#include "core/legacy/LTO_Masks.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"

#include <limits>

namespace {

// The next free IDs, passed by reference to every maker so that numbering runs on from entry to
// entry and across pages.
struct TLegacyMaskIDs {
    int Radio = 0;
    int Button = 0;
};

// Limits a size to the 16-bit range before the cast: 40000 becomes 32767, where a bare cast would
// wrap it to -25536.
qint16 LegacyMaskDimension(qint32 Value)
{
    return qint16(
        std::clamp<qint32>(Value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

void SetLegacyText(TYClass_LocalizeStrings* Strings, const QString& Text)
{
    if (Strings) Strings->SetupNew(Text);
}

// The drawing platform's alignment ordinals (left, right, centre) as the
// font's alignment flags.
quint16 LegacyLabelAlign(quint8 Align)
{
    static constexpr quint16 flags[] = {kTextAlignLeft, kTextAlignRight, kTextAlignCenter};
    // An ordinal past the table, such as 7, becomes left instead of reading beyond the array.
    return Align < std::size(flags) ? flags[Align] : kTextAlignLeft;
}

TYClass_MaskItem_Basic* LegacyLabel(TYClass_MaskItems& Items, const TMEntry& E, TLegacyMaskIDs&)
{
    auto* label = Items.AddClassToCollection<TYClass_MaskItem_Label>();
    SetLegacyText(label->LabelLocalizeStrings(), E.Params.EText);
    label->SetBorder(E.Border);
    label->Font()->SetFontColor(quint32(E.Color));
    label->Font()->SetTextAlign(LegacyLabelAlign(E.Align));
    return label;
}

TYClass_MaskItem_Basic* LegacyVarText(TYClass_MaskItems& Items, const TMEntry& E, TLegacyMaskIDs& IDs)
{
    // The cast holds because LegacyLabel creates a label on every path; a change there must keep
    // that.
    auto* label = static_cast<TYClass_MaskItem_Label*>(LegacyLabel(Items, E, IDs));
    label->SetIsVarText(true);
    label->SetField_Name(E.Params.DataFld);
    return label;
}

TYClass_MaskItem_Basic* LegacyBevel(TYClass_MaskItems& Items, const TMEntry&, TLegacyMaskIDs&)
{
    // A frame entry passes on nothing but its bounds, which ConvertLegacyMaskEntry sets
    // afterwards.
    return Items.AddClassToCollection<TYClass_MaskItem_Bevel>();
}

// Each validator class of the older format fills the edit's validator of its kind.
struct TLegacyValidatorRow {
    // Matched with InheritsFrom, so a class derived from this one takes the row too. The first
    // match wins: a row for a derived class must stand before the row of its base.
    const TSClassInfo* Class;
    void (*Fill)(const TSObject& Validator, TYClass_MaskItem_Edit& Edit);
};
const TLegacyValidatorRow kLegacyValidatorRows[] = {
    {&TVAL_PictureValid::SClass,
     [](const TSObject& v, TYClass_MaskItem_Edit& e) {
         // Fill runs after the InheritsFrom check on the same row's class, which is what makes
         // this downcast and those below valid. Class and cast must change together.
         e.EditValidFormat()->SetFormat(static_cast<const TVAL_PictureValid&>(v).Picture);
     }},
    {&TVAL_RealValid::SClass,
     [](const TSObject& v, TYClass_MaskItem_Edit& e) {
         const auto& r = static_cast<const TVAL_RealValid&>(v);
         TYClass_MaskItem_EditValidFloat* f = e.EditValidFloat();
         f->SetMinPreDecimals(r.VorMin);
         f->SetMaxPreDecimals(r.VorMax);
         f->SetMinDecimals(r.NachMin);
         f->SetMaxDecimals(r.NachMax);
         f->SetSigned(r.Signed != 0);
     }},
    {&TVAL_RangeValid::SClass,
     [](const TSObject& v, TYClass_MaskItem_Edit& e) {
         const auto& r = static_cast<const TVAL_RangeValid&>(v);
         e.EditValidRange()->SetMin(r.Min);
         e.EditValidRange()->SetMax(r.Max);
     }},
    {&TVAL_LookUpValid::SClass,
     [](const TSObject& v, TYClass_MaskItem_Edit& e) {
         for (const QString& s : static_cast<const TVAL_LookUpValid&>(v).LookUpStr)
             e.EditValidLookup()->Strings()->AddString(s);
     }},
    {&TVAL_DictValid::SClass,
     [](const TSObject& v, TYClass_MaskItem_Edit& e) {
         e.EditValidDictionary()->SetDictionaryInputType(
             static_cast<const TVAL_DictValid&>(v).GetDictionaryInputType());
     }},
};

TYClass_MaskItem_Basic* LegacyEdit(TYClass_MaskItems& Items, const TMEntry& E, TLegacyMaskIDs&)
{
    auto* edit = Items.AddClassToCollection<TYClass_MaskItem_Edit>();
    const TMEntryParams& p = E.Params;
    edit->SetFieldName(p.DataFld);
    edit->SetRequired(p.Pflicht != 0);
    // The older entry stores the opposite sense: Disabled 0 gives an enabled edit.
    edit->SetEnabled(p.Disabled == 0);
    // A stored number above miechc_Uppercase becomes normal case rather than being cast into the
    // enum.
    edit->SetCharCase(p.CharCase <= miechc_Uppercase ? TMaskItem_Edit_CharCase(p.CharCase) : miechc_Normal);
    edit->SetMultiline(p.AsMemo);
    edit->SetJoinFields(p.JoinFields);
    // Set independently of the validator object: an entry without one, or with one of a class not
    // in the table, still gets its type, while the edit's validators keep the values they were
    // created with.
    edit->SetValidationType(p.VType);
    if (p.VObj)
        for (const TLegacyValidatorRow& row : kLegacyValidatorRows)
            if (p.VObj->InheritsFrom(*row.Class)) {
                row.Fill(*p.VObj, *edit);
                break;
            }
    SetLegacyText(edit->ShortHelpLocalizeStrings(), p.ShortHlp);
    SetLegacyText(edit->LongHelpLocalizeStrings(), p.LongHlp);
    return edit;
}

TYClass_MaskItem_Basic* LegacyRadio(TYClass_MaskItems& Items, const TMEntry& E, TLegacyMaskIDs& IDs)
{
    auto* radio = Items.AddClassToCollection<TYClass_MaskItem_Radio>();
    SetLegacyText(radio->LabelLocalizeStrings(), E.Params.EText);
    // Takes the number, then advances the counter: two radio items on the first page get 0 and 1,
    // the first one on the next page gets 2.
    radio->SetRadioID(quint8(IDs.Radio++));
    return radio;
}

TYClass_MaskItem_Basic* LegacyButton(TYClass_MaskItems& Items, const TMEntry& E, TLegacyMaskIDs& IDs)
{
    auto* button = Items.AddClassToCollection<TYClass_MaskItem_Button>();
    SetLegacyText(button->LabelLocalizeStrings(), E.Params.EText);
    button->SetButtonID(quint8(IDs.Button++));
    return button;
}

// Each kind of entry of the older format and the item it becomes. A text
// entry of a version that kept it is a label as a static is.
using TLegacyItemMaker = TYClass_MaskItem_Basic* (*)(TYClass_MaskItems&, const TMEntry&, TLegacyMaskIDs&);
const struct {
    TMaskEType Kind;
    TLegacyItemMaker Make;
} kLegacyMaskItemRows[] = {
    {METext, LegacyLabel},      {MEStatic, LegacyLabel}, {MEFrame, LegacyBevel},   {MEEdit, LegacyEdit},
    {MEVarText, LegacyVarText}, {MERadio, LegacyRadio},  {MEButton, LegacyButton},
};

void ConvertLegacyMaskEntry(TYClass_MaskItems& Items, const TMEntry& E, TLegacyMaskIDs& IDs)
{
    // A kind without a row adds no item and uses up no ID.
    for (const auto& row : kLegacyMaskItemRows)
        if (row.Kind == E.Params.EType) {
            TYClass_MaskItem_Basic* item = row.Make(Items, E, IDs);
            // Placed here for all kinds, so the makers need not do it. SetBounds takes height
            // before width; swapped arguments would still compile.
            item->Position()->SetBounds(E.Left, E.Top, E.Height, E.Width);
            return;
        }
}

// Types may be a single entry or a collection of them; both are tried. The first entry whose
// descriptor matches, ignoring case, decides, even if its display name is empty. Null types or no
// match give an empty string.
QString LegacyMaskTypeName(const TSObject* Types, const QString& Descriptor)
{
    const auto nameOf = [&](const TSObject* o) -> const TLTO_GenericDes* {
        const auto* des = dynamic_cast<const TLTO_GenericDes*>(o);
        return des && des->Descriptor.compare(Descriptor, Qt::CaseInsensitive) == 0 ? des : nullptr;
    };
    if (const TLTO_GenericDes* des = nameOf(Types)) return des->DisplayName;
    if (const auto* list = dynamic_cast<const TColl*>(Types))
        for (qsizetype i = 0; i < list->Count(); ++i)
            if (const TLTO_GenericDes* des = nameOf(list->At(i))) return des->DisplayName;
    return QString();
}

}  // namespace

QuarvoPtr<TYClass_Mask> ConvertLegacyMask(const TMasken& Source)
{
    auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
    mask->SetDescriptor(Source.Descriptor);
    mask->SetName(Source.DisplayName);
    SetLegacyText(mask->CaptionLocalizeStrings(), Source.Caption);
    mask->SetWidth(LegacyMaskDimension(Source.Width));
    mask->SetHeight(LegacyMaskDimension(Source.Height));
    // Declared outside the page loop, because a fresh pair per page would repeat IDs within the
    // mask.
    TLegacyMaskIDs ids;
    for (qsizetype p = 0; p < Source.PageCount(); ++p) {
        const TMaske* legacyPage = Source.Page(p);
        // A null page leaves no empty page behind, so the pages after it move up by one index.
        if (!legacyPage) continue;
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        SetLegacyText(page->CaptionLocalizeStrings(), legacyPage->Name);
        for (qsizetype i = 0; i < legacyPage->EntryCount(); ++i)
            if (const TMEntry* entry = legacyPage->Entry(i))
                ConvertLegacyMaskEntry(*page->MaskItems(), *entry, ids);
    }
    return mask;
}

void ConvertLegacyMaskRegistration(const TLTO_MaskReg& Source, TYClass_InputMaskRegistration& Destination)
{
    // Clearing first keeps lists and items of an earlier conversion from piling up with the new
    // ones.
    Destination.ClearRegistration();
    for (qsizetype i = 0; i < Source.MaskListCount(); ++i) {
        const TLTO_MaskList* list = Source.MaskList(i);
        if (!list) continue;
        auto* converted = Destination.MaskLists()->AddClassToCollection<TYClass_InputMaskList>();
        converted->SetOwnerDescriptor(list->Gen_Desc);
        for (const QString& mask : list->Masken) {
            converted->MaskDescriptors()->AddString(mask);
            // Checked after the descriptor went into its list: a mask named by two lists appears
            // in both, yet gets one registration item.
            if (Destination.GetRegistrationItemByDescriptor(mask)) continue;
            auto* item =
                Destination.RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
            item->SetDescriptor(mask);
            item->SetMaskType(ymaskt_GeneralData);
            const QString name = LegacyMaskTypeName(Source.LTP_MaskTypes.get(), mask);
            // Without a name the item's display strings are left as they were created.
            if (!name.isEmpty()) item->DisplayName_LocalizeStrings()->SetupNew(name);
        }
    }
}
