// What the exchange between tables and dictionaries asks of the
// dictionaries, which belong to a later subsystem: a dictionary as an editor
// sees it (its description, codes, parameters and type parameters), the
// registration's items, loaded dictionaries and run-time dictionaries, and
// the hooks by which an item of a collection adds or reads further values
// of its row. That subsystem implements these interfaces and installs its
// registration; without one no database dictionary exists.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class TY_Quarvo;
class TYClass_Record;

// One code of a dictionary.
class IQuarvoEditDictionaryCode {
public:
    virtual QString Code() const = 0;
    virtual QString DefaultLong() const = 0;
    virtual void SetDefaultLong(const QString& Value) = 0;
    virtual QString DefaultNorm() const = 0;
    virtual void SetDefaultNorm(const QString& Value) = 0;
    // The long text in the language of that translation type.
    virtual QString LongText(quint16 Language) const = 0;
    // The database code (code string property 2).
    virtual QString DBCode() const = 0;
    // The code options (code Word property 3).
    virtual qint32 Options() const = 0;
    // The input categories, comma-separated.
    virtual QString Categories() const = 0;
    virtual void SetCategories(const QString& Value) = 0;
    // The comment of the code.
    virtual QString Comment() const = 0;
    // The names of the code's types (0), transitions (1) and attributes (2),
    // comma-separated.
    virtual QString TypeNames(int Kind) const = 0;
    // The code as a stored object (for the rows' QuarvoTag).
    virtual TY_Quarvo* QuarvoObject() = 0;

protected:
    ~IQuarvoEditDictionaryCode() = default;
};

// A parameter of a dictionary.
struct TDictionaryParamInfo {
    QString Name;
    QString DefaultContent;
    // The contents in the further languages, in the order of the dictionary's languages.
    QStringList LanguageContents;
    TY_Quarvo* Tag = nullptr;  // not owned
};

// A type parameter of a dictionary.
struct TDictionaryTypeParamInfo {
    quint16 Number = 0;        // Word property 1
    quint16 Word3 = 0;         // Word property 3
    QString String2;           // string property 2
    QString TypeNames[3];      // types, transitions, attributes
    TY_Quarvo* Tag = nullptr;  // not owned
};

class IQuarvoEditDictionary {
public:
    virtual ~IQuarvoEditDictionary() = default;
    // The description's descriptor (string property 1) and translation type
    // (Word property 4, the main language).
    virtual QString Descriptor() const = 0;
    virtual quint16 Language() const = 0;
    // The dictionary follows the SEP rules.
    virtual bool GetIsSEP() const = 0;

    virtual int CodeCount() const = 0;
    virtual IQuarvoEditDictionaryCode* CodeAt(int Index) const = 0;
    // Exact (or ASCII-case-ignoring) comparison of the code text; null when none.
    virtual IQuarvoEditDictionaryCode* SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const = 0;
    // The code whose default long text is the text, through the long-text index.
    virtual IQuarvoEditDictionaryCode* SEARCH_CodeByDefaultLong(const QString& LongText) const = 0;
    // Adds a code with its default long and norm text.
    virtual IQuarvoEditDictionaryCode* CODE_Add(const QString& Code, const QString& Long,
                                                const QString& Norm) = 0;
    // A new code with only its code text and options.
    virtual IQuarvoEditDictionaryCode* CODE_New(const QString& Code, qint32 Options) = 0;
    virtual void FreeCode(IQuarvoEditDictionaryCode* Code) = 0;
    virtual void SortCodes() = 0;
    // The long-text index after a code's default long text changed.
    virtual void RebuildLongTextIndex() = 0;
    // Re-sorts the codes and rebuilds the run-time indexes.
    virtual void REFRESH_CodesRuntimes() = 0;
    // The translation types of the codes' long texts, the main one included or not.
    virtual QList<quint16> CodeLanguages() const = 0;

    virtual QList<TDictionaryParamInfo> Params() const = 0;
    virtual QList<TDictionaryTypeParamInfo> TypeParams() const = 0;
};

// A registration item as the database dictionaries read it.
struct TDictionaryRegistrationItemInfo {
    QString Descriptor;  // string 1
    QString DisplayName;
    quint16 Word3 = 0;
    quint16 Word4 = 0;                  // the translation type
    QString Delimiters;                 // string 5
    bool IsDatabaseDictionary = false;  // Boolean 6
    QString CodeField;                  // string 8
    QString LongField;                  // string 9
    QString NormField;                  // string 10, may be empty
    // The where clause of its database option in its preview form; empty for none.
    QString Condition;
};

class IQuarvoDictionaryExchange {
public:
    virtual ~IQuarvoDictionaryExchange() = default;
    // The loaded dictionary of the descriptor, or null.
    virtual IQuarvoEditDictionary* GetLoadedDictionary(const QString& Descriptor) const = 0;
    // False when there is no item of the descriptor.
    virtual bool GetRegistrationItemByDescriptor(const QString& Descriptor,
                                                 TDictionaryRegistrationItemInfo& Item) const = 0;
    // A new run-time dictionary whose description takes the item's
    // descriptor, display name, Word properties 3 and 4 and delimiters.
    virtual std::unique_ptr<IQuarvoEditDictionary>
    CreateRuntimeDictionary(const TDictionaryRegistrationItemInfo& Item) const = 0;
    // Adds the dictionary to the loaded dictionaries (which own it).
    virtual IQuarvoEditDictionary* AddLoadedDictionary(std::unique_ptr<IQuarvoEditDictionary> Dictionary) = 0;
};

// Installs the exchange side of the registration (not owned; null uninstalls).
void SetQuarvoDictionaryExchange(IQuarvoDictionaryExchange* Exchange);
IQuarvoDictionaryExchange* QuarvoDictionaryExchange();

// An item of a collection that adds values to its row beyond the listed
// properties, and reads them back.
class IQuarvoCollectionRecordItem {
public:
    virtual void CollectionItemToRecord(TYClass_Record* ARecord) = 0;
    virtual void CollectionItemFromRecord(const TYClass_Record* ARecord) = 0;

protected:
    ~IQuarvoCollectionRecordItem() = default;
};
