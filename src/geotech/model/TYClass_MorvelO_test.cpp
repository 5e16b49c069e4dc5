// The objects that choose from the configuration: the analyses and model
// norms of a ground mass or foundation, ground units and their depths, the
// foundation's migration and its spudcan preview.

#include "core/TY_ClassRegistry.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>

using namespace MorvelTest;

namespace {

// A definition with models, each with norms "<model>/<n>" (n from 1).
TYClass_Morvel_Analyse* AddDefinition(TYClass_Morvel_Config& Config, const QString& GUID,
                                      std::initializer_list<std::pair<QString, int>> Models)
{
    // The GUID doubles as the name, so a message that names an analysis shows its GUID; the
    // dependency test relies on this. The pointer returned is owned by Config and must not be used
    // after another configuration is installed.
    TYClass_Morvel_Analyse* a = Config.Morvel_Analyses()->AddAnalyse();
    a->SetGUID(GUID);
    a->SetName(GUID);
    for (const auto& [model, norms] : Models) {
        TYClass_Morvel_Analyse_Model* m = a->Models()->AddModel();
        m->SetGUID(model);
        m->SetModelName(QStringLiteral("Model ") + model);
        for (int i = 1; i <= norms; ++i) {
            TYClass_Morvel_Analyse_Norm* n = m->Morvel_Norms()->AddNorm();
            n->SetGUID(model + QLatin1Char('/') + QString::number(i));
            n->SetName(QStringLiteral("N") + QString::number(i));
            // Norm 1 is the only default of its model, so a freshly prepared choice for "{M1}"
            // reads "{M1}/1" however many norms the model has. A norm count of 0 gives a model
            // without norms.
            n->SetUseAsDefault(i == 1);
        }
    }
    return a;
}

// Behaviours (code, display order) under every norm of the definition.
void AllowBehaviours(TYClass_Morvel_Analyse& Definition,
                     std::initializer_list<std::pair<const char*, int>> Codes)
{
    // Walks the norms present at the time of the call, so the definition must be complete first; a
    // norm added later gets none of these behaviours.
    for (int m = 0; m < Definition.Models()->Count(); ++m) {
        TYClass_Morvel_Analyse_Norms* norms = Definition.Models()->ModelAt(m)->Morvel_Norms();
        for (int n = 0; n < norms->Count(); ++n)
            for (const auto& [code, order] : Codes) {
                auto* b = norms->NormAt(n)->GroundModel()->GroundBehaviours()->AddBehaviour();
                b->SetGBehaviourCode(QString::fromLatin1(code));
                b->SetDisplayOrder(qint16(order));
            }
    }
}

// The bottoms from the surface down, as plain numbers for EXPECT_EQ. That comparison is exact, so
// the tests keep to depths a double holds exactly, such as 4.5 and 6.5.
QList<double> Bottoms(const TYClass_MorvelO_GroundUnits& Units)
{
    QList<double> b;
    for (int i = 0; i < Units.Count(); ++i)
        b.append(Units.UnitAt(i)->Bottom());
    return b;
}

// A stored foundation of an older program: no analyses child.
#define OldFoundation_ITEMS(X)                                                                               \
    X(VALUE, 2, TY_PropertyString, String, GUID, SetGUID, "")                                                \
    X(VALUE, 5, TY_PropertyString, String, FoundationTypeGUID, SetFoundationTypeGUID, "")
// Written in place of a TYClass_MorvelO_Foundation and then loaded as one: its stream holds a GUID
// and a foundation type but no analyses. That differs from a present but empty list, and the
// migration depends on the difference.
class OldFoundation : public TY_Quarvo {
    QUARVO_CLASS(OldFoundation, TY_Quarvo)
    QUARVO_ITEMS(OldFoundation)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(OldFoundation)
QUARVO_ITEMS_IMPL(OldFoundation)

template <class T, class S>
QuarvoPtr<T> Reloaded(S& Source)
{
    // A round trip through a stream, which runs the load steps on a new object and leaves Source
    // as it was. T may differ from S, which is how an OldFoundation comes back as a current
    // foundation. The caller owns the result, and pointers taken from inside it last only as long
    // as it does.
    TQuarvoStream stream;
    Source.SaveQuarvoClassToStream(stream);
    // Saving leaves the position at the end of what was written; without going back to the start,
    // loading would find nothing to read.
    stream.SetPosition(0);
    auto loaded = TY_Quarvo::CreateRoot<T>();
    loaded->LoadQuarvoClassFromStream(stream);
    return loaded;
}

}  // namespace

using MorvelModelNorms = MorvelFixture;

TEST_F(MorvelModelNorms, LoadingBringsTheModelNormsInLineWithTheDefinition)
{
    // The definition offers "{M1}" and the successor model, in that order. The stored choice below
    // disagrees with it in model, norm and order, and loading has to settle the three.
    TYClass_Morvel_Analyse* d =
        AddDefinition(*Config, QStringLiteral("{A}"),
                      {{QStringLiteral("{M1}"), 2}, {MorvelGUID::RetiredModelSuccessor, 2}});
    Q_UNUSED(d);
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    TYClass_MorvelO_Analyse* a = mass->MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>();
    a->SetGUID(QStringLiteral("{A}"));
    TYClass_MorvelO_ModelNorms* norms = a->ModelNorms();
    // Writes the GUIDs as given, without preparing them against the definition, so that choices
    // the definition doesn't know can reach the stream.
    auto add = [&](const QString& Model, const QString& Norms) {
        auto* m = norms->AddClassToCollection<TYClass_MorvelO_ModelNorm>();
        m->SetModelGUID(Model);
        m->SetNormGUIDs(Norms);
    };
    // No definition has this model, so the whole entry goes, its norm with it; that is why two of
    // the three entries remain.
    add(QStringLiteral("{GONE}"), QStringLiteral("{GONE}/1"));
    // The norm already carries the successor's GUID, so only the model GUID has to change; "/2" is
    // not the default, which shows that the choice was carried over and not filled in anew.
    add(MorvelGUID::RetiredModel, MorvelGUID::RetiredModelSuccessor + QStringLiteral("/2"));
    // "{M1}" has two norms, so "/9" is unknown while "/2" and "/1" stay in their stored order. The
    // entry is stored last but comes back first, because the models follow the order of the
    // definition.
    add(QStringLiteral("{M1}"), QStringLiteral("{M1}/2,{M1}/9,{M1}/1"));
    auto loaded = Reloaded<TYClass_MorvelO_GroundMass>(*mass);
    const TYClass_MorvelO_ModelNorms* after = loaded->MorvelO_Analyses()->AnalyseAt(0)->ModelNorms();
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(after->Count(), 2);
    // The unknown norm went, the others kept their order.
    EXPECT_EQ(after->ModelNormAt(0)->ModelGUID(), u"{M1}");
    EXPECT_EQ(after->ModelNormAt(0)->NormGUIDs(), u"{M1}/2,{M1}/1");
    // The retired model handed its norms to its successor.
    EXPECT_EQ(after->ModelNormAt(1)->ModelGUID(), MorvelGUID::RetiredModelSuccessor);
    EXPECT_EQ(after->ModelNormAt(1)->NormGUIDs(), MorvelGUID::RetiredModelSuccessor + QStringLiteral("/2"));
    // A model the definition gained comes with its defaults at its place.
    TYClass_Morvel_Analyse_Model* gained = Config->FindAnalyse(QStringLiteral("{A}"))
                                               ->Models()
                                               ->InsertClassToCollection<TYClass_Morvel_Analyse_Model>(0);
    gained->SetGUID(QStringLiteral("{M0}"));
    // The mass doesn't choose this definition, so it must add nothing to the three model norms
    // expected below.
    AddDefinition(*Config, QStringLiteral("{unused}"), {});
    TYClass_Morvel_Analyse_Norm* n = gained->Morvel_Norms()->AddNorm();
    n->SetGUID(QStringLiteral("{M0}/1"));
    // The default flag is what gives the gained model its "{M0}/1" after loading.
    n->SetUseAsDefault(true);
    // Loads the mass that was already brought in line, so the one change to expect is the new
    // model at index 0.
    auto again = Reloaded<TYClass_MorvelO_GroundMass>(*loaded);
    const TYClass_MorvelO_ModelNorms* third = again->MorvelO_Analyses()->AnalyseAt(0)->ModelNorms();
    ASSERT_EQ(third->Count(), 3);
    EXPECT_EQ(third->ModelNormAt(0)->ModelGUID(), u"{M0}");
    EXPECT_EQ(third->ModelNormAt(0)->NormGUIDs(), u"{M0}/1");
}

TEST_F(MorvelModelNorms, TheNormsChosenCountTheVariationsAndShapeThePick)
{
    AddDefinition(*Config, QStringLiteral("{A}"), {{QStringLiteral("{M1}"), 3}, {QStringLiteral("{M2}"), 1}});
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    TYClass_MorvelO_Analyse* a = mass->MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>();
    a->SetGUID(QStringLiteral("{A}"));
    // Creates one model norm per model of the definition, each with its default norm: "{M1}/1" and
    // "{M2}/1".
    a->PrepareModelNorms(false);
    TYClass_MorvelO_ModelNorm* m1 = a->ModelNorms()->ModelNormAt(0);
    EXPECT_EQ(m1->NormGUIDs(), u"{M1}/1");
    m1->SetNormGUIDs(QStringLiteral("{M1}/1,{M1}/3"));
    // Setting the GUIDs is followed by preparing the pick, which turns to a list now that two
    // norms are chosen.
    m1->PrepareInputModelNorm();
    EXPECT_EQ(m1->InputModelNorm()->VariationType(), ipnt_list);
    // The counts of the models multiply: two norms for "{M1}" times one for "{M2}" gives 2.
    EXPECT_EQ(a->ModelNorms()->VariationCount(), 2);
    EXPECT_EQ(m1->GetUserClassName(), u"Model {M1} : N1,N3");
    // Inside a ground mass the pick says where it applies.
    EXPECT_EQ(m1->InputModelNorm()->PropertyDefinitions()->Description(),
              GetResString(8843) + QStringLiteral(" model {M1}"));
    a->ModelNorms()->ModelNormAt(1)->SetNormGUIDs(QString());
    EXPECT_EQ(a->ModelNorms()->VariationCount(), 0);
    EXPECT_EQ(a->ModelNorms()->ModelNormAt(1)->GetUserClassName(), u"Model {M2} : ???");

    // A norm exclusive for ground masses: offered alone, never in a list.
    Config->FindAnalyse(QStringLiteral("{A}"))
        ->Models()
        ->ModelAt(0)
        ->Morvel_Norms()
        ->NormAt(1)
        ->SetUseForExclusiveGroundModel(true);
    m1->SetNormGUIDs(QStringLiteral("{M1}/1"));
    // Returns the names offered for a constant or a list pick. The collection is made anew per
    // call, so answers don't add up, and the names are copied out before it is released.
    auto offered = [&](TInputPropertyVariationType Type) {
        auto items = TY_Quarvo::CreateRoot<TYClass_Morvel_Analyse_Norms>();
        m1->GetPossibleNormConfigs(items.get(), Type);
        QStringList names;
        for (int i = 0; i < items->Count(); ++i)
            names << items->NormAt(i)->Name();
        return names.join(QLatin1Char(','));
    };
    // NormAt(1) above is N2, as the index counts from 0. A constant pick still offers it, since it
    // then stands alone; a list leaves it out while N1 is chosen.
    EXPECT_EQ(offered(ipnt_constant), u"N1,N2,N3");
    EXPECT_EQ(offered(ipnt_list), u"N1,N3");
    // With the exclusive norm itself chosen the list turns round: it offers N2 and nothing that
    // could be combined with it.
    m1->SetNormGUIDs(QStringLiteral("{M1}/2"));
    EXPECT_EQ(offered(ipnt_list), u"N2");
    EXPECT_EQ(m1->ExclusiveNorms(), u"N2");
}

TEST_F(MorvelModelNorms, APrerequisiteComesInFrontAndCannotBeDeleted)
{
    AddDefinition(*Config, QStringLiteral("{A}"), {{QStringLiteral("{MA}"), 1}});
    TYClass_Morvel_Analyse* b = AddDefinition(*Config, QStringLiteral("{B}"), {{QStringLiteral("{MB}"), 1}});
    b->SetDependOnAnalysisGUID(QStringLiteral("{A}"));
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    TYClass_MorvelO_Analyses* list = mass->MorvelO_Analyses();
    // Only "{B}" is added by hand; "{A}" is brought in because "{B}" depends on it, and has to
    // stand before it.
    list->AddAnalyse(b);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->AnalyseAt(0)->GUID(), u"{A}");
    EXPECT_EQ(list->AnalyseAt(1)->GUID(), u"{B}");
    // The analysis brought in is prepared too, with the default norm of its model.
    EXPECT_EQ(list->AnalyseAt(0)->ModelNorms()->ModelNormAt(0)->NormGUIDs(), u"{MA}/1");
    QString message;
    EXPECT_FALSE(list->CanDeleteCollectionItem(list->AnalyseAt(0), message));
    // The refusal names the analysis to be deleted first, then the one that needs it.
    EXPECT_EQ(message, GetResStringFmt(4671, {QStringLiteral("{A}"), QStringLiteral("{B}")}));
    EXPECT_TRUE(list->CanDeleteCollectionItem(list->AnalyseAt(1), message));
    // The series of "{B}" is "{B}" together with its prerequisite, hence two entries.
    QList<TYClass_MorvelO_Analyse*> serie;
    list->GetAnalysisSerie(list->AnalyseAt(1), serie);
    EXPECT_EQ(serie.size(), 2);
}

