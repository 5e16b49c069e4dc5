#include "data/database/TYDODatabase.h"

#include "data/database/DLG_database_Login.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/database/TYDO_KeptStatements.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>
#include <locale.h>

namespace {

QAtomicInteger<quint32> ConnectionSerial = 0;

// The clones of the connections that one thread made. The storage frees it
// in that thread when the thread ends, the only thread allowed to remove
// them.
struct TThreadConnections {
    struct Clone {
        int Generation = 0;
        QString QtName;
    };
    QHash<QString, Clone> Clones;
    ~TThreadConnections()
    {
        for (const Clone& clone : std::as_const(Clones))
            QSqlDatabase::removeDatabase(clone.QtName);
    }
};

QThreadStorage<TThreadConnections*>& ThreadConnections()
{
    static QThreadStorage<TThreadConnections*> storage;
    return storage;
}

QString PasswordOf(const TYDO_ConnectionString& Params)
{
    for (QStringView name : {u"Password", u"PWD"})
        if (Params.Has(name)) return Params.Value(name);
    return {};
}

QString UserOf(const TYDO_ConnectionString& Params)
{
    for (QStringView name : {u"User_Name", u"User ID", u"UID", u"User"})
        if (Params.Has(name)) return Params.Value(name);
    return {};
}

// A connection string as it may be logged or shown: every password, also
// those of an ODBC text inside it, as "***".
QString WithoutPassword(const TYDO_ConnectionString& Params)
{
    return Params.DisplayText();
}

// The secret values of a connection string (also those of its ODBC text),
// which no error text may show.
QStringList SecretValuesOf(const TYDO_ConnectionString& Params)
{
    QStringList values;
    for (const TYDO_ConnectionParam& p : Params.Params()) {
        if (TYDO_ConnectionString::IsSecretName(p.Name) && p.Value.size() >= 3)
            values.append(p.Value);
        else if (p.Name.compare(QLatin1String("Extended Properties"), Qt::CaseInsensitive) == 0)
            values.append(SecretValuesOf(TYDO_ConnectionString(p.Value)));
    }
    return values;
}

bool IsTrue(const QString& Value)
{
    return Value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || Value == QLatin1String("1");
}

// Systems that have no login of their own here: files and the embedded
// Firebird engine.
bool NeedsLogin(const TYDO_ConnectionTarget& Target, const TYDO_ConnectionString& Params)
{
    switch (Target.Provider) {
    case ProviderType_MSAccess:
    case ProviderType_SQLite:
    case ProviderType_Unknown: return false;
    case ProviderType_Firebird: return !Params.Value(u"Server").isEmpty();
    default: return true;
    }
}

QString OdbcValue(const QString& Value)
{
    return YDO_OdbcValue(Value);
}

// unixODBC hands the statements of a driver without wide-character calls
// (the SQLite ODBC driver) over in the character set of the locale current
// when the connection is made, and the C locale of a process that never set
// one loses every character outside ASCII: "´" or "Müller" in a literal
// would then find nothing while the bound form finds the row. Such drivers
// read UTF-8, so the thread connects under a UTF-8 character set.
class TODBCUtf8Connect {
public:
    explicit TODBCUtf8Connect(bool Odbc)
    {
        if (!Odbc) return;
        FLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        if (FLocale != locale_t(0)) FPrevious = uselocale(FLocale);
    }
    ~TODBCUtf8Connect()
    {
        if (FLocale == locale_t(0)) return;
        uselocale(FPrevious);
        freelocale(FLocale);
    }
    TODBCUtf8Connect(const TODBCUtf8Connect&) = delete;
    TODBCUtf8Connect& operator=(const TODBCUtf8Connect&) = delete;

private:
    locale_t FLocale = locale_t(0);
    locale_t FPrevious = locale_t(0);
};

bool OpenQtConnection(QSqlDatabase& Db)
{
    const TODBCUtf8Connect utf8(Db.driverName() == QLatin1String("QODBC"));
    return Db.open();
}

}  // namespace

TYDODatabase::TYDODatabase(TYDO_DataBaseType Kind, const QString& ConnectionName)
    : FName(ConnectionName),
      FQtName(
          QStringLiteral("YDO:%1:%2").arg(ConnectionName).arg(ConnectionSerial.fetchAndAddRelaxed(1) + 1)),
      FSettings(TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>()), FOwnerThread(QThread::currentThread())
{
    FSettings->SetDatabaseType(Kind);
    FSettings->GDODatabasePointer = this;
}

