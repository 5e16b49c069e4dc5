/*
 * Shows how many records a data type has over time and lets the user choose the part to load, by
 * dragging a bar, stepping with arrows or giving dates. The chosen range lives in the connected
 * info object as day numbers, while the ruler keeps FPos and FEnd in track pixels; TRulerMath
 * converts between the two in whole minutes. A drag moves only the pixels and writes the range on
 * release, whereas arrows and dates write the range first and place the handles from it. Connect
 * has to come before any of this, and DisConnect must take back the callback it sets. Two flags,
 * FInRangeChange and FInUpdateTimeStampEdit, keep the ruler from reacting to its own changes.
 */
#include "ui/measurements/editor/TQuarvoMesdataTimeLineRuler.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/inputdialogs/TGRF_YDTimeAxisTime.h"

#include <QCalendarWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// The slack of the info object's own cut to the minute: a day number that is
// a whole minute but one rounding step below it still counts as that minute.
constexpr double kMinuteSlack = 1e-6;

QString FormatShort(qint64 AMinutes)
{
    return FormatDateTimeByPattern(QStringLiteral("ddddd t"), RulerDateOfMinutes(AMinutes));
}

QLabel* NewImage(QWidget* Parent, const char* IconName)
{
    auto* image = new QLabel(Parent);
    image->setPixmap(QuarvoThemeIcon(QString::fromLatin1(IconName)).pixmap(16, 16));
    image->setFixedSize(16, 16);
    return image;
}

}  // namespace

// A day has 1440 minutes, so day 45000.5 becomes minute 64800720. The slack is far larger than the
// rounding error of such a product and far smaller than a minute, so it repairs the error without
// moving a real time on.
qint64 RulerMinutesOfDate(double ADate)
{
    return qint64(std::floor(ADate * 1440.0 + kMinuteSlack));
}

// The quotient is often not exact in binary. Reading it back through RulerMinutesOfDate still
// returns the same minute, thanks to the slack there.
double RulerDateOfMinutes(qint64 AMinutes)
{
    return double(AMinutes) / 1440.0;
}

// In both sets the first two numbers differ by 7, the same 7 pixels by which LayoutRuler insets
// the track in its panel. Change them together, or the handles no longer stand under the strip's
// columns.
TRulerGeometry TRulerGeometry::For(TMesEditRulerRangeEditType AType)
{
    if (AType == tlre_edit) return TRulerGeometry{132, 125, 36, 23};
    return TRulerGeometry{32, 25, 38, 20};
}

// Turns a track pixel into the minute where it begins, rounding down. With a span of 1000 minutes
// on 300 pixels, pixel 100 lies at 333.3 and gives MinDate + 333.
qint64 TRulerMath::StartDateAt(int APos) const
{
    // Without a track or a span there is nothing to divide by. The start falls back to MinDate and
    // EndDateAt to MaxDate, which together select everything.
    if (L <= 0 || Span() <= 0) return MinDate;
    // Whole minutes in and an integer quotient out: the cut is exact.
    const qint64 date = MinDate + qint64(std::floor(double(APos) * double(Span()) / double(L)));
    return std::clamp(date, MinDate, MaxDate);
}

// Takes the minute after the one StartDateAt gives, so that the range includes the minute the
// pixel falls in. In the example of 1000 minutes on 300 pixels, pixel 100 gives MinDate + 334.
qint64 TRulerMath::EndDateAt(int APos) const
{
    if (L <= 0 || Span() <= 0) return MaxDate;
    const qint64 date = MinDate + qint64(std::floor(double(APos) * double(Span()) / double(L))) + 1;
    // At the right end of the track the added minute would lie past MaxDate, and the clamp takes
    // it off again.
    return std::clamp(date, MinDate, MaxDate);
}

// Rounds to the nearest pixel, where the way back rounds down. Minute 333 of 1000 on 300 pixels is
// 99.9 and returns to pixel 100, the one it came from. The result is not limited to the track;
// PlaceStart does that.
int TRulerMath::StartPosOf(qint64 ADate) const
{
    if (Span() <= 0) return 0;
    return int(std::nearbyint(double(ADate - MinDate) / double(Span()) * double(L)));
}

// Differs from StartPosOf only for an empty span, where the end goes to the right edge so that the
// bar fills the track.
int TRulerMath::EndPosOf(qint64 ADate) const
{
    if (Span() <= 0) return L;
    return int(std::nearbyint(double(ADate - MinDate) / double(Span()) * double(L)));
}

// Shifts the bar without changing its width, so at an edge it stops instead of shrinking. With L =
// 300, a bar from 250 to 290 moved by 20 ends up at 260 to 300.
std::pair<int, int> TRulerMath::DragBar(int AStart, int AEnd, int AOffset) const
{
    if (AOffset == 0) return {AStart, AEnd};
    const int width = AEnd - AStart;
    // std::clamp needs its upper bound not to be below the lower one. The inner max keeps that
    // true for a bar wider than the track.
    const int start = std::clamp(AStart + AOffset, 0, std::max(0, L - width));
    return {start, start + width};
}

// The left handle stops one pixel before the end, so the bar cannot be turned over or closed by
// dragging. For an end at 0 the bound is 0.
std::pair<int, int> TRulerMath::DragLeft(int AStart, int AEnd, int AOffset) const
{
    return {std::clamp(AStart + AOffset, 0, std::max(0, AEnd - 1)), AEnd};
}

