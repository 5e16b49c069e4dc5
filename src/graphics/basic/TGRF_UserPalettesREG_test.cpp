/*
 * Tests loading, saving, selecting and drawing user palettes against real files in a temporary
 * folder. The fixture registers the classes, makes the graphic palettes and gives each test its
 * own folder and settings store. Good files come from WritePalette, which uses the program's own
 * saving, while HandMadePalette builds bytes for older, newer or cut files. Some tests go through
 * LoadUserPalettes and the process-wide registry, others fill a local registry, which still sets
 * the process-wide active palette.
 */
#include "graphics/basic/TGRF_UserPalettesREG.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ObjectStream.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_UserPalette.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kPalettesKey = QString::fromLatin1(kUserPalOptKey);
const QString kPalettesSection = QString::fromLatin1(kUserPalOptSection);

class UserPalettes : public ::testing::Test {
protected:
    UserPalettes()
    {
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        Tree.MakeFolder(QStringLiteral("PAL"));
    }
    // Undoes the process-wide state that a test may have left: the registry with its active
    // pointer, the graphic palettes, the converter and the selected index. Without it the next
    // test in the same process would start from this one's values.
    ~UserPalettes() override
    {
        FreeUserPalettes();
        FreeGraphicPalettes();
        SetUserPaletteLegacyConverter({});
        SetSelectedPaletteIndex(0);
    }
    // The trailing slash matters: LoadPalettes joins the folder and the default file name without
    // adding one.
    QString Folder() const { return Tree.Path(QStringLiteral("PAL/")); }
    void WritePalette(const QString& File, const QString& Name)
    {
        QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
        palette->SetPaletteName(Name);
        // The folder text and the name are joined in the same form in which the tests later
        // compare PaletteFileName.
        palette->PaletteFileName = Folder() + File;
        palette->SaveChanges();
    }
    void WriteBytes(const QString& File, const QByteArray& Bytes)
    {
        Tree.WriteFile(QStringLiteral("PAL/") + File, Bytes);
    }
    QStringList LoadedNames() const
    {
        QStringList names;
        for (int i = 0; i < UserPalettesReg()->Count(); ++i)
            names << UserPalettesReg()->Palette(i)->PaletteName();
        return names;
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    // Must stay above Store, whose path is taken from it; members are built in this order and
    // destroyed in reverse, so the folder outlives the settings store.
    ConfigTest::TempTree Tree;
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
};

// A palette file written by hand in the stored layout: the header with the
// version bytes given and the palette record with its name as a
// single-byte text (version 2) and nothing else.
QByteArray HandMadePalette(quint8 VersionHi, const QByteArray& Name, bool Truncated = false)
{
    QByteArray b;
    auto u8 = [&b](int v) { b.append(char(v)); };
    // Low byte first: 1616 is 0x0650 and is written as 50 06, the bytes the saving test expects at
    // the start of a file.
    auto u16 = [&](int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    };
    const QByteArray id("Quarvo-USRPAL");
    u16(1616);
    u16(int(id.size()));
    b.append(id);
    u8(VersionHi);
    u8(3);
    u8(1), u8(0), u16(285), u16(1), u16(0);  // the palette with one item
    u8(2), u8(1), u16(int(Name.size()));     // PaletteName, an 8-bit text
    b.append(Name);
    // Takes two characters off the name while its stored length stays: "Cut" still announces 3
    // bytes but has one left, so the reader runs out of data.
    if (Truncated) b.chop(2);
    return b;
}

// The file holds a name and no entries, so the entry found in each kind is the one a new palette
// starts with. sbsVector is no user kind and counts 0.
TEST_F(UserPalettes, NewAndLoadedPalettesKeepOneEntryOfEachKind)
{
    WriteBytes(QStringLiteral("A.PAL"), HandMadePalette(2, "Mine"));
    TGRF_UserPalettesREG reg;
    reg.LoadPalettes(Folder(), QString());
    ASSERT_EQ(reg.Count(), 1);
    const TYClass_UserPalette* palette = reg.Palette(0);
    for (TSignStyle style : {sbsUsrFill, sbsUsrLine, sbsUsrFont, sbsUsrSymb, sbsUsrColor})
        EXPECT_EQ(palette->PaletteCount(style), 1) << int(style);
    EXPECT_EQ(palette->PaletteCount(sbsVector), 0);
    EXPECT_EQ(palette->GetEntryIndexByName(sbsBitMap, QStringLiteral("untitled")), -1);
    const TYClass_NamedLine* line = palette->LinePalette()->EntryAt(0);
    EXPECT_EQ(line->EntryName(), u"untitled");
    EXPECT_EQ(line->Line()->Style(), 1);
    EXPECT_EQ(line->Line()->Color(), kWinBlack);
    EXPECT_EQ(line->Line()->WidthHMM(), 10);  // 0.1 mm
    EXPECT_EQ(line->SortID, 1);
    EXPECT_TRUE(palette->AssignBackColor() && palette->AssignSignColor() && palette->AssignSymbolOutLine());
    EXPECT_EQ(line->GetHelpClassID(0), 3231);
    EXPECT_EQ(line->Line()->GetHelpClassID(0), 3231);
}

// Separates the stored name from the shown one. An empty stored name is shown as "Font" or "Fill",
// but stays empty for a symbol; setting an empty name through SetUserClassName stores "untitled"
// instead.
TEST_F(UserPalettes, EntryNamesAndTheirDefaults)
{
    QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    EXPECT_EQ(palette->GetUserClassName(), u"untitled");
    TYClass_NamedFont* font = palette->FontPalette()->EntryAt(0);
    TYClass_NamedSymbol* symbol = palette->SymbolPalette()->EntryAt(0);
    TYClass_NamedGraphicSign* fill = palette->SignPalette()->EntryAt(0);
    font->SetEntryName(QString());
    symbol->SetEntryName(QString());
    fill->SetEntryName(QString());
    EXPECT_EQ(font->GetUserClassName(), u"Font");
    EXPECT_EQ(symbol->GetUserClassName(), QString());
    EXPECT_EQ(fill->GetUserClassName(), u"Fill");
    EXPECT_EQ(palette->GetEntryNameByIdx(sbsUsrFont, 0), u"Font");
    // One past the last entry: an empty text, no failure.
    EXPECT_EQ(palette->GetEntryNameByIdx(sbsUsrFont, 1), QString());

    symbol->SetUserClassName(QString());
    EXPECT_EQ(symbol->EntryName(), u"untitled");
    font->SetUserClassName(QStringLiteral("Title"));
    EXPECT_EQ(font->EntryName(), u"Title");
    // Names need not be unique, so the search has to settle on one of the two.
    auto* second = palette->FontPalette()->AddClassToCollection<TYClass_NamedFont>();
    second->SetEntryName(QStringLiteral("Title"));
    EXPECT_EQ(palette->GetEntryIndexByName(sbsUsrFont, QStringLiteral("Title")), 0) << "the first of two";
}

// The match is put in the second file on purpose: had the name been ignored, the fallback to the
// first palette would show it.
TEST_F(UserPalettes, TheNamedPaletteBecomesActiveIgnoringCase)
{
    WritePalette(QStringLiteral("A.PAL"), QStringLiteral("Office"));
    WritePalette(QStringLiteral("B.PAL"), QStringLiteral("Field Work"));
    RegWriteString(kPalettesKey, kPalettesSection, QStringLiteral("Directory"), Folder());
    RegWriteString(kPalettesKey, kPalettesSection, QStringLiteral("Active"), QStringLiteral("FIELD work"));
    LoadUserPalettes();
    EXPECT_EQ(LoadedNames(), (QStringList{QStringLiteral("Office"), QStringLiteral("Field Work")}));
    EXPECT_EQ(ActiveUserPalette(), UserPalettesReg()->Palette(1));
    EXPECT_EQ(ActiveUserPalette()->PaletteFileName, Folder() + QStringLiteral("B.PAL"));

    RegWriteString(kPalettesKey, kPalettesSection, QStringLiteral("Active"), QStringLiteral("nowhere"));
    // The second load frees the first registry, so the palettes are fetched again and no earlier
    // pointer is compared.
    LoadUserPalettes();
    EXPECT_EQ(ActiveUserPalette(), UserPalettesReg()->Palette(0)) << "else the first";
    FreeUserPalettes();
    EXPECT_EQ(UserPalettesReg(), nullptr);
    EXPECT_EQ(ActiveUserPalette(), nullptr);
}

// Three ways to have no palette file: no folder setting, an empty folder and a folder that does
// not exist. Each ends with one palette; with no setting the folder text is empty, and the file
// name stands alone.
TEST_F(UserPalettes, NoFolderOrAnEmptyOneGivesOneUnsavedPalette)
{
    LoadUserPalettes();  // no "Directory" at all
    ASSERT_EQ(UserPalettesReg()->Count(), 1);
    EXPECT_EQ(ActiveUserPalette()->PaletteFileName, u"USER.PAL");

    TGRF_UserPalettesREG reg;
    reg.LoadPalettes(Folder(), QString());
    ASSERT_EQ(reg.Count(), 1);
    EXPECT_EQ(reg.Palette(0)->PaletteFileName, Folder() + QStringLiteral("USER.PAL"));
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("USER.PAL"))) << "nothing written";
    TGRF_UserPalettesREG missing;
    missing.LoadPalettes(Tree.Path(QStringLiteral("nowhere/")), QString());
    EXPECT_EQ(missing.Count(), 1);
}