TYDODatabase::~TYDODatabase()
{
    try {
        YDO_CloseDataBase();
    } catch (...) {
        // A failing rollback while going away cannot be reported any more;
        // the server rolls back the dropped session itself.
    }
    FSettings->GDODatabasePointer = nullptr;
}

std::unique_ptr<TYDOBASDatabase> TYDODatabase::Create(TYDO_DataBaseType Kind, const QString& ConnectionName)
{
    return std::unique_ptr<TYDOBASDatabase>(new TYDOBASDatabase(Kind, ConnectionName));
}

void TYDODatabase::YDO_GetIniParams(const QString& Name, bool DDLOnly)
{
    FSettings->ReadIniParams(Name, DDLOnly);
}

TYDO_ProviderType TYDODatabase::GetProviderType() const
{
    // The open connection's system, taken at the opening: every statement
    // asks for its dialect, and the connection string would be read and
    // parsed again each time.
    if (FIsOpen()) return FOpenProvider;
    return YDO_ConnectionTarget(FSettings->ConnectionString()).Provider;
}

TYDO_DataBaseType TYDODatabase::QuarvoDBType() const
{
    return FSettings->DatabaseType();
}

QString TYDODatabase::DatabaseConnectionString() const
{
    return FSettings->ConnectionString();
}

