#include "ui/framework/inputdialogs/TGRF_YDTimeAxisTime.h"

#include "core/TY_QuarvoDialogs.h"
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

TGRF_YDTimeAxisTime::TGRF_YDTimeAxisTime(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    BorderPanel = new QFrame(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    // The highlighted border stands in for the window frame the dialog lacks.
    BorderPanel->setFrameShape(QFrame::Box);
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
    BtCancel->setAutoDefault(false);
    BtCancel->setFixedSize(26, 24);
    BtOK = new QPushButton(BorderPanel);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setIcon(QuarvoGlyphPairIcon(5));
    // Enter in the edit is OK, Esc is the dialog's own Cancel.
    BtOK->setDefault(true);
    BtOK->setFixedSize(26, 24);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });

    auto* row = new QHBoxLayout(BorderPanel);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(4);
    row->addWidget(LBTime);
    row->addWidget(DateEdit, 1);
    row->addWidget(BtCancel);
    row->addWidget(BtOK);
}

void TGRF_YDTimeAxisTime::Prepare(quint32 CaptionResID, double Date, double MinDate, double MaxDate)
{
    LBTime->setText(GetResStringColon(CaptionResID));
    FOldDate = std::floor(Date);
    FDate = FOldDate;
    FMinDate = std::floor(MinDate);
    FMaxDate = std::floor(MaxDate);
    FAccepted = false;
    DateEdit->SetQuarvoDate(FOldDate);
    DateEdit->CheckRemoveErrorIcon();
}

bool TGRF_YDTimeAxisTime::TryAccept()
{
    // An empty text reads as no date, which this dialog cannot return.
    if (!DateEdit->Validate() || DateEdit->text().trimmed().isEmpty()) {
        DateEdit->setFocus();
        return false;
    }
    double date = std::floor(DateEdit->QuarvoDate());
    if (FMaxDate >= FMinDate) date = std::clamp(date, FMinDate, FMaxDate);
    FDate = date;
    DateEdit->SetQuarvoDate(date);
    FAccepted = true;
    return true;
}

bool TGRF_YDTimeAxisTime::Result(double& Date) const
{
    if (!FAccepted || FDate == FOldDate) return false;
    Date = FDate;
    return true;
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
