// A first start made in a temporary folder for the tests that read or draw
// the demo: what a new user's program writes and loads before the start
// button, through the program's own routines, and freed again in reverse.
// Making the demo database is most of such a test's time: the tests that
// only read or draw it take a copy of the first one their process made.
#pragma once

#include "app/AppTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoGeotech.h"
#include "app/Quarvo_FirstStart.h"

#include "core/TY_Quarvo.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

// One location of the demo's register.
struct TQuarvoDemoLocationRow {
    QString ProjectID;
    qint32 ObjectID = 0;
    double Elevation = 0;  // the register's "ZCOORDB"
};

// How a first start of the tests comes by its demo database. EachTime: the
// program's routine makes it (the tests of the demo itself). Copied: the
// first start of the process that asks so makes it with that routine and
// keeps the two files it wrote (the database and its connection file);
// each later one writes those bytes where the routine writes them, so every
// test starts from a file of its own in the same state.
enum class TQuarvoDemoMaking { EachTime, Copied };

// The files of the process's first demo making for the copies, and the data
// folder it was made in.
struct TQuarvoKeptDemo {
    QString MadeIn;
    QByteArray Database;
    QFileDevice::Permissions DatabasePermissions;
    QByteArray Connection;
};
inline std::optional<TQuarvoKeptDemo>& QuarvoKeptDemo()
{
    static std::optional<TQuarvoKeptDemo> kept;
    return kept;
}

// Home: an empty folder the caller owns (a QTemporaryDir). Below it the
// first start's data folder "pd/", the settings "config/" and the XDG data
// folder "data/" (XDG_DATA_HOME is set for the lifetime and restored). The
// program's classes are registered once per binary.
class TQuarvoDemoFirstStart {
public:
    explicit TQuarvoDemoFirstStart(const QString& Home, TQuarvoDemoMaking Making = TQuarvoDemoMaking::Copied)
        : FSavedData(qgetenv("XDG_DATA_HOME")), FFolder(Home + QStringLiteral("/pd/"))
    {
        QuarvoRegisterProgramClassesOnce();
        qputenv("XDG_DATA_HOME", (Home + QStringLiteral("/data")).toUtf8());
        FSettings = std::make_unique<ConfigTest::ScopedSettingsStore>(Home + QStringLiteral("/config"));
        try {
            FWritten = WriteQuarvoFirstStartFolder(FFolder);
            CreateQuarvoConfig(FFolder);
            SetQuarvoSystemStartupTable(QuarvoProgramStartupTable());
            CreateGlobalObjects();
            CreateSystemRegistries(false);
            FMade = MakeDemoDatabase(Making);
        } catch (...) {
            // The next test starts from nothing, also after a failed start.
            Free();
            throw;
        }
    }
    ~TQuarvoDemoFirstStart() { Free(); }
    TQuarvoDemoFirstStart(const TQuarvoDemoFirstStart&) = delete;
    TQuarvoDemoFirstStart& operator=(const TQuarvoDemoFirstStart&) = delete;

    // The data folder, with a trailing "/".
    const QString& Folder() const { return FFolder; }
    QString Syslib() const { return FFolder + QStringLiteral("SYSLIB/"); }
    QString DatabaseFile() const { return FFolder + QStringLiteral("databases/Demo.sqlite"); }
    // What the first start wrote (relative to Folder) and whether it made the demo.
    const QStringList& Written() const { return FWritten; }
    bool Made() const { return FMade; }

    // The demo database opened as the program opens a SQLite database; none
    // when it does not open.
    QuarvoPtr<TYClass_Database> OpenDatabase() const
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QuarvoDemoDatabaseName);
        db->INIT_CreatePhysicalLink(FDC_DataBase, QuarvoDemoDatabaseName);
        db->Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + DatabaseFile());
        if (!db->QuarvoOpen()) return nullptr;
        return db;
    }
    // The register's locations by name, read past the program's layers.
    std::map<QString, TQuarvoDemoLocationRow> Locations() const { return LocationsOf(DatabaseFile()); }
    // Those of a demo database file.
    static std::map<QString, TQuarvoDemoLocationRow> LocationsOf(const QString& File)
    {
        std::map<QString, TQuarvoDemoLocationRow> found;
        const QString connection = QStringLiteral("demo-register");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(File);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME, ZCOORDB FROM QUARVO_LOC_LOCREG")))
                    while (q.next())
                        found[q.value(2).toString()] = {q.value(0).toString(), q.value(1).toInt(),
                                                        q.value(3).toDouble()};
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return found;
    }
    // The location of that name loaded whole through the object layer; none
    // when the register has no such name.
    QuarvoPtr<TYClass_QuarvoObject> LoadLocation(TYClass_Database& Database, const QString& Name) const
    {
        const auto locations = Locations();
        const auto at = locations.find(Name);
        if (at == locations.end()) return nullptr;
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(Database, *object, at->second.ProjectID, at->second.ObjectID);
        return object;
    }

