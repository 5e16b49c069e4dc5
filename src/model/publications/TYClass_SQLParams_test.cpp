// Typed parameters: the check of a run's values, the filling of values into
// a statement (markers and bound values, the prefix rule of the stored
// format, replace values only from their entries) and the command set's
// choice of a statement per database system.
#include "model/publications/TYClass_SQLParams.h"

#include "core/TY_ValidInfo.h"
#include "model/publications/PublicationsTestSupport.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QDate>
#include <QDateTime>

using namespace PublicationsTest;

namespace {

// The test framework builds a new fixture object for each test, so the set starts without
// parameters every time and no value carries over from one test to the next.
class SQLParams : public TPublicationsFixture {
protected:
    QuarvoPtr<TYClass_SQLParamsDef> set = TY_Quarvo::CreateRoot<TYClass_SQLParamsDef>();
    // Puts the value of the run straight into InputValue, unchecked, so a test can also hold
    // values that the check refuses. The caller goes on using the returned parameter but does not
    // free it.
    TYClass_SQLParam* Add(TSQLParamType Type, const char* Ext, const QString& Value)
    {
        TYClass_SQLParam* p = set->GetSQLParams()->AddParam(Type, QString::fromLatin1(Ext));
        p->InputValue = Value;
        return p;
    }
};

TEST_F(SQLParams, ValuesAreCheckedByTheirType)
{
    struct Case {
        TSQLParamType Type;
        const char* Value;
        bool WithEntries;
        qint32 Error;  // 0: valid
    } cases[] = {
        {SQLParamType_String, "", false, 4579},
        {SQLParamType_String, "O'Brien", false, 0},
        {SQLParamType_Numeric, "1,5", false, 0},
        {SQLParamType_Numeric, "-2.25", false, 0},
        {SQLParamType_Numeric, "1.5m", false, 5109},
        {SQLParamType_Numeric, "abc", false, 5109},
        {SQLParamType_Date, "28.02.2020", false, 0},
        {SQLParamType_Date, "31.02.2020", false, 1645},
        {SQLParamType_Date, "28.02.20", false, 1645},
        {SQLParamType_Date, "2020-02-28", false, 1645},
        {SQLParamType_DateTime, "28.02.2020 12:30:15", false, 0},
        {SQLParamType_DateTime, "28.02.2020 25:00", false, 1645},
        {SQLParamType_DateTime, "30.02.2020 12:00", false, 1645},
        // A replace value becomes statement text: only an entry passes.
        {SQLParamType_Replace, "ASC", false, 5109},
        {SQLParamType_Replace, "ASC", true, 0},
        {SQLParamType_Replace, "ASC; DELETE FROM LOC", true, 5109},
        // Possible entries of a typed parameter: exactly those.
        {SQLParamType_String, "ASC", true, 0},
        {SQLParamType_String, "DESC", true, 5109},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since all cases share the same expectations. The
        // type shows as its stored ordinal, such as 4 for a replace parameter.
        SCOPED_TRACE(std::string(c.Value) + " type " + std::to_string(c.Type));
        // The check ends at the first failure, so each case needs a set of its own: in a shared
        // one, an earlier bad value would hide the later cases.
        auto def = TY_Quarvo::CreateRoot<TYClass_SQLParamsDef>();
        TYClass_SQLParam* p = def->GetSQLParams()->AddParam(c.Type, QStringLiteral("X"));
        p->HintTextLocalizeStrings()->SetUIString(QStringLiteral("Give X"));
        // Value and display text differ on purpose: "ASC" has to match the entry's value, not the
        // "ascending" shown to the user.
        if (c.WithEntries)
            p->EnumerationValues()->AddEntry(QStringLiteral("ASC"), QStringLiteral("ascending"));
        p->InputValue = QString::fromUtf8(c.Value);
        TTY_ValidInfo info;
        EXPECT_EQ(def->ValidateSQLParams(info), c.Error == 0);
        if (c.Error) {
            EXPECT_EQ(info.ErrorNumber, c.Error);
            // Only the hint and the two line breaks are compared, which leaves the wording of the
            // reason free.
            EXPECT_TRUE(info.ErrorMessage.startsWith(QStringLiteral("Give X\r\n\r\n")))
                << info.ErrorMessage.toStdString();
        }
    }
}

// With an empty extension, the full name would be the bare prefix "%STRINGPARAM", with which every
// string parameter's name begins. Filling it in would damage all of them, so IsDefined() leaves
// such a parameter out.
TEST_F(SQLParams, AParameterWithoutExtensionIsNeitherCheckedNorFilledIn)
{
    // The empty value would give 4579 if this parameter were checked.
    Add(SQLParamType_String, "", QString());
    TTY_ValidInfo info;
    EXPECT_TRUE(set->ValidateSQLParams(info));
    const TQuarvoBoundSQL bound = QuarvoAssignSQLParams(QStringLiteral("SELECT '%STRINGPARAM'"), {set.get()});
    EXPECT_EQ(bound.Text, QStringLiteral("SELECT '%STRINGPARAM'"));
    EXPECT_TRUE(bound.Binds.isEmpty());
}

TEST_F(SQLParams, TypedValuesAreBoundAndReplaceValuesWrittenIn)
{
    Add(SQLParamType_String, "NAME", QStringLiteral("O'Brien"));
    // The decimal comma has to arrive as the number 2.5, not as text.
    Add(SQLParamType_Numeric, "DEPTH", QStringLiteral("2,5"));
    Add(SQLParamType_Date, "FROM", QStringLiteral("28.02.2020"));
    // Here the date and time come in ISO form, while the check's valid case uses the dotted form.
    // The hour compared below shows that the time part is kept.
    Add(SQLParamType_DateTime, "AT", QStringLiteral("2020-02-28T10:15:00"));
    TYClass_SQLParam* order = Add(SQLParamType_Replace, "ORDER", QStringLiteral("DESC"));
    order->EnumerationValues()->AddEntry(QStringLiteral("ASC"), QString());
    order->EnumerationValues()->AddEntry(QStringLiteral("DESC"), QString());
    const TQuarvoBoundSQL bound = QuarvoAssignSQLParams(
        QStringLiteral(
            "SELECT * FROM T WHERE N = %STRINGPARAMNAME OR M = %stringparamname AND D > %NUMERICPARAMDEPTH"
            " AND F >= %DATEPARAMFROM AND A < %DATETIMEPARAMAT ORDER BY N %REPLACEPARAMORDER"),
        {set.get()});
    // The name written in two spellings gets two markers, QSP1 and QSP2, with the same value. DESC
    // stands in the text itself and uses up no marker number.
    EXPECT_EQ(bound.Text,
              QStringLiteral("SELECT * FROM T WHERE N = :QSP1 OR M = :QSP2 AND D > :QSP3 AND F >= :QSP4"
                             " AND A < :QSP5 ORDER BY N DESC"));
    // A shorter list has to end the test here, because the lines below index into it.
    ASSERT_EQ(bound.Binds.size(), 5);
    EXPECT_EQ(bound.Binds[0].second, QVariant(QStringLiteral("O'Brien")));
    EXPECT_EQ(bound.Binds[1].second, QVariant(QStringLiteral("O'Brien")));
    EXPECT_EQ(bound.Binds[2].second.toDouble(), 2.5);
    EXPECT_EQ(bound.Binds[3].second.toDate(), QDate(2020, 2, 28));
    EXPECT_EQ(bound.Binds[4].second.toDateTime().time().hour(), 10);
    // Params() is keyed by marker name, so five entries also prove that the two markers for
    // O'Brien do not share a key.
    EXPECT_EQ(bound.Params().size(), 5);
}

// The stored format replaces names one after the other on the changed
// text: a name that begins with an earlier full name is never found.
TEST_F(SQLParams, AnEarlierShorterNameHidesTheLongerOne)
{
    Add(SQLParamType_String, "A", QStringLiteral("short"));
    Add(SQLParamType_String, "AB", QStringLiteral("long"));
    const TQuarvoBoundSQL bound =
        QuarvoAssignSQLParams(QStringLiteral("SELECT %STRINGPARAMAB, %STRINGPARAMA"), {set.get()});
    // "A" is filled in first and also matches the start of "%STRINGPARAMAB", which leaves the B
    // behind the marker: ":QSP1B". When "AB" has its turn, its name is no longer in the text, so
    // "long" is never bound.
    EXPECT_EQ(bound.Text, QStringLiteral("SELECT :QSP1B, :QSP2"));
    ASSERT_EQ(bound.Binds.size(), 2);
    EXPECT_EQ(bound.Binds[0].second, QVariant(QStringLiteral("short")));
    EXPECT_EQ(bound.Binds[1].second, QVariant(QStringLiteral("short")));
}

// Nothing calls ValidateSQLParams here: the filling has to refuse bad values by itself, even when
// the check was left out.
TEST_F(SQLParams, ValuesThatAreNoNumberDateOrEntryRaiseWhenFilledIn)
{
    struct Case {
        TSQLParamType Type;
        const char* Value;
        quint16 Error;
    } cases[] = {{SQLParamType_Numeric, "x", 5109},
                 {SQLParamType_Date, "31.02.2020", 1645},
                 {SQLParamType_Replace, "1; DROP TABLE LOC", 5109}};
    for (const Case& c : cases) {
        auto def = TY_Quarvo::CreateRoot<TYClass_SQLParamsDef>();
        // The replace parameter gets no entries, so there is no value it could accept.
        def->GetSQLParams()->AddParam(c.Type, QStringLiteral("P"))->InputValue = QString::fromLatin1(c.Value);
        // The statement consists of the parameter's full name alone, such as "%NUMERICPARAMP", so
        // the value is really needed.
        const QString text = SQLParamTypePrefix(c.Type) + QStringLiteral("P");
        EXPECT_EQ(RaisedBy([&] { QuarvoAssignSQLParams(text, {def.get()}); }), c.Error) << c.Value;
    }
}

TEST_F(SQLParams, TheSetsAreTakenInOrder)
{
    auto second = TY_Quarvo::CreateRoot<TYClass_SQLParamsDef>();
    Add(SQLParamType_String, "X", QStringLiteral("first"));
    second->GetSQLParams()->AddParam(SQLParamType_String, QStringLiteral("X"))->InputValue =
        QStringLiteral("second");
    second->GetSQLParams()->AddParam(SQLParamType_String, QStringLiteral("Y"))->InputValue =
        QStringLiteral("y");
    const TQuarvoBoundSQL bound =
        QuarvoAssignSQLParams(QStringLiteral("%STRINGPARAMY %STRINGPARAMX"), {set.get(), second.get()});
    // Markers are numbered in the order of filling, not by their place in the text. The first set
    // turns X into QSP1; the second set finds no X left and turns Y into QSP2, although Y stands
    // first.
    EXPECT_EQ(bound.Text, QStringLiteral(":QSP2 :QSP1"));
    // The keys of Params() lack the colon that the markers have in the text.
    EXPECT_EQ(bound.Params().value(QStringLiteral("QSP1")), QVariant(QStringLiteral("first")));
    EXPECT_EQ(bound.Params().value(QStringLiteral("QSP2")), QVariant(QStringLiteral("y")));
}

TEST_F(SQLParams, CommandsPerDatabaseSystem)
{
    auto commands = TY_Quarvo::CreateRoot<TYClass_SQLCommands>();
    EXPECT_EQ(commands->FindCommand(ProviderType_SQLite), nullptr);
    // ProviderType_Unknown marks the command for all databases. Firebird has no command of its own
    // below and falls back to it, while PostGre gets its own.
    TYClass_SQLCommand* all = commands->AddCommand(ProviderType_Unknown, QStringLiteral("SELECT 1"));
    TYClass_SQLCommand* pg = commands->AddCommand(ProviderType_PostGre, QStringLiteral("SELECT 2"));
    EXPECT_EQ(commands->FindCommand(ProviderType_PostGre), pg);
    EXPECT_EQ(commands->FindCommand(ProviderType_Firebird), all);
    EXPECT_EQ(all->GetUserClassName(), GetResString(2381));
    EXPECT_EQ(pg->GetUserClassName(), QStringLiteral("PostgreSQL"));

    TTY_ValidInfo info;
    EXPECT_TRUE(commands->CheckClassValid(info, true));
    // One general command beside one for PostGre was valid; a second general one makes two for the
    // same system.
    commands->AddCommand(ProviderType_Unknown, QStringLiteral("SELECT 3"));
    EXPECT_FALSE(commands->CheckClassValid(info, true));
    EXPECT_EQ(info.ErrorNumber, 2654);
}

// Owner tables of which one name begins with the other are each prefixed
// once, the longer first.
TEST_F(SQLParams, OwnerPrefixingOfNamesThatBeginAlike)
{
    // If LOC were prefixed first, it would also match the start of LOCREG, which could then be
    // prefixed again as "dbo.dbo.LOCREG". The lower-case "locreg" is found too and comes out in
    // the spelling of the list.
    EXPECT_EQ(YQ_AddDBOwnerNames({QStringLiteral("LOC"), QStringLiteral("LOCREG")}, QStringLiteral("dbo."),
                                 QStringLiteral("SELECT LOC.A, LOCREG.B FROM LOC JOIN locreg ON 1 = 1")),
              QStringLiteral("SELECT dbo.LOC.A, dbo.LOCREG.B FROM dbo.LOC JOIN dbo.LOCREG ON 1 = 1"));
}

}  // namespace
