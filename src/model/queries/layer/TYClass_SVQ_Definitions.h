// The building blocks of a layer query: clauses (single conditions on the
// codes of one description field), layer classifications over clauses,
// packets of layer classifications and sequences of packets. The rules that
// span the whole query (which IDs exist, what may be deleted) are the
// query's (TYClass_SVQ_LayerQuery.h).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SV_QTC.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

// The forward declarations suffice while these types are named only by pointer, by reference or as
// macro arguments. TSEP3_NodeCodeInfo is also held in a std::unique_ptr, so code that destroys a
// TCodeList must first include its full definition.
class TYClass_IDList;
class TYClass_GraphicSign;
class TQuarvoTreeSEP3;
class TYClass_QuarvoTreeNode;
class TYClass_Dictionary;
class TSEP3_NodeCodeInfo;
class TYClass_TableStructure;
class IQuarvoRecord;
class TYClass_SVQ_LayerQuery;
class IQuarvoInputPropertiesValues;

// The searched codes, quantifiers and fraction signs of a code condition.
#define TYClass_SVQ_SearchDef_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, SingleDef, SetSingleDef, "SingleDef")                             \
    X(VALUE, 2, TY_PropertyString, String, SingleQuant, SetSingleQuant, "SingleQuant")                       \
    X(VALUE, 3, TY_PropertyString, String, SingleFZ, SetSingleFZ, "SingleFZ")

class TYClass_SVQ_SearchDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_SearchDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_SearchDef)
    void InitProperties() override;

    // The searched codes (INTREE(a,b) parts first, one "INTREE"+value each),
    // the quantifiers and the fraction signs, built by Prepare.
    void Prepare();
    // Looks at the source string and not at ListDef, so the answer does not depend on Prepare
    // having run. A string of blanks counts as not empty.
    bool DefIsEmpty() const { return SingleDef().isEmpty(); }
    // The three lists are plain members beside the item list. They hold data derived from the
    // strings, so they are empty in a new object until Prepare has filled them.
    QStringList ListDef;
    QStringList ListQuant;
    QStringList ListFZ;
    // The prepared quantifiers and fraction signs as the parser takes them.
    QList<int> QuantValues() const;
    // Joins without a separator: the entries "a" and "b" give "ab". The borders between entries
    // are lost, so use ListFZ where single signs matter. An empty list gives an empty string.
    QString FZText() const { return ListFZ.join(QString()); }
};

// An ENUM entry names the enum type where a VALUE entry names the value type. The enum is carried
// by a byte property, so its enumerators must fit into one byte.
#define TYClass_SVQ_ClauselTreePos_ITEMS(X)                                                                  \
    X(ENUM, 1, TY_PropertyByte, TSVQ_CodePosTree, ClauselTreePosition, SetClauselTreePosition,               \
      "ClauselTreePosition")

class TYClass_SVQ_ClauselTreePos : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_ClauselTreePos, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_ClauselTreePos)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 221; }
};

// Two tests share this list. ClauselMainMust is a search definition of the kind
// TYClass_SVQ_Clausel::Must takes; ClauselMainOE has the type of OnlyExcl's Mode, and
// ClauselMainOEDef supplies the codes for that mode. Changing the mode alone leaves its codes as
// they were.
#define TYClass_SVQ_ClauselTransition_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, TSVQ_CodePosMain, ClauselTransition, SetClauselTransition,                   \
      "ClauselTransition")                                                                                   \
    X(VALUE, 2, TY_PropertyByte, Boolean, AllowTransition, SetAllowTransition, "AllowTransition")            \
    X(VALUE, 3, TY_PropertyByte, Boolean, AllowSequence, SetAllowSequence, "AllowSequence")                  \
    X(CHILD, 4, TYClass_SVQ_SearchDef, ClauselMainMust, "ClauselMainMust")                                   \
    X(ENUM, 5, TY_PropertyByte, TSVQ_CodePosOnlyExcl, ClauselMainOE, SetClauselMainOE, "ClauselMainOE")      \
    X(CHILD, 6, TYClass_SVQ_SearchDef, ClauselMainOEDef, "ClauselMainOEDef")

