// The help's sources: the topic table's reader, the page markup, the lints of
// written pages and the generated project.
#include "help/QuarvoHelpSource.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Ten tab-separated column names. The fault cases below put this line before their rows, so each
// of them fails for its rows and not for a missing header.
const QByteArray kHeader = "id\tparent\ttitle\tqualifier1\tqualifier2\timage\tvisible\twindow\tmode\ttext\n";

// Root 56; 1 and 2 below it; 3 below 1; 4 invisible below 2, 5 below 4.
TQuarvoHelpTopicTable SmallTable()
{
    // The first line starts with # and stands before the header, so this table also shows that the
    // reader skips such a line there.
    const QByteArray tsv = "# a small tree\n" + kHeader +
                           "56\t0\t10\t0\t0\t1\t1\t\t0\tRoot\n"
                           "1\t56\t11\t0\t0\t2\t1\tTMethOne\t2\tOne\n"
                           "2\t56\t12\t0\t0\t2\t1\t\t0\tTwo\n"
                           "3\t1\t13\t11\t10\t2\t1\t\t0\tThree\n"
                           "4\t2\t14\t12\t0\t2\t0\t\t0\tHidden\n"
                           "5\t4\t15\t14\t0\t2\t1\t\t0\tBelow hidden\n";
    QStringList errors;
    // EXPECT and not ASSERT: a fatal assertion leaves a function without a value, and this one has
    // to return the table.
    TQuarvoHelpTopicTable table = ReadHelpTopicTable(tsv, errors);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    return table;
}

}  // namespace

TEST(HelpSource, TheTableReaderRefusesFaults)
{
    const TQuarvoHelpTopicTable table = SmallTable();
    ASSERT_EQ(table.Rows.size(), 6u);
    // Topic 3 has the qualifiers 11 and 10, which are title numbers and not topic IDs. They are
    // the titles of topics 1 and 56, which gives "One" and "Root" in the brackets.
    EXPECT_EQ(table.ExtendedTitle(*table.Find(3)), QStringLiteral("Three (One - Root)"));
    EXPECT_TRUE(table.Reachable(3));
    EXPECT_FALSE(table.Reachable(4));
    // Topic 5 is marked visible itself, but its parent 4 is not. A topic is reachable only when
    // the whole way up to the root is visible.
    EXPECT_FALSE(table.Reachable(5));
    // Direct children only, in table order: 3 hangs below 1 and is not in the list.
    EXPECT_EQ(table.Children(56), (QList<qint32>{1, 2}));
    EXPECT_EQ(table.Find(1)->Window, QStringLiteral("TMethOne"));

    struct Case {
        const char* Name;
        QByteArray Rows;
        const char* Fault;
    };
    // Every case holds a single fault, and Fault is a piece of the expected message, so the
    // wording around it may change without breaking the test.
    const std::vector<Case> cases = {
        {"ID twice", "56\t0\t10\t0\t0\t1\t1\t\t0\tRoot\n56\t56\t11\t0\t0\t1\t1\t\t0\tX\n",
         "ID 56 given twice"},
        {"parent after child", "56\t0\t10\t0\t0\t1\t1\t\t0\tRoot\n7\t8\t11\t0\t0\t1\t1\t\t0\tX\n",
         "parent 8 not named before"},
        {"two roots", "56\t0\t10\t0\t0\t1\t1\t\t0\tRoot\n57\t0\t11\t0\t0\t1\t1\t\t0\tX\n", "a second root"},
        {"nine columns", "56\t0\t10\t0\t0\t1\t1\t\tRoot\n", "not ten columns"},
        {"bad number", "56\t0\tten\t0\t0\t1\t1\t\t0\tRoot\n", "bad value"},
        {"visible not 0 or 1", "56\t0\t10\t0\t0\t1\tyes\t\t0\tRoot\n", "bad value"},
        {"one title two texts", "56\t0\t10\t0\t0\t1\t1\t\t0\tRoot\n1\t56\t10\t0\t0\t1\t1\t\t0\tX\n",
         "title 10 has two texts"},
        {"qualifier that is no title", "56\t0\t10\t77\t0\t1\t1\t\t0\tRoot\n", "qualifier 77 is no title"},
    };
    for (const Case& c : cases) {
        QStringList errors;
        // A fault empties the whole table. In "ID twice" the first row is good, yet no row may
        // come back, so a caller can't go on with half a tree.
        const TQuarvoHelpTopicTable t = ReadHelpTopicTable(kHeader + c.Rows, errors);
        EXPECT_TRUE(t.Rows.empty()) << c.Name;
        EXPECT_TRUE(errors.join('\n').contains(QString::fromUtf8(c.Fault)))
            << c.Name << ": " << qPrintable(errors.join('\n'));
    }
    QStringList errors;
    ReadHelpTopicTable("id\tparent\n", errors);
    EXPECT_EQ(errors.value(0), QStringLiteral("topics.tsv:1: unexpected header"));
}

