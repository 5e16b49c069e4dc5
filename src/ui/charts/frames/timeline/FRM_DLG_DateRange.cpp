/*
 * Builds the date range dialog and decides when it may close with OK. Prepare loads the dates and
 * clears the accepted state, TryAccept checks the edits and stores the pair, and Result hands the
 * pair out only after a successful check. The modal routine runs these steps in that order, with
 * the OK button calling TryAccept from within exec.
 */
#include "ui/charts/frames/timeline/FRM_DLG_DateRange.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFRMDLG_DateRange::TFRMDLG_DateRange(QWidget* Parent) : TQuarvoDlgForm(Parent)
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

    auto label = [this](const char* Name, quint32 Text) {
        auto* l = new QLabel(GetResStringColon(Text), BorderPanel);
        l->setObjectName(QString::fromLatin1(Name));
        return l;
    };
    auto edit = [this](const char* Name) {
        auto* e = new TQuarvoCxDateEdit(BorderPanel);
        e->setObjectName(QString::fromLatin1(Name));
        e->SetAsDateTime(false);
        e->setMinimumWidth(110);
        return e;
    };
    LBVon = label("LBVon", 1149);
    DateEditVon = edit("DateEditVon");
    LBBis = label("LBBis", 1150);
    DateEditBis = edit("DateEditBis");
    LBVon->setBuddy(DateEditVon);
    LBBis->setBuddy(DateEditBis);
    BtCancel = new QPushButton(BorderPanel);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setIcon(QuarvoGlyphPairIcon(1));
    // Push buttons in a QDialog are auto-default and would take Enter while focused. Without this,
    // Enter on the focused Cancel button would cancel instead of confirming.
    BtCancel->setAutoDefault(false);
    BtCancel->setFixedSize(26, 24);
    BtOK = new QPushButton(BorderPanel);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setIcon(QuarvoGlyphPairIcon(5));
    // Enter is OK, Esc the dialog's own Cancel.
    BtOK->setDefault(true);
    BtOK->setFixedSize(26, 24);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog closes only if the check succeeds; otherwise accept is not reached and the user
    // can correct the dates.
    connect(BtOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });

    auto* grid = new QGridLayout(BorderPanel);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    grid->addWidget(LBVon, 0, 0);
    grid->addWidget(DateEditVon, 0, 1);
    grid->addWidget(LBBis, 1, 0);
    grid->addWidget(DateEditBis, 1, 1);
    grid->addWidget(BtCancel, 1, 2);
    grid->addWidget(BtOK, 1, 3);
}

// Clearing FAccepted makes Result return false until TryAccept succeeds again, even though FFrom
// and FTo already hold the start values. The error icons are removed after the new dates are in.
void TFRMDLG_DateRange::Prepare(double From, double To, int DefaultField)
{
    FDefaultField = DefaultField;
    FFrom = From;
    FTo = To;
    FAccepted = false;
    DateEditVon->SetQuarvoDate(From);
    DateEditBis->SetQuarvoDate(To);
    DateEditVon->CheckRemoveErrorIcon();
    DateEditBis->CheckRemoveErrorIcon();
}

void TFRMDLG_DateRange::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    (FDefaultField == 1 ? DateEditBis : DateEditVon)->setFocus();
}

bool TFRMDLG_DateRange::TryAccept()
{
    // The edits are checked from top to bottom and the first bad one gets the focus, without a
    // message. Empty text is tested separately, so an empty edit is refused even if Validate
    // accepts it.
    for (TQuarvoCxDateEdit* e : {DateEditVon, DateEditBis})
        if (!e->Validate() || e->text().trimmed().isEmpty()) {
            e->setFocus();
            return false;
        }
    const double from = DateEditVon->QuarvoDate();
    const double to = DateEditBis->QuarvoDate();
    // Equal dates are refused too: with the same day in both edits from < to is false. The negated
    // form also refuses a NaN, which from >= to would let through.
    if (!(from < to)) {
        ShowMessageDlgRes(3375, 1635, mtWarning);
        DateEditBis->setFocus();
        return false;
    }
    FFrom = from;
    FTo = to;
    FAccepted = true;
    return true;
}

// When it returns false, From and To keep the caller's values.
bool TFRMDLG_DateRange::Result(double& From, double& To) const
{
    if (!FAccepted) return false;
    From = FFrom;
    To = FTo;
    return true;
}

// From and To are both the start values and the result; after Cancel they are unchanged.
bool ShowDateRangeDialog(double& From, double& To, int DefaultField, QPoint At)
{
    TFRMDLG_DateRange dialog(GetModalOrMainForm());
    dialog.Prepare(From, To, DefaultField);
    // The size is settled before the dialog is placed, since the position is worked out for the
    // whole window.
    dialog.adjustSize();
    dialog.MoveToPosition(At, ewpt_TopLeft);
    if (dialog.exec() != QDialog::Accepted) return false;
    return dialog.Result(From, To);
}
