/*
 * Checks how a set of input values is built from a configuration and then asked for its order,
 * visibility, run count, formula texts, table fields, stored bytes and names. Each test starts
 * from a new fixture with three numeric properties and adds references, conditions or further
 * properties to that configuration. PrepareFromConfig or the PreparedSet helper then turns the
 * configuration into values. Later changes to the configuration reach an existing set when it is
 * prepared again, and changed values reach the hidden flags through CheckDependencies. Expected
 * orders and counts rest on the properties' order A, B, C and their starting values 1, 2 and 3.
 */
#include "geotech/model/TYClass_InputPropertiesValues.h"

#include "core/testsupport/LegacyBytes.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "geotech/model/GeotechTestSupport.h"
#include "geotech/model/Quarvo_GeotechValues.h"

namespace {

using namespace GeotechTest;

class InputPropertiesValues : public GeotechFixture {
protected:
    void SetUp() override
    {
        // The order of these calls is the configuration order that the sorting tests expect. The
        // last argument is the starting value and the one before it the decimals, so the values
        // read "1.0", "2.0" and "3.0". The conditions in the dependency tests are written against
        // these numbers.
        A = Numeric("A", "Alpha", 1, 1);
        B = Numeric("B", "Beta", 1, 2);
        C = Numeric("C", "Gamma", 1, 3);
    }
    // Gives one entry per value, with "-" for a value that has no definition, so a stray value
    // shows up in the comparison instead of being dereferenced as null.
    static QStringList MacroOrder(const TYClass_InputPropertiesValues& Set)
    {
        QStringList names;
        for (int i = 0; i < Set.Count(); ++i)
            names.append(Set.ValueAt(i)->PropertyDefinitions()
                             ? Set.ValueAt(i)->PropertyDefinitions()->MacroName()
                             : QStringLiteral("-"));
        return names;
    }
    // Each call adds another condition, so calling it twice for one property gives that property
    // two. The values show the effect once a set is prepared from the configuration or checks its
    // dependencies.
    static void Hide(TYClass_InputProperty* Property, const char* Expression)
    {
        Property->Dependencies()->AddDependence()->SetExpression(QString::fromUtf8(Expression));
    }
    // Appends to the configuration's own reference list, so the order of the calls is the
    // reference order. The result is returned so that a test can set further options on it.
    TYClass_InputPropertyRef* Ref(TYClass_InputProperty* Property)
    {
        TYClass_InputPropertyRef* r = Config->Refs()->AddRef();
        r->SetGUID(Property->PropertyGUID());
        return r;
    }
    // The fixture never deletes these; they only point at the properties that Numeric returned.
    TYClass_InputProperty *A = nullptr, *B = nullptr, *C = nullptr;
};

// References add their values in reference order; the set then follows the
// configuration's order, and the reference's series check and automatic
// type go to the value.
TEST_F(InputPropertiesValues, PrepareFromReferencesSortsByTheConfiguration)
{
    // C is referenced before A on purpose: the set must come out as A, C although the references
    // say C, A.
    Ref(C)->SetSeriesValueCheck(prrsvch_increase);
    Ref(A)->SetAutomaticValueIsDefault(true);
    Config->Refs()->AddRef()->SetGUID(
        QStringLiteral("{00000000-0000-0000-0000-0000000000AA}"));  // no definition
    // Index 1 is the reference to A, the second one added.
    Config->Refs()->RefAt(1)->SetAllowAutomaticValue(true);
    // The automatic type is worked out on the references first, because preparing the set hands
    // the finished result on to the value, where CurrentAutomaticType is checked.
    Config->Refs()->CalculateAutomaticType(Config->Refs());
    auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    set->PrepareFromConfig(Config->Properties(), Config->Refs(), {}, QString());
    // B has no reference and the unknown GUID has no definition, so neither yields a value.
    EXPECT_EQ(MacroOrder(*set), QStringList({"A", "C"}));
    EXPECT_EQ(set->ValueAt(0)->SortID, 1);
    // C is second in the set but keeps 3, its place in the whole configuration.
    EXPECT_EQ(set->ValueAt(1)->InputPropertySortID, 3);
    EXPECT_EQ(set->ValueAt(1)->SeriesValueCheck, prrsvch_increase);
    EXPECT_TRUE(set->ValueAt(0)->AutomaticValue());
    EXPECT_EQ(set->ValueAt(0)->CurrentAutomaticType, prautot_all);
    EXPECT_TRUE(set->ValueAt(0)->ShowAutomaticType);
    // The automatic flag does not empty the input: the starting value stays beside it.
    EXPECT_EQ(set->ValueAt(0)->InputValue(), QStringLiteral("1.0"));

    // Again with a reference to B: B is added and sorted between them; the
    // values already there keep what the user entered.
    set->ValueAt(0)->SetInputValue(QStringLiteral("7.5"));
    Ref(B);
    set->PrepareFromConfig(Config->Properties(), Config->Refs(), {}, QString());
    EXPECT_EQ(MacroOrder(*set), QStringList({"A", "B", "C"}));
    EXPECT_EQ(set->ValueAt(0)->InputValue(), QStringLiteral("7.5"));
}

TEST_F(InputPropertiesValues, ValuesNotUsedAreHiddenOrRemoved)
{
    auto prepared = [&] { return PreparedSet(); };
    auto emptyRefs = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();

    auto hidden = prepared();
    Ref(B);
    hidden->PrepareFromConfig(Config->Properties(), Config->Refs(), {tipvpo_UnvisibleNotUsed}, QString());
    // B is the only value in use and comes first. A and C share the sort number 9999 and still
    // follow each other in their former order.
    EXPECT_EQ(MacroOrder(*hidden), QStringList({"B", "A", "C"}));
    EXPECT_TRUE(hidden->ValueAt(0)->Visible);
    EXPECT_FALSE(hidden->ValueAt(1)->Visible);
    EXPECT_EQ(hidden->ValueAt(1)->InputPropertySortID, 9999);
    // Three constants count one each, hidden or not: 1 * 1 * 1 = 1.
    EXPECT_EQ(hidden->VariationCount(), 1);

    // The configuration now holds a reference to B, yet PreparedSet still gives three values. The
    // empty list passed next is what leaves them unused.
    auto invisible = prepared();
    invisible->PrepareFromConfig(Config->Properties(), emptyRefs.get(), {tipvpo_UnvisibleNotUsed}, QString());
    ASSERT_EQ(invisible->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(invisible->ValueAt(i)->Visible);
        EXPECT_EQ(invisible->ValueAt(i)->InputPropertySortID, 9999);
    }

    auto removed = prepared();
    // With both options given, removing wins over hiding.
    removed->PrepareFromConfig(Config->Properties(), emptyRefs.get(),
                               {tipvpo_RemoveNotUsed, tipvpo_UnvisibleNotUsed}, QString());
    EXPECT_EQ(removed->Count(), 0);
    // An empty set still stands for one run, the neutral value of the product.
    EXPECT_EQ(removed->VariationCount(), 1);

    // Without a configuration every value counts as not used, and nothing
    // is sorted or checked.
    Hide(A, "1 = 1");
    auto noConfig = prepared();
    ASSERT_TRUE(noConfig->ValueAt(0)->DependenceUnvisible);
    // The flag is cleared and A moved to the end by hand, so that a dependency check or a sort
    // during the next call would be noticed: the condition 1 = 1 would set the flag again, and
    // sorting would bring A back to the front.
    noConfig->ValueAt(0)->DependenceUnvisible = false;
    noConfig->MoveItem(0, 2);
    noConfig->PrepareFromConfig(nullptr, nullptr, {tipvpo_UnvisibleNotUsed}, QString());
    EXPECT_EQ(MacroOrder(*noConfig), QStringList({"B", "C", "A"}));
    EXPECT_FALSE(noConfig->ValueAt(2)->Visible);
    EXPECT_FALSE(noConfig->ValueAt(2)->DependenceUnvisible);

    // Only the existing values are refreshed: nothing is added.
    auto existing = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    // This value starts with nothing but its GUID; its definition has to come from the call below.
    existing->AddClassToCollection<TYClass_InputPropertyValue>()->SetPropertyGUID(C->PropertyGUID());
    existing->PrepareMorvelResultValues(Config->Properties());
    ASSERT_EQ(existing->Count(), 1);
    ASSERT_NE(existing->ValueAt(0)->PropertyDefinitions(), nullptr);
    EXPECT_FALSE(existing->ValueAt(0)->AllowEdit);
    EXPECT_FALSE(existing->ValueAt(0)->ShowVariations);
    EXPECT_FALSE(existing->ValueAt(0)->ShowUseInAnalysisName);
}

// The conditions see one record of all values made before any is hidden:
// A hiding B does not keep B from hiding A. Two conditions of one value
// hide it when either holds. A condition naming a property the set lacks
// holds for nothing.
TEST_F(InputPropertiesValues, DependenciesInOnePassAndAsOr)
{
    // With A = 1 and B = 2 both of these conditions hold. For C the first fails (1 = 5) and the
    // second holds (2 > 1), which is enough to hide it.
    Hide(B, "$%A$ = 1");
    Hide(A, "$%B$ = 2");
    Hide(C, "$%A$ = 5");
    Hide(C, "$%B$ > 1");
    auto set = PreparedSet();
    EXPECT_TRUE(ValueOf(*set, A)->DependenceUnvisible);
    EXPECT_TRUE(ValueOf(*set, B)->DependenceUnvisible);
    EXPECT_TRUE(ValueOf(*set, C)->DependenceUnvisible);
    // A hidden value still multiplies the runs.
    ValueOf(*set, C)->SetVariationType(ipnt_list);
    ValueOf(*set, C)->SetInputValueList(QStringLiteral("1,2,3"));
    EXPECT_EQ(set->VariationCount(), 3);

    ValueOf(*set, B)->SetInputValue(QStringLiteral("1"));
    // With B = 1, A's condition fails (1 = 2) and so do both of C's (1 = 5 and 1 > 1), so those
    // flags are cleared again. B depends on A alone, which is still 1, and stays hidden.
    set->CheckDependencies();
    EXPECT_FALSE(ValueOf(*set, A)->DependenceUnvisible);
    EXPECT_TRUE(ValueOf(*set, B)->DependenceUnvisible);
    EXPECT_FALSE(ValueOf(*set, C)->DependenceUnvisible);

    TYClass_InputProperty* d = Numeric("D", "Delta");
    Hide(d, "$%MISSING$ = 1");
    // An unfinished expression must not hide the value either, just like the missing name above.
    Hide(d, "$%A$ = ");
    // Preparing again brings D into the existing set; without references the configuration's
    // properties are taken.
    set->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    EXPECT_FALSE(ValueOf(*set, d)->DependenceUnvisible);
}

TEST_F(InputPropertiesValues, ASetWithoutDependenciesKeepsItsFlags)
{
    auto set = PreparedSet();
    // The flag is set by hand. With no condition in the set the check leaves it alone, unlike the
    // test above, where a check clears flags whose conditions fail.
    set->ValueAt(1)->DependenceUnvisible = true;
    set->CheckDependencies();
    EXPECT_TRUE(set->ValueAt(1)->DependenceUnvisible);
    EXPECT_FALSE(set->HasUseFullDependencies());
}

// Sets multiply their values' counts and sections multiply their sets',
// 64-bit and saturating; a count above the warning level asks first.
TEST_F(InputPropertiesValues, VariationProducts)
{
    auto sections = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValuesCollection>();
    // No sections also count as one run.
    EXPECT_EQ(sections->VariationCount(), 1);
    for (const char* list : {"1,2", "1,2,3"}) {
        TYClass_InputPropertiesValues* set = sections->AddSection();
        set->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
        ValueOf(*set, A)->SetVariationType(ipnt_list);
        ValueOf(*set, A)->SetInputValueList(QString::fromUtf8(list));
    }
    // The lists give 2 and 3 runs and the other values one each, so 2 * 3 = 6.
    EXPECT_EQ(sections->VariationCount(), 6);

    // Seven more properties make ten. They share one macro name and still get a value each.
    for (int i = 0; i < 7; ++i)
        Numeric("P", "P");
    auto ten = PreparedSet();
    ASSERT_EQ(ten->Count(), 10);
    for (int i = 0; i < 10; ++i) {
        ten->ValueAt(i)->SetVariationType(ipnt_list);
        ten->ValueAt(i)->SetInputValueList(QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    }
    // Ten lists of ten entries give 10^10, more than a 32-bit integer can hold.
    EXPECT_EQ(ten->VariationCount(), Q_INT64_C(10000000000));
    EXPECT_TRUE(MorvelVariationCountNeedsConfirmation(ten->VariationCount()));
    EXPECT_FALSE(MorvelVariationCountNeedsConfirmation(10000));
    for (int i = 0; i < 10; ++i) {
        ten->ValueAt(i)->SetVariationType(ipnt_increment);
        ten->ValueAt(i)->SetIncrementStart(0), ten->ValueAt(i)->SetIncrementEnd(1000);
        // Each range now has 1000 / 1e-6 + 1, about 10^9 steps. Ten of them multiply to about
        // 10^90, far beyond 64 bits, so the product has to stop at the maximum.
        ten->ValueAt(i)->SetIncrement(1e-6);
    }
    EXPECT_EQ(ten->VariationCount(), MorvelMaxVariationCount);
    // A product that wrapped round could turn small or negative and skip the question; the capped
    // one still asks.
    EXPECT_TRUE(MorvelVariationCountNeedsConfirmation(ten->VariationCount()));
    // The sections were prepared before the seven properties were added and are not touched by
    // them.
    EXPECT_EQ(sections->VariationCount(), 6);
}

TEST_F(InputPropertiesValues, FormulaParametersIgnoreCase)
{
    auto set = PreparedSet();
    set->ValueAt(0)->SetInputValue(QStringLiteral("1.5"));
    // A value without a definition has no macro name to offer. It must neither disturb the
    // replacement nor match the empty name in "$$", which stays as it is, like the unknown $Z$.
    set->AddClassToCollection<TYClass_InputPropertyValue>()->SetPropertyGUID(
        QStringLiteral("{00000000-0000-0000-0000-0000000000FF}"));
    EXPECT_EQ(set->ReplaceFormelParams(QStringLiteral("$a$ * $B$ + $c$ - $Z$ + $$")),
              QStringLiteral("1.5 * 2.0 + 3.0 - $Z$ + $$"));
    QString result;
    // The cast picks the interface's form, which hands the text back through its second argument.
    static_cast<const IQuarvoInputPropertiesValues&>(*set).ReplaceFormelParams(QStringLiteral("$A$"), result);
    EXPECT_EQ(result, QStringLiteral("1.5"));
}

// One field per value: texts of 254 for lists, ranges, texts and file
// names, a number with the definition's unit and format for the rest, and
// "_UNIT" of 60 beside a number with a geotechnical unit; none for a date.
TEST_F(InputPropertiesValues, TableFieldsAndRecords)
{
    C->NumericDefinitions()->SetPropertyUnitGUID(KPa);
    Text("T", "Soil")->StringDefinitions()->SetDefaultValue(QStringLiteral("sand"));
    Numeric("DAY", "Date")->SetPropertyType(iptp_date);
    auto set = PreparedSet();
    ValueOf(*set, A)->SetVariationType(ipnt_list);
    ValueOf(*set, A)->SetInputValueList(QStringLiteral("1,2"));
    // No bounds are set: the variation type alone turns B's field into a text.
    ValueOf(*set, B)->SetVariationType(ipnt_increment);
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    set->AddToStructure(structure.get(), QStringLiteral("X_"), QStringLiteral("In "));
    set->AddToStructure(structure.get(), QStringLiteral("X_"), QStringLiteral("In "));  // nothing twice
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    struct Field {
        const char* Name;
        const char* Type;
        int Length;
        const char* Long;
    };
    // Names are "%", the prefix and the macro name; the long names put "In " before the
    // description. A length of -1 means the length is not compared.
    const std::vector<Field> expected = {{"%X_A", "C", 254, "In Alpha"},
                                         {"%X_B", "C", 254, "In Beta"},
                                         {"%X_C", "N", -1, "In Gamma"},
                                         {"%X_C_UNIT", "C", 60, "In Gamma Measurement unit"},
                                         {"%X_T", "C", 254, "In Soil"}};
    // Stops the test on a wrong count, since the loop below indexes the expected list by field
    // number.
    ASSERT_EQ(fields->Count(), int(expected.size()));
    for (int i = 0; i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        EXPECT_EQ(f->Field_Name(), QString::fromUtf8(expected[i].Name));
        EXPECT_EQ(f->Field_Type(), QString::fromUtf8(expected[i].Type)) << expected[i].Name;
        if (expected[i].Length >= 0) EXPECT_EQ(f->Field_Len(), expected[i].Length) << expected[i].Name;
        EXPECT_EQ(f->Field_Long(), QString::fromUtf8(expected[i].Long)) << expected[i].Name;
    }
    const TYClass_FieldDef* gamma = fields->Field(2);
    EXPECT_TRUE(gamma->MesParamNegativeAllowed());
    EXPECT_EQ(gamma->Field_Unit(), QStringLiteral("kPa"));
    EXPECT_EQ(gamma->Field_Fmt(), QStringLiteral("20.1"));

    auto record = TY_Quarvo::CreateRoot<TYClass_Record>();
    // Structure and prefix are the ones the fields were made with, so the record's positions 2 to
    // 4 are gamma, its unit and the soil text.
    set->AddToRecord(record.get(), structure.get(), QStringLiteral("X_"));
    EXPECT_EQ(record->GetValue(2), QStringLiteral("3.0"));
    EXPECT_EQ(record->GetValue(3), QStringLiteral("kPa"));
    EXPECT_EQ(record->GetValue(4), QStringLiteral("sand"));

    // A section collection writes one record per section.
    auto sections = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValuesCollection>();
    sections->AddSection()->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    sections->AddSection()->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    // Only the second section differs, which shows that record 1 really comes from section 1.
    ValueOf(*sections->SectionAt(1), C)->SetInputValue(QStringLiteral("9.0"));
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    sections->SectionAt(0)->AddToStructure(table->GetTableStructure(), QString(), QString());
    sections->AddToTable(table.get(), QString());
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(1)->GetValue(table->FindFieldIndex(QStringLiteral("%C"))),
              QStringLiteral("9.0"));
}

// The stored form of a set, pinned: the file beside the test holds these
// bytes, the seed of the values' fuzz target too.
TEST_F(InputPropertiesValues, StoredFormIsPinned)
{
    // Built by hand with fixed property GUIDs and no configuration, so the bytes do not depend on
    // the fixture's properties.
    auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    auto add = [&](const char* Guid, TInputPropertyVariationType Type) {
        auto* v = set->AddClassToCollection<TYClass_InputPropertyValue>();
        v->SetPropertyGUID(QString::fromLatin1(Guid));
        v->SetVariationType(Type);
        return v;
    };
    add("{00000000-0000-0000-0000-000000000001}", ipnt_constant)->SetInputValue(QStringLiteral("2.50"));
    TYClass_InputPropertyValue* list = add("{00000000-0000-0000-0000-000000000002}", ipnt_list);
    // The blank part between the commas is deliberate: the list is stored as typed, not tidied up.
    list->SetInputValueList(QStringLiteral("1, ,2"));
    list->SetMorvelUnitGUID(KPa);
    list->SetUseInAnalysisName(true);
    TYClass_InputPropertyValue* range = add("{00000000-0000-0000-0000-000000000003}", ipnt_increment);
    range->SetIncrementStart(0), range->SetIncrementEnd(1), range->SetIncrement(0.1);
    range->SetAutomaticValue(true);
    const QByteArray bytes = QuarvoStreamBytes(*set);
    // Compared as hex so that a mismatch can be read; the message prints the current bytes in
    // full.
    EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/values_sample.hex")).toHex(),
              bytes.toHex())
        << "values_sample.hex should hold " << bytes.toHex().constData();
    auto loaded = QuarvoLoadedFromBytes<TYClass_InputPropertiesValues>(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(set.get()));
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(loaded->ValueAt(1)->InputValueList(), QStringLiteral("1, ,2"));
    // Exact equality on purpose: 0.1 has no exact binary form, so a step rounded on its way
    // through the stream would fail here.
    EXPECT_EQ(loaded->ValueAt(2)->Increment(), 0.1);
}