QString TYDODatabase::DesktopDBFileName() const
{
    const TYDO_ConnectionString params(FSettings->ConnectionString());
    if (YDO_ConnectionTarget(params).Kind != FDC_DataBase) return {};
    const QString file = ExpandRootMacro(params.Value(u"Database"));
    return file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

bool TYDODatabase::ConnectReadOnly() const
{
    const TYDO_ConnectionString params(FSettings->ConnectionString());
    return YDO_ConnectionTarget(params).Kind == FDC_DataBase &&
           params.Value(u"ReadOnly").compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool TYDODatabase::YDO_IsFileDataBase(const QString& IniFileName)
{
    if (FSettings->ConnectionString().isEmpty()) {
        if (!IniFileName.isEmpty()) {
            TExtIniFile ini(IniFileName);
            FSettings->ReadFromConfigFile(ini, FName);
        } else {
            YDO_GetIniParams(FName, false);
        }
    }
    const TYDO_ConnectionTarget target = YDO_ConnectionTarget(FSettings->ConnectionString());
    return target.Kind == FDC_DataBase &&
           (target.Provider == ProviderType_MSAccess || target.Provider == ProviderType_SQLite);
}

int TYDODatabase::ValidDatabaseConfig()
{
    if (FSettings->ConnectionString().isEmpty()) YDO_GetIniParams(FName, false);
    if (FSettings->ConnectionString().isEmpty()) return 1;
    if (GetProviderType() == ProviderType_Unknown) return 3;
    if (YDO_IsFileDataBase() && !QFileInfo::exists(DesktopDBFileName())) return 2;
    return 0;
}

QString TYDODatabase::GetConfigParams() const
{
    return FSettings->CompatibilityString();
}

QString TYDODatabase::GetConfigParam(const QString& Name) const
{
    // Walked line by line in place: loads and saves ask for parameters, and
    // a regular expression compiled per question cost more than the rest.
    const QString text = GetConfigParams();
    const QStringView all(text);
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\r' && all[end] != u'\n')
            ++end;
        const QStringView line = all.sliced(start, end - start);
        start = end + 1;
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed().toString();
    }
    return {};
}

void TYDODatabase::YDO_GetConfigParams(QStringList& List) const
{
    List.append(FName);
    // A list for display: no password, also none of an ODBC text inside
    // ("***" there).
    const TYDO_ConnectionString params(TYDO_ConnectionString(FSettings->ConnectionString()).DisplayText());
    for (const TYDO_ConnectionParam& param : params.Params()) {
        if (TYDO_ConnectionString::IsSecretName(param.Name)) continue;
        List.append(param.Name + QLatin1Char('=') + param.Value);
    }
    List.append(QStringLiteral("DatabaseType=") + YDO_ProviderTypeName(GetProviderType()));
    List.append(QStringLiteral("SystemDataBase=") +
                (FSettings->UserRegistry ? QStringLiteral("false") : QStringLiteral("true")));
    List.append(QStringLiteral("YOMGroup=") + FSettings->YOMGroup());
    List.append(QStringLiteral("Schema=") + FSettings->Schema());
    for (const TYDO_DDLWord& word : YDO_DDLWords()) {
        const QString key = QLatin1String(word.Key);
        List.append(key + QLatin1Char('=') + FSettings->DDL()->GetDDLWord(key));
    }
    const QStringList further =
        GetConfigParams().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    List.append(further);
}

bool TYDODatabase::GetUniqueLocationID() const
{
    return IsTrue(GetConfigParam(QStringLiteral("UniqueLocationID")));
}

bool TYDODatabase::GetProjectCreateProcZIRV_ZUV() const
{
    return ProjectCreateProc().compare(QLatin1String("ZIRV_ZUV"), Qt::CaseInsensitive) == 0;
}

bool TYDODatabase::GetDIRWProjectManager() const
{
    return IsTrue(GetConfigParam(QStringLiteral("DIRWProjectManager")));
}

QString TYDODatabase::GetDIRWProjectManagerName() const
{
    return GetConfigParam(QStringLiteral("DIRWProjectManagerName"));
}

bool TYDODatabase::GetHasZARVIEProjectManager() const
{
    return IsTrue(GetConfigParam(QStringLiteral("ZARVIEProjectManager")));
}

QString TYDODatabase::SysQueryOwner() const
{
    const QString owner = GetConfigParam(QStringLiteral("SysQueryOwner"));
    return owner.isEmpty() ? QStringLiteral("SYSTEM") : owner;
}

bool TYDODatabase::ObjectTypeAllowed(const QString& ObjectType) const
{
    return AllowedObjectTypes.isEmpty() || AllowedObjectTypes.contains(ObjectType, Qt::CaseInsensitive);
}

bool TYDODatabase::SupportsArrayCommands() const
{
    if (QuarvoDBType() != FDC_DataBase || !FIsOpen()) return false;
    return QSqlDatabase::database(FQtName, false).driver()->hasFeature(QSqlDriver::BatchOperations);
}

qint32 TYDODatabase::GetOpenImageIndex() const
{
    return FSettings->UserRegistry ? 237 : 567;
}

QString TYDODatabase::YOMHint() const
{
    return FName + QStringLiteral(" (") + YDO_ProviderTypeName(GetProviderType()) + QLatin1Char(')');
}

// ---- Opening and closing ----------------------------------------------------------

void TYDODatabase::SetupQtConnection(QSqlDatabase& Db, const TYDO_ConnectionString& Params,
                                     const TYDO_ConnectionTarget& Target, const QString& User,
                                     const QString& Password) const
{
    const QString server = Params.Value(u"Server");
    const QString port = Params.Value(u"Port");
    const QString database = Params.Value(u"Database");
    QStringList options;
    // The native drivers' options; through ODBC the ODBC driver has its own.
    const bool odbc = Target.QtDriver == QLatin1String("QODBC");
    switch (odbc ? ProviderType_Unknown : Target.Provider) {
    case ProviderType_PostGre:
        Db.setHostName(server);
        Db.setDatabaseName(database);
        // An unreachable or silent server fails in seconds instead of
        // keeping the opening waiting.
        options << QStringLiteral("connect_timeout=%1").arg(FConnectTimeout);
        break;
    case ProviderType_MySQL:
        Db.setHostName(server);
        Db.setDatabaseName(database);
        options << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(FConnectTimeout);
        break;
    case ProviderType_Firebird:
        // Without a server the client library's embedded engine opens the
        // file itself.
        Db.setDatabaseName(server.isEmpty()
                               ? database
                               : server + (port.isEmpty() ? QString() : QLatin1Char('/') + port) +
                                     QLatin1Char(':') + database);
        options << QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
        break;
    case ProviderType_SQLite:
        // A file below the program data folder may be stored with its macro.
        Db.setDatabaseName(ExpandRootMacro(database));
        options << QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
        if (ConnectReadOnly()) options << QStringLiteral("QSQLITE_OPEN_READONLY");
        break;
    default: break;
    }
    if (odbc) {
        // The driver manager hands the limit to the driver before it
        // connects.
        options << QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(FConnectTimeout);
        // The ODBC connection text: an ADO string for the ODBC provider
        // carries one already; else the driver of the string (mdbtools for
        // MS Access, which can only read) with its file or server.
        QString text;
        // The driver gets the pairs as they were read here (and checked for
        // keywords that load code), each value written by ODBC's rule (a
        // quoted one braced), so that the driver manager reads no other
        // pairs. A driver may still split a value at its ";" (the SQLite
        // driver does): no value may hold such a keyword either.
        const TYDO_ConnectionString odbcText(Params.Value(u"Extended Properties"));
        for (const TYDO_ConnectionParam& p : odbcText.Params())
            text += p.Name + QLatin1Char('=') +
                    (p.Braced ? YDO_OdbcBracedValue(p.Value) : OdbcValue(p.Value)) + QLatin1Char(';');
        if (text.isEmpty() && Params.Has(u"DSN"))
            text = QStringLiteral("DSN=%1;").arg(OdbcValue(Params.Value(u"DSN")));
        if (text.isEmpty()) {
            QString driver = Target.ODBCDriver;
            if (driver.isEmpty() && Target.Provider == ProviderType_MSAccess)
                driver = QStringLiteral("MDBTools");
            const QString file = database.isEmpty() ? Params.Value(u"Data Source") : database;
            // The name in braces by ODBC's rule: a "}" in it can close no
            // brace and add no keyword.
            text = QStringLiteral("DRIVER=") + YDO_OdbcBracedValue(driver) + QLatin1Char(';');
            if (Target.Provider == ProviderType_MSAccess)
                text += QStringLiteral("DBQ=%1;").arg(OdbcValue(file));
            else if (!file.isEmpty())
                text += QStringLiteral("DATABASE=%1;").arg(OdbcValue(file));
            if (!server.isEmpty()) text += QStringLiteral("SERVER=%1;").arg(OdbcValue(server));
            if (!port.isEmpty()) text += QStringLiteral("PORT=%1;").arg(OdbcValue(port));
        }
        // The login joins a driver's text in ODBC's syntax: Qt would append
        // it as it is, and a password holding ";" would cut the text.
        if (text.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive)) {
            const TYDO_ConnectionString given(text);
            if (!text.endsWith(u';')) text += u';';
            if (!User.isEmpty() && !given.Has(u"UID")) text += QStringLiteral("UID=%1;").arg(OdbcValue(User));
            if (!Password.isEmpty() && !given.Has(u"PWD"))
                text += QStringLiteral("PWD=%1;").arg(OdbcValue(Password));
            Db.setDatabaseName(text);
            if (Target.Provider == ProviderType_MSAccess || ConnectReadOnly())
                options << QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
            Db.setConnectOptions(options.join(QLatin1Char(';')));
            return;
        }
        Db.setDatabaseName(text);
        if (Target.Provider == ProviderType_MSAccess || ConnectReadOnly())
            options << QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
    } else if (Target.Provider != ProviderType_SQLite && Target.Provider != ProviderType_Firebird &&
               !port.isEmpty()) {
        Db.setPort(port.toInt());
    }
    Db.setUserName(User);
    Db.setPassword(Password);
    Db.setConnectOptions(options.join(QLatin1Char(';')));
}

