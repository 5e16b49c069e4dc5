/*
 * Builds the modal dialogs for naming design profiles and sequences and for choosing a
 * calculation, and wraps them in a replaceable set of prompt functions. A free function runs each
 * dialog: it constructs it, fills its public fields, calls exec and copies the answer to the
 * caller's references only after acceptance. OK does not close a naming dialog directly but goes
 * through Confirm, which accepts, rejects or leaves it open. DataSeqPrompts holds one shared set
 * of callbacks that start as these functions, so callers can ask through it without knowing which
 * dialog answers.
 */
#include "ui/editors/object/QuarvoDataSeqCommandDialogs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "ui/editors/object/QuarvoDataSeqDialogs.h"
#include "ui/editors/object/QuarvoDataSeqImportDialog.h"
#include "ui/editors/object/TDlgRostBL.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/inputdialogs/TDlgGetName.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Any list kind other than sndlt_dp and sndlt_gds falls to dsk_CPT, so a kind added to the enum
// lands there until it gets its own case.
TDataSequenceKind KindOfList(TSVO_SndListType Kind)
{
    switch (Kind) {
    case sndlt_dp: return TDataSequenceKind::dsk_DP;
    case sndlt_gds: return TDataSequenceKind::dsk_GD;
    default: return TDataSequenceKind::dsk_CPT;
    }
}

// Only Cancel is wired here. Each dialog connects accepted to its own Confirm, because wiring OK
// to QDialog::accept would close the window before the name is checked. Dialog is the parent and
// so deletes the buttons.
QDialogButtonBox* OkCancel(QDialog* Dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(GetResString(1651));
    buttons->button(QDialogButtonBox::Cancel)->setText(GetResString(1652));
    QObject::connect(buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::reject);
    return buttons;
}

// The group of the three depth boundaries, their kinds as the buttons' ids.
QGroupBox* DepthGroup(QWidget* Parent, QRadioButton*& Single, QRadioButton*& Double, QRadioButton*& User)
{
    // The buttons go back through the reference parameters. They exclude one another because they
    // share the group box as parent, which is how Qt radio buttons behave by default.
    auto* group = new QGroupBox(GetResString(3357), Parent);
    auto* layout = new QVBoxLayout(group);
    Single = new QRadioButton(GetResString(3358), group);
    Double = new QRadioButton(GetResString(3360), group);
    User = new QRadioButton(GetResString(1280), group);
    for (QRadioButton* b : {Single, Double, User})
        layout->addWidget(b);
    // Checked before the caller can connect any handler, so this default does not change the
    // caller's profile type.
    Single->setChecked(true);
    return group;
}

}  // namespace

// ---- A new design profile ---------------------------------------------------------------------

