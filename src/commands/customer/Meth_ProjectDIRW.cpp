/*
 * Holds three dialogs that create a DIRW project, edit the objects assigned to it and delete it.
 * PrepareNode takes database and project from the tree node and returns false for an unsuitable
 * one; in the first two dialogs InitMethodForm must run before it, as it clears those fields. The
 * handlers that write go to the database first and adjust the tree afterwards, so a failed write
 * leaves the tree as it was. The project number links the two sides: the insert returns it, and
 * the other dialogs read it from the node's definition.
 */
#include "commands/customer/Meth_ProjectDIRW.h"

#include "commands/customer/Meth_ProjectDIRWRules.h"
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QComboBox>
#include <QCompleter>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Counts days from 30.12.1899 and drops the fraction, which is the time of day: 43831.75 gives
// 01.01.2020.
QDate DIRWQuarvoDate(double Value)
{
    return QDate(1899, 12, 30).addDays(qint64(Value));
}

// The reverse of DIRWQuarvoDate, but with the time kept as a fraction of the day's 86,400,000 ms:
// 01.01.2020 18:00 gives 43831.75.
double DIRWToQuarvoDate(const QDateTime& Value)
{
    return double(QDate(1899, 12, 30).daysTo(Value.date())) +
           Value.time().msecsSinceStartOfDay() / 86400000.0;
}

// Wraps the slots and the drop handler, because an exception must not travel through Qt's event
// dispatch. It is reported and not passed on, so whatever Work had left to do, such as closing the
// form, does not happen.
template <class T>
void DIRWGuarded(T&& Work)
{
    try {
        Work();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

// The project number of a DIRW project node: its definition's Obj_Desc.
qint32 DIRWProjectNumberOf(const TYOMDB_ObjectQuery& Node)
{
    // Starts as false, so a node without a definition ends in the same error as a text that is no
    // integer. Blanks around the number are accepted.
    bool ok = false;
    const qint32 number = Node.QPrjDefItem ? Node.QPrjDefItem->Obj_Desc().trimmed().toInt(&ok) : 0;
    if (!ok)
        throw EQuarvoError::CreateStr(QStringLiteral("'%1' is not a valid integer value.")
                                          .arg(Node.QPrjDefItem ? Node.QPrjDefItem->Obj_Desc() : QString()));
    return number;
}

// The prefix of the connection's table set, as the project query names
// "<prefix>_DIRW_PRJLOC".
QString DIRWTableSetPrefix(const TYDOBASDatabase& Link)
{
    // Asks for a full table name and cuts the known ending, so "ABC_DIRW_PRJLOC" gives "ABC". The
    // cut goes by length alone and relies on the name ending in this way.
    QString name = Link.YDO_GetSchemaPrefixTabName(QStringLiteral("DIRW_PRJLOC"));
    name.chop(int(QStringLiteral("_DIRW_PRJLOC").size()));
    return name;
}

}  // namespace

// Reads a table of codes and texts into a new dictionary that the caller owns. Codes and texts are
// trimmed; rows with an empty code are left out, and of several rows with one code the first is
// kept.
QuarvoPtr<TYClass_Dictionary> DIRW_ReadDictionary(TYDOBASDatabase& Database, const QString& Descriptor,
                                                  const QString& Name, const QString& Table,
                                                  const QString& CodeField, const QString& TextField)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(Descriptor);
    dic->Description()->SetDisplayName(Name);
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The order of these two fields must match the select list below, because the values are
    // fetched by position: 0 is the code, 1 the text.
    rows->GetTableStructure()->FieldDefs()->AddField(CodeField, QStringLiteral("C"), 80, 0);
    rows->GetTableStructure()->FieldDefs()->AddField(TextField, QStringLiteral("C"), 254, 0);
    QString sql, paramSql;
    Database.YDO_CreateSimpleSelect(Table, false, sql, paramSql, TextField, QString(),
                                    CodeField + QStringLiteral(", ") + TextField);
    Database.ReadTableContent(sql, *rows, 0);
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
        const QString code = rows->GetRecord(i)->GetValue(0).trimmed();
        if (code.isEmpty() || dic->SEARCH_CODEExists(code)) continue;
        dic->CODE_Add(code, rows->GetRecord(i)->GetValue(1).trimmed(), QString());
        dic->REFRESH_CodesRuntimes();
    }
    return dic;
}

