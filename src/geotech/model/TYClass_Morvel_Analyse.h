// The analysis definitions of the geotechnical configuration: what the
// external analysis program computes (an analysis), the models it offers, the
// norms each model supports, and per norm the input properties of the ground
// model, of each ground behaviour, of each allowed foundation type and of the
// analysis itself. Objects choose analyses, models and norms by GUID.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_MorvelO_ExeResults.h"

class TYClass_Morvel_FoundationType;

enum TMorvelAnalysisProcessType : int {
    ganltp_basic = 0,           // computes from ground model and foundation
    ganltp_postprocessing = 1,  // works on results of other analyses
};

enum TModuleExecutionType : quint8 {
    met_Simultan = 0,
    met_Sequential = 1,
};

// ---- Ground model of a norm ------------------------------------------------------------------

#define TYClass_Morvel_Analyse_GM_GBehaviour_ITEMS(X)                                                        \
    X(VALUE, 1, TY_PropertyString, String, GBehaviourCode, SetGBehaviourCode, "GBehaviourCode")              \
    X(CHILD_AT, 2, TYClass_InputPropertyRefs, 1, InputPropertyRefs, "InputPropertyRefs")                     \
    X(VALUE, 3, TY_PropertyInt16, Int16, DisplayOrder, SetDisplayOrder, "DisplayOrder")

class TYClass_Morvel_Analyse_GM_GBehaviour : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_GM_GBehaviour, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_GM_GBehaviour)
    // A new behaviour is "f".
    void InitProperties() override;
    // The default long text of the code in the configuration's ground
    // behaviours, or "?".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 40; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_Analyse_GM_GBehaviours_ITEMS(X)                                                       \
    X(COLLECTION, TYClass_Morvel_Analyse_GM_GBehaviour, "GBehaviour")

class TYClass_Morvel_Analyse_GM_GBehaviours : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_GM_GBehaviours, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_GM_GBehaviours)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 40; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse_GM_GBehaviour* BehaviourAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_Analyse_GM_GBehaviour>(Index);
    }
    TYClass_Morvel_Analyse_GM_GBehaviour* AddBehaviour()
    {
        return AddClassToCollection<TYClass_Morvel_Analyse_GM_GBehaviour>();
    }
    // Appends the user name and object of every behaviour.
    void AddBehaviours(TQuarvoTextList& List) const;
};

#define TYClass_Morvel_Analyse_GM_ITEMS(X)                                                                   \
    X(CHILD_AT, 1, TYClass_InputPropertyRefs, 1, GMInputPropertyRefs, "GMInputPropertyRefs")                 \
    X(CHILD_AT, 2, TYClass_Morvel_Analyse_GM_GBehaviours, 2, GroundBehaviours, "GroundBehaviours")

class TYClass_Morvel_Analyse_GM : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_GM, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_GM)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 28; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD
};

// ---- Foundation types of a norm ----------------------------------------------------------------

#define TYClass_Morvel_Analyse_FD_Type_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, FoundationTypeGUID, SetFoundationTypeGUID, "FoundationTypeGUID")  \
    X(CHILD_AT, 2, TYClass_InputPropertyRefs, 1, FoundationPropertyRefs, "FoundationPropertyRefs")           \
    X(CHILD_AT, 3, TYClass_InputPropertyRefs, 2, FoundationSectionPropertyRefs,                              \
      "FoundationSectionPropertyRefs")

class TYClass_Morvel_Analyse_FD_Type : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_FD_Type, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_FD_Type)
    void InitProperties() override;
    // The referenced type's Name, or 3469 "not defined".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 342; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD

    // The type in the foundation classes of the nearest configuration above;
    // null without one or without such a type.
    TYClass_Morvel_FoundationType* GetFoundationType() const;
};

#define TYClass_Morvel_Analyse_FD_ITEMS(X) X(COLLECTION, TYClass_Morvel_Analyse_FD_Type, "FoundationType")

class TYClass_Morvel_Analyse_FD : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_FD, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_FD)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 45; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse_FD_Type* TypeAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_Analyse_FD_Type>(Index);
    }
    TYClass_Morvel_Analyse_FD_Type* AddType()
    {
        return AddClassToCollection<TYClass_Morvel_Analyse_FD_Type>();
    }
};

// ---- Norms ---------------------------------------------------------------------------------------

