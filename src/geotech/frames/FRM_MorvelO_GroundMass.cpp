/*
 * Edits a ground mass, a foundation and a ground unit, each above a sub frame with its input
 * property values. SetPropertyClassObject binds the object and its values, FillEdits copies the
 * object into the widgets, and the signal handlers write the user's changes back and report 296.
 * Some of those signals are also raised by filling, so their handlers return while InSetup holds.
 * Generator objects can be renamed and given a unit system or layer data, while for others these
 * are read-only or hidden. The mass and the foundation share their upper rows through a common
 * base.
 */
#include "geotech/frames/FRM_MorvelO_GroundMass.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/frames/FRM_InputPropertyValue.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/model/FRM_InputPropertiesValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

QUARVO_FRAME_IMPL(TYFRM_MorvelO_GroundMass)
QUARVO_FRAME_IMPL(TYFRM_MorvelO_Foundation)
QUARVO_FRAME_IMPL(TYFRM_MorvelO_GroundUnit)

namespace {

// Sets the object name and hands the widget back with its own type, so a widget can be created,
// named and stored in one expression. The name is what findChild looks for.
template <class W>
W* GmNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

constexpr int GmLabelWidth = 170;
constexpr int GmEditWidth = 300;
// The height of one row; the edits are 2 lower, which leaves a gap between them.
constexpr int GmRow = 26;

}  // namespace

// ---- The shared top ----------------------------------------------------------------------------------

TYFRM_MorvelO_NamedValues::TYFRM_MorvelO_NamedValues(QWidget* Parent, bool WithCustom)
    : TY3PropertyFrame(Parent)
{
    LBName = GmNamed(new QLabel(GetResStringColon(2051), this), "LBName");
    EDName = GmNamed(new QLineEdit(this), "EDName");
    LBUnitSystem = GmNamed(new QLabel(GetResStringColon(4586), this), "LBUnitSystem");
    CBUnitSystem = GmNamed(new QComboBox(this), "CBUnitSystem");
    LBComment = GmNamed(new QLabel(GetResStringColon(2778), this), "LBComment");
    Memo_Comment = GmNamed(new QPlainTextEdit(this), "Memo_Comment");
    LBVarCount = GmNamed(new QLabel(this), "LBVarCount");
    // Made on request only, so code shared by both frames has to test the pointer, as LayoutRows
    // does.
    if (WithCustom) CBCustom = GmNamed(new QCheckBox(GetResString(4592), this), "CBCustom");
    SubFrameProps = GmNamed(new TYFRM_InputPropertiesValues(this), "SubFrameProps");
    resize(GmLabelWidth + GmEditWidth + 200, 300);
}

// Stacks the rows from the top and leaves no gap for hidden ones. For a generator without the
// custom box the comment starts at 56, the count at 112 and the sub frame at 134; for another
// object the comment moves up to 30 and the sub frame to 86. The visibility of CBCustom and
// LBVarCount must be set before the call, because it decides their space.
void TYFRM_MorvelO_NamedValues::LayoutRows(bool Generator)
{
    int y = 4;
    LBName->setGeometry(4, y + 4, GmLabelWidth, 18);
    EDName->setGeometry(GmLabelWidth + 8, y, GmEditWidth, GmRow - 2);
    y += GmRow;
    LBUnitSystem->setVisible(Generator);
    CBUnitSystem->setVisible(Generator);
    if (Generator) {
        LBUnitSystem->setGeometry(4, y + 4, GmLabelWidth, 18);
        CBUnitSystem->setGeometry(GmLabelWidth + 8, y, GmEditWidth, GmRow - 2);
        y += GmRow;
    }
    LBComment->setGeometry(4, y + 4, GmLabelWidth, 18);
    Memo_Comment->setGeometry(GmLabelWidth + 8, y, GmEditWidth, 2 * GmRow);
    y += 2 * GmRow + 4;
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // frame is not yet on screen, and the row would then get no space.
    if (CBCustom && !CBCustom->isHidden()) {
        CBCustom->setGeometry(GmLabelWidth + 8, y, GmEditWidth, 20);
        y += 22;
    }
    LBVarCount->setGeometry(4, y, GmLabelWidth + GmEditWidth, 20);
    if (!LBVarCount->isHidden()) y += 22;
    SubFrameProps->move(0, y);
    // The sub frame's height is read at this moment, so it has to be filled before the rows are
    // laid out.
    resize(width(), y + SubFrameProps->height());
}

