/*
 * Runs the dialog that creates a project below a database node or changes the details of an
 * existing project, depending on the node it is opened on. InitMethodForm resets the state and
 * sets the texts, then PrepareNode finds the database and project and calls FillForm, which shows
 * either the standard or the extended group of fields. FExtended records that choice, and filling,
 * reading and checking the fields all follow it. On OK, FormValues gathers the input and the
 * database node's CreateProject or ModifyProject stores it. A refused input or a reported error
 * leaves the dialog open.
 */
#include "commands/projects/Meth_ProjectCreate.h"

#include "commands/projects/ProjectDictionaryCombos.h"
#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The least width of both layouts, and also the width at which the height of the standard layout
// is worked out.
constexpr int kProjectFormWidth = 480;

QString ProjectColon(quint32 ResID)
{
    return GetResString(ResID) + QLatin1Char(':');
}

// The project of the node as the database holds it open; null when closed.
TYClass_DatabaseProject* OpenProjectOf(TYClass_Database& Database, const QString& ProjectID)
{
    // A database without a cache counts as having the project closed. PrepareNode asks twice,
    // before and after it expands the node.
    TYClass_DatabaseProjectsCache* cache = Database.GetDatabaseProjectsCache();
    return cache ? cache->FindProject(ProjectID) : nullptr;
}

}  // namespace

