// The time axis's calculation and drawing: the calendar step from the
// table, the tick dates by the calendar (naive date-times, so that hour
// ticks never shift by daylight saving) and the marks along the axis.
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLLink.h"

#include <array>
#include <cmath>

namespace {

// Indexed by TTimeAxisRounder, so the rows must follow the enum. They must also run from the
// longest step to the shortest, because CalculateDrawing takes the first row shorter than the tick
// interval. The flag says whether several such steps may be joined into one tick.
constexpr std::array<TTimeAxisStep, TimeAxisRounderCount> kSteps{{
    {36500, false},
    {18250, false},
    {7300, false},
    {3650, false},
    {1780, false},
    {730, false},
    {365, true},
    {30, true},
    {15, false},
    {1, true},
    {0.5, false},
    {1.0 / 24, true},
    {1.0 / 48, false},
    {1.0 / 1440, true},
}};

// Halves to even, as the step counts are defined (2.5 steps are 2).
qint32 NearestEven(double Value)
{
    // std::nearbyint follows the current rounding mode, which is half to even by default;
    // std::lround would turn 2.5 into 3.
    return static_cast<qint32>(std::nearbyint(Value));
}

// The year brought down to a multiple of N (for years before 0 too).
int FloorYear(int Year, int N)
{
    // The remainder in C++ takes the sign of the dividend, so it is lifted into 0 to N-1 first.
    // For year -3 and N 5: -3 becomes 2, and the result is -5, not 0.
    const int Rest = ((Year % N) + N) % N;
    return Year - Rest;
}

QDateTime JanuaryFirst(int Year)
{
    return QDateTime(QDate(Year, 1, 1), QTime(0, 0), Qt::UTC);
}

}  // namespace

const TTimeAxisStep& TimeAxisStep(TTimeAxisRounder Rounder)
{
    // A value outside the enum is clamped to the first or last row instead of reading past the
    // table.
    return kSteps[qBound(0, int(Rounder), TimeAxisRounderCount - 1)];
}

// Sets the fields that GetBetterTickDate and TickMarks read, so it has to succeed before them. On
// false the axis fields keep their earlier values.
bool TYClass_YDTimeLineAxis::CalculateDrawing(double MaxAutoValue, double MinAutoValue)
{
    // Copies, because FinalStartEnd writes to its arguments even when it reports no valid range.
    // They carry the present bounds in, for rules that leave a bound unchanged.
    double Start = StartValue;
    double End = EndValue;
    if (!AxisRange()->FinalStartEnd(Start, End, MaxAutoValue, MinAutoValue)) return false;
    StartValue = Start;
    EndValue = End;

    const double Span = EndValue - StartValue;
    // One main tick has no interval between ticks: it counts like none.
    const int Haupt = AxisScale()->AnzahlHaupt();
    // N ticks enclose N-1 intervals. A year with ten main ticks gives 365 / 9, about 40.6 days.
    const double Interval = Haupt > 1 ? Span / (Haupt - 1) : Span;

    // Remains in force when the interval is not longer than any row of the table.
    TTimeAxisRounder Rounder = tar_Minute;
    // Relative labels count in a unit the user chose, so that unit fixes the step and the table is
    // not searched. Weeks fall to the default and step by days.
    if (AxisText()->TextMode() == tatm_relative) {
        switch (AxisText()->RelativeMode()) {
        case tiaxrt_minutes: Rounder = tar_Minute; break;
        case tiaxrt_hours: Rounder = tar_Hour; break;
        case tiaxrt_months: Rounder = tar_Month; break;
        case tiaxrt_years: Rounder = tar_Year; break;
        default: Rounder = tar_Day; break;
        }
    } else {
        for (int Row = 0; Row < TimeAxisRounderCount; ++Row) {
            // The comparison is strict: 40.6 days gives months, and an interval of exactly one day
            // already falls to the half day.
            if (Interval > kSteps[Row].Days) {
                Rounder = TTimeAxisRounder(Row);
                break;
            }
        }
    }
    const TTimeAxisStep& Step = TimeAxisStep(Rounder);
    AxisRounder = Rounder;
    // At least 1, since the interval can be far shorter than a chosen unit: 5 days in years would
    // round to 0, and the division for EndCounter below would be by zero. For 40.6 days in months,
    // 1.35 rounds to 1.
    Stepper = Step.Multiple ? std::max(1, NearestEven(Interval / Step.Days)) : 1;
    // Help ticks divide a step into one part more than their number: one help tick in a 30-day
    // step stands after 15 days.
    HelpStep = Stepper * Step.Days / (AxisScale()->AnzahlTeil() + 1);
    // One more than the rounded number of steps, as calendar steps differ in length from the
    // table's days. A year in months gives 365 / 30, rounded to 12, plus 1.
    EndCounter = NearestEven(Span / (Stepper * Step.Days)) + 1;
    return true;
}

