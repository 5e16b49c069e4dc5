#include "data/tables/structures/TYClass_Plausibilities.h"

#include "core/TQuarvoAttribute.h"
#include "core/TY_ValidInfo.h"

QUARVO_CLASS_IMPL(TYClass_Plausibility)
QUARVO_ITEMS_IMPL(TYClass_Plausibility)
QUARVO_CLASS_IMPL(TYClass_Plausibilities)
QUARVO_ITEMS_IMPL(TYClass_Plausibilities)

namespace {

bool Refuse(TY_Quarvo* Object, TTY_ValidInfo& ValidInfo, qint32 ResID)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = Object;
    ValidInfo.ErrorNumber = ResID;
    ValidInfo.ErrorMessage = GetResString(quint32(ResID));
    return false;
}

}  // namespace

void TYClass_Plausibility::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Plausibility::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* src = dynamic_cast<const TYClass_Plausibility*>(Source)) {
        PlausiState = src->PlausiState;
        IsPlausible = src->IsPlausible;
        DestFieldIndex = src->DestFieldIndex;
    }
}

bool TYClass_Plausibility::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (Name().isEmpty()) return Refuse(this, ValidInfo, 7042);
    if (ParentQuarvo && ParentQuarvo->CollectionItemCountByName(Name(), true) > 1)
        return Refuse(this, ValidInfo, 1644);
    if (Formula().isEmpty()) return Refuse(this, ValidInfo, 6065);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_Plausibilities::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Plausibilities::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

TYClass_Plausibility* TYClass_Plausibilities::Plausibility(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_Plausibility*>(AtQuarvo(Index));
}

bool TYClass_Plausibilities::HasActivePlausi() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_Plausibility* p = Plausibility(i); p && p->PlausiEnabled()) return true;
    return false;
}
