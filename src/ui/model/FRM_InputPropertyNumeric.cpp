/*
 * Builds the editing widgets for one numeric definition and keeps them and the bound object in
 * step. The constructor creates the widgets and connects their signals once; binding then looks up
 * the surrounding configuration, and filling copies the definition into the widgets. From there
 * control runs the other way: a changed widget stores its value through a setter and the class
 * check is shown again. FInSetup is the state that separates the two directions, since the storing
 * handlers return while it is set. The configuration has to be known before the fill, because it
 * decides whether the unit is picked from a list or typed.
 */
#include "ui/model/FRM_InputPropertyNumeric.h"

#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"
#include "ui/model/Frm_Dlg_PropertyValueEnumeration.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_InputPropertyNumeric)

namespace {

// Class IDs handed to GetParentClass. A parent with 996 marks a definition kept per unit system,
// which hides some panels; a parent with 864 is the property whose field unit must follow the
// chosen unit.
constexpr quint16 kInputPropertyNumericsClassID = 996;
constexpr quint16 kInputPropertyClassID = 864;

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// assigned to its member in one expression. The parent passed to the widget's constructor owns it.
template <class W>
W* NumNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QLabel* NumLabel(QWidget* Parent, const char* Name, quint32 Res)
{
    return NumNamed(new QLabel(GetResStringColon(Res), Parent), Name);
}

// Prepares an edit for real numbers that steps by 1. The number of decimals is left open here,
// because it depends on the bound definition and is set in DecimalsAndEnabling.
TQuarvoSpinEdit* NumFloatSpin(QWidget* Parent, const char* Name)
{
    auto* edit = NumNamed(new TQuarvoSpinEdit(Parent), Name);
    edit->SetSpinValueType(vtFloat);
    edit->SetIncrement(1);
    return edit;
}

// The line edit inside the spin edit. Its textChanged signal is what the frame listens to, so a
// number is stored while it is being typed. The result is used without a null check, so the spin
// edit must contain such a child.
QLineEdit* SpinLine(TQuarvoSpinEdit* Edit)
{
    return Edit->findChild<QLineEdit*>();
}

// Null in, null out: callers test the one result, whether the configuration itself or its unit
// part is absent.
const TYClass_Morvel_UnitConfig* UnitConfigOf(const TYClass_Morvel_Config* Config)
{
    return Config ? Config->Morvel_UnitConfig() : nullptr;
}

}  // namespace

