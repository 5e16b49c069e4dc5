// The analysis definitions, foundation classes and workflow lists: look-ups,
// defaults, names of what a reference no longer finds.

#include "core/TY_ClassRegistry.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_Morvel_Workflow.h"

using namespace MorvelTest;

namespace {

// A norm with the flags in a model.
TYClass_Morvel_Analyse_Norm* AddNorm(TYClass_Morvel_Analyse_Model& Model, const char* GUID, bool Active,
                                     bool Default, const char* Name = "")
{
    // The norm joins the model's own list, and the flags are set one by one afterwards, so a test
    // can build each combination of active and default.
    TYClass_Morvel_Analyse_Norm* n = Model.Morvel_Norms()->AddNorm();
    n->SetGUID(QString::fromLatin1(GUID));
    n->SetName(QString::fromLatin1(Name));
    n->SetIsActive(Active);
    n->SetUseAsDefault(Default);
    return n;
}

// A stored norm of an older program: GUID and Name, no program name.
#define OldNorm_ITEMS(X)                                                                                     \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "")                                                \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "")
// The test saves with this class and loads with TYClass_Morvel_Analyse_Norm, so idents 1 and 2 and
// their string type have to agree with the norm's own GUID and Name items.
class OldNorm : public TY_Quarvo {
    QUARVO_CLASS(OldNorm, TY_Quarvo)
    QUARVO_ITEMS(OldNorm)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(OldNorm)
QUARVO_ITEMS_IMPL(OldNorm)

}  // namespace

using MorvelDefinitions = MorvelFixture;

// A norm counts only when both flags are set: g0 fails on Active and gx on Default, which leaves
// g1 and g2 in list order, joined by a bare comma.
TEST_F(MorvelDefinitions, DefaultNormsAreTheActiveDefaultsJoinedWithoutBlanks)
{
    auto model = TY_Quarvo::CreateRoot<TYClass_Morvel_Analyse_Model>();
    AddNorm(*model, "g1", true, true);
    AddNorm(*model, "g0", false, true);
    AddNorm(*model, "gx", true, false);
    AddNorm(*model, "g2", true, true);
    EXPECT_EQ(model->Morvel_Norms()->GetDefaultNorms(), u"g1,g2");
    // The only default norm here is inactive, so nothing is joined. QString treats null and empty
    // as equal, so either result passes.
    auto none = TY_Quarvo::CreateRoot<TYClass_Morvel_Analyse_Model>();
    AddNorm(*none, "g0", false, true);
    EXPECT_EQ(none->Morvel_Norms()->GetDefaultNorms(), QString());
}

TEST_F(MorvelDefinitions, ModelsAndNormsAreFoundByTheirGUIDAndTagName)
{
    const TYClass_Morvel_Analyse_Models* models =
        Config->FindAnalyse(MorvelDefault::BearingAnalysis)->Models();
    // The look-up returns the very object held at index 0, not a copy; a tag that belongs to no
    // model gives null.
    EXPECT_EQ(models->ModelByXMLTagName(QStringLiteral("VERIFICATION")), models->ModelAt(0));
    EXPECT_EQ(models->ModelByXMLTagName(QStringLiteral("verify")), nullptr);
    struct Case {
        QString Model, Norm, FoundationType;
        bool Valid;
        QString NormName;
    };
    // The norm's name is resolved independently of the verdict. An unknown model or norm hands the
    // norm GUID back as the name, while the last row finds both, reports "DA2" and is still
    // invalid because of its foundation type.
    const Case cases[] = {
        {QStringLiteral("{no model}"), MorvelDefault::BearingDA2, MorvelDefault::Strip, false,
         MorvelDefault::BearingDA2},
        {MorvelDefault::BearingModel, QStringLiteral("{no norm}"), MorvelDefault::Strip, false,
         QStringLiteral("{no norm}")},
        {MorvelDefault::BearingModel, MorvelDefault::BearingDA2, MorvelDefault::Strip, true,
         QStringLiteral("DA2")},
        {MorvelDefault::BearingModel, MorvelDefault::BearingDA2, QStringLiteral("{pile}"), false,
         QStringLiteral("DA2")},
    };
    for (const Case& c : cases) {
        // The old text must be gone after each call, which shows that the name is written even
        // when the answer is false.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(models->IsValidForNormAndFoundation(c.Model, c.Norm, name, c.FoundationType), c.Valid);
        EXPECT_EQ(name, c.NormName);
    }
    EXPECT_TRUE(models->IsValidModelNorm(MorvelDefault::BearingModel, MorvelDefault::BearingCharacteristic));
    // The norm has to belong to the given model; one that the bearing model does not hold is
    // refused.
    EXPECT_FALSE(models->IsValidModelNorm(MorvelDefault::BearingModel, MorvelDefault::SettlementDA2));
    EXPECT_TRUE(models->HasFoundationType(MorvelDefault::Circular));
    EXPECT_EQ(models->GetFirstFoundationClassGUID(), MorvelDefault::ShallowFoundations);
}

TEST_F(MorvelDefinitions, AStoredNormWithoutProgramNameTakesItsName)
{
    // An object record in a stream carries a class ID, so the helper class gets one before it is
    // saved.
    RegisterQuarvoClass(OldNorm::QClass, 40901);
    auto old = TY_Quarvo::CreateRoot<OldNorm>();
    old->SetGUID(QStringLiteral("{N}"));
    old->SetName(QStringLiteral("DA3"));
    TQuarvoStream stream;
    old->SaveQuarvoClassToStream(stream);
    // Saving leaves the position behind the written data; without going back to the start the load
    // would find nothing to read.
    stream.SetPosition(0);
    auto norm = TY_Quarvo::CreateRoot<TYClass_Morvel_Analyse_Norm>();
    norm->LoadQuarvoClassFromStream(stream);
    // The stream holds no program name, so the loaded norm answers with its Name, "DA3". It holds
    // no active flag either, and the norm still comes out active.
    EXPECT_EQ(norm->XMLName(), u"DA3");
    EXPECT_TRUE(norm->IsActive());
}

TEST_F(MorvelDefinitions, AReferenceToADeletedTypeIsNotDefined)
{
    // This list belongs to a norm and only refers to foundation types; the types themselves lie in
    // the foundation classes.
    TYClass_Morvel_Analyse_FD* types = Config->FindAnalyse(MorvelDefault::BearingAnalysis)
                                           ->Models()
                                           ->ModelAt(0)
                                           ->Morvel_Norms()
                                           ->NormAt(0)
                                           ->Foundations();
    // Checked before the deletion, so the change further down can only come from the missing type.
    EXPECT_EQ(types->TypeAt(0)->GetUserClassName(), u"Strip");
    TYClass_Morvel_FoundationTypes* all = Config->Morvel_FoundationClasses()->ClassAt(0)->FoundationTypes();
    // Deletes the first type of the first class. The norm's entry stays in its list, but its GUID
    // no longer leads anywhere, so it shows text 3469 and returns null instead of a dangling
    // pointer.
    all->AtFree(0);
    EXPECT_EQ(types->TypeAt(0)->GetUserClassName(), GetResString(3469));
    EXPECT_EQ(types->TypeAt(0)->GetFoundationType(), nullptr);
}

TEST_F(MorvelDefinitions, TheFirstClassHoldingATypeWins)
{
    // The fixture's configuration already has its predefined class at index 0, so the added class
    // is searched after it.
    TYClass_Morvel_FoundationClasses* classes = Config->Morvel_FoundationClasses();
    TYClass_Morvel_FoundationClass* second = classes->AddFoundationClass();
    TYClass_Morvel_FoundationType* pile = second->FoundationTypes()->AddType();
    pile->SetName(QStringLiteral("Pile"));
    EXPECT_EQ(classes->FoundFoundationType(pile->GUID()), pile);
    EXPECT_EQ(classes->FoundFoundationClassGUID(pile->GUID()), second->GUID());
    // The same type GUID in the second class again: the first one found wins.
    TYClass_Morvel_FoundationType* copy = second->FoundationTypes()->AddType();
    // No name is set on the copy, so getting "Strip" back shows that the search stopped at the
    // type in the first class.
    copy->SetGUID(MorvelDefault::Strip);
    EXPECT_EQ(classes->FoundFoundationType(MorvelDefault::Strip)->Name(), u"Strip");
    EXPECT_EQ(classes->FoundFoundationClassGUID(MorvelDefault::Strip), MorvelDefault::ShallowFoundations);
    TQuarvoTextList list;
    classes->GetFoundationTypesList(list);
    // The list is not reduced to distinct GUIDs: three types of the first class take indexes 0 to
    // 2, "Pile" is at 3 and the copy with the repeated GUID makes the fifth entry.
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[3].Text, u"Pile");
    EXPECT_EQ(classes->FoundFoundationType(QString()), nullptr);
}

