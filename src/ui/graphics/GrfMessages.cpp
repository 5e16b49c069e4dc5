/*
 * Carries the surface messages through Qt's event queue, so a post returns before its receiver
 * handles it.
 */
#include "ui/graphics/GrfMessages.h"

#include <QCoreApplication>

QEvent::Type TGrfSurfaceEvent::EventType()
{
    // Static because each registerEventType call hands out another number.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void PostGrfSurfaceMessage(QObject* Receiver, qint32 Code, qint64 Value)
{
    // Allocated with new because postEvent takes ownership.
    if (Receiver) QCoreApplication::postEvent(Receiver, new TGrfSurfaceEvent(Code, Value));
}
