// The object-type updates window over a SQLite database whose type T1 is at
// version 1.4 while the system has 1.6 with a new column: the list, the
// update and its report, a failed structure unit reported as undone, a
// cancelled conversion reported as cancelled, the formula option, and the
// closing with a required update left.
#include "commands/system/Meth_ObjectTypeUpdatesDB.h"

#include "commands/system/Quarvo_CommandsSystem.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoUIHandler.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/YDO_ConnectionString.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace DBObjectTypesTesting;

// The window's helpers on top of whichever database fixture is given: one alias below uses the
// SQLite fixture, the other the servers of the test set-up. Base members are reached through
// "this->" because Base depends on the template parameter.
template <class Base>
class UpdatesWindowOn : public Base {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the database. T1 is then registered and its
        // tables made under the definitions the base installed, so database and system agree until
        // a test changes that.
        Base::SetUp();
        RegisterQuarvoMainClasses();
        this->db->OBJECTTYPE_Register(QStringLiteral("T1"));
        this->db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
        // The receiver stands in for the main window and keeps only the codes. It captures the
        // fixture, so TearDown has to take it out again.
        SetQuarvoMainFormMessageReceiver([this](int Code, qint64) { Posted << Code; });
    }
    void TearDown() override
    {
        // The order runs from user to used: the receiver writes into Posted, the window holds the
        // node, and the node points to the database that the base takes down last.
        SetQuarvoMainFormMessageReceiver({});
        window.reset();
        node.reset();
        Base::TearDown();
    }
    // The system a version ahead (NOTE added), the database at 1.4.
    void SystemAhead()
    {
        // Both halves are needed for a row in the list: the version stored in the database and
        // newer definitions to compare it with. Call this before Open, which fills the list. The
        // definitions are kept in a member because the services get a plain pointer.
        this->SetDatabaseVersion(QStringLiteral("1.4"));
        next = MakeSystemDefinitions(true);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
    }
    // Takes the window through the calls it needs, in their order: Initialize, the node,
    // PrepareNode, InitAfterShow. The window is never shown on screen.
    TMeth_ObjectTypeUpdatesDB& Open()
    {
        node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
        // The node gets a plain pointer; the database still belongs to the fixture.
        static_cast<TYOMDB_Database*>(node.get())->FDatabase = this->db.get();
        window = std::make_unique<TMeth_ObjectTypeUpdatesDB>();
        window->Initialize();
        window->SetYOMClass(static_cast<TYOM_Elementar*>(node.get()));
        EXPECT_TRUE(window->PrepareNode());
        window->InitAfterShow();
        return *window;
    }
    // Looks at the columns the table really has, not at the definitions, so it tells whether the
    // DDL stayed or was undone.
    bool HasNote()
    {
        return this->Columns(this->Table(QStringLiteral("LOC_T1HEAD")))
            ->FieldDefs()
            ->HasField(QStringLiteral("NOTE"));
    }
    // A view where the history table should be: the structure update fails
    // after the general-data table's column was added.
    void HistoryTableBecomesAView()
    {
        // The table has to go first, because the view takes over its name.
        this->Link().DropTableInDB(this->Table(QStringLiteral("HIS_T1HEAD")));
        this->Link().ExecuteSQL(
            QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
                .arg(this->Table(QStringLiteral("HIS_T1HEAD")), this->Table(QStringLiteral("LOC_T1HEAD"))));
    }
    // T1 and T2 a version behind, T2's history table a view, so that its
    // DDL fails after T1's columns were changed.
    void TwoTypesAheadTheSecondFailing()
    {
        // The older definitions with both types are installed first, so that T2's tables are made
        // in their old form. Installing the newer ones straight away would leave T2 with nothing
        // to update.
        before = MakeTwoTypeDefinitions(false);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(before.get());
        this->db->OBJECTTYPE_Register(QStringLiteral("T2"));
        this->db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T2"));
        // Set only after T2 is registered, so that both types stand at 1.4.
        this->SetDatabaseVersion(QStringLiteral("1.4"));
        next = MakeTwoTypeDefinitions(true);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
        this->Link().DropTableInDB(this->Table(QStringLiteral("HIS_T2HEAD")));
        this->Link().ExecuteSQL(
            QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
                .arg(this->Table(QStringLiteral("HIS_T2HEAD")), this->Table(QStringLiteral("LOC_T2HEAD"))));
    }
    // The text of the first row: column 0 is the type's name, 1 the database's version, 2 the
    // system's, 3 reads "Completed" after an update, and 4 is the estimated time.
    QString Row(int Column) const { return window->RowItem(0)->text(Column); }

    // Records each message instead of showing it, as title, type and text joined by "|", and
    // answers with the button set in Answer.
    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> before;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> next;
    QuarvoPtr<TY_Quarvo> node;
    std::unique_ptr<TMeth_ObjectTypeUpdatesDB> window;
    // The codes sent to the main window, in the order they arrive. They come through the event
    // loop, so tests process events before looking.
    QList<int> Posted;
};