TEST_F(MorvelDefinitions, TheProgramPathAndTheProcessType)
{
    TYClass_Morvel_Analyse* a = Config->FindAnalyse(MorvelDefault::BearingAnalysis);
    // The placeholder stands here twice in different letter case; both have to be replaced, or a
    // dollar sign would remain.
    a->SetExecuteApplication(QStringLiteral("$%quarvoRoot$/bin/k $%QUARVOROOT$"));
    EXPECT_FALSE(a->FinalExecuteApplication().contains(u'$'));
    EXPECT_EQ(a->AnalysisProcessType(), ganltp_basic);
    // The process type also decides which list an analysis appears in: once it is postprocessing,
    // the bearing analysis leaves the basic list and only the settlement analysis remains.
    a->SetAnalysisProcessType(ganltp_postprocessing);
    EXPECT_EQ(a->AnalysisProcessTypeText(), u"1");
    TQuarvoTextList basic;
    Config->Morvel_Analyses()->GetActiveAnalysis(basic, ganltp_basic);
    ASSERT_EQ(basic.size(), 1);
    EXPECT_EQ(basic[0].Object, Config->FindAnalyse(MorvelDefault::SettlementAnalysis));
    QString guid, name;
    // The question is whether another analysis depends on the given one. After settlement is made
    // to depend on bearing, asking about bearing gives true, and guid receives the dependent
    // analysis, settlement.
    EXPECT_FALSE(Config->Morvel_Analyses()->IsDependedAnalysis(MorvelDefault::BearingAnalysis, guid, name));
    Config->FindAnalyse(MorvelDefault::SettlementAnalysis)
        ->SetDependOnAnalysisGUID(MorvelDefault::BearingAnalysis);
    EXPECT_TRUE(Config->Morvel_Analyses()->IsDependedAnalysis(MorvelDefault::BearingAnalysis, guid, name));
    EXPECT_EQ(guid, MorvelDefault::SettlementAnalysis);
}

