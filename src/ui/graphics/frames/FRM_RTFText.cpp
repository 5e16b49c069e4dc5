/*
 * Edits the text of a text parameter object either as plain text in a memo or as RTF in an
 * embedded sub-frame, together with word wrap and the quick settings flag; a derived frame adds
 * translation, backslash and macro options for variable texts. SetPropertyClassObject picks the
 * object, FillEdits copies it into the edits, and the edits' handlers write back through the
 * object's setters and then report a PropertyChange. FInSetup keeps handlers from writing while
 * code fills the edits, so such filling belongs inside InSetupGuard. The panels are stacked by
 * Relayout, which has to run whenever one is shown or hidden.
 */
#include "ui/graphics/frames/FRM_RTFText.h"

#include "core/IQuarvoRTFTextElement.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/IQuarvoReportTextParams.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/FRM_BasicRTF.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_SimpleText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTextEdit>

QUARVO_FRAME_IMPL(TYFRM_RTFSimpleText)
QUARVO_FRAME_IMPL(TYFRM_RTFVarTextMacro)

namespace {

constexpr int kRTFTextFrameWidth = 340;
constexpr int kRTFPanelGap = 2;

// The panel starts at the top left corner; only its width and height count here, as Relayout
// assigns the vertical position.
TQuarvoPanel* RTFTextPanel(QWidget* Parent, const char* Name, int Height)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    p->setGeometry(0, 0, kRTFTextFrameWidth, Height);
    return p;
}

// The nearest object above that is a drawing's text element.
TY_Quarvo* RTFTextElementAbove(TY_Quarvo* Object)
{
    // The search starts at the parent, so the object itself is never the result. A null object, or
    // a chain without a text element, gives null.
    for (TY_Quarvo* o = Object ? Object->ParentQuarvo : nullptr; o; o = o->ParentQuarvo)
        if (dynamic_cast<IQuarvoRTFTextElement*>(o)) return o;
    return nullptr;
}

}  // namespace

// ---- Simple or formatted text ----------------------------------------------------------------------

TYFRM_RTFSimpleText::TYFRM_RTFSimpleText(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height of 400 is provisional: the first Relayout, at the end of the constructor,
    // replaces it with the height of the visible panels.
    TQuarvoPanel* panel = CreateFramePanel(this, kRTFTextFrameWidth, 400);
    PNChoice = RTFTextPanel(panel, "PNChoice", 26);
    RBSimple = new TQuarvoRadioButton(PNChoice);
    RBSimple->setObjectName(QStringLiteral("RBSimple"));
    RBSimple->setGeometry(8, 4, 150, 20);
    RBSimple->setText(GetResString(3696));
    RBRTF = new TQuarvoRadioButton(PNChoice);
    RBRTF->setObjectName(QStringLiteral("RBRTF"));
    RBRTF->setGeometry(170, 4, 160, 20);
    RBRTF->setText(GetResString(3697));
    auto* choice = new QButtonGroup(this);
    choice->addButton(RBSimple);
    choice->addButton(RBRTF);
    // clicked is emitted for clicks but not for setChecked, so filling the frame does not start a
    // conversion. The memo and the spin edit are connected to textChanged, which code triggers
    // too; their handlers depend on FInSetup.
    connect(RBSimple, &QRadioButton::clicked, this, [this] { OnChooseClick(); });
    connect(RBRTF, &QRadioButton::clicked, this, [this] { OnChooseClick(); });

    PNSimple = RTFTextPanel(panel, "PNSimple", 120);
    TextMemo = new TQuarvoMemo(PNSimple);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 2, kRTFTextFrameWidth - 16, 116);
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { TextMemoChange(); });

    PNRTF = RTFTextPanel(panel, "PNRTF", 220);
    RTFFrame = static_cast<TYFRM_BasicRTF*>(CreatePropertySubFrame(TYFRM_BasicRTF::QFrameClass, PNRTF, this,
                                                                   QStringLiteral("SubFrameRTF"), 0, 0));
    RTFFrame->setGeometry(PNRTF->rect());

    PNWordBreak = RTFTextPanel(panel, "PNWordBreak", 50);
    CBWordBreak = GrfCheck(PNWordBreak, "CBWordBreak", 8, 2, 300, GetResString(3055));
    LBBy = GrfLabel(PNWordBreak, "LBBy", 8, 28, 190, GrfLabelColon(GetResString(3126)));
    EdBreakBy = new TQuarvoSpinEdit(PNWordBreak);
    EdBreakBy->setObjectName(QStringLiteral("EdBreakBy"));
    EdBreakBy->setGeometry(200, 24, 70, 22);
    EdBreakBy->SetSpinValueType(vtFloat);
    EdBreakBy->SetFloatDecimals(2);
    // The edit shows centimetres from 1 to 50, while the parameters hold hundredths of the shown
    // number.
    EdBreakBy->SetMinValue(1);
    EdBreakBy->SetMaxValue(50);
    EdBreakBy->SetIncrement(1);
    LBCm = GrfLabel(PNWordBreak, "LBCm", 276, 28, 40, QStringLiteral("cm"));
    connect(CBWordBreak, &QCheckBox::clicked, this, [this] { CBWordBreakClick(); });
    // Listening to the inner line edit catches typing as well as the spin buttons.
    if (auto* line = EdBreakBy->findChild<QLineEdit*>())
        connect(line, &QLineEdit::textChanged, this, [this] { EdBreakByChange(); });

    PNQV = RTFTextPanel(panel, "PNQV", 26);
    CBAllowQV = GrfCheck(PNQV, "CBAllowQV", 8, 2, 320, GetResString(3623));
    connect(CBAllowQV, &QCheckBox::clicked, this, [this] { CBAllowQVClick(); });
    ShowPanels(false);
}