// Mirrors DragLeft: the right handle stays at least one pixel after the start. The inner min holds
// the lower bound at L when the start already stands at the right edge, as std::clamp requires.
std::pair<int, int> TRulerMath::DragRight(int AStart, int AEnd, int AOffset) const
{
    return {AStart, std::clamp(AEnd + AOffset, std::min(AStart + 1, L), L)};
}

// A negative count means that the number is not known, which is different from 0 records.
QString RulerCountText(qint32 ACount)
{
    return ACount < 0 ? QStringLiteral("?") : QString::number(ACount);
}

// The percent sign follows a known value only; an unknown one is a bare question mark. Zero is
// shown as "<1%", so a small amount does not read as none.
QString RulerMemoryText(bool AKnown, qint32 APercent)
{
    if (!AKnown) return QStringLiteral("?");
    return (APercent <= 0 ? QStringLiteral("<1") : QString::number(APercent)) + QLatin1Char('%');
}

QString RulerLoadTimeText(bool AKnown, double ASeconds)
{
    if (!AKnown) return QStringLiteral("?");
    const QString value = ASeconds < 1.0 ? QStringLiteral("<1") : QString::number(qint64(ASeconds) + 1);
    return value + QLatin1Char(' ') + GetResString(3080);
}

// ---- TMeasurementsPainter ----

TMeasurementsPainter::TMeasurementsPainter(QWidget* Parent) : QWidget(Parent)
{
    setMouseTracking(true);
}

// Columns 0 and width() - 1 are border and have no hint. The rest is counted from 0, as in
// paintEvent, so the hint belongs to the colour under the mouse. At a width of 102, x from 1 to
// 100 asks for 0 to 99 out of 100.
QString TMeasurementsPainter::HintAt(int AX) const
{
    if (!FInfo || AX < 1 || AX > width() - 2) return {};
    return FInfo->GetIntervalHint(AX - 1, width() - 2);
}

void TMeasurementsPainter::paintEvent(QPaintEvent*)
{
    if (!FInfo) return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(QColor(128, 128, 128));
    // Open at the top: the range marks sit there.
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, h - 1, w - 1, 0);
    // Below three pixels there is no column left between the two border lines.
    if (w < 3) return;
    for (int x = 1; x <= w - 2; ++x) {
        painter.setPen(QuarvoWindowsColor(FInfo->GetIntervalColor(x - 1, w - 2)));
        // The four rows at the top stay free for the range marks, which PlaceStart and PlaceEnd
        // make four pixels high.
        painter.drawLine(x, 4, x, h - 2);
    }
}

bool TMeasurementsPainter::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(Event);
        const QString hint = HintAt(help->pos().x());
        // The hint area is the cursor's point, so the hint follows the mouse.
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this, QRect(help->pos(), QSize(1, 1)));
        // The event counts as handled even without a hint, so QWidget does not go on to show a
        // tooltip of its own.
        return true;
    }
    return QWidget::event(Event);
}

// ---- TQuarvoMesdataTimeLineRuler ----

