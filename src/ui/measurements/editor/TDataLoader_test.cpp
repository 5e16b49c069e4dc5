/*
 * Checks the start parameter parser on texts built in memory, without a database or window. One
 * helper builds a complete text around the object lines under test; the cases then look at the
 * values and defaults, at which object lines are accepted, and at what is left of the login after
 * it was cleared.
 */
#include "ui/measurements/editor/TDataLoader.h"

#include <gtest/gtest.h>

namespace {

QString Params(const QString& Objects, const QString& Extra = QString())
{
    // Extra comes before the [Objects] header, so its entries count as part of [Params]. Both
    // arguments must end with a line break, or the header that follows would be glued to their
    // last line and not be recognised.
    return QStringLiteral("[Params]\r\nDatabase=Demo\r\nUsername=ann\r\nPassword=S3cr3t!\r\nINVTYPE=DBH\r\n"
                          "DatType=DWL\r\n") +
           Extra + QStringLiteral("[Objects]\r\n") + Objects +
           QStringLiteral("[Parameters]\r\nWLEVEL\r\nREMARK\r\n");
}

}  // namespace

TEST(MesEditorStartParams, ValuesAndDefaults)
{
    TDataLoader d;
    EXPECT_EQ(d.JumpToSMPID(), -1);
    d.SetText(Params(QStringLiteral("DEMO010001DBH000\r\n")));
    EXPECT_EQ(d.DBName(), QStringLiteral("Demo"));
    EXPECT_EQ(d.InvTyp(), QStringLiteral("DBH"));
    EXPECT_EQ(d.DatTyp(), QStringLiteral("DWL"));
    EXPECT_TRUE(d.GrpVisible());
    EXPECT_TRUE(d.ParamLongnames());
    EXPECT_FALSE(d.ParamUnits());
    EXPECT_EQ(d.JumpToSMPID(), -1);
    EXPECT_EQ(d.Parameters(), (QStringList{"WLEVEL", "REMARK"}));
    // The same loader is filled again: the options now differ from their defaults, and the object
    // kind may change from INVIDs to sample IDs because nothing of the first text remains.
    d.SetText(
        Params(QStringLiteral("7\r\n"),
               QStringLiteral("GrpVisible=0\r\nParamLongnames=0\r\nParamUnits=1\r\nJumpToSMPID=12\r\n")));
    EXPECT_FALSE(d.GrpVisible());
    EXPECT_FALSE(d.ParamLongnames());
    EXPECT_TRUE(d.ParamUnits());
    EXPECT_EQ(d.JumpToSMPID(), 12);
}

// Only sample IDs or 16-character INVIDs become IDs to load; the first line
// decides the kind, and everything else is refused, never passed on.
TEST(MesEditorStartParams, ObjectLinesAreSampleIDsOrINVIDs)
{
    // Refused holds the one line InvalidObject should report, empty when every line was taken. In
    // the "12, 13, 12" case the blanks around 13 are trimmed and the second 12 is dropped as a
    // duplicate; in the two mixed cases the line that comes first wins and the other is reported.
    const struct {
        const char* Lines;
        TDataLoader::TObjectKind Kind;
        QStringList IDs;
        const char* Refused;
    } cases[] = {
        {"DEMO010001DBH000\r\nDEMO010002DBH000\r\n",
         TDataLoader::dlok_INVIDs,
         {"DEMO010001DBH000", "DEMO010002DBH000"},
         ""},
        {"12\r\n  13  \r\n12\r\n", TDataLoader::dlok_SMPIDs, {"12", "13"}, ""},
        {"", TDataLoader::dlok_None, {}, ""},
        {"; a comment\r\n\r\n", TDataLoader::dlok_None, {}, ""},
        {"12 OR 1=1\r\n", TDataLoader::dlok_None, {}, "12 OR 1=1"},
        {"DEMO010001DBH000' OR '1'='1\r\n", TDataLoader::dlok_None, {}, "DEMO010001DBH000' OR '1'='1"},
        {"DEMO01000XDBH000\r\n", TDataLoader::dlok_None, {}, "DEMO01000XDBH000"},
        {"-5\r\n", TDataLoader::dlok_None, {}, "-5"},
        {"0\r\n", TDataLoader::dlok_None, {}, "0"},
        {"1e3\r\n", TDataLoader::dlok_None, {}, "1e3"},
        {"DEMO010001DBH000\r\n17\r\n", TDataLoader::dlok_INVIDs, {"DEMO010001DBH000"}, "17"},
        {"17\r\nDEMO010001DBH000\r\n", TDataLoader::dlok_SMPIDs, {"17"}, "DEMO010001DBH000"},
    };
    for (const auto& c : cases) {
        TDataLoader d;
        d.SetText(Params(QString::fromLatin1(c.Lines)));
        EXPECT_EQ(d.ObjectKind(), c.Kind) << c.Lines;
        EXPECT_EQ(d.ObjIDs(), c.IDs) << c.Lines;
        EXPECT_EQ(d.InvalidObject(), QString::fromLatin1(c.Refused)) << c.Lines;
    }
}

TEST(MesEditorStartParams, ClearLoginLeavesNoSecretBehind)
{
    TDataLoader d;
    d.SetText(Params(QStringLiteral("12\r\n")));
    EXPECT_EQ(d.UserName(), QStringLiteral("ann"));
    EXPECT_EQ(d.Password(), QStringLiteral("S3cr3t!"));
    d.ClearLogin();
    EXPECT_TRUE(d.UserName().isEmpty());
    EXPECT_TRUE(d.Password().isEmpty());
    EXPECT_FALSE(d.Text().contains(QStringLiteral("S3cr3t!")));
    EXPECT_FALSE(d.Text().contains(QStringLiteral("ann")));
    // The rest of the text is kept for the caller.
    EXPECT_TRUE(d.Text().contains(QStringLiteral("DatType=DWL")));
    // Only the value is removed, the entry's name and equals sign stay.
    EXPECT_TRUE(d.Text().contains(QStringLiteral("Password=")));
    // A login written in another case, or in another section, is found the same.
    d.SetText(QStringLiteral("[params]\nPASSWORD = zz9\n[Objects]\n12\n[Other]\nPassword=keep\n"));
    // Section and entry names match in any case, and the blanks around the equals sign do not
    // become part of the value.
    EXPECT_EQ(d.Password(), QStringLiteral("zz9"));
    d.ClearLogin();
    EXPECT_FALSE(d.Text().contains(QStringLiteral("zz9")));
    // Clearing is limited to the [Params] section, so an entry of the same name under [Other]
    // keeps its value.
    EXPECT_TRUE(d.Text().contains(QStringLiteral("Password=keep")));
}
