#include "ui/publications/FRM_Publications.h"

#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationElementSQLExecute.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/publications/TYClass_SQLParams.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethods)
QUARVO_FRAME_IMPL(TYFRM_SQLParamsDefValues)
QUARVO_FRAME_IMPL(TYFRM_SQLParamValue)
QUARVO_FRAME_IMPL(TYFRM_PublicationMethodUserConfig)
QUARVO_FRAME_IMPL(TYFRM_Publication)
QUARVO_FRAME_IMPL(TYFRM_PublicationConfig)
QUARVO_FRAME_IMPL(TYFRM_PublicationElementSQLExecute)
QUARVO_FRAME_IMPL(TYFRM_PublicationElementCloseDatabase)
QUARVO_FRAME_IMPL(TYFRM_SQLCommand)
QUARVO_FRAME_IMPL(TYFRM_SQLParam)
QUARVO_FRAME_IMPL(TYFRM_SQLParamEnumerationValue)

namespace {

QLabel* Caption(quint32 Res, QWidget* Parent)
{
    return new QLabel(GetResString(Res) + QLatin1Char(':'), Parent);
}

template <class T>
T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QString TrimmedRight(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

}  // namespace

// ---- The method list -------------------------------------------------------------------

TYFRM_PublicationMethods::TYFRM_PublicationMethods(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    PNHint = Named(new QLabel(this), "PNHint");
    PNHint->setWordWrap(true);
    layout->addWidget(PNHint);
    layout->addStretch(1);
    resize(400, 120);
}

void TYFRM_PublicationMethods::FillEdits()
{
    const TY_Quarvo* methods = GetPropertyClassObject();
    PNHint->setText(GetResString(methods && methods->Count() > 0 ? 2278 : 2458));
}

// ---- Run-time values -------------------------------------------------------------------

TYFRM_SQLParamsDefValues::TYFRM_SQLParamsDefValues(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GroupBox = Named(new QGroupBox(GetResString(5209), this), "GroupBox");
    FBox = new QVBoxLayout(GroupBox);
    layout->addWidget(GroupBox);
}

TYClass_SQLParamsDef* TYFRM_SQLParamsDefValues::ParamsDef() const
{
    TY_Quarvo* bound = GetPropertyClassObject();
    if (auto* step = QuarvoCast<TYClass_PublicationElementSQLExecute>(bound))
        return step->GetSQLExecute()->GetSQLParamsDef();
    return QuarvoCast<TYClass_SQLParamsDef>(bound);
}

void TYFRM_SQLParamsDefValues::FillEdits()
{
    for (TY3PropertyFrame* old : findChildren<TY3PropertyFrame*>(Qt::FindDirectChildrenOnly))
        delete old;
    for (QWidget* old : GroupBox->findChildren<TY3PropertyFrame*>(Qt::FindDirectChildrenOnly))
        delete old;
    TYClass_SQLParamsDef* set = ParamsDef();
    if (!set) return;
    TYClass_SQLParams* params = set->GetSQLParams();
    int height = 0;
    for (int i = 0; i < params->Count(); ++i) {
        auto* value = new TYFRM_SQLParamValue(GroupBox);
        value->setObjectName(QStringLiteral("SubFrame") + QString::number(i));
        value->SetPropertyClassObject(params->Param(i), nullptr);
        value->SetupEdits();
        FBox->addWidget(value);
        height += value->sizeHint().height();
    }
    const QMargins m = GroupBox->contentsMargins();
    setMinimumHeight(height + m.top() + m.bottom() + 20);
}

TYFRM_SQLParamValue::TYFRM_SQLParamValue(QWidget* Parent)
    : TY3PropertyFrame(Parent), QueryDictionaryCode(QuarvoDictionaryDialogs().QueryDictionaryCode)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    LBHint = Named(new QLabel(this), "LBHint");
    LBHint->setWordWrap(true);
    ED_TextEdit = Named(new QLineEdit(this), "ED_TextEdit");
    ED_DateEdit = Named(new QDateTimeEdit(this), "ED_DateEdit");
    ED_DateEdit->setCalendarPopup(true);
    ED_DropDown = Named(new QComboBox(this), "ED_DropDown");
    ED_DictEdit = Named(new TQuarvoButtonEdit(this), "ED_DictEdit");
    layout->addWidget(LBHint);
    layout->addWidget(ED_TextEdit);
    layout->addWidget(ED_DateEdit);
    layout->addWidget(ED_DropDown);
    layout->addWidget(ED_DictEdit);
    const auto param = [this] { return QuarvoCast<TYClass_SQLParam>(GetPropertyClassObject()); };
    // A dictionary's control text goes back through the field's translation;
    // without a field definition it is stored as it stands.
    const auto fromControl = [param](const QString& Text) {
        const TYClass_FieldDef* def = param() ? param()->InputFieldDef() : nullptr;
        return def ? def->DictionaryContentFromControl(Text) : Text;
    };
    connect(ED_TextEdit, &QLineEdit::textChanged, this, [this, param](const QString& Text) {
        if (InSetup()) return;
        if (auto* p = param()) p->InputValue = Text;
    });
    connect(ED_DateEdit, &QDateTimeEdit::dateTimeChanged, this, [this, param](const QDateTime& When) {
        if (InSetup()) return;
        auto* p = param();
        if (!p) return;
        p->InputValue = p->InputKind() == sqlpik_DateTime
                            ? When.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QStringLiteral(".") +
                                  When.toString(QStringLiteral("zzz"))
                            : When.date().toString(QStringLiteral("dd.MM.yyyy"));
    });
    connect(ED_DropDown, &QComboBox::currentIndexChanged, this, [this, param, fromControl](int Index) {
        if (InSetup() || Index < 0) return;
        auto* p = param();
        if (!p) return;
        p->InputValue = FDropDownOfDictionary ? fromControl(ED_DropDown->itemText(Index))
                                              : ED_DropDown->itemData(Index).toString();
    });
    connect(ED_DictEdit, &QLineEdit::textChanged, this, [this, param, fromControl](const QString& Text) {
        if (InSetup()) return;
        if (auto* p = param()) p->InputValue = fromControl(Text);
    });
    connect(ED_DictEdit, &TQuarvoButtonEdit::ButtonClick, this, [this] { ED_DictEditButtonClick(); });
}

