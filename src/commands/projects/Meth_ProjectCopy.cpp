/*
 * Copies a project with its locations into a new project of the same or another database.
 * InitMethodForm creates the object transfer, PrepareNode finds the source through the tree and
 * fills the form, and the first show reads what the source contains so that the options can match
 * it. The transfer object carries the source's contents and the ticked options from these steps to
 * ButtonOKClick, which checks, asks, creates the project and copies. The window is accepted only
 * after a complete copy; an earlier end leaves it open for another try.
 */
#include "commands/projects/Meth_ProjectCopy.h"

#include "commands/projects/Dlg_ShowCopyDiffs.h"
#include "commands/projects/Meth_ProjectRules.h"
#include "commands/projects/ProjectDictionaryCombos.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/conversion/DLG_ShowDataTypeDiffs.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

constexpr int kCopyFormWidth = 500;
constexpr int kCopyExtendedPanelHeight = 136;
const QString kSep3ObjectType = QStringLiteral("KWOBSEP3");

QString CopyColon(quint32 ResID)
{
    return GetResString(ResID) + QLatin1Char(':');
}

// Qt keeps override cursors on a stack, so each set needs its restore. The destructor provides it
// on an early return and on an exception as well, and nested use works.
struct TCopyBusyCursor {
    TCopyBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCopyBusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The configuration's "GeotechnicalProjectDialog" switched on for one step
// and given its former value back, also when the step fails.
struct TGeotechnicalDialogOn {
    // Config has to be declared before Former, whose initialiser reads it. Both are set before the
    // constructor body runs, so Former holds the value from before the switch.
    TYClass_QuarvoConfigDatabase* Config = QuarvoConfig() ? QuarvoConfig()->ConfigDatabase() : nullptr;
    bool Former = Config ? Config->GeotechnicalProjectDialog() : false;
    TGeotechnicalDialogOn()
    {
        if (Config) Config->SetGeotechnicalProjectDialog(true);
    }
    ~TGeotechnicalDialogOn()
    {
        if (Config) Config->SetGeotechnicalProjectDialog(Former);
    }
};

}  // namespace

