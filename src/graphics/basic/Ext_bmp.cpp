/*
 * Loads, converts, saves and draws pictures, both metafiles and raster images. A metafile is kept
 * as its checked raw bytes; its header is taken apart when a handle is requested, and drawing
 * plays the records into the target rectangle. A raster image is decoded by Qt or by the PCX
 * decoder into one QImage, from which the drawing methods work, with optional shadow and effect
 * images beside it. A table ties the image type to its name, file code and Qt format and serves
 * loading, saving and file filters alike. Failed loads raise exceptions, whereas a metafile that
 * cannot be drawn yields false.
 */
#include "graphics/basic/Ext_bmp.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "graphics/basic/Quarvo_MetafilePlayer.h"
#include "graphics/basic/Quarvo_PCXDecoder.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// ---- Raster types ------------------------------------------------------------------------------

namespace {

// QtFormat is the name handed to the decoder; null marks a type that cannot be decoded, which
// LoadFromBytes turns into an error.
struct TImageTypeRow {
    const char* Name;
    int FileCode;
    const char* QtFormat;
};
// RowOf uses the type's numeric value as the index, so the rows must stay in the order of the
// enumeration. JPEG and JPG, like TIFF and TIF, share a file code and a decoder and differ only in
// the name, which becomes the file extension.
constexpr std::array<TImageTypeRow, 9> kImageTypes{{
    {"UNKNOWN", kImageFileFormatNone, nullptr},
    {"JPEG", 7, "jpeg"},
    {"JPG", 7, "jpeg"},
    {"BMP", 20, "bmp"},
    {"PNG", 14, "png"},
    {"TIFF", 17, "tiff"},
    {"ICO", 19, "ico"},
    {"PCX", 22, "pcx"},
    {"TIF", 17, "tiff"},
}};

// A value beyond the table falls back to the UNKNOWN row, so callers need no range check.
const TImageTypeRow& RowOf(TQuarvoImageFormat Type)
{
    return Type < kImageTypes.size() ? kImageTypes[Type] : kImageTypes[0];
}

[[noreturn]] void RaiseImageError(const QString& Name)
{
    throw EQuarvoError::CreateResFmt(2816, {Name});
}

// Qt's reader's format name as the file-format code.
int FileCodeOfQtFormat(const QByteArray& Format)
{
    if (Format == "jpeg" || Format == "jpg") return 7;
    if (Format == "tiff" || Format == "tif") return 17;
    if (Format == "png") return 14;
    if (Format == "ico") return 19;
    if (Format == "bmp") return 20;
    if (Format == "pcx") return 22;
    return kImageFileFormatNone;
}

}  // namespace

QString ImageFormatName(TQuarvoImageFormat Type)
{
    return QString::fromLatin1(RowOf(Type).Name);
}

int ImageFormatFileCode(TQuarvoImageFormat Type)
{
    return RowOf(Type).FileCode;
}

// The file code decides the format, and the extension only chooses between two spellings of the
// same one: code 7 with ".jpeg" gives yifmt_jpeg, with "jpg" or anything else yifmt_jpg. A PNG
// named "x.jpg" has code 14 and stays yifmt_png. The dot and the case of the extension do not
// matter.
TQuarvoImageFormat ImageFormatFromFileCode(int FileCode, const QString& Extension)
{
    QString ext = Extension.toUpper();
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    switch (FileCode) {
    case 7: return ext == QLatin1String("JPEG") ? yifmt_jpeg : yifmt_jpg;
    case 17: return ext == QLatin1String("TIFF") ? yifmt_tiff : yifmt_tif;
    case 14: return yifmt_png;
    case 19: return yifmt_ico;
    case 20: return yifmt_bmp;
    case 22: return yifmt_pcx;
    default: return yifmt_unknown;
    }
}

// The order counts: FindPictureFile tries the extensions in this sequence and returns the first
// file that exists.
const QStringList& RasterFileExtensions()
{
    static const QStringList extensions{QStringLiteral("JPEG"), QStringLiteral("JPG"),  QStringLiteral("BMP"),
                                        QStringLiteral("PNG"),  QStringLiteral("TIFF"), QStringLiteral("ICO"),
                                        QStringLiteral("PCX"),  QStringLiteral("TIF")};
    return extensions;
}

