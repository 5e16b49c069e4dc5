// The object list of a multi-object frame: which buttons it offers, the
// selection it tells the quick view, nodes dropped from the object manager
// (replacing the list, or with Ctrl adding from the same database), drops
// that fail or are cancelled, and reordering by buttons and by dragging.
#include "ui/graphics/frames/FRM_MObjectFrameParams.h"

#include "data/database/TYClass_ProjectParams.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/graphics/TGrfTreeNodeMime.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

namespace MFrameParamsTest {

// An object-manager node of a database that adds the named locations of
// project ABC123 to the result it is given; it may refuse, or press the progress
// window's cancel button while it works.
class TYTestMF_Node : public TYOM_Elementar {
    QUARVO_CLASS(TYTestMF_Node, TYOM_Elementar)
public:
    TYOMNodeKind NodeKind() const override { return yomk_ObjectQuery; }
    // The answer is true for the multi-frame destination alone, so a node of this class suits the
    // object list and no other drop target.
    bool CanDragDrop(TYOMDragDropDest Destination) override { return Destination == tyomdd_MultiFrame; }
    QString YOMDATA_DatabaseName() const override { return Database; }
    bool YOMDATA_AddObjectsToQueryResult(TY_Quarvo& Result, bool Append) override
    {
        // Counted before anything can fail, so Asked tells a drop turned away beforehand (0) from
        // one that reached the node and then failed there.
        ++Asked;
        LastAppend = Append;
        // With Cancel and Accept both true the node still fills the result and returns true; the
        // flag in the progress window is then the only sign that the result must not be used.
        if (Cancel) QuarvoActionWindow()->SetCancelFlag();
        auto& result = static_cast<TYClass_YQResult&>(Result);
        // Ids start at 500 and those of List at 100, so added objects differ from listed ones by
        // id as well as by name: N1 and N2 get 500 and 501.
        for (int i = 0; i < Names.size(); ++i)
            result.Objects()->AddLocationObject(QStringLiteral("ABC123"), 500 + i, Names.at(i));
        return Accept;
    }
    QString Database = QStringLiteral("Geo");
    QStringList Names;
    bool Accept = true;
    bool Cancel = false;
    int Asked = 0;
    bool LastAppend = false;
};

// A child that forbids working on the frame's list.
class TYTestMF_Locking : public TYClass_DrawRectangle {
    QUARVO_CLASS(TYTestMF_Locking, TYClass_DrawRectangle)
public:
    bool DisableMFrameObjektListWork() const override { return true; }
};

}  // namespace MFrameParamsTest

QUARVO_CLASS_IMPL(MFrameParamsTest::TYTestMF_Node)
QUARVO_CLASS_IMPL(MFrameParamsTest::TYTestMF_Locking)

using namespace GrfFramesTest;
using MFrameParamsTest::TYTestMF_Locking;
using MFrameParamsTest::TYTestMF_Node;

