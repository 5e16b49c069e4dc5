// Multilingual texts of configuration objects (names, descriptions and help
// texts of field definitions, object types, units, publications ...): one
// child object of the owner holding (language, text) items, answered in the
// user-interface language, the data-input language or a given language with a
// fixed fallback order.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/resources/TYClass_StringResources.h"

enum TBuildLocalizeStringType : quint8 {
    BuildLocalizeUIString = 0,
    BuildLocalizeDataInputString = 1,
    BuildLocalizeLanguageString = 2,
};

// What an owner of localized strings tells about the languages its texts may
// be edited in.
class IQuarvoEditResourceLanguages {
public:
    static constexpr const char* IID = "6C1B7E0A-3F52-4E7D-9A41-2D8C5B60E913";
    virtual TResourceLanguages GetEditResourceLanguages() const = 0;

protected:
    ~IQuarvoEditResourceLanguages() = default;
};

// One text in one language.
#define TYClass_LocalizeString_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TResourceLanguage, Language, SetLanguage, "Language")                        \
    X(VALUE, 2, TY_PropertyString, String, Content, SetContent, "Content")

class TYClass_LocalizeString : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LocalizeString, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LocalizeString)
    void InitProperties() override;

    // The language number as decimal text.
    bool CollectionCompareItemID(QString& ID) override;
    // The name of the language.
    QString GetUserClassName() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

#define TYClass_LocalizeStrings_ITEMS(X) X(COLLECTION, TYClass_LocalizeString, "")

class TYClass_LocalizeStrings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LocalizeStrings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LocalizeStrings)
    void InitProperties() override;
    // The item order does not matter for comparisons.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_LocalizeString* Item(int Index) const { return At<TYClass_LocalizeString>(Index); }

    // Appends an item, also when the language has one.
    void AddString(TResourceLanguage Language, const QString& S);
    // The first item of the language gets the text; an empty text frees it;
    // a language without item gets a new one. Keeps at most one item per
    // language and none with an empty text.
    void SetString(TResourceLanguage Language, const QString& S);
    void SetUIString(const QString& S);
    // Exactly that language, or empty.
    QString GetString(TResourceLanguage Language) const;
    // Language 0 is the user-interface language. The first text of: that
    // language, English, German, Dutch; else the first item's; else empty.
    QString GetUIString(TResourceLanguage Language = ystr_automatic) const;
    // The language by the build type (the user-interface language, German
    // when that is 0; the data-input language unless 0; the given language
    // unless 0; else the user-interface language), then the first text of:
    // that language, English, German; else the first item's; else empty.
    QString GetLocalizeString(TBuildLocalizeStringType BuildType, TResourceLanguage Language) const;
    // GetUIString of the user-interface language, else DefaultString;
    // DefaultLanguage is not used.
    QString BuildUIString(TResourceLanguage DefaultLanguage, const QString& DefaultString) const;
    // GetUIString of the data-input language (the user-interface language for
    // 0), else DefaultString; DefaultLanguage is not used.
    QString BuildIPString(TResourceLanguage DefaultLanguage, const QString& DefaultString) const;
    // Every language 1 to 11 that has a text of its own in the resource gets
    // it; the other languages keep theirs.
    void SetupFromResource(quint32 ResourceID);
    // Only the text for language 0.
    void SetupNew(const QString& AText);
    // In each language 1 to 11 the dynamic-unit macro "$%du...$" cut out: with
    // AKeepBrackets the macro alone, else also the character before and after
    // it (its brackets); the rest trimmed. A macro without closing "$" stays.
    void RemoveDynamicUnits(bool AKeepBrackets);
    // In each language 1 to 11 the text before the first "[", trimmed.
    void RemoveBrackets();
    // The help of an edit mask item and the texts of a publication are edited
    // in a multi-line editor.
    bool MemoContent() const;

    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 369; }
    quint16 GetClassChangeMsg() const override { return 201; }
    // The owner's languages; none without an owner that tells.
    TResourceLanguages GetEditResourceLanguages() const;
    // The items are child nodes only in the comparison views.
    bool GetTreeViewUI_NodeHasChildren() const override { return Compare_HasCompareInfo(); }
    void TreeViewUI_CreateChildNodes() override;

private:
    TYClass_LocalizeString* FindLanguage(TResourceLanguage Language) const;
    QString FirstOf(std::initializer_list<TResourceLanguage> Languages) const;
};
