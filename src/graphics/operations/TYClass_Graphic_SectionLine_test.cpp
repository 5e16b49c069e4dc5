// A section line written by the section's points reads back through the
// document's ungenerate import into the section with the same vertices.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes three points into the section of one document, saves them as an ungenerate file in a
// temporary folder, loads that file into the section of a second document and compares the
// vertices. The fixture's constructor registers the classes first, because both documents and
// their sections are made from them.
class SectionLineRoundTrip : public ::testing::Test {
protected:
    SectionLineRoundTrip()
    {
        AddSectionTestClassRegistrations();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    static TYClass_Section* SectionOf(const TYClass_Graphic& Doc)
    {
        return dynamic_cast<TYClass_Section*>(Doc.MasterCross());
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QTemporaryDir Dir;
};

TEST_F(SectionLineRoundTrip, TheSavedLineLoadsBackWithTheSameVertices)
{
    struct TXY {
        double X, Y;
    };
    // Five decimals are written: these survive exactly.
    const std::vector<TXY> line = {{3512345.5, 5601234.25}, {3512400, 5601300.125}, {-12.03125, 0.5}};
    QuarvoPtr<TYClass_Graphic> writer = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_Section* source = SectionOf(*writer);
    ASSERT_NE(source, nullptr);
    // AddPoint takes Y before X here. Both are doubles, so a swap would compile and show up only
    // in the comparison below.
    for (const TXY& p : line)
        source->SectionPoints()->AddPoint(0, 0, -1, QString(), p.Y, p.X);
    const QString file = Dir.filePath(QStringLiteral("line.lin"));
    source->SectionPoints()->SaveAsUngenerateLin(file);

    QuarvoPtr<TYClass_Graphic> reader = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_Section* target = SectionOf(*reader);
    ASSERT_NE(target, nullptr);
    target->LoadSectionLine(file);
    const std::vector<TYClass_SectionPoint*> points = target->SectionPoints()->Points();
    // A fatal check, since the loop indexes the loaded points by the size of the written line.
    ASSERT_EQ(points.size(), line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // The comparison is exact, without tolerance; the chosen fractions, such as 0.125 and
        // 0.03125, are exact in binary too.
        EXPECT_EQ(points[i]->XCoord(), line[i].X) << i;
        EXPECT_EQ(points[i]->YCoord(), line[i].Y) << i;
    }
    EXPECT_EQ(reader->GraphicObjects()->Count(), 0) << "the line goes into the section only";
}

}  // namespace
