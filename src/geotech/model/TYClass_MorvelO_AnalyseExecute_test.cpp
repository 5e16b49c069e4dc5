// The analysis execution's own rules: its defaults and stream, the older
// one-analysis form moved over once, the analyses that run and the result
// count of their serie, the variation text, the refusals before a run and
// the debug run's file names.
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"

#include "core/TQuarvoStream.h"
#include "core/TY_SmallRecords.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"

namespace {

using MorvelExecute = MorvelTest::MorvelFixture;

// Source and T may be different classes: the bytes one class writes are read by the other. That is
// how the test below feeds an OldExecute stream to TYClass_MorvelO_AnalyseExecute. With the same
// class on both sides it is a plain round trip.
template <class T, class S>
QuarvoPtr<T> ReloadedAs(S& Source)
{
    TQuarvoStream stream;
    Source.SaveQuarvoClassToStream(stream);
    // Reading has to start at the first byte, not where the writing stopped.
    stream.SetPosition(0);
    auto loaded = TY_Quarvo::CreateRoot<T>();
    loaded->LoadQuarvoClassFromStream(stream);
    return loaded;
}

// A stored execution of the older one-analysis form: no analyses child.
#define OldExecute_ITEMS(X)                                                                                  \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "")                                                \
    X(VALUE, 3, TY_PropertyString, String, Name, SetName, "")                                                \
    X(CHILD_AT, 4, TYClass_MorvelO_ModelNorms, 0, SingleModelNorms, "")                                      \
    X(VALUE, 7, TY_PropertyString, String, SingleAnalyseConfGUID, SetSingleAnalyseConfGUID, "")
// The item numbers 1, 3, 4 and 7 are what a stored stream is matched by, so they must stay as they
// are even if the current class changes its own items. Item 7 carries the one analysis as a GUID.
class OldExecute : public TY_Quarvo {
    QUARVO_CLASS(OldExecute, TY_Quarvo)
    QUARVO_ITEMS(OldExecute)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(OldExecute)
QUARVO_ITEMS_IMPL(OldExecute)

}  // namespace

TEST_F(MorvelExecute, DefaultsStreamAndTheOlderFormMovedOverOnce)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    EXPECT_TRUE(e->GUID().startsWith(QLatin1Char('{')));
    EXPECT_TRUE(e->UseActionInAnalysisName());
    EXPECT_TRUE(e->UseGroundMassInAnalysisName());
    EXPECT_EQ(e->UnitSystemGUID(), QStringLiteral("{023F5472-502D-4222-B303-084E59527B23}"));
    // Without an owning object it is a basic generator.
    EXPECT_TRUE(e->IsGenerator());
    EXPECT_EQ(e->AnalysisProcessType(), ganltp_basic);
    e->SetName(QStringLiteral("Run"));
    e->SetTreeName(QStringLiteral("Tree"));
    // Both names are set, and the user-visible one is Name, not TreeName.
    EXPECT_EQ(e->GetUserClassName(), QStringLiteral("Run"));
    e->SetActionGUIDs(QStringLiteral(" {A} , ,{B}"));
    // The list is split at the commas, trimmed and freed of empty parts: " {A} ", " " and "{B}"
    // give two entries. FirstActionGUID only cuts at the first comma and keeps the blanks around
    // the GUID.
    EXPECT_EQ(e->ActionGUIDList(), QStringList({"{A}", "{B}"}));
    EXPECT_EQ(e->FirstActionGUID(), QStringLiteral(" {A} "));
    // The whole part counts days and the fraction is the time of day: 0.5208912037 * 86400 is
    // 45005 seconds, or 12:30:05.
    e->SetKernelRun(45429.52089120370);  // 2024-05-17 12:30:05
    e->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
    auto back = ReloadedAs<TYClass_MorvelO_AnalyseExecute>(*e);
    EXPECT_EQ(back->GUID(), e->GUID());
    EXPECT_EQ(back->ActionGUIDs(), e->ActionGUIDs());
    EXPECT_DOUBLE_EQ(back->KernelRun(), e->KernelRun());
    ASSERT_EQ(back->MorvelO_Analyses()->Count(), 1);
    // A stream with the analyses and a leftover ident 7 gains nothing on load.
    back->SetSingleAnalyseConfGUID(MorvelDefault::SettlementAnalysis);
    // The stored analysis is bearing and the leftover GUID names settlement, so moving it over
    // again would show as a count of 2.
    EXPECT_EQ(ReloadedAs<TYClass_MorvelO_AnalyseExecute>(*back)->MorvelO_Analyses()->Count(), 1);

    // OldExecute exists only in this file, so the test registers it itself, before the first
    // object of it is made.
    RegisterQuarvoClass(OldExecute::QClass, 40903);
    auto old = TY_Quarvo::CreateRoot<OldExecute>();
    old->SetSingleAnalyseConfGUID(MorvelDefault::BearingAnalysis);
    auto migrated = ReloadedAs<TYClass_MorvelO_AnalyseExecute>(*old);
    ASSERT_EQ(migrated->MorvelO_Analyses()->Count(), 1);
    EXPECT_EQ(migrated->MorvelO_Analyses()->AnalyseAt(0)->GUID(), MorvelDefault::BearingAnalysis);
    // The migrated execution now writes its analyses child, so a second load finds it there and
    // adds nothing.
    EXPECT_EQ(ReloadedAs<TYClass_MorvelO_AnalyseExecute>(*migrated)->MorvelO_Analyses()->Count(), 1);
}

