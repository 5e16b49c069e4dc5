/*
 * Checks the column rules against small tables built with the fixture's MakeTable, where each
 * column is given by name, type letter, length and decimals. The first tests change a field's
 * validation options or properties and then ask for its editor settings, character count, pixel
 * width or footer format. The later ones need no field and check number patterns, date-time texts,
 * colours and the reading of typed dates. Expected pixel widths are computed from the
 * application's own font, so they hold on a machine with other fonts.
 */
#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/grid/GridTestSupport.h"

#include <QApplication>
#include <QFontMetrics>

using namespace GridTest;

namespace {

class GridColumns : public GridFixture {};

TEST_F(GridColumns, NumericEditorsTakeTheirSettingsFromTheValidationType)
{
    auto table = MakeTable({{"COUNT", "N", 5, 0}, {"DEPTH", "N", 10, 3}});
    TYClass_FieldDef* integer = Field(*table, 0);
    TYClass_FieldDef* real = Field(*table, 1);
    // An integer field whose options would allow a sign and decimals still
    // gets an unsigned whole-number editor.
    integer->PrepareValidationOptions()->SetValidateFloatSigned(true);
    // PrepareValidationOptions has to come first: the line above uses it to create the options,
    // and only then can ValidateOptions be changed here.
    integer->ValidateOptions()->SetValidateFloatExponent(true);
    const TQuarvoCxEditorSettings i = ColumnEditorSettings(*integer);
    EXPECT_EQ(i.Editor, TQuarvoCxEditorKind::Numeric);
    EXPECT_EQ(i.Value, TQuarvoCxValueKind::Integer);
    EXPECT_FALSE(i.Signed);
    EXPECT_FALSE(i.Exponent);
    EXPECT_EQ(i.Decimals, 0);

    // Both passes use the same field, so the settings have to follow the current options at each
    // call; a result remembered from the first pass would fail the second.
    for (bool sign : {false, true}) {
        real->PrepareValidationOptions()->SetValidateFloatSigned(sign);
        const TQuarvoCxEditorSettings r = ColumnEditorSettings(*real);
        EXPECT_EQ(r.Value, TQuarvoCxValueKind::Float);
        EXPECT_EQ(r.Signed, sign);
        // The expected number of decimals comes from the field's options, not from the 3 in the
        // table definition, because the options are what the editor must follow.
        EXPECT_EQ(r.Decimals, int(real->ValidateOptions()->ValidateFloatMaxDec()));
    }
}

TEST_F(GridColumns, EditorKindsByFieldType)
{
    auto table = MakeTable({{"NAME", "C", 20, 0},
                            {"DAY", "D", 8, 0},
                            {"STAMP", "S", 23, 0},
                            {"NOTE", "M", 10, 0},
                            {"BTN", "C", 20, 0}});
    // A dictionary name that begins with "@" turns a plain character field into a button editor.
    // The glyph is the name without the "@", so "@BTNCALC" gives "BTNCALC", while field 0, of the
    // same type and length, stays a text editor without a glyph.
    Field(*table, 4)->SetField_Dic(QStringLiteral("@BTNCALC"));
    const struct {
        int Field;
        TQuarvoCxEditorKind Editor;
        TQuarvoCxValueKind Value;
        const char* Glyph;
    } cases[] = {
        {0, TQuarvoCxEditorKind::Text, TQuarvoCxValueKind::Text, ""},
        {1, TQuarvoCxEditorKind::Date, TQuarvoCxValueKind::Date, "BTNDOWN"},
        {2, TQuarvoCxEditorKind::DateTime, TQuarvoCxValueKind::DateTime, "BTNDOWN"},
        {3, TQuarvoCxEditorKind::Memo, TQuarvoCxValueKind::Text, "BTNDOWN"},
        {4, TQuarvoCxEditorKind::Button, TQuarvoCxValueKind::Text, "BTNCALC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const TQuarvoCxEditorSettings s = ColumnEditorSettings(*Field(*table, c.Field));
        EXPECT_EQ(s.Editor, c.Editor);
        EXPECT_EQ(s.Value, c.Value);
        EXPECT_EQ(s.ButtonGlyph, QString::fromUtf8(c.Glyph));
    }
    // For a character field the length of 20 limits what can be typed.
    EXPECT_EQ(ColumnEditorSettings(*Field(*table, 0)).MaxLength, 20);
}

TEST_F(GridColumns, CharacterCountsOfTheWidthRule)
{
    // Each field stands for one branch of the count. LONGTEXT is cut from 120 to 60, MEMO takes
    // its default width of 80 although its length is 40, and WEMSG gets 250 despite a length of
    // 30. The numeric fields show that a length of 3 is raised to 4 while 8 stays 8.
    auto table = MakeTable({{"LONGTEXT", "C", 120, 0},
                            {"MEMO", "M", 40, 0},
                            {"SHORT", "C", 10, 0},
                            {"WEMSG", "C", 30, 0},
                            {"DAY", "D", 8, 0},
                            {"STAMP", "S", 23, 0},
                            {"NUM", "N", 3, 0},
                            {"NUM2", "N", 8, 0}});
    Field(*table, 1)->SetDefaultTextColWidth(80);
    Field(*table, 2)->SetDefaultTextColWidth(30);  // longer than the field: the field length wins
    const struct {
        int Field;
        QChar Separator;
        int Chars;
    } cases[] = {
        {0, QLatin1Char('.'), 60},  {1, QLatin1Char('.'), 80}, {2, QLatin1Char('.'), 10},
        {3, QLatin1Char('.'), 250}, {4, QLatin1Char('.'), 11}, {4, QLatin1Char('/'), 12},
        {5, QLatin1Char('.'), 19},  {6, QLatin1Char('.'), 4},  {7, QLatin1Char('.'), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(ColumnCharCount(*Field(*table, c.Field), QString(), c.Separator), c.Chars);
    }
}

TEST_F(GridColumns, PixelWidthsFollowTheFont)
{
    auto table = MakeTable({{"LONGTEXT", "C", 120, 0}, {"DAY", "D", 8, 0}, {"X", "C", 1, 0}});
    const QFontMetrics fm(QApplication::font());
    const QString eights60(60, QLatin1Char('8'));
    EXPECT_EQ(ColumnPixelWidth(*Field(*table, 0), QString(), QLatin1Char('.'), fm, QStringLiteral("Text"), 0),
              std::max(fm.horizontalAdvance(eights60), fm.horizontalAdvance(QStringLiteral("Text")) + 37));
    // The date case adds 17 pixels to its 11 characters before the comparison with the caption, so
    // the larger of both sums is expected, whichever the font makes it.
    EXPECT_EQ(ColumnPixelWidth(*Field(*table, 1), QString(), QLatin1Char('.'), fm, QStringLiteral("D"), 0),
              std::max(fm.horizontalAdvance(QString(11, QLatin1Char('8'))) + 17,
                       fm.horizontalAdvance(QStringLiteral("D")) + 37));
    // A short field is as wide as its caption needs; the client width caps it.
    const QString caption = QStringLiteral("A rather long caption");
    EXPECT_EQ(ColumnPixelWidth(*Field(*table, 2), QString(), QLatin1Char('.'), fm, caption, 0),
              fm.horizontalAdvance(caption) + 37);
    // The limit of 50 is applied last and beats both the 60 characters and the caption; the 0 in
    // the calls above means no limit.
    EXPECT_EQ(ColumnPixelWidth(*Field(*table, 0), QString(), QLatin1Char('.'), fm, caption, 50), 50);
}

TEST_F(GridColumns, FooterFormatsAndTheirNumbers)
{
    auto table = MakeTable({{"DEPTH", "N", 10, 3}, {"COUNT", "N", 5, 0}});
    Field(*table, 0)->PrepareValidationOptions()->SetValidateFloatMaxDec(3);
    Field(*table, 1)->PrepareValidationOptions();
    EXPECT_EQ(FooterSummaryFormat(TQuarvoCxSummaryKind::Sum, *Field(*table, 0)),
              QStringLiteral("SUM=0.000;SUM=-0.000"));
    // An average gets two decimals even for a whole-number field, since the mean of integers need
    // not be whole; the maximum of the same field below keeps none.
    EXPECT_EQ(FooterSummaryFormat(TQuarvoCxSummaryKind::Average, *Field(*table, 1)),
              QStringLiteral("AVG=0.00;AVG=-0.00"));
    EXPECT_EQ(FooterSummaryFormat(TQuarvoCxSummaryKind::Max, *Field(*table, 1)),
              QStringLiteral("MAX=0;MAX=-0"));
    EXPECT_EQ(FooterSummaryFormat(TQuarvoCxSummaryKind::Count, *Field(*table, 0)), QStringLiteral("0"));

    // A negative value takes the section after the semicolon and is written without its sign, so
    // the minus comes from the pattern: -3.6 with "MIN=0;MIN=-0" rounds to 4 and reads "MIN=-4".
    // The value 0.0004 stays in the positive section and rounds to "SUM=0.000". With "0.##" the
    // second decimal of 1.5 is left out instead of being filled with a zero.
    const struct {
        const char* Pattern;
        double Value;
        const char* Text;
    } cases[] = {
        {"SUM=0.000;SUM=-0.000", 12.5, "SUM=12.500"},
        {"SUM=0.000;SUM=-0.000", -12.5, "SUM=-12.500"},
        {"SUM=0.000;SUM=-0.000", 0.0004, "SUM=0.000"},
        {"MIN=0;MIN=-0", -3.6, "MIN=-4"},
        {"AVG=0.00;AVG=-0.00", 1234567.891, "AVG=1234567.89"},
        {"0", 7, "7"},
        {"0.##", 1.5, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pattern);
        EXPECT_EQ(FormatFloatPattern(QString::fromUtf8(c.Pattern), c.Value), QString::fromUtf8(c.Text));
    }
}

TEST_F(GridColumns, DateTimeDisplayShowsMillisecondsOnlyWhenThereAreAny)
{
    double date = 0, time = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, date));
    // The time is a fraction of a day: 13:04:05 is 47045 seconds, divided by 86400. The divisor
    // must be a double, as an integer division would give 0.
    time = (13 * 3600 + 4 * 60 + 5) / 86400.0;
    const QString plain = DateTimeColumnDisplay(date + time);
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.endsWith(QLatin1String(":000")));
    EXPECT_TRUE(plain.endsWith(QLatin1String("13:04:05"))) << plain.toStdString();
    // A quarter of a second has to survive as exactly 250 ms although it is added to a day number
    // above 45000; a double still resolves less than a microsecond there.
    const QString withMs = DateTimeColumnDisplay(date + time + 0.25 / 86400.0);
    EXPECT_EQ(withMs, plain + QStringLiteral(":250"));
    EXPECT_TRUE(DateTimeColumnDisplay(0).isEmpty());
}

