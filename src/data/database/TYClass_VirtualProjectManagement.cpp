#include "data/database/TYClass_VirtualProjectManagement.h"

#include "core/TQuarvoAttribute.h"

QUARVO_CLASS_IMPL(TYClass_VirtualProjectSetting)
QUARVO_CLASS_IMPL(TYClass_VirtualProjectSettings)
QUARVO_CLASS_IMPL(TYClass_VirtualProjectManagement)

QUARVO_ATTRIBUTES(TYClass_VirtualProjectSetting, {1, "TY_PropertyString", "OTDescriptor"},
                  {2, "TY_PropertyString", "ProjectField"});
QUARVO_ATTRIBUTES(TYClass_VirtualProjectManagement, {1, "TY_PropertyByte", "UseVirtualProjects"});

void TYClass_VirtualProjectSetting::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyString>(1);
    InitProperty<TY_PropertyString>(2);
}

void TYClass_VirtualProjectSettings::InitProperties()
{
    inherited::InitProperties();
    LoadClassCollection(TYClass_VirtualProjectSetting::QClass);
}

void TYClass_VirtualProjectSettings::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_VirtualProjectSetting::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

TYClass_VirtualProjectSetting* TYClass_VirtualProjectSettings::Setting(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_VirtualProjectSetting*>(AtQuarvo(Index));
}

TYClass_VirtualProjectSetting* TYClass_VirtualProjectSettings::FindSetting(const QString& OTDescriptor) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_VirtualProjectSetting* s = Setting(i);
            s && s->OTDescriptor().compare(OTDescriptor, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

void TYClass_VirtualProjectManagement::InitProperties()
{
    inherited::InitProperties();
    InitProperty<TY_PropertyByte>(1);
    InitQuarvoClass<TYClass_VirtualProjectSettings>(2);
}

TYClass_VirtualProjectSettings* TYClass_VirtualProjectManagement::VirtualProjectSettings() const
{
    return static_cast<TYClass_VirtualProjectSettings*>(GetChild(2));
}
