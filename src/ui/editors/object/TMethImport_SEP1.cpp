/*
 * Gathers files and a target object type in a window and runs the SEP1 import on them. PrepareNode
 * takes database and project from the objects node and fills the type list, so it has to follow
 * InitMethodForm, which clears those fields. The three choice buttons change FList and Choose, the
 * type list changes ImpDesc, and ShowChoice then derives the label and the OK button from that
 * state. ButtonOKClick hands the state to TQuarvoSEP1Import and refreshes the tree afterwards.
 */
#include "ui/editors/object/TMethImport_SEP1.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/object/QuarvoSEP1Import.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Shared by all windows of this class and untouched by InitMethodForm, so the type outlasts a
// single window but not the program run.
QString TMethImport_SEP1::FLastDesc;

TMethImport_SEP1::TMethImport_SEP1(QWidget* Parent) : TMethImportFiles(Parent)
{
    setObjectName(QStringLiteral("TMethImport_SEP1"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(AddHead(32));
    layout->addWidget(AddChoiceBox(&BTKat));
    BTKat->setObjectName(QStringLiteral("BTKat"));

    auto* into = new QGroupBox(this);
    into->setObjectName(QStringLiteral("GBInTo"));
    auto* intoLayout = new QVBoxLayout(into);
    LBInTo = new QLabel(into);
    LBInTo->setWordWrap(true);
    DescView = new QListWidget(into);
    DescView->setObjectName(QStringLiteral("DescView"));
    intoLayout->addWidget(LBInTo);
    intoLayout->addWidget(DescView);
    layout->addWidget(into, 1);
    layout->addLayout(AddFootButtons());

    connect(BTFiles, &QPushButton::clicked, this, Guarded(&TMethImport_SEP1::BTFilesClick));
    connect(BTDir, &QPushButton::clicked, this, Guarded(&TMethImport_SEP1::BTDirClick));
    connect(BTKat, &QPushButton::clicked, this, Guarded(&TMethImport_SEP1::BTKatClick));
    connect(ButtonOK, &QPushButton::clicked, this, Guarded(&TMethImport_SEP1::ButtonOKClick));
    // The signal also fires when code moves the current row, so clear() and setCurrentItem() in
    // PrepareNode keep ImpDesc in step with the list without a call of their own.
    connect(DescView, &QListWidget::currentItemChanged, this, [this] { DescViewSelectItem(); });
    resize(460, 420);
}

void TMethImport_SEP1::CreateHintsAndTags()
{
    setWindowTitle(GetResString(2450));
    TracingCaption->setText(GetResString(2451));
    LBHelp->setText(GetResString(2457));
    LBWhat->setText(GetResString(2452));
    BTFiles->setText(GetResString(2189));
    BTDir->setText(GetResString(2190));
    BTKat->setText(GetResString(2212));
    LBAuswahl->setText(GetResStringColon(2453));
    LBInTo->setText(GetResString(2455));
    ButtonOK->setText(GetResString(1688));
    ButtonCancel->setText(GetResString(1659));
    ButtonHelp->setText(GetResString(2684));
}

void TMethImport_SEP1::InitMethodForm()
{
    Database = nullptr;
    PrjObj = nullptr;
    PrjKnoten = nullptr;
    FList.clear();
    Choose = 0;
    ImpDesc.clear();
    CreateHintsAndTags();
    ShowChoice();
}

void TMethImport_SEP1::DoneMethodForm()
{
    FList.clear();
}

// A node of another class, or one without database or project, is refused before a field or the
// list changes.
bool TMethImport_SEP1::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Objects*>(YOMClass());
    if (!node || !node->GetDatabase() || !node->GetProjekt()) return false;
    Database = node->GetDatabase();
    PrjObj = node->GetProjekt();
    PrjKnoten = node;
    DescView->clear();
    const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(*Database);
    const TYClass_ObjectTypes* list = types ? types->ObjectTypes() : nullptr;
    // Without type definitions the loop does not run: the list stays empty, ImpDesc too, and OK
    // stays disabled.
    for (int i = 0; list && i < list->Count(); ++i) {
        const TYClass_ObjectType* type = list->ObjectType(i);
        if (!type->GetItemOption(TYClass_ObjectType::QIdent::Options, otob_SEP1Compatible) ||
            !type->CanCreate())
            continue;
        auto* item = new QListWidgetItem(type->GetDisplayNameCLDefault(), DescView);
        // The descriptor must be stored before the item becomes current, because
        // DescViewSelectItem reads it from there at once.
        item->setData(Qt::UserRole, type->Descriptor());
        if (type->Descriptor().compare(FLastDesc, Qt::CaseInsensitive) == 0) DescView->setCurrentItem(item);
    }
    ShowChoice();
    return true;
}

void TMethImport_SEP1::ShowChoice()
{
    LBSelected->setText(Choose == 3 && !FList.isEmpty() ? FList.first() : ChosenFilesText());
    ButtonOK->setEnabled(Choose != 0 && !ImpDesc.isEmpty());
}

void TMethImport_SEP1::BTFilesClick()
{
    ChooseFiles(GetResString(2177), QStringLiteral("ImportSEP"));
}

void TMethImport_SEP1::BTDirClick()
{
    // AnDir, FList and Choose change together and only when the folder holds matching files; a
    // cancelled dialog or a folder without any leaves the earlier choice standing.
    QString folder = AnDir;
    if (SelectFolder(GetResString(1658), folder, QStringLiteral("ImportSEP"))) {
        QStringList files;
        GetFileList(folder, QLatin1String(FolderMask), files, false);
        if (!files.isEmpty()) {
            AnDir = folder;
            FList = files;
            Choose = 2;
        }
    }
    ShowChoice();
}

void TMethImport_SEP1::BTKatClick()
{
    QString file;
    if (ExecuteOpenDialog(GetResString(2219), file, QStringLiteral("ImportSEP"))) {
        FList = {file};
        // The value 3 makes ButtonOKClick tell the importer that the single entry of FList is a
        // catalogue and not a file to import itself.
        Choose = 3;
    }
    ShowChoice();
}

void TMethImport_SEP1::DescViewSelectItem()
{
    const QListWidgetItem* item = DescView->currentItem();
    ImpDesc = item ? item->data(Qt::UserRole).toString() : QString();
    // An empty selection, as when PrepareNode clears the list, must not overwrite the remembered
    // type, which is looked up right after that.
    if (!ImpDesc.isEmpty()) FLastDesc = ImpDesc;
    ShowChoice();
}

void TMethImport_SEP1::ButtonOKClick()
{
    if (!Database || !PrjObj || Choose == 0 || ImpDesc.isEmpty()) return;
    // The tree learns of what was imported also when a file stops the run.
    struct TRefreshTree {
        TMethImport_SEP1& Form;
        ~TRefreshTree()
        {
            if (!Form.PrjKnoten) return;
            Form.PrjKnoten->CheckForNewLTP(Form.ImpDesc);
            if (auto* project = dynamic_cast<TYOMDB_Project*>(Form.PrjKnoten->GetProjektKnoten()))
                project->RefreshOpenQuerys();
        }
    };
    {
        // The inner block ends the guard's life before ImportDone, so the tree is refreshed while
        // ImpDesc still names the imported type. If Execute throws, the guard still refreshes,
        // ImportDone is skipped and the exception travels on.
        TRefreshTree refresh{*this};
        TQuarvoSEP1Import(*Database, PrjObj->GetProjectID()).Execute(FList, ImpDesc, Choose == 3);
    }
    ImportDone(2450);
}
