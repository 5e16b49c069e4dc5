// The data-sequence types of one object type: for each sequence kind (cone
// penetration tests, design profiles, general soundings) a list of types,
// each with the field definition of its values (unit, decimals) and the
// sequence names that map to it. One holder per object type, kept in
// SYSLIB + descriptor + "_SNDTYPES.SYS" as class XML.
#pragma once

#include "core/TY_Quarvo.h"

#include <QList>

class TYClass_FieldDef;

// The sequence kinds, one list each.
enum class TDataSequenceKind : quint8 { dsk_CPT = 0, dsk_DP = 1, dsk_GD = 2 };

// SNDName: The sequence name as the measuring files carry it.
// DisplayName: The name shown for it.
// ParDesc: Its default description.
// FDBB_ID: Its number in the exchange catalogue; 0: none.
#define TYClass_DataSequenceNameObj_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, SNDName, SetSNDName, "SNDName")                                   \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 3, TY_PropertyString, String, ParDesc, SetParDesc, "ParDesc")                                   \
    X(VALUE, 4, TY_PropertyInt32, Int32, FDBB_ID, SetFDBB_ID, "FDBB_ID")

class TYClass_DataSequenceNameObj : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSequenceNameObj, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSequenceNameObj)
    void InitProperties() override;
};

#define TYClass_DataSequenceNameObjs_ITEMS(X) X(COLLECTION, TYClass_DataSequenceNameObj, "")

class TYClass_DataSequenceNameObjs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSequenceNameObjs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSequenceNameObjs)
    void InitProperties() override;

    TYClass_DataSequenceNameObj* NameObj(int Index) const;
    // The name object of that sequence name (ignoring case), or null.
    TYClass_DataSequenceNameObj* FindSNDName(const QString& ASNDName) const;
    // Appends the display name of every item, in order.
    void List_AddDisplayNames(QStringList& AList) const;
};

// Name: The type's name.
// DSTypeGUID: The identity of the type, which stored sequences refer to.
// FieldDef: The field definition of the sequence values.
// DataSequenceNameObjs: The sequence names of the type.
#define TYClass_DataSequenceType_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, DSTypeGUID, SetDSTypeGUID, "DSTypeGUID")                          \
    X(CHILD, 3, TYClass_FieldDef, FieldDef, "FieldDef")                                                      \
    X(CHILD, 4, TYClass_DataSequenceNameObjs, DataSequenceNameObjs, "DataSequenceNameObjs")

class TYClass_DataSequenceType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSequenceType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSequenceType)
    void InitProperties() override;

    TYClass_DataSequenceNameObjs* GetDataSequenceNameObjs() const { return DataSequenceNameObjs(); }
};

#define TYClass_DataSequenceTypes_ITEMS(X) X(COLLECTION, TYClass_DataSequenceType, "")

class TYClass_DataSequenceTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSequenceTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSequenceTypes)
    void InitProperties() override;

    TYClass_DataSequenceType* SequenceType(int Index) const;
    // The type of that GUID, or null.
    TYClass_DataSequenceType* FindDSTypeGUID(const QString& AGUID) const;
    // The type that lists that sequence name, with its name object; null when none.
    TYClass_DataSequenceType* FindBySNDName(const QString& ASNDName,
                                            TYClass_DataSequenceNameObj** ANameObj = nullptr) const;
    // True when no name object of the list's types other than AItem uses the
    // sequence name (ignoring case), or, for FDBB_ID, the number; 0 is no number.
    bool CheckUniqueSNDName(const TYClass_DataSequenceNameObj* AItem, const QString& ASNDName) const;
    bool CheckUniqueFDBB_ID(const TYClass_DataSequenceNameObj* AItem, qint32 AFDBB_ID) const;
};

// DataSequenceTypesCPT, DataSequenceTypesDP, DataSequenceTypesGD: The types of each kind.
#define TYClass_DataSequenceTypesHolder_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_DataSequenceTypes, DataSequenceTypesCPT, "DataSequenceTypesCPT")                     \
    X(CHILD, 2, TYClass_DataSequenceTypes, DataSequenceTypesDP, "DataSequenceTypesDP")                       \
    X(CHILD, 3, TYClass_DataSequenceTypes, DataSequenceTypesGD, "DataSequenceTypesGD")

// The name of the file of an object type's data-sequence types.
QString DataSequenceTypesFileName(const QString& AObjectTypeDesc);

class TYClass_DataSequenceTypesHolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DataSequenceTypesHolder, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DataSequenceTypesHolder)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    TYClass_DataSequenceTypes* GetList(TDataSequenceKind AKind) const;
    // The types of one kind into AList (not owned by the list).
    void GetListBySNDType(TDataSequenceKind AKind, QList<TYClass_DataSequenceType*>& AList) const;
    int CountTypes() const;

    // The field definition of the type of that GUID, of any kind; null when none.
    TYClass_FieldDef* FindDataSequenceTypeFieldDef(const QString& ATypeGUID) const;
    // The display name of the sequence name in the kind's types; empty when none.
    QString FindDisplayName(const QString& ASNDName, TDataSequenceKind AKind) const;
    bool HasSNDName(const QString& ASNDName, TDataSequenceKind AKind) const;
    // Of the first type of any kind that lists the sequence name; empty when none.
    QString FindDSTypeGUIDBySNDName(const QString& ASNDName) const;
    QString FindParDescBySNDName(const QString& ASNDName) const;
    // The unit symbol and format of that type's field in the unit system.
    QString GetUnitSymbol(const QString& ASNDName, const QString& AUnitSystem) const;
    QString GetUnitFmt(const QString& ASNDName, const QString& AUnitSystem) const;
    // For the type of that GUID: its unit symbol in the unit system and the
    // display name of the sequence name (the name itself when the type does
    // not list it). False, with both emptied, when there is no such type.
    bool PrepareDataSeqInfo(const QString& AUnitSystem, const QString& ATypeGUID, QString& AUnitSymbol,
                            QString& ADisplayName, const QString& ASequenceName) const;

    // Whether the object type is one of the program's own in version 1: only
    // then the default description and exchange number of sequence names show.
    bool IsG1() const;

    // Loads SyslibFolder + descriptor + "_SNDTYPES.SYS" when it exists and
    // remembers the descriptor; true when a file was read. A damaged file
    // raises with its name and leaves every list empty.
    bool LoadByObjecttypeDesc(const QString& AObjectTypeDesc);
    bool LoadByObjecttypeDesc(const QString& AFolder, const QString& AObjectTypeDesc);
    // Writes that file and remembers the descriptor.
    void SaveByObjecttypeDesc(const QString& AObjectTypeDesc);
    void SaveByObjecttypeDesc(const QString& AFolder, const QString& AObjectTypeDesc);

    // Not stored.
    QString ObjectTypeDesc;
    QString SearchCondition;
};
