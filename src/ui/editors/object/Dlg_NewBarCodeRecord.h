// The code scanner: a scanner types the code as keys; the first key that
// is no printable character (Enter, Tab, the space) ends the code, Esc
// cancels.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QLabel;
class QPushButton;

class TDlg_NewBarCodeRecord : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_NewBarCodeRecord(QWidget* Parent = nullptr);
    QLabel* LB1() const { return FLB1; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    QString BarCodeScan;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    // Tab ends the code too (the dialog would move the focus with it).
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FDone = false;
    QLabel* FLB1;
    QPushButton* FButtonCancel;
};

bool ScanBarCode(QString& ACode);
