/*
 * Runs the strict value route and the tolerant text route of TQuarvoInvid over tables of literal
 * texts and compares the results with expected parts. Most loops name the current text through
 * SCOPED_TRACE, so a failed expectation shows which row it belongs to. The tests share no state
 * and can run in any order. Together they pin down where the two routes agree, on well-formed
 * texts, and where they differ, on short, signed or overlong ones.
 */
#include "foundation/helpers/TQuarvoInvid.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Stored forms as the fixtures and the object tests hold them: locations,
// samples, filters, pipes, a location without general-data type ("???"),
// numeric project IDs as the free-ID numbering makes them.
TEST(QuarvoInvid, ParseAndTextGiveTheStoredFormBack)
{
    // Every row is a full 16-character text. Type and project may hold any characters, such as
    // question marks, blanks or an apostrophe; the rows also reach the limits 0 and 9999 for the
    // location and 999 for the number.
    const struct {
        const char* Text;
        const char* Project;
        qint32 Location;
        const char* Type;
        qint32 Number;
    } cases[] = {
        {"ABC1230042BOH000", "ABC123", 42, "BOH", 0},   {"ABC1230042PRB003", "ABC123", 42, "PRB", 3},
        {"ABC1230001GWM002", "ABC123", 1, "GWM", 2},    {"ABC1230017???000", "ABC123", 17, "???", 0},
        {"0000120007ABC000", "000012", 7, "ABC", 0},    {"P000010007???000", "P00001", 7, "???", 0},
        {"AB12CD0001SMP001", "AB12CD", 1, "SMP", 1},    {"O'B1230000BOH999", "O'B123", 0, "BOH", 999},
        {"ABC1239999   000", "ABC123", 9999, "   ", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.Text);
        SCOPED_TRACE(c.Text);
        // Parse throws on a refused text, which ends the whole test at that row instead of failing
        // one expectation.
        const TQuarvoInvid invid = TQuarvoInvid::Parse(text);
        EXPECT_EQ(invid.Text(), text);
        EXPECT_EQ(invid.ProjectID(), QString::fromLatin1(c.Project));
        EXPECT_EQ(invid.LocationID(), c.Location);
        EXPECT_EQ(invid.InvType(), QString::fromLatin1(c.Type));
        EXPECT_EQ(invid.Number(), c.Number);
        EXPECT_EQ(invid.IsLocation(), c.Number == 0);
        // Ten characters are right because each project here has six and no location exceeds four
        // digits.
        EXPECT_EQ(invid.LocationKey(), text.left(10));
        // The text-level parts agree with the parsed value.
        EXPECT_EQ(TQuarvoInvid::ProjectOf(text), invid.ProjectID());
        EXPECT_EQ(TQuarvoInvid::LocationIDOf(text), invid.LocationID());
        EXPECT_EQ(TQuarvoInvid::InvTypeOf(text), invid.InvType());
        EXPECT_EQ(TQuarvoInvid::LocationKeyOf(text), invid.LocationKey());
        // One side compares the characters with "000", the other the parsed number with 0; for
        // three plain digits these mean the same.
        EXPECT_EQ(TQuarvoInvid::IsLocationText(text), invid.IsLocation());
        EXPECT_EQ(TQuarvoInvid(invid.ProjectID(), invid.LocationID(), invid.InvType(), invid.Number()),
                  invid);
    }
}

TEST(QuarvoInvid, MalformedTextsRaiseTheConversionError)
{
    // The message shows which check refused the text: the whole text for a wrong length, otherwise
    // the location or number part. The rows with 15 and 17 characters have digits in both places,
    // so only the length check can refuse them. The rows with a sign or blank guard the digit
    // check, since toInt alone would accept "-042", " 042" and "+01".
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"", "'' is not a valid INVID"},
        {"ABC1230042BOH00", "'ABC1230042BOH00' is not a valid INVID"},
        {"ABC1230042BOH0001", "'ABC1230042BOH0001' is not a valid INVID"},
        {"ABC12300X2BOH001", "'00X2' is not a valid integer value"},
        {"ABC123-042BOH001", "'-042' is not a valid integer value"},
        {"ABC123 042BOH001", "' 042' is not a valid integer value"},
        {"ABC1230042BOHx01", "'x01' is not a valid integer value"},
        {"ABC1230042BOH+01", "'+01' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString text = QString::fromLatin1(c.Text);
        try {
            (void)TQuarvoInvid::Parse(text);
            // Reached only when Parse returns normally; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Message));
        }
        // Starts with parts that differ from those of the rows, so a partial write by a failing
        // TryParse would show in the text.
        TQuarvoInvid untouched(QStringLiteral("KEEP01"), 1, QStringLiteral("BOH"), 1);
        EXPECT_FALSE(TQuarvoInvid::TryParse(text, untouched));
        EXPECT_EQ(untouched.Text(), QStringLiteral("KEEP010001BOH001"));
    }
}

