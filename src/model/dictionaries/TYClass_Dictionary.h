// One dictionary: the code list through which a coded field becomes texts,
// signs and symbols in a language. Its file "<descriptor>.YSD" is an object
// stream "Quarvo20-DICSTM" 2.2 (old class ID 2049) or its class XML form;
// files of version 1 and older are old dictionaries, converted on load.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"

#include <QList>
#include <QStringList>

class TYClass_DictionaryDescription;
class TYClass_DictionaryCodes;
class TYClass_DictionaryCode;
class TYClass_DictionaryCodeDef;
class TYClass_DictionaryCodeTypes;
class TYClass_DictionaryParams;
class TYClass_DictionaryTypeParams;
class TYClass_DictionaryTypeParam;
class TYClass_DictionaryParam;
class TYClass_DictionaryTree;
class TYClass_DictionaryTreeNode;
class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TDictionaryCodeTextList;
class TDictionaryQueryHelper;
class TDictionaryQueryRestriction;
class TWBO_DIC;

#define TYClass_Dictionary_ITEMS(X)                                                                          \
    X(CHILD, 1, TYClass_DictionaryDescription, Description, "Description")                                   \
    X(CHILD, 2, TYClass_DictionaryCodes, Codes, "Codes")                                                     \
    X(CHILD, 3, TYClass_DictionaryParams, Params, "Params")                                                  \
    X(CHILD, 4, TYClass_DictionaryTypeParams, TypeParams, "TypeParams")                                      \
    X(CHILD, 5, TYClass_DictionaryTree, DictionaryTree, "DictionaryTree")

// How GetDefaultLongs builds its list (bit i for the option of ordinal i,
// TDictionaryBuildListOption of the tables).
using TDictionaryBuildListOptionSet = TDictionaryBuildListOptions;

