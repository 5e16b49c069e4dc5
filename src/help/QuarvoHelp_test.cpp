// The topic tree built from the compiled table: counts, look-up, titles, the
// index and the history.
#include "help/QuarvoHelp.h"

#include "core/TY_ValueLists.h"
#include "foundation/resources/ResourcesTestSupport.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace {

// Counts the steps from a topic up to the root: 0 for the root itself, 1 for a chapter.
int Depth(const TY_QuarvoHelp* t)
{
    int d = 0;
    for (; t->ParentQuarvo; t = t->ParentQuarvo)
        ++d;
    return d;
}

}  // namespace

TEST(HelpTopicTree, HasTheShapeOfTheTable)
{
    // Titles are numbers of string resources, so the tests that compare titles keep this object
    // alive as long as they use the tree.
    ResourcesTest::ScopedStringResources strings;
    TY_QuarvoHelpRoot root;
    EXPECT_EQ(root.HelpClassID, 56);
    EXPECT_EQ(root.GetHelpClassName(), QStringLiteral("Quarvo Help"));
    EXPECT_EQ(root.ImageIndex, 177);
    EXPECT_EQ(root.SummaryCount(), 1123);
    // Each pair is a chapter's topic ID and its SummaryCount, which includes the chapter itself.
    // The counts add up to 1122, and with the root that makes the 1123 above. A topic moved to
    // another chapter changes two of these numbers but not the total.
    const std::vector<std::pair<qint32, int>> chapters = {
        {569, 22},  {67, 9},     {141, 37},  {3752, 38}, {33, 628}, {1684, 54},
        {1722, 23}, {1744, 119}, {2942, 15}, {2999, 14}, {3001, 4}, {5283, 23},
        {5642, 39}, {5928, 63},  {7758, 6},  {7789, 26}, {10667, 2}};
    // ASSERT, because the loop indexes the 17 pairs with the position of the child and would run
    // past them if the root had more.
    ASSERT_EQ(root.Count(), 17);
    for (int i = 0; i < root.Count(); ++i) {
        EXPECT_EQ(root.At(i)->HelpClassID, chapters[size_t(i)].first) << i;
        EXPECT_EQ(root.At(i)->SummaryCount(), chapters[size_t(i)].second) << chapters[size_t(i)].first;
        EXPECT_EQ(root.At(i)->ParentQuarvo, &root);
    }
    // Valid positions are 0 to 16. The first one past the end and a negative one both throw
    // instead of giving null.
    EXPECT_THROW(root.At(17), std::out_of_range);
    EXPECT_THROW(root.At(-1), std::out_of_range);

    int deepest = 0;
    QSet<qint32> ids;
    int reachable = 0;
    // The walk visits the root and the invisible topics too, which is why the IDs gathered here
    // number 1123.
    root.ForEach([&](TY_QuarvoHelp* t) {
        deepest = std::max(deepest, Depth(t));
        EXPECT_FALSE(ids.contains(t->HelpClassID)) << t->HelpClassID;
        ids.insert(t->HelpClassID);
        // The look-up must give the very object of the tree, not an equal one, so the pointers are
        // compared.
        EXPECT_EQ(root.FindHelpClassByID(t->HelpClassID), t);
        EXPECT_FALSE(t->GetHelpClassName().isEmpty()) << t->HelpClassID;
        reachable += t->Reachable() ? 1 : 0;
    });
    EXPECT_EQ(deepest, 11);
    EXPECT_EQ(ids.size(), 1123);
    // 1123 less 1062 leaves 61 topics that are invisible or lie below an invisible one.
    EXPECT_EQ(reachable, 1062);
    // 0 stands in the table as the parent of the root and is no topic of its own, so the look-up
    // gives null.
    EXPECT_EQ(root.FindHelpClassByID(0), nullptr);
    EXPECT_EQ(root.FindHelpClassByID(99999), nullptr);
    EXPECT_EQ(root.FindHelpClassByID(56), &root);

    // 11280 exists, but its parent 11273 is invisible: no tree node.
    TY_QuarvoHelp* hidden = root.FindHelpClassByID(11280);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->Visible);
    EXPECT_FALSE(hidden->Reachable());
    EXPECT_FALSE(root.FindHelpClassByID(11273)->Visible);
}

