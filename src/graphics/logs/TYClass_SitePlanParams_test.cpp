/*
 * Checks that site-plan settings have the right defaults, come back from storage and take missing
 * label sides from older flags, and that a frame asks for the right lines and labels. The storage
 * tests change an object, write it with Bytes and read it back with Loaded or LoadedAs; freeing an
 * ident before writing gives a stream without that value. The build tests hang the frame in a
 * recording document, run GetElementList and compare the recorded places, texts, alignments and
 * angles. The records pile up from build to build, so a test that wants only the second result
 * clears them first.
 */
#include "core/TY_ClassRegistry.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_SitePlanParams.h"

namespace {

class SitePlanParams : public GraphicsLogsTest {};

// One expected default, held as text so that flags, numbers and strings fit the same table; a flag
// is a byte property and reads as 1 or 0.
struct TPlanDefault {
    const TY_ClassInfo* Class;
    quint8 Ident;
    QString Expected;
};

TEST_F(SitePlanParams, DefaultsOfNewObjectsAndOfStreamsWithoutTheIdent)
{
    // Of the grid-text idents only 3 is listed: the defaults of 7 to 14 depend on the old flags
    // when a stream is loaded, which the next test covers.
    const std::vector<TPlanDefault> rows = {
        {&TYClass_SitePlanBorders::QClass, 1, QStringLiteral("1")},
        {&TYClass_SitePlanBorders::QClass, 2, QStringLiteral("1")},
        {&TYClass_SitePlanBorders::QClass, 3, QStringLiteral("1")},
        {&TYClass_SitePlanBorders::QClass, 4, QStringLiteral("1")},
        {&TYClass_SitePlanGrid::QClass, 1, QStringLiteral("1")},
        {&TYClass_SitePlanGrid::QClass, 2, QStringLiteral("1")},
        {&TYClass_SitePlanGrid::QClass, 3, QStringLiteral("1000")},
        {&TYClass_SitePlanGrid::QClass, 5, QStringLiteral("0")},
        {&TYClass_SitePlanGrid::QClass, 6, QStringLiteral("5")},
        {&TYClass_SitePlanGridText::QClass, 3, QStringLiteral("0")},
        {&TYClass_SitePlanFrame::QClass, 4, QStringLiteral("0")},
        {&TYClass_SitePlanSymbolType::QClass, 1, QStringLiteral("QUARDEF")},
        {&TYClass_SitePlanSymbolType::QClass, 2, QStringLiteral("17")},
        {&TYClass_SitePlanSymbolType::QClass, 3, QStringLiteral("0")},
        {&TYClass_SitePlanColorType::QClass, 1, QStringLiteral("0")},
        {&TYClass_SitePlanColorType::QClass, 4, QStringLiteral("1")},
        {&TYClass_SitePlanSizeType::QClass, 1, QStringLiteral("20")},
        {&TYClass_SitePlanSizeType::QClass, 2, QStringLiteral("20")},
        {&TYClass_SitePlanSymbolParams::QClass, 2, QStringLiteral("1")},
    };
    for (const TPlanDefault& row : rows) {
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
        // Without this the stream would carry the value just checked, and the second check would
        // no longer show what loading puts in for a missing ident.
        fresh->FreeObject(row.Ident);
        QuarvoPtr<TY_Quarvo> loaded = LoadedAs(*row.Class, Bytes(*fresh));
        EXPECT_EQ(loaded->GetPropertyValueVariant(row.Ident).ToString(), row.Expected);
    }
}

// The label sides of a file stored before they existed come from the old
// flags: top and bottom from the vertical ones, left and right from the
// horizontal ones; a new object has every side on and none rotated.
TEST_F(SitePlanParams, LabelSidesOfOlderFilesFollowTheirOldFlags)
{
    auto fresh = TY_Quarvo::CreateRoot<TYClass_SitePlanGridText>();
    // The odd idents switch the top, bottom, left and right labels on, and the even ident after
    // each holds its rotation. The cast to int makes a failure print the number, since a quint8
    // would be printed as a character.
    for (quint8 side : {7, 9, 11, 13})
        EXPECT_TRUE(fresh->GetPVBoolean(side)) << int(side);
    for (quint8 rotate : {8, 10, 12, 14})
        EXPECT_FALSE(fresh->GetPVBoolean(rotate)) << int(rotate);

    struct TRow {
        bool Horizontal, Vertical, RotateHorizontal, RotateVertical;
    };
    // In the first row the two draw flags differ and in the second the two rotate flags do, so a
    // mapping that mixes up horizontal and vertical fails. The second row also shows that rotation
    // is taken over for sides that are off: left and right come back false but rotated.
    for (const TRow& row :
         {TRow{true, false, false, false}, TRow{false, true, true, false}, TRow{true, true, false, true}}) {
        SCOPED_TRACE(std::to_string(row.Horizontal) + std::to_string(row.Vertical) +
                     std::to_string(row.RotateHorizontal) + std::to_string(row.RotateVertical));
        auto old = TY_Quarvo::CreateRoot<TYClass_SitePlanGridText>();
        old->SetDrawHorizontalGridText_Deprecated(row.Horizontal);
        old->SetDrawVerticalGridText_Deprecated(row.Vertical);
        old->SetRotateHorizontalGridText_Deprecated(row.RotateHorizontal);
        old->SetRotateVerticalGridText_Deprecated(row.RotateVertical);
        // A new object already holds all eight side values, and stored ones win over the old
        // flags. They have to go before writing, or the loaded object would show every side on
        // whatever the row says.
        for (quint8 ident = 7; ident <= 14; ++ident)
            old->FreeObject(ident);
        auto loaded = Loaded<TYClass_SitePlanGridText>(Bytes(*old));
        EXPECT_EQ(loaded->TopGridText(), row.Vertical);
        EXPECT_EQ(loaded->BottomGridText(), row.Vertical);
        EXPECT_EQ(loaded->TopGridTextRotate(), row.RotateVertical);
        EXPECT_EQ(loaded->BottomGridTextRotate(), row.RotateVertical);
        EXPECT_EQ(loaded->LeftGridText(), row.Horizontal);
        EXPECT_EQ(loaded->RightGridText(), row.Horizontal);
        EXPECT_EQ(loaded->LeftGridTextRotate(), row.RotateHorizontal);
        EXPECT_EQ(loaded->RightGridTextRotate(), row.RotateHorizontal);
    }

    // A stored side wins over the old flag.
    auto stored = TY_Quarvo::CreateRoot<TYClass_SitePlanGridText>();
    // The old flag alone would give false for the top side, so the true read below can only come
    // from the stored ident 7.
    stored->SetDrawVerticalGridText_Deprecated(false);
    stored->SetTopGridText(true);
    EXPECT_TRUE(Loaded<TYClass_SitePlanGridText>(Bytes(*stored))->TopGridText());
}

TEST_F(SitePlanParams, MustReadFromDataNeedsTheFlagAndAField)
{
    struct TRow {
        bool Read;
        QString Field;
        bool Expected;
    };
    // The full truth table of flag and field name: only the flag together with a non-empty name
    // gives true. The symbol, colour and size types each have their own copy of the rule, so each
    // is checked.
    for (const TRow& row :
         {TRow{false, QString(), false}, TRow{true, QString(), false},
          TRow{false, QStringLiteral("SYMB"), false}, TRow{true, QStringLiteral("SYMB"), true}}) {
        SCOPED_TRACE(row.Field.toStdString() + (row.Read ? " read" : ""));
        auto symbol = TY_Quarvo::CreateRoot<TYClass_SitePlanSymbol>();
        symbol->SymbolType()->SetReadFromData(row.Read);
        symbol->SymbolType()->SetDataSource(row.Field);
        symbol->ColorType()->SetReadFromData(row.Read);
        symbol->ColorType()->SetDataSource(row.Field);
        symbol->SizeType()->SetReadFromData(row.Read);
        symbol->SizeType()->SetDataSource(row.Field);
        auto loaded = Loaded<TYClass_SitePlanSymbol>(Bytes(*symbol));
        EXPECT_TRUE(symbol->Compare_ClassIdenticalWith(loaded.get()));
        EXPECT_EQ(loaded->SymbolType()->MustReadFromData(), row.Expected);
        EXPECT_EQ(loaded->ColorType()->MustReadFromData(), row.Expected);
        EXPECT_EQ(loaded->SizeType()->MustReadFromData(), row.Expected);
    }
}

TEST_F(SitePlanParams, FrameComesBackEqualAndHasTheSitePlanHelpOutsideMapLayouts)
{
    auto frame = TY_Quarvo::CreateRoot<TYClass_SitePlanFrame>();
    frame->SetOffsetX(120);
    frame->SetOffsetY(-30);
    frame->Grid()->SetUseStepCount(true);
    frame->Grid()->SetGridStep(250.5);
    frame->GridText()->SetLeftGridTextRotate(true);
    frame->Borders()->SetDrawTopBorder(false);
    auto loaded = Loaded<TYClass_SitePlanFrame>(Bytes(*frame));
    EXPECT_TRUE(frame->Compare_ClassIdenticalWith(loaded.get()));
    // 250.5 has an exact binary form, so the stored real can be compared without a tolerance.
    EXPECT_EQ(loaded->Grid()->GridStep(), 250.5);
    EXPECT_FALSE(loaded->Borders()->DrawTopBorder());
    // The frame is a root here and its parts have only the frame above them, so no map layout is
    // found and the topic is 7460, not 10565. The argument of GetHelpClassID is ignored, so 0
    // stands for any value.
    for (const TY_Quarvo* part :
         {static_cast<const TY_Quarvo*>(loaded.get()), static_cast<const TY_Quarvo*>(loaded->Grid()),
          static_cast<const TY_Quarvo*>(loaded->GridText())})
        EXPECT_EQ(part->GetHelpClassID(0), 7460);
}

}  // namespace