// Lists the unit systems valid for the given kind of object and selects the one whose GUID equals
// Current. Each item carries its GUID as data, which the handlers of CBUnitSystem read back.
void TYFRM_MorvelO_NamedValues::FillUnitSystems(int ValidFor, const QString& Current)
{
    CBUnitSystem->clear();
    // The configuration the object belongs to goes first; the general one is used only when the
    // object has none.
    const TYClass_Morvel_Config* config = MorvelConfigOf(GetPropertyClassObject())
                                              ? MorvelConfigOf(GetPropertyClassObject())
                                              : QuarvoMorvelConfig();
    // Without a configuration the list stays empty, since it was cleared above.
    if (!config) return;
    TQuarvoTextList systems;
    config->Morvel_UnitConfig()->MorvelUnitSystems()->GetValidUnitSystems(systems, ValidFor);
    for (const TQuarvoTextItem& s : systems)
        if (const auto* system = QuarvoCast<TYClass_Morvel_UnitSystem>(s.Object)) {
            CBUnitSystem->addItem(s.Text, system->GUID());
            // The item was just appended, so its index is the count less one.
            if (SameMorvelGUID(system->GUID(), Current))
                CBUnitSystem->setCurrentIndex(CBUnitSystem->count() - 1);
        }
}

void TYFRM_MorvelO_NamedValues::SetVarCount(qint64 Count, bool Generator)
{
    LBVarCount->setText(GetResStringColon(4242) + QLatin1Char(' ') + QString::number(Count));
    // Only shows or hides the label; the rows below move at the next LayoutRows.
    LBVarCount->setVisible(Generator);
}

// ---- Ground mass -------------------------------------------------------------------------------------

TYFRM_MorvelO_GroundMass::TYFRM_MorvelO_GroundMass(QWidget* Parent) : TYFRM_MorvelO_NamedValues(Parent, false)
{
    // textEdited is raised by typing and not by setText, so filling the edit does not write the
    // name back.
    connect(EDName, &QLineEdit::textEdited, this, [this] {
        TYClass_MorvelO_GroundMass* m = Mass();
        if (InSetup() || !m || !m->IsGenerator()) return;
        // Only the stored name is trimmed. After typing "Clay " the object holds "Clay" while the
        // edit keeps the blank, so the user can go on with a second word.
        m->SetName(EDName->text().trimmed());
        RefreshClassName();
        PropertyChange(296);
        m->RefreshFieldContentOnSVObject();
    });
    // textChanged is raised by setPlainText as well, which is why InSetup is tested before the
    // comment is stored.
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (TYClass_MorvelO_GroundMass* m = Mass(); m && !InSetup()) {
            m->SetComment(Memo_Comment->toPlainText());
            PropertyChange(296);
        }
    });
    connect(CBUnitSystem, &QComboBox::activated, this, [this] {
        TYClass_MorvelO_GroundMass* m = Mass();
        if (InSetup() || !m || CBUnitSystem->currentIndex() < 0) return;
        m->SetUnitSystemGUID(CBUnitSystem->currentData().toString());
        // The new GUID must be stored before the unit system is set up from it, and only then are
        // the values shown again.
        m->SetupUnitSystem();
        SubFrameProps->SetupEdits();
        RefreshClassNames();
        PropertyChange(296);
    });
    // A changed value can alter the number of variations, so the count is read again from the
    // mass.
    SubFrameProps->OnValueChange = [this](TYClass_InputPropertyValue*, TY_Quarvo*) {
        if (TYClass_MorvelO_GroundMass* m = Mass()) SetVarCount(m->VariationCount(), m->IsGenerator());
    };
}

// Casts the bound object at each call, so nothing has to be kept in step when the frame gets
// another one. Callers test the result for null.
TYClass_MorvelO_GroundMass* TYFRM_MorvelO_GroundMass::Mass() const
{
    return QuarvoCast<TYClass_MorvelO_GroundMass>(GetPropertyClassObject());
}

void TYFRM_MorvelO_GroundMass::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base call comes first because Mass() reads the object it stores.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TYClass_MorvelO_GroundMass* m = Mass())
        SubFrameProps->SetPropertyClassObject(m->GroundModelPropertiesValues(), AParentFrameHandler);
}

