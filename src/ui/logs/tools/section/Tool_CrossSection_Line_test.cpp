// The line tool window: nodes drawn on the map and edited in the grid, the
// reports to the section, the tools' enabling, and the line file.
#include "ui/logs/tools/section/Tool_CrossSection_Line.h"

#include "graphics/basic/TYL_DrawOptions.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"
#include "ui/logs/tools/section/SectionLineFile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace LogFramesTest;

namespace {

// Each test starts with three unplaced objects in a triangle and the window already bound to the
// section. Nodes added later through AddFreeNode or AddLinkedNode bypass the window, so tests that
// work through its grid or tools call SetCurrentSection again to make it take them up.
class LineTool : public SectionFixture {
protected:
    LineTool()
    {
        A = AddObject(1000, 1000, QStringLiteral("Demo 1"));
        B = AddObject(2000, 1500, QStringLiteral("Demo 2"));
        C = AddObject(3000, 1000, QStringLiteral("Demo 3"));
        // Beeps are counted instead of sounded, so a test can tell a refused input from an
        // accepted one.
        Window.OnBeep = [this] { ++Beeps; };
        Window.show();
        Window.SetCurrentSection(Section.get());
        // The pending show and layout events run first, because the pixel helpers depend on the
        // size of the map area.
        QApplication::processEvents();
    }
    QWidget* Area() const { return Window.Map()->Area(); }
    // The client pixel of a map pixel.
    QPoint Client(QPoint Map) const
    {
        // The map starts 20 pixels inside the area and moves against the scroll bars. At scroll 0
        // the map pixel (25, 25) is the client pixel (45, 45); at a horizontal scroll of 10 its X
        // is 35.
        return {Map.x() + 20 - Window.Map()->HorSB()->value(), Map.y() + 20 - Window.Map()->VerSB()->value()};
    }
    QPoint ClientOf(const TYClass_SectionObject* O) const
    {
        // MapPapX and MapPapY are only valid for the area size and zoom they were prepared with,
        // so they are renewed before each reading.
        PrepareSectionMap(*Section, Area()->size());
        return Client(QPoint(O->MapPapX, O->MapPapY));
    }
    void Click(QPoint ClientPoint)
    {
        // Both halves are sent, since the node is added and reported over a whole press and
        // release.
        QTest::mousePress(Area(), Qt::LeftButton, Qt::NoModifier, ClientPoint);
        QTest::mouseRelease(Area(), Qt::LeftButton, Qt::NoModifier, ClientPoint);
    }
    QString Cell(int Row, int Column) const
    {
        // A missing item reads as empty text, so an expected empty cell does not prove that the
        // item exists.
        const QTableWidgetItem* item = Window.Grid()->item(Row, Column);
        return item ? item->text() : QString();
    }
    // Types into a cell and commits it, as closing the cell's editor does.
    void Commit(int Row, int Column, const QString& Text) { Window.Grid()->item(Row, Column)->setText(Text); }
    int Nodes() const { return Section->SectionPoints()->Count(); }

