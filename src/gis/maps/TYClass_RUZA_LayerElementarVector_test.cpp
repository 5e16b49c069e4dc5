/*
 * Exercises a vector map layer against a grid of a hundred points, with small purpose-made layers
 * for areas, lines and the choice between neighbouring shapes. The tests play the user by setting
 * the map's mouse position, rectangle, method, mode and Shift, then calling the layer's handler,
 * which reads them from the map. Results are read back from two places that must agree: the kit
 * layer's selected UIDs and the layer's own list of object IDs. Rectangle selection is also
 * compared with the counts of the external ogrinfo tool. Later steps of a test often build on the
 * selection, scope or settings left by earlier ones, so their order matters.
 */
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"

#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/MapsTestFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// Gives each test a fresh map with the point layer. The members are built before SetUp runs and
// destroyed in reverse order, so the map and its layer go while the class registry and the text
// table still exist.
class VectorLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        // The expected numbers rest on this grid: point n (0 to 99) lies at x = 500000 + 10 * (n
        // mod 10), y = 5700000 + 10 * (n div 10). Its UID is n + 1, its ID is 100 - n and its NAME
        // is "P" followed by n. So n = 32 is UID 33, ID 68, "P32" at (500020, 5700030).
        M = MakeMapWithLayer(HundredPoints());
        // A fatal failure here keeps the test body from running, so Points() can dereference the
        // pointer without a check of its own.
        ASSERT_NE(M.Layer->TatukVectorLayer(), nullptr);
    }
    TGisVectorLayer& Points() { return *M.Layer->TatukVectorLayer(); }
    std::vector<qint64> Selected() { return Points().SelectedUIDs(); }
    // The selection of a rectangle from the map's last mouse action.
    void SelectRect(const QRectF& Rect, bool Shift = false)
    {
        // The handler takes no arguments and reads the rectangle and the key state from the map,
        // so both must be set before the call.
        M.Map->MouseRect = Rect;
        // Written on every call, so a Shift from an earlier selection does not carry over into the
        // next one.
        M.Map->Shift = Shift;
        M.Layer->OnDoSelectRect();
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    TMapWithLayer M;
};

// ogrinfo's count of the features of the layer's GeoPackage copy whose box
// meets the rectangle.
int OgrCount(const QString& File, const QRectF& Rect)
{
    // Passes the rectangle as smallest x, smallest y, largest x, largest y. The rectangles are
    // built with the smaller y first, so top() is the lower bound here although y grows northwards
    // in the map.
    QProcess process;
    process.start(QStringLiteral("ogrinfo"),
                  {QStringLiteral("-ro"), QStringLiteral("-so"), QStringLiteral("-spat"),
                   QString::number(Rect.left(), 'f', 3), QString::number(Rect.top(), 'f', 3),
                   QString::number(Rect.right(), 'f', 3), QString::number(Rect.bottom(), 'f', 3), File,
                   QStringLiteral("points")});
    // The wait is in milliseconds. A tool that cannot be started or does not finish in time gives
    // -1, as does output without a count, which keeps a failed run apart from a true count of 0.
    if (!process.waitForFinished(20000)) return -1;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(VectorLayers, ARectangleSelectsExactlyThePointsInsideAsOgrinfoCountsThem)
{
    // The directory and the copy in it are removed when the test ends, so it must outlive the last
    // OgrCount call.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("points.gpkg"));
    // The kit layer is named by its GUID: the copy gets a plain name.
    ASSERT_TRUE(TGisLayerFactory::WriteVectorToGeoPackage(Points(), file, QStringLiteral("points")));
    // By the grid these hold 6, 9, 100, 0 and 1 points. The second has points exactly on its
    // border, which count as inside: x and y each take 10, 20 and 30.
    const QRectF rects[] = {
        QRectF(QPointF(500015, 5700015), QPointF(500045, 5700035)),  // 3 x 2 inside
        QRectF(QPointF(500010, 5700010), QPointF(500030, 5700030)),  // corners on points
        QRectF(QPointF(499000, 5699000), QPointF(501000, 5701000)),  // all
        QRectF(QPointF(500001, 5700001), QPointF(500009, 5700009)),  // between points
        QRectF(QPointF(500085, 5700085), QPointF(500200, 5700200)),  // over the edge
    };
    for (const QRectF& rect : rects) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(rect.left())
                         .arg(rect.top())
                         .arg(rect.width())
                         .arg(rect.height())
                         .toStdString());
        SelectRect(rect);
        const int expected = OgrCount(file, rect);
        // Stops the test when ogrinfo gave no count; otherwise -1 would be compared with the size
        // of the selection.
        ASSERT_GE(expected, 0);
        EXPECT_EQ(int(Selected().size()), expected);
        // Equal counts could still hide wrong points, so each selected point is checked against
        // the rectangle, borders included.
        for (const qint64 uid : Selected()) {
            const OGRPoint* p = Points().Feature(uid)->GetGeometryRef()->toPoint();
            EXPECT_TRUE(p->getX() >= rect.left() && p->getX() <= rect.right() && p->getY() >= rect.top() &&
                        p->getY() <= rect.bottom());
        }
    }
    // Fixed numbers pin the tool's own result, so that the comparison in the loop does not rest on
    // ogrinfo alone.
    EXPECT_EQ(OgrCount(file, rects[0]), 6);
    EXPECT_EQ(OgrCount(file, rects[1]), 9);
}

