#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"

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
    if (Count() > 0) return;
    auto* area = AddClassToCollection<TYClass_GrainConfArea>();
    area->SetDiameter(63);
    area->SetFromA(0);
    area->SetToA(100);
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
