// The automatic measurement import (method 128): an outside caller's
// parameter text (code 45) imported without a window, its report written
// and the result posted back (code 48).
#pragma once

#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// What code 48 carries for the caller: success, or the first problem line.
struct TQuarvoMesAutoImportResult {
    bool Success = false;
    QString Message;
    // The report file written (empty when none could be written).
    QString ReportFile;
};

// The folders an outside caller's files must lie in: the import folder for
// "ImpDatFile" and "ImpCmdFile", the report folder for "ImpRepFile" (and the
// report of a text without one). Settings "Import\MesAutoImport" values
// "ImportFolder" and "ReportFolder"; by default "IMPORT" and "REPORTS" in
// the program's data folder. Always with a trailing separator.
QString MesAutoImportFolder();
QString MesAutoImportReportFolder();
// The path (relative to the folder, or absolute) as an absolute path inside
// the folder; empty when it leads outside (also through a link).
QString MesAutoImportResolvePath(const QString& AFolder, const QString& APath);

class TFunc_MesAutoImport : public TQuarvoMethodForm, public IQuarvoMesAutoImportTarget {
    Q_OBJECT
public:
    explicit TFunc_MesAutoImport(QWidget* AParent = nullptr);
    ~TFunc_MesAutoImport() override;

    void SetParams(const QString& AParams) override { Params = AParams; }
    // Every node will do: the parameter text names the database.
    bool PrepareNode() override { return true; }
    // The whole run, then code 48 with its result.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The run without the post: the report's lines, the report file and the
    // result.
    TQuarvoMesAutoImportResult Run();

    QString Params;
    // The report of the last run.
    QStringList ReportLines;
    // The clock of the report's start and end lines (the system's when empty).
    std::function<QDateTime()> Clock;

private:
    QString NowText() const;
};

void RegisterQuarvoMesAutoImport();
void UnregisterQuarvoMesAutoImport();
