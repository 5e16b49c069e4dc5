#include "ui/model/FRM_InputPropertyDefs.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_InputPropertyString)
QUARVO_FRAME_IMPL(TYFRM_InputPropertyFileName)
QUARVO_FRAME_IMPL(TYFRM_InputPropertyDependence)
QUARVO_FRAME_IMPL(TYFRM_InputPropertyRef)

namespace {

template <class W>
W* DefNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QLabel* DefLabel(QWidget* Parent, const char* Name, quint32 Res)
{
    return DefNamed(new QLabel(GetResStringColon(Res), Parent), Name);
}

}  // namespace

QString InputPropertyTypeText(quint8 PropertyType)
{
    switch (PropertyType) {
    case iptp_numeric: return GetResString(3444);
    case iptp_text: return GetResString(3445);
    case iptp_date: return GetResString(3446);
    case iptp_filename: return GetResString(6464);
    default: return QString();
    }
}

// ---- Text definition ---------------------------------------------------------------------------------

TYFRM_InputPropertyString::TYFRM_InputPropertyString(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    auto* grid = new QGridLayout(this);
    int row = 0;
    FTypeGroup = new QButtonGroup(this);
    RB_FreeText = DefNamed(new QRadioButton(GetResString(4995), this), "RB_FreeText");
    RB_Enum = DefNamed(new QRadioButton(GetResStringColon(2263), this), "RB_Enum");
    RB_Dictionary = DefNamed(new QRadioButton(GetResString(5832), this), "RB_Dictionary");
    FTypeGroup->addButton(RB_FreeText, tipt_Simple);
    FTypeGroup->addButton(RB_Enum, tipt_Enum);
    FTypeGroup->addButton(RB_Dictionary, tipt_Dict);
    LB_Lenght = DefLabel(this, "LB_Lenght", 1363);
    Spin_Length = DefNamed(new TQuarvoSpinEdit(this), "Spin_Length");
    Spin_Length->SetSpinValueType(vtInteger);
    Spin_Length->setMaximumWidth(80);
    grid->addWidget(RB_FreeText, row, 0);
    grid->addWidget(LB_Lenght, row, 1, Qt::AlignRight);
    grid->addWidget(Spin_Length, row++, 2);
    grid->addWidget(RB_Enum, row++, 0, 1, 3);
    MeEnum = DefNamed(new QPlainTextEdit(this), "MeEnum");
    MeEnum->setMaximumHeight(80);
    grid->addWidget(MeEnum, row++, 0, 1, 3);
    grid->addWidget(RB_Dictionary, row++, 0, 1, 3);
    LBDef = DefLabel(this, "LBDef", 5925);
    EDDef = DefNamed(new QLineEdit(this), "EDDef");
    grid->addWidget(LBDef, row, 0);
    grid->addWidget(EDDef, row++, 1, 1, 2);
    LBInput = DefLabel(this, "LBInput", 4214);
    grid->addWidget(LBInput, row++, 0, 1, 3);
    FDefaultGroup = new QButtonGroup(this);
    auto variantRow = [&](QCheckBox*& Allow, const char* AllowName, QRadioButton*& Default,
                          const char* DefaultName, quint32 Res, int Variant) {
        Allow = DefNamed(new QCheckBox(GetResString(Res), this), AllowName);
        Default = DefNamed(new QRadioButton(QStringLiteral("*"), this), DefaultName);
        FDefaultGroup->addButton(Default, Variant);
        auto* line = new QHBoxLayout;
        line->addWidget(Default);
        line->addWidget(Allow, 1);
        grid->addLayout(line, row++, 0, 1, 3);
    };
    variantRow(CBConstant, "CBConstant", RBDConstant, "RBDConstant", 4215, ipnt_constant);
    variantRow(CBList, "CBList", RBDList, "RBDList", 4216, ipnt_list);
    variantRow(CBNoValue, "CBNoValue", RBDNoValue, "RBDNoValue", 4588, ipnt_novalue);
    variantRow(CBAuto, "CBAuto", RBDAuto, "RBDAuto", 1038, ipnt_auto);
    grid->setRowStretch(row, 1);
    resize(420, 360);

    auto text = [this]() { return QuarvoCast<TYClass_InputPropertyString>(GetPropertyClassObject()); };
    connect(FTypeGroup, &QButtonGroup::idClicked, this, [this, text](int Id) {
        TYClass_InputPropertyString* s = text();
        if (FInSetup || !s) return;
        s->SetPropertyType(Id == tipt_Simple ? tipt_Simple : Id == tipt_Dict ? tipt_Dict : tipt_Enum);
        Enabling();
        // The tree shows the dictionary below a dictionary definition only.
        if (s->TreeViewUI_HasConnection()) s->TreeViewUI_RefreshChildNodes(true);
    });
    connect(FDefaultGroup, &QButtonGroup::idClicked, this, [this, text](int Id) {
        TYClass_InputPropertyString* s = text();
        if (FInSetup || !s) return;
        s->SetDefaultInputType(Id == ipnt_novalue    ? ipnt_novalue
                               : Id == ipnt_auto     ? ipnt_auto
                               : Id == ipnt_constant ? ipnt_constant
                                                     : ipnt_list);
    });
    const std::pair<QCheckBox*, void (TYClass_InputPropertyString::*)(bool)> allows[] = {
        {CBConstant, &TYClass_InputPropertyString::SetAllowInputTypeConstant},
        {CBList, &TYClass_InputPropertyString::SetAllowInputTypeList},
        {CBNoValue, &TYClass_InputPropertyString::SetAllowInputTypeNoValue},
        {CBAuto, &TYClass_InputPropertyString::SetAllowInputTypeAuto},
    };
    for (const auto& entry : allows)
        connect(entry.first, &QCheckBox::toggled, this,
                [this, text, box = entry.first, setter = entry.second] {
                    TYClass_InputPropertyString* s = text();
                    if (FInSetup || !s) return;
                    (s->*setter)(box->isChecked());
                    Enabling();
                });
    connect(MeEnum, &QPlainTextEdit::textChanged, this, [this, text] {
        if (TYClass_InputPropertyString* s = text(); s && !FInSetup) s->SetEnumeration(MeEnum->toPlainText());
    });
    connect(EDDef, &QLineEdit::textChanged, this, [this, text](const QString& Value) {
        if (TYClass_InputPropertyString* s = text(); s && !FInSetup) s->SetDefaultValue(Value);
    });
    // A typed length counts as well as a stepped one: the text of the edit
    // changes with both.
    connect(Spin_Length->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this, text] {
        if (TYClass_InputPropertyString* s = text(); s && !FInSetup)
            s->SetPropertyLength(qint32(Spin_Length->IntValue()));
    });
}

