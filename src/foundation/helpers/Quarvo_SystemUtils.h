// Small facts from the operating system and the user interface (the login
// name, the screen scaling), the nested wait cursor, starting programs and
// opening files with their default handler, and the predicates that
// recognise the object types with special built-in behaviour by their codes.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The login name of the user the program runs as (from the user database,
// not from the environment), at most 41 characters, trimmed; empty when it
// cannot be read.
QString GetWindowsUserName();
// GetWindowsUserName upper-cased by the locale.
QString GetWindowsUserNameUpper();
// The primary screen's pixels per inch divided by 96; 1 without a screen.
double GetScreenScale();
// The user's screen resolution in dots per inch, read once and kept for the
// whole run; 96 when it cannot be read.
int GetAppliedDPI();
// The colour (red in the low byte) of an entry of the 256-entry system
// palette: the twenty static colours at 0-9 and 246-255, black elsewhere.
quint32 PaletteIndexToRGB(quint8 PaletteIndex);
// Lets the application handle the events that are waiting.
void ProcessAppMessages();
// Nested wait cursor: shown when the depth leaves 0, removed when it returns
// to 0. Called in pairs on the user-interface thread.
void BeginWaitCursor();
void EndWaitCursor();
int WaitCursorDepth();
// Size of the groundwater triangle sign in drawing units.
int GetGWTriangleWidth(int TriangleStyle);
int GetGWTriangleHeight(int TriangleStyle);

// Starts Program with Arguments as a new process. The arguments reach the
// program as they are: no shell reads them, so blanks, quotes and ";" in them
// have no meaning. ShowState is the window state asked for the started
// program's window (which this system leaves to the program). With Wait the
// call returns the program's exit code once it has ended (-1 when it
// crashed); without, it returns 0 at once. A program that cannot be started
// raises EQuarvoError with the command line and the system's error text.
int RunProcess(const QString& Program, const QStringList& Arguments, int ShowState = 1, bool Wait = false);
// Opens a file, folder or web address with the system's default handler;
// whether a handler took it.
bool ShellOpenFile(const QString& FileOrAddress);
// The address ShellOpenFile hands to the handler: a web or mail address as
// it is, anything else as a local file (so that "#" or "?" in a file name
// stay part of the name); invalid for an empty text.
QUrl ShellOpenURL(const QString& FileOrAddress);

// Object-type predicates: codes compared ignoring ASCII case; an empty code
// never matches.
bool IsZOKKERNObjectType(const QString& ObjectTypeCode);
bool IsS3LayerDataObjectType(const QString& ObjectTypeCode);
bool IsLegacyObjectTypeDesc(const QString& ObjectTypeCode);
// "PORVIK" counts only with the layer description "PORSCHS3".
bool IsLegacyLayerQueryObjectType(const QString& ObjectTypeCode, const QString& LayerDescriptionCode);
bool IsFELTObjectTypeDesc(const QString& ObjectTypeCode);
bool IsSourceClassObjectType(const QString& ObjectTypeCode);
bool IsMELTOGEOObjectType(const QString& ObjectTypeCode);
