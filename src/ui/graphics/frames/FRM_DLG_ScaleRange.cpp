/*
 * Edits an interval that is either typed or automatic. Prepare copies the caller's values into the
 * fields and edits, TryAccept checks and takes them back, and Result hands them out. Ticking the
 * box shows the automatic interval, and changing an edit unticks it. FInSetup keeps these two
 * reactions from setting each other off when the code itself changes a control.
 */
#include "ui/graphics/frames/FRM_DLG_ScaleRange.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

namespace {
constexpr quint32 kRangeInputControl = 1635;
}

TFRM_DLG_ScaleRange::TFRM_DLG_ScaleRange(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("FRM_DLG_ScaleRange"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(250, 84);
    auto* frame = new TQuarvoBevel(this);
    frame->setGeometry(0, 0, 250, 84);
    auto label = [this](const char* Name, int Left, const QString& Text) {
        return GrfLabel(this, Name, Left, 6, 110, Text);
    };
    auto spin = [this](const char* Name, int Left) {
        TQuarvoSpinEdit* e = GrfSpin(this, Name, Left, 24, 110, 2, -10000, 100000, 1);
        if (auto* line = e->findChild<QLineEdit*>()) {
            // textEdited reports only the user's typing, not text set by the program.
            connect(line, &QLineEdit::textEdited, this, [this] { REChange(); });
            line->installEventFilter(this);
        }
        connect(e, &TQuarvoSpinEdit::ScaleValueChanged, this, [this] { REChange(); });
        e->installEventFilter(this);
        return e;
    };
    LBVon = label("LBVon", 8, QStringLiteral("from"));
    LBBis = label("LBBis", 128, QStringLiteral("to"));
    REVon = spin("REVon", 8);
    REBis = spin("REBis", 128);
    CBAutoRange = new TQuarvoCheckBox(this);
    CBAutoRange->setObjectName(QStringLiteral("CBAutoRange"));
    CBAutoRange->setGeometry(8, 54, 150, 20);
    CBAutoRange->setText(QStringLiteral("automatic"));
    // Qt sends clicked for the user's click but not for setChecked, so Prepare and REChange can
    // set the box without refilling the edits.
    connect(CBAutoRange, &QCheckBox::clicked, this, [this] { CBAutoRangeClick(); });
    BtCancel = GrfSpeedButton(this, "BtCancel", 186, 52, 1, 0, [this] { Cancel(); });
    BtOK = GrfSpeedButton(this, "BtOK", 216, 52, 5, 0, [this] { TryAccept(); });
}

void TFRM_DLG_ScaleRange::ShowValues(double AVon, double ABis)
{
    // The earlier state is restored rather than set to false, because Prepare calls this in the
    // middle of its own setup. Without the guard, filling the edits after a click on the box could
    // reach REChange and untick it again.
    const bool setup = FInSetup;
    FInSetup = true;
    REVon->SetValue(AVon);
    REBis->SetValue(ABis);
    FInSetup = setup;
}

void TFRM_DLG_ScaleRange::Prepare(double AVon, double ABis, bool AAutoRange, double AAutoBis,
                                  quint8 ADefField)
{
    FInSetup = true;
    Von = AVon;
    Bis = ABis;
    AutoRange = AAutoRange;
    AutoBis = AAutoBis;
    DefField = ADefField;
    // With 2, 7, automatic and AutoBis 12.5 the edits show 0 and 12.5, while Von and Bis keep 2
    // and 7 until OK.
    if (AutoRange)
        ShowValues(0, AutoBis);
    else
        ShowValues(Von, Bis);
    CBAutoRange->setChecked(AutoRange);
    TQuarvoSpinEdit* focus = DefField == 1 ? REBis : REVon;
    focus->setFocus();
    focus->selectAll();
    FInSetup = false;
}

// Unticking leaves the shown numbers in place as the start for a typed interval.
void TFRM_DLG_ScaleRange::CBAutoRangeClick()
{
    if (FInSetup) return;
    if (CBAutoRange->isChecked()) ShowValues(0, AutoBis);
}

void TFRM_DLG_ScaleRange::REChange()
{
    if (FInSetup) return;
    FInSetup = true;
    CBAutoRange->setChecked(false);
    FInSetup = false;
}

bool TFRM_DLG_ScaleRange::TryAccept()
{
    const double von = REVon->CheckedValue();
    const double bis = REBis->CheckedValue();
    const bool automatic = CBAutoRange->isChecked();
    // The negated form also refuses a value that is not a number. With the box ticked the order is
    // not checked, so 5 to 5 passes, and the edits' values are still the ones taken.
    if (!automatic && !(von < bis)) {
        ShowMessageDlg(QStringLiteral("The entry <to> must be larger than <from>."),
                       GetResString(kRangeInputControl), mtWarning);
        return false;
    }
    Von = von;
    Bis = bis;
    AutoRange = automatic;
    accept();
    return true;
}

void TFRM_DLG_ScaleRange::Cancel()
{
    reject();
}

void TFRM_DLG_ScaleRange::Result(double& AVon, double& ABis, bool& AAutoRange) const
{
    AVon = Von;
    ABis = Bis;
    AAutoRange = AutoRange;
}

// True means OK, even if nothing was changed; after Cancel the three references keep their values.
// AutoBis only goes in and is not handed back.
bool ExecuteScaleRangeDlg(double& Von, double& Bis, bool& AutoRange, QPoint At, quint8 DefField,
                          double AutoBis, QWidget* Parent)
{
    TFRM_DLG_ScaleRange dlg(Parent);
    dlg.move(At);
    dlg.Prepare(Von, Bis, AutoRange, AutoBis, DefField);
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Result(Von, Bis, AutoRange);
    return true;
}
