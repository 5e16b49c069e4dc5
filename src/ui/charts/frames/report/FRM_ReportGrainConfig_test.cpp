/*
 * Drives the grain report frames through their widgets and checks what reaches the document, which
 * change codes are posted and when. The tests share a fixture that owns a report root, and they
 * build a frame on one of its configuration objects. Codes() hands over the codes gathered since
 * its last call, so a test has to call it between steps to tell their codes apart. The last test
 * goes one step further and compares the drawn table before and after a click.
 */
#include "ui/charts/frames/report/FRM_ReportGrainConfig.h"

#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_GraphicDrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ChartFramesTest;

namespace {

class GrainReportFrames : public FrameBench {
protected:
    // Report is taken from Root, so Root has to stay declared before it: members are built in the
    // order of declaration.
    GrainReportFrames() : Root(TY_Quarvo::CreateRoot<TYClass_DrawReport>()), Report(Root->Report()) {}

    QuarvoPtr<TYClass_DrawReport> Root;
    TYClass_Report* Report;
};

TEST_F(GrainReportFrames, DrawHeaderSwitchesEveryRowCaption)
{
    struct Case {
        const char* What;
        TY_Quarvo* Config;
        quint8 HeaderIdent;
        int Rows;
        bool Sieve;
    };
    // The header property and the row count follow the binding tables: 3 and five rows for both
    // sieve tables, 4 and eight rows for the hydrometer table.
    const Case cases[] = {
        {"sieve", Report->ReportGrainConfigF(), 3, 5, true},
        {"presieve", Report->ReportGrainConfigFPre(), 3, 5, true},
        {"hydrometer", Report->ReportGrainConfigA(), 4, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::unique_ptr<TYFRM_ReportGrainRows> f;
        if (c.Sieve)
            f = Frame<TYFRM_ReportGrainConfigF>(c.Config);
        else
            f = Frame<TYFRM_ReportGrainConfigA>(c.Config);
        ASSERT_EQ(f->RowEdits.size(), c.Rows);
        EXPECT_TRUE(f->cbx_DrawHeader->isChecked());
        Click(f->cbx_DrawHeader);
        EXPECT_EQ(c.Config->GetPVByte(c.HeaderIdent), 0);
        // Exactly one code is expected: disabling the row controls must not post anything of its
        // own.
        EXPECT_EQ(Codes(), CodeList{203});
        for (int i = 0; i < c.Rows; ++i) {
            EXPECT_FALSE(f->RowEdits[i]->isEnabled()) << i;
            EXPECT_FALSE(f->RowLabels[i]->isEnabled()) << i;
        }
        // The second click proves the way back; the last row stands for the others here.
        Click(f->cbx_DrawHeader);
        EXPECT_EQ(c.Config->GetPVByte(c.HeaderIdent), 1);
        EXPECT_TRUE(f->RowEdits.back()->isEnabled());
        EXPECT_EQ(Codes(), CodeList{203});
    }
}

TEST_F(GrainReportFrames, RowCaptionsAreWrittenOnceAndWidthsAreTenths)
{
    TYClass_ReportGrainConfigF* sieve = Report->ReportGrainConfigF();
    auto f = Frame<TYFRM_ReportGrainConfigF>(sieve);
    Type(f->RowEdits[4], QStringLiteral("Share (%)"));
    // A caption still being typed has written nothing; the Return key below commits it.
    EXPECT_EQ(Codes(), CodeList{});
    QTest::keyClick(f->RowEdits[4], Qt::Key_Return);
    // Index 4 is tbx_Row5, which is bound to property 10 and not to 8.
    EXPECT_EQ(sieve->Row5(), QStringLiteral("Share (%)"));
    EXPECT_EQ(Codes(), CodeList{203});
    Type(f->EDBasicWide, QStringLiteral("12.5"));
    EXPECT_EQ(sieve->BasicCellWide(), 125);
    // Checks the opposite direction: the stored 125 has to come back as 12.5 when the frame is
    // filled again.
    sieve->SetBasicCellWide(125);
    f->SetupEdits();
    EXPECT_EQ(f->EDBasicWide->text(), QStringLiteral("12.5"));
    // Drops the codes of the width steps.
    Codes();

    TYClass_ReportGrainConfigA* hydro = Report->ReportGrainConfigA();
    auto a = Frame<TYFRM_ReportGrainConfigA>(hydro);
    // 9 is above the spin box's limit of 8, so 8 is what gets stored.
    Type(a->EDDecimals, QStringLiteral("9"));
    EXPECT_EQ(hydro->Decimals(), 8);
    Type(a->EDBasicWide, QStringLiteral("1"));  // at least 2 mm
    EXPECT_EQ(hydro->BasicCellWide(), 20);
}

TEST_F(GrainReportFrames, ParameterTextIsWrittenAfterThePauseAndNotOnSelecting)
{
    TYClass_ReportGrainConfigMain* main = Report->ReportGrainConfigMain();
    main->SetParams(QStringLiteral("$D10$\r$D60$"));
    // Copied before the frame exists, so a write made while filling it would show up as a
    // difference.
    QuarvoPtr<TY_Quarvo> before = Root->CreateCopy();
    auto f = Frame<TYFRM_ReportGrainConfigMain>(main);
    // Waits longer than the pause, so a timer started by the filling would have fired before the
    // comparison.
    QTest::qWait(TYFRM_ReportGrainConfigMain::kParamsDelayMs + 50);
    // Selecting the node leaves the document as it was.
    EXPECT_TRUE(Root->Compare_ClassIdenticalWith(before.get()));
    EXPECT_EQ(Codes(), CodeList{});

    f->mem_Params->setFocus();
    f->mem_Params->moveCursor(QTextCursor::End);
    for (QChar c : QStringLiteral(" $U$")) {
        QTest::keyClick(f->mem_Params, c.toLatin1());
        QCoreApplication::processEvents();
    }
    // The four keystrokes follow each other without a wait and each restarts the pause, so the old
    // text still stands.
    EXPECT_EQ(main->Params(), QStringLiteral("$D10$\r$D60$"));
    QTest::qWait(TYFRM_ReportGrainConfigMain::kParamsDelayMs + 100);
    EXPECT_EQ(main->Params(), QStringLiteral("$D10$\r$D60$ $U$"));
    EXPECT_EQ(Codes(), CodeList{203});

    // Leaving the memo writes at once.
    QTest::keyClick(f->mem_Params, Qt::Key_Return);
    QTest::keyClicks(f->mem_Params, QStringLiteral("x"));
    // No wait comes before the check, so the write has to come from the focus change and not from
    // the timer.
    f->tbx_Wide->setFocus();
    EXPECT_EQ(main->Params(), QStringLiteral("$D10$\r$D60$ $U$\rx"));
    EXPECT_EQ(Codes(), CodeList{203});

    Type(f->tbx_Wide, QStringLiteral("420"));
    EXPECT_EQ(main->Wide(), 420u);
    // Checks only that a code was posted, not how many the three digits bring.
    EXPECT_FALSE(Codes().empty());

    // The macro editor's result replaces the text and is stored.
    std::vector<QString> presets;
    // Takes the place of the dialog: it records the text it is given, returns another through the
    // reference and reports success.
    f->EditMacro = [&](TY_Quarvo*, quint8 PropID, const QString&, const QString&, QString& Macro) {
        EXPECT_EQ(PropID, 2);
        presets.push_back(Macro);
        Macro = QStringLiteral("$CU$");
        return true;
    };
    f->btn_Create->click();
    EXPECT_EQ(main->Params(), QStringLiteral("$CU$"));
    // One code, although replacing the memo text also starts the timer.
    EXPECT_EQ(Codes(), CodeList{203});
    // The editor was called once and got the memo's text with line feeds, not the stored form with
    // carriage returns.
    EXPECT_EQ(presets, std::vector<QString>{QStringLiteral("$D10$\n$D60$ $U$\nx")});
}

}  // namespace

namespace {

// The sieve table of an analysis with the header switched off in the frame:
// the header row is gone, the sieves' rows stay.
TEST_F(GrainReportFrames, TheHeaderSwitchedOffRemovesTheHeaderRowOfTheSieveTable)
{
    RegisterQuarvoGrainsizeClasses();
    auto analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    analysis->SetAnalysisType(an_Filter);
    TYClass_GrainFilters& sieves = *analysis->FilterAnalysis()->FilterSet()->Filters();
    // Empties the set first, so the table holds just the three sieves added below.
    sieves.FreeAll();
    for (double d : {2.0, 0.63, 0.063})
        sieves.AddFilter(d, d * 10);
    TYClass_ReportGrainConfigF* config = Report->ReportGrainConfigF();
    config->SetRow1(QStringLiteral("d [mm]"));
    // Each call draws into a new root and reads the configuration as it stands then, so the lists
    // before and after the click do not mix. Only the first column is collected.
    const auto table = [&] {
        auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        drawn->AddToGrainFReport(*analysis, *config);
        QStringList first;
        for (int line = 0; line < drawn->LineCount(); ++line)
            first << drawn->GetCellText(0, line);
        return first;
    };
    const QStringList with = table();
    ASSERT_FALSE(with.isEmpty());
    EXPECT_EQ(with.front(), QStringLiteral("d [mm]"));
    auto f = Frame<TYFRM_ReportGrainConfigF>(config);
    ASSERT_TRUE(f->cbx_DrawHeader->isChecked());
    Click(f->cbx_DrawHeader);
    const QStringList without = table();
    EXPECT_EQ(without.size(), with.size() - 1);
    // The list without its first entry must equal the new one, which shows that the order of the
    // sieves is kept as well as their number.
    EXPECT_EQ(without, with.mid(1)) << "the sieves' rows as before";
}

}  // namespace
