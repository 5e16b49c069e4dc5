/*
 * Gives the stored parts of a graphic page their default values and keeps them in order. The page
 * size lives in the paper size in centimetres, while the page reads and writes it in tenths of a
 * millimetre, so there is one value behind both. Defaults are set just for items that were newly
 * created, which leaves loaded values alone. Before a store the older format and size items are
 * refreshed from the paper size. The unit list is sorted again when it is created, loaded or
 * extended, and the view list turns away repeats and drops its oldest entries.
 */
#include "graphics/basic/TYClass_PageParams.h"

#include "core/TY_Resources.h"
#include "graphics/basic/Quarvo_PaperFormats.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_PageParams)
QUARVO_ITEMS_IMPL(TYClass_PageParams)
QUARVO_CLASS_IMPL(TYClass_ProjectionParams)
QUARVO_ITEMS_IMPL(TYClass_ProjectionParams)
QUARVO_CLASS_IMPL(TYClass_ProjectionUnit)
QUARVO_ITEMS_IMPL(TYClass_ProjectionUnit)
QUARVO_CLASS_IMPL(TYClass_ProjectionUnits)
QUARVO_ITEMS_IMPL(TYClass_ProjectionUnits)
QUARVO_CLASS_IMPL(TYClass_PageView)
QUARVO_ITEMS_IMPL(TYClass_PageView)
QUARVO_CLASS_IMPL(TYClass_PageViews)
QUARVO_ITEMS_IMPL(TYClass_PageViews)

namespace {

// Centimetres in tenths of a millimetre, kept within 32 bits.
qint32 TenthsOfMillimetre(double Centimetres)
{
    // Rounded, not cut: 0.29 x 100 gives 28.999999999999996 in floating point, which a plain cast
    // would turn into 28.
    const double v = std::nearbyint(Centimetres * 100);
    // Only NaN differs from itself. It would pass through the clamp, and converting it to an
    // integer is undefined.
    if (!(v == v)) return 0;
    return qint32(std::clamp(v, -2147483648.0, 2147483647.0));
}

}  // namespace

// ---- Page parameters -------------------------------------------------------------------------

void TYClass_PageParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetOldPageFormat(1);
    if (created.Created(3)) SetPrevPageSizeX(2100);
    if (created.Created(4)) SetPrevPageSizeY(2970);
    // Has to follow items 3 and 4, since the size is taken from them: stored data that has these
    // two but no paper size keeps its page, and a new page gets 2100 / 100 = 21 cm by 29.7 cm.
    if (created.Created(5)) {
        PaperSize()->SetWidth(PrevPageSizeX() / 100.0);
        PaperSize()->SetHeight(PrevPageSizeY() / 100.0);
    }
    if (created.Created(8)) SetQVC_AllowOrientationChange(true);
}

void TYClass_PageParams::InitRuntime()
{
    inherited::InitRuntime();
    // Drops an earlier copy first, so that the call below makes a fresh one that belongs to this
    // page.
    FOldPaperSize.reset();
    OldPaperSize();
}

QString TYClass_PageParams::GetUserClassName() const
{
    return GetResString(1045);
}

qint32 TYClass_PageParams::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 1895;
}

void TYClass_PageParams::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                          TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_PageParams::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    if (AllowQuickConfig()) TreeViewUI_AddChildClass(PaperSizes());
}

qint32 TYClass_PageParams::PageSizeX() const
{
    return TenthsOfMillimetre(PaperSize()->Width());
}

qint32 TYClass_PageParams::PageSizeY() const
{
    return TenthsOfMillimetre(PaperSize()->Height());
}

void TYClass_PageParams::SetPageSizeX(qint32 Value)
{
    // Divided by 100.0 to keep the fraction: 2155 becomes 21.55 cm, where an integer division
    // would give 21.
    PaperSize()->SetWidth(Value / 100.0);
}

void TYClass_PageParams::SetPageSizeY(qint32 Value)
{
    PaperSize()->SetHeight(Value / 100.0);
}

