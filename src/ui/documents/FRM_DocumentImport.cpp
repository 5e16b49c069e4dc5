/*
 * Builds three property frames that edit or show a bound model object directly, without a separate
 * copy of its values. Control signals write straight into the object, and FillEdits goes the other
 * way and copies the object into the controls. SetPropertyClassObject binds the object first, then
 * SetupEdits refreshes the frame; the handlers that store text and choices do nothing while
 * FInSetup is set, so filling does not write back. The rule frame can also run its rule on the
 * example text and hand the results to ShowPreview; the preview frame lists such results as a
 * tree.
 */
#include "ui/documents/FRM_DocumentImport.h"

#include "core/TY_Resources.h"
#include "documents/model/TYClass_DocumentImportRules.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/framework/frames/Y3FrameDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_DocumentImportRegExStandard)
QUARVO_FRAME_IMPL(TYFRM_DocImportDepths)
QUARVO_FRAME_IMPL(TYFRM_DRIL_LinkInfo)

// ---- One import rule --------------------------------------------------------------------

TYFRM_DocumentImportRegExStandard::TYFRM_DocumentImportRegExStandard(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    resize(420, 330);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    lbl_Name = new QLabel(GetResStringColon(1087), this);
    tbx_Name = new QLineEdit(this);
    tbx_Name->setObjectName(QStringLiteral("tbx_Name"));
    form->addRow(lbl_Name, tbx_Name);
    lbl_Type = new QLabel(GetResString(2854), this);
    dd_Type = new QComboBox(this);
    dd_Type->setObjectName(QStringLiteral("dd_Type"));
    form->addRow(lbl_Type, dd_Type);
    lbl_RegEx = new QLabel(GetResString(5546), this);
    mem_RegEx = new QPlainTextEdit(this);
    mem_RegEx->setObjectName(QStringLiteral("mem_RegEx"));
    mem_RegEx->setMaximumHeight(90);
    form->addRow(lbl_RegEx, mem_RegEx);
    lbl_PatternError = new QLabel(this);
    lbl_PatternError->setObjectName(QStringLiteral("lbl_PatternError"));
    lbl_PatternError->setStyleSheet(QStringLiteral("color: red"));
    lbl_PatternError->setWordWrap(true);
    lbl_PatternError->hide();
    form->addRow(QString(), lbl_PatternError);
    lbl_Example = new QLabel(GetResStringColon(5584), this);
    tbx_Example = new QLineEdit(this);
    tbx_Example->setObjectName(QStringLiteral("tbx_Example"));
    form->addRow(lbl_Example, tbx_Example);
    layout->addLayout(form);
    cbx_Default = new QCheckBox(GetResString(5585), this);
    cbx_Default->setObjectName(QStringLiteral("cbx_Default"));
    layout->addWidget(cbx_Default);
    auto* test = new QHBoxLayout();
    spd_Info = new QToolButton(this);
    spd_Info->setObjectName(QStringLiteral("spd_Info"));
    spd_Info->setText(QStringLiteral("?"));
    lbl_ShowInfo = new QLabel(GetResString(5588), this);
    test->addWidget(spd_Info);
    test->addWidget(lbl_ShowInfo, 1);
    layout->addLayout(test);
    layout->addStretch(1);

    // Set as a replaceable function, read at the time of the test, so a caller can swap the modal
    // dialog for its own display after construction.
    ShowPreview = [this](TYClass_DocImportDepths& Results, QPoint At) {
        ExecuteFrameDlg(&Results, At, 480, GetResString(7976), pdeop_DlgWindow);
    };

    // textChanged also fires for setText from code, hence the FInSetup check. Rule() is null when
    // no import rule is bound, and the typed text is then dropped.
    connect(tbx_Name, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Rule()) return;
        Rule()->SetName(Text);
        RefreshClassName();
    });
    // The pattern is stored even when it does not compile; the error label is the sole reaction
    // here. The check reads the pattern back from the rule, so it judges the stored text.
    connect(mem_RegEx, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !Rule()) return;
        Rule()->SetRegEx(mem_RegEx->toPlainText());
        ShowPatternError(Rule()->RegEx());
    });
    connect(tbx_Example, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Rule()) Rule()->SetExample(Text);
    });
    // The list index is the enum value, so the items must stand in the order of TDIRSType. An
    // index of -1 means no selection and is not stored.
    connect(dd_Type, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!FInSetup && Rule() && Index >= 0) Rule()->SetDIRSType(TDIRSType(Index));
    });
    // Uses clicked, not toggled, so setChecked during filling does not get here.
    connect(cbx_Default, &QCheckBox::clicked, this, [this](bool Checked) {
        if (FInSetup || !Rule()) return;
        // The default can only move to another rule, not be removed.
        if (Checked) {
            if (TYClass_DocumentImportRegExStandards* list = Rule()->RuleList()) {
                // The old default is cleared before this rule is marked, which leaves the flag on
                // the clicked rule. A rule without a list stores nothing.
                list->RemoveDefault();
                Rule()->SetIsDefault(true);
            }
        }
        // Refills from the model in either case, so an attempt to uncheck the default makes the
        // check mark come back.
        SetupEdits();
    });
    connect(spd_Info, &QToolButton::clicked, this, [this] { TestExample(); });
}