// Workflow lists outside an analyses collection find nothing.
TEST_F(MorvelDefinitions, WorkflowItemsThatNameNothingAreInvalid)
{
    // This object is a root with no collection above it, so the GUID cannot be resolved even
    // though the fixture's configuration has that analysis.
    auto input = TY_Quarvo::CreateRoot<TYClass_Morvel_InputObject>();
    input->SetAnalyseGUID(MorvelDefault::BearingAnalysis);
    EXPECT_EQ(input->GetUserClassName(), u"Invalid");
    EXPECT_EQ(input->SelectedFrom(), tsf_project);
    auto ref = TY_Quarvo::CreateRoot<TYClass_Morvel_AnalyseRef>();
    ref->SetGUID(MorvelDefault::BearingAnalysis);
    EXPECT_EQ(ref->GetUserClassName(), u"Invalid");
    // The temporary name replaces the "Invalid" text while the GUID remains unresolved.
    ref->TempDisplayName = QStringLiteral("Bearing");
    EXPECT_EQ(ref->GetUserClassName(), u"Bearing");
    EXPECT_EQ(ref->ModuleExecutionType(), met_Sequential);
    auto workflow = TY_Quarvo::CreateRoot<TYClass_Morvel_Workflow>();
    EXPECT_TRUE(workflow->DependentAnalyses()->OfferedReferences().empty());
    QList<const TY_ClassInfo*> offered;
    // With nothing to offer, the list returns a message for the user and leaves the offered
    // classes empty; the input object list below returns an empty text instead.
    EXPECT_EQ(workflow->DependentAnalyses()->ListViewUI_SelectNewClass(offered), GetResString(4973));
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(workflow->DependentAnalyses()->GetUserClassName(), GetResString(8591));
    EXPECT_EQ(workflow->CompatibleAnalyses()->GetUserClassName(), GetResString(8593));
    auto inputs = TY_Quarvo::CreateRoot<TYClass_Morvel_InputObjects>();
    EXPECT_EQ(inputs->ListViewUI_SelectNewClass(offered), QString());
    // Stored and loaded again, the references keep their choices.
    ref->SetModuleExecutionType(met_Simultan);
    // The collection takes a copy, so ref remains the test's own object.
    workflow->DependentAnalyses()->AddClassCopyToCollection(ref.get());
    TQuarvoStream stream;
    workflow->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Morvel_Workflow>();
    loaded->LoadQuarvoClassFromStream(stream);
    ASSERT_EQ(loaded->DependentAnalyses()->Count(), 1);
    // A fresh reference starts as met_Sequential, as checked above, so met_Simultan can only have
    // come out of the stream.
    EXPECT_EQ(loaded->DependentAnalyses()->RefAt(0)->ModuleExecutionType(), met_Simultan);
}