using ObjectTypeUpdatesWindow = UpdatesWindowOn<DBObjectTypesTest>;
using ObjectTypeUpdatesWindowSystems = UpdatesWindowOn<DBObjectTypesSystems>;

TEST_F(ObjectTypeUpdatesWindow, AnUpToDateDatabaseHasNothingToDo)
{
    TMeth_ObjectTypeUpdatesDB& w = Open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Database structure: Geo"));
    // The panels are asked whether they are hidden, not whether they are visible: in a window that
    // was never shown no child counts as visible.
    EXPECT_FALSE(w.pan_NothingToDo->isHidden());
    EXPECT_TRUE(w.pan_Info->isHidden());
    EXPECT_EQ(w.lbl_NothingToDo->text(), QStringLiteral("All object types in the database are up to date."));
    EXPECT_FALSE(w.ButtonOK->isEnabled());
    EXPECT_TRUE(w.CanDestroyMethod());
    // Without this the check below would pass even if a code were still waiting in the queue.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Posted.isEmpty());
}

// A closed database whose file is gone: the opening for the update raises
// the driver's message (naming the file) for the error dialog, and nothing
// is made in the file's place.
TEST_F(ObjectTypeUpdatesWindow, ADatabaseThatDoesNotOpenGivesTheDriversMessage)
{
    SystemAhead();
    // The path is taken from the connection string and checked for existence, so that the renaming
    // below is sure to hit the file the database uses.
    const QString file =
        TYDO_ConnectionString(db->Settings()->ConnectionString()).Value(QStringLiteral("Database"));
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // Closed first, because PrepareNode opens only a database whose connection is closed, and that
    // opening is what the test is about.
    db->QuarvoClose();
    ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".gone")));
    // The steps of Open are written out here because Open expects PrepareNode to succeed.
    node = TY_Quarvo::CreateRoot<TYOMDB_Database>();
    static_cast<TYOMDB_Database*>(node.get())->FDatabase = db.get();
    window = std::make_unique<TMeth_ObjectTypeUpdatesDB>();
    window->Initialize();
    window->SetYOMClass(static_cast<TYOM_Elementar*>(node.get()));
    QString message;
    // If nothing is thrown the message stays empty and the check for the file name fails, so a
    // silent failure does not pass.
    try {
        window->PrepareNode();
    } catch (const EQuarvoError& e) {
        // The driver's text may sit in the message or in the list of errors, so both are searched.
        message = e.Message() + QLatin1Char('\n') + e.Errors().join(QLatin1Char('\n'));
    }
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_FALSE(db->IsOpen());
    // SQLite by default creates a missing file when it opens one; an empty database in the old
    // place would hide the loss.
    EXPECT_FALSE(QFileInfo::exists(file));
    // The file is put back so that the fixture is taken down with its database in place.
    ASSERT_TRUE(QFile::rename(file + QStringLiteral(".gone"), file));
}

