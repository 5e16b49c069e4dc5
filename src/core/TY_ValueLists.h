// The persistent value lists: the program's standard way to keep a list of
// IDs, texts or numbers inside a persistent object. Two storage shapes:
// - a property collection, whose items are values of one value class
//   without idents, in list order (TYClass_IDList, TYClass_StringList,
//   TYClass_FloatList);
// - an object collection of small objects with one value each
//   (TYClass_Strings of TYClass_String items).
// TYClass_MessageStack keeps queued message lines in a string list.
#pragma once

#include "core/TY_Quarvo.h"

#include <QChar>
#include <QList>
#include <QStringList>

// Unsigned 32-bit IDs (TY_PropertyWord32). Searches compare exactly and stop
// at the first hit.
#define TYClass_IDList_ITEMS(X) X(VALUES, TY_PropertyWord32, "ID")

class TYClass_IDList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_IDList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_IDList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // No clipboard operations.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Passed on to the nearest owning layout group, else layout report, as
    // the request for the objects of these IDs; nothing without either.
    void ListViewUI_AddClasses(TY_Quarvo* ListViewClasses) override;

    void AddID(quint32 ID);
    void AddIDs(const QList<qint32>& IDs);
    // Appends only an absent ID; true when appended.
    bool AddNotExistingID(quint32 ID);
    void AddFromList(const QList<qint32>& AList, bool ADuplicatesAllowed);
    // Idx -1 appends; otherwise 0..Count (else EArgumentOutOfRange).
    void AtInsertID(int Idx, quint32 ID);
    // Frees the first item with the ID; true when there was one.
    bool DeleteID(quint32 ID);
    bool HasID(quint32 ID) const { return IndexOfID(ID) >= 0; }
    int IndexOfID(quint32 ID) const;
    // EArgumentOutOfRange outside 0..Count-1.
    quint32 GetID(int Index) const;
    // Overwrites the ID at AIndex when there is one.
    bool SetIDValueAt(int AIndex, quint32 AValue);
    // The IDs in decimal, joined by the separator.
    QString GetSeparatedIDs(QChar Separator) const;
    // Replaces the list by the trimmed, non-empty parts of IDs. A part that is
    // no integer is skipped with IgnoreExceptions, else it raises
    // EVariantConvertError (the IDs before it stay). Every unsigned 32-bit
    // value GetSeparatedIDs writes is read back, and so are negative numbers
    // down to -2147483648 (kept as their 32-bit pattern).
    void SetSeparatedIDs(const QString& IDs, QChar Separator, bool IgnoreExceptions, bool SortIDs);
    // Replaces the list by the lines that are integers.
    void SetIDsFromList(const QStringList& List);
    // Clears List, then adds each ID in decimal.
    void GetIDsToList(QStringList& List) const;
    // Appends every ID.
    void CopyIds(QList<qint32>& ADestinationList) const;
    QList<quint32> IDs() const;
};

// Texts (TY_PropertyString).
#define TYClass_StringList_ITEMS(X) X(VALUES, TY_PropertyString, "String")

