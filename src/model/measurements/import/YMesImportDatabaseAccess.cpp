/*
 * Routes the import's database requests either to an access object installed at run time or to a
 * built-in one that works on the application's list of databases. Callers fetch the current access
 * through YMesImportDatabaseAccess() and call its interface, so a later
 * SetYMesImportDatabaseAccess() affects the next fetch, not a pointer already held. The installed
 * pointer is one static shared by the whole process, with no lock around it.
 */
#include "model/measurements/import/YMesImportDatabaseAccess.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

namespace {

class TYMesImportDatabaseLayerAccess : public IYMesImportDatabaseAccess {
public:
    TY_Quarvo* WebServiceDataBaseNeeded(const QString& AName, const QString& AUserName,
                                        const QString& APassword) override
    {
        TYClass_Databases* databases = QuarvoDatabases();
        // Without a list of databases the request raises with the wanted name instead of returning
        // null.
        if (!databases) throw EQuarvoError::CreateResFmt(2465, {AName});
        return databases->WebServiceDataBaseNeeded(AName, AUserName, APassword);
    }
    TYClass_MeasurementDescription* MeasurementDescription(TY_Quarvo* ADatabase) override
    {
        auto* database = dynamic_cast<TYClass_Database*>(ADatabase);
        return database ? MeasurementDescriptionOf(*database) : nullptr;
    }
    void CheckDataTypeStructures(TY_Quarvo* ADatabase, TYClass_MeasurementDataType* ADataType) override
    {
        // A null pointer or another class fails the cast, and then nothing is checked and nothing
        // raised.
        if (auto* database = dynamic_cast<TYClass_Database*>(ADatabase))
            MEASUREMENTS_CheckDataTypeStructures(*database, ADataType);
    }
};

IYMesImportDatabaseAccess*& InstalledDatabaseAccess()
{
    static IYMesImportDatabaseAccess* access = nullptr;
    return access;
}

}  // namespace

IYMesImportDatabaseAccess* YMesImportDatabaseAccess()
{
    static TYMesImportDatabaseLayerAccess databaseLayer;
    IYMesImportDatabaseAccess* installed = InstalledDatabaseAccess();
    return installed ? installed : &databaseLayer;
}

void SetYMesImportDatabaseAccess(IYMesImportDatabaseAccess* AAccess)
{
    InstalledDatabaseAccess() = AAccess;
}
