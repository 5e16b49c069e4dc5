/*
 * Checks how lines are added, underlined, inserted, converted, shown and saved. Most checks read
 * the stored lines directly; what Show hands over is caught by a recorder placed in the UI bridge,
 * and what SaveToFile writes is read back as raw bytes. The bridge is shared between tests, so the
 * recorder empties it when it goes out of scope.
 */
#include "foundation/helpers/TPTO_Protokoll.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_UIBridge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records what the protocol hands to the bridge; empties the bridge after.
struct ShownProtokolls {
    ShownProtokolls()
    {
        // The handler keeps a pointer to this object, so it must not outlive it; the destructor
        // removes it for that reason. Each call is stored as an entry of its own, in order.
        QuarvoUIBridge().UIOnShowProtokoll = [this](const QStringList& Lines, const QString& Caption,
                                                    const QString& Comment) {
            Shown.push_back({Lines, Caption, Comment});
        };
    }
    ~ShownProtokolls() { QuarvoUIBridge().ClearEvents(); }
    struct Entry {
        QStringList Lines;
        QString Caption, Comment;
    };
    std::vector<Entry> Shown;
};

TEST(Protokoll, UnderlineFollowsTheLastLineUpToFiftyCharacters)
{
    // Before holds the lines added first, and Expected is the length of the underline that follows
    // them.
    struct Case {
        const char* Name;
        QStringList Before;
        qsizetype Expected;
    };
    // The lengths lie below, at and above the limit of 50. In the fourth case a long line stands
    // before a short one, so 3 shows that only the last line is measured.
    const Case cases[] = {
        {"80 characters", {QString(80, QLatin1Char('x'))}, 50},
        {"12 characters", {QString(12, QLatin1Char('x'))}, 12},
        {"exactly 50", {QString(50, QLatin1Char('x'))}, 50},
        {"only the last line counts", {QString(70, QLatin1Char('x')), QStringLiteral("abc")}, 3},
        {"no line yet", {}, 0},
    };
    for (const Case& c : cases) {
        TPTO_Protokoll p;
        for (const QString& line : c.Before)
            p.Add(line);
        p.AddUnderline(QLatin1Char('='));
        // One line is added in each case, even with nothing to underline: it is then an empty
        // line.
        ASSERT_EQ(p.GetCount(), c.Before.size() + 1) << c.Name;
        EXPECT_EQ(p.Lines().last(), QString(c.Expected, QLatin1Char('='))) << c.Name;
    }
    TPTO_Protokoll p;
    // "Heading" has 7 letters, so 7 dashes are expected, followed by the empty line.
    p.Add(QStringLiteral("Heading"));
    p.AddUnderEmptyLine(QLatin1Char('-'));
    EXPECT_EQ(p.Lines(), QStringList({QStringLiteral("Heading"), QStringLiteral("-------"), QString()}));
}