class TYClass_StringList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_StringList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_StringList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Under an object type: 476 and message 1946 "Tables"; else 0 and empty.
    qint32 GetImageIndex() const override;
    QString GetUserClassName() const override;
    // Under an object type the key of its core-table frame
    // ("TYFrame_CoreTableRefs", registered by the object types), else the
    // class itself.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // Adds every item (the values themselves) to the collector.
    void ListViewUI_AddClasses(TY_Quarvo* ListViewClasses) override;

    // Every string followed by CR LF.
    QString Text() const;
    // One item per line (CR LF, LF or CR end a line; a final line break adds
    // no empty line).
    void SetText(const QString& Value);
    void AddString(const QString& Value);
    // Idx -1 appends; otherwise 0..Count (else EArgumentOutOfRange).
    void AtInsertString(int Idx, const QString& Value);
    // EArgumentOutOfRange outside 0..Count-1.
    QString GetString(int Index) const;
    void SetString(int Index, const QString& Value);
    // Frees the first equal item; nothing when there is none.
    void DeleteString(const QString& Value, bool IgnoreCase);
    void ReplaceString(const QString& AOldValue, const QString& ANewValue, bool IgnoreCase);
    bool HasString(const QString& Value, bool IgnoreCase) const
    {
        return IndexOfString(Value, IgnoreCase) >= 0;
    }
    int IndexOfString(const QString& Value, bool IgnoreCase) const;
    // The first item "name=value" whose name equals Name ignoring case; -1 when none.
    int IndexOfName(const QString& Name) const;
    // The text after "Name="; empty when there is no such item.
    QString GetValue(const QString& Name) const;
    // A non-empty Value sets or appends "Name=Value"; an empty one frees the item.
    void SetValue(const QString& Name, const QString& Value);
    // For every item that begins with ConditionType (ignoring case), its text
    // after the first "=" (empty without one); List's count afterwards.
    int GetConditionList(const QString& ConditionType, QStringList& List) const;
    // True without conditions of the type; else whether AValue is one of them
    // (ignoring case).
    bool ConditionOR(const QString& ConditionType, const QString& AValue) const;
    // True without conditions of the type; else whether AValue contains, for
    // every condition, one of its comma-separated parts (ignoring case; an
    // empty part never matches).
    bool ConditionContains(const QString& ConditionType, const QString& AValue) const;
    // Appends the strings; with IgnoreDuplicates one the target already holds
    // (by TargetComparison, the target list's own) is not added again.
    void GetItems(QStringList& Items, bool IgnoreDuplicates,
                  Qt::CaseSensitivity TargetComparison = Qt::CaseInsensitive) const;
    void SetItems(const QStringList& Items);
    void AddItems(const QStringList& Items);
    // With ANoDuplicate a line already present (exactly equal) is skipped.
    void AddItems(const QStringList& AItems, bool ANoDuplicate);
    // The section Section under the program's key and Path becomes the
    // values "E0", "E1", ... (erased first, written as one change).
    void REGWriteStrings(const QString& Path, const QString& Section);
    // The list becomes the values "E0", "E1", ... up to the first missing
    // one, however many were written; an empty value is a line of the list.
    void REGReadStrings(const QString& Path, const QString& Section);
    // The text before the first "=" of every item that has one.
    void GetParamList(QStringList& List) const;
    QStringList Strings() const;
};

// Reals (TY_PropertyReal).
#define TYClass_FloatList_ITEMS(X) X(VALUES, TY_PropertyReal, "Value")

class TYClass_FloatList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FloatList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_FloatList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    // EArgumentOutOfRange outside 0..Count-1.
    double GetFloatValue(int AIndex) const;
    void SetFloatValue(int AIndex, double AValue);
};

#define TYClass_String_ITEMS(X)                                                                              \
    X(VALUE, 1, TY_PropertyString, String, GetStringValue, SetStringValue, "StringValue")

class TYClass_String : public TY_Quarvo {
    QUARVO_CLASS(TYClass_String, TY_Quarvo)
    QUARVO_ITEMS(TYClass_String)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetStringValue(); }
};

#define TYClass_Strings_ITEMS(X) X(COLLECTION, TYClass_String, "String")

class TYClass_Strings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Strings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Strings)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Message 1137 "Tables" under an object type, 10430 "Linked object
    // types" under an object-type comparison, else empty.
    QString GetUserClassName() const override;
    // 126 under an object-type comparison, else 0.
    qint32 GetImageIndex() const override;

    // EArgumentOutOfRange outside 0..Count-1.
    QString GetString(int AIndex) const;
    bool HasString(const QString& ASearchstring, bool AIgnoreCase) const;
    TYClass_String* AddString(const QString& AString);
    void AddStrings(const QStringList& AList, bool ADoClear);
    void AddStrings(const TYClass_StringList* AList, bool ADoClear);
    // Appends all values.
    void AsItems(QStringList& AList) const;
};

#define TYClass_MessageStack_ITEMS(X) X(CHILD, 1, TYClass_StringList, Messages, "Messages")

class TYClass_MessageStack : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MessageStack, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MessageStack)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    // Not stored. Set true: the messages are gone; set false: only the flag.
    bool Transmitted() const { return FTransmitted; }
    void SetTransmitted(bool Value);
    // Both append to Messages and clear Transmitted.
    void AddString(const QString& AValue);
    void AddItems(const QStringList& AList);

private:
    bool FTransmitted = false;
};
