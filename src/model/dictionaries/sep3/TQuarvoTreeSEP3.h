// The tree of one SEP3 layer description: brackets give a code its
// attributes, "," enumerates, "-" forms a transition. The text is split the
// formula tree's way (lowest operator outside brackets, rightmost on ties,
// outer brackets removed, apostrophe texts skipped) by a splitter of the
// tree's own, without the number, sign and type rules of formulas, then
// reshaped into enumeration, transition and attribute-group nodes.
#pragma once

#include "core/TY_ValidInfo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "foundation/resources/QuarvoMessageIDs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

class IDictionaryLookup;
class TYClass_Dictionary;
class TYClass_DictionaryCode;
class TYClass_QuarvoTreeNode;

enum class QuarvoFormulaType : quint8 { Empty = 0, SEP3Syntax = 1 };
enum TCurrentNumberUnit : quint8 { NumberUnitMeter = 0, NumberUnitGrad = 1, NumberUnitEmpty = 2 };
enum TSEP3_CodeType : quint8 {
    sct_Unknown = 0,
    sct_Code = 1,
    sct_Zahl = 2,
    sct_GradZahl = 3,
    sct_ProzentZahl = 4,
    sct_Munsell = 5,
};

// Type IDs and type options of the SEP3 dictionaries.
namespace SEP3Type {
inline constexpr quint32 LayerType = 86;
inline constexpr quint32 OnlyAttribute = 89;
inline constexpr quint32 NumberAttribute = 72;
inline constexpr quint32 DegreeNumbers = 24;
inline constexpr quint32 OptionMainComponent = 2;
inline constexpr quint32 OptionPercentage = 5;
inline constexpr quint32 OptionMunsell = 6;
inline constexpr quint32 OptionSecondComponent = 7;
inline constexpr quint32 OptionNoGrainPart = 8;
}  // namespace SEP3Type

// The messages the node analysis and the syntax check report through the
// error numbers of their results.
inline constexpr auto SEP3ReportedMessageIDs =
    QuarvoMessageIDs(1853, 1857, 1861, 2650, 4002, 4008, 4009, 4010, 4011, 4012, 4013, 4014, 4015, 4016, 4017,
                     4018, 4019, 4022, 4025, 4026, 4027, 4029, 4030, 4031, 4032, 4033, 4036, 4037, 4038, 4039,
                     4040, 4047, 4050, 4051, 4052, 4053, 4055, 4080, 4452, 4453);

// The analysis of one code node.
class TSEP3_NodeCodeInfo {
public:
    QString TheCode;
    TSEP3_CodeType TheType = sct_Unknown;
    bool HasSZ = false;
    QString DicDesc;
    TDictionaryQueryRestriction Restriction;
    qint32 Err = 0;
    QChar FZ{u' '};
    int Zahl = 0;
    QChar GGZ{u' '};
    // The code found (the dictionary keeps it); its types are read through it.
    const TYClass_DictionaryCode* DictCode = nullptr;
    QList<quint32> NumberTypes;  // the types of a number or a Munsell colour
    bool CodeFound = false;
    bool TypOK = false;
    TYClass_QuarvoTreeNode* Node = nullptr;  // not owned
    QString CodeLong;
    QString Klar;
    QString AlterDict;

    void SetDictCode(const TYClass_DictionaryCode* Code);
    bool HasType(quint32 TypeID) const;
    // For a code with types whose dictionary is loaded: one of its types has
    // the type option.
    bool NormTypeInCodeTypeList(quint32 NormType, const IDictionaryLookup& Lookup) const;
};

// One component of the grain proportions a log draws, named by its meaning.
struct TSEP3GrainPart {
    QString Code;
    QString Text;
    quint32 BackColor = 0;
    quint32 SignColor = 0;
    quint16 Sign2 = 0;
    quint16 Sign1 = 0;
    int RelativeStart = 0;
    int BarWide = 0;
    int Percentage = 0;
    int Number = 0;
    bool UseCommaSeparator = false;
    int Intensity = 0;
    QString Translation;
    QString NormExtension;
};
// What the log's grain-proportion list takes.
class ISEP3GrainPartSink {
public:
    virtual void AddAnteil(const TSEP3GrainPart& Part) = 0;

protected:
    ~ISEP3GrainPartSink() = default;
};
// A consistency reference of a layer.
struct TSEP3Konsistenz {
    bool Used = false;
    int Graphic1 = 0;
    int Graphic2 = 0;
    int Sign = 0;
    QString Translation;
};

class TQuarvoTreeSEP3 : public TQuarvo_FormelTree {
    QUARVO_CLASS(TQuarvoTreeSEP3, TQuarvo_FormelTree)
    void InitRuntime() override;
    void SetOpNames() override;

    // The dictionaries come from the lookup; without one none is loaded.
    void SetLookup(const IDictionaryLookup* Lookup) { FLookup = Lookup; }

