/*
 * Checks the defaults of new map settings, the lookup of target modes, the validity check of the
 * object maps and the selection flag. The first three groups share a fixture that registers the
 * map classes and supplies a table of texts, because objects are created by class and messages by
 * number. The last group calls a plain function and needs neither.
 */
#include "gis/maps/TYClass_RUZA_Behavior.h"

#include "core/TY_ValidInfo.h"
#include "gis/maps/MapsTestFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// The registry and the texts are members, so they exist before SetUp registers the classes and are
// renewed for each test.
class MapBehaviour : public ::testing::Test {
protected:
    void SetUp() override { RegisterMapClasses(); }
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(MapBehaviour, NewSettingsHaveTheirDefaults)
{
    auto b = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
    EXPECT_TRUE(b->ShowScalebar());
    EXPECT_TRUE(b->FlashOnYOMHit());
    EXPECT_FALSE(b->AntiAliasing());
    EXPECT_EQ(b->RUZA_BehaviorSelection()->TargetMode(), tm_AllLayers);
    EXPECT_EQ(b->RUZA_BehaviorSelection()->Color(), 5285887);
    EXPECT_FALSE(b->RUZA_BehaviorSelection()->ShowOnlySelectionOutline());
    EXPECT_EQ(b->RUZA_BehaviorSeachMarker()->CrossColor(), 255);
    EXPECT_TRUE(b->RUZA_BehaviorQuickSearch()->UseFlash());
    EXPECT_FALSE(b->RUZA_BehaviorQuickSearch()->UseSelect());
    EXPECT_TRUE(b->RUZA_BehaviorQuickSearch()->UseZoom());
    EXPECT_EQ(b->RUZA_BehaviorQuickSearch()->ZoomPercent(), 75);
    EXPECT_EQ(b->RUZA_BehaviorScaleOptions()->ScaleUnitOption(), suo_UseMapUnitsystem);
    // The position 1 comes from the CHILD_AT entry of the item list, which the other children
    // don't use.
    EXPECT_EQ(b->RUZA_BehaviorSelection()->SortID, 1);
}

TEST_F(MapBehaviour, TargetModesByTextAndPosition)
{
    // Hides the fixture's table of the same name within this test.
    QStringList texts;
    TYClass_RUZA_BehaviorSelection::FillSelectionTargets(texts);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("All layers"), QStringLiteral("Active layer"),
                                  QStringLiteral("Foregfround layer")}));
    // The rows cover both directions of letter case, a part of a text and an empty text; the last
    // two fall back to tm_AllLayers.
    const struct {
        const char* Text;
        TTargetModeEnum Mode;
    } names[] = {{"active layer", tm_ActiveOnly},
                 {"FOREGFROUND LAYER", tm_TopMost},
                 {"All layers", tm_AllLayers},
                 {"Active", tm_AllLayers},
                 {"", tm_AllLayers}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.Text);
        EXPECT_EQ(TYClass_RUZA_BehaviorSelection::GetTargetModeEnumByName(QString::fromLatin1(n.Text)),
                  n.Mode);
    }
    auto selection = TY_Quarvo::CreateRoot<TYClass_RUZA_BehaviorSelection>();
    selection->SetTargetMode(tm_TopMost);
    EXPECT_EQ(selection->GetCurrentTargetModeIndex(), 2);
    // The enum has a fixed 8-bit base, so 7 is a value it can hold, though no mode has it.
    selection->SetTargetMode(TTargetModeEnum(7));
    EXPECT_EQ(selection->GetCurrentTargetModeIndex(), -1);
}

TEST_F(MapBehaviour, ObjectMapsNeedTheirFolderFileAndField)
{
    QTemporaryDir dir;
    const QString shape = dir.filePath(QStringLiteral("map.shp"));
    QFile file(shape);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Each failing row breaks exactly one setting, so the expected number points to a single
    // check; error 0 marks the row that must pass.
    const struct {
        QString Folder;
        QString Shape;
        QString Field;
        qint32 Error;
        QString Named;
    } cases[] = {
        {dir.filePath(QStringLiteral("none")), shape, QStringLiteral("NAME"), 8212, QStringLiteral("none")},
        {dir.path(), dir.filePath(QStringLiteral("gone.shp")), QStringLiteral("NAME"), 3692,
         QStringLiteral("gone.shp")},
        {dir.path(), shape, QString(), 8213, QStringLiteral("No field assigned!")},
        {dir.path(), shape, QStringLiteral("NAME"), 0, QString()},
    };
    // One object serves all rows, which is why each row sets all three settings again.
    auto maps = TY_Quarvo::CreateRoot<TYClass_RUZA_BehaviorOvrelSubMap>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        maps->SetSourceFolder(c.Folder);
        maps->SetMappingShape(c.Shape);
        maps->SetMappingField(c.Field);
        TTY_ValidInfo info;
        EXPECT_EQ(maps->ClassIsValid(maps.get(), info), c.Error == 0);
        if (c.Error != 0) {
            EXPECT_EQ(info.ErrorNumber, c.Error);
            EXPECT_TRUE(info.ErrorMessage.contains(c.Named)) << info.ErrorMessage.toStdString();
            // A leftover "%s" would mean that the path was not put into the message.
            EXPECT_FALSE(info.ErrorMessage.contains(QStringLiteral("%s")));
        }
    }
}

TEST(SelectionFlags, NewAddAndRemoveWithAndWithoutShift)
{
    // Without Shift a new selection selects regardless of the earlier state; with Shift it
    // toggles, so a selected object loses its flag. Adding gives true and removing gives false.
    const struct {
        TEGIS_SelectionMode Mode;
        bool Shift;
        bool Selected;
        bool Flag;
    } cases[] = {
        {selModeNew, false, false, true}, {selModeNew, false, true, true}, {selModeNew, true, false, true},
        {selModeNew, true, true, false},  {selModeAdd, true, true, true},  {selModeRem, false, false, false},
    };
    for (const auto& c : cases) {
        // Packs the row into one number for the failure message: mode times 100, then 10 for Shift
        // and 1 for selected.
        SCOPED_TRACE(int(c.Mode) * 100 + int(c.Shift) * 10 + int(c.Selected));
        EXPECT_EQ(RUZASelectionFlag(c.Mode, c.Shift, c.Selected), c.Flag);
    }
}

}  // namespace
