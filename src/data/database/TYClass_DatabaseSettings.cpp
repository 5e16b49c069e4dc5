#include "data/database/TYClass_DatabaseSettings.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/users/TYClass_UserRestrictions.h"

#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_DatabaseSettings)
QUARVO_ITEMS_IMPL(TYClass_DatabaseSettings)

void TYClass_DatabaseSettings::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDatabaseType(FDC_DataBase);
    if (created.Created(6)) SetHideEmptyLocationTypes(true);
    if (created.Created(8)) SetHideEmptyMesPointTypes(true);
    if (created.Created(11)) SetStoredUserName(QStringLiteral(" "));
    if (created.Created(12)) SetPVString(12, QStringLiteral(" "));
}

void TYClass_DatabaseSettings::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo Database Connection Config");
}

QString TYClass_DatabaseSettings::GetUserClassName() const
{
    return GetResString(7666);
}

TYClass_DatabaseSettingsDocuments* TYClass_DatabaseSettings::GetDocumentSettings() const
{
    return DocumentSettings();
}

namespace {

// The stored password's protected form begins so; anything else is a
// password an older program stored in clear text.
constexpr QLatin1StringView kProtectedPrefix("QPv1:");

// Property 11 and 12 start as a single blank, which stands for "none".
bool IsNone(const QString& Stored)
{
    return Stored.isEmpty() || Stored == QLatin1String(" ");
}

QString LineName(const QString& Line)
{
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return (eq < 0 ? Line : Line.left(eq)).trimmed();
}

QStringList Lines(const QString& Text)
{
    QString t = Text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// The lines of Text without empty ones and without those named in Names.
QString WithoutNamedLines(const QString& Text, const QStringList& Names)
{
    QStringList kept;
    for (const QString& line : Lines(Text)) {
        if (line.trimmed().isEmpty()) continue;
        if (Names.contains(LineName(line), Qt::CaseInsensitive)) continue;
        kept.append(line);
    }
    return kept.join(QLatin1String("\r\n"));
}

// "true" or "1" and "false" or "0" (case ignored); anything else keeps the value.
void ReadIniBool(const QString& Text, bool& Value)
{
    const QString t = Text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
        Value = true;
    else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        Value = false;
}

const QString kRegistryKey = QStringLiteral("Database");

// The connection string without the braces it does not need: a value
// opening with "{" is ODBC's braced form and a quoted value may hold an ODBC
// text, so both stay as they are; any other brace goes (older settings
// wrapped the whole string in braces).
QString WithoutStrayBraces(const QString& Text)
{
    QString out;
    out.reserve(Text.size());
    const qsizetype n = Text.size();
    qsizetype i = 0;
    bool inValue = false;
    while (i < n) {
        const QChar c = Text[i];
        if (c == u';') {
            inValue = false;
            out += c;
            ++i;
        } else if (!inValue && c == u'=') {
            inValue = true;
            out += c;
            ++i;
            while (i < n && Text[i].isSpace())
                out += Text[i++];
            if (i >= n) break;
            const QChar open = Text[i];
            if (open != u'{' && open != u'"' && open != u'\'') continue;
            // The whole braced or quoted value as written; a doubled closing
            // character stands for itself.
            const QChar close = open == u'{' ? u'}' : open;
            out += Text[i++];
            while (i < n) {
                out += Text[i];
                if (Text[i++] != close) continue;
                if (i < n && Text[i] == close) {
                    out += Text[i++];
                    continue;
                }
                break;
            }
        } else {
            if (c != u'{' && c != u'}') out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

void TYClass_DatabaseSettings::BeforeTGStore()
{
    inherited::BeforeTGStore();
    const QString stored = GetPVString(12);
    if (!IsNone(stored) && !stored.startsWith(kProtectedPrefix)) SetPVString(12, ProtectSecret(stored));
    // A password in the connection string, as older programs kept it there,
    // is written in its protected form too (the connection reads both).
    const TYDO_ConnectionString connection(ConnectionString());
    if (connection.HasClearSecrets()) SetPVString(1, connection.WithProtectedSecrets().Text());
}

void TYClass_DatabaseSettings::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* src = dynamic_cast<const TYClass_DatabaseSettings*>(Source)) {
        GDODatabasePointer = src->GDODatabasePointer;
        UserRegistry = src->UserRegistry;
        FRunUserName = src->FRunUserName;
        FRunPassword = src->FRunPassword;
    }
}

void TYClass_DatabaseSettings::SetConnectionString(const QString& Value)
{
    SetPVString(1, WithoutStrayBraces(Value));
}

QString TYClass_DatabaseSettings::StoredPassword() const
{
    const QString stored = GetPVString(12);
    if (IsNone(stored)) return QString();
    if (stored.startsWith(kProtectedPrefix)) return UnprotectSecret(stored);
    return stored;
}

void TYClass_DatabaseSettings::SetStoredPassword(const QString& Clear)
{
    SetPVString(12, Clear.isEmpty() ? QStringLiteral(" ") : ProtectSecret(Clear));
}

const QStringList& TYClass_DatabaseSettings::CompatibilityLineNames()
{
    static const QStringList names = {
        QStringLiteral("ADOConnection"),
        QStringLiteral("FireDACConnection"),
        QStringLiteral("AutoOpen"),
        QStringLiteral("HideLocationTypes"),
        QStringLiteral("HideEmptyLocationTypes"),
        QStringLiteral("HideMesPointTypes"),
        QStringLiteral("HideEmptyMesPointTypes"),
        QStringLiteral("HideDBSysQueries"),
        QStringLiteral("PasswordEncrypt"),
        QStringLiteral("YOMGroup"),
        QStringLiteral("Owner"),
    };
    return names;
}

QString TYClass_DatabaseSettings::CompatibilityString() const
{
    return WithoutNamedLines(GetPVString(14), CompatibilityLineNames());
}

void TYClass_DatabaseSettings::SetCompatibilityString(const QString& Value)
{
    SetPVString(14, WithoutNamedLines(Value, CompatibilityLineNames()));
}

QString TYClass_DatabaseSettings::GetUserName() const
{
    if (FRunUserName) return *FRunUserName;
    if (!UseStoredPassword()) return QString();
    const QString stored = StoredUserName();
    return IsNone(stored) ? QString() : stored;
}

QString TYClass_DatabaseSettings::GetPassword() const
{
    if (FRunPassword) return *FRunPassword;
    return UseStoredPassword() ? StoredPassword() : QString();
}

void TYClass_DatabaseSettings::SetUserName(const QString& Value)
{
    FRunUserName = Value;
}

void TYClass_DatabaseSettings::SetPassword(const QString& Value)
{
    FRunPassword = Value;
}

void TYClass_DatabaseSettings::ClearRunLogin()
{
    FRunUserName.reset();
    FRunPassword.reset();
}

void TYClass_DatabaseSettings::GetDatabaseGroups(QStringList& List) const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    List = config ? config->SystemDatabasesGroups : QStringList();
}

IQuarvoDatabaseSettingsDocType* TYClass_DatabaseSettings::GetDocTypeIntf(const QString& DocType) const
{
    const TYClass_DatabaseSettingsDocuments* documents = DocumentSettings();
    return documents ? documents->GetDocTypeIntf(DocType) : nullptr;
}

void TYClass_DatabaseSettings::ReadFromConfigFile(const TQuarvoCustomIniFile& IniFile, const QString& Section)
{
    if (!IniFile.SectionExists(Section)) return;
    QStringList lines;
    IniFile.ReadSectionValues(Section, lines);

    QString fireDAC, ado;
    bool options[6] = {AutoOpen(),          HideLocationTypes(),      HideEmptyLocationTypes(),
                       HideMesPointTypes(), HideEmptyMesPointTypes(), HideDBSysQueries()};
    static const char* const optionNames[6] = {
        "AutoOpen",          "HideLocationTypes",      "HideEmptyLocationTypes",
        "HideMesPointTypes", "HideEmptyMesPointTypes", "HideDBSysQueries"};
    TYClass_DatabaseSettingsDDL* ddl = DDL();
    bool anyDDL = false;
    QStringList others;
    for (const QString& line : lines) {
        const QString name = LineName(line);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        const auto is = [&](const char* Name) {
            return name.compare(QLatin1StringView(Name), Qt::CaseInsensitive) == 0;
        };
        if (is("FireDACConnection")) {
            if (fireDAC.isEmpty()) fireDAC = value;
        } else if (is("ADOConnection")) {
            if (ado.isEmpty()) ado = value;
        } else if (is("YOMGroup")) {
            SetYOMGroup(value);
        } else if (is("Owner")) {
            SetSchema(value);
        } else if (const TYDO_DDLWord* word = YDO_FindDDLWord(name)) {
            if (ddl) ddl->SetPVString(word->Ident, value);
            anyDDL = true;
        } else {
            bool option = false;
            for (int i = 0; i < 6; ++i)
                if (is(optionNames[i])) {
                    ReadIniBool(value, options[i]);
                    option = true;
                }
            if (!option) others.append(line);
        }
    }
    if (!fireDAC.isEmpty()) {
        SetConnectionString(fireDAC);
        SetDatabaseType(FDC_DataBase);
    } else if (!ado.isEmpty()) {
        SetConnectionString(ado);
        SetDatabaseType(ADO_DataBase);
    }
    SetAutoOpen(options[0]);
    SetHideLocationTypes(options[1]);
    SetHideEmptyLocationTypes(options[2]);
    SetHideMesPointTypes(options[3]);
    SetHideEmptyMesPointTypes(options[4]);
    SetHideDBSysQueries(options[5]);
    if (anyDDL && ddl) ddl->SetUserDefined(true);

    // A line of the file replaces the stored line of its name; the others
    // stay, so that reading a file twice loses nothing.
    QStringList compat = Lines(CompatibilityString());
    compat.removeAll(QString());
    for (const QString& line : others) {
        const QString name = LineName(line);
        bool replaced = false;
        for (QString& old : compat)
            if (LineName(old).compare(name, Qt::CaseInsensitive) == 0) {
                old = line;
                replaced = true;
                break;
            }
        if (!replaced) compat.append(line);
    }
    SetCompatibilityString(compat.join(QLatin1String("\r\n")));

    if (TYClass_DatabaseSettingsDocuments* documents = DocumentSettings())
        documents->ReadFromConfigFile(IniFile);
}

QString TYClass_DatabaseSettings::SystemConfigFileName(const QString& DatabaseName)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || DatabaseName.isEmpty()) return QString();
    // A name is a file name in the folder, never a path out of it.
    if (DatabaseName.contains(QLatin1Char('/')) || DatabaseName.contains(QLatin1Char('\\')) ||
        DatabaseName == QLatin1String(".."))
        return QString();
    const QString folder = config->ConfigSystem()->ConfigFolder();
    const QString wanted = DatabaseName + QStringLiteral(".CON");
    // The folder may hold the file in any case of its name.
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return dir.filePath(wanted);
}

