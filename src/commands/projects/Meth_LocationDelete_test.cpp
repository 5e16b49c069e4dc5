// Deleting one location and all objects of a query, through the method
// handler on a new SQLite database; the modal runner plays the user.
#include "commands/projects/LocationCommandsTestSupport.h"
#include "commands/projects/Meth_LocationDelete.h"
#include "commands/projects/Meth_LocationDeleteAll.h"
#include "commands/projects/Meth_LocationDeleteRules.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/objects/TY_ObjectDetails.h"
#include "ui/main/MainTestSupport.h"

#include <QLabel>
#include <QPushButton>

using namespace ProjectTest;

namespace {

// Adds to the shared fixture what a deletion can run into: a type that refuses it and a location
// with a sample.
class LocationDelete : public LocationCommands {
protected:
    // A type whose only table forbids deleting records.
    void AddLockedType()
    {
        TYClass_ObjectType* type = AddType(QStringLiteral("LOCK"), QStringLiteral("Locked"), true);
        Q_UNUSED(type);
        // The definition is looked up by its name, so the type has to be added before the flag can
        // be set.
        Types->FindDefinitionsCoreStructure(QStringLiteral("LOCKLOC"))
            ->Description()
            ->SetAllowDeleteRecord(false);
    }
    // The sample register with one row of the location, as a measuring
    // point of it.
    void AddMeasuringPoint(qint32 ID)
    {
        TYDOBASDatabase& link = Link(*Geo);
        const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_PRBREG"));
        // The table is created on first use only, so the helper can be called for several
        // locations of one database.
        if (!link.TableInDBExists(table))
            link.ExecuteSQL(
                QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16))")
                    .arg(table));
        // The INVID is made of the project, the location ID padded to four digits and PRB001; for
        // ID 2 it ends in 0002PRB001.
        link.ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES (:P, :L, :I)").arg(table),
            {{QStringLiteral("P"), PrjID},
             {QStringLiteral("L"), ID},
             {QStringLiteral("I"), PrjID + QStringLiteral("%1PRB001").arg(ID, 4, 10, QLatin1Char('0'))}});
    }
    // The registry's own details object, so an INVID added here makes its location count as one
    // with measurement values.
    TYClass_ObjectDetails* MeasurementDetails() { return ObjectRegistryOf(Database())->MeasurementDetails(); }
    // Counts the rows of the register table and not the nodes of the tree, so it shows what the
    // database holds.
    int Locations() { return Rows(*Geo, QStringLiteral("LOC_LOCREG")); }
};

}  // namespace

// Each case has one ground for refusal, and each must end the same way: message 2618, no window
// and the register row still there.
TEST_F(LocationDelete, AProtectedLocationIsRefusedBeforeTheWindowShows)
{
    AddLockedType();
    struct Case {
        const char* Type;
        int Options;  // of the register
    };
    // The register forbids deleting it (bit 1) or marks it read-only (bit
    // 0); or a table of its type forbids deleting records.
    const Case cases[] = {{"DEMO", 2}, {"DEMO", 1}, {"LOCK", 0}};
    for (const Case& c : cases) {
        const qint32 id = NewLocation(QStringLiteral("Kept"), QString::fromLatin1(c.Type));
        // Options 0 leaves the register as it is, so the LOCK case can be refused only through its
        // type.
        if (c.Options) SetRegisterOptions(id, c.Options);
        TYOMDB_ObjectQuery* all = All();
        ASSERT_TRUE(all);
        TYOMDB_Object* node = all->GetLocationNode(PrjID, id);
        ASSERT_TRUE(node);
        // Cleared in each round, so the comparison below sees the messages of this case alone.
        Dialogs.Shown.clear();
        Shown = 0;
        Start(CWT_DeleteLoc, node);
        EXPECT_EQ(Shown, 0) << c.Type << c.Options;
        // An entry joins title, message type and text with bars. The whole list is compared, so a
        // second message would fail the test too.
        EXPECT_EQ(Dialogs.Shown,
                  QStringList({GetResString(2331) + QStringLiteral("|%1|").arg(int(mtInformation)) +
                               GetResString(2618)}))
            << c.Type << c.Options;
        EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("LOCID = %1").arg(id)), 1);
    }
}