// Defined here, where the class behind FHelpRule is complete; the header just forward-declares it.
TYFRM_DocumentImportRegExStandard::~TYFRM_DocumentImportRegExStandard() = default;

// Gives the bound object as an import rule, or null when nothing is bound or the object has
// another class. Callers have to test for null.
TYClass_DocumentImportRegExStandard* TYFRM_DocumentImportRegExStandard::Rule() const
{
    return dynamic_cast<TYClass_DocumentImportRegExStandard*>(GetPropertyClassObject());
}

void TYFRM_DocumentImportRegExStandard::ShowPatternError(const QString& Pattern)
{
    // Trimmed and case-insensitive, so blanks or a line break around the pattern do not count as
    // part of it.
    const QRegularExpression expression(Pattern.trimmed(), QRegularExpression::CaseInsensitiveOption);
    lbl_PatternError->setText(expression.isValid() ? QString() : expression.errorString());
    lbl_PatternError->setVisible(!expression.isValid());
}

// Copies a rule into the controls; meant to run inside SetupEdits, because the setters emit the
// same signals as typing does.
void TYFRM_DocumentImportRegExStandard::FillFrom(const TYClass_DocumentImportRegExStandard& Rule)
{
    // The two entries are added on the first fill and kept afterwards. Adding the first one to an
    // empty box selects it and emits currentIndexChanged with 0, which would overwrite the rule's
    // type outside a setup.
    if (dd_Type->count() == 0) {
        dd_Type->addItem(GetResString(8734));
        dd_Type->addItem(GetResString(8735));
    }
    tbx_Name->setText(Rule.Name());
    mem_RegEx->setPlainText(Rule.RegEx());
    tbx_Example->setText(Rule.Example());
    cbx_Default->setChecked(Rule.IsDefault());
    dd_Type->setCurrentIndex(int(Rule.DIRSType()));
    // Called explicitly because the handler of mem_RegEx returns early during a setup and would
    // leave the error of the previous pattern on display.
    ShowPatternError(Rule.RegEx());
}

// The help rule takes precedence over the bound one. With neither, the controls keep what they
// show.
void TYFRM_DocumentImportRegExStandard::FillEdits()
{
    if (FHelpRule)
        FillFrom(*FHelpRule);
    else if (const TYClass_DocumentImportRegExStandard* rule = Rule())
        FillFrom(*rule);
}

void TYFRM_DocumentImportRegExStandard::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The example rule must exist before SetupEdits runs, since FillEdits chooses by FHelpRule.
    // The bound object is not replaced.
    FHelpRule = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandard>();
    SetStandardExampleRule(*FHelpRule);
    SetupEdits();
}

// Runs the displayed rule, which in help mode is the standard example, on a list holding just its
// example text.
void TYFRM_DocumentImportRegExStandard::TestExample()
{
    const TYClass_DocumentImportRegExStandard* rule = FHelpRule ? FHelpRule.get() : Rule();
    if (!rule) return;
    // The results live until this method returns, so ShowPreview must be done with the reference
    // by then; a modal dialog is, and a display that stays open would have to copy them.
    QuarvoPtr<TYClass_DocImportDepths> results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    results->ProcessExpression({rule->Example()}, rule, true);
    if (ShowPreview) ShowPreview(*results, mapToGlobal(rect().center()));
}

// ---- Preview of match results -----------------------------------------------------------

TYFRM_DocImportDepths::TYFRM_DocImportDepths(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    resize(470, 600);
    auto* layout = new QVBoxLayout(this);
    lbl_Hint = new QLabel(GetResString(5581), this);
    lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
    lbl_Hint->setWordWrap(true);
    lbl_Hint->setMinimumHeight(45);
    layout->addWidget(lbl_Hint);
    tree_Results = new QTreeWidget(this);
    tree_Results->setObjectName(QStringLiteral("tree_Results"));
    tree_Results->setHeaderLabels({GetResString(4240)});
    tree_Results->setColumnWidth(0, 570);
    tree_Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(tree_Results, 1);
}

