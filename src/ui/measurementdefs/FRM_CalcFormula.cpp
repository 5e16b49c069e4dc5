/*
 * Edits one calculation formula in a property frame. The constructor builds the controls and
 * connects them to the formula's setters, SetPropertyClassObject fills the lists that depend on
 * the formula's owner, and FillEdits copies the stored values into the controls. Input goes
 * straight into the object without a separate apply step, and handlers whose change affects other
 * controls call SetupEdits afterwards. FInSetup and a null Formula() stop the handlers, so that
 * filling a control is not taken for input. The field and data-type lists show readable texts, but
 * the formula stores only the descriptor in their brackets.
 */
#include "ui/measurementdefs/FRM_CalcFormula.h"

#include "core/TY_QuarvoCompare.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/measurementdefs/MeasurementDefRules.h"
#include "ui/measurementdefs/MeasurementSatelliteRules.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_CalcFormula)

using namespace SatelliteFrames;

namespace {

// Selects the item whose bracket text is Desc; false (nothing selected) when none is.
bool SelectByDescriptor(QComboBox* List, const QString& Desc)
{
    // An empty Desc matches nothing. Without that test it would equal the empty descriptor of an
    // item that has no brackets, and such an item would be selected. When several items match, the
    // first wins.
    for (int i = 0; i < List->count(); ++i)
        if (!Desc.isEmpty() && ExtractBracketDescriptor(List->itemText(i)) == Desc) {
            List->setCurrentIndex(i);
            return true;
        }
    List->setCurrentIndex(-1);
    return false;
}

}  // namespace