// ---- Building the frame ---------------------------------------------------------------------

// The document of the frame tests: it records the lines and texts asked for.
class TYTest_FrameGraphic : public TYTest_Graphic {
    QUARVO_CLASS(TYTest_FrameGraphic, TYTest_Graphic)
public:
    struct TLine {
        qint32 X, Y, W, H;
    };
    struct TText {
        qint32 X, Y;
        QString Text;
        quint16 Align, Angle;
    };
    TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo*, qint32 X, qint32 Y, qint32 W, qint32 H, quint8,
                                              const TYClass_Line*) override
    {
        // Records the request and creates no element, so the builder gets null back, and the list
        // it passes in is never touched.
        Lines.push_back({X, Y, W, H});
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo*, qint32 X, qint32 Y, quint8, const QString& Text,
                                              quint16 Align, const TYClass_Font* Font, TQuarvoDC&) override
    {
        // The angle has to be read during the call: the builder writes each label's angle into the
        // one grid-text font, so a kept font pointer would later show the angle of the last label.
        Texts.push_back({X, Y, Text, Align, Font ? Font->FontAngle() : quint16(0)});
        return nullptr;
    }
    std::vector<TLine> Lines;
    std::vector<TText> Texts;
};
QUARVO_CLASS_IMPL(TYTest_FrameGraphic)

