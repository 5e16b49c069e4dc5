// The database frames against a real database (SQLite here, the servers
// through the test set-up): adding a data type through the wizard, the
// check-box batch of the parameters frame, and the data-type list's counts
// and deletion. Read back from the catalogue and the system tables.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYDODatabase.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "ui/framework/inputdialogs/TDlgChoices.h"
#include "ui/measurementdefs/DLG_AddDataTypeToDB.h"
#include "ui/measurementdefs/DLG_FieldDefMesParamDB.h"
#include "ui/measurementdefs/DLG_SelectParameters.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypeDB.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroupsDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using MeasurementsDatabaseTesting::AddGroup;

// Runs the wizard, frames and dialogs on live objects of an open database, then checks the
// columns, the system rows and the loaded description. The fixture supplies the program's
// description as system and the database as db; a test fills the database through the wizard or
// Add, binds a frame to an object and calls SetupEdits before it uses the widgets. Callbacks such
// as ConfirmDialog and the recorded message boxes answer in place of a user. Registering the
// environment in a static initialiser puts it in place before the tests run, and GoogleTest owns
// the object.
const auto* const RegisteredMeasurementDBFramesEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Adds a second parameter group to W01, records the message boxes and makes sure that a forced
// statement failure ends with its test.
class MeasurementDBFrames : public MeasurementsDatabaseTesting::MeasurementsDatabaseSystems {
protected:
    void SetUp() override
    {
        // The base comes first, because the group below is added to W01 of the system it sets up.
        MeasurementsDatabaseSystems::SetUp();
        // W01 of the system has five parameters: PH, COND, NOTE, WTEMP, DEPTHX.
        AddGroup(*SystemType("W01"), QStringLiteral("G3"), {{"WTEMP", "N", 10, 1}, {"DEPTHX", "N", 10, 2}});
    }
    void TearDown() override
    {
        // The pattern belongs to the class and not to the fixture, so it would outlast a test that
        // stopped early. It is cleared before the base tears down, so that no statement there is
        // made to fail.
        TYDODatabase::FailMatchingStatementForTests(QString());
        MeasurementsDatabaseSystems::TearDown();
    }
    // Names which of the five known parameters the table has as columns. The result is in the
    // order of the list below and not of the table, so a column added later still compares at its
    // fixed place; key columns such as SMPID are left out.
    QStringList ParameterColumns(const char* Table)
    {
        QStringList names;
        auto columns = Columns(QString::fromLatin1(Table));
        for (const char* p : {"PH", "COND", "NOTE", "WTEMP", "DEPTHX"})
            if (columns->FieldDefs()->HasField(QString::fromLatin1(p))) names << QString::fromLatin1(p);
        return names;
    }
    // Adds W01 through the wizard with the named parameters chosen.
    bool AddThroughDialog(const QStringList& Chosen, TDlgAddDataTypeToDB& Dialog)
    {
        // The dialog belongs to the caller, who can still read its Result after a failure or an
        // exception.
        Dialog.Prepare(db.get(), system.get());
        if (!Dialog.ChooseDataType(QStringLiteral("W01")) || !Dialog.Continue()) return false;
        // A name without a row is skipped silently, so a misspelt parameter shows up only in a
        // later check of the columns.
        for (const QString& name : Chosen)
            if (QTreeWidgetItem* row = Dialog.ParameterNode(name)) row->setCheckState(0, Qt::Checked);
        return Dialog.TryCreate();
    }
    // Collects each message in Shown and replies with Answer, so no message box waits for a user.
    // Tests clear Shown before a step whose messages they count.
    RecordingDialogs Messages;
};

TEST_F(MeasurementDBFrames, TheWizardCreatesExactlyTheChosenParameters)
{
    TDlgAddDataTypeToDB dialog;
    // The wizard compares both sides: db tells what exists already, system what can be offered.
    dialog.Prepare(db.get(), system.get());
    // Every system root the database lacks is offered.
    EXPECT_EQ(dialog.DataTypeList->topLevelItemCount(), 3);
    ASSERT_TRUE(dialog.ChooseDataType(QStringLiteral("W01")));
    ASSERT_TRUE(dialog.Continue());
    // Nothing is chosen beforehand for a data type that may be changed; compare the next test,
    // where all five are.
    EXPECT_EQ(dialog.ChosenCount(), 0);
    for (const char* p : {"PH", "NOTE", "DEPTHX"})
        dialog.ParameterNode(QString::fromLatin1(p))->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dialog.ChosenCount(), 3);
    ASSERT_TRUE(dialog.TryCreate());
    EXPECT_EQ(dialog.Result(), QStringLiteral("W01"));
    // DEPTHX comes from group G3, so the choice works across groups.
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "NOTE", "DEPTHX"}));
    // One row for the data type and three in each of the other two tables: the unchosen COND and
    // WTEMP leave no structure row.
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("STFGRP")), 3);
    // The loaded description knows the new data type at once, without reopening the database.
    ASSERT_NE(DatabaseType("W01"), nullptr);
    EXPECT_EQ(DatabaseType("W01")->INFO_FieldCount(), 3);

    // Offered no more once the database has it.
    TDlgAddDataTypeToDB again;
    again.Prepare(db.get(), system.get());
    EXPECT_FALSE(again.ChooseDataType(QStringLiteral("W01")));
}

