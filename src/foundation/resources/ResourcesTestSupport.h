// Test helpers of the string resources: the real string table loaded from the
// embedded resources for one test (with a fresh class registry and the
// language state and format settings restored afterwards), and the rows of
// the message table the resources are built from.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <QFile>
#include <QString>
#include <vector>

namespace ResourcesTest {

// The string table of the program, loaded as the start-up loads it; the
// languages a test sets are put back afterwards.
class ScopedStringResources {
public:
    explicit ScopedStringResources(bool Load = true)
    {
        RegisterQuarvoFoundationClasses();
        if (Load) InitStringResources();
    }

private:
    ConfigTest::ScopedFormatSettings FFormat;
    ScopedClassRegistry FRegistry;
    TQuarvoInstaller<TResourceLanguage, TResourceLanguage> FResourceLanguage{CurrentResourceLanguage,
                                                                             SetCurrentResourceLanguage};
    TQuarvoInstaller<TResourceLanguage, TResourceLanguage> FDataInputLanguage{CurrentDataInputLanguage,
                                                                              SetCurrentDataInputLanguage};
    TQuarvoInstaller<qint32, qint32> FDataPreviewLanguage{CurrentDataPreviewLanguage,
                                                          SetCurrentDataPreviewLanguage};
    // Freed the last made first: the solution design, then the string table.
    TQuarvoCreated FStrings{FreeStringResources};
    TQuarvoCreated FSolution{FreeSolutionDesign};
};

// One row of messages.tsv with its text decoded ("\r\n" and "\t" stand for
// CR LF and TAB).
struct TMessageRow {
    quint16 ID;
    TResourceLanguage Language;
    QString Text;
};

inline std::vector<TMessageRow> ReadMessageTable()
{
    std::vector<TMessageRow> rows;
    QFile file(QStringLiteral(QUARVO_MESSAGES_TSV));
    if (!file.open(QIODevice::ReadOnly)) return rows;
    file.readLine();  // header
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() != 3) continue;
        QString text = cols[2];
        text.replace(QStringLiteral("\\r\\n"), QStringLiteral("\r\n"));
        text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
        rows.push_back(
            {quint16(cols[0].toUInt()), cols[1] == QLatin1String("de") ? ystr_german : ystr_english, text});
    }
    return rows;
}

}  // namespace ResourcesTest
