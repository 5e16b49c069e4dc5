/*
 * Checks how layer rows are counted, found, created, deleted and given a top and bottom, for
 * tables with one row per layer and for tables with main and component rows. The fixture builds
 * both kinds in memory from short lists of texts, where a null text leaves its field empty. Depth
 * ranges are mostly compared as text, so that a value that is no number can be checked like the
 * others. The order in which a test enters its rows matters, since tops, bottoms and positions
 * follow table order.
 */
#include "data/tables/table/TY_Table.h"

#include "data/tables/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TableTest::TableFixture;

class LayerTest : public TableFixture {
protected:
    // A plain layer table (type 2): only the bottom depth per row.
    QuarvoPtr<TYClass_Table> Plain(std::initializer_list<const char*> Bottoms)
    {
        // Field 2 holds the bottom depth. There is no layer ID or counter field, so each row is a
        // layer.
        auto table = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 10, 0}, {"DEPTH", "N", 10, 2}}, 2);
        for (const char* b : Bottoms)
            AddRow(*table, {nullptr, nullptr, b});
        return table;
    }
    // A layer table with components; rows as (layer ID, counter, depth from, depth to, name).
    struct LayerRow {
        const char* ID;
        const char* Counter;
        const char* From;
        const char* To;
        const char* Name;
    };
    QuarvoPtr<TYClass_Table> WithComponents(std::initializer_list<LayerRow> Rows, quint16 Type = 2,
                                            const QString& Descriptor = QStringLiteral("Y1SVGEO"))
    {
        // The tests address these fields by number: 2 is the layer ID, 3 the counter, 4 and 5 the
        // depths, 6 the name.
        auto table = MakeTable({{"PRJ_ID", "C", 6, 0},
                                {"LOCID", "N", 10, 0},
                                {"LAYERID", "N", 10, 0},
                                {"LAYERCNTR", "N", 10, 0},
                                {"DEPTHFROM", "N", 10, 2},
                                {"DEPTHTO", "N", 10, 2},
                                {"PETRO", "C", 20, 0}},
                               Type, Descriptor);
        table->Description()->SetLayerHasComponents(true);
        for (const LayerRow& r : Rows)
            AddRow(*table, {nullptr, nullptr, r.ID, r.Counter, r.From, r.To, r.Name});
        return table;
    }
    // Top and bottom as "from..to" with the calculated flags as "*" after each.
    static QString Span(const TYClass_Table& Table, int Index)
    {
        // Start values that the method has to overwrite; an output left untouched would show up as
        // -1.
        double from = -1, to = -1;
        bool top = false, bottom = false;
        Table.GetLayerTopBottom(Table.GetRecord(Index), from, to, top, bottom);
        // NaN is unequal even to itself, but the text nan can be compared.
        const auto text = [](double v) { return std::isnan(v) ? QStringLiteral("nan") : QString::number(v); };
        return text(from) + (top ? "*" : "") + QStringLiteral("..") + text(to) + (bottom ? "*" : "");
    }
    static QStringList Spans(const TYClass_Table& Table)
    {
        QStringList spans;
        for (int i = 0; i < Table.GetRecordCount(); ++i)
            spans << Span(Table, i);
        return spans;
    }
};

TEST_F(LayerTest, TopOfAPlainLayerIsTheBottomOfTheRowBefore)
{
    const struct {
        std::initializer_list<const char*> bottoms;
        QStringList spans;
    } cases[] = {
        {{"2.0", "5.0", "7.5"}, {"0..2", "2..5", "5..7.5"}},
        // Above the ground surface depths are negative; a negative top becomes 0.
        {{"-1.5", "0", "3.0"}, {"-1.5..0", "0..0", "0..3"}},
        {{"-3", "-1", "2"}, {"-3..-1", "-1..0", "0..2"}},
        {{"1", nullptr, "4"}, {"0..1", "nan..0", "0..4"}},
        {{"-2"}, {"-2..0"}},
    };
    for (const auto& c : cases) {
        // In the case 1, empty, 4 the empty depth is treated like one above the surface: its range
        // is nan..0, and the row after it gets 0 as its top.
        auto table = Plain(c.bottoms);
        EXPECT_EQ(Spans(*table), c.spans);
    }
}

TEST_F(LayerTest, ComponentsSpanTheirMainLayerUnlessTheyHoldTheirOwnDepths)
{
    auto table = WithComponents({{"0", "0", nullptr, "2", "sand"},
                                 {"0", "1", nullptr, nullptr, "gravel"},
                                 {"1", "0", nullptr, "5", "clay"},
                                 {"1", "1", nullptr, nullptr, "silt"},
                                 {"1", "2", "3,5", nullptr, "peat"},
                                 {"1", "3", "3.5", "4.25", "sand"}});
    // Gravel and silt hold no depths and take both from their main layers, hence two stars. Peat
    // has its own top, 3,5 with a decimal comma, and takes 5 from clay; the last row has both of
    // its own. Clay starts at 2, the bottom of the main row before it, not of the component
    // between them.
    EXPECT_EQ(Spans(*table), (QStringList{"0..2", "0*..2*", "2..5", "2*..5*", "3.5..5*", "3.5..4.25"}));
    // A component without a main row keeps 0..0 unless it holds its own depths.
    AddRow(*table, {nullptr, nullptr, "9", "1", nullptr, nullptr});
    EXPECT_EQ(Span(*table, 6), QStringLiteral("0*..0*"));
}

