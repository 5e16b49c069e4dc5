/*
 * Lets the user type a depth range and hands it back only if it runs in the scale's direction.
 * ShowMeterRangeDialog drives the sequence: Prepare stores the values, showEvent copies them into
 * the edits, and TryAccept checks them and closes the dialog. The result is a separate copy, so
 * the caller's range stays as it was on Cancel.
 */
#include "ui/logs/frames/log/DLG_MeterRange.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QKeyEvent>
#include <QLineEdit>

quint32 MeterRangeOrderMessage(TDepthScaleDirection Direction, double From, double To)
{
    // The comparison is strict, so equal ends are refused: downward from 5 to 5 gives 1222. In any
    // other direction, 0 to 10 gives 1223.
    if (Direction == dsc_down) return To > From ? 0 : 1222;
    return To < From ? 0 : 1223;
}

TGRF_MeterRange::TGRF_MeterRange(QWidget* Parent)
    : TQuarvoEnterDlgForm(Parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TGRF_MeterRange"));
    resize(232, 84);
    BorderPanel = new TQuarvoPanel(this);
    BorderPanel->setObjectName(QStringLiteral("BorderPanel"));
    BorderPanel->setGeometry(0, 0, 232, 84);
    BorderPanel->setFrameShape(QFrame::Box);
    LBVon = GrfLabel(BorderPanel, "LBVon", 8, 10, 50, GetResStringColon(1149));
    REVon = GrfSpin(BorderPanel, "REVon", QRect(60, 6, 100, 22), 3, -10000, 100000, 1, 10);
    LBBis = GrfLabel(BorderPanel, "LBBis", 8, 36, 50, GetResStringColon(1150));
    REBis = GrfSpin(BorderPanel, "REBis", QRect(60, 32, 100, 22), 3, -10000, 100000, 1, 10);
    CBUserRange = GrfCheck(BorderPanel, "CBUserRange", 8, 60, 216, GetResString(1219));
    BtOK = GrfSpeedButton(BorderPanel, "BtOK", 170, 6, 5, 0, [this] { TryAccept(); });
    BtCancel = GrfSpeedButton(BorderPanel, "BtCancel", 170, 32, 1, 0, [this] { reject(); });
}

void TGRF_MeterRange::Prepare(TDepthScaleDirection Direction, const TMeterRange& Range, quint8 AField)
{
    MDirection = Direction;
    FPrepared = Range;
    // Until an OK succeeds, Result() returns the range passed in here.
    FResult = Range;
    DefField = AField;
    FInSetup = true;
}

void TGRF_MeterRange::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    REVon->SetValue(FPrepared.Von);
    REBis->SetValue(FPrepared.Bis);
    CBUserRange->setChecked(FPrepared.UserRange);
    TQuarvoSpinEdit* focus = DefField != 0 ? REBis : REVon;
    focus->setFocus();
    // Selects the whole number, so that the first key typed replaces it.
    if (QLineEdit* line = focus->findChild<QLineEdit*>()) line->selectAll();
    FInSetup = false;
}

bool TGRF_MeterRange::TryAccept()
{
    TMeterRange typed;
    typed.Von = REVon->Value();
    typed.Bis = REBis->Value();
    typed.UserRange = CBUserRange->isChecked();
    // Without a user range the edits say nothing: no order to keep.
    if (typed.UserRange) {
        if (const quint32 message = MeterRangeOrderMessage(MDirection, typed.Von, typed.Bis)) {
            ShowMessageDlg(GetResString(message), GetResString(1635), mtWarning);
            return false;
        }
    }
    // Stored only after the order check, so a refused range never reaches Result().
    FResult = typed;
    accept();
    return true;
}

bool ShowMeterRangeDialog(TDepthScaleDirection Direction, TMeterRange& Range, QPoint At, quint8 DefField)
{
    TGRF_MeterRange dialog;
    dialog.Prepare(Direction, Range, DefField);
    dialog.move(At);
    if (dialog.exec() != QDialog::Accepted) return false;
    Range = dialog.Result();
    return true;
}