TDlg_DesignProfile::TDlg_DesignProfile(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TDlg_DesignProfile"));
    setWindowTitle(QStringLiteral("Insert new design profile"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    CBParam = new QComboBox(this);
    CBParam->setObjectName(QStringLiteral("CBParam"));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setMaxLength(MaxNameLength);
    form->addRow(QStringLiteral("Parameter:"), CBParam);
    form->addRow(QStringLiteral("Profile name:"), EDName);
    layout->addLayout(form);
    GBDepth = new QGroupBox(QStringLiteral("Profile depth boundaries"), this);
    auto* depth = new QVBoxLayout(GBDepth);
    RBSingle = new QRadioButton(QStringLiteral("Single layer boundaries"), GBDepth);
    RBDouble = new QRadioButton(QStringLiteral("Double layer boundaries"), GBDepth);
    RBUser = new QRadioButton(QStringLiteral("User-defined"), GBDepth);
    for (QRadioButton* b : {RBSingle, RBDouble, RBUser})
        depth->addWidget(b);
    RBSingle->setChecked(true);
    layout->addWidget(GBDepth);
    QDialogButtonBox* buttons = OkCancel(this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
    layout->addWidget(buttons);
    // activated fires only when the user picks an entry. Filling the combo box below therefore
    // leaves EDName empty, although the first parameter is already displayed, and a name has to be
    // picked or typed.
    connect(CBParam, &QComboBox::activated, this,
            [this](int Index) { EDName->setText(CBParam->itemText(Index)); });
    // The parameters are the long texts of the sequence-name dictionary.
    CBParam->addItems(DataSeqDictionaryTexts(QStringLiteral("Y1SNDNAM")));
}

// The user-defined kind is the fallback when neither layer button is checked, so RBUser itself is
// not asked.
int TDlg_DesignProfile::ProfileType() const
{
    return RBSingle->isChecked() ? dpt_singleLayer : RBDouble->isChecked() ? dpt_doubleLayer : dpt_user;
}

void TDlg_DesignProfile::Confirm()
{
    // The trimmed text is written back before the checks, so the field shows exactly what is
    // judged and what InputDesignProfile later reads. Three blanks become an empty name and give
    // 1643; " Upper " becomes "Upper" and gives 1644 if that is in Existing.
    const QString name = EDName->text().trimmed();
    EDName->setText(name);
    const quint32 refused = name.isEmpty() ? 1643 : Existing.contains(name) ? 1644 : 0;
    if (refused) {
        ShowMessageDlg(refused == 1643 ? QStringLiteral("A name must be entered.")
                                       : QStringLiteral("This name already exists."),
                       QStringLiteral("Input control"), mtWarning);
        EDName->setFocus();
        return;
    }
    accept();
}

// Name and Type are outputs only: the dialog starts with an empty name whatever Name holds, and
// both stay untouched when it is cancelled.
bool InputDesignProfile(const QStringList& Existing, bool NoDepthChoice, QString& Name, int& Type)
{
    TDlg_DesignProfile dialog(QApplication::activeWindow());
    dialog.Existing = Existing;
    // Disabling the group keeps its default button checked, so with NoDepthChoice an accepted
    // dialog reports dpt_singleLayer, that is 1, as Type.
    dialog.GBDepth->setEnabled(!NoDepthChoice);
    if (dialog.exec() != QDialog::Accepted) return false;
    Name = dialog.EDName->text();
    Type = dialog.ProfileType();
    return true;
}

// ---- Name and type of a sequence --------------------------------------------------------------

TDlg_BaseEdit_SndDSType::TDlg_BaseEdit_SndDSType(QWidget* Parent,
                                                 const TYClass_DataSequenceTypesHolder* Types,
                                                 TSVO_SndListType Kind, int AProfileType, const QString& Name)
    : QDialog(Parent), OldName(Name), ProfileType(AProfileType)
{
    setObjectName(QStringLiteral("TDlg_BaseEdit_SndDSType"));
    // FTypes gets raw pointers that the dialog never deletes. Without a holder the list stays
    // empty and the dialog works with free names only.
    if (Types) Types->GetListBySNDType(KindOfList(Kind), FTypes);
    auto* layout = new QVBoxLayout(this);
    auto* name = new QGroupBox(GetResString(1087), this);
    auto* form = new QFormLayout(name);
    EDF_Names = new QComboBox(name);
    EDF_Names->setObjectName(QStringLiteral("EDF_Names"));
    dd_Names = new QComboBox(name);
    dd_Names->setObjectName(QStringLiteral("dd_Names"));
    cbx_User = new QCheckBox(GetResString(1219), name);
    cbx_User->setObjectName(QStringLiteral("cbx_User"));
    cbx_User->setToolTip(GetResString(8703));
    EDName = new QLineEdit(name);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setMaxLength(MaxNameLength);
    form->addRow(GetResStringColon(8697), EDF_Names);
    form->addRow(GetResStringColon(5519), dd_Names);
    form->addRow(QString(), cbx_User);
    form->addRow(GetResStringColon(8702), EDName);
    layout->addWidget(name);
    GBDepthB = DepthGroup(this, RBSingleLayer, RBDoubleLayer, RBUser);
    GBDepthB->setObjectName(QStringLiteral("GBDepthB"));
    layout->addWidget(GBDepthB);
    // The depth boundaries only for a new design profile.
    GBDepthB->setVisible(Kind == sndlt_dp && ProfileType != dpt_rename);
    QDialogButtonBox* buttons = OkCancel(this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Confirm(); });
    layout->addWidget(buttons);
    // With no type to pick from, free entry is the only way to a name, so the box is ticked and
    // locked.
    if (FTypes.isEmpty()) {
        cbx_User->setChecked(true);
        cbx_User->setEnabled(false);
    }
    // Name is put into the field for a rename only. In the other modes it serves just as OldName,
    // against which Confirm compares.
    if (ProfileType == dpt_rename) {
        cbx_User->setChecked(true);
        EDName->setText(Name);
    }
    // Connected after the initial ticks above on purpose: ticking the box replaces the name with
    // text 1219, which would otherwise already stand in the field of a dialog opened without
    // types.
    connect(cbx_User, &QCheckBox::toggled, this, [this](bool On) {
        if (On) EDName->setText(GetResString(1219));
        FillNames();
    });
    connect(EDF_Names, &QComboBox::activated, this, [this](int Index) { ChooseType(Index); });
    // The row shows the display name, but its item data carries the stored name, and that is what
    // goes into EDName. Picking "Shear phi" can thus enter "phi".
    connect(dd_Names, &QComboBox::activated, this, [this](int Index) {
        if (const QVariant name = dd_Names->itemData(Index); name.isValid()) EDName->setText(name.toString());
    });
    // Changing the choice makes two buttons toggle, one off and one on. The three handlers react
    // only to the one switched on, so the order of the two signals does not matter.
    connect(RBSingleLayer, &QRadioButton::toggled, this, [this](bool On) {
        if (On) ProfileType = dpt_singleLayer;
    });
    connect(RBDoubleLayer, &QRadioButton::toggled, this, [this](bool On) {
        if (On) ProfileType = dpt_doubleLayer;
    });
    connect(RBUser, &QRadioButton::toggled, this, [this](bool On) {
        if (On) ProfileType = dpt_user;
    });
    // Has to follow the handlers and the rename tests above. For a rename it checks RBUser, whose
    // handler then turns ProfileType from dpt_rename into dpt_user, so a later test for dpt_rename
    // in this object would fail.
    FillNames();
    if (!GBDepthB->isVisible()) adjustSize();
}

// Rebuilds both combo boxes for the state of cbx_User. The lists and the free name field are
// enabled in turn: with the box unticked, EDName is read-only in effect and filled from the lists,
// while with it ticked both lists are empty and disabled.
void TDlg_BaseEdit_SndDSType::FillNames()
{
    EDF_Names->clear();
    dd_Names->clear();
    const bool user = cbx_User->isChecked();
    EDF_Names->setEnabled(!user);
    dd_Names->setEnabled(!user);
    EDName->setEnabled(user);
    if (!user) {
        for (const TYClass_DataSequenceType* type : std::as_const(FTypes)) {
            QString text = type->Name();
            // A type may lack a field definition or a unit, and then its bare name is listed.
            // Otherwise the unit follows in brackets, as in "Strength [kPa]".
            if (const TYClass_FieldDef* field = type->FieldDef(); field && !field->Field_Unit().isEmpty())
                text += QStringLiteral(" [") + field->Field_Unit() + QLatin1Char(']');
            EDF_Names->addItem(text);
        }
        // The first type is taken only while the name is still empty, so a text already in EDName
        // survives the refill.
        if (EDName->text().isEmpty() && !FTypes.isEmpty()) ChooseType(0);
    }
    // No button stands for dpt_rename, so it is shown as user-defined. Checking a button that was
    // off runs its handler and writes ProfileType; checking one that is already on emits nothing.
    const int kind = ProfileType == dpt_rename ? dpt_user : ProfileType;
    (kind == dpt_singleLayer   ? RBSingleLayer
     : kind == dpt_doubleLayer ? RBDoubleLayer
                               : RBUser)
        ->setChecked(true);
}

// Index is both the row in EDF_Names and the position in FTypes, which holds because FillNames
// adds one row per type in list order. Skipping or sorting rows there would select the wrong type
// here.
void TDlg_BaseEdit_SndDSType::ChooseType(int Index)
{
    dd_Names->clear();
    if (Index < 0 || Index >= FTypes.size()) return;
    // Needed when FillNames or other code calls this directly. It does not call ChooseType again,
    // since setCurrentIndex does not emit activated.
    EDF_Names->setCurrentIndex(Index);
    // The name list can be null, and single entries too; both are skipped. An entry without a
    // display name is listed under its stored name.
    const TYClass_DataSequenceNameObjs* names = FTypes[Index]->GetDataSequenceNameObjs();
    for (int i = 0; names && i < names->Count(); ++i)
        if (const TYClass_DataSequenceNameObj* n = names->NameObj(i))
            dd_Names->addItem(n->DisplayName().isEmpty() ? n->SNDName() : n->DisplayName(), n->SNDName());
    // The first name becomes the proposal. A type without names leaves EDName as it was.
    if (dd_Names->count() > 0) {
        dd_Names->setCurrentIndex(0);
        EDName->setText(dd_Names->itemData(0).toString());
    }
}

// The shared check either closes the dialog or keeps it open. An unchanged name closes it as
// rejected, so EditSndDSTypeDlg returns false for it just as for Cancel.
void TDlg_BaseEdit_SndDSType::Confirm()
{
    ConfirmDataSeqName(this, EDName, OldName, Existing);
}

bool EditSndDSTypeDlg(const QStringList& Existing, const QString& Caption,
                      const TYClass_DataSequenceTypesHolder* Types, int& ProfileType, TSVO_SndListType Kind,
                      QString& Name)
{
    TDlg_BaseEdit_SndDSType dialog(QApplication::activeWindow(), Types, Kind, ProfileType, Name);
    dialog.setWindowTitle(Caption);
    dialog.Existing = Existing;
    if (dialog.exec() != QDialog::Accepted) return false;
    Name = dialog.EDName->text();
    // The caller's value is tested, not the dialog's, because the dialog's own ProfileType no
    // longer says dpt_rename once FillNames has run. A rename thus hands back the mode it was
    // given.
    if (ProfileType != dpt_rename) ProfileType = dialog.ProfileType;
    return true;
}

// ---- The calculations -------------------------------------------------------------------------

TDlgDSCalc::TDlgDSCalc(QWidget* Parent, bool Rost, double Baseline) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TDlgDSCalc"));
    setWindowTitle(QStringLiteral("Calculating sequences"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Calculating sequences:"), this));
    TemplateLV = new QListWidget(this);
    TemplateLV->setObjectName(QStringLiteral("TemplateLV"));
    // The formulas of the configuration; a layout's own calculation runs in
    // the graphic documents, which this window does not reach.
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        if (const TYClass_DataseqCalculations* calculations = config->DataseqCalculations())
            for (int i = 0; i < calculations->Count(); ++i)
                if (TYClass_DataseqCalculation* c = calculations->Calculation(i);
                    c && c->CalculationType() == tdsct_formula) {
                    // FTemplates and the list rows grow together, skipping other calculation
                    // types, so row n in the list is FTemplates[n]. Template relies on this.
                    FTemplates << c;
                    TemplateLV->addItem(c->GetUserClassName());
                }
    layout->addWidget(TemplateLV, 1);
    BTDSCalc = new QPushButton(QStringLiteral("Execute"), this);
    BTDSCalc->setObjectName(QStringLiteral("BTDSCalc"));
    // Nothing is selected at first. The currentRowChanged handler below enables the button as soon
    // as a row is current.
    BTDSCalc->setEnabled(false);
    layout->addWidget(BTDSCalc);
    auto* rost = new QHBoxLayout;
    auto* lbRost = new QLabel(QStringLiteral("ROST - recalculate baseline:"), this);
    auto* lbAbstand = new QLabel(QStringLiteral("Baseline:"), this);
    BEd = new QDoubleSpinBox(this);
    BEd->setObjectName(QStringLiteral("BEd"));
    BEd->setDecimals(2);
    BEd->setSingleStep(0.1);
    // The maximum must be raised before the value is set, because a QDoubleSpinBox stops at 99.99
    // by default and a base line of 250 would be cut to that. The minimum stays at 0, and two
    // decimals turn 0.456 into 0.46.
    BEd->setMaximum(1000);
    BEd->setValue(Baseline);
    BTRost = new QPushButton(QStringLiteral("Execute"), this);
    BTRost->setObjectName(QStringLiteral("BTRost"));
    // Labels, field and button are switched as one, so without Rost the row stays visible but
    // Operation can't become 2.
    for (QWidget* w : {static_cast<QWidget*>(lbRost), static_cast<QWidget*>(lbAbstand),
                       static_cast<QWidget*>(BEd), static_cast<QWidget*>(BTRost)}) {
        w->setEnabled(Rost);
        rost->addWidget(w);
    }
    layout->addLayout(rost);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(TemplateLV, &QListWidget::currentRowChanged, this,
            [this](int Row) { BTDSCalc->setEnabled(Row >= 0); });
    // Operation is set before accept, since SelectDataSeqCalculation reads it once exec returns.
    // The check for a template keeps result 1 from coming with a null pointer.
    connect(BTDSCalc, &QPushButton::clicked, this, [this] {
        if (!Template()) return;
        Operation = 1;
        accept();
    });
    connect(BTRost, &QPushButton::clicked, this, [this] {
        Operation = 2;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(4059); });
}

// currentRow is -1 when nothing is selected, which gives null here.
TYClass_DataseqCalculation* TDlgDSCalc::Template() const
{
    const int row = TemplateLV->currentRow();
    return row >= 0 && row < FTemplates.size() ? FTemplates[row] : nullptr;
}

int SelectDataSeqCalculation(double& Baseline, bool Rost, TYClass_DataseqCalculation*& Template)
{
    TDlgDSCalc dialog(QApplication::activeWindow(), Rost, Baseline);
    // Cleared before the dialog runs, so a cancelled choice returns 0 together with a null
    // Template instead of an old pointer.
    Template = nullptr;
    if (dialog.exec() != QDialog::Accepted) return 0;
    // The pointer comes from the configuration's collection, not from the dialog, so the dialog's
    // end does not delete it. It is also filled for result 2 if a row happens to be selected, so
    // callers must go by the result and not by the pointer.
    Template = dialog.Template();
    Baseline = dialog.BEd->value();
    return dialog.Operation;
}

// ---- The prompts ------------------------------------------------------------------------------

namespace {

TDataSeqPrompts DefaultPrompts()
{
    TDataSeqPrompts p;
    // The result is true only if the dialog was accepted and Result left changed set, so OK alone
    // does not guarantee true.
    p.InputName = [](const QString& Caption, const QStringList& Existing, int MaxLength, QString& Name) {
        TDlgGetName dialog(QApplication::activeWindow());
        dialog.Prepare(0, Name, &Existing, true, Name.isEmpty(), MaxLength);
        dialog.setWindowTitle(Caption);
        dialog.MoveToParentCenter();
        if (dialog.exec() != QDialog::Accepted) return false;
        bool changed = false;
        dialog.Result(Name, changed);
        return changed;
    };
    // EditSndProfileNameDlg is overloaded on its caption, so its plain address would be ambiguous
    // for std::function. The lambda selects the QString version; the functions assigned by address
    // below have no overloads declared here.
    p.DictionaryName = [](const QString& Caption, const QStringList& Texts, const QStringList& Existing,
                          QString& Name) { return EditSndProfileNameDlg(Caption, Texts, Existing, Name); };
    p.DesignProfile = &InputDesignProfile;
    p.SndDSType = &EditSndDSTypeDlg;
    p.OpenFile = [](const QString& Filter) {
        QString file;
        return ExecuteOpenDialog(Filter, file, QStringLiteral("ImportDataSequences")) ? file : QString();
    };
    p.Calculation = &SelectDataSeqCalculation;
    p.RostBaseline = [](double& Baseline) { return InputRostBaseline(Baseline); };
    p.ImportSond = &ShowImportSondDlg;
    return p;
}

}  // namespace

TDataSeqPrompts& DataSeqPrompts()
{
    // Built at the first call and then shared by all callers through the reference. A callback
    // replaced here stays in force until it is replaced again or ResetDataSeqPrompts is called.
    static TDataSeqPrompts prompts = DefaultPrompts();
    return prompts;
}

void ResetDataSeqPrompts()
{
    // Assigns into the same object, so references obtained earlier stay valid and see the default
    // dialogs again.
    DataSeqPrompts() = DefaultPrompts();
}

// A blank dictionary name, no registration or a dictionary that is not found all give an empty
// list, so a dialog simply opens without proposals. The texts keep the order of the codes.
QStringList DataSeqDictionaryTexts(const QString& Dictionary)
{
    QStringList texts;
    TYClass_DictionaryRegistration* dictionaries = QuarvoGlobalDictionaryRegistration();
    const TYClass_Dictionary* names = dictionaries && !Dictionary.trimmed().isEmpty()
                                          ? dictionaries->LoadStreamDictionary(Dictionary)
                                          : nullptr;
    for (int i = 0; names && i < names->Codes()->Count(); ++i)
        if (const auto* code = names->Codes()->At<TYClass_DictionaryCode>(i)) texts << code->DefaultLong();
    return texts;
}
