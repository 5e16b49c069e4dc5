// Copy and paste in the program's own format and of pictures of other
// programs, duplicating in place and deleting. Clipboard data is outside
// input: only a list of graphic elements, or a picture that decodes, is
// pasted.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

using QuarvoEditing::AsGroup;
using QuarvoEditing::UniteInto;
using QuarvoEditing::WorldLength;

namespace {

constexpr quint32 kNothingToPasteText = 20951;
// A drawing is pasted as a picture of its own size, at most this many
// pixels a side, so that a declared size cannot exhaust the memory.
constexpr int kMaxDrawingSide = 4096;

// The copies of a duplicate step to the right by a round step of at least
// the world length of 4 pixels.
qint32 DuplicateStep(qint32 FourPixels)
{
    // Each limit lies one below the step it returns, so up to 999 the step is larger than the
    // length: 9 gives 10, but 10 already gives 50. In a view of 15 units per pixel, 4 pixels are
    // 60 units and the step is 100.
    if (FourPixels <= 9) return 10;
    if (FourPixels <= 49) return 50;
    if (FourPixels <= 99) return 100;
    if (FourPixels <= 499) return 500;
    if (FourPixels <= 999) return 1000;
    return 5000;
}

// Marks the document as in its first calculation while it lasts.
class TFirstCalculationScope {
public:
    // The earlier state is read before the flag is set. A scope opened while the flag is already
    // on therefore leaves it on, and the destructor also resets it when an exception ends the
    // block.
    explicit TFirstCalculationScope(TYClass_Graphic& Doc)
        : FDoc(Doc), FWas(Doc.HasGraphicState(gsta_InFirstCalculation))
    {
        FDoc.IncludeGraphicState(gsta_InFirstCalculation);
    }
    ~TFirstCalculationScope()
    {
        if (!FWas) FDoc.ExcludeGraphicState(gsta_InFirstCalculation);
    }
    TFirstCalculationScope(const TFirstCalculationScope&) = delete;
    TFirstCalculationScope& operator=(const TFirstCalculationScope&) = delete;

private:
    TYClass_Graphic& FDoc;
    bool FWas;
};

}  // namespace

QString TQuarvoGraphicEditing::GraphicClipboardFormat()
{
    return QStringLiteral("application/x-CFQuarvoGraph");
}

// Clearing comes before the OwnFormat test, so a call without the own format still leaves the
// clipboard empty, and a failed copy does not leave older content behind. A failure is not
// reported to the caller.
void TQuarvoGraphicEditing::IntCopyToClipboard(bool OwnFormat, bool /*Metafile*/, bool CopyAll)
{
    // Metafile copies are the window's; the clipboard is emptied first.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QClipboard* clipboard = app->clipboard()) clipboard->clear();
    if (!OwnFormat) return;
    try {
        CopySelectionToClipboardStream(CopyAll);
    } catch (const std::exception&) {
        // The clipboard stays without the own format.
    }
}

// Gathers the copies in a temporary list outside the document and writes that list as one block.
// Each top-level element is asked and adds its own share. When none adds anything, an empty list
// is still written, and pasting it succeeds.
void TQuarvoGraphicEditing::CopySelectionToClipboardStream(bool CopyAll)
{
    auto copies = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i)
        list->ElementAt(i)->DoCopyToClipBoard(CopyAll, copies.get());
    TQuarvoStream stream;
    copies->SaveQuarvoClassToStream(stream);
    stream.CopyToClipboardFormat(GraphicClipboardFormat());
}

