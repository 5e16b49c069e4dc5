/*
 * Builds the property frames in which a user edits selectors, table selections, query
 * pre-selections and condition links. FillEdits copies values from the assigned object into the
 * controls; the controls' signals carry user input back through the object's setters, mostly
 * followed by a PropertyChange code. Both directions share the same signals, so handlers return
 * while InSetup() is true, and code that fills controls itself wraps this in InSetupGuard.
 * Conditions and parameter defaults are read-only fields: entering one with the focus queues an
 * editor, whose result is stored, read back into the field and reported. Each editor can be
 * replaced by a std::function member, which takes precedence over the built-in dialog.
 */
#include "ui/graphics/frames/FRM_Selectors.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/queries/object/TYClass_Selector.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_DLG_SelectTable.h"
#include "ui/graphics/frames/FRM_QVCLinked.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Each frame class that the header marks with QUARVO_FRAME has its counterpart line here; a new
// frame needs both.
QUARVO_FRAME_IMPL(TYFRM_Selector)
QUARVO_FRAME_IMPL(TYFRM_GraphicSelector)
QUARVO_FRAME_IMPL(TYFRM_PreSelection)
QUARVO_FRAME_IMPL(TYFRM_NamedPreSelection)
QUARVO_FRAME_IMPL(TYFRM_TableSelection)
QUARVO_FRAME_IMPL(TYFRM_YLConditionLink_Simple)