TEST_F(MorvelModelNorms, ADependencyCycleEnds)
{
    TYClass_Morvel_Analyse* a = AddDefinition(*Config, QStringLiteral("{A}"), {{QStringLiteral("{MA}"), 1}});
    TYClass_Morvel_Analyse* b = AddDefinition(*Config, QStringLiteral("{B}"), {{QStringLiteral("{MB}"), 1}});
    TYClass_Morvel_Analyse* c = AddDefinition(*Config, QStringLiteral("{C}"), {{QStringLiteral("{MC}"), 1}});
    a->SetDependOnAnalysisGUID(QStringLiteral("{B}"));
    b->SetDependOnAnalysisGUID(QStringLiteral("{C}"));
    c->SetDependOnAnalysisGUID(QStringLiteral("{A}"));
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    TYClass_MorvelO_Analyses* list = mass->MorvelO_Analyses();
    // The chain runs A to B to C and back to A. Each prerequisite goes in front of the analysis
    // that needs it, giving C, B, A; C's own prerequisite is already in the list, and there the
    // adding ends.
    list->AddAnalyse(a);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->AnalyseAt(0)->GUID(), u"{C}");
    EXPECT_EQ(list->AnalyseAt(2)->GUID(), u"{A}");
    QList<TYClass_MorvelO_Analyse*> serie;
    // Following the dependencies from "{A}" must stop as well once it returns to its start, with
    // each of the three analyses in the series once.
    list->GetAnalysisSerie(list->AnalyseAt(2), serie);
    ASSERT_EQ(serie.size(), 3);
    EXPECT_EQ(serie[1]->GUID(), u"{B}");
}

