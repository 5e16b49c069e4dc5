// What an object query found: the result objects (locations and measuring
// points by their 16-character IDs) with the projects they belong to, and the
// query configuration with its display options and stored definition records.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QHash>
#include <QStringList>
#include <vector>

enum TYQResultObjectType : quint8 { tmofot_location = 0, tmofot_mespoint = 1 };

#define TYClass_YQResultObject_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TYQResultObjectType, ObjectType, SetObjectType, "ObjectType")                \
    X(VALUE, 2, TY_PropertyString, String, ObjectIdent, SetObjectIdentValue, "ObjectIdent")                  \
    X(VALUE, 3, TY_PropertyString, String, VisName, SetVisName, "VisName")

class TYClass_YQResultObjects;

class TYClass_YQResultObject : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQResultObject, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQResultObject)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return VisName(); }
    qint32 GetImageIndex() const override;
    TY_Variant GetSortValue() const override;

    // Keeps the indexes of the owning list in step.
    void SetObjectIdent(const QString& Value);
    QString SVObjectID() const { return TQuarvoInvid::LocationKeyOf(ObjectIdent()); }
    QString PRJID() const { return TQuarvoInvid::ProjectOf(ObjectIdent()); }
    // 0 when characters 7-10 are no number.
    qint32 LocationID() const
    {
        qint32 id = 0;
        TQuarvoInvid::TryLocationIDOf(ObjectIdent(), id);
        return id;
    }
    QString INVID() const { return ObjectIdent(); }
    QString INVTYPE() const { return TQuarvoInvid::InvTypeOf(ObjectIdent()); }
    bool FullLocationIDCalulated() const { return INVTYPE() != QLatin1StringView("???"); }

    QString ExtendedInfo;
    bool KeepSequence = false;
    // The single query whose run found the object (not owned; followed only
    // while it is still one of its object query's single queries).
    const TYClass_YQSingleQuery* FoundBy = nullptr;
};

#define TYClass_YQResultObjects_ITEMS(X) X(COLLECTION, TYClass_YQResultObject, "")

// The owning list keeps two indexes in step with its items: the whole ID
// (FindObject) and its first 10 characters (FindLocationObject), so that the
// duplicate check of a run costs no search.
//
// A run's result stays in compact rows (the key, the shown name, the single
// query that found it) and becomes objects only when one of them is asked
// for as an object (ObjectAt, FindObject, FindLocationObject, Add...Object)
// or the list is stored, compared, shown as a tree or changed by the
// generic operations of collections: a result of 100,000 locations takes a
// few dozen bytes each until then. Rows and objects are never both held;
// the row accessors below answer for either.
class TYClass_YQResultObjects : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQResultObjects, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQResultObjects)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // The generic paths see objects: they are made first.
    void BeforeTGStore() override;
    void Compare_BeforeCompare() override;
    void TreeViewUI_CreateChildNodes() override;
    // A copy keeps the source's rows as rows.
    void AssignRuntime(const TY_Quarvo* Source) override;

    TYClass_YQResultObject* ObjectAt(int Index) const;
    // The number must lie in 0..9999 and the project ID pass the project-ID
    // rule (5931 with the ID otherwise).
    TYClass_YQResultObject* AddLocationObject(const QString& PrjID, qint32 LocID, const QString& VisName);
    TYClass_YQResultObject* AddLocationObject(const QString& ObjectID, const QString& VisName);
    TYClass_YQResultObject* AddMesPointObject(const QString& INVID, const QString& VisName);
    TYClass_YQResultObject* FindObject(TYQResultObjectType ObjectType, const QString& ObjectID) const;
    TYClass_YQResultObject* FindLocationObject(const QString& PrjID, qint32 LocID) const;
    TYClass_YQResultObject* FindMesPointObject(const QString& INVID) const
    {
        return FindObject(tmofot_mespoint, INVID);
    }

    // ---- The result as rows (objects are not made) ----
    int ObjectCount() const { return FObjectsMade() ? Count() : int(FRows.size()); }
    TYQResultObjectType ObjectTypeAt(int Index) const;
    QString ObjectIdentAt(int Index) const;
    QString VisNameAt(int Index) const;
    const TYClass_YQSingleQuery* FoundByAt(int Index) const;
    QString PRJIDAt(int Index) const;
    // 0 when characters 7-10 are no number.
    qint32 LocationIDAt(int Index) const;
    QString INVTYPEAt(int Index) const { return TQuarvoInvid::InvTypeOf(ObjectIdentAt(Index)); }
    bool KeepSequenceAt(int Index) const;
    void SetKeepSequenceAt(int Index, bool Keep);
    // As the Add...Object, answering the position: -1 for none.
    int AddLocationRow(const QString& PrjID, qint32 LocID, const QString& VisName,
                       const TYClass_YQSingleQuery* FoundBy);
    int AddMesPointRow(const QString& INVID, const QString& VisName, const TYClass_YQSingleQuery* FoundBy);
    // As FindObject and FindLocationObject: the position, -1 for none.
    int FindObjectIndex(TYQResultObjectType ObjectType, const QString& ObjectID) const;
    int FindLocationIndex(const QString& PrjID, qint32 LocID) const;
    void RemoveAt(int Index);
    // Removes the objects of the positions (any order), indexing again once.
    void RemoveAt(QList<int> Indexes);
    // The collections' stable sort by the shown name (case ignored), as
    // SortUp(true); Descending gives that order backwards, as SortDown(true).
    void SortByName(bool Descending);
    // Makes the objects of the rows (nothing when they are made already).
    void MakeObjects() const;

    // Ignoring case, as the project list finds its projects.
    bool UseThisProject(const QString& PrjID) const;
    bool OnlyLocations() const;
    bool OnlyMesPoints() const;
    void GetObjectIDs(QStringList& Items) const;
    void GetObjectIDs(QStringList& Items, QStringList* DictionaryNames, const QString& InvType) const;
    void GetObjectIDsDictionary(QStringList& DictionaryNames) const;
    void GetObjectINVTypes(QStringList& InvTypesList) const;
    void ResetKeepSequence();
    void RemoveUnkeepedSequenceObjects();
    // Frees every object and row and empties the indexes.
    void ClearObjects();
    void ReIndex();