// The object and its first item share a name: ClauselTransition() on a clause yields this child,
// and ClauselTransition() on the child yields the enum value. Code reading the mode therefore
// needs both calls.
class TYClass_SVQ_ClauselTransition : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_ClauselTransition, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_ClauselTransition)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 325; }
    // The verdict is the return value; ValidInfo comes by non-const reference, so details can
    // travel back to the caller beside it.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// Has the same must and only/exclude pattern as the transition, without its two Boolean items. The
// item numbers therefore differ: the must definition is item 2 here and item 4 there, so a number
// has meaning only within its own list.
#define TYClass_SVQ_ClauselAttributes_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, TSVQ_CodePosAttr, ClauselAttributes, SetClauselAttributes,                   \
      "ClauselAttributes")                                                                                   \
    X(CHILD, 2, TYClass_SVQ_SearchDef, ClauselAttrMust, "ClauselAttrMust")                                   \
    X(ENUM, 3, TY_PropertyByte, TSVQ_CodePosOnlyExcl, ClauselAttrOE, SetClauselAttrOE, "ClauselAttrOE")      \
    X(CHILD, 4, TYClass_SVQ_SearchDef, ClauselAttrOEDef, "ClauselAttrOEDef")

// Kept apart from the transition although both are built alike, because each has its own position
// enum: TSVQ_CodePosAttr here and TSVQ_CodePosMain there. Only the only/exclude mode is of a
// common type, which lets one OnlyExcl function serve both.
class TYClass_SVQ_ClauselAttributes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_ClauselAttributes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_ClauselAttributes)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 326; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// ClauselID is the number that layer conditions use, so ID 2 is written $2: in a LayerDef. Being a
// Word16 it cannot exceed 65535. The search definitions of a clause add up to five: ClauselDef,
// two in the transition and two in the attributes.
#define TYClass_SVQ_Clausel_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyWord16, Word16, ClauselID, SetClauselID, "ClauselID")                             \
    X(VALUE, 2, TY_PropertyString, String, ClauselName, SetClauselName, "ClauselName")                       \
    X(VALUE, 3, TY_PropertyString, String, ClauselField, SetClauselField, "ClauselField")                    \
    X(CHILD, 4, TYClass_SVQ_SearchDef, ClauselDef, "ClauselDef")                                             \
    X(CHILD, 5, TYClass_SVQ_ClauselTreePos, ClauselTreePos, "ClauselTreePos")                                \
    X(CHILD, 6, TYClass_SVQ_ClauselTransition, ClauselTransition, "ClauselTransition")                       \
    X(CHILD, 7, TYClass_SVQ_ClauselAttributes, ClauselAttributes, "ClauselAttributes")

