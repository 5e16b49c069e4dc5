// The surface's editing commands: what the window may offer (the enabled
// queries), selection, delete, duplicate, fix, keyboard moves, groups,
// drawing order, the clipboard, and undo and redo. The document edits; the
// surface gives it the screen world, repaints what changed and tells the
// window.
#include "ui/graphics/TYGPaintForm.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The screen-draw bracket, closed on every path.
class TScreenDraw {
public:
    // The form is held by reference and each constructed guard makes one Begin and one End call,
    // so the form must outlive the guard.
    explicit TScreenDraw(TYGPaintForm& Form) : FForm(Form) { FForm.BeginScreenDraw(); }
    ~TScreenDraw() { FForm.EndScreenDraw(); }
    // A copied guard would call EndScreenDraw a second time for a single BeginScreenDraw, so
    // copying is ruled out.
    TScreenDraw(const TScreenDraw&) = delete;
    TScreenDraw& operator=(const TScreenDraw&) = delete;

private:
    TYGPaintForm& FForm;
};

// Gives null when the running application is not a QGuiApplication, so callers test the result.
// The data belongs to the clipboard: read it at once, and neither delete nor keep it.
const QMimeData* ClipboardData()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = app ? app->clipboard() : nullptr;
    return clipboard ? clipboard->mimeData() : nullptr;
}

}  // namespace

// ---- What may be done -----------------------------------------------------------------------------

bool TYGPaintForm::AllowFuncForSel() const
{
    return Graphic_CanEdit() && GraphicEditing(*FGraphic).G4_CountSelectedObjects() > 0;
}

// Uses a different count from AllowFuncForSel, so a selection may be open to duplicating and yet
// not to deleting.
bool TYGPaintForm::AllowEditCutDelete() const
{
    return Graphic_CanEdit() && GraphicEditing(*FGraphic).CountSelectedOnlyDelAV() > 0;
}

// Sets all three outputs on every path. Duplicating needs just an editable document and a
// selection, while copying is also refused when a selected element sits in an unselected group.
// With one such child selected the result is CanDuplicate true and CanCopy false.
void TYGPaintForm::AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const
{
    CopyImageOnly = false;
    CanDuplicate = AllowFuncForSel();
    CanCopy = false;
    if (!CanDuplicate) return;
    // An element inside a group cannot leave it through the clipboard.
    const quint8 layer = FGraphic->ActLayer();
    const bool all = FGraphic->LAYER_AllEnabled();
    TYClass_GraphicObjects* list = FGraphic->GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        auto* group = dynamic_cast<TYClass_GraphicGroup*>(list->ElementAt(i));
        // A group that is itself selected is copied whole, so the state of its children does not
        // matter. For other groups the direct children are looked at, and one selected child is
        // enough to leave with CanCopy still false.
        if (!group || group->IsSelected(layer, all)) continue;
        for (int c = 0; c < group->ChildCount(); ++c)
            if (group->Child(c)->IsSelected(layer, all)) return;
    }
    CanCopy = true;
}

// The own format is tested first, so a clipboard holding both it and a PNG counts as a full paste
// and PasteImageOnly stays false.
bool TYGPaintForm::AllowEditPaste(bool& PasteImageOnly) const
{
    PasteImageOnly = false;
    if (!Graphic_CanEdit()) return false;
    const QMimeData* data = ClipboardData();
    if (!data) return false;
    if (data->hasFormat(TQuarvoGraphicEditing::GraphicClipboardFormat())) return true;
    // A picture from another program (the metafile of other systems).
    if (data->hasFormat(QStringLiteral("image/png")) || data->hasFormat(QStringLiteral("image/svg+xml"))) {
        PasteImageOnly = true;
        return true;
    }
    return false;
}

bool TYGPaintForm::AllowEditAll() const
{
    return Graphic_CanEdit() && FGraphic->GraphicObjects()->Count() > 0;
}

