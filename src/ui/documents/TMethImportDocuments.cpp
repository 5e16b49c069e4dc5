/*
 * Collects on three pages what is needed to import a folder's files as documents of a query node's
 * objects or measurement points, then runs the import. InitMethodForm builds the controls, and
 * PrepareNode afterwards ties them to a node and its database. Choices of file type, folder and
 * rules refresh the shared state (FAddInfo, FFileList, FRegExStandards) and end in
 * SetControlStatus, where CanImport decides on the OK button. ExecuteModalOK hands targets, files
 * and settings to TDocumentImportRun and shows its protocol, even when the run threw.
 */
#include "ui/documents/TMethImportDocuments.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/documents/TDlgAddADCReg.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameDialogs.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Key, section and value under which SetFileType stores the last file type and PrepareNode reads
// it back.
const QString kRecentKey = QStringLiteral("Folders");
const QString kRecentSection = QStringLiteral("Recent");
const QString kFileTypeValue = QStringLiteral("ImportDocumentsFileType");
// The description types of core photos with depths.
const QString kDepthDescriptors = QStringLiteral("AD_DEPTH,ED_DEPTH,DOC_DEPT");

// A navigation button's caption, padded with blanks as the pages' buttons are.
QString NavCaption(quint32 ID)
{
    // Pads to 33 characters, so a caption of 5 gets 28 blanks. A longer caption is kept whole, as
    // leftJustified does not cut by default.
    return GetResString(ID).leftJustified(33, QLatin1Char(' '));
}

TYClass_ObjectTypeDefinitions* DefinitionsOf(TYClass_Database& Database)
{
    // Null when the database has no definitions or they are of another class, so callers test the
    // result before they use it.
    return dynamic_cast<TYClass_ObjectTypeDefinitions*>(Database.ObjectTypeDefinitions());
}

const TYClass_DatabaseSettingsDocuments* DocumentSettingsOf(const TYClass_Database& Database)
{
    // Null when the database has no settings.
    const TYClass_DatabaseSettings* settings = Database.Settings();
    return settings ? settings->GetDocumentSettings() : nullptr;
}

QStringList SplitDescriptors(const QString& Text)
{
    // Commas, semicolons and blanks separate, also several in a row: "AD_DEPTH, ED_DEPTH;DOC_DEPT"
    // gives three names. An empty text gives an empty list, which DocumentImportDescriptionTypes
    // takes as no restriction.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return Text.split(separators, Qt::SkipEmptyParts);
}

}  // namespace

// Lists the readable files of a type, given without its dot, as sorted paths. Without a folder or
// a type the list is empty, which in turn keeps CanImport false.
QStringList DocumentImportFileList(const QString& Folder, const QString& Type, bool SubFolders)
{
    if (Folder.isEmpty() || Type.isEmpty()) return {};
    QStringList files;
    // Name filters ignore case unless QDir::CaseSensitive is set, so the type "JPG" finds "a.jpg"
    // too. The suffix comparison below ignores case for the same reason.
    QDirIterator it(Folder, {QStringLiteral("*.") + Type}, QDir::Files | QDir::Readable,
                    SubFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString file = it.next();
        // The pattern matches a longer suffix too ("*.jp" never, "*.jpg"
        // against "a.jpg.bak" never): the suffix itself decides.
        if (QFileInfo(file).suffix().compare(Type, Qt::CaseInsensitive) == 0) files << file;
    }
    // The iterator promises no order; sorting makes the files reach the preview and the import in
    // the same order each time.
    files.sort();
    files.removeDuplicates();
    return files;
}

// Returns pairs of display name and descriptor for the document description types the database
// knows, narrowed to the allowed descriptors. An empty result makes RefreshTypeInfo offer to
// register a type instead.
QList<QPair<QString, QString>> DocumentImportDescriptionTypes(TYClass_Database& Database,
                                                              const QString& AllowedDescriptors)
{
    QList<QPair<QString, QString>> list;
    const TYClass_ObjectTypeDefinitions* defs = DefinitionsOf(Database);
    if (!defs) return list;
    const QStringList allowed = SplitDescriptors(AllowedDescriptors);
    std::vector<TYClass_ObjectType*> types;
    defs->GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types) {
        if (!type || !type->IsDocumentDescription()) continue;
        const QString desc = type->Descriptor();
        if (!allowed.isEmpty() && !allowed.contains(desc, Qt::CaseInsensitive)) continue;
        QStringList names;
        defs->GetObjectTypeNames(names, {desc});
        // value(0) gives an empty string when no name came back, where first() would fail on the
        // empty list.
        QString name = names.value(0);
        // Cuts the trailing bracket off the name: "Core photo [dry] [AD_DEPTH]" becomes "Core
        // photo [dry]". The search runs from the end so that earlier brackets survive, and a name
        // that starts with the bracket is left alone.
        const qsizetype bracket = name.lastIndexOf(QStringLiteral(" ["));
        if (bracket > 0) name.truncate(bracket);
        list.append({name, desc});
    }
    return list;
}

