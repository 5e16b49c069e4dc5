#include "ui/model/FRM_UGL_Conf.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/model/FRM_MaskItem_Label.h"
#include "ui/model/UGLFrameSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_Standard)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_Property)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_GroundType)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_PropertyLink)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_MaskHeader)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_DescriptionType)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_TransStyleSheets)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_TransStyleSheet)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_DefaultMacro)
QUARVO_FRAME_IMPL(TYFRM_UGL_Conf_Samples)

bool IsValidUGLDictionaryDescriptor(const QString& Descriptor)
{
    return !Descriptor.isEmpty() && Descriptor.size() <= 8 &&
           std::all_of(Descriptor.begin(), Descriptor.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); });
}

QString UGLDictionaryFileName(const QString& SyslibFolder, const QString& Descriptor)
{
    if (!IsValidUGLDictionaryDescriptor(Descriptor) || SyslibFolder.isEmpty()) return QString();
    const QDir folder(SyslibFolder);
    const QString path = folder.filePath(Descriptor + QStringLiteral(".YSD"));
    if (QFileInfo(path).absoluteDir().canonicalPath() != folder.canonicalPath()) return QString();
    return path;
}

namespace {

TQuarvoSpinEdit* NewIDEdit(QWidget* Parent)
{
    auto* edit = new TQuarvoSpinEdit(Parent);
    edit->setObjectName(QStringLiteral("EDGUID"));
    edit->SetSpinValueType(vtInteger);
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    edit->SetIncrement(1);
    edit->setFixedWidth(80);
    return edit;
}

QLineEdit* IDLine(TQuarvoSpinEdit* Edit)
{
    return Edit->findChild<QLineEdit*>();
}

template <class E>
E* Named(E* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Letters typed become capitals, the caret staying where it was.
void UpperCase(QLineEdit* Edit)
{
    QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString& Text) {
        const QString upper = Text.toUpper();
        if (upper == Text) return;
        const int caret = Edit->cursorPosition();
        Edit->setText(upper);
        Edit->setCursorPosition(caret);
    });
}

// The translation types as "<name> [<ID>]", with "(Automatic)" for 0 first
// when asked; the entry of the ID selected, else the automatic one, else none.
void FillTranslationTypes(QComboBox& Box, bool WithAutomatic, qint32 ID)
{
    Box.clear();
    TQuarvoTextList types;
    if (WithAutomatic)
        QuarvoTranslationTypeCatalogue().GetTypeNamesAuto(types);
    else
        QuarvoTranslationTypeCatalogue().GetTypeNames(types);
    for (const TQuarvoTextItem& t : std::as_const(types)) {
        const auto* type = QuarvoCast<TYClass_TranslationType>(t.Object);
        Box.addItem(t.Text, type ? int(type->TranslationID()) : 0);
    }
    const int at = Box.findData(int(ID));
    Box.setCurrentIndex(at >= 0 ? at : (WithAutomatic ? 0 : -1));
}

// The localized name: shown in the user-interface language, typed into it
// (an empty text removes it), the translations in their dialog.
void BindLocalizedName(TY3PropertyFrame* Frame, TQuarvoButtonEdit* Edit,
                       std::function<TYClass_LocalizeStrings*()> Strings)
{
    QObject::connect(Edit, &QLineEdit::textChanged, Frame, [Frame, Strings](const QString& Text) {
        TYClass_LocalizeStrings* s = Strings();
        if (Frame->InSetup() || !s) return;
        s->SetUIString(Text);
        Frame->RefreshClassName();
    });
    QObject::connect(Edit, &TQuarvoButtonEdit::ButtonClick, Frame, [Frame, Edit, Strings] {
        TYClass_LocalizeStrings* s = Strings();
        if (!s) return;
        const QPoint at = Edit->mapToGlobal(QPoint(5, Edit->height() + 5));
        if (!EditLocalizeStringsDlg(GetResString(1880), *s, at)) return;
        Frame->SetupEdits();
        Frame->RefreshClassName();
    });
}

void BindID(TY3PropertyFrame* Frame, TQuarvoSpinEdit* Edit, std::function<void(quint16)> Store)
{
    QObject::connect(IDLine(Edit), &QLineEdit::textChanged, Frame, [Frame, Edit, Store] {
        if (Frame->InSetup() || !Frame->GetPropertyClassObject()) return;
        Store(quint16(Edit->CheckedIntValue()));
        Frame->RefreshClassName();
    });
}

