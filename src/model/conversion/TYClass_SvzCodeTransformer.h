// Layer-description code transformers: per description field a list of
// phrase-to-code items that carry the free texts and old codes of SEP1 layer
// descriptions into the codes of the SEP3 dictionaries. A phrase that begins
// with "RE:" is a regular expression. The lists travel as "§"-separated
// text lines; a dictionary-code transformer stream (".trl") can be imported.
#pragma once

#include "core/TY_Quarvo.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

class TYClass_DictCodeTransformer;

// The field-name roles of the dictionaries the SEP3 conversion looks up
// (InputFieldName / OutputFieldName).
inline constexpr const char* kSvzRolePhrase = "PHRASE";
inline constexpr const char* kSvzRoleExact = "EXACT";
inline constexpr const char* kSvzRoleCode = "CODE";
inline constexpr const char* kSvzRoleKlar = "KLAR";
inline constexpr const char* kSvzRoleUpper = "UPPER";
inline constexpr const char* kSvzRoleLower = "LOWER";
// The dictionary of the main-rock and secondary-rock forms of petrography codes.
inline constexpr const char* kSvzPetroDictionary = "S3PETRO";
// The output code that deletes the phrase.
inline constexpr const char* kSvzDeletePhrase = "->";

#define TYClass_SvzCodeTransformItem_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, InputCode, SetInputCode, "InputCode")                             \
    X(VALUE, 2, TY_PropertyString, String, OutputCode, SetOutputCode, "OutputCode")                          \
    X(VALUE, 3, TY_PropertyString, String, AlternativField, SetAlternativField, "AlternativField")           \
    X(VALUE, 4, TY_PropertyString, String, AlternativTranslation, SetAlternativTranslation,                  \
      "AlternativTranslation")                                                                               \
    X(VALUE, 5, TY_PropertyString, String, Remarks, SetRemarks, "Remarks")

class TYClass_SvzCodeTransformItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SvzCodeTransformItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SvzCodeTransformItem)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
};

#define TYClass_SvzCodeTransformItems_ITEMS(X) X(COLLECTION, TYClass_SvzCodeTransformItem, "")

class TYClass_SvzCodeTransformItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SvzCodeTransformItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SvzCodeTransformItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_SvzCodeTransformItem* ItemAt(int Index) const;
    // Appends the "§" lines: a line without "§", with an empty output code, or
    // whose trimmed phrase equals its output code is skipped. With
    // AFirstItemQuota a phrase that does not begin with "'" is quoted.
    void AddFromCsv(const QStringList& ACsvList, bool AFirstItemQuota);
    // Replaces the list by "InputCode§OutputCode§Remarks" per item; a field
    // holding "§" or a line break raises 21732 naming the item, the list
    // left as it was.
    void SetToCsv(QStringList& ACsvList) const;
    TYClass_SvzCodeTransformItem* FindTransformItem(const QString& ACode) const;
    bool HasTransformation(const QString& ACode) const { return FindTransformItem(ACode) != nullptr; }
    // The first matching item's output code and its alternatives; empty (and
    // AAlternative untouched) without one.
    QString ConvertCode(const QString& ACode, QString& AAlternative) const;
    // The input codes of every item whose output code begins with ADestClass.
    void GetListForDestinationClass(const QString& ADestClass, QStringList& AList) const;
    // Every item's AlternativTranslation: the other output codes of the same
    // phrase, in list order, joined by ",".
    void RebuildAlternativTranslations();
};

#define TYClass_SvzCodeTransformDictionary_ITEMS(X)                                                          \
    X(VALUE, 1, TY_PropertyString, String, InputFieldName, SetInputFieldName, "InputFieldName")              \
    X(VALUE, 2, TY_PropertyString, String, OutputFieldName, SetOutputFieldName, "OutputFieldName")           \
    X(CHILD_AT, 3, TYClass_SvzCodeTransformItems, 1, SvzCodeTransformItems, "SvzCodeTransformItems")         \
    X(VALUE, 4, TY_PropertyString, String, DictionaryName, SetDictionaryName, "DictionaryName")              \
    X(VALUE, 5, TY_PropertyString, String, Remarks, SetRemarks, "Remarks")

