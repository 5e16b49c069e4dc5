/*
 * Guards what stored geotechnical data depends on: the ID each listed class is bound to, the
 * number and order of its stored items, and what an object holds after it is saved and loaded. The
 * first two checks compare the code with tables written out by hand, so a change in a class shows
 * up as a difference. The later ones run on a fixture that registers the classes and installs a
 * small configuration, and take their classes from the registration routine itself.
 */
#include "geotech/model/Quarvo_GeotechClasses.h"

#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/GeotechTestSupport.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_Workflow.h"

#include <map>
#include <string>
#include <vector>

namespace {

TEST(GeotechClasses, EveryClassIsBoundToItsTableID)
{
    // The test uses a registry of its own, so it needs no fixture and must do the registration
    // itself: first add the routine, then run the core group.
    ScopedClassRegistry registry;
    AddQuarvoGeotechClassRegistration();
    RegisterQuarvoCoreClasses();
    // The core run has already bound these classes. The second, direct call must find them in
    // place and leave them alone without throwing.
    EXPECT_NO_THROW(RegisterQuarvoGeotechClasses());
    // The numbers are literals and are not read from the class table, so an ID changed there fails
    // here. A change to a row means that the class is now known by another number.
    ExpectClassBindings({
        {786, &TYClass_InputPropertyRef::QClass},
        {787, &TYClass_InputPropertyRefs::QClass},
        {791, &TYClass_InputPropertyFileName::QClass},
        {805, &TYClass_InputPropertyString::QClass},
        {812, &TYClass_InputPropertiesValuesCollection::QClass},
        {864, &TYClass_InputProperty::QClass},
        {865, &TYClass_InputProperties::QClass},
        {866, &TYClass_InputPropertyValue::QClass},
        {867, &TYClass_InputPropertiesValues::QClass},
        {868, &TYClass_InputPropertyNumeric::QClass},
        {991, &TYClass_Morvel_Unit::QClass},
        {992, &TYClass_Morvel_Units::QClass},
        {993, &TYClass_Morvel_UnitConfig::QClass},
        {994, &TYClass_Morvel_UnitSystem::QClass},
        {995, &TYClass_Morvel_UnitSystems::QClass},
        {996, &TYClass_InputPropertyNumerics::QClass},
        {1005, &TYClass_InputPropertyDependence::QClass},
        {1006, &TYClass_InputPropertyDependencies::QClass},
        // The configuration and the objects that choose from it.
        {623, &TYClass_Morvel_Analyse_GM::QClass},
        {624, &TYClass_Morvel_FoundationType::QClass},
        {625, &TYClass_Morvel_FoundationTypes::QClass},
        {626, &TYClass_Morvel_FoundationClass::QClass},
        {665, &TYClass_Morvel_FoundationClasses::QClass},
        {681, &TYClass_Morvel_Analyse_FD::QClass},
        {793, &TYClass_Morvel_Config::QClass},
        {794, &TYClass_Morvel_Analyse_GM_GBehaviour::QClass},
        {795, &TYClass_Morvel_Analyse_GM_GBehaviours::QClass},
        {796, &TYClass_Morvel_Analyse_Norm::QClass},
        {797, &TYClass_Morvel_Analyse_Norms::QClass},
        {798, &TYClass_Morvel_Analyse_Model::QClass},
        {799, &TYClass_Morvel_Analyse_Models::QClass},
        {800, &TYClass_Morvel_Analyse::QClass},
        {801, &TYClass_Morvel_Analyses::QClass},
        {802, &TYClass_MorvelO_GroundUnit::QClass},
        {803, &TYClass_MorvelO_GroundUnits::QClass},
        {804, &TYClass_MorvelO_GroundMass::QClass},
        {811, &TYClass_MorvelO_AnalyseExecute::QClass},
        {806, &TYClass_MorvelO_Analyse::QClass},
        {807, &TYClass_MorvelO_Analyses::QClass},
        {808, &TYClass_MorvelO_ModelNorm::QClass},
        {809, &TYClass_MorvelO_ModelNorms::QClass},
        {810, &TYClass_MorvelO_Foundation::QClass},
        {813, &TYClass_MorvelO_Foundations::QClass},
        {977, &TYClass_Morvel_ParameterTranslation::QClass},
        {978, &TYClass_Morvel_ParameterTranslations::QClass},
        {989, &TYClass_Morvel_Analyse_FD_Type::QClass},
        {1069, &TYClass_MorvelO_Coordinates::QClass},
        {1216, &TYClass_Morvel_AnalyseRef::QClass},
        {1217, &TYClass_Morvel_AnalyseRefs::QClass},
        {1218, &TYClass_Morvel_Workflow::QClass},
        {1219, &TYClass_Morvel_InputObject::QClass},
        {1220, &TYClass_Morvel_InputObjects::QClass},
        {1221, &TYClass_Morvel_DrivingSystem::QClass},
        {1222, &TYClass_Morvel_DrivingSystems::QClass},
    });
}

// The idents the configuration file and the stored value sets rely on, in
// stream order: a changed number or order makes them unreadable.
TEST(GeotechClasses, StoredItemsAreInTheFileOrder)
{
    using Idents = std::vector<std::pair<std::string, int>>;
    // Each pair is the name of the getter and its ident, so renaming an accessor fails the test
    // even when the number is kept. The vectors compare by position too: if Decimals were declared
    // before PropertyUnit, the list would start with 2, 1 in place of 1, 2 and fail, although
    // neither number changed. A new stored item has to be added at its place in the stream order.
    const std::map<const TY_ClassInfo*, Idents> expected = {
        {&TYClass_Morvel_Unit::QClass, {{"GUID", 1}, {"LongName", 2}, {"ShortName", 3}}},
        {&TYClass_Morvel_UnitSystem::QClass,
         {{"GUID", 1},
          {"Name", 2},
          {"Comment", 3},
          {"ValidForGroundmass", 4},
          {"ValidForFoundation", 5},
          {"ValidForAnalysis", 6}}},
        {&TYClass_Morvel_UnitConfig::QClass, {{"MorvelUnits", 1}, {"MorvelUnitSystems", 2}}},
        {&TYClass_InputProperty::QClass,
         {{"PropertyGUID", 1},
          {"MacroName", 2},
          {"Description", 3},
          {"PropertyType", 4},
          {"NumericDefinitions", 5},
          {"StringDefinitions", 6},
          {"XMLName", 7},
          {"FileNameDefinitions", 8},
          {"NumericsDefinitions", 9},
          {"EditParameterGroup", 10},
          {"ParameterGroupParams", 11},
          {"ParameterGroupName", 12},
          {"Dependencies", 13},
          {"Hint", 14},
          {"FieldDef", 15}}},
        {&TYClass_InputPropertyNumeric::QClass,
         {{"PropertyUnit", 1},
          {"Decimals", 2},
          {"MinValue", 3},
          {"MaxValue", 4},
          {"MinValueWarning", 5},
          {"MaxValueWarning", 6},
          {"DefaultValue", 7},
          {"SpinIncrement", 8},
          {"Enumeration", 9},
          {"DefaultInputType", 10},
          {"AllowInputTypeConstant", 11},
          {"AllowInputTypeList", 12},
          {"AllowInputTypeIncrement", 13},
          {"AllowInputTypeStatistic", 14},
          {"StatisticTypes", 15},
          {"EditProfile", 16},
          {"ProfileParam", 17},
          {"WithoutDefaultValue", 18},
          {"PropertyUnitGUID", 19},
          {"PropertyUnitSystemGUIDs", 20},
          {"AllowInputTypeNoValue", 21},
          {"DoNotCountVariations", 22},
          {"DefaultValueList", 23},
          {"AllowInputTypeAuto", 24},
          {"MinValueExclude", 25},
          {"MaxValueExclude", 26},
          {"MinValueWarningExclude", 27},
          {"MaxValueWarningExclude", 28}}},
        {&TYClass_InputPropertyString::QClass,
         {{"Enumeration", 1},
          {"PropertyType", 2},
          {"PropertyLength", 3},
          {"Dictionary", 4},
          {"DefaultValue", 5},
          {"DefaultInputType", 6},
          {"AllowInputTypeConstant", 7},
          {"AllowInputTypeList", 8},
          {"AllowInputTypeNoValue", 9},
          {"AllowInputTypeAuto", 10}}},
        {&TYClass_InputPropertyFileName::QClass,
         {{"FileType", 1}, {"FileExtensions", 2}, {"AllowInputTypeNoValue", 3}}},
        {&TYClass_InputPropertyDependence::QClass,
         {{"Name", 1}, {"PropertyDependenceType", 2}, {"Expression", 3}}},
        {&TYClass_InputPropertyRef::QClass,
         {{"GUID", 1}, {"SeriesValueCheck", 2}, {"AllowAutomaticValue", 3}, {"AutomaticValueIsDefault", 4}}},
        {&TYClass_InputPropertyValue::QClass,
         {{"PropertyGUID", 1},
          {"InputValue", 2},
          {"VariationType", 3},
          {"InputValueList", 4},
          {"IncrementStart", 5},
          {"IncrementEnd", 6},
          {"Increment", 7},
          {"UseInAnalysisName", 8},
          {"MorvelUnitGUID", 9},
          {"AutomaticValue", 10}}},
    };
    for (const auto& [cls, idents] : expected) {
        // The assertion ends the whole test on a null list, because the loop below reads through
        // the pointer. The comparison at the end is an expectation instead, so one differing class
        // does not hide the next.
        const TQuarvoItemList* list = QuarvoClassItemList(*cls);
        ASSERT_NE(list, nullptr);
        Idents actual;
        // Items of kind Collection are left out of the comparison, so the tables above do not list
        // them and a change to one is not noticed here.
        for (const TQuarvoItemDecl& item : list->Items)
            if (item.Kind != TQuarvoItemKind::Collection) actual.emplace_back(item.Getter, item.Ident);
        // One loop serves all the tables, so the class name is added to tell which one differs.
        EXPECT_EQ(actual, idents) << cls->ClassName().toStdString();
    }
}

// Adds nothing to the fixture and only gives these tests a suite name of their own. A new fixture
// is constructed for each test, so the classes are registered and the configuration is installed
// before each body runs.
class GeotechAllClasses : public GeotechTest::GeotechFixture {};

TEST_F(GeotechAllClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // The classes come from the registration routine, so one added there is checked without an
    // edit here. Comparing with an empty list, and not just testing for emptiness, makes a failure
    // print the disagreements found. The round-trip test below works in the same way.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoGeotechClasses)),
              QStringList());
}

