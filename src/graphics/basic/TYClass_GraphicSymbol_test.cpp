/*
 * Checks the graphic symbol classes, the groundwater symbol table and the scale parameters against
 * fixed expected values. Most tests create root objects under a fixture that has registered the
 * classes, set or prepare them, and read back what they hold. Some also pass an object through a
 * stream and examine the loaded one, or build an editor tree and compare the shown objects by
 * address. Case tables agree across tests: the groundwater preparation expects the symbols that
 * the lookup test finds for the same norm and type. The unit system outlives a single object, so
 * the test that creates it also frees it.
 */
#include "graphics/basic/TYClass_GraphicSymbol.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/legacy/SignRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GraphicSymbols : public ::testing::Test {
protected:
    GraphicSymbols()
    {
        // Registry and Texts are constructed before this body runs, although they are declared
        // below it, so both exist when the classes register.
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoGraphicsBasicClasses();
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(GraphicSymbols, StoredIdsDefaultsAndFamilies)
{
    // The IDs are written as literal numbers, so a renumbered table fails here instead of agreeing
    // with itself.
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_SingleSymbol")), 143);
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_GraphicSymbol")), 144);
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_DataSeqSymbol")), 231);
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_ScaleParams")), 108);
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_ScaleParamsAngle")), 999);

    QuarvoPtr<TYClass_DataSeqSymbol> seq = TY_Quarvo::CreateRoot<TYClass_DataSeqSymbol>();
    EXPECT_EQ(seq->XWide(), 20);
    EXPECT_EQ(seq->YWide(), 20);
    TYClass_SingleSymbol* s = seq->Symbol()->SymbolDefs();
    EXPECT_EQ(s->Index(), 1);
    EXPECT_EQ(s->SymbTab(), u"QUARDEF");
    EXPECT_EQ(s->SymbolAngle(), 0);
    EXPECT_TRUE(s->ScaleRotatedSymbol());
    // A new symbol's fill is transparent (its outline prepared for symbols).
    EXPECT_TRUE(seq->Symbol()->SignOutLine()->Sign()->Colors()->Transparent());
    EXPECT_TRUE(s->UseSymbolAngle());

    // The spellings mix upper and lower case on purpose: the three built-in tables must be
    // recognised whatever the case. At most one flag is true in a row, and a library table such as
    // QUARDEF sets none.
    const struct {
        const char* Tab;
        bool Consistency, Samples, Groundwater;
    } cases[] = {
        {"$Consistency", true, false, false},
        {"$SAMPLETYPES", false, true, false},
        {"$groundwater", false, false, true},
        {"QUARDEF", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        s->SetSymbTab(QString::fromLatin1(c.Tab));
        EXPECT_EQ(s->IsConsistencySymbol(), c.Consistency);
        EXPECT_EQ(s->IsSampleTypesSymbol(), c.Samples);
        EXPECT_EQ(s->IsGroundwaterSymbol(), c.Groundwater);
        // Only a symbol from a library table uses its own angle, so the expected value is derived
        // from the three flags and not listed as a fourth column.
        EXPECT_EQ(s->UseSymbolAngle(), !(c.Consistency || c.Samples || c.Groundwater));
    }

    // Stored and loaded as the same object.
    s->SetSymbolAngle(450);
    // Angle 450 and index 7 differ from the defaults 0 and 1 checked above, so a value lost on the
    // way through the stream would not go unnoticed behind a default.
    s->SetIndex(7);
    TQuarvoStream stream;
    seq->SaveQuarvoClassToStream(stream);
    // Writing leaves the position behind the stored object; loading has to start at its first
    // byte.
    stream.SetPosition(0);
    QuarvoPtr<TYClass_DataSeqSymbol> again = TY_Quarvo::CreateRoot<TYClass_DataSeqSymbol>();
    again->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(seq.get()));
}

TEST_F(GraphicSymbols, AnglesReduceIntoOneTurn)
{
    // A full turn is 3600 units. 7250 loses two turns and leaves 50. A negative input needs a turn
    // added after the remainder, because % keeps the sign in C++: -450 gives -450 and then 3150.
    // That extra turn must not be added to a remainder of 0, or -3600 would give 3600 instead of
    // 0.
    const struct {
        qint32 In;
        quint16 Out;
    } cases[] = {{-450, 3150}, {7250, 50}, {3600, 0}, {0, 0}, {3599, 3599}, {-3600, 0}, {-1, 3599}};
    for (const auto& c : cases)
        EXPECT_EQ(TYClass_SingleSymbol::ConvertAngleToWord(c.In), c.Out) << c.In;
}

TEST_F(GraphicSymbols, GroundwaterTableAndLookup)
{
    // The first argument is the norm and the second the type, the reverse of the order in which
    // PrepareFromGroundwater takes them. The result is a row number of the table, and 1000 means
    // that no row holds the pair.
    EXPECT_EQ(GroundwaterSymbolFor(4, 6), 2);  // an extra pair of row 2
    EXPECT_EQ(GroundwaterSymbolFor(3, 6), 1000);
    EXPECT_EQ(GroundwaterSymbolFor(0, 6), 4);  // the fallback a caller takes for (3, 6)
    EXPECT_EQ(GroundwaterSymbolFor(0, 8), 1000);
    EXPECT_EQ(GroundwaterSymbolFor(0, 0), 0);
    EXPECT_EQ(GroundwaterSymbolFor(2, 1), 1);
    EXPECT_EQ(GroundwaterSymbolFor(0, 12), 14);
    EXPECT_EQ(GroundwaterSymbolFor(4, 4), 5);
    EXPECT_EQ(GroundwaterSymbolFor(-1, -1), 1000);  // the empty pairs match nothing
    // No pair occurs in two rows.
    for (int a = 0; a < kGroundwaterSymbolCount; ++a)
        for (const auto& p : GroundwaterSymbolRow(a)->Pairs)
            if (p[0] != -1) EXPECT_EQ(GroundwaterSymbolFor(p[0], p[1]), a) << a;
    // The row is dereferenced in the next lines, so a null result has to end the test here.
    ASSERT_NE(GroundwaterSymbolRow(13), nullptr);
    EXPECT_EQ(GroundwaterSymbolRow(13)->XOffset, -20);
    EXPECT_EQ(GroundwaterSymbolRow(13)->YOffset, -15);
    EXPECT_EQ(GroundwaterSymbolRow(13)->GWType(), 10);
    EXPECT_EQ(GroundwaterSymbolRow(12)->DrawTRC(), 4);
    // An index on either side of the table gives null, so callers have to test the pointer before
    // they read a row.
    EXPECT_EQ(GroundwaterSymbolRow(22), nullptr);
    EXPECT_EQ(GroundwaterSymbolRow(-1), nullptr);
}

TEST_F(GraphicSymbols, PreparedFromAConsistencyRecord)
{
    QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
    // Colours hold red in the low byte, so the line is red and the sign colour below is green. The
    // two differ so that the checks can tell which source reached the outline and which the fill.
    line->SetColor(0x0000FF);
    TConsistencyRef ref;
    // Draw type 43 is a kind that takes over the record's fill sign, here sign 12 from the table
    // passed in.
    ref.DrawType = 43;
    ref.FillSign.MainSign[0] = {12, 1};
    ref.FillSign.MainSignC = 1;
    ref.FillSign.SignColor = 0x00FF00;
    QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    symbol->PrepareFromConsistency(ref, QStringLiteral("MYSIGNS"), *line);
    EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), u"$Consistency");
    EXPECT_EQ(symbol->SymbolDefs()->Index(), 43);
    EXPECT_EQ(symbol->SignOutLine()->OutLine()->Color(), 0x0000FFu);
    const TYClass_GraphicSign* sign = symbol->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignTab(), u"MYSIGNS");
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 12);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x00FF00u);
    // Another kind keeps the fill as it was.
    ref.DrawType = 20;
    // A fresh symbol is needed: the first one already carries MYSIGNS from draw type 43 and could
    // not show that type 20 leaves the fill alone.
    QuarvoPtr<TYClass_GraphicSymbol> bars = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    bars->PrepareFromConsistency(ref, QStringLiteral("MYSIGNS"), *line);
    EXPECT_EQ(bars->SymbolDefs()->Index(), 20);
    // MYSIGNS was passed again, yet the fill still names its default table.
    EXPECT_EQ(bars->SignOutLine()->Sign()->SignDefs()->SignTab(), u"QUARDEF");
}

