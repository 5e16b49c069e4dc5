/*
 * Checks the line writer from single values up to the saved file. The static functions are
 * compared as text, Encode byte by byte in both encodings, and SaveToFile by reading the file back
 * from a temporary folder.
 */
#include "model/exports/TQuarvoAgsWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(AgsLineWriter, ValuesAreQuotedWithInnerQuotesDoubledAndCommasWithoutBlanks)
{
    EXPECT_EQ(
        TQuarvoAgsLineWriter::Line({QStringLiteral("DATA"), QStringLiteral("Sand, \"loose\""), QString()}),
        QStringLiteral("\"DATA\",\"Sand, \"\"loose\"\"\",\"\""));
    // No values give an empty line, while a single empty value would give a pair of quotes.
    EXPECT_EQ(TQuarvoAgsLineWriter::Line({}), QString());
    EXPECT_EQ(TQuarvoAgsLineWriter::Date(QDate(2024, 5, 7)), QStringLiteral("2024-05-07"));
}

TEST(AgsLineWriter, NumbersHaveTwoDecimalsAndHalvesGoToEven)
{
    // Covers halves on both sides of zero, values that round to zero from below, which must lose
    // their sign, and a large number without separators.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {1.5, "1.50"},    {0.125, "0.12"},   {0.135, "0.14"}, {2.675, "2.68"},    {1.005, "1.00"},
        {-0.001, "0.00"}, {-1.255, "-1.26"}, {0, "0.00"},     {12.3449, "12.34"}, {1234567.891, "1234567.89"},
        {1e-9, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TQuarvoAgsLineWriter::Number(c.Value), QLatin1String(c.Text)) << c.Value;
    // A value that is not finite becomes an empty text, not "nan".
    EXPECT_EQ(TQuarvoAgsLineWriter::Number(std::nan("")), QString());
}

TEST(AgsLineWriter, CodePageBytesEndEveryLineWithCRLFAndReportUnmappableCharacters)
{
    TQuarvoAgsLineWriter w;
    // The empty line in the middle still gets its CR LF, and the euro sign becomes the single byte
    // 0x80.
    EXPECT_EQ(w.Encode({QStringLiteral("\"Müller\""), QString(), QStringLiteral("€")}),
              QByteArray("\"M\xFCller\"\r\n\r\n\x80\r\n"));
    EXPECT_FALSE(w.hasError());
    // The emoji is two UTF-16 units but one character, hence one "?". ErrorText keeps the Ω
    // because it came first.
    EXPECT_EQ(w.Encode({QStringLiteral("Ω ok"), QStringLiteral("\U0001F600")}), QByteArray("? ok\r\n?\r\n"));
    EXPECT_TRUE(w.hasError());
    EXPECT_EQ(w.ErrorText(), QStringLiteral("Ω"));
    // The next file starts without the fault of the last.
    w.Encode({QStringLiteral("a")});
    EXPECT_FALSE(w.hasError());

    TQuarvoAgsLineWriter utf8(agsenc_UTF8);
    EXPECT_EQ(utf8.Encode({QStringLiteral("Müller Ω")}), QByteArray("M\xC3\xBCller \xCE\xA9\r\n"));
    EXPECT_FALSE(utf8.hasError());
}

TEST(AgsLineWriter, SavingReplacesTheFileAndRaisesWhenItCannotBeWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.ags"));
    TQuarvoAgsLineWriter w;
    // The first content is longer than the second, so leftover bytes would show if the file were
    // overwritten in place without being shortened.
    w.SaveToFile({QStringLiteral("long line of the first run")}, file);
    w.SaveToFile({QStringLiteral("x")}, file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("x\r\n"));
    // The folder "missing" does not exist and the writer does not create it, so opening fails.
    EXPECT_ANY_THROW(w.SaveToFile({QStringLiteral("x")}, dir.filePath(QStringLiteral("missing/a.ags"))));
}

}  // namespace
