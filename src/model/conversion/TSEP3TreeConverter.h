// The SEP3 tree converter: one description field of an older layer record
// (SEP1 code syntax) becomes SEP3 text. The field is parsed into the
// caller's SEP3 tree, rewritten there (codes converted, syntax repaired) and
// written back; what was done is reported in three message lists. Plain
// working classes, never stored.
#pragma once

#include "model/conversion/TLayerDescriptionSplitter.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TQuarvoTreeSEP3;
class TTY_ValidInfo;
class TYClass_ObjectConvertOptions;
class TYClass_QuarvoTreeNode;
class TYClass_Record;
class TYClass_SvzCodeTransformer;
class TYClass_SvzCodeTransformDictionary;

namespace SEP3Convert {
// Characters of quoted plain texts masked so that the parser never splits them.
inline constexpr QChar MaskBlank{u'\u00CA'};
inline constexpr QChar MaskComma{u'\u00CB'};
inline constexpr QChar MaskMinus{u'\u00CC'};
inline constexpr QChar MaskOpen{u'\u00CD'};
inline constexpr QChar MaskClose{u'\u00CE'};
// Written for a transition separator until the tree is flattened.
inline constexpr QChar TransitionSeparator{u'\t'};
}  // namespace SEP3Convert

// The field vocabulary shared by every pass.
QString MarkerFieldName(const QString& Marker);
QString FieldLabel(const QString& FieldDescriptor);
// The field a marker ("P:" ...) stands for; empty for any other text.
QString FieldOfMarker(const QString& Marker);
// The text begins with one of the nine field markers (case-sensitive).
bool HasFieldMarker(const QString& Text);
QString FieldMarkerOf(const QString& Text);
// The words a report uses for a structural sign, else the text itself.
QString StructDesc(const QString& NodeText);

QString MaskQuotedText(const QString& Text);
QString UnmaskQuotedText(const QString& Text);
QString NormalizeInput(const QString& Text);
// "12,5%" to "12%": halves go to the even integer; false for no number.
bool WholePercentage(QString& Text);
QString BracketJoin(const QString& Key, const QString& Text);
// The SEP3 code of a sub-layer code that stands nested in a description.
QString AttributeCodeMap(const QString& Code);
// Field K of a "|" conversion-list line replaced, fields added up to K.
QString SetConversionListField(const QString& Line, int K, const QString& Value);

enum TLayerType : quint8 { ltMainLayer, ltSubLayer };
enum TDirections : quint8 { Direction_Forward, Direction_Backward, Direction_ChildUp, Direction_ChildDown };

class TSchicht {
public:
    explicit TSchicht(TLayerType ALayerType = ltMainLayer) : FLayerType(ALayerType) {}
    virtual ~TSchicht() = default;
    TSchicht(const TSchicht&) = delete;
    TSchicht& operator=(const TSchicht&) = delete;

    QString Schicht;
    int Fehler = 0;
    QString Original;
    const QStringList& Errata() const { return FErrata; }
    TLayerType LayerType() const { return FLayerType; }

    // Empties the text and the errata; the error and the original stay.
    void Clear();
    // The first errata line that begins with the key, appended when missing.
    int GetWBLinkIndex(const QString& AWBLink);
    void AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText);

private:
    QStringList FErrata;
    TLayerType FLayerType;
};

class TSubSchicht : public TSchicht {
public:
    TSubSchicht();
    ~TSubSchicht() override;

    TDirections FoundBy = Direction_Forward;
    QString SARTKey;
    QString ActText;
    QString KlarText;
    QString FehlerText;
    QString FehlerTyp;
    QString SrcFieldDictionary;

    bool HasTree() const { return FTreeNode != nullptr; }
    QString GetSubLayerString() const;
    // Keeps a parentless copy of the node with its subtree.
    void SetTreeAndNode(const TYClass_QuarvoTreeNode* ANode);
    // The stored copy becomes the only item of a new root of the tree; the
    // copy is consumed. Null when nothing was stored.
    TYClass_QuarvoTreeNode* GetTreeAndNode(TQuarvoTreeSEP3& ATree);
    QString GetMessageText() const;

private:
    std::unique_ptr<TYClass_QuarvoTreeNode, void (*)(TYClass_QuarvoTreeNode*)> FTreeNode;
};

