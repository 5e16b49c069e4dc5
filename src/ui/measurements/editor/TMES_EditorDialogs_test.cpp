// The dialogs of the editor's commands without the editor: the lines of an
// interval file, the work-status texts and scopes, the assignment's choice
// on OK and Cancel, the groups of records sharing a time stamp (also against
// a plain scan of all earlier records for 2,000 records), and the records
// the add-records dialog makes from an interval file.
#include "ui/measurements/editor/TMES_EditorDialogs.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>

#include <random>

using namespace MesEditorTest;

namespace {

TEST(MesEditorIntervalFile, LinesAreMinutesAndAName)
{
    const struct {
        QStringList Lines;
        QList<int> Offsets;
        QStringList Names;
        QList<int> Bad;
    } cases[] = {
        {{"0;A", "15;B", "60;C"}, {0, 15, 60}, {"A", "B", "C"}, {}},
        // A third field: the second is the name; blanks around fields go.
        {{" 5 ; first ;x;y"}, {5}, {"first"}, {}},
        // Empty lines are passed over, also at the end of a file.
        {{"0;A", "", "  ", "10;B", ""}, {0, 10}, {"A", "B"}, {}},
        // No ";", an empty name, a sign, a fraction, letters, an empty minute:
        // every bad line named, nothing taken.
        {{"0;A", "15 B", "20;", "-5;C", "+5;D", "1,5;E", "x;F", ";G"}, {}, {}, {2, 3, 4, 5, 6, 7, 8}},
        // A number too long for whole minutes.
        {{"12345678901;A"}, {}, {}, {1}},
    };
    // The three output lists are created anew for each case, so nothing from an earlier parse can
    // leak into a comparison. The joined lines in the message tell which case failed.
    for (const auto& c : cases) {
        QList<int> offsets, bad;
        QStringList names;
        ParseIntervalLines(c.Lines, offsets, names, bad);
        EXPECT_EQ(offsets, c.Offsets) << c.Lines.join(u'|').toStdString();
        EXPECT_EQ(names, c.Names) << c.Lines.join(u'|').toStdString();
        EXPECT_EQ(bad, c.Bad) << c.Lines.join(u'|').toStdString();
    }
}

// Shared ground of the dialog tests: German formats, so dates read "01.03.2026" and numbers take a
// decimal comma, a temporary folder for interval files, and small sample tables built in memory.
class MesEditorDialogs : public MesEditorFixture {
protected:
    void SetUp() override
    {
        // The old settings are saved before they are replaced, and the German ones are in force
        // before the base fixture sets itself up, so whatever it formats or parses already follows
        // them.
        FOldSettings = QuarvoFormatSettings();
        SetQuarvoFormatSettings(GermanSettings());
        MesEditorFixture::SetUp();
    }
    void TearDown() override
    {
        // The runner is a global hook that one test points at its own lambda. It is cleared here
        // so that a later test can't have its dialogs answered by it.
        MesEditorDialogRunner = nullptr;
        MesEditorFixture::TearDown();
        // Restored last, mirroring SetUp: the base fixture is torn down under the same formats it
        // was set up with.
        SetQuarvoFormatSettings(FOldSettings);
    }
    // A table of the sample fields and one value.
    static QuarvoPtr<TYClass_Table> Samples()
    {
        // The order of the AddField calls fixes the field indexes: 0 SMPID, 1 SMPNAME, 2 SMPDATE,
        // 3 SMPTIME. Add and the comparison scan further down address the fields by these numbers,
        // so a new field belongs at the end.
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
        defs->AddField(QStringLiteral("SMPID"), QStringLiteral("C"), 10, 0);
        defs->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 10, 0);
        defs->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
        defs->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
        return table;
    }
    static void Add(TYClass_Table& T, const QString& ID, const QString& Name, const QString& Date,
                    const QString& Time)
    {
        // Appends one record and fills it by position. The date is passed as text in the form
        // dd.MM.yyyy and the time as HH:mm, which fits the five characters of SMPTIME.
        TYClass_Record* r = T.AppendRecord();
        r->SetValue(0, ID);
        r->SetValue(1, Name);
        r->SetValue(2, Date);
        r->SetValue(3, Time);
    }
    QString WriteFile(const QByteArray& Bytes)
    {
        // The name is fixed, so a second call within a test replaces the first file's content. The
        // QFile destructor closes the file on return, which flushes the bytes before a dialog
        // opens the path.
        const QString path = Folder.path() + QStringLiteral("/intervals.txt");
        QFile f(path);
        // EXPECT and not ASSERT, because a fatal gtest assertion needs a function returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return path;
    }
    // Each test has its own fixture object and so its own folder, which is removed with its
    // content when the fixture is destroyed.
    QTemporaryDir Folder;
    TQuarvoFormatSettings FOldSettings;
};

}  // namespace

