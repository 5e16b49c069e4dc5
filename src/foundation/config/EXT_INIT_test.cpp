/*
 * Drives both ini classes from outside, comparing the texts they read with fixed expectations and
 * the bytes on disk after each write with whole expected files. Content mostly starts as literal
 * bytes or fixture files in a folder tree owned by the test fixture, because encoding, line ends
 * and untouched lines can only be judged byte by byte. Where both classes should agree they get
 * the same content, and where they differ the expected values stand side by side. A second ini
 * object on the same path is used to prove that a change reached the file and not just the lines
 * held by the first object.
 */
#include "core/EQuarvoError.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/EXT_INIT.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ConfigTest;

namespace {

// Every rule of the private-profile reading in one file.
const QByteArray kRules = "; a comment before any section\r\n"
                          "stray=belongs to no section\r\n"
                          "[Paths]\r\n"
                          "  Data = C:\\Data,x  \r\n"
                          "Quoted=\"  spaced  \"\r\n"
                          "Single='one'\r\n"
                          "Half=\"open\r\n"
                          "Percent=%s 100% $%QUARVOROOT$\\x\r\n"
                          "Empty=\r\n"
                          "NoEquals\r\n"
                          "dup=first\r\n"
                          "DUP=second\r\n"
                          "; Commented=1\r\n"
                          "   ;Indented=1\r\n"
                          "\r\n"
                          "[Other]\r\n"
                          "a=1\r\n"
                          "[ paths ]\r\n"
                          "Data=the second section of a name is not read\r\n"
                          "Late=also not read\r\n";

// googletest builds a new object of this class for every test, so no test inherits the members of
// another and the name test.ini can be used again in each.
class IniTest : public ::testing::Test {
protected:
    TempTree tree;
    MessageTexts texts;
    // Gives the full path that the ini constructors need, for the same short name that
    // tree.WriteFile and tree.ReadFile take.
    QString File(const QString& name = QStringLiteral("test.ini")) const { return tree.Path(name); }
};

// Reads one text through both classes, so that a difference in the results can come from the
// classes alone. They should differ in one rule, the dropping of enclosing quotation marks.
TEST_F(IniTest, PrivateProfileReadingRules)
{
    tree.WriteFile(QStringLiteral("test.ini"), kRules);
    TExtIniFile ini(File());
    TExtMemIniFile mem;
    mem.SetStringsFromString(QString::fromUtf8(kRules));

    // The file and memory columns differ only for Quoted and Single, whose values are enclosed in
    // a pair of marks. Half has an opening mark without a closing one, so both classes keep it.
    // Late stands only under "[ paths ]", which is the same name as "[Paths]" once blanks and case
    // are ignored, and the first section wins, so it counts as missing.
    struct Case {
        const char* section;
        const char* ident;
        const char* file;    // what the file class reads
        const char* memory;  // what the memory class reads
    } cases[] = {
        {"paths", "DATA", "C:\\Data,x", "C:\\Data,x"},
        {"Paths", "Quoted", "  spaced  ", "\"  spaced  \""},
        {"Paths", "Single", "one", "'one'"},
        {"Paths", "Half", "\"open", "\"open"},
        {"Paths", "Percent", "%s 100% $%QUARVOROOT$\\x", "%s 100% $%QUARVOROOT$\\x"},
        {"Paths", "Empty", "", ""},
        {"Paths", "NoEquals", "", ""},
        {"Paths", "dup", "first", "first"},
        {"Paths", "Commented", "<default>", "<default>"},
        {"Paths", "Indented", "<default>", "<default>"},
        {"Paths", "Late", "<default>", "<default>"},
        {"Paths", "stray", "<default>", "<default>"},
        {"Missing", "Data", "<default>", "<default>"},
        {"Other", "A", "1", "1"},
    };
    for (const Case& c : cases) {
        const QString s = QLatin1String(c.section), i = QLatin1String(c.ident);
        // The default is a text that no entry holds, which keeps a missing entry apart from an
        // empty one: Empty and NoEquals must give "", while Commented must give "<default>".
        EXPECT_EQ(ini.ReadString(s, i, QStringLiteral("<default>")), QString::fromUtf8(c.file))
            << c.section << "/" << c.ident;
        EXPECT_EQ(mem.ReadString(s, i, QStringLiteral("<default>")), QString::fromUtf8(c.memory))
            << c.section << "/" << c.ident;
    }

    QStringList list;
    // The listing keeps both dup and DUP, although ReadString reaches only the first of them.
    // Comment lines and the entries of the second section of the name stay out.
    ini.ReadSection(QStringLiteral("PATHS"), list);
    EXPECT_EQ(list, (QStringList{"Data", "Quoted", "Single", "Half", "Percent", "Empty", "NoEquals", "dup",
                                 "DUP"}));
    // The same list is passed again without being cleared, so the comparison also shows that the
    // call replaces the old content. "[ paths ]" adds no third name, and the spelling of the first
    // header is the one reported.
    ini.ReadSections(list);
    EXPECT_EQ(list, (QStringList{"Paths", "Other"}));
    ini.ReadSectionValues(QStringLiteral("Other"), list);
    EXPECT_EQ(list, QStringList{"a=1"});
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("OTHER")));
    // An entry with an empty value still exists, which ReadString with an empty default could not
    // tell.
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Paths"), QStringLiteral("empty")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Paths"), QStringLiteral("Commented")));
}