// Builds the controls and their connections once. Most captions follow in InitMethodForm, the
// project's values in FillForm and the state of the options in RefreshOptions.
TMethProjectCopy::TMethProjectCopy(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethProjectCopy"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(16));
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    layout->addWidget(LBHelp);
    auto* dest = new QHBoxLayout;
    Lab_DestDB = new QLabel(this);
    DBCBox = new QComboBox(this);
    DBCBox->setObjectName(QStringLiteral("DBCBox"));
    dest->addWidget(Lab_DestDB);
    dest->addWidget(DBCBox, 1);
    layout->addLayout(dest);

    GB_Standard = new QGroupBox(this);
    auto* standard = new QGridLayout(GB_Standard);
    const auto row = [](QGridLayout* Grid, int Row, QLabel* Label, QWidget* Edit) {
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(Edit, Row, 1);
    };
    const auto edit = [this](const char* Name, int Max, QWidget* Parent) {
        auto* e = new QLineEdit(Parent);
        e->setObjectName(QString::fromLatin1(Name));
        e->setMaxLength(Max);
        return e;
    };
    Edit_ID = edit("Edit_ID", 6, GB_Standard);
    Edit_Name = edit("Edit_Name", 40, GB_Standard);
    Edit_Alias = edit("Edit_Alias", 40, GB_Standard);
    Edit_Author = edit("Edit_Author", 20, GB_Standard);
    CB_UserID = new QCheckBox(GB_Standard);
    CB_UserID->setObjectName(QStringLiteral("CB_UserID"));
    row(standard, 0, new QLabel(GetResString(2045), GB_Standard), Edit_ID);
    standard->addWidget(CB_UserID, 0, 2);
    row(standard, 1, new QLabel(GetResString(2046), GB_Standard), Edit_Name);
    row(standard, 2, new QLabel(CopyColon(2047), GB_Standard), Edit_Alias);
    row(standard, 3, new QLabel(CopyColon(2048), GB_Standard), Edit_Author);
    layout->addWidget(GB_Standard);

    GB_Extended = new QGroupBox(this);
    auto* extended = new QGridLayout(GB_Extended);
    Edit_ProjectNumber = edit("Edit_ProjectNumber", 40, GB_Extended);
    Edit_Report = edit("Edit_Report", 30, GB_Extended);
    Edit_Title = edit("Edit_Title", 80, GB_Extended);
    CB_Contractor = new QComboBox(GB_Extended);
    CB_Client = new QComboBox(GB_Extended);
    Edit_ClientText = edit("Edit_ClientText", 80, GB_Extended);
    // Hidden, but still in use: it carries the client text from FillExtended or from the chosen
    // client to ButtonOKClick, which stores it as the project's client.
    Edit_ClientText->hide();
    CB_LTP = new QComboBox(GB_Extended);
    CB_GeoPos = new QComboBox(GB_Extended);
    Edit_ExtAuthor = edit("Edit_ExtAuthor", 30, GB_Extended);
    row(extended, 0, new QLabel(CopyColon(3361), GB_Extended), Edit_ProjectNumber);
    row(extended, 1, new QLabel(CopyColon(3362), GB_Extended), Edit_Report);
    row(extended, 2, new QLabel(CopyColon(7742), GB_Extended), Edit_Title);
    row(extended, 3, new QLabel(QStringLiteral("Contractor:"), GB_Extended), CB_Contractor);
    row(extended, 4, new QLabel(CopyColon(7743), GB_Extended), CB_Client);
    row(extended, 5, new QLabel(QStringLiteral("LTP Standard:"), GB_Extended), CB_LTP);
    row(extended, 6, new QLabel(CopyColon(7744), GB_Extended), CB_GeoPos);
    row(extended, 7, new QLabel(CopyColon(2048), GB_Extended), Edit_ExtAuthor);
    layout->addWidget(GB_Extended);
    // FillForm shows either this group or the standard one, depending on the source database.
    GB_Extended->hide();

    GB_Options = new QGroupBox(this);
    auto* options = new QVBoxLayout(GB_Options);
    FOptionsTreeList = new TQuarvoCxTreeList(GB_Options);
    FOptionsTreeList->setObjectName(QStringLiteral("FOptionsTreeList"));
    options->addWidget(FOptionsTreeList);
    layout->addWidget(GB_Options, 1);

    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice by the user. Setting the index in FillForm
    // does not raise it, so FillForm stores the destination node itself.
    connect(DBCBox, &QComboBox::activated, this, [this] { DBCBoxClick(); });
    // This signal also comes when code changes the index. A selected client replaces the client
    // text; with no selection (index -1) the text is kept and can be edited.
    connect(CB_Client, &QComboBox::currentIndexChanged, this, [this] {
        if (CB_Client->currentIndex() >= 0) Edit_ClientText->setText(CB_Client->currentText());
        Edit_ClientText->setEnabled(CB_Client->currentIndex() < 0);
    });
    // ButtonOKClick passes errors on after its own cleanup. They are caught here because an
    // exception must not travel through Qt's event handling.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // Qt reports changes made by code here too. FBuilding holds them back while the tree is being
    // filled, and column 0 is the one with the check boxes.
    connect(FOptionsTreeList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int Column) {
        if (Column == 0 && !FBuilding) OptionChanged();
    });
}

TMethProjectCopy::~TMethProjectCopy() = default;

void TMethProjectCopy::InitMethodForm()
{
    YOMDB_Databases = nullptr;
    YOMDB_Project = nullptr;
    SourceDatabase = nullptr;
    ProjectParams = nullptr;
    DestYOMDB_Database = nullptr;
    GeoPosDictionary = FDBBClientDic = FDBBContractorDic = FDBBLTPDic = nullptr;
    FirstActivate = true;
    FExtended = false;
    AddObjectOptions = 0;
    // The transfer has to exist before BuildOptionsTree, whose closing OptionChanged writes the
    // default ticks into it and does nothing without one.
    FQuarvoObjectTransfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    setWindowTitle(GetResString(2358));
    Lb_Caption->setText(GetResString(2359));
    LBHelp->setText(GetResString(1695));
    Lab_DestDB->setText(CopyColon(2361));
    GB_Standard->setTitle(GetResString(2044));
    GB_Extended->setTitle(GetResString(2044));
    GB_Options->setTitle(GetResString(6611));
    CB_UserID->setText(GetResString(1664));
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    Edit_ID->clear();
    BuildOptionsTree();
    setMinimumWidth(kCopyFormWidth);
}