// Rebuilds the tree from the bound results: one top-level item per run of equal object names, one
// child per file. Without results it ends up empty, with hint 5583.
void TYFRM_DocImportDepths::FillEdits()
{
    const auto* results = dynamic_cast<const TYClass_DocImportDepths*>(GetPropertyClassObject());
    tree_Results->setUpdatesEnabled(false);
    tree_Results->clear();
    QStringList keys;
    // The first result decides the parameter columns for all rows. With keys DEPTHFROM and DEPTHTO
    // there are three columns: the file, then the two values.
    if (results && results->Count() > 0) keys = results->Result(0)->ParameterKeys();
    tree_Results->setColumnCount(1 + int(keys.size()));
    tree_Results->setHeaderLabels(QStringList{GetResString(4240)} + keys);
    for (int i = 0; i < keys.size(); ++i)
        tree_Results->setColumnWidth(1 + i, 60);
    QTreeWidgetItem* parent = nullptr;
    int rows = 0;
    for (int i = 0; results && i < results->Count(); ++i) {
        const TYClass_DocImportDepth* result = results->Result(i);
        // A result without an object name gets no row and does not count, so a list made up of
        // such results shows the hint for no matches.
        if (result->ObjectName().isEmpty()) continue;
        // Compares with the latest group alone, ignoring case. B1, b1 share one parent, but B1,
        // B2, b1 give three, so the order of the results shapes the tree.
        if (!parent || parent->text(0).compare(result->ObjectName(), Qt::CaseInsensitive) != 0) {
            parent = new QTreeWidgetItem(tree_Results, {result->ObjectName()});
            // Group items carry the fixed number 97 in the role where file rows carry their own
            // image index.
            parent->setData(0, Qt::UserRole, 97);
        }
        QStringList texts{ShortenPath(result->FileName(), 50)};
        for (const QString& key : keys)
            texts << result->Param(key);
        auto* row = new QTreeWidgetItem(parent, texts);
        row->setData(0, Qt::UserRole, result->GetImageIndex());
        ++rows;
    }
    tree_Results->expandAll();
    tree_Results->setUpdatesEnabled(true);
    lbl_Hint->setText(GetResString(rows > 0 ? 5581 : 5583));
}

// ---- Link information -------------------------------------------------------------------

TYFRM_DRIL_LinkInfo::TYFRM_DRIL_LinkInfo(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    resize(420, 90);
    auto* layout = new QFormLayout(this);
    lbl_BaseURL = new QLabel(GetResString(10073), this);
    tbx_BaseURL = new QLineEdit(this);
    tbx_BaseURL->setObjectName(QStringLiteral("tbx_BaseURL"));
    layout->addRow(lbl_BaseURL, tbx_BaseURL);
    cbx_UseLinkInfo = new QCheckBox(GetResString(10549), this);
    cbx_UseLinkInfo->setObjectName(QStringLiteral("cbx_UseLinkInfo"));
    layout->addRow(QString(), cbx_UseLinkInfo);
    // Trims on every change, so the model holds the address without outer blanks while the edit
    // still shows what was typed.
    connect(tbx_BaseURL, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && LinkInfo()) LinkInfo()->SetLinkInfoBaseURL(Text.trimmed());
    });
    connect(cbx_UseLinkInfo, &QCheckBox::toggled, this, [this](bool Checked) {
        if (!FInSetup && LinkInfo()) LinkInfo()->SetUseLinkInfo(Checked);
    });
}

// Null when nothing is bound or the object is of another class; handlers and FrameIsValid then
// leave everything alone.
TYClass_DRIL_LinkInfo* TYFRM_DRIL_LinkInfo::LinkInfo() const
{
    return dynamic_cast<TYClass_DRIL_LinkInfo*>(GetPropertyClassObject());
}

// With no link information bound, the edit is emptied and the box unchecked, so values of an
// earlier object do not linger.
void TYFRM_DRIL_LinkInfo::FillEdits()
{
    const TYClass_DRIL_LinkInfo* info = LinkInfo();
    tbx_BaseURL->setText(info ? info->LinkInfoBaseURL() : QString());
    cbx_UseLinkInfo->setChecked(info && info->UseLinkInfo());
}

bool TYFRM_DRIL_LinkInfo::FrameIsValid(bool ShowErrorMessage)
{
    Q_UNUSED(ShowErrorMessage);
    if (TYClass_DRIL_LinkInfo* info = LinkInfo()) {
        // Completes the address in the model and not in the edit, which shows the added slash
        // after the next fill. A blank address stays without one, and a second call finds the
        // slash and changes nothing.
        const QString url = info->LinkInfoBaseURL().trimmed();
        if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
            info->SetLinkInfoBaseURL(url + QLatin1Char('/'));
    }
    return true;
}

std::span<const TQuarvoFrameClass* const> DocumentImportFrameClasses()
{
    // Static, because the returned span merely points at the array and has to stay valid after the
    // call.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_DocImportDepths::QFrameClass,
        &TYFRM_DocumentImportRegExStandard::QFrameClass,
        &TYFRM_DRIL_LinkInfo::QFrameClass,
    };
    return frames;
}
