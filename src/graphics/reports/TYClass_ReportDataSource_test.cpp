// The report data source: its grammar, the questions it answers through its
// owning report, and the move of duplicate entries to duplicate lines for
// definitions stored before that setting existed.
#include "graphics/reports/TYClass_ReportDataSource.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

namespace {

// Passed to the registry as a single callback for qcg_Core, so the fixture does not call it
// directly.
void RegisterForTheDataSource()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoChartsClasses();
    RegisterQuarvoReportsClasses();
}

// The report a data source belongs to, as far as the data source asks it.
class FakeReportOwner : public IQuarvoReportDataSourceOwner {
public:
    bool ReportIsStatistic() const override { return Statistic; }
    bool ReportIsYearStatistic() const override { return false; }
    // Derived from Statistic, so the fake is either basic or statistic and cannot be both.
    bool ReportIsBasic() const override { return !Statistic; }
    void RefreshStatisticNodes() override { ++Refreshed; }
    TYClass_ReportCols* ReportColumns() const override { return Columns; }
    bool Statistic = false;
    int Refreshed = 0;
    // Borrowed: the test that sets it must keep the columns alive as long as the owner is used.
    TYClass_ReportCols* Columns = nullptr;
};

class ReportDataSource : public ::testing::Test {
protected:
    // Runs anew for each test. The groups are added first and RegisterQuarvoCoreClasses() comes
    // last, before a test body creates its first object.
    ReportDataSource()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterForTheDataSource);
        RegisterQuarvoCoreClasses();
    }
    // Members are built before the constructor body, so the scoped registry and the text table are
    // in place when the registrations above are made.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(ReportDataSource, TheTextNamesItsKindExactly)
{
    struct Case {
        QString Text;
        QString ReadBack;
        bool Measurement;
        bool Query;
    };
    // Near misses sit beside the real links: lower case, a missing blank after the arrow and a
    // bare arrow must all be neither kind. The text of 10000 characters shows that length neither
    // cuts the value nor changes the answer.
    const std::vector<Case> cases = {
        {"->SMPREP:XY", "->SMPREP", true, false},
        {"->SMPREP", "->SMPREP", true, false},
        {"->smprep", "->smprep", false, false},
        {"->FILREP", "->FILREP", true, false},
        {"->LOCREP", "->LOCREP", true, false},
        {"->INVREP", "->INVREP", true, false},
        {"->UTQREP", "->UTQREP", false, true},
        {"-> Q1", "-> Q1", false, true},
        {"->Q1", "->Q1", false, false},
        {"->", "->", false, false},
        {">DS:Levels", ">DS:Levels", false, false},
        {"%DSSUMTAB", "%DSSUMTAB", false, false},
        {QString(10000, QLatin1Char('x')), QString(10000, QLatin1Char('x')), false, false},
    };
    // One source serves all the cases, so an answer remembered from the previous text would make
    // the next case fail.
    auto source = TY_Quarvo::CreateRoot<TYClass_ReportDataSource>();
    for (const Case& c : cases) {
        // Shortened so that the 10000 character case does not flood a failure message.
        SCOPED_TRACE(c.Text.left(20).toStdString());
        source->SetDataSource(c.Text);
        EXPECT_EQ(source->DataSource(), c.ReadBack);
        // The suffix is dropped only on reading: for "->SMPREP:XY" the stored text must still hold
        // ":XY".
        EXPECT_EQ(source->FullDataSource(), c.Text);
        EXPECT_EQ(source->HasMessReportDesc(), c.Measurement);
        EXPECT_EQ(source->HasQueryReportDesc(), c.Query);
    }
    // Checked after the loop, which also shows that setting the text leaves the defaults of a new
    // source alone.
    EXPECT_TRUE(source->UseDistinctInQuery());
    EXPECT_TRUE(source->InterpretSymbolValues());
    EXPECT_TRUE(source->AdditionalSortFieldSortUp());
    EXPECT_FALSE(source->RemoveDuplicateLines());
    // Without an owning report every report question is no.
    EXPECT_FALSE(source->IsReportStatistic());
    // The last text set is the long run of x, which is no query link, so the false here comes from
    // the missing owner.
    EXPECT_FALSE(source->CanUseObjectIDQuery());
    EXPECT_NE(source->ReportLineOptions(), nullptr);
}