TEST(HelpTopicTree, TitlesWindowsAndModes)
{
    ResourcesTest::ScopedStringResources strings;
    TY_QuarvoHelpRoot root;
    struct Case {
        qint32 ID;
        const char* Extended;
    };
    // Qualifiers follow the title in brackets, joined by a dash. One qualifier gives no dash, and
    // a title without any, as for 569, stays as it is.
    for (const Case& c : {Case{3143, "Layer query file (Layer query - Borehole log)"},
                          Case{1072, "MS Access (Create database connection)"},
                          Case{767, "Font (Column properties - Report)"}, Case{569, "Databases"}})
        EXPECT_EQ(root.FindHelpClassByID(c.ID)->GetExtendedHelpClassName(), QString::fromUtf8(c.Extended));
    // One window class has a topic for each of its modes: 8818 to 8821 are the modes 1 to 4.
    for (int mode = 1; mode <= 4; ++mode) {
        const TY_QuarvoHelp* t = root.FindHelpClassByID(8817 + mode);
        EXPECT_EQ(t->HelpCtrlClass, QStringLiteral("TMeth_Import_MeasurementData"));
        EXPECT_EQ(t->HelpCtrlClassMode, mode);
    }
    // The modes 5 to 8 lie five IDs apart: 10893, 10898, 10903 and 10908.
    for (int mode = 5; mode <= 8; ++mode) {
        const TY_QuarvoHelp* t = root.FindHelpClassByID(10893 + (mode - 5) * 5);
        EXPECT_EQ(t->HelpCtrlClass, QStringLiteral("TMeth_Import_MeasurementData"));
        EXPECT_EQ(t->HelpCtrlClassMode, mode);
    }
    QList<qint32> ids;
    root.FindHelpClassByID(5878)->GetChapterHelpClassIds(ids);
    // The topic itself comes first and then those below it in tree order. 5895 stands before 5891,
    // so the IDs are not sorted.
    EXPECT_EQ(ids, (QList<qint32>{5878, 5883, 5887, 5895, 5891, 6027}));
    QuarvoPtr<TYClass_IDList> list = TY_Quarvo::CreateRoot<TYClass_IDList>();
    root.GetChapterHelpClassIds(*list);
    EXPECT_EQ(list->Count(), 1123);
    EXPECT_EQ(list->GetID(0), 56u);
}

TEST(HelpTopicTree, IndexFiltersThePlainTitle)
{
    ResourcesTest::ScopedStringResources strings;
    TY_QuarvoHelpRoot root;
    QList<TQuarvoHelpListItem> items;
    root.ListViewFill(items, QString());
    // An empty filter lists every reachable topic, the same 1062 that the first test counts.
    EXPECT_EQ(items.size(), 1062);
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_LE(QString::localeAwareCompare(items[i - 1].Caption, items[i].Caption), 0);

    // The filter ignores case, so this text finds the title "Borehole log". It is held against the
    // plain title, while the caption checked in the loop is the extended one.
    root.ListViewFill(items, QStringLiteral("borehole LOG"));
    QSet<qint32> found;
    for (const TQuarvoHelpListItem& item : items) {
        found.insert(item.Topic->HelpClassID);
        EXPECT_TRUE(item.Topic->Reachable());
        EXPECT_EQ(item.Caption, item.Topic->GetExtendedHelpClassName());
    }
    EXPECT_TRUE(found.contains(2454));
    // Its extended title shows "Borehole log" only as a qualifier.
    EXPECT_FALSE(found.contains(3143));
    // Under the invisible 11273 nothing is listed.
    root.ListViewFill(items, root.FindHelpClassByID(11280)->GetHelpClassName());
    for (const TQuarvoHelpListItem& item : items)
        EXPECT_NE(item.Topic->HelpClassID, 11280);
}

