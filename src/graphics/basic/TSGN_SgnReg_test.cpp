/*
 * Exercises the sign registry against small compiled libraries that are written into a temporary
 * system library folder. The fixture registers the stream classes and palettes, and its helper
 * turns two lines of text into an .SGN file that the registry then loads by name. The tests follow
 * a library through listing, loading, lookup, replacement and unloading, then cover the choice of
 * the default table, the program-wide registry and the older file format. Several settings are
 * process-wide (stream identifier, default table, program registry), so the fixture puts them back
 * after each test.
 */
#include "graphics/basic/TSGN_SgnReg.h"

#include "core/EQuarvoError.h"
#include "core/TY_ObjectStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_SignLib.h"

#include <gtest/gtest.h>

namespace {

const QString kPalOptKey = QStringLiteral("ChildWindows\\GRFMAIN\\");

// GoogleTest builds a new fixture for each test, so every test starts with an empty SYSLIB folder
// and newly registered classes.
class SignRegistry : public ::testing::Test {
protected:
    SignRegistry()
    {
        RegisterQuarvoGraphicsBasicClasses();
        RegisterLegacyStreamClasses();
        CreateGraphicPalettes();
        // QuarvoStmIdf gives access to a shared entry, as the assignment in the destructor shows.
        // The copy taken here lets a test change it without affecting the next one.
        SavedIdf = QuarvoStmIdf(u"Quarvo20-SGNLIB");
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
    }
    // This body runs before the members are destroyed, so a program registry left behind by a test
    // is freed while the folder and the resource texts still exist.
    ~SignRegistry() override
    {
        FreeQuarvoSgnReg();
        FreeGraphicPalettes();
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-SGNLIB") = SavedIdf;
        // The default table name outlives any one registry object. Without this reset the name
        // chosen by the default table test would carry over to later tests.
        SetDefaultSignTable(QStringLiteral("QUARDEF"));
    }
    QString Syslib() const { return Tree.Path(QStringLiteral("SYSLIB")); }
    // A compiled library saved as <Name>.SGN; its one sign has Number.
    void WriteLibrary(const QString& Name, quint16 Number, const QString& SignName = QStringLiteral("Sand"))
    {
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        lib->CreateFromASCII({QStringLiteral("[%1#%2][TYP1A][$FF]").arg(SignName).arg(Number),
                              QStringLiteral("FullCircle=0,0,3")},
                             QStringLiteral("INFILE"), line, 0);
        lib->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/") + Name + QStringLiteral(".SGN")));
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    ConfigTest::TempTree Tree;
    // Its initializer uses Tree, so Tree has to stay declared above it: members are initialized in
    // the order of their declaration.
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
    TSTMIdf SavedIdf;
};

TEST_F(SignRegistry, ListsShortNamesAndLoadsByNameOnce)
{
    // Eight characters is the longest name that the list takes. ABCDEFGH appears in it, while
    // ABCDEFGHI with nine is left out although its file exists.
    WriteLibrary(QStringLiteral("ABCDEFGH"), 1);
    WriteLibrary(QStringLiteral("ABCDEFGHI"), 1);
    WriteLibrary(QStringLiteral("QUARDEF"), 12);
    TSGN_SgnReg reg(Syslib());
    reg.ReadSignList();
    EXPECT_EQ(reg.SGN_List(), (QStringList{QStringLiteral("ABCDEFGH"), QStringLiteral("QUARDEF")}));

    // The built-in library is always there.
    EXPECT_EQ(reg.GetSignCount(QStringLiteral("$TSISYTB")), 1);
    EXPECT_EQ(reg.GetSignName(QStringLiteral("$tsisytb"), 0), u"Empty");
    EXPECT_EQ(reg.GetSignType(QStringLiteral("$TSISYTB"), 0), SgnNull);

    reg.LoadSignLib(QStringLiteral("QUARDEF"), false);
    ASSERT_NE(reg.FindSignLib(QStringLiteral("quardef")), nullptr);
    // The library was compiled under the descriptor INFILE. Loading replaces that by the name
    // asked for, and later lookups go by this name.
    EXPECT_EQ(reg.FindSignLib(QStringLiteral("QUARDEF"))->Descriptor(), u"QUARDEF");  // not the file's name
    // The count is taken from the registry instead of being written as a number, so the checks
    // below do not depend on how many built-in libraries there are.
    const int loaded = reg.LoadedCount();
    reg.LoadSignLib(QStringLiteral("QuarDef"), false);  // other case: already loaded
    reg.LoadSignLib(QString(), false);
    EXPECT_EQ(reg.LoadedCount(), loaded);
    EXPECT_EQ(reg.GetSignTypeByNumber(QStringLiteral("QUARDEF"), 12), Sgn12a);
    EXPECT_EQ(reg.GetSignIndexByName(QStringLiteral("QUARDEF"), QStringLiteral("sand")), 0);

    // A library that is not loaded answers the fallbacks.
    const QString none = QStringLiteral("NONE");
    EXPECT_EQ(reg.GetSignCount(none), 0);
    EXPECT_EQ(reg.GetSignType(none, 0), SgnNull);
    EXPECT_EQ(reg.GetSignTypeByNumber(none, 12), SgnNull);
    // An index looked up by number falls back to 0 both for a missing library and for an unknown
    // number, whereas a lookup by name gives -1. An answer of 0 is therefore no proof that the
    // sign exists.
    EXPECT_EQ(reg.GetSignIndexByNumber(none, 12), 0);
    EXPECT_EQ(reg.GetSignIndexByNumber(QStringLiteral("QUARDEF"), 99), 0);
    EXPECT_EQ(reg.GetSignIndexByName(none, QStringLiteral("Sand")), -1);
    EXPECT_EQ(reg.GetSignNumberByIndex(none, 0), -1);
    EXPECT_EQ(reg.GetSignByNumber(none, 12), nullptr);
    EXPECT_EQ(reg.GetSignName(none, 0), QString());
    // Position 5 lies past the only sign of the library, so a loaded library also has to answer an
    // index out of range with the fallback.
    EXPECT_EQ(reg.GetSignType(QStringLiteral("QUARDEF"), 5), SgnNull);
    EXPECT_EQ(reg.GetColorTable(none), QuarvoColorPalette());
    // The single colour is the $FF from the header line that WriteLibrary compiles.
    EXPECT_EQ(reg.GetColorCount(QStringLiteral("QUARDEF")), 1);
    EXPECT_EQ(reg.GetColorByIndex(QStringLiteral("QUARDEF"), 0), 0xFFu);
    EXPECT_EQ(reg.GetUniqueColorTable(none), QuarvoColorPalette());

    // A failing load raises 1614 with the cause, or is silent when asked.
    EXPECT_THROW(reg.LoadSignLib(none, false), EQuarvoError);
    // The load is repeated to read the message, as EXPECT_THROW checks only the type. That check
    // also covers the case of no exception, which this block would pass over.
    try {
        reg.LoadSignLib(none, false);
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("The signature/symbol table NONE could not be loaded.")))
            << e.what();
    }
    EXPECT_NO_THROW(reg.LoadSignLib(none, true));
    // Neither the raising nor the silent failure may leave an entry behind.
    EXPECT_EQ(reg.LoadedCount(), loaded);
}

