// The metafile holder and its record player: the placeable header and its
// checksum, the sizes, the fit, a generated enhanced metafile against a
// golden and on PDF, and the inputs that must be refused.
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/Quarvo_MetafilePlayer.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

extern "C" {
#include <uemf.h>
}

namespace {

const QString kMetafileGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
const QString kMetafiles = QStringLiteral(QUARVO_TESTDATA "/metafiles");

// An enhanced metafile built from libUEMF's records: the header (its
// sizes, record count and handle count filled in at the end) and the records.
class TEmfBuilder {
public:
    // The header goes through Add like the other records, so it lies at offset 0, where Finish
    // patches it, and is counted with them.
    TEmfBuilder(U_RECTL Bounds, U_RECTL Frame, U_SIZEL Device = {96, 96}, U_SIZEL Mm = {25, 25})
    {
        Add(U_EMRHEADER_set(Bounds, Frame, nullptr, 0, nullptr, Device, Mm, 0));
    }
    // Takes over a record libUEMF allocated.
    void Add(char* Record)
    {
        // ASSERT_NE leaves Add only, not the test: after a failed allocation the metafile lacks
        // one record and the test runs on. It also obliges Add to return void.
        ASSERT_NE(Record, nullptr);
        quint32 size;
        // An enhanced metafile record starts with its type and then its size in bytes, both 32
        // bits and both counted in the size.
        std::memcpy(&size, Record + 4, 4);
        FBytes.append(Record, qsizetype(size));
        ++FRecords;
        // The record is gone after this, so a caller who wants to alter its bytes has to do it
        // before handing it over.
        std::free(Record);
    }
    // Call it once, as the last step: it appends the end record, and a second call would append
    // another. Handles must exceed the highest object index used, as index 0 is reserved; the
    // tests here go up to 4.
    QByteArray Finish(quint16 Handles = 8)
    {
        QByteArray eof(20, '\0');
        // Type, size, no palette entries, their offset, and the size once more: an end record
        // repeats its length in its last word.
        const quint32 eofWords[5] = {U_EMR_EOF, 20, 0, 16, 20};
        std::memcpy(eof.data(), eofWords, 20);
        FBytes += eof;
        ++FRecords;
        // Taken only now, so that the byte and record counts written to the header include the end
        // record.
        const quint32 bytes = quint32(FBytes.size());
        std::memcpy(FBytes.data() + 48, &bytes, 4);
        std::memcpy(FBytes.data() + 52, &FRecords, 4);
        std::memcpy(FBytes.data() + 56, &Handles, 2);
        return FBytes;
    }

private:
    QByteArray FBytes;
    quint32 FRecords = 0;
};

U_RECTL Rect(int L, int T, int R, int B)
{
    return rectl_set(point32_set(L, T), point32_set(R, B));
}

// 200 x 100 pixels on a 96-pixel, 25-mm reference device: the frame in
// hundredths of a millimetre.
QByteArray ProbeEmf()
{
    // The bounds include their last pixel, so 200 pixels end at 199. The frame is 200 x 2500 / 96
    // = 5208 by 2604, because the device has 2,500 hundredths of a millimetre to 96 pixels.
    TEmfBuilder emf(Rect(0, 0, 199, 99), Rect(0, 0, 200 * 2500 / 96, 100 * 2500 / 96));
    // A 3-pixel blue pen on a red rectangle.
    emf.Add(U_EMRCREATEPEN_set(1, logpen_set(U_PS_SOLID, U_POINT{3, 0}, colorref_set(0, 0, 255))));
    emf.Add(U_EMRCREATEBRUSHINDIRECT_set(2, logbrush_set(U_BS_SOLID, colorref_set(255, 0, 0), 0)));
    emf.Add(U_EMRSELECTOBJECT_set(1));
    emf.Add(U_EMRSELECTOBJECT_set(2));
    emf.Add(U_EMRRECTANGLE_set(Rect(10, 10, 90, 60)));
    // A hatched green ellipse, clipped to its left part.
    emf.Add(U_EMRSAVEDC_set());
    // The clip and the two objects selected next lie between save and restore, so neither the text
    // nor anything else that follows is affected. The ellipse reaches to x 190 and is cut at 160.
    emf.Add(U_EMRINTERSECTCLIPRECT_set(Rect(100, 0, 160, 100)));
    emf.Add(
        U_EMRCREATEBRUSHINDIRECT_set(3, logbrush_set(U_BS_HATCHED, colorref_set(0, 160, 0), U_HS_DIAGCROSS)));
    emf.Add(U_EMRSELECTOBJECT_set(3));
    emf.Add(U_EMRSELECTOBJECT_set(U_STOCK_OBJECT | U_BLACK_PEN));
    emf.Add(U_EMRELLIPSE_set(Rect(100, 10, 190, 60)));
    // -1 goes back to the most recent save.
    emf.Add(U_EMRRESTOREDC_set(-1));
    // The text.
    uint16_t face[U_LF_FACESIZE] = {'A', 'r', 'i', 'a', 'l', 0};
    // A negative height gives the size of the characters without the internal leading; a positive
    // one would be the cell height.
    const U_LOGFONT lf = logfont_set(-16, 0, 0, 0, U_FW_NORMAL, 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
                                     U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face);
    emf.Add(U_EMREXTCREATEFONTINDIRECTW_set(4, reinterpret_cast<const char*>(&lf), nullptr));
    emf.Add(U_EMRSELECTOBJECT_set(4));
    emf.Add(U_EMRSETBKMODE_set(U_TRANSPARENT));
    emf.Add(U_EMRSETTEXTCOLOR_set(colorref_set(0, 0, 0)));
    emf.Add(U_EMRSETTEXTALIGN_set(U_TA_LEFT | U_TA_TOP));
    const char16_t text[] = u"Probe 1";
    // One advance for each of the 7 characters. Their sum is the width the player has to keep,
    // whatever font it finds.
    uint32_t dx[7] = {9, 9, 9, 9, 9, 9, 9};
    char* emrtext =
        emrtext_set(point32_set(20, 70), 7, 2, const_cast<char16_t*>(text), U_ETO_NONE, Rect(0, 0, 0, 0), dx);
    emf.Add(U_EMREXTTEXTOUTW_set(Rect(20, 70, 90, 90), U_GM_COMPATIBLE, 1, 1,
                                 reinterpret_cast<PU_EMRTEXT>(emrtext)));
    // The record holds a copy of the text block, so the block remains the caller's to free.
    std::free(emrtext);
    return emf.Finish();
}

// A placeable header (key, handle 0, box, units per inch, checksum) before
// a Windows metafile of the given records.
QByteArray PlaceableWmf(qint16 Right, qint16 Bottom, quint16 Inch, const QByteArray& Records)
{
    // 22 bytes: the key at 0, the handle at 4, the box at 6, the units at 14, a reserved field at
    // 16 and the checksum at 20. Fields not written below stay zero.
    QByteArray header(22, '\0');
    const quint32 key = TSMetafile::kPlaceableKey;
    std::memcpy(header.data(), &key, 4);
    const qint16 box[4] = {0, 0, Right, Bottom};
    std::memcpy(header.data() + 6, box, 8);
    std::memcpy(header.data() + 14, &Inch, 2);
    quint16 sum = 0;
    // The checksum is the exclusive or of the first ten 16-bit words. It has to be calculated
    // after the other fields are in place, and a caller who changes a byte afterwards makes the
    // header invalid.
    for (int i = 0; i < 10; ++i) {
        quint16 w;
        std::memcpy(&w, header.constData() + 2 * i, 2);
        sum ^= w;
    }
    std::memcpy(header.data() + 20, &sum, 2);
    // The end record: a size of 3 words and function 0.
    const QByteArray eof = QByteArray::fromHex("030000000000");
    const QByteArray body = Records + eof;
    QByteArray wmfHeader(18, '\0');
    // The type, the header's length of 9 words and the version. The placeable header before it is
    // not part of this structure.
    const quint16 h[3] = {1, 9, 0x300};
    std::memcpy(wmfHeader.data(), h, 6);
    // Metafile sizes count 16-bit words, here the 18-byte header and the records with their end,
    // but not the 22 placeable bytes.
    const quint32 words = quint32((18 + body.size()) / 2);
    std::memcpy(wmfHeader.data() + 6, &words, 4);
    // The object table has room for two, enough for the records here, which create at most one
    // object each.
    const quint16 objects = 2;
    std::memcpy(wmfHeader.data() + 10, &objects, 2);
    return header + wmfHeader + body;
}

// Params go in as they lie in the file, which is the reverse of the drawing call's arguments:
// {100, 200, 0, 0} for a rectangle is bottom, right, top, left.
QByteArray WmfRecord(quint16 Function, std::initializer_list<qint16> Params)
{
    QByteArray r;
    // Two words for the size itself and one for the function, plus the parameters: a rectangle has
    // 7 words. Data appended later are not counted, so such callers write the size again.
    const quint32 words = quint32(3 + Params.size());
    r.append(reinterpret_cast<const char*>(&words), 4);
    r.append(reinterpret_cast<const char*>(&Function), 2);
    for (qint16 p : Params)
        r.append(reinterpret_cast<const char*>(&p), 2);
    return r;
}

// Joins the matching records with blanks and gives an empty string for none. Comparing the whole
// string therefore checks the number of the records as well as their values.
QString RecordsOf(const TQuarvoRecordingDC& DC, const QString& Operation)
{
    QStringList out;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == Operation) out << r.ToString();
    return out.join(QLatin1Char(' '));
}

}  // namespace

