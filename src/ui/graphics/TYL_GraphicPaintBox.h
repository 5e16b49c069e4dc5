// A whole page of a graphic drawn scaled into a panel: the preview of the
// layout-list selection dialog.
#pragma once

#include "graphics/basic/TYL_DrawOptions.h"

#include <QFrame>
#include <functional>

class TYClass_Graphic;
class QPainter;

class TYL_GraphicPaintBox : public QFrame {
    Q_OBJECT
public:
    explicit TYL_GraphicPaintBox(QWidget* Parent = nullptr);

    // Not owned; none shows only the background.
    void SetGraphic(TYClass_Graphic* Graphic);
    TYClass_Graphic* Graphic() const { return FGraphic; }
    QWidget* PaintBox() const { return FPaintBox; }

    bool ShowWorldPage = true;
    bool TransparentDrawing = false;
    // Layer 0's options, with the no-data marking on the screen only and
    // without group frames.
    TYL_DrawOptions DrawOptions;
    // A double click on the paint box.
    std::function<void()> OnDoubleClick;

    // The paint of the box's client rectangle: white unless transparent,
    // then the graphic's page fitted and centred 10 pixels inside, its frame
    // when ShowWorldPage, and the graphic drawn into it.
    void PaintGraphic(QPainter& Painter, const QRect& Client);

private:
    TYClass_Graphic* FGraphic = nullptr;
    QWidget* FPaintBox;
};
