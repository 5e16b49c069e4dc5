// One code of a dictionary with its definitions per language: long and norm
// text, sign, graphic and grammar, and the code's types, transitions and
// attributes.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"

#include <QList>

class TYClass_IDList;
class TYClass_LocalizeStrings;
class TYClass_DictionaryCodeDefs;
class TYClass_DictionaryCodeTypes;
class TYClass_Dictionary;
class TDictionaryCodeTextList;
struct TDrawSign;

// How a number given with a code is translated.
enum TDictCodeTranslateNumberType : quint8 {
    dctnu_Empty = 0,
    dctnu_Anteil1 = 1,
    dctnu_Anteil2 = 2,
    dctnu_Menge1 = 3,
    dctnu_Menge2 = 4,
    dctnu_Qualitaet = 5,
    dctnu_Menge3 = 6,
};

// Grammatical gender: masculine, feminine, neuter, plural.
enum TCWB_GrammatikType : quint8 {
    gcgrat_unknown = 0,
    gcgrat_man = 1,
    gcgrat_frau = 2,
    gcgrat_es = 3,
    gcgrat_mehrzahl = 4,
};

// Intensity: 0-15. SignColor, BackColor: colour values.
// BarWide: the bar width in percent.
#define TYClass_DictionaryCodeSign_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Byte, Intensity, SetIntensity, "Intensity")                                 \
    X(VALUE, 2, TY_PropertyWord16, Word16, Sign1, SetSign1, "Sign1")                                         \
    X(VALUE, 3, TY_PropertyWord16, Word16, Sign2, SetSign2, "Sign2")                                         \
    X(VALUE, 4, TY_PropertyWord32, Word32, SignColor, SetSignColor, "SignColor")                             \
    X(VALUE, 5, TY_PropertyWord32, Word32, BackColor, SetBackColor, "BackColor")                             \
    X(VALUE, 6, TY_PropertyByte, Byte, BarWide, SetBarWide, "BarWide")                                       \
    X(VALUE, 7, TY_PropertyString, String, PercentFormula, SetPercentFormula, "PercentFormula")              \
    X(VALUE, 8, TY_PropertyByte, Boolean, Transparent, SetTransparent, "Transparent")

class TYClass_DictionaryCodeSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodeSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodeSign)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 30; }

    // Two main signs of quantity 3 with a second sign, else one of quantity 1.
    void DrawSign(TDrawSign& Sign) const;
};

#define TYClass_DictionaryCodeGraphic_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyWord16, Word16, GraphicType, SetGraphicType, "GraphicType")                       \
    X(VALUE, 2, TY_PropertyWord16, Word16, SymbolNumber, SetSymbolNumber, "SymbolNumber")                    \
    X(VALUE, 3, TY_PropertyByte, Byte, LineStyle, SetLineStyle, "LineStyle")                                 \
    X(VALUE, 4, TY_PropertyByte, Byte, DrawOrder, SetDrawOrder, "DrawOrder")                                 \
    X(VALUE, 5, TY_PropertyByte, Byte, TextAlign, SetTextAlign, "TextAlign")

class TYClass_DictionaryCodeGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodeGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodeGraphic)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 30; }
};

#define TYClass_DictionaryCodeGrammar_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseGrammar, SetUseGrammar, "UseGrammar")                           \
    X(ENUM, 2, TY_PropertyByte, TCWB_GrammatikType, GrammarType, SetGrammarType, "GrammarType")

class TYClass_DictionaryCodeGrammar : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodeGrammar, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodeGrammar)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    qint32 GetImageIndex() const override { return 30; }
};

// ClassLanguage: the language (translation-type ID). Long: may end in a
// comment in square brackets. Norm: the stored "' '" stands for one blank.
// Long_LocalizeStrings: the long text per resource language, kept when a
// file holds it; a definition never makes one itself.
#define TYClass_DictionaryCodeDef_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyWord16, Word16, ClassLanguage, SetClassLanguage, "ClassLanguage")                 \
    X(VALUE, 2, TY_PropertyString, String, Long, SetLong, "Long")                                            \
    X(VALUE, 3, TY_PropertyString, String, Norm, SetNorm, "Norm")                                            \
    X(CHILD, 4, TYClass_DictionaryCodeSign, Sign, "Sign")                                                    \
    X(CHILD, 5, TYClass_DictionaryCodeGraphic, Graphic, "Graphic")                                           \
    X(CHILD, 6, TYClass_DictionaryCodeGrammar, Grammar, "Grammar")                                           \
    X(CHILD_IF_STORED, 7, TYClass_LocalizeStrings, Long_LocalizeStrings, "Long_LocalizeStrings")

