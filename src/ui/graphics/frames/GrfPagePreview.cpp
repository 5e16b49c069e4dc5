/*
 * Draws the page previews as free functions on any painter, with TGrfPaintBox as the widget that
 * passes its paint event to a callback. Both drawings first build a TWO_System that maps page
 * units to the pixels of the box and then convert the page corners through it. The import preview
 * uses that same mapping for the frame, the elements and the new lines, which keeps them in
 * register.
 */
#include "ui/graphics/frames/GrfPagePreview.h"

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QPainter>
#include <QPalette>

void TGrfPaintBox::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    QPainter painter(this);
    // A box without a callback paints nothing.
    if (OnPaint) OnPaint(painter, size());
}

void DrawProjectionPreview(QPainter& Painter, QSize Box, const TYClass_GraphicPage& Page)
{
    const qint32 w = Page.PageParams()->PageSizeX();
    const qint32 h = Page.PageParams()->PageSizeY();
    // The mapping takes last pixel indexes, not sizes: a box of 200 x 100 passes 199 and 99.
    const TWO_System world(0, h, w, 0, 0, Box.height() - 1, Box.width() - 1, 0, true, Center);
    const QRect page =
        QRect(QPoint(world.ConWX(0), world.ConWY(0)), QPoint(world.ConWX(w), world.ConWY(h))).normalized();
    Painter.fillRect(page, QPalette().color(QPalette::Dark));
}

std::unique_ptr<TWO_System> GrfImportPreviewWorld(const TYClass_Graphic& Graphic, QSize Box)
{
    // A box of 200 x 150 gives the rectangle 10, 10, 190, 140.
    return Graphic.InitStretchDraw({10, 10, Box.width() - 10, Box.height() - 10}, true);
}

void DrawImportPreview(QPainter& Painter, QSize Box, TYClass_Graphic& Graphic,
                       const std::vector<TYClass_GraphicElementar*>& NewLines)
{
    Painter.fillRect(QRect(QPoint(0, 0), Box), Qt::white);
    const std::unique_ptr<TWO_System> world = GrfImportPreviewWorld(Graphic, Box);
    const qint32 w = Graphic.GetPageSizeX();
    const qint32 h = Graphic.GetPageSizeY();
    Painter.save();
    Painter.setPen(QPen(Qt::black, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRect(QPoint(world->ConWX(0), world->ConWY(0)), QPoint(world->ConWX(w), world->ConWY(h)))
                         .normalized());
    Painter.restore();
    TQuarvoPainterDC dc(Painter, YLDT_Screen, true);
    TYL_DrawOptions options;
    InitDrawOptions(Graphic.ActLayer(), options);
    // Set after InitDrawOptions, so that these values win over those it takes from the layer.
    options.OutDest = YLDT_Screen;
    options.NoDataScreen = true;
    options.DrawGroup = false;
    options.ClipRect = Graphic.GetFullPageRect();
    Graphic.GraphicObjects()->DrawAll(&dc, nullptr, options, *world);
    // The list may hold null entries, which are skipped.
    for (TYClass_GraphicElementar* line : NewLines)
        if (line) line->CheckDraw(&dc, nullptr, *world, options);
}