// Sets only the replaceable dialogs and the rule file's path; the controls come later, in
// InitMethodForm. The lambdas read the controls when they are called, so tbx_FileType may still be
// unset here.
TMethImportDocuments::TMethImportDocuments(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    AskFileType = [this](QString& Type) {
        return InputStringDlg(Type, GetResString(4400), true, 40, tbx_FileType->mapToGlobal(QPoint(0, 0)));
    };
    ChooseFolder = [](QString& Folder) {
        return ExecuteSelectFolder(GetResString(1658), Folder, QStringLiteral("ImportDocuments"), 0);
    };
    ShowProtocol = [](const QStringList& Lines) {
        QuarvoUIBridge().UIOnShowProtokoll(Lines, GetResString(6634), GetResStringColon(6634));
    };
    ShowPreview = [this](TYClass_DocImportDepths& Results) {
        return ExecuteFrameDlg(&Results, mapToGlobal(QPoint(0, 0)), 480, GetResString(7976), pdeop_DlgWindow);
    };
    EditRuleList = [this](TYClass_DocumentImportRegExStandards& Rules) {
        return ShowPropertiesDlg(&Rules, GetResString(5586), nullptr, mapToGlobal(QPoint(0, 0)), ewpt_TopLeft,
                                 {}, 450, 650, -1, nullptr);
    };
    RuleFile = [] {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        // Without a configuration the folder is empty and the path becomes relative to the current
        // directory.
        const QString folder = config ? config->ConfigSystem()->ConfigFolder() : QString();
        return QDir(folder).filePath(QString::fromLatin1(DocumentImportRuleFileName));
    };
}

TMethImportDocuments::~TMethImportDocuments() = default;

