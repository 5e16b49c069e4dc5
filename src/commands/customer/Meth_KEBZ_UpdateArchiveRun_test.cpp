// The version list of the KEBZ update and the choice of its actions.
#include "commands/customer/Meth_KEBZ_UpdateArchiveRun.h"

#include <gtest/gtest.h>

namespace {

TEST(KEBZVersions, BothSidesUpdateTheWorkingOnlyAppendsAndTheArchiveOnlyCannotBeChosen)
{
    const QList<TLayerVersion> versions = KEBZ_BuildVersionList(
        {QStringLiteral("SV02"), QStringLiteral("ERST"), QStringLiteral("ERST")},
        {QStringLiteral("ZZ01"), QStringLiteral("ERST"), QStringLiteral("AA01")}, [](const QString& Code) {
            return Code == QStringLiteral("ERST") ? QStringLiteral("Erstaufnahme") : QString();
        });
    struct Row {
        const char* Code;
        const char* Long;
        TLayerVersionAction Action;
        bool Selectable;
    } expected[] = {
        {"ERST", "Erstaufnahme", lvaction_update, true},
        {"SV02", "SV02", lvaction_append, true},
        {"AA01", "AA01", lvaction_none, false},
        {"ZZ01", "ZZ01", lvaction_none, false},
    };
    ASSERT_EQ(versions.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TLayerVersion& v = versions[qsizetype(i)];
        EXPECT_EQ(v.VersionCode, QLatin1String(expected[i].Code));
        EXPECT_EQ(v.VersionLong, QLatin1String(expected[i].Long));
        EXPECT_EQ(v.VersionAction, expected[i].Action) << expected[i].Code;
        EXPECT_EQ(v.CanSelect(), expected[i].Selectable) << expected[i].Code;
    }
}

TEST(KEBZVersions, OnlyTickedChoosableVersionsAreChosen)
{
    QList<TLayerVersion> versions = KEBZ_BuildVersionList({QStringLiteral("ERST"), QStringLiteral("SV02")},
                                                          {QStringLiteral("ERST"), QStringLiteral("SV09")});
    // A tick on the archive-only version does not count.
    EXPECT_EQ(KEBZ_SelectActions(versions, {false, true, true}), 1);
    EXPECT_EQ(versions[0].SelectedAction, lvaction_none);
    EXPECT_EQ(versions[1].SelectedAction, lvaction_append);
    EXPECT_EQ(versions[2].SelectedAction, lvaction_none);
    // No ticks: nothing to run (the window shows 9346).
    EXPECT_EQ(KEBZ_SelectActions(versions, {false, false, false}), 0);
    for (const TLayerVersion& v : versions)
        EXPECT_EQ(v.SelectedAction, lvaction_none);
    EXPECT_EQ(KEBZ_SelectActions(versions, {true, true}), 2);
    EXPECT_EQ(versions[0].SelectedAction, lvaction_update);
}

}  // namespace