class Metafiles : public ::testing::Test {
protected:
    TestResourceTable Texts;
};

TEST_F(Metafiles, APlaceableHeaderNeedsItsKeyAndChecksum)
{
    const QByteArray good = PlaceableWmf(200, 100, 96, {});
    struct TCase {
        const char* What;
        int Byte;
        quint8 Mask;
    };
    // Byte 10 is the low byte of the box's right edge: the flip turns 200 into 204, a perfectly
    // plausible box, so only the checksum can give it away.
    const TCase cases[] = {
        {"one bit of the checksum", 20, 0x01},
        {"one bit of the checksum's high byte", 21, 0x80},
        {"one bit of the key", 0, 0x02},
        {"one bit of the box", 10, 0x04},
    };
    for (const TCase& c : cases) {
        QByteArray bad = good;
        bad[c.Byte] = char(quint8(bad[c.Byte]) ^ c.Mask);
        TSMetafile m;
        try {
            m.LoadFromBytes(bad);
            ADD_FAILURE() << c.What << ": accepted";
        } catch (const EInvalidGraphic& e) {
            // The message is compared as well, because a different failure could raise the same
            // exception class.
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid Metafile")) << c.What;
        }
        EXPECT_TRUE(m.IsEmpty()) << c.What;
    }
    TSMetafile m;
    m.LoadFromBytes(good);
    // The size counts the whole input, with the placeable header.
    EXPECT_EQ(m.Size(), good.size());
    // Too short for a header at all.
    EXPECT_THROW(m.LoadFromBytes(good.left(21)), EInvalidGraphic);
    EXPECT_EQ(m.Size(), good.size()) << "a refused load keeps what the holder had";
}

