/*
 * Reads text such as "DriverID=PG;Server=h" into an ordered list of name/value pairs and works on
 * that list: looking up, editing, joining it again, masking or converting passwords, finding parts
 * that would load code, and deciding which system and Qt driver a string stands for. The
 * constructor and Text() are the two ends. The functions that look inside an ODBC text carried as
 * one value call the constructor again on that value and so recurse. Names are compared without
 * case throughout. A pair's Braced flag is set on reading and decides how Text() writes the value.
 */
#include "data/database/YDO_ConnectionString.h"

#include "foundation/helpers/Quarvo_Secrets.h"

#include <QStringList>
#include <algorithm>

namespace {

// The class compares parameter names with this, so "SERVER" finds "Server"; the whole name has to
// match, so "Server" does not find "ServerName".
bool Same(QAnyStringView A, QAnyStringView B)
{
    return QAnyStringView::compare(A, B, Qt::CaseInsensitive) == 0;
}

bool Same(QStringView A, const char* B)
{
    return A.compare(QLatin1StringView(B), Qt::CaseInsensitive) == 0;
}

bool StartsWith(QStringView Text, const char* Prefix)
{
    return Text.startsWith(QLatin1StringView(Prefix), Qt::CaseInsensitive);
}

bool Contains(QStringView Text, const char* Part)
{
    return Text.contains(QLatin1StringView(Part), Qt::CaseInsensitive);
}

// FireDAC driver IDs and the systems and Qt drivers behind them.
struct DriverRow {
    const char* DriverID;
    TYDO_ProviderType Provider;
    const char* QtDriver;
};
// Both lookups walk this table: by DriverID for a FireDAC string, by Provider for an ADO one. Each
// DriverID and each Provider stands in one row, so the first match is the only one. "QODBC" serves
// two systems, so the Qt driver alone does not tell the system. "ODBC" has no row, because there
// the system follows from the ODBC driver's name.
constexpr DriverRow kDrivers[] = {
    {"MSAcc", ProviderType_MSAccess, "QODBC"}, {"MSSQL", ProviderType_MSSQLServer, "QODBC"},
    {"Ora", ProviderType_Oracle, "QOCI"},      {"PG", ProviderType_PostGre, "QPSQL"},
    {"MySQL", ProviderType_MySQL, "QMYSQL"},   {"SQLite", ProviderType_SQLite, "QSQLITE"},
    {"FB", ProviderType_Firebird, "QIBASE"},
};

const char* QtDriverOf(TYDO_ProviderType Provider)
{
    for (const DriverRow& row : kDrivers)
        if (row.Provider == Provider) return row.QtDriver;
    // ProviderType_Unknown has no row and ends here, with an empty name rather than a null
    // pointer.
    return "";
}

// The system behind an ADO provider name; unknown names give none.
TYDO_ProviderType ProviderFromADO(QStringView Provider)
{
    if (StartsWith(Provider, "Microsoft.Jet.OLEDB") || StartsWith(Provider, "Microsoft.ACE.OLEDB"))
        return ProviderType_MSAccess;
    // "SQLOLEDB" has to stand alone or be followed by a dot, as in "SQLOLEDB.1"; "SQLOLEDBX" gives
    // ProviderType_Unknown. The other names take any ending, so "SQLNCLI11" matches.
    if (Same(Provider, "SQLOLEDB") || StartsWith(Provider, "SQLOLEDB.") || StartsWith(Provider, "SQLNCLI") ||
        StartsWith(Provider, "MSOLEDBSQL"))
        return ProviderType_MSSQLServer;
    if (StartsWith(Provider, "OraOLEDB") || StartsWith(Provider, "MSDAORA")) return ProviderType_Oracle;
    return ProviderType_Unknown;
}

// Needs Pos on the opening quote, inside the text, and leaves it just after the closing quote, or
// at the end of the text when there is none. Only the character that opened the value closes it,
// so 'a"b' gives a"b. From "a;b""c" it gives a;b"c: the doubled quote is taken as one and reading
// goes on.
QString ReadQuoted(QStringView Text, qsizetype& Pos)
{
    const QChar quote = Text[Pos++];
    QString value;
    while (Pos < Text.size()) {
        const QChar c = Text[Pos++];
        if (c == quote) {
            if (Pos < Text.size() && Text[Pos] == quote) {
                value.append(quote);
                ++Pos;
                continue;
            }
            return value;
        }
        value.append(c);
    }
    return value;  // an unclosed quote runs to the end
}

// An ODBC value in braces from its "{" on; "}}" is one "}". An unclosed
// one runs to the end.
QString ReadBraced(QStringView Text, qsizetype& Pos)
{
    // Pos has to stand on the "{". A further "{" inside is ordinary text, so {{a}}} gives {a}.
    ++Pos;
    QString value;
    while (Pos < Text.size()) {
        const QChar c = Text[Pos++];
        if (c == u'}') {
            if (Pos < Text.size() && Text[Pos] == u'}') {
                value.append(c);
                ++Pos;
                continue;
            }
            return value;
        }
        value.append(c);
    }
    return value;
}

constexpr QLatin1StringView kProtectedPrefix("QPv1:");
const QLatin1StringView kOdbcText("Extended Properties");

// The prefix alone, in exactly this case, tells a protected secret from a clear one; the value is
// not opened here.
bool IsProtected(const QString& Value)
{
    return Value.startsWith(kProtectedPrefix);
}

}  // namespace

