// The program's update lists: the list the update server publishes
// ("buildsshuttle.yol") and the history of the builds fetched
// ("builds.yol"), both streams of one root, TYClass_Updates. Per major
// version a TYClass_Update, under it the build updates in the order they
// were added (oldest first), under each the update actions, one per file the
// build delivers. An action knows where its file goes, when it may replace an
// existing file, and whether it is done.
//
// The file names of actions come from a downloaded list: a name that is
// absolute or climbs out of its folder ("..") has no destination and is
// never copied.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

class TYClass_BuildUpdate;

// The running program's own build: its number (a letter and seven digits)
// and its build time. By default the number is made from the version
// ("Q", three digits of the major version, two of the patch level, two of the
// minor version, so that the build-number order is the version order) and
// the time is 0; the update tests and an installer may set another.
struct TQuarvoOwnBuild {
    QString BuildNr;
    double BuildTime = 0;
};
TQuarvoOwnBuild QuarvoOwnBuild();
void SetQuarvoOwnBuild(const TQuarvoOwnBuild& Build);

// Whether an action's file name (folders joined by "\\") stays inside the
// update's folders: not empty, not absolute, no ".." part.
bool QuarvoUpdateFileNameSafe(const QString& Name);

// How an action's file replaces an existing one (Updatemode).
enum TUpdateMode : quint8 {
    um_SameOrNewer = 0,  // the destination is not newer than the source
    um_OnlyNewer = 1,    // the source is newer than the destination
    um_Always = 2,
    um_Never = 3,  // and every value above
};

#define TYClass_UpdateAction_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, FileName, SetFileName, "FileName")                                \
    X(VALUE, 2, TY_PropertyString, String, Status, SetStatus, "Status")                                      \
    X(VALUE, 3, TY_PropertyString, String, ErrorMsg, SetErrorMsg, "ErrorMsg")                                \
    X(VALUE, 4, TY_PropertyDateTime, TDateTime, FileDate, SetFileDate, "FileDate")                           \
    X(VALUE, 5, TY_PropertyByte, Byte, Updatemode, SetUpdatemode, "Updatemode")                              \
    X(VALUE, 6, TY_PropertyByte, Boolean, Done, SetDone, "Done")                                             \
    X(VALUE, 7, TY_PropertyString, String, NameGerman, SetNameGerman, "NameGerman")                          \
    X(VALUE, 8, TY_PropertyString, String, NameEnglish, SetNameEnglish, "NameEnglish")

class TYClass_UpdateAction : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UpdateAction, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UpdateAction)
public:
    // A new action always replaces its file and is not done.
    void InitProperties() override;
    QString GetUserClassName() const override { return NameGerman(); }

    // Where the file goes (see the README of this folder); empty for a name
    // that is absolute or has a ".." part.
    QString GetDestFile() const;
    // The downloaded file: the update-shuttle folder + FileName; empty for
    // such a name.
    QString GetSourceFile() const;
    // Copies the downloaded file to its destination by the update mode,
    // saving an existing destination below ABackupFolder first (a failure
    // there raises); sets Done, or ErrorMsg with the reason.
    void DoAction(const QString& ABackupFolder);
};

#define TYClass_UpdateActions_ITEMS(X) X(COLLECTION, TYClass_UpdateAction, "Items")

class TYClass_UpdateActions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UpdateActions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UpdateActions)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_UpdateAction* Action(int Index) const { return CollectionItemClass<TYClass_UpdateAction>(Index); }

    // One action per line, the line as its file name.
    void FillUpdateActionsFiles(const QStringList& AFileList);
    void GetFileList(QStringList& AFileList) const;
};

