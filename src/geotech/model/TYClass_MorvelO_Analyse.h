// The analyses an object chose (a ground mass, a foundation, an analysis
// execution): each names an analysis definition and holds one model norm per
// model of it, which records the norms chosen. The chosen norms decide which
// input properties the owner asks for. A norm may be exclusive in a place
// (inside a foundation, a ground mass or an execution): it is never part of
// a list of norms.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/TYClass_InputPropertyValue.h"

#include <memory>

class TQuarvoXmlNode;
class TYClass_Morvel_Analyse;
class TYClass_Morvel_Analyse_Model;
class TYClass_Morvel_Analyse_Norm;
class TYClass_MorvelO_Analyse;
class TYClass_MorvelO_Analyses;
class TYClass_InputProperty;

#define TYClass_MorvelO_ModelNorm_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, ModelGUID, SetModelGUID, "ModelGUID")                             \
    X(VALUE, 2, TY_PropertyString, String, NormGUIDs, SetNormGUIDs, "NormGUIDs")                             \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseNormInAnalysisName, SetUseNormInAnalysisName,                   \
      "UseNormInAnalysisName")

class TYClass_MorvelO_ModelNorm : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_ModelNorm, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_ModelNorm)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void AfterCreateOrLoad() override;
    // ModelName + " : " + NormNames (" : ???" without model or norm names).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 167; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    MORVEL_NO_CLIPBOARD

    bool IsInGenerator() const;
    // The model of the nearest analysis's definition with ModelGUID, or null.
    TYClass_Morvel_Analyse_Model* ModelConfig() const;
    QString ModelName() const;
    QString ModelNameXML() const;
    // The model's norms named in NormGUIDs, in the text's order.
    QList<TYClass_Morvel_Analyse_Norm*> CurrentNorms() const;
    QString NormNames() const;
    QString NormNamesXML() const;
    int NormCount() const;
    QStringList GetNormGUIDsList() const;
    bool HasNormGUID(const QString& GUID) const;
    // Whether the norm is exclusive where this model norm lies.
    bool IsExclusiveHere(const TYClass_Morvel_Analyse_Norm& Norm) const;
    QString ExclusiveNorms() const;
    // Keeps only the GUIDs the model has (when the analysis has a definition).
    void RemoveInvalidModelNorms();

    // The pick input of the norms (rebuilt by PrepareInputModelNorm).
    TYClass_InputPropertyValue* InputModelNorm() const { return FInputModelNorm.get(); }
    void PrepareInputModelNorm();
    void GetPossibleNormConfigs(TY_Quarvo* Items, TInputPropertyVariationType VariationType) const;
    void GetDefaultNormConfigs(TY_Quarvo* Items) const;
    void GetCurrentNormConfigs(TY_Quarvo* Items) const;
    void SetCurrentNormConfigs(const TY_Quarvo* Items);
    void PropertyValueChange(TYClass_InputPropertyValue* Value, TY_Quarvo* SelectedItem);
    void SetFromXMLValue(const QString& Text);

    QString SaveInputValueList;

private:
    TYClass_MorvelO_Analyse* OwnerAnalyse() const;
    void WireInput();
    QuarvoPtr<TYClass_InputPropertyValue> FInputModelNorm;
};

#define TYClass_MorvelO_ModelNorms_ITEMS(X) X(COLLECTION, TYClass_MorvelO_ModelNorm, "ModelNorm")

class TYClass_MorvelO_ModelNorms : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_ModelNorms, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_ModelNorms)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 344; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_MorvelO_ModelNorm* ModelNormAt(int Index) const
    {
        return CollectionItemClass<TYClass_MorvelO_ModelNorm>(Index);
    }
    TYClass_MorvelO_ModelNorm* FindModelNorm(const QString& ModelGUID) const;
    // A model norm for the model with its default norms.
    TYClass_MorvelO_ModelNorm* AddModelNorm(const TYClass_Morvel_Analyse_Model* Model);
    // A model norm for every model of the definition that has none yet.
    void BuildupModelNorms(const TYClass_Morvel_Analyse* Definition);
    void PrepareInputModelNorms();
    // The product of the norm counts, 64-bit and saturating.
    qint64 VariationCount() const;
    bool HasExclusiveModels(QString& Text) const;
    // One kernel "parameter" per model norm: "guid", "name",
    // "use-in-object-ids", "value" (or "variation" and "values" for two
    // norms or more), "type".
    void MorvelXML(TQuarvoXmlNode Parent) const;
};

