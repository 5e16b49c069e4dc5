/*
 * Edits a log's text macro: its kind, the user's own wording and three switches. Text passes
 * LogMacroShown on its way into the memo and LogMacroStored on its way back to the bound
 * TYClass_LogTextMacro. Choosing a generated kind replaces the macro with the default one, while
 * the user's text is parked in the frame until that kind is chosen again or another object is
 * bound. The handlers do nothing during set-up or without a bound macro.
 */
#include "ui/logs/frames/log/FRM_LogTexts.h"

#include "core/TY_Resources.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

QUARVO_FRAME_IMPL(TYFRM_LogTextMacro)

QString LogMacroStored(const QString& Shown)
{
    QString text = Shown;
    // isSpace also covers carriage returns and line feeds, so "$A$", two blanks and two line ends
    // shrink to "$A$" in this one loop. The empty test comes first because back() needs at least
    // one character.
    while (!text.isEmpty() && (text.back().isSpace()))
        text.chop(1);
    // Pairs must be joined before lone line feeds are turned; in the other order "\r\n" would
    // become "\r\r", two line breaks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

QString LogMacroShown(const QString& Stored)
{
    QString text = Stored;
    // Reduces pairs first, since a "\r\n" already in the text would otherwise grow to "\r\n\n" in
    // the next step.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
    return text;
}

namespace {

constexpr int kTextFrameWidth = 340;

// QCheckBox does not wrap its text, so a wrapping label stands beside a box without text. At 28 it
// clears the box, which spans 8 to 28, and its width of 304 ends at 332 like the memo.
QLabel* ToggleLabel(QWidget* Parent, const char* Name, int Top, quint32 Text)
{
    QLabel* l = GrfLabel(Parent, Name, QRect(28, Top, kTextFrameWidth - 36, 32), GetResString(Text));
    l->setWordWrap(true);
    return l;
}

}  // namespace

TYFRM_LogTextMacro::TYFRM_LogTextMacro(QWidget* Parent)
    : TY3PropertyFrame(Parent), DefaultMacro([](TYClass_LogTextMacro& M) {
          // The frame info handler is asked first, then the objects above the macro. If neither
          // gives a log the result is an empty string, which RBClick stores like any other
          // default.
          TYClass_DrawLog* log = QuarvoCast<TYClass_DrawLog>(M.GetFrameInfoHandler());
          if (!log) log = GrfAbove<TYClass_DrawLog>(&M);
          QString macro;
          if (log) log->GetDefaultTextMacro(macro);
          return macro;
      })
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kTextFrameWidth, 300);
    resize(kTextFrameWidth, 300);
    GrfGroup(panel, "GBArt", 8, 4, 324, 64, GetResString(1071));
    RBKlar = GrfRadio(panel, "RBKlar", 16, 22, 150, GetResString(1160));
    RBCode = GrfRadio(panel, "RBCode", 170, 22, 150, GetResString(1161));
    RBDIN = GrfRadio(panel, "RBDIN", 16, 44, 150, GetResString(1162));
    RBUser = GrfRadio(panel, "RBUser", 170, 44, 150, GetResString(1163));
    TextMemo = new TQuarvoMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 74, 324, 96);
    BTCreate = new TQuarvoButton(panel);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(GetResString(3138) + QStringLiteral("..."));
    BTCreate->setGeometry(8, 174, 120, 24);
    CBUseBS = GrfCheck(panel, "CBUseBS", 8, 206, 20, QString());
    LBUseBS = ToggleLabel(panel, "LBUseBS", 206, 2653);
    CBReduce = GrfCheck(panel, "CBReduce", 8, 242, 20, QString());
    LBReduce = ToggleLabel(panel, "LBReduce", 242, 1080);
    CBIgnoreUnkown = GrfCheck(panel, "CBIgnoreUnkown", 8, 270, 20, QString());
    LBIgnoreUnkown = ToggleLabel(panel, "LBIgnoreUnkown", 270, 4061);
    for (TQuarvoRadioButton* b : {RBKlar, RBCode, RBDIN, RBUser})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    // Unlike clicked, textChanged also fires when code sets the text, so a change that must not be
    // stored has to run under InSetupGuard.
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { TextMemoChange(); });
    connect(BTCreate, &QPushButton::clicked, this, [this] { BTCreateClick(); });
    for (TQuarvoCheckBox* c : {CBUseBS, CBReduce, CBIgnoreUnkown})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    // QLabel has no clicked signal; eventFilter passes clicks on to the box beside it.
    for (QLabel* l : {LBUseBS, LBReduce, LBIgnoreUnkown})
        l->installEventFilter(this);
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_LogTextMacro* TYFRM_LogTextMacro::Macro() const
{
    return QuarvoCast<TYClass_LogTextMacro>(GetPropertyClassObject());
}