#define TYClass_Morvel_Analyse_Norm_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 4, TY_PropertyString, String, XMLName, SetXMLName, "XMLName")                                   \
    X(CHILD_AT, 5, TYClass_Morvel_Analyse_GM, 2, GroundModel, "GroundModel")                                 \
    X(CHILD_AT, 6, TYClass_Morvel_Analyse_FD, 3, Foundations, "Foundations")                                 \
    X(VALUE, 7, TY_PropertyByte, Boolean, UseAsDefault, SetUseAsDefault, "UseAsDefault")                     \
    X(CHILD_AT, 8, TYClass_InputPropertyRefs, 1, AnalysisParameters, "AnalysisParameters")                   \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseForExclusiveAnalysis, SetUseForExclusiveAnalysis,               \
      "UseForExclusiveAnalysis")                                                                             \
    X(VALUE, 10, TY_PropertyByte, Boolean, IsActive, SetIsActive, "IsActive")                                \
    X(VALUE, 11, TY_PropertyByte, Boolean, UseForExclusiveGroundModel, SetUseForExclusiveGroundModel,        \
      "UseForExclusiveGroundModel")                                                                          \
    X(VALUE, 12, TY_PropertyByte, Boolean, UseForExclusiveFoundation, SetUseForExclusiveFoundation,          \
      "UseForExclusiveFoundation")

class TYClass_Morvel_Analyse_Norm : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_Norm, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_Norm)
    // A new norm gets a GUID and is active; XMLName starts as Name whenever
    // the stored data lacks it.
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    qint32 GetImageIndex() const override { return 345; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD

    bool HasFoundationType(const QString& FoundationTypeGUID) const;
};

#define TYClass_Morvel_Analyse_Norms_ITEMS(X) X(COLLECTION, TYClass_Morvel_Analyse_Norm, "Norm")

class TYClass_Morvel_Analyse_Norms : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_Norms, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_Norms)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 344; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse_Norm* NormAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_Analyse_Norm>(Index);
    }
    TYClass_Morvel_Analyse_Norm* AddNorm() { return AddClassToCollection<TYClass_Morvel_Analyse_Norm>(); }
    TYClass_Morvel_Analyse_Norm* FindNorm(const QString& NormGUID) const;
    void AddBehaviours(TQuarvoTextList& List) const;
    // The GUIDs of the norms both active and default, joined by ",".
    QString GetDefaultNorms() const;
};

// ---- Models --------------------------------------------------------------------------------------

#define TYClass_Morvel_Analyse_Model_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(CHILD_AT, 3, TYClass_Morvel_Analyse_Norms, 1, Morvel_Norms, "Morvel_Norms")                            \
    X(VALUE, 4, TY_PropertyString, String, ModelName, SetModelName, "ModelName")                             \
    X(VALUE, 5, TY_PropertyString, String, ModelXMLTagName, SetModelXMLTagName, "ModelXMLTagName")

class TYClass_Morvel_Analyse_Model : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_Model, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_Model)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    qint32 GetImageIndex() const override { return 167; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_Analyse_Models_ITEMS(X) X(COLLECTION, TYClass_Morvel_Analyse_Model, "Model")

class TYClass_Morvel_Analyse_Models : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_Models, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_Models)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 349; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse_Model* ModelAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_Analyse_Model>(Index);
    }
    TYClass_Morvel_Analyse_Model* AddModel() { return AddClassToCollection<TYClass_Morvel_Analyse_Model>(); }
    TYClass_Morvel_Analyse_Model* FindModel(const QString& ModelGUID) const;
    // The first model whose tag name equals the text ignoring case; null when none.
    TYClass_Morvel_Analyse_Model* ModelByXMLTagName(const QString& TagName) const;
    void AddBehaviours(TQuarvoTextList& List) const;
    bool HasFoundationType(const QString& FoundationTypeGUID) const;
    // The class of the first foundation type any norm allows (in model,
    // norm, type order) that the owning configuration's classes hold.
    QString GetFirstFoundationClassGUID() const;
    bool IsValidModelNorm(const QString& ModelGUID, const QString& NormGUID) const;
    // NormName starts as the norm GUID and becomes the norm's Name when the
    // norm exists; true when it allows the foundation type.
    bool IsValidForNormAndFoundation(const QString& ModelGUID, const QString& NormGUID, QString& NormName,
                                     const QString& FoundationTypeGUID) const;
};

// ---- Parameter translations ----------------------------------------------------------------------

#define TYClass_Morvel_ParameterTranslation_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, XMLName, SetXMLName, "XMLName")                                   \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")

