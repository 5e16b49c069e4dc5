// The stored form of the comparison lists (limit-value lists) of a data
// type and of the older "COMPLIST.SYS" collection.
#pragma once

#include "core/TY_ObjectStream.h"
#include "data/tables/limits/IQuarvoCompLists.h"

#include <QPair>
#include <QStringList>

class TYClass_FieldDef;
class TYClass_CompListGroup;
class TYClass_MeasurementDataType;

#define TYClass_CompListField_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_FieldDef, 1, Field_Unused, "Field_Unused")                                        \
    X(VALUE, 2, TY_PropertyReal, Real, Value, SetValue, "Value")                                             \
    X(VALUE, 6, TY_PropertyInt32, Int32, Decimals, SetDecimals, "Decimals")                                  \
    X(VALUE, 7, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(VALUE, 8, TY_PropertyString, String, FieldUnitSymbol, SetFieldUnitSymbol, "FieldUnitSymbol")

class TYClass_CompListField : public TY_Quarvo, public IQuarvoCompListField {
    QUARVO_CLASS(TYClass_CompListField, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListField)
    void InitProperties() override;
    // A field of an older file (name and unit empty) takes name, unit and
    // decimals from its field definition.
    void AfterCreateOrLoad() override;
    void TakeEmptyNameFromFieldDef();
    // The parameter's long name as the owning data type has it; empty without one.
    QString FieldLong() const;
    double Limit() const override { return Value(); }
    QString Unit() const override { return FieldUnitSymbol(); }
};

#define TYClass_CompListFields_ITEMS(X) X(COLLECTION, TYClass_CompListField, "")
class TYClass_CompListFields : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListFields, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListFields)
    void InitProperties() override;
    TYClass_CompListField* Field(int Index) const;
    // The first field of that name, or null.
    TYClass_CompListField* FIELD_Get(const QString& AFieldName) const;
    void FIELD_GetNameList(QList<QPair<QString, TY_Quarvo*>>& AList) const;
    // All buttons; at least one field.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

#define TYClass_CompList_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, ListName, SetListName, "ListName")                                \
    X(VALUE, 2, TY_PropertyString, String, Short, SetShort, "Short")                                         \
    X(VALUE, 3, TY_PropertyString, String, Stand, SetStand, "Stand")                                         \
    X(CHILD, 4, TYClass_CompListFields, CompListFields, "CompListFields")                                    \
    X(VALUE, 6, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_CompList : public TY_Quarvo, public IQuarvoCompList {
    QUARVO_CLASS(TYClass_CompList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompList)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 145; }
    void InitHelp() override;
    // Also when only the fields differ.
    bool GetDisplayCompareFrame() const override;
    QString Compare_GetDescriptor() const override { return ListName(); }
    QString Name() const override { return ListName(); }
    QString DisplayName() const override { return Short(); }
    const IQuarvoCompListField* FIELD_Get(const QString& AFieldName) const override;
    TYClass_CompListField* FindField(const QString& AFieldName) const;
    bool HasField(const QString& AFieldName) const { return FindField(AFieldName) != nullptr; }
    // The group holding the list, or null.
    TYClass_CompListGroup* OwnerGroup() const;
    // An empty name (6936), another list of the collection of the name (5668).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_CompLists_ITEMS(X) X(COLLECTION, TYClass_CompList, "")
class TYClass_CompLists : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompLists, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompLists)
    void InitProperties() override;
    QString GetUserClassName() const override;
    TYClass_CompList* List(int Index) const;
    void InitHelp() override;
    // The buttons without the work button in system-edit mode, else none; at
    // least one list; the order is not significant.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // The first list of that name, or null.
    TYClass_CompList* COMPLIST_Get(const QString& AListName) const;
};

#define TYClass_CompListGroup_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, GroupName, SetGroupName, "GroupName")                             \
    X(VALUE, 2, TY_PropertyString, String, Short, SetShort, "Short")                                         \
    X(CHILD, 3, TYClass_CompLists, CompLists, "CompLists")                                                   \
    X(VALUE, 5, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_CompListGroup : public TY_Quarvo, public IQuarvoCompListGroup {
    QUARVO_CLASS(TYClass_CompListGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListGroup)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 144; }
    void InitHelp() override;
    // Renames the group.
    void SetUserClassName(const QString& AName) override { SetGroupName(AName); }
    QString Compare_GetDescriptor() const override { return GroupName(); }
    TYClass_CompList* COMPLIST_Get(const QString& AListName) const
    {
        return CompLists()->COMPLIST_Get(AListName);
    }
    QStringList COMPLIST_GetListNames() const;
    // An empty name (5667), another group of the name (5666).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    int CompListCount() const override { return CompLists()->Count(); }
    const IQuarvoCompList* CompList(int AIndex) const override { return CompLists()->List(AIndex); }
    // The record value when both units are the same unit, else the value
    // converted into the list's unit; false when it does not convert.
    bool LISTCOMPARE_TryGetRecordCompareValue(const TYClass_FieldDef* AFieldDef,
                                              const IQuarvoCompListField* ACompListField,
                                              double& ACompareValue, double AValue) const override;
};

#define TYClass_CompListGroups_ITEMS(X) X(COLLECTION, TYClass_CompListGroup, "")
class TYClass_CompListGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListGroups)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 131; }
    void InitHelp() override;
    // As the lists of a group.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_CompListGroup* Group(int Index) const;
    TYClass_CompListGroup* GROUP_Get(const QString& AGroupName) const;
    // Clears the list; "group: list" per list of every group.
    void LISTS_GetAll(QStringList& AList) const;
    // Clears the list; the group names with the groups.
    void GROUPS_GetList(QList<QPair<QString, TY_Quarvo*>>& AList) const;
};

#define TYClass_CompListDatTyp_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, DatTyp, SetDatTyp, "DatTyp")                                      \
    X(CHILD, 2, TYClass_CompListGroups, Groups, "Groups")                                                    \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_CompListDatTyp : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CompListDatTyp, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListDatTyp)
    void InitProperties() override;
    void InitHelp() override;
};

#define TYClass_CompListCollection_ITEMS(X) X(COLLECTION, TYClass_CompListDatTyp, "")
class TYClass_CompListCollection : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_CompListCollection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CompListCollection)
    void InitProperties() override;
    // "Quarvo20-CompListObj" under the old class ID 2109.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A stream whose first version byte is 1 or lower is the older form,
    // read with the one-byte strings and converted. Either form is read into
    // a new collection taken over only when all of it was read.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
};

// The list text files of comparison lists and programmes come from Windows
// installations too: read as UTF-8 after a byte-order mark or when the bytes
// are valid UTF-8, else in the ANSI code page setting; an unopenable file
// raises 1044. Written as UTF-8 with a byte-order mark and CR LF.
QStringList ReadMeasurementListFile(const QString& AFileName);
void WriteMeasurementListFile(const QString& AFileName, const QStringList& ALines);
// A value of a list file: fixed-point with "." and ADecimals decimals, the
// shortest exact form for -1.
QString FormatMeasurementListValue(double AValue, qint32 ADecimals);
