// The parameters of a dictionary (named texts per language: number and sign
// translations, break percentage) and its type parameters (the code types
// that types, transitions and attributes name).
#pragma once

#include "core/TY_Quarvo.h"

#include <QHash>
#include <array>
#include <vector>

class TYClass_DictionaryCodeTypes;

#define TYClass_DictionaryParamDef_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyWord16, Word16, ClassLanguage, SetClassLanguage, "ClassLanguage")                 \
    X(VALUE, 2, TY_PropertyString, String, Content, SetContent, "Content")                                   \
    X(VALUE, 3, TY_PropertyString, String, Norm, SetNorm, "Norm")

class TYClass_DictionaryParamDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryParamDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryParamDef)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

#define TYClass_DictionaryParamDefs_ITEMS(X) X(COLLECTION, TYClass_DictionaryParamDef, "")

class TYClass_DictionaryParamDefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryParamDefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryParamDefs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }

    TYClass_DictionaryParamDef* Def(int Index) const
    {
        return CollectionItemClass<TYClass_DictionaryParamDef>(Index);
    }
    quint16 OwnerLanguage() const;
    TYClass_DictionaryParamDef* GetDefaultCodeDef() const;
    void CheckDefaultItem();
    TYClass_DictionaryParamDef* FindCodeDef(quint16 Language) const;
    TYClass_DictionaryParamDef* LanguageCodeDefNeeded(quint16 Language);
    void RemoveCodeDef(quint16 Language);
    void ChangeCodeDefLanguage(quint16 From, quint16 To);
    void CopyCodeDef(quint16 From, quint16 To);
    // Content / Norm of the language (0: the default), empty when missing.
    QString ParamContent(quint16 Language) const;
    QString ParamNorm(quint16 Language) const;
};

#define TYClass_DictionaryParam_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, ParamName, SetParamName, "ParamName")                             \
    X(CHILD, 2, TYClass_DictionaryParamDefs, ParamDefs, "ParamDefs")

class TYClass_DictionaryParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryParam)
    void InitProperties() override;
    QString GetUserClassName() const override { return ParamName(); }
    qint32 GetImageIndex() const override { return 110; }
    bool GetTreeViewUI_NodeHasChildren() const override;
    void AfterAddCollectionItem() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    QString DefaultContent() const;
    void SetDefaultContent(const QString& Text);
    // The name begins "$TRNUMB", ignoring case.
    bool IsTRNUMBVar() const;
};

#define TYClass_DictionaryParams_ITEMS(X) X(COLLECTION, TYClass_DictionaryParam, "")

class TYClass_DictionaryParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryParams)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_DictionaryParam* Param(int Index) const
    {
        return CollectionItemClass<TYClass_DictionaryParam>(Index);
    }
    // By name, ignoring the case of A-Z; none when missing.
    TYClass_DictionaryParam* FindParam(const QString& Name) const;
    QString GetParamContent(const QString& Name, quint16 Language) const;
    QString GetParamNorm(const QString& Name, quint16 Language) const;
    // FindParam of "$TRCODE<Number><Letter>" (Letter 0 for none, else A-F)
    // and of "$TRNUMB<Number>", Number 0-9, without making the name while
    // the index holds.
    TYClass_DictionaryParam* FindTRCODEParam(int Number, char Letter) const;
    TYClass_DictionaryParam* FindTRNUMBParam(int Number) const;

    // The index of the names, made after loading and editing. Translations
    // look parameters up for every code; the index serves them only while
    // each parameter it saw still stands at its place with the very name
    // text it saw (the index keeps that text, so a renamed parameter's new
    // text is always another one): a parameter renamed, added, removed,
    // replaced or moved since sends the look-ups back through the list.
    void PrepareParamIndex();

private:
    struct TIndexedParam {
        const TY_Object* Item = nullptr;
        quint32 Creation = 0;  // tells the item from a later one at its address
        QString Name;
    };
    static constexpr int TRCODELetters = 7;  // none, A-F
    // The index when it holds for the list; false when not made or out of date.
    bool ParamIndexHolds() const;
    // The first position of the upper-case name, -1 for none.
    int IndexedPosition(const QString& UpperName) const;

    bool FIndexMade = false;
    std::vector<TIndexedParam> FIndexed;
    QHash<QString, int> FByUpperName;
    std::array<int, 10 * TRCODELetters> FTRCODE{};
    std::array<int, 10> FTRNUMB{};
};

// TypeOption: 4 a number, 5 a percentage, 6 a soil colour.
#define TYClass_DictionaryTypeParam_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyWord32, Word32, TypeID, SetTypeID, "TypeID")                                      \
    X(VALUE, 2, TY_PropertyString, String, TypeName, SetTypeName, "TypeName")                                \
    X(VALUE, 3, TY_PropertyWord32, Word32, TypeOption, SetTypeOption, "TypeOption")                          \
    X(CHILD, 4, TYClass_DictionaryCodeTypes, TypeTypes, "TypeTypes")

class TYClass_DictionaryTypeParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryTypeParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryTypeParam)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

#define TYClass_DictionaryTypeParams_ITEMS(X) X(COLLECTION, TYClass_DictionaryTypeParam, "")

class TYClass_DictionaryTypeParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryTypeParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryTypeParams)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_DictionaryTypeParam* TypeParam(int Index) const
    {
        return CollectionItemClass<TYClass_DictionaryTypeParam>(Index);
    }
    TYClass_DictionaryTypeParam* FindParamByID(quint32 ID) const;
    // Ignoring the case of A-Z.
    TYClass_DictionaryTypeParam* FindParamByTypeName(const QString& Name) const;
    TYClass_DictionaryTypeParam* FindParamByTypeOption(quint32 Option) const;
};