// Builds the controls of all three pages, connects them and shows the first page. It must run
// before PrepareNode, which fills these controls. Qt parents own the widgets, so the members are
// plain pointers.
void TMethImportDocuments::InitMethodForm()
{
    // While this is set, SetControlStatus and the guarded handlers that test it return at once, so
    // no handler works on a half-built form.
    FInCreate = true;
    FRegExStandards = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    setWindowTitle(GetResString(8324));
    auto* top = new QVBoxLayout(this);
    auto* head = new QLabel(GetResString(8320), this);
    head->setWordWrap(true);
    top->addWidget(head);
    auto* body = new QHBoxLayout;
    top->addLayout(body, 1);

    auto* nav = new QVBoxLayout;
    btn_files = new QPushButton(NavCaption(8740), this);
    btn_Mapping = new QPushButton(NavCaption(10454), this);
    btn_Documents = new QPushButton(NavCaption(8741), this);
    for (QPushButton* b : {btn_files, btn_Mapping, btn_Documents}) {
        b->setCheckable(true);
        nav->addWidget(b);
    }
    nav->addStretch(1);
    body->addLayout(nav);

    auto* pages = new QVBoxLayout;
    body->addLayout(pages, 1);
    lbl_Step = new QLabel(this);
    QFont bold = lbl_Step->font();
    bold.setBold(true);
    lbl_Step->setFont(bold);
    lbl_StepHelp = new QLabel(this);
    lbl_StepHelp->setWordWrap(true);
    pages->addWidget(lbl_Step);
    pages->addWidget(lbl_StepHelp);

    // ---- Files
    pan_Files = new QWidget(this);
    auto* files = new QGridLayout(pan_Files);
    files->addWidget(new QLabel(GetResString(3859), pan_Files), 0, 0);
    tbx_FileType = new QLineEdit(pan_Files);
    tbx_FileType->setObjectName(QStringLiteral("tbx_FileType"));
    tbx_FileType->setReadOnly(true);
    // Routes the read-only field's mouse events through eventFilter, which turns a click into the
    // question for the type.
    tbx_FileType->installEventFilter(this);
    btn_FileType = new QToolButton(pan_Files);
    btn_FileType->setText(QStringLiteral("..."));
    files->addWidget(tbx_FileType, 0, 1);
    files->addWidget(btn_FileType, 0, 2);
    SpeedSelDir = new QToolButton(pan_Files);
    SpeedSelDir->setText(QStringLiteral("..."));
    SpeedSelDir->setToolTip(GetResString(1658));
    lbl_Chose = new QLabel(GetResString(2491), pan_Files);
    files->addWidget(SpeedSelDir, 1, 0);
    files->addWidget(lbl_Chose, 1, 1, 1, 2);
    cbx_SubFolders = new QCheckBox(GetResString(8319), pan_Files);
    files->addWidget(cbx_SubFolders, 2, 0, 1, 3);
    lbl_FileCount = new QLabel(pan_Files);
    files->addWidget(lbl_FileCount, 3, 0, 1, 3);
    lbl_FileTypeError = new QLabel(GetResString(8328), pan_Files);
    lbl_FileTypeError->setWordWrap(true);
    lbl_FileTypeError->setStyleSheet(QStringLiteral("color: red"));
    lbl_FileTypeError->hide();
    files->addWidget(lbl_FileTypeError, 4, 0, 1, 3);
    cbx_MultipleFiles = new QCheckBox(pan_Files);
    files->addWidget(cbx_MultipleFiles, 5, 0, 1, 3);
    cbx_depth = new QCheckBox(GetResString(5554), pan_Files);
    files->addWidget(cbx_depth, 6, 0, 1, 3);
    files->addWidget(new QLabel(GetResString(8960) + QLatin1Char(':'), pan_Files), 7, 0);
    ddl_RegExStandards = new QComboBox(pan_Files);
    files->addWidget(ddl_RegExStandards, 7, 1);
    auto* ruleButtons = new QHBoxLayout;
    spd_Info = new QToolButton(pan_Files);
    spd_Info->setText(QStringLiteral("?"));
    spd_Info->setToolTip(GetResString(5578));
    spd_SetDefaultRegEx = new QToolButton(pan_Files);
    spd_SetDefaultRegEx->setText(QStringLiteral("..."));
    spd_SetDefaultRegEx->setToolTip(GetResString(5587));
    ruleButtons->addWidget(spd_Info);
    ruleButtons->addWidget(spd_SetDefaultRegEx);
    files->addLayout(ruleButtons, 7, 2);
    files->setRowStretch(8, 1);
    pages->addWidget(pan_Files, 1);

    // ---- Mapping
    pan_Mapping = new QWidget(this);
    auto* mapping = new QVBoxLayout(pan_Mapping);
    lbl_MappingHelp = new QLabel(GetResString(8736), pan_Mapping);
    lbl_MappingHelp->setWordWrap(true);
    mapping->addWidget(lbl_MappingHelp);
    cbx_UserDefinedFields = new QCheckBox(GetResString(1219), pan_Mapping);
    mapping->addWidget(cbx_UserDefinedFields);
    grp_DestFields = new QGroupBox(GetResString(2142), pan_Mapping);
    auto* fieldsLayout = new QVBoxLayout(grp_DestFields);
    DestFields = new QTreeWidget(grp_DestFields);
    DestFields->setColumnCount(2);
    DestFields->setHeaderLabels({GetResString(6301), GetResString(6947)});
    DestFields->setRootIsDecorated(false);
    DestFields->header()->setSectionsClickable(true);
    fieldsLayout->addWidget(DestFields);
    mapping->addWidget(grp_DestFields, 1);
    pages->addWidget(pan_Mapping, 1);

    // ---- Document properties
    pan_Documents = new QWidget(this);
    auto* docs = new QGridLayout(pan_Documents);
    grp_DescView = new QGroupBox(GetResString(2847), pan_Documents);
    auto* descLayout = new QVBoxLayout(grp_DescView);
    DescView = new QTreeWidget(grp_DescView);
    DescView->setColumnCount(2);
    DescView->setHeaderLabels({GetResString(2877), GetResString(6947)});
    DescView->setRootIsDecorated(false);
    DescView->setColumnWidth(0, 200);
    descLayout->addWidget(DescView);
    docs->addWidget(grp_DescView, 0, 0, 1, 2);
    pan_RegisterDocDescr = new QWidget(pan_Documents);
    auto* reg = new QHBoxLayout(pan_RegisterDocDescr);
    lbl_RegisterDocDescr = new QLabel(pan_RegisterDocDescr);
    lbl_RegisterDocDescr->setWordWrap(true);
    btn_RegisterDocDescr = new QPushButton(GetResString(2114), pan_RegisterDocDescr);
    reg->addWidget(lbl_RegisterDocDescr, 1);
    reg->addWidget(btn_RegisterDocDescr);
    pan_RegisterDocDescr->hide();
    docs->addWidget(pan_RegisterDocDescr, 1, 0, 1, 2);
    docs->addWidget(new QLabel(GetResString(3823), pan_Documents), 2, 0);
    tbx_DocName = new QLineEdit(GetResString(2891), pan_Documents);
    docs->addWidget(tbx_DocName, 2, 1);
    docs->addWidget(new QLabel(GetResString(8744), pan_Documents), 3, 0);
    tbx_Path = new QLineEdit(pan_Documents);
    tbx_Path->setPlaceholderText(GetResString(8750));
    tbx_Path->setToolTip(GetResString(8750));
    docs->addWidget(tbx_Path, 3, 1);
    cbx_Overwrite = new QCheckBox(GetResString(8325), pan_Documents);
    docs->addWidget(cbx_Overwrite, 4, 0, 1, 2);
    cbx_Zip = new QCheckBox(GetResString(2912), pan_Documents);
    docs->addWidget(cbx_Zip, 5, 0, 1, 2);
    rbt_SaveAsFile = new QRadioButton(GetResString(3847), pan_Documents);
    rbt_SaveAsLink = new QRadioButton(GetResString(5487), pan_Documents);
    rbt_SaveAsFile->setChecked(true);
    docs->addWidget(rbt_SaveAsFile, 6, 0, 1, 2);
    docs->addWidget(rbt_SaveAsLink, 7, 0, 1, 2);
    docs->setRowStretch(8, 1);
    pages->addWidget(pan_Documents, 1);

    auto* foot = new QHBoxLayout;
    ButtonHelp = new QPushButton(GetResString(3005), this);
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonCancel = new QPushButton(GetResString(1652), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    foot->addWidget(ButtonHelp);
    foot->addStretch(1);
    foot->addWidget(ButtonOK);
    foot->addWidget(ButtonCancel);
    top->addLayout(foot);

    // Wraps a handler so that an exception is reported here and does not travel through Qt's event
    // loop, which is not made to pass exceptions on.
    const auto guarded = [this](auto Handler) {
        return [this, Handler] {
            try {
                Handler();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        };
    };
    connect(btn_files, &QPushButton::clicked, this, [this] { ShowPage(0); });
    connect(btn_Mapping, &QPushButton::clicked, this, [this] { ShowPage(1); });
    connect(btn_Documents, &QPushButton::clicked, this, [this] { ShowPage(2); });
    connect(btn_FileType, &QToolButton::clicked, this, guarded([this] {
                // The dialog works on a copy, so a cancelled question leaves the field and the
                // file list as they were. The folder button below does the same.
                QString type = tbx_FileType->text();
                if (AskFileType && AskFileType(type)) SetFileType(type.trimmed());
            }));
    connect(SpeedSelDir, &QToolButton::clicked, this, guarded([this] {
                QString folder = FSourceDir;
                if (ChooseFolder && ChooseFolder(folder)) SetSourceDir(folder);
            }));
    connect(cbx_SubFolders, &QCheckBox::toggled, this, guarded([this] { RefreshFileList(); }));
    connect(cbx_MultipleFiles, &QCheckBox::toggled, this, guarded([this] {
                if (FInCreate) return;
                // RefreshRules comes first because it enables or disables cbx_depth, and
                // RefreshTypeInfo reads that state to choose the descriptors. Ask is true only
                // when the box was just switched on, so switching it off brings no download
                // question.
                RefreshRules(cbx_MultipleFiles->isChecked());
                RefreshTypeInfo();
                SetControlStatus();
            }));
    connect(cbx_depth, &QCheckBox::toggled, this, guarded([this] {
                if (FInCreate) return;
                RefreshRules(false);
                RefreshTypeInfo();
                SetControlStatus();
            }));
    connect(ddl_RegExStandards, &QComboBox::currentIndexChanged, this, [this] { SetControlStatus(); });
    connect(spd_Info, &QToolButton::clicked, this, guarded([this] { ShowRulePreview(); }));
    connect(spd_SetDefaultRegEx, &QToolButton::clicked, this, guarded([this] { EditRules(); }));
    connect(cbx_UserDefinedFields, &QCheckBox::toggled, this, [this] { SetControlStatus(); });
    connect(DestFields, &QTreeWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(DestFields->header(), &QHeaderView::sectionClicked, this,
            [this](int Column) { SortFields(Column); });
    connect(DescView, &QTreeWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(btn_RegisterDocDescr, &QPushButton::clicked, this,
            guarded([this] { RegisterDescriptionType(); }));
    connect(tbx_Path, &QLineEdit::textChanged, this, [this] { SetControlStatus(); });
    connect(rbt_SaveAsFile, &QRadioButton::toggled, this, [this] { SetControlStatus(); });
    // The conditions are tested once more at the click, so accepting does not rest on the button's
    // enabled state alone.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (CanImport()) accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });

    ShowPage(0);
    FInCreate = false;
}

bool TMethImportDocuments::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the type field asks for the type as its button does.
    if (Watched == tbx_FileType && Event->type() == QEvent::MouseButtonRelease && !FInCreate) {
        // Going through the button reuses its guarded handler, so an exception in the dialog is
        // reported in the same way. Returning true keeps the release event from the line edit.
        btn_FileType->click();
        return true;
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

// Decides whether the import is offered on the current node and, if so, loads the form with the
// node's data. False means it is not: no node or database, another kind of node, documents not
// allowed there, or object data that is read-only.
bool TMethImportDocuments::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!node) return false;
    TYClass_Database* db = node->GetDatabase();
    if (!db) return false;
    const TYOMNodeKind kind = node->NodeKind();
    if (kind != yomk_ObjectQuery && kind != yomk_MesQuery) return false;
    FIsTargetObject = kind == yomk_ObjectQuery;
    // Documents on the node's objects, and a database that may change them.
    const bool allowed = QuarvoDatabaseServices<IQuarvoDocumentServices>() &&
                         db->DOCUMENTS_AllowOnNode(FIsTargetObject ? adcn_Location : adcn_Measurementpoint);
    if (!allowed || db->INFO_ObjectDataReadOnly()) return false;
    // Set before FillFields and SetFileType, which both read these members. Without the database
    // RefreshTypeInfo would return without doing anything.
    FCurrentDatabase = db;
    FCurrentQuery = node;
    FObjectType = FIsTargetObject ? node->GetQueryObjectDescriptor() : QString();
    // Clearing and filling the tree can emit selection signals; the flag keeps SetControlStatus
    // from running on a half-filled list.
    FInCreate = true;
    FillFields();
    FInCreate = false;
    // An object import offers fields to match by, so an object query without a single field is
    // refused with a warning. For measurement points the empty tree is normal, because FillFields
    // lists nothing there.
    if (FIsTargetObject && DestFields->topLevelItemCount() == 0) {
        ShowMessageDlgRes(8327, 2330, mtWarning);
        return false;
    }
    cbx_MultipleFiles->setText(GetResString(FIsTargetObject ? 8738 : 8732));
    grp_DestFields->setVisible(FIsTargetObject);
    // Measurement points are matched by their visible name, so the box is cleared and locked for
    // them. SelectedField then returns an empty string.
    cbx_UserDefinedFields->setChecked(FIsTargetObject);
    cbx_UserDefinedFields->setEnabled(FIsTargetObject);
    lbl_MappingHelp->setText(GetResString(FIsTargetObject ? 8736 : 8746));
    // Restores the type of the last import. An empty value is accepted: it gives an empty file
    // list and is not written back.
    SetFileType(RegReadString(kRecentKey, kRecentSection, kFileTypeValue, QString()));
    RefreshRules(false);
    SetControlStatus();
    return true;
}

// Fills the mapping tree with the fields an object query can be matched by. Column 0 shows the
// long name, column 1 the field name that SelectedField returns.
void TMethImportDocuments::FillFields()
{
    DestFields->clear();
    if (!FCurrentDatabase || !FIsTargetObject) return;
    const TYClass_ObjectTypeDefinitions* defs = DefinitionsOf(*FCurrentDatabase);
    if (!defs) return;
    // A query of one object type offers that type's fields; one over every
    // type ("All objects") the fields of all the database's object types,
    // each name once.
    QStringList descriptors;
    if (!FObjectType.isEmpty()) {
        descriptors << FObjectType;
    } else {
        std::vector<TYClass_ObjectType*> types;
        defs->GetObjectTypes(types);
        for (const TYClass_ObjectType* type : types)
            if (type && !type->IsDocumentDescription()) descriptors << type->Descriptor();
    }
    // Names are compared in upper case, so "Depth" and "DEPTH" count as one field. The first
    // object type that has the field supplies the text shown.
    QSet<QString> listed;
    for (const QString& descriptor : descriptors) {
        QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        // A type whose structure cannot be built is passed over; the others still contribute their
        // fields.
        if (!defs->GeneralDataBuildTableStructure(descriptor, *structure)) continue;
        TYClass_FieldDefs* fields = structure->FieldDefs();
        for (int i = 0; fields && i < fields->Count(); ++i) {
            const TYClass_FieldDef* field = fields->Field(i);
            if (!field || listed.contains(field->Field_Name().toUpper())) continue;
            listed.insert(field->Field_Name().toUpper());
            new QTreeWidgetItem(DestFields, {field->Field_Long(), field->Field_Name()});
        }
    }
}

// Sorts the field list by the clicked column, ascending and without regard to case, by the rules
// of the locale.
void TMethImportDocuments::SortFields(int Column)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<QTreeWidgetItem*> items;
    // takeTopLevelItem hands the item over without deleting it and the rest move up, so index 0 is
    // taken until none is left. The items go back into the tree after sorting.
    while (DestFields->topLevelItemCount() > 0)
        items << DestFields->takeTopLevelItem(0);
    // Stable, so equal texts keep their order: sorting by field name and then by long name leaves
    // fields with the same long name in field name order.
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* A, const QTreeWidgetItem* B) {
        return collator.compare(A->text(Column), B->text(Column)) < 0;
    });
    DestFields->addTopLevelItems(items);
}

