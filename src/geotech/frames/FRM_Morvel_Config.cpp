/*
 * Builds the frames that edit the geotechnical configuration: the configuration itself, analyses,
 * models, norms, ground behaviours, foundation classes and types, and parameter translations. A
 * constructor lays out the widgets and connects them to setters of the shown object, while
 * FillEdits() carries the values the other way, from the object to the widgets. The handlers ask
 * for the object when they run, so a frame can be given another one without new connections. They
 * store nothing during set-up or without an object. Where an edit changes how the object is
 * called, RefreshClassName() follows the setter.
 */
#include "geotech/frames/FRM_Morvel_Config.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_Morvel_Config)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Analyse)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Analyse_Model)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Analyse_Norm)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Analyse_GM_GBehaviour)
QUARVO_FRAME_IMPL(TYFRM_Morvel_Analyse_FD_Type)
QUARVO_FRAME_IMPL(TYFRM_Morvel_FoundationClass)
QUARVO_FRAME_IMPL(TYFRM_Morvel_FoundationType)
QUARVO_FRAME_IMPL(TYFRM_Morvel_ParameterTranslation)

namespace {

// Returns the widget with its own type, so creating, naming and assigning it to a member fit in
// one expression. The name is read as Latin-1.
template <class W>
W* CfgNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Cuts blanks at the end only; leading ones stay. "Clay  " has 6 characters, n falls to 4 and
// "Clay" is returned. A text that is empty or all blanks gives an empty string.
QString CfgTrimRight(const QString& Text)
{
    qsizetype n = Text.size();
    // The test of n comes first, so at() is never asked for position -1.
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}

// A label of a field: its message with ":" appended.
QLabel* CfgLabel(QWidget* Parent, quint32 Res)
{
    return new QLabel(GetResStringColon(Res), Parent);
}

// Rows appear in the order of the calls, so the order in a constructor is the order on screen. The
// edit has a Qt parent that deletes it; the returned pointer is only for access.
QLineEdit* CfgRow(QFormLayout* Form, QWidget* Parent, const char* Name, quint32 Res)
{
    auto* edit = CfgNamed(new QLineEdit(Parent), Name);
    Form->addRow(CfgLabel(Parent, Res), edit);
    return edit;
}

// Connects a line edit's typing to Store, outside set-up only.
template <class F>
void CfgOnEdit(TY3PropertyFrame* Frame, QLineEdit* Edit, F Store)
{
    // textEdited comes from typing only, not from setText(), so filling the edits does not write
    // back. Store runs at each change of the text and may use the object without a check of its
    // own, because the guard here has already seen one. With Frame as the context the connection
    // ends when the frame is destroyed.
    QObject::connect(Edit, &QLineEdit::textEdited, Frame, [Frame, Edit, Store] {
        if (!Frame->InSetup() && Frame->GetPropertyClassObject()) Store(Edit->text());
    });
}

// The counterpart for check boxes. It listens to clicked rather than toggled, since setChecked()
// in FillEdits() emits toggled but not clicked.
template <class F>
void CfgOnCheck(TY3PropertyFrame* Frame, QCheckBox* Box, F Store)
{
    QObject::connect(Box, &QCheckBox::clicked, Frame, [Frame, Box, Store] {
        if (!Frame->InSetup() && Frame->GetPropertyClassObject()) Store(Box->isChecked());
    });
}

}  // namespace

// ---- Configuration ---------------------------------------------------------------------------------

TYFRM_Morvel_Config::TYFRM_Morvel_Config(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    LBVersion = CfgNamed(CfgLabel(this, 2806), "LBVersion");
    EDVersion = CfgNamed(new QLineEdit(this), "EDVersion");
    form->addRow(LBVersion, EDVersion);
    BTXML = CfgNamed(new QPushButton(GetResString(5703), this), "BTXML");
    form->addRow(QString(), BTXML);
    // The object gets the trimmed text while the edit keeps what was typed: rewriting it at each
    // key would move the cursor and swallow a blank typed between two words.
    CfgOnEdit(this, EDVersion, [this](const QString& T) {
        QuarvoCast<TYClass_Morvel_Config>(GetPropertyClassObject())->SetConfigFileVersion(T.trimmed());
    });
    connect(BTXML, &QPushButton::clicked, this, &TYFRM_Morvel_Config::BTXMLClick);
}

