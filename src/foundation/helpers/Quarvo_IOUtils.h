// Files and folders: existence tests, file lists by several masks in several
// folders, copies with age rules, moves, the program-wide list of temporary
// files removed at the end of the run, and the manipulation of file names.
//
// Paths use "/" as delimiter; "with trailing delimiter" means ending with "/".
// Names read from stored files may come from systems that write "\", so the
// name functions below accept both "/" and "\" as delimiters. File masks are
// the wildcard masks of stored configurations ("*" any sequence, "?" one
// character, "*.*" every file) and match names without regard to case.
// File ages are date-time values: days since 30 December 1899, local time.
//
// Failures a user should see raise EQuarvoError with message 2759 (folder not
// created), 1044 (source missing), 1709 (target not created or moved) or 5642
// (no temporary file).
#pragma once

#include <QString>
#include <QStringList>

// ---- Folders and file lists ----------------------------------------------

// Whether the folder exists (links followed).
bool FolderExists(const QString& Path);
// Creates the folder of the file name with all missing parents.
void ForceFileDirectory(const QString& FileName);
// Deletes the folder with all files and sub-folders; links inside are removed,
// never followed. True when the folder is gone.
bool DeleteDirectoryTree(const QString& Path);
// Clears List and fills it with the full names of the files in the folders
// (";"-separated) that match any of the masks (";"-separated), in the folders
// only or in all their sub-folders; sorted without regard to case, each file
// once. An empty folder text leaves the list as it is.
void GetFileList(const QString& Folders, const QString& Masks, QStringList& List, bool Recursive);
// Appends the full paths of the sub-folders (parents before their children,
// each level sorted). Hidden folders (names beginning with ".") are skipped
// unless IncludeHidden is set; linked folders are not entered.
void GetSubDirectories(const QString& Folder, QStringList& List, bool Recursive, bool IncludeHidden);
// Folder with trailing delimiter + sub-folder, with trailing delimiter.
QString CombineFolder(const QString& Folder, const QString& SubFolder);
// The folder for temporary files, with trailing delimiter: a folder of the
// user's own (mode 0700) below the system's temporary folder, since that one
// is shared by every user of the machine.
QString GetTempFolder();
// Creates a new, unique, empty file in the temporary folder whose name begins
// with "QVR" and returns its name.
QString CreateTempFileName();

// The program-wide list of temporary files that must not outlive the run.
// Every listed file is deleted (failures ignored) by DoneTempFileList at
// shutdown, and at the latest when the program ends.
void InitTempFileList();
void AddToTempFileList(const QString& FileName);
QStringList TempFileList();
void DoneTempFileList();

// ---- Single files ----------------------------------------------------------

// The size in bytes; -1 when the file does not exist.
qint64 GetFileSize64(const QString& FileName);
// The modification date-time; 0 when it cannot be read.
double GetFileDateTime(const QString& FileName);
// Sets the modification date-time; false when that fails.
bool SetFileDateTime(const QString& FileName, double DateTime);
// Copies Source over Target (which is replaced only once the copy is
// complete) and gives the copy the source's modification time and a writable
// mark, so that a read-only source yields a writable copy. A target marked
// read-only is not replaced.
void CopyFileOverwrite(const QString& Source, const QString& Target);
// Moves (renames) a file; an existing target is not replaced.
void MoveFileChecked(const QString& Source, const QString& Target);
// Copies when the target is missing, else by mode: 0 when the target is not
// newer than the source, 1 when the source is strictly newer, 2 always, any
// other mode never. Returns whether it copied.
bool CopyFileIfNewer(const QString& Source, const QString& Target, int Mode);
// Copies the matching files of a folder (and its sub-folders when recursive)
// to the same relative places below the target folder; mode 2 always, other
// modes by CopyFileIfNewer. ClearReadOnly lets a read-only target be replaced;
// DeleteSource deletes each source file after its turn.
void CopyFolder(const QString& SourceFolder, const QString& TargetFolder, const QString& Masks,
                bool Recursive, int Mode, bool ClearReadOnly, bool DeleteSource);
// Appends the line and CR LF in UTF-8, creating the file when missing.
void AppendLineToFile(const QString& FileName, const QString& Line);
// Creates (or empties) the file.
void CreateEmptyFile(const QString& FileName);
// Deletes the file; false instead of raising when that fails.
bool TryDeleteFile(const QString& FileName);
// Renames the file to the same name with the other extension (errors
// ignored) and returns the new name.
QString MoveFileToExt(const QString& FileName, const QString& Extension);
// Whether the file's folder holds more than one file with the file's base
// name and any extension.
bool HasSiblingFilesWithSameName(const QString& FileName);

// ---- File names ------------------------------------------------------------

// The file name without folder and extension.
QString ExtractFileNameNoExt(const QString& Path);
// Folder + file name without the extension.
QString RemoveFileExt(const QString& Path);
// The extension without its leading points.
QString ExtractFileExtNoDot(const QString& FileName);
// The file name with the extension (which includes its point) replaced.
QString ChangeFileExtension(const QString& FileName, const QString& Extension);
// The part after the last delimiter of the path without trailing delimiter.
QString LastPathPart(const QString& Path);
// A long name with the middle folders replaced by "...": first folder, "...",
// last folder and file name. Names shorter than MaxLength, or whose folder has
// two parts or fewer, are returned unchanged.
QString ShortenPath(const QString& FileName, int MaxLength);
// Each of ? < > | " ' * . , / \ : ; replaced by "_".
QString MakeValidFileName(const QString& Text);
// The folder of FileName relative to the folder of BaseFileName, followed by
// the file name (the stored names of layouts embedded in other layouts).
QString MakeRelativeFileName(const QString& BaseFileName, const QString& FileName);
// A relative folder is resolved against the base file's folder ("." and ".."
// resolved); an absolute name keeps its folder, normalised.
QString MakeAbsoluteFileName(const QString& BaseFileName, const QString& FileName);
// The name of the file type of an extension (with or without point) from the
// system's type database; for an unknown type the extension + " - " + message
// 2523 "File"; empty for an empty extension.
QString GetFileTypeName(const QString& Extension);