// Arranging places frames relative to one another, hence at least two selected groups of the frame
// type.
bool TYGPaintForm::AllowArangeNN() const
{
    return Graphic_CanEdit() && GraphicEditing(*FGraphic).G4_CountSelectedGroupsByType(YLOT_SObjectFrame) > 1;
}

// This query and the ones after it that ask the document directly test FGraphic first, so they
// answer false with no document bound. They do not consult Graphic_CanEdit themselves.
bool TYGPaintForm::CanCreateGroup() const
{
    return FGraphic && GraphicEditing(*FGraphic).CanCreateGroup();
}

bool TYGPaintForm::CanDestroyGroup() const
{
    return FGraphic && GraphicEditing(*FGraphic).CanDestroyGroup();
}

bool TYGPaintForm::CanJoinGroups() const
{
    return FGraphic && GraphicEditing(*FGraphic).CanJoinGroups();
}

bool TYGPaintForm::CanSelectEqual() const
{
    return FGraphic && GraphicEditing(*FGraphic).CanSelectEqual();
}

bool TYGPaintForm::CanDoBackStep() const
{
    return FGraphic && GraphicEditing(*FGraphic).AllowBack();
}

bool TYGPaintForm::CanDoRecall() const
{
    return FGraphic && GraphicEditing(*FGraphic).AllowRecall();
}

bool TYGPaintForm::IsSignGraphic() const
{
    return FGraphic && GraphicOperations(*FGraphic).IsSignGraphic();
}

void TYGPaintForm::ShowAsciiSignDef()
{
    if (!IsSignGraphic()) return;
    QStringList lines;
    if (!GraphicOperations(*FGraphic).CreateSignFromGraphic(lines)) return;
    ShowMemoDlg(2838, lines, 459, 331);
}

// A missing document, no master cross, or one that is not a section all end as a null pointer and
// answer false. One point is not yet a line, so two are needed.
bool TYGPaintForm::Graphic_HasSectionLine() const
{
    const auto* section = FGraphic ? dynamic_cast<const TYClass_Section*>(FGraphic->MasterCross()) : nullptr;
    return section && section->SectionPoints()->Count() > 1;
}

bool TYGPaintForm::SelectedElementHasType(quint16 Type) const
{
    return FGraphic && GraphicEditing(*FGraphic).G4_SelectedElementHasType(Type);
}

bool TYGPaintForm::SelectedElementIsFrame() const
{
    return SelectedElementHasType(YLOT_SObjectFrame) || SelectedElementHasType(YLOT_MObjectFrame);
}

// ---- Selection ------------------------------------------------------------------------------------

void TYGPaintForm::SelectAll()
{
    if (!FGraphic) return;
    {
        // The inner scope closes the draw bracket before the selection is reported and the surface
        // repainted. The same pattern recurs in the commands below.
        TScreenDraw bracket(*this);
        GraphicEditing(*FGraphic).SetFullSelection(nullptr, nullptr, true);
    }
    GraphicEditing(*FGraphic).G4_SelectionChangedSelectUnknown();
    FullScreenRedraw();
}

void TYGPaintForm::UnSelectAll()
{
    if (!FGraphic) return;
    {
        TScreenDraw bracket(*this);
        GraphicEditing(*FGraphic).UI_UnselectAll();
    }
    FullScreenRedraw();
}

// Clears the old selection first, then selects Element. Null, or an element without a basic
// object, therefore works as a plain unselect.
void TYGPaintForm::SetSelectionToThisElement(TYClass_GraphicElementar* Element)
{
    if (!FGraphic) return;
    TScreenDraw bracket(*this);
    GraphicEditing(*FGraphic).UI_UnselectAll();
    FullScreenRedraw();
    if (!Element || !Element->GetBasic()) return;
    const quint8 layer = Element->GetBasic()->Layer();
    // While a single layer is active, selection is judged against that layer, so the active layer
    // follows the element before it is selected. With layer 2 active and an element on layer 5,
    // layer 5 becomes active. With all layers enabled nothing is switched.
    if (!FGraphic->LAYER_AllEnabled() && layer != FGraphic->ActLayer()) {
        FGraphic->GraphicLayers()->SetActLayer(layer);
        GraphicEditing(*FGraphic).G4_ShowActLayer();
    }
    GraphicEditing(*FGraphic).SetSelectionToThis(Element);
}