// Runs the method twice: No on B 1, which has no data, then Yes on B 2, whose sample row switches
// the measurement line on.
TEST_F(LocationDelete, TheWindowNamesTheSubObjectsAndYesDeletesUnderTheProgressWindow)
{
    const qint32 plain = NewLocation(QStringLiteral("B 1"));
    const qint32 sampled = NewLocation(QStringLiteral("B 2"));
    AddMeasuringPoint(sampled);
    TYOMDB_ObjectQuery* all = All();
    ASSERT_TRUE(all);

    // No: the location stays.
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDelete&>(Form);
        EXPECT_EQ(f.windowTitle(), GetResString(2331));
        EXPECT_EQ(f.LabName->text(), QStringLiteral("B 1"));
        EXPECT_EQ(f.LabMeasurements->text(), GetResString(2978));
        EXPECT_FALSE(f.LabMeasurements->isEnabled());
        EXPECT_EQ(f.LabDocuments->text(), GetResString(2980));
        EXPECT_EQ(f.BtnYes->text(), GetResString(1729));
        EXPECT_EQ(f.GetHelpID(), 184);
        // The click goes through the button's own connection, so result() shows what the window
        // made of it; the runner passes that on as 1 or 0.
        f.BtnNo->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_DeleteLoc, all->GetLocationNode(PrjID, plain));
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Locations(), 2);

    // Both recorders start after the run with No, so they hold only what the deletion sends.
    MainTest::CodeRecorder codes;
    RecordingActionWindow progress;
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDelete&>(Form);
        EXPECT_EQ(f.LabName->text(), QStringLiteral("B 2"));
        EXPECT_EQ(f.LabMeasurements->text(),
                  GetResString(2441) + QStringLiteral(" (") + GetResString(2977) + QStringLiteral(")"));
        EXPECT_TRUE(f.LabMeasurements->isEnabled());
        EXPECT_TRUE(f.LabMeasurements->font().bold());
        f.BtnYes->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_DeleteLoc, all->GetLocationNode(PrjID, sampled));
    // Register and tree are checked separately, as the row and the node both have to go.
    EXPECT_EQ(RegisterNames(), QStringList({"B 1"}));
    EXPECT_EQ(Captions(*all), QStringList({"B 1"}));
    EXPECT_TRUE(all->TreeViewUI_NodeIsSelected()) << "the query node above the deleted object";
    // The code has to be the first one delivered, because open methods must let go of the object
    // before it is deleted. On an empty list value(0) gives a default pair, so the check fails
    // without a crash.
    EXPECT_EQ(codes.Delivered().value(0).first, QuarvoCodeRemoveSelectedObject);
    // The recorded numbers are the title and the last two arguments of the scope in
    // ExecuteModalOK.
    EXPECT_TRUE(progress.Calls.contains(QStringLiteral("Start 2331 1 0")));
    EXPECT_TRUE(progress.Calls.contains(QStringLiteral("ActionRes 2028")));
    // Level is back at 0 once the progress window that was started has been stopped.
    EXPECT_EQ(progress.Level, 0);
}