// A clause keeps no parsed tree of its own; the caller owns it and passes it to each call.
// ClauselTrue without Rebuild is therefore right only if the same tree was last parsed from the
// same field text. This lets several clauses on one field share a single parse. Prepare has to
// come before evaluation, since the prepared lists start empty.
class TYClass_SVQ_Clausel : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Clausel, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Clausel)
    void InitProperties() override;
    // Overridden by the four classes whose items carry an ID: clause, layer, packet and sequence.
    // An ID can be chosen only once the item is in its collection, because the choice depends on
    // the siblings.
    void AfterAddCollectionItem() override;
    // The classes overriding this are those with run-time fields outside their item lists. For a
    // clause these are FieldNr, FieldDict and ParamIdx.
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 322; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // Tree position, transition and attributes, those the query shows.
    void TreeViewUI_CreateChildNodes() override;

    // Prepares the five search definitions.
    void Prepare();
    // Covers ClauselDef alone: a clause whose transition or attributes hold codes still counts as
    // empty if ClauselDef has none. The child is used without a null check, so it must exist.
    bool DefIsEmpty() const { return ClauselDef()->DefIsEmpty(); }
    // Whether the field text holds a code the clause searches, at the
    // position, in the transition and with the attributes it asks for. With
    // Rebuild the tree is parsed from the text first (it must carry the
    // dictionary lookup); without it the tree of the previous call is used.
    bool ClauselTrue(TQuarvoTreeSEP3& Tree, const QString& DictionaryDesc, const QString& FieldText,
                     bool Rebuild);
    // The index of the first search definition whose codes the record's
    // field holds, or -1. The tree carries the dictionary lookup.
    int ExecuteSingleClausel(const IQuarvoRecord& Record, const TYClass_TableStructure& Structure,
                             const QString& FieldName, const QStringList& Definitions, TQuarvoTreeSEP3& Tree);

    // The two tests on a list of neighbouring codes: every code of the
    // definition is in the list (true without codes, false for an empty
    // list); no code of it is (qcp_excl) or only its codes are (qcp_only),
    // true without codes or for an empty list.
    using TCodeList = std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>;
    // With the definition A, B the list A, B, C passes, while A, C fails because B is missing. The
    // function is static and takes the tree as const, so the result rests on the arguments and not
    // on any clause's state.
    static bool Must(const TQuarvoTreeSEP3& Tree, const TYClass_Dictionary* Dic,
                     const TYClass_SVQ_SearchDef* S, const TCodeList& L);
    // With the definition A: the list A, C fails in both modes, since A is present (qcp_excl) and
    // C is foreign (qcp_only). The list C passes qcp_excl only, and the list A passes qcp_only
    // only. Unlike in Must, an empty list passes, so a clause that needs a neighbour must demand
    // it through Must.
    static bool OnlyExcl(const TQuarvoTreeSEP3& Tree, const TYClass_Dictionary* Dic,
                         TSVQ_CodePosOnlyExcl Mode, const TYClass_SVQ_SearchDef* S, const TCodeList& L);

    // Run time: the field's index (-1), the field's dictionary and the
    // position in the parameter list (-1), set by the evaluation.
    int FieldNr = -1;
    // Starts empty, whereas the two indexes beside it start at -1. All three belong to the
    // evaluation and are not part of the clause's item list.
    QString FieldDict;
    // Test for -1 before using this as an index; 0 is a valid first position and does not mean
    // unset.
    int ParamIdx = -1;

private:
    // Judges a single node, while ClauselTrue answers for the whole text. The dictionary arrives
    // as a pointer, not as the description ClauselTrue is given, so the lookup need not be
    // repeated for each node.
    bool NodeMatches(TQuarvoTreeSEP3& Tree, TYClass_QuarvoTreeNode* Node, const TYClass_Dictionary* Dic);
};

// Sorts clauses by their field index.
struct TSVQ_ClauselComparer {
    // The key is FieldNr, which the evaluation sets. Sorting earlier compares -1 with -1 and gives
    // no useful order, so the field indexes must be resolved first. Clauses on the same field
    // share a key, and sorting brings them together.
    static int Compare(const TYClass_SVQ_Clausel* A, const TYClass_SVQ_Clausel* B);
};

// A COLLECTION entry has neither an item number nor an accessor name, unlike VALUE and CHILD.
// Typed access is therefore written by hand in the class, as ClauselAt and AddClausel.
#define TYClass_SVQ_Clausels_ITEMS(X) X(COLLECTION, TYClass_SVQ_Clausel, "")

