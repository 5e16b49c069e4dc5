// The objects window adding a query's locations on every database system:
// SQLite in the plain run, each server in the server suites. The locations
// are the object frames' three boreholes with coordinates in their
// register. Adding twice adds nothing; a cancel keeps what was added, and
// a drop or a second add while the loop runs is ignored.
#include "graphics/document/frames/ObjectFramesTestFixture_test.h"

#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"

#include <QListWidget>
#include <QMimeData>

namespace {

constexpr double kPlaces[3][2] = {{3512000.25, 5612000.5}, {3512100.125, 5612050}, {3512210, 5611990.75}};

class LogFramesSystemsBase : public FramesBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        FramesBase::RegisterClasses();
    }
    void SetUp() override
    {
        FramesBase::SetUp();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 3; ++i)
            Database->YDODatabase()->ExecuteSQL(
                QStringLiteral("UPDATE %1 SET XCOORD = :X, YCOORD = :Y WHERE PRJ_ID = :P AND LOCID = :L")
                    .arg(Database->SQL_GetTableName(QStringLiteral("LOCREG"))),
                {{QStringLiteral("X"), kPlaces[i][0]},
                 {QStringLiteral("Y"), kPlaces[i][1]},
                 {QStringLiteral("P"), kProject},
                 {QStringLiteral("L"), IDs.at(i)}});
        Section = TY_Quarvo::CreateRoot<TYClass_Section>();
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Query->QueryResult()->Projects()->AddProjectParams(*ProjectParams);
        for (int n = 1; n <= 3; ++n)
            Query->QueryResult()->Objects()->AddLocationObject(kProject, IDs.at(n - 1),
                                                               QStringLiteral("Demo %1").arg(n));
        for (int i = 0; i < 3; ++i)
            Objects.push_back(Query->ObjectAt(i));
        Window = std::make_unique<TTool_CrossSection_Objects>();
        Window->SetCurrentSection(Section.get());
    }
    void TearDown() override
    {
        Window.reset();
        Section.reset();
        FramesBase::TearDown();
    }
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Window->List()->count(); ++i)
            names << Window->List()->item(i)->text();
        return names;
    }

    QuarvoPtr<TYClass_Section> Section;
    QuarvoPtr<TYClass_YQQuery> Query;
    std::vector<TYClass_YQResultObject*> Objects;
    std::unique_ptr<TTool_CrossSection_Objects> Window;
};

class LogFramesSystems : public DatabaseTest::OnSystemUnderTest<LogFramesSystemsBase> {};

TEST_F(LogFramesSystems, AQueryAddsItsLocationsWithTheRegistersCoordinatesOnce)
{
    RecordingActionWindow progress;
    ASSERT_TRUE(Window->AddQueryObjects(*Query, Objects, false));
    EXPECT_EQ(progress.Starts, 1);
    EXPECT_EQ(progress.Stops, 1);
    ASSERT_EQ(Section->SectionObjects()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TYClass_SectionObject* o = Section->SectionObjects()->ObjectAt(i);
        EXPECT_EQ(o->LocationID(), IDs.at(i));
        EXPECT_DOUBLE_EQ(o->XCalcCoord(), kPlaces[i][0]);
        EXPECT_DOUBLE_EQ(o->YCalcCoord(), kPlaces[i][1]);
    }
    EXPECT_EQ(Listed().size(), 3);
    // The map's extent holds them.
    EXPECT_LT(Section->MinSectionXCoord, kPlaces[0][0]);
    EXPECT_GT(Section->MaxSectionXCoord, kPlaces[2][0]);
    // All present already: nothing added, nothing refilled.
    Window->List()->item(0)->setSelected(true);
    EXPECT_FALSE(Window->AddQueryObjects(*Query, Objects, false));
    EXPECT_EQ(Section->SectionObjects()->Count(), 3);
    EXPECT_TRUE(Window->List()->item(0)->isSelected());
}

TEST_F(LogFramesSystems, ASingleObjectNeedsNoProgressWindow)
{
    RecordingActionWindow progress;
    ASSERT_TRUE(Window->AddQueryObjects(*Query, {Objects[1]}, true));
    EXPECT_EQ(progress.Starts, 0);
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Demo 2")});
}

TEST_F(LogFramesSystems, ACancelKeepsWhatWasAdded)
{
    RecordingActionWindow progress;
    progress.CancelAfter = 2;
    ASSERT_TRUE(Window->AddQueryObjects(*Query, Objects, false));
    // Cancelled at the second step, seen before its object.
    EXPECT_EQ(Section->SectionObjects()->Count(), 1);
    EXPECT_EQ(Listed().size(), 1);
}

// A progress window whose every step tries what a user could do meanwhile.
class MeddlingProgress : public RecordingActionWindow {
public:
    std::function<void()> OnStep;
    void SetActionTxtInc(const QString& Text) override
    {
        RecordingActionWindow::SetActionTxtInc(Text);
        if (OnStep) OnStep();
    }
};

TEST_F(LogFramesSystems, WhileAddingDropsAndASecondAddAreIgnoredAndHidingStops)
{
    MeddlingProgress progress;
    QMimeData mime;
    int steps = 0;
    progress.OnStep = [&] {
        ++steps;
        EXPECT_TRUE(Window->AddingNode());
        EXPECT_FALSE(Window->CheckDragOver(&mime, nullptr));
        EXPECT_FALSE(Window->AddQueryObjects(*Query, Objects, false));
        // The user closes the window at the second step: the loop stops
        // before the object of that step.
        if (steps == 2) {
            Window->show();
            Window->hide();
        }
    };
    ASSERT_TRUE(Window->AddQueryObjects(*Query, Objects, false));
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(Window->AddingNode());
    EXPECT_EQ(Section->SectionObjects()->Count(), 1);
    // Hidden, the window has let go of the section.
    EXPECT_EQ(Window->CurrentSection(), nullptr);
}

}  // namespace