TEST_F(Metafiles, TestEMFLooksAtTheHeaderAndKeepsThePosition)
{
    const QByteArray emf = ProbeEmf();
    EXPECT_TRUE(TSMetafile::TestEMF(emf));
    EXPECT_FALSE(TSMetafile::TestEMF(emf.left(108))) << "fewer than 109 bytes";
    QByteArray other = emf;
    // Offset 40 is the first byte of the signature in an enhanced metafile's header.
    other[40] = 'X';
    EXPECT_FALSE(TSMetafile::TestEMF(other));
    QBuffer buffer;
    // Two foreign bytes in front show that the test reads from the current position and not from
    // the start of the device, and then goes back to that position.
    buffer.setData(QByteArray("xx") + emf);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(2);
    EXPECT_TRUE(TSMetafile::TestEMF(buffer));
    EXPECT_EQ(buffer.pos(), 2);
}

TEST_F(Metafiles, TheSizesComeFromTheFrameOrTheBoundingBox)
{
    // The frame is A4 in hundredths of a millimetre. The sizes come back in that unit unchanged,
    // whatever the bounds in pixels say.
    TEmfBuilder a4(Rect(0, 0, 793, 1122), Rect(0, 0, 21000, 29700));
    TSMetafile emf;
    emf.LoadFromBytes(a4.Finish());
    qint32 w = 0, h = 0;
    emf.GetEMFHandle(w, h);
    EXPECT_EQ(w, 21000);
    EXPECT_EQ(h, 29700);

    struct TCase {
        qint16 Right, Bottom;
        quint16 Inch;
        qint32 Width, Height;
    };
    // The size is units x 2540 / units per inch with the fraction cut off: 200 x 2540 / 96 =
    // 5291.7 gives 5291 and 100 gives 2645. Rounding would break the first entry.
    const TCase cases[] = {
        {200, 100, 96, 5291, 2645},
        {1440, 720, 1440, 2540, 1270},
        {96, 48, 0, 2540, 1270},  // 0 units per inch count as 96
    };
    for (const TCase& c : cases) {
        TSMetafile wmf;
        wmf.LoadFromBytes(PlaceableWmf(c.Right, c.Bottom, c.Inch, {}));
        wmf.GetEMFHandle(w, h);
        EXPECT_EQ(w, c.Width) << c.Inch;
        EXPECT_EQ(h, c.Height) << c.Inch;
    }
}

TEST_F(Metafiles, AFittedPictureKeepsItsAspectCentred)
{
    // 2:1 into a square: half the height, centred.
    const QByteArray records =
        WmfRecord(0x02FC, {0, 0x00FF, 0, 0}) + WmfRecord(0x012D, {0}) + WmfRecord(0x041B, {100, 200, 0, 0});
    TSMetafile wmf;
    wmf.LoadFromBytes(PlaceableWmf(200, 100, 96, records));
    TQuarvoRecordingDC dc;
    // The 200 x 100 box is scaled by 0.5 to 100 x 50, and the 50 rows left over are split, which
    // puts the top at 25.
    ASSERT_TRUE(wmf.StrBlt(dc, TIntRect{0, 0, 100, 100}, true));
    EXPECT_EQ(RecordsOf(dc, QStringLiteral("Rectangle")), QStringLiteral("Rectangle(0,25,100,75)"));
    // A device of its own, since the recorder keeps what was drawn before.
    TQuarvoRecordingDC stretched;
    ASSERT_TRUE(wmf.StrBlt(stretched, TIntRect{0, 0, 100, 100}, false));
    EXPECT_EQ(RecordsOf(stretched, QStringLiteral("Rectangle")), QStringLiteral("Rectangle(0,0,100,100)"));
    // The fixture file says the same.
    TSMetafile file;
    file.LoadFromFile(kMetafiles + QStringLiteral("/rectangle.wmf"));
    TQuarvoRecordingDC fromFile;
    ASSERT_TRUE(file.StrBlt(fromFile, TIntRect{0, 0, 100, 100}, true));
    EXPECT_EQ(RecordsOf(fromFile, QStringLiteral("Rectangle")), QStringLiteral("Rectangle(0,25,100,75)"));
}

TEST_F(Metafiles, PlayingLeavesTheDevicesStateAsItWas)
{
    TSMetafile emf;
    emf.LoadFromBytes(ProbeEmf());
    TQuarvoRecordingDC dc;
    // An unusual pen and a small clip, both different from a device's defaults and from what the
    // metafile sets, so a mere reset after playing would not pass.
    dc.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, 0x123456));
    dc.SelectClipRegion(QRegion(0, 0, 50, 50));
    ASSERT_TRUE(emf.StrBlt(dc, TIntRect{0, 0, 200, 100}, false));
    EXPECT_EQ(dc.Pen(), TQuarvoPen::Cosmetic(PS_DOT, 0x123456));
    EXPECT_EQ(dc.ClipRegion(), QRegion(0, 0, 50, 50));
    // The 3-pixel pen drew the rectangle; the stock black pen the ellipse.
    bool rectangle = false, ellipse = false;
    for (const TQuarvoDCRecord& r : dc.Records()) {
        if (r.Operation == QLatin1String("Rectangle")) {
            rectangle = true;
            // The target has as many pixels as the metafile's bounds, so the pen keeps its 3
            // pixels.
            EXPECT_EQ(r.Pen.Width, 3);
            // Windows colours hold blue in the high byte: the pen's (0, 0, 255) is 0xFF0000 and
            // the brush's red is 0x0000FF.
            EXPECT_EQ(r.Pen.Color, TWinColor(0xFF0000));
            EXPECT_EQ(r.Brush, TQuarvoBrush::Solid(0x0000FF));
        }
        if (r.Operation == QLatin1String("Ellipse")) {
            ellipse = true;
            EXPECT_EQ(r.Brush, TQuarvoBrush::Hatched(HS_DIAGCROSS, 0x00A000));
        }
    }
    EXPECT_TRUE(rectangle);
    EXPECT_TRUE(ellipse);
    EXPECT_TRUE(RecordsOf(dc, QStringLiteral("TextOut")).contains(QStringLiteral("\"Probe 1\"")));
}

