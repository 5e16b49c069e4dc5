/*
 * Checks the layer list in two respects: which layers its loops yield, and how it stores items of
 * a class nobody registered. The fixture registers the map classes, creates an empty list and
 * offers helpers that add a layer of a given class and type and collect display names. The loop
 * tests show that class and layer type both decide what counts as a vector layer. The storage test
 * edits saved bytes, reads them back, compares what is written again byte for byte, and then
 * builds the placeholder inside a map with a viewer.
 */
#include "gis/maps/TYClass_RUZA_Layers.h"

#include "core/TQuarvoStream.h"
#include "gis/maps/MapsTestFixture.h"

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

class LayerCollection : public ::testing::Test {
protected:
    // The classes are registered before the list is created, and each test starts with an empty
    // list of its own.
    void SetUp() override
    {
        RegisterMapClasses();
        Layers = TY_Quarvo::CreateRoot<TYClass_RUZA_Layers>();
    }
    TYClass_RUZA_LayerElementar* Add(const TY_ClassInfo& Class, TEGISLayerType Type, const char* Name)
    {
        auto* layer = static_cast<TYClass_RUZA_LayerElementar*>(Layers->AddClassToCollection(Class));
        layer->LayerBasic()->SetLayerType(Type);
        layer->LayerBasic()->SetDisplayName(QString::fromLatin1(Name));
        return layer;
    }
    // Takes any range of layer pointers, so the same helper serves Loop and the typed loops. The
    // order of the names is the order of the loop, which the tests compare too.
    static QStringList Names(const auto& Range)
    {
        QStringList names;
        for (auto* layer : Range)
            names.append(layer->DisplayName());
        return names;
    }
    // Members are destroyed in reverse order of declaration, so the list goes first while the
    // registry and the texts still exist. Keep Layers last.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QuarvoPtr<TYClass_RUZA_Layers> Layers;
};

TEST_F(LayerCollection, AnEmptyCollectionYieldsNothing)
{
    EXPECT_EQ(Layers->TopVectorLayer(), nullptr);
    EXPECT_TRUE(Names(Layers->VectorLayers()).isEmpty());
    EXPECT_TRUE(Names(Layers->CrossSectionLayers()).isEmpty());
    EXPECT_TRUE(Names(Layers->QuarvoQueryLayers()).isEmpty());
    EXPECT_TRUE(Names(Layers->Loop(lt_ALL)).isEmpty());
    EXPECT_EQ(Layers->GetUserClassName(), QStringLiteral("Layer list"));
}

TEST_F(LayerCollection, TheLoopsYieldTheirKindInIndexOrder)
{
    // Five layers have the vector class and one the base class, with lt_SHP used in both. That
    // tells a filter by type, which finds "shapes" and "plain", from the vector loop, which must
    // leave "plain" out.
    const TY_ClassInfo& vector = TYClass_RUZA_LayerElementarVector::QClass;
    Add(vector, lt_QuarvoQuery, "query");
    Add(vector, lt_TMS, "tiles");
    Add(vector, lt_SHP, "shapes");
    Add(vector, lt_QuarvoYGF, "sections");
    Add(vector, lt_PNG, "picture");
    Add(TYClass_RUZA_LayerElementar::QClass, lt_SHP, "plain");
    EXPECT_EQ(Names(Layers->Loop(lt_TMS)), QStringList{QStringLiteral("tiles")});
    EXPECT_EQ(Names(Layers->Loop(lt_ALL)),
              (QStringList{QStringLiteral("query"), QStringLiteral("tiles"), QStringLiteral("shapes"),
                           QStringLiteral("sections"), QStringLiteral("picture"), QStringLiteral("plain")}));
    EXPECT_EQ(Names(Layers->Loop(lt_SHP)), (QStringList{QStringLiteral("shapes"), QStringLiteral("plain")}));
    EXPECT_TRUE(Names(Layers->Loop(lt_WMTS)).isEmpty());
    // A layer of the base class is no vector layer, whatever its type says.
    EXPECT_EQ(Names(Layers->VectorLayers()),
              (QStringList{QStringLiteral("query"), QStringLiteral("shapes"), QStringLiteral("sections")}));
    EXPECT_EQ(Names(Layers->CrossSectionLayers()), QStringList{QStringLiteral("sections")});
    EXPECT_EQ(Names(Layers->QuarvoQueryLayers()), QStringList{QStringLiteral("query")});
    // The top vector layer is the last one by index that the vector loop yields: "picture" and
    // "plain" stand after "sections" but do not count.
    EXPECT_EQ(Layers->TopVectorLayer()->DisplayName(), QStringLiteral("sections"));

    // A loop keeps its filter while another loop runs inside it.
    QStringList pairs;
    // Two outer layers times one inner layer must give two pairs. If the loops shared one filter,
    // the inner lt_TMS would replace the outer lt_SHP and "plain" would be lost.
    for (TYClass_RUZA_LayerElementar* outer : Layers->Loop(lt_SHP))
        for (TYClass_RUZA_LayerElementar* inner : Layers->Loop(lt_TMS))
            pairs.append(outer->DisplayName() + QLatin1Char('/') + inner->DisplayName());
    EXPECT_EQ(pairs, (QStringList{QStringLiteral("shapes/tiles"), QStringLiteral("plain/tiles")}));
}