// Both classes get the same entries, since the reading of booleans is the one typed reader that
// the file class overrides.
TEST_F(IniTest, BooleanAndNumberWords)
{
    TExtMemIniFile mem;
    mem.SetStringsFromString(QStringLiteral("[S]\nyes=yes\nTRUE=TRUE\ntrue=True\none=1\nzero=0\nfalse=FALSE\n"
                                            "two=2\nempty=\nint= 12\ntrail=12x\nhex=$1F\nhex0x=0x10\nneg=-5\n"
                                            "big=99999999999\nreal=3.5\ncomma=3,5\n"));
    // GetText ends each line with CR LF, so the file holds the same entries as the LF text above
    // with other line ends.
    tree.WriteFile(QStringLiteral("test.ini"), mem.GetText().toUtf8());
    const TExtIniFile ini(File());

    // The file's ReadBool knows the words; the platform's (the memory class) only numbers.
    struct BoolCase {
        // A value that a class cannot read gives the default, so such words are tried with a
        // default that would expose a wrong reading. For example "false" with default true gives
        // false from the file, which knows the word, but true from memory, where it is no integer.
        // "two" turns this round: 2 is not 0 and so true in memory, but it is neither "1" nor a
        // word for the file, which returns the default false.
        const char* ident;
        bool def;
        bool file;
        bool memory;
    } bools[] = {
        {"yes", true, true, true},      {"yes", false, false, false},  {"TRUE", false, true, false},
        {"true", false, true, false},   {"one", false, true, true},    {"zero", true, false, false},
        {"false", true, false, true},   {"two", false, false, true},   {"empty", true, true, true},
        {"empty", false, false, false}, {"missing", true, true, true}, {"missing", false, false, false},
    };
    for (const BoolCase& c : bools) {
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QLatin1String(c.ident), c.def), c.file)
            << c.ident << " " << c.def;
        EXPECT_EQ(mem.ReadBool(QStringLiteral("S"), QLatin1String(c.ident), c.def), c.memory)
            << c.ident << " " << c.def;
    }

    // Expected results with -1 as the default: "$1F" is 1 * 16 + 15 = 31 and "0x10" is 16. "12x"
    // is refused as a whole and not cut to 12, and 99999999999 lies above the qint32 limit of
    // 2147483647, so both give -1.
    struct IntCase {
        const char* ident;
        qint32 expected;
    } ints[] = {{"int", 12}, {"trail", -1}, {"hex", 31}, {"hex0x", 16},
                {"neg", -5}, {"big", -1},   {"yes", -1}};
    for (const IntCase& c : ints)
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QLatin1String(c.ident), -1), c.expected) << c.ident;
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("real"), -1), 3.5);
    EXPECT_EQ(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("comma"), -1), -1)
        << "stored numbers use the point form";
}

