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
// inside the target and moved into place only when every entry has been read
// and checked, so a damaged, refused or cancelled archive leaves no partial
// files. Entry names that would leave the target folder ("../x", "/etc/x",
// drive names) are refused before anything is written. Unpacked files are
// plain data files; nothing unpacked is ever marked executable.
//
// Failures raise EQuarvoError: 2916 for an archive that cannot be read or
// holds a refused or damaged entry (with the entry name or the reader's
// error as a further line), 1044 for a file to pack that cannot be read,
// 1709 for an archive or unpacked file that cannot be written.
#pragma once

#include <QString>
#include <QStringList>

class TQuarvoStream;

enum : quint8 {
    zipopt_ShowProgress = 1,
    zipopt_AllowCancel = 2,
    zipopt_NoSubFolders = 4, // unpacking: every file directly into the target folder
    zipopt_ShowAtOnce = 8,
};

// Replaces the stream's content by the unpacked content of its first entry;
// 2916 when the archive holds no entry.
void UnzipStreamInPlace(TQuarvoStream& Stream);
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
// Every file in each folder and its sub-folders, then MoreFiles.
bool ZipFileListEx(const QStringList& Folders, const QStringList& MoreFiles, const QString& BaseFolder,
                   quint8 Options, const QString& ZipFileName);
bool ZipSingleFileEx(const QString& Folder, const QString& BaseFolder, const QString& ZipFileName,
                     quint8 Options);