// Returns a list without null entries, or null for an unusable block. The header is read first to
// check the class, then the stream is rewound and the whole object is loaded. Standard exceptions
// from a short or broken block end here as null, so callers need only test the pointer.
QuarvoPtr<TYClass_GraphicObjects> TQuarvoGraphicEditing::LoadClipboardElements(const QByteArray& Block)
{
    try {
        TQuarvoStream stream(Block);
        {
            TSReader reader(stream);
            if (reader.ReadByte() != ptObject) return nullptr;
            reader.ReadByte();  // the ident
            const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(reader.ReadWord16());
            if (!cls || !cls->InheritsFrom(TYClass_GraphicObjects::QClass)) return nullptr;
        }
        stream.SetPosition(0);
        auto list = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
        list->LoadQuarvoClassFromStream(stream);
        // The paste uses the entries without a null check, so a single empty one rejects the whole
        // list.
        for (int i = 0; i < list->Count(); ++i)
            if (!list->ElementAt(i)) return nullptr;
        return list;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Looks at pictures only when the own format is absent, so a broken own block fails at once and
// does not fall back to a PNG beside it. True means that an undo step was stored, even for an
// empty list. A clipboard without a suitable format returns false silently; unusable data in a
// suitable one also sends the message.
bool TQuarvoGraphicEditing::UI_PasteFromClipboard()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = app ? app->clipboard() : nullptr;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data) return false;
    if (!data->hasFormat(GraphicClipboardFormat())) {
        if (!data->hasFormat(QStringLiteral("image/png")) &&
            !data->hasFormat(QStringLiteral("image/svg+xml")))
            return false;
        QByteArray png =
            ClipboardPicturePng(QStringLiteral("image/png"), data->data(QStringLiteral("image/png")));
        if (png.isEmpty())
            png = ClipboardPicturePng(QStringLiteral("image/svg+xml"),
                                      data->data(QStringLiteral("image/svg+xml")));
        if (PastePicture(png)) return true;
        // A picture that does not decode pastes nothing, and the user is told.
        FGraphic.CurrentElementName = GetResString(kNothingToPasteText) + QLatin1Char('\t');
        FGraphic.SendWindowMessage(1, 0);
        return false;
    }
    QuarvoPtr<TYClass_GraphicObjects> pasted = LoadClipboardElements(data->data(GraphicClipboardFormat()));
    if (!pasted) {
        FGraphic.CurrentElementName = GetResString(kNothingToPasteText) + QLatin1Char('\t');
        FGraphic.SendWindowMessage(1, 0);
        return false;
    }
    // The old selection is cleared before the new elements arrive. The other way round, the
    // selection flags they bring along would be cleared too.
    SetFullSelection(FGraphic.UIScreenDC, FGraphic.UIScreenWorld, false);
    const qint32 offset = WorldLength(FGraphic.UIScreenWorld, 7);
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    {
        TFirstCalculationScope first(FGraphic);
        const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
        // Each pass moves the first entry out of pasted, so the next becomes entry 0 and the order
        // is kept. The loop ends only because MoveCollectionItemFrom removes the entry from its
        // source.
        while (pasted->Count() > 0) {
            TYClass_GraphicElementar* e = pasted->ElementAt(0);
            e->ChangeLayer(FGraphic.ActLayer(), false);
            list->MoveCollectionItemFrom(pasted.get(), e);
            if (!e->IsFixed()) e->MoveBy(offset, offset);
            e->CalcDraw(*dc);
            e->CalcWorldCoord();
        }
    }
    // The pasted elements came in with the flags they were copied with.
    FGraphic.MarkSelectionListStale();
    list->SetSortIDsByOrder();
    FGraphic.IsBadGraph = true;
    FGraphic.SetGRLPagesC();
    G4_SelectionChangedSelectUnknown();
    StoreToBackStream(QString(), 1527, false);
    return true;
}

// Returns PNG bytes, or an empty array for input that cannot be used. A PNG is decoded only as a
// test and handed back unchanged; an SVG is drawn into an image and saved as PNG.
QByteArray TQuarvoGraphicEditing::ClipboardPicturePng(const QString& MimeType, const QByteArray& Bytes)
{
    if (MimeType == QLatin1String("image/png")) {
        QImage probe;
        return probe.loadFromData(Bytes, "PNG") ? Bytes : QByteArray();
    }
    if (MimeType != QLatin1String("image/svg+xml")) return QByteArray();
    QSvgRenderer renderer(Bytes);
    if (!renderer.isValid()) return QByteArray();
    QSize size = renderer.defaultSize();
    if (size.isEmpty()) return QByteArray();
    // Scaling keeps the proportions: 8192 x 2048 becomes 4096 x 1024. The short side of a very
    // flat drawing can drop to 0, as with 10000 x 1, and expandedTo lifts it to 1 so that the
    // image is not null.
    if (size.width() > kMaxDrawingSide || size.height() > kMaxDrawingSide)
        size = size.scaled(kMaxDrawingSide, kMaxDrawingSide, Qt::KeepAspectRatio).expandedTo({1, 1});
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before drawing. The painter's block ends
    // before the save, because the painter must be finished with the image by then.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return QByteArray();
    return png;
}

