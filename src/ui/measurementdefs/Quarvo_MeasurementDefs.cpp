/*
 * Builds the fixed list of descriptors for the data type, parameter group and field frames and
 * connects it to the running program. Registration hands this list and the satellite list to the
 * frame registry, then fills two slots of the shared handler, through which the database layer
 * reaches the dialogs.
 */
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/measurementdefs/DLG_AddParameterGroup.h"
#include "ui/measurementdefs/DLG_DataModelChange.h"
#include "ui/measurementdefs/DLG_DataSequenceError.h"
#include "ui/measurementdefs/FRM_MeasurementDataType.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypeDB.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"
#include "ui/measurementdefs/FRM_MeasurementFieldDef.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroupsDB.h"
#include "ui/measurementdefs/FRM_ParameterViews.h"
#include "ui/measurementdefs/Quarvo_MeasurementSatellites.h"

#include <array>

std::span<const TQuarvoFrameClass* const> MeasurementDefFrameClasses()
{
    // Static, because the returned span only points at the array. The size is written out: a
    // surplus entry fails to compile, but a missing one leaves a null pointer at the end, which
    // loops reading Name would follow.
    static const std::array<const TQuarvoFrameClass*, 8> frames{
        &TYFRM_MeasurementDataType::QFrameClass,
        &TYFRM_MeasurementParameterGroup::QFrameClass,
        &TYFRM_MeasurementParameterGroupsSYS::QFrameClass,
        &TYFRM_MeasurementFieldDef::QFrameClass,
        &TYFRM_FieldDef_FieldUnit::QFrameClass,
        &TYFRM_MeasurementDatatypeDB::QFrameClass,
        &TYFRM_MeasurementDatatypesDB::QFrameClass,
        &TYFRM_MeasurementParameterGroupsDB::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoMeasurementDefFrames()
{
    AddQuarvoFrameList(MeasurementDefFrameClasses());
    AddQuarvoFrameList(MeasurementSatelliteFrameClasses());
    // The database layer asks through the handler while it adds a data type
    // and while it opens a database with doubled data sequences.
    static TQuarvoDataSequenceErrorDialog sequenceErrors;
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    handler.AskDatatypeModelChangeDialog = AskDatatypeModelChangeDlg;
    // The handler gets only an address, so the dialog object must outlive this call.
    handler.DataSequenceErrorDialog = &sequenceErrors;
}
