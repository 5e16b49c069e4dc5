/*
 * Loads dictionaries whose codes lie in database tables, and exports dictionaries into such
 * tables. A request is looked up in the registration, which itself serves the file and in-memory
 * dictionaries; for a database one the table is read and the registration builds the dictionary
 * from its rows. A failed load is remembered with the state it happened in, so the same attempt is
 * not repeated until that state changes or a reload clears the record. The free functions at the
 * end go through the service object that RegisterQuarvoDictionaryDatabaseServices installs.
 */
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <optional>

namespace {

// Database names differ by more than case, so "Main" and "MAIN" are one database and a dictionary
// loaded from it is kept.
bool SameDatabaseName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The column of a registered field in the rows read, or the error naming it
// beside the columns the table has.
int RequiredSourceColumn(const TYClass_Table& Rows, int Position, const QString& FieldName)
{
    const int index = Rows.FindFieldIndex(FieldName);
    if (index >= 0) return index;
    QStringList found;
    const TYClass_FieldDefs* fields = Rows.FieldDefs();
    // A table without field definitions leaves the list empty; the error is raised all the same
    // and then names no columns.
    for (int i = 0; fields && i < fields->Count(); ++i)
        found << fields->Field(i)->Field_Name();
    throw EQuarvoError::CreateResFmt(1888, {Position, FieldName, found.join(QStringLiteral(", "))});
}

}  // namespace

// A registration set on the object goes before the global one. The global one is asked for at each
// call, so one installed later is used too. The result can be null, which the callers check.
TYClass_DictionaryRegistration* TDatabaseDictionaryServices::Registration() const
{
    return FRegistration ? FRegistration : QuarvoGlobalDictionaryRegistration();
}

// Returns null for a missing registration, a blank descriptor or a load that already failed in the
// same state. Platform errors are raised unless Options holds dilopt_IgnoreException, which turns
// them into null.
TY_Quarvo* TDatabaseDictionaryServices::DICTIONARY_LoadDictionary(TYClass_Database& Database,
                                                                  const QString& Descriptor, quint32 Options)
{
    TYClass_DictionaryRegistration* reg = Registration();
    if (!reg || Descriptor.trimmed().isEmpty()) return nullptr;
    try {
        TYClass_DictionaryRegistrationItem* item = reg->GetRegistrationItemByDescriptor(Descriptor);
        // An unregistered descriptor names no file: only a dictionary made
        // in memory can answer it.
        if (!item) return reg->LoadedDictionary(Descriptor);
        if (!item->IsDatabaseDictionary()) return reg->LoadStreamDictionary(Descriptor);
        if (TYClass_Dictionary* loaded = reg->LoadedDictionary(Descriptor)) {
            // The registration keeps one dictionary per descriptor, so one loaded from another
            // database has to go before this database can supply its own.
            if (SameDatabaseName(item->Dic_DatabaseName, Database.DatabaseName())) return loaded;
            reg->UnLoadDictionary(Descriptor);
        }
        // Upper case gives one record per dictionary, however the caller wrote the descriptor.
        const QString key = item->Descriptor().toUpper();
        // Taken before the load, so it describes the connection and definition that this attempt
        // uses.
        const QString state = FailureState(Database, *item);
        const auto failed = FFailures.constFind(key);
        // The first failure is raised, and the same request in the same state then returns null
        // without touching the database, even when Options is 0. Callers therefore have to expect
        // null as well as an exception.
        if (failed != FFailures.cend() && *failed == state) return nullptr;
        try {
            TYClass_Dictionary* dictionary = LoadDatabaseDictionary(Database, *item);
            FFailures.remove(key);
            return dictionary;
        } catch (const EPlatformError&) {
            // Recorded before the error goes on to the outer handler, so a failure that the caller
            // chose to ignore is remembered too.
            FFailures.insert(key, state);
            throw;
        }
    } catch (const EPlatformError&) {
        if (Options & DictionaryLoadOption(dilopt_IgnoreException)) return nullptr;
        throw;
    }
}

// Describes all that a retry depends on: the database name, the connection and the registered
// definition. A difference in one of them makes the strings unequal and allows a new attempt. The
// generation stands beside the address because the same link object can be opened again at the
// same address; "-" stands for no link.
QString TDatabaseDictionaryServices::FailureState(TYClass_Database& Database,
                                                  TYClass_DictionaryRegistrationItem& Item)
{
    const TYDOBASDatabase* link = Database.YDODatabase();
    return Database.DatabaseName() + QLatin1Char('\n') +
           (link ? QString::number(quintptr(link), 16) + QLatin1Char(':') +
                       QString::number(link->ConnectionGeneration())
                 : QStringLiteral("-")) +
           QLatin1Char('\n') + Item.SaveToClassXMLString();
}