TYClass_PaperSize* TYClass_PageParams::OldPaperSize() const
{
    // Made on first use, so callers never get null, even before InitRuntime. The cast is needed
    // because the new object takes this page as its owner, non-const.
    if (!FOldPaperSize)
        FOldPaperSize = TY_Quarvo::CreateRuntime<TYClass_PaperSize>(const_cast<TYClass_PageParams*>(this));
    return FOldPaperSize.get();
}

void TYClass_PageParams::SetOldPaperSize()
{
    // To be called before the page size changes; afterwards old and new would compare equal.
    OldPaperSize()->AssignClass(PaperSize());
}

qint32 TYClass_PageParams::DefaultPageFormat() const
{
    // The code starts as -1, the answer for a size without a paper code. The orientation is looked
    // up too but not used here; BeforeTGStore asks the paper size for it.
    qint32 code = -1;
    qint32 orientation = 1;
    GetPaperFormatCode(PageSizeX(), PageSizeY(), code, orientation);
    return code;
}

void TYClass_PageParams::SetDefaultPageSizes(qint32 AFormatIndex, bool Landscape)
{
    // Checked before the table is read; an index outside the range leaves the page as it is.
    if (AFormatIndex < 0 || AFormatIndex > 5) return;
    const TPaperFormat& row = PaperFormats[size_t(AFormatIndex)];
    SetPageSizeX(Landscape ? row.Height : row.Width);
    SetPageSizeY(Landscape ? row.Width : row.Height);
}

void TYClass_PageParams::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // The low byte of the code: no code (-1) gives 255, A1 (-11) 245.
    SetOldPageFormat(quint8(DefaultPageFormat() & 0xFF));
    SetOldPageLandscape(PaperSize()->IsLandscape());
    // Copies for readers of the older items. When loading, InitProperties takes the size from them
    // only if the paper size item is absent.
    SetPrevPageSizeX(PageSizeX());
    SetPrevPageSizeY(PageSizeY());
}

// ---- Projection ------------------------------------------------------------------------------

void TYClass_ProjectionParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // At 0.01 a page 2100 units wide covers 21 world units.
    if (created.Created(5)) SetScaleX(0.01);
    if (created.Created(6)) SetScaleY(0.01);
    if (created.Created(7)) SetXDirectionRight(true);
    if (created.Created(8)) SetYDirectionDown(true);
}

void TYClass_ProjectionUnit::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TY_Variant TYClass_ProjectionUnit::GetSortValue() const
{
    return TY_Variant::Double(ProjectionUnitFactor());
}

void TYClass_ProjectionUnits::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ProjectionUnits::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Needed here because stored units come in the order of the data.
    SortByFactor();
}

void TYClass_ProjectionUnits::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_ProjectionUnit::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
}

TYClass_ProjectionUnit* TYClass_ProjectionUnits::AddUnit(const QString& AUnitName, double AUnitFactor)
{
    auto* unit = AddClassToCollection<TYClass_ProjectionUnit>();
    unit->SetProjectionUnitName(AUnitName);
    unit->SetProjectionUnitFactor(AUnitFactor);
    // Sorted only after the factor is set, as the factor is the sort value. The unit may move, so
    // callers should keep the returned pointer and not assume that it is the last item.
    SortByFactor();
    return unit;
}

void TYClass_ProjectionUnits::SortByFactor()
{
    if (Count() > 1) SortDown(false);
}

// ---- Page views ------------------------------------------------------------------------------

void TYClass_PageView::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PageViews::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PageViews::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_PageView::QClass;
}

bool TYClass_PageViews::AddView(qint32 CenterX, qint32 CenterY, double Zoom)
{
    // With no views this asks for index -1, and the null test covers that. Only the newest view is
    // compared, so going from one view to another and back adds three entries. The check comes
    // before the trimming, so a repeat does not cost the oldest view.
    if (const TYClass_PageView* last = ViewAt(Count() - 1);
        last && last->CenterX() == CenterX && last->CenterY() == CenterY && last->Zoom() == Zoom)
        return false;
    // Leaves at most 15, so the new view makes 16. The loop also trims a longer list: with 20
    // views it removes five.
    while (Count() >= 16)
        AtFree(0);
    auto* view = AddClassToCollection<TYClass_PageView>();
    view->SetCenterX(CenterX);
    view->SetCenterY(CenterY);
    view->SetZoom(Zoom);
    return true;
}
