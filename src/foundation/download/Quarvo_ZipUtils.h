// Zip archives with deflate compression: a stream replaced by its archive or
// by the first entry of its archive, archives unpacked into folders, and new
// archives written from lists of files or whole folders.
//
// Options are a byte of flags (zipopt_...): progress in the shared progress
// window (caption 5468 "Packing files...", one step per entry), cancel by the
// window's cancel flag before the next entry, unpacking without the
// archive's sub-folders, and showing the window at once.
//
// Unpacking is all or nothing: entries are unpacked into a private folder
// beside the target and moved into place only when every entry has been read
// and checked; a file that is replaced is kept aside until all are in place,
// so a damaged, refused, too large or cancelled archive, or a move that
// fails, leaves the target as it was. Entry names that would leave the target
// folder ("../x", "/etc/x", drive names), and names whose folders below the
// target are symbolic links or files, entries that are symbolic links
// themselves, and archives of more than 100,000 entries are refused before
// anything is written; the folders are opened again without following links when the
// files are moved into place. Unpacked files are plain data files; nothing
// unpacked is ever marked executable.
//
// What an archive may unpack to is bounded (TQuarvoUnzipLimits): the bytes
// are counted while they are written, and the unpacking stops with 2916 once
// they pass the limit.
//
// Failures raise EQuarvoError: 2916 for an archive that cannot be read or
// holds a damaged entry or unpacks to more than its limit (with the entry
// name or the reader's error as a further line); 41520 saying why for an
// archive refused (an entry leaving the folder or being a link, a folder
// that is a link, too many entries), the entry name as its first line; 1044 for a file to
// pack that cannot be read, 1709 for an archive or unpacked file that cannot
// be written.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TQuarvoStream;

enum : quint8 {
    zipopt_ShowProgress = 1,
    zipopt_AllowCancel = 2,
    zipopt_NoSubFolders = 4,  // unpacking: every file directly into the target folder
    zipopt_ShowAtOnce = 8,
};

// The most an archive may unpack to: MaxSizeMB (MiB) in all, and no more
// than MaxRatio times the archive's own size (an archive may always give
// 1 MiB). The program's settings are the [System] keys "UnzipMaxSizeMB" and
// "UnzipMaxRatio" of QUARVO.INI; a download of program data needs a few
// hundred MB at most, and deflate packs real data far less than 100 to 1.
struct TQuarvoUnzipLimits {
    qint32 MaxSizeMB = 512;
    qint32 MaxRatio = 100;
};
// The installed limits, else those of the configuration, else the defaults.
TQuarvoUnzipLimits QuarvoUnzipLimits();
// Installs limits that win over the configuration (nullopt removes them).
void SetQuarvoUnzipLimits(std::optional<TQuarvoUnzipLimits> Limits);

// Replaces the stream's content by the unpacked content of its first entry;
// 2916 when the archive holds no entry.
void UnzipStreamInPlace(TQuarvoStream& Stream);
// The same within the given limits instead of the installed ones.
void UnzipStreamInPlace(TQuarvoStream& Stream, const TQuarvoUnzipLimits& Limits);
// Replaces the stream's content by an archive holding it as one entry.
void ZipStreamInPlace(TQuarvoStream& Stream, const QString& EntryName);
// Unpacks an archive into a folder (created when missing), replacing files of
// the same names, each with the modification time stored in the archive.
// False when cancelled (nothing unpacked), true when done.
bool UnzipFileToFolder(const QString& ZipFileName, const QString& Folder, quint8 Options);
bool UnzipStreamToFolder(const TQuarvoStream& ZipFileStream, const QString& Folder, quint8 Options);
// Writes a new archive of the files, each entry named by its path relative to
// the base folder (compared without regard to case); a file outside it keeps
// its full path without the leading "/". The archive replaces an existing
// file of that name only when complete: after a failure or a cancel (false)
// an earlier file is left as it was and no new one exists.
bool ZipFileList(const QStringList& Files, const QString& BaseFolder, const QString& ZipFileName,
                 quint8 Options);
bool ZipSingleFile(const QString& FileName, const QString& BaseFolder, const QString& ZipFileName,
                   quint8 Options);
// One file to pack and the name of its entry in the archive.
struct TQuarvoZipEntry {
    QString FileName;
    QString EntryName;
};
// The same for files that take names of their own (a cleaned copy packed
// under the original's name). With a password every entry is encrypted
// with AES-256 (the WinZip form current zip tools read); an entry cannot
// be read without it.
bool ZipEntryList(const QList<TQuarvoZipEntry>& Entries, const QString& ZipFileName, quint8 Options,
                  const QString& Password = QString());
// Every file in each folder and its sub-folders, then MoreFiles.
bool ZipFileListEx(const QStringList& Folders, const QStringList& MoreFiles, const QString& BaseFolder,
                   quint8 Options, const QString& ZipFileName);
bool ZipSingleFileEx(const QString& Folder, const QString& BaseFolder, const QString& ZipFileName,
                     quint8 Options);
