// The document's quick-view role through the service the quick-view library
// installs: the document library does not know the quick-view classes.
#include "graphics/document/TYClass_Graphic.h"

#include <mutex>

namespace {

struct TQuickViewServiceHolder {
    std::mutex Lock;
    TYClass_Graphic::TQuickViewService Service;
};

TQuickViewServiceHolder& QuickViewService()
{
    static TQuickViewServiceHolder Holder;
    return Holder;
}

TYClass_Graphic::TQuickViewService CurrentQuickViewService()
{
    std::lock_guard lock(QuickViewService().Lock);
    return QuickViewService().Service;
}

}  // namespace

void TYClass_Graphic::SetQuickViewService(TQuickViewService Service)
{
    std::lock_guard lock(QuickViewService().Lock);
    QuickViewService().Service = std::move(Service);
}

void TYClass_Graphic::RefreshQuickViewClassesThroughService()
{
    const TQuickViewService service = CurrentQuickViewService();
    if (service.RefreshClasses) service.RefreshClasses(*this);
}

QString TYClass_Graphic::QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                                bool& FoundSelectors)
{
    FoundSelectors = false;
    const TQuickViewService service = CurrentQuickViewService();
    if (!service.ReplaceSelectorContent) return TranslatedText;
    QString result;
    service.ReplaceSelectorContent(*this, TranslatedText, UseRTFText, result, FoundSelectors);
    return result;
}

TY_Quarvo* TYClass_Graphic::QView_FindSelectorInstance(const QString& SelectorName) const
{
    const TQuickViewService service = CurrentQuickViewService();
    return service.SelectorInstanceByName ? service.SelectorInstanceByName(*this, SelectorName) : nullptr;
}

TY_Quarvo* TYClass_Graphic::QView_GetQVClassHandler(TY_Quarvo* Config) const
{
    const TQuickViewService service = CurrentQuickViewService();
    return service.GetQVClassHandler ? service.GetQVClassHandler(*this, Config) : nullptr;
}
