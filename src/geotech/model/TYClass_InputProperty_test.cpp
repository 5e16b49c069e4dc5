/*
 * Checks how an input property's definitions validate, look things up and describe themselves,
 * using small configurations built in memory by the fixture. Tests start from a property in
 * Config, or from a root object with no configuration above it, change one aspect through setters
 * and compare the visible result. Validation is read through one helper that turns a passed check
 * into an empty string, so expected messages and acceptance share one comparison. Several tests
 * switch the property type on the same object, because a numeric or text definition obeys its
 * rules only while the property has that type. GUIDs are at times set in lower case, so lookups
 * that respect case would fail here.
 */
#include "geotech/model/TYClass_InputProperty.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDef.h"
#include "geotech/model/GeotechTestSupport.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"

namespace {

using namespace GeotechTest;

class InputPropertyDefinitions : public GeotechFixture {
protected:
    // Returns the message left by the failed rule, or an empty string when the definition passes.
    // The definition is handed in both as the object asked and as the class to check. Since the
    // first failing rule ends the check, a test sees one message even when several rules are
    // broken.
    static QString Invalid(TY_Quarvo& Definition)
    {
        TTY_ValidInfo info;
        return Definition.ClassIsValid(&Definition, info) ? QString() : info.ErrorMessage;
    }
};

// The configuration editor's rules for a numeric definition, first failing
// rule first.
TEST_F(InputPropertyDefinitions, NumericDefinitionRules)
{
    // The texts are compared letter by letter, wording included, so a change to a message in the
    // resources has to be repeated here.
    const QString range = QStringLiteral("The maximum cannot be smaller or equal than the minimum!");
    const QString variant = QStringLiteral("There must be at least one input variant be selected.");
    const QString notAllowed = QStringLiteral("An not allowed entry variant can not be set as the default.");
    const QString statistics = QStringLiteral("Statistics types should be specified.");
    struct Case {
        const char* Name;
        // Set receives a freshly added definition and changes just what the case is about;
        // whatever it leaves alone keeps its initial value.
        std::function<void(TYClass_InputPropertyNumeric&)> Set;
        QString Message;
    };
    // Equal limits are judged by value: 0 and 0 stand for no range and pass, while 5 and 5 are a
    // range without width and fail. Automatic input alone does not count as a variant, but no
    // value alone does.
    const std::vector<Case> cases = {
        {"new definition", [](auto&) {}, QString()},
        {"min = max = 0: no range", [](auto& n) { n.SetMinValue(0), n.SetMaxValue(0); }, QString()},
        {"min = max = 5", [](auto& n) { n.SetMinValue(5), n.SetMaxValue(5); }, range},
        {"min above max", [](auto& n) { n.SetMinValue(6), n.SetMaxValue(5); }, range},
        {"only automatic", [](auto& n) { n.SetAllowInputTypeConstant(false), n.SetAllowInputTypeAuto(true); },
         variant},
        {"only no value",
         [](auto& n) {
             // The default moves together with the permission. Once constant input is off, the
             // default has to name the variant that is left, or the rule about defaults that are
             // not allowed could answer instead.
             n.SetAllowInputTypeConstant(false), n.SetAllowInputTypeNoValue(true),
                 n.SetDefaultInputType(ipnt_novalue);
         },
         QString()},
        {"default list not allowed", [](auto& n) { n.SetDefaultInputType(ipnt_list); }, notAllowed},
        {"default auto not allowed", [](auto& n) { n.SetDefaultInputType(ipnt_auto); }, notAllowed},
        {"default the pick-all request", [](auto& n) { n.SetDefaultInputType(ipnt_listAllButton); },
         notAllowed},
        {"statistic without types", [](auto& n) { n.SetAllowInputTypeStatistic(true); }, statistics},
        {"statistic with types",
         [](auto& n) { n.SetAllowInputTypeStatistic(true), n.SetStatisticTypes(QStringLiteral("mean")); },
         QString()},
    };
    for (const Case& c : cases) {
        // From the defaults of a new definition.
        TYClass_InputProperty* p = Config->Properties()->AddProperty();
        c.Set(*p->NumericDefinitions());
        EXPECT_EQ(Invalid(*p->NumericDefinitions()), c.Message) << c.Name;
        // The rules apply only to a numeric property.
        p->SetPropertyType(iptp_text);
        // The definition still holds the same settings that may have failed a moment ago. An empty
        // answer shows that the property type is asked before the rules.
        EXPECT_EQ(Invalid(*p->NumericDefinitions()), QString()) << c.Name;
    }
}

// The text rules differ from the numeric ones in two places: automatic is accepted as the default
// without being allowed, and no value alone is not enough as an input variant.
TEST_F(InputPropertyDefinitions, TextDefinitionRules)
{
    TYClass_InputProperty* p = Text("T", "Text");
    TYClass_InputPropertyString* s = p->StringDefinitions();
    EXPECT_EQ(Invalid(*s), QString());
    s->SetDefaultInputType(ipnt_auto);  // passes the default rule
    EXPECT_EQ(Invalid(*s), QString());
    s->SetDefaultInputType(ipnt_list);
    // The default stays on list while list is switched off, which is what triggers the message
    // about the default.
    s->SetAllowInputTypeList(false);
    EXPECT_EQ(Invalid(*s), QStringLiteral("An not allowed entry variant can not be set as the default."));
    s->SetAllowInputTypeConstant(false);
    // Now constant and list are both off and only no value is on. The default is still a list that
    // is not allowed, yet the message about missing variants comes back, so that rule is tested
    // before the default rule.
    s->SetAllowInputTypeNoValue(true);
    EXPECT_EQ(Invalid(*s), QStringLiteral("There must be at least one input variant be selected."));
    p->SetPropertyType(iptp_numeric);
    EXPECT_EQ(Invalid(*s), QString());
}

// A warning range equal to the valid range, reaching outside it, or of
// zero width is none.
TEST_F(InputPropertyDefinitions, WarningRange)
{
    struct Case {
        double Min, Max, MinW, MaxW;
        bool Warning;
    };
    // With a valid range of 0..50, 20..40 lies inside and counts. -1..40 leaves it at the bottom
    // and 20..51 at the top, so neither counts. 0..40 shares one limit with the valid range and
    // still counts, because only equality at both ends cancels it. The last case has no valid
    // range at all.
    for (const Case& c : {Case{0, 50, 20, 40, true}, Case{0, 50, 0, 50, false}, Case{0, 50, -1, 40, false},
                          Case{0, 50, 20, 51, false}, Case{0, 50, 30, 30, false}, Case{0, 50, 0, 40, true},
                          Case{0, 0, 0, 0, false}}) {
        // The definition stands alone without a property, so the answer has to come from its own
        // four limits.
        auto n = TY_Quarvo::CreateRoot<TYClass_InputPropertyNumeric>();
        n->SetMinValue(c.Min), n->SetMaxValue(c.Max), n->SetMinValueWarning(c.MinW),
            n->SetMaxValueWarning(c.MaxW);
        EXPECT_EQ(n->HasWarningRange(), c.Warning) << c.MinW << ".." << c.MaxW;
    }
}

// The numeric definition of a unit and the unit of a unit system: the main
// definition when it matches, else the first alternative that does, else
// the main definition.
TEST_F(InputPropertyDefinitions, DefinitionsPerUnitAndUnitSystem)
{
    TYClass_InputProperty* p = Numeric("C", "Cohesion", 1, 10, KPa);
    TYClass_InputPropertyNumeric* main = p->NumericDefinitions();
    main->SetPropertyUnitSystemGUIDs(SystemSI);
    TYClass_InputPropertyNumeric* mpa = p->NumericsDefinitions()->AddNumeric();
    mpa->SetPropertyUnitGUID(MPa);
    // The list starts with an empty part and blanks, and its GUID is in lower case. The lookups
    // below therefore have to trim the parts and ignore case to find it.
    mpa->SetPropertyUnitSystemGUIDs(QStringLiteral(" , ") + SystemMPa.toLower());
    TYClass_InputPropertyNumeric* second = p->NumericsDefinitions()->AddNumeric();
    // This alternative has the same unit and unit system as the one before it, so the results
    // below can tell whether the first match wins.
    second->SetPropertyUnitGUID(MPa);
    second->SetPropertyUnitSystemGUIDs(SystemMPa);

    EXPECT_EQ(p->MorvelNumericDef(KPa), main);
    EXPECT_EQ(p->MorvelNumericDef(MPa.toLower()), mpa);
    // An empty unit and a unit that no definition carries both end at the main definition, so a
    // caller gets a usable pointer instead of null.
    EXPECT_EQ(p->MorvelNumericDef(QString()), main);
    EXPECT_EQ(p->MorvelNumericDef(Metre), main);
    EXPECT_EQ(p->FindUnitGUID(SystemSI), KPa);
    EXPECT_EQ(p->FindUnitGUID(SystemMPa), MPa);
    // A unit system that is not listed anywhere yields the unit of the main definition, here kPa.
    EXPECT_EQ(p->FindUnitGUID(QStringLiteral("{00000000-0000-0000-0000-000000000000}")), KPa);
    EXPECT_TRUE(mpa->HasMorvelUnitSystemGUID(SystemMPa));
    // The stored list contains an empty part before its comma. Asking for an empty GUID must not
    // match that part.
    EXPECT_FALSE(mpa->HasMorvelUnitSystemGUID(QString()));
    EXPECT_TRUE(p->HasNumericUnit());
    // The unit stays stored when the type changes; it just stops counting for a text property.
    p->SetPropertyType(iptp_text);
    EXPECT_FALSE(p->HasNumericUnit());

    // Names: the unit's short name when it exists; the alternatives list
    // the main definition first and can delete only their own.
    EXPECT_EQ(main->GetUserClassName(), QStringLiteral("Numeric[kPa]"));
    // No unit has this GUID, so there is no short name to show and the brackets disappear as well.
    main->SetPropertyUnitGUID(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    EXPECT_EQ(main->GetUserClassName(), QStringLiteral("Numeric"));
    // The main definition appears in the list but belongs to the property itself. Deleting it
    // through the list would take away the definition that the lookups fall back to.
    EXPECT_FALSE(p->NumericsDefinitions()->EnableDeleteCollectionItem(main));
    EXPECT_TRUE(p->NumericsDefinitions()->EnableDeleteCollectionItem(mpa));
    auto collector = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    p->NumericsDefinitions()->ListViewUI_AddClasses(collector.get());
    // Three entries: the main definition and the two alternatives added above.
    ASSERT_EQ(collector->Count(), 3);
    EXPECT_EQ(collector->At(0), main);
    EXPECT_EQ(main->GetHelpClassID(0), 6715);
    EXPECT_EQ(p->GetHelpClassID(0), 6714);
}

TEST_F(InputPropertyDefinitions, AutomaticTypesFromTheSummaryReferences)
{
    const QString a = QStringLiteral("{A0000000-0000-0000-0000-000000000000}");
    const QString b = QStringLiteral("{B0000000-0000-0000-0000-000000000000}");
    const QString c = QStringLiteral("{C0000000-0000-0000-0000-000000000000}");
    const QString d = QStringLiteral("{D0000000-0000-0000-0000-000000000000}");
    auto refs = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    for (const QString& guid : {a, b, c, d})
        refs->AddRef()->SetGUID(guid);
    auto summary = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    auto add = [&](const QString& Guid, bool Allow) {
        TYClass_InputPropertyRef* r = summary->AddRef();
        // Lower case here against upper case in refs: the two sides must be matched without regard
        // to case.
        r->SetGUID(Guid.toLower());
        r->SetAllowAutomaticValue(Allow);
    };
    // The summary may name one GUID several times, and the result combines the entries: true and
    // true give all, true and false give mixed, false and false give without. A GUID with no entry
    // is treated like one that nobody allows.
    add(a, true), add(a, true);    // all allow
    add(b, true), add(b, false);   // some allow
    add(c, false), add(c, false);  // none allows; d is not referenced
    refs->CalculateAutomaticType(summary.get());
    EXPECT_EQ(refs->RefAt(0)->CurrentAutomaticType, prautot_all);
    EXPECT_EQ(refs->RefAt(1)->CurrentAutomaticType, prautot_mixed);
    EXPECT_EQ(refs->RefAt(2)->CurrentAutomaticType, prautot_without);
    EXPECT_EQ(refs->RefAt(3)->CurrentAutomaticType, prautot_without);
    // One reference at all or mixed is enough to show the check box.
    EXPECT_TRUE(refs->ShouldShowAutoCheckBox);

    auto unmatched = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    unmatched->AddRef()->SetGUID(d);
    // The second run uses the same references, whose first three have no entry in this summary.
    // Their earlier results must be overwritten, not kept, and the check box flag has to fall back
    // to false.
    refs->CalculateAutomaticType(unmatched.get());
    for (int i = 0; i < refs->Count(); ++i)
        EXPECT_EQ(refs->RefAt(i)->CurrentAutomaticType, prautot_without);
    EXPECT_FALSE(refs->ShouldShowAutoCheckBox);
    EXPECT_EQ(refs->GetUserClassName(), QStringLiteral("linked input parameters"));
}

TEST_F(InputPropertyDefinitions, ReferencesFindTheirPropertyOnlyInsideTheConfiguration)
{
    TYClass_InputProperty* phi = Numeric("PHI", "Friction angle");
    // The reference stores only a GUID. It reaches the property through the configuration above
    // it, which is why the one created as a root below gets null and an empty name from the same
    // GUID.
    TYClass_InputPropertyRef* ref = Config->Refs()->AddRef();
    ref->SetGUID(phi->PropertyGUID().toLower());
    EXPECT_EQ(ref->GetMorvelInputProperty(), phi);
    EXPECT_EQ(ref->GetUserClassName(), QStringLiteral("PHI"));
    auto outside = TY_Quarvo::CreateRoot<TYClass_InputPropertyRef>();
    outside->SetGUID(phi->PropertyGUID());
    EXPECT_EQ(outside->GetMorvelInputProperty(), nullptr);
    EXPECT_EQ(outside->GetUserClassName(), QString());
}

// The tree shows the definition of the property's type (the numeric one
// with its field), always the dependencies; the alternatives of a unit
// follow the main numeric definition.
TEST_F(InputPropertyDefinitions, TreeChildrenFollowThePropertyType)
{
    TYClass_InputProperty* p = Numeric("C", "Cohesion", 1, 0, KPa);
    p->NumericsDefinitions()->AddNumeric()->SetPropertyUnitGUID(MPa);
    struct Case {
        TInputPropertyType Type;
        QStringList Children;
    };
    // One property runs through four types, so nodes of a former type must not linger. Date has no
    // definition of its own and is left with the dependencies; the display unit appears under the
    // numeric type alone.
    for (const Case& c :
         {Case{iptp_numeric, {"Numeric", "Display unit", "Dependencies"}},
          Case{iptp_text, {"Alphanumeric", "Dependencies"}},
          Case{iptp_filename, {"File name", "Dependencies"}}, Case{iptp_date, {"Dependencies"}}}) {
        p->SetPropertyType(c.Type);
        // The handler lives for one round, while the property outlives it. The connections are
        // cleared at the end of the round so that the property does not keep pointing to a
        // destroyed tree.
        RecordingTreeHandler tree;
        p->TreeViewUI_AddRootClassNode(&tree);
        p->TreeViewUI_CreateChildNodes();
        EXPECT_EQ(tree.ChildCaptions(p->TreeViewUI_TreeNode()), c.Children) << int(c.Type);
        p->TreeViewUI_ClearConnection();
        p->TreeViewUI_ClearChildsConnection();
    }
    RecordingTreeHandler tree;
    p->NumericsDefinitions()->TreeViewUI_AddRootClassNode(&tree);
    p->NumericsDefinitions()->TreeViewUI_CreateChildNodes();
    EXPECT_EQ(tree.ChildCaptions(p->NumericsDefinitions()->TreeViewUI_TreeNode()),
              (QStringList{"Numeric[kPa]", "Numeric[MPa]"}));
    p->NumericsDefinitions()->TreeViewUI_ClearConnection();
    p->NumericsDefinitions()->TreeViewUI_ClearChildsConnection();
    // The main definition was shown among the alternatives but is not part of that collection, so
    // its connection is cleared separately.
    p->NumericDefinitions()->TreeViewUI_ClearConnection();
}

// Parameter groups are kept by GUID: a member that was deleted drops out.
TEST_F(InputPropertyDefinitions, ParameterGroupMembers)
{
    TYClass_InputProperty* head = Numeric("B", "Width");
    TYClass_InputProperty* l = Numeric("L", "Length");
    TYClass_InputProperty* h = Numeric("H", "Height");
    auto members = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    // H goes in before L although L was created first. The expected \"H,L\" shows that the group
    // keeps the order of the selection, not the order of the properties.
    members->AddClassCopyToCollection(h);
    members->AddClassCopyToCollection(l);
    head->SetEditParameterGroup(true);
    head->SetCurrentParameterGroupParams(members.get());
    EXPECT_EQ(head->ParameterGroupParams(), h->PropertyGUID() + QLatin1Char(',') + l->PropertyGUID());
    EXPECT_EQ(head->GetCurrentParameterGroupParamsNames(), QStringLiteral("H,L"));
    // This destroys the property, so h must not be used afterwards. The group needs no call of its
    // own to notice; the names are resolved against the properties that still exist.
    Config->Properties()->FreeI(h);
    EXPECT_EQ(head->GetCurrentParameterGroupParamsNames(), QStringLiteral("L"));
    auto current = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    head->GetCurrentParameterGroupParams(current.get());
    ASSERT_EQ(current->Count(), 1);
    auto possible = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    head->GetPossibleParameterGroupParams(possible.get());
    EXPECT_EQ(possible->Count(), 1);  // every other property: L
}

TEST_F(InputPropertyDefinitions, FieldDefinitionShowsTheUnit)
{
    TYClass_InputProperty* p = Numeric("C", "Cohesion", 3, 0, KPa);
    // Units are written into the field definitions by this pass over the properties, which has to
    // run before the unit is read.
    Config->Properties()->PrepareUnitFieldDef();
    EXPECT_EQ(p->FieldDef()->Field_Unit(), QStringLiteral("kPa"));
    // The 3 given to Numeric returns as the digits after the point.
    EXPECT_EQ(p->FieldDef()->Field_Fmt(), QStringLiteral("20.3"));
    EXPECT_TRUE(p->FieldDef()->IsDouble());
    TYClass_InputProperty* none = Numeric("N", "No unit");
    // A unit text is planted first to show that a property without a unit leaves the field's text
    // alone instead of blanking it.
    none->FieldDef()->SetField_Unit(QStringLiteral("kept"));
    none->InitializeFieldDefUnit();
    EXPECT_EQ(none->FieldDef()->Field_Unit(), QStringLiteral("kept"));
}

// The dictionary of a text property is named after the property; its
// language is 9 inside the configuration and 1 elsewhere.
TEST_F(InputPropertyDefinitions, DictionaryDescriptionNamesTheProperty)
{
    auto loose = TY_Quarvo::CreateRoot<TYClass_InputProperty>();
    loose->SetDescription(QStringLiteral("Soil"));
    const TYClass_DictionaryDescription* d = loose->StringDefinitions()->Dictionary()->Description();
    EXPECT_EQ(d->Descriptor(), loose->PropertyGUID());
    EXPECT_EQ(d->ClassLanguage(), 1);

    TYClass_InputProperty* inside = Text("S", "Soil");
    // The property goes through its stored bytes and returns as a copy. This shows that the
    // dictionary description still follows its property after loading and copying, not just after
    // normal creation.
    auto loaded = QuarvoLoadedFromBytes<TYClass_InputProperty>(QuarvoStreamBytes(*inside));
    Config->Properties()->FreeI(inside);
    // The old object was freed on the line above, so the pointer is set anew to the copy held by
    // the configuration.
    inside =
        static_cast<TYClass_InputProperty*>(Config->Properties()->AddClassCopyToCollection(loaded.get()));
    // The language is set to 0 beforehand, so the 9 expected below can only come from the prepare
    // call.
    inside->StringDefinitions()->Dictionary()->Description()->SetClassLanguage(0);
    inside->StringDefinitions()->PrepareDictionaryDescription();
    EXPECT_EQ(inside->StringDefinitions()->Dictionary()->Description()->DisplayName(),
              QStringLiteral("Soil"));
    EXPECT_EQ(inside->StringDefinitions()->Dictionary()->Description()->ClassLanguage(), 9);
}

}  // namespace
