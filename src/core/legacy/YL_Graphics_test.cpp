/*
 * Builds stored graphics, layout lists, project records and palettes byte by byte, loads them
 * through the stream classes and compares the resulting fields. A graphic is assembled as
 * GraphicHead, then its elements, then GraphicTail, and the same Lo has to go to each helper,
 * because it decides both the coordinate width and which fields exist. The Read method of the
 * fixture also demands that the whole buffer is consumed, so a field that is missed or read twice
 * shows up even when the compared values agree. Many tests run one layout at two neighbouring
 * versions to pin the exact version at which the layout changes.
 */
#include "core/legacy/YL_Graphics.h"

#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/legacy/YL_LogElements.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/LegacyRecordBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace LegacyRecordBytes;

// ---- Builders of the stored layouts ----------------------------------------------------------

// A coordinate of a graphic of version Lo: 4 bytes from Lo 10, else 2.
TLegacyBytes& Coord(TLegacyBytes& b, qint32 v, quint8 lo)
{
    // The cast keeps the low 16 bits, so below Lo 10 a value outside -32768 to 32767 would be
    // stored changed. The values used in the tests stay inside that range.
    return lo > 9 ? b.i32(v) : b.i16(qint16(v));
}

// Takes 8 bytes up to Lo 9 and 16 bytes from Lo 10, in the order in which the tests later compare
// a TQuarvoRect.
TLegacyBytes& Rect(TLegacyBytes& b, qint32 l, qint32 t, qint32 r, qint32 bo, quint8 lo)
{
    Coord(b, l, lo);
    Coord(b, t, lo);
    Coord(b, r, lo);
    return Coord(b, bo, lo);
}

// The leading part of a shape. Its fixed values are the ones asserted later: XPos 100, YPos -200,
// RYPos -2.5 and GroupRect 10, 20, 30, 40. With six coordinates in it, it is 35 bytes long at Lo 9
// and 47 at Lo 10.
TLegacyBytes& Basis(TLegacyBytes& b, quint8 ident, quint8 lo)
{
    b.u8(ident);
    Coord(b, 100, lo);
    Coord(b, -200, lo);
    b.real48(1.5).real48(-2.5).i16(0);
    Rect(b, 10, 20, 30, 40, lo);
    return b.u8(1).u16(3).u8(2).u32(0);
}

// Extends Basis for shapes with a width and a height. Only the 300 and the 400 change their size
// with the version; the two reals and the two 16-bit minimum values don't. The tests read the 300
// back as XWide and the 6 as MinYWide.
TLegacyBytes& BaseRect(TLegacyBytes& b, quint8 ident, quint8 lo)
{
    Basis(b, ident, lo);
    Coord(b, 300, lo);
    Coord(b, 400, lo);
    return b.real48(3).real48(4).i16(5).i16(6);
}

// Goes behind the BaseRect of a group. It ends with the ID of the element list and its count, so
// the caller has to append exactly that many elements, each starting with its own ID.
TLegacyBytes& GroupTail(TLegacyBytes& b, quint8 lo, qint32 count)
{
    b.u8(0);
    Coord(b, 1, lo);
    Coord(b, 2, lo);
    return b.id(3030).i32(count);
}

// The header, the fixed fields and the element count of a graphic.
TLegacyBytes& GraphicHead(TLegacyBytes& b, quint8 hi, quint8 lo, qint32 count)
{
    // The 7 comes back as LListID. The count is written as given and not checked here, which lets
    // a test announce more elements than it stores.
    b.root(3000, "Quarvo20-CADGRF", hi, lo).u8(0).i16(7).u8(0).raw(QByteArray(17, '\0'));
    return b.i32(count);
}

// What follows the elements: name, layer, no layers, no projection, no
// section, no site plan, no attributes.
TLegacyBytes& GraphicTail(TLegacyBytes& b, quint8 lo)
{
    b.text("Name").u8(1).id(0).id(0);
    // Each condition adds one null reference to the two above: Lo 0 and 1 end with two, Lo 2 and 3
    // with three, Lo 4 to 13 with four, and Lo 14 on with five.
    if (lo > 1) b.id(0);
    if (lo > 3) b.id(0);
    if (lo > 13) b.id(0);
    return b;
}

// A picture record of type 4 that carries its image inline. The stored size 3 has to match the
// three bytes of JPG behind it, since the reader finds the following fields by that size.
TLegacyBytes& Picture4(TLegacyBytes& b, quint8 lo)
{
    b.u8(4).u16(0);
    if (lo > 14) b.u8(2);
    b.i32(3).raw("JPG");
    return b.u8(1).u32(0x00FF00).u8(1).raw(QByteArray(3, '\0'));
}

