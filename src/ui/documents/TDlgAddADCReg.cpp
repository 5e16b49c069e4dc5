/*
 * Lists the program's document-description types beside those of a database, and copies a chosen
 * one into the database by registering it. Both lists come from one helper that filters, names and
 * tags the entries; a click on the button reads the tag and passes it to the registration, which
 * refills both lists after success or failure. The free functions give other dialogs the same
 * database types: their list, structure, dictionaries and editing rules. They all reach the object
 * types through one cast, and where it yields null they report no types or do nothing.
 */
#include "ui/documents/TDlgAddADCReg.h"

#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "ui/editors/QuarvoMaskEditor.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <vector>

namespace {

// Null when the database has no object types or holds them in another class, so callers must test
// the result.
TYClass_ObjectTypeDefinitions* DatabaseDefinitions(TYClass_Database& Database)
{
    return dynamic_cast<TYClass_ObjectTypeDefinitions*>(Database.ObjectTypeDefinitions());
}

// "XYZ, ABC" gives XYZ and ABC. Empty parts are dropped, so a text of separators alone gives an
// empty list, which the filter below takes as "no restriction".
QStringList DescriptorList(const QString& Text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return Text.split(separators, Qt::SkipEmptyParts);
}

void FillDescriptionTypes(QTreeWidget& List, const TYClass_ObjectTypeDefinitions* Definitions,
                          const QStringList& Visible)
{
    // Cleared before the null test, so that a database without object types shows an empty list
    // and not the former entries.
    List.clear();
    if (!Definitions) return;
    std::vector<TYClass_ObjectType*> types;
    Definitions->GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types) {
        if (!type || !type->IsDocumentDescription()) continue;
        const QString desc = type->Descriptor();
        // Case is ignored: "foto" in the filter also admits FOTO.
        if (!Visible.isEmpty() && !Visible.contains(desc, Qt::CaseInsensitive)) continue;
        QStringList names;
        Definitions->GetObjectTypeNames(names, {desc});
        QString name = names.value(0);
        // Cuts a bracketed suffix, since the descriptor has its own column: "A [b] [C]" becomes "A
        // [b]". The test for > 0 covers a name without a bracket (-1) and keeps one that starts
        // with " [" from becoming empty.
        const qsizetype bracket = name.lastIndexOf(QStringLiteral(" ["));
        if (bracket > 0) name.truncate(bracket);
        // The constructor appends the item to the list, which then owns it.
        auto* item = new QTreeWidgetItem(&List, {name, desc});
        item->setData(0, Qt::UserRole, desc);
    }
}

}  // namespace

void ADC_FillDatabaseDescriptionTypes(QTreeWidget& List, TYClass_Database& Database, const QString& Visible)
{
    FillDescriptionTypes(List, DatabaseDefinitions(Database), DescriptorList(Visible));
}

const TYClass_TableStructure* ADC_DescriptionStructure(TYClass_Database& Database, const QString& Descriptor)
{
    const TYClass_ObjectTypeDefinitions* defs = DatabaseDefinitions(Database);
    TYClass_TableStructure* structure = nullptr;
    // The structure counts only when the search reports success; otherwise the caller gets null.
    return defs && defs->FindQuarvoADCTab(Descriptor, structure) ? structure : nullptr;
}

void ADC_LoadDescriptionDictionaries(TYClass_Database& Database, const QString& Descriptor)
{
    if (TYClass_ObjectTypeDefinitions* defs = DatabaseDefinitions(Database))
        defs->LoadObjectTypeDictionaries(Descriptor, DictionaryLoadOption(dilopt_CheckObjectTypeInstalled),
                                         nullptr);
}

void ADC_BindDescriptionRules(TQuarvoMaskEditor& Editor, QuarvoPtr<TYClass_QuarvoEditObject>& Rules,
                              TYClass_Database& Database, const QString& Descriptor)
{
    // The former edit object goes first, so Rules is empty when the database has no object types.
    // Hooks bound to that former object must not run any more.
    Rules.reset();
    const TYClass_ObjectTypeDefinitions* defs = DatabaseDefinitions(Database);
    if (!defs) return;
    Rules = TYClass_QuarvoEditObject::Edit_Create(&Database);
    Rules->RUNTIME_Initialisation(*defs, Descriptor);
    // The hooks capture the plain pointer and do not keep the object alive; Rules remains its only
    // owner here.
    TYClass_QuarvoEditObject* rules = Rules.get();
    Editor.OnFieldContentChanged = [rules](QObject*, TYClass_Table* Table, QString& Message,
                                           TYClass_IDList& Dictionaries, TYClass_IDList& Calculated,
                                           int FieldIndex, TYClass_Record* Record) {
        // Without a table or a record there is nothing to apply the rules to, and the call is
        // passed over.
        if (Table && Record)
            rules->Edit_FieldContentChanged(*Table, *Record, FieldIndex, Calculated, Dictionaries, Message);
    };
    Editor.OnRecordValidate = [rules](QObject*, TYClass_Table* Table, TTY_ValidInfo& Info,
                                      TYClass_IDList& Fields, TYClass_Record* Record) {
        if (Table && Record) rules->Edit_ValidateRecordContent(*Table, *Record, Fields, Info);
    };
}