// Creates an empty dictionary file for the descriptor, asking before a file
// is replaced; the descriptor must be a plain name of the system library.
void CreateDictionaryFile(const TYClass_UGL_Conf_Standard& Standard, const QString& Descriptor, int Kind,
                          const QString& Separators, const QString& DisplayName)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString file =
        UGLDictionaryFileName(config ? config->ConfigSystem()->SyslibFolder() : QString(), Descriptor);
    if (file.isEmpty()) {
        ShowMessageDlgRes(4169, 1635, mtError);
        return;
    }
    if (QFileInfo::exists(file) &&
        AskMessageDlgResFmt(2996, {file}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != mrYes)
        return;
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!registration) return;
    registration->UGL_CreateDictionary(Kind, file, Descriptor, DisplayName, Separators,
                                       quint16(Standard.ClassLanguage()));
    ShowMessageDlgResFmt(5854, {file}, mtInformation, 5855);
}

TYClass_UGL_Conf_Standard* StandardAbove(const TY_Quarvo* Object)
{
    return Object ? static_cast<TYClass_UGL_Conf_Standard*>(
                        Object->GetParentClass(TYClass_UGL_Conf_Standard::QClass))
                  : nullptr;
}

}  // namespace

// ---- Standard ----------------------------------------------------------------------------

TYFRM_UGL_Conf_Standard::TYFRM_UGL_Conf_Standard(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    FEDName = Named(new QLineEdit(this), "EDName");
    FEDGUID = NewIDEdit(this);
    FEDDictIB = Named(new QLineEdit(this), "EDDictIB");
    FEDDictIB->setMaxLength(8);
    UpperCase(FEDDictIB);
    FBTCreateIB = Named(new QPushButton(GetResString(1722), this), "BTCreateIB");
    FEDDictUS = Named(new QLineEdit(this), "EDDictUS");
    FEDDictUS->setMaxLength(8);
    UpperCase(FEDDictUS);
    FBTCreateUS = Named(new QPushButton(GetResString(1722), this), "BTCreateUS");
    FLanguage = Named(new QComboBox(this), "ddl_Language");
    const auto row = [this](QLineEdit* Edit, QPushButton* Button) {
        auto* box = new QHBoxLayout;
        box->addWidget(Edit, 1);
        box->addWidget(Button);
        return box;
    };
    form->addRow(Named(new QLabel(GetResStringColon(2051), this), "LBName"), FEDName);
    form->addRow(Named(new QLabel(QStringLiteral("ID:"), this), "LBID"), FEDGUID);
    form->addRow(
        Named(new QLabel(GetResStringColon(5832) + QStringLiteral(" (") + GetResString(5833) + u')', this),
              "LBDictIB"),
        row(FEDDictIB, FBTCreateIB));
    form->addRow(
        Named(new QLabel(GetResStringColon(5832) + QStringLiteral(" (") + GetResString(2073) + u')', this),
              "LBDictUS"),
        row(FEDDictUS, FBTCreateUS));
    form->addRow(Named(new QLabel(GetResStringColon(10013), this), "lbl_DictLanguage"), FLanguage);
    resize(460, 170);

    connect(FEDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Standard()) return;
        Standard()->SetName(UGLRightTrimmed(Text));
        RefreshClassName();
    });
    BindID(this, FEDGUID, [this](quint16 ID) { Standard()->SetStandardID(ID); });
    connect(FEDDictIB, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Standard()) Standard()->SetInterbeddedDictionary(UGLRightTrimmed(Text));
    });
    connect(FEDDictUS, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Standard()) Standard()->SetUnitSymbolDictionary(UGLRightTrimmed(Text));
    });
    connect(FLanguage, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FInSetup || !Standard() || Index < 0) return;
        Standard()->SetClassLanguage(FLanguage->itemData(Index).toInt());
    });
    connect(FBTCreateIB, &QPushButton::clicked, this, [this] {
        if (const TYClass_UGL_Conf_Standard* s = Standard())
            CreateDictionaryFile(*s, s->InterbeddedDictionary(), 1, QString(), s->Name());
    });
    connect(FBTCreateUS, &QPushButton::clicked, this, [this] {
        if (const TYClass_UGL_Conf_Standard* s = Standard())
            CreateDictionaryFile(*s, s->UnitSymbolDictionary(), 1, QString(), s->Name());
    });
}