TEST_F(GraphicSymbols, PreparedFromSamplesAndGroundwater)
{
    QuarvoPtr<TYClass_Line> line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetColor(0x0000FF);
    // Groundwater: the type in the norm asked for, else in norm 0, else mark 0.
    const struct {
        // Type 6 in norm 4 is found directly as symbol 2. Type 6 in norm 3 has no row, so norm 0
        // is tried and gives 4. Type 8 has no row in norm 0 either and ends at symbol 0. The 1000
        // of a failed lookup must never reach the symbol's index.
        quint8 Type;
        qint32 Language;
        quint16 Symbol;
    } cases[] = {{6, 4, 2}, {6, 3, 4}, {8, 4, 0}, {4, 0, 8}, {1, 2, 1}};
    for (const auto& c : cases) {
        // A quint8 prints as a character, so without the cast type 6 would appear as a control
        // character in the failure message.
        SCOPED_TRACE(testing::Message() << int(c.Type) << " " << c.Language);
        QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
        // A colour of -1 means that none is given; the sign then takes the line's colour.
        symbol->PrepareFromGroundwater(c.Type, -1, c.Language, *line, true);
        EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), u"$Groundwater");
        EXPECT_EQ(symbol->SymbolDefs()->Index(), c.Symbol);
        EXPECT_EQ(symbol->SignOutLine()->Sign()->Colors()->SignColor(), 0x0000FFu);  // no colour of its own
    }
    QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    // With the last argument true the given colour replaces the line's colour on the outline as
    // well as on the sign.
    symbol->PrepareFromGroundwater(6, 0x00FF00, 4, *line, true);
    EXPECT_EQ(symbol->SignOutLine()->OutLine()->Color(), 0x00FF00u);
    EXPECT_EQ(symbol->SignOutLine()->Sign()->Colors()->SignColor(), 0x00FF00u);
    // The same symbol is prepared again with the flag off. Its outline is green from the call
    // before, so red proves that preparing sets the outline anew.
    symbol->PrepareFromGroundwater(6, 0x00FF00, 4, *line, false);
    EXPECT_EQ(symbol->SignOutLine()->OutLine()->Color(), 0x0000FFu);

    // Samples: draw type 0 fills with the sign, the line colour as the sign
    // colour or, without a sign and with the default colours, as the background.
    TDrawSign fill;
    // The record is a plain local, so it is initialised before single fields are set.
    InitDrawSign(fill);
    fill.MainSign[0] = {12, 1};
    fill.MainSignC = 1;
    fill.BackColor = 0xA0A0A0;
    // The symbol still names the groundwater table from above, which this call must replace. The 7
    // has no effect on the fill for draw type 0: the sign index checked below is 12, from the
    // record.
    symbol->PrepareFromSample(0, fill, 7, QStringLiteral("SIGNS"), QStringLiteral("SYMBOLS"), *line);
    EXPECT_EQ(symbol->SymbolDefs()->SymbTab(), u"$Sampletypes");
    EXPECT_EQ(symbol->SymbolDefs()->Index(), 0);
    const TYClass_GraphicSign* sign = symbol->SignOutLine()->Sign();
    EXPECT_EQ(sign->SignDefs()->SignTab(), u"SIGNS");
    EXPECT_EQ(sign->SignDefs()->MainSign1()->Index(), 12);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FFu);
    EXPECT_EQ(sign->Colors()->BackColor(), 0xA0A0A0u);
    // Clears sign 12 out of the record, since the background case below applies only without a
    // sign.
    InitDrawSign(fill);
    fill.SignColor = 0;
    // A sign colour of 0 with a white background counts as the default colours. In the case above
    // the record's own background 0xA0A0A0 was kept.
    fill.BackColor = SignWhite;
    QuarvoPtr<TYClass_GraphicSymbol> plain = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    plain->PrepareFromSample(0, fill, 7, QStringLiteral("SIGNS"), QStringLiteral("SYMBOLS"), *line);
    EXPECT_EQ(plain->SignOutLine()->Sign()->Colors()->BackColor(), 0x0000FFu);
    // Draw type 8: the picture's symbol of the symbol library.
    QuarvoPtr<TYClass_GraphicSymbol> eight = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    // The same 7 that draw type 0 passed over now becomes the sign index, looked up in the table
    // of the second name.
    eight->PrepareFromSample(8, fill, 7, QStringLiteral("SIGNS"), QStringLiteral("SYMBOLS"), *line);
    EXPECT_EQ(eight->SymbolDefs()->Index(), 8);
    EXPECT_EQ(eight->SignOutLine()->Sign()->SignDefs()->SignTab(), u"SYMBOLS");
    EXPECT_EQ(eight->SignOutLine()->Sign()->SignDefs()->MainSign1()->Index(), 7);
}