namespace {

// Sets up a frame as the child of a recording document, which GetElementList needs to find as its
// owner. Graphic holds the document, and Frame is a plain pointer to the child at ident 200, so it
// has to be set again when that child is replaced.
class SitePlanFrameBuild : public SitePlanParams {
protected:
    SitePlanFrameBuild()
    {
        Graphic = TY_Quarvo::CreateRoot<TYTest_FrameGraphic>();
        Frame = static_cast<TYClass_SitePlanFrame*>(
            Graphic->SetObject(200, TY_Quarvo::CreateRoot<TYClass_SitePlanFrame>()));
        // 1:10000, one coordinate unit a page unit; map 1000 x 1000 at (100, 100).
        Geometry.MapX = 100;
        Geometry.MapY = 100;
        Geometry.MapWidth = 1000;
        Geometry.MapHeight = 1000;
        Geometry.MapScale = 10000;
        // The eastings span one default step of 1000 and start on a multiple of it. The northings
        // start between two multiples, so the first label inside the map is 5,613,000, which is
        // 655 units above the minimum.
        Geometry.MinEasting = 3500000;
        Geometry.MaxEasting = 3501000;
        Geometry.MinNorthing = 5612345;
        Geometry.MaxNorthing = 5614000;
    }
    // The element list can be null because the recorder ignores it.
    void Build() { Frame->GetElementList(nullptr, 1, Geometry); }
    // Finds the first label with exactly this text, or null. The pointer leads into Texts and is
    // no longer valid once the list is cleared or another build adds to it.
    const TYTest_FrameGraphic::TText* TextOf(const QString& Text) const
    {
        for (const auto& t : Graphic->Texts)
            if (t.Text == Text) return &t;
        return nullptr;
    }
    int LinesAt(qint32 X, qint32 Y, qint32 W, qint32 H) const
    {
        // Counts exact matches, so a line asked for twice gives 2 and fails a check for 1.
        int n = 0;
        for (const auto& l : Graphic->Lines)
            n += l.X == X && l.Y == Y && l.W == W && l.H == H;
        return n;
    }
    QuarvoPtr<TYTest_FrameGraphic> Graphic;
    TYClass_SitePlanFrame* Frame = nullptr;
    TSitePlanFrameGeometry Geometry;
};

TEST_F(SitePlanFrameBuild, StepCountTakesTheSmallerRoundedExtent)
{
    Frame->Grid()->SetUseStepCount(true);
    Frame->Grid()->SetStepCount(4);
    TSitePlanFrameGeometry g;
    g.MaxEasting = 2000;
    g.MaxNorthing = 1000;
    // The smaller extent counts: 1000 / 4 = 250, where the easting extent would give 2000 / 4 =
    // 500.
    EXPECT_EQ(Frame->EffectiveGridStep(g), 250);
    Frame->Grid()->SetStepCount(0);
    EXPECT_EQ(Frame->EffectiveGridStep(g), 0);
    Frame->Grid()->SetUseStepCount(false);
    // With UseStepCount off the StepCount of 0 no longer matters, and the default GridStep of 1000
    // comes back.
    EXPECT_EQ(Frame->EffectiveGridStep(g), 1000);
}

TEST_F(SitePlanFrameBuild, NorthingLinesAndLabelsInsideTheMapOnly)
{
    // Leaves only the northing direction: horizontal lines, with labels on the left and right.
    Frame->Grid()->SetDrawVerticalGrid(false);
    Frame->GridText()->SetTopGridText(false);
    Frame->GridText()->SetBottomGridText(false);
    Build();
    // 5,612,000 lies below the minimum: neither line nor label.
    EXPECT_EQ(TextOf(FloatToStrFixedLocal(0, 5612000)), nullptr);
    // 5,613,000: 655 above the map's bottom (page y 1100).
    const qint32 y = 1100 - 655;
    EXPECT_EQ(LinesAt(100, y, 1000, 0), 1);
    const auto* left = TextOf(FloatToStrFixedLocal(0, 5613000));
    ASSERT_TRUE(left);
    // The label stands at the outer end of its tick, 20 page units left of the map's edge at 100.
    EXPECT_EQ(left->X, 100 - 20);
    EXPECT_EQ(left->Y, y);
    // 5,614,000 is the maximum: the label is written, the line is not.
    const qint32 yMax = 1100 - 1655;
    // The northing extent of 1655 is larger than the map height of 1000, so yMax is -555, above
    // the map's top edge at 100.
    EXPECT_EQ(LinesAt(100, yMax, 1000, 0), 0);
    EXPECT_TRUE(TextOf(FloatToStrFixedLocal(0, 5614000)));
    // Four borders, two grid lines' worth of ticks (left and right) and one grid line.
    EXPECT_EQ(LinesAt(80, y, 20, 0), 1);
    // The ticks lie outside the map: 80 to 100 on the left, 1100 to 1120 on the right.
    EXPECT_EQ(LinesAt(1100, y, 20, 0), 1);

    // South of the equator the same place is labelled from the maximum down.
    Graphic->Texts.clear();
    Geometry.SouthernHemisphere = true;
    Build();
    // The place stays 655 above the bottom edge, but the text becomes 5614000 - 655 = 5613345.
    const auto* south = TextOf(FloatToStrFixedLocal(0, 5614000 - 655));
    ASSERT_TRUE(south);
    EXPECT_EQ(south->Y, y);
}

TEST_F(SitePlanFrameBuild, OverAMapLayoutTheFrameTakesItsOwnOffsets)
{
    Frame->SetOffsetX(30);
    Frame->SetOffsetY(40);
    // GetElementList takes its offsets from the geometry, while the map-layout call takes them
    // from the frame. Both get the same 30 and 40, so the two builds must agree.
    Geometry.OffsetX = 30;
    Geometry.OffsetY = 40;
    Build();
    const auto lines = Graphic->Lines;
    const auto texts = Graphic->Texts;
    ASSERT_FALSE(lines.empty());
    Graphic->Lines.clear();
    Graphic->Texts.clear();
    auto* frame = static_cast<IQuarvoMapLayoutFrame*>(Frame);
    // The rectangle is given by its edges, so 100 to 1100 matches the width and height of 1000 in
    // Geometry; the extent lists both minimums before both maximums.
    frame->MAPFRAME_GetElementList(nullptr, 1, {100, 100, 1100, 1100}, 10000,
                                   {3500000, 5612345, 3501000, 5614000});
    ASSERT_EQ(Graphic->Lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Graphic->Lines[i].X, lines[i].X) << i;
        EXPECT_EQ(Graphic->Lines[i].Y, lines[i].Y) << i;
    }
    ASSERT_EQ(Graphic->Texts.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Graphic->Texts[i].Text, texts[i].Text) << i;
}

