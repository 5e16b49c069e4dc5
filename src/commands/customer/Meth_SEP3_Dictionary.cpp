/*
 * Updates SEP3 dictionary files from the tables of a master database, an Access file or another
 * connection. Opening a master reads its table "Typen" and lists the dictionaries of the object
 * type KWOBSEP3 that have a table there. An update then loads one dictionary file, takes over
 * codes, types and code tree from its table, and saves the file at the end. FDatabase, FTabList
 * and FTypTab come from the opening and must be filled before an update; FDicTab holds the current
 * dictionary's table for the steps that set types and tree. Notes gathered on the way are shown
 * after the run.
 */
#include "commands/customer/Meth_SEP3_Dictionary.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/TDictionaryEditView.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The destructor restores the cursor even when an update ends in an exception. Qt keeps override
// cursors on a stack, so each set needs its one restore.
struct TSEP3BusyCursor {
    TSEP3BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSEP3BusyCursor() { QApplication::restoreOverrideCursor(); }
};

QString SEP3TrimRight(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

int SEP3Column(const TYClass_Table& Table, const QString& Name)
{
    return Table.GetTableStructure()->FieldDefs()->FindFieldIndex(Name);
}

QString SEP3Value(const TYClass_Record& Row, int Column)
{
    // A record keeps no values after its last filled one: the fields count.
    const auto* structure = static_cast<const TYClass_TableStructure*>(Row.GetTableStructure());
    const int fields = structure ? structure->FieldDefs()->Count() : Row.GetValueCount();
    // A missing column, -1, and one past the end both read as an empty text, so callers need no
    // check of their own.
    return Column >= 0 && Column < fields ? Row.GetValue(Column) : QString();
}

}  // namespace

// False for a positive number: "12" and "0,5" do not pass, while "fS", "0" and an empty text do.
bool SEP3Dict_CodeTypeRowPasses(const QString& Code)
{
    QString text = Code.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool number = false;
    const double value = text.toDouble(&number);
    return !number || value <= 0;
}

