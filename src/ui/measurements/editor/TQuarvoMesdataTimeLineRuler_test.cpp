/*
 * Tests the time range controller in two layers. The first group checks the pixel and minute
 * arithmetic, the layout constants and the info texts as plain values. The second drives a real
 * ruler widget, connected to an info object holding one year of counted intervals, through
 * synthetic mouse events, button clicks and direct calls. Its fixture plays the editor: one
 * callback answers whether a change is allowed, the other counts the changes and hands a record
 * count back. Results are read from the info object in whole minutes and from the ruler in track
 * pixels, so both sides of a change are checked.
 */
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives the day number of a calendar date. A date that cannot be encoded marks the test as failed
// but does not stop it.
double Day(int Year, int Month, int DayOfMonth)
{
    double value = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, DayOfMonth, value));
    return value;
}

// Adds hours and minutes after the conversion, in whole minutes, so no fraction of a day can spoil
// an exact comparison.
qint64 Minutes(int Year, int Month, int DayOfMonth, int Hour = 0, int Minute = 0)
{
    return RulerMinutesOfDate(Day(Year, Month, DayOfMonth)) + Hour * 60 + Minute;
}

TEST(MesdataTimeLineRulerMath, PositionsAndDatesMapBothWays)
{
    // A span of 1000 minutes over a 400-pixel track: 2.5 minutes a pixel.
    const TRulerMath math{400, 1000, 2000};
    struct Case {
        int Pos;
        qint64 Start, End;
    };
    // The positions outside the track show that the limit is applied last: at -5 the extra minute
    // of the end still leaves it before the span, so the end becomes 1000 and not 1001.
    const Case dates[] = {
        {0, 1000, 1001},    // the end lies one minute after the minute under the handle
        {1, 1002, 1003},    // 2.5 cut to 2
        {3, 1007, 1008},    // 7.5 cut to 7
        {399, 1997, 1998},  // 997.5
        {400, 2000, 2000},  // the end is limited to the span's last minute
        {-5, 1000, 1000},   // outside the track: limited to the span
        {401, 2000, 2000},
    };
    for (const Case& c : dates) {
        SCOPED_TRACE(c.Pos);
        EXPECT_EQ(math.StartDateAt(c.Pos), c.Start);
        EXPECT_EQ(math.EndDateAt(c.Pos), c.End);
    }
    // Halves round to even, not away from zero: 1005 is pixel 2.0, 1001.25
    // pixel 0.5 (0), 1003.75 pixel 1.5 (2), 1006.25 pixel 2.5 (2).
    const TRulerMath halves{4, 0, 10};
    EXPECT_EQ(halves.StartPosOf(5), 2);
    // Every odd minute falls on half a pixel here. Minutes 1 and 5 tell the rounding rules apart:
    // 0.5 and 2.5 give 0 and 2, where rounding away from zero would give 1 and 3.
    const TRulerMath eighths{8, 0, 16};   // two minutes a pixel
    EXPECT_EQ(eighths.StartPosOf(1), 0);  // 0.5
    EXPECT_EQ(eighths.StartPosOf(3), 2);  // 1.5
    EXPECT_EQ(eighths.StartPosOf(5), 2);  // 2.5
    EXPECT_EQ(eighths.EndPosOf(7), 4);    // 3.5
    EXPECT_EQ(math.StartPosOf(1000), 0);
    EXPECT_EQ(math.EndPosOf(2000), 400);

    // A span of 0 covers the whole track.
    const TRulerMath none{400, 5000, 5000};
    // With equal first and last dates the position formula would divide by zero, so start and end
    // have fixed answers. The way back needs no special case: 200 × 0 / 400 adds nothing, and the
    // extra minute of the end is cut off by the limit.
    EXPECT_EQ(none.StartPosOf(5000), 0);
    EXPECT_EQ(none.EndPosOf(5000), 400);
    EXPECT_EQ(none.StartDateAt(200), 5000);
    EXPECT_EQ(none.EndDateAt(200), 5000);
}