    QuarvoFormulaType QuarvoType = QuarvoFormulaType::Empty;
    QString OriExpression;
    QString DefDict;
    double OK = 0;
    double UK = 0;
    bool IsSubLayer = false;
    TCurrentNumberUnit CurrentNumberUnit = NumberUnitMeter;

    void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK,
                        bool AIsSubLayer);
    // One node of the description in the order of the tree's walk.
    struct TSEP3FlatNode {
        QString Text;
        // Below an attribute group (what IsAttribut tells of the tree's node).
        bool InAttribute = false;
        // The tree's node, when the nodes were made.
        TYClass_QuarvoTreeNode* Node = nullptr;
    };
    // The nodes CreateTreeSEP3 would make, in their walk's order, without
    // making them (the tree is left empty).
    void CreateFlatSEP3(const QString& ADefDict, const QString& Inhalt, std::vector<TSEP3FlatNode>& Nodes);
    void CreateTree(const QString& DictionaryDesc, const QString& Inhalt, double AOK, double AUK,
                    bool AIsSubLayer, int TeilStringIndex)
    {
        Q_UNUSED(TeilStringIndex);
        CreateTreeSEP3(DictionaryDesc, Inhalt, AOK, AUK, AIsSubLayer);
    }
    // The description nests deeper than the splitter follows; the tree is empty.
    bool NestingTooDeep() const { return FNestingTooDeep; }
    void ChangeToSublayer() { IsSubLayer = true; }
    void ChangeInhalt(const QString& AnInhalt) { OriExpression = AnInhalt; }
    bool IsDepthInLayerBounds(double ADepth) const { return OK <= ADepth && ADepth <= UK; }
    double GetDepthFromObThickness(double AThickness) const;
    double GetDepthFromUnThickness(double AThickness) const;
    QString GetDicDesc(QString& TheCode, bool& HasSZ) const;
    bool GetNodeCodeInfo(TYClass_QuarvoTreeNode* ANode, quint16 TranslateTRC, TWB_WhatText TranslateTXWhat,
                         TSEP3_NodeCodeInfo& Info) const;
    bool GetNodeCodeInfo(TYClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& Info) const
    {
        return GetNodeCodeInfo(ANode, 0, TWB_WhatText::SEP, Info);
    }
    static bool NodeIsAttributChar(const TYClass_QuarvoTreeNode* ANode);
    static bool IsStructureNode(const TYClass_QuarvoTreeNode* ANode);
    static bool IsStructureText(const QString& Text);
    static bool IsAttribut(const TYClass_QuarvoTreeNode* ANode);
    static int CountParentAtt(const TYClass_QuarvoTreeNode* ANode);
    static TYClass_QuarvoTreeNode* HasDirectAttribut(const TYClass_QuarvoTreeNode* ANode);
    static TYClass_QuarvoTreeNode* HasAttribut(const TYClass_QuarvoTreeNode* ANode);
    TYClass_QuarvoTreeNode* DoNextSkipAtt(const TYClass_QuarvoTreeNode* ANode) const;
    void GetSubCodeList(TYClass_QuarvoTreeNode* ParentNode, const TYClass_QuarvoTreeNode* ExcludeThisNode,
                        std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList) const;
    bool CheckTyp(const TYClass_QuarvoTreeNode* ANode, const QString& Nodetyp) const;
    // A code of the layer types ("S3SART", type 86) that opens a sub-layer.
    bool IsSubLayerNode(const TYClass_QuarvoTreeNode* ANode) const;
    // Records for each code node the character that preceded it in the
    // description; 0 for a node it has not seen.
    enum TSEP3_DelimiterState : quint8 {
        DelimiterComma = 1,
        DelimiterMinus = 2,
        DelimiterPlus = 3,
        DelimiterOther = 4
    };
    void GenerateDelimiterInfo();
    quint8 DelimiterInfo(const TYClass_QuarvoTreeNode* ANode) const;
    void ReplaceNodeChars();

    // The text of the description in the language and text kind.
    QString Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                      quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                      bool AppendBlanks);
    // The same text without the tree's nodes (they are not made; nothing
    // is left of the description in the tree).
    QString TranslateFlat(const QString& DictionaryDesc, const QString& Inhalt, quint16 TranslateTRC,
                          TWB_WhatText TranslateTXWhat, bool AppendBlanks);
    void GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint16 TranslateTRC,
                  ISEP3GrainPartSink& Parts, TSEP3Konsistenz (&Konsistenz)[2]);
    bool CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TYClass_Dictionary* TheDic,
                      const QString& SearchString, const QList<int>& ListQuant, const QString& ListFZ) const;
    bool CodeMatchingInList(const std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& CodeList,
                            const TYClass_Dictionary* TheDic, const QString& SearchString,
                            const QList<int>& ListQuant, const QString& ListFZ) const;
    bool NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TYClass_Dictionary* TheDic,
                                const QStringList& ListDef, const QList<int>& ListQuant,
                                const QString& ListFZ) const;
    static bool CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QList<int>& ListQuant);
    static bool CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const QString& ListFZ);

    // The syntax check: the offending node, or null.
    TYClass_QuarvoTreeNode* CheckSyntax(const QString& DictionaryDesc, bool DictionaryKA4,
                                        const QString& Inhalt, TTY_ValidInfo& ValidInfo);
    enum TSEP3_CheckOption : quint8 { cop_NoTrennzeichen = 0 };
    TYClass_QuarvoTreeNode* CheckSyntaxSEP3(TTY_ValidInfo& ValidInfo, quint32 ACheckOptions);
    static QString GetErrorMsg(const TTY_ValidInfo& ValidInfo);
    static QString GetErrorMsgKAB(const TTY_ValidInfo& ValidInfo);
    bool FillErrorShowList(const TTY_ValidInfo& ValidInfo, QStringList& List) const;

    const IDictionaryLookup* Lookup() const { return FLookup; }
    TYClass_Dictionary* Dictionary(const QString& Descriptor) const;

