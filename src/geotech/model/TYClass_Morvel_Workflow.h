// How analyses relate beyond their definitions: a workflow with the analyses
// one depends on and those it is compatible with, driving systems, and input
// objects saying where an analysis takes its input objects from. A stored
// configuration holding them loads and can be edited; nothing else reads them.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"

#include <vector>

enum TSelectedFrom : quint8 {
    tsf_Analyse = 0,
    tsf_project = 1,
    tsf_database = 2,
};

#define TYClass_Morvel_AnalyseRefs_ITEMS(X) X(COLLECTION, TYClass_Morvel_AnalyseRef, "AnalyseRef")

class TYClass_Morvel_AnalyseRefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_AnalyseRefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_AnalyseRefs)
    void InitProperties() override;
    // By its place: 8591 "Dependent assessments" (1), 8593 "Compatible
    // assessments" (2), else empty.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 468; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD
    // 4973 "Analysis types": nothing here; the references are built by
    // OfferedReferences.
    QString ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses) override;

    TYClass_Morvel_AnalyseRef* RefAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_AnalyseRef>(Index);
    }
    // One new reference per definition of the nearest analyses collection
    // above, in order, with GUID and TempDisplayName; none without one. The
    // caller owns them.
    std::vector<QuarvoPtr<TYClass_Morvel_AnalyseRef>> OfferedReferences() const;
};

#define TYClass_Morvel_Workflow_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_Morvel_AnalyseRefs, 1, DependentAnalyses, "DependentAnalyses")                    \
    X(CHILD_AT, 2, TYClass_Morvel_AnalyseRefs, 2, CompatibleAnalyses, "CompatibleAnalyses")

class TYClass_Morvel_Workflow : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Workflow, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Workflow)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 12; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_DrivingSystem_ITEMS(X)                                                                \
    X(CHILD, 1, TYClass_Morvel_Analyse, Morvel_Analyse, "Morvel_Analyse")

class TYClass_Morvel_DrivingSystem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_DrivingSystem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_DrivingSystem)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 472; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_DrivingSystems_ITEMS(X) X(COLLECTION, TYClass_Morvel_DrivingSystem, "DrivingSystem")

class TYClass_Morvel_DrivingSystems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_DrivingSystems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_DrivingSystems)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 471; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_InputObject_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, AnalyseGUID, SetAnalyseGUID, "AnalyseGUID")                       \
    X(ENUM, 2, TY_PropertyByte, TSelectedFrom, SelectedFrom, SetSelectedFrom, "SelectedFrom")

class TYClass_Morvel_InputObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_InputObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_InputObject)
    void InitProperties() override;
    // The Name of the analysis AnalyseGUID names in the nearest analyses
    // collection above; else 8953 "Invalid".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 97; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_Morvel_InputObjects_ITEMS(X) X(COLLECTION, TYClass_Morvel_InputObject, "InputObject")

class TYClass_Morvel_InputObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_InputObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_InputObjects)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 126; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD
    // Offers nothing, with an empty title: the list's Add makes no item.
    QString ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses) override;
};