// Moves the selection one level up, from an element to the group that holds it. GoHome, or having
// no selected element, clears the selection instead.
void TYGPaintForm::PropUpper(bool GoHome)
{
    if (!FGraphic) return;
    TYClass_GraphicElementar* selected = GraphicEditing(*FGraphic).G4_SelectedElement();
    if (GoHome || !selected) {
        UnSelectAll();
        return;
    }
    // The group may be the direct parent or one step further up, behind an object that is not a
    // graphic element, so the grandparent is tried when the first cast fails.
    auto* group = dynamic_cast<TYClass_GraphicElementar*>(selected->ParentQuarvo);
    if (!group && selected->ParentQuarvo)
        group = dynamic_cast<TYClass_GraphicElementar*>(selected->ParentQuarvo->ParentQuarvo);
    // Just a group is accepted as the upper level. For a top-level element null is passed, which
    // leaves nothing selected.
    SetSelectionToThisElement(dynamic_cast<TYClass_GraphicGroup*>(group) ? group : nullptr);
}

void TYGPaintForm::LayerSetting()
{
    UnSelectAll();
}

void TYGPaintForm::SelectEqualObj()
{
    if (!FGraphic) return;
    // The type mask is taken from the present selection before anything is changed; zero means
    // there is nothing to match, and the selection stays as it is.
    const quint16 types = GraphicEditing(*FGraphic).G4_GetEqualSelectedObjects();
    if (types == 0) return;
    {
        TScreenDraw bracket(*this);
        GraphicEditing(*FGraphic).G4_SelectEqualObjects(nullptr, nullptr, types);
    }
    FullScreenRedraw();
}

void TYGPaintForm::SelectionChangedSelectUnknown()
{
    if (FGraphic) GraphicEditing(*FGraphic).G4_SelectionChangedSelectUnknown();
}

// ---- Editing --------------------------------------------------------------------------------------

void TYGPaintForm::DeleteSelected(bool FromCut)
{
    // Refused while a polyline is being drawn, as in Duplicate, so the element list does not
    // change under the unfinished line.
    if (!FGraphic || YLObjType == YLOT_DrawPolyLine) return;
    {
        TScreenDraw bracket(*this);
        GraphicEditing(*FGraphic).DeleteGraphicElements(-1, FromCut);
    }
    InvalidateGraphic(0);
    FullScreenRedraw();
    PostMessage(2, 0);
}

