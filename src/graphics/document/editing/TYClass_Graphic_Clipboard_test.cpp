/*
 * Checks copy, paste, duplicate, delete, palette and drop-target handling on a small document of
 * two rectangles, with the real application clipboard between copy and paste. The fixture builds
 * the document and its undo list afresh for each test. Most tests select or place elements, run
 * one editing command and compare positions, the selection, the number of undo steps and the name
 * of the last one. Refused pastes are also checked for the message sent to the window and for an
 * unchanged document.
 */
#include "core/TQuarvoStream.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>

namespace {

// A view of Units world units per pixel.
TWO_System View(qint32 Units)
{
    return TWO_System(0, 100 * Units, 100 * Units, 0, 0, 100, 100, 0, false, UnFit);
}

void PutOnClipboard(const QByteArray& Block)
{
    auto* data = new QMimeData;
    data->setData(TQuarvoGraphicEditing::GraphicClipboardFormat(), Block);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

// Rectangles a (fixed) and b on layer 1; an undo list of six states.
class GraphicClipboard : public GraphicDocumentTest {
protected:
    // The options are global, so they are saved before UndoStepCount is changed, and the
    // destructor puts them back for later tests. PrepareBackFunction runs after both rectangles
    // are in place: the undo list then starts with one state that holds them, which is why tests
    // expect a count of 1 when nothing was stored.
    GraphicClipboard() : FSaved(GraphicEditorOptions())
    {
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        A = AddRect(1, 100, 100);
        A->AddStyle(TYClass_GraphicElementar::kStyleFixed);
        B = AddRect(1, 400, 100);
        Doc->CalcAllWorldCoord();
        GraphicEditorOptions().UndoStepCount = 6;
        GraphicEditing(*Doc).PrepareBackFunction();
        QGuiApplication::clipboard()->clear();
    }
    ~GraphicClipboard() override { GraphicEditorOptions() = FSaved; }
    // An empty second document with an undo list of one state, so a stored paste brings the count
    // to 2. It shares Sink with Doc.
    QuarvoPtr<TYClass_Graphic> Target()
    {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->GraphicLayers()->SetActLayer(1);
        doc->SetWindowSink(&Sink);
        GraphicEditing(*doc).PrepareBackFunction();
        return doc;
    }
    static QString LastStep(const TYClass_Graphic& D) { return D.BackSteps->TheSteps.back().StepName; }
    static QPoint Pos(const TYClass_GraphicElementar* E)
    {
        return {E->GetBasic()->XPos(), E->GetBasic()->YPos()};
    }

    TRecordingSink Sink;
    TYTestDoc_Rect* A = nullptr;
    TYTestDoc_Rect* B = nullptr;

private:
    TGraphicEditorOptions FSaved;
};

// The target view has 10 units per pixel, so the 7 pixel offset is 70 and B goes from (400, 100)
// to (470, 170), while the fixed A stays at (100, 100). The target's active layer is 3 and the
// source layer 1, which shows that paste changes the layer.
TEST_F(GraphicClipboard, PastingIntoAnotherDocumentKeepsFixedElementsAndOffsetsTheOthers)
{
    A->SetSelectionFlag(true);
    B->SetSelectionFlag(true);
    GraphicEditing(*Doc).IntCopyToClipboard(true, false, false);
    ASSERT_TRUE(
        QGuiApplication::clipboard()->mimeData()->hasFormat(TQuarvoGraphicEditing::GraphicClipboardFormat()));

    QuarvoPtr<TYClass_Graphic> target = Target();
    target->GraphicLayers()->SetActLayer(3);
    const TWO_System view = View(10);
    target->SetUIScreen(nullptr, &view);
    ASSERT_TRUE(GraphicEditing(*target).UI_PasteFromClipboard());
    TYClass_GraphicObjects* list = target->GraphicObjects();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(Pos(list->ElementAt(0)), QPoint(100, 100)) << "fixed";
    EXPECT_EQ(Pos(list->ElementAt(1)), QPoint(470, 170)) << "7 pixels of 10 units";
    EXPECT_EQ(list->ElementAt(1)->ElementLayer(), 3);
    EXPECT_EQ(target->G4_CountSelected, 2) << "the copied selection arrives selected";
    EXPECT_EQ(LastStep(*target), QStringLiteral("Insert element(s)"));
    EXPECT_TRUE(target->IsBadGraph);
}

// Nothing is selected, so the block holds a valid list without elements. The loader accepts it,
// the paste moves nothing, and the step is stored all the same.
TEST_F(GraphicClipboard, AnEmptyCopyPastesNothingButStoresTheStep)
{
    GraphicEditing(*Doc).IntCopyToClipboard(true, false, false);
    QuarvoPtr<TYClass_Graphic> target = Target();
    EXPECT_TRUE(GraphicEditing(*target).UI_PasteFromClipboard());
    EXPECT_EQ(target->GraphicObjects()->Count(), 0);
    EXPECT_EQ(target->GetBackStepCount(), 2);
    EXPECT_EQ(LastStep(*target), QStringLiteral("Insert element(s)"));
}

TEST_F(GraphicClipboard, ForeignTruncatedOrRandomBlocksPasteNothingAndSaySo)
{
    // A valid block to cut short, and a stream of another class.
    B->SetSelectionFlag(true);
    auto copies = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
    B->DoCopyToClipBoard(false, copies.get());
    QByteArray valid = Bytes(*copies);
    // Without this check the truncated case would prove little, since the full block might be
    // refused as well.
    ASSERT_NE(TQuarvoGraphicEditing::LoadClipboardElements(valid), nullptr);
    QByteArray random(4096, '\0');
    // The fixed seed gives the same bytes on each run.
    QRandomGenerator generator(113);
    for (char& c : random)
        c = char(generator.bounded(256));
    const QByteArray foreign = Bytes(*Doc->GraphicLayers());

    struct TCase {
        const char* Name;
        QByteArray Block;
    };
    const TCase cases[] = {{"random bytes", random},
                           {"truncated", valid.left(valid.size() / 2)},
                           {"another class", foreign},
                           {"empty", QByteArray()}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TQuarvoGraphicEditing::LoadClipboardElements(c.Block), nullptr);
        PutOnClipboard(c.Block);
        const QByteArray before = Bytes(*Doc);
        // Each refused paste records a message, so the calls of the previous case are dropped
        // first.
        Sink.Calls.clear();
        EXPECT_FALSE(GraphicEditing(*Doc).UI_PasteFromClipboard());
        EXPECT_EQ(Bytes(*Doc), before);
        EXPECT_EQ(Doc->GetBackStepCount(), 1);
        EXPECT_EQ(Doc->CurrentElementName,
                  QStringLiteral("The clipboard holds no graphic elements that can be pasted.\t"));
        EXPECT_EQ(Sink.Calls, (TWindowCalls{{1, 0}}));
    }
}

// The 60 units fall in the range 50 to 99, so the step is 100 and the copy of B lies at (500,
// 100), with y unchanged.
TEST_F(GraphicClipboard, DuplicatingShiftsByTheRoundStepAboveFourPixels)
{
    B->SetSelectionFlag(true);
    const TWO_System view = View(15);  // 4 pixels are 60 units
    TIntRect rect;
    GraphicEditing(*Doc).Clone(&view, rect);
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(Pos(list->ElementAt(2)), QPoint(500, 100));
    EXPECT_EQ(rect, B->Runtime.ExtR);
    EXPECT_FALSE(B->GetBasic()->Selected());
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), list->ElementAt(2)) << "the copy is the selection";
    EXPECT_EQ(LastStep(*Doc), QStringLiteral("Duplicate element(s)"));
}