TEST_F(MeasurementDBFrames, ASystemDataTypeThatMayNotChangeComesWhole)
{
    // Both settings are needed for this case: W01 is a system data type, and system data types may
    // not be changed.
    SystemType("W01")->SetOption(mdtob_System, true);
    SystemType("W01")->SetCanChangeSystemDTStored(false);
    TDlgAddDataTypeToDB dialog;
    dialog.Prepare(db.get(), system.get());
    ASSERT_TRUE(dialog.ChooseDataType(QStringLiteral("W01")));
    ASSERT_TRUE(dialog.Continue());
    // All five are chosen although the test has checked none.
    EXPECT_EQ(dialog.ChosenCount(), 5);
    // A disabled row keeps the user from unchecking a parameter that has to come along.
    EXPECT_TRUE(dialog.ParameterNode(QStringLiteral("PH"))->isDisabled());
    ASSERT_FALSE(Messages.Shown.isEmpty());
    // Only the first 12 characters are compared, so the check does not depend on the rest of the
    // text.
    EXPECT_TRUE(Messages.Shown.last().contains(GetResString(6021).left(12)));
    ASSERT_TRUE(dialog.TryCreate());
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "COND", "NOTE", "WTEMP", "DEPTHX"}));
}

TEST_F(MeasurementDBFrames, ASubDataTypeWithoutParametersCreatesNothing)
{
    TDlgAddDataTypeToDB dialog;
    dialog.Prepare(db.get(), system.get());
    ASSERT_TRUE(dialog.ChooseDataType(QStringLiteral("C01")));
    ASSERT_TRUE(dialog.Continue());
    // Only the root C01 gets a parameter; its sub data type stays without one, and that alone must
    // stop the creation.
    dialog.ParameterNode(QStringLiteral("DEPTH"))->setCheckState(0, Qt::Checked);
    EXPECT_FALSE(dialog.TryCreate());
    ASSERT_FALSE(Messages.Shown.isEmpty());
    // The quotation mark shows that the message names something beside the fixed text checked
    // next.
    EXPECT_TRUE(Messages.Shown.last().contains(QStringLiteral("'")));
    EXPECT_TRUE(Messages.Shown.last().contains(GetResString(5220)));
    // C01 itself had a valid choice, yet neither its table nor its row may exist: the root and its
    // sub data types are created together or not at all.
    EXPECT_FALSE(Exists(QStringLiteral("MES_C01TAB01")));
    EXPECT_EQ(SystemRows(QStringLiteral("DATTYPES")), 0);
    EXPECT_EQ(DatabaseType("C01"), nullptr);
}

TEST_F(MeasurementDBFrames, AFailedFieldStructureInsertLeavesNoTableAndNoRows)
{
    // Matches only inserts into MESSTRS. The \S* lets a prefix stand before the table name, and
    // inserts into DATTYPES or other tables are not hit.
    TYDODatabase::FailMatchingStatementForTests(QStringLiteral("^\\s*INSERT INTO \\S*MESSTRS"));
    TDlgAddDataTypeToDB dialog;
    // The error must reach the caller as an exception; a mere false from TryCreate would not pass.
    EXPECT_THROW(
        AddThroughDialog({QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE")}, dialog),
        EQuarvoError);
    // An empty result tells the caller that no data type was added.
    EXPECT_TRUE(dialog.Result().isEmpty());
    for (const char* table : {"MES_W01TAB01", "MES_W01TAB02", "MES_W01VAL01"})
        EXPECT_FALSE(Exists(QString::fromLatin1(table))) << table;
    // The rows of all four system tables must be gone, not just those of the table whose insert
    // failed.
    for (const char* rows : {"DATTYPES", "MESSTRS", "STFGRP", "DATRELAT"})
        EXPECT_EQ(SystemRows(QString::fromLatin1(rows)), 0) << rows;
    // The description in memory must not keep a data type that the database does not have.
    EXPECT_EQ(DatabaseType("W01"), nullptr);
}

TEST_F(MeasurementDBFrames, TheCheckBoxBatchRemovesAndAddsEachInItsDirection)
{
    TDlgAddDataTypeToDB dialog;
    ASSERT_TRUE(
        AddThroughDialog({QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE")}, dialog));
    TYFRM_MeasurementParameterGroupsDB frame;
    frame.SystemOverride = system.get();
    QList<int> confirmations;
    // Packs each question into one number, mode times 100 plus the number of fields: 101 is a
    // removal (mode 1) of one field, 1 an addition (mode 0) of one field.
    frame.ConfirmDialog = [&](const TYClass_MeasurementDataType&,
                              const QList<const TYClass_FieldDef*>& Fields, int Mode) {
        confirmations << Mode * 100 + int(Fields.size());
        return true;
    };
    frame.SetPropertyClassObject(DatabaseType("W01")->MeasurementParameterGroups(), nullptr);
    frame.SetupEdits();
    // WTEMP is not in the database; its row comes from the system description given as
    // SystemOverride, and is therefore unchecked.
    ASSERT_NE(frame.ParameterNode(QStringLiteral("WTEMP")), nullptr);
    EXPECT_EQ(frame.ParameterNode(QStringLiteral("WTEMP"))->checkState(0), Qt::Unchecked);
    // Uncheck COND, then check TEMP within one window: COND dropped, TEMP
    // added, one confirmation each; PH toggled twice stays.
    frame.ParameterNode(QStringLiteral("COND"))->setCheckState(0, Qt::Unchecked);
    frame.ParameterNode(QStringLiteral("WTEMP"))->setCheckState(0, Qt::Checked);
    frame.ParameterNode(QStringLiteral("PH"))->setCheckState(0, Qt::Unchecked);
    frame.ParameterNode(QStringLiteral("PH"))->setCheckState(0, Qt::Checked);
    // The changes are only collected so far, and the running timer would carry them out later.
    EXPECT_TRUE(frame.Batch().Timer().isActive());
    // Carries out the collected changes now, so the test does not wait for the timer.
    frame.flush();
    // The removal is asked before the addition, and PH, back in its first state, appears in
    // neither.
    EXPECT_EQ(confirmations, (QList<int>{101, 1}));
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "NOTE", "WTEMP"}));
    // Three rows before, one removed and one added.
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS")), 3);
    EXPECT_EQ(frame.ParameterNode(QStringLiteral("COND"))->checkState(0), Qt::Unchecked);
    EXPECT_EQ(frame.ParameterNode(QStringLiteral("WTEMP"))->checkState(0), Qt::Checked);

    // Checking a group adds its unused parameters in one run.
    confirmations.clear();
    // G3 holds WTEMP and DEPTHX. WTEMP has its column already, so the one question names one field
    // and the code is 0 * 100 + 1 = 1.
    frame.GroupNode(QStringLiteral("G3"))->setCheckState(0, Qt::Checked);
    frame.flush();
    EXPECT_EQ(confirmations, QList<int>{1});
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "NOTE", "WTEMP", "DEPTHX"}));

    // A declined removal puts back exactly the boxes that changed.
    frame.ConfirmDialog = [](const TYClass_MeasurementDataType&, const QList<const TYClass_FieldDef*>&, int) {
        return false;
    };
    frame.ParameterNode(QStringLiteral("PH"))->setCheckState(0, Qt::Unchecked);
    frame.flush();
    // The box has to show the database's state again; left unchecked, it would claim a removal
    // that never took place.
    EXPECT_EQ(frame.ParameterNode(QStringLiteral("PH"))->checkState(0), Qt::Checked);
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "NOTE", "WTEMP", "DEPTHX"}));
}