// Lays out the grid from top to bottom with a running row number, then connects the signals. No
// definition is bound yet, so nothing here may read one; the handlers look it up when they run.
TYFRM_InputPropertyNumeric::TYFRM_InputPropertyNumeric(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;

    LBUnit = NumLabel(this, "LBUnit", 6317);
    EDUnit = NumNamed(new QLineEdit(this), "EDUnit");
    CboUnitGUID = NumNamed(new QComboBox(this), "CboUnitGUID");
    auto* unitBox = new QHBoxLayout;
    unitBox->addWidget(EDUnit);
    unitBox->addWidget(CboUnitGUID);
    grid->addWidget(LBUnit, row, 0);
    grid->addLayout(unitBox, row, 1, 1, 3);
    ++row;
    LBUSystem = NumLabel(this, "LBUSystem", 4587);
    EdUnitsSystems = NumNamed(new TQuarvoButtonEdit(this), "EdUnitsSystems");
    EdUnitsSystems->setReadOnly(true);
    EdUnitsSystems->SetButtonGlyph(btglyph_Dictionar);
    grid->addWidget(LBUSystem, row, 0);
    grid->addWidget(EdUnitsSystems, row, 1, 1, 3);
    ++row;
    LBDec = NumLabel(this, "LBDec", 1226);
    EdDec = NumNamed(new TQuarvoSpinEdit(this), "EdDec");
    EdDec->SetSpinValueType(vtInteger);
    EdDec->SetMinValue(0);
    EdDec->SetMaxValue(8);
    // Left-aligned in its cell the edit takes its hint, which hides the digit.
    EdDec->setFixedWidth(64);
    // One character is enough, as the range of 0 to 8 has a single digit.
    SpinLine(EdDec)->setMaxLength(1);
    grid->addWidget(LBDec, row, 0);
    grid->addWidget(EdDec, row, 1, Qt::AlignLeft);
    ++row;

    // Adds one row of label, number and exclude box, and moves the row on. The pointers come in by
    // reference because the lambda assigns the frame's members through them.
    auto rangeRow = [&](QLabel*& Label, const char* LabelName, quint32 Res, TQuarvoSpinEdit*& Edit,
                        const char* EditName, QCheckBox*& Exclude, const char* ExcludeName) {
        Label = NumLabel(this, LabelName, Res);
        Edit = NumFloatSpin(this, EditName);
        Exclude = NumNamed(new QCheckBox(GetResString(8854), this), ExcludeName);
        grid->addWidget(Label, row, 0);
        grid->addWidget(Edit, row, 1);
        grid->addWidget(Exclude, row, 2);
        ++row;
    };
    rangeRow(LBMin, "LBMin", 3501, EDMin, "EDMin", CBMinE, "CBMinE");
    rangeRow(LBMax, "LBMax", 3502, EDMax, "EDMax", CBMaxE, "CBMaxE");
    LBWarning = NumLabel(this, "LBWarning", 2248);
    LBWarning->setWordWrap(true);
    // The post-increment places the label in the current row and leaves row on the next free one,
    // which the two recommended-range rows below then use.
    grid->addWidget(LBWarning, row++, 0, 1, 4);
    rangeRow(LBMinW, "LBMinW", 3501, EdMinW, "EdMinW", CBWMinE, "CBWMinE");
    rangeRow(LBMaxW, "LBMaxW", 3502, EdMaxW, "EdMaxW", CBWMaxE, "CBWMaxE");

    LBDef = NumLabel(this, "LBDef", 5925);
    EdDef = NumFloatSpin(this, "EdDef");
    CBWithoutDefault = NumNamed(new QCheckBox(GetResString(4578), this), "CBWithoutDefault");
    grid->addWidget(LBDef, row, 0);
    grid->addWidget(EdDef, row, 1);
    grid->addWidget(CBWithoutDefault, row, 2, 1, 2);
    ++row;
    LBDefList = NumLabel(this, "LBDefList", 4624);
    EDDefList = NumNamed(new QLineEdit(this), "EDDefList");
    grid->addWidget(LBDefList, row, 0);
    grid->addWidget(EDDefList, row, 1, 1, 3);
    ++row;
    LBSpin = NumLabel(this, "LBSpin", 2262);
    EDSpin = NumFloatSpin(this, "EDSpin");
    grid->addWidget(LBSpin, row, 0);
    grid->addWidget(EDSpin, row, 1);
    ++row;
    LBEnum = NumLabel(this, "LBEnum", 2263);
    MeEnum = NumNamed(new QPlainTextEdit(this), "MeEnum");
    MeEnum->setMaximumHeight(70);
    grid->addWidget(LBEnum, row, 0, Qt::AlignTop);
    grid->addWidget(MeEnum, row, 1, 1, 3);
    ++row;

    VariantPanel = NumNamed(new QWidget(this), "VariantPanel");
    auto* variants = new QGridLayout(VariantPanel);
    variants->setContentsMargins(0, 0, 0, 0);
    LBInput = NumLabel(VariantPanel, "LBInput", 4214);
    variants->addWidget(LBInput, 0, 0, 1, 3);
    // A button group is exclusive by default, so checking one variant's radio button unchecks the
    // others, and one default variant remains.
    FDefaultGroup = new QButtonGroup(this);
    int vrow = 1;
    // Adds a variant as a pair: the radio button in column 0 makes it the default, the check box
    // in column 1 allows it. Both start in the same row, so vrow moves once per variant.
    auto variantRow = [&](QCheckBox*& Allow, const char* AllowName, QRadioButton*& Default,
                          const char* DefaultName, quint32 Res, int Variant) {
        Allow = NumNamed(new QCheckBox(GetResString(Res), VariantPanel), AllowName);
        Default = NumNamed(new QRadioButton(QStringLiteral("*"), VariantPanel), DefaultName);
        // The enum value becomes the button's id, which lets the click handler turn checkedId
        // straight back into a variation type without a lookup table.
        FDefaultGroup->addButton(Default, Variant);
        variants->addWidget(Default, vrow, 0);
        variants->addWidget(Allow, vrow, 1);
        ++vrow;
    };
    variantRow(CBConstant, "CBConstant", RBDConstant, "RBDConstant", 4215, ipnt_constant);
    variantRow(CBList, "CBList", RBDList, "RBDList", 4216, ipnt_list);
    variantRow(CBIncrement, "CBIncrement", RBDIncrement, "RBDIncrement", 4217, ipnt_increment);
    variantRow(CBStatistic, "CBStatistic", RBDStatistic, "RBDStatistic", 6687, ipnt_statistic);
    EDStats = NumNamed(new QLineEdit(VariantPanel), "EDStats");
    // variantRow has already moved on, so the row just added is vrow - 1. Counting from 1, the
    // statistic is the fourth variant in row 4 and vrow is 5 by now; the types edit lands beside
    // its check box.
    variants->addWidget(EDStats, vrow - 1, 2);
    variantRow(CBNoValue, "CBNoValue", RBDNoValue, "RBDNoValue", 4588, ipnt_novalue);
    variantRow(CBAuto, "CBAuto", RBDAuto, "RBDAuto", 1038, ipnt_auto);
    CBNoVarCount = NumNamed(new QCheckBox(GetResString(4598), VariantPanel), "CBNoVarCount");
    variants->addWidget(CBNoVarCount, vrow, 1, 1, 2);
    grid->addWidget(VariantPanel, row++, 0, 1, 4);

    ProfilePanel = NumNamed(new QWidget(this), "ProfilePanel");
    auto* profile = new QHBoxLayout(ProfilePanel);
    profile->setContentsMargins(0, 0, 0, 0);
    CBEditProfile = NumNamed(new QCheckBox(GetResString(4347), ProfilePanel), "CBEditProfile");
    LBM = NumLabel(ProfilePanel, "LBM", 2230);
    CbxProfileParam = NumNamed(new QComboBox(ProfilePanel), "CbxProfileParam");
    profile->addWidget(CBEditProfile);
    profile->addWidget(LBM);
    profile->addWidget(CbxProfileParam, 1);
    grid->addWidget(ProfilePanel, row++, 0, 1, 4);

    LBCheck = NumNamed(new QLabel(this), "LBCheck");
    LBCheck->setWordWrap(true);
    LBCheck->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    grid->addWidget(LBCheck, row++, 0, 1, 4);
    outer->addStretch(1);
    resize(520, 640);

    // ---- Handlers: none acts while the frame fills itself ----
    auto edit = [this](auto Store) {
        // Wraps a store step into a slot. The variadic parameters accept whatever a signal sends
        // and ignore it, since the store steps read the widgets themselves. Store is captured by
        // value, as the slot outlives the constructor.
        return [this, Store](auto&&...) {
            // The definition is fetched at each signal and not captured, so the connections stay
            // right when another object is bound later.
            TYClass_InputPropertyNumeric* n = Numeric();
            if (FInSetup || !n) return;
            Store(*n);
            // The check comes after the store, because it judges the stored definition and not the
            // text in the widgets.
            ShowCheck();
        };
    };
    connect(EDUnit, &QLineEdit::textChanged, this,
            edit([this](TYClass_InputPropertyNumeric& n) { n.SetPropertyUnit(EDUnit->text().trimmed()); }));
    connect(CboUnitGUID, &QComboBox::currentIndexChanged, this, edit([this](TYClass_InputPropertyNumeric& n) {
                // The entry carries the unit as a const void pointer, put there by FillEdits from
                // the same unit type. The empty entry carries null, which becomes an empty GUID
                // and so clears the unit.
                const auto* unit =
                    static_cast<const TYClass_Morvel_Unit*>(CboUnitGUID->currentData().value<const void*>());
                n.SetPropertyUnitGUID(unit ? unit->GUID() : QString());
                // The property above the definition derives its field's unit from it, so the field
                // is initialised again after the GUID has changed. A definition without such a
                // parent skips this.
                if (auto* owner = QuarvoCast<TYClass_InputProperty>(n.GetParentClass(kInputPropertyClassID)))
                    owner->InitializeFieldDefUnit();
                RefreshClassName();
            }));
    // Connected without the edit wrapper, since opening a dialog is not yet a change;
    // ChooseUnitSystems has its own conditions and stores after a confirmed choice.
    connect(EdUnitsSystems, &TQuarvoButtonEdit::ButtonClick, this,
            &TYFRM_InputPropertyNumeric::ChooseUnitSystems);
    EdUnitsSystems->installEventFilter(this);
    // Decimals are stored first, because DecimalsAndEnabling reads them back from the definition
    // when it formats the six numbers anew.
    connect(SpinLine(EdDec), &QLineEdit::textChanged, this, edit([this](TYClass_InputPropertyNumeric& n) {
                n.SetDecimals(quint8(EdDec->CheckedIntValue()));
                DecimalsAndEnabling();
            }));
    // Pairs each number edit with its setter, so one loop can connect them all. The table is local
    // to the constructor; the lambdas therefore copy the pointer and the setter out of each entry.
    const std::pair<TQuarvoSpinEdit*, void (TYClass_InputPropertyNumeric::*)(double)> reals[] = {
        {EDMin, &TYClass_InputPropertyNumeric::SetMinValue},
        {EDMax, &TYClass_InputPropertyNumeric::SetMaxValue},
        {EdMinW, &TYClass_InputPropertyNumeric::SetMinValueWarning},
        {EdMaxW, &TYClass_InputPropertyNumeric::SetMaxValueWarning},
        {EdDef, &TYClass_InputPropertyNumeric::SetDefaultValue},
        {EDSpin, &TYClass_InputPropertyNumeric::SetSpinIncrement},
    };
    for (const auto& entry : reals)
        connect(SpinLine(entry.first), &QLineEdit::textChanged, this,
                edit([spin = entry.first, setter = entry.second](TYClass_InputPropertyNumeric& n) {
                    (n.*setter)(spin->Value());
                }));
    // Flags that no other widget depends on: storing them and running the check is enough.
    const std::pair<QCheckBox*, void (TYClass_InputPropertyNumeric::*)(bool)> flags[] = {
        {CBMinE, &TYClass_InputPropertyNumeric::SetMinValueExclude},
        {CBMaxE, &TYClass_InputPropertyNumeric::SetMaxValueExclude},
        {CBWMinE, &TYClass_InputPropertyNumeric::SetMinValueWarningExclude},
        {CBWMaxE, &TYClass_InputPropertyNumeric::SetMaxValueWarningExclude},
        {CBEditProfile, &TYClass_InputPropertyNumeric::SetEditProfile},
        {CBNoVarCount, &TYClass_InputPropertyNumeric::SetDoNotCountVariations},
    };
    for (const auto& entry : flags)
        connect(entry.first, &QCheckBox::toggled, this,
                edit([box = entry.first, setter = entry.second](TYClass_InputPropertyNumeric& n) {
                    (n.*setter)(box->isChecked());
                }));
    // Flags that also switch other widgets on or off. Allowing the statistic, for example, enables
    // its radio button and the edit for its types, so these handlers refresh the enabling too.
    const std::pair<QCheckBox*, void (TYClass_InputPropertyNumeric::*)(bool)> enabling[] = {
        {CBWithoutDefault, &TYClass_InputPropertyNumeric::SetWithoutDefaultValue},
        {CBConstant, &TYClass_InputPropertyNumeric::SetAllowInputTypeConstant},
        {CBList, &TYClass_InputPropertyNumeric::SetAllowInputTypeList},
        {CBIncrement, &TYClass_InputPropertyNumeric::SetAllowInputTypeIncrement},
        {CBStatistic, &TYClass_InputPropertyNumeric::SetAllowInputTypeStatistic},
        {CBNoValue, &TYClass_InputPropertyNumeric::SetAllowInputTypeNoValue},
        {CBAuto, &TYClass_InputPropertyNumeric::SetAllowInputTypeAuto},
    };
    for (const auto& entry : enabling)
        connect(entry.first, &QCheckBox::toggled, this,
                edit([this, box = entry.first, setter = entry.second](TYClass_InputPropertyNumeric& n) {
                    (n.*setter)(box->isChecked());
                    // Must follow the setter: the enabling is read from the definition, so the
                    // other order would show the state before the click.
                    DecimalsAndEnabling();
                }));
    connect(EDDefList, &QLineEdit::textChanged, this, edit([this](TYClass_InputPropertyNumeric& n) {
                n.SetDefaultValueList(EDDefList->text().trimmed());
            }));
    connect(MeEnum, &QPlainTextEdit::textChanged, this, edit([this](TYClass_InputPropertyNumeric& n) {
                // Stored as typed, without trimming, unlike the single-line texts. The line
                // numbers that MarkEnumeration reports thus match the stored text.
                n.SetEnumeration(MeEnum->toPlainText());
                MarkEnumeration();
            }));
    // idClicked is emitted for clicks by the user and not for setChecked, so showing a default in
    // FillEdits does not write it back.
    connect(FDefaultGroup, &QButtonGroup::idClicked, this, edit([this](TYClass_InputPropertyNumeric& n) {
                const int id = FDefaultGroup->checkedId();
                // checkedId gives -1 when no button is checked; the statistic stands in then, the
                // same fallback FillEdits uses for display.
                n.SetDefaultInputType(id >= 0 ? TInputPropertyVariationType(id) : ipnt_statistic);
            }));
    connect(EDStats, &QLineEdit::textChanged, this, edit([this](TYClass_InputPropertyNumeric& n) {
                n.SetStatisticTypes(EDStats->text().trimmed());
            }));
    connect(CbxProfileParam, &QComboBox::currentIndexChanged, this,
            edit([this](TYClass_InputPropertyNumeric& n) {
                const auto* p = static_cast<const TYClass_InputProperty*>(
                    CbxProfileParam->currentData().value<const void*>());
                n.SetProfileParam(p ? p->PropertyGUID() : QString());
            }));
}

