#include "core/legacy/SGN_Libraries.h"

#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"

#include <gtest/gtest.h>

namespace {

class LegacySignLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        SavedSgn = QuarvoStmIdf(u"Quarvo20-SGNLIB");
        SavedSym = QuarvoStmIdf(u"Quarvo20-SYMLIB");
    }
    void TearDown() override
    {
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-SGNLIB") = SavedSgn;
        QuarvoStmIdf(u"Quarvo20-SYMLIB") = SavedSym;
    }
    template <class T>
    std::unique_ptr<T> Read(const QByteArray& Bytes)
    {
        // The old files hold single-byte texts.
        const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
        TQuarvoStream s(Bytes);
        TSReader r(s);
        return GetTyped<T>(r, TSNeed::Required);
    }

    TestResourceTable Resources;
    TSTMIdf SavedSgn, SavedSym;
};

// One sign of type Type with one line in outline list 1 and one polygon of
// the given count in fill list 2.
TLegacyBytes& SignBytes(TLegacyBytes& b, quint16 Number, const QByteArray& Name, quint8 Type, qint16 PCount)
{
    b.id(1606).u16(Number).text(Name).u8(Type).u32(0x00FFEEDD);
    b.coll(1).id(1601).u8(3).i16(-5).i16(1).i16(5).i16(-1);  // EmptyDraw 1: a line
    b.coll(0);                                               // FullDraw 1
    b.coll(0);                                               // EmptyDraw 2
    b.coll(1).id(1603).u8(4).i16(PCount);                    // FullDraw 2: a polygon
    for (qint16 i = 0; i < PCount; ++i)
        b.i16(i).i16(qint16(-i));
    b.id(0).id(0);                        // EmptyDraw 3, FullDraw 3: none
    b.i16(-11).i16(-10).i16(11).i16(10);  // DrawExt
    return b;
}

TEST_F(LegacySignLibraries, SignLibraryReadsNamesTypesCommandsAndVersionDependentFields)
{
    // Version Lo 0: no sign colour, widths stay 100 also for a wall-paper tile.
    TLegacyBytes lo0;
    lo0.root(1607, "Quarvo20-SGNLIB", 1, 0).descr9("OLDLIB").text("Old signs").i32(7).coll(2);
    SignBytes(lo0, 12, "Sand", 2, 3);
    SignBytes(lo0, 17, "", 8, 0);
    const auto lib = Read<TAllSgn>(lo0.bytes());
    EXPECT_EQ(lib->Descriptor, u"OLDLIB");
    EXPECT_EQ(lib->DisplayName, u"Old signs");
    EXPECT_EQ(lib->SgnOptions, 7);
    ASSERT_EQ(lib->SignCount(), 2);
    const TSgnDraw* sand = lib->Sign(0);
    EXPECT_EQ(sand->SgnNumb, 12);
    EXPECT_EQ(sand->SgnName, u"Sand");
    EXPECT_EQ(sand->SgnType, 2);
    EXPECT_EQ(sand->SgnBkCol, 0x00FFEEDDu);
    EXPECT_EQ(sand->DrawExt, (TQuarvoRect{-11, -10, 11, 10}));
    ASSERT_EQ(sand->EmptyDraw[0]->Count(), 1);
    const auto* line = sand->EmptyDraw[0]->AtAs<TSymCiRect>(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->DrawType, 3);
    EXPECT_EQ(line->X1, -5);
    EXPECT_EQ(line->Y2, -1);
    const auto* poly = sand->FullDraw[1]->AtAs<TSymPoly>(0);
    ASSERT_NE(poly, nullptr);
    ASSERT_EQ(poly->PPolP.size(), 3u);
    EXPECT_EQ(poly->PPolP[2], (TQuarvoPoint{2, -2}));
    EXPECT_EQ(sand->EmptyDraw[2], nullptr);
    const TSgnDraw* tile = lib->Sign(1);
    EXPECT_EQ(tile->SgnName, u"17");  // an empty name is the number
    EXPECT_EQ(tile->SgnHWide, 100);
    EXPECT_EQ(tile->SgnVWide, 100);
    EXPECT_EQ(tile->SgnVwCol, 0u);
    EXPECT_TRUE(tile->FullDraw[1]->AtAs<TSymPoly>(0)->PPolP.empty());  // count 0 reads no points

    // Version Lo 1: the sign colour, and the widths of the wall-paper types only.
    TLegacyBytes lo1;
    lo1.root(1607, "Quarvo20-SGNLIB", 1, 1).descr9("NEWLIB").text("").i32(0).coll(2);
    SignBytes(lo1, 1, "Tile", 8, 0).u32(0x0000FF).u16(50).u16(30);
    SignBytes(lo1, 2, "Dots", 2, 0).u32(0x00FF00);
    const auto lib1 = Read<TAllSgn>(lo1.bytes());
    ASSERT_EQ(lib1->SignCount(), 2);
    EXPECT_EQ(lib1->Sign(0)->SgnVwCol, 0x0000FFu);
    EXPECT_EQ(lib1->Sign(0)->SgnHWide, 50);
    EXPECT_EQ(lib1->Sign(0)->SgnVWide, 30);
    EXPECT_EQ(lib1->Sign(1)->SgnVwCol, 0x00FF00u);
    EXPECT_EQ(lib1->Sign(1)->SgnHWide, 100);
}