void TYFRM_Morvel_Config::FillEdits()
{
    if (const auto* c = QuarvoCast<TYClass_Morvel_Config>(GetPropertyClassObject()))
        EDVersion->setText(c->ConfigFileVersion());
}

// Saves the configuration to an XML file chosen in a dialog that the UI bridge supplies. Without a
// configuration, without a dialog hook, or when the hook returns false, nothing is written.
void TYFRM_Morvel_Config::BTXMLClick()
{
    auto* config = QuarvoCast<TYClass_Morvel_Config>(GetPropertyClassObject());
    const TQuarvoUIBridge& ui = QuarvoUIBridge();
    QString file;
    // The order of the tests counts: no dialog opens without a configuration, and the hook is
    // tested before it is called. The call fills file, which is used only if it returned true.
    if (!config || !ui.UIOnGetSaveFileName ||
        !ui.UIOnGetSaveFileName(GetResString(8408), file, QString(), false))
        return;
    config->SaveToClassXMLFile(file);
}

// ---- Analysis definition ---------------------------------------------------------------------------

TYFRM_Morvel_Analyse::TYFRM_Morvel_Analyse(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDName = CfgRow(form, this, "EDName", 2051);
    EDXMLName = CfgRow(form, this, "EDXMLName", 5066);
    LBGUID = CfgNamed(new QLabel(this), "LBGUID");
    form->addRow(LBGUID);
    RBBasic = CfgNamed(new QRadioButton(GetResString(5275), this), "RBBasic");
    RBPostProc = CfgNamed(new QRadioButton(GetResString(5276), this), "RBPostProc");
    // The group makes its two buttons exclude each other, which OnTypeClick() relies on when it
    // reads only one of them.
    auto* group = new QButtonGroup(this);
    group->addButton(RBBasic);
    group->addButton(RBPostProc);
    form->addRow(RBBasic);
    form->addRow(RBPostProc);
    EDUser = CfgRow(form, this, "EDUser", 4362);
    CBActive = CfgNamed(new QCheckBox(GetResString(4357), this), "CBActive");
    form->addRow(CBActive);
    EDExecName = CfgRow(form, this, "EDExecName", 4978);
    EDVersion = CfgRow(form, this, "EDVersion", 2806);
    CbxDepAnalysis = CfgNamed(new QComboBox(this), "CbxDepAnalysis");
    form->addRow(CfgLabel(this, 4668), CbxDepAnalysis);
    // Looks the object up at each call instead of keeping a pointer, so the handlers below follow
    // the frame when it shows another analysis.
    auto analyse = [this] { return QuarvoCast<TYClass_Morvel_Analyse>(GetPropertyClassObject()); };
    CfgOnEdit(this, EDName, [this, analyse](const QString& T) {
        // The name is stored before the refresh, so that the refresh finds the new one. Blanks at
        // the end are dropped, leading ones are kept.
        analyse()->SetName(CfgTrimRight(T));
        RefreshClassName();
    });
    // The XML name, the program and its version lose blanks at both ends; the name and the default
    // user lose them only at the right.
    CfgOnEdit(this, EDXMLName, [analyse](const QString& T) { analyse()->SetXMLName(T.trimmed()); });
    CfgOnEdit(this, EDUser, [analyse](const QString& T) { analyse()->SetDefaultUserName(CfgTrimRight(T)); });
    CfgOnEdit(this, EDExecName,
              [analyse](const QString& T) { analyse()->SetExecuteApplication(T.trimmed()); });
    CfgOnEdit(this, EDVersion,
              [analyse](const QString& T) { analyse()->SetExecuteApplicationVersion(T.trimmed()); });
    CfgOnCheck(this, CBActive, [analyse](bool On) { analyse()->SetIsActive(On); });
    // Both buttons share one slot, which works out the type from their state and not from the
    // sender.
    connect(RBBasic, &QRadioButton::clicked, this, &TYFRM_Morvel_Analyse::OnTypeClick);
    connect(RBPostProc, &QRadioButton::clicked, this, &TYFRM_Morvel_Analyse::OnTypeClick);
    // activated is sent for a choice by the user, not for setCurrentIndex(), so preselecting an
    // entry in FillEdits() does not store it.
    connect(CbxDepAnalysis, &QComboBox::activated, this, &TYFRM_Morvel_Analyse::CbxDepAnalysisChange);
}