TEST_F(GraphicSymbols, ScaleParametersConvertOldUnitFactorsAndGiveTheOutputScale)
{
    QuarvoPtr<TYClass_ScaleParams> scale = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
    EXPECT_EQ(scale->Scale(), 100u);
    EXPECT_EQ(scale->ScaleUnitFactor(), scuf_ignore);
    EXPECT_EQ(scale->ScalePaperUnitSymbol(), u"cm");
    EXPECT_EQ(scale->ScaleUnitSymbol(), u"m");
    ASSERT_NE(scale->AngleOptions(), nullptr);
    EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 0.01);  // 1:100 in cm
    // A factor of 1 changes nothing, so it counts as no factor in use.
    scale->SetScaleFactor(1);
    EXPECT_FALSE(scale->UseFactor());

    // Stored with an old unit factor: converted on load.
    const struct {
        // Each object is stored with factor 2. The three ft entries come back multiplied by 30.48,
        // the centimetres in a foot: 2 * 30.48 = 60.96. The scuf_cmcm entry keeps its 2. The old
        // unit factor itself is reset to scuf_ignore, so a second save and load does not multiply
        // again.
        TScaleUnitFactor Old;
        TScaleUnit Base;
        double Factor;
        const char* Paper;
    } cases[] = {
        {scuf_inft, su_in, 60.96, "in"},
        {scuf_cmft, su_cm, 60.96, "cm"},
        {scuf_mft, su_m, 60.96, ""},
        {scuf_cmcm, su_cm, 2, "cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ScaleUnitFactorName(c.Old).toStdString());
        QuarvoPtr<TYClass_ScaleParams> old = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
        old->SetScaleUnitFactor(c.Old);
        old->SetScaleFactor(2);
        TQuarvoStream stream;
        old->SaveQuarvoClassToStream(stream);
        stream.SetPosition(0);
        QuarvoPtr<TYClass_ScaleParams> loaded = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
        loaded->LoadQuarvoClassFromStream(stream);
        EXPECT_EQ(loaded->ScaleUnitFactor(), scuf_ignore);
        EXPECT_EQ(loaded->ScaleBaseFactor(), c.Base);
        EXPECT_NEAR(loaded->ScaleFactor(), c.Factor, 1e-9);
        EXPECT_EQ(loaded->ScalePaperUnitSymbol(), QString::fromLatin1(c.Paper));
    }

    // The factor and the paper unit in the output scale; the angle factor copied.
    scale->SetScaleFactor(2);
    scale->SetScaleBaseFactor(su_in);
    // The expected value is scale 100 times factor 2, turned from centimetres into inches by 2.54
    // and divided by 10000, about 0.00787.
    EXPECT_NEAR(scale->GraphicOutScale(), 100 * 2 / 2.54 / 10000, 1e-12);
    scale->SetAngleFactor(0.5);
    QuarvoPtr<TYClass_ScaleParams> copy = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
    copy->AssignClass(scale.get());
    EXPECT_EQ(copy->AngleFactor(), 0.5);
}