TEST_F(ObjectTypeUpdatesWindow, TheRequiredUpdateRunsAndTheRowIsDone)
{
    SystemAhead();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    ASSERT_EQ(w.OTList->topLevelItemCount(), 1);
    ASSERT_EQ(w.Rows().size(), 1u);
    EXPECT_TRUE(w.Rows()[0].Required);
    EXPECT_EQ(Row(0), QStringLiteral("Test boring"));
    EXPECT_EQ(Row(1), QStringLiteral("1.4"));
    EXPECT_EQ(Row(2), QStringLiteral("1.6"));
    EXPECT_TRUE(Row(4).endsWith(u's'));
    // The row starts unchecked, and without a checked row there is nothing to run. Checking it
    // must enable the button at once, without a further call.
    EXPECT_FALSE(w.ButtonOK->isEnabled());
    w.RowItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(w.ButtonOK->isEnabled());

    w.ButtonOKClick();
    EXPECT_EQ(w.LastResult, TStructureUpdateResult::Success);
    EXPECT_TRUE(HasNote());
    // Exactly one message: SQLite can undo DDL, so no warning comes before the report.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0],
              QStringLiteral("Update database structure|%1|Update successful").arg(int(mtInformation)));
    // Done: the system's version, "Completed", no longer checkable.
    EXPECT_EQ(Row(1), QStringLiteral("1.6"));
    EXPECT_EQ(Row(3), QStringLiteral("Completed"));
    // A finished row can no longer be checked, so a second click cannot run the same update again.
    EXPECT_FALSE(w.RowItem(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(w.ButtonOK->isEnabled());
    // Closing tells the main window to open the database again.
    EXPECT_TRUE(w.CanDestroyMethod());
    QCoreApplication::processEvents();
    EXPECT_EQ(Posted, QList<int>{81});
    EXPECT_TRUE(db->IsOpen());
}

TEST_F(ObjectTypeUpdatesWindow, AFailedStructureUpdateIsReportedAsUndoneAndTheRequiredRowClosesTheDatabase)
{
    SystemAhead();
    // The failure comes after the new column was already added to the general-data table. The
    // missing NOTE below therefore shows that a change was rolled back, not that none was made.
    HistoryTableBecomesAView();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    w.RowItem(0)->setCheckState(0, Qt::Checked);
    w.ButtonOKClick();
    EXPECT_EQ(w.LastResult, TStructureUpdateResult::RolledBack);
    EXPECT_FALSE(HasNote());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains("All changes have been undone")) << Dialogs.Shown[0].toStdString();
    EXPECT_FALSE(Dialogs.Shown[0].contains("Update successful"));
    EXPECT_EQ(Row(1), QStringLiteral("1.4"));
    // The row stays checkable, so the user can try again from the same window.
    EXPECT_TRUE(w.RowItem(0)->flags() & Qt::ItemIsUserCheckable);

    // Cleared so that the count below covers only the message shown on closing.
    Dialogs.Shown.clear();
    // True even with the required update left: the window may always close, and the price is that
    // the database is closed and the user told why.
    EXPECT_TRUE(w.CanDestroyMethod());
    EXPECT_FALSE(db->IsOpen());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(
        Dialogs.Shown[0].contains("Unable to open the database 'Geo' without accepting the needed updates."))
        << Dialogs.Shown[0].toStdString();
    QCoreApplication::processEvents();
    // No row was updated, so code 81 must not be sent.
    EXPECT_TRUE(Posted.isEmpty());
}

// Two types in one run: the second's failure leaves the first as it was, and
// the window says all was undone and marks neither row done.
TEST_F(ObjectTypeUpdatesWindow, TheSecondTypeFailingUndoesTheFirstAndTheWindowSaysSo)
{
    TwoTypesAheadTheSecondFailing();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    // Both types need an update, so one run covers two rows.
    ASSERT_EQ(w.OTList->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        w.RowItem(i)->setCheckState(0, Qt::Checked);
    w.ButtonOKClick();
    // T1's structure change had succeeded by itself; the result has to speak for the whole run,
    // not for the last type.
    EXPECT_EQ(w.LastResult, TStructureUpdateResult::RolledBack);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains("All changes have been undone")) << Dialogs.Shown[0].toStdString();
    EXPECT_FALSE(Dialogs.Shown[0].contains("stayed in the database"));
    // HasNote looks at T1's table, whose column had been added before T2 failed, so this is where
    // an incomplete rollback would show.
    EXPECT_FALSE(HasNote());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w.RowItem(i)->text(1), QStringLiteral("1.4")) << i;
        EXPECT_TRUE(w.RowItem(i)->flags() & Qt::ItemIsUserCheckable) << i;
    }
}