TQuarvoMesdataTimeLineRuler::TQuarvoMesdataTimeLineRuler(QWidget* Owner) : QFrame(Owner)
{
    setObjectName(QStringLiteral("MesdataTimeLineRuler"));
    FPanelStat = new QWidget(this);
    FLabelMinDate = new QLabel(FPanelStat);
    FLabelRecordCount = new QLabel(FPanelStat);
    FLabelRecordCount->setAlignment(Qt::AlignCenter);
    FLabelMaxDate = new QLabel(FPanelStat);
    FLabelMaxDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    FMeasurementsPainter = new TMeasurementsPainter(this);
    // The marks are children of the ruler, not of the painter they lie over. They move without a
    // new layout of the strip, but need to be raised above it, which PlaceEnd does.
    auto mark = [this] {
        auto* shape = new QFrame(this);
        shape->setAutoFillBackground(true);
        QPalette palette = shape->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        shape->setPalette(palette);
        return shape;
    };
    FRulerLeftShape = mark();
    FRulerRightShape = mark();

    FPanelRulerUI = new QWidget(this);
    FPanelRulerLeft = new QWidget(FPanelRulerUI);
    FRulerPanel = new QWidget(FPanelRulerUI);
    FPanelRulerRight = new QWidget(FPanelRulerUI);
    FRulerBevel = new QFrame(FRulerPanel);
    FRulerBevel->setFrameShape(QFrame::Panel);
    FRulerBevel->setFrameShadow(QFrame::Sunken);

    // The buttons take no focus, so a drag or a click does not pull it out of the control the user
    // is working in.
    auto button = [this](QWidget* Parent, const char* Name) {
        auto* b = new QToolButton(Parent);
        b->setObjectName(QString::fromLatin1(Name));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    FRulerRange = button(FRulerPanel, "RulerRange");
    FRulerLeft = button(FRulerPanel, "RulerLeft");
    FRulerRight = button(FRulerPanel, "RulerRight");
    // Only the bar and its two handles are watched by eventFilter, since they need press, move and
    // release. The other buttons get by with clicked.
    for (QToolButton* b : {FRulerRange, FRulerLeft, FRulerRight})
        b->installEventFilter(this);
    FButtonPrevInterval = button(FPanelRulerLeft, "ButtonPrevInterval");
    FButtonPrevInterval->setArrowType(Qt::LeftArrow);
    FButtonNextInterval = button(FPanelRulerRight, "ButtonNextInterval");
    FButtonNextInterval->setArrowType(Qt::RightArrow);
    FButtonStartTimeStamp = button(FPanelRulerLeft, "ButtonStartTimeStamp");
    FButtonStartTimeStamp->setIcon(QuarvoThemeIcon(QStringLiteral("view-calendar")));
    FButtonEndTimeStamp = button(FPanelRulerRight, "ButtonEndTimeStamp");
    FButtonEndTimeStamp->setIcon(QuarvoThemeIcon(QStringLiteral("view-calendar")));
    for (QToolButton* b :
         {FButtonPrevInterval, FButtonNextInterval, FButtonStartTimeStamp, FButtonEndTimeStamp})
        connect(b, &QToolButton::clicked, this, [this, b] { RulerIntervalButtonClick(b); });

    FStartTimeStampEdit = new TQuarvoCxDateEdit(FPanelRulerLeft);
    FStartTimeStampEdit->setObjectName(QStringLiteral("StartTimeStampEdit"));
    FEndTimeStampEdit = new TQuarvoCxDateEdit(FPanelRulerRight);
    FEndTimeStampEdit->setObjectName(QStringLiteral("EndTimeStampEdit"));
    FUnvisibleDateEdit = new TQuarvoCxDateEdit(FPanelRulerUI);
    FUnvisibleDateEdit->setObjectName(QStringLiteral("UnvisibleDateEdit"));
    // With no size the edit cannot be seen, yet it is not hidden, so it can still serve as the
    // place where the calendar opens.
    FUnvisibleDateEdit->setGeometry(0, 0, 0, 0);
    FStartTimeStampEdit->hide();
    FEndTimeStampEdit->hide();
    // Editing also ends when the focus leaves, so a blank or half typed date can arrive here. It
    // is dropped, and the range stays as it was.
    auto edited = [this](TQuarvoCxDateEdit* Edit, bool Start) {
        if (FInUpdateTimeStampEdit || !Edit->IsValidText() || Edit->text().trimmed().isEmpty()) return;
        TimeStampEditChange(Start, Edit->QuarvoDate());
    };
    connect(FStartTimeStampEdit, &QLineEdit::editingFinished, this,
            [this, edited] { edited(FStartTimeStampEdit, true); });
    connect(FEndTimeStampEdit, &QLineEdit::editingFinished, this,
            [this, edited] { edited(FEndTimeStampEdit, false); });

    FRulerLabelRange = new QLabel(FRulerPanel);
    FRulerLabelRange->setObjectName(QStringLiteral("RulerLabelRange"));
    FRulerInfoPanel = new QWidget(FRulerPanel);
    FRulerImageCount = NewImage(FRulerInfoPanel, "view-list-details");
    FRulerLabelCount = new QLabel(FRulerInfoPanel);
    FRulerImageMemory = NewImage(FRulerInfoPanel, "drive-harddisk");
    FRulerLabelMemory = new QLabel(FRulerInfoPanel);
    FRulerImageLoadTime = NewImage(FRulerInfoPanel, "chronometer");
    FRulerLabelLoadTime = new QLabel(FRulerInfoPanel);
    FRulerInfoPanel->hide();

    LanguageChanged();
    ClearRememberedRange();
    // The layout comes after the children exist because it places them and, through Refresh, also
    // fills their labels and places the handles.
    setFixedHeight(TopLineHeight + StripHeight + RulerUIHeight);
    LayoutRuler();
    UpdateRulerButtons();
}

TQuarvoMesdataTimeLineRuler::~TQuarvoMesdataTimeLineRuler()
{
    // The info object outlives the page: it must not call into a freed ruler.
    DisConnect();
}

// The width of the bevel is the one measure of the track, for the conversions and for the limits
// of FPos and FEnd alike. It changes with each layout, so pixel positions do not survive a resize.
int TQuarvoMesdataTimeLineRuler::TrackLength() const
{
    return std::max(0, FRulerBevel->width());
}

// This and the three methods after it read the info object without checking for null, so a caller
// has to test FMesdataDataTypeInfo first.
qint64 TQuarvoMesdataTimeLineRuler::InfoMin() const
{
    return RulerMinutesOfDate(FMesdataDataTypeInfo->RulerMinDate);
}
qint64 TQuarvoMesdataTimeLineRuler::InfoMax() const
{
    return RulerMinutesOfDate(FMesdataDataTypeInfo->RulerMaxDate);
}
qint64 TQuarvoMesdataTimeLineRuler::InfoRangeMin() const
{
    return RulerMinutesOfDate(FMesdataDataTypeInfo->RulerRangeMinDate);
}
qint64 TQuarvoMesdataTimeLineRuler::InfoRangeMax() const
{
    return RulerMinutesOfDate(FMesdataDataTypeInfo->RulerRangeMaxDate);
}

// Builds a fresh value from the present track width and dates. Do not keep it across a layout or a
// change of the info object.
TRulerMath TQuarvoMesdataTimeLineRuler::Math() const
{
    TRulerMath math;
    math.L = TrackLength();
    if (FMesdataDataTypeInfo) {
        math.MinDate = InfoMin();
        math.MaxDate = InfoMax();
    }
    return math;
}

// Makes the ruler show another info object. Null is allowed and leaves an empty ruler whose bar
// fills the track. Connecting the same object again skips DisConnect and reads its values anew.
void TQuarvoMesdataTimeLineRuler::Connect(TYClass_MesdataDataTypeInfo* AInfo)
{
    // The old object has to lose its callback while the pointer to it is still there; after the
    // next line it could no longer be reached.
    if (FMesdataDataTypeInfo != AInfo) DisConnect();
    FMesdataDataTypeInfo = AInfo;
    FMeasurementsPainter->SetDataTypeInfo(AInfo);
    if (!AInfo) {
        Refresh();
        return;
    }
    if (AInfo->StatRecordCount < 1) {
        FLabelRecordCount->clear();
        FLabelMinDate->setText(QStringLiteral("-"));
        FLabelMaxDate->setText(QStringLiteral("-"));
    } else {
        FLabelRecordCount->setText(QString::number(AInfo->StatRecordCount) + QLatin1Char(' ') +
                                   GetResString(5210));
        // Without time stamps the time of day means nothing, so the two labels show the day alone.
        const QString pattern = AInfo->UseTimeStamp ? QStringLiteral("ddddd t") : QStringLiteral("ddddd");
        FLabelMinDate->setText(FormatDateTimeByPattern(pattern, AInfo->RulerMinDate));
        FLabelMaxDate->setText(FormatDateTimeByPattern(pattern, AInfo->RulerMaxDate));
    }
    // The callback holds a bare pointer to this ruler, so it must be cleared in DisConnect before
    // the ruler goes away.
    AInfo->OnDrawIntervals = [this] { FMeasurementsPainter->update(); };
    PlaceFromInfo();
    // With -1 and the stored range the info object is asked for the count, because no loaded count
    // is known yet for this connection.
    UpdateRulerInfo(-1, true);
    UpdateRulerButtons();
    FMeasurementsPainter->update();
}

// Works without a connection too, which lets the destructor and Connect call it unasked. The
// painter is given null as well, so it stops reading the object.
void TQuarvoMesdataTimeLineRuler::DisConnect()
{
    if (FMesdataDataTypeInfo) FMesdataDataTypeInfo->OnDrawIntervals = nullptr;
    FMesdataDataTypeInfo = nullptr;
    FMeasurementsPainter->SetDataTypeInfo(nullptr);
}

void TQuarvoMesdataTimeLineRuler::SetRulerRangeEditType(TMesEditRulerRangeEditType AValue)
{
    if (AValue == FRulerRangeEditType) return;
    FRulerRangeEditType = AValue;
    LayoutRuler();
}

// A count of -1 makes Refresh ask the info object instead of showing a loaded number.
void TQuarvoMesdataTimeLineRuler::SetLoadedRecordCount(int AValue)
{
    FLoadedRecordCount = AValue;
    Refresh();
}

void TQuarvoMesdataTimeLineRuler::LanguageChanged()
{
    FRulerImageCount->setToolTip(GetResString(2371));
    FRulerImageMemory->setToolTip(GetResString(3081));
    FRulerImageLoadTime->setToolTip(GetResString(3082));
    FButtonPrevInterval->setToolTip(GetResString(3334));
    FButtonNextInterval->setToolTip(GetResString(3448));
    FButtonStartTimeStamp->setToolTip(GetResString(3393));
    FButtonEndTimeStamp->setToolTip(GetResString(3396));
    // The constructor calls this before anything is connected, hence the null check. The count
    // label has to be rebuilt because the translated word is part of its text.
    if (FMesdataDataTypeInfo && FMesdataDataTypeInfo->StatRecordCount >= 1)
        FLabelRecordCount->setText(QString::number(FMesdataDataTypeInfo->StatRecordCount) + QLatin1Char(' ') +
                                   GetResString(5210));
}

void TQuarvoMesdataTimeLineRuler::resizeEvent(QResizeEvent* Event)
{
    QFrame::resizeEvent(Event);
    LayoutRuler();
}

// Places everything by the width and the edit type. The track runs 7 pixels inside the middle
// panel, so with g.M seven more than g.W it lies exactly under the painted strip, and one pixel
// means the same time in both.
void TQuarvoMesdataTimeLineRuler::LayoutRuler()
{
    const TRulerGeometry g = TRulerGeometry::For(FRulerRangeEditType);
    const bool edits = FRulerRangeEditType == tlre_edit;
    FStartTimeStampEdit->setVisible(edits);
    FEndTimeStampEdit->setVisible(edits);
    FButtonStartTimeStamp->setVisible(!edits);
    FButtonEndTimeStamp->setVisible(!edits);

    const int w = width();
    FPanelStat->setGeometry(0, 0, w, TopLineHeight);
    const int margin = edits ? 100 : 0;
    FLabelMinDate->setGeometry(margin, 0, std::max(0, w / 2 - margin), TopLineHeight);
    FLabelRecordCount->setGeometry(w / 4, 0, w / 2, TopLineHeight);
    FLabelMaxDate->setGeometry(w / 2, 0, std::max(0, w / 2 - margin), TopLineHeight);
    // The count label overlaps the inner halves of both date labels and has to lie on top to be
    // seen.
    FLabelRecordCount->raise();
    FMeasurementsPainter->setGeometry(g.M, TopLineHeight, std::max(0, w - 2 * g.M), StripHeight);

    FPanelRulerUI->setGeometry(0, TopLineHeight + StripHeight, w, RulerUIHeight);
    const int middle = std::max(0, w - 2 * g.W);
    FPanelRulerLeft->setGeometry(0, 0, g.W, RulerUIHeight);
    FRulerPanel->setGeometry(g.W, 0, middle, RulerUIHeight);
    FPanelRulerRight->setGeometry(g.W + middle, 0, g.W, RulerUIHeight);
    FRulerBevel->setGeometry(7, 46, std::max(0, middle - 14), 4);

    FButtonPrevInterval->setGeometry(g.W - 22, g.ButtonTop, 20, 20);
    FButtonNextInterval->setGeometry(2, g.ButtonTop, 20, 20);
    FButtonStartTimeStamp->setGeometry(3, g.ButtonTop - 22, 20, 20);
    FButtonEndTimeStamp->setGeometry(2, g.ButtonTop - 22, 20, 20);
    FStartTimeStampEdit->setGeometry(3, g.ButtonTop - 1, 98, 21);
    FEndTimeStampEdit->setGeometry(24, g.ButtonTop - 1, 98, 21);
    // The track may have a new length now, so the handles are worked out again from the dates.
    Refresh();
}

// Moves the left handle, its mark and the bar. The bar's width uses FEnd as it stands, so when
// both ends change FEnd has to be set first.
void TQuarvoMesdataTimeLineRuler::PlaceStart(int APos)
{
    const TRulerGeometry g = TRulerGeometry::For(FRulerRangeEditType);
    FPos = std::clamp(APos, 0, TrackLength());
    FRulerRange->setGeometry(g.BarLeft(FPos), 43, std::max(0, g.BarWidth(FPos, FEnd)), 10);
    FRulerLeft->setGeometry(g.LeftHandleLeft(FPos), g.ButtonTop, 10, g.ButtonHeight);
    FRulerLeftShape->setGeometry(g.StartMarkLeft(FPos), TopLineHeight, 1, 4);
    // The handles touch the bar and must lie above it, or the bar would take their mouse presses.
    FRulerLeft->raise();
    FRulerRight->raise();
}

// Counterpart of PlaceStart, which should run first when both ends move, because the width here
// uses the new FPos. The marks are raised so that the painter does not cover them.
void TQuarvoMesdataTimeLineRuler::PlaceEnd(int AEnd)
{
    const TRulerGeometry g = TRulerGeometry::For(FRulerRangeEditType);
    FEnd = std::clamp(AEnd, 0, TrackLength());
    FRulerRange->setGeometry(g.BarLeft(FPos), 43, std::max(0, g.BarWidth(FPos, FEnd)), 10);
    FRulerRight->setGeometry(g.RightHandleLeft(FEnd), g.ButtonTop, 10, g.ButtonHeight);
    FRulerRightShape->setGeometry(g.EndMarkLeft(FEnd), TopLineHeight, 1, 4);
    FRulerLeftShape->raise();
    FRulerRightShape->raise();
}

// Brings the pixels in line with the stored range. This is also the way back after a refused drag,
// since the info object still holds the old range then.
void TQuarvoMesdataTimeLineRuler::PlaceFromInfo()
{
    if (!FMesdataDataTypeInfo) {
        PlaceStart(0);
        PlaceEnd(TrackLength());
        return;
    }
    const TRulerMath math = Math();
    const int start = math.StartPosOf(InfoRangeMin());
    const int end = math.EndPosOf(InfoRangeMax());
    // The end first takes its place so that the bar's width is right for both.
    FEnd = std::clamp(end, 0, TrackLength());
    PlaceStart(start);
    PlaceEnd(end);
}

// The handles come first because UpdateRulerInfo centres its texts over FPos and FEnd, and may
// read the range from them.
void TQuarvoMesdataTimeLineRuler::Refresh()
{
    PlaceFromInfo();
    UpdateRulerInfo(FLoadedRecordCount, false);
    UpdateRulerButtons();
}

// Fills the texts over the bar. A count other than -1 is shown with the stored range. For -1 the
// count is asked for, either for the stored range or, during a drag, for the range the handles
// stand on, which is not stored yet.
void TQuarvoMesdataTimeLineRuler::UpdateRulerInfo(int ACount, bool AStoredRange)
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    if (!info) {
        FRulerInfoPanel->hide();
        FRulerLabelRange->clear();
        return;
    }
    FRulerInfoPanel->show();
    const TRulerMath math = Math();
    qint64 start = 0;
    qint64 end = 0;
    qint32 count = ACount;
    if (ACount == -1) {
        if (AStoredRange) {
            start = InfoRangeMin();
            end = InfoRangeMax();
        } else {
            start = math.StartDateAt(FPos);
            end = math.EndDateAt(FEnd);
        }
        count = info->GetIntervalRecordCount(RulerDateOfMinutes(start), RulerDateOfMinutes(end));
    } else {
        start = InfoRangeMin();
        end = InfoRangeMax();
    }
    // The info object may answer with a negative count too. Memory and time are then not asked
    // for, and all three labels show a question mark.
    const bool known = count >= 0;
    const qint32 memory = known ? info->GetRecordMemoryPercent(count) : 0;
    const double seconds = known ? info->GetRecordTimeSeconds(count) : 0.0;

    FRulerLabelRange->setText(FormatShort(start) + QStringLiteral(" - ") + FormatShort(end));
    QPalette palette = FRulerLabelRange->palette();
    // The user's interval is switched on but could not be applied. The range turns red, and the
    // tooltip names the interval that was kept.
    if (info->UserIntervalChecked && !info->UserIntervalAssigned) {
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        const QString kept = FormatShort(RulerMinutesOfDate(info->UserIntervalMin)) + QStringLiteral(" - ") +
                             FormatShort(RulerMinutesOfDate(info->UserIntervalMax));
        FRulerLabelRange->setToolTip(GetResStringFmt(4542, {kept}) + QLatin1Char('\n') + GetResString(4551));
    } else {
        palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
        FRulerLabelRange->setToolTip(QString());
    }
    FRulerLabelRange->setPalette(palette);

    FRulerLabelCount->setText(RulerCountText(known ? count : -1));
    FRulerLabelMemory->setText(RulerMemoryText(known, memory));
    FRulerLabelLoadTime->setText(RulerLoadTimeText(known, seconds));
    int x = 0;
    // Sets one image and its label after the other, with x as the running edge. After the last
    // pair x is the width of the whole row, which becomes the panel's width.
    auto place = [&x](QWidget* Image, QLabel* Label, int Before) {
        x += Before;
        Image->move(x, 1);
        x += Image->width() + 5;
        const int width = Label->fontMetrics().horizontalAdvance(Label->text()) + 2;
        Label->setGeometry(x, 0, width, 18);
        x += width;
    };
    place(FRulerImageCount, FRulerLabelCount, 0);
    place(FRulerImageMemory, FRulerLabelMemory, 7);
    place(FRulerImageLoadTime, FRulerLabelLoadTime, 5);
    const int panelWidth = x;

    {
        FInUpdateTimeStampEdit = true;
        // Both edits hold a day only, so the time is cut off. The flag set before keeps these
        // writes from coming back as dates entered by the user.
        SetDateEdit(FStartTimeStampEdit, std::floor(RulerDateOfMinutes(start)));
        SetDateEdit(FEndTimeStampEdit, std::floor(RulerDateOfMinutes(end)));
        FInUpdateTimeStampEdit = false;
    }

    const TRulerGeometry g = TRulerGeometry::For(FRulerRangeEditType);
    const int L = TrackLength();
    const int middle = (FPos + FEnd) / 2;
    // Centres a text over the bar but keeps it within the track, then shifts it from track to
    // panel coordinates. With L = 300 and a width of 100, a middle of 20 gives 0 and a middle of
    // 280 gives 200, before the shift.
    auto centred = [&](int AWidth) {
        return std::clamp(middle - AWidth / 2, 0, std::max(0, L - AWidth)) + g.M - g.W;
    };
    FRulerInfoPanel->setGeometry(centred(panelWidth), 2, panelWidth, 18);
    const int labelWidth = FRulerLabelRange->fontMetrics().horizontalAdvance(FRulerLabelRange->text()) + 2;
    FRulerLabelRange->setGeometry(centred(labelWidth), 21, labelWidth, 15);
}

