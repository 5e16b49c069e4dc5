/*
 * Builds the named layer entries of a section and the ordered collection that holds them.
 * InitProperties sets up each class's items from the list in the header, and
 * GetCollectionClassInfo ties the collection to its entry class. LayerInfos then hands the entries
 * out in collection order.
 */
#include "graphics/logs/section/TYClass_SectionLayerInfos.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_SectionLayerInfo)
QUARVO_ITEMS_IMPL(TYClass_SectionLayerInfo)
QUARVO_CLASS_IMPL(TYClass_SectionLayerInfos)
QUARVO_ITEMS_IMPL(TYClass_SectionLayerInfos)

void TYClass_SectionLayerInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SectionLayerInfo::SetUserClassName(const QString& AName)
{
    SetSectionLayername(AName.isEmpty() ? GetResString(1042) : AName);
}

void TYClass_SectionLayerInfos::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SectionLayerInfos::GetUserClassName() const
{
    return GetResString(3908);
}

void TYClass_SectionLayerInfos::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.CollectionClass = &TYClass_SectionLayerInfo::QClass;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

std::vector<TYClass_SectionLayerInfo*> TYClass_SectionLayerInfos::LayerInfos() const
{
    std::vector<TYClass_SectionLayerInfo*> items;
    // A null from the typed lookup is skipped, so a position in the result can be lower than the
    // collection index.
    for (int i = 0; i < Count(); ++i)
        if (auto* p = CollectionItemClass<TYClass_SectionLayerInfo>(i)) items.push_back(p);
    return items;
}