// The code comes from the text in the user language; the "all" box wins
// over the radio buttons; a text of no state and Cancel give false.
TEST_F(MesEditorDialogs, TheWorkStatusIsTheCodeOfItsTextAndAScope)
{
    EXPECT_EQ(WorkStatusCode(GetResString(6071)), 3) << "validated";
    EXPECT_EQ(WorkStatusCode(GetResString(6070)), 5);
    // A text that matches no state gives 0 and not an error, so 0 can't stand for a real state.
    EXPECT_EQ(WorkStatusCode(QStringLiteral("finished")), 0);
    // Each row names its radio button through a pointer to member, so one loop can drive all
    // three. Scopes are 1 for row, 2 for column, 3 for cell, 0 with the "all" box checked and -1
    // after Cancel.
    const struct {
        QString Text;
        QRadioButton* TDlgExtMesDataAllRecords::*Radio;
        bool All;
        bool Ok;
        QString Code;
        int Scope;
    } cases[] = {
        {GetResString(6041), &TDlgExtMesDataAllRecords::RdB_Row, false, true, "1", 1},
        {GetResString(6068), &TDlgExtMesDataAllRecords::RdB_Col, false, true, "2", 2},
        {GetResString(6069), &TDlgExtMesDataAllRecords::RdB_Cell, false, true, "4", 3},
        {GetResString(6069), &TDlgExtMesDataAllRecords::RdB_Cell, true, true, "4", 0},
        {QStringLiteral("done"), &TDlgExtMesDataAllRecords::RdB_Row, false, true, "", 1},
        {GetResString(6041), &TDlgExtMesDataAllRecords::RdB_Row, false, false, "", -1},
    };
    // A new dialog per row of the table, since the checks on the five states and the preselected
    // row button hold for the state right after Prepare.
    for (const auto& c : cases) {
        TDlgExtMesDataAllRecords dlg;
        dlg.Prepare();
        EXPECT_EQ(dlg.LCb_LabCondition->count(), 5);
        EXPECT_TRUE(dlg.RdB_Row->isChecked());
        dlg.LCb_LabCondition->setEditText(c.Text);
        (dlg.*c.Radio)->setChecked(true);
        dlg.CBx_All->setChecked(c.All);
        // Checking the "all" box also disables the column button, although the radio choice made
        // before stays set underneath.
        EXPECT_EQ(dlg.RdB_Col->isEnabled(), !c.All);
        if (c.Ok)
            dlg.BtnOk->click();
        else
            dlg.reject();
        // Start values that no case expects, so the comparisons below show that Result writes both
        // outputs, even when it returns false.
        QString code = QStringLiteral("x");
        int scope = 9;
        // Success hangs on the code, not on how the dialog was closed: "done" confirmed with OK
        // still gives false and an empty code, while its scope is reported as 1.
        EXPECT_EQ(dlg.Result(code, scope), !c.Code.isEmpty()) << c.Text.toStdString();
        EXPECT_EQ(code, c.Code) << c.Text.toStdString();
        EXPECT_EQ(scope, c.Scope) << c.Text.toStdString();
    }
}

// One dialog object is taken through refusal, Cancel and OK in turn. The line comes back as its
// row index in the list, the option as 0 or 1.
TEST_F(MesEditorDialogs, TheAssignmentGivesTheLineOnOkAndTheOptionEitherWay)
{
    TDlg_MesEdit_MesPointLink dlg;
    dlg.Prepare({QStringLiteral("Demo 2"), QStringLiteral("Demo 3")});
    EXPECT_FALSE(dlg.BtnOk->isEnabled()) << "no line chosen yet";
    EXPECT_TRUE(dlg.RdB_Option1->isChecked());
    // Called directly, past the disabled button: the check for a chosen line sits in TryAccept as
    // well, not just in the button's state.
    EXPECT_FALSE(dlg.TryAccept());
    dlg.MesPointList->setCurrentRow(1);
    EXPECT_TRUE(dlg.BtnOk->isEnabled());
    dlg.RdB_Option2->setChecked(true);
    dlg.reject();
    // Neither option reports -1, so a call that left the variable alone would show up.
    int option = -1;
    EXPECT_EQ(dlg.Result(option), -1) << "Cancel";
    EXPECT_EQ(option, 1) << "the copy choice is reported also on Cancel";
    // The row set before the Cancel is still current, so accepting now returns row 1, this time
    // with the first option.
    dlg.RdB_Option1->setChecked(true);
    EXPECT_TRUE(dlg.TryAccept());
    EXPECT_EQ(dlg.Result(option), 1);
    EXPECT_EQ(option, 0);

    // The routine through the runner, as the editor calls it.
    MesEditorDialogRunner = [](QDialog& D) {
        // The cast is unchecked. It holds because the dialog opened while this runner is set is
        // the assignment dialog; a test that opens another kind needs its own runner.
        auto& link = static_cast<TDlg_MesEdit_MesPointLink&>(D);
        link.MesPointList->setCurrentRow(0);
        link.RdB_Option2->setChecked(true);
        return link.TryAccept();
    };
    // With a single line, row 0 is returned. The option arrives as 1 and overwrites the 0 left
    // from the dialog above.
    EXPECT_EQ(ShowMesPointLinkDialog({QStringLiteral("Demo 2")}, option), 0);
    EXPECT_EQ(option, 1);
}

