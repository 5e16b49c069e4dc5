// The system-data answers over the program's own data: dictionaries loaded
// and from their files, the object types and their tables, the database
// list without logins, the action of a closed database and the standards of
// a ground-description configuration.
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/THTTP_SystemHelper.h"

#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QTemporaryDir>

using namespace PluginsTest;

namespace {

// Runs requests against a registration of its own whose system folder is a temporary directory.
// Members are destroyed in reverse order, so the installer goes before the registration it was
// given, and the folder goes last.
class SystemDataAnswers : public DictionariesTest::TDictionaryFixture {
protected:
    SystemDataAnswers()
    {
        RegisterQuarvoPluginClasses();
        // The folder is passed with its closing slash. Dictionary files that a test saves in Dir
        // are then found through their descriptor.
        Registration->SetSystemFolder(Dir.path() + QLatin1Char('/'));
    }
    // Sends the text the way a plug-in request travels: split into lines, then dispatched. The
    // answer starts empty, so an empty result means that nothing was written to it.
    QString Answer(const QString& Request)
    {
        QString answer;
        Helper.PLUGIN_ProduceSystemDataResult(THTTP_SystemHelper::RequestLines(Request), answer);
        return answer;
    }
    // A dictionary with a single entry. The code is what the tests look for in the JSON to tell
    // which dictionary was exported.
    static QuarvoPtr<TYClass_Dictionary> Named(const char* Descriptor, const char* Code)
    {
        auto dic = DictionariesTest::MakeTestDictionary({{Code, "Long text"}});
        dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        return dic;
    }

    QTemporaryDir Dir;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration =
        TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*> Installed{
        QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration, Registration.get()};
    THTTP_SystemHelper Helper;
};

// Covers both ways to a dictionary: GEO is in memory only, SOIL exists only as a file and a
// registration item.
TEST_F(SystemDataAnswers, DictionariesLoadedOrReadFromTheirFileAndUnloadedAgain)
{
    Registration->AddLoadedDictionary(Named("GEO", "G1"));
    auto file = Named("SOIL", "S1");
    // The file name is the descriptor with the ending YSD, in the folder set as system folder;
    // under another name the request for SOIL would not reach it.
    file->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("SOIL.YSD")));
    Registration->AddRegistrationItem(QStringLiteral("SOIL"), QStringLiteral("Soil"), QString(), 0, 1,
                                      QString());

    // The opening text pins the outer member name and the indentation of four spaces, which belong
    // to the form plug-ins receive.
    const QString loaded = Answer(QStringLiteral("RequestData=Dictionary&Dictionary=GEO"));
    EXPECT_TRUE(loaded.startsWith(QStringLiteral("{\n    \"TYClass_Dictionary\": {"))) << qPrintable(loaded);
    EXPECT_TRUE(loaded.contains(QStringLiteral("G1"))) << qPrintable(loaded);
    // Names are matched without case; the kind's value too.
    const QString fromFile = Answer(QStringLiteral("requestdata=DICTIONARY\ndictionary=SOIL"));
    EXPECT_TRUE(fromFile.contains(QStringLiteral("S1"))) << qPrintable(fromFile);
    // Reading SOIL must leave no trace in memory, while GEO, loaded before the requests, must not
    // be unloaded by them.
    EXPECT_EQ(nullptr, Registration->LoadedDictionary(QStringLiteral("SOIL")));
    EXPECT_NE(nullptr, Registration->LoadedDictionary(QStringLiteral("GEO")));
}

// The definitions are global, so the test creates them, fills them with one type and removes them
// again.
TEST_F(SystemDataAnswers, ObjectTypesAndTheirTables)
{
    TYClass_ObjectTypeDefinitions* definitions = CreateQuarvoObjectTypeDefinitions();
    // Frees the global definitions when the scope is left, also when an exception ends the test
    // early, so that the next test starts without them.
    struct TFree {
        ~TFree() { FreeQuarvoObjectTypeDefinitions(); }
    } freeAtEnd;
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOHR"));
    type->SetCanInstall(true);
    const QString list = Answer(QStringLiteral("RequestData=ObjectTypeList"));
    EXPECT_TRUE(list.startsWith(QStringLiteral("{\n    \"TYClass_ObjectTypes\": [\n        {\n            "
                                               "\"Descriptor\": \"BOHR\",")))
        << qPrintable(list);
    EXPECT_TRUE(list.contains(QStringLiteral("\"CanInstall\": true")));
    // The tables of an object type without core tables: an empty list.
    EXPECT_EQ(QStringLiteral("{\n    \"TYClass_TableStructures\": []\n}"),
              Answer(QStringLiteral("RequestData=ObjectTypeTables&ObjectType=BOHR")));
    // An empty object type stops the handler before it builds a list, so the answer is an empty
    // text and not the empty list of the check above.
    EXPECT_EQ(QString(), Answer(QStringLiteral("RequestData=ObjectTypeTables&ObjectType=")));
}

