// The picture holders in one scene for a person to look at and as a
// golden: a raster picture plain and with each effect, metafiles (among
// them turned text in both page orientations) and bar codes, with the
// reason a code cannot be drawn.
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QFile>
#include <QPainter>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

extern "C" {
#include <uemf.h>
}

namespace {

const QString kHolderGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
const QSize kHolderScene(640, 420);

// No channel leaves the range of a byte across the 80 x 60 pixels: red runs from 60 to 60 + 79 * 2
// = 218, green from 120 to 179, blue from 200 down to 121. A larger picture would need other
// factors, since qRgb keeps just the low eight bits.
QImage ScenePicture()
{
    QImage image(80, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            image.setPixel(x, y, qRgb(60 + x * 2, 120 + y, 200 - x));
    QPainter p(&image);
    p.setBrush(QColor(250, 220, 40));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRect(20, 10, 40, 40));
    return image;
}

// An enhanced metafile of 100 x 60 reference pixels with "Up" turned a
// quarter counter-clockwise, in the text mode (y down) or in tenths of a
// millimetre (y up).
QByteArray TurnedTextEmf(bool YUp)
{
    // Each entry is a heap block from a uemf set function, owned here until the loop below has
    // copied and freed it. The header must stay the first entry, because its totals are patched at
    // fixed offsets from the start.
    std::vector<char*> records;
    const U_RECTL bounds = rectl_set(point32_set(0, 0), point32_set(99, 59));
    // The frame is in hundredths of a millimetre, so 100 pixels at 96 dpi become 100 * 2540 / 96 =
    // 2645 and 60 become 1587, both cut by the integer division.
    const U_RECTL frame = rectl_set(point32_set(0, 0), point32_set(100 * 2540 / 96, 60 * 2540 / 96));
    records.push_back(
        U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(96, 96), sizel_set(25, 25), 0));
    if (YUp) {
        records.push_back(U_EMRSETMAPMODE_set(U_MM_LOMETRIC));
        records.push_back(U_EMRSETWINDOWORGEX_set(point32_set(0, 0)));
    }
    uint16_t face[U_LF_FACESIZE] = {'A', 'r', 'i', 'a', 'l', 0};
    // Escapement and orientation count tenths of a degree, so 900 is the quarter turn. The
    // negative height asks for the character height: 60 tenths of a millimetre are about 22.7
    // pixels at 96 dpi, which keeps both variants close to the same size.
    const U_LOGFONT lf =
        logfont_set(YUp ? -60 : -22, 0, 900, 900, U_FW_BOLD, 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
                    U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face);
    records.push_back(U_EMREXTCREATEFONTINDIRECTW_set(1, reinterpret_cast<const char*>(&lf), nullptr));
    // Handle 1 is the first free one, as slot 0 of the handle table belongs to the metafile
    // itself.
    records.push_back(U_EMRSELECTOBJECT_set(1));
    records.push_back(U_EMRSETBKMODE_set(U_TRANSPARENT));
    records.push_back(U_EMRSETTEXTCOLOR_set(colorref_set(YUp ? 160 : 0, 0, YUp ? 0 : 160)));
    const char16_t text[] = u"Up";
    // The advances of the producer's face (0.72 and 0.56 of the height).
    uint32_t dx[2] = {YUp ? 43u : 16u, YUp ? 34u : 12u};
    // With y up, a point below the origin has a negative y: -150 tenths of a millimetre lie about
    // 57 pixels down, near the 55 of the text mode.
    const U_POINTL at = YUp ? point32_set(60, -150) : point32_set(15, 55);
    char* emrtext = emrtext_set(at, 2, 2, const_cast<char16_t*>(text), U_ETO_NONE,
                                rectl_set(point32_set(0, 0), point32_set(0, 0)), dx);
    records.push_back(
        U_EMREXTTEXTOUTW_set(bounds, U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(emrtext)));
    std::free(emrtext);
    QByteArray bytes;
    // An EMF record starts with its type and then its size in bytes, four bytes each, so the
    // length to copy is read at offset 4.
    for (char* r : records) {
        quint32 size;
        std::memcpy(&size, r + 4, 4);
        bytes.append(r, qsizetype(size));
        std::free(r);
    }
    // The end record is written by hand: type, size 20, no palette entries, their offset 16, and
    // the size once more as the last field.
    const quint32 eof[5] = {U_EMR_EOF, 20, 0, 16, 20};
    bytes.append(reinterpret_cast<const char*>(eof), 20);
    // The end record was appended to the bytes but is not in the list, hence the + 1.
    const quint32 total = quint32(bytes.size()), count = quint32(records.size() + 1);
    // Two handles: the reserved slot 0 and the font.
    const quint16 handles = 2;
    // The header was made before the totals were known. Its fields for file size, record count and
    // handle count lie at offsets 48, 52 and 56, the last one two bytes wide.
    std::memcpy(bytes.data() + 48, &total, 4);
    std::memcpy(bytes.data() + 52, &count, 4);
    std::memcpy(bytes.data() + 56, &handles, 2);
    return bytes;
}

