/*
 * Binds the report settings frames to live report objects, drives their widgets as a user would,
 * and checks both the value that reaches the object and the change codes the host receives. A
 * fixture builds the report and a helper binds, fills and shows a frame on one part of it. Codes()
 * hands over what was posted since its previous call and starts anew, so its place among the steps
 * decides which action a check covers. Dialogs, plug-in names and table field lists come from
 * callbacks that the tests install on the frame.
 */
#include "ui/charts/frames/report/FRM_ReportType.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// Report is a plain pointer taken from Root, so Root has to live as long as frames use it. The
// frames are locals of the test bodies and therefore go before the fixture's members.
class ReportFrames : public FrameBench {
protected:
    ReportFrames()
    {
        // The multi-object frame's class, for the elements that ask whether they are in one.
        AddQuarvoGraphicsFramesClassRegistration();
        RegisterQuarvoClasses();
        Root = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        Report = Root->Report();
    }

    // Before runs ahead of binding and SetupEdits, because filling the edits may already call the
    // hooks it installs. A hook that supplies list entries would come too late if it were set on
    // the returned frame.
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object, std::function<void(F&)> Before = {})
    {
        auto f = std::make_unique<F>();
        if (Before) Before(*f);
        f->SetPropertyClassObject(Object, &Host);
        f->SetupEdits();
        f->show();
        // Drops whatever codes binding and showing have posted, so that a test's first Codes()
        // call reports only its own actions.
        Codes();
        return f;
    }
    static void Enter(QWidget* Edit) { QTest::keyClick(Edit, Qt::Key_Return); }

    QuarvoPtr<TYClass_DrawReport> Root;
    TYClass_Report* Report = nullptr;
};

// ---- Report type

