// The layout snippets of a document: the elements of other layout files
// inserted on a layer of their own after every load, taken out before every
// save (by the document) and whenever an entry changes or goes.
#include "graphics/operations/TQuarvoGraphicOperations.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <algorithm>

namespace {

// Message for a file refused because it is this document or is already being inserted; the quoted
// file name is passed in as its argument.
constexpr quint16 kAlreadyIntegrated = 2003;
constexpr quint16 kErrorMessageFrom = 2015;
// Snippets inside snippets, at most this deep: each level loads its files
// again for every place that names them, so that a file can make the loads
// grow as a power of the depth without any cycle (hard links, many entries).
constexpr qsizetype kMaxSnippetDepth = 8;

// Two element types count as frames. Frames are merged into one another on insertion, while other
// elements are simply moved.
bool IsFrame(const TYClass_GraphicElementar& E)
{
    return E.ElementType() == YLOT_SObjectFrame || E.ElementType() == YLOT_MObjectFrame;
}

// Looks at the top level only, in list order, and does not search inside groups. Returns null when
// the list holds no frame, in which case the insertion adopts the first frame a snippet brings.
TYClass_GraphicGroup* FirstFrame(const TY_Quarvo& List)
{
    for (int i = 0; i < List.Count(); ++i)
        if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(List.At(i)); e && IsFrame(*e))
            return dynamic_cast<TYClass_GraphicGroup*>(e);
    return nullptr;
}

TIntRect PositionRect(const TYClass_GraphicElementar& E)
{
    // Turns position and size into edges, so that two rectangles can be united with min and max: x
    // 10 and width 100 give Left 10 and Right 110.
    const TYClass_GraphicBasic* b = E.GetBasic();
    return {b->XPos(), b->YPos(), b->XPos() + b->XWide(), b->YPos() + b->YWide()};
}

// The files being inserted on this thread, outermost first: a snippet that
// names one of them would embed itself, also where the owners' entries do
// not tell yet (a cycle below the top document).
thread_local QStringList InsertingFiles;

// Keeps a file name in InsertingFiles for the length of a scope. The destructor also runs when a
// load throws, so a failed snippet does not stay listed and block later insertions.
class TInsertingFile {
public:
    explicit TInsertingFile(const QString& Name) { InsertingFiles.append(Name); }
    // Removes the last name without looking at it, which is right only while the objects are
    // destroyed in reverse order of creation, as nested scopes do.
    ~TInsertingFile() { InsertingFiles.removeLast(); }
    // A copy would remove a second name that it never added.
    TInsertingFile(const TInsertingFile&) = delete;
    TInsertingFile& operator=(const TInsertingFile&) = delete;
};

// "Error message from: "<file>":" and the message below, into the messages of
// the snippet the document collects them for.
void AddSnippetMessage(TYClass_Graphic& Graphic, const QString& Message)
{
    auto* reference = dynamic_cast<TYClass_EmbeddedLayout*>(Graphic.EmbeddedLayoutReference());
    // With no reference set there is nowhere to collect the text, and the message is dropped.
    if (!reference) return;
    reference->AddMessage(GetResString(kErrorMessageFrom) + QStringLiteral(": \"") +
                          Graphic.GetClassFileName() + QStringLiteral("\":\n") + Message);
}

// Every element of the list on that layer freed, also inside groups.
void FreeElementsOnLayer(TY_Quarvo& List, qint32 Layer)
{
    // Runs backwards so that freeing an item does not shift the ones still to be visited.
    for (int i = List.Count() - 1; i >= 0; --i) {
        auto* e = dynamic_cast<TYClass_GraphicElementar*>(List.At(i));
        if (!e) continue;
        if (e->ElementLayer() == Layer) {
            List.FreeCollectionItem(e);
            // The element is gone here, and a group has taken its children with it, so it must not
            // be used for the group check below.
            continue;
        }
        // A group on another layer stays but may hold snippet elements: the layout's frame takes
        // over the children of a snippet's frame.
        if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(e))
            FreeElementsOnLayer(*group->GroupObjects(), Layer);
    }
}

