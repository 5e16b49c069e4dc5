// The quick view's frames inside the graphic editor's panel: the tree bound
// to the panel, the layout's frame made when its node is chosen, and its
// change codes reaching the window's quick view.
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorQuickViewFixture_test.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/frames/FRM_QVLayout.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

using namespace GraphicEditorTest;

namespace {

class QuickViewPanel : public QuickViewWindowFixture {
protected:
    QuickViewPanel()
    {
        // RegisterPropertyFrames links what the registry holds, so the graphic frames have to be
        // added first; the other way round the panel would have no layout frame to make.
        RegisterQuarvoGraphicFrames();
        RegisterPropertyFrames();
    }
    // Returns the first frame of this type in the panel, or null when the panel made none; the
    // test asserts on it before the click.
    TYFRM_QVLayout* LayoutFrame() const
    {
        for (TY3PropertyFrame* f : Window->GraphicFrameHandler()->Frames())
            if (auto* frame = dynamic_cast<TYFRM_QVLayout*>(f)) return frame;
        return nullptr;
    }
};

TEST_F(QuickViewPanel, TheChosenLayoutsFrameTurnsItsObjectPagesThroughTheWindow)
{
    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    QuarvoPtr<TYClass_Graphic> doc = NewDocument(true);
    doc->SetDescription(QStringLiteral("Sheet"));
    AddRectangle(*doc, {300, 300, 900, 900}, WinRGB(40, 40, 200));
    // Two objects a page.
    for (int i = 0; i < 2; ++i) {
        auto* single = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        // The two frames stand side by side, 100 units apart: x runs from 200 to 1000 for i = 0
        // and from 1100 to 1900 for i = 1.
        single->SetElementPosition(TIntRect{200 + 900 * i, 1200, 1000 + 900 * i, 2000});
        single->GetBasic()->SetLayer(1);
    }
    list->AddLayout(std::move(doc));
    const QString file = Dir.filePath(QStringLiteral("Sheets.YLL"));
    list->SaveToFileExt(file);
    OpenWindow();
    // The request joins the layout's name and its file with a bar; the name has to equal the
    // description given to the document above.
    Window->QuickView_COMLayoutNeeded(QStringLiteral("LAYOUT:Sheet|") + file);
    Deliver();
    TYClass_QVLayout* layout = Window->CurrentQVLayout();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(Window->GraphicFrameHandler()->PropertyObject(), Tree());
    EXPECT_EQ(Window->GraphicFrameHandler()->FrameSelectedClass(), layout);
    TYFRM_QVLayout* frame = LayoutFrame();
    ASSERT_NE(frame, nullptr) << "the layout's frame in the panel";
    ASSERT_EQ(layout->SingleFrameCount, 2);

    // "Next" posts code 281: the window assigns from the layout's start.
    layout->ObjectStartIndex = 4;
    // The -1 makes sure that the value read after the click was written by it.
    Tree()->Config()->LastObjectStartIndex = -1;
    frame->NextClick();
    Deliver();
    // Start 4 plus the two objects of a page gives 6.
    EXPECT_EQ(Tree()->Config()->LastObjectStartIndex, 6);
    EXPECT_EQ(Window->CurrentQVLayout(), layout);
    EXPECT_EQ(Window->ActiveSurface()->YGraphic(), layout->Graphic());
}

}  // namespace
