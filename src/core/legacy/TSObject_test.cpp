/*
 * Checks the class registry, the object reads, the error lines and the version bytes of the legacy
 * stream reader against byte streams put together by TLegacyBytes. The fixture class registers the
 * legacy classes before each test, clears the registry afterwards and holds the text setting in
 * between. Tests that change the shared identifier table copy the entries first and write them
 * back at the end. The last two tests check the byte builder itself, against known hex and against
 * the fixture files, since the other tests rely on it.
 */
#include "core/legacy/TSLegacyFile.h"

#include "core/TY_ObjectStream.h"
#include "core/legacy/SV_ImExFilters.h"
#include "core/legacy/TColl.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds the expected line through the same resource lookup as the code under test, so the tests
// depend on error numbers and arguments and not on wording.
QString LegacyLine(quint16 id, const TY_VarArgs& args = {})
{
    return EQuarvoError::CreateResFmt(id, args).Message();
}

// Reads one object with the stream's Get and expects the error lines.
void ExpectGetFails(const QByteArray& bytes, const QStringList& lines)
{
    // The whole list is compared, so the number of lines and their order count too: the line of
    // the original error comes first, followed by those that enclosing Gets added on the way out.
    TQuarvoStream stream(bytes);
    try {
        stream.Get();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors(), lines);
    }
}

// A root of "Quarvo20-IXFLTS" holding one more object, which notes the version
// it sees after that object was read.
class TSTest_VersionRoot : public TSObject {
    TS_CLASS(TSTest_VersionRoot, TSObject)
public:
    void Load(TSReader& R) override
    {
        // The header has to come first, as it takes the identifier and version off the stream, and
        // it has to live to the end of Load. SeenAfter is then taken after a nested root has ended
        // but before this one has.
        const TLegacyRootHeader header(R, u"Quarvo20-IXFLTS", TLegacyRootHeader::AnsiString);
        Inner = R.Get();
        SeenAfter = LegacyLoadedVersion(u"Quarvo20-IXFLTS");
    }
    std::unique_ptr<TSObject> Inner;
    TLegacyVersion SeenAfter;
};
TS_CLASS_IMPL(TSTest_VersionRoot)
constexpr quint16 kVersionRootID = 64001;

// The text setting is held by a member, so it is in force before SetUp runs and is put back when
// the test object is destroyed.
class LegacyStreamTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLegacyStreamClasses(); }
    // Removes what a test added itself, such as the version root class, so the next test starts
    // from the standard set.
    void TearDown() override { ClearStreamClassRegistry(); }

    TestResourceTable Resources;
    // The setting every legacy file is read under.
    TStreamStringEncodingGuard Encoding{sse_SystemAnsi};
};

TEST_F(LegacyStreamTest, EveryRegisteredClassAgreesWithItsTableRow)
{
    const auto table = LegacyStreamIDTable();
    EXPECT_EQ(table.size(), 206u);
    std::set<quint16> ids;
    for (const TSStreamIDRow& row : table)
        EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;

    ASSERT_FALSE(RegisteredStreamClasses().empty());
    // Starting at 0 with a strict comparison also rules out a registered ID of 0, which stands for
    // no object in a stream, and any ID that occurs twice.
    quint16 last = 0;
    for (const TSStreamClassEntry& e : RegisteredStreamClasses()) {
        EXPECT_GT(e.ID, last) << "registered out of table order: " << e.Class->Name;
        last = e.ID;
        const TSStreamIDRow* row = nullptr;
        for (const TSStreamIDRow& r : table)
            if (r.ID == e.ID) row = &r;
        // An ASSERT, because the row is dereferenced next. The class record and the table must
        // agree on both the name and the base class.
        ASSERT_NE(row, nullptr) << e.ID;
        EXPECT_STREQ(e.Class->Name, row->Name);
        ASSERT_NE(e.Class->Parent, nullptr);
        EXPECT_STREQ(e.Class->Parent->Name, row->Base) << e.Class->Name;
        // A bare instance is of the class itself.
        EXPECT_EQ(&e.Class->CreateBare()->StreamClass(), e.Class);
    }
}

