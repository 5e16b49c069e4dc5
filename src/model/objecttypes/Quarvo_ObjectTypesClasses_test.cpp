/*
 * Guards the numbers that stored object type data depends on: the table ID of each registered
 * class and the idents of the listed items. Two tests compare literal numbers with the registry
 * and the item declarations, so a change on either side has to be made on purpose in both. The
 * fixture tests then take the class list from the registration routine itself and check that the
 * declarations agree and that objects survive being written and read.
 */
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_Macros.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "model/objecttypes/TYClass_StructureDefinition.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(ObjectTypesClasses, EveryClassIsBoundToItsTableID)
{
    // Keeps the registrations of this test apart from those of the others.
    ScopedClassRegistry registry;
    // Through the core group of the start-up's registration, and once more.
    AddQuarvoObjectTypesClassRegistration();
    // Runs the routine through the core group, which proves that the Add call above really put it
    // there.
    RegisterQuarvoCoreClasses();
    // By now the classes are registered, so this is the repeated run; it has to leave them as they
    // are and not throw on an ID already taken.
    EXPECT_NO_THROW(RegisterQuarvoObjectTypesClasses());
    // The IDs are written as numbers and not taken from the class table, since a value read from
    // there would agree with itself after a change. Their order here has no meaning, and related
    // classes need not be neighbours: the mask items lie at 570, 633 to 642, 1170 and 1173.
    const std::initializer_list<TClassBinding> bindings = {
        {816, &TYClass_ObjectTypeVar::QClass},
        {817, &TYClass_ObjectTypeVars::QClass},
        {818, &TYClass_ObjectType::QClass},
        {819, &TYClass_ObjectTypes::QClass},
        {951, &TYClass_ObjectTypeDefinitions::QClass},
        {952, &TYClass_StructureDefinition::QClass},
        {1396, &TYClass_OnlineObjectTypeVersion::QClass},
        {1397, &TYClass_OnlineObjectTypeVersions::QClass},
        {1398, &TYClass_OnlineObjectTypeVersionsHolder::QClass},
        {1095, &TYClass_MacroParameter::QClass},
        {1096, &TYClass_MacroParameters::QClass},
        {1097, &TYClass_Macro::QClass},
        {1098, &TYClass_Macros::QClass},
        {1099, &TYClass_MacroParser::QClass},
        {1174, &TYClass_ObjectTypeDefinitionsCache::QClass},
        {1256, &TYClass_ObjectTypeDefinitionsHolder::QClass},
        {1281, &TYClass_DataSequenceNameObj::QClass},
        {1282, &TYClass_DataSequenceNameObjs::QClass},
        {1283, &TYClass_DataSequenceType::QClass},
        {1284, &TYClass_DataSequenceTypes::QClass},
        {1285, &TYClass_DataSequenceTypesHolder::QClass},
        {1316, &TYClass_ObjectTypeInputCategory::QClass},
        {1317, &TYClass_ObjectTypeInputCategories::QClass},
        {1392, &TYClass_ObjectTypeVersionOptionSet::QClass},
        {1393, &TYClass_ObjectTypeVersionOptionSets::QClass},
        {1451, &TYClass_ObjectTypeDefinitionsCacheItem::QClass},
        {1173, &TYClass_MaskItem_Position::QClass},
        {1170, &TYClass_MaskItem_Basic::QClass},
        {638, &TYClass_MaskItem_EditValidRange::QClass},
        {639, &TYClass_MaskItem_EditValidFloat::QClass},
        {640, &TYClass_MaskItem_EditValidFormat::QClass},
        {641, &TYClass_MaskItem_EditValidLookup::QClass},
        {570, &TYClass_MaskItem_EditValidDictionary::QClass},
        {637, &TYClass_MaskItem_Edit::QClass},
        {634, &TYClass_MaskItem_Label::QClass},
        {635, &TYClass_MaskItem_Radio::QClass},
        {636, &TYClass_MaskItem_Button::QClass},
        {633, &TYClass_MaskItem_Bevel::QClass},
        {642, &TYClass_MaskItems::QClass},
        {643, &TYClass_MaskPage::QClass},
        {644, &TYClass_MaskPages::QClass},
        {645, &TYClass_Mask::QClass},
        {934, &TYClass_InputMaskRegistrationItem::QClass},
        {935, &TYClass_InputMaskRegistrationItems::QClass},
        {937, &TYClass_InputMaskList::QClass},
        {938, &TYClass_InputMaskLists::QClass},
        {936, &TYClass_InputMaskRegistration::QClass},
    };
    ExpectClassBindings(bindings);
    // Looks for mismatches from the side of the registry, beyond the bindings listed above; an
    // empty list means none were found.
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    // The core group may hold other libraries' routines from earlier tests:
    // alone, the routine registers exactly the bindings.
    ScopedClassRegistry alone;
    // The second scope starts without the classes registered above, so the count below comes from
    // this one call.
    RegisterQuarvoObjectTypesClasses();
    // ExpectClassBindings cannot notice a class that is registered but not listed, and the count
    // can: 47 bindings give 48, and one unlisted class would give 49.
    EXPECT_EQ(QuarvoClassRegistry().Count(), int(bindings.size()) + 1) << "TY_Quarvo and the bindings";
}