using MorvelGroundUnits = MorvelFixture;

TEST_F(MorvelGroundUnits, UnitsMoveWithTheBottomAboveThem)
{
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    TYClass_MorvelO_GroundUnits* units = mass->MorvelO_GroundUnits();
    for (int i = 0; i < 3; ++i)
        units->AddUnit();
    EXPECT_EQ(Bottoms(*units), QList<double>({1, 2, 3}));
    // The unit goes from 2 to 4.5, so the one below moves by the same 2.5, from 3 to 5.5, and
    // keeps its thickness of 1.
    units->UnitAt(1)->SetBottom(4.5);
    EXPECT_EQ(Bottoms(*units), QList<double>({1, 4.5, 5.5}));
    // Inserted between: one thick, the deeper units one lower.
    units->InsertUnit(1);
    // The new unit ends at its top plus one, 1 + 1 = 2; 4.5 and 5.5 below it become 5.5 and 6.5.
    EXPECT_EQ(Bottoms(*units), QList<double>({1, 2, 5.5, 6.5}));
    // The second of three deleted: the third moves up by its thickness.
    units->DeleteUnit(3);
    // Deleting the deepest unit just before moved nothing and left 1, 2, 5.5. Lowering the second
    // by 1 takes the third to 6.5.
    units->UnitAt(1)->SetBottom(3);
    EXPECT_EQ(Bottoms(*units), QList<double>({1, 3, 6.5}));
    // The unit reaches from 1 to 3, so its thickness is 2 and the unit below rises from 6.5 to
    // 4.5.
    units->DeleteUnit(1);
    EXPECT_EQ(Bottoms(*units), QList<double>({1, 4.5}));
    // A unit stores no top of its own here: it is the bottom of the unit above, now 1.
    EXPECT_EQ(units->UnitAt(1)->Top(), 1);
    // Without recalculation only the unit itself changes.
    units->UnitAt(0)->FDoRecalc = false;
    // The second unit stays at 4.5 and so becomes thinner. The bottom variant still follows the
    // new value, as the flag only holds back the units below.
    units->UnitAt(0)->SetBottom(2);
    EXPECT_EQ(Bottoms(*units), QList<double>({2, 4.5}));
    EXPECT_EQ(units->UnitAt(0)->BottomVariant()->RealValue(), 2);
    // The top unit's bottom may not reach the surface.
    units->UnitAt(0)->PrepareInputBottomDepth();
    const TYClass_InputPropertyValue* top = units->UnitAt(0)->BottomVariant();
    // The limit is read for the unit of measurement the variant is in. The minimum of 0.1 keeps
    // the top unit from having no thickness.
    EXPECT_DOUBLE_EQ(top->PropertyDefinitions()->MorvelNumericDef(top->MorvelUnitGUID())->MinValue(), 0.1);
}

