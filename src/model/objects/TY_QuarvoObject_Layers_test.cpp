#include "model/objects/IQuarvoLayerSelection.h"
#include "model/objects/LayersTestSupport.h"

#include <cmath>

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

class LayerTables : public LayersFixture {
protected:
    // "BOR": plain layers LAY (2, DEPTH) and layers with components LAYC (2).
    QuarvoPtr<TYClass_QuarvoObject> Borehole()
    {
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDE", "N", 10}}, "BOH", true);
        LayerStructure("LAY", 2, false, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        LayerStructure("LAYC", 2, true,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTHFROM", "N", 10}, {"DEPTHTO", "N", 10},
                        {"LAYERID", "N", 10}, {"LAYERCNTR", "N", 10}, {"SOIL"}});
        Type("BOR", {"LOC", "LAY", "LAYC"});
        return NewObject("BOR");
    }
    // Three main layers to 1, 2, 3 m; the second has components 1.2-1.5 and 1.5-1.8.
    static void FillComponents(TYClass_Table& T)
    {
        Row(T, {{"DEPTHTO", "1"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}, {"SOIL", "m1"}});
        Row(T, {{"DEPTHTO", "2"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"SOIL", "m2"}});
        Row(T, {{"DEPTHTO", "3"}, {"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"SOIL", "m3"}});
        Row(T, {{"DEPTHFROM", "1.2"}, {"DEPTHTO", "1.5"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", "c1"}});
        Row(T, {{"DEPTHFROM", "1.5"}, {"DEPTHTO", "1.8"}, {"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"SOIL", "c2"}});
    }
    static QStringList Soils(const QList<TYClass_Record*>& Records, const TYClass_Table& T)
    {
        QStringList out;
        for (const TYClass_Record* r : Records)
            out << Value(r, T, "SOIL");
        return out;
    }
};

TEST_F(LayerTables, RecordPointersPutComponentsBehindTheirMainLayer)
{
    auto object = Borehole();
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAYC"));
    FillComponents(*t);
    QList<TYClass_Record*> withSubs, mains;
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(QStringLiteral("layc"), true, withSubs), 5);
    EXPECT_EQ(Soils(withSubs, *t), QStringList({"m1", "m2", "c1", "c2", "m3"}));
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(QStringLiteral("LAYC"), false, mains), 3);
    EXPECT_EQ(Soils(mains, *t), QStringList({"m1", "m2", "m3"}));
    QList<TYClass_Record*> none;
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(QStringLiteral("MISSING"), true, none), 0);

    double from = -1, to = -1;
    EXPECT_EQ(object->LAYERS_GetMainFromTo(QStringLiteral("LAYC"), 0, QStringLiteral("SOIL"), from, to), "m1");
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
    EXPECT_EQ(object->LAYERS_GetMainFromTo(QStringLiteral("LAYC"), 1, QString(), from, to), "");
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);

    double minDepth = 0, maxDepth = 0;
    EXPECT_TRUE(object->LAYERS_GetSubMinMax(QStringLiteral("LAYC"), 1, minDepth, maxDepth));
    EXPECT_DOUBLE_EQ(minDepth, 1.2);
    EXPECT_DOUBLE_EQ(maxDepth, 1.8);
    EXPECT_FALSE(object->LAYERS_GetSubMinMax(QStringLiteral("LAYC"), 2, minDepth, maxDepth));
    EXPECT_EQ(minDepth, 1.7e38);
    EXPECT_EQ(maxDepth, -1.7e38);
}

TEST_F(LayerTables, ADepthFindsTheLayerWhoseTopItReachesTheDeeperOneAtABoundary)
{
    auto object = Borehole();
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*t, {{"DEPTH", "1.0"}, {"SOIL", "a"}});
    Row(*t, {{"DEPTH", "2.5"}, {"SOIL", "b"}});
    struct TCase {
        double Depth;
        const char* Soil;
    };
    for (const TCase& c : {TCase{0, "a"}, TCase{0.5, "a"}, TCase{1.0, "b"}, TCase{1.0 + 1e-17, "b"},
                           TCase{2.4999, "b"}, TCase{2.5, "<none>"}, TCase{-0.1, "<none>"}})
        EXPECT_EQ(Value(object->LAYERS_GetRecordByDepth(QStringLiteral("LAY"), c.Depth), *t, "SOIL"), c.Soil)
            << c.Depth;

    TYClass_Table* c = object->TABLES_TableNeeded(QStringLiteral("LAYC"));
    FillComponents(*c);
    // Only main layers are found in a table with components.
    EXPECT_EQ(Value(object->LAYERS_GetRecordByDepth(QStringLiteral("LAYC"), 1.5), *c, "SOIL"), "m2");
    EXPECT_EQ(object->LAYERS_GetRecordByDepth(QStringLiteral("MISSING"), 1.0), nullptr);
}

TEST_F(LayerTables, RecordNeededAppendsMainLayersOrObjectRecords)
{
    auto object = Borehole();
    EXPECT_TRUE(object->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 5, -1, false, false));
    const TYClass_Table* c = object->TABLES_FindTable(QStringLiteral("LAYC"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetRecordCount(), 6);
    EXPECT_EQ(c->GetTypeDependedRecordCount(-1), 6);
    // An index inside the layers without inserting changes nothing.
    EXPECT_FALSE(object->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 2, -1, false, false));
    EXPECT_TRUE(object->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 0, 3, true, false));
    EXPECT_EQ(c->GetTypeDependedRecordCount(3), 1);
    EXPECT_TRUE(object->LAYERS_RecordNeeded(QStringLiteral("LAY"), 5, -1, false, false));
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount(), 6);

    object->LAYERS_DeleteRecord(QStringLiteral("LAYC"), 0, 3);
    EXPECT_EQ(c->GetTypeDependedRecordCount(3), 0);
    object->LAYERS_DeleteRecord(QStringLiteral("LAY"), 0, -1);
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount(), 5);
}