void TMethProjectCopy::DoneMethodForm()
{
    // From here until the next InitMethodForm there is no transfer; OptionChanged, FormActivate
    // and RefreshOptions test for that.
    FQuarvoObjectTransfer.reset();
    YOMDB_Project = nullptr;
    DestYOMDB_Database = nullptr;
}

void TMethProjectCopy::BuildOptionsTree()
{
    FBuilding = true;
    TQuarvoCxTreeList& tree = *FOptionsTreeList;
    tree.clear();
    tree.setColumnCount(0);
    tree.AddColumn(1545, -1);
    tree.AddColumn(2806, -1);
    // The hidden second column holds the code of a layer version, which UntickedVersionCodes reads
    // back.
    tree.setColumnHidden(1, true);
    tree.setHeaderHidden(true);
    tree.SimpleView();
    FOptionNodeData = tree.AddCheckItem(nullptr, 8725, 230, false);
    // The tick of this node follows its children: with measurements ticked and documents not, it
    // shows as partially checked.
    FOptionNodeData->setFlags(FOptionNodeData->flags() | Qt::ItemIsAutoTristate);
    FOptionNodeMES = tree.AddCheckItem(FOptionNodeData, 2441, 122, true);
    FOptionNodeADC = tree.AddCheckItem(FOptionNodeData, 2857, 157, true);
    FOptionNodeVersions = tree.AddCheckItem(FOptionNodeData, 1158, 491, false);
    FOptionNodeVersions->setFlags(FOptionNodeVersions->flags() | Qt::ItemIsAutoTristate);
    FOptionNodeVersions->setHidden(true);
    FOptionNodeData->setExpanded(true);
    FBuilding = false;
    // The handler ignored the changes made while building, so the resulting state is handed over
    // once here.
    OptionChanged();
}

void TMethProjectCopy::OptionChanged()
{
    if (!FQuarvoObjectTransfer) return;
    // Only a full tick counts. The layer versions are not passed on here but are collected when OK
    // is pressed.
    FQuarvoObjectTransfer->SetCopyDocuments(FOptionNodeADC->checkState(0) == Qt::Checked);
    FQuarvoObjectTransfer->SetCopyMeasurements(FOptionNodeMES->checkState(0) == Qt::Checked);
}

bool TMethProjectCopy::PrepareNode()
{
    auto* project = dynamic_cast<TYOMDB_Project*>(YOMClass());
    if (!project) return false;
    auto* database = dynamic_cast<TYOMDB_Database*>(project->GetDataBaseKnoten());
    auto* databases = database ? dynamic_cast<TYOMDB_Databases*>(database->ParentKnoten()) : nullptr;
    // The root is normally the direct parent of the database node; if it is not, the search goes
    // up level by level. A missing database node leaves databases null as well, so the test below
    // stops before it uses database.
    if (!databases) {
        for (TYOM_Elementar* p = database; p && !databases; p = p->ParentKnoten())
            databases = dynamic_cast<TYOMDB_Databases*>(p);
    }
    if (!databases || !database->FDatabase || !project->GetProjectParams()) return false;
    YOMDB_Project = project;
    YOMDB_Databases = databases;
    SourceDatabase = database->FDatabase;
    ProjectParams = project->GetProjectParams();
    // Has to be known before FillForm, which chooses the visible group and the fields to fill by
    // it.
    FExtended = SourceDatabase->GetHasZARVIEProjectManager();
    FillForm();
    return true;
}

void TMethProjectCopy::FillForm()
{
    DBCBox->clear();
    DestYOMDB_Database = nullptr;
    for (TYOMDB_Database* node : YOMDB_Databases->DatabaseNodes()) {
        // Offers the databases that allow new projects and have a database object. The source, if
        // it is among them, is preselected as the destination.
        if (!node->AllowPrjCreate || !node->FDatabase) continue;
        DBCBox->addItem(node->FDatabase->DatabaseName());
        if (node->FDatabase == SourceDatabase) {
            DBCBox->setCurrentIndex(DBCBox->count() - 1);
            DestYOMDB_Database = node;
        }
    }
    GB_Standard->setVisible(!FExtended);
    GB_Extended->setVisible(FExtended);
    if (!FExtended) {
        // Edit_Name holds 40 characters and QLineEdit cuts longer text at the end. A project name
        // that already has 40 loses as many characters as the prefix and the space take up.
        Edit_Name->setText(GetResString(2362) + QLatin1Char(' ') + ProjectParams->PrjName());
        Edit_Alias->setText(ProjectParams->PrjAlias());
        Edit_Author->setText(ProjectParams->PrjAuthor());
    } else {
        FillExtended();
    }
    // The layout is recalculated first so that the size hint reflects the group that has just been
    // shown or hidden.
    layout()->activate();
    resize(qMax(kCopyFormWidth, sizeHint().width()), sizeHint().height());
    if (!FExtended) setMinimumHeight(0);
}

