/*
 * Checks the depth rows that MakeMesSondi writes from measurement records. A test sets interval
 * bounds with Interval, adds records with Rec and then calls Curve, which fills the fixture's
 * destination table and flattens its rows into strings to compare. Bounds and records have to be
 * in place before Curve runs, because the rows are built from them at that moment. The cases are
 * intervals with a thickness, intervals without one, and records that carry their own depth.
 */
#include "graphics/charts/mesdata/Quarvo_DepthCurves.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/logs/elements/Quarvo_DataSeqPointTable.h"

namespace {

class DepthCurves : public MesdataTest {
protected:
    DepthCurves()
    {
        // The fields are added in the order of kDepthCurveDepth to kDepthCurveAngle, since Curve
        // reads them back by position.
        Dest = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const char* name : {"DEPTH", "VALUE", "LABEL", "ANGLE"})
            Dest->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 40, 0);
        Object();
    }
    void Interval(const QString& AInvid, const char* ATop, const char* ABottom)
    {
        // The INVID has to be a row of the table of type 9 already: this changes a sample's bounds
        // and adds no sample.
        TYClass_Table* table = FObject->TABLES_TableNeeded(9);
        TYClass_Record* r = table->FindRecordByINVID(AInvid);
        r->SetValue(table->FindFieldIndex(QStringLiteral("INVZBEG")), QString::fromLatin1(ATop));
        r->SetValue(table->FindFieldIndex(QStringLiteral("INVZEND")), QString::fromLatin1(ABottom));
    }
    // "depth=value" per row, the depth as written.
    QStringList Curve(const char* AParam, TSV_DataSequenceSource ASource, const QStringList& AInvids,
                      const char* ADataType, quint8 APointMode = 0, const char* ABottomField = "",
                      const char* ALabel = "")
    {
        // A test calls Curve several times on the same table, so the rows of the previous call are
        // removed first.
        Dest->ClearRecords();
        MakeMesSondi(*List, FObject.get(), QString::fromLatin1(AParam), QString::fromLatin1(ABottomField),
                     QString(), QString(), QString::fromLatin1(ALabel), ASource, AInvids,
                     {QString::fromLatin1(ADataType)}, nullptr, APointMode, *Dest);
        QStringList rows;
        for (int i = 0; i < Dest->GetRecordCount(); ++i) {
            const TYClass_Record* r = Dest->GetRecord(i);
            QString row = r->GetValue(0) + QLatin1Char('=') + r->GetValue(1);
            // A label follows the value after a blank: "0.0000=a B" is depth 0, value "a", label
            // "B".
            if (!r->GetValue(2).isEmpty()) row += QLatin1Char(' ') + r->GetValue(2);
            rows << row;
        }
        return rows;
    }

    QuarvoPtr<TYClass_Table> Dest;
};

TEST_F(DepthCurves, EachSampleIntervalShowsItsLastValueAndTouchingIntervalsShareTheirOpening)
{
    Interval(kMesSample1, "0", "2");
    Interval(kMesSample2, "2", "5");
    Rec(kMesSample1, "D1", "A", "01.03.2025", {{"PH", "x"}});
    Rec(kMesSample1, "D1", "B", "01.03.2025", {{"PH", "a"}});
    Rec(kMesSample1, "D1", "C", "01.03.2025", {{"PH", ""}});
    Rec(kMesSample2, "D1", "A", "01.03.2025", {{"PH", "b"}});
    const QStringList both{kMesSample1, kMesSample2};
    // Sample 1 holds "x", "a" and an empty value, so "a" is its last filled one. Its interval 0 to
    // 2 opens with an empty row at 0 and closes with "a" at 2; that row also opens sample 2, which
    // closes with "b" at 5.
    EXPECT_EQ(Curve("-}  D1:PH", dsqsource_MESSamples, both, "D1"),
              (QStringList{"0.0000=", "2.0000=a", "5.0000=b"}));
    // The point at the middle or at the top of each interval.
    EXPECT_EQ(Curve("-}  D1:PH", dsqsource_MESSamples, both, "D1", 1), (QStringList{"1.0000=a", "3.5000=b"}));
    EXPECT_EQ(Curve("-}  D1:PH", dsqsource_MESSamples, both, "D1", 2), (QStringList{"0.0000=a", "2.0000=b"}));
    // Labels translate the row that gave the value.
    EXPECT_EQ(Curve("D1:PH", dsqsource_MESSamples, {kMesSample1}, "D1", 2, "", "$D1:SMPNAME$"),
              QStringList{"0.0000=a B"});
    // Interval mode: every row of the interval, each opening its own step.
    EXPECT_EQ(Curve("D1:PH", dsqsource_MESSamples, {kMesSample1}, "D1", 0, "INVZEND"),
              (QStringList{"0.0000=", "0.0000=", "0.0000=", "2.0000=x", "2.0000=a", "2.0000="}));
    // Unknown parameters, no INVID: nothing.
    EXPECT_TRUE(Curve("D1:NONE", dsqsource_MESSamples, both, "D1").isEmpty());
    EXPECT_TRUE(Curve("D1:PH", dsqsource_MESSamples, {}, "D1").isEmpty());
}

TEST_F(DepthCurves, ASingleDepthIsDrawnAsAStepAndAtTheSurfaceJustBelowIt)
{
    Interval(kMesSample1, "0", "0");
    Interval(kMesSample2, "3", "3");
    Rec(kMesSample1, "D1", "A", "", {{"PH", "7"}});
    Rec(kMesSample2, "D1", "A", "", {{"PH", "8"}});
    // An interval from 3 to 3 gets its opening 0.0001 higher, at 2.9999. At depth 0 that would lie
    // above the surface, so the value itself moves to 0.0001 and has no opening row.
    EXPECT_EQ(Curve("D1:PH", dsqsource_MESSamples, {kMesSample1, kMesSample2}, "D1"),
              (QStringList{"0.0001=7", "2.9999=", "3.0000=8"}));
}

TEST_F(DepthCurves, OffsetsAndTheObjectSourceGiveOneRowPerDepth)
{
    Rec(kMesLocation, "DP", "", "", {{"OFFS", "3"}, {"DEPTH", "3.5"}, {"VAL", "9"}});
    Rec(kMesLocation, "DP", "", "", {{"OFFS", "1"}, {"DEPTH", "1.25"}, {"VAL", "4"}});
    // Both OFFS and DEPTH are filled, and DEPTH gives the depth. The deeper record was added
    // first, so the result also shows the sorting.
    EXPECT_EQ(Curve("-:  DP:VAL", dsqsource_MESObject, {kMesLocation}, "DP"),
              (QStringList{"1.25=4", "3.5=9"}));
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "1.75"}, {"VAL", "2"}});
    Rec(kMesSample1, "DP", "S1", "", {{"OFFS", "1.5"}, {"VAL", "1"}});
    // Without DEPTH the offsets serve as depths, as written and without opening rows.
    EXPECT_EQ(Curve("DP:VAL", dsqsource_MESSamples, {kMesSample1}, "DP"), (QStringList{"1.5=1", "1.75=2"}));
}

}  // namespace