// Shows one page and marks its button. The three arrays share one order, so a new page needs an
// entry in each and a wider clamp. An index outside 0 to 2 goes to the nearest page: 7 shows page
// 2, labelled step 3.
void TMethImportDocuments::ShowPage(int Index)
{
    static const quint32 helps[] = {8747, 8748, 8749};
    QPushButton* buttons[] = {btn_files, btn_Mapping, btn_Documents};
    QWidget* panels[] = {pan_Files, pan_Mapping, pan_Documents};
    Index = std::clamp(Index, 0, 2);
    for (int i = 0; i < 3; ++i) {
        panels[i]->setVisible(i == Index);
        buttons[i]->setChecked(i == Index);
    }
    lbl_Step->setText(GetResString(2845) + QStringLiteral(" %1:").arg(Index + 1));
    lbl_StepHelp->setText(QStringLiteral("%1. ").arg(Index + 1) + GetResString(helps[Index]));
}

// Takes over a type from the dialog or from the stored value. The description types and the file
// list both depend on it, so both are refreshed.
void TMethImportDocuments::SetFileType(const QString& Type)
{
    tbx_FileType->setText(Type);
    if (!Type.isEmpty()) RegWriteString(kRecentKey, kRecentSection, kFileTypeValue, Type);
    RefreshTypeInfo();
    RefreshFileList();
}

