/*
 * Brings dictionary files into line with a table of a source database chosen in a window. The
 * table is checked once; then each descriptor's file is loaded, its codes and tree are rebuilt
 * from the rows with that list number, and the file is saved. After the save the registration
 * drops its loaded copy. The window lets the user pick a database, then a table, and passes both
 * to the run, which knows nothing of the window and reports through a callback. The source
 * database stays held by the window until it is closed.
 */
#include "commands/customer/Meth_VEKT_Dictionary.h"

#include "commands/customer/CustomerSourceDatabase.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dictionaries/TDictionaryEditView.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The columns the comparison reads, and those it needs in its condition and
// order.
const QStringList& VEKTDictReadColumns()
{
    // The order is fixed: the vekt_ constants below are positions in this list, and the result
    // table gets its fields in the same order. FOLGE has no constant, as the code reads it only
    // for sorting.
    static const QStringList columns = {QStringLiteral("BID"), QStringLiteral("KURZ"), QStringLiteral("LANG"),
                                        QStringLiteral("VATER"), QStringLiteral("FOLGE")};
    return columns;
}

enum : int { vekt_BID = 0, vekt_KURZ = 1, vekt_LANG = 2, vekt_VATER = 3 };

}  // namespace

// Skips two characters and reads the rest as a number: "BL30250" gives 30250. Text that is no
// number, or nothing after the prefix, gives -1. The prefix itself is not looked at.
qint32 VEKTDict_ListNumber(const QString& Descriptor)
{
    bool ok = false;
    const qint32 number = Descriptor.mid(2).trimmed().toInt(&ok);
    return ok ? number : -1;
}

// The two fixed descriptors are there even without type definitions. Should the definitions name
// them as well, removing duplicates keeps each dictionary from being processed twice.
QStringList VEKTDict_Descriptors(const TYClass_ObjectTypeDefinitions* Types)
{
    QStringList list;
    if (Types) Types->BuildDictionaryList(QStringLiteral("KWOBVEKT"), list);
    list << QStringLiteral("BL30250") << QStringLiteral("BL30252");
    list.sort();
    list.removeDuplicates();
    return list;
}

void VEKTDict_CheckSourceTable(TYDOBASDatabase& Source, const QString& TableName)
{
    // A name typed or picked in the window reaches SQL only as a plain
    // identifier of a table the database really has.
    if (!TYClass_TableStructure::IsValidCommandTableName(TableName) || !Source.TableInDBExists(TableName))
        throw EQuarvoError::CreateResFmt(2958, {TableName});
    // The fields are read from the database itself, so the check below sees what the table really
    // has before the first query runs.
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Source.CreateTabStructureFromTable(TableName, structure.get());
    QStringList found;
    for (int i = 0; i < structure->GetFieldDefs()->Count(); ++i)
        found << structure->GetFieldDefs()->Field(i)->Field_Name();
    // A copy, so the shared list keeps its five columns. With MDEFID for the condition and RANG
    // for the order, seven are needed.
    QStringList needed = VEKTDictReadColumns();
    needed << QStringLiteral("MDEFID") << QStringLiteral("RANG");
    // Stops at the first missing column and reports its place counted from 1: a table without
    // FOLGE gives 5 and FOLGE, one without MDEFID gives 6. Case is ignored, as databases differ in
    // how they return names.
    for (int i = 0; i < needed.size(); ++i)
        if (!found.contains(needed[i], Qt::CaseInsensitive))
            throw EQuarvoError::CreateResFmt(1888, {i + 1, needed[i], found.join(QLatin1Char(','))});
}