// Registers the stream classes before each test and clears them after it. Loading a file can leave
// its version in the identifier table, so four entries are put back as well; otherwise the version
// of one test could steer the next.
class LegacyGraphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        // Saved is filled in the order of kIDs, and TearDown relies on that to put each entry back
        // by its index.
        for (QStringView id : kIDs)
            Saved.push_back(QuarvoStmIdf(id));
    }
    void TearDown() override
    {
        ClearStreamClassRegistry();
        for (size_t i = 0; i < kIDs.size(); ++i)
            QuarvoStmIdf(kIDs[i]) = Saved[i];
    }
    // Loads one object from a complete byte image, with strings taken as system ANSI for the
    // duration. The check on the end position doesn't stop the test, so the object is still
    // returned and the field checks can add their own findings.
    template <class T>
    std::unique_ptr<T> Read(const QByteArray& Bytes)
    {
        const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
        TQuarvoStream s(Bytes);
        TSReader r(s);
        std::unique_ptr<T> obj = GetTyped<T>(r, TSNeed::Required);
        EXPECT_EQ(s.Position(), s.Size()) << "the object left bytes unread";
        return obj;
    }
    // A log column inside a graphic of version Lo.
    template <class T>
    const T* Column(std::unique_ptr<TYL_Coll>& g)
    {
        // The result points into the graphic and is not for the caller to free. The tests keep g
        // alive while they use the pointer and check it for null first.
        EXPECT_EQ(g->Count(), 1);
        return g->AtAs<T>(0);
    }

    // An identifier that is not in this list keeps whatever a test leaves in it.
    static constexpr std::array<QStringView, 4> kIDs = {LegacyGraphicStreamID, LegacyLayoutListStreamID,
                                                        LegacySectionSceneStreamID,
                                                        LegacyUserPaletteStreamID};
    TestResourceTable Resources;
    std::vector<TSTMIdf> Saved;
};

// ---- Graphics ----------------------------------------------------------------------------------

TEST_F(LegacyGraphics, ShapesReadTheSameValuesWithTwoAndFourByteCoordinates)
{
    // Lo 9 and Lo 10 lie on either side of the change in coordinate width. The expected values are
    // the same for both, so only the stored form differs.
    for (quint8 lo : {quint8(9), quint8(10)}) {
        SCOPED_TRACE(lo);
        TLegacyBytes b;
        GraphicHead(b, 0, lo, 2);
        b.id(3031);  // a group holding a rectangle and a circle
        BaseRect(b, 20, lo);
        // The group's count of 2 covers the rectangle and the circle that follow. The 2 in
        // GraphicHead counts the group itself and the polyline.
        GroupTail(b, lo, 2);
        b.id(3012);
        BaseRect(b, 5, lo);
        Fill(b);
        b.id(3014);
        // A circle continues from Basis, not from BaseRect: it stores a radius of 250, a real and
        // a minimum radius of 4 in place of width and height.
        Basis(b, 8, lo);
        Coord(b, 250, lo);
        b.real48(2.5);
        Coord(b, 4, lo);
        Fill(b);
        b.id(3017);  // a polyline with one point
        BaseRect(b, 11, lo);
        Fill(b);
        b.coll(1).id(3016);
        // At Lo 9 the -7 takes only two bytes, so reading it back as -7 also proves that the sign
        // survives the widening.
        Coord(b, -7, lo);
        Coord(b, 8, lo);
        b.real48(0.5).real48(0.25);
        GraphicTail(b, lo);

        auto g = Read<TYL_Coll>(b.bytes());
        ASSERT_EQ(g->Count(), 2);
        EXPECT_EQ(g->Version, (TLegacyVersion{0, lo}));
        EXPECT_EQ(g->LListID, 7);
        EXPECT_EQ(g->LongName, QStringLiteral("Name"));
        const auto* group = g->AtAs<TYLO_EGroup>(0);
        ASSERT_TRUE(group);
        ASSERT_EQ(group->ObjectCount(), 2);
        const auto* rect = dynamic_cast<const TYLO_ERectangle*>(group->Object(0));
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->XPos, 100);
        EXPECT_EQ(rect->YPos, -200);
        EXPECT_EQ(rect->GroupRect, (TQuarvoRect{10, 20, 30, 40}));
        EXPECT_EQ(rect->XWide, 300);
        EXPECT_EQ(rect->MinYWide, 6);
        EXPECT_DOUBLE_EQ(rect->RYPos, -2.5);
        EXPECT_EQ(rect->DrawParam.SignTab, QStringLiteral("QUARDEF"));
        EXPECT_EQ(rect->DrawParam.FillSign.MainSign[3].SIdx, 13);
        EXPECT_EQ(rect->DrawParam.PenWidth, 5);
        const auto* circle = dynamic_cast<const TYLO_ECircle*>(group->Object(1));
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->Radius, 250);
        EXPECT_EQ(circle->MinRadius, 4);
        const auto* poly = g->AtAs<TYLO_EPolyline>(1);
        // Both conditions sit in one assertion, so a wrong element type or an empty polyline ends
        // the test before Point(0) is used.
        ASSERT_TRUE(poly && poly->PointCount() == 1);
        EXPECT_EQ(poly->Point(0)->X, -7);
        EXPECT_DOUBLE_EQ(poly->Point(0)->RY, 0.25);
    }
}