namespace {

// Reported for name edits as well as for the quick setting box, so a receiver cannot tell the two
// apart by this code.
constexpr quint16 SelChangeQuickSetting = 293;
// Reported both when a dictionary is assigned and when it is removed.
constexpr quint16 SelChangeDictionary = 205;

// Hands back the same pointer with its own type, so a widget can be created, named and assigned or
// added to a layout in one expression.
template <class T>
T* SelNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// The resource texts carry no colon of their own: 3324, for instance, serves with the colon as a
// label and without it as a dialog caption.
QString SelColon(quint32 ID)
{
    return GetResString(ID) + QLatin1Char(':');
}

// Leading spaces stay, unlike with trimmed(): "  A b  " becomes "  A b". Text made up of spaces
// alone ends up empty, which also ends the loop.
QString SelRightTrimmed(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

// The user entered the control: not the focus coming back when a dialog or
// pop-up that the control opened closes, which would open it again.
bool SelUserEntered(const QEvent* Event)
{
    // This test has to come first: the cast below is valid only for focus events.
    if (Event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(Event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Keeps exceptions from an editor or chooser inside the slot. Qt does not support exceptions
// passing through its signal and event delivery, so they go to the application's handler here.
template <class F>
void SelGuarded(F&& Body)
{
    try {
        Body();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

}  // namespace

// Example: for "Orders [ORD]" open is 7 and close is 11, so mid(8, 3) gives "ORD". "Orders [ORD"
// lacks the closing bracket and comes back whole, and "[]" gives an empty string.
QString SelectorObjectFromEntry(const QString& Entry)
{
    const qsizetype open = Entry.indexOf(QLatin1Char('['));
    // The search starts behind the opening bracket, so an earlier "]" does no harm: "a] [B]" still
    // gives "B".
    const qsizetype close = open >= 0 ? Entry.indexOf(QLatin1Char(']'), open + 1) : -1;
    if (open < 0 || close < 0) return Entry.trimmed();
    return Entry.mid(open + 1, close - open - 1).trimmed();
}

bool SelectorShowsDataObject(const TYClass_Selector& Selector)
{
    // The cast gives null when there is no such parent object, and a selector without one counts
    // as showing its data object.
    const auto* source = dynamic_cast<const TYClass_ReportDataSource*>(
        Selector.GetParentClass(TYClass_ReportDataSource::QClass));
    return !source || source->HasMessReportDesc();
}

// ---- Selector ----------------------------------------------------------------------------------

TYFRM_Selector::TYFRM_Selector(QWidget* Parent)
    : TY3PropertyFrame(Parent), FObjectLabel(SelColon(3324)), FChooserCaption(GetResString(3324)),
      FChooserListLabel(SelColon(2380))
{
    // Kept in a member because the graphic selector appends its rows to this form and hides the
    // object row by index. The order here is therefore fixed: row 0 is the name, row 1 the data
    // object, row 2 the condition.
    FForm = new QFormLayout(CreateFramePanel(this, 360, 170));
    QFormLayout* layout = FForm;
    EDName = SelNamed(new QLineEdit(this), "EDName");
    // textChanged also fires for setText, so without the InSetup check merely showing a selector
    // would write its name back and report a change.
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (TYClass_Selector* s = Selector()) {
            s->SetSelectorName(Text.trimmed());
            RefreshClassName();
            PropertyChange(SelChangeQuickSetting);
        }
    });
    layout->addRow(SelNamed(new QLabel(SelColon(2051), this), "LBName"), EDName);
    LBSelObject = SelNamed(new QLabel(FObjectLabel, this), "LBSelObject");
    EDObject = SelNamed(new TQuarvoButtonEdit(this), "EDObject");
    EDObject->SetButtonGlyph(btglyph_3Dots);
    Leg1 = SelNamed(new QLabel(this), "Leg1");
    Leg1->setFixedSize(16, 16);
    auto* objectRow = new QHBoxLayout;
    objectRow->addWidget(Leg1);
    objectRow->addWidget(EDObject, 1);
    layout->addRow(LBSelObject, objectRow);
    // textEdited fires for typing only, not for setText. Each keystroke stores the entry as it
    // stands, so until the closing bracket is typed the whole text is the selection object.
    connect(EDObject, &QLineEdit::textEdited, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (TYClass_Selector* s = Selector()) {
            s->SetSelectionObject(SelectorObjectFromEntry(Text));
            PropertyChange(203);
        }
    });
    connect(EDObject, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { SelGuarded([this] { ChooseDataObject(); }); });
    LBExpression = SelNamed(new QLabel(SelColon(1948), this), "LBExpression");
    TextMemo = SelNamed(new QPlainTextEdit(this), "TextMemo");
    // The text changes through EditConditionText alone; the field itself serves as display and as
    // the trigger for the editor.
    TextMemo->setReadOnly(true);
    TextMemo->setMaximumHeight(80);
    TextMemo->installEventFilter(this);
    layout->addRow(LBExpression, TextMemo);
    // Comes after the rows have been added; the derived constructor calls it again once its own
    // rows are in place.
    FitToFramePanel();
}

TYClass_Selector* TYFRM_Selector::Selector() const
{
    // Looked up on each call instead of being cached, so handlers work on the object assigned at
    // that moment. Callers have to test for null.
    return QuarvoCast<TYClass_Selector>(GetPropertyClassObject());
}

// Has no guard of its own and relies on InSetup() being true while it runs, since setText on the
// name raises textChanged.
void TYFRM_Selector::FillEdits()
{
    const TYClass_Selector* s = Selector();
    if (!s) return;
    EDName->setText(s->SelectorName());
    SetTableListEntry(s->SelectionObject(), EDObject, Leg1);
    TextMemo->setPlainText(s->ExpressionMacro());
}

// The editor call is queued so that the focus event finishes before a modal dialog starts. With
// this frame as its context, a pending call is dropped if the frame is destroyed first. The event
// itself is passed on to the base class in any case.
bool TYFRM_Selector::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the condition opens its editor once the focus has arrived.
    if (Watched == TextMemo && SelUserEntered(Event) && !InSetup())
        QMetaObject::invokeMethod(
            this, [this] { SelGuarded([this] { EditConditionText(); }); }, Qt::QueuedConnection);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// The chooser works on a copy of the descriptor, so cancelling leaves the selector as it was.
// Returns true only when a choice was confirmed and stored.
bool TYFRM_Selector::ChooseDataObject()
{
    TYClass_Selector* s = Selector();
    if (!s || !ShowEnabled()) return false;
    QString descriptor = s->SelectionObject();
    const bool ok = ChooseObject
                        ? ChooseObject(descriptor, FChooserListLabel, FChooserCaption)
                        : ShowSelectTableDialog(s, 2, -1, mapToGlobal(rect().center()), descriptor,
                                                FChooserListLabel, FChooserCaption, TSelectTableOptions());
    if (!ok) return false;
    s->SetSelectionObject(descriptor);
    InSetupGuard([&] { SetTableListEntry(descriptor, EDObject, Leg1); });
    // The same code as for typing into the field, so both ways of changing the object look alike
    // to the receiver.
    PropertyChange(203);
    return true;
}

// Also serves the graphic selector, which changes only the follow-up through two virtual methods:
// ConditionChanged refreshes the state of its default field, and ConditionChangeCode reports 204
// instead of 203.
bool TYFRM_Selector::EditConditionText()
{
    TYClass_Selector* s = Selector();
    if (!s || !ShowEnabled()) return false;
    QString macro = s->ExpressionMacro();
    const bool ok = EditCondition ? EditCondition(*s, GetResString(1948), macro)
                                  : EditMacroTextDlg(s, 3, GetResString(1948), tedmt_selection, macro,
                                                     mapToGlobal(rect().center()));
    if (ok) {
        // Stored without surrounding white space and then read back, so the field shows what the
        // selector holds and not what the editor returned.
        s->SetExpressionMacro(macro.trimmed());
        InSetupGuard([&] { TextMemo->setPlainText(s->ExpressionMacro()); });
        // Runs before PropertyChange so that the frame's own controls are up to date when the
        // change is reported.
        ConditionChanged();
        PropertyChange(ConditionChangeCode());
    }
    // Done after cancelling too. If the focus stayed in the read-only field, another click on it
    // would raise no new FocusIn and the editor would not open again.
    if (IQuarvoFrameHost* host = FrameHost()) host->SetFocusToTreeView();
    return ok;
}

// ---- Selector of a graphic element ---------------------------------------------------------------

TYFRM_GraphicSelector::TYFRM_GraphicSelector(QWidget* Parent) : TYFRM_Selector(Parent)
{
    // The base constructor has already built the label from its own text, so the label is set
    // again below. The two chooser texts are read only when the chooser opens, so assigning them
    // is enough.
    FObjectLabel = SelColon(1173);
    FChooserCaption = GetResString(2453);
    FChooserListLabel = GetResString(2380) + QLatin1Char('/') + SelColon(1137);
    LBSelObject->setText(FObjectLabel);
    // The base made the panel 170 high; the default, quick setting and dictionary rows added here
    // need the additional 100.
    if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(360, 270);
    QFormLayout* layout = FForm;
    EDDefault = SelNamed(new QLineEdit(this), "EDDefault");
    EDDefault->setReadOnly(true);
    EDDefault->installEventFilter(this);
    layout->addRow(SelNamed(new QLabel(SelColon(3664), this), "LBDefault"), EDDefault);
    CBAllowQV = SelNamed(new QCheckBox(GetResString(3623), this), "CBAllowQV");
    connect(CBAllowQV, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup()) return;
        if (TYClass_Selector* s = Selector()) {
            s->SetAllowQuickConfig(On);
            PropertyChange(SelChangeQuickSetting);
        }
    });
    layout->addRow(CBAllowQV);
    CBUseDict = SelNamed(new QCheckBox(SelColon(4163), this), "CBUseDict");
    LBDict = SelNamed(new QLabel(this), "LBDict");
    layout->addRow(CBUseDict, LBDict);
    FitToFramePanel();
    // setChecked raises toggled as well. Without the InSetup check, showing a selector that has a
    // dictionary would tick the box and open the dictionary choice.
    connect(CBUseDict, &QCheckBox::toggled, this, [this](bool On) {
        if (!InSetup()) SelGuarded([&] { UseDictionaryToggled(On); });
    });
}

void TYFRM_GraphicSelector::FillEdits()
{
    // The base fills name, object and condition but cannot report a missing selector, so the null
    // test is repeated below.
    TYFRM_Selector::FillEdits();
    const TYClass_Selector* s = Selector();
    if (!s) return;
    // A report data source without a measurement report has no data object:
    // the condition takes its place.
    const bool showObject = SelectorShowsDataObject(*s);
    // Row 1 is the data object row by the order in which the base constructor adds rows. When it
    // is hidden, the condition field may grow from 80 to 130.
    FForm->setRowVisible(1, showObject);
    TextMemo->setMaximumHeight(showObject ? 80 : 130);
    EDDefault->setText(s->GetParamFrameText());
    CBAllowQV->setChecked(s->AllowQuickConfig());
    // There is no separate flag for the box: a non-empty dictionary descriptor is what ticks it.
    CBUseDict->setChecked(!s->SelectorDictionary().isEmpty());
    ShowDictionaryName();
    SetControlStatus();
}

void TYFRM_GraphicSelector::SetControlStatus()
{
    const TYClass_Selector* s = Selector();
    // This state also decides whether entering the field opens the editor, because eventFilter
    // tests isEnabled().
    EDDefault->setEnabled(s && s->HasParam() && ShowEnabled());
}

// Shows "---" in each case without a usable name: no selector, no descriptor, no registration
// object, or a descriptor for which the registration returns an empty name.
void TYFRM_GraphicSelector::ShowDictionaryName()
{
    const TYClass_Selector* s = Selector();
    const QString descriptor = s ? s->SelectorDictionary() : QString();
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    const QString name =
        registration && !descriptor.isEmpty() ? registration->GetDictionaryName(descriptor) : QString();
    LBDict->setText(name.isEmpty() ? QStringLiteral("---") : name);
}

// Clearing the box removes the dictionary at once, while ticking it first asks for one. The
// selector is written only after a different, non-empty descriptor has been confirmed.
void TYFRM_GraphicSelector::UseDictionaryToggled(bool On)
{
    TYClass_Selector* s = Selector();
    if (!s) return;
    if (!On) {
        // With nothing stored there is nothing to remove, so no change is reported.
        if (s->SelectorDictionary().isEmpty()) return;
        s->SetSelectorDictionary(QString());
        ShowDictionaryName();
        PropertyChange(SelChangeDictionary);
        return;
    }
    QString descriptor = s->SelectorDictionary();
    bool chosen = false;
    bool changed = false;
    if (ChooseDictionary) {
        // The replacement function returns only whether a choice was made, so the change is found
        // by comparing descriptors; the built-in dialog delivers it in its own flag.
        const QString before = descriptor;
        chosen = ChooseDictionary(descriptor);
        changed = chosen && descriptor != before;
    } else {
        // Without a registration object the list stays empty and the dialog is still called.
        QStringList items;
        if (const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration()) {
            TQuarvoTextList list;
            registration->GetDictionaryNameDescList(list);
            for (const TQuarvoTextItem& i : list)
                items << i.Text;
        }
        chosen = SelectDescriptorDlg(items, 1781, descriptor, changed);
    }
    // Confirming with an empty descriptor is treated like cancelling. The guard keeps setChecked
    // from entering this method again through toggled.
    if (!chosen || descriptor.isEmpty()) {
        // Cancelled: the box goes back without a change of the selector.
        InSetupGuard([&] { CBUseDict->setChecked(!s->SelectorDictionary().isEmpty()); });
        return;
    }
    // Picking the dictionary already in use leaves the box ticked and reports nothing.
    if (!changed) return;
    s->SetSelectorDictionary(descriptor);
    ShowDictionaryName();
    PropertyChange(SelChangeDictionary);
}

// Handles the default field only and leaves the rest to TYFRM_Selector, whose filter opens the
// condition editor. Skipping that call would leave the condition without an editor.
bool TYFRM_GraphicSelector::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EDDefault && SelUserEntered(Event) && !InSetup() && EDDefault->isEnabled())
        QMetaObject::invokeMethod(
            this, [this] { SelGuarded([this] { EditDefault(); }); }, Qt::QueuedConnection);
    return TYFRM_Selector::eventFilter(Watched, Event);
}