void TMethImportDocuments::SetSourceDir(const QString& Folder)
{
    FSourceDir = Folder;
    lbl_Chose->setText(Folder.isEmpty() ? GetResString(2491) : QDir::toNativeSeparators(Folder));
    RefreshFileList();
}

// Reads the database's rules for the file type and adapts the error label, the zip box and the
// description types. Call it after each change of the type or of cbx_depth.
void TMethImportDocuments::RefreshTypeInfo()
{
    if (!FCurrentDatabase) return;
    const QString type = tbx_FileType->text();
    FAddInfo = DOCUMENTS_GetTypeInfo(DocumentSettingsOf(*FCurrentDatabase), type.toUpper());
    // An empty type is not reported as an error; the import is then blocked by the empty file
    // list.
    const bool refused = !type.isEmpty() && !FAddInfo.CanStoreInDB;
    lbl_FileTypeError->setVisible(refused);
    if (refused) {
        // Leaves the zip box and the description list as they stand. The visible error label alone
        // is enough for CanImport to refuse.
        SetControlStatus();
        return;
    }
    // For zo_compressedOnly the box is ticked here and SetControlStatus disables it, since it
    // enables the box only for zo_Userdefined. ImportOptions therefore has to count the tick of a
    // disabled box.
    cbx_Zip->setChecked(FAddInfo.ZipOption == zo_compressedOnly);
    const bool depth = cbx_depth->isChecked() && cbx_depth->isEnabled();
    const QString allowed = depth ? kDepthDescriptors : FAddInfo.Descriptors;
    // Remembered before the tree is cleared, so the user's choice survives when the descriptor is
    // still in the new list. A single remaining type is selected without asking.
    const QString before = SelectedDescriptor();
    DescView->clear();
    for (const auto& [name, desc] : DocumentImportDescriptionTypes(*FCurrentDatabase, allowed)) {
        auto* item = new QTreeWidgetItem(DescView, {name, desc});
        if (desc == before) item->setSelected(true);
    }
    if (DescView->topLevelItemCount() == 1) DescView->topLevelItem(0)->setSelected(true);
    // The list and the register panel take turns: with no usable type the panel names the allowed
    // descriptors and offers to register one.
    const bool none = DescView->topLevelItemCount() == 0;
    grp_DescView->setVisible(!none);
    pan_RegisterDocDescr->setVisible(none);
    lbl_RegisterDocDescr->setText(GetResStringFmt(2918, {allowed}));
    SetControlStatus();
}