// Walks the compact dialog through its states: nothing searched, groups found, groups found by
// name, last group deleted, cancelled, and a table without groups.
TEST_F(MesEditorDialogs, RecordsOfOneTimeFormAGroupShownWithItsCount)
{
    QuarvoPtr<TYClass_Table> table = Samples();
    Add(*table, "s1", "A", "01.03.2026", "08:00");
    Add(*table, "s2", "B", "01.03.2026", "08:00");
    // The 09:00 record lies between the 08:00 ones on purpose: members of a group needn't be
    // neighbours in the table.
    Add(*table, "s4", "A", "01.03.2026", "09:00");
    Add(*table, "s3", "A", "01.03.2026", "08:00");
    TFrmCompact dlg;
    dlg.Prepare(table.get());
    EXPECT_FALSE(dlg.BtnOk->isEnabled());
    dlg.BtnRecordsForCompact->click();
    // The IDs are joined with "|" in record order. s4 is missing because no other record shares
    // 09:00.
    EXPECT_EQ(dlg.MultiList(), QStringList{QStringLiteral("s1|s2|s3")});
    ASSERT_EQ(dlg.LBxCompactRecords->count(), 1);
    // The display text ends with a tab and the number of records in parentheses, here 3 for s1, s2
    // and s3.
    EXPECT_TRUE(dlg.LBxCompactRecords->item(0)->text().endsWith(QStringLiteral("\t(3)")));
    EXPECT_TRUE(dlg.BtnOk->isEnabled());

    // With the sample names two of them remain a group.
    dlg.CBxUseSmpName->setChecked(true);
    // The option takes part in the search, so the button has to be clicked again. The new result
    // replaces the old: s1 and s3 are both named A, while s2 is the lone B at 08:00 and drops out.
    dlg.BtnRecordsForCompact->click();
    EXPECT_EQ(dlg.MultiList(), QStringList{QStringLiteral("s1|s3")});

    // Removing the last group disables OK; Cancel hands nothing back.
    dlg.LBxCompactRecords->setCurrentRow(0);
    EXPECT_TRUE(dlg.BtnDelete->isEnabled());
    dlg.BtnDelete->click();
    EXPECT_EQ(dlg.LBxCompactRecords->count(), 0);
    EXPECT_FALSE(dlg.BtnOk->isEnabled());
    EXPECT_FALSE(dlg.TryAccept());
    dlg.reject();
    QStringList out;
    EXPECT_FALSE(dlg.Result(out));
    EXPECT_TRUE(out.isEmpty());

    // Different names only, with names counted: no group, and 8819 said so.
    QuarvoPtr<TYClass_Table> apart = Samples();
    Add(*apart, "t1", "A", "01.03.2026", "08:00");
    Add(*apart, "t2", "B", "01.03.2026", "08:00");
    // A second dialog on a table where both records share 08:00 but differ in name, so counting
    // names leaves each of them alone.
    TFrmCompact none;
    none.Prepare(apart.get());
    none.CBxUseSmpName->setChecked(true);
    none.BtnRecordsForCompact->click();
    EXPECT_TRUE(none.MultiList().isEmpty());
    EXPECT_EQ(Dialogs.Count(GetResString(8819)), 1);
}

