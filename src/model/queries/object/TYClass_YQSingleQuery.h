// One SQL statement of an object query in the making: its tables, template
// definition, where clause, visual fields, orders, result fields and
// alternative SQL command; it renders its own SQL fragments (joins, ORDER BY,
// template restriction, template parameters, owner names). Values from a user
// or a stored query come out bound (TYQ_SQLFragment).
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Quarvo.h"
#include "data/tables/records/TY_Record.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <QStringList>

class TYClass_Table;
class TYClass_PreSelection;

enum TYQ_SingleQueryType : quint8 {
    yqsqt_DefaultJoin = 0,
    yqsqt_UserJoin = 1,
    yqsqt_UserSQL = 2,
    yqsqt_UserTemplate = 3,
};

enum TYQ_QueryParentNodeType : quint8 {
    yqqn_Database = 0,
    yqqn_DatabaseQueries = 1,
    yqqn_Project = 2,
    yqqn_ProjectQueries = 3,
    yqqn_Location = 4,
    yqqn_Mespoint = 5,
};

// What an object query yields.
enum TYQ_QueryResultType : quint8 { yqqrt_loc = 0, yqqrt_mes = 1 };

enum TYQ_DetectTableStructureOption : quint8 {
    dtsopt_LongTableNames = 0,
    dtsopt_DetectExternalTimeStampFields = 1,
    dtsopt_DetectQuarvoTablesOnly = 2,
};
using TYQ_DetectTableStructureOptions = quint32;

enum TYQ_TemplateFields : quint8 { templateFields_Where = 0, templateFields_Dest = 1 };

#define TYClass_YQTable_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, TableName, SetTableName, "TableName")

class TYClass_YQTable : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQTable, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQTable)
    void InitProperties() override;
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& Value) override { SetTableName(Value); }
    qint32 GetImageIndex() const override;
    qint32 GetHelpClassID(int ReferenzType) const override;
    quint16 GetClassChangeMsg() const override { return 306; }
};

#define TYClass_YQTables_ITEMS(X) X(COLLECTION, TYClass_YQTable, "")

class TYClass_YQTables : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQTables, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQTables)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQTable* TableAt(int Index) const { return At<TYClass_YQTable>(Index); }
    void GetTableNames(QStringList& AList) const;
    QStringList TableNames() const;
    TYClass_YQTable* AddTable(const QString& TableName);
    void AddTables(const QStringList& List);
    // "T1.*,T2.*"; every name must pass the table-name rule (6931).
    QString TablesSelectAll() const;
    bool HasTable(const QString& TableName) const;
    QString GetFullMESTableName(const QString& ATableSetPrefix, const QString& AInvType) const;
    // Text with DBOwner put in front of every table name of the list, as a
    // whole identifier outside literals and comments and never after ".",
    // longest names first; unchanged for an empty owner.
    QString AddDBOwnerNames(const QString& DBOwner, const QString& Text) const;
};

// The same rule for any list of table names.
QString YQ_AddDBOwnerNames(const QStringList& TableNames, const QString& DBOwner, const QString& Text);

// One cached result table of a frame object.
class TLoadedSingleQueryResult : public TObject {
public:
    TLoadedSingleQueryResult();
    ~TLoadedSingleQueryResult() override;
    quint8 ResultObjectType = 0;
    QString ResultINVID;
    QuarvoPtr<TYClass_Table> ResultTable;
};

class TLoadedSingleQueryResults : public TQuarvoObjectCollectionBase<TLoadedSingleQueryResult> {
public:
    TLoadedSingleQueryResult* AddResult(quint8 ObjectType, const QString& ObjectID);
    // Exactly that type and ID (case-sensitive), or null.
    TLoadedSingleQueryResult* FindResult(quint8 ObjectType, const QString& ObjectID) const;
    void ClearEmptyINVIDResults();
};

#define TYClass_YQSingleQuery_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")                             \
    X(ENUM, 2, TY_PropertyByte, TYQ_SingleQueryType, QueryType, SetQueryType, "QueryType")                   \
    X(CHILD, 3, TYClass_YQTables, Tables, "Tables")                                                          \
    X(CHILD, 4, TYClass_YQTemplateDef, TemplateDef, "TemplateDef")                                           \
    X(CHILD, 5, TYClass_YQWhere, Where, "Where")                                                             \
    X(CHILD, 6, TYClass_YQVisuals, Visuals, "Visuals")                                                       \
    X(CHILD, 7, TYClass_YQUserSQL, UserSQL, "UserSQL")                                                       \
    X(VALUE, 8, TY_PropertyByte, Boolean, PreviewTableValues, SetPreviewTableValues, "PreviewTableValues")   \
    X(VALUE, 9, TY_PropertyString, String, QueryDescription, SetQueryDescription, "QueryDescription")        \
    X(CHILD, 10, TYClass_YQOrders, Orders, "Orders")                                                         \
    X(CHILD, 11, TYClass_YQResultFields, ResultFields, "ResultFields")                                       \
    X(VALUE, 12, TY_PropertyByte, Boolean, AndTreeValue, SetAndTree, "AndTree")                              \
    X(VALUE, 13, TY_PropertyString, String, VisualMacro, SetVisualMacro, "VisualMacro")                      \
    X(VALUE, 14, TY_PropertyString, String, VisualUpdateMacro, SetVisualUpdateMacro, "VisualUpdateMacro")    \
    X(VALUE, 15, TY_PropertyByte, Boolean, DetectDateTimeFields, SetDetectDateTimeFields,                    \
      "DetectDateTimeFields")

