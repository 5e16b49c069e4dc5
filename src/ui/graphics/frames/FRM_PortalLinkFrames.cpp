/*
 * Builds the property frames for a graphic's web links, their conditions and its portal output
 * settings. A frame's constructor places the controls and connects them, FillEdits copies the
 * edited object's values into them, and a handler writes one value back and posts a change code.
 * Handlers do nothing while FInSetup is set or when there is no object of the expected class.
 * Frames made of macro strings share TYFRM_GrfLinkEdits, which drives its edits from a table of
 * definitions. Where a dialog supplies a value for an editable field, it is put into the field,
 * and the field's change signal does the storing.
 */
#include "ui/graphics/frames/FRM_PortalLinkFrames.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"

#include <QFocusEvent>
#include <QLabel>

#include <cmath>

// TYFRM_GrfLinkEdits has no entry in this list: it is the shared base of the macro frames and
// takes a panel height that each subclass chooses.
QUARVO_FRAME_IMPL(TYFRM_YLLink)
QUARVO_FRAME_IMPL(TYFRM_YLConditionLink)
QUARVO_FRAME_IMPL(TYFRM_YLConditionLink_NameOnly)
QUARVO_FRAME_IMPL(TYFRM_YLPortalLink)
QUARVO_FRAME_IMPL(TYFRM_YLGetPortalPage)
QUARVO_FRAME_IMPL(TYFRM_YLGetPortalData)
QUARVO_FRAME_IMPL(TYFRM_YLGetPortalReport)
QUARVO_FRAME_IMPL(TYFRM_YLGoToPage)
QUARVO_FRAME_IMPL(TYFRM_YLGoToURL)
QUARVO_FRAME_IMPL(TYFRM_YLShowDocument)
QUARVO_FRAME_IMPL(TYFRM_YLObjectID)
QUARVO_FRAME_IMPL(TYFRM_YLQuery)
QUARVO_FRAME_IMPL(TYFRM_YLQueryParam)
QUARVO_FRAME_IMPL(TYFRM_YLQLSettingParam)
QUARVO_FRAME_IMPL(TYFRM_YLQLSetting)
QUARVO_FRAME_IMPL(TYFRM_YLGraphicWebConfig)
QUARVO_FRAME_IMPL(TYFRM_WebCacheConfig)
QUARVO_FRAME_IMPL(TYFRM_YLTextRenderOptions)
QUARVO_FRAME_IMPL(TYFRM_YLGraphicPortalConfig)

QString GrfFieldListTitle(const QString& What)
{
    // The argument goes between a fixed prefix and a colon: "Available layouts" gives "Available
    // data fields / Available layouts:".
    return QStringLiteral("Available data fields / ") + What + QLatin1Char(':');
}