// The hashed grouping against the scan of all earlier records for each one:
// 2,000 records of which 10 % repeat an earlier time stamp, with and without
// sample names, element by element.
TEST_F(MesEditorDialogs, TheGroupingEqualsAScanOfAllEarlierRecords)
{
    QuarvoPtr<TYClass_Table> table = Samples();
    // A fixed seed: std::mt19937 yields the same numbers everywhere, so a failing index can be
    // reproduced.
    std::mt19937 random(17);
    QList<int> minutes;
    for (int i = 0; i < 2000; ++i) {
        // The test for i > 0 comes first because the list of earlier minutes is still empty for
        // the first record, and the modulo by its size would divide by zero.
        const bool repeat = i > 0 && random() % 10 == 0;
        // New stamps are multiples of 7 that grow with i, so they can't collide by accident. A
        // repeat picks any earlier entry, which may be a repeat itself, so groups can grow beyond
        // two records.
        const int minute = repeat ? minutes.at(int(random() % quint32(minutes.size()))) : i * 7;
        minutes << minute;
        // Minutes are split into day and time. Record i = 300, if new, has minute 2100: 2100 /
        // 1440 is 1, hence 2 January, and the remaining 660 minutes give 11:00.
        const QDate day = QDate(2026, 1, 1).addDays(minute / 1440);
        const QString time = QStringLiteral("%1:%2")
                                 .arg(minute % 1440 / 60, 2, 10, QLatin1Char('0'))
                                 .arg(minute % 60, 2, 10, QLatin1Char('0'));
        // IDs are the running number from 1. Names are drawn at random from A and B, so many
        // records with equal stamps differ in name and the two passes give different groups.
        Add(*table, QString::number(i + 1), QString(QLatin1Char(char('A' + random() % 2))),
            day.toString(QStringLiteral("dd.MM.yyyy")), time);
    }
    for (bool names : {false, true}) {
        // The scan: for each record the first earlier one of equal stamp
        // (and name) is its head; a head's entry collects the record.
        QStringList list, lines;
        for (int i = 0; i < table->GetRecordCount(); ++i) {
            const TYClass_Record* r = table->GetRecord(i);
            // The loop stops at the first match, so every member of a group finds the same head,
            // the earliest record with that stamp. The cost grows with the square of the record
            // count, which is acceptable for 2,000.
            for (int h = 0; h < i; ++h) {
                const TYClass_Record* head = table->GetRecord(h);
                if (head->GetValue(2) != r->GetValue(2) || head->GetValue(3) != r->GetValue(3) ||
                    (names && head->GetValue(1) != r->GetValue(1)))
                    continue;
                // The separator belongs to the prefix: without it, head "1" would also match an
                // entry starting with "12|".
                const QString prefix = head->GetValue(0) + QLatin1Char('|');
                bool found = false;
                for (QString& entry : list)
                    if (entry.startsWith(prefix)) {
                        entry += QLatin1Char('|') + r->GetValue(0);
                        found = true;
                    }
                if (!found) {
                    // An entry is created when the first repeat turns up, so groups are ordered by
                    // their second record, not by their head. The comparison below goes by index,
                    // so the grouping has to keep this order too.
                    list << prefix + r->GetValue(0);
                    // Without names the first part is empty and the line starts with a blank. The
                    // count is appended after the scan, since the group may still grow.
                    lines << (names ? head->GetValue(1) : QString()) + QLatin1Char(' ') + head->GetValue(2) +
                                 QLatin1Char(' ') + head->GetValue(3);
                }
                break;
            }
        }
        // The count is the number of separators plus one: "1|5|9" has two and gives "(3)".
        for (int i = 0; i < lines.size(); ++i)
            lines[i] +=
                QStringLiteral("\t(") + QString::number(list.at(i).count(u'|') + 1) + QLatin1Char(')');
        QStringList hashed, hashedLines;
        table->FindMultipleMesRecords(hashed, hashedLines, names);
        // Makes sure the random data really produced groups; two nearly empty lists would agree
        // without proving much. The size check that follows keeps the indexed access in the loop
        // within both lists.
        ASSERT_GT(list.size(), 50);
        ASSERT_EQ(hashed.size(), list.size());
        for (int i = 0; i < list.size(); ++i) {
            EXPECT_EQ(hashed.at(i), list.at(i)) << i;
            EXPECT_EQ(hashedLines.at(i), lines.at(i)) << i;
        }
    }
}