namespace {

// Every test starts with an empty frame, Multi, and a tree node, Node. List writes the model and
// Listed reads it back, while Shown, Select and Selected work on the list widget. Comparing Listed
// with Shown therefore proves that the widget has followed a change of the model.
class MFrameParams : public FramesFixture {
protected:
    MFrameParams()
    {
        // Both classes are registered before an object of either is created. The ids must stay
        // apart from those of other test classes; the systems test uses 60374 to 60376.
        RegisterQuarvoClass<TYTestMF_Node>(60371);
        RegisterQuarvoClass<TYTestMF_Locking>(60372);
        Multi = AddElement<TYClass_MObjectFrame>();
        Node = TY_Quarvo::CreateRoot<TYTestMF_Node>();
    }
    // The frame lists these locations of project ABC123, which lies in Database.
    static void List(TYClass_MObjectFrame& Frame, const QStringList& Names,
                     const QString& Database = QStringLiteral("Geo"))
    {
        // This writes straight into the model and posts no change code. A property frame bound
        // earlier doesn't notice it and needs SetupEdits, so most tests call List first and Bind
        // afterwards.
        TYClass_YQResult* result = Frame.FrameParams()->FrameElements();
        // Ids count from 100 in each call, so a second call for the same frame hands out the same
        // ids again under other names.
        for (int i = 0; i < Names.size(); ++i)
            result->Objects()->AddLocationObject(QStringLiteral("ABC123"), 100 + i, Names.at(i));
        // The project entry ties the listed objects to a database. It is added even when Names is
        // empty, so a frame that went through List has a database although it lists nothing.
        auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        project->SetPrjID(QStringLiteral("ABC123"));
        project->SetPrjDatabaseName(Database);
        result->Projects()->AddProjectParams(*project);
    }
    static QStringList Listed(const TYClass_MObjectFrame& Frame)
    {
        QStringList names;
        const TYClass_YQResultObjects* objects = Frame.FrameParams()->FrameElements()->Objects();
        for (int i = 0; i < objects->ObjectCount(); ++i)
            names << objects->VisNameAt(i);
        return names;
    }
    static QStringList Shown(const TYFRM_MObjectFrameParams& F)
    {
        QStringList names;
        for (int i = 0; i < F.ObjectsView->count(); ++i)
            names << F.ObjectsView->item(i)->text();
        return names;
    }
    static void Select(TYFRM_MObjectFrameParams& F, const QList<int>& Rows)
    {
        // Clearing first makes the selection exactly Rows. Every step may fire a selection change
        // of its own, so tests that count codes call Codes() after Select to start from zero.
        F.ObjectsView->clearSelection();
        for (int row : Rows)
            F.ObjectsView->item(row)->setSelected(true);
    }
    static QList<int> Selected(const TYFRM_MObjectFrameParams& F)
    {
        // Rows come out in ascending order, whatever the order in which they were selected.
        QList<int> rows;
        for (int i = 0; i < F.ObjectsView->count(); ++i)
            if (F.ObjectsView->item(i)->isSelected()) rows << i;
        return rows;
    }
    // As a drag from the tree does: entered, then dropped on the list.
    static bool DropNode(TYFRM_MObjectFrameParams& F, TYOM_Elementar* Node, Qt::KeyboardModifiers Modifiers)
    {
        // The mime data lives on the stack across both events, which works because sendEvent
        // returns only after the event has been handled.
        TGrfTreeNodeMimeData data(Node);
        // An item view receives its drag events through the viewport, so both events go there and
        // not to the list widget itself.
        QWidget* viewport = F.ObjectsView->viewport();
        const QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Modifiers);
        QCoreApplication::sendEvent(viewport, &enter);
        // A refused enter ends the drag, as no drop follows it in a real one. False therefore
        // means refused at either stage; Node->Asked tells whether the node was reached.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Modifiers);
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    }

    TYClass_MObjectFrame* Multi;
    QuarvoPtr<TYTestMF_Node> Node;
};

TEST_F(MFrameParams, TheButtonsFollowTheListAndItsSelection)
{
    struct Case {
        const char* Name;
        QStringList Objects;
        QList<int> Selection;
        bool Delete, Move, Work, Refresh;
    };
    // With no objects everything is off. One object allows deleting and refreshing but neither
    // moving nor working on the list. With three, working is offered even without a selection,
    // while Delete, Up and Down still need one.
    const Case cases[] = {
        {"empty", {}, {}, false, false, false, false},
        {"one object, selected", {"B1"}, {0}, true, false, false, true},
        {"three, none selected", {"B1", "B2", "B3"}, {}, false, false, true, true},
        {"three, one selected", {"B1", "B2", "B3"}, {1}, true, true, true, true},
    };
    for (const Case& c : cases) {
        // A frame for each case keeps the objects and the selection of one case out of the next.
        TYClass_MObjectFrame* frame = AddElement<TYClass_MObjectFrame>();
        List(*frame, c.Objects);
        auto f = Bind<TYFRM_MObjectFrameParams>(frame->FrameParams());
        EXPECT_EQ(Shown(*f), c.Objects) << c.Name;
        Select(*f, c.Selection);
        EXPECT_EQ(f->SB_Delete->isEnabled(), c.Delete) << c.Name;
        EXPECT_EQ(f->SB_Up->isEnabled(), c.Move) << c.Name;
        EXPECT_EQ(f->SB_Down->isEnabled(), c.Move) << c.Name;
        EXPECT_EQ(f->SB_Work->isEnabled(), c.Work) << c.Name;
        EXPECT_EQ(f->SB_Refresh->isEnabled(), c.Refresh) << c.Name;
    }
}

