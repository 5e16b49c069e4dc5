// The editor options: the record count written clipped to the spin's range
// as it is typed, and the ruler switching the other two off (values kept).
#include "ui/measurementdefs/FRM_MeasurementDataTypeLoadOptions.h"

#include "model/measurements/model/TYClass_ShortCut.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

class LoadOptionsFrameTest : public TMeasurementDefsFixture {};

// Covers values beyond both ends of the range, both limits themselves and one value inside.
TEST_F(LoadOptionsFrameTest, RecordCountIsClippedToTheRange)
{
    TYClass_MeasurementDataTypeLoadOptions* options = DT->LoadOptions();
    auto frame = Bind<TYFRM_MeasurementDataTypeLoadOptions>(options);
    auto* spin = Child<TQuarvoSpinEdit>(*frame, "EDInitRecCount");
    auto* edit = spin->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::number(options->InitiallyRecordCount()));
    struct Row {
        const char* Typed;
        int Stored;
    } rows[] = {{"40000", 32767}, {"5", 10}, {"1234", 1234}, {"10", 10}, {"32767", 32767}, {"-3", 10}};
    // Each row starts from the result of the one before. 40000 is cut to 32767, while 5 and -3 are
    // raised to 10.
    for (const Row& r : rows) {
        // setText emits textChanged, so the value must be stored without editing having ended.
        edit->setText(QString::fromLatin1(r.Typed));
        EXPECT_EQ(options->InitiallyRecordCount(), r.Stored) << r.Typed;
    }
}

TEST_F(LoadOptionsFrameTest, RulerEnablesTheOthersAndKeepsTheirValues)
{
    TYClass_MeasurementDataTypeLoadOptions* options = DT->LoadOptions();
    // Set before binding, so that the frame starts with the ruler on and the other two controls
    // enabled.
    options->SetUseTimeLineRuler(true);
    options->SetBuildMesFrequency(true);
    options->SetInitiallyRecordCount(700);
    auto frame = Bind<TYFRM_MeasurementDataTypeLoadOptions>(options);
    auto* ruler = Child<QCheckBox>(*frame, "CBUseTimeLineRuler");
    auto* spin = Child<QWidget>(*frame, "EDInitRecCount");
    auto* frequency = Child<QCheckBox>(*frame, "CBBuildMesFrequency");
    EXPECT_TRUE(spin->isEnabled());
    // click() emits clicked as a user's click would; setChecked would not reach the handler.
    ruler->click();
    EXPECT_FALSE(options->UseTimeLineRuler());
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_FALSE(frequency->isEnabled());
    // Switching the ruler off must leave the 700 and the frequency flag in the options untouched.
    EXPECT_EQ(options->InitiallyRecordCount(), 700);
    EXPECT_TRUE(options->BuildMesFrequency());
    ruler->click();
    EXPECT_TRUE(frequency->isEnabled());
    // Works only after the ruler is on again, because click() does nothing on a disabled check
    // box. The kept tick is now cleared.
    frequency->click();
    EXPECT_FALSE(options->BuildMesFrequency());
}

}  // namespace
