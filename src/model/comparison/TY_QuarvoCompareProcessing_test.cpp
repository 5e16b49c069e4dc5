// Record pairing and table comparison: which records of two tables pair,
// when they count as equal, and the record and value elements built from
// the pairs.
#include "model/comparison/Quarvo_ComparisonClasses.h"
#include "model/comparison/TY_QuarvoCompareProcessing.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

#include <gtest/gtest.h>

namespace {

using P = TYClass_QuarvoCompareProcessing;

// Fixture of the comparison tests. Its helpers build tables from short literals and turn pairs and
// elements into string lists, so that one expectation covers the order, the number and the content
// of a result.
class CompareRecords : public ::testing::Test {
protected:
    CompareRecords()
    {
        AddQuarvoTablesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoComparisonClasses();
        Texts.Set(2660, QStringLiteral("Sub-layer"));
    }
    // A table of the type: PRJ_ID, LOCID, then the fields (all text but the depths).
    static QuarvoPtr<TYClass_Table> Table(quint16 Type, bool Components,
                                          std::initializer_list<const char*> Fields)
    {
        // The two fixed fields come first, so the listed ones start at index 2: Table(2, false,
        // {"DEPTH", "SOIL"}) has DEPTH at 2 and SOIL at 3.
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_TableStructure* s = table->MakeOwnTableStructure();
        s->GetDescription()->SetTab_Desc(QStringLiteral("T"));
        s->GetDescription()->SetTab_Type(Type);
        s->GetDescription()->SetLayerHasComponents(Components);
        for (const char* f : {"PRJ_ID", "LOCID"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 10, 0);
        for (const char* f : Fields) {
            // DEPTH and DEPTHTO both match the prefix and become numeric with two decimals;
            // LAYERCNTR and INTV stay text. Only the listed fields get a long name, such as "DEPTH
            // long".
            const bool depth = QByteArray(f).startsWith("DEPTH");
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QString::fromLatin1(depth ? "N" : "C"), 10,
                                        depth ? 2 : 0, 0, 0, QStringLiteral("%1 long").arg(QLatin1String(f)));
        }
        return table;
    }
    static TYClass_Record* Row(TYClass_Table& T, qint32 ID,
                               std::initializer_list<std::pair<const char*, const char*>> V)
    {
        // The row is found again by its RecordID, which is no field and so takes no part in the
        // comparison. Fields left out of V are not set; the names in V must exist in the table.
        TYClass_Record* row = T.AppendRecord();
        row->RecordID = ID;
        for (const auto& [name, value] : V)
            row->SetValue(T.FindFieldIndex(QString::fromLatin1(name)), QString::fromUtf8(value));
        return row;
    }
    // "d<ID>-s<ID>" per pair, "-" for a missing side.
    static QStringList Sides(const TCollectionSyncItems& Pairs)
    {
        QStringList sides;
        for (int i = 0; i < Pairs.Count(); ++i) {
            // The cast is unchecked, so only pairs of records may be passed here. A missing side
            // stays null and gives "-", as in "d3/-" or "-/s13".
            const auto* d = static_cast<const TYClass_Record*>(Pairs.At(i)->FDestinationItem);
            const auto* s = static_cast<const TYClass_Record*>(Pairs.At(i)->FSourceItem);
            sides << (d ? QStringLiteral("d%1").arg(d->RecordID) : QStringLiteral("-")) + u'/' +
                         (s ? QStringLiteral("s%1").arg(s->RecordID) : QStringLiteral("-"));
        }
        return sides;
    }
    // Lists the direct children only, as name:destination/source with the numbers of the compare
    // states. In the expectations below 1/1 is an equal pair, 3/3 a different one, 4/6 one that
    // only the destination has and 6/4 one that only the source has. Renumbering the states would
    // break them.
    static QStringList States(const TYClass_QuarvoCompareElement& Parent)
    {
        QStringList states;
        for (int i = 0; i < Parent.ChildCount(); ++i)
            states << QStringLiteral("%1:%2/%3")
                          .arg(Parent.Child(i)->ElementName())
                          .arg(int(Parent.Child(i)->DestinationCompareState()))
                          .arg(int(Parent.Child(i)->SourceCompareState()));
        return states;
    }