bool TQuarvoGraphicEditing::PastePicture(const QByteArray& Png)
{
    if (Png.isEmpty()) return false;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    const quint16 classID = QuarvoTableClassID(QStringLiteral("TYClass_DrawPicture"));
    TY_Quarvo* item = classID ? list->AddClassToCollection(classID) : nullptr;
    auto* picture = dynamic_cast<TYClass_DrawPicture*>(item);
    if (!picture) {
        if (item) list->FreeI(item);
        return false;
    }
    // The picture is already in the document's list here. If a step throws, it is freed before the
    // exception goes on, so no half-filled element stays behind.
    try {
        picture->AfterInsert(1000, 1000, 0, FGraphic.ActLayer());
        picture->GetBasic()->SetXPos(0);
        picture->GetBasic()->SetYPos(0);
        TYClass_PictureDataSource* source = picture->Picture()->PictureDataSource();
        source->PictureDataNeeded().SetBytes(Png);
        source->SetPictureType(gpt_mcm);
        source->SetPictureSubType(yifmt_png);
        source->PreparePictureClass();
        picture->SetExtention();
        picture->CalcWorldCoord();
    } catch (...) {
        list->FreeCollectionItem(picture);
        throw;
    }
    list->SetSortIDsByOrder();
    SetFullSelection(FGraphic.UIScreenDC, FGraphic.UIScreenWorld, false);
    picture->SetSelectionFlag(true);
    FGraphic.IsBadGraph = true;
    SetG4_SelectedElement(picture);
    G4_SelectionChangedToOne();
    StoreToBackStream(QString(), 1527, false);
    return true;
}

// Copies selected top-level elements into the document's list and selected children into their own
// group. Rect returns the united extents of the originals, without the copies, and stays empty if
// nothing is selected.
void TQuarvoGraphicEditing::Clone(const TWO_System* World, TIntRect& Rect)
{
    Rect = TIntRect();
    FGraphic.ClearNewUpdateRect();
    const qint32 step = DuplicateStep(WorldLength(World, 4));
    const quint8 layer = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    // Both lists are filled before anything is copied, because copying lengthens the list being
    // walked. A selected group goes into selected only, so its children are not duplicated again
    // inside it.
    std::vector<TYClass_GraphicElementar*> selected;
    std::vector<TYClass_GraphicGroup*> groups;
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (e->IsSelected(layer, all))
            selected.push_back(e);
        else if (TYClass_GraphicGroup* g = AsGroup(e))
            groups.push_back(g);
    }
    for (TYClass_GraphicElementar* e : selected) {
        UniteInto(Rect, e->Runtime.ExtR);
        FGraphic.AddNewUpdateRect(e->Runtime.ExtR);
        // The copy is made while the original is still selected and so arrives selected. If no
        // copy comes back, the original keeps its flag.
        auto* copy = list->AddClassCopyToCollection(e);
        auto* copied = dynamic_cast<TYClass_GraphicElementar*>(copy);
        if (!copied) continue;
        TFirstCalculationScope first(FGraphic);
        copied->MoveBy(step, 0);
        copied->CalcDraw(*dc);
        copied->CalcWorldCoord();
        // The copies become the selection.
        e->SetSelectionFlag(false);
    }
    for (TYClass_GraphicGroup* g : groups) {
        g->ResetMoveStatus();
        std::vector<TYClass_GraphicElementar*> children;
        for (int c = 0; c < g->ChildCount(); ++c)
            if (g->Child(c)->IsSelected(layer, all)) children.push_back(g->Child(c));
        for (TYClass_GraphicElementar* child : children) {
            UniteInto(Rect, child->Runtime.ExtR);
            auto* copied =
                dynamic_cast<TYClass_GraphicElementar*>(g->GroupObjects()->AddClassCopyToCollection(child));
            if (!copied) continue;
            copied->MoveBy(step, 0);
            copied->SetParams();
            child->SetSelectionFlag(false);
        }
        if (!children.empty()) {
            g->GroupObjects()->SetSortIDsByOrder();
            g->CalcDraw(*dc);
            g->CalcWorldCoord();
        }
        g->ResetMoveStatus();
    }
    list->SetSortIDsByOrder();
    FGraphic.IsBadGraph = true;
    FGraphic.SetGRLPagesC();
    StoreToBackStream(QString(), 1523, false);
    G4_SelectionChangedSelectUnknown();
}