// Works on the dictionary in memory only; the caller saves it. Codes are refreshed first and the
// tree is built afterwards, because its nodes refer to codes.
void VEKTDict_CompareDictionary(TYDOBASDatabase& Source, const QString& TableName, TYClass_Dictionary& Dic)
{
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = rows->GetTableStructure()->GetFieldDefs();
    for (const QString& column : VEKTDictReadColumns())
        fields->AddField(column, QStringLiteral("C"), 255, 0);
    QString sql, paramSql;
    // Gives the statement in two forms; the one with the parameter is used, so the list number is
    // bound again when reading.
    Source.YDO_CreateSimpleSelect(
        TableName, false, sql, paramSql, QStringLiteral("RANG, FOLGE"), QStringLiteral("MDEFID = :MDEFID"),
        {{QStringLiteral("MDEFID"), VEKTDict_ListNumber(Dic.Description()->Descriptor())}},
        VEKTDictReadColumns().join(QStringLiteral(", ")));
    Source.ReadTableContent(
        paramSql, {{QStringLiteral("MDEFID"), VEKTDict_ListNumber(Dic.Description()->Descriptor())}}, *rows,
        ReadTableContentOption(rtcoo_ExpandStructure));
    // The refresh frees codes that no row names: a list without rows would
    // empty the dictionary, so its codes stay as they are.
    if (rows->GetRecordCount() > 0) {
        TDictionaryEditView view(Dic);
        rows->Dictionary_RefreshCodes(&view, vekt_BID, vekt_LANG, vekt_KURZ, -1, 0, QString(), false,
                                      nullptr);
    }
    // The tree is built anew in row order, which also sets the order of siblings. A parent has to
    // come before its children: rows A (no parent) and B (parent A) put B under A, while B before
    // A would throw.
    Dic.TREE_Reset();
    TYClass_DictionaryTreeNode* root = Dic.RootNode();
    if (!root) return;
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
        const TYClass_Record* row = rows->GetRecord(i);
        const QString code = row->GetValue(vekt_BID);
        const QString parentCode = row->GetValue(vekt_VATER);
        TYClass_DictionaryTreeNode* parent = root;
        if (!parentCode.isEmpty()) {
            parent = Dic.TREE_GetTreeNodeByCode(parentCode);
            // Thrown before the caller saves, so this dictionary's file stays as it was.
            // Dictionaries saved earlier in the run keep their new content.
            if (!parent)
                throw EQuarvoError::CreateStr(QStringLiteral("ParentNode mit der ID: ") + parentCode +
                                              QStringLiteral(" für ID: ") + code +
                                              QStringLiteral(" nicht gefunden!"));
        }
        parent->AddChildNode(dicttn_code, code);
    }
}

// Returns the number of files written. Errors are not caught here: the first one ends the run, and
// files already saved remain.
int VEKTDict_Run(TYDOBASDatabase& Source, const QString& TableName, const QStringList& Descriptors,
                 TYClass_DictionaryRegistration& Registration, const QString& SyslibFolder,
                 const std::function<bool(const QString& Descriptor)>& Progress)
{
    VEKTDict_CheckSourceTable(Source, TableName);
    int saved = 0;
    for (const QString& descriptor : Descriptors) {
        // Asked before the descriptor is examined, so skipped ones count as progress too. False
        // ends the run between two dictionaries, never within one.
        if (Progress && !Progress(descriptor)) break;
        TYClass_DictionaryRegistrationItem* item = Registration.GetRegistrationItemByDescriptor(descriptor);
        if (!item || item->IsDatabaseDictionary()) continue;
        // A descriptor names a file of the folder, never a path.
        if (descriptor.contains(QLatin1Char('/')) || descriptor.contains(QLatin1Char('\\')) ||
            descriptor.startsWith(QLatin1Char('.')))
            continue;
        const QString file = QDir(SyslibFolder).filePath(descriptor + QStringLiteral(".YSD"));
        // A separate object read from the file, not the copy the registration may hold, so a
        // failure while comparing leaves that copy untouched.
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->LoadQuarvoClassFromFile(file, true);
        // Taken from the registration before the comparison, and saved with the description.
        dic->Description()->SetDelimiters(item->Delimiters());
        VEKTDict_CompareDictionary(Source, TableName, *dic);
        // Written beside the file and renamed over it: a failure leaves the
        // old file whole.
        dic->SaveQuarvoClassToFile(file);
        // Only after the file is replaced; dropped earlier, the dictionary could be loaded again
        // from the old file.
        Registration.UnLoadDictionary(descriptor);
        ++saved;
    }
    return saved;
}

