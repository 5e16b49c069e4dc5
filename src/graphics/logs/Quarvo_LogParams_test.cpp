/*
 * Tests the loading of sign and symbol libraries through log, well and sample columns, and the
 * second reading of 8-bit texts after a load. The library tests share a fixture that writes small
 * library files into a temporary folder, creates the global registries on it and puts columns
 * below an element of a graphic document. Load errors can then be read from that document's
 * exception stack. The text test needs no document: it builds each text object alone and runs its
 * after-load step under a chosen stream encoding.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_Well.h"

#include <QFile>

namespace {

// The program's sign and symbol registries on a library folder of the
// test, with the default libraries and those of translation type 1.
class LogLibraries : public GraphicsLogsTest {
protected:
    // The files are written before the registries are created on their folder. Translation type 2
    // gets no files here, and the test of a missing library depends on that.
    LogLibraries()
    {
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        for (const char* name : {"QUARDEF", "TT01SGN"})
            WriteSignLibrary(QString::fromLatin1(name));
        for (const char* name : {"QUARDEF", "TT01SYM"})
            WriteSymbolLibrary(QString::fromLatin1(name));
        CreateQuarvoSgnReg(Syslib(), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Syslib());
        RegisterGraphicDocumentTestClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Element = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
    }
    // This body runs before the members are destroyed, so the registries are freed while the
    // temporary folder still exists. They and the default sign table are global state that would
    // otherwise reach the next test.
    ~LogLibraries() override
    {
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        SetDefaultSignTable(QStringLiteral("QUARDEF"));
    }
    QString Syslib() const { return Tree.Path(QStringLiteral("SYSLIB")); }
    QString FileOf(const QString& Name) const { return Tree.Path(QStringLiteral("SYSLIB/") + Name); }
    // Saves a library with a single sign as Name plus .SGN in the folder the registries use, so
    // TT01SGN becomes TT01SGN.SGN, the file a test deletes later.
    void WriteSignLibrary(const QString& Name)
    {
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        lib->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                             QStringLiteral("INFILE"), line, 0);
        lib->SaveQuarvoClassToFile(FileOf(Name + QStringLiteral(".SGN")));
    }
    void WriteSymbolLibrary(const QString& Name)
    {
        QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        qint32 line = 0;
        lib->CreateFromASCII({QStringLiteral("[Well#1]"), QStringLiteral("FullCircle=50,50,10")},
                             QStringLiteral("INFILE"), line);
        lib->SaveQuarvoClassToFile(FileOf(Name + QStringLiteral(".SYM")));
    }
    // Puts a new column below the document's element, which gives it the graphic element above it
    // that error reports look for. The returned pointer does not own the column.
    template <class T>
    T* Column()
    {
        return static_cast<T*>(Element->SetObject(10, TY_Quarvo::CreateRoot<T>()));
    }
    // Tree must stay declared before Store, whose path is built from it; members are constructed
    // in the order of their declaration.
    ConfigTest::TempTree Tree;
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
    QuarvoPtr<TYClass_Graphic> Doc;
    TYTestDoc_Rect* Element = nullptr;
};

TEST_F(LogLibraries, ASecondCallFindsTheLibrariesLoaded)
{
    TYClass_Log* log = Column<TYClass_Log>();
    log->LogLayers()->SetLogTRC(1);
    // The counts are taken before the load, so the test depends on the increase by one and not on
    // how many libraries the registries start with.
    const int signs = QuarvoSgnReg()->LoadedCount();
    const int symbols = QuarvoSymReg()->LoadedCount();
    log->LoadSgnSymTabs();
    EXPECT_EQ(QuarvoSgnReg()->LoadedCount(), signs + 1);
    EXPECT_EQ(QuarvoSymReg()->LoadedCount(), symbols + 1);
    EXPECT_NE(QuarvoSgnReg()->FindSignLib(QStringLiteral("TT01SGN")), nullptr);
    // Without the files a second call still finds them: it reads nothing.
    ASSERT_TRUE(QFile::remove(FileOf(QStringLiteral("TT01SGN.SGN"))));
    ASSERT_TRUE(QFile::remove(FileOf(QStringLiteral("TT01SYM.SYM"))));
    log->LoadSgnSymTabs();
    EXPECT_EQ(QuarvoSgnReg()->LoadedCount(), signs + 1);
    EXPECT_EQ(QuarvoSymReg()->LoadedCount(), symbols + 1);
    // Equal counts alone would not reveal a failed attempt to read the deleted files; an error
    // from it would show up in this stack.
    EXPECT_EQ(Doc->ExceptionStack(), QStringList());
}

TEST_F(LogLibraries, AMissingLibraryIsOneLineOfTheDocumentsExceptionStack)
{
    TYClass_Well* well = Column<TYClass_Well>();
    well->WellGraphicOptions()->SetWellTRC(2);
    // A value set before the failing load and compared after it, to show that the failure leaves
    // the column's settings as they were.
    well->WellHorScale()->SetScale(20);
    well->LoadSgnSymTabs();
    EXPECT_EQ(Doc->ExceptionStack().size(), 1) << Doc->ExceptionStack().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Doc->ExceptionStack().value(0).contains(QStringLiteral("TT02SGN")));
    EXPECT_EQ(well->WellHorScale()->Scale(), 20);
    EXPECT_EQ(well->WellGraphicOptions()->WellTRC(), 2);

    // Without a graphic element above, the error is dropped.
    auto samples = TY_Quarvo::CreateRoot<TYClass_Samples>();
    samples->SampleGraphic()->SetSampleTRC(2);
    EXPECT_NO_THROW(samples->LoadSgnSymTabs());
    // The samples object is a root of its own outside Doc, so the one entry left by the well must
    // still be the only one.
    EXPECT_EQ(Doc->ExceptionStack().size(), 1);
}

// Texts of an older 8-bit stream with a Cyrillic font are read again as
// code page 1251 after the load; current streams and other fonts keep them.
class LogCyrillicMacros : public GraphicsLogsTest {};

TEST_F(LogCyrillicMacros, TheFontDependentMacrosFollowACyrillicFont)
{
    // "Да" in code page 1251, as the system code page 1252 reads it.
    const QString eightBit = QString::fromLatin1("\xC4\xE0");
    const QString cyrillic = QString::fromUtf8("\xD0\x94\xD0\xB0");
    struct TRow {
        const TY_ClassInfo* Class;
        bool Cyrillic;
        TStreamStringEncoding Encoding;
        QString Expected;
    };
    // The first three rows meet both conditions, one for each text class. The fourth takes away
    // the Cyrillic font and the fifth the 8-bit encoding, and either change alone must leave the
    // text as it was read.
    const std::vector<TRow> rows = {
        {&TYClass_LogText::QClass, true, sse_SystemAnsi, cyrillic},
        {&TYClass_SampleText::QClass, true, sse_SystemAnsi, cyrillic},
        {&TYClass_WellText::QClass, true, sse_SystemAnsi, cyrillic},
        {&TYClass_LogText::QClass, false, sse_SystemAnsi, eightBit},
        {&TYClass_WellText::QClass, true, sse_UTF16, eightBit},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Class->ClassName().toStdString() + (row.Cyrillic ? " cyrillic " : " ") +
                     std::to_string(row.Encoding));
        QuarvoPtr<TY_Quarvo> text = TY_Quarvo::CreateRoot(*row.Class);
        // The macros by their owners' idents: 2 of the log and sample macro, 3 of each well table text.
        std::vector<std::pair<quint8, quint8>> macros;
        if (row.Class == &TYClass_WellText::QClass)
            macros = {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}};
        else
            macros = {{2, 2}};
        // The font is child 2 of a well text and child 3 of the other two classes.
        auto* font = QuarvoCast<TYClass_Font>(text->GetChild(row.Class == &TYClass_WellText::QClass ? 2 : 3));
        ASSERT_NE(font, nullptr);
        font->SetFontCharSet(row.Cyrillic ? 204 : 1);
        for (const auto& [owner, ident] : macros)
            text->GetChild(owner)->SetPVString(ident, eightBit);
        // What the reader of an older stream keeps: the 8-bit bytes beside the text.
        for (const auto& [owner, ident] : macros)
            static_cast<TY_PropertyString*>(text->GetChild(owner)->GetProperty(ident))
                ->SetAnsiValue(QByteArray("\xC4\xE0"));
        {
            // The after-load step has to run while the guard is alive, since that is how it gets
            // the row's encoding; the block ends the guard before the results are compared.
            const TStreamStringEncodingGuard older(row.Encoding);
            text->AfterCreateOrLoad();
        }
        TY_Quarvo* loaded = text.get();
        for (const auto& [owner, ident] : macros)
            EXPECT_EQ(loaded->GetChild(owner)->GetPVString(ident), row.Expected) << int(owner);
    }
}

}  // namespace
