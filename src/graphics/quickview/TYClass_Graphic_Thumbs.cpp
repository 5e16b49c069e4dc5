// Layout thumbnails: the page drawn once into a picture and played onto a
// 24-bit image fitted into the thumbnail box, or the PNG the layout stores.
#include "graphics/quickview/TQuarvoGraphicQuickView.h"

#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>

namespace {

// Gives null for a document without a quick view configuration. A caller tests the result first,
// or asks QView_HasStoredThumbNeeded as QView_ThumbNeeded does.
TYClass_PictureDataSource* StoredThumb(const TYClass_Graphic& Doc)
{
    TYClass_GraphicQVConfig* config = QViewConfig(Doc);
    return config ? config->Thumb()->PictureDataSource() : nullptr;
}

}  // namespace

void TQuarvoGraphicQuickView::QView_CreateThumb()
{
    // Emptied first, so an exception further down leaves a null image and the next
    // QView_ThumbNeeded tries again.
    FGraphic.ThumbBitmap = QImage();
    const TIntRect fitted =
        FGraphic.GetFittedGraphicRect(TYClass_Graphic::kThumbMargin, TYClass_Graphic::kThumbMargin,
                                      TYClass_Graphic::kThumbWidth - 2 * TYClass_Graphic::kThumbMargin,
                                      TYClass_Graphic::kThumbHeight - TYClass_Graphic::kThumbMargin);
    // The absolute difference accepts edges in reverse order. The minimum of 1 matters because a
    // QImage of width 0 is null and could not be painted on.
    const qint32 width =
        std::max(1, std::abs(fitted.Right - fitted.Left) + 2 * TYClass_Graphic::kThumbMargin);
    const qint32 height =
        std::max(1, std::abs(fitted.Bottom - fitted.Top) + 2 * TYClass_Graphic::kThumbMargin);
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    const TIntRect r{TYClass_Graphic::kThumbMargin, TYClass_Graphic::kThumbMargin,
                     width - TYClass_Graphic::kThumbMargin, height - TYClass_Graphic::kThumbMargin};
    TYL_DrawOptions options;
    InitDrawOptions(FGraphic.ActLayer(), options);
    options.DrawGroup = false;
    options.ClipRect = FGraphic.GetFullPageRect();
    // Both passes below use this world, so it has to outlive them.
    const std::unique_ptr<TWO_System> world = FGraphic.InitStretchDraw(r, true);
    // The elements are drawn once into a vector picture, then played onto
    // the image: one drawing pass, as on the printer.
    QPicture picture;
    {
        TW2PixGuard keepW2Pix;
        // The painter ends with this block, which completes the recording before picture.play
        // reads it.
        QPainter painter(&picture);
        TQuarvoPainterDC dc(painter, YLDT_Screen, false);
        FGraphic.GraphicObjects()->DrawAll(&dc, nullptr, options, *world);
    }
    {
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Screen, false);
        // The page goes first, so that the elements played next lie on top of it.
        world->DrawWorldPage(dc);
        picture.play(&painter);
    }
    FGraphic.ThumbBitmap = image;
}

QImage TQuarvoGraphicQuickView::QView_ThumbNeeded()
{
    // A true result also means that StoredThumb is not null, so source needs no test of its own.
    if (FGraphic.ThumbBitmap.isNull() && QView_HasStoredThumbNeeded()) {
        TYClass_PictureDataSource* source = StoredThumb(FGraphic);
        try {
            source->PreparePictureClass();
        } catch (const std::exception&) {
            // A stored picture that does not decode gives a fresh rendering.
        }
        // Converted to the format QView_CreateThumb uses. If nothing was decoded, ThumbBitmap
        // stays null and the page is drawn below.
        if (TSJPGImage* decoded = source->GetMCMImage(); decoded && !decoded->IsEmpty())
            FGraphic.ThumbBitmap = decoded->IntImage().convertToFormat(QImage::Format_RGB888);
    }
    if (FGraphic.ThumbBitmap.isNull()) QView_CreateThumb();
    return FGraphic.ThumbBitmap;
}

bool TQuarvoGraphicQuickView::QView_HasStoredThumbNeeded() const
{
    // Looks at the picture type only, not at the bytes: true does not promise that the picture
    // decodes.
    const TYClass_PictureDataSource* source = StoredThumb(FGraphic);
    return source && source->PictureType() == gpt_mcm;
}

void TQuarvoGraphicQuickView::QView_ClearThumbFull()
{
    FGraphic.QView_ClearThumb();
    if (TYClass_PictureDataSource* source = StoredThumb(FGraphic)) source->ClearPicture();
}

void TQuarvoGraphicQuickView::QView_MakeStoredThumb()
{
    // Drawn before the source is looked up, so ThumbBitmap is renewed even when there is nowhere
    // to store it.
    QView_CreateThumb();
    TYClass_PictureDataSource* source = StoredThumb(FGraphic);
    if (!source) return;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(3);
        writer.write(FGraphic.ThumbBitmap);
    }
    TQuarvoStream& data = source->PictureDataNeeded();
    // Emptied before the new bytes go in, so storing twice keeps only the last picture.
    data.Clear();
    data.SetBytes(png);
    // This type is what makes QView_HasStoredThumbNeeded answer true.
    source->SetPictureType(gpt_mcm);
    source->SetPictureSubType(yifmt_png);
    source->ClearPRDATA();
}
