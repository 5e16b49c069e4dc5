#include "commands/plugins/FRM_PluginConfiguration.h"

#include "commands/plugins/TYClass_PluginContainer.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PluginConfiguration)
QUARVO_FRAME_IMPL(TYFRM_PluginNode)

namespace {

// The entries of the kind list in their order; a server plug-in has none.
constexpr struct {
    quint32 Text;
    TPluginType Type;
} PluginTypeEntries[] = {
    {11095, pt_QuarvoMonitored},
    {11096, pt_WPF},
    {11126, pt_ExePlugin},
};

QString Colon(quint32 ID)
{
    return GetResString(ID) + QLatin1Char(':');
}

}  // namespace

// ---- One configuration ----------------------------------------------------------------------------

TYFRM_PluginConfiguration::TYFRM_PluginConfiguration(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    const auto edit = [this](const char* Name) {
        auto* e = new TQuarvoCustomEdit(this);
        e->setObjectName(QLatin1String(Name));
        return e;
    };
    CB_PluginType = new QComboBox(this);
    CB_PluginType->setObjectName(QStringLiteral("CB_PluginType"));
    Edit_DisplayName = edit("Edit_DisplayName");
    BtnEdit_DLLFile = new TQuarvoButtonEdit(this);
    BtnEdit_DLLFile->setObjectName(QStringLiteral("BtnEdit_DLLFile"));
    BtnEdit_DLLFile->SetButtonGlyph(btglyph_3Dots);
    Edit_DLLVersion = edit("Edit_DLLVersion");
    Edit_RequiredQuarvoVersion = edit("Edit_RequiredQuarvoVersion");
    Edit_ASM_ID = edit("Edit_ASM_ID");
    Edit_ProgID = edit("Edit_ProgID");
    LB_ASM_ID = new QLabel(Colon(10380), this);
    LB_ProgID = new QLabel(Colon(10381), this);
    layout->addRow(Colon(2854), CB_PluginType);
    layout->addRow(Colon(5519), Edit_DisplayName);
    layout->addRow(Colon(10368), BtnEdit_DLLFile);
    layout->addRow(Colon(10372), Edit_DLLVersion);
    layout->addRow(Colon(10373), Edit_RequiredQuarvoVersion);
    layout->addRow(LB_ASM_ID, Edit_ASM_ID);
    layout->addRow(LB_ProgID, Edit_ProgID);
    resize(420, 230);

    BtnEdit_DLLFile->Notify()->CheckMethod = scm_FileName;
    Edit_ASM_ID->Notify()->CheckMethod = scm_CheckEmpty;
    Edit_ProgID->Notify()->CheckMethod = scm_CheckEmpty;
    // Only digits and points: any other key typed is dropped.
    for (TQuarvoCustomEdit* version : {Edit_DLLVersion, Edit_RequiredQuarvoVersion})
        version->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), version));

    const auto config = [this] { return QuarvoCast<TYClass_PluginConfiguration>(GetPropertyClassObject()); };
    connect(CB_PluginType, &QComboBox::currentTextChanged, this, [this, config](const QString& Text) {
        TYClass_PluginConfiguration* c = config();
        if (FInSetup || !c) return;
        for (const auto& entry : PluginTypeEntries)
            if (GetResString(entry.Text) == Text) c->SetPluginType(entry.Type);
        SetVisibility();
        // The node frame's "Lock Quarvo UI" and the description's row follow the kind.
        PropertyChange(331);
    });
    connect(Edit_DisplayName, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        TYClass_PluginConfiguration* c = config();
        if (FInSetup || !c) return;
        c->SetDisplayName(Text);
        RefreshClassName();
    });
    connect(BtnEdit_DLLFile, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        BtnEdit_DLLFile->Notify()->DoChange(Text);
        TYClass_PluginConfiguration* c = config();
        if (FInSetup || !c) return;
        c->SetDLLFile(Text);
        BtnEdit_DLLFile->setToolTip(c->DLLFileHint());
    });
    connect(BtnEdit_DLLFile, &TQuarvoButtonEdit::ButtonClick, this,
            &TYFRM_PluginConfiguration::ChooseDLLFile);
    connect(Edit_DLLVersion, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        if (TYClass_PluginConfiguration* c = config(); c && !FInSetup) c->SetPluginVersion(Text);
    });
    connect(Edit_RequiredQuarvoVersion, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        if (TYClass_PluginConfiguration* c = config(); c && !FInSetup) c->SetRequiredQuarvoVersion(Text);
    });
    connect(Edit_ASM_ID, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        Edit_ASM_ID->Notify()->DoChange(Text);
        if (TYClass_PluginConfiguration* c = config(); c && !FInSetup) c->SetASMID(Text);
    });
    connect(Edit_ProgID, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        Edit_ProgID->Notify()->DoChange(Text);
        if (TYClass_PluginConfiguration* c = config(); c && !FInSetup) c->SetProgID(Text);
    });
}