// ---- TSMetafile --------------------------------------------------------------------------------

namespace {

[[noreturn]] void RaiseInvalidMetafile()
{
    throw EInvalidGraphic(QStringLiteral("Invalid Metafile"));
}

// Reads the low byte first, whatever the byte order of the machine: 34 12 (hex) gives 0x1234. The
// casts to quint8 keep a byte above 127 from being extended with its sign. The caller must make
// sure that At + 1 lies within B.
quint16 Word16(const QByteArray& B, int At)
{
    return quint16(quint8(B[At])) | quint16(quint16(quint8(B[At + 1])) << 8);
}

quint32 Word32(const QByteArray& B, int At)
{
    return quint32(Word16(B, At)) | (quint32(Word16(B, At + 2)) << 16);
}

// The checksum is the exclusive-or of the ten words in bytes 0 to 19 and must equal the word at
// byte 20. The size is tested first, because the word readers do not check their bounds.
bool ValidPlaceableHeader(const QByteArray& B)
{
    if (B.size() < TSMetafile::kPlaceableHeaderSize || Word32(B, 0) != TSMetafile::kPlaceableKey)
        return false;
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= Word16(B, 2 * i);
    return sum == Word16(B, 20);
}

}  // namespace

// The size test stands first so that the reads at offsets 0 and 40 stay within the bytes. A true
// result also lets GetEMFHandle read the header fields up to offset 39 without a further check.
bool TSMetafile::TestEMF(const QByteArray& Bytes)
{
    return Bytes.size() >= 109 && Word32(Bytes, 0) == 1 && Word32(Bytes, 40) == 0x464D4520;
}

// Looks at the start of the data and leaves the position where it was, so the caller can go on to
// load from the same stream.
bool TSMetafile::TestEMF(QIODevice& Stream)
{
    const qint64 pos = Stream.pos();
    const QByteArray head = Stream.peek(109);
    Stream.seek(pos);
    return TestEMF(head);
}

// Both checks come before the assignments, so refused bytes leave the previous metafile in place.
// The limit exists because FSize has 32 bits.
void TSMetafile::LoadFromBytes(const QByteArray& Bytes)
{
    if (!TestEMF(Bytes) && !ValidPlaceableHeader(Bytes)) RaiseInvalidMetafile();
    if (Bytes.size() > std::numeric_limits<qint32>::max()) RaiseInvalidMetafile();
    FImage = Bytes;
    FSize = qint32(Bytes.size());
}

void TSMetafile::LoadFromStream(QIODevice& Stream)
{
    // A device that can seek is read from its beginning, wherever its position was; a sequential
    // one is read from where it stands.
    if (!Stream.isSequential()) Stream.seek(0);
    LoadFromBytes(Stream.readAll());
}

void TSMetafile::LoadFromFile(const QString& FileName)
{
    // Documents name their pictures: only a regular file, up to the limit.
    QByteArray bytes;
    try {
        bytes = QuarvoReadRegularFile(FileName);
    } catch (const EQuarvoError& e) {
        // This one error number is reported as an invalid metafile, the exception that callers of
        // the other loaders already expect; other errors pass through unchanged.
        if (e.GDError() == 3692) RaiseInvalidMetafile();
        throw;
    }
    LoadFromBytes(bytes);
}

void TSMetafile::SaveToFile(const QString& FileName) const
{
    QFile file(FileName);
    // The flush belongs to the test, since QFile buffers its output and a full disk may show only
    // when the buffer is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(FImage.left(FSize)) != FSize ||
        !file.flush())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

// Expects a 4-byte size followed by that many bytes. A negative size is refused before it reaches
// read, and a short block counts as a read error. A size of 0 passes both tests here and is then
// refused by LoadFromBytes as an invalid metafile.
void TSMetafile::LoadFromReader(QIODevice& S)
{
    qint32 size = 0;
    if (S.read(reinterpret_cast<char*>(&size), 4) != 4 || size < 0)
        throw EReadError(QStringLiteral("Stream read error"));
    const QByteArray bytes = S.read(size);
    if (bytes.size() != size) throw EReadError(QStringLiteral("Stream read error"));
    LoadFromBytes(bytes);
}