class TYClass_DictionaryCodeDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodeDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodeDef)
    void InitProperties() override;
    // The name of its translation type; "not defined" for language 0.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // Up to the first "[" (unless it stands first), right-trimmed.
    QString LongWithoutComment() const;
    // The norm with the stored "' '" read as one blank.
    QString NormText() const;
};

#define TYClass_DictionaryCodeDefs_ITEMS(X) X(COLLECTION, TYClass_DictionaryCodeDef, "")

// The definitions of a code; language 0 means the owner's language.
class TYClass_DictionaryCodeDefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodeDefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodeDefs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }

    TYClass_DictionaryCodeDef* Def(int Index) const
    {
        return CollectionItemClass<TYClass_DictionaryCodeDef>(Index);
    }
    // The owner's language (the dictionary's default language), 0 without one.
    quint16 OwnerLanguage() const;
    TYClass_DictionaryCodeDef* GetDefaultCodeDef() const;
    void CheckDefaultItem();
    // The first with the language (0: the owner's), or none.
    TYClass_DictionaryCodeDef* FindCodeDef(quint16 Language) const;
    TYClass_DictionaryCodeDef* LanguageCodeDefNeeded(quint16 Language);
    void RemoveCodeDef(quint16 Language);
    void ChangeCodeDefLanguage(quint16 From, quint16 To);
    // Appends a copy with the other language, also when one exists already.
    void CopyCodeDef(quint16 From, quint16 To);
};

// Type IDs of the dictionary's type parameters.
#define TYClass_DictionaryCodeTypes_ITEMS(X)                                                                 \
    X(CHILD, 1, TYClass_IDList, Types, "Types")                                                              \
    X(CHILD, 2, TYClass_IDList, Transitions, "Transitions")                                                  \
    X(CHILD, 3, TYClass_IDList, Attributes, "Attributes")

class TYClass_DictionaryCodeTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryCodeTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCodeTypes)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }

    bool HasTypeInfo() const;
    // 0 Types, 1 Transitions, any other value Attributes.
    TYClass_IDList* TypeList(int ListNumber) const;
};

// Code: the sort key of the codes. CodeDB: the database code (recode target).
// CodeBaseOptions: bits 0-7 of the Boolean options below. CodeGroupOptions:
// the code group as one of bits 0-5. SymbolLogGroup: 1 and 3 mark
// consistency codes. CodeCategories: input categories, comma-separated.
#define TYClass_DictionaryCode_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, Code, SetCode, "Code")                                            \
    X(VALUE, 2, TY_PropertyString, String, CodeDB, SetCodeDB, "CodeDB")                                      \
    X(VALUE, 3, TY_PropertyWord32, Word32, CodeBaseOptions, SetCodeBaseOptions, "CodeBaseOptions")           \
    X(CHILD, 4, TYClass_DictionaryCodeDefs, CodeDefs, "CodeDefs")                                            \
    X(ENUM, 5, TY_PropertyByte, TDictCodeTranslateNumberType, TranslateNumberType, SetTranslateNumberType,   \
      "TranslateNumberType")                                                                                 \
    X(VALUE, 6, TY_PropertyWord32, Word32, CodeGroupOptions, SetCodeGroupOptions, "CodeGroupOptions")        \
    X(VALUE, 7, TY_PropertyByte, Byte, SymbolLogGroup, SetSymbolLogGroup, "SymbolLogGroup")                  \
    X(CHILD, 8, TYClass_DictionaryCodeTypes, CodeTypes, "CodeTypes")                                         \
    X(VALUE, 9, TY_PropertyString, String, CodeCategories, SetCodeCategories, "CodeCategories")

// The bits of CodeBaseOptions.
enum TDictCodeBaseOption : quint8 {
    dcbo_SyntaxOptionColon = 0,
    dcbo_SyntaxOptionParenthesis = 1,
    dcbo_TranslateOptionRemoveSeparator = 2,
    dcbo_GraphicOptionRemoveSign = 3,
    dcbo_SyntaxOptionMeasurementPoint = 4,
    dcbo_SyntaxOptionWellDesignPoint = 5,
    dcbo_TranslateOptionUseCommaSeparator = 6,
    dcbo_TranslateOptionTopDepthOnly = 7,
};