// Layer -1 deletes the selection, another value the elements on that layer. A group that is hit
// goes as a whole; in a group that stays, each child is tested and must also allow its deletion.
// If nothing was deleted, the result is false and no undo step is stored.
bool TQuarvoGraphicEditing::DeleteGraphicElements(qint32 Layer, bool FromCut)
{
    FGraphic.ClearNewUpdateRect();
    const quint8 active = FGraphic.ActLayer();
    const bool all = FGraphic.LAYER_AllEnabled();
    auto hit = [&](const TYClass_GraphicElementar& E) {
        return Layer == -1 ? E.IsSelected(active, all) : E.ElementLayer() == Layer;
    };
    bool deleted = false;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    // This loop and the one over the children run backwards, so that removing an item does not
    // shift those still to be visited.
    for (int i = list->Count() - 1; i >= 0; --i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        if (hit(*e)) {
            FGraphic.AddNewUpdateRect(e->Runtime.ExtR);
            e->BeforeUserDelete();
            list->FreeCollectionItem(e);
            deleted = true;
            continue;
        }
        TYClass_GraphicGroup* g = AsGroup(e);
        if (!g) continue;
        bool lost = false;
        for (int c = g->ChildCount() - 1; c >= 0; --c) {
            TYClass_GraphicElementar* child = g->Child(c);
            if (!hit(*child) || !child->CanDeleteInGroup()) continue;
            FGraphic.AddNewUpdateRect(child->Runtime.ExtR);
            child->BeforeUserDelete();
            g->GroupObjects()->FreeCollectionItem(child);
            lost = true;
        }
        if (lost) {
            deleted = true;
            if (!g->CheckFrameElevationChange()) g->ParentUpdate(nullptr, YLPU_Delete);
        }
        g->LEGEND_CalcAfterElementDelete();
    }
    if (!deleted) return false;
    FGraphic.IsBadGraph = true;
    FGraphic.SetGRLPagesC();
    // Elements on other layers may still be selected after a layer is deleted, so that branch
    // works the selection out anew instead of emptying it.
    if (Layer == -1) {
        G4_SelectionChangedUnselectAll();
        StoreToBackStream(QString(), FromCut ? 1522 : 1519, false);
    } else {
        // Deleting a layer is an edit like any other: it can be undone.
        StoreToBackStream(QString(), 1519, false);
        G4_SelectionChangedSelectUnknown();
    }
    return true;
}

// The single selected element comes first, even if another lies above it; then the top-level items
// are tried from the last to the first. Either way the type must be in Types and the point inside
// the extent.
TYClass_GraphicElementar* TQuarvoGraphicEditing::DragOver(const TWO_System& World, QPoint Point, bool& Accept,
                                                          TYL_OTypes Types) const
{
    Accept = false;
    const QPoint p(qint32(std::lround(World.ConXW(Point.x()))), qint32(std::lround(World.ConYW(Point.y()))));
    auto contains = [&](const TYClass_GraphicElementar& E) {
        // The edges of an extent may come in either order, so min and max sort them. A point on an
        // edge counts as inside.
        const TIntRect& r = E.Runtime.ExtR;
        return InOTypes(Types, E.ElementType()) && p.x() >= std::min(r.Left, r.Right) &&
               p.x() <= std::max(r.Left, r.Right) && p.y() >= std::min(r.Top, r.Bottom) &&
               p.y() <= std::max(r.Top, r.Bottom);
    };
    TYClass_GraphicElementar* target = nullptr;
    if (TYClass_GraphicElementar* single = G4_SelectedElement(); single && contains(*single)) target = single;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = list->Count() - 1; i >= 0 && !target; --i)
        if (contains(*list->ElementAt(i))) target = list->ElementAt(i);
    Accept = target != nullptr;
    return target;
}

bool TQuarvoGraphicEditing::AssignPropsFromPalette()
{
    if (!FGraphic.CanEdit()) return false;
    bool changed = false;
    // The call stands to the left of ||, so it runs for each selected element. With changed in
    // front, the first success would skip the rest.
    for (TYClass_GraphicElementar* e : FGraphic.GraphicObjects()->AllElements())
        if (e->IsSelected(FGraphic.ActLayer(), FGraphic.LAYER_AllEnabled()))
            changed = e->AssignPropsFromPalette() || changed;
    if (!changed) return false;
    FGraphic.IsBadGraph = true;
    StoreToBackStream(QString(), 1528, false);
    return true;
}
