/*
 * Builds a wizard of four stacked pages and works out when its forward button may be pressed. The
 * constructor makes widgets and connections, InitMethodForm sets texts and start values, and
 * SetStep moves between pages. SetStep writes m_Step, then SetButtons derives the buttons' caption
 * and state from it and from the widgets of the current page. Changes to the source, the drive or
 * the project list reach SetButtons through signals, so code that refills the drives or projects
 * blocks those signals and ends with SetStep.
 */
#include "commands/database/Meth_DBPrjConvert.h"

#include "commands/database/Meth_DatabaseFormParts.h"
#include "core/TY_Resources.h"
#include "core/TY_Variant.h"
#include "foundation/resources/Quarvo_ResStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

constexpr int kConvertSteps = 4;

// The explaining text below a choice: it wraps, and is set in by 20 pixels. Parent owns the label,
// but the caller still has to place it in a layout.
QLabel* HintLabel(QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    label->setWordWrap(true);
    label->setIndent(20);
    return label;
}

}  // namespace

TPrjConvert::TPrjConvert(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TPrjConvert"));
    auto* layout = new QVBoxLayout(this);
    auto* headTexts = new QVBoxLayout;
    Lb_Caption = new QLabel(this);
    QFont bold = Lb_Caption->font();
    bold.setBold(true);
    Lb_Caption->setFont(bold);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    headTexts->addWidget(Lb_Caption);
    headTexts->addWidget(LBHelp);
    layout->addLayout(headTexts);

    // The pages are added in step order, because SetStep turns step N into page index N - 1. The
    // stretch of 1 gives them the window's spare height.
    Pages = new QStackedWidget(this);
    layout->addWidget(Pages, 1);

    // Step 1: the source.
    auto* source = new QWidget(Pages);
    auto* s = new QGridLayout(source);
    // Radio buttons with the same parent exclude one another in Qt. A parent widget per page
    // therefore keeps the choice of source apart from the choices on steps 2 and 4.
    RdB_StandardProject = new QRadioButton(source);
    Lab_StandardProject = HintLabel(source);
    CBx_Drives = new QComboBox(source);
    RdB_UnregisteredProject = new QRadioButton(source);
    Lab_UnregisteredProject = HintLabel(source);
    Btn_UnregisteredFolder = new QPushButton(QStringLiteral("..."), source);
    Lab_UnregisteredFolder = new QLabel(source);
    RdB_DbaseProject = new QRadioButton(source);
    Lab_DbaseProject = HintLabel(source);
    Btn_DbaseFolder = new QPushButton(QStringLiteral("..."), source);
    Lab_DbaseFolder = new QLabel(source);
    for (QPushButton* b : {Btn_UnregisteredFolder, Btn_DbaseFolder})
        b->setFixedWidth(32);
    s->addWidget(RdB_StandardProject, 0, 0, 1, 2);
    s->addWidget(Lab_StandardProject, 1, 0, 1, 2);
    s->addWidget(CBx_Drives, 2, 1);
    s->addWidget(RdB_UnregisteredProject, 3, 0, 1, 2);
    s->addWidget(Lab_UnregisteredProject, 4, 0, 1, 2);
    s->addWidget(Btn_UnregisteredFolder, 5, 0, Qt::AlignRight);
    s->addWidget(Lab_UnregisteredFolder, 5, 1);
    s->addWidget(RdB_DbaseProject, 6, 0, 1, 2);
    s->addWidget(Lab_DbaseProject, 7, 0, 1, 2);
    s->addWidget(Btn_DbaseFolder, 8, 0, Qt::AlignRight);
    s->addWidget(Lab_DbaseFolder, 8, 1);
    s->setColumnMinimumWidth(0, 52);
    s->setColumnStretch(1, 1);
    // Row 9 is empty and takes the spare height, so rows 0 to 8 stay together at the top.
    s->setRowStretch(9, 1);
    Pages->addWidget(source);

    // Step 2: the projects.
    auto* projects = new QWidget(Pages);
    auto* p = new QVBoxLayout(projects);
    auto* choice = new QHBoxLayout;
    RdB_ProjectSelect = new QRadioButton(projects);
    RdB_ProjectAll = new QRadioButton(projects);
    choice->addWidget(RdB_ProjectSelect);
    choice->addWidget(RdB_ProjectAll);
    choice->addStretch();
    p->addLayout(choice);
    LB_Projects = new QListWidget(projects);
    p->addWidget(LB_Projects, 1);
    Pages->addWidget(projects);

    // Step 3: the protocol.
    auto* protocol = new QWidget(Pages);
    auto* r = new QVBoxLayout(protocol);
    Memo_Protocol = new QPlainTextEdit(protocol);
    Memo_Protocol->setReadOnly(true);
    r->addWidget(Memo_Protocol, 1);
    Lab_NotAllOpened = new QLabel(protocol);
    Lab_NotAllOpened->setWordWrap(true);
    CBx_ContinueAnyway = new QCheckBox(protocol);
    r->addWidget(Lab_NotAllOpened);
    r->addWidget(CBx_ContinueAnyway);
    // Both are hidden explicitly, so showing the page does not bring them up with its other
    // children.
    Lab_NotAllOpened->hide();
    CBx_ContinueAnyway->hide();
    Pages->addWidget(protocol);

    // Step 4: the target.
    auto* target = new QWidget(Pages);
    auto* t = new QGridLayout(target);
    RdB_DBTreeDB = new QRadioButton(target);
    Lab_DBTreeDB = HintLabel(target);
    LB_Databases = new QListWidget(target);
    RdB_DBCreateDB = new QRadioButton(target);
    Lab_DBCreateDB = HintLabel(target);
    Btn_DBCreate = new QPushButton(QStringLiteral("..."), target);
    Btn_DBCreate->setFixedWidth(32);
    CBx_Zip = new QCheckBox(target);
    Lab_Zip = HintLabel(target);
    t->addWidget(RdB_DBTreeDB, 0, 0, 1, 2);
    t->addWidget(Lab_DBTreeDB, 1, 0, 1, 2);
    t->addWidget(LB_Databases, 2, 1);
    t->addWidget(RdB_DBCreateDB, 3, 0, 1, 2);
    t->addWidget(Lab_DBCreateDB, 4, 0, 1, 2);
    t->addWidget(Btn_DBCreate, 5, 0, Qt::AlignRight);
    t->addWidget(CBx_Zip, 6, 0, 1, 2);
    t->addWidget(Lab_Zip, 7, 0, 1, 2);
    t->setColumnMinimumWidth(0, 52);
    t->setColumnStretch(1, 1);
    Pages->addWidget(target);

    Btn_Back = new QPushButton(this);
    Btn_OK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    Btn_OK->setDefault(true);
    AddDatabaseMethodButtons(layout, {Btn_Back, Btn_OK, BtnCancel});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Pages, "Pages");
    name(RdB_StandardProject, "RdB_StandardProject");
    name(CBx_Drives, "CBx_Drives");
    name(RdB_UnregisteredProject, "RdB_UnregisteredProject");
    name(Lab_UnregisteredFolder, "Lab_UnregisteredFolder");
    name(RdB_DbaseProject, "RdB_DbaseProject");
    name(Lab_DbaseFolder, "Lab_DbaseFolder");
    name(RdB_ProjectSelect, "RdB_ProjectSelect");
    name(RdB_ProjectAll, "RdB_ProjectAll");
    name(LB_Projects, "LB_Projects");
    name(Memo_Protocol, "Memo_Protocol");
    name(RdB_DBTreeDB, "RdB_DBTreeDB");
    name(RdB_DBCreateDB, "RdB_DBCreateDB");
    name(CBx_Zip, "CBx_Zip");
    name(Btn_OK, "Btn_OK");
    name(Btn_Back, "Btn_Back");
    name(BtnCancel, "BtnCancel");

    // Switching from one source to another sends toggled twice, for the button going off and for
    // the one going on. SetButtons reads the whole state anew, so the last call settles the
    // result.
    for (QRadioButton* b : {RdB_StandardProject, RdB_UnregisteredProject, RdB_DbaseProject})
        connect(b, &QRadioButton::toggled, this, [this] { SetButtons(); });
    connect(CBx_Drives, &QComboBox::currentIndexChanged, this, [this] { SetButtons(); });
    connect(LB_Projects, &QListWidget::itemChanged, this, [this] { SetButtons(); });
    connect(Btn_OK, &QPushButton::clicked, this, [this] { Btn_OKClick(); });
    connect(Btn_Back, &QPushButton::clicked, this, [this] { Btn_BackClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 520);
}

