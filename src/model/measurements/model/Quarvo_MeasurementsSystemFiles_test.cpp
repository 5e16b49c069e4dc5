// The classes of the measurement system files and the editor's options:
// their table IDs, their declared items and the three stored forms.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <gtest/gtest.h>

namespace {

class MeasurementSystemFileClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The foundation, table and object-type registrations are added next to the measurement
        // one, and all of them before RegisterQuarvoCoreClasses(), which runs what was added. The
        // framework calls SetUp() before each test, so these calls are repeated within one
        // process.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // As a member it is constructed before SetUp() and destroyed after the test body, so it exists
    // during the registration as well as the checks.
    TestResourceTable Texts;
};

TEST_F(MeasurementSystemFileClasses, EveryClassIsBoundToItsTableID)
{
    // The IDs are written out instead of being read from the class ID table, so a number changed
    // there by mistake shows up as a difference. The pairs cover the same twenty classes that
    // RegisterQuarvoMeasurementsSystemFileClasses() registers; a new one has to be added by hand.
    ExpectClassBindings({
        {939, &TYClass_DataSeqImportFilter::QClass},      {940, &TYClass_DataSeqImportFilters::QClass},
        {941, &TYClass_DataSeqImportSerie::QClass},       {942, &TYClass_DataSeqImportSeries::QClass},
        {943, &TYClass_DataSeqImportFiltersDefs::QClass}, {771, &TYClass_DataSeqParams::QClass},
        {598, &TYClass_MesValueExtensions::QClass},       {599, &TYClass_MesValueMethod::QClass},
        {600, &TYClass_MesValueMethods::QClass},          {601, &TYClass_MesValueMatrix::QClass},
        {602, &TYClass_MesValueMatrixes::QClass},         {603, &TYClass_MesValueLaboratory::QClass},
        {604, &TYClass_MesValueLaboratories::QClass},     {1334, &TYClass_MesEdit_Options::QClass},
        {848, &TYClass_MesEdit_DatTypOptions::QClass},    {1090, &TYClass_DataEditNodeInfo::QClass},
        {842, &TYClass_ListCompareOptions::QClass},       {1105, &TYClass_DataChangeProtocol::QClass},
        {319, &TYClass_MesTransformations::QClass},       {320, &TYClass_MesTransformation::QClass},
    });
}

TEST_F(MeasurementSystemFileClasses, DeclaredItemsAndTheThreeFormsAgree)
{
    // The classes come from the registration function itself, so a class added there is checked
    // here without a change to this test.
    const std::vector<TY_ClassInfo*> ours =
        ClassesOfRegistration(&RegisterQuarvoMeasurementsSystemFileClasses);
    // Each helper returns its findings as a list, and comparing with an empty list puts them into
    // the failure output. EXPECT lets the second check run even if the first one fails.
    EXPECT_EQ(QuarvoItemListDisagreements(ours), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(ours), QStringList());
}

}  // namespace
