/*
 * Builds a frameless dialog around one date edit and runs it in two modes: whole days within
 * limits, or a date with its time. Prepare or PrepareDateTime must come first, as each sets the
 * mode, the old value, the limits and the visible buttons, and clears the accepted mark. OK goes
 * through TryAccept, which checks the edit and stores the value; Result then hands it out by the
 * rules of the mode. The two routines at the end wrap these steps in a modal run.
 */
#include "ui/framework/inputdialogs/TGRF_YDTimeAxisTime.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

TGRF_YDTimeAxisTime::TGRF_YDTimeAxisTime(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    BorderPanel = new QFrame(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    // The highlighted border stands in for the window frame the dialog lacks.
    BorderPanel->setFrameShape(QFrame::Box);
    // Bound to the object name, because QLabel is a QFrame too and a plain QFrame rule would also
    // draw a border around the label inside.
    BorderPanel->setStyleSheet(
        QStringLiteral("QFrame#BorderPanel { border: 1px solid palette(highlight); }"));
    outer->addWidget(BorderPanel);

    LBTime = new QLabel(BorderPanel);
    LBTime->setObjectName(QStringLiteral("LBTime"));
    LBTime->setText(GetResStringColon(3395));
    DateEdit = new TQuarvoCxDateEdit(BorderPanel);
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->SetAsDateTime(false);
    DateEdit->setMinimumWidth(110);
    LBTime->setBuddy(DateEdit);
    BtCancel = new QPushButton(BorderPanel);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setIcon(QuarvoGlyphPairIcon(1));
    // Push buttons in a dialog are auto-default and would take over Enter while they have the
    // focus.
    BtCancel->setAutoDefault(false);
    BtCancel->setFixedSize(26, 24);
    BtOK = new QPushButton(BorderPanel);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setIcon(QuarvoGlyphPairIcon(5));
    // Enter in the edit is OK, Esc is the dialog's own Cancel.
    BtOK->setDefault(true);
    BtOK->setFixedSize(26, 24);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Not connected to accept directly: TryAccept has to store the value first, and a refused text
    // must keep the dialog open.
    connect(BtOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });

    // The date-time entry point's extra buttons: an empty text, the program
    // clock's date and time, today at midnight.
    auto extra = [this](const char* Name, const QString& Text, std::function<void()> Click) {
        auto* b = new QPushButton(Text, BorderPanel);
        b->setObjectName(QString::fromLatin1(Name));
        b->setAutoDefault(false);
        b->setFixedHeight(24);
        b->hide();
        connect(b, &QPushButton::clicked, this, std::move(Click));
        return b;
    };
    BtClear = extra("BtClear", QStringLiteral("X"), [this] { DateEdit->clear(); });
    BtNow = extra("BtNow", GetResString(3433), [this] {
        const QDateTime now = QuarvoNow();
        double date = 0, time = 0;
        // Milliseconds are passed as 0, so the edit gets whole seconds; if either part cannot be
        // encoded, the edit stays as it was.
        if (TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date) &&
            TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time))
            DateEdit->SetQuarvoDate(ComposeDateTime(date, time));
    });
    BtToday = extra("BtToday", QStringLiteral("Today"), [this] {
        double today = 0;
        const QDate d = QuarvoToday();
        if (TryEncodeDate(d.year(), d.month(), d.day(), today)) DateEdit->SetQuarvoDate(today);
    });

    auto* row = new QHBoxLayout(BorderPanel);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(4);
    row->addWidget(LBTime);
    row->addWidget(DateEdit, 1);
    row->addWidget(BtClear);
    row->addWidget(BtNow);
    row->addWidget(BtToday);
    row->addWidget(BtCancel);
    row->addWidget(BtOK);
}

void TGRF_YDTimeAxisTime::Prepare(quint32 CaptionResID, double Date, double MinDate, double MaxDate)
{
    FDateTimeMode = false;
    DateEdit->SetAsDateTime(false);
    for (QPushButton* b : {BtClear, BtNow, BtToday})
        b->hide();
    LBTime->setText(GetResStringColon(CaptionResID));
    // Whole days on both sides let Result compare exactly: a prepared 45000.75 becomes 45000. The
    // limits lose their time of day as well.
    FOldDate = std::floor(Date);
    FDate = FOldDate;
    FMinDate = std::floor(MinDate);
    FMaxDate = std::floor(MaxDate);
    FAccepted = false;
    DateEdit->SetQuarvoDate(FOldDate);
    // A reused dialog may still carry the mark of a text refused earlier.
    DateEdit->CheckRemoveErrorIcon();
}

void TGRF_YDTimeAxisTime::PrepareDateTime(double DateTime)
{
    LBTime->setText(GetResStringColon(3395));
    FDateTimeMode = true;
    FOldDate = DateTime;
    FDate = DateTime;
    FMinDate = 0;
    FMaxDate = -1;
    FAccepted = false;
    DateEdit->SetAsDateTime(true);
    DateEdit->SetQuarvoDate(DateTime);
    DateEdit->CheckRemoveErrorIcon();
    for (QPushButton* b : {BtClear, BtNow, BtToday})
        b->show();
}

bool TGRF_YDTimeAxisTime::TryAccept()
{
    // An empty text reads as no date, which this dialog cannot return.
    if (!DateEdit->Validate() || DateEdit->text().trimmed().isEmpty()) {
        DateEdit->setFocus();
        return false;
    }
    // Neither rounded nor limited here, so the time of day survives.
    if (FDateTimeMode) {
        FDate = DateEdit->QuarvoDate();
        FAccepted = true;
        return true;
    }
    double date = std::floor(DateEdit->QuarvoDate());
    // std::clamp requires a lower bound that does not exceed the upper one, so the test for open
    // limits also guards the call. With limits 100 to 200 an entry of 250 becomes 200; with 0 and
    // -1 it stays 250.
    if (FMaxDate >= FMinDate) date = std::clamp(date, FMinDate, FMaxDate);
    FDate = date;
    DateEdit->SetQuarvoDate(date);
    FAccepted = true;
    return true;
}

bool TGRF_YDTimeAxisTime::Result(double& Date) const
{
    // An entry limited back onto the prepared day counts as unchanged. Date is left untouched
    // whenever the answer is false.
    if (!FAccepted || (!FDateTimeMode && FDate == FOldDate)) return false;
    Date = FDate;
    return true;
}

bool ShowTimeAxisTimeDialog(double& DateTime, QPoint Point)
{
    TGRF_YDTimeAxisTime dialog(GetModalOrMainForm());
    dialog.PrepareDateTime(DateTime);
    // Sized after preparing, since the caption and the extra buttons change the width, and before
    // moving, since keeping the dialog on the screen depends on its size.
    dialog.adjustSize();
    dialog.MoveToPosition(Point, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    return dialog.Result(DateTime);
}

bool ShowTimeAxisTimeDialogRange(quint32 CaptionResID, double& Date, QPoint Point, double MinDate,
                                 double MaxDate)
{
    TGRF_YDTimeAxisTime dialog(GetModalOrMainForm());
    dialog.Prepare(CaptionResID, Date, MinDate, MaxDate);
    dialog.adjustSize();
    dialog.MoveToPosition(Point, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    return dialog.Result(Date);
}
