// What the display name of a result object needs of the object it stands
// for after that object was edited (a loaded location of the domain
// objects, which install an adapter).
#pragma once

#include <QString>

class IYQChangedObject {
public:
    virtual ~IYQChangedObject() = default;
    // The macro translated against the object's general data in the
    // user-interface language, for that INVID, values not converted.
    virtual QString TranslateGeneralData(const QString& Macro, const QString& INVID) = 0;
    // Whether the general data has the field; InClassData: its table is the
    // object's class data.
    virtual bool FindGeneralDataField(const QString& FieldName, bool& InClassData) = 0;
    // The field of the object's location-register record in the database;
    // IsNull when it holds none.
    virtual QString LocRegFieldContent(const QString& FieldName, bool& IsNull) = 0;
    virtual QString GeneralDataContent(const QString& FieldName) = 0;
};