void TYFRM_Morvel_Analyse::FillEdits()
{
    const auto* a = QuarvoCast<TYClass_Morvel_Analyse>(GetPropertyClassObject());
    if (!a) return;
    EDName->setText(a->Name());
    EDXMLName->setText(a->XMLName());
    LBGUID->setText(QStringLiteral("GUID: ") + a->GUID());
    (a->AnalysisProcessType() == ganltp_postprocessing ? RBPostProc : RBBasic)->setChecked(true);
    EDUser->setText(a->DefaultUserName());
    CBActive->setChecked(a->IsActive());
    EDExecName->setText(a->ExecuteApplication());
    EDVersion->setText(a->ExecuteApplicationVersion());
    // Emptied first, because the frame can be filled more than once and the entries would
    // otherwise pile up.
    CbxDepAnalysis->clear();
    // The blank entry carries an empty GUID. It stands for no dependency, is current as long as
    // nothing else is selected, and lets the user remove a dependency again.
    CbxDepAnalysis->addItem(QString(), QString());
    // An analysis outside a configuration has no others to choose from, so the list keeps only the
    // blank entry.
    if (const TYClass_Morvel_Config* config = MorvelConfigOf(a)) {
        const TYClass_Morvel_Analyses* all = config->Morvel_Analyses();
        for (int i = 0; i < all->Count(); ++i)
            if (const TYClass_Morvel_Analyse* other = all->AnalyseAt(i)) {
                // The caption is for the user and the GUID travels as item data;
                // CbxDepAnalysisChange() stores that data and never the caption.
                CbxDepAnalysis->addItem(other->GetUserClassName(), other->GUID());
                // An empty dependency is not compared at all, so the blank entry stays selected.
                // Otherwise the entry just added is chosen: after the blank and one analysis the
                // count is 2 and the index becomes 1.
                if (!a->DependOnAnalysisGUID().isEmpty() &&
                    SameMorvelGUID(other->GUID(), a->DependOnAnalysisGUID()))
                    CbxDepAnalysis->setCurrentIndex(CbxDepAnalysis->count() - 1);
            }
    }
}

void TYFRM_Morvel_Analyse::OnTypeClick()
{
    auto* a = QuarvoCast<TYClass_Morvel_Analyse>(GetPropertyClassObject());
    if (InSetup() || !a) return;
    // The buttons exclude each other, so an unchecked RBBasic means post-processing. The type is
    // stored before the tree is refreshed, because the child nodes depend on it.
    a->SetAnalysisProcessType(RBBasic->isChecked() ? ganltp_basic : ganltp_postprocessing);
    // The node shows the models of a basic analysis and the result types of a post-processing one.
    if (a->TreeViewUI_HasConnection()) a->TreeViewUI_RefreshChildNodes(true);
}

void TYFRM_Morvel_Analyse::CbxDepAnalysisChange()
{
    auto* a = QuarvoCast<TYClass_Morvel_Analyse>(GetPropertyClassObject());
    if (InSetup() || !a) return;
    // The blank entry yields an empty string here, which clears the dependency.
    a->SetDependOnAnalysisGUID(CbxDepAnalysis->currentData().toString());
}

// ---- Model -------------------------------------------------------------------------------------------