// Presets the extended fields from the source. An error is logged and goes no further: the window
// still opens, with the fields filled up to that point.
void TMethProjectCopy::FillExtended()
{
    try {
        GeoPosDictionary = DICTIONARY_LoadDictionary(*SourceDatabase, QStringLiteral("Y1GEOZON"), 0);
        SourceDatabase->DICTIONARY_CheckLoadFDBBDictionaries();
        FDBBClientDic = ProjectRegisteredDictionary(QStringLiteral("FDBBDICL"));
        FDBBContractorDic = ProjectRegisteredDictionary(QStringLiteral("FDBBDICO"));
        FDBBLTPDic = ProjectRegisteredDictionary(QStringLiteral("FDBBLTP"));
        FillProjectDictionaryList(*CB_GeoPos, GeoPosDictionary);
        FillProjectDictionaryListIfCoded(*CB_Client, FDBBClientDic);
        FillProjectDictionaryListIfCoded(*CB_Contractor, FDBBContractorDic);
        FillProjectDictionaryListIfCoded(*CB_LTP, FDBBLTPDic);
        Edit_ProjectNumber->setText(GetResString(2362) + QLatin1Char(' ') + ProjectParams->PrjName());
        Edit_ExtAuthor->setText(ProjectParams->PrjAuthor());
        const QStringList values = ProjectParams->GetEnhancedProjectParams();
        // QStringList::value returns an empty string for an index beyond the end, so a shorter
        // list of parameters leaves these fields empty.
        Edit_Report->setText(values.value(epp_Report));
        Edit_Title->setText(values.value(epp_Title));
        // Set before the client is selected: if the code leads to a dictionary entry, the change
        // of selection replaces this text with the entry's own; otherwise the stored text remains.
        Edit_ClientText->setText(values.value(epp_Client));
        SelectProjectLongText(*CB_GeoPos,
                              ProjectDictionaryLongOfCode(GeoPosDictionary, values.value(epp_GeoPosition)));
        SelectProjectLongText(*CB_Client,
                              ProjectDictionaryLongOfCode(FDBBClientDic, values.value(epp_ClientCode)));
        SelectProjectLongText(
            *CB_Contractor, ProjectDictionaryLongOfCode(FDBBContractorDic, values.value(epp_ContractorCode)));
        if (CB_LTP->count() > 6)
            SelectProjectLongText(*CB_LTP,
                                  ProjectDictionaryLongOfCode(FDBBLTPDic, values.value(epp_LTPCode)));
    } catch (...) {
        QuarvoLogCaught(u"the copied project's extended values");
    }
}

void TMethProjectCopy::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    FormActivate();
}

// Runs at each show, but reads the source only once per InitMethodForm. The options are refreshed
// every time, which rebuilds the layer versions with all of them ticked.
void TMethProjectCopy::FormActivate()
{
    if (FirstActivate && SourceDatabase && ProjectParams && FQuarvoObjectTransfer) {
        // Cleared before the reading, so a source that fails to load is logged once and not read
        // again at the next show.
        FirstActivate = false;
        TCopyBusyCursor busy;
        TYClass_QuarvoObjectTransfer& transfer = *FQuarvoObjectTransfer;
        try {
            transfer.SourceObjectTypes.clear();
            SourceDatabase->OBJECTTYPE_GetObjectTypes(transfer.SourceObjectTypes, ProjectParams->PrjID());
            transfer.VersionCodes.clear();
            // Layer versions are read only if the project has this object type, in upper or lower
            // case. Otherwise the list stays empty and RefreshOptions hides its node.
            if (transfer.SourceObjectTypes.contains(kSep3ObjectType, Qt::CaseInsensitive)) {
                transfer.DBData_Object()->OBJECT_ReadSEP3LayerVersions(
                    *SourceDatabase, ProjectParams->PrjID(), -1, transfer.VersionCodes, QString());
            }
            // The project is asked for documents only if the database has the tables for them.
            transfer.SourceObjectsHasDocuments = SourceDatabase->FHasDocumentTables &&
                                                 SourceDatabase->INFO_ProjektHasADC(ProjectParams->PrjID());
        } catch (...) {
            QuarvoLogCaught(u"the copied project's contents");
        }
    }
    RefreshOptions();
}