void TYFRM_MorvelO_GroundMass::FillEdits()
{
    TYClass_MorvelO_GroundMass* m = Mass();
    if (!m) return;
    const bool generator = m->IsGenerator();
    // A generator shows the name it can change; another object shows its tree name in a read-only
    // edit.
    EDName->setText(generator ? m->Name() : m->TreeName());
    EDName->setReadOnly(!generator);
    // Skipped for other objects, whose unit system row LayoutRows hides.
    if (generator) FillUnitSystems(muvf_Groundmass, m->UnitSystemGUID());
    Memo_Comment->setPlainText(m->Comment());
    SubFrameProps->SetupEdits();
    SetVarCount(m->VariationCount(), generator);
    // Last, because it depends on the visibility of the count and on the height of the filled sub
    // frame.
    LayoutRows(generator);
}

// Trims the stored name first, then lets the property values alone decide: an empty name does not
// make the frame invalid.
bool TYFRM_MorvelO_GroundMass::FrameIsValid(bool ShowErrorMessage)
{
    if (TYClass_MorvelO_GroundMass* m = Mass(); m && m->IsGenerator()) {
        const QString trimmed = m->Name().trimmed();
        // Trimming can only shorten the text, so comparing the lengths is enough. " Clay" goes
        // from 5 to 4 and is stored and reported; "Clay" stays at 4 and reports no change.
        if (trimmed.size() < m->Name().size()) {
            m->SetName(trimmed);
            RefreshClassName();
            PropertyChange(296);
            m->RefreshFieldContentOnSVObject();
        }
    }
    return SubFrameProps->FrameIsValid(ShowErrorMessage);
}

// ---- Foundation --------------------------------------------------------------------------------------

TYFRM_MorvelO_Foundation::TYFRM_MorvelO_Foundation(QWidget* Parent) : TYFRM_MorvelO_NamedValues(Parent, true)
{
    // Replaces the name "EDName" given by the shared constructor, so a search by name in this
    // frame has to use "Edit_Name".
    EDName->setObjectName(QStringLiteral("Edit_Name"));
    connect(EDName, &QLineEdit::textEdited, this, [this] {
        TYClass_MorvelO_Foundation* f = Foundation();
        if (InSetup() || !f || !f->IsGenerator()) return;
        f->SetName(EDName->text().trimmed());
        RefreshClassName();
        PropertyChange(296);
        f->RefreshFieldContentOnSVObject();
    });
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        // The same test as for the ground mass: a comment set by FillEdits must not count as a
        // change by the user.
        if (TYClass_MorvelO_Foundation* f = Foundation(); f && !InSetup()) {
            f->SetComment(Memo_Comment->toPlainText());
            PropertyChange(296);
        }
    });
    connect(CBUnitSystem, &QComboBox::activated, this, [this] {
        TYClass_MorvelO_Foundation* f = Foundation();
        // An index below 0 means that nothing is selected, so there is no GUID to store.
        if (InSetup() || !f || CBUnitSystem->currentIndex() < 0) return;
        f->SetUnitSystemGUID(CBUnitSystem->currentData().toString());
        f->SetupUnitSystem();
        SubFrameProps->SetupEdits();
        PropertyChange(296);
    });
    // clicked is not raised by setChecked, so showing the stored state in FillEdits does not come
    // back here.
    connect(CBCustom, &QCheckBox::clicked, this, [this] {
        if (TYClass_MorvelO_Foundation* f = Foundation(); f && !InSetup()) {
            f->SetIsConfigCustom(CBCustom->isChecked());
            PropertyChange(296);
        }
    });
    SubFrameProps->OnValueChange = [this](TYClass_InputPropertyValue*, TY_Quarvo*) {
        if (TYClass_MorvelO_Foundation* f = Foundation()) SetVarCount(f->VariationCount(), f->IsGenerator());
    };
}

TYClass_MorvelO_Foundation* TYFRM_MorvelO_Foundation::Foundation() const
{
    return QuarvoCast<TYClass_MorvelO_Foundation>(GetPropertyClassObject());
}

void TYFRM_MorvelO_Foundation::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Foundation() reads the object stored by this call, so the values can be bound only after it.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TYClass_MorvelO_Foundation* f = Foundation())
        SubFrameProps->SetPropertyClassObject(f->InputPropertiesValues(), AParentFrameHandler);
}