class TYClass_DictionaryCode : public TY_Quarvo,
                               public IQuarvoDictionaryCode,
                               public IQuarvoEditDictionaryCode {
    QUARVO_CLASS(TYClass_DictionaryCode, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryCode)
    void InitProperties() override;
    TY_Variant GetSortValue() const override { return TY_Variant(Code()); }
    QString GetUserClassName() const override { return Code(); }
    QString Compare_GetDescriptor() const override { return Code(); }
    QString GetCollectionItemListBoxText() const override { return DefaultLong(); }
    qint32 GetImageIndex() const override { return 110; }
    bool GetTreeViewUI_NodeHasChildren() const override;
    void AfterAddCollectionItem() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // The dictionary that holds the code, or none.
    TYClass_Dictionary* OwnerDictionary() const;

    bool CodeBaseOption(TDictCodeBaseOption Bit) const;
    void SetCodeBaseOption(TDictCodeBaseOption Bit, bool Value);
    bool SyntaxOptionColon() const { return CodeBaseOption(dcbo_SyntaxOptionColon); }
    bool SyntaxOptionParenthesis() const { return CodeBaseOption(dcbo_SyntaxOptionParenthesis); }
    bool TranslateOptionRemoveSeparator() const
    {
        return CodeBaseOption(dcbo_TranslateOptionRemoveSeparator);
    }
    bool GraphicOptionRemoveSign() const { return CodeBaseOption(dcbo_GraphicOptionRemoveSign); }
    bool SyntaxOptionMeasurementPoint() const { return CodeBaseOption(dcbo_SyntaxOptionMeasurementPoint); }
    bool SyntaxOptionWellDesignPoint() const { return CodeBaseOption(dcbo_SyntaxOptionWellDesignPoint); }
    bool TranslateOptionUseCommaSeparator() const
    {
        return CodeBaseOption(dcbo_TranslateOptionUseCommaSeparator);
    }
    bool TranslateOptionTopDepthOnly() const { return CodeBaseOption(dcbo_TranslateOptionTopDepthOnly); }

    // The packed options of table views and old files.
    quint32 ObjectCodeOpt() const;
    void SetObjectCodeOpt(quint32 Value);
    // 1 + the lowest set bit of bits 0-5, 0 for none; writing 1..6 stores
    // only that bit, any other value none.
    qint32 CodeGroupOptionType() const;
    void SetCodeGroupOptionType(qint32 Value);
    bool IsKonsistenz() const;

    // ---- Texts (language 0: the default language) ----------------------------------------
    TYClass_DictionaryCodeDef* DefaultCodeDef() const;
    QString DefaultLong() const override;
    void SetDefaultLong(const QString& Text) override;
    QString DefaultNormText() const;
    void SetDefaultNormText(const QString& Text);
    QString TranslationLong(quint16 Language, bool RemoveComment) const;
    QString TranslationNorm(quint16 Language) const;
    QString TranslationLong(quint16 Language, bool UseInputLanguage, bool UseUILanguage) const;
    // The first non-empty long text of the languages, empty when none.
    QString FirstLongOfLanguages(const QList<qint32>& Languages, bool RemoveComment) const;
    QString TranslationInputLong() const override;
    QString FindLong(bool UseDefaultLong, const QList<qint32>& Languages) const;
    // Adds the text of FindLong with the code as object; a text the list
    // holds already (the list's own comparison) gets " [<code>]".
    void AddLongToList(bool UseDefaultLong, const QList<qint32>& Languages,
                       TDictionaryCodeTextList& List) const;

    // ---- Types and categories --------------------------------------------------------------
    bool HasTypeID(quint32 ID) const;
    bool HasAttributeID(quint32 ID) const;
    bool AllowedAttributeOf(const TYClass_DictionaryCode& Other) const;
    bool CodeHasInputCategory(const QString& Category) const;
    bool CODE_HasInputCategory(const QString& Category) const override
    {
        return CodeHasInputCategory(Category);
    }

    // ---- The tables' view of an edited code ------------------------------------------------
    QString DefaultNorm() const override { return DefaultNormText(); }
    void SetDefaultNorm(const QString& Value) override { SetDefaultNormText(Value); }
    QString LongText(quint16 Language) const override;
    QString DBCode() const override { return CodeDB(); }
    qint32 Options() const override { return qint32(ObjectCodeOpt()); }
    QString Categories() const override { return CodeCategories(); }
    void SetCategories(const QString& Value) override { SetCodeCategories(Value); }
    // Codes carry no comment of their own.
    QString Comment() const override { return QString(); }
    QString TypeNames(int Kind) const override;
    TY_Quarvo* QuarvoObject() override { return this; }
};

// The language lists of the user's data-input and interface languages.
QList<qint32> DictionaryInputLanguageIDs();
QList<qint32> DictionaryUILanguageIDs();