void TYFRM_SQLParamValue::ED_DictEditButtonClick()
{
    auto* p = QuarvoCast<TYClass_SQLParam>(GetPropertyClassObject());
    const TYClass_FieldDef* def = p ? p->InputFieldDef() : nullptr;
    IQuarvoDictionary* dictionary = def ? def->DICT_GetDictionary() : nullptr;
    if (!dictionary || !QueryDictionaryCode) return;
    TDictionaryQueryHelper query;
    query.EditText = ED_DictEdit->text();
    query.EditSelStart =
        ED_DictEdit->hasSelectedText() ? ED_DictEdit->selectionStart() : ED_DictEdit->cursorPosition();
    query.EditSelLength = int(ED_DictEdit->selectedText().size());
    query.InpFldType = def->DictionaryInputType();
    query.FieldData = p->InputValue;
    if (!QueryDictionaryCode(dictionary, query)) return;
    ED_DictEdit->setText(query.EditText);
    // Several codes chosen at once come back as the stored value itself.
    if (query.QK_MultiChanged) p->InputValue = query.FieldData;
}

void TYFRM_SQLParamValue::FillEdits()
{
    auto* p = QuarvoCast<TYClass_SQLParam>(GetPropertyClassObject());
    ED_TextEdit->hide();
    ED_DateEdit->hide();
    ED_DropDown->hide();
    ED_DictEdit->hide();
    FDropDownOfDictionary = false;
    if (!p) return;
    LBHint->setText(p->LocalizeHintText().isEmpty() ? p->ParamName() : p->LocalizeHintText());
    const TSQLParamInputKind kind = p->InputKind();
    TYClass_SQLParamEnumerationValues* entries = p->EnumerationValues();
    TYClass_FieldDef* def = p->InputFieldDef();
    const TVAL_InpFldType dictionaryType = def ? def->DictionaryInputType() : TV_NoDict;
    IQuarvoDictionary* dictionary = def && dictionaryType != TV_NoDict ? def->DICT_GetDictionary() : nullptr;
    // The field's long texts and translations come from its validation options.
    if (dictionary) def->PrepareValidationOptions();
    if (kind == sqlpik_Date || kind == sqlpik_DateTime) {
        ED_DateEdit->setDisplayFormat(kind == sqlpik_Date ? QStringLiteral("dd.MM.yyyy")
                                                          : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        const QDateTime when =
            QDateTime::fromString(p->InputValue.left(19), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        const QDate day = QDate::fromString(p->InputValue.left(10), QStringLiteral("dd.MM.yyyy"));
        ED_DateEdit->setDateTime(when.isValid() ? when
                                                : QDateTime(day.isValid() ? day : QDate::currentDate(), {}));
        ED_DateEdit->show();
    } else if (entries->Count() > 0) {
        ED_DropDown->clear();
        ED_DropDown->addItem(QString(), QString());
        for (int i = 0; i < entries->Count(); ++i)
            ED_DropDown->addItem(entries->Entry(i)->DisplayText().isEmpty()
                                     ? entries->Entry(i)->Value()
                                     : entries->Entry(i)->DisplayText(),
                                 entries->Entry(i)->Value());
        ED_DropDown->setCurrentIndex(qMax(0, ED_DropDown->findData(p->InputValue)));
        ED_DropDown->show();
    } else if (!dictionary) {
        ED_TextEdit->setText(p->InputValue);
        ED_TextEdit->show();
    } else if (dictionaryType == TVKK_NoEditC || dictionaryType == TVKK_NoEditK ||
               dictionaryType == TVKK_EditK) {
        // The dictionary's long texts, the stored value shown as its text.
        FDropDownOfDictionary = true;
        ED_DropDown->clear();
        for (const TDictionaryLongItem& item : def->ValidateOptions()->DictionaryLongItems())
            ED_DropDown->addItem(item.Text);
        ED_DropDown->setCurrentIndex(qMax(
            0, ED_DropDown->findText(def->DictionaryContentToControl(p->InputValue), Qt::MatchFixedString)));
        ED_DropDown->show();
    } else {
        ED_DictEdit->setReadOnly(dictionaryType == TVQK_Multi);
        ED_DictEdit->setText(def->DictionaryContentToControl(p->InputValue));
        ED_DictEdit->show();
    }
}

// ---- A configured publication at run time ----------------------------------------------

TYFRM_PublicationMethodUserConfig::TYFRM_PublicationMethodUserConfig(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FLayout = new QVBoxLayout(this);
    PNHint = Named(new QLabel(this), "PNHint");
    PNHint->setWordWrap(true);
    FLayout->addWidget(PNHint);
    FLayout->addSpacing(10);
    FLayout->addStretch(1);
    resize(480, 300);
}

void TYFRM_PublicationMethodUserConfig::FillEdits()
{
    qDeleteAll(FSubFrames);
    FSubFrames.clear();
    auto* method = QuarvoCast<TYClass_PublicationMethodUserConfig>(GetPropertyClassObject());
    if (!method) return;
    PNHint->setText(method->MethodHint());
    TYClass_Publication* p = method->GetPublicationConfig();
    const auto add = [this](TY_Quarvo* Object, int Index) {
        auto* frame = new TYFRM_SQLParamsDefValues(this);
        frame->setObjectName(QStringLiteral("SubFrame") + QString::number(Index));
        frame->SetPropertyClassObject(Object, nullptr);
        frame->SetupEdits();
        FLayout->insertWidget(FLayout->count() - 1, frame);
        FSubFrames.append(frame);
    };
    if (p->GetSQLParamsDef()->GetSQLParams()->Count() > 0) add(p->GetSQLParamsDef(), 0);
    for (int i = 0; i < p->GetElements()->Count(); ++i)
        if (TYClass_PublicationElement* e = p->GetElements()->Element(i);
            e && e->Active() && e->GetExecuteOptionsClass())
            add(e, i + 1);

    // The run reports to the program's progress window and ends with its
    // message.
    method->ReportProgressToActionWindow();
    method->OnAfterExecute = [](TYClass_PublicationMethod* Sender) {
        auto* m = static_cast<TYClass_PublicationMethodUserConfig*>(Sender);
        // A cancel during the last step counts too.
        if (m->CancelRequested()) {
            if (!m->InAutomationMode()) ShowMessageDlg(GetResString(2411), m->YOMName(), mtInformation);
            return;
        }
        QString text = GetResString(2410);
        if (m->CloseMethodAfterExecute()) text += QStringLiteral("\r\n\r\n") + GetResString(2607);
        if (!m->InAutomationMode()) ShowMessageDlg(text, m->YOMName(), mtInformation);
    };
}

// ---- The publication -------------------------------------------------------------------

TYFRM_Publication::TYFRM_Publication(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(7457, this));
    EDName = Named(new QLineEdit(this), "EDName");
    layout->addWidget(EDName);
    layout->addWidget(Caption(2255, this));
    MethodImage = Named(new QLabel(this), "MethodImage");
    MethodImage->setFixedSize(48, 48);
    layout->addWidget(MethodImage);
    auto* buttons = new QHBoxLayout;
    BTLoadSymbol = Named(new QPushButton(GetResString(2256), this), "BTLoadSymbol");
    BTRemSymbol = Named(new QPushButton(GetResString(2276), this), "BTRemSymbol");
    buttons->addWidget(BTLoadSymbol);
    buttons->addWidget(BTRemSymbol);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(Named(Caption(5293, this), "LBHint"));
    MemoHint = Named(new QPlainTextEdit(this), "MemoHint");
    layout->addWidget(MemoHint, 1);
    resize(420, 360);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (auto* p = QuarvoCast<TYClass_Publication>(GetPropertyClassObject())) {
            p->YOMNameLocalizeStrings()->SetUIString(Text.trimmed());
            PropertyChange(202);
        }
    });
    connect(MemoHint, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup()) return;
        if (auto* p = QuarvoCast<TYClass_Publication>(GetPropertyClassObject()))
            p->MethodHintLocalizeStrings()->SetUIString(TrimmedRight(MemoHint->toPlainText()));
    });
    connect(BTLoadSymbol, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, GetResString(2256), QString(),
                                                          QStringLiteral("PNG (*.png *.PNG)"));
        if (!file.isEmpty()) LoadSymbol(file);
    });
    connect(BTRemSymbol, &QPushButton::clicked, this, [this] {
        if (auto* p = QuarvoCast<TYClass_Publication>(GetPropertyClassObject())) {
            p->MethodIconImageClear();
            ShowSymbol();
            PropertyChange(306);
        }
    });
}

