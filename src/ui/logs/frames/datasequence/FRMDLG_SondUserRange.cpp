/*
 * Asks for a lower and an upper bound and the switch that makes them the user's own range.
 * ShowSondUserRangeDialog calls Prepare to load the stored or the automatic range, runs the dialog
 * modally and copies Result back after OK. Typing in a field ticks the switch, and unticking it
 * puts the automatic bounds back. TryAccept parses, clamps and checks the fields, and sets FResult
 * only once they pass.
 */
#include "ui/logs/frames/datasequence/FRMDLG_SondUserRange.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFRMDLG_SondUserRange::TFRMDLG_SondUserRange(QWidget* Parent)
    : TQuarvoEnterDlgForm(Parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FRMDLG_SondUserRange"));
    auto* border = new TQuarvoPanel(this);
    border->SetPanelStyle(yps_HighlightBorder);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);
    auto* grid = new QGridLayout(border);
    LBVon = new QLabel(GetResStringColon(1149), border);
    LBBis = new QLabel(GetResStringColon(1150), border);
    REVon = new QLineEdit(border);
    REBis = new QLineEdit(border);
    REVon->setObjectName(QStringLiteral("REVon"));
    REBis->setObjectName(QStringLiteral("REBis"));
    for (QLineEdit* e : {REVon, REBis}) {
        e->setFixedWidth(110);
        WatchEnterEscape(e);
        // textEdited fires for typing but not for setText, so ShowRange can fill the fields
        // without ticking the switch through FieldEdited.
        connect(e, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
    }
    CBUserRange = new TQuarvoCheckBox(border);
    CBUserRange->setObjectName(QStringLiteral("CBUserRange"));
    CBUserRange->setText(GetResString(1280));
    WatchEnterEscape(CBUserRange);
    // clicked stays silent on setChecked, so neither Prepare nor FieldEdited triggers
    // UserRangeClicked, which could overwrite the fields.
    connect(CBUserRange, &QCheckBox::clicked, this, [this] { UserRangeClicked(); });
    grid->addWidget(LBVon, 0, 0);
    grid->addWidget(REVon, 0, 1);
    grid->addWidget(LBBis, 1, 0);
    grid->addWidget(REBis, 1, 1);
    grid->addWidget(CBUserRange, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtOK = new QToolButton(border);
    BtCancel = new QToolButton(border);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    for (QToolButton* b : {BtOK, BtCancel}) {
        b->setFixedSize(25, 25);
        b->setAutoRaise(true);
        buttons->addWidget(b);
    }
    BtOK->setIcon(QuarvoImages(qil_Toolbar).Icon(5));
    BtCancel->setIcon(QuarvoImages(qil_Toolbar).Icon(1));
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(BtOK, &QToolButton::clicked, this, &TFRMDLG_SondUserRange::TryAccept);
    connect(BtCancel, &QToolButton::clicked, this, &QDialog::reject);
}

QString TFRMDLG_SondUserRange::NumberText(double Value)
{
    // Ten decimals, then trailing zeros and a bare point are cut: 12.5 gives 12.5000000000 and
    // ends as 12.5. 100 loses its decimals and the point, and the loop stops there because no
    // point is left, which keeps the zeros of 100. A tiny negative such as -0.00000000001 rounds
    // to zero, shrinks to -0 and is shown as 0.
    QString text = QString::number(Value, 'f', 10);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

void TFRMDLG_SondUserRange::ShowRange(double Von, double Bis)
{
    REVon->setText(NumberText(Von));
    REBis->setText(NumberText(Bis));
}

void TFRMDLG_SondUserRange::Prepare(const TSondUserRange& Stored, double AutoVon, double AutoBis,
                                    bool FocusBis, bool LogScale)
{
    FAutoVon = AutoVon;
    FAutoBis = AutoBis;
    FLogScale = LogScale;
    FFocusBis = FocusBis;
    // Until TryAccept succeeds, Result gives back the stored range unchanged.
    FResult = Stored;
    CBUserRange->setChecked(Stored.UserRange);
    if (Stored.UserRange)
        ShowRange(Stored.Von, Stored.Bis);
    else
        ShowRange(AutoVon, AutoBis);
    QLineEdit* focus = FocusBis ? REBis : REVon;
    focus->setFocus();
    focus->selectAll();
}

void TFRMDLG_SondUserRange::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // Prepare chose the focus before the window was shown; it is set again here, with the text
    // selected so that typing replaces it.
    QLineEdit* focus = FFocusBis ? REBis : REVon;
    focus->setFocus();
    focus->selectAll();
}

void TFRMDLG_SondUserRange::FieldEdited()
{
    // Typing a bound means a range of one's own.
    CBUserRange->setChecked(true);
}

void TFRMDLG_SondUserRange::UserRangeClicked()
{
    // Ticking the switch keeps the numbers in the fields as the starting point of the user's
    // range.
    if (!CBUserRange->isChecked()) ShowRange(FAutoVon, FAutoBis);
}

bool TFRMDLG_SondUserRange::TryAccept()
{
    const std::optional<double> von = LogParseStrictNumber(REVon->text());
    const std::optional<double> bis = LogParseStrictNumber(REBis->text());
    // When both texts fail, the focus goes to REVon; it goes to REBis only if the lower bound did
    // parse.
    if (!von || !bis) {
        ShowMessageDlg(GetResString(7038), GetResString(1635), mtWarning);
        (von ? REBis : REVon)->setFocus();
        return false;
    }
    // Clamped before the refusal check, so the check judges the very values that would be handed
    // out.
    TSondUserRange range{CBUserRange->isChecked(), std::clamp(*von, -kSondRangeLimit, kSondRangeLimit),
                         std::clamp(*bis, -kSondRangeLimit, kSondRangeLimit)};
    if (const std::optional<quint32> refusal =
            DataSeqUserRangeRefusal(range.UserRange, FLogScale, range.Von, range.Bis)) {
        ShowMessageDlg(GetResString(*refusal), GetResString(1635), mtWarning);
        REVon->setFocus();
        return false;
    }
    // Stored before accept() ends the modal loop, since the caller reads Result right after exec
    // returns.
    FResult = range;
    accept();
    return true;
}

bool ShowSondUserRangeDialog(TSondUserRange& Range, double AutoVon, double AutoBis, bool FocusBis, QPoint At,
                             bool LogScale)
{
    TFRMDLG_SondUserRange dialog;
    dialog.Prepare(Range, AutoVon, AutoBis, FocusBis, LogScale);
    dialog.adjustSize();
    dialog.move(At);
    if (dialog.exec() != QDialog::Accepted) return false;
    Range = dialog.Result();
    return true;
}
