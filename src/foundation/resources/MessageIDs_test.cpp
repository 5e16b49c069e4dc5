// The message IDs the code uses must have a text in the string table. The
// sources are scanned for the literal IDs handed to the lookups and to the
// error constructors; the tables of IDs the code walks (language names,
// month and day names) are checked through their accessors. An ID without a
// text is either given one in messages.tsv or listed in
// testdata/ids-without-text.txt with the place that uses it, so that the gap
// stays visible.

#include "foundation/resources/ResourcesTestSupport.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ResourcesTest;

namespace {

// Calls whose arguments name message IDs: the lookups (GetResString...,
// GetResStringLang, ...), the error constructors (CreateRes, CreateResFmt,
// CreateERes, CreateEResFmt), the re-raise with a message, the dialog
// helpers with resource IDs and the tables of IDs handed on as numbers
// (QuarvoMessageIDs). Every literal of four or five digits among the
// call's arguments is taken: the IDs run from 1001 on, and the other numbers
// these calls take (modes, categories, help IDs) are small.
const QRegularExpression kCall(QStringLiteral(
    R"(\b(GetResString\w*|GetTextOrResource|CreateE?Res\w*|ReRaiseQuarvoErrorRes|ShowMessageDlgRes\w*|FillListFromResIDs|QuarvoMessageIDs)\s*\()"));
const QRegularExpression kNumber(QStringLiteral(R"((?<![\w.])(\d{4,5})(?![\w.]))"));

// The argument text of the call that opens at Open (the index of its "("),
// up to the matching ")".
QString ArgumentsOf(const QString& Source, qsizetype Open)
{
    int depth = 0;
    for (qsizetype i = Open; i < Source.size(); ++i) {
        if (Source[i] == QLatin1Char('(')) ++depth;
        if (Source[i] == QLatin1Char(')') && --depth == 0) return Source.mid(Open + 1, i - Open - 1);
    }
    return QString();
}

// ID -> the first place that uses it ("file:line").
std::map<quint32, QString> ScanSources()
{
    std::map<quint32, QString> used;
    const QString root = QStringLiteral(QUARVO_SOURCE_DIR);
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String("_test.cpp")) || file.contains(QLatin1String("/testsupport/")) ||
            file.endsWith(QLatin1String("TestSupport.h")))
            continue;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(f.readAll());
        for (auto call = kCall.globalMatch(source); call.hasNext();) {
            const QRegularExpressionMatch m = call.next();
            const QString args = ArgumentsOf(source, m.capturedEnd() - 1);
            for (auto num = kNumber.globalMatch(args); num.hasNext();) {
                const quint32 id = num.next().captured(1).toUInt();
                if (id < 1000 || id > 65535) continue;
                const int line = int(source.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
                used.emplace(id, QStringLiteral("%1:%2").arg(file.mid(root.size() + 1)).arg(line));
            }
        }
    }
    return used;
}

std::set<quint32> ListedWithoutText()
{
    std::set<quint32> ids;
    QFile f(QStringLiteral(QUARVO_TESTDATA "/ids-without-text.txt"));
    if (!f.open(QIODevice::ReadOnly)) return ids;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        ids.insert(line.section(QLatin1Char(' '), 0, 0).toUInt());
    }
    return ids;
}

bool HasText(quint32 id)
{
    const TYClass_StringResourceEntry* entry = QuarvoStringResources()->FindResourceEntry(id);
    if (!entry) return false;
    for (int l = ystr_german; l <= ystr_swedish; ++l)
        if (!entry->GetResourceString(TResourceLanguage(l)).isEmpty()) return true;
    return false;
}

TEST(MessageIDs, EveryIDTheCodeUsesHasATextOrIsListed)
{
    ScopedStringResources resources;
    std::map<quint32, QString> used = ScanSources();
    ASSERT_GT(used.size(), 20u) << "the scan found no calls: " << QUARVO_SOURCE_DIR;
    // The tables the code walks.
    for (int l = ystr_automatic; l <= ystr_swedish; ++l)
        used.emplace(TYClass_StringResources::GetLanguageNameResourceID(TResourceLanguage(l)),
                     QStringLiteral("language names"));
    for (quint16 id : QuarvoLongMonthNameIDs)
        used.emplace(id, QStringLiteral("month names"));
    for (quint16 id : QuarvoShortMonthNameIDs)
        used.emplace(id, QStringLiteral("month names"));
    for (quint16 id : QuarvoLongDayNameIDs)
        used.emplace(id, QStringLiteral("day names"));
    for (quint16 id : QuarvoShortDayNameIDs)
        used.emplace(id, QStringLiteral("day names"));

    const std::set<quint32> listed = ListedWithoutText();
    QStringList missing, stale;
    for (const auto& [id, place] : used)
        if (!HasText(id) && !listed.count(id)) missing << QStringLiteral("%1 (%2)").arg(id).arg(place);
    for (quint32 id : listed)
        if (HasText(id) || !used.count(id)) stale << QString::number(id);
    EXPECT_TRUE(missing.isEmpty()) << "IDs used without a text (add a text to messages.tsv or list them in "
                                      "testdata/ids-without-text.txt): "
                                   << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "listed IDs that have a text now or are no longer used: "
                                 << stale.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
