// The collections an object query is made of: its single queries, the query
// definitions (single queries, sequence queries, their sort and the
// sequence flag) and the table relations of a template join.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

// How the single queries' results are ordered after a run.
enum TYQ_SingleQueriesSort : quint8 { yqsqs_NoSort = 0, yqsqs_AscSort = 1, yqsqs_DescSort = 2 };

// One single query offered as the data source of a graphic element.
struct TYQFrameDataSource {
    QString Text;
    qint32 ImageIndex = 90;
    TYClass_YQSingleQuery* Query = nullptr;
};

#define TYClass_YQSingleQueries_ITEMS(X) X(COLLECTION, TYClass_YQSingleQuery, "")

class TYClass_YQSingleQueries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQSingleQueries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQSingleQueries)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // "Sub-query" outside an object query and in a system-execute query,
    // "Templates" in any other object query.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 305; }

    TYClass_YQSingleQuery* QueryAt(int Index) const { return At<TYClass_YQSingleQuery>(Index); }
    TYClass_YQSingleQuery* AddQuery() { return AddClassToCollection<TYClass_YQSingleQuery>(); }
    bool HasParams() const;
    void ClearLoadedResults();
    void ClearParams();
    // Ignoring case; null when none.
    TYClass_YQSingleQuery* FindQuery(const QString& Name) const;
    void RemoveEmbeddedLayoutQueries(qint32 Layer);
    // The single queries that belong to no embedded layout.
    void ListViewUI_AddClasses(TY_Quarvo* ListViewClasses) override;

    // ---- Frame queries ----
    // "Object frame query [-> name]" per single query.
    void GetFrameQueryDataSources(QList<TYQFrameDataSource>& List) const;
    // The single query named after "-> " (ignoring case), or null.
    TYClass_YQSingleQuery* FindByGraphicDataSourceName(const QString& Name) const;
};

#define TYClass_YQFrameQueries_ITEMS(X) X(CHILD, 1, TYClass_YQSingleQueries, Queries, "Queries")

// The data queries of a graphic object frame.
class TYClass_YQFrameQueries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQFrameQueries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQFrameQueries)
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 260; }
    quint16 GetClassChangeMsg() const override { return 305; }
    // The single queries that belong to no embedded layout.
    void TreeViewUI_CreateChildNodes() override;
};

#define TYClass_YQQueries_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_YQSingleQueries, SingleQueries, "SingleQueries")                                     \
    X(ENUM, 2, TY_PropertyByte, TYQ_SingleQueriesSort, SortType, SetSortType, "SortType")                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, ExecuteSequence, SetExecuteSequence, "ExecuteSequence")            \
    X(CHILD, 4, TYClass_YQSingleQueries, SequenceQueries, "SequenceQueries")

class TYClass_YQQueries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQQueries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQQueries)
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 305; }
};

enum TJoinLevel : quint8 { jl_Main = 0, jl_Level1 = 1, jl_Level2 = 2, jl_Level3 = 3 };

#define TYClass_TableRelation_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, TableName, SetTableName, "TableName")                             \
    X(ENUM, 2, TY_PropertyByte, TJoinLevel, JoinLevel, SetJoinLevel, "JoinLevel")                            \
    X(VALUE, 3, TY_PropertyString, String, PK1, SetPK1, "PK1")                                               \
    X(VALUE, 4, TY_PropertyString, String, PK2, SetPK2, "PK2")                                               \
    X(VALUE, 5, TY_PropertyString, String, FK1, SetFK1, "FK1")                                               \
    X(VALUE, 6, TY_PropertyString, String, FK2, SetFK2, "FK2")

class TYClass_TableRelation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableRelation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableRelation)
    void InitProperties() override;
};

#define TYClass_TableRelations_ITEMS(X) X(COLLECTION, TYClass_TableRelation, "")

class TYClass_TableRelations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableRelations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableRelations)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_TableRelation* RelationAt(int Index) const { return At<TYClass_TableRelation>(Index); }
    TYClass_TableRelation* AddRelation() { return AddClassToCollection<TYClass_TableRelation>(); }
    // The relation whose table is Prefix_LOC followed by "LOCREG", or null.
    TYClass_TableRelation* GetRelation_LOCREG() const;

    QString Prefix_LOC;
};
