/*
 * Runs the query methods on small SQLite databases and compares the stored table rows and the
 * run's counters with expected values. A test writes objects and records, lists the objects in a
 * query, executes a newly created method object on it and reads the tables back, one text per
 * record with the cells joined by '|'. Problems, protected objects and cancellation are read from
 * the method's Run or, for search and replace, from output arguments. Several tests execute more
 * than once on the same data, so their later expectations depend on what the earlier steps saved.
 */
#include "ui/queries/methods/QueryMethods.h"

#include "core/EQuarvoError.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "ui/queries/methods/QueryMethodsTestFixture.h"

namespace {

using QueryMethodsTest::MethodsBase;

class QueryMethods : public DatabaseTest::OnNewSQLiteFile<MethodsBase> {};

// The order of these names is the order of the cells in the expected texts below.
const QStringList NenColumns{"KODE", "GRSOORT", "TOEVOEG", "GROEP", "TOEVKWAAR"};

TEST_F(QueryMethods, NenClassifiesEveryRecordAndReportsTextInFractions)
{
    AddObject(1, QStringLiteral("B1"));
    // TOEVOEG starts as "old" to show that a classified record has its earlier result overwritten,
    // here by "s2,h2,g2".
    AddRow("NLGCLAAG", 1, 1,
           {{"DEPTH", 1.0},
            {"P002", "3"},
            {"P063", "12"},
            {"PORGSTOF", "4"},
            {"PERCGRIND", "8"},
            {"D50", "250"},
            {"TOEVOEG", "old"}});
    // P002 alone is enough for a code; the K_WAARDE of 0.495 leaves TOEVKWAAR empty.
    AddRow("NLGCLAAG", 1, 2, {{"DEPTH", 2.0}, {"P002", "12.5"}, {"K_WAARDE", "0.495"}});
    // "abc" is not a number, so the record is reported as a problem and keeps its KODE.
    AddRow("NLGCLAAG", 1, 3, {{"DEPTH", 3.0}, {"P002", "abc"}, {"KODE", "keep"}});
    // Nothing measured: the code goes, the group stays.
    AddRow("NLGCLAAG", 1, 4, {{"DEPTH", 4.0}, {"GROEP", "99"}, {"KODE", "Zs1"}});
    AddObject(2, QStringLiteral("B2"));  // no samples: saved unchanged

    auto query = Query({{1, QStringLiteral("B1")}, {2, QStringLiteral("B2")}});
    auto nen = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcNEN>();
    nen->Execute(*db, *query);

    EXPECT_EQ(Rows("NLGCLAAG", 1, NenColumns),
              (QStringList{"Zs2|Zmg|s2,h2,g2|40|", "Ks4|K|s4|60|", "keep||||", "|||99|"}));
    // Records 1, 2 and 4 count, the last although it ends without a code; only the unreadable
    // record 3 is left out.
    EXPECT_EQ(nen->Classified, 3);
    EXPECT_EQ(nen->Run.Processed, 2);
    ASSERT_EQ(nen->Run.Problems.size(), 1);
    EXPECT_TRUE(nen->Run.Problems[0].startsWith(QStringLiteral("B1: 3 P002 'abc'")))
        << nen->Run.Problems[0].toStdString();
}

TEST_F(QueryMethods, ProtectedObjectsAndProjectsAreSkippedAndCounted)
{
    // The third argument makes the object protected. Its sample equals that of the open object, so
    // the empty KODE below can only come from the skipping.
    AddObject(1, QStringLiteral("Locked"), 1);
    AddRow("NLGCLAAG", 1, 1, {{"DEPTH", 1.0}, {"P002", "3"}, {"P063", "12"}});
    AddObject(2, QStringLiteral("Open"));
    AddRow("NLGCLAAG", 2, 1, {{"DEPTH", 1.0}, {"P002", "3"}, {"P063", "12"}});
    auto query = Query({{1, QStringLiteral("Locked")}, {2, QStringLiteral("Open")}});
    auto nen = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcNEN>();
    nen->Execute(*db, *query);
    EXPECT_EQ(Rows("NLGCLAAG", 1, {"KODE"}), QStringList{""});
    EXPECT_EQ(Rows("NLGCLAAG", 2, {"KODE"}), QStringList{"Zs2"});
    EXPECT_EQ(nen->Run.Protected, 1);

    // A write-protected project: nothing of it is saved.
    db->PROJECT_Needed(QStringLiteral("ABC123"))->GetProjectParams()->SetPrjOptions(prjo_ReadOnly);
    AddRow("SOILLAY", 2, 1, {{"DEPTH", 2.0}, {"SOIL", "x"}});
    auto sums = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcLayerSumTables>();
    sums->Execute(*db, *query);
    // Object 1 is still protected by itself and object 2 now through its project, so both are
    // counted and none is processed.
    EXPECT_EQ(sums->Run.Protected, 2);
    EXPECT_EQ(sums->Run.Processed, 0);
    EXPECT_TRUE(Rows("SUMLAY", 2, {"DEPTH"}).isEmpty());
    auto replace = TY_Quarvo::CreateRoot<TYClass_QueryMethod_SearchAndReplace>();
    int protectedCount = 0;
    QStringList protocol;
    // The new text comes before the searched one: this call would turn "x" into "y", and the last
    // check shows that "x" stayed.
    EXPECT_EQ(replace->Execute(*db, *query, false, protectedCount, protocol, QueryMethodTables({1, 2}),
                               QStringLiteral("y"), QStringLiteral("x"), QStringLiteral("SOIL"),
                               QStringLiteral("SOILLAY")),
              0);
    EXPECT_EQ(protectedCount, 2);
    EXPECT_EQ(Rows("SOILLAY", 2, {"SOIL"}), QStringList{"x"});
}

TEST_F(QueryMethods, LayerSummaryReplacesTheCalculatedTable)
{
    AddObject(1, QStringLiteral("B1"));
    AddRow("SOILLAY", 1, 1, {{"DEPTH", 2.0}, {"SOIL", "x"}});
    AddRow("SOILLAY", 1, 2, {{"DEPTH", 5.0}, {"SOIL", "y"}});
    AddRow("STRAT", 1, 1, {{"DEPTH", 3.0}, {"STRATUM", "p"}});
    AddRow("STRAT", 1, 2, {{"DEPTH", 5.0}, {"STRATUM", "q"}});
    // Record 7 lies outside the numbers of the new summary, so it would survive if the method only
    // overwrote records.
    AddRow("SUMLAY", 1, 7, {{"DEPTH", 9.0}, {"SOIL", "stale"}});
    // No source data: the summary is emptied.
    AddObject(2, QStringLiteral("B2"));
    AddRow("SUMLAY", 2, 1, {{"DEPTH", 1.0}, {"SOIL", "stale"}});

    auto query = Query({{1, QStringLiteral("B1")}, {2, QStringLiteral("B2")}});
    auto sums = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcLayerSumTables>();
    sums->Execute(*db, *query);
    QStringList rows = Rows("SUMLAY", 1, {"DEPTH", "THICKNESS", "THPERCENT", "SOIL", "STRATUM"});
    // The numbers are brought to their shortest form first, so that the comparison does not depend
    // on stored decimals such as 2.00.
    for (QString& r : rows) {
        QStringList v = r.split(QLatin1Char('|'));
        for (int i = 0; i < 3; ++i)
            v[i] = QString::number(v[i].toDouble());
        r = v.join(QLatin1Char('|'));
    }
    // The layers are cut at every depth of either source: 2, 3 and 5. From 2 to 3 the soil is
    // already y and the stratum still p, which gives thickness 1, or 20 percent of the total depth
    // 5.
    EXPECT_EQ(rows, (QStringList{"2|2|40|x|p", "3|1|20|y|p", "5|2|40|y|q"}));
    EXPECT_TRUE(Rows("SUMLAY", 2, {"DEPTH"}).isEmpty());
}

TEST_F(QueryMethods, SearchAndReplaceWritesTheProtocolLine)
{
    AddObject(1, QStringLiteral("B1"));
    for (int r = 1; r <= 3; ++r)
        AddRow("SOILLAY", 1, r, {{"DEPTH", double(r)}, {"SOIL", "sand"}});
    AddRow("SOILLAY", 1, 4, {{"DEPTH", 4.0}, {"SOIL", "clay"}});
    AddObject(2, QStringLiteral("B2"));
    AddRow("SOILLAY", 2, 1, {{"DEPTH", 1.0}, {"SOIL", "clay"}});
    auto query = Query({{1, QStringLiteral("B1")}, {2, QStringLiteral("B2")}});
    auto replace = TY_Quarvo::CreateRoot<TYClass_QueryMethod_SearchAndReplace>();
    // Starts at -1 so that the expected 0 proves the method sets it.
    int protectedCount = -1;
    QStringList protocol;
    EXPECT_EQ(replace->Execute(*db, *query, false, protectedCount, protocol,
                               QueryMethodTables({1, 2, 18, 19}), QStringLiteral("gravel"),
                               QStringLiteral("sand"), QStringLiteral("SOIL"), QStringLiteral("SOILLAY")),
              3);
    EXPECT_EQ(protectedCount, 0);
    // The line holds the number of replacements, padded to four digits, and the object's name. B2
    // has no match and gets no line.
    EXPECT_EQ(protocol, QStringList{QStringLiteral("(0003)  B1")});
    EXPECT_EQ(Rows("SOILLAY", 1, {"SOIL"}), (QStringList{"gravel", "gravel", "gravel", "clay"}));
    EXPECT_EQ(Rows("SOILLAY", 2, {"SOIL"}), QStringList{"clay"});
}

TEST_F(QueryMethods, CancelAndLoadFailuresAreReportedAndTheRunGoesOn)
{
    for (int id = 1; id <= 5; ++id) {
        AddObject(id, QStringLiteral("B%1").arg(id));
        AddRow("NLGCLAAG", id, 1, {{"DEPTH", 1.0}, {"P002", "3"}, {"P063", "12"}});
    }
    {
        // The window is not handed to Execute, and the block ends its life before the second run,
        // which must not be cancelled.
        RecordingActionWindow progress;
        progress.CancelAfter = 3;
        auto query = Query({{1, "B1"}, {2, "B2"}, {3, "B3"}, {4, "B4"}, {5, "B5"}});
        auto nen = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcNEN>();
        nen->Execute(*db, *query);
        EXPECT_TRUE(nen->Run.Cancelled);
        // The cancel at the third step keeps the two finished objects saved, while B3 stays
        // without a code.
        EXPECT_EQ(nen->Run.Problems, QStringList{QStringLiteral("cancelled after 2 of 5")});
        // Progress has to be closed as often as it was opened, also when the run is cancelled.
        EXPECT_EQ(progress.Starts, progress.Stops);
        EXPECT_EQ(Rows("NLGCLAAG", 2, {"KODE"}), QStringList{"Zs2"});
        EXPECT_EQ(Rows("NLGCLAAG", 3, {"KODE"}), QStringList{""});
    }
    // An object that is gone from the register: named, and the next one done.
    auto query = Query({{9, "Gone"}, {4, "B4"}});
    auto nen = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcNEN>();
    nen->Execute(*db, *query);
    ASSERT_EQ(nen->Run.Problems.size(), 1);
    EXPECT_TRUE(nen->Run.Problems[0].startsWith(QStringLiteral("Gone: ")))
        << nen->Run.Problems[0].toStdString();
    EXPECT_EQ(Rows("NLGCLAAG", 4, {"KODE"}), QStringList{"Zs2"});
}

TEST_F(QueryMethods, ValidationOfObjectsWithoutLayerDataFindsNothing)
{
    AddObject(1, QStringLiteral("B1"));
    auto query = Query({{1, QStringLiteral("B1")}});
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    auto check = TY_Quarvo::CreateRoot<TYClass_QueryMethod_ValidateLayerData>();
    // No layer data means nothing to report, so the count is 0 and the group query meant for the
    // findings stays empty.
    EXPECT_EQ(check->Execute(*db, *query, nullptr, *group), 0);
    EXPECT_EQ(group->ObjectCount(), 0);
}

TEST_F(QueryMethods, DataSequencesOfALayoutGoThroughTheInstalledCalculation)
{
    AddObject(1, QStringLiteral("B1"));
    AddObject(2, QStringLiteral("Locked"), 1);
    AddObject(3, QStringLiteral("B3"));
    auto query = Query({{1, "B1"}, {2, "Locked"}, {3, "B3"}});
    auto layout = TY_Quarvo::CreateRoot<TYClass_DataseqCalculation>();
    layout->SetCalculationType(tdsct_layout);
    layout->SetName(QStringLiteral("/layouts/cpt.YGD"));
    auto seq = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcDataSequences>();
    // This has to run before the calculation is assigned below, since it tests the unset state.
    EXPECT_THROW(seq->Execute(*db, *query, *layout), EQuarvoError) << "no calculation installed";
    QStringList calls;
    seq->CalculateLayoutSeries = [&](TYClass_QuarvoObject& Object, const QString& File,
                                     const QString& Database) {
        calls << QStringLiteral("%1|%2|%3").arg(Object.ObjectID()).arg(File, Database);
    };
    seq->Execute(*db, *query, *layout);
    // The locked object 2 never reaches the calculation; the others arrive in query order with the
    // layout's file and the database name.
    EXPECT_EQ(calls, (QStringList{"1|/layouts/cpt.YGD|Geo", "3|/layouts/cpt.YGD|Geo"}));
    EXPECT_EQ(seq->Run.Protected, 1);

    // A formula over objects without sequences changes no value and saves.
    auto formula = TY_Quarvo::CreateRoot<TYClass_DataseqCalculation>();
    formula->SetCalculationType(tdsct_formula);
    formula->SetName(QStringLiteral("$Ratio[,3]$ = $>DS:F$ / $>DS:C$"));
    // The same method object runs again, now with the formula, and processes the two open objects,
    // 1 and 3.
    seq->Execute(*db, *query, *formula);
    EXPECT_EQ(seq->Run.Processed, 2);
    EXPECT_TRUE(seq->Run.Problems.isEmpty());
}

}  // namespace
