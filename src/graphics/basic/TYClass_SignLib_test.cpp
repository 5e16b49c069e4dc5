/*
 * Compiles sign library sources from text and checks what comes out: the signs, their numbers and
 * commands, the error raised for a faulty line, the lookup tables and the saved file. Most tests
 * go through Compile, which turns a raised error into a record that can be compared. The fixture's
 * library is compiled into several times within a test, and each compile replaces what was there
 * before. Two tests start from the stored source TESTSIGN.SGA instead, and the last one checks
 * only how source bytes are decoded into lines.
 */
#include "graphics/basic/TYClass_SignLib.h"

#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "foundation/config/ConfigTestSupport.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TSGN_SgnReg.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

class SignLib : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so Lib is created while the classes are
    // not yet registered; only what the tests do afterwards can count on the registrations.
    SignLib()
    {
        RegisterQuarvoGraphicsBasicClasses();
        RegisterLegacyStreamClasses();
    }
    // The body runs before the members are destroyed, so the stream registry is already cleared
    // when Lib goes.
    ~SignLib() override { ClearStreamClassRegistry(); }

    // Compiles Source; the error's number (0 for none) and the line argument.
    struct TCompiled {
        quint16 Error = 0;
        // Handed to CreateFromASCII by reference, so it keeps the faulty line's number even when
        // the call ends in an exception.
        qint32 Line = 0;
        QString Message;
    };
    // Only EQuarvoError becomes a result; any other exception leaves the helper and fails the
    // test. Splitting at the line feed gives one list entry per source line, and reported lines
    // count from 1.
    TCompiled Compile(TYClass_SignLib& Lib, const QString& Source, qint32 Offset = 0)
    {
        TCompiled r;
        try {
            Lib.CreateFromASCII(Source.split(u'\n'), QStringLiteral("TEST"), r.Line, Offset);
        } catch (const EQuarvoError& e) {
            r.Error = e.GDError();
            r.Message = QString::fromUtf8(e.what());
        }
        return r;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_SignLib> Lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
};

