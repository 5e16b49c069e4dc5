// The pictures of a document column for one page: the placement record of
// a picture document, the small interface the document archive's item
// implements, and the depth-ordered list the column cuts its page image
// from. The list never owns the documents.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

class TYClass_LogBoreholeDocuments;

// Where a picture lies in depth and which of its pixels are used.
struct TADCPicLogInfo {
    double DepthTop = 0, DepthBottom = 0;
    // PixBottom 0: the last row; PixRight 0: the image width.
    qint32 PixTop = 0, PixBottom = 0;
    qint32 PixLeft = 0, PixRight = 0;
    qint32 PixHeaderTop = 0, PixHeaderBottom = 0;
    // The part of the depth range on the page being built (set by the list).
    double OverFrom = 0, OverTo = 0;
};

// A picture document as the column sees it. Its size is known before it is
// decoded (a file's header), so that a page asks for the picture only at
// the size it needs; a core photograph decoded at full size is tens of
// megapixels.
class IADCPictureDocument {
public:
    virtual ~IADCPictureDocument() = default;
    virtual TADCPicLogInfo& PicLogInfo() = 0;
    // The picture's size as shown (after its turn); empty when it has none.
    virtual QSize PictureSize() const = 0;
    // The pixel format of the decoded picture.
    virtual QImage::Format PictureFormat() const = 0;
    // The whole picture, turned, decoded at Size (PictureSize when empty);
    // a null image when it cannot be decoded.
    virtual QImage PictureAtSize(const QSize& Size) = 0;
    // The turn applied after decoding, degrees clockwise (set, not added).
    virtual void SetPictureAngle(qint32 Degrees) = 0;
    // Whether the picture is held decoded already: then scaling it down
    // first saves nothing, it is cut at full size.
    virtual bool PictureDecoded() const { return false; }
};

// A picture document over an encoded file (JPEG, PNG, ...) or a picture
// already decoded. The file is decoded only on request and then at the
// requested size (the reader scales while decoding); the turn follows.
class TADCEncodedPicture : public IADCPictureDocument {
public:
    void SetPictureData(const QByteArray& Bytes);
    void SetPictureImage(const QImage& Image);
    TADCPicLogInfo& PicLogInfo() override { return Info; }
    QSize PictureSize() const override;
    QImage::Format PictureFormat() const override;
    QImage PictureAtSize(const QSize& Size) override;
    void SetPictureAngle(qint32 Degrees) override { FAngle = Degrees; }
    bool PictureDecoded() const override { return !FImage.isNull(); }
    qint32 PictureAngle() const { return FAngle; }

    TADCPicLogInfo Info;

private:
    // The size and format before the turn, read from the header once.
    void ReadHeader() const;
    QImage Decode(const QSize& Size);

    QByteArray FData;
    QImage FImage;
    qint32 FAngle = 0;
    mutable bool FHeaderRead = false;
    mutable QSize FRawSize;
    mutable QImage::Format FRawFormat = QImage::Format_Invalid;
};

// The default of the page image's pixel cap.
inline constexpr qint64 kPicturePagePixelCap = 150000000;

// Depths equal within 1e-12 of the smaller magnitude (at least 1e-12).
bool PictureDepthsEqual(double A, double B);

// The pixel height of the picture's depth range: PixBottom - PixTop, or the
// picture height - PixTop while PixBottom is 0.
double PicturePixelHeight(IADCPictureDocument& Picture);

class TADCSortedPictureLog {
public:
    // By DepthTop, then DepthBottom; after every item that compares equal.
    void Add(IADCPictureDocument* Picture);
    int Count() const { return int(FItems.size()); }
    IADCPictureDocument* Item(int Index) const { return FItems.at(size_t(Index)); }
    void Clear() { FItems.clear(); }

    // The next picture that overlaps [PageBegin, PageEnd], its overlap set;
    // PageBegin moves to the overlap's end. Null when none or when the page
    // has no length.
    IADCPictureDocument* FindPicture(double& PageBegin, double PageEnd);
    // The first overlapping picture in depth order; moves nothing.
    IADCPictureDocument* GetFirstPicture(double PageBegin, double PageEnd);
    // The widest usable cut-out among the pictures overlapping the page
    // (degenerate ones skipped); the earlier one on equal widths.
    IADCPictureDocument* GetMaxWidthImage(const TYClass_LogBoreholeDocuments& Params, double PageBegin,
                                          double PageEnd);
    // The size of the page image; an empty size without a picture.
    QSize PageImageSize(const TYClass_LogBoreholeDocuments& Params, double PageBegin, double PageEnd,
                        qint64 PixelCap = kPicturePagePixelCap);
    // Makes PageImage that size, white, in the widest picture's format
    // (indexed and mono pictures give RGB32 pages).
    void PreparePageImage(QImage& PageImage, const TYClass_LogBoreholeDocuments& Params, double PageBegin,
                          double PageEnd, qint64 PixelCap = kPicturePagePixelCap);

private:
    std::vector<IADCPictureDocument*> FItems;
};

// Whether the picture overlaps the page; with the overlap set when it does.
bool PictureOverlapsPage(TADCPicLogInfo& Info, double PageBegin, double PageEnd);