private:
    void BuildSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK, bool AIsSubLayer,
                   std::vector<TSEP3FlatNode>* Flat);
    // GetNodeCodeInfo of a node's text; whether it stands in an attribute
    // group comes from the node when there is one, else from InAttribute.
    bool CodeInfoOfText(const QString& Text, TYClass_QuarvoTreeNode* Node, bool InAttribute,
                        quint16 TranslateTRC, TWB_WhatText TranslateTXWhat, TSEP3_NodeCodeInfo& Info) const;
    QString TranslateNodes(const std::vector<TSEP3FlatNode>& Nodes, quint16 TranslateTRC,
                           TWB_WhatText TranslateTXWhat, bool AppendBlanks);
    TYClass_QuarvoTreeNode* CheckTrennzeichen(TTY_ValidInfo& ValidInfo);
    TYClass_QuarvoTreeNode* CheckKlammer(TTY_ValidInfo& ValidInfo);
    TYClass_QuarvoTreeNode* CheckFormalCodes(TTY_ValidInfo& ValidInfo);
    TYClass_QuarvoTreeNode* CheckUebergang(TTY_ValidInfo& ValidInfo);
    TYClass_QuarvoTreeNode* CheckAttribut(TTY_ValidInfo& ValidInfo);
    TYClass_QuarvoTreeNode* CheckAufzahl(TTY_ValidInfo& ValidInfo);
    TYClass_QuarvoTreeNode* CheckSARTFld(TTY_ValidInfo& ValidInfo);
    // OpenBrackets holds, for each "(" not yet closed, whether it was left
    // out (turned into a blank or dropped): its ")" is left out too.
    // The separators' text is appended to Out.
    void TranslateSeparators(QString& Out, QStringView Separators, const QString& Dictionary,
                             quint16 Language, TWB_WhatText Kind, bool AppendBlanks, bool& NumberFlag,
                             QList<bool>& OpenBrackets) const;

    const IDictionaryLookup* FLookup = nullptr;
    bool FNestingTooDeep = false;
    // While one description is translated the loaded dictionaries stay as
    // they are: the last one asked for is kept (each node asks again).
    mutable bool FKeepLastDictionary = false;
    mutable QString FLastDescriptor;
    mutable TYClass_Dictionary* FLastDictionary = nullptr;
    // While the text is made the node analysis leaves out what only the
    // checks read: the code's types (TypOK) and the errors they give.
    mutable bool FTextOnly = false;
    // The code before a number while the text is made: its numbers are
    // degrees when it has that attribute (NumberUnit asks it then).
    mutable const TYClass_DictionaryCode* FUnitCode = nullptr;
    TCurrentNumberUnit NumberUnit() const;
    // The parameter texts asked during one description (numbers by
    // number and type, minus and plus), kept as the last dictionary is.
    struct TKeptParamText {
        const TYClass_Dictionary* Dic = nullptr;
        quint16 Language = 0;
        int Key = 0;
        QString Text;
    };
    QString ParamText(const TYClass_Dictionary& Dic, quint16 Language, int Key) const;
    mutable std::array<TKeptParamText, 8> FKeptParams;
    mutable int FKeptParamCount = 0;
    QHash<const TYClass_QuarvoTreeNode*, quint8> FDelimiterInfo;
    // The splitter's nodes, kept for the next description (made at the first).
    std::unique_ptr<void, void (*)(void*)> FParsePool{nullptr, nullptr};
};

// The same with a tree of their own.
QString SEP3_Translate(const IDictionaryLookup& Lookup, const QString& DictionaryDesc, bool DictionaryKA4,
                       const QString& Inhalt, quint16 TranslateTRC, TWB_WhatText TranslateTXWhat,
                       bool TranslateNodeChars, bool AppendBlanks);
void SEP3_GAnteile(const IDictionaryLookup& Lookup, const QString& DictionaryDesc, const QString& Inhalt,
                   quint16 TranslateTRC, ISEP3GrainPartSink& Parts, TSEP3Konsistenz (&Konsistenz)[2]);
