/*
 * Guards what stored dictionaries depend on: the ID number of the classes, the ident and order of
 * their items, and the agreement of the declarations with the stored forms. The first two tests
 * compare against numbers written out by hand, so a change in the declarations cannot move the
 * expectation along with it. The last two take their classes from the registration routine itself,
 * so a class newly added there is checked without a change here.
 */
#include "model/dictionaries/Quarvo_DictionariesClasses.h"

#include "core/testsupport/QuarvoClassChecks.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TYClass_DictionaryExport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/TYClass_YQWhere.h"

#include <map>

namespace {

// Goes the way of the start-up: the routine is added to the core group, the core classes are
// registered, and only then are the bindings compared.
TEST(DictionariesClasses, EveryClassIsBoundToItsTableID)
{
    // Declared first, so that it exists before the registrations below and is destroyed after them
    // at the end of the test.
    ScopedClassRegistry registry;
    AddQuarvoDictionariesClassRegistration();
    RegisterQuarvoCoreClasses();
    // Called directly once more after the core group, since a repeated registration has to pass
    // without an exception.
    EXPECT_NO_THROW(RegisterQuarvoDictionariesClasses());
    // A new dictionary class needs its number here by hand. The ground description classes of the
    // routine are not in this list.
    const std::initializer_list<TClassBinding> bindings = {
        {586, &TYClass_DictionaryTreeNode::QClass},
        {587, &TYClass_DictionaryTreeNodes::QClass},
        {588, &TYClass_DictionaryTree::QClass},
        {736, &TYClass_DictionaryCode::QClass},
        {737, &TYClass_DictionaryCodes::QClass},
        {738, &TYClass_DictionaryCodeDef::QClass},
        {739, &TYClass_DictionaryCodeDefs::QClass},
        {878, &TYClass_Dictionary::QClass},
        {879, &TYClass_DictionaryDescription::QClass},
        {888, &TYClass_DictionaryCodeSign::QClass},
        {918, &TYClass_DictionaryCodeGrammar::QClass},
        {919, &TYClass_DictionaryCodeGraphic::QClass},
        {920, &TYClass_DictionaryParamDef::QClass},
        {921, &TYClass_DictionaryParamDefs::QClass},
        {922, &TYClass_DictionaryParam::QClass},
        {923, &TYClass_DictionaryParams::QClass},
        {924, &TYClass_DictionaryCodeTypes::QClass},
        {925, &TYClass_DictionaryTypeParam::QClass},
        {926, &TYClass_DictionaryTypeParams::QClass},
        {932, &TYClass_TranslationType::QClass},
        {933, &TYClass_TranslationTypes::QClass},
        {409, &TYClass_YQAnd::QClass},
        {410, &TYClass_YQAnds::QClass},
        {411, &TYClass_YQOr::QClass},
        {412, &TYClass_YQWhere::QClass},
        {928, &TYClass_DictionaryRegistrationItem::QClass},
        {929, &TYClass_DictionaryRegistrationItems::QClass},
        {930, &TYClass_DictionaryRegistration::QClass},
        {1429, &TYClass_DRI_DBOption::QClass},
        {1430, &TYClass_DictionaryRegistrationItemLocal::QClass},
        {1431, &TYClass_DRIL_LinkInfo::QClass},
        {815, &TYClass_DictionaryExport::QClass},
        {247, &TYClass_DictSimpleEntry::QClass},
        {248, &TYClass_DictSimpleEntrys::QClass},
        {1432, &TYClass_DictionaryRegistrationItemLocals::QClass},
    };
    ExpectClassBindings(bindings);
    // Takes no list, so unlike the check above it is not limited to the classes named here.
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
}

// The idents the dictionary files rely on, in stream order: a changed
// number or order makes stored dictionaries unreadable.
TEST(DictionariesClasses, StoredItemsAreInTheFileOrder)
{
    // Each entry pairs the getter's name with its ident, in the order of declaration. Since whole
    // vectors are compared, swapping Codes and Params of a dictionary fails even if both keep
    // their numbers 2 and 3, and so does an item added at the end. New items therefore have to be
    // entered here as well.
    const std::map<const TY_ClassInfo*, std::vector<std::pair<std::string, int>>> expected = {
        {&TYClass_Dictionary::QClass,
         {{"Description", 1}, {"Codes", 2}, {"Params", 3}, {"TypeParams", 4}, {"DictionaryTree", 5}}},
        {&TYClass_DictionaryDescription::QClass,
         {{"Descriptor", 1}, {"DisplayName", 2}, {"Options", 3}, {"ClassLanguage", 4}, {"Delimiters", 5}}},
        {&TYClass_DictionaryCode::QClass,
         {{"Code", 1},
          {"CodeDB", 2},
          {"CodeBaseOptions", 3},
          {"CodeDefs", 4},
          {"TranslateNumberType", 5},
          {"CodeGroupOptions", 6},
          {"SymbolLogGroup", 7},
          {"CodeTypes", 8},
          {"CodeCategories", 9}}},
        {&TYClass_DictionaryCodeDef::QClass,
         {{"ClassLanguage", 1},
          {"Long", 2},
          {"Norm", 3},
          {"Sign", 4},
          {"Graphic", 5},
          {"Grammar", 6},
          {"Long_LocalizeStrings", 7}}},
        {&TYClass_DictionaryCodeSign::QClass,
         {{"Intensity", 1},
          {"Sign1", 2},
          {"Sign2", 3},
          {"SignColor", 4},
          {"BackColor", 5},
          {"BarWide", 6},
          {"PercentFormula", 7},
          {"Transparent", 8}}},
        {&TYClass_DictionaryCodeGraphic::QClass,
         {{"GraphicType", 1}, {"SymbolNumber", 2}, {"LineStyle", 3}, {"DrawOrder", 4}, {"TextAlign", 5}}},
        {&TYClass_DictionaryCodeGrammar::QClass, {{"UseGrammar", 1}, {"GrammarType", 2}}},
        {&TYClass_DictionaryCodeTypes::QClass, {{"Types", 1}, {"Transitions", 2}, {"Attributes", 3}}},
        {&TYClass_DictionaryParam::QClass, {{"ParamName", 1}, {"ParamDefs", 2}}},
        {&TYClass_DictionaryParamDef::QClass, {{"ClassLanguage", 1}, {"Content", 2}, {"Norm", 3}}},
        {&TYClass_DictionaryTypeParam::QClass,
         {{"TypeID", 1}, {"TypeName", 2}, {"TypeOption", 3}, {"TypeTypes", 4}}},
        {&TYClass_DictionaryTree::QClass, {{"RootNode", 1}}},
        {&TYClass_DictionaryTreeNode::QClass,
         {{"NodeType", 1}, {"NodeName", 2}, {"NodeData", 3}, {"ChildNodes", 4}, {"NodeCategories", 5}}},
        {&TYClass_DictionaryRegistration::QClass, {{"RegistrationItems", 1}}},
        {&TYClass_DictionaryRegistrationItem::QClass,
         {{"Descriptor", 1},
          {"DisplayName", 2},
          {"Options", 3},
          {"ClassLanguage", 4},
          {"Delimiters", 5},
          {"IsDatabaseDictionary", 6},
          {"DatabaseSource", 7},
          {"DatabaseFieldCode", 8},
          {"DatabaseFieldLong", 9},
          {"DatabaseFieldNorm", 10},
          {"DisplayName_LocalizeStrings", 11},
          {"DRI_DBOption", 12}}},
        {&TYClass_DRI_DBOption::QClass,
         {{"YQWhere", 1}, {"VisibleCondition", 2}, {"ReloadTableStructureName", 3}}},
        {&TYClass_DictionaryRegistrationItemLocal::QClass, {{"DRIL_LinkInfo", 1}}},
        {&TYClass_DRIL_LinkInfo::QClass, {{"LinkInfoBaseURL", 1}, {"UseLinkInfo", 2}}},
        {&TYClass_YQOr::QClass, {{"Ands", 1}}},
        {&TYClass_YQAnd::QClass,
         {{"FieldName", 1},
          {"Condition", 2},
          {"DefaultValue", 3},
          {"ParamRequired", 4},
          {"LastParamValue", 5},
          {"LastOperator", 6},
          {"AddDistanceValue", 7},
          {"DistanceValue", 8}}},
    };
    for (const auto& [cls, idents] : expected) {
        const TQuarvoItemList* list = QuarvoClassItemList(*cls);
        // ASSERT leaves the whole test, because the list is dereferenced next; the classes after
        // this one are then not compared. The EXPECT further down lets the loop go on to the next
        // class.
        ASSERT_NE(list, nullptr);
        std::vector<std::pair<std::string, int>> actual;
        // Collection entries are skipped, so the expected vectors name only the other items; a
        // list class has no line for its collection.
        for (const TQuarvoItemDecl& item : list->Items)
            if (item.Kind != TQuarvoItemKind::Collection) actual.emplace_back(item.Getter, item.Ident);
        // The class name is added because the loop compares many classes on this one line, and the
        // line number alone would not tell which one failed.
        EXPECT_EQ(actual, idents) << cls->ClassName().toStdString();
    }
}

// The fixture adds nothing, but gives the tests below a suite name of their own: GoogleTest does
// not let TEST and TEST_F share one suite, and DictionariesClasses already uses TEST.
class DictionariesAllClasses : public DictionariesTest::TDictionaryFixture {};

TEST_F(DictionariesAllClasses, DeclaredItemsJSONRowsAndAccessorsAgree)
{
    // The helper's findings are compared with an empty list rather than reduced to a bool, so the
    // failure output carries the findings themselves.
    EXPECT_EQ(QuarvoItemListDisagreements(ClassesOfRegistration(&RegisterQuarvoDictionariesClasses)),
              QStringList());
}

TEST_F(DictionariesAllClasses, EveryClassComesBackWholeFromTheThreeForms)
{
    // Same class set as in the test above, so both checks grow together with the registration
    // routine.
    EXPECT_EQ(QuarvoRoundTripFailures(ClassesOfRegistration(&RegisterQuarvoDictionariesClasses)),
              QStringList());
}

}  // namespace
