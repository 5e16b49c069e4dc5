/*
 * Runs a three-step choice, from database to project to object, in which each step fills the list
 * for the next. SelectWellDesignSource is the entry: it checks the destination, calls FormShow to
 * fill the first list, runs the dialog and moves the loaded object out. A database click sets
 * SourceDB and clears what depends on it; a project click sets SourcePrj and SourceDatabase, which
 * ListObjects and ButtonOKClick rely on. The captions chosen last live in static members, so
 * FormShow can replay both clicks when a new dialog opens.
 */
#include "ui/editors/object/DLG_GetAusbau.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

const QString& Caption()
{
    static const QString text = QStringLiteral("Copy well-design data from another object");
    return text;
}

// The text between the square brackets of a caption; -1 without one.
qint32 ObjectIDOfCaption(const QString& Text)
{
    // Searching from the end skips brackets that belong to the object's name: "B1 [old]    [42]"
    // gives 42. A closing bracket before the last opening one, or text that is no number, gives
    // -1.
    const qsizetype open = Text.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Text.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close <= open) return -1;
    bool ok = false;
    const qint32 id = Text.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? id : -1;
}

TQuarvoListView* NewList(QWidget* Parent, const char* Name)
{
    auto* list = new TQuarvoListView(Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->setColumnCount(1);
    list->setRootIsDecorated(false);
    list->setHeaderHidden(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QuarvoImages(qil_Properties).Size());
    return list;
}

}  // namespace

// Every widget is created with the dialog as parent, so Qt deletes them with it. Destination is
// kept as a reference and must outlive the dialog. The lists stay empty until FormShow is called.
TDlgGetAusbau::TDlgGetAusbau(QWidget* Parent, TYClass_QuarvoEditObject& Destination, TYOM_Elementar* Node)
    : TQuarvoDlgForm(Parent), DestinationObject(Destination), FNode(Node), FLBText(new QLabel(this)),
      FLBDatabase(new QLabel(this)), LBPrj(new QLabel(this)), LBObj(new QLabel(this)),
      FDBListView(NewList(this, "DBListView")), FPrjListView(NewList(this, "PrjListView")),
      FLocListView(NewList(this, "LocListView")), FButtonOK(new QPushButton(QStringLiteral("OK"), this)),
      FButtonCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("TDlgGetAusbau"));
    setWindowTitle(Caption());
    FLBText->setText(
        QStringLiteral("Choose the object from which you want to incorporate well design data:"));
    FLBDatabase->setText(QStringLiteral("Database:"));
    LBPrj->setObjectName(QStringLiteral("LBPrj"));
    LBPrj->setText(QStringLiteral("Project:"));
    LBObj->setObjectName(QStringLiteral("LBObj"));
    LBObj->setText(QStringLiteral("Object:"));
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // OK stays off until ListObjects has found at least one object to offer.
    FButtonOK->setEnabled(false);
    FButtonOK->setDefault(true);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(FDBListView, &QTreeWidget::itemClicked, this, [this] { DBListViewClick(); });
    connect(FPrjListView, &QTreeWidget::itemClicked, this, [this] { PrjListViewClick(); });
    // A double click takes the same path as OK, so ButtonOKClick has to do its own checks and
    // can't rely on the button's state.
    connect(FLocListView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    connect(FButtonOK, &QPushButton::clicked, this, &TDlgGetAusbau::ButtonOKClick);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout;
    grid->addWidget(FLBDatabase, 0, 0);
    grid->addWidget(LBPrj, 0, 1);
    grid->addWidget(LBObj, 0, 2);
    grid->addWidget(FDBListView, 1, 0);
    grid->addWidget(FPrjListView, 1, 1);
    grid->addWidget(FLocListView, 1, 2);
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBText);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(720, 380);
}

// Defined here because the header only forward-declares the type SourceObject points to.
TDlgGetAusbau::~TDlgGetAusbau() = default;