TEST_F(SignRegistry, RefreshAnswersFromTheNewLibraryAtOnce)
{
    WriteLibrary(QStringLiteral("QUARDEF"), 12);
    TSGN_SgnReg reg(Syslib());
    reg.LoadSignLib(QStringLiteral("QUARDEF"), false);
    QuarvoPtr<TYClass_SignLib> fresh = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    qint32 line = 0;
    fresh->CreateFromASCII({QStringLiteral("[Clay#30][TYP2]"), QStringLiteral("Line=-5,0,5,0")},
                           QStringLiteral("OTHER"), line, 0);
    // The name is given in lower case on purpose: it has to find the loaded QUARDEF and then
    // become the new descriptor. The registry takes over the library, so fresh must not be used
    // afterwards.
    reg.RefreshSignLib(QStringLiteral("quardef"), std::move(fresh));
    EXPECT_EQ(reg.FindSignLib(QStringLiteral("QUARDEF"))->Descriptor(), u"quardef");
    EXPECT_EQ(reg.GetSignTypeByNumber(QStringLiteral("QUARDEF"), 30), Sgn4);
    // Sign 12 belonged to the replaced library. Its absence shows that the contents are exchanged
    // and not merged.
    EXPECT_EQ(reg.GetSignByNumber(QStringLiteral("QUARDEF"), 12), nullptr);
    reg.UnLoadSignLib(QStringLiteral("QUARDEF"));
    EXPECT_EQ(reg.FindSignLib(QStringLiteral("QUARDEF")), nullptr);
}