// ---- Create -----------------------------------------------------------------------

TMethProjectCreateDIRW::TMethProjectCreateDIRW(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("MethProjectCreateDIRW"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    TracingCaption = new QLabel(this);
    QFont bold = TracingCaption->font();
    bold.setBold(true);
    TracingCaption->setFont(bold);
    head->addWidget(MethodIcon);
    head->addWidget(TracingCaption, 1);
    layout->addLayout(head);
    GBPrj = new QGroupBox(this);
    auto* form = new QFormLayout(GBPrj);
    EDF_PBEZ = new QLineEdit(GBPrj);
    EDF_PBEZ->setObjectName(QStringLiteral("EDF_PBEZ"));
    EDF_PBEZ->setMaxLength(78);
    EDF_VAR = new QLineEdit(GBPrj);
    EDF_VAR->setObjectName(QStringLiteral("EDF_VAR"));
    EDF_VAR->setMaxLength(20);
    // Display only: FormActivate fills in the object owner of the connection, and ButtonOKClick
    // takes the value from there and not from this field.
    EDF_VAR->setEnabled(false);
    MemoInh = new QPlainTextEdit(GBPrj);
    MemoInh->setObjectName(QStringLiteral("MemoInh"));
    MemoInh->setFixedHeight(70);
    EDF_Autor = new QLineEdit(GBPrj);
    EDF_Autor->setObjectName(QStringLiteral("EDF_Autor"));
    EDF_Autor->setMaxLength(20);
    EDDatum = new TQuarvoCxDateEdit(GBPrj);
    EDDatum->setObjectName(QStringLiteral("EDDatum"));
    EDF_Inst = new QLineEdit(GBPrj);
    EDF_Inst->setObjectName(QStringLiteral("EDF_Inst"));
    form->addRow(QStringLiteral("Projektbezeichnung:"), EDF_PBEZ);
    form->addRow(QStringLiteral("verantwortlich:"), EDF_VAR);
    form->addRow(QStringLiteral("Inhalt:"), MemoInh);
    form->addRow(QStringLiteral("Autor:"), EDF_Autor);
    form->addRow(QStringLiteral("Datum:"), EDDatum);
    form->addRow(QStringLiteral("Institution"), EDF_Inst);
    // The row number is the meaning of a box: box i supplies entry i of the project's parameter
    // list, so the order must stay.
    for (int i = 0; i < 5; ++i) {
        EDF_PP[i] = new QComboBox(GBPrj);
        EDF_PP[i]->setObjectName(QStringLiteral("EDF_PP%1").arg(i + 1));
        form->addRow(QStringLiteral("Profilparameter %1:").arg(i + 1), EDF_PP[i]);
    }
    layout->addWidget(GBPrj, 1);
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
    // The slot is guarded because it writes to the database; Cancel has nothing that needs undoing
    // and simply rejects.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { DIRWGuarded([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(519, 490);
}

TMethProjectCreateDIRW::~TMethProjectCreateDIRW() = default;

void TMethProjectCreateDIRW::InitMethodForm()
{
    setWindowTitle(GetResString(2313));
    TracingCaption->setText(GetResString(2311));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    GBPrj->setTitle(GetResString(2044));
    MethodIcon->setPixmap(QuarvoImages(qil_Methods).Pixmap(1));
    // Stays disabled until FormActivate has checked the table and read the dictionaries. If that
    // throws, OK remains off and nothing can be saved.
    ButtonOK->setEnabled(false);
    // Allows one run of FormActivate for each InitMethodForm.
    FActivate = true;
    DBNode = nullptr;
    PrjNode = nullptr;
    Database = nullptr;
    InstDic.reset();
    ParamDic.reset();
    CreatedNumber = 0;
    // Its field list is what FormActivate compares with the project table in the database.
    PrjTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    DIRW_ProjectFields(*PrjTab->GetTableStructure()->FieldDefs());
}

void TMethProjectCreateDIRW::DoneMethodForm()
{
    PrjTab.reset();
}

bool TMethProjectCreateDIRW::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    DBNode = node;
    Database = node->FDatabase;
    Mode = prjNew;
    return true;
}

