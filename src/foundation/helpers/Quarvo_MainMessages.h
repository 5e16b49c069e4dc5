// The program's own window message ("Quarvo-MY3"): a code, a parameter and a
// typed payload handed to the receiver that the main window installs. Code
// and parameter are what the windows and methods exchange (start or close a
// method, refresh the tree, show a help topic); the payload replaces the text
// that used to travel beside the message in a shared field, so one request
// can never overwrite another's file or parameters.
//
// Posting queues the message in the Qt event loop of the application thread:
// it is delivered after everything queued before it, to the receiver that is
// installed at delivery time. Sending calls the receiver at once. Without a
// receiver nothing is delivered, and both answer false.
#pragma once

#include <QtGlobal>

#include <any>
#include <functional>

struct TQuarvoMainMessage {
    int Code = 0;
    qint64 Param = 0;
    std::any Payload;
};

using TQuarvoMainMessageReceiver = std::function<void(const TQuarvoMainMessage& Message)>;

// Installs the receiver (an empty function uninstalls it) and returns the one
// it replaces.
TQuarvoMainMessageReceiver SetQuarvoMainMessageReceiver(TQuarvoMainMessageReceiver Receiver);
bool HasQuarvoMainMessageReceiver();
// Queued delivery; false without a receiver or without an application object
// whose event loop could deliver it. A message whose receiver is gone by the
// time it would be delivered is dropped.
bool PostQuarvoMainMessage(int Code, qint64 Param = 0, std::any Payload = {});
// Immediate delivery; false without a receiver. An exception of the receiver
// passes to the caller.
bool SendQuarvoMainMessage(int Code, qint64 Param = 0, std::any Payload = {});