// The result is null when the frame's object is no text parameter object, so callers test it
// before they read or write.
TYClass_TextParams* TYFRM_RTFSimpleText::Params() const
{
    return QuarvoCast<TYClass_TextParams>(FPropQuarvo);
}

// The RTF sub-frame gets the same object, so both ways of editing work on one text. ParentDrawText
// is looked up from the object's parents, so it has to be found anew for each object.
void TYFRM_RTFSimpleText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    RTFFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentDrawText = RTFTextElementAbove(AProperty);
}

// Moves the visible panels below each other with a gap of 2 and fits the frame to them. For plain
// text with the wrap panel, the tops are 0, 28, 150 and 202 and the height becomes 230; for
// formatted text they are 0, 28 and 250 and the height is 278.
void TYFRM_RTFSimpleText::Relayout()
{
    int top = 0;
    for (TQuarvoPanel* p : {PNChoice, PNSimple, PNRTF, PNMiddle, PNWordBreak, PNQV}) {
        // The null test covers PNMiddle, which only the variable text frame sets, after the base
        // constructor has already laid out once. isHidden() is used because isVisible() is false
        // for every panel as long as the frame itself is not shown.
        if (!p || p->isHidden()) continue;
        p->move(0, top);
        top += p->height() + kRTFPanelGap;
    }
    TQuarvoPanel* panel = FindFramePanel();
    panel->resize(panel->width(), top);
    resize(width(), top);
}

void TYFRM_RTFSimpleText::ShowPanels(bool Formatted)
{
    PNRTF->setVisible(Formatted);
    PNSimple->setVisible(!Formatted);
    // The wrap settings are offered for plain text only, since switching to formatted text turns
    // wrapping on by itself. FWordBreakPanelAllowed can rule the panel out altogether.
    PNWordBreak->setVisible(!Formatted && FWordBreakPanelAllowed);
    Relayout();
}

void TYFRM_RTFSimpleText::SetStatus()
{
    const bool on = CBWordBreak->isChecked();
    LBBy->setEnabled(on);
    EdBreakBy->setEnabled(on);
    LBCm->setEnabled(on);
}

