/*
 * Runs a small frameless popup that edits a switch and a depth. Prepare stores the start values
 * twice, as current and as old; TryAccept replaces the current ones after its check, and Changed
 * compares the two pairs. ExecutePageWrapDlg ties these steps together and writes to the caller's
 * variables after OK alone.
 */
#include "ui/graphics/frames/FRMDLG_PageWrap.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

TFRMDLG_PageWrap::TFRMDLG_PageWrap(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("FRMDLG_PageWrap"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(250, 76);
    auto* frame = new TQuarvoBevel(this);
    frame->setGeometry(0, 0, 250, 76);
    CBWrap = new TQuarvoCheckBox(this);
    CBWrap->setObjectName(QStringLiteral("CBWrap"));
    CBWrap->setGeometry(8, 10, 110, 20);
    CBWrap->setText(GetResString(1280));
    auto* at = new TQuarvoLabel(this);
    at->setObjectName(QStringLiteral("LBBei"));
    at->setGeometry(122, 12, 30, 16);
    at->setText(GrfLabelColon(GetResString(3053)));
    REBei = new TQuarvoSpinEdit(this);
    REBei->setObjectName(QStringLiteral("REBei"));
    REBei->setGeometry(154, 8, 88, 22);
    REBei->SetSpinValueType(vtFloat);
    REBei->SetFloatDecimals(2);
    // Zero and negative depths can be entered here; TryAccept refuses them while the box is
    // checked.
    REBei->SetMinValue(-10000);
    REBei->SetMaxValue(100000);
    REBei->installEventFilter(this);
    // Key events arrive at the inner line edit when it has the focus, so it needs the filter as
    // well as the spin edit.
    if (auto* line = REBei->findChild<QLineEdit*>()) line->installEventFilter(this);
    BtCancel = GrfSpeedButton(this, "BtCancel", 184, 44, 1, 0, [this] { reject(); });
    BtOK = GrfSpeedButton(this, "BtOK", 214, 44, 5, 0, [this] { TryAccept(); });
}

void TFRMDLG_PageWrap::Prepare(bool Wrap, double Depth)
{
    FWrap = FOldWrap = Wrap;
    FDepth = FOldDepth = Depth;
    CBWrap->setChecked(Wrap);
    REBei->SetValue(Depth);
    REBei->setFocus();
    REBei->selectAll();
}

bool TFRMDLG_PageWrap::TryAccept()
{
    // Clamped to the field's limits, as the spin edit takes a typed value.
    const double depth = REBei->CheckedValue();
    // With the box off the depth is not checked, so 0 passes then.
    if (CBWrap->isChecked() && depth <= 0) {
        ShowMessageDlgRes(2603, 1635, mtWarning);
        REBei->setFocus();
        return false;
    }
    FWrap = CBWrap->isChecked();
    FDepth = depth;
    accept();
    return true;
}

void TFRMDLG_PageWrap::Result(bool& Wrap, double& Depth) const
{
    Wrap = FWrap;
    Depth = FDepth;
}

bool ExecutePageWrapDlg(bool& Wrap, double& Depth, QPoint TopLeft)
{
    TFRMDLG_PageWrap dlg(GetModalOrMainForm());
    int left = 0;
    int top = 0;
    // Without a calculated position the popup stays where the window system puts it.
    if (CalcWindowPosition(TopLeft, ewpt_TopLeft, dlg.width(), dlg.height(), left, top)) dlg.move(left, top);
    dlg.Prepare(Wrap, Depth);
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Result(Wrap, Depth);
    // OK with nothing altered counts as no change, so the caller has nothing to apply.
    return dlg.Changed();
}