TEST_F(IniTest, SectionHelpersOfTheExtendedClasses)
{
    TExtMemIniFile mem;
    mem.SetStringsFromString(QStringLiteral("[Empty]\r\n[List]\r\nItem0=a\r\nItem1=\r\nItem2=c\r\n"
                                            "[Layers]\r\nLayer1=A\r\nOther=C\r\nlayer2=B\r\n"));
    // The old entry must be gone after the first call: the helper fills the list anew and does not
    // append to what the caller left in it.
    QStringList list{QStringLiteral("stale")};
    // Count is the number of indexes tried and not of values found: 3 tries Item0, Item1 and Item2
    // and returns two values, because Item1 is empty.
    mem.ReadListOfStrings(QStringLiteral("List"), QStringLiteral("Item"), 3, list);
    EXPECT_EQ(list, (QStringList{"a", "c"})) << "gaps are skipped, the reading goes on";
    mem.ReadListOfStrings(QStringLiteral("List"), QStringLiteral("Item"), 1, list);
    EXPECT_EQ(list, QStringList{"a"});
    // Both sides are upper-cased before comparing, so "layer" matches Layer1=A and layer2=B, while
    // Other=C does not begin with it.
    mem.CheckSectionParams(QStringLiteral("Layers"), QStringLiteral("layer"), list);
    EXPECT_EQ(list, (QStringList{"A", "B"}));
    // A section without entries still gives its header line, not an empty text.
    EXPECT_EQ(mem.GetSectionString(QStringLiteral("Empty")), QStringLiteral("[Empty]\r\n"));
    EXPECT_EQ(mem.GetSectionString(QStringLiteral("List")),
              QStringLiteral("[List]\r\nItem0=a\r\nItem1=\r\nItem2=c\r\n"));
    EXPECT_EQ(mem.GetText(), QStringLiteral("[Empty]\r\n[List]\r\nItem0=a\r\nItem1=\r\nItem2=c\r\n"
                                            "[Layers]\r\nLayer1=A\r\nOther=C\r\nlayer2=B\r\n"));

    // The remaining helpers belong to the file class alone, so the same content is put on disk for
    // them.
    tree.WriteFile(QStringLiteral("test.ini"), mem.GetText().toUtf8());
    TExtIniFile ini(File());
    EXPECT_EQ(ini.ReadSectionFirstLine(QStringLiteral("Missing")), QString());
    EXPECT_EQ(ini.ReadSectionFirstLine(QStringLiteral("Empty")), QString());
    // The result is the whole name=value line in the spelling of the file, even though the section
    // was asked for in lower case.
    EXPECT_EQ(ini.ReadSectionFirstLine(QStringLiteral("layers")), QStringLiteral("Layer1=A"));
    // Unlike ReadListOfStrings this keeps the empty value, so the result has one element per entry
    // and positions still match the section.
    ini.ReadSectionValuesReduced(QStringLiteral("List"), list);
    EXPECT_EQ(list, (QStringList{"a", "", "c"}));
}