// The group itself is on layer 1 and stays. Of its two children on layer 2 only gone allows
// deletion, so kept survives, while B is a top-level element on that layer and is removed. A and
// the group remain.
TEST_F(GraphicClipboard, DeletingALayerKeepsProtectedGroupChildrenAndCanBeUndone)
{
    auto* g = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    g->SetElementPosition(0, 500, 1000, 300);
    g->GetBasic()->SetLayer(1);
    auto* kept = g->AddChild<TYTestDoc_Rect>();
    kept->GetBasic()->SetLayer(2);
    kept->RemoveStyle(TYClass_GraphicElementar::kStyleCanDeleteInGroup);
    auto* gone = g->AddChild<TYTestDoc_Rect>();
    gone->GetBasic()->SetLayer(2);
    gone->AddStyle(TYClass_GraphicElementar::kStyleCanDeleteInGroup);
    B->GetBasic()->SetLayer(2);
    // Starts the undo list again with the group included, so the deletion makes the count 2.
    GraphicEditing(*Doc).PrepareBackFunction();

    EXPECT_TRUE(GraphicEditing(*Doc).OBJECTS_DeleteByLayer(2));
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ElementAt(0), A);
    ASSERT_EQ(g->ChildCount(), 1);
    EXPECT_EQ(g->Child(0), kept);
    EXPECT_EQ(Doc->GetBackStepCount(), 2);
    EXPECT_EQ(LastStep(*Doc), QStringLiteral("Delete element(s)"));
    EXPECT_FALSE(GraphicEditing(*Doc).OBJECTS_DeleteByLayer(7));

    // Cut and delete of the selection name their steps.
    A->SetSelectionFlag(true);
    EXPECT_TRUE(GraphicEditing(*Doc).DeleteGraphicElements(-1, true));
    EXPECT_EQ(LastStep(*Doc), QStringLiteral("Cut element(s)"));
    // The protection of kept counts only while its group stays. Here the selected group is deleted
    // as a whole, and the list ends empty.
    g->SetSelectionFlag(true);
    EXPECT_TRUE(GraphicEditing(*Doc).DeleteGraphicElements(-1, false));
    EXPECT_EQ(LastStep(*Doc), QStringLiteral("Delete element(s)"));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
}

}  // namespace

