/*
 * Checks the triangle, XY and circle series by storing a few source rows, running a series into
 * Result and comparing the picture rows as text. The fixture declares the record type TR and a
 * request for one location; a test then adds records with Row, or fills tables of the object and
 * sets Request.Object. Points turns the result into strings, so values, number format, row order
 * and skipped rows are checked in one comparison. A test that runs a series into Result again
 * clears the records first, so that a comparison sees one run.
 */
#include "graphics/charts/mesdata/Quarvo_PointSeries.h"

#include "data/tables/table/TY_Tables.h"
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/mesdata/Quarvo_ChartColumns.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "model/objects/TY_DynamicMeasurementData.h"

namespace {

// Cancels once it has been asked AAfter times.
class CancelAfter : public IChartProgress {
public:
    explicit CancelAfter(int AAfter) : FAfter(AAfter) {}
    void Pump() override { ++Pumped; }
    // Pump does the counting, not this question, and the comparison is strict: with AAfter = 4 the
    // first four pumps leave it false and the fifth makes it true.
    bool Cancelled() const override { return Pumped > FAfter; }
    int Pumped = 0;

private:
    int FAfter;
};

class PointSeries : public MesdataTest {
protected:
    PointSeries()
    {
        Type("TR", 0,
             {{"L", "N", 10, 2, "Left", ""},
              {"U", "N", 10, 2, "Up", ""},
              {"R", "N", 10, 2, "Right", ""},
              {"NAME", "C", 20, 0, "Name", ""}});
        List->InitalizeMeasurementDescription(*Desc, QString());
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        // The request reads TR records of the one location. Tests whose source lies in the
        // object's own tables set Request.Object in addition.
        Request.INVIDType = kSummaryLocation;
        Request.INVIDList = QStringList{kMesLocation};
        Request.DatTypList = QStringList{QStringLiteral("TR")};
    }
    // Values go in as text, so an empty string stands for a field without a value, which the
    // series must treat differently from "0".
    void Row(const char* ADate, const char* AL, const char* AU, const char* AR, const char* AName = "")
    {
        Rec(kMesLocation, "TR", "", QString::fromLatin1(ADate),
            {{"L", QString::fromLatin1(AL)},
             {"U", QString::fromLatin1(AU)},
             {"R", QString::fromLatin1(AR)},
             {"NAME", QString::fromLatin1(AName)}});
    }
    // Joins the first AColumns cells of a row with a bar. An empty cell shows as two bars in a
    // row, as the empty label does in the six-column comparisons.
    QStringList Points(int AColumns = 2) const
    {
        QStringList rows;
        for (int i = 0; i < Result->GetRecordCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < AColumns; ++c)
                cells << Result->GetRecord(i)->GetValue(c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QuarvoPtr<TYClass_Table> Result;
    TSeriesRequest Request;
};

TEST_F(PointSeries, TriangleCoordinatesAndRowsWithoutAPoint)
{
    // With the whole sum on the right edge the point is the corner 1|0. The next row has equal
    // shares: x is 1/3 + 1/6 = 0.5 and y is 0.866 / 3 = 0.288667; the exact height of the triangle
    // would print 0.288675.
    Row("01.01.2024", "0", "0", "10");
    Row("02.01.2024", "1", "1", "1");
    Row("03.01.2024", "0", "0", "0");   // sum 0: no point, never NaN
    Row("04.01.2024", "2", "", "1");    // an edge without a value
    Row("05.01.2024", "-1", "0", "1");  // sum 0 with values of both signs
    MakeTriangleSerie(*List, Request, QStringLiteral("$TR:L$"), QStringLiteral("$TR:U$"),
                      QStringLiteral("$TR:R$"), *Result);
    EXPECT_EQ(Points(), (QStringList{"1.000000|0.000000", "0.500000|0.288667"}));

    // Neither INVIDs nor a query: nothing, not even columns.
    auto untouched = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The fixture sets no query, so an empty list leaves the request without any source. A new
    // table is needed for the check because Result already got its columns from the run above.
    Request.INVIDList.clear();
    MakeTriangleSerie(*List, Request, QStringLiteral("$TR:L$"), QStringLiteral("$TR:U$"),
                      QStringLiteral("$TR:R$"), *untouched);
    EXPECT_EQ(untouched->FieldDefs()->Count(), 0);
}

TEST_F(PointSeries, XYFieldFormulasCategoriesAndSorting)
{
    Row("01.01.2024", "3", "30", "0", "c");
    // The missing y drops this row from the runs below, also from those where x comes from the
    // categories and not from the formula.
    Row("02.01.2024", "1", "", "0", "a");  // no y: no point
    Row("03.01.2024", "2", "20", "0", "b");
    auto x = TY_Quarvo::CreateRoot<TYClass_YDChartAxis>();
    TXYSerieRequest xy;
    xy.XAxis = x.get();
    xy.XFormula = QStringLiteral("$TR:L$");
    xy.YFormula = QStringLiteral("$TR:U$");
    MakeXYSerie(*List, Request, xy, *Result);
    // Without a sort field the points keep the order of the records, here by date, so 3 comes
    // before 2.
    EXPECT_EQ(Points(), (QStringList{"3.000000|30.000000", "2.000000|20.000000"}));

    // Sorted by the text of the sort field, which goes to column 6.
    Result->ClearRecords();
    xy.SortField = QStringLiteral("TR:NAME");
    MakeXYSerie(*List, Request, xy, *Result);
    // The names are c for x = 3 and b for x = 2, so sorting by name turns the two points round.
    EXPECT_EQ(Points(), (QStringList{"2.000000|20.000000", "3.000000|30.000000"}));
    EXPECT_EQ(Result->GetRecord(0)->GetValue(ChartColumn::XYSort), QStringLiteral("b"));

    // Records that build categories without a distance formula: every x is 0.
    Result->ClearRecords();
    // From here on XFormula is still set but no longer decides x; the distance formula of the axis
    // parameter does.
    x->GetChartParameter()->SetRecordsBuildXCategories(true);
    xy.SortField.clear();
    MakeXYSerie(*List, Request, xy, *Result);
    EXPECT_EQ(Points(), (QStringList{"0.000000|30.000000", "0.000000|20.000000"}));
    // With a distance formula that is x.
    Result->ClearRecords();
    // The distance formula reads the same field as XFormula, so the points equal those of the
    // first run.
    x->GetChartParameter()->SetDistanceFormula(QStringLiteral("$TR:L$"));
    MakeXYSerie(*List, Request, xy, *Result);
    EXPECT_EQ(Points(), (QStringList{"3.000000|30.000000", "2.000000|20.000000"}));
}

TEST_F(PointSeries, XYOverTheObjectsDynamicMeasurementData)
{
    // A result table "RES1" of the object's dynamic measurement data.
    TYClass_QuarvoObject* object = &Object();
    TYClass_Table* holder = object->TABLES_TableNeeded(QStringLiteral("DYN"));
    ASSERT_TRUE(holder);
    // The data object is created just when the object has none yet; the table DYN is its holder.
    if (!object->DYNMESDATA_Data())
        holder->SetTableClassData(TY_Quarvo::CreateRoot<TYClass_DynamicMeasurementData>());
    TYClass_DynamicMeasurementData* data = object->DYNMESDATA_Data();
    ASSERT_TRUE(data);
    auto* res = data->DynTables()->AddClassToCollection<TYClass_Table>();
    res->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("RES1"));
    res->FieldDefs()->AddField(QStringLiteral("X"), QStringLiteral("N"), 10, 2);
    res->FieldDefs()->AddField(QStringLiteral("Y"), QStringLiteral("N"), 10, 2);
    // The first pair fixes the element type and the braced ones after it convert to it. The row
    // with x = 2 has no y and must give no point.
    for (const auto& [x, y] : {std::pair{"1", "10"}, {"2", ""}, {"3", "30"}}) {
        TYClass_Record* r = res->AppendRecord();
        r->SetValue(0, QString::fromLatin1(x));
        r->SetValue(1, QString::fromLatin1(y));
    }
    Request.Object = object;
    TXYSerieRequest xy;
    xy.Source = xys_DynamicMeasurementData;
    // The macro names the table by its description, RES1, and the field after the dot.
    xy.XFormula = QStringLiteral("$>DYM:RES1.X$");
    xy.YFormula = QStringLiteral("$>DYM:RES1.Y$");
    MakeXYSerie(*List, Request, xy, *Result);
    EXPECT_EQ(Points(), (QStringList{"1.000000|10.000000", "3.000000|30.000000"}));
    // The object's own table keeps its field names.
    EXPECT_EQ(res->FieldDefs()->GetFieldName(0), QStringLiteral("X"));
    // A table the formula does not name draws nothing.
    Result->ClearRecords();
    xy.XFormula = QStringLiteral("$>DYM:RES2.X$");
    MakeXYSerie(*List, Request, xy, *Result);
    EXPECT_EQ(Result->GetRecordCount(), 0);
}

TEST_F(PointSeries, XYOfTwoDataSequencesAlongTheDepth)
{
    TYClass_QuarvoObject& object = Object();
    // CONE has values at the depths 1, 2 and 3, FRIC at 1 and 3. Depth 2 has no partner in FRIC,
    // so its value 6 must not show up in the result.
    for (const auto& [name, values] :
         {std::pair{"CONE",
                    std::vector<std::pair<const char*, const char*>>{{"1", "4"}, {"2", "6"}, {"3", "9"}}},
          {"FRIC", {{"1", "0.1"}, {"3", "0.3"}}}}) {
        TYClass_Table* sequence = object.DATASEQ_TableNeeded(QString::fromLatin1(name));
        ASSERT_TRUE(sequence) << name;
        for (const auto& [depth, value] : values) {
            TYClass_Record* r = sequence->AppendObjectRecord(false);
            // In a data sequence table column 3 takes the depth and column 4 the value.
            r->SetValue(3, QString::fromLatin1(depth));
            r->SetValue(4, QString::fromLatin1(value));
        }
    }
    Request.Object = &object;
    TXYSerieRequest xy;
    xy.Source = xys_DataSequences;
    xy.XFormula = QStringLiteral("$>DS:CONE$");
    xy.YFormula = QStringLiteral("$>DS:FRIC$");
    MakeXYSerie(*List, Request, xy, *Result);
    // The depths where both have a value; the depth and the point again in 3 to 5.
    EXPECT_EQ(Points(6), (QStringList{"4.000000|0.100000||1|4.000000|0.100000",
                                      "9.000000|0.300000||3|9.000000|0.300000"}));
}

TEST_F(PointSeries, CancellingKeepsThePointsWrittenSoFar)
{
    // Nine rows, more than the cancel lets through, with days padded to two digits: d = 1 gives
    // 01.01.2024.
    for (int d = 1; d <= 9; ++d)
        Row(qPrintable(QStringLiteral("%1.01.2024").arg(d, 2, 10, QLatin1Char('0'))), "1", "2", "0");
    TXYSerieRequest xy;
    xy.XFormula = QStringLiteral("$TR:L$");
    xy.YFormula = QStringLiteral("$TR:U$");
    CancelAfter progress(4);
    Request.Progress = &progress;
    MakeXYSerie(*List, Request, xy, *Result);
    // The fifth pump raises the cancel before the fifth point is written, hence four points but
    // five pumps.
    EXPECT_EQ(Result->GetRecordCount(), 4);
    EXPECT_EQ(progress.Pumped, 5);
}

TEST_F(PointSeries, CircleWritesThePointTwiceAndSortsByTheSortField)
{
    Row("01.01.2024", "5", "90", "0", "z");
    Row("02.01.2024", "4", "180", "0", "y");
    Row("03.01.2024", "", "270", "0", "x");
    auto circle = TY_Quarvo::CreateRoot<TYClass_YDChartAxisCircle>();
    circle->ChartParameter()->SetFormula(QStringLiteral("$TR:L$"));
    auto angle = TY_Quarvo::CreateRoot<TYClass_AngleParam>();
    // The angle is an expression, not a bare field: 90 / 2 gives 45 and 180 / 2 gives 90. The
    // third row has an angle but no radius and is left out.
    angle->SetFormula(QStringLiteral("$TR:U$ / 2"));
    MakeCircleSerie(*List, Request, *circle, *angle, QStringLiteral("TR:NAME"), *Result);
    // The sort text y comes before z, so the second record is first. The empty third cell is the
    // label.
    EXPECT_EQ(Points(6), (QStringList{"4.000000|90.000000||4.000000|90.000000|y",
                                      "5.000000|45.000000||5.000000|45.000000|z"}));
}

}  // namespace