void TYFRM_InputPropertyString::Enabling()
{
    const auto* s = QuarvoCast<TYClass_InputPropertyString>(GetPropertyClassObject());
    if (!s || ShowDisabled()) return;
    MeEnum->setEnabled(RB_Enum->isChecked());
    Spin_Length->setEnabled(RB_FreeText->isChecked());
    RBDConstant->setEnabled(s->AllowInputTypeConstant());
    RBDList->setEnabled(s->AllowInputTypeList());
    RBDNoValue->setEnabled(s->AllowInputTypeNoValue());
    RBDAuto->setEnabled(s->AllowInputTypeAuto());
}

void TYFRM_InputPropertyString::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_InputPropertyString>(GetPropertyClassObject());
    if (!s) return;
    MeEnum->setPlainText(s->Enumeration());
    switch (s->PropertyType()) {
    case tipt_Simple: RB_FreeText->setChecked(true); break;
    case tipt_Dict: RB_Dictionary->setChecked(true); break;
    default: RB_Enum->setChecked(true); break;
    }
    Spin_Length->SetValue(s->PropertyLength());
    EDDef->setText(s->DefaultValue());
    switch (s->DefaultInputType()) {
    case ipnt_novalue: RBDNoValue->setChecked(true); break;
    case ipnt_auto: RBDAuto->setChecked(true); break;
    case ipnt_constant: RBDConstant->setChecked(true); break;
    default: RBDList->setChecked(true); break;
    }
    CBConstant->setChecked(s->AllowInputTypeConstant());
    CBAuto->setChecked(s->AllowInputTypeAuto());
    CBList->setChecked(s->AllowInputTypeList());
    CBNoValue->setChecked(s->AllowInputTypeNoValue());
    Enabling();
}