TEST_F(LegacyGraphics, VersionRulesOfRecords)
{
    // Hi 0, Lo 2: the stored transparency flag of every fill is dropped.
    {
        TLegacyBytes b;
        GraphicHead(b, 0, 2, 1).id(3012);
        BaseRect(b, 5, 2);
        Fill(b, 1);
        GraphicTail(b, 2);
        auto g = Read<TYL_Coll>(b.bytes());
        EXPECT_FALSE(g->AtAs<TYLO_ERectangle>(0)->DrawParam.FillSign.Transparent);
    }
    {
        // The same record one version later keeps the flag, which fixes the limit between Lo 2 and
        // Lo 3.
        TLegacyBytes b;
        GraphicHead(b, 0, 3, 1).id(3012);
        BaseRect(b, 5, 3);
        Fill(b, 1);
        GraphicTail(b, 3);
        auto g = Read<TYL_Coll>(b.bytes());
        EXPECT_TRUE(g->AtAs<TYLO_ERectangle>(0)->DrawParam.FillSign.Transparent);
    }
    // A type-4 picture has its type byte from Lo 15 on; the face name keeps 31
    // characters.
    for (quint8 lo : {quint8(14), quint8(15)}) {
        SCOPED_TRACE(lo);
        TLegacyBytes b;
        GraphicHead(b, 0, lo, 2).id(3019);
        BaseRect(b, 13, lo);
        Picture4(b, lo);
        b.id(3018);
        BaseRect(b, 9, lo);
        // The 40 stored characters come back as 31, which is what a Windows LOGFONT face name of
        // 32 characters holds besides its terminator.
        TextParam(b, "Hello", QByteArray(40, 'F'));
        GraphicTail(b, lo);
        auto g = Read<TYL_Coll>(b.bytes());
        const auto& pict = g->AtAs<TYLO_EPicture>(0)->PictParam;
        EXPECT_EQ(pict.BildType, 4);
        // Picture4 stores a 2 only from Lo 15 on. At Lo 14 the byte is absent and the reader has
        // to supply 1 without taking a byte for it.
        EXPECT_EQ(pict.AnJPGType, lo > 14 ? 2 : 1);
        EXPECT_EQ(pict.AnJPG, QByteArray("JPG"));
        EXPECT_EQ(pict.MonoColor, 0x00FF00u);
        const auto& text = g->AtAs<TYLO_EText>(1)->TextParam;
        EXPECT_EQ(text.TheText, QStringLiteral("Hello"));
        EXPECT_EQ(text.TheFont.lfFaceName, QString(31, QLatin1Char('F')));
        EXPECT_EQ(text.TheFont.lfHeight, -16);
        EXPECT_TRUE(text.WordBreak);
    }
}

TEST_F(LegacyGraphics, ProjectionSystemKeepsUnitsLargestFactorFirst)
{
    // GraphicTail can't be used here because it writes a null projection. The tail is spelled out
    // instead, with the projection system in the place of the second null reference.
    TLegacyBytes b;
    GraphicHead(b, 0, 15, 0).text("").u8(0).id(0);
    // The four extended values all differ, so two world fields read in swapped order would fail
    // the checks.
    b.id(3003).i32(5).i32(6).ext80(1.0).ext80(10.0).ext80(-2.0).ext80(0.5).u8(1).u8(0).u8(1).u8(4).u8(1);
    b.i32(2100).i32(2970).real48(1000).text("m");
    // The units are stored with factor 1 before factor 1000. The expected order is the reverse, so
    // it can't come from merely appending them as they are read.
    b.id(3005).i32(2).id(3004).real48(1).text("mm").id(3004).real48(1000).text("m").u8(0);
    b.id(0);              // no size units
    b.id(0).id(0).id(0);  // section, site plan, attributes
    auto g = Read<TYL_Coll>(b.bytes());
    ASSERT_TRUE(g->PrjSystem);
    const TYLO_PrjSystem& p = *g->PrjSystem;
    EXPECT_EQ(p.PapY, 6);
    EXPECT_DOUBLE_EQ(p.WldX, 1.0);
    EXPECT_DOUBLE_EQ(p.WldY, 10.0);
    EXPECT_DOUBLE_EQ(p.WldXS, -2.0);
    EXPECT_EQ(p.PageFY, 2970);
    EXPECT_EQ(p.DefUnit, QStringLiteral("m"));
    ASSERT_TRUE(p.PosUnits && p.PosUnits->Count() == 2);
    EXPECT_DOUBLE_EQ(p.PosUnits->Unit(0)->Faktor, 1000);
    EXPECT_DOUBLE_EQ(p.PosUnits->Unit(1)->Faktor, 1);
    EXPECT_EQ(p.PosUnits->Unit(1)->ProjectionUnitName, QStringLiteral("mm"));
    EXPECT_FALSE(p.SizeUnits);
}