    TTool_CrossSection_Line Window;
    TYClass_SectionObject *A, *B, *C;
    int Beeps = 0;
};

TEST_F(LineTool, PressesAddNodesAndTellTheSectionAtTheRelease)
{
    Window.SetTool(DrawLine);
    // A free spot: the first node fills the grid's one row, without a new row.
    const QPoint spot = Client(QPoint(25, 25));
    Click(spot);
    EXPECT_EQ(Nodes(), 1);
    EXPECT_EQ(Window.Grid()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QString());
    // The world coordinate of a pixel depends on the area size and the extent, so the expected
    // text is taken from the node and not written as a number.
    EXPECT_EQ(Cell(0, 1), SectionNodeCellText(Section->SectionPoints()->PointAt(0)->XCoord()));
    // A free node is reported at once, so that the graphic follows the line.
    EXPECT_EQ(TakeReports(), std::vector<Report>{kDimension});
    // The same spot twice: two equal nodes.
    Click(spot);
    // An ASSERT, because the next lines read the second node and would have nothing to read
    // without it.
    ASSERT_EQ(Nodes(), 2);
    EXPECT_EQ(Section->SectionPoints()->PointAt(0)->XCoord(), Section->SectionPoints()->PointAt(1)->XCoord());
    EXPECT_EQ(Window.Grid()->rowCount(), 2);
    // Discards the report of the second free node, so that the next check sees the press on the
    // object alone.
    TakeReports();
    // An object not yet in the section becomes a direct node, reported once.
    Click(ClientOf(B));
    ASSERT_EQ(Nodes(), 3);
    EXPECT_EQ(B->PositionType(), spt_direct);
    EXPECT_TRUE(Section->SectionPoints()->PointAt(2)->IsLinkedTo(B->ProjectID(), B->LocationID()));
    // Exactly 2000: the node takes the coordinate of the object and not the one worked out from
    // the pressed pixel, which would be rounded to the pixel grid.
    EXPECT_EQ(Section->SectionPoints()->PointAt(2)->XCoord(), 2000);
    EXPECT_EQ(Cell(2, 0), QStringLiteral("Demo 2"));
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_NewObject});
    // Pressed again, the placed object adds nothing and reports nothing.
    Click(ClientOf(B));
    EXPECT_EQ(Nodes(), 3);
    EXPECT_EQ(Window.Grid()->rowCount(), 3);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(LineTool, ProjectingNeedsALineAndRemovingNodesFallsBackToThePointer)
{
    // The line runs level at Y 800 from X 500 to 3500. All three objects, at X 1000, 2000 and
    // 3000, lie over it and so have a foot on it.
    AddFreeNode(500, 800);
    AddFreeNode(3500, 800);
    Window.SetCurrentSection(Section.get());
    EXPECT_TRUE(Window.ToolButton(DrawPrj)->isEnabled());
    Window.SetTool(DrawPrj);
    Click(ClientOf(B));
    EXPECT_EQ(B->PositionType(), spt_projection);
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_NewObject});
    // Pressed again the projection goes.
    Click(ClientOf(B));
    EXPECT_EQ(B->PositionType(), spt_none);
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_DeleteObject});
    Window.ST2SpeedPrjAllClick();
    EXPECT_EQ(A->PositionType(), spt_projection);
    EXPECT_EQ(B->PositionType(), spt_projection);
    EXPECT_EQ(C->PositionType(), spt_projection);
    // Three objects were placed by one click, yet the section hears of it once.
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_NewObject});
    // One node left: the projections go with the line, the tool is the pointer.
    Window.Grid()->setCurrentCell(1, 1);
    Window.ST2BTDelPunktClick();
    EXPECT_EQ(Nodes(), 1);
    EXPECT_EQ(B->PositionType(), spt_none);
    EXPECT_EQ(Window.ActPntType(), Zeiger);
    EXPECT_TRUE(Window.ToolButton(Zeiger)->isChecked());
    EXPECT_FALSE(Window.ToolButton(DrawPrj)->isEnabled());
    EXPECT_FALSE(Window.ST2SpeedPrjAll->isEnabled());
    EXPECT_FALSE(Window.ST2BtSaveLine->isEnabled());
    // The lost node and the three lost projections together make a single report.
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_DeleteObject});
}

