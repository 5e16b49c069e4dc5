// Pages: where they are looked up, the missing-page texts, link markers, the
// full-text search and its highlighting.
#include "help/QuarvoHelper.h"

#include "foundation/resources/ResourcesTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Creates the folders on the way, so tests can name a language folder that doesn't exist yet. A
// failed ASSERT_TRUE leaves this helper alone; the calling test goes on.
void WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// The smallest complete page the tests need: header, one font and one paragraph.
QByteArray Rtf(const QByteArray& Text)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + Text + "\\par}";
}

// The help system of a folder for one test, with the string resources and
// the language put back afterwards.
class HelpPages : public testing::Test {
protected:
    // Must come before Topic, which goes through the global help system. An empty folder name will
    // do for tests that read no pages.
    void Use(const QString& Folder) { SetHelpSystem(std::make_unique<TY_QuarvoHelper>(Folder)); }
    // Runs before the members are destroyed, so the help system is gone before the temporary
    // folder is deleted and the strings are put back.
    void TearDown() override { FreeHelpSystem(); }
    // Dereferences the look-up unchecked, so the ID must exist in the topic tree.
    TY_QuarvoHelp& Topic(qint32 ID) { return *HelpSystem()->HelpRoot().FindHelpClassByID(ID); }
    // The href of the link at the position; empty for none.
    static QString AnchorAt(QTextDocument& Doc, int Pos)
    {
        QTextCursor c(&Doc);
        // A cursor reports the format of the character before it, hence the + 1: for the character
        // at 4 the cursor has to stand at 5.
        c.setPosition(Pos + 1);
        return c.charFormat().isAnchor() ? c.charFormat().anchorHref() : QString();
    }

    ResourcesTest::ScopedStringResources FStrings;
    QTemporaryDir FDir;
};

}  // namespace

TEST_F(HelpPages, FolderPagesByLanguage)
{
    WriteFile(FDir.filePath("GERMAN/H0000001062.RTF"), Rtf("Seite"));
    WriteFile(FDir.filePath("ENGLISH/H0000001062.RTF"), Rtf("Page"));
    Use(FDir.path());
    QTextDocument doc;
    SetCurrentResourceLanguage(ystr_german);
    EXPECT_EQ(Topic(1062).GetFinalLanguagePath(), FDir.path() + "/GERMAN/");
    EXPECT_EQ(Topic(1062).RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Folder);
    EXPECT_EQ(doc.toPlainText().trimmed(), QStringLiteral("Seite"));
    // Turkish has no folder of its own and falls back to the English page, although a German one
    // exists too.
    SetCurrentResourceLanguage(ystr_turkish);
    EXPECT_EQ(Topic(1062).RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Folder);
    EXPECT_EQ(doc.toPlainText().trimmed(), QStringLiteral("Page"));
    SetCurrentResourceLanguage(ystr_russian);
    EXPECT_EQ(Topic(1062).GetFinalLanguagePath(), FDir.path() + "/RUSSIAN/");

    // Missing: the four texts, but no advice to update without a server.
    EXPECT_EQ(Topic(569).RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Missing);
    // The Russian folder was never created, so its path appears in the text as the file that
    // couldn't be opened. The advice to update is left out without a blank line in its place.
    const QString path = FDir.path() + "/RUSSIAN/H0000000569.RTF";
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral("No help was found for this chapter.\n\nThe file %1 could not be "
                             "opened.\n\nThe help is not yet (fully) installed.")
                  .arg(path));
    EXPECT_EQ(doc.defaultFont().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(doc.defaultFont().pointSize(), 10);
}

// The page ends inside an open group. It still counts as a folder page, because the source depends
// on the file being found and not on how far the reader gets.
TEST_F(HelpPages, TruncatedRtfShowsWhatWasRead)
{
    WriteFile(FDir.filePath("ENGLISH/H0000000067.RTF"), "{\\rtf1\\ansi Projects hold the objects{\\b bold");
    Use(FDir.path());
    QTextDocument doc;
    SetCurrentResourceLanguage(ystr_english);
    EXPECT_EQ(Topic(67).RTFGetDocument(doc), TY_QuarvoHelp::TPageSource::Folder);
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Projects hold the objects")))
        << qPrintable(doc.toPlainText());
}