TEST_F(Metafiles, TheProbeDrawsAgainstItsGoldenAndAsTextOnPdf)
{
    TSMetafile emf;
    emf.LoadFromBytes(ProbeEmf());
    TQuarvoImageDC image(QSize(200, 100), 96);
    ASSERT_TRUE(emf.StrBlt(image, TIntRect{0, 0, 200, 100}, false));
    // Brought to a format without alpha, so that the comparison with the golden depends on colours
    // only.
    const QImage picture = image.Finish().convertToFormat(QImage::Format_RGB32);
    // The clip cuts the ellipse at x = 160: nothing of it to the right.
    for (int x = 162; x < 200; ++x)
        EXPECT_EQ(picture.pixel(x, 35) & 0xFFFFFF, 0xFFFFFFu) << x;
    EXPECT_PICTURE(
        picture, kMetafileGoldens, QStringLiteral("graphics-metafile-probe"), PictureTest::kTextTolerance,
        QStringLiteral("Metafiles.TheProbeDrawsAgainstItsGoldenAndAsTextOnPdf: an EMF built with "
                       "libUEMF (3-pixel blue pen on a red rectangle, hatched green ellipse clipped at "
                       "x 160, ExtTextOutW \"Probe 1\") played into 200 x 100 pixels at 96 dpi"));

    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        // The block ends the PDF device before the buffer is read: a PDF is complete only once
        // Finish has written its closing part.
        TQuarvoPdfDC dc(out, QSizeF(60, 30), 300);
        ASSERT_TRUE(emf.StrBlt(dc, TIntRect{0, 0, 600, 300}, true));
        dc.Finish();
    }
    QString reason;
    const QString text = PictureTest::PdfText(pdf, reason);
    // Null means that the text could not be extracted at all, with the reason given; an empty text
    // would go on to the check below and fail it. On the CI machine this is an error, elsewhere
    // the rest is skipped. The golden was compared before that in either case.
    if (text.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Probe 1"))) << text.toStdString();
}

TEST_F(Metafiles, BrokenDataIsRefusedNotPlayed)
{
    const QByteArray emf = ProbeEmf();
    // Works on a copy, so each entry differs from the valid metafile in one 32-bit word.
    auto withWord = [&](int At, quint32 Value) {
        QByteArray b = emf;
        std::memcpy(b.data() + At, &Value, 4);
        return b;
    };
    struct TCase {
        const char* What;
        QByteArray Bytes;
    };
    // The header is 108 bytes long, so 108 + 4 is the size field of the first record after it, and
    // 72 is the device's width in pixels. A record of no size would keep a reader on the same spot
    // for ever, 0x7FFFFFF0 added to the position exceeds a signed 32-bit number, and a width of 0
    // would be divided by.
    const TCase cases[] = {
        {"the header's size beyond the data", withWord(4, quint32(emf.size() + 4))},
        {"the header's size below its fields", withWord(4, 40)},
        {"a record running past the data", withWord(108 + 4, 0x7FFFFFF0)},
        {"a record of no size", withWord(108 + 4, 0)},
        {"the end record cut off", emf.left(emf.size() - 20)},
        {"a device of no size", withWord(72, 0)},
    };
    for (const TCase& c : cases) {
        TSMetafile m;
        // Loading takes these bytes without complaint; the refusal comes from playing them.
        m.LoadFromBytes(c.Bytes);
        TQuarvoRecordingDC dc;
        EXPECT_FALSE(m.StrBlt(dc, TIntRect{0, 0, 200, 100}, true)) << c.What;
        // The wording of an entry decides this check: only the two whose text contains "header"
        // must also fail to give their size. Rewording an entry can switch the check on or off.
        if (QByteArray(c.What).contains("header")) {
            qint32 w, h;
            EXPECT_THROW(m.GetEMFHandle(w, h), EInvalidGraphic) << c.What;
        }
    }
    // A polygon record whose count promises more points than it holds.
    TEmfBuilder b(Rect(0, 0, 99, 99), Rect(0, 0, 2600, 2600));
    const U_POINTL pts[3] = {{0, 0}, {50, 0}, {50, 50}};
    char* poly = U_EMRPOLYGON_set(Rect(0, 0, 50, 50), 3, pts);
    const quint32 many = 1000000;
    // The point count follows the type, the size and the 16 bytes of the bounds, hence offset 24.
    // It is patched before Add, which frees the record.
    std::memcpy(poly + 24, &many, 4);
    b.Add(poly);
    TSMetafile m;
    m.LoadFromBytes(b.Finish());
    TQuarvoRecordingDC dc;
    EXPECT_FALSE(m.StrBlt(dc, TIntRect{0, 0, 100, 100}, false));
    // Nothing was drawn from the three points that are there: the count is checked against the
    // record's size before the drawing.
    EXPECT_TRUE(RecordsOf(dc, QStringLiteral("Polygon")).isEmpty());
    // A Windows metafile record longer than the file.
    TSMetafile wmf;
    // In file order the size is 0x0000FFFF words, or 131,070 bytes, for a rectangle function, and
    // only the end record follows.
    wmf.LoadFromBytes(PlaceableWmf(100, 100, 96, QByteArray::fromHex("ffff00001b04")));
    EXPECT_FALSE(wmf.StrBlt(dc, TIntRect{0, 0, 100, 100}, false));
}

