/*
 * Checks the symbol library from source text to stored file: compiling, error reports, lookups,
 * saving and loading, legacy conversion and CGM output. The fixture registers the stream classes
 * and gives each test a fresh library, which the tests fill mostly through Compile. That helper
 * turns an exception into a plain result, so a test can compare error number and line side by
 * side. Within one test each further compile replaces the symbols of the one before.
 */
#include "graphics/basic/TYClass_SymbolLib.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Registration and the stream identifier outlive a single test, so the destructor clears the one
// and puts back the other. Its body runs while the members, Lib included, still exist.
class SymbolLib : public ::testing::Test {
protected:
    SymbolLib()
    {
        RegisterQuarvoGraphicsBasicClasses();
        RegisterLegacyStreamClasses();
        // QuarvoStmIdf hands out an entry that can be assigned, so a copy is kept here and written
        // back at the end.
        SavedIdf = QuarvoStmIdf(u"Quarvo20-SYMLIB");
    }
    ~SymbolLib() override
    {
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-SYMLIB") = SavedIdf;
    }

    struct TCompiled {
        quint16 Error = 0;
        qint32 Line = 0;
        QString Message;
    };
    // Compiles Source under the descriptor "TEST". Error stays 0 on success; other exception types
    // are not caught and fail the test.
    TCompiled Compile(const QString& Source)
    {
        TCompiled r;
        try {
            // Line goes in by reference, so it holds the line reached even when the call throws. A
            // source ending in a newline yields one more, empty line, which is counted too.
            Lib->CreateFromASCII(Source.split(u'\n'), QStringLiteral("TEST"), r.Line);
        } catch (const EQuarvoError& e) {
            r.Error = e.GDError();
            r.Message = QString::fromUtf8(e.what());
        }
        return r;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    TSTMIdf SavedIdf;
    QuarvoPtr<TYClass_SymbolLib> Lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
};

// The source mixes three kinds of header with lines the compiler passes over: a comment, a line
// without "=" and one with nothing before its "=". None of these may raise or add a command.
TEST_F(SymbolLib, CompilesHeadersCommandsAndTheSquare)
{
    // Well has the number 7, Sand is the second header and takes 2, and "[]" is the third and
    // takes 3.
    ASSERT_EQ(Compile(QStringLiteral("; symbols\n[Well#7]\nFullCircle=50,50,50\nLine=100,0,0,100\n"
                                     "[Sand]\nPolyLine=0,0,100,100,50\n[]\nRectangle=0,x,100,100\n"
                                     "Ignored line\n=5\n"))
                  .Error,
              0);
    EXPECT_EQ(Lib->DisplayName(), u"QUARVO-SYMTAB");
    EXPECT_EQ(Lib->Descriptor(), u"TEST");
    ASSERT_EQ(Lib->SymbolCount(), 3);
    const TYClass_BasicSymbol* well = Lib->GetSymbolByNumber(7);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->SymbolName(), u"Well");
    ASSERT_EQ(well->FillDrawCommands()->Count(), 1);  // "Full" commands fill
    EXPECT_EQ(well->FillDrawCommands()->CommandAt(0)->CommandType(), SymCircle);
    EXPECT_EQ(well->FillDrawCommands()->CommandAt(0)->X2(), 50);  // the radius
    ASSERT_EQ(well->EmptyDrawCommands()->Count(), 1);
    const TYClass_BasicDrawCommand* line = well->EmptyDrawCommands()->CommandAt(0);
    EXPECT_EQ(line->X1(), 100);  // the upper point first
    EXPECT_EQ(line->Y1(), 0);
    // Without "#" the running count numbers a symbol; an empty name is its number.
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(1), 2);
    EXPECT_EQ(Lib->GetSymbolNameByIndex(1), u"Sand");
    EXPECT_EQ(Lib->SymbolAt(1)->EmptyDrawCommands()->CommandAt(0)->Points()->Count(), 2);  // odd 5th dropped
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(2), 3);
    EXPECT_EQ(Lib->GetSymbolNameByIndex(2), u"3");
    EXPECT_EQ(Lib->SymbolAt(2)->EmptyDrawCommands()->CommandAt(0)->Y1(), 0);  // "x" counts 0

    // The running count counts every header, numbered or not: the third
    // header names symbol 3, by its name or, empty, by its number.
    const struct {
        const char* Header;
        const char* Name;
    } third[] = {{"[Sand]", "Sand"}, {"[]", "3"}, {"[ Sand ]", "Sand"}};
    for (const auto& t : third) {
        SCOPED_TRACE(t.Header);
        // A is numbered 10 but still counts as the first header, so B takes 2 and the third header
        // 3. "[ Sand ]" also shows that blanks around a name are trimmed.
        ASSERT_EQ(Compile(QStringLiteral("[A#10]\nLine=0,0,1,1\n[B]\nLine=0,0,1,1\n%1\nLine=0,0,1,1")
                              .arg(QLatin1String(t.Header)))
                      .Error,
                  0);
        EXPECT_EQ(Lib->GetSymbolNumberByIndex(2), 3);
        EXPECT_EQ(Lib->GetSymbolNameByIndex(2), QLatin1String(t.Name));
    }

    // A symbol number that is no integer counts 0; the name stays.
    ASSERT_EQ(Compile(QStringLiteral("[Clay#abc]\nLine=0,0,1,1")).Error, 0);
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(0), 0);
    EXPECT_EQ(Lib->GetSymbolNameByIndex(0), u"Clay");
    // Commands before the first header are ignored; no header, no symbol.
    ASSERT_EQ(Compile(QStringLiteral("Line=0,0,1,1")).Error, 0);
    // A source without symbols is no error, and Clay from the compile before is gone because the
    // old symbols are freed first.
    EXPECT_EQ(Lib->SymbolCount(), 0);
}