// True when the connection's object owner is also its system query owner, without regard to case.
// FormActivate and ButtonOKClick both ask here, so the boxes are enabled exactly when their
// contents are saved. False as long as no database is set.
bool TMethProjectCreateDIRW::ProfileParamsAllowed() const
{
    const TYDOBASDatabase* link = Database ? Database->YDODatabase() : nullptr;
    return link && link->YDO_GetObjOwner().compare(link->SysQueryOwner(), Qt::CaseInsensitive) == 0;
}

void TMethProjectCreateDIRW::FormActivate()
{
    // Without a database the flag is left set, so a later activation can still do the work.
    if (!FActivate || !Database) return;
    // Cleared before the work begins: a further activation, for example after a message box, must
    // not overwrite what the user has typed.
    FActivate = false;
    TYDOBASDatabase& link = *Database->YDODatabase();
    // The check gets a copy of the field list, so that PrjTab keeps its own definitions.
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AssignClass(PrjTab->GetTableStructure()->FieldDefs());
    // Raises an exception when the table does not fit, which ends the preparation here with OK
    // still disabled.
    link.CheckTableInDB(DIRW_ProjectTable(link), tddl_Check, {}, DDLCommandOption(ctopt_RaiseException),
                        fields.get());
    InstDic = DIRW_ReadDictionary(link, QStringLiteral("%IMDLFIN"), QStringLiteral("Institutionen"),
                                  link.GetDBOwner() + QStringLiteral("INSTITUTIONEN"), QStringLiteral("INST"),
                                  QStringLiteral("TEXT"));
    ParamDic = DIRW_ReadDictionary(link, QStringLiteral("%IMDLFPA"), QStringLiteral("Parameter"),
                                   link.YDO_GetSchemaPrefixTabName(QStringLiteral("PROFILPARAM_SHORT")),
                                   QStringLiteral("PARAM_ID"), QStringLiteral("PARAM_TEXT"));
    EDF_VAR->setText(link.YDO_GetObjOwner());
    EDDatum->SetQuarvoDate(DIRWToQuarvoDate(QDateTime::currentDateTime()));
    // The user types or picks the long text; ButtonOKClick translates it back to the code that is
    // stored.
    QStringList institutions;
    for (int i = 0; i < InstDic->Codes()->Count(); ++i)
        institutions << InstDic->Codes()->At<TYClass_DictionaryCode>(i)->DefaultLong();
    // The line edit is the parent and thus owns the completer.
    EDF_Inst->setCompleter(new QCompleter(institutions, EDF_Inst));
    const bool params = ProfileParamsAllowed();
    for (QComboBox* box : EDF_PP) {
        box->clear();
        // The empty first entry lets a parameter be left out; it is also the sole entry when
        // parameters are not allowed.
        box->addItem(QString());
        if (params)
            for (int i = 0; i < ParamDic->Codes()->Count(); ++i)
                box->addItem(ParamDic->Codes()->At<TYClass_DictionaryCode>(i)->DefaultLong());
        box->setEnabled(params);
    }
    ButtonOK->setEnabled(true);
    EDF_PBEZ->setFocus();
}

