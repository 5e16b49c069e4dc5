/*
 * Tests the undo list of the graphic editor: its limits, its position, its step names and the
 * documents loaded from it. SetUndo comes first in a test, because PrepareBackFunction reads the
 * limits when it stores the first state. States are told apart by the x position of element 0 in a
 * document loaded from the step. Undo and redo move the list into the document they return, so a
 * test must go on with that one and not with Doc.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QCoreApplication>

namespace {

// The editor's undo settings for one test: the stored setting (0..20) and
// the memory in bytes.
class GraphicBackSteps : public GraphicDocumentTest {
protected:
    GraphicBackSteps() : FSaved(GraphicEditorOptions())
    {
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        Rect = AddRect(1, 0, 0);
        Doc->CalcAllWorldCoord();
    }
    ~GraphicBackSteps() override { GraphicEditorOptions() = FSaved; }
    static void SetUndo(qint32 Setting, qint64 Memory = 5000 * 1024)
    {
        // UndoStepCount includes the current state, so setting 0 becomes 1, below the two states
        // without which nothing is stored, and setting 5 keeps up to six.
        GraphicEditorOptions().UndoStepCount = Setting + 1;
        GraphicEditorOptions().UndoStepMemory = Memory;
    }
    // A command: the rectangle moves to X, then the step "Move element(s)".
    void Move(qint32 X)
    {
        // Changes Doc's own rectangle. After an undo the list belongs to another document, and a
        // step stored through Doc would then be dropped.
        Rect->SetElementPosition(X, 0, 100, 100);
        GraphicEditing(*Doc).StoreToBackStream(QString(), 1524, true);
    }
    qint32 XOf(const TYClass_Graphic& D) const
    {
        return D.GraphicObjects()->ElementAt(0)->GetBasic()->XPos();
    }
    QString NameOf(qint32 Index) const { return Doc->BackSteps->TheSteps[size_t(Index)].StepName; }

    TRecordingSink Sink;
    TYTestDoc_Rect* Rect = nullptr;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(GraphicBackSteps, TheListKeepsTheSettingPlusOneStatesAndDropsRedoStates)
{
    struct TCase {
        qint32 Setting;
        int Commands;
        qint32 Count, ActStep;
        bool AllowBack;
        qint32 FirstX;  // of the oldest state kept, -1 without states
    };
    // Setting 0 stores nothing; with setting 5 the reset and six commands
    // leave six states: the first (x 0) is gone.
    const TCase cases[] = {
        {0, 3, 0, 0, false, -1},
        {5, 5, 6, 6, true, 0},
        {5, 6, 6, 6, true, 10},
        {2, 1, 2, 2, true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.Setting << ", " << c.Commands << " commands");
        SetUndo(c.Setting);
        // The case before left the rectangle at its last x, while the first state must have x 0.
        // PrepareBackFunction replaces the list, so no steps carry over.
        Rect->SetElementPosition(0, 0, 100, 100);
        GraphicEditing(*Doc).PrepareBackFunction();
        for (int i = 1; i <= c.Commands; ++i)
            Move(i * 10);
        EXPECT_EQ(Doc->GetBackStepCount(), c.Count);
        EXPECT_EQ(Doc->GetActBackStep(), c.ActStep);
        EXPECT_EQ(GraphicEditing(*Doc).AllowBack(), c.AllowBack);
        EXPECT_FALSE(GraphicEditing(*Doc).AllowRecall());
        if (c.FirstX >= 0) EXPECT_EQ(XOf(*GraphicEditing(*Doc).CreateFromBackStep(0)), c.FirstX);
    }
}

TEST_F(GraphicBackSteps, UndoAndRedoLoadNeighbourStatesAndANewCommandDropsTheRedoStates)
{
    SetUndo(5);
    GraphicEditing(*Doc).PrepareBackFunction();
    Move(10);
    Move(20);
    Move(30);
    // The states are x 0, 10, 20 and 30 with ActStep 4. Undo loads index ActStep - 2 = 2, which is
    // x 20, and lowers ActStep to 3.
    QuarvoPtr<TYClass_Graphic> doc = GraphicEditing(*Doc).UndoIntoNewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Doc->BackSteps, nullptr);
    EXPECT_EQ(XOf(*doc), 20);
    doc = GraphicEditing(*doc).UndoIntoNewDocument();
    EXPECT_EQ(XOf(*doc), 10);
    EXPECT_EQ(doc->GetActBackStep(), 2);
    EXPECT_TRUE(GraphicEditing(*doc).AllowRecall());
    QuarvoPtr<TYClass_Graphic> redone = GraphicEditing(*doc).RedoIntoNewDocument();
    EXPECT_EQ(XOf(*redone), 20);
    doc = GraphicEditing(*redone).UndoIntoNewDocument();

    // A command after two undos drops both redo states.
    doc->GraphicObjects()->ElementAt(0)->SetElementPosition(99, 0, 100, 100);
    // ActStep is 2 of four states, so x 30 and x 20 are popped before the new state is added,
    // which leaves x 0, 10 and 99.
    GraphicEditing(*doc).StoreToBackStream(QString(), 1533, true);
    EXPECT_EQ(doc->GetBackStepCount(), 3);
    EXPECT_EQ(doc->GetActBackStep(), 3);
    EXPECT_FALSE(GraphicEditing(*doc).AllowRecall());
    EXPECT_EQ(XOf(*GraphicEditing(*doc).CreateFromBackStep(2)), 99);
    EXPECT_EQ(GraphicEditing(*doc).GetBackStepMenuName(), QStringLiteral("&Undo: Fix\tCtrl+Z"));

    // Nothing to undo at the first state.
    doc = GraphicEditing(*doc).UndoIntoNewDocument();
    doc = GraphicEditing(*doc).UndoIntoNewDocument();
    EXPECT_EQ(doc->GetActBackStep(), 1);
    // With ActStep below 2 the call returns before it moves the list, so the document keeps its
    // steps.
    EXPECT_EQ(GraphicEditing(*doc).UndoIntoNewDocument(), nullptr);
    EXPECT_NE(doc->BackSteps, nullptr);
}

TEST_F(GraphicBackSteps, APendingPropertyChangeOffersUndoWithItsElementInTheCaption)
{
    SetUndo(5);
    GraphicEditing(*Doc).PrepareBackFunction();
    // ActStep is 1 here, and undo needs more than 1 unless a property change is pending. The first
    // state has an empty name, so the caption stays plain.
    EXPECT_FALSE(GraphicEditing(*Doc).AllowBack());
    EXPECT_EQ(GraphicEditing(*Doc).GetBackStepMenuName(), QStringLiteral("&Undo\tCtrl+Z"));
    GraphicEditing(*Doc).SetSelectionToThis(Rect);
    Doc->IsChangedGraph = true;
    EXPECT_TRUE(GraphicEditing(*Doc).AllowBack());
    EXPECT_EQ(GraphicEditing(*Doc).GetBackStepMenuName(),
              QStringLiteral("&Undo: ") + Rect->GetObjName() + QStringLiteral(" change\tCtrl+Z"));
    // Stored, the change is no longer pending.
    GraphicEditing(*Doc).StoreToBackStream(QString(), 1528, true);
    EXPECT_FALSE(Doc->IsChangedGraph);
    EXPECT_EQ(GraphicEditing(*Doc).GetBackStepMenuName(), QStringLiteral("&Undo: Change properties\tCtrl+Z"));
}

TEST_F(GraphicBackSteps, AStepLoadedIntoANewDocumentEqualsTheDocumentItWasTakenFrom)
{
    SetUndo(5);
    // Storing clears the layout bit for the stream and then restores it. CreateFromBackStep takes
    // the bit from the live document, so both documents end up with it set.
    Doc->SetIsLayout(true);
    Doc->LAYER_SetName(2, QStringLiteral("Second"), 0);
    GraphicEditing(*Doc).PrepareBackFunction();
    Move(40);
    QuarvoPtr<TYClass_Graphic> loaded = GraphicEditing(*Doc).CreateFromBackStep(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsLayout());
    EXPECT_TRUE(Doc->IsLayout());
    EXPECT_FALSE(Doc->HasGraphicState(gsta_InBackStepStore));
    EXPECT_EQ(Bytes(*loaded), Bytes(*Doc));
    EXPECT_EQ(loaded->TheSize, Doc->BackSteps->TheSteps[1].TheStream.size());
    EXPECT_EQ(GraphicEditing(*Doc).CreateFromBackStep(2), nullptr);
    EXPECT_EQ(GraphicEditing(*Doc).CreateFromBackStep(-1), nullptr);
}

TEST_F(GraphicBackSteps, AStepThatDoesNotFitIsLeftOutAndTheWindowIsTold)
{
    SetUndo(5);
    GraphicEditing(*Doc).PrepareBackFunction();
    const qint64 one = Doc->BackSteps->TheSteps[0].TheStream.size();
    // The first state beside a document of its size exceeds the memory.
    GraphicEditorOptions().UndoStepMemory = one + one / 2;
    // The stored bytes plus TheSize come to twice the first state, above the limit of one and a
    // half. With a single state in the list, the step is refused before a stream is written.
    Doc->TheSize = one;
    Sink.Calls.clear();
    Move(10);
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
    EXPECT_EQ(Doc->CurrentElementName, QStringLiteral("Undo is not available for this change.\t"));
    EXPECT_EQ(Sink.Calls, (TWindowCalls{{1, 0}}));

    // With several steps each new one first drops the oldest until it fits.
    GraphicEditorOptions().UndoStepMemory = 3 * one + one / 2;
    // TheSize 0 lets the early check pass, so the size of the new stream decides. Three states of
    // about equal size fit into the limit: x 0, 20 and 30, until x 40 pushes out x 0. The refused
    // x 10 was never stored.
    Doc->TheSize = 0;
    Move(20);
    Move(30);
    Move(40);
    EXPECT_EQ(Doc->GetBackStepCount(), 3);
    EXPECT_EQ(Doc->GetActBackStep(), 3);
    EXPECT_EQ(XOf(*GraphicEditing(*Doc).CreateFromBackStep(0)), 20);
    EXPECT_LE(Doc->BackSteps->Memory(true), GraphicEditorOptions().UndoStepMemory);
}

TEST_F(GraphicBackSteps, LockingCommandsStoreTheirNamedSteps)
{
    SetUndo(5);
    GraphicEditing(*Doc).PrepareBackFunction();
    Rect->SetSelectionFlag(true);
    GraphicEditing(*Doc).FixSelectedObjects(true);
    EXPECT_EQ(NameOf(1), QStringLiteral("Fix"));
    // The argument decides whether a step is stored: with false the count stays at 2, the first
    // state and Fix.
    GraphicEditing(*Doc).UnFixSelectedObjects(false);
    EXPECT_EQ(Doc->GetBackStepCount(), 2);
    GraphicEditing(*Doc).UnFixSelectedObjects(true);
    EXPECT_EQ(NameOf(2), QStringLiteral("Make movable"));
    GraphicEditing(*Doc).EnableDisableGroupElements(false);
    EXPECT_EQ(NameOf(3), QStringLiteral("Lock elements"));
}

}  // namespace
