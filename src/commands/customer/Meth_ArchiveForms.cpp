/*
 * Provides the windows that carry objects of a working database into an archive database. The
 * shared base form takes the tree node, lists the archives and keeps the chosen one; the derived
 * forms add options where they have them and pass the objects, as IDs and names, to a run that
 * fills a protocol. A node and its source database must be prepared first, as the handlers return
 * at once without them. The move form closes after its protocol, the other import forms stay open,
 * and the KEBZ form has a second page where layer versions are ticked before the update.
 */
#include "commands/customer/Meth_ArchiveForms.h"

#include "commands/customer/Dlg_SelectProjectFromDB.h"
#include "commands/customer/Meth_VEKT_ImportExtDataRun.h"
#include "commands/customer/Meth_VEKT_MoveToArchiveRun.h"
#include "commands/customer/Meth_XR_ImportToArchiveRun.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Wait cursor for the life of the object. Qt stacks override cursors, so a set needs its matching
// restore; the destructor also does it when a run raises. The forms give it a block of its own
// that ends before a dialog opens.
struct TArchiveBusyCursor {
    TArchiveBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TArchiveBusyCursor() { QApplication::restoreOverrideCursor(); }
};

// A button's handler: what it raises goes to the error dialog, the window
// stays open.
template <class TForm>
void ConnectArchiveButton(QPushButton* Button, TForm* Form, void (TForm::*Handler)())
{
    // Form is the context object, so the connection ends with it and the captured pointer is not
    // used after its destruction. If Handler is virtual, the call lands in the override of the
    // actual form, although the base constructor made the connection.
    QObject::connect(Button, &QPushButton::clicked, Form, [Form, Handler] {
        // Qt does not expect exceptions to leave a slot, so they end here. The rest of the handler
        // is skipped then, for example the display of the protocol.
        try {
            (Form->*Handler)();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

// Looks at Node itself first and then climbs through the parents; a null Node or a chain without a
// database node gives nullptr.
TYOMDB_Database* ArchiveDatabaseNodeOf(TYOM_Elementar* Node)
{
    for (TYOM_Elementar* p = Node; p; p = p->ParentKnoten())
        if (auto* db = dynamic_cast<TYOMDB_Database*>(p)) return db;
    return nullptr;
}

// Made without a caption, which the caller sets later.
QCheckBox* ArchiveCheckBox(QWidget* Parent, QLayout* Layout, const char* Name, bool Checked)
{
    auto* box = new QCheckBox(Parent);
    box->setObjectName(QLatin1String(Name));
    box->setChecked(Checked);
    Layout->addWidget(box);
    return box;
}

// Radio buttons with the same parent exclude each other by Qt's default, so Parent decides which
// of them form one choice.
QRadioButton* ArchiveRadio(QWidget* Parent, QLayout* Layout, const char* Name, const QString& Text)
{
    auto* radio = new QRadioButton(Text, Parent);
    radio->setObjectName(QLatin1String(Name));
    Layout->addWidget(radio);
    return radio;
}

}  // namespace

// ---- TArchiveDatabaseList --------------------------------------------------------------------------

TArchiveDatabaseList::TArchiveDatabaseList(QWidget* Parent, int ColumnWidth) : TQuarvoCxTreeList(Parent)
{
    setObjectName(QStringLiteral("DBListView"));
    // A tree widget starts with one column; it is taken away so that the column added next becomes
    // the first.
    setColumnCount(0);
    AddColumn(GetResString(9116), ColumnWidth);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TArchiveDatabaseList::FillExcept(TYOMDB_Databases& Databases, const QString& WorkingName)
{
    // The items of an earlier fill go first, so a repeated preparation does not list the databases
    // twice.
    clear();
    Databases.ListViewUI_AddDatabases(static_cast<TYE_CustomListViewHandler&>(ListViewHandler()),
                                      TYOMDB_DatabasesAddOption(0), WorkingName);
}

TYOMDB_Database* TArchiveDatabaseList::SelectedDatabaseNode() const
{
    QTreeWidgetItem* item = Selected();
    // No selection and an item whose object is not a database node both give nullptr, which
    // DBListViewClick turns into a disabled OK button.
    return item ? dynamic_cast<TYOMDB_Database*>(QuarvoItemObject(item)) : nullptr;
}

// Turns the node into plain records of project ID, object ID and name. A location node gives
// exactly one; another node is read through its query, and a missing or unexecuted query gives an
// empty list. Null results are skipped: of three results with the second one null, two records
// remain.
QList<TArchiveRunObject> ArchiveNodeObjects(TYOM_Elementar& Node)
{
    if (auto* location = dynamic_cast<TYOMDB_Object*>(&Node))
        return {{location->PRJ_ID(), location->LOC_ID(), location->GetUserClassName()}};
    QList<TArchiveRunObject> objects;
    TYClass_YQQuery* query = Node.ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted()) return objects;
    for (int i = 0; i < query->ObjectCount(); ++i)
        if (const TYClass_YQResultObject* result = query->ObjectAt(i))
            objects.append({result->PRJID(), result->LocationID(), result->VisName()});
    return objects;
}

// ---- TMeth_ArchiveTransferForm ---------------------------------------------------------------------

TMeth_ArchiveTransferForm::TMeth_ArchiveTransferForm(QWidget* Parent, int MethodImage, int ListColumnWidth)
    : TQuarvoMethodForm(Parent)
{
    // Holds the head and the archive page one below the other; the KEBZ form adds its second page
    // here.
    FMain = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    MethodIcon->setPixmap(QuarvoImages(qil_Methods).Pixmap(MethodImage));
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    head->addWidget(MethodIcon, 0, Qt::AlignTop);
    head->addWidget(LBHelp, 1);
    FMain->addLayout(head);
    FArchivePage = new QWidget(this);
    FArchivePage->setObjectName(QStringLiteral("PanSelectArchive"));
    auto* page = new QVBoxLayout(FArchivePage);
    page->setContentsMargins(0, 0, 0, 0);
    LBDB = new QLabel(FArchivePage);
    DBListView = new TArchiveDatabaseList(FArchivePage, ListColumnWidth);
    page->addWidget(LBDB);
    page->addWidget(DBListView, 1);
    // Left empty between the list and the buttons. The derived constructors run later, yet the
    // options they add here still land above the buttons.
    FOptions = new QVBoxLayout;
    page->addLayout(FOptions);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(FArchivePage);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(FArchivePage);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    page->addLayout(buttons);
    FMain->addWidget(FArchivePage, 1);
    // Follows the selection instead of the mouse click, so moving through the list with the
    // keyboard updates DestDB too.
    connect(DBListView, &QTreeWidget::itemSelectionChanged, this, [this] { DBListViewClick(); });
    ConnectArchiveButton(ButtonOK, static_cast<TMeth_ArchiveTransferForm*>(this),
                         &TMeth_ArchiveTransferForm::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Drops what belongs to an earlier node, so it has to run before PrepareNode. Run afterwards, it
// would clear the node and the source, and the OK handlers would return without doing anything.
void TMeth_ArchiveTransferForm::InitMethodForm()
{
    DBKnoten = nullptr;
    SourceDatabase = nullptr;
    DestDB = nullptr;
    DatabasesNode = nullptr;
    ButtonOK->setEnabled(false);
    LBDB->setText(GetResStringColon(9116));
}

// Accepts only a location or an object query. The check for allowed changes comes before the
// database and the archive list are touched, and a refusal ends the preparation. A node without a
// database, or without a databases node above it, gives false as well.
bool TMeth_ArchiveTransferForm::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!dynamic_cast<TYOMDB_Object*>(node) && !dynamic_cast<TYOMDB_ObjectQuery*>(node)) return false;
    DBKnoten = node;
    if (TQuarvoMethods* keeper = QuarvoMethods(); keeper && !keeper->CheckAllowChange(true, true))
        return false;
    SourceDatabase = node->GetDatabase();
    if (!SourceDatabase) return false;
    DatabasesNode = nullptr;
    // Starts at the parent and stops at the nearest databases node, which then supplies the
    // archives on offer.
    for (TYOM_Elementar* p = node->ParentKnoten(); p && !DatabasesNode; p = p->ParentKnoten())
        DatabasesNode = dynamic_cast<TYOMDB_Databases*>(p);
    if (!DatabasesNode) return false;
    DBListView->FillExcept(*DatabasesNode, SourceDatabase->DatabaseName());
    // The refilled list has no choice yet. A DestDB from before would still be accepted by
    // OpenedArchive, so it is dropped together with the enabled button.
    DestDB = nullptr;
    ButtonOK->setEnabled(false);
    return true;
}

// Keeps DestDB and the button in step: when the selection goes, DestDB becomes nullptr and OK is
// disabled.
void TMeth_ArchiveTransferForm::DBListViewClick()
{
    DestDB = DBListView->SelectedDatabaseNode();
    ButtonOK->setEnabled(DestDB != nullptr);
}

// The handlers' way to an open archive. A node without a connection is turned down first; then the
// node is expanded, and the connection state is read only afterwards, so a database that did not
// open gives nullptr. The callers return in that case with the window still open, and another
// archive can be chosen.
TYClass_Database* TMeth_ArchiveTransferForm::OpenedArchive()
{
    if (!DestDB || !DestDB->HasConnection()) return nullptr;
    DestDB->TreeViewUI_ExpandNode(false);
    return DestDB->ConnectionIsOpen() ? DestDB->FDatabase : nullptr;
}

// ---- TMeth_VEKT_ImportExtData ----------------------------------------------------------------------

TMeth_VEKT_ImportExtData::TMeth_VEKT_ImportExtData(QWidget* Parent) : TMeth_ArchiveTransferForm(Parent, 95)
{
    setObjectName(QStringLiteral("Meth_VEKT_ImportExtData"));
    resize(501, 193);
}

void TMeth_VEKT_ImportExtData::CreateHintsAndTags()
{
    setWindowTitle(GetResString(9114));
    LBHelp->setText(GetResString(9115));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1659));
}

// There is no accept at the end: the window stays open after the protocol, and another click runs
// the import again with the archive selected by then.
void TMeth_VEKT_ImportExtData::ButtonOKClick()
{
    if (!DBKnoten || !SourceDatabase) return;
    TYClass_Database* archive = OpenedArchive();
    if (!archive) return;
    const QList<TArchiveRunObject> objects = ArchiveNodeObjects(*DBKnoten);
    // Declared outside the block below, as it is shown after the wait cursor has gone.
    TPTO_Protokoll protocol;
    {
        const TArchiveBusyCursor busy;
        VEKT_RunImportExtData(protocol, *SourceDatabase, *archive, objects, QDateTime::currentDateTime());
    }
    protocol.Show(GetResString(9114), GetResString(1653));
}

// ---- TMeth_VEKT_MoveToArchive ----------------------------------------------------------------------

TMeth_VEKT_MoveToArchive::TMeth_VEKT_MoveToArchive(QWidget* Parent) : TMeth_ArchiveTransferForm(Parent, 83)
{
    setObjectName(QStringLiteral("Meth_VEKT_MoveToArchive"));
    resize(501, 193);
}

void TMeth_VEKT_MoveToArchive::CreateHintsAndTags()
{
    setWindowTitle(GetResString(9119));
    // The help text of this window has no resource of its own.
    LBHelp->setText(QStringLiteral(
        "Mit dieser Methode werden fertig bearbeitete Bohrungen in das Projekt ihres TK25-Blattes der "
        "Archivdatenbank übertragen und in der Arbeitsdatenbank gelöscht. Wählen Sie die Archivdatenbank "
        "aus."));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
}

// This form needs the query node besides the fields of the base, because the tree selection moves
// there when a location goes away. It is looked up first, so without it the base's check for
// allowed changes is not reached.
bool TMeth_VEKT_MoveToArchive::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    TheQueryNode = node ? dynamic_cast<TYOMDB_ObjectQuery*>(node->GetLocQueryKnoten()) : nullptr;
    if (!TheQueryNode) return false;
    return TMeth_ArchiveTransferForm::PrepareNode();
}