class TYClass_SVQ_Clausels : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Clausels, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Clausels)
    void InitProperties() override;
    // The settings common to all layer-query collections come from SetLayerQueryCollectionOptions.
    // It needs the class info of the item type, so each collection has its own override to name
    // its items.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    // The same index as in TYClass_SVQ_Clausel, so the collection and its clauses show one image.
    // Change both together if they are to stay alike; the layer, packet and sequence collections
    // follow the same pattern.
    qint32 GetImageIndex() const override { return 322; }
    // The references to a clause sit in the layers, as text in LayerDef, so this collection cannot
    // judge a deletion from its own items. A freed ID can be given out again: if clause 2 went
    // while a layer still said $2:, the next new clause could receive ID 2 and silently take its
    // place. MessageText carries the reason back to the caller.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    // Index is the position in the collection, not the ClauselID. With the IDs 1 and 3 in that
    // order, the clause with ID 3 is at position 1.
    TYClass_SVQ_Clausel* ClauselAt(int Index) const { return At<TYClass_SVQ_Clausel>(Index); }
    TYClass_SVQ_Clausel* AddClausel() { return AddClassToCollection<TYClass_SVQ_Clausel>(); }
    // The counterpart of the clause's own Prepare for the collection as a whole. Call it before
    // evaluating, and again after search strings have changed, so that the derived lists match
    // them.
    void Prepare();
};

// Repeats the must and only/exclude pattern of the clauses, but over ID lists instead of code
// definitions. The mode has its own enum, TSVQ_LayerSubOnlyExcl, so the qcp_ values of the clause
// tests do not belong here.
#define TYClass_SVQ_LayerSearch_ITEMS(X)                                                                     \
    X(ENUM, 1, TY_PropertyByte, TSVQ_LayerSearch, LayerSearch, SetLayerSearch, "LayerSearch")                \
    X(ENUM, 2, TY_PropertyByte, TSVQ_LayerSub, LayerSub, SetLayerSub, "LayerSub")                            \
    X(CHILD, 3, TYClass_IDList, LayerSubMust, "LayerSubMust")                                                \
    X(ENUM, 4, TY_PropertyByte, TSVQ_LayerSubOnlyExcl, LayerSubOE, SetLayerSubOE, "LayerSubOE")              \
    X(CHILD, 5, TYClass_IDList, LayerSubOEDef, "LayerSubOEDef")

// As with the transition, object and item share a name: LayerSearch() on a layer gives this child,
// and LayerSearch() on the child gives the mode.
class TYClass_SVQ_LayerSearch : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_LayerSearch, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_LayerSearch)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 43; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// A class around one enum, so that layers and sequences can use the same child. A change here
// affects both LayerGroundWater and FolgeGroundWater; packets have no such child.
#define TYClass_SVQ_GroundWater_ITEMS(X)                                                                     \
    X(ENUM, 1, TY_PropertyByte, TSVQ_GrundWasser, GroundWater, SetGroundWater, "GroundWater")

class TYClass_SVQ_GroundWater : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_GroundWater, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_GroundWater)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 79; }
};

// ResultParams: lines of the form name=value.
#define TYClass_SVQ_ResultParams_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyWord32, Word32, ResultGUID, SetResultGUID, "ResultGUID")                          \
    X(VALUE, 2, TY_PropertyString, String, ResultExpression, SetResultExpression, "ResultExpression")        \
    X(VALUE, 3, TY_PropertyString, String, ResultParams, SetResultParams, "ResultParams")

// Used by layers, packets and sequences alike, so a new item here appears in all three. For
// layers, CalculateFormel reads the lines of ResultParams: with the line d=1,5 the formula $d$*2
// becomes 1.5*2 and gives 3. The comma is turned into a point so that the value can be calculated.
class TYClass_SVQ_ResultParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_ResultParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_ResultParams)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 46; }
};

