/*
 * Shows a graphic scaled into a framed widget. A child widget fills the frame and passes its paint
 * events to PaintGraphic, which clears the background, draws the page if wanted and then the
 * graphic over it. Double clicks go to the OnDoubleClick callback when one is set.
 */
#include "ui/graphics/TYL_GraphicPaintBox.h"

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The paint box: it paints through its panel and hands double clicks to it.
class TGraphicPaintBoxArea : public QWidget {
public:
    explicit TGraphicPaintBoxArea(TYL_GraphicPaintBox& Box) : QWidget(&Box), FBox(Box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FBox.PaintGraphic(painter, rect());
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (FBox.OnDoubleClick) FBox.OnDoubleClick();
        Event->accept();
    }

private:
    TYL_GraphicPaintBox& FBox;
};

}  // namespace

TYL_GraphicPaintBox::TYL_GraphicPaintBox(QWidget* Parent) : QFrame(Parent)
{
    InitDrawOptions(0, DrawOptions);
    DrawOptions.NoDataScreen = true;
    DrawOptions.NoDataOther = false;
    DrawOptions.DrawGroup = false;
    FPaintBox = new TGraphicPaintBoxArea(*this);
    FPaintBox->setObjectName(QStringLiteral("PaintBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPaintBox);
}

void TYL_GraphicPaintBox::SetGraphic(TYClass_Graphic* Graphic)
{
    // Only the pointer is stored, so the graphic must outlive its display or be replaced, with
    // null leaving just the background.
    FGraphic = Graphic;
    FPaintBox->update();
}

void TYL_GraphicPaintBox::PaintGraphic(QPainter& Painter, const QRect& Client)
{
    if (!TransparentDrawing) Painter.fillRect(Client, Qt::white);
    if (!FGraphic) return;
    const QRect inner = Client.adjusted(10, 10, -10, -10);
    if (inner.width() <= 0 || inner.height() <= 0) return;
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the far edge: a
    // client 100 wide gives 10 to 90.
    const TIntRect destination{inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1};
    TW2PixGuard keepW2Pix;
    TQuarvoPainterDC dc(Painter, YLDT_Screen, false);
    if (ShowWorldPage) FGraphic->InitStretchDraw(destination, true)->DrawWorldPage(dc);
    FGraphic->StretchDraw(&dc, DrawOptions, destination, true);
}
