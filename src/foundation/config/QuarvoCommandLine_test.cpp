/*
 * Checks the parser against real files and folders in a temporary tree. A table pairs argument
 * lists with the record each must give, and Parse puts the same program file in front of each
 * list. The second test moves the maker-machine check from none to true to false; since that check
 * is shared by the whole process, TearDown removes it.
 */
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoCommandLine.h"

#include <gtest/gtest.h>

using namespace ConfigTest;

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.MakeFolder(QStringLiteral("Data"));
        tree.MakeFolder(QStringLiteral("My Data"));
        tree.WriteFile(QStringLiteral("a.ygr"), "a");
        tree.WriteFile(QStringLiteral("b.ygr"), "b");
    }
    void TearDown() override { SetQuarvoMakerMachineCheck(nullptr); }

    QUARVO_StartInfo Parse(const QStringList& args) const
    {
        ScopedArguments scoped(QStringList{exe} + args);
        QUARVO_StartInfo info;
        // A value left in the record beforehand: the cases that expect an empty method would fail
        // if the parser did not reset the record.
        info.ExecuteMethod = QStringLiteral("left over");
        ParseCommandLine(info);
        return info;
    }

    TempTree tree;
    const QString exe = QStringLiteral("/opt/quarvo/bin/quarvo");
};

TEST_F(CommandLineTest, SwitchesAndFileNames)
{
    const QString data = tree.Path(QStringLiteral("Data"));
    const QString myData = tree.Path(QStringLiteral("My Data"));
    const QString a = tree.Path(QStringLiteral("a.ygr"));
    const QString b = tree.Path(QStringLiteral("b.ygr"));

    // The defaults mean that nothing was recognised, so a case whose arguments must be ignored
    // needs just {} here.
    struct Expected {
        bool tray = false;
        QString folder, file, method;
    };
    // In the case of a bare "-af" followed by the folder, both arguments drop out: the switch has
    // no text after it, and a folder is not a file to load. In the nested quotes case '"-emX"'
    // loses the single pair first, then the double pair, which leaves "-emX" and the method X.
    struct Case {
        const char* what;
        QStringList args;
        Expected expected;
    } cases[] = {
        {"no arguments", {}, {}},
        {"-af with an existing folder",
         {QStringLiteral("-af") + data},
         {false, data + QLatin1Char('/'), {}, {}}},
        {"-af with a trailing separator",
         {QStringLiteral("-af") + data + QLatin1Char('/')},
         {false, data + QLatin1Char('/'), {}, {}}},
        {"-af and the folder as two arguments", {QStringLiteral("-af"), data}, {}},
        {"-af with a missing folder", {QStringLiteral("-af") + tree.Path(QStringLiteral("Nope"))}, {}},
        {"-af naming a file", {QStringLiteral("-af") + a}, {}},
        {"an -af argument in double quotes",
         {QLatin1Char('"') + QStringLiteral("-af") + myData + QLatin1Char('"')},
         {false, myData + QLatin1Char('/'), {}, {}}},
        {"one pair of single, then double quotes",
         {QStringLiteral("'\"-emX\"'")},
         {false, {}, {}, QStringLiteral("X")}},
        {"-ti", {QStringLiteral("-ti")}, {true, {}, {}, {}}},
        {"-ti as a prefix", {QStringLiteral("-tiNow")}, {true, {}, {}, {}}},
        {"-TI is not the tray switch", {QStringLiteral("-TI")}, {}},
        {"-emOpenQuery", {QStringLiteral("-emOpenQuery")}, {false, {}, {}, QStringLiteral("OpenQuery")}},
        {"-em twice: the last wins",
         {QStringLiteral("-emA"), QStringLiteral("-emB")},
         {false, {}, {}, QStringLiteral("B")}},
        {"a missing file", {tree.Path(QStringLiteral("none.ygr"))}, {}},
        {"two files: the second", {a, b}, {false, {}, b, {}}},
        {"a file, then a missing one", {a, tree.Path(QStringLiteral("none.ygr"))}, {false, {}, a, {}}},
        {"everything",
         {QStringLiteral("-ti"), QStringLiteral("-af") + data, QStringLiteral("-emRun"), a},
         {true, data + QLatin1Char('/'), a, QStringLiteral("Run")}},
    };
    // The loop also expects the service flag to stay false, as no case sets it, and streams the
    // case's description so that a failure names its row.
    for (const Case& c : cases) {
        const QUARVO_StartInfo info = Parse(c.args);
        EXPECT_EQ(info.StartAsTray, c.expected.tray) << c.what;
        EXPECT_EQ(info.AF_Folder, c.expected.folder) << c.what;
        EXPECT_EQ(info.LoadGraphicFile, c.expected.file) << c.what;
        EXPECT_EQ(info.ExecuteMethod, c.expected.method) << c.what;
        EXPECT_EQ(info.ApplicationEXE, exe) << c.what;
        EXPECT_FALSE(info.StartAsService) << c.what;
    }
}

TEST_F(CommandLineTest, TheServiceSwitchNeedsTheMakersMachine)
{
    // No check is installed at this point, so the null pointer alone keeps the flag false.
    EXPECT_FALSE(Parse({QStringLiteral("-Service")}).StartAsService) << "elsewhere the switch has no effect";
    // A lambda without captures converts to the plain function pointer that the setter takes.
    SetQuarvoMakerMachineCheck([] { return true; });
    EXPECT_TRUE(Parse({QStringLiteral("-Service")}).StartAsService);
    EXPECT_TRUE(Parse({QStringLiteral("-SERVICE")}).StartAsService);
    // "-Service" is compared as a whole word, unlike the prefix switches, so one extra letter
    // makes it an ordinary argument, and it names no file here.
    EXPECT_FALSE(Parse({QStringLiteral("-Services")}).StartAsService);
    SetQuarvoMakerMachineCheck([] { return false; });
    EXPECT_FALSE(Parse({QStringLiteral("-Service")}).StartAsService);
}

}  // namespace