TEST_F(LegacyGraphics, EmbeddedGraphicKeepsItsOwnVersionAndTheOuterOneGoesOnWithItsOwn)
{
    // Outer Lo 9 (2-byte coordinates), inner Lo 15 (4-byte): after the picture
    // the outer text element must still read 2-byte coordinates.
    TLegacyBytes b;
    GraphicHead(b, 0, 9, 2).id(3019);
    BaseRect(b, 13, 9);
    // Type 3 is followed by a complete graphic with a header and a tail of its own, so the version
    // changes in the middle of the outer picture record.
    b.u8(3);
    GraphicHead(b, 0, 15, 1).id(3012);
    BaseRect(b, 5, 15);
    Fill(b);
    GraphicTail(b, 15);
    // These are the remaining fields of the outer picture, placed after the inner graphic has
    // ended.
    b.u8(0).u32(0).u8(0).raw(QByteArray(3, '\0'));
    b.id(3012);
    BaseRect(b, 5, 9);
    Fill(b);
    GraphicTail(b, 9);
    auto g = Read<TYL_Coll>(b.bytes());
    ASSERT_EQ(g->Count(), 2);
    const auto& pict = g->AtAs<TYLO_EPicture>(0)->PictParam;
    ASSERT_TRUE(pict.AnQuarvo);
    EXPECT_TRUE(pict.AnQuarvo->IsInserted);
    EXPECT_EQ(pict.AnQuarvo->Version, (TLegacyVersion{0, 15}));
    EXPECT_EQ(pict.AnQuarvo->AtAs<TYLO_ERectangle>(0)->XWide, 300);
    // The outer rectangle was written with 2-byte coordinates. Had the inner Lo 15 stayed in
    // force, the reader would take 4 bytes for each and 300 would not come out.
    EXPECT_EQ(g->AtAs<TYLO_ERectangle>(1)->XWide, 300);
    EXPECT_FALSE(g->IsInserted);
}

TEST_F(LegacyGraphics, BadDocumentsAreBadBlocks)
{
    TLegacyBytes good;
    GraphicHead(good, 0, 15, 1).id(3019);
    BaseRect(good, 13, 15);
    Picture4(good, 15);
    GraphicTail(good, 15);
    // Every cut of a good document, a count beyond the file, a picture size
    // beyond the file, an element that is no element, nesting past the limit,
    // and sorted lists (layers, units) with a missing or foreign item, whose
    // keys are compared while they are read.
    std::vector<QByteArray> bad;
    // The loop starts with an empty stream, n = 0, and stops one byte short of the end, so the
    // complete document is not among the bad ones.
    for (qsizetype n = 0; n < good.size(); ++n)
        bad.push_back(good.bytes().left(n));
    {
        TLegacyBytes b;
        // The count is the largest positive 32-bit number, while only a single null reference
        // follows. The reader has to refuse it and not try to make room for it.
        GraphicHead(b, 0, 15, 0x7FFFFFFF).id(0);
        bad.push_back(b.bytes());
    }
    {
        TLegacyBytes b;
        GraphicHead(b, 0, 15, 1).id(3019);
        BaseRect(b, 13, 15);
        // The announced picture size is 1 GiB with three bytes behind it.
        b.u8(4).u16(0).u8(2).i32(0x40000000).raw("JPG");
        bad.push_back(b.bytes());
    }
    {
        TLegacyBytes b;
        // 3004 is the ID of a unit. It can be loaded as an object but is not a graphic element, so
        // the type check is what has to fail.
        GraphicHead(b, 0, 15, 1).id(3004).real48(1).text("m");
        GraphicTail(b, 15);
        bad.push_back(b.bytes());
    }
    {
        TLegacyBytes b;
        // Each group announces one child, and the next round supplies it, so every round takes the
        // reader one level deeper. Two rounds beyond the limit make sure that it is passed.
        for (int i = 0; i < LegacyStreamMaxDepth + 2; ++i) {
            b.id(3031);
            BaseRect(b, 20, 15);
            GroupTail(b, 15, 1);
        }
        bad.push_back(b.bytes());
    }
    // Round 0 puts a foreign object into each list, a unit among the layers and a layer among the
    // units. Round 1 puts a null reference there. In both, the second item is the bad one, so a
    // valid key is already present when the comparison happens.
    for (int missing = 0; missing < 2; ++missing) {
        TLegacyBytes layers;
        GraphicHead(layers, 0, 15, 0).text("").u8(0).id(3002).i32(2);
        layers.id(3001).u8(1).text("A").u32(0).i16(0);
        if (missing)
            layers.id(0);
        else
            layers.id(3004).real48(1).text("m");
        bad.push_back(layers.u8(0).id(0).id(0).id(0).id(0).bytes());
        TLegacyBytes units;
        GraphicHead(units, 0, 15, 0).text("").u8(0).id(0);
        units.id(3003).i32(5).i32(6).ext80(1.0).ext80(10.0).ext80(-2.0).ext80(0.5).u8(1).u8(0).u8(1).u8(4).u8(
            1);
        units.i32(2100).i32(2970).real48(1000).text("m");
        units.id(3005).i32(2).id(3004).real48(1).text("mm");
        if (missing)
            units.id(0);
        else
            units.id(3001).u8(1).text("A").u32(0).i16(0);
        bad.push_back(units.u8(0).id(0).id(0).id(0).id(0).bytes());
    }
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
        TQuarvoStream s(bad[i]);
        // A document that loads without an error is reported as a failure, and the trace names its
        // index. An exception of another type is not caught here and fails the test too.
        try {
            s.Get();
            ADD_FAILURE() << "read";
        } catch (const EQuarvoError& e) {
            // An error with a different number also counts, provided that its message contains the
            // text of resource 1631.
            EXPECT_TRUE(e.GDError() == 1631 || e.Message().contains(GetResString(1631)));
        }
    }
}

