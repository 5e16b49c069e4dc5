/*
 * Checks the system helpers against the real platform: the user database, /bin/sh child processes
 * and Qt's override cursor. The predicate checks run from tables, and the others call the helpers
 * directly. The cursor test creates a QGuiApplication only when no application object exists and
 * drops it at its end. The process tests prove by side effects, a written file and a file that
 * must not appear, that no shell reads the arguments.
 */
#include "foundation/helpers/Quarvo_SystemUtils.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Decodes as UTF-8 so that the Kelvin sign in the table arrives as one character and not as
// several bytes.
QString SystemUtilsText(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(SystemHelpers, ObjectTypePredicatesIgnoreAsciiCaseOnly)
{
    using Predicate = bool (*)(const QString&);
    // The predicates listed here share one signature, so a row can carry the function itself; the
    // two-argument query has its own table below.
    struct Case {
        Predicate predicate;
        const char* code;
        bool result;
    };
    const Case cases[] = {
        {IsZOKKERNObjectType, "ZOKKERN", true},
        {IsZOKKERNObjectType, "zokkern", true},
        {IsZOKKERNObjectType, "ZOKKERN2", false},
        {IsZOKKERNObjectType, "", false},
        {IsS3LayerDataObjectType, "porschs3", true},
        {IsS3LayerDataObjectType, "S3SCHDAT", true},
        {IsS3LayerDataObjectType, "PRVSCHS3", false},
        {IsLegacyObjectTypeDesc, "zordsep3", true},
        {IsLegacyObjectTypeDesc, "Y1BORLOG", true},
        {IsLegacyObjectTypeDesc, "PORVIK", true},
        {IsLegacyObjectTypeDesc, "", false},
        {IsFELTObjectTypeDesc, "FeltIngi", true},
        {IsFELTObjectTypeDesc, "FELT", false},
        {IsSourceClassObjectType, "r1srclas", true},
        {IsSourceClassObjectType, "Y2SRCLAS", false},
        {IsMELTOGEOObjectType, "meltogeo", true},
        {IsMELTOGEOObjectType, "PORVIK", true},
        {IsMELTOGEOObjectType, "ZOKKERN", false},
        // The Kelvin sign folds to "k" in Unicode but is no ASCII letter.
        {IsZOKKERNObjectType, "ZO\u212AKERN", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.predicate(SystemUtilsText(c.code)), c.result) << c.code;

    struct LayerQuery {
        const char* code;
        const char* layerCode;
        bool result;
    };
    // PORVIK depends on the layer code, mosnstv2 matches without one, and Y1BORLOG fails here
    // although IsLegacyObjectTypeDesc accepts it.
    const LayerQuery queries[] = {
        {"PORVIK", "", false},  {"PORVIK", "porschs3", true}, {"PORVIK", "S3SCHDAT", false},
        {"mosnstv2", "", true}, {"Y1BORLOG", "", false},      {"", "PORSCHS3", false},
    };
    for (const LayerQuery& q : queries)
        EXPECT_EQ(IsLegacyLayerQueryObjectType(SystemUtilsText(q.code), SystemUtilsText(q.layerCode)),
                  q.result)
            << q.code << "/" << q.layerCode;
}

TEST(SystemHelpers, SmallFacts)
{
    EXPECT_EQ(GetGWTriangleWidth(2), 30);
    EXPECT_EQ(GetGWTriangleHeight(2), 20);
    EXPECT_EQ(GetGWTriangleWidth(1), 15);
    // Any style other than 2 takes the second size, so 0 and 1 count alike.
    EXPECT_EQ(GetGWTriangleHeight(0), 30);
    EXPECT_EQ(PaletteIndexToRGB(0), 0x000000u);
    EXPECT_EQ(PaletteIndexToRGB(1), 0x000080u);    // dark red, red in the low byte
    EXPECT_EQ(PaletteIndexToRGB(249), 0x0000FFu);  // red
    EXPECT_EQ(PaletteIndexToRGB(252), 0xFF0000u);  // blue
    EXPECT_EQ(PaletteIndexToRGB(255), 0xFFFFFFu);
    EXPECT_EQ(PaletteIndexToRGB(100), 0x000000u);
    // Holds with no application object, where the fallback applies, and on a screen with 96 dots
    // per inch. The helper keeps this first answer for later calls.
    EXPECT_EQ(GetAppliedDPI(), 96);
    EXPECT_EQ(GetScreenScale(), 1.0);
}

TEST(SystemHelpers, UserNameComesFromTheUserDatabaseNotTheEnvironment)
{
    const QString name = GetWindowsUserName();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_LE(name.size(), 41);
    const QByteArray saved = qgetenv("USER");
    // With both variables changed, a helper that read the environment would now return another
    // name.
    qputenv("USER", "someone-else");
    qputenv("LOGNAME", "someone-else");
    EXPECT_EQ(GetWindowsUserName(), name);
    qputenv("USER", saved);
    EXPECT_EQ(GetWindowsUserNameUpper(), name.toUpper());
}

TEST(SystemHelpers, NestedWaitCursor)
{
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        // QGuiApplication keeps references to argc and argv for its whole life, so they are static
        // and outlive it.
        static int argc = 1;
        static char name[] = "quarvo_foundation_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // The depth is a global of the process, so an unpaired call in an earlier test would show
    // here.
    ASSERT_EQ(WaitCursorDepth(), 0);
    BeginWaitCursor();
    BeginWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EndWaitCursor();
    // The first end only lowers the depth from 2 to 1, so the cursor has to stay.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EndWaitCursor();  // an unpaired end never goes below 0
    EXPECT_EQ(WaitCursorDepth(), 0);
    EXPECT_EQ(GetScreenScale(), 1.0);  // the offscreen screen has 96 dots per inch
}

TEST(SystemHelpers, RunProcessPassesArgumentsWithoutAShell)
{
    QTemporaryDir tmp;
    const QString out = tmp.path() + QStringLiteral("/out.txt");
    // A shell reading this text would run the touch command and create the file pwned, expand
    // $(id) and the star, and split at the blanks.
    const QString tricky = QStringLiteral("a b; touch %1/pwned \"q\" $(id) *").arg(tmp.path());
    // After -c and the script, sh takes the next argument as $0, so tricky arrives as $1 and out
    // as $2. The quotes in the script keep both whole, and printf with %s writes the text
    // unchanged.
    const int code = RunProcess(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$2\""),
                                 QStringLiteral("sh"), tricky, out},
                                1, true);
    EXPECT_EQ(code, 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), tricky);
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/pwned")));

    EXPECT_EQ(
        RunProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, 1, true), 3);
    // The shell kills itself, which QProcess reports as a crash and not as an exit code.
    EXPECT_EQ(
        RunProcess(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}, 1, true),
        -1);
    // Without waiting, 0 says only that the program was started, not how it ended.
    EXPECT_EQ(RunProcess(QStringLiteral("/bin/true"), {}, 0, false), 0);
}

