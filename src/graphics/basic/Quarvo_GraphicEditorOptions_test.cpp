/*
 * Checks how the process-wide graphic editor options are read from the settings store and written
 * back to it. The fixture sets the options to their defaults before and after each test and gives
 * it a store in a temporary tree. One test feeds single values through ReadWith and looks at what
 * the program then holds, another does so for the text "Scale" under a German locale. The last one
 * saves changed options, resets them in memory and reads them again, so that what it compares must
 * have passed through the store.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

namespace {

// Ends in a backslash; the section name is passed to the Reg calls as an argument of its own.
const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN\\");

class GraphicEditorOptionsTest : public ::testing::Test {
protected:
    // The options outlive a test because they belong to the process, so both ends of the fixture's
    // life assign the defaults.
    GraphicEditorOptionsTest() { GraphicEditorOptions() = TGraphicEditorOptions(); }
    ~GraphicEditorOptionsTest() override { GraphicEditorOptions() = TGraphicEditorOptions(); }
    // Reads the options after storing one value (integers as integers,
    // texts as texts), starting from the defaults.
    const TGraphicEditorOptions& ReadWith(const QString& Section, const QString& Name, const QVariant& Stored)
    {
        // Values of earlier calls in the same section would otherwise be read along with the new
        // one, such as an "UndoStepCount" of 20 while "MarkerWide" is looked at.
        RegEraseSection(kKey, Section);
        if (Stored.typeId() == QMetaType::QString)
            RegWriteString(kKey, Section, Name, Stored.toString());
        else
            RegWriteInteger(kKey, Section, Name, Stored.toInt());
        // Resetting comes after the store is filled and before the read, so that "keeps the
        // current value" means the default: a stored 25 gives 6 here, not the 21 of another case.
        GraphicEditorOptions() = TGraphicEditorOptions();
        ReadGraphicEditorOptions();
        // The reference is to the process-wide set itself, so the next call changes what it shows.
        return GraphicEditorOptions();
    }
    // Declared before Store, whose initializer asks Tree for a path; members are built in this
    // order and destroyed in the reverse one.
    ConfigTest::TempTree Tree;
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
};

TEST_F(GraphicEditorOptionsTest, ValuesOutOfRangeKeepTheCurrentOneOrReadAsTheirFallback)
{
    const QString g = QStringLiteral("Graphic");
    const QString t = QStringLiteral("SectionTool");
    const struct {
        QString section, name;
        int stored;
        // One result type lets numbers, switches and colours share the table. The "MarkerWide"
        // rows pack two fields into one number: a rejected 2 leaves 3 and 4, which gives 304, and
        // an accepted 20 gives 2021.
        std::function<qint64(const TGraphicEditorOptions&)> read;
        qint64 expected;
    } cases[] = {
        // The program holds the count plus one; 25 and -1 keep the 5 steps.
        {g, "UndoStepCount", 25, [](auto& o) { return o.UndoStepCount; }, 6},
        {g, "UndoStepCount", -1, [](auto& o) { return o.UndoStepCount; }, 6},
        {g, "UndoStepCount", 0, [](auto& o) { return o.UndoStepCount; }, 1},
        {g, "UndoStepCount", 20, [](auto& o) { return o.UndoStepCount; }, 21},
        // Kilobytes, held in bytes.
        {g, "UndoStepMemory", 50, [](auto& o) { return o.UndoStepMemory; }, 5000 * 1024},
        {g, "UndoStepMemory", 500001, [](auto& o) { return o.UndoStepMemory; }, 5000 * 1024},
        {g, "UndoStepMemory", 100, [](auto& o) { return o.UndoStepMemory; }, 100 * 1024},
        {g, "MarkerWide", 2, [](auto& o) { return o.MarkerWide * 100 + o.MarkerWide1; }, 304},
        {g, "MarkerWide", 20, [](auto& o) { return o.MarkerWide * 100 + o.MarkerWide1; }, 2021},
        {g, "DXFExportScale", 0, [](auto& o) { return o.DXFExportScale; }, 1},
        {g, "DXFExportScale", 5, [](auto& o) { return o.DXFExportScale; }, 1},
        {g, "DXFExportScale", -2, [](auto& o) { return o.DXFExportScale; }, 1},
        {g, "DXFExportScale", 10, [](auto& o) { return o.DXFExportScale; }, 10},
        {g, "DXFExportScale", 100, [](auto& o) { return o.DXFExportScale; }, 100},
        {t, "ConnectionBorder", 7, [](auto& o) { return o.ConnectionBorder; }, 1},
        {t, "ConnectionBorder", 0, [](auto& o) { return o.ConnectionBorder; }, 1},
        {t, "ConnectionBorder", 4, [](auto& o) { return o.ConnectionBorder; }, 4},
        // Booleans are 1 and 0; anything else keeps the default.
        {g, "ShowFrameIcons", 0, [](auto& o) { return qint64(o.ShowFrameIcons); }, 0},
        {g, "ShowFrameIcons", 2, [](auto& o) { return qint64(o.ShowFrameIcons); }, 1},
        {g, "AnchorPointColor", 0x123456, [](auto& o) { return qint64(o.AnchorPointColor); }, 0x123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(ReadWith(c.section, c.name, c.stored)), c.expected)
            << c.name.toStdString() << " " << c.stored;
}

TEST_F(GraphicEditorOptionsTest, TheScaleIsReadWithAPointWhateverTheLocale)
{
    // The process in a German locale, with a decimal comma everywhere.
    ConfigTest::ScopedFormatSettings format;
    const QLocale locale = QLocale();
    // Copied into a string, because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const QString w = QStringLiteral("WMFEMF");
    EXPECT_EQ(ReadWith(w, QStringLiteral("Scale"), QStringLiteral("2.5")).Scale, 2.5);
    EXPECT_EQ(ReadWith(w, QStringLiteral("Scale"), QStringLiteral("abc")).Scale, 1.0);
    // A comma is no decimal separator here even though the locale says so; the text counts as no
    // number and gives 1.0, not 2.5.
    EXPECT_EQ(ReadWith(w, QStringLiteral("Scale"), QStringLiteral("2,5")).Scale, 1.0);
    EXPECT_EQ(ReadWith(w, QStringLiteral("Scale"), QString()).Scale, 1.0);
    GraphicEditorOptions().Scale = 0.75;
    SaveGraphicEditorOptions();
    EXPECT_EQ(RegReadString(kKey, w, QStringLiteral("Scale"), QString()), QStringLiteral("0.75"));
    // A failed EXPECT does not leave the test, so both process-wide locales are put back after a
    // failure too.
    std::setlocale(LC_NUMERIC, numeric.c_str());
    QLocale::setDefault(locale);
}

TEST_F(GraphicEditorOptionsTest, SavedOptionsComeBackAndCustomColoursOneByOne)
{
    // A reference, so the assignments below are what the save writes, and the later read shows
    // through it.
    TGraphicEditorOptions& o = GraphicEditorOptions();
    o.UndoStepCount = 11;
    o.UndoStepMemory = 2048 * 1024;
    o.MarkerWide = 7;
    o.AutoSignScale = false;
    o.UseScale = true;
    o.ShowAnchorPoint = true;
    o.PropertyAlign = 3;
    o.ShowAlignLines = false;
    o.FixedSelectionColor = WinRGB(1, 2, 3);
    o.DXFExportScale = 100;  // the export dialog's, not the environment's
    SaveGraphicEditorOptions();
    EXPECT_EQ(RegReadInteger(kKey, QStringLiteral("Graphic"), QStringLiteral("UndoStepCount"), -9), 10);
    EXPECT_EQ(RegReadInteger(kKey, QStringLiteral("Graphic"), QStringLiteral("UndoStepMemory"), -9), 2048);
    // The default of -9 coming back shows that the save wrote no such entry.
    EXPECT_EQ(RegReadInteger(kKey, QStringLiteral("Graphic"), QStringLiteral("DXFExportScale"), -9), -9);
    o = TGraphicEditorOptions();
    ReadGraphicEditorOptions();
    EXPECT_EQ(o.UndoStepCount, 11);
    EXPECT_EQ(o.UndoStepMemory, 2048 * 1024);
    EXPECT_EQ(o.MarkerWide, 7);
    // The test set MarkerWide alone; the 8 was derived from the stored 7 while reading.
    EXPECT_EQ(o.MarkerWide1, 8);
    EXPECT_FALSE(o.AutoSignScale);
    EXPECT_TRUE(o.UseScale);
    EXPECT_TRUE(o.ShowAnchorPoint);
    EXPECT_EQ(o.PropertyAlign, 3);
    EXPECT_FALSE(o.ShowAlignLines);
    EXPECT_EQ(o.FixedSelectionColor, WinRGB(1, 2, 3));
    EXPECT_EQ(o.DXFExportScale, 1);
    // The defaults of the colours.
    const TGraphicEditorOptions fresh;
    EXPECT_EQ(fresh.DefaultSelectionColor, WinRGB(192, 192, 192));
    EXPECT_EQ(fresh.FixedSelectionColor, WinRGB(255, 167, 80));
    EXPECT_EQ(fresh.PositionPointColor, WinRGB(0, 0, 255));

    // The custom colours replace their section; an entry that is no integer
    // keeps its colour.
    const QString section = QStringLiteral("ColorDialogColors");
    // A name beyond "C15" shows that the section is replaced: it would survive if the sixteen
    // entries were just overwritten.
    RegWriteString(kKey, section, QStringLiteral("C20"), QStringLiteral("1"));
    for (int i = 0; i < 16; ++i)
        o.CustomColors[size_t(i)] = TWinColor(i * 1000);
    SaveColorDialogColors();
    EXPECT_EQ(RegReadString(kKey, section, QStringLiteral("C15"), QString()), QStringLiteral("15000"));
    EXPECT_EQ(RegReadString(kKey, section, QStringLiteral("C20"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    RegWriteString(kKey, section, QStringLiteral("C4"), QStringLiteral("blue"));
    RegWriteString(kKey, section, QStringLiteral("C5"), QStringLiteral("16777215"));
    // With every colour cleared, the white of entry 5 and the 15000 of entry 15 can come from the
    // store alone, while entry 4 gets a colour that the unreadable text must leave.
    o.CustomColors = {};
    o.CustomColors[4] = WinRGB(0, 0, 255);
    ReadGraphicEditorOptions();
    EXPECT_EQ(o.CustomColors[4], WinRGB(0, 0, 255));
    EXPECT_EQ(o.CustomColors[5], kWinWhite);
    EXPECT_EQ(o.CustomColors[15], 15000u);
}

}  // namespace
