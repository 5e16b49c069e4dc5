// The page previews of the projection and import dialogs: a paint box that
// hands its painting to its dialog, and the drawings themselves as
// functions, so that they can be rendered into a picture.
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TWO_System;
class TYClass_Graphic;
class TYClass_GraphicElementar;
class TYClass_GraphicPage;

class TGrfPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TGrfPaintBox(QWidget* Parent = nullptr) : QWidget(Parent) {}
    std::function<void(QPainter&, QSize)> OnPaint;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// The projection dialog's preview: the page (0, 0, width, height) fitted and
// centred into the box less one pixel at right and bottom, filled with the
// button-shadow colour.
void DrawProjectionPreview(QPainter& Painter, QSize Box, const TYClass_GraphicPage& Page);

// The world of an import preview: the graphic's page fitted and centred
// 10 pixels inside the box.
std::unique_ptr<TWO_System> GrfImportPreviewWorld(const TYClass_Graphic& Graphic, QSize Box);
// The import preview: white, the page frame, the graphic's elements
// (options of the active layer, no-data marks on, groups off), and the new
// lines on top with the same world.
void DrawImportPreview(QPainter& Painter, QSize Box, TYClass_Graphic& Graphic,
                       const std::vector<TYClass_GraphicElementar*>& NewLines);
