#include "ui/charts/frames/grain/FRM_GrainConf.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/charts/frames/grain/GrainFramesBench_test.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QComboBox>

using namespace GrainFramesTest;

namespace {

class GrainConfFrames : public GrainBench {
protected:
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        auto* line = Edit->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, Text);
    }
    static QTableView* View(TGrainConfGridFrame& F)
    {
        return F.QuarvoCxGrid->QuarvoRootLevelView()->TableView();
    }
    static QString Cell(TGrainConfGridFrame& F, int Row, int Column)
    {
        QAbstractItemModel* m = View(F)->model();
        return m->data(m->index(Row, Column)).toString();
    }
    TYClass_GrainConfiguration& Config() { return *QuarvoGrainConfiguration(); }
};

// A hydrometer of the old 0-8 scale reads 0.995 to 1.03; the total
// correction is the sum of the two while one is given, typed otherwise; a
// new name posts 208.
TEST_F(GrainConfFrames, HydrometerReadingAndCorrections)
{
    TYClass_GrainConfAreometer* h = Config().Areometers()->AreometerAt(0);
    h->SetHeight8(8.2);
    auto f = Bind<TYFRM_GrainConfAreometer>(h);
    EXPECT_EQ(h->Height1(), 0.995);
    EXPECT_EQ(h->Height8(), 1.03);
    EXPECT_EQ(f->tbx_Height8->Value(), 1.03);
    EXPECT_EQ(Codes(), CodeList{});
    Type(f->tbx_FullKorr, QStringLiteral("0.4"));
    EXPECT_EQ(h->FullKorr(), 0.4);
    Type(f->tbx_MenKorr, QStringLiteral("0.5"));
    Type(f->tbx_AreoKorr, QStringLiteral("0.25"));
    EXPECT_EQ(h->FullKorr(), 0.75);
    EXPECT_EQ(f->tbx_FullKorr->Value(), 0.75);
    Type(f->tbx_FullKorr, QStringLiteral("2"));
    EXPECT_EQ(h->FullKorr(), 0.75);
    Type(f->tbx_Volume, QStringLiteral("61.5"));
    EXPECT_EQ(h->Volume(), 61.5);
    EXPECT_EQ(Codes(), CodeList{});
    QTest::keyClicks(f->tbx_Name, QStringLiteral("x"));
    EXPECT_EQ(h->Name(), QStringLiteral("H 1x"));
    EXPECT_EQ(Codes(), CodeList{208});
}

// Sieves of equal size are one when the frame is left, the set largest
// first; the grid shows one column of mesh sizes.
TEST_F(GrainConfFrames, SieveSetWrittenBackOnce)
{
    TYClass_GrainConfFilterSet* set = Config().FilterSets()->SetAt(1);
    set->Filters()->FreeAll();
    for (double d : {1.0, 2.0, 1.0, 0.5})
        set->Filters()->AddFilter(d);
    auto f = Bind<TYFRM_GrainConfFilterSet>(set);
    ASSERT_NE(f->QuarvoCxGrid, nullptr);
    EXPECT_EQ(View(*f)->model()->columnCount(), 1);
    EXPECT_EQ(Cell(*f, 0, 0).toDouble(), 2);
    // A sieve typed into the grid reaches the set only when the frame is left.
    f->QuarvoCxGrid->QuarvoRootLevelView()->AddNewRecord(true);
    TypeCell(View(*f), 4, 0, QStringLiteral("4"));
    EXPECT_EQ(set->Filters()->Count(), 4);
    EXPECT_TRUE(f->FrameIsValid(true));
    QList<double> sizes;
    for (int i = 0; i < set->Filters()->Count(); ++i)
        sizes << set->Filters()->FilterAt(i)->FilterDiameter();
    EXPECT_EQ(sizes, (QList<double>{4, 2, 1, 0.5}));
    EXPECT_EQ(f->Table()->RecordCount(), 4);
    EXPECT_EQ(Codes(), CodeList{});
}

