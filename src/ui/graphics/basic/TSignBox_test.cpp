/*
 * Drives the sign box and the GDI combo box as real widgets, with mouse clicks, key presses and
 * hand-sent signals, and checks index, signals and drawn pixels. The first fixture builds a box of
 * seven signs in three columns, so the expected cells follow from index = column + row * 3. The
 * second covers the combo box's lists of colours, character sets, fonts and brushes, and replaces
 * the colour dialog by a function so that nothing waits for a user. Spies are created after the
 * setup, so they count just the steps under test.
 */
#include "ui/graphics/basic/TSignBox.h"

#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "ui/graphics/basic/GraphicWidgetsTestFixture_test.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

class SignPickers : public GraphicWidgetsFixture {
protected:
    // A box of the library's seven signs, three columns and four visible rows.
    void MakeBox(TSignBox& Box)
    {
        Box.resize(240, 200);
        Box.SetSignTable(QStringLiteral("QUARDEF"));
        // The order of these setters is free, since each refreshes the box; an index set before
        // them would be lost.
        Box.SetColRowCnt(3, 4);
        Box.SetSgnStyle(sbsVector);
        Box.show();
        // Clicks and grabs need a window that is laid out and shown. A failed ASSERT leaves this
        // helper but not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    }
    // Works in viewport coordinates, so the cell has to be scrolled into view.
    static void ClickCell(TSignBox& Box, int Column, int Row)
    {
        const QRect r = Box.SgnGrid()->CellRect(Column, Row);
        QTest::mouseClick(Box.SgnGrid()->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(SignPickers, TheGridHoldsARowMoreThanItShows)
{
    TSignBox box;
    MakeBox(box);
    EXPECT_EQ(box.EntryCount(), 7);
    // Seven signs fill 3 rows, but four visible rows plus one make 5.
    EXPECT_EQ(box.SgnGrid()->model()->rowCount(), 5);
    EXPECT_EQ(box.SgnGrid()->model()->columnCount(), 3);
    // The cell sizes of the border panel.
    const int scroll = box.SgnGrid()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(box.SgnGrid()->columnWidth(0), (box.SgnGridBorder()->width() - scroll - 4) / 3 - 1);
    // The first 4 is one pixel for each visible row, the second the fixed margin, and the divisor
    // the row count.
    EXPECT_EQ(box.SgnGrid()->rowHeight(0), (box.SgnGridBorder()->height() - 4 - 4) / 4);
    EXPECT_EQ(box.SgnGridBorder()->height(), box.height() - box.SgnCBN()->sizeHint().height() - 10);

    // Cells are drawn: the first row shows the pattern of the signs.
    const QImage shot = box.SgnGrid()->viewport()->grab().toImage();
    // Column 1 of row 0 is entry 1, the library's second sign.
    const QRect sand = box.SgnGrid()->CellRect(1, 0);
    int dark = 0;
    for (int y = sand.top(); y <= sand.bottom(); ++y)
        for (int x = sand.left(); x <= sand.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) ++dark;
    // A handful of dark pixels proves that something was drawn, without tying the test to an exact
    // pattern.
    EXPECT_GT(dark, 3);
}

TEST_F(SignPickers, ClicksSelectEntriesAndEmptyCellsNothing)
{
    TSignBox box;
    MakeBox(box);
    QSignalSpy changes(&box, &TSignBox::OnSgnChange);
    // 1 + 1 * 3 is entry 4, so the list must show the name of the fifth sign.
    ClickCell(box, 1, 1);
    EXPECT_EQ(box.SgnIndex(), 4);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box.SgnCBN()->currentText(), u"Peat");

    ClickCell(box, 2, 2);  // the eighth cell: there are seven signs
    EXPECT_EQ(box.SgnIndex(), 4);
    EXPECT_EQ(changes.count(), 1);
    // Entry 4 lies in row 4 / 3 = 1, whereas the refused click was in row 2.
    EXPECT_EQ(box.SgnGrid()->currentIndex().row(), 1) << "the selection went back";

    QSignalSpy doubles(&box, &TSignBox::OnSgnDblClick);
    const QPoint first = box.SgnGrid()->CellRect(0, 0).center();
    // The view reports a double click just for the cell that it last saw pressed, hence the press
    // before it.
    QTest::mousePress(box.SgnGrid()->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(box.SgnGrid()->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(doubles.count(), 1);
}

TEST_F(SignPickers, TheIndexStaysWithinTheEntries)
{
    TSignBox box;
    MakeBox(box);
    // 5 / 3 gives row 1, and 5 % 3 gives column 2.
    box.SetSgnIndex(5);
    EXPECT_EQ(box.SgnIndex(), 5);
    EXPECT_EQ(box.SgnGrid()->currentIndex().row(), 1);
    EXPECT_EQ(box.SgnGrid()->currentIndex().column(), 2);
    // The count is one past the last valid index, 6.
    box.SetSgnIndex(box.EntryCount());
    EXPECT_EQ(box.SgnIndex(), 0);
    box.SetSgnIndex(-3);
    EXPECT_EQ(box.SgnIndex(), 0);
    box.SetSgnStyle(sbsUniqueColor);
    EXPECT_EQ(box.EntryCount(), 0) << "the picker has no unique colours";
}

TEST_F(SignPickers, AChosenNameSelectsTheFirstSignOfThatName)
{
    TSignBox box;
    MakeBox(box);
    QSignalSpy changes(&box, &TSignBox::OnSgnChange);
    QComboBox* names = box.SgnCBN();
    EXPECT_EQ(names->count(), 7);
    EXPECT_EQ(names->itemText(0), u"Clay") << "sorted";
    // Both "Sand" items (signs 2 and 4) choose the first.
    const int second = names->findText(QStringLiteral("Sand")) + 1;
    ASSERT_EQ(names->itemText(second), u"Sand");
    names->setCurrentIndex(second);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice; the test
    // sends it by hand.
    emit names->activated(second);
    // The later "Sand" is entry 3, but the lookup by name ends at entry 1.
    EXPECT_EQ(box.SgnIndex(), 1);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(SignPickers, UserPaletteKindsShowTheActivePalettesEntries)
{
    // The colour goes into the shared active palette before the box exists, so the box's own
    // refresh finds it.
    ActiveUserPalette()->ColorPalette()->AddColor(QStringLiteral("Red"), WinRGB(255, 0, 0));
    TSignBox box;
    box.resize(200, 160);
    box.SetColRowCnt(2, 3);
    box.SetSgnStyle(sbsUsrColor);
    EXPECT_EQ(box.EntryCount(), 2);
    // Two entries in two columns need one row; three visible rows plus one raise that to 4.
    EXPECT_EQ(box.SgnGrid()->model()->rowCount(), 4);
    QStringList names;
    for (int i = 0; i < box.SgnCBN()->count(); ++i)
        names << box.SgnCBN()->itemText(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Red"), QStringLiteral("untitled")}));
}

// ---- The combo box ------------------------------------------------------------------------------

class GDIComboBoxes : public GraphicWidgetsFixture {
protected:
    // The dialog function of a test captures its local variables by reference, so it must not
    // remain installed after the test body has ended.
    ~GDIComboBoxes() override { SetQuarvoColorDialog({}); }
};

TEST_F(GDIComboBoxes, ColourListsStartWithTheIndividualColour)
{
    TQuarvoGDIComboBox box;
    box.resize(160, 24);
    box.SetColTab(QStringLiteral("QUARDEF"));
    box.SetGDIStyle(sbsColor);
    const int colours = QuarvoSgnReg()->GetColorCount(QStringLiteral("QUARDEF"));
    ASSERT_GT(colours, 1);
    // Item 0 is the individual colour, so table colour n stands at item n + 1.
    EXPECT_EQ(box.count(), colours + 1);
    const TWinColor known = QuarvoSgnReg()->GetColorByIndex(QStringLiteral("QUARDEF"), 1);
    box.SetGDIColor(known);
    EXPECT_EQ(box.currentIndex(), QuarvoSgnReg()->GetColorIndexByColor(QStringLiteral("QUARDEF"), known) + 1);
    EXPECT_EQ(box.GDIColor(), known);

    const TWinColor odd = WinRGB(17, 34, 51);
    box.SetGDIColor(odd);
    EXPECT_EQ(box.currentIndex(), 0);
    // The individual colour has no place in the table: the item is 0, but the table index is -1.
    EXPECT_EQ(box.GDIIndex(), -1);
    EXPECT_EQ(box.GDIColor(), odd);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.grab().toImage();
    // With a width of 160 and a height of 24 this is the point (20, 12), inside the colour swatch.
    // The mask below removes alpha from the comparison.
    const QPoint swatch(box.width() / 8, box.height() / 2);
    EXPECT_EQ(shot.pixel(swatch) & 0xFFFFFF, WinColorToQColor(odd).rgb() & 0xFFFFFF);

    box.SetGDIIndex(colours + 5);
    EXPECT_EQ(box.GDIIndex(), 0) << "outside the entries: 0";
    box.SetCustomColorStyle(false);
    EXPECT_EQ(box.count(), colours);
}

TEST_F(GDIComboBoxes, ACancelledColourDialogKeepsTheColourAndSendsNothing)
{
    int asked = 0;
    bool answer = false;
    // Counts its calls and changes the colour when told to accept, which lets one test cover both
    // cancel and OK.
    SetQuarvoColorDialog([&](QWidget*, TWinColor& Color, std::array<TWinColor, 16>&) {
        ++asked;
        if (answer) Color = WinRGB(1, 2, 3);
        return answer;
    });
    TQuarvoGDIComboBox box;
    box.SetGDIStyle(sbsColor);
    box.SetGDIColor(WinRGB(9, 9, 9));
    QSignalSpy selects(&box, &TQuarvoGDIComboBox::GDISelect);
    // Item 0 opens the dialog; as the answer is still false, neither the colour nor the signal
    // count may change.
    emit box.activated(0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(selects.count(), 0);
    EXPECT_EQ(box.GDIColor(), WinRGB(9, 9, 9));

    answer = true;
    // The Return key on the individual colour opens the dialog too, this time with an accepted
    // answer.
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(selects.count(), 1);
    EXPECT_EQ(box.GDIColor(), WinRGB(1, 2, 3));

    emit box.activated(1);  // a table colour: no dialog
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(selects.count(), 2);
}

TEST_F(GDIComboBoxes, CharacterSetsNeverHoldTheMacintoshSet)
{
    TQuarvoGDIComboBox box;
    box.SetCharSetFontName(QStringLiteral("DejaVu Sans"));
    box.SetGDIStyle(sbsCharSet);
    QList<int> sets;
    for (int i = 0; i < box.count(); ++i)
        sets << box.itemData(i).toInt();
    EXPECT_FALSE(sets.contains(77));
    EXPECT_EQ(QSet<int>(sets.begin(), sets.end()).size(), sets.size()) << "each set once";
    // The list depends on the fonts installed, so it may be empty, and these checks are then
    // skipped.
    if (!sets.isEmpty()) {
        box.SetCharSet(sets.last());
        EXPECT_EQ(box.CharSet(), sets.last());
        // The default set, which the font does not list, shows no entry
        // (not the list's first) and reads back as itself.
        box.SetCharSet(1);
        EXPECT_EQ(box.currentIndex(), -1);
        EXPECT_EQ(box.CharSet(), 1);
    }
    TQuarvoGDIComboBox empty;
    empty.SetGDIStyle(sbsCharSet);
    empty.setCurrentIndex(-1);
    // Without a current item the box reports set 1.
    EXPECT_EQ(empty.CharSet(), 1);
}

TEST_F(GDIComboBoxes, FontsAndStylesFillTheirOwnLists)
{
    TQuarvoGDIComboBox fonts;
    fonts.SetGDIStyle(sbsFont);
    EXPECT_GT(fonts.count(), 0);
    // The name is given in capitals to show that the lookup ignores case.
    fonts.SetGDIFontName(fonts.itemText(0).toUpper());
    EXPECT_EQ(fonts.currentIndex(), 0);
    // A font list has no colour and answers 0.
    EXPECT_EQ(fonts.GDIColor(), 0u);

    TQuarvoGDIComboBox brushes;
    brushes.SetGDIStyle(sbsBitMap);
    EXPECT_EQ(brushes.count(), QuarvoBrushStylePalette()->Count());
    brushes.SetGDIIndex(3);
    EXPECT_EQ(brushes.GDIIndex(), 3);
    TQuarvoGDIComboBox palette;
    palette.SetGDIStyle(sbsUsrFill);
    EXPECT_EQ(palette.count(), 0) << "the user-palette kinds have no entries here";
}

}  // namespace