TEST(MesdataTimeLineRulerMath, DragsClampTheBarAndTheHandles)
{
    const TRulerMath math{400, 0, 1000};
    struct Case {
        const char* Name;
        int Kind;  // 0 bar, 1 left handle, 2 right handle
        int Start, End, Offset;
        int NewStart, NewEnd;
    };
    // The bar limits the offset, the handles limit the position. For the bar at 100 to 200, an
    // offset of 500 shrinks to 200 and gives 300 to 400; the left handle with 300 would reach 400
    // and stops at 199, so a range is at least one pixel wide.
    const Case cases[] = {
        {"bar right", 0, 100, 200, 50, 150, 250},
        {"bar onto the right end keeps its width", 0, 100, 200, 500, 300, 400},
        {"bar onto the left end keeps its width", 0, 100, 200, -500, 0, 100},
        {"bar without offset", 0, 100, 200, 0, 100, 200},
        {"left handle", 1, 100, 200, -30, 70, 200},
        {"left handle onto the right one stops a pixel before", 1, 100, 200, 300, 199, 200},
        {"left handle past the start", 1, 100, 200, -300, 0, 200},
        {"right handle", 2, 100, 200, 30, 100, 230},
        {"right handle onto the left one stops a pixel after", 2, 100, 200, -300, 100, 101},
        {"right handle past the end", 2, 100, 200, 300, 100, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto moved = c.Kind == 0   ? math.DragBar(c.Start, c.End, c.Offset)
                           : c.Kind == 1 ? math.DragLeft(c.Start, c.End, c.Offset)
                                         : math.DragRight(c.Start, c.End, c.Offset);
        EXPECT_EQ(moved.first, c.NewStart);
        EXPECT_EQ(moved.second, c.NewEnd);
    }
}

TEST(MesdataTimeLineRulerMath, GeometryAndInfoTexts)
{
    struct Geo {
        TMesEditRulerRangeEditType Type;
        int M, W, Top, Height;
    };
    // The edit layout has both M and W larger by 100, and positions inside the middle panel depend
    // on M - W, which is 7 in each row. Hence BarLeft(50) is 50 + 7 - 8 = 49 for every type.
    // Changing M or W alone would shift the bar and the handles.
    for (const Geo& g : {Geo{tlre_buttoncalendar, 32, 25, 38, 20}, Geo{tlre_buttonedit, 32, 25, 38, 20},
                         Geo{tlre_edit, 132, 125, 36, 23}}) {
        SCOPED_TRACE(int(g.Type));
        const TRulerGeometry geometry = TRulerGeometry::For(g.Type);
        EXPECT_EQ(geometry.M, g.M);
        EXPECT_EQ(geometry.W, g.W);
        EXPECT_EQ(geometry.ButtonTop, g.Top);
        EXPECT_EQ(geometry.ButtonHeight, g.Height);
        // The same pixels in both layouts, and the bar reads back what it shows.
        EXPECT_EQ(geometry.BarLeft(50), 49);
        EXPECT_EQ(geometry.RightHandleLeft(80), 85);
        EXPECT_EQ(TRulerGeometry::PosOfBar(geometry.BarLeft(50)), 50);
        // The width shown is 80 - 50 + 14 = 44, and taking the 14 off again gives the 30 track
        // pixels.
        EXPECT_EQ(TRulerGeometry::WidthOfBar(geometry.BarWidth(50, 80)), 30);
    }

    struct Text {
        bool Known;
        qint32 Percent;
        double Seconds;
        QString Memory, Time;
    };
    // Load times from one second on show the whole seconds plus one, so 1.0 gives 2 s and both 2.0
    // and 2.3 give 3 s. An unknown value shows a question mark whatever number comes with it.
    const Text texts[] = {
        {true, 0, 0.4, "<1%", "<1 s"}, {true, 7, 0.999, "7%", "<1 s"}, {true, 100, 1.0, "100%", "2 s"},
        {true, 1, 2.3, "1%", "3 s"},   {true, 1, 2.0, "1%", "3 s"},    {false, 5, 9.0, "?", "?"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.Seconds);
        EXPECT_EQ(RulerMemoryText(t.Known, t.Percent), t.Memory);
        EXPECT_EQ(RulerLoadTimeText(t.Known, t.Seconds), t.Time);
    }
    EXPECT_EQ(RulerCountText(-1), QStringLiteral("?"));
    EXPECT_EQ(RulerCountText(0), QStringLiteral("0"));
    EXPECT_EQ(RulerCountText(1234), QStringLiteral("1234"));
}

// One year of 2024 in twelve intervals of two records each, all counted.
class MesdataTimeLineRuler : public ::testing::Test {
protected:
    void SetUp() override
    {
        Info.UseTimeStamp = true;
        Info.IntervalCount = 12;
        Info.StatRecordCount = 24;
        Info.StatRecordMinDate = Day(2024, 1, 1);
        // One minute before the new year. The ruler's span nevertheless ends at 1.1.2025, as the
        // 366 × 1440 minutes checked in the first drag test show.
        Info.StatRecordMaxDate = Day(2025, 1, 1) - 1.0 / 1440.0;
        Info.PrepareIntervals();
        // Twelve intervals of two records match the StatRecordCount of 24. FLoaded marks them as
        // counted; an uncounted interval in the range would turn the estimates into question
        // marks.
        for (TMesdataDataTypeInterval& i : Info.Intervals()) {
            i.FLoaded = true;
            i.FRecordCount = 2;
        }
        Info.RulerRangeMinDate = Day(2024, 7, 1);
        Info.RulerRangeMaxDate = Day(2025, 1, 1);
        // As the editor does: reload, then tell the ruler the count.
        Ruler.OnRangeChanged = [this](QObject*) {
            ++Changes;
            // Calls back into the ruler while it is still reporting the change, so the ruler has
            // to bear this re-entry.
            Ruler.SetLoadedRecordCount(Changes);
        };
        Ruler.OnRangeChangeAllowed = [this](QObject*, bool& Allow) {
            ++Asked;
            Allow = AllowChange;
        };
        // A track of 400 pixels.
        Ruler.resize(400 + 14 + 2 * 25, Ruler.height());
        Ruler.show();
        // Comes after the callbacks are set, and the tests count changes from 0, so connecting
        // must not report a change.
        Ruler.Connect(&Info);
        // The width of 464 less two margins of 32. A failure here skips the test body, whose pixel
        // numbers rest on this length.
        ASSERT_EQ(Ruler.TrackLength(), 400);
    }

    // Delivers one mouse event at once, without the event queue. The global position is worked out
    // at each call, so it follows a widget that has moved since the last event. As Qt expects, a
    // move names no changed button and carries the held ones in Buttons.
    static void Send(QWidget* Target, QEvent::Type Type, int X, Qt::MouseButtons Buttons)
    {
        const QPointF local(X, 3);
        QMouseEvent event(Type, local, Target->mapToGlobal(local),
                          Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Qt::NoModifier);
        QApplication::sendEvent(Target, &event);
    }
    // Presses at x 5 of the button, moves by the offsets in turn, releases.
    void Drag(QWidget* Button, std::initializer_list<int> Offsets)
    {
        const int before = Changes;
        Send(Button, QEvent::MouseButtonPress, 5, Qt::LeftButton);
        for (int offset : Offsets) {
            // The bar moves along with the drag and the x is local to it, so successive offsets
            // add up: -60 and then -40 end 100 pixels to the left.
            Send(Button, QEvent::MouseMove, 5 + offset, Qt::LeftButton);
            EXPECT_EQ(Changes, before) << "a drag must not reload before the release";
        }
        // Released at the x of the press, which adds no further offset.
        Send(Button, QEvent::MouseButtonRelease, 5, Qt::NoButton);
    }
    qint64 RangeMin() const { return RulerMinutesOfDate(Info.RulerRangeMinDate); }
    qint64 RangeMax() const { return RulerMinutesOfDate(Info.RulerRangeMaxDate); }

    // Declared before Ruler and so destroyed after it, because the ruler keeps a pointer to the
    // connected info object.
    TYClass_MesdataDataTypeInfo Info;
    TQuarvoMesdataTimeLineRuler Ruler;
    int Changes = 0;
    int Asked = 0;
    bool AllowChange = true;
};

TEST_F(MesdataTimeLineRuler, DraggingTheBarMovesTheRangeAndReloadsOnceAtTheRelease)
{
    const TRulerMath math = Ruler.Math();
    EXPECT_EQ(math.Span(), 366 * 1440);
    const int start = Ruler.RulerStart();
    const int end = Ruler.RulerEnd();
    // The first of July is day 182 of 366, and 182 / 366 × 400 is 198.9, so the start lies at
    // pixel 199.
    EXPECT_EQ(start, math.StartPosOf(Minutes(2024, 7, 1)));
    EXPECT_EQ(end, 400);
    // The range lies at the right end: first to the left by 100 pixels in
    // two moves, then 100 back to the right (clamped at the end).
    Drag(Ruler.FRulerRange, {-60, -40});
    EXPECT_EQ(Changes, 1);
    // Two moves lead to one question and one reload, both at the release.
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Ruler.RulerStart(), start - 100);
    EXPECT_EQ(Ruler.RulerEnd(), end - 100);
    // The dates come from the pixels, not from shifting the old dates. A pixel is 1317.6 minutes,
    // so start pixel 99 gives 130442 minutes after the span start, and end pixel 300 gives 395280
    // plus one.
    EXPECT_EQ(RangeMin(), math.StartDateAt(start - 100));
    EXPECT_EQ(RangeMax(), math.EndDateAt(end - 100));
    EXPECT_EQ(RulerMinutesOfDate(Info.LoadMinDate()), RangeMin());
    EXPECT_TRUE(Info.RulerRangeMaxDateSet);
    // The bar's pixels follow the range.
    EXPECT_EQ(TRulerGeometry::PosOfBar(Ruler.FRulerRange->x()), start - 100);
    EXPECT_EQ(TRulerGeometry::WidthOfBar(Ruler.FRulerRange->width()), end - start);

    // From 99 to 300 the bar has 100 pixels of room on the right, so 250 is cut to 100.
    Drag(Ruler.FRulerRange, {250});
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Ruler.RulerStart(), start);  // the width kept
    EXPECT_EQ(Ruler.RulerEnd(), 400);
    EXPECT_EQ(RangeMax(), math.MaxDate);

    // A press and release without a move changes nothing and reloads nothing.
    Drag(Ruler.FRulerRange, {});
    EXPECT_EQ(Changes, 2);
}

