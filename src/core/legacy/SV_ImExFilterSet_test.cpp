/*
 * Takes the global filter set through its states (empty, filled, absent after an error) with a
 * temporary folder in place of the system library folder. The set, the class registry and the
 * identifier entry outlive a test, so TearDown resets all three.
 */
#include "core/legacy/SV_ImExFilterSet.h"

#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ImExFilterSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        ASSERT_TRUE(Dir.isValid());
        // A copy of the entry, written back through the returned reference in TearDown, so that
        // nothing a load leaves there reaches the next test.
        Saved = QuarvoStmIdf(u"Quarvo20-IXFLTS");
    }
    void TearDown() override
    {
        FreeImExFilters();
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-IXFLTS") = Saved;
    }
    void WriteFilters(const QByteArray& Bytes)
    {
        QFile f(Dir.filePath(QStringLiteral("IMEXFLTR.SYS")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope, before the test loads it.
        f.write(Bytes);
    }

    TestResourceTable Resources;
    QTemporaryDir Dir;
    TSTMIdf Saved;
};

TEST_F(ImExFilterSetTest, AMissingFileIsAnEmptySet)
{
    EXPECT_FALSE(LoadImExFilters(Dir.path()));
    ASSERT_NE(QuarvoImExFilters(), nullptr);
    EXPECT_EQ(QuarvoImExFilters()->Count(), 0);
    FreeImExFilters();
    EXPECT_EQ(QuarvoImExFilters(), nullptr);
}

TEST_F(ImExFilterSetTest, TheFileBecomesTheGlobalSet)
{
    const QByteArray good = ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/legacy_imexfltr.hex"));
    ASSERT_FALSE(good.isEmpty());
    WriteFilters(good);
    EXPECT_TRUE(LoadImExFilters(Dir.path()));
    ASSERT_NE(QuarvoImExFilters(), nullptr);
    EXPECT_EQ(QuarvoImExFilters()->Count(), 2);
}

TEST_F(ImExFilterSetTest, ADamagedFileRaisesAndLeavesNoSet)
{
    // The folder is still empty, so this installs an empty set; the final null check thus proves
    // that the failed load removed it.
    EXPECT_FALSE(LoadImExFilters(Dir.path()));
    const QByteArray good = ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/legacy_imexfltr.hex"));
    WriteFilters(good.left(good.size() - 3));
    try {
        LoadImExFilters(Dir.path());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        ASSERT_FALSE(E.Errors().isEmpty());
        EXPECT_TRUE(E.Errors().last().contains(QStringLiteral("IMEXFLTR.SYS")));
    }
    EXPECT_EQ(QuarvoImExFilters(), nullptr);
}

}  // namespace