TYFRM_Morvel_Analyse_Model::TYFRM_Morvel_Analyse_Model(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDName = CfgRow(form, this, "EDName", 2051);
    EDXMLName = CfgRow(form, this, "EDXMLName", 5066);
    GBInfo = CfgNamed(new QGroupBox(GetResString(5855), this), "GBInfo");
    // The label is a child of the group box and sits in that box's own layout; the form receives
    // only the box as a row.
    LBGUID = CfgNamed(new QLabel(GBInfo), "LBGUID");
    (new QVBoxLayout(GBInfo))->addWidget(LBGUID);
    form->addRow(GBInfo);
    auto model = [this] { return QuarvoCast<TYClass_Morvel_Analyse_Model>(GetPropertyClassObject()); };
    CfgOnEdit(this, EDName, [this, model](const QString& T) {
        // As with the analysis, the setter runs before the refresh, so the new model name is there
        // when the caption is renewed.
        model()->SetModelName(CfgTrimRight(T));
        RefreshClassName();
    });
    CfgOnEdit(this, EDXMLName, [model](const QString& T) { model()->SetModelXMLTagName(CfgTrimRight(T)); });
}

void TYFRM_Morvel_Analyse_Model::FillEdits()
{
    const auto* m = QuarvoCast<TYClass_Morvel_Analyse_Model>(GetPropertyClassObject());
    if (!m) return;
    EDName->setText(m->ModelName());
    EDXMLName->setText(m->ModelXMLTagName());
    // The GUID goes into a label and not an edit: it can be read here but not changed.
    LBGUID->setText(QStringLiteral("GUID: ") + m->GUID());
}

// ---- Norm --------------------------------------------------------------------------------------------

TYFRM_Morvel_Analyse_Norm::TYFRM_Morvel_Analyse_Norm(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    LBGuid = CfgNamed(new QLabel(this), "LBGuid");
    form->addRow(LBGuid);
    EDName = CfgRow(form, this, "EDName", 2051);
    EDXMLName = CfgRow(form, this, "EDXMLName", 5066);
    CBDefault = CfgNamed(new QCheckBox(GetResString(4580), this), "CBDefault");
    CBIsActive = CfgNamed(new QCheckBox(GetResString(4357), this), "CBIsActive");
    form->addRow(CBDefault);
    form->addRow(CBIsActive);
    // A label without a field, used as the heading of the three check boxes below it.
    form->addRow(CfgLabel(this, 3804));
    Check_Analysis = CfgNamed(new QCheckBox(GetResString(4974), this), "Check_Analysis");
    Check_GroundModel = CfgNamed(new QCheckBox(GetResString(5065), this), "Check_GroundModel");
    Check_Foundation = CfgNamed(new QCheckBox(GetResString(4977), this), "Check_Foundation");
    form->addRow(Check_Analysis);
    form->addRow(Check_GroundModel);
    form->addRow(Check_Foundation);
    auto norm = [this] { return QuarvoCast<TYClass_Morvel_Analyse_Norm>(GetPropertyClassObject()); };
    CfgOnEdit(this, EDName, [this, norm](const QString& T) {
        norm()->SetName(CfgTrimRight(T));
        RefreshClassName();
    });
    CfgOnEdit(this, EDXMLName, [norm](const QString& T) { norm()->SetXMLName(CfgTrimRight(T)); });
    // Each box writes just its own flag. There is no button group, so the boxes are independent
    // and several can be on at the same time.
    CfgOnCheck(this, CBDefault, [norm](bool On) { norm()->SetUseAsDefault(On); });
    CfgOnCheck(this, CBIsActive, [norm](bool On) { norm()->SetIsActive(On); });
    CfgOnCheck(this, Check_Analysis, [norm](bool On) { norm()->SetUseForExclusiveAnalysis(On); });
    CfgOnCheck(this, Check_GroundModel, [norm](bool On) { norm()->SetUseForExclusiveGroundModel(On); });
    CfgOnCheck(this, Check_Foundation, [norm](bool On) { norm()->SetUseForExclusiveFoundation(On); });
}

// Setting the five boxes emits no clicked, so loading a norm does not send its flags back to it.
void TYFRM_Morvel_Analyse_Norm::FillEdits()
{
    const auto* n = QuarvoCast<TYClass_Morvel_Analyse_Norm>(GetPropertyClassObject());
    if (!n) return;
    LBGuid->setText(QStringLiteral("GUID: ") + n->GUID());
    EDName->setText(n->Name());
    EDXMLName->setText(n->XMLName());
    CBDefault->setChecked(n->UseAsDefault());
    CBIsActive->setChecked(n->IsActive());
    Check_Analysis->setChecked(n->UseForExclusiveAnalysis());
    Check_GroundModel->setChecked(n->UseForExclusiveGroundModel());
    Check_Foundation->setChecked(n->UseForExclusiveFoundation());
}

