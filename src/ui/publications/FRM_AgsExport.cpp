/*
 * Connects the settings of an AGS export method with their edit fields and prepares each run.
 * FillEdits loads the method into the widgets and installs the hooks; after that the signal
 * handlers write changes straight back, holding still while InSetup is true. A changed
 * configuration file also refreshes the TRAN grid and, when a block list is used, the group tree.
 * Before a run the method calls BeforeExecute, which checks the TRAN record, asks for the target
 * and stores it in the method, or refuses.
 */
#include "ui/publications/FRM_AgsExport.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_RegistryValues.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationMethodExportAGS)

namespace {

// Sets the object name and returns the widget with its own type, so creating, naming and assigning
// fit in one expression.
template <class T>
T* AgsNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// The place where BeforeExecute remembers the last used configuration file.
const QString kRegistryKey = QStringLiteral("ChildWindows");
const QString kRegistrySection = QStringLiteral("AGSExport");

}  // namespace

TYFRM_PublicationMethodExportAGS::TYFRM_PublicationMethodExportAGS(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAlignClient(true);
    setWindowTitle(GetResString(5417));
    auto* layout = new QVBoxLayout(this);
    LBHelp = AgsNamed(new QLabel(GetResString(5419), this), "LBHelp");
    LBHelp->setWordWrap(true);
    layout->addWidget(LBHelp);
    LB_AGSExportConfig = AgsNamed(new QLabel(GetResStringColon(8406), this), "LB_AGSExportConfig");
    layout->addWidget(LB_AGSExportConfig);
    Edit_AGSConfigFile = AgsNamed(new TQuarvoButtonEdit(this), "Edit_AGSConfigFile");
    layout->addWidget(Edit_AGSConfigFile);
    CBSingleFiles = AgsNamed(new QCheckBox(GetResString(4736), this), "CBSingleFiles");
    layout->addWidget(CBSingleFiles);
    lbl_DescriptionType = AgsNamed(new QLabel(GetResStringColon(3946), this), "lbl_DescriptionType");
    layout->addWidget(lbl_DescriptionType);
    ddl_DescriptionTypes = AgsNamed(new QComboBox(this), "ddl_DescriptionTypes");
    layout->addWidget(ddl_DescriptionTypes);
    lbl_GroupTran = AgsNamed(new QLabel(GetResString(10515), this), "lbl_GroupTran");
    layout->addWidget(lbl_GroupTran);
    pan_Grid = AgsNamed(new QWidget(this), "pan_Grid");
    auto* gridLayout = new QVBoxLayout(pan_Grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    pan_Grid->setMinimumHeight(90);
    layout->addWidget(pan_Grid);
    cbx_UseBlockList = AgsNamed(new QCheckBox(GetResString(10512), this), "cbx_UseBlockList");
    layout->addWidget(cbx_UseBlockList);
    pan_Tree = AgsNamed(new QWidget(this), "pan_Tree");
    auto* treeLayout = new QVBoxLayout(pan_Tree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    GroupTree = AgsNamed(new QTreeWidget(pan_Tree), "GroupTree");
    GroupTree->setHeaderLabels({GetResString(11025)});
    GroupTree->setRootIsDecorated(false);
    GroupTree->setSortingEnabled(true);
    // Rows are ordered by name, not by their place in the block list, so a group must be
    // identified by its text and not by its row.
    GroupTree->sortByColumn(0, Qt::AscendingOrder);
    treeLayout->addWidget(GroupTree);
    layout->addWidget(pan_Tree, 1);
    pan_Tree->setVisible(false);

    // Fires on every keystroke as well as on setText. The InSetup test keeps loading the field
    // from being taken for a change by the user.
    connect(Edit_AGSConfigFile, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!InSetup()) ConfigFileChanged(Text);
    });
    connect(Edit_AGSConfigFile, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString file = Edit_AGSConfigFile->text();
        const bool chosen = SelectConfigFile
                                ? SelectConfigFile(file)
                                : ExecuteOpenDialog(GetResString(8407), file, QStringLiteral("AGSExport"));
        // Setting the text is enough: textChanged then passes the new name on to
        // ConfigFileChanged.
        if (chosen) Edit_AGSConfigFile->setText(file);
    });
    connect(CBSingleFiles, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup() || !Method()) return;
        Method()->UseSingleFiles = On;
    });
    connect(ddl_DescriptionTypes, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (InSetup() || !Method()) return;
        Method()->DescriptionItemIndex = Index;
    });
    connect(cbx_UseBlockList, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup() || !Method()) return;
        Method()->UseBlockList = On;
        // Filled before it is shown. Switching off only hides the tree.
        if (On) FillGroupTree();
        pan_Tree->setVisible(On);
    });
    // Has no InSetup test; GroupItemChanged relies on FFillingTree instead to ignore changes made
    // while filling.
    connect(GroupTree, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* Item) { GroupItemChanged(Item); });
}