// Offsets 0/15/60 named A/B/C, "Add till" B, a start of 1 March 08:00: two
// records, each offset counted from the start; a default typed with a
// decimal comma is stored with a point; the registry keeps the start.
TEST_F(MesEditorDialogs, AnIntervalFileGivesOneRecordPerLineUpToTheChosenName)
{
    TYClass_MeasurementDataType* type =
        MeasurementDescriptionOf(Db())->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    ASSERT_NE(type, nullptr);
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(*type, true);
    TYClass_Table* target = holder->LoadedDataTypeTable();
    // The lines end in CR LF, so the exact name comparisons below also show that no carriage
    // return stays attached to a name.
    const QString file = WriteFile("0;A\r\n15;B\r\n60;C\r\n");

    TDlgAddRecords dlg;
    dlg.Prepare(type, Demo1, target, 7769);
    EXPECT_FALSE(dlg.ButtonOK->isEnabled()) << "no interval file yet";
    ASSERT_TRUE(dlg.LoadIntervalFile(file));
    EXPECT_EQ(dlg.CmB_IntervalNames->currentText(), QStringLiteral("C")) << "the last name is chosen";
    // Index 1 is B, so the lines for 0 and 15 minutes are used and the one for 60 is left out.
    dlg.CmB_IntervalNames->setCurrentIndex(1);
    dlg.MEdDatum->setDate(QDate(2026, 3, 1));
    dlg.MEdUhrzeit->setTime(QTime(8, 0));
    // Looks up the list row of WLEVEL by its display text. The type's long display name may carry
    // a part in square brackets that the list doesn't show, so it is cut at "[" and trimmed before
    // comparing.
    int levelRow = -1;
    for (int i = 0; i < dlg.LVw_Defaults->topLevelItemCount(); ++i)
        if (dlg.LVw_Defaults->topLevelItem(i)->text(0) ==
            type->MESPARAM_DATTYPE_GetFieldLongDisplay(QStringLiteral("WLEVEL"))
                .section(u'[', 0, 0)
                .trimmed())
            levelRow = i;
    if (levelRow < 0) levelRow = 0;
    ASSERT_TRUE(dlg.SelectParameter(levelRow));
    dlg.Edt_DefValue->setText(QStringLiteral("1,5"));
    ASSERT_TRUE(dlg.TryAccept());
    ASSERT_EQ(target->GetRecordCount(), 2);
    const int name = target->FindFieldIndex(QStringLiteral("SMPNAME"));
    EXPECT_EQ(target->GetRecord(0)->GetValue(name), QStringLiteral("A"));
    EXPECT_EQ(target->GetRecord(1)->GetValue(name), QStringLiteral("B"));
    // Time stamps are doubles counted in days: 08:00 adds 8/24, and 08:15, the start plus the
    // offset of B, adds 0.34375. The tolerance of 1e-6 days is less than a tenth of a second.
    double start = 0, time = 0;
    TryEncodeDate(2026, 3, 1, start);
    TryEncodeTime(8, 15, 0, 0, time);
    const int date = target->FindFieldIndex(QStringLiteral("SMPDATE"));
    const int timeField = target->FindFieldIndex(QStringLiteral("SMPTIME"));
    EXPECT_NEAR(target->GetRecord(0)->GetValueTimeStamp(date, timeField), start + 8.0 / 24, 1e-6);
    EXPECT_NEAR(target->GetRecord(1)->GetValueTimeStamp(date, timeField), start + time, 1e-6);
    // Each new record must also belong to the measuring point given to Prepare; the first record
    // stands for both here.
    EXPECT_EQ(target->GetRecord(0)->GetValue(mrf_INVID), Demo1);
    const int level = target->FindFieldIndex(QStringLiteral("WLEVEL"));
    if (levelRow >= 0 && level >= 0) {
        EXPECT_EQ(target->GetRecord(1)->GetValue(level), QStringLiteral("1.5"));
    }
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows"), QStringLiteral("MesEditAddRecords"),
                            QStringLiteral("StartDate"), QString()),
              QStringLiteral("01.03.2026"));

    // The next dialog starts from what was stored.
    TDlgAddRecords again;
    // Prepare restores date, time and file name from the registry. OK is enabled without another
    // load by the test, so the stored file has to be still in place at this point.
    again.Prepare(type, Demo1, target, 7769);
    EXPECT_EQ(again.MEdDatum->date(), QDate(2026, 3, 1));
    EXPECT_EQ(again.MEdUhrzeit->time(), QTime(8, 0));
    EXPECT_EQ(again.SelectedFile(), file);
    EXPECT_TRUE(again.ButtonOK->isEnabled());
    again.reject();
    EXPECT_EQ(target->GetRecordCount(), 2) << "Cancel adds nothing";
}

// Bad lines are named in one message and nothing can be added; a value its
// field refuses keeps the dialog open.
TEST_F(MesEditorDialogs, ABadIntervalFileOrDefaultAddsNothing)
{
    TYClass_MeasurementDataType* type =
        MeasurementDescriptionOf(Db())->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(*type, true);
    TYClass_Table* target = holder->LoadedDataTypeTable();
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += i % 1000 == 7 ? QByteArray("-5;X\n") : QByteArray::number(i) + ";N\n";
    TDlgAddRecords dlg;
    dlg.Prepare(type, Demo1, target, 7769);
    EXPECT_FALSE(dlg.LoadIntervalFile(WriteFile(many)));
    ASSERT_EQ(Dialogs.Shown.size(), 1) << "one message for all bad lines";
    EXPECT_TRUE(Dialogs.Shown.at(0).contains(QStringLiteral("8, 1008, 2008")))
        << Dialogs.Shown.at(0).toStdString();
    EXPECT_FALSE(dlg.ButtonOK->isEnabled());
    // TryAccept refuses by itself when no valid intervals are loaded, independent of the disabled
    // button.
    EXPECT_FALSE(dlg.TryAccept());
    EXPECT_EQ(target->GetRecordCount(), 0);

    // Windows-1252 names are read as such.
    ASSERT_TRUE(dlg.LoadIntervalFile(WriteFile("0;Br\xfc"
                                               "cke\r\n")));
    // The byte 0xFC is "ü" in Windows-1252 and can't stand in valid UTF-8. The literal is split
    // after it because a hex escape takes every hex digit that follows and would swallow the "c"
    // of "cke".
    EXPECT_EQ(dlg.CmB_IntervalNames->itemText(0), QStringLiteral("Br\u00fccke"));

    const int level = target->FindFieldIndex(QStringLiteral("WLEVEL"));
    // Fatal, because the loop below uses the index to fetch the field definition.
    ASSERT_GE(level, 0);
    int row = -1;
    for (int i = 0; i < dlg.LVw_Defaults->topLevelItemCount(); ++i)
        if (dlg.LVw_Defaults->topLevelItem(i)->text(0) == target->FieldDefs()->Field(level)->Field_Long())
            row = i;
    ASSERT_GE(row, 0);
    ASSERT_TRUE(dlg.SelectParameter(row));
    dlg.Edt_DefValue->setText(QStringLiteral("abc"));
    // Earlier messages are still in the list, so the test compares with the count taken here
    // instead of a fixed number.
    const int before = int(Dialogs.Shown.size());
    // Leaving a row first checks the value typed for it. "abc" is refused for WLEVEL, so the move
    // to any other row fails, and TryAccept fails on the same value.
    EXPECT_FALSE(dlg.SelectParameter(row == 0 ? 1 : 0)) << "the selection stays on the refused value";
    EXPECT_FALSE(dlg.TryAccept());
    EXPECT_GT(Dialogs.Shown.size(), before);
    EXPECT_EQ(target->GetRecordCount(), 0);
}