TYFRM_CalcFormula::TYFRM_CalcFormula(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The macro dialog sits behind a replaceable function, so another answer can be put in its
    // place. MacroButton tests it before the call, so it may also be empty.
    EditMacro = [](TY_Quarvo* Object, quint8 PropID, const QString& Caption, QString& Macro, QPoint At) {
        return EditMacroTextDlg(Object, PropID, Caption, tedmt_formel, Macro, At);
    };
    auto* outer = new QVBoxLayout(this);
    FPanel = Named<QWidget>(this, "pan_Frame");
    outer->addWidget(FPanel);
    auto* layout = new QVBoxLayout(FPanel);
    auto* grid = new QGridLayout;
    FName = Named<QLineEdit>(FPanel, "edt_Name");
    // The button is a trailing action inside the line edit. It is returned along with the box,
    // because its connection is made further down.
    auto macroBox = [this](const char* Name, const char* Button) {
        auto* box = Named<QLineEdit>(FPanel, Name);
        QAction* b = box->addAction(QIcon(), QLineEdit::TrailingPosition);
        b->setText(QStringLiteral("..."));
        b->setObjectName(QString::fromLatin1(Button));
        return std::pair{box, b};
    };
    auto [formula, formulaButton] = macroBox("tbx_Formel", "tbx_FormelButton");
    auto [condition, conditionButton] = macroBox("tbx_Bedingung", "tbx_BedingungButton");
    FFormula = formula;
    FCondition = condition;
    FDestination = Named<QComboBox>(FPanel, "CmB_Destination");
    FDestUnit = Named<QLabel>(FPanel, "lbl_Du");
    FEventField = Named<QComboBox>(FPanel, "CB_EventField");
    FEventUnit = Named<QLabel>(FPanel, "lbl_EvFu");
    AddRow(grid, 0, FPanel, "lbl_Name", 7657, true, FName);
    AddRow(grid, 1, FPanel, "lbl_Formel", 6948, true, FFormula);
    grid->addWidget(Named<QLabel>(FPanel, "lbl_Bedingung", GetResString(4088)), 2, 0);
    grid->addWidget(FCondition, 2, 1);
    AddRow(grid, 3, FPanel, "lbl_Destination", 4139, true, FDestination);
    grid->addWidget(FDestUnit, 3, 2);
    AddRow(grid, 4, FPanel, "lbl_EventField", 3930, true, FEventField);
    grid->addWidget(FEventUnit, 4, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* options = Named<QGroupBox>(FPanel, "grb_Options", GetResString(1367));
    auto* optGrid = new QGridLayout(options);
    FActive = Named<QCheckBox>(options, "CBx_Active", GetResString(6477));
    FOverwrite = Named<QCheckBox>(options, "CBx_Overwrite", GetResString(6486));
    FProvideText = Named<QCheckBox>(options, "CBx_ProvideText", GetResString(6187));
    FMacro = Named<QCheckBox>(options, "cbx_Macro", GetResString(5935));
    FAction = Named<QComboBox>(options, "CmB_Action");
    // The order of these entries counts: index 0 stands for cfa_Nothing and 1 for cfa_CopyRecord,
    // both in the handler below and in FillEdits.
    FAction->addItems({GetResString(6916), GetResString(6189)});
    FTargetType = Named<QComboBox>(options, "CmB_DestinationDataType");
    optGrid->addWidget(FActive, 0, 0, 1, 2);
    optGrid->addWidget(FOverwrite, 1, 0, 1, 2);
    optGrid->addWidget(FProvideText, 2, 0);
    optGrid->addWidget(FMacro, 2, 1);
    AddRow(optGrid, 3, options, "lbl_Action", 6190, true, FAction);
    AddRow(optGrid, 4, options, "lbl_DestinationDataType", 7822, true, FTargetType);
    layout->addWidget(options);

    auto* environment =
        Named<QGroupBox>(FPanel, "GBx_Environment", GetResString(6116) + QStringLiteral("..."));
    auto* envLayout = new QVBoxLayout(environment);
    FOnlyFull = Named<QCheckBox>(environment, "CBx_OnlyFull", GetResString(6485));
    FLastValid = Named<QCheckBox>(environment, "CBx_LastValid", GetResString(6083));
    FCondChange = Named<QCheckBox>(environment, "CBx_ConditionChange", GetResString(6192));
    FOnDuplicate = Named<QCheckBox>(environment, "Cbx_ExecuteOnDuplicate", GetResString(2706));
    FOnReadOnly = Named<QCheckBox>(environment, "Cbx_ExecuteOnDestReadOnly", GetResString(3079));
    for (QCheckBox* b : {FOnlyFull, FLastValid, FCondChange, FOnDuplicate, FOnReadOnly})
        envLayout->addWidget(b);
    layout->addWidget(environment);

    auto* dtl = Named<QGroupBox>(FPanel, "grp_DTLOptions", GetResStringColon(5664));
    auto* dtlGrid = new QGridLayout(dtl);
    FMax = Named<QRadioButton>(dtl, "rbt_max", GetResString(5671));
    FMin = Named<QRadioButton>(dtl, "rbt_min", GetResString(5672));
    FZero = Named<QRadioButton>(dtl, "rbt_zero", GetResString(5675));
    FValue = Named<QRadioButton>(dtl, "rbt_value", GetResStringColon(6969));
    FDTLValue = Named<QLineEdit>(dtl, "EDDTLValue");
    dtlGrid->addWidget(FMax, 0, 0);
    dtlGrid->addWidget(FMin, 1, 0);
    dtlGrid->addWidget(FZero, 2, 0);
    dtlGrid->addWidget(FValue, 3, 0);
    dtlGrid->addWidget(FDTLValue, 3, 1);
    layout->addWidget(dtl);

    auto* remark = Named<QGroupBox>(FPanel, "grp_Comment", GetResString(1825));
    auto* remarkLayout = new QVBoxLayout(remark);
    FComment = Named<QPlainTextEdit>(remark, "mem_Comment");
    remarkLayout->addWidget(FComment);
    // Only this group has a stretch factor, so spare height goes to the remark.
    layout->addWidget(remark, 1);

    connect(FName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Formula()) return;
        // The name is stored first, so that the refresh and the change notice that follow meet the
        // new one.
        Formula()->SetName(Text);
        RefreshClassName();
        PropertyChange(208);
    });
    // Stored with every change of the text, so while the user types the formula can hold an
    // unfinished expression.
    connect(FFormula, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Formula()) Formula()->SetFormula(Text);
    });
    connect(FCondition, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Formula()) Formula()->SetCondition(Text);
    });
    // The number tells MacroButton where to write the text back: 2 is the formula, 3 the
    // condition.
    connect(formulaButton, &QAction::triggered, this, [this] { MacroButton(2, FFormula); });
    connect(conditionButton, &QAction::triggered, this, [this] { MacroButton(3, FCondition); });
    // Field choices store the text in brackets: "<all parameters>" stores empty.
    connect(FDestination, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !Formula()) return;
        Formula()->SetDestination(ExtractBracketDescriptor(FDestination->itemText(Index)));
        // The unit label beside the list depends on the stored field and is refreshed by setting
        // up the edits again.
        SetupEdits();
    });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // selecting the item in FillEdits does not run this.
    connect(FEventField, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !Formula()) return;
        Formula()->SetEventField(ExtractBracketDescriptor(FEventField->itemText(Index)));
        SetupEdits();
    });
    connect(FTargetType, &QComboBox::activated, this, [this](int Index) {
        if (!FInSetup && Formula())
            Formula()->SetDestinationDataType(ExtractBracketDescriptor(FTargetType->itemText(Index)));
    });
    connect(FAction, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !Formula()) return;
        Formula()->SetAction(Index == 1 ? cfa_CopyRecord : cfa_Nothing);
        // Going back to the first action drops the target data type, in the formula and in the
        // list. Index 1 leaves the stored type as it is.
        if (Index == 0) {
            Formula()->SetDestinationDataType(QString());
            FTargetType->setCurrentIndex(-1);
        }
    });
    // Connects a check box to the setter given as a member pointer. The formula is looked up at
    // the click, so the connection stays right when another object is set later. It uses clicked,
    // which setChecked does not emit. Setup is for boxes whose state affects other controls.
    auto bit = [this](QCheckBox* Box, void (TYClass_CalcFormula::*Set)(bool), bool Setup) {
        connect(Box, &QCheckBox::clicked, this, [this, Set, Setup](bool Checked) {
            if (FInSetup || !Formula()) return;
            (Formula()->*Set)(Checked);
            if (Setup) SetupEdits();
        });
    };
    bit(FActive, &TYClass_CalcFormula::SetActive, false);
    bit(FOverwrite, &TYClass_CalcFormula::SetOverwrite, false);
    // The macro box depends on this one: FillEdits disables it and clears its option when the text
    // exchange is off.
    bit(FProvideText, &TYClass_CalcFormula::SetProvideText, true);
    bit(FMacro, &TYClass_CalcFormula::SetObjectTranslateMacro, false);
    bit(FOnlyFull, &TYClass_CalcFormula::SetOnlyComplete, false);
    bit(FLastValid, &TYClass_CalcFormula::SetLastValid, false);
    bit(FCondChange, &TYClass_CalcFormula::SetExecOnCondResChange, false);
    bit(FOnDuplicate, &TYClass_CalcFormula::SetExecuteOnDuplicate, false);
    bit(FOnReadOnly, &TYClass_CalcFormula::SetExecuteOnDestReadOnly, false);
    // All four buttons share one handler, which reads the group's state instead of being told
    // which button was clicked.
    for (QRadioButton* b : {FMax, FMin, FZero, FValue})
        connect(b, &QRadioButton::clicked, this, &TYFRM_CalcFormula::StoreDTL);
    // Blanks around the value are not stored. The edit keeps them for the moment, since this
    // handler does not set up the edits again.
    connect(FDTLValue, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Formula()) Formula()->SetDetectionLimitValue(Text.trimmed());
    });
    connect(FComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup && Formula()) Formula()->SetComment(FComment->toPlainText());
    });
    SetDesignSize(this, 560, 0);
}