TEST_F(SignLib, CompilesNamesNumbersOffsetsTypesAndCommands)
{
    ASSERT_EQ(Compile(*Lib, QStringLiteral("[Sand#12]\t[TYP1A]\t[$80E0FF]\nFullCircle=0,0,3")).Error, 0);
    EXPECT_EQ(Lib->DisplayName(), u"QUARVO-SGNTAB");
    EXPECT_EQ(Lib->Descriptor(), u"TEST");
    ASSERT_EQ(Lib->SignCount(), 1);
    const TYClass_BasicSign* sand = Lib->GetSignByNumber(12);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->SignName(), u"Sand");
    // The source's TYP1A is the type Sgn12a in the program.
    EXPECT_EQ(sand->SignType(), Sgn12a);
    EXPECT_EQ(sand->BKColor(), 0x80E0FFu);
    // The flag picks one of two lists of a level: filled figures such as FullCircle are found
    // under true, a plain Line under false.
    ASSERT_EQ(sand->GetCommands(0, true)->Count(), 1);
    const TYClass_BasicDrawCommand* circle = sand->GetCommands(0, true)->CommandAt(0);
    EXPECT_EQ(circle->CommandType(), SymCircle);
    // A circle keeps its radius in both X2 and Y2, unlike a line, where they are the second point.
    EXPECT_EQ(circle->X2(), 3);
    EXPECT_EQ(circle->Y2(), 3);
    EXPECT_EQ(sand->GetCommands(0, false)->Count(), 0);
    // Centre 0,0 with radius 3 reaches from -3 to 3 both ways.
    EXPECT_EQ(sand->DrawExt()->Rect(), (TIntRect{-3, -3, 3, 3}));
    EXPECT_EQ(Lib->Colors()->GetColorName(0), u"Sand");

    // The offset moves every number but that of a SgnNull sign.
    ASSERT_EQ(Compile(*Lib, QStringLiteral("[Sand#12] [TYP1A]\nFullCircle=0,0,3\n[#5][TYPNULL]"), 1000).Error,
              0);
    // 12 + 1000 = 1012, while the TYPNULL sign below keeps its 5.
    EXPECT_EQ(Lib->GetSignNumberByIndex(0), 1012);
    EXPECT_EQ(Lib->GetSignNumberByIndex(1), 5);
    EXPECT_EQ(Lib->GetSignNameByIndex(1), u"2");  // the running count names it

    ASSERT_EQ(Compile(*Lib, QStringLiteral("[#5][TYPNULL]")).Error, 0);
    // The count that names unnamed signs starts again with each compile: the same header was "2"
    // above as the second sign.
    EXPECT_EQ(Lib->GetSignNameByIndex(0), u"1");
    EXPECT_EQ(Lib->GetSignNumberByIndex(0), 5);
    EXPECT_FALSE(Lib->SignAt(0)->HasCommands());

    // Blanks, tabs, colours, sizes, a sloping line put in order, a level.
    ASSERT_EQ(
        Compile(*Lib, QStringLiteral("; comment\n\n[ Tile #7 ]  [typ4a]\t[16777215]\t[50,30]\t[$FF]\n"
                                     "Line=50,0,0,30\n[Gravel#8][TYP1B]\nSymbol2:\nFullEllipse=-4,-2,4,2"))
            .Error,
        0);
    // The blanks around name and number are dropped, and the type is recognised in lower case.
    const TYClass_BasicSign* tile = Lib->GetSignByNumber(7);
    EXPECT_EQ(tile->SignName(), u"Tile");
    EXPECT_EQ(tile->SignType(), SgnWA);
    // Written as decimal 16777215 in the source; a leading $ marks hexadecimal, as in $FF for the
    // sign colour.
    EXPECT_EQ(tile->BKColor(), 0xFFFFFFu);
    EXPECT_EQ(tile->SYColor(), 0xFFu);
    EXPECT_EQ(tile->SignHWide(), 50);
    EXPECT_EQ(tile->SignVWide(), 30);
    const TYClass_BasicDrawCommand* line = tile->GetCommands(0, false)->CommandAt(0);
    // The order goes by height, not from left to right: sorted by x, the point 0,30 would come
    // first.
    EXPECT_EQ(line->X1(), 50);  // the upper point first
    EXPECT_EQ(line->Y1(), 0);
    // Symbol2: sends the commands after it to the second level, which has index 1.
    EXPECT_EQ(Lib->GetSignByNumber(8)->GetCommands(1, true)->Count(), 1);

    // A source without a header is an empty library.
    ASSERT_EQ(Compile(*Lib, QStringLiteral("Line=0,0,1,1\n; nothing")).Error, 0);
    // Lines ahead of the first header are skipped without an error, and the signs of the previous
    // compile are gone.
    EXPECT_EQ(Lib->SignCount(), 0);
}