void TYFRM_PluginConfiguration::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_PluginConfiguration>(GetPropertyClassObject());
    CB_PluginType->clear();
    for (const auto& entry : PluginTypeEntries)
        CB_PluginType->addItem(GetResString(entry.Text));
    int selected = -1;
    for (int i = 0; c && i < int(std::size(PluginTypeEntries)); ++i)
        if (PluginTypeEntries[i].Type == c->PluginType()) selected = i;
    CB_PluginType->setCurrentIndex(selected);
    Edit_DisplayName->setText(c ? c->DisplayName() : QString());
    BtnEdit_DLLFile->setText(c ? c->DLLFile() : QString());
    BtnEdit_DLLFile->setToolTip(c ? c->DLLFileHint() : QString());
    Edit_DLLVersion->setText(c ? c->PluginVersion() : QString());
    Edit_RequiredQuarvoVersion->setText(c ? c->RequiredQuarvoVersion() : QString());
    Edit_ASM_ID->setText(c ? c->ASMID() : QString());
    Edit_ProgID->setText(c ? c->ProgID() : QString());
    SetVisibility();
}

void TYFRM_PluginConfiguration::SetVisibility()
{
    const auto* c = QuarvoCast<TYClass_PluginConfiguration>(GetPropertyClassObject());
    const bool ids = c && (c->PluginType() == pt_QuarvoMonitored || c->PluginType() == pt_WPF);
    for (QWidget* w : std::initializer_list<QWidget*>{LB_ASM_ID, Edit_ASM_ID, LB_ProgID, Edit_ProgID})
        w->setVisible(ids);
    Edit_ASM_ID->Notify()->DoChange(c ? c->ASMID() : QString());
    Edit_ProgID->Notify()->DoChange(c ? c->ProgID() : QString());
    BtnEdit_DLLFile->Notify()->DoChange(BtnEdit_DLLFile->text());
}

void TYFRM_PluginConfiguration::ChooseDLLFile()
{
    // The program files of this platform carry no extension: all files are offered too.
    const QString filter = GetResString(10369) + QStringLiteral("\nAll files (*)|*");
    QString file = BtnEdit_DLLFile->text();
    if (ChooseFile) {
        file = ChooseFile(file, filter);
        if (file.isEmpty()) return;
    } else if (!ExecuteOpenDialog(filter, file, QStringLiteral("PluginConfiguration"))) {
        return;
    }
    BtnEdit_DLLFile->setText(file);
}

void TYFRM_PluginConfiguration::SetHelpCtrlClassMode(quint8)
{
    InSetupGuard([this] {
        CB_PluginType->setCurrentIndex(0);
        Edit_DisplayName->setText(QStringLiteral("Borehole export"));
        BtnEdit_DLLFile->setText(QStringLiteral("/opt/quarvo/plugins/borehole-export"));
        Edit_DLLVersion->setText(QStringLiteral("1.0"));
        Edit_RequiredQuarvoVersion->setText(QStringLiteral("9.0"));
        Edit_ASM_ID->setText(QStringLiteral("BoreholeExport"));
        Edit_ProgID->setText(QStringLiteral("Quarvo.Plugins.BoreholeExport"));
    });
}

// ---- Display conditions ---------------------------------------------------------------------------