void TYFRM_RTFSimpleText::FillEdits()
{
    // The sub-frame is filled even if the object turns out to have no text parameters.
    RTFFrame->SetupEdits();
    const TYClass_TextParams* params = Params();
    if (!params) return;
    if (params->AsRTF()) {
        RBRTF->setChecked(true);
    } else {
        RBSimple->setChecked(true);
        // The memo is filled for plain text only; for formatted text, Text() holds RTF source that
        // must not appear there.
        TextMemo->setPlainText(GrfTextForMemo(params->Text()));
    }
    ShowPanels(params->AsRTF());
    CBWordBreak->setChecked(params->WordBreak());
    // A stored 150 is shown as 1.50.
    EdBreakBy->SetValue(params->WordBreakBy() / 100.0);
    CBAllowQV->setChecked(params->AllowQuickConfig());
    SetStatus();
}

void TYFRM_RTFSimpleText::TextMemoChange()
{
    TYClass_TextParams* params = Params();
    // setPlainText also fires textChanged. Without the FInSetup test, filling the memo would write
    // the text back and report a change nobody made.
    if (FInSetup || !params) return;
    params->SetText(GrfTextFromMemo(TextMemo->toPlainText()));
    PropertyChange(PropsMessage());
    // The element's node shows the start of its text.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // ParentDrawText is null for report texts and for objects without a text element above; then
    // there is no node name to refresh.
    if (ParentDrawText) ParentDrawText->TreeViewUI_RefreshNodeName();
}

// Stores the wrap flag and keeps the enclosing element's scaling style in step with it. Params()
// is used untested, so callers must have checked it.
void TYFRM_RTFSimpleText::SetWordBreak(bool On)
{
    TYClass_TextParams* params = Params();
    params->SetWordBreak(On);
    // A wrapped text may be widened by hand: the element's horizontal scaling.
    if (auto* element =
            QuarvoCast<TYClass_GraphicElementar>(params->GetParentClass(TYClass_GraphicElementar::QClass))) {
        // Turning wrapping off takes the style away again, so a text that no longer wraps cannot
        // be widened by hand.
        if (On)
            element->AddStyle(TYClass_GraphicElementar::kStyleCanScaleH);
        else
            element->RemoveStyle(TYClass_GraphicElementar::kStyleCanScaleH);
    }
}

void TYFRM_RTFSimpleText::CBWordBreakClick()
{
    if (FInSetup || !Params()) return;
    SetWordBreak(CBWordBreak->isChecked());
    SetStatus();
    PropertyChange(PropsMessage());
}

void TYFRM_RTFSimpleText::EdBreakByChange()
{
    if (FInSetup || !Params()) return;
    // This runs at every change of the edit's text, so intermediate values are stored while the
    // user types.
    Params()->SetWordBreakBy(GrfWordBreakByStored(EdBreakBy->Value()));
    PropertyChange(PropsMessage());
}

void TYFRM_RTFSimpleText::CBAllowQVClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetAllowQuickConfig(CBAllowQV->isChecked());
    // Only the layout's quick settings read it.
    PropertyChange(GrfChange::Modified);
}