TEST_F(SignRegistry, DefaultTableFallsBackToQuardefAndIsWrittenBack)
{
    WriteLibrary(QStringLiteral("QUARDEF"), 12);
    WriteLibrary(QStringLiteral("RUSIGN"), 3);
    // This file exists under a fitting name but holds no library, unlike MISSING, for which there
    // is no file. The two lead to QUARDEF by different routes.
    Tree.WriteFile(QStringLiteral("SYSLIB/BROKEN.SGN"), QByteArray("no library"));
    const struct {
        const char* Stored;  // nullptr: no value
        const char* UILanguage;
        const char* Expected;
    } cases[] = {
        {nullptr, "QUARDEF", "QUARDEF"},  // a language without a table of its own
        {"", "RUSIGN", "RUSIGN"},         // the language's table
        {"", "MISSING", "QUARDEF"},       // not in the folder
        {"BROKEN", "RUSIGN", "QUARDEF"},  // unreadable: no message, the program's own
        {"rusign", "QUARDEF", "rusign"},
    };
    // A stored name goes before the language. With BROKEN stored and RUSIGN as the language the
    // result is QUARDEF, so a failed load does not go on to the language's table. The last row
    // shows that the stored spelling is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        // Each run writes its result back to this section. Erasing it keeps the rows independent
        // and produces the state without a value that the nullptr row needs.
        RegEraseSection(kPalOptKey, QStringLiteral("UserPalOpt"));
        if (c.Stored)
            RegWriteString(kPalOptKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                           QString::fromLatin1(c.Stored));
        TSGN_SgnReg reg(Syslib());
        reg.ReadSignList();
        TCapturedQuarvoLog log;
        EXPECT_NO_THROW(reg.InitializeDefaultSignTable(QString::fromLatin1(c.UILanguage)));
        EXPECT_EQ(DefaultSignTable(), QString::fromLatin1(c.Expected));
        EXPECT_EQ(RegReadString(kPalOptKey, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"),
                                QString()),
                  QString::fromLatin1(c.Expected));
        EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(u'\n').toStdString();
    }
}

TEST_F(SignRegistry, StartUpRaisesWithoutQuardefAndInstallsItselfForTheElements)
{
    // The folder holds no library yet, so the start-up step has to raise and must not leave a
    // half-built registry installed.
    EXPECT_THROW(CreateQuarvoSgnReg(Syslib(), QStringLiteral("QUARDEF")), EQuarvoError);
    EXPECT_EQ(QuarvoSgnReg(), nullptr);
    WriteLibrary(QStringLiteral("QUARDEF"), 12);
    CreateQuarvoSgnReg(Syslib(), QStringLiteral("QUARDEF"));
    ASSERT_NE(QuarvoSgnReg(), nullptr);
    // The same object must be reachable through both functions, and freeing it has to clear both,
    // or the second would keep a dangling pointer.
    EXPECT_EQ(QuarvoSignRegistry(), QuarvoSgnReg());
    EXPECT_NE(QuarvoSgnReg()->FindSignLib(QStringLiteral("QUARDEF")), nullptr);
    FreeQuarvoSgnReg();
    EXPECT_EQ(QuarvoSignRegistry(), nullptr);
}