TEST_F(VectorLayers, ShiftAddsInversionGivesTheComplementAndTheIDsFollowTheFieldsOrder)
{
    SelectRect(QRectF(QPointF(499995, 5699995), QPointF(500015, 5700005)));  // n = 0, 1
    // UIDs are n + 1, so n = 0 and 1 give 1 and 2, while their IDs are 100 and 99. Sorted as text,
    // "100" would come before "99"; the list must compare them as numbers.
    EXPECT_EQ(Selected(), (std::vector<qint64>{1, 2}));
    // The IDs 100 - n in the field's (numeric) order.
    EXPECT_EQ(M.Layer->SelectedObjectIDs(), (QStringList{QStringLiteral("99"), QStringLiteral("100")}));
    // Only the point at (500090, 5700090) lies inside: n = 99, UID 100, ID 1. It comes last among
    // the UIDs but first in the ID list.
    SelectRect(QRectF(QPointF(500085, 5700085), QPointF(500095, 5700095)), true);  // n = 99
    EXPECT_EQ(Selected(), (std::vector<qint64>{1, 2, 100}));
    EXPECT_EQ(M.Layer->SelectedObjectIDs(),
              (QStringList{QStringLiteral("1"), QStringLiteral("99"), QStringLiteral("100")}));
    // Without Shift a new rectangle replaces the selection.
    SelectRect(QRectF(QPointF(500085, 5700085), QPointF(500095, 5700095)));
    EXPECT_EQ(Selected(), (std::vector<qint64>{100}));

    SelectRect(QRectF(QPointF(499995, 5699995), QPointF(500015, 5700005)));
    M.Layer->InvertSelection();
    const std::vector<qint64> inverted = Selected();
    // 100 points less the two selected leave 98: UIDs 3 to 100, with IDs 98 down to 1. The ID list
    // must be rebuilt to match, from "1" to "98".
    ASSERT_EQ(inverted.size(), 98u);
    EXPECT_EQ(inverted.front(), 3);
    EXPECT_EQ(M.Layer->SelectedObjectIDs().size(), 98);
    EXPECT_EQ(M.Layer->SelectedObjectIDs().front(), QStringLiteral("1"));
    EXPECT_EQ(M.Layer->SelectedObjectIDs().back(), QStringLiteral("98"));
    // A second inversion must restore both the selection and the ID list exactly.
    M.Layer->InvertSelection();
    EXPECT_EQ(Selected(), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(M.Layer->SelectedObjectIDs(), (QStringList{QStringLiteral("99"), QStringLiteral("100")}));
}

TEST_F(VectorLayers, WhenASelectionIsClearedFirst)
{
    const struct {
        TEGIS_CurrentMethod Method;
        TEGIS_SelectionMode Mode;
        bool Shift;
        bool Cleared;
    } cases[] = {
        {methSelect, selModeNew, false, true},  {methSelect, selModeNew, true, false},
        {methSelect, selModeAdd, false, false}, {methSelect, selModeRem, false, false},
        {methHotlink, selModeAdd, true, true},
    };
    for (const auto& c : cases) {
        // Packs the case into one number for the failure message: method in the hundreds, mode in
        // the tens, Shift in the units.
        SCOPED_TRACE(int(c.Method) * 100 + int(c.Mode) * 10 + int(c.Shift));
        // Selected anew for each case, since an earlier case may have cleared it.
        M.Layer->SelectShape(5, true);
        M.Map->Method = c.Method;
        M.Map->Selection = c.Mode;
        M.Map->Shift = c.Shift;
        M.Layer->DeselectIfNessesary();
        EXPECT_EQ(Points().Selected(5), !c.Cleared);
        EXPECT_EQ(M.Layer->SelectedObjectIDs().isEmpty(), c.Cleared);
    }
}

TEST_F(VectorLayers, AClickSelectsTheShapeWithinFivePixels)
{
    // 200 map units over 400 pixels: five pixels are 2.5 units.
    M.Map->MouseDown = QPointF(500022, 5700031);  // 2.2 from n = 32
    M.Layer->OnDoSelect();
    EXPECT_EQ(Selected(), (std::vector<qint64>{33}));
    M.Map->MouseDown = QPointF(500025, 5700035);  // 7 from every point
    // A click that hits nothing also drops the shape selected by the click before.
    M.Layer->OnDoSelect();
    EXPECT_TRUE(Selected().empty());
    // Of the shapes in the scope: the nearest one is out, the next is taken.
    auto pair = std::make_unique<TGisVectorLayer>(QStringLiteral("pair"));
    pair->SetEPSG(25832);
    const int kind = pair->AddField(QStringLiteral("KIND"), OFTString, 2);
    pair->Feature(pair->AddPoint(500000, 5700000))->SetField(kind, "A");
    pair->Feature(pair->AddPoint(500001.5, 5700000))->SetField(kind, "B");
    // The layer is moved into the map and the local pointer is null afterwards, so the shapes are
    // reached through two.Layer from here on.
    TMapWithLayer two = MakeMapWithLayer(std::move(pair));
    ASSERT_TRUE(two.Layer->SetScopeCondition(QStringLiteral("KIND = 'B'")));
    // 0.2 units from shape A but 1.3 from shape B. The scope has to be applied while searching:
    // finding the nearest shape first and then testing it would give no hit.
    two.Map->MouseDown = QPointF(500000.2, 5700000);
    two.Layer->OnDoSelect();
    EXPECT_EQ(two.Layer->TatukVectorLayer()->SelectedUIDs(), (std::vector<qint64>{2}));
    EXPECT_EQ(two.Layer->GetFieldValuesAtPoint(QPointF(500000.2, 5700000), QStringLiteral("KIND")),
              QStringLiteral("B"));
    // Not selectable: nothing happens.
    M.Layer->SelectShape(1, true);
    // The next click lies exactly on n = 32. With selection switched off it must neither select
    // UID 33 nor clear the selected UID 1.
    M.Layer->LayerBasic()->SetObjectsSelectable(false);
    M.Map->MouseDown = QPointF(500020, 5700030);
    M.Layer->OnDoSelect();
    EXPECT_EQ(Selected(), (std::vector<qint64>{1}));
}

TEST_F(VectorLayers, ZoomingToAShapeAndTheValueAtAPoint)
{
    TGisViewport& view = M.Map->Viewer->Viewport();
    M.Layer->ZoomToShape(45);  // n = 44 at (500040, 5700040)
    EXPECT_EQ(view.Center(), QPointF(500040, 5700040));
    const double resolution = view.Resolution();
    // The layer's UIDs end at 100, so this shape does not exist and the view must stay as it was.
    M.Layer->ZoomToShape(4711);
    EXPECT_EQ(view.Resolution(), resolution);
    // The point is 1.4 units from n = 44, near enough for a hit. The next one lies in the middle
    // of four grid points, about 7 units from each, and gives an empty text.
    EXPECT_EQ(M.Layer->GetFieldValuesAtPoint(QPointF(500041, 5700039), QStringLiteral("NAME")),
              QStringLiteral("P44"));
    EXPECT_EQ(M.Layer->GetFieldValuesAtPoint(QPointF(500045, 5700045), QStringLiteral("NAME")), QString());
    // An unknown field gives an empty text even when a shape lies exactly at the point.
    EXPECT_EQ(M.Layer->GetFieldValuesAtPoint(QPointF(500040, 5700040), QStringLiteral("NOPE")), QString());

    // An area: its box, shown a little smaller.
    auto areas = std::make_unique<TGisVectorLayer>(QStringLiteral("areas"));
    areas->SetEPSG(25832);
    areas->AddGeometry(*TGisGeometry::FromWKT(QStringLiteral(
        "POLYGON((500000 5700000,500100 5700000,500100 5700050,500000 5700050,500000 5700000))")));
    TMapWithLayer m = MakeMapWithLayer(std::move(areas));
    TGisViewport& other = m.Map->Viewer->Viewport();
    m.Layer->ZoomToShape(1);
    EXPECT_EQ(other.Center(), QPointF(500050, 5700025));
    const QRectF shown = other.VisibleExtent();
    // The box is 100 wide and is to fill 80 percent of the view's width: 100 / 0.8 = 125. The
    // height follows from the view's proportions, so it is just checked to hold the box's 50.
    EXPECT_NEAR(shown.width(), 100 / 0.8, 1e-6);
    EXPECT_GE(shown.height(), 50.0);
}

TEST_F(VectorLayers, ValueListsKeepLayerOrderAndStopAtTheMaximum)
{
    TRUZAValueList values;
    // The same list is handed to each call that follows, so the expected sizes also show that a
    // call replaces the old contents instead of adding to them.
    ASSERT_TRUE(M.Layer->GetFieldValues(QStringLiteral("NAME"), QString(), values, false, 3, false));
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0].Value, QStringLiteral("P0"));
    EXPECT_EQ(values[2].Value, QStringLiteral("P2"));
    // Without objects the entries carry no UID and it stays 0.
    EXPECT_EQ(values[0].UID, 0);
    // Duplicates are dropped at their first occurrence: "B" first appears at n = 1, so its entry
    // carries UID 2. The field name is matched without regard to case.
    ASSERT_TRUE(M.Layer->GetFieldValues(QStringLiteral("kind"), QString(), values, true, -1, true));
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].Value, QStringLiteral("A"));
    EXPECT_EQ(values[1].UID, 2);
    // ID > 97 leaves n = 0, 1 and 2 (IDs 100, 99, 98); n = 1 is of kind B and drops out.
    ASSERT_TRUE(M.Layer->GetFieldValues(QStringLiteral("NAME"), QStringLiteral("ID > 97 AND KIND = 'A'"),
                                        values, false, -1, true));
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].Value, QStringLiteral("P0"));
    EXPECT_EQ(values[1].Value, QStringLiteral("P2"));
    // A condition that does not compile says so and lists nothing.
    QString error;
    // The quote after O ends the text, so the rest cannot be parsed. The list still holds two
    // values from the call before and must come back empty.
    EXPECT_FALSE(M.Layer->GetFieldValues(QStringLiteral("NAME"), QStringLiteral("NAME = 'O'Brien'"), values,
                                         false, -1, false, &error));
    EXPECT_TRUE(values.isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // Fields: in order, found without regard to case.
    EXPECT_EQ(M.Layer->FieldNames(),
              (QStringList{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("KIND")}));
    TRUZAFieldList numeric;
    M.Layer->GetNumericFieldNames(numeric, lo_ElementarLayer);
    ASSERT_EQ(numeric.size(), 1);
    EXPECT_EQ(numeric[0].Name, QStringLiteral("ID"));
    EXPECT_EQ(numeric[0].Layer, M.Layer);
    ASSERT_NE(M.Layer->GetFieldInfo(QStringLiteral("name")), nullptr);
    EXPECT_EQ(M.Layer->GetFieldInfo(QStringLiteral("NOPE")), nullptr);
    EXPECT_TRUE(M.Layer->HasPoints());
    EXPECT_FALSE(M.Layer->HasLines());
    EXPECT_FALSE(M.Layer->HasPolygons());
}