// The braces keep the value one attribute: "a;}b" becomes {a;}}b}, which ReadBraced turns back
// into "a;}b". Blanks at the ends need them too, because the reader trims a bare value. The test
// for empty comes before front() and back(), which need at least one character.
QString YDO_OdbcValue(const QString& Value)
{
    const bool braces = Value.contains(u';') || Value.contains(u'{') || Value.contains(u'}') ||
                        (!Value.isEmpty() && (Value.front().isSpace() || Value.back().isSpace()));
    if (!braces) return Value;
    // replace() edits its string in place, so it works on a copy of Value.
    return QLatin1Char('{') + QString(Value).replace(u'}', QStringLiteral("}}")) + QLatin1Char('}');
}

QString YDO_OdbcBracedValue(const QString& Value)
{
    return QLatin1Char('{') + QString(Value).replace(u'}', QStringLiteral("}}")) + QLatin1Char('}');
}

namespace {

// The drivers' keywords that load a library named by their value, and the
// SQLite ODBC driver's "Tracefile", which appends every statement, with the
// data written into it, to any file it names (a shell's start file, say).
constexpr const char* kCodeLoadingKeywords[] = {"LoadExt", "PLUGIN_DIR", "Tracefile"};

// The keyword where the text holds it as a keyword of a connection string:
// at its start or after ";", "{", "}" or a blank, followed by "=" (blanks
// between count too: some drivers trim them).
QString CodeLoadingKeywordIn(QStringView Text)
{
    for (const char* keyword : kCodeLoadingKeywords) {
        const QLatin1StringView word(keyword);
        // A rejected hit does not end the search, since the real keyword may follow: in
        // "LoadExtra;LoadExt=x" the hit at 0 is followed by "r", and the one at 10 counts. Going
        // on from at + 1 keeps the loop moving.
        for (qsizetype at = Text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = Text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
            // The start of the text counts as if a ";" stood before it. In "/d/LoadExt=x" the
            // character before is "/", so the word is part of a file name and is passed over.
            const QChar before = at > 0 ? Text[at - 1] : QChar(u';');
            if (before != u';' && before != u'{' && before != u'}' && !before.isSpace()) continue;
            qsizetype after = at + word.size();
            while (after < Text.size() && Text[after].isSpace())
                ++after;
            if (after < Text.size() && Text[after] == u'=') return QString::fromLatin1(keyword);
        }
    }
    return {};
}

bool IsDriverName(QStringView Name)
{
    return Same(Name, "DRIVER") || Same(Name, "ODBCDriver");
}

// A driver named by a path (or a name with a path delimiter in it).
bool IsDriverPath(QStringView Value)
{
    return Value.contains(u'/') || Value.contains(u'\\');
}

}  // namespace

// Returns the first hit in the order of the pairs, and within a pair looks at the name, the value,
// the driver path and then the nested string. A keyword comes back in the table's spelling, a
// driver parameter in the string's own: "tracefile=x" gives "Tracefile", "DRIVER=/tmp/x.so" gives
// "DRIVER".
QString YDO_CodeLoadingKeyword(const TYDO_ConnectionString& Params)
{
    for (const TYDO_ConnectionParam& p : Params.Params()) {
        for (const char* keyword : kCodeLoadingKeywords)
            if (Same(p.Name, keyword)) return QString::fromLatin1(keyword);
        if (QString keyword = CodeLoadingKeywordIn(p.Value); !keyword.isEmpty()) return keyword;
        if (IsDriverName(p.Name) && IsDriverPath(p.Value)) return p.Name;
        // A value that is itself a connection string (an ODBC text) is
        // looked at part by part as well.
        if (p.Value.contains(u'=')) {
            // The raw search above finds keywords but no driver path, so a DRIVER={/tmp/x.so}
            // inside "Extended Properties" is found only here. The recursion ends because a value
            // is shorter than the text it was read from: at least the "=" is gone.
            const QString inner = YDO_CodeLoadingKeyword(TYDO_ConnectionString(p.Value));
            if (!inner.isEmpty()) return inner;
        }
    }
    return {};
}