// ---- Log elements ------------------------------------------------------------------------------

TLegacyBytes& PGElement(TLegacyBytes& b, quint8 ident, quint8 lo)
{
    // Matches TYLO_PGElement::Load: the inherited part, one flag, the inner rectangle 1, 2, 3, 4
    // and one more coordinate. The parameters of the column itself start right after it.
    BaseRect(b, ident, lo);
    b.u8(1);
    Rect(b, 1, 2, 3, 4, lo);
    return Coord(b, 5, lo);
}

TEST_F(LegacyGraphics, ColumnRecordsMendTheirStoredValues)
{
    // Samples: width 0 and alignment 0 read 20 and 3.
    {
        const quint8 lo = 15;
        TLegacyBytes b;
        GraphicHead(b, 0, lo, 1).id(3056);
        PGElement(b, 18, lo);
        // The first 16-bit value is the width 0 that gets mended, and the 7 beside it shows that
        // the height is left alone. The alignment 0 is the second byte after the text BP.
        b.u8(1).u8(1).u8(0).i16(0).i16(7).u8(1).u8(0).text("BP").u8(0).u8(0).u8(1).text("").u8(0).u8(0);
        Font(b);
        b.u32(0);
        Line(b, 0, 0, 0);
        Line(b, 0, 0, 0);
        Line(b, 0, 0, 0);
        b.u8(0).u8(0).u8(1).raw(QByteArray(13, '\0'));
        GraphicTail(b, lo);
        auto g = Read<TYL_Coll>(b.bytes());
        const auto* s = Column<TYLO_EProben>(g);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->DrawParam.TrcDrvPBWide, 20);
        EXPECT_EQ(s->DrawParam.TrcDrvTxAlign, 3);
        EXPECT_EQ(s->DrawParam.TrcDrvPBHigh, 7);
        EXPECT_EQ(s->DrawParam.PBArten, QStringLiteral("BP"));
        EXPECT_TRUE(s->DrawParam.PBArtenAsExcl);
        EXPECT_EQ(s->InnRect, (TQuarvoRect{1, 2, 3, 4}));
    }
    // Depth scale: a factor of 0 reads 1.
    {
        const quint8 lo = 15;
        TLegacyBytes b;
        GraphicHead(b, 0, lo, 1).id(3060);
        PGElement(b, 16, lo);
        b.u8(1).u8(0).u32(1).u32(2).u8(1).real48(0.5).u8(0).real48(0).real48(10).u8(5);
        Font(b);
        // The real 0 is MSFact, the last value before the ten bytes that the loader skips.
        b.u32(0).u8(2).real48(0).raw(QByteArray(10, '\0'));
        GraphicTail(b, lo);
        auto g = Read<TYL_Coll>(b.bytes());
        const auto* m = Column<TYLO_EMSkala>(g);
        ASSERT_TRUE(m);
        EXPECT_DOUBLE_EQ(m->DrawParam.MSFact, 1);
        EXPECT_DOUBLE_EQ(m->DrawParam.MSEnd, 10);
        EXPECT_EQ(m->DrawParam.MSTeil, 5);
    }
    // Well: Lo 7 has automatic distances and nine zeros; Lo 8 reads them.
    for (quint8 lo : {quint8(7), quint8(8)}) {
        SCOPED_TRACE(lo);
        TLegacyBytes b;
        GraphicHead(b, 0, lo, 1).id(3054);
        PGElement(b, 15, lo);
        // The loader reads the last byte here, a 1, and drops it, so TXDummy still has to come out
        // false.
        b.i16(100).u8(0).u8(1).u8(0).u8(0).u8(1).u8(1).u32(0xFF).i16(2).u8(0).u8(1).u8(0).u8(1);
        b.coll(1).id(2052);  // one text option
        b.u8(1).u8(1).text("KEY").u8(2);
        Font(b);
        b.u32(0).u8(7).u8(0);
        // From Lo 8 these 19 bytes are stored, one flag and nine 16-bit distances. The distances
        // run from 1 to 9, so index 8 holds 9; at Lo 7 the array is filled with 0.
        if (lo >= 8) {
            b.u8(0);
            for (int i = 1; i <= 9; ++i)
                b.i16(qint16(i));
        }
        // HideBohrl is 0 and HideSEinb is 1. Nine flags for HideRT follow, and checking index 8
        // proves that the last of them was filled before the three skipped bytes.
        b.u8(0).u8(1).raw(QByteArray(9, '\1')).raw(QByteArray(3, '\0'));
        GraphicTail(b, lo);
        auto g = Read<TYL_Coll>(b.bytes());
        const auto* w = Column<TYLO_EAusbau>(g);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->DrawParam.ASBHorConst, 7);
        EXPECT_FALSE(w->DrawParam.TXDummy);
        ASSERT_TRUE(w->DrawParam.TXTransOpt);
        EXPECT_EQ(w->DrawParam.TXTransOpt->Count(), 1);
        EXPECT_EQ(w->DrawParam.ASBAutoDist, lo < 8);
        EXPECT_EQ(w->DrawParam.ASBDistanzen[8], lo < 8 ? 0 : 9);
        EXPECT_TRUE(w->DrawParam.HideSEinb);
        EXPECT_TRUE(w->DrawParam.HideRT[8]);
    }
}