void TMethProjectCopy::RefreshOptions()
{
    if (!FQuarvoObjectTransfer) return;
    TYClass_QuarvoObjectTransfer& transfer = *FQuarvoObjectTransfer;
    FBuilding = true;
    Edit_ClientText->setEnabled(CB_Client->currentIndex() < 0);
    const bool documents = transfer.SourceObjectsHasDocuments;
    FOptionNodeADC->setText(0, GetResString(2857) + QStringLiteral(" (") +
                                   GetResString(documents ? 2970 : 2969) + QLatin1Char(')'));
    FOptionNodeADC->setDisabled(!documents);
    // Without documents in the source the tick is removed, and OptionChanged below turns the
    // copying of documents off. If there are documents, the current tick stays.
    if (!documents) FOptionNodeADC->setCheckState(0, Qt::Unchecked);
    // takeChild detaches the node and hands it to the caller, who has to delete it.
    while (FOptionNodeVersions->childCount() > 0)
        delete FOptionNodeVersions->takeChild(0);
    for (const QString& code : std::as_const(transfer.VersionCodes)) {
        auto* node = new QTreeWidgetItem(FOptionNodeVersions);
        node->setText(0, transfer.GetVersionLong(code));
        node->setText(1, code);
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, Qt::Checked);
        node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(23));
    }
    FOptionNodeVersions->setHidden(transfer.VersionCodes.isEmpty());
    FOptionNodeVersions->setExpanded(true);
    FBuilding = false;
    OptionChanged();
}

// Returns the codes to leave out, not those to copy. With versions A, B and C and only B unticked
// the result is B; with all ticked it is empty and nothing is left out.
QStringList TMethProjectCopy::UntickedVersionCodes() const
{
    QStringList codes;
    for (int i = 0; i < FOptionNodeVersions->childCount(); ++i)
        if (FOptionNodeVersions->child(i)->checkState(0) != Qt::Checked)
            codes << FOptionNodeVersions->child(i)->text(1);
    return codes;
}

void TMethProjectCopy::DBCBoxClick()
{
    if (!YOMDB_Databases) return;
    // A name that is not found leaves the destination chosen before.
    if (TYOMDB_Database* node = YOMDB_Databases->FindDatabaseByName(DBCBox->currentText()))
        DestYOMDB_Database = node;
}

// Fills in sample values without a tree node. After InitMethodForm alone there is no source
// database, so OK returns at once.
void TMethProjectCopy::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    DBCBox->clear();
    DBCBox->addItem(QStringLiteral("Quarvo-Database 1"));
    Edit_Name->setText(GetResString(2362) + QStringLiteral(" Project 1"));
    Edit_Author->setText(QStringLiteral("Quarvo"));
}

