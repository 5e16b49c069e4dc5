/*
 * Finds a site plan's elements by layer and name, either through a hash filled in one pass or by
 * walking the list for a single name. Both keep the list order and store plain pointers to
 * elements they do not own.
 */
#include "graphics/logs/siteplan/Quarvo_SitePlanElementIndex.h"

#include "core/TY_Quarvo.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

TSitePlanElementIndex::TSitePlanElementIndex(const TY_Quarvo* ElementList, const QSet<qint32>& Layers)
{
    // Without a list the index stays empty, and Of answers with FNone for any name.
    if (!ElementList) return;
    for (int i = 0; i < ElementList->Count(); ++i) {
        auto* e = QuarvoCast<TYClass_GraphicElementar>(ElementList->At(i));
        if (!e || !Layers.contains(e->ElementLayer())) continue;
        const QString name = e->ElementName();
        if (name.startsWith(QLatin1Char('$'))) FByName[name].push_back(e);
    }
}

// The reference points into the index itself, so it must not outlive it. A miss inserts nothing.
const std::vector<TYClass_GraphicElementar*>& TSitePlanElementIndex::Of(const QString& Name) const
{
    const auto it = FByName.constFind(Name);
    return it == FByName.constEnd() ? FNone : it.value();
}

std::vector<TYClass_GraphicElementar*> FindSitePlanElements(const TY_Quarvo* ElementList,
                                                            const QSet<qint32>& Layers, const QString& Name)
{
    std::vector<TYClass_GraphicElementar*> found;
    if (!ElementList || Name.isEmpty()) return found;
    for (int i = 0; i < ElementList->Count(); ++i) {
        auto* e = QuarvoCast<TYClass_GraphicElementar>(ElementList->At(i));
        if (e && Layers.contains(e->ElementLayer()) && e->ElementName() == Name) found.push_back(e);
    }
    return found;
}