// Null when nothing is bound or the bound object is not a numeric definition. Callers take null as
// nothing to edit and return.
TYClass_InputPropertyNumeric* TYFRM_InputPropertyNumeric::Numeric() const
{
    return QuarvoCast<TYClass_InputPropertyNumeric>(GetPropertyClassObject());
}

// The order is a contract with DecimalsAndEnabling, whose array of values is matched to these
// edits by index. A change to one list needs the same change to the other.
std::array<TQuarvoSpinEdit*, 6> TYFRM_InputPropertyNumeric::ValueEdits() const
{
    return {EDMin, EDMax, EdMinW, EdMaxW, EdDef, EDSpin};
}

// Looks up the configuration above the object and keeps a plain pointer to it. FConfig ends up
// null for a null object or one outside a configuration, and this has to be done before FillEdits,
// which picks the unit widgets by it.
void TYFRM_InputPropertyNumeric::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FConfig =
        AProperty
            ? QuarvoCast<TYClass_Morvel_Config>(AProperty->GetParentClass(TYClass_Morvel_Config::QClass))
            : nullptr;
}

void TYFRM_InputPropertyNumeric::DecimalsAndEnabling()
{
    const TYClass_InputPropertyNumeric* n = Numeric();
    if (!n) return;
    // Showing the numbers with other decimals must not store them rounded.
    InSetupGuard([&] {
        // Same order as ValueEdits. The values are read from the definition and not from the
        // edits, whose text may already be rounded: 1.25 shown with 0 decimals reads 1, and going
        // back to 2 decimals must give 1.25 again.
        const double values[] = {n->MinValue(),        n->MaxValue(),     n->MinValueWarning(),
                                 n->MaxValueWarning(), n->DefaultValue(), n->SpinIncrement()};
        const auto edits = ValueEdits();
        for (size_t i = 0; i < edits.size(); ++i) {
            // Decimals go in before the value, so that the value is written in its new format.
            edits[i]->SetFloatDecimals(n->Decimals());
            edits[i]->SetValue(values[i]);
        }
    });
    // While the frame is shown disabled the widgets are left as they are; enabling some of them
    // here would make parts of it editable again.
    if (!ShowDisabled()) {
        RBDNoValue->setEnabled(n->AllowInputTypeNoValue());
        RBDAuto->setEnabled(n->AllowInputTypeAuto());
        RBDConstant->setEnabled(n->AllowInputTypeConstant());
        RBDList->setEnabled(n->AllowInputTypeList());
        RBDIncrement->setEnabled(n->AllowInputTypeIncrement());
        RBDStatistic->setEnabled(n->AllowInputTypeStatistic());
        EDStats->setEnabled(n->AllowInputTypeStatistic());
        EdDef->setEnabled(!n->WithoutDefaultValue());
    }
    // A definition inside the per-unit-system list has no variants, profile or "without default"
    // choice of its own to edit, so those widgets are hidden. It is worked out on each call, so
    // binding the main definition afterwards brings them back.
    const bool perUnitSystem = n->GetParentClass(kInputPropertyNumericsClassID) != nullptr;
    ProfilePanel->setVisible(!perUnitSystem);
    VariantPanel->setVisible(!perUnitSystem);
    CBWithoutDefault->setVisible(!perUnitSystem);
}