TEST_F(MesdataTimeLineRuler, HandlesStopOnePixelApartAndARefusalPutsThemBack)
{
    const qint64 min = RangeMin();
    const qint64 max = RangeMax();
    const int end = Ruler.RulerEnd();
    AllowChange = false;
    // Asked for pixel 399 and refused: the info object keeps its range, and the handle returns to
    // the pixel of the stored start date.
    Drag(Ruler.FRulerLeft, {500});
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(RangeMin(), min);
    EXPECT_EQ(RangeMax(), max);
    EXPECT_EQ(Ruler.RulerEnd(), end);
    EXPECT_EQ(Ruler.RulerStart(), Ruler.Math().StartPosOf(min));

    AllowChange = true;
    Drag(Ruler.FRulerLeft, {500});
    EXPECT_EQ(Ruler.RulerStart(), end - 1);
    EXPECT_EQ(Ruler.RulerEnd(), end);
    EXPECT_EQ(Changes, 1);
    // The start is at 399, so the right handle can go no lower than 400, where it already is.
    Drag(Ruler.FRulerRight, {-500});
    EXPECT_EQ(Ruler.RulerEnd(), end);  // already one pixel after the start
    Drag(Ruler.FRulerLeft, {-1000});
    EXPECT_EQ(Ruler.RulerStart(), 0);
    EXPECT_EQ(RangeMin(), Ruler.Math().MinDate);
}

