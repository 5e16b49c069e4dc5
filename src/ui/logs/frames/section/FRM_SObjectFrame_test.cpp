// The object frame's binding frame over a recording object manager: the
// labels and hints of each binding, the list filled once per object, a
// choice that binds the location and its project, a choice whose project
// the query does not know refused, and the help mode.
#include "ui/logs/frames/section/FRM_SObjectFrame.h"

#include "data/database/TYClass_ProjectParams.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"

#include <QLabel>
#include <QListWidget>

using namespace LogFramesTest;

namespace {

// Answers the demo project's query, or nothing (as a missing step does).
class RecordingLookup : public IQuarvoObjectManagerLookup {
public:
    // Notes each request as database, slash, project, so a test can check both what was asked for
    // and how often.
    TYClass_YQQuery* ProjectLocationsQuery(const QString& DatabaseName, const QString& PrjID) override
    {
        Asked.push_back(DatabaseName + QLatin1Char('/') + PrjID);
        return Answer;
    }
    // Null by default, so a test that wants the list has to set it before binding the frame.
    TYClass_YQQuery* Answer = nullptr;
    QStringList Asked;
};

// Sets up a frame linked to location 1 of DEMO01 and a query with four entries: Demo 1 to 3 in
// rows 0 to 2, and Stray in row 3. Stray's project is missing from the result's projects, which is
// what the refusal test relies on.
class ObjectFrameLink : public SectionFramesFixture {
protected:
    ObjectFrameLink()
    {
        SetQuarvoObjectManagerLookup(&Lookup);
        Frame = TY_Quarvo::CreateRoot<TYClass_SObjectFrame>();
        Query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        project->SetPrjID(QStringLiteral("DEMO01"));
        project->SetPrjName(QStringLiteral("Demo project"));
        project->SetPrjDatabaseName(QStringLiteral("Demo"));
        Query->QueryResult()->Projects()->AddProjectParams(*project);
        for (int i = 1; i <= 3; ++i)
            Query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("DEMO01"), i,
                                                               QStringLiteral("Demo %1").arg(i));
        // An entry of a project the result does not list.
        Query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("OTHER1"), 5,
                                                           QStringLiteral("Stray"));
        TYClass_SObjectFrameParams* p = Params();
        p->ProjectParams()->AssignClass(project.get());
        p->SetLocationID(1);
        p->SetConnectionType(YLSCon_Link);
    }
    // The destructor's body runs before the members are destroyed, so the global pointer is
    // cleared while Lookup still exists.
    ~ObjectFrameLink() override { SetQuarvoObjectManagerLookup(nullptr); }
    TYClass_SObjectFrameParams* Params() const { return Frame->FrameParams(); }
    // Hides the fixture's template of the same name, hence the qualified call inside.
    std::unique_ptr<TYFRM_SObjectFrame> Bind()
    {
        return SectionFramesFixture::Bind<TYFRM_SObjectFrame>(Params());
    }
    // Selecting a row from code emits no itemClicked, so the handler is called directly, after the
    // row it reads has been set.
    void Choose(TYFRM_SObjectFrame& F, int Row)
    {
        F.LocList->setCurrentRow(Row);
        F.LocListClick();
    }

    RecordingLookup Lookup;
    QuarvoPtr<TYClass_SObjectFrame> Frame;
    QuarvoPtr<TYClass_YQQuery> Query;
};