void TYGPaintForm::Duplicate()
{
    if (!FGraphic || YLObjType == YLOT_DrawPolyLine) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on return and on an exception alike. Override cursors form a stack in
    // Qt, so each set needs exactly one restore.
    struct TCursor {
        ~TCursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    {
        TScreenDraw bracket(*this);
        // Emptied first so that the area left by an earlier command is not carried into this one;
        // Clone receives it by reference.
        InvRect = TIntRect();
        GraphicEditing(*FGraphic).Clone(&FScreenWorld, InvRect);
    }
    DropDragImage();
    RectRedraw();
    FullScreenRedraw();
    PostMessage(2, 0);
}

void TYGPaintForm::DeleteKnoten()
{
    if (!FGraphic) return;
    {
        TScreenDraw bracket(*this);
        InvRect = TIntRect();
        GraphicEditing(*FGraphic).DeleteActKnoten(InvRect);
    }
    DropDragImage();
    FullScreenRedraw();
}

void TYGPaintForm::Fixieren(bool DoBackStreaming)
{
    if (!FGraphic) return;
    GraphicEditing(*FGraphic).FixSelectedObjects(DoBackStreaming);
    FullScreenRedraw();
}

void TYGPaintForm::UnFixieren(bool DoBackStreaming)
{
    if (!FGraphic) return;
    GraphicEditing(*FGraphic).UnFixSelectedObjects(DoBackStreaming);
    FullScreenRedraw();
}

void TYGPaintForm::FixGroup()
{
    if (!FGraphic) return;
    GraphicEditing(*FGraphic).EnableDisableGroupElements(false);
    InvalidateGraphic(0);
}

void TYGPaintForm::UnFixGroup()
{
    if (!FGraphic) return;
    GraphicEditing(*FGraphic).EnableDisableGroupElements(true);
    InvalidateGraphic(0);
}

// Does the move and the alignment check within one bracket. The alignment lines are checked just
// after a real move, and if nothing moved the method leaves without repainting.
void TYGPaintForm::KeyboardMoveSelected(qint32 X, qint32 Y)
{
    if (!FGraphic) return;
    QRegion region;
    bool moved = false;
    {
        TScreenDraw bracket(*this);
        moved = GraphicEditing(*FGraphic).UI_KeyboardMoveSelectedObjects(X, Y, region);
        if (moved) GraphicEditing(*FGraphic).UI_CheckShowPositionAligns();
    }
    if (!moved) return;
    DropDragImage();
    viewport()->update(region);
    FullScreenRedraw();
}

void TYGPaintForm::UnDrawPositionAligns()
{
    // Leaves early when no alignment lines are shown, which spares a full repaint on calls that
    // have nothing to remove.
    if (!FGraphic || !FGraphic->UI_HasDrawPositionAligns()) return;
    FGraphic->PositionAlignEdges = TYL_PositionAlignEdges();
    FullScreenRedraw();
}

bool TYGPaintForm::AssignPropsFromPalette()
{
    if (!FGraphic) return false;
    const bool assigned = GraphicEditing(*FGraphic).AssignPropsFromPalette();
    if (assigned) InvalidateGraphic(0);
    return assigned;
}

void TYGPaintForm::ArangeNN()
{
    if (FGraphic && GraphicEditing(*FGraphic).DoArangeNN()) {
        DropDragImage();
        FullScreenRedraw();
    }
}

namespace {

// Shared frame for the order and group commands: empty InvRect, run the operation inside the
// bracket, then drop the drag image and repaint the rectangle. The operation gets InvRect itself,
// not a copy, so what it writes there is in place for RectRedraw. Callers check FGraphic
// beforehand, because the operations dereference it.
template <typename F>
void WithInvRect(TYGPaintForm& Form, F Operation)
{
    Form.InvRect = TIntRect();
    {
        TScreenDraw bracket(Form);
        Operation(Form.InvRect);
    }
    Form.DropDragImage();
    Form.RectRedraw();
}

}  // namespace

void TYGPaintForm::ArangeForward()
{
    // The lambda captures the form by pointer, which holds because WithInvRect runs it before
    // returning and does not store it.
    if (FGraphic)
        WithInvRect(*this, [this](TIntRect& R) { GraphicEditing(*FGraphic).OBJECTS_ArangeForward(R); });
}

void TYGPaintForm::ArangeBackward()
{
    if (FGraphic)
        WithInvRect(*this, [this](TIntRect& R) { GraphicEditing(*FGraphic).OBJECTS_ArangeBackward(R); });
}

void TYGPaintForm::ArangeLayerForward()
{
    if (FGraphic)
        WithInvRect(*this,
                    [this](TIntRect& R) { GraphicEditing(*FGraphic).OBJECTS_ArangeLayerForward(R, -1); });
}

void TYGPaintForm::ArangeLayerBackward()
{
    if (FGraphic)
        WithInvRect(*this,
                    [this](TIntRect& R) { GraphicEditing(*FGraphic).OBJECTS_ArangeLayerBackward(R, -1); });
}

void TYGPaintForm::CreateGroup()
{
    if (FGraphic) WithInvRect(*this, [this](TIntRect& R) { GraphicEditing(*FGraphic).CreateGroup(R); });
}

void TYGPaintForm::DestroyGroup()
{
    if (FGraphic) WithInvRect(*this, [this](TIntRect& R) { GraphicEditing(*FGraphic).DestroyGroup(R); });
}

void TYGPaintForm::JoinGroups()
{
    if (FGraphic) WithInvRect(*this, [this](TIntRect& R) { GraphicEditing(*FGraphic).JoinGroups(R); });
}

// ---- Clipboard ------------------------------------------------------------------------------------

namespace {

// The picture resolution of a copy, and its largest side in pixels.
constexpr int kCopyDpi = 150;
constexpr int kMaxCopyPixels = 4096;

// The top-level elements a copy draws: the selected ones, or all.
std::vector<TYClass_GraphicElementar*> CopiedElements(TYClass_Graphic& Doc, bool All, TIntRect& Extent)
{
    // Collects the elements in list order, which DrawCopied keeps when drawing, and builds their
    // common extent along the way. If nothing qualifies, the list is empty and Extent stays a
    // default rectangle, so callers test the list first.
    std::vector<TYClass_GraphicElementar*> elements;
    const quint8 layer = Doc.ActLayer();
    const bool allLayers = Doc.LAYER_AllEnabled();
    TYClass_GraphicObjects* list = Doc.GraphicObjects();
    Extent = TIntRect();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (!All && !e->IsSelected(layer, allLayers)) continue;
        const TIntRect& r = e->Runtime.ExtR;
        // The corners may come in either order, and the union below needs the smaller value in
        // Left and Top. Left 300 and Right 100 become 100 and 300.
        const TIntRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                         std::max(r.Top, r.Bottom)};
        // The first element replaces the extent outright, so the default rectangle does not take
        // part in the union. Elements spanning 500 to 700 and 650 to 900 give 500 to 900.
        if (elements.empty())
            Extent = n;
        else
            Extent = {std::min(Extent.Left, n.Left), std::min(Extent.Top, n.Top),
                      std::max(Extent.Right, n.Right), std::max(Extent.Bottom, n.Bottom)};
        elements.push_back(e);
    }
    return elements;
}