TEST_F(SignLib, FaultySourcesRaiseTheirMessageWithTheLine)
{
    const struct {
        const char* Source;
        quint16 Error;
        qint32 Line;
    } cases[] = {
        {"[A#1][TYP1A]\nLine=0,0,12,0", 1618, 2},                             // 12 beyond 11
        {"[A#1][TYP2]\nLine=-26,0,0,0", 1618, 2},                             // beyond 25
        {"[A#1][TYP1B]\nSymbol3:", 1619, 2},                                  // a level the type lacks
        {"[A#1][TYPNULL]\nLine=0,0,1,1", 1619, 2},                            // no level at all
        {"; x\n[A#1][TYP3A][$FFFFFF][50,50]\nRectangle=0,0,60,10", 1618, 2},  // at closing: the header
        {"[A#1][TYP3A][$FFFFFF][50,50]\nCircle=45,25,10", 1621, 2},           // a circle leaving the tile
        {"[A#1][TYP3A][$FFFFFF][9,50]", 1619, 1},
        {"[A#1][TYP3A][$FFFFFF][50,501]", 1619, 1},
        {"[A#1][TYP9]", 1619, 1},
        {"[A#1]", 1619, 1},
        {"[A#1][TYP1A]\nSquare=0,0,1,1", 1621, 2},
        {"[A#1][TYP1A]\nLine=0,0,1", 1620, 2},
        {"[A#1][TYP1A]\nArc=0,0,1,1,1,1,0", 1620, 2},
        {"[A#1][TYP1A]\nFullCircle=0,0,3\n[B#1][TYP1A]\nFullCircle=0,0,3", 1616, 4},
        {"[A#1][TYP1A]", 1618, 1},                        // no command at all
        {"[A#70000][TYP1A]\nFullCircle=0,0,3", 1619, 1},  // beyond 16 bits
        {"[A#-1][TYP1A]\nFullCircle=0,0,3", 1619, 1},
    };
    for (const auto& c : cases) {
        // Adds the source to every failure message, since the checks below do not say which case
        // they belong to.
        SCOPED_TRACE(c.Source);
        const TCompiled r = Compile(*Lib, QString::fromLatin1(c.Source));
        EXPECT_EQ(r.Error, c.Error) << r.Message.toStdString();
        EXPECT_EQ(r.Line, c.Line);
    }
    // The message names the line and its number.
    const TCompiled r = Compile(*Lib, QStringLiteral("[A#1][TYP1A]\nLine=0,0,12,0"));
    EXPECT_TRUE(r.Message.contains(QStringLiteral("Line=0,0,12,0 in line 2"))) << r.Message.toStdString();
    // What was compiled before the fault stays, with its tables.
    const TCompiled kept =
        Compile(*Lib, QStringLiteral("[A#3][TYP1A]\nFullCircle=0,0,3\n[B#4][TYP1A]\nBad=1"));
    EXPECT_EQ(kept.Error, 1621);
    // The second sign counts as well, although its only command was refused.
    ASSERT_EQ(Lib->SignCount(), 2);
    // Both numbers are found, so the lookup tables are built even when the compile ends in an
    // error.
    EXPECT_EQ(Lib->GetSignIndexByNumber(3), 0);
    EXPECT_EQ(Lib->GetSignIndexByNumber(4), 1);
}

TEST_F(SignLib, LookupsAnswerFromTheTablesAndKeepTheirFallbacks)
{
    ASSERT_EQ(Compile(*Lib, QStringLiteral("[Sand#12][TYP1A][$FF]\nFullCircle=0,0,3\n"
                                           "[Clay#20][TYP1A][$FF00]\nFullCircle=0,0,3\n"
                                           "[Silt#30][TYP1A][$FF]\nFullCircle=0,0,3"))
                  .Error,
              0);
    EXPECT_EQ(Lib->GetSignIndexByNumber(20), 1);
    EXPECT_EQ(Lib->GetSignIndexByNumber(99), 0);  // unknown: position 0, which callers rely on
    // This is the lookup that tells an unknown number from the first sign; the index alone cannot.
    EXPECT_EQ(Lib->GetSignByNumber(99), nullptr);
    // Three signs have the positions 0 to 2, so 3 is just past the end.
    EXPECT_EQ(Lib->GetSignNumberByIndex(3), -1);
    EXPECT_EQ(Lib->GetSignNameByIndex(-1), QString());
    // Names are compared without regard to case, and an unknown name gives -1 rather than position
    // 0.
    EXPECT_EQ(Lib->GetSignIndexByName(QStringLiteral("CLAY")), 1);
    EXPECT_EQ(Lib->GetSignIndexByName(QStringLiteral("Loam")), -1);
    EXPECT_EQ(Lib->Colors()->Count(), 3);
    // Sand and Silt share $FF, so three signs leave two colours; a shared colour carries the name
    // of the first sign that has it.
    ASSERT_EQ(Lib->UniqueColors()->Count(), 2);
    EXPECT_EQ(Lib->UniqueColors()->GetColorName(0), u"Sand");
    EXPECT_EQ(Lib->UniqueColors()->GetColor(1), 0xFF00u);
    // A copy has its own tables.
    QuarvoPtr<TYClass_SignLib> copy = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    copy->AssignClass(Lib.get());
    EXPECT_EQ(copy->GetSignIndexByNumber(30), 2);
    EXPECT_EQ(copy->UniqueColors()->Count(), 2);
}

