// The test of a connection string, behind the Test buttons of the connection
// window and of the connection editor: a temporary physical database opens
// the connection and closes it again on a worker thread of its own, so that
// a server that never answers cannot hold the window's thread. The window
// waits under the progress window; its Cancel gives the window back at once,
// and the worker ends by itself when the driver's connect limit runs out.
#pragma once

#include "data/database/TYDODatabase.h"

#include <QString>

// Opens and closes the connection of the string (its secrets in clear) under
// that name on a worker thread, waiting for it under the progress window
// with Cancel. True when it opened, false when the user cancelled; the
// layer's error passes on (an unknown system, a driver this build lacks, a
// refused login, a server silent beyond the limit). Nothing is stored.
bool RunConnectionTest(const QString& Name, const QString& ConnectionText,
                       int TimeoutSeconds = TYDODatabase::DefaultConnectTimeoutSeconds);

// The worker threads of tests that still run, after a Cancel.
int RunningConnectionTests();
// Waits until every worker thread has ended. A worker must not outlive the
// libraries it runs in: the program waits at its end (installed by
// RegisterQuarvoDatabaseCommands), a test before it ends.
void WaitForConnectionTests();