TEST_F(MorvelGroundUnits, OldBehaviourNamesLoadAsCodes)
{
    // Old words are matched whatever their case and become codes; a value that is already a code,
    // or one that is unknown, must come through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Drained", "f"}, {"frictional", "f"}, {"UNDRAINED", "c"}, {"Cohesive", "c"},
        {"rock", "r"},    {"f", "f"},          {"Other", "Other"},
    };
    for (const auto& [stored, code] : cases) {
        auto unit = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundUnit>();
        unit->SetGroundBehaviour(QString::fromLatin1(stored));
        // The ground type goes the other way from the behaviour: the code "S" is stored and the
        // name "Sand" is expected after loading.
        unit->SetGroundType(QStringLiteral("S"));
        // The unit is loaded as a root, without a ground mass above it, so its migration must not
        // depend on having a parent.
        auto loaded = Reloaded<TYClass_MorvelO_GroundUnit>(*unit);
        EXPECT_EQ(loaded->GroundBehaviour(), QString::fromLatin1(code)) << stored;
        EXPECT_EQ(loaded->GroundType(), u"Sand");
    }
}

TEST_F(MorvelGroundUnits, OnlyBehavioursEveryAnalysisAllowsAreOffered)
{
    // Adds the code "r" with its long text; the offered lists below hold long texts, while
    // SetGroundBehaviour takes codes.
    Config->DictionaryGroundBehaviour()->CODE_Add(QStringLiteral("r"), QStringLiteral("Rock"),
                                                  QStringLiteral("Rock"));
    TYClass_Morvel_Analyse* one =
        AddDefinition(*Config, QStringLiteral("{A}"), {{QStringLiteral("{MA}"), 1}});
    TYClass_Morvel_Analyse* two =
        AddDefinition(*Config, QStringLiteral("{B}"), {{QStringLiteral("{MB}"), 2}});
    // The first analysis allows three behaviours and the second lacks "f", so the intersection of
    // the two is "c" and "r".
    AllowBehaviours(*one, {{"f", 2}, {"c", 10}, {"r", 3}});
    AllowBehaviours(*two, {{"c", 10}, {"r", 3}});
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->AddUnit();
    QStringList offered;
    unit->GetPossibleBehaviours(offered);
    // Without an analysis nothing is offered, rather than the whole dictionary.
    EXPECT_TRUE(offered.isEmpty());
    mass->MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>()->SetGUID(QStringLiteral("{A}"));
    unit->GetPossibleBehaviours(offered);
    // The order's text decides: 10 before 2 before 3.
    EXPECT_EQ(offered, QStringList({"Cohesive", "Frictional", "Rock"}));
    mass->MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>()->SetGUID(QStringLiteral("{B}"));
    // Emptied first, so that entries of the previous answer can't mix with the new one.
    offered.clear();
    unit->GetPossibleBehaviours(offered);
    EXPECT_EQ(offered, QStringList({"Cohesive", "Rock"}));
    // "f" is in the dictionary and allowed by "{A}", but not by "{B}", and one analysis that
    // doesn't allow it is enough to rule it out.
    unit->SetGroundBehaviour(QStringLiteral("f"));
    EXPECT_FALSE(unit->HasPossibleBehaviour());
    unit->SetGroundBehaviour(QStringLiteral("c"));
    EXPECT_TRUE(unit->HasPossibleBehaviour());
    // A code the dictionary doesn't have is kept as it is; only its display name falls back to
    // "?".
    unit->SetGroundBehaviour(QStringLiteral("x"));
    EXPECT_EQ(unit->GroundBehaviourName(), u"?");
}

