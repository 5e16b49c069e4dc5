#include "commands/update/ObjectTypeWebInstall.h"

#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/ObjectTypeOnlineUpdates.h"
#include "commands/update/PackageVerifier.h"
#include "commands/update/UpdateTestSupport_test.h"
#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <memory>

namespace {

// The catalogue lists T1 in folder "PKG"; the package "PKG.zip" brings its
// dictionary. Both are signed with a test key made for the run.
class WebInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(sodium_init(), 0);
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "quarvo_commands_update_test";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        publicKey.resize(crypto_sign_PUBLICKEYBYTES);
        secretKey.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
        config.Key = publicKey;

        auto package = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = package->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc("T1_LOC");
        s->GetDescription()->SetTab_Type(1);
        s->GetFieldDefs()->AddTextFieldDef(QStringLiteral("F"), 10, QStringLiteral("Field"));
        auto* t = package->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor("T1");
        t->SetCanInstall(true);
        t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, "Borehole");
        t->CoreTableNames()->AddString("T1_LOC");
        t->ObjectTypeDictionaries()->AddString("SOIL");
        for (const char* d : {"cat/PKG", "pkg/PKG", "SYS"})
            QDir().mkpath(Path(d));
        package->SaveUpdates(Path("cat/PKG"));
        package->SaveUpdates(Path("pkg/PKG"));
        QFile dictionary(Path("pkg/PKG/SOIL.YSD"));
        ASSERT_TRUE(dictionary.open(QIODevice::WriteOnly));
        dictionary.write("soil");
        dictionary.close();
        ASSERT_TRUE(ZipSingleFileEx(Path("cat"), Path("cat"), Path("ObjectTypesAll.zip"), 0));
        ASSERT_TRUE(ZipSingleFileEx(Path("pkg"), Path("pkg"), Path("PKG.zip"), 0));
        files["/objecttypes/9/ObjectTypesAll.zip"] = ReadFile(Path("ObjectTypesAll.zip"));
        files["/objecttypes/9/PKG.zip"] = ReadFile(Path("PKG.zip"));
        for (const QByteArray& name : files.keys())
            files[name + ".sig"] = Sign(files[name]);
        system = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        system->SaveUpdates(Path("SYS"));
        masks = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    }
    QString Path(const QString& rel) const { return work.path() + QLatin1Char('/') + rel; }
    static QByteArray ReadFile(const QString& name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray Sign(const QByteArray& bytes) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.constData()), quint64(bytes.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return sig.toBase64();
    }
    // A loopback server answering with the files (404 for anything else),
    // and the configuration pointing at it.
    std::unique_ptr<HTTPTest::LoopbackHTTPServer> Serve()
    {
        auto server = std::make_unique<HTTPTest::LoopbackHTTPServer>(
            [this](const HTTPTest::Request& r, QTcpSocket& socket) {
                if (files.contains(r.Target))
                    HTTPTest::Respond(socket, 200, "OK", files[r.Target]);
                else
                    HTTPTest::Respond(socket, 404, "Not Found", {});
            });
        config.Base = server->URL(QStringLiteral("/"));
        return server;
    }
    int Install(const QStringList& descriptors)
    {
        const auto server = Serve();
        TQuarvoHTTPHelper http;
        ObjectTypeInstaller installer(*system, *masks, nullptr);
        return InstallObjectTypesFromWeb(descriptors, config, http, installer, Path("SYS"), Path("LAY"),
                                         Path("QRY"));
    }

    std::unique_ptr<QCoreApplication> app;
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir home;
    ConfigTest::ScopedConfigHome configHome{home.path()};
    ConfigTest::ScopedSettingsStore store{TQuarvoSettingsStore::DefaultFolder()};
    QTemporaryDir work;
    QByteArray publicKey, secretKey;
    TUpdateTestServerConfig config;
    QMap<QByteArray, QByteArray> files;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> system;
    QuarvoPtr<TYClass_InputMaskRegistration> masks;
};