// Stands in the folder labels while their path strings are empty. It is display text alone:
// SetButtons tests the strings, not the labels.
QString TPrjConvert::NotSelected() const
{
    return QLatin1Char('<') + GetResString(2454) + QLatin1Char('>');
}

// Sets the texts and puts step 1 back to its starting values. The drive list is emptied before it
// is filled, so a second call adds no duplicates. SetStep comes last because it judges the buttons
// by the values set before it.
void TPrjConvert::InitMethodForm()
{
    setWindowTitle(GetResString(7798));
    Lb_Caption->setText(GetResString(7804));
    LBHelp->setText(GetResString(7803));
    RdB_StandardProject->setText(GetResString(7954));
    Lab_StandardProject->setText(GetResStringFmt(7955, {TY_Variant(QStringLiteral("/QUARVODB/"))}));
    RdB_UnregisteredProject->setText(GetResString(7998));
    Lab_UnregisteredProject->setText(GetResString(7996));
    RdB_DbaseProject->setText(GetResString(7956));
    Lab_DbaseProject->setText(GetResString(7957));
    RdB_ProjectSelect->setText(GetResString(7961));
    RdB_ProjectAll->setText(GetResString(7960));
    Lab_NotAllOpened->setText(GetResString(7968));
    CBx_ContinueAnyway->setText(GetResString(7958));
    RdB_DBTreeDB->setText(GetResString(7800));
    Lab_DBTreeDB->setText(GetResString(7999));
    RdB_DBCreateDB->setText(GetResString(7801));
    Lab_DBCreateDB->setText(GetResString(8000));
    CBx_Zip->setText(GetResString(7963));
    Lab_Zip->setText(GetResString(8001));
    Btn_Back->setText(GetResString(7959));
    BtnCancel->setText(GetResString(1659));
    {
        const QSignalBlocker quiet(CBx_Drives);
        CBx_Drives->clear();
        // The drives of this system are its mounted volumes.
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady()) CBx_Drives->addItem(volume.rootPath());
        // A combo box makes the first item added to an empty list current. Going back to -1 leaves
        // the drive open, so the forward button stays off until one is picked.
        CBx_Drives->setCurrentIndex(-1);
    }
    RdB_StandardProject->setChecked(true);
    RdB_DBTreeDB->setChecked(true);
    RdB_ProjectSelect->setChecked(true);
    UnregisteredFolder.clear();
    DbaseFolder.clear();
    DbaseProjectCount = 0;
    Lab_UnregisteredFolder->setText(NotSelected());
    Lab_DbaseFolder->setText(NotSelected());
    SetStep(1);
}

