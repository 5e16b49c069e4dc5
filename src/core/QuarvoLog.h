// The program log: Qt's message log under the category "quarvo". A handler
// that ends an error without passing it on (a clean-up, a fall-back to a
// default, a step that may fail) writes it here, so that no failure is
// invisible; nothing is shown to the user. Call it inside the catch block.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringView>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcQuarvo)

// "<Where>: <the error's lines newest first in one line>", with
// " (cause <ID>: <text>)" when the error carries a cause other than its one
// line; a foreign exception with its message.
QString QuarvoErrorLogLine(QStringView Where, std::exception_ptr E);
// Writes that line as a warning.
void QuarvoLogException(QStringView Where, std::exception_ptr E);
// The same for the exception being handled.
void QuarvoLogCaught(QStringView Where);
