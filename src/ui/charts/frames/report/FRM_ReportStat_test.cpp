/*
 * Drives the statistic frames through their controls and checks what reaches the report objects
 * and which change codes the host receives. Each test takes a report from the StatFrames fixture,
 * opens a frame on one of its nodes and then clicks or types as a user would. Codes() hands over
 * the codes gathered since its last call, so a check sees only the steps after the previous one.
 * An empty list therefore proves that a step changed nothing, and a list with two entries proves
 * two separate changes.
 */
#include "ui/charts/frames/report/FRM_ReportStat.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// Owns a draw report and a measurement description with one data type, WAS. Report is a plain
// pointer into Root and is valid only as long as Root lives.
class StatFrames : public FrameBench {
protected:
    StatFrames() : Description(TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>())
    {
        // The registrations come before CreateRoot, so that the classes are known when the draw
        // report is built.
        AddQuarvoGraphicsFramesClassRegistration();
        RegisterQuarvoClasses();
        Root = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        Report = Root->Report();
        auto* type = Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("WAS"));
        // Added in the order P2, P1 on purpose: a programme list that shows P1 first must have
        // sorted the names itself.
        for (const char* p : {"P2", "P1"})
            type->MesPrograms()->AddClassToCollection<TYClass_MesProgram>()->SetName(QString::fromLatin1(p));
    }
    // Opens a frame in the order the frames rely on: object and host first, then SetupEdits, then
    // show. The Codes() call at the end discards whatever opening produced, so a test starts from
    // an empty list.
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object)
    {
        auto f = std::make_unique<F>();
        // Only this frame has a Description hook. It must be set before SetupEdits, which fills
        // the programme list from it.
        if constexpr (std::is_same_v<F, TYFRM_ReportStat>)
            f->Description = [this] { return Description.get(); };
        f->SetPropertyClassObject(Object, &Host);
        f->SetupEdits();
        f->show();
        Codes();
        return f;
    }

    QuarvoPtr<TYClass_MeasurementDescription> Description;
    QuarvoPtr<TYClass_DrawReport> Root;
    TYClass_Report* Report = nullptr;
};

TEST_F(StatFrames, MergingAllFrameObjectsNeedsAMultiObjectFrame)
{
    // Outside a multi-object frame: shown off and disabled, and selecting
    // the node leaves the stored switch alone; the user's next merge choice
    // clears it.
    TYClass_ReportStat* stat = Report->ReportStat();
    // A merge method and the switch are both stored, so the disabled CB1 can only come from the
    // missing multi-object frame.
    stat->SetMergeMethod(repStat_MergeINVsOfLocation);
    stat->SetMergeAllMFrameObjects(true);
    auto f = Frame<TYFRM_ReportStat>(stat);
    EXPECT_FALSE(f->CB1->isEnabled());
    EXPECT_FALSE(f->CB1->isChecked());
    EXPECT_TRUE(stat->MergeAllMFrameObjects());
    // Opening the frame must not write the unchecked display back to the object.
    EXPECT_EQ(Codes(), CodeList{});
    Click(f->RB4);
    EXPECT_EQ(stat->MergeMethod(), repStat_NoMerge);
    EXPECT_FALSE(stat->MergeAllMFrameObjects());
    // One code although two properties changed: clearing the switch belongs to the merge choice
    // and is not reported separately.
    EXPECT_EQ(Codes(), CodeList{203});

    // Inside one the switch follows the merge of the object's points.
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    // The report is created inside the group objects of the multi-object frame, which is what
    // makes the rule see it as part of one.
    TYClass_ReportStat* inner =
        multi->GroupObjects()->AddClassToCollection<TYClass_DrawReport>()->Report()->ReportStat();
    auto g = Frame<TYFRM_ReportStat>(inner);
    // Being inside the frame is not enough. CB1 stays disabled until RB5 chooses a merge.
    EXPECT_FALSE(g->CB1->isEnabled());
    Click(g->RB5);
    EXPECT_TRUE(g->CB1->isEnabled());
    Click(g->CB1);
    EXPECT_TRUE(inner->MergeAllMFrameObjects());
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    // The location frame reads the same switch, so it shows what was just set through the other
    // frame.
    auto l = Frame<TYFRM_ReportStatLocData>(inner);
    EXPECT_TRUE(l->CB1->isEnabled());
    EXPECT_TRUE(l->CB1->isChecked());
    // The first statistic is still outside any multi-object frame, so the rule holds for this
    // frame too.
    auto m = Frame<TYFRM_ReportStatLocData>(stat);
    EXPECT_FALSE(m->CB1->isEnabled());
}

