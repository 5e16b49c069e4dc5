// The editing surface: wheel zoom at the mouse, zoom to a rectangle, the
// scroll ranges and steps, paging and its messages, binding files, and the
// painted page (positions from the page model's formulas, computed here).
#include "ui/graphics/TYGPaintForm.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <map>

using namespace GraphicEditorTest;

namespace {

// Each test starts with a visible form whose viewport is 800 x 600 and which has loaded no
// document yet. Messages from the form go to Recorder, and a test that needs a page passes its
// document to Bind.
class Surface : public GraphicEditorFixture {
protected:
    Surface()
    {
        Form = std::make_unique<TYGPaintForm>();
        Form->SetMsgWinHandle(&Recorder);
        Form->show();
        SetViewport(800, 600);
    }
    ~Surface() override { Form.reset(); }
    void SetViewport(int W, int H)
    {
        // The room taken by the frame and scroll bars can be measured only on a form that has a
        // size, so the first resize is rough and the second adds the measured difference. If 840 x
        // 640 left a viewport of 820 x 620, extra would be 20 x 20 and the form would end at 820 x
        // 620.
        Form->resize(W + 40, H + 40);
        const QSize extra = Form->size() - Form->viewport()->size();
        Form->resize(W + extra.width(), H + extra.height());
        // ASSERT_EQ returns from the enclosing function on failure, so this check has to live in a
        // void helper and could not stand in the constructor itself.
        ASSERT_EQ(Form->viewport()->size(), QSize(W, H));
    }
    void Bind(TYClass_Graphic& Doc, const QString& Name = QStringLiteral("bound.YGF"))
    {
        // The form reads its document from the serialised bytes, so changing Doc afterwards does
        // not change what is shown. Tests that alter the bound document go through
        // Form->YGraphic().
        Form->LoadGraphFromStream(QuarvoStreamBytes(Doc), Dir.filePath(Name));
    }
    void Wheel(int Delta, Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons, QPoint At)
    {
        // Delta is the vertical angle, where 120 is one notch of an ordinary wheel and a positive
        // value turns away from the user. The pixel delta stays empty, so only the angle carries
        // the movement.
        QWheelEvent event(QPointF(At), QPointF(Form->viewport()->mapToGlobal(At)), QPoint(), QPoint(0, Delta),
                          Buttons, Modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Form->viewport(), &event);
    }
    QImage Painted() const
    {
        return Form->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Everything pending delivered (the document's posted codes reach the
    // surface first, which posts them on), then forgotten.
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    void TakeMessages()
    {
        Deliver();
        Recorder.Messages.clear();
    }

    // Declared before Form because members are destroyed in reverse order: the form was given this
    // address and must go first.
    MessageRecorder Recorder;
    std::unique_ptr<TYGPaintForm> Form;
};

TEST_F(Surface, CtrlWheelZoomsAtTheMouseAndKeepsTheWorldPointUnderIt)
{
    // A landscape page fills the width of the view, so that no scroll bar
    // meets its end during the three notches (there the position is cut
    // and the point moves by what was cut).
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2970);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2100);
    Bind(*doc);
    const QPoint at(300, 200);
    const TWO_System before = Form->CreateScreenWorld();
    const double wx = before.ConXW(at.x());
    const double wy = before.ConYW(at.y());
    for (int i = 0; i < 3; ++i)
        Wheel(120, Qt::ControlModifier, Qt::NoButton, at);
    // Each notch forward multiplies the factor by 1.2, so three notches from 1 give 1.2 * 1.2 *
    // 1.2 = 1.728.
    EXPECT_NEAR(Form->ZoomFactor, 1.728, 1e-9);
    const TWO_System after = Form->CreateScreenWorld();
    // Screen positions are whole pixels, so the world point may come back one pixel off through
    // rounding.
    EXPECT_LE(std::abs(after.ConWX(wx) - at.x()), 1);
    EXPECT_LE(std::abs(after.ConWY(wy) - at.y()), 1);
    TakeMessages();

