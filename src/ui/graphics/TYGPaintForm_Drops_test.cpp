// Tree nodes dropped onto object frames: which node kinds each frame kind
// takes, the pages that take none, and Ctrl carried from the drop to the
// binding (append) also after the key is gone.
#include "ui/graphics/TYGPaintForm.h"

#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGrfTreeNodeMime.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <stdexcept>

namespace DropTest {

// A tree node of a chosen kind that records what the frames ask of it.
class TYTestGrf_Node : public TYOM_Elementar {
    QUARVO_CLASS(TYTestGrf_Node, TYOM_Elementar)
public:
    TYOMNodeKind Kind = yomk_Object;
    TYOMNodeKind NodeKind() const override { return Kind; }
    bool YOMDATA_AddObjectsToQueryResult(TY_Quarvo&, bool Append) override
    {
        Appends << Append;
        if (Fails) throw std::runtime_error("node lost");
        return true;
    }
    QList<bool> Appends;
    bool Fails = false;
};

}  // namespace DropTest

QUARVO_CLASS_IMPL(DropTest::TYTestGrf_Node)

using namespace GraphicEditorTest;
using DropTest::TYTestGrf_Node;

namespace {

class SurfaceDrops : public GraphicEditorFixture {
protected:
    SurfaceDrops()
    {
        RegisterQuarvoClass<TYTestGrf_Node>(60341);
        Node = TY_Quarvo::CreateRoot<TYTestGrf_Node>();
    }
    // A single-object frame at the left, a multi-object frame at the right.
    static QuarvoPtr<TYClass_Graphic> FramesDocument(bool AsLayout = false)
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument(AsLayout);
        auto* single = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        single->SetElementPosition({200, 200, 900, 900});
        single->GetBasic()->SetLayer(1);
        auto* multi = doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
        multi->SetElementPosition({1000, 200, 1900, 900});
        multi->GetBasic()->SetLayer(1);
        return doc;
    }
    static void Bind(TYGPaintForm& Surface, TYClass_Graphic& Doc, const QString& File)
    {
        Surface.LoadGraphFromStream(QuarvoStreamBytes(Doc), File);
        Surface.resize(900, 700);
        Surface.ZoomToPage();
        Deliver();
    }
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    // The middle of element I in device points.
    static QPoint Middle(TYGPaintForm& Surface, int I)
    {
        const TIntRect& r = Surface.YGraphic()->GraphicObjects()->ElementAt(I)->Runtime.ExtR;
        const TWO_System w = Surface.CreateScreenWorld();
        return {w.ConWX((r.Left + r.Right) / 2.0), w.ConWY((r.Top + r.Bottom) / 2.0)};
    }
    static bool Enter(TYGPaintForm& Surface, const QMimeData& Data, QPoint At)
    {
        QDragEnterEvent event(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Surface.viewport(), &event);
        return event.isAccepted();
    }
    // As a real drag does: entered first, then dropped, and only where the
    // enter was taken. Qt hands a drop to the widget that took the last
    // enter (its drag manager keeps it, unguarded); a drop after a refused
    // enter would go to the surface of an earlier test, freed by now.
    static bool Drop(TYGPaintForm& Surface, const QMimeData& Data, QPoint At, Qt::KeyboardModifiers Modifiers)
    {
        if (!Enter(Surface, Data, At)) return false;
        QDropEvent event(At, Qt::CopyAction, &Data, Qt::LeftButton, Modifiers);
        QCoreApplication::sendEvent(Surface.viewport(), &event);
        return event.isAccepted();
    }

    QuarvoPtr<TYTestGrf_Node> Node;
};

TEST_F(SurfaceDrops, EachNodeKindGoesToItsFrameKinds)
{
    MessageRecorder recorder;
    TYGPaintForm surface;
    surface.SetMsgWinHandle(&recorder);
    surface.show();
    QuarvoPtr<TYClass_Graphic> doc = FramesDocument();
    Bind(surface, *doc, Dir.filePath(QStringLiteral("frames.YGF")));
    const QPoint single = Middle(surface, 0);
    const QPoint multi = Middle(surface, 1);
    const QPoint outside(5, 5);

    struct Case {
        const char* Name;
        TYOMNodeKind Kind;
        bool Single;
        bool Multi;
    };
    const Case cases[] = {
        {"project", yomk_Project, true, true},
        {"database", yomk_Database, true, true},
        {"location", yomk_Object, true, true},
        {"measuring point", yomk_MesPoint, true, true},
        {"object query", yomk_ObjectQuery, false, true},
        {"measuring-point query", yomk_MesQuery, false, true},
        {"folder", yomk_Folder, false, false},
        {"selection", yomk_MesSelection, false, false},
    };
    TGrfTreeNodeMimeData data(Node.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Node->Kind = c.Kind;
        EXPECT_EQ(Enter(surface, data, single), c.Single);
        EXPECT_EQ(Enter(surface, data, multi), c.Multi);
        EXPECT_FALSE(Enter(surface, data, outside));
    }

    // Without a node in the drag, or with a node freed since, nothing.
    QMimeData plain;
    plain.setText(QStringLiteral("text"));
    EXPECT_FALSE(Enter(surface, plain, multi));
    {
        QuarvoPtr<TYTestGrf_Node> gone = TY_Quarvo::CreateRoot<TYTestGrf_Node>();
        TGrfTreeNodeMimeData stale(gone.get());
        gone.reset();
        EXPECT_FALSE(Enter(surface, stale, multi));
    }
    Deliver();
    EXPECT_FALSE(recorder.Codes().contains(14)) << "entering posts nothing";
}