TEST(HelpSource, TheCheckedInTableCompiles)
{
    // The folder macro is a string literal that the language joins with "/topics.tsv" before
    // QStringLiteral sees it, so the macro has to expand to a quoted text.
    QFile f(QStringLiteral(QUARVO_HELP_SOURCE_DIR "/topics.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList errors;
    const TQuarvoHelpTopicTable table = ReadHelpTopicTable(f.readAll(), errors);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
    // An exact count: whoever adds or removes a topic changes it here, in the generated constant
    // below and in the tree tests of QuarvoHelp_test.cpp.
    EXPECT_EQ(table.Rows.size(), 1123u);
    EXPECT_EQ(table.Rows.front().ID, 56);
    const QByteArray source = WriteHelpTopicArraySource(table);
    // A row starts with the ID and then the parent, the field order of TQuarvoHelpTopicRow, so
    // this is topic 3143 below 3142.
    EXPECT_TRUE(source.contains("{3143, 3142, "));
    EXPECT_TRUE(source.contains("QuarvoHelpTopicRowCount = 1123;"));
}

TEST(HelpSource, MarkupBecomesHtml)
{
    struct Case {
        const char* Markup;
        const char* Html;
    };
    // A single line break becomes a space and a blank line starts a new paragraph. Headings begin
    // at h2, because h1 is the title that the project puts on the page. A line without a dash
    // closes the list. A # inside a line is no heading, and the angle brackets of a marker are
    // escaped like others.
    for (const Case& c : {
             Case{"one\ntwo\n\nthree", "<p>one two</p>\n<p>three</p>\n"},
             Case{"# Head\ntext", "<h2>Head</h2>\n<p>text</p>\n"},
             Case{"## Sub", "<h3>Sub</h3>\n"},
             Case{"- a\n- **b**\nafter", "<ul>\n<li>a</li>\n<li><b>b</b></li>\n</ul>\n<p>after</p>\n"},
             Case{"*it* & <x>", "<p><i>it</i> &amp; &lt;x&gt;</p>\n"},
             Case{"see #QuarvoHelpLink:<Two>2#", "<p>see #QuarvoHelpLink:&lt;Two&gt;2#</p>\n"},
         })
        EXPECT_EQ(HelpMarkupToHtml(QString::fromUtf8(c.Markup)), QString::fromUtf8(c.Html)) << c.Markup;
}

TEST(HelpSource, LintsOfWrittenPages)
{
    const TQuarvoHelpTopicTable table = SmallTable();
    struct Case {
        const char* Name;
        const char* Markup;
        const char* Fault;  // empty: none
    };
    // A marker begins and ends with #, so a further # on its line or in its caption is a fault.
    // The keyword must be written in its exact case, while HR:LNK is reported in small letters
    // too.
    const std::vector<Case> cases = {
        {"good", "see #QuarvoHelpLink:<One>1# and #QuarvoHelpLink:<Three>3#", ""},
        {"no such topic", "#QuarvoHelpLink:<X>99#", "marker target 99 is no topic"},
        {"invisible topic", "#QuarvoHelpLink:<X>4#", "marker target 4 is not reachable"},
        {"under an invisible topic", "#QuarvoHelpLink:<X>5#", "marker target 5 is not reachable"},
        {"no number", "#QuarvoHelpLink:<X>web#", "is no topic number"},
        {"other case", "#quarvohelplink:<X>1#", "marker not written as"},
        {"stray #", "item #1: #QuarvoHelpLink:<X>1#", "another \"#\" on a marker's line"},
        {"# in the caption", "#QuarvoHelpLink:<A#B>1#", "a marker whose caption holds"},
        {"HR:LNK", "hr:lnk", "\"HR:LNK\""},
    };
    for (const Case& c : cases) {
        // The linted page is topic 3, and the "good" case links to 3 as well, so a page may point
        // to itself.
        const QStringList faults = LintHelpPage(3, QString::fromUtf8(c.Markup), table);
        if (*c.Fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << c.Name << ": " << qPrintable(faults.join('\n'));
        else
            EXPECT_TRUE(faults.join('\n').contains(QString::fromUtf8(c.Fault)))
                << c.Name << ": " << qPrintable(faults.join('\n'));
    }
    // The report names the file after the topic and counts lines from 1: the marker stands on the
    // second line, hence "3.md:2".
    EXPECT_EQ(LintHelpPage(3, "a\n#QuarvoHelpLink:<X>99#", table).value(0),
              QStringLiteral("3.md:2: marker target 99 is no topic"));
}

TEST(HelpSource, TheProjectHasAPageForEveryTopic)
{
    const TQuarvoHelpTopicTable table = SmallTable();
    QStringList errors;
    // Only topic 1 has a written page. The other five get a structure page made from the table.
    const QMap<qint32, QString> pages = {{1, QStringLiteral("Written *text*.")}};
    const QMap<QString, QByteArray> files = BuildHelpProject(table, pages, QStringLiteral("english"), errors);
    EXPECT_TRUE(errors.isEmpty());
    // One page for each of the six topics, the invisible 4 and the unreachable 5 included, and two
    // further files, one of them english.qhp.
    EXPECT_EQ(files.size(), 6 + 2);
    EXPECT_EQ(files, BuildHelpProject(table, pages, QStringLiteral("english"), errors));  // deterministic

    // The folder is the language in capitals and the name is H with the topic number filled up to
    // ten digits.
    const QString one = QString::fromUtf8(files.value("ENGLISH/H0000000001.html"));
    EXPECT_TRUE(one.contains("<h1>One</h1>"));
    EXPECT_TRUE(one.contains("<p>Written <i>text</i>.</p>"));
    EXPECT_FALSE(one.contains(QLatin1String(HelpNoPageYetText)));

    // A structure page: the extended title, the ancestors and the visible
    // children as markers, and its notice.
    const QString two = QString::fromUtf8(files.value("ENGLISH/H0000000002.html"));
    EXPECT_TRUE(two.contains(QLatin1String(HelpNoPageYetText)));
    EXPECT_TRUE(two.contains("#QuarvoHelpLink:&lt;Root&gt;56#"));
    // Topic 4 is a child of 2 but invisible, so the list of children on the page of 2 leaves its
    // title out.
    EXPECT_FALSE(two.contains("Hidden"));
    const QString three = QString::fromUtf8(files.value("ENGLISH/H0000000003.html"));
    EXPECT_TRUE(three.contains("<h1>Three (One - Root)</h1>"));
    // Under an invisible topic the ancestors are no links.
    const QString five = QString::fromUtf8(files.value("ENGLISH/H0000000005.html"));
    EXPECT_TRUE(five.contains("<li>Hidden</li>"));

    const QString qhp = QString::fromUtf8(files.value("english.qhp"));
    EXPECT_TRUE(qhp.contains("<namespace>quarvo.help.english</namespace>"));
    EXPECT_TRUE(qhp.contains(
        "<keyword name=\"Three (One - Root)\" id=\"quarvo.topic.3\" ref=\"ENGLISH/H0000000003.html\"/>"));
    EXPECT_TRUE(qhp.contains("id=\"quarvo.topic.5\""));       // every topic has its keyword
    EXPECT_FALSE(qhp.contains("<section title=\"Hidden\""));  // the contents show the visible tree
    // The six topic pages are the only files that the project names, so a page missing from this
    // list would not reach the package.
    EXPECT_EQ(qhp.count("<file>"), 6);

    // A page of no topic and a lint stop the build.
    errors.clear();
    BuildHelpProject(table, {{42, "x"}, {1, "#QuarvoHelpLink:<X>4#"}}, QStringLiteral("english"), errors);
    // ASSERT, since the next lines index both entries. The two faults come from one call: the
    // build reports them together and does not end at the first.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains("not reachable"));
    EXPECT_EQ(errors[1], QStringLiteral("42.md: no topic 42 in the table"));
}