// Tries the two MIME names in turn; data that is no valid metafile moves on to the next name
// instead of ending the search. The sizes are a tenth of those of the handle, so 21000 becomes
// 2100. MaxX and MaxY are left untouched when the result is false.
bool TSMetafile::LoadFromClipBoard(const QMimeData& AData, qint32& MaxX, qint32& MaxY)
{
    for (const QString& format : {QStringLiteral("image/x-emf"), QStringLiteral("image/emf")}) {
        if (!AData.hasFormat(format)) continue;
        const QByteArray bytes = AData.data(format);
        try {
            AssignFromEMFHandle(bytes);
            qint32 w = 0, h = 0;
            // The returned handle is dropped at once; the call is made for the size and for its
            // check of the header.
            GetEMFHandle(w, h);
            MaxX = w / 10;
            MaxY = h / 10;
            return true;
        } catch (const EInvalidGraphic&) {
            continue;
        }
    }
    return false;
}

// Narrower than LoadFromBytes: a Windows metafile with a placeable header is refused here.
void TSMetafile::AssignFromEMFHandle(const QByteArray& EnhMetafile)
{
    if (!TestEMF(EnhMetafile)) RaiseInvalidMetafile();
    LoadFromBytes(EnhMetafile);
}

// Builds a new handle from the stored bytes at each call. Both kinds of metafile report their size
// in hundredths of a millimetre: an enhanced one holds its frame in that unit, and a Windows one
// is converted from its units per inch.
std::unique_ptr<TQuarvoMetafileHandle> TSMetafile::GetEMFHandle(qint32& Width, qint32& Height) const
{
    auto handle = std::make_unique<TQuarvoMetafileHandle>();
    const QByteArray bytes = FImage.left(FSize);
    if (TestEMF(bytes)) {
        const quint32 headerSize = Word32(bytes, 4);
        // The size the header claims for itself must cover the fixed 88 bytes and must not go
        // beyond the data.
        if (headerSize < 88 || headerSize > quint32(bytes.size())) RaiseInvalidMetafile();
        const auto left = qint32(Word32(bytes, 24)), top = qint32(Word32(bytes, 28));
        const auto right = qint32(Word32(bytes, 32)), bottom = qint32(Word32(bytes, 36));
        handle->Enhanced = true;
        handle->Records = bytes;
        handle->Width = qint32(qint64(right) - left);
        handle->Height = qint32(qint64(bottom) - top);
    } else {
        if (!ValidPlaceableHeader(bytes)) RaiseInvalidMetafile();
        const auto left = qint16(Word16(bytes, 6)), top = qint16(Word16(bytes, 8));
        const auto right = qint16(Word16(bytes, 10)), bottom = qint16(Word16(bytes, 12));
        qint32 inch = Word16(bytes, 14);
        // Zero units per inch would divide by zero below, so 96 is assumed. With 1440 units per
        // inch, a box 2880 units wide gives 2880 * 2540 / 1440 = 5080, which is two inches.
        if (inch == 0) inch = 96;
        // The placeable header is cut off because the player gets its box separately in Bounds;
        // Records then starts with the metafile's own header.
        handle->Records = bytes.mid(kPlaceableHeaderSize);
        // The Windows metafile's own header: 9 words.
        if (handle->Records.size() < 18 || Word16(handle->Records, 2) != 9) RaiseInvalidMetafile();
        handle->Bounds = TIntRect{left, top, right, bottom};
        handle->Width = qint32((qint64(right) - left) * 2540 / inch);
        handle->Height = qint32((qint64(bottom) - top) * 2540 / inch);
    }
    Width = handle->Width;
    Height = handle->Height;
    return handle;
}

bool TSMetafile::StrBlt(TQuarvoDC& DrawDC, const TIntRect& DestRect, bool Fit) const
{
    try {
        qint32 width = 0, height = 0;
        const std::unique_ptr<TQuarvoMetafileHandle> handle = GetEMFHandle(width, height);
        // A copy, since fitting changes the rectangle. The sizes go in as absolute values because
        // a mirrored picture has a negative width or height.
        TIntRect dest = DestRect;
        if (Fit) FitRectToAspect(std::abs(height), std::abs(width), dest);
        if (handle->Enhanced)
            PlayEnhancedMetafile(DrawDC, handle->Records, dest);
        else
            PlayWindowsMetafile(DrawDC, handle->Records, handle->Bounds, dest);
        return true;
    } catch (...) {
        // Any failure of a picture is an empty place, never an abort of the page.
        return false;
    }
}

