// The online updates of installed object types: which installed types the
// update server publishes in a newer version, and the installation of the
// updates a user keeps checked (or the critical ones at start-up).
//
// The server's object-type folder holds "ObjectTypeVersions.zip" (the
// published versions, its first entry a TYClass_OnlineObjectTypeVersionsHolder
// stream) and one package per type, each with its ".sig"; every file is
// verified (PackageVerifier) before it is read or unpacked. The packages of
// one installation are unpacked into a private folder of their own, so a
// folder someone planted in the shared temporary folder is never used.
#pragma once

#include <QString>

class IUpdateServerConfig;
class ObjectTypeInstaller;
class TQuarvoHTTPHelper;
class TYClass_ObjectTypeDefinitions;
class TYClass_ObjectTypeUpdates;

enum class TObjectTypeVersionCheck {
    AllInstalled,  // the window's check: the list is made anew
    CriticalOnly,  // start-up: the list the critical check filled gets the published types
};

// The version check. AllInstalled clears Updates, then for every installed
// type of Installed in order: stops (clearing the list, false) once
// AbortDownload is set; for a type the server lists, adds an update when the
// installed version is lower, and calls AddDownloadUpdate either way (with
// the new update, or a transient one naming only the installed type).
// CriticalOnly gives each update of the list the published type. Quiet
// swallows every error (start-up goes on without a connection) and gives
// false; otherwise errors raise. True when the list holds an update.
bool CheckObjectTypeVersions(TYClass_ObjectTypeUpdates& Updates,
                             const TYClass_ObjectTypeDefinitions& Installed, TObjectTypeVersionCheck Mode,
                             bool Quiet, const IUpdateServerConfig& Config, TQuarvoHTTPHelper& HTTP);

// Installs the updates: each package downloaded once (two updates naming
// one file share it), verified, unpacked; then each update's type from the
// first "LTPDEF.SYS" of its package (sorted) into the system library,
// without standard layouts. The number of types installed; types installed
// before an error stay installed.
int InstallObjectTypeUpdates(const TYClass_ObjectTypeUpdates& Updates, ObjectTypeInstaller& Installer,
                             const IUpdateServerConfig& Config, TQuarvoHTTPHelper& HTTP,
                             const QString& SyslibFolder, const QString& LayoutFolder,
                             const QString& QueryDefFolder);
