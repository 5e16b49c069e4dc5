// The point tables of a data-sequence series on a page, without a device:
// the page-start and page-end points, bars as steps, the value mapping of
// linear and logarithmic axes, the table texts and the peak-label spacing.
#include "graphics/logs/elements/Quarvo_DataSeqPointTable.h"

#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A picture row: depth (the bottom; the top is the depth before) and value
// ("-" no value).
struct TPic {
    double Depth;
    const char* Value;
    bool Interpolated = false;
};

class DataSeqPointTable : public ::testing::Test {
protected:
    DataSeqPointTable()
    {
        Axis->SetStep(10);
        Map.Axis = Axis.get();
        Map.Min = 0;
        Map.Max = 100;
        // 0 to 100 over 500 units: five units a value unit.
        Map.Scale = 0.2;
        Map.Left = 100;
        // 1:100: a metre is 100 units; the page begins at y 1000.
        Page.OutScale = 0.01;
        Page.Top = 1000;
    }
    void Pictures(std::initializer_list<TPic> Rows)
    {
        Pics = std::make_unique<TSVO_DataSeqPics>();
        double top = 0;
        for (const TPic& r : Rows) {
            const QString v = QString::fromLatin1(r.Value);
            bool ok = false;
            const double value = v.toDouble(&ok);
            TSVO_DataSeqPic* pic =
                Pics->Insert(TSVO_DataSeqPic::Create(top, r.Depth, ok ? value : 0, ok, v, 0));
            pic->LGCalculated = r.Interpolated;
            top = r.Depth;
        }
    }
    // "y:x" per point, "y:-" without a value, a leading "^" for the
    // page-start point.
    QStringList Points(TDataSeqDrawType Kind, double Begin, double End) const
    {
        TDataSeqPageSpan page = Page;
        page.Begin = Begin;
        page.End = End;
        QStringList out;
        for (const TDataSeqPoint& p : BuildDataSeqPoints(*Pics, Kind, page, Map))
            out << QStringLiteral("%1%2:%3")
                       .arg(p.PageStart ? QStringLiteral("^") : QString())
                       .arg(p.Y)
                       .arg(p.Invalid ? QStringLiteral("-") : QString::number(p.X));
        return out;
    }

    QuarvoPtr<TYClass_ValueAxisParams> Axis = TY_Quarvo::CreateRoot<TYClass_ValueAxisParams>();
    TDataSeqAxisMap Map;
    TDataSeqPageSpan Page;
    std::unique_ptr<TSVO_DataSeqPics> Pics;
};

// Pictures from 2 m to 8 m (value ten times the depth) on pages of a log.
TEST_F(DataSeqPointTable, CurvesTablesAndSymbolsClipToThePageWithInterpolatedBorders)
{
    Pictures({{2, "20"}, {4, "40"}, {6, "60"}, {8, "80"}});
    // x = 100 + 5 v; y = 1000 + 100 (d - begin).
    const std::tuple<TDataSeqDrawType, double, double, QStringList> cases[] = {
        // Page 5 to 10 m: the curve starts at 5 m with 50 between 4 and 6 m.
        {dsqdt_Curve, 5, 10, {"^1000:350", "1100:400", "1300:500"}},
        // A page end between two pictures ends the curve there, interpolated.
        {dsqdt_Curve, 5, 7, {"^1000:350", "1100:400", "1200:450"}},
        // A picture at the page end ends it without an extra point.
        {dsqdt_Curve, 5, 6, {"^1000:350", "1100:400"}},
        // A picture at the page begin is added as it is when the next lies deeper.
        {dsqdt_Curve, 4, 7, {"^1000:300", "1200:400", "1300:450"}},
        // A table starts the same way, and ends at its last picture inside.
        {dsqdt_table, 5, 7, {"^1000:350", "1100:400"}},
        // Symbols get no page-start point.
        {dsqdt_symbols, 5, 10, {"1100:400", "1300:500"}},
        // Bars start at the page begin with the first bar's value and step.
        {dsqdt_bar, 5, 10, {"^1000:400", "1000:400", "1100:400", "1100:500", "1300:500"}},
        // A bar page end below a picture: the next bar's value to the end.
        {dsqdt_bar, 3, 5, {"^1000:300", "1000:300", "1100:300", "1100:400", "1200:400"}},
        // A page below every picture shows nothing.
        {dsqdt_Curve, 9, 12, {}},
    };
    for (const auto& [kind, begin, end, expected] : cases)
        EXPECT_EQ(Points(kind, begin, end), expected) << int(kind) << " " << begin << "-" << end;
}

TEST_F(DataSeqPointTable, FirstPageValuesGapsAndInterpolatedPictures)
{
    // A value at the very begin of the graphic's first page is the page's
    // own (a table shows its text); on a later page it is the page start.
    Pictures({{0, "10"}, {1, "-"}, {2, "30"}, {2.5, "35", true}});
    Page.FirstPage = true;
    EXPECT_EQ(Points(dsqdt_table, 0, 3), (QStringList{"1000:150", "1100:-", "1200:250"}))
        << "the interpolated picture at 2.5 m is no table value";
    EXPECT_EQ(Points(dsqdt_Curve, 0, 3), (QStringList{"1000:150", "1100:-", "1200:250", "1250:275"}));
    Page.FirstPage = false;
    EXPECT_EQ(Points(dsqdt_table, 0, 3), (QStringList{"^1000:150", "1100:-", "1200:250"}));
    // Between a value and no value the page start has no value either.
    EXPECT_EQ(Points(dsqdt_Curve, 0.5, 3).value(0), QStringLiteral("^1000:-"));
}

