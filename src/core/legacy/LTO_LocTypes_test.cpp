/*
 * Builds legacy streams byte by byte in memory and checks the trees that the loaders make of them.
 * The builders nest as the format does: a field goes into a table structure, that into a type
 * definition, and that into a location. Most cases parse these bytes through the fixture's Read,
 * which also checks that the stream is used up and the encoding setting restored. One case goes
 * through a file on disk, and the last one ties the builders to the stored hex fixtures. A change
 * to a builder therefore reaches nearly all the cases.
 */
#include "core/legacy/LTO_LocTypes.h"

#include "core/TY_ObjectStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/LegacyFileTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// ---- Fixture pieces, from the stored layouts ------------------------------------------

QByteArray LocFieldBytes(const QByteArray& name)
{
    // Follows the read order of TLTO_TblFldEntry::Load after the class number 2070. The
    // neighbouring numbers and texts all differ, so two swapped reads show up as wrong values. The
    // name is passed as raw bytes, and its meaning depends on the code page in force when it is
    // read.
    TLegacyBytes b;
    b.id(2070).text(name).u8('C').u8(1).u8(2).u8(3).i32(0x41);
    b.text("long " + name).text("DIC").text("GRP").text("m").text("0.00").text("x");
    return b.bytes();
}

// Settings for one table structure, filled by position in the cases below, so the member order
// matters. The default name bytes C0 C1 are valid in both code pages: they read as "ÀÁ" in 1252
// and as "АБ" in 1251, which makes a wrong choice visible.
struct LocTable {
    qint32 Typ = 1;
    bool Main = false;
    quint8 Trc = 0;
    QByteArray Inv = "BOR";
    QByteArray Name = "\xC0\xC1";
    QByteArray Field = "\xC0\xC1";
};

QByteArray LocStrsBytes(const LocTable& t)
{
    TLegacyBytes b;
    // The options are 3 or 2, so bit 1 is set either way and only bit 0 can make the table a main
    // table.
    b.id(2080).descr9("TAB" + QByteArray::number(t.Typ)).text(t.Name).i32(t.Main ? 3 : 2).i32(t.Typ);
    // The field list is written as its own class number 2071 and a count, since the loader expects
    // a TLTO_StrEntrys object here and not a general collection.
    b.u8(t.Trc).descr4(t.Inv).id(2071).i32(1).raw(LocFieldBytes(t.Field));
    return b.bytes();
}

// One object type with a Cyrillic display name, a table list and one variable.
QByteArray LocTypeBytes()
{
    TLegacyBytes b;
    // Nothing in the record names a code page for the caption, so the loader has to guess 1251
    // from the bytes. The table list is given out of order on purpose for the check of LocTables.
    b.id(2076).descr9("BOHR").text("\xC1\xF3\xF0\xE5\xED\xE8\xE5").i32(5).strColl({"TAB2", "TAB1"});
    b.coll(1).id(2084).descr9("DEPTH").text("Tiefe").i32(3).text("12");
    return b.bytes();
}

QByteArray LtpBytes(const std::vector<LocTable>& tables)
{
    TLegacyBytes b;
    // The count comes from the vector, so an empty list still writes a collection, with no
    // elements.
    b.root(2081, "Quarvo20-LTPDEF", 1, 0).coll(1).raw(LocTypeBytes()).coll(qint32(tables.size()));
    for (const LocTable& t : tables)
        b.raw(LocStrsBytes(t));
    return b.bytes();
}

// The three type-1 tables of the main-table cases; the last has text code 22.
QByteArray LtpFixture()
{
    return LtpBytes({{1, false, 0, "AAA", "\xC0\xC1", "\xE4"},
                     {1, true, 0, "BBB", "\xC0\xC1", "\xE4"},
                     {1, true, 22, "BOR", "\xC0\xC1", "\xC0\xC1"}});
}

// What varies between the location cases. It is filled by position: {false} leaves out the type
// definition, and {true, 22} keeps it with Cyrillic tables.
struct LocObjVariant {
    bool WithType = true;
    quint8 Trc = 0;
    quint16 LocID = 7;
};