    // Members are constructed before the constructor's body runs, so the registry scope already
    // exists when the classes are registered there.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// One row per combination of table type, components flag and pairing by counter, with the names
// expected from the key list, the ignored list and the display macro.
TEST_F(CompareRecords, KeysIgnoredFieldsAndTheDisplayMacroFollowTheTableType)
{
    const struct {
        quint16 Type;
        bool Components, ByCounter;
        const char* Key;
        const char* Ignored;
        const char* Macro;
    } cases[] = {
        {2, false, false, "DEPTH", "PRJ_ID LOCID QUARVOGUID", "DEPTH long: $DEPTH$$DEPTH~US$"},
        {2, true, false, "DEPTHTO", "PRJ_ID LOCID QUARVOGUID LAYERID LAYERCNTR",
         "DEPTHTO long: $DEPTHTO$$DEPTHTO~US$"},
        {2, true, true, "LAYERCNTR", "PRJ_ID LOCID QUARVOGUID LAYERID",
         "DEPTHTO long: $DEPTHTO$$DEPTHTO~US$"},
        {19, true, false, "DEPTHTO", "PRJ_ID LOCID QUARVOGUID INTV LAYERID LAYERCNTR",
         "DEPTHTO long: $DEPTHTO$$DEPTHTO~US$"},
        {18, false, false, "", "PRJ_ID LOCID QUARVOGUID INTV", ""},
        {9, false, false, "", "PRJ_ID LOCID QUARVOGUID", ""},
    };
    // All tables get the same fields, so a different result comes from the type and the flags and
    // not from a field that is missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Components << " " << c.ByCounter);
        QuarvoPtr<TYClass_Table> t =
            Table(c.Type, c.Components, {"QUARVOGUID", "DEPTH", "DEPTHTO", "LAYERID", "LAYERCNTR", "INTV"});
        const TYClass_TableStructure& s = *t->GetTableStructure();
        TCompareItems keys;
        P::BuildRecordKeyItems(s, c.ByCounter, keys);
        QStringList keyNames;
        for (int i = 0; i < keys.Count(); ++i)
            keyNames << s.GetFieldDefs()->Field(keys.At(i)->FFieldIndex)->Field_Name();
        // An empty key list joins to "", which is what types 18 and 9 expect; such records have no
        // key to pair by.
        EXPECT_EQ(keyNames.join(u' '), QString::fromLatin1(c.Key));
        QList<int> ignored;
        P::BuildIgnoredFieldList(s, c.ByCounter, ignored);
        QStringList ignoredNames;
        for (int i : ignored)
            ignoredNames << s.GetFieldDefs()->Field(i)->Field_Name();
        // The order counts too, and it is not the order of the fields: INTV is the last field of
        // the table but stands before LAYERID for type 19. LAYERCNTR leaves the list when it is
        // the key itself.
        EXPECT_EQ(ignoredNames.join(u' '), QString::fromLatin1(c.Ignored));
        EXPECT_EQ(P::GetRecordDisplayMacro(s), QString::fromLatin1(c.Macro));
        // A negative index means that the table has no depth to sort by.
        EXPECT_EQ(P::GetSortFieldIndex(s) >= 0, c.Type == 2 || c.Type == 19);
    }
}

// The key is the normalised number and not the stored text, so "2.50" and "2.5" meet although they
// are written differently and stand at different positions.
TEST_F(CompareRecords, LayerRecordsPairByTheirDepthsAsNumbersInTheirOrder)
{
    QuarvoPtr<TYClass_Table> d = Table(2, false, {"DEPTH", "SOIL"});
    QuarvoPtr<TYClass_Table> s = Table(2, false, {"DEPTH", "SOIL"});
    Row(*d, 1, {{"DEPTH", "2.50"}, {"SOIL", "S"}});
    Row(*d, 2, {{"DEPTH", "3"}, {"SOIL", "G"}});
    Row(*s, 11, {{"DEPTH", "3.0"}, {"SOIL", "G"}});
    Row(*s, 12, {{"DEPTH", "2.5"}, {"SOIL", "S"}});
    Row(*s, 13, {{"DEPTH", "3.00"}, {"SOIL", "U"}});
    Row(*s, 14, {{"DEPTH", "1.2.0"}, {"SOIL", "T"}});
    TCompareItems keys;
    P::BuildRecordKeyItems(*d->GetTableStructure(), false, keys);
    TCollectionSyncItems pairs;
    // The destination records come first in their own order, each taking the first free source
    // record of its key; the source records left over follow in theirs. d2 takes s11, so s13 finds
    // no partner although its key is 3 as well.
    P::SyncTableRecords(*d, *s, pairs, P::GetSortFieldIndex(*d->GetTableStructure()), QString(), keys);
    // 2.50 with 2.5, 3 with the first 3.0; the second 3 and the odd text stay alone.
    EXPECT_EQ(Sides(pairs), (QStringList{"d1/s12", "d2/s11", "-/s13", "-/s14"}));
    EXPECT_EQ(pairs.At(0)->FCompareIdent, u"2.5");
    // A text that is no number is kept unchanged as the key, and its sort value is 0.
    EXPECT_EQ(pairs.At(3)->FCompareIdent, u"1.2.0");
    EXPECT_EQ(pairs.At(1)->FDisplayName, u"3") << "without an object the key names the pair";
    // Two pairs carry the key 3, at positions 1 and 2; the search returns the earlier one.
    EXPECT_EQ(pairs.FindItemByCompareIdent(QStringLiteral("3")), pairs.At(1));
    EXPECT_FALSE(pairs.SameItemCount());
    EXPECT_DOUBLE_EQ(pairs.At(3)->FRealSortValue, 0);
    // The sort values are 2.5, 3, 3 and 0, so the pair of s14 moves to the front. The two pairs of
    // value 3 keep their order, which needs a stable sort.
    pairs.ReSort();
    EXPECT_EQ(Sides(pairs), (QStringList{"-/s14", "d1/s12", "d2/s11", "-/s13"}));

    // Two records stand against four. The list of pairs is optional; without it only the result is
    // returned.
    EXPECT_FALSE(P::CompareTableRecords(*d, *s, false, QString(), nullptr)) << "the counts differ";
}

// Type 9 has no key fields, so the first record pairs with the first and the second with the
// second, whatever they hold.
TEST_F(CompareRecords, OtherTablesPairByPositionAndOnlyComparedFieldsDecide)
{
    QuarvoPtr<TYClass_Table> d = Table(9, false, {"QUARVOGUID", "NAME", "NOTE"});
    QuarvoPtr<TYClass_Table> s = Table(9, false, {"QUARVOGUID", "NAME", "NOTE"});
    // The first rows differ only in PRJ_ID and QUARVOGUID, which are ignored, and the second rows
    // only in the case of NOTE, which is compared.
    Row(*d, 1, {{"PRJ_ID", "A"}, {"QUARVOGUID", "{1}"}, {"NAME", "P1"}});
    Row(*d, 2, {{"NAME", "P2"}, {"NOTE", "x"}});
    Row(*s, 5, {{"PRJ_ID", "B"}, {"QUARVOGUID", "{9}"}, {"NAME", "P1"}});
    Row(*s, 6, {{"NAME", "P2"}, {"NOTE", "X"}});
    TCollectionSyncItems pairs;
    EXPECT_FALSE(P::CompareTableRecords(*d, *s, false, QString(), &pairs));
    EXPECT_EQ(Sides(pairs), (QStringList{"d1/s5", "d2/s6"}));
    QList<int> ignored;
    P::BuildIgnoredFieldList(*d->GetTableStructure(), false, ignored);
    const TYClass_TableStructure& structure = *d->GetTableStructure();
    // Picks one side of a pair as a record; the side must be present, because the callers
    // dereference the result.
    auto rec = [](const TCollectionSyncItems& L, int I, bool Dest) {
        return static_cast<const TYClass_Record*>(Dest ? L.At(I)->FDestinationItem : L.At(I)->FSourceItem);
    };
    EXPECT_TRUE(P::RecordsEqual(*rec(pairs, 0, true), *rec(pairs, 0, false), ignored, structure))
        << "the first two fields and the GUID are not compared";
    EXPECT_FALSE(P::RecordsEqual(*rec(pairs, 1, true), *rec(pairs, 1, false), ignored, structure))
        << "stored texts compare exactly";
    // A third destination record stays alone: the tables differ, also with
    // every pair equal.
    s->GetRecord(1)->SetValue(s->FindFieldIndex(QStringLiteral("NOTE")), QStringLiteral("x"));
    // NOTE now agrees in the second pair, so the additional record alone makes the tables differ.
    Row(*d, 3, {{"NAME", "P3"}});
    TCollectionSyncItems three;
    EXPECT_FALSE(P::CompareTableRecords(*d, *s, false, QString(), &three));
    EXPECT_EQ(Sides(three), (QStringList{"d1/s5", "d2/s6", "d3/-"}));
    // With the third destination record emptied and an empty source record added, three records
    // stand against three and the last pair has no values on either side.
    d->GetRecord(2)->Clear();
    Row(*s, 7, {});
    EXPECT_TRUE(P::CompareTableRecords(*d, *s, false, QString(), nullptr)) << "empty records are equal";
}

// Covers the path from two tables to record elements and from one record pair to its value
// elements.
TEST_F(CompareRecords, TableDetailsListThePairsByDepthWithTheirStates)
{
    QuarvoPtr<TYClass_Table> d = Table(2, false, {"DEPTH", "SOIL"});
    QuarvoPtr<TYClass_Table> s = Table(2, false, {"DEPTH", "SOIL"});
    Row(*d, 1, {{"DEPTH", "1"}, {"SOIL", "Mu"}});
    Row(*d, 2, {{"DEPTH", "2.50"}, {"SOIL", "S"}});
    Row(*d, 3, {{"DEPTH", "6"}, {"SOIL", "T"}});
    // These record IDs are beyond 32767, the limit of a signed 16-bit number, and must reach the
    // element unchanged.
    Row(*s, 40000, {{"DEPTH", "1"}, {"SOIL", "Mu"}});
    Row(*s, 40001, {{"DEPTH", "2.60"}, {"SOIL", "S"}});
    Row(*s, 40002, {{"DEPTH", "6"}, {"SOIL", "U"}});
    auto element = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    // A child left from an earlier build; it must be gone afterwards, since the expected list has
    // no entry for it.
    element->AddChild<TYClass_QuarvoCompareElementRecord>()->SetElementName(QStringLiteral("old"));
    P::BuildTableRecordElements(*element, *d, *s);
    // 2.50 and 2.60 are different keys and give two one-sided entries. Pairing alone would put 2.6
    // behind 6, as source-only records come last there; the elements are sorted by depth.
    EXPECT_EQ(States(*element), (QStringList{"1:1/1", "2.5:4/6", "2.6:6/4", "6:3/3"}));
    auto* last = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element->Child(3));
    EXPECT_EQ(last->DestinationRecordID(), 3);
    EXPECT_EQ(last->SourceRecordID(), 40002);
    EXPECT_EQ(last->ElementType(), CmpEl_Record);
    EXPECT_EQ(last->RecordType(), CmpRecType_Simple);