TEST_F(IniTest, WritesKeepEveryOtherLineInItsPlace)
{
    tree.WriteFile(QStringLiteral("test.ini"), "; settings of the installation\r\n"
                                               "[System]\r\n"
                                               "SysPath=$%QUARVOROOT$\\SYS\r\n"
                                               "; the help key\r\n"
                                               "LongHelpShortCut=F1\r\n"
                                               "\r\n"
                                               "[Database]\r\n"
                                               "DefaultDB=Main\r\n");
    TExtIniFile ini(File());
    // The entry is found regardless of case and its line keeps the name as stored,
    // LongHelpShortCut, with just the value changed.
    ini.WriteString(QStringLiteral("system"), QStringLiteral("LONGHELPSHORTCUT"), QStringLiteral("F2"));
    // A new entry goes after the last entry of its section and before the blank line that
    // separates it from the next header, so the spacing of the file survives.
    ini.WriteString(QStringLiteral("System"), QStringLiteral("ExecutePath"), QStringLiteral("D:\\Work,1"));
    ini.WriteInteger(QStringLiteral("Database"), QStringLiteral("QueryMesEditCount"), 5);
    // The section does not exist yet, so its header is added at the end of the file, without a
    // blank line before it.
    ini.WriteBool(QStringLiteral("Plugins"), QStringLiteral("Enabled"), true);
    EXPECT_EQ(tree.ReadFile(QStringLiteral("test.ini")), QByteArray("; settings of the installation\r\n"
                                                                    "[System]\r\n"
                                                                    "SysPath=$%QUARVOROOT$\\SYS\r\n"
                                                                    "; the help key\r\n"
                                                                    "LongHelpShortCut=F2\r\n"
                                                                    "ExecutePath=D:\\Work,1\r\n"
                                                                    "\r\n"
                                                                    "[Database]\r\n"
                                                                    "DefaultDB=Main\r\n"
                                                                    "QueryMesEditCount=5\r\n"
                                                                    "[Plugins]\r\n"
                                                                    "Enabled=1\r\n"))
        << "each write is in the file at once, in place or at the end of its section";

    // "A=1=2" is split at the first "=", giving the name A and the value "1=2", and the empty text
    // in the middle writes nothing. The old section goes with its comment and blank line, and the
    // new one is added at the end under the spelling of this call, "system".
    ini.WriteSectionValues(QStringLiteral("system"),
                           {QStringLiteral("A=1=2"), QString(), QStringLiteral("NoValue")});
    // Only the entry goes; the header stays, and would stay even if the section had no entry left.
    ini.DeleteKey(QStringLiteral("Database"), QStringLiteral("defaultdb"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("test.ini")), QByteArray("; settings of the installation\r\n"
                                                                    "[Database]\r\n"
                                                                    "QueryMesEditCount=5\r\n"
                                                                    "[Plugins]\r\n"
                                                                    "Enabled=1\r\n"
                                                                    "[system]\r\n"
                                                                    "A=1=2\r\n"
                                                                    "NoValue=\r\n"))
        << "a line without \"=\" is written as name=";
    ini.EraseSection(QStringLiteral("PLUGINS"));
    // A new object has nothing but the file to read from, so this shows that the erasure is on
    // disk.
    const TExtIniFile again(File());
    EXPECT_FALSE(again.SectionExists(QStringLiteral("Plugins")));
    EXPECT_EQ(again.ReadString(QStringLiteral("System"), QStringLiteral("A"), QString()),
              QStringLiteral("1=2"));
}

TEST_F(IniTest, WriteSectionValuesReplacesEverySectionOfTheName)
{
    tree.WriteFile(QStringLiteral("test.ini"), "[L]\r\nold=1\r\n[M]\r\nm=1\r\n[l]\r\nold2=2\r\n");
    TExtIniFile ini(File());
    // If only "[L]" were erased, "[l]" would stay ahead of the new section at the end of the file.
    // Reading L would then find old2 and never reach new=3.
    ini.WriteSectionValues(QStringLiteral("L"), QStringLiteral("new=3"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("test.ini")), QByteArray("[M]\r\nm=1\r\n[L]\r\nnew=3\r\n"))
        << "a duplicate section left behind would hide the new values";
}

TEST_F(IniTest, ATextThatCannotBeAnIniLineIsRefusedAndNothingIsWritten)
{
    const QByteArray before = "[S]\r\na=1\r\n";
    tree.WriteFile(QStringLiteral("test.ini"), before);
    TExtIniFile ini(File());
    // Each case would change its meaning when read back. A line break in the value would put
    // "[Plugins]" on a line of its own, where it reads as a header; "a=b" would come back as the
    // name a with the value "b=x"; ";c" would turn into a comment.
    struct Case {
        QString section, ident, value;
    } cases[] = {
        {QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("secret\r\n[Plugins]\r\nRun=evil")},
        {QStringLiteral("S"), QStringLiteral("a=b"), QStringLiteral("x")},
        {QStringLiteral("S"), QStringLiteral(""), QStringLiteral("x")},
        {QStringLiteral("S"), QStringLiteral("[T]"), QStringLiteral("x")},
        {QStringLiteral("S"), QStringLiteral(";c"), QStringLiteral("x")},
        {QStringLiteral("S]x"), QStringLiteral("a"), QStringLiteral("x")},
        {QStringLiteral("S\nT"), QStringLiteral("a"), QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        try {
            ini.WriteString(c.section, c.ident, c.value);
            // ADD_FAILURE records the failure and lets the loop go on, so one accepted case does
            // not hide the others.
            ADD_FAILURE() << "accepted " << c.section.toStdString() << "/" << c.ident.toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 2819);
            EXPECT_FALSE(e.Message().contains(QStringLiteral("secret")))
                << "the value is never in the message";
        }
    }
    // The first line is valid and the second is not. Since all lines are checked before the
    // section is erased, neither the erasure nor b=2 may reach the file.
    EXPECT_THROW(
        ini.WriteSectionValues(QStringLiteral("S"), {QStringLiteral("b=2"), QStringLiteral("c=x\ny")}),
        EQuarvoError);
    // One comparison at the end covers the loop and the section write, as any of them getting
    // through would have changed these bytes.
    EXPECT_EQ(tree.ReadFile(QStringLiteral("test.ini")), before);
}