// Copies the definition into the widgets and must run with FInSetup set. Clearing the unit combo
// alone shows why: its handler would see no current entry and erase the stored unit GUID before
// the loop below could look for it.
void TYFRM_InputPropertyNumeric::FillEdits()
{
    TYClass_InputPropertyNumeric* n = Numeric();
    if (!n) return;
    DecimalsAndEnabling();
    const TYClass_Morvel_UnitConfig* units = UnitConfigOf(FConfig);
    CboUnitGUID->clear();
    if (units) {
        // The empty entry comes first, so index 0 means no unit and can serve as the result when
        // the search finds nothing.
        CboUnitGUID->addItem(QString(), QVariant::fromValue<const void*>(nullptr));
        int selected = 0;
        const TYClass_Morvel_Units* list = units->MorvelUnits();
        for (int i = 0; list && i < list->Count(); ++i) {
            const TYClass_Morvel_Unit* unit = list->UnitAt(i);
            if (!unit) continue;
            CboUnitGUID->addItem(unit->GetUserClassName(), QVariant::fromValue<const void*>(unit));
            // The index is taken from the combo and not from i, as skipped null units make the two
            // drift apart. With a null at i = 1, the unit at i = 2 sits at index 2, not 3.
            if (unit->GUID() == n->PropertyUnitGUID()) selected = CboUnitGUID->count() - 1;
        }
        CboUnitGUID->setCurrentIndex(selected);
        // A unit the configuration no longer has is shown as the empty entry
        // and not kept: the definition would name a unit nobody can choose.
        if (selected == 0 && !n->PropertyUnitGUID().isEmpty()) {
            n->SetPropertyUnitGUID(QString());
            if (auto* owner = QuarvoCast<TYClass_InputProperty>(n->GetParentClass(kInputPropertyClassID)))
                owner->InitializeFieldDefUnit();
        }
        EdUnitsSystems->setText(units->GetMorvelUnitSystemsNames(n->PropertyUnitSystemGUIDs()));
    }
    // One of the two unit editors is shown: the free text without a unit configuration, the list
    // of units with one. The unit systems follow the list, as they come from the configuration
    // too.
    EDUnit->setVisible(!units);
    EDUnit->setText(n->PropertyUnit());
    CboUnitGUID->setVisible(units != nullptr);
    LBUSystem->setVisible(units != nullptr);
    EdUnitsSystems->setVisible(units != nullptr);
    EdDec->SetValue(n->Decimals());
    CBMinE->setChecked(n->MinValueExclude());
    CBMaxE->setChecked(n->MaxValueExclude());
    CBWMinE->setChecked(n->MinValueWarningExclude());
    CBWMaxE->setChecked(n->MaxValueWarningExclude());
    CBWithoutDefault->setChecked(n->WithoutDefaultValue());
    EDDefList->setText(n->DefaultValueList());
    MeEnum->setPlainText(n->Enumeration());
    CBConstant->setChecked(n->AllowInputTypeConstant());
    CBList->setChecked(n->AllowInputTypeList());
    CBIncrement->setChecked(n->AllowInputTypeIncrement());
    CBStatistic->setChecked(n->AllowInputTypeStatistic());
    CBNoValue->setChecked(n->AllowInputTypeNoValue());
    CBAuto->setChecked(n->AllowInputTypeAuto());
    CBNoVarCount->setChecked(n->DoNotCountVariations());
    EDStats->setText(n->StatisticTypes());
    CBEditProfile->setChecked(n->EditProfile());
    switch (n->DefaultInputType()) {
    case ipnt_novalue: RBDNoValue->setChecked(true); break;
    case ipnt_auto: RBDAuto->setChecked(true); break;
    case ipnt_constant: RBDConstant->setChecked(true); break;
    case ipnt_list: RBDList->setChecked(true); break;
    case ipnt_increment: RBDIncrement->setChecked(true); break;
    // Takes the statistic itself and any type without a radio button of its own. This affects the
    // display alone; the stored type stays until the user clicks a button.
    default: RBDStatistic->setChecked(true); break;
    }
    CbxProfileParam->clear();
    TQuarvoTextList params;
    n->GetMorvelParameters(params);
    for (const TQuarvoTextItem& p : params)
        CbxProfileParam->addItem(p.Text, QVariant::fromValue<const void*>(p.Object));
    // Here the empty entry is the last one, after the parameters, unlike in the unit list. With
    // three parameters it has index 3, which is count() - 1.
    CbxProfileParam->addItem(QString(), QVariant::fromValue<const void*>(nullptr));
    int profile = CbxProfileParam->count() - 1;
    // The stored profile property is looked up by its shown name. If there is none, or the list
    // lacks it, the empty entry stays selected.
    if (const TYClass_InputProperty* p = n->GetProfileInputProperty()) {
        const int found = CbxProfileParam->findText(p->GetUserClassName());
        if (found >= 0) profile = found;
    }
    CbxProfileParam->setCurrentIndex(profile);
    // Called directly, because the handlers that normally do this stay silent during the fill.
    MarkEnumeration();
    ShowCheck();
}

