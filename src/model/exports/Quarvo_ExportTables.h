// What the table exports share: the target formats and their texts, the
// column-heading texts, the date suffix of a file name, worksheet names a
// workbook takes, and the checks of a target before anything is written.
#pragma once

#include "data/tables/files/TExportHeaderType.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The target of a table export; meff_UserDefined leaves the choice to the
// run (a method with it exports nothing).
enum TExportFileFormat : quint8 { meff_Excel, meff_Access, meff_CSV, meff_UserDefined };

// What follows a configured file name: nothing, "_YYYYMMDD" or
// "_YYYYMMDDhhnnss".
enum TExportFileNameEnhancement : quint8 { mefne_Without, mefne_Date, mefne_DateTime };

QString ExportFileFormatText(TExportFileFormat Format);
// The four texts in enum order; without WithUserDefined the last is left out.
QStringList ExportFileFormatTexts(bool WithUserDefined);
QString ExportHeaderTypeText(TExportHeaderType HeaderType);
QStringList ExportHeaderTypeTexts(bool WithUserDefined);
QString ExportFileNameEnhancementText(TExportFileNameEnhancement Enhancement);
QStringList ExportFileNameEnhancementTexts();

// ".xlsx", ".mdb" or ".csv"; empty for meff_UserDefined.
QString ExportFileFormatExtension(TExportFileFormat Format);
// The file name without its extension, the suffix of the enhancement at
// Now, then the extension of the format.
QString ExportEnhancedFileName(const QString& FileName, TExportFileNameEnhancement Enhancement,
                               TExportFileFormat Format, const QDateTime& Now);

// A worksheet name the writer accepts: "[]:*?/\" removed, leading and
// trailing apostrophes removed, cut to 31 characters; "Sheet" when nothing
// is left; a name Taken already holds (case ignored) gets "~1", "~2" ...
// with the name cut to leave room.
QString QuarvoExportSheetName(const QString& Name, const QStringList& Taken);

// Before anything is written: the folder of the file is created when
// missing (2759 naming it otherwise), and a folder or an existing file that
// cannot be written raises 1709 naming the file.
void QuarvoPrepareExportTarget(const QString& FileName);
// MS Access files cannot be written here: raises the database layer's
// read-only error naming the file.
[[noreturn]] void QuarvoRefuseAccessExport(const QString& FileName);
