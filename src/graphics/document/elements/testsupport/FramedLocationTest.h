// A location of the database under test (SQLite in the plain run, each
// database server of the test set-up in the server suites), loaded as an
// object frame loads it and set in a test frame of a test graphic: the
// borehole type "BH" with the core tables a test describes and creates,
// and the location ABC123 / 42 "Well 42" in the register. The element
// tests that draw and build texts over real data start from it.
#pragma once

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QStringList>

#include <initializer_list>
#include <memory>

namespace DatabaseTest {

// The database's object-type definitions are a copy of the fixture's.
class FramedLocationObjectTypes : public FakeObjectTypeServices {
public:
    explicit FramedLocationObjectTypes(const TYClass_ObjectTypeDefinitions& ADefinitions)
        : Definitions(ADefinitions)
    {
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    const TYClass_ObjectTypeDefinitions& Definitions;
};

class FramedLocationTestBase : public PreparedDatabaseTestBase {
protected:
    // The objects, their access, the queries, the graphic basics, the
    // element base, the standard elements and the test elements.
    void RegisterClasses() override;
    // The objects' database services and type "BH" over DescribeTables.
    void InstallService() override;
    void RemoveService() override;
    // The described tables and the system tables.
    void DropTables() override;
    // CreateTables, then the location registered and loaded into Loaded,
    // and Frame (its object IDs, database and object) in Graphic.
    void SetUp() override;
    void TearDown() override;

    // The core tables of type "BH", through Structure.
    virtual void DescribeTables() = 0;
    // The tables described ("QUARVO_LOC_" and the name) with the
    // location's rows.
    virtual void CreateTables() = 0;
    // A core table of type "BH": LOCID, RECID and text fields of 40.
    void Structure(const char* Desc, quint16 Type, std::initializer_list<const char*> Fields,
                   bool Main = false);

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<FramedLocationObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_Frame* Frame = nullptr;

private:
    QStringList FTables;
};

}  // namespace DatabaseTest
