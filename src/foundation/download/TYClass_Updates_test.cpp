// The update lists: the build-number order, the last build per major
// version and per delivered file, adding builds to the history, the stream
// file, where each action's file goes (never outside the update's folders),
// carrying an action out by its update mode, and when a build counts as
// installed.
#include "foundation/download/TYClass_Updates.h"

#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace ConfigTest;

namespace {

class UpdateLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterConfigClasses();
        RegisterQuarvoUpdateListClasses();
        CreateQuarvoConfig(Tree.Path(QStringLiteral("data")));
        System()->SetSyslibFolder(Tree.Path(QStringLiteral("data/SYSLIB/")));
        OwnBefore = QuarvoOwnBuild();
    }
    void TearDown() override
    {
        SetQuarvoOwnBuild(OwnBefore);
        FreeQuarvoConfig();
    }
    static TYClass_QuarvoConfigSystem* System() { return QuarvoConfig()->ConfigSystem(); }
    static TYClass_BuildUpdate* AddBuild(TYClass_Update* Update, const QString& Nr, QStringList Files)
    {
        auto* b = Update->BuildUpdates()->AddClassToCollection<TYClass_BuildUpdate>();
        b->SetVersion(QStringLiteral("%1.3").arg(Update->MajorVersion()));
        b->SetBuildNr(Nr);
        b->UpdateActions()->FillUpdateActionsFiles(Files);
        return b;
    }
    // A downloaded file ("new", day 45000) and, unless DestAgeDays is
    // missing, its destination ("old") that many days older.
    static constexpr int NoDestination = 9999;
    void Pair(const QString& Name, const QString& Dest, int DestAgeDays)
    {
        const QString source = System()->UpdateDorovuzFolder() + QString(Name).replace(u'\\', u'/');
        ForceFileDirectory(source);
        WriteBytes(source, "new");
        SetFileDateTime(source, 45000);
        if (DestAgeDays != NoDestination) {
            ForceFileDirectory(Dest);
            WriteBytes(Dest, "old");
            SetFileDateTime(Dest, 45000 - DestAgeDays);
        }
    }
    static void WriteBytes(const QString& Name, const QByteArray& Bytes)
    {
        QFile f(Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    static QByteArray ReadBytes(const QString& Name)
    {
        QFile f(Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The two texts an action reports.
    class ActionTexts : public IQuarvoResourceLookup {
    public:
        QString LookupResString(quint16 ID) const override
        {
            return ID == 3692   ? QStringLiteral("The file %s does not exist.")
                   : ID == 5637 ? QStringLiteral("Can't replace file %s.")
                                : QString();
        }

    private:
        TQuarvoInstaller<const IQuarvoResourceLookup*, const IQuarvoResourceLookup*> FInstalled{
            QuarvoResourceLookup, SetQuarvoResourceLookup, this};
    };

    ScopedClassRegistry Registry;
    ActionTexts Texts;
    TempTree Tree;
    TQuarvoOwnBuild OwnBefore;
};

TEST_F(UpdateLists, BuildNumbersCompareByTheirThreeParts)
{
    auto b = TY_Quarvo::CreateRoot<TYClass_BuildUpdate>();
    b->SetBuildNr(QStringLiteral("B1230507"));
    const struct {
        const char* Other;
        int Expected;
    } cases[] = {
        {"b1230507", 0},                     // equal but for the case
        {"B1229999", 1},                     // a smaller three-digit part, whatever follows
        {"B1240000", -1},                    // a larger one
        {"B1230506", 1},                     // positions 7-8 decide next
        {"B1230508", -1}, {"B1230407", 1},   // then positions 5-6
        {"B1230607", -1}, {"C1230507", -1},  // equal numbers in another letter: not newer
    };
    for (const auto& c : cases)
        EXPECT_EQ(b->CompareBuildNr(QString::fromLatin1(c.Other)), c.Expected) << c.Other;
}

TEST_F(UpdateLists, TheLastBuildPerMajorVersionAndDeliveredFile)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_Updates>();
    EXPECT_EQ(list->GetLastBuildUpdate(9), nullptr);
    auto* nine = list->AddClassToCollection<TYClass_Update>();
    nine->SetMajorVersion(9);
    TYClass_BuildUpdate* first = AddBuild(nine, QStringLiteral("B1000000"), {"yshuttle.exe", "BIN\\a.dll"});
    TYClass_BuildUpdate* second = AddBuild(nine, QStringLiteral("B1010000"), {"BIN\\quarvo.exe"});
    TYClass_BuildUpdate* third = AddBuild(nine, QStringLiteral("B1020000"), {"yshuttle.exe", "quarvo.exe"});
    EXPECT_EQ(list->GetLastBuildUpdate(9), third);
    EXPECT_EQ(list->GetLastBuildUpdate(0), third) << "below 1 means 9";
    EXPECT_EQ(nine->GetLastBuildUpdate(), third);
    EXPECT_EQ(nine->BuildUpdates()->GetLastUpdateByUpdateFile(QStringLiteral("yshuttle.exe"), 1), first);
    EXPECT_EQ(nine->BuildUpdates()->GetLastUpdateByUpdateFile(QStringLiteral("quarvo.exe"), 1), second);
    EXPECT_EQ(nine->BuildUpdates()->GetLastUpdateByUpdateFile(QStringLiteral("yshuttle.exe"), 2), nullptr);
    EXPECT_FALSE(first->HasUpdateFile(QStringLiteral("A.DLL"))) << "the case counts";
    nine->SetMajorVersion(8);
    EXPECT_EQ(list->GetLastBuildUpdate(9), nullptr);
}

// The history gains a copy of a build only when it differs from the last
// one of its major version; the list goes to its file and back whole.
TEST_F(UpdateLists, AddingBuildsAndTheListFile)
{
    auto server = TY_Quarvo::CreateRoot<TYClass_Updates>();
    auto* nine = server->AddClassToCollection<TYClass_Update>();
    nine->SetMajorVersion(9);
    TYClass_BuildUpdate* build = AddBuild(nine, QStringLiteral("B1020000"), {"quarvo.exe", "CONFIG\\x.ini"});
    build->SetBuildTime(45000.5);
    build->UpdateActions()->Action(1)->SetNameGerman(QStringLiteral("Größe"));
    auto history = TY_Quarvo::CreateRoot<TYClass_Updates>();
    history->AddBuildUpdate(nullptr);
    EXPECT_EQ(history->Count(), 0);
    history->AddBuildUpdate(build);
    history->AddBuildUpdate(build);
    ASSERT_EQ(history->Count(), 1);
    EXPECT_EQ(history->Update(0)->MajorVersion(), 9);
    ASSERT_EQ(history->Update(0)->BuildUpdates()->Count(), 1) << "the same build once";
    EXPECT_NE(history->Update(0)->BuildUpdates()->Build(0), build) << "a copy";
    build->SetBuildTime(45000.6);
    history->AddBuildUpdate(build);
    EXPECT_EQ(history->Update(0)->BuildUpdates()->Count(), 2);
    auto ten = TY_Quarvo::CreateRoot<TYClass_BuildUpdate>();
    ten->SetVersion(QStringLiteral("10"));
    history->AddBuildUpdate(ten.get());
    ASSERT_EQ(history->Count(), 2);
    EXPECT_EQ(history->Update(1)->MajorVersion(), 10);

    const QString file = Tree.Path(QStringLiteral("builds.yol"));
    history->SaveQuarvoClassToFile(file);
    EXPECT_TRUE(ReadBytes(file).contains("QUARVO-UPDATES"));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Updates>();
    TYClass_BuildUpdate* last =
        loaded->GetLastUpdateFromFileByUpdateFile(file, QStringLiteral("quarvo.exe"), 0, 9);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->IsEqual(history->Update(0)->BuildUpdates()->Build(1)));
    // How far an installation came takes no part in equality; what the
    // build delivers does.
    TYClass_UpdateAction* first = last->UpdateActions()->Action(0);
    first->SetDone(true);
    first->SetErrorMsg(QStringLiteral("Can't replace"));
    first->SetFileDate(45000.5);
    last->SetBackupFolder(QStringLiteral("/q/BACKUP_1"));
    EXPECT_TRUE(last->IsEqual(history->Update(0)->BuildUpdates()->Build(1)));
    first->SetUpdatemode(um_Never);
    EXPECT_FALSE(last->IsEqual(history->Update(0)->BuildUpdates()->Build(1)));
    EXPECT_EQ(last->UpdateActions()->Action(1)->NameGerman(), QStringLiteral("Größe"));
    EXPECT_EQ(loaded->GetLastUpdateFromFileByUpdateFile(Tree.Path(QStringLiteral("none.yol")),
                                                        QStringLiteral("quarvo.exe"), 0, 9),
              nullptr);
    // Another kind of file is refused by its header.
    WriteBytes(file, "not an update list at all");
    EXPECT_ANY_THROW(loaded->GetLastUpdateFromFileByUpdateFile(file, QStringLiteral("quarvo.exe"), 0, 9));
}

TEST_F(UpdateLists, WhereEachActionsFileGoes)
{
    const QString data = System()->ProgramDataFolder();
    const QString program = QCoreApplication::applicationFilePath();
    const QString programFolder = program.isEmpty() ? QString() : QFileInfo(program).absolutePath() + u'/';
    const struct {
        const char* FileName;
        QString Expected;
    } cases[] = {
        {"quarvo.exe", program},
        {"yshuttle.exe", program},
        {"SYSLIB\\types\\a.sys", System()->SyslibFolder() + QStringLiteral("types/a.sys")},
        {"config\\x.ini", System()->ConfigFolder() + QStringLiteral("x.ini")},
        {"SOURCE\\s.txt", System()->SourceFolder() + QStringLiteral("s.txt")},
        {"DOROVUZ\\tool", program.isEmpty() ? QString() : programFolder + QStringLiteral("tool")},
        {"BIN\\lib.so", data + QStringLiteral("BIN/lib.so")},
        {"readme.txt", data + QStringLiteral("readme.txt")},
        {"OTHER\\deep\\f.txt", data + QStringLiteral("deep/f.txt")},
        // Names from a downloaded list that would reach outside.
        {"..\\..\\etc\\passwd", QString()},
        {"BIN\\..\\..\\x", QString()},
        {"\\etc\\passwd", QString()},
        {"/etc/passwd", QString()},
        {"C:\\x.dll", QString()},
    };
    auto action = TY_Quarvo::CreateRoot<TYClass_UpdateAction>();
    for (const auto& c : cases) {
        action->SetFileName(QString::fromLatin1(c.FileName));
        EXPECT_EQ(action->GetDestFile(), c.Expected) << c.FileName;
    }
}

// Each mode on an existing, older or newer destination: what is copied,
// what counts as done, and the old file kept in the backup folder.
TEST_F(UpdateLists, ActionsReplaceFilesByTheirMode)
{
    const QString backup = Tree.Path(QStringLiteral("backup/"));
    const struct {
        TUpdateMode Mode;
        int DestAge;  // days older than the download; negative: newer
        bool Copied;
        bool Done;
    } cases[] = {
        {um_SameOrNewer, 1, true, true},       {um_SameOrNewer, -1, false, true},
        {um_OnlyNewer, 1, true, true},         {um_OnlyNewer, 0, false, true},
        {um_Always, -1, true, true},           {um_Never, 1, false, true},
        {um_Never, NoDestination, true, true}, {TUpdateMode(4), 1, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1, destination age %2").arg(c.Mode).arg(c.DestAge).toStdString());
        const QString name = QStringLiteral("BIN\\f%1.bin").arg(n++);
        auto action = TY_Quarvo::CreateRoot<TYClass_UpdateAction>();
        EXPECT_EQ(action->Updatemode(), um_Always) << "a new action";
        action->SetFileName(name);
        action->SetUpdatemode(c.Mode);
        const QString dest = action->GetDestFile();
        Pair(name, dest, c.DestAge);
        action->DoAction(backup);
        EXPECT_EQ(ReadBytes(dest), c.Copied ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(action->Done(), c.Done);
        EXPECT_EQ(action->ErrorMsg().isEmpty(), c.Done);
        if (c.DestAge != NoDestination)
            EXPECT_EQ(ReadBytes(backup + QString(name).replace(u'\\', u'/')), QByteArray("old"));
    }
    // A download that is missing is reported and the action stays open.
    auto missing = TY_Quarvo::CreateRoot<TYClass_UpdateAction>();
    missing->SetFileName(QStringLiteral("BIN\\gone.bin"));
    missing->DoAction(backup);
    EXPECT_FALSE(missing->Done());
    EXPECT_EQ(missing->ErrorMsg(),
              QStringLiteral("The file %1 does not exist.").arg(missing->GetSourceFile()));
    // A name that climbs out is never copied anywhere.
    auto outside = TY_Quarvo::CreateRoot<TYClass_UpdateAction>();
    outside->SetFileName(QStringLiteral("..\\escape.bin"));
    WriteBytes(Tree.Path(QStringLiteral("data/escape.bin")), "new");
    outside->DoAction(backup);
    EXPECT_FALSE(outside->Done());
    EXPECT_FALSE(QFileInfo::exists(Tree.Path(QStringLiteral("escape.bin"))));
}

// A build is installed when its files match the downloads and the running
// program is its build or later; the downloads go once all are done.
TEST_F(UpdateLists, ABuildIsDoneWhenItsFilesAreInPlace)
{
    SetQuarvoOwnBuild({QStringLiteral("B1020000"), 45000.0});
    auto build = TY_Quarvo::CreateRoot<TYClass_BuildUpdate>();
    build->SetBuildNr(QStringLiteral("B1020000"));
    build->SetBuildTime(45000.001);  // the same hundredth of a day
    build->UpdateActions()->FillUpdateActionsFiles(
        {QStringLiteral("yshuttle.exe"), QStringLiteral("BIN\\a.bin")});
    TYClass_UpdateAction* file = build->UpdateActions()->Action(1);
    Pair(QStringLiteral("BIN\\a.bin"), file->GetDestFile(), 3);
    bool save = false;
    EXPECT_FALSE(build->IsDone(true, save)) << "the destination differs";
    EXPECT_TRUE(save) << "the program file became done";
    EXPECT_TRUE(build->UpdateActions()->Action(0)->Done());
    SetFileDateTime(file->GetDestFile(), GetFileDateTime(file->GetSourceFile()));
    save = false;
    EXPECT_TRUE(build->IsDone(true, save));
    EXPECT_TRUE(save);
    EXPECT_FALSE(QFileInfo::exists(System()->UpdateDorovuzFolder())) << "the downloads are gone";
    // A later build of the program file is set back.
    build->SetBuildNr(QStringLiteral("B1030000"));
    save = false;
    EXPECT_FALSE(build->IsDone(false, save));
    EXPECT_TRUE(save);
    EXPECT_FALSE(build->UpdateActions()->Action(0)->Done());
}

TEST_F(UpdateLists, FileListsAndFileDates)
{
    auto build = TY_Quarvo::CreateRoot<TYClass_BuildUpdate>();
    build->UpdateActions()->FillUpdateActionsFiles({QStringLiteral("BIN\\a.bin"), QStringLiteral("b.txt")});
    QStringList files{QStringLiteral("stale")};
    build->UpdateActions()->GetFileList(files);
    EXPECT_EQ(files, (QStringList{"BIN\\a.bin", "b.txt"}));
    QDir().mkpath(Tree.Path(QStringLiteral("root/BIN")));
    WriteBytes(Tree.Path(QStringLiteral("root/BIN/a.bin")), "x");
    SetFileDateTime(Tree.Path(QStringLiteral("root/BIN/a.bin")), 44000.5);
    build->SetClassFileDates(Tree.Path(QStringLiteral("root")));
    EXPECT_NEAR(build->UpdateActions()->Action(0)->FileDate(), 44000.5, 1e-6);
    EXPECT_EQ(build->UpdateActions()->Action(1)->FileDate(), 0.0);
}

}  // namespace
