// The DXF export model: the number and text writer, the point lists, the
// hatch and text entities, groups, and the sign's hatches added to an
// export.
#include "graphics/basic/TYClass_GrfExpElements.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TQuarvoDXFWriter.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using DXFTest::Pairs;
using DXFTest::TExportObject;

// Each test gets a fresh fixture, so the AutoCAD colour table is set up before the test body and
// released after it. The constructor body runs once Texts and Export are built, and the destructor
// body runs before they go, so both exist for the whole life of the table.
class DXFExport : public ::testing::Test {
protected:
    DXFExport() { InitializeACADColors(QString()); }
    ~DXFExport() override { FreeACADColors(); }

    // The entity of one element as pairs.
    QStringList Written(TYClass_GrfExpElement& Element, quint32& Handle, TDXFWriteOptions Options = {})
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        {
            // The inner scope ends the writer before the buffer is read, and Flush hands over what
            // the writer still holds, so Pairs sees the whole entity. Handle goes in by reference
            // and comes back advanced by what the element took.
            TQuarvoDXFWriter w(out, QStringLiteral("test.dxf"), Options);
            Element.DXF_Write(QStringLiteral("L1"), Export.World, w, Handle);
            w.Flush();
        }
        return Pairs(out.data());
    }

    // Declared ahead of Export, so it is built first and destroyed last.
    TestResourceTable Texts;
    TExportObject Export;
};

TEST_F(DXFExport, RealsKeepEveryIntegerDigitWithThreeDecimalsWhateverTheLocale)
{
    // 0.0005 as a double lies just above the half, so three decimals give 0.001. 1e20 is beyond a
    // 64-bit integer and must still come out with its 21 digits, and NaN is written as zero.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {351234567.891, "351234567.891"},  // seven significant digits would give 351234600
        {-5678901.25, "-5678901.250"},
        {0.0005, "0.001"},
        {-0.0001, "0.000"},  // no sign on a zero
        {123.4, "123.400"},
        {1e20, "100000000000000000000.000"},
        {std::nan(""), "0.000"},
    };
    // setlocale may overwrite the string it returned on a later call, so the name is copied before
    // the locale changes.
    const QByteArray before = setlocale(LC_NUMERIC, nullptr);
    // German uses a decimal comma, which would show up in the result if the formatting followed
    // the locale. Where this locale is not installed the call changes nothing, and the cases run
    // under the previous one.
    setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const auto& c : cases)
        EXPECT_EQ(TQuarvoDXFWriter::RealText(c.value), c.text) << c.value;
    setlocale(LC_NUMERIC, before.constData());
}

TEST_F(DXFExport, TextsAreCodePage1252WithEscapesForTheRest)
{
    // The expected literal is split after \xDF because a hex escape swallows every hex digit that
    // follows, and the e of the word is one. The euro sign is 0x80 in code page 1252.
    EXPECT_EQ(TQuarvoDXFWriter::EncodedText(u"Grüße €"), std::string("Gr\xFC\xDF"
                                                                     "e \x80"));
    EXPECT_EQ(TQuarvoDXFWriter::EncodedText(u"Ж и"), std::string("\\U+0416 \\U+0438"));
    // Carriage return and line feed become one space each, hence the two spaces between a and b;
    // the tab becomes one as well.
    EXPECT_EQ(TQuarvoDXFWriter::EncodedText(QStringLiteral("a\r\nb\tc")), std::string("a  b c"));
    // The character takes two UTF-16 units in a QString but must give one escape with its full
    // code point, not one for each surrogate.
    EXPECT_EQ(TQuarvoDXFWriter::EncodedText(QString::fromUtf8("\xF0\x9F\x98\x80")), std::string("\\U+1F600"));
    // Handles in upper-case hexadecimal without leading zeros.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        TQuarvoDXFWriter w(out, QStringLiteral("x.dxf"), {});
        w.WriteHex(5, 100);
        w.WriteHex(5, 0xABCDEF);
        w.WriteInt(62, -3);
    }
    EXPECT_EQ(Pairs(out.data()), QStringList({"5=64", "5=ABCDEF", "62=-3"}));
}