// The display order: of the data type's groups on its node, of a group's
// parameters on the group's node, never on a parameter; what the order
// dialog chooses is what the database reads back.
TEST_F(MeasurementDBFrames, TheDisplayOrderOfGroupsAndParametersIsStored)
{
    TDlgAddDataTypeToDB dialog;
    ASSERT_TRUE(AddThroughDialog({QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE"),
                                  QStringLiteral("WTEMP"), QStringLiteral("DEPTHX")},
                                 dialog));
    // Looks W01 up afresh on every call, so the same function can be used before and after Reopen,
    // without a pointer kept from the earlier description.
    const auto groupNames = [this] {
        QStringList names;
        TYClass_MeasurementParameterGroups* groups = DatabaseType("W01")->MeasurementParameterGroups();
        for (int i = 0; i < groups->Count(); ++i)
            names << groups->CollectionItemClass<TYClass_MeasurementParameterGroup>(i)->Descriptor();
        return names;
    };
    // Gives the parameter names of the group in their stored order, and an empty list when no
    // group has that name.
    const auto paramNames = [this](const QString& Group) {
        QStringList names;
        TYClass_MeasurementParameterGroups* groups = DatabaseType("W01")->MeasurementParameterGroups();
        for (int i = 0; i < groups->Count(); ++i)
            if (auto* g = groups->CollectionItemClass<TYClass_MeasurementParameterGroup>(i);
                g->Descriptor() == Group)
                for (int j = 0; j < g->ParamCount(); ++j)
                    names << g->Param(j)->Field_Name();
        return names;
    };
    const QStringList groupsBefore = groupNames();
    // With fewer than two groups a reversed order would equal the old one and prove nothing.
    ASSERT_GE(groupsBefore.size(), 2);
    ASSERT_EQ(paramNames(QStringLiteral("G3")), (QStringList{"WTEMP", "DEPTHX"}));
    QStringList asked;
    // Read by the dialog callback through its reference, so the test can switch between cancelling
    // and confirming.
    bool confirm = true;
    // Held by pointer so that the frame can be destroyed before the database is reopened.
    auto frame = std::make_unique<TYFRM_MeasurementParameterGroupsDB>();
    frame->SystemOverride = system.get();
    frame->OrderDialog = [&](const QString& Caption, TY_Quarvo* Collection, QPoint) {
        asked << Caption;
        // Cancelling returns before the collection is touched; the caption has been recorded by
        // then.
        if (!confirm) return false;
        // Lists the items back to front and applies that as the new order, so WTEMP, DEPTHX
        // becomes DEPTHX, WTEMP.
        QList<TY_Quarvo*> reversed;
        for (int i = Collection->Count() - 1; i >= 0; --i)
            reversed << Collection->CollectionItemClass(i);
        ApplyCollectionOrder(*Collection, reversed);
        return true;
    };
    frame->SetPropertyClassObject(DatabaseType("W01")->MeasurementParameterGroups(), nullptr);
    frame->SetupEdits();
    // With no current row there is nothing whose order could be edited.
    EXPECT_FALSE(frame->SB_Order->isEnabled());
    frame->Tree->setCurrentItem(frame->ParameterNode(QStringLiteral("PH")));
    EXPECT_FALSE(frame->SB_Order->isEnabled()) << "a parameter has no order of its own";
    // A top-level row is a group, and its button orders the groups among themselves or its own
    // parameters, as the caption check and the G3 step below show.
    frame->Tree->setCurrentItem(frame->Tree->topLevelItem(0));
    ASSERT_TRUE(frame->SB_Order->isEnabled());
    confirm = false;
    frame->SB_Order->click();
    EXPECT_EQ(groupNames(), groupsBefore) << "cancelled";
    confirm = true;
    frame->SB_Order->click();
    EXPECT_EQ(asked.last(), GetResString(4600));
    QStringList reversedGroups = groupsBefore;
    std::reverse(reversedGroups.begin(), reversedGroups.end());
    // Found by name, because the reversal has changed the positions of the groups.
    frame->Tree->setCurrentItem(frame->GroupNode(QStringLiteral("G3")));
    ASSERT_TRUE(frame->SB_Order->isEnabled());
    frame->SB_Order->click();
    // The frame refers to objects of the open description, so it goes before Reopen replaces them.
    frame.reset();
    Reopen();
    // Read after Reopen, so the order must come from the database and not from the objects the
    // dialog sorted.
    EXPECT_EQ(groupNames(), reversedGroups);
    EXPECT_EQ(paramNames(QStringLiteral("G3")), (QStringList{"DEPTHX", "WTEMP"}));
}