void DrawCopied(TYClass_Graphic& Doc, const std::vector<TYClass_GraphicElementar*>& Elements, TQuarvoDC& DC,
                const TWO_System& World, TYL_DestType Dest)
{
    TYL_DrawOptions options;
    InitDrawOptions(Doc.ActLayer(), options);
    options.OutDest = Dest;
    options.DrawGroup = true;
    options.OnlyLayer = -1;
    options.UsePrj = true;
    for (TYClass_GraphicElementar* e : Elements) {
        // An element that cannot draw is left out of the picture.
        try {
            e->CheckDraw(&DC, nullptr, World, options);
        } catch (...) {
        }
    }
}

}  // namespace

// Works in two stages. The document first does its own copy; with MetaObj set, the extent of the
// copied elements is then drawn as PNG and SVG, and the clipboard is filled again with both
// pictures plus the own format if it is there. An early return in the second stage leaves the
// result of the first in place.
void TYGPaintForm::DoCopyToClipboard(bool QuarvoObj, bool MetaObj, bool CopyAll)
{
    if (!FGraphic) return;
    {
        TScreenDraw bracket(*this);
        GraphicEditing(*FGraphic).IntCopyToClipboard(QuarvoObj, MetaObj, CopyAll);
    }
    if (!MetaObj) return;
    // The pictures other programs paste: a PNG and an SVG drawing of what
    // was copied, beside the own format.
    TIntRect extent;
    const std::vector<TYClass_GraphicElementar*> elements = CopiedElements(*FGraphic, CopyAll, extent);
    if (elements.empty()) return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = app ? app->clipboard() : nullptr;
    if (!clipboard) return;
    // A vertical or horizontal line has no width or height; at least 1 keeps the divisions below
    // from dividing by zero.
    const double w = std::max(1, extent.Right - extent.Left);
    const double h = std::max(1, extent.Bottom - extent.Top);
    // World units are 0.1 mm.
    const double scale = std::min({kCopyDpi / 254.0, kMaxCopyPixels / w, kMaxCopyPixels / h});
    const QSize pixels(std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale))));
    // setMimeData replaces the whole clipboard content, so everything to be offered is gathered in
    // one new object. The own format has to be read out of the old data before that call.
    auto data = std::make_unique<QMimeData>();
    if (const QMimeData* own = clipboard->mimeData();
        own && own->hasFormat(TQuarvoGraphicEditing::GraphicClipboardFormat()))
        data->setData(TQuarvoGraphicEditing::GraphicClipboardFormat(),
                      own->data(TQuarvoGraphicEditing::GraphicClipboardFormat()));
    {
        TQuarvoImageDC dc(pixels, kCopyDpi);
        // The last pixel is the size minus one: a picture 1500 wide runs from 0 to 1499. Bottom,
        // the larger value after normalising, is paired with the last row and Top with row 0.
        const TWO_System world(extent.Left, extent.Bottom, extent.Right, extent.Top, 0, pixels.height() - 1,
                               pixels.width() - 1, 0, true, Center);
        DrawCopied(*FGraphic, elements, dc, world, YLDT_Screen);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        dc.Finish().save(&buffer, "PNG");
        data->setData(QStringLiteral("image/png"), png);
    }
    {
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        // Tenths of a millimetre to millimetres: 2540 units are 254 mm, which at 300 dpi make 3000
        // device units for the width below. The pixel limit of the PNG does not apply here.
        const QSizeF mm(w / 10.0, h / 10.0);
        const int dpi = 300;
        TQuarvoSvgDC dc(buffer, mm, dpi);
        const qint32 sw = std::max(1, int(std::lround(w / 254.0 * dpi)));
        const qint32 sh = std::max(1, int(std::lround(h / 254.0 * dpi)));
        const TWO_System world(extent.Left, extent.Bottom, extent.Right, extent.Top, 0, sh - 1, sw - 1, 0,
                               true, Center);
        DrawCopied(*FGraphic, elements, dc, world, YLDT_Printer);
        // The drawing has to be finished before the bytes are taken, since the device writes
        // through the buffer into svg.
        dc.Finish();
        data->setData(QStringLiteral("image/svg+xml"), svg);
    }
    // The clipboard takes ownership of the data, hence the release.
    clipboard->setMimeData(data.release());
}

