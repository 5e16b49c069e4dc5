/*
 * Tests the cache of loaded objects without real data behind the loads: a fake loader builds
 * objects from the fixture's definitions, and a fake preparation notes what it was handed. SetUp
 * creates the cache under an owner and plugs both fakes in by raw pointer. The tests then load
 * through LoadToGraphic or FormelQuarvoObjectNeeded, or hand over objects of their own. They check
 * which wrapper a later lookup returns, how often the loader ran, and how many objects and shared
 * definitions remain.
 */
#include "model/objects/TY_QuarvoObjectsCache.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_ProjectParams.h"
#include "model/objects/ObjectsTestSupport.h"

namespace {

using namespace ObjectsTest;

// Loads an object of the fixture's type "BOH" for any ID and counts the loads.
class FakeObjectLoader : public IQuarvoObjectLoader {
public:
    explicit FakeObjectLoader(const TYClass_ObjectTypeDefinitions& ADefs) : Defs(ADefs) {}
    void LoadQuarvoObject(TYClass_QuarvoObject& AObject, TYClass_Database*, const QString& AProjectID,
                          quint32 AObjectID, const TLTO_TabSet& ALoadSet, const TLTO_TabSet& ASkipSet,
                          TObjectLoadOptions, const QString&) override
    {
        ++Loads;
        LastLoadSet = ALoadSet;
        LastSkipSet = ASkipSet;
        // Object number 666 plays the failed load. The count and both sets are already recorded by
        // then, while AObject has not been filled, so the cache must not keep it.
        if (AObjectID == 666) throw EQuarvoError::CreateRes(2014);
        AObject.RUNTIME_InitialisationLoadFromProject(AProjectID, AObjectID, 0, QStringLiteral("20240101"),
                                                      QStringLiteral("BOH"), Defs);
    }
    const TYClass_ObjectTypeDefinitions& Defs;
    int Loads = 0;
    TLTO_TabSet LastLoadSet, LastSkipSet;
};

class FakeGraphicPreparation : public IQuarvoObjectGraphicPreparation {
public:
    void PrepareQuarvoObjectForGraphic(TYClass_QuarvoObject& AObject, TYClass_Database*,
                                       const QString& AUnitSystem) override
    {
        Prepared << AObject.ProjectID() + QLatin1Char('/') + AUnitSystem;
    }
    QStringList Prepared;
};

class ObjectsCache : public ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        BuildBorehole();
        Owner = TY_Quarvo::CreateRoot<FakeCacheOwner>();
        Cache = TY_Quarvo::CreateRuntime<TYClass_QuarvoObjectsCache>(Owner.get());
        Loader = std::make_unique<FakeObjectLoader>(*Defs);
        Cache->Loader = Loader.get();
        Cache->GraphicPreparation = &Preparation;
    }
    // Loads with project parameters that live only for the call. The result points to an entry of
    // the cache and must not be used once that entry has been freed.
    TYClass_LoadedQuarvoObject* LoadToGraphic(const char* Project, quint32 ID)
    {
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(QString::fromLatin1(Project));
        return Cache->LoadQuarvoObjectToGraphic(Owner.get(), nullptr, QStringLiteral("SI"), ID, *params);
    }

    // The cache is created with this owner, in whose own Cache member the tests count the shared
    // definitions. Declared before Cache, it is destroyed after it.
    QuarvoPtr<FakeCacheOwner> Owner;
    QuarvoPtr<TYClass_QuarvoObjectsCache> Cache;
    std::unique_ptr<FakeObjectLoader> Loader;
    FakeGraphicPreparation Preparation;
};

TEST_F(ObjectsCache, FindsByProjectAndObjectIDCaseSensitively)
{
    TYClass_LoadedQuarvoObject* upper = LoadToGraphic("P00001", 12);
    TYClass_LoadedQuarvoObject* lower = LoadToGraphic("p00001", 12);
    // The key is the project ID followed by the object number padded to four digits: P00001 and 12
    // give P000010012.
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("P000010012")), upper);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("p000010012")), lower);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("P00001"), 12), upper);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("P00001"), 13), nullptr);
    // A mere beginning of a key finds nothing.
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("P0000")), nullptr);
    // The load asked for everything but the data-sequence values and prepared the object.
    EXPECT_TRUE(Loader->LastLoadSet.none());
    EXPECT_TRUE(Loader->LastSkipSet.test(11));
    EXPECT_EQ(Preparation.Prepared, (QStringList{"P00001/SI", "p00001/SI"}));
    Cache->RemoveQuarvoObject(QStringLiteral("P00001"), 12);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("P00001"), 12), nullptr);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("p00001"), 12), lower);
}

TEST_F(ObjectsCache, ObjectsOfOneTypeShareOneDefinitionsKey)
{
    TYClass_LoadedQuarvoObject* a = LoadToGraphic("ABC123", 1);
    TYClass_LoadedQuarvoObject* b = LoadToGraphic("ABC123", 2);
    // Null means that the object carries no definitions itself. It refers by GUID to the set in
    // the owner's cache, which therefore counts 1 for two objects.
    EXPECT_EQ(a->LoadedObject()->OwnDefinitions(), nullptr);
    const QString key = a->LoadedObject()->Params()->ObjectTypeDefinitionsCacheGUID();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(b->LoadedObject()->Params()->ObjectTypeDefinitionsCacheGUID(), key);
    EXPECT_EQ(Owner->Cache->Count(), 1);
    EXPECT_EQ(a->ObjectDescriptor(), QStringLiteral("BOH"));
    QStringList keys;
    Cache->QuarvoObjects()->GetObjectTypeDefinitionsGUIDs(keys);
    // The list has one entry per object and is not reduced to distinct keys, so two objects give
    // the same key twice.
    EXPECT_EQ(keys, (QStringList{key, key}));
}