void TYDODatabase::YDO_OpenConnection(const QString& ConnectionString, const QString& ConfigFileName,
                                      bool AllowLogin)
{
    YDO_CloseDataBase();
    if (!ConfigFileName.isEmpty()) FSettings->ReadConfigFileParams(ConfigFileName, false);
    if (!ConnectionString.isEmpty()) FSettings->SetConnectionString(ConnectionString);
    // The stored string keeps its passwords protected; the connection needs
    // them in clear, the log never sees them.
    const TYDO_ConnectionString params =
        TYDO_ConnectionString(FSettings->ConnectionString()).WithClearSecrets();
    if (params.IsEmpty())
        throw EYdoInternalError(YDO_IE_UnsupportedConnectionString,
                                QStringLiteral("empty connection string"));
    // A connection file is shared and edited by hand: no part of it may
    // make a driver load a library into the program.
    if (const QString keyword = YDO_CodeLoadingKeyword(params); !keyword.isEmpty()) {
        LogCommand(QStringLiteral("OPEN REFUSED"), WithoutPassword(params), 0, -1,
                   {{QStringLiteral("keyword"), keyword}});
        throw EQuarvoError::CreateResFmt(21562, EC_GDO_Error, {keyword});
    }
    const TYDO_ConnectionTarget target = YDO_ConnectionTarget(params);
    if (target.Provider == ProviderType_Unknown)
        throw EYdoInternalError(YDO_IE_UnknownProvider, WithoutPassword(params));
    const TYDODialect& dialect = YDO_Dialect(target.Provider);
    if (!dialect.DriverAvailable() || target.QtDriver.isEmpty() ||
        !QSqlDatabase::isDriverAvailable(target.QtDriver))
        throw EYdoInternalError(YDO_IE_DriverNotAvailable,
                                YDO_ProviderTypeName(target.Provider) +
                                    (target.QtDriver.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" (") + target.QtDriver + QLatin1Char(')')));

    QString user = UserOf(params);
    QString password = PasswordOf(params);
    if (password.isEmpty() && !FSettings->GetPassword().isEmpty()) {
        password = FSettings->GetPassword();
        if (!FSettings->GetUserName().isEmpty()) user = FSettings->GetUserName();
    }
    if (password.isEmpty() && AllowLogin && NeedsLogin(target, params)) {
        if (!DLG_database_Login(FName, user, password, true))
            throw EYdoDatabaseError(
                QStringLiteral("The login to the database %1 was not confirmed.").arg(FName), QString(),
                QString());
        // Kept for the run only, never in the stored settings.
        FSettings->SetUserName(user);
        FSettings->SetPassword(password);
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(target.QtDriver, FQtName);
    SetupQtConnection(db, params, target, user, password);
    QElapsedTimer timer;
    timer.start();
    if (!OpenQtConnection(db)) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(FQtName);
        FPassword = password;
        LogCommand(QStringLiteral("OPEN FAILED"), WithoutPassword(params), timer.elapsed(), -1);
        try {
            RaiseDatabaseError(error, QString());
        } catch (const EYdoDatabaseError& e) {
            // A driver may quote the text it was given.
            QString text = e.DriverText();
            for (const QString& secret : SecretValuesOf(params))
                text.replace(secret, QStringLiteral("***"));
            throw EYdoDatabaseError(text, e.NativeCode(), e.SQL());
        }
    }
    FUser = user;
    FPassword = password;
    FOwnerThread = QThread::currentThread();
    FOpenProvider = target.Provider;
    FTransactionDepth = 0;
    FRollbackOnly = false;
    FGeneration.fetchAndAddOrdered(1);
    FOpen.storeRelease(1);
    LogCommand(QStringLiteral("OPEN"), WithoutPassword(params), timer.elapsed(), -1);
    try {
        for (const QString& statement : dialect.SessionStatements())
            ExecLogged(db, QStringLiteral("SESSION"), statement);
    } catch (...) {
        YDO_CloseDataBase();
        throw;
    }
}

