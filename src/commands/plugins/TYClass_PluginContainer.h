// The configured plug-ins of "plugins.cfg": the container (the file's root
// object, written without a file header), the list of configurations, one
// configuration (its kind, file, caption, description and who may use it)
// and the display conditions that say on which tree nodes it is offered.
// The container is the method framework's reader of the file.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "ui/main/TY3_PluginReferenz.h"

class TYClass_LocalizeStrings;
class TYClass_UserRestrictions;

#define TYClass_PluginNode_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, AllowOpenMethods, SetAllowOpenMethods, "AllowOpenMethods")         \
    X(ENUM, 2, TY_PropertyByte, TPluginNodeState, DBNodeState, SetDBNodeState, "DBNodeState")                \
    X(VALUE, 3, TY_PropertyByte, Boolean, AvailableOnDatabase, SetAvailableOnDatabase,                       \
      "AvailableOnDatabase")                                                                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, AvailableOnProject, SetAvailableOnProject, "AvailableOnProject")   \
    X(VALUE, 5, TY_PropertyByte, Boolean, AvailableOnObjectQuery, SetAvailableOnObjectQuery,                 \
      "AvailableOnObjectQuery")                                                                              \
    X(VALUE, 6, TY_PropertyByte, Boolean, AvailableOnMESQuery, SetAvailableOnMESQuery,                       \
      "AvailableOnMESQuery")                                                                                 \
    X(VALUE, 7, TY_PropertyByte, Boolean, AvailableOnObject, SetAvailableOnObject, "AvailableOnObject")      \
    X(VALUE, 8, TY_PropertyByte, Boolean, AvailableOnMESPoint, SetAvailableOnMESPoint,                       \
      "AvailableOnMESPoint")                                                                                 \
    X(VALUE, 9, TY_PropertyByte, Boolean, NoOtherMethods, SetNoOtherMethods, "NoOtherMethods")               \
    X(ENUM, 10, TY_PropertyByte, TPluginNodeState, ProjectNodeState, SetProjectNodeState,                    \
      "ProjectNodeState")                                                                                    \
    X(VALUE, 11, TY_PropertyByte, Boolean, WaitForFinish, SetWaitForFinish, "WaitForFinish")

class TYClass_PluginNode : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginNode, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginNode)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 127; }
    // "Display conditions".
    QString GetUserClassName() const override;
};

#define TYClass_PluginConfiguration_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, TPluginType, PluginType, SetPluginType, "PluginType")                        \
    X(VALUE, 2, TY_PropertyString, String, PluginVersion, SetPluginVersion, "PluginVersion")                 \
    X(VALUE, 3, TY_PropertyString, String, RequiredQuarvoVersion, SetRequiredQuarvoVersion,                  \
      "RequiredQuarvoVersion")                                                                               \
    X(VALUE, 4, TY_PropertyString, String, DeveloperKey, SetDeveloperKey, "DeveloperKey")                    \
    X(VALUE, 5, TY_PropertyString, PathString, DLLFile, SetDLLFile, "DLLFile")                               \
    X(VALUE, 6, TY_PropertyByte, Boolean, Active, SetActive, "Active")                                       \
    X(VALUE, 7, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(CHILD, 8, TYClass_PluginNode, PluginNode, "PluginNode")                                                \
    X(VALUE, 9, TY_PropertyString, String, ASMID, SetASMID, "ASMID")                                         \
    X(VALUE, 10, TY_PropertyString, String, ProgID, SetProgID, "ProgID")                                     \
    X(CHILD, 11, TYClass_LocalizeStrings, DescriptionLocalizeStrings, "DescriptionLocalizeStrings")          \
    X(CHILD, 12, TYClass_UserRestrictions, UserRestrictions, "UserRestrictions")

class TYClass_PluginConfiguration : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginConfiguration, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginConfiguration)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 341; }
    // DisplayName, or "untitled" while it is empty.
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;
    // The stored file name: the program-data folder as the root macro.
    QString DLLFileHint() const { return GetPVString(5); }
    // The file named by DLLFile exists; the two assembly kinds also need
    // their assembly ID and class name. The executable kinds need an
    // absolute path that others cannot write: a relative one would depend
    // on the folder the program was started in.
    bool SettingValid() const;
    // The form the method framework keeps a copy of.
    TQuarvoPluginConfiguration MethodConfiguration() const;

    // Run time: the picture in the method image list, -1 until registered.
    qint32 ImageIndex = -1;
};

#define TYClass_PluginConfigurations_ITEMS(X) X(COLLECTION, TYClass_PluginConfiguration, "Items")

class TYClass_PluginConfigurations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PluginConfigurations, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginConfigurations)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    qint32 GetImageIndex() const override { return 45; }
    // "Plugins".
    QString GetUserClassName() const override;
    TYClass_PluginConfiguration* Configuration(int Index) const
    {
        return At<TYClass_PluginConfiguration>(Index);
    }
};

#define TYClass_PluginContainer_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_PluginConfigurations, 1, PluginConfigurations, "PluginConfigurations")

class TYClass_PluginContainer : public TY_Quarvo, public IQuarvoPluginContainer {
    QUARVO_CLASS(TYClass_PluginContainer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PluginContainer)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 70; }
    // "Configure Plugins".
    QString GetUserClassName() const override;
    // The editor's tree shows the list below the container.
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }

    // The configuration folder + "plugins.cfg"; empty without a configuration.
    static QString ConfigFileName();
    // Loads the container from the file when it exists (true); a missing
    // file leaves the list as it is (false). A damaged file raises the
    // object stream's error.
    bool InitFromConfig();
    bool InitFromFile(const QString& FileName);
    // Writes the container to the file, replacing it only once all is written.
    void SaveToConfig();
    void SaveToFile(const QString& FileName);

    // The method framework's reading of the file: every configuration as
    // its copy, SettingValid and the user restriction evaluated; false
    // with the stream's error for a damaged file.
    bool InitFromConfig(const QString& FileName, std::vector<TQuarvoPluginConfiguration>& Configurations,
                        QString& Error) override;
};