// Reads the folder again from scratch, so it must follow each change of folder, type or subfolder
// box. Files added to the folder later are not noticed until then.
void TMethImportDocuments::RefreshFileList()
{
    FFileList = DocumentImportFileList(FSourceDir, tbx_FileType->text(), cbx_SubFolders->isChecked());
    lbl_FileCount->setText(GetResStringFmt(8345, {QString::number(FFileList.size())}));
    SetControlStatus();
}

// Loads the rules that fit the two check boxes. Ask permits the question whether a missing rule
// file should be downloaded; callers that react to other events pass false to stay silent.
void TMethImportDocuments::RefreshRules(bool Ask)
{
    const bool multiple = cbx_MultipleFiles->isChecked();
    // The depth variant needs objects and several files per object. Elsewhere a tick in the
    // disabled box is ignored by testing isEnabled as well.
    cbx_depth->setEnabled(FIsTargetObject && multiple);
    if (!multiple)
        FRegExStandardTypes = 0;
    else
        FRegExStandardTypes =
            DIRSTypeSet(cbx_depth->isChecked() && FIsTargetObject ? dirs_Depth : dirs_standard);
    if (multiple) {
        const QString file = RuleFile ? RuleFile() : QString();
        // Whether the user declines or the download fails, the list below simply stays empty.
        // CanImport then refuses, because several files need a rule.
        if (!QFileInfo::exists(file) && Ask &&
            AskMessageDlgResFmt(5560, {file}, 5559, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                                mtConfirmation) == mrYes) {
            QString error;
            TQuarvoActionScope progress(true, 5562, 0, 0);
            if (!DownloadDocumentImportRules(UnitCatalogueUpdateServer(), file, error))
                ShowMessageDlg(error, GetResString(5559), mtError);
        }
        // Emptied even when there is no file to load, so rules from an earlier setting do not stay
        // selectable.
        FRegExStandards->Clear();
        if (QFileInfo::exists(file)) FRegExStandards->LoadConfigFile(file, FRegExStandardTypes, true);
    } else {
        FRegExStandards->Clear();
    }
    FillRuleList();
}

// Rebuilds the combo box from FRegExStandards and selects the first rule marked as default. It
// must run after each reload of that list, or the stored indexes would point at the wrong rules.
void TMethImportDocuments::FillRuleList()
{
    ddl_RegExStandards->clear();
    int preselect = -1;
    for (int i = 0; i < FRegExStandards->Count(); ++i) {
        const TYClass_DocumentImportRegExStandard* rule = FRegExStandards->Rule(i);
        if (!rule) continue;
        // The rule's index goes along as item data, since skipped null rules shift the rows: with
        // rules 0, null and 2, row 1 carries 2.
        ddl_RegExStandards->addItem(rule->Name(), i);
        if (preselect < 0 && rule->IsDefault()) preselect = ddl_RegExStandards->count() - 1;
    }
    // Qt selects the first item added to an empty combo box. Setting -1 undoes this when no rule
    // is the default, so the user has to choose one.
    ddl_RegExStandards->setCurrentIndex(preselect);
    const bool multiple = cbx_MultipleFiles->isChecked();
    ddl_RegExStandards->setEnabled(multiple);
    spd_Info->setEnabled(multiple);
    SetControlStatus();
}

