#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/ObjectTypeProperties.h"
#include "commands/update/ObjectTypeUninstaller.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordingDictionaries : public IQuarvoObjectTypeDictionaryFiles {
public:
    bool IsRegistered(const QString& ADictionary) const override { return Registered.contains(ADictionary); }
    void RegisterFrom(const QString& ADictionary, const QString&) override
    {
        if (!Registered.contains(ADictionary)) Registered << ADictionary;
    }
    void Unregister(const QString& ADictionary) override
    {
        if (ADictionary == Failing) throw EQuarvoError::CreateStr("injected");
        Registered.removeAll(ADictionary);
    }
    QStringList Registered;
    QString Failing;
};

// A package "PKG" with type T1 (dictionary SOIL), an import filter, a
// layer-query set, layouts and queries; a system folder "SYS" with T3
// installed and older copies of some files; layout and query folders.
class ObjectTypeInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        ASSERT_TRUE(dir.isValid());
        for (const char* d : {"PKG", "SYS", "LAY", "QRY"})
            QDir().mkpath(Path(d));
        auto package = Definitions({"T1"});
        package->SaveUpdates(Path("PKG"));
        Write("PKG/SOIL.YSD", "soil dictionary");
        Write("PKG/IMEXFLTR.SYS", "filters new");
        Write("PKG/T1.YLS", "layer queries");
        Write("PKG/LAYOUTS/sub/A.YLO", "layout");
        Write("PKG/LAYOUTS/B.YLL", "layout list");
        Write("PKG/LAYOUTS/readme.txt", "not a layout");
        Write("PKG/QUERYDEF/Q.YLQ", "query");
        Write("PKG/QUERYDEF/S.YSQ", "sql query");

        installed = Definitions({"T3"});
        installed->SaveUpdates(Path("SYS"));
        Write("SYS/IMEXFLTR.SYS", "filters old");
        Write("SYS/OTHER.YSD", "unrelated");
        Write("LAY/keep.YLO", "user layout");
        masks = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    }

    static QuarvoPtr<TYClass_ObjectTypeDefinitions> Definitions(const QStringList& types)
    {
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        for (const QString& desc : types) {
            auto* s = d->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(desc + "_LOC");
            s->GetDescription()->SetTab_Type(1);
            s->GetFieldDefs()->AddTextFieldDef(QStringLiteral("F"), 10, QStringLiteral("Field"));
            auto* t = d->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(desc);
            t->SetCanInstall(true);
            t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, desc + " name");
            t->CoreTableNames()->AddString(desc + "_LOC");
            if (desc == "T1") t->ObjectTypeDictionaries()->AddString("SOIL");
            if (desc == "T2") {
                t->ObjectTypeDictionaries()->AddString("WATER");
                t->LinkedObjectTypes()->AddString("t1");
            }
        }
        return d;
    }
    QString Path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    void Write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
        QFile f(Path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray Read(const QString& relative) const
    {
        QFile f(Path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every file below the folder with the hash of its bytes and its time.
    QMap<QString, QString> Hashes(const QString& relative) const
    {
        QMap<QString, QString> out;
        const QDir root(Path(relative));
        QDirIterator it(Path(relative), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            out[root.relativeFilePath(file)] =
                QString::fromLatin1(
                    QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex()) +
                " " + QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch());
        }
        return out;
    }
    QStringList Installed() const
    {
        QStringList out;
        for (int i = 0; i < installed->ObjectTypes()->Count(); ++i)
            out << installed->ObjectTypes()->ObjectType(i)->Descriptor();
        return out;
    }
    TObjectTypeInstallRequest Request(bool layouts = true) const
    {
        TObjectTypeInstallRequest r;
        r.SourceFolder = Path("PKG");
        r.DestFolder = Path("SYS");
        r.Descriptor = "T1";
        r.CopyLayouts = layouts;
        r.LayoutFolder = Path("LAY");
        r.QueryDefFolder = Path("QRY");
        return r;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir dir;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> installed;
    QuarvoPtr<TYClass_InputMaskRegistration> masks;
    RecordingDictionaries dictionaries;
};

TEST_F(ObjectTypeInstallerTest, InstallsEveryPartOfThePackageAndReinstallKeepsOneType)
{
    SetFileDateTime(Path("SYS/IMEXFLTR.SYS"), GetFileDateTime(Path("PKG/IMEXFLTR.SYS")) - 10.0 / 86400);
    ObjectTypeInstaller installer(*installed, *masks, &dictionaries);
    installer.Install(Request());
    installer.Install(Request());

    EXPECT_EQ(Installed(), (QStringList{"T3", "T1"}));
    auto saved = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    saved->LoadQuarvoClassFromFile(Path("SYS/LTPDEF.SYS"), true);
    EXPECT_EQ(saved->ObjectTypes()->Count(), 2);
    EXPECT_EQ(Read("SYS/SOIL.YSD"), "soil dictionary");
    EXPECT_EQ(dictionaries.Registered, QStringList{"SOIL"});
    EXPECT_EQ(Read("SYS/IMEXFLTR.SYS"), "filters new");
    EXPECT_EQ(Read("SYS/T1.YLS"), "layer queries");
    EXPECT_EQ(Read("LAY/sub/A.YLO"), "layout");
    EXPECT_EQ(Read("LAY/B.YLL"), "layout list");
    EXPECT_FALSE(QFile::exists(Path("LAY/readme.txt")));
    EXPECT_EQ(Read("QRY/Q.YLQ"), "query");
    EXPECT_EQ(Read("QRY/S.YSQ"), "sql query");
}

TEST_F(ObjectTypeInstallerTest, WithoutLayoutsTheQueriesAreStillCopied)
{
    ObjectTypeInstaller installer(*installed, *masks, &dictionaries);
    installer.Install(Request(false));
    EXPECT_FALSE(QFile::exists(Path("LAY/sub/A.YLO")));
    EXPECT_FALSE(QFile::exists(Path("LAY/B.YLL")));
    EXPECT_EQ(Read("QRY/Q.YLQ"), "query");
}

TEST_F(ObjectTypeInstallerTest, ExportModeWritesOnlyTheDestination)
{
    QDir().mkpath(Path("EXP"));
    auto empty = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    ObjectTypeInstaller installer(*empty, *masks, &dictionaries);
    TObjectTypeInstallRequest r = Request();
    r.DestFolder = Path("EXP");
    r.Mode = TObjectTypeInstallMode::Export;
    installer.Install(r);
    EXPECT_TRUE(QFile::exists(Path("EXP/LTPDEF.SYS")));
    EXPECT_EQ(Read("EXP/T1.YLS"), "layer queries");
    EXPECT_EQ(Read("EXP/IMEXFLTR.SYS"), "filters new");
    EXPECT_FALSE(QFile::exists(Path("LAY/B.YLL")));
    EXPECT_FALSE(QFile::exists(Path("QRY/Q.YLQ")));
}

// The two copy rules, with the 2 s tolerance of zip time stamps.
TEST_F(ObjectTypeInstallerTest, CopyRulesCompareTimeStamps)
{
    Write("S", "s");
    const double s = GetFileDateTime(Path("S"));
    struct Case {
        const char* name;
        double targetOffsetSeconds;  // NaN: target missing
        bool notOlder;
        bool newer;
    };
    const Case cases[] = {
        {"missing", std::nan(""), true, true},  {"same time", 0, true, false},
        {"target 1 s later", 1, true, false},   {"target 10 s later", 10, false, false},
        {"target 10 s older", -10, true, true}, {"target 1 s older", -1, true, false},
    };
    for (const Case& c : cases) {
        QFile::remove(Path("T"));
        if (!std::isnan(c.targetOffsetSeconds)) {
            Write("T", "t");
            ASSERT_TRUE(SetFileDateTime(Path("T"), s + c.targetOffsetSeconds / 86400));
        }
        EXPECT_EQ(ObjectTypeInstaller::CopyWhenNotOlder(Path("S"), Path("T")), c.notOlder) << c.name;
        EXPECT_EQ(ObjectTypeInstaller::CopyWhenNewer(Path("S"), Path("T")), c.newer) << c.name;
    }
}

// A failure at any step leaves the system library, layout and query
// folders byte-identical and the running definitions as they were.
TEST_F(ObjectTypeInstallerTest, AFailingStepLeavesEveryFolderAsItWas)
{
    const auto sys = Hashes("SYS");
    const auto lay = Hashes("LAY");
    const auto qry = Hashes("QRY");
    for (int failing : {4, 8, 14}) {
        ObjectTypeInstaller installer(*installed, *masks, &dictionaries);
        installer.OnStep = [failing](int step) {
            if (step == failing) throw EQuarvoError::CreateStr("injected");
        };
        EXPECT_THROW(installer.Install(Request()), EQuarvoError) << failing;
        EXPECT_EQ(Hashes("SYS"), sys) << failing;
        EXPECT_EQ(Hashes("LAY"), lay) << failing;
        EXPECT_EQ(Hashes("QRY"), qry) << failing;
        EXPECT_EQ(Installed(), QStringList{"T3"}) << failing;
        EXPECT_FALSE(QFileInfo::exists(Path("LAY/sub"))) << failing;
    }
}

TEST_F(ObjectTypeInstallerTest, BadPackagesChangeNothing)
{
    const auto sys = Hashes("SYS");
    ObjectTypeInstaller installer(*installed, *masks, &dictionaries);
    TObjectTypeInstallRequest r = Request();

    r.Descriptor = "../T1";
    EXPECT_THROW(installer.Install(r), EQuarvoError);
    r.Descriptor = "T9";  // not in the package
    EXPECT_THROW(installer.Install(r), EQuarvoError);
    r.Descriptor = "T1";
    Write("PKG/LTPDEF.SYS", "damaged");
    EXPECT_THROW(installer.Install(r), EQuarvoError);
    QFile::remove(Path("PKG/LTPDEF.SYS"));
    EXPECT_THROW(installer.Install(r), EQuarvoError);

    EXPECT_EQ(Hashes("SYS"), sys);
    EXPECT_EQ(Installed(), QStringList{"T3"});
    EXPECT_FALSE(QFile::exists(Path("QRY/Q.YLQ")));
}

// The multi-uninstall checks each type: one that a type staying links to
// is refused with its reason; with its linking type in the same selection
// both go. A failure midway puts every file back.
TEST_F(ObjectTypeInstallerTest, UninstallRemovesOnlyWhatNothingStayingLinksTo)
{
    installed = Definitions({"T1", "T2", "T3"});
    installed->SaveUpdates(Path("SYS"));
    Write("SYS/SOIL.YSD", "soil");
    Write("SYS/WATER.YSD", "water");
    dictionaries.Registered = QStringList{"SOIL", "WATER"};

    TObjectTypeUninstallResult refused =
        UninstallObjectTypes(*installed, {"T1", "T9"}, true, Path("SYS"), masks.get(), &dictionaries);
    EXPECT_TRUE(refused.Removed.isEmpty());
    ASSERT_EQ(refused.Refused.size(), 2);
    EXPECT_TRUE(refused.Refused[0].startsWith("T1: ") && refused.Refused[0].contains("[T2]"))
        << refused.Refused[0].toStdString();
    EXPECT_EQ(Installed(), (QStringList{"T1", "T2", "T3"}));
    EXPECT_EQ(Read("SYS/SOIL.YSD"), "soil");

    const auto before = Hashes("SYS");
    dictionaries.Failing = "WATER";
    EXPECT_THROW(
        UninstallObjectTypes(*installed, {"T1", "T2"}, true, Path("SYS"), masks.get(), &dictionaries),
        EQuarvoError);
    EXPECT_EQ(Hashes("SYS"), before);
    EXPECT_EQ(Installed(), (QStringList{"T1", "T2", "T3"}));

    dictionaries.Failing.clear();
    TObjectTypeUninstallResult both =
        UninstallObjectTypes(*installed, {"T1", "T2"}, false, Path("SYS"), masks.get(), &dictionaries);
    EXPECT_EQ(both.Removed, (QStringList{"T1", "T2"}));
    EXPECT_TRUE(both.Refused.isEmpty());
    EXPECT_EQ(Installed(), QStringList{"T3"});
    // Without the file flag the dictionary files stay; the removal is saved.
    EXPECT_EQ(Read("SYS/SOIL.YSD"), "soil");
    auto saved = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    saved->LoadQuarvoClassFromFile(Path("SYS/LTPDEF.SYS"), true);
    EXPECT_EQ(saved->ObjectTypes()->Count(), 1);
}

// The properties dialog edits a copy: only the two creation flags come back.
TEST_F(ObjectTypeInstallerTest, PropertiesWriteBackOnlyTheCreationFlags)
{
    auto copies = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    ASSERT_TRUE(copies->AddObjectType(*installed, "T3"));
    TYClass_ObjectType* edited = copies->FindObjectType("T3");
    edited->DisplayName_LocalizeStrings()->SetString(ystr_automatic, "renamed");
    edited->CoreTableNames()->AddString("OTHER");
    const QByteArray saved = Read("SYS/LTPDEF.SYS");

    // Other edits alone, or any edit without system editing: nothing changes.
    EXPECT_FALSE(ApplyObjectTypeCreationFlags(*installed, "T3", *edited, true, Path("SYS")));
    edited->SetCanCreate(!edited->CanCreate());
    EXPECT_FALSE(ApplyObjectTypeCreationFlags(*installed, "T3", *edited, false, Path("SYS")));
    EXPECT_EQ(Read("SYS/LTPDEF.SYS"), saved);

    const bool wanted = edited->CanCreate();
    edited->SetCanCreateMesProgramms(!installed->FindObjectType("T3")->CanCreateMesProgramms());
    EXPECT_TRUE(ApplyObjectTypeCreationFlags(*installed, "T3", *edited, true, Path("SYS")));
    const TYClass_ObjectType* t3 = installed->FindObjectType("T3");
    EXPECT_EQ(t3->CanCreate(), wanted);
    EXPECT_EQ(t3->CanCreateMesProgramms(), edited->CanCreateMesProgramms());
    EXPECT_EQ(t3->DisplayName_LocalizeStrings()->GetString(ystr_automatic), "T3 name");
    EXPECT_FALSE(t3->CoreTableNames()->HasString("OTHER", true));
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    reloaded->LoadQuarvoClassFromFile(Path("SYS/LTPDEF.SYS"), true);
    EXPECT_EQ(reloaded->FindObjectType("T3")->CanCreate(), wanted);
}

}  // namespace