// The idents other files and peers rely on: a changed number here makes
// stored definitions unreadable.
TEST(ObjectTypesClasses, StoredIdentsAreTheFixedOnes)
{
    // Maps a class to the getter names and idents it must declare. Gaps in the numbers are
    // intended to stay: TYClass_ObjectType goes from 3 to 13, and closing the gap would move the
    // idents of stored data. The legacy conversion relies on the same numbers when it writes
    // idents 1 to 4 of TYClass_ObjectTypeVar, so these must keep meaning descriptor, name, kind
    // and value.
    const std::map<const TY_ClassInfo*, std::map<std::string, int>> expected = {
        {&TYClass_ObjectType::QClass,
         {{"Descriptor", 1},
          {"Options", 3},
          {"CanInstall", 13},
          {"LinkInfo", 14},
          {"DisplayName_LocalizeStrings", 15},
          {"CoreTableNames", 16},
          {"ObjectTypeVars", 17},
          {"InputCategories", 18},
          {"ObjectTypeDictionaries", 19},
          {"LinkedObjectTypes", 20},
          {"SystemDataTypes", 21},
          {"TRCList", 22},
          {"SystemViewTableStructures", 23},
          {"ObjectTypeVersionOptionSets", 24}}},
        {&TYClass_ObjectTypeVar::QClass,
         {{"Descriptor", 1},
          {"Name", 2},
          {"VarType", 3},
          {"ObjectTypeVarValue", 4},
          {"VarLanguage", 6},
          {"DisplayName_LocalizeStrings", 7}}},
        {&TYClass_ObjectTypeInputCategory::QClass, {{"CategoryCode", 1}, {"CategoryName", 2}}},
        {&TYClass_ObjectTypeVersionOptionSet::QClass,
         {{"ActionType", 1},
          {"ErrorType", 2},
          {"ValidVersionMessage", 3},
          {"ValidVersion", 4},
          {"VersionStr", 5},
          {"VersionMessage", 6}}},
        {&TYClass_ObjectTypeDefinitions::QClass, {{"ObjectTypes", 1}, {"CoreStructures", 2}}},
        {&TYClass_DataSequenceNameObj::QClass,
         {{"SNDName", 1}, {"DisplayName", 2}, {"ParDesc", 3}, {"FDBB_ID", 4}}},
        {&TYClass_DataSequenceType::QClass,
         {{"Name", 1}, {"DSTypeGUID", 2}, {"FieldDef", 3}, {"DataSequenceNameObjs", 4}}},
        {&TYClass_DataSequenceTypesHolder::QClass,
         {{"DataSequenceTypesCPT", 1}, {"DataSequenceTypesDP", 2}, {"DataSequenceTypesGD", 3}}},
        {&TYClass_ObjectTypeDefinitionsHolder::QClass,
         {{"ObjectTypeDefinitions", 1}, {"InputMaskRegistration", 2}}},
        {&TYClass_ObjectTypeDefinitionsCacheItem::QClass, {{"CacheKey", 1}, {"ObjectTypeDefinitions", 2}}},
        {&TYClass_InputMaskRegistration::QClass, {{"RegistrationItems", 1}, {"MaskLists", 2}}},
        {&TYClass_InputMaskRegistrationItem::QClass,
         {{"Descriptor", 1},
          {"IsPrimaryMask", 4},
          {"IsMapsModuleMask", 6},
          {"StoredMaskType", 7},
          {"DisplayName_LocalizeStrings", 8}}},
        {&TYClass_InputMaskList::QClass, {{"OwnerDescriptor", 1}, {"MaskDescriptors", 2}}},
        {&TYClass_Mask::QClass,
         {{"Descriptor", 1},
          {"Name", 2},
          {"CaptionLocalizeStrings", 3},
          {"Width", 4},
          {"Height", 5},
          {"MaskPages", 6},
          {"MaskCategories", 7}}},
        {&TYClass_MaskPage::QClass, {{"CaptionLocalizeStrings", 1}, {"MaskItems", 2}}},
        {&TYClass_MaskItem_Basic::QClass, {{"Position", 1}}},
        {&TYClass_MaskItem_Position::QClass, {{"Left", 1}, {"Top", 2}, {"Width", 3}, {"Height", 4}}},
        {&TYClass_MaskItem_Edit::QClass,
         {{"FieldName", 2},
          {"Required", 3},
          {"Enabled", 4},
          {"Multiline", 5},
          {"JoinFields", 6},
          {"CharCase", 7},
          {"ValidationType", 8},
          {"EditValidRange", 9},
          {"EditValidFloat", 10},
          {"EditValidFormat", 11},
          {"EditValidLookup", 12},
          {"EditValidDictionary", 13},
          {"ShortHelpLocalizeStrings", 14},
          {"LongHelpLocalizeStrings", 15}}},
        {&TYClass_MaskItem_Label::QClass,
         {{"LabelLocalizeStrings", 2}, {"Font", 3}, {"Border", 4}, {"IsVarText", 5}, {"Field_Name", 6}}},
        {&TYClass_MaskItem_Radio::QClass, {{"LabelLocalizeStrings", 2}, {"RadioID", 3}, {"Checked", 4}}},
        {&TYClass_MaskItem_Button::QClass, {{"LabelLocalizeStrings", 2}, {"ButtonID", 3}}},
        {&TYClass_MaskItem_EditValidRange::QClass, {{"Min", 1}, {"Max", 2}}},
        {&TYClass_MaskItem_EditValidFloat::QClass,
         {{"MinPreDecimals", 1},
          {"MaxPreDecimals", 2},
          {"MinDecimals", 3},
          {"MaxDecimals", 4},
          {"Signed", 5}}},
        {&TYClass_MaskItem_EditValidFormat::QClass, {{"Format", 1}}},
        {&TYClass_MaskItem_EditValidLookup::QClass, {{"Strings", 1}}},
        {&TYClass_MaskItem_EditValidDictionary::QClass, {{"DictionaryInputType", 1}}},
    };
    for (const auto& [cls, idents] : expected) {
        // The list holds the items as the class declares them, and the test reads it without
        // creating an object.
        const TQuarvoItemList* list = QuarvoClassItemList(*cls);
        // Stops the whole test, as the loop below would follow the null pointer; a wrong ident
        // further down is only noted, and the remaining classes are still checked.
        ASSERT_NE(list, nullptr);
        std::map<std::string, int> actual;
        // Collection entries are left out, so they do not belong in the expected map either. For
        // the rest, a getter name is the key and its ident the value.
        for (const TQuarvoItemDecl& item : list->Items)
            if (item.Kind != TQuarvoItemKind::Collection) actual[item.Getter] = item.Ident;
        // The maps must be equal as a whole, so a new item missing from the expected map fails
        // just as a removed or renumbered one does. The class name is added because the maps alone
        // would not tell which class differs.
        EXPECT_EQ(actual, idents) << cls->ClassName().toStdString();
    }
}

// Every class of the core, the foundation, the tables and the object types,
// as the start-up registers them.
class ObjectTypesAllClasses : public ::testing::Test {
protected:
    // Adds the routines of the four groups first and runs them last; a routine added after
    // RegisterQuarvoCoreClasses would not be part of that run.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // Built before SetUp is called, so the registrations made there fall within its scope, and
    // released again after the test body.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    // Saving the system configuration writes the proxy values to the store.
    const QTemporaryDir settingsFolder;
    // Has to stay below settingsFolder: members are built in the order of their declaration, and
    // this one needs the path of the finished folder. On the way out it is destroyed first, while
    // the folder still exists.
    ConfigTest::ScopedSettingsStore settings{settingsFolder.path()};
};

TEST_F(ObjectTypesAllClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // The classes come from running the registration routine, so one added there is checked
    // without a change here. The helper returns its findings as text, and an empty list means
    // agreement.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoObjectTypesClasses)),
              QStringList());
}

TEST_F(ObjectTypesAllClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    // Covers the same set of classes, again taken from the routine. A class whose values are lost
    // in one of the forms appears in the returned list and fails the comparison with the empty
    // one.
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoObjectTypesClasses)),
              QStringList());
}

}  // namespace
