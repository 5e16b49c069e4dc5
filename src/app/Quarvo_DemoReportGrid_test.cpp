// A report grid over the first start's demo database: the first twenty days
// of Demo 2's measuring point (its water levels and rain linked by date),
// each report column filled through the charts' report column, cleaned by
// the grid and, beside it, by a plain line-by-line cleaning of the same
// texts written here; both give the same lines.
#include "app/DemoMeasuringPointTestSupport.h"
#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_MesdataBuilders.h"
#include "graphics/reports/ReportGridReference_test.h"

#include "data/database/TYClass_Databases.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/charts/mesdata/Quarvo_ReportColumn.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace DemoReportGridTest {

using ReportGridReference::ReferenceClean;
using ReportGridReference::Rows;

class DemoReportGrid : public DemoMeasuringPointTest {
protected:
    void SetUp() override
    {
        DemoMeasuringPointTest::SetUp();
        if (HasFatalFailure()) return;
        Object = Start->LoadLocation(*Db, QStringLiteral("Demo 2"));
        ASSERT_TRUE(Object);
    }
    void TearDown() override
    {
        Object.reset();
        DemoMeasuringPointTest::TearDown();
    }

    QuarvoPtr<TYClass_QuarvoObject> Object;
};

// The point's name in every line (its repeats cleared), the day's rain and
// the remark (empty for this point); lines without rain are empty from the
// second column on, and dry days in a row are repeated lines.
TEST_F(DemoReportGrid, TwentyDaysOfTheMeasuringPointCleanAsThePlainCleaningDoes)
{
    const QStringList types{QuarvoDemoWaterLevelType, QuarvoDemoRainType};
    List->LoadDataGraphic(QuarvoDemoDatabaseName, QStringList{Point}, types,
                          InvIDListLoadOption(ivllo_WithoutTableStructures), QString());
    QuarvoPtr<TYClass_Table> days = TY_Quarvo::CreateRoot<TYClass_Table>();
    ASSERT_TRUE(
        MakeSummaryTable(*List, Object.get(), kSummaryLocation, Point, types, nullptr, QString(), 0, *days));
    ASSERT_GE(days->GetRecordCount(), 20);
    while (days->GetRecordCount() > 20)
        days->DeleteRecord(days->GetRecordCount() - 1);

    auto columns = TY_Quarvo::CreateRoot<TYClass_ReportCols>();
    columns->FreeAll();
    const QString macros[] = {QStringLiteral("$LONGNAME$"),
                              QLatin1Char('$') + QuarvoDemoRainType + QStringLiteral(":RAIN$"),
                              QLatin1Char('$') + QuarvoDemoWaterLevelType + QStringLiteral(":REMARK$")};
    for (const QString& macro : macros)
        columns->AddClassToCollection<TYClass_ReportCol>()->TextParams()->SetText(macro);
    columns->ColumnAt(0)->ColParams()->SetRemoveDuplicateEntrys(true);

    TQuarvoReportGrid grid;
    Rows rows(20);
    for (int c = 0; c < columns->Count(); ++c) {
        TReportColumnResult result;
        CalcYReportColumn(*Object, *days, nullptr, *columns->ColumnAt(c), 0, QString(), 1, result);
        ASSERT_EQ(result.Cells.size(), 20u) << c;
        TQuarvoReportCells& cells = grid.AddColumn();
        for (size_t r = 0; r < result.Cells.size(); ++r) {
            cells.AddCell(rpct_Simple, result.Cells[r].Text);
            rows[r].push_back(result.Cells[r].Text);
        }
    }
    ASSERT_EQ(rows[0][0], QStringLiteral("Demo 2"));

    constexpr int kFirstColumnToCheck = 1;
    grid.CheckRemoveLines(columns->CleaningOptions(), true, kFirstColumnToCheck, true);
    Rows reference = rows;
    ReferenceClean(reference, {true, false, false}, kFirstColumnToCheck);

    Rows cleaned;
    for (int r = 0; r < grid.LineCount(); ++r) {
        std::vector<QString> line;
        for (int c = 0; c < grid.ColumnCount(); ++c)
            line.push_back(grid.GetCellText(c, r));
        cleaned.push_back(line);
    }
    EXPECT_EQ(cleaned, reference);
    // The days gave the cleaning something to do either way.
    EXPECT_LT(cleaned.size(), rows.size());
    ASSERT_GT(cleaned.size(), 1u);
    EXPECT_EQ(cleaned[0][0], QStringLiteral("Demo 2"));
    EXPECT_EQ(cleaned[1][0], QString()) << "the repeated name is cleared";
}

}  // namespace DemoReportGridTest