// Runs the class's own check on the stored definition. The message in info is used when the check
// fails; passing empties the label.
void TYFRM_InputPropertyNumeric::ShowCheck()
{
    TYClass_InputPropertyNumeric* n = Numeric();
    if (!n) return;
    TTY_ValidInfo info;
    LBCheck->setText(n->ClassIsValid(n, info) ? QString() : info.ErrorMessage);
}

// Rebuilds the list of bad lines and their marks from the whole text, so nothing has to be tracked
// between edits. Blank lines count in the numbering but are not bad: for "1800", "abc", "",
// "2100x" the result is 2 and 4.
void TYFRM_InputPropertyNumeric::MarkEnumeration()
{
    FBadEnumLines.clear();
    QList<QTextEdit::ExtraSelection> marks;
    const QTextDocument* doc = MeEnum->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text().trimmed();
        if (line.isEmpty() || IsFloatText(line)) continue;
        // Block numbers start at 0, the reported lines at 1.
        FBadEnumLines << block.blockNumber() + 1;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.cursor.select(QTextCursor::LineUnderCursor);
        mark.format.setBackground(QColor(255, 200, 200));
        mark.format.setForeground(QColor(255, 0, 0));
        marks << mark;
    }
    // Replaces all earlier marks, so an empty list removes them. Extra selections do not alter the
    // document, so this raises no textChanged and cannot call itself again.
    MeEnum->setExtraSelections(marks);
}