// ---- TSJPGImage --------------------------------------------------------------------------------

int TSJPGImage::PixelFormat() const
{
    // Zero stands for no picture.
    if (FIntImage.isNull()) return 0;
    // Qt keeps 24-bit pictures in 32 bits without alpha.
    const int depth = FIntImage.depth();
    // An RGB32 picture thus reports 24, an ARGB32 picture 32 and an 8-bit one 8.
    return depth == 32 && !FIntImage.hasAlphaChannel() ? 24 : depth;
}

// The shadow and effect images were made from the old picture and have to go with it, because
// DrawWithEffects prefers them to FIntImage and would go on showing the old content. FType is not
// reset.
void TSJPGImage::Clear()
{
    FIntImage = QImage();
    FV4Stream.clear();
    FShadow = QImage();
    FColoring = QImage();
    FVignette = QImage();
    FTransparency = QImage();
}

// FIntImage is assigned only after a successful decode; a failure clears everything and raises the
// error with Name in its text. PCX has its own decoder, and the other formats go to Qt's reader.
void TSJPGImage::Decode(const QByteArray& Bytes, const char* Format, const QString& Name)
{
    QImage image;
    if (Format && qstrcmp(Format, "pcx") == 0) {
        image = DecodePCX(Bytes);
    } else {
        QBuffer buffer;
        buffer.setData(Bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, Format);
        // The reader refuses pictures beyond Qt's allocation limit itself.
        image = reader.read();
    }
    if (image.isNull()) {
        Clear();
        RaiseImageError(Name);
    }
    FIntImage = image;
}

// The content decides the format and the suffix only the spelling of the type, so a wrongly named
// file still loads. Clearing first means that a failed load leaves no picture. FType is set last,
// once the decode has succeeded.
void TSJPGImage::LoadFromFile(const QString& FileName)
{
    Clear();
    QByteArray bytes;
    try {
        bytes = QuarvoReadRegularFile(FileName);
    } catch (const EQuarvoError& e) {
        if (e.GDError() == 3692) RaiseImageError(FileName);
        throw;
    }
    int code = kImageFileFormatNone;
    // PCX is recognised before Qt is asked, since it goes to the decoder of its own.
    if (IsPCXData(bytes)) {
        code = 22;
        Decode(bytes, "pcx", FileName);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        // A format Qt reads but the type table lacks (GIF, say) loads with
        // the type unknown.
        if (format.isEmpty()) RaiseImageError(FileName);
        code = FileCodeOfQtFormat(format);
        Decode(bytes, format.constData(), FileName);
    }
    FType = ImageFormatFromFileCode(code, QFileInfo(FileName).suffix());
}

// Here the caller names the type and the content is not asked. The unknown type has no Qt format
// and ends in an error, with the former picture already cleared.
void TSJPGImage::LoadFromBytes(const QByteArray& Bytes, TQuarvoImageFormat SourceType)
{
    Clear();
    FType = SourceType;
    const TImageTypeRow& row = RowOf(SourceType);
    if (!row.QtFormat) RaiseImageError(ImageFormatName(SourceType));
    Decode(Bytes, row.QtFormat, ImageFormatName(SourceType));
}

void TSJPGImage::LoadFromStream(QIODevice& Source, TQuarvoImageFormat SourceType)
{
    if (!Source.isSequential()) Source.seek(0);
    LoadFromBytes(Source.readAll(), SourceType);
}