// Runs in three stages: checks and questions about the destination, then the values from the form,
// then creating and filling the project. A refusal in the first two stages returns before the
// project is created.
void TMethProjectCopy::ButtonOKClick()
{
    if (!SourceDatabase || !DestYOMDB_Database || !DestYOMDB_Database->HasConnection() || !ProjectParams)
        return;
    TYOMDB_Database& destNode = *DestYOMDB_Database;
    // Taken before the node is expanded, because afterwards the connection has to be open in
    // either case and the difference is lost. The loading of the measurement system data below
    // depends on it.
    const bool wasOpen = destNode.ConnectionIsOpen();
    destNode.TreeViewUI_ExpandNode(false);
    if (!destNode.ConnectionIsOpen() || !destNode.FDatabase) return;
    TYClass_Database& dest = *destNode.FDatabase;
    const QString destName = dest.DatabaseName();
    const auto info = [](quint32 ID, const QString& Arg, quint32 Caption) {
        ShowMessageDlg(Arg.isNull() ? GetResString(ID) : GetResStringFmt(ID, {Arg}), GetResString(Caption),
                       mtInformation);
    };
    // No is the default button, so confirming without reading does not start a doubtful copy. Only
    // the question about replacing details passes true and defaults to Yes.
    const auto ask = [](quint32 ID, quint32 Caption, bool YesDefault = false) {
        return AskMessageDlg(GetResString(ID), GetResString(Caption),
                             MsgDlgButton(mbYes) | MsgDlgButton(mbNo), YesDefault ? mbYes : mbNo,
                             mtConfirmation) == MsgDlgButtonResult(mbYes);
    };
    TYClass_QuarvoObjectTransfer& transfer = *FQuarvoObjectTransfer;
    if (!dest.INFO_AllowProjectCreate()) return info(2623, destName, 2358);
    if (dest.YDODatabase() && dest.YDODatabase()->GetUniqueLocationID()) return info(1777, destName, 2358);
    if (transfer.SourceObjectsHasDocuments && transfer.CopyDocuments() && !dest.DOCUMENTS_CanUse() &&
        !ask(2971, 2968))
        return;
    // Names are compared without regard to case, so "DATA" and "Data" are one database. The result
    // decides about the extra question, the check for conflicts and the GUID of the new project.
    const bool sameDatabase = SourceDatabase->DatabaseName().compare(destName, Qt::CaseInsensitive) == 0;
    if (sameDatabase && !ask(2553, 2358)) return;
    // Trimmed and in upper case, so " p1 " is looked up as "P1". The search starts at the root of
    // all databases, not at the destination; an empty entry skips it.
    const QString enteredID = Edit_ID->text().trimmed().toUpper();
    if (!enteredID.isEmpty() && (enteredID.compare(ProjectParams->PrjID(), Qt::CaseInsensitive) == 0 ||
                                 YOMDB_Databases->SearchProjektKnoten(enteredID)))
        return info(1986, enteredID, 2358);
    if (FExtended && !dest.INFO_IsEmptyDatabase()) {
        {
            // The inner block limits the switch to PRJMAN_Prepare; the former setting is back
            // before the check and its message.
            TGeotechnicalDialogOn on;
            dest.PRJMAN_Prepare();
        }
        if (!dest.GetHasZARVIEProjectManager()) {
            ShowMessageDlgRes(3294, 2313, mtError);
            return;
        }
    }
    const QString sourceID = ProjectParams->PrjID();
    // The identities first: a conflict creates nothing.
    if (!sameDatabase) {
        YOMDB_Project->TreeViewUI_ExpandNode(false);
        if (!SourceDatabase->PROJECT_Needed(sourceID)) return;
        // A result of true means that the copy must not go on.
        if (CheckCopyDiffs(*SourceDatabase, dest, sourceID)) return;
    }
    TProjectFormValues v;
    bool replaceDetails = false;
    if (FExtended) {
        v.Name = Edit_ProjectNumber->text();
        v.Author = Edit_ExtAuthor->text();
        v.Report = Edit_Report->text();
        v.Title = Edit_Title->text();
        v.Client = Edit_ClientText->text();
        v.GeoPosition = ProjectDictionaryCodeOfLong(GeoPosDictionary, CB_GeoPos->currentText());
        // A disabled list adds no code, so the value stays empty. The same holds for the
        // contractor and the LTP standard.
        if (CB_Client->isEnabled())
            v.ClientCode = ProjectDictionaryCodeOfLong(FDBBClientDic, CB_Client->currentText());
        if (CB_Contractor->isEnabled())
            v.ContractorCode = ProjectDictionaryCodeOfLong(FDBBContractorDic, CB_Contractor->currentText());
        if (CB_LTP->isEnabled()) v.LTPCode = ProjectDictionaryCodeOfLong(FDBBLTPDic, CB_LTP->currentText());
        // Asked here, while nothing has been created, but carried out only after the locations
        // have been copied.
        replaceDetails = ask(3359, 2358, true);
    } else {
        v.Name = Edit_Name->text();
        v.Author = Edit_Author->text();
        v.Alias = Edit_Alias->text();
    }
    transfer.RemoveLayerVersions = UntickedVersionCodes();
    TCopyBusyCursor busy;
    // Needed again for a copy within one database, which skips the block above that opens the
    // source.
    YOMDB_Project->TreeViewUI_ExpandNode(false);
    if (!SourceDatabase->PROJECT_Needed(sourceID)) return;
    if (!transfer.CopyMeasurements()) {
        // Both branches assign the options anew, so flags from an earlier press of OK that did not
        // finish, the document flag included, do not carry over.
        AddObjectOptions = 0;
    } else {
        AddObjectOptions = AddObjectOption(MeasurementOption_HandleMeasurements) |
                           AddObjectOption(MeasurementOption_AddMissingDataTypes) |
                           AddObjectOption(MeasurementOption_AddMissingMesParameters);
        if (wasOpen && !dest.INFO_IsEmptyDatabase()) dest.MEASUREMENTS_LoadSystemData();
        // A result of false ends the copy while the new project does not exist yet.
        if (!CheckMeasurementDataTypeDiffs(*SourceDatabase, dest, transfer.SourceObjectTypes,
                                           AddObjectOptions))
            return;
    }
    QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    TYClass_DatabaseProject* cacheProject = dest.PROJECT_Add(*params);
    // Closes the project added to the destination's cache on every way out of the method, by
    // return or by exception. newParams refers into that project and is valid only until then.
    struct TCacheProject {
        TYClass_Database& Database;
        TYClass_DatabaseProject* Project;
        ~TCacheProject() { Database.PROJECT_Close(Project); }
    } cache{dest, cacheProject};
    TYClass_ProjectParams& newParams = *cacheProject->GetProjectParams();
    QString error;
    // An entered ID is used only if the box is ticked; otherwise the destination generates one,
    // although the entry has been checked above.
    const QString newID = CB_UserID->isChecked() ? enteredID : dest.PRJMAN_GeneratePrjID();
    // The texts are passed by position, and a swapped pair would still compile. For the standard
    // form only alias, author and name have been filled in; the others are empty.
    if (!dest.PRJMAN_PrepareProjectParams(newParams, newID, error, v.LTPCode, v.ContractorCode, v.ClientCode,
                                          v.GeoPosition, v.Client, v.Title, v.Report, v.Alias, v.Author,
                                          v.Name)) {
        ShowMessageDlg(error, GetResString(2006), mtWarning);
        return;
    }
    // In another database the copy keeps the identity of its source, which CheckCopyDiffs has
    // examined. Within one database the GUID is not taken over, as two projects there would share
    // it.
    if (!sameDatabase) newParams.SetPrjGUID(ProjectParams->PrjGUID());
    dest.PROJECT_Create(newParams);
    TYOMDB_Project* newNode = destNode.AddProjektNode(newParams);
    if (QuarvoActionCancelled() || !newNode) return;
    newNode->TreeViewUI_ExpandNode(false);
    if (QuarvoActionCancelled()) return;
    // Filled through a pointer during the copy, so the count is still known when PROJECT_Copy ends
    // with an exception and returns nothing.
    int copied = 0;
    try {
        // The data types are extended before the copy, so that the measurements arriving with the
        // locations find theirs in the destination.
        if (transfer.CopyMeasurements())
            dest.MEASUREMENTS_ExtendObjectsDataTypes(transfer.SourceObjectTypes, *SourceDatabase,
                                                     AddObjectOptions);
        // Added to the measurement flags, not put in their place. With measurements switched off
        // the options are 0 before this and hold the document flag alone afterwards.
        if (transfer.SourceObjectsHasDocuments && transfer.CopyDocuments())
            AddObjectOptions |= AddObjectOption(DocumentOption_HandleDocuments);
        transfer.DBData_Object()->PROJECT_Copy(*SourceDatabase, dest, sourceID, newParams.PrjID(),
                                               transfer.SourceObjectTypes, transfer.RemoveLayerVersions,
                                               AddObjectOptions, &copied);
        if (replaceDetails) transfer.DBData_Object()->OBJECT_ReplaceZARVIEGeneralData(dest, newParams);
    } catch (...) {
        // A copy that stored no location leaves no empty project behind.
        if (copied == 0) {
            newNode->TreeViewUI_CollapseNode(false);
            destNode.DeleteProject(*newNode);
        }
        throw;
    }
    newNode->TreeViewUI_CollapseNode(false);
    accept();
}
