#include "data/database/TYDOLogger.h"

#include "data/database/EYdoErrors.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

std::unique_ptr<TYDOLogger>& GlobalLogger()
{
    static std::unique_ptr<TYDOLogger> logger;
    return logger;
}

// The cut keeps a log of bulk writes readable; the statement itself is never
// cut.
constexpr int MaxValueLength = 200;

QString ValueText(const QVariant& Value)
{
    if (Value.isNull()) return QStringLiteral("NULL");
    if (Value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("<blob %1 bytes>").arg(Value.toByteArray().size());
    QString text = Value.toString();
    if (text.size() > MaxValueLength) text = text.left(MaxValueLength) + QStringLiteral("...");
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString ClassName(const std::exception& E)
{
    const char* mangled = typeid(E).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

QString Now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QStringList IndentedLines(const QString& Text)
{
    QStringList lines;
    const QStringList parts =
        QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString& part : parts)
        lines.append(part);
    return lines;
}

}  // namespace

TYDOLogger::TYDOLogger(const QString& FileName) : FFileName(FileName), FFile(FileName)
{
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

TYDOLogger::~TYDOLogger() = default;

TYDOLogger* TYDOLogger::Instance()
{
    return GlobalLogger().get();
}

void TYDOLogger::WriteEntry(const QString& Header, const QStringList& Lines, bool EmptyLineAfter)
{
    QString entry = Now() + QLatin1Char(' ') + Header + QLatin1Char('\n');
    for (const QString& line : Lines)
        entry += QStringLiteral("  ") + line + QLatin1Char('\n');
    if (EmptyLineAfter) entry += QLatin1Char('\n');
    QMutexLocker lock(&FMutex);
    FFile.write(entry.toUtf8());
    FFile.flush();
}

void TYDOLogger::AddCommand(const QString& Connection, const QString& Tag, const QString& SQL,
                            qint64 Milliseconds, qint64 Rows, const QList<QPair<QString, QVariant>>& Params)
{
    QString header = QStringLiteral("[%1] %2 %3 ms").arg(Connection, Tag).arg(Milliseconds);
    if (Rows >= 0) header += QStringLiteral(", %1 rows").arg(Rows);
    QStringList lines = IndentedLines(SQL);
    for (const auto& param : Params)
        lines.append(param.first + QStringLiteral(" = ") + ValueText(param.second));
    WriteEntry(header, lines);
}

void TYDOLogger::AddNote(const QString& Connection, const QString& Tag, const QString& Text)
{
    WriteEntry(QStringLiteral("[%1] %2").arg(Connection, Tag), IndentedLines(Text));
}

void TYDOLogger::AddLogException(const std::exception& E)
{
    TYDOLogger* logger = Instance();
    if (!logger) return;
    QStringList lines;
    if (const auto* quarvo = dynamic_cast<const EPlatformError*>(&E))
        lines = IndentedLines(quarvo->Message());
    else
        lines = IndentedLines(QString::fromLocal8Bit(E.what()));
    if (const auto* dbError = dynamic_cast<const EYdoDatabaseError*>(&E)) {
        lines.append(QStringLiteral("Driver: ") + dbError->DriverText());
        lines.append(QStringLiteral("Native code: ") + dbError->NativeCode());
        lines.append(QStringLiteral("SQL: ") + dbError->SQL());
    }
    // The empty line parts this entry from the next in the viewer.
    logger->WriteEntry(QStringLiteral("EXCEPTION ") + ClassName(E), lines, true);
}

void TYDOLogger::AddLogException(std::exception_ptr E)
{
    if (!E || !Instance()) return;
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& e) {
        AddLogException(e);
    } catch (...) {
        Instance()->WriteEntry(QStringLiteral("EXCEPTION unknown"),
                               {QStringLiteral("(not a std::exception)")}, true);
    }
}

void TYDOLogger::Stop(const QString& LogFileName)
{
    std::unique_ptr<TYDOLogger>& logger = GlobalLogger();
    if (!logger) return;
    const QString source = logger->FileName();
    logger->FFile.close();
    if (!LogFileName.isEmpty() &&
        QFileInfo(LogFileName).absoluteFilePath() != QFileInfo(source).absoluteFilePath())
        CopyFileOverwrite(source, LogFileName);
    logger.reset();
}

void StartSQLLog()
{
    std::unique_ptr<TYDOLogger>& logger = GlobalLogger();
    if (logger) return;
    // The name only tells the second the log began: another process, or a
    // log stopped and started again within that second, would append to the
    // same file, so a taken name gets a number and the file is claimed
    // exclusively before the logger appends to it.
    const QDir folder(GetTempFolder());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // A name another process took may be gone again by the time we look (its
    // log stopped and was deleted): that name is tried again, up to ten times,
    // before the folder counts as not writable.
    QString name;
    int vanished = 0;
    for (int n = 1;;) {
        name = folder.filePath(n == 1 ? QStringLiteral("QuarvoSQL_%1.log").arg(stamp)
                                      : QStringLiteral("QuarvoSQL_%1_%2.log").arg(stamp).arg(n));
        QFile claim(name);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        if (claim.exists())
            ++n;
        else if (++vanished > 10)
            throw EQuarvoError::CreateResFmt(1709, {name});
        if (n > 1000) throw EQuarvoError::CreateResFmt(1709, {name});
    }
    logger = std::make_unique<TYDOLogger>(name);
}

void StopSQLLog(const QString& LogFileName)
{
    TYDOLogger::Stop(LogFileName);
}
