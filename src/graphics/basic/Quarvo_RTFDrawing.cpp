/*
 * Hands TQuarvoRTF the text with the device's resolution and, for a given position, a callback
 * that draws the document there; with a null RenderAt the target stays empty.
 */
#include "graphics/basic/Quarvo_RTFDrawing.h"

#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/TQuarvoDC.h"

void PerformRender(TQuarvoRTF& RTF, TQuarvoDC& DC, const QString& ARTFString, bool RenderTransparent,
                   const QPoint* RenderAt, bool ToScreen, TIntRect& ExtRect)
{
    TRTFRenderTarget target;
    if (RenderAt) {
        const QPoint at = *RenderAt;
        target = [&DC, at](const QTextDocument& Document, const TRTFRender& Render) {
            DC.DrawTextDocument(Document, at, Render.ScaleX, Render.ScaleY, Render.Clip, Render.Transparent);
        };
    }
    RTF.PerformRender(DC.DpiX(), DC.DpiY(), ARTFString, RenderTransparent, target, ToScreen, ExtRect);
}
