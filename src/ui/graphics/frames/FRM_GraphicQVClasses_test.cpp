// The quick-view classes of an A4 document offering four classes (IDs 501
// to 504, not registered: the order is what counts): reordering by up, down
// and drag, the save option, and the configuration tree's dialog.
#include "ui/graphics/frames/FRM_GraphicQVClasses.h"

#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

using namespace GraphicEditorTest;

namespace {

class GraphicQVClassesTest : public GrfFramesTest::FrameHostFixture {
protected:
    // The classes are registered before the document is made, so that their types are known when
    // it is built. The IDs then go in ascending order, which makes any reordering readable from
    // them.
    GraphicQVClassesTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        Doc = NewDocument(true);
        for (quint16 id : {501, 502, 503, 504})
            Classes()->AddClassToCollection<TYClass_GraphicQVClass>()->SetQVClassID(id);
    }
    // Looked up in the document on each call, so the tests read the current state and not a kept
    // pointer.
    TYClass_GraphicQVClasses* Classes() const { return QViewConfig(*Doc)->GraphicQVClasses(); }
    std::unique_ptr<TYFRM_GraphicQVClasses> Frame()
    {
        auto frame = std::make_unique<TYFRM_GraphicQVClasses>();
        frame->SetPropertyClassObject(Classes(), &Host);
        frame->SetupEdits();
        return frame;
    }
    // Reads the collection and not the list widget, so the order is checked in the model while
    // Selected checks the rows.
    QList<int> Order() const
    {
        QList<int> ids;
        for (int i = 0; i < Classes()->Count(); ++i)
            ids << Classes()->ClassAt(i)->QVClassID();
        return ids;
    }
    static void Select(TYFRM_GraphicQVClasses& F, std::initializer_list<int> Rows)
    {
        // setSelected adds to what is already selected in this mode, so the rows of the previous
        // case have to go first.
        F.LVClasses->clearSelection();
        for (int row : Rows)
            F.LVClasses->topLevelItem(row)->setSelected(true);
    }
    static QList<int> Selected(const TYFRM_GraphicQVClasses& F)
    {
        QList<int> rows;
        for (int i = 0; i < F.LVClasses->topLevelItemCount(); ++i)
            if (F.LVClasses->topLevelItem(i)->isSelected()) rows << i;
        return rows;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
};

TEST_F(GraphicQVClassesTest, UpDownAndDragReorderTheClassesAsOneBlock)
{
    auto frame = Frame();
    ASSERT_EQ(frame->LVClasses->topLevelItemCount(), 4);
    // With nothing selected there is nothing to move, while editing the choice is still possible.
    EXPECT_FALSE(frame->SBUp->isEnabled());
    EXPECT_TRUE(frame->SBEdit->isEnabled());

    struct Case {
        const char* what;
        std::initializer_list<int> selected;
        std::function<void(TYFRM_GraphicQVClasses&)> act;
        QList<int> order;
        QList<int> selectedAfter;
        bool posted;
    };
    // The cases build on each other, as they share one frame and one document. "Down" finds 501,
    // 503, 504, 502 and takes its first two rows past 504. "Drag to the end" finds 504, 501, 503,
    // 502 and joins rows 0 and 2 into one block at the end, 504 before 503. Cases that move
    // nothing repeat the order before them.
    const Case cases[] = {
        {"up", {2, 3}, [](auto& F) { F.UpClick(); }, {501, 503, 504, 502}, {1, 2}, true},
        {"up at the top", {0}, [](auto& F) { F.UpClick(); }, {501, 503, 504, 502}, {0}, false},
        {"down", {0, 1}, [](auto& F) { F.DownClick(); }, {504, 501, 503, 502}, {1, 2}, true},
        {"down at the end", {3}, [](auto& F) { F.DownClick(); }, {504, 501, 503, 502}, {3}, false},
        {"drag to the end", {0, 2}, [](auto& F) { F.DragTo(4); }, {501, 502, 504, 503}, {2, 3}, true},
        {"drag onto itself", {1}, [](auto& F) { F.DragTo(1); }, {501, 502, 504, 503}, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(*frame, c.selected);
        // Holds for the rows at the top and bottom too: the buttons depend on a selection, not on
        // its place.
        EXPECT_TRUE(frame->SBUp->isEnabled());
        c.act(*frame);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Selected(*frame), c.selectedAfter);
        // Each case expects only its own code, so Codes() must not still return those of the case
        // before.
        EXPECT_EQ(Codes(), c.posted ? std::vector<quint16>{293} : std::vector<quint16>{});
    }
}

TEST_F(GraphicQVClassesTest, TheSaveOptionIsTheInverseOfTheWriteProtection)
{
    // Starts protected, so the box starts unchecked and the click has to remove the protection.
    QViewConfig(*Doc)->SetSaveQVWriteProtect(true);
    auto frame = Frame();
    EXPECT_FALSE(frame->CBSaveChanges->isChecked());
    frame->CBSaveChanges->click();
    EXPECT_FALSE(QViewConfig(*Doc)->SaveQVWriteProtect());
    EXPECT_EQ(Codes(), std::vector<quint16>{293});
}

TEST_F(GraphicQVClassesTest, EditShowsATreeOfTheGraphicAndPostsOnlyAfterOK)
{
    auto frame = Frame();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TYClass_QVConfigTree* shown = nullptr;
        // Takes the place of the modal dialog, which would wait for a user. It returns the outcome
        // of the pass.
        frame->EditConfigTree = [&](TYClass_QVConfigTree& Tree) {
            shown = &Tree;
            EXPECT_EQ(Tree.OwningGraphic(), Doc.get());
            return ok;
        };
        // Counted before the click, as the tree is created with the graphic as its parent and
        // might otherwise show up among its children.
        const int children = Doc->Count();
        frame->EditClick();
        // Only compared with null: the tree has been freed when EditClick returns, so the pointer
        // must not be followed.
        EXPECT_NE(shown, nullptr);
        // The temporary tree never joins the graphic.
        EXPECT_EQ(Doc->Count(), children);
        EXPECT_EQ(Codes(), ok ? std::vector<quint16>{293} : std::vector<quint16>{});
    }
    // The list is filled again after OK.
    EXPECT_EQ(frame->LVClasses->topLevelItemCount(), 4);
}

}  // namespace