class TSchichtList {
public:
    TSubSchicht* AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                            const QString& ADictionary);
    int Count() const { return int(FItems.size()); }
    // Raises std::out_of_range for an index outside the list.
    TSubSchicht* Item(int AIndex) const { return FItems.at(size_t(AIndex)).get(); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TSubSchicht>> FItems;
};

struct TOriginalLayer {
    QString Petro, Genes, Strat, Farb, Zusatz, Bemerk, Ergbem, BeschBg, BeschBv, Gruppe, Kalk;
    bool KeepPetro = false;
    bool KeepGenes = false;
    bool KeepStrat = false;
};

class TSEP3TreeConverter {
public:
    // The tree, statistics, options and transformer stay with the caller.
    TSEP3TreeConverter(TQuarvoTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                       const TYClass_ObjectConvertOptions* AObjectConvertOptions,
                       const TYClass_SvzCodeTransformer* ASvzTransformer, bool AWithInterpretation);
    ~TSEP3TreeConverter();
    TSEP3TreeConverter(const TSEP3TreeConverter&) = delete;
    TSEP3TreeConverter& operator=(const TSEP3TreeConverter&) = delete;

    int SubLayerCount() const { return FSubschichtList.Count(); }
    TSchicht& Hauptschicht() { return FHauptschicht; }
    TLayerStatistic* StatisticObj() const { return FLayerStatistic; }
    void SetStatisticObj(TLayerStatistic* Value) { FLayerStatistic = Value; }
    const TYClass_SvzCodeTransformer* SvzCodeTransformer() const { return FSvzCodeTransformer; }
    const TYClass_ObjectConvertOptions* ConvertOptions() const { return FObjectConvertOptions; }
    QStringList& ErrList() { return FErrList; }
    QStringList& ActList() { return FActList; }
    QStringList& KlarList() { return FKlarList; }
    TOriginalLayer& Original() { return FOriginal; }
    TSubSchicht* GetSubLayer(int AIndex) const { return FSubschichtList.Item(AIndex); }
    void ClearSubLayers() { FSubschichtList.Clear(); }
    TSchichtList& SubLayers() { return FSubschichtList; }

    void SetOriginal(const TYClass_Record& ADS, int ALayerOffset);
    void GetOriginal(TYClass_Record& ADS, int ALayerOffset) const;
    QString OrgSchichtText() const;
    QString GetMessageText(const QString& AErrorMessage);

    // The field the passes work on; its messages carry its label.
    void SetCurrentField(const QString& ADefDict) { FCurrentField = ADefDict; }
    const QString& CurrentField() const { return FCurrentField; }

    void AddConversionMessage(quint32 ID, const QString& AArgs, QStringList& AList) const;

    // The passes over one field (see the source for their steps).
    void CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    void CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    void CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    QString CreateTreeSEPModify(const QString& ADefDict, const QString& AInhalt);
    bool ExtractPetroFromGenese(QString& APetro, QString& AGenese);

    // Tree steps of the passes.
    void MergeStratAttributes();
    void ConvertPlainTexts();
    void ReparseCompound(TYClass_QuarvoTreeNode* N);
    void DistributeForeignEntries(TSchicht& ALayer);
    void ExtractMarkedEntries(const QString& AMarker, TSchicht& ALayer, bool ATopLevelOnly);
    void ExtractEntriesByTypes(const QString& ATarget, TSchicht& ALayer);
    void GenesisSoilStart();
    QString CollectMainRock() const;
    QString ExtractGenesisPG();
    bool ExtractPlainTexts(QString& AText);
    // The code of a node (marker, ">" and "?" taken off) has the type in the
    // field's dictionary (the current field's for none).
    bool HasType(const TYClass_QuarvoTreeNode* N, const QString& ATypeName, const QString& AField = {},
                 int AList = 0) const;
    bool CodeInField(const TYClass_QuarvoTreeNode* N, const QString& AField = {}) const;
    bool AllowedAttribute(const TYClass_QuarvoTreeNode* A, const TYClass_QuarvoTreeNode* Of,
                          const QString& AField = {}) const;
    void UnmaskTreeTexts();
    bool ConvertTreeCodes();
    // Rewrites the node texts of the tree (or of the start node's subtree).
    QString TreeToText(TYClass_QuarvoTreeNode* AStartNode = nullptr);

