/*
 * Checks how errors are made, copied, re-raised and turned into text. The re-raise tests nest two
 * try blocks: the inner handler passes the current exception to a re-raise routine, which throws a
 * new one for the outer handler to examine. The expected texts show both orders in use, oldest
 * first in the lines and newest first in the message. The number 2000 marks an error made from a
 * foreign exception.
 */
#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ErrorTest : public ::testing::Test {
protected:
    // As a member of the fixture it is built anew for each test, before the test body looks up any
    // resource text.
    TestResourceTable texts;
};

// Runs the one-line constructors through a table and checks CreateList apart, because its message
// is not among its lines.
TEST_F(ErrorTest, ConstructorsSetNumberMessageLinesHelpAndCategory)
{
    struct Case {
        const char* name;
        EQuarvoError error;
        quint16 number;
        QString message;
        qint32 help;
        TQuarvoErrorCategorie category;
    };
    const QString opened = QStringLiteral("The file a.sys could not be opened.");
    // The type of the second argument picks the overload: a plain integer such as 44 or 9 is a
    // help ID, an EC_ value a category. Number 0 gives an empty message, which still counts as one
    // line.
    const Case cases[] = {
        {"Create", EQuarvoError::Create(7, QStringLiteral("m"), EC_IOError, 12), 7, "m", 12, EC_IOError},
        {"CreateStr", EQuarvoError::CreateStr(QStringLiteral("m")), 0, "m", -1, EC_Unknown},
        {"CreateStr cat", EQuarvoError::CreateStr(QStringLiteral("m"), EC_GDO_Error), 0, "m", -1,
         EC_GDO_Error},
        {"CreateStrFmt", EQuarvoError::CreateStrFmt(5, QStringLiteral("x=%d"), {3}), 5, "x=3", -1,
         EC_Unknown},
        {"CreateRes", EQuarvoError::CreateRes(3014), 3014, "The action was stopped by the user.", -1,
         EC_Unknown},
        {"CreateRes help", EQuarvoError::CreateRes(3014, 44), 3014, "The action was stopped by the user.", 44,
         EC_Unknown},
        {"CreateRes 0", EQuarvoError::CreateRes(0), 0, "", -1, EC_Unknown},
        {"CreateResFmt", EQuarvoError::CreateResFmt(1044, {"a.sys"}), 1044, opened, -1, EC_Unknown},
        {"CreateResFmt help", EQuarvoError::CreateResFmt(1044, 9, {"a.sys"}), 1044, opened, 9, EC_Unknown},
        {"CreateResFmt cat", EQuarvoError::CreateResFmt(1044, EC_IOError, {"a.sys"}), 1044, opened, -1,
         EC_IOError},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure report, since the checks below are the same for each
        // row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.GDError(), c.number);
        EXPECT_EQ(c.error.Message(), c.message);
        EXPECT_EQ(c.error.Errors(), QStringList{c.message}) << "a new error has its message as its one line";
        EXPECT_EQ(c.error.ErrorHelpClassID(), c.help);
        EXPECT_EQ(c.error.ErrorCategorie(), c.category);
    }

    const EQuarvoError list = EQuarvoError::CreateList({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(list.Message(), "");
    EXPECT_EQ(list.Errors(), (QStringList{"a", "b"}));
}

TEST_F(ErrorTest, CopiesKeepTheLinesButNotHelpOrCategory)
{
    // Help ID and category differ from their defaults here; otherwise the checks for -1 and
    // EC_Unknown could not show that the copy drops them.
    EQuarvoError prev = EQuarvoError::Create(12, QStringLiteral("one"), EC_IOError, 55);
    prev.AddError(QStringLiteral("two"));
    prev.AddError(QStringLiteral("three"));
    const EQuarvoError copy = EQuarvoError::CreateE(prev);
    EXPECT_EQ(copy.GDError(), 12);
    EXPECT_EQ(copy.Errors(), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(copy.ErrorHelpClassID(), -1);
    EXPECT_EQ(copy.ErrorCategorie(), EC_Unknown);

    const EQuarvoError more = EQuarvoError::CreateEResFmt(prev, 1044, {"x"});
    EXPECT_EQ(more.Errors().last(), "The file x could not be opened.");
    // Three lines come from prev and one from resource 1044. The copy is made from prev itself, so
    // the line added here does not show up in it.
    EXPECT_EQ(more.Errors().size(), 4);
    EXPECT_EQ(EQuarvoError::CreateERes(prev, 3014).Errors().last(), "The action was stopped by the user.");
}

// Follows a std::runtime_error through mode 1, from its bare text to the joined message.
TEST_F(ErrorTest, ReRaiseOfAForeignErrorAddsLinesNewestFirstInTheMessage)
{
    try {
        try {
            throw std::runtime_error("Disk full");
        } catch (...) {
            ReRaiseQuarvoError(std::current_exception(), 1, QStringLiteral("Saving failed."));
        }
        // Reached only if the re-raise returned without throwing.
        FAIL();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2000);
        // The full stop after "Disk full" comes from the conversion to error 2000; the added line
        // is taken as it was given.
        EXPECT_EQ(e.Errors(), (QStringList{"Disk full.", "Saving failed."}));
        EXPECT_EQ(e.Message(), "Saving failed.\r\nDisk full.\r\n");
    }
}

// Wraps one EQuarvoError in another line and checks what survives: the number stays 1044, while
// 1629 only supplies the text of the new line. Category and help ID are those passed to the
// re-raise.
TEST_F(ErrorTest, ReRaiseThroughTheLayersKeepsTheNumberAndStoresTheCategory)
{
    try {
        try {
            throw EQuarvoError::CreateResFmt(1044, {"LTPDEF.SYS"});
        } catch (...) {
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1629, {"LTPDEF.SYS"}, EC_IOError, 77);
        }
        FAIL();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
        EXPECT_EQ(e.ErrorCategorie(), EC_IOError);
        EXPECT_EQ(e.ErrorHelpClassID(), 77);
        EXPECT_EQ(e.Errors(), (QStringList{"The file LTPDEF.SYS could not be opened.",
                                           "Upon checking the file LTPDEF.SYS an error was found."}));
        EXPECT_EQ(e.Message(), "Upon checking the file LTPDEF.SYS an error was found.\r\n"
                               "The file LTPDEF.SYS could not be opened.\r\n");
        // Inside this handler the current exception is the re-raised error, so the text functions
        // see both lines.
        const std::exception_ptr p = std::current_exception();
        EXPECT_EQ(GetQuarvoErrorTextSingleLine(p), "Upon checking the file LTPDEF.SYS an error was found. "
                                                   "The file LTPDEF.SYS could not be opened. ");
        // GetQuarvoErrorLines gives the oldest line first, the reverse of the message checked
        // above.
        QStringList lines;
        GetQuarvoErrorLines(p, lines);
        EXPECT_EQ(lines.first(), "The file LTPDEF.SYS could not be opened.");
    }
    // Mode 0 adds nothing; a foreign error that is no std::exception still
    // gives a readable line.
    try {
        try {
            // An int matches neither typed handler in ForeignExceptionMessage, so its catch-all
            // supplies "Unknown exception" and the conversion adds the full stop.
            throw 42;
        } catch (...) {
            ReRaiseQuarvoError(std::current_exception(), 0, QString());
        }
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors(), (QStringList{"Unknown exception."}));
    }
}