class TYClass_Morvel_ParameterTranslation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_ParameterTranslation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_ParameterTranslation)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_ParameterTranslations_ITEMS(X)                                                        \
    X(COLLECTION, TYClass_Morvel_ParameterTranslation, "ParameterTranslation")

class TYClass_Morvel_ParameterTranslations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_ParameterTranslations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_ParameterTranslations)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 169; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD
};

// ---- Analyses ------------------------------------------------------------------------------------

// Ident 15: the result analysis types a post-processing analysis needs.
#define TYClass_Morvel_Analyse_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyString, String, ExecuteApplication, SetExecuteApplication, "ExecuteApplication")  \
    X(CHILD, 5, TYClass_Morvel_Analyse_Models, Models, "Models")                                             \
    X(CHILD, 6, TYClass_InputPropertyRefs, PropertyRefs, "PropertyRefs")                                     \
    X(VALUE, 7, TY_PropertyString, String, ExecuteApplicationVersion, SetExecuteApplicationVersion,          \
      "ExecuteApplicationVersion")                                                                           \
    X(CHILD, 8, TYClass_Morvel_ParameterTranslations, ParameterTranslations, "ParameterTranslations")        \
    X(VALUE, 9, TY_PropertyByte, Boolean, IsActive, SetIsActive, "IsActive")                                 \
    X(VALUE, 10, TY_PropertyString, String, DefaultUserName, SetDefaultUserName, "DefaultUserName")          \
    X(VALUE, 12, TY_PropertyString, String, DependOnAnalysisGUID, SetDependOnAnalysisGUID,                   \
      "DependOnAnalysisGUID")                                                                                \
    X(VALUE, 13, TY_PropertyString, String, XMLName, SetXMLName, "XMLName")                                  \
    X(VALUE, 14, TY_PropertyString, String, AnalysisProcessTypeText, SetAnalysisProcessTypeText,             \
      "AnalysisProcessType")                                                                                 \
    X(CHILD, 15, TYClass_Morvel_Analyse_ExeResultTypes, ExeResultTypes, "ExeResultTypes")

class TYClass_Morvel_Analyse : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse)
    void InitProperties() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    QString GetGUIDPropertyText() const override { return GUID(); }
    qint32 GetImageIndex() const override { return 265; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // A basic analysis shows its models, a post-processing one its result
    // types; both their property references and parameter translations.
    void TreeViewUI_CreateChildNodes() override;
    MORVEL_NO_CLIPBOARD

    // ExecuteApplication with every "$%QUARVOROOT$" (any case) replaced by
    // the application folder.
    QString FinalExecuteApplication() const;
    // The stored decimal ordinal; any other text is a basic analysis.
    TMorvelAnalysisProcessType AnalysisProcessType() const;
    void SetAnalysisProcessType(TMorvelAnalysisProcessType Value);
};

#define TYClass_Morvel_Analyses_ITEMS(X) X(COLLECTION, TYClass_Morvel_Analyse, "Analyse")

class TYClass_Morvel_Analyses : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyses, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyses)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse* AnalyseAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_Analyse>(Index);
    }
    TYClass_Morvel_Analyse* AddAnalyse() { return AddClassToCollection<TYClass_Morvel_Analyse>(); }
    // The analysis with that GUID (whole text), or null.
    TYClass_Morvel_Analyse* FindAnalyse(const QString& AnalyseGUID) const;
    // The active analyses of the process type, in collection order.
    void GetActiveAnalysis(TQuarvoTextList& List, TMorvelAnalysisProcessType ProcessType) const;
    // The first analysis that depends on the given one.
    bool IsDependedAnalysis(const QString& AnalyseGUID, QString& DependedGUID, QString& DependedName) const;
};

// A reference to an analysis definition (in a workflow list).
#define TYClass_Morvel_AnalyseRef_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(ENUM, 2, TY_PropertyByte, TModuleExecutionType, ModuleExecutionType, SetModuleExecutionType,           \
      "ModuleExecutionType")

class TYClass_Morvel_AnalyseRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_AnalyseRef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_AnalyseRef)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The referenced analysis's Name; else TempDisplayName; else 8953 "Invalid".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 469; }
    MORVEL_NO_CLIPBOARD

    // In the nearest analyses collection above; null without one.
    TYClass_Morvel_Analyse* ReferencedAnalyse() const;
    // Shown while the reference cannot be resolved (not stored).
    QString TempDisplayName;
};
