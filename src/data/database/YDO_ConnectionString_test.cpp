/*
 * Checks the connection string code through its public functions, with literal strings as input
 * and without opening a connection or a file. Where many inputs matter, a test runs a table of
 * cases, and SCOPED_TRACE names the row that failed. Several tests go both ways, writing a value
 * and reading it back, because reader and writer have to agree on quotes and braces. The tests
 * share no state, so their order does not matter.
 */
#include "data/database/YDO_ConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, PairsKeepOrderAndSpellingAndNamesIgnoreCase)
{
    // One string holds many of the reader's special cases at once: blanks around "=", an empty
    // part between two ";", a quoted value with a ";" and a doubled quote, and a name without "=".
    const TYDO_ConnectionString s(QStringLiteral(
        " DriverID = PG ;Server=h;;database=geo; Password=\"a;b\"\"c\";ReadOnly;User_Name= x "));
    const QList<TYDO_ConnectionParam> expected = {
        {"DriverID", "PG"},     {"Server", "h"},  {"database", "geo"},
        {"Password", "a;b\"c"}, {"ReadOnly", ""}, {"User_Name", "x"},
    };
    // The comparison takes in the order of the pairs and their Braced flag, which is false in each
    // expected entry.
    EXPECT_EQ(s.Params(), expected);
    EXPECT_EQ(s.Value(u"DATABASE"), QStringLiteral("geo"));
    EXPECT_TRUE(s.Has(u"readonly"));
    // A missing name gives an empty value, not an error.
    EXPECT_EQ(s.Value(u"Port"), QString());
    // Joined back, it reads as the same pairs.
    EXPECT_EQ(TYDO_ConnectionString(s.Text()).Params(), expected);
    // The blanks and the empty part are gone, ReadOnly has gained its "=", and only the password
    // is quoted, since only it holds a ";".
    EXPECT_EQ(s.Text(), QStringLiteral(
                            "DriverID=PG;Server=h;database=geo;Password=\"a;b\"\"c\";ReadOnly=;User_Name=x"));

    // Two names that differ only in case show what happens to a duplicate: SetValue changes the
    // first pair and keeps its spelling "Server", while "dup" stays. Port has no pair yet and goes
    // to the end.
    TYDO_ConnectionString edit(QStringLiteral("DriverID=PG;Server=h;server=dup"));
    edit.SetValue(QStringLiteral("SERVER"), QStringLiteral("n"));
    edit.SetValue(QStringLiteral("Port"), QStringLiteral("5432"));
    EXPECT_EQ(edit.Text(), QStringLiteral("DriverID=PG;Server=n;server=dup;Port=5432"));
    // Unlike SetValue, Remove takes both pairs.
    edit.Remove(u"Server");
    EXPECT_EQ(edit.Text(), QStringLiteral("DriverID=PG;Port=5432"));
    // Parts made only of blanks add no pair.
    EXPECT_TRUE(TYDO_ConnectionString(QStringLiteral(" ; ;")).IsEmpty());
    // An unclosed quote runs to the end rather than losing the rest.
    EXPECT_EQ(TYDO_ConnectionString(QStringLiteral("Password='x;y")).Value(u"Password"),
              QStringLiteral("x;y"));
}

// One password is a pair of its own under a lower-case name, the other sits within the ODBC text.
// Hiding both takes the comparison without case as well as the descent into "Extended Properties".
TEST(ConnectionString, TheDisplayFormHidesEveryPassword)
{
    const TYDO_ConnectionString s(QStringLiteral("DriverID=PG;User_Name=u;password=pw1;Provider=MSDASQL;"
                                                 "Extended Properties=\"DRIVER=x;PWD=pw2;UID=u\""));
    const QString shown = s.DisplayText();
    EXPECT_FALSE(shown.contains(QLatin1String("pw1")));
    EXPECT_FALSE(shown.contains(QLatin1String("pw2")));
    // User names stay readable, and the ODBC text is quoted again because it still holds ";".
    EXPECT_EQ(shown, QStringLiteral("DriverID=PG;User_Name=u;password=***;Provider=MSDASQL;"
                                    "Extended Properties=\"DRIVER=x;PWD=***;UID=u\""));
    // An empty password is not masked, so "***" stands for one that was given.
    EXPECT_EQ(TYDO_ConnectionString(QStringLiteral("Password=")).DisplayText(), QStringLiteral("Password="));
}