TEST_F(MeasurementDBFrames, ASingleRemovalWithValuesStillWarnsAndAFailedCountCountsAsValues)
{
    TDlgAddDataTypeToDB dialog;
    ASSERT_TRUE(AddThroughDialog({QStringLiteral("PH"), QStringLiteral("COND")}, dialog));
    // One sample with a value for PH and none for COND: the two removals below differ only in
    // this.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, PH) VALUES (1, 'P1', 7.1)")
                          .arg(Table(QStringLiteral("MES_W01TAB01"))));
    TYFRM_MeasurementParameterGroupsDB frame;
    frame.SystemOverride = system.get();
    frame.SetPropertyClassObject(DatabaseType("W01")->MeasurementParameterGroups(), nullptr);
    // Must not be called here: a call fails the test, and the returned false would also stop the
    // change.
    frame.ConfirmDialog = [](const TYClass_MeasurementDataType&, const QList<const TYClass_FieldDef*>&, int) {
        ADD_FAILURE() << "a single change asks no list";
        return false;
    };
    frame.SetupEdits();
    // With this box checked a single change goes without the list of fields, but a removal that
    // would lose values still brings its own message.
    frame.CBQuery->setChecked(true);
    Messages.Shown.clear();
    // Declines the warning. The answer stays in force to the end of the test.
    Messages.Answer = mrNo;
    frame.ParameterNode(QStringLiteral("PH"))->setCheckState(0, Qt::Unchecked);
    frame.flush();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().contains(GetResString(5203)));
    // PH keeps its column because the warning was declined.
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "COND"}));
    // Without values: removed without asking.
    Messages.Shown.clear();
    frame.ParameterNode(QStringLiteral("COND"))->setCheckState(0, Qt::Unchecked);
    frame.flush();
    EXPECT_TRUE(Messages.Shown.isEmpty());
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), QStringList{"PH"});

    // The removal dialog marks a failed count as a row with values.
    TYClass_FieldDef* ph = DatabaseType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"));
    // Stands in place of a count when counting failed. Such a parameter is treated like one with
    // values, because nobody knows that it is empty.
    ph->SetValueCount(qint32(KValueCountFailed));
    TDlgFieldDefs confirm;
    confirm.Prepare(DatabaseType("W01"), {ph}, 1);
    EXPECT_EQ(confirm.RowsWithValues(), 1);
    Messages.Shown.clear();
    // Messages.Answer is still mrNo from above, so the warning is declined and the dialog does not
    // go on.
    EXPECT_FALSE(confirm.TryProceed());
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().contains(GetResString(2102)));
}

