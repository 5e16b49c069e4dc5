/*
 * Checks the persistent classes of the object and layer queries against what
 * RegisterQuarvoQueriesClasses registers. The first test compares a table of IDs written out by
 * hand with the class bindings; the next two take their class list from the registration routine,
 * so that a newly registered class joins them without an edit here. The last test loads one
 * configuration under two spellings of an element name. The fixture's constructor makes the
 * registrations before a test body starts.
 */
#include "model/queries/Quarvo_QueriesClasses.h"

#include "core/testsupport/QuarvoClassChecks.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"

namespace {

using namespace QueriesTest;

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object for each
// test, so no test sees the registry or text members of another.
class QueriesClasses : public TQueriesFixture {};

// The IDs are literals and not taken from the registering code, so that a changed number fails
// here. A new class is covered only once it is added to the table.
TEST_F(QueriesClasses, EveryClassIsBoundToItsTableID)
{
    // The named list keeps its underlying array alive to the end of the test body, so the call
    // below can still read it.
    const std::initializer_list<TClassBinding> bindings = {
        {419, &TYClass_YQVisual::QClass},
        {420, &TYClass_YQVisuals::QClass},
        {483, &TYClass_YQOrder::QClass},
        {484, &TYClass_YQOrders::QClass},
        {574, &TYClass_YQResultField::QClass},
        {575, &TYClass_YQResultFields::QClass},
        {426, &TYClass_YQTemplateJoin::QClass},
        {427, &TYClass_YQTemplateDestFields::QClass},
        {428, &TYClass_YQTemplateWhereFields::QClass},
        {424, &TYClass_YQTemplateDef::QClass},
        {429, &TYClass_YQUserSQL::QClass},
        {417, &TYClass_YQTable::QClass},
        {418, &TYClass_YQTables::QClass},
        {413, &TYClass_YQSingleQuery::QClass},
        {339, &TYClass_Selector::QClass},
        {340, &TYClass_Selectors::QClass},
        {341, &TYClass_PreSelection::QClass},
        {425, &TYClass_PreSelections::QClass},
        {322, &TYClass_YQResultObject::QClass},
        {323, &TYClass_YQResultObjects::QClass},
        {324, &TYClass_YQResult::QClass},
        {430, &TYClass_YQConfigSysExecute::QClass},
        {571, &TYClass_YQConfigYOM::QClass},
        {423, &TYClass_YQConfig::QClass},
        {1077, &TYClass_YQQueryDef::QClass},
        {1078, &TYClass_YQQueryDefs::QClass},
        {414, &TYClass_YQSingleQueries::QClass},
        {415, &TYClass_YQQueries::QClass},
        {520, &TYClass_YQFrameQueries::QClass},
        {416, &TYClass_YQQuery::QClass},
        {1245, &TYClass_TableRelation::QClass},
        {1246, &TYClass_TableRelations::QClass},
        {1254, &TYClass_YQSystemQuery::QClass},
        {1255, &TYClass_YQSystemQueries::QClass},
        {1448, &TYClass_PrjDefItems::QClass},
        {1449, &TYClass_PrjDefItem::QClass},
        {747, &TYClass_SVQ_SearchDef::QClass},
        {748, &TYClass_SVQ_Clausel::QClass},
        {753, &TYClass_SVQ_ClauselTreePos::QClass},
        {754, &TYClass_SVQ_ClauselTransition::QClass},
        {755, &TYClass_SVQ_ClauselAttributes::QClass},
        {756, &TYClass_SVQ_Clausels::QClass},
        {757, &TYClass_SVQ_Layer::QClass},
        {758, &TYClass_SVQ_LayerSearch::QClass},
        {759, &TYClass_SVQ_GroundWater::QClass},
        {760, &TYClass_SVQ_ResultParams::QClass},
        {761, &TYClass_SVQ_Layers::QClass},
        {762, &TYClass_SVQ_Paket::QClass},
        {763, &TYClass_SVQ_PaketThickness::QClass},
        {764, &TYClass_SVQ_PaketGeneral::QClass},
        {765, &TYClass_SVQ_Stockwerk::QClass},
        {766, &TYClass_SVQ_Pakete::QClass},
        {767, &TYClass_SVQ_FolgeDepth::QClass},
        {768, &TYClass_SVQ_Folge::QClass},
        {769, &TYClass_SVQ_Folgen::QClass},
        {851, &TYClass_SVQ_Calculation::QClass},
        {852, &TYClass_SVQ_Calculations::QClass},
        {853, &TYClass_SVQ_Operation::QClass},
        {854, &TYClass_SVQ_Classifications::QClass},
        {855, &TYClass_SVQ_Definitions::QClass},
        {856, &TYClass_SVQ_Execute::QClass},
        {857, &TYClass_SVQ_LayerQuery::QClass},
        {858, &TYClass_SVQ_Generalisations::QClass},
        {859, &TYClass_SVQ_ProfileTypes::QClass},
        {860, &TYClass_SVQ_Geothermic::QClass},
        {861, &TYClass_SVQ_Geothermics::QClass},
        {869, &TYClass_LogLayerQueryGeothermic::QClass},
    };
    ExpectClassBindings(bindings);
}

TEST_F(QueriesClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // An empty list is a pass. Comparing it with an empty QStringList, instead of asking isEmpty,
    // lets a failure show what was returned.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoQueriesClasses)),
              QStringList());
}

TEST_F(QueriesClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    // The classes come from the routine, not from the table of the first test, so the two lists
    // can differ without this test noticing.
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoQueriesClasses)), QStringList());
}

// Class XML of older installations names the display options "GOM".
TEST_F(QueriesClasses, DisplayOptionsLoadUnderEitherSpelling)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_YQConfig>();
    // A flag and an entry of a nested list are set, so that the reload has to bring back both a
    // plain value and a contained object.
    config->ConfigYOM()->SetAllowOpenChildNodes(false);
    config->ConfigYOM()->MethodListQuery()->AddID(42);
    const QString written = config->SaveToClassXMLString();
    // Whichever spelling the writer used is turned into the other one, so the test holds no matter
    // which of them is current.
    QString other = written;
    if (other.contains(QLatin1String("YQConfigGOM")))
        other.replace(QLatin1String("YQConfigGOM"), QLatin1String("YQConfigYOM"));
    else
        other.replace(QLatin1String("YQConfigYOM"), QLatin1String("YQConfigGOM"));
    // Without a replacement both passes of the loop would read the same text and one spelling
    // would go untested, so the test ends here in that case.
    ASSERT_NE(other, written);
    for (const QString& xml : {written, other}) {
        // A new object for each pass, so that values left by the first text cannot make the second
        // one pass.
        auto loaded = TY_Quarvo::CreateRoot<TYClass_YQConfig>();
        loaded->LoadFromClassXMLString(xml);
        EXPECT_FALSE(loaded->ConfigYOM()->AllowOpenChildNodes());
        EXPECT_TRUE(loaded->ConfigYOM()->MethodListQuery()->HasID(42));
    }
    // The name with the other spelling must be found too, under 1331, an ID that the table of the
    // first test does not hold.
    EXPECT_EQ(QuarvoClassRegistry().FindQuarvoClassGUID(QStringLiteral("TYClass_YQGOMQuery")), 1331);
}

}  // namespace
