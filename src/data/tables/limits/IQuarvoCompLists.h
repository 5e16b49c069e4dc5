// What the comparison of rows with limit values asks of the comparison
// lists of the measurement data model (a later subsystem):
// TYClass_CompListGroup, TYClass_CompList and TYClass_CompListField
// implement these. Pointers are not owned.
#pragma once

#include <QString>

class TYClass_FieldDef;

// One parameter of a list.
class IQuarvoCompListField {
public:
    // Real property 2.
    virtual double Limit() const = 0;
    // String property 8.
    virtual QString Unit() const = 0;

protected:
    ~IQuarvoCompListField() = default;
};

class IQuarvoCompList {
public:
    // String property 1.
    virtual QString Name() const = 0;
    // String property 2.
    virtual QString DisplayName() const = 0;
    // The list's field of that name, or null.
    virtual const IQuarvoCompListField* FIELD_Get(const QString& AFieldName) const = 0;

protected:
    ~IQuarvoCompList() = default;
};

// Lists in their fixed order (usually of increasing classes).
class IQuarvoCompListGroup {
public:
    // GetCompLists.
    virtual int CompListCount() const = 0;
    virtual const IQuarvoCompList* CompList(int AIndex) const = 0;
    // AValue (in the unit of AFieldDef) converted into the unit of the list
    // field; false when that is impossible.
    virtual bool LISTCOMPARE_TryGetRecordCompareValue(const TYClass_FieldDef* AFieldDef,
                                                      const IQuarvoCompListField* ACompListField,
                                                      double& ACompareValue, double AValue) const = 0;

protected:
    ~IQuarvoCompListGroup() = default;
};
