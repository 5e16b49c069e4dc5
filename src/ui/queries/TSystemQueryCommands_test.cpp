// The system-query commands in a temporary program-data folder: the new
// query's file and its refused names, viewing without the edit mode, and a
// comparison that writes the transferred entries into the query-definition
// folder only.
#include "ui/queries/TSystemQueryCommands.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SystemQueryCommands : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoMainClasses();
        RegisterQuarvoQueriesClasses();
        Folder = QDir::cleanPath(QuarvoConfig()->ConfigSystem()->QueryDefFolder());
        ASSERT_TRUE(QDir().mkpath(Folder));
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    }
    void TearDown() override
    {
        Root.reset();
        FreeQuarvoSystemQueries();
    }
    static void Write(const QString& File, const QString& Name, TYQ_QueryType Type = yqyqt_SysExecute)
    {
        QDir().mkpath(QFileInfo(File).absolutePath());
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryName(Name);
        query->SetQueryType(Type);
        query->SaveQuarvoClassToFile(File);
    }
    static QByteArray Bytes(const QString& File)
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TYOMSY_SystemQueries* Build()
    {
        CreateQuarvoSystemQueries();
        Root = TY_Quarvo::CreateRoot<TYOMSY_System>();
        Root->TreeViewUI_AddRootClassNode(&Tree);
        Root->TreeViewUI_ExpandNode(false);
        auto* node = static_cast<TYOMSY_SystemQueries*>(Root->GetSystemClass(TYOMSY_SystemQueries::QClass));
        if (node) node->TreeViewUI_ExpandNode(false);
        return node;
    }
    // Every file below the folder with its bytes.
    static QMap<QString, QByteArray> Snapshot(const QString& Folder)
    {
        QMap<QString, QByteArray> files;
        QDir dir(Folder);
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            files.insert(info.fileName(), Bytes(info.absoluteFilePath()));
        return files;
    }

    UsersTest::ScopedInstallation installation;
    MainTest::ExpandingTreeHandler Tree;
    QuarvoPtr<TYOMSY_System> Root;
    QString Folder;
};

}  // namespace

TEST(SystemQueryNames, OnlyPlainNamesBecomeFilesInsideTheFolder)
{
    const QString folder = QStringLiteral("/data/QUERYDEF");
    const struct {
        const char* Name;
        QString Typed;
        QString File;  // empty: refused
    } cases[] = {
        {"plain", QStringLiteral("Wells"), QStringLiteral("/data/QUERYDEF/Wells.YSQ")},
        {"blanks trimmed", QStringLiteral("  Wells 2 "), QStringLiteral("/data/QUERYDEF/Wells 2.YSQ")},
        {"apostrophe and brackets", QStringLiteral("O'Brien [1]"),
         QStringLiteral("/data/QUERYDEF/O'Brien [1].YSQ")},
        {"parent folder", QStringLiteral("../x"), QString()},
        {"dots only", QStringLiteral(".."), QString()},
        {"dots inside", QStringLiteral("a..b"), QString()},
        {"subfolder", QStringLiteral("sub/x"), QString()},
        {"backslash", QStringLiteral("sub\\x"), QString()},
        {"leading dot", QStringLiteral(".hidden"), QString()},
        {"control character", QStringLiteral("a\tb"), QString()},
        {"line break", QStringLiteral("a\nb"), QString()},
        {"empty", QStringLiteral("   "), QString()},
        {"100 characters", QString(100, QLatin1Char('q')),
         folder + QLatin1Char('/') + QString(100, QLatin1Char('q')) + QStringLiteral(".YSQ")},
        {"101 characters", QString(101, QLatin1Char('q')), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewSystemQueryFileName(folder, c.Typed), c.File) << c.Name;
    EXPECT_TRUE(NewSystemQueryFileName(QString(), QStringLiteral("Wells")).isEmpty()) << "no folder";
}

TEST(SystemQueryNames, TheFolderIsComparedByCanonicalPathsAndCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("QUERYDEF"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("QueryDef"))));
    ASSERT_TRUE(QFile::link(folder, dir.filePath(QStringLiteral("Linked"))));
    EXPECT_TRUE(SystemQueryFileInFolder(folder + QStringLiteral("/a.YSQ"), folder));
    EXPECT_TRUE(SystemQueryFileInFolder(folder + QStringLiteral("/sub/a.YSQ"), folder));
    EXPECT_TRUE(SystemQueryFileInFolder(dir.filePath(QStringLiteral("Linked/a.YSQ")), folder))
        << "a link to the folder reaches the folder";
    EXPECT_FALSE(SystemQueryFileInFolder(dir.filePath(QStringLiteral("QueryDef/a.YSQ")), folder))
        << "another case is another folder";
    EXPECT_FALSE(SystemQueryFileInFolder(folder + QStringLiteral("/../a.YSQ"), folder));
    EXPECT_FALSE(SystemQueryFileInFolder(folder + QStringLiteral("X/a.YSQ"), folder))
        << "a prefix is no folder";
}