// ---- File-name definition ----------------------------------------------------------------------------

TYFRM_InputPropertyFileName::TYFRM_InputPropertyFileName(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    RBIn = DefNamed(new QRadioButton(GetResString(4364), this), "RBIn");
    RBOut = DefNamed(new QRadioButton(GetResString(4365), this), "RBOut");
    LBExt = DefNamed(new QLabel(GetResStringColon(4400) + QStringLiteral(" (") + GetResStringColon(4223) +
                                    GetResString(2206) + QStringLiteral(")"),
                                this),
                     "LBExt");
    LBExt->setWordWrap(true);
    EDExt = DefNamed(new QLineEdit(this), "EDExt");
    CBNoValue = DefNamed(new QCheckBox(GetResString(4588), this), "CBNoValue");
    for (QWidget* w : std::initializer_list<QWidget*>{RBIn, RBOut, LBExt, EDExt, CBNoValue})
        layout->addWidget(w);
    layout->addStretch(1);
    resize(460, 180);

    auto file = [this]() { return QuarvoCast<TYClass_InputPropertyFileName>(GetPropertyClassObject()); };
    for (QRadioButton* rb : {RBIn, RBOut})
        connect(rb, &QRadioButton::clicked, this, [this, file] {
            if (TYClass_InputPropertyFileName* f = file(); f && !FInSetup)
                f->SetFileType(RBIn->isChecked() ? ipfnt_In : ipfnt_Out);
        });
    connect(EDExt, &QLineEdit::textChanged, this, [this, file](const QString& Text) {
        if (TYClass_InputPropertyFileName* f = file(); f && !FInSetup) f->SetFileExtensions(Text.trimmed());
    });
    connect(CBNoValue, &QCheckBox::toggled, this, [this, file](bool On) {
        if (TYClass_InputPropertyFileName* f = file(); f && !FInSetup) f->SetAllowInputTypeNoValue(On);
    });
}

void TYFRM_InputPropertyFileName::FillEdits()
{
    const auto* f = QuarvoCast<TYClass_InputPropertyFileName>(GetPropertyClassObject());
    if (!f) return;
    (f->FileType() == ipfnt_Out ? RBOut : RBIn)->setChecked(true);
    EDExt->setText(f->FileExtensions());
    CBNoValue->setChecked(f->AllowInputTypeNoValue());
}

// ---- Dependence --------------------------------------------------------------------------------------

TYFRM_InputPropertyDependence::TYFRM_InputPropertyDependence(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    LBName = DefLabel(this, "LBName", 2051);
    EDName = DefNamed(new QLineEdit(this), "EDName");
    LBExp = DefLabel(this, "LBExp", 1948);
    ExpMemo = DefNamed(new QPlainTextEdit(this), "ExpMemo");
    GBType = DefNamed(new QGroupBox(GetResString(1071), this), "GBType");
    RB_Visibility = DefNamed(new QRadioButton(GetResString(4629), GBType), "RB_Visibility");
    (new QVBoxLayout(GBType))->addWidget(RB_Visibility);
    // Hiding is the only kind of dependence.
    RB_Visibility->setChecked(true);
    RB_Visibility->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LBName, EDName, LBExp, ExpMemo, GBType})
        layout->addWidget(w);
    resize(420, 300);

    auto dep = [this]() { return QuarvoCast<TYClass_InputPropertyDependence>(GetPropertyClassObject()); };
    connect(EDName, &QLineEdit::textChanged, this, [this, dep](const QString& Text) {
        TYClass_InputPropertyDependence* d = dep();
        if (FInSetup || !d) return;
        d->SetName(Text.trimmed());
        RefreshClassName();
    });
    connect(ExpMemo, &QPlainTextEdit::textChanged, this, [this, dep] {
        if (TYClass_InputPropertyDependence* d = dep(); d && !FInSetup)
            d->SetExpression(ExpMemo->toPlainText());
    });
}

