// The old business charts as the legacy loader reads them: every part in
// its stored order, the style bytes and the old day count, and the bad
// blocks an old file may hold.
#include "core/legacy/CTO_Charts.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyChartBytes.h"
#include "core/testsupport/LegacyFileTest.h"

#include <gtest/gtest.h>

namespace {

// The helpers split the tests in two: Read for charts that must load, ReadError for charts that
// must fail. An empty string from ReadError means that the chart loaded without an error.
class LegacyCharts : public TLegacyFileTest {
protected:
    LegacyCharts() : TLegacyFileTest({u"Quarvo30-Chart", u"Quarvo30-Z-Layout"}) {}
    static std::unique_ptr<TCTO_YDChart> Read(const QByteArray& Bytes)
    {
        // The guard has to be in place before the first read, since the texts are decoded while
        // the chart loads. It covers the whole helper.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        TQuarvoStream s(Bytes);
        TSReader r(s);
        auto chart = GetTyped<TCTO_YDChart>(r, TSNeed::Required);
        // A loader that skips a field can still return a plausible chart, so the bytes left over
        // are checked as well. A damaged chart throws earlier and does not get here.
        EXPECT_EQ(s.Remaining(), 0) << "the whole chart read";
        return chart;
    }
    // The error a damaged chart raises.
    static QString ReadError(const QByteArray& Bytes)
    {
        try {
            // The chart itself is dropped, only the failure counts. An exception of another type
            // is not caught here and fails the test.
            Read(Bytes);
        } catch (const EQuarvoError& e) {
            return e.Message();
        }
        return QString();
    }
};

TEST_F(LegacyCharts, AWholeTimeLineChartIsReadFieldByField)
{
    const auto chart = Read(LegacyChartBytes(LegacyChartFixture()));
    // This check is what permits the static_cast on the next line, so it has to stop the test when
    // it fails.
    ASSERT_TRUE(chart->InheritsFrom(TCTO_YDZeitreihe::SClass));
    const auto& t = static_cast<const TCTO_YDZeitreihe&>(*chart);
    // Both day counts lie below 693594, so they come back as stored. The conversion of larger
    // counts has its own test below.
    EXPECT_EQ(t.FirstDate, 45000);
    EXPECT_EQ(t.LastDate, 45400);
    EXPECT_FALSE(t.DateAutomatic);
    EXPECT_EQ(LegacyLoadedVersion(u"Quarvo30-Z-Layout"), (TLegacyVersion{1, 0}));

    // The parts are held by pointer. ASSERT ends the test on a missing one, where EXPECT would go
    // on and dereference null.
    ASSERT_TRUE(t.Brush && t.BottomAxis && t.LeftAxis && t.RightAxis && t.TopAxis && t.Legend && t.Gradient);
    EXPECT_EQ(t.Brush->Style, 0);
    EXPECT_EQ(t.Chart3dPercent, 15);
    EXPECT_EQ((QList<qint16>{t.MarginBottom, t.MarginLeft, t.MarginRight, t.MarginTop}),
              (QList<qint16>{4, 3, 3, 4}));
    EXPECT_EQ(t.Comment, QStringLiteral("Comment"));
    EXPECT_EQ(t.MetaResolutionY, 96);
    ASSERT_TRUE(t.Title && t.Foot);
    EXPECT_EQ(t.Title->Text, QStringList{QStringLiteral("Title")});
    EXPECT_EQ(t.Foot->Text, QStringList{QStringLiteral("Foot")});
    EXPECT_EQ(t.Legend->TopPos, 10);
    EXPECT_EQ(t.Legend->ShadowSize, 3);

    const TCTO_YDChartAxis& bottom = *t.BottomAxis;
    ASSERT_TRUE(bottom.Title && bottom.LabelsFont && bottom.Grid && bottom.Ticks);
    EXPECT_EQ(bottom.Title->Caption, QStringLiteral("Date"));
    EXPECT_EQ(bottom.DateTimeFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(bottom.LabelsAngle, 90);
    EXPECT_EQ(bottom.Grid->Style, 2);
    EXPECT_EQ(bottom.MinorTickCount, 0);
    EXPECT_EQ(bottom.MinorTickLength, 2);
    EXPECT_EQ(bottom.TickLength, 4);
    EXPECT_TRUE(bottom.Visible);
    const TCTO_YDChartAxis& left = *t.LeftAxis;
    EXPECT_EQ(left.Minimum, -2);
    EXPECT_EQ(left.Maximum, 10);
    ASSERT_TRUE(left.LabelsFont);
    EXPECT_EQ(left.LabelsFont->Name, QStringLiteral("Courier"));
    EXPECT_EQ(left.LabelsFont->Height, -16);
    EXPECT_EQ(left.LabelsFont->Color, 0x0000FFu);
    EXPECT_TRUE(left.LabelsFont->Bold());
    EXPECT_FALSE(left.LabelsFont->Italic()) << "a style byte of 2 is no style";
    EXPECT_TRUE(left.LabelsFont->StrikeOut());
    EXPECT_FALSE(t.RightAxis->Visible);
    EXPECT_TRUE(t.RightAxis->Logarithmic);

    // The series: one row per series, the fields the conversion reads.
    struct Row {
        // The class is kept as the address of its SClass, so the comparison below asks for exactly
        // this class and not for one derived from it.
        const TSClassInfo* Class;
        const char* Name;
        const char* Type;
        const char* Field;
        qint16 IdIndex, Aggregation, Typ, VertAxis;
        double Faktor;
        bool Invert;
        const char* InvId;
    };
    // Rows 0 and 3 agree in everything but Typ, 0 against 4, so the two series are told apart by
    // that field alone.
    const Row rows[] = {
        {&TCTO_YDLineSeries::SClass, "Water level", "G01", "WST|x", 1, 0, 0, 0, 2.5, true, "INDEX=3"},
        {&TCTO_YDBarSeries::SClass, "Rain", "N01", "NIED", 2, 2, 0, 1, 1, false, "INDEX=0"},
        {&TCTO_YDLineSeries::SClass, "Mean", "G01", "WST|x", 3, 0, 2, 0, 1, false, "INDEX=x"},
        {&TCTO_YDLineSeries::SClass, "Water level", "G01", "WST|x", 1, 0, 4, 0, 2.5, true, "INDEX=3"},
    };
    // The count is asserted first because the loop and the casts after it use the fixed indexes 0
    // to 3.
    ASSERT_EQ(t.SeriesCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Adds the series index to each failure message of this pass, as the checks themselves do
        // not name the series.
        SCOPED_TRACE(i);
        const TCTO_YDBaseSeries* s = t.Series(i);
        ASSERT_TRUE(s);
        EXPECT_EQ(&s->StreamClass(), rows[i].Class);
        EXPECT_EQ(s->Name, QString::fromLatin1(rows[i].Name));
        EXPECT_EQ(s->DatTypDesc, QString::fromLatin1(rows[i].Type));
        EXPECT_EQ(s->FField, QString::fromLatin1(rows[i].Field));
        EXPECT_EQ(s->IdIndex, rows[i].IdIndex);
        EXPECT_EQ(s->Aggregation, rows[i].Aggregation);
        EXPECT_EQ(s->Typ, rows[i].Typ);
        EXPECT_EQ(s->VertAxis, rows[i].VertAxis);
        EXPECT_EQ(s->Faktor, rows[i].Faktor);
        EXPECT_EQ(s->Invert, rows[i].Invert);
        EXPECT_EQ(s->InvId, QString::fromLatin1(rows[i].InvId));
        EXPECT_TRUE(s->ShowInLegend);
    }
    // Row 0 of the table names the line class, which is the ground for this cast. Row 1 does the
    // same for the bar series below.
    const auto* line = static_cast<const TCTO_YDLineSeries*>(t.Series(0));
    ASSERT_TRUE(line->LinePen && line->Pointer && line->Pointer->Brush);
    EXPECT_EQ(line->LinePen->Color, 0x00FF00u);
    EXPECT_EQ(line->LinePen->Style, 2);
    EXPECT_EQ(line->LinePen->Width, 3);
    EXPECT_EQ(line->Pointer->Style(), psCircle);
    EXPECT_EQ(line->Pointer->HorizSize, 4);
    EXPECT_EQ(line->Pointer->VertSize, 5);
    EXPECT_EQ(line->Pointer->Brush->Color, 0x123456u);
    EXPECT_TRUE(line->Pointer->Visible);
    const auto* bar = static_cast<const TCTO_YDBarSeries*>(t.Series(1));
    ASSERT_TRUE(bar->BarBrush && bar->BarPen);
    EXPECT_EQ(bar->BarBrush->Style, 6);
    EXPECT_EQ(bar->BarBrush->Color, 0xFF0000u);
    EXPECT_EQ(bar->BarStyle(), bsRectangle);
}

TEST_F(LegacyCharts, StyleBytesEnumerationsAndTheOldDayCount)
{
    // A style byte adds its style only when it is exactly 1.
    for (quint8 byte : {0, 1, 2, 255}) {
        TLegacyChartBytes c;
        c.TimeLine = false;
        // All four style bytes get the same value, so one chart per value covers the four styles.
        c.LeftAxis.LabelsFont = {"Arial", -11, 0, byte, byte, byte, byte};
        const auto chart = Read(LegacyChartBytes(c));
        const TCTO_YDChartFont& f = *chart->LeftAxis->LabelsFont;
        // The cast to int makes a failure print a number, since a quint8 would be streamed as a
        // character.
        EXPECT_EQ(f.Bold(), byte == 1) << int(byte);
        EXPECT_EQ(f.Italic(), byte == 1) << int(byte);
        EXPECT_EQ(f.Underline(), byte == 1) << int(byte);
        EXPECT_EQ(f.StrikeOut(), byte == 1) << int(byte);
    }
    // A date above the old count of 30 December 1899 is an old count.
    const struct {
        // Only a count strictly above 693594 is reduced by that number: 730000 gives 730000 -
        // 693594 = 36406 and 693594.5 gives 0.5, while 693594 itself, 45000 and 0 stay.
        double Stored, Read;
    } dates[] = {{693594, 693594}, {730000, 36406}, {0, 0}, {45000, 45000}, {693594.5, 0.5}};
    for (const auto& d : dates) {
        TLegacyChartBytes c;
        // Both ends of the range get the same stored value, which shows that the conversion is
        // applied to each of them.
        c.FirstDate = d.Stored;
        c.LastDate = d.Stored;
        const auto chart = Read(LegacyChartBytes(c));
        EXPECT_EQ(static_cast<const TCTO_YDZeitreihe&>(*chart).FirstDate, d.Read) << d.Stored;
        EXPECT_EQ(static_cast<const TCTO_YDZeitreihe&>(*chart).LastDate, d.Read) << d.Stored;
    }
    // A pointer style beyond the enumeration stays the stored byte.
    TLegacyChartBytes c;
    c.TimeLine = false;
    TLegacyChartSeriesBytes s;
    s.PointerStyle = 200;
    c.Series = {s};
    const auto chart = Read(LegacyChartBytes(c));
    // The cast back to quint8 compares the raw value, as 200 has no name in the enumeration.
    EXPECT_EQ(quint8(static_cast<const TCTO_YDLineSeries*>(chart->Series(0))->Pointer->Style()), 200);
    // With TimeLine off the builder writes the plain chart, which must not pass as a
    // TCTO_YDZeitreihe.
    EXPECT_FALSE(chart->InheritsFrom(TCTO_YDZeitreihe::SClass));
}

TEST_F(LegacyCharts, DamagedChartsFailWithTheLoadersLines)
{
    const QByteArray whole = LegacyChartBytes(LegacyChartFixture());
    // Cut anywhere inside: a read error, never a crash or a leak.
    for (qsizetype cut : {qsizetype(2), qsizetype(40), whole.size() / 2, whole.size() - 1}) {
        // The cuts keep 2 bytes, 40 bytes, half of the chart and all but its last byte. The last
        // one shows that even the final field is not accepted when it is short.
        const QString error = ReadError(whole.left(cut));
        EXPECT_FALSE(error.isEmpty()) << cut;
    }
    // A series of a class nobody registered inside the list.
    TLegacyChartBytes unknown = LegacyChartFixture();
    // Only the second series is changed, so the error has to come from inside the list after one
    // good series. The expected text is built from resource 3208 with the class number filled in,
    // and contains() allows for other text around it.
    unknown.Series[1].Kind = 3599;
    EXPECT_TRUE(ReadError(LegacyChartBytes(unknown))
                    .contains(EQuarvoError::CreateResFmt(3208, {QStringLiteral("3599")}).Message()))
        << ReadError(LegacyChartBytes(unknown)).toStdString();
    // A pen where the axis's labels font is expected.
    QByteArray bytes = LegacyChartBytes(LegacyChartFixture());
    // The class number and the font name together form the search pattern. The number alone could
    // also turn up by chance among other data.
    TLegacyBytes font;
    font.id(3502).text("Arial");
    const qsizetype at = bytes.indexOf(font.bytes());
    // indexOf gives -1 when the pattern is missing, and position 0 cannot hold a font because the
    // chart's own data comes first.
    ASSERT_GT(at, 0);
    // The low byte is stored first: 3502 is 0x0DAE and 3501 is 0x0DAD, so changing this one byte
    // turns the font's number into the pen's. The bytes after it still describe a font.
    bytes[at] = char(0xAD);  // 3501, the pen
    EXPECT_TRUE(ReadError(bytes).contains(GetResString(1631))) << ReadError(bytes).toStdString();
    // A series list holding something other than series.
    TLegacyChartBytes foreign = LegacyChartFixture();
    foreign.Series[0].Kind = 3500;
    // Any EQuarvoError message will do here, the test does not fix its wording.
    EXPECT_FALSE(ReadError(LegacyChartBytes(foreign)).isEmpty());
}

TEST_F(LegacyCharts, FixtureFilesAreWhatTheBuilderMakes)
{
    // Differs from the time-line case in this one switch, so the two files cover both chart
    // classes with the same parts.
    TLegacyChartBytes plain = LegacyChartFixture();
    plain.TimeLine = false;
    const std::pair<const char*, QByteArray> cases[] = {
        {"legacy_chart_timeline.hex", LegacyChartBytes(LegacyChartFixture())},
        {"legacy_chart_plain.hex", LegacyChartBytes(plain)},
    };
    // Both sides are compared as hex text, and the failure message prints the full hex that the
    // file should hold. After an intended change of the builder the files have to be changed with
    // it, or this test fails.
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name)).toHex(),
                  bytes.toHex())
            << name << " should hold " << bytes.toHex().constData();
}

}  // namespace