// Reads the dictionary anew, whether it is loaded or not, and keeps the outcome in Item. It does
// not look at the remembered failures; that is left to DICTIONARY_LoadDictionary.
TYClass_Dictionary*
TDatabaseDictionaryServices::LoadDatabaseDictionary(TYClass_Database& Database,
                                                    TYClass_DictionaryRegistrationItem& Item)
{
    TYClass_DictionaryRegistration* reg = Registration();
    if (!reg) return nullptr;
    const QString descriptor = Item.Descriptor();
    // The old dictionary goes first, so a failed read does not leave outdated codes behind as if
    // they were current.
    reg->UnLoadDictionary(descriptor);
    Item.Dic_DatabaseName = Database.DatabaseName();
    // The item counts as failed until the dictionary is complete; the flag is set to true just
    // before the return.
    Item.Dic_DatabaseSuccLoad = false;
    Item.Dic_DatabaseLoadError.clear();
    try {
        TYDOBASDatabase* link = Database.YDODatabase();
        // A database without a link and one with a closed link give the same error, with the
        // database name in it.
        if (!link || !link->FIsOpen()) throw EYdoInternalError(YDO_IE_NotOpen, Database.DatabaseName());
        // The layer checks the table name as an identifier; the field names
        // never reach SQL, they only pick columns of the rows read.
        // All columns are read, because the condition may name any of them;
        // it is evaluated on the rows, so none of its values reaches SQL.
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        link->ReadUnstructuredTableData(Item.DatabaseSource(), QString(), 0, *rows, false, QString(),
                                        QString());
        TYClass_Dictionary* dictionary = DictionaryFromRows(Item, *rows);
        Item.Dic_DatabaseSuccLoad = true;
        return dictionary;
    } catch (const EPlatformError& e) {
        // The error may come after the exchange has begun to build, so whatever is registered
        // under the descriptor is removed. Otherwise the next request would find a partial
        // dictionary and return it as loaded.
        reg->UnLoadDictionary(descriptor);
        QString name = Item.DisplayNameCLDefault();
        if (name.isEmpty()) name = descriptor;
        // The stored text has two parts: the message with the quoted display name, or the
        // descriptor if there is none, and on the next line the cause.
        Item.Dic_DatabaseLoadError = GetResStringFmt(1745, {QLatin1Char('"') + name + QLatin1Char('"')}) +
                                     QLatin1Char('\n') + e.Message();
        const auto* quarvoError = dynamic_cast<const EQuarvoError*>(&e);
        // Whatever platform error came in, an EQuarvoError goes out. ReloadDatabaseDictionaries
        // relies on this, since it catches that type to go on with the next dictionary. The
        // category is kept if the cause had one.
        throw EQuarvoError::CreateStr(Item.Dic_DatabaseLoadError,
                                      quarvoError ? quarvoError->ErrorCategorie() : EC_Unknown);
    }
}

// Builds the dictionary from rows already read and needs no connection. The rows must hold the
// code and long-text columns that Item names.
TYClass_Dictionary*
TDatabaseDictionaryServices::DictionaryFromRows(const TYClass_DictionaryRegistrationItem& Item,
                                                const TYClass_Table& Rows)
{
    TYClass_DictionaryRegistration* reg = Registration();
    if (!reg) return nullptr;
    const QString descriptor = Item.Descriptor();
    reg->UnLoadDictionary(descriptor);
    // Called for the exception alone; the index is not used. Checking first gives an error that
    // names the missing column and those present. The norm column is checked only if the item
    // names one.
    RequiredSourceColumn(Rows, 1, Item.DatabaseFieldCode());
    RequiredSourceColumn(Rows, 2, Item.DatabaseFieldLong());
    if (!Item.DatabaseFieldNorm().isEmpty()) RequiredSourceColumn(Rows, 3, Item.DatabaseFieldNorm());
    // The tables build the dictionary through the exchange; it must be
    // this registration while they do.
    TQuarvoInstaller exchange(QuarvoDictionaryExchange, SetQuarvoDictionaryExchange,
                              static_cast<IQuarvoDictionaryExchange*>(reg));
    if (!Rows.DICTIONARY_LoadDatabaseDictionary(descriptor))
        throw EQuarvoError::CreateResFmt(1745, {descriptor});
    // The table reports just success or failure, so the dictionary is fetched from the
    // registration. If it is not there, the load counts as failed despite the reported success.
    TYClass_Dictionary* dictionary = reg->LoadedDictionary(descriptor);
    if (!dictionary) throw EQuarvoError::CreateResFmt(1745, {descriptor});
    return dictionary;
}