TEST_F(SystemQueryCommands, ANewQueryIsAnExecutableFileUnderTheNodeAndAnExistingOneIsReplacedOnlyOnYes)
{
    TYOMSY_SystemQueries* node = Build();
    ASSERT_NE(node, nullptr);
    RecordingDialogs dialogs;
    TMethNewSystemQuery form;
    form.SetYOMClass(node);
    ASSERT_TRUE(form.PrepareNode());
    EXPECT_FALSE(form.ButtonOK->isEnabled());
    form.EDName->setText(QStringLiteral(" Wells "));
    EXPECT_TRUE(form.ButtonOK->isEnabled());
    ASSERT_TRUE(form.WriteNewQuery());
    const QString file = Folder + QStringLiteral("/Wells.YSQ");
    EXPECT_EQ(form.CreatedFile, file);
    auto stored = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    stored->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(stored->QueryType(), yqyqt_SysExecute);
    EXPECT_EQ(stored->QueryName(), QStringLiteral("Wells"));
    bool treeFocus = true;
    form.ExecuteModalOK(treeFocus);
    EXPECT_NE(node->FindQueryByFileName(file), nullptr) << "the node appears after the refresh";
    EXPECT_FALSE(treeFocus) << "the new query opens for editing";
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    // The file is there now: No keeps it and the window stays open.
    const QByteArray before = Bytes(file);
    dialogs.Answer = mrNo;
    EXPECT_FALSE(form.WriteNewQuery());
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.at(0).contains(QStringLiteral("Wells.YSQ")));
    EXPECT_EQ(Bytes(file), before);
    dialogs.Answer = mrYes;
    EXPECT_TRUE(form.WriteNewQuery());

    // Outside the edit mode nothing is offered and nothing written.
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    EXPECT_FALSE(form.PrepareNode());
    form.EDName->setText(QStringLiteral("Other"));
    EXPECT_FALSE(form.WriteNewQuery());
    EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("/Other.YSQ")));
}

TEST_F(SystemQueryCommands, ARefusedNameWritesNothingAnywhere)
{
    TYOMSY_SystemQueries* node = Build();
    ASSERT_NE(node, nullptr);
    RecordingDialogs dialogs;
    TMethNewSystemQuery form;
    form.SetYOMClass(node);
    ASSERT_TRUE(form.PrepareNode());
    const QString parent = QFileInfo(Folder).absolutePath();
    const QMap<QString, QByteArray> beforeParent = Snapshot(parent);
    for (const QString& name : {QStringLiteral("../x"), QStringLiteral("sub/x"), QStringLiteral(".x")}) {
        dialogs.Shown.clear();
        form.EDName->setText(name);
        EXPECT_FALSE(form.WriteNewQuery()) << name.toStdString();
        ASSERT_EQ(dialogs.Shown.size(), 1) << name.toStdString();
        EXPECT_TRUE(dialogs.Shown.at(0).contains(name)) << dialogs.Shown.at(0).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(parent + QStringLiteral("/x.YSQ")));
    EXPECT_FALSE(QFileInfo::exists(Folder + QStringLiteral("/sub")));
    EXPECT_EQ(Snapshot(parent), beforeParent);
    EXPECT_TRUE(Snapshot(Folder).isEmpty());
}

