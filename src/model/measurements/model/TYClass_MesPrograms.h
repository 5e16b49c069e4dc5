// The stored form of the measurement programmes of a data type: named
// field lists, one of them the standard programme.
#pragma once

#include "core/TY_Quarvo.h"

#include <QPair>
#include <QStringList>

class TYClass_StringList;

// Options: carried, not interpreted here.
#define TYClass_MesProgram_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 2, TYClass_StringList, FieldList, "FieldList")                                                  \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, Standard, SetStandard, "Standard")

class TYClass_MesProgram : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesProgram, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesProgram)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return Standard() ? 17 : 390; }
    void InitHelp() override;
    // Also when only the field list differs.
    bool GetDisplayCompareFrame() const override;
    QString Compare_GetDescriptor() const override { return Name(); }
    // Clears the list and copies the field names into it.
    void GetFields(QStringList& AList) const;
    // The field list becomes AList: names not in it go, missing ones are
    // appended, the kept names keep their order.
    void AddList(const QStringList& AList);
    // True: the only standard programme of its collection; false: this
    // programme's flag is cleared.
    void SetStandardProgram(bool AValue);
    // First failure: no name (1643), another programme of the name (5670),
    // a standard programme without fields (7632).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // System-edit mode and the owning data type lets its frames edit.
    bool FRAME_CanEdit() const;
};

#define TYClass_MesPrograms_ITEMS(X) X(COLLECTION, TYClass_MesProgram, "")
class TYClass_MesPrograms : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesPrograms, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesPrograms)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 389; }
    void InitHelp() override;
    // The buttons without the work button in system-edit mode, else none.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_MesProgram* Program(int Index) const;
    // Programmes whose name begins with the text (case-sensitive).
    int CountMesProgram(const QString& AName) const;
    // Appends the names sorted (duplicates kept) with the programmes.
    void GetNames(QList<QPair<QString, TY_Quarvo*>>& AList) const;
    // 7632 when the first standard programme has no fields.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};