// ---- Ground behaviour and foundation-type reference ------------------------------------------------

TYFRM_Morvel_Analyse_GM_GBehaviour::TYFRM_Morvel_Analyse_GM_GBehaviour(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    CB_GroundBehaviour = CfgNamed(new QComboBox(this), "CB_GroundBehaviour");
    form->addRow(CfgLabel(this, 2051), CB_GroundBehaviour);
    EDOrder = CfgNamed(new TQuarvoSpinEdit(this), "EDOrder");
    // The order is a whole number and moves by 1 with each step.
    EDOrder->SetSpinValueType(vtInteger);
    EDOrder->SetIncrement(1);
    form->addRow(CfgLabel(this, 4600), EDOrder);
    auto behaviour = [this] {
        return QuarvoCast<TYClass_Morvel_Analyse_GM_GBehaviour>(GetPropertyClassObject());
    };
    // The item data holds the code and the visible text is only its long form, so the code is what
    // gets stored.
    connect(CB_GroundBehaviour, &QComboBox::activated, this, [this, behaviour] {
        if (InSetup() || !behaviour()) return;
        // An entry without a code stores an empty code.
        behaviour()->SetGBehaviourCode(CB_GroundBehaviour->currentData().toString());
        RefreshClassName();
    });
    // One handler serves two signals: editingFinished when typing ends with Enter or the focus
    // leaves, and ScaleValueChanged from the spin edit itself. If both arrive, the same value is
    // simply stored twice.
    auto order = [this, behaviour] {
        // The value is narrowed to 16 bits, so a display order has to stay between -32768 and
        // 32767.
        if (!InSetup() && behaviour()) behaviour()->SetDisplayOrder(qint16(EDOrder->IntValue()));
    };
    connect(EDOrder, &QAbstractSpinBox::editingFinished, this, order);
    connect(EDOrder, &TQuarvoSpinEdit::ScaleValueChanged, this, order);
}

void TYFRM_Morvel_Analyse_GM_GBehaviour::FillEdits()
{
    const auto* b = QuarvoCast<TYClass_Morvel_Analyse_GM_GBehaviour>(GetPropertyClassObject());
    if (!b) return;
    CB_GroundBehaviour->clear();
    // Prefers the configuration the object belongs to and falls back to the global one when it is
    // not inside any.
    const TYClass_Morvel_Config* config = MorvelConfigOf(b) ? MorvelConfigOf(b) : QuarvoMorvelConfig();
    // With no configuration or no dictionary the list stays empty, but the display order further
    // down is still filled in.
    if (const TYClass_Dictionary* dic = config ? config->DictionaryGroundBehaviour() : nullptr) {
        TDictionaryLongItems items;
        dic->GetDefaultLongs(items, 0, 0, TDictionaryQueryRestriction());
        for (const TDictionaryLongItem& item : items) {
            // The dictionary query delivers texts, so the code of each one is looked up separately
            // and attached to its entry.
            const QString code = dic->SEARCH_CodeStringByDefaultLong(item.Text, false);
            CB_GroundBehaviour->addItem(item.Text, code);
            // An empty code never counts as a match; otherwise an object without a behaviour would
            // select the last entry that has no code.
            if (!code.isEmpty() && code == b->GBehaviourCode())
                CB_GroundBehaviour->setCurrentIndex(CB_GroundBehaviour->count() - 1);
        }
    }
    EDOrder->SetValue(b->DisplayOrder());
}

TYFRM_Morvel_Analyse_FD_Type::TYFRM_Morvel_Analyse_FD_Type(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    CbxName = CfgNamed(new QComboBox(this), "CbxName");
    form->addRow(CfgLabel(this, 4979), CbxName);
    connect(CbxName, &QComboBox::activated, this, [this] {
        auto* ref = QuarvoCast<TYClass_Morvel_Analyse_FD_Type>(GetPropertyClassObject());
        // An empty list has the current index -1, and then there is nothing to store.
        if (InSetup() || !ref || CbxName->currentIndex() < 0) return;
        // The reference is kept by GUID, so it still finds its type after that type has been
        // renamed.
        ref->SetFoundationTypeGUID(CbxName->currentData().toString());
        RefreshClassName();
    });
}