TEST_F(StatFrames, ProgrammesAndTimePeriods)
{
    TYClass_ReportStat* stat = Report->ReportStat();
    stat->SetParameterSourceType(pms_Auto);
    stat->SetDatType(QStringLiteral("WAS"));
    // GONE is not among the programmes of WAS and stands for a programme that was removed after it
    // had been stored.
    stat->SetParameterSource(QStringLiteral("GONE"));
    auto f = Frame<TYFRM_ReportStat>(stat);
    // The placeholder plus P1 and P2.
    ASSERT_EQ(f->Cbx_Messprogramm->count(), 3);
    EXPECT_EQ(f->Cbx_Messprogramm->itemText(0), f->AllParamsPlaceHolder);
    EXPECT_EQ(f->Cbx_Messprogramm->itemText(1), QStringLiteral("P1"));
    EXPECT_EQ(f->Cbx_Messprogramm->currentIndex(), -1);  // a programme the type no longer has
    f->Cbx_Messprogramm->setCurrentIndex(2);
    EXPECT_EQ(stat->ParameterSource(), QStringLiteral("P2"));
    f->Cbx_Messprogramm->setCurrentIndex(0);
    // The placeholder is stored as an empty source, so its text never reaches the object.
    EXPECT_EQ(stat->ParameterSource(), QString());
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    Click(f->RB6);
    EXPECT_EQ(stat->ParameterSourceType(), pms_Manuell);
    EXPECT_FALSE(f->Cbx_Messprogramm->isEnabled());
    EXPECT_FALSE(f->Edit_DatType->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});

    // The periods are clicked away from the current one each time, because a click on a checked
    // radio button toggles nothing and would give no code. RB1 comes last for that reason.
    const std::pair<QAbstractButton*, TMESTimePeriod> periods[] = {
        {f->RB2, repStat_monthly}, {f->rbt_MonthYear, repStat_MonthYear}, {f->RB1, repStat_none}};
    for (const auto& [button, period] : periods) {
        Click(button);
        EXPECT_EQ(stat->TimePeriod(), period);
        EXPECT_EQ(Codes(), CodeList{203});
    }
}

