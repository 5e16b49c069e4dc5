// The script templates of the interpolation export: one command script (its
// name, description, the script text and the number format of the
// temporary CSV data it reads), the collection of scripts, the script
// container with the scripter's path and parameter, and the root object of
// "InterpolationTemplates.set" that holds the container. The templates are
// kept and edited only; nothing here runs the scripter.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"

// The number format of the temporary CSV data a script reads.
enum TSurferCSVTempFileFormat : quint8 { sctf_US, sctf_LocalSettings };

#define TYClass_CommandScript_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 2, TY_PropertyString, String, DescriptionText, SetDescriptionText, "DescriptionText")           \
    X(VALUE, 3, TY_PropertyString, String, Script, SetScript, "Script")                                      \
    X(ENUM, 4, TY_PropertyByte, TSurferCSVTempFileFormat, CSVTempFileFormat, SetCSVTempFileFormat,           \
      "CSVTempFileFormat")

class TYClass_CommandScript : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CommandScript, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CommandScript)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 276; }
    // DisplayName, or "Script" while it is empty.
    QString GetUserClassName() const override;
};

#define TYClass_CommandScripts_ITEMS(X) X(COLLECTION, TYClass_CommandScript, "Items")

class TYClass_CommandScripts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CommandScripts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CommandScripts)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    qint32 GetImageIndex() const override { return 277; }
    // "Script assemblage".
    QString GetUserClassName() const override;
    TYClass_CommandScript* Script(int Index) const { return At<TYClass_CommandScript>(Index); }
};

#define TYClass_SurferScriptContainer_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, ScripterPath, SetScripterPath, "ScripterPath")                    \
    X(VALUE, 2, TY_PropertyString, String, ScripterExecuteParam, SetScripterExecuteParam,                    \
      "ScripterExecuteParam")                                                                                \
    X(CHILD_AT, 3, TYClass_CommandScripts, 1, Scripts, "Scripts")

class TYClass_SurferScriptContainer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SurferScriptContainer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SurferScriptContainer)
    static const QString DefaultScripterPath;
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 129; }
    // "Templates".
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
};

#define TYClass_InterpolationExport_ITEMS(X)                                                                 \
    X(CHILD, 1, TYClass_SurferScriptContainer, ScriptContainer, "ScriptContainer")

class TYClass_InterpolationExport : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InterpolationExport, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolationExport)
    void InitProperties() override;

    // "InterpolationTemplates.set" of the configuration folder; empty
    // without a configuration.
    static QString ConfigFileName();
    // Loads the file when it exists (true); a damaged file raises the
    // object stream's error.
    bool InitFromConfig();
    void SaveToConfig();
};