// pos is the start of the next part, and each branch moves it past a ";" or to the end, so the
// loop ends. After a quoted or braced value the ";" is looked for anew from behind it, which is
// how Password="a;b";Port=1 gives two pairs although the first value holds a ";".
TYDO_ConnectionString::TYDO_ConnectionString(const QString& Text)
{
    qsizetype pos = 0;
    const qsizetype n = Text.size();
    while (pos < n) {
        const qsizetype end = Text.indexOf(QLatin1Char(';'), pos);
        const qsizetype eq = Text.indexOf(QLatin1Char('='), pos);
        // The next "=" may belong to a later part: in "ReadOnly;Port=1" it stands behind the ";",
        // so "ReadOnly" has no value. Only the first "=" of a part divides it, so "X=a=b" gives
        // the value "a=b".
        if (eq < 0 || (end >= 0 && eq > end)) {
            // A part without "=": a name with an empty value.
            const qsizetype stop = end < 0 ? n : end;
            const QString name = Text.mid(pos, stop - pos).trimmed();
            if (!name.isEmpty()) FParams.append({name, QString()});
            pos = stop + 1;
            continue;
        }
        const QString name = Text.mid(pos, eq - pos).trimmed();
        qsizetype v = eq + 1;
        // Blanks are passed first so that a quote or brace after them is still recognised as the
        // opening one.
        while (v < n && Text[v].isSpace())
            ++v;
        QString value;
        bool braced = false;
        if (v < n && Text[v] == u'{') {
            value = ReadBraced(Text, v);
            braced = true;
            const qsizetype stop = Text.indexOf(QLatin1Char(';'), v);
            pos = stop < 0 ? n : stop + 1;
        } else if (v < n && (Text[v] == QLatin1Char('"') || Text[v] == QLatin1Char('\''))) {
            value = ReadQuoted(Text, v);
            const qsizetype stop = Text.indexOf(QLatin1Char(';'), v);
            // Text between the closing quote and the next ";" belongs to the value.
            const QString rest = Text.mid(v, (stop < 0 ? n : stop) - v).trimmed();
            value += rest;
            pos = stop < 0 ? n : stop + 1;
        } else {
            const qsizetype stop = Text.indexOf(QLatin1Char(';'), v);
            value = Text.mid(v, (stop < 0 ? n : stop) - v).trimmed();
            pos = stop < 0 ? n : stop + 1;
        }
        // Covers a part such as "=", which carries nothing; "=x" stays as a pair with an empty
        // name.
        if (name.isEmpty() && value.isEmpty()) continue;
        FParams.append({name, value, braced});
    }
}

bool TYDO_ConnectionString::Has(QAnyStringView Name) const
{
    for (const TYDO_ConnectionParam& p : FParams)
        if (Same(p.Name, Name)) return true;
    return false;
}

// An empty result can mean a missing pair or a pair without a value; Has() tells them apart.
QString TYDO_ConnectionString::Value(QAnyStringView Name) const
{
    for (const TYDO_ConnectionParam& p : FParams)
        if (Same(p.Name, Name)) return p.Value;
    return QString();
}

// Changes the value alone: Braced stays as it was read, so a {old} set to "new" is written as
// {new}. A second pair of the same name keeps its value, which Value() does not reach.
void TYDO_ConnectionString::SetValue(const QString& Name, const QString& Value)
{
    for (TYDO_ConnectionParam& p : FParams)
        if (Same(p.Name, Name)) {
            p.Value = Value;
            return;
        }
    FParams.append({Name, Value});
}

void TYDO_ConnectionString::Remove(QAnyStringView Name)
{
    FParams.removeIf([&](const TYDO_ConnectionParam& p) { return Same(p.Name, Name); });
}