// Building concatenates as the INVID operations do: nothing is filled up or
// cut, so a short project ID or a large number gives a text of another length
// that Parse then refuses.
TEST(QuarvoInvid, BuildingKeepsOutOfRangePartsAsTheyCome)
{
    // Location 10000 and number 1000 each take one digit more than their field and give 17
    // characters. The project "AB" gives 12 and the empty type 13. The last two rows hold the
    // smallest and largest values that still fit.
    const struct {
        const char* Project;
        qint32 Location;
        const char* Type;
        qint32 Number;
        const char* Text;
    } cases[] = {
        {"ABC123", 42, "BOH", 0, "ABC1230042BOH000"},
        {"ABC123", 10000, "BOH", 1, "ABC12310000BOH001"},
        {"ABC123", 1, "BOH", 1000, "ABC1230001BOH1000"},
        {"AB", 1, "BOH", 1, "AB0001BOH001"},
        {"ABC123", 1, "", 1, "ABC1230001001"},
        {"ABC123", 0, "BOH", 0, "ABC1230000BOH000"},
        {"ABC123", 9999, "BOH", 999, "ABC1239999BOH999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TQuarvoInvid invid(QString::fromLatin1(c.Project), c.Location, QString::fromLatin1(c.Type),
                                 c.Number);
        EXPECT_EQ(invid.Text(), QString::fromLatin1(c.Text));
        // The expected key is the project plus at least four location digits: 2 + 4 = 6
        // characters, "AB0001", for "AB" and 1, but 6 + 5 = 11, "ABC12310000", for location 10000.
        EXPECT_EQ(TQuarvoInvid::LocationKey(invid.ProjectID(), c.Location),
                  QString::fromLatin1(c.Text).left(QString::fromLatin1(c.Project).size() +
                                                   qMax(4, int(QString::number(c.Location).size()))));
        TQuarvoInvid parsed;
        // No row offsets a short part with a long one, so here the length alone decides whether
        // the text can be read back.
        EXPECT_EQ(TQuarvoInvid::TryParse(invid.Text(), parsed), invid.Text().size() == 16);
    }
}