TEST_F(MFrameParams, InALayoutListTheListIsShownButLocked)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    QuarvoPtr<TYClass_Graphic> layout = NewDocument(true);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    List(*frame, {"B1", "B2", "B3"});
    // The layout is handed over here and its pointer must not be used afterwards; the frame inside
    // it was fetched beforehand and is still needed below.
    list->AddLayout(std::move(layout));
    auto f = Bind<TYFRM_MObjectFrameParams>(frame->FrameParams());
    EXPECT_TRUE(f->InLayoutList());
    EXPECT_TRUE(f->LBHint->text().contains(QStringLiteral("automatically updated")))
        << f->LBHint->text().toStdString();
    EXPECT_FALSE(f->LBHint->text().contains(QStringLiteral("Ctrl")));
    // One selected row out of three would enable Delete, Up and Work on a plain page, so the
    // checks below measure the lock and not a missing selection.
    Select(*f, {1});
    EXPECT_FALSE(f->SB_Delete->isEnabled());
    EXPECT_FALSE(f->SB_Up->isEnabled());
    EXPECT_FALSE(f->SB_Work->isEnabled());
    EXPECT_TRUE(f->SB_Refresh->isEnabled()) << "refreshing changes no list";
    Node->Names = {"N1"};
    EXPECT_FALSE(DropNode(*f, Node.get(), Qt::NoModifier));
    // The drop is refused before the node is asked, so no query runs in vain.
    EXPECT_EQ(Node->Asked, 0);
    EXPECT_EQ(Listed(*frame), (QStringList{"B1", "B2", "B3"}));

    // On a page the hint tells of Ctrl; a child that forbids list work
    // drops it and its drops always replace.
    auto plain = Bind<TYFRM_MObjectFrameParams>(Multi->FrameParams());
    EXPECT_TRUE(plain->LBHint->text().contains(QStringLiteral("Ctrl")))
        << plain->LBHint->text().toStdString();
    // The child comes after the first binding, so a second property frame is bound below to show
    // the locked state.
    Multi->GroupObjects()->AddClassToCollection<TYTestMF_Locking>();
    List(*Multi, {"B1", "B2"});
    auto locked = Bind<TYFRM_MObjectFrameParams>(Multi->FrameParams());
    EXPECT_FALSE(locked->LBHint->text().contains(QStringLiteral("Ctrl")));
    Select(*locked, {0});
    EXPECT_FALSE(locked->SB_Delete->isEnabled());
    // Node and list both belong to Geo, so Ctrl could have added here. That N1 replaces B1 and B2
    // is due to the locking child alone.
    EXPECT_TRUE(DropNode(*locked, Node.get(), Qt::ControlModifier));
    EXPECT_FALSE(Node->LastAppend) << "Ctrl adds nothing here";
    EXPECT_EQ(Listed(*Multi), QStringList{"N1"});
}

TEST_F(MFrameParams, TheQuickViewHearsOfAnotherFirstSelectedObjectOnly)
{
    List(*Multi, {"B1", "B2", "B3"});
    auto f = Bind<TYFRM_MObjectFrameParams>(Multi->FrameParams());
    const TYClass_YQResultObjects* objects = Multi->FrameParams()->FrameElements()->Objects();
    // Codes() returns the codes posted so far and empties the record; this call discards those
    // left from binding.
    Codes();
    // The selection runs through rows {1}, {1, 2}, {2} and none. The first selected object changes
    // in three of these steps, each posting 278 once; adding row 2 behind row 1 posts nothing.
    f->ObjectsView->item(1)->setSelected(true);
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, objects->ObjectIdentAt(1));
    EXPECT_EQ(Codes(), CodeList{278});
    f->ObjectsView->item(2)->setSelected(true);
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, objects->ObjectIdentAt(1))
        << "the first selected stays";
    EXPECT_EQ(Codes(), CodeList{});
    f->ObjectsView->item(1)->setSelected(false);
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, objects->ObjectIdentAt(2));
    EXPECT_EQ(Codes(), CodeList{278});
    // An empty selection is a change as well: the id becomes empty and the code is posted.
    f->ObjectsView->clearSelection();
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, QString());
    EXPECT_EQ(Codes(), CodeList{278});
}

