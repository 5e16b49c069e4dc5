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
    // What the unit dialog of a list field shows and changes: the long
    // name, and the unit and decimals the list's values are shown in. A
    // field that keeps no display settings has none and ignores them.
    virtual QString FieldLong() const { return QString(); }
    virtual void SetUnit(const QString& AUnit) { Q_UNUSED(AUnit); }
    virtual qint32 Decimals() const { return 0; }
    virtual void SetDecimals(qint32 ADecimals) { Q_UNUSED(ADecimals); }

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