// Takes the editor's route three times: with No, with Yes and with a protected location.
TEST_F(LocationDelete, TheEditorsDialogDeletesOnlyOnYes)
{
    const qint32 first = NewLocation(QStringLiteral("B 1"));
    const qint32 second = NewLocation(QStringLiteral("B 2"));
    int asked = 0;
    int answer = QDialog::Rejected;
    // The lambda holds answer by reference, so changing the variable between the calls changes the
    // user's reply without a new runner.
    LocationDeleteDialogRunner() = [&](TMethLocationDelete& Form) {
        ++asked;
        // The window shows the name that the caller hands in; the register knows this location as
        // B 1.
        EXPECT_EQ(Form.LabName->text(), QStringLiteral("Borehole 1"));
        return answer;
    };
    EXPECT_FALSE(ShowLocationDeleteDialog(Database(), QStringLiteral("Borehole 1"), PrjID, first));
    answer = QDialog::Accepted;
    EXPECT_TRUE(ShowLocationDeleteDialog(Database(), QStringLiteral("Borehole 1"), PrjID, first));
    EXPECT_EQ(RegisterNames(), QStringList({"B 2"}));
    // Sets bit 1, which forbids the deletion. The runner would still answer Accepted, so the false
    // below can come only from the check in PrepareDialog.
    SetRegisterOptions(second, 2);
    EXPECT_FALSE(ShowLocationDeleteDialog(Database(), QStringLiteral("Borehole 1"), PrjID, second));
    EXPECT_EQ(asked, 2) << "a protected location is refused before the dialog";
    EXPECT_TRUE(ShownWith(GetResString(2618)));
    EXPECT_EQ(RegisterNames(), QStringList({"B 2"}));
    // The runner is static and outlives this test, while the lambda above refers to its local
    // variables; the default has to be put back before another test uses it.
    LocationDeleteDialogRunner() = [](TMethLocationDelete& Form) { return Form.exec(); };
}

// Ten objects, two of them protected in different ways: B 3 by its register options and Locked by
// its type. Eight go, and the message has to count two.
TEST_F(LocationDelete, DeletingAllSkipsAndCountsTheProtectedAndKeepsTheQuery)
{
    AddLockedType();
    for (int i = 1; i <= 9; ++i)
        NewLocation(QStringLiteral("B %1").arg(i));
    // Relies on the IDs running from 1 in the order of creation, so that ID 3 is B 3.
    const qint32 protectedOne = 3;
    SetRegisterOptions(protectedOne, 2);
    NewLocation(QStringLiteral("Locked"), QStringLiteral("LOCK"));
    TYOMDB_ObjectQuery* all = All();
    ASSERT_EQ(all->Count(), 10);
    RecordingActionWindow progress;
    // Would answer a second question with Yes as well, so only the number of dialogs below can
    // reveal one that should not appear.
    Dialogs.Answer = mrYes;
    Runner = [](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDeleteAll&>(Form);
        EXPECT_EQ(f.windowTitle(), GetResString(2448));
        EXPECT_EQ(f.LabQueryName->text(), Form.YOMClass()->GetUserClassName());
        f.BtnYes->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_DeleteAllLocs, all);
    // Stops the test here if entries are missing, since first() and last() need a list that is not
    // empty.
    ASSERT_GE(Dialogs.Shown.size(), 2);
    EXPECT_EQ(Dialogs.Shown.first(), GetResString(2448) + QStringLiteral("|%1|").arg(int(mtWarning)) +
                                         DeleteAllConfirmationText(all->GetUserClassName()));
    EXPECT_EQ(Dialogs.Shown.size(), 2) << "no sub-objects, no second question";
    EXPECT_EQ(Dialogs.Shown.last(),
              GetResString(2448) + QStringLiteral("|%1|").arg(int(mtInformation)) +
                  QStringLiteral("2 object(s) are write-protected and were not deleted !"));
    EXPECT_EQ(RegisterNames(), QStringList({"B 3", "Locked"}));
    EXPECT_EQ(Captions(*all), QStringList({"B 3", "Locked"}));
    // Compares pointers, so the node itself must have stayed and not just one with the same
    // content.
    EXPECT_EQ(Project->GetLocationsNode()->GetDescLocQuery(QString()), all) << "the query itself stays";
    // The last number is the option ydaOpt_AllowCancel that TDeleteAllProgress passes.
    EXPECT_TRUE(progress.Calls.contains(QStringLiteral("Start 2448 100 1")));
    EXPECT_EQ(progress.Level, 0);
}