// The scope hides what it does not hold for; a scope that does not compile
// goes on the error stack and hides everything rather than nothing.
TEST_F(VectorLayers, TheScopeFiltersEveryWalkAndABrokenScopeShowsNothing)
{
    ASSERT_TRUE(M.Layer->SetScopeCondition(QStringLiteral("KIND = 'A'")));
    EXPECT_TRUE(M.Layer->HasScopeCondition());
    TRUZAValueList values;
    M.Layer->GetFieldValues(QStringLiteral("NAME"), values, false);
    EXPECT_EQ(values.size(), 50);
    SelectRect(QRectF(QPointF(499995, 5699995), QPointF(500015, 5700005)));  // n = 0, 1
    EXPECT_EQ(Selected(), (std::vector<qint64>{1}));
    M.Layer->InvertSelection();
    // Inversion stays within the scope: 50 shapes of kind A less the one selected, not 99.
    EXPECT_EQ(Selected().size(), 49u);
    EXPECT_TRUE(M.Layer->ErrorStack().isEmpty());

    EXPECT_FALSE(M.Layer->SetScopeCondition(QStringLiteral("KIND = = 'A'")));
    EXPECT_EQ(M.Layer->ErrorStack().size(), 1);
    EXPECT_TRUE(M.Layer->HasLoadErrors());
    M.Layer->GetFieldValues(QStringLiteral("NAME"), values, false);
    EXPECT_TRUE(values.isEmpty());
    for (const qint64 uid : Points().UIDs())
        EXPECT_TRUE(Points().Hidden(uid));

    // An empty condition removes the scope, which also brings back the shapes hidden by the broken
    // one.
    ASSERT_TRUE(M.Layer->SetScopeCondition(QString()));
    M.Layer->GetFieldValues(QStringLiteral("NAME"), values, false);
    EXPECT_EQ(values.size(), 100);
}