bool TYGPaintForm::PasteFromClipboard()
{
    // The size is tested before the draw bracket opens and before the document reads the block. A
    // block of exactly kMaxPasteBytes still passes.
    if (!FGraphic) return false;
    // A block larger than any drawing of this program is not read at all.
    if (const QMimeData* data = ClipboardData();
        data && data->hasFormat(TQuarvoGraphicEditing::GraphicClipboardFormat()) &&
        data->data(TQuarvoGraphicEditing::GraphicClipboardFormat()).size() > kMaxPasteBytes)
        return false;
    bool pasted = false;
    {
        TScreenDraw bracket(*this);
        pasted = GraphicEditing(*FGraphic).UI_PasteFromClipboard();
    }
    if (pasted) {
        DropDragImage();
        viewport()->update();
    }
    return pasted;
}

// ---- Undo and redo --------------------------------------------------------------------------------

QString TYGPaintForm::GetBackStepMenuName() const
{
    return FGraphic ? GraphicEditing(*FGraphic).GetBackStepMenuName() : GetResString(1667);
}

// ActStep is one more than the index of the present state, so the state before it lies at ActStep
// - 2. With ActStep 3 the present state is step 2 and step 1 is loaded, after which ActStep is 2.
// Below 2 there is no earlier state.
void TYGPaintForm::RestoreFromBackStream()
{
    if (!FGraphic || !FGraphic->BackSteps || FInBackRestore) return;
    const qint32 n = FGraphic->BackSteps->ActStep;
    if (n < 2) return;
    GetFromBackStream(n - 2);
}