QImage HolderScene()
{
    TQuarvoImageDC dc(kHolderScene, 96);
    // A checker ground shows what is transparent.
    for (int y = 0; y < kHolderScene.height(); y += 10)
        for (int x = 0; x < kHolderScene.width(); x += 10)
            if ((x / 10 + y / 10) % 2)
                dc.FillRect(TIntRect{x, y, x + 10, y + 10}, TQuarvoBrush::Solid(0xE8E8E8));
    const QImage picture = ScenePicture();
    const TPictureEffectData data;
    // Each call builds a fresh holder, so the effects of one column cannot carry over to the next.
    // Preparing comes after the bitmap is loaded and before drawing. Columns are 110 wide at a
    // pitch of 125, so column 4 spans 510 to 620 of the 640 pixels.
    auto holderAt = [&](int Column, auto Prepare) {
        TSJPGImage holder;
        holder.BitmapToImage(picture);
        holder.UseEffects = true;
        holder.ShadowX = 4;
        holder.ShadowY = 4;
        Prepare(holder);
        const int x = 10 + Column * 125;
        holder.DrawWithEffects(dc, true, TIntRect{x, 20, x + 110, 110});
    };
    // Effects are switched on but none is prepared, which gives the plain picture to compare the
    // other columns with.
    holderAt(0, [](TSJPGImage&) {});
    holderAt(1, [&](TSJPGImage& h) { h.PrepareShadow(data, true, 0x505050); });
    holderAt(2, [&](TSJPGImage& h) { h.PrepareColoring(data, true, 160, 200, 0); });
    holderAt(3, [&](TSJPGImage& h) { h.PrepareVignette(data, true, 12); });
    holderAt(4, [&](TSJPGImage& h) {
        h.PrepareColoring(data, true, 20, 239, 20);
        h.PrepareVignette(data, true, 8);
        h.PrepareTransparency(data, true, 110);
    });
    // Metafiles: the rectangle fixtures fitted, and turned text.
    TSMetafile emf;
    TSMetafile wmf;
    QFile emfFile(QStringLiteral(QUARVO_TESTDATA "/metafiles/rectangle.emf"));
    QFile wmfFile(QStringLiteral(QUARVO_TESTDATA "/metafiles/rectangle.wmf"));
    if (emfFile.open(QIODevice::ReadOnly)) emf.LoadFromBytes(emfFile.readAll());
    if (wmfFile.open(QIODevice::ReadOnly)) wmf.LoadFromBytes(wmfFile.readAll());
    emf.StrBlt(dc, TIntRect{10, 140, 130, 220}, true);
    wmf.StrBlt(dc, TIntRect{140, 140, 260, 220}, true);
    TSMetafile textDown, textUp;
    textDown.LoadFromBytes(TurnedTextEmf(false));
    textUp.LoadFromBytes(TurnedTextEmf(true));
    // This area and the next are 100 x 60, the reference size of the metafile. The test below
    // searches the same two areas for ink, so they must be moved together.
    textDown.StrBlt(dc, TIntRect{270, 140, 370, 200}, false);
    textUp.StrBlt(dc, TIntRect{380, 140, 480, 200}, false);
    // Bar codes, one turned, and one that cannot be drawn.
    DrawBarCode(dc, TIntRect{10, 250, 200, 330}, QStringLiteral("4006381333931"), CodeEAN13, true, ra0,
                kWinBlack);
    DrawBarCode(dc, TIntRect{220, 240, 300, 410}, QStringLiteral("Q-2024/17"), Code128, true, raPlus90,
                0x800000);
    DrawBarCode(dc, TIntRect{320, 240, 420, 340}, QStringLiteral("https://example.org/p?id=7"), CodeQRCode,
                false, ra0, kWinBlack);
    // Differs from the first code only in its ninth character, a letter where EAN-13 takes digits.
    DrawBarCode(dc, TIntRect{430, 250, 630, 330}, QStringLiteral("40063813A3931"), CodeEAN13, true, ra0,
                kWinBlack);
    return dc.Finish().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PicturesHolders : public ::testing::Test {
protected:
    PicturesHolders() { PictureTest::UseTestFonts(); }
    TestResourceTable Texts;
};

TEST_F(PicturesHolders, EffectsMetafilesAndBarCodes)
{
    const QImage scene = HolderScene();
    // Turned text reads upwards in both page orientations: its dark pixels
    // form a column, not a row.
    auto inkBox = [&](const QRect& Area) {
        // The box starts as a null rectangle and grows by each dark pixel, so it stays empty if
        // there is none. The limit of 120 separates text from ground: the red and blue of the
        // texts have a grey value of 55 and 25, the checker ground 232.
        QRect box;
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (qGray(scene.pixel(x, y)) < 120) box |= QRect(x, y, 1, 1);
        return box;
    };
    for (const QRect& area : {QRect(270, 140, 100, 60), QRect(380, 140, 100, 60)}) {
        const QRect ink = inkBox(area);
        // Checked first, because an empty box would fail the next comparison as 0 > 0 and hide
        // that no text was drawn.
        ASSERT_FALSE(ink.isEmpty()) << area.x();
        // Unturned, the two letters would be wider than high: the advances 16 + 12 = 28 stand
        // against a font height of 22.
        EXPECT_GT(ink.height(), ink.width()) << area.x();
    }
    EXPECT_PICTURE(
        scene, kHolderGoldens, QStringLiteral("graphics-picture-holders"), PictureTest::kTextTolerance,
        QStringLiteral("PicturesHolders.EffectsMetafilesAndBarCodes: a raster picture plain, with "
                       "shadow, colouring, vignette and all with transparency; the rectangle EMF and "
                       "WMF fixtures fitted; \"Up\" turned 90 degrees in the text and the metric map "
                       "mode; EAN-13, Code 128 turned clockwise, QR and an invalid EAN text; "
                       "640 x 420 pixels at 96 dpi"));
}
