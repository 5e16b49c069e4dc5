// The section page over every database system: a location that cannot be
// loaded, or whose project the user may not see, keeps an empty frame
// while the others are built, and one message names all of them.
#include "graphics/logs/section/SectionPageTestFixture_test.h"

using namespace SectionPageTest;

namespace {

QStringList RebuildProblems(TYClass_Section& Section)
{
    try {
        Section.SectionObjectsChanged(socfl_RecalcAllObjects);
    } catch (const EQuarvoError& e) {
        QStringList lines;
        GetQuarvoErrorLines(std::make_exception_ptr(e), lines);
        return lines;
    }
    return {};
}

TEST_F(SectionServerPage, ADeletedLocationKeepsAnEmptyFrameAndTheOthersAreBuilt)
{
    TYClass_SectionScene* scene = AddColumnScene();
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, 5);
    TYClass_SectionObject* b3 = Place(3, 700, 5);
    Access->OBJECT_Delete(*Database, kProject, IDs.at(1), 0);
    const QStringList lines = RebuildProblems(*Section);
    EXPECT_EQ(lines.count(GetResString(kSectionObjectNotLoadedText)), 1) << lines.join('\n').toStdString();
    for (TYClass_SectionObject* o : {b1, b3}) {
        EXPECT_TRUE(o->CanUsedForConstruction());
        EXPECT_NE(Column(*o, *scene), nullptr);
    }
    ASSERT_NE(b2->ObjectFrame, nullptr) << "the placeholder";
    EXPECT_EQ(b2->ObjectFrame->GetChildList()->Count(), 0);
    EXPECT_FALSE(b2->CanUsedForConstruction());
    // The page is laid out with the two that were loaded.
    EXPECT_EQ(b1->PapX, 1500);
    EXPECT_EQ(b3->PapX, 7500);
    EXPECT_EQ(b1->PapY, 300 + 175);
    EXPECT_EQ(b3->PapY, 300);
}

// A layout may name locations of projects this user may not see: the
// database's project list leaves them out, and they are not loaded.
TEST_F(SectionServerPage, ALocationOfAProjectTheUserMayNotSeeIsNotLoaded)
{
    AddColumnScene();
    TYClass_SectionObject* b1 = Place(1, 100, 5);
    TYClass_SectionObject* b2 = Place(2, 400, 5);
    ASSERT_TRUE(Database->GetProjectList()->RemoveProjectParams(kProject));
    const QStringList lines = RebuildProblems(*Section);
    EXPECT_EQ(lines.count(GetResString(kSectionObjectNotLoadedText)), 2) << lines.join('\n').toStdString();
    for (TYClass_SectionObject* o : {b1, b2}) {
        ASSERT_NE(o->ObjectFrame, nullptr);
        EXPECT_EQ(o->ObjectFrame->DATA_GetFirstObject(), nullptr);
        EXPECT_EQ(o->ObjectFrame->GetChildList()->Count(), 0);
    }
    EXPECT_TRUE(Doc->Prepared.empty()) << "no placed location, no page";
}

}  // namespace
