// Virtual projects of a database that numbers its locations over the whole
// database (child 18 of its settings): per object type the character field of
// its main table whose value groups the locations into projects.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>

class TYClass_VirtualProjectSetting : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VirtualProjectSetting, TY_Quarvo)
    void InitProperties() override;
    QString GetUserClassName() const override { return OTDescriptor(); }

    QString OTDescriptor() const { return GetPVString(1); }
    void SetOTDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString ProjectField() const { return GetPVString(2); }
    void SetProjectField(const QString& Value) { SetPVString(2, Value); }
};

class TYClass_VirtualProjectSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VirtualProjectSettings, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_VirtualProjectSetting* Setting(int Index) const;
    // The setting of that object type (case ignored), or null.
    TYClass_VirtualProjectSetting* FindSetting(const QString& OTDescriptor) const;
};

class TYClass_VirtualProjectManagement : public TY_Quarvo {
    QUARVO_CLASS(TYClass_VirtualProjectManagement, TY_Quarvo)
    void InitProperties() override;

    bool UseVirtualProjects() const { return GetPVBoolean(1); }
    void SetUseVirtualProjects(bool Value) { SetPVBoolean(1, Value); }
    TYClass_VirtualProjectSettings* VirtualProjectSettings() const;
};
