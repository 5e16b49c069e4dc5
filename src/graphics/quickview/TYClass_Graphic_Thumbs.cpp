// Layout thumbnails: the page drawn once into a picture and played onto a
// 24-bit image fitted into the thumbnail box, or the PNG the layout stores.
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>

namespace {

TYClass_PictureDataSource* StoredThumb(const TYClass_Graphic& Doc)
{
    TYClass_GraphicQVConfig* config = QViewConfig(Doc);
    return config ? config->Thumb()->PictureDataSource() : nullptr;
}

}  // namespace

void TYClass_Graphic::QView_CreateThumb()
{
    ThumbBitmap = QImage();
    const TIntRect fitted = GetFittedGraphicRect(kThumbMargin, kThumbMargin, kThumbWidth - 2 * kThumbMargin,
                                                 kThumbHeight - kThumbMargin);
    const qint32 width = std::max(1, std::abs(fitted.Right - fitted.Left) + 2 * kThumbMargin);
    const qint32 height = std::max(1, std::abs(fitted.Bottom - fitted.Top) + 2 * kThumbMargin);
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    const TIntRect r{kThumbMargin, kThumbMargin, width - kThumbMargin, height - kThumbMargin};
    TYL_DrawOptions options;
    InitDrawOptions(ActLayer(), options);
    options.DrawGroup = false;
    options.ClipRect = GetFullPageRect();
    const std::unique_ptr<TWO_System> world = InitStretchDraw(r, true);
    // The elements are drawn once into a vector picture, then played onto
    // the image: one drawing pass, as on the printer.
    QPicture picture;
    {
        TW2PixGuard keepW2Pix;
        QPainter painter(&picture);
        TQuarvoPainterDC dc(painter, YLDT_Screen, false);
        GraphicObjects()->DrawAll(&dc, nullptr, options, *world);
    }
    {
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Screen, false);
        world->DrawWorldPage(dc);
        picture.play(&painter);
    }
    ThumbBitmap = image;
}

QImage TYClass_Graphic::QView_ThumbNeeded()
{
    if (ThumbBitmap.isNull() && QView_HasStoredThumbNeeded()) {
        TYClass_PictureDataSource* source = StoredThumb(*this);
        try {
            source->PreparePictureClass();
        } catch (const std::exception&) {
            // A stored picture that does not decode gives a fresh rendering.
        }
        if (TSJPGImage* decoded = source->GetMCMImage(); decoded && !decoded->IsEmpty())
            ThumbBitmap = decoded->IntImage().convertToFormat(QImage::Format_RGB888);
    }
    if (ThumbBitmap.isNull()) QView_CreateThumb();
    return ThumbBitmap;
}

bool TYClass_Graphic::QView_HasStoredThumbNeeded() const
{
    const TYClass_PictureDataSource* source = StoredThumb(*this);
    return source && source->PictureType() == gpt_mcm;
}

void TYClass_Graphic::QView_ClearThumbFull()
{
    QView_ClearThumb();
    if (TYClass_PictureDataSource* source = StoredThumb(*this)) source->ClearPicture();
}

void TYClass_Graphic::QView_MakeStoredThumb()
{
    QView_CreateThumb();
    TYClass_PictureDataSource* source = StoredThumb(*this);
    if (!source) return;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(3);
        writer.write(ThumbBitmap);
    }
    TQuarvoStream& data = source->PictureDataNeeded();
    data.Clear();
    data.SetBytes(png);
    source->SetPictureType(gpt_mcm);
    source->SetPictureSubType(yifmt_png);
    source->ClearPRDATA();
}