TEST_F(LegacyStreamTest, RegistryFindsRefusesAndRunsAgain)
{
    EXPECT_EQ(FindStreamClass(2005), &TSVO_SEPFltr::SClass);
    EXPECT_EQ(FindStreamClass(3999), nullptr);  // an ID no class has
    try {
        GetStreamClass(3999);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3208);
        EXPECT_EQ(e.Message(), LegacyLine(3208, {QStringLiteral("3999")}));
    }
    // The ID is already held by TSVO_SEPFltr. The message names the class that was refused, not
    // the holder.
    try {
        RegisterStreamClass(TSVO_SEPEntry::SClass, 2005);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3209);
        EXPECT_EQ(e.Message(), LegacyLine(3209, {QStringLiteral("TSVO_SEPEntry")}));
    }
    // Registering the same class under its own ID a second time is refused as well.
    try {
        RegisterLegacyTableClass<TSVO_SEPFltr>();
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), LegacyLine(3209, {QStringLiteral("TSVO_SEPFltr")}));
    }
    // In contrast to a single class, the whole set can be registered again without an error and
    // without growing the registry.
    const size_t count = RegisteredStreamClasses().size();
    RegisterLegacyStreamClasses();
    EXPECT_EQ(RegisteredStreamClasses().size(), count);
}

TEST_F(LegacyStreamTest, GetConsumesExactlyItsObject)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const TSClassInfo* cls;
    };
    // Each stream ends with an extra byte 0xEE that belongs to no object. A read that takes too
    // much or too little leaves something other than one byte. A count of -5 loads as an empty
    // collection, so no item is looked for.
    const Case cases[] = {
        {"none", TLegacyBytes().id(0).u8(0xEE).bytes(), nullptr},
        {"empty TColl", TLegacyBytes().coll(0).u8(0xEE).bytes(), &TColl::SClass},
        {"negative count", TLegacyBytes().coll(-5).u8(0xEE).bytes(), &TColl::SClass},
        {"SEP entry", TLegacyBytes().id(2004).raw("\1\2\3\4\5").u8(0xEE).bytes(), &TSVO_SEPEntry::SClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQuarvoStream stream(c.bytes);
        std::unique_ptr<TSObject> obj = stream.Get();
        EXPECT_EQ(stream.Remaining(), 1);
        if (!c.cls) {
            EXPECT_EQ(obj, nullptr);
        } else {
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(&obj->StreamClass(), c.cls);
        }
    }
    // A bare sorted collection reads its count and its duplicates flag.
    TQuarvoStream stream(TLegacyBytes().i32(0).u8(1).u8(0xEE).bytes());
    // Load is called directly on a bare instance, so the stream has no class ID in front: four
    // bytes of count and one of flag give position 5.
    TSReader R(stream);
    std::unique_ptr<TSObject> sorted = TSortedColl::SClass.CreateBare();
    sorted->Load(R);
    EXPECT_EQ(stream.Position(), 5);
    EXPECT_TRUE(static_cast<TSortedColl&>(*sorted).AllowDups());
}

