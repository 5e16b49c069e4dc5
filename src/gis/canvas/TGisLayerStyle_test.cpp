// The layer style: what the keys read into, texts that round-trip
// unchanged, bad values drawn with defaults, edits that touch one line.
#include "gis/canvas/TGisLayerStyle.h"

#include "gis/canvas/TImageFromColorValues.h"

#include <gtest/gtest.h>

// One text carries both sections, so the expected problem and the overlap of the two scale ranges
// depend on its exact lines. Adding or removing a line above the last Zone changes the number in
// the problem text.
TEST(GisLayerStyle, ReadsSectionsAndKeys)
{
    const QString text =
        QStringLiteral("; written by hand\n"
                       "Legend=Boreholes\n"
                       "Marker.Style=Square\nMarker.Size=12\nMarker.Color=$00FF00\nMarker.OutlineWidth=0\n"
                       "Label.Macro=<NAME> (<DEPTH> m)\nLabel.Size=8,5\n"
                       "[Small scales]\n"
                       "MinScale=10000\nMaxScale=500000\n"
                       "Area.Color=10:20:30:40\nArea.Pattern=Clear\nLine.Color=NAVY\nLine.Width=3\n"
                       "Zone=0,100,RED,Low\nZone=100,200,LIME,High, very\nZone=1,2,RED\n");
    const TGisLayerStyle style = TGisLayerStyle::Parse(text);
    ASSERT_EQ(style.Sections().size(), 2u);
    const TGisStyleSection& first = style.Sections()[0];
    EXPECT_EQ(first.Legend, QStringLiteral("Boreholes"));
    EXPECT_EQ(first.Marker.Shape, TGisMarkerShape::Square);
    EXPECT_EQ(first.Marker.Size, 12.0);
    // This colour reads the same from either end, so it says nothing about byte order. The cases
    // of GetColorFromReadsEveryForm settle that.
    EXPECT_EQ(first.Marker.Color, QColor(0, 255, 0));
    EXPECT_EQ(first.Marker.OutlineWidth, 0.0);
    EXPECT_EQ(first.Label.Macro, QStringLiteral("<NAME> (<DEPTH> m)"));
    // The text says "8,5": a decimal comma is read like a point.
    EXPECT_EQ(first.Label.Size, 8.5);
    const TGisStyleSection& second = style.Sections()[1];
    EXPECT_EQ(second.Name, QStringLiteral("Small scales"));
    EXPECT_EQ(second.Area.Color, QColor(10, 20, 30, 40));
    EXPECT_FALSE(second.Area.Filled);
    EXPECT_EQ(second.Line.Color, QColor(0, 0, 128));
    // "1,2,RED" has two commas: no zone, and a problem line.
    ASSERT_EQ(second.Zones.size(), 2u);
    EXPECT_EQ(second.Zones[0].Color, QColor(255, 0, 0));
    EXPECT_EQ(second.Zones[0].Legend, QStringLiteral("Low"));
    // The first three commas split a zone. What follows the third is the legend, further commas
    // included.
    EXPECT_EQ(second.Zones[1].Legend, QStringLiteral("High, very"));
    EXPECT_EQ(style.Problems(), QStringList{QStringLiteral("line 18: Zone=1,2,RED")});
    // The first section whose range holds the scale.
    EXPECT_EQ(style.SectionForScale(50000), &first);
    // Both sections accept 50000, since the first sets no limits. The pointer check above
    // therefore proves that order decides, not the narrower range.
    EXPECT_TRUE(second.InScale(50000));
    EXPECT_FALSE(second.InScale(5000));
    EXPECT_FALSE(second.InScale(600000));
    // A scale of 0 passes although MinScale is 10000, so zero is not held against the limits.
    EXPECT_TRUE(second.InScale(0));
}

// Bad values: defaults drawn, the text kept as it came.
TEST(GisLayerStyle, BadValuesFallBackToDefaultsAndTheTextStays)
{
    // Expected values come from a default section, so a changed default needs no edit here.
    const TGisStyleSection defaults;
    const struct {
        const char* Text;
        bool Problem;
    } cases[] = {
        {"Marker.Size=-8", true},      {"Marker.Size=0", true},
        {"Marker.Size=abc", true},     {"Marker.Color=not a colour", true},
        {"Marker.Color=red", true},    {"Marker.Style=Star", true},
        {"Line.Width=1e400", true},    {"Area.Pattern=Hatched", true},
        {"Unknown.Key=7", false},      {"no equals sign here", false},
        {"=value without key", false}, {"", false},
    };
    for (const auto& c : cases) {
        // The added CRLF means that even the empty case holds a line break, which has to survive
        // the round trip.
        const QString text = QString::fromLatin1(c.Text) + QStringLiteral("\r\n");
        const TGisLayerStyle style = TGisLayerStyle::Parse(text);
        EXPECT_EQ(style.Text(), text) << c.Text;
        // A problem is a known key with an unreadable value. Unknown keys, lines without "=" and
        // lines with nothing before it pass silently.
        EXPECT_EQ(style.Problems().size(), c.Problem ? 1 : 0) << c.Text;
        // A section exists even for a text without a header or a usable key, so front() is valid
        // in these cases.
        const TGisStyleSection& section = style.Sections().front();
        EXPECT_EQ(section.Marker.Size, defaults.Marker.Size) << c.Text;
        EXPECT_EQ(section.Marker.Color, defaults.Marker.Color) << c.Text;
        EXPECT_EQ(section.Marker.Shape, defaults.Marker.Shape) << c.Text;
        EXPECT_EQ(section.Line.Width, defaults.Line.Width) << c.Text;
        EXPECT_TRUE(section.Area.Filled) << c.Text;
    }
    // A range with min > max is ignored: drawn at every scale.
    const TGisLayerStyle reversed = TGisLayerStyle::Parse(QStringLiteral("MinScale=5000\nMaxScale=100\n"));
    EXPECT_TRUE(reversed.Sections().front().InScale(1));
    EXPECT_TRUE(reversed.Sections().front().InScale(1e9));
}