// LayerDef: a condition over clause references ($1: AND NOT $2:).
#define TYClass_SVQ_Layer_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyWord16, Word16, LayerID, SetLayerID, "LayerID")                                   \
    X(VALUE, 2, TY_PropertyString, String, LayerName, SetLayerName, "LayerName")                             \
    X(VALUE, 3, TY_PropertyString, String, LayerDef, SetLayerDef, "LayerDef")                                \
    X(CHILD, 4, TYClass_SVQ_LayerSearch, LayerSearch, "LayerSearch")                                         \
    X(CHILD, 5, TYClass_SVQ_GroundWater, LayerGroundWater, "LayerGroundWater")                               \
    X(CHILD, 6, TYClass_GraphicSign, LayerSign, "LayerSign")                                                 \
    X(CHILD, 7, TYClass_SVQ_ResultParams, LayerResult, "LayerResult")

// LayerDef ties a layer to its clauses by number: $1: AND NOT $2: holds when clause 1 is true and
// clause 2 is false. It is plain text, so giving a clause another ID does not by itself change the
// conditions that name it. After CalculateFormel look at Error first, since the returned number
// means something only when the formula could be calculated.
class TYClass_SVQ_Layer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Layer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Layer)
    void InitProperties() override;
    // The new ID is the smallest free one, not the highest plus one: beside layers 1, 2 and 4 a
    // new layer gets 3. The ID therefore says nothing about the order in which layers were added.
    void AfterAddCollectionItem() override;
    void InitRuntime() override;
    // Overridden by layers, packets and sequences, the three classes with a sign and a result
    // child, but not by clauses. It serves new and loaded objects alike, so work placed here must
    // not overwrite loaded values with defaults.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 329; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // Layer search, groundwater, sign and result, those the query shows.
    void TreeViewUI_CreateChildNodes() override;

    // The formula with the layer's result parameters ("$name$" by the value
    // of the line name=value, "," read as "."), then the remaining names by
    // the input values when given; Error when it does not calculate.
    double CalculateFormel(const QString& Formula, const IQuarvoInputPropertiesValues* Values,
                           bool& Error) const;

    // Run time: the result expression uses the top or the bottom depth.
    bool ExprHasDepthF = false;
    // Independent of ExprHasDepthF: an expression that uses both depths sets both flags.
    bool ExprHasDepthT = false;
};

#define TYClass_SVQ_Layers_ITEMS(X) X(COLLECTION, TYClass_SVQ_Layer, "")

class TYClass_SVQ_Layers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Layers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Layers)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 329; }
    // Packets name their layers by ID in LayerList, so whether a layer may go depends on the
    // packets of the query and not on this collection alone.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    // Takes a position. An ID read from a packet's LayerList must first be searched for among the
    // LayerID values and cannot be passed here directly.
    TYClass_SVQ_Layer* LayerAt(int Index) const { return At<TYClass_SVQ_Layer>(Index); }
    TYClass_SVQ_Layer* AddLayer() { return AddClassToCollection<TYClass_SVQ_Layer>(); }
};

// MaechtIncZw: the thickness includes intercalated layers (true when new).
#define TYClass_SVQ_PaketThickness_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Boolean, LegeMaechtFest, SetLegeMaechtFest, "LegeMaechtFest")               \
    X(VALUE, 2, TY_PropertyByte, Boolean, MaechtIncZw, SetMaechtIncZw, "MaechtIncZw")                        \
    X(VALUE, 3, TY_PropertyReal, Real, MinMaecht, SetMinMaecht, "MinMaecht")                                 \
    X(VALUE, 4, TY_PropertyReal, Real, MaxMaecht, SetMaxMaecht, "MaxMaecht")

// MaechtIncZw starts as true, so a packet created in code counts intercalated layers until the
// flag is cleared. Code that wants the bare thickness has to switch it off explicitly.
class TYClass_SVQ_PaketThickness : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_PaketThickness, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_PaketThickness)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 251; }
    // The limits are set one at a time. Going from 1 and 2 to 5 and 8, setting MinMaecht first
    // leaves 5 and 2 for a moment, so the pair can be judged only after both are set.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// Three pairs of a switch and its value. The separate switch keeps 0 available as a real value, so