// Puts back the blocking state it found instead of switching it off, so a caller that has blocked
// the edit itself stays in control.
void TQuarvoMesdataTimeLineRuler::SetDateEdit(TQuarvoCxDateEdit* AEdit, double ADate)
{
    const bool blocked = AEdit->blockSignals(true);
    AEdit->SetQuarvoDate(ADate);
    AEdit->blockSignals(blocked);
}

// An arrow is enabled only while there is time left on its side; the drag handles and date
// controls need at least one record. The null test stands first because InfoMin and InfoMax would
// read through the pointer.
void TQuarvoMesdataTimeLineRuler::UpdateRulerButtons()
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    const bool records = info && info->StatRecordCount >= 1;
    FButtonPrevInterval->setEnabled(info && InfoMin() < InfoRangeMin());
    FButtonNextInterval->setEnabled(info && InfoMax() > InfoRangeMax());
    for (QWidget* w : std::initializer_list<QWidget*>{
             FRulerRange, FRulerLeft, FRulerRight, FButtonStartTimeStamp, FButtonEndTimeStamp,
             FStartTimeStampEdit, FEndTimeStampEdit, FUnvisibleDateEdit})
        w->setEnabled(records);
}

// Without a handler the answer is yes. A handler has to set the value to false to refuse.
bool TQuarvoMesdataTimeLineRuler::RangeChangeAllowed()
{
    bool allow = true;
    if (OnRangeChangeAllowed) OnRangeChangeAllowed(this, allow);
    return allow;
}