// Each row holds a source, the message it must raise and the line it must report. The table is
// followed by checks on the message text and on what the library keeps after a fault.
TEST_F(SymbolLib, FaultySourcesRaiseTheirMessageWithTheLine)
{
    const struct {
        const char* Source;
        quint16 Error;
        qint32 Line;
    } cases[] = {
        {"[A#1]\nFullCircle=50,50,51", 1618, 2},        // a circle leaving the square
        {"[A#1]\nCircle=10,50,11", 1618, 2},            // on the left
        {"[A#1]\nLine=0,0,101,0", 1618, 2},             // beyond 100
        {"[A#1]\nLine=0,-1,0,0", 1618, 2},              // below 0
        {"[A#1]\nPolyLine=0,0,10,10,20,101", 1618, 2},  // every polyline number
        {"[A#1]\nArc=0,0,10,10,10,10,0,101", 1618, 2},  // eight for arcs
        {"[A#1]\n[B#2]\nLine=0,0,1,1", 1618, 2},        // a header after a header
        {"; x\n[A#1]", 1618, 3},                        // the last symbol without commands
        {"[A#1]\nSquare=0,0,1,1", 1621, 2},
        {"[A#1]\nLine=0,0,1", 1620, 2},
        {"[A#1]\nPolyLine=0,0,1", 1620, 2},
        {"[A#1]\nPie=0,0,1,1,1,1,0", 1620, 2},
        {"[A#1]\nCircle=5,5", 1620, 2},
        {"[A#4]\nLine=0,0,1,1\n[B#4]\nLine=0,0,1,1", 1615, 4},
        {"[A#65537]\nLine=0,0,1,1\n[B#1]\nLine=0,0,1,1", 1621, 1},  // not another symbol's number
        {"[A#-1]\nLine=0,0,1,1", 1621, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source);
        // The rows share one Lib; this works because each compile starts by freeing the symbols,
        // including those a failed row left.
        const TCompiled r = Compile(QString::fromLatin1(c.Source));
        EXPECT_EQ(r.Error, c.Error) << r.Message.toStdString();
        EXPECT_EQ(r.Line, c.Line);
    }
    // Unchecked parameters may lie anywhere: the radius and the rest of an arc.
    EXPECT_EQ(Compile(QStringLiteral("[A#1]\nLine=0,0,1,1,500,-3")).Error, 0);
    // The message names the line and its number.
    const TCompiled r = Compile(QStringLiteral("[A#1]\nLine=0,0,101,0"));
    EXPECT_TRUE(r.Message.contains(QStringLiteral("Line=0,0,101,0 in line 2"))) << r.Message.toStdString();
    // What was compiled before the fault stays, with its index.
    EXPECT_EQ(Compile(QStringLiteral("[A#3]\nLine=0,0,1,1\n[B#9]\nBad=1")).Error, 1621);
    // B stays although its only command failed: the symbol is added when its header is read.
    // Finding 9 at position 1 proves that the index was rebuilt while the exception passed
    // through.
    ASSERT_EQ(Lib->SymbolCount(), 2);
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(9), 1);
}