class TYClass_YQSingleQuery : public TY_Quarvo, public IQuarvoQueryAndTree {
    QUARVO_CLASS(TYClass_YQSingleQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQSingleQuery)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 305; }
    QString GetUniqueCollectionItemName() const override { return QueryName(); }
    void SetUniqueCollectionItemName(const QString& AName) override { SetQueryName(AName); }
    bool CollectionCompareItemID(QString& ID) override;
    void AfterAddCollectionItem() override;
    void TreeViewUI_CreateChildNodes() override;
    // Among the queries of a graphic object frame, the key of their frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // A name no sibling in the holding list has (ignoring case): " (n)" is
    // added when another has it; the siblings keep theirs.
    void CheckUniqueNames();

    bool AndTree() const override { return AndTreeValue(); }
    // The help IDs of the children.
    void InitHelp() override;

    bool IsInEmbeddedLayout() const { return EmbeddedLayoutLayer != -1; }
    TYQ_DetectTableStructureOptions DetectTableStructureOptions() const;

    // ---- SQL fragments (T0 is the first name of TabList) ----
    // Each table name must pass the table-name rule and the project ID the
    // project-ID rule; the ID is bound.
    TYQ_SQLFragment GetProjectJoinedWhere(const QString& ProjectID, const QStringList& TabList) const;
    QString GetDatabaseJoinedWhere(const QStringList& TabList) const;
    TYQ_SQLFragment AppendWhere(const TYQ_SQLFragment& ExistWhere, TYQ_QueryBuildSQLOptions Options) const;
    QString GetVisualAndOrderOrderBy(bool ForYOM) const;
    QString GetVisualAndOrderOrderBy(bool ForYOM, const QStringList& AFieldList) const;
    QString GetOrderBy(TYQ_QueryResultType ResultType, const QStringList& TabList) const;
    // The IDs are checked (5931) and bound, the where fields must be field
    // names; the preview form names the macros and binds nothing.
    TYQ_SQLFragment GetUserTemplateObjIDWhere(TYQ_QueryParentNodeType NodeType, const QString& ATemplateObjID,
                                              bool AsPreview) const;
    void GetVisualSelectList(QStringList& List) const;
    // For a user template: "SELECT", "FROM", "WHERE" and "ORDER BY" with
    // their texts (the WHERE text in its display form), and the bound where
    // clause in BoundWhere when given.
    void GetTemplateSQLParams(const QString& DBOwner, QStringList& Items,
                              TYQ_SQLFragment* BoundWhere = nullptr);
    // The alternative SQL command, or 2566 unless it begins with SELECT,
    // EXEC or TRANSFORM.
    QString CheckAlternateSQL() const;
    void ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID);
    // True when the text is a field function; AField then the field it uses.
    bool CheckFieldFunction(const QString& ATabFieldName, QString& AField) const;

    // ---- Template set-up ----
    void SetDefaultTemplateFieldsToTable(const QString& ATableName, TYQ_TemplateFields WhatFields);
    void InitLocRegQuery(const QString& ATableSetPrefix);

    // ---- Frame results ----
    void GetActFrameResult(quint8 ActFrameObjectType, const QString& ActFrameObjectID,
                           const TYClass_PreSelection* PreSelection, const QString& TableSelectionString,
                           TSVO_InterpretationTypes Options, TYClass_Table& ResultTable) const;
    void AddActResultStructure(quint8 ActFrameObjectType, const QString& ActFrameObjectID,
                               TYClass_Table& ResultTable) const;
    void ClearLoadedResults() { LoadedResults.FreeAll(); }

    // ---- Run-time fields ----
    QString TempTemplateName;
    QString TempTemplateTabs;
    QString TempTemplateLocType;
    QString TempTemplateTabDesc;
    qint32 TempTemplateTabType = 0;
    qint32 Inserted = 0;
    qint32 RecCnt = 0;
    QString LastExecuteSQL;
    bool YOMBuildMethod = false;
    QString ParentTemplateObjID;
    TYQ_QueryParentNodeType ParentNodeType = yqqn_Database;
    TLoadedSingleQueryResults LoadedResults;
    qint32 EmbeddedLayoutLayer = -1;
    QStringList PortalFieldList;
    QStringList PortalQueryParams;
    QString PortalObjectType;
    qint32 PortalObjectQueryType = -1;
    // The last portal request was refused: the query reads nothing until the next one.
    bool PortalRequestRefused = false;
};

// The key the frame of a graphic object frame's queries is registered under;
// never made.
class TYFrame_YQSingleQueryGraphicFrame : public TYClass_YQSingleQuery {
    QUARVO_CLASS(TYFrame_YQSingleQueryGraphicFrame, TYClass_YQSingleQuery)
};