// The layout is a type byte, a 4-byte size and the data. The type byte exists only above stream
// version 14; at version 14 or below the block starts with the size and the type is taken as JPEG.
// The bytes are put into FV4Stream undecoded, and FIntImage does not change here.
void TSJPGImage::LoadFromReader(QIODevice& S, int StreamVersion)
{
    quint8 type = yifmt_jpeg;
    if (StreamVersion > 14 && S.read(reinterpret_cast<char*>(&type), 1) != 1)
        throw EReadError(QStringLiteral("Stream read error"));
    qint32 size = 0;
    if (S.read(reinterpret_cast<char*>(&size), 4) != 4 || size < 0)
        throw EReadError(QStringLiteral("Stream read error"));
    QByteArray bytes = S.read(size);
    if (bytes.size() != size) throw EReadError(QStringLiteral("Stream read error"));
    // A type number beyond the last known one becomes unknown instead of an invalid enumeration
    // value.
    FType = type <= yifmt_tif ? TQuarvoImageFormat(type) : yifmt_unknown;
    FV4Stream = std::move(bytes);
}

// Replaces the picture alone; the type and the effect images stay as they are.
void TSJPGImage::BitmapToImage(const QImage& Bitmap)
{
    FIntImage = Bitmap;
}

// Pictures with transparency are brought to the one format ARGB32, whose colours are not
// multiplied by alpha; others are kept in their own format.
void TSJPGImage::PNGToImage(const QImage& PNGImage)
{
    FIntImage = PNGImage.hasAlphaChannel() ? PNGImage.convertToFormat(QImage::Format_ARGB32) : PNGImage;
}

// A null picture cannot be saved and gives empty bytes.
QByteArray TSJPGImage::ImageToPNG(const QImage& SourceImage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = SourceImage.depth() == 32 && SourceImage.hasAlphaChannel()
                             ? SourceImage.convertToFormat(QImage::Format_ARGB32)
                             : SourceImage;
    image.save(&buffer, "PNG");
    return bytes;
}