TEST_F(GridColumns, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(QuarvoColorFromTColor(0xF0FBFF), QColor(255, 251, 240));
    EXPECT_EQ(QuarvoColorFromTColor(0x0000FF), QColor(255, 0, 0));
    // Rows count from 0, so row 0 has the even colour. In 0xF0FBFF the lowest byte is red, which
    // gives red 255, green 251 and blue 240.
    EXPECT_EQ(GridCellBackground(0, true, false), QColor(255, 251, 240));
    EXPECT_EQ(GridCellBackground(1, true, false), QColor(255, 245, 219));
    EXPECT_EQ(GridCellBackground(1, false, false), QColor(244, 244, 244));
    EXPECT_EQ(GridCellBackground(0, false, true), QColor(216, 220, 237));
}

TEST_F(GridColumns, StoredDatesRoundTripThroughQt)
{
    // The values cover the base day itself, a time of day, a recent date and a day before the base
    // date. The tolerance of 1e-9 days is about 0.09 ms, so an error of one whole millisecond
    // would fail.
    for (double value : {0.0, 1.5, 45000.25, -1.25}) {
        SCOPED_TRACE(value);
        EXPECT_NEAR(QDateTimeToQuarvo(QuarvoToQDateTime(value)), value, 1e-9);
    }
    EXPECT_EQ(QuarvoToQDateTime(0).date(), QDate(1899, 12, 30));
    EXPECT_EQ(QuarvoToQDateTime(2.5).time(), QTime(12, 0));
}

}  // namespace