// ---- The window ---------------------------------------------------------------

TVEKTDictDlg::TVEKTDictDlg(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("VEKTDictDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    head->addWidget(Image1);
    head->addWidget(LBHelp, 1);
    layout->addLayout(head);
    LBDB = new QLabel(this);
    layout->addWidget(LBDB);
    DBListView = new TQuarvoCxTreeList(this);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    layout->addWidget(DBListView, 1);
    LBTB = new QLabel(this);
    layout->addWidget(LBTB);
    TabList = new QListWidget(this);
    TabList->setObjectName(QStringLiteral("TabList"));
    layout->addWidget(TabList, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    // Exceptions must not pass through Qt's signal handling, so they are caught here and shown by
    // the application. The OK button below does the same.
    connect(DBListView, &QTreeWidget::itemSelectionChanged, this, [this] {
        try {
            DBListViewClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(TabList, &QListWidget::itemSelectionChanged, this, [this] { TabListClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(421, 314);
}

// Sets the texts and the starting state. The column count goes back to 0 before the column is
// added, so a repeated call does not add a second one.
void TVEKTDictDlg::InitMethodForm()
{
    setWindowTitle(GetResString(2627));
    LBHelp->setText(GetResString(2628));
    LBDB->setText(GetResString(2054));
    LBTB->setText(GetResString(1137) + QLatin1Char(':'));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    ButtonOK->setEnabled(false);
    Image1->setPixmap(QuarvoImages(qil_Methods).Pixmap(71));
    DBListView->clear();
    DBListView->setColumnCount(0);
    DBListView->AddColumn(QString(), 370);
    QuellDB = nullptr;
}

void TVEKTDictDlg::DoneMethodForm()
{
    CloseQuellDB();
}

// The method applies only to the dictionaries node; for any other node it returns false before the
// source databases are listed.
bool TVEKTDictDlg::PrepareNode()
{
    if (!dynamic_cast<TYOMSY_Dictionaries*>(YOMClass())) return false;
    ListCustomerSourceDatabases(*DBListView);
    return true;
}

void TVEKTDictDlg::CloseQuellDB()
{
    ReleaseCustomerSourceDatabase(QuellDB);
}

// Without a newly picked database nothing changes. Otherwise the old table names go and OK is
// disabled until a table of the new database is selected, so a name from the previous one cannot
// be run against it.
void TVEKTDictDlg::DBListViewClick()
{
    if (!PickCustomerSourceDatabase(*DBListView, QuellDB)) return;
    TabList->clear();
    ButtonOK->setEnabled(false);
    QStringList names;
    QuellDB->YDODatabase()->GetTableNames_AccessOnly(names);
    // Painting is held back while the names are added, since a database can have many tables.
    TabList->setUpdatesEnabled(false);
    TabList->addItems(names);
    TabList->setUpdatesEnabled(true);
}

void TVEKTDictDlg::TabListClick()
{
    // A list can keep a current item that is no longer selected, so both are checked.
    ButtonOK->setEnabled(TabList->currentItem() && TabList->currentItem()->isSelected());
}

void TVEKTDictDlg::ButtonOKClick()
{
    if (!QuellDB || !TabList->currentItem()) return;
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!registration) return;
    const QStringList descriptors = VEKTDict_Descriptors(QuarvoObjectTypeDefinitions());
    {
        // The block ends the action window before the closing message appears. One step per
        // descriptor and one more are allowed for.
        TQuarvoActionScope action(true, 2627, int(descriptors.size()) + 1, 0);
        VEKTDict_Run(*QuellDB->YDODatabase(), TabList->currentItem()->text(), descriptors, *registration,
                     registration->SystemFolder(), [](const QString& Descriptor) {
                         if (QuarvoActionCancelled()) return false;
                         QuarvoActionTxtInc(Descriptor);
                         return true;
                     });
    }
    // Not reached when the run throws: the window then stays open, and another table can be
    // chosen.
    ShowMessageDlgRes(2629, 2627, mtInformation);
    done(QDialog::Accepted);
}