TEST_F(LegacySignLibraries, SymbolLibraryNamedRusymbDecodesCodePage1251AndOthersKeepTheSetting)
{
    const QByteArray cyr("\xC3\xF0\xE0\xE2\xE8\xE9", 6);  // "Гравий" in code page 1251
    for (const char* descriptor : {"rusymb", "SYMLIB"}) {
        SCOPED_TRACE(descriptor);
        TLegacyBytes b;
        b.root(1605, "Quarvo20-SYMLIB", 1, 0).descr9(descriptor).text(cyr).i32(0).coll(1);
        b.id(1604).u16(17).text("").coll(1).id(1602).u8(5);
        for (int i = 0; i < 8; ++i)
            b.i16(qint16(i));
        b.id(0);
        const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
        const auto lib = Read<TAllSym>(b.bytes());
        ASSERT_EQ(lib->SymbolCount(), 1);
        const bool rus = QByteArray(descriptor) == "rusymb";
        EXPECT_EQ(lib->DisplayName == QStringLiteral(u"Гравий"), rus);
        EXPECT_EQ(lib->Symbol(0)->SymName, u"17");
        const auto* arc = lib->Symbol(0)->EmptyDraw->AtAs<TSymArc>(0);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->Y4, 7);
        EXPECT_EQ(lib->Symbol(0)->FullDraw, nullptr);
        EXPECT_EQ(StreamStringEncoding(), sse_SystemAnsi);  // the setting is back
    }
}

TEST_F(LegacySignLibraries, BrokenFilesRaiseWithoutReadingPastTheirEnd)
{
    TLegacyBytes good;
    good.root(1607, "Quarvo20-SGNLIB", 1, 0).descr9("L").text("").i32(0).coll(1);
    SignBytes(good, 1, "A", 2, 2);
    ASSERT_NE(Read<TAllSgn>(good.bytes()), nullptr);
    // Every truncation fails as a stored-format error.
    for (qsizetype n = 0; n < good.bytes().size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_THROW(Read<TAllSgn>(good.bytes().left(n)), EQuarvoError);
    }
    // A point count larger than the file is refused before anything is allocated.
    TLegacyBytes huge;
    huge.root(1607, "Quarvo20-SGNLIB", 1, 0).descr9("L").text("").i32(0).coll(1);
    SignBytes(huge, 1, "A", 2, 0);
    QByteArray bytes = huge.bytes();
    // The polygon's count is the 2 bytes after its type byte 4 following ID 1603.
    const qsizetype at = bytes.indexOf(QByteArray("\x43\x06\x04", 3));
    ASSERT_GT(at, 0);
    bytes[at + 3] = char(0xFF);
    bytes[at + 4] = char(0x7F);
    EXPECT_THROW(Read<TAllSgn>(bytes), EQuarvoError);
    // A shape list holding something else than shapes is a bad block.
    TLegacyBytes foreign;
    foreign.root(1607, "Quarvo20-SGNLIB", 1, 0).descr9("L").text("").i32(0).coll(1);
    foreign.id(1606).u16(1).text("A").u8(2).u32(0).coll(1).coll(0);
    EXPECT_THROW(Read<TAllSgn>(foreign.bytes()), EQuarvoError);
}

}  // namespace