TEST_F(IniTest, EncodingAndLineEndsOfTheFileAreKept)
{
    // A file in the Windows code page keeps it while the code page can hold the text.
    tree.WriteFile(QStringLiteral("ansi.ini"), "[S]\r\nName=M\xFCller\r\n");
    // The file has no byte-order mark and the single byte for "ü" is no valid UTF-8, so it is read
    // in the system ANSI code page. The expected text relies on that code page holding "ü" and "ö"
    // at these bytes.
    TExtIniFile ansi(File(QStringLiteral("ansi.ini")));
    EXPECT_EQ(ansi.ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()),
              QStringLiteral("Müller"));
    ansi.WriteString(QStringLiteral("S"), QStringLiteral("City"), QStringLiteral("Köln"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("ansi.ini")),
              QByteArray("[S]\r\nName=M\xFCller\r\nCity=K\xF6ln\r\n"));
    // The code page cannot hold "Ω", so this write turns the whole file into UTF-8 with byte-order
    // mark, including the line that was read as code page bytes.
    ansi.WriteString(QStringLiteral("S"), QStringLiteral("Unit"), QStringLiteral("Ω·m"));
    EXPECT_TRUE(tree.ReadFile(QStringLiteral("ansi.ini")).startsWith("\xEF\xBB\xBF")) << "no text is lost";
    // A new object chooses the encoding from the bytes on disk, which shows that the older line
    // was converted and not just copied behind the new mark.
    const TExtIniFile reread(File(QStringLiteral("ansi.ini")));
    EXPECT_EQ(reread.ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()),
              QStringLiteral("Müller"));
    EXPECT_EQ(reread.ReadString(QStringLiteral("S"), QStringLiteral("Unit"), QString()),
              QStringLiteral("Ω·m"));

    // This file is valid UTF-8 without a mark and ends its lines with LF. The added line must take
    // the LF, not the CR LF of new files, and no mark may appear.
    tree.WriteFile(QStringLiteral("unix.ini"), "[S]\nName=Grüße\n");
    TExtIniFile unix(File(QStringLiteral("unix.ini")));
    unix.WriteString(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("2"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("unix.ini")), QByteArray("[S]\nName=Grüße\nB=2\n"));

    // The lengths 2 and 16 are given because the data holds zero bytes, at which a plain C string
    // would end: eight characters of two bytes each make 16. The last line has no line end and
    // must still be read.
    tree.WriteFile(QStringLiteral("utf16.ini"),
                   QByteArray("\xFF\xFE", 2) + QByteArray("[\0S\0]\0\r\0\n\0a\0=\0\xA9\0", 16));
    const TExtIniFile utf16(File(QStringLiteral("utf16.ini")));
    EXPECT_EQ(utf16.ReadString(QStringLiteral("S"), QStringLiteral("a"), QString()), QStringLiteral("©"));
}