#define TYClass_BuildUpdate_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, Version, SetVersion, "Version")                                   \
    X(VALUE, 2, TY_PropertyString, String, BuildNr, SetBuildNr, "BuildNr")                                   \
    X(VALUE, 3, TY_PropertyDateTime, TDateTime, BuildTime, SetBuildTime, "BuildTime")                        \
    X(CHILD, 4, TYClass_UpdateActions, UpdateActions, "UpdateActions")                                       \
    X(VALUE, 5, TY_PropertyString, String, BackupFolder, SetBackupFolder, "BackupFolder")

class TYClass_BuildUpdate : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BuildUpdate, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BuildUpdate)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return BuildNr(); }

    // Whether one action's file name holds ATargetFile (case counts).
    bool HasUpdateFile(const QString& ATargetFile) const;
    // Version, build number and time equal and the actions identical.
    bool IsEqual(const TYClass_BuildUpdate* ABuildUpdate) const;
    bool CompareWith(const TYClass_BuildUpdate* ABuildUpdate) const { return IsEqual(ABuildUpdate); }
    // 0 for the same number (case ignored); 1 when this build is newer,
    // else -1: the three-digit part first, then positions 7-8, then 5-6.
    int CompareBuildNr(const QString& ABuildNr) const;
    // Whether every action is done, setting Done where the files show it
    // (ShouldSave tells that one changed); deletes the update-shuttle folder
    // when all are done and DeleteFilesIfDone.
    bool IsDone(bool DeleteFilesIfDone, bool& ShouldSave);
    // Each action's FileDate from the file below ARootPath (0 when missing).
    void SetClassFileDates(const QString& ARootPath);
};

#define TYClass_BuildUpdates_ITEMS(X) X(COLLECTION, TYClass_BuildUpdate, "Items")

class TYClass_BuildUpdates : public TY_Quarvo {
    QUARVO_CLASS(TYClass_BuildUpdates, TY_Quarvo)
    QUARVO_ITEMS(TYClass_BuildUpdates)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_BuildUpdate* Build(int Index) const { return CollectionItemClass<TYClass_BuildUpdate>(Index); }

    // From the last build back, the ACountMinus-th (0: the first met) that
    // delivers AUpdateFile; null when there are not so many.
    TYClass_BuildUpdate* GetLastUpdateByUpdateFile(const QString& AUpdateFile, int ACountMinus) const;
};

#define TYClass_Update_ITEMS(X)                                                                              \
    X(VALUE, 1, TY_PropertyByte, Byte, MajorVersion, SetMajorVersion, "MajorVersion")                        \
    X(CHILD, 2, TYClass_BuildUpdates, BuildUpdates, "BuildUpdates")

class TYClass_Update : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Update, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Update)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return QString::number(MajorVersion()); }
    // The last build that delivers "quarvo.exe".
    TYClass_BuildUpdate* GetLastBuildUpdate() const;
};

#define TYClass_Updates_ITEMS(X) X(COLLECTION, TYClass_Update, "Items")

class TYClass_Updates : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_Updates, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Updates)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    TYClass_Update* Update(int Index) const { return CollectionItemClass<TYClass_Update>(Index); }

    // The first item of the major version (9 for one below 1), and of its
    // builds the last that delivers "yshuttle.exe"; null without either.
    TYClass_BuildUpdate* GetLastBuildUpdate(int ASpecificMajorVersion) const;
    // Loads AFileName into this list; null without the file or items, else
    // the builds of AMajorVersion's first item asked as
    // GetLastUpdateByUpdateFile does.
    TYClass_BuildUpdate* GetLastUpdateFromFileByUpdateFile(const QString& AFileName,
                                                           const QString& AUpdateFile, int ACountMinus,
                                                           int AMajorVersion);
    // Appends a copy of the build to its major version's item (made when
    // missing) unless that item's last build delivering "quarvo.exe" equals it.
    void AddBuildUpdate(const TYClass_BuildUpdate* ABuildUpdate);

    // "QUARVO-UPDATES" 2.2, no old stream class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Streams up to version 1 hold single-byte texts.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
};

// The classes' registration with the class table.
void RegisterQuarvoUpdateListClasses();
