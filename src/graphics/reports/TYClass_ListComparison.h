// The definition of a list-comparison report: the measurement data type and
// the comparison list its values are compared with, and the compared
// parameters, entered by hand or taken from a measurement programme, each
// with its response sensitivity and what it shows. The charts' CalcLV
// computes the table through IListComparison.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/charts/mesdata/Quarvo_ListComparison.h"

class TYClass_CompListField;
class TYClass_MeasurementDescription;
class TYClass_QuarvoTree;

// Where the parameters of a list comparison or a statistic come from.
enum TParameterSourceType : quint8 { pms_Auto = 0, pms_Manuell = 1 };

#define TYClass_ListComparisonBase_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, DataType, SetDataType, "DataType")                                \
    X(VALUE, 2, TY_PropertyString, String, ListGroup, SetListGroup, "ListGroup")                             \
    X(VALUE, 3, TY_PropertyString, String, Listname, SetListname, "Listname")                                \
    X(ENUM, 4, TY_PropertyByte, TParameterSourceType, ParameterSourceType, SetParameterSourceType,           \
      "ParameterSourceType")                                                                                 \
    X(VALUE, 5, TY_PropertyString, String, ParameterSource, SetParameterSource, "ParameterSource")

class TYClass_ListComparisonBase : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ListComparisonBase, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ListComparisonBase)
    // A base stored before the parameter source existed keeps its
    // hand-entered parameters (pms_Manuell); a new one takes them from a
    // programme.
    void InitProperties() override;
    // "List options" (3701).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool BaseDefined() const;
    // DataType and ParameterSource; true for pms_Auto.
    bool GetMesProgram(QString& ADataType, QString& AProgram) const;
};

#define TYClass_ListComparisonParam_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, ParameterName, SetParameterName, "ParameterName")                 \
    X(VALUE, 2, TY_PropertyByte, Byte, Sensitivity, SetSensitivity, "Sensitivity")                           \
    X(ENUM, 3, TY_PropertyByte, TListCmpViewOpt, ViewOptListParam, SetViewOptListParam, "ViewOptListParam")  \
    X(ENUM, 4, TY_PropertyByte, TListCmpNILOpt, ViewOptNILParam, SetViewOptNILParam, "ViewOptNILParam")

class TYClass_ListComparisonParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ListComparisonParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ListComparisonParam)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // Its display name, or "Parameter" (6157) without a name.
    QString GetUserClassName() const override;
    QString GetCollectionItemListBoxText() const override { return GetUserClassName(); }
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TY_Quarvo* GetFrameInfoHandler() override;
    QString GetUIMesParamName() const;
    // The comparison list's field of the parameter ("<data type>:<field>"
    // or a field name) in the description (null: the program's); null when
    // the list or the field is missing.
    static const TYClass_CompListField*
    GetCompListEntry(const QString& ADataType, const QString& AListGroup, const QString& AListName,
                     const QString& AParameter, const TYClass_MeasurementDescription* ADescription = nullptr);

    // The comparison's view of the parameter: the stored values taken in,
    // the run-time limit (ListValue -1 until a list gives one) kept.
    TListComparisonParam& RunTime();
    const TListComparisonParam& RunTimeValues() const { return FRunTime; }

private:
    TListComparisonParam FRunTime;
};

#define TYClass_ListComparisonManualParams_ITEMS(X) X(COLLECTION, TYClass_ListComparisonParam, "")

class TYClass_ListComparisonManualParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ListComparisonManualParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ListComparisonManualParams)
    void InitProperties() override;
    // "Parameter list" (3700).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ListComparisonParam* ParamAt(int Index) const
    {
        return CollectionItemClass<TYClass_ListComparisonParam>(Index);
    }
    TYClass_ListComparisonParam* AddParam(const QString& AName);
};

#define TYClass_ListComparisonAutoParams_ITEMS(X)                                                            \
    X(CHILD, 1, TYClass_ListComparisonManualParams, Params, "Params")                                        \
    X(VALUE, 2, TY_PropertyByte, Byte, Sensitivity, SetSensitivity, "Sensitivity")                           \
    X(ENUM, 3, TY_PropertyByte, TListCmpViewOpt, ViewOptListParam, SetStoredViewOptListParam,                \
      "ViewOptListParam")                                                                                    \
    X(ENUM, 4, TY_PropertyByte, TListCmpNILOpt, ViewOptNILParam, SetStoredViewOptNILParam, "ViewOptNILParam")

class TYClass_ListComparisonAutoParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ListComparisonAutoParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ListComparisonAutoParams)
    void InitProperties() override;
    // "parameter settings" (3858).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 183; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Also written into every generated parameter.
    void SetViewOptListParam(TListCmpViewOpt Value);
    void SetViewOptNILParam(TListCmpNILOpt Value);
};

#define TYClass_ListComparison_ITEMS(X)                                                                      \
    X(CHILD, 1, TYClass_ListComparisonBase, Base, "Base")                                                    \
    X(CHILD, 2, TYClass_ListComparisonManualParams, ManualParams, "ManualParams")                            \
    X(CHILD, 3, TYClass_ListComparisonAutoParams, AutoParams, "AutoParams")

class TYClass_ListComparison : public TY_Quarvo, public IListComparison {
    QUARVO_CLASS(TYClass_ListComparison, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ListComparison)
    void InitProperties() override;
    // "List comparison" (6186).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 131; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TY_Quarvo* GetFrameInfoHandler() override;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The base, then the automatic settings (pms_Auto) or the hand-entered
    // parameters (pms_Manuell).
    std::vector<TY_Quarvo*> TreeChildren() const;

    // The parameters in force.
    TYClass_ListComparisonManualParams* GetParams() const;
    // With automatic parameters: the generated ones made again from the
    // numeric fields of DataType (in programme ParameterSource) that the
    // nearest parameter lister above gives. Nothing for manual parameters.
    void CheckAutoParams();
    // "CALCPARS" (3709) with the sample fields of DataType and the result
    // fields ordered by their caption.
    void BuildListComparisonParameters(TYClass_QuarvoTree* ATree) const;

    // IListComparison.
    QString DataType() const override;
    QString ListGroup() const override;
    QString Listname() const override;
    int ParamCount() const override;
    TListComparisonParam& Param(int AIndex) override;
};
