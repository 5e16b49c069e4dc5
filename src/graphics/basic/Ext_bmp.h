// The picture holders every drawing of pictures goes through (picture
// elements, document previews, map legends, thumbnails): `TSMetafile` keeps a
// vector picture (an enhanced metafile, or a Windows metafile with its
// placeable header) as its bytes and plays it into a rectangle of a device
// context through our own record player (Quarvo_MetafilePlayer.h), so that
// pens, hatches, texts and the vector outputs look as the program's own
// drawing; `TSJPGImage` keeps a decoded raster picture and draws it plainly
// or with its prepared effects (drop shadow, colouring, vignette,
// transparency). Beside them the bar codes (libzint's symbols drawn as
// rectangles by the device context, so that a PDF gets vector bars) and the
// small bitmap operations.
//
// A picture is decoded once and drawn many times: the holders keep what they
// decoded and prepared, and every draw takes a device rectangle.
#pragma once

#include "core/EQuarvoError.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/QuarvoGDI.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QMimeData;
class TQuarvoDC;

// The platform's error of a graphic that cannot be read or drawn: "Invalid
// Metafile" for a metafile whose header, checksum or records are unusable.
class EInvalidGraphic : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// ---- Raster types ------------------------------------------------------------------------------

// The stored image type (one byte in old picture streams).
enum TQuarvoImageFormat : quint8 {
    yifmt_unknown = 0,
    yifmt_jpeg = 1,
    yifmt_jpg = 2,
    yifmt_bmp = 3,
    yifmt_png = 4,
    yifmt_tiff = 5,
    yifmt_ico = 6,
    yifmt_pcx = 7,
    yifmt_tif = 8,
};

// The file-format codes of the stored picture data (the numbers old files
// and callers pass); 29 is "no format".
inline constexpr int kImageFileFormatNone = 29;
// "JPEG", "JPG", "BMP", "PNG", "TIFF", "ICO", "PCX", "TIF"; "UNKNOWN" for any other type.
QString ImageFormatName(TQuarvoImageFormat Type);
// 7 (JPEG), 20 (BMP), 14 (PNG), 17 (TIFF), 19 (ICO), 22 (PCX); 29 for any other type.
int ImageFormatFileCode(TQuarvoImageFormat Type);
// The type of a detected file format: 7 gives JPEG for the extension "JPEG"
// (any case, with or without the dot), else JPG; 17 TIFF for "TIFF", else
// TIF; 14 PNG, 19 ICO, 20 BMP, 22 PCX; anything else yifmt_unknown.
TQuarvoImageFormat ImageFormatFromFileCode(int FileCode, const QString& Extension);
// The raster extensions of the picture dialogs, in their order: "JPEG",
// "JPG", "BMP", "PNG", "TIFF", "ICO", "PCX", "TIF".
const QStringList& RasterFileExtensions();

// ---- TSMetafile --------------------------------------------------------------------------------

// What GetEMFHandle makes of the bytes: the metafile to play, with its size.
struct TQuarvoMetafileHandle {
    bool Enhanced = false;
    // An enhanced metafile's records, or a Windows metafile without its
    // placeable header.
    QByteArray Records;
    // The picture's size in hundredths of a millimetre.
    qint32 Width = 0;
    qint32 Height = 0;
    // A placeable metafile: its bounding box in its own units (the window
    // the records draw in), played with anisotropic mapping.
    TIntRect Bounds;
};

class TSMetafile {
public:
    // The key and the size of the placeable header before a Windows metafile.
    static constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
    static constexpr int kPlaceableHeaderSize = 22;

    const QByteArray& Image() const { return FImage; }
    qint32 Size() const { return FSize; }
    bool IsEmpty() const { return FSize == 0; }