// Follows the path in which the node does have a database but the database is closed.
TEST_F(SystemDataAnswers, AddingAnObjectTypeNeedsAnOpenDatabase)
{
    // Declared before the nodes, so it is destroyed after them; the node below holds only a plain
    // pointer to it.
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo"));
    database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
    auto root = TY_Quarvo::CreateRoot<MainTest::TTestNode>();
    auto* db = root->AddClassToCollection<MainTest::TTestNode>();
    // The node is made a database node and given the database, so that the handler gets past its
    // first check and reaches the one for a closed database.
    db->Kind = yomk_Database;
    db->Database = database.get();
    root->TreeViewUI_AddChildNode(db, nullptr);
    Helper.SetYOMClass(db);
    // The expected message depends on this state, so the test stops here if it does not hold.
    ASSERT_FALSE(database->IsOpen());
    // Text 10490 belongs to the closed database; a node without any database would give 7659
    // instead.
    EXPECT_EQ(SystemDataActionResultJSON(false, GetResString(10490)),
              Answer(QStringLiteral("RequestData=DatabaseActionAddObjectType&ObjectTypeDesc=BOHR")));
    // The request must not have opened the database on its own.
    EXPECT_FALSE(database->IsOpen());
    db->Database = nullptr;
}

// The handler needs two things under the same name: a core structure in the definitions and a
// loaded configuration. The test sets up both as GEOLAY, then takes the failure cases one by one.
TEST_F(SystemDataAnswers, StandardsOfAGroundDescription)
{
    TYClass_ObjectTypeDefinitions* definitions = CreateQuarvoObjectTypeDefinitions();
    struct TFree {
        ~TFree() { FreeQuarvoObjectTypeDefinitions(); }
    } freeAtEnd;
    auto* structure = definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    structure->Description()->SetTab_Desc(QStringLiteral("GEOLAY"));
    auto conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
    conf->ConfDescriptor = QStringLiteral("GEOLAY");
    // The gap between 1 and 3 separates the ID from the position: StandardID=3 has to find the
    // second standard, which a lookup by index would miss.
    for (quint16 id : {1, 3}) {
        auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        standard->SetStandardID(id);
        standard->SetName(QStringLiteral("Standard %1").arg(id));
    }
    // Saved under the name that TUGLConfigs itself forms, so that CheckLoadUGL below finds the
    // file in the same folder.
    conf->SaveQuarvoClassToFile(
        TUGLConfigs::GetUGLFileName(Dir.path() + QLatin1Char('/'), QStringLiteral("GEOLAY")));
    TUGLConfigs configs;
    // Declared after configs and therefore destroyed before it, so the installation ends while the
    // object it refers to still exists.
    TUGLConfigsInstallation installed(configs);
    configs.CheckLoadUGL(Dir.path() + QLatin1Char('/'), QStringLiteral("GEOLAY"));
    ASSERT_TRUE(configs.FindUGL(QStringLiteral("GEOLAY")));

    // One standard is exported under its own class name, without the list around it, and the other
    // standard must not appear.
    const QString one = Answer(QStringLiteral("RequestData=UGLConfStandards&GroundDesc=GEOLAY&StandardID=3"));
    EXPECT_TRUE(one.startsWith(QStringLiteral("{\n    \"TYClass_UGL_Conf_Standard\": {"))) << qPrintable(one);
    EXPECT_TRUE(one.contains(QStringLiteral("Standard 3"))) << qPrintable(one);
    EXPECT_FALSE(one.contains(QStringLiteral("Standard 1")));
    const QString all = Answer(QStringLiteral("RequestData=UGLConfStandards&GroundDesc=GEOLAY"));
    EXPECT_TRUE(all.startsWith(QStringLiteral("{\n    \"TYClass_UGL_Conf_Standards\": [")))
        << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("Standard 1")) && all.contains(QStringLiteral("Standard 3")));
    // 7 is a valid number within the range but no standard has it, so the message names the ID.
    // The next check fails earlier, at the structure, and its message names the ground
    // description.
    EXPECT_EQ(SystemDataActionResultJSON(false, GetResStringFmt(9364, {TY_Variant(QStringLiteral("7"))})),
              Answer(QStringLiteral("RequestData=UGLConfStandards&GroundDesc=GEOLAY&StandardID=7")));
    EXPECT_EQ(SystemDataActionResultJSON(false, GetResStringFmt(9365, {TY_Variant(QStringLiteral("NONE"))})),
              Answer(QStringLiteral("RequestData=UGLConfStandards&GroundDesc=NONE")));
    // An object ground description is not served.
    structure->Description()->SetTab_Type(2);
    structure->Description()->SetIsClassData(true);
    // The configuration is still loaded and was served a moment ago, so this refusal comes from
    // the changed table description alone.
    EXPECT_EQ(
        SystemDataActionResultJSON(false, GetResStringFmt(9365, {TY_Variant(QStringLiteral("GEOLAY"))})),
        Answer(QStringLiteral("RequestData=UGLConfStandards&GroundDesc=GEOLAY")));
}