// Selects the query node rather than a location node that the move may have removed, and asks for
// the focus to go to the tree.
void TMeth_VEKT_MoveToArchive::ExecuteModalOK(bool& TreeFocus)
{
    if (TheQueryNode) TheQueryNode->TreeViewUI_SelectNode();
    TreeFocus = true;
}

// The order of steps matters: the records are collected while the nodes still exist, then the run
// moves the objects, and only then is the tree brought in line with what the run reports.
void TMeth_VEKT_MoveToArchive::ButtonOKClick()
{
    if (!DBKnoten || !SourceDatabase || !TheQueryNode) return;
    TYClass_Database* archive = OpenedArchive();
    if (!archive) return;
    // Taken before the run because the list is needed again afterwards, to tell the tree which
    // objects went, when the node may be gone.
    const QList<TArchiveRunObject> objects = ArchiveNodeObjects(*DBKnoten);
    // The location node goes with its object: the query node is selected first.
    if (dynamic_cast<TYOMDB_Object*>(DBKnoten)) TheQueryNode->TreeViewUI_SelectNode();
    TPTO_Protokoll protocol;
    TVEKTMoveResult result;
    {
        const TArchiveBusyCursor busy;
        result =
            VEKT_RunMoveToArchive(protocol, *SourceDatabase, *archive, objects, QDateTime::currentDateTime());
    }
    // The deleted objects leave the tree; the touched projects show their queries again.
    TYOMDB_Database* working = ArchiveDatabaseNodeOf(TheQueryNode);
    // DBKnoten may be the node of a deleted object. Cleared before the tree drops its nodes, it
    // cannot be used again, and a further click would return at the first check.
    DBKnoten = nullptr;
    // Only objects listed in Moved leave the tree: with three objects passed and two of them
    // moved, ObjectWasDeleted is called twice and the third object stays.
    if (working)
        for (const TArchiveRunObject& object : objects)
            if (result.Moved.contains(object.ObjectID))
                working->ObjectWasDeleted(object.ProjectID, object.ObjectID);
    // A project without a node in the tree is passed over.
    if (DatabasesNode)
        for (const QString& project : result.Projects)
            if (TYOMDB_Project* node = DatabasesNode->SearchProjektKnoten(project)) node->RefreshOpenQuerys();
    protocol.Show(GetResString(9119), GetResString(1653));
    accept();
}