TEST_F(ObjectTypeUpdatesWindow, ACancelledConversionIsReportedAsCancelledNeverAsSuccess)
{
    SystemAhead();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    // T1's new column calls for no conversion, so the flag is set by hand once the list is filled.
    // The run has to read it from the update itself when the button is clicked.
    w.FObjectTypeUpdates->Update(0)->SetNeedSndConvert(true);
    int conversions = 0;
    // Takes the place of the object layer, counting the calls and answering as if the user had
    // cancelled.
    w.ConvertDataSequences = [&](TYClass_Database&, const QString& Desc) {
        EXPECT_EQ(Desc, QStringLiteral("T1"));
        ++conversions;
        return TUnitOutcome::Cancelled;
    };
    w.RowItem(0)->setCheckState(0, Qt::Checked);
    w.ButtonOKClick();
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(w.LastResult, TStructureUpdateResult::Cancelled);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown[0].contains("The update was cancelled.")) << Dialogs.Shown[0].toStdString();
    EXPECT_FALSE(Dialogs.Shown[0].contains("Update successful"));
    // The structure itself stayed and says so.
    EXPECT_TRUE(Dialogs.Shown[0].contains("Test boring"));
    // The structure is a unit of its own and was committed before the conversion started, so
    // cancelling the conversion does not take the column away.
    EXPECT_TRUE(HasNote());
}

TEST_F(ObjectTypeUpdatesWindow, TheFormulaOptionChecksAndLocksEveryRowAndRunsTheFormulas)
{
    SystemAhead();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    int formulaRuns = 0;
    // Replaced by a counter, so the test sees whether the recalculation is asked for without
    // running one.
    w.RecalculateFormulas = [&](TYClass_Database&) {
        ++formulaRuns;
        return TUnitOutcome::Done;
    };
    w.cbx_ExecuteFormula->setChecked(true);
    // In Qt setChecked emits toggled but not clicked, so the handler is called directly after each
    // change.
    w.cbx_ExecuteFormulaClick();
    EXPECT_EQ(w.RowItem(0)->checkState(0), Qt::Checked);
    // The formulas need every type up to date, so while the option is on no row can be taken out
    // of the run.
    EXPECT_FALSE(w.RowItem(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(w.ButtonOK->isEnabled());
    w.cbx_ExecuteFormula->setChecked(false);
    w.cbx_ExecuteFormulaClick();
    // Switching the option off gives the user the choice back.
    EXPECT_TRUE(w.RowItem(0)->flags() & Qt::ItemIsUserCheckable);

    w.cbx_ExecuteFormula->setChecked(true);
    w.cbx_ExecuteFormulaClick();
    w.ButtonOKClick();
    // The recalculation covers all objects of the database, so one run asks for it once.
    EXPECT_EQ(formulaRuns, 1);
    EXPECT_EQ(w.LastResult, TStructureUpdateResult::Success);
}

// The object layer's conversion over the registry of the database: with no
// object registered there is nothing to convert, and its transaction is
// closed again either way.
TEST_F(ObjectTypeUpdatesWindow, TheConversionAndTheFormulasOverAnEmptyRegistryLeaveNoTransactionOpen)
{
    EXPECT_EQ(ConvertObjectTypeDataSequences(*db, QStringLiteral("T1")), TUnitOutcome::Done);
    EXPECT_EQ(RecalculateDatabaseFormulas(*db), TUnitOutcome::Done);
    // A depth above zero would mean that a function returned with its transaction open, and later
    // work on the connection would fall into it.
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

// The object layer's conversion over objects that hold data sequences, after
// the structure update gave their register its blob: each object is loaded
// and saved inside the run's one transaction, where no table check may run,
// and every register row ends holding its blob.
class ObjectTypeUpdatesConversion : public ObjectTypeUpdatesWindow {
protected:
    void RegisterClasses() override
    {
        // The base classes are registered first, then the object classes that the conversion needs
        // to load and save real objects.
        ObjectTypeUpdatesWindow::RegisterClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    void InstallService() override
    {
        ObjectTypeUpdatesWindow::InstallService();
        // The object services are added after the base's own service and removed before it in
        // RemoveService.
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypeUpdatesWindow::RemoveService();
    }
    // "T1" and "T3", whose sequences are kept in the register's blob when
    // WithBlob (the register then flagged as main table).
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> WithSequences(bool WithBlob)
    {
        // Starts from the T1 definitions without NOTE, so between the two versions only T3's
        // register changes.
        QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = MakeSystemDefinitions(false);
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("T3"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Sounding"));
        type->SetOptions((1u << otob_CanCreate) | 1u);
        TYClass_TableStructure* head =
            AddStructure(*defs, *type, QStringLiteral("T3HEAD"), 1, QStringLiteral("Head"));
        head->Description()->SetIsMainTab(true);
        head->FieldDefs()->AddField(QStringLiteral("LOCNAME"), QStringLiteral("C"), 20, 0, 0, 0,
                                    QStringLiteral("Name"));
        TYClass_TableStructure* reg =
            AddStructure(*defs, *type, QStringLiteral("T3SREG"), 10, QStringLiteral("Sequences"));
        reg->FieldDefs()->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 4, 0, 0, 0,
                                   QStringLiteral("ID"));
        reg->FieldDefs()->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                   QStringLiteral("Name"));
        if (WithBlob) {
            // The blob and the main-table flag belong together: the column gives the sequences a
            // place, the flag says that they are kept there.
            reg->FieldDefs()->AddField(QStringLiteral("SNDDATA"), QStringLiteral("B"), 0, 0, 0, 0,
                                       QStringLiteral("Data"));
            reg->Description()->SetIsMainTab(true);
        }
        // The values are tied to their register entry by SNDID, which both structures have.
        TYClass_TableStructure* values =
            AddStructure(*defs, *type, QStringLiteral("T3SVAL"), 11, QStringLiteral("Values"));
        values->FieldDefs()->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 4, 0, 0, 0,
                                      QStringLiteral("ID"));
        values->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 3, 0, 0,
                                      QStringLiteral("Depth"));
        values->FieldDefs()->AddField(QStringLiteral("SNDVALUE"), QStringLiteral("N"), 10, 3, 0, 0,
                                      QStringLiteral("Value"));
        return defs;
    }
    // Binds by name: the value at index i goes to ":V" and its index, so three values give "VALUES
    // (:V0,:V1,:V2)". Values must be in the order of Columns and equal in number.
    void Insert(const QString& Table, const QString& Columns, const QVariantList& Values)
    {
        QStringList marks;
        QVariantMap params;
        for (qsizetype i = 0; i < Values.size(); ++i) {
            marks << QStringLiteral(":V%1").arg(i);
            params.insert(QStringLiteral("V%1").arg(i), Values[i]);
        }
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Table, Columns, marks.join(u',')), params);
    }
};