// The installed BeforeExecute hook captures this frame. A method that lives longer would otherwise
// call into a destroyed object.
TYFRM_PublicationMethodExportAGS::~TYFRM_PublicationMethodExportAGS()
{
    if (TYClass_PublicationMethodExportAGS* m = Method()) {
        m->OnBeforeExecute = nullptr;
        m->ClearProgressHooks();
        m->OnMessage = nullptr;
    }
}

// The result can be null, for example before an object is set, so callers test it first.
TYClass_PublicationMethodExportAGS* TYFRM_PublicationMethodExportAGS::Method() const
{
    return QuarvoCast<TYClass_PublicationMethodExportAGS>(GetPropertyClassObject());
}

// Builds the grid anew each time. Grid stays null when the method has no TRAN table, so each use
// elsewhere tests it.
void TYFRM_PublicationMethodExportAGS::SetupGrid(TYClass_PublicationMethodExportAGS& M)
{
    delete Grid;
    Grid = nullptr;
    if (!M.TRANTable()) return;
    Grid = AgsNamed(new TQuarvoCxGrid(pan_Grid), "Grid");
    pan_Grid->layout()->addWidget(Grid);
    TQuarvoCxTableView* view = Grid->QuarvoRootLevelView();
    view->Initialize(M.TRANTable(), true);
    // The one TRAN row is edited in place; no other row is added.
    Grid->Events.YGrid_OnBeforeInsertRecord = [](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*,
                                                 bool& Allow) { Allow = false; };
    Grid->BeginDataEdit();
    // Hidden from the user only: BeforeExecute goes through all field definitions, so these
    // columns are checked there too if they are required.
    for (const char* hidden : {"TRAN_DATE", "TRAN_DLIM", "TRAN_RCON"})
        view->SetColumnVisible(QString::fromLatin1(hidden), false);
    if (QTableView* table = view->TableView()) {
        table->horizontalHeader()->setDefaultSectionSize(70);
        for (int c = 0; c < table->model()->columnCount(); ++c)
            table->setColumnWidth(c, 70);
        // Lets a single click or a key press open the cell editor.
        table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    }
}

void TYFRM_PublicationMethodExportAGS::FillEdits()
{
    TYClass_PublicationMethodExportAGS* m = Method();
    if (!m) return;
    m->OnBeforeExecute = [this](TYClass_PublicationMethod*, bool& CanExecute) { BeforeExecute(CanExecute); };
    // A message handler that is already set is kept; the program's message box is just the
    // default.
    if (!m->OnMessage)
        m->OnMessage = [](const QString& Text, const QString& Caption, bool Warning) {
            ShowMessageDlg(Text, Caption, Warning ? mtWarning : mtInformation);
        };
    // The run reports to the program's progress window.
    m->ReportProgressToActionWindow(5417);
    Edit_AGSConfigFile->setText(m->UsedConfigFile);
    CBSingleFiles->setChecked(m->UseSingleFiles);
    // Outside query mode the box cannot be changed, but it still shows the value held by the
    // method.
    CBSingleFiles->setEnabled(m->ExportMode == em_Query);
    // The database's ground-description configuration gives the types,
    // unless the caller named them.
    if (GroundDescriptionDescriptor.isEmpty() && DescriptionTypes.isEmpty() && m->Database) {
        GroundDescriptionDescriptor = AgsGroundDescriptionDescriptor(m->Database);
        for (const TQuarvoAgsDescriptionType& t :
             AgsDescriptionTypes(GroundDescriptionDescriptor, QuarvoUGLConfigs()))
            DescriptionTypes.append({t.Name, t.Macro});
    }
    // Refilling moves the current index to -1 and then to 0. Only the InSetup test in the handler
    // keeps these steps from overwriting the method's stored index.
    ddl_DescriptionTypes->clear();
    // A fixed entry takes index 0, so DescriptionTypes.at(0) sits at index 1 of the box.
    // BeforeExecute subtracts this 1 again.
    ddl_DescriptionTypes->addItem(GetResString(2665));
    for (const TDescriptionType& t : std::as_const(DescriptionTypes))
        ddl_DescriptionTypes->addItem(t.Name);
    if (m->DescriptionItemIndex < 0) m->DescriptionItemIndex = 0;
    ddl_DescriptionTypes->setCurrentIndex(m->DescriptionItemIndex);
    cbx_UseBlockList->setChecked(m->UseBlockList);
    SetupGrid(*m);
    // During setup the toggled handler returns at once, so the tree has to be filled and shown
    // here.
    if (m->UseBlockList) FillGroupTree();
    pan_Tree->setVisible(m->UseBlockList);
}