private:
    friend class TYClass_YQResultObject;
    TYClass_YQResultObject* AddObject(TYQResultObjectType Type, const QString& ID, const QString& VisName);
    // Positions, not pointers: a list changed behind the indexes' back (a
    // load, a copy, an item moved or freed by the generic operations) is
    // noticed at the next look-up, which then indexes again.
    void IndexAt(int Position);
    void EnsureIndexed() const;
    int Lookup(const QHash<QString, int>& Index, const QString& Key, TYQResultObjectType Type,
               bool WholeID) const;
    mutable QHash<QString, int> FByID;        // type + ID -> first position
    mutable QHash<QString, int> FByLocation;  // first 10 characters of a location -> first position
    mutable int FIndexedCount = 0;

    // ---- Rows ----
    // A location added by project and number keeps the project ID (shared by
    // the rows of a project) and the number; every other object its whole ID.
    struct TRow {
        QString Key;
        QString VisName;
        const TYClass_YQSingleQuery* FoundBy = nullptr;
        qint32 Location = -1;
        quint32 IDHash = 0;
        quint32 LocationHash = 0;
        TYQResultObjectType Type = tmofot_location;
        bool KeepSequence = false;
    };
    bool FObjectsMade() const { return FRows.empty(); }
    QString RowIdent(const TRow& Row) const;
    int AddRow(TRow Row);
    void IndexRow(int Position, const QString& Ident);
    void IndexRows();
    int FindRow(const std::vector<quint32>& Slots, quint32 Hash, QStringView Key, bool WholeID,
                TYQResultObjectType Type) const;

    std::vector<TRow> FRows;
    // Open addressing, at most half full: 0 a free slot, else the position + 1
    // of the first row of a key; by the whole ID and by the location key.
    std::vector<quint32> FRowsByID, FRowsByLocation;
    // The project IDs the rows share.
    QHash<QString, QString> FRowProjects;
};

#define TYClass_YQResult_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_YQResultObjects, Objects, "Objects")                                                 \
    X(CHILD, 2, TYClass_ProjectList, Projects, "Projects")

class TYClass_YQResult : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQResult, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQResult)
    void InitProperties() override;

    int CheckAddProject(const TYClass_ProjectParams& PrjParams);
    void Clear();
    void DeleteUnUsedProjects();
};

#define TYClass_YQConfigSysExecute_ITEMS(X)                                                                  \
    X(ENUM, 1, TY_PropertyByte, TYQ_QueryParentNodeType, ParentNodeType, SetParentNodeType,                  \
      "ParentNodeType")                                                                                      \
    X(CHILD, 2, TYClass_StringList, NodeConditions, "NodeConditions")                                        \
    X(VALUE, 3, TY_PropertyByte, Boolean, OnlyIfResultsExists, SetOnlyIfResultsExists,                       \
      "OnlyIfResultsExists")                                                                                 \
    X(VALUE, 4, TY_PropertyInt32, Int32, OrderID, SetOrderID, "OrderID")

class TYClass_YQConfigSysExecute : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQConfigSysExecute, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQConfigSysExecute)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 305; }
};

#define TYClass_YQConfigYOM_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyByte, Boolean, AllowOpenChildNodes, SetAllowOpenChildNodes,                       \
      "AllowOpenChildNodes")                                                                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, DetailsForChildsNodes, SetDetailsForChildsNodes,                   \
      "DetailsForChildsNodes")                                                                               \
    X(CHILD, 3, TYClass_IDList, MethodListQuery, "MethodListQuery")                                          \
    X(CHILD, 4, TYClass_IDList, MethodListResultObjects, "MethodListResultObjects")

class TYClass_YQConfigYOM : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQConfigYOM, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQConfigYOM)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 305; }

    // An empty list offers every method.
    bool IsHiddenQueryMethod(quint32 MethodVUID) const;
    bool IsHiddenResultObjectsMethod(quint32 MethodVUID) const;
};

#define TYClass_YQConfig_ITEMS(X)                                                                            \
    X(CHILD, 1, TYClass_StringList, QueryConditions, "QueryConditions")                                      \
    X(CHILD, 2, TYClass_YQConfigSysExecute, ConfigSysExecute, "ConfigSysExecute")                            \
    X(CHILD, 3, TYClass_YQConfigYOM, ConfigYOM, "ConfigYOM")

class TYClass_YQConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 305; }
};

#define TYClass_YQQueryDef_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyInt32, Int32, ID, SetID, "ID")                                                    \
    X(VALUE, 2, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 3, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 4, TY_PropertyString, String, Owner, SetOwner, "Owner")                                         \
    X(ANY_CHILD, 5, YQQuery, "YQQuery")

class TYClass_YQQueryDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQQueryDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQQueryDef)
    void InitProperties() override;
};

#define TYClass_YQQueryDefs_ITEMS(X) X(COLLECTION, TYClass_YQQueryDef, "")

class TYClass_YQQueryDefs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQQueryDefs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQQueryDefs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};