TEST_F(GraphicSymbols, ScaleRangesAndDepthUnitsThroughTheUnitSystem)
{
    QuarvoPtr<TYClass_ScaleParams> scale = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
    scale->SetRangeFrom(10);
    scale->SetRangeTo(100);
    scale->SetUserBreakBy(5);
    // These checks have to run before the unit system is created below: 10 ft stays 10 as long as
    // nothing can convert it.
    scale->SetScaleUnitSymbol(QStringLiteral("ft"));
    // No unit system: the values and the depth unit count as metres.
    EXPECT_EQ(scale->RangeFinalFrom(), 10);
    EXPECT_EQ(scale->RangeFinalTo(), 100);
    EXPECT_DOUBLE_EQ(scale->GetGraphicOutScaleUCS(QStringLiteral("ft")), 0.01);

    ASSERT_NE(CreateQuarvoGUnitSystem(QFileInfo(QStringLiteral(QUARVO_UNIT_CATALOGUE)).absolutePath() +
                                      QLatin1Char('/')),
              nullptr);
    // Frees the unit system on every way out of the test, also after a failed assertion, so later
    // tests start without one. It stands after the ASSERT because there is nothing to free when
    // creation fails.
    struct TFreeUnits {
        ~TFreeUnits() { FreeQuarvoGUnitSystem(); }
    } freeUnits;
    // 10 ft are 10 * 0.3048 = 3.048 m; the user break of 5 ft gives 1.524 m in the same way.
    EXPECT_NEAR(scale->RangeFinalFrom(), 3.048, 1e-9);
    EXPECT_NEAR(scale->GetUCSUserBreakBy(QStringLiteral("m")), 1.524, 1e-9);
    scale->SetScaleFactor(2);
    // The range is converted first and then divided by the factor: 100 ft are 30.48 m, and half of
    // that is 15.24.
    EXPECT_NEAR(scale->RangeFinalTo(), 15.24, 1e-9);
    // The factor 2 set above does not enter this result; only the depth unit does, giving about
    // 0.0328.
    EXPECT_NEAR(scale->GetGraphicOutScaleUCS(QStringLiteral("ft")), 100 / 0.3048 / 10000, 1e-9);
    scale->SetScalePaperUnitSymbol(QStringLiteral("in"));
    // The tolerance is tight enough to fix the rounded constant 0.393701. With an exact 1 / 2.54
    // the result would be off by about 2e-9 and the check would fail.
    EXPECT_NEAR(scale->GetGraphicOutScaleUCS(QStringLiteral("m")), 100 * 0.393701 / 10000, 1e-12);
    // A unit the system cannot convert counts as metres.
    EXPECT_NEAR(scale->GetGraphicOutScaleUCS(QStringLiteral("no-such-unit")), 100 * 0.393701 / 10000, 1e-12);
    scale->SetScaleUnitSymbol(QStringLiteral("no-such-unit"));
    // With a scale unit that cannot be converted the value comes back as it was set, without the
    // factor either: 10 and not 5.
    EXPECT_EQ(scale->RangeFinalFrom(), 10);
}