TEST_F(WebInstallTest, InstallsAVerifiedPackageFromTheCatalogue)
{
    EXPECT_EQ(Install({"T1"}), 1);
    EXPECT_TRUE(system->HasObjectType("T1"));
    EXPECT_EQ(ReadFile(Path("SYS/SOIL.YSD")), "soil");
}

TEST_F(WebInstallTest, AMissingTypeOrABadPackageInstallsNothing)
{
    const QByteArray before = ReadFile(Path("SYS/LTPDEF.SYS"));
    try {
        Install({"T7"});
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 4610);
        EXPECT_TRUE(e.Message().contains("T7"));
        EXPECT_TRUE(e.Errors().contains("Please contact your system administrator."));
    }
    files["/objecttypes/9/PKG.zip"].append("changed");
    EXPECT_THROW(Install({"T1"}), EQuarvoError);
    files.remove("/objecttypes/9/ObjectTypesAll.zip.sig");
    EXPECT_THROW(Install({"T1"}), EQuarvoError);
    EXPECT_FALSE(system->HasObjectType("T1"));
    EXPECT_EQ(ReadFile(Path("SYS/LTPDEF.SYS")), before);
    EXPECT_FALSE(QFile::exists(Path("SYS/SOIL.YSD")));
}

// The online updates: T1 is installed at 1.0 and published at 2.0 in "PKG.zip",
// T2 installed and published at the same version, T3 not published.
class OnlineObjectTypeUpdatesTest : public WebInstallTest {
protected:
    void SetUp() override
    {
        WebInstallTest::SetUp();
        installed = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        const auto add = [](TYClass_ObjectTypeDefinitions& Defs, const char* Descriptor,
                            const char* Version) {
            auto* t = Defs.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(Descriptor);
            t->ObjectTypeVersionOptionSets()
                ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
                ->SetVersionStr(QString::fromLatin1(Version));
            return t;
        };
        add(*installed, "T1", "1.0.0");
        add(*installed, "T2", "3.0.0");
        add(*installed, "T3", "1.0.0");
        auto holder = TY_Quarvo::CreateRoot<TYClass_OnlineObjectTypeVersionsHolder>();
        for (const auto& [descriptor, version] : {std::pair{"T1", "2.0.0"}, std::pair{"T2", "3.0.0"}}) {
            auto* v =
                holder->OnlineObjectTypeVersions()->AddClassToCollection<TYClass_OnlineObjectTypeVersion>();
            v->ObjectType()->SetDescriptor(descriptor);
            v->ObjectType()
                ->ObjectTypeVersionOptionSets()
                ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
                ->SetVersionStr(QString::fromLatin1(version));
            v->SetURLFile(QStringLiteral("PKG.zip"));
        }
        TQuarvoStream stream;
        holder->SaveQuarvoClassToStream(stream);
        ZipStreamInPlace(stream, QStringLiteral("versions.ysv"));
        files["/objecttypes/9/ObjectTypeVersions.zip"] = stream.Bytes();
        files["/objecttypes/9/ObjectTypeVersions.zip.sig"] = Sign(stream.Bytes());
        updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    }
    bool Check(TObjectTypeVersionCheck Mode, bool Quiet, QStringList* Seen = nullptr)
    {
        const auto server = Serve();
        if (Seen)
            updates->AddDownloadUpdate = [Seen](TYClass_ObjectTypeUpdate& U) {
                *Seen << U.SourceObjectType()->Descriptor();
            };
        TQuarvoHTTPHelper http;
        return CheckObjectTypeVersions(*updates, *installed, Mode, Quiet, config, http);
    }
    int InstallUpdates(QList<QByteArray>* Requested = nullptr)
    {
        const auto server = Serve();
        TQuarvoHTTPHelper http;
        ObjectTypeInstaller installer(*system, *masks, nullptr);
        const auto record = [&] {
            if (Requested)
                for (const HTTPTest::Request& r : server->Requests())
                    *Requested << r.Target;
        };
        try {
            const int count = InstallObjectTypeUpdates(*updates, installer, config, http, Path("SYS"),
                                                       Path("LAY"), Path("QRY"));
            record();
            return count;
        } catch (...) {
            record();
            throw;
        }
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> installed;
    QuarvoPtr<TYClass_ObjectTypeUpdates> updates;
};

// Only the lower installed version gives an update; every published type
// is reported, the unpublished one is not; an abort ends with an empty list.
TEST_F(OnlineObjectTypeUpdatesTest, TheCheckListsTheTypesPublishedInANewerVersion)
{
    QStringList seen;
    EXPECT_TRUE(Check(TObjectTypeVersionCheck::AllInstalled, false, &seen));
    ASSERT_EQ(updates->Count(), 1);
    EXPECT_EQ(updates->Update(0)->SourceObjectType()->Descriptor(), QStringLiteral("T1"));
    EXPECT_EQ(updates->Update(0)->DestObjectType()->VersionStr(), QStringLiteral("2.0.0"));
    EXPECT_EQ(updates->Update(0)->URLFile(), QStringLiteral("PKG.zip"));
    EXPECT_EQ(seen, (QStringList{"T1", "T2"}));

    updates->AbortDownload = true;
    EXPECT_FALSE(Check(TObjectTypeVersionCheck::AllInstalled, false));
    EXPECT_EQ(updates->Count(), 0);
    updates->AbortDownload = false;

    // A list that is not signed by the publisher raises, or in the quiet
    // start-up check gives false.
    files["/objecttypes/9/ObjectTypeVersions.zip"].append("x");
    EXPECT_THROW(Check(TObjectTypeVersionCheck::AllInstalled, false), EQuarvoError);
    EXPECT_FALSE(Check(TObjectTypeVersionCheck::CriticalOnly, true));
    files.remove("/objecttypes/9/ObjectTypeVersions.zip");
    EXPECT_FALSE(Check(TObjectTypeVersionCheck::CriticalOnly, true));
}

// The critical check's updates get the published type; two updates of one
// package download it once per installation, verified.
TEST_F(OnlineObjectTypeUpdatesTest, CriticalUpdatesInstallFromOneDownloadedPackage)
{
    ASSERT_TRUE(updates->CheckCriticalObjectTypes(
        *installed, {QStringLiteral("T1=1.5.0,PKG.zip"), QStringLiteral("T3=2.0.0,PKG.zip")}));
    ASSERT_EQ(updates->Count(), 2);
    EXPECT_TRUE(Check(TObjectTypeVersionCheck::CriticalOnly, true));
    EXPECT_EQ(updates->Update(0)->DestObjectType()->VersionStr(), QStringLiteral("2.0.0"));
    // A folder planted where an older program unpacked its packages is
    // never read.
    QDir().mkpath(QDir::tempPath() + QStringLiteral("/ObjectTypesAll/PKG"));
    // T3 is not in the package: its installation fails after T1's, which
    // stays.
    QList<QByteArray> requested;
    EXPECT_THROW(InstallUpdates(&requested), EQuarvoError);
    EXPECT_TRUE(system->HasObjectType("T1"));
    EXPECT_EQ(requested.count("/objecttypes/9/PKG.zip"), 1) << "one download for both";
    updates->FreeI(updates->Update(1));
    system = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    system->SaveUpdates(Path("SYS"));
    EXPECT_EQ(InstallUpdates(&requested), 1);
    EXPECT_TRUE(system->HasObjectType("T1"));

    files["/objecttypes/9/PKG.zip"].append("changed");
    system = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    EXPECT_THROW(InstallUpdates(), EQuarvoError);
    EXPECT_FALSE(system->HasObjectType("T1"));
    QDir(QDir::tempPath() + QStringLiteral("/ObjectTypesAll")).removeRecursively();
}

}  // namespace