bool TYFRM_GraphicSelector::EditDefault()
{
    TYClass_Selector* s = Selector();
    if (!s || !s->HasParam() || !ShowEnabled()) return false;
    const auto& installed = EditSelectorParam();
    // The frame's own function wins over the installed one; both are bound by reference. With
    // neither set, the method returns false and opens nothing.
    const auto& edit = EditParam ? EditParam : installed;
    if (!edit) return false;
    // The point is the lower left corner of the field in screen coordinates, so the input can
    // appear directly beneath it.
    const bool ok = edit(*s, GetResString(3664), EDDefault->mapToGlobal(QPoint(0, EDDefault->height())));
    if (ok) {
        // The editor receives the selector itself, so no setter is called here; only the displayed
        // text is fetched again.
        InSetupGuard([&] { EDDefault->setText(s->GetParamFrameText()); });
        PropertyChange(204);
    }
    if (IQuarvoFrameHost* host = FrameHost()) host->SetFocusToTreeView();
    return ok;
}

// ---- Pre-selections ------------------------------------------------------------------------------

TYFRM_PreSelection::TYFRM_PreSelection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(CreateFramePanel(this, 360, 60));
    LBHint = SelNamed(new QLabel(GetResString(3326), this), "LBHint");
    LBHint->setWordWrap(true);
    layout->addWidget(LBHint);
    // Takes up the spare height so that the hint stays at the top of the panel.
    layout->addStretch(1);
    FitToFramePanel();
}