TEST_F(VectorLayers, ASelectConditionSelectsExactlyItsShapesAndReports)
{
    M.Layer->SelectShape(50, true);
    // P3 and P7 are UIDs 4 and 8; GIS_UID addresses a shape by its UID rather than by a field of
    // the layer. UID 50, selected before, must be gone.
    ASSERT_TRUE(M.Layer->SetSelectCondition(QStringLiteral("NAME IN ('P3', 'P7') OR GIS_UID = 10")));
    EXPECT_EQ(Selected(), (std::vector<qint64>{4, 8, 10}));
    // The whole condition reports one change, not one per shape, and the direct SelectShape call
    // before it reports none.
    EXPECT_EQ(M.Map->SelectionChanges, 1);
    // A quote inside a text value is doubled.
    EXPECT_TRUE(M.Layer->SetSelectCondition(QStringLiteral("NAME = 'O''Brien'")));
    // The condition is valid but matches no shape, which empties the selection and still counts as
    // success.
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(M.Layer->SetSelectCondition(QStringLiteral("NAME = 'O'Brien'")));
    EXPECT_TRUE(Selected().empty());
}

TEST_F(VectorLayers, MatchingShapesAreThoseNotDisjointFromTheShape)
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("areas"));
    const int name = layer->AddField(QStringLiteral("NAME"), OFTString, 8);
    // The query shape is equal to A. Sharing an edge, as B does, or crossing it, as D does, is
    // enough for a match; C and E have no point in common with it.
    const char* shapes[][2] = {{"A", "POLYGON((0 0,10 0,10 10,0 10,0 0))"},
                               {"B", "POLYGON((10 0,20 0,20 10,10 10,10 0))"},  // touches A
                               {"C", "POLYGON((30 0,40 0,40 10,30 10,30 0))"},  // apart
                               {"D", "LINESTRING(-5 5,5 5)"},                   // crosses A
                               {"E", "LINESTRING(12 12,18 18)"}};               // in A's box? no
    for (const auto& s : shapes) {
        const qint64 uid = layer->AddGeometry(*TGisGeometry::FromWKT(QString::fromLatin1(s[1])));
        layer->Feature(uid)->SetField(name, s[0]);
    }
    TMapWithLayer m = MakeMapWithLayer(std::move(layer));
    const auto a = TGisGeometry::FromWKT(QStringLiteral("POLYGON((0 0,10 0,10 10,0 10,0 0))"));
    EXPECT_EQ(m.Layer->GetFieldValuesByMatchingShape(*a, QStringLiteral("NAME")), QStringLiteral("A;B;D"));
    const auto point = TGisGeometry::FromWKT(QStringLiteral("POINT(35 5)"));
    // The point lies inside C, so a query shape without any area finds the polygon around it.
    EXPECT_EQ(m.Layer->GetFieldValuesByMatchingShape(*point, QStringLiteral("NAME")), QStringLiteral("C"));
    EXPECT_EQ(m.Layer->GetFieldValuesByMatchingShape(*point, QStringLiteral("NOPE")), QString());
    EXPECT_TRUE(m.Layer->HasPolygons());
    EXPECT_TRUE(m.Layer->HasLines());
    EXPECT_FALSE(m.Layer->HasPoints());
}