TEST_F(HelpPages, LinkMarkers)
{
    // No page is read here, but the help system is needed: without it no target could be looked up
    // and every marker would stay text.
    Use(QString());
    struct Case {
        const char* Name;
        const char* Text;
        const char* Shown;
        std::vector<std::pair<int, const char*>> Links;  // position, href
    };
    // Link positions count in the text after the replacement. In "A and Bee or C" the captions
    // start at 0, 6 and 13. In the case with an even number of "#", "#1 and #" is taken as one
    // pair, so the next pair begins at the marker itself.
    const std::vector<Case> cases = {
        {"one marker", "see #QuarvoHelpLink:<Databases>569# end", "see Databases end", {{4, "569"}}},
        {"three on a line",
         "#QuarvoHelpLink:<A>569# and #QuarvoHelpLink:<Bee>67# or #QuarvoHelpLink:<C>141#",
         "A and Bee or C",
         {{0, "569"}, {6, "67"}, {13, "141"}}},
        {"invisible topic stays text", "x #QuarvoHelpLink:<Layout>11273# y", "x Layout y", {}},
        {"topic under an invisible one stays text", "#QuarvoHelpLink:<Hidden>11280#", "Hidden", {}},
        {"unknown topic stays text", "#QuarvoHelpLink:<None>99999#", "None", {}},
        {"a target that is no number stays text", "#QuarvoHelpLink:<Web>http://example#", "Web", {}},
        {"other letter case keeps its caption",
         "next #quarvohelplink:<low>569# end",
         "next low end",
         {{5, "569"}}},
        {"a stray # takes the marker's first #",
         "a # b #QuarvoHelpLink:<Databases>569# c",
         "a # b #QuarvoHelpLink:<Databases>569# c",
         {}},
        {"an even number of # before it leaves the marker whole",
         "#1 and #2: #QuarvoHelpLink:<P>67#",
         "#1 and #2: P",
         {{11, "67"}}},
        {"HR:LNK keeps the markers",
         "HR:LNK #QuarvoHelpLink:<Databases>569#",
         "HR:LNK #QuarvoHelpLink:<Databases>569#",
         {}},
        {"markers on two lines",
         "#QuarvoHelpLink:<A>569#\n#QuarvoHelpLink:<B>67#",
         "A\nB",
         {{0, "569"}, {2, "67"}}},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        doc.setPlainText(QString::fromUtf8(c.Text));
        TY_QuarvoHelp::RTFReplaceQuarvoHelpLinks(doc);
        EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.Shown)) << c.Name;
        int anchors = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                anchors += it.fragment().charFormat().isAnchor() ? 1 : 0;
        // Counts linked fragments. The captions are separated by plain text or a line end, so each
        // link is one fragment; a link too many fails here even if the positions below are right.
        EXPECT_EQ(anchors, int(c.Links.size())) << c.Name;
        for (const auto& [pos, href] : c.Links)
            EXPECT_EQ(AnchorAt(doc, pos), QString::fromUtf8(href)) << c.Name << " at " << pos;
    }

    // A page's own links go with their text.
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>before <a href=\"http://elsewhere\">there</a> after</p>"));
    TY_QuarvoHelp::RTFReplaceQuarvoHelpLinks(doc);
    // Both spaces around the removed link remain, hence two in a row.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before  after"));
}

TEST_F(HelpPages, InsertHyperlink)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ab"));
    // Position 1 lies between the two letters. The link covers 1 to 3, and the "b", now at 4, must
    // not become part of it.
    TY_QuarvoHelp::InsertHyperlink(doc, 1, QStringLiteral("569"));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a569b"));
    EXPECT_EQ(AnchorAt(doc, 1), QStringLiteral("569"));
    EXPECT_EQ(AnchorAt(doc, 4), QString());
}

TEST_F(HelpPages, FullTextSearchAndHighlighting)
{
    SetCurrentResourceLanguage(ystr_english);
    // 569 and 67 hold the word only as part of "Layers"; 141 begins with it;
    // 11280 has it too, but lies under an invisible topic.
    WriteFile(FDir.filePath("ENGLISH/H0000000067.RTF"), Rtf("Projects group Layers."));
    WriteFile(FDir.filePath("ENGLISH/H0000000569.RTF"), Rtf("Databases hold layers"));
    WriteFile(FDir.filePath("ENGLISH/H0000000141.RTF"), Rtf("layer"));
    WriteFile(FDir.filePath("ENGLISH/H0000011280.RTF"), Rtf("Layer"));
    Use(FDir.path());
    TY_QuarvoHelpRoot& root = HelpSystem()->HelpRoot();
    QList<TQuarvoHelpListItem> hits;
    int visits = 0;
    // The highest count is kept because the closing call reports 0, which would overwrite a plain
    // assignment.
    root.ListViewSearchRTF(hits, QStringLiteral("Layer"), nullptr,
                           [&](int n) { visits = std::max(visits, n); });
    QList<qint32> ids;
    for (const TQuarvoHelpListItem& h : hits)
        ids.append(h.Topic->HelpClassID);
    EXPECT_EQ(ids, (QList<qint32>{569, 67, 141}));  // in tree order
    // Progress counts visited topics and not hits, so it goes far beyond the three found.
    EXPECT_GT(visits, 1000);

    // Cancelled after the first pages: the hits so far are kept.
    std::atomic<bool> cancel{false};
    // The flag is set when topic 10 is announced, before its page is read. Topic 569 comes earlier
    // in the walk and stays in the list, while 67 and 141 are not reached. The three hits of the
    // first search are gone, since the list is cleared at the start.
    root.ListViewSearchRTF(hits, QStringLiteral("layer"), &cancel, [&](int n) {
        if (n == 10) cancel = true;
    });
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].Topic->HelpClassID, 569);

    // Only the whole word is highlighted.
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Layer and Layers, layer"));
    // The words start at 0, 10 and 18. "Layers" at 10 is no whole word, and "layer" at 18 counts
    // despite its small letter, which leaves 2 hits.
    EXPECT_EQ(
        TY_QuarvoHelp::RTFShowFullTextResults(doc, QStringLiteral("Layer"), QTextDocument::FindWholeWords),
        2);
    // Reads the colour one position further on, for the same reason as AnchorAt.
    const auto background = [&](int pos) {
        QTextCursor c(&doc);
        c.setPosition(pos + 1);
        return c.charFormat().background().color();
    };
    EXPECT_EQ(background(0), QColor(255, 255, 0));
    EXPECT_NE(background(10), QColor(255, 255, 0));
    EXPECT_EQ(background(18), QColor(255, 255, 0));
}