TEST_F(LineTool, AGridCellCommitsOnceWhenItsEditorCloses)
{
    AddLinkedNode(A);
    AddFreeNode(2500, 2000);
    AddFreeNode(3500, 800);
    // The nodes went straight into the section, so the distances along the line are worked out
    // before C is projected onto it.
    Section->CalcSectionPointsDistance();
    // C projects onto the second segment, and still does after the edit.
    ASSERT_TRUE(Section->CheckVerticalIntersection(*C));
    Window.SetCurrentSection(Section.get());
    // The cases run in this order on one section and each starts from what the last one left. X
    // stays 2600 in the cases after the second because the second put it there, so moving or
    // removing a case changes what the later ones must expect.
    const struct {
        const char* Name;
        // Row 0 is the node linked to A, row 1 the free node at (2500, 2000). Column 1 holds X and
        // column 2 holds Y.
        int Row, Column;
        // A comma counts as the decimal sign: "900,5" must give 900.5, while "4,5,6" and "1e3" are
        // refused and leave the node as it was.
        QString Text;
        int Beeps;
        std::vector<Report> Reports;
        double X, Y;
        // The expected placements of the two objects; inside the loop c.A is the expectation and A
        // the object itself.
        TSectionPositionType A, C;
    } cases[] = {
        {"the same X again: nothing",
         1,
         1,
         SectionNodeCellText(2500),
         0,
         {},
         2500,
         2000,
         spt_direct,
         spt_projection},
        {"a new X keeps the projection on the final line",
         1,
         1,
         QStringLiteral("2600"),
         0,
         {kDimension},
         2600,
         2000,
         spt_direct,
         spt_projection},
        {"an emptied cell beeps and still reports",
         1,
         2,
         QString(),
         1,
         {kDimension},
         2600,
         2000,
         spt_direct,
         spt_projection},
        {"three numbers beep, the node stays",
         1,
         2,
         QStringLiteral("4,5,6"),
         1,
         {kDimension},
         2600,
         2000,
         spt_direct,
         spt_projection},
        {"an exponent is no number",
         1,
         1,
         QStringLiteral("1e3"),
         1,
         {kDimension},
         2600,
         2000,
         spt_direct,
         spt_projection},
        {"a linked node moved off its object lets it go",
         0,
         1,
         QStringLiteral("900,5"),
         0,
         {socfl_DeleteObject},
         900.5,
         1000,
         spt_none,
         spt_projection},
        {"moved onto an object it links it again",
         0,
         1,
         QStringLiteral("1000"),
         0,
         {socfl_NewObject},
         1000,
         1000,
         spt_direct,
         spt_projection},
    };
    for (const auto& c : cases) {
        // Set back for each case, since the expected number is that of one commit and not a
        // running sum.
        Beeps = 0;
        Commit(c.Row, c.Column, c.Text);
        const TYClass_SectionPoint* node = Section->SectionPoints()->PointAt(c.Row);
        EXPECT_EQ(Beeps, c.Beeps) << c.Name;
        // Taken once in each case; a report left over here would show up in the next one.
        EXPECT_EQ(TakeReports(), c.Reports) << c.Name;
        EXPECT_EQ(node->XCoord(), c.X) << c.Name;
        EXPECT_EQ(node->YCoord(), c.Y) << c.Name;
        EXPECT_EQ(A->PositionType(), c.A) << c.Name;
        EXPECT_EQ(C->PositionType(), c.C) << c.Name;
        // The cell shows the node again, not what was typed.
        EXPECT_EQ(Cell(c.Row, c.Column), SectionNodeCellText(c.Column == 1 ? c.X : c.Y)) << c.Name;
    }
    // The last case put the node back on exactly (1000, 1000), so the link must be there again and
    // not just the coordinates.
    EXPECT_TRUE(Section->SectionPoints()->PointAt(0)->IsLinkedTo(A->ProjectID(), A->LocationID()));
}

TEST_F(LineTool, RemovingTheLineAsksFirst)
{
    AddLinkedNode(A);
    AddFreeNode(3000, 3000);
    Window.SetCurrentSection(Section.get());
    // The first round answers No and must leave nodes, placement and reports untouched; the second
    // answers Yes on the same line.
    Dialogs.Answer = mrNo;
    Window.ST2BTDelSchnittClick();
    EXPECT_EQ(Nodes(), 2);
    EXPECT_EQ(A->PositionType(), spt_direct);
    EXPECT_TRUE(TakeReports().empty());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));
    EXPECT_EQ(Dialogs.LastDefaultPos, 2);
    Dialogs.Answer = mrYes;
    Window.ST2BTDelSchnittClick();
    EXPECT_EQ(Nodes(), 0);
    EXPECT_EQ(A->PositionType(), spt_none);
    // An empty line still shows one grid row, the one that the first drawn node fills.
    EXPECT_EQ(Window.Grid()->rowCount(), 1);
    EXPECT_FALSE(Window.ST2BTDelSchnitt->isEnabled());
    // The whole line goes with one report, without a separate one for the object that was linked
    // to it.
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_RecalcAllObjects});
}