// The objects an editor tree shows below Root, in order.
std::vector<TY_Quarvo*> TreeChildren(TY_Quarvo& Root)
{
    // The handler lives only as long as this call, while the shown objects live on. Their links to
    // its nodes therefore have to be cut before the return.
    RecordingTreeHandler tree;
    Root.TreeViewUI_AddRootClassTree(&tree);
    std::vector<TY_Quarvo*> out;
    for (RecordingTreeHandler::Node* n : tree.N(Root.TreeViewUI_TreeNode())->Children)
        out.push_back(n->Object);
    // As a view's handler does when its nodes go: each shown object forgets its node.
    for (TY_Quarvo* o : out)
        o->TreeViewUI_ClearConnection();
    // The root's own node was needed to find the children, so it is released last. After that the
    // same object can be shown again with a new handler, as the case loop below does.
    Root.TreeViewUI_ClearConnection();
    return out;
}

TEST_F(GraphicSymbols, EditorTreesShowWhatTheFamilyDrawsWith)
{
    QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    TYClass_SingleSymbol* defs = symbol->SymbolDefs();
    TY_Quarvo* outline = symbol->SignOutLine();
    TY_Quarvo* fill = symbol->SignOutLine()->Sign();
    TY_Quarvo* line = symbol->SignOutLine()->OutLine();
    // Library and groundwater symbols show the outline object as a whole. Consistency and sample
    // symbols show its parts, and the fill only for the kinds that draw with it: 43 and 0 do, 20
    // and 8 do not.
    const struct {
        const char* Tab;
        quint16 Number;
        std::vector<TY_Quarvo*> Children;
    } cases[] = {
        {"QUARDEF", 7, {defs, outline}},          {"$Groundwater", 3, {defs, outline}},
        {"$Consistency", 43, {defs, fill, line}}, {"$consistency", 20, {defs, line}},
        {"$Sampletypes", 0, {defs, fill, line}},  {"$SAMPLETYPES", 8, {defs, line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tab << " " << c.Number);
        // One symbol serves all cases, so the tree must follow the table and index held at the
        // time it is built.
        defs->SetSymbTab(QString::fromLatin1(c.Tab));
        defs->SetIndex(c.Number);
        EXPECT_EQ(TreeChildren(*symbol), c.Children);
    }

    // The data-sequence symbol's help topics: its own, its symbol's, its outline's.
    QuarvoPtr<TYClass_DataSeqSymbol> seq = TY_Quarvo::CreateRoot<TYClass_DataSeqSymbol>();
    EXPECT_EQ(seq->GetHelpClassID(0), 1519);
    EXPECT_EQ(seq->Symbol()->SymbolDefs()->GetHelpClassID(0), 1523);
    EXPECT_EQ(seq->Symbol()->SignOutLine()->GetHelpClassID(0), 1525);
    // The outline's topic is checked once more on a loaded object, because loading must not put
    // another topic in its place.
    TQuarvoStream stream;
    seq->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    QuarvoPtr<TYClass_DataSeqSymbol> loaded = TY_Quarvo::CreateRoot<TYClass_DataSeqSymbol>();
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->Symbol()->SignOutLine()->GetHelpClassID(0), 1525);
}