// The AGS version follows from a marker in the file name: "AGSExport_4-1" passes the name itself,
// "AGSExport_4-0" an empty string. Any other name leaves the version as it is.
void TYFRM_PublicationMethodExportAGS::ConfigFileChanged(const QString& Text)
{
    TYClass_PublicationMethodExportAGS* m = Method();
    if (!m) return;
    m->UsedConfigFile = Text;
    if (Text.contains(QStringLiteral("AGSExport_4-1")))
        m->SetAGSVersion(Text);
    else if (Text.contains(QStringLiteral("AGSExport_4-0")))
        m->SetAGSVersion(QString());
    if (Grid) Grid->QuarvoRootLevelView()->DataChanged();
    // The groups on offer depend on the configuration, so the tree must follow the new file.
    if (m->UseBlockList) FillGroupTree();
}

void TYFRM_PublicationMethodExportAGS::FillGroupTree()
{
    TYClass_PublicationMethodExportAGS* m = Method();
    if (!m) return;
    // Setting a check state emits itemChanged. Without this flag each new row would be reported to
    // the method as a choice by the user.
    FFillingTree = true;
    GroupTree->clear();
    // Swallowing the exception also makes sure that FFillingTree is cleared below; left set, it
    // would block every later click in the tree.
    try {
        m->PrepareBlockList();
    } catch (...) {
        // A configuration that cannot be read leaves the three fixed groups.
    }
    for (const QString& g : std::as_const(m->BlockList())) {
        auto* item = new QTreeWidgetItem(GroupTree, {g});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every fill starts with all groups checked; unchecking one is then passed on by
        // GroupItemChanged.
        item->setCheckState(0, Qt::Checked);
    }
    FFillingTree = false;
}

void TYFRM_PublicationMethodExportAGS::GroupItemChanged(QTreeWidgetItem* Item)
{
    TYClass_PublicationMethodExportAGS* m = Method();
    if (FFillingTree || !m || !Item) return;
    m->SetGroupSelected(Item->text(0), Item->checkState(0) == Qt::Checked);
}

void TYFRM_PublicationMethodExportAGS::BeforeExecute(bool& CanExecute)
{
    TYClass_PublicationMethodExportAGS* m = Method();
    // Refusal is the starting point, so each early return below stops the run unless it sets
    // CanExecute itself.
    CanExecute = false;
    if (!m) return;
    // Clears what a refused or cancelled earlier run left behind.
    m->Cancel = false;
    // An automated run asks nothing: it skips the checks and dialogs and works with the target and
    // description type already in the method.
    if (m->InAutomationMode()) {
        CanExecute = true;
        return;
    }
    // Moves a value still being typed into the record; otherwise the check below would look at the
    // old one.
    if (Grid) Grid->QuarvoRootLevelView()->PostEditRecord();
    // A required TRAN field left empty refuses the run.
    if (const TYClass_Table* tran = m->TRANTable(); tran && m->TRANRecord()) {
        const TYClass_FieldDefs* defs = tran->FieldDefs();
        for (int i = 0; i < defs->Count(); ++i) {
            const TYClass_FieldDef* def = defs->Field(i);
            // A value of blanks only counts as empty. The first such field is named in the message
            // and ends the check.
            if (def->IsRequired() && m->TRANRecord()->GetValue(i).trimmed().isEmpty()) {
                const QString shown = GetResString(10515) + QStringLiteral(": ") + def->Field_Name();
                if (ShowRefusal)
                    ShowRefusal(shown);
                else
                    ShowMessageDlg(shown, GetResString(5417), mtWarning);
                m->Cancel = true;
                return;
            }
        }
    }
    // Written once the TRAN check has passed, so the file is remembered even if the user then
    // cancels the target dialog.
    QuarvoRegWriteString(kRegistryKey, kRegistrySection, QStringLiteral("LastUsedConfig"), m->UsedConfigFile);
    QString target;
    bool chosen = false;
    if (m->UseSingleFiles) {
        // The leading "::" picks the program's function; the plain name is the hook of this frame.
        chosen = SelectFolder
                     ? SelectFolder(target)
                     : ::SelectFolder(GetResStringColon(5417), target, QStringLiteral("ExportAGSFiles"));
        // Marks the target as a folder: "out" becomes "out/", while "out/" stays as it is.
        if (chosen && !target.endsWith(QLatin1Char('/'))) target += QLatin1Char('/');
    } else {
        chosen = SelectTargetFile ? SelectTargetFile(target)
                                  : ExecuteSaveDialogFilter(GetResString(5415), target,
                                                            QStringLiteral("ExportAGSFiles"), false);
    }
    // Sets Cancel as well as leaving CanExecute false, as the refusal above does.
    if (!chosen) {
        m->Cancel = true;
        return;
    }
    m->ExportFileName = target;
    m->DescriptionTypeDesc = GroundDescriptionDescriptor;
    const int index = ddl_DescriptionTypes->currentIndex();
    // Index 2 takes the macro of DescriptionTypes.at(1), so descriptor "D" and macro "M" give
    // "D:M". Index 0, or -1 for no selection, leaves the bare descriptor.
    if (index > 0 && index - 1 < DescriptionTypes.size())
        m->DescriptionTypeDesc += QLatin1Char(':') + DescriptionTypes.at(index - 1).Macro;
    CanExecute = true;
}