TYFRM_NamedPreSelection::TYFRM_NamedPreSelection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(CreateFramePanel(this, 360, 40));
    EDName = SelNamed(new QLineEdit(this), "EDName");
    // Only trailing spaces are removed, and the new name is announced through RefreshClassName
    // alone, without a PropertyChange code.
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (auto* p = QuarvoCast<TYClass_PreSelection>(GetPropertyClassObject())) {
            p->SetSelectionName(SelRightTrimmed(Text));
            RefreshClassName();
        }
    });
    layout->addRow(SelNamed(new QLabel(SelColon(2051), this), "LBName"), EDName);
    FitToFramePanel();
}

void TYFRM_NamedPreSelection::FillEdits()
{
    // As in the other frames, setText raises textChanged, so this too relies on InSetup() being
    // true.
    if (const auto* p = QuarvoCast<TYClass_PreSelection>(GetPropertyClassObject()))
        EDName->setText(p->SelectionName());
}

// ---- Table selection -----------------------------------------------------------------------------

TYFRM_TableSelection::TYFRM_TableSelection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(CreateFramePanel(this, 360, 190));
    EDName = SelNamed(new QLineEdit(this), "EDName");
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (TYClass_TableSelection* t = Selection()) {
            t->SetSelectionName(Text.trimmed());
            PropertyChange(SelChangeQuickSetting);
        }
    });
    layout->addRow(SelNamed(new QLabel(SelColon(2051), this), "LBName"), EDName);
    TextMemo = SelNamed(new QPlainTextEdit(this), "TextMemo");
    TextMemo->setReadOnly(true);
    TextMemo->setMaximumHeight(80);
    TextMemo->installEventFilter(this);
    layout->addRow(SelNamed(new QLabel(SelColon(1948), this), "LBExpression"), TextMemo);
    EDDefault = SelNamed(new QLineEdit(this), "EDDefault");
    EDDefault->setReadOnly(true);
    EDDefault->installEventFilter(this);
    layout->addRow(SelNamed(new QLabel(SelColon(3664), this), "LBDefault"), EDDefault);
    CBAllowQV = SelNamed(new QCheckBox(GetResString(3623), this), "CBAllowQV");
    connect(CBAllowQV, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup()) return;
        if (TYClass_TableSelection* t = Selection()) {
            t->SetAllowQuickConfig(On);
            PropertyChange(SelChangeQuickSetting);
        }
    });
    layout->addRow(CBAllowQV);
    FitToFramePanel();
}