    // The whole stream from its start; unless it is an enhanced metafile
    // (TestEMF) its first 22 bytes must be a placeable header with the key
    // and a correct checksum, else EInvalidGraphic "Invalid Metafile" (the
    // holder then keeps what it had).
    void LoadFromStream(QIODevice& Stream);
    void LoadFromBytes(const QByteArray& Bytes);
    // At least 109 bytes from the position, the first 32-bit value 1 and
    // " EMF" (0x464D4520) at offset 40; the position stays where it was.
    static bool TestEMF(QIODevice& Stream);
    static bool TestEMF(const QByteArray& Bytes);
    // EInvalidGraphic when the file cannot be read or is no metafile.
    void LoadFromFile(const QString& FileName);
    // EQuarvoError 1709 naming the file when it cannot be written.
    void SaveToFile(const QString& FileName) const;
    // A 32-bit size and that many bytes (pictures of old object streams);
    // EReadError when the stream ends before them.
    void LoadFromReader(QIODevice& S);
    // An enhanced metafile another program put on the clipboard
    // ("image/x-emf" or "image/emf"); false when none is offered or it is
    // unusable. MaxX, MaxY: its size in tenths of a millimetre.
    bool LoadFromClipBoard(const QMimeData& AData, qint32& MaxX, qint32& MaxY);
    // Stores the bytes of an enhanced metafile (EInvalidGraphic when they are none).
    void AssignFromEMFHandle(const QByteArray& EnhMetafile);
    // The metafile to play with its size in hundredths of a millimetre: an
    // enhanced metafile's frame (rclFrame), a placeable one's bounding box
    // x 2540 / units per inch (0 counts as 96). EInvalidGraphic for any failure.
    std::unique_ptr<TQuarvoMetafileHandle> GetEMFHandle(qint32& Width, qint32& Height) const;
    // Plays the metafile into DestRect (Fit: shrunk to its aspect, centred);
    // false for any error.
    bool StrBlt(TQuarvoDC& DrawDC, const TIntRect& DestRect, bool Fit) const;

private:
    QByteArray FImage;
    qint32 FSize = 0;
};

// ---- TSJPGImage --------------------------------------------------------------------------------

// What the effect preparations read from the picture that owns the holder:
// its stored bytes (for the PNG alpha reload) and its effect settings. Hue
// and Saturation are on the 0..239 scale of the colour dialogs.
struct TPictureEffectData {
    QByteArray PictureData;
    bool DrawShadow = false;
    TWinColor ShadowColor = 0x808080;
    bool Coloring = false;
    quint8 Hue = 0;
    quint8 Saturation = 239;
    qint32 Brightness = 0;
    bool Vignette = false;
    qint32 VignetteDimension = 0;
    bool UseTransparency = false;
    quint8 Transparency = 255;
};

class TSJPGImage {
public:
    static constexpr qint32 kSRCCOPY = 0xCC0020;
    // The margin of the shadow image on every side, in image pixels.
    static constexpr int kShadowMargin = 15;

    // ---- Published properties ----
    bool UseTransparentColor = false;
    TWinColor TransparentColor = 0;
    qint32 CopyMode = kSRCCOPY;
    bool UseEffects = false;
    quint8 Alpha = 255;
    quint8 ShadowAlpha = 255;
    qint32 ShadowX = 0;
    qint32 ShadowY = 0;

    TQuarvoImageFormat Type() const { return FType; }
    void SetType(TQuarvoImageFormat Type) { FType = Type; }
    bool IsEmpty() const { return FIntImage.isNull(); }
    int Width() const { return FIntImage.isNull() ? -1 : FIntImage.width(); }
    int Height() const { return FIntImage.isNull() ? -1 : FIntImage.height(); }
    // The bit count of the decoded image: 1, 4, 8, 16, 24 or 32 (32 only
    // with alpha); 0 without one.
    int PixelFormat() const;
    const QImage& IntImage() const { return FIntImage; }
    const QImage& Shadow() const { return FShadow; }
    const QImage& ColoringImage() const { return FColoring; }
    const QImage& VignetteImage() const { return FVignette; }
    const QImage& TransparencyImage() const { return FTransparency; }
    const QByteArray& V4Stream() const { return FV4Stream; }
    bool PNGAlphaChecked() const { return FPNGAlphaChecked; }