// ---- Section, site plan, scenes ----------------------------------------------------------------

TEST_F(LegacyGraphics, SitePlanReadsSuedenOnlyFromLoNine)
{
    for (quint8 lo : {quint8(8), quint8(9)}) {
        SCOPED_TRACE(lo);
        TLegacyBytes b;
        GraphicHead(b, 0, lo, 0).text("").u8(0).id(0).id(0);
        // A section with two boreholes stored as 10 then 20.
        b.id(3105).id(3103).i32(2);
        for (double x : {10.0, 20.0}) {
            b.id(3102).strN(6, "P1").i16(1).ext80(x).ext80(0).ext80(0).ext80(0).real48(0).real48(0).i16(0);
            b.text("B").text("Bore").real48(0).real48(5).u8(0).raw(QByteArray(50, '\0'));
        }
        // A closing byte of the borehole list comes first, then null references for PrjList,
        // SchnittL and Scenen, then Meridian.
        b.u8(0).id(0).id(0).id(0).ext80(0);
        ScaleP(b).real48(1);
        Coord(b, 0, lo);
        Coord(b, 0, lo);
        b.u8(0).u8(0).u8(0);
        // Lo 9 adds CutNN, CutNNValue and the section's own Sueden. The CalcNNVar string is not
        // written, as it is stored only from Lo 11.
        if (lo > 8) b.u8(1).real48(2.5).u8(1);
        // The site plan.
        b.id(3110).id(0).id(0).id(0).ext80(0);
        ScaleP(b).u8(0).real48(1).real48(1000);
        Coord(b, 0, lo);
        Coord(b, 0, lo);
        b.u8(0).u8(0).i16(3).u8(0).u8(0).u8(0);
        if (lo > 8) b.u8(1);
        GraphicHead(b, 0, 0, 0);  // trailing bytes that a wrong read would take
        // Read would object to the trailing bytes, so the graphic is loaded by hand here.
        auto g = [&] {
            const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
            TQuarvoStream s(b.bytes());
            TSReader r(s);
            auto obj = GetTyped<TYL_Coll>(r, TSNeed::Required);
            // The sum is 46, the full length of the trailing GraphicHead: ID, name length, 15
            // characters, two version bytes, the fixed fields and the count. If the plan took a
            // Sueden byte at Lo 8, only 45 bytes would be left.
            EXPECT_EQ(s.Size() - s.Position(), 2 + 2 + 15 + 2 + 1 + 2 + 1 + 17 + 4);
            return obj;
        }();
        ASSERT_TRUE(g->PlanParams && g->SchnittParams);
        EXPECT_EQ(g->PlanParams->Sueden, lo > 8);
        EXPECT_EQ(g->PlanParams->DPBZAnWide, 3);
        EXPECT_EQ(g->SchnittParams->CutNN, lo > 8);
        ASSERT_TRUE(g->SchnittParams->BrgList);
        // The borehole with 10 was stored first but is expected at index 1, so the list does not
        // keep the stored order.
        EXPECT_DOUBLE_EQ(g->SchnittParams->BrgList->Borehole(0)->XCoord, 20);
        EXPECT_DOUBLE_EQ(g->SchnittParams->BrgList->Borehole(1)->XCoord, 10);
    }
}