TYClass_UGL_Conf_Standard* TYFRM_UGL_Conf_Standard::Standard() const
{
    return QuarvoCast<TYClass_UGL_Conf_Standard>(GetPropertyClassObject());
}

void TYFRM_UGL_Conf_Standard::FillEdits()
{
    const TYClass_UGL_Conf_Standard* s = Standard();
    if (!s) return;
    FEDName->setText(s->Name());
    FEDGUID->SetValue(s->StandardID());
    FEDDictIB->setText(s->InterbeddedDictionary());
    FEDDictUS->setText(s->UnitSymbolDictionary());
    FillTranslationTypes(*FLanguage, false, s->ClassLanguage());
}

void TYFRM_UGL_Conf_Standard::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        FEDGUID->SetValue(1);
        FEDName->setText(QStringLiteral("BS 5930"));
        FEDDictIB->setText(QStringLiteral("BRSTINTB"));
    });
}

// ---- Property ----------------------------------------------------------------------------

TYFRM_UGL_Conf_Property::TYFRM_UGL_Conf_Property(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    FEDName = Named(new TQuarvoButtonEdit(this), "EDName");
    FEDName->SetButtonGlyph(btglyph_3Dots);
    FEDDictionary = Named(new QLineEdit(this), "EDDictionary");
    FEDDictionary->setMaxLength(8);
    UpperCase(FEDDictionary);
    FEDGUID = NewIDEdit(this);
    FEDDelis = Named(new QLineEdit(this), "EDDelis");
    FEDDelis->setMaxLength(8);
    FBTCreate = Named(new QPushButton(GetResString(1722), this), "BTCreate");
    auto* dict = new QHBoxLayout;
    dict->addWidget(FEDDictionary, 1);
    dict->addWidget(FBTCreate);
    form->addRow(Named(new QLabel(GetResStringColon(2051), this), "LBName"), FEDName);
    form->addRow(Named(new QLabel(GetResStringColon(5832), this), "LB2"), dict);
    form->addRow(Named(new QLabel(QStringLiteral("GUID:"), this), "LBID"), FEDGUID);
    form->addRow(Named(new QLabel(GetResStringColon(1791), this), "LBDelis"), FEDDelis);
    resize(420, 140);

    const auto property = [this] { return QuarvoCast<TYClass_UGL_Conf_Property>(GetPropertyClassObject()); };
    BindLocalizedName(this, FEDName, [property]() -> TYClass_LocalizeStrings* {
        return property() ? property()->Name_LocalizeStrings() : nullptr;
    });
    BindID(this, FEDGUID, [property](quint16 ID) { property()->SetPropertyID(ID); });
    connect(FEDDictionary, &QLineEdit::textChanged, this, [this, property](const QString& Text) {
        if (!FInSetup && property()) property()->SetDictionary(Text.trimmed());
    });
    connect(FEDDelis, &QLineEdit::textChanged, this, [this, property](const QString& Text) {
        if (!FInSetup && property()) property()->SetDelimiters(Text.trimmed());
    });
    connect(FBTCreate, &QPushButton::clicked, this, [property] {
        const TYClass_UGL_Conf_Property* p = property();
        const TYClass_UGL_Conf_Standard* standard = StandardAbove(p);
        if (!p || !standard) return;
        CreateDictionaryFile(*standard, p->Dictionary(), 2, p->Delimiters(), p->PropertyName());
    });
}

void TYFRM_UGL_Conf_Property::FillEdits()
{
    const auto* p = QuarvoCast<TYClass_UGL_Conf_Property>(GetPropertyClassObject());
    if (!p) return;
    FEDName->setText(p->Name_LocalizeStrings() ? p->Name_LocalizeStrings()->GetUIString() : p->Name());
    FEDDictionary->setText(p->Dictionary());
    FEDGUID->SetValue(p->PropertyID());
    FEDDelis->setText(p->Delimiters());
}

void TYFRM_UGL_Conf_Property::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        FEDGUID->SetValue(1);
        FEDName->setText(QStringLiteral("Principal Soil Type"));
        FEDDictionary->setText(QStringLiteral("BRSTPSTY"));
        FEDDelis->setText(QStringLiteral(",-()+"));
    });
}

// ---- Ground type -------------------------------------------------------------------------