TEST(HelpHistory, BackForwardAndTheRecentList)
{
    ResourcesTest::ScopedStringResources strings;
    TY_QuarvoHelpHistory h;
    QString hint;
    // The hint is set even when there is nothing to go back to, and GoPrev then answers -1 instead
    // of a topic.
    EXPECT_FALSE(h.CanGoPrev(hint));
    EXPECT_EQ(hint, QStringLiteral("Previous them"));
    EXPECT_EQ(h.GoPrev(), -1);
    h.AddEntry(1, QStringLiteral("A"));
    h.AddEntry(2, QStringLiteral("B"));
    h.AddEntry(3, QStringLiteral("C"));
    EXPECT_TRUE(h.CanGoPrev(hint));
    EXPECT_EQ(hint, QStringLiteral("Previous them: B"));
    // Three topics were shown and C is the current one, so two steps back lead to B and then to A,
    // with B and C still ahead.
    EXPECT_EQ(h.GoPrev(), 2);
    EXPECT_EQ(h.GoPrev(), 1);
    EXPECT_TRUE(h.CanGoNext(hint));
    EXPECT_EQ(hint, QStringLiteral("Next theme: B"));
    // A new topic after going back cuts off what lay ahead: from A, C, B and the position on A
    // only A and D remain.
    h.AddEntry(4, QStringLiteral("D"));
    ASSERT_EQ(h.Count(), 2);
    EXPECT_EQ(h.At(0).HelpID, 1);
    EXPECT_EQ(h.At(1).HelpID, 4);
    EXPECT_EQ(h.ActEntry(), 1);
    EXPECT_FALSE(h.CanGoNext(hint));
    // The linear list keeps all that was added, here 1, 2, 3 and 4. Going back neither removes an
    // entry nor adds one.
    ASSERT_EQ(h.LinearHistory().size(), 4u);
    EXPECT_EQ(h.LinearHistory()[3].HelpName, QStringLiteral("D"));

    // The current topic again: neither list changes, the last topic is set.
    h.AddEntry(4, QStringLiteral("D"));
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.LinearHistory().size(), 4u);
    EXPECT_EQ(h.LastHelpClass(), 4);

    // The linear list holds at most 11 entries. Of 101 to 112 the oldest, 101, is dropped and 102
    // moves to the front.
    TY_QuarvoHelpHistory many;
    for (int i = 1; i <= 12; ++i)
        many.AddEntry(100 + i, QString::number(i));
    ASSERT_EQ(many.LinearHistory().size(), 11u);
    EXPECT_EQ(many.LinearHistory().front().HelpID, 102);
    EXPECT_EQ(many.LinearHistory().back().HelpID, 112);
}

TEST(HelpTopicTree, ScaleFactor)
{
    struct Case {
        int W, H, Percent;
    };
    // The results match a box of 500 by 300, the tighter side deciding, rounded to whole percent
    // and never enlarged. For 1000 x 1000 the width gives 50 and the height 30, so 30. For 700 x
    // 301 the width gives 71.4, so 71. For 3000 x 300 it is 16.7, so 17.
    for (const Case& c : {Case{400, 200, 100}, Case{1000, 200, 50}, Case{300, 600, 50}, Case{1000, 1000, 30},
                          Case{501, 100, 100}, Case{700, 301, 71}, Case{3000, 300, 17}})
        EXPECT_EQ(TY_QuarvoHelp::GetScaleFactor(c.W, c.H), c.Percent) << c.W << "x" << c.H;
}

