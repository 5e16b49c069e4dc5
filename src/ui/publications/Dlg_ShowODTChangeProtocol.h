// The change protocol of a report run: errors first, then warnings, then
// successes, with their counts; it can be saved as a CSV file, and its OK
// button lets the report be written.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class TYClass_ODTChangeProtocols;

class TDlg_ShowODTChangeProtocol : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ShowODTChangeProtocol(QWidget* Parent = nullptr);
    // Sorts the protocol (errors first), renumbers it and fills the list.
    void Prepare(TYClass_ODTChangeProtocols* Protocols, bool Cancelled);
    void FillProtocolList();
    // The entries' texts on one line each, then the list separator (";" when
    // the decimal separator is ",", else ","), the macro; fields in double
    // quotes; Windows-1252. Raises 1709 when the file cannot be written.
    void SaveTo(const QString& FileName, QChar DecimalPoint);
    void SaveLog();

    int CSuccess = 0;
    int CWarnings = 0;
    int CError = 0;
    TYClass_ODTChangeProtocols* ODTChangeProtocols = nullptr;  // not owned

    QTreeWidget* List = nullptr;
    QLabel* LBSuccess = nullptr;
    QLabel* LBWarnings = nullptr;
    QLabel* LBErrors = nullptr;
    QPushButton* BTOk = nullptr;
    QPushButton* BTCancel = nullptr;
    QPushButton* BTSave = nullptr;
    // The save dialog (the program's unless a test answers).
    std::function<bool(QString& FileName)> SelectSaveFile;
};

// Opens the dialog modally over the active window; true when it was closed
// with OK. Cancelled disables OK (a cancelled run writes no report).
bool ShowChangeProtocolDialog(TYClass_ODTChangeProtocols* Protocols, bool Cancelled);