// Builds the widgets and their connections only; most texts, the icons and the tables follow in
// InitMethodForm.
TSEP3DictDlg::TSEP3DictDlg(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("SEP3DictDlg"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    head->addWidget(MethodIcon);
    head->addWidget(LBHelp, 1);
    layout->addLayout(head);
    auto* file = new QHBoxLayout;
    Btn_DBSelect = new QToolButton(this);
    Btn_DBSelect->setObjectName(QStringLiteral("Btn_DBSelect"));
    Lab_DBSelect = new QLabel(this);
    Lab_DBSelect->setObjectName(QStringLiteral("Lab_DBSelect"));
    file->addWidget(Btn_DBSelect);
    file->addWidget(Lab_DBSelect, 1);
    layout->addLayout(file);
    LBTB = new QLabel(this);
    layout->addWidget(LBTB);
    TabList = new QListWidget(this);
    TabList->setObjectName(QStringLiteral("TabList"));
    TabList->setSortingEnabled(true);
    layout->addWidget(TabList, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(QStringLiteral("aktuelles aktualisieren"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setFixedWidth(150);
    BtnDoItAll = new QPushButton(QStringLiteral("alle aktualisieren"), this);
    BtnDoItAll->setObjectName(QStringLiteral("BtnDoItAll"));
    BtnDoItAll->setFixedWidth(150);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonOK);
    buttons->addWidget(BtnDoItAll);
    buttons->addStretch();
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    // Wraps a handler so that an exception goes to the application's handler instead of passing
    // through Qt's event loop, which does not support exceptions thrown from slots.
    const auto guarded = [this](void (TSEP3DictDlg::*Call)()) {
        return [this, Call] {
            try {
                (this->*Call)();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        };
    };
    connect(Btn_DBSelect, &QToolButton::clicked, this, guarded(&TSEP3DictDlg::Btn_DBSelectClick));
    connect(ButtonOK, &QPushButton::clicked, this, guarded(&TSEP3DictDlg::ButtonOKClick));
    connect(BtnDoItAll, &QPushButton::clicked, this, guarded(&TSEP3DictDlg::BtnDoItAllClick));
    connect(TabList, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(421, 392);
}

TSEP3DictDlg::~TSEP3DictDlg()
{
    if (FDatabase) FDatabase->YDO_CloseDataBase();
}

QString TSEP3DictDlg::NotSelected() const
{
    return QLatin1Char('<') + GetResString(2454) + QLatin1Char('>');
}

void TSEP3DictDlg::InitMethodForm()
{
    setWindowTitle(GetResString(7727));
    LBHelp->setText(GetResString(7730));
    LBTB->setText(GetResString(1781));
    ButtonCancel->setText(GetResString(1659));
    Lab_DBSelect->setText(NotSelected());
    MethodIcon->setPixmap(QuarvoImages(qil_Methods).Pixmap(71));
    Btn_DBSelect->setIcon(QuarvoImages(qil_Toolbar).Icon(46));
    FWBStr = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    FWBStrSep3 = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    InitCheckStruktures();
    // Empty tables stand in until a master is read, so that both pointers are set from here on.
    FTypTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    FDicTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    // A folder set beforehand wins; otherwise the dictionary registration gives it. Without either
    // it stays empty.
    if (SyslibFolder.isEmpty())
        if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
            SyslibFolder = registration->SystemFolder();
    SetControlStatus();
}

void TSEP3DictDlg::DoneMethodForm()
{
    if (FDatabase) FDatabase->YDO_CloseDataBase();
    FDatabase.reset();
}

// Builds the two field lists a master table is checked against. Their order gives the column
// numbers used on the rows: 1 is ZS, 2 Kuerzel, 3 Klartext, and for SEP3 also 4 Typen, 5
// Attribute, 6 Uebergang.
void TSEP3DictDlg::InitCheckStruktures()
{
    const QStringList plain = {QStringLiteral("Dictionary"), QStringLiteral("ZS"), QStringLiteral("Kuerzel"),
                               QStringLiteral("Klartext")};
    const QStringList sep3 = plain + QStringList{QStringLiteral("Typen"), QStringLiteral("Attribute"),
                                                 QStringLiteral("Uebergang")};
    for (const QString& name : plain)
        FWBStr->AddField(name, QStringLiteral("C"), 50, 0, name);
    for (const QString& name : sep3)
        FWBStrSep3->AddField(name, QStringLiteral("C"), 50, 0, name);
}

bool TSEP3DictDlg::PrepareNode()
{
    return dynamic_cast<TYOMSY_Dictionaries*>(YOMClass()) != nullptr;
}

void TSEP3DictDlg::SetControlStatus()
{
    BtnDoItAll->setEnabled(TabList->count() > 0);
    // Qt can keep an item current after its selection is removed, so both are asked.
    ButtonOK->setEnabled(TabList->currentItem() && TabList->currentItem()->isSelected());
}

void TSEP3DictDlg::Btn_DBSelectClick()
{
    QString file;
    if (!ExecuteOpenDialog(GetResString(7674) + QStringLiteral("|*.MDB"), file, QStringLiteral("SEP3DICT"))) {
        Lab_DBSelect->setText(NotSelected());
        return;
    }
    Lab_DBSelect->setText(file);
    OpenMaster(file);
}

// Chooses the driver by the file ending, in upper or lower case: "MASTER.MDB" and "x.accdb" open
// as Access databases, everything else is taken for a SQLite file.
void TSEP3DictDlg::OpenMaster(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == QStringLiteral("mdb") || suffix == QStringLiteral("accdb")) {
        // The old connection is closed first, since the new one takes the same name.
        if (FDatabase) FDatabase->YDO_CloseDataBase();
        FDatabase = TYDODatabase::Create(FDC_DataBase, QStringLiteral("QUARVO_IMPSEP3"));
        try {
            FDatabase->YDO_OpenMSAccessDataBase(FileName);
        } catch (EQuarvoError& e) {
            e.AddError(GetResStringFmt(1044, {FileName}));
            throw;
        }
        ReadMaster(FileName);
    } else {
        OpenMasterConnection(QStringLiteral("DriverID=SQLite;Database=") + FileName, FileName);
    }
}

void TSEP3DictDlg::OpenMasterConnection(const QString& ConnectionString, const QString& DisplayName)
{
    if (FDatabase) FDatabase->YDO_CloseDataBase();
    FDatabase = TYDODatabase::Create(FDC_DataBase, QStringLiteral("QUARVO_IMPSEP3"));
    try {
        FDatabase->YDO_OpenConnection(ConnectionString, QString(), false);
    } catch (EQuarvoError& e) {
        e.AddError(GetResStringFmt(1044, {DisplayName}));
        throw;
    }
    ReadMaster(DisplayName);
}

// Reads what the later updates depend on: the table names, the rows of "Typen" and the list of
// dictionaries to offer. It throws when "Typen" is missing or no dictionary matches.
void TSEP3DictDlg::ReadMaster(const QString& DisplayName)
{
    Lab_DBSelect->setText(DisplayName);
    // Emptied before the reading can fail, so entries of an earlier master do not stay behind.
    TabList->clear();
    FTabList.clear();
    try {
        FDatabase->GetTableNames_AccessOnly(FTabList);
    } catch (EQuarvoError& e) {
        e.AddError(GetResStringFmt(1044, {DisplayName}));
        throw;
    }
    QString typen;
    for (const QString& name : FTabList)
        if (name.compare(QStringLiteral("Typen"), Qt::CaseInsensitive) == 0) typen = name;
    if (typen.isEmpty())
        throw EQuarvoError::CreateStr(QStringLiteral("Der View 'Typen' existiert nicht in der Datenbank!"));
    FTypTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    QString sql, paramSql;
    FDatabase->YDO_CreateSimpleSelect(typen, false, sql, paramSql, QString(), QString(), QString());
    FDatabase->ReadTableContent(sql, *FTypTab, ReadTableContentOption(rtcoo_ExpandStructure));

    QStringList descriptors;
    if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions())
        types->BuildDictionaryList(QStringLiteral("KWOBSEP3"), descriptors);
    descriptors.sort();
    descriptors.removeDuplicates();
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    TabList->setUpdatesEnabled(false);
    for (const QString& d : descriptors) {
        // Offers only what the master can supply; without a registration there is nothing to
        // offer, and the throw below follows.
        if (!FTabList.contains(d, Qt::CaseInsensitive) || !registration) continue;
        const TYClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(d);
        // A database dictionary is left out, since UpdateDictionary works on a file of the folder.
        if (!item || item->IsDatabaseDictionary()) continue;
        // UpdateDictionary reads the descriptor back out of this text, so the square brackets have
        // to stay at its end.
        TabList->addItem(item->DisplayNameCLDefault() + QStringLiteral(" [") + d + QLatin1Char(']'));
    }
    TabList->setUpdatesEnabled(true);
    if (TabList->count() == 0)
        throw EQuarvoError::CreateStr(QStringLiteral(
            "In der Datenbank befindet sich kein View für die Aktualisierung der Wörterbücher!"));
    SetControlStatus();
}

// Lets the database layer compare the table with the expected fields; ctopt_RaiseException asks
// for an exception when they differ.
void TSEP3DictDlg::CheckStr(const QString& ATabName, bool IsSep3)
{
    // The command gets a plain pointer to this copy, so the copy has to outlive the call at the
    // end.
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AssignClass(IsSep3 ? FWBStrSep3.get() : FWBStr.get());
    TYDO_DDLCommandSet set;
    TYDO_DDLCommand* command = set.Add(tddl_Check, ATabName);
    command->CommandOptions = DDLCommandOption(ctopt_RaiseException);
    command->FieldDefs = fields.get();
    FDatabase->YDO_DDLCommandSet(set);
}

// Replaces the dictionary's types by the rows of "Typen" plus a fixed set. Has to run before
// SetCodeTypes, which looks up type names here.
void TSEP3DictDlg::DefineTypeParams(TYClass_Dictionary& Dic)
{
    TYClass_DictionaryTypeParams* params = Dic.TypeParams();
    params->FreeAll();
    const auto add = [params](quint32 ID, const QString& Name, quint32 Option) {
        auto* p = params->AddClassToCollection<TYClass_DictionaryTypeParam>();
        p->SetTypeID(ID);
        p->SetTypeName(Name);
        p->SetTypeOption(Option);
        return p;
    };
    // Row 0 gets ID 1000 and row 5 gets 1005, well clear of the fixed IDs, which are below 100.
    // The IDs follow the row order, so they can change with the master; the name is what links a
    // code to its type.
    for (int i = 0; i < FTypTab->GetRecordCount(); ++i)
        add(1000 + quint32(i), SEP3Value(*FTypTab->GetRecord(i), 1), 0);
    struct TFixedType {
        quint32 ID;
        const char* Name;
        quint32 Option;
        qint32 Types;
        qint32 Transitions;
    };
    static const TFixedType fixed[] = {
        {29, "hauptbestandteil", 2, -1, -1},
        {52, "nebenbestandteil", 7, -1, -1},
        {24, "grad", 4, 82, 82},
        {72, "tiefe", 4, 82, 82},
        {82, "zahl", 4, 82, 82},
        {63, "prozentzahl", 5, 63, 63},
        {6, "color", 6, 6, 12},
        {86, "sart", 1, -1, -1},
        {89, "ergaenz", 1, -1, -1},
    };
    // For "tiefe" this adds type 72 with option 4, and 82, the ID of "zahl", as both its type and
    // its transition; "sart" has -1 twice and gets neither.
    for (const TFixedType& f : fixed) {
        TYClass_DictionaryTypeParam* p = add(f.ID, QString::fromLatin1(f.Name), f.Option);
        if (f.Types >= 0) p->TypeTypes()->Types()->AddID(quint32(f.Types));
        if (f.Transitions >= 0) p->TypeTypes()->Transitions()->AddID(quint32(f.Transitions));
    }
}

// Gives each matching code its types, transitions, attributes and number type from the rows of
// FDicTab. The codes must have been refreshed first, because rows without an entry in the
// dictionary are passed over.
void TSEP3DictDlg::SetCodeTypes(TYClass_Dictionary& Dic)
{
    for (int r = 0; r < FDicTab->GetRecordCount(); ++r) {
        const TYClass_Record& row = *FDicTab->GetRecord(r);
        const QString code = SEP3TrimRight(SEP3Value(row, 2));
        // Positive numbers and codes with a point are passed over: "3", "0,5" and "a.b" get no
        // types, while "0" goes on.
        if (code.isEmpty() || !SEP3Dict_CodeTypeRowPasses(code) || code.contains(QLatin1Char('.'))) continue;
        TYClass_DictionaryCode* entry = nullptr;
        for (int i = 0; i < Dic.Codes()->Count() && !entry; ++i)
            if (Dic.Codes()->CodeAt(i)->Code() == code) entry = Dic.Codes()->CodeAt(i);
        if (!entry) continue;
        QString types = SEP3Value(row, 4);
        // Column 7 adds to the types: "a" and "b,c" become "a,b,c". With an empty column 4 the
        // text starts with a comma, which the split drops.
        if (!SEP3Value(row, 7).isEmpty()) types += QLatin1Char(',') + SEP3Value(row, 7);
        const QString attributes = SEP3Value(row, 5);
        const struct {
            QString Names;
            TYClass_IDList* List;
            const char* Label;
        } lists[] = {{types, entry->CodeTypes()->Types(), "Typen: "},
                     {SEP3Value(row, 6), entry->CodeTypes()->Transitions(), "Übergänge: "},
                     {attributes, entry->CodeTypes()->Attributes(), "Attribute: "}};
        for (const auto& l : lists) {
            // Cleared even when the row names nothing, so that types taken out of the master also
            // go here.
            l.List->FreeAll();
            for (const QString& raw : l.Names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString name = raw.trimmed();
                if (name.isEmpty()) continue;
                const quint32 id = Dic.TYPES_GetTypeID(name);
                if (id == 0)
                    throw EQuarvoError::CreateStr(QStringLiteral("Kürzel ") + code + QStringLiteral(" -> ") +
                                                  QString::fromUtf8(l.Label) +
                                                  QStringLiteral("der Eintrag \"") + name +
                                                  QStringLiteral("\" ist ungültig!"));
                l.List->AddID(id);
            }
        }
        // The first hit wins, in the order M, S, Q, A; without one the number type stays as it
        // was.
        if (attributes.contains(QStringLiteral("Quant_M")))
            entry->SetTranslateNumberType(dctnu_Menge1);
        else if (attributes.contains(QStringLiteral("Quant_S")))
            entry->SetTranslateNumberType(dctnu_Anteil1);
        else if (attributes.contains(QStringLiteral("Quant_Q")))
            entry->SetTranslateNumberType(dctnu_Qualitaet);
        else if (attributes.contains(QStringLiteral("Quant_A")))
            entry->SetTranslateNumberType(dctnu_Menge3);
    }
}

// Rebuilds the tree from the dotted keys in column 1: "1.2.3" hangs below "1.2", and a key without
// a point below the root. A parent's row must come before those of its children, as only nodes
// already made can be found.
void TSEP3DictDlg::BuildCodeTree(TYClass_Dictionary& Dic, int CategoriesColumn)
{
    Dic.TREE_Reset();
    TYClass_DictionaryTreeNode* root = Dic.RootNode();
    if (!root || FDicTab->GetRecordCount() == 0) return;
    for (int r = 0; r < FDicTab->GetRecordCount(); ++r) {
        const TYClass_Record& row = *FDicTab->GetRecord(r);
        const QString key = SEP3TrimRight(SEP3Value(row, 1));
        if (key.isEmpty()) continue;
        TYClass_DictionaryTreeNode* parent = root;
        const int dot = key.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            const QString parentKey = key.left(dot);
            parent = Dic.TREE_GetTreeNodeByNodeData(parentKey);
            if (!parent)
                throw EQuarvoError::CreateStr(QStringLiteral("ParentNode mit der ID: ") + parentKey +
                                              QStringLiteral(" für ID: ") + key +
                                              QStringLiteral(" nicht gefunden!"));
        }
        const QString code = SEP3Value(row, 2);
        // A row whose code the dictionary knows becomes a code node; others become class nodes
        // that carry the plain text of column 3.
        TYClass_DictionaryTreeNode* node = Dic.SEARCH_CODEExists(code)
                                               ? parent->AddChildNode(dicttn_code, code)
                                               : parent->AddChildNode(dicttn_class, SEP3Value(row, 3));
        QString categories = SEP3Value(row, CategoriesColumn);
        // "A, B" becomes "A,B". If the column is missing, the categories are empty.
        categories.remove(QLatin1Char(' '));
        node->SetNodeCategories(categories);
        node->SetNodeData(key.trimmed());
    }
    Dic.TREE_ClearNodeData();
}

// Takes one dictionary through the update: load, types, table check, codes, code types, tree,
// save. Since the file is written only at the end, an exception in an earlier step leaves it as it
// was.
void TSEP3DictDlg::UpdateDictionary(const QString& ItemText)
{
    if (!FDatabase) return;
    TSEP3BusyCursor busy;
    // The last pair of brackets counts, so a name with brackets of its own works: "Rot [alt]
    // [FARBE]" gives "FARBE".
    const int open = ItemText.lastIndexOf(QLatin1Char('['));
    const int close = ItemText.lastIndexOf(QLatin1Char(']'));
    const QString descriptor =
        open >= 0 && close > open ? ItemText.mid(open + 1, close - open - 1) : QString();
    // The descriptor names a view of the master and a file of the folder.
    if (!TYClass_TableStructure::IsValidCommandTableName(descriptor) ||
        !FTabList.contains(descriptor, Qt::CaseInsensitive))
        throw EQuarvoError::CreateResFmt(2958, {descriptor});
    const QString file = QDir(SyslibFolder).filePath(descriptor + QStringLiteral(".YSD"));
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->LoadQuarvoClassFromFile(file, true);
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (registration)
        if (const TYClass_DictionaryRegistrationItem* item =
                registration->GetRegistrationItemByDescriptor(descriptor))
            dic->Description()->SetDelimiters(item->Delimiters());
    const bool sep = dic->Description()->IsSEP3();
    if (sep) DefineTypeParams(*dic);
    QStringList categories;
    if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions())
        if (const TYClass_ObjectType* type = types->FindObjectType(QStringLiteral("KWOBSEP3")))
            for (int i = 0; type->InputCategories() && i < type->InputCategories()->Count(); ++i)
                categories << type->InputCategories()->Category(i)->CategoryCode();

    FDicTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    QString sql, paramSql;
    FDatabase->YDO_CreateSimpleSelect(descriptor, false, sql, paramSql, QString(), QString(), QString());
    FDatabase->ReadTableContent(sql, *FDicTab, ReadTableContentOption(rtcoo_ExpandStructure));
    // Checked before the codes are touched; a table without the expected fields ends the update
    // here.
    CheckStr(descriptor, sep);
    // These two columns are found by name because they are not among the checked ones and may be
    // missing.
    const int bundesland = SEP3Column(*FDicTab, QStringLiteral("Bundesland"));
    const int normtext = SEP3Column(*FDicTab, QStringLiteral("Normtext"));
    // A missing column does not stop the update; it is noted for Report.
    if (bundesland < 0) WBOhneBundesland << descriptor;
    dic->RemoveCodeCategories();
    {
        TDictionaryEditView view(*dic);
        FDicTab->Dictionary_RefreshCodes(&view, 2, 3, normtext, bundesland, 0,
                                         categories.join(QLatin1Char(',')), true, &WBErrors);
    }
    if (dic->Description()->UseExtIntCodes()) {
        const struct {
            const char* Name;
            const char* Content;
        } standard[] = {{"$TRCODE1F", "vereinzelte"},
                        {"$TRCODE2F", "mehrere"},
                        {"$TRCODE3F", "etliche"},
                        {"$TRCODE4F", "viele"},
                        {"$TRCODE5F", "sehr viele"}};
        // Adds only the parameters that are missing, so a content already set in the dictionary is
        // kept.
        for (const auto& s : standard) {
            bool present = false;
            for (int i = 0; i < dic->Params()->Count() && !present; ++i)
                present = dic->Params()->At<TYClass_DictionaryParam>(i)->ParamName().compare(
                              QString::fromLatin1(s.Name), Qt::CaseInsensitive) == 0;
            if (present) continue;
            auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
            p->SetParamName(QString::fromLatin1(s.Name));
            p->SetDefaultContent(QString::fromLatin1(s.Content));
        }
    }
    // Only after the refresh are the master's codes in the dictionary, where SetCodeTypes has to
    // find them.
    if (sep) SetCodeTypes(*dic);
    FZSList.clear();
    for (int r = 0; r < FDicTab->GetRecordCount(); ++r) {
        const QString zs = SEP3Value(*FDicTab->GetRecord(r), 1);
        if (!zs.isEmpty() && !FZSList.contains(zs)) FZSList << zs;
    }
    FZSList.sort();
    // Without any key in column 1 the loaded tree is kept, since BuildCodeTree would begin by
    // resetting it.
    if (!FZSList.isEmpty()) BuildCodeTree(*dic, bundesland);
    dic->SaveQuarvoClassToFile(file);
    // After the save, so that the next use of the dictionary can load the new file.
    if (registration) registration->UnLoadDictionary(descriptor);
}

void TSEP3DictDlg::Report()
{
    if (!WBErrors.isEmpty())
        ShowMessageDlg(WBErrors.join(QLatin1Char('\n')), GetResString(7727), mtInformation);
    if (!WBOhneBundesland.isEmpty())
        ShowMessageDlg(QStringLiteral("Folgende Wörterbücher haben keine Spalte \"Bundesland\":\n\n") +
                           WBOhneBundesland.join(QLatin1Char('\n')),
                       GetResString(7727), mtInformation);
}

void TSEP3DictDlg::ButtonOKClick()
{
    QListWidgetItem* item = TabList->currentItem();
    if (!item) return;
    // Both lists are cleared first, so that Report shows only the notes of this run.
    WBOhneBundesland.clear();
    WBErrors.clear();
    UpdateDictionary(item->text());
    Report();
    ShowMessageDlg(GetResStringFmt(7728, {item->text()}), GetResString(7727), mtInformation);
}

void TSEP3DictDlg::BtnDoItAllClick()
{
    WBOhneBundesland.clear();
    WBErrors.clear();
    // An exception ends the loop: dictionaries before it are already saved, later ones are not
    // touched, and neither Report nor the closing message appears.
    for (int i = 0; i < TabList->count(); ++i) {
        TabList->setCurrentRow(i);
        UpdateDictionary(TabList->item(i)->text());
    }
    Report();
    ShowMessageDlg(GetResString(7729), GetResString(7727), mtInformation);
}