TEST_F(LegacyGraphics, StandaloneSceneFileLendsItsVersionToItsColumnRecords)
{
    // The graphic version of the identifier table is Lo 15 (from an earlier
    // load); the scene file is Lo 4, so its sounding records end after the
    // two exclusion flags and its scenes get the default special column.
    QuarvoStmIdf(LegacyGraphicStreamID).STM_LVHi = 0;
    QuarvoStmIdf(LegacyGraphicStreamID).STM_LVLo = 15;
    TLegacyBytes b;
    b.root(3101, "Quarvo20-SSCENE", 0, 4);
    ScaleP(b).coll(1).id(3100).text("Scene").u8(14).i16(10).i16(0).i16(0);
    SceneColumns(b, 4);
    TextParam(b, "V");
    // These are the bytes that a scene skips at its end. Nothing follows them, because SonderP is
    // stored only from Lo 5.
    b.raw(QByteArray(16, '\0'));

    std::unique_ptr<TYLO_SScenen> scenes;
    {
        // The scope ends before the checks below, so they also see that the flag has gone back to
        // false.
        const TStandaloneSceneLoadScope standalone;
        scenes = Read<TYLO_SScenen>(b.bytes());
    }
    EXPECT_FALSE(StandaloneSceneLoad());
    ASSERT_EQ(scenes->SceneCount(), 1);
    const TYLO_SScene& sc = *scenes->Scene(0);
    EXPECT_EQ(sc.ScName, QStringLiteral("Scene"));
    // Code 16 and weight 200 are not in the bytes; they come from TYLPG_ESonderDP::Default.
    EXPECT_EQ(sc.SonderP.SpezCode, 16);
    EXPECT_EQ(sc.SonderP.TXFont.lfWeight, 200);
    EXPECT_TRUE(sc.Columns.AusbauP.ASBAutoDist);
    EXPECT_EQ(sc.Columns.SondiP.SOTypVerb, 4);
    EXPECT_EQ(sc.Columns.SondiP.SOPointWideX, 10);
    // Below Lo 11 the record has no caption font, so the loader copies the font and the colour of
    // the grid.
    EXPECT_EQ(sc.Columns.SondiP.SOCaptFont.lfFaceName, QStringLiteral("Grid"));
    EXPECT_EQ(sc.Columns.SondiP.SOCaptFontC, 0x55u);
    EXPECT_EQ(sc.Columns.SondiP.SymbParam.SymbTab, QStringLiteral("QUARDEF"));
    EXPECT_EQ(sc.Columns.SondiP.GittFill.PenInd, 0);
    ASSERT_TRUE(sc.Columns.SondiP.MessSelections);
    // The file stores no selections at Lo 4. The single entry is the empty one that the loader
    // adds.
    EXPECT_EQ(sc.Columns.SondiP.MessSelections->Count(), 1);
    EXPECT_EQ(sc.Columns.ProbenP.TrcDrvPBWide, 5);
    EXPECT_DOUBLE_EQ(sc.Columns.MSkalaP.MSFact, 1);
    EXPECT_EQ(sc.VTextP.TheText, QStringLiteral("V"));
    // With the loading done, the version lent by the scene file is gone and the table's Lo 15
    // applies again.
    EXPECT_EQ(LegacyGraphicVersion(), (TLegacyVersion{0, 15}));
    EXPECT_EQ(QuarvoStmIdf(LegacyGraphicStreamID).STM_LVLo, 15);

    // Cut half-way: the error leaves, and the graphic version is the table's.
    {
        const TStandaloneSceneLoadScope standalone;
        const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
        TQuarvoStream s(b.bytes().left(b.size() / 2));
        EXPECT_THROW(s.Get(), EQuarvoError);
    }
    EXPECT_EQ(LegacyGraphicVersion(), (TLegacyVersion{0, 15}));
}

// ---- Layout lists, project parameters, palettes ------------------------------------------------

