// What a user runs of a layer query: classifications (layer classifications
// to assign), generalisations (packets to build), profile types (sequences
// to find), calculations and geothermic operations.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SV_QTC.h"

// Forward declarations are enough for the pointers used here. The source file needs the full
// types, as it calls Count() and GetID() on the ID lists.
class TYClass_IDList;
class TYClass_RangeLegendItems;

// IDs: layer IDs of a classification, packet IDs of a generalisation,
// sequence IDs of a profile type; exactly [0] stands for all.
#define TYClass_SVQ_Operation_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyWord16, Word16, OperationID, SetOperationID, "OperationID")                       \
    X(VALUE, 2, TY_PropertyString, String, OperationName, SetOperationName, "OperationName")                 \
    X(CHILD, 3, TYClass_IDList, IDs, "IDs")

// One class serves classifications, generalisations and profile types. Nothing in its items
// records which one it is, so an operation moved to another list changes its kind, and the meaning
// of its IDs with it.
class TYClass_SVQ_Operation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Operation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Operation)
    void InitProperties() override;
    // The hook that gives a new operation its OperationID. Calculations point to a generalisation
    // by such a number, so an ID that changes later would leave them pointing elsewhere.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    // Chosen by OperationKind(), so the result depends on the parent list and not on the
    // operation's own data.
    qint32 GetImageIndex() const override;
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Checks in the order name, IDs, owning layer query and stops at the first failure, so
    // ValidInfo describes one problem at a time. AClass is not used.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // glqo_class, glqo_general or glqo_abfolge by the collection holding it.
    TSVQ_Operation OperationKind() const;
    // The IDs are exactly [0].
    bool MeansAll() const;
};

// The item class named here must match the one the lists set in GetCollectionClassInfo and the one
// OperationAt() and AddOperation() use.
#define TYClass_SVQ_Classifications_ITEMS(X) X(COLLECTION, TYClass_SVQ_Operation, "")
#define TYClass_SVQ_Generalisations_ITEMS(X) X(COLLECTION, TYClass_SVQ_Operation, "")
#define TYClass_SVQ_ProfileTypes_ITEMS(X) X(COLLECTION, TYClass_SVQ_Operation, "")

// The three lists of operations differ only in their kind and display.
class TYClass_SVQ_OperationsBase : public TY_Quarvo {
    // Has no items and no InitProperties of its own. Each derived list must override
    // InitProperties, because only there does QItems name that list's own items.
    QUARVO_CLASS(TYClass_SVQ_OperationsBase, TY_Quarvo)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Asks the owning layer query, which can refuse and give the reason in MessageText. Without an
    // owning query every deletion is allowed.
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    // Typed access to the shared item class, so callers handle all three lists alike. The index is
    // passed on without a check here.
    TYClass_SVQ_Operation* OperationAt(int Index) const { return At<TYClass_SVQ_Operation>(Index); }
    TYClass_SVQ_Operation* AddOperation() { return AddClassToCollection<TYClass_SVQ_Operation>(); }
};

// The default among the three lists: OperationKind() does not look for this type but returns
// glqo_class when the parent is neither of the other two. A fourth list derived from the base
// would be taken for classifications until OperationKind() knows it.
class TYClass_SVQ_Classifications : public TYClass_SVQ_OperationsBase {
    QUARVO_CLASS(TYClass_SVQ_Classifications, TYClass_SVQ_OperationsBase)
    QUARVO_ITEMS(TYClass_SVQ_Classifications)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 329; }
};
// The type itself carries meaning: OperationKind() casts the parent to it and returns
// glqo_general, which selects image 327, help 6665 and message 4474 for missing IDs.
class TYClass_SVQ_Generalisations : public TYClass_SVQ_OperationsBase {
    QUARVO_CLASS(TYClass_SVQ_Generalisations, TYClass_SVQ_OperationsBase)
    QUARVO_ITEMS(TYClass_SVQ_Generalisations)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 327; }
};
// Being the parent makes an operation glqo_abfolge, with image 252, help 6673 and message 4510 for
// missing IDs.
class TYClass_SVQ_ProfileTypes : public TYClass_SVQ_OperationsBase {
    QUARVO_CLASS(TYClass_SVQ_ProfileTypes, TYClass_SVQ_OperationsBase)
    QUARVO_ITEMS(TYClass_SVQ_ProfileTypes)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 252; }
};

// BasisID: a layer, packet or geothermic ID by the basis; GeneralID: the
// generalisation of a packet basis.
#define TYClass_SVQ_Calculation_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyWord16, Word16, CalculationID, SetCalculationID, "CalculationID")                 \
    X(VALUE, 2, TY_PropertyString, String, CalculationName, SetCalculationName, "CalculationName")           \
    X(ENUM, 3, TY_PropertyByte, TSVQ_CalcBasis, CalculationBasis, SetCalculationBasis, "CalculationBasis")   \
    X(VALUE, 4, TY_PropertyWord16, Word16, BasisID, SetBasisID, "BasisID")                                   \
    X(VALUE, 5, TY_PropertyWord16, Word16, GeneralID, SetGeneralID, "GeneralID")                             \
    X(VALUE, 6, TY_PropertyString, String, Expression, SetExpression, "Expression")                          \
    X(CHILD, 7, TYClass_IDList, MultiClassification, "MultiClassification")