// Each row breaks one condition at a time: no colon, a blank before the number, a word before it,
// or another number.
TEST_F(ErrorTest, HasADOErrorNeedsTheNumberAtTheStartAndAColon)
{
    const struct {
        const char* line;
        bool expected;
    } cases[] = {
        {"80004005: Unspecified error", true}, {"80004005 Unspecified error", false},
        {" 80004005: leading blank", false},   {"Error 80004005: not at the start", false},
        {"80040E14: syntax", false},
    };
    for (const auto& c : cases) {
        // CreateStr makes the text the error's one line, so the answer depends on that line alone.
        const EQuarvoError e = EQuarvoError::CreateStr(QString::fromLatin1(c.line));
        EXPECT_EQ(e.HasADOError(QStringLiteral("80004005")), c.expected) << c.line;
    }
}

TEST_F(ErrorTest, TextOfLinesInBothOrders)
{
    // The message of this error is empty, so the expected texts can come only from the lines.
    EQuarvoError e = EQuarvoError::CreateList({QStringLiteral("a"), QStringLiteral("b")});
    const std::exception_ptr p = std::make_exception_ptr(e);
    EXPECT_EQ(GetQuarvoErrorText(p, false), "a\r\nb\r\n");
    EXPECT_EQ(GetQuarvoErrorText(p, true), "b\r\na\r\n");
    // The closing blank is the CR LF after the last line, replaced like the one between the lines.
    EXPECT_EQ(GetQuarvoErrorTextSingleLine(p), "b a ");
    // Reading a foreign exception adds no full stop, unlike re-raising it: "plain" stays "plain".
    EXPECT_EQ(GetQuarvoErrorText(std::make_exception_ptr(std::runtime_error("plain")), false), "plain\r\n");
}

}  // namespace
