/*
 * Gives the map behaviour settings their defaults, display names and checks. InitProperties of
 * each class creates its items and then sets a default only for an item that was just created, so
 * an item that existed before keeps its value. The target modes of the selection live in one table
 * that serves the list of texts, the lookup by text and the position alike. The settings of the
 * object maps are the only ones here with a validity check, which reports the first problem it
 * meets.
 */
#include "gis/maps/TYClass_RUZA_Behavior.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"

#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_RUZA_Behavior)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Behavior)
QUARVO_CLASS_IMPL(TYClass_RUZA_BehaviorSelection)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BehaviorSelection)
QUARVO_CLASS_IMPL(TYClass_RUZA_BehaviorSearchMarker)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BehaviorSearchMarker)
QUARVO_CLASS_IMPL(TYClass_RUZA_BehaviorQuickSearch)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BehaviorQuickSearch)
QUARVO_CLASS_IMPL(TYClass_RUZA_BehaviorOvrelSubMap)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BehaviorOvrelSubMap)
QUARVO_CLASS_IMPL(TYClass_RUZA_BehaviorScaleOptions)
QUARVO_ITEMS_IMPL(TYClass_RUZA_BehaviorScaleOptions)

namespace {

// Ties a target mode to the number of its text.
struct TTargetModeText {
    TTargetModeEnum Mode;
    quint32 Message;
};
// The row order is the order shown to the user, and GetCurrentTargetModeIndex returns a row
// number, so the rows must stay in step with a list filled by FillSelectionTargets.
constexpr TTargetModeText kTargetModes[] = {{tm_AllLayers, 4998}, {tm_ActiveOnly, 4997}, {tm_TopMost, 4872}};

// Fills in the failure and returns false, so a check can refuse with a single return statement.
bool Refuse(TY_Quarvo* Object, TTY_ValidInfo& ValidInfo, quint32 Message, const QString& Text)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Object;
    ValidInfo.ErrorNumber = qint32(Message);
    ValidInfo.ErrorMessage = Text;
    return false;
}

}  // namespace

// ---- Selection ------------------------------------------------------------------------------

void TYClass_RUZA_BehaviorSelection::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetTargetMode(tm_AllLayers);
    // Red 255, green 167, blue 80 with red in the low byte.
    if (created.Created(4)) SetColor(5285887);
}

QString TYClass_RUZA_BehaviorSelection::GetUserClassName() const
{
    return GetResString(5077);
}

void TYClass_RUZA_BehaviorSelection::FillSelectionTargets(QStringList& AList)
{
    AList.clear();
    for (const TTargetModeText& mode : kTargetModes)
        AList.append(GetResString(mode.Message));
}

// Compares with the texts of the resource table, the same ones FillSelectionTargets hands out. The
// whole text must match: "active layer" gives tm_ActiveOnly, but "Active" falls through to
// tm_AllLayers.
TTargetModeEnum TYClass_RUZA_BehaviorSelection::GetTargetModeEnumByName(const QString& AName)
{
    for (const TTargetModeText& mode : kTargetModes)
        if (GetResString(mode.Message).compare(AName, Qt::CaseInsensitive) == 0) return mode.Mode;
    return tm_AllLayers;
}

int TYClass_RUZA_BehaviorSelection::GetCurrentTargetModeIndex() const
{
    for (int i = 0; i < int(std::size(kTargetModes)); ++i)
        if (kTargetModes[i].Mode == TargetMode()) return i;
    // Reached for a stored value outside the table, such as 7.
    return -1;
}

// ---- Search marker, quick search, object maps, distances ------------------------------------

void TYClass_RUZA_BehaviorSearchMarker::InitProperties()
{
    inherited::InitProperties();
    // 255 is pure red, with red in the low byte as in the selection colour.
    if (InitItems(QItems).Created(1)) SetCrossColor(255);
}

QString TYClass_RUZA_BehaviorSearchMarker::GetUserClassName() const
{
    return GetResString(10061);
}

void TYClass_RUZA_BehaviorQuickSearch::InitProperties()
{
    inherited::InitProperties();
    // Item 2, UseSelect, gets no default here and starts as off.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetUseFlash(true);
    if (created.Created(3)) SetUseZoom(true);
    if (created.Created(4)) SetZoomPercent(75);
}

QString TYClass_RUZA_BehaviorQuickSearch::GetUserClassName() const
{
    return GetResString(8164);
}

void TYClass_RUZA_BehaviorOvrelSubMap::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_BehaviorOvrelSubMap::GetUserClassName() const
{
    return GetResString(8211);
}

bool TYClass_RUZA_BehaviorOvrelSubMap::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // The order of the checks decides which error is reported when several settings are wrong.
    // isDir also refuses a path that names a file.
    if (SourceFolder().isEmpty() || !QFileInfo(SourceFolder()).isDir())
        return Refuse(this, ValidInfo, 8212, GetResStringFmt(8212, {SourceFolder()}));
    if (MappingShape().isEmpty() || !QFileInfo(MappingShape()).isFile())
        return Refuse(this, ValidInfo, 3692, GetResStringFmt(3692, {MappingShape()}));
    // Needs no path in its message, unlike the two above. Only after the three settings pass does
    // the inherited check have its say.
    if (MappingField().isEmpty()) return Refuse(this, ValidInfo, 8213, GetResString(8213));
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_RUZA_BehaviorScaleOptions::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetScaleUnitOption(suo_UseMapUnitsystem);
}

QString TYClass_RUZA_BehaviorScaleOptions::GetUserClassName() const
{
    return GetResString(10231);
}

// ---- Behaviour ------------------------------------------------------------------------------

void TYClass_RUZA_Behavior::InitProperties()
{
    inherited::InitProperties();
    // Only items 1 and 6 start as on; AntiAliasing, item 5, is left off.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetShowScalebar(true);
    if (created.Created(6)) SetFlashOnYOMHit(true);
}

QString TYClass_RUZA_Behavior::GetUserClassName() const
{
    return GetResString(1545);
}

void TYClass_RUZA_Behavior::TreeViewUI_CreateChildNodes()
{
    // The tree shows the nodes in the order of these calls, not by item number: the scale options
    // are item 8 but come first.
    TreeViewUI_AddChildClass(RUZA_BehaviorScaleOptions());
    TreeViewUI_AddChildClass(RUZA_BehaviorSelection());
    TreeViewUI_AddChildClass(RUZA_BehaviorQuickSearch());
    TreeViewUI_AddChildClass(RUZA_BehaviorSeachMarker());
    TreeViewUI_AddChildClass(RUZA_BehaviorOvrelSubMap());
}