    // The values of the different pair, by long name; the stored texts decide.
    P::BuildRecordValueElements(*last, *d, s->GetRecord(2), d->GetRecord(2));
    // The source record is passed before the destination record. PRJ_ID and LOCID give no value
    // elements, because they are ignored fields.
    EXPECT_EQ(States(*last), (QStringList{"DEPTH long:1/1", "SOIL long:3/3"}));
    auto* soil = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(last->Child(1));
    EXPECT_EQ(soil->FieldName(), u"SOIL");
    EXPECT_EQ(soil->DestValue(), u"T");
    EXPECT_EQ(soil->SourceValue(), u"U");
    // A source-only pair's values are all source-only.
    P::BuildRecordValueElements(*last, *d, s->GetRecord(2), nullptr);
    // A null destination makes each value source-only, even where both tables hold the same depth.
    // The second build replaces the first, so there are two children and not four.
    EXPECT_EQ(States(*last), (QStringList{"DEPTH long:6/4", "SOIL long:6/4"}));
}

// Works on two levels: main layers pair by DEPTHTO, then the components of each pair by LAYERCNTR.
// In the rows below counter 0 marks the main layer, and its components repeat its depth and layer
// ID.
TEST_F(CompareRecords, ComponentsPairByTheirCounterBelowTheirMainLayers)
{
    const std::initializer_list<const char*> fields = {"DEPTHTO", "LAYERID", "LAYERCNTR", "SOIL"};
    QuarvoPtr<TYClass_Table> d = Table(2, true, fields);
    QuarvoPtr<TYClass_Table> s = Table(2, true, fields);
    // Destination: layer 1 to 2 m with components 1 and 2, layer 2 to 5 m.
    Row(*d, 1, {{"DEPTHTO", "2"}, {"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"SOIL", "S"}});
    Row(*d, 2, {{"DEPTHTO", "2"}, {"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"SOIL", "gs"}});
    Row(*d, 3, {{"DEPTHTO", "2"}, {"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"SOIL", "u"}});
    Row(*d, 4, {{"DEPTHTO", "5"}, {"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"SOIL", "T"}});
    // Source: the same first layer under another layer ID, its second
    // component changed; a third layer with a component, no second layer.
    Row(*s, 11, {{"DEPTHTO", "2"}, {"LAYERID", "7"}, {"LAYERCNTR", "0"}, {"SOIL", "S"}});
    Row(*s, 12, {{"DEPTHTO", "2"}, {"LAYERID", "7"}, {"LAYERCNTR", "1"}, {"SOIL", "gs"}});
    Row(*s, 13, {{"DEPTHTO", "2"}, {"LAYERID", "7"}, {"LAYERCNTR", "2"}, {"SOIL", "t"}});
    Row(*s, 14, {{"DEPTHTO", "8"}, {"LAYERID", "8"}, {"LAYERCNTR", "0"}, {"SOIL", "G"}});
    Row(*s, 15, {{"DEPTHTO", "8"}, {"LAYERID", "8"}, {"LAYERCNTR", "1"}, {"SOIL", "s"}});
    // Without an element the call only says whether the tables are equal. The source comes before
    // the destination here, the reverse of CompareTableRecords.
    EXPECT_FALSE(P::CompareComponentLayerTables(nullptr, *s, *d));

    auto element = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    // With an element the result is true although the layers differ, so it must not be read as
    // equality; the differences are in the states of the children.
    EXPECT_TRUE(P::CompareComponentLayerTables(element.get(), *s, *d));
    // The layer at 2 counts as equal although its second component differs: a component's
    // difference does not change the state of its main layer.
    EXPECT_EQ(States(*element), (QStringList{"2:1/1", "5:4/6", "8:6/4"}));
    // The second component holds "u" in the destination and "t" in the source, hence 3/3.
    EXPECT_EQ(States(*element->Child(0)), (QStringList{"1:1/1", "2:3/3"}))
        << "components pair by counter, the layer IDs are not compared";
    EXPECT_EQ(States(*element->Child(1)), QStringList{});
    EXPECT_EQ(States(*element->Child(2)), QStringList{"1:6/4"})
        << "a one-sided layer's components are one-sided";
    auto* main = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element->Child(0));
    EXPECT_EQ(main->RecordType(), CmpRecType_ComponentMainLayer);
    EXPECT_EQ(QuarvoCast<TYClass_QuarvoCompareElementRecord>(main->Child(1))->RecordType(),
              CmpRecType_ComponentSubLayer);
    EXPECT_EQ(QuarvoCast<TYClass_QuarvoCompareElementRecord>(main->Child(1))->SourceRecordID(), 13);

    // The same layers under other layer IDs and record IDs are equal.
    QuarvoPtr<TYClass_Table> same = Table(2, true, fields);
    // Index 3 is LAYERID, after PRJ_ID, LOCID and DEPTHTO. Adding 50 turns the layers 1 and 2 into
    // 51 and 52, so components still share the ID of their main layer.
    for (int i = 0; i < d->GetRecordCount(); ++i) {
        TYClass_Record* row = same->AddRecord(d->GetRecord(i));
        row->RecordID = 100 + i;
        row->SetValue(same->FindFieldIndex(QStringLiteral("LAYERID")),
                      QString::number(50 + row->GetValueInt(3)));
    }
    EXPECT_TRUE(P::CompareComponentLayerTables(nullptr, *same, *d));
}

}  // namespace
