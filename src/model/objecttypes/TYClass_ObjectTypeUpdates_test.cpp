/*
 * Checks the critical-type comparison, deep copies, online version lookup, error entries and the
 * life of the program's list. The fixture supplies definitions with a single type T1 that has no
 * version yet, and a test gives it one with InstallAt where it needs it. The streaming test also
 * compares the written bytes with a stored file, so it depends on the test data directory.
 */
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class ObjectTypeUpdatesTest : public ::testing::Test {
protected:
    // The definitions are built last, once the classes they consist of are registered.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        MakeDefinitions();
    }
    // Also called within a test to start over with a T1 that has no history. It must set t1 again,
    // because the old pointer belongs to the definitions being replaced.
    void MakeDefinitions()
    {
        defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        t1 = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t1->SetDescriptor(QStringLiteral("T1"));
    }
    // The version is not set on the type itself: an entry is added to its history, and VersionStr
    // of the type then reports it. A second call adds a second entry instead of replacing the
    // first.
    void InstallAt(const char* version)
    {
        t1->ObjectTypeVersionOptionSets()
            ->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>()
            ->SetVersionStr(QString::fromLatin1(version));
    }

    // Members are destroyed in reverse order, so the definitions go first, while the registry and
    // the texts still exist. t1 only points into defs and owns nothing.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs;
    TYClass_ObjectType* t1 = nullptr;
};

TEST_F(ObjectTypeUpdatesTest, AnOlderCriticalTypeGetsOneUpdateWithItsPackage)
{
    // Against a minimum of 2.0 the installed 1.5 is out of date, while 2.0 meets it exactly and
    // 2.1 lies above it, so only the first gets an update.
    const struct {
        const char* installed;
        QStringList table;
        bool expected;
    } cases[] = {
        {"1.5", {"T1=2.0,T1.zip"}, true},
        {"2.0", {"T1=2.0,T1.zip"}, false},
        {"2.1", {"T1=2.0,T1.zip"}, false},
        // Lines without a valid version or a file, and uninstalled types, count for nothing.
        {"1.5", {"T1=two,T1.zip", "T1=2.0", "T1=2.0,", "T9=2.0,T9.zip", "=2.0,X.zip"}, false},
        // A type listed twice gets one update.
        {"1.5", {"t1=2.0,T1.zip", "T1=3.0,T1b.zip"}, true},
    };
    for (const auto& c : cases) {
        // Fresh definitions for each case keep the version entry of the case before out of the
        // history.
        MakeDefinitions();
        InstallAt(c.installed);
        QuarvoPtr<TYClass_ObjectTypeUpdates> updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
        EXPECT_EQ(updates->CheckCriticalObjectTypes(*defs, c.table), c.expected) << c.installed;
        EXPECT_EQ(updates->Count(), c.expected ? 1 : 0);
        // The last case writes "t1" in its line, yet the list must show the installed spelling
        // "T1".
        EXPECT_EQ(updates->UpdateList, c.expected ? QStringList{"T1"} : QStringList{});
        // Without an update there is no entry 0 to look at.
        if (!c.expected) continue;
        const TYClass_ObjectTypeUpdate* u = updates->Update(0);
        // This holds for the type listed twice as well: the first line's T1.zip stays and T1b.zip
        // is not taken.
        EXPECT_EQ(u->URLFile(), QStringLiteral("T1.zip"));
        // A copy, not the installed type itself.
        EXPECT_NE(u->SourceObjectType(), t1);
        EXPECT_EQ(u->SourceObjectType()->Descriptor(), QStringLiteral("T1"));
        EXPECT_EQ(u->SourceObjectType()->VersionStr(), QStringLiteral("1.5"));
    }
}

