// The ungenerate imports: the polyline dialog over small files (reading,
// cancelling, the warnings, placing with and without projection, adding,
// closing), its page preview as a picture, and the layer boundary dialog
// over a document with a cross section.
#include "ui/graphics/frames/DLG_GRF_ImportGOK.h"
#include "ui/graphics/frames/DLG_GRF_ImportPoly.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionParams.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/GrfPagePreview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace GraphicEditorTest;

namespace {

// Joins the name to the test data folder set at build time. LoadFile and the later checks of
// FileName and the tool tip use the same joined path, so those tests can compare strings directly.
QString Fixture(const char* Name)
{
    return QDir(QStringLiteral(QUARVO_TESTDATA)).filePath(QLatin1String(Name));
}

// Sends real key events to the line edit inside the spin edit, so the dialog reacts as it does to
// a user's typing. The old text is selected and deleted first; otherwise the new digits would be
// mixed with it. The spin edit must contain a QLineEdit, as the pointer is used unchecked.
void Type(TQuarvoSpinEdit* Edit, const QString& Text)
{
    QLineEdit* line = Edit->findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, Text);
}

// The progress window whose Cancel is pressed after a number of steps.
class CancellingWindow : public RecordingActionWindow {
public:
    // 0 means that this window never cancels by itself.
    int CancelAtStep = 0;
    void IncProgressPosition() override
    {
        RecordingActionWindow::IncProgressPosition();
        // The position is tested after the base class has handled the step. Once set here,
        // Cancelled stays true for the rest of the load.
        if (CancelAtStep > 0 && LastPosition >= CancelAtStep) Cancelled = true;
    }
};

// Gives each test a fresh document with the polyline dialog prepared on it, plus recorders for
// messages and a temporary folder for files written by the test.
class ImportDialogs : public GraphicEditorFixture {
protected:
    ImportDialogs()
    {
        Doc = NewDocument();
        Poly.Prepare(Doc.get());
    }
    // Gives null when the waiting element is not a polyline. Callers use the result unchecked, so
    // they rely on the file having produced lines.
    TYClass_DrawPolyLine* Pending(int Index) const
    {
        return dynamic_cast<TYClass_DrawPolyLine*>(Poly.NewPolylines()->ElementAt(Index));
    }
    // Turns the page coordinates into "X,Y" strings, so that one comparison covers the number,
    // order and position of the points and a failure prints them all.
    static QStringList PagePoints(const TYClass_DrawPolyLine* Line)
    {
        QStringList all;
        const TYClass_PolyPoints* points = Line->PolyPoints();
        for (int i = 0; i < points->Count(); ++i)
            all << QStringLiteral("%1,%2").arg(points->PointAt(i)->X()).arg(points->PointAt(i)->Y());
        return all;
    }
    // The QFile is closed when it goes out of scope, so the text is on disk before the caller
    // hands the returned path to LoadFile.
    QString Write(const QString& Name, const QByteArray& Text)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
        return path;
    }
    // With both origins at zero and the axes pointing right and down, a page coordinate is simply
    // file value * unit factor / Scale. At a Scale of 0.01 and a factor of 1, 10.5 becomes 1050,
    // the same as without projection.
    void UseProjection(double Scale)
    {
        TYClass_ProjectionParams* p = Doc->GraphicPage()->ProjectionParams();
        p->SetUseProjection(true);
        p->SetPaperPosX(0);
        p->SetPaperPosY(0);
        p->SetWorldPosX(0);
        p->SetWorldPosY(0);
        p->SetScaleX(Scale);
        p->SetScaleY(Scale);
        p->SetXDirectionRight(true);
        p->SetYDirectionDown(true);
    }

    RecordingDialogs Messages;
    QTemporaryDir Dir;
    // Declared before the dialog, so it is destroyed after it; the dialog keeps working on this
    // document until its own end.
    QuarvoPtr<TYClass_Graphic> Doc;
    TDLG_GRF_ImportPoly Poly;
};

