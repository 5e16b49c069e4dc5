/*
 * Builds legend entries of a text with symbols, thins them out and lays them out in a grid. The
 * Add methods of the item list turn layer, sample, well and groundwater data into entries; Compact
 * then removes repeats, sorts by text and merges entries with equal symbols; CalculatePositions
 * writes the text and symbol rectangles into the entries. Compact changes the count and order and
 * must therefore run before CalculatePositions, and pointers returned by the Add methods should
 * not be used after it. The remaining classes hold settings and supply their defaults, captions
 * and help numbers.
 */
#include "graphics/document/elements/TYClass_GraphicLegend.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/SignRecords.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QHash>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_SymbolText)
QUARVO_ITEMS_IMPL(TYClass_SymbolText)
QUARVO_CLASS_IMPL(TYClass_LegendSymbols)
QUARVO_ITEMS_IMPL(TYClass_LegendSymbols)
QUARVO_CLASS_IMPL(TYClass_LegendItem)
QUARVO_ITEMS_IMPL(TYClass_LegendItem)
QUARVO_CLASS_IMPL(TYClass_LegendItems)
QUARVO_ITEMS_IMPL(TYClass_LegendItems)
QUARVO_CLASS_IMPL(TYClass_LegendItemStructure)
QUARVO_ITEMS_IMPL(TYClass_LegendItemStructure)
QUARVO_CLASS_IMPL(TYClass_LegendOptions)
QUARVO_ITEMS_IMPL(TYClass_LegendOptions)
QUARVO_CLASS_IMPL(TYClass_GraphicLegend)
QUARVO_ITEMS_IMPL(TYClass_GraphicLegend)

