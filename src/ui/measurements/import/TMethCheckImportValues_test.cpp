// The check of imported values over the demo database, with a graphic of
// the tests in place of the graphics side: the events of Demo 1's water
// levels merged into one to-do record per sample and written (updates of
// the checked records, new records of an event data type once), the event
// list and its filters, Back and Continue, the refusals (no calculation
// series, a master of another object), the unattended run with its result
// codes, and the parameter text's data type.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "core/TY_ValueLists.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/measurements/import/TMethCheckImportValues.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace MesEditorTest;

namespace {

// One graphic "Levels" with the regression "Level check" on Demo 1's water
// levels (or on Master), and one "Empty" without calculation series; the
// events are the test's.
class TFakeGraphics : public IQuarvoCheckGraphics {
public:
    // The INVID that the fake master link reports. It is read when a series is selected, so a test
    // that changes it must select the series again for it to count.
    QString Master;
    // Replayed in list order by each calculation. The loaded graphic reads this list through its
    // owner, so a test may replace the events after a series is chosen and before Continue is
    // pressed.
    QList<TCheckEvent> Events;
    int Calculations = 0;
    QStringList GraphicNames(TYClass_Database&, const QString&, const QString&) override
    {
        // The order fixes the row numbers the tests select: row 0 is the graphic with a series,
        // row 1 the one without.
        return {QStringLiteral("Levels"), QStringLiteral("Empty")};
    }
    // Only declared here, because the body creates a TFakeGraphic, which is not yet defined at
    // this point.
    std::unique_ptr<IQuarvoCheckGraphic> LoadGraphic(TYClass_Database&, const QString&, const QString&,
                                                     const QString& Name, TY_Quarvo*) override;
};

// Holds its owner by reference and copies nothing from it, so a form that keeps such a graphic
// must be destroyed before the fixture's Graphics member. The tests ensure this by keeping their
// forms as locals.
class TFakeGraphic : public IQuarvoCheckGraphic {
public:
    TFakeGraphic(TFakeGraphics& Owner, bool WithSeries) : FOwner(Owner), FWithSeries(WithSeries) {}
    QStringList SeriesNames() const override
    {
        return FWithSeries ? QStringList{QStringLiteral("Level check")} : QStringList();
    }
    TCheckSeriesKind SeriesKind(int) const override { return TCheckSeriesKind::Regression; }
    bool SelectSeries(int, TCheckSourceInfo& Master, QList<TCheckSourceInfo>& Factors) override
    {
        // Filled by position, so the values must follow the member order of TCheckSourceInfo:
        // found, problem, name, project, object name, INVID, parameter text.
        Master = {true,
                  QString(),
                  QStringLiteral("Master series"),
                  QStringLiteral("DEMO01"),
                  QStringLiteral("Demo 1"),
                  FOwner.Master,
                  QStringLiteral("$DWL:WLEVEL$")};
        // The second factor is default-constructed and therefore has Found false, which gives the
        // factor list one resolved and one unresolved link to show.
        Factors = {TCheckSourceInfo{true, QString(), QStringLiteral("Rain"), QStringLiteral("DEMO01"),
                                    QStringLiteral("Demo 2"), QString(), QStringLiteral("$DRN:RAIN$")},
                   TCheckSourceInfo{}};
        return true;
    }
    void Calculate(const TCheckEventSinks& Sinks) override
    {
        ++FOwner.Calculations;
        for (const TCheckEvent& e : FOwner.Events)
            Sinks.OnCheck(e);
        // Each calculation adds one merged and one missing notice to the checks, so n events give
        // n + 2 rows in the event list. With no events, value(0) yields a default event and both
        // notices carry record ID 0.
        Sinks.OnMerged(FOwner.Events.value(0).RecordID, QStringLiteral("Rain"), 3, 1.25);
        Sinks.OnMissing(FOwner.Events.value(0).RecordID, QStringLiteral("RAIN"));
    }

private:
    TFakeGraphics& FOwner;
    bool FWithSeries;
};

std::unique_ptr<IQuarvoCheckGraphic>
TFakeGraphics::LoadGraphic(TYClass_Database&, const QString&, const QString&, const QString& Name, TY_Quarvo*)
{
    // Any name other than "Levels" gets a graphic without series, not an error.
    return std::make_unique<TFakeGraphic>(*this, Name == QStringLiteral("Levels"));
}

class CheckImportValues : public MesEditorFixture {
protected:
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this check the code
        // below would go on with a fixture that is not set up.
        if (HasFatalFailure()) return;
        Graphics.Master = Demo1;
        // The registration does not take ownership; it points at a fixture member until TearDown
        // removes it.
        SetQuarvoCheckGraphics(&Graphics);
        COMErrorCode = 0;
        // The alarms' data type: the state, the checked value it names, the date.
        auto* type = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("TEV"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Alarms"));
        auto* g =
            type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->SetDescriptor(QStringLiteral("E1"));
        // EVSMPID, EVDATTYPE and EVPARAM are the names in the header's CheckEvent...Field
        // constants. The method fills them only if the event data type has them, so the later
        // checks on them depend on this list.
        for (const auto& [field, kind, length] :
             {std::tuple{"MESSTATE", "C", 20}, std::tuple{"EVSMPID", "N", 10},
              std::tuple{"EVDATTYPE", "C", 3}, std::tuple{"EVPARAM", "C", 20},
              std::tuple{"ALARMDATE", "D", 10}})
            g->ParamDefs()->AddField(QString::fromLatin1(field), QString::fromLatin1(kind), length, 0);
        type->MESPARAM_Changed();
        System->InvTypes()
            ->FindInvType(QuarvoDemoBoreholeInvType)
            ->DataTypes()
            ->AddString(QStringLiteral("TEV"));
        MEASUREMENTS_ROOT_AddDataType(Db(), type, 0, {}, {QuarvoDemoBoreholeInvType});
        const std::map<qint64, TStoredRecord> levels = Stored();
        // Guards the iterator steps below, which would run past the end if fewer than two levels
        // were stored.
        ASSERT_GE(levels.size(), 3u);
        auto it = levels.begin();
        // The map is ordered by sample ID, so A is the lowest stored ID and B the next one.
        A = (it++)->first;
        B = (it++)->first;
    }
    void TearDown() override
    {
        // Withdraws the pointer while Graphics still exists, so that no later test can reach a
        // destroyed fake.
        SetQuarvoCheckGraphics(nullptr);
        COMErrorCode = 0;
        MesEditorFixture::TearDown();
    }
    std::unique_ptr<TMethCheckImportValues> Form(TYOM_Elementar* Node)
    {
        // Gives the form its databases and node before Initialize. PrepareNode is left to the
        // caller, because the unattended tests have to assign their parameters before it.
        auto form = std::make_unique<TMethCheckImportValues>();
        form->YOMDB_Databases = Databases;
        form->SetYOMClass(Node);
        form->Initialize();
        return form;
    }
    static TCheckEvent Event(qint32 State, qint64 SMPID, const char* Type,
                             std::initializer_list<std::pair<const char*, const char*>> Settings)
    {
        TCheckEvent e;
        e.CheckState = State;
        e.RecordID = SMPID;
        e.DataTypeDesc = QString::fromLatin1(Type);
        for (const auto& [f, v] : Settings)
            e.Settings.append({QString::fromLatin1(f), QString::fromLatin1(v)});
        return e;
    }
    static int Visible(QTreeWidget& List)
    {
        int n = 0;
        for (int i = 0; i < List.topLevelItemCount(); ++i)
            n += List.topLevelItem(i)->isHidden() ? 0 : 1;
        return n;
    }
    // The stored alarms of Demo 1: "EVSMPID/MESSTATE/EVDATTYPE/EVPARAM".
    QStringList Alarms()
    {
        // Each entry is the MESSTATE text alone, in ascending order of the alarms' own sample IDs.
        QStringList all;
        for (const auto& [smpid, r] : Stored(QStringLiteral("TEV"), Demo1, QStringLiteral("MESSTATE"))) {
            Q_UNUSED(r);
            all << r.Level;
        }
        return all;
    }
    QString StoredField(const QString& Type, qint64 SMPID, const QString& Field)
    {
        const std::map<qint64, TStoredRecord> rows = Stored(Type, Demo1, Field);
        auto it = rows.find(SMPID);
        return it == rows.end() ? QStringLiteral("<none>") : it->second.Level;
    }