// Offers the configuration's unit systems and stores the chosen ones as GUIDs. It can be reached
// by the button, by focus or by a direct call, so it checks for itself that there is a definition,
// a unit configuration and an editable frame.
void TYFRM_InputPropertyNumeric::ChooseUnitSystems()
{
    TYClass_InputPropertyNumeric* n = Numeric();
    const TYClass_Morvel_UnitConfig* units = UnitConfigOf(FConfig);
    if (!n || !units || ShowDisabled()) return;
    // Working collections for the dialog, freed when the method returns. The dialog changes the
    // selection here and not in the definition, which is why Cancel needs no undo.
    auto selected = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    units->GetMorvelUnitSystems(n->PropertyUnitSystemGUIDs(), selected.get());
    units->GetMorvelUnitSystems(possible.get());
    const QPoint below = EdUnitsSystems->mapToGlobal(QPoint(0, EdUnitsSystems->height()));
    // An installed dialog takes precedence; without one the program's own is called with the same
    // arguments. The point and the width place it under the edit.
    const TQuarvoPropertyValueEnumerationDlg& installed = QuarvoPropertyValueEnumerationDlg();
    const bool ok = installed
                        ? installed(nullptr, selected.get(), possible.get(), EdUnitsSystems->width(), below)
                        : ShowPropertyValueEnumerationDlg(nullptr, selected.get(), possible.get(),
                                                          EdUnitsSystems->width(), below);
    if (!ok) return;
    // The definition is written first and the text is then built from what it holds, so the edit
    // shows the stored state.
    n->SetPropertyUnitSystemGUIDs(TYClass_Morvel_UnitConfig::GetMorvelUnitSystemsGUIDs(selected.get()));
    InSetupGuard(
        [&] { EdUnitsSystems->setText(units->GetMorvelUnitSystemsNames(n->PropertyUnitSystemGUIDs())); });
    ShowCheck();
}