TEST_F(ObjectFrameLink, EachBindingShowsItsLabelsAndHint)
{
    struct Case {
        TYL_SFrameConType Type;
        bool Found;
        TSObjectFrameHint Hint;
        const char* Location;
        bool ChoiceEnabled;
    };
    // The frame never has an object loaded, which is why the linked and embedded rows expect a
    // question mark as location even where the query is found. For the embedded row the query
    // makes no difference, since the missing object decides first.
    const Case cases[] = {
        {YLSCon_Empty, true, TSObjectFrameHint::Drag, "-", true},
        // Linked, but the project is no longer in the object manager.
        {YLSCon_Link, false, TSObjectFrameHint::Drag, "?", true},
        {YLSCon_Link, true, TSObjectFrameHint::List, "?", true},
        // Embedded without a loaded object: how to bind one.
        {YLSCon_Data, true, TSObjectFrameHint::Drag, "?", true},
        {YLSCon_Project, true, TSObjectFrameHint::Drag, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        Params()->SetConnectionType(c.Type);
        Lookup.Answer = c.Found ? Query.get() : nullptr;
        // A new frame for each case: the project case sets no hint of its own and expects the one
        // from the constructor, not one left by the case before.
        auto frame = Bind();
        EXPECT_EQ(frame->Hint(), c.Hint);
        EXPECT_EQ(frame->LBLocName->text(), QString::fromLatin1(c.Location));
        EXPECT_EQ(frame->LocList->isEnabled(), c.ChoiceEnabled);
        // The frame is never shown on screen, so isVisible would be false throughout; isVisibleTo
        // tells whether the panel would appear with its frame.
        EXPECT_EQ(frame->PNSelect->isVisibleTo(frame.get()), c.Hint == TSObjectFrameHint::List);
        if (c.Type == YLSCon_Empty) {
            EXPECT_EQ(frame->LBDBName->text(), QStringLiteral("-"));
            EXPECT_EQ(frame->LBPRJName->text(), QStringLiteral("-"));
        } else {
            EXPECT_EQ(frame->LBDBName->text(), QStringLiteral("Demo"));
            EXPECT_EQ(frame->LBPRJName->text(), QStringLiteral("Demo project"));
        }
        if (c.Hint == TSObjectFrameHint::Drag) {
            EXPECT_EQ(frame->PNHintLB->text(), GetResString(3149));
            EXPECT_TRUE(frame->AnimDrag->isVisibleTo(frame.get()));
        }
        // Filling the controls must not count as an edit by the user.
        EXPECT_EQ(Codes(), CodeList{});
    }
    // Needs no bound object, as the pictures are drawn during construction.
    TYFRM_SObjectFrame plain;
    for (const QPixmap& p : plain.AnimationPictures())
        EXPECT_EQ(p.size(), QSize(210, 93));
}

TEST_F(ObjectFrameLink, TheListIsReadOnceAndAChoiceBindsTheLocationAndItsProject)
{
    Lookup.Answer = Query.get();
    auto frame = Bind();
    ASSERT_EQ(frame->LocList->count(), 4);
    EXPECT_EQ(frame->LocList->currentRow(), 0) << "the bound Demo 1";
    // Compared before any choice is made, because LocListClick asks the lookup again and would add
    // a second entry.
    EXPECT_EQ(Lookup.Asked, QStringList{QStringLiteral("Demo/DEMO01")});
    // Set up again (a refresh): the list is neither read again nor doubled.
    frame->SetupEdits();
    EXPECT_EQ(frame->LocList->count(), 4);
    EXPECT_EQ(Lookup.Asked.size(), 1);
    // "Embed object data" checked: Demo 2 is bound with its data.
    frame->RBData->click();
    EXPECT_EQ(Params()->ConnectionType(), YLSCon_Data);
    EXPECT_EQ(Codes(), CodeList{GrfChange::Redraw});
    Choose(*frame, 1);
    EXPECT_EQ(Params()->LocationID(), 2);
    // The choice takes the connection type from the radio buttons, so the embedding picked before
    // has to survive it.
    EXPECT_EQ(Params()->ConnectionType(), YLSCon_Data);
    EXPECT_EQ(Params()->ProjectParams()->PrjID(), u"DEMO01");
    EXPECT_EQ(frame->LBLocName->text(), QStringLiteral("Demo 2"));
    // The earlier Redraw is not expected again, so Codes() has to yield just what was reported
    // since its last call.
    EXPECT_EQ(Codes(), CodeList{GrfChange::GroupObjects});
}

TEST_F(ObjectFrameLink, AChoiceOfAProjectTheQueryDoesNotKnowIsRefused)
{
    Lookup.Answer = Query.get();
    auto frame = Bind();
    // Row 3 is Stray. Its object is found in the query, but the search for project OTHER1 yields
    // null, so the number 5 must not reach the parameters, which still name DEMO01.
    Choose(*frame, 3);
    EXPECT_EQ(Params()->LocationID(), 1);
    EXPECT_EQ(Params()->ProjectParams()->PrjID(), u"DEMO01");
    EXPECT_EQ(frame->LocList->currentRow(), 0) << "the bound entry again";
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    // The message takes the project from the entry's stored ID, so it can name one that the result
    // does not list.
    EXPECT_TRUE(Dialogs.Shown.front().contains(QStringLiteral("OTHER1")));
    EXPECT_EQ(Codes(), CodeList{});
}

TEST_F(ObjectFrameLink, TheHelpModeShowsFourBoreholesOfProjectOne)
{
    // Created without a bound object, so the texts checked below can come from the help mode
    // alone. The four entries are its own samples, not the fixture's four.
    TYFRM_SObjectFrame frame;
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame.LBDBName->text(), QStringLiteral("Quarvo-Database"));
    EXPECT_EQ(frame.LBPRJName->text(), GetResString(2084) + QStringLiteral(" 1"));
    ASSERT_EQ(frame.LocList->count(), 4);
    EXPECT_EQ(frame.LocList->item(3)->text(), QStringLiteral("B 04"));
    EXPECT_EQ(frame.LocList->currentRow(), 0);
    EXPECT_TRUE(frame.RBLink->isChecked());
}

}  // namespace