TEST_F(GeotechAllClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoGeotechClasses)), QStringList());
}

// The defaults of the Parts' tables apply to new objects only: a loaded
// object keeps what was stored, also where that is the zero value.
TEST_F(GeotechAllClasses, DefaultsApplyOnlyToNewObjects)
{
    auto numeric = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
    EXPECT_EQ(numeric->SpinIncrement(), 1);
    EXPECT_TRUE(numeric->AllowInputTypeConstant());
    EXPECT_EQ(numeric->DefaultInputType(), ipnt_constant);
    // Zero and false are chosen because they differ from the defaults 1 and true checked above. If
    // loading let the defaults of a new object stand, or storing left out zero values, the loaded
    // object would show 1 and true and the two checks after the load would fail.
    numeric->SetSpinIncrement(0);
    numeric->SetAllowInputTypeConstant(false);
    auto loaded = QuarvoLoadedFromBytes<TYClass_InputPropertyNumeric>(QuarvoStreamBytes(*numeric));
    EXPECT_EQ(loaded->SpinIncrement(), 0);
    EXPECT_FALSE(loaded->AllowInputTypeConstant());

    auto text = TY_Quarvo::CreateRoot<TYClass_InputPropertyString>();
    EXPECT_EQ(text->PropertyType(), tipt_Enum);
    EXPECT_EQ(text->PropertyLength(), 80);
    // Again a value other than the default, tipt_Enum, so that a type lost on the way through the
    // bytes cannot pass unnoticed.
    text->SetPropertyType(tipt_Simple);
    EXPECT_EQ(QuarvoLoadedFromBytes<TYClass_InputPropertyString>(QuarvoStreamBytes(*text))->PropertyType(),
              tipt_Simple);

    // New identities are upper-case GUIDs in braces, each its own; a loaded
    // one keeps its GUID.
    auto a = TY_Quarvo::CreateRoot<TYClass_InputProperty>();
    // A second object made in the same way, needed to show that the GUID is generated per object
    // and is not a fixed default.
    auto b = TY_Quarvo::CreateRoot<TYClass_InputProperty>();
    EXPECT_TRUE(IsGUIDText(a->PropertyGUID()));
    // The text equals its own upper-case form only if it holds no lower-case letter.
    EXPECT_EQ(a->PropertyGUID(), a->PropertyGUID().toUpper());
    EXPECT_NE(a->PropertyGUID(), b->PropertyGUID());
    // Creating an object gives it a new GUID, so this equality holds only if the stored one
    // replaces it on loading. References by GUID depend on that.
    EXPECT_EQ(QuarvoLoadedFromBytes<TYClass_InputProperty>(QuarvoStreamBytes(*a))->PropertyGUID(),
              a->PropertyGUID());
}

}  // namespace