TEST_F(VectorLayers, StyleColoursAreNormalisedToRedGreenBlue)
{
    // Hexadecimal input is read as blue, green, red and written as red, green, blue: $123456
    // becomes $563412, and the short $FF stands for $0000FF, hence pure red. Decimal triples are
    // already in red, green, blue order: 10:20:255 gives 0A, 14, FF. Unknown names, parts above
    // 255, lines without a key and keys that are not colours stay untouched. In the last row the
    // blank before the equals sign and the carriage return survive, while the blank after the sign
    // goes.
    const struct {
        const char* Line;
        const char* Normalised;
    } lines[] = {
        {"FillColor=red", "FillColor=$FF0000"},
        {"LineColor=10:20:255", "LineColor=$0A14FF"},
        {"OutlineColor=$FF", "OutlineColor=$FF0000"},
        {"Size=4", "Size=4"},
        {"Marker.Color=SkyBlue", "Marker.Color=SkyBlue"},
        {"areacolor=$123456", "areacolor=$563412"},
        {"Color=Navy", "Color=$000080"},
        {"LabelColor=300:0:0", "LabelColor=300:0:0"},
        {"=red", "=red"},
        {"[Section]", "[Section]"},
        {"Line.Color = 0:0:0\r", "Line.Color =$000000\r"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.Line);
        EXPECT_EQ(TYClass_RUZA_LayerElementarVector::NormalizeStyleColors(QString::fromLatin1(l.Line)),
                  QString::fromLatin1(l.Normalised));
    }
    // Several lines at once: the section line, the line breaks and the missing break at the end
    // must be kept.
    M.Layer->LayerBasic()->SetLayerConfigString(QStringLiteral("[A]\nFillColor=lime\nSize=4"));
    EXPECT_EQ(M.Layer->StyleLayerConfigString(), QStringLiteral("[A]\nFillColor=$00FF00\nSize=4"));
}

