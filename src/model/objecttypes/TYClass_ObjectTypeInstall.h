// What installing, copying and removing object types needs besides the
// definitions: the entries a package scan finds, the options of the scan,
// and the services of later subsystems (dictionaries, ground-description
// configurations, sign and symbol libraries) that their owners install at
// start-up. Without a service the answer is that of one holding nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One object type found in a package ("LTPDEF.SYS" under a source folder).
struct TObjectTypeEntry {
    QString SourceDir;  // the package folder
    QString LTPName;    // display name
    QString LTPDesc;    // descriptor
    QString LinkInfo;
    QString VersionStr;
    bool Enabled = true;
    bool Checked = false;
};

// The entries of one source; owns them (the tree's nodes point at them).
class TObjectTypeEntries {
public:
    TObjectTypeEntry* Add(TObjectTypeEntry Entry)
    {
        FItems.push_back(std::make_unique<TObjectTypeEntry>(std::move(Entry)));
        return FItems.back().get();
    }
    // The first entry of that descriptor (letters a-z ignoring case), or null.
    TObjectTypeEntry* FindEntry(const QString& ADescriptor) const;
    int Count() const { return int(FItems.size()); }
    TObjectTypeEntry* Entry(int Index) const { return FItems[size_t(Index)].get(); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TObjectTypeEntry>> FItems;
};

// The options of BuildObjectTypesTV; bit n for the member of ordinal n.
enum LTPBuildTypeOption : quint8 {
    bt_SelectLTP = 0,
    bt_DisplayOnlySelected = 1,
    bt_InstallFromWeb = 2,
    bt_ExportLTP = 3,
};
using LTPBuildType = quint32;
constexpr LTPBuildType LTPBuild(LTPBuildTypeOption o)
{
    return LTPBuildType(1) << o;
}

// The options of a dictionary load (LoadObjectTypeDictionaries, the
// database's DICTIONARY_* members); bit n for the member of ordinal n.
enum TDictionaryLoadOption : quint8 {
    dilopt_CheckObjectTypeInstalled = 0,
    dilopt_LoadTabsDictionaries = 1,
    dilopt_IgnoreException = 2,
    dilopt_IgnoreSGNSYM = 3,
};
using TDictionaryLoadOptions = quint32;
constexpr TDictionaryLoadOptions DictionaryLoadOption(TDictionaryLoadOption o)
{
    return TDictionaryLoadOptions(1) << o;
}

// The dictionary registration an installation copies into or a removal
// takes from: the dictionary file is the descriptor + ".YSD" in the folder.
class IQuarvoObjectTypeDictionaryFiles {
public:
    virtual ~IQuarvoObjectTypeDictionaryFiles() = default;
    virtual bool IsRegistered(const QString& ADictionary) const = 0;
    // Registers the dictionary as the source folder's registration has it.
    virtual void RegisterFrom(const QString& ADictionary, const QString& ASourceFolder) = 0;
    virtual void Unregister(const QString& ADictionary) = 0;
};

// A named selection of the standardised ground description that a text
// editor's parameter tree is built for; an empty table descriptor means the
// definitions' own ground-description structure.
struct TGroundDescriptionSelection {
    QString Name;
    QString TableDescriptor;
};

// The standardised ground-description configurations (TUGLConfigs).
class IQuarvoGroundDescriptionConfigs {
public:
    virtual ~IQuarvoGroundDescriptionConfigs() = default;
    virtual void Clear() = 0;
    // Loads the configuration of the ground-description structure from the folder.
    virtual void CheckLoadUGL(const QString& AFolder, const QString& AStructureDesc) = 0;
    virtual void DeleteUGL(const QString& AStructureDesc) = 0;
    // The layer variables of the configuration of that structure.
    virtual QStringList GetGLQVarNames(const QString& AStructureDesc) const = 0;
    // The dictionary of a layer variable of the configuration of that
    // structure; empty for an unknown variable or one without dictionary.
    virtual QString GetGLQVarDictionary(const QString& AStructureDesc, const QString& AVarName) const
    {
        (void)AStructureDesc;
        (void)AVarName;
        return {};
    }
    // The description types of the configuration of that structure.
    virtual QStringList GetDescriptionTypes(const QString& AStructureDesc) const
    {
        (void)AStructureDesc;
        return {};
    }
    // The selection of that name; null when there is none.
    virtual const TGroundDescriptionSelection* FindSelection(const QString& AName) const
    {
        (void)AName;
        return nullptr;
    }
};

// The sign and symbol libraries.
class IQuarvoSignLibraries {
public:
    virtual ~IQuarvoSignLibraries() = default;
    // Copies the type's signs and symbols from the source folder into the
    // destination folder and registers them there.
    virtual void CopyObjectTypeSign(const QString& ASourceFolder, const QString& ADestFolder,
                                    const QString& AObjectTypeDesc) = 0;
    // Loads the type's signs and symbols; raises when they cannot be loaded.
    virtual void LoadObjectTypeSigns(const QString& AObjectTypeDesc) { (void)AObjectTypeDesc; }
    // The signs and the symbols the type depends on.
    virtual QStringList ObjectTypeSigns(const QString& AObjectTypeDesc) const
    {
        (void)AObjectTypeDesc;
        return {};
    }
    virtual QStringList ObjectTypeSymbols(const QString& AObjectTypeDesc) const
    {
        (void)AObjectTypeDesc;
        return {};
    }
};

// Installed by their owners at start-up (not owned; null uninstalls).
void SetQuarvoGroundDescriptionConfigs(IQuarvoGroundDescriptionConfigs* Configs);
IQuarvoGroundDescriptionConfigs* QuarvoGroundDescriptionConfigs();
void SetQuarvoSignLibraries(IQuarvoSignLibraries* Libraries);
IQuarvoSignLibraries* QuarvoSignLibraries();

// A descriptor from a package names files: it must be a plain file name
// (not empty, no "/", "\\" or NUL, and not "." or ".."); anything else
// raises 2819 before a file is touched.
void CheckPackageDescriptor(const QString& ADescriptor);