void TYFRM_InputPropertyDependence::FillEdits()
{
    const auto* d = QuarvoCast<TYClass_InputPropertyDependence>(GetPropertyClassObject());
    if (!d) return;
    EDName->setText(d->Name());
    ExpMemo->setPlainText(d->Expression());
    RB_Visibility->setChecked(true);
    RB_Visibility->setEnabled(false);
}

// ---- Reference ---------------------------------------------------------------------------------------

TYFRM_InputPropertyRef::TYFRM_InputPropertyRef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LBM = DefLabel(this, "LBM", 2230);
    CbxName = DefNamed(new QComboBox(this), "CbxName");
    top->addWidget(LBM);
    top->addWidget(CbxName, 1);
    layout->addLayout(top);

    Group1 = DefNamed(new QGroupBox(GetResStringColon(5855), this), "Group1");
    auto* info = new QGridLayout(Group1);
    LBGUID = DefNamed(new QLabel(Group1), "LBGUID");
    LBD = DefLabel(Group1, "LBD", 2237);
    LB_Comment = DefNamed(new QLabel(Group1), "LB_Comment");
    LB_Comment->setWordWrap(true);
    LB_TypeHelp = DefLabel(Group1, "LB_TypeHelp", 3931);
    LB_Type = DefNamed(new QLabel(Group1), "LB_Type");
    info->addWidget(LBGUID, 0, 0, 1, 2);
    info->addWidget(LBD, 1, 0, Qt::AlignTop);
    info->addWidget(LB_Comment, 1, 1);
    info->addWidget(LB_TypeHelp, 2, 0);
    info->addWidget(LB_Type, 2, 1);
    layout->addWidget(Group1);

    GBSectionV = DefNamed(new QGroupBox(GetResStringColon(4321), this), "GBSectionV");
    auto* series = new QVBoxLayout(GBSectionV);
    FSeriesGroup = new QButtonGroup(this);
    const struct {
        QRadioButton** Button;
        const char* Name;
        quint32 Res;
        TPropRefSeriesValueCheck Value;
    } radios[] = {
        {&RBVNo, "RBVNo", 1326, prrsvch_none},           {&RBVI, "RBVI", 4322, prrsvch_increase},
        {&RBVIE, "RBVIE", 4326, prrsvch_increase_equal}, {&RBVD, "RBVD", 4323, prrsvch_decrease},
        {&RBVDE, "RBVDE", 4327, prrsvch_decrease_equal},
    };
    for (const auto& r : radios) {
        *r.Button = DefNamed(new QRadioButton(GetResString(r.Res), GBSectionV), r.Name);
        FSeriesGroup->addButton(*r.Button, r.Value);
        series->addWidget(*r.Button);
    }
    layout->addWidget(GBSectionV);
    CBAuto = DefNamed(new QCheckBox(GetResString(4659), this), "CBAuto");
    CBAutoIsDefault = DefNamed(new QCheckBox(GetResString(4712), this), "CBAutoIsDefault");
    layout->addWidget(CBAuto);
    layout->addWidget(CBAutoIsDefault);
    layout->addStretch(1);
    resize(460, 420);

    auto ref = [this]() { return QuarvoCast<TYClass_InputPropertyRef>(GetPropertyClassObject()); };
    connect(CbxName, &QComboBox::currentIndexChanged, this, [this, ref] {
        TYClass_InputPropertyRef* r = ref();
        if (FInSetup || !r) return;
        const auto* p =
            static_cast<const TYClass_InputProperty*>(CbxName->currentData().value<const void*>());
        if (!p) return;
        r->SetGUID(p->PropertyGUID());
        RefreshInformation();
        RefreshClassName();
    });
    connect(CBAuto, &QCheckBox::toggled, this, [this, ref](bool On) {
        TYClass_InputPropertyRef* r = ref();
        if (FInSetup || !r) return;
        r->SetAllowAutomaticValue(On);
        CBAutoIsDefault->setEnabled(ShowEnabled() && On);
    });
    connect(CBAutoIsDefault, &QCheckBox::toggled, this, [this, ref](bool On) {
        if (TYClass_InputPropertyRef* r = ref(); r && !FInSetup) r->SetAutomaticValueIsDefault(On);
    });
    connect(FSeriesGroup, &QButtonGroup::idClicked, this, [this, ref](int Id) {
        TYClass_InputPropertyRef* r = ref();
        if (FInSetup || !r) return;
        r->SetSeriesValueCheck(
            Id >= prrsvch_none && Id <= prrsvch_decrease_equal ? TPropRefSeriesValueCheck(Id) : prrsvch_none);
    });
}