// An edit changes its one line (or adds it) and nothing else: comments,
// unknown keys, line breaks and letter case of the rest stay.
TEST(GisLayerStyle, SetValueTouchesOneLine)
{
    const QString text =
        QStringLiteral("; kit lines below\r\nGeneral.Foo=1\r\nMarker.Size=8\r\n\r\n[Labels]\r\n"
                       "Label.Field=NAME\r\nx.y=keep me\r\n");
    TGisLayerStyle style = TGisLayerStyle::Parse(text);
    EXPECT_EQ(style.Text(), text);
    // An empty section name addresses the first section, here the keys above "[Labels]".
    style.SetValue(QString(), QStringLiteral("Marker.Size"), QStringLiteral("10"));
    EXPECT_EQ(style.Text(),
              QString(text).replace(QStringLiteral("Marker.Size=8"), QStringLiteral("Marker.Size=10")));
    EXPECT_EQ(style.Sections().front().Marker.Size, 10.0);
    // "labels" finds "[Labels]": section names match without regard to case. The new key goes
    // after the section's last line and takes the text's CRLF.
    style.SetValue(QStringLiteral("labels"), QStringLiteral("Label.Color"), QStringLiteral("RED"));
    EXPECT_EQ(style.Text(),
              QStringLiteral("; kit lines below\r\nGeneral.Foo=1\r\nMarker.Size=10\r\n\r\n[Labels]\r\n"
                             "Label.Field=NAME\r\nx.y=keep me\r\nLabel.Color=RED\r\n"));
    EXPECT_EQ(style.Sections()[1].Label.Color, QColor(255, 0, 0));
    // No section has this name, so the edit appends a header and then the key at the end of the
    // text.
    style.SetValue(QStringLiteral("Zones"), QStringLiteral("Zone"), QStringLiteral("0,1,RED,Low"));
    EXPECT_TRUE(style.Text().endsWith(QStringLiteral("Label.Color=RED\r\n[Zones]\r\nZone=0,1,RED,Low\r\n")))
        << style.Text().toStdString();
    ASSERT_EQ(style.Sections().size(), 3u);
    // A first section named by a header that opens the text.
    TGisLayerStyle named = TGisLayerStyle::Parse(QStringLiteral("[polygons]\nArea.Color=RED\n"));
    ASSERT_EQ(named.Sections().size(), 1u);
    // The empty name reaches the first section even when that section has a name. No unnamed
    // section is put in front of it, as the count of 1 above shows.
    named.SetValue(QString(), QStringLiteral("Area.Color"), QStringLiteral("LIME"));
    EXPECT_EQ(named.Text(), QStringLiteral("[polygons]\nArea.Color=LIME\n"));
    TGisLayerStyle blank;
    blank.SetValue(QString(), QStringLiteral("Line.Width"), QStringLiteral("2"));
    // A blank style has no line break to copy, so the single line ends without one.
    EXPECT_EQ(blank.Text(), QStringLiteral("Line.Width=2"));
}

// The colour texts of the maps' settings.
TEST(GisColorValues, GetColorFromReadsEveryForm)
{
    // Numbers hold red in the lowest byte: $0000FF and 255 are red, 65280 (0xFF00) is green. In
    // $12345678 the top byte 0x12 is dropped and alpha stays 255. Parts between colons wrap at
    // 256, so 266 gives 10, and a fifth part is ignored. Names are case-sensitive, and a failure
    // leaves all four channels at 0.
    const struct {
        const char* Text;
        bool Successful;
        int Red, Green, Blue, Alpha;
    } cases[] = {
        {"$0000FF", true, 255, 0, 0, 255},
        {"$FF0000", true, 0, 0, 255, 255},
        {"$12345678", true, 0x78, 0x56, 0x34, 255},
        {"$", false, 0, 0, 0, 0},
        {"$xyz", false, 0, 0, 0, 0},
        {"10:20:30", true, 10, 20, 30, 255},
        {"10:20:30:40", true, 10, 20, 30, 40},
        {"10:20:30:40:50", true, 10, 20, 30, 40},
        {"266:20:30", true, 10, 20, 30, 255},
        {"10:20", false, 0, 0, 0, 0},
        {"10:x:30", false, 0, 0, 0, 0},
        {"255", true, 255, 0, 0, 255},
        {"65280", true, 0, 255, 0, 255},
        {"RED", true, 255, 0, 0, 255},
        {"red", false, 0, 0, 0, 0},
        {"SkyBlue", true, 0xA6, 0xCA, 0xF0, 255},
        {"MedGray", true, 0xA0, 0xA0, 0xA4, 255},
        {"abc", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    const TImageFromColorValues reader;
    for (const auto& c : cases) {
        const TColorValuesResult result = reader.GetColorFrom(QString::fromLatin1(c.Text));
        EXPECT_EQ(result.Successful, c.Successful) << c.Text;
        EXPECT_EQ(result.Red, c.Red) << c.Text;
        EXPECT_EQ(result.Green, c.Green) << c.Text;
        EXPECT_EQ(result.Blue, c.Blue) << c.Text;
        EXPECT_EQ(result.Alpha, c.Alpha) << c.Text;
    }
}