TEST_F(DataSeqPointTable, ValuesBecomeXOnLinearAndLogarithmicAxes)
{
    // A value of 0 leaves the axis to -0.1 when the table shows values
    // without null values: on 0 to 1 over 1000 units that is 100 units.
    Map.Max = 1;
    Map.Scale = 0.001;
    EXPECT_EQ(DataSeqValueX(Map, 0), 100);
    Map.MoveZero = true;
    Pictures({{1, "0"}, {2, "0.5"}});
    TDataSeqPageSpan page = Page;
    page.End = 3;
    const std::vector<TDataSeqPoint> points = BuildDataSeqPoints(*Pics, dsqdt_Curve, page, Map);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].X, 0);
    EXPECT_EQ(points[0].Value, 0) << "the table still reads 0";
    EXPECT_EQ(points[1].X, 600);

    // A user range counts from UserVon.
    Map.MoveZero = false;
    Axis->SetUserRange(true);
    Axis->SetUserVon(0.5);
    Axis->SetUserBis(1);
    EXPECT_EQ(DataSeqValueX(Map, 0.75), 350);

    // Logarithmic, 0.1 to 1000 with LogMulti 10 over 400 units: 100 a decade.
    Axis->SetUserRange(false);
    Axis->SetLogScale(true);
    Axis->LogMulti = 10;
    Map.Min = 0.1;
    Map.Max = 1000;
    Map.Scale = 0.01;
    const std::pair<double, qint32> log[] = {{0.1, 100}, {1, 200}, {10, 300}, {1000, 500}, {0.05, -1}};
    for (const auto& [value, x] : log)
        EXPECT_EQ(DataSeqValueX(Map, value), x) << value;
    // Positions stay within the clamp.
    Axis->SetLogScale(false);
    Map.Scale = 1e-300;
    EXPECT_EQ(DataSeqValueX(Map, 1e10), 1073741823);
    EXPECT_EQ(DataSeqValueX(Map, -1e10), -1073741823);
}

TEST_F(DataSeqPointTable, TableTextsInterpretTheCodedValues)
{
    QuarvoPtr<TYClass_DataSeqTable> table = TY_Quarvo::CreateRoot<TYClass_DataSeqTable>();
    auto text = [&](double Value, bool Invalid = false) {
        TDataSeqPoint p;
        p.Value = Value;
        p.Invalid = Invalid;
        p.Text = QStringLiteral("annot");
        return DataSeqTableText(*table, p);
    };
    table->SetUseNullValues(false);
    table->SetInterpretValues(false);
    EXPECT_EQ(text(0), QString()) << "no text for 0 without null values";
    EXPECT_EQ(text(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(text(0, true), QStringLiteral("annot")) << "no value: the annotation";
    table->SetInterpretValues(true);
    table->SetUseNullValues(true);
    const std::pair<double, QString> coded[] = {{0, GetResString(1301)},
                                                {-88, GetResString(1302)},
                                                {-99, GetResString(1303)},
                                                {-0.5, QStringLiteral("<0.5")},
                                                {12, QStringLiteral("12")}};
    for (const auto& [value, expected] : coded)
        EXPECT_EQ(text(value), expected) << value;
    table->SetUseDecimals(true);
    table->SetDecimals(2);
    EXPECT_EQ(text(-0.5), QStringLiteral("<0.50"));
}

TEST_F(DataSeqPointTable, PeakLabelsKeepOneLabelHeightApart)
{
    EXPECT_EQ(DataSeqPeakLabelY(100, 0, false, 30), 100);
    EXPECT_EQ(DataSeqPeakLabelY(105, 100, true, 30), 130) << "5 units below the previous";
    EXPECT_EQ(DataSeqPeakLabelY(200, 130, true, 30), 200);
}

TEST_F(DataSeqPointTable, TheTableOfTheValueCurvesCarriesTheFields)
{
    TDataSeqPoint p;
    p.X = 7;
    p.Y = 8;
    p.X2 = 9;
    p.Difference = 1.5;
    p.Invalid = true;
    p.HasSecond = true;
    p.Text = QStringLiteral("t");
    p.Color = 0x123456;
    p.Angle = 45;
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    DataSeqPointsToTable({p, p}, *table);
    ASSERT_EQ(table->GetRecordCount(), 2);
    const TYClass_Record* r = table->GetRecord(1);
    EXPECT_EQ(r->GetValueInt(0), 7);
    EXPECT_EQ(r->GetValueInt(1), 8);
    EXPECT_EQ(r->GetValueInt(2), 9);
    EXPECT_EQ(r->GetValue(3), QStringLiteral("1.5"));
    EXPECT_EQ(r->GetValueInt(4), 1);
    EXPECT_EQ(r->GetValueInt(5), 1);
    EXPECT_EQ(r->GetValue(6), QStringLiteral("t"));
    EXPECT_EQ(r->GetValueInt(7), 0x123456);
    EXPECT_EQ(r->GetValue(8), QStringLiteral("45"));
}

}  // namespace