TEST_F(LayerTest, CountingAndFindingMainAndComponentRows)
{
    auto table = WithComponents({{"0", "0", nullptr, "2", "a"},
                                 {"0", "1", nullptr, nullptr, "a1"},
                                 {"3", "0", nullptr, "5", "b"},
                                 {"3", "1", nullptr, nullptr, "b1"},
                                 {"3", "2", nullptr, nullptr, "b2"}});
    EXPECT_TRUE(table->HasLayerComponents());
    // Rows 0 and 2 have counter 0 and are the main rows; row 1 belongs to layer 0, rows 3 and 4 to
    // layer 3.
    EXPECT_EQ(table->GetTypeDependedRecordCount(-1), 2);
    EXPECT_EQ(table->GetTypeDependedRecordCount(0), 1);
    EXPECT_EQ(table->GetTypeDependedRecordCount(3), 2);
    EXPECT_EQ(table->FindTypeDependedRecord(1), table->GetRecord(2));
    EXPECT_EQ(table->FindTypeDependedRecord(2), nullptr);
    // Index 1 among the components of layer 3 is its second one, table row 4.
    EXPECT_EQ(table->FindRecord(1, 3, 2, 3), table->GetRecord(4));
    EXPECT_EQ(table->FindRecord(-1, 3, 2, 3), nullptr);
    // The start value 7 shows that the search sets the index itself.
    int index = 7;
    EXPECT_EQ(table->FindMainRecord(3, 2, 3, index), table->GetRecord(2));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->FindMainRecord(9, 2, 3, index), nullptr);
    EXPECT_EQ(index, 1) << "the number of main rows less 1";
    EXPECT_EQ(table->FindMainRecord(table->GetRecord(4), index), table->GetRecord(2));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(table->GetRecord(4)->MainLayerRecordIndex(), 1);
    EXPECT_EQ(table->FindPreviousMainRecord(3, 2, 3), table->GetRecord(0));
    // Null has two reasons here: layer 0 is the first one, and layer 9 does not exist.
    EXPECT_EQ(table->FindPreviousMainRecord(0, 2, 3), nullptr);
    EXPECT_EQ(table->FindPreviousMainRecord(9, 2, 3), nullptr);

    // The last two numbers are the places among the main rows and among the components of the
    // layer. Row 4 is in main layer 1 as component 1; row 5 is past the end and leaves all three
    // outputs at -1.
    const struct {
        int row;
        bool found;
        qint32 layer;
        int main, sub;
    } positions[] = {{0, true, 0, 0, -1}, {1, true, 0, 0, 0}, {4, true, 3, 1, 1}, {5, false, -1, -1, -1}};
    for (const auto& p : positions) {
        qint32 layer = 0;
        int main = 0, sub = 0;
        EXPECT_EQ(table->FindLayerRecord(p.row, 2, 3, layer, main, sub), p.found) << p.row;
        EXPECT_EQ(layer, p.layer) << p.row;
        EXPECT_EQ(main, p.main) << p.row;
        EXPECT_EQ(sub, p.sub) << p.row;
    }

    // Without components every row is a layer of its own.
    auto plain = Plain({"1", "2"});
    EXPECT_FALSE(plain->HasLayerComponents());
    EXPECT_EQ(plain->GetTypeDependedRecordCount(-1), 2);
    // The row is its own main row, and the index is its table index.
    EXPECT_EQ(plain->FindMainRecord(plain->GetRecord(1), index), plain->GetRecord(1));
    EXPECT_EQ(index, 1);
}

TEST_F(LayerTest, DeletingAMainRowRemovesItsComponents)
{
    // The components of layer 1 do not stand together: a1 of layer 0 lies between b1 and b2.
    // Deleting b must therefore go by layer ID, not by position, to take b2 and leave a1.
    auto table = WithComponents({{"0", "0", nullptr, "2", "a"},
                                 {"1", "0", nullptr, "5", "b"},
                                 {"1", "1", nullptr, nullptr, "b1"},
                                 {"0", "1", nullptr, nullptr, "a1"},
                                 {"1", "2", nullptr, nullptr, "b2"}});
    table->DeleteObjectRecord(table->GetRecord(2));
    EXPECT_EQ(Column(*table, 6), (QStringList{"a", "b", "a1", "b2"})) << "a component goes alone";
    table->DeleteObjectRecord(table->GetRecord(1));
    EXPECT_EQ(Column(*table, 6), (QStringList{"a", "a1"}));

    auto plain = Plain({"1", "2"});
    plain->GetRecord(0)->SetValue(2, QStringLiteral("1"));
    plain->DeleteObjectRecord(plain->GetRecord(0));
    EXPECT_EQ(plain->GetRecordCount(), 1);
}

