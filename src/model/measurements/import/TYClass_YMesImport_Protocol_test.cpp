// The run of an import job: state columns, counters and the text protocol
// of a preview, over an import table and a source table made here.
#include "model/measurements/import/TYClass_YMesImport.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"

#include <gtest/gtest.h>

namespace {

// Checks the state columns, the counters and the preview protocol of an import job on tables built
// by hand, without a database or a build step. SetUp puts the import table straight into the job's
// run and makes a source table beside it. Add appends one record to both, so equal row numbers
// belong together, and returns the import info for further states. The test fills the columns
// first, since the protocol head prints their counters, and then compares protocol lines by
// position. Those positions rest on eleven head lines and five lines for each record.
class ImportProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        // Without the detail option the line of parameter counts is missing, and the positions
        // used in the test would shift.
        Job->Options()->Validation()->SetDetailProtocol(true);
        Job->ImportMode = YMesImportMesData_MesData;
        Job->Run().ImportData = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs* fields = Job->Run().ImportData->FieldDefs();
        // These eight fields take indexes 0 to 7, so NO3 is field 8, PH field 9 and NOTE field 10;
        // the test addresses the parameters by these numbers.
        for (const char* name :
             {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "PARSMPID", "QUARVOGUID"})
            fields->AddField(QLatin1String(name), QStringLiteral("C"), 20, 0);
        // Field_Cnt is what the protocol passes on to GetFieldStates. NO3 and PH have 1 and are
        // counted; NOTE has 0 and shows up in no count.
        fields->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2)->SetField_Cnt(1);
        fields->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2)->SetField_Cnt(1);
        fields->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 10, 0)->SetField_Cnt(0);
        Source = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Twelve columns are one more than the protocol prints, so the limit can be seen.
        for (int c = 0; c < 12; ++c)
            Source->FieldDefs()->AddField(QStringLiteral("C%1").arg(c), QStringLiteral("C"), 50, 0);
    }
    TYClass_YMesImportRecordInfo* Add(TYMesImportRecordState AState, TRecordState ATableState,
                                      const QStringList& ASourceValues)
    {
        TYClass_Record* r = Job->Run().ImportData->AppendRecord();
        r->SetRecordState(ATableState);
        auto info = TY_Quarvo::CreateRoot<TYClass_YMesImportRecordInfo>();
        info->SetRecordState(AState);
        // Taken before the move, which leaves the owning pointer empty. The record owns the info
        // from then on.
        auto* raw = info.get();
        r->SetRecordClassData(std::move(info));
        TYClass_Record* s = Source->AppendRecord();
        for (int c = 0; c < ASourceValues.size(); ++c)
            s->SetValue(c, ASourceValues[c]);
        return raw;
    }
    // Expected texts are looked up by number, so the test checks which text is used and not its
    // wording.
    QString T(quint16 AID) const { return Texts.LookupResString(AID); }

    // Declared first, so it is destroyed after the job and the source table.
    TestResourceTable Texts;
    QuarvoPtr<TYClass_YMesImport> Job;
    QuarvoPtr<TYClass_Table> Source;
};

