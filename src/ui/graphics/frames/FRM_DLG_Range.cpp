/*
 * Asks for a from and a to value in a frameless box and closes with OK only when from is below to.
 * EditRangeDlg prepares the dialog, runs it modally and copies the values out after OK. The button
 * and the Enter key both end in the accept override, so neither gets past the check in TryAccept.
 */
#include "ui/graphics/frames/FRM_DLG_Range.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

// A null spin edit, or one without an inner line edit, is left as it is.
void SetSpinMaxLength(TQuarvoSpinEdit* Spin, int MaxLength)
{
    if (auto* line = Spin ? Spin->findChild<QLineEdit*>() : nullptr) line->setMaxLength(MaxLength);
}

namespace {

TQuarvoSpinEdit* RangeSpin(QWidget* Parent, const char* Name, int Top, int MaxLength)
{
    TQuarvoSpinEdit* spin =
        GrfSpin(Parent, Name, QRect(48, Top, 140, 22), 5, -500000000, 500000000, 1, MaxLength);
    spin->SetEditGeneral(true);
    return spin;
}

}  // namespace

TFRM_DLG_Range::TFRM_DLG_Range(QWidget* Parent) : TGrfKeyDlgForm(Parent, Qt::FramelessWindowHint)
{
    auto* panel = new TQuarvoPanel(this);
    panel->setObjectName(QStringLiteral("PNRange"));
    panel->SetPanelStyle(yps_Raised);
    panel->setGeometry(0, 0, 252, 64);
    LBFrom = GrfLabel(panel, "LBFrom", 8, 9, 40, QStringLiteral("from:"));
    LBTo = GrfLabel(panel, "LBTo", 8, 37, 40, QStringLiteral("to:"));
    SEFrom = RangeSpin(panel, "SEFrom", 6, 15);
    SETo = RangeSpin(panel, "SETo", 34, 10);
    SBOk = GrfSpeedButton(panel, "SBOk", 196, 6, 5, 1559, [this] { accept(); });
    SBCancel = GrfSpeedButton(panel, "SBCancel", 222, 6, 1, 1560, [this] { reject(); });
    resize(panel->size());
}

// The focus wish is only stored here; showEvent applies it.
void TFRM_DLG_Range::Prepare(double From, double To, bool FocusTo, QPoint At)
{
    FFrom = From;
    FTo = To;
    FFocusTo = FocusTo;
    SEFrom->SetValue(From);
    SETo->SetValue(To);
    MoveToPosition(At, ewpt_TopLeft);
}

// The focus is set after the base class has handled the event, so this choice comes last.
void TFRM_DLG_Range::showEvent(QShowEvent* Event)
{
    TGrfKeyDlgForm::showEvent(Event);
    (FFocusTo ? SETo : SEFrom)->setFocus();
}

bool TFRM_DLG_Range::TryAccept()
{
    const double from = SEFrom->CheckedValue();
    const double to = SETo->CheckedValue();
    // Equal values are refused as well: 5 to 5 fails, 5 to 5.1 passes. FFrom and FTo are written
    // only after this check, so a refusal keeps the earlier pair.
    if (from >= to) {
        ShowMessageDlgRes(1222, 1635, mtWarning);
        return false;
    }
    FFrom = from;
    FTo = to;
    return true;
}

void TFRM_DLG_Range::accept()
{
    // Without the call to QDialog::accept the modal loop goes on and the user can correct the
    // entry.
    if (TryAccept()) QDialog::accept();
}

bool EditRangeDlg(double& From, double& To, bool FocusTo, QPoint At)
{
    TFRM_DLG_Range dialog;
    dialog.Prepare(From, To, FocusTo, At);
    if (dialog.exec() != QDialog::Accepted) return false;
    From = dialog.From();
    To = dialog.To();
    return true;
}
