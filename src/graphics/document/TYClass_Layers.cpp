/*
 * Keeps a document's drawing layers in name order and answers look-ups by number, by name and by
 * page. The option bits of the layers are the source; the three bit tables are copies of them,
 * indexed by layer number, for quick tests. Changing a bit does not touch the tables, so
 * CreateVisTab has to run after any change to options, numbers or membership. Adding a layer goes
 * from name look-up to free number, then sort, then table rebuild. The document's layer settings
 * wrap this table and add the active layer.
 */
#include "graphics/document/TYClass_Layers.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_Layer)
QUARVO_ITEMS_IMPL(TYClass_Layer)
QUARVO_CLASS_IMPL(TYClass_Layers)
QUARVO_ITEMS_IMPL(TYClass_Layers)
QUARVO_CLASS_IMPL(TYClass_GraphicLayers)
QUARVO_ITEMS_IMPL(TYClass_GraphicLayers)

// ---- One layer -----------------------------------------------------------------------------------

void TYClass_Layer::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when item 3 has just been created, so options that already exist are
    // not overwritten.
    if (InitItems(QItems).Created(3)) SetOptions(1 << lo_Visible);
}

void TYClass_Layer::InitRuntime()
{
    inherited::InitRuntime();
    ObjCount = 0;
}

TY_Variant TYClass_Layer::GetSortValue() const
{
    return TY_Variant(Name());
}

bool TYClass_Layer::CollectionCompareItemID(QString& ID)
{
    ID = Name();
    return true;
}

qint32 TYClass_Layer::GetImageIndex() const
{
    // The first match wins, so the special kinds go before the output bits: a site-plan layer that
    // is also kept off the printer shows 94, not 354.
    if (SectionObjectLayer()) return 167;
    if (SitePlanLayer()) return 94;
    if (EmbeddedLayoutLayer()) return 482;
    if (NoScreen()) return 195;
    if (NoPrinter()) return 354;
    return -1;
}

void TYClass_Layer::SetOption(int Bit, bool Value)
{
    // Works on unsigned values so that shifting and inverting are well defined for the top bit
    // too. With options 1, setting bit 1 gives 3; clearing bit 0 then gives 2.
    const quint32 mask = 1u << Bit;
    const quint32 options = quint32(Options());
    SetOptions(qint32(Value ? options | mask : options & ~mask));
}

TYL_PageVisibility TYClass_Layer::PageVisibility() const
{
    const quint8 value = StoredPageVisibility();
    // Only the answer is corrected. The stored byte keeps its value and is saved again as it was
    // loaded.
    return value > YLPV_LastOnly ? YLPV_AllPages : TYL_PageVisibility(value);
}

bool TYClass_Layer::OnPage(qint32 CurrentPage, qint32 PageCount) const
{
    // On a single page, 1 of 1, both are true: the three "not" rules hide the layer, while
    // first-only and last-only show it. With three pages, YLPV_NotFirstNotLast leaves page 2.
    const bool first = CurrentPage == 1;
    const bool last = CurrentPage == PageCount;
    switch (PageVisibility()) {
    case YLPV_NotFirst: return !first;
    case YLPV_NotLast: return !last;
    case YLPV_NotFirstNotLast: return !first && !last;
    case YLPV_FirstOnly: return first;
    case YLPV_LastOnly: return last;
    case YLPV_AllPages: break;
    }
    return true;
}

QString TYClass_Layer::DXFName() const
{
    return MakeDXFName(Name());
}

// ---- The layer table ----------------------------------------------------------------------------

void TYClass_Layers::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Layers::InitRuntime()
{
    inherited::InitRuntime();
    LayerVisTab.reset();
    LayerScreenTab.set();
    LayerPrinterTab.set();
    ChgLayer = 0;
}

void TYClass_Layers::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (Count() == 0) {
        auto* layer = AddClassToCollection<TYClass_Layer>();
        layer->SetNumber(1);
        layer->SetName(GetResString(1079));
    }
    // Sorting comes first because the tables let the first layer in the list decide for a
    // duplicate number, and the sort determines which one that is.
    SortByName();
    CreateVisTab();
}

void TYClass_Layers::SortByName()
{
    // A list already in order stays as it is: a section renames each of its
    // objects' layers at every rebuild, mostly to the name it has. Only a
    // list of layers alone is checked, where the order is a strict one and
    // a stable sort of an ordered list changes nothing.
    bool ordered = true;
    const TYClass_Layer* previous = nullptr;
    for (TY_Object* item : *this) {
        const auto* layer = dynamic_cast<const TYClass_Layer*>(item);
        if (!layer) {
            ordered = false;
            break;
        }
        if (previous && QString::compare(layer->Name(), previous->Name(), Qt::CaseSensitive) < 0) {
            ordered = false;
            break;
        }
        previous = layer;
    }
    if (ordered) {
        SetSortIDsByOrder();
        return;
    }
    std::vector<TY_Object*> order(begin(), end());
    // Ordinal and case-sensitive, so that the order does not change with
    // the locale; equal names keep their order.
    std::stable_sort(order.begin(), order.end(), [](TY_Object* a, TY_Object* b) {
        const auto* la = dynamic_cast<const TYClass_Layer*>(a);
        const auto* lb = dynamic_cast<const TYClass_Layer*>(b);
        if (!la || !lb) return false;
        return QString::compare(la->Name(), lb->Name(), Qt::CaseSensitive) < 0;
    });
    for (int i = 0; i < int(order.size()); ++i) {
        // The index is looked up anew each time, since earlier moves shift the items. Places
        // before i are already final. For B, C, A the first step moves A from 2 to 0, and B and C
        // then need no move.
        const int from = IndexOf(order[size_t(i)]);
        if (from != i) MoveItem(from, i);
    }
    SetSortIDsByOrder();
}