// Without the bottom-depth definition (a configuration file missing or
// damaged) a ground mass does not fail: it says why and opens read-only.
TEST_F(MorvelGroundUnits, AConfigurationWithoutTheBottomDefinitionLeavesTheMassReadOnly)
{
    auto mass = TY_Quarvo::CreateRoot<TYClass_MorvelO_GroundMass>();
    // The bottom-depth definition is needed per unit, so the mass gets one while the configuration
    // is still complete.
    mass->MorvelO_GroundUnits()->AddUnit();
    mass->PrepareProperties();
    EXPECT_FALSE(mass->ConfigurationIncomplete());
    // Replaces the configuration with an empty one; the mass keeps its unit and meets the gap at
    // its next preparation.
    Install(TY_Quarvo::CreateRoot<TYClass_Morvel_Config>());
    mass->PrepareProperties();
    EXPECT_TRUE(mass->ConfigurationIncomplete());
    // The mass keeps the text of error 5260, with the name of the definition it lacked, instead of
    // letting the exception through.
    EXPECT_EQ(mass->PrepareError(), GetResStringFmt(5260, {QStringLiteral("GMM_ZBOT")}));
    EXPECT_NO_THROW(Reloaded<TYClass_MorvelO_GroundMass>(*mass));
}

using MorvelFoundations = MorvelFixture;