TEST_F(MeasurementDBFrames, TheListCountsOnceAndDeletesAfterTheRightQuestion)
{
    TDlgAddDataTypeToDB dialog;
    ASSERT_TRUE(AddThroughDialog({QStringLiteral("PH")}, dialog));
    ASSERT_TRUE(Add("L01"));
    // Only the sample register gets a row, no value table: that is enough for L01 to count one
    // record.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'L01')")
            .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
    TYFRM_MeasurementDatatypesDB frame;
    frame.SystemOverride = system.get();
    frame.SetPropertyClassObject(Description().DataTypes(), nullptr);
    frame.SetupEdits();
    ASSERT_EQ(frame.List->topLevelItemCount(), 2);
    frame.CountRecords();
    EXPECT_EQ(DatabaseType("L01")->RecordCount, 1);
    EXPECT_EQ(DatabaseType("W01")->RecordCount, 0);
    // All counts known: no statement at all.
    const QString log = DatabaseTest::LoggedSQL([&] { frame.SB_Count->click(); });
    EXPECT_FALSE(log.contains(QStringLiteral("COUNT("), Qt::CaseInsensitive));
    // In the system configuration: no hand-over.
    ASSERT_TRUE(frame.SelectDataType(QStringLiteral("W01")));
    // W01 came from the system, so it is there already and has nothing to hand over.
    EXPECT_FALSE(frame.SB_DataTypeToSys->isEnabled());
    EXPECT_TRUE(frame.SB_Delete->isEnabled());

    // Without records: one confirmation; declined, nothing goes.
    Messages.Shown.clear();
    Messages.Answer = mrNo;
    frame.DeleteDataType();
    ASSERT_EQ(Messages.Shown.size(), 1);
    // The recorded message carries the kind of dialog as a number between bars, which tells a
    // confirmation from a warning.
    EXPECT_TRUE(Messages.Shown.first().contains(QStringLiteral("|%1|").arg(int(mtConfirmation))));
    EXPECT_TRUE(Exists(QStringLiteral("MES_W01TAB01")));
    // With records: a warning naming their number.
    ASSERT_TRUE(frame.SelectDataType(QStringLiteral("L01")));
    Messages.Shown.clear();
    Messages.Answer = mrYes;
    frame.DeleteDataType();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().contains(QStringLiteral("|%1|").arg(int(mtWarning))));
    // The expected text is built with the count 1, the single register row of L01.
    EXPECT_TRUE(Messages.Shown.first().contains(GetResStringFmt(5228, {1})));
    EXPECT_FALSE(Exists(QStringLiteral("MES_L01VAL01")));
    EXPECT_EQ(DatabaseType("L01"), nullptr);
    // Two data types less the deleted L01; W01 is still there because its deletion was declined.
    EXPECT_EQ(frame.List->topLevelItemCount(), 1);
}

TEST_F(MeasurementDBFrames, TheDataTypeFrameWritesOptionsAndKeepsAssignmentsWithSamples)
{
    ASSERT_TRUE(Add("C01"));
    TYFRM_MeasurementDatatypeDB frame;
    frame.SetPropertyClassObject(DatabaseType("C01"), nullptr);
    frame.SetupEdits();
    EXPECT_FALSE(frame.PNInvTypes->isHidden());
    EXPECT_EQ(frame.LBDModell->text(), GetResString(6410));
    // An option goes to the data-type row at once, and comes back on reading.
    frame.CBName->click();
    frame.CBDate->click();
    // A time needs a date, so switching the date off disables the time box too.
    EXPECT_FALSE(frame.CBTime->isEnabled());
    // Reopening and loading drops the values in memory, so the options checked next can only come
    // from the stored row.
    Reopen();
    db->MEASUREMENTS_LoadSystemData();
    EXPECT_TRUE(DatabaseType("C01")->Option_WithoutName());
    EXPECT_TRUE(DatabaseType("C01")->Option_WithoutDateTime());

    // A measuring-point type that holds samples of the data type stays.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'C01')")
            .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
    // A new frame is bound to the C01 loaded after Reopen; the first one was bound to the object
    // from before.
    TYFRM_MeasurementDatatypeDB again;
    again.SetPropertyClassObject(DatabaseType("C01"), nullptr);
    again.SetupEdits();
    QTreeWidgetItem* gwm = again.InvTypeNode(QStringLiteral("GWM"));
    ASSERT_NE(gwm, nullptr);
    // C01 is assigned to GWM from the start, so unchecking the row is a real request to remove the
    // assignment.
    ASSERT_EQ(gwm->checkState(0), Qt::Checked);
    Messages.Shown.clear();
    // Setting the state emits the tree's itemChanged signal, so the frame reacts as to a click.
    gwm->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().startsWith(GetResString(6509)));
    // The row is looked up again, so the check does not rely on the earlier pointer after the
    // frame has put the box back.
    EXPECT_EQ(again.InvTypeNode(QStringLiteral("GWM"))->checkState(0), Qt::Checked);
    // The assignment itself must be kept too, not just the look of the box.
    EXPECT_TRUE(Description().InvTypes()->InvTypeHasDataType(QStringLiteral("GWM"), QStringLiteral("C01")));

    // A sub data type shows no measuring-point types.
    TYFRM_MeasurementDatatypeDB sub;
    sub.SetPropertyClassObject(DatabaseType("C02"), nullptr);
    sub.SetupEdits();
    EXPECT_TRUE(sub.PNInvTypes->isHidden());
}