class TYClass_SvzCodeTransformDictionary : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SvzCodeTransformDictionary, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SvzCodeTransformDictionary)
    void InitProperties() override;
    // The alternatives are derived data: made again after every load.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 64; }

    TYClass_SvzCodeTransformItems* GetSvzCodeTransformItems() const { return SvzCodeTransformItems(); }
    QString ConvertCode(const QString& ACode, QString& AAlternative) const
    {
        return GetSvzCodeTransformItems()->ConvertCode(ACode, AAlternative);
    }
    TYClass_SvzCodeTransformItem* FindTransformItem(const QString& ACode) const
    {
        return GetSvzCodeTransformItems()->FindTransformItem(ACode);
    }
    void GetListForDestinationClass(const QString& ADestClass, QStringList& AList) const
    {
        GetSvzCodeTransformItems()->GetListForDestinationClass(ADestClass, AList);
    }
    QString ConvertCodeParts(const QString& ACode) const;
    void GetLists(QStringList& ASrcList, QStringList& ADstList) const;
    // Applies every item in list order to the running result; one action
    // line per regular-expression match and per applied phrase or bracketed
    // form. An invalid "RE:" pattern raises 21731 naming the item.
    void ReplacePhrase(const QString& AInpString, QStringList& AnActionList, QString& AResult) const;
    // The import of the dictionary editor: the lines sorted without regard to
    // case and without duplicates replace the items, longest phrase of a
    // common beginning first; "KLAR" phrases are quoted.
    void ImportPhraseList(const QStringList& ALines);

    // Whether ReplacePhrase passes over a plain item whose phrase (quotes
    // stripped) does not occur in the text; the result is the same either
    // way. Not stored.
    bool PhrasePreTest = true;

private:
    struct TCompiledPattern {
        QRegularExpression Expression;
        QString Replacement;  // group references as \n
    };
    const TCompiledPattern& Compiled(const TYClass_SvzCodeTransformItem& Item) const;
    mutable QHash<QString, TCompiledPattern> FPatterns;  // by InputCode and OutputCode
};

#define TYClass_SvzCodeTransformDictionaries_ITEMS(X) X(COLLECTION, TYClass_SvzCodeTransformDictionary, "")

class TYClass_SvzCodeTransformDictionaries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SvzCodeTransformDictionaries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SvzCodeTransformDictionaries)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 71; }

    TYClass_SvzCodeTransformDictionary* DictionaryAt(int Index) const;
};

#define TYClass_SvzCodeTransformer_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_SvzCodeTransformDictionaries, 1, SvzCodeTransformDictionaries,                    \
      "SvzCodeTransformDictionaries")

class TYClass_SvzCodeTransformer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SvzCodeTransformer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SvzCodeTransformer)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 168; }

    TYClass_SvzCodeTransformDictionaries* GetSvzCodeTransformDictionaries() const
    {
        return SvzCodeTransformDictionaries();
    }
    // The first dictionary of that DictionaryName, source and destination
    // field (case ignored).
    TYClass_SvzCodeTransformDictionary* GetDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                      const QString& ATabName) const;
    // Appends the dictionaries and code pairs of a dictionary-code
    // transformer stream file; the load's errors reach the caller.
    void ImportDictCodeTransformer(const QString& AFileName);
    // The same from a loaded transformer.
    void ImportDictCodeTransformer(const TYClass_DictCodeTransformer& ASource);
};

// A phrase without enclosing single or double quotes.
QString SvzPhraseWithoutQuotes(const QString& APhrase);
// A replacement text with its $n and ${n} group references written \n.
QString SvzTranslateGroupReferences(const QString& AReplacement);
