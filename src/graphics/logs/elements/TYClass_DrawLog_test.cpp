/*
 * Checks how a log column derives its settings, splits its depth into pages and reports input it
 * cannot draw. The usual path is MakeLocation to fill the layer table, a few changes to the layer,
 * scale or text options, then Calculate, after which the tests read the column's runtime fields or
 * walk a page with PageWalk. Where only the settings matter, PrepareLayerSettings is called
 * without a full calculation. Options stay set within a test when a new location is made, so later
 * blocks build on earlier ones.
 */
#include "graphics/logs/elements/DrawLogTestFixture_test.h"

#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/document/element/TFlexPages.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

using namespace DrawLogTest;

// Adds nothing to the fixture but gives the tests their own suite name. Each test gets a new
// fixture object, so settings do not leak from one test to the next.
class DrawLogSettings : public DrawLogFixture {};

// Each row holds the bottom depth, the code and the layer text. A layer starts where the one
// before ends, so the clay runs from 1.20 to 3.50 and the log is 5 m deep.
const std::vector<TLayerRow> kDemo1 = {
    {"0.30", "Mu", "topsoil"}, {"1.20", "S", "sand"}, {"3.50", "T", "clay"}, {"5.00", "G", "gravel"}};

TEST_F(DrawLogSettings, IsClass178AndWritesItsIdentOnCreateAndLoad)
{
    EXPECT_EQ(TYClass_DrawLog::QClass.RegisteredID, 178);
    EXPECT_EQ(Log->Basic()->Ident(), kYLOT_DrawLog);
    EXPECT_EQ(Log->TRCBSWide, 100);
    EXPECT_EQ(Log->FDepthDecimals, 2);
    EXPECT_FALSE(Log->HasPict());
    ASSERT_NE(Log->LEGEND_GetItems(), nullptr);

    // A wrong ident is written on purpose: a plain round trip would bring back 3, so the expected
    // value shows that it is set anew on the way.
    Log->Basic()->SetIdent(3);
    TQuarvoStream stream;
    Log->SaveQuarvoClassToStream(stream);
    TQuarvoStream in(stream.Bytes());
    auto loaded = TY_Quarvo::CreateRoot<TYClass_DrawLog>();
    loaded->LoadQuarvoClassFromStream(in);
    EXPECT_EQ(loaded->Basic()->Ident(), kYLOT_DrawLog);
}

TEST_F(DrawLogSettings, ColumnWidthFollowsTheTranslationTypeOrTheUserWidth)
{
    MakeLocation(kDemo1);
    struct TCase {
        const char* Name;
        quint8 LogTRC;  // 2 is a type of the NEN borehole option, 1 is not
        bool Auto;
        qint16 Width;
        qint32 Expected;
        TLayerSignType Merge;
    };
    // The width given is ignored as long as the automatic is on: 100 turns into 200 and 150 into
    // 100. The third row takes 150 as it is, yet keeps the NEN merge type, which depends on the
    // translation type alone.
    const TCase cases[] = {
        {"auto, NEN type", 2, true, 100, 200, dlogst_nen},
        {"auto, other type", 1, true, 150, 100, dlogst_merge},
        {"user width", 2, false, 150, 150, dlogst_nen},
    };
    for (const TCase& c : cases) {
        Layers()->SetLogTRC(c.LogTRC);
        Layers()->SetLogWidthAuto(c.Auto);
        Layers()->SetLogWidth(c.Width);
        Calculate();
        EXPECT_EQ(Log->TRCBSWide, c.Expected) << c.Name;
        EXPECT_EQ(Log->FSignMergeTRC, c.Merge) << c.Name;
        EXPECT_EQ(Log->Runtime.InnerRight, Log->Basic()->BasePX() + c.Expected) << c.Name;
        EXPECT_TRUE(Log->Runtime.CalcOK) << c.Name;
    }
    // Top alignment for the NEN types, bottom for the others (the object
    // type's translation type, 0 here, is no NEN type).
    EXPECT_EQ(Log->FTextAlignTC, 3);
}

TEST_F(DrawLogSettings, BaseOffsetIsTheWidthOfADepthTextInTheLogFont)
{
    MakeLocation(kDemo1);
    Calculate();
    TYClass_Font* font = Log->LogParams()->LogText()->Schriftart();
    // The fonts are measured on the 96-dpi reference, 2.7 page units a pixel.
    const QFontMetricsF metrics(FontForDevice(*font, nullptr));
    // The sample text has two decimals, like the default FDepthDecimals, and three digits before
    // the point.
    const double width = metrics.horizontalAdvance(QStringLiteral("888.00")) * 2.7;
    // The tolerance of 3 units is a little more than one reference pixel of 2.7 units.
    EXPECT_NEAR(Log->Basic()->BasePX(), 50 + width, 3.0);
    // Guards against a font that measures nothing: with a width of zero the comparison above would
    // pass as well.
    EXPECT_GT(Log->Basic()->BasePX(), 50 + 20);

    // A table has no depth texts beside the column, so the base falls back to the bare 50 units
    // and the inner right edge follows the element's width.
    Log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    Calculate();
    EXPECT_EQ(Log->Basic()->BasePX(), 50);
    EXPECT_EQ(Log->Runtime.InnerRight, Log->Basic()->XWide() - 20);
    EXPECT_EQ(Log->WideForText(), Log->Basic()->XWide() - 40);
}