TEST(Protokoll, ListsKeepOrDownReverseTheirOrderAndInsertsLandWhereAsked)
{
    TPTO_Protokoll p;
    p.AddList({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("> "));
    // The list is added from its end, so "d" comes before "c"; the two lines added earlier keep
    // their place.
    p.AddListDown({QStringLiteral("c"), QStringLiteral("d")}, QStringLiteral("< "));
    EXPECT_EQ(p.Lines(), QStringList({QStringLiteral("> a"), QStringLiteral("> b"), QStringLiteral("< d"),
                                      QStringLiteral("< c")}));

    // Three lines go in at position 1, which makes 4 + 3 = 7: the text at 1, its underline at 2
    // cut from 60 to 50, and the empty line at 3. "> b" moves from 1 to 4.
    p.InsertWithUnderline(1, QLatin1Char('*'), QString(60, QLatin1Char('T')), true);
    ASSERT_EQ(p.GetCount(), 7);
    EXPECT_EQ(p.Lines()[0], QStringLiteral("> a"));
    EXPECT_EQ(p.Lines()[2], QString(50, QLatin1Char('*')));
    EXPECT_EQ(p.Lines()[3], QString());
    EXPECT_EQ(p.Lines()[4], QStringLiteral("> b"));

    // Both lines go in front in the order given, and the old first line follows them.
    p.InserList(0, {QStringLiteral("first"), QStringLiteral("second")});
    EXPECT_EQ(p.Lines().mid(0, 3),
              QStringList({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("> a")}));
    // Positions outside the lines go to the nearest end instead of failing.
    p.InserList(1000, {QStringLiteral("end")});
    p.InserList(-3, {QStringLiteral("start")});
    EXPECT_EQ(p.Lines().last(), QStringLiteral("end"));
    EXPECT_EQ(p.Lines().first(), QStringLiteral("start"));

    p.AddEmptyLines(2);
    EXPECT_EQ(p.Lines().last(), QString());
    p.Clear();
    EXPECT_EQ(p.GetCount(), 0);
}

TEST(Protokoll, ShowConvertsLineFeedsOncePerFilling)
{
    ShownProtokolls shown;
    TPTO_Protokoll p;
    p.Add(QStringLiteral("one\ntwo"));
    // This break is already CR LF and has to come through unchanged, without a second CR.
    p.Add(QStringLiteral("kept\r\nas is"));
    p.Show(QStringLiteral("Caption"), QStringLiteral("Comment"));
    // Shows the same filling again, which must deliver the same lines as before.
    p.Show(QStringLiteral("Again"), QString());
    ASSERT_EQ(shown.Shown.size(), 2u);
    const QStringList converted{QStringLiteral("one\r\ntwo"), QStringLiteral("kept\r\nas is")};
    EXPECT_EQ(shown.Shown[0].Lines, converted);
    EXPECT_EQ(shown.Shown[1].Lines, converted) << "the second show must not convert again";
    EXPECT_EQ(shown.Shown[0].Caption, QStringLiteral("Caption"));
    EXPECT_EQ(shown.Shown[0].Comment, QStringLiteral("Comment"));
    EXPECT_TRUE(p.ConvCRLF());

    // A new filling after Clear is converted again.
    p.Clear();
    // Clear has to reset the flag, or the line feed added next would reach the bridge unconverted.
    EXPECT_FALSE(p.ConvCRLF());
    p.Add(QStringLiteral("a\nb"));
    p.Show(QString(), QString());
    EXPECT_EQ(shown.Shown.back().Lines, QStringList{QStringLiteral("a\r\nb")});
}

TEST(Protokoll, ShowWithoutUserInterfaceShowsNothing)
{
    // Removes a handler that may have been set before, so the test does not depend on the order of
    // the tests.
    QuarvoUIBridge().ClearEvents();
    TPTO_Protokoll p;
    p.Add(QStringLiteral("x\ny"));
    p.Show(QStringLiteral("c"), QStringLiteral("d"));
    // The lines are converted although nobody receives them.
    EXPECT_EQ(p.Lines().first(), QStringLiteral("x\r\ny"));
}

TEST(Protokoll, SaveToFileWritesEveryLineWithCRLFAndReportsAFileItCannotWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPTO_Protokoll p;
    p.Add(QStringLiteral("Bohrung B1"));
    p.AddUnderline(QLatin1Char('='));
    // One stored line with a break inside; in the file it takes up two.
    p.Add(QStringLiteral("Tiefe\n3 m"));
    p.SetSaveName(dir.filePath(QStringLiteral("protokoll.txt")));
    p.SaveToFile();
    QFile f(p.SaveName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The three bytes of the byte-order mark come first. "Bohrung B1" has 10 characters and so has
    // its underline, and the last line ends in CR LF too.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                      "Bohrung B1\r\n==========\r\nTiefe\r\n3 m\r\n"));

    // The folders on the way do not exist, so the file cannot be created.
    p.SetSaveName(dir.filePath(QStringLiteral("missing/folder/protokoll.txt")));
    try {
        p.SaveToFile();
        // Without this line the test would pass when no error is raised at all.
        ADD_FAILURE() << "no error for a file that cannot be written";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
    }
}

}  // namespace