// Converts the text between plain and formatted after a click on one of the radio buttons. The
// flag, the text, the edits and the visible panels change together under the guard; the change is
// reported once afterwards.
void TYFRM_RTFSimpleText::OnChooseClick()
{
    TYClass_TextParams* params = Params();
    if (FInSetup || !params) return;
    const bool toFormatted = RBRTF->isChecked();
    // A click on the button already chosen must not convert again: RTF source would otherwise be
    // taken for plain text and wrapped in RTF a second time.
    if (toFormatted == params->AsRTF()) return;
    if (!toFormatted) {
        // Only the way to plain text asks, because it keeps the characters and loses the
        // formatting. No is the default answer.
        const int answer =
            AskMessageDlgRes(3698, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation);
        if (answer != mrYes) {
            // The click has already moved the radio button, so it is set back to match the
            // parameters, which are still formatted.
            InSetupGuard([this] { RBRTF->setChecked(true); });
            RTFFrame->RichEdit()->setFocus();
            return;
        }
    }
    // Filling the memo or the RTF editor fires their change signals. The guard keeps the memo's
    // handler from storing text halfway through the conversion.
    InSetupGuard([&] {
        if (!toFormatted) {
            params->SetAsRTF(false);
            TextMemo->setPlainText(RTFFrame->RichEdit()->toPlainText());
            // The text takes the way through the memo, so it is stored in the same form as if it
            // had been typed there.
            params->SetText(GrfTextFromMemo(TextMemo->toPlainText()));
        } else {
            params->SetAsRTF(true);
            const QString text = GrfTextForMemo(params->Text());
            // With a text element above, the sub-frame builds the content with that element at
            // hand; otherwise, as for a report text, the bare text is put in.
            if (auto* element = dynamic_cast<IQuarvoRTFTextElement*>(ParentDrawText))
                RTFFrame->SetContentFromFrame(text, element);
            else
                RTFFrame->RichEdit()->setPlainText(text);
            // The text is read back from the editor, so the parameters hold RTF source that
            // matches what the editor shows.
            params->SetText(GetCxRichEditRTFString(*RTFFrame->RichEdit()));
            // Formatted text is set to wrap. The box is checked although its panel is about to be
            // hidden, so it is right if the user returns to plain text, where wrapping then stays
            // on.
            SetWordBreak(true);
            CBWordBreak->setChecked(true);
        }
        ShowPanels(toFormatted);
    });
    // The font below the text output gets another frame by the text's kind.
    if (auto* textOut = QuarvoCast<TYClass_TextOut>(params->GetParentClass(TYClass_TextOut::QClass)))
        textOut->Font()->TreeViewUI_RefreshNodeName();
    PropertyChange(PropsMessage());
    SetStatus();
}

// Fills the frame with sample contents instead of an object's values: plain text, a width of 5 and
// wrapping off. The guard keeps the samples from being written to an object.
void TYFRM_RTFSimpleText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        RBSimple->setChecked(true);
        ShowPanels(false);
        TextMemo->setPlainText(GetResString(1008));
        EdBreakBy->SetValue(5);
        CBWordBreak->setChecked(false);
        SetStatus();
    });
}

// ---- Variable text ---------------------------------------------------------------------------------

TYFRM_RTFVarTextMacro::TYFRM_RTFVarTextMacro(QWidget* Parent) : TYFRM_RTFSimpleText(Parent)
{
    // The check box's text moves to a label of its own.
    CBWordBreak->setText(QString());
    // The box shrinks to its square so that it does not cover the label that starts at 28.
    CBWordBreak->resize(20, 20);
    LBWordBreak = GrfLabel(PNWordBreak, "LBWordBreak", 28, 4, 270, GetResString(3055));

    PNOptions = RTFTextPanel(FindFramePanel(), "PNOptions", 124);
    // PNMiddle is the place Relayout keeps between the text and the wrap panel. With 124 plus the
    // gap, the panels below move down by 126, the wrap panel of a plain text from 150 to 276.
    PNMiddle = PNOptions;
    LBNorm = GrfLabel(PNOptions, "LBNorm", 8, 6, 80, GrfLabelColon(GetResString(1128)));
    CBL_TRC = new QComboBox(PNOptions);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(92, 2, 240, 22);
    // activated is emitted only when the user picks an entry, so filling the list does not store a
    // translation.
    connect(CBL_TRC, &QComboBox::activated, this, [this] { CBL_TRCChange(); });
    // Makes a box without text and, 20 pixels to its right, the label that carries the text. The
    // box is returned, the label comes back through the reference, and the event filter makes it
    // clickable.
    auto option = [this](const char* Box, const char* Label, int Top, quint32 Text, TQuarvoLabel*& Lb) {
        TQuarvoCheckBox* c = GrfCheck(PNOptions, Box, 8, Top, 20, QString());
        Lb = GrfLabel(PNOptions, Label, 28, Top + 2, 300, GetResString(Text));
        Lb->installEventFilter(this);
        return c;
    };
    CBUseBS = option("CBUseBS", "LBUseBS", 28, 2653, LBUseBS);
    CBReplaceBS = option("CBReplaceBS", "LBReplaceBS", 50, 3020, LBReplaceBS);
    CBIgnoreUnkown = option("CBIgnoreUnkown", "LBIgnoreUnkown", 72, 4061, LBIgnoreUnkown);
    connect(CBUseBS, &QCheckBox::clicked, this, [this] { CBUseBSClick(); });
    connect(CBReplaceBS, &QCheckBox::clicked, this, [this] { CBReplaceBSClick(); });
    connect(CBIgnoreUnkown, &QCheckBox::clicked, this, [this] { CBIgnoreUnkownClick(); });
    LBWordBreak->installEventFilter(this);
    BTCreate = new TQuarvoButton(PNOptions);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setGeometry(8, 96, 120, 24);
    BTCreate->setText(GetResString(3138) + QStringLiteral("..."));
    connect(BTCreate, &QPushButton::clicked, this, [this] { BTCreateClick(); });
    // The base constructor laid out the panels before PNOptions existed, so the layout is done
    // once more with it.
    ShowPanels(false);
}

