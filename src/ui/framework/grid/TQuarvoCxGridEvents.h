// The events through which the owner of a record grid takes part in
// validation, drawing and record operations: plain callables, since most of
// them answer through out parameters. An unset event means the owner has no
// say; every caller has its default. Each starts with the table view.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

// Forward declarations are enough here, since these types appear only behind pointers and
// references in the signatures. A handler that looks inside one of them needs the include in its
// own source.
class TDictionaryQueryRestriction;
class TQuarvoCxTableView;
class TTY_ValidInfo;
class TYClass_FieldDef;
class TYClass_IDList;
class TYClass_Record;
class TYClass_Table;

enum TQuarvoRecord_PostType : quint8 { RecordPost_Insert, RecordPost_Update };
// The kinds of the link dialog of a link column's button: the parent of the
// record ("INVIDT"), or a linked child.
enum TLinkDialogType : quint8 { ldt_Parent, ldt_Child };

// A default-constructed set has every event empty. Calling an empty std::function throws
// std::bad_function_call, so a caller must test an event before it invokes it.
struct TQuarvoCxGridEvents {
    using View = TQuarvoCxTableView*;
    std::function<void(View, TYClass_Table*, TYClass_Record*, const QList<int>& Fields, TTY_ValidInfo&)>
        YGrid_OnRecordValidate;
    // CellText is a reference, so a handler can replace the text as well as judge it. CellDate
    // comes by value, so a change to it stays inside the handler.
    std::function<void(View, TYClass_Record*, int FieldIndex, QString& CellText, double CellDate,
                       TTY_ValidInfo&)>
        YGrid_OnCellValidate;
    std::function<void(View, TYClass_Table*, TYClass_Record*, TTY_ValidInfo&)> YGrid_OnRecordWarning;
    std::function<void(View, TYClass_Table*, TYClass_Record*, TQuarvoRecord_PostType)> YGrid_OnRecordPost;
    std::function<void(View, TYClass_Table*, TYClass_Record*, int FieldIndex)> YGrid_OnFocusedRecordChanged;
    std::function<void(View, TYClass_Table*, TYClass_Record*, int FieldIndex)> YGrid_OnFocusedItemChanged;
    // Allow is the only answer, as the function returns nothing. The caller has to set it before
    // the call, because a handler that doesn't care leaves it as it was.
    std::function<void(View, TYClass_Table*, TYClass_Record* Current, bool& Allow)>
        YGrid_OnBeforeInsertRecord;
    std::function<void(View, TYClass_Table*, TYClass_Record* NewRecord, bool Duplicated)>
        YGrid_OnAfterInsertRecord;
    // BarCode is read-only; the handler answers through FocusField and RecordComplete, so both
    // need a value before the call.
    std::function<void(View, TYClass_Table*, TYClass_Record*, const QString& BarCode, int& FocusField,
                       bool& RecordComplete)>
        YGrid_OnAddBarCodeRecord;
    // The copy comes before its source. Both have the same type, so swapped arguments would
    // compile and the handler would write to the wrong record.
    std::function<void(View, TYClass_Record* Duplicate, TYClass_Record* Source, bool WithDetails)>
        YGrid_OnAfterDuplicateRecord;
    std::function<void(View, TYClass_Table*, TYClass_Record*, bool& Allow)> YGrid_OnBeforeDeleteRecord;
    std::function<void(View, TYClass_Table*)> YGrid_OnAfterDeleteRecord;
    std::function<bool(View, TYClass_Table*)> YGrid_OnDeleteRecords;
    std::function<void(View, TYClass_Record*, bool& Allow)> YGrid_OnFilterRecord;
    std::function<void(View, TYClass_Table*, TYClass_Record*, int FieldIndex, bool& Allow)>
        YGrid_OnCanEditCell;
    // The two lists are passed as pointers to the same type, calculated fields first; mixing them
    // up compiles without complaint.
    std::function<void(View, TYClass_Table*, TYClass_Record*, int FieldIndex,
                       TYClass_IDList* CalculatedFields, TYClass_IDList* DictionaryRefreshFields,
                       QString& CalculationMessage)>
        YGrid_OnFieldContentChanged;
    std::function<void(View, TYClass_Record*)> YGrid_OnRecordCancel;
    std::function<bool(View, TLinkDialogType, QString& InventoryID, QString& InventoryText)>
        YGrid_OnDefineLink;
    std::function<bool(View, TYClass_Record*, int FieldIndex, QString& Content)> YGrid_OnUserBtnContent;
    // This shares its signature with YGrid_OnCellXColor, so the compiler won't notice a handler
    // assigned to the wrong one.
    std::function<bool(View, TYClass_Record*, TYClass_FieldDef*, int FieldIndex, QColor& Color)>
        YGrid_OnCellFrameColor;
    std::function<bool(View, TYClass_Record*, TYClass_FieldDef*, int FieldIndex, QColor& Color)>
        YGrid_OnCellXColor;
    // Nothing is returned to say whether the handler acted. The four references must hold usable
    // values on entry, and a handler changes just those it wants to differ.
    std::function<void(View, TYClass_Record*, TYClass_FieldDef*, int FieldIndex, bool OddRow,
                       QColor& Background, QColor& TextColor, QString& FontName, QFont& FontStyle)>
        YGrid_OnCellDrawOptions;
    std::function<void(View, TYClass_Record*, int FieldIndex, QString& Hint)> YGrid_OnCellHint;
    std::function<void(View)> YGrid_OnSearchColumnEvent;
    std::function<void(View, TYClass_Record*, int FieldIndex, const QRect& CellRect)> YGrid_OnCellClick;
    std::function<void(View, TYClass_Record*, int FieldIndex, const QRect& CellRect)> YGrid_OnCellDblClick;
    std::function<bool(View, TYClass_Table*, TYClass_Record*, int FieldIndex, TDictionaryQueryRestriction&)>
        YGrid_OnDictionaryRestriction;
    // No table or record is passed: the handler knows the group by its index and caption alone.
    std::function<void(View, int GroupIndex, const QString& GroupCaption)> YGrid_OnGroupRowCreateObjectGroup;
};