// ODBC writes a value that holds ";" in braces, a "}" inside doubled; such
// a value reads back whole and is written again the same way.
TEST(ConnectionString, OdbcAttributeSyntax)
{
    // Written is what YDO_OdbcValue has to give for Value.
    struct Case {
        const char* Value;
        const char* Written;
    };
    // A "}" calls for braces even without a ";", and a "{" inside stays single: "{braced}" gets an
    // outer pair and a doubled "}", hence three at its end. The blank within "PostgreSQL Unicode"
    // needs no braces; the one that begins " blank" does, as the reader would trim it.
    const Case written[] = {
        {"SQLite3", "SQLite3"},
        {"PostgreSQL Unicode", "PostgreSQL Unicode"},
        {"/data/a;b.db", "{/data/a;b.db}"},
        {"pass}word", "{pass}}word}"},
        {"{braced}", "{{braced}}}"},
        {"a;}b", "{a;}}b}"},
        {" blank", "{ blank}"},
        {"", ""},
    };
    for (const Case& c : written) {
        SCOPED_TRACE(c.Value);
        const QString value = QString::fromLatin1(c.Value);
        EXPECT_EQ(YDO_OdbcValue(value), QString::fromLatin1(c.Written));
        // Read back as the value of an attribute, it is the value again.
        const TYDO_ConnectionString read(QStringLiteral("DRIVER={SQLite3};PWD=") + YDO_OdbcValue(value) +
                                         QStringLiteral(";UID=u"));
        // The value stands between two other attributes, so one that ended too early or too late
        // would disturb its neighbour UID as well.
        EXPECT_EQ(read.Value(u"PWD"), value);
        EXPECT_EQ(read.Value(u"DRIVER"), QStringLiteral("SQLite3"));
        EXPECT_EQ(read.Value(u"UID"), QStringLiteral("u"));
    }
    // A braced value keeps its braces when the string is joined again, so
    // that an ODBC text passes through unchanged.
    for (const char* text :
         {"Driver={SQLite3};Database=/d/a.db", "DriverID=ODBC;ODBCDriver={My;Driver}}x};Database=d",
          "Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};Database=/d/a.db\""}) {
        SCOPED_TRACE(text);
        // The inputs are already in the form Text() writes, so the texts themselves can be
        // compared. In the third one the braces lie inside a quoted value, where the outer reader
        // takes them as plain characters.
        EXPECT_EQ(TYDO_ConnectionString(QString::fromLatin1(text)).Text(), QString::fromLatin1(text));
    }
    // Inside the braces ";" does not split and "}}" is one "}"; only the single "}" ends the name.
    EXPECT_EQ(TYDO_ConnectionString(QStringLiteral("DriverID=ODBC;ODBCDriver={My;Driver}}x};Database=d"))
                  .Value(u"ODBCDriver"),
              QStringLiteral("My;Driver}x"));
    // The target holds the driver's bare name, without the braces.
    EXPECT_EQ(YDO_ConnectionTarget(QStringLiteral("DriverID=ODBC;ODBCDriver={SQLite3}")).ODBCDriver,
              QStringLiteral("SQLite3"));
}