void TDatabaseDictionaryServices::DICTIONARY_LoadDictionaries(TYClass_Database& Database,
                                                              const QStringList& Descriptors, quint32 Options)
{
    // Without dilopt_IgnoreException the first error leaves the loop, and the descriptors after it
    // are not tried in this call.
    for (const QString& descriptor : Descriptors)
        DICTIONARY_LoadDictionary(Database, descriptor, Options);
}

void TDatabaseDictionaryServices::DICTIONARY_LoadObjectTypeDictionaries(TYClass_Database& Database,
                                                                        const QString& ObjectTypeDesc,
                                                                        quint32 Options)
{
    // The database's own definitions name the type's dictionaries; without
    // them (no object-type service) the type has none to load.
    const auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(Database.ObjectTypeDefinitions());
    if (!definitions) return;
    QStringList descriptors;
    definitions->BuildDictionaryList(ObjectTypeDesc, descriptors);
    DICTIONARY_LoadDictionaries(Database, descriptors, Options);
}

namespace {
TDatabaseDictionaryServices::TDataTypesDictionariesSource& DataTypesDictionariesSource()
{
    // A static inside a function is made at its first use, so a source can be set during start-up
    // whatever the order in which other statics are built.
    static TDatabaseDictionaryServices::TDataTypesDictionariesSource source;
    return source;
}
}  // namespace

void TDatabaseDictionaryServices::SetDataTypesDictionariesSource(TDataTypesDictionariesSource Source)
{
    // Replaces the earlier source for the whole process. With an empty one the next request for
    // these dictionaries raises an error.
    DataTypesDictionariesSource() = std::move(Source);
}

void TDatabaseDictionaryServices::DICTIONARY_LoadDataTypesDictionaries(TYClass_Database& Database)
{
    const TDataTypesDictionariesSource& source = DataTypesDictionariesSource();
    // A missing source is an error and not an empty list, so a forgotten registration does not
    // pass for a database without such dictionaries.
    if (!source)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered,
                                QStringLiteral("DICTIONARY_LoadDataTypesDictionaries"));
    DICTIONARY_LoadDictionaries(Database, source(Database), 0);
}

void TDatabaseDictionaryServices::DICTIONARY_CheckLoadFDBBDictionaries(TYClass_Database& Database)
{
    // Options are 0, so a failure of the first one is raised and the other two wait. If the same
    // call is made again in the same state, the failed one just gives null and the loop goes on to
    // the rest.
    DICTIONARY_LoadDictionaries(
        Database, {QStringLiteral("FDBBDICL"), QStringLiteral("FDBBDICO"), QStringLiteral("FDBBLTP")}, 0);
}

// Reads the loaded database dictionaries again from Database. With OnlyFromOtherDatabases those
// that already came from it are left alone; file and in-memory dictionaries are left alone in both
// cases.
void TDatabaseDictionaryServices::ReloadDatabaseDictionaries(TYClass_Database& Database,
                                                             bool OnlyFromOtherDatabases)
{
    TYClass_DictionaryRegistration* reg = Registration();
    if (!reg) return;
    // A refresh, or another database, reads the failed ones again too.
    FFailures.clear();
    // Collected first: a reload changes the loaded list.
    QStringList descriptors;
    for (int i = 0; i < reg->LoadedDictionaryCount(); ++i) {
        const QString descriptor = reg->LoadedDictionaryAt(i)->Description()->Descriptor();
        const TYClass_DictionaryRegistrationItem* item = reg->GetRegistrationItemByDescriptor(descriptor);
        if (!item || !item->IsDatabaseDictionary()) continue;
        if (OnlyFromOtherDatabases && SameDatabaseName(item->Dic_DatabaseName, Database.DatabaseName()))
            continue;
        descriptors << descriptor;
    }
    // Every one is tried; the first failure is raised afterwards, each
    // failing item keeping its own error.
    std::optional<EQuarvoError> first;
    for (const QString& descriptor : descriptors) {
        // Looked up again by descriptor instead of keeping item pointers from the first loop, and
        // skipped if it is no longer registered.
        TYClass_DictionaryRegistrationItem* item = reg->GetRegistrationItemByDescriptor(descriptor);
        if (!item) continue;
        try {
            // Goes past the failure record, which was cleared above and gets no entry here. A
            // dictionary that fails now is therefore tried once more by the next
            // DICTIONARY_LoadDictionary.
            LoadDatabaseDictionary(Database, *item);
        } catch (const EQuarvoError& e) {
            // A copy is kept because the caught object ends with its handler. Later errors are not
            // raised, but their texts stay in their items.
            if (!first) first = e;
        }
    }
    if (first) throw *first;
}

void TDatabaseDictionaryServices::DICTIONARY_CheckReLoadDBObjectTypeDictionaries(TYClass_Database& Database)
{
    ReloadDatabaseDictionaries(Database, true);
}