namespace {

TEST_F(GridColumns, TypedCellDatesReadByTheFormatSettings)
{
    // The day comes first. 31 February is refused while 29 February 2020 exists, blanks around a
    // date are accepted, and a date-time cell may leave out the time, but an hour of 25 makes the
    // whole text unreadable.
    const struct {
        TVAL_VType Type;
        const char* Text;
        bool Read;
    } cases[] = {
        {VPxDate, "31.02.2020", false},
        {VPxDate, "29.02.2020", true},
        {VPxDate, " 3.4.2021 ", true},
        {VPxDate, "30.12.1899", true},
        {VPxDate, "12/2020", false},
        {VPxDateTime, "02.01.2021 11:30", true},
        {VPxDateTime, "02.01.2021 25:00", false},
        {VPxDateTime, "02.01.2021", true},
        {VPxTime, "23:59", true},
        {VPxTime, "24:61", false},
        {VPxDate, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        double value = -1;
        EXPECT_EQ(ReadCellDateText(c.Type, QString::fromUtf8(c.Text), value), c.Read);
    }
    // Starting at -1 proves that the function really writes the 0 of the empty date and does not
    // merely return true.
    double zero = -1;
    ASSERT_TRUE(ReadCellDateText(VPxDate, QStringLiteral("30.12.1899"), zero));
    EXPECT_EQ(zero, 0);
    double stamp = 0;
    ASSERT_TRUE(ReadCellDateText(VPxDateTime, QStringLiteral("02.01.2021 11:30"), stamp));
    // The expected value is in UTC, as a local time would make the comparison depend on the time
    // zone of the machine.
    EXPECT_EQ(QuarvoToQDateTime(stamp), QDateTime(QDate(2021, 1, 2), QTime(11, 30), Qt::UTC));
}

}  // namespace