void TYFRM_Morvel_Analyse_FD_Type::FillEdits()
{
    const auto* ref = QuarvoCast<TYClass_Morvel_Analyse_FD_Type>(GetPropertyClassObject());
    if (!ref) return;
    CbxName->clear();
    // Same choice of configuration as for the ground behaviour: the object's own first, then the
    // global one. The list is already cleared, so it stays empty if there is neither.
    const TYClass_Morvel_Config* config = MorvelConfigOf(ref) ? MorvelConfigOf(ref) : QuarvoMorvelConfig();
    if (!config) return;
    TQuarvoTextList types;
    // Collects the foundation types below the foundation classes into one flat list, so the user
    // need not pick a class first.
    config->Morvel_FoundationClasses()->GetFoundationTypesList(types);
    // Entries whose object is not a foundation type fail the cast and are left out of the box.
    for (const TQuarvoTextItem& t : types)
        if (const auto* type = QuarvoCast<TYClass_Morvel_FoundationType>(t.Object)) {
            CbxName->addItem(type->Name(), type->GUID());
            // The GUIDs are compared through SameMorvelGUID(), as for the analyses, and the entry
            // just added, at count minus 1, becomes the current one.
            if (SameMorvelGUID(type->GUID(), ref->FoundationTypeGUID()))
                CbxName->setCurrentIndex(CbxName->count() - 1);
        }
}

// ---- Foundation class and type ----------------------------------------------------------------------

TYFRM_Morvel_FoundationClass::TYFRM_Morvel_FoundationClass(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDName = CfgRow(form, this, "EDName", 2051);
    CBActive = CfgNamed(new QCheckBox(GetResString(4357), this), "CBActive");
    form->addRow(CBActive);
    BTRefreshPreDef = CfgNamed(new QPushButton(GetResString(4355), this), "BTRefreshPreDef");
    form->addRow(BTRefreshPreDef);
    auto cls = [this] { return QuarvoCast<TYClass_Morvel_FoundationClass>(GetPropertyClassObject()); };
    CfgOnEdit(this, EDName, [this, cls](const QString& T) {
        cls()->SetName(CfgTrimRight(T));
        RefreshClassName();
    });
    CfgOnCheck(this, CBActive, [cls](bool On) { cls()->SetIsActive(On); });
    // Acts on the types of the whole class at once. It is a plain button, not an edit, so it
    // carries the check for set-up and object itself.
    connect(BTRefreshPreDef, &QPushButton::clicked, this, [this, cls] {
        if (!InSetup() && cls()) cls()->FoundationTypes()->PreparePreDefinedFoundations();
    });
}

void TYFRM_Morvel_FoundationClass::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_Morvel_FoundationClass>(GetPropertyClassObject());
    if (!c) return;
    EDName->setText(c->Name());
    CBActive->setChecked(c->IsActive());
}