// Collects and checks all input before the one write. Each refused field puts the focus on itself
// and returns with the dialog open, so nothing is stored and the other entries stay.
void TMethProjectCreateDIRW::ButtonOKClick()
{
    if (!Database) return;
    PrjTab->ClearRecords();
    PrjTab->AppendRecord();
    TDIRWProject project;
    project.PBEZ = EDF_PBEZ->text();
    // Cuts blanks at the end but keeps those at the start: "  A  " becomes "  A". A name of blanks
    // alone ends up empty and is refused below.
    while (project.PBEZ.endsWith(QLatin1Char(' ')))
        project.PBEZ.chop(1);
    if (project.PBEZ.isEmpty()) {
        ShowMessageDlg(QStringLiteral("Die Projektbezeichnung muss eingegeben werden!"),
                       QStringLiteral("Fehler"), mtError);
        EDF_PBEZ->setFocus();
        return;
    }
    // Today's date is set regardless of the date field, which goes into ERFDAT_IP.
    project.DATUM = QDate::currentDate();
    project.VERANTW = Database->YDODatabase()->YDO_GetObjOwner();
    project.INHALT = MemoInh->toPlainText();
    project.AUTOR = EDF_Autor->text();
    while (project.AUTOR.endsWith(QLatin1Char(' ')))
        project.AUTOR.chop(1);
    if (!EDDatum->Validate()) return;
    // A value of 0 means no date was entered; ERFDAT_IP then keeps its initial state.
    if (EDDatum->QuarvoDate() != 0) project.ERFDAT_IP = DIRWQuarvoDate(EDDatum->QuarvoDate());
    // An empty code counts as not found, so a text without a usable code is refused too.
    const auto lookUp = [](const TYClass_Dictionary& Dic, const QString& Text, QString& Code) {
        return Dic.SEARCH_CodeStringByDefaultLong(Text, Code) && !Code.isEmpty();
    };
    const auto refuse = [](QWidget* Edit) {
        ShowMessageDlg(GetResString(1636) + QLatin1Char('.'), GetResString(1635), mtWarning);
        Edit->setFocus();
    };
    // The institution may be left empty, but a text that is typed must exist in the dictionary;
    // free text is not stored.
    if (!EDF_Inst->text().isEmpty()) {
        if (!InstDic || !lookUp(*InstDic, EDF_Inst->text(), project.INST_IP)) {
            project.INST_IP.clear();
            refuse(EDF_Inst);
            return;
        }
    }
    if (ProfileParamsAllowed()) {
        for (QComboBox* box : EDF_PP) {
            QString code;
            if (!box->currentText().isEmpty() &&
                (!ParamDic || !lookUp(*ParamDic, box->currentText(), code))) {
                refuse(box);
                return;
            }
            // An empty box adds an empty code instead of being skipped, so the list has five
            // entries and each stays at its number. Without the right to set parameters the list
            // remains empty.
            project.IPPAR_PARAM << code;
        }
    }
    // If the insert throws, the lines below are not reached: no node is added and the dialog stays
    // open with its entries.
    CreatedNumber = DIRW_InsertProject(*Database->YDODatabase(), project);
    if (DBNode) PrjNode = DBNode->AddDIRWProject(CreatedNumber, 0, project.PBEZ);
    done(QDialog::Accepted);
}

// Selects the node that ButtonOKClick added; without one it just asks for the focus to go to the
// tree.
void TMethProjectCreateDIRW::ExecuteModalOK(bool& TreeFocus)
{
    if (Mode == prjNew && PrjNode) PrjNode->TreeViewUI_SelectNode();
    TreeFocus = true;
}

// ---- Build ------------------------------------------------------------------------

