// The export of a dictionary into two database tables, a code table named
// after its descriptor and a sign table "<descriptor>_SIGN" whose blocks
// keep the bit layout of the old sign definitions, so that readers of those
// decode the same values. The database is reached through a small target
// the database layer implements.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

class TYClass_Dictionary;
class TYClass_Table;

// What the export asks of the database. Table names reach it checked
// (letters, digits and "_", a letter first); it still quotes them as its
// system does.
class IQuarvoDictionaryExportTarget {
public:
    virtual ~IQuarvoDictionaryExportTarget() = default;
    // Makes sure the table exists with the structure's fields, creating it
    // when missing. A system that cannot write raises its read-only error.
    virtual void CheckOrCreateTable(const QString& TableName, const TYClass_Table& Structure) = 0;
    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual void DeleteTableData(const QString& TableName) = 0;
    virtual void InsertTableData(const QString& TableName, const TYClass_Table& Rows) = 0;
};

enum class TDictionaryExportResult : quint8 { Exported, Cancelled };

class TYClass_DictionaryExport : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryExport, TY_Quarvo)

    // Both tables are built first and their structures made sure of; their
    // rows are then replaced together in one transaction, so that a failure
    // or a cancel leaves both as they were. A cancel is answered as such.
    TDictionaryExportResult ExportDictionaryToDatabase(const TYClass_Dictionary& Dictionary,
                                                       IQuarvoDictionaryExportTarget& Target);

    // The code table as the tables build it for display.
    static void BuildCodeTable(const TYClass_Dictionary& Dictionary, TYClass_Table& Table);
    // The sign table: "SIGNCODE", then one block of nine fields per language
    // (the default language first), a row per code and per parameter.
    static void BuildSignTable(const TYClass_Dictionary& Dictionary, TYClass_Table& Table);
    // The packed values of a code's definition of a language.
    static quint32 SignOpt1(const class TYClass_DictionaryCode& Code,
                            const class TYClass_DictionaryCodeDef& Def, bool DefaultLanguage);
    static quint32 SignOpt2(const class TYClass_DictionaryCodeDef& Def);
    static bool IsExportTableName(const QString& Name);
};

#define TYClass_DictSimpleEntry_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, Code, SetCode, "Code")                                            \
    X(VALUE, 2, TY_PropertyString, String, Long, SetLong, "Long")                                            \
    X(VALUE, 3, TY_PropertyString, String, Recode, SetRecode, "Recode")

// A plain code list; kept only as a stored class.
class TYClass_DictSimpleEntry : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictSimpleEntry, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictSimpleEntry)
    void InitProperties() override;
};

#define TYClass_DictSimpleEntrys_ITEMS(X) X(COLLECTION, TYClass_DictSimpleEntry, "")

class TYClass_DictSimpleEntrys : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictSimpleEntrys, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictSimpleEntrys)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Entries"); }
};

class TYClass_DictionaryRegistrationItemLocal;
class TYClass_DictionaryRegistration;

#define TYClass_DictionaryRegistrationItemLocals_ITEMS(X)                                                    \
    X(COLLECTION, TYClass_DictionaryRegistrationItemLocal, "")

// The local options of all registered dictionaries.
class TYClass_DictionaryRegistrationItemLocals : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryRegistrationItemLocals, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryRegistrationItemLocals)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }

    // A copy of every item's local options, in registration order; the
    // global registration when none is given.
    void SetFromGlobalDicReg(const TYClass_DictionaryRegistration* Registration = nullptr);
};
