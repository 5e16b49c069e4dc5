/*
 * Checks the class registry while it is open, where classes are registered, looked up, refused and
 * forgotten, and once it is closed, where loader threads share it with the main thread. The small
 * classes declared here get their IDs inside the test bodies, so the tests rely on the fixture to
 * start them with TY_Quarvo alone. RegisteredID sits in a class's static QClass, outside the
 * registry, and is therefore checked beside it. The threaded test prepares one object stream and
 * one legacy stream, closes the registration, loads both in five threads and opens the
 * registration again.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/TColl.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class TYTest_RegA : public TY_Quarvo {
    QUARVO_CLASS(TYTest_RegA, TY_Quarvo)
    QString GetUserClassName() const override { return QStringLiteral("Register A"); }
    // TYTest_RegB inherits this index and the name above, so the information test can ask for ID
    // 300 and still expect 17 and "Register A".
    qint32 GetImageIndex() const override { return 17; }
};
QUARVO_CLASS_IMPL(TYTest_RegA)

class TYTest_RegB : public TYTest_RegA {
    QUARVO_CLASS(TYTest_RegB, TYTest_RegA)
};
QUARVO_CLASS_IMPL(TYTest_RegB)

// Carries the present name of a class that the text forms write under its
// former name.
class TYClass_MorvelO_Foundation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Foundation, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_MorvelO_Foundation)

class RegistryTest : public ::testing::Test {
protected:
    // The tests give ID 200 to TYTest_RegA again and again; an entry left over from an earlier
    // test would make that a duplicate.
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(RegistryTest, TY_QuarvoIsIDOne)
{
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1), &TY_Quarvo::QClass);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClassGUID(QStringLiteral("TY_Quarvo")), 1);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(2), nullptr);
}

TEST_F(RegistryTest, DuplicateIDAndNameAreRefusedAndChangeNothing)
{
    try {
        RegisterQuarvoClass<TYTest_RegA>(1);
        FAIL() << "a second class under ID 1 must be refused";
    } catch (const EQuarvoError&) {
        // FAIL returns from the test, it does not throw, so the handlers here see only what the
        // registration raised.
        FAIL() << "the duplicate is the general exception, not the program's";
    } catch (const EPlatformError& e) {
        EXPECT_EQ(e.Message(), "Duplicate Class Registration: TYTest_RegA");
    }
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1), &TY_Quarvo::QClass);
    // The refusal has to come before the class is marked with its ID, or the class would claim an
    // ID that belongs to TY_Quarvo.
    EXPECT_EQ(TYTest_RegA::QClass.RegisteredID, 0);

    RegisterQuarvoClass<TYTest_RegA>(200);
    // ID 201 is free, so only the name collides here. The slot must stay empty and the class must
    // keep 200.
    EXPECT_THROW(RegisterQuarvoClass<TYTest_RegA>(201), EDuplicateKey);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(201), nullptr);
    EXPECT_EQ(TYTest_RegA::QClass.RegisteredID, 200);
}

TEST_F(RegistryTest, NameLookupIsExactButTheOldNamesIgnoreCase)
{
    RegisterQuarvoClass<TYTest_RegA>(200);
    RegisterQuarvoClass<TYClass_MorvelO_Foundation>(810);
    const TY_ClassRegistry& reg = QuarvoClassRegistry();
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYTest_RegA")), 200);
    try {
        reg.GetQuarvoClassGUID(QStringLiteral("tytest_rega"));
        FAIL() << "a registered name in another letter case is not found";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3208);
        EXPECT_EQ(e.Message(), "Class tytest_rega not found.");
    }
    // The translation table maps its two old names, in any letter case.
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYClass_MorvelO_Action")), 810);
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("tyclass_morvelo_action")), 810);
    // Nothing is registered under 813 in this test: the ID of an old name comes from the
    // translation table itself, not from a registered entry.
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYCLASS_MORVELO_ACTIONS")), 813);
    EXPECT_EQ(reg.GetQuarvoClassGUID(QStringLiteral("TYClass_MorvelO_Foundation")), 810);
    // The opposite direction: the present name is written as its former one, while a class outside
    // the table keeps its own name.
    EXPECT_EQ(QuarvoClassTextName(TYClass_MorvelO_Foundation::QClass), "TYClass_MorvelO_Action");
    EXPECT_EQ(QuarvoClassTextName(TYTest_RegA::QClass), "TYTest_RegA");
}

TEST_F(RegistryTest, CreateAndInfoByID)
{
    RegisterQuarvoClass<TYTest_RegB>(300);
    auto obj = CreateQuarvoClass(300);
    EXPECT_EQ(&obj->ClassType(), &TYTest_RegB::QClass);
    // TYTest_RegA is not registered here, so the ancestry test cannot depend on the ancestor
    // having an ID.
    EXPECT_TRUE(obj->IsClassType(TYTest_RegA::QClass));
    try {
        CreateQuarvoClass(301);
        FAIL();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), "Class 301 not found.");
    }

    QString name;
    qint32 image = 0;
    EXPECT_EQ(GetQuarvoClassInfo(300, name, image), &TYTest_RegB::QClass);
    EXPECT_EQ(name, "Register A");
    EXPECT_EQ(image, 17);
    // Both variables still hold the results for ID 300, which shows that an unknown ID overwrites
    // them instead of leaving them alone.
    EXPECT_EQ(GetQuarvoClassInfo(301, name, image), nullptr);
    EXPECT_EQ(name, "unknown");
    EXPECT_EQ(image, -1);
}

TEST_F(RegistryTest, ReinitialisingForgetsTheClassIDs)
{
    RegisterQuarvoClass<TYTest_RegA>(200);
    ReinitializeQuarvoClassRegistry();
    // The static class information outlives the registry, so starting over must also reset the ID
    // noted there.
    EXPECT_EQ(TYTest_RegA::QClass.RegisteredID, 0);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(200), nullptr);
    EXPECT_EQ(TY_Quarvo::QClass.RegisteredID, 1);
}

}  // namespace

namespace {

// A collection of items of the class above, for the loads in threads.
class TYTest_RegList : public TY_Quarvo {
    QUARVO_CLASS(TYTest_RegList, TY_Quarvo)
    void InitProperties() override
    {
        // The string property set up here becomes the first item of the list, ahead of the
        // collection items; the count of 21 in the threaded test includes it.
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        LoadClassCollection(TYTest_RegA::QClass);
    }
};
QUARVO_CLASS_IMPL(TYTest_RegList)

}  // namespace

// Graphic documents load in background threads: the start-up binds every
// class before the first of them starts and then closes the registries, so
// that the loaders read them without a lock and no registration can race
// them.
TEST_F(RegistryTest, FiveThreadsLoadWhileTheMainThreadReadsTheClosedRegistries)
{
    RegisterQuarvoClass<TYTest_RegA>(200);
    RegisterQuarvoClass<TYTest_RegB>(201);
    RegisterQuarvoClass<TYTest_RegList>(202);
    RegisterLegacyStreamClasses();
    // Reopens the registries on any way out of the test, so that later tests can register again.
    // The order matters: clearing the legacy registry raises while the registration is closed, and
    // an exception leaving a destructor ends the program.
    struct TReopen {
        ~TReopen()
        {
            ReinitializeQuarvoClassRegistry();
            ClearStreamClassRegistry();
        }
    } reopen;

    auto list = TY_Quarvo::CreateRoot<TYTest_RegList>();
    list->SetPVString(1, QStringLiteral("five threads"));
    for (int i = 0; i < 20; ++i)
        list->AddClassToCollection(i % 2 ? TYTest_RegB::QClass : TYTest_RegA::QClass);
    TQuarvoStream saved;
    list->SaveQuarvoClassToStream(saved);
    const QByteArray objectStream = saved.Bytes();
    // The outer collection has three items: an empty one, one that holds a further empty
    // collection, and another empty one. That is why the loaders expect a count of 3.
    const QByteArray legacyStream = TLegacyBytes().coll(3).coll(0).coll(1).coll(0).coll(0).bytes();

    // A loader started before the registration is complete is refused.
    bool refused[2] = {};
    // The exceptions are caught inside the thread, since one that escaped would terminate the
    // program, and separately, so that the first refusal does not skip the second check.
    std::thread([&] {
        try {
            QuarvoClassRegistry();
        } catch (const EPlatformError&) {
            refused[0] = true;
        }
        try {
            FindStreamClass(50);
        } catch (const EPlatformError&) {
            refused[1] = true;
        }
    }).join();
    EXPECT_TRUE(refused[0] && refused[1]);

    CompleteQuarvoClassRegistration();
    EXPECT_TRUE(QuarvoClassRegistrationComplete());

    constexpr int Threads = 5, Loads = 40;
    std::atomic<int> running{Threads};
    // A loader writes only the elements under its own number and the main thread reads them after
    // the join, so plain arrays need no lock.
    int loaded[Threads] = {};
    QString failures[Threads];
    std::vector<std::thread> loaders;
    for (int t = 0; t < Threads; ++t)
        loaders.emplace_back([&, t] {
            try {
                for (int n = 0; n < Loads; ++n) {
                    // Threads 0, 2 and 4 load the object stream, threads 1 and 3 the legacy one,
                    // so both registries are read at the same time.
                    if (t % 2 == 0) {
                        auto copy = TY_Quarvo::CreateRoot<TYTest_RegList>();
                        TQuarvoStream s(objectStream);
                        copy->LoadQuarvoClassFromStream(s);
                        // One string property plus 20 collection items make 21. Item 0 is the
                        // property, item 1 comes from i = 0 (TYTest_RegA) and item 2 from i = 1
                        // (TYTest_RegB).
                        if (copy->Count() == 21 && &copy->AtQuarvo(2)->ClassType() == &TYTest_RegB::QClass)
                            ++loaded[t];
                    } else {
                        const TStreamStringEncodingGuard ansi(sse_SystemAnsi);
                        TQuarvoStream s(legacyStream);
                        std::unique_ptr<TSObject> coll = s.Get();
                        if (coll && coll->InheritsFrom(TColl::SClass) &&
                            static_cast<TColl&>(*coll).Count() == 3)
                            ++loaded[t];
                    }
                }
            } catch (const std::exception& e) {
                failures[t] = QString::fromUtf8(e.what());
            }
            // Placed after the handler so that a loader that failed counts down too; otherwise the
            // main thread would loop forever.
            --running;
        });
    // Meanwhile the main thread reads both registries, and a late
    // registration is refused instead of changing them under the loaders.
    int reads = 0;
    // The body runs at least once, even if the loaders are finished before the main thread gets
    // here.
    do {
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(201), &TYTest_RegB::QClass);
        EXPECT_EQ(QuarvoClassRegistry().FindQuarvoClassGUID(QStringLiteral("TYTest_RegList")), 202);
        EXPECT_EQ(FindStreamClass(50), &TColl::SClass);
        // The refused calls are made in the first round only; later rounds just read.
        if (reads++ == 0) {
            EXPECT_THROW(RegisterQuarvoClass<TYClass_MorvelO_Foundation>(810), EPlatformError);
            EXPECT_THROW(RegisterLegacyStreamClasses(), EPlatformError);
            EXPECT_THROW(ClearStreamClassRegistry(), EPlatformError);
        }
    } while (running > 0);
    // The counter reaches zero shortly before the threads end, so the join is still needed before
    // their results are read.
    for (std::thread& t : loaders)
        t.join();
    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(failures[t], QString()) << t;
        EXPECT_EQ(loaded[t], Loads) << t;
    }
    EXPECT_GT(reads, 0);
    // The refused registration must not have left an entry behind.
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(810), nullptr);
    EXPECT_EQ(FindStreamClass(50), &TColl::SClass);

    // Starting over opens the registration again.
    ReinitializeQuarvoClassRegistry();
    EXPECT_FALSE(QuarvoClassRegistrationComplete());
    // ID 200 and the name are free again because starting over dropped the earlier entry.
    EXPECT_NO_THROW(RegisterQuarvoClass<TYTest_RegA>(200));
}