TEST_F(InputPropertiesValues, NamesOfSetsAndSections)
{
    auto set = PreparedSet();
    EXPECT_EQ(set->GetUserClassName(), QStringLiteral("Input parameters"));
    auto sections = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValuesCollection>();
    EXPECT_EQ(sections->GetUserClassName(), QStringLiteral("untitled"));
    TYClass_InputPropertiesValues* section = sections->AddSection();
    section->PrepareFromConfig(Config->Properties(), nullptr, {}, QString());
    ValueOf(*section, B)->SetVariationType(ipnt_list);
    ValueOf(*section, C)->SetVariationType(ipnt_increment);
    // Inside a collection a section is named after its values. A constant shows its number, a list
    // or a range only a word, so the name does not grow with the entries.
    EXPECT_EQ(section->GetUserClassName(), QStringLiteral("Alpha = 1.0, Beta = values, Gamma = range"));
    ValueOf(*section, A)->SetAutomaticValue(true);
    ValueOf(*section, B)->SetVariationType(ipnt_novalue);
    // The automatic flag takes precedence over the constant 1.0 that A showed before.
    EXPECT_EQ(section->GetUserClassName(), QStringLiteral("Alpha = auto, Beta = noValue, Gamma = range"));
    EXPECT_TRUE(section->HorizontalInputProperties());
}

}  // namespace
