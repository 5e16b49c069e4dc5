/*
 * Serves the property pages of three configuration objects: an input-property definition, a unit
 * and a unit system. Each constructor creates and connects the controls, FillEdits copies the
 * bound object into them, and each change handler fetches the object again through
 * GetPropertyClassObject and stores the edited content in it. InSetup keeps the two directions
 * apart: while it is true the handlers store nothing, so filling the controls is not taken for
 * user input. A handler also does nothing when the bound object is not of the frame's type.
 */
#include "geotech/frames/FRM_InputProperty.h"

#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

QUARVO_FRAME_IMPL(TYFRM_InputProperty)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Unit)
QUARVO_FRAME_IMPL(TYFRM_Morvel_UnitSystem)

namespace {

// Sets the object name and returns the widget with its own type, so that creation, naming and
// assignment to a typed member fit into one expression.
template <class W>
W* IpNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Cuts white space from the end only: "  ab \n" becomes "  ab", and a text of nothing but white
// space becomes empty. Leading blanks stay, unlike with QString::trimmed, which some of the
// handlers below use instead.
QString IpTrimRight(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}

// A caption from the string resources followed by ":" (kept when it already ends so).
QLabel* IpLabel(QWidget* Parent, const char* Name, quint32 Res)
{
    return IpNamed(new QLabel(GetResStringColon(Res), Parent), Name);
}

}  // namespace

// ---- Input property ----------------------------------------------------------------------------------

TYFRM_InputProperty::TYFRM_InputProperty(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The layout is constructed on the frame and so belongs to it; the rows appear in the order of
    // the addRow calls.
    auto* form = new QFormLayout(this);
    LBGUID = IpNamed(new QLabel(this), "LBGUID");
    form->addRow(LBGUID);
    LBM = IpLabel(this, "LBM", 2236);
    EDMacroName = IpNamed(new QLineEdit(this), "EDMacroName");
    form->addRow(LBM, EDMacroName);
    LBD = IpLabel(this, "LBD", 2237);
    EDDesc = IpNamed(new QLineEdit(this), "EDDesc");
    form->addRow(LBD, EDDesc);
    LBHint = IpLabel(this, "LBHint", 5293);
    EDHint = IpNamed(new QPlainTextEdit(this), "EDHint");
    EDHint->setMaximumHeight(70);
    form->addRow(LBHint, EDHint);
    LBXMLName = IpLabel(this, "LBXMLName", 5066);
    EDXMLName = IpNamed(new QLineEdit(this), "EDXMLName");
    form->addRow(LBXMLName, EDXMLName);
    // The group makes the four types exclude each other. It assigns no meaning to button ids, as
    // OnTypeClick asks the buttons themselves which one is checked.
    auto* types = new QButtonGroup(this);
    RBNum = IpNamed(new QRadioButton(GetResString(3444), this), "RBNum");
    RBAlpha = IpNamed(new QRadioButton(GetResString(3445), this), "RBAlpha");
    RBFileName = IpNamed(new QRadioButton(GetResString(6464), this), "RBFileName");
    RBDate = IpNamed(new QRadioButton(GetResString(3446), this), "RBDate");
    for (QRadioButton* rb : {RBNum, RBAlpha, RBFileName, RBDate}) {
        types->addButton(rb);
        form->addRow(rb);
        // The signal clicked comes from user action and not from setChecked, so FillEdits can
        // select a type without running OnTypeClick. It also gives one call per choice, where
        // toggled would add a second one for the button being switched off.
        connect(rb, &QRadioButton::clicked, this, &TYFRM_InputProperty::OnTypeClick);
    }
    CBParamGroup = IpNamed(new QCheckBox(GetResString(4612), this), "CBParamGroup");
    form->addRow(CBParamGroup);
    LBParams = IpLabel(this, "LBParams", 3700);
    EDParams = IpNamed(new QLineEdit(this), "EDParams");
    // The edit only displays the names of the group's parameters. The selection itself is changed
    // in the dialog that EDParamsButtonClick opens.
    EDParams->setReadOnly(true);
    form->addRow(LBParams, EDParams);
    LBName = IpLabel(this, "LBName", 2051);
    EDName = IpNamed(new QLineEdit(this), "EDName");
    form->addRow(LBName, EDName);
    // A line edit emits textEdited for user input only, so the setText calls in FillEdits do not
    // reach these handlers.
    connect(EDMacroName, &QLineEdit::textEdited, this, &TYFRM_InputProperty::EDMacroNameChange);
    connect(EDDesc, &QLineEdit::textEdited, this, &TYFRM_InputProperty::EDDescChange);
    connect(EDXMLName, &QLineEdit::textEdited, this, &TYFRM_InputProperty::EDXMLNameChange);
    connect(EDName, &QLineEdit::textEdited, this, &TYFRM_InputProperty::EDNameChange);
    // QPlainTextEdit has no textEdited, and textChanged also fires on setPlainText. Here the
    // InSetup test in EDHintChange is what stops a mere fill from storing the hint back.
    connect(EDHint, &QPlainTextEdit::textChanged, this, &TYFRM_InputProperty::EDHintChange);
    connect(CBParamGroup, &QCheckBox::clicked, this, &TYFRM_InputProperty::CBParamGroupClick);
    connect(EDParams->addAction(QIcon(), QLineEdit::TrailingPosition), &QAction::triggered, this,
            &TYFRM_InputProperty::EDParamsButtonClick);
}