TEST_F(UserPalettes, BadFilesAreSkippedAndTheOthersLoad)
{
    WritePalette(QStringLiteral("A.PAL"), QStringLiteral("Good"));
    WriteBytes(QStringLiteral("B.PAL"), QByteArray("no palette at all"));
    WriteBytes(QStringLiteral("C.PAL"), HandMadePalette(4, "Newer"));
    WriteBytes(QStringLiteral("D.PAL"), HandMadePalette(2, "Cut", true));
    WriteBytes(QStringLiteral("E.PAL"), HandMadePalette(1, "Legacy"));  // no converter installed
    WritePalette(QStringLiteral("F.PAL"), QStringLiteral("Also good"));
    TCapturedQuarvoLog log;
    TGRF_UserPalettesREG reg;
    reg.LoadPalettes(Folder(), QString());
    // The files with single-byte texts switch the process-wide string encoding while they are
    // read; a failed read must not leave it switched.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    QStringList names;
    for (int i = 0; i < reg.Count(); ++i)
        names << reg.Palette(i)->PaletteName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Good"), QStringLiteral("Also good")}));
}

// Loads the file directly, without the registry, so that the exception of the cut file reaches the
// test and is not turned into a skipped file.
TEST_F(UserPalettes, AVersionTwoFileIsReadWithSingleByteTexts)
{
    // The literal is split because d is a hex digit: written together, the escape would take it in
    // as well and no longer stand for the one byte FC.
    WriteBytes(QStringLiteral("A.PAL"), HandMadePalette(2, QByteArray("S\xFC"
                                                                      "d")));
    QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    ASSERT_EQ(StreamStringEncoding(), sse_UTF16);
    palette->LoadQuarvoClassFromFile(Folder() + QStringLiteral("A.PAL"), true);
    EXPECT_EQ(palette->PaletteName(), QStringLiteral("Süd"));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    WriteBytes(QStringLiteral("B.PAL"), HandMadePalette(2, "Cut", true));
    EXPECT_ANY_THROW(palette->LoadQuarvoClassFromFile(Folder() + QStringLiteral("B.PAL"), true));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << "restored also when the read fails";
}

