// The numpy oracle run on a request (testdata/grain_oracle.py); the test
// skips when python3 with numpy is missing.
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

inline QString GrainOraclePython()
{
    // The Debian interpreter first: its packages (python3-numpy) are the
    // project's; another python3 on the path may lack them.
    if (QFile::exists(QStringLiteral("/usr/bin/python3"))) return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The oracle's answer, or an empty object (with the reason) when it cannot run.
inline QJsonObject RunGrainOracle(const QJsonObject& ARequest, QString& AWhy)
{
    const QString python = GrainOraclePython();
    if (python.isEmpty()) {
        AWhy = QStringLiteral("no python3");
        return {};
    }
    QProcess process;
    process.start(python, {QStringLiteral(QUARVO_GRAIN_ORACLE)});
    if (!process.waitForStarted(5000)) {
        AWhy = QStringLiteral("python3 does not start");
        return {};
    }
    process.write(QJsonDocument(ARequest).toJson(QJsonDocument::Compact));
    process.closeWriteChannel();
    process.waitForFinished(20000);
    if (process.exitCode() != 0) {
        AWhy = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}
