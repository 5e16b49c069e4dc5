/*
 * Checks the sign records and small helper tests with fixed values, mostly tables that sit on the
 * limits of the rules. The first test covers extensions, markers and parsers, the second the
 * choice of sub-signs, and the third the conversions and comparisons between draw signs and layer
 * signs. The third test carries its records forward from step to step, so the order of its
 * statements matters.
 */
#include "core/legacy/SignRecords.h"

#include <gtest/gtest.h>

namespace {

// The default colours make SignRef(0, 1) an unused entry: no sign number and a white background.
// Percent and StartPercent stay 0.
TCodeSignRef SignRef(qint32 index, quint8 quantity, quint32 back = SignWhite, quint32 sign = 0)
{
    TCodeSignRef e;
    e.Index = index;
    e.Quantity = quantity;
    e.BackColor = back;
    e.SignColor = sign;
    return e;
}

TEST(SignRecordsTest, ExtensionsMarkersAndParsers)
{
    struct ExtCase {
        const char* ext;
        bool raster;
        qint32 index;
        bool preview;
    };
    // Covers the first and last raster numbers (1 and 8), mixed case, previews that are not raster
    // images, and "tiff2", which must not match on its beginning.
    const ExtCase exts[] = {
        {"tif", true, 8, true},  {"JPEG", true, 1, true},  {"Png", true, 4, true},
        {"", false, 0, false},   {"wmf", false, 0, true},  {"ygf", false, 0, true},
        {"rtf", false, 0, true}, {"txt", false, 0, false}, {"tiff2", false, 0, false},
    };
    for (const ExtCase& c : exts) {
        SCOPED_TRACE(c.ext);
        // Starting at -1 shows that a failed search sets the index to 0 instead of leaving it
        // alone.
        qint32 index = -1;
        EXPECT_EQ(FindRasterImageExt(QString::fromLatin1(c.ext), index), c.raster);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(IsDocumentPreviewExt(QString::fromLatin1(c.ext)), c.preview);
    }
    EXPECT_TRUE(IsSampleTable(u"gtsample"));
    // Y2SAMPLE belongs to the second descriptor list and not the first, which keeps the two tests
    // apart.
    EXPECT_FALSE(IsSampleTable(u"Y2SAMPLE"));
    EXPECT_TRUE(IsSampleOrComponentTable(u"Y2SAMPLE"));
    EXPECT_TRUE(IsNoDataMarker(-77.0));
    EXPECT_FALSE(IsNoDataMarker(-77.0000001));
    EXPECT_TRUE(IsNoDataMarkerText(u"-99"));
    EXPECT_FALSE(IsNoDataMarkerText(u" -99"));
    EXPECT_TRUE(HasTreeLinePrefix(u"-|  Sand"));
    // One blank instead of two is not enough for the prefix.
    EXPECT_FALSE(HasTreeLinePrefix(u"-| Sand"));
    EXPECT_EQ(ExtNodeFromInt(0), qen_Object);
    EXPECT_EQ(ExtNodeFromInt(1), qen_Measurement);
    EXPECT_EQ(ExtNodeFromInt(3), qen_DocumentArchive);
    // 2 is the value of qen_None itself; 7 lies outside the enumeration.
    EXPECT_EQ(ExtNodeFromInt(2), qen_None);
    EXPECT_EQ(ExtNodeFromInt(7), qen_None);

    struct HistoryCase {
        const char* text;
        qint32 type;
        const char* db;
        const char* ident;
        const char* name;
    };
    // Too few parts, a type that is not a number, an empty text, and one part too many.
    const HistoryCase history[] = {
        {"2,DB1", 2, "DB1", "", ""},
        {"x,DB1", 0, "DB1", "", ""},
        {"", 0, "", "", ""},
        {"5,D,P,Name,extra", 5, "D", "P", "Name"},
    };
    for (const HistoryCase& c : history) {
        SCOPED_TRACE(c.text);
        TPJ_MiniPrjParam item;
        // An old name must give way even when the text has no name part.
        item.PrjName = QStringLiteral("old");
        ParseProjectHistoryItem(item, QString::fromLatin1(c.text));
        EXPECT_EQ(item.PrjType, c.type);
        EXPECT_EQ(item.DBName, QLatin1String(c.db));
        EXPECT_EQ(item.PrjIdent, QLatin1String(c.ident));
        EXPECT_EQ(item.PrjName, QLatin1String(c.name));
    }
    const TIntegerList list{4, 8};
    EXPECT_TRUE(list.HasID(8));
    EXPECT_FALSE(list.HasID(5));
}

TEST(SignRecordsTest, SubSignsAndCollections)
{
    struct SubCase {
        quint8 quantity;
        qint32 index;
        quint8 expected;  // 0: unchanged
    };
    // The pairs sit on both sides of each limit: 9 is too small, 12 and 15 give 2, 16 and 20 give
    // 1. The last one has a sufficient quantity but no sign number.
    const SubCase subs[] = {{12, 5, 2}, {15, 5, 2}, {16, 5, 1}, {20, 5, 1}, {9, 5, 0}, {20, 0, 0}};
    for (const SubCase& c : subs) {
        SCOPED_TRACE(testing::Message() << int(c.quantity) << " " << c.index);
        TLayerSign ls;
        ls.SubSignsC = 1;
        ls.SubSigns[0] = SignRef(c.index, c.quantity);
        TDrawSign ds;
        InitDrawSign(ds);
        ls.AddSubSign(ds);
        // Unchanged means the values from InitDrawSign, index 0 and quantity 1.
        EXPECT_EQ(ds.SubSign.Quantity, c.expected ? c.expected : 1);
        EXPECT_EQ(ds.SubSign.Index, c.expected ? c.index : 0);
    }

    TLayerSign ls;
    ls.SubSignsC = 4;
    ls.SubSigns[0] = SignRef(1, 60);
    ls.SubSigns[1] = SignRef(2, 50);
    ls.SubSigns[2] = SignRef(3, 30);
    ls.SubSigns[3] = SignRef(0, 5);  // no sign: skipped
    TSubSignsRefs refs;
    // 60 is taken, 50 would make 110 and is skipped, 30 brings the sum to 90; signs 1 and 3
    // remain.
    EXPECT_EQ(ls.CalcSubSignsRefs(100, refs), 90);
    ASSERT_EQ(refs.SubSignsC, 2);
    EXPECT_EQ(refs.SubSigns[0].Index, 1);
    EXPECT_EQ(refs.SubSigns[1].Index, 3);
    // A count beyond its array reads no further than the array.
    ls.SubSignsC = 1000;
    // With the higher limit 60, 50 and 30 all fit. The walk now covers all six slots, but the last
    // three have no sign number and add nothing.
    EXPECT_EQ(ls.CalcSubSignsRefs(1000, refs), 140);
}

TEST(SignRecordsTest, DrawSignsAndLayerSigns)
{
    TDrawSign a, b;
    InitDrawSign(a);
    InitDrawSign(b);
    b.Transparent = true;
    EXPECT_TRUE(SameDrawSign(a, b));
    b.MainSign[2].Index = 9;  // beyond MainSignC: not compared
    EXPECT_TRUE(SameDrawSign(a, b));
    b.SignColor = 1;
    EXPECT_FALSE(SameDrawSign(a, b));

    TConsistencyRefPair p, q;
    // Values set beforehand show that InitDrawSignPair really clears both records, not just fresh
    // ones.
    p[1].DrawType = 3;
    q[0].LegendText = QStringLiteral("x");
    InitDrawSignPair(p);
    EXPECT_EQ(p[1].DrawType, 0);
    EXPECT_EQ(p[1].FillSign.BackColor, SignWhite);
    InitDrawSignPair(q);
    EXPECT_TRUE(q[0].LegendText.isEmpty());
    q[1].LegendText = QStringLiteral("not compared");
    EXPECT_TRUE(SameDrawSignPair(p, q));
    q[1].FillSign.SubSign.Index = 4;
    EXPECT_FALSE(SameDrawSignPair(p, q));

    // Only one unused main sign: no main sign, but its colours.
    TLayerSign unused;
    unused.MainSignsC = 1;
    unused.MainSigns[0] = SignRef(0, 1, SignWhite, 0x123456);
    TDrawSign ds;
    ds = unused.CreateMainSign(0);
    EXPECT_EQ(ds.MainSignC, 0);
    EXPECT_EQ(ds.SignColor, 0x123456u);

    TLayerSign ls;
    ls.MainSignsC = 3;
    ls.MainSigns[0] = SignRef(4, 50, 0xFF, 0x1);
    ls.MainSigns[1] = SignRef(0, 1);  // unused
    ls.MainSigns[2] = SignRef(7, 50, 0xAA, 0x2);
    ls.AddSignsC = 1;
    ls.AddSigns[0] = 33;
    // Signs 4 and 7 move together over the unused entry, and the background comes from the first
    // entry, not from sign 7.
    ds = ls.CreateMainSign(0);
    ASSERT_EQ(ds.MainSignC, 2);
    EXPECT_EQ(ds.MainSign[1].Index, 7);
    EXPECT_EQ(ds.BackColor, 0xFFu);
    EXPECT_EQ(ds.AddSignC, 1);
    EXPECT_EQ(ds.AddSign[0], 33);

    ds.SubSign = {8, 2};
    TLayerSign back;
    back.CreateFromDrawSign(ds);
    EXPECT_EQ(back.MainSignsC, 2);
    // Sign 7 had background 0xAA in ls; after the way through the draw sign it has the shared
    // 0xFF.
    EXPECT_EQ(back.MainSigns[1].BackColor, 0xFFu);
    EXPECT_EQ(back.SubSignsC, 1);
    EXPECT_EQ(back.SubSigns[0].Index, 8);

    TLayerSign empty;
    EXPECT_EQ(GetLayerSignBackColor(empty), SignWhite);
    // With no main sign, the call creates an entry of quantity 1, which the getter needs in order
    // to report the colour.
    SetLayerSignBackColor(empty, 0x42);
    ASSERT_EQ(empty.MainSignsC, 1);
    EXPECT_EQ(empty.MainSigns[0].Percent, 100);
    EXPECT_EQ(GetLayerSignBackColor(empty), 0x42u);
    // Entries 0 and 2 have sign numbers and are recoloured; ls is then the common base for x and y
    // below.
    SetLayerSignBackColor(ls, 0x99);
    EXPECT_EQ(ls.MainSigns[0].BackColor, 0x99u);
    EXPECT_EQ(ls.MainSigns[1].BackColor, SignWhite);  // unused stays

    // Two layers that differ only in their sub-signs.
    TLayerSign x = ls, y = ls;
    x.SubSignsC = 1;
    x.SubSigns[0] = SignRef(5, 20);
    y.SubSignsC = 1;
    y.SubSigns[0] = SignRef(5, 12);
    EXPECT_FALSE(SameLayerSign(x, y, 100, 1));  // quantity 1 against 2
    // Within the limit of 100 the sums are 20 and 12, so mode 2 already differs there.
    EXPECT_FALSE(SameLayerSign(x, y, 100, 2));
    EXPECT_TRUE(SameLayerSign(x, y, 100, 3));
    // Mode 0 is none of the three comparisons and so reports equality.
    EXPECT_TRUE(SameLayerSign(x, y, 100, 0));
}

}  // namespace
