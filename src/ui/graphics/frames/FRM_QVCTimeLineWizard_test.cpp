// The time-line wizard over a wizard class and two stand-in series (the
// charts' series are not built here): "Walls" with a legend and its line,
// "Spare" without one. What reaches the chart while "Refresh automatically"
// is off, the automatic values, the line widths through the line controls,
// the free lines and the time fields.
#include "ui/graphics/frames/FRM_QVCTimeLineWizard.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QLineEdit>
#include <QListWidget>

using namespace GraphicEditorTest;

namespace {

// What a series holds of its free line.
struct TestSerie {
    QString Name;
    bool HasLegend = true;
    double FixedValue = 0;
    bool ShowLine = true;
    QuarvoPtr<TYClass_Line> Line = TY_Quarvo::CreateRoot<TYClass_Line>();
};

class TestFreeLine : public IQVCFreeLine {
public:
    explicit TestFreeLine(TestSerie& S) : FS(S) {}
    QString Name() const override { return FS.Name; }
    bool HasLegendMacros() const override { return FS.HasLegend; }
    void SetName(const QString& Name) override { FS.Name = Name; }
    double FixedValue() const override { return FS.FixedValue; }
    void SetFixedValue(double Value) override { FS.FixedValue = Value; }
    bool ShowLine() const override { return FS.ShowLine; }
    void SetShowLine(bool Show) override { FS.ShowLine = Show; }
    TYClass_Line* Line() const override { return FS.Line.get(); }

private:
    TestSerie& FS;
};

class QVCTimeLineWizardTest : public GrfFramesTest::FrameHostFixture {
protected:
    QVCTimeLineWizardTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        Wizard = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLine_Wizzard>();
        Series[0].Name = QStringLiteral("Spare");
        Series[0].HasLegend = false;
        Series[0].FixedValue = 12;
        Series[1].Name = QStringLiteral("Walls");
        Series[1].FixedValue = 40;
        Series[1].ShowLine = false;
        SetQVCGetFreeLines([this](TYClass_QVC_TimeLine_Wizzard&) {
            std::vector<std::unique_ptr<IQVCFreeLine>> lines;
            for (TestSerie& s : Series)
                lines.push_back(std::make_unique<TestFreeLine>(s));
            return lines;
        });
    }
    ~QVCTimeLineWizardTest() override
    {
        SetQVCGetFreeLines({});
        SetEditTimeAxisDate({});
    }
    std::unique_ptr<TYFRM_QVC_TimeLine_Wizzard> Frame()
    {
        auto frame = std::make_unique<TYFRM_QVC_TimeLine_Wizzard>();
        frame->SetPropertyClassObject(Wizard.get(), &Host);
        frame->SetupEdits();
        return frame;
    }

    QuarvoPtr<TYClass_QVC_TimeLine_Wizzard> Wizard;
    TestSerie Series[2];
};

TEST_F(QVCTimeLineWizardTest, NothingReachesTheChartUntilRefreshUnlessRefreshingAutomatically)
{
    auto frame = Frame();
    EXPECT_FALSE(frame->CBAutoRefresh->isChecked());
    frame->CBShowSymbols->click();
    frame->CBYAuto->click();
    Type(frame->SEFrom, QStringLiteral("15"));
    // Stored at once, but the chart hears nothing.
    EXPECT_FALSE(Wizard->ShowSymbols());
    EXPECT_TRUE(Wizard->YScale_UserRange());
    EXPECT_EQ(Wizard->YScale_UserStart(), 15);
    EXPECT_TRUE(Codes().empty());
    frame->BTRefresh->click();
    EXPECT_EQ(Codes(), std::vector<quint16>{203});

    // Switching automatic refresh on applies what is pending; from then on
    // display changes post 201 and range changes 203.
    frame->CBAutoRefresh->click();
    EXPECT_EQ(Codes(), std::vector<quint16>{203});
    frame->CBGroundLevel->click();
    Type(frame->SETo, QStringLiteral("80"));
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 203}));
    // Filling the frame again posts nothing, whatever the check.
    frame->SetupEdits();
    EXPECT_TRUE(Codes().empty());
}

