// One object comparison between two databases, and the record pairing and
// table comparison its steps are built on.
#pragma once

#include "model/comparison/TY_QuarvoCompareObject.h"
#include "model/comparison/TY_QuarvoCompareSync.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QList>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_LoadedQuarvoObject;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Table;
class TYClass_TableStructure;
class TYClass_UGL_ObjectGroundDescription;

// What the comparison needs of an object-manager node: the user
// interface implements it over its object and object-query nodes.
class IQuarvoCompareNode {
public:
    struct TCompareNodeObject {
        QString Name;
        QString ProjectID;
        qint32 ObjectID = 0;
    };
    virtual TYClass_Database* CompareNodeDatabase() const = 0;
    // An object node's one object, or an object query's result objects (the
    // query run first when it has not run); false for any other node, and
    // for a query that did not run.
    virtual bool CompareNodeObjects(QList<TCompareNodeObject>& Objects) = 0;

protected:
    ~IQuarvoCompareNode() = default;
};

// The list objects are added to.
enum TAddObjectsTarget : quint8 { aot_Destination, aot_Source };

#define TYClass_QuarvoCompareProcessing_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_QuarvoCompareObjects, CompareObjects, "CompareObjects")

class TYClass_QuarvoCompareProcessing : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCompareProcessing, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCompareProcessing)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;

    // ---- The two lists and their links ------------------------------------------------------
    // Adds the node's objects to the list (the list takes the node's
    // database when it has none); a refused object is a line of
    // LoadObjectsMessages, which is emptied first.
    void AddObjectsFromYOM(IQuarvoCompareNode& Node, TAddObjectsTarget Target);
    // Deletes the objects selected in the list's view (the view asks); an
    // emptied list forgets its database.
    void RemoveSelectedYOMObjects(TAddObjectsTarget Target);
    // Links unlinked objects by "QUARVOGUID" (between two databases only),
    // "BID", "LONGNAME" and "SHORTNAME", in that order; whether one was linked.
    bool AutoConnectObjects();
    // Links the two; none, with the reasons in LoadObjectsMessages, when
    // their object types differ or either is linked already.
    TCollectionSyncItem* ManualConnectObjects(TYClass_LoadedQuarvoObject& Destination,
                                              TYClass_LoadedQuarvoObject& Source);
    // Discards the compare objects and compares every link anew.
    void AddCompareObjects();
    TYClass_QuarvoCompareObjects* GetCompareObjects() const { return CompareObjects(); }

    TYClass_Database* DestinationDatabase = nullptr;
    TYClass_Database* SourceDatabase = nullptr;
    TYClass_DBData_Object* DestinationDBData_Object() const { return FDestinationDBData_Object.get(); }
    TYClass_DBData_Object* SourceDBData_Object() const { return FSourceDBData_Object.get(); }
    // The loaded objects of a list (in its side's objects cache).
    TY_Quarvo* ListObjects(TAddObjectsTarget Target) const;
    QStringList LoadObjectsMessages;
    TCollectionSyncItems& SyncObjects() { return *FSyncObjects; }

    // ---- One linked pair -------------------------------------------------------------------
    // A compare object for the two objects (loaded with general data, layer
    // data and layer versions), with what differs; none (freed again) when
    // nothing does.
    TYClass_QuarvoCompareObject* AddCompareObject(const QString& DestinationName,
                                                  TYClass_QuarvoObject& Destination,
                                                  TYClass_QuarvoObject& Source, const QString& SourceName);
    // A general-data record element (3, 3) when the general data differ.
    static void CompareGeneralData(TYClass_QuarvoCompareObject& CompareObject,
                                   TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source);
    // The layer data group: the layer tables, the layer versions and the
    // boreholes of the ground description that differ; none when nothing does.
    static void CompareLayerData(TYClass_QuarvoCompareObject& CompareObject,
                                 TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source);
    // A table element under Parent for the table of that descriptor or
    // display data source when it differs (or one side lacks it), else none.
    static TYClass_QuarvoCompareElementTable*
    CompareObjectTable(const QString& Ident, TYClass_QuarvoObject& Destination,
                       TYClass_QuarvoCompareElement& Parent, qint16 TableType, TYClass_QuarvoObject& Source);

    // ---- Details and updates of the destination --------------------------------------------
    // Every detail and every update loads both objects anew by the IDs the
    // compare object keeps. The detail view's element: a record element with
    // fresh values, a table element with fresh records, for a class element
    // the destination's compare result tree (kept until CloseClassCompareView);
    // none for other elements.
    TY_Quarvo* PrepareElementDetails(TYClass_QuarvoCompareObject& CompareObject,
                                     TYClass_QuarvoCompareElement& Element);
    // Applies the actions of the elements (of that compare object) to the
    // destination object and saves it once; the source is never saved. A
    // record another user removed meanwhile raises 6156 and nothing is saved.
    void UpdateCompareObject(TYClass_QuarvoCompareObject& CompareObject,
                             const QList<TYClass_QuarvoCompareElement*>& Elements);
    void UpdateCompareElement(TYClass_QuarvoCompareElement& Element);
    // Frees a record's values; a record neither side holds any more (6, 6)
    // leaves the tree.
    static void CloseRecordCompareView(TYClass_QuarvoCompareElementRecord& Element);
    // After a table's records were updated: the deleted go, the state follows.
    static void AfterUpdateRecords(TYClass_QuarvoCompareElementTable& Element);
    void CloseClassCompareView();
    TY_Quarvo* DetailDestinationClass() const { return FCompareDestinationClass.get(); }
    TY_Quarvo* DetailSourceClass() const { return FCompareSourceClass.get(); }

    // ---- Records and tables ----------------------------------------------------------------
    // The key fields of a layer table (2, 19): its depth ("DEPTHTO" with
    // components, else "DEPTH"), or with ByCounter its component counter
    // "LAYERCNTR"; other tables have none, their records pair by position.
    static void BuildRecordKeyItems(const TYClass_TableStructure& Structure, bool ByCounter,
                                    TCompareItems& Keys);
    // The fields a comparison skips: the first two, "QUARVOGUID", the layer
    // and version bookkeeping of layer tables ("LAYERID", "LAYERCNTR" unless
    // compared by counter, "INTV").
    static void BuildIgnoredFieldList(const TYClass_TableStructure& Structure, bool ByCounter,
                                      QList<int>& Ignored);
    // The depth field of a layer table, else -1.
    static int GetSortFieldIndex(const TYClass_TableStructure& Structure);
    // The macro naming a layer record by its depth and unit, empty for other tables.
    static QString GetRecordDisplayMacro(const TYClass_TableStructure& Structure);
    // The key values joined; a depth without the trailing zeros of its
    // fraction ("2.50" and "2.5" pair).
    static QString GetRecordCompareIdent(const TYClass_Record& Record, const TCompareItems& Keys);
    // Every field not ignored holds the same stored text in both (or no
    // value in either).
    static bool RecordsEqual(const TYClass_Record& Destination, const TYClass_Record& Source,
                             const QList<int>& Ignored, const TYClass_TableStructure& Structure);
    // Pairs the records: the destination's in their order, each with the
    // first unpaired source record of its key, then the source records left.
    static void SyncTableRecords(const TYClass_Table& Destination, const TYClass_Table& Source,
                                 TCollectionSyncItems& Pairs, int SortFieldIndex, const QString& DisplayMacro,
                                 const TCompareItems& Keys);
    // Whether both tables hold equal records; with Pairs given all pairs are
    // made, without it the first difference ends the comparison.
    static bool CompareTableRecords(const TYClass_Table& Destination, const TYClass_Table& Source,
                                    bool ByCounter, const QString& DisplayMacro, TCollectionSyncItems* Pairs);
    // A record element for the pair under Parent, its states by presence and
    // equality.
    static TYClass_QuarvoCompareElementRecord* AddRecordElement(const TCollectionSyncItem& Pair,
                                                                const TYClass_TableStructure& Structure,
                                                                TYClass_QuarvoCompareElement& Parent,
                                                                const QList<int>& Ignored);
    // The table element's children become one record element per record
    // pair (a layer table's by depth).
    static void BuildTableRecordElements(TYClass_QuarvoCompareElementTable& Element,
                                         const TYClass_Table& Destination, const TYClass_Table& Source);
    // Two layer tables with components, main layer by main layer and
    // component by component (by counter). Without Element only whether they
    // are equal; with it the main-layer and sub-layer record elements are
    // built under it and the answer is true.
    static bool CompareComponentLayerTables(TYClass_QuarvoCompareElementTable* Element,
                                            const TYClass_Table& Source, const TYClass_Table& Destination);
    // The record element's values become one element per compared field,
    // sorted by long name, as an edit control shows them.
    static void BuildRecordValueElements(TYClass_QuarvoCompareElementRecord& Element,
                                         const TYClass_Table& Table, const TYClass_Record* Source,
                                         const TYClass_Record* Destination);