TEST_F(MFrameParams, ADropReplacesTheListOrWithCtrlAddsFromTheSameDatabase)
{
    struct Case {
        const char* Name;
        QStringList Before;
        const char* NodeDatabase;
        Qt::KeyboardModifiers Modifiers;
        bool Taken;
        QStringList After;
    };
    // Without Ctrl the node's database doesn't matter, as the old list goes. With Ctrl it must
    // match the list's database, ignoring case, so GEO fits Geo. An empty list without a project
    // has nothing to match, and Other is accepted.
    const Case cases[] = {
        {"replaced", {"B1", "B2"}, "Other", Qt::NoModifier, true, {"N1", "N2"}},
        {"added, database in other case",
         {"B1", "B2"},
         "GEO",
         Qt::ControlModifier,
         true,
         {"B1", "B2", "N1", "N2"}},
        {"other database refused", {"B1", "B2"}, "Other", Qt::ControlModifier, false, {"B1", "B2"}},
        {"added to an empty list", {}, "Other", Qt::ControlModifier, true, {"N1", "N2"}},
    };
    for (const Case& c : cases) {
        TYClass_MObjectFrame* frame = AddElement<TYClass_MObjectFrame>();
        // List would add the Geo project even for no names, and the last case would then no longer
        // start from a frame without a database.
        if (!c.Before.isEmpty()) List(*frame, c.Before);
        auto f = Bind<TYFRM_MObjectFrameParams>(frame->FrameParams());
        auto node = TY_Quarvo::CreateRoot<TYTestMF_Node>();
        node->Database = QString::fromUtf8(c.NodeDatabase);
        node->Names = {"N1", "N2"};
        Codes();
        EXPECT_EQ(DropNode(*f, node.get(), c.Modifiers), c.Taken) << c.Name;
        EXPECT_EQ(node->Asked, c.Taken ? 1 : 0) << c.Name;
        EXPECT_EQ(Listed(*frame), c.After) << c.Name;
        EXPECT_EQ(Shown(*f), c.After) << c.Name;
        // A drop posts one 276 however many objects it brings, here two, and a refused drop posts
        // none.
        EXPECT_EQ(Codes(), c.Taken ? CodeList{276} : CodeList{}) << c.Name;
    }
}

TEST_F(MFrameParams, AFailedOrCancelledDropLeavesTheListAsItWas)
{
    // It must exist before the drops: it counts the starts and stops of the progress display,
    // which have to balance even when the drop fails.
    RecordingActionWindow progress;
    List(*Multi, {"B1", "B2"});
    // The value matches no listed object, so any recalculation of the selection during a failed
    // drop would show up as a change.
    Multi->FrameParams()->CurrentSelectedObjectINVID = QStringLiteral("kept");
    auto f = Bind<TYFRM_MObjectFrameParams>(Multi->FrameParams());
    Codes();
    Node->Names = {"N1"};
    // The first round has the node refuse without a cancel. In the second it reports success but
    // has set the cancel flag, so the list must heed the flag and not just the return value.
    for (bool cancel : {false, true}) {
        Node->Accept = cancel;
        Node->Cancel = cancel;
        // Acceptance says only that the list took the drop on; it stays true when the query behind
        // it fails.
        EXPECT_TRUE(DropNode(*f, Node.get(), Qt::NoModifier)) << cancel;
        EXPECT_EQ(Listed(*Multi), (QStringList{"B1", "B2"})) << cancel;
        EXPECT_EQ(Shown(*f), (QStringList{"B1", "B2"})) << cancel;
        EXPECT_EQ(GrfMFrameDatabaseName(*Multi), QStringLiteral("Geo")) << "its project stays";
        EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, QStringLiteral("kept"));
    }
    EXPECT_EQ(Node->Asked, 2);
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(progress.Starts, 2);
    EXPECT_EQ(progress.Stops, 2);
}

