#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <optional>

using namespace ConfigTest;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    TempTree tree;
    MessageTexts texts;
    ScopedSettingsStore store{tree.Path(QStringLiteral("cfg/quarvo"))};

    static QStringList Section(const QString& KeyPath, const QString& Section)
    {
        QStringList list;
        RegReadSection(KeyPath, Section, list);
        return list;
    }
};

TEST_F(RegistryTest, ValueKindsReadBackWithTheirDefaultRules)
{
    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("Text"),
                   QStringLiteral("C:\\Data,x"));
    RegWriteInteger(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("Int"), -7);
    RegWriteBool(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("On"), true);
    RegWriteBool(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("Off"), false);
    RegWriteInteger(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("Two"), 2);
    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("IntText"),
                   QStringLiteral("$1F"));
    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("BadInt"),
                   QStringLiteral("12 "));
    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("OneText"),
                   QStringLiteral("1"));
    TQuarvoStream bytes(QByteArray("\x01\x02\x03", 3));
    RegWriteBinaryStream(QStringLiteral("UserSettings"), QStringLiteral("Kinds"), QStringLiteral("Bin"),
                         bytes);

    const QString k = QStringLiteral("UserSettings");
    const QString s = QStringLiteral("Kinds");
    EXPECT_EQ(RegReadString(k, s, QStringLiteral("Text"), QStringLiteral("d")), QStringLiteral("C:\\Data,x"));
    EXPECT_EQ(RegReadString(k, s, QStringLiteral("Missing"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(RegReadString(k, s, QStringLiteral("Int"), QStringLiteral("d")), QStringLiteral("-7"));
    EXPECT_EQ(RegReadString(k, s, QStringLiteral("Bin"), QStringLiteral("d")), QStringLiteral("d"));

    EXPECT_EQ(RegReadInteger(k, s, QStringLiteral("Int"), 99), -7);
    EXPECT_EQ(RegReadInteger(k, s, QStringLiteral("IntText"), 99), 31) << "a text value is converted";
    EXPECT_EQ(RegReadInteger(k, s, QStringLiteral("BadInt"), 99), 99) << "no integer text: the default";
    EXPECT_EQ(RegReadInteger(k, s, QStringLiteral("Text"), 99), 99);
    EXPECT_EQ(RegReadInteger(k, s, QStringLiteral("Bin"), 99), 99);
    EXPECT_EQ(RegReadInteger(k, s, QStringLiteral("Missing"), 99), 99);

    struct BoolCase {
        const char* ident;
        bool def;
        bool expected;
    } cases[] = {
        {"On", false, true},     {"Off", true, false},      {"Two", true, true},      {"Two", false, false},
        {"Missing", true, true}, {"Missing", false, false}, {"OneText", false, true}, {"Text", true, true},
    };
    for (const BoolCase& c : cases)
        EXPECT_EQ(RegReadBool(k, s, QLatin1String(c.ident), c.def), c.expected)
            << c.ident << " default " << c.def;
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    RegWriteString(QStringLiteral("Folders\\Recent"), QString(), QStringLiteral("ExportDialog"),
                   QStringLiteral("/data/a/"));
    RegWriteString(QStringLiteral("FOLDERS\\recent"), QString(), QStringLiteral("EXPORTDIALOG"),
                   QStringLiteral("/data/b/"));
    EXPECT_EQ(RegReadString(QStringLiteral("folders\\"), QStringLiteral("RECENT"),
                            QStringLiteral("exportdialog"), QString()),
              QStringLiteral("/data/b/"));
    EXPECT_EQ(Section(QStringLiteral("Folders"), QStringLiteral("Recent")),
              QStringList{QStringLiteral("ExportDialog")});
    QStringList subKeys;
    RegReadSections(QString(), subKeys);
    EXPECT_EQ(subKeys, QStringList{QStringLiteral("Folders")}) << "one key, in its first spelling";
}

TEST_F(RegistryTest, StringListsStopAtTheFirstGapAndAtTheMaximum)
{
    const QString k = QStringLiteral("UserSettings\\");
    const QString s = QStringLiteral("History");
    QStringList list{QStringLiteral("stale")};

    RegWriteString(k, s, QStringLiteral("Item0"), QStringLiteral("a"));
    RegWriteString(k, s, QStringLiteral("Item1"), QStringLiteral("b"));
    RegWriteString(k, s, QStringLiteral("Item3"), QStringLiteral("d"));
    RegReadStringList(k, s, QStringLiteral("Item"), 255, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("a"), QStringLiteral("b")}))
        << "the missing Item2 ends the list";

    RegWriteString(k, s, QStringLiteral("Item2"), QString());
    RegReadStringList(k, s, QStringLiteral("Item"), 255, list);
    EXPECT_EQ(list.size(), 2) << "an empty value ends it too";

    RegWriteStringList(k, s, QStringLiteral("Item"),
                       {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(Section(k, s),
              (QStringList{QStringLiteral("Item0"), QStringLiteral("Item1"), QStringLiteral("Item2")}))
        << "writing erases the old values (Item3 is gone)";
    RegReadStringList(k, s, QStringLiteral("Item"), 2, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("x"), QStringLiteral("y")})) << "at most the maximum count";

    RegWriteStringList(k, s, QStringLiteral("Item"), {});
    EXPECT_TRUE(RegSectionExists(k, s)) << "an empty list leaves the section, without values";
    EXPECT_TRUE(Section(k, s).isEmpty());
    RegReadStringList(k, s, QStringLiteral("Item"), 255, list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(RegistryTest, SectionValuesAndTheEmptyMark)
{
    const QString k = QStringLiteral("ChildWindows\\GRFMAIN");
    RegWriteString(k, QStringLiteral("Options"), QStringLiteral("old"), QStringLiteral("1"));
    RegWriteString(k + QStringLiteral("\\Options"), QStringLiteral("Sub"), QStringLiteral("v"),
                   QStringLiteral("1"));

    RegWriteSectionValues(k, QStringLiteral("Options"),
                          {QStringLiteral("a=1"), QStringLiteral("b"), QStringLiteral("c=x=y")});
    EXPECT_EQ(RegReadString(k, QStringLiteral("Options"), QStringLiteral("a"), QStringLiteral("d")),
              QStringLiteral("1"));
    EXPECT_EQ(RegReadString(k, QStringLiteral("Options"), QStringLiteral("b"), QStringLiteral("d")),
              QString())
        << "a line without \"=\" is a value with an empty text";
    QStringList lines;
    RegReadSectionValues(k, QStringLiteral("Options"), lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a=1"), QStringLiteral("b="), QStringLiteral("c=x=y")}))
        << "the old value and the sub-key were erased first";
    EXPECT_FALSE(RegSectionExists(k + QStringLiteral("\\Options"), QStringLiteral("Sub")));

    RegEraseSectionMarkEmpty(k, QStringLiteral("Options"));
    EXPECT_TRUE(RegSectionExists(k, QStringLiteral("Options")));
    EXPECT_EQ(Section(k, QStringLiteral("Options")), QStringList{QStringLiteral("Empty")});

    RegEraseSection(k, QStringLiteral("Options"));
    EXPECT_FALSE(RegSectionExists(k, QStringLiteral("Options")));
    RegReadSectionValues(k, QStringLiteral("Options"), lines);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(RegSectionExists(k, QString())) << "only the section itself is erased";
}

TEST_F(RegistryTest, BinaryValuesWriteFromThePositionAndReadAtThePosition)
{
    TQuarvoStream out(QByteArray("HEADbody", 8));
    out.SetPosition(4);
    RegWriteBinaryStream(QStringLiteral("UserSettings"), QStringLiteral("Objects"), QStringLiteral("Obj"),
                         out);

    TQuarvoStream in(QByteArray("xy", 2));
    in.SetPosition(2);
    EXPECT_EQ(RegReadBinaryStream(QStringLiteral("UserSettings"), QStringLiteral("Objects"),
                                  QStringLiteral("Obj"), in),
              4);
    EXPECT_EQ(in.Bytes(), QByteArray("xybody"));
    EXPECT_EQ(RegReadBinaryStream(QStringLiteral("UserSettings"), QStringLiteral("Objects"),
                                  QStringLiteral("Missing"), in),
              0);
    EXPECT_EQ(in.Bytes(), QByteArray("xybody"));
}

TEST_F(RegistryTest, SolutionRootMovesTheSettingsButNotTheFixedRootValues)
{
    EXPECT_EQ(QuarvoSolutionRegistryRoot(QStringLiteral("Mine")),
              QStringLiteral("SOFTWARE\\Quarvo-System\\Solutions\\Mine\\"));
    EXPECT_EQ(QuarvoSolutionRegistryRoot(QString()), QuarvoRegistryFixedRoot);
    SetQuarvoRegistryRoot(QuarvoSolutionRegistryRoot(QStringLiteral("Mine")));

    RegWriteString(QStringLiteral("UserSettings\\"), QStringLiteral("Language"), QStringLiteral("UI"),
                   QStringLiteral("English"));
    RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("OpenFileName"),
                            QStringLiteral("/data/a.ygr"));
    RegWriteIntegerFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("Handle"), 4711);

    TQuarvoSettingsStore& s = store.Store();
    EXPECT_EQ(s.ReadValue(QStringLiteral("SOFTWARE\\Quarvo-System\\Solutions\\Mine\\UserSettings\\Language"),
                          QStringLiteral("UI"))
                  ->Text,
              QStringLiteral("English"));
    EXPECT_FALSE(s.KeyExists(QStringLiteral("SOFTWARE\\Quarvo-System\\UserSettings")));
    EXPECT_EQ(
        s.ReadValue(QStringLiteral("SOFTWARE\\Quarvo-System\\System"), QStringLiteral("OpenFileName"))->Text,
        QStringLiteral("/data/a.ygr"));
    EXPECT_EQ(RegReadIntegerFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("Handle"), 0),
              4711);
    EXPECT_EQ(RegReadInteger(QStringLiteral("System\\"), QString(), QStringLiteral("Handle"), 0), 0)
        << "the solution's own System key is another key";

    EXPECT_EQ(GetActiveDSUserName(), QStringLiteral("ActiveDS not available"));
    RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ActiveDSUserName"),
                            QStringLiteral("Ann"));
    EXPECT_EQ(GetActiveDSUserName(), QStringLiteral("Ann"));
}

