// The views of a field definition and of a list of them through which the
// database layer (and other subsystems) reach them without knowing their
// classes. Lifetime is never controlled through these interfaces: the owner
// of the object frees it.
#pragma once

#include "core/TY_Variant.h"
#include "data/tables/TYDO_DF_TabDef.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QString>

class IQuarvoFieldDef {
public:
    static constexpr const char* IID = "{1794E697-78DE-4159-8AED-892F9CA98B53}";

    virtual QString GetFieldName_Intf() const = 0;
    virtual qint32 GetPhysicalIndex_Intf() const = 0;
    virtual void SetPhysicalIndex_Intf(qint32 Value) = 0;
    virtual TQuarvoPhysicalDataType GetPhysicalDataType_Intf() const = 0;
    virtual void SetPhysicalDataType_Intf(TQuarvoPhysicalDataType Value) = 0;
    virtual TQuarvoFieldType GetFieldTypeType() const = 0;
    virtual quint8 GetFieldLen_Intf() const = 0;
    virtual void SetFieldLen_Intf(quint8 Value) = 0;
    // A stored value as text by the field type; true when a text was made.
    virtual bool ValueToDisplayText_Intf(const TY_Variant& Value, QString& Text) const = 0;
    virtual bool IsUnboundedMemo_Intf() const = 0;

protected:
    ~IQuarvoFieldDef() = default;
};

class IQuarvoFieldDefs {
public:
    static constexpr const char* IID = "{873E07FF-678E-44A1-AB9B-2040B36EF379}";

    virtual int Count() const = 0;
    virtual bool HasField(const QString& Name) const = 0;
    // The item at the index as a field view; false (Field null) outside the
    // list or when the item offers none.
    virtual bool GetFieldDef_Intf(int Index, IQuarvoFieldDef*& Field) const = 0;
    // Appends a field of that type (the type table's letter, length and
    // decimals; text fields take Length), numbered as the new last field.
    virtual IQuarvoFieldDef* AddField_Intf(const QString& Name, TQuarvoFieldType FieldType,
                                           qint32 PhysicalIndex, TQuarvoPhysicalDataType PhysicalDataType,
                                           quint8 Length) = 0;

protected:
    ~IQuarvoFieldDefs() = default;
};