TEST_F(Metafiles, FilesClipboardAndOldStreams)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("probe.emf"));
    TSMetafile emf;
    emf.LoadFromFile(kMetafiles + QStringLiteral("/rectangle.emf"));
    emf.SaveToFile(name);
    TSMetafile again;
    again.LoadFromFile(name);
    // Compared byte by byte: saving writes what was loaded and does not generate the metafile
    // anew.
    EXPECT_EQ(again.Image(), emf.Image());
    // A missing file counts as an invalid graphic, while a failed save raises the general error.
    // Saving does not create folders.
    EXPECT_THROW(again.LoadFromFile(dir.filePath(QStringLiteral("missing.emf"))), EInvalidGraphic);
    EXPECT_THROW(emf.SaveToFile(dir.filePath(QStringLiteral("no/such/folder/x.emf"))), EQuarvoError);

    // Another program's EMF on the clipboard; its size in tenths of a millimetre.
    TEmfBuilder a4(Rect(0, 0, 793, 1122), Rect(0, 0, 21000, 29700));
    QMimeData mime;
    mime.setData(QStringLiteral("image/x-emf"), a4.Finish());
    qint32 x = 0, y = 0;
    TSMetafile clip;
    ASSERT_TRUE(clip.LoadFromClipBoard(mime, x, y));
    // The frame is held in hundredths of a millimetre, so 21000 x 29700 becomes 2100 x 2970 here.
    EXPECT_EQ(x, 2100);
    EXPECT_EQ(y, 2970);
    QMimeData none;
    // The format name is right and the content is not: the clipboard load answers false, where
    // LoadFromBytes would be free to raise.
    none.setData(QStringLiteral("image/emf"), QByteArray("not a metafile"));
    EXPECT_FALSE(clip.LoadFromClipBoard(none, x, y));

    // A 32-bit size and the bytes; a stream that ends early is a read error.
    QByteArray stream;
    const qint32 size = qint32(emf.Image().size());
    // The size is in the machine's byte order. In contrast to the raster holder's newer streams,
    // no type byte comes first.
    stream.append(reinterpret_cast<const char*>(&size), 4);
    stream += emf.Image();
    QBuffer reader(&stream);
    reader.open(QIODevice::ReadOnly);
    TSMetafile old;
    old.LoadFromReader(reader);
    EXPECT_EQ(old.Image(), emf.Image());
    // One missing byte is enough: the reader has to compare what it got with the size and not
    // accept a shorter picture.
    QByteArray cut = stream.left(stream.size() - 1);
    QBuffer shortReader(&cut);
    shortReader.open(QIODevice::ReadOnly);
    EXPECT_THROW(old.LoadFromReader(shortReader), EReadError);
}

TEST_F(Metafiles, TurnedAndMappedFiguresReachTheDevice)
{
    // A world transform of a quarter turn makes a rectangle a polygon; the
    // metric map mode turns y up.
    TEmfBuilder b(Rect(0, 0, 99, 99), Rect(0, 0, 2600, 2600), {100, 100}, {26, 26});
    // The matrix gives x' = 100 - y and y' = x. The rectangle's corner (10, 10) goes to (90, 10)
    // and (60, 30) to (70, 60), which are the points of the polygon expected below.
    U_XFORM turn{0, 1, -1, 0, 100, 0};
    b.Add(U_EMRSETWORLDTRANSFORM_set(turn));
    b.Add(U_EMRRECTANGLE_set(Rect(10, 10, 60, 30)));
    // The identity mode resets the transform and ignores the matrix passed with it. Without this
    // record the line below would be turned as well.
    b.Add(U_EMRMODIFYWORLDTRANSFORM_set(turn, U_MWT_IDENTITY));
    // One unit is now a tenth of a millimetre and y grows upwards, so the negative y of the line
    // leads down the page.
    b.Add(U_EMRSETMAPMODE_set(U_MM_LOMETRIC));
    b.Add(U_EMRSETWINDOWORGEX_set(point32_set(0, 0)));
    b.Add(U_EMRMOVETOEX_set(point32_set(0, 0)));
    b.Add(U_EMRLINETO_set(point32_set(100, -100)));  // 10 mm right, 10 mm down
    TSMetafile m;
    m.LoadFromBytes(b.Finish());
    TQuarvoRecordingDC dc;
    ASSERT_TRUE(m.StrBlt(dc, TIntRect{0, 0, 100, 100}, false));
    EXPECT_EQ(RecordsOf(dc, QStringLiteral("Polygon")),
              QStringLiteral("Polygon(90,10,90,60,70,60,70,10,90,10)"));
    // 10 mm on a device with 100 pixels to 26 mm are 38.46 pixels, rounded to 38.
    EXPECT_EQ(RecordsOf(dc, QStringLiteral("LineTo")), QStringLiteral("LineTo(0,0,38,38)"));
}

