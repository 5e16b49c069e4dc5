// A loaded object of the domain objects as the edited object whose result
// object GetChangedObjectName names anew.
#pragma once

#include "model/queries/object/IYQChangedObject.h"

class TYClass_QuarvoObject;

class TYQ_ChangedQuarvoObject final : public IYQChangedObject {
public:
    // Not owned; must outlive this adapter.
    explicit TYQ_ChangedQuarvoObject(TYClass_QuarvoObject& Object) : FObject(Object) {}

    // In the user-interface language, for the INVID, values not converted.
    QString TranslateGeneralData(const QString& Macro, const QString& INVID) override;
    bool FindGeneralDataField(const QString& FieldName, bool& InClassData) override;
    // The register record of the object's database (nothing without one):
    // an empty value counts as none.
    QString LocRegFieldContent(const QString& FieldName, bool& IsNull) override;
    QString GeneralDataContent(const QString& FieldName) override;

private:
    TYClass_QuarvoObject& FObject;
};