// Looked up at each call and not kept, so that handlers work on the object set at that moment. The
// result can be null, and callers test it.
TYClass_CalcFormula* TYFRM_CalcFormula::Formula() const
{
    return QuarvoCast<TYClass_CalcFormula>(GetPropertyClassObject());
}

// Without a formula nothing can be edited; otherwise the formula decides. FillEdits applies the
// answer to the whole panel.
bool TYFRM_CalcFormula::CanEdit() const
{
    return Formula() && Formula()->FRAME_CanEdit();
}

void TYFRM_CalcFormula::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class takes the object first, because Formula() reads it back through
    // GetPropertyClassObject.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The lists are cleared before the null test, so that no choices of the previous formula
    // remain when there is none now.
    FDestination->clear();
    FEventField->clear();
    FTargetType->clear();
    const TYClass_CalcFormula* f = Formula();
    if (!f) return;
    const QStringList fields = OwnerFieldChoices(f, true);
    FDestination->addItems(fields);
    // The event list has one extra entry in front, so a field at position 0 of the destination
    // list is at 1 here. FillEdits relies on it and selects index 0 when no event field matches.
    FEventField->addItem(GetResString(6568));
    FEventField->addItems(fields);
    const TYClass_MeasurementDataType* own = DataTypeAbove(f);
    if (const TYClass_MeasurementDescription* description = own ? own->Description() : nullptr) {
        // The target types are the description's root data types except the one the formula
        // belongs to. A type with display name "Water" and descriptor "W1" appears as "Water
        // [W1]", and choosing it stores W1.
        const TYClass_MeasurementDataTypes* roots = description->DataTypes();
        for (int i = 0; i < roots->Count(); ++i)
            if (const TYClass_MeasurementDataType* dt = roots->DataType(i); dt && dt != own)
                FTargetType->addItem(dt->DisplayNameCLDefault() + QStringLiteral(" [") + dt->Descriptor() +
                                     QLatin1Char(']'));
    }
}