TYClass_TableSelection* TYFRM_TableSelection::Selection() const
{
    return QuarvoCast<TYClass_TableSelection>(GetPropertyClassObject());
}

// The condition comes from the selection itself, as does the default's display text, so no
// run-time selector is needed just to show the frame.
void TYFRM_TableSelection::FillEdits()
{
    const TYClass_TableSelection* t = Selection();
    if (!t) return;
    EDName->setText(t->SelectionName());
    TextMemo->setPlainText(t->ExpressionMacro());
    EDDefault->setText(t->GetParamFrameText());
    CBAllowQV->setChecked(t->AllowQuickConfig());
    SetControlStatus();
}

// Has to run again after each change of the condition, because HasParam() decides whether there is
// a default to edit.
void TYFRM_TableSelection::SetControlStatus()
{
    const TYClass_TableSelection* t = Selection();
    EDDefault->setEnabled(t && t->HasParam() && ShowEnabled());
}

// The two fields exclude each other, so at most one editor is queued per event. Only the default
// is tested for being enabled here; EditConditionText checks ShowEnabled() itself.
bool TYFRM_TableSelection::eventFilter(QObject* Watched, QEvent* Event)
{
    if (SelUserEntered(Event) && !InSetup()) {
        if (Watched == TextMemo)
            QMetaObject::invokeMethod(
                this, [this] { SelGuarded([this] { EditConditionText(); }); }, Qt::QueuedConnection);
        else if (Watched == EDDefault && EDDefault->isEnabled())
            QMetaObject::invokeMethod(
                this, [this] { SelGuarded([this] { EditDefault(); }); }, Qt::QueuedConnection);
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

bool TYFRM_TableSelection::EditConditionText()
{
    TYClass_TableSelection* t = Selection();
    if (!t || !ShowEnabled()) return false;
    QString macro = t->ExpressionMacro();
    const bool ok = EditCondition ? EditCondition(*t, GetResString(7550), macro)
                                  : EditMacroTextDlg(t, 1, GetResString(7550), tedmt_selection, macro,
                                                     mapToGlobal(rect().center()));
    if (ok) {
        t->SetExpressionMacro(macro.trimmed());
        // The default's text is fetched again along with the condition, so that the two fields
        // match the condition just stored.
        InSetupGuard([&] {
            TextMemo->setPlainText(t->ExpressionMacro());
            EDDefault->setText(t->GetParamFrameText());
        });
        SetControlStatus();
        PropertyChange(203);
    }
    if (IQuarvoFrameHost* host = FrameHost()) host->SetFocusToTreeView();
    return ok;
}

// The parameter editor needs a TYClass_Selector, so it works on the one the selection supplies.
// Without that selector, or without a parameter, nothing opens.
bool TYFRM_TableSelection::EditDefault()
{
    TYClass_TableSelection* t = Selection();
    TYClass_Selector* selector = t ? t->Selector() : nullptr;
    if (!selector || !t->HasParam() || !ShowEnabled()) return false;
    const auto& installed = EditSelectorParam();
    const auto& edit = EditParam ? EditParam : installed;
    if (!edit) return false;
    const bool ok =
        edit(*selector, GetResString(3664), EDDefault->mapToGlobal(QPoint(0, EDDefault->height())));
    if (ok) {
        // The editor changed the supplied selector, not the selection. Without this copy the
        // selection would keep its former default.
        t->SetSelectorDefaultParam(selector->SelectorDefaultParam());
        InSetupGuard([&] { EDDefault->setText(t->GetParamFrameText()); });
        PropertyChange(203);
    }
    if (IQuarvoFrameHost* host = FrameHost()) host->SetFocusToTreeView();
    return ok;
}

// ---- Condition link of a map layout --------------------------------------------------------------

TYFRM_YLConditionLink_Simple::TYFRM_YLConditionLink_Simple(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(CreateFramePanel(this, 360, 180));
    EDName = SelNamed(new QLineEdit(this), "EDName");
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (TYClass_YLConditionLink* l = Link()) {
            l->SetConditionLinkName(SelRightTrimmed(Text));
            RefreshClassName();
            PropertyChange(SelChangeQuickSetting);
        }
    });
    layout->addRow(SelNamed(new QLabel(SelColon(2051), this), "LBName"), EDName);
    auto* types = new QVBoxLayout;
    RBNo = SelNamed(new QRadioButton(GetResString(5907), this), "RBNo");
    RBConditionRecord = SelNamed(new QRadioButton(GetResString(3440), this), "RBConditionRecord");
    types->addWidget(RBNo);
    types->addWidget(RBConditionRecord);
    layout->addRow(SelNamed(new QLabel(SelColon(1948), this), "LBCondition"), types);
    // Connecting one button is enough: radio buttons with the same parent exclude each other, so
    // each switch toggles this one once, with Record false when RBNo is chosen. Connecting both
    // would store and report each switch twice.
    connect(RBConditionRecord, &QRadioButton::toggled, this, [this](bool Record) {
        if (InSetup()) return;
        if (TYClass_YLConditionLink* l = Link()) {
            // The condition text stays; without a condition it is only not used.
            l->SetConditionLinkType(Record ? tcl_recordcondition : tcl_withoutcondition);
            SetControlStatus();
            PropertyChange(203);
        }
    });
    TextMemo = SelNamed(new QPlainTextEdit(this), "TextMemo");
    TextMemo->setReadOnly(true);
    TextMemo->setMaximumHeight(80);
    TextMemo->installEventFilter(this);
    layout->addRow(TextMemo);
    FitToFramePanel();
}