// CalculationBasis decides which of the other fields count. A packet basis needs GeneralID,
// BasisID and Expression; qlc_MultiClassification needs only entries in its list; the remaining
// bases need BasisID and Expression. Code that changes the basis must therefore fill the matching
// fields before the calculation is valid again.
class TYClass_SVQ_Calculation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Calculation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Calculation)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 46; }
    // Stops at the first failure. A named calculation with basis qlc_layer, BasisID 2 and an empty
    // Expression passes the name and basis checks and fails with 4541. Whether the IDs exist in
    // the query is not tested here.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_SVQ_Calculations_ITEMS(X) X(COLLECTION, TYClass_SVQ_Calculation, "")

// Not derived from TYClass_SVQ_OperationsBase, since that base fixes TYClass_SVQ_Operation as item
// class. The deletion check is therefore repeated here and should be kept in step with the one
// there.
class TYClass_SVQ_Calculations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Calculations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Calculations)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 46; }
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;

    TYClass_SVQ_Calculation* CalculationAt(int Index) const { return At<TYClass_SVQ_Calculation>(Index); }
    // The new calculation starts without the fields ClassIsValid asks for, so the caller has to
    // set name, basis and the fields that go with it.
    TYClass_SVQ_Calculation* AddCalculation() { return AddClassToCollection<TYClass_SVQ_Calculation>(); }
};

// The geothermic operation: the conductivity of the layers of a
// classification from formulas without, with and with unknown groundwater,
// the input properties of the analyses (kept as stored until their library
// reads them) and the legend that classes the values.
#define TYClass_SVQ_Geothermic_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyWord16, Word16, GeothermicID, SetGeothermicID, "GeothermicID")                    \
    X(VALUE, 2, TY_PropertyString, String, GeothermicName, SetGeothermicName, "GeothermicName")              \
    X(ENUM, 3, TY_PropertyByte, TSVQ_CalcBasis, GeothermicBasis, SetGeothermicBasis, "GeothermicBasis")      \
    X(VALUE, 4, TY_PropertyWord16, Word16, BasisID, SetBasisID, "BasisID")                                   \
    X(VALUE, 5, TY_PropertyString, String, ExpressionWithoutWater, SetExpressionWithoutWater,                \
      "ExpressionWithoutWater")                                                                              \
    X(VALUE, 6, TY_PropertyString, String, ExpressionWithWater, SetExpressionWithWater,                      \
      "ExpressionWithWater")                                                                                 \
    X(CHILD, 8, TYClass_RangeLegendItems, Legend, "Legend")                                                  \
    X(VALUE, 9, TY_PropertyString, String, ExpressionUnknownWater, SetExpressionUnknownWater,                \
      "ExpressionUnknownWater")

// The class ID of the input properties of the geotechnical analyses.
inline constexpr quint16 InputPropertiesClassID = 865;

// Ident 7 is absent from the item list above because InitProperties adds it separately, through
// the class ID. The number 8 of Legend is used there to find the place, so renumbering Legend
// means changing that call too.
class TYClass_SVQ_Geothermic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Geothermic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Geothermic)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 311; }
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Requires a name, a BasisID other than 0 and all three formulas. The legend and the input
    // properties are not examined, so an operation can be valid while InputProperties() is still
    // null.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;

    // Ident 7; null until a stored one was loaded or its class is registered.
    TY_Quarvo* InputProperties() const { return GetChild(7); }
};

#define TYClass_SVQ_Geothermics_ITEMS(X) X(COLLECTION, TYClass_SVQ_Geothermic, "")

// Takes its item class through the same helper as the other lists, with TYClass_SVQ_Geothermic as
// the type.
class TYClass_SVQ_Geothermics : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Geothermics, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Geothermics)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 311; }

    TYClass_SVQ_Geothermic* GeothermicAt(int Index) const { return At<TYClass_SVQ_Geothermic>(Index); }
    TYClass_SVQ_Geothermic* AddGeothermic() { return AddClassToCollection<TYClass_SVQ_Geothermic>(); }
};

// Both numbers in a row are equal and run from 1 to 5. A new list belongs at the end with the next
// number, so that the existing ones keep theirs.
#define TYClass_SVQ_Execute_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_SVQ_Classifications, 1, Classifications, "Classifications")                       \
    X(CHILD_AT, 2, TYClass_SVQ_Generalisations, 2, Generalisations, "Generalisations")                       \
    X(CHILD_AT, 3, TYClass_SVQ_ProfileTypes, 3, ProfileTypes, "ProfileTypes")                                \
    X(CHILD_AT, 4, TYClass_SVQ_Calculations, 4, Calculations, "Calculations")                                \
    X(CHILD_AT, 5, TYClass_SVQ_Geothermics, 5, Geothermics, "Geothermics")

// Only groups the five lists and adds no validity check of its own; completeness is judged by the
// single items.
class TYClass_SVQ_Execute : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SVQ_Execute, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_Execute)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 189; }
};