TEST_F(SitePlanFrameBuild, LabelAlignmentsAndRotation)
{
    Geometry.MinNorthing = 5612000;  // i = 0 at the minimum gets a label
    Frame->GridText()->SetRightGridText(false);
    Frame->GridText()->SetTopGridText(false);
    Frame->GridText()->SetBottomGridText(false);
    Build();
    std::vector<std::pair<quint16, quint16>> styles;
    for (const auto& t : Graphic->Texts)
        styles.push_back({t.Align, t.Angle});
    // Only the left labels are on, and the extent from 5,612,000 to 5,614,000 has steps at both
    // ends and one between, hence three.
    ASSERT_EQ(styles.size(), 3u);
    // Texts keeps the order of the calls, so the first entry is the label at the minimum, which
    // has an alignment of its own; the labels above it share another.
    EXPECT_EQ(styles[0], (std::pair<quint16, quint16>{10, 0}));
    EXPECT_EQ(styles[1], (std::pair<quint16, quint16>{2, 0}));
    EXPECT_EQ(styles[2], (std::pair<quint16, quint16>{2, 0}));

    Graphic->Texts.clear();
    Frame->GridText()->SetLeftGridTextRotate(true);
    Build();
    for (const auto& t : Graphic->Texts) {
        // Once rotated, the label at the minimum is aligned like the others.
        EXPECT_EQ(t.Align, 14);
        EXPECT_EQ(t.Angle, 900);
    }
}

