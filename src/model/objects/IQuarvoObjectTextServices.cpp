/*
 * Keeps three independent process-wide pointers, one for each service that object texts draw on.
 * Each has a setter, a getter that may return null and a required getter that goes through one
 * shared check. Installing or removing one leaves the other two as they were.
 */
#include "model/objects/IQuarvoObjectTextServices.h"

#include "data/database/EYdoErrors.h"

namespace {

const IQuarvoRTFTextFactory* GRTFTextFactory = nullptr;
const IQuarvoMeasurementFieldProperties* GMeasurementFieldProperties = nullptr;
const IQuarvoLayerSyntaxClasses* GLayerSyntaxClasses = nullptr;

// Turns a borrowed pointer into a reference, or raises the error with AName as its detail. The
// name is passed in because the texts reported differ from the interface names.
template <class T>
const T& RequiredTextService(const T* AService, const char* AName)
{
    if (!AService) throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QString::fromLatin1(AName));
    return *AService;
}

}  // namespace

void SetQuarvoRTFTextFactory(const IQuarvoRTFTextFactory* AFactory)
{
    GRTFTextFactory = AFactory;
}
const IQuarvoRTFTextFactory* QuarvoRTFTextFactory()
{
    return GRTFTextFactory;
}
const IQuarvoRTFTextFactory& RequiredQuarvoRTFTextFactory()
{
    return RequiredTextService(GRTFTextFactory, "TQuarvoRTF");
}

void SetQuarvoMeasurementFieldProperties(const IQuarvoMeasurementFieldProperties* AService)
{
    GMeasurementFieldProperties = AService;
}
const IQuarvoMeasurementFieldProperties* QuarvoMeasurementFieldProperties()
{
    return GMeasurementFieldProperties;
}
const IQuarvoMeasurementFieldProperties& RequiredQuarvoMeasurementFieldProperties()
{
    return RequiredTextService(GMeasurementFieldProperties, "COMPLEX_GetFieldProperty");
}

void SetQuarvoLayerSyntaxClasses(const IQuarvoLayerSyntaxClasses* AService)
{
    GLayerSyntaxClasses = AService;
}
const IQuarvoLayerSyntaxClasses* QuarvoLayerSyntaxClasses()
{
    return GLayerSyntaxClasses;
}
const IQuarvoLayerSyntaxClasses& RequiredQuarvoLayerSyntaxClasses()
{
    return RequiredTextService(GLayerSyntaxClasses, "TSVQ_LayerQueries");
}