TYFRM_UGL_Conf_GroundType::TYFRM_UGL_Conf_GroundType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    FEDName = Named(new TQuarvoButtonEdit(this), "EDName");
    FEDName->SetButtonGlyph(btglyph_3Dots);
    FEDCode = Named(new QLineEdit(this), "EDCode");
    FEDGUID = NewIDEdit(this);
    FEDMacro = Named(new QLineEdit(this), "EDMacro");
    UpperCase(FEDMacro);
    form->addRow(Named(new QLabel(GetResStringColon(2051), this), "LBName"), FEDName);
    form->addRow(Named(new QLabel(GetResStringColon(1778), this), "LBCode"), FEDCode);
    form->addRow(Named(new QLabel(QStringLiteral("GUID:"), this), "LBID"), FEDGUID);
    form->addRow(Named(new QLabel(GetResStringColon(1142), this), "LBMacro"), FEDMacro);
    resize(420, 140);

    const auto type = [this] { return QuarvoCast<TYClass_UGL_Conf_GroundType>(GetPropertyClassObject()); };
    BindLocalizedName(this, FEDName, [type]() -> TYClass_LocalizeStrings* {
        return type() ? type()->Name_LocalizeStrings() : nullptr;
    });
    BindID(this, FEDGUID, [type](quint16 ID) { type()->SetGroundTypeID(ID); });
    connect(FEDCode, &QLineEdit::textChanged, this, [this, type](const QString& Text) {
        if (!FInSetup && type()) type()->SetCode(Text);
    });
    connect(FEDMacro, &QLineEdit::textChanged, this, [this, type](const QString& Text) {
        if (!FInSetup && type()) type()->SetClassNameDescriptionMacro(Text.trimmed());
    });
}

void TYFRM_UGL_Conf_GroundType::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_UGL_Conf_GroundType>(GetPropertyClassObject());
    if (!t) return;
    FEDName->setText(t->Name_LocalizeStrings() ? t->Name_LocalizeStrings()->GetUIString() : t->Name());
    FEDCode->setText(t->Code());
    FEDGUID->SetValue(t->GroundTypeID());
    FEDMacro->setText(t->ClassNameDescriptionMacro());
}

void TYFRM_UGL_Conf_GroundType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        FEDGUID->SetValue(1);
        FEDName->setText(QStringLiteral("Fine Grained Cohesive Soil"));
        FEDCode->setText(QStringLiteral("cm"));
        FEDMacro->setText(QStringLiteral("$1$"));
    });
}

// ---- Property link -----------------------------------------------------------------------

TYFRM_UGL_Conf_PropertyLink::TYFRM_UGL_Conf_PropertyLink(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* id = new QHBoxLayout;
    FEDGUID = NewIDEdit(this);
    id->addWidget(Named(new QLabel(QStringLiteral("GUID:"), this), "LBID"));
    id->addWidget(FEDGUID);
    id->addStretch();
    layout->addLayout(id);
    const QString main = QStringLiteral(" (") + GetResString(2659) + u')';
    const QString sub = QStringLiteral(" (") + GetResString(2660) + u')';
    const struct {
        const char* Name;
        QString Caption;
    } checks[] = {{"CBMainVis", GetResString(5938) + main},
                  {"CBMainReq", GetResString(5877) + main},
                  {"CBSubVis", GetResString(5938) + sub},
                  {"CBSubReq", GetResString(5877) + sub}};
    for (int i = 0; i < 4; ++i) {
        FChecks[i] = Named(new QCheckBox(checks[i].Caption, this), checks[i].Name);
        layout->addWidget(FChecks[i]);
    }
    layout->addStretch();
    resize(380, 150);

    const auto link = [this] { return QuarvoCast<TYClass_UGL_Conf_PropertyLink>(GetPropertyClassObject()); };
    BindID(this, FEDGUID, [link](quint16 ID) { link()->SetPropertyID(ID); });
    const std::function<void(TYClass_UGL_Conf_PropertyLink*, bool)> setters[] = {
        [](TYClass_UGL_Conf_PropertyLink* L, bool On) { L->SetMainVisible(On); },
        [](TYClass_UGL_Conf_PropertyLink* L, bool On) { L->SetMainRequired(On); },
        [](TYClass_UGL_Conf_PropertyLink* L, bool On) { L->SetSubVisible(On); },
        [](TYClass_UGL_Conf_PropertyLink* L, bool On) { L->SetSubRequired(On); }};
    for (int i = 0; i < 4; ++i)
        connect(FChecks[i], &QCheckBox::toggled, this, [this, link, set = setters[i]](bool On) {
            if (!FInSetup && link()) set(link(), On);
        });
}

