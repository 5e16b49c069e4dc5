#include "data/tables/structures/TYClass_SystemStructures.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/IQuarvoLayerSelection.h"
#include "model/objects/LayersTestSupport.h"

#include <QTemporaryDir>

#include <cmath>

using namespace ObjectsTest;
using namespace LayersTest;

namespace {

// Borehole() has to come first in a test, since it defines the structures and the object type that
// the tables are created from.
class LayerTables : public LayersFixture {
protected:
    // "BOR": plain layers LAY (2, DEPTH) and layers with components LAYC (2).
    QuarvoPtr<TYClass_QuarvoObject> Borehole()
    {
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ZCOORDE", "N", 10}}, "BOH", true);
        // LAY stores one depth per layer, its bottom, so the top has to come from the layer above
        // it.
        LayerStructure("LAY", 2, false,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        // LAYERID ties components to their main layer, and LAYERCNTR tells the two apart: 0 for a
        // main layer, 1 and up for its components.
        LayerStructure("LAYC", 2, true,
                       {{"PRJ_ID", "C", 6},
                        {"LOCID", "N", 10},
                        {"DEPTHFROM", "N", 10},
                        {"DEPTHTO", "N", 10},
                        {"LAYERID", "N", 10},
                        {"LAYERCNTR", "N", 10},
                        {"SOIL"}});
        // The order counts: TableChoices expects LAY, the first layer table here, as the default.
        Type("BOR", {"LOC", "LAY", "LAYC"});
        return NewObject("BOR");
    }
    // Three main layers to 1, 2, 3 m; the second has components 1.2-1.5 and 1.5-1.8.
    static void FillComponents(TYClass_Table& T)
    {
        // IDs begin at 0, so 0 is a real layer and not a missing one. Main layers get no
        // DEPTHFROM, which makes the tests derive it from the layer above.
        Row(T, {{"DEPTHTO", "1"}, {"LAYERID", "0"}, {"LAYERCNTR", "0"}, {"SOIL", "m1"}});
        Row(T, {{"DEPTHTO", "2"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"SOIL", "m2"}});
        Row(T, {{"DEPTHTO", "3"}, {"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"SOIL", "m3"}});
        // The components stand after the last main layer on purpose: a result in plain table order
        // would put m3 before c1.
        Row(T,
            {{"DEPTHFROM", "1.2"}, {"DEPTHTO", "1.5"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", "c1"}});
        Row(T,
            {{"DEPTHFROM", "1.5"}, {"DEPTHTO", "1.8"}, {"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"SOIL", "c2"}});
    }
    // Turns records into their SOIL texts, so one comparison covers both the choice of records and
    // their order.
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
    // Two lists are needed because the function appends and returns the full size: a reused list
    // would give 8 and not 3.
    QList<TYClass_Record*> withSubs, mains;
    // The lower-case name shows that the table is found whatever the case of its descriptor.
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(QStringLiteral("layc"), true, withSubs), 5);
    EXPECT_EQ(Soils(withSubs, *t), QStringList({"m1", "m2", "c1", "c2", "m3"}));
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(QStringLiteral("LAYC"), false, mains), 3);
    EXPECT_EQ(Soils(mains, *t), QStringList({"m1", "m2", "m3"}));
    QList<TYClass_Record*> none;
    EXPECT_EQ(object->LAYERS_GetLayerRecordPointers(QStringLiteral("MISSING"), true, none), 0);

    // Starting at -1 makes sure that a 0 found afterwards was really written by the call.
    double from = -1, to = -1;
    EXPECT_EQ(object->LAYERS_GetMainFromTo(QStringLiteral("LAYC"), 0, QStringLiteral("SOIL"), from, to),
              "m1");
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 1);
    // An empty field name gives an empty text, yet both depths are filled: layer 1 ends at 2 and
    // begins where layer 0 ends.
    EXPECT_EQ(object->LAYERS_GetMainFromTo(QStringLiteral("LAYC"), 1, QString(), from, to), "");
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);

    double minDepth = 0, maxDepth = 0;
    EXPECT_TRUE(object->LAYERS_GetSubMinMax(QStringLiteral("LAYC"), 1, minDepth, maxDepth));
    EXPECT_DOUBLE_EQ(minDepth, 1.2);
    EXPECT_DOUBLE_EQ(maxDepth, 1.8);
    // Layer 2 exists but has no components, so the result is false and both limits keep their
    // start values.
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
    // The layers cover 0 to 1.0 and 1.0 to 2.5, each without its bottom. So 1.0 already belongs to
    // b, while 2.5 lies below the last layer and -0.1 above the first.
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
    // The table has no layers yet, so index 5 needs six new ones, 0 to 5.
    EXPECT_TRUE(object->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 5, -1, false, false));
    const TYClass_Table* c = object->TABLES_FindTable(QStringLiteral("LAYC"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetRecordCount(), 6);
    EXPECT_EQ(c->GetTypeDependedRecordCount(-1), 6);
    // An index inside the layers without inserting changes nothing.
    EXPECT_FALSE(object->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 2, -1, false, false));
    // Layer 3 has no components, so index 0 is already past the end and one is appended, although
    // inserting was asked for.
    EXPECT_TRUE(object->LAYERS_RecordNeeded(QStringLiteral("LAYC"), 0, 3, true, false));
    EXPECT_EQ(c->GetTypeDependedRecordCount(3), 1);
    // A plain table is filled up to the index in the same way, by the table itself.
    EXPECT_TRUE(object->LAYERS_RecordNeeded(QStringLiteral("LAY"), 5, -1, false, false));
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount(), 6);

    // Index 0 counts within the components of layer 3 and so doesn't touch the first main layer.
    // In LAY below, it is simply the first record.
    object->LAYERS_DeleteRecord(QStringLiteral("LAYC"), 0, 3);
    EXPECT_EQ(c->GetTypeDependedRecordCount(3), 0);
    object->LAYERS_DeleteRecord(QStringLiteral("LAY"), 0, -1);
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount(), 5);
}

TEST_F(LayerTables, LastDepthIsCheckedAgainstTheEndDepthUnlessTheTableIsEmptyOrFlat)
{
    auto object = Borehole();
    // This gives the object an end depth of 5, against which the deepest layer is measured.
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("5"), false, true);
    TYClass_Table* t = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    // A table whose largest depth is 0 has nothing to compare and passes, although 0 is less than
    // 5.
    Row(*t, {{"DEPTH", "0"}});
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(QStringLiteral("LAY")));
    // Now the maximum is 4 and falls short of 5. The next row reaches 5 exactly, which is enough.
    Row(*t, {{"DEPTH", "4"}});
    EXPECT_FALSE(object->LAYERS_CheckLastDepth(QStringLiteral("LAY")));
    Row(*t, {{"DEPTH", "5"}});
    EXPECT_TRUE(object->LAYERS_CheckLastDepth(QStringLiteral("LAY")));
}

TEST_F(LayerTables, TableChoices)
{
    auto object = Borehole();
    EXPECT_EQ(object->LAYERS_FindTableDesc(QStringLiteral("LAYC")), "LAYC");
    // An unknown earlier choice is dropped in favour of the first structure of type 2.
    EXPECT_EQ(object->LAYERS_FindTableDesc(QStringLiteral("NONE")), "LAY");
    EXPECT_EQ(object->LAYERS_GetDINFormDesc(), "");
    // The flag is set on LAYC alone, so the search has to go past LAY, which comes first in the
    // object type.
    object->TABLES_FindDataStructure(QStringLiteral("LAYC"))->GetDescription()->SetCanPrintDIN4022(true);
    EXPECT_EQ(object->LAYERS_GetDINFormDesc(), "LAYC");
    EXPECT_TRUE(object->LAYERS_IsDINFormularTabDesc(QStringLiteral("layc")));
    EXPECT_FALSE(object->LAYERS_IsDINFormularTabDesc(QStringLiteral("LAY")));
    // The first table with records, unless a main table has some.
    EXPECT_EQ(object->LAYERS_AutoFindTable(), "");
    // LAY is still empty, so LAYC is the one candidate even though it comes second.
    Row(*object->TABLES_TableNeeded(QStringLiteral("LAYC")), {{"DEPTHTO", "1"}});
    EXPECT_EQ(object->LAYERS_AutoFindTable(), "LAYC");
}

// A selector as the object queries will give it.
struct TFakeSelector : IQuarvoLayerSelector {
    // With the flags at their defaults, an expression and a layer table are enough to make this a
    // depth selector. Setting a flag turns it away.
    QString Expression, Table;
    bool DataType = false, HasAny = false;
    QString GetExpression() const override { return Expression; }
    bool IsDataTypeSelection() const override { return DataType; }
    bool ContainsHasAny() const override { return HasAny; }
    QString SelectedTable() const override { return Table; }
};
struct TFakePreSelection : IQuarvoLayerPreSelection {
    // The pointers are not owned, so the selectors must live as long as the pre-selection is used.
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
    // Each copy differs from the accepted selector in one point, so a refusal can be traced to the
    // table or to the data type flag.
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
    // Neither of these concerns layers, so the pre-selection as a whole has no depth selection.
    pre.Selectors = {&general, &dataType};
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(&pre));
    EXPECT_FALSE(object->LAYERS_HasDepthSelection(nullptr));
    EXPECT_TRUE(object->LAYERS_CheckDepthSelection(nullptr, 1.5));
    // The two other selectors stay in the list and must not affect the checks that follow.
    pre.Selectors.append(&layer);
    EXPECT_TRUE(object->LAYERS_HasDepthSelection(&pre));
    // Depth 1.5 lies in the layer from 1 to 2 with soil G and matches. Depth 0.5 lies in the one
    // above with soil S and does not.
    EXPECT_TRUE(object->LAYERS_CheckDepthSelection(&pre, 1.5));
    EXPECT_FALSE(object->LAYERS_CheckDepthSelection(&pre, 0.5));
    // No layer at the depth fails too.
    EXPECT_FALSE(object->LAYERS_CheckDepthSelection(&pre, 7));
}

// Layers of a standardised ground description "UGLT" (standard 3 of its
// configuration, loaded from a file of the test), beside a plain layer table
// Y1SRCLAS with the same ground-unit field.
class GroundDescriptionLayers : public LayersFixture {
protected:
    // The configuration has to be in place before the structures and the object are made. It takes
    // the way through a file because CheckLoadUGL reads it from a folder.
    void SetUp() override
    {
        LayersFixture::SetUp();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        standard->SetStandardID(3);
        standard->SetName(QStringLiteral("DIN"));
        ASSERT_TRUE(Dir.isValid());
        // The slash at the end is needed because the file name is built from this folder text.
        const QString folder = Dir.path() + u'/';
        conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(folder, QStringLiteral("UGLT")));
        Configs.CheckLoadUGL(folder, QStringLiteral("UGLT"));
        ASSERT_TRUE(Configs.FindUGL(QStringLiteral("UGLT")));

        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, "BOH", true);
        // The class data flag sends selectors on UGLT to the borehole and not to a record search
        // by depth.
        Core("UGLT", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTHTO", "N", 10}})
            ->GetDescription()
            ->SetIsClassData(true);
        // Y1SRCLAS has the same field GROUNDUNIT, so one expression can be checked against either
        // source.
        LayerStructure("Y1SRCLAS", 19, false,
                       {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"GROUNDUNIT"}});
        Type("UGLO", {"LOC", "UGLT", "Y1SRCLAS"});
        Object = NewObject("UGLO");
    }
    // The object is released while the system structures are still set. The global pointer is then
    // cleared before the fixture's own Structures is destroyed.
    void TearDown() override
    {
        Object.reset();
        SetQuarvoSystemStructures(nullptr);
        LayersFixture::TearDown();
    }
    // The first borehole of the object's description, with layers to 2 m (Q) and 5 m (T).
    TYClass_UGL_Borehole* Layers()
    {
        // Call this once per test: each call adds another borehole to the description. The pointer
        // returned belongs to the description and not to the caller.
        auto* ground = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
            Object->TABLES_TableNeeded(QStringLiteral("UGLT"))->GetTableClassData());
        // ASSERT_TRUE can't be used here, because it returns without a value and this function has
        // one. Hence the null return, which the callers assert on.
        EXPECT_TRUE(ground);
        if (!ground) return nullptr;
        TYClass_UGL_Borehole* borehole = ground->UGL_Boreholes()->AddBorehole();
        // Has to match the standard defined in SetUp.
        borehole->SetStandardID(3);
        // Only bottoms are given. At 1 m the layer is Q and at 3 m it is T, the two depths that
        // Check asks about.
        for (const auto& [bottom, unit] : {std::pair{2.0, "Q"}, std::pair{5.0, "T"}}) {
            auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
            layer->SetBottom(bottom);
            layer->SetGroundUnit(QString::fromLatin1(unit));
        }
        return borehole;
    }
    struct TSelector : IQuarvoLayerSelector {
        QString Table;
        QString GetExpression() const override { return QStringLiteral("$GROUNDUNIT$ = 'Q'"); }
        bool IsDataTypeSelection() const override { return false; }
        bool ContainsHasAny() const override { return false; }
        QString SelectedTable() const override { return Table; }
    };
    struct TPreSelection : IQuarvoLayerPreSelection {
        TSelector Selector;
        // Points into this object itself, so the list is valid while the pre-selection lives.
        QList<const IQuarvoLayerSelector*> GetSelectors() const override { return {&Selector}; }
    };
    // Whether the selection on Table holds at 1 m and at 3 m, and the table it used.
    std::tuple<bool, bool, QString> Check(const char* Table) const
    {
        TPreSelection pre;
        pre.Selector.Table = QString::fromLatin1(Table);
        QString used;
        const TYClass_TableStructure* s = Object->LAYERS_IsDepthSelector(pre.Selector, used);
        // The order is the result at 1 m, the result at 3 m, then structure and table. "UGLT as
        // UGLT:Other" means that the fields come from UGLT while the data is looked up with the
        // suffix.
        return {Object->LAYERS_CheckDepthSelection(&pre, 1.0), Object->LAYERS_CheckDepthSelection(&pre, 3.0),
                s ? s->GetStructureDescriptor() + QStringLiteral(" as ") + used : QStringLiteral("none")};
    }

    QuarvoPtr<TYClass_SystemStructures> Structures;
    QTemporaryDir Dir;
    TUGLConfigs Configs;
    // Declared after Configs, so it is built later and destroyed earlier and never outlives the
    // configuration it refers to.
    TUGLConfigsInstallation Installed{Configs};
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