// ---- TMeth_XR_ImportToArchive ----------------------------------------------------------------------

TMeth_XR_ImportToArchive::TMeth_XR_ImportToArchive(QWidget* Parent) : TMeth_ArchiveTransferForm(Parent, 95)
{
    setObjectName(QStringLiteral("Meth_XR_ImportToArchive"));
    QVBoxLayout* options = OptionsLayout();
    GBLOC = new QGroupBox(this);
    auto* loc = new QVBoxLayout(GBLOC);
    loc->addWidget(new QLabel(
        QStringLiteral("Folgende Daten werden für bereits im Archiv vorhandene Objekte aktualisiert:"),
        GBLOC));
    // The four parts start ticked; their captions follow in CreateHintsAndTags.
    CBx_Coordinates = ArchiveCheckBox(GBLOC, loc, "CBx_Coordinates", true);
    CBx_GenData = ArchiveCheckBox(GBLOC, loc, "CBx_GenData", true);
    CBx_Casing = ArchiveCheckBox(GBLOC, loc, "CBx_Casing", true);
    CBx_Layers = ArchiveCheckBox(GBLOC, loc, "CBx_Layers", true);
    loc->addWidget(new QLabel(
        QStringLiteral("(Hinweis: Nicht im Archiv vorhandene Objekte werden dem Archiv hinzugefügt.)"),
        GBLOC));
    options->addWidget(GBLOC);
    GBMes = new QGroupBox(this);
    auto* mes = new QVBoxLayout(GBMes);
    // These are narrow literals with umlauts. fromUtf8 needs them compiled as UTF-8, otherwise the
    // letters come out wrong.
    for (const char* text : {"Die Messwerte der Objekte werden mit den Messwerten im Archiv abgeglichen.",
                             "Datensätze werden über das Datum der Messung zugeordnet.",
                             "Nicht im Archiv vorhandene Datensätze werden hinzugefügt.",
                             "Für bereits vorhandene Datensätze gilt die folgende Einstellung:"}) {
        auto* label = new QLabel(QString::fromUtf8(text), GBMes);
        label->setWordWrap(true);
        mes->addWidget(label);
    }
    CBx_MESImport = ArchiveCheckBox(GBMes, mes, "CBx_MESImport", true);
    CBx_MESImport->setText(QStringLiteral("Messwerte aktualisieren"));
    RBMes_Extend =
        ArchiveRadio(GBMes, mes, "RBMes_Extend",
                     QStringLiteral("Fehlende Datenfeldinhalte werden mit importierten Daten ergänzt"));
    RBMes_Replace =
        ArchiveRadio(GBMes, mes, "RBMes_Replace",
                     QStringLiteral("Messwerte werden im Archiv mit importierten Daten überschrieben"));
    RBMes_Ignore = ArchiveRadio(GBMes, mes, "RBMes_Ignore",
                                QStringLiteral("Vorhandene Datensätze werden nicht aktualisiert"));
    // The three radio buttons share GBMes as parent, so from here on exactly one of them is
    // checked.
    RBMes_Extend->setChecked(true);
    options->addWidget(GBMes);
    GBADC = new QGroupBox(this);
    auto* adc = new QVBoxLayout(GBADC);
    CBADC_SYN = ArchiveCheckBox(GBADC, adc, "CBADC_SYN", true);
    CBADC_SYN->setText(QStringLiteral("Vorhandene Dokumente aktualisieren"));
    CBADC_COP = ArchiveCheckBox(GBADC, adc, "CBADC_COP", true);
    CBADC_COP->setText(QStringLiteral("Neue Dokumente kopieren"));
    options->addWidget(GBADC);
    // Connected after the first tick was set, so the handler runs on later changes only. The radio
    // buttons start enabled, which fits the ticked box.
    connect(CBx_MESImport, &QCheckBox::toggled, this, [this] { CBx_MESImportClick(); });
    resize(613, 642);
}