// The value -1 marks an empty memory. The arrow buttons test both dates for being 0 or more before
// they use them.
void TQuarvoMesdataTimeLineRuler::ClearRememberedRange()
{
    FBeforeRulerRangeMinDate = -1;
    FBeforeRulerRangeMaxDate = -1;
}

// Runs a drag in three steps: the press notes where the button was caught, each move shifts the
// handles and the texts, and the release stores the range. The events are passed on, so the button
// still draws itself pressed.
bool TQuarvoMesdataTimeLineRuler::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool bar = Watched == FRulerRange;
    const bool left = Watched == FRulerLeft;
    const bool right = Watched == FRulerRight;
    if (!bar && !left && !right) return QFrame::eventFilter(Watched, Event);
    auto* widget = static_cast<QWidget*>(Watched);
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() != Qt::LeftButton || !widget->isEnabled()) break;
        FRulerMouseDownPos = int(mouse->position().x());
        FRulerIntervalChanged = false;
        FDragging = true;
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        // The connection can end in the middle of a drag, so the info object is checked on each
        // move and not just at the press.
        if (!FDragging || !(mouse->buttons() & Qt::LeftButton) || !FMesdataDataTypeInfo) break;
        // In the button's own coordinates: the button follows the mouse, so
        // the offset is the step since the last move.
        const int offset = int(mouse->position().x()) - FRulerMouseDownPos;
        const TRulerMath math = Math();
        TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
        if (bar) {
            if (offset == 0) break;
            FRulerIntervalChanged = true;
            const auto [start, end] = math.DragBar(FPos, FEnd, offset);
            if (start != FPos || end != FEnd) {
                // PlaceStart draws the bar up to FEnd, so the new end is set before it. Otherwise
                // the bar would have a wrong width for a moment.
                FEnd = end;
                PlaceStart(start);
                PlaceEnd(end);
                info->UserIntervalChecked = false;
                info->RulerRangeMaxDateSet = true;
                // The info object still holds the range from before the drag, so the texts are
                // taken from the handles.
                UpdateRulerInfo(-1, false);
            }
        } else if (left) {
            FRulerIntervalChanged = true;
            PlaceStart(math.DragLeft(FPos, FEnd, offset).first);
            PlaceEnd(FEnd);
            info->UserIntervalChecked = false;
            UpdateRulerInfo(-1, false);
        } else {
            FRulerIntervalChanged = true;
            PlaceEnd(math.DragRight(FPos, FEnd, offset).second);
            info->UserIntervalChecked = false;
            // Set when the end is moved, here and when the whole bar is dragged. The left handle
            // leaves it alone because it does not touch the end.
            info->RulerRangeMaxDateSet = true;
            UpdateRulerInfo(-1, false);
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() != Qt::LeftButton || !FDragging) break;
        FDragging = false;
        // A press and release without a move stores nothing, so a plain click does not cause a
        // reload.
        if (FRulerIntervalChanged) {
            FRulerIntervalChanged = false;
            ApplyRulerDrag();
        }
        // A drag starts a new range of its own, so an arrow must not jump back to the one
        // remembered before it.
        ClearRememberedRange();
        break;
    }
    default: break;
    }
    return QFrame::eventFilter(Watched, Event);
}