TEST_F(DXFExport, AFailingWriteNamesTheFile)
{
    // On Linux this device opens normally and refuses written data as if the disk were full. The
    // writer gets the export path separately, so the error has to name that path and not the
    // device.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly)) GTEST_SKIP() << "no /dev/full";
    TQuarvoDXFWriter w(full, QStringLiteral("/exports/site.dxf"), {});
    w.WriteString(0, u"SECTION");
    const QStringList lines = QuarvoErrorLinesOf([&] { w.Flush(); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(QStringLiteral("/exports/site.dxf"))) << lines.join('|').toStdString();
}

TEST_F(DXFExport, PointListsReadZeroOutsideAndMakeTheFiguresOfTheWorldSystem)
{
    auto points = TY_Quarvo::CreateRoot<TYClass_GrfExpPoints>();
    // Four corners make eight values, so index 7 is the last y, and 8 and -1 lie just outside the
    // list on either side.
    points->AddRectangle(1, 2, 3, 4);
    EXPECT_EQ(points->GetPointValue(7), 4);
    EXPECT_EQ(points->GetPointValue(8), 0);
    EXPECT_EQ(points->GetPointValue(-1), 0);
    // The tip is (100, 100), 10 is half the base and 20 the height. The orientation picks the side
    // of the base: 1 towards smaller y, 2 towards smaller x, 3 towards larger y and 0 towards
    // larger x.
    const struct {
        int orient;
        std::vector<qint32> corners;
    } triangles[] = {
        {1, {100, 100, 110, 80, 90, 80}},
        {2, {100, 100, 80, 90, 80, 110}},
        {3, {100, 100, 110, 120, 90, 120}},
        {0, {100, 100, 120, 90, 120, 110}},
    };
    for (const auto& t : triangles) {
        auto p = TY_Quarvo::CreateRoot<TYClass_GrfExpPoints>();
        p->AddDreieck(100, 100, 10, 20, t.orient);
        std::vector<qint32> values;
        for (int i = 0; i < p->Count(); ++i)
            values.push_back(p->GetPointValue(i));
        EXPECT_EQ(values, t.corners) << t.orient;
    }
    auto half = TY_Quarvo::CreateRoot<TYClass_GrfExpPoints>();
    // Three corners in six values. The second one is (10 + 30, 50 - 20), so the height is
    // subtracted from y.
    half->AddHalfDreieck(10, 50, 30, 20);
    EXPECT_EQ(half->Count(), 6);
    EXPECT_EQ(half->GetPointValue(2), 40);
    EXPECT_EQ(half->GetPointValue(3), 30);
}

TEST_F(DXFExport, HatchesOfTheSignWithTheirBoundaryAndScale)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    sign->Colors()->SetSignColor(WinRGB(255, 0, 0));
    sign->Colors()->SetBackColor(WinRGB(0, 0, 255));
    // The tip is (1234, 0), half the base is 100 and the height 200, with the base at y - 200. The
    // corners (1234, 0), (1334, -200) and (1134, -200) become the edges below once divided by 10
    // and flipped in y.
    TYClass_GrfExpHatch* hatch = GRFIO_AddDreieckHatch(*sign, Export.Target(), 3, 1234, 0, 100, 200, 1);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->GrfExpBaseInfo()->Layer(), 3);
    quint32 handle = 100;
    // The first option is the divisor for coordinates, the second the switch that leaves out solid
    // fills. Handle 100 is written as hexadecimal 64, and the element moves the counter on by one.
    const QStringList pairs = Written(*hatch, handle, {10, false});
    EXPECT_EQ(handle, 101u);
    // The header: the brush sign's colour is its sign colour (red, ACI 1).
    EXPECT_EQ(pairs.mid(0, 6),
              QStringList({"0=HATCH", "5=64", "100=AcDbEntity", "8=L1", "62=1", "100=AcDbHatch"}));
    EXPECT_TRUE(pairs.contains(QStringLiteral("93=3")));
    // Three edges in tenths of a millimetre divided by 10, y upwards; the
    // last runs from point 2 back to point 0.
    const qsizetype first = pairs.indexOf(QStringLiteral("72=1"));
    EXPECT_EQ(pairs.mid(first, 5),
              QStringList({"72=1", "10=123.400", "20=0.000", "11=133.400", "21=20.000"}));
    EXPECT_EQ(pairs.count(QStringLiteral("72=1")), 3);
    const qsizetype last = pairs.lastIndexOf(QStringLiteral("72=1"));
    EXPECT_EQ(pairs.mid(last + 1, 4), QStringList({"10=113.400", "20=20.000", "11=123.400", "21=0.000"}));
    // The seed point is not scaled.
    EXPECT_EQ(pairs.mid(pairs.size() - 6),
              QStringList({"97=0", "75=0", "76=1", "98=1", "10=0.000", "20=0.000"}));
    // A vector sign is written in its background colour.
    sign->SetVectorSign(QStringLiteral("QUARDEF"), 5, WinRGB(255, 0, 0), WinRGB(0, 0, 255), 0);
    TYClass_GrfExpHatch* vector = GRFIO_AddRectangleHatch(*sign, Export.Target(), 1, {0, 0, 10, 10});
    // ACI 5 is blue, the second colour given to SetVectorSign; taking the first one, red, would
    // give 1.
    EXPECT_EQ(GetDXFColor(vector->DXF_GetColor()), 5);
    EXPECT_EQ(vector->GrfExpBaseInfo()->XYPointsCount(), 4);
}