void TMeth_XR_ImportToArchive::CreateHintsAndTags()
{
    setWindowTitle(GetResString(9114));
    LBHelp->setText(
        QStringLiteral("Mit dieser Methode werden extern bearbeitete Objektdaten in die Archivdatenbank "
                       "übernommen. Wählen Sie "
                       "die Archivdatenbank aus und legen Sie fest, welche Daten übernommen werden."));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1659));
    GBLOC->setTitle(GetResString(2142));
    CBx_Coordinates->setText(GetResString(2753));
    CBx_GenData->setText(GetResString(2142));
    CBx_Casing->setText(GetResString(2164));
    CBx_Layers->setText(GetResString(1158));
    GBMes->setTitle(GetResString(2441));
    GBADC->setTitle(GetResString(2857));
}

void TMeth_XR_ImportToArchive::CBx_MESImportClick()
{
    const bool on = CBx_MESImport->isChecked();
    RBMes_Extend->setEnabled(on);
    RBMes_Replace->setEnabled(on);
}

void TMeth_XR_ImportToArchive::ButtonOKClick()
{
    if (!DBKnoten || !SourceDatabase) return;
    TYClass_Database* archive = OpenedArchive();
    if (!archive) return;
    TXRImportOptions options;
    options.GenData = CBx_GenData->isChecked();
    options.Coordinates = CBx_Coordinates->isChecked();
    options.Layers = CBx_Layers->isChecked();
    options.Casing = CBx_Casing->isChecked();
    options.MESImport = CBx_MESImport->isChecked();
    // Extend is tested first, then Replace, and what remains is Ignore. With RBMes_Replace checked
    // the first test fails and the second gives ymirup_Replace. The mode is filled in even when
    // MESImport is false.
    options.MesUpdate = RBMes_Extend->isChecked()    ? ymirup_Extend
                        : RBMes_Replace->isChecked() ? ymirup_Replace
                                                     : ymirup_Ignore;
    options.UpdateDocuments = CBADC_SYN->isChecked();
    options.CopyNewDocuments = CBADC_COP->isChecked();
    // Lets the run ask for a project without knowing the dialog. The answer comes back through the
    // references: true with the ID and Keep set, false with both unchanged.
    options.SelectTargetProject = [archive](const QString& Question, QString& ProjectID, bool& Keep) {
        return SelectTargetProject(Question, *archive, ProjectID, Keep);
    };
    const QList<TArchiveRunObject> objects = ArchiveNodeObjects(*DBKnoten);
    TPTO_Protokoll protocol;
    // There is no TArchiveBusyCursor around this run: its callback can open the project dialog
    // midway, where the wait cursor would still show.
    XR_RunImportToArchive(protocol, *SourceDatabase, *archive, objects, options,
                          QDateTime::currentDateTime());
    protocol.Show(GetResString(9114), GetResString(1653));
}