// Stores the dragged range once, after asking. FInRangeChange covers the question: a second
// release or an arrow click that arrives while the handler runs is ignored.
void TQuarvoMesdataTimeLineRuler::ApplyRulerDrag()
{
    if (FInRangeChange || !FMesdataDataTypeInfo) return;
    FInRangeChange = true;
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    if (!RangeChangeAllowed()) {
        // Refused: the stored range was never touched, so placing the handles from it undoes the
        // drag on screen.
        PlaceFromInfo();
        UpdateRulerInfo(FLoadedRecordCount, false);
        UpdateRulerButtons();
        FInRangeChange = false;
        return;
    }
    const TRulerMath math = Math();
    SetInfoRange(math.StartDateAt(FPos), math.EndDateAt(FEnd));
    info->UserIntervalChecked = false;
    UpdateRulerButtons();
    if (FRulerRangeEditType == tlre_edit) {
        FStartTimeStampEdit->CheckRemoveErrorIcon();
        FEndTimeStampEdit->CheckRemoveErrorIcon();
    }
    // Released before the notice, so that a handler of OnRangeChanged can change the range again.
    FInRangeChange = false;
    if (OnRangeChanged) OnRangeChanged(this);
}

// Writes the shown range and the range to load together, so that the two do not drift apart. It
// does not check for a connection; its callers do.
void TQuarvoMesdataTimeLineRuler::SetInfoRange(qint64 AMin, qint64 AMax)
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    info->RulerRangeMinDate = RulerDateOfMinutes(AMin);
    info->RulerRangeMaxDate = RulerDateOfMinutes(AMax);
    info->SetLoadMinDate(info->RulerRangeMinDate);
    info->SetLoadMaxDate(info->RulerRangeMaxDate);
}

