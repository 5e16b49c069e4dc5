/*
 * Checks the contents of a new map configuration, what a save and load keeps of it, and how the
 * object methods depend on their ID and on the kind of layer. The fixture registers the query and
 * map classes before each test body builds its objects. The storage tests all take the same path:
 * fill an object, save it to a stream, set the position back to 0 and load into a second, newly
 * created object. That second object starts with its own defaults, so the checks also show that
 * loading replaces them.
 */
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"

#include "core/TQuarvoStream.h"
#include "gis/maps/MapsTestFixture.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

class QueryMapConfiguration : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoQueriesClassRegistration();
        RegisterMapClasses();
    }
    // Flattens the collection to its IDs in collection order, so that one comparison covers
    // number, values and order. Every item must be an object method, because the result of
    // Method(i) is used without a test.
    static std::vector<int> MethodIDs(const TYClass_RUZA_SingleObjectMethods* Methods)
    {
        std::vector<int> ids;
        for (int i = 0; i < Methods->Count(); ++i)
            ids.push_back(Methods->Method(i)->MethodID());
        return ids;
    }
    // Members are constructed before SetUp runs, so the registry scope and the texts are in place
    // when the classes are registered.
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(QueryMapConfiguration, ANewConfigurationOffersTheFiveMethodsInOrder)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerConfig>();
    EXPECT_EQ(MethodIDs(config->SingleObjectMethods()), (std::vector<int>{18, 1, 2, 3, 8}));
    EXPECT_EQ(config->ExportOptions()->ExportType(), leo_UseMapSystem);
    EXPECT_EQ(config->ExportOptions()->DefaultEPSG(), 4326);
    ASSERT_NE(config->MiniLayouts(), nullptr);
    EXPECT_EQ(config->MiniLayouts()->Count(), 0);
    // Read back, the methods are the stored ones, not five more.
    TQuarvoStream stream;
    // Removing 18 makes the stored list differ from the default five. A load that kept the
    // defaults would still show 18, and one that appended would give nine entries instead of four.
    config->SingleObjectMethods()->AtFree(0);
    config->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerConfig>();
    read->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(MethodIDs(read->SingleObjectMethods()), (std::vector<int>{1, 2, 3, 8}));
}

// The mini graphics are stored with the configuration and written back
// unchanged.
TEST_F(QueryMapConfiguration, StoredMiniGraphicsComeBackWhole)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerConfig>();
    auto* mini = config->MiniLayouts()->AddClassToCollection<TYClass_RUZA_MiniLayout>();
    mini->SetFileName(QStringLiteral("Well.ylo"));
    mini->SetAlpha(128);
    TQuarvoStream stream;
    config->SaveQuarvoClassToStream(stream);
    // Taken from the first save, to be held against the second one. Comparing all bytes also
    // covers properties the single checks below do not look at.
    const QByteArray bytes = stream.Bytes();
    stream.SetPosition(0);
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerConfig>();
    read->LoadQuarvoClassFromStream(stream);
    ASSERT_EQ(read->MiniLayouts()->Count(), 1);
    EXPECT_EQ(read->MiniLayouts()->MiniLayout(0)->Alpha(), 128);
    // The displayed name is the file name without its extension: "Well.ylo" gives "Well".
    EXPECT_EQ(read->MiniLayouts()->MiniLayout(0)->GetUserClassName(), QStringLiteral("Well"));
    TQuarvoStream again;
    read->SaveQuarvoClassToStream(again);
    EXPECT_EQ(again.Bytes(), bytes);
}

TEST_F(QueryMapConfiguration, TheMethodTableGivesNamesIconsTagsAndCursors)
{
    // The last two rows are IDs outside the method table: they give an empty name and -1 for icon,
    // tag and cursor.
    const struct {
        quint8 ID;
        const char* Name;
        qint32 Icon, Tag, Cursor;
    } rows[] = {{18, "Portal links", 269, 1095, 3431},
                {1, "Data management", 97, 1089, 3432},
                {2, "Edit graphic", 59, 1090, 3434},
                {3, "Measurement data", 98, 1091, 3433},
                {8, "Document management", 157, 1127, 3438},
                {7, "", -1, -1, -1},
                {0, "", -1, -1, -1}};
    auto method = TY_Quarvo::CreateRoot<TYClass_RUZA_ObjectMethod>();
    EXPECT_EQ(method->MethodID(), 18);
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.ID));
        // One object serves all rows, so name and numbers have to follow the current ID and not
        // the one it was created with.
        method->SetMethodID(r.ID);
        EXPECT_EQ(method->GetUserClassName(), QString::fromLatin1(r.Name));
        EXPECT_EQ(method->SmallMethodIcon(), r.Icon);
        EXPECT_EQ(method->MethodTag(), r.Tag);
        EXPECT_EQ(method->CursorID(), r.Cursor);
    }
}

TEST_F(QueryMapConfiguration, InACrossSectionLayerOnlyEditGraphicIsOffered)
{
    auto layer = TY_Quarvo::CreateRoot<TYClass_RUZA_LayerElementarVector>();
    auto* methods = static_cast<TYClass_RUZA_SingleObjectMethods*>(
        layer->Insert(TY_Quarvo::Create<TYClass_RUZA_SingleObjectMethods>()));
    // PrepareMethodes depends on the layer the collection lies in, so the collection needs its
    // parent before the call.
    methods->ParentQuarvo = layer.get();
    const struct {
        TEGISLayerType Type;
        std::vector<int> IDs;
    } cases[] = {{lt_QuarvoYGF, {2}}, {lt_QuarvoQuery, {18, 1, 2, 3, 8}}, {lt_SHP, {18, 1, 2, 3, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        // Emptied so that the comparison sees only the methods of this case. The layer type has to
        // be set before PrepareMethodes is called.
        methods->FreeAll();
        layer->LayerBasic()->SetLayerType(c.Type);
        methods->PrepareMethodes();
        EXPECT_EQ(MethodIDs(methods), c.IDs);
    }
}

TEST_F(QueryMapConfiguration, AQueryCarriesItsMapConfigurationAsChild11)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    auto* config = QuarvoCast<TYClass_RUZA_LayerConfig>(query->RUZA_LayerConfig());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Ident, 11);
    config->SetLayerConfigString(QStringLiteral("Marker.Color=RED"));
    // Both export values differ from the defaults (leo_UseMapSystem and 4326), so a load that
    // skipped them would be noticed.
    config->ExportOptions()->SetExportType(leo_UseDefault);
    config->ExportOptions()->SetDefaultEPSG(25832);
    TQuarvoStream stream;
    query->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto read = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    read->LoadQuarvoClassFromStream(stream);
    auto* back = QuarvoCast<TYClass_RUZA_LayerConfig>(read->RUZA_LayerConfig());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LayerConfigString(), QStringLiteral("Marker.Color=RED"));
    EXPECT_EQ(back->ExportOptions()->ExportType(), leo_UseDefault);
    EXPECT_EQ(back->ExportOptions()->DefaultEPSG(), 25832);
    EXPECT_EQ(MethodIDs(back->SingleObjectMethods()), (std::vector<int>{18, 1, 2, 3, 8}));
}

}  // namespace