class TYClass_Dictionary : public TY_Quarvo, public IQuarvoStream, public IQuarvoDictionary {
    QUARVO_CLASS(TYClass_Dictionary, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Dictionary)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 169; }
    qint32 GetLanguageID() const override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // Old class ID 2049, "Quarvo20-DICSTM" 2.2.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Another identifier or a newer version raises CheckStream's error with
    // the dictionary unchanged; versions up to 1.x are old dictionaries,
    // read under the 8-bit setting and converted; a failure keeps nothing of
    // the file, and the string setting comes back on every path.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    quint16 DefaultLanguage() const;
    // Language 0 means the default language.
    quint16 EffectiveLanguage(quint16 Language) const;
    QString DisplayNameText() const;

    // After codes were added or changed: sort, long-text index, ext/int list.
    void REFRESH_CodesRuntimes();

    // ---- Editing and languages --------------------------------------------------------------
    // One code "D" with the long text "Dummy"; the tree's root is a class
    // node named by the display name.
    void PrepareEmptyDictionary(const QString& Descriptor, const QString& DisplayName, quint16 Language,
                                quint32 Options, const QString& Delimiters);
    // The checks report through the valid info and never raise; the checked
    // object is compared with the others, not with itself.
    bool VALID_IsValidCode(const TYClass_DictionaryCode& Code, TTY_ValidInfo& ValidInfo) const;
    bool VALID_IsValidDefaultLong(const TYClass_DictionaryCode& Code, TTY_ValidInfo& ValidInfo) const;
    bool VALID_IsValidTypeParam(const TYClass_DictionaryTypeParam& TypeParam, TTY_ValidInfo& ValidInfo) const;
    bool VALID_IsValidParam(const TYClass_DictionaryParam& Param, TTY_ValidInfo& ValidInfo) const;
    bool SYNTAX_CheckLong(const QString& Text, bool LongEdit, TTY_ValidInfo& ValidInfo) const;
    bool SYNTAX_CheckSimpleNumber(const QString& Text) const;
    // Applied to every code and parameter; the language list is rebuilt.
    void RemoveLanguage(quint16 Language);
    void ChangeDefaultLanguage(quint16 NewLanguage);
    void CopyLanguage(quint16 From, quint16 To);
    void CopyResLanguage(quint16 From, quint16 To);
    bool HasDifferentResourceLanguage(quint16 Language) const;
    void GetDifferentResourceLanguageList(quint16 Language, QList<TYClass_DictionaryCodeDef*>& List) const;
    // Appends without sorting; the caller refreshes the runtimes when done.
    TYClass_DictionaryCode* CODE_Add(const QString& Code, const QString& Long, const QString& Norm);
    void CODE_DeleteCode(const QString& Code);
    void RemoveCodeCategories();
    // Two text fields of 255 characters of the given names, then one row per
    // code in code order: the code and its default long text.
    void GetDictionaryAsTable(class TYClass_Table& Table, const QString& FieldName1,
                              const QString& FieldName2) const;

    // ---- Conversion of an old dictionary ---------------------------------------------------
    void ConvertLegacyDictionary(const TWBO_DIC& Legacy);

    // ---- Search and pick lists -------------------------------------------------------------
    // The marker is read and written: a code found with it takes it (blank).
    TYClass_DictionaryCode* SEARCH_CODEExt(const QString& Code, QString& Marker,
                                           TDictionaryQueryRestriction* Restriction) const;
    bool SEARCH_CODEExistExt(const QString& Code, QString& Marker,
                             const TDictionaryQueryRestriction& Restriction) const override;
    bool SEARCH_CODEExists(const QString& Code) const;
    bool SEARCH_CodeStringByInputLong(const QString& Text, const QString& ClassData, bool& EmptyClass,
                                      QString& CodeString) const override;
    QString SEARCH_CodeStringByInputLong(const QString& Text) const;
    QString SEARCH_CodeStringByDefaultLong(const QString& Text, bool IgnoreCase) const;
    bool SEARCH_CodeStringByDefaultLong(const QString& Text, QString& CodeString) const;
    QString SEARCH_DefaultLong(const QString& Code, bool IgnoreCase) const override;
    bool SEARCH_DefaultLong(const QString& Code, QString& Text, bool IgnoreCase) const;
    bool SEARCH_InputLong(const QString& Code, QString& Text) const override;
    QString SEARCH_CODEGetDefaultNormText(const QString& Code) const;
    bool SEARCH_CODEIsMeasurementPointCode(const QString& Code) const;
    bool SEARCH_CODEIsWellDesignPoint(const QString& Code) const;
    QString SEARCH_GetRecodeDB(const QString& Code, const QString& Marker) const;
    TYClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& Code, quint16 Language, QString& Marker) const;
    TYClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& Code, quint16 Language) const;
    bool SEARCH_CodeInExtIntCodes(const QString& Code) const;
    // The codes of a text written without delimiters, in text order, with
    // their code (none for a single character that is no code, and for "=").
    struct TConcatCode {
        QString Text;
        TYClass_DictionaryCode* Code = nullptr;
    };
    void SEARCH_ConcatCodes(const QString& Text, TDictionaryQueryRestriction* Restriction,
                            QList<TConcatCode>& Codes) const;
    // The adjective form a following "=" asks for.
    static void SEARCH_ReplaceLich(const QString& Text, quint16 Language, QString& Result);
    bool SEARCH_UniqueDinCodes(bool& NormTextsEmpty) const;
    // The length of the longest default long text of the codes; 0 without codes.
    int MaxLongLen() const;
    void SEARCH_FillQueryHelper(TDictionaryQueryHelper& Helper) const;
    void GetDefaultLongs(TDictionaryCodeTextList& List, TDictionaryBuildListOptionSet Options,
                         TResourceLanguage ListLanguage,
                         const TDictionaryQueryRestriction* Restriction) const;
    void GetDefaultLongs(TDictionaryLongItems& List, TDictionaryBuildListOptions Options, qint32 ListLanguage,
                         const TDictionaryQueryRestriction& Restriction) const override;
    const IQuarvoDictionaryCode* SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const override;
    const IQuarvoDictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& Text) const override;
    bool UseRecode() const override;

    // Whether the default long texts stand for the list language, and, when
    // not, the languages to take them from.
    bool UseDefaultLongsFor(TResourceLanguage ListLanguage, bool DefineListLanguage) const;

    // ---- Tree ------------------------------------------------------------------------------
    TYClass_DictionaryTreeNode* RootNode() const;
    bool TREE_HasTree() const override;
    // Appends the codes of the code nodes from the start node on (borrowed).
    void TREE_GetTreeNodeCodes(TYClass_DictionaryTreeNode* Start,
                               QList<TYClass_DictionaryCode*>& Selection) const;
    bool TREE_GetTreeNodeCodes(const QString& Code, QStringList& NodeCodes) const override;
    void TREE_GetCodesForClassData(const QString& ClassData, QList<TYClass_DictionaryCode*>& Selection) const;
    void TREE_GenTree(TYClass_QuarvoTree& Tree, const TDictionaryQueryRestriction* Restriction,
                      TResourceLanguage ListLanguage);
    void TREE_RemoveEmptyClassNodes(TYClass_QuarvoTree& Tree) const;
    TYClass_DictionaryCode* TREE_GetTreeNodeCode(const TYClass_DictionaryTreeNode* Node) const;
    TYClass_DictionaryTreeNode* TREE_GetTreeNodeByCode(const QString& Code) const;
    TYClass_DictionaryTreeNode* TREE_GetTreeNodeByNodeData(const QString& Text) const;
    void TREE_ClearNodeData();
    void TREE_Reset();
    void TREE_BuildValidKeysTree(const QStringList& Keys, QString& Message);
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    int MaxCodeLen() const { return FMaxCodeLen; }

    // ---- Types and parameters --------------------------------------------------------------
    quint32 TYPES_GetTypeIDByTypeOption(quint32 Option) const;
    quint32 TYPES_GetTypeOptionOfType(quint32 TypeID) const;
    QString TYPES_GetCodeTypeName(quint32 TypeID) const;
    quint32 TYPES_GetTypeID(const QString& TypeName) const;
    QString TYPES_GetTypeNames(const QList<quint32>& IDs) const;
    void TYPES_GetTypeList(const QList<quint32>& IDs, QStringList& List, bool WithNumbers) const;
    bool TYPES_CodeHasType(const QString& Code, qint32 TypeNumber) const override;
    bool TYPES_CodeHasTypeNameInList(const QString& Code, const QString& TypeName, int ListNumber) const;
    qint32 TYPES_GetSampleTypeNumber(const QString& Code, bool& AttemptSubNumbering) const override;
    void TYPES_GetCodesByTypeList(int ListNumber, const QStringList& TypeIDs, bool CodesOnly,
                                  QStringList& List) const;
    void TYPES_DefineNumberType(TYClass_DictionaryCodeTypes& CodeTypes) const;
    QString PARAMS_GetNumberTranslation(qint32 Number, quint16 Language, quint8 NumberType) const;
    QString PARAMS_GetNormExtension(qint32 Number, quint16 Language) const;
    qint32 PARAMS_GetProzent(qint32 Number) const;
    qint32 PARAMS_GetBreakProzent() const override;
    QString PARAMS_GetMinusTranslation(quint16 Language, bool Content) const;
    QString PARAMS_GetPlusTranslation(quint16 Language, bool Content) const;
    void PARAMS_PrepareAllowedNumbers();
    int Dic_MinZahl() const { return FDic_MinZahl; }
    int Dic_MaxZahl() const { return FDic_MaxZahl; }
    QString TRANSLATE_MultiCodeInputContent(const QString& Content) const override;
    bool WOLT_GetDGK(QString& Code, double Northing, double Easting) const;
    QString WOLT_GetDGK(double AY, double AX) const override;
    void WOLT_ReplaceDGK5R(const TYClass_Dictionary& Source);

private:
    // The codes of the class data, sorted by code, or none selected.
    bool SelectClassCodes(const QString& ClassData, QList<TYClass_DictionaryCode*>& Codes) const;

    int FDic_MinZahl = 0;
    int FDic_MaxZahl = 0;
    int FMaxCodeLen = 0;
};