TEST_F(MesdataTimeLineRuler, EarlierAtTheSpanStartShrinksAndLaterRestoresExactly)
{
    // A range one quarter wide that starts half a width after the span start.
    const qint64 first = Minutes(2024, 1, 1);
    const qint64 width = 90 * 1440;
    Ruler.SetRulerRange(RulerDateOfMinutes(first + width / 2), RulerDateOfMinutes(first + width / 2 + width));
    // Leaves out whatever SetRulerRange reported, so the counts below belong to the button clicks.
    Changes = 0;
    ASSERT_TRUE(Ruler.FButtonPrevInterval->isEnabled());
    Ruler.FButtonPrevInterval->click();
    // In days from the span start the range was 45 to 135. A full step of 90 back would give -45
    // to 45, and the part before the span is cut off, leaving 0 to 45.
    EXPECT_EQ(RangeMin(), first);
    EXPECT_EQ(RangeMax(), first + width / 2);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Ruler.FButtonPrevInterval->isEnabled());
    // Brings back the remembered range. A step by the current width of 45 days would give 45 to 90
    // and lose the old width for good.
    Ruler.FButtonNextInterval->click();
    EXPECT_EQ(RangeMin(), first + width / 2);
    EXPECT_EQ(RangeMax(), first + width / 2 + width);
    // The next step is an ordinary one of the full width.
    Ruler.FButtonNextInterval->click();
    EXPECT_EQ(RangeMin(), first + width / 2 + width);
    EXPECT_EQ(RangeMax(), first + width / 2 + 2 * width);
    EXPECT_EQ(Changes, 3);
    EXPECT_TRUE(Info.RulerRangeMaxDateSet);

    // A refused step changes nothing.
    AllowChange = false;
    Ruler.FButtonPrevInterval->click();
    EXPECT_EQ(RangeMin(), first + width / 2 + width);
    EXPECT_EQ(Changes, 3);
}