// Renaming a measuring-point type: only one checked row; the name in the
// user-interface language reaches the database's row; a refused write puts
// the old name back.
TEST_F(MeasurementDBFrames, AMeasuringPointTypeIsRenamedInTheDatabase)
{
    ASSERT_TRUE(Add("C01"));
    auto frame = std::make_unique<TYFRM_MeasurementDatatypeDB>();
    QString reply = QStringLiteral("Groundwater wells");
    QStringList asked;
    // Stands for the name dialog: it records the caption and the name offered, then puts in reply.
    // An empty reply counts as cancelled.
    frame->AskName = [&](const QString& Caption, QString& Name, QPoint) {
        asked << Caption + u'|' + Name;
        Name = reply;
        return !reply.isEmpty();
    };
    frame->SetPropertyClassObject(DatabaseType("C01"), nullptr);
    frame->SetupEdits();
    // Without a current row there is no type to rename.
    EXPECT_FALSE(frame->SB_EditName->isEnabled());
    QTreeWidgetItem* gwm = frame->InvTypeNode(QStringLiteral("GWM"));
    ASSERT_NE(gwm, nullptr);
    ASSERT_EQ(gwm->checkState(0), Qt::Checked);
    const QString before = gwm->text(1);
    frame->InvTypes->setCurrentItem(gwm);
    ASSERT_TRUE(frame->SB_EditName->isEnabled());
    frame->SB_EditName->click();
    ASSERT_EQ(asked.size(), 1);
    // The dialog must open with the present name, so that the user edits it and does not start
    // from nothing.
    EXPECT_EQ(asked.first(), GetResString(7907) + u'|' + before);
    EXPECT_EQ(frame->InvTypeNode(QStringLiteral("GWM"))->text(1), reply);
    // Counts the rows that hold the new name: exactly one, so no other type was renamed along with
    // it.
    EXPECT_EQ(SystemRows(QStringLiteral("INVTYPES"), QStringLiteral("INV_NAME = :N"),
                         {{QStringLiteral("N"), QStringLiteral("Groundwater wells")}}),
              1);

    // The database refuses the next name: the shown one stays.
    TYDODatabase::FailMatchingStatementForTests(QStringLiteral("UPDATE"));
    frame->InvTypes->setCurrentItem(frame->InvTypeNode(QStringLiteral("GWM")));
    reply = QStringLiteral("Other");
    // Called directly and not through the button, because Qt does not support exceptions that
    // leave a slot through a signal.
    EXPECT_ANY_THROW(frame->EditInvTypeName());
    // Ends the forced failure before the checks, so they work on a database that behaves normally
    // again.
    TYDODatabase::FailMatchingStatementForTests(QString());
    EXPECT_EQ(frame->InvTypeNode(QStringLiteral("GWM"))->text(1), QStringLiteral("Groundwater wells"));
    // The object in memory must go back to the old name as well, or it would differ from the
    // database until the next load.
    EXPECT_EQ(Description().InvTypes()->FindInvType(QStringLiteral("GWM"))->DisplayNameCLDefault(),
              QStringLiteral("Groundwater wells"));
    EXPECT_EQ(SystemRows(QStringLiteral("INVTYPES"), QStringLiteral("INV_NAME = :N"),
                         {{QStringLiteral("N"), QStringLiteral("Groundwater wells")}}),
              1);
}

TEST_F(MeasurementDBFrames, TheConversionButtonFollowsCanChangeSystemDT)
{
    ASSERT_TRUE(Add("W01"));
    TYClass_MeasurementDataType* dt = DatabaseType("W01");
    dt->SetOption(mdtob_System, true);
    struct TCase {
        bool Changeable;
        bool Shown;
    };
    // Both values are tried, so a button that is permanently shown or permanently hidden fails one
    // of them.
    for (const TCase c : {TCase{false, false}, TCase{true, true}}) {
        // The flag is the program's description's, read from its folder.
        SystemType("W01")->SetCanChangeSystemDTStored(c.Changeable);
        QTemporaryDir folder;
        // The flag is set on the test's own system, but the frame uses the program's description.
        // Saving and then loading the folder carries the flag from one to the other.
        system->DESCRIPTION_SaveToFolder(folder.path() + QLatin1Char('/'));
        ASSERT_NE(CreateQuarvoMeasurementDescription(folder.path() + QLatin1Char('/')), nullptr);
        // Frees the program's description at the end of each pass, also when a check leaves the
        // test early. It is declared before the frame, and locals are destroyed in reverse order,
        // so the frame goes first.
        struct TFree {
            ~TFree() { FreeQuarvoMeasurementDescription(); }
        } free;
        TYFRM_MeasurementDatatypeDB frame;
        frame.SetPropertyClassObject(dt, nullptr);
        frame.SetupEdits();
        // isHidden and not isVisible: the frame itself is never shown, so isVisible would be false
        // in both cases.
        EXPECT_EQ(!frame.BTModell->isHidden(), c.Shown) << c.Changeable;
    }
}