TEST_F(DrawLogSettings, UserBreaksAndThePageLimit)
{
    MakeLocation({{"4.00", "S"}, {"12.00", "T"}});
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(10);
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK);
    // 12 m broken every 10 m needs a second page, and that page runs to the full 20 m, not to the
    // end of the log.
    EXPECT_EQ(Log->CALC_GetPageCount(), 2);
    EXPECT_DOUBLE_EQ(Log->GetPageBeg(2), 10.0);
    EXPECT_DOUBLE_EQ(Log->GetPageEnd(2), 20.0);
    // Page 2 shows the clay from 10 m, from the page's top.
    const TLogPageWalk walk = Log->PageWalk(2);
    ASSERT_EQ(walk.Items.size(), 1u);
    EXPECT_EQ(walk.Items[0].Index, 1);
    EXPECT_DOUBLE_EQ(walk.Items[0].Top, 10.0);
    // The clay from 4 to 12 m is cut at the page top, which leaves 2 m. At 100 units a metre that
    // is 200 units.
    EXPECT_EQ(walk.Items[0].YBottom - walk.Items[0].YTop, 200);

    // 1001 pages of 1 m: error 4 before any page is built, the red box.
    MakeLocation({{"1001.00", "S"}});
    // The user break itself is still on from above; only its step changes.
    Scale()->SetUserBreakBy(1);
    Calculate();
    EXPECT_FALSE(Log->Runtime.CalcOK);
    EXPECT_EQ(Log->Runtime.CalcError, 4);
    TYL_ProblemInfo info;
    Log->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1191);
    TWinColor colour = 0;
    ASSERT_TRUE(Log->PlaceholderColor(colour));
    EXPECT_EQ(colour, WinRGB(255, 0, 0));
}

TEST_F(DrawLogSettings, PagesOfPicturesShowWholeLayers)
{
    // 1:100 on an element of 2400 units: the log fits one page, which
    // shows exactly its pictures from the first top.
    MakeLocation({{"5.00", "S"}, {"10.00", "T"}, {"15.00", "G"}, {"20.00", "U"}});
    Calculate();
    ASSERT_TRUE(Log->Runtime.CalcOK) << int(Log->Runtime.CalcError);
    ASSERT_EQ(Log->CALC_GetPageCount(), 1);
    EXPECT_TRUE(Log->PagedByPictures());
    const TLogPageWalk walk = Log->PageWalk(1);
    ASSERT_EQ(walk.Items.size(), 4u);
    EXPECT_EQ(walk.Items[0].YTop, Log->Basic()->YPos() + Log->Basic()->BasePY());
    // 20 m at 100 units a metre.
    EXPECT_EQ(walk.Items[3].YBottom - walk.Items[0].YTop, 2000);
    // Compared as whole units without tolerance, so rounding may not open a gap or an overlap
    // between neighbouring layers.
    for (size_t i = 1; i < walk.Items.size(); ++i)
        EXPECT_EQ(walk.Items[i].YTop, walk.Items[i - 1].YBottom);

    // A fixed scale that does not fit and no break: error 2.
    Scale()->SetAutoScale(false);
    Scale()->SetFitToPage(false);
    // At 1:100 these 30 m would take 3000 units, more than the 2400 of the element.
    MakeLocation({{"30.00", "S"}});
    Calculate();
    EXPECT_FALSE(Log->Runtime.CalcOK);
    EXPECT_EQ(Log->Runtime.CalcError, 2);
}