// An error raised in a Load gets one more line from the Get around that Load and from each Get
// further out. The count of lines therefore tells where the error arose: an oversized count in the
// second collection gives its own line plus two.
TEST_F(LegacyStreamTest, ErrorsCarryOneLinePerEnclosingGet)
{
    const QString bad = LegacyLine(1631);
    // An unregistered ID three levels deep.
    ExpectGetFails(TLegacyBytes().coll(1).coll(1).id(999).bytes(),
                   {LegacyLine(3208, {QStringLiteral("999")}), bad, bad});
    // A count the rest of the stream cannot hold: raised inside the inner Load.
    ExpectGetFails(TLegacyBytes().coll(1).coll(0x7FFFFFFF).id(0).bytes(), {bad, bad, bad});
    // Another class where a collection is expected, and none where a filter is.
    ExpectGetFails(TLegacyBytes().id(2005).descr9("A").id(2004).raw("\1\2\3\4\5").bytes(), {bad, bad});
    ExpectGetFails(TLegacyBytes().root(2006, "Quarvo20-IXFLTS", 0, 1).i32(1).id(0).bytes(), {bad, bad});
    // A collection whose item is no SEP entry.
    ExpectGetFails(TLegacyBytes().id(2005).descr9("A").coll(1).coll(0).bytes(), {bad, bad});
    // Nesting: 512 levels load, 513 do not.
    TLegacyBytes deep;
    // The 512 collections are shared by both streams. An ID of 0 at the end creates no object and
    // so adds no level, while an empty collection there is object number 513.
    for (int i = 0; i < LegacyStreamMaxDepth; ++i)
        deep.coll(1);
    TLegacyBytes deeper = deep;
    deep.id(0);
    deeper.coll(0);
    TQuarvoStream ok(deep.bytes());
    EXPECT_NE(ok.Get(), nullptr);
    TQuarvoStream tooDeep(deeper.bytes());
    try {
        tooDeep.Get();
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        // The refused object gives one line and each of the 512 Gets around it adds another, which
        // makes 513.
        EXPECT_EQ(e.Errors().size(), LegacyStreamMaxDepth + 1);
        EXPECT_EQ(e.GDError(), 1631);
    }
}

// The fixture is three collections of 6 bytes (ID and count), one ID of 2 bytes and an entry of 5,
// together 25. It is first read whole to show that it is valid; otherwise the failures of the cuts
// would prove nothing.
TEST_F(LegacyStreamTest, EveryCutOfAValidStreamFails)
{
    const QByteArray good = ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/legacy_nested.hex"));
    ASSERT_EQ(good.size(), 25);
    {
        TQuarvoStream stream(good);
        TSReader R(stream);
        std::unique_ptr<TColl> outer = GetTyped<TColl>(R, TSNeed::Required);
        ASSERT_EQ(outer->Count(), 1);
        auto* mid = outer->AtAs<TColl>(0);
        ASSERT_NE(mid, nullptr);
        auto* inner = mid->AtAs<TColl>(0);
        ASSERT_NE(inner, nullptr);
        auto* entry = inner->AtAs<TSVO_SEPEntry>(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->FPos, 5);
        EXPECT_EQ(stream.Remaining(), 0);
    }
    // Cut 0 is the empty stream and the last cut lacks one byte. Each must end in 1631 on every
    // line, so a half-read ID may not surface as an unknown class. An exception of another type
    // leaves the loop and fails the test.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        TQuarvoStream stream(good.left(cut));
        try {
            stream.Get();
            ADD_FAILURE();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 1631);
            for (const QString& line : e.Errors())
                EXPECT_EQ(line, LegacyLine(1631));
        }
    }
}

TEST_F(LegacyStreamTest, TypedGetChecksTheClass)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        TSNeed need;
        bool fails;
    };
    // The descendant case passes because the class check follows the parent records up to TColl.
    // None is accepted or refused by the need alone.
    const Case cases[] = {
        {"collection", TLegacyBytes().coll(0).bytes(), TSNeed::Required, false},
        {"descendant of a collection", TLegacyBytes().root(2006, "Quarvo20-IXFLTS", 0, 1).i32(0).bytes(),
         TSNeed::Required, false},
        {"another class", TLegacyBytes().id(2004).raw("\1\2\3\4\5").bytes(), TSNeed::Optional, true},
        {"none where optional", TLegacyBytes().id(0).bytes(), TSNeed::Optional, false},
        {"none where required", TLegacyBytes().id(0).bytes(), TSNeed::Required, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQuarvoStream stream(c.bytes);
        TSReader R(stream);
        try {
            GetTyped<TColl>(R, c.need);
            EXPECT_FALSE(c.fails);
        } catch (const EQuarvoError& e) {
            EXPECT_TRUE(c.fails);
            // Just one line, since GetTyped raises after its Get has returned and no other Get
            // encloses it here.
            EXPECT_EQ(e.Errors(), QStringList{LegacyLine(1631)});
        }
    }
}