TEST_F(LayerCollection, RasterLayersOnlyHaveNoTopVectorLayer)
{
    // Both layers have the vector class, yet their types are raster kinds, so the class alone does
    // not make a vector layer.
    Add(TYClass_RUZA_LayerElementarVector::QClass, lt_TIFF, "tif");
    Add(TYClass_RUZA_LayerElementarVector::QClass, lt_WMS, "wms");
    EXPECT_EQ(Layers->TopVectorLayer(), nullptr);
    EXPECT_TRUE(Names(Layers->VectorLayers()).isEmpty());
}

// A layer of a class this program does not know keeps its stored form and
// place; the others read as before.
TEST_F(LayerCollection, AnItemOfAnUnknownClassIsKeptInItsPlace)
{
    Add(TYClass_RUZA_LayerElementarVector::QClass, lt_SHP, "first");
    // 686 (a query layer) is not registered by this library.
    auto* stranger =
        static_cast<TY_Quarvo*>(Layers->Insert(TY_Quarvo::Create<TYClass_RUZA_LayerElementarVector>()));
    stranger->ParentQuarvo = Layers.get();
    static_cast<TYClass_RUZA_LayerElementar*>(stranger)->LayerBasic()->SetDisplayName(
        QStringLiteral("stranger"));
    Add(TYClass_RUZA_LayerElementarVector::QClass, lt_SHP, "last");
    TQuarvoStream stream;
    Layers->SaveQuarvoClassToStream(stream);
    QByteArray bytes = stream.Bytes();
    // The middle item's class ID 1210 becomes one no class has: 40000.
    const QByteArray id1210("\xBA\x04", 2);
    // The ID 1210 is 0x04BA, stored low byte first as BA 04. The first hit belongs to the first
    // layer, so the search for the second starts two bytes later. If either is missing, the
    // assertion below stops the test before any byte is changed.
    const qsizetype first = bytes.indexOf(id1210);
    const qsizetype second = bytes.indexOf(id1210, first + 2);
    ASSERT_GT(second, first);
    // 40000 is 0x9C40, so the low byte 40 is written before 9C. The length stays the same and the
    // rest of the item is untouched.
    bytes[second] = char(0x40);
    bytes[second + 1] = char(0x9C);

    TQuarvoStream in(bytes);
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_Layers>();
    read->LoadQuarvoClassFromStream(in);
    // The unknown item still counts and keeps index 1, where Layer gives null. Code that walks by
    // index must therefore expect null, while Loop leaves the item out.
    ASSERT_EQ(read->Count(), 3);
    EXPECT_EQ(read->Layer(0)->DisplayName(), QStringLiteral("first"));
    EXPECT_EQ(read->Layer(1), nullptr);
    EXPECT_EQ(read->Layer(2)->DisplayName(), QStringLiteral("last"));
    ASSERT_EQ(read->UnknownItems().size(), 1u);
    EXPECT_EQ(TYClass_RUZA_Layers::StoredDisplayName(read->UnknownItems()[0]), QStringLiteral("stranger"));
    EXPECT_EQ(Names(read->Loop(lt_ALL)), (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    TQuarvoStream out;
    read->SaveQuarvoClassToStream(out);
    // Writing must give back the unknown class ID and the item's content unchanged, so that saving
    // a map here loses nothing of that layer.
    EXPECT_EQ(out.Bytes(), bytes);

    // In a map, the kept item shows as a failed layer of its name.
    auto map = TY_Quarvo::CreateRoot<TTestMap>();
    map->Viewer = std::make_unique<TViewer>();
    TQuarvoStream again(bytes);
    map->RUZA_Layers()->LoadQuarvoClassFromStream(again);
    TYClass_RUZA_LayerElementar* placeholder = map->RUZA_Layers()->LayerOrPlaceholder(1);
    ASSERT_NE(placeholder, nullptr);
    // A second call must return the same object, since the placeholder carries the errors and the
    // viewer entry of its build.
    EXPECT_EQ(map->RUZA_Layers()->LayerOrPlaceholder(1), placeholder);
    EXPECT_EQ(map->RUZA_Layers()->LayerOrPlaceholder(0), map->RUZA_Layers()->Layer(0));
    placeholder->BuildLayer(UseCompleteLoading);
    EXPECT_TRUE(placeholder->HasLoadErrors());
    EXPECT_EQ(placeholder->ErrorStack().value(0), QStringLiteral("The layer stranger could not be created."));
    ASSERT_NE(placeholder->ViewerEntry(), nullptr);
    EXPECT_EQ(placeholder->ViewerEntry()->Caption, QStringLiteral("stranger"));
    EXPECT_FALSE(placeholder->ViewerEntry()->Active);
    // Making and building the placeholder neither adds an item nor changes what is saved: the
    // stored form is written, not the placeholder.
    EXPECT_EQ(map->RUZA_Layers()->Count(), 3);
    TQuarvoStream saved;
    map->RUZA_Layers()->SaveQuarvoClassToStream(saved);
    // The same but for the collection's own ident (child 1 of the map).
    EXPECT_EQ(saved.Bytes().mid(2), bytes.mid(2));
}

}  // namespace
