// Where the program's data live, and what a first start writes there.
//
// The data folder is the "-af" folder when one was given, else the
// application folder when it holds "QUARVO.INI" (an installation), else the
// user's own folder $XDG_DATA_HOME/quarvo/. Only that last one is set up by
// the program itself: when it has no "QUARVO.INI" yet, the start writes the
// ini file and the empty system files the start-up needs, each with the
// program's own classes, and never replaces a file that is there.
#pragma once

#include <QString>
#include <QStringList>

struct QUARVO_StartInfo;

struct TQuarvoDataFolder {
    QString Folder;           // with a trailing "/"
    bool FirstStart = false;  // the user's folder without "QUARVO.INI"
};

// ApplicationFolder: the parent of the program file's folder, with a trailing "/".
TQuarvoDataFolder ChooseQuarvoDataFolder(const QUARVO_StartInfo& StartInfo, const QString& ApplicationFolder);
// The user's own data folder ($XDG_DATA_HOME/quarvo/).
QString QuarvoUserDataFolder();

// Writes into Folder what is missing of: "QUARVO.INI", SYSLIB with
// "LTPDEF.SYS", "DICREG.SYS", "MSKREG.SYS" and "INVDEF.SYS" (all empty and
// valid), and CONFIG with the unit catalogue "QUARVOUNITCONVERSION.SYS" the
// program carries. Needs the class registration and the string resources.
// HelpFolder, when not empty, is the folder of the program's help packages:
// the ini file names it under "Help" "LocalRTF", so that F1 opens the help
// the program came with. Returns the files written (relative to Folder); an
// error passes.
QStringList WriteQuarvoFirstStartFolder(const QString& Folder, const QString& HelpFolder = QString());
// The folder of the help packages the program came with: ProgramFolder (the
// program file's own folder) joined with the path the build put them at,
// when it holds "english.qch"; empty otherwise.
QString QuarvoShippedHelpFolder(const QString& ProgramFolder);