QString TYDO_ConnectionString::Text() const
{
    QStringList parts;
    for (const TYDO_ConnectionParam& p : FParams) {
        QString value = p.Value;
        if (p.Braced) {
            parts.append(p.Name + QStringLiteral("={") + value.replace(u'}', QStringLiteral("}}")) +
                         QLatin1Char('}'));
            continue;
        }
        // These are values the bare form would lose: a ";" would end them early, a leading quote
        // would be taken as the opening one, and blanks at the ends would be trimmed. a;b"c
        // becomes "a;b""c", while a quote in the middle of an otherwise plain value stays single.
        const bool quote = value.contains(QLatin1Char(';')) || value.startsWith(QLatin1Char('"')) ||
                           value.startsWith(QLatin1Char('\'')) ||
                           (!value.isEmpty() && value.front().isSpace()) ||
                           (!value.isEmpty() && value.back().isSpace());
        if (quote)
            value =
                QLatin1Char('"') + value.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        parts.append(p.Name + QLatin1Char('=') + value);
    }
    return parts.join(QLatin1Char(';'));
}

bool TYDO_ConnectionString::IsSecretName(QAnyStringView Name)
{
    return Same(Name, "Password") || Same(Name, "PWD");
}

QString TYDO_ConnectionString::DisplayText() const
{
    // Masks a copy, so the real passwords stay in this object. The test for "=" below leaves a
    // plain word alone, which reading and joining would turn from "abc" into "abc=".
    TYDO_ConnectionString shown = *this;
    for (TYDO_ConnectionParam& p : shown.FParams) {
        if (IsSecretName(p.Name)) {
            // An empty password stays empty, so the shown text still tells that none was given.
            if (!p.Value.isEmpty()) p.Value = QStringLiteral("***");
        } else if (Same(p.Name, kOdbcText) && p.Value.contains(QLatin1Char('='))) {
            // An ADO string for ODBC carries the ODBC string as one value.
            p.Value = TYDO_ConnectionString(p.Value).DisplayText();
        }
    }
    return shown.Text();
}

// The walk over the secrets that the three methods below share: Change gets each non-empty secret
// and returns what takes its place. It is called only during this call, so a lambda may capture
// locals by reference.
TYDO_ConnectionString
TYDO_ConnectionString::ChangedSecrets(const std::function<QString(const QString&)>& Change) const
{
    TYDO_ConnectionString changed = *this;
    for (TYDO_ConnectionParam& p : changed.FParams) {
        if (IsSecretName(p.Name) && !p.Value.isEmpty()) {
            p.Value = Change(p.Value);
        } else if (Same(p.Name, kOdbcText) && p.Value.contains(u'=')) {
            const TYDO_ConnectionString inner(p.Value);
            // The pair lists are compared, not the texts, because joining alone can alter a text
            // (dropped blanks, an added "=") with no secret changed.
            const TYDO_ConnectionString innerChanged = inner.ChangedSecrets(Change);
            // Written anew only when a secret changed, so that the ODBC text
            // otherwise stays exactly as it was given.
            if (innerChanged.FParams != inner.FParams) p.Value = innerChanged.Text();
        }
    }
    return changed;
}

// A protected value is passed through, so applying this again does not wrap a secret a second
// time.
TYDO_ConnectionString TYDO_ConnectionString::WithProtectedSecrets() const
{
    return ChangedSecrets([](const QString& V) { return IsProtected(V) ? V : ProtectSecret(V); });
}

// Clear values pass through, so a string may mix clear and protected secrets.
TYDO_ConnectionString TYDO_ConnectionString::WithClearSecrets() const
{
    return ChangedSecrets([](const QString& V) { return IsProtected(V) ? UnprotectSecret(V) : V; });
}

// Uses the walk only to look: the lambda returns each value as it came, and the resulting string
// is dropped. An empty password does not count as clear, since the walk skips it.
bool TYDO_ConnectionString::HasClearSecrets() const
{
    bool clear = false;
    ChangedSecrets([&clear](const QString& V) {
        clear = clear || !IsProtected(V);
        return V;
    });
    return clear;
}

