// What the parameter text of the automatic import needs of the database
// layer: a database opened for an unattended request, its measurement
// description and the check of a data type's tables. Unless another is
// installed (tests install a stand-in), the database layer answers: the
// application's list of databases, the database's measurement description
// and its measurement seam.
#pragma once

#include <QString>

class TY_Quarvo;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;

class IYMesImportDatabaseAccess {
public:
    virtual ~IYMesImportDatabaseAccess() = default;
    // The database of that name opened with that login and no dialog;
    // raises when it cannot be opened.
    virtual TY_Quarvo* WebServiceDataBaseNeeded(const QString& AName, const QString& AUserName,
                                                const QString& APassword) = 0;
    virtual TYClass_MeasurementDescription* MeasurementDescription(TY_Quarvo* ADatabase) = 0;
    // Raises when the data type's tables cannot be made right.
    virtual void CheckDataTypeStructures(TY_Quarvo* ADatabase, TYClass_MeasurementDataType* ADataType) = 0;
};

// The installed access, else the one of the database layer.
IYMesImportDatabaseAccess* YMesImportDatabaseAccess();
// Installs the binding (non-owning; null removes it).
void SetYMesImportDatabaseAccess(IYMesImportDatabaseAccess* AAccess);