// The counterpart of RestoreFromBackStream: the step after the present one has index ActStep. With
// ActStep 2 and four steps, step 2 is loaded and ActStep becomes 3. When ActStep equals the count,
// there is nothing to redo.
void TYGPaintForm::RecallFromBackStream()
{
    if (!FGraphic || !FGraphic->BackSteps || FInBackRestore) return;
    const qint32 n = FGraphic->BackSteps->ActStep;
    if (n >= FGraphic->BackSteps->Count()) return;
    GetFromBackStream(n);
}

void TYGPaintForm::GetFromBackStream(qint32 Position)
{
    if (FInBackRestore || !FGraphic || FGraphic->IsQuickLayout()) return;
    if (!FGraphic->BackSteps || Position < 0 || Position >= FGraphic->BackSteps->Count()) return;
    // Blocks a second restore from starting while this one runs, for instance through a message
    // posted or handled along the way.
    FInBackRestore = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Clears the flag and the wait cursor on every way out, including the early return and
    // exceptions. Otherwise one failed restore would block undo and redo from then on.
    struct TReset {
        bool& Flag;
        ~TReset()
        {
            Flag = false;
            QApplication::restoreOverrideCursor();
        }
    } reset{FInBackRestore};
    // Everything that can fail happens before the swap: the present
    // document stays bound and undoable until the new one is complete.
    QuarvoPtr<TYClass_Graphic> restored = GraphicEditing(*FGraphic).CreateFromBackStep(Position);
    // Without a restored document the old one stays bound, with its steps and ActStep untouched.
    if (!restored) return;
    restored->SetWindowSink(this);
    restored->CALC_Initialization();

    TYClass_Graphic* old = FGraphic;
    // The history moves to the new document before the old one can be freed, otherwise the steps
    // would go with it. From here on old has no BackSteps.
    restored->BackSteps = std::move(old->BackSteps);
    // Keeps the rule that the present state lies at ActStep - 1, for undo and redo alike.
    restored->BackSteps->ActStep = Position + 1;
    restored->IsBadGraph = true;
    restored->IsChangedGraph = false;
    // File name, new-document mark and layout mark are taken over from the bound document, so a
    // restore does not change them to whatever the step yields.
    restored->SetClassFileName(old->GetClassFileName());
    restored->IsNewGraph = old->IsNewGraph;
    restored->SetIsLayout(old->IsLayout());

    // Worked out before binding, because FOwnedGraphic may differ afterwards and the answer is
    // needed again for the last message.
    const bool inList = FLayoutList && !FOwnedGraphic;
    if (inList) {
        // The position must be looked up while old is still in the list. The new layout goes in at
        // the same index, so the order of the layouts stays as it was.
        const int index = FLayoutList->IndexOfLayout(old);
        // The list takes ownership through the move below, which empties restored, so the plain
        // pointer for binding is taken beforehand.
        TYClass_Graphic* raw = restored.get();
        // Runs before the list frees the old layout, so that the form deals with its bound
        // document while that still exists.
        CheckFreeGraphic();
        FLayoutList->AtFreeLayout(index);
        FLayoutList->AtInsertLayout(index, std::move(restored));
        BindGraphic(nullptr, raw);
    } else {
        BindGraphic(std::move(restored), nullptr);
    }
    FullScreenRedraw();
    PostMessage(grfmsg_ActiveLayer, 0);
    PostMessage(2, 0);
    if (inList) PostMessage(15, 0);
}

void TYGPaintForm::FreezeBackStream()
{
    if (FGraphic) GraphicEditing(*FGraphic).FreezeBackStream();
}

qint32 TYGPaintForm::GetBackStepCount() const
{
    return FGraphic ? FGraphic->GetBackStepCount() : 0;
}

qint64 TYGPaintForm::GetBackStepMemory() const
{
    return FGraphic ? FGraphic->GetBackStepMemory() : 0;
}

