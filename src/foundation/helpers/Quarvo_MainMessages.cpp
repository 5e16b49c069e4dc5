/*
 * Keeps one receiver function for the whole program and brings messages to it in two ways. Sending
 * calls it directly, while posting wraps the message in a Qt event for a port object that belongs
 * to the application object. The port looks the receiver up when the event arrives.
 */
#include "foundation/helpers/Quarvo_MainMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace {

TQuarvoMainMessageReceiver& MainMessageReceiver()
{
    static TQuarvoMainMessageReceiver receiver;
    return receiver;
}

QEvent::Type MainMessageEventType()
{
    // registerEventType reserves a new number at each call, so the number is kept for posting and
    // receiving to agree on.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class TQuarvoMainMessageEvent final : public QEvent {
public:
    explicit TQuarvoMainMessageEvent(TQuarvoMainMessage AMessage)
        : QEvent(MainMessageEventType()), Message(std::move(AMessage))
    {
    }
    TQuarvoMainMessage Message;
};

// Lives in the application's thread; posted messages reach it in order.
class TQuarvoMainMessagePort final : public QObject {
public:
    bool event(QEvent* E) override
    {
        if (E->type() != MainMessageEventType()) return QObject::event(E);
        // A copy: the receiver may replace itself while it runs.
        const TQuarvoMainMessageReceiver receiver = MainMessageReceiver();
        if (receiver) receiver(static_cast<TQuarvoMainMessageEvent*>(E)->Message);
        return true;
    }
};

TQuarvoMainMessagePort* MainMessagePort()
{
    // The pointer turns null when the application object deletes the port as its child.
    static QPointer<TQuarvoMainMessagePort> port;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    // A new application object (tests create several in turn) gets a new port.
    if (!port || port->parent() != app) {
        port = new TQuarvoMainMessagePort;
        // The order matters: Qt does not move an object that has a parent, and a parent must live
        // in the same thread as its child.
        port->moveToThread(app->thread());
        port->setParent(app);
    }
    return port;
}

}  // namespace

TQuarvoMainMessageReceiver SetQuarvoMainMessageReceiver(TQuarvoMainMessageReceiver Receiver)
{
    TQuarvoMainMessageReceiver old = std::move(MainMessageReceiver());
    MainMessageReceiver() = std::move(Receiver);
    return old;
}

bool HasQuarvoMainMessageReceiver()
{
    return bool(MainMessageReceiver());
}

bool PostQuarvoMainMessage(int Code, qint64 Param, std::any Payload)
{
    if (!MainMessageReceiver()) return false;
    TQuarvoMainMessagePort* port = MainMessagePort();
    if (!port) return false;
    // Qt takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(port, new TQuarvoMainMessageEvent({Code, Param, std::move(Payload)}));
    return true;
}

bool SendQuarvoMainMessage(int Code, qint64 Param, std::any Payload)
{
    // Called through a copy, so the receiver may install another one while it runs.
    const TQuarvoMainMessageReceiver receiver = MainMessageReceiver();
    if (!receiver) return false;
    receiver(TQuarvoMainMessage{Code, Param, std::move(Payload)});
    return true;
}
