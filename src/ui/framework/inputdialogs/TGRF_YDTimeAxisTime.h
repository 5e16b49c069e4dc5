// The small borderless dialog that picks one point in time: a date and a
// time with the clear, now and today buttons (ShowTimeAxisTimeDialog). Its range entry
// point (ShowTimeAxisTimeDialogRange) shows a caption of the caller's, keeps
// the date inside a minimum and a maximum and tells whether the user chose a
// different date. A class with a non-modal interface (Prepare, TryAccept,
// Result) and the modal routine.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QFrame;
class QLabel;
class QPushButton;
class TQuarvoCxDateEdit;

class TGRF_YDTimeAxisTime : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TGRF_YDTimeAxisTime(QWidget* Parent = nullptr);
    // The label shows the caption text with a colon; the edit takes the date
    // part of Date. MinDate and MaxDate (date-times) limit the date: a value
    // outside them is moved to the nearer limit when accepted. A maximum
    // below the minimum leaves the date open.
    void Prepare(quint32 CaptionResID, double Date, double MinDate, double MaxDate);
    // A date and a time, with the clear, now and today buttons and no
    // limits; the result is the edited value, changed or not.
    void PrepareDateTime(double DateTime);
    // OK: closes unless the edit does not read as a date; it then keeps its
    // error mark and the dialog stays open.
    bool TryAccept();
    // The accepted date (whole days, limited); true only after an accepted OK
    // with a date different from the prepared one.
    bool Result(double& Date) const;

    QFrame* BorderPanel = nullptr;
    QLabel* LBTime = nullptr;
    TQuarvoCxDateEdit* DateEdit = nullptr;
    QPushButton* BtCancel = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtClear = nullptr;
    QPushButton* BtNow = nullptr;
    QPushButton* BtToday = nullptr;

private:
    bool FDateTimeMode = false;
    double FOldDate = 0;
    double FDate = 0;
    double FMinDate = 0;
    double FMaxDate = -1;
    bool FAccepted = false;
};

// The dialog's top-left corner at the screen point (kept on the screen);
// true after OK, DateTime then holding the edited date and time.
bool ShowTimeAxisTimeDialog(double& DateTime, QPoint Point);
// The same for a date between the limits; true only when OK was pressed and the date changed, Date then
// holding it.
bool ShowTimeAxisTimeDialogRange(quint32 CaptionResID, double& Date, QPoint Point, double MinDate,
                                 double MaxDate);
