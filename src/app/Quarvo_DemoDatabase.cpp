#include "app/Quarvo_DemoDatabase.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString DemoGeneralData = QStringLiteral("DEMOLOC");

struct TDemoLocation {
    const char* Name;
    double X;
    double Y;
};

// Three points a few hundred metres apart.
constexpr TDemoLocation DemoLocations[] = {
    {"Demo 1", 3500100.0, 5800100.0},
    {"Demo 2", 3500400.0, 5800250.0},
    {"Demo 3", 3500250.0, 5800600.0},
};

void RemoveDemoFile(const QString& FileName)
{
    QFile::remove(FileName);
    QFile::remove(FileName + QStringLiteral("-journal"));
}

}  // namespace

void AddQuarvoDemoObjectType(TYClass_ObjectTypeDefinitions& Definitions)
{
    if (Definitions.HasObjectType(QuarvoDemoObjectType)) return;
    auto* type = Definitions.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QuarvoDemoObjectType);
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo location"));
    type->SetOptions((1u << otob_CanCreate) | 1u);
    auto* s = Definitions.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(DemoGeneralData);
    s->Description()->SetTab_Type(1);
    s->Description()->SetDisplayNameCLDefault(QStringLiteral("General data"));
    s->Description()->SetIsMainTab(true);
    // The object is the key of its general data.
    s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                             QStringLiteral("Object"));
    s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                             QStringLiteral("Record"));
    s->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                             QStringLiteral("Name"));
    s->FieldDefs()->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 12, 2, 0, 0,
                             QStringLiteral("Easting"));
    s->FieldDefs()->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 12, 2, 0, 0,
                             QStringLiteral("Northing"));
    type->CoreTableNames()->AddString(DemoGeneralData);
}

bool CreateQuarvoDemoDatabase()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return false;
    const QString connectionFile = TYClass_DatabaseSettings::SystemConfigFileName(QuarvoDemoDatabaseName);
    const QString folder = config->ConfigSystem()->MxDatabasesFolder();
    const QString file = QDir(folder).filePath(QuarvoDemoDatabaseName + QStringLiteral(".sqlite"));
    // What is there is the user's: a deleted demo is not brought back by
    // this function either, since only a first start calls it.
    if (connectionFile.isEmpty() || QFileInfo::exists(connectionFile) || QFileInfo::exists(file))
        return false;
    if (!QDir().mkpath(folder)) throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + folder});
    // The empty database: its system tables in one unit; it removes itself on failure.
    const QString connection = CreateEmptyQuarvoDatabase(file);
    try {
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QuarvoPtr<TYClass_Database> database = TY_Quarvo::CreateRoot<TYClass_Database>();
        database->SetDatabaseName(QuarvoDemoDatabaseName);
        database->INIT_CreatePhysicalLink(FDC_DataBase, QuarvoDemoDatabaseName);
        database->Settings()->SetConnectionString(connection);
        if (!database->QuarvoOpen()) throw EQuarvoError::CreateResFmt(10105, {file});
        // The type's rows, then its tables: each its own unit.
        database->OBJECTTYPE_Register(QuarvoDemoObjectType);
        database->OBJECTTYPE_CheckObjectTypeLOCTables(QuarvoDemoObjectType);
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        QString error;
        const QString author = qEnvironmentVariable("USER", QStringLiteral("Quarvo"));
        if (!database->PRJMAN_PrepareProjectParams(*params, QString(), error, QString(), QString(), QString(),
                                                   QString(), QString(), QString(), QString(), QString(),
                                                   author.isEmpty() ? QStringLiteral("Quarvo") : author,
                                                   QStringLiteral("Demo project")))
            throw EQuarvoError::CreateStr(error);
        database->PROJECT_Create(*params);
        QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        for (const TDemoLocation& location : DemoLocations) {
            const qint32 id = access->OBJECT_NewToProject(*database, QuarvoDemoObjectType, params->PrjID());
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(database.get());
            // The demo type uses no dictionary.
            access->OBJECT_LoadData(*database, *object, params->PrjID(), id, TLTO_TabSet(), TLTO_TabSet(),
                                    ObjectLoadOption(oblopt_NoRegisterDictionaries), QString());
            object->GENDATA_SetLongName(QString::fromLatin1(location.Name));
            object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, location.X);
            object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, location.Y);
            object->Runtime.LocRegUpdate = true;
            access->OBJECT_SaveData(*database, *object, SaveLOCOption(slo_CalcUpdateFlags));
        }
        database->QuarvoClose();
    } catch (...) {
        RemoveDemoFile(file);
        throw;
    }
    // Last: only a whole database appears in the tree.
    QuarvoPtr<TYClass_DatabaseSettings> settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + QuarvoRootMacro +
                                  QStringLiteral("\\databases\\") + QuarvoDemoDatabaseName +
                                  QStringLiteral(".sqlite"));
    settings->SetAutoOpen(true);
    try {
        settings->SaveQuarvoClassToFile(connectionFile);
    } catch (...) {
        QFile::remove(connectionFile);
        RemoveDemoFile(file);
        throw;
    }
    return true;
}