void TYFRM_UGL_Conf_PropertyLink::FillEdits()
{
    const auto* l = QuarvoCast<TYClass_UGL_Conf_PropertyLink>(GetPropertyClassObject());
    if (!l) return;
    FEDGUID->SetValue(l->PropertyID());
    FChecks[0]->setChecked(l->MainVisible());
    FChecks[1]->setChecked(l->MainRequired());
    FChecks[2]->setChecked(l->SubVisible());
    FChecks[3]->setChecked(l->SubRequired());
}

void TYFRM_UGL_Conf_PropertyLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        FEDGUID->SetValue(1);
        FChecks[0]->setChecked(true);
        FChecks[1]->setChecked(true);
    });
}

// ---- Mask header -------------------------------------------------------------------------

TYFRM_UGL_Conf_MaskHeader::TYFRM_UGL_Conf_MaskHeader(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto* props = Named(new QWidget(this), "PNProps");
    auto* row = new QHBoxLayout(props);
    row->setContentsMargins(6, 6, 6, 0);
    FEDGUID = NewIDEdit(props);
    row->addWidget(Named(new QLabel(GetResStringColon(2585), props), "LBID"));
    row->addWidget(FEDGUID);
    row->addStretch();
    layout->addWidget(props);
    FSubFrameLabel = CreatePropertySubFrame(TYFRM_MaskItem_Label::QFrameClass, this, this,
                                            QStringLiteral("SubFrameLabel"), 0, props->height() + 5);
    layout->addWidget(FSubFrameLabel);
    resize(420, 380);
    BindID(this, FEDGUID, [this](quint16 ID) {
        if (auto* h = QuarvoCast<TYClass_UGL_Conf_MaskHeader>(GetPropertyClassObject())) h->SetGUID(ID);
    });
}

void TYFRM_UGL_Conf_MaskHeader::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* header = QuarvoCast<TYClass_UGL_Conf_MaskHeader>(AProperty);
    FSubFrameLabel->SetPropertyClassObject(header ? header->MaskItem_Label() : nullptr, AParentFrameHandler);
}

void TYFRM_UGL_Conf_MaskHeader::FillEdits()
{
    if (const auto* h = QuarvoCast<TYClass_UGL_Conf_MaskHeader>(GetPropertyClassObject()))
        FEDGUID->SetValue(h->GUID());
    FSubFrameLabel->SetupEdits();
}

// ---- Description type --------------------------------------------------------------------

TYFRM_UGL_Conf_DescriptionType::TYFRM_UGL_Conf_DescriptionType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* form = new QFormLayout;
    FName = Named(new QLineEdit(this), "tbx_Name");
    FStylesheet = Named(new QComboBox(this), "CB_Stylesheet");
    FMacro = Named(new QLineEdit(this), "tbx_Macro");
    FTRC = Named(new QComboBox(this), "CBL_TRC");
    form->addRow(Named(new QLabel(GetResStringColon(1087), this), "lbl_Name"), FName);
    form->addRow(Named(new QLabel(GetResStringColon(5600), this), "lbl_Stylesheet"), FStylesheet);
    form->addRow(Named(new QLabel(GetResStringColon(3165), this), "lbl_Macro"), FMacro);
    form->addRow(Named(new QLabel(GetResStringColon(1128), this), "lbl_TRC"), FTRC);
    layout->addLayout(form);
    layout->addWidget(Named(new QLabel(GetResStringColon(1142), this), "LBMacro"));
    FEDMacro = Named(new TQuarvoMemo(this), "EDMacro");
    layout->addWidget(FEDMacro, 1);
    resize(460, 300);

    const auto type = [this] {
        return QuarvoCast<TYClass_UGL_Conf_DescriptionType>(GetPropertyClassObject());
    };
    connect(FName, &QLineEdit::textChanged, this, [this, type](const QString& Text) {
        if (FInSetup || !type()) return;
        type()->SetDescriptionTypeName(Text);
        RefreshClassName();
    });
    connect(FStylesheet, &QComboBox::currentIndexChanged, this, [this, type](int Index) {
        if (FInSetup || !type() || Index < 0) return;
        const QString text = FStylesheet->itemText(Index);
        const qsizetype open = text.lastIndexOf(u'[');
        const qsizetype close = text.lastIndexOf(u']');
        const QString macro = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
        // An entry without a bracketed macro leaves the reference alone.
        if (!macro.isEmpty()) type()->SetDescriptionTypeStylesheetRef(macro);
    });
    connect(FMacro, &QLineEdit::textChanged, this, [this, type](const QString& Text) {
        if (!FInSetup && type()) type()->SetDescriptionTypeDataSourceMacro(Text);
    });
    connect(FEDMacro, &QPlainTextEdit::textChanged, this, [this, type] {
        if (!FInSetup && type()) type()->SetBoreholeFullTextMacro(UGLRightTrimmed(FEDMacro->toPlainText()));
    });
    connect(FTRC, &QComboBox::currentIndexChanged, this, [this, type](int Index) {
        if (!FInSetup && type() && Index >= 0)
            type()->SetTranslateLanguage(qint16(FTRC->itemData(Index).toInt()));
    });
}