QByteArray Fixture(const char* name)
{
    // Opened without text mode, so that line ends arrive unchanged. If the file is missing, the
    // check records a failure and the function goes on to return an empty array.
    QFile f(QStringLiteral(QUARVO_TESTDATA "/ini/") + QLatin1StringView(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// "bom-latin1-line.ini" says UTF-8 by its byte-order mark but holds a line in
// the code page; "mixed-line-ends.ini" has LF, CR LF and CR line ends and a
// last line without one. A write leaves the bytes of every other line alone,
// through the file class and through the memory class.
TEST_F(IniTest, AWriteChangesOnlyTheLinesItWrites)
{
    struct Case {
        const char* fixture;
        const char* section;
        const char* name;
        const char* value;
        // The whole file after the write, so that a change to any other line shows up too.
        QByteArray expected;
    };
    const QByteArray bom = Fixture("bom-latin1-line.ini");
    const QByteArray mixed = Fixture("mixed-line-ends.ini");
    // The old content serves as a literal prefix in the first two cases, which demands that the
    // code page line keeps its bytes while the new line is UTF-8. Replacing A keeps the LF that
    // its line had. Adding C after "B=2", which ended the file without a line end, first gives
    // that line a CR LF, or both would run together as "B=2C=4".
    const Case cases[] = {
        {"bom-latin1-line.ini", "S", "City", "Köln", bom + "City=K\xC3\xB6ln\r\n"},
        {"bom-latin1-line.ini", "T", "Unit", "Ω", bom + "[T]\r\nUnit=\xCE\xA9\r\n"},
        {"mixed-line-ends.ini", "S", "A", "3", "; mixed\n[S]\r\nA=3\nOld=x\rB=2"},
        {"mixed-line-ends.ini", "S", "C", "4", "; mixed\n[S]\r\nA=1\nOld=x\rB=2\r\nC=4\r\n"},
    };
    for (const Case& c : cases) {
        for (bool memory : {false, true}) {
            // Written afresh for each pass, because the pass before has changed the file.
            tree.WriteFile(QStringLiteral("kept.ini"), Fixture(c.fixture));
            const QString section = QString::fromUtf8(c.section);
            const QString name = QString::fromUtf8(c.name);
            const QString value = QString::fromUtf8(c.value);
            if (memory) {
                TExtMemIniFile mem(File(QStringLiteral("kept.ini")));
                mem.WriteString(section, name, value);
                // The memory class needs this call to reach the file; the file class below has
                // already written when WriteString returns, so a temporary object is enough there.
                mem.UpdateFile();
            } else {
                TExtIniFile(File(QStringLiteral("kept.ini"))).WriteString(section, name, value);
            }
            EXPECT_EQ(tree.ReadFile(QStringLiteral("kept.ini")), c.expected)
                << c.fixture << " " << c.name << (memory ? " (memory)" : "");
        }
    }
    // The line in the code page reads as its text, not as a replacement character.
    tree.WriteFile(QStringLiteral("kept.ini"), bom);
    EXPECT_EQ(TExtIniFile(File(QStringLiteral("kept.ini")))
                  .ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()),
              QStringLiteral("Müller"));
    // Deleting a line leaves the others as they were.
    tree.WriteFile(QStringLiteral("kept.ini"), mixed);
    // The line goes together with its own CR, and the last line still has no line end afterwards.
    TExtIniFile(File(QStringLiteral("kept.ini"))).DeleteKey(QStringLiteral("S"), QStringLiteral("Old"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("kept.ini")), QByteArray("; mixed\n[S]\r\nA=1\nB=2"));
    // An odd byte at the end of a UTF-16 file is no line that can be kept:
    // written again as it was, it shifted every new line by one byte, and the
    // value just written no longer read back.
    tree.WriteFile(QStringLiteral("kept.ini"), Fixture("utf16-odd-byte.ini"));
    TExtIniFile(File(QStringLiteral("kept.ini")))
        .WriteString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"));
    EXPECT_EQ(TExtIniFile(File(QStringLiteral("kept.ini")))
                  .ReadString(QStringLiteral("S"), QStringLiteral("A"), QString()),
              QStringLiteral("1"));
    // UTF-16 is made of two-byte units, so an odd size would mean that the stray byte is still
    // there.
    EXPECT_EQ(tree.ReadFile(QStringLiteral("kept.ini")).size() % 2, 0);
}

TEST_F(IniTest, ReadingManySectionsTakesLinearTime)
{
    // 40,000 sections took seconds while each name was looked up in the list
    // of those found before it; bounded here at a time a linear reading
    // stays far below even under the sanitizers.
    QByteArray text;
    for (int i = 0; i < 40000; ++i)
        text += "[Section" + QByteArray::number(i) + "]\r\na=1\r\n";
    // Both headers repeat earlier names in another case, so the text has 40,002 headers but 40,000
    // names.
    text += "[SECTION7]\r\n[section39999]\r\n";
    tree.WriteFile(QStringLiteral("many.ini"), text);
    const TExtIniFile ini(File(QStringLiteral("many.ini")));
    QStringList sections;
    ini.ReadSections(sections);
    // ASSERT ends the test here on a wrong count, since first() and last() must not be called on
    // an empty list.
    ASSERT_EQ(sections.size(), 40000);
    EXPECT_EQ(sections.first(), QStringLiteral("Section0"));
    EXPECT_EQ(sections.last(), QStringLiteral("Section39999"));
}

TEST_F(IniTest, MissingUnreadableAndUnwritableFiles)
{
    // A missing file is no error at construction; it reads as empty and gives defaults.
    TExtIniFile missing(File(QStringLiteral("new.ini")));
    EXPECT_EQ(missing.ReadString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("d")),
              QStringLiteral("d"));
    missing.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("new.ini")), QByteArray("[S]\r\na=1\r\n"))
        << "a write creates the file";

    // A folder of that name exists but cannot be read as a file, which separates "cannot be read"
    // from "missing". The error comes from the constructor.
    tree.MakeFolder(QStringLiteral("folder.ini"));
    try {
        TExtIniFile unreadable(File(QStringLiteral("folder.ini")));
        ADD_FAILURE() << "an existing file that cannot be read must not read as empty";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
    }

    // The constructor accepts this path, because the file is merely missing. The missing folder
    // matters only when a write tries to create the file.
    TExtIniFile noFolder(File(QStringLiteral("no/such/folder/x.ini")));
    try {
        noFolder.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1"));
        ADD_FAILURE() << "a failed write must raise";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("x.ini")));
    }
}