// The first item of From moved into Into (its new parent) at Position, or
// appended when Position is -1.
void MoveFirstItemInto(TY_Quarvo& From, TY_Quarvo& Into, int Position)
{
    // The item always arrives at the end of Into; the lines below then shift it forward if needed.
    // With Into holding A and B, Position 0 gives S, A, B.
    Into.MoveCollectionItemFrom(&From, 0);
    const int last = Into.Count() - 1;
    // An item already in its place needs no shift, for example Position 0 in a list that was empty
    // before.
    if (Position < 0 || Position >= last) return;
    QuarvoPtr<TY_Object> item = Into.AtDelete(last);
    Into.AtInsert(Position, std::move(item));
}

}  // namespace

void RemoveLayoutSnippet(TYClass_Graphic& Graphic, TYClass_EmbeddedLayout& Snippet)
{
    const qint32 layer = Snippet.CurrentLayerNumber;
    // -1 marks a snippet that is not inserted, so a second removal does nothing.
    if (layer == -1) return;
    // Taking run-time elements out is no edit of the document.
    const bool changed = Graphic.IsBadGraph;
    TY_Quarvo& list = *Graphic.GraphicObjects();
    FreeElementsOnLayer(list, layer);
    // Frames that survive the step above can still carry query copies tagged with this layer
    // number when the snippet was merged into them.
    for (int i = 0; i < list.Count(); ++i)
        if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(list.At(i)); e && IsFrame(*e))
            if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(e))
                if (TYClass_YQSingleQueries* queries = group->DATA_FrameQueries())
                    queries->RemoveEmbeddedLayoutQueries(layer);
    Graphic.GraphicLayers()->Layers()->DeleteLayer(layer);
    // Reset only after elements, queries and layer are gone, since all three are found by this
    // number.
    Snippet.CurrentLayerNumber = -1;
    Snippet.ClearMessage();
    if (TYClass_EmbeddedLayouts* children = Snippet.ChildLayouts()) children->FreeAll();
    Graphic.IsBadGraph = changed;
}

void TQuarvoGraphicOperations::LAYOUTSNIPPETS_InsertLayouts()
{
    if (!FGraphic.HasActiveEmbeddedLayouts()) return;
    TYClass_EmbeddedLayouts* list = FGraphic.EmbeddedLayouts();
    for (int i = 0; list && i < list->Count(); ++i) {
        TYClass_EmbeddedLayout* snippet = list->LayoutAt(i);
        // LAYOUTSNIPPETS_InsertLayout sets the reference only when it is null. Without this reset
        // the messages of every later entry would go to the first one.
        FGraphic.SetEmbeddedLayoutReference(nullptr);
        if (snippet && snippet->IsActive()) LAYOUTSNIPPETS_InsertLayout(*snippet);
    }
}