void TYFRM_UGL_Conf_DescriptionType::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                            QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    InSetupGuard([&] {
        FStylesheet->clear();
        FTRC->clear();
        const TYClass_UGL_Conf_Standard* standard = StandardAbove(AProperty);
        if (!standard) return;
        QStringList names;
        standard->GetTranslationStyleNames(names);
        FStylesheet->addItems(names);
        const auto* type = QuarvoCast<TYClass_UGL_Conf_DescriptionType>(AProperty);
        FillTranslationTypes(*FTRC, true, type ? type->TranslateLanguage() : 0);
    });
}

void TYFRM_UGL_Conf_DescriptionType::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_UGL_Conf_DescriptionType>(GetPropertyClassObject());
    if (!t) return;
    FName->setText(t->DescriptionTypeName());
    const QString ref = u'[' + t->DescriptionTypeStylesheetRef() + u']';
    int at = -1;
    for (int i = 0; i < FStylesheet->count() && at < 0; ++i)
        if (FStylesheet->itemText(i).contains(ref)) at = i;
    FStylesheet->setCurrentIndex(at);
    FMacro->setText(t->DescriptionTypeDataSourceMacro());
    FEDMacro->setPlainText(t->BoreholeFullTextMacro());
    if (FTRC->count() > 0) {
        const int trc = FTRC->findData(int(t->TranslateLanguage()));
        FTRC->setCurrentIndex(trc >= 0 ? trc : 0);
    }
}

// ---- Style-sheet set ---------------------------------------------------------------------

TYFRM_UGL_Conf_TransStyleSheets::TYFRM_UGL_Conf_TransStyleSheets(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    FEDName = Named(new QLineEdit(this), "EDName");
    FEDMacro = Named(new QLineEdit(this), "EDMacro");
    FEDMacro->setMaxLength(8);
    UpperCase(FEDMacro);
    FTRC = Named(new QComboBox(this), "CBL_TRC");
    form->addRow(Named(new QLabel(GetResStringColon(2051), this), "LBName"), FEDName);
    form->addRow(Named(new QLabel(GetResStringColon(5935), this), "LBMacro"), FEDMacro);
    form->addRow(Named(new QLabel(GetResStringColon(1128), this), "LBNorm"), FTRC);
    resize(420, 110);

    const auto set = [this] {
        return QuarvoCast<TYClass_UGL_Conf_TransStyleSheets>(GetPropertyClassObject());
    };
    connect(FEDName, &QLineEdit::textChanged, this, [this, set](const QString& Text) {
        if (FInSetup || !set() || !set()->IsNamedSet()) return;
        set()->SetName(Text);
        RefreshClassName();
    });
    connect(FEDMacro, &QLineEdit::textChanged, this, [this, set](const QString& Text) {
        if (!FInSetup && set() && set()->IsNamedSet()) set()->SetMacroName(Text.trimmed());
    });
    connect(FTRC, &QComboBox::currentIndexChanged, this, [this, set](int Index) {
        if (!FInSetup && set() && Index >= 0) set()->SetTranslateTRC(quint8(FTRC->itemData(Index).toInt()));
    });
}