// The file itself says "Old", so the name "Converted" shows that the converter filled the palette
// and that its result was not overwritten by a normal read.
TEST_F(UserPalettes, LegacyFilesGoThroughTheInstalledConverter)
{
    WriteBytes(QStringLiteral("A.PAL"), HandMadePalette(0, "Old"));
    int calls = 0;
    SetUserPaletteLegacyConverter([&](TQuarvoStream& S, TYClass_UserPalette& Target) {
        // The converter gets the stream from its start and has to read the header itself.
        EXPECT_EQ(S.Position(), 0) << "at the header";
        ++calls;
        Target.SetPaletteName(QStringLiteral("Converted"));
    });
    TGRF_UserPalettesREG reg;
    reg.LoadPalettes(Folder(), QString());
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(reg.Count(), 1);
    EXPECT_EQ(reg.Palette(0)->PaletteName(), u"Converted");
}

TEST_F(UserPalettes, SavedFilesCarryTheirHeaderAndComeBack)
{
    QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    palette->SetPaletteName(QStringLiteral("Mine"));
    palette->ColorPalette()->AddColor(QStringLiteral("Red"), WinRGB(255, 0, 0));
    // Switched off because a new palette has it on; a value equal to the default would not show
    // that the switch is stored.
    palette->SetAssignSignColor(false);
    palette->PaletteFileName = Folder() + QStringLiteral("MINE.PAL");
    palette->SaveChanges();
    QFile file(palette->PaletteFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.left(2), QByteArray("\x50\x06", 2));  // old class ID 1616
    EXPECT_EQ(bytes.mid(4, 13), QByteArray("Quarvo-USRPAL"));
    // The version bytes follow the class ID (2), the length (2) and the 13 characters of the
    // identifier: 2 + 2 + 13 = 17.
    EXPECT_EQ(bytes.mid(17, 2), QByteArray("\x03\x03", 2));

    QuarvoPtr<TYClass_UserPalette> back = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    back->LoadQuarvoClassFromFile(palette->PaletteFileName, true);
    EXPECT_EQ(back->PaletteName(), u"Mine");
    // Two, because Red joins the colour a new palette already holds; for the same reason Red is at
    // index 1.
    EXPECT_EQ(back->PaletteCount(sbsUsrColor), 2);
    EXPECT_EQ(back->GetEntryNameByIdx(sbsUsrColor, 1), u"Red");
    EXPECT_FALSE(back->AssignSignColor());

    // A save that cannot reach its folder has to throw, so that the caller learns that nothing was
    // stored.
    palette->PaletteFileName = Tree.Path(QStringLiteral("no/such/folder/X.PAL"));
    EXPECT_ANY_THROW(palette->SaveChanges());
}

