/*
 * Checks how the map display settings are registered, how they look when new and how they survive
 * a save and load. The fixture registers the map classes anew for each test, and objects are then
 * built through CreateRoot. The storage test passes them through RoundTrip, which writes one
 * object to a stream and loads a second from it, so the comparisons are made on the copy and not
 * on the object that was changed.
 */
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "gis/maps/MapsTestFixture.h"

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// The registry member is constructed before SetUp runs, so the registration already falls within
// its scope; gtest builds a new fixture object for each test.
class GeoEditorDisplay : public ::testing::Test {
protected:
    void SetUp() override { RegisterMapClasses(); }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

template <class TOwner>
QuarvoPtr<TOwner> RoundTrip(TOwner& Owner)
{
    TQuarvoStream stream;
    Owner.SaveQuarvoClassToStream(stream);
    // Writing leaves the position behind the data, so loading has to start again from 0.
    stream.SetPosition(0);
    auto read = TY_Quarvo::CreateRoot<TOwner>();
    read->LoadQuarvoClassFromStream(stream);
    return read;
}

TEST_F(GeoEditorDisplay, TheClassesAreBoundToTheirIDs)
{
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1536), &TYClass_GeoEditor_DisplaySet::QClass);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1537), &TYClass_GeoEditor_Line::QClass);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1538), &TYClass_GeoEditor_Marker::QClass);
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1539), &TYClass_GeoEditor_VirtualMarker::QClass);
}

// New settings: a line keeps the display set's defaults (2, blue, shown),
// nodal points are 8 and red, help nodes 6 and green.
TEST_F(GeoEditorDisplay, NewSettingsTakeTheirOwnersLook)
{
    auto set = TY_Quarvo::CreateRoot<TYClass_GeoEditor_DisplaySet>();
    EXPECT_EQ(set->Size(), 2);
    // Blue sits in the third byte: 238 * 65536 = 15597568, while plain red is 255 in the lowest
    // byte.
    EXPECT_EQ(set->Color(), 15597568);
    EXPECT_TRUE(set->Visible());
    auto line = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Line>();
    auto marker = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Marker>();
    auto help = TY_Quarvo::CreateRoot<TYClass_GeoEditor_VirtualMarker>();
    struct Row {
        const char* Name;
        TYClass_GeoEditor_DisplaySet* Set;
        int Size;
        qint32 Color;
    };
    for (const Row& r : {Row{"line", line->GeoEditor_DisplaySet(), 2, 15597568},
                         Row{"nodal points", marker->GeoEditor_DisplaySet(), 8, 255},
                         Row{"help nodes", help->GeoEditor_DisplaySet(), 6, 65314}}) {
        SCOPED_TRACE(r.Name);
        // ASSERT leaves the test here, before the null pointer would be used below.
        ASSERT_NE(r.Set, nullptr);
        EXPECT_EQ(r.Set->Size(), r.Size);
        EXPECT_EQ(r.Set->Color(), r.Color);
        EXPECT_TRUE(r.Set->Visible());
    }
}

// Loaded settings keep their stored values, also the line's defaults that a
// new nodal-point or help-node setting would replace.
TEST_F(GeoEditorDisplay, LoadedSettingsKeepTheirStoredValues)
{
    auto marker = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Marker>();
    marker->GeoEditor_DisplaySet()->SetSize(2);
    marker->GeoEditor_DisplaySet()->SetColor(15597568);
    // False differs from the starting value true, so it can only come from the stream.
    marker->GeoEditor_DisplaySet()->SetVisible(false);
    auto read = RoundTrip(*marker);
    EXPECT_EQ(read->GeoEditor_DisplaySet()->Size(), 2);
    EXPECT_EQ(read->GeoEditor_DisplaySet()->Color(), 15597568);
    EXPECT_FALSE(read->GeoEditor_DisplaySet()->Visible());

    auto help = TY_Quarvo::CreateRoot<TYClass_GeoEditor_VirtualMarker>();
    help->GeoEditor_DisplaySet()->SetSize(2);
    auto helpRead = RoundTrip(*help);
    EXPECT_EQ(helpRead->GeoEditor_DisplaySet()->Size(), 2);
    // The colour was not touched before saving, so changing the size alone must leave it at the
    // help node's own green.
    EXPECT_EQ(helpRead->GeoEditor_DisplaySet()->Color(), 65314);
}

}  // namespace