void TYFRM_CalcFormula::MacroButton(quint8 PropID, QLineEdit* Box)
{
    TYClass_CalcFormula* f = Formula();
    if (FInSetup || !f) return;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // The macro dialog opens only when the configuration has SystemEdit set; otherwise the click
    // changes nothing in the formula.
    if (config && config->ConfigSystem()->SystemEdit() && EditMacro) {
        // The dialog works on a copy of the text, which reaches the formula only when it returns
        // true, so cancelling keeps the old one.
        QString macro = Box->text();
        if (EditMacro(f, PropID, f->GetUserClassName(), macro, GetCenterPos())) {
            if (PropID == 2)
                f->SetFormula(macro);
            else
                f->SetCondition(macro);
        }
    }
    // The setters change the formula and not Box, so the edits are set up again to show the new
    // text.
    SetupEdits();
}

void TYFRM_CalcFormula::StoreDTL()
{
    if (FInSetup || !Formula()) return;
    // Maximum is the fallback, so there is a rule even when no button is checked.
    const TCalcFormulaDTL rule = FZero->isChecked()    ? cfdtl_Zero
                                 : FMin->isChecked()   ? cfdtl_Minimum
                                 : FValue->isChecked() ? cfdtl_Value
                                                       : cfdtl_Maximum;
    // The rule is part of the Options value: the present options go in with the new rule and the
    // combined value is stored. FillEdits gets the rule back with DTLTypeOfOptions.
    Formula()->SetOptions(OptionsWithDTLType(Formula()->Options(), rule));
    // The value counts only for its own rule. The edit is switched here directly, because no
    // SetupEdits follows.
    FDTLValue->setEnabled(rule == cfdtl_Value);
}