TEST_F(SystemQueryCommands, WithoutSysObjChangeTheQueryIsOnlyViewedAndTheFileStaysAsItWas)
{
    const QString file = Folder + QStringLiteral("/Run.YSQ");
    Write(file, QStringLiteral("Run"));
    TYOMSY_SystemQueries* node = Build();
    ASSERT_NE(node, nullptr);
    auto* query = dynamic_cast<TYOMSY_SystemQuery*>(node->FindQueryByFileName(file));
    ASSERT_NE(query, nullptr);
    struct Case {
        const char* Name;
        bool SysObjChange;
        bool Confirm;
        bool Editable;
        bool Written;
    } cases[] = {
        {"view, closed", false, false, false, false},
        {"view, a confirming dialog still writes nothing", false, true, false, false},
        {"edit, cancelled", true, false, true, false},
        {"edit, confirmed", true, true, true, true},
    };
    for (const Case& c : cases) {
        Write(file, QStringLiteral("Run"));
        const QByteArray original = Bytes(file);
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(c.SysObjChange);
        TFunc_EditSystemQuery form;
        form.SetYOMClass(query);
        ASSERT_TRUE(form.PrepareNode()) << c.Name << ": viewing stays possible";
        QString caption;
        bool editable = !c.Editable;
        form.EditQuery = [&](TYClass_YQQuery* Query, const QString& Caption, bool Editable) {
            caption = Caption;
            editable = Editable;
            Query->SetQueryName(QStringLiteral("Changed"));
            return c.Confirm;
        };
        bool treeFocus = false;
        form.ExecuteModalOK(treeFocus);
        EXPECT_TRUE(treeFocus) << c.Name;
        EXPECT_EQ(editable, c.Editable) << c.Name;
        EXPECT_TRUE(caption.endsWith(QStringLiteral(" Run"))) << caption.toStdString();
        auto stored = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        stored->LoadQuarvoClassFromFile(file, true);
        EXPECT_EQ(stored->QueryName(), c.Written ? QStringLiteral("Changed") : QStringLiteral("Run"))
            << c.Name;
        if (!c.Written) EXPECT_EQ(Bytes(file), original) << c.Name;
        if (c.Written) {
            const TYClass_YQSystemQuery* entry = QuarvoSystemQueries()->FindSystemQueryByFileName(file);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->YQQuery()->QueryName(), QStringLiteral("Changed")) << "the global list follows";
        }
    }
}

TEST_F(SystemQueryCommands, ViewingLeavesTheBytesAndTheModificationTimeUnchanged)
{
    const QString file = Folder + QStringLiteral("/Run.YSQ");
    Write(file, QStringLiteral("Run"));
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray bytes = Bytes(file);
    TYOMSY_SystemQueries* node = Build();
    ASSERT_NE(node, nullptr);
    QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
    TFunc_EditSystemQuery form;
    form.SetYOMClass(node->FindQueryByFileName(file));
    form.EditQuery = [](TYClass_YQQuery*, const QString& Caption, bool Editable) {
        EXPECT_FALSE(Editable);
        EXPECT_TRUE(Caption.startsWith(GetResStringColon(1788)));
        return true;
    };
    bool treeFocus = false;
    form.ExecuteModalOK(treeFocus);
    EXPECT_EQ(Bytes(file), bytes);
    EXPECT_EQ(QFileInfo(file).lastModified(), old);
}