// Follows one library through lookups, a copy, and a save and load. The index must work after each
// step, so the tests ask for number 30, the last symbol, at position 2.
TEST_F(SymbolLib, LookupsStoredFormAndRepeatedNumbers)
{
    ASSERT_EQ(Compile(QStringLiteral("[Sand#12]\nLine=0,0,1,1\n[Clay#20]\nFullPie=0,0,100,100,0,50,50,0\n"
                                     "[Silt#30]\nEllipse=10,10,90,90"))
                  .Error,
              0);
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(20), 1);
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(99), 0);  // absent: the first symbol's position
    // The two lookups differ for an unknown number: the position falls back to 0, which is also a
    // real position, while the pointer is null. Code that must tell the cases apart needs the
    // pointer or HasSymbolNumber.
    EXPECT_EQ(Lib->GetSymbolByNumber(99), nullptr);
    EXPECT_EQ(Lib->GetSymbolNumberByIndex(3), -1);
    EXPECT_EQ(Lib->GetSymbolNameByIndex(-1), QString());
    EXPECT_EQ(Lib->GetSymbolIndexByName(QStringLiteral("CLAY")), 1);
    EXPECT_EQ(Lib->GetSymbolIndexByName(QStringLiteral("Loam")), -1);

    QuarvoPtr<TYClass_SymbolLib> copy = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    // The copy must answer by number without an explicit rebuild by the caller.
    copy->AssignClass(Lib.get());
    EXPECT_EQ(copy->GetSymbolIndexByNumber(30), 2);

    ConfigTest::TempTree tree;
    const QString file = tree.Path(QStringLiteral("TEST.SYM"));
    Lib->SaveQuarvoClassToFile(file);
    QuarvoPtr<TYClass_SymbolLib> loaded = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Lib.get()));
    EXPECT_EQ(loaded->GetSymbolIndexByNumber(30), 2);
    // Two symbols of one number in a file: both are kept, the first is found.
    Lib->SymbolAt(2)->SetSymbolNumber(12);
    // The numbers are now 12, 20 and 12. Loading accepts the repeat, while compiling such a source
    // raises 1615.
    Lib->SaveQuarvoClassToFile(file);
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(loaded->SymbolCount(), 3);
    EXPECT_EQ(loaded->GetSymbolByNumber(12)->SymbolName(), u"Sand");
    // A sign library's file is no symbol library.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype at = bytes.indexOf("S\0Y\0M\0L\0I\0B", 0);
    ASSERT_GE(at, 0);
    // Twelve bytes replace twelve, so the data behind them keeps its place. The length is given
    // because the text contains zero bytes.
    bytes.replace(at, 12, QByteArray("S\0G\0N\0L\0I\0B", 12));
    // readAll left the position at the end. The size is unchanged, so writing from the start
    // covers the whole file.
    f.seek(0);
    f.write(bytes);
    f.close();
    EXPECT_THROW(loaded->LoadQuarvoClassFromFile(file, true), EQuarvoError);
}