void TYFRM_MorvelO_Foundation::FillEdits()
{
    TYClass_MorvelO_Foundation* f = Foundation();
    if (!f) return;
    const bool generator = f->IsGenerator();
    EDName->setText(generator ? f->Name() : f->TreeName());
    EDName->setReadOnly(!generator);
    if (generator) FillUnitSystems(muvf_Foundation, f->UnitSystemGUID());
    Memo_Comment->setPlainText(f->Comment());
    // Only a predefined foundation of the configuration can be marked custom.
    CBCustom->setVisible(IsInsideMorvelConfiguration(f));
    CBCustom->setChecked(f->IsConfigCustom());
    SubFrameProps->SetupEdits();
    SetVarCount(f->VariationCount(), generator);
    LayoutRows(generator);
}

bool TYFRM_MorvelO_Foundation::FrameIsValid(bool ShowErrorMessage)
{
    // Works as for the ground mass: blanks around the name are removed and reported, and the
    // result comes from the property values.
    if (TYClass_MorvelO_Foundation* f = Foundation(); f && f->IsGenerator()) {
        const QString trimmed = f->Name().trimmed();
        if (trimmed.size() < f->Name().size()) {
            f->SetName(trimmed);
            RefreshClassName();
            PropertyChange(296);
            f->RefreshFieldContentOnSVObject();
        }
    }
    return SubFrameProps->FrameIsValid(ShowErrorMessage);
}

// ---- Ground unit -------------------------------------------------------------------------------------

TYFRM_MorvelO_GroundUnit::TYFRM_MorvelO_GroundUnit(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    // PNEdit and PNReadOnly both lie at 0, 0; FillEdits shows one of them, depending on whether
    // the unit is a generator.
    PNEdit = GmNamed(new TQuarvoPanel(this), "PNEdit");
    PNEdit->setFrameShape(QFrame::NoFrame);
    LBTop = GmNamed(new QLabel(PNEdit), "LBTop");
    EDTop = GmNamed(new QLineEdit(PNEdit), "EDTop");
    EDTop->setEnabled(false);
    BottomFrame = GmNamed(new TYFRM_InputPropertyValue(PNEdit), "BottomFrame");
    auto* typeLabel = new QLabel(GetResStringColon(4713), PNEdit);
    CB_GroundTypeName = GmNamed(new QComboBox(PNEdit), "CB_GroundTypeName");
    CB_GroundTypeName->setEditable(true);
    auto* behaviourLabel = new QLabel(GetResStringColon(4985), PNEdit);
    CB_GroundBehaviour = GmNamed(new QComboBox(PNEdit), "CB_GroundBehaviour");
    LBTop->setGeometry(4, 8, GmLabelWidth, 18);
    EDTop->setGeometry(GmLabelWidth + 8, 4, 120, GmRow - 2);
    // Starts at 30, and the ground type's edit follows at 82, so the bottom value has 52, or two
    // rows, to itself.
    BottomFrame->move(0, GmRow + 4);
    typeLabel->setGeometry(4, 3 * GmRow + 8, GmLabelWidth, 18);
    CB_GroundTypeName->setGeometry(GmLabelWidth + 8, 3 * GmRow + 4, GmEditWidth, GmRow - 2);
    behaviourLabel->setGeometry(4, 4 * GmRow + 8, GmLabelWidth, 18);
    CB_GroundBehaviour->setGeometry(GmLabelWidth + 8, 4 * GmRow + 4, GmEditWidth, GmRow - 2);
    PNEdit->setGeometry(0, 0, GmLabelWidth + GmEditWidth + 200, 5 * GmRow + 8);

    PNReadOnly = GmNamed(new TQuarvoPanel(this), "PNReadOnly");
    PNReadOnly->setFrameShape(QFrame::NoFrame);
    int y = 4;
    // Each entry pairs a label text with the address of the member that receives the new edit, so
    // the loop can fill all four members. The rows start at 4, 30, 56 and 82, and y ends at 108.
    for (auto [res, edit, name] :
         {std::tuple{4824u, &EDTopR, "EDTopR"}, std::tuple{4901u, &EDBottomR, "EDBottomR"},
          std::tuple{4713u, &EDGroundTypeR, "EDGroundTypeR"},
          std::tuple{4985u, &EDGroundBehaviourR, "EDGroundBehaviourR"}}) {
        (new QLabel(GetResStringColon(res), PNReadOnly))->setGeometry(4, y + 4, GmLabelWidth, 18);
        *edit = GmNamed(new QLineEdit(PNReadOnly), name);
        (*edit)->setReadOnly(true);
        (*edit)->setGeometry(GmLabelWidth + 8, y, GmEditWidth, GmRow - 2);
        y += GmRow;
    }
    PNReadOnly->setGeometry(0, 0, GmLabelWidth + GmEditWidth + 200, y + 4);
    SubFrameProps = GmNamed(new TYFRM_InputPropertiesValues(this), "SubFrameProps");
    // editTextChanged covers both typing and picking from the list. It is also raised when code
    // changes the text, so the handler tests InSetup.
    connect(CB_GroundTypeName, &QComboBox::editTextChanged, this,
            &TYFRM_MorvelO_GroundUnit::CB_GroundTypeNameChange);
    // activated is raised by the user's choice only, not by filling the list.
    connect(CB_GroundBehaviour, &QComboBox::activated, this,
            &TYFRM_MorvelO_GroundUnit::CB_GroundBehaviourChange);
    BottomFrame->SetOnValueChange([this](TYClass_InputPropertyValue*, TY_Quarvo*) { BottomValueChange(); });
    resize(GmLabelWidth + GmEditWidth + 200, 300);
}