// Stores one undo step for the changes made to an element, and none if nothing changed. The
// changed mark is cleared in either case, also when Object is not a graphic element, so old
// changes are not counted for the next object.
void TYGPaintForm::CheckClosePropsElementConnection(TY_Quarvo* Object)
{
    if (!FGraphic) return;
    auto* element = dynamic_cast<TYClass_GraphicElementar*>(Object);
    if (element && FGraphic->IsChangedGraph)
        GraphicEditing(*FGraphic).StoreToBackStream(element->GetObjName() + QLatin1Char(' '), 1520, false);
    FGraphic->IsChangedGraph = false;
}

// ---- Imports and the projection -------------------------------------------------------------------

void TYGPaintForm::ImportPolys()
{
    IQuarvoGraphicEditorDialogs* dialogs = QuarvoGraphicEditorDialogs();
    if (!FGraphic || !dialogs || !Graphic_CanEdit()) return;
    // The dialog works on the document itself; if it reports false, no undo step is stored and
    // nothing is repainted.
    if (!dialogs->ExecuteImportPolyDlg(*FGraphic)) return;
    FGraphic->IsBadGraph = true;
    GraphicEditing(*FGraphic).StoreToBackStream(QString(), 1542, false);
    DropDragImage();
    FullScreenRedraw();
    PostMessage(27, 0);
}

void TYGPaintForm::ImportGOK()
{
    IQuarvoGraphicEditorDialogs* dialogs = QuarvoGraphicEditorDialogs();
    if (!FGraphic || !dialogs || !Graphic_CanEdit()) return;
    if (!dialogs->ExecuteImportGOKDlg(*FGraphic)) return;
    FGraphic->IsBadGraph = true;
    GraphicEditing(*FGraphic).StoreToBackStream(QString(), 1543, false);
    DropDragImage();
    FullScreenRedraw();
}

void TYGPaintForm::ChangePrjSysParams()
{
    IQuarvoGraphicEditorDialogs* dialogs = QuarvoGraphicEditorDialogs();
    if (!FGraphic || !dialogs || !Graphic_CanEdit()) return;
    // The dialog edits a copy: a cancel leaves the page as it was.
    QuarvoPtr<TYClass_GraphicPage> copy = TY_Quarvo::CreateRoot<TYClass_GraphicPage>();
    // The copy is filled from the present page, so the dialog starts with the values in force.
    copy->AssignClass(FGraphic->GraphicPage());
    // Reports the selection when the method is left, after a cancel as well as after the accepted
    // changes have been applied and stored.
    struct TReport {
        TYClass_Graphic* Graphic;
        ~TReport() { GraphicEditing(*Graphic).G4_SelectionChangedSelectUnknown(); }
    } report{FGraphic};
    if (!dialogs->ExecuteProjectionSystemDlg(*copy)) return;
    // The edited parts are assigned one by one into the existing page objects, so the page object
    // itself stays in place. A further part made editable in the dialog needs its own line here.
    FGraphic->GraphicPage()->PageParams()->AssignClass(copy->PageParams());
    FGraphic->GraphicPage()->ProjectionParams()->AssignClass(copy->ProjectionParams());
    // The dialog edits the unit lists too.
    FGraphic->GraphicPage()->PositionUnits()->AssignClass(copy->PositionUnits());
    FGraphic->GraphicPage()->SizeUnits()->AssignClass(copy->SizeUnits());
    // World coordinates depend on the projection, so they are recalculated after the assignments
    // and before the undo step is stored.
    FGraphic->CalcAllWorldCoord();
    FGraphic->IsBadGraph = true;
    GraphicEditing(*FGraphic).StoreToBackStream(QString(), 1541, false);
    DropDragImage();
    FullScreenRedraw();
}

namespace {
// Null until a provider is set, which is why each import and projection command tests it. The
// pointer is not owned here: whoever sets it must keep the object alive, or set null before it
// goes.
IQuarvoGraphicEditorDialogs* gEditorDialogs = nullptr;
}

void SetQuarvoGraphicEditorDialogs(IQuarvoGraphicEditorDialogs* Dialogs)
{
    gEditorDialogs = Dialogs;
}

IQuarvoGraphicEditorDialogs* QuarvoGraphicEditorDialogs()
{
    return gEditorDialogs;
}