TEST_F(LegacyStreamTest, NestedRootGivesTheOuterRootItsVersionBack)
{
    // The class has no row in the ID table, so it is bound to its ID directly and not through
    // RegisterLegacyTableClass.
    RegisterStreamClass(TSTest_VersionRoot::SClass, kVersionRootID);
    TSTMIdf& idf = QuarvoStmIdf(u"Quarvo20-IXFLTS");
    const TSTMIdf saved = idf;
    // 7.7 differs from both versions in the stream, so any write to the table becomes visible.
    idf.STM_LVHi = 7;
    idf.STM_LVLo = 7;
    // Outer 0.1 holding inner 0.0; a failing load publishes nothing.
    const QByteArray nested = TLegacyBytes()
                                  .root(kVersionRootID, "Quarvo20-IXFLTS", 0, 1)
                                  .root(kVersionRootID, "Quarvo20-IXFLTS", 0, 0)
                                  .id(0)
                                  .bytes();
    // Drops the last byte of the inner object's closing ID. Both headers have been read by then,
    // so the load fails with two versions noted, and still the table must keep 7.7. Outside a load
    // LegacyLoadedVersion falls back to that table.
    TQuarvoStream cut(nested.left(nested.size() - 1));
    EXPECT_THROW(cut.Get(), EQuarvoError);
    EXPECT_EQ(idf.STM_LVHi, 7);
    EXPECT_EQ(idf.STM_LVLo, 7);
    EXPECT_EQ(LegacyLoadedVersion(u"Quarvo20-IXFLTS"), (TLegacyVersion{7, 7}));

    TQuarvoStream stream(nested);
    std::unique_ptr<TSObject> obj = stream.Get();
    auto& outer = static_cast<TSTest_VersionRoot&>(*obj);
    auto& inner = static_cast<TSTest_VersionRoot&>(*outer.Inner);
    // The inner root saw its own 0.0. The outer one sees 0.1 again after the inner has ended, and
    // 0.1 is also what reaches the table.
    EXPECT_EQ(inner.SeenAfter, (TLegacyVersion{0, 0}));
    EXPECT_EQ(outer.SeenAfter, (TLegacyVersion{0, 1}));
    EXPECT_EQ(idf.STM_LVHi, 0);
    EXPECT_EQ(idf.STM_LVLo, 1);
    idf = saved;
}

TEST_F(LegacyStreamTest, ResetGraphicStreamVersionsTakesTheWrittenVersions)
{
    const char16_t* ids[] = {u"Quarvo20-CADGRF", u"Quarvo20-CADSHB", u"Quarvo20-LAYLST", u"Quarvo20-SSCENE",
                             u"Quarvo20-PSCENE"};
    std::vector<TSTMIdf> saved;
    for (const char16_t* id : ids) {
        TSTMIdf& idf = QuarvoStmIdf(id);
        saved.push_back(idf);
        // Marks the loaded version with 9.9, so that an entry the reset leaves out would keep a
        // value that stands out.
        idf.STM_LVHi = 9;
        idf.STM_LVLo = 9;
    }
    TSTMIdf& cadshb = QuarvoStmIdf(u"Quarvo20-CADSHB");
    const quint8 shbLo = cadshb.STM_SVLo;
    cadshb.STM_SVLo = 42;  // tells the layout list's source apart from its own entry
    ResetGraphicStreamVersions();
    EXPECT_EQ(QuarvoStmIdf(u"Quarvo20-CADGRF").STM_LVLo, QuarvoStmIdf(u"Quarvo20-CADGRF").STM_SVLo);
    for (const char16_t* id :
         {u"Quarvo20-CADSHB", u"Quarvo20-LAYLST", u"Quarvo20-SSCENE", u"Quarvo20-PSCENE"}) {
        EXPECT_EQ(QuarvoStmIdf(id).STM_LVLo, 42);
        EXPECT_EQ(QuarvoStmIdf(id).STM_LVHi, cadshb.STM_SVHi);
    }
    cadshb.STM_SVLo = shbLo;
    for (size_t i = 0; i < saved.size(); ++i)
        QuarvoStmIdf(ids[i]) = saved[i];
}

