/*
 * Tests of the vector layer and of the conditions that select from it. Results worth doubting are
 * compared with a second, simpler way of getting them: the spatial index with a plain scan over
 * the features, and TGisCondition with the attribute filter of OGR's own memory driver. Both
 * comparisons are of ordered lists, so the order of the UIDs counts as well as the set. The
 * Conditions fixture makes the layer and its OGR copy afresh for each test, with the same UIDs in
 * both.
 */
#include "gis/kernel/KernelTestSupport.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"

#include <ogrsf_frmts.h>

#include <random>

using namespace KernelTest;

namespace {

class VectorLayers : public KernelFixture {};

TEST_F(VectorLayers, UIDsStartAtOneAndAreNeverGivenAgain)
{
    TGisVectorLayer layer(QStringLiteral("points"));
    EXPECT_EQ(layer.AddPoint(1, 1), 1);
    EXPECT_EQ(layer.AddPoint(2, 2), 2);
    EXPECT_EQ(layer.AddPoint(3, 3), 3);
    EXPECT_TRUE(layer.DeleteFeature(3));
    EXPECT_FALSE(layer.DeleteFeature(3));
    layer.Pack();
    // After the delete and Pack, UIDs 1 and 2 are left, yet the next is 4: the number comes
    // neither from the count nor from the highest UID still there. A UID kept elsewhere therefore
    // can't come to mean another feature.
    EXPECT_EQ(layer.AddPoint(4, 4), 4);
    EXPECT_EQ(layer.FeatureCount(), 3);
    EXPECT_EQ(layer.UIDs(), (std::vector<qint64>{1, 2, 4}));
    EXPECT_EQ(layer.Feature(3), nullptr);
    ASSERT_NE(layer.Feature(4), nullptr);
    EXPECT_EQ(layer.Feature(4)->GetFID(), 4);

    // Flags belong to one feature each.
    layer.SetSelected(2, true);
    layer.SetHidden(4, true);
    EXPECT_EQ(layer.SelectedUIDs(), (std::vector<qint64>{2}));
    EXPECT_FALSE(layer.Hidden(2));
    EXPECT_TRUE(layer.Hidden(4));
    layer.DeleteFeature(2);
    EXPECT_TRUE(layer.SelectedUIDs().empty());

    // Only the points (1, 1) and (4, 4) are left here, so the extent must span these two. A layer
    // without features has no extent at all rather than an empty rectangle.
    const std::optional<QRectF> extent = layer.Extent();
    ASSERT_TRUE(extent);
    EXPECT_EQ(*extent, QRectF(QPointF(1, 1), QPointF(4, 4)));
    EXPECT_FALSE(TGisVectorLayer().Extent());
}

TEST_F(VectorLayers, AFieldAddedLaterKeepsTheValuesThere)
{
    TGisVectorLayer layer;
    layer.AddField(QStringLiteral("NAME"), OFTString, 20);
    auto feature = layer.NewFeature();
    feature->SetField(0, "B1");
    const qint64 uid = layer.AddFeature(std::move(feature));
    layer.AddField(QStringLiteral("DEPTH"), OFTInteger);
    EXPECT_STREQ(layer.Feature(uid)->GetFieldAsString(0), "B1");
    // The feature made before the field gets it as unset, which is not the same as 0.
    EXPECT_FALSE(layer.Feature(uid)->IsFieldSet(1));
    layer.Feature(uid)->SetField(1, 12);
    EXPECT_EQ(layer.Feature(uid)->GetFieldAsInteger(1), 12);
    // Field names are found whatever their case, and -1 stands for none, as 0 is a valid index.
    EXPECT_EQ(layer.FindField(QStringLiteral("depth")), 1);
    EXPECT_EQ(layer.FindField(QStringLiteral("missing")), -1);
}

TEST_F(VectorLayers, TheIndexFindsWhatAFullScanFinds)
{
    TGisVectorLayer layer;
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    for (int i = 0; i < 400; ++i) {
        const double x = coordinate(random), y = coordinate(random);
        // Odd rounds add points, even ones lines whose boxes are 15 by 7, so the index must also
        // find features that only reach into the area.
        if (i % 2)
            layer.AddPoint(x, y);
        else
            layer.AddGeometry(*TGisGeometry::FromWKT(
                QStringLiteral("LINESTRING (%1 %2, %3 %4)").arg(x).arg(y).arg(x + 15).arg(y + 7)));
    }
    for (int q = 0; q < 20; ++q) {
        const double x = coordinate(random), y = coordinate(random);
        const QRectF area(x, y, 60, 40);
        std::vector<qint64> expected;
        layer.ForEach([&](qint64 UID, OGRFeature& F) {
            OGREnvelope e;
            F.GetGeometryRef()->getEnvelope(&e);
            // Touching edges count as a hit. QRectF calls the smaller y "top": for y = 100 the
            // area runs from top 100 to bottom 140.
            if (e.MaxX >= area.left() && e.MinX <= area.right() && e.MaxY >= area.top() &&
                e.MinY <= area.bottom())
                expected.push_back(UID);
            return true;
        });
        EXPECT_EQ(layer.QueryExtent(area), expected);
    }
    // A change is seen by the next query.
    const qint64 added = layer.AddPoint(2000, 2000);
    // The queries before have already used the index, so this fails if it isn't brought up to
    // date. The lines reach no further than x = 1015, so nothing else can be in this area.
    EXPECT_EQ(layer.QueryExtent(QRectF(1990, 1990, 20, 20)), (std::vector<qint64>{added}));
}

TEST_F(VectorLayers, LocateTakesTheNearestAndTheFirstOfEqualOnes)
{
    TGisVectorLayer layer;
    const qint64 square =
        layer.AddGeometry(*TGisGeometry::FromWKT(QStringLiteral("POLYGON ((0 0, 10 0, 10 10, 0 10, 0 0))")));
    const qint64 inner =
        layer.AddGeometry(*TGisGeometry::FromWKT(QStringLiteral("POLYGON ((2 2, 4 2, 4 4, 2 4, 2 2))")));
    const qint64 near = layer.AddPoint(20, 0);
    const qint64 twin = layer.AddPoint(20, 0);
    EXPECT_EQ(layer.Locate(QPointF(5, 5), 0), square);
    // In both polygons: the first.
    EXPECT_EQ(layer.Locate(QPointF(3, 3), 0), square);
    EXPECT_NE(layer.Locate(QPointF(3, 3), 0), inner);
    // On the boundary counts.
    EXPECT_EQ(layer.Locate(QPointF(10, 5), 0), square);
    // The point (20, 0) is about 1.12 away: outside tolerance 0, inside tolerance 2. The answer 0
    // means nothing was found and can't be mistaken for a feature, since UIDs start at 1.
    EXPECT_EQ(layer.Locate(QPointF(19, 0.5), 0), 0);
    EXPECT_EQ(layer.Locate(QPointF(19, 0.5), 2), near);
    EXPECT_NE(layer.Locate(QPointF(19, 0.5), 2), twin);
    // The square's edge lies 6 away, the point 4.
    EXPECT_EQ(layer.Locate(QPointF(16, 0), 5), near);
    EXPECT_EQ(layer.Locate(QPointF(50, 50), 5), 0);
}

// A layer of ten features and the same features in OGR's memory driver,
// whose attribute filter is the oracle.
class Conditions : public KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        memory.reset(
            GetGDALDriverManager()->GetDriverByName("Memory")->Create("", 0, 0, 0, GDT_Unknown, nullptr));
        oracle = memory->CreateLayer("oracle", nullptr, wkbPoint, nullptr);
        // The UIDs run from 1 to 10 in the order of these rows, which the conditions by FID rely
        // on: 7 is the row named GIS_UID. The other names bring in an underscore, a quote, a
        // lower-case letter and an empty text.
        const struct {
            const char* Name;
            int Depth;
            double Value;
            const char* Date;
        } rows[] = {
            {"B1", 3, 1.5, "2024-01-05"}, {"B12", 5, 2.25, nullptr},         {"B_2", 9, 4.0, "2023-12-31"},
            {"BX2", 11, 0.5, nullptr},    {"O'Brien", 3, 7.5, "2024-06-01"}, {"b7", 5, 3.0, "2022-02-02"},
            {"GIS_UID", 1, 1.0, nullptr}, {"Well 8", 8, 8.0, "2024-01-01"},  {"W9", 0, -1.0, "2021-03-04"},
            {"", 2, 2.0, nullptr},
        };
        for (TGisVectorLayer* l : {&layer}) {
            l->AddField(QStringLiteral("NAME"), OFTString, 20);
            l->AddField(QStringLiteral("DEPTH"), OFTInteger);
            l->AddField(QStringLiteral("VAL"), OFTReal, 10, 3);
            l->AddField(QStringLiteral("DATUM"), OFTDate);
        }
        // The same definitions in the same order keep the field indexes equal in both layers.
        for (int f = 0; f < layer.FieldCount(); ++f) {
            OGRFieldDefn field(layer.Field(f));
            oracle->CreateField(&field);
        }
        for (const auto& row : rows) {
            auto feature = layer.NewFeature();
            feature->SetField(0, row.Name);
            feature->SetField(1, row.Depth);
            feature->SetField(2, row.Value);
            // Without a date the field stays unset, which is what IS NULL finds: rows 2, 4, 7 and
            // 10.
            if (row.Date) feature->SetField(3, row.Date);
            feature->SetGeometryDirectly(new OGRPoint(row.Value, row.Depth));
            const qint64 uid = layer.AddFeature(std::move(feature));
            OGRFeature copy(oracle->GetLayerDefn());
            copy.SetFrom(layer.Feature(uid));
            // SetFrom doesn't carry the FID over, so it is set by hand; without it the two lists
            // of UIDs could not be compared.
            copy.SetFID(uid);
            ASSERT_EQ(oracle->CreateFeature(&copy), OGRERR_NONE);
        }
    }
    std::vector<qint64> Oracle(const QString& Where)
    {
        TGisErrorScope quiet;
        std::vector<qint64> uids;
        EXPECT_EQ(oracle->SetAttributeFilter(Where.toUtf8().constData()), OGRERR_NONE);
        // Reading starts again at the first feature, whatever an earlier query left. The filter
        // itself stays on the layer until the next call replaces it.
        oracle->ResetReading();
        while (OGRFeatureUniquePtr f{oracle->GetNextFeature()})
            uids.push_back(f->GetFID());
        return uids;
    }

    TGisVectorLayer layer;
    GDALDatasetUniquePtr memory;
    // Owned by the dataset in memory, so it is not released here and is valid only as long as that
    // is.
    OGRLayer* oracle = nullptr;
};