TEST_F(SurfaceDrops, LayoutsOfAListAndQuickViewLayoutsTakeNoDrop)
{
    TGrfTreeNodeMimeData data(Node.get());
    Node->Kind = yomk_Project;

    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->AddLayout(FramesDocument(true));
    const QString listFile = Dir.filePath(QStringLiteral("frames.YLL"));
    list->SaveToFileExt(listFile);
    MessageRecorder recorder;
    TYGPaintForm listPage;
    listPage.show();
    listPage.resize(900, 700);
    listPage.InitLayoutListPage(listFile, nullptr, &recorder, 1);
    Deliver();
    EXPECT_FALSE(Enter(listPage, data, Middle(listPage, 0)));
    EXPECT_FALSE(Drop(listPage, data, Middle(listPage, 0), Qt::NoModifier));

    TYGPaintForm quick;
    quick.SetMsgWinHandle(&recorder);
    quick.show();
    QuarvoPtr<TYClass_Graphic> doc = FramesDocument(true);
    Bind(quick, *doc, Dir.filePath(QStringLiteral("quick.YLO")));
    quick.YGraphic()->SetIsQuickLayout(true);
    EXPECT_FALSE(Enter(quick, data, Middle(quick, 0)));
    EXPECT_FALSE(Drop(quick, data, Middle(quick, 0), Qt::NoModifier));
    Deliver();
    EXPECT_FALSE(recorder.Codes().contains(14));
}

// Through the window: the drop posts code 14, the window binds the node.
class WindowDrops : public SurfaceDrops {
protected:
    WindowDrops()
    {
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window);
        Doc = FramesDocument();
        Window->ActiveSurface()->LoadGraphFromStream(QuarvoStreamBytes(*Doc),
                                                     Dir.filePath(QStringLiteral("w.YGF")));
        Window->ActiveSurface()->ZoomToPage();
        Deliver();
    }
    ~WindowDrops() override { CloseEditorWindow(Window); }
    TYGPaintForm* S() const { return Window->ActiveSurface(); }

    std::unique_ptr<TGRF_MAIN> Window;
    QuarvoPtr<TYClass_Graphic> Doc;
};

TEST_F(WindowDrops, CtrlAtTheDropAppendsWithoutItTheFrameIsReplaced)
{
    TGrfTreeNodeMimeData data(Node.get());
    Node->Kind = yomk_Object;
    const QPoint multi = Middle(*S(), 1);

    // Ctrl is released before the window handles the code: nothing here
    // holds a key, only the drop event said Ctrl.
    ASSERT_TRUE(Drop(*S(), data, multi, Qt::ControlModifier));
    EXPECT_TRUE(Node->Appends.isEmpty()) << "bound when the window handles the code";
    Deliver();
    EXPECT_EQ(Node->Appends, QList<bool>({true}));
    EXPECT_EQ(S()->DragDropDest(), S()->YGraphic()->GraphicObjects()->ElementAt(1));

    ASSERT_TRUE(Drop(*S(), data, multi, Qt::NoModifier));
    Deliver();
    EXPECT_EQ(Node->Appends, QList<bool>({true, false}));
    EXPECT_TRUE(S()->YGraphic()->IsBadGraph) << "a document (not a layout) is marked modified";

    // A refused drop keeps nothing to bind.
    Node->Kind = yomk_ObjectQuery;
    EXPECT_FALSE(Drop(*S(), data, Middle(*S(), 0), Qt::ControlModifier));
    Deliver();
    EXPECT_EQ(Node->Appends.size(), 2);
}

TEST_F(WindowDrops, AFrameDeletedBeforeTheCodeIsHandledTakesNothing)
{
    TGrfTreeNodeMimeData data(Node.get());
    ASSERT_TRUE(Drop(*S(), data, Middle(*S(), 1), Qt::NoModifier));
    S()->YGraphic()->GraphicObjects()->AtFree(1);
    Deliver();
    EXPECT_TRUE(Node->Appends.isEmpty());
    EXPECT_EQ(S()->DragDropDest(), nullptr);
}

// The frame's new data may need another number of report pages: binding a
// dropped node renumbers them, also when the binding fails.
TEST_F(SurfaceDrops, BindingADroppedNodeRenumbersTheReportPagesAlsoWhenItFails)
{
    MessageRecorder recorder;
    TYGPaintForm surface;
    surface.SetMsgWinHandle(&recorder);
    surface.show();
    QuarvoPtr<TYClass_Graphic> doc = FramesDocument();
    Bind(surface, *doc, Dir.filePath(QStringLiteral("pages.YGF")));
    TGrfTreeNodeMimeData data(Node.get());
    ASSERT_TRUE(Drop(surface, data, Middle(surface, 1), Qt::NoModifier));
    Deliver();
    TPageInformation& info = surface.YGraphic()->GraphicPage()->PageInformation;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "binding fails" : "binding succeeds");
        Node->Fails = fails;
        Node->Appends.clear();
        info.PageCount = 7;
        info.CurrentPage = 6;
        if (fails)
            EXPECT_ANY_THROW(surface.SetGOMObjectToDragDropFrame(Node.get(), false));
        else
            surface.SetGOMObjectToDragDropFrame(Node.get(), false);
        EXPECT_EQ(Node->Appends, QList<bool>({false})) << "the node reached the frame";
        EXPECT_EQ(info.PageCount, 1) << "no element here spans more than one page";
        EXPECT_EQ(info.CurrentPage, 1);
    }
}

}  // namespace