TYFRM_PluginNode::TYFRM_PluginNode(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* kinds = new QGroupBox(Colon(5842), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    const struct {
        QCheckBox** Box;
        const char* Name;
        quint32 Text;
    } boxes[] = {
        {&CB_Database, "CB_Database", 2324},       {&CB_Project, "CB_Project", 2084},
        {&CB_ObjectQuery, "CB_ObjectQuery", 2390}, {&CB_MESQuery, "CB_MESQuery", 10376},
        {&CB_Object, "CB_Object", 2385},           {&CB_MESPoint, "CB_MESPoint", 6681},
    };
    for (const auto& b : boxes) {
        *b.Box = new QCheckBox(GetResString(b.Text), kinds);
        (*b.Box)->setObjectName(QLatin1String(b.Name));
        kindsLayout->addWidget(*b.Box);
        connect(*b.Box, &QCheckBox::clicked, this, &TYFRM_PluginNode::WriteNodeKinds);
    }
    layout->addWidget(kinds);

    const auto stateGroup = [this, layout](const char* Name, QRadioButton*(&Buttons)[3]) {
        auto* group = new QGroupBox(Colon(3941), this);
        group->setObjectName(QLatin1String(Name));
        auto* groupLayout = new QHBoxLayout(group);
        const quint32 texts[3] = {10374, 10375, 5658};
        for (int i = 0; i < 3; ++i) {
            Buttons[i] = new QRadioButton(GetResString(texts[i]), group);
            groupLayout->addWidget(Buttons[i]);
            connect(Buttons[i], &QRadioButton::clicked, this, &TYFRM_PluginNode::WriteNodeStates);
        }
        layout->addWidget(group);
        return group;
    };
    Group_NodeState_DB = stateGroup("Group_NodeState_DB", RB_DB);
    Group_NodeState_Project = stateGroup("Group_NodeState_Project", RB_Project);

    auto* more = new QGroupBox(Colon(10377), this);
    auto* moreLayout = new QVBoxLayout(more);
    CB_NoOtherMethods = new QCheckBox(GetResString(10378), more);
    CB_NoOtherMethods->setObjectName(QStringLiteral("CB_NoOtherMethods"));
    CB_WaitForFinish = new QCheckBox(GetResString(11127), more);
    CB_WaitForFinish->setObjectName(QStringLiteral("CB_WaitForFinish"));
    moreLayout->addWidget(CB_NoOtherMethods);
    moreLayout->addWidget(CB_WaitForFinish);
    layout->addWidget(more);
    layout->addStretch(1);
    resize(420, 420);

    connect(CB_NoOtherMethods, &QCheckBox::clicked, this, [this](bool Checked) {
        if (auto* n = QuarvoCast<TYClass_PluginNode>(GetPropertyClassObject()); n && !FInSetup)
            n->SetNoOtherMethods(Checked);
    });
    connect(CB_WaitForFinish, &QCheckBox::clicked, this, [this](bool Checked) {
        if (auto* n = QuarvoCast<TYClass_PluginNode>(GetPropertyClassObject()); n && !FInSetup)
            n->SetWaitForFinish(Checked);
    });
}

void TYFRM_PluginNode::FillEdits()
{
    const auto* n = QuarvoCast<TYClass_PluginNode>(GetPropertyClassObject());
    if (!n) return;
    RB_DB[qBound(0, int(n->DBNodeState()), 2)]->setChecked(true);
    RB_Project[qBound(0, int(n->ProjectNodeState()), 2)]->setChecked(true);
    CB_Database->setChecked(n->AvailableOnDatabase());
    CB_Project->setChecked(n->AvailableOnProject());
    CB_ObjectQuery->setChecked(n->AvailableOnObjectQuery());
    CB_MESQuery->setChecked(n->AvailableOnMESQuery());
    CB_Object->setChecked(n->AvailableOnObject());
    CB_MESPoint->setChecked(n->AvailableOnMESPoint());
    CB_NoOtherMethods->setChecked(n->NoOtherMethods());
    CB_WaitForFinish->setChecked(n->WaitForFinish());
    SetEnabled();
}

void TYFRM_PluginNode::SetEnabled()
{
    Group_NodeState_DB->setEnabled(CB_Database->isChecked());
    Group_NodeState_Project->setEnabled(CB_Project->isChecked());
    const auto* n = QuarvoCast<TYClass_PluginNode>(GetPropertyClassObject());
    const auto* config = n ? dynamic_cast<const TYClass_PluginConfiguration*>(
                                 n->GetParentClass(TYClass_PluginConfiguration::QClass))
                           : nullptr;
    CB_WaitForFinish->setVisible(config && config->PluginType() == pt_ExePlugin);
}

void TYFRM_PluginNode::WriteNodeStates()
{
    auto* n = QuarvoCast<TYClass_PluginNode>(GetPropertyClassObject());
    if (!n || FInSetup) return;
    for (int i = 0; i < 3; ++i) {
        if (RB_DB[i]->isChecked()) n->SetDBNodeState(TPluginNodeState(i));
        if (RB_Project[i]->isChecked()) n->SetProjectNodeState(TPluginNodeState(i));
    }
}

void TYFRM_PluginNode::WriteNodeKinds()
{
    auto* n = QuarvoCast<TYClass_PluginNode>(GetPropertyClassObject());
    if (!n || FInSetup) return;
    n->SetAvailableOnDatabase(CB_Database->isChecked());
    n->SetAvailableOnProject(CB_Project->isChecked());
    n->SetAvailableOnObjectQuery(CB_ObjectQuery->isChecked());
    n->SetAvailableOnMESQuery(CB_MESQuery->isChecked());
    n->SetAvailableOnObject(CB_Object->isChecked());
    n->SetAvailableOnMESPoint(CB_MESPoint->isChecked());
    SetEnabled();
}

void TYFRM_PluginNode::SetHelpCtrlClassMode(quint8)
{
    InSetupGuard([this] { RB_DB[2]->setChecked(true); });
}

std::span<const TQuarvoFrameClass* const> PluginFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PluginConfiguration::QFrameClass,
        &TYFRM_PluginNode::QFrameClass,
    };
    return frames;
}