// Null when nothing is selected. The pointer comes from FRegExStandards, which RefreshRules and
// EditRules clear, so do not keep it across those calls.
const TYClass_DocumentImportRegExStandard* TMethImportDocuments::SelectedRule() const
{
    const int index = ddl_RegExStandards->currentIndex();
    if (index < 0 || !FRegExStandards) return nullptr;
    return FRegExStandards->Rule(ddl_RegExStandards->itemData(index).toInt());
}

QString TMethImportDocuments::SelectedDescriptor() const
{
    // DescView may still be null when this is called early, which counts as no selection. Column 1
    // holds the descriptor.
    const QList<QTreeWidgetItem*> selected = DescView ? DescView->selectedItems() : QList<QTreeWidgetItem*>();
    return selected.isEmpty() ? QString() : selected.first()->text(1);
}

// Empty has two meanings: the box is off and visible names are used, or it is on and no field is
// chosen yet. CanImport tells them apart and refuses the second.
QString TMethImportDocuments::SelectedField() const
{
    if (!cbx_UserDefinedFields->isChecked()) return QString();
    const QList<QTreeWidgetItem*> selected = DestFields->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(1);
}

// Applies the selected rule to the current files and shows the outcome without importing. The
// results live only as long as the dialog; the import run gets the rule and the files anew.
void TMethImportDocuments::ShowRulePreview()
{
    if (FFileList.isEmpty()) {
        ShowMessageDlgRes(5582, 3876, mtInformation);
        return;
    }
    QuarvoPtr<TYClass_DocImportDepths> results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    results->ProcessExpression(FFileList, SelectedRule());
    if (ShowPreview) ShowPreview(*results);
}

// Lets the user edit the rule file on a list of its own, so a cancelled dialog leaves both the
// file and the form's rules unchanged.
void TMethImportDocuments::EditRules()
{
    const QString file = RuleFile ? RuleFile() : QString();
    QuarvoPtr<TYClass_DocumentImportRegExStandards> rules =
        TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    // Loaded without the type restriction that the form's own list uses, because this list is
    // written back as the whole file.
    if (QFileInfo::exists(file)) rules->LoadConfigFile(file, 0, false);
    if (!EditRuleList || !EditRuleList(*rules)) return;
    rules->SaveConfigFile(file);
    // The form's list is read again from the saved file with its own type set, then the combo box
    // is rebuilt from it.
    FRegExStandards->Clear();
    FRegExStandards->LoadConfigFile(file, FRegExStandardTypes, true);
    FillRuleList();
}

void TMethImportDocuments::RegisterDescriptionType()
{
    if (!FCurrentDatabase) return;
    // The same test as in RefreshTypeInfo, so the dialog offers exactly the descriptors that the
    // panel named. The refresh afterwards puts a newly registered type into the list.
    const bool depth = cbx_depth->isChecked() && cbx_depth->isEnabled();
    TQuarvoDocumentStore store(*FCurrentDatabase);
    ExecuteAddADCReg(*FCurrentDatabase, store, depth ? kDepthDescriptors : FAddInfo.Descriptors, this);
    RefreshTypeInfo();
}

// Packs the check boxes into dio_ flags. A file import with zip and several files gives dio_Zip,
// dio_SaveAsFile and dio_MultipleFiles; choosing links instead leaves dio_MultipleFiles alone.
quint32 TMethImportDocuments::ImportOptions() const
{
    quint32 options = 0;
    const bool asFile = rbt_SaveAsFile->isChecked();
    // The enabled state is not tested here, unlike for the overwrite and depth boxes:
    // zo_compressedOnly ticks the box and locks it, and that tick must count.
    if (asFile && cbx_Zip->isChecked()) options |= dio_Zip;
    if (cbx_Overwrite->isChecked() && cbx_Overwrite->isEnabled()) options |= dio_Overwrite;
    if (asFile) options |= dio_SaveAsFile;
    if (cbx_depth->isChecked() && cbx_depth->isEnabled()) options |= dio_Depth;
    if (cbx_MultipleFiles->isChecked()) options |= dio_MultipleFiles;
    return options;
}

// The one place that decides whether an import may start; the OK button's state and its click both
// use it. A new requirement belongs here, with a call of SetControlStatus wherever its input
// changes.
bool TMethImportDocuments::CanImport() const
{
    if (tbx_Path->text().trimmed().isEmpty()) return false;
    if (cbx_UserDefinedFields->isChecked() && SelectedField().isEmpty()) return false;
    if (FFileList.isEmpty()) return false;
    if (SelectedDescriptor().isEmpty()) return false;
    // isHidden reads the label's own flag. isVisible would also be false while another page is
    // shown, and a refused type would slip through there.
    if (!lbl_FileTypeError->isHidden()) return false;
    if (cbx_MultipleFiles->isChecked() && !SelectedRule()) return false;
    return true;
}

void TMethImportDocuments::SetControlStatus()
{
    // Signals can arrive during set-up, before the OK button, one of the last controls made,
    // exists.
    if (FInCreate || !ButtonOK) return;
    const bool asFile = rbt_SaveAsFile->isChecked();
    cbx_Overwrite->setEnabled(FAddInfo.EditDocument);
    cbx_Zip->setEnabled(asFile && FAddInfo.ZipOption == zo_Userdefined);
    DestFields->setEnabled(cbx_UserDefinedFields->isChecked());
    ButtonOK->setEnabled(CanImport());
}