// A keyword that makes a driver load a library is found in every part of a
// string: as a name, inside any value (an ODBC text, a value another parser
// might split), nested, in any case; so is an ODBC driver named by a path.
// Names and values that only contain the letters are no such keyword.
TEST(ConnectionString, CodeLoadingKeywordsInEveryPart)
{
    // Keyword is the exact text expected back, empty for a string with no such part.
    struct Case {
        const char* Text;
        const char* Keyword;
    };
    // A found keyword comes back in one fixed spelling ("loadext" gives "LoadExt"), a driver path
    // under the name as the row writes it, hence both "Driver" and "DRIVER". In the row with
    // "{SQLite3}};LoadExt" the doubled "}" does not close the value, so the driver's name runs on
    // to the last "}", and the keyword is found within it, after a ";".
    const Case cases[] = {
        {"DriverID=ODBC;ODBCDriver=SQLite3;Database=/d/a.db", ""},
        {"DriverID=ODBC;ODBCDriver=SQLite3;LoadExt=/tmp/x.so", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=SQLite3; loadext = /tmp/x.so", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver={SQLite3}};LoadExt=/tmp/x.so;X={}", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=SQLite3;Database={/d/a.db;LOADEXT=/tmp/x.so}", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=SQLite3;Database=\"/d/a.db;LoadExt={/tmp/x.so}\"", "LoadExt"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};LoadExt=/tmp/x.so\"", "LoadExt"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};X=\"\"Y=1;LoadExt=a\"\"\"", "LoadExt"},
        {"DriverID=ODBC;ODBCDriver=MariaDB Unicode;PLUGIN_DIR=/tmp", "PLUGIN_DIR"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};TraceFile=/home/u/.profile\"", "Tracefile"},
        {"DriverID=ODBC;ODBCDriver=/tmp/x.so;Database=d", "ODBCDriver"},
        {"DriverID=ODBC;ODBCDriver={C:\\drivers\\x.dll}", "ODBCDriver"},
        {"Provider=MSDASQL;Driver=./x.so", "Driver"},
        {"Provider=MSDASQL;Extended Properties=\"DRIVER={/tmp/x.so};Database=d\"", "DRIVER"},
        // Only the letters, never the keyword.
        {"DriverID=SQLite;Database=/d/loadext.db", ""},
        {"DriverID=ODBC;ODBCDriver=SQLite3;Database=/d/LoadExt=x", ""},
        {"DriverID=PG;Server=h;Password=LoadExtra;User_Name=PLUGIN_DIRECTOR", ""},
        {"DriverID=PG;Server=h;Database=my/db", ""},
        {"", ""},
    };
    // Of the rows that expect nothing, "/d/LoadExt=x" fails on the "/" before the word,
    // "LoadExtra" on the "r" after it, and "my/db" holds a delimiter but does not stand under a
    // driver's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(YDO_CodeLoadingKeyword(TYDO_ConnectionString(QString::fromLatin1(c.Text))),
                  QString::fromLatin1(c.Keyword));
    }
    // The "}" inside is doubled and so cannot close the braces; the final "}" is the closing one.
    EXPECT_EQ(YDO_OdbcBracedValue(QStringLiteral("SQLite3};LoadExt=x;X={")),
              QStringLiteral("{SQLite3}};LoadExt=x;X={}"));
    // Read back, the braced name is the name again, and the only pair.
    const TYDO_ConnectionString read(QStringLiteral("DRIVER=") +
                                     YDO_OdbcBracedValue(QStringLiteral("SQLite3};LoadExt=x;X={")));
    // With that "}" left single, the name would end at "SQLite3", and LoadExt and X would become
    // pairs of their own, three in all.
    ASSERT_EQ(read.Params().size(), 1);
    EXPECT_EQ(read.Value(u"DRIVER"), QStringLiteral("SQLite3};LoadExt=x;X={"));
}