TYClass_MorvelO_GroundUnit* TYFRM_MorvelO_GroundUnit::Unit() const
{
    return QuarvoCast<TYClass_MorvelO_GroundUnit>(GetPropertyClassObject());
}

void TYFRM_MorvelO_GroundUnit::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_MorvelO_GroundUnit* u = Unit();
    if (!u) return;
    // The bottom's limits follow the units above and below it.
    u->PrepareInputBottomDepth();
    BottomFrame->SetPropertyClassObject(u->BottomVariant(), AParentFrameHandler);
    BottomFrame->PNIPVLabel->hide();
    SubFrameProps->SetPropertyClassObject(u->InputPropertiesValues(), AParentFrameHandler);
}

// Top and bottom share one unit, so the label takes its abbreviation from the bottom value. It is
// refreshed after each change of the bottom as well as when the frame is filled.
void TYFRM_MorvelO_GroundUnit::RefreshTopLabel()
{
    const TYClass_MorvelO_GroundUnit* u = Unit();
    if (!u) return;
    LBTop->setText(GetResString(4824) + QLatin1Char(' ') +
                   u->BottomVariant()->GetCurrentUnitAbbreviationInBrackets() + QLatin1Char(':'));
    EDTop->setText(FloatToStrFixedLocal(1, u->Top()));
}

void TYFRM_MorvelO_GroundUnit::FillEdits()
{
    TYClass_MorvelO_GroundUnit* u = Unit();
    if (!u) return;
    const bool generator = u->IsGenerator();
    PNEdit->setVisible(generator);
    PNReadOnly->setVisible(!generator);
    // The unit's own configuration has priority over the general one; if there is neither, the
    // list of ground types stays empty.
    const TYClass_Morvel_Config* config = MorvelConfigOf(u) ? MorvelConfigOf(u) : QuarvoMorvelConfig();
    if (generator) {
        RefreshTopLabel();
        BottomFrame->SetupEdits();
        BottomFrame->HorAlignInputPropertyValue(GmLabelWidth);
        CB_GroundTypeName->clear();
        if (const TYClass_Dictionary* types = config ? config->DictionaryGroundType() : nullptr) {
            TDictionaryLongItems texts;
            types->GetDefaultLongs(texts, DictionaryBuildListOption(dicblo_OrderByTreeStructure), 0,
                                   TDictionaryQueryRestriction());
            for (const TDictionaryLongItem& t : texts)
                CB_GroundTypeName->addItem(t.Text);
        }
        // Set after the items, because adding the first item to an empty combo box selects it and
        // would replace the text. The stored type need not be in the list.
        CB_GroundTypeName->setEditText(u->GroundType());
        CB_GroundBehaviour->clear();
        QStringList behaviours;
        u->GetPossibleBehaviours(behaviours);
        // Keeps the list from being empty when the unit has no possible behaviour.
        if (behaviours.isEmpty()) behaviours << QStringLiteral("-unknown-");
        CB_GroundBehaviour->addItems(behaviours);
        // findText gives -1 for a name that is not in the list, and the box then shows no
        // selection.
        CB_GroundBehaviour->setCurrentIndex(CB_GroundBehaviour->findText(u->GroundBehaviourName()));
    } else {
        EDTopR->setText(FloatToStrFixedLocal(1, u->Top()));
        EDBottomR->setText(FloatToStrFixedLocal(1, u->Bottom()));
        EDGroundTypeR->setText(u->GroundTypeName());
        EDGroundBehaviourR->setText(u->GroundBehaviourName());
    }
    SubFrameProps->SetupEdits();
    // The sub frame follows the panel in use: at 138 below the edit panel, or at 112 below the
    // read-only one.
    const int top = generator ? PNEdit->height() : PNReadOnly->height();
    SubFrameProps->move(0, top);
    resize(width(), top + SubFrameProps->height());
}