TEST_F(LayerTest, NewLayerRowsAndComponents)
{
    auto table = WithComponents({});
    TYClass_Record* first = table->CreateLayerRecord(-1, false, -1);
    EXPECT_EQ(first->GetValue(2), QStringLiteral("0"));
    EXPECT_EQ(first->GetValue(3), QStringLiteral("0"));
    EXPECT_EQ(first->RecordID, 1);
    EXPECT_EQ(first->RecordState(), trst_update);
    // Layer 0 exists with counter 0, so the new row becomes its component 1.
    TYClass_Record* component = table->CreateLayerRecord(0, false, -1);
    EXPECT_EQ(component->GetValue(2), QStringLiteral("0"));
    EXPECT_EQ(component->GetValue(3), QStringLiteral("1"));
    // Inserted at the front, the row still gets layer ID 1, the highest plus 1, and record ID 3.
    TYClass_Record* second = table->CreateLayerRecord(-1, false, 0);
    EXPECT_EQ(table->GetRecord(0), second);
    EXPECT_EQ(second->GetValue(2), QStringLiteral("1"));
    EXPECT_EQ(IDs(*table), (QList<qint32>{3, 1, 2}));

    auto defaults = WithComponents({});
    // Field 2 is the layer ID. With its default of 7 the row would show 7 if the defaults were
    // applied last.
    defaults->FieldDefs()->Field(2)->SetField_Def(QStringLiteral("7"));
    EXPECT_EQ(defaults->CreateLayerRecord(-1, true, -1)->GetValue(2), QStringLiteral("0"))
        << "the layer fields are set after the defaults";

    // Versioned layer data: the version number is part of the descriptor.
    auto plain19 = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 10, 0}, {"VERSION", "N", 10, 0}}, 19,
                             QStringLiteral("Y1SV0012X"));
    EXPECT_EQ(plain19->CreateLayerRecord(-1, false, -1)->GetValue(2), QStringLiteral("12"));
    auto noNumber = MakeTable({{"PRJ_ID", "C", 6, 0}, {"LOCID", "N", 10, 0}, {"VERSION", "N", 10, 0}}, 19,
                              QStringLiteral("Y1SVABCD"));
    // ABCD is no number, so the field stays empty instead of getting 0.
    EXPECT_EQ(noNumber->CreateLayerRecord(-1, false, -1)->GetValue(2), QString());
}

TEST_F(LayerTest, RangeCheckOfALayerRow)
{
    // Rows: depth from (field 0), depth to (field 1).
    auto table = MakeTable({{"FROM", "N", 10, 2}, {"TO", "N", 10, 2}});
    AddRow(*table, {nullptr, "-2"});
    AddRow(*table, {"-1", "3"});
    AddRow(*table, {nullptr, "-0.5"});
    // The start value 99 marks an output the method does not write: it is expected as the top
    // wherever no negative depth is found. The depth-to field is 1 in each case, and a fromField
    // of -1 means that there is no depth-from field.
    const struct {
        int row;
        bool nullBased, depthNumb;
        int fromField;
        bool result;
        double from, to;
    } cases[] = {
        {0, true, false, -1, true, 99, 3},      // null based: the next row's depth
        {2, true, false, -1, false, 99, -0.5},  // the last row has none after it
        {1, false, false, 0, true, -1, 3},      // a negative depth from
        {0, false, false, 0, true, 99, -2},     // depth from empty: nothing more
        {0, false, false, -1, true, -2, 0},     // one depth field, negative: above the surface up to 0
        {2, false, false, -1, true, -0.5, 0},   // the last row ends at the surface
        {1, false, false, -1, true, 99, 3},
        {1, false, true, -1, true, 99, 3},  // no depth-from field: the number reads as no value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        double from = 99, to = 99;
        EXPECT_EQ(table->CheckLayerRecordRange(table->GetRecord(c.row), c.row, c.nullBased, c.depthNumb,
                                               c.fromField, 1, from, to),
                  c.result);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
    auto above = MakeTable({{"FROM", "N", 10, 2}, {"TO", "N", 10, 2}});
    AddRow(*above, {nullptr, "-3"});
    AddRow(*above, {nullptr, "-1"});
    double from = 0, to = 0;
    // Row 0 has the depth -3 and row 1 has -1, so the range is -3 to -1 rather than -3 to 0.
    above->CheckLayerRecordRange(above->GetRecord(0), 0, false, false, -1, 1, from, to);
    EXPECT_EQ(from, -3);
    EXPECT_EQ(to, -1) << "the next layer above the surface ends this one";
}

}  // namespace