TEST_F(MesdataTimeLineRuler, TheDatePathsClampToTheSpanAndTheEditsAskNothing)
{
    AllowChange = false;  // the date edits do not ask
    Ruler.SetRulerRangeEditType(tlre_edit);
    EXPECT_TRUE(Ruler.FStartTimeStampEdit->isVisibleTo(&Ruler));
    EXPECT_FALSE(Ruler.FButtonStartTimeStamp->isVisibleTo(&Ruler));
    // The wider side panels of the edit layout take 100 pixels on each side, so the same widget
    // has a track of 200.
    ASSERT_EQ(Ruler.TrackLength(), 400 + 2 * 25 - 2 * 125);
    Ruler.FStartTimeStampEdit->setText(DateToOrderedStr(Day(2020, 3, 1)));
    // Emitted by hand to stand for the user finishing the input. The change goes through although
    // AllowChange is false, and Asked stays 0.
    emit Ruler.FStartTimeStampEdit->editingFinished();
    EXPECT_EQ(Asked, 0);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(RangeMin(), Minutes(2024, 1, 1));  // before the span: its first date
    EXPECT_EQ(Ruler.RulerStart(), 0);
    Ruler.FEndTimeStampEdit->setText(DateToOrderedStr(Day(2024, 2, 1)));
    emit Ruler.FEndTimeStampEdit->editingFinished();
    EXPECT_EQ(RangeMax(), Minutes(2024, 2, 1));
    EXPECT_EQ(Changes, 2);
    // An end before the start pulls the start along.
    Ruler.SetRulerRange(Day(2024, 5, 1), Day(2024, 4, 1));
    // The end wins when the two are given in the wrong order, so the range shrinks to a single
    // instant and not to a swapped pair.
    EXPECT_EQ(RangeMin(), Minutes(2024, 4, 1));
    EXPECT_EQ(RangeMax(), Minutes(2024, 4, 1));
    EXPECT_EQ(RulerMinutesOfDate(Info.LoadMinDate()), Minutes(2024, 4, 1));

    // The point-in-time dialog of the button layout gets the caption and the span.
    AllowChange = true;
    Ruler.SetRulerRangeEditType(tlre_buttonedit);
    quint32 caption = 0;
    double shownMin = 0, shownMax = 0;
    // Stands in for the dialog: it writes the chosen date through the reference and returns true
    // to accept it. It refers to locals of this test while Ruler lives longer, and it is replaced
    // below before they go.
    Ruler.PickDate = [&](quint32 Caption, double& Date, QPoint, double Min, double Max) {
        caption = Caption;
        shownMin = Min;
        shownMax = Max;
        Date = Day(2024, 12, 1);
        return true;
    };
    Ruler.FButtonEndTimeStamp->click();
    EXPECT_EQ(caption, 3396u);
    EXPECT_EQ(shownMin, Info.RulerMinDate);
    EXPECT_EQ(shownMax, Info.RulerMaxDate);
    EXPECT_EQ(RangeMax(), Minutes(2024, 12, 1));
    EXPECT_EQ(RangeMin(), Minutes(2024, 4, 1));
    // A false answer means the dialog was cancelled, so the range stays and no change is reported.
    Ruler.PickDate = [](quint32, double&, QPoint, double, double) { return false; };
    const int changes = Changes;
    Ruler.FButtonStartTimeStamp->click();
    EXPECT_EQ(Changes, changes);
}