bool TYFRM_Publication::LoadSymbol(const QString& FileName)
{
    auto* p = QuarvoCast<TYClass_Publication>(GetPropertyClassObject());
    if (!p) return false;
    QFile file(FileName);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QImage image = QImage::fromData(bytes, "PNG");
    if (image.isNull() || image.size() != QSize(48, 48)) {
        ShowMessageDlg(GetResString(2271), GetResString(2256), mtInformation);
        return false;
    }
    p->SetMethodIconPNG(bytes);
    ShowSymbol();
    PropertyChange(306);
    return true;
}

void TYFRM_Publication::ShowSymbol()
{
    auto* p = QuarvoCast<TYClass_Publication>(GetPropertyClassObject());
    QImage image;
    if (p) image = QImage::fromData(p->MethodIconPNG(), "PNG");
    if (!image.isNull())
        MethodImage->setPixmap(QPixmap::fromImage(image));
    else
        MethodImage->setPixmap(GlobalImageListsCreated() ? QuarvoImages(qil_Methods).Pixmap(150) : QPixmap());
}

void TYFRM_Publication::FillEdits()
{
    auto* p = QuarvoCast<TYClass_Publication>(GetPropertyClassObject());
    EDName->setText(p ? p->YOMNameLocalizeStrings()->GetUIString() : QString());
    MemoHint->setPlainText(p ? p->HintText() : QString());
    ShowSymbol();
}

