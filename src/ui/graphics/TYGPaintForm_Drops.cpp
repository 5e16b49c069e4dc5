// Nodes of the object-manager tree dropped onto the object frames of the
// page: the frame kinds a node may go to, the frame under the pointer, and
// binding the node when the window handles the drop's code 14.
#include "ui/graphics/TYGPaintForm.h"

#include "data/database/TYClass_Database.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/graphics/TGrfTreeNodeMime.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace {

// The node a drag carries: its own format first, else the selected node of
// the program's tree it started in.
TYOM_Elementar* DraggedNode(const QMimeData* Data, QObject* Source)
{
    if (const auto* own = qobject_cast<const TGrfTreeNodeMimeData*>(Data)) return own->Node();
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree) return nullptr;
    return dynamic_cast<TYOM_Elementar*>(tree->SelectedObjectClass(TYOM_Elementar::QClass));
}

// The frame kinds a node goes to: a location or measuring point both, a
// query the multi-object frames, a database or project both.
TYL_OTypes WantedFrames(const TYOM_Elementar& Node)
{
    switch (Node.NodeKind()) {
    case yomk_Object:
    case yomk_MesPoint:
    case yomk_Database:
    case yomk_Project: return kYLOT_ObjectFrames;
    case yomk_ObjectQuery:
    case yomk_MesQuery: return OTypeSet({YLOT_MObjectFrame});
    default: return 0;
    }
}

}  // namespace

TYClass_GraphicElementar* TYGPaintForm::CheckDragTarget(const QMimeData* Data, QObject* Source, QPoint Pos,
                                                        bool& Accept) const
{
    Accept = false;
    if (!FGraphic || IsLayoutListPage() || FGraphic->IsQuickLayout()) return nullptr;
    TYOM_Elementar* node = DraggedNode(Data, Source);
    if (!node) return nullptr;
    // A node of a database closed meanwhile has nothing to give.
    if (const TYClass_Database* database = node->GetDatabase(); database && !database->IsOpen())
        return nullptr;
    const TYL_OTypes wanted = WantedFrames(*node);
    if (!wanted) return nullptr;
    return GraphicEditing(*FGraphic).DragOver(CreateScreenWorld(), Pos, Accept, wanted);
}

bool TYGPaintForm::SurfaceDragOver(const QMimeData* Data, QObject* Source, QPoint Pos) const
{
    bool accept = false;
    CheckDragTarget(Data, Source, Pos, accept);
    return accept;
}

bool TYGPaintForm::SurfaceDragDrop(const QMimeData* Data, QObject* Source, QPoint Pos,
                                   Qt::KeyboardModifiers Modifiers)
{
    bool accept = false;
    FDragDropDest = CheckDragTarget(Data, Source, Pos, accept);
    if (!accept) return false;
    FDragDropNode = TYOMRef(DraggedNode(Data, Source));
    // Ctrl is read here, at the drop: by the time the window handles the
    // code the key may have been released.
    FDragDropAppend = Modifiers & Qt::ControlModifier;
    PostMessage(14, FDragDropAppend ? 1 : 0);
    return true;
}

TYClass_GraphicElementar* TYGPaintForm::DragDropDest() const
{
    if (!FGraphic || !FDragDropDest) return nullptr;
    // Only while the element still belongs to the bound document.
    for (TYClass_GraphicElementar* e : FGraphic->GraphicObjects()->AllElements())
        if (e == FDragDropDest) return e;
    return nullptr;
}

TYOM_Elementar* TYGPaintForm::DragDropNode() const
{
    return FDragDropNode.Get();
}

bool TYGPaintForm::DragDropCheckSetToSingleFrame()
{
    FDragDropDest =
        FGraphic ? GraphicEditing(*FGraphic).G4_GetFirstGroupByType(OTypeSet({YLOT_SObjectFrame})) : nullptr;
    return FDragDropDest != nullptr;
}

void TYGPaintForm::SetGOMObjectToDragDropFrame(TY_Quarvo* Object, bool AppendData)
{
    auto* frame = dynamic_cast<TYClass_GraphicGroup*>(DragDropDest());
    if (!frame || !Object) return;
    // The page is brought up to date whatever the frame made of the node.
    auto after = [this]() {
        if (!FGraphic) return;
        GraphicEditing(*FGraphic).G4_RefreshSelectedObjName();
        GraphicEditing(*FGraphic).G4_CoordChangedUnknown();
        // The frame's new data may span another number of report pages.
        FGraphic->SetGRLPagesC();
        if (!FGraphic->IsLayout()) FGraphic->IsBadGraph = true;
        FullScreenRedraw();
    };
    const bool append = AppendData && frame->DATA_CanAppendData();
    try {
        frame->DATA_ConnectDataClassCalc(Object, nullptr, append ? ClassConnectOption(frclco_AppendData) : 0);
        GraphicEditing(*FGraphic).StoreToBackStream(frame->GetUserClassName() + QLatin1Char(' '), 1520, true);
    } catch (...) {
        after();
        throw;
    }
    after();
}

void TYGPaintForm::dragEnterEvent(QDragEnterEvent* Event)
{
    if (SurfaceDragOver(Event->mimeData(), Event->source(), Event->position().toPoint()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TYGPaintForm::dragMoveEvent(QDragMoveEvent* Event)
{
    if (SurfaceDragOver(Event->mimeData(), Event->source(), Event->position().toPoint()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TYGPaintForm::dropEvent(QDropEvent* Event)
{
    if (SurfaceDragDrop(Event->mimeData(), Event->source(), Event->position().toPoint(), Event->modifiers()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}
