// The results a post-processing analysis considers: counting by type, the
// check against the definition's result types with its message, deleting
// by GUID, and both collections kept in the stream of their owners.
#include "geotech/model/TYClass_MorvelO_ExeResults.h"

#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"

namespace {

// Gives each test a post-processing definition with two result types: bearing with limits 1 to 2
// and settlement with limits 0 to 5.
class MorvelExeResults : public MorvelTest::MorvelFixture {
protected:
    MorvelExeResults()
    {
        Post = Config->Morvel_Analyses()->AddAnalyse();
        Post->SetName(QStringLiteral("Summary"));
        Post->SetAnalysisProcessType(ganltp_postprocessing);
        // Bearing is added before settlement, and the tests rely on it: they address the types by
        // index 0 and 1 and expect the message in this order.
        TYClass_Morvel_Analyse_ExeResultType* bearing = Post->ExeResultTypes()->AddResultType();
        bearing->SetResultAnalysisTypeGUID(MorvelDefault::BearingAnalysis);
        bearing->SetMinSelectedResults(1);
        bearing->SetMaxSelectedResults(2);
        TYClass_Morvel_Analyse_ExeResultType* settlement = Post->ExeResultTypes()->AddResultType();
        settlement->SetResultAnalysisTypeGUID(MorvelDefault::SettlementAnalysis);
        settlement->SetMinSelectedResults(0);
        settlement->SetMaxSelectedResults(5);
    }
    // Round trip through a stream into a new root object, so that values found afterwards must
    // have come from the stream and not from the source.
    template <class T>
    static QuarvoPtr<T> Reloaded(T& Source)
    {
        TQuarvoStream stream;
        Source.SaveQuarvoClassToStream(stream);
        // Writing leaves the position at the end; loading has to start from the beginning.
        stream.SetPosition(0);
        auto loaded = TY_Quarvo::CreateRoot<T>();
        loaded->LoadQuarvoClassFromStream(stream);
        return loaded;
    }
    TYClass_Morvel_Analyse* Post = nullptr;
};

TEST_F(MorvelExeResults, TheCheckCountsByTypeAndListsEveryType)
{
    auto results = TY_Quarvo::CreateRoot<TYClass_MorvelO_Analyse_ExeResults>();
    QString message;
    // Min 1: none chosen fails.
    EXPECT_FALSE(results->HasNeededResultObjects(Post, message));
    // The lower-case type GUID makes the next count depend on the comparison ignoring case.
    results->AddResult(QStringLiteral("{R1}"), MorvelDefault::BearingAnalysis.toLower(),
                       QStringLiteral("r1"));
    EXPECT_EQ(results->CountResultType(MorvelDefault::BearingAnalysis), 1);  // case ignored
    EXPECT_TRUE(results->HasNeededResultObjects(Post, message));
    results->AddResult(QStringLiteral("{R2}"), MorvelDefault::BearingAnalysis, QStringLiteral("r2"));
    // Bearing now stands at 3 against a maximum of 2. Settlement stands at 0, which its minimum of
    // 0 allows, so bearing alone causes the failure.
    results->AddResult(QStringLiteral("{R3}"), MorvelDefault::BearingAnalysis, QStringLiteral("r3"));
    // Three of a type allowing at most two.
    EXPECT_FALSE(results->HasNeededResultObjects(Post, message));
    // Settlement appears although it is within its limits, since the message describes all
    // requirements and not just the broken ones.
    EXPECT_EQ(message,
              QStringLiteral("Please select the following analysis results:\n\n"
                             "Bearing resistance (EN 1997-1 Annex D): \nMin: 1  -  Max: 2\n\n"
                             "Settlement (Boussinesq stress, constrained modulus): \nMin: 0  -  Max: 5\n\n"));
    // Deleting one by its GUID brings it back within limits; an unknown GUID does nothing.
    results->DeleteResult(QStringLiteral("{r3}"));
    results->DeleteResult(QStringLiteral("{NONE}"));
    ASSERT_EQ(results->Count(), 2);
    EXPECT_EQ(results->ResultAt(1)->ResultAnalysisName(), QStringLiteral("r2"));
    // Two bearing results remain, exactly the maximum, which shows that the upper limit is
    // inclusive.
    EXPECT_TRUE(results->HasNeededResultObjects(Post, message));
    // Without a definition: the outdated configuration.
    EXPECT_FALSE(results->HasNeededResultObjects(nullptr, message));
    EXPECT_EQ(message, GetResString(4356));
    // Only checked items count as selected.
    results->ResultAt(0)->StateIndex = 1;
    // Two items exist and one has state 1, so counting all items would give 2 and fail here.
    EXPECT_EQ(results->CountSelected(), 1);
}

TEST_F(MorvelExeResults, TypesAndChoicesLiveInTheirOwnersStreams)
{
    EXPECT_EQ(Post->ExeResultTypes()->ResultTypeAt(0)->GetUserClassName(),
              QStringLiteral("Bearing resistance (EN 1997-1 Annex D)"));
    // No definition has this GUID, so the lookup yields null and the name falls back to the
    // resource text.
    Post->ExeResultTypes()->ResultTypeAt(1)->SetResultAnalysisTypeGUID(QStringLiteral("{GONE}"));
    EXPECT_EQ(Post->ExeResultTypes()->ResultTypeAt(1)->GetUserClassName(), GetResString(3469));
    QuarvoPtr<TYClass_Morvel_Analyse> analyse = Reloaded(*Post);
    // The type with the unresolved GUID is still counted: saving and loading keep it.
    ASSERT_EQ(analyse->ExeResultTypes()->Count(), 2);
    EXPECT_EQ(analyse->ExeResultTypes()->ResultTypeAt(0)->MaxSelectedResults(), 2);

    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    e->PostProcExeResults()->AddResult(QStringLiteral("{R1}"), MorvelDefault::BearingAnalysis,
                                       QStringLiteral("Result 1"));
    QuarvoPtr<TYClass_MorvelO_AnalyseExecute> back = Reloaded(*e);
    ASSERT_EQ(back->PostProcExeResults()->Count(), 1);
    // The name is stored in the chosen result itself, so it survives without looking up the
    // analysis it came from.
    EXPECT_EQ(back->PostProcExeResults()->ResultAt(0)->GetUserClassName(), QStringLiteral("Result 1"));
    EXPECT_EQ(back->PostProcExeResults()->ResultAt(0)->ResultAnalysisGUID(), QStringLiteral("{R1}"));
}

TEST_F(MorvelExeResults, AddingNeedsAPostProcessingAnalysisAndTheInstalledDialog)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    int asked = 0;
    // The lambda holds references to locals of this test, so it must be uninstalled before they go
    // out of scope.
    SetMorvelSelectAnalysisResults([&](TYClass_MorvelO_AnalyseExecute& Execution, const QPoint&) {
        ++asked;
        Execution.PostProcExeResults()->AddResult(QStringLiteral("{R}"), MorvelDefault::BearingAnalysis,
                                                  QStringLiteral("r"));
        return true;
    });
    // No analysis: refused (the message box is not installed here) and no dialog.
    EXPECT_FALSE(e->PostProcExeResults()->DoUserDlgNewCollectionItems(QPoint()));
    EXPECT_EQ(asked, 0);
    // Adding the definition makes its two type GUIDs available, which opens the way to the dialog.
    e->MorvelO_Analyses()->AddAnalyse(Post);
    EXPECT_EQ(e->MorvelO_Analyses()->GetPostProcessingResultAnalysisTypesGuids(),
              QStringList({MorvelDefault::BearingAnalysis, MorvelDefault::SettlementAnalysis}));
    EXPECT_TRUE(e->PostProcExeResults()->DoUserDlgNewCollectionItems(QPoint()));
    EXPECT_EQ(asked, 1);
    // The single item comes from the lambda's own AddResult; the Add action contributes none.
    EXPECT_EQ(e->PostProcExeResults()->Count(), 1);
    // The slot is shared by the whole process; left filled, it would keep references to dead
    // locals for later tests.
    SetMorvelSelectAnalysisResults({});
}

}  // namespace