void TYFRM_CalcFormula::FillEdits()
{
    TYClass_CalcFormula* f = Formula();
    if (!f) return;
    // Setting these texts can fire textChanged, so the handlers depend on FInSetup to keep the
    // formula from being written while it is shown.
    SetEditTextKeepCaret(FName, f->Name());
    SetEditTextKeepCaret(FFormula, f->Formula());
    SetEditTextKeepCaret(FCondition, f->Condition());
    FActive->setChecked(f->Active());
    FOverwrite->setChecked(f->Overwrite());
    FOnlyFull->setChecked(f->OnlyComplete());
    FProvideText->setChecked(f->ProvideText());
    // The macro option belongs to the text exchange: without it, it goes.
    if (!f->ProvideText() && f->ObjectTranslateMacro()) f->SetObjectTranslateMacro(false);
    // Read only after the correction above, so that the box shows the option as it now stands.
    // Filling the edits can therefore change the formula itself.
    FMacro->setChecked(f->ObjectTranslateMacro());
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const bool systemEdit = config && config->ConfigSystem()->SystemEdit();
    // Both conditions are needed: with text exchange on but without SystemEdit, the box shows the
    // option but cannot be changed.
    FMacro->setEnabled(f->ProvideText() && systemEdit);
    FLastValid->setChecked(f->LastValid());
    FCondChange->setChecked(f->ExecOnCondResChange());
    FOnDuplicate->setChecked(f->ExecuteOnDuplicate());
    FOnReadOnly->setChecked(f->ExecuteOnDestReadOnly());
    const TCalcFormulaDTL rule = DTLTypeOfOptions(f->Options());
    // Qt ignores unchecking the checked button of an exclusive group. The old choice goes when the
    // matching button is checked, so the four calls work whichever button was checked before.
    FZero->setChecked(rule == cfdtl_Zero);
    FMin->setChecked(rule == cfdtl_Minimum);
    FValue->setChecked(rule == cfdtl_Value);
    FMax->setChecked(rule == cfdtl_Maximum);
    SetEditTextKeepCaret(FDTLValue, f->DetectionLimitValue());
    FDTLValue->setEnabled(rule == cfdtl_Value);
    FAction->setCurrentIndex(f->Action() == cfa_CopyRecord ? 1 : 0);
    // setPlainText moves the cursor to the start and discards the undo history, so the text is
    // replaced only when it differs.
    if (FComment->toPlainText() != f->Comment()) FComment->setPlainText(f->Comment());
    // A stored field that is not in the list leaves the list without a selection, and the label
    // names it instead: for "NO3" it shows the resource text, a blank and "NO3". Otherwise the
    // label shows the unit.
    if (!SelectByDescriptor(FDestination, f->Destination()) && !f->Destination().isEmpty())
        FDestUnit->setText(GetResStringColon(5502) + QLatin1Char(' ') + f->Destination());
    else
        FDestUnit->setText(OwnerFieldUnit(f, f->Destination()));
    SelectByDescriptor(FTargetType, f->DestinationDataType());
    // An empty or unknown event field shows the first entry. The stored descriptor is not touched,
    // since setting the index does not fire activated.
    if (!SelectByDescriptor(FEventField, f->EventField())) FEventField->setCurrentIndex(0);
    FEventUnit->setText(f->EventField().isEmpty() ? QString() : OwnerFieldUnit(f, f->EventField()));
    // Disabling the panel blocks all its controls at once without losing their own states: a macro
    // box disabled above stays so when the panel is enabled again.
    FPanel->setEnabled(CanEdit());
    ApplyCompareColours();
}

void TYFRM_CalcFormula::ApplyCompareColours()
{
    const TYClass_CalcFormula* f = Formula();
    // Stays null unless the comparison is shown, the formula has compare info and its partner is a
    // formula too. Each control below then receives false, so the calls are made in either case.
    const TYClass_CalcFormula* other = nullptr;
    if (f && ShowCompareFrame() && f->Compare_CompareInfo())
        other = QuarvoCast<TYClass_CalcFormula>(f->Compare_CompareInfo()->CompareClass);
    SetCompareRed(FActive, other && other->Active() != f->Active());
    SetCompareRed(FOverwrite, other && other->Overwrite() != f->Overwrite());
    SetCompareRed(FOnlyFull, other && other->OnlyComplete() != f->OnlyComplete());
    SetCompareRed(FLastValid, other && other->LastValid() != f->LastValid());
    // Only the rule is compared and not the whole Options value, so a difference elsewhere in it
    // marks nothing here. The four buttons form one choice and are marked together.
    const bool dtlDiffers = other && DTLTypeOfOptions(other->Options()) != DTLTypeOfOptions(f->Options());
    for (QRadioButton* b : {FMax, FMin, FZero, FValue})
        SetCompareRed(b, dtlDiffers);
}