// The spin limits, the colour rules stored in upper case and compacted (the
// freed index empty), Booleans as 1 and 0; a data type without the time
// range controller hides its page and leaves its values alone.
TEST_F(MesEditorDialogs, TheInputOptionsStoreWhatTheDialogShows)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    TYClass_MeasurementDataType* type =
        MeasurementDescriptionOf(Db())->DATATYPE_COMPLEX_FindDataType(QStringLiteral("TS1"));
    ASSERT_NE(type, nullptr);
    // The hidden page and the untouched values below depend on TS1 lacking the time range
    // controller, so this is checked up front.
    ASSERT_FALSE(type->INFO_SupportsTimeLineRuler());
    auto general = TY_Quarvo::CreateRoot<TYClass_MesEdit_Options>();
    auto options = TY_Quarvo::CreateRoot<TYClass_MesEdit_DatTypOptions>();
    // A value the dialog wouldn't write for a checkbox, which is stored as 1 or 0. If it is still
    // 7 afterwards, the entry was really left alone.
    RegWriteString(key, QStringLiteral("TS1"), QStringLiteral("UseTimeRangeController"), QStringLiteral("7"));
    TDlg_MesEdit_InputOptions dlg;
    dlg.Prepare(general.get(), options.get(), type);
    EXPECT_FALSE(dlg.Pages->isTabVisible(2));
    // Each edit is set to a start value and stepped up once. The first four already stand at their
    // upper limit and stay; the year goes from 250 to 251. These values remain in the dialog and
    // are the ones stored below.
    const struct {
        TQuarvoSpinEdit* Edit;
        double From, After;
    } spins[] = {{dlg.SEdMonth, 11, 11},
                 {dlg.SEdDay, 365, 365},
                 {dlg.SEdHour, 23, 23},
                 {dlg.SEdMinute, 59, 59},
                 {dlg.SEdYear, 250, 251}};
    for (const auto& c : spins) {
        c.Edit->SetValue(c.From);
        c.Edit->stepBy(1);
        EXPECT_EQ(c.Edit->Value(), c.After) << c.From;
    }
    // Writes into the inner line edit, past SetValue, as typing would. The minute stood at 59, so
    // the 0 expected later comes from the unreadable text.
    dlg.SEdMinute->findChild<QLineEdit*>()->setText(QStringLiteral("x"));
    dlg.CBx_FastInput->setChecked(true);
    dlg.CBx_BelowLimitColor->setChecked(false);
    // A rule of blanks counts as none. The second and third rules therefore move up to indexes 0
    // and 1, keep their own colours blue and red, and leave index 2 to be emptied.
    dlg.Edt_Color1->setText(QStringLiteral("   "));
    dlg.Edt_Color2->setText(QStringLiteral(" val > 7 "));
    dlg.Edt_Color3->setText(QStringLiteral("val < 2"));
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(options->TimeSpanYear, 251);
    EXPECT_EQ(options->TimeSpanMonth, 11);
    EXPECT_EQ(options->TimeSpanMinute, 0) << "no number gives the minimum";
    ASSERT_EQ(options->ColorList()->Count(), 2);
    EXPECT_EQ(options->ColorList()->GetString(0), QStringLiteral("blue;VAL > 7"));
    // The default "-" separates an entry that was never written from one stored as an empty text:
    // Color2 gives the empty text, SaveControllerRange gives "-".
    const auto value = [&](const char* Name) {
        return RegReadString(key, QStringLiteral("TS1"), QLatin1String(Name), QStringLiteral("-"));
    };
    EXPECT_EQ(value("Color0"), QStringLiteral("blue;VAL > 7"));
    EXPECT_EQ(value("Color1"), QStringLiteral("red;VAL < 2"));
    EXPECT_EQ(value("Color2"), QString()) << "the freed index is emptied";
    EXPECT_EQ(value("FastInput"), QStringLiteral("1"));
    EXPECT_EQ(value("BelowLimitColor"), QStringLiteral("0"));
    EXPECT_EQ(value("FastInput_Year"), QStringLiteral("251"));
    EXPECT_EQ(value("UseTimeRangeController"), QStringLiteral("7")) << "no controller: untouched";
    EXPECT_EQ(value("SaveControllerRange"), QStringLiteral("-"));

    // Shown back as stored; the defaults' choice is taken at once, also on Cancel.
    TDlg_MesEdit_InputOptions again;
    again.Prepare(general.get(), options.get(), type);
    // Rules return to the edit of their colour, not to the edit of their index: the blue one is
    // stored at index 0 but appears in the second edit.
    EXPECT_EQ(again.Edt_Color1->text(), QString());
    EXPECT_EQ(again.Edt_Color2->text(), QStringLiteral("VAL > 7"));
    EXPECT_EQ(again.Edt_Color3->text(), QStringLiteral("VAL < 2"));
    again.CmB_Defaults->setCurrentIndex(2);
    // Qt sends activated for a user's choice, not for setCurrentIndex, so the signal is emitted by
    // hand to reach the dialog's handler.
    emit again.CmB_Defaults->activated(2);
    again.Edt_Color2->setText(QStringLiteral("x"));
    again.reject();
    EXPECT_EQ(options->RecordDefault(), 2);
    EXPECT_EQ(options->ColorList()->GetString(0), QStringLiteral("blue;VAL > 7")) << "Cancel keeps the rest";

    // With the controller: unchecking the kept ranges forgets them at once.
    TYClass_MeasurementDataType* ruled =
        MeasurementDescriptionOf(Db())->DATATYPE_COMPLEX_FindDataType(QuarvoDemoWaterLevelType);
    ASSERT_TRUE(ruled->INFO_SupportsTimeLineRuler());
    // Known limits, so that the -1 expected after the dialog can't be a leftover start value.
    ruled->LastUserRulerMinDate = 100;
    ruled->LastUserRulerMaxDate = 200;
    TDlg_MesEdit_InputOptions ruler;
    ruler.Prepare(general.get(), options.get(), ruled);
    EXPECT_TRUE(ruler.Pages->isTabVisible(2));
    ruler.CBBetweenMesPoints->setChecked(false);
    ruler.CBUseRuler->setChecked(false);
    ruler.RBedit->setChecked(true);
    ASSERT_TRUE(ruler.TryAccept());
    EXPECT_EQ(ruled->LastUserRulerMinDate, -1);
    EXPECT_EQ(general->RulerRangeEditType(), tlre_edit);
    // Entries are filed under the descriptor of the data type, so this 0 doesn't touch the 7 kept
    // for TS1.
    EXPECT_EQ(RegReadString(key, ruled->Descriptor(), QStringLiteral("UseTimeRangeController"), QString()),
              QStringLiteral("0"));
}