// Reading times: 30 hours are stored as 23, the rows stand in the order of
// their duration, and the set is sorted so when the frame is left.
TEST_F(GrainConfFrames, ReadingTimesClampedAndOrdered)
{
    auto* set = Config()
                    .AreometerDefaultTimesSets()
                    ->AddClassToCollection<TYClass_GrainConfAreometerDefaultTimesSet>();
    TYClass_GrainConfAreometerDefaultTimes* times = set->GrainConfAreometerDefaultTimes();
    times->FreeAll();
    times->AddTime(0, 2, 0, 0);
    times->AddTime(0, 0, 30, 0);
    auto f = Bind<TYFRM_GrainConfAreometerDefaultTimesSet>(set);
    EXPECT_EQ(Cell(*f, 0, 2).toInt(), 30);
    EXPECT_EQ(Cell(*f, 1, 1).toInt(), 2);
    TypeCell(View(*f), 0, 1, QStringLiteral("30"));
    ASSERT_TRUE(f->QuarvoCxGrid->PostDataEdit());
    EXPECT_EQ(times->TimeAt(1)->Hours(), 23);
    // 23 h 30 min now comes last.
    EXPECT_EQ(Cell(*f, 1, 1).toInt(), 23);
    EXPECT_EQ(Cell(*f, 0, 1).toInt(), 2);
    EXPECT_TRUE(f->FrameIsValid(true));
    EXPECT_EQ(times->TimeAt(0)->Hours(), 2);
    EXPECT_EQ(times->TimeAt(1)->Hours(), 23);
    Click(f->cbx_IsDefault);
    EXPECT_EQ(set->IsDefault(), 1);
    EXPECT_EQ(Codes(), CodeList{});
}

// A new identification range starts where the previous one ends; the first
// starts at 0. Values are cut to whole numbers.
TEST_F(GrainConfFrames, IdentificationRanges)
{
    TYClass_GrainConfIdent* rule = Config().Idents()->IdentAt(0);
    rule->GrainConfIdentRanges()->FreeAll();
    auto f = Bind<TYFRM_GrainConfIdent>(rule);
    TQuarvoCxTableView* view = f->QuarvoCxGrid->QuarvoRootLevelView();
    TYClass_Record* first = view->AddNewRecord(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetValueReal(1), 0);
    first->SetValueReal(2, 0.063);
    first->SetValue(0, QStringLiteral("U"));
    ASSERT_TRUE(f->QuarvoCxGrid->PostDataEdit());
    TYClass_Record* second = view->AddNewRecord(true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetValueReal(1), 0.063);
    Type(f->tbx_UpperValue, QStringLiteral("40"));
    EXPECT_EQ(rule->UpperValue(), 40);
    QTest::keyClicks(f->tbx_UpperSign, QStringLiteral("abcdefg"));
    EXPECT_EQ(rule->UpperSign(), QStringLiteral("abcde"));
}

// Curve areas: the curve type by its list position, the quality rounded to
// 1..50, the areas sorted by diameter when the frame is left.
TEST_F(GrainConfFrames, CurveAreas)
{
    TYClass_GrainConfCurveAreas* areas = Config().CurvesAreas()->CurveAreasAt(0);
    TYClass_GrainConfAreas* points = areas->GrainConfAreas();
    points->FreeAll();
    for (double d : {2.0, 0.063, 16.0})
        points->AddClassToCollection<TYClass_GrainConfArea>()->SetDiameter(d);
    auto f = Bind<TYFRM_GrainConfCurveAreas>(areas);
    EXPECT_EQ(Cell(*f, 0, 0).toDouble(), 0.063);
    f->ddl_Interpolation->setCurrentIndex(2);
    EXPECT_EQ(areas->PolyCurve()->PolyCurveType(), typdt_bezier);
    Type(f->tbx_Qual, QStringLiteral("12.6"));
    EXPECT_EQ(areas->PolyCurve()->SplineQuality(), 13);
    EXPECT_TRUE(f->FrameIsValid(true));
    EXPECT_EQ(points->AreaAt(0)->Diameter(), 0.063);
    EXPECT_EQ(points->AreaAt(2)->Diameter(), 16);
    EXPECT_EQ(Codes(), CodeList{});
}

// A flocculant's formulas are stored as typed.
TEST_F(GrainConfFrames, FlocculantFormulas)
{
    TYClass_GrainConfDispersion* d = Config().Dispersions()->DispersionAt(0);
    auto f = Bind<TYFRM_GrainConfDispersion>(d);
    QTest::keyClicks(f->mem_Density, QStringLiteral("1+$T$/1000"));
    EXPECT_EQ(d->Density(), QStringLiteral("1+$T$/1000"));
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
