// The online update of the program without its window: the server's list
// of builds, the build's package and its installation, each checked before
// anything is changed.
//
// The server's program update folder (BaseAddress + "onlineupdate/90/")
// holds the list "buildsshuttle.yol", the package "yshuttle.zip" and the
// publisher's statement "manifest", and beside the list and the manifest
// their Ed25519 detached signatures ("buildsshuttle.yol.sig",
// "manifest.sig", base64 text) under the publisher's key. The order is
// fixed: a file is downloaded into memory, its signature checked, and only
// then it is read; the package is checked against the signed manifest (size
// and BLAKE2b-256 digest) and its entries against the build's actions
// before it is unpacked into a private folder, and only a whole package is
// moved into the update-shuttle folder; the build is recorded in
// "builds.yol" last. A failure on the way changes no file of the program,
// the shuttle folder or "builds.yol".
//
// The manifest's lines: "build <BuildNr> <BuildTime>" (the build time as
// the list stores it, a day number) and "yshuttle.zip <size> <digest in
// hex>"; other lines are ignored.
#pragma once

#include "core/TY_Quarvo.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class IUpdateServerConfig;
class TQuarvoHTTPHelper;
class TYClass_BuildUpdate;
class TYClass_Updates;

struct TUpdateManifest {
    QString BuildNr;
    double BuildTime = 0;
    qint64 PackageSize = -1;
    QByteArray PackageDigest;  // 32 bytes
};
// The manifest's text read; nullopt when the build or the package line is
// missing or malformed.
std::optional<TUpdateManifest> ParseUpdateManifest(const QByteArray& Text);

// The name of a build's backup folder: "BACKUP_" and the date and time,
// every character a file name cannot hold replaced by "_".
QString UpdateBackupFolderName(const QString& DateTimeText);

class TQuarvoProgramUpdate {
public:
    // The downloads follow redirects only within the update server.
    TQuarvoProgramUpdate(const IUpdateServerConfig& AConfig, TQuarvoHTTPHelper& AHTTP);

    QString ProgramUpdateFolder() const;

    // The server's list, its signature checked before it is read. 5650 for
    // a transfer that failed, with the check's message as a further line
    // for a signature that is missing or does not fit; the stream's error
    // for bytes that are no list.
    QuarvoPtr<TYClass_Updates> FetchServerList() const;
    // The list's last build of major version 9; 5648 without one.
    static TYClass_BuildUpdate& ServerBuild(const TYClass_Updates& List);
    // Whether the build is newer than the running program: the same number
    // with a later build time (in hundredths of a day), or a higher number.
    // False for an empty number or a time of 0 or less.
    static bool IsNewerThanRunning(const TYClass_BuildUpdate& Build);

    // Downloads and checks the package of the list's last build, moves it
    // into the update-shuttle folder and records the build in "builds.yol"
    // (added to an existing list, else the server's list). 5661 for any
    // failure (a further line says which check), leaving every file as it
    // was; a build older than the running program is refused (a replayed
    // list).
    void DownloadPackage(const TYClass_Updates& ServerList) const;

    // The program data folder's "builds.yol".
    static QString LocalListFile();

private:
    QByteArray FetchSigned(const QString& Name, quint32 FailureID) const;
    const IUpdateServerConfig& FConfig;
    TQuarvoHTTPHelper& FHTTP;
};

// The program's update server: the address of the [System] key
// "UpdateServer" of QUARVO.INI (none by default: a check then fails with
// 5650) and the publisher's key, a constant of the program. Tests install
// their own (null puts the program's back).
const IUpdateServerConfig& QuarvoUpdateServerConfig();
void SetQuarvoUpdateServerConfig(const IUpdateServerConfig* Config);

enum class TBuildInstallResult { Installed, Aborted };

// Installs a recorded build: every action but the program file's
// ("yshuttle.exe", left to the file exchange) in list order, each target
// kept in the build's backup folder first (named when the build has none
// yet). A failed action asks Retry (again) or Abort (every done action of
// the build is put back from its backup, in reverse order, a file the build
// added is removed, the build stays not done). The list is saved to
// ListFile in either case.
TBuildInstallResult InstallBuildUpdate(TYClass_Updates& List, TYClass_BuildUpdate& Build,
                                       const QString& ListFile,
                                       const std::function<bool(const QString& ErrorMsg)>& Retry);