    // The decoded image, the old stream's bytes and the four effect images.
    void Clear();
    // Decodes with the format found in the file (PCX by our own decoder) and
    // sets the type from it and the extension; EQuarvoError 2816 with the
    // file name when it cannot (the holder is then empty).
    void LoadFromFile(const QString& FileName);
    // Decodes the stream from its start in the format of SourceType;
    // EQuarvoError 2816 with the type's name for a type without a format or
    // data that does not decode.
    void LoadFromStream(QIODevice& Source, TQuarvoImageFormat SourceType);
    void LoadFromBytes(const QByteArray& Bytes, TQuarvoImageFormat SourceType);
    // The type byte when the stream version is above 14 (else JPEG), then a
    // 32-bit size and that many bytes, kept as V4Stream.
    void LoadFromReader(QIODevice& S, int StreamVersion);
    // Takes the image as the decoded one (a PNG keeps its alpha channel).
    void BitmapToImage(const QImage& Bitmap);
    void PNGToImage(const QImage& PNGImage);
    // A PNG's bytes of the image; a 32-bit image keeps its alpha.
    static QByteArray ImageToPNG(const QImage& SourceImage);
    // The image drawn into a bitmap of its size.
    QImage CreateBitmap() const;
    // "." + the type name; "Image (*.<ext>)|*.<ext>".
    QString GetSaveFileExt() const;
    QString GetSaveFileFilter() const;
    // ADegree in 1..359 (clockwise) or -359..-1 (counter-clockwise) of an
    // 8-bit grey, 24-bit or 32-bit image, into ATarget's image (or this
    // holder's when ATarget is null), the corners outside in ATransparent;
    // false for any other angle or format, nothing changed.
    bool RotateImage(int ADegree, TSJPGImage* ATarget, TWinColor ATransparent);

    // ---- Effects (each made once, freed by its switch or its UnPrepare) ----
    // The effect images are made from the picture reduced to at most this
    // many pixels (by default 3,000 x 3,000, more than a page's width at
    // 300 dpi); each is drawn stretched to the picture's rectangle. Every
    // effect was a full-size ARGB copy and its passes: a 5,600 x 5,600
    // picture took seconds and 800 MB for its shadow alone.
    static constexpr qint64 kDefaultEffectPixelCap = 3000LL * 3000;
    static qint64 EffectPixelCap();
    // Values below one pixel are taken as one pixel.
    static void SetEffectPixelCap(qint64 Pixels);
    void PreparePictureEffects(const TPictureEffectData& PictureData, bool AUseEffects, bool Reset);
    void PrepareShadow(const TPictureEffectData& PictureData, bool DrawShadow, TWinColor Color);
    void PrepareColoring(const TPictureEffectData& PictureData, bool Coloring, quint8 Hue, quint8 Saturation,
                         qint32 Brightness);
    void PrepareVignette(const TPictureEffectData& PictureData, bool Vignette, qint32 Dimension);
    void PrepareTransparency(const TPictureEffectData& PictureData, bool UseTransparency,
                             quint8 Transparency);
    void UnPrepareShadow() { FShadow = QImage(); }
    void UnPrepareColoring() { FColoring = QImage(); }
    void UnPrepareVignette() { FVignette = QImage(); }
    void UnPrepareTransparency()
    {
        FTransparency = QImage();
        Alpha = 255;
    }

    // ---- Drawing into device rectangles ----
    void DrawWithoutEffects(TQuarvoDC& DrawDC, const TIntRect& DestRect, bool Fit) const;
    void DrawWithoutEffects(TQuarvoDC& DrawDC, const TIntRect& DestRect, const QRect& SourceRect,
                            bool Fit) const;
    void DrawWithEffects(TQuarvoDC& DrawDC, bool Fit, const TIntRect& DestRect) const;

    // The separable Gaussian of the shadow: one pass of the kernel
    // 1 4 6 4 1 / 16 across and then down (edge pixels repeated); the
    // shadow takes ten passes.
    static void GaussianBlurPass(QImage& Grey);
    // The 3 x 3 mean of every pixel of Rect (left, top, right, bottom;
    // right and bottom outside) from the pixels of Rect only.
    static void AverageFilter(QImage& Image, const TIntRect& Rect);

private:
    void Decode(const QByteArray& Bytes, const char* Format, const QString& Name);
    void DrawPlain(TQuarvoDC& DrawDC, const TIntRect& DestRect, const QRect& SourceRect, bool Fit) const;

    bool FPNGAlphaChecked = false;
    QImage FShadow;
    QImage FColoring;
    QImage FVignette;
    QImage FTransparency;
    QByteArray FV4Stream;
    TQuarvoImageFormat FType = yifmt_unknown;
    QImage FIntImage;
};

// ---- Free procedures ---------------------------------------------------------------------------

