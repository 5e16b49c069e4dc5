/*
 * Holds a named set of curve areas, each a diameter with a from and a to value, kept as a
 * collection inside the outer class. The collection fills itself with one default area when empty,
 * and validation of the outer class sorts the areas and decides whether a name is needed.
 */
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "graphics/basic/TYClass_PolyPoints.h"

QUARVO_CLASS_IMPL(TYClass_GrainConfArea)
QUARVO_ITEMS_IMPL(TYClass_GrainConfArea)
QUARVO_CLASS_IMPL(TYClass_GrainConfAreas)
QUARVO_ITEMS_IMPL(TYClass_GrainConfAreas)
QUARVO_CLASS_IMPL(TYClass_GrainConfCurveAreas)
QUARVO_ITEMS_IMPL(TYClass_GrainConfCurveAreas)

void TYClass_GrainConfArea::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TY_Variant TYClass_GrainConfArea::GetSortValue() const
{
    // The key is a number, not text, so 8 sorts before 63.
    return TY_Variant::Double(Diameter());
}

void TYClass_GrainConfAreas::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrainConfAreas::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Areas already present stay untouched; only an empty collection gets the default, 0 to 100 at
    // diameter 63.
    if (Count() > 0) return;
    auto* area = AddClassToCollection<TYClass_GrainConfArea>();
    area->SetDiameter(63);
    area->SetFromA(0);
    area->SetToA(100);
}

void TYClass_GrainConfAreas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
    // Matches the single default area that AfterCreateOrLoad guarantees.
    CollectionOptions.MinItemCount = 1;
}

void TYClass_GrainConfCurveAreas::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainConfCurveAreas::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(5363) : Name();
}

bool TYClass_GrainConfCurveAreas::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // A single area needs neither sorting nor a name, so a freshly created set is valid unnamed.
    if (GrainConfAreas()->Count() == 1) return true;
    // Sorting happens before the name check, so the areas are reordered even when validation then
    // fails.
    GrainConfAreas()->SortUp(false);
    if (!Name().isEmpty()) return true;
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = this;
    ValidInfo.ErrorNumber = 1643;
    ValidInfo.ErrorMessage = GetResString(1643);
    return false;
}