// test the Use item and not whether the number is zero. AnzahlEinzel is a whole number of at most
// 32767; the other two values are reals.
#define TYClass_SVQ_PaketGeneral_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseMaechtEinzel, SetUseMaechtEinzel, "UseMaechtEinzel")            \
    X(VALUE, 2, TY_PropertyReal, Real, MaechtEinzel, SetMaechtEinzel, "MaechtEinzel")                        \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseMaechtSumme, SetUseMaechtSumme, "UseMaechtSumme")               \
    X(VALUE, 4, TY_PropertyReal, Real, MaechtSumme, SetMaechtSumme, "MaechtSumme")                           \
    X(VALUE, 5, TY_PropertyByte, Boolean, UseAnzahlEinzel, SetUseAnzahlEinzel, "UseAnzahlEinzel")            \
    X(VALUE, 6, TY_PropertyInt16, Int16, AnzahlEinzel, SetAnzahlEinzel, "AnzahlEinzel")

class TYClass_SVQ_PaketGeneral : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_PaketGeneral, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_PaketGeneral)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 328; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_SVQ_Stockwerk_ITEMS(X) X(CHILD, 1, TYClass_IDList, StockwerkList, "StockwerkList")

// Wraps one ID list so that packets and sequences can share the class, as PaketStockwerk and
// FolgeStockwerk.
class TYClass_SVQ_Stockwerk : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Stockwerk, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Stockwerk)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
};

// CHILD_AT takes a second number besides the item number, and the two run separately: PaketSign is
// item 7 but has 4 as its second number. LayerList is a plain CHILD without one. When inserting an
// entry, keep both series free of duplicates.
#define TYClass_SVQ_Paket_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyWord16, Word16, PaketID, SetPaketID, "PaketID")                                   \
    X(VALUE, 2, TY_PropertyString, String, PaketName, SetPaketName, "PaketName")                             \
    X(CHILD, 3, TYClass_IDList, LayerList, "LayerList")                                                      \
    X(CHILD_AT, 4, TYClass_SVQ_PaketThickness, 1, PaketThickness, "PaketThickness")                          \
    X(CHILD_AT, 5, TYClass_SVQ_PaketGeneral, 2, PaketGeneral, "PaketGeneral")                                \
    X(CHILD_AT, 6, TYClass_SVQ_Stockwerk, 3, PaketStockwerk, "PaketStockwerk")                               \
    X(CHILD_AT, 7, TYClass_GraphicSign, 4, PaketSign, "PaketSign")                                           \
    X(CHILD_AT, 8, TYClass_SVQ_ResultParams, 5, PaketResult, "PaketResult")

// A packet does not own its layers; LayerList holds their IDs, so one layer can belong to several
// packets. The IDs have to be looked up in the layer collection of the same query.
class TYClass_SVQ_Paket : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Paket, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Paket)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 327; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // Run time: the dollar macros of the result expression and the running
    // storey number.
    QStringList ExprParams;
    // Lives in the packet and not in the evaluation, so a second run would count on from the old
    // value unless the number is reset first.
    int ActStockNr = 0;
};

#define TYClass_SVQ_Pakete_ITEMS(X) X(COLLECTION, TYClass_SVQ_Paket, "")

class TYClass_SVQ_Pakete : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Pakete, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Pakete)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 327; }
    // Sequences refer to packets by ID in PaketList, so the answer depends on the sequences of the
    // query. A packet deleted while still listed would leave a number there without a packet.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    TYClass_SVQ_Paket* PaketAt(int Index) const { return At<TYClass_SVQ_Paket>(Index); }
    TYClass_SVQ_Paket* AddPaket() { return AddClassToCollection<TYClass_SVQ_Paket>(); }
};

