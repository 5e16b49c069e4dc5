/*
 * Supplies the descriptors of the frames around a data type as one constant table seen through a
 * span. The registration of the definition frames passes it on, and the satellite tests walk it
 * and look up an object to edit by each entry's name, so a new frame needs a row there too.
 */
#include "ui/measurementdefs/Quarvo_MeasurementSatellites.h"

#include "ui/measurementdefs/FRM_CalcFormula.h"
#include "ui/measurementdefs/FRM_CodeScanConfig.h"
#include "ui/measurementdefs/FRM_CompList.h"
#include "ui/measurementdefs/FRM_DataSequenceTypes.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypeLoadOptions.h"
#include "ui/measurementdefs/FRM_MeasurementInvType.h"
#include "ui/measurementdefs/FRM_MesPrograms.h"
#include "ui/measurementdefs/FRM_MesValueCatalogue.h"
#include "ui/measurementdefs/FRM_YMesImportOptions.h"

#include <array>

std::span<const TQuarvoFrameClass* const> MeasurementSatelliteFrameClasses()
{
    // The count must follow the rows: dropping a row while keeping 17 would still compile and
    // leave a null last element. The test checks for 17 as well.
    static const std::array<const TQuarvoFrameClass*, 17> frames{
        &TYFRM_CalcFormula::QFrameClass,
        &TYFRM_CompList::QFrameClass,
        &TYfrm_CompListField::QFrameClass,
        &TYFRM_MesPrograms::QFrameClass,
        &TYFRM_MesProgram::QFrameClass,
        &TYFRM_MesvalMethod::QFrameClass,
        &TYFRM_MesvalMatrix::QFrameClass,
        &TYFRM_MesvalLabor::QFrameClass,
        &TYFRM_MesImportParam::QFrameClass,
        &TYFRM_DataSequenceTypesHolder::QFrameClass,
        &TYFRM_DataSequenceType::QFrameClass,
        &TYFRM_DataSequenceNameObj::QFrameClass,
        &TYFRM_YMesImportOptionsrecords::QFrameClass,
        &TYFRM_YMesImportOptionsValidation::QFrameClass,
        &TYFRM_MeasurementInvType::QFrameClass,
        &TYFRM_MeasurementDataTypeLoadOptions::QFrameClass,
        &TYFRM_CodeScanConfig::QFrameClass,
    };
    return frames;
}
