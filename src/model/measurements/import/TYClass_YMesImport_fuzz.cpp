// libFuzzer target of the import job (`make fuzz`): a stored configuration
// ("QUARVO-MESIMPORTCFG", and the object-group import's
// "QUARVO-IMPORTOBJECTGROUPCFG") comes from other installations, the parameter text
// from the caller of the automatic import. The bytes go through the job's
// load (a failure must be an error of ours; a loaded job must write and load
// again to the same bytes) and, as text, through InitializeFromParams, which
// must never raise.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_ImportObjectGroup.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/YMesImportDatabaseAccess.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>

namespace {

class FuzzDatabase : public IYMesImportDatabaseAccess {
public:
    TY_Quarvo* WebServiceDataBaseNeeded(const QString&, const QString&, const QString&) override
    {
        return Description.get();
    }
    TYClass_MeasurementDescription* MeasurementDescription(TY_Quarvo*) override { return Description.get(); }
    void CheckDataTypeStructures(TY_Quarvo*, TYClass_MeasurementDataType*) override {}
    QuarvoPtr<TYClass_MeasurementDescription> Description;
};

FuzzDatabase& SetUpImportFuzz()
{
    static FuzzDatabase* database = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        static QuarvoPtr<TYClass_DictionaryRegistration> registration =
            TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(registration.get());
        auto* db = new FuzzDatabase;
        db->Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        db->Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>()->SetDescriptor(
            QStringLiteral("W01"));
        SetYMesImportDatabaseAccess(db);
        return db;
    }();
    return *database;
}

QByteArray SavedJob(TY_Quarvo& AJob)
{
    TQuarvoStream s;
    AJob.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// A loaded configuration must write and load again to the same bytes.
template <class T>
void LoadSaveLoad(const QByteArray& ABytes)
{
    auto job = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream in(ABytes);
    try {
        job->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        return;
    }
    const QByteArray saved = SavedJob(*job);
    auto again = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedJob(*again) != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpImportFuzz();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    LoadSaveLoad<TYClass_YMesImport>(bytes);
    LoadSaveLoad<TYClass_ImportObjectGroup>(bytes);
    auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    TY_Quarvo* database = nullptr;
    QStringList errors;
    qint32 code = 0;
    try {
        job->InitializeFromParams(database, QString::fromUtf8(bytes), errors, code);
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
