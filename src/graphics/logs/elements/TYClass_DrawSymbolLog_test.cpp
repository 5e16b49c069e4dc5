/*
 * Builds small log sheets from layer tables and checks how the symbol log beside them calculates,
 * draws and fills the legend. Each test adds the symbol log, fills the layers with MakeSheet, runs
 * CalculateSheet and then reads the run-time state or the recorded drawing calls. The sheet has to
 * be calculated before anything is read, because the pictures and the error code come from that
 * run.
 */
#include "graphics/logs/elements/LogSheetTestFixture_test.h"

#include "graphics/document/elements/TYClass_GraphicLegend.h"

namespace {

using namespace LogSheetTest;

class DrawSymbolLog : public LogSheetFixture {};

TEST_F(DrawSymbolLog, FollowsACalculatedMasterOnly)
{
    struct TCase {
        const char* Name;
        bool Master;
        bool MasterData;
        quint8 Error;
    };
    // The pictures exist in all three cases; only the master decides between the symbols and the
    // red error box.
    const TCase cases[] = {
        {"calculated master", true, true, 0},
        {"no master", false, true, 10},
        {"master not calculated", true, false, 1},
    };
    AddSymbolLog();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeSheet({{"2.00", "S"}, {"5.00", "T"}}, {});
        if (!c.MasterData) Log->LogParams()->LogDataSource()->SetDataSource(QStringLiteral("NOTABLE"));
        Frame->Master = c.Master ? Log : nullptr;
        CalculateSheet();
        // The source is reset before the next case, so the missing table affects one calculation
        // only.
        Log->LogParams()->LogDataSource()->SetDataSource(QString());
        ASSERT_TRUE(Symbols->HasPict());
        EXPECT_EQ(Symbols->Runtime.CalcError, c.Error);
        EXPECT_EQ(Symbols->Runtime.CalcOK, c.Error == 0);
        const std::vector<TQuarvoDCRecord> records = DrawElement(Symbols);
        EXPECT_EQ(HasBox(records, WinRGB(255, 0, 0)), c.Error != 0);
        EXPECT_EQ(WithPen(records, kSymbolLineColor).empty() &&
                      WithPen(records, kSymbolLineColor, "Polyline").empty(),
                  c.Error != 0);
    }
    qint32 width = 0;
    double begin = 1, end = 1;
    // A requested width of 12 is below kMinWide, so 20 comes back.
    EXPECT_TRUE(Symbols->GetMinElWide(12, width, begin, end));
    EXPECT_EQ(width, 20);
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 0);
}

TEST_F(DrawSymbolLog, WithoutSymbolsNothingIsCalculatedAndTheProblemIsNamed)
{
    AddSymbolLog();
    MakeSheet({{"2.00", "S"}, {"5.00", "U"}}, {});
    CalculateSheet();
    EXPECT_FALSE(Symbols->HasPict());
    TYL_ProblemInfo info;
    Symbols->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1508);
    EXPECT_TRUE(HasBox(DrawElement(Symbols), WinRGB(255, 0, 255)));
}

TEST_F(DrawSymbolLog, AMarkAtTheBottomIsDrawnOnlyOnThePageThatHoldsIt)
{
    // Pages of 5 m; the layer from 3 to 7 m crosses the boundary.
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(5);
    AddSymbolLog();
    struct TCase {
        const char* Code;
        bool OnPage1;
    };
    // T is drawn on both pages its layer touches. G is drawn only at the layer's bottom, 7 m,
    // which lies on page 2 (5 to 10 m).
    for (const TCase& c : {TCase{"T", true}, TCase{"G", false}}) {
        SCOPED_TRACE(c.Code);
        MakeSheet({{"3.00", "S"}, {"7.00", c.Code}, {"10.00", "S"}}, {});
        CalculateSheet();
        ASSERT_EQ(Log->CALC_GetPageCount(), 2);
        ASSERT_TRUE(Symbols->Runtime.CalcOK);
        EXPECT_EQ(!DrawElement(Symbols, YLDT_Printer, 1).empty(), c.OnPage1);
        EXPECT_FALSE(DrawElement(Symbols, YLDT_Printer, 2).empty());
    }
}

TEST_F(DrawSymbolLog, LegendEntriesFollowShowInLegend)
{
    AddSymbolLog();
    MakeSheet({{"2.00", "T"}, {"5.00", "S"}, {"6.00", "T"}}, {});
    CalculateSheet();
    ASSERT_TRUE(Symbols->HasPict());
    auto items = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    // The item types are a bit mask; without the consistency bit nothing is added.
    Symbols->LEGEND_AddItems(TLegendItemTypes(1u << legit_Samples), items.get());
    EXPECT_EQ(items->Count(), 0);
    Symbols->LEGEND_AddItems(TLegendItemTypes(1u << legit_Consistency), items.get());
    // Three layers give two entries, since S on its own yields no picture.
    EXPECT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Item(0)->Text(), QStringLiteral("clay"));
    auto none = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    Symbols->SymbolLogParams()->SymbolLogDataSource()->SetShowInLegend(false);
    Symbols->LEGEND_AddItems(TLegendItemTypes(1u << legit_Consistency), none.get());
    EXPECT_EQ(none->Count(), 0);
}

}  // namespace