TEST_F(ImportProtocol, StateColumnsCountersAndThePreviewProtocol)
{
    QStringList twelve;
    for (char c = 'a'; c <= 'l'; ++c)
        twelve << QString(QLatin1Char(c));
    // Only field 9 gets an entry, yet the protocol counts two added values: field 8, without an
    // entry, counts as new as well.
    Add(ymirs_NewImport, trst_new, twelve)->AddUpdateInfo(9, ymius_New);
    Add(ymirs_UpdateImport, trst_read, {"x"})->AddUpdateInfo(8, ymius_NoUpdate);
    // Sixty characters exceed the limit of 50 for the value line.
    Add(ymirs_NewIgnore, trst_new, {QString(60, QLatin1Char('y'))});
    Add(ymirs_NotPlausible, trst_new, {"p"})->SetPlausiMessage(QStringLiteral("PH > 14"));
    TYClass_YMesImportRecordInfo* mixed = Add(ymirs_UpdateImport, trst_update, {"m"});
    mixed->AddUpdateInfo(8, ymius_Update);
    // Field 9 is invalid and field 8 updated, so this record shows one of each in its counts.
    mixed->AddValidInfo(9, ymivs_IsInValid, QStringLiteral("bad"));

    Job->FillStateColumns();
    const TYMesImportRun& run = Job->Run();
    // In the order new, updated, kept, not imported: record 1, record 5, record 2, and records 3
    // and 4 together.
    EXPECT_EQ((std::array{run.CountNewRecords, run.CountUpdateRecords, run.CountKeepRecords,
                          run.CountNoImportRecords}),
              (std::array{1, 1, 1, 2}));
    const TYClass_Table* table = run.ImportData.get();
    const int w = table->FindFieldIndex(QStringLiteral("MIMPRECWRISTATE"));
    const int v = table->FindFieldIndex(QStringLiteral("MIMPRECVALSTATE"));
    const int u = table->FindFieldIndex(QStringLiteral("MIMPRECUPDSTATE"));
    // Fatal, because the indexes are used for reading right below.
    ASSERT_GE(std::min({w, v, u}), 0);
    QStringList states;
    // Write, value and update state are joined, and empty cells vanish: "211" is 2, 1 and 1, while
    // "3" is write state 3 with the other two empty.
    for (int i = 0; i < table->GetRecordCount(); ++i)
        states << table->GetRecord(i)->GetValue(w) + table->GetRecord(i)->GetValue(v) +
                      table->GetRecord(i)->GetValue(u);
    EXPECT_EQ(states, (QStringList{"10", "3", "40", "41", "211"}));
    // A second fill adds no columns.
    const int fields = table->GetFieldDefsCount_Intf();
    Job->FillStateColumns();
    EXPECT_EQ(table->GetFieldDefsCount_Intf(), fields);

    double when = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 5, when));
    Job->ProtocolPreview(Source.get(), when);
    const QStringList& p = run.ImportProtocol;
    // The eleven head lines and the first line of record 1 are needed for the comparisons by
    // index.
    ASSERT_GE(p.size(), 12);
    EXPECT_TRUE(p[0].startsWith(T(7125) + QStringLiteral(": ")));
    // Ten head lines follow the caption, and index 11 is the first record. Its values end at k;
    // the twelfth, l, is left out.
    EXPECT_EQ(p.mid(1, 11), (QStringList{"", T(4899) + ":", "", T(8926) + ": 1", T(8927) + ": 1",
                                         T(8928) + ": 1", T(8925) + ": 2", "", T(5210) + ":", ""}
                                 .mid(0, 10) +
                             QStringList{QStringLiteral("000001: a; b; c; d; e; f; g; h; i; j; k")}));
    const QString dashes(100, QLatin1Char('-'));
    // A block has five lines: values, outcome, parameter counts, dashes and an empty line. The
    // next one starts at 11 + 5 = 16.
    const QStringList first = p.mid(11, 5);
    EXPECT_EQ(first, (QStringList{"000001: a; b; c; d; e; f; g; h; i; j; k", T(8947) + " (" + T(8949) + ")",
                                  T(5209) + ": " + T(1084) + ": 2; " + T(8951) + ": 0; " + T(8952) + ": 0; " +
                                      T(8953) + ": 0",
                                  dashes, ""}));
    // A record written unchanged, one not added (with updating off: the
    // sentence of 8908 only), one not plausible, one updated with an invalid value.
    const int second = 16;
    EXPECT_EQ(p[second + 1], T(8947) + " (" + T(8957) + ")");
    EXPECT_EQ(p[second + 2],
              T(5209) + ": " + T(1084) + ": 1; " + T(8951) + ": 0; " + T(8952) + ": 1; " + T(8953) + ": 0");
    const int third = second + 5;
    // The cut falls inside the first value, so no separator is visible.
    EXPECT_EQ(p[third], QStringLiteral("000003: ") + QString(50, QLatin1Char('y')) + QStringLiteral("..."));
    EXPECT_EQ(p.mid(third + 1, 2), (QStringList{T(8948), GetResStringFmt(8908, {T(8898)})}));
    const int fourth = third + 5;
    // Here the state text is the plausibility message itself, and it appears once.
    EXPECT_EQ(p.mid(fourth + 1, 2), (QStringList{T(8948), QStringLiteral("PH > 14")}));
    const int fifth = fourth + 5;
    EXPECT_EQ(p[fifth + 2],
              T(5209) + ": " + T(1084) + ": 0; " + T(8951) + ": 1; " + T(8952) + ": 0; " + T(8953) + ": 1");
    // The fifth block starts at 31, so 36 lines in all; a stray or missing line would fail here.
    EXPECT_EQ(p.size(), fifth + 5);

    // Sample imports leave the parameter counts out; a new run starts empty.
    Job->ImportMode = YMesImportMesData_Samples;
    // The preview clears the old lines, so positions count from 0 again. Without the counts the
    // dashes move up from index 14 to 13.
    Job->ProtocolPreview(Source.get(), when);
    EXPECT_TRUE(run.ImportProtocol[0].startsWith(T(6125)));
    EXPECT_EQ(run.ImportProtocol[13], dashes);
    // Ends the life of the object behind the reference run, which is why Run() is called anew
    // below.
    Job->NewRun();
    EXPECT_EQ(Job->Run().ImportData, nullptr);
    EXPECT_TRUE(Job->Run().ImportProtocol.isEmpty());
}

}  // namespace
