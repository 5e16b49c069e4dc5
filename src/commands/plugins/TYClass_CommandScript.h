// The script templates of the interpolation export: one command script (its
// name, description, the script text and the number format of the
// temporary CSV data it reads), the collection of scripts, the script
// container with the scripter's path and parameter, and the root object of
// "InterpolationTemplates.set" that holds the container. The templates are
// kept and edited only; nothing here runs the scripter.
#pragma once

#include "core/TY_ObjectStream.h"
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

class TYClass_InterpolationExport : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_InterpolationExport, TY_Quarvo)
    QUARVO_ITEMS(TYClass_InterpolationExport)
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 338; }
    // "Interpolation".
    QString GetUserClassName() const override;
    // "Quarvo20-InterpolationExport" 3.0, without an older class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    // "InterpolationTemplates.set" of the configuration folder; empty
    // without a configuration.
    static QString ConfigFileName();
    // Whether the templates file exists (kept in ScriptsOK); when it does
    // the object is loaded from it. A file of another kind or of a newer
    // version raises (1633 or 1627 under 1629 and 1686) with nothing
    // loaded. A file older than version 3 is not loaded: the user is asked
    // (10127) whether it may be moved aside to a free ".bak" name, which the
    // question names; any answer but Yes, or a move that fails, raises 1044
    // and leaves the file where it was; after the move the defaults stay.
    bool Prepare();
    // Saves to the templates file, its folder made when missing (2759).
    void UpdateToFile();
    bool ScriptsOK() const { return FScriptsOK; }
    // The ".bak" name an old file is moved to: "<file>.bak", or with a
    // number before the extension while that name is taken.
    static QString FreeBackupName(const QString& AFileName);

private:
    bool FScriptsOK = false;
};