TYFRM_Morvel_FoundationType::TYFRM_Morvel_FoundationType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDName = CfgRow(form, this, "EDName", 2051);
    EDGenName = CfgRow(form, this, "EDGenName", 4350);
    EDXMLPName = CfgRow(form, this, "EDXMLPName", 4351);
    EDXMLName = CfgRow(form, this, "EDXMLName", 5066);
    CB_UseExtProps = CfgNamed(new QCheckBox(GetResString(4994), this), "CB_UseExtProps");
    form->addRow(CB_UseExtProps);
    EDSublevelName = CfgRow(form, this, "EDSublevelName", 5074);
    // Heads the two radio buttons for the draw type; it has no field of its own.
    form->addRow(CfgLabel(this, 1152));
    RBNo = CfgNamed(new QRadioButton(GetResString(1810), this), "RBNo");
    RBSpudcan = CfgNamed(new QRadioButton(GetResString(4320), this), "RBSpudcan");
    auto* group = new QButtonGroup(this);
    group->addButton(RBNo);
    group->addButton(RBSpudcan);
    form->addRow(RBNo);
    form->addRow(RBSpudcan);
    auto type = [this] { return QuarvoCast<TYClass_Morvel_FoundationType>(GetPropertyClassObject()); };
    CfgOnEdit(this, EDName, [this, type](const QString& T) {
        type()->SetName(CfgTrimRight(T));
        RefreshClassName();
    });
    CfgOnEdit(this, EDGenName, [type](const QString& T) { type()->SetGeneratorName(CfgTrimRight(T)); });
    CfgOnEdit(this, EDXMLPName, [type](const QString& T) { type()->SetXMLParameterName(CfgTrimRight(T)); });
    CfgOnEdit(this, EDXMLName, [type](const QString& T) { type()->SetXMLName(CfgTrimRight(T)); });
    // The only text of this frame that is stored exactly as typed, blanks at the end included.
    CfgOnEdit(this, EDSublevelName, [type](const QString& T) { type()->SetSectionsName(T); });
    // The flag goes into the object first, because Enabling() reads it from there and not from the
    // check box.
    CfgOnCheck(this, CB_UseExtProps, [this, type](bool On) {
        type()->SetHasSections(On);
        Enabling();
    });
    // Both buttons get the same handler. It looks only at RBSpudcan, whose state is already up to
    // date when clicked arrives, so a click on RBNo stores morvfddt_none.
    for (QRadioButton* rb : {RBNo, RBSpudcan})
        connect(rb, &QRadioButton::clicked, this, [this, type] {
            if (!InSetup() && type())
                type()->SetDrawType(RBSpudcan->isChecked() ? morvfddt_spudcan : morvfddt_none);
        });
}

// The sections name can be edited only if there is a type, the type has sections and the frame
// itself shows as enabled. A type with sections in a frame that is not enabled therefore still has
// a locked edit.
void TYFRM_Morvel_FoundationType::Enabling()
{
    const auto* t = QuarvoCast<TYClass_Morvel_FoundationType>(GetPropertyClassObject());
    EDSublevelName->setEnabled(t && t->HasSections() && ShowEnabled());
}

void TYFRM_Morvel_FoundationType::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_Morvel_FoundationType>(GetPropertyClassObject());
    if (!t) return;
    EDName->setText(t->Name());
    EDGenName->setText(t->GeneratorName());
    EDXMLPName->setText(t->XMLParameterName());
    EDXMLName->setText(t->XMLName());
    CB_UseExtProps->setChecked(t->HasSections());
    EDSublevelName->setText(t->SectionsName());
    (t->DrawType() == morvfddt_spudcan ? RBSpudcan : RBNo)->setChecked(true);
    // Needed here because setChecked() does not run the click handler; without it the sections
    // edit would keep the state of the type shown before.
    Enabling();
}

// Puts a fixed text in place of a type's name. setText() does not emit textEdited, so the text is
// not stored in an object.
void TYFRM_Morvel_FoundationType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    EDName->setText(GetResString(4320));
}

// ---- Parameter translation --------------------------------------------------------------------------

TYFRM_Morvel_ParameterTranslation::TYFRM_Morvel_ParameterTranslation(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDXMLName = CfgRow(form, this, "EDXMLName", 5066);
    EDDisplName = CfgRow(form, this, "EDDisplName", 2237);
    auto tr = [this] { return QuarvoCast<TYClass_Morvel_ParameterTranslation>(GetPropertyClassObject()); };
    // Both names are trimmed at both ends, and both refresh the caption after they are stored.
    CfgOnEdit(this, EDXMLName, [this, tr](const QString& T) {
        tr()->SetXMLName(T.trimmed());
        RefreshClassName();
    });
    CfgOnEdit(this, EDDisplName, [this, tr](const QString& T) {
        tr()->SetDisplayName(T.trimmed());
        RefreshClassName();
    });
}

// Without a translation the edits keep their text; the handlers store nothing in that state
// either.
void TYFRM_Morvel_ParameterTranslation::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_Morvel_ParameterTranslation>(GetPropertyClassObject());
    if (!t) return;
    EDXMLName->setText(t->XMLName());
    EDDisplName->setText(t->DisplayName());
}
