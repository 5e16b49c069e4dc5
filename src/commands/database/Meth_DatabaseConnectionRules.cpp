/*
 * Decides what the connection window accepts, builds the connection string from its fields and
 * keeps the matching key in the settings store. FormCheck runs first and gives back a refusal or a
 * pass; ConnectionStringOf then picks the text of the shown panel, and WriteRegistry moves the key
 * if the name changed and writes the text under the trimmed name. CreateConnection and
 * ApplyChangedConnection bring the configured database in line by reading that key again by name,
 * so the key has to be written before they read it. Text goes into the store through
 * ProtectedConnectionText, and KeepStoredSecrets puts stored secrets back where the window showed
 * a mask.
 */
#include "commands/database/Meth_DatabaseConnectionRules.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kConnectionKey = QStringLiteral("Database");
const QString kFireDACValue = QStringLiteral("FireDACConnection");
const QString kMask = QStringLiteral("***");

// The resource IDs this window adds to the table.
constexpr quint16 kSQLiteSaveFilterRes = 20931;
constexpr quint16 kSQLiteOpenFilterRes = 20932;

// The rows stand in the order of their IDs, because DesktopDBCreateFormat uses an ID as the index:
// DesktopDBFormat_SQLite is 1 and must find the second row.
constexpr TDesktopDBFormatDefinition kFormats[] = {
    {DesktopDBFormat_Access, "dbtemplate05.sys", 8196, false},
    {DesktopDBFormat_SQLite, "", kSQLiteSaveFilterRes, true},
};

QStringList ConnectionKeyPath(const QString& Name)
{
    // The root is joined without a separator, so it has to end in one itself. For "Geo" the path
    // ends in the two parts "Database" and "Geo"; a "\" inside Name would split into a further
    // key, which is why the name check refuses it.
    return TQuarvoSettingsStore::SplitKeyPath(QuarvoRegistryRoot() + kConnectionKey + QLatin1Char('\\') +
                                              Name);
}

TSettingsKey* FindKeyPath(TSettingsKey& Top, const QStringList& Names)
{
    // A missing part ends the walk with null and creates nothing. An empty list of names gives Top
    // itself.
    TSettingsKey* key = &Top;
    for (const QString& name : Names) {
        key = key->FindKey(name);
        if (!key) return nullptr;
    }
    return key;
}

TSettingsKey& ForceKeyPath(TSettingsKey& Top, const QStringList& Names)
{
    TSettingsKey* key = &Top;
    for (const QString& name : Names)
        key = &key->ForceKey(name);
    return *key;
}

// Copies depth first: the values of this level, then each sub-key by recursion. It only sets and
// adds, and removes nothing from Target.
void CopyKeyInto(const TSettingsKey& Source, TSettingsKey& Target)
{
    for (const TSettingsValue& value : Source.Values())
        Target.SetValue(value);
    for (const auto& sub : Source.Keys())
        CopyKeyInto(*sub, Target.ForceKey(sub->Name));
}

// Entered with every secret left as the mask taken from Stored, also inside
// the ODBC text of "Extended Properties"; Any tells whether there was one.
TYDO_ConnectionString WithStoredSecrets(const TYDO_ConnectionString& Entered,
                                        const TYDO_ConnectionString& Stored, bool& Any)
{
    // The loop reads Entered while the changes go into this copy, so parameters without a mask
    // pass through as entered.
    TYDO_ConnectionString kept = Entered;
    for (const TYDO_ConnectionParam& param : Entered.Params()) {
        // Both tests must hold: the name is a secret's and the whole value is the mask. A password
        // such as "a***" therefore counts as newly typed and is kept.
        if (TYDO_ConnectionString::IsSecretName(param.Name) && param.Value == kMask) {
            kept.SetValue(param.Name, Stored.Value(param.Name));
            Any = true;
        } else if (param.Name.compare(QLatin1String("Extended Properties"), Qt::CaseInsensitive) == 0 &&
                   param.Value.contains(kMask)) {
            // A flag of its own for the nested text: a "***" found in there may belong to a
            // parameter that is no secret, and then the entered value must stay untouched.
            bool inner = false;
            const TYDO_ConnectionString odbc = WithStoredSecrets(
                TYDO_ConnectionString(param.Value), TYDO_ConnectionString(Stored.Value(param.Name)), inner);
            if (inner) {
                // The nested text goes back as the single value of its parameter, so its own ";"
                // stay inside that value.
                kept.SetValue(param.Name, odbc.Text());
                Any = true;
            }
        }
    }
    return kept;
}