    // The factor stays within 1 and 64 whichever way the wheel turns.
    struct TCase {
        // A notch back multiplies by 0.8 and is not the inverse of a notch forward: 2 becomes 1.6.
        // The limits cut the rest, as 60 * 1.2 = 72 ends at 64 and 1.1 * 0.8 = 0.88 ends at 1.
        double Start;
        int Delta;
        double Expected;
    } cases[] = {{64, 120, 64}, {1, -120, 1}, {60, 120, 64}, {1.1, -120, 1}, {2, -120, 1.6}};
    for (const TCase& c : cases) {
        Form->SetZoom(1050, 1485, 0, 0, c.Start);
        Wheel(c.Delta, Qt::ControlModifier, Qt::NoButton, at);
        EXPECT_NEAR(Form->ZoomFactor, c.Expected, 1e-9) << c.Start << " " << c.Delta;
    }
}

TEST_F(Surface, AWheelZoomPaintsTheViewAndEachScrollBarOnce)
{
    // The page and both bars change with every notch; each is painted once
    // for it (Qt's scroll area repainted the bars again after laying its
    // children out anew on every change of a range, and the area's lock
    // updated them once more).
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {500, 500, 1500, 1500}, WinRGB(40, 160, 40));
    Bind(*doc);
    // Only a window on the screen paints.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    // Paints still pending from showing and binding are delivered before the filter is installed,
    // otherwise the first notch would be charged with them.
    Deliver();
    struct TPaints : QObject {
        std::map<QObject*, int> Count;
        bool eventFilter(QObject* Watched, QEvent* Event) override
        {
            if (Event->type() == QEvent::Paint) ++Count[Watched];
            // Returning false lets the event go on to the widget, so counting does not suppress
            // the paint.
            return false;
        }
    } paints;
    for (QWidget* w : {Form->viewport(), static_cast<QWidget*>(Form->horizontalScrollBar()),
                       static_cast<QWidget*>(Form->verticalScrollBar())})
        w->installEventFilter(&paints);
    // A bar whose range and position stay as they were need not paint.
    const auto state = [](const QScrollBar* Bar) {
        return std::array<int, 4>{Bar->minimum(), Bar->maximum(), Bar->value(), Bar->pageStep()};
    };
    // The factor runs 1, 1.2, 1.44, 1.152 and then 1, because 1.152 * 0.8 = 0.9216 is cut at the
    // lower limit. The notches thus cover growing, shrinking and cut ranges.
    for (const int delta : {120, 120, -120, -120}) {
        SCOPED_TRACE(delta);
        paints.Count.clear();
        const auto h = state(Form->horizontalScrollBar()), v = state(Form->verticalScrollBar());
        Wheel(delta, Qt::ControlModifier, Qt::NoButton, QPoint(300, 200));
        // A direct repaint paints the viewport at once, without waiting for the event loop;
        // Deliver then brings out whatever is still queued, so a second paint of the view or a bar
        // would be counted too.
        Form->viewport()->repaint();
        Deliver();
        EXPECT_EQ(paints.Count[Form->viewport()], 1);
        // Reading the map for a widget that was not painted inserts a zero, which is the expected
        // count when the bar's state is unchanged.
        EXPECT_EQ(paints.Count[Form->horizontalScrollBar()], h == state(Form->horizontalScrollBar()) ? 0 : 1);
        EXPECT_EQ(paints.Count[Form->verticalScrollBar()], v == state(Form->verticalScrollBar()) ? 0 : 1);
    }
}

TEST_F(Surface, ZoomToRectFitsTheRectangleWithinOneAndSixtyFour)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    Bind(*doc);
    // The 10 x 10 rectangle would need far more than 64 to fill the view, the second is larger
    // than the page and would need less than 1, and the third is the page itself, which is exactly
    // 1.
    struct TCase {
        TIntRect Rect;
        double Expected;
    } cases[] = {{{1000, 1000, 1010, 1010}, 64}, {{-100, -100, 2300, 3200}, 1}, {{0, 0, 2100, 2970}, 1}};
    for (const TCase& c : cases) {
        Form->ZoomToRect(c.Rect);
        EXPECT_DOUBLE_EQ(Form->ZoomFactor, c.Expected);
    }
    // A part of the page between: its centre is the zoom centre, and the
    // view history has a step back to the page.
    Form->ZoomToPage();
    Form->ZoomToRect({500, 500, 1000, 1000});
    // Strict bounds show that this factor comes from the rectangle and not from a limit. The
    // expected centre is (500 + 1000) / 2 = 750 on both axes.
    EXPECT_GT(Form->ZoomFactor, 1);
    EXPECT_LT(Form->ZoomFactor, 64);
    EXPECT_EQ(Form->ZoomX, 750);
    EXPECT_EQ(Form->ZoomY, 750);
    EXPECT_TRUE(Form->CanDoViewPrev());
    Form->ViewPrev();
    EXPECT_DOUBLE_EQ(Form->ZoomFactor, 1);
    EXPECT_TRUE(Form->CanDoViewNext());
}