TYFRM_PublicationConfig::TYFRM_PublicationConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(2389, this));
    const struct {
        QCheckBox** Box;
        const char* Name;
        quint32 Res;
        quint16 ID;
    } rows[] = {{&CBDatabase, "CBDatabase", 2324, QuarvoPublicationNode_Database},
                {&CBProject, "CBProject", 2084, QuarvoPublicationNode_Project},
                {&CBObjectQuery, "CBObjectQuery", 2390, QuarvoPublicationNode_ObjectQuery},
                {&CBObject, "CBObject", 2385, QuarvoPublicationNode_Object},
                {&CBMespointQuery, "CBMespointQuery", 2396, QuarvoPublicationNode_MesQuery},
                {&CBMesPoint, "CBMesPoint", 6681, QuarvoPublicationNode_MesPoint}};
    for (const auto& row : rows) {
        auto* box = Named(new QCheckBox(GetResString(row.Res), this), row.Name);
        *row.Box = box;
        FBoxes.append({box, row.ID});
        layout->addWidget(box);
        const quint16 id = row.ID;
        connect(box, &QCheckBox::toggled, this, [this, id](bool Checked) {
            if (InSetup()) return;
            auto* config = QuarvoCast<TYClass_PublicationConfig>(GetPropertyClassObject());
            if (!config) return;
            if (Checked)
                config->YOMClassIDs()->AddNotExistingID(id);
            else
                config->YOMClassIDs()->DeleteID(id);
            PropertyChange(306);
        });
    }
    auto* label =
        new QLabel(GetResString(3478) + QStringLiteral(" / ") + GetResString(2147) + QLatin1Char(':'), this);
    label->setObjectName(QStringLiteral("LBConditions"));
    layout->addWidget(label);
    MemoConditions = Named(new QPlainTextEdit(this), "MemoConditions");
    layout->addWidget(MemoConditions, 1);
    resize(420, 360);
    connect(MemoConditions, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup()) return;
        if (auto* config = QuarvoCast<TYClass_PublicationConfig>(GetPropertyClassObject()))
            config->SetDatabaseConditions(MemoConditions->toPlainText().trimmed());
    });
}