TEST_F(VectorLayers, TheJSONExportWritesTheFeatures)
{
    QTemporaryDir dir;
    const QString json = M.Layer->WEBMAP_ExportToJSON(dir.filePath(QStringLiteral("layer.tmp")));
    EXPECT_TRUE(json.contains(QStringLiteral("FeatureCollection")));
    // The quotes are part of the search, so the count is of the geometry type itself, one for each
    // feature.
    EXPECT_EQ(json.count(QStringLiteral("\"Point\"")), 100);
    // Shows that the field values are written along with the geometries.
    EXPECT_TRUE(json.contains(QStringLiteral("\"P42\"")));
    const QString exported = M.Layer->SaveToJSONExportString();
    EXPECT_TRUE(exported.contains(QStringLiteral("StyleLayerConfigString"))) << exported.toStdString();
    EXPECT_TRUE(exported.contains(QStringLiteral("\"Points\""))) << exported.toStdString();
}

// ---- Quick search ---------------------------------------------------------------------------

TEST_F(VectorLayers, QuickSearchNeedsItsFieldAndTheDefaultHitCentresZoomsAndFlashes)
{
    TYClass_RUZA_QuickSearchParams* quick = M.Layer->LayerBasic()->QuickSearchParams();
    EXPECT_EQ(quick->Layer(), M.Layer);
    quick->SetUseQuickSearch(true);
    // Switching quick search on is not enough: the layer must also have the search field, and the
    // preset one is missing here.
    EXPECT_FALSE(quick->CanQuickSearch());  // no field SHORTNAME
    quick->SetSearchField(QStringLiteral("name"));
    EXPECT_TRUE(quick->CanQuickSearch());
    TRUZAValueList values;
    quick->UpdatePrefetchedFieldValues(values);
    ASSERT_EQ(values.size(), 100);
    // The prefetched values carry UIDs, which is what DoQuickSearch takes to find the shape again.
    EXPECT_EQ(values[12].UID, 13);

    M.Layer->SelectShape(1, true);
    quick->DoQuickSearch(values[12].UID);  // n = 12 at (500020, 5700010)
    const TGisViewport& view = M.Map->Viewer->Viewport();
    EXPECT_EQ(view.Center(), QPointF(500020, 5700010));
    EXPECT_DOUBLE_EQ(1.0 / view.Resolution(), 0.75);
    ASSERT_EQ(M.Map->Flashed.size(), 1u);
    EXPECT_EQ(M.Map->Flashed[0].second, 13);
    // With the default settings a hit moves the view and flashes the shape but leaves the
    // selection alone and reports no change.
    EXPECT_EQ(Selected(), (std::vector<qint64>{1}));
    EXPECT_EQ(M.Map->SelectionChanges, 0);

    M.Map->Settings->RUZA_BehaviorQuickSearch()->SetUseSelect(true);
    M.Map->Settings->RUZA_BehaviorQuickSearch()->SetUseFlash(false);
    quick->DoQuickSearch(20);
    // With selecting switched on, the hit replaces the earlier selection of UID 1 and reports one
    // change.
    EXPECT_EQ(Selected(), (std::vector<qint64>{20}));
    EXPECT_EQ(M.Map->SelectionChanges, 1);
    // Still the one flash of the first hit: flashing was switched off before the second.
    EXPECT_EQ(M.Map->Flashed.size(), 1u);
    // Without user settings a hit does nothing.
    M.Map->Settings.reset();
    quick->DoQuickSearch(30);
    EXPECT_EQ(Selected(), (std::vector<qint64>{20}));
}

}  // namespace
