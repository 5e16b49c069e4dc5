// The geotechnical objects' database for tests: a project on the test's
// database with the object types of the analyses, ground masses and
// actions (generators and results share the general-data table
// "Y1GROOPT"; optionally the kernel's messages table "Y1GRWAER" beside the
// analyses), the program's default analysis configuration, and the object
// access to save and load them.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QByteArray>
#include <QList>
#include <iterator>

namespace GeotechDatabaseTest {

// Prepare creates the project under this ID and Load reads from it, so both have to use the same
// one.
inline const QString Project = QStringLiteral("ABC123");

// Describes the object types in memory first (System), then Prepare, which a test calls itself,
// turns them into tables and a project in the database. The configuration and the definitions are
// handed to program-wide places as bare pointers, so the fixture keeps them alive until
// RemoveService has cleared those places.
class TGeotechDatabaseBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    static constexpr const char* kTypes[] = {"Y1GRANLY", "Y1GRGRM", "Y1GRACTN"};
    // The kernel's messages of an execution ("Y1GRWAER", fields 2 to 6
    // after the keys) as a core table of the analyses.
    virtual bool WithKernelMessages() const { return false; }
    // The post-processing analyses' type "Y1GRPANL" beside the others.
    virtual bool WithPostProcessing() const { return false; }
    // InstallService, Prepare and DropTables all loop over this list, so a type added here is
    // described, created and dropped alike. The virtual switch must give the same answer
    // throughout a test.
    QList<QByteArray> Types() const
    {
        QList<QByteArray> types(std::begin(kTypes), std::end(kTypes));
        if (WithPostProcessing()) types << QByteArrayLiteral("Y1GRPANL");
        return types;
    }

    void RegisterClasses() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoGeotechClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        // Built after the class registrations and passed on as a bare pointer; Config remains the
        // owner.
        Config = BuildQuarvoDefaultMorvelConfig();
        SetQuarvoMorvelConfig(Config.get());
    }
    void InstallService() override
    {
        System = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* general = Structure("Y1GROOPT", 1);
        general->Description()->SetIsMainTab(true);
        for (const char* f :
             {"LONGNAME", "SHORTNAME", "RESOBJNAME", "OBJECTGUID", "PARENTGUID", "ANTYPEGUID"})
            general->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 120, 0);
        general->FieldDefs()->AddField(QStringLiteral("OBJECTOPT"), QStringLiteral("N"), 4, 0);
        if (WithKernelMessages()) {
            auto* messages = Structure("Y1GRWAER", 2);
            // Structure has already added LOCID and RECID as fields 0 and 1, so these five become
            // fields 2 to 6, from MSGTYPE to MSGGUID. Their order is part of the table's layout.
            for (const char* f : {"MSGTYPE", "MSGCAT", "MSGTEXT", "MSGID", "MSGGUID"})
                messages->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 120, 0);
        }
        for (const QByteArray& name : Types()) {
            const char* type = name.constData();
            Structure(type, 37)->Description()->SetIsClassData(true);
            auto* t = System->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(QString::fromLatin1(type));
            t->SetOptions((1u << otob_CanCreate) | 1u);
            // Each type lists the shared general-data table first and then its own class-data
            // table. The messages table is added for "Y1GRANLY" alone, not for the post-processing
            // type.
            t->CoreTableNames()->AddString(QStringLiteral("Y1GROOPT"));
            t->CoreTableNames()->AddString(QString::fromLatin1(type));
            if (WithKernelMessages() && name == "Y1GRANLY")
                t->CoreTableNames()->AddString(QStringLiteral("Y1GRWAER"));
        }
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(System.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        // The object goes while the services are still registered. These are then removed in the
        // reverse of their installation, and the two global pointers are cleared before System and
        // Config are destroyed with the fixture.
        GeneratorObject.reset();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(nullptr);
        SetQuarvoMorvelConfig(nullptr);
    }
    void DropTables() override
    {
        // Has to name the tables a test can create, or they would stay behind in a database that
        // is used again. With both switches off that makes five: two for "Y1GROOPT" and one LOC_
        // table for each of the three types.
        QStringList tables{QStringLiteral("LOC_Y1GROOPT"), QStringLiteral("DEF_Y1GROOPT")};
        if (WithKernelMessages()) tables << QStringLiteral("LOC_Y1GRWAER");
        for (const QByteArray& type : Types())
            tables << QStringLiteral("LOC_") + QString::fromLatin1(type);
        DropTablesAndSystemTables(tables);
    }
    TYClass_TableStructure* Structure(const char* Descriptor, quint16 TableType)
    {
        // Needs System to exist. The new structure belongs to System's collection, and the
        // returned pointer serves to add further fields behind the two keys set here.
        auto* s = System->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(Descriptor));
        s->Description()->SetTab_Type(TableType);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0,
                                 TableType == 1 ? 3 : 1, QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        return s;
    }
    // The object types registered in the database and the project made.
    void Prepare()
    {
        for (const QByteArray& type : Types()) {
            // The type is registered before its LOC_ tables are checked, and the project follows
            // once all types are in place.
            db->OBJECTTYPE_Register(QString::fromLatin1(type));
            db->OBJECTTYPE_CheckObjectTypeLOCTables(QString::fromLatin1(type));
        }
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(Project);
        params->SetPrjName(QStringLiteral("Site"));
        params->SetPrjAuthor(QStringLiteral("Me"));
        db->PROJECT_Create(*params);
    }
    // Loads the object with LocID; Data its class data of Type.
    template <class T>
    QuarvoPtr<TYClass_QuarvoObject> Load(qint32 LocID, const char* Type, T** Data)
    {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, Project, LocID);
        // An object without this table leaves *Data null, which callers check. Otherwise *Data
        // points to class data held by the object, so the caller has to keep the returned pointer
        // while using it.
        TYClass_Table* table = object->TABLES_FindTable(QString::fromLatin1(Type));
        *Data = table ? QuarvoCast<T>(table->GetTableClassData()) : nullptr;
        return object;
    }

    TestResourceTable Texts;
    // Members are destroyed in reverse order, so the registry outlives the configuration, the
    // definitions and the objects declared below it.
    ScopedClassRegistry Registry;
    QuarvoPtr<TYClass_Morvel_Config> Config;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> System;
    // Made together with the fixture, and so before RegisterClasses has run.
    QuarvoPtr<TYClass_DBData_Object> Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    QuarvoPtr<TYClass_QuarvoObject> GeneratorObject;
};

}  // namespace GeotechDatabaseTest