TEST_F(LegacyGraphics, LayoutListBeforeLoThirteenHasNoGroupsReportsOrPictures)
{
    for (quint8 lo : {quint8(12), quint8(13)}) {
        SCOPED_TRACE(lo);
        TLegacyBytes b;
        b.root(3006, "Quarvo20-LAYLST", 0, lo).u8(0xAA).coll(1).id(3000);
        // The graphic inside the list stays at Lo 15 in both rounds, and so does its tail. Only
        // the version of the list changes.
        b.text("Quarvo20-CADGRF").u8(0).u8(15).u8(0).i16(3).u8(0).raw(QByteArray(17, '\0')).i32(0);
        GraphicTail(b, 15);
        b.u8(0x55);
        if (lo > 12) {
            // One group with the layout numbers 3 and 9, then an empty report list, then one
            // image. At Lo 12 none of this is stored.
            b.coll(1).id(3007).text("G").coll(2).id(71).i16(3).id(71).i16(9);
            b.coll(0);
            b.coll(1).id(3009).text("Logo").u8(5).text("x.yll").u8(0).u32(0).u8(0).raw(QByteArray(3, '\0'));
        }
        auto list = Read<TYL_LayoutList>(b.bytes());
        ASSERT_EQ(list->LayoutList->Count(), 1);
        EXPECT_EQ(list->Layout(0)->LListID, 3);
        EXPECT_EQ(list->CodeWord2, 0x55);
        // At Lo 12 the three lists have to exist as well, only empty, so code that uses them can
        // ask for their count directly.
        ASSERT_TRUE(list->LayoutGroups && list->LayoutReports && list->LayoutImages);
        EXPECT_EQ(list->LayoutGroups->Count(), lo > 12 ? 1 : 0);
        EXPECT_EQ(list->LayoutReports->Count(), 0);
        EXPECT_EQ(list->LayoutImages->Count(), lo > 12 ? 1 : 0);
        if (lo > 12) {
            EXPECT_EQ(LegacyLayoutIDs(list->LayoutGroups->AtAs<TYL_LayoutGroup>(0)->LayoutIDs.get()),
                      (QList<qint16>{3, 9}));
            EXPECT_EQ(list->LayoutImages->AtAs<TYL_LayoutImage>(0)->Image.AnName, QStringLiteral("x.yll"));
        }
    }
}

TEST_F(LegacyGraphics, ProjectRecordChoosesItsDatabase)
{
    struct Case {
        QByteArray T1, T3;
        QString DBIdent;
    };
    // An empty first text and LocDataBase1 give way to the path in the third text, while MyDB and
    // X_PDB_1 are kept. The second text is a constant that must not turn up in any result.
    const Case cases[] = {
        {"LocDataBase1", "C:\\Data\\p.db", QStringLiteral("C:\\Data\\p.db")},
        {"MyDB", "C:\\Data\\p.db", QStringLiteral("MyDB")},
        {"", "C:\\Data\\p.db", QStringLiteral("C:\\Data\\p.db")},
        {"X_PDB_1", "nopath", QStringLiteral("X_PDB_1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T1.constData());
        TLegacyBytes b;
        b.id(2086).u8(0).text(c.T1).text("unused").text(c.T3).u16(0).strN(6, "P1").strN(40, "Name");
        b.strN(40, "Alias").u8('B').i32(5).strN(20, "Me").raw(QByteArray(8, '\0'));
        auto p = Read<TPJO_PrjID>(b.bytes());
        EXPECT_EQ(p->DBIdent, c.DBIdent);
        EXPECT_EQ(p->PrjType, QLatin1Char('B'));
    }
}

TEST_F(LegacyGraphics, UserPalettesByIndex)
{
    TLegacyBytes b;
    b.root(1616, "Quarvo-USRPAL", 0, 0);
    // Two fill palettes are stored, then one palette each for lines, fonts and symbols, so the
    // valid index range differs from kind to kind.
    b.coll(2);
    for (const char* name : {"A", "B"}) {
        b.id(1609).descr9("D").text(name).u32(0).coll(1).id(1608).text("Fill");
        Fill(b);
    }
    b.coll(1).id(1611).descr9("").text("L").u32(0).coll(1).id(1610).text("Line");
    Line(b, 2, 0xFF, 3);
    b.coll(1).id(1613).descr9("").text("T").u32(0).coll(1).id(1612);
    TextParam(b, "Abc");
    b.coll(1).id(1615).descr9("").text("S").u32(0).coll(1).id(1614).text("Symb").descr9("QUARDEF").i16(4);
    Raster(b);
    b.u8(0).u32(0);
    auto pals = Read<TPALO_UserPals>(b.bytes());
    // An index outside the list gives null and no error: -1 and 2 with two fill palettes, and 1
    // with a single symbol palette.
    EXPECT_FALSE(pals->GetFillPal(-1));
    EXPECT_FALSE(pals->GetFillPal(2));
    ASSERT_TRUE(pals->GetFillPal(1));
    EXPECT_EQ(pals->GetFillPal(1)->DisplayName, QStringLiteral("B"));
    EXPECT_EQ(pals->GetFillPal(1)->EntryAt(0)->FillParam.PenColor, 0xFF00FFu);
    ASSERT_TRUE(pals->GetLinePal(0));
    EXPECT_EQ(pals->GetLinePal(0)->EntryAt(0)->LineParam.PenWidth, 3);
    EXPECT_EQ(pals->GetFontPal(0)->EntryAt(0)->TextParam.TheText, QStringLiteral("Abc"));
    EXPECT_EQ(pals->GetSymbPal(0)->EntryAt(0)->SymbParam.SymbNr, 4);
    EXPECT_FALSE(pals->GetSymbPal(1));
}

}  // namespace