namespace {
// A clickable label toggles its box, whose own handler writes.
void RTFToggleBox(TQuarvoCheckBox* Box)
{
    // click() is needed because the handlers are connected to clicked, which setChecked would not
    // emit. The label of a disabled box does nothing.
    if (Box->isEnabled()) Box->click();
}
}  // namespace

void TYFRM_RTFVarTextMacro::LBUseBSClick()
{
    RTFToggleBox(CBUseBS);
}

void TYFRM_RTFVarTextMacro::LBReplaceBSClick()
{
    RTFToggleBox(CBReplaceBS);
}

void TYFRM_RTFVarTextMacro::LBIgnoreUnkownClick()
{
    RTFToggleBox(CBIgnoreUnkown);
}

void TYFRM_RTFVarTextMacro::LBWordBreakClick()
{
    RTFToggleBox(CBWordBreak);
}

// Turns a mouse release on one of the four labels into a click on its box. The event is not
// swallowed but goes on to the base class.
bool TYFRM_RTFVarTextMacro::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease) {
        if (Watched == LBUseBS) LBUseBSClick();
        if (Watched == LBReplaceBS) LBReplaceBSClick();
        if (Watched == LBIgnoreUnkown) LBIgnoreUnkownClick();
        if (Watched == LBWordBreak) LBWordBreakClick();
    }
    return TYFRM_RTFSimpleText::eventFilter(Watched, Event);
}

void TYFRM_RTFVarTextMacro::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // A report object is not itself the text but hands out its text parameters, and these become
    // the frame's object so that Params() works as usual.
    if (auto* report = dynamic_cast<IQuarvoReportTextParams*>(AProperty)) {
        TYClass_TextParams* params = report->ReportTextParams();
        // The call goes past the simple frame's version, which would search for a drawing's text
        // element that a report text does not use.
        TY3PropertyFrame::SetPropertyClassObject(params, AParentFrameHandler);
        RTFFrame->SetPropertyClassObject(params, AParentFrameHandler);
        ParentDrawText = nullptr;
        PropsMessageValue = 203;
        // Hiding the panel alone would not last, as the next ShowPanels for plain text would show
        // it again; the flag prevents that. Relayout then closes the gap.
        FWordBreakPanelAllowed = false;
        PNWordBreak->hide();
        Relayout();
        return;
    }
    TYFRM_RTFSimpleText::SetPropertyClassObject(AProperty, AParentFrameHandler);
    PropsMessageValue = 202;
}