// ---- TMeth_TIMRO_ImportExtData ---------------------------------------------------------------------

TMeth_TIMRO_ImportExtData::TMeth_TIMRO_ImportExtData(QWidget* Parent) : TMeth_ArchiveTransferForm(Parent, 95)
{
    setObjectName(QStringLiteral("Meth_TIMRO_ImportExtData"));
    GBx_Options = new QGroupBox(this);
    auto* box = new QVBoxLayout(GBx_Options);
    Lab_SVExists = new QLabel(GBx_Options);
    Lab_SVExists->setObjectName(QStringLiteral("Lab_SVExists"));
    box->addWidget(Lab_SVExists);
    RdB_ActionAsk = ArchiveRadio(GBx_Options, box, "RdB_ActionAsk", QString());
    RdB_ActionAutomatic = ArchiveRadio(GBx_Options, box, "RdB_ActionAutomatic", QString());
    // A panel of its own for the two automatic choices. It indents them, lets them be disabled in
    // one go and, as their parent, keeps them exclusive apart from the outer pair.
    Pan_ActionAutomatic = new QWidget(GBx_Options);
    Pan_ActionAutomatic->setObjectName(QStringLiteral("Pan_ActionAutomatic"));
    auto* automatic = new QVBoxLayout(Pan_ActionAutomatic);
    automatic->setContentsMargins(20, 0, 0, 0);
    RdB_SVChange = ArchiveRadio(Pan_ActionAutomatic, automatic, "RdB_SVChange", QString());
    RdB_SVAppend = ArchiveRadio(Pan_ActionAutomatic, automatic, "RdB_SVAppend", QString());
    box->addWidget(Pan_ActionAutomatic);
    CBxMES = ArchiveCheckBox(GBx_Options, box, "CBxMES", false);
    OptionsLayout()->addWidget(GBx_Options);
    CBxADC = ArchiveCheckBox(this, OptionsLayout(), "CBxADC", false);
    // The two groups of radio buttons choose apart.
    auto* ask = new QButtonGroup(this);
    ask->addButton(RdB_ActionAsk);
    ask->addButton(RdB_ActionAutomatic);
    // Disabling the panel does not change which inner button is checked, so SVChange still has a
    // definite value when asking is chosen.
    connect(RdB_ActionAutomatic, &QRadioButton::toggled, this,
            [this](bool On) { Pan_ActionAutomatic->setEnabled(On); });
    resize(501, 424);
}