TEST_F(Surface, ATinyClientGetsRangesOfItsDrawingSizePlusThirty)
{
    SetViewport(30, 20);
    Form->ZoomToPage();
    // The drawing size is the viewport less 4 pixels, so 30 x 20 gives 26 x 16 before the extra
    // 30. The bar's maximum is then 56 - 30 = 26, since the last page step of the range is already
    // in view.
    EXPECT_EQ(Form->HorzRange(), 26 + 30);
    EXPECT_EQ(Form->VertRange(), 16 + 30);
    EXPECT_EQ(Form->horizontalScrollBar()->maximum(), 56 - 30) << "the range less what the viewport shows";
    EXPECT_EQ(Form->horizontalScrollBar()->pageStep(), 30);
    EXPECT_EQ(Form->verticalScrollBar()->singleStep(), 8);
}

TEST_F(Surface, APlainNotchScrollsEightPixelsSidewaysWithTheMiddleButton)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    Bind(*doc);
    // At factor 4 the page is larger than the view in both directions, and centring it leaves the
    // bars away from their ends, so a step of 8 is not cut.
    Form->SetZoom(1050, 1485, 0, 0, 4);
    QScrollBar* h = Form->horizontalScrollBar();
    QScrollBar* v = Form->verticalScrollBar();
    const int h0 = h->value();
    const int v0 = v->value();
    Wheel(-120, Qt::NoModifier, Qt::NoButton, QPoint(100, 100));
    EXPECT_EQ(v->value(), v0 + 8);
    Wheel(120, Qt::NoModifier, Qt::NoButton, QPoint(100, 100));
    EXPECT_EQ(v->value(), v0);
    Wheel(-120, Qt::NoModifier, Qt::MiddleButton, QPoint(100, 100));
    EXPECT_EQ(h->value(), h0 + 8);
    EXPECT_EQ(v->value(), v0);
    EXPECT_DOUBLE_EQ(Form->ZoomFactor, 4) << "no zoom without Ctrl";
}

TEST_F(Surface, PagingStopsAtBothEndsAndPostsOnlyWhenThePageChanged)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    doc->GraphicObjects()->AddClassToCollection<TYTestGrf_ThreePages>()->SetElementPosition(0, 0, 2100, 2970);
    Bind(*doc);
    ASSERT_EQ(Form->YGraphic()->PageCount(), 3);
    // Messages from loading are dropped here, so the counts below hold only what paging posts.
    TakeMessages();
    EXPECT_FALSE(Form->CanDoPageUp());
    Form->PageUp();
    Deliver();
    EXPECT_FALSE(Recorder.Codes().contains(grfmsg_PageChanged));
    EXPECT_EQ(Form->YGraphic()->ActivePage(), 1);
    // Two steps lead from page 1 to 2 and from 2 to 3, hence two messages; a third step has
    // nowhere to go and must post none.
    Form->PageDown();
    Form->PageDown();
    Deliver();
    EXPECT_EQ(Form->YGraphic()->ActivePage(), 3);
    EXPECT_EQ(Recorder.Codes().count(grfmsg_PageChanged), 2);
    TakeMessages();
    Form->PageDown();
    Deliver();
    EXPECT_FALSE(Recorder.Codes().contains(grfmsg_PageChanged)) << "the last page stays";
    EXPECT_EQ(Form->PageCountHint(), QStringLiteral(" (current 3 from 3)"));
    Form->GotoPage(9);
    EXPECT_EQ(Form->YGraphic()->ActivePage(), 1) << "the document maps a page out of range to 1";
}