double TYClass_YDTimeLineAxis::GetBetterTickDate(int I, QString& TickText) const
{
    const QDateTime S = ChartTimeToDateTime(StartValue);
    const QDate SDate = S.date();
    const int Half = I / 2;  // truncates towards zero
    const bool Even = I % 2 == 0;
    QDateTime Tick;
    double RelativeValue = 0;
    bool RelativeByHalf = false;
    // Steps first and rounds the year down afterwards, so ticks fall on round years whatever the
    // start. From 2013 in steps of 20, tick 1 is 2033 brought down to 2020.
    auto YearsOf = [&](int N) { Tick = JanuaryFirst(FloorYear(SDate.year() + N * Stepper * I, N)); };
    switch (AxisRounder) {
    case tar_Years100: YearsOf(100); break;
    case tar_Years50: YearsOf(50); break;
    case tar_Years20: YearsOf(20); break;
    case tar_Years10: YearsOf(10); break;
    case tar_Years5: YearsOf(5); break;
    case tar_Years2: YearsOf(2); break;
    case tar_Year: Tick = JanuaryFirst(SDate.year() + Stepper * I); break;
    case tar_Month: {
        // addMonths shortens the day to fit the target month, 31 January becoming 28 February, so
        // the month is right before the day is set to the first.
        const QDate D = SDate.addMonths(Stepper * I);
        Tick = QDateTime(QDate(D.year(), D.month(), 1), QTime(0, 0), Qt::UTC);
        break;
    }
    // Two ticks share a month, the first and the fifteenth. From 5 March, tick 2 is 1 April and
    // tick 3 is 15 April.
    case tar_HalfMonth: {
        const QDate D = SDate.addMonths(Half);
        Tick = QDateTime(QDate(D.year(), D.month(), Even ? 1 : 15), QTime(0, 0), Qt::UTC);
        RelativeByHalf = true;
        break;
    }
    // The product is widened before multiplying, so a large step count cannot overflow an int.
    case tar_Day: Tick = QDateTime(SDate.addDays(qint64(Stepper) * I), QTime(0, 0), Qt::UTC); break;
    case tar_HalfDay:
        Tick = QDateTime(SDate.addDays(Half), Even ? QTime(12, 0) : QTime(0, 0), Qt::UTC);
        RelativeByHalf = true;
        break;
    case tar_Hour: {
        // Minutes are dropped before stepping, so ticks stand on full hours: from 01:40, six hours
        // on is 07:00.
        const QDateTime Hour(SDate, QTime(S.time().hour(), 0), Qt::UTC);
        Tick = Hour.addSecs(qint64(Stepper) * I * 3600);
        break;
    }
    case tar_HalfHour: {
        const QDateTime Hour(SDate, QTime(S.time().hour(), 0), Qt::UTC);
        Tick = Hour.addSecs(qint64(Half) * 3600 + (Even ? 30 * 60 : 0));
        RelativeByHalf = true;
        break;
    }
    case tar_Minute: {
        // Seconds are dropped in the same way: from 01:40 with a step of 15, tick -1 is 01:25.
        const QDateTime Minute(SDate, QTime(S.time().hour(), S.time().minute()), Qt::UTC);
        Tick = Minute.addSecs(qint64(Stepper) * I * 60);
        break;
    }
    }
    const double Date = DateTimeToChartTime(Tick);

    if (AxisText()->TextMode() == tatm_relative) {
        // Measured from the true start, not from the first calendar tick, so labels need not be
        // whole. From 1 January 06:00 to 6 January 00:00 is 4.75 days.
        const double Days = Date - StartValue;
        if (RelativeByHalf) {
            RelativeValue = Half;
        } else if (AxisRounder <= tar_Year) {
            // The comparison relies on the enum running from long to short steps: every multi-year
            // step comes before tar_Year.
            RelativeValue = Days / 365.25;
        } else if (AxisRounder == tar_Month) {
            // A twelfth of 365.25 days, so twelve months add up to the year used above.
            RelativeValue = Days / 30.4375;
        } else if (AxisRounder == tar_Hour) {
            RelativeValue = Days * 24;
        } else if (AxisRounder == tar_Minute) {
            RelativeValue = Days * 1440;
        } else {
            RelativeValue = Days;
        }
        TickText = FloatToStrFixedLocal(AxisText()->Decimals(), RelativeValue);
    } else {
        TickText = FormatDateTimeByPattern(AxisText()->DateTimeFormat(), Date);
    }
    return Date;
}

