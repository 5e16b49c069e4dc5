// Test helpers of the table files: an independent reader of delimited files
// (Python's csv module, run as a separate process) and file fixtures.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

namespace FilesTest {

// The rows of the file as Python's csv reader sees them (the file decoded
// with the Python codec Encoding); nullopt when python3 is not installed.
inline std::optional<QList<QStringList>> ReadWithPythonCsv(const QString& FileName, QChar Delimiter,
                                                           const QString& Encoding = QStringLiteral("cp1252"))
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) return std::nullopt;
    const QString script =
        QStringLiteral("import csv, json, sys\n"
                       "with open(sys.argv[1], newline='', encoding=sys.argv[3]) as f:\n"
                       "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, FileName, QString(Delimiter), Encoding});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QList<QStringList>{};
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList values;
        for (const QJsonValue& v : row.toArray())
            values << v.toString();
        rows << values;
    }
    return rows;
}

inline void WriteBytes(const QString& FileName, const QByteArray& Bytes)
{
    QFile f(FileName);
    if (f.open(QIODevice::WriteOnly)) f.write(Bytes);
}

inline QByteArray ReadBytes(const QString& FileName)
{
    QFile f(FileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace FilesTest
