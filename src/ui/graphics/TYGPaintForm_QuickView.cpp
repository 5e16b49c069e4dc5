// The surface's side of the quick view: it shows the document of the
// quick-view layout the tree owns, forgets it, and takes a copy of it over
// for editing in the detail view.
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/graphics/TYGPaintForm.h"

void TYGPaintForm::ShowQVLayoutGraphic(TYClass_QVLayout& Layout)
{
    TYClass_Graphic* graphic = Layout.Graphic();
    if (!graphic) return;
    CurrentQVLayout = &Layout;
    // The tree owns the layout's document: the surface frees its own one
    // and only shows this.
    BindGraphic(nullptr, graphic);
    FLayoutList.reset();
    ZoomToPage();
    FullScreenRedraw();
}

void TYGPaintForm::ForgetQVLayout()
{
    CurrentQVLayout = nullptr;
    DrawCalculationHint = false;
    ResetGraph();
}

void TYGPaintForm::StartQVWork(TYOM_Elementar* Node)
{
    TYClass_QVLayout* layout = CurrentQVLayout;
    if (!layout || !layout->Graphic()) return;
    // The copy is the surface's: closing the page later frees it, the tree
    // keeps its layout as it was.
    QuarvoPtr<TYClass_Graphic> copy = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    copy->AssignClass(layout->Graphic());
    copy->SetIsQuickLayout(false);
    copy->SetClassFileName(layout->LayoutFileName());
    copy->CALC_Initialization();
    CurrentQVLayout = nullptr;
    DrawCalculationHint = false;
    BindGraphic(std::move(copy), nullptr);
    AfterNewBinding();
    if (Node) SetObjectToFirstFrame(Node);
}
