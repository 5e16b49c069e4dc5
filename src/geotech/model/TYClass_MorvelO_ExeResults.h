// The results a post-processing analysis works on: the result types its
// definition asks for (how many results of which basic analysis), and the
// results the user chose for a post-processing generator. The choice itself
// is a dialog of the user interface, installed into this library.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/model/Quarvo_MorvelClassSupport.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class TYClass_Morvel_Analyse;
class TYClass_MorvelO_AnalyseExecute;

// ---- One result type of a post-processing definition (1091) ----------------------------

#define TYClass_Morvel_Analyse_ExeResultType_ITEMS(X)                                                        \
    X(VALUE, 1, TY_PropertyString, String, ResultAnalysisTypeGUID, SetResultAnalysisTypeGUID,                \
      "ResultAnalysisTypeGUID")                                                                              \
    X(VALUE, 2, TY_PropertyInt32, Int32, MinSelectedResults, SetMinSelectedResults, "MinSelectedResults")    \
    X(VALUE, 3, TY_PropertyInt32, Int32, MaxSelectedResults, SetMaxSelectedResults, "MaxSelectedResults")

class TYClass_Morvel_Analyse_ExeResultType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_ExeResultType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_ExeResultType)
    void InitProperties() override;
    // The Name of the configuration's analysis with that GUID, else 3469.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 265; }
    MORVEL_NO_CLIPBOARD

    // The configuration's analysis definition it names, or null.
    TYClass_Morvel_Analyse* ResultAnalysisConfig() const;
};

#define TYClass_Morvel_Analyse_ExeResultTypes_ITEMS(X)                                                       \
    X(COLLECTION, TYClass_Morvel_Analyse_ExeResultType, "ExeResultType")

class TYClass_Morvel_Analyse_ExeResultTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Morvel_Analyse_ExeResultTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Morvel_Analyse_ExeResultTypes)
    void InitProperties() override;
    // 5278 "Result analysis types".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 264; }
    // Every button but the work button; each type only once.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    MORVEL_NO_CLIPBOARD

    TYClass_Morvel_Analyse_ExeResultType* ResultTypeAt(int Index) const
    {
        return CollectionItemClass<TYClass_Morvel_Analyse_ExeResultType>(Index);
    }
    TYClass_Morvel_Analyse_ExeResultType* AddResultType()
    {
        return AddClassToCollection<TYClass_Morvel_Analyse_ExeResultType>();
    }
};

// ---- One chosen result (1093) and the choice (1094) --------------------------------------

#define TYClass_MorvelO_Analyse_ExeResult_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyString, String, ResultAnalysisGUID, SetResultAnalysisGUID, "ResultAnalysisGUID")  \
    X(VALUE, 2, TY_PropertyString, String, ResultAnalysisTypeGUID, SetResultAnalysisTypeGUID,                \
      "ResultAnalysisTypeGUID")                                                                              \
    X(VALUE, 3, TY_PropertyString, String, ResultAnalysisName, SetResultAnalysisName, "ResultAnalysisName")

class TYClass_MorvelO_Analyse_ExeResult : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Analyse_ExeResult, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Analyse_ExeResult)
    void InitProperties() override;
    QString GetUserClassName() const override { return ResultAnalysisName(); }
    qint32 GetImageIndex() const override { return 97; }
    MORVEL_NO_CLIPBOARD
};

#define TYClass_MorvelO_Analyse_ExeResults_ITEMS(X)                                                          \
    X(COLLECTION, TYClass_MorvelO_Analyse_ExeResult, "ExeResult")

class TYClass_MorvelO_Analyse_ExeResults : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Analyse_ExeResults, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MorvelO_Analyse_ExeResults)
    void InitProperties() override;
    // 3773 "Results".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 264; }
    // A special button set (Add through the selection dialog, Delete, Up,
    // Down), change 296, a full refresh after changes.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // The Add button: the selection dialog when the execution's analyses
    // name result types; else 5283 with the caption 5277, and false.
    bool DoUserDlgNewCollectionItems(const QPoint& LeftTopPos) override;
    void AfterDeleteCollectionItem(quint16 ItemClassGUID) override;
    MORVEL_NO_CLIPBOARD

    TYClass_MorvelO_Analyse_ExeResult* ResultAt(int Index) const
    {
        return CollectionItemClass<TYClass_MorvelO_Analyse_ExeResult>(Index);
    }
    TYClass_MorvelO_Analyse_ExeResult* AddResult(const QString& ResultGUID, const QString& TypeGUID,
                                                 const QString& Name);
    TYClass_MorvelO_Analyse_ExeResult* FindResult(const QString& ResultAnalysisGUID) const;
    TYClass_MorvelO_AnalyseExecute* OwnerExecute() const;

    // The items whose state index is 1 (checked in the selection dialog).
    int CountSelected() const;
    // The items whose ResultAnalysisTypeGUID is TypeGUID, ignoring case.
    int CountResultType(const QString& TypeGUID) const;
    // Whether the items meet every result type of the definition; Message
    // lists every type with its limits (4356 without a definition).
    bool HasNeededResultObjects(const TYClass_Morvel_Analyse* AnalyseConfig, QString& Message) const;
    // Removes and frees the first item with that GUID.
    void DeleteResult(const QString& ResultAnalysisGUID);
};

// The selection dialog of the results a post-processing generator considers:
// true when the user confirmed a new choice. Installed by the user interface;
// empty, the Add button adds nothing.
using TMorvelSelectAnalysisResults =
    std::function<bool(TYClass_MorvelO_AnalyseExecute& Execution, const QPoint& At)>;
void SetMorvelSelectAnalysisResults(TMorvelSelectAnalysisResults Dialog);
const TMorvelSelectAnalysisResults& MorvelSelectAnalysisResults();