    // The check the repair runs; the tree's own SEP3 check unless replaced.
    using TSyntaxChecker = std::function<TYClass_QuarvoTreeNode*(TTY_ValidInfo&)>;
    void SetSyntaxChecker(TSyntaxChecker AChecker) { FChecker = std::move(AChecker); }
    int RepairLayerSyntax(TSchicht& ALayer, bool AWithPreSteps = false);

    void GetFELTText(QStringList& ASVList, std::vector<std::pair<QString, QStringList>>& ASubSVList,
                     const QStringList& AConvertList, quint8 AModus) const;

    // Sub-layers: codes of the layer types ("S3SART") cut out of the field's
    // tree with their description, each converted later like a layer.
    void SplitSubLayers();
    bool SplitOffSubLayer(TYClass_QuarvoTreeNode* N, bool ADepthHandled, TYClass_QuarvoTreeNode*& AOut);
    void AddSubLayerCode(TSubSchicht* ASubLayer, TYClass_QuarvoTreeNode* N);
    void MakeSublayers(double AOK, double AUK);
    // A number that is neither degrees nor a percentage.
    bool IsDepthValue(const TYClass_QuarvoTreeNode* N) const;
    // A transition whose first two ends are numbers.
    bool IsDepthRange(const TYClass_QuarvoTreeNode* N) const;
    bool IsSubLayerBoundary(const TYClass_QuarvoTreeNode* X) const;

private:
    void PerFieldReset();
    void Parse(const QString& AText, double AOK, double AUK);
    QString PrepareText(const QString& AText);
    void ReplaceNodeTexts();
    bool IsField(const char* ADescriptor) const;
    QString ApplyAlternative(TYClass_QuarvoTreeNode* N, const QString& R);
    bool Option(int Ident) const;
    TYClass_SvzCodeTransformDictionary* TransformDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                            const QString& AField) const;
    bool RepairNode(TSchicht& ALayer, TYClass_QuarvoTreeNode* N, int E);
    bool RemoveQuantifier(TYClass_QuarvoTreeNode* N);
    bool HasNumberTranslation(const TYClass_QuarvoTreeNode* N) const;
    bool QnQuantifier(TYClass_QuarvoTreeNode* N);
    bool ColonSplit(TYClass_QuarvoTreeNode* N);

public:
    TYClass_QuarvoTreeNode* FindAttributeTarget(TYClass_QuarvoTreeNode* N) const;
    void AttachAsAttribute(TYClass_QuarvoTreeNode* A, TYClass_QuarvoTreeNode* T);
    bool SwapAttribute(TYClass_QuarvoTreeNode* N);

private:
    void DeleteEmptyStructuralAncestors(TYClass_QuarvoTreeNode* AParent);
    TYClass_QuarvoTreeNode* DepthLensForRange(TYClass_QuarvoTreeNode* N, bool& AHandled);
    TYClass_QuarvoTreeNode* DepthLensForValue(TYClass_QuarvoTreeNode* N, bool& AHandled);
    bool DepthInLayer(const TYClass_QuarvoTreeNode* N) const;
    bool MergeSART(TYClass_QuarvoTreeNode* N, const TYClass_QuarvoTreeNode* X) const;
    bool AllowedAttributeSART(const TYClass_QuarvoTreeNode* A, const TYClass_QuarvoTreeNode* Of) const;
    QString SiblingText(TYClass_QuarvoTreeNode* N, bool AForward);
    void FELTWalk(int AFrom, int ATo, QStringList& AList,
                  std::vector<std::pair<QString, QStringList>>* ASubList, const QStringList& AConvertList,
                  quint8 AModus) const;

    TQuarvoTreeSEP3* QuarvoTree;
    TLayerStatistic* FLayerStatistic;
    const TYClass_ObjectConvertOptions* FObjectConvertOptions;
    const TYClass_SvzCodeTransformer* FSvzCodeTransformer;
    bool FWithInterpretation;
    TSchicht FHauptschicht{ltMainLayer};
    TSchichtList FSubschichtList;
    TLayerDescriptionSplitter FSplitter;
    QStringList FKlarList;
    QStringList FErrList;
    QStringList FActList;
    TOriginalLayer FOriginal;
    QString FCurrentField;
    TSyntaxChecker FChecker;
};
