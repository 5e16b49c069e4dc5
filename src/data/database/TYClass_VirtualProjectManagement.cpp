/*
 * Ties three settings classes to their item tables: a management object holds a switch and a
 * collection of settings, which is searched by object type through a range-checked accessor.
 */
#include "data/database/TYClass_VirtualProjectManagement.h"

QUARVO_CLASS_IMPL(TYClass_VirtualProjectSetting)
QUARVO_ITEMS_IMPL(TYClass_VirtualProjectSetting)
QUARVO_CLASS_IMPL(TYClass_VirtualProjectSettings)
QUARVO_ITEMS_IMPL(TYClass_VirtualProjectSettings)
QUARVO_CLASS_IMPL(TYClass_VirtualProjectManagement)
QUARVO_ITEMS_IMPL(TYClass_VirtualProjectManagement)

void TYClass_VirtualProjectSetting::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_VirtualProjectSettings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_VirtualProjectSettings::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call, so that these two values stand whatever it filled in; with a
    // minimum of 0 the collection may be empty.
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

TYClass_VirtualProjectSetting* TYClass_VirtualProjectSettings::Setting(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return QuarvoCast<TYClass_VirtualProjectSetting>(At(Index));
}

TYClass_VirtualProjectSetting* TYClass_VirtualProjectSettings::FindSetting(const QString& OTDescriptor) const
{
    // The first match wins when two settings carry the same type, and an entry for which Setting
    // gives null is skipped.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_VirtualProjectSetting* s = Setting(i);
            s && s->OTDescriptor().compare(OTDescriptor, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

void TYClass_VirtualProjectManagement::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