TYClass_YLConditionLink* TYFRM_YLConditionLink_Simple::Link() const
{
    return QuarvoCast<TYClass_YLConditionLink>(GetPropertyClassObject());
}

// A link type other than tcl_recordcondition is shown as RBNo. The condition text is filled in
// either way, so it stays readable while it is not in use.
void TYFRM_YLConditionLink_Simple::FillEdits()
{
    const TYClass_YLConditionLink* l = Link();
    if (!l) return;
    EDName->setText(l->ConditionLinkName());
    (l->ConditionLinkType() == tcl_recordcondition ? RBConditionRecord : RBNo)->setChecked(true);
    TextMemo->setPlainText(l->Condition());
    SetControlStatus();
}

// Called after filling and after each switch of the type, so the condition can be entered only
// while the link uses it.
void TYFRM_YLConditionLink_Simple::SetControlStatus()
{
    const TYClass_YLConditionLink* l = Link();
    TextMemo->setEnabled(l && l->ConditionLinkType() == tcl_recordcondition && ShowEnabled());
}

bool TYFRM_YLConditionLink_Simple::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == TextMemo && SelUserEntered(Event) && !InSetup() && TextMemo->isEnabled())
        QMetaObject::invokeMethod(
            this, [this] { SelGuarded([this] { EditConditionText(); }); }, Qt::QueuedConnection);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