TEST_F(GraphicSymbols, TheScaleShowsItsInclinationOutsideComparisons)
{
    QuarvoPtr<TYClass_ScaleParams> scale = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
    EXPECT_EQ(scale->GetHelpClassID(0), 3035);
    TYClass_ScaleParamsAngle* angle = scale->AngleOptions();
    EXPECT_EQ(angle->GetHelpClassID(0), 7402);
    EXPECT_EQ(angle->GetUserClassName(), GetResString(5821));
    const std::vector<TY_Quarvo*> shown = TreeChildren(*scale);
    // Calling back() on an empty vector is undefined, so an empty tree has to stop the test here.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), angle);
    // The comparison state has to be on while the tree is built and is cleared straight
    // afterwards; the inclination must be missing from that tree only.
    scale->Compare_QuarvoCompareNeeded();
    const std::vector<TY_Quarvo*> compared = TreeChildren(*scale);
    scale->Compare_QuarvoCompareClear();
    EXPECT_EQ(std::count(compared.begin(), compared.end(), angle), 0);
    // The inclination is not copied on its own.
    TY_Quarvo::TTY_ClipboardInfo info;
    // Starts at 1 so that the 0 expected below can only come from the call.
    info.ClassChangeMsg = 1;
    angle->GetClipboardInfo(&TYClass_ScaleParamsAngle::QClass, info);
    EXPECT_EQ(info.ClassChangeMsg, 0);
}

}  // namespace