QByteArray LocObjBytes(const LocObjVariant& v)
{
    TLegacyBytes b;
    // Location options 3 have bit 0 set, so every variant loads with imperial units.
    b.root(2000, "Quarvo20-LOCOBJ", 0, 1).u16(3).strN(6, "ABC123").u16(v.LocID);
    b.id(2073).descr9("GEN").text("old name").i32(9);
    // A main table of type 2 comes first, with its own investigation type "XXX". Choosing the
    // table by position instead of by type would put "XXX" into the inventory ID.
    if (v.WithType)
        b.raw(LtpBytes({{2, true, 0, "XXX"}, {1, true, v.Trc, "BOR", "\xC0\xC1", "\xC0\xC1"}}));
    else
        b.id(0);
    // The table data repeats the text code, but its texts follow the code in the embedded
    // definition. Both get the same value here.
    b.coll(1).id(2003).descr9("TAB1").text("\xC0\xC1").i32(1).i32(1).u8(v.Trc).descr4("BOR");
    // One record with two values. Index 40000 lies above the signed 16-bit range and would turn
    // negative if it were read as signed.
    b.coll(1).id(2002).coll(2).id(2001).u16(0).text("\xC0\xC1").id(2001).u16(40000).text("12.5");
    return b.bytes();
}

class LegacyLocTypeTest : public TLegacyFileTest {
protected:
    LegacyLocTypeTest() : TLegacyFileTest({u"Quarvo20-LTPDEF", u"Quarvo20-LOCOBJ"}) {}
    template <class T>
    std::unique_ptr<T> Read(const QByteArray& bytes, TStreamStringEncoding setting = sse_SystemAnsi)
    {
        // The setting is chosen by the caller so that a case can start from one the loaders do not
        // leave in place by themselves.
        const TStreamStringEncodingGuard guard(setting);
        TQuarvoStream s(bytes);
        std::unique_ptr<TSObject> obj = s.Get();
        // Bytes left over mean that a Load has missed a read, even when the values checked later
        // look right.
        EXPECT_EQ(s.Position(), bytes.size());
        EXPECT_EQ(StreamStringEncoding(), setting);
        EXPECT_TRUE(obj && obj->InheritsFrom(T::SClass));
        // Ownership is released only when the class fits. Otherwise obj still deletes the object,
        // and the caller gets null, which the cases catch with ASSERT_TRUE.
        return std::unique_ptr<T>(obj && obj->InheritsFrom(T::SClass) ? static_cast<T*>(obj.release())
                                                                      : nullptr);
    }

    const std::vector<const char16_t*> Ids{u"Quarvo20-LTPDEF", u"Quarvo20-LOCOBJ"};
    std::vector<TSTMIdf> Saved;
    TestResourceTable Resources;
    QTemporaryDir Dir;
};

TEST_F(LegacyLocTypeTest, TypeDefinitionFileReadsEveryField)
{
    const QString path = Write(QStringLiteral("LTPDEF.SYS"), LtpFixture());
    // Goes through a real file and the public loader, unlike the cases that use Read.
    const auto ltp = LoadLegacyStreamFileAs<TLTO_LTP>(QStringLiteral("Quarvo20-LTPDEF"), path, 1630);
    ASSERT_TRUE(ltp);
    // No guard is active in this test, so the load has to end with the setting at sse_UTF16.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    // The version stays available after the load has finished.
    EXPECT_EQ(LegacyLoadedVersion(u"Quarvo20-LTPDEF"), (TLegacyVersion{1, 0}));

    ASSERT_EQ(ltp->LocTypeCount(), 1);
    const TLTO_LocType& type = *ltp->LocType(0);
    EXPECT_EQ(type.Descriptor, "BOHR");
    EXPECT_EQ(type.DisplayName, QString::fromUtf8("Бурение"));  // guessed as 1251
    EXPECT_EQ(type.LTypeOptions, 5);
    // Sorted, although the builder was given TAB2 first.
    EXPECT_EQ(type.LocTables, (QStringList{"TAB1", "TAB2"}));
    ASSERT_EQ(type.LocVars->Count(), 1);
    EXPECT_EQ(type.Var(0)->Descriptor, "DEPTH");
    EXPECT_EQ(type.Var(0)->DisplayName, "Tiefe");
    EXPECT_EQ(type.Var(0)->VarOptions, 3);
    EXPECT_EQ(type.Var(0)->VarValue, "12");

    ASSERT_EQ(ltp->TableStrucCount(), 3);
    const TLTO_LocStrs& plain = *ltp->TableStruc(0);
    EXPECT_EQ(plain.Descriptor, "TAB1");
    EXPECT_FALSE(plain.IsMainTab());
    EXPECT_EQ(plain.LocStrOptions, 2);
    EXPECT_EQ(plain.LocStrTyp, 1);
    EXPECT_EQ(plain.LocStrInv, "AAA");
    // Raw names wait for the text code: 1252 here, 1251 under code 22.
    EXPECT_EQ(plain.DisplayName, QString::fromUtf8("ÀÁ"));
    EXPECT_EQ(ltp->TableStruc(2)->DisplayName, QString::fromUtf8("АБ"));
    ASSERT_EQ(plain.LocStrDes->Count(), 1);
    const TLTO_TblFldEntry& f = *plain.LocStrDes->Field(0);
    EXPECT_EQ(f.FldName, QString::fromUtf8("ä"));
    EXPECT_EQ(f.FldType, 'C');
    EXPECT_EQ(f.FldUnits1, 1);
    EXPECT_EQ(f.FldUnits2, 2);
    EXPECT_EQ(f.FldCnt, 3);
    EXPECT_EQ(f.FldOpt, 0x41);
    EXPECT_EQ(f.FldLong, QString::fromUtf8("long ä"));
    EXPECT_EQ((QStringList{f.FldDict, f.FldGroup, f.FldUnit, f.FldFormat, f.FldDefault}),
              (QStringList{"DIC", "GRP", "m", "0.00", "x"}));
    // The same structure as above but with text code 22: the field texts must switch to 1251
    // together with the display name.
    EXPECT_EQ(ltp->TableStruc(2)->LocStrDes->Field(0)->FldName, QString::fromUtf8("АБ"));
    EXPECT_EQ(ltp->TableStruc(2)->LocStrDes->Field(0)->FldLong, QString::fromUtf8("long АБ"));

    TLTO_TblFldEntry copy;
    copy.Assign(f);
    EXPECT_EQ(copy.FldName, f.FldName);
    EXPECT_EQ(copy.FldOpt, f.FldOpt);
    EXPECT_EQ(copy.FldDefault, "x");
    // A source of another class must throw and leave the earlier copy intact, which the next line
    // checks.
    EXPECT_THROW(copy.Assign(type), EPlatformError);
    EXPECT_EQ(copy.FldName, f.FldName);
}

