/*
 * Climbs the ParentQuarvo links with a dynamic_cast at each step; a null Object or no match gives
 * null.
 */
#include "data/tables/structures/IQuarvoMeasurementDataType.h"

#include "core/TY_Quarvo.h"

IQuarvoMeasurementDataType* FindMeasurementDataTypeAbove(const TY_Quarvo* Object)
{
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* dataType = dynamic_cast<IQuarvoMeasurementDataType*>(p)) return dataType;
    return nullptr;
}