TEST_F(SystemQueryCommands, ACompareWritesTheTransferredEntryIntoQueryDefOnly)
{
    Write(Folder + QStringLiteral("/Same.YSQ"), QStringLiteral("Same"));
    Write(Folder + QStringLiteral("/Changed.YSQ"), QStringLiteral("Changed"));
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString otherFolder = QDir::cleanPath(other.path());
    Write(otherFolder + QStringLiteral("/Same.YSQ"), QStringLiteral("Same"));
    Write(otherFolder + QStringLiteral("/Changed.YSQ"), QStringLiteral("Changed there"));
    Write(otherFolder + QStringLiteral("/Sub/New.YSQ"), QStringLiteral("New"));
    TYOMSY_SystemQueries* node = Build();
    ASSERT_NE(node, nullptr);
    const QMap<QString, QByteArray> otherBefore = Snapshot(otherFolder);
    const QByteArray otherNewBefore = Bytes(otherFolder + QStringLiteral("/Sub/New.YSQ"));
    const QByteArray sameBefore = Bytes(Folder + QStringLiteral("/Same.YSQ"));
    const QByteArray changedBefore = Bytes(Folder + QStringLiteral("/Changed.YSQ"));

    // Transfer as the comparison view does: the entry's class and its run-time
    // data (the file name of the compared folder) into the active list.
    const auto transfer = [](TYClass_YQSystemQueries* Active, TYClass_YQSystemQueries* Selected,
                             const QString& Name) {
        TYClass_YQSystemQuery* source = nullptr;
        for (int i = 0; i < Selected->Count(); ++i)
            if (Selected->SystemQueryAt(i)->GetUserClassName() == Name) source = Selected->SystemQueryAt(i);
        if (!source) return;
        TYClass_YQSystemQuery* target = nullptr;
        for (int i = 0; i < Active->Count(); ++i)
            if (Active->SystemQueryAt(i)->GetUserClassName() == Name) target = Active->SystemQueryAt(i);
        if (!target) target = Active->AddClassToCollection<TYClass_YQSystemQuery>();
        target->AssignClass(source);
        target->AssignRuntime(source);
    };

    struct Case {
        const char* Name;
        const char* Transferred;  // empty: none
        bool Confirm;
        QStringList Written;  // relative to QUERYDEF
    } cases[] = {
        {"cancelled", "Changed", false, {}},
        {"confirmed without transfer", "", true, {}},
        {"a changed entry", "Changed", true, {QStringLiteral("Changed.YSQ")}},
    };
    for (const Case& c : cases) {
        CreateQuarvoSystemQueries();
        TFunc_CompareSystemQueries form;
        form.SetYOMClass(node);
        ASSERT_TRUE(form.PrepareNode());
        form.SelectFolder = [&](QString& Chosen) {
            Chosen = otherFolder;
            return true;
        };
        form.Compare = [&](TYClass_YQSystemQueries* Active, TYClass_YQSystemQueries* Selected,
                           const QString&) {
            EXPECT_EQ(Selected->Count(), 3);
            if (*c.Transferred) transfer(Active, Selected, QString::fromLatin1(c.Transferred));
            return c.Confirm;
        };
        bool treeFocus = false;
        form.ExecuteModalOK(treeFocus);
        QStringList expected;
        for (const QString& r : c.Written)
            expected << Folder + QLatin1Char('/') + r;
        EXPECT_EQ(form.WrittenFiles, expected) << c.Name;
        EXPECT_EQ(Snapshot(otherFolder), otherBefore) << c.Name << ": the compared folder is never written";
        EXPECT_EQ(Bytes(Folder + QStringLiteral("/Same.YSQ")), sameBefore) << c.Name;
        if (c.Written.isEmpty()) {
            EXPECT_EQ(Bytes(Folder + QStringLiteral("/Changed.YSQ")), changedBefore) << c.Name;
        }
    }
    auto changed = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    changed->LoadQuarvoClassFromFile(Folder + QStringLiteral("/Changed.YSQ"), true);
    EXPECT_EQ(changed->QueryName(), QStringLiteral("Changed there"));

    // A new entry of a subfolder keeps its relative name below QUERYDEF.
    CreateQuarvoSystemQueries();
    TFunc_CompareSystemQueries form;
    form.SetYOMClass(node);
    form.SelectFolder = [&](QString& Chosen) {
        Chosen = otherFolder;
        return true;
    };
    form.Compare = [&](TYClass_YQSystemQueries* Active, TYClass_YQSystemQueries* Selected, const QString&) {
        transfer(Active, Selected, QStringLiteral("New"));
        return true;
    };
    bool treeFocus = false;
    form.ExecuteModalOK(treeFocus);
    EXPECT_EQ(form.WrittenFiles, QStringList({Folder + QStringLiteral("/Sub/New.YSQ")}));
    EXPECT_TRUE(QFileInfo::exists(Folder + QStringLiteral("/Sub/New.YSQ")));
    EXPECT_EQ(Bytes(otherFolder + QStringLiteral("/Sub/New.YSQ")), otherNewBefore);
}

TEST_F(SystemQueryCommands, AFolderWithoutQueriesHasNothingToCompareAndABrokenFileIsNeverSavedOver)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TYOMSY_SystemQueries* node = Build();
    ASSERT_NE(node, nullptr);
    RecordingDialogs dialogs;
    TFunc_CompareSystemQueries form;
    form.SetYOMClass(node);
    form.SelectFolder = [&](QString& Chosen) {
        Chosen = empty.path();
        return true;
    };
    bool compared = false;
    form.Compare = [&](TYClass_YQSystemQueries*, TYClass_YQSystemQueries*, const QString&) {
        compared = true;
        return true;
    };
    bool treeFocus = false;
    form.ExecuteModalOK(treeFocus);
    EXPECT_FALSE(compared);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.at(0).contains(QStringLiteral("nothing to compare")));

    // A broken file of the compared folder transferred over a good one: the
    // good file keeps its bytes.
    Write(Folder + QStringLiteral("/Good.YSQ"), QStringLiteral("Good"));
    {
        QFile broken(empty.filePath(QStringLiteral("Good.YSQ")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a query");
    }
    const QByteArray good = Bytes(Folder + QStringLiteral("/Good.YSQ"));
    CreateQuarvoSystemQueries();
    form.Compare = [&](TYClass_YQSystemQueries* Active, TYClass_YQSystemQueries* Selected, const QString&) {
        EXPECT_TRUE(Selected->SystemQueryAt(0)->HasLoadError());
        Active->SystemQueryAt(0)->AssignClass(Selected->SystemQueryAt(0));
        Active->SystemQueryAt(0)->AssignRuntime(Selected->SystemQueryAt(0));
        return true;
    };
    form.ExecuteModalOK(treeFocus);
    EXPECT_TRUE(form.WrittenFiles.isEmpty());
    EXPECT_EQ(Bytes(Folder + QStringLiteral("/Good.YSQ")), good);
}
