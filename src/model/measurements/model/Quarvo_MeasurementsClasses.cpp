/*
 * Binds the classes of the measurement model to the class registry in two layers. The full
 * registration enters the frame keys, then the model classes, and ends by calling the registration
 * of the system-file classes, which can also be run alone.
 * AddQuarvoMeasurementsModelClassRegistration() hands the full registration to the core group, so
 * it takes effect when that group is run.
 */
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypeDiff.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/measurements/model/TYClass_ShortCut.h"

void RegisterQuarvoMeasurementsModelClasses()
{
    // The keys of the frames that show these objects in other ways.
    RegisterQuarvoFrameKeyClass(TYFrame_MeasurementDataTypeDB::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_MeasurementDataTypesDB::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_MeasurementParameterGroupsDB::QClass);

    // The class is named by the template argument alone and no ID appears here; the ID comes from
    // the class ID table. A new persistent class therefore needs its entry in that table as well
    // as a line in this list.
    EnsureQuarvoTableClass<TYClass_MeasurementParameterGroup>();
    EnsureQuarvoTableClass<TYClass_MeasurementParameterGroups>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataType>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataTypes>();
    EnsureQuarvoTableClass<TYClass_MeasurementInvType>();
    EnsureQuarvoTableClass<TYClass_MeasurementInvTypes>();
    EnsureQuarvoTableClass<TYClass_MESEditInvType>();
    EnsureQuarvoTableClass<TYClass_MESEditInvTypes>();
    EnsureQuarvoTableClass<TYClass_MeasurementDescription>();
    EnsureQuarvoTableClass<TYClass_CompListField>();
    EnsureQuarvoTableClass<TYClass_CompListFields>();
    EnsureQuarvoTableClass<TYClass_CompList>();
    EnsureQuarvoTableClass<TYClass_CompLists>();
    EnsureQuarvoTableClass<TYClass_CompListGroup>();
    EnsureQuarvoTableClass<TYClass_CompListGroups>();
    EnsureQuarvoTableClass<TYClass_CompListDatTyp>();
    EnsureQuarvoTableClass<TYClass_CompListCollection>();
    EnsureQuarvoTableClass<TYClass_MesProgram>();
    EnsureQuarvoTableClass<TYClass_MesPrograms>();
    EnsureQuarvoTableClass<TYClass_ShortCut>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataTypeGroup>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataTypeGroups>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataTypeLoadOptions>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataTypeDiff>();
    EnsureQuarvoTableClass<TYClass_MeasurementDataTypeDiffs>();
    // A caller of the full registration gets the system-file classes through this call and needs
    // no second one.
    RegisterQuarvoMeasurementsSystemFileClasses();
}

// Running this alone and then the full registration does no harm, because a class already
// registered is left as it is. The unit test takes its list of classes from this function, so a
// class added here also comes under the test's item and round-trip checks.
void RegisterQuarvoMeasurementsSystemFileClasses()
{
    EnsureQuarvoTableClass<TYClass_DataSeqImportFilter>();
    EnsureQuarvoTableClass<TYClass_DataSeqImportFilters>();
    EnsureQuarvoTableClass<TYClass_DataSeqImportSerie>();
    EnsureQuarvoTableClass<TYClass_DataSeqImportSeries>();
    EnsureQuarvoTableClass<TYClass_DataSeqImportFiltersDefs>();
    EnsureQuarvoTableClass<TYClass_DataSeqParams>();
    EnsureQuarvoTableClass<TYClass_MesValueExtensions>();
    EnsureQuarvoTableClass<TYClass_MesValueMethod>();
    EnsureQuarvoTableClass<TYClass_MesValueMethods>();
    EnsureQuarvoTableClass<TYClass_MesValueMatrix>();
    EnsureQuarvoTableClass<TYClass_MesValueMatrixes>();
    EnsureQuarvoTableClass<TYClass_MesValueLaboratory>();
    EnsureQuarvoTableClass<TYClass_MesValueLaboratories>();
    EnsureQuarvoTableClass<TYClass_MesEdit_Options>();
    EnsureQuarvoTableClass<TYClass_MesEdit_DatTypOptions>();
    EnsureQuarvoTableClass<TYClass_DataEditNodeInfo>();
    EnsureQuarvoTableClass<TYClass_ListCompareOptions>();
    EnsureQuarvoTableClass<TYClass_DataChangeProtocol>();
    EnsureQuarvoTableClass<TYClass_MesTransformations>();
    EnsureQuarvoTableClass<TYClass_MesTransformation>();
}

void AddQuarvoMeasurementsModelClassRegistration()
{
    // Passes the function's address and does not call it. The test fixture shows the order: first
    // the modules add their registrations, then RegisterQuarvoCoreClasses() runs them.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoMeasurementsModelClasses);
}