TEST_F(ReportFrames, CalculatedListHoldsTheGrainTablesOnlyOutsideAMultiObjectFrame)
{
    // Outside: ten entries, also after a second set-up.
    auto f = Frame<TYFRM_ReportType>(Report);
    EXPECT_FALSE(f->InMFrame());
    // The list has to be rebuilt on a second set-up, not appended to, or it would hold twenty
    // entries here.
    f->SetupEdits();
    EXPECT_EQ(f->CBCalcReport->count(), 10);

    // Inside: six, and a stored sieve analysis shows none and stays stored.
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    // The report must be created inside the multi-object frame's own collection, since that is
    // what makes InMFrame() true for it.
    auto* element = multi->GroupObjects()->AddClassToCollection<TYClass_DrawReport>();
    TYClass_Report* inner = element->Report();
    inner->SetReportType(grfrp_calculated);
    inner->SetCalcReportType(grfcrp_GrainF);
    auto g = Frame<TYFRM_ReportType>(inner);
    EXPECT_TRUE(g->InMFrame());
    EXPECT_EQ(g->CBCalcReport->count(), 6);
    // The stored type lies beyond the six entries offered, so no item is selected. The list stays
    // enabled because the report is still a calculated one, which lets the user pick a valid type.
    EXPECT_EQ(g->CBCalcReport->currentIndex(), -1);
    EXPECT_TRUE(g->CBCalcReport->isEnabled());
    EXPECT_EQ(inner->GetPVByte(5), grfcrp_GrainF);
    EXPECT_EQ(Codes(), CodeList{});
    // The user's choice is then stored.
    g->CBCalcReport->setCurrentIndex(2);
    // The list index is the stored ordinal, so entry 2 gives grfcrp_Statistic.
    EXPECT_EQ(inner->CalcReportType(), grfcrp_Statistic);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ReportFrames, TypeButtonsAndListsStoreTheirValues)
{
    // Entry 0 is the "not chosen" text, so the names start at 1 and the stored P2 appears as index
    // 2, even while the list is disabled.
    const QStringList plugins = {GetResString(3343), QStringLiteral("P1"), QStringLiteral("P2")};
    Report->SetPluginName(QStringLiteral("P2"));
    auto f = Frame<TYFRM_ReportType>(Report,
                                     [&](TYFRM_ReportType& F) { F.PluginNames = [&] { return plugins; }; });
    EXPECT_TRUE(f->RBDBLocation->isChecked());
    EXPECT_FALSE(f->CBCalcReport->isEnabled());
    EXPECT_FALSE(f->CBPlugin->isEnabled());
    EXPECT_EQ(f->CBPlugin->currentIndex(), 2);

    Click(f->RBDBMesswerte);
    EXPECT_EQ(Report->ReportType(), grfrp_calculated);
    EXPECT_TRUE(f->CBCalcReport->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
    f->CBCalcReport->setCurrentIndex(9);
    EXPECT_EQ(Report->CalcReportType(), grfcrp_GrainFPre);
    f->CBCalcReport->setCurrentIndex(0);
    EXPECT_EQ(Report->CalcReportType(), grfcrp_unknown);
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    Click(f->RBPlugin);
    EXPECT_EQ(Report->ReportType(), grfrp_plugin);
    EXPECT_TRUE(f->CBPlugin->isEnabled());
    f->CBPlugin->setCurrentIndex(0);
    // Entry 0 stores an empty name, not its display text. The two codes expected next come from
    // the button and from the list.
    EXPECT_EQ(Report->PluginName(), QString());
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
    // Clicking the checked button again changes nothing.
    Click(f->RBPlugin);
    EXPECT_EQ(Codes(), CodeList{});

    // A name no longer configured shows "not chosen" and stays stored.
    Report->SetPluginName(QStringLiteral("Gone"));
    // SetupEdits is called directly here, without the helper's clearing of codes, so the empty
    // list below shows that the refill itself posts nothing.
    f->SetupEdits();
    EXPECT_EQ(f->CBPlugin->currentIndex(), 0);
    EXPECT_EQ(Report->PluginName(), QStringLiteral("Gone"));
    EXPECT_EQ(Codes(), CodeList{});
}

// ---- Data source

class ReportDataSourceFrame : public ReportFrames {
protected:
    // Type 9 is the default because the status cases below enable the field and contents selection
    // for it when no ID query is set.
    std::unique_ptr<TYFRM_ReportDataSource> Bound(int TabType = 9)
    {
        return Frame<TYFRM_ReportDataSource>(
            Report->ReportDataSource(), [this, TabType](TYFRM_ReportDataSource& F) {
                // Captures TabType by value, since the frame calls this again after Bound has
                // returned, for example when another table is chosen. A reference to the parameter
                // would dangle by then.
                F.FieldNames = [this, TabType](int& T, QStringList& Fields, QString& Default) {
                    ++FieldListCalls;
                    T = TabType;
                    Fields = {QStringLiteral("SMPNAME"), QStringLiteral("DEPTH"), QStringLiteral("SMPTYPE")};
                    Default = QStringLiteral("SMPNAME");
                    return true;
                };
            });
    }
    TYClass_ReportDataSource* Source() const { return Report->ReportDataSource(); }
    int FieldListCalls = 0;
};

TEST_F(ReportDataSourceFrame, FieldsComeFromTheListAndTheDefaultFieldIsStoredEmpty)
{
    auto f = Bound();
    EXPECT_EQ(f->ActTabType(), 9);
    EXPECT_EQ(f->CBFields->count(), 3);
    EXPECT_EQ(f->CBFields->currentText(), QStringLiteral("SMPNAME"));
    EXPECT_TRUE(f->EDArten->isEnabled());

    struct Case {
        const char* Typed;
        const char* Stored;
        bool Refused;
    };
    // The rows share one frame and one data source, so their order matters. A refused row expects
    // the value left by the row before it: NOSUCHFIELD keeps SMPTYPE, and the quoted text keeps
    // the empty value stored by smpname.
    const Case cases[] = {
        {"depth", "DEPTH", false},   // the list's spelling is stored
        {"smpname", "", false},      // the default field is stored empty
        {"x' OR '1'='1", "", true},  // not a field of the table: refused
        {"SMPTYPE", "SMPTYPE", false}, {"NOSUCHFIELD", "SMPTYPE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const QString before = Source()->INVArtenField();
        f->CBFields->setFocus();
        f->CBFields->lineEdit()->selectAll();
        QTest::keyClicks(f->CBFields->lineEdit(), QString::fromLatin1(c.Typed));
        Enter(f->CBFields->lineEdit());
        EXPECT_EQ(Source()->INVArtenField(), QString::fromLatin1(c.Stored));
        // The mark must also disappear again: SMPTYPE follows a refused entry and expects it
        // hidden.
        EXPECT_EQ(f->IMInvalidField->isVisible(), c.Refused);
        // A code is due only when the stored value differs from before, so refused entries must
        // post none.
        const bool changed = before != Source()->INVArtenField();
        EXPECT_EQ(Codes(), changed ? CodeList{203} : CodeList{});
    }
}

TEST_F(ReportDataSourceFrame, ContentsAreWrittenOnceWhenTheUserIsDone)
{
    auto f = Bound();
    f->EDArten->setFocus();
    for (QChar c : QStringLiteral("BK1;BK2;BK33")) {
        QTest::keyClick(f->EDArten, c.toLatin1());
        // Lets pending events run after each key, so that a write deferred to the event loop would
        // show up in the checks before Return.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Source()->INVArten(), QString());
    EXPECT_EQ(Codes(), CodeList{});
    Enter(f->EDArten);
    EXPECT_EQ(Source()->INVArten(), QStringLiteral("BK1;BK2;BK33"));
    EXPECT_EQ(Codes(), CodeList{203});
    // Leaving the field unchanged writes nothing.
    f->tbx_AdditionalSortField->setFocus();
    EXPECT_EQ(Codes(), CodeList{});
    Type(f->tbx_AdditionalSortField, QStringLiteral("DEPTH"));
    Enter(f->tbx_AdditionalSortField);
    EXPECT_EQ(Source()->AdditionalSortField(), QStringLiteral("DEPTH"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ReportDataSourceFrame, StatusFollowsTheDataSourceAndTheQuery)
{
    struct Case {
        const char* What;
        const char* DataSource;
        const char* IdQuery;
        int TabType;
        bool QueryEnabled, SelectionEnabled, InvSelVisible;
    };
    // The selection is enabled only in the first row: type 9 with an empty ID query. An ID query
    // or another table type disables it but leaves its panel visible, while the query report swaps
    // that panel for the query options.
    const Case cases[] = {
        {"samples", "->SMPREP", "", 9, true, true, true},
        {"samples with an ID query", "->SMPREP", "Q", 9, true, false, true},
        {"a table of another type", "DATA", "", 2, true, false, true},
        {"a query report", "-> Wells", "", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Source()->SetDataSource(QString::fromLatin1(c.DataSource));
        Source()->SetObjectIDQuery(QString::fromLatin1(c.IdQuery));
        auto f = Bound(c.TabType);
        EXPECT_EQ(f->EDIdQuery->isEnabled(), c.QueryEnabled);
        EXPECT_EQ(f->EDArten->isEnabled(), c.SelectionEnabled);
        EXPECT_EQ(f->CBFields->isEnabled(), c.SelectionEnabled);
        EXPECT_EQ(f->PNInvSel->isVisible(), c.InvSelVisible);
        EXPECT_EQ(f->PNQueryOptions->isVisible(), !c.InvSelVisible);
        EXPECT_EQ(Codes(), CodeList{});
    }
}

TEST_F(ReportDataSourceFrame, ChoosersStoreTheBracketedDescriptor)
{
    auto f = Bound();
    // Set-up has already asked for the field list, so the test compares with the count at this
    // point instead of a fixed number.
    const int before = FieldListCalls;
    f->ChooseTable = [](QString& D) {
        D = QStringLiteral("Samples [->SMPREP]");
        return true;
    };
    f->EDTable->Button()->click();
    EXPECT_EQ(Source()->FullDataSource(), QStringLiteral("->SMPREP"));
    EXPECT_EQ(FieldListCalls, before + 1);  // the field list anew
    EXPECT_EQ(Codes(), CodeList{203});
    // False stands for a cancelled dialog: nothing is stored and no code is posted.
    f->ChooseTable = [](QString&) { return false; };
    f->EDTable->Button()->click();
    EXPECT_EQ(Codes(), CodeList{});

    // Only the part in brackets is stored and shown: "Wells [Q1]" becomes Q1. A set query also
    // turns the contents selection off.
    f->ChooseQuery = [](QString& D) {
        D = QStringLiteral("Wells [Q1]");
        return true;
    };
    f->EDIdQuery->Button()->click();
    EXPECT_EQ(Source()->ObjectIDQuery(), QStringLiteral("Q1"));
    EXPECT_EQ(f->EDIdQuery->text(), QStringLiteral("Q1"));
    EXPECT_FALSE(f->EDArten->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
    // A typed query is trimmed.
    Type(f->EDIdQuery, QStringLiteral(" Q2 "));
    Enter(f->EDIdQuery);
    EXPECT_EQ(Source()->ObjectIDQuery(), QStringLiteral("Q2"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ReportDataSourceFrame, ButtonsAndLabelsWriteTheirSwitches)
{
    auto s = Bound(9);
    Click(s->RBEx);
    EXPECT_TRUE(Source()->INVArtenExcl());
    EXPECT_EQ(Codes(), CodeList{203});
    Source()->SetDataSource(QStringLiteral("-> Wells"));
    // A second frame is bound because the source is now a query report; with type 0 this is the
    // combination for which the query options panel is shown.
    auto f = Bound(0);
    Click(f->rbt_Descending);
    EXPECT_FALSE(Source()->AdditionalSortFieldSortUp());
    // The label beside a check box toggles it.
    const bool distinct = Source()->UseDistinctInQuery();
    const bool sequence = Source()->UseSequenceObjectIDs();
    QTest::mouseClick(f->LBDistinct, Qt::LeftButton);
    EXPECT_EQ(Source()->UseDistinctInQuery(), !distinct);
    QTest::mouseClick(f->LBSequence, Qt::LeftButton);
    EXPECT_EQ(Source()->UseSequenceObjectIDs(), !sequence);
    // Input above the limit is capped, not refused: 70000 is stored as 65000.
    Type(f->EDIndex, QStringLiteral("70000"));
    EXPECT_EQ(Source()->MFrameObjIndex(), 65000);
    // Kept in a variable because a second call would return an empty list. Four is a lower bound,
    // one for each write made since the second frame was set up.
    const CodeList codes = Codes();
    EXPECT_GE(codes.size(), 4u);
    for (quint16 c : codes)
        EXPECT_EQ(c, 203);
}

TEST_F(ReportDataSourceFrame, HelpModeShowsTheSamplesLink)
{
    // Built without the helper, so no report object is bound: help mode has to fill the edits from
    // its own sample values.
    TYFRM_ReportDataSource f;
    f.SetHelpCtrlClassMode(1);
    EXPECT_EQ(f.EDTable->text(), QStringLiteral("-> ") + GetResString(1069) + QStringLiteral(" [->SMPREP]"));
    EXPECT_TRUE(f.RBInc->isChecked());
}

// ---- Line options, layout, footers

TEST_F(ReportFrames, ColumnNumbersAreShownFromOneAndStoredFromZero)
{
    TYClass_ReportDataSource* source = Report->ReportDataSource();
    // The frame is bound to the line options but edits the enclosing data source, which it has to
    // find while binding.
    auto l = Frame<TYFRM_ReportLineOptions>(source->ReportLineOptions());
    EXPECT_EQ(l->ReportDataSource(), source);
    EXPECT_EQ(l->EDCheckCol->text(), QStringLiteral("1"));
    EXPECT_FALSE(l->EDCheckCol->isEnabled());
    Click(l->CBCheckEmpty);
    EXPECT_TRUE(source->RemoveEmptyLines());
    EXPECT_TRUE(l->EDCheckCol->isEnabled());
    // The edit counts from one: a stored 0 is shown as 1, and a typed 5 is stored as 4.
    Type(l->EDCheckCol, QStringLiteral("5"));
    EXPECT_EQ(source->EmptyCheckCol(), 4);
    Click(l->RBTop);
    EXPECT_EQ(source->SampleGDConnect(), sgdc_top);
    const bool duplicates = source->RemoveDuplicateLines();
    Click(l->CBRemIL);
    EXPECT_EQ(source->RemoveDuplicateLines(), !duplicates);
    for (quint16 c : Codes())
        EXPECT_EQ(c, 203);

    TYClass_ReportFooter* footer = Report->ReportBottomFooter();
    footer->SetGroupColumn(2);
    auto g = Frame<TYFRM_ReportFooter>(footer);
    EXPECT_EQ(g->EDGroupCol->text(), QStringLiteral("3"));
    // The column number is shown even while grouping is off; the check box only enables its edit.
    EXPECT_FALSE(g->EDGroupCol->isEnabled());
    Click(g->CBGroup);
    EXPECT_TRUE(g->EDGroupCol->isEnabled());
    EXPECT_EQ(Codes(), CodeList{203});
    Type(g->EDGroupCol, QStringLiteral("7"));
    EXPECT_EQ(footer->GroupColumn(), 6);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ReportFrames, MarginsAreTenthsAndPostARecalculation)
{
    TYClass_ReportLayout* layout = Report->ReportLayout();
    layout->SetTopMargin(25);
    auto f = Frame<TYFRM_ReportLayout>(layout);
    EXPECT_DOUBLE_EQ(f->EDTop->Value(), 2.5);
    // Margins are stored in tenths of a millimetre, so 2.5 becomes 25, and the 80 typed below is
    // held at 50 and stored as 500.
    Type(f->EDLeft, QStringLiteral("2.5"));
    EXPECT_EQ(layout->LeftMargin(), 25);
    Type(f->EDRight, QStringLiteral("80"));  // clamped to 50 mm
    EXPECT_EQ(layout->RightMargin(), 500);
    // Margins post 202 and the page switch below posts 201, unlike the 203 of the other frames.
    for (quint16 c : Codes())
        EXPECT_EQ(c, 202);
    QTest::mouseClick(f->LBSPageCont, Qt::LeftButton);
    EXPECT_TRUE(layout->SinglePageContinue());
    EXPECT_EQ(Codes(), CodeList{201});
}

TEST_F(ReportFrames, FooterLineAlphaIsMatchedByNumber)
{
    auto* line = Report->ReportTopFooter()->FooterLines()->AddClassToCollection<TYClass_ReportFooterLine>();
    // An alpha without an equal item, such as 0.5, selects nothing, and filling the list must not
    // overwrite the stored value.
    const std::pair<double, int> cases[] = {{0.975, 3}, {0.9, 1}, {0.85, 0}, {0.5, -1}, {0.99, 5}};
    for (const auto& [alpha, item] : cases) {
        SCOPED_TRACE(alpha);
        line->SetProbability_Alpha(alpha);
        auto f = Frame<TYFRM_ReportFooterLine>(line);
        EXPECT_EQ(f->CBAlpha->currentIndex(), item);
        EXPECT_DOUBLE_EQ(line->Probability_Alpha(), alpha);
    }
    // The last case left 0.99, item 5, so choosing item 2 is a real change and posts a code.
    auto f = Frame<TYFRM_ReportFooterLine>(line);
    f->CBAlpha->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(line->Probability_Alpha(), 0.95);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(ReportFrames, FooterLineTypeShowsItsFormulaAndTheNameComesFromTheDialog)
{
    auto* line = Report->ReportTopFooter()->FooterLines()->AddClassToCollection<TYClass_ReportFooterLine>();
    auto f = Frame<TYFRM_ReportFooterLine>(line);
    EXPECT_EQ(f->CBType->count(), 13);
    const std::pair<int, QString> formulas[] = {
        {trfoolt_mean, QStringLiteral("Xn = (1 / n) * SUM (Xi)")},
        {trfoolt_median, QString()},
        {trfoolt_count, QStringLiteral("-")},
        {trfoolt_NumberX, QStringLiteral("X = Xn / Yg\r\n[") + GetResString(4341) + QStringLiteral(" (8)]")},
    };
    for (const auto& [type, formula] : formulas) {
        // Each type must differ from the one shown before it, because the combo box signals only a
        // changed index and the code below would otherwise be missing.
        f->CBType->setCurrentIndex(type);
        EXPECT_EQ(line->FooterLineType(), type);
        EXPECT_EQ(f->LBH->text(), formula);
        EXPECT_EQ(Codes(), CodeList{203});
    }

    std::vector<QString> presets;
    // Records the text the dialog opens with: empty for a new line, then the stored name. The
    // trailing blanks returned here must be cut before storing.
    f->InputName = [&](QString& V, QPoint) {
        presets.push_back(V);
        V = QStringLiteral("Mean  ");
        return true;
    };
    f->EDName->Button()->click();
    EXPECT_EQ(line->FooterLineName(), QStringLiteral("Mean"));
    EXPECT_EQ(Codes(), CodeList{203});
    f->InputName = [&](QString& V, QPoint) {
        presets.push_back(V);
        return false;
    };
    f->EDName->Button()->click();
    EXPECT_EQ(presets, (std::vector<QString>{QString(), QStringLiteral("Mean")}));
    EXPECT_EQ(Codes(), CodeList{});
    Type(f->EdDec, QStringLiteral("9"));  // at most 8
    EXPECT_EQ(line->Decimals(), 8);
}

}  // namespace
