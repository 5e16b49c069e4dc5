// The messages between the graphic editor's surfaces and its window
// ("Quarvo-MYY"): each is a posted event of one registered type with the
// code and value the surface sends, handled by the window in the order the
// surfaces posted them.
#pragma once

#include <QEvent>
#include <QObject>

class TGrfSurfaceEvent : public QEvent {
public:
    TGrfSurfaceEvent(qint32 ACode, qint64 AValue) : QEvent(EventType()), Code(ACode), Value(AValue) {}
    // The one registered type of these messages.
    static QEvent::Type EventType();
    const qint32 Code;
    const qint64 Value;
};

// Posts the message to Receiver (nothing without one).
void PostGrfSurfaceMessage(QObject* Receiver, qint32 Code, qint64 Value);

// The codes the surface posts itself.
enum : qint32 {
    grfmsg_SelectionChanged = 1,
    grfmsg_StatusTexts = 3,
    grfmsg_PageChanged = 4,
    grfmsg_ActiveLayer = 5,
    grfmsg_ZoomChanged = 7,
    grfmsg_RefreshProps = 26,
};
