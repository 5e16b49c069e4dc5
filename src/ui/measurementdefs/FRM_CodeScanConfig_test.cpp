// The code-scanner frame: the field lists of the data type, "(not
// selected)" storing an empty field, and a removed field shown as the first
// entry while the stored name stays.
#include "ui/measurementdefs/FRM_CodeScanConfig.h"

#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QCheckBox>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Adds nothing to the shared fixture; it gives the tests their own group name.
class CodeScanFrameTest : public TMeasurementDefsFixture {};

// Follows both field lists from filling to storing, then both check boxes.
TEST_F(CodeScanFrameTest, FieldChoicesStoreTheirDescriptor)
{
    TYClass_CodeScanConfig* config = DT->CodeScanConfig();
    // PH is a field of the data type and GONE is not. Both are stored before binding, so the frame
    // has to handle one match and one miss while filling.
    config->SetNewRecordCodeField(QStringLiteral("PH"));
    config->SetNewRecordSelectField(QStringLiteral("GONE"));
    auto frame = Bind<TYFRM_CodeScanConfig>(config);
    auto* code = Child<QComboBox>(*frame, "CBLBarCodeField");
    auto* select = Child<QComboBox>(*frame, "CBLSelectField");
    EXPECT_EQ(code->count(), 7) << "six fields and \"(not selected)\"";
    EXPECT_EQ(code->itemText(code->count() - 1), QStringLiteral("(not selected)"));
    EXPECT_TRUE(code->currentText().endsWith(QStringLiteral("[PH]")));
    EXPECT_EQ(select->currentIndex(), 0) << "a removed field shows the first entry";
    EXPECT_EQ(config->NewRecordSelectField(), QStringLiteral("GONE")) << "and stays until chosen";
    // The last entry has no descriptor, so choosing it replaces PH with an empty name.
    Choose(code, code->count() - 1);
    EXPECT_EQ(config->NewRecordCodeField(), QString());
    // A choice by the user is what finally replaces the stale GONE.
    Choose(select, IndexContaining(select, QStringLiteral("[SMPNAME]")));
    EXPECT_EQ(config->NewRecordSelectField(), QStringLiteral("SMPNAME"));
    // A click toggles the box. The stored flags are compared with the boxes and not with fixed
    // values, so the test does not depend on the defaults.
    Child<QCheckBox>(*frame, "CBNewRecord")->click();
    Child<QCheckBox>(*frame, "CBNewRecordComplete")->click();
    EXPECT_EQ(config->NewRecord(), Child<QCheckBox>(*frame, "CBNewRecord")->isChecked());
    EXPECT_EQ(config->NewRecordComplete(), Child<QCheckBox>(*frame, "CBNewRecordComplete")->isChecked());
}

}  // namespace