TEST_F(StatFrames, MissingIntervalsNeedATimePeriodOverMeasurementData)
{
    TYClass_ReportStat* stat = Report->ReportStat();
    TYClass_ReportStatBlankDataOption* blank = stat->BlankDataOption();
    // Stored as on for every case, so an unchecked box must come from the rule and not from the
    // value.
    blank->SetBlankStatistikData(repStat_InsertBlankData);
    struct Case {
        const char* What;
        TMESTimePeriod Period;
        const char* DataSource;
        TNoDataDisplayType Show;
        bool Enabled;
    };
    // The first three rows each break one of the three conditions and keep the other two; the last
    // row meets them all.
    const Case cases[] = {
        {"no time period", repStat_none, "->SMPREP", repStat_ShowZero, false},
        {"a table", repStat_monthly, "DATA", repStat_ShowZero, false},
        {"not shown", repStat_monthly, "->SMPREP", repStat_DontShow, false},
        {"monthly samples", repStat_monthly, "->SMPREP", repStat_ShowEmpty, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        stat->SetTimePeriod(c.Period);
        Report->ReportDataSource()->SetDataSource(QString::fromLatin1(c.DataSource));
        blank->SetShowZeroCounter(c.Show);
        auto f = Frame<TYFRM_ReportStatBlankDataOption>(blank);
        EXPECT_EQ(f->CB1->isEnabled(), c.Enabled);
        EXPECT_EQ(f->CB1->isChecked(), c.Enabled);
        // Showing the box as unchecked must leave the stored option alone, so that it returns once
        // the conditions hold again.
        EXPECT_EQ(blank->BlankStatistikData(), repStat_InsertBlankData);
    }
    // Works on the state left by the last case, the only one in which CB1 can be clicked.
    auto f = Frame<TYFRM_ReportStatBlankDataOption>(blank);
    Click(f->CB1);
    EXPECT_EQ(blank->BlankStatistikData(), repStat_NoBlankData);
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->RB3);
    EXPECT_EQ(blank->ShowZeroCounter(), repStat_DontShow);
    EXPECT_FALSE(f->CB1->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(StatFrames, ParameterNeedsADataSourceAndItsDetectionLimitANonNegativeField)
{
    auto* param = Report->ReportStat()->ManuellParams()->AddClassToCollection<TYClass_ReportStatParam>();
    int chosen = 0;
    // Answers like the real chooser with name and key in one text. The count shows whether the
    // chooser was reached at all.
    const auto choose = [&](QString& Key) {
        ++chosen;
        Key = QStringLiteral("Arsen   [WAS:ARS]");
        return true;
    };
    // Has to exist before the first click, so that the message is recorded in Shown.
    RecordingDialogs dialogs;
    auto f = Frame<TYFRM_ReportStatParam>(param);
    f->ChooseParameter = choose;
    f->EDParam->Button()->click();  // no data source: message 3729, no chooser
    EXPECT_EQ(chosen, 0);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(3729)));
    EXPECT_EQ(Codes(), CodeList{});
    Report->ReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    f->EDParam->Button()->click();
    EXPECT_EQ(param->ParameterName(), QStringLiteral("WAS:ARS"));
    EXPECT_EQ(Codes(), CodeList{203});

    param->FFldAllowNegative = true;
    auto g = Frame<TYFRM_ReportStatParam>(param);
    EXPECT_FALSE(g->Edit_DetectionLimitFactor->isEnabled());
    param->FFldAllowNegative = false;
    // The flag is changed directly on the object, which tells the frame nothing; SetupEdits makes
    // it look again.
    g->SetupEdits();
    EXPECT_TRUE(g->Check_UseDetectionLimitFactor->isEnabled());
    Type(g->Edit_DetectionLimitFactor, QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(param->DetectionLimitFactor(), 2.5);
}

TEST_F(StatFrames, ArrangementHasOneMeaningMaximumFirst)
{
    TYClass_ReportYearStatConfig* config = Report->ReportYearStat()->Config();
    // Both start values are tried, so a pair of buttons wired the wrong way round fails in either
    // direction.
    for (bool maxFirst : {true, false}) {
        SCOPED_TRACE(maxFirst);
        config->SetSwitchMinMax(maxFirst);
        auto f = Frame<TYFRM_ReportYearStatConfig>(config);
        EXPECT_EQ(f->RBMaxMin->isChecked(), maxFirst);
        EXPECT_EQ(f->RBMinMax->isChecked(), !maxFirst);
        // Clicking the checked button changes nothing.
        Click(maxFirst ? f->RBMaxMin : f->RBMinMax);
        EXPECT_EQ(config->SwitchMinMax(), maxFirst);
        EXPECT_EQ(Codes(), CodeList{});
        Click(maxFirst ? f->RBMinMax : f->RBMaxMin);
        EXPECT_EQ(config->SwitchMinMax(), !maxFirst);
        EXPECT_EQ(Codes(), CodeList{203});
    }
    auto f = Frame<TYFRM_ReportYearStatConfig>(config);
    Type(f->EDBasicWide, QStringLiteral("12.5"));
    // 12.5 in the edit is 125 in the object.
    EXPECT_EQ(config->BasicCellWide(), 125);
    Codes();
    // Typing alone stores nothing. Return commits the caption, and the trailing blanks are cut off
    // then.
    Type(f->EDMinCaption, QStringLiteral("Lowest  "));
    EXPECT_EQ(Codes(), CodeList{});
    QTest::keyClick(f->EDMinCaption, Qt::Key_Return);
    EXPECT_EQ(config->MinCaption(), QStringLiteral("Lowest"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(StatFrames, AnnualStatisticPeriodAndMonths)
{
    TYClass_ReportYearStat* year = Report->ReportYearStat();
    // Start month 1 is the one value that leaves RBStartJan without a use.
    year->SetStartMonth(1);
    auto f = Frame<TYFRM_ReportYearStat>(year);
    EXPECT_FALSE(f->RBStartJan->isEnabled());  // a year from January has one label
    EXPECT_FALSE(f->EDVon->isEnabled());
    Type(f->EDStart, QStringLiteral("10"));
    EXPECT_EQ(year->StartMonth(), 10);
    EXPECT_TRUE(f->RBStartJan->isEnabled());
    Click(f->RBStartJan);
    EXPECT_TRUE(year->StoredYearCaptionJan());
    Click(f->RBRangeUser);
    EXPECT_TRUE(year->UserRange());
    EXPECT_TRUE(f->EDVon->isEnabled());
    // Typing 10 may report more than one change, so only the kind of code is checked and not how
    // many there are.
    for (quint16 c : Codes())
        EXPECT_EQ(c, 203);

    std::vector<int> fields;
    // Records which edit asked and answers with a full range, so both ends must be stored from one
    // dialog.
    f->EditRange = [&](double& From, double& To, int Field, QPoint) {
        fields.push_back(Field);
        From = At(2020, 1, 1);
        To = At(2022, 12, 31);
        return true;
    };
    f->EDBis->Button()->click();
    // The button of EDBis opens the dialog on field 1.
    EXPECT_EQ(fields, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(year->UserRangeStart(), At(2020, 1, 1));
    EXPECT_DOUBLE_EQ(year->UserRangeEnd(), At(2022, 12, 31));
    // Start and end are stored together and reported once.
    EXPECT_EQ(Codes(), CodeList{203});

    f->EditMacro = [](TY_Quarvo*, quint8 PropID, const QString&, const QString&, QString& Macro) {
        // The formula is property 1 of the annual statistic.
        EXPECT_EQ(PropID, 1);
        Macro = QStringLiteral("$WAS:PH$");
        return true;
    };
    f->EDFormula->Button()->click();
    EXPECT_EQ(year->StoredFormula(), QStringLiteral("$WAS:PH$"));
    EXPECT_EQ(f->EDFormula->text(), QStringLiteral("$WAS:PH$"));
    EXPECT_EQ(Codes(), CodeList{203});
}

// A statistic over a table or query edits only the location option.
TEST_F(StatFrames, StatisticOverATableShowsTheLocationFrame)
{
    // The chart frames must be registered before LinkAvailable connects the known frame classes to
    // them.
    RegisterQuarvoChartFrames();
    TQuarvoFrameClasses registry;
    registry.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
    // The report is made a calculated statistic first; after that only the data source decides
    // between the two frames.
    Report->SetReportType(grfrp_calculated);
    Report->SetCalcReportType(grfcrp_Statistic);
    Report->ReportDataSource()->SetDataSource(QStringLiteral("->SMPREP"));
    EXPECT_EQ(registry.FindClass(Report->ReportStat(), nullptr), &TYFRM_ReportStat::QFrameClass);
    Report->ReportDataSource()->SetDataSource(QStringLiteral("DATA"));
    EXPECT_EQ(registry.FindClass(Report->ReportStat(), nullptr), &TYFRM_ReportStatLocData::QFrameClass);
    SetEditTimeAxisDate({});
}

}  // namespace