int TYClass_Layers::IdxByNumber(qint32 Number) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Layer* layer = LayerAt(i); layer && layer->Number() == Number) return i;
    return -1;
}

TYClass_Layer* TYClass_Layers::ByNumber(qint32 Number) const
{
    const int index = IdxByNumber(Number);
    return index < 0 ? nullptr : LayerAt(index);
}

QString TYClass_Layers::NameByNumber(qint32 Number) const
{
    const TYClass_Layer* layer = ByNumber(Number);
    return layer ? layer->Name() : QString();
}

TYClass_Layer* TYClass_Layers::FindLayer(const QString& AName) const
{
    // Order is case-sensitive but this search is not: with layers "A" and "a", either spelling
    // finds "A", which sorts first.
    for (TY_Object* item : *this)
        if (auto* layer = dynamic_cast<TYClass_Layer*>(item);
            layer && layer->Name().compare(AName, Qt::CaseInsensitive) == 0)
            return layer;
    return nullptr;
}

qint32 TYClass_Layers::NumberByName(const QString& AName) const
{
    const TYClass_Layer* layer = FindLayer(AName);
    return layer ? layer->Number() : -1;
}

bool TYClass_Layers::NumberByName(const QString& AName, qint32& Number) const
{
    Number = NumberByName(AName);
    // On failure Number is overwritten with -1; the caller's earlier value is lost.
    return Number >= 0;
}

qint32 TYClass_Layers::GetFirstFree() const
{
    std::bitset<256> used;
    for (TY_Object* item : *this)
        if (const auto* layer = dynamic_cast<const TYClass_Layer*>(item)) used[layer->Number()] = true;
    // Starts at 1, so a layer numbered 0 never blocks a number. With 1, 2 and 4 in use the result
    // is 3.
    for (qint32 n = 1; n <= 255; ++n)
        if (!used[size_t(n)]) return n;
    return 0;
}

void TYClass_Layers::CreateVisTab()
{
    LayerVisTab.reset();
    LayerScreenTab.set();
    LayerPrinterTab.set();
    // Backwards, so that with a duplicate number the first layer decides,
    // as every look-up takes the first.
    for (int i = Count() - 1; i >= 0; --i) {
        const TYClass_Layer* layer = LayerAt(i);
        if (!layer || layer->Number() == 0) continue;
        const size_t n = layer->Number();
        LayerVisTab[n] = layer->Visible();
        LayerScreenTab[n] = !layer->NoScreen();
        LayerPrinterTab[n] = !layer->NoPrinter();
    }
}

TYClass_Layer* TYClass_Layers::AddNewLayer(const QString& AName)
{
    // The number is found before anything is added, so a full table is left unchanged by the
    // exception. A valid result is 1 to 255 and fits the byte it is stored in.
    const qint32 number = GetFirstFree();
    if (number == 0) throw EQuarvoError::CreateRes(20934);
    auto* layer = AddClassToCollection<TYClass_Layer>();
    layer->SetNumber(quint8(number));
    layer->SetName(AName);
    SortByName();
    CreateVisTab();
    return layer;
}

TYClass_Layer* TYClass_Layers::LayerNeeded(const QString& AName)
{
    // An existing layer is returned with its own spelling: asking for "axis" can give "Axis".
    if (TYClass_Layer* layer = FindLayer(AName)) return layer;
    return AddNewLayer(AName);
}

void TYClass_Layers::DeleteLayer(qint32 Number)
{
    const int index = IdxByNumber(Number);
    if (index < 0) return;
    // The layer object is gone after this, so pointers to it must not be used. Removal keeps the
    // name order, so only the sort IDs are renumbered. If another layer has the same number, the
    // rebuild lets that one decide the table entries.
    AtFree(index);
    SetSortIDsByOrder();
    CreateVisTab();
}

bool TYClass_Layers::IsSpecialLayer(qint32 Number, int Bit) const
{
    const TYClass_Layer* layer = ByNumber(Number);
    return layer && layer->Option(Bit);
}

qint32 TYClass_Layers::CountQVCLayers() const
{
    qint32 count = 0;
    for (TY_Object* item : *this)
        if (const auto* layer = dynamic_cast<const TYClass_Layer*>(item); layer && layer->QuickSetting())
            ++count;
    return count;
}

// ---- The layer settings of a document --------------------------------------------------------------

void TYClass_GraphicLayers::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetActLayer(1);
}

void TYClass_GraphicLayers::InitRuntime()
{
    inherited::InitRuntime();
    IsQVC = false;
    SelectedLayer = 0;
    ZoomToLayer = 0;
}

void TYClass_GraphicLayers::InitHelp()
{
    SetHelpClassID(2404);
}

QString TYClass_GraphicLayers::GetUserClassName() const
{
    return GetResString(1083);
}

TYClass_Layer* TYClass_GraphicLayers::LayerNeeded(const QString& AName, bool Visible, bool Activate)
{
    TYClass_Layer* layer = Layers()->LayerNeeded(AName);
    // Applies to a layer that already existed as well, replacing the visibility it had.
    layer->SetVisible(Visible);
    // Needed even after a layer was just added: it was entered as visible then, and without this
    // rebuild a call with Visible false would leave its table entry true.
    Layers()->CreateVisTab();
    if (Activate) SetActLayer(layer->Number());
    return layer;
}