private:
    // CreateQuarvoDemoDatabase, or the kept copy of its files written where
    // it writes them.
    bool MakeDemoDatabase(TQuarvoDemoMaking Making)
    {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (Making == TQuarvoDemoMaking::EachTime || !config) return CreateQuarvoDemoDatabase();
        const QString connection = TYClass_DatabaseSettings::SystemConfigFileName(QuarvoDemoDatabaseName);
        const QString file = QDir(config->ConfigSystem()->MxDatabasesFolder())
                                 .filePath(QuarvoDemoDatabaseName + QStringLiteral(".sqlite"));
        // Where the routine leaves what is there, it decides.
        if (connection.isEmpty() || QFileInfo::exists(connection) || QFileInfo::exists(file))
            return CreateQuarvoDemoDatabase();
        std::optional<TQuarvoKeptDemo>& kept = QuarvoKeptDemo();
        if (!kept) {
            if (!CreateQuarvoDemoDatabase()) return false;
            kept = TQuarvoKeptDemo{FFolder, ReadWhole(file), QFile::permissions(file), ReadWhole(connection)};
            return true;
        }
        // Folders as the routine makes them; each file whole or the start fails.
        if (!QDir().mkpath(QFileInfo(file).absolutePath()) ||
            !QDir().mkpath(QFileInfo(connection).absolutePath()))
            throw std::runtime_error("the demo's folders cannot be made");
        WriteWhole(file, kept->Database);
        if (!QFile::setPermissions(file, kept->DatabasePermissions))
            throw std::runtime_error("the demo database's permissions cannot be set");
        WriteWhole(connection, kept->Connection);
        return true;
    }
    static QByteArray ReadWhole(const QString& File)
    {
        QFile f(File);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("a demo file cannot be read");
        return f.readAll();
    }
    static void WriteWhole(const QString& File, const QByteArray& Bytes)
    {
        QFile f(File);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(Bytes) != Bytes.size() ||
            !f.flush())
            throw std::runtime_error("a demo file cannot be written");
    }

    void Free()
    {
        FreeSystemRegistries();
        FreeGlobalObjects();
        FreeQuarvoConfig();
        SetQuarvoSystemStartupTable({});
        FSettings.reset();
        qputenv("XDG_DATA_HOME", FSavedData);
    }

    QByteArray FSavedData;
    QString FFolder;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> FSettings;
    QStringList FWritten;
    bool FMade = false;
};

// The tables a demo filled into a database of the test set-up makes: the
// demo type's location and definition tables, the geotechnical ones, the
// demo's measurement types, the prepared system tables and the document
// archive's; dropped (those that exist) so that the database starts anew.
inline void DropQuarvoDemoTables(TYDOBASDatabase& Link)
{
    QStringList names;
    for (const QString& t :
         {QuarvoDemoGeneralTable, QuarvoDemoLayerTable, QuarvoDemoSampleTable, QuarvoDemoWaterTable,
          QuarvoDemoPipeTable, QuarvoDemoSequenceTable, QuarvoDemoSequenceValueTable})
        names << Link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + t);
    names << Link.YDO_GetSchemaPrefixTabName(QStringLiteral("DEF_") + QuarvoDemoGeneralTable);
    for (const QString& t : QuarvoDemoGeotechTables())
        names << Link.YDO_GetSchemaPrefixTabName(t);
    for (const QString& type : {QuarvoDemoWaterLevelType, QuarvoDemoRainType, QuarvoDemoWaterAnalysisType,
                                QuarvoDemoLaboratoryType, kGrainSizeDataType})
        for (const char* suffix : {"TAB01", "TAB02"})
            names << Link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + type +
                                                     QString::fromLatin1(suffix));
    for (const TQuarvoSystemTable& t : QuarvoSystemTables())
        if (t.Prepared) names << Link.YDO_GetSchemaPrefixTabName(t.TableName);
    for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS"})
        names << Link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
    DatabaseTest::DropExistingTables(Link, names);
}