TEST_F(LayerTables, LastDepthIsCheckedAgainstTheEndDepthUnlessTheTableIsEmptyOrFlat)
{
    auto object = Borehole();
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("5"), false, true);
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*t, {{"DEPTH", "0"}});
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(QStringLiteral("LAY")));
    Row(*t, {{"DEPTH", "4"}});
    EXPECT_FALSE(object->LAYERS_CheckLastDepth(QStringLiteral("LAY")));
    Row(*t, {{"DEPTH", "5"}});
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(QStringLiteral("LAY")));
}

TEST_F(LayerTables, TableChoices)
{
    auto object = Borehole();
    EXPECT_EQ(object->LAYERS_FindTableDesc(QStringLiteral("LAYC")), "LAYC");
    EXPECT_EQ(object->LAYERS_FindTableDesc(QStringLiteral("NONE")), "LAY");
    EXPECT_EQ(object->LAYERS_GetDINFormDesc(), "");
    object->TABLES_FindDataStructure(QStringLiteral("LAYC"))->GetDescription()->SetCanPrintDIN4022(true);
    EXPECT_EQ(object->LAYERS_GetDINFormDesc(), "LAYC");
    EXPECT_TRUE(object->LAYERS_IsDINFormularTabDesc(QStringLiteral("layc")));
    EXPECT_FALSE(object->LAYERS_IsDINFormularTabDesc(QStringLiteral("LAY")));
    // The first table with records, unless a main table has some.
    EXPECT_EQ(object->LAYERS_AutoFindTable(), "");
    Row(*object->TABLES_TableNeeded(QStringLiteral("LAYC")), {{"DEPTHTO", "1"}});
    EXPECT_EQ(object->LAYERS_AutoFindTable(), "LAYC");
}

// A selector as the object queries will give it.
struct TFakeSelector : IQuarvoLayerSelector {
    QString Expression, Table;
    bool DataType = false, HasAny = false;
    QString GetExpression() const override { return Expression; }
    bool IsDataTypeSelection() const override { return DataType; }
    bool ContainsHasAny() const override { return HasAny; }
    QString SelectedTable() const override { return Table; }
};
struct TFakePreSelection : IQuarvoLayerPreSelection {
    QList<const IQuarvoLayerSelector*> Selectors;
    QList<const IQuarvoLayerSelector*> GetSelectors() const override { return Selectors; }
};

TEST_F(LayerTables, DepthSelectorsTestTheLayerAtTheBottomDepth)
{
    auto object = Borehole();
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    Row(*t, {{"DEPTH", "1"}, {"SOIL", "S"}});
    Row(*t, {{"DEPTH", "2"}, {"SOIL", "G"}});
    TFakeSelector layer;
    layer.Expression = QStringLiteral("$SOIL$ = 'G'");
    layer.Table = QStringLiteral("LAY");
    TFakeSelector general = layer;
    general.Table = QStringLiteral("LOC");
    TFakeSelector dataType = layer;
    dataType.DataType = true;
    QString used;
    EXPECT_TRUE(object->LAYERS_IsDepthSelector(layer, used));
    EXPECT_EQ(used, "LAY");
    EXPECT_FALSE(object->LAYERS_IsDepthSelector(general, used));
    EXPECT_FALSE(object->LAYERS_IsDepthSelector(dataType, used));

    TFakePreSelection pre;
    pre.Selectors = {&general, &dataType};
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(&pre));
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(nullptr));
    EXPECT_TRUE(object->LAYERS_CheckDepthSelection(nullptr, 1.5));
    pre.Selectors.append(&layer);
    EXPECT_TRUE(object->LAYERS_HasDepthSelection(&pre));
    EXPECT_TRUE(object->LAYERS_CheckDepthSelection(&pre, 1.5));
    EXPECT_FALSE(object->LAYERS_CheckDepthSelection(&pre, 0.5));
    // No layer at the depth fails too.
    EXPECT_FALSE(object->LAYERS_CheckDepthSelection(&pre, 7));
}

}  // namespace
