#include "foundation/Quarvo_FoundationClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/resources/TYClass_StringResources.h"

namespace {

template <class T>
void Bind()
{
    const quint16 id = QuarvoTableClassID(T::QClass.ClassName());
    if (id != 0 && QuarvoClassRegistry().GetQuarvoClass(id) == &T::QClass) return;
    RegisterQuarvoTableClass<T>();
}

}  // namespace

void RegisterQuarvoFoundationClasses()
{
    // String resources and localized strings.
    Bind<TYClass_StringResourceEntry>();
    Bind<TYClass_StringResources>();
    Bind<TYClass_LocalizeString>();
    Bind<TYClass_LocalizeStrings>();
    // Configuration and solution design.
    Bind<TYClass_QuarvoConfig>();
    Bind<TYClass_QuarvoConfigSystem>();
    Bind<TYClass_QuarvoConfigSpecialFunctions>();
    Bind<TYClass_QuarvoConfigDatabase>();
    Bind<TYClass_DataseqCalculation>();
    Bind<TYClass_DataseqCalculations>();
    Bind<TYClass_QuarvoConfigDictionaryEdit>();
    Bind<TYClass_QuarvoConfigInputCategories>();
    Bind<TYClass_SolutionData>();
    Bind<TYClass_SolutionDesign>();
    Bind<TYClass_SolutionResources>();
    Bind<TYClass_SolutionMethods>();
}

void AddQuarvoFoundationClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoFoundationClasses);
}