TEST_F(Metafiles, BitmapsPathsMappingAndText)
{
    // A bottom-up 2 x 2 DIB: its first row in memory is the picture's
    // bottom (blue, white), the second its top (red, green).
    const quint8 px[16] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    // Rows of a DIB are padded to 4 bytes: two pixels of 3 bytes take 8, so the image has 16
    // bytes. The positive height marks it as bottom-up, and a pixel's bytes are in the order blue,
    // green, red.
    PU_BITMAPINFO bmi = bitmapinfo_set(bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0), nullptr);
    TEmfBuilder b(Rect(0, 0, 39, 39), Rect(0, 0, 40 * 2500 / 96, 40 * 2500 / 96));
    b.Add(U_EMRSTRETCHDIBITS_set(Rect(0, 0, 19, 19), point32_set(0, 0), point32_set(20, 20),
                                 point32_set(0, 0), point32_set(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, bmi, 16,
                                 reinterpret_cast<char*>(const_cast<quint8*>(px))));
    // The record holds its own copy of the header, so this one can go.
    std::free(bmi);
    // A path filled without its outline.
    b.Add(U_EMRBEGINPATH_set());
    const U_POINTL tri[3] = {{20, 20}, {39, 20}, {20, 39}};
    // Between the begin and the end of a path a figure is collected and not drawn; the fill record
    // below is what makes it visible.
    b.Add(U_EMRPOLYGON_set(Rect(20, 20, 39, 39), 3, tri));
    b.Add(U_EMRENDPATH_set());
    b.Add(U_EMRFILLPATH_set(Rect(20, 20, 39, 39)));
    TSMetafile emf;
    emf.LoadFromBytes(b.Finish());
    TQuarvoImageDC image(QSize(40, 40), 96);
    ASSERT_TRUE(emf.StrBlt(image, TIntRect{0, 0, 40, 40}, false));
    const QImage picture = image.Finish();
    // Red and green on top show that the rows were turned round; each source pixel covers 10 x 10
    // on the page, and the points checked keep clear of the seams.
    EXPECT_EQ(picture.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(15, 4), qRgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(4, 15), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(15, 15), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(23, 23), qRgb(255, 255, 255)) << "the default brush is white";
    // Played a second time into a recorder, because a white fill on a white page cannot be told
    // from no fill by its pixels.
    TQuarvoRecordingDC rec;
    ASSERT_TRUE(emf.StrBlt(rec, TIntRect{0, 0, 40, 40}, false));
    bool filled = false;
    for (const TQuarvoDCRecord& r : rec.Records())
        if (r.Operation == QLatin1String("Polygon")) {
            filled = true;
            EXPECT_TRUE(r.Pen.IsNull()) << "a filled path has no outline";
        }
    EXPECT_TRUE(filled);

    // Anisotropic mapping: a window of 1000 x 500 units on a viewport of
    // 100 x 100 reference pixels.
    TEmfBuilder m(Rect(0, 0, 99, 99), Rect(0, 0, 2600, 2600), {100, 100}, {26, 26});
    // The mode has to come before the extents, which have no effect in the fixed modes.
    m.Add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    m.Add(U_EMRSETWINDOWEXTEX_set(sizel_set(1000, 500)));
    m.Add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, 100)));
    m.Add(U_EMRRECTANGLE_set(Rect(100, 100, 500, 300)));
    TSMetafile mapped;
    mapped.LoadFromBytes(m.Finish());
    TQuarvoRecordingDC mappedDC;
    ASSERT_TRUE(mapped.StrBlt(mappedDC, TIntRect{0, 0, 100, 100}, false));
    // The two axes scale separately: x by 100 / 1000 and y by 100 / 500, so (100, 100) becomes
    // (10, 20) and (500, 300) becomes (50, 60).
    EXPECT_EQ(RecordsOf(mappedDC, QStringLiteral("Rectangle")), QStringLiteral("Rectangle(10,20,50,60)"));

    // A Windows metafile's text at its point, in its colour.
    QByteArray font = WmfRecord(0x02FB, {-20, 0, 0, 0, 700, 0, 0, 0, 0});
    font += QByteArray("Arial").leftJustified(32, '\0');
    // WmfRecord counted only its own parameters. With the name the record has 6 + 18 + 32 = 56
    // bytes, or 28 words, and a stale size would make the player read the name as the next record.
    const quint32 fontWords = quint32(font.size() / 2);
    std::memcpy(font.data(), &fontWords, 4);
    const QByteArray records = font + WmfRecord(0x012D, {0}) + WmfRecord(0x0209, {0x00FF, 0}) +
                               WmfRecord(0x0521, {4, 0x6548, 0x6C6C, 20, 10});  // "Hell" at (10, 20)
    TSMetafile wmf;
    wmf.LoadFromBytes(PlaceableWmf(100, 100, 96, records));
    TQuarvoRecordingDC text;
    ASSERT_TRUE(wmf.StrBlt(text, TIntRect{0, 0, 100, 100}, false));
    // The text lies in the file as a length of 4 and two words with the first letter in the low
    // byte, 0x6548 for "He"; the point comes last, with y before x.
    EXPECT_EQ(RecordsOf(text, QStringLiteral("TextOut")), QStringLiteral("TextOut(10,20) \"Hell\""));
    ASSERT_FALSE(text.Records().empty());
    EXPECT_EQ(text.Records().back().TextColor, TWinColor(0x0000FF));
    EXPECT_EQ(text.Font(), QFont()) << "the metafile's font is gone after playing";
}