TEST(SystemHelpers, RunProcessRaisesWithTheCommandLineWhenItCannotStart)
{
    // The two modes fail at different calls, waitForStarted and startDetached, and must raise the
    // same kind of error.
    for (bool wait : {true, false}) {
        try {
            RunProcess(QStringLiteral("/nonexistent/tool"), {QStringLiteral("a b")}, 1, wait);
            FAIL() << "no error";
        } catch (const EQuarvoError& e) {
            // The first entry is the system's text and the second the command line, with quotes
            // only around the argument that holds a blank.
            ASSERT_EQ(e.Errors().size(), 2);
            EXPECT_FALSE(e.Errors().at(0).isEmpty());
            EXPECT_EQ(e.Errors().at(1), QStringLiteral("/nonexistent/tool \"a b\""));
        }
    }
    // An empty program name is refused before QProcess is asked to start anything.
    EXPECT_THROW(RunProcess(QString(), {}), EQuarvoError);
}

TEST(SystemHelpers, ShellOpenTargets)
{
    EXPECT_FALSE(ShellOpenURL(QStringLiteral("  ")).isValid());
    EXPECT_FALSE(ShellOpenFile(QString()));
    EXPECT_EQ(ShellOpenURL(QStringLiteral("https://example.org/a?b=1#c")),
              QUrl(QStringLiteral("https://example.org/a?b=1#c")));
    EXPECT_EQ(ShellOpenURL(QStringLiteral("mailto:support@example.org")).scheme(), QStringLiteral("mailto"));
    // Parsed as an address, "#2?.pdf" would become a fragment and be lost from the path; as a
    // local file the name comes back whole.
    const QUrl file = ShellOpenURL(QStringLiteral("/data/log #2?.pdf"));
    EXPECT_TRUE(file.isLocalFile());
    EXPECT_EQ(file.toLocalFile(), QStringLiteral("/data/log #2?.pdf"));
    const QUrl relative = ShellOpenURL(QStringLiteral("docs/x.pdf"));
    EXPECT_TRUE(relative.isLocalFile());
    EXPECT_TRUE(relative.toLocalFile().startsWith(QLatin1Char('/')));
    EXPECT_TRUE(ShellOpenURL(QStringLiteral("javascript:alert(1)")).isLocalFile());
}

}  // namespace