// TiefenCheck is the switch for the depth condition, kept apart from the limits so that a TiefeMin
// of 0 remains a usable depth.
#define TYClass_SVQ_FolgeDepth_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, TiefenCheck, SetTiefenCheck, "TiefenCheck")                        \
    X(VALUE, 2, TY_PropertyReal, Real, TiefeMin, SetTiefeMin, "TiefeMin")                                    \
    X(VALUE, 3, TY_PropertyReal, Real, TiefeMax, SetTiefeMax, "TiefeMax")                                    \
    X(ENUM, 4, TY_PropertyByte, TSVQ_FolgenTiefe, TiefenBereich, SetTiefenBereich, "TiefenBereich")

class TYClass_SVQ_FolgeDepth : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_FolgeDepth, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_FolgeDepth)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 251; }
    // TiefeMin and TiefeMax are separate items and may be out of step while being edited, so the
    // check belongs after both have been set.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

// PaketList: packet IDs in order, 0 = any packets in between.
#define TYClass_SVQ_Folge_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyWord16, Word16, FolgeID, SetFolgeID, "FolgeID")                                   \
    X(VALUE, 2, TY_PropertyString, String, FolgeName, SetFolgeName, "FolgeName")                             \
    X(CHILD, 3, TYClass_IDList, PaketList, "PaketList")                                                      \
    X(CHILD_AT, 4, TYClass_SVQ_FolgeDepth, 1, FolgeDepth, "FolgeDepth")                                      \
    X(CHILD_AT, 5, TYClass_SVQ_GroundWater, 2, FolgeGroundWater, "FolgeGroundWater")                         \
    X(CHILD_AT, 6, TYClass_SVQ_Stockwerk, 3, FolgeStockwerk, "FolgeStockwerk")                               \
    X(CHILD_AT, 7, TYClass_GraphicSign, 4, FolgeSign, "FolgeSign")                                           \
    X(CHILD, 8, TYClass_SVQ_ResultParams, FolgeResult, "FolgeResult")

// In PaketList the entries 3, 0, 5 mean packet 3, then any packets, then packet 5. The 0 can serve
// as this placeholder because SVQAssignUniqueID gives out positive IDs only; a packet numbered 0
// could not be told from the gap. The order of the list is part of the condition, so it must not
// be sorted.
class TYClass_SVQ_Folge : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Folge, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Folge)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 252; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // The running storey number of the sequence, separate from the field of the same name in each
    // packet; resetting one does not reset the other.
    int ActStockNr = 0;
};

#define TYClass_SVQ_Folgen_ITEMS(X) X(COLLECTION, TYClass_SVQ_Folge, "")

// Sequences stand at the end of the chain in which layers name clauses, packets name layers and
// sequences name packets.
class TYClass_SVQ_Folgen : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Folgen, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Folgen)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 252; }
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    TYClass_SVQ_Folge* FolgeAt(int Index) const { return At<TYClass_SVQ_Folge>(Index); }
    TYClass_SVQ_Folge* AddFolge() { return AddClassToCollection<TYClass_SVQ_Folge>(); }
};

// The order follows the references: each collection after the first refers by ID to the one before
// it. To build a query in code, fill them in this order so that the IDs to be named already exist.
#define TYClass_SVQ_Definitions_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_SVQ_Clausels, 1, Clausels, "Clausels")                                            \
    X(CHILD_AT, 2, TYClass_SVQ_Layers, 2, Layers, "Layers")                                                  \
    X(CHILD_AT, 3, TYClass_SVQ_Pakete, 3, Pakete, "Pakete")                                                  \
    X(CHILD_AT, 4, TYClass_SVQ_Folgen, 4, Folgen, "Folgen")

class TYClass_SVQ_Definitions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Definitions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Definitions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
};

// The layer query an item belongs to, or null.
TYClass_SVQ_LayerQuery* OwnerLayerQuery(const TY_Quarvo* Item);
// The collection settings every layer-query collection answers.
void SetLayerQueryCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass);
// A new item's ID: the smallest positive one its siblings do not use.
void SVQAssignUniqueID(TY_Quarvo* Item);
// "name", or the text of 3469 when the name is empty.
QString LayerQueryItemName(const QString& Name);
