/*
 * Keeps a connection string as name/value pairs while it is edited, and reaches the dialog and the
 * test connection through two file-level slots filled at run time. EditConnectionStringDlg builds
 * a model on the stack, lends it to the installed editor and joins the pairs back once the editor
 * confirms. Choosing a driver seeds that driver's parameters as empty pairs, which the joining
 * step drops again. The slots have no locking, so installing and using them must not overlap
 * between threads.
 */
#include "data/database/EditConnectionStringDlg.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"

#include <exception>

namespace {

// Not owned: whoever installs the editor keeps it alive until another pointer or null is set.
IQuarvoConnectionStringEditor* gEditor = nullptr;
TYDO_ConnectionTestOpen gTestOpen;

// The parameters each system's connection takes, in the order the editor
// shows them.
const TYDO_EditProvider kProviders[] = {
    {"MSAcc", ProviderType_MSAccess, {"Database", "User_Name", "Password", "ReadOnly"}},
    {"MSSQL", ProviderType_MSSQLServer, {"Server", "Port", "Database", "User_Name", "Password", "OSAuthent"}},
    {"Ora", ProviderType_Oracle, {"Database", "User_Name", "Password"}},
    {"PG", ProviderType_PostGre, {"Server", "Port", "Database", "User_Name", "Password", "MetaDefSchema"}},
    {"MySQL", ProviderType_MySQL, {"Server", "Port", "Database", "User_Name", "Password"}},
    {"SQLite", ProviderType_SQLite, {"Database", "ReadOnly"}},
    {"FB", ProviderType_Firebird, {"Server", "Port", "Database", "User_Name", "Password", "CharacterSet"}},
    {"ODBC", ProviderType_Unknown, {"ODBCDriver", "ODBCAdvanced", "Database", "User_Name", "Password"}},
};

// Matches without regard to case, so "pg" finds the "PG" row; an empty or unlisted ID gives null,
// which callers must check.
const TYDO_EditProvider* FindProvider(QStringView DriverID)
{
    for (const TYDO_EditProvider& p : kProviders)
        if (DriverID.compare(QLatin1StringView(p.DriverID), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

}  // namespace

std::span<const TYDO_EditProvider> YDO_EditProviders()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kProviders;
}

TYDO_ConnectionStringEditModel::TYDO_ConnectionStringEditModel(const QString& ConnectionString)
    : FParams(ConnectionString)
{
}

TYDO_ProviderType TYDO_ConnectionStringEditModel::Provider() const
{
    // Worked out from the pairs on each call, so it follows edits made through SetValue or Remove
    // as well.
    return YDO_ConnectionTarget(FParams).Provider;
}

void TYDO_ConnectionStringEditModel::SetDriverID(const QString& DriverID)
{
    FParams.SetValue(QStringLiteral("DriverID"), DriverID);
    // The Has test protects values already entered: with "Server=old", choosing PG keeps "old" and
    // adds only Port, Database and the others.
    if (const TYDO_EditProvider* p = FindProvider(DriverID))
        for (const char* name : p->ParamNames)
            if (!FParams.Has(QLatin1StringView(name))) FParams.SetValue(QString::fromLatin1(name), QString());
}

QStringList TYDO_ConnectionStringEditModel::ParamNames() const
{
    QStringList names;
    const auto add = [&](const QString& Name) {
        // Parameter names count as equal in any case, so "server" in the string does not follow
        // the table's "Server" as a second entry.
        if (!names.contains(Name, Qt::CaseInsensitive)) names.append(Name);
    };
    if (const TYDO_EditProvider* p = FindProvider(DriverID()))
        for (const char* name : p->ParamNames)
            add(QString::fromLatin1(name));
    for (const TYDO_ConnectionParam& param : FParams.Params())
        if (param.Name.compare(QLatin1String("DriverID"), Qt::CaseInsensitive) != 0) add(param.Name);
    return names;
}

QString TYDO_ConnectionStringEditModel::ConnectionString() const
{
    TYDO_ConnectionString joined;
    for (const TYDO_ConnectionParam& p : FParams.Params())
        if (!p.Value.isEmpty()) joined.SetValue(p.Name, p.Value);
    return joined.Text();
}

bool TYDO_ConnectionStringEditModel::TestOpen(QString& ErrorText) const
{
    ErrorText.clear();
    const QString text = ConnectionString();
    if (text.isEmpty()) {
        ErrorText = GetResString(3068);
        return false;
    }
    // Without a connection class nothing can be opened; the editor shows
    // no error of its own then.
    if (!gTestOpen) return false;
    try {
        // Both a success and a test the user broke off return here, leaving ErrorText empty; only
        // the two handlers lead on to the masking below.
        return gTestOpen(text);
    } catch (const EQuarvoError& e) {
        ErrorText = e.Message();
    } catch (const std::exception& e) {
        ErrorText = QString::fromLocal8Bit(e.what());
    }
    // A driver may quote the string it was given: the password never
    // reaches the text shown.
    const QString password = FParams.Value(u"Password");
    // The guard matters because an empty search text matches at every position and would scatter
    // asterisks through the message.
    if (!password.isEmpty()) ErrorText.replace(password, QStringLiteral("***"));
    return false;
}

void SetQuarvoConnectionStringEditor(IQuarvoConnectionStringEditor* Editor)
{
    gEditor = Editor;
}

IQuarvoConnectionStringEditor* QuarvoConnectionStringEditor()
{
    return gEditor;
}

void SetQuarvoConnectionTestOpen(TYDO_ConnectionTestOpen TestOpen)
{
    gTestOpen = std::move(TestOpen);
}

QString EditConnectionStringDlg(const QString& ConnectionString)
{
    if (!gEditor) return ConnectionString;
    TYDO_ConnectionStringEditModel model(ConnectionString);
    // Cancelling returns the caller's own text rather than a rejoined one, so pairs with empty
    // values survive; confirming "DriverID=PG;Port=" gives "DriverID=PG".
    if (!gEditor->EditConnectionString(model)) return ConnectionString;
    return model.ConnectionString();
}