TEST_F(Metafiles, BlendedKeyedAndPartialBitmaps)
{
    TEmfBuilder b(Rect(0, 0, 59, 19), Rect(0, 0, 60 * 2500 / 96, 20 * 2500 / 96));
    // A premultiplied 32-bit bitmap: half transparent red, opaque blue.
    const quint8 alpha[8] = {0, 0, 128, 128, 255, 0, 0, 255};
    // Pixels of 32 bits need no row padding: 2 x 4 = 8 bytes.
    PU_BITMAPINFO bmi32 = bitmapinfo_set(bitmapinfoheader_set(2, 1, 1, 32, U_BI_RGB, 8, 0, 0, 0, 0), nullptr);
    // The constant alpha of 255 leaves the pixels' own alpha alone in charge. Since the colours
    // are already multiplied by it, the red pixel holds 128 and not 255.
    b.Add(U_EMRALPHABLEND_set(Rect(0, 0, 19, 19), point32_set(0, 0), point32_set(20, 20), point32_set(0, 0),
                              point32_set(2, 1), U_XFORM{1, 0, 0, 1, 0, 0}, colorref_set(0, 0, 0),
                              U_DIB_RGB_COLORS, U_BLEND{0, 0, 255, U_AC_SRC_ALPHA}, bmi32, 8,
                              reinterpret_cast<char*>(const_cast<quint8*>(alpha))));
    std::free(bmi32);
    // Green keyed out of a green and black bitmap.
    const quint8 keyed[8] = {0, 255, 0, 0, 0, 0, 0, 0};
    PU_BITMAPINFO bmi24 = bitmapinfo_set(bitmapinfoheader_set(2, 1, 1, 24, U_BI_RGB, 8, 0, 0, 0, 0), nullptr);
    // Two 24-bit pixels take 6 bytes, so the last two bytes of the row are padding. The green
    // pixel equals the key and must leave the page as it is.
    b.Add(U_EMRTRANSPARENTBLT_set(Rect(20, 0, 39, 19), point32_set(20, 0), point32_set(20, 20),
                                  point32_set(0, 0), point32_set(2, 1), U_XFORM{1, 0, 0, 1, 0, 0},
                                  colorref_set(0, 0, 0), U_DIB_RGB_COLORS, 0x00FF00, bmi24, 8,
                                  reinterpret_cast<char*>(const_cast<quint8*>(keyed))));
    // The source's first pixel of a bottom-up 2 x 2 bitmap is its bottom
    // left one (blue here).
    const quint8 px[16] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
    PU_BITMAPINFO bmi = bitmapinfo_set(bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0), nullptr);
    // One source pixel is stretched over the whole 20 x 20 target, so a player that counts the
    // source rows from the top would paint it red.
    b.Add(U_EMRSTRETCHDIBITS_set(Rect(40, 0, 59, 19), point32_set(40, 0), point32_set(20, 20),
                                 point32_set(0, 0), point32_set(1, 1), U_DIB_RGB_COLORS, U_SRCCOPY, bmi, 16,
                                 reinterpret_cast<char*>(const_cast<quint8*>(px))));
    std::free(bmi24);
    std::free(bmi);
    TSMetafile emf;
    emf.LoadFromBytes(b.Finish());
    TQuarvoImageDC image(QSize(60, 20), 96);
    ASSERT_TRUE(emf.StrBlt(image, TIntRect{0, 0, 60, 20}, false));
    const QImage picture = image.Finish();
    // The two source pixels meet at x 10, so x 3 and x 16 are far enough from the seam not to be
    // touched by smoothing.
    const QRgb half = picture.pixel(3, 10);
    EXPECT_NEAR(qRed(half), 255, 2);
    EXPECT_NEAR(qGreen(half), 127, 3);
    EXPECT_EQ(picture.pixel(16, 10), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(23, 10), qRgb(255, 255, 255)) << "green keyed out";
    EXPECT_EQ(picture.pixel(36, 10), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(50, 10), qRgb(0, 0, 255));

    // Saves nested without end are refused.
    TEmfBuilder deep(Rect(0, 0, 9, 9), Rect(0, 0, 260, 260));
    // The records are valid one by one; only their depth is excessive, so the player needs a limit
    // below 17,000 to answer false.
    for (int i = 0; i < 17000; ++i)
        deep.Add(U_EMRSAVEDC_set());
    TSMetafile refused;
    refused.LoadFromBytes(deep.Finish());
    TQuarvoRecordingDC dc;
    EXPECT_FALSE(refused.StrBlt(dc, TIntRect{0, 0, 10, 10}, false));
}

TEST_F(Metafiles, WindowsMetafileBitmapsAndPatternBlits)
{
    // META_STRETCHDIB of a bottom-up 2 x 2 DIB into (0, 0, 40, 40) of a
    // 80 x 40 box, its source the whole bitmap.
    QByteArray dib(40, '\0');
    // The header's own length, then width and height. The positive height means bottom-up.
    const qint32 header[3] = {40, 2, 2};
    std::memcpy(dib.data(), header, 12);
    const quint16 planes[2] = {1, 24};
    // One plane and 24 bits a pixel. The fields after them stay zero, which stands for
    // uncompressed data.
    std::memcpy(dib.data() + 12, planes, 4);
    dib += QByteArray::fromHex("ff0000ffffff0000"
                               "0000ff00ff000000");  // bottom: blue white; top: red green
    // The raster operation comes first, low word before high, giving 0x00CC0020, a plain copy.
    // Then follow the colour usage, the source's height, width, y and x, and the target in the
    // same order.
    QByteArray stretch = WmfRecord(0x0F43, {qint16(0x0020), qint16(0x00CC), 0, 2, 2, 0, 0, 40, 40, 0, 0});
    stretch += dib;
    // Counted again with the bitmap: 28 bytes of record and 56 of bitmap make 42 words.
    const quint32 stretchWords = quint32(stretch.size() / 2);
    std::memcpy(stretch.data(), &stretchWords, 4);
    // META_DIBBITBLT without a bitmap: a PATCOPY of the selected brush at (40, 0, 80, 40).
    const QByteArray records = stretch + WmfRecord(0x02FC, {0, 0x00FF, 0, 0}) + WmfRecord(0x012D, {0}) +
                               WmfRecord(0x0940, {qint16(0x0021), qint16(0x00F0), 0, 0, 0, 40, 40, 0, 40});
    TSMetafile wmf;
    // The box and the 80 x 40 target match, so the coordinates in the records are page pixels. The
    // last record's operation is 0x00F00021, which needs no source and paints the selected red
    // brush.
    wmf.LoadFromBytes(PlaceableWmf(80, 40, 96, records));
    TQuarvoImageDC image(QSize(80, 40), 96);
    ASSERT_TRUE(wmf.StrBlt(image, TIntRect{0, 0, 80, 40}, false));
    const QImage picture = image.Finish();
    EXPECT_EQ(picture.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(35, 5), qRgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(5, 35), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(35, 35), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(60, 20), qRgb(255, 0, 0)) << "the brush's blit";
}