TEST_F(GroundDescriptionLayers, DepthSelectorsAskTheDescriptionOrFallBackToThePlainTable)
{
    // No layers anywhere: the description's selectors fall back to Y1SRCLAS,
    // which has no layer at either depth.
    EXPECT_EQ(Check("UGLT"), std::make_tuple(false, false, QStringLiteral("Y1SRCLAS as Y1SRCLAS")));
    // From here on the description has layers, so selectors on it no longer fall back.
    ASSERT_TRUE(Layers());
    const struct {
        const char* Table;
        std::tuple<bool, bool, QString> Result;
    } withDescription[] = {
        {"UGLT", {true, false, QStringLiteral("UGLT as UGLT")}},
        // The suffix stays: no borehole of that description type, so unchecked.
        {"UGLT:Other", {true, true, QStringLiteral("UGLT as UGLT:Other")}},
        // Y1SRCLAS without records stands for the description, which decides.
        {"Y1SRCLAS", {true, false, QStringLiteral("UGLT as UGLT")}},
        {"LOC", {true, true, QStringLiteral("none")}},
    };
    for (const auto& c : withDescription)
        EXPECT_EQ(Check(c.Table), c.Result) << c.Table;

    // Y1SRCLAS with records is taken itself: T down to 1.5 m, Q below.
    TYClass_Table* plain = Object->TABLES_TableNeeded(QStringLiteral("Y1SRCLAS"));
    // The units are the reverse of those in the description: T at 1 m and Q at 3 m. The result
    // therefore shows which of the two sources was asked.
    Row(*plain, {{"DEPTH", "1.5"}, {"GROUNDUNIT", "T"}});
    Row(*plain, {{"DEPTH", "4.0"}, {"GROUNDUNIT", "Q"}});
    EXPECT_EQ(Check("Y1SRCLAS"), std::make_tuple(false, true, QStringLiteral("Y1SRCLAS as Y1SRCLAS")));
    // Records in Y1SRCLAS don't take over a selector that names the description itself.
    EXPECT_EQ(Check("UGLT"), std::make_tuple(true, false, QStringLiteral("UGLT as UGLT")));
}