TEST_F(MorvelFoundations, AnOldSpudcanGetsItsAnalysisWithThePresets)
{
    TYClass_Morvel_Analyse* spudcan = AddDefinition(*Config, MorvelGUID::Spudcan,
                                                    {{MorvelGUID::SpudcanPresetModel1, 1},
                                                     {MorvelGUID::SpudcanPresetModel2, 1},
                                                     {QStringLiteral("{M3}"), 1}});
    Q_UNUSED(spudcan);
    RegisterQuarvoClass(OldFoundation::QClass, 40902);
    auto old = TY_Quarvo::CreateRoot<OldFoundation>();
    old->SetFoundationTypeGUID(MorvelGUID::Spudcan);
    auto loaded = Reloaded<TYClass_MorvelO_Foundation>(*old);
    // Loading found no analyses in the stream and notes this in AnalysesAdded, which
    // PrepareOldSpudcans goes by.
    EXPECT_TRUE(loaded->AnalysesAdded);
    loaded->PrepareOldSpudcans();
    ASSERT_EQ(loaded->MorvelO_Analyses()->Count(), 1);
    const TYClass_MorvelO_ModelNorms* norms = loaded->MorvelO_Analyses()->AnalyseAt(0)->ModelNorms();
    ASSERT_EQ(norms->Count(), 3);
    EXPECT_EQ(norms->ModelNormAt(0)->NormGUIDs(), MorvelGUID::SpudcanPresetNorms1);
    EXPECT_EQ(norms->ModelNormAt(1)->NormGUIDs(), MorvelGUID::SpudcanPresetNorms2);
    // "{M3}/1" is marked as default, yet the migration leaves this model without a norm: only the
    // two preset models get a choice.
    EXPECT_EQ(norms->ModelNormAt(2)->NormGUIDs(), QString());
    // Stored with an empty list, it stays as it is.
    auto stored = Reloaded<TYClass_MorvelO_Foundation>(*TY_Quarvo::CreateRoot<TYClass_MorvelO_Foundation>());
    // Now a spudcan like the old one, but saved with its empty list. Loading it leaves the flag
    // unset, so the preparation adds no analysis and a list the user emptied stays empty.
    stored->SetFoundationTypeGUID(MorvelGUID::Spudcan);
    auto again = Reloaded<TYClass_MorvelO_Foundation>(*stored);
    EXPECT_FALSE(again->AnalysesAdded);
    again->PrepareOldSpudcans();
    EXPECT_EQ(again->MorvelO_Analyses()->Count(), 0);
}