void TDlgGetAusbau::FormShow()
{
    FDBListView->clear();
    FDatabases.clear();
    // The configured databases of the node's tree; a tree without its
    // databases root (a node of its own) offers the node's database.
    TYOMDB_Databases* root = nullptr;
    // Climbs from the node towards the top of the tree and stops at the first databases root; a
    // null FNode ends the loop at once and leaves the list empty.
    for (TYOM_Elementar* node = FNode; node && !root; node = node->ParentKnoten())
        root = dynamic_cast<TYOMDB_Databases*>(node);
    if (root) {
        FDatabases = root->DatabaseNodes();
    } else if (auto* own = dynamic_cast<TYOMDB_Database*>(FNode ? FNode->GetDataBaseKnoten() : nullptr)) {
        FDatabases << own;
    }
    QTreeWidgetItem* remembered = nullptr;
    for (int i = 0; i < FDatabases.size(); ++i) {
        QTreeWidgetItem* item = FDBListView->AddSimpleItem(FDatabases[i]->GetUserClassName());
        // The item carries its index in FDatabases, which DBListViewClick uses to get back to the
        // node. List and FDatabases must therefore be rebuilt together, as done here.
        item->setData(0, Qt::UserRole, i);
        item->setIcon(0, QuarvoImages(qil_Properties).Icon(FDatabases[i]->GetImageIndex()));
        // With equal captions the first one wins.
        if (!remembered && item->text(0) == LastDatabaseCaption) remembered = item;
    }
    if (!remembered) return;
    FDBListView->setCurrentItem(remembered);
    // Setting the current item in code emits no itemClicked, so the handler is called directly to
    // fill the project list.
    DBListViewClick();
}

void TDlgGetAusbau::DBListViewClick()
{
    QTreeWidgetItem* item = FDBListView->currentItem();
    if (!item) return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= FDatabases.size()) return;
    SourceDB = FDatabases[index];
    LastDatabaseCaption = item->text(0);
    // Everything that depended on the former database goes first. Without this, objects of the old
    // project could still be picked while SourceDB already points to the new database.
    FPrjListView->clear();
    FLocListView->clear();
    FButtonOK->setEnabled(false);
    SourcePrj = nullptr;
    // Expanding the node opens the database and lists its projects.
    SourceDB->TreeViewUI_ExpandNode(false);
    // Read only after the node was expanded, since that is what opens the database.
    SourceDatabase = SourceDB->NodeDatabase();
    const TYClass_UserRights* rights = SourceDatabase ? SourceDatabase->UserRights() : nullptr;
    QTreeWidgetItem* remembered = nullptr;
    for (TYOMDB_Project* project : SourceDB->ProjectNodes()) {
        // Projects hidden from this user are never offered.
        if (rights && rights->IsHiddenProject(project->PrjID())) continue;
        // The project ID travels as the row's description; PrjListViewClick reads it back with
        // SelectedDesc, so the visible caption needn't be unique.
        QTreeWidgetItem* row =
            FPrjListView->AddDescItem(project->GetUserClassName(), project->PrjID(), nullptr);
        row->setIcon(0, QuarvoImages(qil_Properties).Icon(99));
        if (!remembered && row->text(0) == LastProjectName) remembered = row;
    }
    if (!remembered) return;
    FPrjListView->setCurrentItem(remembered);
    PrjListViewClick();
}

void TDlgGetAusbau::PrjListViewClick()
{
    QString id;
    // Runs after a click and from DBListViewClick; without a database, a current row or an ID it
    // leaves the state untouched.
    if (!SourceDB || !FPrjListView->currentItem() || !FPrjListView->SelectedDesc(id) || id.isEmpty()) return;
    TYOMDB_Project* node = SourceDB->ProjektNeeded(id);
    if (!node) return;
    node->TreeViewUI_ExpandNode(false);
    SourcePrj = node->GetProjekt();
    // From here on the project's own database counts, for listing the objects as well as for
    // loading the chosen one.
    SourceDatabase = node->GetDatabase();
    // Remembered only once the project node was found, so a failed lookup keeps the earlier name.
    LastProjectName = FPrjListView->currentItem()->text(0);
    ListObjects();
}