// The comparison needs the old object, so it stands before the base call. Binding the same object
// again keeps the parked macro.
void TYFRM_LogTextMacro::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The user's macro kept aside belongs to the object it was typed for.
    if (AProperty != GetPropertyClassObject()) {
        FUserMacro.clear();
        FHasUserMacro = false;
    }
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_LogTextMacro::FillEdits()
{
    TYClass_LogTextMacro* m = Macro();
    if (!m) return;
    // A kind other than the three named ones is shown as the user's own.
    switch (m->TextType()) {
    case TWB_WhatText::DIN: RBDIN->setChecked(true); break;
    case TWB_WhatText::SEP: RBCode->setChecked(true); break;
    case TWB_WhatText::Klartext: RBKlar->setChecked(true); break;
    default: RBUser->setChecked(true); break;
    }
    TextMemo->setPlainText(LogMacroShown(m->TextMacro()));
    // The box shows the opposite of the stored flag: false is shown as checked. CBClick inverts it
    // again when storing.
    CBUseBS->setChecked(!m->IgnoreBackSlashInDBFields());
    CBIgnoreUnkown->setChecked(m->IgnoreUnknownFields());
    CBReduce->setChecked(m->Reduce());
    Status();
}

// Goes by the radio button and not by the object, so the button must be set first.
void TYFRM_LogTextMacro::Status()
{
    const bool user = RBUser->isChecked();
    TextMemo->setReadOnly(!user);
    TextMemo->setEnabled(user);
    BTCreate->setEnabled(user);
}

void TYFRM_LogTextMacro::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        RBKlar->setChecked(true);
        CBUseBS->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$DEPTH$ $STRAT$ $[,]PETRO$"));
        TextMemo->setEnabled(false);
    });
}

void TYFRM_LogTextMacro::RBClick()
{
    TYClass_LogTextMacro* m = Macro();
    if (FInSetup || !m) return;
    // Read before SetTextType overwrites it. Only leaving UserDef parks the text; going on from
    // SEP to DIN must not replace the parked macro with a generated one.
    const TWB_WhatText before = m->TextType();
    const TWB_WhatText type = RBKlar->isChecked()   ? TWB_WhatText::Klartext
                              : RBCode->isChecked() ? TWB_WhatText::SEP
                              : RBDIN->isChecked()  ? TWB_WhatText::DIN
                                                    : TWB_WhatText::UserDef;
    if (before == TWB_WhatText::UserDef && type != TWB_WhatText::UserDef) {
        // Kept in the frame, so a slip of the mouse loses no typed macro.
        FUserMacro = m->TextMacro();
        FHasUserMacro = true;
    }
    // Stored before DefaultMacro is called, which receives only the object and can learn the new
    // kind from it alone.
    m->SetTextType(type);
    // Turning to UserDef with nothing parked runs neither branch, so the generated macro stays as
    // a text to start from. The separate flag lets a parked empty macro count as one.
    if (type != TWB_WhatText::UserDef) {
        const QString macro = DefaultMacro ? DefaultMacro(*m) : QString();
        m->SetTextMacro(macro);
        InSetupGuard([&] { TextMemo->setPlainText(LogMacroShown(macro)); });
    } else if (FHasUserMacro) {
        m->SetTextMacro(FUserMacro);
        InSetupGuard([&] { TextMemo->setPlainText(LogMacroShown(FUserMacro)); });
    }
    Status();
    PropertyChange(GrfChange::RecalculatePictures);
}

// Runs for each change of the text. The memo is not rewritten, so a trailing blank stays visible
// while typing although it is not stored.
void TYFRM_LogTextMacro::TextMemoChange()
{
    TYClass_LogTextMacro* m = Macro();
    if (FInSetup || !m) return;
    m->SetTextMacro(LogMacroStored(TextMemo->toPlainText()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogTextMacro::BTCreateClick()
{
    TYClass_LogTextMacro* m = Macro();
    if (FInSetup || !m || !EditMacro) return;
    QString macro = LogMacroStored(TextMemo->toPlainText());
    // Left outside InSetupGuard on purpose of the flow: the new text fires textChanged, and
    // TextMemoChange then stores it and posts the code. If the editor returns false nothing
    // changes.
    if (EditMacro(m, 2, GetResString(1941), QString(), macro)) TextMemo->setPlainText(LogMacroShown(macro));
}

// The last branch takes whatever box is left, so a further box needs a test of its own.
void TYFRM_LogTextMacro::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_LogTextMacro* m = Macro();
    if (FInSetup || !m) return;
    if (Box == CBUseBS)
        m->SetIgnoreBackSlashInDBFields(!CBUseBS->isChecked());
    else if (Box == CBReduce)
        m->SetReduce(CBReduce->isChecked());
    else
        m->SetIgnoreUnknownFields(CBIgnoreUnkown->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

bool TYFRM_LogTextMacro::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        TQuarvoCheckBox* box = Watched == LBUseBS          ? CBUseBS
                               : Watched == LBReduce       ? CBReduce
                               : Watched == LBIgnoreUnkown ? CBIgnoreUnkown
                                                           : nullptr;
        if (box && box->isEnabled()) {
            // click() emits clicked, so CBClick stores the value just as for a click on the box
            // itself. Returning true keeps the release from the label.
            box->click();
            return true;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}