// "Image (*.wmf;*.emf[;*.ygf];*.jpeg;...;*.tif)|" and the patterns again.
QString PictureOpenFilter(bool WithYGF);
// FileName when it exists; else the first existing of the name with ".WMF",
// ".EMF", ".YGF", then (AllRaster) the eight raster extensions or ".JPG" and
// ".BMP"; an empty text when none exists. The extensions are tried as
// written and in lower case (Linux file names keep their case).
QString FindPictureFile(const QString& FileName, bool AllRaster);
// The bitmap in another bit count (1, 4, 8, 15, 16, 24 or 32) unless it has
// it already; false for any other count.
bool ConvertBitmapPixelFormat(QImage& Bitmap, int PixelFormat);
// The bitmap at Rect's top left corner, not stretched, cut to Rect.
void BlitBitmap(TQuarvoDC& DC, const QImage& Bitmap, const TIntRect& Rect, quint32 Rop);
// The part from (X, Y) of the given size (cut to the bitmap).
void CropBitmap(QImage& Bitmap, int X, int Y, int Width, int Height);
// The bitmap 32-bit with premultiplied alpha, filled with the colour at the
// opacity Alpha (translucent legend backgrounds of maps).
void PrepareAlphaBitmap(QImage& Image);
void FillImageTranslucent(QImage& Image, quint8 Red, quint8 Green, quint8 Blue, quint8 Alpha);

// ---- Bar codes ---------------------------------------------------------------------------------

enum TBarCodeSymbology : quint8 {
    CodeEAN13 = 0,
    CodeEAN8 = 1,
    CodeUPCA = 2,
    CodeUPCE = 3,
    Code128 = 4,
    CodeITFType = 5,
    CodeInterleaved2Of5 = 6,
    Code39 = 7,
    Code39Extended = 8,
    Code93 = 9,
    Code93Extended = 10,
    CodeMSI = 11,
    Code11 = 12,
    CodeQRCode = 13,
};
inline constexpr int kBarCodeSymbologyCount = 14;
// "CodeEAN13" ... "CodeQRCode"; "EAN-13" ... "QR-Code".
QString BarCodeSymbologyName(TBarCodeSymbology Symbology);
QString BarCodeSymbologyDisplayName(TBarCodeSymbology Symbology);

// The turn of a bar code on its device.
enum TcxRotationAngle : quint8 { ra0 = 0, raPlus90 = 1, raMinus90 = 2, ra180 = 3 };

// What the symbology answered: 0 the code was drawn; 1 invalid characters,
// 2 an invalid text format (length, check digit), 3 modules narrower than a
// device pixel.
enum TBarCodeResult : quint8 { bcr_Ok = 0, bcr_InvalidText = 1, bcr_InvalidFormat = 2, bcr_TooNarrow = 3 };
// "Invalid characters in the text", "Invalid text format", "The control is
// too narrow to display a barcode"; empty for bcr_Ok.
QString BarCodeResultText(TBarCodeResult Result);

// The rectangle (in the unturned drawing of a Width x Height bitmap) the
// symbology draws into: for the quarter turns width and height exchanged
// about the same centre and one pixel larger on every side, else the bitmap.
TIntRect BarCodeSymbolRect(int Width, int Height, TcxRotationAngle RotationAngle);
// The turn about (Width div 2, Height div 2) of the device: raPlus90 a
// quarter turn clockwise on the device, raMinus90 counter-clockwise, ra180 a
// half turn.
QPointF BarCodeTurn(QPointF Point, int Width, int Height, TcxRotationAngle RotationAngle);

// The code drawn into Rect of the device (bars as filled figures, vector on
// PDF and SVG), or the result's text centred in its place.
TBarCodeResult PaintBarCode(TQuarvoDC& DC, const TIntRect& Rect, const QString& Text,
                            TBarCodeSymbology Symbology, bool ShowText, TcxRotationAngle RotationAngle,
                            TWinColor ModuleColor);
// The code into Bitmap, which becomes Width x Height (white under the code).
TBarCodeResult RenderBarCode(const QString& Text, TBarCodeSymbology Symbology, bool ShowText,
                             TcxRotationAngle RotationAngle, TWinColor ModuleColor, QImage& Bitmap, int Width,
                             int Height);
// The code into Rect of the device.
TBarCodeResult DrawBarCode(TQuarvoDC& DC, const TIntRect& Rect, const QString& Text,
                           TBarCodeSymbology Symbology, bool ShowText, TcxRotationAngle RotationAngle,
                           TWinColor ModuleColor);