// The result has no alpha channel, so the picture is painted on white and transparent areas come
// out white. The fill is also needed because a new QImage has undefined content.
QImage TSJPGImage::CreateBitmap() const
{
    if (FIntImage.isNull()) return {};
    QImage bitmap(FIntImage.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(0, 0, FIntImage);
    return bitmap;
}

QString TSJPGImage::GetSaveFileExt() const
{
    return QLatin1Char('.') + ImageFormatName(FType);
}

// Gives the dialog form "text (*.png)|*.png", with the pattern once for the reader and once for
// the filter.
QString TSJPGImage::GetSaveFileFilter() const
{
    const QString pattern = QLatin1Char('*') + GetSaveFileExt().toLower();
    return GetResString(1200) + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
}

// False means that nothing was changed: for an angle of 0 or beyond 359 either way, without a
// picture, and for depths other than grey, 24 or 32 bits. A null ATarget turns the picture in
// place.
bool TSJPGImage::RotateImage(int ADegree, TSJPGImage* ATarget, TWinColor ATransparent)
{
    if (ADegree == 0 || ADegree < -359 || ADegree > 359 || FIntImage.isNull()) return false;
    const bool grey = FIntImage.format() == QImage::Format_Grayscale8 ||
                      (FIntImage.format() == QImage::Format_Indexed8 && FIntImage.isGrayscale());
    const int depth = FIntImage.depth();
    if (!grey && depth != 24 && depth != 32) return false;
    // Qt turns clockwise on the screen for a positive angle, as asked.
    QImage source = FIntImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The result grows to hold the turned picture: 100 by 50 turned by 90 degrees becomes 50 by
    // 100. Other angles leave empty corners, which show the colour filled in below.
    QImage turned = source.transformed(QTransform().rotate(ADegree), Qt::SmoothTransformation);
    QImage result(turned.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(WinColorToQColor(ATransparent));
    {
        // The inner block ends the painter before the result is converted, as a picture should not
        // be read while it is being painted on.
        QPainter painter(&result);
        painter.drawImage(0, 0, turned);
    }
    QImage out =
        grey ? result.convertToFormat(QImage::Format_Grayscale8)
             : result.convertToFormat(depth == 24 || !FIntImage.hasAlphaChannel() ? QImage::Format_RGB32
                                                                                  : QImage::Format_ARGB32);
    // The source is no longer needed at this point, so the target may be this same object. The
    // fill colour is stored as the transparent colour, so that drawing with UseTransparentColor
    // leaves out the corners.
    TSJPGImage& target = ATarget ? *ATarget : *this;
    target.FIntImage = out;
    target.TransparentColor = ATransparent;
    return true;
}

// ---- Drawing -----------------------------------------------------------------------------------

void TSJPGImage::DrawPlain(TQuarvoDC& DrawDC, const TIntRect& DestRect, const QRect& SourceRect,
                           bool Fit) const
{
    if (FIntImage.isNull()) return;
    // Only the part within the picture is drawn, and that part fills the whole target rectangle
    // unless Fit keeps its proportions.
    const QRect source = SourceRect.intersected(FIntImage.rect());
    if (source.isEmpty()) return;
    TIntRect dest = DestRect;
    if (Fit) FitRectToAspect(source.height(), source.width(), dest);
    if (UseTransparentColor) {
        // The transparent colour keyed out of a copy of the part.
        QImage part = FIntImage.copy(source).convertToFormat(QImage::Format_ARGB32);
        // The alpha byte is masked off on both sides, so a pixel matches by its colour alone. A
        // match is set to 0, fully transparent; the work is done on a copy and FIntImage stays as
        // it is. CopyMode plays no part on this path.
        const QRgb key = WinColorToQColor(TransparentColor).rgb() & 0xFFFFFF;
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
        }
        DrawDC.AlphaBlend(dest, part, part.rect());
        return;
    }
    // A plain copy goes through AlphaBlend so that the picture's own transparency counts; other
    // raster operations need StretchBlt.
    const quint32 rop = quint32(CopyMode);
    if (rop == SRCCOPY)
        DrawDC.AlphaBlend(dest, FIntImage, source);
    else
        DrawDC.StretchBlt(dest, FIntImage.copy(source), rop);
}

void TSJPGImage::DrawWithoutEffects(TQuarvoDC& DrawDC, const TIntRect& DestRect, bool Fit) const
{
    DrawPlain(DrawDC, DestRect, FIntImage.rect(), Fit);
}

void TSJPGImage::DrawWithoutEffects(TQuarvoDC& DrawDC, const TIntRect& DestRect, const QRect& SourceRect,
                                    bool Fit) const
{
    DrawPlain(DrawDC, DestRect, SourceRect, Fit);
}

// Draws the shadow first and then one picture on top of it. Fitting is done once here, so the
// calls of DrawPlain pass false for Fit, and the shadow follows the fitted rectangle.
void TSJPGImage::DrawWithEffects(TQuarvoDC& DrawDC, bool Fit, const TIntRect& DestRect) const
{
    if (FIntImage.isNull()) return;
    TIntRect dest = DestRect;
    if (Fit) FitRectToAspect(FIntImage.height(), FIntImage.width(), dest);
    if (!UseEffects) {
        DrawPlain(DrawDC, dest, FIntImage.rect(), false);
        return;
    }
    // The margin is scaled like the picture. With a margin of 10 and a shadow 120 wide, the
    // picture part is 100; drawn 200 wide, the margin becomes 200 * 10 / 100 = 20 on each side.
    // The lower limit of 1 prevents a division by zero.
    if (!FShadow.isNull()) {
        // The margin in the shadow's own pixels: the shadow may have been
        // made from the picture reduced.
        const int shadowed = std::max(1, FShadow.width() - 2 * kShadowMargin);
        const int m = int(std::lround(double(dest.Right - dest.Left) * kShadowMargin / shadowed));
        const TIntRect shadow{dest.Left + ShadowX - m, dest.Top + ShadowY - m, dest.Right + ShadowX + m,
                              dest.Bottom + ShadowY + m};
        DrawDC.AlphaBlend(shadow, FShadow, FShadow.rect(), ShadowAlpha);
    }
    // The effect images are not laid over one another: the first one present is drawn alone, in
    // the order transparency, vignette, colouring, and the plain picture if there is none.
    const QImage& top = !FTransparency.isNull() ? FTransparency
                        : !FVignette.isNull()   ? FVignette
                        : !FColoring.isNull()   ? FColoring
                                                : FIntImage;
    // Alpha takes effect only for a picture with an alpha channel. The comparison of addresses
    // asks whether the plain picture was chosen; it then goes through DrawPlain, which respects
    // the transparent colour and CopyMode.
    if (top.depth() == 32 && top.hasAlphaChannel())
        DrawDC.AlphaBlend(dest, top, top.rect(), Alpha);
    else if (&top == &FIntImage)
        DrawPlain(DrawDC, dest, FIntImage.rect(), false);
    else
        DrawDC.AlphaBlend(dest, top, top.rect());
}

// ---- Free procedures ---------------------------------------------------------------------------

QString PictureOpenFilter(bool WithYGF)
{
    QString patterns = QStringLiteral("*.wmf;*.emf");
    if (WithYGF) patterns += QStringLiteral(";*.ygf");
    for (const QString& ext : RasterFileExtensions())
        patterns += QStringLiteral(";*.") + ext.toLower();
    return GetResString(1200) + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns;
}

// Returns the name itself if the file exists, otherwise the first file with the same stem and
// another known extension, or an empty text. For "pics/log.bmp" it tries "pics/log.WMF",
// "pics/log.wmf", "pics/log.EMF" and so on, so metafiles win over raster images. Both spellings
// are tried because file systems may distinguish case.
QString FindPictureFile(const QString& FileName, bool AllRaster)
{
    if (FileName.isEmpty()) return {};
    if (QFileInfo(FileName).isFile()) return FileName;
    QStringList extensions{QStringLiteral(".WMF"), QStringLiteral(".EMF"), QStringLiteral(".YGF")};
    if (AllRaster) {
        for (const QString& ext : RasterFileExtensions())
            extensions << QLatin1Char('.') + ext;
    } else {
        extensions << QStringLiteral(".JPG") << QStringLiteral(".BMP");
    }
    const QFileInfo info(FileName);
    // completeBaseName removes only the last extension, so "site.2.wmf" keeps the stem "site.2".
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const QString& ext : extensions) {
        for (const QString& e : {ext, ext.toLower()}) {
            const QString candidate = stem + e;
            if (QFileInfo(candidate).isFile()) return candidate;
        }
    }
    return {};
}

