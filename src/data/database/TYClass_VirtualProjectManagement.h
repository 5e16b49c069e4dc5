// Virtual projects of a database that numbers its locations over the whole
// database (child 18 of its settings): per object type the character field of
// its main table whose value groups the locations into projects.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

#define TYClass_VirtualProjectSetting_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, OTDescriptor, SetOTDescriptor, "OTDescriptor")                    \
    X(VALUE, 2, TY_PropertyString, String, ProjectField, SetProjectField, "ProjectField")

class TYClass_VirtualProjectSetting : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VirtualProjectSetting, TY_Quarvo)
    QUARVO_ITEMS(TYClass_VirtualProjectSetting)
    void InitProperties() override;
    QString GetUserClassName() const override { return OTDescriptor(); }
};

#define TYClass_VirtualProjectSettings_ITEMS(X) X(COLLECTION, TYClass_VirtualProjectSetting, "")

class TYClass_VirtualProjectSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VirtualProjectSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_VirtualProjectSettings)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_VirtualProjectSetting* Setting(int Index) const;
    // The setting of that object type (case ignored), or null.
    TYClass_VirtualProjectSetting* FindSetting(const QString& OTDescriptor) const;
};

#define TYClass_VirtualProjectManagement_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseVirtualProjects, SetUseVirtualProjects, "UseVirtualProjects")   \
    X(CHILD, 2, TYClass_VirtualProjectSettings, VirtualProjectSettings, "")

class TYClass_VirtualProjectManagement : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VirtualProjectManagement, TY_Quarvo)
    QUARVO_ITEMS(TYClass_VirtualProjectManagement)
    void InitProperties() override;
};