TEST_F(MesdataTimeLineRuler, InfoPanelTextsAndTheSubstituteRangeWarning)
{
    EXPECT_EQ(Ruler.FLabelRecordCount->text(), QStringLiteral("24 Records"));
    Ruler.UpdateRulerInfo(-1, true);
    // The second half of the year, and a share of the interval it starts in.
    const qint32 estimate = Info.GetIntervalRecordCount(Info.RulerRangeMinDate, Info.RulerRangeMaxDate);
    // If the intervals are equally long, 30.5 days each, day 182 lies near the end of the sixth.
    // The six after it hold 12 records, and the share of the sixth adds at most 2.
    EXPECT_GE(estimate, 12);
    EXPECT_LE(estimate, 14);
    EXPECT_EQ(Ruler.FRulerLabelCount->text(), QString::number(estimate));
    EXPECT_EQ(Ruler.FRulerLabelMemory->text(), QStringLiteral("<1%"));
    EXPECT_EQ(Ruler.FRulerLabelLoadTime->text(), QStringLiteral("<1 s"));
    EXPECT_EQ(Ruler.FRulerLabelRange->toolTip(), QString());
    EXPECT_EQ(Ruler.FRulerLabelRange->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // The user's period was checked but not assigned, which turns the range label red and gives it
    // the hint with that period.
    Info.UserIntervalChecked = true;
    Info.UserIntervalAssigned = false;
    Info.UserIntervalMin = Day(2019, 1, 1);
    Info.UserIntervalMax = Day(2019, 2, 1);
    Ruler.UpdateRulerInfo(-1, true);
    EXPECT_EQ(Ruler.FRulerLabelRange->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QString hint = Ruler.FRulerLabelRange->toolTip();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("For the defined time-period ") +
                                FormatDateTimeByPattern(QStringLiteral("ddddd t"), Day(2019, 1, 1))))
        << hint.toStdString();
    EXPECT_TRUE(
        hint.endsWith(QStringLiteral("\nTherefore a time period was loaded, for which data is available.")));

    // Intervals not yet counted (or a failed counter): unknown estimates.
    Info.Intervals()[11].FLoaded = false;
    // One uncounted interval within the range is enough to make the count, the memory and the load
    // time unknown together.
    Ruler.UpdateRulerInfo(-1, true);
    EXPECT_EQ(Ruler.FRulerLabelCount->text(), QStringLiteral("?"));
    EXPECT_EQ(Ruler.FRulerLabelMemory->text(), QStringLiteral("?"));
    EXPECT_EQ(Ruler.FRulerLabelLoadTime->text(), QStringLiteral("?"));
    // A given count is shown as it is.
    Ruler.SetLoadedRecordCount(6);
    EXPECT_EQ(Ruler.FRulerLabelCount->text(), QStringLiteral("6"));
}