// Without a configuration the mode is midTIMRO. It has to be read before CreateHintsAndTags, whose
// last step sets the controls for m_ImportMode.
void TMeth_TIMRO_ImportExtData::InitMethodForm()
{
    TMeth_ArchiveTransferForm::InitMethodForm();
    TYClass_QuarvoConfig* config = QuarvoConfig();
    m_ImportMode = config ? TModeImport(config->ConfigSpecialFunctions()->TIMROImportMode()) : midTIMRO;
}

void TMeth_TIMRO_ImportExtData::CreateHintsAndTags()
{
    setWindowTitle(GetResString(9114));
    LBHelp->setText(GetResString(9115));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1659));
    Lab_SVExists->setText(GetResString(9229));
    GBx_Options->setTitle(GetResString(1545));
    RdB_ActionAsk->setText(GetResString(9230));
    RdB_ActionAutomatic->setText(GetResString(9231));
    RdB_SVChange->setText(GetResString(9232));
    RdB_SVAppend->setText(GetResString(9233));
    CBxMES->setText(GetResString(7374));
    CBxADC->setText(GetResString(2968));
    SetImportMode(m_ImportMode);
}

// Puts the options into the starting state of a mode, dropping an earlier choice between asking
// and automatic or change and append. For midTIMRO append is hidden and change is checked; for
// midPELV append is checked and the document box hidden; another mode shows both and starts with
// append. CBxMES keeps its state.
void TMeth_TIMRO_ImportExtData::SetImportMode(TModeImport Mode)
{
    m_ImportMode = Mode;
    RdB_ActionAutomatic->setChecked(true);
    m_ActionAsk = false;
    RdB_SVAppend->setVisible(Mode != midTIMRO);
    CBxADC->setVisible(Mode != midPELV);
    CBxADC->setEnabled(Mode != midPELV);
    // The tick is cleared besides being hidden, so the box is unticked if a later mode shows it
    // again.
    if (Mode == midPELV) CBxADC->setChecked(false);
    if (Mode == midTIMRO) {
        RdB_SVChange->setChecked(true);
        m_SVChange = true;
    } else {
        RdB_SVAppend->setChecked(true);
        m_SVChange = false;
    }
}

// Reads the widgets and not the members; ButtonOKClick copies two of the values back into the
// members afterwards.
TTIMROImportOptions TMeth_TIMRO_ImportExtData::RunOptions() const
{
    TTIMROImportOptions options;
    options.Mode = m_ImportMode;
    options.ActionAsk = RdB_ActionAsk->isChecked();
    options.SVChange = RdB_SVChange->isChecked();
    options.CopyMeasurements = CBxMES->isChecked();
    // isHidden tells whether the box itself was hidden, whatever its window does. isVisible would
    // also be false while the window is not shown, and the documents would be left out.
    options.CopyDocuments = !CBxADC->isHidden() && CBxADC->isChecked();
    // Yes alone counts as consent; any other result gives false.
    options.Ask = [](const QString& Text) {
        return AskMessageDlg(Text, GetResString(9114), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                             mtConfirmation) == mrYes;
    };
    return options;
}

void TMeth_TIMRO_ImportExtData::ButtonOKClick()
{
    if (!DBKnoten || !SourceDatabase) return;
    TYClass_Database* archive = OpenedArchive();
    if (!archive) return;
    // Read once, so that the members and the run get the same values.
    const TTIMROImportOptions options = RunOptions();
    m_ActionAsk = options.ActionAsk;
    m_SVChange = options.SVChange;
    const QList<TArchiveRunObject> objects = ArchiveNodeObjects(*DBKnoten);
    TPTO_Protokoll protocol;
    // As with the XR import there is no wait cursor here, since options.Ask can open a question
    // during the run.
    TIMRO_RunImportExtData(protocol, *SourceDatabase, *archive, objects, options,
                           QDateTime::currentDateTime());
    protocol.Show(GetResString(9114), GetResString(1653));
}

// ---- TMeth_KEBZ_UpdateArchive ----------------------------------------------------------------------

