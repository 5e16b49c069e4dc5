// The program's command line: a few switches and a file name, turned into the
// start-info record that the main block, the main window and the
// configuration each read.
#pragma once

#include <QString>
#include <QStringList>

struct QUARVO_StartInfo {
    bool StartAsTray = false;     // "-ti": start hidden, with an icon in the notification area
    QString AF_Folder;            // "-af": the program data folder with a trailing separator, when it exists
    QString LoadGraphicFile;      // an argument that names an existing file
    QString ExecuteMethod;        // "-em": the name of a method to run
    QString ApplicationEXE;       // the full name of the program file (argument 0)
    bool StartAsService = false;  // "-Service", honoured only where the maker-machine check allows it
};

// Fills the record from the program's arguments (QuarvoCommandLineArguments).
// Every switch and the file name may occur more than once; the last wins.
void ParseCommandLine(QUARVO_StartInfo& StartInfo);

// The arguments, program file first: those set with
// SetQuarvoCommandLineArguments, else the process's own (the program file as
// its full name), else none.
QStringList QuarvoCommandLineArguments();
// Replaces the process's arguments (for embedding and tests); an empty list
// goes back to the process's own.
void SetQuarvoCommandLineArguments(const QStringList& Arguments);

// Whether the program runs in the maker's own environment, the only place
// where "-Service" has an effect. Without an installed check it has none.
void SetQuarvoMakerMachineCheck(bool (*Check)());