void TYFRM_PublicationConfig::FillEdits()
{
    auto* config = QuarvoCast<TYClass_PublicationConfig>(GetPropertyClassObject());
    for (const auto& [box, id] : FBoxes)
        box->setChecked(config && config->YOMClassIDs()->HasID(id));
    MemoConditions->setPlainText(config ? config->DatabaseConditions() : QString());
}

// ---- Steps -----------------------------------------------------------------------------

TYFRM_PublicationElementSQLExecute::TYFRM_PublicationElementSQLExecute(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(1087, this));
    EDName = Named(new QLineEdit(this), "EDName");
    layout->addWidget(EDName);
    layout->addWidget(Caption(8590, this));
    MemoDescription = Named(new QPlainTextEdit(this), "MemoDescription");
    layout->addWidget(MemoDescription, 1);
    auto* options = Named(new QGroupBox(GetResString(1367), this), "GB_Options");
    auto* box = new QVBoxLayout(options);
    CBActive = Named(new QCheckBox(GetResString(4357), options), "CBActive");
    CBIgnoreSQLE = Named(new QCheckBox(GetResString(3600), options), "CBIgnoreSQLE");
    CBChilds = Named(new QCheckBox(GetResString(6039), options), "CBChilds");
    CBSelectData = Named(new QCheckBox(GetResString(6040), options), "CBSelectData");
    for (QCheckBox* b : {CBActive, CBIgnoreSQLE, CBChilds, CBSelectData})
        box->addWidget(b);
    layout->addWidget(options);
    resize(420, 360);
    const auto step = [this] {
        return QuarvoCast<TYClass_PublicationElementSQLExecute>(GetPropertyClassObject());
    };
    connect(EDName, &QLineEdit::textChanged, this, [this, step](const QString& Text) {
        if (InSetup() || !step()) return;
        step()->SetName(Text.trimmed());
        PropertyChange(202);
    });
    connect(MemoDescription, &QPlainTextEdit::textChanged, this, [this, step] {
        if (InSetup() || !step()) return;
        step()->GetSQLExecute()->SetDescription(TrimmedRight(MemoDescription->toPlainText()));
        PropertyChange(306);
    });
    const auto bind = [this, step](QCheckBox* Box, auto Set) {
        connect(Box, &QCheckBox::toggled, this, [this, step, Set](bool Checked) {
            if (InSetup() || !step()) return;
            Set(*step(), Checked);
            PropertyChange(306);
        });
    };
    bind(CBActive, [](TYClass_PublicationElementSQLExecute& S, bool V) { S.SetActive(V); });
    bind(CBIgnoreSQLE,
         [](TYClass_PublicationElementSQLExecute& S, bool V) { S.GetSQLExecute()->SetIgnoreSQLError(V); });
    bind(CBChilds, [](TYClass_PublicationElementSQLExecute& S, bool V) { S.SetProceedChilds(V); });
    bind(CBSelectData, [](TYClass_PublicationElementSQLExecute& S, bool V) { S.SetSelectData(V); });
}