void TYFRM_InputProperty::FillEdits()
{
    const auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject());
    if (!p) return;
    LBGUID->setText(QStringLiteral("GUID: ") + p->PropertyGUID());
    EDMacroName->setText(p->MacroName());
    EDDesc->setText(p->Description());
    EDHint->setPlainText(p->Hint());
    EDXMLName->setText(p->XMLName());
    // A type other than numeric, text or file name is shown as a date, which mirrors the last
    // branch of OnTypeClick.
    switch (p->PropertyType()) {
    case iptp_numeric: RBNum->setChecked(true); break;
    case iptp_text: RBAlpha->setChecked(true); break;
    case iptp_filename: RBFileName->setChecked(true); break;
    default: RBDate->setChecked(true); break;
    }
    CBParamGroup->setChecked(p->EditParameterGroup());
    EDParams->setText(p->GetCurrentParameterGroupParamsNames());
    EDName->setText(p->ParameterGroupName());
    // Setting the check box by code does not run CBParamGroupClick, so the dependent controls have
    // to be brought into line here.
    GroupEnabling();
}

// Derives the enabled state from the check box and not from the object, so it has to run after the
// box has received its new state.
void TYFRM_InputProperty::GroupEnabling()
{
    const bool on = CBParamGroup->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LBParams, EDParams, LBName, EDName})
        w->setEnabled(on);
}

void TYFRM_InputProperty::EDMacroNameChange()
{
    auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject());
    if (InSetup() || !p) return;
    // The trimmed text goes to the object while the edit keeps what was typed. A blank typed
    // before the next word therefore stays in the edit and the cursor does not jump.
    p->SetMacroName(EDMacroName->text().trimmed());
    RefreshClassName();
}

void TYFRM_InputProperty::EDDescChange()
{
    if (auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject()); p && !InSetup())
        p->SetDescription(EDDesc->text().trimmed());
}

void TYFRM_InputProperty::EDXMLNameChange()
{
    if (auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject()); p && !InSetup())
        p->SetXMLName(EDXMLName->text().trimmed());
}

// Keeps leading blanks of the group name and drops trailing ones, unlike the macro name,
// description and XML name, which are trimmed at both ends.
void TYFRM_InputProperty::EDNameChange()
{
    if (auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject()); p && !InSetup())
        p->SetParameterGroupName(IpTrimRight(EDName->text()));
}

// Line breaks inside the hint survive, but those at its end are cut together with other trailing
// white space.
void TYFRM_InputProperty::EDHintChange()
{
    if (auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject()); p && !InSetup())
        p->SetHint(IpTrimRight(EDHint->toPlainText()));
}