TEST_F(SitePlanFrameBuild, NothingForScaleZeroAndNoTopOrBottomLabelsFromAnOldFile)
{
    Geometry.MapScale = 0;
    Build();
    EXPECT_TRUE(Graphic->Lines.empty());
    EXPECT_TRUE(Graphic->Texts.empty());

    // A frame stored before the label sides, with the vertical grid text off.
    auto old = TY_Quarvo::CreateRoot<TYClass_SitePlanFrame>();
    old->GridText()->SetDrawVerticalGridText_Deprecated(false);
    for (quint8 ident = 7; ident <= 14; ++ident)
        old->GridText()->FreeObject(ident);
    auto loaded = Graphic->SetObject(200, Loaded<TYClass_SitePlanFrame>(Bytes(*old)));
    // The loaded frame now sits at ident 200, and Build goes through Frame, so the pointer has to
    // follow it.
    Frame = static_cast<TYClass_SitePlanFrame*>(loaded);
    Geometry.MapScale = 10000;
    Build();
    ASSERT_FALSE(Graphic->Texts.empty());
    // Left labels stand at 100 - 20 = 80 and right ones at 1100 + 20 = 1120. A top or bottom label
    // would stand at the place of its easting, from 100 to 1100.
    for (const auto& t : Graphic->Texts)
        EXPECT_TRUE(t.X == 80 || t.X == 1120) << t.X;
    // Without an owning document nothing is built.
    auto alone = TY_Quarvo::CreateRoot<TYClass_SitePlanFrame>();
    alone->GetElementList(nullptr, 1, Geometry);
}

TEST_F(SitePlanFrameBuild, FiveHundredStepsDrawNothingInThatDirection)
{
    Frame->Grid()->SetGridStep(1);  // 1655 northing steps, 1000 easting steps
    // Cuts the eastings to 400 steps, below the limit of 500, while the northings stay above it
    // with 1655. The limit thus has to work for each direction on its own.
    Geometry.MaxEasting = Geometry.MinEasting + 400;
    Build();
    // Borders and the eastings are built; no northing line or label.
    EXPECT_EQ(LinesAt(100 - 0, 100, 1000, 0), 1);
    // A horizontal line over the full map width may only be the top border at 100 or the bottom
    // border at 1100.
    for (const auto& l : Graphic->Lines)
        EXPECT_FALSE(l.H == 0 && l.X == 100 && l.W == 1000 && l.Y != 100 && l.Y != 1100);
    for (const auto& t : Graphic->Texts)
        EXPECT_NE(t.X, 80);
    // The labels left are those of the eastings; without this check the loop above would also pass
    // on an empty list.
    EXPECT_FALSE(Graphic->Texts.empty());
}

}  // namespace