// One index serves all kinds. At 1 just the colours have an entry, so the other kinds must answer
// null and not their last entry; at -1 the colour falls back to white.
TEST_F(UserPalettes, SelectedEntriesFollowTheSelectedIndex)
{
    QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    palette->ColorPalette()->AddColor(QStringLiteral("Red"), WinRGB(255, 0, 0));
    SetSelectedPaletteIndex(1);
    EXPECT_EQ(palette->SelectedColor(), WinRGB(255, 0, 0));
    EXPECT_EQ(palette->SelectedGraphicSign(), nullptr);
    EXPECT_EQ(palette->SelectedLine(), nullptr);
    EXPECT_EQ(palette->SelectedFont(), nullptr);
    EXPECT_EQ(palette->SelectedSymbol(), nullptr);
    SetSelectedPaletteIndex(0);
    EXPECT_EQ(palette->SelectedColor(), 0u);
    EXPECT_EQ(palette->SelectedLine(), palette->LinePalette()->EntryAt(0)->Line());
    SetSelectedPaletteIndex(-1);
    EXPECT_EQ(palette->SelectedColor(), kWinWhite);
}

// The result says whether anything was taken over. It depends on the target, as a symbol accepts
// colours but no vector sign, and on the two colour switches.
TEST_F(UserPalettes, SelectedFillsAreAssignedAsTheElementTakesThem)
{
    QuarvoPtr<TYClass_UserPalette> palette = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
    TYClass_GraphicSign* fill = palette->SignPalette()->EntryAt(0)->GraphicSign();
    fill->SetVectorSign(QStringLiteral("QUARDEF"), 12, WinRGB(0, 0, 255), WinRGB(255, 255, 0), 0);
    fill->Colors()->SetPenWidth(3);
    SetSelectedPaletteIndex(0);

    QuarvoPtr<TYClass_GraphicSign> dest = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    // Comparing the saved bytes covers each stored property at once, also those that have no check
    // of their own here.
    TQuarvoStream before;
    dest->SaveQuarvoClassToStream(before);
    palette->SetAssignBackColor(false);
    palette->SetAssignSignColor(false);
    // With both switches off and a symbol as target nothing is left to assign, hence false.
    EXPECT_FALSE(palette->SelectedGraphicSignToSign(*dest, YLOT_DrawSymbol));
    TQuarvoStream after;
    dest->SaveQuarvoClassToStream(after);
    EXPECT_TRUE(before.Bytes() == after.Bytes()) << "nothing changed";

    EXPECT_TRUE(palette->SelectedGraphicSignToSign(*dest, YLOT_DrawPolyLine));
    EXPECT_EQ(dest->SignDefs()->SignType(), FTYL_Vector);
    EXPECT_EQ(dest->MainSignIndex(), 12);
    EXPECT_EQ(dest->Colors()->PenWidth(), 3);
    EXPECT_FALSE(dest->Colors()->UserDefined());

    palette->SetAssignBackColor(true);
    // A new target, so that the vector sign assigned to dest above cannot blur what a symbol
    // receives.
    QuarvoPtr<TYClass_GraphicSign> symbolFill = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    EXPECT_TRUE(palette->SelectedGraphicSignToSign(*symbolFill, YLOT_DrawSymbol));
    EXPECT_EQ(symbolFill->SignDefs()->SignType(), FTYL_Brush) << "a symbol takes no vector sign";
    EXPECT_TRUE(symbolFill->Colors()->UserDefined());
    EXPECT_EQ(symbolFill->Colors()->BackColor(), fill->Colors()->BackColor());
    EXPECT_EQ(symbolFill->Colors()->SignColor(), 0u) << "the sign colour stays without its switch";

    // The palette has one fill, so index 4 selects none and the call must refuse even for a target
    // that takes everything.
    SetSelectedPaletteIndex(4);
    EXPECT_FALSE(palette->SelectedGraphicSignToSign(*dest, YLOT_DrawPolyLine));
}