void TYClass_DatabaseSettings::ReadConfigFileParams(const QString& FileName, bool DDLOnly)
{
    if (FileName.isEmpty() || !QFileInfo(FileName).isFile()) return;
    // Loaded into a copy first, so that a file that fails to load leaves
    // these settings as they were.
    QuarvoPtr<TYClass_DatabaseSettings> loaded = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    loaded->LoadQuarvoClassFromFile(FileName, true);
    if (DDLOnly) {
        if (TYClass_DatabaseSettingsDDL* ddl = DDL()) ddl->AssignClass(loaded->DDL());
        return;
    }
    // The copy carries the run-time state over; these settings keep theirs.
    loaded->AssignRuntime(this);
    AssignClass(loaded.get());
}

void TYClass_DatabaseSettings::ReadIniParams(const QString& DatabaseName, bool DDLOnly)
{
    if (!UserRegistry) {
        ReadConfigFileParams(SystemConfigFileName(DatabaseName), DDLOnly);
        return;
    }
    if (DatabaseName.isEmpty() || !RegSectionExists(kRegistryKey, DatabaseName)) return;
    if (!DDLOnly) {
        const QString fireDAC =
            RegReadString(kRegistryKey, DatabaseName, QStringLiteral("FireDACConnection"), QString());
        const QString ado =
            RegReadString(kRegistryKey, DatabaseName, QStringLiteral("ADOConnection"), QString());
        if (!fireDAC.isEmpty()) {
            SetConnectionString(fireDAC);
            SetDatabaseType(FDC_DataBase);
        } else if (!ado.isEmpty()) {
            SetConnectionString(ado);
            SetDatabaseType(ADO_DataBase);
        }
    }
    const QString configFile =
        RegReadString(kRegistryKey, DatabaseName, QStringLiteral("DBConfigFile"), QString());
    if (configFile.isEmpty() || !QFileInfo(configFile).isFile()) return;
    const TExtIniFile ini(configFile);
    if (!DDLOnly) {
        // The registry's connection wins over one the file names.
        const QString connection = ConnectionString();
        const TYDO_DataBaseType kind = DatabaseType();
        ReadFromConfigFile(ini, DatabaseName);
        if (!connection.isEmpty()) {
            SetConnectionString(connection);
            SetDatabaseType(kind);
        }
        return;
    }
    QuarvoPtr<TYClass_DatabaseSettings> read = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    read->ReadFromConfigFile(ini, DatabaseName);
    if (TYClass_DatabaseSettingsDDL* ddl = DDL()) ddl->AssignClass(read->DDL());
}