TEST_F(LineTool, TheLineFileGoesRoundExactly)
{
    // The file keeps five decimals. The first two nodes fit into that exactly; the third has an X
    // of -12.000005, which is written as -12.00001 and so shows the rounding.
    AddFreeNode(4500000.12345, 5500000.5);
    AddLinkedNode(B);
    AddFreeNode(-12.000005, 0.25);
    Window.SetCurrentSection(Section.get());
    const QString file = File(QStringLiteral("line.lin"));
    Window.SaveLineToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The lines are split at the line feed and trimmed afterwards, so the check holds for either
    // kind of line ending.
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    std::vector<QByteArray> trimmed;
    for (const QByteArray& l : lines)
        trimmed.push_back(l.trimmed());
    // The layout is a leading "1", one vertex to a line with X before Y, and END twice.
    EXPECT_EQ(trimmed, (std::vector<QByteArray>{"1", "4500000.12345 5500000.50000", "2000.00000 1500.00000",
                                                "-12.00001 0.25000", "END", "END"}));
    std::vector<double> before;
    for (const TYClass_SectionPoint* p : Section->SectionPoints()->Points())
        before.insert(before.end(), {p->XCoord(), p->YCoord()});
    // Loaded back, the nodes are those the file holds, and B is on it again.
    B->SetPositionType(spt_none);
    // B was set to unplaced just before, so its direct placement below can only come from the
    // loading.
    ASSERT_TRUE(Window.LoadLineFromFile(file));
    std::vector<double> after;
    for (const TYClass_SectionPoint* p : Section->SectionPoints()->Points())
        after.insert(after.end(), {p->XCoord(), p->YCoord()});
    // The list holds X and Y in turn, so index 4 is the X of the third node, the one value that
    // the five decimals changed.
    before[4] = -12.00001;
    EXPECT_EQ(after, before);
    EXPECT_EQ(B->PositionType(), spt_direct);
    EXPECT_TRUE(Section->SectionPoints()->PointAt(1)->IsLinkedTo(B->ProjectID(), B->LocationID()));
    EXPECT_EQ(Window.Grid()->rowCount(), 3);
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_RecalcAllObjects});
    // Saved again, the file is the same to the byte.
    const QString again = File(QStringLiteral("again.lin"));
    Window.SaveLineToFile(again);
    QFile g(again);
    // The first file is still open and was read to its end above; without the reset its second
    // reading would give nothing. The two files can be equal because the loaded values are already
    // rounded to five decimals.
    ASSERT_TRUE(f.reset() && g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), f.readAll());
}