void TDlgGetAusbau::ListObjects()
{
    FLocListView->clear();
    FButtonOK->setEnabled(false);
    if (!SourceDatabase || !SourcePrj) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back however the function is left; override cursors stack, so
    // each set needs its restore.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    QuarvoPtr<TYClass_Table> locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    const QString project = SourcePrj->GetProjectID();
    SourceDatabase->PROJECT_GetLocationList(project, *locations);
    // The columns are looked up by name once, before the loop, so their order in the table doesn't
    // matter.
    const int id = locations->FindFieldIndex(QStringLiteral("LOCID"));
    const int type = locations->FindFieldIndex(QStringLiteral("LOCTYPE"));
    const int name = locations->FindFieldIndex(QStringLiteral("LONGNAME"));
    const QIcon icon = QuarvoImages(qil_Properties).Icon(97);
    for (int i = 0; i < locations->GetRecordCount(); ++i) {
        const TYClass_Record* r = locations->GetRecord(i);
        // Trimmed because the ID is compared as text with the destination's number and then
        // written into the caption. The comparison needs project and ID to match: for object 12 of
        // project P1, object 12 of P2 is still offered.
        const QString objectID = r->GetValue(id).trimmed();
        // The edited object never gives its design to itself.
        if (project == DestinationObject.ProjectID() &&
            objectID == QString::number(DestinationObject.ObjectID()))
            continue;
        // The destination decides by the type of the other object whether it can take its data.
        if (!DestinationObject.WELL_CanAssignData(r->GetValue(type).trimmed())) continue;
        // The ID in the last brackets is the row's only link to its object. ObjectIDOfCaption
        // parses it again, so both must change together.
        QTreeWidgetItem* item = FLocListView->AddSimpleItem(
            r->GetValue(name).trimmed() + QStringLiteral("    [") + objectID + QLatin1Char(']'));
        item->setIcon(0, icon);
    }
    // Enabled means that there are rows, not that one is selected; ButtonOKClick checks the
    // selection.
    FButtonOK->setEnabled(FLocListView->Count() > 0);
}

void TDlgGetAusbau::ButtonOKClick()
{
    QTreeWidgetItem* item = FLocListView->currentItem();
    if (!item || !SourceDatabase || !SourcePrj) return;
    const qint32 id = ObjectIDOfCaption(item->text(0));
    if (id < 0) return;
    // A project hidden meanwhile gives nothing.
    if (const TYClass_UserRights* rights = SourceDatabase->UserRights();
        rights && rights->IsHiddenProject(SourcePrj->GetProjectID()))
        return;
    SourceObject = TYClass_QuarvoEditObject::Edit_Create(SourceDatabase);
    TLTO_TabSet skip;
    skip.set(11);
    TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(
        *SourceDatabase, *SourceObject, SourcePrj->GetProjectID(), id, TLTO_TabSet(), skip,
        ObjectLoadOption(oblopt_LockMeasurementPoints), QString());
    // Only the presence of data counts for the source; the locked flag is filled by the call but
    // not used here.
    bool locked = false;
    if (SourceObject->WELL_HasData(locked)) {
        accept();
        return;
    }
    // Dropping the object keeps SourceObject null unless a load ended in accept, which
    // SelectWellDesignSource tests. The dialog stays open for another choice.
    SourceObject.reset();
    ShowMessageDlg(QStringLiteral("The chosen object has no well-design data"), Caption(), mtInformation);
}

bool SelectWellDesignSource(QuarvoPtr<TYClass_QuarvoEditObject>& Source,
                            TYClass_QuarvoEditObject& Destination, TYOM_Elementar* Node)
{
    bool locked = false;
    // A destination without well data needs no question. Locked data ends the call before the user
    // is asked, as a confirmation couldn't change the outcome.
    if (Destination.WELL_HasData(locked)) {
        if (locked) {
            ShowMessageDlg(
                QStringLiteral("The current well design conatins measurement points with measurements "
                               "and can therefore not be replaced."),
                Caption(), mtError);
            return false;
        }
        // No is the default button, and any answer but Yes ends the call. This function deletes
        // nothing itself; it only obtains the source.
        const TQuarvoMsgDlgButtons buttons = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
        if (ShowMessageDlgPos(QStringLiteral("The current object contains well-design data. These will be "
                                             "deleted. Proceed?"),
                              Caption(), mtConfirmation, buttons, MsgDlgDefaultButtonPos(buttons, mbNo), 0,
                              -1, -1, ewpt_Center) != mrYes)
            return false;
    }
    auto dialog = std::make_unique<TDlgGetAusbau>(QApplication::activeWindow(), Destination, Node);
    dialog->MoveToParentCenter();
    // FormShow is called by hand and must come before exec, or the dialog would open with empty
    // lists.
    dialog->FormShow();
    if (dialog->exec() != QDialog::Accepted || !dialog->SourceObject) return false;
    // Moved out before the dialog is destroyed at the end of the function. On every path that
    // returns false, Source keeps its former value.
    Source = std::move(dialog->SourceObject);
    return true;
}