namespace {

// The models keep bare carriage returns; the memos show line feeds.
QString PortalMemoText(const QString& Stored)
{
    // Pairs have to be replaced before single carriage returns. For "a\r\nb" the first step gives
    // "a\nb"; in the other order the pair would become two line feeds and the memo would show an
    // empty line.
    QString t = Stored;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString PortalStoredText(const QString& Memo)
{
    // Counterpart of PortalMemoText for the way back. A round trip normalises the line ends: a
    // stored "a\r\nb" is shown as "a\nb" and comes back as "a\rb", so pairs do not survive an
    // edit.
    QString t = Memo;
    return t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

TQuarvoMemo* PortalMemo(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* m = new TQuarvoMemo(Parent);
    m->setObjectName(QLatin1String(Name));
    m->setGeometry(Left, Top, Width, Height);
    return m;
}

TQuarvoEdit* PortalEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* e = new TQuarvoEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    return e;
}

// Tells whether a focus event means that the user moved into the field. Focus that returns because
// the window became active again or a popup closed does not count; otherwise coming back from a
// dialog opened by the field could open that dialog again. The type is tested first because the
// cast to QFocusEvent is valid only for focus events.
bool PortalEnteredByUser(QEvent* Event)
{
    if (Event->type() != QEvent::FocusIn) return false;
    const auto reason = static_cast<QFocusEvent*>(Event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

// ---- Frames of macro edits -------------------------------------------------------------------------

TYFRM_GrfLinkEdits::TYFRM_GrfLinkEdits(QWidget* Parent, int Height) : TY3PropertyFrame(Parent)
{
    Panel = CreateFramePanel(this, 340, Height);
    // The position is passed as a function, so it is worked out when the editor opens and not
    // here, while the frame is still being constructed.
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

// Adds one macro edit, with its label if it has one, and returns the top for whatever comes next.
// A label takes 18 and the edit 28: starting at 6, a labelled edit sits at 24 and the result is
// 52, an unlabelled one sits at 6 and the result is 34. FEditDefs and Edits grow together, so one
// index names both the definition and its edit; FillEdits and the handlers depend on that.
int TYFRM_GrfLinkEdits::AddEdit(const TGrfLinkEditDef& Def, int Top)
{
    const int index = int(FEditDefs.size());
    FEditDefs.push_back(Def);
    if (!Def.Label.isEmpty()) {
        GrfLabel(Panel, (std::string("LB") + Def.Name).c_str(), 8, Top, 320, Def.Label);
        Top += 18;
    }
    TQuarvoButtonEdit* e = GrfButtonEdit(Panel, Def.Name, 8, Top, 324);
    Edits.push_back(e);
    // The handlers capture the index by value. A reference to the stored definition could dangle
    // once a later push_back moves the vector's contents.
    connect(e, &TQuarvoButtonEdit::ButtonClick, this, [this, index] { EditButtonClick(index); });
    connect(e, &QLineEdit::textChanged, this, [this, index] { EditChange(index); });
    if (Def.OpensOnEnter) e->installEventFilter(this);
    return Top + 28;
}

// Loads each edit from the property number in its definition. A subclass with further controls
// calls this first and then fills its own.
void TYFRM_GrfLinkEdits::FillEdits()
{
    if (!FPropQuarvo) return;
    for (size_t i = 0; i < FEditDefs.size(); ++i)
        Edits[i]->setText(FPropQuarvo->GetPVString(FEditDefs[i].PropID));
}

// Stores the text under the definition's property number. Trimming affects the stored value alone
// and the edit keeps what was typed, so the cursor does not jump: with Trimmed set, " abc " is
// stored as "abc" while the blanks stay visible.
void TYFRM_GrfLinkEdits::EditChange(int Index)
{
    if (FInSetup || !FPropQuarvo) return;
    const TGrfLinkEditDef& def = FEditDefs[size_t(Index)];
    const QString text = Edits[size_t(Index)]->text();
    FPropQuarvo->SetPVString(def.PropID, def.Trimmed ? text.trimmed() : text);
    // The name is refreshed after the property is written, so that it can reflect the new value.
    if (def.RefreshName) RefreshClassName();
    PropertyChange(GrfChange::RecalculatePictures);
}

// Opens the macro editor on the stored value, not on the edit's text, which may differ by the
// blanks trimmed on storing. A definition without a caption uses the object's class name instead.
// If the editor returns false, property and edit stay unchanged. Focus goes to the tree in either
// case.
void TYFRM_GrfLinkEdits::EditButtonClick(int Index)
{
    if (FInSetup || !FPropQuarvo) return;
    const TGrfLinkEditDef& def = FEditDefs[size_t(Index)];
    QString macro = FPropQuarvo->GetPVString(def.PropID);
    const QString caption = def.Caption.isEmpty() ? FPropQuarvo->GetUserClassName() : def.Caption;
    // The edit's own change writes the property.
    if (EditMacro && EditMacro(FPropQuarvo, def.PropID, caption, def.FieldsTitle, macro))
        Edits[size_t(Index)]->setText(macro);
    SetFocusToTreeView();
}

// The filter is installed only on edits whose definition has OpensOnEnter, and the flag is tested
// again here. The event is still passed to the base class, so the edit also gets its normal focus
// handling.
bool TYFRM_GrfLinkEdits::eventFilter(QObject* Watched, QEvent* Event)
{
    if (PortalEnteredByUser(Event))
        for (size_t i = 0; i < Edits.size(); ++i)
            if (Watched == Edits[i] && FEditDefs[i].OpensOnEnter) EditButtonClick(int(i));
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// ---- The link --------------------------------------------------------------------------------------

TYFRM_YLLink::TYFRM_YLLink(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 260);
    // The position in these arrays is the link type's number. FillEdits uses the type as an index
    // into RB and RBClick casts the index back, so names, texts, the RB assignments below and the
    // TYLinkType values must keep the same order.
    static const char* const names[7] = {"RBNone",         "RBGetPortalPage",   "RBGoToPage",
                                         "RBGoToURL",      "RBGetPortalReport", "RBShowDocument",
                                         "RBGetPortalData"};
    static const char* const texts[7] = {"none",          "Go to portal page", "Change page",
                                         "Go to website", "Get portal report", "Show document",
                                         "Download data"};
    for (int i = 0; i < 7; ++i) {
        RB[i] = GrfRadio(panel, names[i], 8, 6 + i * 22, 320, QLatin1String(texts[i]));
        connect(RB[i], &QRadioButton::clicked, this, [this] { RBClick(); });
    }
    RBNone = RB[0];
    RBGetPortalPage = RB[1];
    RBGoToPage = RB[2];
    RBGoToURL = RB[3];
    RBGetPortalReport = RB[4];
    RBShowDocument = RB[5];
    RBGetPortalData = RB[6];
    LBHREF = GrfLabel(panel, "LBHREF", 8, 164, 320, QStringLiteral("Optional HREF macro ($QUARVOHREF$):"));
    HREF = PortalMemo(panel, "HREF", 8, 182, 324, 44);
    BTCreate = new TQuarvoButton(panel);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setGeometry(8, 230, 120, 26);
    BTCreate->setText(QStringLiteral("Build..."));
    connect(HREF, &QPlainTextEdit::textChanged, this, [this] { HREFChange(); });
    connect(BTCreate, &QPushButton::clicked, this, [this] { BTCreateClick(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_YLLink* TYFRM_YLLink::Link() const
{
    return QuarvoCast<TYClass_YLLink>(FPropQuarvo);
}

void TYFRM_YLLink::FillEdits()
{
    TYClass_YLLink* l = Link();
    if (!l) return;
    // A stored type beyond ylinkt_GetPortalData would index past the seven buttons, so it is shown
    // as "none". This changes only the display: the object keeps its value until a button is
    // clicked.
    RB[l->LinkType() <= ylinkt_GetPortalData ? l->LinkType() : 0]->setChecked(true);
    // Availability is applied separately from the selection, so a stored type that is not
    // available stays checked but greyed out, and the user still sees what is set.
    for (int i = 0; i < 7; ++i)
        RB[i]->setEnabled(l->LinkTypeAvailable(quint8(i)));
    HREF->setPlainText(PortalMemoText(l->HREFMacro()));
}

// Looks for the checked button instead of being told which one was clicked. The buttons share a
// parent, so Qt keeps one of them checked at a time and the type is set once. Checking a button
// from code does not emit clicked, so FillEdits does not end up here.
void TYFRM_YLLink::RBClick()
{
    TYClass_YLLink* l = Link();
    if (FInSetup || !l) return;
    for (int i = 0; i < 7; ++i)
        if (RB[i]->isChecked()) l->SetLinkType(TYLinkType(i));
    // Only the chosen kind's node lies under the link: its frame follows.
    l->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YLLink::HREFChange()
{
    TYClass_YLLink* l = Link();
    if (FInSetup || !l) return;
    l->SetHREFMacro(PortalStoredText(HREF->toPlainText()));
    PropertyChange(GrfChange::RecalculatePictures);
}

// Hands the editor the stored macro with its own line ends and converts the result for display.
// Setting the memo's text then runs HREFChange, which converts it back, stores it and posts the
// change; for that reason nothing is stored here.
void TYFRM_YLLink::BTCreateClick()
{
    TYClass_YLLink* l = Link();
    if (FInSetup || !l) return;
    QString macro = l->HREFMacro();
    if (EditMacro && EditMacro(l, 7, QStringLiteral("Optional HREF macro ($QUARVOHREF$)"), QString(), macro))
        HREF->setPlainText(PortalMemoText(macro));
    SetFocusToTreeView();
}

// ---- Condition links -------------------------------------------------------------------------------

TYFRM_YLConditionLink::TYFRM_YLConditionLink(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 270);
    LBName = GrfLabel(panel, "LBName", 8, 6, 320, QStringLiteral("Name:"));
    EDName = PortalEdit(panel, "EDName", 8, 24, 324);
    RBNo = GrfRadio(panel, "RBNo", 8, 52, 320, QStringLiteral("Without condition"));
    RBConditionRecord =
        GrfRadio(panel, "RBConditionRecord", 8, 74, 320, QStringLiteral("Data set condition"));
    RBCondResult = GrfRadio(panel, "RBCondResult", 8, 96, 320, QStringLiteral("Cell content condition"));
    LBCondition = GrfLabel(panel, "LBCondition", 8, 122, 320, QStringLiteral("Condition:"));
    TextMemo = PortalEdit(panel, "TextMemo", 8, 140, 324);
    // The condition can be changed only through the macro editor. Entering the field opens it by
    // way of the event filter, and since no textChanged handler is connected, TextMemoEnter has to
    // do the storing.
    TextMemo->setReadOnly(true);
    TextMemo->installEventFilter(this);
    // The cell buttons are children of the group box while the three condition buttons belong to
    // the panel. Radio buttons exclude each other within one parent, so the two sets are chosen
    // independently.
    GBCell = GrfGroup(panel, "GBCell", 4, 168, 332, 68, QStringLiteral("Cell content type"));
    RBNum = GrfRadio(GBCell, "RBNum", 8, 20, 150, QStringLiteral("Numeric"));
    RBAlpha = GrfRadio(GBCell, "RBAlpha", 168, 20, 150, QStringLiteral("Alphanumeric"));
    RBDate = GrfRadio(GBCell, "RBDate", 8, 42, 150, QStringLiteral("Date"));
    RBTimeStamp = GrfRadio(GBCell, "RBTimeStamp", 168, 42, 150, QStringLiteral("Timestamp"));
    LBFontColor = GrfLabel(panel, "LBFontColor", 8, 244, 90, QStringLiteral("Font colour:"));
    CBFontColor = GrfColorBox(panel, "CBFontColor", 100, 240, 160);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    for (TQuarvoRadioButton* r : {RBNo, RBConditionRecord, RBCondResult})
        connect(r, &QRadioButton::clicked, this, [this] { RBTypeClick(); });
    for (TQuarvoRadioButton* r : {RBNum, RBAlpha, RBDate, RBTimeStamp})
        connect(r, &QRadioButton::clicked, this, [this] { RBCellClick(); });
    connect(CBFontColor, &TQuarvoGDIComboBox::GDISelect, this, [this] { CBFontColorChange(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_YLConditionLink* TYFRM_YLConditionLink::ConditionLink() const
{
    return QuarvoCast<TYClass_YLConditionLink>(FPropQuarvo);
}

// Shows the link's values without changing them, even where they have no button of their own: an
// unlisted condition type appears as "Without condition", and a cell format of 3 appears as
// numeric but stays 3 until a format button is clicked. SetEnabling comes last because it reads
// the buttons checked above.
void TYFRM_YLConditionLink::FillEdits()
{
    TYClass_YLConditionLink* c = ConditionLink();
    if (!c) return;
    EDName->setText(c->ConditionLinkName());
    (c->ConditionLinkType() == tcl_recordcondition   ? RBConditionRecord
     : c->ConditionLinkType() == tcl_resultcondition ? RBCondResult
                                                     : RBNo)
        ->setChecked(true);
    TextMemo->setText(c->Condition());
    // 0, 4 and 8 have their buttons; anything else counts as numeric.
    (c->CellTextFormat() == 0   ? RBAlpha
     : c->CellTextFormat() == 4 ? RBDate
     : c->CellTextFormat() == 8 ? RBTimeStamp
                                : RBNum)
        ->setChecked(true);
    CBFontColor->SetGDIColor(TWinColor(c->FontColor()));
    SetEnabling();
}

// Works from the buttons, not from the object, so it must run after they are set. "Without
// condition" disables the condition field, which then cannot take focus and so cannot open the
// editor. The cell format buttons are usable only with the cell content condition.
void TYFRM_YLConditionLink::SetEnabling()
{
    TextMemo->setEnabled(!RBNo->isChecked());
    LBCondition->setEnabled(!RBNo->isChecked());
    const bool cell = RBCondResult->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{GBCell, RBNum, RBAlpha, RBDate, RBTimeStamp})
        w->setEnabled(cell);
}

void TYFRM_YLConditionLink::EDNameChange()
{
    TYClass_YLConditionLink* c = ConditionLink();
    if (FInSetup || !c) return;
    // Only the stored name is passed through TrimRight; the edit keeps its text. A blank typed
    // between two words therefore stays in the field until the second word follows.
    c->SetConditionLinkName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

void TYFRM_YLConditionLink::RBTypeClick()
{
    TYClass_YLConditionLink* c = ConditionLink();
    if (FInSetup || !c) return;
    c->SetConditionLinkType(RBConditionRecord->isChecked() ? tcl_recordcondition
                            : RBCondResult->isChecked()    ? tcl_resultcondition
                                                           : tcl_withoutcondition);
    SetEnabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

// Runs the macro editor for the condition and stores the result itself. The field is then filled
// from the object and not from the editor's text, so it shows what was kept: " a > 1 " is stored
// as "a > 1". Cancelling changes nothing and posts nothing, but focus still moves to the tree.
void TYFRM_YLConditionLink::TextMemoEnter()
{
    TYClass_YLConditionLink* c = ConditionLink();
    if (FInSetup || !c) return;
    QString macro = c->Condition();
    if (EditMacro &&
        EditMacro(c, 3, QStringLiteral("Condition: ") + c->GetUserClassName(), QString(), macro)) {
        c->SetCondition(macro.trimmed());
        TextMemo->setText(c->Condition());
        PropertyChange(GrfChange::RecalculatePictures);
    }
    SetFocusToTreeView();
}

// Reverse of the mapping in FillEdits: 0 for alphanumeric, 4 for date, 8 for timestamp and 2 for
// numeric. A click on the numeric button that is already checked also counts, so an unlisted
// format shown as numeric then becomes 2.
void TYFRM_YLConditionLink::RBCellClick()
{
    TYClass_YLConditionLink* c = ConditionLink();
    if (FInSetup || !c) return;
    c->SetCellTextFormat(RBAlpha->isChecked()       ? 0
                         : RBDate->isChecked()      ? 4
                         : RBTimeStamp->isChecked() ? 8
                                                    : 2);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YLConditionLink::CBFontColorChange()
{
    TYClass_YLConditionLink* c = ConditionLink();
    if (FInSetup || !c) return;
    c->SetFontColor(qint32(CBFontColor->GDIColor()));
    PropertyChange(GrfChange::RecalculatePictures);
}

bool TYFRM_YLConditionLink::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == TextMemo && PortalEnteredByUser(Event)) TextMemoEnter();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Puts the frame into a fixed state for the help display. The base class goes first so that the
// settings made here are the last ones applied.
void TYFRM_YLConditionLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        RBNum->setEnabled(false);
        RBAlpha->setEnabled(false);
        RBDate->setEnabled(false);
        CBFontColor->SetGDIColor(0);
    });
}

// Reduced form of the condition link frame that edits the same object but offers only its name. It
// stores and posts the name exactly as the full frame does.
TYFRM_YLConditionLink_NameOnly::TYFRM_YLConditionLink_NameOnly(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 52);
    LBName = GrfLabel(panel, "LBName", 8, 6, 320, QStringLiteral("Name:"));
    EDName = PortalEdit(panel, "EDName", 8, 24, 324);
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
}

void TYFRM_YLConditionLink_NameOnly::FillEdits()
{
    if (auto* c = QuarvoCast<TYClass_YLConditionLink>(FPropQuarvo)) EDName->setText(c->ConditionLinkName());
}

void TYFRM_YLConditionLink_NameOnly::EDNameChange()
{
    auto* c = QuarvoCast<TYClass_YLConditionLink>(FPropQuarvo);
    if (FInSetup || !c) return;
    c->SetConditionLinkName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(GrfChange::Modified);
}

// ---- The portal link's object number ---------------------------------------------------------------

TYFRM_YLPortalLink::TYFRM_YLPortalLink(QWidget* Parent)
    : TY3PropertyFrame(Parent), Number(CreateFramePanel(this, 340, 56), 0)
{
    // Number is built in the initializer list, after the base class, so the frame can already be
    // the panel's parent and EDIndex exists when it is connected here.
    GrfOnSpinChange(Number.EDIndex, this, [this] { EDIndexChange(); });
}

TYClass_YLPortalLink* TYFRM_YLPortalLink::PortalLink() const
{
    return QuarvoCast<TYClass_YLPortalLink>(FPropQuarvo);
}

void TYFRM_YLPortalLink::FillEdits()
{
    if (TYClass_YLPortalLink* p = PortalLink()) Number.Show(p, p->MFrameObjIndex());
}

// The value stored comes from Number.Taken, which is given the object as well, and not straight
// from the spin edit.
void TYFRM_YLPortalLink::EDIndexChange()
{
    TYClass_YLPortalLink* p = PortalLink();
    if (FInSetup || !p) return;
    p->SetMFrameObjIndex(Number.Taken(p));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YLPortalLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { Number.EDIndex->SetValue(1); });
}

// ---- The inputs of each kind -----------------------------------------------------------------------

TYFRM_YLGetPortalPage::TYFRM_YLGetPortalPage(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 130)
{
    // AddEdit returns 52 for this labelled edit at 6, and the output group starts there. The edit
    // needs no code of its own in this class, as the base fills and stores property 1 from the
    // definition.
    const int top = AddEdit({"EDName", 1, QStringLiteral("Layout name:"), true, QString(),
                             GrfFieldListTitle(QStringLiteral("Available layouts")), false, false},
                            6);
    GBOutput = GrfGroup(Panel, "GBOutput", 4, top, 332, 80, QStringLiteral("Output as:"));
    RB_CreateHTMLPage = GrfRadio(GBOutput, "RB_CreateHTMLPage", 8, 20, 300, QStringLiteral("HTML page"));
    RB_CreateImageOnly =
        GrfRadio(GBOutput, "RB_CreateImageOnly", 8, 38, 300, QStringLiteral("Return only image"));
    RB_CreatePDF = GrfRadio(GBOutput, "RB_CreatePDF", 8, 56, 300, QStringLiteral("PDF file"));
    for (TQuarvoRadioButton* r : {RB_CreateHTMLPage, RB_CreateImageOnly, RB_CreatePDF})
        connect(r, &QRadioButton::clicked, this, [this] { RBOptionClick(); });
}

// The base part fills the name first, whatever the class of the object. The output buttons need a
// TYClass_YLGetPortalPage, and an option other than image or PDF is shown as an HTML page, the
// same fallback RBOptionClick uses.
void TYFRM_YLGetPortalPage::FillEdits()
{
    TYFRM_GrfLinkEdits::FillEdits();
    auto* p = QuarvoCast<TYClass_YLGetPortalPage>(FPropQuarvo);
    if (!p) return;
    (p->PortalPageOption() == ppo_CreateImageOnly ? RB_CreateImageOnly
     : p->PortalPageOption() == ppo_CreatePDF     ? RB_CreatePDF
                                                  : RB_CreateHTMLPage)
        ->setChecked(true);
}

void TYFRM_YLGetPortalPage::RBOptionClick()
{
    auto* p = QuarvoCast<TYClass_YLGetPortalPage>(FPropQuarvo);
    if (FInSetup || !p) return;
    p->SetPortalPageOption(RB_CreateImageOnly->isChecked() ? ppo_CreateImageOnly
                           : RB_CreatePDF->isChecked()     ? ppo_CreatePDF
                                                           : ppo_CreateHTMLPage);
    PropertyChange(GrfChange::RecalculatePictures);
}

// Needs nothing beyond its definition: the base class loads, stores and opens the editor for
// property 1. The panel height of 52 is what one labelled edit starting at 6 takes up.
TYFRM_YLGetPortalData::TYFRM_YLGetPortalData(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 52)
{
    AddEdit({"EDName", 1, QStringLiteral("Layout name:"), true, QString(),
             GrfFieldListTitle(QStringLiteral("Available layouts")), false, false},
            6);
}

// Two edits stacked through AddEdit's return value: the first starts at 6 and gives 52, the second
// starts there and ends at 98, within the panel height of 100. They write properties 1 and 2 of
// the same object.
TYFRM_YLGetPortalReport::TYFRM_YLGetPortalReport(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 100)
{
    const int top = AddEdit({"EDLLName", 1, QStringLiteral("Layout list:"), true, QString(),
                             GrfFieldListTitle(QStringLiteral("Available layout lists")), false, false},
                            6);
    AddEdit({"EDRepName", 2, QStringLiteral("Report:"), true, QString(),
             GrfFieldListTitle(QStringLiteral("Available reports")), false, false},
            top);
}

TYFRM_YLGoToPage::TYFRM_YLGoToPage(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 120);
    RBFirst = GrfRadio(panel, "RBFirst", 8, 6, 300, QStringLiteral("First page"));
    RBPrev = GrfRadio(panel, "RBPrev", 8, 28, 300, QStringLiteral("Previous page"));
    RBNext = GrfRadio(panel, "RBNext", 8, 50, 300, QStringLiteral("Next page"));
    RBLast = GrfRadio(panel, "RBLast", 8, 72, 300, QStringLiteral("Last page"));
    CBImage = GrfCheck(panel, "CBImage", 8, 96, 300, QStringLiteral("Return only image"));
    for (TQuarvoRadioButton* r : {RBFirst, RBPrev, RBNext, RBLast})
        connect(r, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(CBImage, &QCheckBox::clicked, this, [this] { CBImageClick(); });
}

void TYFRM_YLGoToPage::FillEdits()
{
    auto* g = QuarvoCast<TYClass_YLGoToPage>(FPropQuarvo);
    if (!g) return;
    // The array follows the numeric order of the page actions, so the stored action serves as its
    // index. A value above gotopa_last would run past the end and is shown as the first page
    // instead.
    TQuarvoRadioButton* const byAction[] = {RBFirst, RBPrev, RBNext, RBLast};
    byAction[g->GoToPageAction() <= gotopa_last ? g->GoToPageAction() : 0]->setChecked(true);
    CBImage->setChecked(g->CreateImageOnly());
}

void TYFRM_YLGoToPage::RBClick()
{
    auto* g = QuarvoCast<TYClass_YLGoToPage>(FPropQuarvo);
    if (FInSetup || !g) return;
    g->SetGoToPageAction(RBPrev->isChecked()   ? gotopa_prev
                         : RBNext->isChecked() ? gotopa_next
                         : RBLast->isChecked() ? gotopa_last
                                               : gotopa_first);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YLGoToPage::CBImageClick()
{
    auto* g = QuarvoCast<TYClass_YLGoToPage>(FPropQuarvo);
    if (FInSetup || !g) return;
    g->SetCreateImageOnly(CBImage->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

TYFRM_YLGoToURL::TYFRM_YLGoToURL(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 52)
{
    AddEdit({"EDURL", 1, QStringLiteral("Address:"), false, QStringLiteral("Macro"), QString(), true, true},
            6);
}

TYFRM_YLShowDocument::TYFRM_YLShowDocument(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 52)
{
    AddEdit({"EDPar", 1, QStringLiteral("Data source / parameter:"), false, QStringLiteral("Macro"),
             QString(), true, true},
            6);
}

// The definition has no label text, so the edit moves up to the start position and the frame needs
// a height of only 34: 6 for the margin and 28 for the edit.
TYFRM_YLObjectID::TYFRM_YLObjectID(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 34)
{
    AddEdit({"EDObjectID", 1, QString(), false, QString(), QString(), false, false}, 6);
}

TYFRM_YLQuery::TYFRM_YLQuery(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 130)
{
    const int top = AddEdit({"EDName", 1, QStringLiteral("Query name:"), true, QString(),
                             QStringLiteral("Queries:"), false, true},
                            6);
    // The label starts at 52, below the query name, and the memo 18 further down at 70. With its
    // height of 56 it ends at 126, inside the panel's 130.
    LBExtParams = GrfLabel(Panel, "LBExtParams", 8, top, 320, QStringLiteral("Parameter extension:"));
    ExtParams = PortalMemo(Panel, "ExtParams", 8, top + 18, 324, 56);
    connect(ExtParams, &QPlainTextEdit::textChanged, this, [this] { ExtParamsChange(); });
}

void TYFRM_YLQuery::FillEdits()
{
    TYFRM_GrfLinkEdits::FillEdits();
    if (auto* q = QuarvoCast<TYClass_YLQuery>(FPropQuarvo))
        ExtParams->setPlainText(PortalMemoText(q->ExtendedParams()));
}

void TYFRM_YLQuery::ExtParamsChange()
{
    auto* q = QuarvoCast<TYClass_YLQuery>(FPropQuarvo);
    if (FInSetup || !q) return;
    // Trimming removes blanks and line breaks at the two ends, and those between parameters stay:
    // "a=1\nb=2\n" is stored as "a=1\rb=2". The memo is not rewritten, so a line break just typed
    // at the end remains there for the next line.
    q->SetExtendedParams(PortalStoredText(ExtParams->toPlainText().trimmed()));
    PropertyChange(GrfChange::RecalculatePictures);
}

TYFRM_YLQueryParam::TYFRM_YLQueryParam(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 52)
{
    AddEdit(
        {"EDParam", 1, QStringLiteral("Parameter:"), true, QStringLiteral("Macro"), QString(), false, true},
        6);
}

TYFRM_YLQLSettingParam::TYFRM_YLQLSettingParam(QWidget* Parent) : TYFRM_GrfLinkEdits(Parent, 52)
{
    AddEdit(
        {"EDParam", 1, QStringLiteral("Parameter:"), true, QStringLiteral("Macro"), QString(), false, true},
        6);
}

// ---- A layout-interface setting --------------------------------------------------------------------

TYFRM_YLQLSetting::TYFRM_YLQLSetting(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 34);
    Leg1 = new QLabel(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 9, 16, 16);
    EDQVC = GrfButtonEdit(panel, "EDQVC", 28, 6, 304);
    EDQVC->installEventFilter(this);
    connect(EDQVC, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDQVCButtonClick(); });
    // The chooser gets the address of FPropQuarvo, not its current value. It is created before the
    // frame has an object, and through the address it can reach whichever object is set later.
    ChooseInterface =
        GrfTableChooserAt(&FPropQuarvo, 1, 1, QStringLiteral("Layout interfaces"),
                          QStringLiteral("Layout interfaces"), [this] { return GetCenterPos(); });
    connect(EDQVC, &QLineEdit::textChanged, this, [this] { EDQVCChange(); });
}

TYClass_YLQLSetting* TYFRM_YLQLSetting::Setting() const
{
    return QuarvoCast<TYClass_YLQLSetting>(FPropQuarvo);
}

void TYFRM_YLQLSetting::FillEdits()
{
    if (TYClass_YLQLSetting* s = Setting())
        SetupTableListEntry(QString::number(s->QVClassID()), 1, EDQVC, Leg1, 1, TSelectTableOptions());
}

// Starts the chooser with the stored class number as text and receives the choice in the same
// string. The number is not stored here: SetTableListEntry gets the edit, and SetQVClassID is
// called only from EDQVCChange when the edit's text changes.
void TYFRM_YLQLSetting::EDQVCButtonClick()
{
    TYClass_YLQLSetting* s = Setting();
    if (FInSetup || !s) return;
    QString descriptor = QString::number(s->QVClassID());
    if (ChooseInterface && ChooseInterface(descriptor)) SetTableListEntry(descriptor, EDQVC, Leg1);
    SetFocusToTreeView();
}

bool TYFRM_YLQLSetting::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EDQVC && PortalEnteredByUser(Event)) EDQVCButtonClick();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Takes the class number out of the edit's text and stores it before anything is refreshed. The
// child nodes, the name and the image shown for the setting can depend on that class, so they are
// renewed once the new number is in place.
void TYFRM_YLQLSetting::EDQVCChange()
{
    TYClass_YLQLSetting* s = Setting();
    if (FInSetup || !s) return;
    s->SetQVClassID(GrfBracketClassID(EDQVC->text()));
    s->TreeViewUI_RefreshChildNodes(true);
    RefreshClassNameImage();
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Portal output of a graphic --------------------------------------------------------------------

TYFRM_YLGraphicWebConfig::TYFRM_YLGraphicWebConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 190);
    GrfLabel(panel, "LBResolution", 8, 6, 150, QStringLiteral("Resolution:"));
    EDResolution = GrfSpin(panel, "EDResolution", 8, 24, 150, 0, 20, 5000, 100);
    GrfLabel(panel, "LBRefresh", 168, 6, 150, QStringLiteral("Refresh interval:"));
    EDRefresh = GrfSpin(panel, "EDRefresh", 168, 24, 150, 0, 0, 5000, 10);
    GrfLabel(panel, "LBBKColor", 8, 54, 150, QStringLiteral("Background color:"));
    BKColorBox = GrfColorBox(panel, "BKColorBox", 8, 72, 160);
    GrfLabel(panel, "LBTemplate", 8, 102, 320, QStringLiteral("HTML template:"));
    Edit_Template = GrfButtonEdit(panel, "Edit_Template", 8, 120, 324);
    Check_UseWebCache =
        GrfCheck(panel, "Check_UseWebCache", 8, 152, 320, QStringLiteral("Cache this layout"));
    // The handlers of this frame post PortalSettings, where the link frames above post
    // RecalculatePictures for their targets and conditions.
    GrfOnSpinChange(EDResolution, this, [this] { EDResolutionChange(); });
    GrfOnSpinChange(EDRefresh, this, [this] { EDRefreshChange(); });
    connect(BKColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { BKColorBoxChange(); });
    connect(Edit_Template, &QLineEdit::textChanged, this, [this] { Edit_TemplateChange(); });
    connect(Edit_Template, &TQuarvoButtonEdit::ButtonClick, this, [this] { Edit_TemplateButtonClick(); });
    connect(Check_UseWebCache, &QCheckBox::clicked, this, [this] { Check_UseWebCacheClick(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_YLGraphicWebConfig* TYFRM_YLGraphicWebConfig::WebConfig() const
{
    return QuarvoCast<TYClass_YLGraphicWebConfig>(FPropQuarvo);
}

void TYFRM_YLGraphicWebConfig::FillEdits()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (!w) return;
    EDResolution->SetValue(w->Resolution());
    EDRefresh->SetValue(w->RefreshIntervall());
    BKColorBox->SetGDIColor(TWinColor(w->BKColor()));
    Edit_Template->setText(w->HTMLTemplateFile());
    Check_UseWebCache->setChecked(w->UseWebCache());
}

void TYFRM_YLGraphicWebConfig::EDResolutionChange()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (FInSetup || !w) return;
    // Rounded before the cast, because a cast alone would cut off the fraction and turn 299.6 into
    // 299. The spin edit's upper limit of 5000 fits qint16, which ends at 32767; a limit above
    // that would need a wider type here.
    w->SetResolution(qint16(std::nearbyint(EDResolution->CheckedValue())));
    PropertyChange(GrfChange::PortalSettings);
}

void TYFRM_YLGraphicWebConfig::EDRefreshChange()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (FInSetup || !w) return;
    w->SetRefreshIntervall(qint16(std::nearbyint(EDRefresh->CheckedValue())));
    PropertyChange(GrfChange::PortalSettings);
}

void TYFRM_YLGraphicWebConfig::BKColorBoxChange()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (FInSetup || !w) return;
    w->SetBKColor(qint32(BKColorBox->GDIColor()));
    PropertyChange(GrfChange::PortalSettings);
}

void TYFRM_YLGraphicWebConfig::Edit_TemplateChange()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (FInSetup || !w) return;
    w->SetHTMLTemplateFile(Edit_Template->text().trimmed());
    PropertyChange(GrfChange::PortalSettings);
}

// Passes the stored file name to the macro editor as property 4. An accepted result goes into the
// edit, and Edit_TemplateChange then trims and stores it, so typed and chosen names take the same
// path.
void TYFRM_YLGraphicWebConfig::Edit_TemplateButtonClick()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (FInSetup || !w) return;
    QString macro = w->HTMLTemplateFile();
    if (EditMacro && EditMacro(w, 4, w->GetUserClassName(), QStringLiteral("Available files"), macro))
        Edit_Template->setText(macro);
    SetFocusToTreeView();
}

void TYFRM_YLGraphicWebConfig::Check_UseWebCacheClick()
{
    TYClass_YLGraphicWebConfig* w = WebConfig();
    if (FInSetup || !w) return;
    w->SetUseWebCache(Check_UseWebCache->isChecked());
    // The web-cache node is shown only while the cache is on.
    w->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::PortalSettings);
}

TYFRM_WebCacheConfig::TYFRM_WebCacheConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 90);
    LBExpiration = GrfLabel(panel, "LBExpiration", 8, 6, 320, QStringLiteral("Expiration time (minutes):"));
    // The upper limit is the largest quint32, which a double holds exactly. A rounded value within
    // the limits therefore fits the cast in Edit_ExpirationTimeChange.
    Edit_ExpirationTime = GrfSpin(panel, "Edit_ExpirationTime", 8, 24, 120, 0, 0, 4294967295.0, 1);
    Check_RenewExpiration = GrfCheck(panel, "Check_RenewExpiration", 8, 56, 18, QString());
    LBRenew = GrfLabel(panel, "LBRenew", 28, 54, 304, QString());
    // The sentence has its own label because a check box does not wrap its text. The geometry is
    // set once more to give the label a height of 32 for wrapped lines.
    LBRenew->setWordWrap(true);
    LBRenew->setGeometry(28, 54, 304, 32);
    GrfOnSpinChange(Edit_ExpirationTime, this, [this] { Edit_ExpirationTimeChange(); });
    connect(Check_RenewExpiration, &QCheckBox::clicked, this, [this] { Check_RenewExpirationClick(); });
}

TYClass_WebCacheConfig* TYFRM_WebCacheConfig::CacheConfig() const
{
    return QuarvoCast<TYClass_WebCacheConfig>(FPropQuarvo);
}

void TYFRM_WebCacheConfig::ShowSentence()
{
    // Reads the text of the spin edit, not the object, so the edit must hold its new value first:
    // with "30" in it the sentence ends in "to 30 minutes." FillEdits and the change handler both
    // call this after that point.
    LBRenew->setText(QStringLiteral("Requesting this layout will reset the time to live to %1 minutes.")
                         .arg(Edit_ExpirationTime->text()));
}

void TYFRM_WebCacheConfig::FillEdits()
{
    TYClass_WebCacheConfig* c = CacheConfig();
    if (!c) return;
    Edit_ExpirationTime->SetValue(double(c->ExpirationTime()));
    Check_RenewExpiration->setChecked(c->RenewExpirationTime());
    ShowSentence();
}

void TYFRM_WebCacheConfig::Edit_ExpirationTimeChange()
{
    TYClass_WebCacheConfig* c = CacheConfig();
    if (FInSetup || !c) return;
    // Storing, refreshing the sentence and posting happen on each change, so the minutes named
    // beside the check box follow the edit.
    c->SetExpirationTime(quint32(std::nearbyint(Edit_ExpirationTime->CheckedValue())));
    ShowSentence();
    PropertyChange(GrfChange::PortalSettings);
}

void TYFRM_WebCacheConfig::Check_RenewExpirationClick()
{
    TYClass_WebCacheConfig* c = CacheConfig();
    if (FInSetup || !c) return;
    c->SetRenewExpirationTime(Check_RenewExpiration->isChecked());
    PropertyChange(GrfChange::PortalSettings);
}

TYFRM_YLTextRenderOptions::TYFRM_YLTextRenderOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 70);
    LBOutput = GrfLabel(panel, "LBOutput", 8, 6, 320, QStringLiteral("Output as:"));
    RBImage = GrfRadio(panel, "RBImage", 8, 24, 300, QStringLiteral("Image"));
    RBHTML = GrfRadio(panel, "RBHTML", 8, 46, 300, QStringLiteral("HTML-text"));
    connect(RBImage, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RBHTML, &QRadioButton::clicked, this, [this] { RBClick(); });
}

TYClass_YLTextRenderOptions* TYFRM_YLTextRenderOptions::Options() const
{
    return QuarvoCast<TYClass_YLTextRenderOptions>(FPropQuarvo);
}

// A render type other than ptro_html is shown as an image. An object of another class leaves both
// buttons as they were.
void TYFRM_YLTextRenderOptions::FillEdits()
{
    if (TYClass_YLTextRenderOptions* o = Options())
        (o->TextRenderType() == ptro_html ? RBHTML : RBImage)->setChecked(true);
}

void TYFRM_YLTextRenderOptions::RBClick()
{
    TYClass_YLTextRenderOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetTextRenderType(RBImage->isChecked() ? ptro_image : ptro_html);
    PropertyChange(GrfChange::Modified);
}

void TYFRM_YLTextRenderOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { RBImage->setChecked(true); });
}

TYFRM_YLGraphicPortalConfig::TYFRM_YLGraphicPortalConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 34);
    // Although hidden, the button is still created and named, so it can be found by its object
    // name. No click handler is connected to it.
    BTCheckPortal = new TQuarvoButton(panel);
    BTCheckPortal->setObjectName(QStringLiteral("BTCheckPortal"));
    BTCheckPortal->setGeometry(8, 4, 200, 26);
    BTCheckPortal->setText(QStringLiteral("Check portal layout."));
    // No check is defined for it: a button that did nothing would look like
    // a passed check.
    BTCheckPortal->hide();
}