    TFakeGraphics Graphics;
    qint64 A = 0;
    qint64 B = 0;
};

}  // namespace

TEST(CheckParameterText, TheDataTypeOfExactlyOneCodeAndTheParameter)
{
    // The data type needs a single code: "$DWL:WLEVEL$*2+$dwl:WLEVEL$" still counts as one, since
    // case is ignored, while DWL together with DRN gives an empty result. The parameter is always
    // that of the first reference, so it is found even where the data type is empty, as with the
    // two-letter code in "$DW:X$".
    const struct {
        const char* Text;
        const char* Type;
        const char* Parameter;
    } cases[] = {
        {"$DWL:WLEVEL$", "DWL", "WLEVEL"},
        {"$DWL:WLEVEL$*2+$dwl:WLEVEL$", "DWL", "WLEVEL"},
        {"$DWL:WLEVEL$-$DRN:RAIN$", "", "WLEVEL"},
        {"WLEVEL", "", ""},
        {"$DW:X$", "", "X"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckParameterDataType(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Type)) << c.Text;
        EXPECT_EQ(CheckParameterName(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Parameter))
            << c.Text;
    }
}

// Two events on one level merge into one update; the alarm record of
// another data type is made once; the filters hide rows only; written on
// Yes; a second run finds the alarm stored and makes no other.
TEST_F(CheckImportValues, EventsBecomeOneRecordPerSampleAndAreWritten)
{
    // Traced through: the first two events share sample A and become one DWL record, B adds a
    // second, and the two equal TEV events become one alarm, which makes three records from five
    // events. "99,5" is given with a decimal comma and is expected back as 99.5.
    Graphics.Events = {Event(1, A, "DWL", {{"REMARK", "too high"}}), Event(1, A, "DWL", {{"WLEVEL", "99,5"}}),
                       Event(2, B, "DWL", {{"REMARK", "ok"}}), Event(1, A, "TEV", {{"MESSTATE", "alarm"}}),
                       Event(1, A, "TEV", {{"MESSTATE", "alarm"}})};
    auto form = Form(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_TRUE(form->PrepareNode());
    ASSERT_EQ(form->ListBox_Graphics->count(), 2);
    EXPECT_FALSE(form->Btn_Next->isEnabled());
    form->ListBox_Graphics->setCurrentRow(0);
    ASSERT_EQ(form->ListBox_SeriesNames->count(), 1);
    form->ListBox_SeriesNames->setCurrentRow(0);
    EXPECT_TRUE(form->FLinkedObjOK);
    EXPECT_EQ(form->FEventDataTypeDesc, QStringLiteral("DWL"));
    EXPECT_EQ(form->LabParameter->text(), QStringLiteral("WLEVEL"));
    ASSERT_EQ(form->FactorList->topLevelItemCount(), 2);
    EXPECT_EQ(form->FactorList->topLevelItem(1)->text(1), GetResString(2893));
    ASSERT_TRUE(form->Btn_Next->isEnabled());
    form->Btn_Next->click();
    // Errors raised behind a button click are collected in Errors and do not leave click(), so
    // they have to be asked for here.
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(form->FActiveDialogStep, cs_Step2);
    ASSERT_EQ(form->TodoList().size(), 2u);
    EXPECT_EQ(form->TodoList()[0].first, QStringLiteral("DWL")) << "the order first met";
    EXPECT_EQ(form->TodoList()[0].second->LoadedDataTypeTable()->GetRecordCount(), 2) << "A once, B once";
    EXPECT_EQ(form->TodoList()[1].second->LoadedDataTypeTable()->GetRecordCount(), 1) << "one alarm of A";
    EXPECT_EQ(form->TodoRecordCount(), 3);
    EXPECT_TRUE(form->LabCount->text().endsWith(QStringLiteral(" 3")));
    EXPECT_EQ(form->LoadsThisRun(), 2) << "the levels and the alarms of Demo 1, each once";
    EXPECT_EQ(form->FEventList->topLevelItemCount(), 7) << "five checks, one information, one warning";
    // Hides the single state 2 row, that of B: 7 - 1 = 6. Turning off information and warning then
    // removes the merged and the missing notice, which leaves the four state 1 rows.
    form->SBtn_Good->setChecked(false);
    EXPECT_EQ(Visible(*form->FEventList), 6);
    form->SBtn_Info->setChecked(false);
    form->SBtn_Warning->setChecked(false);
    EXPECT_EQ(Visible(*form->FEventList), 4);
    EXPECT_EQ(form->TodoRecordCount(), 3) << "filters hide rows, not records";

    // Back and Continue build both lists again, not on top.
    form->Btn_Prev->click();
    EXPECT_EQ(form->FActiveDialogStep, cs_Step1);
    // Calculates a second time with the same events. If the lists were not emptied first, the
    // event list would hold 14 rows.
    form->Btn_Next->click();
    EXPECT_EQ(form->TodoRecordCount(), 3);
    EXPECT_EQ(form->FEventList->topLevelItemCount(), 7);
    EXPECT_EQ(Visible(*form->FEventList), 4) << "the pressed filters hold";

    // On the second step the same button asks for confirmation. After No the form stays there with
    // its to-do list, so the next click can ask again.
    Dialogs.Answers = {mrNo};
    form->Btn_Next->click();
    EXPECT_EQ(StoredField(QStringLiteral("DWL"), A, QStringLiteral("REMARK")), Stored()[A].Remark);
    EXPECT_NE(StoredField(QStringLiteral("DWL"), A, QStringLiteral("REMARK")), QStringLiteral("too high"));
    Dialogs.Answers = {mrYes};
    form->Btn_Next->click();
    EXPECT_EQ(form->result(), int(QDialog::Accepted));
    EXPECT_EQ(Stored()[A].Remark, QStringLiteral("too high"));
    EXPECT_EQ(Stored()[A].Level.toDouble(), 99.5) << "both events' settings kept";
    EXPECT_EQ(Stored()[B].Remark, QStringLiteral("ok"));
    EXPECT_EQ(Alarms(), QStringList{QStringLiteral("alarm")});
    const std::map<qint64, TStoredRecord> alarms =
        Stored(QStringLiteral("TEV"), Demo1, QStringLiteral("EVSMPID"));
    // Has to be fatal, because begin() is dereferenced below.
    ASSERT_EQ(alarms.size(), 1u);
    // The alarm events set only MESSTATE; the sample ID and the parameter name were added by the
    // method itself.
    EXPECT_EQ(alarms.begin()->second.Level.toLongLong(), A);
    EXPECT_EQ(alarms.begin()->second.INVID, Demo1);
    EXPECT_EQ(Stored(QStringLiteral("TEV"), Demo1, QStringLiteral("EVPARAM")).begin()->second.Level,
              QStringLiteral("WLEVEL"));

    auto again = Form(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_TRUE(again->PrepareNode());
    again->ListBox_Graphics->setCurrentRow(0);
    again->ListBox_SeriesNames->setCurrentRow(0);
    // Differs from the stored alarm in letter case only, so it must not lead to a new record.
    Graphics.Events = {Event(1, A, "TEV", {{"MESSTATE", "ALARM"}})};
    again->Btn_Next->click();
    EXPECT_EQ(again->TodoRecordCount(), 0) << "the stored alarm is the same (case ignored)";
}

// A graphic without calculation series lists none and cannot go on; a
// master on another object shows 8597 and cannot go on; an event on a
// sample the master does not hold is an internal error.
TEST_F(CheckImportValues, RefusalsKeepContinueDisabled)
{
    auto form = Form(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_TRUE(form->PrepareNode());
    form->ListBox_Graphics->setCurrentRow(1);
    EXPECT_EQ(form->ListBox_SeriesNames->count(), 0);
    EXPECT_FALSE(form->Btn_Next->isEnabled());

    // Must be set before the series is selected, since the comparison with the node's object takes
    // place at that moment.
    Graphics.Master = Demo2;
    form->ListBox_Graphics->setCurrentRow(0);
    form->ListBox_SeriesNames->setCurrentRow(0);
    EXPECT_FALSE(form->FLinkedObjOK);
    EXPECT_EQ(Dialogs.Count(GetResString(8597).left(30)), 1);
    EXPECT_FALSE(form->Btn_Next->isEnabled());

    Graphics.Master = Demo1;
    Graphics.Events = {Event(1, 987654321, "DWL", {{"REMARK", "x"}})};
    // The list signals a row only when it changes. Row 0 is still current, so it is left first;
    // otherwise the new master would not be read.
    form->ListBox_SeriesNames->setCurrentRow(-1);
    form->ListBox_SeriesNames->setCurrentRow(0);
    ASSERT_TRUE(form->Btn_Next->isEnabled());
    form->Btn_Next->click();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("5253/161012")));
}

// Unattended: a missing graphic gives 4 and 10167, a missing series 10168;
// a full run writes without asking and posts 48 with the ident.
TEST_F(CheckImportValues, TheUnattendedRunReportsAndWrites)
{
    auto params = [](const char* Layout, const char* Series) {
        auto text = TY_Quarvo::CreateRoot<TYClass_String>();
        text->SetStringValue(QStringLiteral("[Regression]\r\nLAYOUT=%1\r\nSeriesName=%2\r\n")
                                 .arg(QString::fromLatin1(Layout), QString::fromLatin1(Series)));
        return text;
    };
    const struct {
        const char* Layout;
        const char* Series;
        quint16 Message;
    } refusals[] = {{"Missing", "Level check", 10167}, {"Levels", "Missing", 10168}};
    for (const auto& r : refusals) {
        // Cleared for each case, so that the 4 checked below cannot be left over from the one
        // before.
        COMErrorCode = 0;
        auto form = Form(MesPoint(QStringLiteral("Demo 1")));
        auto text = params(r.Layout, r.Series);
        form->AssignStartParams(text.get());
        ASSERT_TRUE(form->InCOMMode());
        // Preparing succeeds even with a wrong graphic or series name; the names are first looked
        // up in InitAfterShow, which raises the error.
        ASSERT_TRUE(form->PrepareNode());
        EXPECT_TRUE(form->ExecuteWithoutShow());
        try {
            form->InitAfterShow();
            ADD_FAILURE() << r.Layout << "/" << r.Series;
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.GDError(), r.Message);
        }
        EXPECT_EQ(COMErrorCode, 4);
    }
    Graphics.Events = {Event(1, A, "DWL", {{"REMARK", "unattended"}})};
    // Must exist before InitAfterShow, because the closing code is posted during that call.
    MainTest::CodeRecorder codes;
    auto form = Form(MesPoint(QStringLiteral("Demo 1")));
    auto text = params("Levels", "Level check");
    form->AssignStartParams(text.get());
    ASSERT_TRUE(form->PrepareNode());
    // Unattended, this one call selects the graphic and series, calculates and writes.
    form->InitAfterShow();
    EXPECT_EQ(Stored()[A].Remark, QStringLiteral("unattended"));
    EXPECT_EQ(Dialogs.Count(GetResString(8534).left(30)), 0) << "no question";
    EXPECT_TRUE(
        codes.Delivered().contains(std::make_pair(QuarvoCodeTryCloseMethod, qint64(CWT_CheckImportValues))));
}