#define TYClass_MorvelO_Analyse_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(CHILD_AT, 2, TYClass_MorvelO_ModelNorms, 0, ModelNorms, "ModelNorms")

class TYClass_MorvelO_Analyse : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Analyse, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Analyse)
    void InitProperties() override;
    // CheckConfigNorms, then the pick inputs.
    void AfterCreateOrLoad() override;
    // The model norms with defaults, then the prerequisite analyses in front.
    void AfterUserAddCollectionItem() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 265; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse* AnalyseConfig() const;
    TYClass_Morvel_Analyse* DependOnAnalysisConfig() const;
    QString Name() const;
    void SetGUIDByConfigItem(const TYClass_Morvel_Analyse* Definition);
    // The model norms in line with the definition: the retired model's norms
    // passed to its successor, missing models added at their place, models
    // the definition lacks removed.
    void CheckConfigNorms();
    // All model norms anew: the spudcan presets, or each model's defaults.
    void PrepareModelNorms(bool SpudcanPresets);
    void SelectAllOrDefaultNorms(bool DefaultNorms);
    bool ExclusiveModelsAllowed() const;
    bool IsPartOfGenerator() const;
    TYClass_MorvelO_Analyses* OwnerAnalyses() const;
};

#define TYClass_MorvelO_Analyses_ITEMS(X) X(COLLECTION, TYClass_MorvelO_Analyse, "Analyse")

class TYClass_MorvelO_Analyses : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Analyses, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Analyses)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 264; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    QString ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses) override;
    MORVEL_NO_CLIPBOARD

    TYClass_MorvelO_Analyse* AnalyseAt(int Index) const
    {
        return CollectionItemClass<TYClass_MorvelO_Analyse>(Index);
    }
    TYClass_MorvelO_Analyse* FindAnalyse(const QString& GUID) const;
    // A new analysis object for the definition, added as a user adds one
    // (with its prerequisites in front of it).
    TYClass_MorvelO_Analyse* AddAnalyse(const TYClass_Morvel_Analyse* Definition);
    // Copies of the current norm definitions, analysis by analysis.
    void GetNormConfigs(TY_Quarvo* Collection) const;
    QList<TYClass_Morvel_Analyse_Norm*> NormConfigs() const;
    void PrepareInputModelNorms();
    void PrepareObjectProperties();
    bool IsPartOfGenerator() const;
    bool IsDependedOnAnalysis(const QString& DefinitionGUID) const;
    TYClass_MorvelO_Analyse* FindSubAnalysis(const TYClass_MorvelO_Analyse* Analyse) const;
    // The master, then its sub-analysis and so on; an analysis already in
    // the serie ends it (a dependency cycle).
    void GetAnalysisSerie(TYClass_MorvelO_Analyse* Master, QList<TYClass_MorvelO_Analyse*>& Serie) const;
    bool HasModelNorm(const QString& ModelGUID, const QString& NormGUID) const;
    bool HasNeededParams(const TYClass_MorvelO_Analyses* Candidates) const;
    // The definitions a user may add here, in configuration order.
    QList<TYClass_Morvel_Analyse*> SelectableDefinitions() const;
    // The analysis types whose results the post-processing analyses here
    // need (their definitions' result types), each once, in order.
    QStringList GetPostProcessingResultAnalysisTypesGuids() const;
    bool HasPostProcessingResultAnalysisTypesGuids() const
    {
        return !GetPostProcessingResultAnalysisTypesGuids().isEmpty();
    }
};