TEST_F(DrawLogSettings, NullBasedTablesAndTheTextMacro)
{
    // The flag belongs to the table structure, so it is set before the location is made, and a new
    // location follows when it is switched off further down.
    LayerTable->GetDescription()->SetNullBasedLayers(true);
    MakeLocation(kDemo1);
    TYClass_LogTextMacro* macro = Log->LogParams()->LogText()->LogTextMacro();
    macro->SetTextType(TWB_WhatText::UserDef);
    macro->SetTextMacro(QStringLiteral("$LAY.LAYDESC$"));
    ASSERT_TRUE(Log->PrepareLayerSettings());
    EXPECT_TRUE(Log->FNullBased);
    EXPECT_EQ(macro->TextMacro(), QStringLiteral("$LAY.LAYDESC$"));

    // Any other text type takes the object type's macro on every calculation.
    macro->SetTextType(TWB_WhatText::Klartext);
    ASSERT_TRUE(Log->PrepareLayerSettings());
    // Read after the settings step, because the expected macro depends on the FTextTRC which that
    // step has determined.
    const QString standard = Object()->LAYERS_GetDefaultMacro(QStringLiteral("LAY"), QStringLiteral("LAY"),
                                                              Log->FTextTRC, TWB_WhatText::Klartext);
    EXPECT_EQ(macro->TextMacro(), standard);
    // An edit made by hand has to be gone after the next settings step, as it is kept for UserDef
    // only.
    macro->SetTextMacro(QStringLiteral("changed"));
    ASSERT_TRUE(Log->PrepareLayerSettings());
    EXPECT_EQ(macro->TextMacro(), standard);

    LayerTable->GetDescription()->SetNullBasedLayers(false);
    MakeLocation(kDemo1);
    ASSERT_TRUE(Log->PrepareLayerSettings());
    EXPECT_FALSE(Log->FNullBased);
    // Decimals: the user's when set.
    TextOptions()->SetSetDecimals(true);
    TextOptions()->SetDecimalsValue(3);
    ASSERT_TRUE(Log->PrepareLayerSettings());
    EXPECT_EQ(Log->FDepthDecimals, 3);
}

TEST_F(DrawLogSettings, ComponentStandardsByObjectType)
{
    struct TCase {
        const char* Code;
        TLogComponentStandard Standard;
        const char* Field;
    };
    // Some codes are in lower or mixed case on purpose, such as z1borlog, and still have to be
    // recognised.
    const TCase cases[] = {
        {"z1borlog", lcs_z1, "LAYERTYPE"}, {"PORVIK", lcs_z1, "SART"},     {"CatlSep3", lcs_z1, "SART"},
        {"ENISOBOR", lcs_z1, "SUBLAYTP"},  {"OSKWERT", lcs_vekt, "EGART"}, {"ugborlog", lcs_y1, ""},
        {"MEBORLOG", lcs_y3, ""},          {"R1BORLOG", lcs_r1, ""},       {"BOR", lcs_none, ""},
    };
    for (const TCase& c : cases) {
        // The field starts with a leftover text, so the empty expectations prove that the function
        // clears it for standards without a type field.
        QString field = QStringLiteral("stale");
        EXPECT_EQ(TYClass_DrawLog::ComponentStandardOf(QString::fromLatin1(c.Code), field), c.Standard)
            << c.Code;
        EXPECT_EQ(field, QString::fromLatin1(c.Field)) << c.Code;
    }
}

TEST_F(DrawLogSettings, BadInputGivesNoPicturesAndTheRightPlaceholder)
{
    TWinColor colour = 0;
    // No object in the frame: blue.
    Calculate();
    EXPECT_FALSE(Log->HasPict());
    EXPECT_FALSE(Log->Runtime.CalcOK);
    ASSERT_TRUE(Log->PlaceholderColor(colour));
    EXPECT_EQ(colour, WinRGB(0, 0, 255));

    // An object without layers: magenta, none in a section-object layer.
    MakeLocation({});
    Calculate();
    EXPECT_FALSE(Log->HasPict());
    ASSERT_TRUE(Log->PlaceholderColor(colour));
    EXPECT_EQ(colour, WinRGB(255, 0, 255));
    // For a layer marked this way PlaceholderColor returns false, so there is no colour to use at
    // all. The mark is taken back at once, because the blocks below share the same graphic.
    Graphic->SectionObjectLayers.set(Log->Basic()->Layer());
    EXPECT_FALSE(Log->PlaceholderColor(colour));
    Graphic->SectionObjectLayers.reset();

    // A data source without table structure: no pictures, no exception.
    Log->LogParams()->LogDataSource()->SetDataSource(QStringLiteral("NOSUCHTABLE"));
    EXPECT_NO_THROW(Calculate());
    EXPECT_FALSE(Log->HasPict());
    Log->LogParams()->LogDataSource()->SetDataSource(QString());

    // Without scale parameters nothing is calculated.
    MakeLocation(kDemo1);
    Calculate();
    EXPECT_TRUE(Log->Runtime.CalcOK);

    // A layer whose depth is no number never reaches the mapping.
    MakeLocation({{"1.00", "S"}, {"abc", "T"}, {"3.00", "G"}});
    EXPECT_NO_THROW(Calculate());
    for (const TLogPageItem& item : Log->PageWalk(1).Items) {
        // Rules out NaN as well as infinity, either of which would spoil the conversion of depths
        // into page positions.
        EXPECT_TRUE(std::isfinite(item.Top));
        EXPECT_TRUE(std::isfinite(item.Bottom));
    }
}

}  // namespace