// The colour of each pixel that differs from white, counted.
int NonWhitePixels(const QImage& Image)
{
    int n = 0;
    // The mask drops the alpha byte, so 0xFFFFFFFF and 0x00FFFFFF both count as white.
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if ((Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

TEST_F(UserPalettes, CellsOutsideTheEntriesStayWhite)
{
    LoadUserPalettes();
    TYClass_ColorPalette* colors = ActiveUserPalette()->ColorPalette();
    colors->AddColor(QStringLiteral("Red"), WinRGB(255, 0, 0));
    colors->AddColor(QStringLiteral("Green"), WinRGB(0, 255, 0));
    // The entry of the new palette plus two gives the indexes 0 to 2, so 5 and -1 below lie
    // outside on either side.
    ASSERT_EQ(colors->Count(), 3);
    auto cell = [](TSignStyle Style, int Index) {
        TQuarvoImageDC dc(QSize(40, 20), 96);
        // The dark ground makes the white checks mean something: 0 pixels that differ from white
        // shows that DrawCell itself cleared the whole cell.
        dc.FillRect(TIntRect{0, 0, 40, 20}, TQuarvoBrush::Solid(WinRGB(9, 9, 9)));
        UserPalettesReg()->DrawCell(dc, Style, QString(), QString(), QString(), Index, false,
                                    QRect(0, 0, 40, 20));
        // The copy is made while the device is still alive, since dc ends with this call.
        return dc.Finish().copy();
    };
    EXPECT_EQ(NonWhitePixels(cell(sbsUsrColor, 5)), 0);
    EXPECT_EQ(NonWhitePixels(cell(sbsUsrColor, -1)), 0);
    EXPECT_EQ(NonWhitePixels(cell(sbsFont, 0)), 0) << "a kind without preview";
    // Three pixels tell the layers apart: (0, 0) is the white border, (1, 1) the black frame and
    // (20, 10) the colour itself.
    const QImage red = cell(sbsUsrColor, 1);
    EXPECT_EQ(red.pixel(20, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(red.pixel(1, 1) & 0xFFFFFF, 0x000000u) << "the black frame one pixel inside";
    EXPECT_EQ(red.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GT(NonWhitePixels(cell(sbsUsrLine, 0)), 20);
    EXPECT_GT(NonWhitePixels(cell(sbsUsrFont, 0)), 5);
    // Inside the border are 38 by 18 = 684 pixels, so more than 300 calls for a filled area; an
    // outline alone would have far fewer.
    EXPECT_GT(NonWhitePixels(cell(sbsBitMap, 1)), 300) << "the solid brush";
    EXPECT_GT(NonWhitePixels(cell(sbsLine, 1)), 20);
    EXPECT_EQ(NonWhitePixels(cell(sbsVector, 0)), 0) << "no sign registry: no entries";
}

}  // namespace