// The new type is stored before the tree is touched, because the child nodes are rebuilt from the
// object. Without a tree connection the refresh is skipped.
void TYFRM_InputProperty::OnTypeClick()
{
    auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject());
    if (InSetup() || !p) return;
    if (RBNum->isChecked())
        p->SetPropertyType(iptp_numeric);
    else if (RBAlpha->isChecked())
        p->SetPropertyType(iptp_text);
    else if (RBFileName->isChecked())
        p->SetPropertyType(iptp_filename);
    else
        p->SetPropertyType(iptp_date);
    // The definitions of the new type appear in the tree, the others go.
    if (p->TreeViewUI_HasConnection()) p->TreeViewUI_RefreshChildNodes(true);
}

// Stores the switch first and then enables or disables the parameter list and the group name.
// Their contents are not cleared when the group is switched off.
void TYFRM_InputProperty::CBParamGroupClick()
{
    auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject());
    if (InSetup() || !p) return;
    p->SetEditParameterGroup(CBParamGroup->isChecked());
    GroupEnabling();
}

// Lets the user pick the group's parameters from a list below the edit. The dialog is a registered
// function object that may be empty, in which case the click has no effect, as it has when the
// frame is shown disabled.
void TYFRM_InputProperty::EDParamsButtonClick()
{
    auto* p = QuarvoCast<TYClass_InputProperty>(GetPropertyClassObject());
    const TQuarvoPropertyValueEnumerationDlg& dialog = QuarvoPropertyValueEnumerationDlg();
    if (InSetup() || !p || !dialog || ShowDisabled()) return;
    // The dialog works on two temporary collections, the chosen and the possible parameters. The
    // definition itself is not changed until the dialog has returned true.
    auto current = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    p->GetCurrentParameterGroupParams(current.get());
    p->GetPossibleParameterGroupParams(possible.get());
    // The lower left corner of the edit in screen coordinates, so that the list opens directly
    // under it with the same width.
    const QPoint below = EDParams->mapToGlobal(QPoint(0, EDParams->height()));
    if (!dialog(nullptr, current.get(), possible.get(), EDParams->width(), below)) return;
    p->SetCurrentParameterGroupParams(current.get());
    // The text is read back from the object instead of being put together from the dialog's
    // collection, so it shows what was really stored.
    EDParams->setText(p->GetCurrentParameterGroupParamsNames());
}

// Puts sample content into some of the controls after the base class has switched the mode. No
// object is read or written, and the guard keeps the handlers quiet meanwhile.
void TYFRM_InputProperty::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        LBGUID->setText(QStringLiteral("GUID"));
        EDMacroName->setText(QStringLiteral("Par1"));
        RBNum->setChecked(true);
    });
}

// ---- Unit and unit system -------------------------------------------------------------------------------

TYFRM_Morvel_Unit::TYFRM_Morvel_Unit(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    LBGUID = IpNamed(new QLabel(this), "LBGUID");
    form->addRow(LBGUID);
    LBLongName = IpLabel(this, "LBLongName", 2051);
    EDLongName = IpNamed(new QLineEdit(this), "EDLongName");
    form->addRow(LBLongName, EDLongName);
    LBShortName = IpLabel(this, "LBShortName", 4585);
    EDShortName = IpNamed(new QLineEdit(this), "EDShortName");
    form->addRow(LBShortName, EDShortName);
    connect(EDLongName, &QLineEdit::textEdited, this, &TYFRM_Morvel_Unit::EDLongNameChange);
    connect(EDShortName, &QLineEdit::textEdited, this, &TYFRM_Morvel_Unit::EDShortNameChange);
}

void TYFRM_Morvel_Unit::FillEdits()
{
    const auto* u = QuarvoCast<TYClass_Morvel_Unit>(GetPropertyClassObject());
    if (!u) return;
    LBGUID->setText(QStringLiteral("GUID: ") + u->GUID());
    EDLongName->setText(u->LongName());
    EDShortName->setText(u->ShortName());
}

// Stores the long name without trailing blanks and then calls RefreshClassName, which must come
// second to pick up the new name.
void TYFRM_Morvel_Unit::EDLongNameChange()
{
    auto* u = QuarvoCast<TYClass_Morvel_Unit>(GetPropertyClassObject());
    if (InSetup() || !u) return;
    u->SetLongName(IpTrimRight(EDLongName->text()));
    RefreshClassName();
}