// Builds the widgets of both groups without any project data. The texts follow in InitMethodForm,
// and FillForm decides which group is seen.
TMethProjectCreate::TMethProjectCreate(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethProjectCreate"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    // AddMethodHead fills in image and Lb_Caption, so neither can be used before this call.
    AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(1));

    GB_Standard = new QGroupBox(this);
    auto* standard = new QGridLayout(GB_Standard);
    LBHelp = new QLabel(GB_Standard);
    LBHelp->setWordWrap(true);
    Lab_Name = new QLabel(GB_Standard);
    Edit_Name = new QLineEdit(GB_Standard);
    Edit_Name->setMaxLength(250);
    Lab_Alias = new QLabel(GB_Standard);
    Edit_Alias = new TQuarvoCxMaskEdit(GB_Standard);
    Lab_Author = new QLabel(GB_Standard);
    Edit_Author = new QLineEdit(GB_Standard);
    Edit_Author->setMaxLength(30);
    CB_UserID = new QCheckBox(GB_Standard);
    Lab_ID = new QLabel(GB_Standard);
    Edit_ID = new QLineEdit(GB_Standard);
    Edit_ID->setMaxLength(6);
    standard->addWidget(LBHelp, 0, 0, 1, 2);
    standard->addWidget(Lab_Name, 1, 0);
    standard->addWidget(Edit_Name, 1, 1);
    standard->addWidget(Lab_Alias, 2, 0);
    standard->addWidget(Edit_Alias, 2, 1);
    standard->addWidget(Lab_Author, 3, 0);
    standard->addWidget(Edit_Author, 3, 1);
    standard->addWidget(CB_UserID, 4, 0, 1, 2);
    standard->addWidget(Lab_ID, 5, 0);
    standard->addWidget(Edit_ID, 5, 1);
    standard->setColumnStretch(1, 1);
    layout->addWidget(GB_Standard);

    GB_Extended = new QGroupBox(this);
    auto* extended = new QGridLayout(GB_Extended);
    // Label is a reference to the member pointer, so this call is what creates the label; until
    // then the member must not be used. Row 5 is added without this helper and therefore has no
    // label.
    const auto row = [&](int Row, QLabel*& Label, QWidget* Field) {
        Label = new QLabel(GB_Extended);
        Label->setBuddy(Field);
        extended->addWidget(Label, Row, 0);
        extended->addWidget(Field, Row, 1);
    };
    Edit_ProjectNumber = new QLineEdit(GB_Extended);
    Edit_Report = new QLineEdit(GB_Extended);
    Edit_Title = new QLineEdit(GB_Extended);
    for (QLineEdit* e : {Edit_ProjectNumber, Edit_Report, Edit_Title})
        e->setMaxLength(254);
    CB_Contractor = new QComboBox(GB_Extended);
    CB_Client = new QComboBox(GB_Extended);
    Edit_ClientText = new QLineEdit(GB_Extended);
    Edit_ClientText->setMaxLength(254);
    // The field is hidden on its own, so showing GB_Extended does not bring it up. It still
    // carries the client's name: ClientChanged and ShowProjectValues write it, and FormValues
    // reads it.
    Edit_ClientText->setVisible(false);
    CB_LTP = new QComboBox(GB_Extended);
    CB_GeoPos = new QComboBox(GB_Extended);
    Edit_ExtAuthor = new QLineEdit(GB_Extended);
    Edit_ExtAuthor->setMaxLength(30);
    row(0, Lab_ProjectNumber, Edit_ProjectNumber);
    row(1, Lab_Report, Edit_Report);
    row(2, Lab_Title, Edit_Title);
    row(3, Lab_Contractor, CB_Contractor);
    row(4, Lab_Client, CB_Client);
    extended->addWidget(Edit_ClientText, 5, 1);
    row(6, Lab_LTP, CB_LTP);
    row(7, Lab_GeoPos, CB_GeoPos);
    row(8, Lab_ExtAuthor, Edit_ExtAuthor);
    extended->setColumnStretch(1, 1);
    // The empty row 9 takes up the spare height, because the extended layout gets a fixed height
    // that need not match its rows.
    extended->setRowStretch(9, 1);
    layout->addWidget(GB_Extended);
    GB_Extended->setVisible(false);

    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    BtnOK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(GB_Standard, "GB_Standard");
    name(Lab_Name, "Lab_Name");
    name(Edit_Name, "Edit_Name");
    name(Lab_Alias, "Lab_Alias");
    name(Edit_Alias, "Edit_Alias");
    name(Lab_Author, "Lab_Author");
    name(Edit_Author, "Edit_Author");
    name(CB_UserID, "CB_UserID");
    name(Lab_ID, "Lab_ID");
    name(Edit_ID, "Edit_ID");
    name(GB_Extended, "GB_Extended");
    name(Edit_ProjectNumber, "Edit_ProjectNumber");
    name(Edit_Report, "Edit_Report");
    name(Edit_Title, "Edit_Title");
    name(CB_Contractor, "CB_Contractor");
    name(CB_Client, "CB_Client");
    name(Edit_ClientText, "Edit_ClientText");
    name(CB_LTP, "CB_LTP");
    name(CB_GeoPos, "CB_GeoPos");
    name(Edit_ExtAuthor, "Edit_ExtAuthor");
    name(BtnOK, "BtnOK");
    name(BtnCancel, "BtnCancel");
    name(ButtonHelp, "ButtonHelp");

    // The ID is kept in upper case as it is typed.
    connect(Edit_ID, &QLineEdit::textEdited, this, [this](const QString& Text) {
        const QString upper = Text.toUpper();
        if (upper == Text) return;
        const int cursor = Edit_ID->cursorPosition();
        Edit_ID->setText(upper);
        Edit_ID->setCursorPosition(cursor);
    });
    connect(CB_UserID, &QCheckBox::toggled, this, [this](bool Checked) {
        Lab_ID->setEnabled(Checked);
        Edit_ID->setEnabled(Checked);
    });
    // currentIndexChanged also reports a selection made by code, so the client chosen in
    // ShowProjectValues reaches the client text in the same way as one chosen by the user.
    connect(CB_Client, &QComboBox::currentIndexChanged, this, [this] { ClientChanged(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        // An exception must not travel from a slot into Qt's event loop, so whatever ButtonOKClick
        // throws is handed to the application's handler here.
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Null until PrepareNode has accepted a node, and again after DoneMethodForm.
TYClass_Database* TMethProjectCreate::Database() const
{
    return YOMDB_Database ? YOMDB_Database->FDatabase : nullptr;
}

// Brings the form to a known create state before a node is looked at. The pointers are merely
// cleared, nothing is deleted, so the form does not act as owner of nodes or dictionaries here.
void TMethProjectCreate::InitMethodForm()
{
    MethodMode = mpem_Create;
    YOMDB_Database = nullptr;
    YOMDB_Project = nullptr;
    DatabaseProject = nullptr;
    GeoPosDictionary = nullptr;
    FDBBClientDic = nullptr;
    FDBBContractorDic = nullptr;
    FDBBLTPDic = nullptr;
    FExtended = false;
    GB_Standard->setTitle(GetResString(2044));
    GB_Extended->setTitle(GetResString(2044));
    LBHelp->setText(GetResString(1687));
    Lab_Name->setText(GetResString(2046));
    Lab_Alias->setText(ProjectColon(2047));
    Lab_Author->setText(ProjectColon(2048));
    CB_UserID->setText(GetResString(1664));
    Lab_ID->setText(GetResString(2045));
    Lab_ProjectNumber->setText(ProjectColon(3361));
    Lab_Report->setText(ProjectColon(3362));
    Lab_Title->setText(ProjectColon(7742));
    Lab_Contractor->setText(QStringLiteral("Contractor:"));
    Lab_Client->setText(ProjectColon(7743));
    Lab_LTP->setText(QStringLiteral("LTP Standard:"));
    Lab_GeoPos->setText(ProjectColon(7744));
    Lab_ExtAuthor->setText(ProjectColon(2048));
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    CB_UserID->setChecked(false);
    // toggled is emitted only when the check state changes. Unchecking a box that is already
    // unchecked would leave the ID fields as they were, so they are disabled directly.
    Lab_ID->setEnabled(false);
    Edit_ID->setEnabled(false);
    SetModeTexts();
    setMinimumWidth(kProjectFormWidth);
}

// Forgets the nodes and the project without deleting them. An OK click after this finds no
// database node and returns at once.
void TMethProjectCreate::DoneMethodForm()
{
    YOMDB_Database = nullptr;
    YOMDB_Project = nullptr;
    DatabaseProject = nullptr;
}

// Reads MethodMode, so it has to be called again after each change of the mode, as PrepareNode
// does.
void TMethProjectCreate::SetModeTexts()
{
    const bool update = MethodMode == mpem_Update;
    Lb_Caption->setText(GetResString(update ? 3296 : 2311));
    if (auto* image = findChild<QLabel*>(QStringLiteral("Img_Method")))
        image->setPixmap(QuarvoImages(qil_Methods).Pixmap(update ? 104 : 1));
}

// A database node leads to create mode, a project node to update mode, and any other node is
// refused with false, as is a database that is not connected. The mode and the node pointers must
// be set before FillForm, which relies on them.
bool TMethProjectCreate::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (auto* database = dynamic_cast<TYOMDB_Database*>(node)) {
        if (!database->FDatabase || !database->ConnectionIsOpen()) return false;
        YOMDB_Database = database;
        MethodMode = mpem_Create;
        SetModeTexts();
        setWindowTitle(GetResString(2324) + QLatin1Char(' ') + database->FDatabase->DatabaseName());
        FillForm();
        return true;
    }
    auto* project = dynamic_cast<TYOMDB_Project*>(node);
    if (!project) return false;
    auto* database = dynamic_cast<TYOMDB_Database*>(project->GetDataBaseKnoten());
    if (!database || !database->FDatabase || !database->ConnectionIsOpen()) return false;
    const QString id = project->PrjID();
    if (!OpenProjectOf(*database->FDatabase, id)) {
        // Expanding the node opens the project.
        try {
            project->TreeViewUI_ExpandNode(false);
        } catch (...) {
            // The cause goes to the log because the error thrown in its place has a fixed text and
            // says nothing about it.
            QuarvoLogCaught(u"opening the project of the project window");
            throw EQuarvoError::CreateStr(QStringLiteral("Internal Error: 1744/346134"));
        }
    }
    // Looked up again because expanding may just have opened the project. The parameters are
    // checked as well, since ShowProjectValues dereferences them without a test of its own.
    DatabaseProject = OpenProjectOf(*database->FDatabase, id);
    if (!DatabaseProject || !DatabaseProject->GetProjectParams()) return false;
    YOMDB_Project = project;
    YOMDB_Database = database;
    MethodMode = mpem_Update;
    SetModeTexts();
    setWindowTitle(GetResString(3295));
    FillForm();
    return true;
}

// Needs a valid Database() and the final MethodMode. The lists are filled before
// ShowProjectValues, which can select only entries that are already there.
void TMethProjectCreate::FillForm()
{
    TYClass_Database* db = Database();
    // Taken once and kept, so that FormValues later reads the same group of fields that was shown
    // to the user.
    FExtended = db->GetHasZARVIEProjectManager();
    GB_Standard->setVisible(!FExtended);
    GB_Extended->setVisible(FExtended);
    if (FExtended) {
        FillExtendedLists();
    } else {
        const TYDOBASDatabase* link = db->YDODatabase();
        // Without a link, or with an empty description, the label keeps the text from
        // InitMethodForm. An empty format also makes the alias optional, because ButtonOKClick
        // insists on it only when FAliasFormat has content.
        const QString description = link ? link->ProjectAliasDesc() : QString();
        if (!description.isEmpty()) Lab_Alias->setText(description);
        FAliasFormat = link ? link->ProjectAliasFormat() : QString();
        Edit_Alias->SetEditMask(ProjectAliasEditMask(FAliasFormat));
    }
    if (MethodMode == mpem_Update) ShowProjectValues();
    // The visibility of the groups has just changed, so the layout is worked out anew before its
    // size hint is read.
    layout()->activate();
    // The size is fixed in both cases. A hinted width of 430 becomes 480, one of 520 stays 520;
    // the extended layout takes its height from a constant, the standard one from its contents.
    if (FExtended)
        setFixedSize(qMax(kProjectFormWidth, sizeHint().width()), ProjectExtendedLayoutHeight);
    else
        setFixedSize(qMax(kProjectFormWidth, sizeHint().width()),
                     layout()->totalHeightForWidth(kProjectFormWidth));
}

void TMethProjectCreate::FillExtendedLists()
{
    TYClass_Database* db = Database();
    GeoPosDictionary = DICTIONARY_LoadDictionary(*db, QStringLiteral("Y1GEOZON"), 0);
    // The three registered dictionaries are looked up after this call, which loads them where
    // needed; the order must stay.
    db->DICTIONARY_CheckLoadFDBBDictionaries();
    FDBBClientDic = ProjectRegisteredDictionary(QStringLiteral("FDBBDICL"));
    FDBBContractorDic = ProjectRegisteredDictionary(QStringLiteral("FDBBDICO"));
    FDBBLTPDic = ProjectRegisteredDictionary(QStringLiteral("FDBBLTP"));
    FillProjectDictionaryList(*CB_GeoPos, GeoPosDictionary);
    FillProjectDictionaryListIfCoded(*CB_Client, FDBBClientDic);
    FillProjectDictionaryListIfCoded(*CB_Contractor, FDBBContractorDic);
    FillProjectDictionaryListIfCoded(*CB_LTP, FDBBLTPDic);
    // Called directly because filling the list need not change the current index, and without a
    // change no signal would set the state of the client text.
    ClientChanged();
}

// Used in update mode only. Name and author go into the fields of both groups, so the visible one
// is right whichever layout is in use.
void TMethProjectCreate::ShowProjectValues()
{
    const TYClass_ProjectParams& params = *DatabaseProject->GetProjectParams();
    Edit_Name->setText(params.PrjName());
    Edit_ProjectNumber->setText(params.PrjName());
    Edit_Author->setText(params.PrjAuthor());
    Edit_ExtAuthor->setText(params.PrjAuthor());
    Edit_Alias->setText(params.PrjAlias());
    if (FExtended) {
        // A project with fewer stored values shows the rest empty.
        try {
            const QStringList values = params.GetEnhancedProjectParams();
            // value() gives an empty string for an index past the end, where at() of the list
            // would not allow it. That is how a short list leaves the remaining fields empty.
            const auto at = [&values](int Index) { return values.value(Index); };
            Edit_Report->setText(at(epp_Report));
            Edit_Title->setText(at(epp_Title));
            // Set before the client list on purpose: selecting an entry there runs ClientChanged,
            // which replaces this text with the entry's. The stored text remains when no entry is
            // selected.
            Edit_ClientText->setText(at(epp_Client));
            if (values.size() > epp_GeoPosition)
                SelectProjectLongText(*CB_GeoPos,
                                      ProjectDictionaryLongOfCode(GeoPosDictionary, at(epp_GeoPosition)));
            // An enabled list is the sign that codes are in use; FormValues goes by the same test.
            // The size check leaves the selection alone when the project has no stored value at
            // that index.
            if (CB_Client->isEnabled() && values.size() > epp_ClientCode)
                SelectProjectLongText(*CB_Client,
                                      ProjectDictionaryLongOfCode(FDBBClientDic, at(epp_ClientCode)));
            if (CB_Contractor->isEnabled() && values.size() > epp_ContractorCode) {
                SelectProjectLongText(*CB_Contractor,
                                      ProjectDictionaryLongOfCode(FDBBContractorDic, at(epp_ContractorCode)));
                // A contractor, once set, is not changed here.
                CB_Contractor->setEnabled(at(epp_ContractorCode).isEmpty());
            }
            if (CB_LTP->isEnabled() && values.size() > epp_LTPCode)
                SelectProjectLongText(*CB_LTP, ProjectDictionaryLongOfCode(FDBBLTPDic, at(epp_LTPCode)));
        } catch (...) {
            // A failure here is logged and the dialog stays usable with the values filled in so
            // far.
            QuarvoLogCaught(u"the project's extended values");
        }
        // Stands after the try block so that the state of the field fits the selected client even
        // when reading the values broke off.
        Edit_ClientText->setEnabled(CB_Client->currentIndex() < 0);
    }
    // The ID of an existing project cannot be changed. The box was unchecked in InitMethodForm and
    // is now locked, so the ID field stays disabled and merely shows the value.
    CB_UserID->setEnabled(false);
    Edit_ID->setText(params.PrjID());
}

// With an entry selected its text is copied and the field is locked. At index -1 the field is
// opened for editing and keeps the text it had.
void TMethProjectCreate::ClientChanged()
{
    if (CB_Client->currentIndex() >= 0) Edit_ClientText->setText(CB_Client->currentText());
    Edit_ClientText->setEnabled(CB_Client->currentIndex() < 0);
}

// Fills the values of the layout in use and leaves the others empty: the extended layout gives no
// alias, the standard one no report, title, client or codes. The ID is read in both.
TProjectFormValues TMethProjectCreate::FormValues() const
{
    TProjectFormValues v;
    v.PrjID = Edit_ID->text();
    if (FExtended) {
        v.Name = Edit_ProjectNumber->text();
        v.Author = Edit_ExtAuthor->text();
        v.Report = Edit_Report->text();
        v.Title = Edit_Title->text();
        v.Client = Edit_ClientText->text();
        // The list shows long texts while the project stores codes, so the selected text is turned
        // back into its code; without the dictionary the code is empty.
        v.GeoPosition = GeoPosDictionary
                            ? ProjectDictionaryCodeOfLong(GeoPosDictionary, CB_GeoPos->currentText())
                            : QString();
        if (CB_Client->isEnabled())
            v.ClientCode = ProjectDictionaryCodeOfLong(FDBBClientDic, CB_Client->currentText());
        if (CB_LTP->isEnabled()) v.LTPCode = ProjectDictionaryCodeOfLong(FDBBLTPDic, CB_LTP->currentText());
        // Also a contractor list locked by its stored code hands the code on.
        if (ProjectDictionaryHasCodes(FDBBContractorDic))
            v.ContractorCode = ProjectDictionaryCodeOfLong(FDBBContractorDic, CB_Contractor->currentText());
    } else {
        v.Name = Edit_Name->text();
        v.Author = Edit_Author->text();
        v.Alias = Edit_Alias->text();
    }
    return v;
}

// Each early return leaves the dialog open with the input untouched, so the user can correct it
// and press OK again; accept() is reached after a successful save only.
void TMethProjectCreate::ButtonOKClick()
{
    TYClass_Database* db = Database();
    if (!YOMDB_Database || !db) return;
    if (FExtended) {
        db->PRJMAN_Prepare();
        // The project manager is asked again after PRJMAN_Prepare, since FExtended holds the
        // answer from the time the form was filled.
        if (!db->GetHasZARVIEProjectManager()) {
            ShowMessageDlgRes(3294, 2313, mtError);
            return;
        }
    } else if (!FAliasFormat.isEmpty() && Edit_Alias->IsEmpty()) {
        ShowMessageDlg(GetResString(1637), Lab_Alias->text(), mtError);
        Edit_Alias->setFocus();
        return;
    }
    const TProjectFormValues v = FormValues();
    QString error;
    if (MethodMode == mpem_Update) {
        TYClass_ProjectParams* params = DatabaseProject ? DatabaseProject->GetProjectParams() : nullptr;
        if (!params) return;
        // The comparison has to come before ModifyProject, while the parameters still hold the old
        // values; afterwards a change might no longer show.
        const bool changed = ProjectDetailsChanged(*params, v, FExtended);
        if (!YOMDB_Database->ModifyProject(*DatabaseProject, v.Name, v.Author, v.Alias, v.Report, v.Title,
                                           v.Client, v.GeoPosition, v.ClientCode, v.ContractorCode, v.LTPCode,
                                           error)) {
            ShowMessageDlg(error, GetResString(3295), mtWarning);
            return;
        }
        // The project is already saved at this point, so answering No skips just the replacement
        // of the general data. In the standard layout, or when nothing was changed, the question
        // is not asked.
        if (FExtended && changed &&
            AskMessageDlg(GetResString(3359), GetResString(3295), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                          mbYes, mtConfirmation) == MsgDlgButtonResult(mbYes)) {
            auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
            access->OBJECT_ReplaceZARVIEGeneralData(*db, *params);
        }
        accept();
        return;
    }
    // The fields that FormValues left empty for the other layout are passed on as empty strings; a
    // refusal comes back as text in error.
    if (!YOMDB_Database->CreateProject(v.PrjID, v.Name, v.Author, v.Alias, v.Report, v.Title, v.Client,
                                       v.GeoPosition, v.ClientCode, v.ContractorCode, v.LTPCode, error)) {
        ShowMessageDlg(error, GetResString(2006), mtWarning);
        return;
    }
    accept();
}

// Puts sample values into both layouts, so that they show whichever group is visible; the mode
// passed in has no influence.
void TMethProjectCreate::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    Edit_Name->setText(GetResString(2313));
    Edit_ProjectNumber->setText(GetResString(2313));
    Edit_Author->setText(QStringLiteral("Quarvo Help"));
    Edit_ExtAuthor->setText(QStringLiteral("Quarvo Help"));
}

// The focus goes to the name field of the visible group, as a widget in the hidden group could not
// take it.
void TMethProjectCreate::showEvent(QShowEvent* Event)
{
    TQuarvoMethodForm::showEvent(Event);
    (FExtended ? Edit_ProjectNumber : Edit_Name)->setFocus();
}
