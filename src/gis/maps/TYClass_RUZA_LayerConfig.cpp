/*
 * Looks up the name, icon, tag and cursor of an object method in one constant table and builds a
 * layer's default method list from the same table. The method objects are looked up by MethodID on
 * each call, so a changed row also shows in lists that exist already. A newly created list is
 * filled through TYClass_RUZA_LayerConfig, with the rows chosen by the kind of layer above it. The
 * export options only set their own defaults.
 */
#include "gis/maps/TYClass_RUZA_LayerConfig.h"

#include "core/TY_Resources.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"

QUARVO_CLASS_IMPL(TYClass_RUZA_ObjectMethod)
QUARVO_ITEMS_IMPL(TYClass_RUZA_ObjectMethod)
QUARVO_CLASS_IMPL(TYClass_RUZA_SingleObjectMethods)
QUARVO_ITEMS_IMPL(TYClass_RUZA_SingleObjectMethods)
QUARVO_CLASS_IMPL(TYClass_RUZA_LayerExportOptions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerExportOptions)
QUARVO_CLASS_IMPL(TYClass_RUZA_LayerConfig)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerConfig)

namespace {

struct TObjectMethodRow {
    quint8 MethodID;
    // A resource number, turned into text by GetResString when the name is asked for.
    quint32 Name;
    qint32 SmallMethodIcon;
    qint32 Tag;
    qint32 CursorID;
    // The two flags matter only when a new list is filled; looking up a method ignores them.
    bool ForQueryLayers;
    bool ForCrossSectionLayers;
};

// In the order a new method list takes.
constexpr TObjectMethodRow kObjectMethods[] = {
    {18, 5818, 269, 1095, 3431, true, false}, {1, 2314, 97, 1089, 3432, true, false},
    {2, 2315, 59, 1090, 3434, true, true},    {3, 6210, 98, 1091, 3433, true, false},
    {8, 2843, 157, 1127, 3438, true, false},
};

// The result points into the constant table, so it stays valid and must not be freed. An unlisted
// ID gives null, which each caller has to check.
const TObjectMethodRow* MethodRow(quint8 MethodID)
{
    for (const TObjectMethodRow& row : kObjectMethods)
        if (row.MethodID == MethodID) return &row;
    return nullptr;
}

}  // namespace

// ---- Object method --------------------------------------------------------------------------

void TYClass_RUZA_ObjectMethod::InitProperties()
{
    inherited::InitProperties();
    // A starting value only: PrepareMethodes replaces it with the ID of its row right after adding
    // the method.
    if (InitItems(QItems).Created(1)) SetMethodID(18);
}

QString TYClass_RUZA_ObjectMethod::GetUserClassName() const
{
    const TObjectMethodRow* row = MethodRow(MethodID());
    return row ? GetResString(row->Name) : QString();
}

qint32 TYClass_RUZA_ObjectMethod::SmallMethodIcon() const
{
    const TObjectMethodRow* row = MethodRow(MethodID());
    // For ID 2 this is 59; an ID without a row gives -1, as it does for the tag and the cursor.
    return row ? row->SmallMethodIcon : -1;
}

qint32 TYClass_RUZA_ObjectMethod::MethodTag() const
{
    const TObjectMethodRow* row = MethodRow(MethodID());
    return row ? row->Tag : -1;
}

qint32 TYClass_RUZA_ObjectMethod::CursorID() const
{
    const TObjectMethodRow* row = MethodRow(MethodID());
    return row ? row->CursorID : -1;
}

// ---- Method list ----------------------------------------------------------------------------

void TYClass_RUZA_SingleObjectMethods::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_SingleObjectMethods::GetUserClassName() const
{
    return GetResString(2472);
}

void TYClass_RUZA_SingleObjectMethods::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited call goes first so that the two assignments below have the last word.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

TYClass_RUZA_ObjectMethod* TYClass_RUZA_SingleObjectMethods::Method(int Index) const
{
    // The range is checked before At is called, so callers may pass any index and get null outside
    // the list.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_RUZA_ObjectMethod>(At(Index)) : nullptr;
}

void TYClass_RUZA_SingleObjectMethods::PrepareMethodes()
{
    // Without a layer above, both flags below are false and all five rows are added. A query layer
    // also gets all five, a cross-section layer only the row with ID 2. Nothing is cleared first,
    // so calling this on a filled list would add the methods a second time.
    const auto* layer =
        QuarvoCast<TYClass_RUZA_LayerElementar>(GetParentClass(TYClass_RUZA_LayerElementar::QClass));
    const bool inQueryLayer = layer && layer->IsQuarvoQueryLayer();
    const bool inCrossSectionLayer = layer && layer->IsCrossSectionLayer();
    for (const TObjectMethodRow& row : kObjectMethods) {
        if (inQueryLayer && !row.ForQueryLayers) continue;
        if (inCrossSectionLayer && !row.ForCrossSectionLayers) continue;
        AddClassToCollection<TYClass_RUZA_ObjectMethod>()->SetMethodID(row.MethodID);
    }
}

// ---- Export options -------------------------------------------------------------------------

void TYClass_RUZA_LayerExportOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetExportType(leo_UseMapSystem);
    // EPSG 4326 is WGS 84, with longitude and latitude in degrees.
    if (created.Created(2)) SetDefaultEPSG(4326);
}

QString TYClass_RUZA_LayerExportOptions::GetUserClassName() const
{
    return GetResString(10223);
}

// ---- Map configuration ----------------------------------------------------------------------

void TYClass_RUZA_LayerConfig::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // InitItems has to run before the list is used. Filling depends on the creation of item 2, so
    // an existing list is not refilled, even if it was emptied.
    if (created.Created(2)) SingleObjectMethods()->PrepareMethodes();
}

QString TYClass_RUZA_LayerConfig::GetUserClassName() const
{
    return GetResString(1367);
}

void TYClass_RUZA_LayerConfig::TreeViewUI_CreateChildNodes()
{
    // The inherited version is not called here, so this method contributes just these three nodes.
    TreeViewUI_AddChildClass(SingleObjectMethods());
    TreeViewUI_AddChildClass(MiniLayouts());
    TreeViewUI_AddChildClass(ExportOptions());
}