// The objects go as one unit: a cancel at the batch's cancel point keeps
// every one of them, in the database and in the tree.
TEST_F(LocationDelete, ACancelKeepsEveryObjectInTheDatabaseAndTheNode)
{
    for (int i = 1; i <= 6; ++i)
        NewLocation(QStringLiteral("B %1").arg(i));
    TYOMDB_ObjectQuery* all = All();
    RecordingActionWindow progress;
    // The user presses Cancel while the batch of all six is shown.
    progress.CancelAfter = 1;
    Dialogs.Answer = mrYes;
    Runner = [](TQuarvoMethodForm& Form) {
        dynamic_cast<TMethLocationDeleteAll&>(Form).BtnYes->click();
        // Reports 1 without asking the window, as the checks below concern only the data, the tree
        // and the progress.
        return 1;
    };
    Start(CWT_DeleteAllLocs, all);
    // A single text for all six shows that they are handled as one batch and not one by one.
    EXPECT_EQ(progress.Texts, QStringList{QStringLiteral("6 / 6")});
    EXPECT_EQ(RegisterNames(), QStringList({"B 1", "B 2", "B 3", "B 4", "B 5", "B 6"}));
    EXPECT_EQ(Captions(*all), QStringList({"B 1", "B 2", "B 3", "B 4", "B 5", "B 6"}));
    // The result of the query must survive the cancel too, not only the captions of the node.
    EXPECT_EQ(all->GetObjectQuery()->ObjectCount(), 6);
    EXPECT_EQ(progress.Level, 0);
}

// The first run answers Yes and then No and must keep all four objects; the second answers Yes
// twice and must empty the query.
TEST_F(LocationDelete, ObjectsWithMeasurementValuesAskASecondQuestionWhoseNoKeepsAll)
{
    for (int i = 1; i <= 4; ++i)
        NewLocation(QStringLiteral("B %1").arg(i));
    TYOMDB_ObjectQuery* all = All();
    // Three of the four objects get a measurement entry, which gives the 3 in the question. For i
    // = 1 the ID ends in 0001BO0001.
    for (int i = 1; i <= 3; ++i)
        MeasurementDetails()->AddINVID(PrjID + QStringLiteral("%1BO0001").arg(i, 4, 10, QLatin1Char('0')));
    const QString question =
        QStringLiteral("3 object(s) contains Measurement values.\r\n\r\n") + GetResString(2907);
    EXPECT_EQ(DeleteAllSubObjectsQuestion(3, 0), question);
    // The empty text is what makes ButtonOKClick skip the second question.
    EXPECT_EQ(DeleteAllSubObjectsQuestion(0, 0), QString());
    EXPECT_EQ(DeleteAllSubObjectsQuestion(1, 2),
              QStringLiteral("1 object(s) contains Measurement values.\r\n") +
                  QStringLiteral("2 object(s) contains ") + GetResString(2983) + QStringLiteral(".\r\n\r\n") +
                  GetResString(2907));

    ScriptedDialogs dialogs;
    // Taken in order: Yes to the warning, No to the question about the sub-objects.
    dialogs.Answers = {mrYes, mrNo};
    bool open = false;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDeleteAll&>(Form);
        f.BtnYes->click();
        // After a No, ButtonOKClick returns before accept(), so result() is not Accepted and the
        // window counts as open.
        open = f.result() != QDialog::Accepted;
        return open ? 0 : 1;
    };
    RecordingActionWindow progress;
    Start(CWT_DeleteAllLocs, all);
    ASSERT_EQ(dialogs.Shown.size(), 2);
    EXPECT_EQ(dialogs.Shown.last(),
              GetResString(2448) + QStringLiteral("|%1|").arg(int(mtConfirmation)) + question);
    EXPECT_EQ(dialogs.LastDefaultPos, 2) << "No the default";
    EXPECT_TRUE(open) << "the window stays after No";
    EXPECT_EQ(Locations(), 4);
    // The handler left from the middle of its block, so it was the destructor of
    // TDeleteAllProgress that stopped the window.
    EXPECT_EQ(progress.Level, 0) << "the progress window stops";

    // The objects are all still there, so the second run meets the same two questions.
    dialogs.Shown.clear();
    dialogs.Answers = {mrYes, mrYes};
    Start(CWT_DeleteAllLocs, all);
    EXPECT_EQ(Locations(), 0);
    EXPECT_EQ(all->Count(), 0);
}