TEST_F(RegistryTest, ValuesAndEmptySectionsSurviveARestart)
{
    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Text"),
                   QStringLiteral("Grüße \"quoted\" \\ back"));
    RegWriteInteger(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Int"),
                    -2147483647 - 1);
    TQuarvoStream bytes(QByteArray("\x00\xFF\x10", 3));
    RegWriteBinaryStream(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Bin"), bytes);
    RegWriteStringList(QStringLiteral("UserSettings"), QStringLiteral("EmptyList"), QStringLiteral("Item"),
                       {});
    RegEraseSectionMarkEmpty(QStringLiteral("UserSettings"), QStringLiteral("Marked"));

    store.Restart();

    EXPECT_EQ(
        RegReadString(QStringLiteral("userSETTINGS"), QStringLiteral("a"), QStringLiteral("TEXT"), QString()),
        QStringLiteral("Grüße \"quoted\" \\ back"));
    EXPECT_EQ(RegReadInteger(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Int"), 0),
              -2147483647 - 1);
    TQuarvoStream in;
    EXPECT_EQ(
        RegReadBinaryStream(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Bin"), in),
        3);
    EXPECT_EQ(in.Bytes(), QByteArray("\x00\xFF\x10", 3));
    EXPECT_TRUE(RegSectionExists(QStringLiteral("UserSettings"), QStringLiteral("EmptyList")));
    EXPECT_EQ(Section(QStringLiteral("UserSettings"), QStringLiteral("Marked")),
              QStringList{QStringLiteral("Empty")});
    EXPECT_EQ(Section(QStringLiteral("UserSettings"), QStringLiteral("A")),
              (QStringList{QStringLiteral("Text"), QStringLiteral("Int"), QStringLiteral("Bin")}))
        << "values keep their order";
    EXPECT_EQ(QFile::permissions(store.Store().FileName()) &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions())
        << "only the user reads the settings";
}

TEST_F(RegistryTest, AnotherInstanceSeesEachWriteAndLosesNone)
{
    // Two store objects on one folder stand for the running and a second instance.
    TQuarvoSettingsStore second(store.Store().Folder());
    const QString system = QStringLiteral("SOFTWARE\\Quarvo-System\\System");

    second.WriteValue(system,
                      TSettingsValue::MakeText(QStringLiteral("OpenFileName"), QStringLiteral("/a.ygr")));
    EXPECT_EQ(RegReadStringFixedRoot(QStringLiteral("System"), QString(), QStringLiteral("OpenFileName"),
                                     QString()),
              QStringLiteral("/a.ygr"));
    RegWriteIntegerFixedRoot(QStringLiteral("System"), QString(), QStringLiteral("Handle"), 1);
    second.WriteValue(system,
                      TSettingsValue::MakeText(QStringLiteral("OpenFileName"), QStringLiteral("/b.ygr")));

    EXPECT_EQ(RegReadStringFixedRoot(QStringLiteral("System"), QString(), QStringLiteral("OpenFileName"),
                                     QString()),
              QStringLiteral("/b.ygr"));
    EXPECT_EQ(RegReadIntegerFixedRoot(QStringLiteral("System"), QString(), QStringLiteral("Handle"), 0), 1)
        << "the second writer started from the file that held the first writer's value";
}

TEST_F(RegistryTest, AFileThatIsNoJsonReadsAsEmptyAndIsKeptAsideOnTheNextWrite)
{
    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("X"),
                   QStringLiteral("1"));
    const QString file = store.Store().FileName();
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{ not a settings file");
    }
    store.Restart();
    EXPECT_EQ(RegReadString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("X"),
                            QStringLiteral("default")),
              QStringLiteral("default"));

    RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Y"),
                   QStringLiteral("2"));
    const QStringList copies =
        QDir(store.Store().Folder()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    QFile kept(store.Store().Folder() + QLatin1Char('/') + copies.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("{ not a settings file"));
    store.Restart();
    EXPECT_EQ(
        RegReadString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("Y"), QString()),
        QStringLiteral("2"));
}

TEST_F(RegistryTest, AFileThatCannotBeWrittenRaisesAndKeepsTheOldValues)
{
    tree.WriteFile(QStringLiteral("blocked"), "a file where the folder should be");
    ScopedSettingsStore blocked(tree.Path(QStringLiteral("blocked/quarvo")));
    try {
        RegWriteString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("X"),
                       QStringLiteral("1"));
        FAIL() << "a write that cannot be made must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("blocked/quarvo/settings.json")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(RegReadString(QStringLiteral("UserSettings"), QStringLiteral("A"), QStringLiteral("X"),
                            QStringLiteral("d")),
              QStringLiteral("d"))
        << "the failed change is not seen by later reads";
}

}  // namespace
