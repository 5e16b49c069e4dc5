#include "gis/TYClass_WorldPoints3D.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "gis/Quarvo_GisClasses.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WorldPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoGisClassRegistration();
        RegisterQuarvoCoreClasses();
        texts.Set(1686, QStringLiteral("Unable to open file %s."));
        points = TY_Quarvo::CreateRoot<TYClass_WorldPoints3D>();
    }
    // A file of the test's folder with the lines, CR LF after each.
    QString WriteFile(const QStringList& Lines)
    {
        const QString name = folder.filePath(QStringLiteral("points.txt"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& line : Lines)
            file.write(line.toLatin1() + "\r\n");
        return name;
    }
    QStringList Coordinates() const
    {
        QStringList all;
        for (int i = 0; i < points->Count(); ++i)
            all << QStringLiteral("%1/%2/%3")
                       .arg(points->Point(i)->X())
                       .arg(points->Point(i)->Y())
                       .arg(points->Point(i)->Z());
        return all;
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir folder;
    QuarvoPtr<TYClass_WorldPoints3D> points;
};

TEST_F(WorldPoints, TheTinTextIsWrittenWithPointsAndFiveDecimalsAndReadBack)
{
    points->AddPoint(3500000.125, 5600000, 101.5);
    points->AddPoint(-1.000004, 0, 0);
    points->AddPoint(2, 3.123456, -4);
    const QLocale before;
    // A German user's locale writes no decimal comma into the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList withIDs;
    points->SaveToUngenerateTin(withIDs, true);
    QStringList plain;
    points->SaveToUngenerateTin(plain, false);
    QLocale::setDefault(before);
    EXPECT_EQ(withIDs, QStringList({"1 3500000.12500 5600000.00000 101.50000", "2 -1.00000 0.00000 0.00000",
                                    "3 2.00000 3.12346 -4.00000", "END"}));
    EXPECT_EQ(plain.first(), QStringLiteral("3500000.12500 5600000.00000 101.50000"));
    EXPECT_EQ(plain.last(), QStringLiteral("END"));

    auto back = TY_Quarvo::CreateRoot<TYClass_WorldPoints3D>();
    back->AddPoint(9, 9, 9);  // emptied first
    TYLU_UngResult result;
    back->LoadFromUngenerateTin(WriteFile(withIDs), result);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(result.PntC, 3);
    EXPECT_FALSE(result.OverMaxPP);
    EXPECT_EQ(back->Point(0)->X(), 3500000.125);
    EXPECT_EQ(back->Point(2)->Y(), 3.12346);
    EXPECT_EQ(result.MinX, -1);
    EXPECT_EQ(result.MaxX, 3500000.125);
    EXPECT_EQ(result.MinY, 0);
    EXPECT_EQ(result.MaxY, 5600000);
}

TEST_F(WorldPoints, LinesThatAreNoPointAreSkipped)
{
    const QStringList lines = {
        "7 1.5D+02 2.0 3.0",  // an exponent with D
        "8 1.0 2.0",          // three fields: no Z
        "1.0 2.0 3.0",        // no identifier: X is the second field
        "9 a 2 3",           "10 nan 2 3", "11 1,5 2 3", "   12\t4   5 6  ", "END", "",
    };
    TYLU_UngResult result;
    points->LoadFromUngenerateTin(WriteFile(lines), result);
    // A comma separates fields as a blank does: "1,5" is two of them.
    EXPECT_EQ(Coordinates(), QStringList({"150/2/3", "1/5/2", "4/5/6"}));
    EXPECT_EQ(result.PntC, 3);

    // The free list takes the first three fields; the line with an
    // identifier is read with the identifier as X.
    points->FreeAll();
    points->AddFromASCII(lines);
    EXPECT_EQ(Coordinates(), QStringList({"7/150/2", "8/1/2", "1/2/3", "12/4/5"}));
}

// The point file splits its lines by the fields of the ungenerate format.
TEST_F(WorldPoints, PointLinesAreSplitIntoTheFormatsFields)
{
    TYLU_UngResult result;
    points->LoadFromUngenerateTin(
        WriteFile({"1;10.5;20;-3D1", "2 1 2", "x 3 4 5 6", "  4 7 8 9 99", "5 1.2.3 4 5"}), result);
    // Fewer than four fields, a line that begins with a letter and a field
    // that is no number give no point; further fields do not count.
    EXPECT_EQ(Coordinates(), QStringList({"10.5/20/-30", "7/8/9"}));
    EXPECT_EQ(result.PntC, 2);
}

TEST_F(WorldPoints, AFileGivesAtMostTheLimitAndAMissingOneRaises)
{
    QStringList lines;
    for (int i = 1; i <= 10000; ++i)
        lines << QStringLiteral("%1 %1.5 2 3").arg(i);
    TYLU_UngResult result;
    points->LoadFromUngenerateTin(WriteFile(lines), result);
    EXPECT_EQ(points->Count(), 8193);
    EXPECT_EQ(result.PntC, 8193);
    EXPECT_TRUE(result.OverMaxPP);
    EXPECT_EQ(result.MaxX, 8193.5);

    const QString missing = folder.filePath(QStringLiteral("none.txt"));
    try {
        points->LoadFromUngenerateTin(missing, result);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1686);
        EXPECT_EQ(e.Errors(), QStringList({"Unable to open file " + missing + "."}));
    }
    EXPECT_EQ(points->Count(), 0);
    EXPECT_EQ(result.PntC, 0);
}

TEST_F(WorldPoints, CancellingInTheProgressWindowLeavesNoPoints)
{
    const QString name = WriteFile({"1 1 2 3", "2 4 5 6", "3 7 8 9"});
    RecordingActionWindow window;
    TYLU_UngResult result;
    points->LoadFromUngenerateTin(name, result);
    EXPECT_EQ(points->Count(), 3);
    window.Cancelled = true;
    points->LoadFromUngenerateTin(name, result);
    EXPECT_EQ(points->Count(), 0);
}

TEST_F(WorldPoints, TheClassesAgreeWithTheirItemListsAndComeBackWhole)
{
    ExpectClassBindings({{344, &TYClass_WorldPoint3D::QClass}, {345, &TYClass_WorldPoints3D::QClass}});
    const auto mine = ClassesOfRegistration(&RegisterQuarvoGisClasses);
    EXPECT_EQ(QuarvoItemListDisagreements(mine), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(mine), QStringList());
}

}  // namespace