TEST_F(Conditions, SelectionsAgreeWithOGRsOwnEvaluation)
{
    // GIS_UID is a name OGR's layer doesn't know, so those cases give the oracle the FID form. By
    // hand, the condition with DEPTH * 2 takes rows 3 (18 > 14) and 4 (22 > 10.5), and BETWEEN
    // takes both its ends: rows 1, 2, 3, 6 and 10.
    const struct {
        const char* Condition;
        const char* OracleCondition;  // null: the same text
    } cases[] = {
        {"FID = 7", nullptr},
        {"GIS_UID = 7", "FID = 7"},
        {"gis_uid > 8", "FID > 8"},
        {"NAME = 'GIS_UID'", nullptr},
        {"NAME LIKE 'B%'", nullptr},
        {"NAME LIKE 'B_2'", nullptr},
        {"DEPTH IN (3, 5, 9)", nullptr},
        {"VAL BETWEEN 1.5 AND 4", nullptr},
        {"DATUM IS NULL", nullptr},
        {"NAME = 'O''Brien'", nullptr},
        {"DEPTH * 2 > VAL + 10 AND NOT NAME LIKE 'W%'", nullptr},
        // Rows without a date make OGR complain for each; the answer stands.
        {"DATUM > '2023/12/31'", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Condition);
        TGisCondition condition;
        QString error;
        ASSERT_TRUE(condition.Compile(layer, QString::fromUtf8(c.Condition), &error)) << error.toStdString();
        const std::vector<qint64> expected =
            Oracle(QString::fromUtf8(c.OracleCondition ? c.OracleCondition : c.Condition));
        // Two empty lists would agree without proving anything.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(layer.Select(condition), expected);
    }
    // A blank text is a valid condition and takes every feature, unlike one that failed to
    // compile, which takes none.
    TGisCondition all;
    ASSERT_TRUE(all.Compile(layer, QStringLiteral("  ")));
    EXPECT_EQ(layer.Select(all).size(), 10u);
}