// The system's formulas of TW1: "cond" (active, on COND), "turb" (inactive),
// "dup" (active, on NOTE, run on duplicates only: never listed).
TEST_F(MesEditorDialogs, TheCalculationDialogHandsOverChosenAndRemainingFormulas)
{
    // The formulas are added to the system's description, while the dialogs get the type from the
    // database's own. The dialog has to find the system formulas by itself.
    TYClass_MeasurementDataType* system =
        QuarvoMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("TW1"));
    ASSERT_NE(system, nullptr);
    const auto add = [&](const char* Name, const char* Destination, bool Active, bool Duplicate) {
        auto* f = system->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        f->SetName(QString::fromLatin1(Name));
        f->SetFormula(QStringLiteral("$TW1:PH$*2"));
        f->SetDestination(QString::fromLatin1(Destination));
        f->SetActive(Active);
        f->SetExecuteOnDuplicate(Duplicate);
    };
    // "cond" is already in the collection at index 0, so "turb" becomes index 1 and "dup" index 2.
    // The lookup by Formula(1) further down relies on this order.
    add("turb", "TURB", false, false);
    add("dup", "NOTE", true, true);
    TYClass_MeasurementDataType* type =
        MeasurementDescriptionOf(Db())->DATATYPE_COMPLEX_FindDataType(QStringLiteral("TW1"));
    // Both lists belong to the test and are handed to three dialogs in turn, so each stage also
    // shows what a dialog does with content left by the one before.
    auto chosen = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    auto remaining = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    // Inactive formulas get "(off)" after their name, so one list comparison covers names, order
    // and active state.
    const auto names = [](const TYClass_CalcFormulas& F) {
        QStringList list;
        for (int i = 0; i < F.Count(); ++i)
            list << F.Formula(i)->Name() + (F.Formula(i)->Active() ? QString() : QStringLiteral("(off)"));
        return list;
    };
    TDlg_MesEdit_CalcFormulas dlg;
    dlg.Prepare(type, chosen.get(), remaining.get());
    QTreeWidgetItem* root = dlg.SysFormualsList->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 2) << "the duplicate formula is never listed";
    EXPECT_EQ(root->child(0)->text(2), QStringLiteral("PH*100")) << "shown without descriptor and $";
    // Nothing checked: 8822, the dialog stays.
    EXPECT_FALSE(dlg.TryAccept());
    EXPECT_EQ(Dialogs.Count(GetResString(8822)), 1);
    // The inactive one checked: calculated as an active copy; the active
    // ones not checked follow, the duplicate one among them.
    dlg.NodeOf(system->CalcFormulas()->Formula(1))->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(dlg.TryAccept());
    int mode = -1;
    // The return value is 1 with the scope buttons left alone and 2 further down with RBSelected
    // checked. The mode tells the kind: 0 for listed formulas, 1 for a typed one, 2 for the
    // subordinate ones.
    EXPECT_EQ(dlg.Result(mode), 1);
    EXPECT_EQ(mode, 0);
    // No "(off)" here although the system's "turb" is inactive: the copy was activated, not the
    // original. TURB can still be chosen as a target below for that reason.
    EXPECT_EQ(names(*chosen), QStringList{QStringLiteral("turb")});
    EXPECT_EQ(names(*remaining), (QStringList{QStringLiteral("cond"), QStringLiteral("dup")}));

    // One formula typed in: not on the target of an active system formula,
    // not empty; blanks trimmed away.
    TDlg_MesEdit_CalcFormulas single;
    single.Prepare(type, chosen.get(), remaining.get());
    single.RBSingleFormula->click();
    single.RBSelected->setChecked(true);
    EXPECT_TRUE(single.GBSingleFormula->isEnabled());
    // Finds the entry of the target list that ends with the field name in brackets, or -1. It
    // searches the list of this dialog but also serves the next one, which works as long as both
    // list the fields in the same order.
    const auto line = [&](const char* Field) {
        for (int i = 0; i < single.DDDest->count(); ++i)
            if (single.DDDest->itemText(i).endsWith(QLatin1Char('[') + QLatin1String(Field) +
                                                    QLatin1Char(']')))
                return i;
        return -1;
    };
    ASSERT_GE(line("COND"), 0);
    single.DDDest->setCurrentIndex(line("COND"));
    EXPECT_FALSE(single.ButtonOK->isEnabled()) << "an active system formula writes COND";
    single.DDDest->setCurrentIndex(line("TURB"));
    EXPECT_TRUE(single.ButtonOK->isEnabled()) << "no active system formula on TURB";
    single.EDFormula->setText(QStringLiteral("   "));
    EXPECT_FALSE(single.TryAccept());
    EXPECT_EQ(Dialogs.Count(GetResString(8827)), 1);
    single.EDFormula->setText(QStringLiteral(" $PH$+1 "));
    single.EDCondition->setText(QStringLiteral("  "));
    ASSERT_TRUE(single.TryAccept());
    EXPECT_EQ(single.Result(mode), 2);
    EXPECT_EQ(mode, 1);
    // "turb" from the first dialog is gone: accepting replaces the content of the list instead of
    // adding to it.
    ASSERT_EQ(chosen->Count(), 1);
    EXPECT_EQ(chosen->Formula(0)->Formula(), QStringLiteral("$PH$+1"));
    EXPECT_EQ(chosen->Formula(0)->Condition(), QString());
    EXPECT_EQ(chosen->Formula(0)->Destination(), QStringLiteral("TURB"));
    EXPECT_TRUE(chosen->Formula(0)->Active());
    EXPECT_EQ(names(*remaining), (QStringList{QStringLiteral("cond"), QStringLiteral("dup")}));
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    EXPECT_EQ(RegReadString(key, QStringLiteral("TW1"), QStringLiteral("CalcSingleFormula"), QString()),
              QStringLiteral("1"));

    // The next dialog starts from the typed formula; the subordinate mode
    // hands over nothing and stores nothing.
    TDlg_MesEdit_CalcFormulas child;
    child.Prepare(type, chosen.get(), remaining.get());
    EXPECT_EQ(child.EDFormula->text(), QStringLiteral("$PH$+1"));
    EXPECT_EQ(child.DDDest->currentIndex(), line("TURB"));
    child.RBChildFormulas->setChecked(true);
    // The test empties just the chosen list, so its count of 0 shows that nothing was added. The
    // remaining list still held "cond" and "dup", so there the 0 shows that the dialog cleared it.
    chosen->FreeAll();
    ASSERT_TRUE(child.TryAccept());
    EXPECT_EQ(child.Result(mode), 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(chosen->Count(), 0);
    EXPECT_EQ(remaining->Count(), 0);
}