// Positions run from 0 at the start to 1 at the end, or the reverse when mirrored. Uses the
// results of CalculateDrawing and computes no range itself.
QVector<TTimeAxisMark> TYClass_YDTimeLineAxis::TickMarks() const
{
    QVector<TTimeAxisMark> Marks;
    const double Span = EndValue - StartValue;
    // Written as a negation so that a NaN span is turned away together with zero and negative
    // ones.
    if (!(Span > 0)) return Marks;
    const bool StartEnd = AxisText()->FinalDrawStartEnd();
    const bool Mirror = AxisScale()->Spiegel();
    const int Teil = AxisScale()->AnzahlTeil();
    auto Add = [&](double P, bool Main, const QString& Text, double Date) {
        // Drops whatever lies outside the axis, so the loops below may run past both ends. The
        // test comes before the mirroring.
        if (P < 0 || P > 1) return;
        Marks.append({Mirror ? 1 - P : P, Main, Text, Date});
    };

    if (!AxisScale()->LogScale()) {
        // Begins one tick early, because a tick before the start can still have help ticks inside
        // the axis.
        for (int I = -1; I <= EndCounter; ++I) {
            QString Text;
            const double Date = GetBetterTickDate(I, Text);
            // Differences are taken in whole milliseconds, since day values before day 0 are not
            // linear. The ends also come out exactly: 365 days of a 365-day span give 1, which the
            // comparison below needs.
            const double P = (ChartTimeToMSecs(Date) - ChartTimeToMSecs(StartValue)) / (Span * 86400000.0);
            // The start and end labels stand there already; the help ticks
            // after the start still follow.
            if (!(StartEnd && (P == 0 || P == 1))) Add(P, true, Text, Date);
            for (int J = 1; J <= Teil; ++J)
                Add(P + HelpStep * J / Span, false, QString(), 0);
        }
        return Marks;
    }

    const int Haupt = AxisScale()->AnzahlHaupt();
    // Every main tick beyond two moves the scale down by one decade: three main ticks give a
    // factor of 10.
    const double F = Haupt > 2 ? std::pow(10.0, Haupt - 2) : 1.0;
    // A span of 1000 days with factor 1 has three decades, so 10 and 100 stand at one and two
    // thirds. With factor 10 there are four, and the first mark, at 0.25, reads 1.
    const double Decades = std::log10(Span * F);
    // A span of at most one decade has no decade to mark.
    if (!(Decades > 0) || !std::isfinite(Decades)) return Marks;
    auto HelpTicks = [&](double P) {
        for (int J = 1; J <= Teil; ++J)
            Add(P + std::log10(J * 10.0 / (Teil + 1)) / Decades, false, QString(), 0);
    };
    // The part before the first decade mark has no main tick, so its help ticks are added
    // separately.
    HelpTicks(0);
    for (int I = 1; I <= EndCounter + 1; ++I) {
        const double P = I / Decades;
        if (P > 1) break;
        if (!(StartEnd && P == 1)) Add(P, true, FloatToStrGeneralLocal(std::pow(10.0, I) / F), 0);
        HelpTicks(P);
    }
    return Marks;
}