void TYDODatabase::YDO_CheckDatabaseFileExists(const QString& ConnectionString) const
{
    const TYDO_ConnectionString params(ConnectionString.isEmpty() ? FSettings->ConnectionString()
                                                                  : ConnectionString);
    if (YDO_ConnectionTarget(params).QtDriver != QLatin1String("QSQLITE")) return;
    const QString database = params.Value(u"Database").trimmed();
    // A database in memory or a URI names no file of its own.
    if (database == QLatin1String(":memory:") || database.startsWith(QLatin1String("file:"))) return;
    const QString file = ExpandRootMacro(database);
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) {
        LogCommand(QStringLiteral("OPEN REFUSED"), file, 0, -1);
        throw EQuarvoError::CreateResFmt(3692, EC_GDO_Error, {file});
    }
    QFile f(file);
    QByteArray head;
    if (f.open(QIODevice::ReadOnly)) head = f.read(16);
    if (head != QByteArray("SQLite format 3\0", 16)) {
        LogCommand(QStringLiteral("OPEN REFUSED"), file, 0, -1);
        EQuarvoError error = EQuarvoError::CreateResFmt(1044, EC_GDO_Error, {file});
        // The reason as SQLite words it, before the line of the file.
        error.SetErrors({info.size() == 0 ? QStringLiteral("file is empty, not a database")
                                          : QStringLiteral("file is not a database"),
                         error.Message()});
        throw error;
    }
}