TEST_F(Surface, LoadingTheBoundFileAgainKeepsItsChangesAndAFailedLoadBindsAnEmptyDocument)
{
    const QString file = WriteGraphic(QStringLiteral("plan.YGF"));
    Form->LoadGraphFromFile(file);
    TYClass_Graphic* bound = Form->YGraphic();
    ASSERT_EQ(bound->GraphicObjects()->Count(), 1);
    // The flag serves as a marker: it is set only in memory, so it would be lost if the file were
    // read again. The pointer comparison below also shows that the document object was kept.
    bound->IsBadGraph = true;
    const QString link = Dir.filePath(QStringLiteral("link.YGF"));
    // The link has another path but leads to the same file, so comparing the path texts alone
    // would not recognise it as bound.
    ASSERT_TRUE(QFile::link(file, link));
    for (const QString& same : {file, link}) {
        Form->LoadGraphFromFile(same);
        EXPECT_EQ(Form->YGraphic(), bound) << same.toStdString();
        EXPECT_TRUE(Form->YGraphic()->IsBadGraph);
    }

    const QString broken = Dir.filePath(QStringLiteral("broken.YGF"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the first 40 bytes are written, so the reader runs out of data partway.
    f.write(QuarvoStreamBytes(*bound).left(40));
    f.close();
    EXPECT_THROW(Form->LoadGraphFromFile(broken), EQuarvoError);
    ASSERT_NE(Form->YGraphic(), nullptr);
    EXPECT_EQ(Form->YGraphic()->GraphicObjects()->Count(), 0) << "an empty document, not a half-read one";
    EXPECT_TRUE(Form->GetGraphicFullFileName().isEmpty());
}

// The page model's view of an 800 x 600 client at zoom 1, computed here.
TWO_System ExpectedScreenWorld(int PageX, int PageY, int ClientW, int ClientH)
{
    // For a 2100 x 2970 page in 800 x 600, the fit area is 792 x 592 and the height decides the
    // scale, about 0.199. The page is then about 419 x 592 pixels and, after scrolling, its left
    // edge lies near x = 189 and its top near y = 2.
    const int cw = ClientW - 4;
    const int ch = ClientH - 4;
    const TWO_System fit(0, PageY, PageX, 0, 4, ch, cw, 4, true, Center);
    const int px = fit.ConWS(PageX);
    const int py = fit.ConWS(PageY);
    // The range is 130 percent of the page but at least the drawing size plus 30. Here the width
    // takes the minimum, 796 + 30 = 826, and the height takes 592 * 130 / 100 = 769.
    const int hr = std::max(px * 130 / 100, cw + 30);
    const int vr = std::max(py * 130 / 100, ch + 30);
    const int ppx = (hr - px) / 2;
    const int ppy = (vr - py) / 2;
    // The scroll position brings the page's middle to the middle of the drawing area, within what
    // the bar can reach. The upper bound cannot be negative, as clamp requires: hr is at least
    // ClientW + 26.
    const int h = std::clamp(fit.ConWS(PageX / 2) + ppx - cw / 2, 0, hr - ClientW);
    const int v = std::clamp(fit.ConWS(PageY / 2) + ppy - ch / 2, 0, vr - ClientH);
    return TWO_System(0, PageY, PageX, 0, ppx - h, ppy + py - v, ppx + px - h, ppy - v, true, Center);
}

bool IsColour(QRgb Pixel, QColor Colour, int Tolerance = 40)
{
    // The tolerance applies to each channel and includes its limit. With 40, the green fill and
    // white stay far apart, since red and blue differ by 215; with 0 the colour must match
    // exactly.
    return std::abs(qRed(Pixel) - Colour.red()) <= Tolerance &&
           std::abs(qGreen(Pixel) - Colour.green()) <= Tolerance &&
           std::abs(qBlue(Pixel) - Colour.blue()) <= Tolerance;
}

TEST_F(Surface, TheFillAndThePageFrameLieWhereThePageModelPutsThem)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {500, 500, 1500, 1500}, WinRGB(40, 160, 40));
    Bind(*doc);
    const QImage image = Painted();
    // The expected positions are computed apart from Form->CreateScreenWorld, so an error there
    // cannot cancel itself out in this comparison.
    const TWO_System world = ExpectedScreenWorld(2100, 2970, 800, 600);
    const int left = world.ConWX(500), right = world.ConWX(1500);
    const int top = world.ConWY(500), bottom = world.ConWY(1500);
    const QColor green(40, 160, 40);
    EXPECT_TRUE(IsColour(image.pixel((left + right) / 2, (top + bottom) / 2), green));
    // The fill begins within a pixel of the computed edges.
    EXPECT_TRUE(IsColour(image.pixel(left + 3, (top + bottom) / 2), green));
    EXPECT_TRUE(IsColour(image.pixel(left - 3, (top + bottom) / 2), Qt::white));
    EXPECT_TRUE(IsColour(image.pixel((left + right) / 2, bottom + 3), Qt::white));
    EXPECT_TRUE(IsColour(image.pixel((left + right) / 2, bottom - 3), green));
    // The page frame: dark on its left edge, white just outside it.
    const int pageLeft = world.ConWX(0);
    const int midY = world.ConWY(1485);
    bool dark = false;
    // Rounding may put the thin frame line one column to either side, so one dark pixel among
    // three is enough.
    for (int x = pageLeft - 1; x <= pageLeft + 1; ++x)
        dark = dark || qGray(image.pixel(x, midY)) < 100;
    EXPECT_TRUE(dark) << "page frame at " << pageLeft;
    EXPECT_TRUE(IsColour(image.pixel(pageLeft - 3, midY), Qt::white));
    EXPECT_TRUE(IsColour(image.pixel(pageLeft + 3, midY), Qt::white));
}