bool TYClass_YDTimeLineAxis::HandleCalcAndDraw(TQuarvoDC& DC, const QRect& Frame, double MaxAutoValue,
                                               double MinAutoValue, const TQuarvoPen& ContourPen,
                                               const TQuarvoPen& MainPen, const TQuarvoPen& HelpPen)
{
    // Both checks come before the device is touched, so a false return leaves nothing drawn and
    // nothing selected.
    if (!(AxisRange()->GetOutHorScale(MaxAutoValue, MinAutoValue) > 0)) return false;
    if (!CalculateDrawing(MaxAutoValue, MinAutoValue)) return false;

    QFont Font;
    AxisText()->Font()->GetFontParams(Font);
    // Read before SelectFont, which sets the new angle; both are needed to restore the device at
    // the end.
    const qint32 OldEscapement = DC.FontEscapement();
    const QFont OldFont = DC.SelectFont(Font, AxisText()->Font()->FontAngle());
    const TQuarvoPen OldPen = DC.Pen();
    const int Bottom = Frame.bottom();
    const int Top = Frame.top();
    // Uses the width instead of QRect::right(), which lies one unit short. In a frame from 100
    // with width 3650, position 31/365 becomes 410 and position 1 becomes 3750.
    auto X = [&](double P) { return Frame.left() + static_cast<int>(std::lround(P * Frame.width())); };

    const bool StartEnd = AxisText()->FinalDrawStartEnd();
    if (StartEnd) {
        const QString Format = AxisText()->DateTimeFormat();
        const bool Mirror = AxisScale()->Spiegel();
        DC.TextOut(X(Mirror ? 1 : 0), Bottom + 30, FormatDateTimeByPattern(Format, StartValue));
        DC.TextOut(X(Mirror ? 0 : 1), Bottom + 30, FormatDateTimeByPattern(Format, EndValue));
    }
    // Where the end label stands, which is the left edge when mirrored.
    const int RightEnd = X(AxisScale()->Spiegel() ? 0 : 1);
    for (const TTimeAxisMark& Mark : TickMarks()) {
        const int x = X(Mark.Position);
        // Selected anew for each mark, because the grid line of the mark before left its own pen
        // in the device.
        DC.SelectPen(ContourPen);
        DC.MoveTo(x, Bottom);
        DC.LineTo(x, Bottom + (Mark.Main ? 20 : 10));
        // Labels within 40 units of the end label are left out to keep it readable, while their
        // tick and grid line are still drawn. At one unit a day, a label 32 days before the end
        // goes and one 63 days before it stays.
        if (Mark.Main && AxisText()->DoDraw() && !(StartEnd && std::abs(RightEnd - x) < 40))
            DC.TextOut(x, Bottom + 30, Mark.Text);
        DC.SelectPen(Mark.Main ? MainPen : HelpPen);
        DC.MoveTo(x, Top);
        DC.LineTo(x, Bottom);
        // The upper axis repeats the ticks outwards along the top; its
        // labels stay below.
        if (DrawUpperAxis()) {
            DC.SelectPen(ContourPen);
            DC.MoveTo(x, Top);
            DC.LineTo(x, Top - (Mark.Main ? 20 : 10));
        }
    }
    if (DrawUpperAxis()) {
        DC.SelectPen(ContourPen);
        DC.MoveTo(Frame.left(), Top);
        DC.LineTo(X(1), Top);
    }
    DC.SelectPen(OldPen);
    DC.SelectFont(OldFont, OldEscapement);
    return true;
}

// Adds one area per label and returns how many were added. The device serves only to measure text.
// The same range checks as in HandleCalcAndDraw apply, and the first condition link supplies the
// target.
int TYClass_YDTimeLineAxis::CollectLinkMapItems(TQuarvoDC& DC, const QRect& Frame, double MaxAutoValue,
                                                double MinAutoValue, TYClass_LinkMapItems& LinkMapItems,
                                                const QStringList& ObjectIDList)
{
    TYClass_YLConditionLinks* Links = ConditionLinks();
    if (Links->Count() == 0 || !Links->Item(0)) return 0;
    if (!(AxisRange()->GetOutHorScale(MaxAutoValue, MinAutoValue) > 0)) return 0;
    if (!CalculateDrawing(MaxAutoValue, MinAutoValue)) return 0;
    TYClass_YLLink* Link = Links->Item(0)->YLLink();
    Link->LinkGetPortalPage()->SetObjectIDsFromList(ObjectIDList);

    // The link's parameters read the tick's date from a one-field record.
    QuarvoPtr<TYClass_Table> Tick = TY_Quarvo::CreateRoot<TYClass_Table>();
    Tick->FieldDefs()->AddField(QStringLiteral("%PORTAL_TIMEAXIS_TICKDATETIME"), QStringLiteral("C"), 40, 0);
    // A single record serves all labels; its one value is overwritten for each.
    TYClass_Record* Record = Tick->AppendRecord();
    QuarvoPtr<TYClass_YLLinkParams> Params = TY_Quarvo::Create<TYClass_YLLinkParams>();

    QFont Font;
    AxisText()->Font()->GetFontParams(Font);
    const qint32 OldEscapement = DC.FontEscapement();
    const QFont OldFont = DC.SelectFont(Font, AxisText()->Font()->FontAngle());
    const int Bottom = Frame.bottom();
    auto X = [&](double P) { return Frame.left() + static_cast<int>(std::lround(P * Frame.width())); };
    int Added = 0;
    const auto Add = [&](int AX, const QString& AText, double ADate) {
        // Must precede GetLinkParams, which reads the date from this record.
        Record->SetValue(0, FormatDateTimeByPattern(QStringLiteral("dd.mm.yyyy hh:nn:ss"), ADate));
        // A label whose parameters cannot be formed gets no area and is not counted.
        if (!Link->GetLinkParams(*Params, QString(), nullptr, Record, Tick->GetTableStructure())) return;
        const QSize Extent = TurnedTextExtend(DC.TextExtent(AText));
        auto* Item = LinkMapItems.AddClassToCollection<TYClass_LinkMapItem>();
        Item->SetRectangle(AX, Bottom + 30, AX + Extent.width(), Bottom + 30 + Extent.height());
        Item->SetQuarvoServiceAction(Params->QuarvoServiceAction());
        Item->SetURLParams(Params->URLParams());
        Item->SetHintText(QString());
        Item->SetHREFMacro(Params->HREFMacro());
        ++Added;
    };
    // The labels HandleCalcAndDraw draws, each with its area.
    const bool StartEnd = AxisText()->FinalDrawStartEnd();
    const bool Mirror = AxisScale()->Spiegel();
    if (StartEnd) {
        const QString Format = AxisText()->DateTimeFormat();
        Add(X(Mirror ? 1 : 0), FormatDateTimeByPattern(Format, StartValue), StartValue);
        Add(X(Mirror ? 0 : 1), FormatDateTimeByPattern(Format, EndValue), EndValue);
    }
    const int RightEnd = X(Mirror ? 0 : 1);
    for (const TTimeAxisMark& Mark : TickMarks()) {
        const int x = X(Mark.Position);
        // The same condition as in HandleCalcAndDraw. The two must change together, or areas would
        // lie where no label is drawn.
        if (Mark.Main && AxisText()->DoDraw() && !(StartEnd && std::abs(RightEnd - x) < 40))
            Add(x, Mark.Text, Mark.Date);
    }
    DC.SelectFont(OldFont, OldEscapement);
    return Added;
}

