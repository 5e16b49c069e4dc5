// The document's side of the layout snippets: the service the document
// operations library installs, through which the snippets' elements are
// inserted after a load and taken out again before an entry changes.
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"

#include <mutex>

namespace {

// Keeps one set of snippet callbacks for the whole process behind a mutex and lets a document run
// them to insert its layout snippets or to take them out. Callers copy the service under the lock
// and run the callback after the lock is released, so a callback may itself ask for the service or
// install another. A callback that is not set turns the call into no action.
struct TSnippetsServiceHolder {
    std::mutex Lock;
    TYClass_Graphic::TLayoutSnippetsService Service;
};

TSnippetsServiceHolder& SnippetsService()
{
    static TSnippetsServiceHolder Holder;
    return Holder;
}

TYClass_Graphic::TLayoutSnippetsService CurrentSnippetsService()
{
    std::lock_guard lock(SnippetsService().Lock);
    return SnippetsService().Service;
}

}  // namespace

void TYClass_Graphic::SetLayoutSnippetsService(TLayoutSnippetsService Service)
{
    std::lock_guard lock(SnippetsService().Lock);
    SnippetsService().Service = std::move(Service);
}

bool TYClass_Graphic::HasLayoutSnippetsService()
{
    return bool(CurrentSnippetsService().InsertLayouts);
}

TYClass_EmbeddedLayouts* TYClass_Graphic::EmbeddedLayouts() const
{
    // The cast gives null when child 11 is absent or of another class, and callers then treat the
    // document as having no snippets.
    auto* config = dynamic_cast<TYClass_GraphicExtConfig*>(GetChild(11));
    return config ? config->EmbeddedLayouts() : nullptr;
}

void TYClass_Graphic::LAYOUTSNIPPETS_RemoveLayout(TYClass_EmbeddedLayout& Snippet)
{
    const TLayoutSnippetsService service = CurrentSnippetsService();
    if (service.RemoveLayout) service.RemoveLayout(*this, Snippet);
}

void TYClass_Graphic::LAYOUTSNIPPETS_RemoveLayouts()
{
    TYClass_EmbeddedLayouts* list = EmbeddedLayouts();
    for (int i = 0; list && i < list->Count(); ++i)
        if (TYClass_EmbeddedLayout* snippet = list->LayoutAt(i)) LAYOUTSNIPPETS_RemoveLayout(*snippet);
}

void TYClass_Graphic::InsertLayoutSnippetsThroughService()
{
    const TLayoutSnippetsService service = CurrentSnippetsService();
    if (service.InsertLayouts) service.InsertLayouts(*this);
}
