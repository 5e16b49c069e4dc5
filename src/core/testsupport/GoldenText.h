// The golden texts of the comparison tests: the output of a path (a loaded
// location, a query result, an import's protocol) written as lines and
// compared with a file beside the test, made once by the code of the day
// it was pinned. With QUARVO_WRITE_GOLDEN=1 in the environment the file is
// written instead of compared (its first line says how it was made), so that
// a golden can only ever come from running the code it pins.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline void ExpectSameAsGolden(const QString& AFile, const QString& AMadeBy, const QStringList& ALines)
{
    if (qEnvironmentVariableIntValue("QUARVO_WRITE_GOLDEN") == 1) {
        QFile out(AFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(AFile);
        out.write(("# " + AMadeBy + QLatin1Char('\n')).toUtf8());
        out.write((ALines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    QFile in(AFile);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << qPrintable(AFile);
    QStringList golden = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (!golden.isEmpty() && golden.first().startsWith(QLatin1Char('#'))) golden.removeFirst();
    if (!golden.isEmpty() && golden.last().isEmpty()) golden.removeLast();
    // Line by line, so that a failure names the first line that differs.
    const qsizetype n = std::min(golden.size(), ALines.size());
    for (qsizetype i = 0; i < n; ++i)
        if (golden.at(i) != ALines.at(i)) {
            ADD_FAILURE() << qPrintable(AFile) << " line " << i + 2
                          << ":\n  golden: " << qPrintable(golden.at(i))
                          << "\n  now:    " << qPrintable(ALines.at(i));
            return;
        }
    EXPECT_EQ(golden.size(), ALines.size()) << qPrintable(AFile) << ": the number of lines differs";
}