void TYFRM_MorvelO_GroundUnit::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    // Repeated after the base call, so the top stays disabled in either edit mode. It is read from
    // the unit, and nothing in this frame writes it back.
    EDTop->setEnabled(false);
}

void TYFRM_MorvelO_GroundUnit::CB_GroundTypeNameChange()
{
    TYClass_MorvelO_GroundUnit* u = Unit();
    if (InSetup() || !u) return;
    // A text outside the code list is kept as typed.
    u->SetGroundType(CB_GroundTypeName->currentText());
    PropertyChange(296);
    // The node is refreshed after the type is stored, so the tree can pick up the new text.
    u->TreeViewUI_RefreshNodeName();
}

// Stores the chosen behaviour as a code and then rebuilds the property values. The old value
// editors are cleared before the mass prepares its units' properties, and the values are bound
// again only afterwards, so no editor lives through the change.
void TYFRM_MorvelO_GroundUnit::CB_GroundBehaviourChange()
{
    TYClass_MorvelO_GroundUnit* u = Unit();
    if (InSetup() || !u) return;
    const TYClass_Morvel_Config* config = MorvelConfigOf(u) ? MorvelConfigOf(u) : QuarvoMorvelConfig();
    const TYClass_Dictionary* dic = config ? config->DictionaryGroundBehaviour() : nullptr;
    // The box holds display texts while the unit stores codes, so the text is looked up in the
    // dictionary. Without a dictionary the code is empty.
    const QString code =
        dic ? dic->SEARCH_CodeStringByDefaultLong(CB_GroundBehaviour->currentText(), true) : QString();
    u->SetGroundBehaviour(code);
    PropertyChange(296);
    // Every unit's values follow the behaviours of the whole ground mass.
    SubFrameProps->hide();
    SubFrameProps->Clear();
    // Shows the sub frame again when the method ends, after the values are rebuilt, whichever way
    // it is left.
    struct Show {
        QWidget* W;
        ~Show() { W->show(); }
    } show{SubFrameProps};
    // A unit outside a ground mass skips this step, but its own values are still bound and shown
    // again.
    if (TYClass_MorvelO_GroundMass* mass = u->GroundMass()) mass->PrepareGroundUnitProperties();
    SubFrameProps->SetPropertyClassObject(u->InputPropertiesValues(), FParentFrameHandler);
    SubFrameProps->SetupEdits();
    u->TreeViewUI_RefreshNodeName();
}

void TYFRM_MorvelO_GroundUnit::BottomValueChange()
{
    TYClass_MorvelO_GroundUnit* u = Unit();
    if (!u) return;
    // The unit takes over the new bottom first; the class name and the top row are then refreshed
    // from its state.
    u->BottomValueChange();
    RefreshClassName();
    RefreshTopLabel();
}

// Asks the property values, then the bottom, then the base, and stops at the first that fails, so
// the later ones are not asked and show no message of their own.
bool TYFRM_MorvelO_GroundUnit::FrameIsValid(bool ShowErrorMessage)
{
    if (!SubFrameProps->FrameIsValid(ShowErrorMessage)) return false;
    // The bottom is checked for a generator only, because FillEdits neither fills nor shows its
    // editor for other units.
    if (Unit() && Unit()->IsGenerator() && !BottomFrame->FrameIsValid(ShowErrorMessage)) return false;
    return TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
}