TEST_F(MorvelFoundations, APredefinedFoundationFollowsTheDefinitionsAndIsAGenerator)
{
    TYClass_Morvel_FoundationType* strip = Config->FindFoundationType(MorvelDefault::Strip);
    // Being added to the collection of a foundation type is enough to give the foundation that
    // type's GUID and make it a generator.
    TYClass_MorvelO_Foundation* f = strip->PreDefinedFoundations()->AddFoundation();
    EXPECT_EQ(f->FoundationTypeGUID(), MorvelDefault::Strip);
    EXPECT_TRUE(f->IsGenerator());
    auto* a = f->MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>();
    a->SetGUID(MorvelDefault::BearingAnalysis);
    // An analysis whose definition the configuration doesn't have. It stays in the list but gets
    // no model norms.
    auto* deleted = f->MorvelO_Analyses()->AddClassToCollection<TYClass_MorvelO_Analyse>();
    deleted->SetGUID(QStringLiteral("{deleted}"));
    Config->Morvel_FoundationClasses()->PreparePreDefinedFoundations();
    ASSERT_EQ(a->ModelNorms()->Count(), 1);
    EXPECT_EQ(a->ModelNorms()->ModelNormAt(0)->NormGUIDs(), MorvelDefault::BearingCharacteristic);
    EXPECT_EQ(deleted->ModelNorms()->Count(), 0);
    // The strip's values under the chosen norm: width, depth and load.
    EXPECT_EQ(f->InputPropertiesValues()->Count(), 3);
    EXPECT_TRUE(f->InputPropertiesValues()->GetPropertyValueByGUID(MorvelDefault::Load));
    // A foundation made from the template keeps its values with a new GUID.
    Config->FoundationTemplate()->AssignClass(f);
    auto made = TY_Quarvo::CreateRoot<TYClass_MorvelO_Foundation>();
    // With CreateCopy false the new foundation takes its content from the template, including the
    // analysis without a definition, hence two analyses. The GUID must be its own, or two
    // foundations would share one identity.
    made->GObjectClassData_AfterCreate(false);
    EXPECT_EQ(made->FoundationTypeGUID(), MorvelDefault::Strip);
    EXPECT_EQ(made->MorvelO_Analyses()->Count(), 2);
    EXPECT_NE(made->GUID(), f->GUID());
    EXPECT_FALSE(made->GUID().isEmpty());
}

