// The elements of one object comparison: what differs between an object of
// the destination database (the one an update changes) and its linked object
// of the source database (never written). A comparison lives in memory only,
// while its window is open; the classes are registered but never stored.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "core/TY_SmallRecords.h"

#include <QList>

class TYE_CustomTreeViewHandler;

// The kind of an element.
enum TCompareElementType : quint8 {
    CmpEl_Undefined,       // record value elements
    CmpEl_LayerDataGroup,  // the group "Layer data" of a compare object
    CmpEl_LayerVersion,    // one versioned layer description
    CmpEl_DataTable,
    CmpEl_Record,
    CmpEl_Class,  // a class held in a class-data table (a borehole of a ground description)
};

// What an update does with an element.
enum TCompareElementAction : quint8 {
    CmpElAction_Nothing,
    CmpElAction_Source2Dest,  // take the source data into the destination (add or overwrite)
    CmpElAction_DeleteDest,
    CmpElAction_Assign,         // make the destination equal to the source as a whole
    CmpElAction_UpdateDetails,  // apply the actions of the element's children
};

// The kind of a record element.
enum TCompareElementRecordType : quint8 {
    CmpRecType_GeneralData,
    CmpRecType_Simple,
    CmpRecType_Master,  // the title record of a layer version
    CmpRecType_ComponentMainLayer,
    CmpRecType_ComponentSubLayer,
};

class TYClass_QuarvoCompareElement;
class TYClass_QuarvoCompareElementRecord;
class TYClass_QuarvoCompareElementTable;

// Walks the child elements of one element that are of a class (or a
// descendant of it). The caller frees the enumerator.
class TChildClassElementEnumerator {
public:
    TChildClassElementEnumerator(const TY_Quarvo* ChildCompareElements, const TY_ClassInfo* ChildClassType)
        : FChildCompareElements(ChildCompareElements), FChildClassType(ChildClassType)
    {
    }
    bool MoveNext();
    TYClass_QuarvoCompareElement* Current() const { return FCurrent; }

private:
    const TY_Quarvo* FChildCompareElements;
    const TY_ClassInfo* FChildClassType;
    int FChildIndex = -1;
    TYClass_QuarvoCompareElement* FCurrent = nullptr;
};

// The enumerable view of an element's children of the wanted class, for
// range-for loops as well as for the enumerator.
class TChildClassElements {
public:
    explicit TChildClassElements(const TY_Quarvo* ChildCompareElements)
        : FChildCompareElements(ChildCompareElements)
    {
    }
    void SetChildClassType(const TY_ClassInfo* ChildClassType) { FChildClassType = ChildClassType; }
    std::unique_ptr<TChildClassElementEnumerator> GetEnumerator() const
    {
        return std::make_unique<TChildClassElementEnumerator>(FChildCompareElements, FChildClassType);
    }
    // The matching children, in order.
    QList<TYClass_QuarvoCompareElement*> Elements() const;
    auto begin() const
    {
        FList = Elements();
        return FList.begin();
    }
    auto end() const { return FList.end(); }

private:
    const TY_Quarvo* FChildCompareElements;
    const TY_ClassInfo* FChildClassType = nullptr;
    mutable QList<TYClass_QuarvoCompareElement*> FList;
};

#define TYClass_QuarvoCompareElement_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, ElementName, SetElementName, "ElementName")                       \
    X(ENUM, 2, TY_PropertyByte, TCompareElementType, ElementType, SetElementType, "ElementType")             \
    X(ENUM, 3, TY_PropertyByte, TClassCompareState, DestinationCompareState, SetDestinationCompareState,     \
      "DestinationCompareState")                                                                             \
    X(ENUM, 4, TY_PropertyByte, TClassCompareState, SourceCompareState, SetSourceCompareState,               \
      "SourceCompareState")                                                                                  \
    X(ENUM, 5, TY_PropertyByte, TCompareElementAction, ElementAction, SetElementAction, "ElementAction")     \
    X(CHILD, 6, TYClass_QuarvoCollection, ChildCompareElements, "ChildCompareElements")

// The base of every element; used as it is for the layer data group and the
// layer versions.
class TYClass_QuarvoCompareElement : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCompareElement, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCompareElement)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override { return ElementName(); }
    qint32 GetImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return ChildCount() > 0; }

    // The direct children.
    int ChildCount() const { return ChildCompareElements()->Count(); }
    TYClass_QuarvoCompareElement* Child(int Index) const;
    template <class T>
    T* AddChild()
    {
        return ChildCompareElements()->AddClassToCollection<T>();
    }
    // The children of Class (or a descendant of it), to walk.
    TChildClassElements& ChildClassElements(const TY_ClassInfo& Class);

    void SetCompareStates(TClassCompareState Destination, TClassCompareState Source);
    // (1, 1), or (6, 6): neither side holds it any longer.
    bool SameClassState() const;
    // Whether an element anywhere below is not in the same-class state.
    bool HasDifferentChildElements() const;
    // (1, 1) when nothing below differs.
    void CheckCompareState();
    // Data tables, records and classes: the kinds an update applies.
    bool IsUpdateElement() const;
    // Appends (not owned) every element below with an action, depth first;
    // not below an element whose destination data goes.
    void GetChildActionElements(QList<TYClass_QuarvoCompareElement*>& Elements) const;
    // Frees every element below whose destination data goes (with its node),
    // not descending below it.
    void RemoveDeletedDestChilds();
    // Frees the direct children of Class.
    void RemoveChildCompareElements(const TY_ClassInfo& Class);
    // Kept while the element is the root of a second view.
    void TreeViewUI_SaveHandler();
    void TreeViewUI_RestoreHandler();

    TYE_CustomTreeViewHandler* SaveTreeViewUI_Handler = nullptr;
    void* SaveTreeViewUI_TreeNode = nullptr;