TEST_F(ObjectsCache, FormulaObjectsAreLoadedOnce)
{
    TLTO_TabSet general;
    general.set(1);
    TYClass_QuarvoObject* first =
        Cache->FormelQuarvoObjectNeeded(nullptr, QStringLiteral("ABC1230042"), general);
    // This key goes on with a type and more characters behind the number. Its beginning,
    // ABC1230042, is enough to find the object already there, so no second load runs.
    TYClass_QuarvoObject* second =
        Cache->FormelQuarvoObjectNeeded(nullptr, QStringLiteral("ABC1230042BOH000"), general);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Loader->Loads, 1);
    EXPECT_TRUE(Loader->LastLoadSet.test(1));
    EXPECT_EQ(Cache->FormelQuarvoObjectNeeded(nullptr, QStringLiteral("XY"), general), nullptr);
    // A failed load adds nothing.
    EXPECT_THROW(Cache->FormelQuarvoObjectNeeded(nullptr, QStringLiteral("ABC1230666"), general),
                 EQuarvoError);
    EXPECT_EQ(Cache->QuarvoObjects()->Count(), 1);
}

TEST_F(ObjectsCache, TheLimitFreesTheLeastRecentlyFoundUnheldObject)
{
    // The limit counts neither held objects nor those handed in: at the end 5 and 6 fill it, while
    // 1 and 99 stay beside them, which makes the final count of 4.
    Cache->SetObjectsCacheLimit(2);
    TYClass_LoadedQuarvoObject* one = LoadToGraphic("ABC123", 1);
    const THoldLoadedQuarvoObject hold(one);
    LoadToGraphic("ABC123", 2);
    LoadToGraphic("ABC123", 3);
    // An object the caller gave the cache is never freed by the limit.
    Cache->AddRuntimeFrameQuarvoObject(NewObject("BOH", "ABC123", 99));
    Cache->FindLQuarvoObject(QStringLiteral("ABC123"), 2);  // 3 is now the least recently found
    LoadToGraphic("ABC123", 4);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("ABC123"), 3), nullptr);
    // These lookups refresh the order too: 2 is found before 4, so the load of 5 frees 2 and the
    // load of 6 frees 4.
    for (quint32 id : {1u, 2u, 4u, 99u})
        EXPECT_NE(Cache->FindLQuarvoObject(QStringLiteral("ABC123"), id), nullptr) << id;
    // Two more loads: the held object stays, the others go in their order.
    LoadToGraphic("ABC123", 5);
    LoadToGraphic("ABC123", 6);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("ABC123"), 2), nullptr);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("ABC123"), 4), nullptr);
    for (quint32 id : {1u, 5u, 6u, 99u})
        EXPECT_NE(Cache->FindLQuarvoObject(QStringLiteral("ABC123"), id), nullptr) << id;
    EXPECT_EQ(Cache->QuarvoObjects()->Count(), 4);
}

TEST_F(ObjectsCache, ClearCacheFreesEverything)
{
    LoadToGraphic("ABC123", 1);
    Cache->AddObjectFrameEmbeddedQuarvoObject(NewObject("BOH", "ABC123", 2));
    ASSERT_EQ(Owner->Cache->Count(), 1);
    Cache->ClearCache();
    EXPECT_EQ(Cache->QuarvoObjects()->Count(), 0);
    EXPECT_EQ(Owner->Cache->Count(), 0);
    EXPECT_EQ(Cache->FindLQuarvoObject(QStringLiteral("ABC123"), 1), nullptr);
    // Without a loader a load names the missing interface.
    Cache->Loader = nullptr;
    EXPECT_THROW(LoadToGraphic("ABC123", 3), EQuarvoError);
}

TEST_F(ObjectsCache, IdentDictionaryKeepsTheFirstAndSkipsFoundLinks)
{
    auto a = NewObject("BOH", "ABC123", 1, Owner.get());
    auto b = NewObject("BOH", "ABC123", 2, Owner.get());
    auto c = NewObject("BOH", "ABC123", 3, Owner.get());
    for (TYClass_QuarvoObject* o : {a.get(), b.get(), c.get()})
        o->GENDATA_SetFieldContent(QStringLiteral("NAME2"), QStringLiteral("K1"), false, true);
    // Replaces the K1 set in the loop, so that K2 belongs to c alone and its missing entry can be
    // put down to the LinkFounded flag.
    c->GENDATA_SetFieldContent(QStringLiteral("NAME2"), QStringLiteral("K2"), false, true);
    TYClass_LoadedQuarvoObject* wa = Cache->AddRuntimeFrameQuarvoObject(std::move(a));
    Cache->AddRuntimeFrameQuarvoObject(std::move(b));
    TYClass_LoadedQuarvoObject* wc = Cache->AddRuntimeFrameQuarvoObject(std::move(c));
    wc->LinkFounded = true;
    TYClass_LoadedQuarvoObjects* list = Cache->QuarvoObjects();
    list->BuildIdentDictionary(QStringLiteral("NAME2"));
    // An entry is keyed by type, colon and field content. Both a and b give BOH:K1, and the one
    // added first keeps it.
    EXPECT_EQ(list->FindIdent(QStringLiteral("BOH:K1")), wa);
    EXPECT_EQ(list->FindIdent(QStringLiteral("BOH:K2")), nullptr);
}

}  // namespace
