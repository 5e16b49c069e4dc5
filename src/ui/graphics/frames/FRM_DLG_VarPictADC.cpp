#include "ui/graphics/frames/FRM_DLG_VarPictADC.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/main/YOM_DocumentArchive.h"

#include <QTreeWidget>

namespace {

constexpr int kADCWidth = 360;
constexpr int kADCHeight = 420;
constexpr int kSelHeight = 56;
constexpr int kHelpTopic = 1293;
// The tree item's role that holds its chosen text.
constexpr int kChosenRole = Qt::UserRole + 1;

void SetImage(QTreeWidgetItem* Item, int Image)
{
    if (GlobalImageListsCreated() && Image >= 0) Item->setIcon(0, QuarvoImages(qil_Properties).Pixmap(Image));
}

}  // namespace

QString GrfADCFullFolderName(const QStringList& NamesFromRoot)
{
    QString path;
    for (const QString& name : NamesFromRoot)
        path += QLatin1Char('\\') + name;
    return QLatin1Char('\\') + path + QLatin1Char('\\');
}

TDlgVarPictADC::TDlgVarPictADC(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgVarPictADC"));
    setWindowTitle(QStringLiteral("Search document"));
    resize(kADCWidth, kADCHeight);
    PNSel = new TQuarvoPanel(this);
    PNSel->setObjectName(QStringLiteral("PNSel"));
    PNSel->setGeometry(0, 0, kADCWidth, kSelHeight);
    GBADC = GrfGroup(PNSel, "GBADC", 8, 4, kADCWidth - 16, kSelHeight - 8, QStringLiteral("Link"));
    RBADCDB = GrfRadio(GBADC, "RBADCDB", 8, 20, 80, QStringLiteral("Database"));
    RBADCPrj = GrfRadio(GBADC, "RBADCPrj", 90, 20, 70, QStringLiteral("Project"));
    RBADCLoc = GrfRadio(GBADC, "RBADCLoc", 162, 20, 64, QStringLiteral("Object"));
    RBADCInv = GrfRadio(GBADC, "RBADCInv", 228, 20, 112, QStringLiteral("Measurement point"));
    ADCTreeView = new QTreeWidget(this);
    ADCTreeView->setObjectName(QStringLiteral("ADCTreeView"));
    ADCTreeView->setHeaderHidden(true);
    ADCTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ADCTreeView->setIconSize(QSize(16, 16));
    auto button = [this](const char* Name, const QString& Caption) {
        auto* b = new TQuarvoButton(this);
        b->setObjectName(QLatin1String(Name));
        b->setText(Caption);
        b->resize(80, 25);
        return b;
    };
    ButtonOK = button("ButtonOK", QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    ButtonCancel = button("ButtonCancel", QStringLiteral("Cancel"));
    ButtonHelp = button("ButtonHelp", QStringLiteral("&Help"));
    for (TQuarvoRadioButton* rb : {RBADCDB, RBADCPrj, RBADCLoc, RBADCInv})
        connect(rb, &QRadioButton::clicked, this, [this] { ShowDocuments(); });
    connect(ADCTreeView, &QTreeWidget::itemSelectionChanged, this, [this] { SetOKEnabling(); });
    connect(ADCTreeView, &QTreeWidget::itemDoubleClicked, this, [this] { TryAccept(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { TryAccept(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
}

TDlgVarPictADC::~TDlgVarPictADC() = default;

void TDlgVarPictADC::Prepare(TYClass_PictureDataSource* Source, bool ShowLink,
                             TYClass_GraphicElementar* Element)
{
    FSource = Source;
    PNSel->setVisible(ShowLink);
    const int top = ShowLink ? kSelHeight : 0;
    ADCTreeView->setGeometry(8, top + 4, width() - 16, height() - top - 48);
    ButtonOK->move(width() - 264, height() - 36);
    ButtonCancel->move(width() - 176, height() - 36);
    ButtonHelp->move(width() - 88, height() - 36);

    FElement = Element ? Element : GrfAbove<TYClass_GraphicElementar>(Source);
    FDatabase = FElement ? FElement->GetDATA_Database() : nullptr;
    FObject = FElement ? FElement->GetDATA_FirstObject() : nullptr;
    FMesINVID = FElement && FObject ? FElement->DATA_GetMesPointINVID(0) : QString();
    FProjectID = FElement ? FElement->GetDATA_ProjectID() : QString();
    FProjectName.clear();
    const TYClass_ProjectParams* project =
        FDatabase && !FProjectID.isEmpty() ? FDatabase->PROJECT_FindParams(FProjectID) : nullptr;
    if (project) FProjectName = project->PrjName();
    const bool hasObject = FObject != nullptr;
    const bool hasProject = project != nullptr;
    RBADCLoc->setEnabled(hasObject);
    RBADCInv->setEnabled(hasObject);
    RBADCPrj->setEnabled(hasProject || hasObject);
    // The level is lowered to what the element has on the buttons only: the
    // source changes on OK, so that Cancel leaves it as it was.
    TGraphPictureADCLink link = Source ? Source->PictureADCLink() : gpadcl_database;
    if (!hasObject && !hasProject)
        link = gpadcl_database;
    else if (!hasObject && link > gpadcl_project)
        link = gpadcl_project;
    (link == gpadcl_invid      ? RBADCInv
     : link == gpadcl_location ? RBADCLoc
     : link == gpadcl_project  ? RBADCPrj
                               : RBADCDB)
        ->setChecked(true);
    ShowDocuments();
}

TGraphPictureADCLink TDlgVarPictADC::CheckedLink() const
{
    if (RBADCInv->isChecked()) return gpadcl_invid;
    if (RBADCLoc->isChecked()) return gpadcl_location;
    if (RBADCPrj->isChecked()) return gpadcl_project;
    return gpadcl_database;
}

void TDlgVarPictADC::ShowDocuments()
{
    ADCTreeView->clear();
    FDocuments.reset();
    SetOKEnabling();
    IQuarvoDocumentArchive* archive = QuarvoDocumentArchive();
    if (!FDatabase || !FDatabase->FHasDocumentTables || !archive) return;
    const TGraphPictureADCLink link = CheckedLink();
    const QString basic = FObject ? FObject->ObjectINVID() : FProjectID;
    QString prjID;
    QString invID;
    TYClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(link, basic, FMesINVID, prjID, invID);
    std::unique_ptr<IADCDocumentsOfObject> documents = archive->CreateDocumentsOfObject();
    documents->PRJID = prjID;
    documents->INVID = invID;
    {
        IQuarvoActionWindow* progress = QuarvoActionWindow();
        if (progress) progress->Start(QStringLiteral("Load document data"), 0, 0);
        try {
            archive->ReadDocumentsOfObject(*FDatabase, *documents);
        } catch (...) {
            if (progress) progress->Stop();
            throw;
        }
        if (progress) progress->Stop();
    }
    QString caption;
    int image = 25;
    TYClass_QuarvoObject* object = FObject ? FObject->LoadedObject() : nullptr;
    switch (link) {
    case gpadcl_database: caption = FDatabase->DatabaseName(); break;
    case gpadcl_project:
        caption = FProjectName.isEmpty() ? prjID : FProjectName;
        image = 99;
        break;
    case gpadcl_location:
        caption = object ? object->GENDATA_GetLongName() : invID;
        image = 97;
        break;
    case gpadcl_invid:
        caption = object && !FMesINVID.isEmpty() ? object->INVID_GetLongName(FMesINVID) : invID;
        image = 98;
        break;
    }
    auto* root = new QTreeWidgetItem(ADCTreeView, QStringList{caption});
    SetImage(root, image);
    if (const IADCStructureNode* structure = documents->Root())
        AddStructure(root, *structure, QStringList{structure->NodeName()});
    FDocuments = std::move(documents);
    root->setExpanded(true);
    ADCTreeView->setCurrentItem(root);
    SetOKEnabling();
}

void TDlgVarPictADC::AddStructure(QTreeWidgetItem* Parent, const IADCStructureNode& Node,
                                  const QStringList& Path)
{
    for (int i = 0; i < Node.ChildCount(); ++i) {
        const IADCStructureNode* child = Node.Child(i);
        if (!child) continue;
        const bool folder = child->NodeType() == AdcTet_Folder;
        const IADCDocumentItem* document = child->DocumentItem();
        const QString caption = folder || !document ? child->NodeName() : document->ADC_NAME();
        auto* item = new QTreeWidgetItem(Parent, QStringList{caption});
        SetImage(item, child->ImageIndex());
        const QStringList path = folder ? Path + QStringList{child->NodeName()} : Path;
        item->setData(0, kChosenRole, folder ? GrfADCFullFolderName(path) : caption);
        if (folder) AddStructure(item, *child, path);
    }
}

QString TDlgVarPictADC::ChosenText() const
{
    const QList<QTreeWidgetItem*> selected = ADCTreeView->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(0, kChosenRole).toString();
}

void TDlgVarPictADC::SetOKEnabling()
{
    ButtonOK->setEnabled(!ChosenText().isEmpty());
}

void TDlgVarPictADC::TryAccept()
{
    const QString text = ChosenText();
    if (text.isEmpty() || !FSource) return;
    FSource->SetPictureADCLink(CheckedLink());
    FSource->SetPictureSourceMacro(text);
    accept();
}

bool ShowVarPictADCDialog(QWidget* Parent, TYClass_PictureDataSource* Source, bool ShowLink,
                          TYClass_GraphicElementar* Element)
{
    TDlgVarPictADC dlg(Parent ? Parent->window() : nullptr);
    dlg.Prepare(Source, ShowLink, Element);
    if (Parent) dlg.move(Parent->mapToGlobal(Parent->rect().center()) - dlg.rect().center());
    return dlg.exec() == QDialog::Accepted;
}