// Assigning system properties to the database: the column follows a
// lengthening, values refuse a shortening and a change of a text into a
// number; a definition-only property writes only the field-structure row.
TEST_F(MeasurementDBFrames, TheComparisonAssignsColumnAndStructureChanges)
{
    ASSERT_TRUE(Add("W01"));
    TYClass_MeasurementDataType* dt = DatabaseType("W01");
    // A real text in NOTE, so the changes of length and type below meet an existing value.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, NOTE) VALUES (1, 'P1', 'abc')")
                          .arg(Table(QStringLiteral("MES_W01TAB01"))));
    TYClass_FieldDef* note = dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"));
    TYClass_FieldDef* sysNote = SystemType("W01")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"));
    // The value count is set by hand here; the refusals below depend on it and not on a fresh
    // count.
    note->SetValueCount(1);
    // Reads the length of the real column from the table, apart from what the field definition
    // says.
    auto declared = [&] {
        auto columns = Columns(QStringLiteral("MES_W01TAB01"));
        return int(columns->FieldDefs()->FindFieldDef(QStringLiteral("NOTE"))->Field_Len());
    };
    // Counts the structure rows of NOTE with length 80, so 1 means stored and 0 not stored.
    auto storedLength = [&] {
        return SystemRows(QStringLiteral("MESSTRS"), QStringLiteral("FIELD_NAME = :F AND FIELD_LEN = :L"),
                          {{QStringLiteral("F"), QStringLiteral("NOTE")}, {QStringLiteral("L"), 80}});
    };
    TDlgFieldDefMesParamDB dialog;
    // Lengthening over values: the column and the row follow.
    sysNote->SetField_Len(80);
    dialog.Prepare(dt, note, sysNote, db.get());
    ASSERT_TRUE(dialog.SelectKey(2));
    EXPECT_TRUE(dialog.SB_SysToDB->isEnabled());
    ASSERT_TRUE(dialog.AssignToDatabase());
    // Definition, column and structure row must agree after the assignment; each of the three is
    // checked.
    EXPECT_EQ(note->Field_Len(), 80);
    EXPECT_EQ(declared(), 80);
    EXPECT_EQ(storedLength(), 1);
    // Equal now: nothing to assign.
    ASSERT_TRUE(dialog.SelectKey(2));
    // Both lengths are 80 now, so the button for carrying the system's value over has to be off.
    EXPECT_FALSE(dialog.SB_SysToDB->isEnabled());

    // Shortening over values, and a failed count: refused with 5255.
    for (qint32 count : {1, -2}) {
        note->SetValueCount(count);
        sysNote->SetField_Len(20);
        // Prepared again after each change of the definitions or the count, so the dialog compares
        // the present values.
        dialog.Prepare(dt, note, sysNote, db.get());
        ASSERT_TRUE(dialog.SelectKey(2));
        Messages.Shown.clear();
        EXPECT_FALSE(dialog.AssignToDatabase()) << count;
        ASSERT_EQ(Messages.Shown.size(), 1);
        EXPECT_TRUE(Messages.Shown.first().contains(GetResString(5255)));
        // The column keeps its 80 although the system now says 20: a refusal must come before the
        // table is touched.
        EXPECT_EQ(declared(), 80);
    }
    // Text into a number over values: 5252 and 5254.
    sysNote->SetField_Type(QStringLiteral("N"));
    sysNote->SetField_Len(10);
    dialog.Prepare(dt, note, sysNote, db.get());
    ASSERT_TRUE(dialog.SelectKey(1));
    Messages.Shown.clear();
    EXPECT_FALSE(dialog.AssignToDatabase());
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().contains(GetResString(5254)));
    // The database's definition stays a text, so it still fits the unchanged column.
    EXPECT_EQ(note->Field_Type(), QStringLiteral("C"));

    // A default value is a structure change: the row only.
    sysNote->SetField_Type(QStringLiteral("C"));
    sysNote->SetField_Len(80);
    sysNote->SetField_Def(QStringLiteral("none"));
    dialog.Prepare(dt, note, sysNote, db.get());
    ASSERT_TRUE(dialog.SelectKey(9));
    ASSERT_TRUE(dialog.AssignToDatabase());
    EXPECT_EQ(SystemRows(QStringLiteral("MESSTRS"), QStringLiteral("FIELD_NAME = :F AND FIELD_DEF = :D"),
                         {{QStringLiteral("F"), QStringLiteral("NOTE")},
                          {QStringLiteral("D"), QStringLiteral("none")}}),
              1);
    // The length of the column is untouched by the change of the default value.
    EXPECT_EQ(declared(), 80);
}

// The parameter search of the list shows the system's groups first and the
// database's own after them; the jump hands the parameter to the parameters
// frame once.
TEST_F(MeasurementDBFrames, TheParameterSearchAndTheJump)
{
    ASSERT_TRUE(Add("W01"));
    // Added to the database's description only, so PHOWN is a parameter the system does not know.
    AddGroup(*DatabaseType("W01"), QStringLiteral("GX"), {{"PHOWN", "N", 10, 0}});
    TYFRM_MeasurementDatatypesDB list;
    list.SystemOverride = system.get();
    list.SetPropertyClassObject(Description().DataTypes(), nullptr);
    list.SetupEdits();
    // Lower case finds both PH and PHOWN, so the search ignores case. DEPTHX does not contain the
    // two letters side by side and is not found.
    list.EDSearchParam->setText(QStringLiteral("ph"));
    ASSERT_EQ(list.List->topLevelItemCount(), 1);
    QTreeWidgetItem* row = list.List->topLevelItem(0);
    ASSERT_EQ(row->childCount(), 2);
    // Child 0 is the system's group and child 1 the database's own; column 1 holds the parameter
    // name.
    EXPECT_EQ(row->child(0)->child(0)->text(1), QStringLiteral("PH"));
    EXPECT_EQ(row->child(1)->child(0)->text(1), QStringLiteral("PHOWN"));
    // Emits the signal of a double click on PHOWN, which notes the parameter for the next
    // parameters frame.
    emit list.List->itemDoubleClicked(row->child(1)->child(0), 0);

    TYFRM_MeasurementParameterGroupsDB frame;
    frame.SystemOverride = system.get();
    frame.SetPropertyClassObject(DatabaseType("W01")->MeasurementParameterGroups(), nullptr);
    frame.SetupEdits();
    // The jump arrives as search text, so the tree is filtered by it: PHOWN has a row, while PH,
    // which does not contain the whole text, has none.
    EXPECT_EQ(frame.EDSearch->text(), QStringLiteral("PHOWN"));
    ASSERT_NE(frame.ParameterNode(QStringLiteral("PHOWN")), nullptr);
    EXPECT_EQ(frame.ParameterNode(QStringLiteral("PH")), nullptr);
    // The first frame has used up the jump, so one opened later starts with an empty search and
    // shows no leftover filter.
    TYFRM_MeasurementParameterGroupsDB later;
    later.SetPropertyClassObject(DatabaseType("W01")->MeasurementParameterGroups(), nullptr);
    later.SetupEdits();
    EXPECT_TRUE(later.EDSearch->text().isEmpty());
}