TEST(LegacyBytesTest, EncodersGiveTheKnownBytes)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* hex;
    };
    // The reals pin down the byte order, the exponent and the sign. For 1000 the first byte 8a is
    // 138, which less 129 gives a power of 9; 1000 / 512 is 1.953125, and 0.953125 * 128 is 122,
    // the last byte 7a. The root case shows the little-endian ID d607 for 2006, a two-byte text
    // length, the text and two version bytes.
    const Case cases[] = {
        {"real48 1.0", TLegacyBytes().real48(1.0).bytes(), "810000000000"},
        {"real48 0.5", TLegacyBytes().real48(0.5).bytes(), "800000000000"},
        {"real48 -2.0", TLegacyBytes().real48(-2.0).bytes(), "820000000080"},
        {"real48 1000", TLegacyBytes().real48(1000).bytes(), "8a000000007a"},
        {"real48 0.1", TLegacyBytes().real48(0.1).bytes(), "7dcdcccccc4c"},
        {"real48 0", TLegacyBytes().real48(0).bytes(), "000000000000"},
        {"ext80 1.0", TLegacyBytes().ext80(1.0).bytes(), "0000000000000080ff3f"},
        {"ext80 10.0", TLegacyBytes().ext80(10.0).bytes(), "00000000000000a00240"},
        {"empty TColl", TLegacyBytes().coll(0).bytes(), "320000000000"},
        {"descriptor", TLegacyBytes().descr9("AB").bytes(), "414200000000000000"},
        {"root", TLegacyBytes().root(2006, "Q", 0, 1).bytes(),
         "d60701005100"
         "01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes.toHex(), QByteArray(c.hex)) << c.name;
}

// Ties the hex files to readable builder calls: a change in the builder or in a file shows here,
// apart from any change in the reader.
TEST(LegacyBytesTest, FixturesAreWhatTheBuilderMakes)
{
    TLegacyBytes imex;
    imex.root(2006, "Quarvo20-IXFLTS", 0, 1).i32(2);
    imex.id(2005).descr9("KOPF").coll(1).id(2004).raw("\1\2\3\4\5");
    imex.id(2005).descr9("").id(0);
    TLegacyBytes son;
    son.root(2008, "Quarvo-SONFLT", 0, 0).i32(1);
    son.id(2007).descr9("CPT").text("Drill").i32(7).u8(1).i16(2).i16(3).i16(1).u8('.').i16(0);
    for (qint16 i = 1; i <= 16; ++i)
        son.i16(i);
    son.text("qc").text("fs");
    for (int i = 0; i < 14; ++i)
        son.text("");
    TLegacyBytes nested;
    nested.coll(1).coll(1).coll(1).id(2004).raw("\1\2\3\4\5");
    const std::pair<const char*, QByteArray> cases[] = {
        {"legacy_imexfltr.hex", imex.bytes()},
        {"legacy_sonfltr.hex", son.bytes()},
        {"legacy_nested.hex", nested.bytes()},
    };
    // Both sides are compared as hex so that a mismatch prints as readable text.
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name)).toHex(),
                  bytes.toHex())
            << name;
}

}  // namespace