TMeth_KEBZ_UpdateArchive::TMeth_KEBZ_UpdateArchive(QWidget* Parent)
    : TMeth_ArchiveTransferForm(Parent, 95, 370)
{
    setObjectName(QStringLiteral("Meth_KEBZ_UpdateArchive"));
    // The second page, placed in the same layout as the archive page. ShowArchivePage and
    // BtnDBOkClick show one of the two and hide the other.
    PanUpdateOptions = new QWidget(this);
    PanUpdateOptions->setObjectName(QStringLiteral("PanUpdateOptions"));
    auto* page = new QVBoxLayout(PanUpdateOptions);
    page->setContentsMargins(0, 0, 0, 0);
    LBM = new QLabel(PanUpdateOptions);
    page->addWidget(LBM);
    CompareVersionList = new TQuarvoCxTreeList(PanUpdateOptions);
    CompareVersionList->setObjectName(QStringLiteral("CompareVersionList"));
    CompareVersionList->setColumnCount(0);
    CompareVersionList->AddColumn(GetResString(6190), 50);
    CompareVersionList->AddColumn(GetResString(9116), 90);
    CompareVersionList->AddColumn(GetResString(3141), 90);
    CompareVersionList->SimpleView();
    CompareVersionList->setRootIsDecorated(false);
    // Stretch divides the available width among the columns, so the numbers given to AddColumn do
    // not decide their final size.
    CompareVersionList->header()->setSectionResizeMode(QHeaderView::Stretch);
    page->addWidget(CompareVersionList, 1);
    MemoProtokoll = new QPlainTextEdit(PanUpdateOptions);
    MemoProtokoll->setObjectName(QStringLiteral("MemoProtokoll"));
    MemoProtokoll->setReadOnly(true);
    MemoProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Shares the page with the version list. Whether it is hidden also tells BtnOptOkClick which
    // of its two jobs is due.
    MemoProtokoll->hide();
    page->addWidget(MemoProtokoll, 1);
    auto* buttons = new QHBoxLayout;
    BtnOptOk = new QPushButton(PanUpdateOptions);
    BtnOptOk->setObjectName(QStringLiteral("BtnOptOk"));
    BtnOptCancel = new QPushButton(PanUpdateOptions);
    BtnOptCancel->setObjectName(QStringLiteral("BtnOptCancel"));
    buttons->addStretch();
    buttons->addWidget(BtnOptOk);
    buttons->addWidget(BtnOptCancel);
    page->addLayout(buttons);
    FMain->addWidget(PanUpdateOptions, 1);
    // Connected with the error handling of ConnectArchiveButton, because saving the protocol can
    // raise.
    ConnectArchiveButton(BtnOptOk, this, &TMeth_KEBZ_UpdateArchive::BtnOptOkClick);
    connect(BtnOptCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(540, 325);
}

void TMeth_KEBZ_UpdateArchive::CreateHintsAndTags()
{
    setWindowTitle(GetResString(9114));
    LBHelp->setText(GetResString(9343) + QLatin1Char(' ') + GetResString(9344));
    BtnDBOk->setText(GetResString(7958));
    BtnDBCancel->setText(GetResString(1652));
    BtnOptOk->setText(GetResString(6353));
    BtnOptCancel->setText(GetResString(1652));
    LBM->setText(GetResStringColon(10191));
}

// The search results and versions belong to the objects of the previous node, so they go together
// with the fields of the base, and the window returns to its first page.
void TMeth_KEBZ_UpdateArchive::InitMethodForm()
{
    TMeth_ArchiveTransferForm::InitMethodForm();
    ArchiveDatabase = nullptr;
    ArchiveSearchResults.clear();
    LayerVersions.clear();
    ArchiveObjectsFounded = 0;
    ShowArchivePage();
}

// Also the way back when a search ends without a usable result. BtnOptOk is disabled here and
// enabled again only after BtnDBOkClick has filled the version list.
void TMeth_KEBZ_UpdateArchive::ShowArchivePage()
{
    PanUpdateOptions->hide();
    PanSelectArchive->show();
    LBHelp->setText(GetResString(9343) + QLatin1Char(' ') + GetResString(9344));
    BtnOptOk->setEnabled(false);
}

// The step from the first page to the second: it opens the archive, searches it for the objects of
// the node, builds the list of versions and then enables the update. The pages are switched before
// the search, so an early return after that point has to call ShowArchivePage first.
void TMeth_KEBZ_UpdateArchive::BtnDBOkClick()
{
    if (!DBKnoten || !SourceDatabase) return;
    ArchiveDatabase = OpenedArchive();
    if (!ArchiveDatabase) return;
    LBHelp->setText(GetResString(9345));
    PanSelectArchive->hide();
    PanUpdateOptions->show();
    QList<TSourceObject> objects;
    for (const TArchiveRunObject& object : ArchiveNodeObjects(*DBKnoten)) {
        TSourceObject source;
        source.SourceProjectID = object.ProjectID;
        source.SourceObjectID = object.ObjectID;
        source.SourceName = object.Name;
        objects.append(source);
    }
    TKEBZSearch search;
    {
        const TArchiveBusyCursor busy;
        search = KEBZ_SearchArchive(*SourceDatabase, *ArchiveDatabase, objects);
    }
    // Any text in Missing stops the whole step, even if the search also found something. The
    // search results go into the members only past this point.
    if (!search.Missing.isEmpty()) {
        ShowMessageDlg(search.Missing, GetResString(9114), mtWarning);
        ShowArchivePage();
        return;
    }
    ArchiveSearchResults = search.Sources;
    ArchiveObjectsFounded = search.ArchiveObjectsFounded;
    // Without a single hit there is nothing to update, so the version list is not built.
    if (ArchiveObjectsFounded == 0) {
        ShowMessageDlg(GetResString(9347), GetResString(9114), mtInformation);
        ShowArchivePage();
        return;
    }
    // Supplies the long texts for the version codes. Load errors are to be ignored and a null
    // dictionary is allowed for: the lookup then returns an empty string and the list is built all
    // the same.
    TYClass_Dictionary* groups = DICTIONARY_LoadDictionary(*SourceDatabase, QStringLiteral("S3INTGRP"),
                                                           DictionaryLoadOption(dilopt_IgnoreException));
    LayerVersions = KEBZ_BuildVersionList(
        search.SourceVersionCodes, search.DestVersionCodes, [groups](const QString& Code) {
            return groups ? groups->SEARCH_DefaultLong(Code, false) : QString();
        });
    FillCompareVersionList();
    BtnOptOk->setEnabled(true);
}

// One row for each entry of LayerVersions, in the same order. BtnOptOkClick matches ticks to
// versions by position, so the rows must not be sorted, filtered or skipped. Column 1 stands for
// the archive and column 2 for the imported data: an update fills both, an append only column 2,
// and lvaction_none only column 1.
void TMeth_KEBZ_UpdateArchive::FillCompareVersionList()
{
    CompareVersionList->setUpdatesEnabled(false);
    CompareVersionList->clear();
    for (const TLayerVersion& version : LayerVersions) {
        auto* item = new QTreeWidgetItem(CompareVersionList);
        switch (version.VersionAction) {
        case lvaction_update:
            item->setText(0, GetResString(1735));
            item->setText(1, version.VersionLong);
            item->setText(2, version.VersionLong);
            break;
        case lvaction_append:
            item->setText(0, GetResString(1436));
            item->setText(2, version.VersionLong);
            break;
        case lvaction_none: item->setText(1, version.VersionLong); break;
        }
        // Rows that can be selected start ticked. The others get no check state, which checkState
        // reports as unchecked, so they count as false when the ticks are read.
        if (version.CanSelect()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Checked);
        } else {
            // A version only the archive has: shown, never chosen.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
    }
    CompareVersionList->setUpdatesEnabled(true);
}

// One button with two jobs. While the memo is hidden a click runs the update; once ShowProtocol
// has shown the memo, a click saves its text instead, so the update is not started a second time
// from this page.
void TMeth_KEBZ_UpdateArchive::BtnOptOkClick()
{
    if (!MemoProtokoll->isHidden()) {
        QString name;
        if (!ExecuteSaveDialogFilter(GetResString(3736), name, QStringLiteral("KEBZUpdateArchive"), false) ||
            name.isEmpty())
            return;
        SaveProtocolTo(name);
        return;
    }
    // For example, the rows update, append and none with the append unticked give true, false,
    // false.
    QList<bool> ticked;
    for (int i = 0; i < CompareVersionList->topLevelItemCount(); ++i)
        ticked.append(CompareVersionList->topLevelItem(i)->checkState(0) == Qt::Checked);
    // KEBZ_RunUpdate is not given the ticks; they can reach it only through LayerVersions, so this
    // call has to come first. A result of 0 ends the click before the run, and the list stays for
    // another choice.
    if (KEBZ_SelectActions(LayerVersions, ticked) == 0) {
        ShowMessageDlg(GetResString(9346), GetResString(9114), mtInformation);
        return;
    }
    if (!SourceDatabase || !ArchiveDatabase) return;
    TPTO_Protokoll protocol;
    {
        const TArchiveBusyCursor busy;
        KEBZ_RunUpdate(protocol, *SourceDatabase, *ArchiveDatabase, ArchiveSearchResults, LayerVersions,
                       QDateTime::currentDateTime());
    }
    ShowProtocol(protocol.Lines());
}

// Truncate replaces the content of an existing file, and Text writes the line ends of the
// platform. A failed open raises with the file's own error text, which the button's handler passes
// to the error dialog; the memo keeps its text for another try.
void TMeth_KEBZ_UpdateArchive::SaveProtocolTo(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EQuarvoError::CreateStr(file.errorString());
    // The temporary stream is flushed as it is destroyed at the end of this statement, while the
    // file is still open.
    QTextStream(&file) << MemoProtokoll->toPlainText() << '\n';
}

// Swaps the version list for the memo on the same page. Showing the memo is what switches BtnOptOk
// to saving, so the captions have to change here as well.
void TMeth_KEBZ_UpdateArchive::ShowProtocol(const QStringList& Lines)
{
    MemoProtokoll->setPlainText(Lines.join(QLatin1Char('\n')));
    CompareVersionList->hide();
    MemoProtokoll->show();
    BtnOptOk->setText(GetResString(1374));
    BtnOptCancel->setText(GetResString(2730));
}