TEST_F(MFrameParams, ReorderingByButtonsAndByDraggingRows)
{
    List(*Multi, {"A", "B", "C", "D"});
    auto f = Bind<TYFRM_MObjectFrameParams>(Multi->FrameParams());
    Select(*f, {1, 2});
    Codes();
    f->SB_Up->click();
    EXPECT_EQ(Listed(*Multi), (QStringList{"B", "C", "A", "D"}));
    EXPECT_EQ(Shown(*f), Listed(*Multi));
    EXPECT_EQ(Selected(*f), (QList<int>{0, 1})) << "the moved block stays selected";
    // The block already touches the top, so this click moves nothing and posts nothing.
    f->SB_Up->click();
    EXPECT_EQ(Listed(*Multi), (QStringList{"B", "C", "A", "D"})) << "nothing above the first";
    f->SB_Down->click();
    EXPECT_EQ(Listed(*Multi), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(Selected(*f), (QList<int>{1, 2}));
    f->SB_Down->click();
    f->SB_Down->click();
    EXPECT_EQ(Listed(*Multi), (QStringList{"A", "D", "B", "C"})) << "nothing below the last";
    // Five clicks, three of them moving something: one code for each real move, none for the two
    // at the ends of the list.
    EXPECT_EQ(Codes(), (CodeList{276, 276, 276}));

    // The list's own drag: the selected rows in front of the row dropped on.
    Select(*f, {3});
    Codes();
    QMimeData rows;
    // Qt's own format name for dragged item rows marks the data as list rows. The payload is
    // empty, so the rows to move come from the selection.
    rows.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    const QPoint onFirst = f->ObjectsView->visualItemRect(f->ObjectsView->item(0)).center();
    // Row 3 of A, D, B, C is C; dropped on row 0 it goes in front of A and gives C, A, D, B.
    EXPECT_TRUE(f->ObjectsViewDragDrop(&rows, f->ObjectsView, onFirst, Qt::NoModifier));
    EXPECT_EQ(Listed(*Multi), (QStringList{"C", "A", "D", "B"}));
    EXPECT_EQ(Codes(), CodeList{276});
    EXPECT_FALSE(f->ObjectsViewDragOver(&rows, nullptr, Qt::NoModifier)) << "rows of another list";
}

TEST_F(MFrameParams, DeletingAsksAndEditingPostsOnlyOnOK)
{
    List(*Multi, {"B1", "B2", "B3"});
    auto f = Bind<TYFRM_MObjectFrameParams>(Multi->FrameParams());
    Select(*f, {0, 2});
    Codes();
    Dialogs.Answer = mrNo;
    f->SB_Delete->click();
    EXPECT_EQ(Listed(*Multi), (QStringList{"B1", "B2", "B3"}));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No, the second button, is the default";
    Dialogs.Answer = mrYes;
    f->SB_Delete->click();
    EXPECT_EQ(Listed(*Multi), QStringList{"B2"});
    EXPECT_EQ(Shown(*f), QStringList{"B2"});
    // The record was last emptied before both clicks, so the single 276 also proves that answering
    // No posted nothing.
    EXPECT_EQ(Codes(), CodeList{276});

    // Only B2 is left, and the Work button is off for a single object. B4 makes it two, and
    // SetupEdits lets the property frame see the new count.
    List(*Multi, {"B4"});
    f->SetupEdits();
    bool ok = false;
    TY_Quarvo* edited = nullptr;
    // The hook takes the place of the editing dialog. It captures ok by reference, so changing the
    // variable later changes the answer of the next click.
    f->EditObjects = [&](TY_Quarvo* Objects) {
        edited = Objects;
        return ok;
    };
    f->SB_Work->click();
    // The editor gets the frame's own object list, not a copy; its answer decides only whether a
    // change is posted.
    EXPECT_EQ(edited, Multi->FrameParams()->FrameElements()->Objects());
    EXPECT_EQ(Codes(), CodeList{});
    ok = true;
    f->SB_Work->click();
    EXPECT_EQ(Codes(), CodeList{276});
    f->SB_Refresh->click();
    EXPECT_EQ(Codes(), CodeList{277});
}

}  // namespace