bool IsFileExtension(const QString& FileName, std::initializer_list<const char*> Extensions)
{
    // The suffix is what follows the last dot, without the dot: "a.sqlite.bak" gives "bak" and
    // matches neither list used below.
    const QString suffix = QFileInfo(FileName).suffix();
    for (const char* ext : Extensions)
        if (suffix.compare(QLatin1String(ext), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// MessageID must not be 0, since Passed() reads 0 as success.
TConnectionCheckResult Refuse(quint32 MessageID, TQuarvoMsgDlgType Kind, TConnectionCheckResult::TFocus Focus,
                              TY_VarArgs Args = {})
{
    TConnectionCheckResult result;
    result.MessageID = MessageID;
    result.Args = std::move(Args);
    result.Kind = Kind;
    result.Focus = Focus;
    return result;
}

}  // namespace

std::span<const TDesktopDBFormatDefinition> DesktopDBFormats()
{
    return kFormats;
}

const TDesktopDBFormatDefinition& DesktopDBCreateFormat()
{
    return kFormats[DesktopDBFormat_SQLite];
}

QString DesktopDBOpenFilter()
{
    return GetResString(kSQLiteOpenFilterRes) + QLatin1Char('\n') + GetResString(8197);
}

TConnectionNameInUse ConnectionNameInUseOf(const TYClass_Databases& Databases)
{
    // The function holds a reference to the list, so it may not be used after the list is gone.
    return [&Databases](const QString& Name) { return Databases.FindDataBase(Name) != nullptr; };
}

QString ConnectionOriginalName(const QString& DBName, bool DuplicateName)
{
    // Without the flag a bracket is part of the user's own name, so "Geo [1]" stays whole. With
    // it, the text before "[" is "Geo ", trimmed to "Geo".
    if (!DuplicateName) return DBName;
    const qsizetype bracket = DBName.indexOf(QLatin1Char('['));
    return (bracket < 0 ? DBName : DBName.left(bracket)).trimmed();
}

quint32 ConnectionMessageCaption(TDBDlgModus Modus)
{
    return Modus == Modus_Change ? 7679 : 7672;
}

TConnectionCheckResult CheckConnectionName(const TConnectionFormValues& Values,
                                           const TConnectionNameInUse& InUse)
{
    using R = TConnectionCheckResult;
    const QString name = Values.DBName();
    // The name is already trimmed here, so one made of blanks is refused as empty too.
    if (name.isEmpty()) return Refuse(7668, mtError, R::Focus_Name);
    // The view ends before the array's closing null, so only the listed characters are tried.
    for (const QChar c : QStringView(ConnectionNameForbiddenChars))
        if (name.contains(c))
            return Refuse(3071, mtInformation, R::Focus_Name,
                          {TY_Variant(QString::fromUtf16(ConnectionNameForbiddenChars))});
    // The search ignores case, so a change of case alone finds the
    // connection itself: refused, as its key would not move.
    if ((Values.Modus == Modus_Create || name != Values.DBBefore) && InUse && InUse(name))
        return Refuse(7682, mtError, R::Focus_Name);
    // The unchanged name "Geo [1]" gets past the search above because it equals DBBefore. If it
    // were accepted, WriteRegistry would see no rename and write a second key "Geo [1]" beside the
    // "Geo" the connection was read from.
    if (Values.Modus == Modus_Change && Values.DuplicateName && name == Values.DBBefore)
        return Refuse(3012, mtError, R::Focus_Name);
    return {};
}

TConnectionCheckResult FormCheck(const TConnectionFormValues& Values, const TConnectionNameInUse& InUse)
{
    using R = TConnectionCheckResult;
    if (TConnectionCheckResult name = CheckConnectionName(Values, InUse); !name.Passed()) return name;
    if (Values.DesktopDB) {
        if (Values.UseExisting && Values.SelectedFile.isEmpty()) return Refuse(7659, mtError, R::Focus_File);
        if (!Values.UseExisting && Values.CreatedFile.isEmpty()) return Refuse(7660, mtError, R::Focus_File);
        return {};
    }
    if (Values.EnterpriseCon().isEmpty()) return Refuse(3068, mtError, R::Focus_Connection);
    return {};
}

QString DesktopConnectionString(const QString& FileName, bool ReadOnly)
{
    TYDO_ConnectionString connection;
    if (IsFileExtension(FileName, {"sqlite", "db"})) {
        connection.SetValue(QStringLiteral("DriverID"), QStringLiteral("SQLite"));
        connection.SetValue(QStringLiteral("Database"), FileName);
    } else if (IsFileExtension(FileName, {"mdb", "accdb"})) {
        // "x.mdb" is only a filler that yields the parameters of an Access connection; its
        // Database value is replaced just below.
        connection = TYDO_ConnectionString(BuildAccessConnectionString(QStringLiteral("x.mdb")));
        // The file goes in as one value: a ";" in its name cannot add
        // parameters of its own.
        connection.SetValue(QStringLiteral("Database"), FileName);
    } else {
        // Leaves before ReadOnly is added, so an unsupported extension gives an empty string and
        // not a lone "ReadOnly=True".
        return QString();
    }
    if (ReadOnly) connection.SetValue(QStringLiteral("ReadOnly"), QStringLiteral("True"));
    return connection.Text();
}

QString ConnectionStringOf(const TConnectionFormValues& Values)
{
    if (!Values.DesktopDB) return Values.EnterpriseCon();
    return DesktopConnectionString(Values.UseExisting ? Values.SelectedFile : Values.CreatedFile,
                                   Values.ReadOnly);
}

// The connection string's own forms, which also reach the password of an
// ODBC text inside it; a string they leave unchanged stays as it was typed.
QString ProtectedConnectionText(const QString& ConnectionText)
{
    const TYDO_ConnectionString connection(ConnectionText);
    return connection.HasClearSecrets() ? connection.WithProtectedSecrets().Text() : ConnectionText;
}

QString ClearConnectionText(const QString& ConnectionText)
{
    const TYDO_ConnectionString connection(ConnectionText);
    const TYDO_ConnectionString clear = connection.WithClearSecrets();
    // Compares the parsed parameters, not the texts, because a text put together again may be laid
    // out differently although no secret changed.
    return clear.Params() == connection.Params() ? ConnectionText : clear.Text();
}

QString MaskedConnectionText(const QString& ConnectionText)
{
    return TYDO_ConnectionString(ConnectionText).DisplayText();
}

QString KeepStoredSecrets(const QString& Entered, const QString& Stored)
{
    // Stays false when no mask was replaced; the typed text is then returned as it is instead of
    // being rebuilt from its parameters.
    bool any = false;
    const TYDO_ConnectionString kept =
        WithStoredSecrets(TYDO_ConnectionString(Entered), TYDO_ConnectionString(Stored), any);
    return any ? kept.Text() : Entered;
}

void WriteConnectionKey(const QString& Name, const QString& ConnectionText)
{
    RegWriteString(kConnectionKey, Name, kFireDACValue, ProtectedConnectionText(ConnectionText));
}

QString ReadConnectionKey(const QString& Name)
{
    return RegReadString(kConnectionKey, Name, kFireDACValue, QString());
}

bool ConnectionKeyExists(const QString& Name)
{
    return RegSectionExists(kConnectionKey, Name);
}

void RenameConnectionKey(const QString& OldName, const QString& NewName)
{
    const QStringList from = ConnectionKeyPath(OldName);
    const QStringList to = ConnectionKeyPath(NewName);
    QuarvoSettingsStore().Update([&](TSettingsKey& Top) {
        TSettingsKey* source = FindKeyPath(Top, from);
        // Looked up before ForceKeyPath runs, so a missing source leaves no empty key behind under
        // the new name.
        if (!source) return;
        // Keys compare without case: a rename that changes only the case
        // keeps the key and its values.
        TSettingsKey& target = ForceKeyPath(Top, to);
        // Both paths led to one key, so only its spelling is updated. Going on would copy the key
        // onto itself and then remove the only one there is.
        if (&target == source) {
            target.Name = to.last();
            return;
        }
        CopyKeyInto(*source, target);
        // The path without its last part is the parent of the old key. The removal follows the
        // copy because source points into the tree that is being cut.
        if (TSettingsKey* parent = FindKeyPath(Top, from.mid(0, from.size() - 1)))
            parent->RemoveKey(from.last());
    });
}

void EraseConnectionKey(const QString& Name)
{
    RegEraseSection(kConnectionKey, Name);
}

void WriteRegistry(const TConnectionFormValues& Values, TYClass_Database* Database)
{
    const QString name = Values.DBName();
    const QString connection = ConnectionStringOf(Values);
    if (Values.Modus == Modus_Change && name != Values.DBBefore) {
        // The old key bears the name without the suffix: for DBBefore "Geo [1]" with DuplicateName
        // set, the key "Geo" is moved.
        RenameConnectionKey(ConnectionOriginalName(Values.DBBefore, Values.DuplicateName), name);
        // CreateConnection passes null, as its database does not exist yet when the key is
        // written.
        if (Database) {
            Database->SetDatabaseName(name);
            Database->DuplicateName = false;
        }
    }
    // Comes after the move, which has carried the old connection over to the new key; this write
    // replaces it, while the other values stay as moved.
    WriteConnectionKey(name, connection);
}

int CreateConnection(const TConnectionFormValues& Values, TYClass_Databases& Databases,
                     const std::function<void(TYClass_Database& Database)>& AddNode)
{
    const QString name = Values.DBName();
    // Expects a name that has passed FormCheck: the key is written without looking for an existing
    // one, and a later failure erases the key of that name.
    WriteRegistry(Values, nullptr);
    bool added = false;
    try {
        const int at = Databases.AddDatabase(FDC_DataBase, name, true, QString());
        // Set only once the entry is in the list, so that a throw from AddDatabase itself leads to
        // no deletion by name.
        added = true;
        TYClass_Database* database = Databases.DatabaseAt(at);
        database->YDODatabase()->YDO_GetIniParams(name, false);
        if (AddNode) AddNode(*database);
        return at;
    } catch (...) {
        if (added) Databases.DeleteDataBase(name);
        EraseConnectionKey(name);
        throw;
    }
}

void ApplyChangedConnection(const TConnectionFormValues& Values, TYClass_Database& Database)
{
    const QString name = Values.DBName();
    Database.SetDatabaseName(name);
    Database.DuplicateName = false;
    // A new link: it bears the key's name and reads the stored connection,
    // of kind FDC_DataBase; the run's login of the old connection is gone
    // with it (a blank would be sent as a password).
    Database.INIT_CreatePhysicalLink(FDC_DataBase, name);
    TYClass_DatabaseSettings* settings = Database.Settings();
    settings->UserRegistry = true;
    Database.YDODatabase()->YDO_GetIniParams(name, false);
    settings->ClearRunLogin();
}

void CreateNewDesktopDatabase(const QString& FileName)
{
    // The file a user picks by mistake may be a database: never overwrite.
    if (QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(1709, {TY_Variant(FileName)});
    CreateEmptyQuarvoDatabase(FileName);
}