TEST_F(SystemDataAnswers, DatabasesInConfigurationOrderWithoutTheirLogins)
{
    RegisterQuarvoDatabaseClasses();
    // The application object is global. The test makes and frees its own, so none may exist
    // beforehand.
    ASSERT_EQ(nullptr, QuarvoApplication());
    CreateQuarvoApplication();
    struct TFree {
        ~TFree() { FreeQuarvoApplication(); }
    } freeAtEnd;
    // An unusual text, so that finding it anywhere in the answer can only mean that the login got
    // through.
    const QString password = QStringLiteral("Zq8-secret-Pw");
    const int server =
        QuarvoDatabases()->AddDatabase(FDC_DataBase, QStringLiteral("North"), false, QString());
    // The returned index is used at once, before the second database is added: the list is kept
    // sorted by name, so adding "Archive" can move "North" to another position.
    TYClass_DatabaseSettings* settings = QuarvoDatabases()->DatabaseAt(server)->Settings();
    ASSERT_TRUE(settings);
    settings->SetConnectionString(
        QStringLiteral("DriverID=PG;Server=db.example;Database=north;User_Name=geo;Password=") + password);
    settings->SetSchema(QStringLiteral("geo"));
    const int file =
        QuarvoDatabases()->AddDatabase(FDC_DataBase, QStringLiteral("Archive"), false, QString());
    // A connection without any login, next to the one that has a user name and a password.
    QuarvoDatabases()->DatabaseAt(file)->Settings()->SetConnectionString(
        QStringLiteral("DriverID=SQLite;Database=/data/archive.db"));

    const QString answer = Answer(QStringLiteral("RequestData=Databases"));
    // The whole answer is searched, not only the connection text, so a login carried by another
    // member would be noticed too.
    EXPECT_FALSE(answer.contains(password));
    EXPECT_FALSE(answer.contains(QStringLiteral("User_Name")));
    EXPECT_TRUE(answer.contains(
        QStringLiteral("\"ConnectionString\": \"DriverID=PG;Server=db.example;Database=north\"")))
        << qPrintable(answer);
    // The list's order (the configuration keeps it sorted by name).
    EXPECT_LT(answer.indexOf(QuarvoDatabases()->DatabaseAt(0)->DatabaseName()),
              answer.indexOf(QuarvoDatabases()->DatabaseAt(1)->DatabaseName()));
    // The names of an item in their fixed order.
    const QStringList keys = {"DisplayName",
                              "ConnectionString",
                              "AutoOpen",
                              "HideLocationTypes",
                              "HideEmptyLocationTypes",
                              "HideMesPointTypes",
                              "HideEmptyMesPointTypes",
                              "YOMGroup",
                              "Schema",
                              "VirtualProjectManagement"};
    // Each search starts where the previous name was found, so a name that is missing (-1) or
    // stands only before its predecessor fails. The first name passes with at = 0 because the
    // answer opens with a brace.
    qsizetype at = 0;
    for (const QString& key : keys) {
        // The quotes on both sides make it match whole names only.
        const qsizetype next = answer.indexOf(QLatin1Char('"') + key + QLatin1Char('"'), at);
        EXPECT_GT(next, at) << qPrintable(key);
        at = next;
    }
}

}  // namespace