TEST_F(ObjectTypeUpdatesConversion, EveryObjectsSequencesGoIntoTheNewBlobInTheRunsOneUnit)
{
    QuarvoPtr<TYClass_ObjectTypeDefinitions> older = WithSequences(false);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> newer = WithSequences(true);
    // The tables are made under the older version, so LOC_T3SREG starts without SNDDATA.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(older.get());
    db->OBJECTTYPE_Register(QStringLiteral("T3"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T3"));
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("P00001"));
    params->SetPrjName(QStringLiteral("Soundings"));
    params->SetPrjAuthor(QStringLiteral("Test"));
    db->PROJECT_Create(*params);
    // Two objects, so that a conversion stopping after the first is noticed. Each gets one
    // sequence with three values.
    for (int o = 1; o <= 2; ++o) {
        Insert(db->SQL_GetTableName(QStringLiteral("LOCREG")),
               QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME, OPT_PARAM"),
               {QStringLiteral("P00001"), o, QStringLiteral("T3"), QStringLiteral("P0000100%1000000").arg(o),
                QStringLiteral("CPT %1").arg(o), 0});
        Insert(Table(QStringLiteral("LOC_T3HEAD")), QStringLiteral("PRJ_ID, LOCID, RECID, LOCNAME"),
               {QStringLiteral("P00001"), o, 1, QStringLiteral("CPT %1").arg(o)});
        Insert(Table(QStringLiteral("LOC_T3SREG")), QStringLiteral("PRJ_ID, LOCID, RECID, SNDID, SNDNAME"),
               {QStringLiteral("P00001"), o, 1, 1, QStringLiteral("qc")});
        // Depths are 0.5, 1.0 and 1.5. The value carries the object number, 11 to 13 for object 1
        // and 21 to 23 for object 2, so the two sequences differ.
        for (int v = 1; v <= 3; ++v)
            Insert(Table(QStringLiteral("LOC_T3SVAL")),
                   QStringLiteral("PRJ_ID, LOCID, RECID, SNDID, DEPTH, SNDVALUE"),
                   {QStringLiteral("P00001"), o, v, 1, v * 0.5, o * 10 + v});
    }
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(newer.get());
    quint32 actions = 0;
    // Has to be asked before the update, while the blob is still missing; bit 0 of the actions is
    // what makes the window run the conversion.
    db->STRUCTURE_CheckEffort(QStringLiteral("T3"), false, actions);
    EXPECT_EQ(actions & 1u, 1u);
    // The structure update is called directly, without window or runner, and must come before the
    // conversion, which writes into the new column.
    db->STRUCTURE_DoUpdate(QStringLiteral("T3"));

    EXPECT_EQ(ConvertObjectTypeDataSequences(*db, QStringLiteral("T3")), TUnitOutcome::Done);
    EXPECT_EQ(Link().TransactionDepth(), 0);
    // One register row per object, so both objects were reached.
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_T3SREG")), QStringLiteral("SNDDATA IS NOT NULL")), 2);
    EXPECT_EQ(RecalculateDatabaseFormulas(*db), TUnitOutcome::Done);
    EXPECT_EQ(Link().TransactionDepth(), 0);
    // The older and newer definitions are locals of this test. The fixture's own are put back
    // before they are destroyed, so that no pointer to them remains during TearDown.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(system.get());
}

// Code 85 names the database: the window registered for the ident finds it
// among the database nodes and lists its updates; a name no node has does
// not open it.
TEST_F(ObjectTypeUpdatesWindow, TheDatabaseNamedByTheMainWindowIsFoundAmongTheNodes)
{
    RegisterQuarvoSystemCommands();
    // Each of these idents must have its window registered; the loop names the ident that has
    // none.
    for (TMethodIdent ident : {CWT_ManagLT, CWT_ObjectTypeUpdatesDB, CWT_ExportLT, CWT_DeleteLT,
                               CWT_DeleteLTs, CWT_LTProp, CWT_ObjectTypeUnits})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
    EXPECT_TRUE(bool(QuarvoUIHandler().InstallObjectTypeDialog));
    // The handler is global, so it is taken out again and does not carry over into other tests.
    QuarvoUIHandler().InstallObjectTypeDialog = nullptr;

    SystemAhead();
    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    databases->AddClassToCollection<TYOMDB_Database>()->FDatabase = db.get();
    // Closed, so that the window has to find the database by name and also open it itself.
    db->QuarvoClose();
    // The node's database is called "Geo", so "geo" also checks that case does not matter. "Other"
    // matches no node and must be refused.
    for (const auto& [name, found] : {std::pair{"geo", true}, {"Other", false}}) {
        SCOPED_TRACE(name);
        TMeth_ObjectTypeUpdatesDB w;
        w.Initialize();
        w.YOMDB_Databases = databases.get();
        // Set through the interface, as a caller does that knows the window only as a target for a
        // database name.
        static_cast<IQuarvoObjectTypeUpdatesTarget&>(w).SetForceDatabaseName(QString::fromLatin1(name));
        ASSERT_EQ(w.PrepareNode(), found);
        if (!found) continue;
        // Opened for the update only, and its update listed.
        EXPECT_TRUE(db->IsOpen());
        w.InitAfterShow();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Database structure: Geo"));
        EXPECT_EQ(w.OTList->topLevelItemCount(), 1);
    }
}

// The user's road: the database one version behind refuses the full opening
// and names itself for code 85; the window the main window starts with that
// name updates it, and then it opens without the message.
TEST_F(ObjectTypeUpdatesWindow, ADatabaseOneVersionBehindOpensAfterTheUpdateCode85Starts)
{
    SystemAhead();
    QList<int> codes;
    QStringList named;
    // The earlier receiver is kept to be put back, since this one captures locals of the test.
    const TQuarvoMainMessageReceiver before = SetQuarvoMainMessageReceiver([&](const TQuarvoMainMessage& M) {
        codes << M.Code;
        // Messages carry different payloads; the pointer form of any_cast gives null for another
        // type, so only names are collected.
        if (const auto* name = std::any_cast<QString>(&M.Payload)) named << *name;
    });
    db->QuarvoClose();
    QString refusal;
    try {
        // The full opening compares versions and throws. Without an exception the refusal stays
        // empty and the check below fails.
        db->QuarvoOpen();
    } catch (const EQuarvoError& e) {
        refusal = e.Message();
    }
    EXPECT_TRUE(refusal.contains("Unable to open the database 'Geo'")) << refusal.toStdString();
    // Code 85 arrives through the event loop, after the opening has already failed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(codes.contains(85));
    ASSERT_EQ(named, QStringList{QStringLiteral("Geo")});

    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    databases->AddClassToCollection<TYOMDB_Database>()->FDatabase = db.get();
    TMeth_ObjectTypeUpdatesDB w;
    w.Initialize();
    w.YOMDB_Databases = databases.get();
    // The name comes from the message, not from the test, so the path from the refusal to the
    // window is covered without a gap.
    w.SetForceDatabaseName(named[0]);
    ASSERT_TRUE(w.PrepareNode());
    w.InitAfterShow();
    ASSERT_EQ(w.OTList->topLevelItemCount(), 1);
    w.RowItem(0)->setCheckState(0, Qt::Checked);
    w.ButtonOKClick();
    EXPECT_EQ(w.LastResult, TStructureUpdateResult::Success);
    EXPECT_TRUE(w.CanDestroyMethod());
    // Put back while the captured lists still exist.
    SetQuarvoMainMessageReceiver(before);

    // The window had opened the database for the update only. Closing it first makes the next call
    // the same full opening that was refused above.
    db->QuarvoClose();
    EXPECT_TRUE(db->QuarvoOpen());
    EXPECT_TRUE(HasNote());
}

// On each server of the test set-up: where DDL is transactional a failed
// structure update leaves nothing and says so; where it is not (MariaDB)
// the user is warned first, a refusal runs nothing, and after a failure the
// report names what stayed instead of claiming that all was undone.
TEST_F(ObjectTypeUpdatesWindowSystems, AFailedStructureUpdateIsReportedByWhatTheSystemKeeps)
{
    SystemAhead();
    HistoryTableBecomesAView();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    w.RowItem(0)->setCheckState(0, Qt::Checked);
    // Asked of the connected system's dialect, so one test states both behaviours and each server
    // runs the branch that fits it.
    const bool transactional = Link().Dialect().TransactionalDDL();
    const QString warning = QStringLiteral("This database system cannot undo structure changes");
    if (!transactional) {
        // Cancelling at the warning must stop everything: one message, no report and no new
        // column.
        Dialogs.Answer = mrCancel;
        w.ButtonOKClick();
        ASSERT_EQ(Dialogs.Shown.size(), 1);
        EXPECT_TRUE(Dialogs.Shown[0].contains(warning));
        EXPECT_FALSE(HasNote());
        // Emptied so that the first message below belongs to the second click.
        Dialogs.Shown.clear();
    }
    Dialogs.Answer = mrOk;
    w.ButtonOKClick();
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    // The report is the last message. Where DDL can be undone it is also the first; otherwise the
    // warning comes before it.
    const QString report = Dialogs.Shown.last();
    EXPECT_EQ(Dialogs.Shown.first().contains(warning), !transactional);
    EXPECT_FALSE(report.contains("Update successful"));
    // Whatever the system keeps of the columns, the type does not count as updated, so its version
    // stays.
    EXPECT_EQ(Row(1), QStringLiteral("1.4"));
    if (transactional) {
        EXPECT_EQ(w.LastResult, TStructureUpdateResult::RolledBack);
        EXPECT_TRUE(report.contains("All changes have been undone")) << report.toStdString();
        EXPECT_FALSE(HasNote());
    } else {
        // The system kept changes of a failed run, so the result must be neither a success nor a
        // complete rollback.
        EXPECT_EQ(w.LastResult, TStructureUpdateResult::PartiallyCommitted);
        EXPECT_FALSE(report.contains("All changes have been undone")) << report.toStdString();
        EXPECT_TRUE(report.contains("These changes stayed in the database: Test boring"))
            << report.toStdString();
        // What the system kept of the failed update.
        RecordProperty("note_column_stayed", HasNote() ? "yes" : "no");
    }
}

using SystemScreenshotsObjectTypeUpdates = ObjectTypeUpdatesWindow;

TEST_F(SystemScreenshotsObjectTypeUpdates, ARequiredUpdate)
{
    // Without a folder for the pictures there is nothing to save, so the test is skipped and does
    // not fail.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
    SystemAhead();
    TMeth_ObjectTypeUpdatesDB& w = Open();
    // With the row checked, the picture shows the OK button enabled.
    w.RowItem(0)->setCheckState(0, Qt::Checked);
    // A fixed size keeps the picture's dimensions the same from run to run.
    w.resize(760, 460);
    WidgetTest::SaveScreenshot(&w, QStringLiteral("objecttype-updates-db"));
}

}  // namespace