TEST_F(ImportDialogs, FilesAreReadPlacedAndCounted)
{
    struct TCase {
        const char* File;
        int Lines, PolyC, PntC;
        QStringList FirstLine;
    };
    const TCase cases[] = {
        // "  12  34.5" is X 12, Y 34.5; "1.5D3" is 1500; the second "END" does nothing.
        {"ids-and-exponents.lin", 2, 2, 4, {"1200,3450", "150000,100"}},
        // Without "END" the polyline stays open: in the list, not counted.
        {"without-end.lin", 1, 0, 3, {"0,0", "1050,300", "700,700"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        // Both files go through the same dialog. The second case expects one line and three
        // points, which holds only if loading drops the two lines and four points of the first.
        Poly.LoadFile(Fixture(c.File));
        // An assertion rather than an expectation, because Pending(0) is dereferenced below.
        ASSERT_EQ(Poly.NewPolylines()->Count(), c.Lines);
        // Points count as they are read, but a polyline counts only when its "END" arrives. That
        // is why the second file gives 3 points and 0 polylines although one line waits.
        EXPECT_EQ(Poly.UngResult.PolyC, c.PolyC);
        EXPECT_EQ(Poly.UngResult.PntC, c.PntC);
        // Without projection file units are centimetres: 10.5 is 1050.
        EXPECT_EQ(PagePoints(Pending(0)), c.FirstLine);
        EXPECT_EQ(Pending(0)->GetOutLine()->Color(), 255u) << "red while waiting";
        EXPECT_TRUE(Poly.BTNimmPl->isEnabled());
        EXPECT_EQ(Poly.FileName, Fixture(c.File));
        EXPECT_EQ(Poly.LBPntC->text(), QStringLiteral("Points: %1").arg(c.PntC));
    }
    // A missing or surplus "END" raises no message.
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

// The labels of what was read: the file's name (the path as its hint) and
// the extent of the file's values, the extent only while lines wait.
TEST_F(ImportDialogs, TheFileLabelsShowTheExtentOnlyWhileLinesWait)
{
    const QString file = Fixture("ids-and-exponents.lin");
    Poly.LoadFile(file);
    EXPECT_EQ(Poly.LBFileName->text(), QStringLiteral("ids-and-exponents.lin"));
    EXPECT_EQ(Poly.LBFileName->toolTip(), file);
    // Formats with the system locale and two decimals, so the comparison also holds where the
    // decimal sign is a comma.
    const auto shown = [](double Value) { return QLocale::system().toString(Value, 'f', 2); };
    // The extent is in the file's own units, before placing: the largest Y is 34.5 here, while the
    // same point lies at 3450 on the page. The largest X is the "1.5D3" of the file.
    const std::tuple<TQuarvoLabel*, const char*, double> extent[] = {{Poly.LBMinX, "Min-X: ", 0},
                                                                     {Poly.LBMaxX, "Max-X: ", 1500},
                                                                     {Poly.LBMinY, "Min-Y: ", 0},
                                                                     {Poly.LBMaxY, "Max-Y: ", 34.5}};
    for (const auto& [label, caption, value] : extent)
        EXPECT_EQ(label->text(), QLatin1String(caption) + shown(value));

    // Adding the lines ends the waiting, so the values disappear from the labels and only the
    // captions stay.
    Poly.BTNimmPlClick();
    for (const auto& [label, caption, value] : extent)
        EXPECT_EQ(label->text(), QLatin1String(caption)) << value;
    EXPECT_EQ(Poly.LBPntC->text(), QStringLiteral("Points: 0"));
}

TEST_F(ImportDialogs, TooManyPointsWarnOnceAndBadFilesLeaveNothing)
{
    // One polyline of 9000 points, 808 over the limit of 8192. The excess must give a single
    // message, not one per point, and the line itself still waits to be added.
    QByteArray text = "1\n";
    for (int i = 0; i < 9000; ++i)
        text += QByteArray::number(i % 100) + " 1\n";
    Poly.LoadFile(Write(QStringLiteral("long.lin"), text + "END\n"));
    // A recorded message is its title, a number and its text joined by bars, so one string checks
    // all three.
    EXPECT_EQ(Messages.Shown,
              QStringList({"Import polyline(s)|0|Warning ! The file contains polylines with more "
                           "than 8192 points. The additional points will be ignored !"}));
    EXPECT_TRUE(Poly.HasPendingLines());

    // An unreadable file: 1686, and what was loaded before is gone.
    const QString missing = Dir.filePath(QStringLiteral("missing.lin"));
    try {
        Poly.LoadFile(missing);
        // Reached only if LoadFile returns normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors(), QStringList({"Unable to open file " + missing + "."}));
    }
    // The long polyline from the first part was still waiting before this call. A failed load
    // therefore clears the old state too, instead of keeping the previous file.
    EXPECT_FALSE(Poly.HasPendingLines());
    EXPECT_TRUE(Poly.FileName.isEmpty());
    EXPECT_FALSE(Poly.BTNimmPl->isEnabled());

    // A sign database beside the file that cannot be opened: 1044.
    const QString lines = Write(QStringLiteral("signs.lin"), "1\n0 0\n1 1\nEND\n");
    // The same base name with the extension MDB is what makes LoadFile look for signs. The
    // polyline file itself is well formed, so the error can come only from this one.
    Write(QStringLiteral("signs.MDB"), "no database");
    try {
        Poly.LoadFile(lines);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        // Only a fragment is compared, which leaves the rest of the wording free; the full text is
        // printed on failure.
        EXPECT_TRUE(e.Errors().join(QLatin1Char(' ')).contains(QStringLiteral("could not be opened")))
            << e.Errors().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_FALSE(Poly.HasPendingLines());
}

// Cancelling is not an error: LoadFile returns without throwing, and the points read before the
// third step are dropped together with the file name.
TEST_F(ImportDialogs, CancellingTheProgressWindowLeavesNothingLoaded)
{
    // Must exist before LoadFile starts, since it takes the place of the progress window during
    // the load.
    CancellingWindow progress;
    progress.CancelAtStep = 3;
    Poly.LoadFile(Fixture("ids-and-exponents.lin"));
    // Exactly one caption means that the progress window was opened once.
    EXPECT_EQ(progress.Captions, QList<quint32>({1443}));
    EXPECT_FALSE(Poly.HasPendingLines());
    EXPECT_TRUE(Poly.FileName.isEmpty());
    EXPECT_EQ(Poly.UngResult.PntC, 0);
    EXPECT_FALSE(Poly.BTNimmPl->isEnabled());
}

TEST(UngeneratePlacement, UnitFactorsOfZeroOrLessCountAsOne)
{
    // NaN has its own case because it compares false with everything: a test for "zero or less"
    // alone would let it through as a factor.
    const std::pair<double, double> cases[] = {{-2, 1}, {0, 1}, {0.5, 0.5}, {1000, 1000}, {NAN, 1}};
    for (const auto& [typed, used] : cases)
        EXPECT_EQ(GrfUngenerateUnitFactor(typed), used) << typed;
}

TEST_F(ImportDialogs, WithTheProjectionTheUnitFactorScalesAndFailuresStopAdding)
{
    UseProjection(0.01);
    Type(Poly.REDel, QStringLiteral("-2"));
    // The typed -2 is refused as a factor at once, before any file is loaded.
    EXPECT_EQ(Poly.DelUnit, 1);
    Poly.LoadFile(Fixture("without-end.lin"));
    EXPECT_EQ(PagePoints(Pending(0)), QStringList({"0,0", "1050,300", "700,700"}));
    Type(Poly.REDel, QStringLiteral("2"));
    // The new factor is applied by this click. The points double: 10.5 * 2 / 0.01 is 2100.
    QTest::mouseClick(Poly.BTNewCalc, Qt::LeftButton);
    EXPECT_EQ(PagePoints(Pending(0)), QStringList({"0,0", "2100,600", "1400,1400"}));

    // A point the page cannot place: (0, 0), the placement stops there,
    // adding is disabled and 1445 is shown.
    UseProjection(1e-7);
    Type(Poly.REDel, QStringLiteral("1"));
    // At a scale of 1e-7 the 5 becomes 50000000, but 1000 would become 10000000000, more than a
    // 32-bit integer holds. The third point would fit at 20000000 and still stays at (0, 0),
    // because placing ends at the first failure.
    Poly.LoadFile(Write(QStringLiteral("far.lin"), "1\n5 5\n1000 0\n2 2\nEND\n"));
    EXPECT_TRUE(Poly.UngResult.HasCoordErr);
    EXPECT_EQ(PagePoints(Pending(0)), QStringList({"50000000,50000000", "0,0", "0,0"}));
    EXPECT_FALSE(Poly.BTNimmPl->isEnabled());
    ASSERT_FALSE(Messages.Shown.isEmpty());
    EXPECT_EQ(
        Messages.Shown.last(),
        QStringLiteral("Import polyline(s)|2|The polylines contain points with invalid coordinates. Please "
                       "change their parameters and/or check these data entries."));
    // Another unit factor and "Recalculation" place them.
    Type(Poly.REDel, QStringLiteral("0.1"));
    // With 0.1 the second point comes to 1000000000, which fits. It had been set to (0, 0), so the
    // recalculation must start from the file's values and not from the page coordinates.
    QTest::mouseClick(Poly.BTNewCalc, Qt::LeftButton);
    EXPECT_FALSE(Poly.UngResult.HasCoordErr);
    EXPECT_EQ(PagePoints(Pending(0)), QStringList({"5000000,5000000", "1000000000,0", "2000000,2000000"}));
    EXPECT_TRUE(Poly.BTNimmPl->isEnabled());
}

TEST_F(ImportDialogs, AddingMovesTheLinesInBlackAndClosingAsksOnlyBefore)
{
    // The dialog has to be visible, or the checks of isVisible after each attempt to close would
    // prove nothing.
    Poly.show();
    Poly.LoadFile(Fixture("ids-and-exponents.lin"));
    // The document may already hold objects, so the new lines are looked for from this index on.
    const int before = Doc->GraphicObjects()->Count();

    // Closing with lines not added asks 1448; No keeps the dialog.
    Messages.Answer = mrNo;
    // The answer is set before the click because the question is asked and answered inside it.
    QTest::mouseClick(Poly.BTEnd, Qt::LeftButton);
    EXPECT_TRUE(Poly.isVisible());
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_EQ(Messages.Shown.first(),
              QStringLiteral(
                  "Import polyline(s)|3|The polylines were not in the graphic. Do you still want to close?"));
    EXPECT_EQ(Messages.LastButtons, MsgDlgButton(mbYes) | MsgDlgButton(mbNo));

    QTest::mouseClick(Poly.BTNimmPl, Qt::LeftButton);
    // The loop below indexes these two elements, so a wrong count has to end the test here.
    ASSERT_EQ(Doc->GraphicObjects()->Count(), before + 2);
    for (int i = before; i < before + 2; ++i) {
        auto* line = dynamic_cast<TYClass_DrawPolyLine*>(Doc->GraphicObjects()->ElementAt(i));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetOutLine()->Color(), 0u);
        // The bit with value 32 in the style marks an object as fixed; the other bits are not
        // checked.
        EXPECT_TRUE(line->GetBasic()->Style() & 32) << "fixed";
        // The document is now the parent of the line, which belonged to the dialog's waiting list
        // before.
        EXPECT_EQ(line->GetParentClass(TYClass_Graphic::QClass), Doc.get());
    }
    EXPECT_EQ(PagePoints(dynamic_cast<TYClass_DrawPolyLine*>(Doc->GraphicObjects()->ElementAt(before))),
              QStringList({"1200,3450", "150000,100"}));
    EXPECT_TRUE(Poly.WasImported);
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_FALSE(Poly.BTNimmPl->isEnabled());

    // Now it closes at once.
    QTest::keyClick(&Poly, Qt::Key_Escape);
    // Answer is still mrNo, so if a question were asked the dialog would stay open. The unchanged
    // message count confirms that none was.
    EXPECT_FALSE(Poly.isVisible());
    EXPECT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Poly.Result());
}

// The preview of an A4 page with the line (0, 0)-(10, 5) cm: its pixels lie
// on the line the fit formula gives, red while waiting, black once added.
TEST_F(ImportDialogs, ThePreviewDrawsTheNewLineFittedIntoThePage)
{
    Poly.LoadFile(Fixture("line-10x5.lin"));
    const QSize box(300, 400);
    // Draws the preview into an image of its own each time, so the states before and after adding
    // can be compared. The fixed resolution of about 96 dots per inch keeps the result independent
    // of the screen, and the grey fill shows which pixels the preview painted itself.
    auto render = [&] {
        QImage image(box, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::gray);
        QPainter painter(&image);
        DrawImportPreview(painter, box, *Doc, Poly.PendingLines());
        return image;
    };
    // 10 pixels inside the box, the page's aspect kept, centred.
    const double scale = std::max(2100.0 / (box.width() - 20), 2970.0 / (box.height() - 20));
    // The scale is in page units per pixel, and the larger ratio wins so that both sides fit. Here
    // 2100 / 280 is 7.5 and 2970 / 380 is about 7.82, so the height decides: the page fills it
    // from 10 down and is centred across, starting near 15.7.
    const double left = 10 + ((box.width() - 20) - 2100 / scale) / 2;
    const double top = 10 + ((box.height() - 20) - 2970 / scale) / 2;
    const QPointF a(left, top);
    const QPointF b(left + 1000 / scale, top + 500 / scale);
    // Distance from a point to the segment a-b. Clamping t to 0..1 makes points beyond an end
    // measure to that end, so red pixels past the line's ends are noticed as well.
    auto distance = [&](QPointF P) {
        const QPointF d = b - a;
        const double t = std::clamp(QPointF::dotProduct(P - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF f = a + t * d - P;
        return std::hypot(f.x(), f.y());
    };
    const QImage waiting = render();
    int red = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (waiting.pixel(x, y) == qRgb(255, 0, 0)) {
                ++red;
                // Pixel centres lie half a pixel from their index, hence the 0.5. The tolerance of
                // 1.5 leaves room for the pen width and rounding.
                EXPECT_LE(distance(QPointF(x + 0.5, y + 0.5)), 1.5) << x << "," << y;
            }
    // A pixel per column at least (the line runs more across than down).
    EXPECT_GE(red, int(std::max(b.x() - a.x(), b.y() - a.y())) - 2);
    // The page starts near (15.7, 10), so (5, 5) is in the margin; white rather than the grey fill
    // shows that the margin was painted.
    EXPECT_EQ(waiting.pixel(5, 5), qRgb(255, 255, 255)) << "white outside the page";

    Poly.BTNimmPlClick();
    const QImage added = render();
    // Samples the middle of the line and leaves out its ends. A black pixel anywhere in the 3 by 3
    // block around a sample is enough, which allows for rounding.
    for (double t = 0.2; t <= 0.8; t += 0.1) {
        const QPointF p = a + t * (b - a);
        bool black = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                black = black || added.pixel(int(p.x()) + dx, int(p.y()) + dy) == qRgb(0, 0, 0);
        EXPECT_TRUE(black) << t;
    }
    // Any red left would mean that the line is still drawn as waiting besides its copy in the
    // document.
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            ASSERT_NE(added.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
}

// ---- Layer boundaries ----------------------------------------------------------------------

class BoundaryImport : public GraphicEditorFixture {
protected:
    BoundaryImport()
    {
        // The documents' master section is that library's.
        AddQuarvoGraphicsLogsSectionClassRegistration();
        // The classes have to be registered before NewDocument, since the document creates its
        // master section from them.
        RegisterQuarvoClasses();
        Doc = NewDocument();
        Section = dynamic_cast<TYClass_Section*>(Doc->MasterCross());
        // Without a section the dialog stays unprepared. A constructor cannot use the fatal
        // assertions, so each test checks Section first.
        if (!Section) return;
        // The fixture gives the section two points, which differ only in the last argument, 0 and
        // 100.
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
        Section->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 100);
        Section->SectionParams()->SetHorizontalScale(1000);
        Section->SectionParams()->ScaleParams()->SetScale(100);
        // Comes after the scales, so that the page's projection is derived from the values just
        // set, and before the dialog is prepared on the document.
        Section->SectionParams()->PrepareProjectionParams(*Doc->GraphicPage()->ProjectionParams(), 50);
        Gok.Prepare(Doc.get());
    }
    // Compares the class information by address, so objects of derived classes are not counted.
    int Count(const TY_ClassInfo& Class) const
    {
        int n = 0;
        for (int i = 0; i < Doc->GraphicObjects()->Count(); ++i)
            n += &Doc->GraphicObjects()->ElementAt(i)->ClassType() == &Class;
        return n;
    }

    RecordingDialogs Messages;
    QuarvoPtr<TYClass_Graphic> Doc;
    // Points into Doc and is not owned here; null when the document has no section of this class.
    TYClass_Section* Section = nullptr;
    TDLG_GRF_ImportGOK Gok;
};

TEST_F(BoundaryImport, TheBoundaryFollowsTheSectionLineAndIsAddedOnCommand)
{
    ASSERT_NE(Section, nullptr);
    Gok.LoadFile(Fixture("boundary.pnt"));
    ASSERT_TRUE(Gok.HasPendingLine());
    // A line of three fields and one with a letter are skipped.
    EXPECT_EQ(Gok.UngResult.PntC, 3);
    // As many points on the line as were counted in the file: none of the three was lost in the
    // projection onto the section.
    EXPECT_EQ(Gok.NewPoly()->PolyPoints()->Count(), 3);
    EXPECT_EQ(Gok.NewPoly()->GetOutLine()->Color(), 255u);
    EXPECT_TRUE(Gok.BTNimmPl->isEnabled());
    EXPECT_TRUE(Gok.BtNummPt->isEnabled());
    const int before = Doc->GraphicObjects()->Count();

    Gok.BTNimmPlClick();
    ASSERT_EQ(Doc->GraphicObjects()->Count(), before + 1);
    auto* line = dynamic_cast<TYClass_DrawPolyLine*>(Doc->GraphicObjects()->ElementAt(before));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetOutLine()->Color(), 0u);
    EXPECT_EQ(line->PolyPoints()->Count(), 3);
    EXPECT_TRUE(Gok.WasImported);
    // Adding empties the waiting state, so a second click has no boundary left to add.
    EXPECT_FALSE(Gok.HasPendingLine());
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(BoundaryImport, AnchorPointsAddOneFixedSymbolPerPointAndNoBoundary)
{
    ASSERT_NE(Section, nullptr);
    Gok.LoadFile(Fixture("boundary.pnt"));
    ASSERT_TRUE(Gok.HasPendingLine());
    // The positions are noted before the click, because it ends the waiting of the line they are
    // read from.
    QStringList expected;
    const TYClass_PolyPoints* points = Gok.NewPoly()->PolyPoints();
    for (int i = 0; i < points->Count(); ++i)
        expected << QStringLiteral("%1,%2").arg(points->PointAt(i)->X()).arg(points->PointAt(i)->Y());
    const int polylines = Count(TYClass_DrawPolyLine::QClass);

    Gok.BtNummPtClick();
    EXPECT_EQ(Count(TYClass_DrawPolyLine::QClass), polylines) << "no boundary";
    QStringList placed;
    // Collects every symbol of the document, so the comparison below also fails on a surplus
    // symbol. It relies on a fresh document holding none.
    for (int i = 0; i < Doc->GraphicObjects()->Count(); ++i) {
        auto* symbol = dynamic_cast<TYClass_DrawSymbol*>(Doc->GraphicObjects()->ElementAt(i));
        if (!symbol) continue;
        const TYClass_GraphicBasic* basic = symbol->GetBasic();
        placed << QStringLiteral("%1,%2").arg(basic->XPos()).arg(basic->YPos());
        // 50 page units are half a centimetre.
        EXPECT_EQ(basic->XWide(), 50);
        EXPECT_EQ(basic->YWide(), 50);
        EXPECT_TRUE(basic->Style() & 32);
    }
    // Compares the order too: the symbols follow the order of the points.
    EXPECT_EQ(placed, expected);
    EXPECT_TRUE(Gok.WasImported);
    // Nothing waits: the dialog closes without asking.
    Gok.show();
    Gok.reject();
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(BoundaryImport, TheFileLabelsShowTheExtentOnlyWhileTheBoundaryWaits)
{
    ASSERT_NE(Section, nullptr);
    Gok.LoadFile(Fixture("boundary.pnt"));
    ASSERT_TRUE(Gok.HasPendingLine());
    const auto shown = [](double Value) { return QLocale::system().toString(Value, 'f', 2); };
    const TYLU_UngResult& r = Gok.UngResult;
    // Guards the comparisons below: with an extent of zeros the labels could match a result that
    // was never filled in.
    EXPECT_LT(r.MinX, r.MaxX);
    EXPECT_EQ(Gok.LBMinX->text(), QStringLiteral("Min-X: ") + shown(r.MinX));
    EXPECT_EQ(Gok.LBMaxX->text(), QStringLiteral("Max-X: ") + shown(r.MaxX));
    EXPECT_EQ(Gok.LBMinY->text(), QStringLiteral("Min-Y: ") + shown(r.MinY));
    EXPECT_EQ(Gok.LBMaxY->text(), QStringLiteral("Max-Y: ") + shown(r.MaxY));
    EXPECT_EQ(Gok.LBPntC->text(), QStringLiteral("Points: 3"));
    EXPECT_EQ(Gok.LBFileName->text(), QStringLiteral("boundary.pnt"));

    // Anchor points use up the waiting boundary just as adding it does, so the extent vanishes and
    // the count returns to 0.
    Gok.BtNummPtClick();
    EXPECT_EQ(Gok.LBMinX->text(), QStringLiteral("Min-X: "));
    EXPECT_EQ(Gok.LBPntC->text(), QStringLiteral("Points: 0"));
    EXPECT_FALSE(Gok.BTNimmPl->isEnabled());
}

TEST_F(BoundaryImport, PointsBesideTheSectionLeaveNothingAndClosingAsks)
{
    ASSERT_NE(Section, nullptr);
    Gok.LoadFile(Fixture("boundary-elsewhere.pnt"));
    // Points that miss the section are reported by a message and not by an exception, and the
    // dialog is left as if no file had been loaded.
    EXPECT_FALSE(Gok.HasPendingLine());
    EXPECT_TRUE(Gok.FileName.isEmpty());
    EXPECT_FALSE(Gok.BTNimmPl->isEnabled());
    EXPECT_EQ(Messages.Shown,
              QStringList({"Import layer boundaries|2|The layer boundary contains no valid points. "
                           "The points and the graphic must use the same coordinate system."}));

    // The failed load does not block the dialog: a good file afterwards waits as usual.
    Gok.LoadFile(Fixture("boundary.pnt"));
    Gok.show();
    Messages.Answer = mrNo;
    QTest::keyClick(&Gok, Qt::Key_Escape);
    EXPECT_TRUE(Gok.isVisible());
    EXPECT_TRUE(Messages.Shown.last().contains(QStringLiteral("The layer boundary was not incorporated")));
    // The same question answered with Yes closes the dialog and drops the boundary, so WasImported
    // stays false.
    Messages.Answer = mrYes;
    Gok.reject();
    EXPECT_FALSE(Gok.isVisible());
    EXPECT_FALSE(Gok.WasImported);
}

// The polyline import with a file loaded, as the screen shows it (Xvfb).
class GraphicFramesScreenshotsImport : public ImportDialogs {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all, so it need not ask for the
        // folder itself.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(GraphicFramesScreenshotsImport, ThePolylineImportWithAFileLoaded)
{
    // A filled area inside margins of 1.5 cm on a page of 2100 by 2970 gives the preview some
    // existing content behind the new lines.
    AddRectangle(*Doc, {150, 150, 1950, 2820}, WinRGB(235, 240, 225));
    Poly.LoadFile(Fixture("site-lines.lin"));
    // These stop the test before the picture is saved, so a failed load never produces a
    // screenshot.
    ASSERT_EQ(Poly.UngResult.PolyC, 4);
    ASSERT_TRUE(Poly.BTNimmPl->isEnabled());
    WidgetTest::SaveScreenshot(&Poly, QStringLiteral("graphic-frames-import"));
}

}  // namespace