// Loads a legacy file through the normal file loader, checks the converted names, numbers and
// commands, then repeats the load with truncated data.
TEST_F(SymbolLib, LegacyFileIsConverted)
{
    ConfigTest::TempTree tree;
    const QString file = tree.Path(QStringLiteral("OLDSYM.SYM"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray legacy =
        ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/symbols/legacy_symlib.hex"));
    ASSERT_FALSE(legacy.isEmpty());
    f.write(legacy);
    f.close();
    Lib->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(Lib->Descriptor(), u"OLDSYM");
    EXPECT_EQ(Lib->DisplayName(), u"Old symbols");
    ASSERT_EQ(Lib->SymbolCount(), 2);
    EXPECT_EQ(Lib->GetSymbolIndexByNumber(18), 1);
    const TYClass_BasicSymbol* well = Lib->SymbolAt(0);
    EXPECT_EQ(well->SymbolName(), u"Well");
    ASSERT_EQ(well->EmptyDrawCommands()->Count(), 1);
    EXPECT_EQ(well->EmptyDrawCommands()->CommandAt(0)->X2(), 100);
    ASSERT_EQ(well->FillDrawCommands()->Count(), 1);
    EXPECT_EQ(well->FillDrawCommands()->CommandAt(0)->CommandType(), SymCircle);
    // The conversion copies the legacy name as it is and, unlike the ASCII compile, does not
    // replace an empty name by the number.
    EXPECT_EQ(Lib->SymbolAt(1)->SymbolName(), u"18");
    EXPECT_EQ(Lib->SymbolAt(1)->EmptyDrawCommands()->CommandAt(0)->Y4(), 70);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);  // the setting is back

    // Cut short anywhere: the program's error, the setting back.
    for (qsizetype n : {qsizetype(10), qsizetype(40), legacy.size() / 2, legacy.size() - 1}) {
        SCOPED_TRACE(n);
        TQuarvoStream cut(legacy.left(n));
        QuarvoPtr<TYClass_SymbolLib> broken = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // Any exception is accepted, as a load can fail with EReadError as well as EQuarvoError.
        EXPECT_ANY_THROW(broken->LoadQuarvoClassFromStream(cut));
        // The string encoding is shared by all streams. Left on single-byte texts after a failed
        // load, it would spoil later reads.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

TEST_F(SymbolLib, CgmFilesOnePerSymbolUnderTheProgressWindow)
{
    ASSERT_EQ(Compile(QStringLiteral("[Well#7]\nFullCircle=50,50,20\n[Sand#123]\nLine=0,0,100,100")).Error,
              0);
    // Compile set the descriptor to "TEST"; file names follow the current one, so this changes
    // them.
    Lib->SetDescriptor(QStringLiteral("QUARDEF"));
    EXPECT_EQ(Lib->CGMFileName(7), u"QUARDEF_00007.cgm");
    ConfigTest::TempTree tree;
    // Neither "cgm" nor "new" exists yet, so the export has to make both levels.
    const QString folder = tree.Path(QStringLiteral("cgm/new"));
    {
        RecordingActionWindow window;
        Lib->CreateCGM(folder);
        EXPECT_EQ(window.Captions, QList<quint32>{4182});
        // Two symbols plus one.
        EXPECT_EQ(window.LastMax, 3);
        EXPECT_EQ(window.Texts, (QStringList{QStringLiteral("Well"), QStringLiteral("Sand")}));
        EXPECT_EQ(window.Stops, 1);
    }
    // entryList sorts by name, and the padding to five digits puts 7 before 123.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("QUARDEF_00007.cgm"), QStringLiteral("QUARDEF_00123.cgm")}));
    QFile f(folder + QStringLiteral("/QUARDEF_00007.cgm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray cgm = f.readAll();
    EXPECT_TRUE(cgm.contains("INTSTYLE SOLID;")) << cgm.constData();

    // A file in the way of the folder, and a file that cannot be written:
    // each raises naming what failed, and the window stops.
    const QString blocked = tree.Path(QStringLiteral("blocked"));
    // Opening and closing leaves an empty file, under which no folder can be made.
    QFile block(blocked);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    try {
        Lib->CreateCGM(blocked + QStringLiteral("/sub"));
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2759);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("blocked/sub")));
    }
    // A folder of the file's name.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/QUARDEF_00123.cgm")));
    // A folder cannot be opened for writing, so the export fails at the second symbol, after the
    // first file has been written again.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("QUARDEF_00123.cgm")));
    // A new recorder starts its counts afresh, so the single start and stop below belong to the
    // failing export alone.
    RecordingActionWindow window;
    try {
        Lib->CreateCGM(folder);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("QUARDEF_00123.cgm")));
    }
    EXPECT_EQ(window.Starts, 1);
    // The progress scope ends while the exception unwinds, which closes the window without a
    // handler in CreateCGM.
    EXPECT_EQ(window.Stops, 1);
}

}  // namespace