TEST_F(Conditions, ARawQuoteOrAnUnknownFieldIsAnErrorForTheCaller)
{
    for (const char* text : {"NAME = 'O'Brien'", "MISSING = 3", "DEPTH = = 3"}) {
        SCOPED_TRACE(text);
        TGisCondition condition;
        QString error;
        EXPECT_FALSE(condition.Compile(layer, QString::fromUtf8(text), &error));
        // The message must quote the condition, so that the user can see which text was refused.
        EXPECT_TRUE(error.contains(QString::fromUtf8(text))) << error.toStdString();
        EXPECT_FALSE(condition.IsCompiled());
        EXPECT_TRUE(layer.Select(condition).empty());
    }
}

TEST_F(Conditions, GisUidIsRewrittenOutsideTextsOnly)
{
    EXPECT_EQ(TGisCondition::RewriteUID(QStringLiteral("GIS_UID = 3 OR NAME = 'GIS_UID' OR \"GIS_UID\" < 2")),
              QStringLiteral("FID = 3 OR NAME = 'GIS_UID' OR FID < 2"));
    // Only the whole word is rewritten, not a longer name that contains it, and the doubled quote
    // in 'it''s' doesn't end the text.
    EXPECT_EQ(
        TGisCondition::RewriteUID(QStringLiteral("MY_GIS_UID = 1 AND GIS_UIDX = 2 AND 'it''s GIS_UID'")),
        QStringLiteral("MY_GIS_UID = 1 AND GIS_UIDX = 2 AND 'it''s GIS_UID'"));
    // A layer with a field of that name keeps it.
    TGisVectorLayer own;
    own.AddField(QStringLiteral("GIS_UID"), OFTInteger);
    auto f = own.NewFeature();
    // The only feature has UID 1. Were the name rewritten here too, FID = 42 would find nothing,
    // so the one hit proves that the field was read.
    f->SetField(0, 42);
    own.AddFeature(std::move(f));
    TGisCondition condition;
    ASSERT_TRUE(condition.Compile(own, QStringLiteral("GIS_UID = 42")));
    EXPECT_EQ(own.Select(condition).size(), 1u);
}

}  // namespace