TEST_F(QVCTimeLineWizardTest, AutomaticValuesCopyTheLastRangeWithinTheSpinLimits)
{
    Wizard->m_RT_YScaleVon = -12.5;
    Wizard->m_RT_YScaleBis = 7000;
    Wizard->SetYScale_StepValue(0.05);
    auto frame = Frame();
    frame->CBAutoRefresh->click();
    Codes();
    frame->AutomaticValuesClick();
    EXPECT_TRUE(Wizard->YScale_UserRange());
    EXPECT_EQ(Wizard->YScale_UserStart(), 0);
    EXPECT_EQ(Wizard->YScale_UserEnd(), 5000);
    EXPECT_DOUBLE_EQ(Wizard->YScale_StepValue(), 0.1);
    EXPECT_FALSE(frame->CBYAuto->isChecked());
    // What can be typed is held too: eight characters of two decimals, the
    // break value five whole digits.
    EXPECT_EQ(frame->SEFrom->findChild<QLineEdit*>()->maxLength(), 8);
    EXPECT_EQ(frame->SEStep->FloatDecimals(), 2);
    EXPECT_EQ(frame->SEBreakValue->SpinValueType(), vtInteger);
    EXPECT_EQ(frame->SEBreakValue->findChild<QLineEdit*>()->maxLength(), 5);
    EXPECT_TRUE(frame->SEFrom->isEnabled());
    EXPECT_EQ(Codes(), std::vector<quint16>{203});
}

TEST_F(QVCTimeLineWizardTest, LineControlsActOnTheFreeLineWithALegend)
{
    auto frame = Frame();
    // The first line has no legend: nothing for the line controls yet.
    ASSERT_EQ(frame->LBFreeLines->count(), 2);
    EXPECT_EQ(frame->LBFreeLines->currentRow(), 0);
    EXPECT_EQ(frame->CurrentLine(), nullptr);
    EXPECT_FALSE(frame->LineFrame->isEnabled());
    EXPECT_EQ(frame->SEValue->Value(), 12);
    EXPECT_EQ(frame->LBFreeLines->item(1)->checkState(), Qt::Unchecked);

    frame->CBAutoRefresh->click();
    Codes();
    // Choosing "Walls" shows its value and name without writing them back.
    frame->LBFreeLines->setCurrentRow(1);
    EXPECT_EQ(frame->CurrentLine(), Series[1].Line.get());
    EXPECT_TRUE(frame->LineFrame->isEnabled());
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Walls"));
    EXPECT_EQ(frame->SEValue->Value(), 40);
    EXPECT_EQ(Series[0].FixedValue, 12);
    EXPECT_EQ(Codes(), std::vector<quint16>{203});

    // A pixel width of 3 is stored as 2, 0.25 mm as 25; each a display change.
    frame->LineFrame->RBPixel->click();
    Type(frame->LineFrame->EdWidthPixel, QStringLiteral("3"));
    EXPECT_FALSE(Series[1].Line->ExtendedPen());
    EXPECT_EQ(Series[1].Line->Width(), 2);
    frame->LineFrame->RBMM->click();
    Type(frame->LineFrame->EdWidthHMM, QStringLiteral("0.25"));
    EXPECT_TRUE(Series[1].Line->ExtendedPen());
    EXPECT_EQ(Series[1].Line->WidthHMM(), 25);
    const std::vector<quint16> codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), quint16(201)), std::ptrdiff_t(codes.size()));

    // Value, name and check of the chosen line.
    Type(frame->SEValue, QStringLiteral("55.5"));
    frame->EDName->setText(QStringLiteral("Outer walls"));
    frame->LBFreeLines->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(Series[1].FixedValue, 55.5);
    EXPECT_EQ(Series[1].Name, QStringLiteral("Outer walls"));
    EXPECT_TRUE(Series[1].ShowLine);
    EXPECT_EQ(Codes(), (std::vector<quint16>{203, 201, 203}));
}

TEST_F(QVCTimeLineWizardTest, TimeFieldsChangeOnlyWhileTheTimeAxisIsControlled)
{
    SetEditTimeAxisDate([](double& DateTime, QPoint) {
        DateTime = 45000.25;
        return true;
    });
    Wizard->SetTimeScale_Auto(true);
    auto frame = Frame();
    EXPECT_FALSE(frame->EDStart->isEnabled());
    const double start = Wizard->TimeScale_UserStart();
    frame->EditTime(false);
    EXPECT_EQ(Wizard->TimeScale_UserStart(), start);

    frame->CBControlTimeAxis->click();
    EXPECT_FALSE(Wizard->TimeScale_Auto());
    EXPECT_TRUE(frame->EDStart->isEnabled());
    frame->EditTime(false);
    EXPECT_EQ(Wizard->TimeScale_UserStart(), 45000.25);
    EXPECT_EQ(frame->EDStart->text(), DateTimeToOrderedStr(45000.25));
}

}  // namespace