TEST_F(GroundDescriptionLayers, TheDescriptionWritesItsLayersIntoALayerTable)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    Object->SVQ_GroundDescriptionPrepareTable(QStringLiteral("UGLT"), *table);
    EXPECT_EQ(table->GetRecordCount(), 0);  // a description without boreholes
    ASSERT_TRUE(Layers());
    // The same table is used again, now with two layers in the description.
    Object->SVQ_GroundDescriptionPrepareTable(QStringLiteral("UGLT"), *table);
    // The fields are looked up after the call because a new table has none; the call brings them
    // in.
    const int to = table->FindFieldIndex(QStringLiteral("DEPTHTO"));
    const int id = table->FindFieldIndex(QStringLiteral("LAYERID"));
    ASSERT_GE(to, 0);
    ASSERT_GE(id, 0);
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValueReal(to), 2.0);
    EXPECT_EQ(table->GetRecord(1)->GetValueReal(to), 5.0);
    // Layer IDs are counted from 0, so the second layer has 1.
    EXPECT_EQ(table->GetRecord(1)->GetValue(id), "1");
    // Sources that are no description leave the table as it is.
    for (const char* source : {"Y1SRCLAS", "UGLT:Other", "NONE"}) {
        // A new table for each source keeps fields or records from one round out of the next.
        QuarvoPtr<TYClass_Table> other = TY_Quarvo::CreateRoot<TYClass_Table>();
        Object->SVQ_GroundDescriptionPrepareTable(QString::fromLatin1(source), *other);
        EXPECT_EQ(other->GetRecordCount(), 0) << source;
        EXPECT_EQ(other->FieldDefs()->Count(), 0) << source;
    }
}

}  // namespace