TEST_F(Surface, AtZoomEightElementsReachingIntoTheViewDrawAndTheirPartInViewIsFilled)
{
    // Elements across each edge of the view, one inside, one far outside.
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    Bind(*doc);
    Form->SetZoom(1050, 1485, 400, 300, 8);
    TIntRect v;
    // The bounds are built from the visible world rectangle, so the elements cross its edges
    // whatever the viewport and scroll position give. Each sample point lies 8 world units inside
    // the edge, within the 15 units that the element reaches into view.
    Form->GetVisRectWorld(v);
    const qint32 midX = (v.Left + v.Right) / 2, midY = (v.Top + v.Bottom) / 2;
    const struct TCase {
        const char* Name;
        TIntRect Bounds;
        QPoint Inside;  // a world point of it in view
    } cases[] = {
        {"across the left edge", {v.Left - 60, midY - 20, v.Left + 15, midY + 20}, {v.Left + 8, midY}},
        {"across the right edge", {v.Right - 15, midY - 20, v.Right + 60, midY + 20}, {v.Right - 8, midY}},
        {"across the top edge", {midX - 20, v.Top - 60, midX + 20, v.Top + 15}, {midX, v.Top + 8}},
        {"across the bottom edge",
         {midX + 40, v.Bottom - 15, midX + 80, v.Bottom + 60},
         {midX + 60, v.Bottom - 8}},
        {"inside", {midX - 20, midY - 20, midX + 20, midY + 20}, {midX, midY}},
    };
    // These go into the form's own document, because Bind has already taken its bytes from doc.
    for (const TCase& c : cases)
        AddRectangle(*Form->YGraphic(), c.Bounds, WinRGB(40, 160, 40));
    AddRectangle(*Form->YGraphic(), {100, 100, 200, 200}, WinRGB(200, 40, 40));
    Form->YGraphic()->CalcAllDraw();
    const QImage image = Painted();
    const TWO_System world = Form->CreateScreenWorld();
    for (const TCase& c : cases)
        EXPECT_TRUE(
            IsColour(image.pixel(world.ConWX(c.Inside.x()), world.ConWY(c.Inside.y())), QColor(40, 160, 40)))
            << c.Name;
}

TEST_F(Surface, ADocumentBeingRemovedPaintsNothing)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {0, 0, 2100, 2970}, WinRGB(40, 40, 200));
    Bind(*doc);
    // The blue rectangle covers the whole page, so any drawing despite this state would break the
    // exact white check on the sampled grid.
    Form->YGraphic()->IncludeGraphicState(gsta_InRemoveFromUI);
    const QImage image = Painted();
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_TRUE(IsColour(image.pixel(x, y), Qt::white, 0)) << x << "," << y;
}

TEST_F(Surface, AFaultyElementShowsARedCrossTheOthersDrawAndItsErrorIsShownOnce)
{
    // Created before the first paint, so that the error raised by drawing is recorded.
    RecordingDialogs dialogs;
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* faulty = doc->GraphicObjects()->AddClassToCollection<TYTestGrf_Faulty>();
    faulty->SetElementPosition(TIntRect{200, 200, 800, 800});
    faulty->GetBasic()->SetLayer(1);
    AddRectangle(*doc, {1000, 1000, 1800, 1800}, WinRGB(40, 160, 40));
    Bind(*doc);
    const QImage image = Painted();
    const TWO_System world = ExpectedScreenWorld(2100, 2970, 800, 600);
    // On the diagonal of the faulty element's extent: red.
    const int x = (world.ConWX(200) * 3 + world.ConWX(800)) / 4;
    const int y = (world.ConWY(200) * 3 + world.ConWY(800)) / 4;
    bool red = false;
    for (int d = -1; d <= 1; ++d)
        red = red || IsColour(image.pixel(x + d, y), Qt::red, 60);
    EXPECT_TRUE(red);
    EXPECT_TRUE(IsColour(image.pixel(world.ConWX(1400), world.ConWY(1400)), QColor(40, 160, 40)));
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().contains(QStringLiteral("element drawing failed")));
    (void)Painted();
    // The queue is emptied again after the second paint, so a repeated error that was posted would
    // be counted.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialogs.Shown.size(), 1) << "the same error is not shown on every paint";
}

}  // namespace