// Takes day numbers, cuts the start to InfoMin and the end to InfoMax, stores them and tells the
// listener. It does not ask for permission; that is up to the caller.
void TQuarvoMesdataTimeLineRuler::SetRulerRange(double ANewStart, double ANewEnd)
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    if (!info) return;
    qint64 rangeMin = InfoRangeMin();
    qint64 rangeMax = InfoRangeMax();
    const qint64 start = std::max(RulerMinutesOfDate(ANewStart), InfoMin());
    rangeMin = start;
    if (start > rangeMax) rangeMax = start;
    const qint64 end = std::min(RulerMinutesOfDate(ANewEnd), InfoMax());
    rangeMax = end;
    // If the two are the wrong way round, the end wins. A start at minute 600 with an end at 400
    // becomes the range 400 to 400.
    if (end < rangeMin) rangeMin = end;
    SetInfoRange(rangeMin, rangeMax);
    info->UserIntervalChecked = false;
    PlaceFromInfo();
    UpdateRulerInfo(-1, true);
    if (FRulerRangeEditType == tlre_edit) {
        FStartTimeStampEdit->CheckRemoveErrorIcon();
        FEndTimeStampEdit->CheckRemoveErrorIcon();
    }
    if (OnRangeChanged) OnRangeChanged(this);
}

