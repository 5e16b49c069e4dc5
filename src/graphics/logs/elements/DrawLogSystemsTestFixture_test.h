// A location type saved through the program's own layers and loaded for a
// graphic, for the log columns' checks that a saved location draws the same
// primitives as the same rows in memory: in the plain run on SQLite, in the
// server suites (quarvo_graphicslogselements_postgresql, ..._mariadb, ...)
// against the server their fixture started. A test names its type's tables
// and field rules, its dictionaries and how its rows are filled.
#pragma once

#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/testsupport/CoreStructureTestSupport.h"

#include <QTemporaryDir>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace DrawLogTest {

struct TSystemsTable {
    const char* Desc;
    quint16 Type;
    std::vector<std::tuple<const char*, const char*, int, int>> Fields;  // name, type, length, decimals
    bool Main = false;
};

class LogSystemsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    // The type's descriptor and tables (each gets LOCID and RECID first).
    virtual QString TypeDescriptor() const = 0;
    virtual const std::vector<TSystemsTable>& Tables() const = 0;
    // Field options and dictionaries of the type, added to `Lookup`.
    virtual void DefineTypeExtras() = 0;

    TYClass_FieldDef* Field(const char* Table, const char* Name) const
    {
        return Defs->FindDefinitionsCoreStructure(QString::fromLatin1(Table))
            ->GetFieldDefs()
            ->FindFieldDef(QString::fromLatin1(Name));
    }
    // A dictionary of codes with sign number and delimiters; `Code` sets the rest of each code.
    QuarvoPtr<TYClass_Dictionary>
    MakeDictionary(const char* Descriptor, const char* Delimiters,
                   std::initializer_list<std::pair<const char*, int>> Codes,
                   const std::function<void(TYClass_DictionaryCode&, int)>& Code)
    {
        QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        dic->Description()->SetDelimiters(QString::fromLatin1(Delimiters));
        int i = 0;
        for (const auto& [c, sign] : Codes) {
            auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QString::fromLatin1(c));
            code->DefaultCodeDef()->Sign()->SetIntensity(10);
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(sign));
            if (Code) Code(*code, i);
            ++i;
        }
        dic->REFRESH_CodesRuntimes();
        Lookup.Add(dic.get());
        return dic;
    }

    void RegisterClasses() override
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTest_LogFrame>(60190);
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
    }
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(TypeDescriptor());
        for (const TSystemsTable& t : Tables()) {
            TYClass_FieldDefs* f = AddTypeCoreStructure(*Defs, *type, t.Desc, t.Type, t.Main);
            for (const auto& [name, kind, length, decimals] : t.Fields)
                f->AddField(QString::fromLatin1(name), QString::fromLatin1(kind), quint8(length),
                            quint8(decimals));
        }
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
        DefineTypeExtras();
        Registration = InstallQuarvoDictionaryRegistration(Lookup);
    }
    void RemoveService() override
    {
        Registration.reset();
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    void DropTables() override
    {
        QStringList names;
        for (const TSystemsTable& t : Tables())
            names << QStringLiteral("LOC_") + QLatin1String(t.Desc);
        DropTablesAndSystemTables(names);
    }
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        for (const TSystemsTable& t : Tables())
            CreateLocTable(QString::fromLatin1(t.Desc),
                           *Defs->FindDefinitionsCoreStructure(QString::fromLatin1(t.Desc))->GetFieldDefs());
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        Access->InitQuarvoObjectsCache();
        Project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Project->SetPrjID(QStringLiteral("DEMO01"));
        Project->SetPrjName(QStringLiteral("Demo"));
        db->PROJECT_Create(*Project);
        LoadLogFonts();
        WriteLogLibraries(Folder.path() + QStringLiteral("/SYSLIB"));
    }
    void TearDown() override
    {
        Memory.reset();
        Access.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        PreparedDatabaseTestBase::TearDown();
    }

    // A new location of the type filled by `Fill`, saved and loaded back for
    // a graphic (nullptr when it cannot be loaded), and the same rows as a
    // location in memory (`Memory`).
    TYClass_LoadedQuarvoObject* SaveAndLoad(const std::function<void(TYClass_QuarvoObject&)>& Fill)
    {
        const qint32 id = Access->OBJECT_NewToProject(*db, TypeDescriptor(), QStringLiteral("DEMO01"));
        {
            auto o = TYClass_QuarvoObject::Database_Create(db.get());
            Access->OBJECT_LoadData(*db, *o, QStringLiteral("DEMO01"), quint32(id));
            Fill(*o);
            Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
        }
        QuarvoPtr<TYClass_QuarvoObject> inMemory = TYClass_QuarvoObject::Empty_Create();
        inMemory->RUNTIME_Initialisation(QStringLiteral("DEMO01"), quint32(id), TypeDescriptor(), *Defs);
        Fill(*inMemory);
        Memory = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Memory->SetLoadedObject(std::move(inMemory));
        return Access->ObjectsCache()->LoadQuarvoObjectToGraphic(nullptr, db.get(), QString(), id, *Project);
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_DBData_Object> Access;
    QuarvoPtr<TYClass_ProjectParams> Project;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QTemporaryDir Folder;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Memory;
};

}  // namespace DrawLogTest
