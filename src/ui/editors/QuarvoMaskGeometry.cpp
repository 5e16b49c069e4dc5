/*
 * Computes in pixels where the labels, buttons, radios and frames of an entry mask go, and how
 * large the whole editor is. MaskGeometry bundles the enlarged flag, the screen's scale against 96
 * dpi and the line height, and the rectangle functions take that bundle. They add their own
 * offsets first and pass through MaskScaledRect last; only labels are corrected once more
 * afterwards. MaskFont makes sure the search for Tahoma has run before it builds a font.
 */
#include "ui/editors/QuarvoMaskGeometry.h"

#include "model/objecttypes/TYClass_MaskItems.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int MaskLineHeight(int PointSize, double LogicalDpiY)
{
    // nearbyint follows the current rounding mode, by default halves to even: 12.5 gives 12, where
    // std::round would give 13.
    return int(std::nearbyint(PointSize * LogicalDpiY / 72.0)) + 2;
}

double MaskLogicalDpiY()
{
    // The cast also yields null when there is no application object at all; 96 dpi is used then
    // and no screen is asked.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

TMaskGeometry MaskGeometry(bool Scaled, int PointSize)
{
    const double dpi = MaskLogicalDpiY();
    return TMaskGeometry{Scaled, dpi / 96.0, MaskLineHeight(PointSize, dpi)};
}

QRect MaskScaledRect(const TMaskGeometry& Geometry, int Left, int Top, int Width, int Height)
{
    // CheckScaleBounds changes these by-value parameters in place, so the caller's numbers stay as
    // they were.
    TYClass_MaskItem_Position::CheckScaleBounds(Geometry.Scaled, Geometry.ScreenScale, Left, Top, Width,
                                                Height);
    return QRect(Left, Top, Width, Height);
}

QRect MaskScaledRect(const TMaskGeometry& Geometry, const QRect& ItemRect)
{
    return MaskScaledRect(Geometry, ItemRect.left(), ItemRect.top(), ItemRect.width(), ItemRect.height());
}

QRect MaskLabelRect(const TMaskGeometry& Geometry, const QRect& ItemRect, bool IsVarText, bool TwoLines)
{
    const int l = ItemRect.left(), t = ItemRect.top(), w = ItemRect.width(), h = ItemRect.height();
    QRect r;
    if (IsVarText) {
        r = MaskScaledRect(Geometry, l + 2, t + 3, w - 3, h);
    } else {
        const int textHeight = TwoLines ? 2 * Geometry.LineHeight : Geometry.LineHeight;
        // Integer division truncates towards zero, as the stored layouts expect
        // for labels higher than their item.
        r = MaskScaledRect(Geometry, l + 2, t + (h - textHeight) / 2, w - 3, textHeight);
    }
    // Done after scaling, so the 2 and 4 pixels are not enlarged themselves and the label keeps
    // its vertical centre.
    if (Geometry.Scaled) r.setRect(r.left(), r.top() - 2, r.width(), r.height() + 4);
    return r;
}

QRect MaskRadioRect(const TMaskGeometry& Geometry, const QRect& ItemRect)
{
    const int lh = Geometry.LineHeight;
    return MaskScaledRect(Geometry, ItemRect.left() + 2, ItemRect.top() + (ItemRect.height() - lh) / 2,
                          ItemRect.width() - 3, lh);
}

QRect MaskButtonRect(const TMaskGeometry& Geometry, const QRect& ItemRect)
{
    const int lh = Geometry.LineHeight;
    // The height depends on the line alone: 13 gives 19, whether the item is 20 or 40 high.
    return MaskScaledRect(Geometry, ItemRect.left(), ItemRect.top() + (ItemRect.height() - lh) / 2 - 1,
                          ItemRect.width(), lh + 6);
}

QRect MaskMissingFieldRect(const TMaskGeometry& Geometry, const QRect& ItemRect)
{
    return MaskScaledRect(Geometry, ItemRect.left(), ItemRect.top() - 1, ItemRect.width(),
                          ItemRect.height() + 2);
}

QSize MaskContentSize(bool HasMask, int DisplayWidth, int DisplayHeight, double ScreenScale)
{
    const int w = HasMask ? DisplayWidth : 506;
    const int h = HasMask ? DisplayHeight + 1 : 282;
    return QSize(int(std::nearbyint(w * ScreenScale)), int(std::nearbyint(h * ScreenScale)));
}

QPoint MaskEditorPosition(const QSize& Content, const QSize& Host)
{
    const int left = Content.width() < Host.width() ? (Host.width() - Content.width()) / 2 : 0;
    const int top = Content.height() < Host.height() ? 20 : 0;
    return QPoint(left, top);
}

bool RegisterMaskFonts()
{
    // Runs once per process and keeps even a false result, so the first call must come after the
    // QGuiApplication exists.
    static const bool registered = [] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) return true;
        bool any = false;
        for (const char* folder : {"/usr/share/wine/fonts/", "/usr/share/fonts/truetype/wine/"}) {
            for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
                const QString path = QString::fromLatin1(folder) + QString::fromLatin1(file);
                if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) any = true;
            }
            // The second folder is tried only when the first gave no font.
            if (any) break;
        }
        return any;
    }();
    return registered;
}

QFont MaskFont(int PointSize)
{
    RegisterMaskFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(PointSize);
    return font;
}
