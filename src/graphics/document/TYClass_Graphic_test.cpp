// The document: its kinds, stored values kept as loaded, children of
// classes that come later kept whole, session IDs, the window sink.
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <set>
#include <thread>

namespace {

// A stand-in for a quick-view configuration (446), registered only in the
// registry that writes the stream.
#define TYTestDoc_QVConfig_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "")                                                \
    X(VALUE, 2, TY_PropertyInt32, Int32, Count, SetCount, "")
class TYTestDoc_QVConfig : public TY_Quarvo {
    QUARVO_CLASS(TYTestDoc_QVConfig, TY_Quarvo)
    QUARVO_ITEMS(TYTestDoc_QVConfig)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestDoc_QVConfig)
QUARVO_ITEMS_IMPL(TYTestDoc_QVConfig)

struct TRecordingSink : IQuarvoGraphicWindowSink {
    // Keeps the calls in the order they arrive, so a test can check by index which message came
    // when.
    void notify(qint32 Code, qint64 Argument) override { Calls.emplace_back(Code, Argument); }
    std::vector<std::pair<qint32, qint64>> Calls;
};

using GraphicDocument = GraphicDocumentTest;

// Each pair binds a class ID to the QClass registered for it. The second check expects an empty
// list, so a failure prints the disagreeing item lists themselves.
TEST_F(GraphicDocumentClassesTest, ClassesAreBoundToTheirTableIDsAndTheirItemListsAgree)
{
    ExpectClassBindings({{135, &TYClass_Graphic::QClass},
                         {116, &TYClass_GraphicObjects::QClass},
                         {156, &TYClass_Layer::QClass},
                         {157, &TYClass_Layers::QClass},
                         {158, &TYClass_GraphicLayers::QClass},
                         {162, &TYClass_MultiSelectedObjects::QClass},
                         {164, &TYClass_MultiObjectsGrp::QClass},
                         {1055, &TYClass_MultiAnchorsGrp::QClass},
                         {390, &TYClass_GraphicObjectLink::QClass},
                         {509, &TYClass_GraphicAttributes::QClass},
                         {346, &TYClass_ObjectTypeDescription::QClass},
                         {1280, &TYClass_GraphicUnitSystems::QClass}});
    EXPECT_EQ(QuarvoItemListDisagreements(), QStringList());
}

// One document is taken through its kinds step by step, so each block starts from the options,
// description and references the block before has left.
TEST_F(GraphicDocument, KindsFollowTheOptionBitsAndTheOwners)
{
    EXPECT_FALSE(Doc->IsLayout());
    EXPECT_EQ(Doc->GetDocumentType(), QStringLiteral("YGF"));
    EXPECT_EQ(Doc->GetUserClassName(), QStringLiteral("Graphic"));
    EXPECT_EQ(Doc->GetImageIndex(), 59);
    EXPECT_TRUE(Doc->CanEdit());
    EXPECT_EQ(Doc->GetHelpClassID(0), 33);
    EXPECT_EQ(Doc->GetHelpClassID(202), 3728);

    // Sets bit 0 of the options and nothing else, hence the value 1 on the next line. Type name,
    // class name and image index all follow from that bit.
    Doc->SetIsLayout(true);
    EXPECT_EQ(Doc->GraphicOptions(), 1u);
    EXPECT_EQ(Doc->GetDocumentType(), QStringLiteral("YLO"));
    EXPECT_EQ(Doc->GetUserClassName(), QStringLiteral("Layout"));
    EXPECT_EQ(Doc->GetImageIndex(), 145);
    Doc->SetDescription(QStringLiteral("   "));
    EXPECT_EQ(Doc->GetUserClassName(), QStringLiteral("   ")) << "blanks are a description";

    Doc->SetIsQuickLayout(true);
    EXPECT_FALSE(Doc->CanEdit());
    EXPECT_EQ(&Doc->GetFrameClass(nullptr), &TYFrame_GraphicReadOnly::QClass);
    // A quick layout counts as tiled only from two frames on: with a count of 1 it is not tiled,
    // with 2 it is.
    Doc->GraphicPage()->PageInformation.Tiled_SingleFrameCount = 1;
    EXPECT_FALSE(Doc->IsTiledQuickLayout());
    Doc->GraphicPage()->PageInformation.Tiled_SingleFrameCount = 2;
    EXPECT_TRUE(Doc->IsTiledQuickLayout());

    // Inside a layout collection a document is a layout whatever bit 0 says.
    auto collection = TY_Quarvo::CreateRoot<TYClass_LayoutCollection>();
    auto* inside = collection->AddClassToCollection<TYClass_Graphic>();
    EXPECT_TRUE(inside->IsLayout());
    // Clearing the bit has no effect on the answer here, because the owning collection decides
    // before the option does.
    inside->SetIsLayout(false);
    EXPECT_TRUE(inside->IsLayout());
    EXPECT_EQ(inside->GetDocumentType(), QStringLiteral("YLO"));
    // Being owned by a layout collection is not the same as being in a layout list. The latter
    // depends on the reference set below, which Doc can have without being owned by the list.
    EXPECT_FALSE(inside->IsInLayoutList());
    EXPECT_FALSE(Doc->IsInLayoutList());
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->SetClassFileName(QStringLiteral("/data/lists/main.YLL"));
    // With the reference set, the graph source file and folder are those of the list, not of the
    // document.
    Doc->SetLayoutListReference(list.get());
    EXPECT_TRUE(Doc->IsInLayoutList());
    EXPECT_EQ(Doc->GetGraphSourceFileName(), QStringLiteral("/data/lists/main.YLL"));
    EXPECT_EQ(Doc->GetGraphSourceFolder(), QStringLiteral("/data/lists"));
    // Doc outlives the local list, so the reference is taken back before the list is freed.
    Doc->SetLayoutListReference(nullptr);
    Doc->SetClassFileName(QStringLiteral("/data/a.YGF"));
    EXPECT_EQ(Doc->GetSourceFileName(), QStringLiteral("/data/a.YGF"));
}

TEST_F(GraphicDocument, AutomationVersionNames)
{
    struct Case {
        QString Value, Borehole, Well;
    };
    // Gives both names a known value first, so that the first case shows what a text without a tab
    // leaves alone.
    Doc->SetCOM_VersionName(QStringLiteral("W0\tW0"));
    // The tab separates borehole from well. "A" has no tab, so only the borehole name changes and
    // the well stays "W0"; "A\tB" sets both; "\tC" and "D\t" set the side without text to empty.
    // The cases build on each other, so their order matters.
    for (const Case& c :
         {Case{"A", "A", "W0"}, Case{"A\tB", "A", "B"}, Case{"\tC", "", "C"}, Case{"D\t", "D", ""}}) {
        Doc->SetCOM_VersionName(c.Value);
        EXPECT_EQ(Doc->BoreholeVersionName(), c.Borehole) << c.Value.toStdString();
        EXPECT_EQ(Doc->WellVersionName(), c.Well) << c.Value.toStdString();
        EXPECT_EQ(Doc->GetCOM_SVVersionName(), c.Borehole);
    }
}

TEST_F(GraphicDocument, StoredValuesAreKeptAsLoadedButTheQuickLayoutBitIsCleared)
{
    // Bits 0, 2 and 5 give 37. Loading clears bit 2, the quick layout flag, and leaves 33, which
    // is why layout and option 5 are still found set below.
    Doc->SetGraphicOptions((1u << 0) | (1u << 2) | (1u << 5));
    // This value has bit 2 set as well. It must come back whole, which shows that the clearing on
    // load touches the graphic options alone.
    Doc->SetReferenzGraphicOptions(0xA5A5u);
    Doc->SetLListID(7);
    Doc->SetDescription(QStringLiteral("Log"));
    EXPECT_TRUE(Doc->IsQuickLayout());
    const auto back = Loaded(Bytes(*Doc));
    EXPECT_FALSE(back->IsQuickLayout()) << "a loaded quick layout flag is cleared";
    EXPECT_TRUE(back->IsLayout());
    EXPECT_TRUE(back->GraphicOption(5));
    EXPECT_EQ(back->ReferenzGraphicOptions(), 0xA5A5u);
    EXPECT_EQ(back->LListID(), 7);
    EXPECT_EQ(back->GraphicPage()->PageInformation.CurrentPage, 1);
    EXPECT_EQ(back->GraphicPage()->PageInformation.PageCount, 1);
    // One layer and not two: the table adds a first layer only when it has none after loading.
    EXPECT_EQ(back->GraphicLayers()->Layers()->Count(), 1) << "a new table has its first layer";
    EXPECT_NE(back->SessionID(), Doc->SessionID()) << "a loaded document has an ID of its own";
}

TEST_F(GraphicDocument, AChildOfAClassNotRegisteredComesBackByteForByte)
{
    QByteArray written;
    {
        // In a registry that knows the quick-view configuration class.
        ScopedClassRegistry other;
        AddQuarvoGraphicsDocumentClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterQuarvoClass<TYTestDoc_QVConfig>(TYClass_Graphic::kQVConfigClassID);
        // Declared after the registry, so the document is destroyed before the registry in which
        // it was created.
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        auto* config = dynamic_cast<TYTestDoc_QVConfig*>(doc->QVConfig());
        ASSERT_NE(config, nullptr);
        config->SetName(QStringLiteral("tiles"));
        config->SetCount(3);
        // The bytes are all that leaves this block; the document and the class that wrote the
        // configuration are gone when they are loaded.
        written = Bytes(*doc);
    }
    // The same registrations as above in the outer registry, but without the configuration class,
    // so the loader meets an ID it has no class for.
    AddQuarvoGraphicsDocumentClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    EXPECT_EQ(Doc->QVConfig(), nullptr) << "a new document has none";
    const auto kept = Loaded(written);
    ASSERT_NE(kept->QVConfig(), nullptr);
    // The kept child has no Name() of its own class to call, so the value is read by its item
    // number, 1.
    EXPECT_EQ(kept->QVConfig()->GetPVString(1), QStringLiteral("tiles"));
    // Comparing the whole stream also covers what is not read singly, such as the count of 3.
    EXPECT_EQ(Bytes(*kept), written);
}

TEST_F(GraphicDocument, SessionIDsComeFromOneCounter)
{
    TYClass_Graphic::SetSessionIDCounter(-1);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_Graphic>()->SessionID(), 1) << "-1 restarts at 0";
    // IDs are 16-bit signed: the step after 32767 wraps to -32768, so a negative session ID is a
    // valid one.
    TYClass_Graphic::SetSessionIDCounter(32767);
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_Graphic>()->SessionID(), -32768);
    const auto copy = Doc->CreateCopy();
    auto* copied = QuarvoCast<TYClass_Graphic>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->SessionID(), Doc->SessionID());
    ASSERT_NE(copied->MultiSelected(), nullptr);
    // The copy must own a selection object of its own; sharing the pointer would tie the two
    // documents together.
    EXPECT_NE(copied->MultiSelected(), Doc->MultiSelected());
}