void TYDODatabase::YDO_OpenMSAccessDataBase(const QString& FileName)
{
    const QString text = BuildAccessConnectionString(FileName, true);
    if (text.isEmpty()) throw EYdoInternalError(YDO_IE_UnsupportedConnectionString, FileName);
    YDO_OpenConnection(text, QString(), false);
}

void TYDODatabase::YDO_CloseDataBase()
{
    // No statement outlives its connection (SQLite closes none that has one).
    DropKeptStatements();
    if (FConnectionLost) {
        // Nothing can be rolled back on a session the server dropped.
        FConnectionLost = false;
        CloseReaderConnection();
        CloseLockConnection();
        {
            QSqlDatabase db = QSqlDatabase::database(FQtName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(FQtName);
        FPassword.clear();
        LogCommand(QStringLiteral("CLOSE"), QStringLiteral("(lost connection)"), 0, -1);
        return;
    }
    if (!FIsOpen()) return;
    CloseReaderConnection();
    CloseLockConnection();
    {
        QSqlDatabase db = QSqlDatabase::database(FQtName, false);
        if (FTransactionDepth > 0) {
            // Closing in the middle of a unit of work keeps none of it.
            db.rollback();
            LogCommand(QStringLiteral("ROLLBACK"), QStringLiteral("(closing with an open transaction)"), 0,
                       -1);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(FQtName);
    FTransactionDepth = 0;
    FRollbackOnly = false;
    FOpen.storeRelease(0);
    FGeneration.fetchAndAddOrdered(1);
    FPassword.clear();
    LogCommand(QStringLiteral("CLOSE"), QString(), 0, -1);
}

// ---- The connection of the free-ID locks ------------------------------------------

void TYDODatabase::ExecOnLockConnection(const QString& Tag, const QString& SQL)
{
    if (!FIsOpen()) throw EYdoInternalError(YDO_IE_NotOpen, FName);
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
    if (FLockQtName.isEmpty()) {
        const QString name = FQtName + QStringLiteral(":locks");
        QSqlDatabase locks = QSqlDatabase::cloneDatabase(FQtName, name);
        if (!OpenQtConnection(locks)) {
            const QSqlError error = locks.lastError();
            locks = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            RaiseDatabaseError(error, QString());
        }
        FLockQtName = name;
        for (const QString& statement : Dialect().SessionStatements())
            ExecLogged(locks, QStringLiteral("SESSION"), statement);
    }
    QSqlDatabase locks = QSqlDatabase::database(FLockQtName, false);
    ExecLogged(locks, Tag, SQL);
}

void TYDODatabase::CloseLockConnection()
{
    if (FLockQtName.isEmpty()) return;
    {
        QSqlDatabase locks = QSqlDatabase::database(FLockQtName, false);
        locks.close();
    }
    QSqlDatabase::removeDatabase(FLockQtName);
    FLockQtName.clear();
}

// ---- Connections of the threads -------------------------------------------------

void TYDODatabase::CheckWriteKind() const
{
    if (Dialect().ReadOnly()) throw EYdoInternalError(YDO_IE_AccessReadOnly, FName);
    if (QThread::currentThread() != FOwnerThread) throw EYdoInternalError(YDO_IE_WriteOffUIThread, FName);
}

void TYDODatabase::CheckWriteAllowed(const QString& SQL) const
{
    CheckWriteKind();
    // The one guard of every write (statements, command sets, blobs, DDL):
    // a database opened read-only (a newer version, "ReadOnly=True", the
    // rights) is left byte for byte as it was.
    if ((StatusFlags & ReadOnlyStatusFlag) != 0) {
        LogCommand(QStringLiteral("WRITE REFUSED"), SQL, 0, -1);
        throw EQuarvoError::CreateRes(2624, EC_GDO_Error);
    }
}

TYDO_KeptStatements* TYDODatabase::KeptStatements()
{
    if (!FIsOpen() || QThread::currentThread() != FOwnerThread) return nullptr;
    if (!FKeptStatements) FKeptStatements = std::make_unique<TYDO_KeptStatements>();
    return FKeptStatements.get();
}

void TYDODatabase::DropKeptStatements()
{
    FKeptStatements.reset();
}

QSqlDatabase TYDODatabase::Connection(bool Write)
{
    if (Write) CheckWriteAllowed();
    if (!FIsOpen()) throw EYdoInternalError(YDO_IE_NotOpen, FName);
    if (QThread::currentThread() == FOwnerThread) return QSqlDatabase::database(FQtName, false);

    QThreadStorage<TThreadConnections*>& storage = ThreadConnections();
    if (!storage.hasLocalData()) storage.setLocalData(new TThreadConnections);
    TThreadConnections* mine = storage.localData();
    const int generation = FGeneration.loadAcquire();
    auto it = mine->Clones.find(FQtName);
    if (it != mine->Clones.end() && it->Generation != generation) {
        QSqlDatabase::removeDatabase(it->QtName);
        mine->Clones.erase(it);
        it = mine->Clones.end();
    }
    if (it == mine->Clones.end()) {
        const QString name = QStringLiteral("%1@%2:%3")
                                 .arg(FQtName)
                                 .arg(quintptr(QThread::currentThreadId()), 0, 16)
                                 .arg(generation);
        // cloneDatabase reads the original's parameters, which Qt allows
        // from any thread; the clone belongs to this thread.
        QSqlDatabase clone = QSqlDatabase::cloneDatabase(FQtName, name);
        if (!OpenQtConnection(clone)) {
            const QSqlError error = clone.lastError();
            clone = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            RaiseDatabaseError(error, QString());
        }
        for (const QString& statement : Dialect().SessionStatements())
            ExecLogged(clone, QStringLiteral("SESSION"), statement);
        it = mine->Clones.insert(FQtName, {generation, name});
    }
    return QSqlDatabase::database(it->QtName, false);
}

// ---- Running and logging ------------------------------------------------------------

qint64 YDO_RowsAffected(QSqlQuery& Query, const QString& SQL)
{
    // Only data changes have a row count; asking the Firebird driver for
    // one of DDL or a savepoint makes it warn on the console.
    static const QRegularExpression change(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return change.match(SQL).hasMatch() ? Query.numRowsAffected() : -1;
}

void TYDODatabase::LogCommand(const QString& Tag, const QString& SQL, qint64 Milliseconds, qint64 Rows,
                              const QList<QPair<QString, QVariant>>& Params) const
{
    if (SQLLogSuspended()) return;
    if (TYDOLogger* logger = TYDOLogger::Instance())
        logger->AddCommand(FName, Tag, SQL, Milliseconds, Rows, Params);
}

void TYDODatabase::RaiseDatabaseError(const QSqlError& Error, const QString& SQL)
{
    QString text = Error.databaseText().trimmed();
    const QString driverText = Error.driverText().trimmed();
    if (text.isEmpty())
        text = driverText;
    else if (!driverText.isEmpty() && !text.contains(driverText))
        text = driverText + QStringLiteral(": ") + text;
    // Drivers do not echo the password today; this keeps it so should one
    // start to.
    if (FPassword.size() >= 3) text.replace(FPassword, QStringLiteral("***"));
    if (FIsOpen() && QThread::currentThread() == FOwnerThread) {
        const QSqlDatabase db = QSqlDatabase::database(FQtName, false);
        if (db.driver() && Dialect().ConnectionLost(Error.nativeErrorCode(), db.driver()->handle())) {
            // Every later call would fail alike and the database would still
            // call itself open: it is closed now, and the next open connects
            // again. The Qt connection goes at that close, once no query of
            // the failed call holds it any more.
            FConnectionLost = true;
            FTransactionDepth = 0;
            FRollbackOnly = false;
            FReadOnlyDepth = 0;
            FOpen.storeRelease(0);
            FGeneration.fetchAndAddOrdered(1);
            LogCommand(QStringLiteral("CONNECTION LOST"), SQL, 0, -1);
            throw EYdoInternalError(YDO_IE_ConnectionLost, text);
        }
    }
    throw EYdoDatabaseError(text, Error.nativeErrorCode(), SQL);
}

void TYDODatabase::ExecLogged(QSqlDatabase& Db, const QString& Tag, const QString& SQL)
{
    CheckStatementTexts(Tag, SQL, nullptr);
    QSqlQuery query(Db);
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    const bool ok = query.exec(SQL);
    LogCommand(ok ? Tag : Tag + QStringLiteral(" FAILED"), SQL, timer.elapsed(),
               ok ? YDO_RowsAffected(query, SQL) : -1);
    if (!ok) RaiseDatabaseError(query.lastError(), SQL);
}