TEST_F(LegacyLocTypeTest, TableStructureByTypePrefersALaterMainTable)
{
    struct Case {
        const char* name;
        std::vector<LocTable> tables;
        // The index of the structure that should be found; nullopt stands for a null result.
        std::optional<qsizetype> expected;
    };
    // All cases ask for type 1. The first and third differ only in the leading plain table, yet
    // the result moves from index 2 to index 0, because a main table in first place ends the
    // search at once.
    const Case cases[] = {
        {"not main, main, main", {{1, false}, {1, true}, {1, true}}, 2},
        {"main, not main", {{1, true}, {1, false}}, 0},
        {"main first stops the walk", {{1, true}, {1, true}}, 0},
        {"no main", {{1, false}, {1, false}}, 0},
        {"other types ignored", {{2, true}, {1, false}, {3, true}}, 1},
        {"no such type", {{2, true}}, std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto ltp = Read<TLTO_LTP>(LtpBytes(c.tables));
        ASSERT_TRUE(ltp) << c.name;
        const TLTO_LocStrs* found = ltp->LTPTableStrucByType(1);
        // Pointers are compared, so the result must be the very entry in the tree and not one with
        // equal content.
        if (!c.expected)
            EXPECT_EQ(found, nullptr) << c.name;
        else
            EXPECT_EQ(found, ltp->TableStruc(*c.expected)) << c.name;
    }
}

TEST_F(LegacyLocTypeTest, LocationGivesInventoryIDAndTableCodePage)
{
    struct Case {
        const char* name;
        LocObjVariant variant;
        const char* inventoryID;
        const char* genName;
        const char* data;  // the first value and the table's first field name
    };
    // The stored bytes of the first value are the same in each case, so "ÀÁ" or "АБ" depends on
    // the text code alone. Without a type definition the code falls back to 0 and the stored "old
    // name" stays.
    const Case cases[] = {
        {"plain", {}, "ABC1230007BOR000", "Бурение", "ÀÁ"},
        {"no type definition", {false}, "ABC1230007???000", "old name", "ÀÁ"},
        {"Cyrillic tables", {true, 22}, "ABC1230007BOR000", "Бурение", "АБ"},
        {"five-digit location", {true, 0, 12345}, "ABC12312345BOR000", "Бурение", "ÀÁ"},
    };
    for (const Case& c : cases) {
        // The caller's setting 2 must come back; the tables switch to 0 or 1.
        const auto loc = Read<TSVO_LOCOBJ>(LocObjBytes(c.variant), sse_Guess);
        ASSERT_TRUE(loc) << c.name;
        EXPECT_EQ(loc->LoadedINVID, c.inventoryID) << c.name;
        EXPECT_EQ(loc->PrjIDCreate, "ABC123") << c.name;
        EXPECT_EQ(loc->LOCID, c.variant.LocID) << c.name;
        EXPECT_EQ(loc->LocOptions, 3) << c.name;
        EXPECT_TRUE(loc->ImperialUnits) << c.name;
        ASSERT_TRUE(loc->GenLTP) << c.name;
        EXPECT_EQ(loc->GenLTP->Descriptor, "GEN") << c.name;
        EXPECT_EQ(loc->GenLTP->DisplayName, QString::fromUtf8(c.genName)) << c.name;
        EXPECT_EQ(loc->GenLTP->LT_Options, 9) << c.name;
        EXPECT_EQ(bool(loc->SVLTP), c.variant.WithType) << c.name;

        ASSERT_EQ(loc->TableCount(), 1) << c.name;
        const TSVO_ListData& table = *loc->Table(0);
        EXPECT_EQ(table.Descriptor, "TAB1") << c.name;
        // The table's own name precedes its text code in the stream, so it can only come out right
        // if the encoding was set before the table was read.
        EXPECT_EQ(table.DisplayName, QString::fromUtf8(c.data)) << c.name;
        EXPECT_EQ(table.LocStrOptions, 1) << c.name;
        EXPECT_EQ(table.LocStrTyp, 1) << c.name;
        EXPECT_EQ(table.LocStrTrc, c.variant.Trc) << c.name;
        EXPECT_EQ(table.LocStrInv, "BOR") << c.name;
        ASSERT_EQ(table.RecordCount(), 1) << c.name;
        const TSVO_Liste& record = *table.Record(0);
        ASSERT_EQ(record.EntryCount(), 2) << c.name;
        EXPECT_EQ(record.Entry(0)->Idx, 0) << c.name;
        EXPECT_EQ(record.Entry(0)->HDat, QString::fromUtf8(c.data)) << c.name;
        EXPECT_EQ(record.Entry(1)->Idx, 40000) << c.name;  // unsigned
        EXPECT_EQ(record.Entry(1)->HDat, "12.5") << c.name;
        // The definition and the table data switch the encoding separately, and both must arrive
        // at the same code page.
        if (loc->SVLTP) {
            EXPECT_EQ(loc->SVLTP->LTPTableStrucByType(1)->LocStrDes->Field(0)->FldName,
                      QString::fromUtf8(c.data))
                << c.name;
        }
    }
}

TEST_F(LegacyLocTypeTest, DamagedFilesFailWholeAndRestoreTheSetting)
{
    // Text code 22 makes the load switch to Cyrillic on the way, so late cuts interrupt it while a
    // switched setting is in force.
    const QByteArray good = LocObjBytes({true, 22});
    // Tries every shorter length, from the empty stream to one byte missing. None may give a
    // partly filled object.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        const TStreamStringEncodingGuard guard(sse_Guess);
        TQuarvoStream s(good.left(cut));
        try {
            s.Get();
            ADD_FAILURE() << "cut at " << cut << " loaded";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.Errors().last(), GetResString(1631)) << cut;
        }
        // The guards must put the setting back while the exception passes through them.
        EXPECT_EQ(StreamStringEncoding(), sse_Guess) << cut;
    }

    // A foreign class where a table structure, a field or a record belongs.
    const QByteArray sep = TLegacyBytes().id(2004).raw("\1\2\3\4\5").bytes();
    // In order: a type definition without object types but with a wrong structure, a field list
    // with a wrong field, and table data with a wrong record.
    const QByteArray foreign[] = {
        TLegacyBytes().root(2081, "Quarvo20-LTPDEF", 1, 0).id(0).coll(1).raw(sep).bytes(),
        TLegacyBytes().id(2071).i32(1).raw(sep).bytes(),
        TLegacyBytes().id(2003).descr9("T").text("").i32(0).i32(1).u8(0).descr4("").coll(1).raw(sep).bytes(),
    };
    for (const QByteArray& bytes : foreign) {
        TQuarvoStream s(bytes);
        EXPECT_THROW(s.Get(), EQuarvoError) << bytes.toHex().constData();
    }
}

TEST_F(LegacyLocTypeTest, FixtureFilesAreWhatTheBuilderMakes)
{
    // A deliberate change to a builder needs the matching hex file renewed as well; the failure
    // message prints the bytes it should hold.
    const std::pair<const char*, QByteArray> cases[] = {
        {"legacy_ltpdef.hex", LtpFixture()},
        {"legacy_locobj.hex", LocObjBytes({})},
        {"legacy_locobj_notype.hex", LocObjBytes({false})},
        {"legacy_locobj_1251.hex", LocObjBytes({true, 22})},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name)).toHex(),
                  bytes.toHex())
            << name << " should hold " << bytes.toHex().constData();
}

}  // namespace
