#include "ui/editors/object/TMethImport_SEP1.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/object/QuarvoSEP1Import.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QString TMethImport_SEP1::FLastDesc;

TMethImport_SEP1::TMethImport_SEP1(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethImport_SEP1"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(32));
    auto* texts = new QVBoxLayout;
    TracingCaption = new QLabel(this);
    QFont bold = TracingCaption->font();
    bold.setBold(true);
    TracingCaption->setFont(bold);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    texts->addWidget(TracingCaption);
    texts->addWidget(LBHelp);
    head->addWidget(image, 0, Qt::AlignTop);
    head->addLayout(texts, 1);
    layout->addLayout(head);

    auto* what = new QGroupBox(this);
    what->setObjectName(QStringLiteral("GBWhat"));
    auto* whatLayout = new QVBoxLayout(what);
    LBWhat = new QLabel(what);
    whatLayout->addWidget(LBWhat);
    auto* choices = new QHBoxLayout;
    BTFiles = new QPushButton(what);
    BTDir = new QPushButton(what);
    BTKat = new QPushButton(what);
    choices->addWidget(BTFiles);
    choices->addWidget(BTDir);
    choices->addWidget(BTKat);
    whatLayout->addLayout(choices);
    auto* chosen = new QHBoxLayout;
    LBAuswahl = new QLabel(what);
    LBSelected = new QLabel(what);
    chosen->addWidget(LBAuswahl);
    chosen->addWidget(LBSelected, 1);
    whatLayout->addLayout(chosen);
    layout->addWidget(what);

    auto* into = new QGroupBox(this);
    into->setObjectName(QStringLiteral("GBInTo"));
    auto* intoLayout = new QVBoxLayout(into);
    LBInTo = new QLabel(into);
    LBInTo->setWordWrap(true);
    DescView = new QListWidget(into);
    intoLayout->addWidget(LBInTo);
    intoLayout->addWidget(DescView);
    layout->addWidget(into, 1);

    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(this);
    ButtonOK = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(TracingCaption, "TracingCaption");
    name(LBHelp, "LBHelp");
    name(LBAuswahl, "LBAuswahl");
    name(LBSelected, "LBSelected");
    name(BTFiles, "BTFiles");
    name(BTDir, "BTDir");
    name(BTKat, "BTKat");
    name(DescView, "DescView");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");
    const auto guarded = [this](void (TMethImport_SEP1::*Handler)()) {
        return [this, Handler] {
            try {
                (this->*Handler)();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        };
    };
    connect(BTFiles, &QPushButton::clicked, this, guarded(&TMethImport_SEP1::BTFilesClick));
    connect(BTDir, &QPushButton::clicked, this, guarded(&TMethImport_SEP1::BTDirClick));
    connect(BTKat, &QPushButton::clicked, this, guarded(&TMethImport_SEP1::BTKatClick));
    connect(ButtonOK, &QPushButton::clicked, this, guarded(&TMethImport_SEP1::ButtonOKClick));
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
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
    for (int i = 0; list && i < list->Count(); ++i) {
        const TYClass_ObjectType* type = list->ObjectType(i);
        if (!type->GetItemOption(3, otob_SEP1Compatible) || !type->CanCreate()) continue;
        auto* item = new QListWidgetItem(type->GetDisplayNameCLDefault(), DescView);
        item->setData(Qt::UserRole, type->Descriptor());
        if (type->Descriptor().compare(FLastDesc, Qt::CaseInsensitive) == 0) DescView->setCurrentItem(item);
    }
    ShowChoice();
    return true;
}

void TMethImport_SEP1::ShowChoice()
{
    QString text = GetResString(2454);
    if (Choose == 1 && !FList.isEmpty())
        text = FList.first() + QStringLiteral("  ...");
    else if (Choose == 2)
        text = AnDir;
    else if (Choose == 3 && !FList.isEmpty())
        text = FList.first();
    LBSelected->setText(text);
    ButtonOK->setEnabled(Choose != 0 && !ImpDesc.isEmpty());
}

void TMethImport_SEP1::BTFilesClick()
{
    QString file;
    QStringList files;
    if (ExecuteOpenFilesDialog(GetResString(2177), file, QStringLiteral("ImportSEP"), &files,
                               ofno_AllowMultiSelect) &&
        !files.isEmpty()) {
        FList = files;
        Choose = 1;
    }
    ShowChoice();
}

void TMethImport_SEP1::BTDirClick()
{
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
        Choose = 3;
    }
    ShowChoice();
}

void TMethImport_SEP1::DescViewSelectItem()
{
    const QListWidgetItem* item = DescView->currentItem();
    ImpDesc = item ? item->data(Qt::UserRole).toString() : QString();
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
        TRefreshTree refresh{*this};
        TQuarvoSEP1Import(*Database, PrjObj->GetProjectID()).Execute(FList, ImpDesc, Choose == 3);
    }
    ShowMessageDlg(GetResString(2456), GetResString(2450), mtInformation);
    FList.clear();
    Choose = 0;
    ShowChoice();
}