bool ADC_DatabaseHasDescriptionTypes(TYClass_Database& Database)
{
    const TYClass_ObjectTypeDefinitions* defs = DatabaseDefinitions(Database);
    return defs && defs->HasADCTypes();
}

TDlgAddADCReg::TDlgAddADCReg(TYClass_Database& Database, TQuarvoDocumentStore& Store,
                             const QString& AVisibleTypes, QWidget* Parent)
    : TQuarvoDlgForm(Parent), VisibleTypes(AVisibleTypes), FDatabase(Database), FStore(Store)
{
    setWindowTitle(GetResString(2850));
    // The default way to report a failed registration; a caller may replace it, as the tests do to
    // collect the texts.
    ShowError = [](std::exception_ptr E) { QuarvoApplication::HandleException(E); };
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(GetResString(2852) + QLatin1Char(':'), this), 0, 0);
    grid->addWidget(new QLabel(GetResString(2853) + QLatin1Char(':'), this), 0, 2);
    SysTypes = new QTreeWidget(this);
    DBTypes = new QTreeWidget(this);
    for (QTreeWidget* list : {SysTypes, DBTypes}) {
        list->setColumnCount(2);
        list->setHeaderHidden(true);
        list->setRootIsDecorated(false);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setColumnWidth(0, 170);
    }
    BTReg = new QPushButton(GetResString(2114) + QStringLiteral(" >"), this);
    grid->addWidget(SysTypes, 1, 0);
    grid->addWidget(BTReg, 1, 1, Qt::AlignVCenter);
    grid->addWidget(DBTypes, 1, 2);
    ButtonOK = new QPushButton(GetResString(1659), this);
    grid->addWidget(ButtonOK, 2, 2, Qt::AlignRight);
    connect(BTReg, &QPushButton::clicked, this, [this] {
        // Without a current row the click does nothing.
        if (QTreeWidgetItem* item = SysTypes->currentItem()) Register(item->data(0, Qt::UserRole).toString());
    });
    // OK only closes the dialog: a registration has already taken effect when its button was
    // clicked.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    Fill();
    resize(620, 360);
}

void TDlgAddADCReg::Fill()
{
    // The filter limits only what is offered for registration; the database side shows all its
    // description types.
    FillDescriptionTypes(*SysTypes, TQuarvoObjectTypeDatabaseServices::SystemDefinitions(),
                         DescriptorList(VisibleTypes));
    FillDescriptionTypes(*DBTypes, DatabaseDefinitions(FDatabase), {});
}

bool TDlgAddADCReg::Register(const QString& Descriptor)
{
    if (Descriptor.isEmpty()) return false;
    // Asked before any table is touched, so a second attempt for the same descriptor ends with the
    // message and changes nothing.
    if (const TYClass_ObjectTypeDefinitions* defs = DatabaseDefinitions(FDatabase);
        defs && defs->HasObjectType(Descriptor)) {
        ShowMessageDlgRes(2851, 2850, mtInformation);
        return false;
    }
    try {
        // DDL first and on its own: some servers commit it implicitly.
        FStore.CheckOrCreateTables();
        // The type is registered before its description tables are checked; an exception in either
        // step skips the rest and ends in the handler below.
        FDatabase.OBJECTTYPE_Register(Descriptor);
        FDatabase.OBJECTTYPE_CheckObjectTypeADCTables(Descriptor);
    } catch (...) {
        if (ShowError) ShowError(std::current_exception());
        // Refilled after a failure too, so that the lists show what the definitions hold now, not
        // what they held before the attempt.
        Fill();
        return false;
    }
    Fill();
    return true;
}

void ExecuteAddADCReg(TYClass_Database& Database, TQuarvoDocumentStore& Store, const QString& VisibleTypes,
                      QWidget* Parent)
{
    TDlgAddADCReg dialog(Database, Store, VisibleTypes, Parent);
    dialog.MoveToParentCenter();
    dialog.exec();
}