// Turns the query's results into import targets, each with its link data and the key that stands
// for it. Objects are loaded from the database one by one, so a large query takes time here,
// before the first file is handled.
QList<TDocImportTarget> TMethImportDocuments::ImportTargets(TYClass_YQQuery& Query)
{
    QList<TDocImportTarget> targets;
    const QString field = SelectedField();
    TLTO_TabSet tables;
    tables.set(1);
    for (int i = 0; i < Query.ObjectCount(); ++i) {
        const TYClass_YQResultObject* result = Query.ObjectAt(i);
        TDocImportTarget target;
        target.PRJID = result->PRJID();
        target.DisplayName = result->VisName();
        if (FIsTargetObject) {
            // Results of another kind are left out, so the list can be shorter than the query.
            if (result->ObjectType() != tmofot_location) continue;
            target.LinkType = AdcTet_Location;
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(FCurrentDatabase);
            FDBData_Object->OBJECT_LoadData(*FCurrentDatabase, *object, result->PRJID(), result->LocationID(),
                                            tables, {});
            target.INVID = object->INVID_GetLocationINVID();
            // With a chosen field its content in this object is the key, otherwise the name the
            // object is shown by.
            target.Key = field.isEmpty() ? result->VisName() : object->GENDATA_GetFieldContent(field);
        } else {
            if (result->ObjectType() != tmofot_mespoint) continue;
            target.LinkType = AdcTet_InvId;
            target.INVID = result->INVID();
            target.Key = result->VisName();
        }
        targets.append(target);
    }
    return targets;
}

// Runs the import with the settings of the form. It writes to the database document by document,
// so a failure or a cancel does not hide what was done before: the protocol is shown either way.
void TMethImportDocuments::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYOM_Elementar* node = FCurrentQuery.Get();
    if (!node || !FCurrentDatabase) return;
    const QString descriptor = SelectedDescriptor();
    // Checked before the query runs, so a descriptor the database does not know costs no query and
    // writes no document.
    if (const TYClass_ObjectTypeDefinitions* defs = DefinitionsOf(*FCurrentDatabase);
        !defs || !defs->HasObjectType(descriptor))
        throw EQuarvoError::CreateRes(2849);
    TYClass_YQQuery* query = node->ExecutedObjectQueryNeeded();
    // No result or a cancelled query ends the import quietly, without a protocol.
    if (!query || !query->IsExecuted() || QuarvoActionCancelled()) return;

    TDocImportSettings settings;
    settings.FileType = tbx_FileType->text();
    settings.Options = ImportOptions();
    settings.DocumentName = tbx_DocName->text();
    settings.FolderPath = tbx_Path->text().trimmed();
    settings.Descriptor = descriptor;
    settings.DatabaseName = FCurrentDatabase->DatabaseName();
    // The cast comes before the product so that it is reckoned in 64 bits: 2097152 * 1024 is
    // 2147483648, one more than a 32-bit signed integer holds.
    settings.MaxSizeBytes = qint64(FAddInfo.MaxDBSize) * 1024;
    // A rule counts only with several files per target. The pointer belongs to the form's list,
    // which stays untouched while the run uses it.
    settings.Rule = (settings.Options & dio_MultipleFiles) ? SelectedRule() : nullptr;

    TQuarvoDocumentStore store(*FCurrentDatabase);
    TDocumentImportRun run(store, settings);
    TYClass_Database& db = *FCurrentDatabase;
    run.LinkPath = [&db](const QString& File) { return ADC_Services().DOCUMENTS_GetAliasFileName(db, File); };
    {
        // Lives in a block of its own, so the progress display has ended before the protocol
        // opens.
        TQuarvoActionScope progress(true, 8324, query->ObjectCount(), ydaOpt_AllowCancel);
        run.Progress = [](int Index, int Count) {
            // The index starts at 0 and is shown from 1: index 0 of 12 reads "1 / 12". The return
            // value tells the run whether to go on, and is false once the user has cancelled.
            QuarvoActionTxtInc(QStringLiteral("%1 / %2").arg(Index + 1).arg(Count));
            return !QuarvoActionCancelled();
        };
        try {
            // ImportTargets is called inside the try as well, so an object that fails to load ends
            // up in the protocol like an error of the run itself.
            run.Run(ImportTargets(*query), FFileList);
        } catch (...) {
            run.Error = std::current_exception();
        }
    }
    QStringList protocol = run.Protocol();
    if (run.Error) {
        // The error lines follow the protocol after an empty line, so the user sees what was
        // handled first and then what stopped it.
        QStringList lines;
        GetQuarvoErrorLines(run.Error, lines);
        protocol << QString() << lines;
    }
    if (ShowProtocol) ShowProtocol(protocol);
    // Refreshed after an error too, since documents may have been added before it.
    node->Refresh(false, false);
}

void RegisterDocumentImportMethod()
{
    // Registers a factory, not a form: each call makes a new form, owned by the caller through the
    // unique_ptr.
    RegisterQuarvoMethodForm(CWT_DocumentImport, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethImportDocuments>(Parent);
    });
}