// Loads the snippet's file into a temporary graphic, puts its elements on a new layer and moves
// them into this document. Refusals and failures end up as messages of the snippet instead of
// exceptions, so the caller's loop goes on with the next entry.
void TQuarvoGraphicOperations::LAYOUTSNIPPETS_InsertLayout(TYClass_EmbeddedLayout& Snippet)
{
    Snippet.ClearMessage();
    if (Snippet.LayoutFileName().isEmpty()) return;
    Snippet.RefreshAbsoluteLayoutFileName();
    const QString file = Snippet.AbsoluteFileName();
    auto* owner = dynamic_cast<TYClass_Graphic*>(FGraphic.GetParentClass(TYClass_Graphic::QClass));
    // The outermost document: the owner if this graphic is itself a snippet being loaded,
    // otherwise this graphic.
    TYClass_Graphic& top = owner ? *owner : FGraphic;
    if (!FGraphic.EmbeddedLayoutReference()) FGraphic.SetEmbeddedLayoutReference(&Snippet);
    // Inserted elements are no edit by the user; the flag is put back at the end, also after a
    // failed load.
    const bool changed = FGraphic.IsBadGraph;

    const TYClass_EmbeddedLayouts* topList = top.EmbeddedLayouts();
    // Names compared as files: a link to a folder makes a new name of the
    // same file at every level.
    const bool loading = std::any_of(InsertingFiles.cbegin(), InsertingFiles.cend(),
                                     [&](const QString& f) { return SameLayoutFile(f, file); });
    if (loading || SameLayoutFile(file, FGraphic.GetClassFileName()) ||
        (topList && topList->HasLayoutName(file))) {
        AddSnippetMessage(FGraphic,
                          GetResStringFmt(kAlreadyIntegrated, {QLatin1Char('"') + file + QLatin1Char('"')}));
    } else if (InsertingFiles.size() >= kMaxSnippetDepth) {
        AddSnippetMessage(FGraphic,
                          QStringLiteral("The layout snippet \"%1\" will not be loaded because layout "
                                         "snippets are nested more than %2 deep.")
                              .arg(file)
                              .arg(kMaxSnippetDepth));
    } else {
        // Must be listed before the load below, because snippets inside the file are checked
        // against this list while it loads.
        const TInsertingFile inserting(file);
        // The parent is the top document and not the graphic in between, so that a nested level
        // finds the top one as its owner.
        QuarvoPtr<TYClass_Graphic> source = TY_Quarvo::CreateRuntime<TYClass_Graphic>(&top);
        // Set before loading, so that messages raised for the source graphic have a snippet to go
        // to.
        source->SetEmbeddedLayoutReference(&Snippet);
        try {
            source->LoadFromFileExt(file);
            source->CALC_Initialization();
            if (TYClass_EmbeddedLayouts* children = Snippet.ChildLayouts()) {
                children->FreeAll();
                if (const TYClass_EmbeddedLayouts* own = source->EmbeddedLayouts())
                    children->AssignClass(own);
            }
            source->DATA_ClearObjects();

            TYClass_Layer* layer =
                FGraphic.GraphicLayers()->Layers()->AddNewLayer(Snippet.GetUserClassName());
            const TYClass_EmbeddedLayoutLayer* options = Snippet.LayoutLayer();
            layer->SetOption(TYClass_Layer::lo_EmbeddedLayoutLayer, true);
            layer->SetVisible(options->LayerVisible());
            // The options store what is allowed, the layer what is suppressed, hence the negation
            // here and again in LAYOUTSNIPPETS_LayerOptionChanged.
            layer->SetNoScreen(!options->LayerScreen());
            layer->SetNoPrinter(!options->LayerPrinter());
            layer->SetOption(TYClass_Layer::lo_QuickSetting, options->LayerQuickSetting());
            FGraphic.GraphicLayers()->Layers()->CreateVisTab();
            const qint32 number = layer->Number();
            TY_Quarvo& from = *source->GraphicObjects();
            // Done while the elements are still apart from the document's own; once moved, the
            // layer number is what tells them from the rest.
            for (int i = 0; i < from.Count(); ++i)
                if (auto* e = dynamic_cast<TYClass_GraphicElementar*>(from.At(i)))
                    e->ChangeLayer(quint8(number), false);
            // Stored before the first element is moved, so that RemoveLayoutSnippet can still find
            // a partly inserted snippet if a later step throws.
            Snippet.CurrentLayerNumber = number;
            // Fits the source to this document's page size while it still holds all its elements.
            if (Snippet.FitToDestination())
                GraphicEditing(*source).SetNewPage(FGraphic.GetPageSizeX(), FGraphic.GetPageSizeY());

            TY_Quarvo& into = *FGraphic.GraphicObjects();
            TYClass_GraphicGroup* frame = FirstFrame(into);
            int position = 0;
            // Every branch takes item 0 out of the source, by freeing or moving it, which is what
            // ends the loop.
            while (from.Count() > 0) {
                auto* e = dynamic_cast<TYClass_GraphicElementar*>(from.At(0));
                auto* snippetFrame = e && IsFrame(*e) ? dynamic_cast<TYClass_GraphicGroup*>(e) : nullptr;
                if (!e) {
                    from.AtFree(0);
                    continue;
                }
                if (!snippetFrame || !frame) {
                    // In the background, snippet elements go before the document's own and keep
                    // their order: S1 and S2 into A, B give S1, S2, A, B. In the foreground they
                    // are appended.
                    MoveFirstItemInto(from, into, Snippet.ForeGround() ? -1 : position);
                    ++position;
                    // A layout without a frame adopts the snippet's first one; further snippet
                    // frames are then merged into it.
                    if (snippetFrame) frame = snippetFrame;
                    continue;
                }
                // The layout's frame covers both and takes the snippet frame's children.
                const TIntRect a = PositionRect(*frame), b = PositionRect(*snippetFrame);
                // Edges 10 to 110 and 50 to 200 unite to 10 to 200, which is passed on as position
                // 10 and width 190.
                const TIntRect u{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                                 std::max(a.Bottom, b.Bottom)};
                frame->SetElementRectangle({u.Left, u.Top, u.Right - u.Left, u.Bottom - u.Top});
                TY_Quarvo& children = *snippetFrame->GroupObjects();
                TY_Quarvo& target = *frame->GroupObjects();
                for (int index = 0; children.Count() > 0; ++index)
                    MoveFirstItemInto(children, target, Snippet.ForeGround() ? -1 : index);
                target.SetSortIDsByOrder();
                if (Snippet.AddFrameQueries())
                    if (TYClass_YQSingleQueries* queries = snippetFrame->DATA_FrameQueries())
                        if (TYClass_YQSingleQueries* own = frame->DATA_FrameQueries())
                            for (int q = 0; q < queries->Count(); ++q) {
                                TYClass_YQSingleQuery* copy =
                                    own->AddClassCopyToCollection(queries->QueryAt(q));
                                // The tag lets RemoveLayoutSnippet take out these copies and leave
                                // the frame's own queries.
                                copy->EmbeddedLayoutLayer = number;
                            }
                // The snippet's frame is empty by now and its queries are copied, so it can be
                // freed; doing this earlier would leave snippetFrame dangling.
                from.AtFree(0);
            }
            into.SetSortIDsByOrder();
        } catch (...) {
            QStringList lines;
            GetQuarvoErrorLinesReversed(std::current_exception(), lines);
            AddSnippetMessage(FGraphic, lines.join(QLatin1Char('\n')));
        }
    }
    // The snippets' elements came in with their stored flags.
    FGraphic.MarkSelectionListStale();
    FGraphic.IsBadGraph = changed;
    // Nested levels skip this; the summary is built once the outermost insertion is finished.
    if (&top == &FGraphic) Snippet.BuildSummaryMessage();
}