void TYFRM_UGL_Conf_TransStyleSheets::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_UGL_Conf_TransStyleSheets>(GetPropertyClassObject());
    if (!s) return;
    const bool named = s->IsNamedSet();
    // The standard's own set has fixed texts.
    FEDName->setText(named ? s->Name() : GetResString(5887));
    FEDMacro->setMaxLength(named ? 8 : 32767);
    FEDMacro->setText(named ? s->MacroName() : QStringLiteral("$DADORIVU$"));
    FEDName->setEnabled(named);
    FEDMacro->setEnabled(named);
    FillTranslationTypes(*FTRC, true, s->TranslateTRC());
}

bool TYFRM_UGL_Conf_TransStyleSheets::FrameIsValid(bool ShowErrorMessage)
{
    const auto* s = QuarvoCast<TYClass_UGL_Conf_TransStyleSheets>(GetPropertyClassObject());
    if (!s || !s->IsNamedSet() || (!s->Name().isEmpty() && !s->MacroName().isEmpty())) return true;
    if (ShowErrorMessage) ShowMessageDlgRes(1035, 1635, mtError);
    return false;
}

void TYFRM_UGL_Conf_TransStyleSheets::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        FEDName->setText(QStringLiteral("Special translation"));
        FEDMacro->setText(QStringLiteral("SPECTRANS"));
    });
}

// ---- Style sheet, default macro, sample kinds --------------------------------------------

TYFRM_UGL_Conf_TransStyleSheet::TYFRM_UGL_Conf_TransStyleSheet(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Named(new QLabel(QStringLiteral("XSLT:"), this), "LBXSL"));
    FMemo = Named(new TQuarvoMemo(this), "MemoXSL");
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(FMemo, 1);
    resize(520, 360);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (auto* s = QuarvoCast<TYClass_UGL_Conf_TransStyleSheet>(GetPropertyClassObject()); s && !FInSetup)
            s->SetContent(FMemo->toPlainText());
    });
}

void TYFRM_UGL_Conf_TransStyleSheet::FillEdits()
{
    if (const auto* s = QuarvoCast<TYClass_UGL_Conf_TransStyleSheet>(GetPropertyClassObject()))
        FMemo->setPlainText(s->Content());
}

TYFRM_UGL_Conf_DefaultMacro::TYFRM_UGL_Conf_DefaultMacro(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* form = new QFormLayout;
    FTRC = Named(new QComboBox(this), "CBL_TRC");
    form->addRow(Named(new QLabel(GetResStringColon(1128), this), "LBNorm"), FTRC);
    layout->addLayout(form);
    layout->addWidget(Named(new QLabel(GetResStringColon(5935), this), "LBMacro"));
    FMemo = Named(new TQuarvoMemo(this), "EDMacro");
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(FMemo, 1);
    resize(460, 240);
    const auto macro = [this] { return QuarvoCast<TYClass_UGL_Conf_DefaultMacro>(GetPropertyClassObject()); };
    connect(FTRC, &QComboBox::currentIndexChanged, this, [this, macro](int Index) {
        if (FInSetup || !macro() || Index < 0) return;
        macro()->SetTranslateLanguage(qint16(FTRC->itemData(Index).toInt()));
        RefreshClassName();
    });
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this, macro] {
        if (!FInSetup && macro()) macro()->SetFullTextMacro(UGLRightTrimmed(FMemo->toPlainText()));
    });
}

void TYFRM_UGL_Conf_DefaultMacro::FillEdits()
{
    const auto* m = QuarvoCast<TYClass_UGL_Conf_DefaultMacro>(GetPropertyClassObject());
    if (!m) return;
    FillTranslationTypes(*FTRC, true, m->TranslateLanguage());
    FMemo->setPlainText(m->FullTextMacro());
}

TYFRM_UGL_Conf_Samples::TYFRM_UGL_Conf_Samples(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Named(new QLabel(GetResStringColon(1026), this), "LBTypes"));
    FMemo = Named(new TQuarvoMemo(this), "MemoTypes");
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(FMemo, 1);
    resize(420, 220);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (auto* s = QuarvoCast<TYClass_UGL_Conf_Samples>(GetPropertyClassObject()); s && !FInSetup)
            s->SetSampleTypes(FMemo->toPlainText());
    });
}

void TYFRM_UGL_Conf_Samples::FillEdits()
{
    if (const auto* s = QuarvoCast<TYClass_UGL_Conf_Samples>(GetPropertyClassObject()))
        FMemo->setPlainText(s->SampleTypes());
}