// Works on local copies, so asking for the room of a label leaves the axis's own StartValue and
// EndValue alone.
bool TYClass_YDTimeLineAxis::TextExtendSample(double MaxAutoValue, double MinAutoValue, QString& Sample)
{
    Sample.clear();
    TYClass_YDTimeAxisRange* Range = AxisRange();
    double Start = StartValue;
    double End = EndValue;
    if (!Range->FinalStartEnd(Start, End, MaxAutoValue, MinAutoValue)) return false;
    if (AxisText()->TextMode() == tatm_relative) {
        const double Days = End - Start;
        double Units = Days;
        switch (AxisText()->RelativeMode()) {
        case tiaxrt_minutes: Units = Days * 1440; break;
        case tiaxrt_hours: Units = Days * 24; break;
        case tiaxrt_months: Units = Days / 30.4375; break;
        case tiaxrt_years: Units = Days / 365.25; break;
        default: break;
        }
        // Cut to whole units, with the decimals filled by zeros: 400 days in months are 13.14, and
        // two decimals give "13.00".
        Sample = QString::number(qint64(std::trunc(Units)));
        if (AxisText()->Decimals() > 0)
            Sample += QLatin1Char('.') + QString(AxisText()->Decimals(), QLatin1Char('0'));
    } else {
        // The current time serves as the sample, so the result is the room of one typical label,
        // not of the widest.
        Sample = FormatDateTimeByPattern(AxisText()->DateTimeFormat(), ChartTimeNow());
    }
    return true;
}

QSize TYClass_YDTimeLineAxis::TurnedTextExtend(const QSize& Extent) const
{
    // The box of the text turned by the font's angle (tenths of a degree).
    const double Angle = AxisText()->Font()->FontAngle() / 10.0 * M_PI / 180.0;
    // Absolute values make the box the same in every quadrant. At 315 degrees a text of 100 by 20
    // needs 85 by 85; at 90 degrees width and height change places.
    const double C = std::abs(std::cos(Angle));
    const double S = std::abs(std::sin(Angle));
    return QSize(static_cast<int>(std::lround(Extent.width() * C + Extent.height() * S)),
                 static_cast<int>(std::lround(Extent.width() * S + Extent.height() * C)));
}

bool TYClass_YDTimeLineAxis::GetTextExtend(TQuarvoDC& DC, int& AW, int& AH, double MaxAutoValue,
                                           double MinAutoValue)
{
    // Cleared before the range is checked, so a false return leaves a size of zero.
    AW = 0;
    AH = 0;
    QString Sample;
    if (!TextExtendSample(MaxAutoValue, MinAutoValue, Sample)) return false;
    QFont Font;
    AxisText()->Font()->GetFontParams(Font);
    const qint32 OldEscapement = DC.FontEscapement();
    // Measured with angle 0; the turning is applied to the size afterwards.
    const QFont OldFont = DC.SelectFont(Font, 0);
    const QSize Extent = DC.TextExtent(Sample);
    DC.SelectFont(OldFont, OldEscapement);
    const QSize Turned = TurnedTextExtend(Extent);
    AW = Turned.width();
    AH = Turned.height();
    return true;
}