TMethProjectBuildDIRW::TMethProjectBuildDIRW(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("MethProjectBuildDIRW"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setFixedSize(48, 48);
    LBCaption = new QLabel(this);
    QFont bold = LBCaption->font();
    bold.setBold(true);
    LBCaption->setFont(bold);
    head->addWidget(Image1);
    head->addWidget(LBCaption, 1);
    layout->addLayout(head);
    CenterGB = new QGroupBox(this);
    auto* center = new QVBoxLayout(CenterGB);
    auto* listHead = new QHBoxLayout;
    LBLocs = new QLabel(CenterGB);
    SB_Delete = new QToolButton(CenterGB);
    SB_Delete->setObjectName(QStringLiteral("SB_Delete"));
    SB_Delete->setIcon(QuarvoImages(qil_Toolbar).Icon(1));
    listHead->addWidget(LBLocs, 1);
    listHead->addWidget(SB_Delete);
    center->addLayout(listHead);
    ObjectListView = new TQuarvoCxTreeList(CenterGB);
    ObjectListView->setObjectName(QStringLiteral("ObjectListView"));
    ObjectListView->setHeaderHidden(true);
    ObjectListView->setRootIsDecorated(false);
    // Several rows can be selected, and SB_DeleteClick removes them together.
    ObjectListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ObjectListView->setAcceptDrops(true);
    ObjectListView->viewport()->setAcceptDrops(true);
    // An item view receives its drag and drop events on the viewport, so the filter has to sit
    // there and not on the list itself.
    ObjectListView->viewport()->installEventFilter(this);
    center->addWidget(ObjectListView, 1);
    layout->addWidget(CenterGB, 1);
    auto* buttons = new QHBoxLayout;
    BtnAssign = new QPushButton(this);
    BtnAssign->setObjectName(QStringLiteral("BtnAssign"));
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(BtnAssign);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(SB_Delete, &QToolButton::clicked, this, [this] { DIRWGuarded([this] { SB_DeleteClick(); }); });
    connect(BtnAssign, &QPushButton::clicked, this, [this] { DIRWGuarded([this] { BtnAssignClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { DIRWGuarded([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    resize(466, 371);
}

TMethProjectBuildDIRW::~TMethProjectBuildDIRW() = default;

void TMethProjectBuildDIRW::InitMethodForm()
{
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    BtnAssign->setText(GetResString(1725));
    setWindowTitle(GetResString(3483));
    LBCaption->setText(GetResString(3483));
    LBLocs->setText(GetResString(2353));
    Image1->setPixmap(QuarvoImages(qil_Methods).Pixmap(10));
    ObjectListView->clear();
    // Going back to no columns first leaves exactly one after AddColumn, however often the form is
    // initialised.
    ObjectListView->setColumnCount(0);
    ObjectListView->AddColumn(QString(), -1);
    QueryNode = nullptr;
    NodeQuery = nullptr;
    Database = nullptr;
    PrjAufTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    DIRW_AssignmentFields(*PrjAufTab->GetTableStructure()->FieldDefs());
    FDBData_Object = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
}

void TMethProjectBuildDIRW::DoneMethodForm()
{
    // The items point to objects of WorkQuery, so they are removed before the query is released.
    ObjectListView->clear();
    WorkQuery.reset();
    PrjAufTab.reset();
    FDBData_Object.reset();
}

// Accepts a query node below a database that has a project definition. The object list is filled
// here, so the form shows the present assignment as soon as it returns true.
bool TMethProjectBuildDIRW::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(YOMClass());
    if (!node || !node->IsChildOfDatabase() || !node->QPrjDefItem || !node->GetDatabase()) return false;
    QueryNode = node;
    Database = node->GetDatabase();
    LBCaption->setText(GetResString(3483) + QStringLiteral(" : ") + node->GetUserClassName());
    // Throws when the definition holds no valid number; the list is then not filled.
    PNR = DIRWProjectNumberOf(*node);
    NodeQuery = node->ObjectQueryNeeded();
    FillObjectList();
    return true;
}

void TMethProjectBuildDIRW::FillObjectList()
{
    if (!NodeQuery || !Database) return;
    // A working copy: adding and removing objects in the form leaves the query of the tree node
    // untouched.
    WorkQuery = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    WorkQuery->AssignClass(NodeQuery);
    QUERY_Execute(*Database, WorkQuery.get(), nullptr, 0, nullptr, 0);
    // The customer's view gives each assigned object its order number.
    auto assigned = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // This second query is asked to show the order number as the visible name, which is why
    // VisName is copied into ExtendedInfo below.
    assigned->InitDIRWProjectQuery(PNR, DIRWTableSetPrefix(*Database->YDODatabase()),
                                   QStringLiteral(".AUF_ID_NR"));
    QUERY_Execute(*Database, assigned.get(), nullptr, 0, nullptr, 0);
    for (int i = 0; i < WorkQuery->ObjectCount(); ++i) {
        TYClass_YQResultObject* object = WorkQuery->ObjectAt(i);
        // The two results are matched by project and location id and not by position, so they may
        // differ in order or length.
        if (const TYClass_YQResultObject* found =
                assigned->QueryResult()->Objects()->FindLocationObject(object->PRJID(), object->LocationID()))
            object->ExtendedInfo = found->VisName();
    }
    RebuildList();
}

// Builds all rows anew from WorkQuery. The rows hold plain pointers to its objects, so this has to
// follow each change of the query; the selection is lost.
void TMethProjectBuildDIRW::RebuildList()
{
    ObjectListView->clear();
    if (!WorkQuery) return;
    for (int i = 0; i < WorkQuery->ObjectCount(); ++i) {
        TYClass_YQResultObject* object = WorkQuery->ObjectAt(i);
        auto* item = new QTreeWidgetItem(ObjectListView);
        item->setText(0, object->VisName());
        SetQuarvoItemObject(item, object);
    }
}

// Restricted to nodes of the same database, because the ids of an object are looked up and stored
// on this connection. A null node is refused, so callers can pass the result of a failed cast.
bool TMethProjectBuildDIRW::CanAcceptNode(const TYOM_Elementar* Node) const
{
    if (!Node || !Database || Node->GetDatabase() != Database) return false;
    return dynamic_cast<const TYOMDB_ObjectQuery*>(Node) || dynamic_cast<const TYOMDB_Object*>(Node);
}

void TMethProjectBuildDIRW::AddResultObject(const TYClass_YQResultObject& Object)
{
    // Tested first, so an object already in the list costs no load and appears once.
    if (WorkQuery->QueryResult()->Objects()->FindLocationObject(Object.PRJID(), Object.LocationID())) return;
    QuarvoActionTxtInc(Object.VisName());
    // The order number is taken from the object's own data, so the object is loaded in full before
    // it can join the list.
    QuarvoPtr<TYClass_QuarvoObject> loaded = TYClass_QuarvoObject::Database_Create(Database);
    FDBData_Object->OBJECT_LoadData(*Database, *loaded, Object.PRJID(), Object.LocationID());
    const QString order = loaded->GENDATA_GetFieldContent(QStringLiteral("AUF_ID")).trimmed();
    // Without an order number the object cannot be assigned.
    if (order.isEmpty()) return;
    // The list works with a copy, because the source object belongs to the query of another node.
    // ExtendedInfo carries the order number on to BtnAssignClick.
    if (TYClass_YQResultObject* copy = WorkQuery->AddResultObject(&Object, WorkQuery->QueryResult()))
        copy->ExtendedInfo = order;
}

void TMethProjectBuildDIRW::AddTreeNode(TYOM_Elementar* Node)
{
    // Checks the node again, since a drop reaches this method without a fresh test in the event
    // filter.
    if (!WorkQuery || !CanAcceptNode(Node)) return;
    ObjectListView->clearSelection();
    {
        // The inner block ends the progress display before the list is rebuilt.
        TQuarvoActionScope action(true, 2393, 100, 1u << 0);
        if (auto* object = dynamic_cast<TYOMDB_Object*>(Node)) {
            if (const TYClass_YQResultObject* result = object->GetQueryResultObject())
                AddResultObject(*result);
        } else if (TYClass_YQQuery* query = Node->ExecutedObjectQueryNeeded()) {
            // Cancelling stops between two objects; those added so far stay in the list, and
            // nothing has been written to the database yet.
            for (int i = 0; i < query->ObjectCount() && !QuarvoActionCancelled(); ++i)
                AddResultObject(*query->ObjectAt(i));
        }
    }
    RebuildList();
    if (isVisible()) ObjectListView->setFocus();
}

bool TMethProjectBuildDIRW::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ObjectListView->viewport()) {
        // Takes the current item of the source tree as the dragged node. A drag from another kind
        // of widget or from another program yields null, which CanAcceptNode refuses.
        const auto dragged = [](const QObject* Source) -> TYOM_Elementar* {
            const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
            return tree && tree->currentItem()
                       ? dynamic_cast<TYOM_Elementar*>(QuarvoItemObject(tree->currentItem()))
                       : nullptr;
        };
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(Event);
            if (CanAcceptNode(dragged(drag->source())))
                drag->acceptProposedAction();
            else
                drag->ignore();
            // Returning true keeps the event from the list's own drag handling, which would decide
            // by its own rules.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(Event);
            TYOM_Elementar* node = dragged(drop->source());
            // Loading objects can throw, and this call does not come from one of the guarded
            // buttons, so it needs its own guard.
            DIRWGuarded([this, node] { AddTreeNode(node); });
            drop->acceptProposedAction();
            return true;
        }
        default: break;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TMethProjectBuildDIRW::SB_DeleteClick()
{
    if (!WorkQuery || ObjectListView->selectedItems().isEmpty()) return;
    // No is the preset answer, so pressing Enter removes nothing.
    if (AskMessageDlgRes(6245, 2064, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // Removes the objects from the working query alone; the database changes when the assignment
    // is written. The rows still point to removed objects until RebuildList, so nothing may use
    // them in between.
    for (QTreeWidgetItem* item : ObjectListView->selectedItems())
        if (auto* object = dynamic_cast<TYClass_YQResultObject*>(QuarvoItemObject(item)))
            WorkQuery->DeleteResultObj(object->PRJID(), object->LocationID());
    RebuildList();
}

// Writes the list as a whole: the order numbers of all objects shown are handed over, not just
// those added since the form was opened. The form stays open, so the user can go on editing.
void TMethProjectBuildDIRW::BtnAssignClick()
{
    if (!WorkQuery || !Database) return;
    QStringList orders;
    PrjAufTab->ClearRecords();
    for (int i = 0; i < WorkQuery->ObjectCount(); ++i) {
        TYClass_Record* row = PrjAufTab->AppendRecord();
        row->SetValueInt(0, PNR);
        row->SetValue(1, WorkQuery->ObjectAt(i)->ExtendedInfo);
        orders << WorkQuery->ObjectAt(i)->ExtendedInfo;
    }
    DIRW_WriteAssignments(*Database->YDODatabase(), PNR, orders);
    // Comes after the write, so that the refreshed node shows the new assignment.
    if (QueryNode) {
        QueryNode->TreeViewUI_SelectNode();
        QueryNode->Refresh(true, false);
    }
}

void TMethProjectBuildDIRW::ButtonOKClick()
{
    BtnAssignClick();
    // Reached only if the assignment did not throw; after an error the form stays open with its
    // list. Closing is requested by message under the form's own MIdent instead of being done
    // here.
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent);
    PostQuarvoMainMessage(QuarvoCodeFocusTree, 1);
}

void TMethProjectBuildDIRW::ButtonCancelClick()
{
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent);
}

// ---- Delete -------------------------------------------------------------------------

TMethProjectDeleteDIRW::TMethProjectDeleteDIRW(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("MethProjectDeleteDIRW"));
    auto* layout = new QHBoxLayout(this);
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    layout->addWidget(MethodIcon, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    Label1 = new QLabel(this);
    PrjName = new QLabel(this);
    PrjName->setObjectName(QStringLiteral("PrjName"));
    QFont bold = PrjName->font();
    bold.setBold(true);
    PrjName->setFont(bold);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    right->addWidget(Label1);
    right->addWidget(PrjName);
    right->addWidget(Label2);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    BtnDelete = new QPushButton(this);
    BtnDelete->setObjectName(QStringLiteral("BtnDelete"));
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // Cancel is the default button, so Enter does not delete the project.
    BtnCancel->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(BtnDelete);
    buttons->addWidget(BtnCancel);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    connect(BtnDelete, &QPushButton::clicked, this, [this] { DIRWGuarded([this] { BtnDeleteClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(370, 186);
}

void TMethProjectDeleteDIRW::InitMethodForm()
{
    setWindowTitle(GetResString(2321));
    Label1->setText(GetResString(2056));
    // The labels read as one sentence with the project name in the middle, so their texts have to
    // be changed together.
    Label2->setText(QStringLiteral("löschen ? ") + GetResString(2102));
    BtnDelete->setText(GetResString(2064));
    BtnCancel->setText(GetResString(1652));
    MethodIcon->setPixmap(QuarvoImages(qil_Methods).Pixmap(4));
}

// Needs two nodes: the project's own, which will be removed, and the database node above it, which
// carries the connection and takes over the selection.
bool TMethProjectDeleteDIRW::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(YOMClass());
    if (!node || !node->QPrjDefItem) return false;
    auto* database = dynamic_cast<TYOMDB_Database*>(node->GetDataBaseKnoten());
    if (!database || !database->FDatabase) return false;
    QueryNode = node;
    DataBaseNode = database;
    TheDatabase = database->FDatabase;
    PrjName->setText(node->GetUserClassName());
    PNR = DIRWProjectNumberOf(*node);
    return true;
}

void TMethProjectDeleteDIRW::BtnDeleteClick()
{
    if (!TheDatabase || !QueryNode || !DataBaseNode) return;
    // Runs before the tree is touched: if it throws, the node is still there and the dialog stays
    // open.
    DIRW_DeleteProject(*TheDatabase->YDODatabase(), PNR);
    // Moves the selection off the project before its node is removed.
    DataBaseNode->TreeViewUI_SelectNode();
    TYOMDB_ObjectQuery* node = QueryNode;
    // The form gives up its own references first and keeps just the local pointer for the removal,
    // so that no member refers to a node that has left the tree.
    QueryNode = nullptr;
    SetYOMClass(nullptr);
    DataBaseNode->TreeViewUI_RemoveChildNode(node);
    done(QDialog::Accepted);
}