// The clean-up offers the parameters without values of the data types with
// records and drops the confirmed ones; a data type that would lose its
// last parameters goes only after the single delete's warning.
TEST_F(MeasurementDBFrames, TheCleanUpDropsEmptyParametersAndAsksBeforeATypeGoes)
{
    TDlgAddDataTypeToDB dialog;
    ASSERT_TRUE(
        AddThroughDialog({QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE")}, dialog));
    ASSERT_TRUE(Add("C01"));
    const QString reg = db->SQL_GetTableName(QStringLiteral("MESREG"));
    // Both data types get a register row, because the clean-up looks only at data types with
    // records.
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'W01')")
            .arg(reg));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (2, 'P1', 'GWM', 'C01')")
            .arg(reg));
    // Gives W01 a value in PH alone, which leaves COND and NOTE as its empty parameters.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, PH) VALUES (1, 'P1', 7.1)")
                          .arg(Table(QStringLiteral("MES_W01TAB01"))));
    // The sample of C01 has no value for DEPTH, so its only parameter is empty.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID) VALUES (2, 'P1')")
                          .arg(Table(QStringLiteral("MES_C01TAB01"))));
    TYFRM_MeasurementDatatypesDB list;
    list.SystemOverride = system.get();
    QStringList offered;
    // Takes the place of the selection dialog: it notes each candidate as type and parameter, such
    // as W01:COND, and accepts all of them by returning true.
    list.SelectParametersDialog = [&](const QList<TYClass_MeasurementDataType*>& Candidates) {
        for (TYClass_MeasurementDataType* dt : Candidates)
            dt->MeasurementParameterGroups()->ForEachParam(
                [&](TYClass_MeasurementParameterGroup&, TYClass_FieldDef& f) {
                    offered << dt->Descriptor() + QLatin1Char(':') + f.Field_Name();
                });
        return true;
    };
    list.SetPropertyClassObject(Description().DataTypes(), nullptr);
    list.SetupEdits();
    Messages.Shown.clear();
    // Answers the warning about C01; the removals in W01 go through without a message.
    Messages.Answer = mrNo;
    list.DeleteParametersWithoutValues();
    EXPECT_EQ(offered, (QStringList{"W01:COND", "W01:NOTE", "C01:DEPTH"}));
    // COND and NOTE are dropped although C01 was declined: the answer for one data type does not
    // stop the others.
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), QStringList{"PH"});
    // C01 would lose its only parameter: the warning came, was declined, C01 stays.
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown.first().contains(GetResString(2102)));
    ASSERT_NE(DatabaseType("C01"), nullptr);
    EXPECT_TRUE(Exists(QStringLiteral("MES_C01TAB01")));
}

// Without a test's choice the clean-up offers the parameter selection with
// every candidate checked: a parameter unchecked there keeps its column.
TEST_F(MeasurementDBFrames, TheCleanUpKeepsWhatTheParameterSelectionUnchecks)
{
    TDlgAddDataTypeToDB dialog;
    ASSERT_TRUE(
        AddThroughDialog({QStringLiteral("PH"), QStringLiteral("COND"), QStringLiteral("NOTE")}, dialog));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (SMPID, INVID, INV_TYPE, DAT_TYPE) VALUES (1, 'P1', 'GWM', 'W01')")
            .arg(db->SQL_GetTableName(QStringLiteral("MESREG"))));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (SMPID, INVID, PH) VALUES (1, 'P1', 7.1)")
                          .arg(Table(QStringLiteral("MES_W01TAB01"))));
    TYFRM_MeasurementDatatypesDB list;
    list.SystemOverride = system.get();
    list.SetPropertyClassObject(Description().DataTypes(), nullptr);
    list.SetupEdits();
    QStringList offered;
    // Set before the call below, which blocks while the modal dialog is open. The timer fires in
    // the dialog's own event loop and works it from there.
    QTimer::singleShot(0, [&] {
        auto* choice = qobject_cast<TDlgSelectParameters*>(QApplication::activeModalWidget());
        // If another window or none is active, nothing is noted and the comparison of offered
        // fails.
        if (!choice) return;
        for (QTreeWidgetItem* item : choice->ParameterItems()) {
            offered << item->text(1);
            if (item->text(1) == QLatin1String("NOTE")) item->setCheckState(0, Qt::Unchecked);
        }
        // Accepts the dialog, which ends its event loop and lets the clean-up go on with the rows
        // still checked.
        choice->btn_OK->click();
    });
    list.DeleteParametersWithoutValues();
    // PH has a value and is therefore not offered at all.
    EXPECT_EQ(offered, (QStringList{"COND", "NOTE"}));
    // Only COND is dropped: NOTE was just as empty but had been unchecked.
    EXPECT_EQ(ParameterColumns("MES_W01TAB01"), (QStringList{"PH", "NOTE"}));
}

}  // namespace