void TQuarvoGraphicOperations::LAYOUTSNIPPETS_RefreshLayouts()
{
    FGraphic.LAYOUTSNIPPETS_RemoveLayouts();
    LAYOUTSNIPPETS_InsertLayouts();
}

// Carries a change made on the run-time layer back into the snippet's options, from which the next
// insertion sets up its new layer. Layers that belong to no snippet match no entry and change
// nothing.
void TQuarvoGraphicOperations::LAYOUTSNIPPETS_LayerOptionChanged(const TYClass_Layer& Layer)
{
    TYClass_EmbeddedLayouts* list = FGraphic.EmbeddedLayouts();
    for (int i = 0; list && i < list->Count(); ++i) {
        TYClass_EmbeddedLayout* snippet = list->LayoutAt(i);
        if (!snippet || snippet->CurrentLayerNumber != Layer.Number()) continue;
        TYClass_EmbeddedLayoutLayer* options = snippet->LayoutLayer();
        options->SetLayerVisible(Layer.Visible());
        options->SetLayerScreen(!Layer.NoScreen());
        options->SetLayerPrinter(!Layer.NoPrinter());
        options->SetLayerQuickSetting(Layer.QuickSetting());
    }
}

void TQuarvoGraphicOperations::LAYOUTSNIPPETS_CheckChanges(const QString& AbsoluteName, bool ReCalculation)
{
    TYClass_EmbeddedLayouts* list = FGraphic.EmbeddedLayouts();
    bool reinserted = false;
    for (int i = 0; list && i < list->Count(); ++i) {
        TYClass_EmbeddedLayout* snippet = list->LayoutAt(i);
        if (!snippet || !snippet->IsActive()) break;
        if (!snippet->DependingOn(AbsoluteName)) continue;
        // The old layer has to go first, because the insertion overwrites CurrentLayerNumber and
        // its elements could then no longer be found.
        RemoveLayoutSnippet(FGraphic, *snippet);
        FGraphic.SetEmbeddedLayoutReference(nullptr);
        LAYOUTSNIPPETS_InsertLayout(*snippet);
        reinserted = true;
    }
    // Recalculates once after the loop, however many snippets were replaced, and not at all when
    // none depended on the file.
    if (reinserted && ReCalculation) FGraphic.FullReCalculation(true);
}