void TYFRM_PublicationElementSQLExecute::FillEdits()
{
    auto* s = QuarvoCast<TYClass_PublicationElementSQLExecute>(GetPropertyClassObject());
    EDName->setText(s ? s->Name() : QString());
    MemoDescription->setPlainText(s ? s->GetSQLExecute()->Description() : QString());
    CBActive->setChecked(s && s->Active());
    CBIgnoreSQLE->setChecked(s && s->GetSQLExecute()->IgnoreSQLError());
    CBChilds->setChecked(s && s->ProceedChilds());
    CBSelectData->setChecked(s && s->SelectData());
}

TYFRM_PublicationElementCloseDatabase::TYFRM_PublicationElementCloseDatabase(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    PNHint =
        Named(new QLabel(GetResString(2608) + QStringLiteral("\n\n") + GetResString(2620), this), "PNHint");
    PNHint->setWordWrap(true);
    layout->addWidget(PNHint);
    layout->addStretch(1);
    resize(420, 160);
}

TYFRM_SQLCommand::TYFRM_SQLCommand(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    CBProvider = Named(new QComboBox(this), "CBProvider");
    for (int i = 0; i < YDO_ProviderTypeCount; ++i)
        CBProvider->addItem(SQLProviderTypeDisplayName(TYDO_ProviderType(i)));
    MemoSQL = Named(new QPlainTextEdit(this), "MemoSQL");
    layout->addWidget(CBProvider);
    layout->addWidget(MemoSQL, 1);
    resize(480, 360);
    connect(CBProvider, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (InSetup() || Index < 0) return;
        if (auto* c = QuarvoCast<TYClass_SQLCommand>(GetPropertyClassObject())) {
            c->SetProviderType(TYDO_ProviderType(Index));
            PropertyChange(202);
            CheckClassValid(true);
        }
    });
    connect(MemoSQL, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup()) return;
        if (auto* c = QuarvoCast<TYClass_SQLCommand>(GetPropertyClassObject())) {
            c->SetSQL(TrimmedRight(MemoSQL->toPlainText()));
            PropertyChange(306);
        }
    });
}

void TYFRM_SQLCommand::FillEdits()
{
    auto* c = QuarvoCast<TYClass_SQLCommand>(GetPropertyClassObject());
    CBProvider->setCurrentIndex(c ? int(c->ProviderType()) : 0);
    MemoSQL->setPlainText(c ? c->SQL() : QString());
}

TYFRM_SQLParam::TYFRM_SQLParam(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(3050, this));
    CBNamePrefix = Named(new QComboBox(this), "CBNamePrefix");
    for (int i = 0; i < SQLParamTypeCount; ++i)
        CBNamePrefix->addItem(SQLParamTypePrefix(TSQLParamType(i)));
    layout->addWidget(CBNamePrefix);
    layout->addWidget(Caption(2051, this));
    EDName = Named(new QLineEdit(this), "EDName");
    layout->addWidget(EDName);
    layout->addWidget(new QLabel(QStringLiteral("Quarvo-") + GetResString(3470) + QLatin1Char(':'), this));
    EDField = Named(new QLineEdit(this), "EDField");
    layout->addWidget(EDField);
    layout->addWidget(Caption(5293, this));
    EDHint = Named(new TQuarvoButtonEdit(this), "EDHint");
    layout->addWidget(EDHint);
    EditTranslations = EditLocalizeStringsDlg;
    layout->addWidget(Caption(7786, this));
    EDDefault = Named(new QLineEdit(this), "EDDefault");
    layout->addWidget(EDDefault);
    layout->addStretch(1);
    resize(420, 320);
    const auto param = [this] { return QuarvoCast<TYClass_SQLParam>(GetPropertyClassObject()); };
    connect(CBNamePrefix, &QComboBox::currentIndexChanged, this, [this, param](int Index) {
        if (InSetup() || Index < 0 || !param()) return;
        param()->SetParamType(TSQLParamType(Index));
        PropertyChange(202);
    });
    connect(EDName, &QLineEdit::textChanged, this, [this, param](const QString& Text) {
        if (InSetup() || !param()) return;
        param()->SetParamExt(Text.trimmed());
        PropertyChange(202);
    });
    connect(EDField, &QLineEdit::textChanged, this, [this, param](const QString& Text) {
        if (InSetup() || !param()) return;
        param()->SetQuarvoFieldName(Text.trimmed());
        PropertyChange(202);
    });
    connect(EDHint, &QLineEdit::textChanged, this, [this, param](const QString& Text) {
        if (InSetup() || !param()) return;
        param()->HintTextLocalizeStrings()->SetUIString(Text);
        PropertyChange(306);
    });
    connect(EDHint, &TQuarvoButtonEdit::ButtonClick, this, [this, param] {
        if (InSetup() || !param() || !EditTranslations) return;
        if (!EditTranslations(GetResString(5293), *param()->HintTextLocalizeStrings(),
                              EDHint->mapToGlobal(QPoint(0, EDHint->height()))))
            return;
        InSetupGuard([&] { EDHint->setText(param()->HintTextLocalizeStrings()->GetUIString()); });
        PropertyChange(306);
    });
    connect(EDDefault, &QLineEdit::textChanged, this, [this, param](const QString& Text) {
        if (InSetup() || !param()) return;
        param()->SetDefaultValue(Text);
        PropertyChange(306);
    });
}