// Dictionaries that already came from this database are read again too, which is how changed table
// rows reach them.
void TDatabaseDictionaryServices::DICTIONARY_RefreshExternalDictionaries(TYClass_Database& Database)
{
    ReloadDatabaseDictionaries(Database, false);
}

// Serves only descriptors registered as database dictionaries; for others it returns null where
// DICTIONARY_LoadDictionary would load the file. A dictionary already loaded from this database is
// returned as it is, and load errors are raised.
TY_Quarvo* TDatabaseDictionaryServices::DICTIONARY_CreateInMemDatabaseDictionary(TYClass_Database& Database,
                                                                                 const QString& Descriptor)
{
    TYClass_DictionaryRegistration* reg = Registration();
    const TYClass_DictionaryRegistrationItem* item =
        reg ? reg->GetRegistrationItemByDescriptor(Descriptor) : nullptr;
    if (!item || !item->IsDatabaseDictionary()) return nullptr;
    return DICTIONARY_LoadDictionary(Database, Descriptor, 0);
}

void RegisterQuarvoDictionaryDatabaseServices()
{
    // The registered pointer must stay valid as long as the process may use it, so the object is
    // static. Its record of failed loads lives as long, across the databases it serves.
    static TDatabaseDictionaryServices services;
    RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(&services);
}

// ---- Export --------------------------------------------------------------------------------------------

void TDatabaseDictionaryExportTarget::CheckOrCreateTable(const QString& TableName,
                                                         const TYClass_Table& Structure)
{
    // Refused before the name is checked or the link is used, so an export to Access changes
    // nothing.
    if (FLink.ProviderType() == ProviderType_MSAccess)
        throw EYdoInternalError(YDO_IE_AccessReadOnly, TableName);
    YDO_CheckIdentifier(TableName);
    // The layer writes the physical types into the definitions it is given.
    QuarvoPtr<TY_Quarvo> copy = Structure.FieldDefs()->CreateCopy();
    // The cast fits because the copy was made from field definitions. Structure must have them, as
    // they are dereferenced above without a test.
    FLink.CheckTableInDB(TableName, tddl_CheckOrCreate, static_cast<TYClass_FieldDefs*>(copy.get()));
}

void TDatabaseDictionaryExportTarget::BeginTransaction()
{
    // The three transaction calls go straight to the link and keep no state here; pairing them is
    // up to the exporter.
    FLink.YDO_BeginTransaction();
}

void TDatabaseDictionaryExportTarget::Commit()
{
    FLink.YDO_CommitTransaction();
}

void TDatabaseDictionaryExportTarget::Rollback()
{
    FLink.YDO_RollbackTransaction();
}

void TDatabaseDictionaryExportTarget::DeleteTableData(const QString& TableName)
{
    // A table name cannot be bound as a value in SQL, so it is checked as an identifier. Each
    // method that takes a name does this itself and does not rely on CheckOrCreateTable having
    // run.
    YDO_CheckIdentifier(TableName);
    FLink.DeleteTableData(TableName);
}

void TDatabaseDictionaryExportTarget::InsertTableData(const QString& TableName, const TYClass_Table& Rows)
{
    YDO_CheckIdentifier(TableName);
    FLink.InsertTableData(TableName, Rows);
}

// The target works on the caller's Link, which must stay valid during the call. Target and
// exporter end with it, and the result is returned by value.
TDictionaryExportResult QuarvoExportDictionaryToDatabase(const TYClass_Dictionary& Dictionary,
                                                         TYDOBASDatabase& Link)
{
    TDatabaseDictionaryExportTarget target(Link);
    QuarvoPtr<TYClass_DictionaryExport> exporter = TY_Quarvo::CreateRoot<TYClass_DictionaryExport>();
    return exporter->ExportDictionaryToDatabase(Dictionary, target);
}

// The service interface returns the base type TY_Quarvo; the cast gives callers the dictionary.
// Null and exceptions follow the rules of the service method.
TYClass_Dictionary* DICTIONARY_LoadDictionary(TYClass_Database& Database, const QString& Descriptor,
                                              quint32 Options)
{
    return QuarvoCast<TYClass_Dictionary>(
        RequireQuarvoDatabaseServices<IQuarvoDictionaryServices>("DICTIONARY_LoadDictionary")
            .DICTIONARY_LoadDictionary(Database, Descriptor, Options));
}

TYClass_Dictionary* DICTIONARY_CreateInMemDatabaseDictionary(TYClass_Database& Database,
                                                             const QString& Descriptor)
{
    return QuarvoCast<TYClass_Dictionary>(
        RequireQuarvoDatabaseServices<IQuarvoDictionaryServices>("DICTIONARY_CreateInMemDatabaseDictionary")
            .DICTIONARY_CreateInMemDatabaseDictionary(Database, Descriptor));
}
