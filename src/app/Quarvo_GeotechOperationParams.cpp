/*
 * Hands the graphics library a stateless adapter that brings the kept parameter values of a
 * geothermic operation into line with the property definitions of its query.
 */
#include "app/Quarvo_GeotechOperationParams.h"

#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "graphics/logs/Quarvo_LogParams.h"

namespace {

class TGeotechOperationParamsPreparer final : public IQuarvoOperationParamsPreparer {
public:
    void PrepareFromConfig(TY_Quarvo& Values, const TY_Quarvo* Definitions, bool RemoveNotUsed) override
    {
        // A set of another class fails this cast and is left exactly as it was.
        auto* values = QuarvoCast<TYClass_InputPropertiesValues>(&Values);
        if (!values) return;
        // No definitions (or a stored set of another class) count as none:
        // the set then keeps no value.
        const auto* definitions = QuarvoCast<TYClass_InputProperties>(Definitions);
        const TIpvPrepareOptions options = RemoveNotUsed ? TIpvPrepareOptions{tipvpo_RemoveNotUsed}
                                                         : TIpvPrepareOptions{tipvpo_UnvisibleNotUsed};
        values->PrepareFromConfig(definitions, nullptr, options, QString());
    }
};

}  // namespace

void InstallQuarvoGeotechOperationParams()
{
    // The installer receives a bare pointer, so the object is static to outlive this call; calling
    // again passes the same address.
    static TGeotechOperationParamsPreparer preparer;
    InstallQuarvoOperationParamsPreparer(&preparer);
}