TEST_F(ReportDataSource, TheSelectionsGiveTheirExpressions)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_ReportDataSource>();
    QStringList list;
    // With nothing set, the empty table expression is skipped and there are no selectors, so the
    // list stays empty for the second call, which appends to it.
    source->GetSummarySelectorList(list);
    EXPECT_TRUE(list.isEmpty());
    source->TableSelection()->SetExpressionMacro("$SMP:NAME$ = %STRINGPARAM");
    source->TableSelection()->SetSelectorDefaultParam("a'b");
    source->PreSelection()->Selectors()->AddSelector()->SetExpressionMacro("$GWM:LEVEL$ > 1");
    source->GetSummarySelectorList(list);
    // The parameter a'b replaces %STRINGPARAM as a quoted text with its inner quote doubled,
    // giving 'a''b'. The table selection comes first, the selector second.
    EXPECT_EQ(list, (QStringList{"$SMP:NAME$ = 'a''b'", "$GWM:LEVEL$ > 1"}));
    QStringList types;
    source->GetUsedDatTypes(types);
    // GWM occurs only in the pre-selection's selector, so it must not appear.
    EXPECT_EQ(types, QStringList{"SMP"});
}

TEST_F(ReportDataSource, AnOldDefinitionMovesDuplicateEntriesToDuplicateLines)
{
    // The first pass has both columns removing duplicates, which triggers the move; the second has
    // only column 0 doing so, which must not.
    for (const bool bothRemove : {true, false}) {
        SCOPED_TRACE(bothRemove);
        auto columns = TY_Quarvo::CreateRoot<TYClass_ReportCols>();
        columns->AddClassToCollection(TYClass_ReportCol::QClass);
        // One column was added yet two are expected, so a new collection already holds one. The
        // assertion stops the test before ColumnAt(1) could be used on a shorter collection.
        ASSERT_EQ(columns->Count(), 2);
        columns->ColumnAt(0)->ColParams()->SetRemoveDuplicateEntrys(true);
        columns->ColumnAt(1)->ColParams()->SetRemoveDuplicateEntrys(bothRemove);
        FakeReportOwner owner;
        owner.Columns = columns.get();

        // A stored data source with ident 10 is no old one.
        auto stored = TY_Quarvo::CreateRoot<TYClass_ReportDataSource>();
        // Writing and reading back gives a source whose item 10 came from the stream, so its flag
        // is false. It has no owning report, hence the fake is passed in by hand below.
        auto current = QuarvoLoadedFromBytes<TYClass_ReportDataSource>(QuarvoStreamBytes(*stored));
        current->CheckRemoveDuplicateLines(&owner);
        EXPECT_FALSE(current->RemoveDuplicateLines());
        // Also guards the second half, which reuses these columns and needs them unchanged.
        EXPECT_TRUE(columns->ColumnAt(0)->ColParams()->RemoveDuplicateEntrys());

        // The stream of a definition from before ident 10.
        for (int i = 0; i < stored->Count(); ++i)
            if (stored->At(i)->Ident == 10) {
                // Freeing the item shifts the list being walked, so the loop ends at once.
                stored->AtFree(i);
                break;
            }
        auto old = QuarvoLoadedFromBytes<TYClass_ReportDataSource>(QuarvoStreamBytes(*stored));
        old->CheckRemoveDuplicateLines(&owner);
        EXPECT_EQ(old->RemoveDuplicateLines(), bothRemove);
        // With both columns removing, the lines take over and column 0 is cleared; with only one,
        // column 0 keeps its setting and the lines stay false.
        EXPECT_EQ(columns->ColumnAt(0)->ColParams()->RemoveDuplicateEntrys(), !bothRemove);
        // False in both passes for different reasons: cleared by the move in the first, never set
        // in the second.
        EXPECT_FALSE(columns->ColumnAt(1)->ColParams()->RemoveDuplicateEntrys());
    }
}

}  // namespace
