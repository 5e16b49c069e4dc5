// The dictionaries as an opened database reaches them: one dictionary by its
// descriptor (a file dictionary through the registration, a database
// dictionary read from its table in this database), the reload of database
// dictionaries when another database asks for them, and the export of a
// dictionary into two tables of a database.
//
// This sits after both the dictionaries and the database layer, so neither
// has to know the other: the database forwards its DICTIONARY_* members to
// the registered IQuarvoDictionaryServices (the two that hand out
// dictionaries are typed functions below instead), and the export reaches the
// connection through IQuarvoDictionaryExportTarget.
#pragma once

#include "data/database/IQuarvoDatabaseServices.h"
#include "model/dictionaries/TYClass_DictionaryExport.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"  // TDictionaryLoadOptions

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class TYClass_Dictionary;
class TYClass_DictionaryRegistration;
class TYClass_DictionaryRegistrationItem;
class TYClass_Table;
class TYDOBASDatabase;

class TDatabaseDictionaryServices : public IQuarvoDictionaryServices {
public:
    // Without a registration the global one is used at each call.
    explicit TDatabaseDictionaryServices(TYClass_DictionaryRegistration* Registration = nullptr)
        : FRegistration(Registration)
    {
    }

    // The loaded dictionary, else loaded now: a database dictionary from
    // this database (again when it was read from another one), any other
    // through the registration's files. An unregistered descriptor answers
    // only a dictionary loaded already (one made in memory), else nil. A
    // failure raises, or answers nil with dilopt_IgnoreException. A
    // database dictionary that failed is not read again, and answers nil
    // without a message (its item keeps the error), until the database, its
    // connection or the item changes or the dictionaries are refreshed.
    TY_Quarvo* DICTIONARY_LoadDictionary(TYClass_Database& Database, const QString& Descriptor,
                                         quint32 Options) override;
    void DICTIONARY_LoadDictionaries(TYClass_Database& Database, const QStringList& Descriptors,
                                     quint32 Options) override;
    // The object types do not yet tell which dictionaries their fields use:
    // it raises internal error 11 naming itself.
    void DICTIONARY_LoadObjectTypeDictionaries(TYClass_Database& Database, const QString& ObjectTypeDesc,
                                               quint32 Options) override;
    // The data types' dictionaries come from the measurement service, which
    // installs the source of their descriptors; without one it raises
    // internal error 11 too.
    void DICTIONARY_LoadDataTypesDictionaries(TYClass_Database& Database) override;
    using TDataTypesDictionariesSource = std::function<QStringList(TYClass_Database& Database)>;
    static void SetDataTypesDictionariesSource(TDataTypesDictionariesSource Source);
    // "FDBBDICL", "FDBBDICO" and "FDBBLTP", each unless loaded.
    void DICTIONARY_CheckLoadFDBBDictionaries(TYClass_Database& Database) override;
    // The loaded database dictionaries read from another database are read
    // again from this one.
    void DICTIONARY_CheckReLoadDBObjectTypeDictionaries(TYClass_Database& Database) override;
    // Every loaded database dictionary is read again from this database.
    void DICTIONARY_RefreshExternalDictionaries(TYClass_Database& Database) override;
    // A database dictionary of the registration loaded from this database;
    // nil for any other descriptor.
    TY_Quarvo* DICTIONARY_CreateInMemDatabaseDictionary(TYClass_Database& Database,
                                                        const QString& Descriptor) override;

    // Reads the item's table into a new dictionary of the registration and
    // sets the item's Dic_Database* values. On failure nothing is kept, the
    // item holds 1745 with the quoted name, a line break and the cause, and
    // that text is raised.
    TYClass_Dictionary* LoadDatabaseDictionary(TYClass_Database& Database,
                                               TYClass_DictionaryRegistrationItem& Item);

    // The dictionary of the item from rows read from its table (any
    // columns, the registered ones among them; else 1888), under the item's
    // condition, added to the registration; raises on bad rows (a repeated
    // code, 1740), keeping nothing.
    TYClass_Dictionary* DictionaryFromRows(const TYClass_DictionaryRegistrationItem& Item,
                                           const TYClass_Table& Rows);

private:
    TYClass_DictionaryRegistration* Registration() const;
    void ReloadDatabaseDictionaries(TYClass_Database& Database, bool OnlyFromOtherDatabases);
    // What a failed read depended on: the database, its connection and the
    // item's stored form.
    static QString FailureState(TYClass_Database& Database, TYClass_DictionaryRegistrationItem& Item);

    TYClass_DictionaryRegistration* FRegistration;
    // The failed database dictionaries (descriptor in upper case) with the
    // state they failed in: not read again while it stays.
    QHash<QString, QString> FFailures;
};

// Start-up: one instance over the global registration, registered for every
// database.
void RegisterQuarvoDictionaryDatabaseServices();

// Typed access (the only way to them): the dictionary of the descriptor for
// the database, loaded by the registered dictionary service (internal error
// 11 while none is registered); null when there is none.
TYClass_Dictionary* DICTIONARY_LoadDictionary(TYClass_Database& Database, const QString& Descriptor,
                                              quint32 Options);
// A database dictionary of the registration loaded from this database by
// the registered dictionary service (the service's comment above); null for
// any other descriptor.
TYClass_Dictionary* DICTIONARY_CreateInMemDatabaseDictionary(TYClass_Database& Database,
                                                             const QString& Descriptor);

// The export's tables on a connection: names checked by the layer's
// identifier rule, structures made sure of by its DDL, rows replaced in
// its transactions. MS Access raises the layer's read-only error before
// anything is asked of the database.
class TDatabaseDictionaryExportTarget : public IQuarvoDictionaryExportTarget {
public:
    explicit TDatabaseDictionaryExportTarget(TYDOBASDatabase& Link) : FLink(Link) {}
    void CheckOrCreateTable(const QString& TableName, const TYClass_Table& Structure) override;
    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;
    void DeleteTableData(const QString& TableName) override;
    void InsertTableData(const QString& TableName, const TYClass_Table& Rows) override;

private:
    TYDOBASDatabase& FLink;
};

// The export of a dictionary into the connection's database.
TDictionaryExportResult QuarvoExportDictionaryToDatabase(const TYClass_Dictionary& Dictionary,
                                                         TYDOBASDatabase& Link);