TEST_F(GraphicDocument, TwoThreadsCreatingDocumentsNeverShareAnID)
{
    // Loader threads start only once the registration is closed.
    CompleteQuarvoClassRegistration();
    TYClass_Graphic::SetSessionIDCounter(0);
    // Both threads together draw 10000 IDs from a counter set to 0. That stays below 32767, so a
    // wrap cannot cause a duplicate and any repeat comes from the threads.
    constexpr int kPerThread = 5000;
    std::vector<qint16> a;
    std::vector<qint16> b;
    auto create = [](std::vector<qint16>& Ids) {
        for (int i = 0; i < kPerThread; ++i) {
            // The document is a temporary and is freed at the end of the statement; only its ID is
            // kept. Each thread fills its own vector, so the ID counter is what they compete for,
            // not the results.
            Ids.push_back(TY_Quarvo::CreateRoot<TYClass_Graphic>()->SessionID());
        }
    };
    std::thread first(create, std::ref(a));
    std::thread second(create, std::ref(b));
    // Both threads must have ended before the vectors are read.
    first.join();
    second.join();
    // A set drops duplicates, so one shared ID would make the size 9999 instead of 10000.
    std::set<qint16> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), size_t(2 * kPerThread));
}

TEST_F(GraphicDocument, EveryCodeReachesTheSinkSentAtOncePostedFromTheEventLoop)
{
    TRecordingSink sink;
    Doc->SetWindowSink(&sink);
    // The argument is ten times the code, giving 40, 300 and 340, so a mixed-up pair would show.
    for (qint32 code : {4, 30, 34})
        Doc->SendWindowMessage(code, code * 10);
    ASSERT_EQ(sink.Calls.size(), 3u);
    EXPECT_EQ(sink.Calls[2], std::make_pair(34, qint64(340)));
    // A redraw request is posted as code 16 with argument 1. It was made before the message with
    // code 30 and must therefore arrive first, as calls 3 and 4 check.
    Doc->RequestRedraw();
    Doc->PostWindowMessage(30, 2);
    EXPECT_EQ(sink.Calls.size(), 3u) << "posted: not yet";
    QCoreApplication::processEvents();
    ASSERT_EQ(sink.Calls.size(), 5u);
    EXPECT_EQ(sink.Calls[3], std::make_pair(16, qint64(1)));
    EXPECT_EQ(sink.Calls[4], std::make_pair(30, qint64(2)));

    // A document freed before its posted message runs sends nothing.
    Doc->PostWindowMessage(4, 0);
    // Frees the document while its message is still queued. The event loop then runs with nothing
    // to deliver, and the count stays at 5.
    Doc.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.Calls.size(), 5u);
}

