/*
 * Runs the popup that edits a paper size in centimetres while its callers hold it in hundredths of
 * a centimetre. Prepare keeps the size it is given twice, as the current and as the old value;
 * TryAccept replaces the current one after checking both edits. Result hands it out, and Changed
 * compares it with the old one.
 */
#include "ui/graphics/frames/GRF_PageSizes.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

#include <cmath>

TGRF_PageSizes::TGRF_PageSizes(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("GRF_PageSizes"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(250, 104);
    auto* frame = new TQuarvoBevel(this);
    frame->setGeometry(0, 0, 250, 104);
    // One line of the popup: label, spin edit with two decimals and the unit behind it.
    auto row = [this](const char* Label, const char* Spin, int Top, quint32 Text) {
        GrfLabel(this, Label, 8, Top + 3, 80, GrfLabelColon(GetResString(Text)));
        TQuarvoSpinEdit* e = GrfSpin(this, Spin, 90, Top, 110, 2, kCustomPaperMinCm, kCustomPaperMaxCm, 0.1);
        // Key strokes can arrive at the spin edit or at the line edit inside it, so the popup
        // filters the events of both.
        e->installEventFilter(this);
        if (auto* line = e->findChild<QLineEdit*>()) line->installEventFilter(this);
        auto* unit = new TQuarvoLabel(this);
        unit->setGeometry(206, Top + 3, 30, 16);
        unit->setText(GetResString(4333));
        return e;
    };
    REWidth = row("LBWidth", "REWidth", 8, 1050);
    REHeight = row("LBHeight", "REHeight", 38, 1051);
    BtCancel = GrfSpeedButton(this, "BtCancel", 184, 72, 1, 0, [this] { reject(); });
    BtOK = GrfSpeedButton(this, "BtOK", 214, 72, 5, 0, [this] { TryAccept(); });
}

void TGRF_PageSizes::Prepare(qint32 X, qint32 Y, int FocusField)
{
    FX = FOldX = X;
    FY = FOldY = Y;
    // 2100 is shown as 21 cm.
    REWidth->SetValue(X / 100.0);
    REHeight->SetValue(Y / 100.0);
    // Any value other than 1 focuses the height.
    TQuarvoSpinEdit* focus = FocusField == 1 ? REWidth : REHeight;
    focus->setFocus();
    focus->selectAll();
}

bool TGRF_PageSizes::TryAccept()
{
    // Both numbers are collected here first, so that a bad height does not leave a new width
    // behind. The first edit that fails gets the message and the focus.
    double values[2] = {};
    TQuarvoSpinEdit* const edits[2] = {REWidth, REHeight};
    for (int i = 0; i < 2; ++i)
        if (!TryReadEditNumber(edits[i]->text(), values[i]) || values[i] < kCustomPaperMinCm ||
            values[i] > kCustomPaperMaxCm) {
            ShowMessageDlgRes(1054, 1635, mtWarning);
            edits[i]->setFocus();
            return false;
        }
    // Rounded, not cut off: 19.99 x 100 falls just below 1999 in floating point and would lose a
    // unit.
    FX = qint32(std::lround(values[0] * 100));
    FY = qint32(std::lround(values[1] * 100));
    accept();
    return true;
}

void TGRF_PageSizes::Result(qint32& X, qint32& Y) const
{
    X = FX;
    Y = FY;
}

bool ExecutePageSizeDlg(qint32& X, qint32& Y, int FocusField, QPoint TopLeft)
{
    TGRF_PageSizes dlg(GetModalOrMainForm());
    int left = 0;
    int top = 0;
    if (CalcWindowPosition(TopLeft, ewpt_TopLeft, dlg.width(), dlg.height(), left, top)) dlg.move(left, top);
    dlg.Prepare(X, Y, FocusField);
    // On cancel X and Y keep the caller's values.
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Result(X, Y);
    // OK with the old size returns false too, so the caller sees no change to apply.
    return dlg.Changed();
}