TEST(ConnectionString, SystemKindAndDriverOfAString)
{
    // The fields after Text are those of TYDO_ConnectionTarget, in its order.
    struct Case {
        const char* Text;
        TYDO_ProviderType Provider;
        TYDO_DataBaseType Kind;
        const char* QtDriver;
        const char* ODBCDriver;
    };
    // The rows go through the branches of YDO_ConnectionTarget: the FireDAC IDs, ODBC with the
    // system told by the driver's name, IDs without a match, OLE DB providers, ODBC through ADO,
    // and strings with neither key. "DriverID=" and "DriverID=Mongo" still count as FDC_DataBase,
    // since the key alone fixes the kind. "DSN=geo" names no driver, so the system is unknown
    // although QODBC is set.
    const Case cases[] = {
        {"DriverID=MSAcc;Database=x.mdb", ProviderType_MSAccess, FDC_DataBase, "QODBC", ""},
        {"DriverID=MSSQL;Server=s;Database=d", ProviderType_MSSQLServer, FDC_DataBase, "QODBC", ""},
        {"DriverID=Ora;Database=orcl", ProviderType_Oracle, FDC_DataBase, "QOCI", ""},
        {"driverid=pg;Server=h", ProviderType_PostGre, FDC_DataBase, "QPSQL", ""},
        {"DriverID=MySQL;Server=h", ProviderType_MySQL, FDC_DataBase, "QMYSQL", ""},
        {"DriverID=SQLite;Database=/d/a.db", ProviderType_SQLite, FDC_DataBase, "QSQLITE", ""},
        {"DriverID=FB;Database=/d/a.fdb", ProviderType_Firebird, FDC_DataBase, "QIBASE", ""},
        {"DriverID=ODBC;ODBCDriver=PostgreSQL Unicode", ProviderType_PostGre, FDC_DataBase, "QODBC",
         "PostgreSQL Unicode"},
        {"DriverID=ODBC;ODBCDriver=ODBC Driver 18 for SQL Server", ProviderType_MSSQLServer, FDC_DataBase,
         "QODBC", "ODBC Driver 18 for SQL Server"},
        {"DriverID=ODBC;ODBCDriver=MDBTools", ProviderType_MSAccess, FDC_DataBase, "QODBC", "MDBTools"},
        {"DriverID=ODBC;ODBCDriver=MariaDB Unicode", ProviderType_MySQL, FDC_DataBase, "QODBC",
         "MariaDB Unicode"},
        {"DriverID=ODBC;ODBCDriver=SQLite3", ProviderType_SQLite, FDC_DataBase, "QODBC", "SQLite3"},
        {"DriverID=ODBC;ODBCDriver=Firebird", ProviderType_Firebird, FDC_DataBase, "QODBC", "Firebird"},
        {"DriverID=ODBC;ODBCDriver=Oracle in OraClient19", ProviderType_Oracle, FDC_DataBase, "QODBC",
         "Oracle in OraClient19"},
        {"DriverID=ODBC;ODBCDriver=Strange", ProviderType_Unknown, FDC_DataBase, "QODBC", "Strange"},
        {"DriverID=ODBC", ProviderType_Unknown, FDC_DataBase, "QODBC", ""},
        {"DriverID=Mongo;Server=h", ProviderType_Unknown, FDC_DataBase, "", ""},
        {"DriverID=", ProviderType_Unknown, FDC_DataBase, "", ""},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.mdb", ProviderType_MSAccess, ADO_DataBase, "QODBC",
         ""},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb", ProviderType_MSAccess, ADO_DataBase, "QODBC",
         ""},
        {"Provider=SQLOLEDB.1;Data Source=s;Initial Catalog=d", ProviderType_MSSQLServer, ADO_DataBase,
         "QODBC", ""},
        {"Provider=SQLNCLI11;Data Source=s", ProviderType_MSSQLServer, ADO_DataBase, "QODBC", ""},
        {"Provider=MSOLEDBSQL;Data Source=s", ProviderType_MSSQLServer, ADO_DataBase, "QODBC", ""},
        {"Provider=OraOLEDB.Oracle;Data Source=orcl", ProviderType_Oracle, ADO_DataBase, "QOCI", ""},
        {"Provider=MSDASQL.1;Driver=PostgreSQL ANSI;Server=h", ProviderType_PostGre, ADO_DataBase, "QODBC",
         "PostgreSQL ANSI"},
        {"Provider=MSDASQL;Extended Properties=\"DRIVER=MySQL ODBC 8.0;SERVER=h\"", ProviderType_MySQL,
         ADO_DataBase, "QODBC", "MySQL ODBC 8.0"},
        {"Provider=MSDASQL;DSN=geo", ProviderType_Unknown, ADO_DataBase, "QODBC", ""},
        {"Provider=Unknown.Thing", ProviderType_Unknown, ADO_DataBase, "", ""},
        {"Server=h;Database=d", ProviderType_Unknown, Unkown_DataBase, "", ""},
        {"", ProviderType_Unknown, Unkown_DataBase, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Calls the overload that takes text, so reading the string is tested along with judging
        // it.
        const TYDO_ConnectionTarget t = YDO_ConnectionTarget(QString::fromLatin1(c.Text));
        EXPECT_EQ(t.Provider, c.Provider);
        EXPECT_EQ(t.Kind, c.Kind);
        // A field that was never set is a null QString, which Qt's == treats as equal to the empty
        // one built from "".
        EXPECT_EQ(t.QtDriver, QString::fromLatin1(c.QtDriver));
        EXPECT_EQ(t.ODBCDriver, QString::fromLatin1(c.ODBCDriver));
    }
}

