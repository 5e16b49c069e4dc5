// The loaded ground-description configurations, shared by all objects: each
// loaded once per layer table of the object types, its dictionaries
// registered, its user's style choices kept in the registry.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/TY_Object.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <map>
#include <memory>

class TYClass_DictionaryRegistration;
class TYClass_Dictionary;
class TYClass_FieldDefs;
class TYClass_ObjectTypeDefinitions;
class TYClass_UGL_Conf;

// One loaded configuration.
class TUGLFile : public TObject {
public:
    static QuarvoPtr<TUGLFile> Create(const QString& Descriptor, QuarvoPtr<TYClass_UGL_Conf> Conf);
    QString UGL_Descriptor;
    TYClass_UGL_Conf* UGL_Conf() const { return FConf.get(); }

private:
    TUGLFile() = default;
    ~TUGLFile() override = default;
    QuarvoPtr<TYClass_UGL_Conf> FConf;
};

// The section of a configuration's user settings below the key path.
inline const QString UGLUserSettingsKeyPath = QStringLiteral("ChildWindows\\LOCEDIT");

class TUGLConfigs : public IQuarvoGroundDescriptionConfigs {
public:
    TUGLConfigs() = default;
    virtual ~TUGLConfigs() = default;

    int Count() const { return FFiles.Count(); }
    TUGLFile* File(int Index) const { return FFiles.At(Index); }

    // Ignoring the case of A-Z; null when not loaded.
    TYClass_UGL_Conf* FindUGL(const QString& Descriptor) const;
    // As FindUGL; when not loaded, message 5811 with the expected file in the
    // system library folder (and the error of its last load below it).
    TYClass_UGL_Conf* FindUGLErrorMessage(const QString& Descriptor) const;
    static QString GetUGLFileName(const QString& Folder, const QString& Descriptor);

    // ---- The object types' interface ----
    void Clear() override { ClearConfigs(); }
    void ClearConfigs();
    // A missing or damaged file leaves the configuration unloaded; the error
    // of a damaged one is kept for FindUGLErrorMessage.
    void CheckLoadUGL(const QString& Folder, const QString& Descriptor) override;
    void DeleteUGL(const QString& Descriptor) override;
    QStringList GetGLQVarNames(const QString& Descriptor) const override;
    QString GetGLQVarDictionary(const QString& Descriptor, const QString& VarName) const override;
    // The macros of the configuration's description types, in order; empty
    // when the configuration is not loaded.
    QStringList GetDescriptionTypes(const QString& Descriptor) const override;
    // "<descriptor>:<macro>" of a loaded configuration and one of its
    // description types (the descriptor ignoring case), or the descriptor of
    // a loaded configuration alone; null otherwise. The selection stays valid
    // until the configurations are cleared.
    const TGroundDescriptionSelection* FindSelection(const QString& Name) const override;

    void GetDictionaryList(const QString& Descriptor, QStringList& List, QList<int>* Languages) const;
    // The dictionary of a field of the configuration's layer table, loaded
    // through the registration; null without configuration or registration.
    TYClass_Dictionary* GetDictionary(const QString& UGLDescriptor, const QString& FieldName) const;
    void AddDictionariesToRegistration(TYClass_DictionaryRegistration& Registration) const;
    void RemoveDictionariesFromRegistration(TYClass_DictionaryRegistration& Registration) const;
    // Copies each "*.UGL" of the source folder that the destination lacks or
    // holds strictly older; creates the destination folder.
    static void UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder);
    void AddSpecialTranslationStyleFields(const QString& Descriptor, TYClass_FieldDefs& FieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(const QString& Descriptor, QStringList& List) const;
    void SaveUserSettings(const QString& Descriptor) const;
    void RestoreUserSettings(const QString& Descriptor);
    void RestoreUserSettings();

    // The folder FindUGLErrorMessage names (the system library folder).
    void SetSystemFolder(const QString& Folder) { FSystemFolder = Folder; }
    QString SystemFolder() const { return FSystemFolder; }
    // The error of the last failed load of the descriptor; empty when none.
    QString LastLoadError(const QString& Descriptor) const;

    // Start-up, steps after the dictionary registration file and its
    // run-time dictionaries: the configurations of the definitions' ground
    // description tables, the user settings, their dictionaries.
    TAddConfigurationDictionaries StartupHook(const TYClass_ObjectTypeDefinitions* Definitions,
                                              const QString& SyslibFolder);

private:
    int IndexOf(const QString& Descriptor) const;
    TQuarvoObjectCollectionBase<TUGLFile> FFiles;
    QString FSystemFolder;
    QList<QPair<QString, QString>> FLoadErrors;
    // Handed out by FindSelection; kept until the configurations are cleared.
    mutable std::map<QString, std::unique_ptr<TGroundDescriptionSelection>> FSelections;
};

// The program's registry, installed as the object types' configurations for
// as long as the returned holder lives.
TUGLConfigs* QuarvoUGLConfigs();
class TUGLConfigsInstallation {
public:
    explicit TUGLConfigsInstallation(TUGLConfigs& Configs);
    ~TUGLConfigsInstallation();
    TUGLConfigsInstallation(const TUGLConfigsInstallation&) = delete;
    TUGLConfigsInstallation& operator=(const TUGLConfigsInstallation&) = delete;

private:
    TUGLConfigs* FPrevious;
    IQuarvoGroundDescriptionConfigs* FPreviousInterface;
};
