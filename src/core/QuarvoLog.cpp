#include "core/QuarvoLog.h"

#include "core/EQuarvoError.h"

Q_LOGGING_CATEGORY(lcQuarvo, "quarvo")

QString QuarvoErrorLogLine(QStringView Where, std::exception_ptr E)
{
    QString text = GetQuarvoErrorTextSingleLine(E).trimmed();
    if (text.isEmpty()) text = ForeignExceptionMessage(E);
    QString line = Where.toString() + QStringLiteral(": ") + text;
    // A cause that is the error's only line would say it twice.
    QStringList lines;
    GetQuarvoErrorLines(E, lines);
    const QString cause = QuarvoErrorCauseText(E);
    if (!cause.isEmpty() && lines.size() > 1) line += QStringLiteral(" (cause ") + cause + QLatin1Char(')');
    return line;
}

void QuarvoLogException(QStringView Where, std::exception_ptr E)
{
    // Writing the log must never throw out of the handler that called it.
    try {
        qCWarning(lcQuarvo).noquote() << QuarvoErrorLogLine(Where, E);
    } catch (...) {
        // Nothing is left to tell it with.
    }
}

void QuarvoLogCaught(QStringView Where)
{
    QuarvoLogException(Where, std::current_exception());
}