void TYFRM_Morvel_Unit::EDShortNameChange()
{
    auto* u = QuarvoCast<TYClass_Morvel_Unit>(GetPropertyClassObject());
    if (InSetup() || !u) return;
    // The short name is also the caption of the unit in the unit menu of the input value frame,
    // where it is written in square brackets on the button's width measure.
    u->SetShortName(IpTrimRight(EDShortName->text()));
    RefreshClassName();
}

TYFRM_Morvel_UnitSystem::TYFRM_Morvel_UnitSystem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    LBGUID = IpNamed(new QLabel(this), "LBGUID");
    form->addRow(LBGUID);
    LBName = IpLabel(this, "LBName", 2051);
    EDName = IpNamed(new QLineEdit(this), "EDName");
    form->addRow(LBName, EDName);
    LBComment = IpLabel(this, "LBComment", 2778);
    EDComment = IpNamed(new QLineEdit(this), "EDComment");
    form->addRow(LBComment, EDComment);
    LBValid = IpLabel(this, "LBValid", 4591);
    form->addRow(LBValid);
    // The three boxes are independent of each other: a unit system may be valid for several uses
    // at once or for none.
    CBGM = IpNamed(new QCheckBox(GetResString(5065), this), "CBGM");
    CBFD = IpNamed(new QCheckBox(GetResString(4977), this), "CBFD");
    CBAN = IpNamed(new QCheckBox(GetResString(4974), this), "CBAN");
    form->addRow(CBGM);
    form->addRow(CBFD);
    form->addRow(CBAN);
    connect(EDName, &QLineEdit::textEdited, this, &TYFRM_Morvel_UnitSystem::EDNameChange);
    connect(EDComment, &QLineEdit::textEdited, this, &TYFRM_Morvel_UnitSystem::EDCommentChange);
    connect(CBGM, &QCheckBox::clicked, this, &TYFRM_Morvel_UnitSystem::CBGMClick);
    connect(CBFD, &QCheckBox::clicked, this, &TYFRM_Morvel_UnitSystem::CBFDClick);
    connect(CBAN, &QCheckBox::clicked, this, &TYFRM_Morvel_UnitSystem::CBANClick);
}

// The setters used here emit neither textEdited nor clicked, so loading a unit system runs none of
// the change handlers.
void TYFRM_Morvel_UnitSystem::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_Morvel_UnitSystem>(GetPropertyClassObject());
    if (!s) return;
    LBGUID->setText(QStringLiteral("GUID: ") + s->GUID());
    EDName->setText(s->Name());
    EDComment->setText(s->Comment());
    CBGM->setChecked(s->ValidForGroundmass());
    CBFD->setChecked(s->ValidForFoundation());
    CBAN->setChecked(s->ValidForAnalysis());
}

void TYFRM_Morvel_UnitSystem::EDNameChange()
{
    auto* s = QuarvoCast<TYClass_Morvel_UnitSystem>(GetPropertyClassObject());
    if (InSetup() || !s) return;
    s->SetName(IpTrimRight(EDName->text()));
    RefreshClassName();
}

// Unlike a change of the name, a new comment needs no RefreshClassName.
void TYFRM_Morvel_UnitSystem::EDCommentChange()
{
    if (auto* s = QuarvoCast<TYClass_Morvel_UnitSystem>(GetPropertyClassObject()); s && !InSetup())
        s->SetComment(IpTrimRight(EDComment->text()));
}

void TYFRM_Morvel_UnitSystem::CBGMClick()
{
    if (auto* s = QuarvoCast<TYClass_Morvel_UnitSystem>(GetPropertyClassObject()); s && !InSetup())
        s->SetValidForGroundmass(CBGM->isChecked());
}

void TYFRM_Morvel_UnitSystem::CBFDClick()
{
    if (auto* s = QuarvoCast<TYClass_Morvel_UnitSystem>(GetPropertyClassObject()); s && !InSetup())
        s->SetValidForFoundation(CBFD->isChecked());
}

void TYFRM_Morvel_UnitSystem::CBANClick()
{
    if (auto* s = QuarvoCast<TYClass_Morvel_UnitSystem>(GetPropertyClassObject()); s && !InSetup())
        s->SetValidForAnalysis(CBAN->isChecked());
}
