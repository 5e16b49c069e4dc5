// RTF texts on the device contexts: TQuarvoRTF measures a text for a width
// in page units, and the device draws its document straight (vector text
// on PDF and SVG), without a metafile between.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QPoint>
#include <QString>

class TQuarvoDC;
class TQuarvoRTF;

// Measures ARTFString for the width ExtRect.Right (page units) at the
// resolution of DC: ExtRect.Bottom becomes its height. With RenderAt the
// text is also drawn on DC with its top left corner there (device pixels);
// ToScreen shrinks a 96-dpi screen's text by the desktop's scaling.
void PerformRender(TQuarvoRTF& RTF, TQuarvoDC& DC, const QString& ARTFString, bool RenderTransparent,
                   const QPoint* RenderAt, bool ToScreen, TIntRect& ExtRect);