void TYFRM_InputPropertyRef::FillEdits()
{
    const auto* r = QuarvoCast<TYClass_InputPropertyRef>(GetPropertyClassObject());
    if (!r) return;
    CbxName->clear();
    TQuarvoTextList params;
    r->GetMorvelParameters(params);
    for (const TQuarvoTextItem& p : params)
        CbxName->addItem(p.Text, QVariant::fromValue<const void*>(p.Object));
    CbxName->setCurrentIndex(-1);
    CBAuto->setChecked(r->AllowAutomaticValue());
    CBAutoIsDefault->setChecked(r->AutomaticValueIsDefault());
    CBAutoIsDefault->setEnabled(ShowEnabled() && r->AllowAutomaticValue());
    QAbstractButton* series = FSeriesGroup->button(r->SeriesValueCheck());
    (series ? series : RBVNo)->setChecked(true);
    RefreshInformation();
}

void TYFRM_InputPropertyRef::RefreshInformation()
{
    const auto* r = QuarvoCast<TYClass_InputPropertyRef>(GetPropertyClassObject());
    LB_Comment->clear();
    LBGUID->clear();
    LB_Type->clear();
    const TYClass_InputProperty* p = r ? r->GetMorvelInputProperty() : nullptr;
    FFound = p != nullptr;
    InSetupGuard([&] {
        if (p) {
            const int index = CbxName->findText(p->MacroName());
            CbxName->setCurrentIndex(index);
        } else {
            CbxName->setCurrentIndex(-1);
        }
    });
    // A reference to a property that is gone is marked, so that it is seen
    // and chosen again; an empty new reference is not marked.
    const bool stale = r && !p && !r->GUID().isEmpty();
    CbxName->setProperty("quarvoInvalid", stale);
    CbxName->setStyleSheet(stale ? QStringLiteral("QComboBox { border: 1px solid rgb(255, 0, 0); }")
                                 : QString());
    CbxName->setToolTip(stale ? GetResString(3469) : QString());
    if (!p) return;
    LB_Comment->setText(p->Description());
    LBGUID->setText(p->PropertyGUID());
    LB_Type->setText(InputPropertyTypeText(p->PropertyType()));
}

void TYFRM_InputPropertyRef::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        LBGUID->setText(QStringLiteral("GUID"));
        RBVNo->setChecked(true);
        CbxName->clear();
        CbxName->addItem(QStringLiteral("Par1"));
        CbxName->setCurrentIndex(0);
        LB_Type->setText(GetResString(3444));
    });
}
