/*
 * Binds a memo, two check boxes and a length field to a text parameter object and converts between
 * the two notations. FillEdits moves the stored values into the controls, and each change handler
 * writes its own value straight back and then posts a change code. Params looks the object up anew
 * on each call, so the handlers hold no copy of it. FInSetup is the shared switch: while it is set
 * the handlers return at once, which is what keeps filling from being taken for typing.
 */
#include "ui/graphics/frames/FRM_SimpleText.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_SimpleText)

QString GrfTextForMemo(const QString& Stored)
{
    QString text = Stored;
    // The pair has to go first. If single carriage returns were replaced before it, "b\r\nc" would
    // become "b\n\nc" and show an extra empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString GrfTextFromMemo(const QString& Memo)
{
    QString text = Memo;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // isSpace also covers line breaks, so one loop clears a mixed tail such as "\n\n  \n". Leading
    // blanks stay, and a text of nothing but blanks ends up empty.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

qint32 GrfWordBreakByStored(double Centimetres)
{
    // The limits apply before scaling, so the result lies between 100 and 5000: 0.2 gives 100, 2.5
    // gives 250 and 60 gives 5000.
    return qint32(std::lround(std::clamp(Centimetres, 1.0, 50.0) * 100.0));
}

namespace {

constexpr int kSimpleTextWidth = 340;

}  // namespace

TYFRM_SimpleText::TYFRM_SimpleText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kSimpleTextWidth, 190);
    TextMemo = new TQuarvoMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 6, kSimpleTextWidth - 16, 100);
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CBWordBreak = new TQuarvoCheckBox(panel);
    CBWordBreak->setObjectName(QStringLiteral("CBWordBreak"));
    CBWordBreak->setGeometry(8, 112, 320, 20);
    CBWordBreak->setText(GetResString(3055));
    LBBy = new TQuarvoLabel(panel);
    LBBy->setObjectName(QStringLiteral("LBBy"));
    LBBy->setGeometry(8, 138, 200, 16);
    const QString by = GetResString(3126);
    // The colon is added only when the resource text does not bring its own.
    LBBy->setText(by.endsWith(QLatin1Char(':')) ? by : by + QLatin1Char(':'));
    EdBreakBy = new TQuarvoSpinEdit(panel);
    EdBreakBy->setObjectName(QStringLiteral("EdBreakBy"));
    EdBreakBy->setGeometry(212, 135, 70, 22);
    EdBreakBy->SetSpinValueType(vtFloat);
    EdBreakBy->SetFloatDecimals(2);
    // The same limits as in GrfWordBreakByStored; change both together, or the field would accept
    // lengths that are stored differently.
    EdBreakBy->SetMinValue(1);
    EdBreakBy->SetMaxValue(50);
    EdBreakBy->SetIncrement(1);
    LBCm = new TQuarvoLabel(panel);
    LBCm->setObjectName(QStringLiteral("LBCm"));
    LBCm->setGeometry(288, 138, 40, 16);
    LBCm->setText(QStringLiteral("cm"));
    CBAllowQV = new TQuarvoCheckBox(panel);
    CBAllowQV->setObjectName(QStringLiteral("CBAllowQV"));
    CBAllowQV->setGeometry(8, 164, 320, 20);
    CBAllowQV->setText(GetResString(3623));

    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { TextMemoChange(); });
    // clicked comes from a user's click or click(), not from setChecked, whereas textChanged also
    // fires when code sets the text. The text handlers therefore depend on FInSetup during
    // filling.
    connect(CBWordBreak, &QCheckBox::clicked, this, [this] { CBWordBreakClick(); });
    if (auto* line = EdBreakBy->findChild<QLineEdit*>())
        connect(line, &QLineEdit::textChanged, this, [this] { EdBreakByChange(); });
    connect(CBAllowQV, &QCheckBox::clicked, this, [this] { CBAllowQVClick(); });
}

TYClass_TextParams* TYFRM_SimpleText::Params() const
{
    return QuarvoCast<TYClass_TextParams>(GetPropertyClassObject());
}

void TYFRM_SimpleText::SetStatus()
{
    // Reads the check box and not the parameters, so it also works for the help display, and must
    // run after the box has its new state.
    const bool on = CBWordBreak->isChecked();
    LBBy->setEnabled(on);
    EdBreakBy->setEnabled(on);
    LBCm->setEnabled(on);
}

void TYFRM_SimpleText::FillEdits()
{
    TYClass_TextParams* params = Params();
    if (!params) return;
    TextMemo->setPlainText(GrfTextForMemo(params->Text()));
    CBWordBreak->setChecked(params->WordBreak());
    // Dividing by 100.0 keeps the fraction: 250 shows as 2.5.
    EdBreakBy->SetValue(params->WordBreakBy() / 100.0);
    CBAllowQV->setChecked(params->AllowQuickConfig());
    SetStatus();
}

void TYFRM_SimpleText::TextMemoChange()
{
    TYClass_TextParams* params = Params();
    if (FInSetup || !params) return;
    // Only the stored text is trimmed. The memo keeps what was typed, so a blank at the end does
    // not vanish while the user is still going on to the next word.
    params->SetText(GrfTextFromMemo(TextMemo->toPlainText()));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SimpleText::CBWordBreakClick()
{
    TYClass_TextParams* params = Params();
    if (FInSetup || !params) return;
    params->SetWordBreak(CBWordBreak->isChecked());
    // A wrapped text may be widened by hand: the element's horizontal scaling.
    if (auto* element =
            QuarvoCast<TYClass_GraphicElementar>(params->GetParentClass(TYClass_GraphicElementar::QClass))) {
        // The style follows the flag in both directions. Parameters without such an element above
        // them just keep the flag.
        if (params->WordBreak())
            element->AddStyle(TYClass_GraphicElementar::kStyleCanScaleH);
        else
            element->RemoveStyle(TYClass_GraphicElementar::kStyleCanScaleH);
    }
    SetStatus();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SimpleText::EdBreakByChange()
{
    TYClass_TextParams* params = Params();
    if (FInSetup || !params) return;
    // A field emptied while retyping counts as 1 cm and stores 100.
    params->SetWordBreakBy(GrfWordBreakByStored(EdBreakBy->IsEmpty() ? 1.0 : EdBreakBy->Value()));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SimpleText::CBAllowQVClick()
{
    TYClass_TextParams* params = Params();
    if (FInSetup || !params) return;
    params->SetAllowQuickConfig(CBAllowQV->isChecked());
    // Posts Modified, where the other handlers of this frame post Recalculate.
    PropertyChange(GrfChange::Modified);
}

void TYFRM_SimpleText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Without the guard the sample text and the length would run through the change handlers and
    // overwrite the parameters of a bound object.
    InSetupGuard([&] {
        TextMemo->setPlainText(GetResString(1008));
        EdBreakBy->SetValue(5);
        CBWordBreak->setChecked(false);
        SetStatus();
    });
}
