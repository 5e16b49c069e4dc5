// What the window that creates and edits a database connection decides,
// without its widgets: the rules of a connection's name, the checks of OK and
// Test (FormCheck), the desktop database formats, the connection string the
// window stores, and the writer of the key "Database\<name>" in the user's
// settings store (WriteRegistry). The window only shows what these say.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Variant.h"

#include <QString>
#include <functional>
#include <span>

class TYClass_Database;
class TYClass_Databases;

// The two modes of the window.
enum TDBDlgModus : quint8 { Modus_Create = 0, Modus_Change = 1 };

// A desktop database format. Access files cannot be made on this platform
// (no writer exists), so the Access row stays for its filter but is never
// offered for creating; an SQLite file is made empty with the system tables
// and needs no template.
struct TDesktopDBFormatDefinition {
    qint32 ID;
    // The empty template database in the system library folder; empty when
    // the format is made without one.
    const char* TemplateFile;
    quint16 FileFilterResID;
    bool CanCreate;
};
inline constexpr qint32 DesktopDBFormat_Access = 0;
inline constexpr qint32 DesktopDBFormat_SQLite = 1;
std::span<const TDesktopDBFormatDefinition> DesktopDBFormats();
// The format the window creates.
const TDesktopDBFormatDefinition& DesktopDBCreateFormat();
// The filter of the open dialog of "use existing database": SQLite files,
// then Access files.
QString DesktopDBOpenFilter();

// The characters a connection name may not hold: the name is a key of the
// settings store, where "\" separates keys.
inline constexpr char16_t ConnectionNameForbiddenChars[] = u"\\:";

// What the window holds, for the checks and the writer.
struct TConnectionFormValues {
    TDBDlgModus Modus = Modus_Create;
    // Change mode: the database's name before the edit and whether it was
    // made unique with " [1]" when the databases were read.
    QString DBBefore;
    bool DuplicateName = false;
    // The name field as typed.
    QString NameText;
    // The desktop panel (true) or the connection-string panel.
    bool DesktopDB = true;
    // "use existing database" (true) or "Create new database".
    bool UseExisting = true;
    // The chosen and the created file; empty while the label shows its
    // prompt.
    QString SelectedFile;
    QString CreatedFile;
    bool ReadOnly = false;
    // The connection-string field as typed.
    QString ConnectionText;

    QString DBName() const { return NameText.trimmed(); }
    QString EnterpriseCon() const { return ConnectionText.trimmed(); }
};

// A refusal of a check: the message with its argument and kind, and the
// field that takes the focus. MessageID 0: the check passed.
struct TConnectionCheckResult {
    enum TFocus : quint8 { Focus_None, Focus_Name, Focus_File, Focus_Connection };
    quint32 MessageID = 0;
    TY_VarArgs Args;
    TQuarvoMsgDlgType Kind = mtError;
    TFocus Focus = Focus_None;
    bool Passed() const { return MessageID == 0; }
};

// Whether a configured database bears that name (case ignored).
using TConnectionNameInUse = std::function<bool(const QString& Name)>;
// The lookup over the configured databases.
TConnectionNameInUse ConnectionNameInUseOf(const TYClass_Databases& Databases);

// The name the key was written under: for a name made unique with " [1]"
// the text before the first "[", trimmed; else the name.
QString ConnectionOriginalName(const QString& DBName, bool DuplicateName);
// The name check, the first step of FormCheck.
TConnectionCheckResult CheckConnectionName(const TConnectionFormValues& Values,
                                           const TConnectionNameInUse& InUse);
// The checks of OK and Test: the name, then the chosen file or the string.
TConnectionCheckResult FormCheck(const TConnectionFormValues& Values, const TConnectionNameInUse& InUse);
// The caption of the window's messages in its mode (7672 or 7679).
quint32 ConnectionMessageCaption(TDBDlgModus Modus);

// The connection of a desktop file: "DriverID=SQLite;Database=<file>" for
// ".sqlite" and ".db", the Access string for ".mdb" and ".accdb" (any case),
// "ReadOnly=True" added when asked; empty for any other extension. The file
// is one value, quoted when it holds ";".
QString DesktopConnectionString(const QString& FileName, bool ReadOnly);
// The string the window stores: of the panel that is shown.
QString ConnectionStringOf(const TConnectionFormValues& Values);

// ---- Secrets -----------------------------------------------------------------
// The string with every secret value in the protected form of the
// foundation's secrets (one already protected stays as it is).
QString ProtectedConnectionText(const QString& ConnectionText);
// The string with every secret value in clear, for the test open only.
QString ClearConnectionText(const QString& ConnectionText);
// The string as the window shows it: secret values as "***".
QString MaskedConnectionText(const QString& ConnectionText);
// The string entered in change mode with every secret left as "***" taken
// from the stored string (so an untouched field keeps the stored password).
QString KeepStoredSecrets(const QString& Entered, const QString& Stored);

// ---- The key "Database\<name>" ---------------------------------------------------
// The value "FireDACConnection" of the connection's key, its secrets
// protected.
void WriteConnectionKey(const QString& Name, const QString& ConnectionText);
// The stored "FireDACConnection" of the key; empty when there is none.
QString ReadConnectionKey(const QString& Name);
bool ConnectionKeyExists(const QString& Name);
// Moves the key with every value and sub-key to the new name in one write
// of the store: the new key is complete before the old one is gone, and a
// failed write leaves both as they were.
void RenameConnectionKey(const QString& OldName, const QString& NewName);
void EraseConnectionKey(const QString& Name);

// WriteRegistry: in change mode with a new name the key moves (the database
// takes the new name and loses DuplicateName), then the connection is
// written under the new name. Database is the edited one (change mode).
void WriteRegistry(const TConnectionFormValues& Values, TYClass_Database* Database);

// The OK of create mode, all or nothing: the key, the configured database
// and whatever AddNode adds (the tree node). A failure in any step erases
// what the earlier ones made and passes the error on. The database's
// position in the list.
int CreateConnection(const TConnectionFormValues& Values, TYClass_Databases& Databases,
                     const std::function<void(TYClass_Database& Database)>& AddNode);
// The OK of change mode after WriteRegistry: the configured database takes
// the name and the settings of its key, and forgets the run's login.
void ApplyChangedConnection(const TConnectionFormValues& Values, TYClass_Database& Database);

// "Create new database": a new empty SQLite database at that file. An
// existing file is refused with 1709 and keeps its bytes; the database
// layer's errors pass on with no file left behind.
void CreateNewDesktopDatabase(const QString& FileName);
