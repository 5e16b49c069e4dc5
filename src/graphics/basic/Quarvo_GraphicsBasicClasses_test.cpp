/*
 * Checks the class registration of the graphic basics from outside. The fixture opens a registry
 * of its own, adds the registrations of the value lists, the foundation and the graphic basics,
 * and then runs the core group. One test compares class objects with the numbers they must be
 * bound to; the other takes the classes of this one routine and checks their declared items and
 * their round trip through the stored forms.
 */
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/TYClass_UserPalette.h"

#include <gtest/gtest.h>

namespace {

class GraphicsBasicClasses : public ::testing::Test {
protected:
    // The members below are complete before this body runs, so the Add calls already meet the
    // scoped registry.
    GraphicsBasicClasses()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        // Runs what the three calls above have added; a registration added after this line would
        // be missing from the tests.
        RegisterQuarvoCoreClasses();
    }
    // Declared first and therefore destroyed last, after the text table.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

TEST_F(GraphicsBasicClasses, EveryClassIsBoundToItsTableID)
{
    // The numbers are written out here and not taken from the class ID table, so that a changed
    // entry of the table shows as a difference. The order of the rows carries no meaning.
    ExpectClassBindings({
        {106, &TYClass_SignOutLine::QClass},
        {976, &TYClass_SignLib::QClass},
        {109, &TYClass_GraphicBasic::QClass},
        {168, &TYClass_PageParams::QClass},
        {169, &TYClass_ProjectionParams::QClass},
        {170, &TYClass_ProjectionUnit::QClass},
        {171, &TYClass_ProjectionUnits::QClass},
        {172, &TYClass_GraphicPage::QClass},
        {280, &TYClass_PageView::QClass},
        {281, &TYClass_PageViews::QClass},
        {286, &TYClass_NamedColor::QClass},
        {287, &TYClass_ColorPalette::QClass},
        {283, &TYClass_NamedGraphicSign::QClass},
        {284, &TYClass_GraphicSignPalette::QClass},
        {285, &TYClass_UserPalette::QClass},
        {288, &TYClass_NamedLine::QClass},
        {289, &TYClass_LinePalette::QClass},
        {290, &TYClass_NamedFont::QClass},
        {291, &TYClass_FontPalette::QClass},
        {292, &TYClass_NamedSymbol::QClass},
        {293, &TYClass_SymbolPalette::QClass},
        {784, &TYClass_IntPoint2D::QClass},
        {785, &TYClass_IntPoints2D::QClass},
        {947, &TYClass_BasicDrawCommand::QClass},
        {948, &TYClass_BasicDrawCommands::QClass},
        {949, &TYClass_BasicSymbol::QClass},
        {950, &TYClass_BasicSymbols::QClass},
        {972, &TYClass_BasicDrawCommandsSet::QClass},
        {973, &TYClass_BasicSign::QClass},
        {974, &TYClass_IntRectangle::QClass},
        {975, &TYClass_BasicSigns::QClass},
        {979, &TYClass_UserPenStyleItem::QClass},
        {980, &TYClass_UserPenStyleItems::QClass},
        {981, &TYClass_NamedPenStyle::QClass},
        {982, &TYClass_PenStylePalette::QClass},
        {983, &TYClass_NamedBrushStyle::QClass},
        {984, &TYClass_BrushStylePalette::QClass},
        {149, &TYClass_GrfExpPoint::QClass},
        {150, &TYClass_GrfExpPoints::QClass},
        {151, &TYClass_GrfExpBaseInfo::QClass},
        {152, &TYClass_GrfExpOutLine::QClass},
        {153, &TYClass_GrfExpElements::QClass},
        {154, &TYClass_GrfExpGroup::QClass},
        {155, &TYClass_GrfExpElement::QClass},
        {160, &TYClass_GrfExpHatch::QClass},
        {167, &TYClass_GrfExpText::QClass},
        {985, &TYClass_ACADColor::QClass},
        {986, &TYClass_ACADColors::QClass},
        {104, &TYClass_Line::QClass},
        {190, &TYClass_OutLine::QClass},
        {165, &TYClass_TextParams::QClass},
        {727, &TYClass_TextFrame::QClass},
        {191, &TYClass_TextOut::QClass},
        {113, &TYClass_PolyPoint::QClass},
        {114, &TYClass_PolyPoints::QClass},
        {647, &TYClass_PolyCurve::QClass},
    });
}

TEST_F(GraphicsBasicClasses, DeclaredItemsAgreeAndComeBackWholeFromTheThreeForms)
{
    // Asks for the classes of this routine alone, so that those of the foundation and the value
    // lists, registered by the fixture as well, are not checked here again.
    const std::vector<TY_ClassInfo*> own = ClassesOfRegistration(&RegisterQuarvoGraphicsBasicClasses);
    // Both checks return a list of what went wrong, so an empty list is the pass.
    EXPECT_EQ(QuarvoItemListDisagreements(own), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(own), QStringList());
}

}  // namespace
