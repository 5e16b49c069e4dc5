// The shared routine that installs one object type from a package folder
// into a system library folder (or, in export mode, into an export folder),
// and the folder snapshot that makes it all or nothing.
//
// Every file the installation may change lives in the destination, layout
// or query folder. Those folders are copied into a private QTemporaryDir
// before the first step; when any step fails, each folder is made
// byte-identical to its copy again (files the installation added are
// removed, changed ones restored with their time stamps) and the
// definitions are read back from the restored "LTPDEF.SYS", so the running
// system sees no half-installed type. The optional copies of steps 9-13
// ignore their own errors, as the package layout allows, but a failure of
// any other step undoes them too.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class TYClass_ObjectTypeDefinitions;
class TYClass_InputMaskRegistration;
class IQuarvoObjectTypeDictionaryFiles;

// What an installation changes besides the files: the services of other
// subsystems. Every member does nothing by default.
class IObjectTypeInstallServices {
public:
    virtual ~IObjectTypeInstallServices() = default;
    // Step 2, mode 0: the import filters were replaced in the folder.
    virtual void ReloadImportFilters(const QString& ASyslibFolder) { (void)ASyslibFolder; }
    // Step 3: the ground-description configurations of the destination
    // taken over from the package.
    virtual void UpdateGroundDescriptionConfigs(const QString& ASourceFolder, const QString& ADestFolder)
    {
        (void)ASourceFolder;
        (void)ADestFolder;
    }
    // Step 6, mode 0.
    virtual void ReloadGroundDescriptionConfigs(const QString& ADestFolder) { (void)ADestFolder; }
    // Step 8, mode 0: the sign and symbol lists read again.
    virtual void RereadSignsAndSymbols() {}
    // Step 14: the package's measurement description merged into the
    // destination's and saved there.
    virtual void MergeMeasurementDescription(const QString& ASourceFolder, const QString& ADestFolder)
    {
        (void)ASourceFolder;
        (void)ADestFolder;
    }
};

enum class TObjectTypeInstallMode { Full = 0, Export = 1 };

struct TObjectTypeInstallRequest {
    QString SourceFolder;  // the package folder
    QString DestFolder;    // the system library folder, or the export folder
    QString Descriptor;
    bool CopyLayouts = false;
    TObjectTypeInstallMode Mode = TObjectTypeInstallMode::Full;
    QString LayoutFolder;    // mode 0: where standard layouts go
    QString QueryDefFolder;  // mode 0: where the queries go
};

// A private copy of folders, restored on request. Folders that do not exist
// when taken are removed again on restore when they were created meanwhile.
class TFolderSnapshot {
public:
    // Copies every file of the folders (recursively, keeping time stamps);
    // raises 1709 when the private copy cannot be written.
    explicit TFolderSnapshot(const QStringList& AFolders);
    // Makes each folder byte-identical to its copy; false when a file could
    // not be put back (the rest is still restored).
    bool Restore() const;

private:
    struct Entry {
        QString Folder;
        QString Copy;
        bool Existed = false;
    };
    QTemporaryDir FDir;
    std::vector<Entry> FEntries;
};

class ObjectTypeInstaller {
public:
    ObjectTypeInstaller(TYClass_ObjectTypeDefinitions& ADefinitions, TYClass_InputMaskRegistration& AMasks,
                        IQuarvoObjectTypeDictionaryFiles* ADictionaries,
                        IObjectTypeInstallServices* AServices = nullptr);

    // The 14 steps; all or nothing in mode 0 (see the file comment). The
    // descriptor must be a plain file name (2819), the package must hold a
    // readable "LTPDEF.SYS" and the type itself, else its message and no
    // change at all.
    void Install(const TObjectTypeInstallRequest& ARequest);

    TYClass_ObjectTypeDefinitions& Definitions() const { return FDefinitions; }

    // Called before each step with its number 1-14 (tests inject failures).
    std::function<void(int)> OnStep;

    // The copy rules of the package: "when not older" copies when the target
    // is missing or its time stamp is not later than the source's; "when
    // newer" copies when the target is missing or the source is later. Time
    // stamps closer than 2 s count as equal (zip entries keep even seconds).
    static bool CopyWhenNotOlder(const QString& ASource, const QString& ATarget);
    static bool CopyWhenNewer(const QString& ASource, const QString& ATarget);

private:
    void RunSteps(const TObjectTypeInstallRequest& ARequest);
    void Step(int ANumber) const;

    TYClass_ObjectTypeDefinitions& FDefinitions;
    TYClass_InputMaskRegistration& FMasks;
    IQuarvoObjectTypeDictionaryFiles* FDictionaries;
    IObjectTypeInstallServices* FServices;
};