TEST_F(Metafiles, UserDashesRegionFillsAndPatternBlits)
{
    // 100 x 100 logical units on 200 x 200 device pixels: everything twice.
    TEmfBuilder b(Rect(0, 0, 99, 99), Rect(0, 0, 2600, 2600), {100, 100}, {26, 26});
    // A dash of 6 and a gap of 2 logical units.
    U_STYLEENTRY dashes[2] = {6, 2};
    // A geometric pen is measured in logical units, so its width of 2 grows with the picture, and
    // the dashes have to grow with it.
    PU_EXTLOGPEN elp =
        extlogpen_set(U_PS_GEOMETRIC | U_PS_USERSTYLE, 2, U_BS_SOLID, colorref_set(0, 0, 0), 0, 2, dashes);
    b.Add(U_EMREXTCREATEPEN_set(1, nullptr, 0, nullptr, elp));
    // The create record has copied the pen by now.
    std::free(elp);
    b.Add(U_EMRSELECTOBJECT_set(1));
    b.Add(U_EMRMOVETOEX_set(point32_set(0, 50)));
    b.Add(U_EMRLINETO_set(point32_set(100, 50)));
    // Two rectangles of a region filled with a green brush.
    b.Add(U_EMRCREATEBRUSHINDIRECT_set(2, logbrush_set(U_BS_SOLID, colorref_set(0, 200, 0), 0)));
    U_RECTL rects[2] = {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)};
    PU_RGNDATA region = rgndata_set(rgndataheader_set(2, Rect(0, 0, 30, 10)), rects);
    // The brush is named in the record by its slot and is never selected, so the fill must not use
    // the device's current brush.
    b.Add(U_EMRFILLRGN_set(Rect(0, 0, 30, 10), 2, region));
    std::free(region);
    TSMetafile emf;
    emf.LoadFromBytes(b.Finish());
    TQuarvoRecordingDC dc;
    ASSERT_TRUE(emf.StrBlt(dc, TIntRect{0, 0, 200, 200}, false));
    bool dashed = false;
    QStringList fills;
    for (const TQuarvoDCRecord& r : dc.Records()) {
        if (r.Operation == QLatin1String("LineTo")) {
            dashed = true;
            EXPECT_EQ(r.Pen.Style, PS_USERSTYLE);
            EXPECT_EQ(r.Pen.Width, 4);
            EXPECT_EQ(r.Pen.Dashes, (std::vector<qint32>{12, 4})) << "dashes scale as the width";
        }
        if (r.Operation == QLatin1String("FillRect")) {
            fills << r.ToString();
            // 200 is 0xC8, and green lies in the middle byte.
            EXPECT_EQ(r.Brush, TQuarvoBrush::Solid(0x00C800));
        }
    }
    EXPECT_TRUE(dashed);
    // Each rectangle of the region is filled on its own and in order: (20, 0, 30, 10) doubled is
    // (40, 0, 60, 20). Filling the region's bounds would also colour the gap between the two.
    EXPECT_EQ(fills,
              (QStringList{QStringLiteral("FillRect(0,0,20,20)"), QStringLiteral("FillRect(40,0,60,20)")}));

    // A Windows metafile's pattern blit with its brush.
    const QByteArray records = WmfRecord(0x02FC, {0, 0x00FF, 0, 0}) + WmfRecord(0x012D, {0}) +
                               WmfRecord(0x061D, {qint16(0x0021), qint16(0x00F0), 30, 40, 10, 20});
    TSMetafile wmf;
    wmf.LoadFromBytes(PlaceableWmf(100, 100, 96, records));
    TQuarvoRecordingDC blit;
    ASSERT_TRUE(wmf.StrBlt(blit, TIntRect{0, 0, 100, 100}, false));
    // After the operation the record gives height 30, width 40, y 10 and x 20, so the right edge
    // is 20 + 40 and the bottom 10 + 30.
    EXPECT_EQ(RecordsOf(blit, QStringLiteral("FillRect")), QStringLiteral("FillRect(20,10,60,40)"));
}

TEST_F(Metafiles, TextKeepsTheWidthItsProducerGaveIt)
{
    // "Probe 1" laid out by its producer 9 or 18 pixels a character: our
    // font is stretched to that width.
    auto inkWidth = [](uint32_t Advance) {
        TEmfBuilder emf(Rect(0, 0, 299, 49), Rect(0, 0, 300 * 2500 / 96, 50 * 2500 / 96));
        uint16_t face[U_LF_FACESIZE] = {'A', 'r', 'i', 'a', 'l', 0};
        const U_LOGFONT lf =
            logfont_set(-16, 0, 0, 0, U_FW_NORMAL, 0, 0, 0, U_ANSI_CHARSET, U_OUT_DEFAULT_PRECIS,
                        U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face);
        emf.Add(U_EMREXTCREATEFONTINDIRECTW_set(1, reinterpret_cast<const char*>(&lf), nullptr));
        emf.Add(U_EMRSELECTOBJECT_set(1));
        emf.Add(U_EMRSETBKMODE_set(U_TRANSPARENT));
        const char16_t text[] = u"Probe 1";
        uint32_t dx[7];
        // The same text and font in both calls: only the advances differ, so a change in width can
        // come from nothing else.
        std::fill(std::begin(dx), std::end(dx), Advance);
        char* emrtext = emrtext_set(point32_set(10, 10), 7, 2, const_cast<char16_t*>(text), U_ETO_NONE,
                                    Rect(0, 0, 0, 0), dx);
        emf.Add(U_EMREXTTEXTOUTW_set(Rect(10, 10, 290, 40), U_GM_COMPATIBLE, 1, 1,
                                     reinterpret_cast<PU_EMRTEXT>(emrtext)));
        std::free(emrtext);
        TSMetafile m;
        m.LoadFromBytes(emf.Finish());
        TQuarvoImageDC dc(QSize(300, 50), 96);
        // EXPECT and not ASSERT, since ASSERT needs a function without a result and this one
        // returns the width.
        EXPECT_TRUE(m.StrBlt(dc, TIntRect{0, 0, 300, 50}, false));
        const QImage picture = dc.Finish();
        // The limits start inside out, so the first dark pixel sets both. Without any ink the
        // result is -1 - 300 + 1 = -300, which fails the checks below.
        int left = 300, right = -1;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 300; ++x)
                if (qGray(picture.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    const int narrow = inkWidth(9), wide = inkWidth(18);
    // Seven advances of 9 pixels are 63; the ink is a little narrower, as the outer letters have
    // space at their sides. The tolerance leaves room for a substitute font.
    EXPECT_NEAR(narrow, 60, 8);
    // Doubled advances must double the ink. A font drawn at its natural width would give about the
    // same value both times.
    EXPECT_NEAR(wide, 2 * narrow, 12);
}