// The spudcan preview's geometry: the tip at the bottom, each section
// widening the profile upwards.
TEST_F(MorvelFoundations, TheSpudcanPreviewFollowsTheSections)
{
    // Not a number stands for a ratio that isn't given.
    const double nan = std::nan("");
    // Without sections the drawing falls back to a width of 3 and a height of 1, and has six lines
    // that don't belong to a section.
    const TMorvelSpudcanGeometry bare = SpudcanPreviewGeometry({}, false, QString(), nan);
    EXPECT_EQ(bare.D, 3);
    EXPECT_EQ(bare.H, 1);
    EXPECT_EQ(bare.Lines.size(), 6);

    // Each pair is a section's diameter and height, from the tip up. H is 1 + 2 + 3 = 6, and two
    // mirrored lines per section bring the count to 6 + 2 x 2 = 10.
    const TMorvelSpudcanGeometry g = SpudcanPreviewGeometry({{10, 2}, {6, 3}}, false, QString(), nan);
    EXPECT_EQ(g.D, 10);
    EXPECT_EQ(g.H, 6);
    // The centre line: half the diameter plus a margin of a fifth of it, 5 + 2 = 7. With the
    // margin on both sides the drawing is 14 wide.
    const double cx = 10.0 / 2 + 10.0 / 5;
    ASSERT_EQ(g.Lines.size(), 10);
    EXPECT_EQ(g.Lines[5], QLineF(0, 1, 2 * 2 + 10, 1));
    // y grows downwards, so the tip is at y = 6. The first section rises by 2 to y = 4 at a radius
    // of 5, and the second by 3 to y = 1 at a radius of 3, each starting where the one before
    // ended.
    EXPECT_EQ(g.Lines[6], QLineF(cx, 6, cx - 5, 4));
    EXPECT_EQ(g.Lines[7], QLineF(cx, 6, cx + 5, 4));
    EXPECT_EQ(g.Lines[8], QLineF(cx - 5, 4, cx - 3, 1));
    EXPECT_EQ(g.Lines[9], QLineF(cx + 5, 4, cx + 3, 1));
    EXPECT_EQ(g.World, QRectF(0, 0, 14, 6));

    // The footprint below, with the edit preview only.
    struct Case {
        const char* Shape;
        double Ratio;
        int Rectangles, Circles, Lines;
        double Length;
    };
    // Length is the diameter divided by the ratio, 10 / 2 = 5. A ratio of 0 is not divided by, and
    // a square needs none; both give 10. A triangle adds three lines to the ten, and an unknown
    // shape adds nothing. Case in the names doesn't matter.
    const Case cases[] = {
        {"Rectangular", 0, 1, 0, 10, 10}, {"rectangular", 2, 1, 0, 10, 5}, {"Square", nan, 1, 0, 10, 10},
        {"CIRCULAR", 1, 0, 1, 10, 10},    {"Triangular", 4, 0, 0, 13, 0},  {"unknown", 1, 0, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shape);
        const TMorvelSpudcanGeometry e =
            SpudcanPreviewGeometry({{10, 2}, {6, 3}}, true, QString::fromLatin1(c.Shape), c.Ratio);
        EXPECT_EQ(e.Rectangles.size(), c.Rectangles);
        EXPECT_EQ(e.Circles.size(), c.Circles);
        EXPECT_EQ(e.Lines.size(), c.Lines);
        // Length is compared for rectangles only. The footprint starts 1 below the tip, at y = 7,
        // and is centred under it.
        if (c.Rectangles) EXPECT_EQ(e.Rectangles[0], QRectF(cx - 5, 6 + 1, 10, c.Length));
        // Room for a footprint of the full diameter is kept whatever the shape: 6 + 1 + 10 = 17,
        // even where the rectangle is only 5 long or nothing is drawn.
        EXPECT_EQ(e.World, QRectF(0, 0, 14, 6 + 1 + 10));
    }
    // Drawn for a person to look at.
    QImage image(420, 300, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill the count of dark ones below would mean
    // nothing.
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read and the image is saved.
        QPainter painter(&image);
        DrawSpudcanPreview(painter, QRectF(10, 10, 195, 280), g);
        DrawSpudcanPreview(painter, QRectF(215, 10, 195, 280),
                           SpudcanPreviewGeometry({{10, 2}, {6, 3}}, true, QStringLiteral("Circular"), 1));
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // Shows that a fair amount was drawn, not that it is right: more than 500 of the 126000 pixels
    // must be darker than mid grey. The exact number may vary with line widths and smoothing.
    EXPECT_GT(dark, 500);
#ifdef QUARVO_BUILD_SCREENSHOTS
    // Saving doesn't create directories, so the folder is made first. The macro must be a string
    // literal, as it is joined to the file name at compile time.
    QDir().mkpath(QStringLiteral(QUARVO_BUILD_SCREENSHOTS));
    image.save(QStringLiteral(QUARVO_BUILD_SCREENSHOTS "/spudcan-preview.png"));
#endif
}