void TYFRM_SQLParam::FillEdits()
{
    auto* p = QuarvoCast<TYClass_SQLParam>(GetPropertyClassObject());
    CBNamePrefix->setCurrentIndex(p ? int(p->ParamType()) : 0);
    EDName->setText(p ? p->ParamExt() : QString());
    EDField->setText(p ? p->QuarvoFieldName() : QString());
    EDHint->setText(p ? p->HintTextLocalizeStrings()->GetUIString() : QString());
    EDDefault->setText(p ? p->DefaultValue() : QString());
}

TYFRM_SQLParamEnumerationValue::TYFRM_SQLParamEnumerationValue(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption(5734, this));
    EDValue = Named(new QLineEdit(this), "EDValue");
    layout->addWidget(EDValue);
    layout->addWidget(Caption(6051, this));
    EDText = Named(new TQuarvoButtonEdit(this), "EDText");
    layout->addWidget(EDText);
    EditTranslations = EditLocalizeStringsDlg;
    layout->addStretch(1);
    resize(420, 160);
    connect(EDValue, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (auto* e = QuarvoCast<TYClass_SQLParamEnumerationValue>(GetPropertyClassObject())) {
            e->SetValue(Text.trimmed());
            PropertyChange(202);
        }
    });
    connect(EDText, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup()) return;
        if (auto* e = QuarvoCast<TYClass_SQLParamEnumerationValue>(GetPropertyClassObject())) {
            e->DisplayLocalizeStrings()->SetUIString(Text.trimmed());
            PropertyChange(202);
        }
    });
    connect(EDText, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        auto* e = QuarvoCast<TYClass_SQLParamEnumerationValue>(GetPropertyClassObject());
        if (InSetup() || !e || !EditTranslations) return;
        if (!EditTranslations(GetResString(6051), *e->DisplayLocalizeStrings(),
                              EDText->mapToGlobal(QPoint(0, EDText->height()))))
            return;
        InSetupGuard([&] { EDText->setText(e->DisplayLocalizeStrings()->GetUIString()); });
        PropertyChange(202);
    });
}

void TYFRM_SQLParamEnumerationValue::FillEdits()
{
    auto* e = QuarvoCast<TYClass_SQLParamEnumerationValue>(GetPropertyClassObject());
    EDValue->setText(e ? e->Value() : QString());
    EDText->setText(e ? e->DisplayLocalizeStrings()->GetUIString() : QString());
}

std::span<const TQuarvoFrameClass* const> PublicationsFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PublicationMethods::QFrameClass,
        &TYFRM_SQLParamsDefValues::QFrameClass,
        &TYFRM_SQLParamValue::QFrameClass,
        &TYFRM_PublicationMethodUserConfig::QFrameClass,
        &TYFRM_Publication::QFrameClass,
        &TYFRM_PublicationConfig::QFrameClass,
        &TYFRM_PublicationElementSQLExecute::QFrameClass,
        &TYFRM_PublicationElementCloseDatabase::QFrameClass,
        &TYFRM_SQLCommand::QFrameClass,
        &TYFRM_SQLParam::QFrameClass,
        &TYFRM_SQLParamEnumerationValue::QFrameClass,
    };
    return frames;
}
