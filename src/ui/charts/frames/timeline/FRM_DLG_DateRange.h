// The small borderless dialog that picks a "from" and a "to" date; OK only
// with two dates, the first strictly before the second. A class with a
// non-modal interface (Prepare, TryAccept, Result) and the modal routine.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

class QFrame;
class QLabel;
class QPushButton;
class TQuarvoCxDateEdit;

class TFRMDLG_DateRange : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_DateRange(QWidget* Parent = nullptr);
    // DefaultField 1 focuses "to" when the dialog is shown, else "from".
    void Prepare(double From, double To, int DefaultField);
    // Both edits must read as dates and "from" lie before "to"; else the
    // dialog stays open (an order fault with the message 3375).
    bool TryAccept();
    bool Result(double& From, double& To) const;

    QFrame* BorderPanel = nullptr;
    QLabel *LBVon = nullptr, *LBBis = nullptr;
    TQuarvoCxDateEdit *DateEditVon = nullptr, *DateEditBis = nullptr;
    QPushButton *BtCancel = nullptr, *BtOK = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    int FDefaultField = 0;
    double FFrom = 0, FTo = 0;
    bool FAccepted = false;
};

// The dialog's top-left corner at the screen point (kept on the screen);
// true after OK with both dates handed back.
bool ShowDateRangeDialog(double& From, double& To, int DefaultField, QPoint At);