void TYFRM_RTFVarTextMacro::FillEdits()
{
    TYFRM_RTFSimpleText::FillEdits();
    const TYClass_TextParams* params = Params();
    if (!params) return;
    // The list is built anew at each filling, so the old entries have to go first.
    CBL_TRC->clear();
    TQuarvoTextList names;
    QuarvoTranslationTypeCatalogue().GetTypeNamesAuto(names);
    // Sorted, the automatic entry first as it stands.
    QStringList texts;
    for (const TQuarvoTextItem& n : names)
        texts << n.Text;
    // Only the entries after the first are sorted, without regard to case: "Auto, b, A" becomes
    // "Auto, A, b".
    if (texts.size() > 1) {
        QStringList rest = texts.mid(1);
        rest.sort(Qt::CaseInsensitive);
        texts = QStringList{texts.first()} + rest;
    }
    for (const QString& t : texts) {
        // The numeric descriptor: the ID between the last brackets, 0 for the automatic entry.
        const int open = t.lastIndexOf(QLatin1Char('['));
        const int close = t.lastIndexOf(QLatin1Char(']'));
        bool ok = false;
        // In "Abc [12]" the brackets stand at 4 and 7, so two characters from position 5 give 12.
        // Missing brackets or anything but a number between them give 0.
        const int id = open >= 0 && close > open ? t.mid(open + 1, close - open - 1).toInt(&ok) : 0;
        CBL_TRC->addItem(t, ok ? id : 0);
    }
    // findData returns -1 for a translation that is not in the list; the first entry is then
    // shown.
    CBL_TRC->setCurrentIndex(std::max(CBL_TRC->findData(int(params->Translation())), 0));
    // The box says "use" where the parameters store "ignore", so the value is inverted here and
    // again in CBUseBSClick.
    CBUseBS->setChecked(!params->IgnoreDBBackSlash());
    CBReplaceBS->setChecked(params->ReplaceDBBackSlash());
    CBIgnoreUnkown->setChecked(params->IgnoreUnknownFields());
    SetStatus();
}

void TYFRM_RTFVarTextMacro::SetStatus()
{
    TYFRM_RTFSimpleText::SetStatus();
    // A site plan places its variable texts itself.
    const quint16 sitePlan = QuarvoTableClassID(QStringLiteral("TYClass_SitePlan"));
    const bool inSitePlan = FPropQuarvo && sitePlan != 0 && FPropQuarvo->HasAsParent(sitePlan);
    // Only the box and its label are locked. The width edit keeps the state the base class gave it
    // from the box.
    CBWordBreak->setEnabled(!inSitePlan);
    LBWordBreak->setEnabled(!inSitePlan);
}

void TYFRM_RTFVarTextMacro::CBL_TRCChange()
{
    if (FInSetup || !Params()) return;
    // The ID comes from the entry's data and not from its position, which sorting has changed.
    Params()->SetTranslation(quint8(CBL_TRC->currentData().toInt()));
    PropertyChange(PropsMessage());
}

void TYFRM_RTFVarTextMacro::CBUseBSClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetIgnoreDBBackSlash(!CBUseBS->isChecked());
    PropertyChange(PropsMessage());
}

void TYFRM_RTFVarTextMacro::CBReplaceBSClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetReplaceDBBackSlash(CBReplaceBS->isChecked());
    PropertyChange(PropsMessage());
}

void TYFRM_RTFVarTextMacro::CBIgnoreUnkownClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetIgnoreUnknownFields(CBIgnoreUnkown->isChecked());
    PropertyChange(PropsMessage());
}

// Lets the user edit the text in the macro dialog, working on a copy: RTF source for formatted
// text, the memo's contents for plain text. If the dialog is cancelled, neither the edits nor the
// parameters change.
void TYFRM_RTFVarTextMacro::BTCreateClick()
{
    TYClass_TextParams* params = Params();
    if (!params) return;
    const bool formatted = params->AsRTF();
    QString macro = formatted ? GetCxRichEditRTFString(*RTFFrame->RichEdit()) : TextMemo->toPlainText();
    if (!EditMacroTextDlgOptions(FPropQuarvo, 0, GetResString(1941), tedmt_makro,
                                 formatted ? MacroOptionRichText : quint8(0), macro, GetCenterPos()))
        return;
    // The edits' own change handling stores the text.
    if (formatted)
        SetCxRichEditRTFString(macro, *RTFFrame->RichEdit());
    else
        TextMemo->setPlainText(macro);
}

void TYFRM_RTFVarTextMacro::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_RTFSimpleText::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The base class has put in its own sample text, so the macro sample has to be set after it.
    // The list gets a single entry with the ID 0.
    InSetupGuard([&] {
        TextMemo->setPlainText(QStringLiteral("$LONGNAME$"));
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038), 0);
        CBUseBS->setChecked(true);
        // Mode 1 shows the frame as for a report text, without the wrap panel.
        if (HelpCtrlClassMode == 1) {
            FWordBreakPanelAllowed = false;
            PNWordBreak->hide();
            Relayout();
        }
    });
}