private:
    std::unique_ptr<TChildClassElements> FChildClassElements;
};

// A record ID of the object tables: record IDs pass 32,767 in long layer
// tables, so the load keys hold whole 32-bit IDs.
#define TYClass_QuarvoCompareElementTable_ITEMS(X)                                                           \
    X(VALUE, 11, TY_PropertyInt16, Int16, TableType, SetTableType, "TableType")                              \
    X(VALUE, 12, TY_PropertyString, String, DestinationDescriptor, SetDestinationDescriptor,                 \
      "DestinationDescriptor")                                                                               \
    X(VALUE, 13, TY_PropertyString, String, SourceDescriptor, SetSourceDescriptor, "SourceDescriptor")       \
    X(VALUE, 14, TY_PropertyInt32, Int32, LoadDestinationRecordID, SetLoadDestinationRecordID,               \
      "LoadDestinationRecordID")                                                                             \
    X(VALUE, 15, TY_PropertyInt32, Int32, LoadSourceRecordID, SetLoadSourceRecordID, "LoadSourceRecordID")   \
    X(VALUE, 16, TY_PropertyString, String, DestinationLayerVersionDesc, SetDestinationLayerVersionDesc,     \
      "DestinationLayerVersionDesc")                                                                         \
    X(VALUE, 17, TY_PropertyString, String, SourceLayerVersionDesc, SetSourceLayerVersionDesc,               \
      "SourceLayerVersionDesc")

// A data table, or a layer version with its master table.
class TYClass_QuarvoCompareElementTable : public TYClass_QuarvoCompareElement {
    QUARVO_CLASS(TYClass_QuarvoCompareElementTable, TYClass_QuarvoCompareElement)
    QUARVO_ITEMS(TYClass_QuarvoCompareElementTable)
    void InitProperties() override;
    qint32 GetImageIndex() const override;

    // The structure a missing table is made with: every layer version's
    // table shares the first version's.
    QString StructureDescriptor() const;
    TYClass_QuarvoCompareElementRecord* GetLayerVersionMasterRecord() const;
    TYClass_QuarvoCompareElementTable* GetLayerVersionTable() const;
};

#define TYClass_QuarvoCompareElementRecord_ITEMS(X)                                                          \
    X(VALUE, 11, TY_PropertyInt32, Int32, DestinationRecordID, SetDestinationRecordID,                       \
      "DestinationRecordID")                                                                                 \
    X(VALUE, 12, TY_PropertyInt32, Int32, SourceRecordID, SetSourceRecordID, "SourceRecordID")               \
    X(ENUM, 13, TY_PropertyByte, TCompareElementRecordType, RecordType, SetRecordType, "RecordType")

class TYClass_QuarvoCompareElementRecord : public TYClass_QuarvoCompareElement {
    QUARVO_CLASS(TYClass_QuarvoCompareElementRecord, TYClass_QuarvoCompareElement)
    QUARVO_ITEMS(TYClass_QuarvoCompareElementRecord)
    void InitProperties() override;
    qint32 GetImageIndex() const override;

    bool HasDifferentRecordValues() const;
    // A value the destination holds and the source does not: applying the
    // record deletes it.
    bool HasDeleteDestinationRecordValues() const;
    void CheckRecordSameClassState();
    // After the whole record was written: its values equal, the record in
    // the state pair (State, State).
    void AfterFullUpdateRecord(TClassCompareState State);

    // The destination record's stored values when they were last read
    // (compared, shown or written); empty when unknown. An update refuses
    // to write over values another user changed since.
    QByteArray DestinationValuesHash;
};

class TYClass_Record;
// The hash of a record's stored values, field by field.
QByteArray CompareRecordValuesHash(const TYClass_Record& Record);

#define TYClass_QuarvoCompareElementRecordValue_ITEMS(X)                                                     \
    X(VALUE, 11, TY_PropertyInt16, Int16, FieldIndex, SetFieldIndex, "FieldIndex")                           \
    X(VALUE, 12, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                            \
    X(VALUE, 13, TY_PropertyString, String, FieldLong, SetFieldLong, "FieldLong")                            \
    X(VALUE, 14, TY_PropertyString, String, DestValue, SetDestValue, "DestValue")                            \
    X(VALUE, 15, TY_PropertyString, String, SourceValue, SetSourceValue, "SourceValue")

// The value of one field of a compared record; its kind stays undefined.
class TYClass_QuarvoCompareElementRecordValue : public TYClass_QuarvoCompareElement {
    QUARVO_CLASS(TYClass_QuarvoCompareElementRecordValue, TYClass_QuarvoCompareElement)
    QUARVO_ITEMS(TYClass_QuarvoCompareElementRecordValue)
    void InitProperties() override;
    qint32 GetImageIndex() const override;
};

#define TYClass_QuarvoCompareElementClass_ITEMS(X)                                                           \
    X(VALUE, 11, TY_PropertyInt16, Int16, TableType, SetTableType, "TableType")                              \
    X(VALUE, 12, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                         \
    X(VALUE, 13, TY_PropertyInt16, Int16, QuarvoClassID, SetQuarvoClassID, "QuarvoClassID")                  \
    X(VALUE, 14, TY_PropertyString, String, SearchID, SetSearchID, "SearchID")

// One class of a class-data table: a borehole of an object's ground
// description, found on both sides by its description-type macro.
class TYClass_QuarvoCompareElementClass : public TYClass_QuarvoCompareElement {
    QUARVO_CLASS(TYClass_QuarvoCompareElementClass, TYClass_QuarvoCompareElement)
    QUARVO_ITEMS(TYClass_QuarvoCompareElementClass)
    void InitProperties() override;
    qint32 GetImageIndex() const override;
};
