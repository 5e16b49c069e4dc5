#include "ui/charts/frames/grain/FRM_GrainMain.h"

#include "core/EQuarvoError.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/charts/frames/grain/GrainFramesBench_test.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_PolyCurve.h"

#include <QComboBox>
#include <QDateTime>

using namespace GrainFramesTest;

namespace {

class GrainMainFrames : public GrainBench {
protected:
    // Marks in the parts that a type switch may reset.
    void MarkParts()
    {
        Main->AlluviumAnalysis()->SetGrainDensity(2.71);
        Main->FilterAnalysis()->SetProbeWeight(50);
        Main->KoehnAnalysis()->SetNetWeight(12);
    }
};

// The type switch asks before data are lost; Cancel leaves the analysis as
// it was, OK resets only the part that goes.
TEST_F(GrainMainFrames, TypeSwitchAsksBeforeDataAreLost)
{
    struct Row {
        const char* Case;
        TTrialType From;
        int Choose;
        int Answer;
        quint32 Question;  // 0: none
        TTrialType Stored;
        bool HydrometerKept, SievingKept;
    };
    const Row rows[] = {
        {"combined to sieving, Cancel", an_Combined, 0, mrCancel, 5328, an_Combined, true, true},
        {"combined to sieving, OK", an_Combined, 0, mrOk, 5328, an_Filter, false, true},
        {"hydrometer to sieving, OK", an_Areometer, 0, mrOk, 5328, an_Filter, false, true},
        {"sieving to hydrometer, Cancel", an_Filter, 1, mrCancel, 5368, an_Filter, true, true},
        {"combined to hydrometer, OK", an_Combined, 1, mrOk, 5368, an_Areometer, true, false},
        {"sieving to combined", an_Filter, 2, mrOk, 0, an_Combined, true, true},
        {"none to sieving", an_None, 0, mrOk, 0, an_Filter, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Case);
        Main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        Main->SetAnalysisType(r.From);
        MarkParts();
        auto f = Bind<TYFRM_GrainMain>(Main.get());
        Dialogs.Answer = r.Answer;
        f->ddl_AnalysisType->setCurrentIndex(r.Choose);
        EXPECT_EQ(Shown(), r.Question ? QStringList{Box(3189, mtConfirmation, r.Question)} : QStringList{});
        if (r.Question) EXPECT_EQ(Dialogs.LastDefaultPos, 2);  // Cancel
        EXPECT_EQ(Main->AnalysisType(), r.Stored);
        EXPECT_EQ(Main->AlluviumAnalysis()->GrainDensity() == 2.71, r.HydrometerKept);
        EXPECT_EQ(Main->FilterAnalysis()->ProbeWeight() == 50, r.SievingKept);
        // The list shows the stored type again after a Cancel.
        EXPECT_EQ(f->ddl_AnalysisType->currentIndex(), int(r.Stored));
        EXPECT_EQ(Codes(), CodeList{});
    }
}

// The fine-fraction box: shown for a sieving from its first set-up (also
// when no combined analysis came before) and for a combined analysis as
// the Koehn choice, with its own questions; hidden for a hydrometer analysis.
TEST_F(GrainMainFrames, FineFractionAndKoehnChoice)
{
    Main->SetAnalysisType(an_Filter);
    auto f = Bind<TYFRM_GrainMain>(Main.get());
    EXPECT_TRUE(f->cbx_FilterPortion->isVisible());
    EXPECT_EQ(f->cbx_FilterPortion->text(), QStringLiteral("Fine fraction"));
    Click(f->cbx_FilterPortion);
    EXPECT_EQ(Main->PortionByte(), 1);
    EXPECT_EQ(Shown(), QStringList{});

    Main->SetAnalysisType(an_Areometer);
    f->SetupEdits();
    EXPECT_FALSE(f->cbx_FilterPortion->isVisible());
    EXPECT_EQ(Main->PortionByte(), 0);

    Main->SetAnalysisType(an_Combined);
    Main->SetKoehn(1);
    MarkParts();
    f->SetupEdits();
    EXPECT_TRUE(f->cbx_FilterPortion->isVisible());
    EXPECT_EQ(f->cbx_FilterPortion->text(), QStringLiteral("Koehn analysis"));
    EXPECT_TRUE(f->cbx_FilterPortion->isChecked());
    Dialogs.Answer = mrCancel;
    Click(f->cbx_FilterPortion);
    EXPECT_EQ(Shown(), QStringList{Box(3189, mtConfirmation, 5380)});
    EXPECT_EQ(Main->Koehn(), 1);
    EXPECT_TRUE(f->cbx_FilterPortion->isChecked());
    Dialogs.Answer = mrOk;
    Click(f->cbx_FilterPortion);
    EXPECT_EQ(Main->Koehn(), 0);
    EXPECT_EQ(Main->KoehnAnalysis()->NetWeight(), 0);
    EXPECT_EQ(Main->AlluviumAnalysis()->GrainDensity(), 2.71);
    // Back to Koehn: now the hydrometer data go.
    Shown();
    Click(f->cbx_FilterPortion);
    EXPECT_EQ(Shown(), QStringList{Box(3189, mtConfirmation, 5328)});
    EXPECT_EQ(Main->Koehn(), 1);
    EXPECT_NE(Main->AlluviumAnalysis()->GrainDensity(), 2.71);
}

// Header data: the six texts written together, the time cut to the minute
// and passed on as the hydrometer's start; a date of 0 shows empty.
TEST_F(GrainMainFrames, HeaderDataAndDates)
{
    Main->SetAnalysisType(an_Areometer);
    Main->SetCompleted(0);
    auto f = Bind<TYFRM_GrainMain>(Main.get());
    EXPECT_TRUE(f->dtp_Completed->text().isEmpty());
    EXPECT_FALSE(f->dtp_ExtractionDate->text().isEmpty());
    QTest::keyClicks(f->tbx_Number, QStringLiteral("K-1"));
    QTest::keyClicks(f->tbx_Person, QStringLiteral("Lab"));
    QTest::keyClicks(f->mem_Comment, QStringLiteral("dry"));
    EXPECT_EQ(Main->Number(), QStringLiteral("K-1"));
    EXPECT_EQ(Main->Person(), QStringLiteral("Lab"));
    EXPECT_EQ(Main->Comment(), QStringLiteral("dry"));

    const QDateTime at(QDate(2024, 3, 1), QTime(10, 15, 40));
    const QDateTime minute(QDate(2024, 3, 1), QTime(10, 15));
    f->dtp_Completed->setText(at.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    f->CompletedChange();
    TQuarvoCxDateEdit probe;
    probe.SetAsDateTime(true);
    probe.setText(minute.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    ASSERT_GT(probe.QuarvoDate(), 0);
    EXPECT_NEAR(Main->Completed(), probe.QuarvoDate(), 1e-9);
    EXPECT_NEAR(Main->AlluviumAnalysis()->StartTime(), probe.QuarvoDate(), 1e-9);
    // A Koehn analysis has no sedimentation to start.
    Main->SetAnalysisType(an_Combined);
    Main->SetKoehn(1);
    Main->AlluviumAnalysis()->SetStartTime(0);
    f->SetupEdits();
    f->CompletedChange();
    EXPECT_EQ(Main->AlluviumAnalysis()->StartTime(), 0);
    EXPECT_EQ(Codes(), CodeList{});
    // A click on a picker with a date opens its calendar; an empty one waits.
    Main->SetExtractionDate(0);
    f->SetupEdits();
    QTest::mouseClick(f->dtp_ExtractionDate, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(f->dtp_ExtractionDate->Calendar(), nullptr);
    QTest::mouseClick(f->dtp_Completed, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_NE(f->dtp_Completed->Calendar(), nullptr);
}

// The list of fractions: without a rule the program's error 5345; with one
// the soil key; a filled field asks first and No keeps it.
TEST_F(GrainMainFrames, ListOfFractions)
{
    Main->SetAnalysisType(an_Filter);
    Main->FilterAnalysis()->Filters()->FreeAll();
    for (auto [d, r] : {std::pair{2.0, 0.0}, {0.063, 60.0}, {0.002, 30.0}, {0.0, 10.0}})
        Main->FilterAnalysis()->Filters()->AddFilter(d, r);
    Main->FilterAnalysis()->SetProbeWeight(100);
    Main->FilterAnalysis()->SetNetWeight(100);
    auto f = Bind<TYFRM_GrainMain>(Main.get());
    try {
        f->RatesButtonClick();
        ADD_FAILURE() << "no error without a rule";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), GetResString(5345));
    }
    Main->GrainChartSetup()->Ident()->AssignClass(QuarvoGrainConfiguration()->Idents()->IdentAt(0));
    f->RatesButtonClick();
    const QString key = Main->Rates();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(f->tbx_Rates->text(), key);
    EXPECT_EQ(Shown(), QStringList{});
    Main->SetRates(QStringLiteral("own"));
    f->SetupEdits();
    Dialogs.Answer = mrNo;
    f->RatesButtonClick();
    EXPECT_EQ(Shown(), QStringList{Box(5378, mtConfirmation, 5447)});
    EXPECT_EQ(Main->Rates(), QStringLiteral("own"));
    Dialogs.Answer = mrYes;
    f->RatesButtonClick();
    EXPECT_EQ(Main->Rates(), key);
}

// Dg and Fg typed give Ds and the grain group; a text that is no number
// keeps the stored value; Ds of at most 0.4 keeps the group.
TEST_F(GrainMainFrames, AddonDerivesDsAndTheGrainGroup)
{
    struct Row {
        const char *Dg, *Fg;
        double Ds;
        const char* Group;
    };
    const Row rows[] = {
        {"1.2", "4", 4.8, "3,15 - 5,6"}, {"0,1", "4", 0.4, "kept"},      {"0.41", "1", 0.41, "0,4 - 0,8"},
        {"20", "1", 20, "16,0 - 31,5"},  {"abc", "2", 2.0, "1,0 - 2,0"},
    };
    TYClass_GrainAddon* addon = Main->GrainAddon();
    auto f = Bind<TYFRM_GrainAddon>(addon);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Dg);
        addon->SetDg(1);
        addon->SetKorngrp(QStringLiteral("kept"));
        f->SetupEdits();
        f->tbx_Dg->setText(QString::fromLatin1(r.Dg));
        f->DgChange();
        f->tbx_Fg->setText(QString::fromLatin1(r.Fg));
        f->FgChange();
        EXPECT_NEAR(addon->Ds(), r.Ds, 1e-12);
        EXPECT_EQ(addon->Korngrp(), QString::fromUtf8(r.Group));
        EXPECT_EQ(f->ddl_Korngrp->currentText(), QString::fromUtf8(r.Group));
    }
    // The stored value returns to an edit whose text was no number.
    EXPECT_EQ(f->tbx_Dg->text(), QStringLiteral("1.00"));
    EXPECT_EQ(GrainGroupOf(0.4), QString());
    EXPECT_EQ(Codes(), CodeList{});
}

// The calculators ask only over a value: a shown 0 ("0.00" or "0") is no
// value, whatever its separator.
TEST_F(GrainMainFrames, AddonCalculatorsAskOnlyOverAValue)
{
    auto published = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    published->SetAnalysisType(an_Filter);
    TYClass_GrainFilterAnalysis* sieving = published->FilterAnalysis();
    sieving->Filters()->FreeAll();
    const double sizes[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.4, 0.25, 0.125, 0.063, 0};
    const double residues[] = {0, 293, 307, 484, 766, 1311, 1569, 1912, 588, 1163, 897, 180, 30};
    for (int i = 0; i < 13; ++i)
        sieving->Filters()->AddFilter(sizes[i], residues[i]);
    sieving->SetProbeWeight(9500);
    sieving->SetNetWeight(9500);
    sieving->RecalcFilterData();
    TYClass_GrainAddon* addon = published->GrainAddon();
    auto f = Bind<TYFRM_GrainAddon>(addon);
    Dialogs.Answer = mrNo;  // the sieve set is no doubling series: not asked over Dg
    f->tbx_Fg->setText(QStringLiteral("0,00"));
    f->FgButtonClick();
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_GT(addon->Fg(), 0);
    const double fg = addon->Fg();
    addon->SetFg(7);
    f->SetupEdits();
    f->FgButtonClick();
    EXPECT_EQ(Shown(), QStringList{Box(5679, mtConfirmation, 5447)});
    EXPECT_EQ(addon->Fg(), 7);
    Dialogs.Answer = mrYes;
    f->FgButtonClick();
    EXPECT_EQ(addon->Fg(), fg);
    // DIN 18196 of the published sieving.
    Shown();
    f->DIN18196ButtonClick();
    EXPECT_EQ(Shown(), QStringList{});
    EXPECT_EQ(addon->DIN18196(), QStringLiteral("SI"));
    EXPECT_EQ(f->tbx_DIN18196->text(), QStringLiteral("SI"));
}

// The chart setup lists the configured rules and curve areas; a stored name
// the configuration lacks is an extra last item; choosing a configured one
// copies it and drops the extra item.
TEST_F(GrainMainFrames, ChartSetupChoosesConfiguredItems)
{
    TYClass_GrainChartSetup* setup = Main->GrainChartSetup();
    setup->Ident()->SetName(QStringLiteral("Old rule"));
    setup->SetShowCurveAreas(1);
    auto f = Bind<TYFRM_GrainChartSetup>(setup);
    ASSERT_EQ(f->ddl_Regulation->count(), 2);
    EXPECT_EQ(f->ddl_Regulation->itemText(1), QStringLiteral("Old rule"));
    EXPECT_EQ(f->ddl_Regulation->currentIndex(), 1);
    EXPECT_TRUE(f->ddl_CurveAreas->isEnabled());
    EXPECT_EQ(f->ddl_CurveAreas->currentIndex(), -1);
    f->ddl_Regulation->setCurrentIndex(0);
    EXPECT_EQ(setup->Ident()->Name(), QStringLiteral("DIN 4022"));
    EXPECT_TRUE(setup->Ident()->Compare_ClassIdenticalWith(QuarvoGrainConfiguration()->Idents()->IdentAt(0)));
    EXPECT_EQ(f->ddl_Regulation->count(), 1);
    f->ddl_CurveAreas->setCurrentIndex(0);
    EXPECT_EQ(setup->CurveAreas()->Name(), QStringLiteral("Filter gravel"));
    Click(f->cbx_ShowCurveAreas);
    EXPECT_EQ(setup->ShowCurveAreas(), 0);
    EXPECT_TRUE(setup->CurveAreas()->Name().isEmpty());
    EXPECT_FALSE(f->ddl_CurveAreas->isEnabled());
    f->ddl_StorageTypeBeyer->setCurrentIndex(2);
    EXPECT_EQ(setup->StorageTypeBeyer(), 2);
    // The embedded curve frame edits the setup's curve.
    EXPECT_EQ(f->PolyCurve->GetPropertyClassObject(), setup->PolyCurve());
}

}  // namespace