TEST_F(GraphicDocument, ExceptionsUpdatesAndStates)
{
    Doc->AddExceptionMessages({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(Doc->ExceptionStack(), (QStringList{"a", "b"}));
    Doc->AddNewUpdateRect({10, 10, 20, 20});
    // The update rectangle grows to enclose what is added: left min(10, 0) = 0, top min(10, 15) =
    // 10, right max(20, 12) = 20, bottom max(20, 40) = 40.
    Doc->AddNewUpdateRect({0, 15, 12, 40});
    // Left equals right, so it has no width. If it were merged, the top would wrongly move from 10
    // to 5.
    Doc->AddNewUpdateRect({5, 5, 5, 9});  // empty: nothing
    EXPECT_EQ(Doc->NewUpdateRect(), (TIntRect{0, 10, 20, 40}));
    Doc->ClearNewUpdateRect();
    EXPECT_EQ(Doc->NewUpdateRect(), TIntRect());
    EXPECT_FALSE(Doc->IsInFirstCalculation());
    Doc->IncludeGraphicState(gsta_InFirstCalculation);
    EXPECT_TRUE(Doc->IsInFirstCalculation());
    // States are independent flags: including one must not make another appear set.
    EXPECT_TRUE(Doc->NotHasGraphicState(gsta_InBackStepStore));
    Doc->ExcludeGraphicState(gsta_InFirstCalculation);
    EXPECT_FALSE(Doc->IsInFirstCalculation());
    Doc->SetGraphicChanged();
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_EQ(Doc->GetGraphicPage(), Doc->GraphicPage());
    EXPECT_EQ(Doc->GetPageSizeX(), 2100);
    Doc->GraphicUnitSystems()->SetDefaultUnitSystem(QStringLiteral("SI"));
    EXPECT_EQ(Doc->GetDefaultUnitSystem(), QStringLiteral("SI"));
    EXPECT_EQ(Doc->GraphicUnitSystems()->GetUserClassName(), QStringLiteral("Unit systems"));
    EXPECT_FALSE(Doc->GraphicAttributes()->Defined());
}

}  // namespace