TEST_F(MorvelExecute, OnlyTheDependantRunsAndCountsItsWholeSerie)
{
    // Settlement depends on bearing: bearing runs inside settlement's serie.
    Config->FindAnalyse(MorvelDefault::SettlementAnalysis)
        ->SetDependOnAnalysisGUID(MorvelDefault::BearingAnalysis);
    // The dependency is already set in the configuration at this point. AddAnalyse reads it to
    // bring in the prerequisite, so setting it later would leave one analysis in the list.
    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    e->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::SettlementAnalysis));
    ASSERT_EQ(e->MorvelO_Analyses()->Count(), 2);  // the prerequisite in front
    const QList<TYClass_MorvelO_Analyse*> run = e->AnalysesToRun();
    // Bearing is in the list but is not run by itself, because settlement's serie already covers
    // it.
    ASSERT_EQ(run.size(), 1);
    EXPECT_EQ(run[0]->GUID(), MorvelDefault::SettlementAnalysis);
    const QList<TYClass_MorvelO_Analyse*> serie = e->AnalysisSerie(run[0]);
    ASSERT_EQ(serie.size(), 2);
    // In the serie the prerequisite comes after the analysis that needs it, the reverse of the
    // order in the analyses list.
    EXPECT_EQ(serie[1]->GUID(), MorvelDefault::BearingAnalysis);
    // The two counts differ so that a missing or doubled analysis changes the sum: 4 + 3 = 7.
    const auto count = [](const TYClass_MorvelO_Analyse& a) {
        return a.GUID() == MorvelDefault::BearingAnalysis ? qint64(3) : qint64(4);
    };
    EXPECT_EQ(e->ExpectedResults(run[0], count), 7);
    EXPECT_EQ(TYClass_MorvelO_AnalyseExecute::VariationCountText({3, 4}), QStringLiteral("3 + 4 = 7"));
    EXPECT_EQ(TYClass_MorvelO_AnalyseExecute::VariationCountText({3}), QStringLiteral("3"));
    // The sum stops at MorvelMaxVariationCount: adding 4 to the maximum still shows the maximum.
    // Both %1 places are filled by the one arg call.
    EXPECT_EQ(TYClass_MorvelO_AnalyseExecute::VariationCountText({MorvelMaxVariationCount, 4}),
              QStringLiteral("%1 + 4 = %1").arg(MorvelMaxVariationCount));
}

TEST_F(MorvelExecute, RefusedWithoutFoundationOrGroundModel)
{
    auto e = TY_Quarvo::CreateRoot<TYClass_MorvelO_AnalyseExecute>();
    QString message, caption;
    e->SetGroundMassGUIDs(QStringLiteral("{G}"));
    // A ground mass alone is not enough: the foundation is looked for in the action GUIDs, which
    // are still empty.
    EXPECT_FALSE(e->CanExecute(&message, &caption));
    EXPECT_EQ(message, QStringLiteral("Foundation:\r\n\r\nInput required!"));
    EXPECT_EQ(caption, QStringLiteral("Error"));
    e->SetGroundMassGUIDs(QString());
    e->SetActionGUIDs(QStringLiteral("{F}"));
    EXPECT_FALSE(e->CanExecute(&message, &caption));
    EXPECT_EQ(message, QStringLiteral("Ground model:\r\n\r\nInput required!"));
    e->SetGroundMassGUIDs(QStringLiteral(" , "));
    // The text is not empty but holds no GUID, so it counts as no ground model.
    EXPECT_FALSE(e->CanExecute(&message, &caption));
    e->SetGroundMassGUIDs(QStringLiteral("{G}"));
    // One GUID on each side is enough here, although no analysis was added to the execution.
    EXPECT_TRUE(e->CanExecute(&message, &caption));
}

TEST_F(MorvelExecute, DebugRunFileNames)
{
    QString input, output;
    TYClass_MorvelO_AnalyseExecute::DebugRunFileNames(QStringLiteral("/data/runs/run.xml"),
                                                      QStringLiteral("Bearing capacity"), &input, &output);
    EXPECT_EQ(input, QStringLiteral("/data/runs/run_Bearing capacity.xml"));
    EXPECT_EQ(output, QStringLiteral("/data/runs/run_Bearing capacity_MorvelOut.xml"));
    // The thirteen characters a file name cannot hold become "_".
    TYClass_MorvelO_AnalyseExecute::DebugRunFileNames(QStringLiteral("/d/x.y.xml"),
                                                      QStringLiteral("a?<>|\"'*.,/\\:;b"), &input, nullptr);
    // Only the last extension is cut from the path, so the dot in "x.y" stays, while the dot in
    // the analysis name is replaced. The output name may be left out by passing nullptr.
    EXPECT_EQ(input, QStringLiteral("/d/x.y_a_____________b.xml"));
}