TEST_F(MesdataTimeLineRuler, WithoutRecordsOrInfoTheControlsRest)
{
    // A local that is destroyed before the fixture's ruler, so the DisConnect below has to come
    // before the test ends or the ruler would keep a dangling pointer.
    TYClass_MesdataDataTypeInfo empty;
    empty.UseTimeStamp = true;
    Ruler.Connect(&empty);
    EXPECT_EQ(Ruler.FLabelMinDate->text(), QStringLiteral("-"));
    EXPECT_EQ(Ruler.FLabelMaxDate->text(), QStringLiteral("-"));
    EXPECT_EQ(Ruler.FLabelRecordCount->text(), QString());
    for (QWidget* w : std::initializer_list<QWidget*>{Ruler.FRulerRange, Ruler.FRulerLeft, Ruler.FRulerRight,
                                                      Ruler.FButtonStartTimeStamp, Ruler.FButtonEndTimeStamp,
                                                      Ruler.FButtonPrevInterval, Ruler.FButtonNextInterval})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // A span of 0: the range covers the track.
    EXPECT_EQ(Ruler.RulerStart(), 0);
    EXPECT_EQ(Ruler.RulerEnd(), 400);

    Ruler.DisConnect();
    // Disconnecting also takes the ruler's redraw callback out of the info object, which could
    // otherwise call a ruler that no longer follows it.
    EXPECT_FALSE(empty.OnDrawIntervals);
    Ruler.UpdateRulerInfo(-1, true);
    EXPECT_FALSE(Ruler.FRulerInfoPanel->isVisibleTo(&Ruler));
    // Without an info object there is no range to read or write, so these three calls must return
    // without effect or notice.
    Ruler.SetRulerRange(Day(2024, 1, 1), Day(2024, 2, 1));
    Ruler.RulerIntervalButtonClick(Ruler.FButtonPrevInterval);
    Ruler.ApplyRulerDrag();
    EXPECT_EQ(Changes, 0);
}

TEST_F(MesdataTimeLineRuler, TheStripPaintsTheIntervalColoursInAnOpenOutline)
{
    // 24 data columns plus one outline column on each side, two columns for each interval.
    Ruler.FMeasurementsPainter->resize(24 + 2, 10);
    QImage image(Ruler.FMeasurementsPainter->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    Ruler.FMeasurementsPainter->render(&image);
    EXPECT_EQ(image.pixelColor(0, 5), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(25, 5), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(10, 9), QColor(128, 128, 128));
    // The top stays open: the background shows there and above the lines.
    EXPECT_NE(image.pixelColor(10, 0), QColor(128, 128, 128));
    // Rows 0 and 3 are both background while row 6 is coloured, so the lines begin between rows 3
    // and 6.
    EXPECT_EQ(image.pixelColor(10, 0), image.pixelColor(10, 3));
    EXPECT_NE(image.pixelColor(10, 3), image.pixelColor(10, 6));
    for (int x = 1; x <= 24; ++x)
        EXPECT_EQ(image.pixelColor(x, 6), QuarvoWindowsColor(Info.GetIntervalColor(x - 1, 24))) << x;
    // The outline takes column 0, so widget column x shows data column x - 1, for the hint as for
    // the colour.
    EXPECT_EQ(Ruler.FMeasurementsPainter->HintAt(3), Info.GetIntervalHint(2, 24));
    EXPECT_EQ(Ruler.FMeasurementsPainter->HintAt(0), QString());
    EXPECT_EQ(Ruler.FMeasurementsPainter->HintAt(25), QString());
    // A redraw request of the info object reaches the strip.
    ASSERT_TRUE(Info.OnDrawIntervals);
    Info.OnDrawIntervals();
}

}  // namespace
