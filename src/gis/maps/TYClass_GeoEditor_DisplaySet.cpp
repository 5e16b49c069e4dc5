/*
 * Fills in the starting values of the geometry editor's display settings and names the classes
 * from string resources. An InitProperties runs the inherited one first, then InitItems, whose
 * result tells which slots were newly made. Defaults go only into those slots, so stored values
 * survive loading.
 */
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_GeoEditor_DisplaySet)
QUARVO_ITEMS_IMPL(TYClass_GeoEditor_DisplaySet)
QUARVO_CLASS_IMPL(TYClass_GeoEditor_Line)
QUARVO_ITEMS_IMPL(TYClass_GeoEditor_Line)
QUARVO_CLASS_IMPL(TYClass_GeoEditor_Marker)
QUARVO_ITEMS_IMPL(TYClass_GeoEditor_Marker)
QUARVO_CLASS_IMPL(TYClass_GeoEditor_VirtualMarker)
QUARVO_ITEMS_IMPL(TYClass_GeoEditor_VirtualMarker)

namespace {

// The owner's display set takes the owner's look only when the layout made
// it new: a loaded one keeps its stored values.
void InitOwnedDisplaySet(const TQuarvoItemsCreated& Created, TYClass_GeoEditor_DisplaySet* Set, quint8 Size,
                         qint32 Color)
{
    // Slot 1 is the owner's display set itself, not the set's size. Visible is not touched here
    // and keeps what the set has.
    if (!Created.Created(1) || !Set) return;
    Set->SetSize(Size);
    Set->SetColor(Color);
}

}  // namespace

void TYClass_GeoEditor_DisplaySet::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Tested slot by slot: a set loaded with size 5 but no colour keeps the 5 and gets only the
    // default colour.
    if (created.Created(1)) SetSize(DefaultSize);
    if (created.Created(2)) SetColor(DefaultColor);
    if (created.Created(3)) SetVisible(true);
}

QString TYClass_GeoEditor_DisplaySet::GetUserClassName() const
{
    return GetResString(1342);
}

void TYClass_GeoEditor_Line::InitProperties()
{
    inherited::InitProperties();
    // No look is passed on, so a new line's set keeps its own defaults, size 2 and blue.
    InitItems(QItems);
}

QString TYClass_GeoEditor_Line::GetUserClassName() const
{
    return GetResString(1027);
}

void TYClass_GeoEditor_Marker::InitProperties()
{
    inherited::InitProperties();
    InitOwnedDisplaySet(InitItems(QItems), GeoEditor_DisplaySet(), NewSize, NewColor);
}

QString TYClass_GeoEditor_Marker::GetUserClassName() const
{
    return GetResString(1331);
}

void TYClass_GeoEditor_VirtualMarker::InitProperties()
{
    inherited::InitProperties();
    InitOwnedDisplaySet(InitItems(QItems), GeoEditor_DisplaySet(), NewSize, NewColor);
}

QString TYClass_GeoEditor_VirtualMarker::GetUserClassName() const
{
    return GetResString(10362);
}

QUARVO_CLASS_IMPL(TYClass_GeoEditor_Behavior)
QUARVO_ITEMS_IMPL(TYClass_GeoEditor_Behavior)

void TYClass_GeoEditor_Behavior::InitProperties()
{
    inherited::InitProperties();
    // The result is not needed here, since the three owners look after their own display sets.
    InitItems(QItems);
}

QString TYClass_GeoEditor_Behavior::GetUserClassName() const
{
    return GetResString(2416);
}