TEST(HelpTopicTree, EveryTopicTheProgramNamesCanBeShownWithItsWrittenPage)
{
    // The topics the windows and classes name in the sources: SetHelpClassID
    // of the persistent classes, the numbers GetHelpID and GetHelpClassID
    // return, the log parameters' help macros, the elements' help tables and
    // the quick settings' table.
    // F1 on any of them must find a page written for it, not the structure
    // page.
    TY_QuarvoHelpRoot root;
    static const QRegularExpression setter(QStringLiteral("SetHelpClassID\\((\\d+)\\)"));
    static const QRegularExpression macro(QStringLiteral("QUARVO_\\w*HELP\\w*\\((\\d+)\\)"));
    // Captures the body up to the first closing brace. The numbers in it are picked out in a
    // second step, as a getter may return one of several topics.
    static const QRegularExpression getter(
        QStringLiteral("GetHelpID\\(\\) const(?: override)?\\s*\\{([^}]*)\\}"));
    // The help tables of the standard elements and the report: a path of
    // child idents and its topic, and the topics of a filled shape's parts.
    static const QRegularExpression pathTopic(QStringLiteral("\\{\\{[0-9, ]*\\}, (\\d{2,5})\\}"));
    static const QRegularExpression shapeTopics(QStringLiteral("SignOutLineTopics\\(([0-9, ]+)\\)"));
    // The quick settings' table: class name, five numbers and texts, the topic last.
    static const QRegularExpression quickSetting(
        QStringLiteral("\\{\"TYClass_QVC_\\w+\",(?: [^,{}]+,){6} (\\d{2,5})\\}"));
    static const QRegularExpression classGetter(
        QStringLiteral("GetHelpClassID\\(int(?: \\w+)?\\) const(?: override)?\\s*\\{([^}]*)\\}"));
    // Two to five digits standing alone. A single digit, such as the 0 of a plain return, is not
    // taken for a topic.
    static const QRegularExpression number(QStringLiteral("\\b(\\d{2,5})\\b"));
    QStringList faults;
    int named = 0;
    // Counts each mention, repeated ones too, and gathers the faults, so that one run shows them
    // all. The order matters: the pointer is tested before Reachable is called on it.
    const auto check = [&](const QString& file, const QString& id) {
        ++named;
        const TY_QuarvoHelp* topic = root.FindHelpClassByID(id.toInt());
        if (!topic)
            faults.append(file + QStringLiteral(": ") + id + QStringLiteral(" is no topic"));
        else if (!topic->Reachable())
            faults.append(file + QStringLiteral(": ") + id + QStringLiteral(" is not shown in the tree"));
        else if (!QFile::exists(QStringLiteral(QUARVO_HELP_SOURCE_DIR "/pages/en/%1.md").arg(id)))
            faults.append(file + QStringLiteral(": ") + id + QStringLiteral(" has no written page"));
    };
    // Starts in the folder above the help sources and goes through all folders below it.
    QDirIterator it(QDir::cleanPath(QStringLiteral(QUARVO_HELP_SOURCE_DIR "/..")),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Tests and the help folder name topics for other reasons, such as the missing 99999, and
        // would give false faults.
        if (path.endsWith(QLatin1String("_test.cpp")) || path.contains(QLatin1String("/help/"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        // A quick search for words before the slower patterns run. A file with a new kind of table
        // is passed over unless one of these words stands in it, so a new pattern may need its
        // word here.
        if (!text.contains(QLatin1String("HelpClassID")) && !text.contains(QLatin1String("GetHelpID")) &&
            !text.contains(QLatin1String("HELP(")) && !text.contains(QLatin1String("InitHelp")) &&
            !text.contains(QLatin1String("QVCClassRows")))
            continue;
        // These patterns capture the topic number itself. Those of the next loop capture a stretch
        // of text with several numbers, each of which is checked.
        for (const QRegularExpression* single : {&setter, &macro, &pathTopic, &quickSetting})
            for (auto m = single->globalMatch(text); m.hasNext();)
                check(path, m.next().captured(1));
        for (const QRegularExpression* body : {&getter, &classGetter, &shapeTopics})
            for (auto m = body->globalMatch(text); m.hasNext();) {
                const QString returned = m.next().captured(1);
                for (auto n = number.globalMatch(returned); n.hasNext();)
                    check(path, n.next().captured(1));
            }
    }
    // Guards the patterns themselves: if a renamed function made them match nothing, the fault
    // list would be empty and the test would pass without having checked a topic.
    EXPECT_GT(named, 400);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

TEST(HelpTopicTree, EveryTopicOfAWindowHasItsWrittenPage)
{
    // A topic that documents a window (and the step or page it shows) is
    // what F1 in that window opens: it must not fall back to its structure
    // page.
    TY_QuarvoHelpRoot root;
    QStringList missing;
    int windows = 0;
    root.ForEach([&](TY_QuarvoHelp* Topic) {
        // Most of the interest lies in topics with a window class; an empty class means that the
        // topic documents no window, and it is then not counted either.
        if (Topic->HelpCtrlClass.isEmpty()) return;
        ++windows;
        if (!QFile::exists(QStringLiteral(QUARVO_HELP_SOURCE_DIR "/pages/en/%1.md").arg(Topic->HelpClassID)))
            missing.append(QString::number(Topic->HelpClassID) + QStringLiteral(" ") + Topic->HelpCtrlClass);
    });
    // Without this lower bound the test would also pass if the window column were lost from the
    // table.
    EXPECT_GT(windows, 40);
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join('\n'));
}