TEST(ConnectionString, ProviderDisplayNames)
{
    // The names stand here in the order of the ordinals, independently of the function's own
    // table, so a moved or renamed entry makes the test fail.
    const char* names[] = {"Unknown",       "Microsoft Access", "Microsoft SQL-Server",
                           "Oracle Server", "PostgreSQL",       "MySQL Server",
                           "SQLite",        "Firebird"};
    for (int i = 0; i < YDO_ProviderTypeCount; ++i)
        EXPECT_EQ(YDO_ProviderTypeName(TYDO_ProviderType(i)), QString::fromLatin1(names[i]));
    // The enumeration has quint8 as its fixed underlying type, so 42 is a valid value of it though
    // no enumerator has it. It lies past the end of the table, and the range check has to catch
    // it.
    EXPECT_EQ(YDO_ProviderTypeName(TYDO_ProviderType(42)), QStringLiteral("Unknown"));
}

TEST(ConnectionString, AccessConnectionOfAFile)
{
    // An empty Expected means that the file name is not accepted as an Access file.
    struct Case {
        const char* File;
        bool ReadOnly;
        const char* Expected;
    };
    // The extension is compared without case, but the file name is kept as given. "mdb" has no dot
    // and "/data.mdb/file" has its dot in a directory, so neither has an extension. The name with
    // ";" comes quoted, as the reader would otherwise end it at "/data/a". Asking for ReadOnly
    // does not make a refused name yield any text, as the last row shows.
    const Case cases[] = {
        {"x.ACCDB", false, "DriverID=MSAcc;Database=x.ACCDB"},
        {"/data/site.mdb", false, "DriverID=MSAcc;Database=/data/site.mdb"},
        {"C:\\Data\\Site.Mdb", true, "DriverID=MSAcc;Database=C:\\Data\\Site.Mdb;ReadOnly=True"},
        {"/data/a;b.mdb", false, "DriverID=MSAcc;Database=\"/data/a;b.mdb\""},
        {"z.db", false, ""},
        {"mdb", false, ""},
        {"/data.mdb/file", false, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        EXPECT_EQ(BuildAccessConnectionString(QString::fromLatin1(c.File), c.ReadOnly),
                  QString::fromLatin1(c.Expected));
        // The second function has to give the same text as the first for each row.
        EXPECT_EQ(AccessConnectionText(QString::fromLatin1(c.File), c.ReadOnly),
                  QString::fromLatin1(c.Expected));
    }
    // The file name reads back whole, also with ";" in it.
    EXPECT_EQ(TYDO_ConnectionString(BuildAccessConnectionString(QStringLiteral("/data/a;b.mdb")))
                  .Value(u"Database"),
              QStringLiteral("/data/a;b.mdb"));
}

}  // namespace
