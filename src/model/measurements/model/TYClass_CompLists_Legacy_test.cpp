/*
 * Checks the reading of old and current comparison-list files and the conversion between them. Two
 * helpers build the old layout byte by byte, so the tests need no sample files. One test inspects
 * the old object tree as read, one the converted collection, and one saves, reloads and then feeds
 * in cut streams. A last, separate test covers small helpers of the old selection classes.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <gtest/gtest.h>

namespace {

// A field entry (stream ID 2070); an empty name is an entry of the oldest files.
void CompListFieldEntry(TLegacyBytes& B, const QByteArray& AName)
{
    // The order is the layout itself. The 3 is the number of decimals and "mg/l" the unit that the
    // conversion test expects to find on the new field.
    B.id(2070).text(AName).u8('N').u8(10).u8(3).u8(1).i32(0);
    B.text("long").text("").text("").text("mg/l").text("").text("");
}

// "Quarvo20-CompListObj" 1.Lo: data type "CHE", one group "G" with one list
// "L" of one entry NO3 = 50, written in the layout of that Lo.
QByteArray LegacyCompLists(quint8 ALo)
{
    // Parts are nested: what belongs to a list, group or data type after its children is written
    // once those are complete, so the tail runs from the entry outwards. The options 7, 3, 5 and 9
    // differ, so a value read at the wrong level shows up.
    TLegacyBytes b;
    b.root(2109, "Quarvo20-CompListObj", 1, ALo);
    b.coll(1).id(2108).descr4("CHE");
    b.coll(1).id(2107).text("G");
    // Lo 0 has no short names, factors, formulas or options. Lo 1 adds all of these except the
    // entry's own formula, which comes with Lo 2.
    if (ALo != 0) b.text("GS");
    b.coll(1).id(2106).text("L");
    if (ALo != 0) b.text("LS");
    b.text("2001");
    b.coll(1).id(2105);
    CompListFieldEntry(b, "NO3");
    b.real48(50);
    if (ALo != 0) b.usStrColl({"F1", "F2"}).i32(7);
    if (ALo > 1) b.text("NO3*2");
    if (ALo != 0) b.usStrColl({}).i32(3);  // list formulas and options
    if (ALo != 0) b.usStrColl({}).i32(5);  // group formulas and options
    if (ALo != 0) b.i32(9);                // data-type options
    return b.bytes();
}

// Registers the classes that the streams name and keeps a copy of the identification entry for
// this file type. That entry outlives a single test, so it is put back afterwards and a change
// made by one test does not reach the next.
class CompListsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        Saved = QuarvoStmIdf(u"Quarvo20-CompListObj");
    }
    void TearDown() override { QuarvoStmIdf(u"Quarvo20-CompListObj") = Saved; }

    TSTMIdf Saved;
    TestResourceTable Texts;
};

TEST_F(CompListsFile, LegacyVersionsReadWhatTheirLayoutHolds)
{
    struct Case {
        quint8 lo;
        const char* groupShort;
        QStringList factors;
        qint32 entryOptions;
        const char* formula;
        qint32 dataTypeOptions;
    };
    // The expected values follow the layout: what a version did not store must come out empty or
    // 0, not shifted in from neighbouring bytes.
    const Case cases[] = {{0, "", {}, 0, "", 0},
                          {1, "GS", {QStringLiteral("F1"), QStringLiteral("F2")}, 7, "", 9},
                          {2, "GS", {QStringLiteral("F1"), QStringLiteral("F2")}, 7, "NO3*2", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo);
        TQuarvoStream s(LegacyCompLists(c.lo));
        std::unique_ptr<TSObject> root;
        {
            // This test calls the stream directly, without the collection's load, so it sets the
            // one-byte string encoding itself. The inner block ends the setting before the checks.
            const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
            root = s.Get();
        }
        const auto* obj = dynamic_cast<const TBWO_CompListObj*>(root.get());
        // A fatal check, because the lines after it dereference the result.
        ASSERT_NE(obj, nullptr);
        ASSERT_EQ(obj->DatTypCount(), 1);
        const TBWO_DatTypListen* dt = obj->DatTyp(0);
        EXPECT_EQ(dt->Options, c.dataTypeOptions);
        const TBWO_CompListGroup* g = dt->Group(0);
        EXPECT_EQ(g->Short, QString::fromLatin1(c.groupShort));
        const TBWO_CompList* l = g->List(0);
        EXPECT_EQ(l->Stand, QStringLiteral("2001"));
        EXPECT_EQ(l->Short.isEmpty(), c.lo == 0);
        const TBWO_CompListEntry* e = l->Entry(0);
        EXPECT_DOUBLE_EQ(e->Value, 50.0);
        EXPECT_EQ(e->Faktoren, c.factors);
        EXPECT_EQ(e->Options, c.entryOptions);
        EXPECT_EQ(e->Formula, QString::fromLatin1(c.formula));
        if (c.lo == 0) {
            EXPECT_TRUE(l->Formeln.isEmpty());
            EXPECT_EQ(l->Options, 0);
            EXPECT_EQ(g->Options, 0);
        }
    }
}

// Lo 2 is the fullest old layout, so this run covers the options of the data type and the group as
// well as the names.
TEST_F(CompListsFile, LegacyFileConvertsWithNamesFromTheFieldDefinitions)
{
    auto lists = TY_Quarvo::CreateRoot<TYClass_CompListCollection>();
    TQuarvoStream s(LegacyCompLists(2));
    lists->LoadQuarvoClassFromStream(s);
    ASSERT_EQ(lists->Count(), 1);
    auto* dt = dynamic_cast<TYClass_CompListDatTyp*>(lists->AtQuarvo(0));
    ASSERT_NE(dt, nullptr);
    EXPECT_EQ(dt->DatTyp(), QStringLiteral("CHE"));
    EXPECT_EQ(dt->Options(), 9u);
    TYClass_CompListGroup* g = dt->Groups()->GROUP_Get(QStringLiteral("G"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Options(), 5u);
    TYClass_CompList* l = g->COMPLIST_Get(QStringLiteral("L"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Short(), QStringLiteral("LS"));
    // The old entry has no name of its own outside its field definition. Finding the field by
    // "NO3" therefore shows that name, unit and decimals were taken over from the definition.
    const TYClass_CompListField* f = l->FindField(QStringLiteral("NO3"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FieldUnitSymbol(), QStringLiteral("mg/l"));
    EXPECT_EQ(f->Decimals(), 3);
    EXPECT_DOUBLE_EQ(f->Value(), 50.0);
}

TEST_F(CompListsFile, CurrentFileSavesBackByteIdenticalAndDamageChangesNothing)
{
    auto lists = TY_Quarvo::CreateRoot<TYClass_CompListCollection>();
    auto* dt = lists->AddClassToCollection<TYClass_CompListDatTyp>();
    dt->SetDatTyp(QStringLiteral("CHE"));
    auto* g = dt->Groups()->AddClassToCollection<TYClass_CompListGroup>();
    g->SetGroupName(QStringLiteral("Drinking water"));
    auto* l = g->CompLists()->AddClassToCollection<TYClass_CompList>();
    // The non-ASCII character makes the byte comparison cover string encoding too.
    l->SetListName(QStringLiteral("Limits µ"));
    auto* f = l->CompListFields()->AddClassToCollection<TYClass_CompListField>();
    f->SetFieldName(QStringLiteral("NO3"));
    f->SetFieldUnitSymbol(QStringLiteral("mg/l"));
    f->SetValue(50);
    TQuarvoStream first;
    lists->SaveQuarvoClassToStream(first);
    const QByteArray written = first.Bytes();
    EXPECT_TRUE(written.contains("Quarvo20-CompListObj"));

    auto loaded = TY_Quarvo::CreateRoot<TYClass_CompListCollection>();
    TQuarvoStream in(written);
    loaded->LoadQuarvoClassFromStream(in);
    TQuarvoStream second;
    loaded->SaveQuarvoClassToStream(second);
    // Comparing bytes catches a lost or altered item without naming each property.
    EXPECT_EQ(second.Bytes(), written);

    // A cut file raises and leaves what was loaded.
    TQuarvoStream cut(written.left(written.size() - 7));
    // The collection still holds the good file at this point, which makes a partial takeover
    // visible.
    EXPECT_ANY_THROW(loaded->LoadQuarvoClassFromStream(cut));
    TQuarvoStream cutLegacy(LegacyCompLists(2).chopped(5));
    // The old form takes the other load path, so it is cut separately; here the error must be of
    // the program's own type.
    EXPECT_THROW(loaded->LoadQuarvoClassFromStream(cutLegacy), EQuarvoError);
    TQuarvoStream third;
    loaded->SaveQuarvoClassToStream(third);
    // One comparison after both failures is enough: a change left by either would alter the saved
    // bytes.
    EXPECT_EQ(third.Bytes(), written);
}

// Needs no registered classes or streams, so it does without the fixture.
TEST(LegacySelections, FilterLinesJoinAsStored)
{
    TIVO_Selector s;
    s.Filter = {QStringLiteral("A=1"), QStringLiteral(" "), QStringLiteral("AND B=2")};
    // The expected text is the three lines run together. The space before "AND" is the middle line
    // itself, so dropping blank lines would give "A=1AND B=2".
    EXPECT_EQ(s.GetFilterString(), QStringLiteral("A=1 AND B=2"));
    TIVO_DatSelection d;
    d.IV_Options = 3;
    EXPECT_TRUE(d.IsForAllDatTypes());
    EXPECT_EQ(TSVO_InvID(QStringLiteral("INV1")).GetInvIDAsString(), QStringLiteral("INV1"));
}

}  // namespace