TEST_F(DXFExport, TransparentOrRemovedHatchesWriteNothingAndTakeNoHandle)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    TYClass_GrfExpHatch* hatch = GRFIO_AddHalfDreieckHatch(*sign, Export.Target(), 1, 0, 0, 10, 10);
    quint32 handle = 100;
    // This write takes handle 100 and leaves 101. The two that follow must not move the counter,
    // which the last check confirms.
    EXPECT_FALSE(Written(*hatch, handle).isEmpty());
    EXPECT_TRUE(Written(*hatch, handle, {1, true}).isEmpty()) << "DXFRemoveSolids";
    // The flag is set on the sign the hatch holds, after the element was added, so it has to be
    // looked at when writing and not when adding.
    hatch->GraphicSign()->Colors()->SetTransparent(true);
    EXPECT_TRUE(Written(*hatch, handle).isEmpty());
    EXPECT_EQ(handle, 101u);
}

TEST_F(DXFExport, APolylineHatchNeedsThreePointsAndAnExportList)
{
    auto sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    auto points = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    points->AddSimplePoint(0, 0);
    points->AddSimplePoint(10, 0);
    // Two points enclose no area. The list must also stay empty, so the count is checked before an
    // element is created and not after.
    EXPECT_EQ(GRFIO_AddPolylineHatch(*sign, Export.Target(), 1, *points), nullptr);
    EXPECT_EQ(Export.List->Count(), 0);
    points->AddSimplePoint(10, 10);
    EXPECT_NE(GRFIO_AddPolylineHatch(*sign, Export.Target(), 1, *points), nullptr);
    EXPECT_EQ(Export.List->Count(), 1);
    // An export object without a list of class ID 153 takes nothing.
    auto bare = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    EXPECT_EQ(GRFIO_AddRectangleHatch(*sign, bare.get(), 1, 0, 0, 5, 5), nullptr);
    EXPECT_EQ(GRFIO_AddRectangleHatch(*sign, nullptr, 1, 0, 0, 5, 5), nullptr);
}