// The arrows move the range by its own length. If a step is cut off at the edge, the range before
// it is remembered, and the next step restores it. From 100 to 300 with InfoMin at 0, back gives 0
// to 100; forward then gives 100 to 300 again, not 100 to 200.
void TQuarvoMesdataTimeLineRuler::RulerIntervalButtonClick(QObject* Sender)
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    if (!info || FInRangeChange || !RangeChangeAllowed()) return;
    const qint64 rangeMin = InfoRangeMin();
    const qint64 rangeMax = InfoRangeMax();
    const qint64 d = rangeMax - rangeMin;
    const bool remembered = FBeforeRulerRangeMinDate >= 0 && FBeforeRulerRangeMaxDate >= 0;
    if (Sender == FButtonPrevInterval) {
        // The handle already stands at the left edge, so there is nothing to step to, even if a
        // range is remembered.
        if (FPos <= 0) return;
        info->RulerRangeMaxDateSet = true;
        if (!remembered) {
            if (rangeMin - d < InfoMin()) {
                FBeforeRulerRangeMinDate = rangeMin;
                FBeforeRulerRangeMaxDate = rangeMax;
            }
            SetRulerRange(RulerDateOfMinutes(rangeMin - d), RulerDateOfMinutes(rangeMax - d));
        } else {
            const qint64 min = FBeforeRulerRangeMinDate;
            const qint64 max = FBeforeRulerRangeMaxDate;
            // The dates were copied first because this sets both fields to -1. Clearing them also
            // lets the next click step normally again.
            ClearRememberedRange();
            SetRulerRange(RulerDateOfMinutes(min), RulerDateOfMinutes(max));
        }
    } else if (Sender == FButtonNextInterval) {
        if (FEnd >= TrackLength()) return;
        info->RulerRangeMaxDateSet = true;
        if (!remembered) {
            // The same at the other edge: with InfoMax at 1000, a range of 700 to 900 would go to
            // 1100 and is cut to 900 to 1000, so 700 to 900 is remembered.
            if (rangeMax + d > InfoMax()) {
                FBeforeRulerRangeMinDate = rangeMin;
                FBeforeRulerRangeMaxDate = rangeMax;
            }
            SetRulerRange(RulerDateOfMinutes(rangeMin + d), RulerDateOfMinutes(rangeMax + d));
        } else {
            const qint64 min = FBeforeRulerRangeMinDate;
            const qint64 max = FBeforeRulerRangeMaxDate;
            ClearRememberedRange();
            SetRulerRange(RulerDateOfMinutes(min), RulerDateOfMinutes(max));
        }
    } else if (Sender == FButtonStartTimeStamp || Sender == FButtonEndTimeStamp) {
        StartTimeStampClick(Sender == FButtonStartTimeStamp);
    }
}

// Lets the user pick a day for one side, in a dialog or a calendar depending on the edit type. For
// tlre_edit nothing happens, as its buttons are hidden. The caller has already checked the info
// object.
void TQuarvoMesdataTimeLineRuler::StartTimeStampClick(bool AStart)
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    const double current = std::floor(AStart ? info->RulerRangeMinDate : info->RulerRangeMaxDate);
    if (FRulerRangeEditType == tlre_buttonedit) {
        QToolButton* button = AStart ? FButtonStartTimeStamp : FButtonEndTimeStamp;
        double date = current;
        // The lower right corner of the button in screen coordinates tells the dialog where to
        // open.
        const QPoint corner = button->mapToGlobal(QPoint(button->width(), button->height()));
        // PickDate takes the place of the dialog when it is set. Either one changes date in place
        // and returns false when nothing was chosen.
        const bool changed =
            PickDate ? PickDate(AStart ? 3393 : 3396, date, corner, info->RulerMinDate, info->RulerMaxDate)
                     : ShowTimeAxisTimeDialogRange(AStart ? 3393 : 3396, date, corner, info->RulerMinDate,
                                                   info->RulerMaxDate);
        if (!changed) return;
        if (AStart) {
            SetRulerRange(date, info->RulerRangeMaxDate);
        } else {
            SetRulerRange(info->RulerRangeMinDate, date);
            info->RulerRangeMaxDateSet = true;
        }
        return;
    }
    if (FRulerRangeEditType == tlre_buttoncalendar) {
        // The hidden edit is the calendar's anchor; its pick runs the handler
        // of the side it was opened for.
        FInUpdateTimeStampEdit = true;
        FUnvisibleDateEdit->SetQuarvoDate(current);
        FInUpdateTimeStampEdit = false;
        FUnvisibleDateEdit->move(AStart ? 3 : FPanelRulerUI->width() - 23, 0);
        FUnvisibleDateEdit->ShowCalendar();
        if (QCalendarWidget* calendar = FUnvisibleDateEdit->Calendar()) {
            // The same calendar serves both sides. Without this, each opening would add another
            // handler, and a pick for the end would also change the start.
            calendar->disconnect(this);
            connect(calendar, &QCalendarWidget::clicked, this, [this, AStart] {
                if (FInUpdateTimeStampEdit) return;
                TimeStampEditChange(AStart, FUnvisibleDateEdit->QuarvoDate());
            });
        }
    }
}

// Both typed and picked dates arrive here. Only the given side changes; the other is passed on as
// stored, and SetRulerRange sorts out a date that lies beyond it.
void TQuarvoMesdataTimeLineRuler::TimeStampEditChange(bool AStart, double ADate)
{
    TYClass_MesdataDataTypeInfo* info = FMesdataDataTypeInfo;
    if (!info || FInUpdateTimeStampEdit) return;
    // Deliberately without asking OnRangeChangeAllowed: the date path of the
    // controller never did.
    ClearRememberedRange();
    if (AStart) {
        SetRulerRange(ADate, info->RulerRangeMaxDate);
    } else {
        SetRulerRange(info->RulerRangeMinDate, ADate);
        info->RulerRangeMaxDateSet = true;
    }
}