TEST_F(SignRegistry, LegacyLibraryConvertsAndABrokenOneRaises1614WithTheStringSettingBack)
{
    // Two signs with commands in every kind of list.
    const QByteArray legacy =
        ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/signs/legacy_sgnlib.hex"));
    ASSERT_FALSE(legacy.isEmpty());
    Tree.WriteFile(QStringLiteral("SYSLIB/OLDSGN.SGN"), legacy);
    TSGN_SgnReg reg(Syslib());
    reg.LoadSignLib(QStringLiteral("OLDSGN"), false);
    // The old file holds single-byte text, so reading it needs another string encoding. That
    // setting is shared by all streams and has to be UTF-16 again after the load.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    const TYClass_SignLib* lib = reg.FindSignLib(QStringLiteral("OLDSGN"));
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->DisplayName(), QStringLiteral(u"Old ä signs"));  // single-byte text
    ASSERT_EQ(lib->SignCount(), 2);
    const TYClass_BasicSign* sand = lib->GetSignByNumber(12);
    EXPECT_EQ(sand->SignName(), u"Sand");
    EXPECT_EQ(sand->SignType(), Sgn12a);
    EXPECT_EQ(sand->BKColor(), 0x80E0FFu);
    EXPECT_EQ(sand->SYColor(), 0x00FF00u);
    EXPECT_EQ(sand->DrawExt()->Rect(), (TIntRect{-5, -4, 5, 3}));
    // The second argument selects a separate list under the same index: for index 0, false yields
    // the line and true the circle.
    EXPECT_EQ(sand->GetCommands(0, false)->CommandAt(0)->CommandType(), SymLine);
    EXPECT_EQ(sand->GetCommands(0, true)->CommandAt(0)->CommandType(), SymCircle);
    const TYClass_BasicDrawCommand* poly = sand->GetCommands(2, true)->CommandAt(0);
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->CommandType(), SymPoly);
    EXPECT_EQ(poly->Points()->Count(), 3);
    EXPECT_EQ(poly->X3(), 4);
    const TYClass_BasicSign* tile = lib->GetSignByNumber(20);
    EXPECT_EQ(tile->SignName(), u"20");
    EXPECT_EQ(tile->SignType(), SgnWA);
    EXPECT_EQ(tile->SignHWide(), 40);
    EXPECT_EQ(tile->SignVWide(), 20);
    EXPECT_EQ(tile->GetCommands(0, false)->CommandAt(0)->Points()->Count(), 4);
    EXPECT_EQ(lib->Colors()->Count(), 2);

    // Cut short anywhere: 1614, nothing loaded, the setting back.
    const int loaded = reg.LoadedCount();
    // The cuts range from the first bytes to a file lacking only its last byte, which must also
    // fail. The casts give the braced list a single element type, that of legacy.size().
    for (qsizetype n : {qsizetype(10), qsizetype(40), legacy.size() / 2, legacy.size() - 1}) {
        SCOPED_TRACE(n);
        // The same name can be reused because a failed load leaves nothing loaded. Were CUT kept,
        // the next call would return without reading the shorter file.
        Tree.WriteFile(QStringLiteral("SYSLIB/CUT.SGN"), legacy.left(n));
        try {
            reg.LoadSignLib(QStringLiteral("CUT"), false);
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("CUT could not be loaded")))
                << e.what();
        }
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
        EXPECT_EQ(reg.LoadedCount(), loaded);
    }
}

TEST_F(SignRegistry, DefaultSignColoursAreTheBackgroundOfTheFirstMainSign)
{
    WriteLibrary(QStringLiteral("QUARDEF"), 12);
    TSGN_SgnReg reg(Syslib());
    reg.LoadSignLib(QStringLiteral("QUARDEF"), false);
    QuarvoPtr<TYClass_GraphicSign> sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("QUARDEF"), 12, 0, 0, 0);
    // The start values differ from the expected 0xFF and 0, so the checks prove that both outputs
    // are written.
    quint32 back = 0, fore = 1;
    reg.GetDefaultSignColors(*sign, back, fore);
    EXPECT_EQ(back, 0xFFu);
    EXPECT_EQ(fore, 0u);
    // With a brush type the sign library no longer supplies the background, and white is expected
    // although sign 12 is still loaded.
    sign->SignDefs()->SetSignType(FTYL_Brush);
    reg.GetDefaultSignColors(*sign, back, fore);
    EXPECT_EQ(back, 0xFFFFFFu);
}

}  // namespace

namespace {

TEST_F(SignRegistry, LibraryFilesAreFoundInAnyCaseButNeverOutsideTheFolder)
{
    WriteLibrary(QStringLiteral("Mixed"), 4);
    Tree.MakeFolder(QStringLiteral("OUTSIDE"));
    // AWAY is a complete library beside SYSLIB. Its load below can thus only fail because of the
    // name, not because of the contents.
    WriteLibrary(QStringLiteral("../OUTSIDE/AWAY"), 5);
    TSGN_SgnReg reg(Syslib());
    reg.LoadSignLib(QStringLiteral("MIXED"), false);
    EXPECT_EQ(reg.GetSignTypeByNumber(QStringLiteral("mixed"), 4), Sgn12a);
    // As search patterns, "*" and "M?XED" would match Mixed.SGN, so a name must not be treated as
    // a wildcard. The two paths try both kinds of separator.
    for (const char* name : {"../OUTSIDE/AWAY", "*", "M?XED", "..\\OUTSIDE\\AWAY"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(reg.LoadSignLib(QString::fromLatin1(name), false), EQuarvoError);
        EXPECT_EQ(reg.FindSignLib(QString::fromLatin1(name)), nullptr);
    }
}

}  // namespace