bool TYFRM_InputPropertyNumeric::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the unit systems by Tab or by the mouse opens the choice, as
    // its button does; a window that only gets the focus back does not.
    if (Watched == EdUnitsSystems && Event->type() == QEvent::FocusIn && !FInSetup) {
        // The cast holds because the event type was tested to be FocusIn.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(this, &TYFRM_InputPropertyNumeric::ChooseUnitSystems,
                                      Qt::QueuedConnection);
    }
    // The event is passed on in each case, so the edit still gets its focus; the queued call opens
    // the dialog after this event has been handled.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Puts sample numbers into the widgets, with 0 decimals so that they read 1800 and not 1800.00.
// The guard keeps the handlers from storing them in the bound definition.
void TYFRM_InputPropertyNumeric::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values of the help picture: shown only, nothing is stored.
    InSetupGuard([&] {
        EDUnit->setText(QStringLiteral("h"));
        EdDec->SetValue(0);
        for (TQuarvoSpinEdit* e : ValueEdits())
            e->SetFloatDecimals(0);
        EDMin->SetValue(1800);
        EDMax->SetValue(2400);
        EdDef->SetValue(1800);
        EDSpin->SetValue(100);
        MeEnum->setPlainText(QStringLiteral("1800\n2100\n2400"));
    });
    // The message belongs to the bound definition and would not fit the sample values on display.
    LBCheck->clear();
}