TEST_F(ObjectTypeUpdatesTest, DeepCopyCarriesTheUpdatesAndTheirRunTimeState)
{
    InstallAt("1.0");
    QuarvoPtr<TYClass_ObjectTypeUpdates> updates = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    // The checks on the copy need an update to be there, so the test stops here if none was added.
    ASSERT_TRUE(updates->CheckCriticalObjectTypes(*defs, {QStringLiteral("T1=1.2,T1.zip")}));
    updates->ForceUpdate = true;
    updates->AbortDownload = true;
    int fired = 0;
    // The counter is captured by reference, so a copied handler counts into the same variable as
    // the original.
    updates->AddDownloadUpdate = [&fired](TYClass_ObjectTypeUpdate&) { ++fired; };

    QuarvoPtr<TYClass_ObjectTypeUpdates> copy = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdates>();
    // One call has to bring both the collection entries and the run-time fields, which
    // AssignRuntime adds.
    copy->AssignClass(updates.get());
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_EQ(copy->Update(0)->URLFile(), QStringLiteral("T1.zip"));
    EXPECT_EQ(copy->Update(0)->SourceObjectType()->Descriptor(), QStringLiteral("T1"));
    EXPECT_EQ(copy->UpdateList, QStringList{"T1"});
    EXPECT_TRUE(copy->ForceUpdate);
    EXPECT_TRUE(copy->AbortDownload.load());
    // The call goes through the copy's handler; a count of 1 shows that the handler itself was
    // copied.
    copy->FireAddDownloadUpdate(*copy->Update(0));
    EXPECT_EQ(fired, 1);
    // Without a handler nothing happens.
    updates->AddDownloadUpdate = nullptr;
    updates->FireAddDownloadUpdate(*updates->Update(0));
    EXPECT_EQ(fired, 1);
}

TEST_F(ObjectTypeUpdatesTest, OnlineVersionsAreFoundByDescriptorAndSurviveTheStream)
{
    auto holder = TY_Quarvo::CreateRoot<TYClass_OnlineObjectTypeVersionsHolder>();
    for (const char* desc : {"T1", "T2"}) {
        auto* v =
            holder->GetOnlineObjectTypeVersions()->AddClassToCollection<TYClass_OnlineObjectTypeVersion>();
        v->GetObjectType()->SetDescriptor(QString::fromLatin1(desc));
        v->SetURLFile(QString::fromLatin1(desc) + QStringLiteral(".zip"));
    }
    TQuarvoStream out;
    holder->SaveQuarvoClassToStream(out);
    // The checked-in list keeps the layout from drifting and seeds the fuzzer.
    QFile golden(QStringLiteral(QUARVO_TESTDATA "/online-versions-two-types.sys"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Comparing with stored bytes catches a changed layout even when saving and loading still
    // agree with each other.
    EXPECT_EQ(out.Bytes(), golden.readAll());
    auto loaded = TY_Quarvo::CreateRoot<TYClass_OnlineObjectTypeVersionsHolder>();
    TQuarvoStream in(out.Bytes());
    loaded->LoadQuarvoClassFromStream(in);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(holder.get()));
    // The lower-case "t2" must find T2, since the search ignores the case of ASCII letters.
    EXPECT_EQ(loaded->GetURLFile("t2"), "T2.zip");
    EXPECT_EQ(loaded->GetByDescriptor("T1")->GetObjectType()->Descriptor(), "T1");
    EXPECT_EQ(loaded->GetByDescriptor("T3"), nullptr);
    EXPECT_TRUE(loaded->GetURLFile("").isEmpty());
}

TEST_F(ObjectTypeUpdatesTest, AnUpdateHasAnErrorOnlyWhenItCrossesAnErrorEntry)
{
    InstallAt("1.5");
    auto update = TY_Quarvo::CreateRoot<TYClass_ObjectTypeUpdate>();
    update->SourceObjectType()->AssignClass(t1);
    TYClass_ObjectTypeVersionOptionSets* published = update->DestObjectType()->ObjectTypeVersionOptionSets();
    // An error at 1.2 lies below the installed 1.5, so the update does not pass over it.
    auto* older = published->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
    older->SetVersionStr("1.2");
    older->SetErrorType(TErrorType::et_Error);
    EXPECT_FALSE(update->CrossesErrorEntry());
    // The entry at 2.0 lies above 1.5 but is only a warning at first. Turning the same entry into
    // an error is the one change that makes the answer true.
    auto* newer = published->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
    newer->SetVersionStr("2.0");
    newer->SetErrorType(TErrorType::et_Warning);
    EXPECT_FALSE(update->CrossesErrorEntry());
    newer->SetErrorType(TErrorType::et_Error);
    EXPECT_TRUE(update->CrossesErrorEntry());
}

TEST_F(ObjectTypeUpdatesTest, TheProgramsUpdatesLiveFromStartUpToTheEnd)
{
    // The list is global to the process, so this holds only if no earlier test left one behind;
    // freeing it at the end keeps that true for later tests.
    EXPECT_EQ(QuarvoObjectTypeUpdates(), nullptr);
    CreateObjectTypeUpdates();
    ASSERT_NE(QuarvoObjectTypeUpdates(), nullptr);
    EXPECT_EQ(QuarvoObjectTypeUpdates()->Count(), 0);
    FreeObjectTypeUpdates();
    EXPECT_EQ(QuarvoObjectTypeUpdates(), nullptr);
}

}  // namespace