TEST_F(SignLib, SavedAndLoadedLibraryIsIdenticalAndRepeatedNumbersFindTheFirst)
{
    QFile f(QStringLiteral(QUARVO_TESTDATA "/signs/TESTSIGN.SGA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    qint32 line = 0;
    Lib->CreateFromASCII(DecodeSignSourceText(f.readAll()), QStringLiteral("TESTSIGN"), line, 0);
    ASSERT_EQ(Lib->SignCount(), 11);
    ConfigTest::TempTree tree;
    const QString file = tree.Path(QStringLiteral("TESTSIGN.SGN"));
    Lib->SaveQuarvoClassToFile(file);
    QuarvoPtr<TYClass_SignLib> loaded = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Lib.get()));
    EXPECT_EQ(loaded->GetSignIndexByNumber(9), 8);
    EXPECT_EQ(loaded->Colors()->Count(), 11);

    // Two signs of one number in a file: both are kept, lookups find the first.
    Lib->SignAt(5)->SetSignNumber(2);
    // The source compiler refuses a repeated number, so it was set on the compiled sign; saving
    // and loading accept it.
    Lib->SaveQuarvoClassToFile(file);
    loaded->LoadQuarvoClassFromFile(file, true);
    // Loading into a library that already holds 11 signs replaces them; otherwise there would be
    // 22.
    EXPECT_EQ(loaded->SignCount(), 11);
    // Positions 1 and 5 now both have number 2.
    EXPECT_EQ(loaded->GetSignIndexByNumber(2), 1);
    EXPECT_EQ(loaded->GetSignByNumber(2)->SignName(), u"Sand");
}

TEST_F(SignLib, TheStoredFormatOfACompiledLibraryStaysReadable)
{
    // testdata/signs/TESTSIGN.SGN: TESTSIGN.SGA compiled and saved by this
    // program (QUARVO_UPDATE_GOLDEN=1 writes it anew; never under CI=true).
    QFile f(QStringLiteral(QUARVO_TESTDATA "/signs/TESTSIGN.SGA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    qint32 line = 0;
    Lib->CreateFromASCII(DecodeSignSourceText(f.readAll()), QStringLiteral("TESTSIGN"), line, 0);
    const QString stored = QStringLiteral(QUARVO_TESTDATA "/signs/TESTSIGN.SGN");
    if (qEnvironmentVariable("QUARVO_UPDATE_GOLDEN") == QLatin1String("1")) {
        // Ends the test before the stored file can be overwritten on a CI machine.
        ASSERT_NE(qEnvironmentVariable("CI"), QLatin1String("true"));
        // After this the comparison below reads the file just written, so an update run cannot
        // show a difference from the earlier file.
        Lib->SaveQuarvoClassToFile(stored);
    }
    QuarvoPtr<TYClass_SignLib> loaded = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    loaded->LoadQuarvoClassFromFile(stored, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Lib.get()));
    EXPECT_EQ(loaded->GetSignByNumber(11)->SignName(), u"Shells");
}

TEST_F(SignLib, SourcesAreReadByTheirByteOrderMarkOrTheAnsiCodePage)
{
    // Mixes the three line ends, CR LF, a lone CR and a lone LF; the last one must not add an
    // empty line.
    const QString text = QStringLiteral(u"[Kies äö#1][TYP1A]\r\nFullCircle=0,0,3\rLine=0,0,1,1\n");
    const QStringList expected = {QStringLiteral(u"[Kies äö#1][TYP1A]"), QStringLiteral("FullCircle=0,0,3"),
                                  QStringLiteral("Line=0,0,1,1")};
    // The encoders below write no byte order mark by default, so it is put in front by hand. It
    // must not turn up in the first decoded line.
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    le += QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    be += QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    EXPECT_EQ(DecodeSignSourceText(le), expected);
    EXPECT_EQ(DecodeSignSourceText(be), expected);
    EXPECT_EQ(DecodeSignSourceText(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), expected);
    // Without a mark the bytes are taken as the system's ANSI code page, so the umlauts must come
    // back through it.
    EXPECT_EQ(DecodeSignSourceText(EncodeSystemAnsi(text)), expected);
}

}  // namespace
