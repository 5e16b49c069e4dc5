// Version information of program files and the identity of the machine: its
// computer name, the folders it shares, the network form of local paths and
// whether it is one of the maker's own machines.
//
// Only the running program carries version information on this system; it
// comes from the build. Network paths are written "//server/share/...".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The version numbers of a file (major, minor, release, build) and its flags.
struct TFixedFileInfo {
    quint16 FileVersion[4] = {0, 0, 0, 0};
    quint16 ProductVersion[4] = {0, 0, 0, 0};
    quint32 FileFlags = 0;
};

class TVerInfo {
public:
    explicit TVerInfo(const QString& FileName);

    bool HasVerInfo() const { return FHasVerInfo; }
    const TFixedFileInfo& FixedFileInfo() const { return FFixedFileInfo; }
    int GetTranslationCount() const { return int(FTransTable.size()); }
    // Eight hexadecimal digits, language then code page ("040904E4"); empty
    // without version information or for an index outside the list.
    QString GetTranslation(int Index) const;
    // The value of Name ("FileDescription", "FileVersion", "ProductName",
    // "ProductVersion") for the translation; empty when missing.
    QString GetString(const QString& Translation, const QString& Name) const;
    QString GetError() const { return FError; }

private:
    struct Translation {
        quint16 Language;
        quint16 CodePage;
    };
    TFixedFileInfo FFixedFileInfo;
    QList<Translation> FTransTable;
    bool FHasVerInfo = false;
    QList<QPair<QString, QString>> FVerInfo;  // name and value
    QString FError;
};

// "FileDescription" of the translation "040904E4" of the running program.
QString GetProgramFileDescription();

// The host name (the part before the first "."), or the fully qualified
// name when asked (which may ask the name service).
QString GetComputerNameStr(bool FullyQualified);

struct TNetworkShareEntry {
    QString LocalPath;
    QString NetworkPath;  // "//" + computer name + "/" + share name
};
// Fills the list with the folders the machine shares as disk shares (printer
// shares skipped), as its file-sharing configuration names them.
void EnumDiskShares(QList<TNetworkShareEntry>& List);
// A path below a mounted network share becomes its network form, or else a
// path below one of the machine's disk shares becomes that share's network
// form when its folder exists: true. Otherwise false, and the path is left
// absolute but local.
bool ExpandToUNCPath(QString& Path);

// The maker's support shares and workstation names, from the configuration;
// both empty (the start value) means no machine is the maker's.
void SetMakerEnvironment(const QStringList& SupportShares, const QStringList& WorkstationNames);
// Whether the network form of the running program's path begins with a
// support share, or the computer name is one of the workstations (both
// ignoring case).
bool IsMakerMachine();
