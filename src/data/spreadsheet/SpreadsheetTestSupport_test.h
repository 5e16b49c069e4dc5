// Test helpers of the spreadsheet adapter: workbooks read back and made by
// openpyxl, an independent reader and writer of xlsx files.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace SpreadsheetTest {

// Runs a python3 script with the arguments; its standard output.
inline QByteArray RunPython(const QString& Script, const QStringList& Arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), Script} + Arguments);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return python.readAllStandardOutput();
}

// Every sheet of the file as openpyxl reads it: {"sheets": [names],
// "<sheet>!A1": {"t": data type, "v": value as text, "f": number format,
// "h": horizontal alignment, "w": wrap}, "<sheet>!width:A": width}.
inline QJsonObject ReadWithOpenpyxl(const QString& FileName)
{
    const QString script = QStringLiteral(R"(import sys, json, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames}
for ws in wb.worksheets:
    for row in ws.iter_rows():
        for c in row:
            if c.value is None: continue
            v = c.value
            if isinstance(v, datetime.datetime): v = v.isoformat()
            elif isinstance(v, datetime.time): v = v.isoformat()
            elif isinstance(v, bool): v = str(v)
            elif isinstance(v, float) and v.is_integer(): v = str(int(v))
            else: v = str(v)
            out[ws.title + "!" + c.coordinate] = {"t": c.data_type, "v": v, "f": c.number_format,
                "h": c.alignment.horizontal or "", "w": bool(c.alignment.wrap_text)}
    for k, d in ws.column_dimensions.items():
        if d.width: out[ws.title + "!width:" + k] = d.width
print(json.dumps(out))
)");
    return QJsonDocument::fromJson(RunPython(script, {FileName})).object();
}

// One cell of ReadWithOpenpyxl as "t:v:f:h".
inline QString CellOf(const QJsonObject& Book, const QString& Key)
{
    const QJsonObject c = Book.value(Key).toObject();
    if (c.isEmpty()) return QStringLiteral("<none>");
    return c.value(QStringLiteral("t")).toString() + QLatin1Char('|') +
           c.value(QStringLiteral("v")).toString() + QLatin1Char('|') +
           c.value(QStringLiteral("f")).toString() + QLatin1Char('|') +
           c.value(QStringLiteral("h")).toString();
}

inline QStringList SheetsOf(const QJsonObject& Book)
{
    QStringList names;
    for (const QJsonValue& v : Book.value(QStringLiteral("sheets")).toArray())
        names << v.toString();
    return names;
}

}  // namespace SpreadsheetTest