// Four bits become an 8-bit indexed picture, since QImage has no 4-bit format. An unsupported
// depth returns false and leaves the bitmap untouched.
bool ConvertBitmapPixelFormat(QImage& Bitmap, int PixelFormat)
{
    QImage::Format format;
    switch (PixelFormat) {
    case 1: format = QImage::Format_Mono; break;
    case 4:
    case 8: format = QImage::Format_Indexed8; break;
    case 15: format = QImage::Format_RGB555; break;
    case 16: format = QImage::Format_RGB16; break;
    case 24: format = QImage::Format_RGB888; break;
    case 32: format = QImage::Format_ARGB32; break;
    default: return false;
    }
    if (Bitmap.format() != format) Bitmap = Bitmap.convertToFormat(format);
    return true;
}

// Draws without scaling: the target is cut to the size of the copied part. A bitmap of 100 by 80
// in a rectangle of 60 by 200 is drawn as its upper left 60 by 80.
void BlitBitmap(TQuarvoDC& DC, const QImage& Bitmap, const TIntRect& Rect, quint32 Rop)
{
    const int w = std::min(Bitmap.width(), Rect.Right - Rect.Left);
    const int h = std::min(Bitmap.height(), Rect.Bottom - Rect.Top);
    if (w <= 0 || h <= 0) return;
    DC.StretchBlt(TIntRect{Rect.Left, Rect.Top, Rect.Left + w, Rect.Top + h}, Bitmap.copy(0, 0, w, h), Rop);
}

// The wanted area is cut to the bitmap, because copy would fill parts outside it with empty
// pixels: with a bitmap 100 wide, X 80 and Width 50, 20 columns remain.
void CropBitmap(QImage& Bitmap, int X, int Y, int Width, int Height)
{
    Bitmap = Bitmap.copy(QRect(X, Y, Width, Height).intersected(Bitmap.rect()));
}

void PrepareAlphaBitmap(QImage& Image)
{
    if (Image.format() != QImage::Format_ARGB32_Premultiplied)
        Image = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The fill writes the raw pixel value, so the picture must first be in the premultiplied format
// and the colour multiplied to match: red 200 with alpha 128 is stored as about 100.
void FillImageTranslucent(QImage& Image, quint8 Red, quint8 Green, quint8 Blue, quint8 Alpha)
{
    PrepareAlphaBitmap(Image);
    Image.fill(qPremultiply(qRgba(Red, Green, Blue, Alpha)));
}
