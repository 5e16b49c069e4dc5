// Test helpers of the table exports: written workbooks and CSV files read
// back by independent readers (openpyxl and Python's csv module).
#pragma once

#include "data/spreadsheet/SpreadsheetTestSupport_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace ExportTablesTest {

// python3 with a script, as the spreadsheet adapter's tests run it.
using SpreadsheetTest::RunPython;

// The rows of a sheet, each its cells joined by "|" (numbers without a
// fraction as integers, empty cells empty).
using TSheetRows = QStringList;
struct TReadBook {
    QStringList Sheets;
    QMap<QString, TSheetRows> Rows;
};

inline TReadBook ReadBook(const QString& FileName)
{
    const QString script = QStringLiteral(R"(import sys, json, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "rows": {}}
def text(v):
    if v is None: return ""
    if isinstance(v, float) and v.is_integer(): return str(int(v))
    return str(v)
for ws in wb.worksheets:
    out["rows"][ws.title] = ["|".join(text(c) for c in row) for row in ws.iter_rows(values_only=True)]
print(json.dumps(out))
)");
    const QJsonObject o = QJsonDocument::fromJson(RunPython(script, {FileName})).object();
    TReadBook book;
    for (const QJsonValue& v : o.value(QStringLiteral("sheets")).toArray())
        book.Sheets << v.toString();
    const QJsonObject rows = o.value(QStringLiteral("rows")).toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it)
        for (const QJsonValue& r : it.value().toArray())
            book.Rows[it.key()] << r.toString();
    return book;
}

// The rows of a delimited file as Python's csv module reads them, each its
// fields joined by "|".
inline QStringList ReadCsv(const QString& FileName, QChar Delimiter)
{
    const QString script = QStringLiteral(R"(import sys, csv, json
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    print(json.dumps(["|".join(r) for r in csv.reader(f, delimiter=sys.argv[2])]))
)");
    QStringList rows;
    for (const QJsonValue& v :
         QJsonDocument::fromJson(RunPython(script, {FileName, QString(Delimiter)})).array())
        rows << v.toString();
    return rows;
}

// Makes a workbook with openpyxl: sheet name, then its rows of "|"-joined cells.
inline void MakeBook(const QString& FileName, const QJsonObject& Sheets)
{
    const QString script = QStringLiteral(R"(import sys, json, openpyxl
wb = openpyxl.Workbook()
wb.remove(wb.active)
for name, rows in json.loads(sys.argv[2]).items():
    ws = wb.create_sheet(name)
    for r in rows: ws.append(r.split("|"))
wb.save(sys.argv[1])
)");
    RunPython(script, {FileName, QString::fromUtf8(QJsonDocument(Sheets).toJson(QJsonDocument::Compact))});
}

}  // namespace ExportTablesTest