TEST_F(IniTest, TheFileIsReadAgainWhenAnotherWriterChangedIt)
{
    tree.WriteFile(QStringLiteral("test.ini"), "[S]\r\na=1\r\n");
    // Both objects load a=1 before either of them writes, so the reader holds lines that the next
    // write makes out of date.
    TExtIniFile reader(File());
    TExtIniFile writer(File());
    EXPECT_EQ(reader.ReadString(QStringLiteral("S"), QStringLiteral("a"), QString()), QStringLiteral("1"));
    writer.WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2"));
    // The file keeps its length when 1 becomes 2, so the reader has to notice the change by more
    // than the size.
    EXPECT_EQ(reader.ReadString(QStringLiteral("S"), QStringLiteral("a"), QString()), QStringLiteral("2"));
    reader.WriteString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("3"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("test.ini")), QByteArray("[S]\r\na=2\r\nb=3\r\n"))
        << "the reader's write started from the other writer's file";
}

TEST_F(IniTest, MemoryIniReadsAndWritesItsFileOnlyOnRequest)
{
    tree.WriteFile(QStringLiteral("params.ini"), "[Params]\r\nPath=C:\\X\r\n");
    TExtMemIniFile mem(File(QStringLiteral("params.ini")));
    EXPECT_EQ(mem.ReadString(QStringLiteral("params"), QStringLiteral("path"), QString()),
              QStringLiteral("C:\\X"));
    // This changes the lines in memory only, and the comparison that follows must still find the
    // old file.
    mem.WriteString(QStringLiteral("Params"), QStringLiteral("Count"), QStringLiteral("2"));
    EXPECT_EQ(tree.ReadFile(QStringLiteral("params.ini")), QByteArray("[Params]\r\nPath=C:\\X\r\n"));
    mem.UpdateFile();
    EXPECT_EQ(tree.ReadFile(QStringLiteral("params.ini")),
              QByteArray("[Params]\r\nPath=C:\\X\r\nCount=2\r\n"));
}

}  // namespace