// The parts of stored texts that are short or odd: what the registry, the
// queries and the change operations read from them.
TEST(QuarvoInvid, PartsOfShortAndOddTexts)
{
    // A location cut off by the end of the text is still read from what is there: "0" gives 0 and
    // "004" gives 4. With no character after the project, or with a letter among them, the result
    // is -1.
    const struct {
        const char* Text;
        const char* Project;
        qint32 Location;  // -1: none
        const char* Key;
        const char* Type;
        const char* Point;
        const char* NumberText;
    } cases[] = {
        {"", "", -1, "", "", "", ""},
        {"ABC123", "ABC123", -1, "ABC123", "", "", ""},
        {"ABC1230", "ABC123", 0, "ABC1230", "", "", ""},
        {"ABC123004", "ABC123", 4, "ABC123004", "", "", ""},
        {"ABC1230042BOH01", "ABC123", 42, "ABC1230042", "BOH", "BOH01", "01"},
        {"ABC12300X2BOH001", "ABC123", -1, "ABC12300X2", "BOH", "BOH001", "001"},
        // A sign is read as the older programs did.
        {"ABC123+042BOH001", "ABC123", 42, "ABC123+042", "BOH", "BOH001", "001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const QString text = QString::fromLatin1(c.Text);
        EXPECT_EQ(TQuarvoInvid::ProjectOf(text), QString::fromLatin1(c.Project));
        EXPECT_EQ(TQuarvoInvid::LocationIDOf(text), c.Location);
        // 77 occurs in no row, so finding it again proves that a failed call left the variable
        // alone. The test for c.Location >= 0 works because no row expects a negative location.
        qint32 location = 77;
        EXPECT_EQ(TQuarvoInvid::TryLocationIDOf(text, location), c.Location >= 0);
        EXPECT_EQ(location, c.Location >= 0 ? c.Location : 77);
        EXPECT_EQ(TQuarvoInvid::LocationKeyOf(text), QString::fromLatin1(c.Key));
        EXPECT_EQ(TQuarvoInvid::InvTypeOf(text), QString::fromLatin1(c.Type));
        EXPECT_EQ(TQuarvoInvid::PointOf(text), QString::fromLatin1(c.Point));
        EXPECT_EQ(TQuarvoInvid::NumberTextOf(text), QString::fromLatin1(c.NumberText));
    }
    // The strict reader needs four plain digits but no text after them, so the ten-character key
    // passes. The signed text and the three-digit one are refused, though TryLocationIDOf reads
    // both in the table above.
    qint32 digits = 0;
    EXPECT_TRUE(TQuarvoInvid::TryLocationDigitsOf(QStringLiteral("ABC1230042"), digits));
    EXPECT_EQ(digits, 42);
    EXPECT_FALSE(TQuarvoInvid::TryLocationDigitsOf(QStringLiteral("ABC123+042BOH001"), digits));
    EXPECT_FALSE(TQuarvoInvid::TryLocationDigitsOf(QStringLiteral("ABC123004"), digits));
    EXPECT_EQ(TQuarvoInvid::LocationTextOf(QStringLiteral("ABC1230042BOH001")), QStringLiteral("0042"));
    qint32 number = 0;
    EXPECT_TRUE(TQuarvoInvid::TryNumberOf(QStringLiteral("ABC1230042BOH017"), number));
    // The leading zero does not switch to octal, which would give 15.
    EXPECT_EQ(number, 17);
    EXPECT_FALSE(TQuarvoInvid::TryNumberOf(QStringLiteral("ABC1230042BOH 17"), number));
    // The text ends after the type, so the number part is empty and counts as no number.
    EXPECT_FALSE(TQuarvoInvid::TryNumberOf(QStringLiteral("ABC1230042BOH"), number));
}

TEST(QuarvoInvid, MovingAndRenumberingKeepTheOtherCharacters)
{
    // Project, location, type and number all differ from the replacements used below, so a part
    // that was wrongly kept or replaced shows in the result.
    const QString sample = QStringLiteral("ABC1230042PRB003");
    EXPECT_EQ(TQuarvoInvid::MovedToLocation(sample, QStringLiteral("XYZ789"), 5),
              QStringLiteral("XYZ7890005PRB003"));
    EXPECT_EQ(TQuarvoInvid::MovedToLocation(sample, QStringLiteral("XYZ789"), 5, QStringLiteral("SMP")),
              QStringLiteral("XYZ7890005SMP003"));
    EXPECT_EQ(TQuarvoInvid::MovedToProject(sample, QStringLiteral("XYZ789")),
              QStringLiteral("XYZ7890042PRB003"));
    EXPECT_EQ(TQuarvoInvid::WithNumber(sample, 5), QStringLiteral("ABC1230042PRB005"));
    // A number above 999 lengthens the text to 17 characters and is not cut.
    EXPECT_EQ(TQuarvoInvid::WithNumber(sample, 1234), QStringLiteral("ABC1230042PRB1234"));
    // A short text keeps what it has.
    EXPECT_EQ(TQuarvoInvid::MovedToLocation(QStringLiteral("ABC123004"), QStringLiteral("XYZ789"), 5),
              QStringLiteral("XYZ7890005"));
    // The value route must give the same text as MovedToLocation did for the same sample above.
    const TQuarvoInvid moved = TQuarvoInvid::Parse(sample).WithLocation(QStringLiteral("XYZ789"), 5);
    EXPECT_EQ(moved.Text(), QStringLiteral("XYZ7890005PRB003"));
    // Number 0 names the location itself, yet the type stays "PRB": WithNumber changes nothing
    // else.
    EXPECT_EQ(moved.WithNumber(0).Text(), QStringLiteral("XYZ7890005PRB000"));
    EXPECT_EQ(TQuarvoInvid::LocationKey(QStringLiteral("XYZ789"), 5), QStringLiteral("XYZ7890005"));
}

TEST(QuarvoInvid, ComparisonAndHashFollowTheParts)
{
    // Each neighbouring pair differs first in another part: number, type, location, then project.
    // From the second pair on, the part compared next falls while the deciding one rises, as from
    // BOH001 to PRB000, so comparing the parts in a wrong order would fail.
    const QStringList ordered = {QStringLiteral("ABC1230001BOH000"), QStringLiteral("ABC1230001BOH001"),
                                 QStringLiteral("ABC1230001PRB000"), QStringLiteral("ABC1230002BOH000"),
                                 QStringLiteral("ABD1230000BOH000")};
    for (int i = 0; i + 1 < ordered.size(); ++i) {
        SCOPED_TRACE(qPrintable(ordered.at(i)));
        const TQuarvoInvid a = TQuarvoInvid::Parse(ordered.at(i));
        const TQuarvoInvid b = TQuarvoInvid::Parse(ordered.at(i + 1));
        EXPECT_TRUE(a < b);
        // The reverse check catches a comparison that is true both ways, which would break sorted
        // containers.
        EXPECT_FALSE(b < a);
        EXPECT_NE(a, b);
    }
    QSet<TQuarvoInvid> set;
    for (const QString& text : ordered)
        set.insert(TQuarvoInvid::Parse(text));
    // Equal to the second text but built from its parts, so the set must recognise it by hash and
    // equality and keep its size.
    set.insert(TQuarvoInvid(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), 1));
    EXPECT_EQ(set.size(), ordered.size());
    // Looks up a freshly parsed value, which is found only if the hash depends on the contents of
    // the strings and not on the object.
    EXPECT_TRUE(set.contains(TQuarvoInvid::Parse(QStringLiteral("ABC1230002BOH000"))));
}

}  // namespace