bool TYFRM_YLConditionLink_Simple::EditConditionText()
{
    TYClass_YLConditionLink* l = Link();
    // The type is tested again because this method is public and can be reached without the event
    // filter, and a queued call may run after the type has changed.
    if (!l || l->ConditionLinkType() != tcl_recordcondition || !ShowEnabled()) return false;
    QString macro = l->Condition();
    const QString caption = SelColon(1948) + l->GetUserClassName();
    const bool ok =
        EditCondition ? EditCondition(*l, caption, macro)
                      : EditMacroTextDlg(l, 3, caption, tedmt_selection, macro, mapToGlobal(rect().center()));
    if (ok) {
        l->SetCondition(macro.trimmed());
        // Read back from the link, so the field shows the trimmed text that was stored.
        InSetupGuard([&] { TextMemo->setPlainText(l->Condition()); });
        PropertyChange(203);
    }
    if (IQuarvoFrameHost* host = FrameHost()) host->SetFocusToTreeView();
    return ok;
}

// ---- The help's illustrations --------------------------------------------------------------------

void TYFRM_Selector::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Mode 0 shows no samples; the base class has been told of the mode by then.
    if (HelpCtrlClassMode == 0) return;
    const QString condition = QStringLiteral("$NO3$ > 10");
    // The guard is what keeps the sample name out of the selector: setText raises textChanged, and
    // its handler would otherwise store the text and report a change.
    InSetupGuard([&] {
        EDName->setText(GetResString(3551) + QLatin1Char(' ') + condition);
        // Follows the form that SelectorObjectFromEntry reads, a name followed by the descriptor
        // in brackets; here the bracketed part is "WAS".
        EDObject->setText(GetResString(3551) + QStringLiteral(" [WAS]"));
        TextMemo->setPlainText(condition);
    });
}

void TYFRM_GraphicSelector::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The base class sets its samples first; only the dictionary label is added, as if no
    // dictionary were chosen.
    TYFRM_Selector::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode != 0) InSetupGuard([this] { LBDict->setText(QStringLiteral("---")); });
}

void TYFRM_TableSelection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode == 0) return;
    const QString condition = QStringLiteral("$WAS:CL$ > 100");
    // Name and condition get samples, under the same guard against writing back; the default field
    // keeps the text it has.
    InSetupGuard([&] {
        EDName->setText(GetResString(3551) + QLatin1Char(' ') + condition);
        TextMemo->setPlainText(condition);
    });
}
