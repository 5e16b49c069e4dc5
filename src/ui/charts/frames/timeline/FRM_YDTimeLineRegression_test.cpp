/*
 * Tests the regression frames and the source-link frame by working their widgets and then
 * comparing the stored property with the change codes posted. Codes() hands over the codes
 * collected since its last call, so each check covers just the steps before it and the order of
 * the checks matters. Code 203 stands for a recalculation, 293 for a change that only marks the
 * document. The last test checks the same choice of codes through the free functions, without a
 * frame.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineRegression.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "ui/charts/frames/timeline/FRM_TimeLineSourceLink.h"
#include "ui/charts/testsupport/ChartTimeLineFrames_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>

using namespace ChartFramesTest;

namespace {

// Gives each test a settings store in a temporary folder, so that no test reads or changes the
// user's settings.
class RegressionFrames : public TimeLineFrameTest {
protected:
    RegressionFrames()
    {
        Store = std::make_unique<TQuarvoSettingsStore>(SettingsDir.path());
        SetQuarvoSettingsStore(Store.get());
    }
    // The global pointer is reset before the members go, so it does not outlive the store. Store
    // is declared after SettingsDir and is therefore destroyed first, while its folder still
    // exists.
    ~RegressionFrames() override { SetQuarvoSettingsStore(nullptr); }
    QTemporaryDir SettingsDir, LogDir;
    std::unique_ptr<TQuarvoSettingsStore> Store;
};

// The tail is printed with a point whatever the locale.
TEST_F(RegressionFrames, TTestLabels)
{
    TYClass_RegressionTTestSettings* t = T.Text->TTestSettings();
    t->SetSignifikanz(0.05);
    const char* const locales[] = {"C", "de_DE.UTF-8"};
    for (const char* name : locales) {
        SCOPED_TRACE(name);
        // Copied into a string because a later setlocale call may overwrite the buffer the
        // returned pointer refers to.
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        // The German locale may be missing on a machine; the Qt default is set anyway.
        std::setlocale(LC_ALL, name);
        // The first five characters are the name QLocale needs: "de_DE.UTF-8" becomes "de_DE", and
        // "C" stays as it is.
        QLocale::setDefault(QLocale(QString::fromLatin1(name).left(5)));
        for (auto [cutting, tail] :
             {std::pair{Calc_OneSided, "a = 0.050"}, std::pair{Calc_TwoSided, "a = 0.025"}}) {
            t->SetCuttingType(cutting);
            auto f = Frame<TYFRM_RegressionTTestSettings>(t);
            // EXPECT does not leave the function on a failure, unlike ASSERT, so the locale is
            // still restored below.
            EXPECT_EQ(f->LB_AlphaT_Plus->text(), QString::fromLatin1(tail));
            EXPECT_EQ(f->LB_AlphaT_Minus->text(), QString::fromLatin1(tail));
            EXPECT_TRUE(f->LB_Formel->text().endsWith(QStringLiteral("(5%)")))
                << f->LB_Formel->text().toStdString();
        }
        std::setlocale(LC_ALL, previous.c_str());
        QLocale::setDefault(QLocale::c());
    }
    auto f = Frame<TYFRM_RegressionTTestSettings>(t);
    // The loop ended with the two-sided type stored, so this click is a real change and posts a
    // code.
    Click(f->RB_OneSided);
    EXPECT_EQ(t->CuttingType(), Calc_OneSided);
    EXPECT_EQ(f->LB_AlphaT_Plus->text(), QStringLiteral("a = 0.050"));
    EXPECT_EQ(Codes(), CodeList{203});
    // 2 lies above the spin box's maximum and is stored as 1.
    SetText(f->Spin_Signifikanz, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(t->Signifikanz(), 1.0);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(RegressionFrames, FAndChiTests)
{
    TYClass_RegressionFTestSettings* ft = T.Text->FTestSettings();
    ft->SetProbability(0.95);
    auto f = Frame<TYFRM_RegressionFTestSettings>(ft);
    EXPECT_TRUE(f->LB_Formel->text().endsWith(QStringLiteral("(95%)"))) << f->LB_Formel->text().toStdString();
    TYClass_RegressionChiTestSettings* chi = T.Text->ChiTestSettings();
    auto c = Frame<TYFRM_RegressionChiTestSettings>(chi);
    // The first two values lie outside the range of 3 to 100 and are moved to its nearest end; the
    // third is stored as typed. Each entry posts exactly one recalculation.
    for (auto [typed, stored] : {std::pair{"2", 3}, std::pair{"150", 100}, std::pair{"12", 12}}) {
        SetText(c->Spin_BinCount, QString::fromLatin1(typed));
        EXPECT_EQ(chi->BinCount(), stored) << typed;
        EXPECT_EQ(Codes(), CodeList{203});
    }
    // Both values are ties, 2.5 and 1.5, and both round to the even 2; rounding half up would give
    // 3% for the first.
    EXPECT_EQ(RegressionPercentText(0.025), QStringLiteral("2%"));
    EXPECT_EQ(RegressionPercentText(0.015), QStringLiteral("2%"));
}

// The protocol options only recompute the chart while a protocol is written
// (the detailed protocol on, a confirmed folder that exists, an option set);
// otherwise a change is stored and only marks the document.
TEST_F(RegressionFrames, LogOptionsPostOnlyWhileAProtocolIsWritten)
{
    // Folder and confirmation are in place from the start, so the detailed protocol, still off, is
    // the only thing that keeps the first click at 293.
    TYClass_RegressionLogOptions* options = T.Regression()->RegressionLogOptions();
    options->SetLogFolder(LogDir.path());
    TYClass_RegressionLogOptions::ConfirmLogFolder(LogDir.path());
    auto f = Frame<TYFRM_RegressionLogOptions>(options);
    Click(f->CB_KritMessages);
    EXPECT_FALSE(options->LogWarnings());
    EXPECT_EQ(Codes(), CodeList{293});

    // A second frame on the same regression turns the protocol on. Its own click already posts
    // 203, because the code is picked after the switch is stored.
    auto r = Frame<TYFRM_YDTimeLineRegression>(T.Regression());
    Click(r->CB_WriteLogFile);
    EXPECT_TRUE(T.Regression()->UseDetailProtocolValue());
    EXPECT_EQ(Codes(), CodeList{203});
    // The second click on this box sets LogWarnings again, which the later checks rely on.
    Click(f->CB_KritMessages);
    EXPECT_EQ(Codes(), CodeList{203});

    // A folder that does not exist: the options stay, nothing is written.
    // Leaving the field without typing changes nothing.
    emit f->Edit_DestPath->editingFinished();
    EXPECT_EQ(Codes(), CodeList{});
    // setText clears the modified flag, so the test sets it by hand to stand for typing. The
    // commit confirms the folder, but it does not exist, so CanLog stays false.
    f->Edit_DestPath->setText(LogDir.path() + QStringLiteral("/missing"));
    f->Edit_DestPath->setModified(true);
    emit f->Edit_DestPath->editingFinished();
    EXPECT_FALSE(options->CanLog());
    EXPECT_EQ(Codes(), CodeList{293});
    Click(f->CB_LogInputValues);
    EXPECT_FALSE(options->LogUsedInputValues());
    EXPECT_TRUE(options->LogWarnings());
    EXPECT_EQ(Codes(), CodeList{293});

    // The folder chosen in the dialog is confirmed for the protocol.
    QTemporaryDir other;
    // Replaces the real folder dialog, which would wait for a user.
    f->SelectFolder = [&](QString& Folder) {
        Folder = other.path();
        return true;
    };
    // Runs through FolderButtonClick into FolderCommit. The folder exists, the protocol is on and
    // LogWarnings is still set, so the code is 203 again.
    emit f->Edit_DestPath->ButtonClick();
    EXPECT_EQ(options->LogFolder(), other.path());
    EXPECT_TRUE(options->CanLog());
    EXPECT_EQ(Codes(), CodeList{203});
}

// A period with "to" before "from" is saved in order; one of equal times goes.
TEST_F(RegressionFrames, ExcludedPeriodsFromTheGrid)
{
    TYClass_Regression_ExcludeSettings* settings = T.Link->ExcludeSettings();
    TYClass_Regression_ExcludeTimeSlots* periods = settings->GetRegression_ExcludeTimeSlots();
    auto f = Frame<TYFRM_Regression_ExcludeSettings>(settings);
    ASSERT_NE(f->Grid, nullptr);
    TYClass_Table* table = periods->TimeSlotTable();
    ASSERT_NE(table, nullptr);
    // The first period runs backwards, from 1 May to 1 April, and the second has no length.
    const std::pair<double, double> typed[] = {{At(2024, 5, 1), At(2024, 4, 1)},
                                               {At(2024, 6, 1), At(2024, 6, 1)}};
    for (const auto& [from, to] : typed) {
        TYClass_Record* record = table->AppendRecord();
        record->SetValueTimeStamp(0, from);
        record->SetValueTimeStamp(1, to);
    }
    // The records went straight into the table, not through the grid, so the handler is called by
    // hand. One save covers both records and posts one code.
    f->FieldChanged();
    ASSERT_EQ(periods->Count(), 1);
    EXPECT_EQ(periods->SlotAt(0)->StartDateTime(), At(2024, 4, 1));
    EXPECT_EQ(periods->SlotAt(0)->EndDateTime(), At(2024, 5, 1));
    EXPECT_EQ(Codes(), CodeList{203});
    // The view has to learn of the records added behind it before one of them can take the focus
    // that DeleteClick reads.
    f->Grid->QuarvoRootLevelView()->DataChanged();
    f->Grid->QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(0);
    f->DeleteClick();
    EXPECT_EQ(periods->Count(), 0);
    EXPECT_EQ(Codes(), CodeList{203});
}

// ---- Source link ----------------------------------------------------------------------------------

TEST_F(RegressionFrames, SourceLinkLayoutByPlace)
{
    // The master source shows only the top panel, and the frame shrinks to that panel's height.
    TYClass_TimeLineSourceLink* master = T.Regression()->RegressionMasterSource();
    auto m = Frame<TYFRM_TimeLineSourceLink>(master);
    EXPECT_TRUE(m->panel_Top->isVisible());
    EXPECT_FALSE(m->Panel_Main->isVisible());
    EXPECT_EQ(m->height(), m->panel_Top->height());
    EXPECT_EQ(m->CBDropDownList_SourceSerie->currentText(), QStringLiteral("Level"));

    auto f = Frame<TYFRM_TimeLineSourceLink>(T.Link);
    EXPECT_TRUE(f->Panel_Main->isVisible());
    EXPECT_FALSE(f->Edit_MultiLinRegrCoeff->isVisible());
    // Automatic fitting: the curve and the degree are the calculation's.
    Click(f->RB_AutoFit);
    EXPECT_TRUE(T.Link->AutoCurveFit());
    EXPECT_EQ(Codes(), CodeList{293});
    EXPECT_FALSE(f->CBDropDownList_Fitting->isEnabled());
    EXPECT_FALSE(f->PolynomGrad->isEnabled());
    EXPECT_TRUE(f->MaxPolynomGrad->isEnabled());
    // Going back to user fitting posts 293, and choosing the curve at index 2 posts 203, which
    // gives the pair checked below. The polynomial curve enables PolynomGrad.
    Click(f->RB_UserFit);
    f->CBDropDownList_Fitting->setCurrentIndex(2);
    EXPECT_EQ(T.Link->CurveFitType(), cft_PolyFit);
    EXPECT_TRUE(f->PolynomGrad->isEnabled());
    EXPECT_FALSE(f->MaxPolynomGrad->isEnabled());
    EXPECT_EQ(Codes(), (CodeList{293, 203}));

    // Below a generator the coefficient shows, empty while unset.
    TYClass_TimeLineSourceLink* genLink =
        T.Gen->Generator()->GeneratorSources()->AddClassToCollection<TYClass_TimeLineSourceLink>();
    // NaN is the unset state that the frame has to show as empty text, not as a number.
    ASSERT_TRUE(std::isnan(genLink->MultiLineRegrCoeff()));
    auto g = Frame<TYFRM_TimeLineSourceLink>(genLink);
    EXPECT_TRUE(g->Edit_MultiLinRegrCoeff->isVisible());
    EXPECT_EQ(g->Edit_MultiLinRegrCoeff->text(), QString());
}

TEST_F(RegressionFrames, SourceLinkSeriesAndTimeSettings)
{
    T.Series->AddSerie(QStringLiteral("Flow"), gdtlsData);
    auto f = Frame<TYFRM_TimeLineSourceLink>(T.Link);
    // findText returns -1 for a missing name, and the selection below would then test nothing.
    ASSERT_GE(f->CBDropDownList_SourceSerie->findText(QStringLiteral("Flow")), 0);
    // The only link of its list names its series without a recomputation.
    f->CBDropDownList_SourceSerie->setCurrentIndex(
        f->CBDropDownList_SourceSerie->findText(QStringLiteral("Flow")));
    EXPECT_EQ(T.Link->SourceSeriesName(), QStringLiteral("Flow"));
    EXPECT_EQ(Codes(), CodeList{293});
    // With a second link in the list, naming a series does need a recalculation, so the same kind
    // of selection now posts 203.
    T.Regression()->RegressionSources()->AddClassToCollection<TYClass_TimeLineSourceLink>();
    f->CBDropDownList_SourceSerie->setCurrentIndex(
        f->CBDropDownList_SourceSerie->findText(QStringLiteral("Rain")));
    EXPECT_EQ(Codes(), CodeList{203});

    // Three edits without a check of the codes in between, so three codes are expected together. A
    // negative shift is accepted.
    f->CBDropDownList_TimeRange->setCurrentIndex(4);
    EXPECT_EQ(T.Link->TimeShiftType(), tiaxrt_years);
    f->CBDropDownList_TimeSlotDirection->setCurrentIndex(1);
    EXPECT_EQ(T.Link->TimeSlotDirection(), tisldir_backward);
    SetText(f->TimeShiftValue, QStringLiteral("-3"));
    EXPECT_EQ(T.Link->TimeShift(), -3);
    EXPECT_EQ(Codes(), (CodeList{203, 203, 203}));
    // A unit no item carries shows none and stays stored.
    T.Link->SetTimeSlotType(tiaxrt_weeks);
    // Filling the frame again must not write the empty selection back, which is why the stored
    // unit is checked as well.
    f->SetupEdits();
    EXPECT_EQ(f->CBDropDownList_TimeSlotRange->currentIndex(), -1);
    EXPECT_EQ(T.Link->TimeSlotType(), tiaxrt_weeks);
}

}  // namespace

namespace {

// The order-sensitive decisions without widgets: which code a change posts.
TEST_F(RegressionFrames, CodesDecidedWithoutWidgets)
{
    // While the regression's list holds one link, neither that link nor the master source asks for
    // a recalculation; a second link changes the answer for the first.
    EXPECT_FALSE(SourceLinkNameRecomputes(*T.Link));
    EXPECT_FALSE(SourceLinkNameRecomputes(*T.Regression()->RegressionMasterSource()));
    T.Regression()->RegressionSources()->AddClassToCollection<TYClass_TimeLineSourceLink>();
    EXPECT_TRUE(SourceLinkNameRecomputes(*T.Link));

    TYClass_RegressionLogOptions* options = T.Regression()->RegressionLogOptions();
    options->SetLogFolder(LogDir.path());
    // The conditions are met one at a time: folder set, protocol on, folder confirmed. The code
    // turns to 203 only with the last of them.
    EXPECT_EQ(RegressionLogChangeCode(*options), 293);
    T.Regression()->SetUseDetailProtocol(true);
    EXPECT_EQ(RegressionLogChangeCode(*options), 293) << "a folder not confirmed";
    TYClass_RegressionLogOptions::ConfirmLogFolder(LogDir.path());
    EXPECT_EQ(RegressionLogChangeCode(*options), 203);
    // Idents 2 to 5 are the four options a protocol can contain; with all of them off there is
    // nothing to write, and the code falls back to 293.
    for (quint8 ident : {2, 3, 4, 5})
        options->SetPVBoolean(ident, false);
    EXPECT_EQ(RegressionLogChangeCode(*options), 293) << "nothing to log";
}

}  // namespace
