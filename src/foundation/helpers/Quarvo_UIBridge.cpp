/*
 * Answers the position queries of the bridge from the installed callbacks, falling back step by
 * step to the main form, the primary screen and the origin, and holds the single shared instance.
 */
#include "foundation/helpers/Quarvo_UIBridge.h"

#include <QGuiApplication>
#include <QScreen>

QObject* TQuarvoUIBridge::UICurrentActiveForm() const
{
    return UIOnGetCurrentActiveForm ? UIOnGetCurrentActiveForm() : nullptr;
}

QPoint TQuarvoUIBridge::UICurrentActiveCenter() const
{
    if (UIOnGetCurrentActiveCenter) return UIOnGetCurrentActiveCenter();
    // Left + width div 2, not QRect::center(), which is one pixel short.
    const auto centreOf = [](const QRect& r) {
        return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    };
    if (UIMainFormGeometry) {
        const QRect main = UIMainFormGeometry();
        if (!main.isEmpty()) return centreOf(main);
    }
    // Screens exist only under a QGuiApplication; a console program or none at all ends at the
    // origin.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) return centreOf(screen->geometry());
    }
    return QPoint(0, 0);
}

void TQuarvoUIBridge::ClearEvents()
{
    // Set aside across the reset, which would otherwise empty it along with the events.
    const auto geometry = std::move(UIMainFormGeometry);
    *this = TQuarvoUIBridge();
    UIMainFormGeometry = geometry;
}

TQuarvoUIBridge& QuarvoUIBridge()
{
    static TQuarvoUIBridge bridge;
    return bridge;
}