namespace {

TEST_F(GraphicClipboard, WithoutAUserPaletteThePaletteCommandChangesNothing)
{
    B->SetSelectionFlag(true);
    EXPECT_FALSE(GraphicEditing(*Doc).AssignPropsFromPalette());
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
    EXPECT_FALSE(Doc->IsBadGraph);
}

}  // namespace

namespace {

// A drop target: the single selected element first, then the top-level
// elements from the last down, each only when its type is offered and the
// point (screen pixels of a view of 10 world units each) lies on it.
TEST_F(GraphicClipboard, ADropLandsOnTheSelectedElementOrTheTopmostOfAnOfferedType)
{
    // The symbol c lies over a's lower right quarter: (150, 150) to (250, 250).
    auto* c = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Symbol>();
    c->SetElementPosition(150, 150, 100, 100);
    c->GetBasic()->SetLayer(1);
    Doc->CalcAllWorldCoord();
    // With equal types, rects and both would be the same set and the cases on offered types would
    // prove nothing.
    ASSERT_NE(A->ElementType(), c->ElementType());
    const TYL_OTypes rects = OTypeSet({A->ElementType()});
    const TYL_OTypes both = OTypeSet({A->ElementType(), c->ElementType()});
    const TWO_System view = View(10);

    struct Case {
        const char* Name;
        QPoint Pixel;
        TYL_OTypes Types;
        bool SelectA;
        const TYClass_GraphicElementar* Expected;
    };
    // At 10 units per pixel, (16, 16) is the world point (160, 160) on both A and c, (45, 15) is
    // (450, 150) on B, and (30, 15) is (300, 150) between the rectangles.
    const Case cases[] = {
        {"where a and c overlap, the later one", {16, 16}, both, false, c},
        {"where they overlap, the selected one", {16, 16}, both, true, A},
        {"a type not offered is passed over", {16, 16}, rects, false, A},
        {"the selected one only when its type is offered", {16, 16}, OTypeSet({c->ElementType()}), true, c},
        {"the selected one only under the point", {45, 15}, both, true, B},
        {"empty space", {30, 15}, both, false, nullptr},
        {"no type offered", {16, 16}, 0, true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        GraphicEditing(*Doc).UI_UnselectAll();
        if (k.SelectA) ASSERT_TRUE(GraphicEditing(*Doc).SetSelectionToThis(A));
        // Starts as the opposite of the expected answer, so a DragOver that left it unset would
        // fail.
        bool accept = !k.Expected;
        EXPECT_EQ(GraphicEditing(*Doc).DragOver(view, k.Pixel, accept, k.Types), k.Expected);
        EXPECT_EQ(accept, k.Expected != nullptr);
    }
}

}  // namespace
