// The preview of an input mask in the class edit panel: the mask drawn by the
// mask editor the user fills, over an empty record of the mask's table.
#pragma once

#include <QImage>

class QPainter;
class QRect;
class TYClass_Mask;

// The mask's first page as the user sees it, in the mask's size; a mask the
// editor refuses shows the editor's message instead.
QImage RenderMaskPreview(const TYClass_Mask& Mask);
// The same scaled into Rect (never enlarged), at its top left.
void DrawMaskPreview(const TYClass_Mask& Mask, QPainter* Painter, const QRect& Rect);
