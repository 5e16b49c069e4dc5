/*
 * Supplies tests with message texts, registry checks, error lines and a captured program log. The
 * message file is parsed once into a table that each TestResourceTable copies and installs for its
 * own lifetime. Log capture works through file-level state: the constructor clears the buffer and
 * swaps in a Qt message handler, the handler fills the buffer under a mutex, and the destructor
 * puts the former handler back.
 */
#include "core/testsupport/CoreTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"

#include <QFile>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <mutex>

#ifndef QUARVO_MESSAGES_TSV
#error "QUARVO_MESSAGES_TSV must name the message table"
#endif

namespace {

// The system's message table, English where it has English, else German.
QHash<quint16, QString> LoadMessageTable()
{
    QHash<quint16, QString> texts;
    QFile file(QStringLiteral(QUARVO_MESSAGES_TSV));
    // Without the file the table stays empty, and MessageTable keeps that empty result for the
    // rest of the process.
    if (!file.open(QIODevice::ReadOnly)) return texts;
    bool header = true;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // The line feed goes first, since a carriage return is at the end only once it is gone.
        if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (header) {
            header = false;
            continue;
        }
        const qsizetype t1 = line.indexOf(QLatin1Char('\t'));
        const qsizetype t2 = line.indexOf(QLatin1Char('\t'), t1 + 1);
        // Lines with fewer than two tabs are skipped; tabs after the second belong to the text.
        if (t1 < 0 || t2 < 0) continue;
        const quint16 id = quint16(line.left(t1).toUInt());
        const QString lang = line.mid(t1 + 1, t2 - t1 - 1);
        QString text = line.mid(t2 + 1);
        text.replace(QStringLiteral("\\r\\n"), QStringLiteral("\r\n"));
        text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        // English overwrites, other languages only fill a gap: "de" then "en" ends as English, and
        // so does "en" then "de".
        if (lang == QLatin1String("en") || !texts.contains(id)) texts.insert(id, text);
    }
    return texts;
}

// Read once per process: nearly every test case installs the table, and
// reading the file again for each case was half of some test binaries'
// run. A copy shares the table until a test sets a text of its own.
const QHash<quint16, QString>& MessageTable()
{
    static const QHash<quint16, QString> texts = LoadMessageTable();
    return texts;
}

}  // namespace

// FTexts is declared before FInstalled, so the texts are there before the table is installed.
TestResourceTable::TestResourceTable() : FTexts(MessageTable()) {}

void ExpectClassBindings(std::initializer_list<TClassBinding> Bindings)
{
    // Both checks are non-fatal expectations, so one run reports each wrong binding with its ID.
    for (const TClassBinding& b : Bindings)
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(b.ID), b.Class) << b.ID;
    EXPECT_TRUE(QuarvoClassIDMismatches().isEmpty())
        << QuarvoClassIDMismatches().join(QLatin1Char('\n')).toStdString();
}

QStringList QuarvoErrorLinesOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (...) {
        QStringList lines;
        // The current exception exists only inside the handler, so the lines are collected here.
        GetQuarvoErrorLines(std::current_exception(), lines);
        return lines;
    }
    return {};
}

namespace {

QtMessageHandler gPreviousLogHandler = nullptr;
QStringList gCapturedLog;
std::mutex gCapturedLogMutex;

void CaptureQuarvoLog(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    // The category can be null. Messages of other categories are passed on without holding the
    // mutex.
    if (Context.category && qstrcmp(Context.category, "quarvo") == 0) {
        std::lock_guard lock(gCapturedLogMutex);
        gCapturedLog << Message;
        return;
    }
    if (gPreviousLogHandler) gPreviousLogHandler(Type, Context, Message);
}

}  // namespace

// Only one capture may live at a time: a second would empty the first one's buffer and record
// CaptureQuarvoLog itself as the handler to pass messages on to.
TCapturedQuarvoLog::TCapturedQuarvoLog()
{
    std::lock_guard lock(gCapturedLogMutex);
    gCapturedLog.clear();
    gPreviousLogHandler = qInstallMessageHandler(CaptureQuarvoLog);
}

TCapturedQuarvoLog::~TCapturedQuarvoLog()
{
    qInstallMessageHandler(gPreviousLogHandler);
}

QStringList TCapturedQuarvoLog::Lines() const
{
    std::lock_guard lock(gCapturedLogMutex);
    return gCapturedLog;
}

bool TCapturedQuarvoLog::Has(const QString& Text) const
{
    // Searches a copy taken under the lock, so messages logged meanwhile do not disturb the loop.
    for (const QString& line : Lines())
        if (line.contains(Text)) return true;
    return false;
}