TEST_F(DXFExport, ATextMovesByHalfItsHeightAcrossItsDirection)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontBold(true);
    font->SetFontUnderline(true);
    font->SetFontColor(WinRGB(0, 255, 0));
    struct Case {
        quint16 align;
        quint16 angle;
        double dx, dy;  // the move in page units before the y flip, as multiples of d
    };
    // h is the line height in world units divided by 1.7 and is expected as group 40. The move d
    // is h / 1.5 / 2, a third of h.
    const double h = Export.World.ConToW(GetLineHighPixels(*font, &Export.World)) / 1.7;
    const double d = h / 1.5 / 2;
    const Case cases[] = {
        {8, 0, 0, -1},    // bottom-aligned: up by d (y' = y - d)
        {0, 0, 0, 1},     // top-aligned: down by d
        {8, 900, -1, 0},  // upwards text, bottom-aligned: to the left
    };
    for (const Case& c : cases) {
        // Makes a failure tell its case: 80000, 0 or 80900.
        SCOPED_TRACE(c.align * 10000 + c.angle);
        font->SetTextAlign(c.align);
        font->SetFontAngle(c.angle);
        // The text holds the characters that mean something in formatted DXF text, braces and a
        // backslash, along with a carriage return.
        TYClass_GrfExpText* text =
            GRFIO_AddText(*font, Export.Target(), 2, 1000, 500, QStringLiteral("A{b}\\c\rd"));
        ASSERT_NE(text, nullptr);
        quint32 handle = 100;
        const QStringList pairs = Written(*text, handle);
        EXPECT_EQ(pairs.value(4), QStringLiteral("62=3"));
        // The move counts in whole units, as qint32 cuts d: 11.8 would move the text by 11. In the
        // third case x is then 989 and y stays 500, written as -500 because DXF counts y upwards.
        const double x = 1000 + c.dx * qint32(d), y = 500 + c.dy * qint32(d);
        EXPECT_EQ(pairs.value(6),
                  QStringLiteral("10=") + QString::fromStdString(TQuarvoDXFWriter::RealText(x)));
        EXPECT_EQ(pairs.value(7),
                  QStringLiteral("20=") + QString::fromStdString(TQuarvoDXFWriter::RealText(-y)));
        EXPECT_EQ(pairs.value(8),
                  QStringLiteral("40=") + QString::fromStdString(TQuarvoDXFWriter::RealText(h)));
        EXPECT_EQ(pairs.value(9), QStringLiteral("71=%1").arg(font->DXFAttachmentpoint()));
        // Font angles are in tenths of a degree, so 900 is written as 90.000.
        EXPECT_EQ(pairs.value(10), QStringLiteral("50=%1.000").arg(c.angle / 10));
        // The font code, then the text with its own codes escaped and its line
        // break as a paragraph break.
        EXPECT_EQ(pairs.value(11), QStringLiteral("1=\\fArial|b1|i0|c0|p0;\\LA\\{b\\}\\\\c\\Pd"));
    }
    // An empty text writes nothing.
    TYClass_GrfExpText* empty = GRFIO_AddText(*font, Export.Target(), 2, 0, 0, QString());
    quint32 handle = 100;
    EXPECT_TRUE(Written(*empty, handle).isEmpty());
    EXPECT_EQ(handle, 100u);
}

TEST_F(DXFExport, ALongTextGoesAheadInPartsOf250Characters)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    TYClass_GrfExpText* text = GRFIO_AddText(*font, Export.Target(), 1, 0, 0, QString(600, QLatin1Char('x')));
    quint32 handle = 100;
    // The font code in front has 20 characters, so 620 in all are split into 250, 250 and 120.
    // Leading parts use group 3, and the last one uses group 1.
    const QStringList pairs = Written(*text, handle);
    QString joined;
    int parts = 0;
    for (const QString& p : pairs)
        if (p.startsWith(QLatin1String("3=")) || p.startsWith(QLatin1String("1="))) {
            joined += p.mid(2);
            ++parts;
            EXPECT_LE(p.size() - 2, 250);
        }
    EXPECT_EQ(parts, 3);
    EXPECT_EQ(joined, QStringLiteral("\\fArial|b0|i0|c0|p0;") + QString(600, QLatin1Char('x')));
    EXPECT_TRUE(pairs.last().startsWith(QLatin1String("1=")));
}

TEST_F(DXFExport, AGroupIsABlockReferenceAtTheOrigin)
{
    auto* group = Export.List->AddClassToCollection<TYClass_GrfExpGroup>();
    // The two corner points and the name are kept in the group's base info; the INSERT written
    // below carries neither, just the block name and the origin.
    group->SetBaseInfo(10, 20, 30, 40, 4, QStringLiteral("Log 1"));
    EXPECT_EQ(group->GrfExpBaseInfo()->XYPointsCount(), 2);
    EXPECT_EQ(group->GrfExpBaseInfo()->Name(), QStringLiteral("Log 1"));
    group->DXFBlockName = QStringLiteral("G1");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    quint32 handle = 255;
    {
        TQuarvoDXFWriter w(out, QStringLiteral("g.dxf"), {});
        group->DXF_Write(QStringLiteral("L4"), w, handle);
    }
    EXPECT_EQ(Pairs(out.data()), QStringList({"0=INSERT", "5=FF", "100=AcDbEntity", "8=L4",
                                              "100=AcDbBlockReference", "2=G1", "10=0", "20=0", "30=0"}));
    EXPECT_EQ(handle, 256u);
}

}  // namespace