// Searches for telling words anywhere in the name, and the first test that hits decides, so the
// order of the tests matters. "psqlODBC" and "MDBTools" need words of their own, as they do not
// contain the system's name.
TYDO_ProviderType YDO_ProviderFromODBCDriver(QStringView DriverName)
{
    const QStringView name = DriverName.trimmed();
    if (name.isEmpty()) return ProviderType_Unknown;
    if (Contains(name, "Access") || Contains(name, "MDBTools") || Contains(name, "*.mdb"))
        return ProviderType_MSAccess;
    if (Contains(name, "SQL Server") || Contains(name, "FreeTDS") || Contains(name, "SQL Native Client") ||
        Contains(name, "SQLNCLI"))
        return ProviderType_MSSQLServer;
    if (Contains(name, "Oracle")) return ProviderType_Oracle;
    if (Contains(name, "PostgreSQL") || Contains(name, "psqlODBC")) return ProviderType_PostGre;
    if (Contains(name, "MySQL") || Contains(name, "MariaDB")) return ProviderType_MySQL;
    if (Contains(name, "SQLite")) return ProviderType_SQLite;
    if (Contains(name, "Firebird") || Contains(name, "InterBase")) return ProviderType_Firebird;
    return ProviderType_Unknown;
}

// DriverID is looked at first, so a string with both DriverID and Provider counts as FireDAC. A
// name without a value still fixes the kind: "DriverID=" gives FDC_DataBase with
// ProviderType_Unknown and an empty QtDriver. A string with neither name returns the struct's
// defaults.
TYDO_ConnectionTarget YDO_ConnectionTarget(const TYDO_ConnectionString& Params)
{
    TYDO_ConnectionTarget target;
    if (Params.Has(u"DriverID")) {
        target.Kind = FDC_DataBase;
        const QString id = Params.Value(u"DriverID").trimmed();
        if (Same(id, "ODBC")) {
            target.ODBCDriver = Params.Value(u"ODBCDriver").trimmed();
            target.Provider = YDO_ProviderFromODBCDriver(target.ODBCDriver);
            target.QtDriver = QStringLiteral("QODBC");
            return target;
        }
        for (const DriverRow& row : kDrivers)
            if (Same(id, row.DriverID)) {
                target.Provider = row.Provider;
                target.QtDriver = QString::fromLatin1(row.QtDriver);
            }
        return target;
    }
    if (Params.Has(u"Provider")) {
        target.Kind = ADO_DataBase;
        const QString provider = Params.Value(u"Provider").trimmed();
        if (StartsWith(provider, "MSDASQL")) {
            // ODBC through ADO: the ODBC driver names the system.
            target.ODBCDriver = Params.Value(u"Driver").trimmed();
            // A Driver given directly wins; only without one is the ODBC text read. If that is
            // missing too, it parses to an empty list and the driver stays empty.
            if (target.ODBCDriver.isEmpty()) {
                const TYDO_ConnectionString inner(Params.Value(u"Extended Properties"));
                target.ODBCDriver = inner.Value(u"Driver").trimmed();
            }
            target.Provider = YDO_ProviderFromODBCDriver(target.ODBCDriver);
            target.QtDriver = QStringLiteral("QODBC");
            return target;
        }
        target.Provider = ProviderFromADO(provider);
        target.QtDriver = QString::fromLatin1(QtDriverOf(target.Provider));
        // ADO reaches Access and SQL Server through their OLE DB providers;
        // here both go through ODBC.
        return target;
    }
    return target;
}

TYDO_ConnectionTarget YDO_ConnectionTarget(const QString& ConnectionString)
{
    return YDO_ConnectionTarget(TYDO_ConnectionString(ConnectionString));
}

QString BuildAccessConnectionString(const QString& FileName, bool ReadOnly)
{
    // Stored names may use either delimiter.
    const qsizetype slash =
        std::max(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char('\\')));
    // The last dot counts only behind the last delimiter: in "/data.mdb/file" the dot is at 5 and
    // the slash at 9, so there is no extension. In "mdb" both are -1, which gives none either.
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > slash ? FileName.mid(dot + 1) : QString();
    if (!Same(suffix, "MDB") && !Same(suffix, "ACCDB")) return QString();
    TYDO_ConnectionString params;
    // On an empty list SetValue appends, so the order of these calls is the order of the pairs.
    // Text() quotes a file name that holds ";".
    params.SetValue(QStringLiteral("DriverID"), QStringLiteral("MSAcc"));
    params.SetValue(QStringLiteral("Database"), FileName);
    if (ReadOnly) params.SetValue(QStringLiteral("ReadOnly"), QStringLiteral("True"));
    return params.Text();
}

QString AccessConnectionText(const QString& FileName, bool ReadOnly)
{
    return BuildAccessConnectionString(FileName, ReadOnly);
}