namespace {

// The stored bytes of an object: equal objects give equal bytes, so they
// are the key under which duplicates meet (confirmed by the deep
// comparison) without comparing every pair.
QByteArray StreamKey(TY_Quarvo* Object)
{
    // The key covers what the object stores. Run-time fields such as DrawOrder or TextRect are not
    // in the item lists and so are not meant to tell two entries apart.
    TQuarvoStream s;
    Object->SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// The program's resource language for the time of one call, back on every path.
class TResourceLanguageGuard {
public:
    // The old language is saved in the initialiser list, before the body switches to the new one.
    // The guard must be a named local: an unnamed temporary would switch back at the end of its
    // own statement.
    explicit TResourceLanguageGuard(TResourceLanguage Language) : FSaved(CurrentResourceLanguage())
    {
        SetCurrentResourceLanguage(Language);
    }
    ~TResourceLanguageGuard() { SetCurrentResourceLanguage(FSaved); }
    // A copy would restore the saved language a second time, possibly after someone else had
    // changed it.
    TResourceLanguageGuard(const TResourceLanguageGuard&) = delete;
    TResourceLanguageGuard& operator=(const TResourceLanguageGuard&) = delete;

private:
    TResourceLanguage FSaved;
};

// Several types share one text, for example 0, 1 and 16. The strings come in whatever resource
// language is current, so the caller sets that first. A type without a case, such as 20, gives an
// empty string.
QString GroundwaterText(quint8 Type)
{
    switch (Type) {
    case 0:
    case 1:
    case 16: return GetResString(1812);
    case 2:
    case 18: return GetResString(2701);
    case 3:
    case 17: return GetResString(2702);
    case 4:
    case 15: return GetResString(2703);
    case 5: return QStringLiteral("-");
    case 6: return GetResString(2704);
    case 7: return GetResString(2705);
    case 10: return GetResString(2707);
    case 11: return GetResString(2716);
    case 12: return GetResString(2711);
    case 13: return GetResString(2717);
    case 14: return GetResString(2734);
    case 19: return GetResString(6134);
    default: return {};
    }
}

}  // namespace

// ---- Symbols and items --------------------------------------------------------------------------------

void TYClass_SymbolText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LegendSymbols::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Compares only library name and number, so a symbol with other colours or another size still
// counts as present. Entries of other classes, such as lines or text symbols, are passed over, as
// are data-sequence symbols without a graphic symbol.
bool TYClass_LegendSymbols::HasSymbol(const TYClass_SingleSymbol& SearchSymbol) const
{
    for (int i = 0; i < Count(); ++i) {
        const auto* s = QuarvoCast<TYClass_DataSeqSymbol>(At(i));
        if (!s || !s->Symbol()) continue;
        const TYClass_SingleSymbol* d = s->Symbol()->SymbolDefs();
        if (d->Index() == SearchSymbol.Index() &&
            d->SymbTab().compare(SearchSymbol.SymbTab(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TYClass_LegendItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// An outline without a line adds nothing, which leaves the item's symbol list as it was.
void TYClass_LegendItem::AddLineFromSignOutLine(const TYClass_SignOutLine& ASignOutLine)
{
    if (const TYClass_Line* line = ASignOutLine.GetOutLine()) LegendSymbols()->Insert(line->CreateCopy());
}

void TYClass_LegendItem::AddSignOutLineFromSignOutLine(const TYClass_SignOutLine& ASignOutLine)
{
    // A copy goes into the list, so the caller's object does not become a member of it.
    LegendSymbols()->Insert(ASignOutLine.CreateCopy());
}

void TYClass_LegendItem::AddCurveLegendSymbol(const TYClass_SignOutLine& ASignOutLine)
{
    const TYClass_GraphicSign* sign = ASignOutLine.GetSign();
    // Empty means no sign at all, or main sign 0 on a white background. Sign 0 on yellow is not
    // empty, since the coloured box still shows something, and it is added as a full sign outline.
    const bool empty =
        !sign || (sign->SignDefs()->MainSign1()->Index() == 0 && sign->Colors()->BackColor() == kWinWhite);
    if (empty)
        AddLineFromSignOutLine(ASignOutLine);
    else
        AddSignOutLineFromSignOutLine(ASignOutLine);
}

void TYClass_LegendItem::AddSymbolLegendSymbol(const TYClass_DataSeqSymbol& ASymbol)
{
    LegendSymbols()->Insert(ASymbol.CreateCopy());
}

void TYClass_LegendItem::AddLineLegendSymbol(const TYClass_Line& ALine)
{
    LegendSymbols()->Insert(ALine.CreateCopy());
}

// The new symbol is created inside the item's own list; the returned pointer lets the caller go on
// adjusting it there.
TYClass_DataSeqSymbol* TYClass_LegendItem::AddLegendSymbol(const TYClass_GraphicSymbol& ASymbol, qint16 XWide,
                                                           qint16 YWide)
{
    auto* s = LegendSymbols()->AddClassToCollection<TYClass_DataSeqSymbol>();
    s->SetXWide(XWide);
    s->SetYWide(YWide);
    s->Symbol()->AssignClass(&ASymbol);
    return s;
}

// Only the first symbol decides. A text symbol behind a line or a box does not make this a text
// entry.
bool TYClass_LegendItem::HasTextSymbol() const
{
    return LegendSymbols()->Count() > 0 && QuarvoCast<TYClass_SymbolText>(LegendSymbols()->At(0)) != nullptr;
}

// ---- The item list ------------------------------------------------------------------------------------

void TYClass_LegendItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_LegendItems::HasSymbol(const TYClass_SingleSymbol& SearchSymbol) const
{
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->LegendSymbols()->HasSymbol(SearchSymbol)) return true;
    return false;
}

bool TYClass_LegendItems::HasTextSymbol() const
{
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->HasTextSymbol()) return true;
    return false;
}

void TYClass_LegendItems::Compact()
{
    // 1. Identical items: the first of each stays.
    {
        // Each bucket is a list because different items could share a key; the deep comparison
        // settles it. Its pointers stay valid, since only the later item of an identical pair is
        // removed and that one never enters a bucket.
        QHash<QByteArray, std::vector<TYClass_LegendItem*>> seen;
        for (int i = 0; i < Count();) {
            TYClass_LegendItem* item = Item(i);
            auto& bucket = seen[StreamKey(item)];
            const bool duplicate =
                std::any_of(bucket.begin(), bucket.end(), [&](TYClass_LegendItem* earlier) {
                    return earlier->Compare_ClassIdenticalWith(item);
                });
            if (duplicate) {
                // The next item moves up to index i, so i must not advance here or that item would
                // be skipped.
                AtFree(i);
                continue;
            }
            bucket.push_back(item);
            ++i;
        }
    }
    // 2. By text, case-sensitive; the sort is stable so equal texts keep their order.
    std::vector<TY_Object*> items(Items().begin(), Items().end());
    // Sorts a separate list of pointers, so the collection itself stays untouched until the final
    // order is known.
    std::stable_sort(items.begin(), items.end(), [](TY_Object* a, TY_Object* b) {
        return static_cast<TYClass_LegendItem*>(a)->Text() < static_cast<TYClass_LegendItem*>(b)->Text();
    });
    // Positions below i are already final. The index is looked up afresh each time because earlier
    // moves shift the rest: B, C, A becomes A, B, C with the first move, and the later ones find
    // their items in place.
    for (int i = 0; i < int(items.size()); ++i)
        MoveItem(IndexOf(items[size_t(i)]), i);
    SetSortIDsByOrder();
    // 3. Items with equal symbol lists become one, the texts joined.
    QHash<QByteArray, TYClass_LegendItem*> first;
    // The lines each remaining item had before anything was merged into it. New lines are tested
    // against these and not against the growing text.
    QHash<TYClass_LegendItem*, QStringList> originalLines;
    for (int i = 0; i < Count();) {
        TYClass_LegendItem* item = Item(i);
        const QByteArray key = StreamKey(item->LegendSymbols());
        TYClass_LegendItem* owner = first.value(key);
        // After the sort the owner is the item whose text comes first. The item type is not
        // compared, so entries of different types can merge and the owner's type remains.
        if (!owner || !owner->LegendSymbols()->Compare_ClassIdenticalWith(item->LegendSymbols())) {
            // If the keys match but the deep comparison fails, the earlier owner keeps the key and
            // this item stays as an entry of its own.
            if (!owner) first.insert(key, item);
            originalLines.insert(item, item->Text().split(QStringLiteral("\r\n")));
            ++i;
            continue;
        }
        // An owner "Clay" that meets "Clay\r\nSilt" becomes "Clay\r\nSilt": the first line is
        // known and only the second is appended.
        const QStringList& before = originalLines[owner];
        QString text = owner->Text();
        for (const QString& line : item->Text().split(QStringLiteral("\r\n")))
            if (!before.contains(line)) text += QStringLiteral("\r\n") + line;
        owner->SetText(text);
        AtFree(i);
    }
    // Merging has removed items since the first numbering, so the sort IDs are set again.
    SetSortIDsByOrder();
}

// Reads TextSizeX and TextSizeY of the items and TextSymbolX and TextSymbolY of the list, which
// must be filled beforehand. AMaxSizeX and AMaxSizeY serve as the common text size, so that the
// cells line up. Sums and products run in 64 bits and are narrowed only when stored.
void TYClass_LegendItems::CalculatePositions(const TYClass_LegendItemStructure& S, qint32& ASizeX,
                                             qint32& ASizeY, qint32 AMaxSizeX, qint32 AMaxSizeY, qint32 ESX,
                                             qint32 ESY, qint32 BSX, qint32 BSY)
{
    // One text entry is enough to switch the symbol cell of the whole legend from the structure's
    // size to the text symbol size.
    const bool textSymbols = HasTextSymbol();
    const qint64 sw = textSymbols ? TextSymbolX : S.SymbolWidth();
    const qint64 sh = textSymbols ? TextSymbolY : S.SymbolHeight();
    const int align = S.TextAlign();
    const bool beside = align == 0 || align == 1;
    // Cell height including the gap to the next row. Text above or below the symbol needs a second
    // ESY between the two. With symbol 100 by 50, largest text 200 by 30, text on the right and
    // both gaps 50, a cell is 100 high and 400 wide.
    const qint64 h = beside ? std::max<qint64>(sh, AMaxSizeY) + ESY : sh + AMaxSizeY + 2 * qint64(ESY);
    const qint64 w = beside ? sw + AMaxSizeX + 2 * qint64(ESX) : std::max<qint64>(sw, AMaxSizeX) + ESX;
    const qint64 n = Count();
    // A cell without width fits no column count; one column then.
    qint64 cols = w > 0 ? (qint64(ASizeX) + ESX - 2 * qint64(BSX)) / w : 1;
    // The last column needs no gap after it, hence the added ESX above. An element 1000 wide with
    // border 30 gives (1000 + 50 - 60) / 400 = 2 columns. An element too narrow for one cell still
    // gets one, which also keeps the divisions by cols below valid.
    cols = std::max<qint64>(cols, 1);
    const qint64 k = std::min(cols, n);
    // Two columns of 400 give 800 + 60 - 50 = 810. The trailing gap is taken off only from two
    // columns on. An empty list leaves just the two borders.
    ASizeX = qint32(k * w + 2 * qint64(BSX) - (k >= 2 ? ESX : 0));
    // Rounds up: 5 items in 2 columns take 3 rows. An empty list still counts as one row.
    qint64 rows = n / cols + (n % cols != 0 ? 1 : 0);
    rows = std::max<qint64>(rows, 1);
    // With 3 rows of 100, border 20 and gap 50 the height is 300 + 40 - 50 = 290.
    ASizeY = qint32(rows * h + 2 * qint64(BSY) - ESY);
    const qint64 content = std::max<qint64>(AMaxSizeY, sh);
    for (qint64 i = 0; i < n; ++i) {
        TYClass_LegendItem* item = Item(int(i));
        const qint64 r = i / cols, c = i % cols;
        // Items fill row by row. Item 3 of the example lies in row 1, column 1, so its cell starts
        // at x 30 + 400 = 430 and y 20 + 100 = 120.
        const qint64 y0 = BSY + r * h, x0 = BSX + c * w;
        const qint64 tw = item->TextSizeX, th = item->TextSizeY;
        // The symbol sits at the row's top when it is the taller, else centred.
        const qint64 symTop = sh > AMaxSizeY ? y0 : y0 + content / 2 - sh / 2;
        TIntRect t, s;
        auto rect = [](qint64 L, qint64 T, qint64 W, qint64 H) {
            return TIntRect{qint32(L), qint32(T), qint32(L + W), qint32(T + H)};
        };
        switch (align) {
        case 0: {
            // The text is pushed right against the symbol. The item's own width cancels out in the
            // symbol's position, which is x0 + AMaxSizeX + ESX, so the symbols of a column stand
            // under each other.
            const qint64 tl = x0 + AMaxSizeX - tw;
            t = rect(tl, y0 + content / 2 - th / 2, tw, th);
            s = rect(tl + tw + ESX, symTop, sw, sh);
            break;
        }
        case 1:
            s = rect(x0, symTop, sw, sh);
            t = rect(x0 + sw + ESX, y0 + content / 2 - th / 2, AMaxSizeX, AMaxSizeY);
            break;
        case 2: {
            // The text is centred within the widest text, and the symbol is then centred on the
            // text's middle.
            const qint64 tl = x0 + (AMaxSizeX - tw) / 2;
            t = rect(tl, y0, tw, AMaxSizeY);
            s = rect(tl + tw / 2 - sw / 2, y0 + AMaxSizeY + ESY, sw, sh);
            break;
        }
        // Takes 3 and every higher value, so an unknown alignment is laid out with the text below.
        default: {
            const qint64 tl = x0 + (AMaxSizeX - tw) / 2;
            s = rect(tl + tw / 2 - sw / 2, y0, sw, sh);
            t = rect(tl, y0 + sh + ESY, tw, AMaxSizeY);
            break;
        }
        }
        item->TextRect = t;
        item->SymbolRect = s;
    }
}

TYClass_LegendItem* TYClass_LegendItems::NewItem(const QString& Text, TLegendItemType Type)
{
    auto* item = AddClassToCollection<TYClass_LegendItem>();
    item->SetText(Text);
    item->SetItemType(Type);
    return item;
}

// Returns the outline inside the new item, so that the caller can still set its line or colours.
TYClass_SignOutLine* TYClass_LegendItems::AddSignOutLineItem(const QString& ItemText,
                                                             TLegendItemType ItemType,
                                                             const QString& SgnTabDesc,
                                                             const TLegendSign& LegendSign)
{
    TYClass_LegendItem* item = NewItem(ItemText, ItemType);
    auto* outline = item->LegendSymbols()->AddClassToCollection<TYClass_SignOutLine>();
    outline->GetSign()->BuildFromLegendSign(SgnTabDesc, LegendSign);
    return outline;
}

void TYClass_LegendItems::AddComponentLegendSymbol(const QString& SymTabDesc, const QString& ItemText,
                                                   quint16 Index, qint16 XWide, qint16 YWide,
                                                   const TYClass_SignOutLine& SignOutLine)
{
    TYClass_LegendItem* item = NewItem(ItemText, legit_LayerComponent);
    auto* s = item->LegendSymbols()->AddClassToCollection<TYClass_DataSeqSymbol>();
    s->SetXWide(XWide);
    s->SetYWide(YWide);
    s->Symbol()->SymbolDefs()->SetSymbTab(SymTabDesc);
    s->Symbol()->SymbolDefs()->SetIndex(Index);
    s->Symbol()->SignOutLine()->AssignClass(&SignOutLine);
}

// Adds up to two entries, one for each reference that passes the test; draw type 0 is skipped as
// well.
void TYClass_LegendItems::AddConsistencyLegendSymbol(const std::array<TConsistencyRef, 2>& Consistency,
                                                     const QString& SgnTabDesc, const TYClass_Line& LineType)
{
    for (const TConsistencyRef& ref : Consistency) {
        // Draw type 42 marks a reference that draws nothing.
        if (ref.DrawType == 0 || ref.DrawType == 42) continue;
        TYClass_LegendItem* item = NewItem(ref.LegendText, legit_Consistency);
        auto* s = item->LegendSymbols()->AddClassToCollection<TYClass_DataSeqSymbol>();
        s->SetXWide(-1);
        s->SetYWide(-1);
        s->Symbol()->PrepareFromConsistency(ref, SgnTabDesc, LineType);
    }
}

void TYClass_LegendItems::AddSampleLegendSymbol(const TSVO_SamplePic& SamplePic, const QString& SgnTabDesc,
                                                const QString& SymTabDesc, const TYClass_Line& LineType)
{
    TYClass_LegendItem* item = NewItem(SamplePic.LegendText, legit_Samples);
    auto* s = item->LegendSymbols()->AddClassToCollection<TYClass_DataSeqSymbol>();
    // The width is fixed at 30, while the height follows the symbol cell.
    s->SetXWide(30);
    s->SetYWide(-1);
    s->Symbol()->PrepareFromSample(SamplePic.DrawType, SamplePic.FillSign, SamplePic.SymbolNr, SgnTabDesc,
                                   SymTabDesc, LineType);
}

void TYClass_LegendItems::AddFilterLegendSymbol(const TSVO_WellPic& WellPic, const QString& SgnTabDesc)
{
    TYClass_LegendItem* item = NewItem(WellPic.LegendText, legit_MeasurementPoint);
    auto* s = item->LegendSymbols()->AddClassToCollection<TYClass_DataSeqSymbol>();
    s->SetXWide(35);
    s->SetYWide(-1);
    TYClass_GraphicSymbol* symbol = s->Symbol();
    symbol->SymbolDefs()->SetSymbTab(QStringLiteral("$Sampletypes"));
    symbol->SymbolDefs()->SetIndex(0);
    TYClass_GraphicSign* sign = symbol->SignOutLine()->Sign();
    sign->SignDefs()->SetSignTab(SgnTabDesc);
    sign->BuildFromDrawSign(WellPic.FillSign);
}

void TYClass_LegendItems::AddGroundwaterLegendSymbol(const TSVO_GWaterPic& GWaterPic, qint32 Language,
                                                     const TYClass_Line& LineType,
                                                     bool SymbolColorFromDictionary)
{
    // Tested before the language is switched and before an item is made, so these types leave no
    // entry with an empty text behind.
    if (GWaterPic.GWType == 8 || GWaterPic.GWType == 9) return;
    // Without registered translation types the text comes in German. The guard lives to the end of
    // the method and so covers both the text lookup and the preparation of the symbol.
    const IQuarvoTranslationTypes* types = QuarvoTranslationTypes();
    TResourceLanguageGuard language(types ? types->GetTranslationTypeResourceLanguage(Language)
                                          : ystr_german);
    TYClass_LegendItem* item = NewItem(GroundwaterText(GWaterPic.GWType), legit_Groundwater);
    auto* s = item->LegendSymbols()->AddClassToCollection<TYClass_DataSeqSymbol>();
    s->SetXWide(-1);
    s->SetYWide(-1);
    s->Symbol()->PrepareFromGroundwater(GWaterPic.GWType, GWaterPic.GWColor, Language, LineType,
                                        SymbolColorFromDictionary);
}

// ---- Structure, options, legend ------------------------------------------------------------------------

void TYClass_LegendItemStructure::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items reported as created here, so values that already exist are not
    // overwritten. The numbers are the item numbers from the class's item list in the header, and
    // both places must change together.
    const auto created = InitItems(QItems);
    if (created.Created(1)) SetTextAlign(1);
    if (created.Created(2)) SetSymbolWidth(100);
    if (created.Created(3)) SetSymbolHeight(50);
}

QString TYClass_LegendItemStructure::GetUserClassName() const
{
    return GetResString(3866);
}

void TYClass_LegendOptions::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    if (created.Created(2)) SetElementSpaceX(50);
    if (created.Created(3)) SetElementSpaceY(50);
    if (created.Created(4)) SetAlign(1);
    if (created.Created(5)) SetBorderSpaceX(30);
    if (created.Created(6)) SetBorderSpaceY(20);
    // Stored even though item 7, UseFixedWidth, gets no default here; the width and the switch
    // that selects it are separate items.
    if (created.Created(8)) SetFixedWidth(500);
}

QString TYClass_LegendOptions::GetUserClassName() const
{
    return GetResString(2253);
}

QString TYClass_LegendOptions::DisplaySourceElementName() const
{
    if (SourceElementName().compare(kObjectFrameLegend, Qt::CaseInsensitive) == 0) return GetResString(1032);
    return SourceElementName();
}

// Must use the same string number as DisplaySourceElementName, or the shown text would be stored
// as an ordinary element name. The comparison uses the current resource language, so the text has
// to be read back in the language in which it was shown.
void TYClass_LegendOptions::SetDisplaySourceElementName(const QString& Name)
{
    if (Name.compare(GetResString(1032), Qt::CaseInsensitive) == 0)
        SetSourceElementName(kObjectFrameLegend);
    else
        SetSourceElementName(Name);
}

void TYClass_GraphicLegend::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    // The two offsets lie evenly around zero, from -200 to 200.
    if (created.Created(4)) SetLegendStartOffsetX(-200);
    if (created.Created(5)) SetLegendEndOffsetX(200);
}

void TYClass_GraphicLegend::InitHelp()
{
    SetHelpClassID(2701);
    LegendOptions()->SetHelpClassID(2696);
    LegendItemStructure()->SetHelpClassID(2703);
    LegendItemStructure()->Font()->SetHelpClassID(2734);
    TYClass_SignOutLine* outline = SignOutline();
    outline->SetHelpClassID(2716);
    // The sign and the line of an outline can be absent, so their help numbers are set only when
    // they exist.
    if (TYClass_GraphicSign* sign = outline->GetSign()) {
        sign->SetHelpClassID(2718);
        sign->SignDefs()->SetHelpClassID(2720);
        sign->Colors()->SetHelpClassID(2722);
    }
    if (TYClass_Line* line = outline->GetOutLine()) line->SetHelpClassID(2724);
}

QString TYClass_GraphicLegend::GetUserClassName() const
{
    return GetResString(2494);
}