// Steps out of range are pulled to the nearest end: 0 gives step 1, 7 gives step 4 with page index
// 3. m_Step has to be set before SetButtons, which reads it.
void TPrjConvert::SetStep(int Step)
{
    m_Step = std::clamp(Step, 1, kConvertSteps);
    Pages->setCurrentIndex(m_Step - 1);
    SetButtons();
}

void TPrjConvert::SetButtons()
{
    Btn_OK->setText(GetResString(m_Step == kConvertSteps ? 6353 : 7958));
    Btn_Back->setEnabled(m_Step > 1);
    bool next = false;
    switch (m_Step) {
    case 1:
        // What counts is the field of the chosen source: with the dBase source, a folder whose
        // project count is 0 keeps the button off, whatever drive is set.
        if (RdB_StandardProject->isChecked())
            next = CBx_Drives->currentIndex() >= 0;
        else if (RdB_UnregisteredProject->isChecked())
            next = !UnregisteredFolder.isEmpty();
        else if (RdB_DbaseProject->isChecked())
            next = !DbaseFolder.isEmpty() && DbaseProjectCount > 0;
        break;
    case 2:
        // The loop ends at the first checked project; an empty list leaves next false.
        for (int i = 0; i < LB_Projects->count() && !next; ++i)
            next = LB_Projects->item(i)->checkState() == Qt::Checked;
        break;
    case 3: next = true; break;
    // Step 4 ends here, so its button shows the last caption but stays disabled.
    default: next = false; break;
    }
    Btn_OK->setEnabled(next);
}

void TPrjConvert::Btn_OKClick()
{
    if (m_Step < kConvertSteps) SetStep(m_Step + 1);
}

void TPrjConvert::Btn_BackClick()
{
    if (m_Step > 1) SetStep(m_Step - 1);
}

// Has to run after InitMethodForm, which would otherwise clear the drive again and return to step
// 1.
void TPrjConvert::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The example contents a picture of each step needs.
    {
        const QSignalBlocker quiet(CBx_Drives);
        if (CBx_Drives->count() == 0) CBx_Drives->addItem(QStringLiteral("/"));
        CBx_Drives->setCurrentIndex(0);
    }
    {
        const QSignalBlocker quiet(LB_Projects);
        LB_Projects->clear();
        for (const char* project : {"AAAAAA - Project", "BBBBBB - Project"}) {
            auto* item = new QListWidgetItem(QString::fromLatin1(project), LB_Projects);
            // The item enters the list in its constructor, so count() is 1 for the first project
            // and 2 for the second. One project ends up checked, which is enough to enable the
            // forward button of step 2.
            item->setCheckState(LB_Projects->count() == 1 ? Qt::Checked : Qt::Unchecked);
        }
    }
    LB_Databases->clear();
    LB_Databases->addItem(QStringLiteral("Quarvo-Database 1"));
    LB_Databases->setCurrentRow(0);
    // The range is tested here because SetStep alone would turn a mode of 5 into step 4 instead of
    // step 1.
    SetStep(HelpCtrlClassMode >= 1 && HelpCtrlClassMode <= kConvertSteps ? HelpCtrlClassMode : 1);
}