// Two runs over five locations: in the first a database error on B 5 must undo everything, in the
// second all but the protected B 3 go.
TEST_F(LocationDelete, AnErrorInDeletingAllKeepsEveryObjectWholeAndAProtectedOneIsKept)
{
    for (int i = 1; i <= 5; ++i)
        NewLocation(QStringLiteral("B %1").arg(i));
    TYOMDB_ObjectQuery* all = All();
    ASSERT_EQ(all->Count(), 5);
    // The registry has read the third as deletable; another user protects
    // it meanwhile: the deletion reads the register again and keeps it.
    ASSERT_FALSE(LocationIsWriteProtected(Database(), PrjID, 3));
    const QString reg = Link(*Geo).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // Written by SQL past the registry, whose item still says that location 3 may be deleted. The
    // value 2 sets bit 1, as in the tests above.
    Link(*Geo).ExecuteSQL(
        QStringLiteral("UPDATE %1 SET OPT_PARAM = 2 WHERE PRJ_ID = :P AND LOCID = 3").arg(reg),
        {{QStringLiteral("P"), PrjID}});
    // And the engine refuses the register row of the fifth: nothing goes.
    Link(*Geo).ExecuteSQL(
        QStringLiteral("CREATE TRIGGER QUARVO_TEST_BLOCK BEFORE DELETE ON %1 WHEN OLD.LOCID = 5 "
                       "BEGIN SELECT RAISE(ABORT, 'blocked'); END")
            .arg(reg));
    RecordingActionWindow progress;
    Dialogs.Answer = mrYes;
    bool open = false;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationDeleteAll&>(Form);
        f.BtnYes->click();
        open = f.result() != QDialog::Accepted;
        return open ? 0 : 1;
    };
    Start(CWT_DeleteAllLocs, all);
    // The Yes handler catches the exception and passes it to HandleException, so it arrives here
    // in Errors and does not leave Start().
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(QLatin1String("blocked"))) << Errors.first().toStdString();
    EXPECT_TRUE(open) << "the window stays with the error";
    // All five names are expected, so whatever was removed before the abort has to be back as
    // well.
    EXPECT_EQ(RegisterNames(), QStringList({"B 1", "B 2", "B 3", "B 4", "B 5"}));
    EXPECT_EQ(Captions(*all), QStringList({"B 1", "B 2", "B 3", "B 4", "B 5"}));
    EXPECT_EQ(progress.Level, 0);

    Link(*Geo).ExecuteSQL(QStringLiteral("DROP TRIGGER QUARVO_TEST_BLOCK"));
    // Cleared so that the second run is judged by its own errors and messages.
    Errors.clear();
    Dialogs.Shown.clear();
    // Runner and answer still hold from the first run. With the trigger gone, only the changed
    // OPT_PARAM keeps an object back.
    Start(CWT_DeleteAllLocs, all);
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(RegisterNames(), QStringList({"B 3"}));
    EXPECT_EQ(Captions(*all), QStringList({"B 3"}));
    EXPECT_TRUE(ShownWith(QStringLiteral("1 object(s) are write-protected and were not deleted !")))
        << Dialogs.Shown.join(QLatin1Char('\n')).toStdString();
}