private:
    void LoadCompareObjectData(const TYClass_QuarvoCompareObject& CompareObject,
                               TYClass_QuarvoObject& Destination, TLTO_TabSet TableTypes,
                               TYClass_QuarvoObject& Source);
    void LoadCompareTables(const TYClass_QuarvoCompareObject& CompareObject,
                           const TYClass_QuarvoCompareElementTable& Element,
                           TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source,
                           TYClass_Table*& DestinationTable, TYClass_Table*& SourceTable);
    static void FindCompareTables(const TYClass_QuarvoCompareElementTable& Element,
                                  TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source,
                                  TYClass_Table*& DestinationTable, TYClass_Table*& SourceTable);
    static void FindGroundDescriptions(TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source,
                                       TYClass_UGL_ObjectGroundDescription*& DestinationGD,
                                       TYClass_UGL_ObjectGroundDescription*& SourceGD);
    static TYClass_Record* CreateCompareRecord(const TYClass_QuarvoCompareElementRecord& Element,
                                               TYClass_Table& Table, bool DestinationSide);
    void FindCompareRecords(TYClass_QuarvoCompareElementRecord& Element, TCompareElementAction Action,
                            TYClass_Table& DestinationTable, TYClass_Table& SourceTable,
                            TYClass_Record*& DestinationRecord, TYClass_Record*& SourceRecord) const;
    void PrepareGeneralDataDetails(TYClass_QuarvoCompareObject& CompareObject,
                                   TYClass_QuarvoCompareElementRecord& Element);
    TY_Quarvo* PrepareRecordDetails(TYClass_QuarvoCompareObject& CompareObject,
                                    TYClass_QuarvoCompareElementRecord& Element);
    void PrepareTableDetails(TYClass_QuarvoCompareObject& CompareObject,
                             TYClass_QuarvoCompareElementTable& Element);
    TY_Quarvo* PrepareClassDetails(TYClass_QuarvoCompareObject& CompareObject,
                                   TYClass_QuarvoCompareElementClass& Element);
    void UpdateGeneralData(TYClass_QuarvoCompareElementRecord& Element, TYClass_QuarvoObject& Destination,
                           TYClass_QuarvoObject& Source);
    void UpdateRecordElement(TYClass_QuarvoCompareElementRecord& Element, TYClass_QuarvoObject& Destination,
                             TYClass_QuarvoObject& Source);
    void UpdateTableElement(TYClass_QuarvoCompareElementTable& Element, TYClass_QuarvoObject& Destination,
                            TYClass_QuarvoObject& Source);
    void UpdateClassElement(TYClass_QuarvoCompareElementClass& Element, TYClass_QuarvoObject& Destination,
                            TYClass_QuarvoObject& Source);
    bool PrepareLayerVersionUpdate(TYClass_QuarvoCompareElementRecord& Element,
                                   TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source);
    void CopyTableRecords(TYClass_Table& Destination, const TYClass_Table& Source, qint32 Version) const;
    void ApplyRecordAction(TYClass_QuarvoCompareElementRecord& Element, TYClass_Table& Table,
                           const TYClass_Record& Source, TYClass_Record& Destination);

    QuarvoPtr<TYClass_QuarvoObject> FDetailDestinationQuarvoClass;
    QuarvoPtr<TYClass_QuarvoObject> FDetailSourceQuarvoClass;
    QuarvoPtr<TY_Quarvo> FCompareDestinationClass;
    QuarvoPtr<TY_Quarvo> FCompareSourceClass;
    void AddObject(TAddObjectsTarget Target, const IQuarvoCompareNode::TCompareNodeObject& Object);
    void ConnectPass(const QString& FieldName);

    QuarvoPtr<TYClass_DBData_Object> FDestinationDBData_Object;
    QuarvoPtr<TYClass_DBData_Object> FSourceDBData_Object;
    std::unique_ptr<TCollectionSyncItems> FSyncObjects;
};