TEST_F(LineTool, AFileThatIsNoLineLeavesTheLineAndThePlacements)
{
    AddLinkedNode(A);
    AddFreeNode(2500, 2000);
    AddFreeNode(3500, 800);
    Section->CalcSectionPointsDistance();
    ASSERT_TRUE(Section->CheckVerticalIntersection(*C));
    Window.SetCurrentSection(Section.get());
    // Each text is wrong in one respect only. "no END", for instance, has two good vertices, so
    // nothing but the missing end can refuse it, and "nan" has a good first vertex, so a loader
    // that took nodes while reading would be caught.
    const struct {
        const char* Name;
        QByteArray Text;
    } cases[] = {{"text", "1\nnorth east\nEND\nEND\n"},
                 {"one vertex", "1\n10.0 20.0\nEND\nEND\n"},
                 {"nan", "1\n10.0 20.0\nnan 5.0\nEND\nEND\n"},
                 {"an exponent", "1\n10.0 20.0\n1e3 5.0\nEND\nEND\n"},
                 {"no END", "1\n10.0 20.0\n30.0 40.0\n"},
                 {"empty", ""},
                 {"three numbers", "1\n10.0 20.0 30.0\n40.0 50.0\nEND\nEND\n"}};
    for (const auto& c : cases) {
        const QString file = File(QString::fromLatin1(c.Name) + QStringLiteral(".lin"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Text);
        // Closed before loading, so that the whole text is on the disk when the window reads it.
        f.close();
        // Cleared for each file, since each refusal must show exactly one message.
        Dialogs.Shown.clear();
        EXPECT_FALSE(Window.LoadLineFromFile(file)) << c.Name;
        // The three old nodes must survive, so the file has to be judged in full before the line
        // is replaced.
        EXPECT_EQ(Nodes(), 3) << c.Name;
        EXPECT_EQ(A->PositionType(), spt_direct) << c.Name;
        EXPECT_EQ(C->PositionType(), spt_projection) << c.Name;
        EXPECT_EQ(Dialogs.Shown.size(), 1) << c.Name;
    }
    // A file that is not there: message 1686.
    Dialogs.Shown.clear();
    EXPECT_FALSE(Window.LoadLineFromFile(File(QStringLiteral("missing.lin"))));
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.front().contains(QStringLiteral("Unable to open file")))
        << Dialogs.Shown.front().toStdString();
    EXPECT_EQ(Nodes(), 3);
    // Nothing was taken since the start of the test, so this covers all the refused files and the
    // missing one together.
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(LineTool, TheMapZoomsByTwoUpTo128AroundTheMouse)
{
    // The extent is set by hand, so that the numbers do not depend on where the three objects lie.
    Section->MinSectionXCoord = 0;
    Section->MaxSectionXCoord = 1000;
    Section->MinSectionYCoord = 0;
    Section->MaxSectionYCoord = 500;
    TSectionOverviewMap& map = *Window.Map();
    // From factor 1 at scroll 0, the map point (100, 100) stays under the mouse.
    map.ZoomAt(YLOT_ZoomIn, QPoint(120, 120));
    EXPECT_EQ(Section->MapScaleFactor, 2);
    // The mouse at 120 is 100 pixels into the map behind the 20 pixel margin. At factor 2 that
    // point lies at 200, and 200 + 20 - 100 puts it back at 120, hence a scroll of 100.
    EXPECT_EQ(map.HorSB()->value(), 100);
    EXPECT_EQ(map.VerSB()->value(), 100);
    map.ShowAll();
    EXPECT_EQ(Section->MapScaleFactor, 1);
    EXPECT_EQ(map.HorSB()->value(), 0);
    // Seven zoom-ins reach 128 (2 to the 7th); the eighth keeps it.
    for (int i = 1; i <= 8; ++i) {
        map.ZoomAt(YLOT_ZoomIn, QPoint(20, 20));
        // For i = 3 this expects 8, for i = 7 it expects 128, and for i = 8 the 256 is cut to 128.
        EXPECT_EQ(Section->MapScaleFactor, std::min(1 << i, 128)) << i;
    }
    map.ShowAll();
    map.ZoomAt(YLOT_ZoomOut, QPoint(20, 20));
    // Factor 1 is the lower end: zooming out from the full view changes nothing.
    EXPECT_EQ(Section->MapScaleFactor, 1);
    // The wheel: towards the user zooms in, away zooms out, at the mouse.
    auto wheel = [&](int Delta, QPoint At) {
        // Only the vertical angle is filled in; 120 is one notch of a usual wheel.
        QWheelEvent e(At, Area()->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(Area(), &e);
        // sendEvent delivers at once, so the flag already tells whether the map took the event.
        return e.isAccepted();
    };
    EXPECT_TRUE(wheel(-120, QPoint(40, 40)));
    EXPECT_EQ(Section->MapScaleFactor, 2);
    EXPECT_TRUE(wheel(120, QPoint(40, 40)));
    EXPECT_EQ(Section->MapScaleFactor, 1);
    // Outside the box the wheel is not the map's.
    EXPECT_FALSE(wheel(-120, QPoint(-5, 40)));
    EXPECT_EQ(Section->MapScaleFactor, 1);
}

TEST_F(LineTool, TheMapPixelsFollowTheHemisphere)
{
    Section->MinSectionXCoord = 0;
    Section->MaxSectionXCoord = 1000;
    Section->MinSectionYCoord = 0;
    Section->MaxSectionYCoord = 500;
    TYClass_SectionObject* o = AddObject(250, 100, QStringLiteral("P"));
    // With 20 pixels of margin on each side, 1040 by 540 leaves 1000 by 500 for an extent of the
    // same size, so one pixel is one unit. In the north Y runs upwards, and 500 - 100 gives 400.
    PrepareSectionMap(*Section, QSize(1040, 540));
    EXPECT_EQ(QPoint(o->MapPapX, o->MapPapY), QPoint(250, 400));
    const TSectionXY north = SectionMapToWorld(*Section, QPoint(250, 400));
    EXPECT_DOUBLE_EQ(north.X, 250);
    EXPECT_DOUBLE_EQ(north.Y, 100);
    Section->SectionParams()->SetSouthernHemisphere(true);
    // The stored pixels change only when the map is prepared again, not when the hemisphere is
    // set.
    PrepareSectionMap(*Section, QSize(1040, 540));
    EXPECT_EQ(QPoint(o->MapPapX, o->MapPapY), QPoint(250, 100));
    // A node near the top of the map lies near the extent's minimum Y.
    EXPECT_DOUBLE_EQ(SectionMapToWorld(*Section, QPoint(250, 2)).Y, 2);
}

TEST_F(LineTool, HidingKeepsThePlaceInTheSectionAndLetsItGo)
{
    Window.Map()->HorSB()->setValue(64);
    Window.move(40, 30);
    Window.hide();
    EXPECT_EQ(Window.CurrentSection(), nullptr);
    EXPECT_EQ(Section->MapScrollX, 64);
    EXPECT_GT(Section->ToolScreenRect.width(), 0);
    // Unbound, the window does nothing.
    Window.ST2SpeedPrjAllClick();
    Window.ST2BTDelSchnittClick();
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // Moved away from 64, so that the 64 found below must have come back from the section.
    Window.Map()->HorSB()->setValue(0);
    Window.show();
    Window.SetCurrentSection(Section.get());
    EXPECT_EQ(Window.Map()->HorSB()->value(), 64);
    EXPECT_EQ(Window.size(), Section->ToolScreenRect.size());
}

}  // namespace

namespace {

// The colour at a pixel of the painted map, as a name.
QString ColourAt(const QImage& Image, QPoint At)
{
    const QColor c = Image.pixelColor(At);
    if (c == QColor(255, 0, 0)) return QStringLiteral("red");
    if (c == QColor(128, 0, 128)) return QStringLiteral("purple");
    if (c == QColor(0, 128, 0)) return QStringLiteral("green");
    if (c == QColor(0, 0, 255)) return QStringLiteral("blue");
    if (c == QColor(0, 0, 0)) return QStringLiteral("black");
    if (c == QColor(255, 255, 255)) return QStringLiteral("white");
    // An unexpected colour comes back as its #rrggbb name, which makes a failed comparison
    // readable.
    return c.name();
}

TEST_F(LineTool, TheMapDrawsPlacementsLineAndSelectionInTheirColours)
{
    AddLinkedNode(A);
    AddFreeNode(3500, 800);
    Section->CalcSectionPointsDistance();
    // The call does more than check: it makes B a projection, which the purple rim below relies
    // on. C is left unplaced on purpose to give the black one.
    ASSERT_TRUE(Section->CheckVerticalIntersection(*B));
    Section->CalcMap();
    const QSize box(400, 300);
    QImage image(box, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it needs a known background, also for the checks
    // that nothing was drawn.
    image.fill(Qt::white);
    TSectionMapNames names;
    {
        // The painter lives in its own block, because it must have ended before the image is read
        // or filled again.
        QPainter p(&image);
        PaintSectionMap(*Section, p, box, 20, 20, true, {}, names);
    }
    // Turns the map pixel of an object into an image pixel with the offset of 20 passed to the
    // painting; D picks a spot on the symbol, (0, -3) being the top of the rim.
    auto at = [&](const TYClass_SectionObject* O, QPoint D) {
        return QPoint(20 + O->MapPapX, 20 + O->MapPapY) + D;
    };
    // The circles' rims: direct red, projected purple, unplaced black.
    EXPECT_EQ(ColourAt(image, at(A, QPoint(0, -3))), QStringLiteral("red"));
    EXPECT_EQ(ColourAt(image, at(C, QPoint(0, -3))), QStringLiteral("black"));
    EXPECT_EQ(ColourAt(image, at(B, QPoint(0, -3))), QStringLiteral("purple"));
    // The free node's square.
    const TYClass_SectionPoint* free = Section->SectionPoints()->PointAt(1);
    EXPECT_EQ(ColourAt(image, QPoint(20 + free->PapX + 2, 20 + free->PapY - 3)), QStringLiteral("green"));
    // In the objects window the selected object is red, the others black.
    image.fill(Qt::white);
    {
        QPainter p(&image);
        PaintSectionMap(*Section, p, box, 20, 20, false, {C}, names);
    }
    EXPECT_EQ(ColourAt(image, at(C, QPoint(0, -3))), QStringLiteral("red"));
    // A is still a direct object here, but this view colours by selection and not by placement.
    EXPECT_EQ(ColourAt(image, at(A, QPoint(0, -3))), QStringLiteral("black"));
    // An object on the box's edge is not drawn.
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // The offset cancels the X of A: 20 - MapPapX + MapPapX - 20 is 0 once the margin is left
        // out, so the offset is chosen to bring A to the left edge, and columns 0 and 1 must stay
        // white.
        PaintSectionMap(*Section, p, box, 20 - A->MapPapX, 20, false, {}, names);
    }
    EXPECT_EQ(ColourAt(image, QPoint(0, 20 + A->MapPapY - 3)), QStringLiteral("white"));
    EXPECT_EQ(ColourAt(image, QPoint(1, 20 + A->MapPapY - 3)), QStringLiteral("white"));
}

}  // namespace

namespace {

// A line file of another program: its first vertex on Demo 1, its second
// 0.009 beside Demo 2 (not on it: the distance must be below 0.009).
TEST_F(LineTool, ALoadedLineLinksTheObjectsItsVerticesLieOn)
{
    // QUARVO_TESTDATA is a string literal set by the build and is joined to the file name at
    // compile time.
    ASSERT_TRUE(Window.LoadLineFromFile(QStringLiteral(QUARVO_TESTDATA "/three-nodes.lin")));
    ASSERT_EQ(Nodes(), 3);
    EXPECT_EQ(A->PositionType(), spt_direct);
    EXPECT_TRUE(Section->SectionPoints()->PointAt(0)->IsLinkedTo(A->ProjectID(), A->LocationID()));
    // A distance of just 0.009 is already too far, so B stays unplaced and the vertex beside it
    // stays a free node without a name in the grid.
    EXPECT_EQ(B->PositionType(), spt_none);
    EXPECT_TRUE(Section->SectionPoints()->PointAt(1)->IsFree());
    EXPECT_EQ(Section->SectionPoints()->PointAt(2)->XCoord(), 3500.5);
    // The extent holds the line.
    EXPECT_GE(Section->MaxSectionXCoord, 3500.5);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Demo 1"));
    EXPECT_EQ(Cell(1, 0), QString());
    EXPECT_EQ(TakeReports(), std::vector<Report>{socfl_RecalcAllObjects});
}

}  // namespace
