// The address and staff editors on the "Geo" database of the test
// installation: the customer tables made from the editors' own fields, rows
// written as the grid posts them, deletions as the grid asks for them.
#include "commands/customer/Meth_CustomerTableEditors.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "commands/projects/ProjectCommandsSystemsSupport.h"
#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;

// The cases on "Geo", SQLite (CustomerTables) or the database server under
// test (CustomerCommandsSystemsTables).
template <class TBase>
class TCustomerTablesBase : public TBase {
protected:
    using TBase::AddDictionary;
    using TBase::Db;
    using TBase::Dictionaries;
    using TBase::ShownWith;
    // A skip in the base SetUp only returns from that function, so it has to be asked for here, or
    // the setup would go on to open "Geo". The tables are dropped before the case as well as after
    // it, so rows left by an aborted run cannot shift the keys and counts the cases expect.
    void SetUp() override
    {
        TBase::SetUp();
        if (this->IsSkipped()) return;
        Geo = this->OpenGeo();
        ASSERT_TRUE(Geo);
        DropCustomerTables();
    }
    // googletest runs TearDown after a skipped or failed SetUp too, and Geo is then still null.
    // The drop comes before the base TearDown because it works through Geo's link.
    void TearDown() override
    {
        if (Geo) DropCustomerTables();
        TBase::TearDown();
    }
    void DropCustomerTables()
    {
        DatabaseTest::DropExistingTables(Link(), {QStringLiteral("LX_AUFGEB"), QStringLiteral("FIRMEN"),
                                                  QStringLiteral("ADRESSEN"), QStringLiteral("MITARBEITER")});
    }
    bool OnSQLite() { return int(Link().GetProviderType()) == 6; }
    TYDOBASDatabase& Link() { return TBase::Link(*Geo); }
    // The editor's tables in the database, with the rows given as
    // "FIELD=value" lines per table.
    void MakeTables(const TMeth_CustomerTableEditor& Form)
    {
        // Needs a form after Initialize(), since names and fields come from its EditedTables().
        // The tables are made without rows, and each case inserts its own with Exec.
        for (const auto& t : Form.EditedTables()) {
            auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            defs->AssignClass(t.Data->GetTableStructure()->FieldDefs());
            // Takes the part after the last dot: "X.FIRMEN" gives "FIRMEN", and a name without a
            // dot stays whole.
            Link().CheckTableInDB(t.DBTable.section(QLatin1Char('.'), -1), tddl_CheckOrCreate, defs.get());
        }
    }
    void Exec(const QString& SQL) { Link().ExecuteSQL(SQL); }
    // Results are compared as trimmed text, so a count of one is expected as "1".
    QString Scalar(const QString& SQL) { return Link().YDO_FDC_ExecuteScalar(SQL).trimmed(); }
    TYClass_Record* Find(TYClass_Table& Table, int Field, const QString& Value)
    {
        // Compares the field's text and gives the first match, or null when there is none.
        for (int i = 0; i < Table.GetRecordCount(); ++i)
            if (Table.GetRecord(i)->GetValue(Field) == Value) return Table.GetRecord(i);
        return nullptr;
    }
    // Chooses "Geo" on the first page and opens the editing page.
    void ChooseGeo(TMeth_VEKT_TableEditor& Form)
    {
        // The node is set before PrepareNode, which fills the list searched below. The click on
        // BtnDBOk is left to the caller, because one case expects that button to stay disabled. A
        // failed ASSERT in here ends only this helper, not the calling case.
        Form.SetYOMClass(Geo);
        ASSERT_TRUE(Form.PrepareNode());
        for (int i = 0; i < Form.DBListView->topLevelItemCount(); ++i)
            if (Form.DBListView->topLevelItem(i)->text(0) == QStringLiteral("Geo"))
                Form.DBListView->setCurrentItem(Form.DBListView->topLevelItem(i));
        // Called directly in place of a mouse click, after "Geo" has become the current item. The
        // tables a case needs must exist by now, as this step decides whether BtnDBOk is enabled.
        Form.DBListViewClick();
    }
    void MOSNDeletesOnlyRecordsInsertedInThisSession()
    {
        TMeth_MOSN_Adressen form;
        form.Initialize();
        MakeTables(form);
        // This row is in the database before the form reads it, so its key never gets into
        // AddedIDs and its deletion must be refused.
        Exec(QStringLiteral("INSERT INTO LX_AUFGEB (AUFGEB, FIRMA) VALUES (1, 'Alt GmbH')"));
        // The form only keeps this pointer, and EditDatabase() returns it, so it must be set
        // before InitAfterShow opens the tables.
        form.SetDatabase(&Db(*Geo));
        form.InitAfterShow();
        ASSERT_TRUE(form.EditGrid);
        ASSERT_EQ(form.AddTab->GetRecordCount(), 1);

        EXPECT_FALSE(form.BeforeDeleteRecord(form.AddTab, form.AddTab->GetRecord(0)));
        EXPECT_TRUE(
            ShownWith(QStringLiteral("Sie können nur Datensätze löschen, welche Sie selbst in dieser Sitzung "
                                     "angelegt haben.")));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LX_AUFGEB")), QStringLiteral("1"));

        // AppendRecord adds the row in memory only. RecordPost gives it the key and writes it:
        // with key 1 taken it becomes 2, and "2" is noted in AddedIDs.
        TYClass_Record* added = form.AddTab->AppendRecord();
        added->SetValue(3, QStringLiteral("Neu KG"));
        form.RecordPost(form.AddTab, added, RecordPost_Insert);
        EXPECT_EQ(added->GetValue(0), QStringLiteral("2"));
        EXPECT_EQ(form.AddedIDs, QStringList{QStringLiteral("2")});
        EXPECT_EQ(Scalar(QStringLiteral("SELECT FIRMA FROM LX_AUFGEB WHERE AUFGEB = 2")),
                  QStringLiteral("Neu KG"));
        // The event itself deletes the database row, so the count is already 0 when it returns.
        // The key leaves AddedIDs as well, yet WBChange stays true although the table again holds
        // just its first row.
        EXPECT_TRUE(form.BeforeDeleteRecord(form.AddTab, added));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LX_AUFGEB WHERE AUFGEB = 2")),
                  QStringLiteral("0"));
        EXPECT_TRUE(form.AddedIDs.isEmpty());
        EXPECT_TRUE(form.WBChange);
    }
    void AnUpdateIsWrittenOnYesAndReadBackOnNo()
    {
        TMeth_VEKT_Mitarbeiter form;
        form.Initialize();
        MakeTables(form);
        Exec(QStringLiteral("INSERT INTO MITARBEITER (PID, NAME, VORNAME) VALUES (4, 'Maier', 'Eva')"));
        ChooseGeo(form);
        ASSERT_TRUE(form.BtnDBOk->isEnabled());
        form.BtnDBOkClick();
        TYClass_Record* row = Find(*form.DataTable, 0, QStringLiteral("4"));
        ASSERT_TRUE(row);
        // The order of the cases matters, as both work on the same record. No comes first and must
        // bring back "Maier" from the database; after Yes the stored name would be "Mayr" and
        // there would be no "Maier" to read back.
        struct TCase {
            int Answer;
            const char* Typed;
            const char* Stored;
        } cases[] = {{mrNo, "Meyer", "Maier"}, {mrYes, "Mayr", "Mayr"}};
        for (const TCase& c : cases) {
            ScriptedDialogs dialogs;
            dialogs.Answers = {c.Answer};
            row->SetValue(2, QString::fromLatin1(c.Typed));
            form.RecordPost(form.DataTable, row, RecordPost_Update);
            EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM MITARBEITER WHERE PID = 4")),
                      QString::fromLatin1(c.Stored));
            // The grid shows what the database holds.
            EXPECT_EQ(row->GetValue(2), QString::fromLatin1(c.Stored));
            // Both answers must leave the record as unchanged, whether it was written or read
            // back.
            EXPECT_EQ(row->GetRecordState(), trst_read);
        }
    }
    void ADatabaseWithoutTheTablesCannotBeTaken()
    {
        // MakeTables is left out on purpose: SetUp has dropped the tables, so both names must
        // appear in the message.
        TMeth_VEKT_Adressen form;
        form.Initialize();
        ChooseGeo(form);
        EXPECT_FALSE(form.BtnDBOk->isEnabled());
        EXPECT_TRUE(ShownWith(QStringLiteral("The database contains no table(s) 'FIRMEN,ADRESSEN'.")));
        // Closing from the first page changes nothing.
        EXPECT_TRUE(form.CanDestroyMethod());
    }
    void ACompanyGoesWithItsAddressesOrNotAtAll()
    {
        TMeth_VEKT_Adressen form;
        form.Initialize();
        MakeTables(form);
        Exec(QStringLiteral("INSERT INTO FIRMEN (FID, FIRMENNAME) VALUES (1, 'Bohr AG')"));
        Exec(QStringLiteral("INSERT INTO FIRMEN (FID, FIRMENNAME) VALUES (2, 'Sonde GmbH')"));
        // arg() replaces both %1 marks, so id 2 gives the row (1, 2, 'Ort 2'). Company 1 gets
        // addresses 1 and 2, company 2 gets address 3.
        for (int id : {1, 2})
            Exec(QStringLiteral("INSERT INTO ADRESSEN (FID, ID, ORT) VALUES (1, %1, 'Ort %1')").arg(id));
        Exec(QStringLiteral("INSERT INTO ADRESSEN (FID, ID, ORT) VALUES (2, 3, 'Ort 3')"));
        ChooseGeo(form);
        form.BtnDBOkClick();
        // The table holds the addresses of both companies together, not just those of one.
        ASSERT_EQ(form.DataAdressen->GetRecordCount(), 3);

        // A company whose delete fails keeps its addresses too (the fault
        // injected by a trigger of SQLite).
        if (OnSQLite()) {
            // The trigger stops only the deletion of company 2, so the deletion of company 1
            // further down still goes through. Its address must survive the error, whichever of
            // the two tables is deleted from first.
            Exec(QStringLiteral("CREATE TRIGGER KEEP_2 BEFORE DELETE ON FIRMEN WHEN OLD.FID = 2 "
                                "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
            EXPECT_ANY_THROW(
                form.BeforeDeleteRecord(form.DataFirmen, Find(*form.DataFirmen, 0, QStringLiteral("2"))));
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE FID = 2")),
                      QStringLiteral("1"));
        }

        EXPECT_TRUE(form.BeforeDeleteRecord(form.DataFirmen, Find(*form.DataFirmen, 0, QStringLiteral("1"))));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE FID = 1")), QStringLiteral("0"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM FIRMEN")), QStringLiteral("1"));
        // The addresses of the deleted company leave the table in memory too: of three, only
        // address 3 remains.
        EXPECT_EQ(form.DataAdressen->GetRecordCount(), 1);

        // A new address of the remaining company gets the next free number.
        TYClass_Record* address = form.DataAdressen->AppendRecord();
        // The company number must be set before the post, which fills in only the address's own
        // ID. IDs 1 and 2 are free again, but the expected key is 4, one above the remaining 3, so
        // gaps are not filled.
        address->SetValueInt(0, 2);
        address->SetValue(3, QStringLiteral("Neustadt"));
        form.RecordPost(form.DataAdressen, address, RecordPost_Insert);
        EXPECT_EQ(address->GetValue(1), QStringLiteral("4"));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT ORT FROM ADRESSEN WHERE ID = 4 AND FID = 2")),
                  QStringLiteral("Neustadt"));
        EXPECT_TRUE(form.DataChanged);
    }
    void ClosingAfterAChangeLoadsTheDictionaryAgain()
    {
        TMeth_VEKT_Mitarbeiter form;
        form.Initialize();
        MakeTables(form);
        ChooseGeo(form);
        form.BtnDBOkClick();
        // Registers a known dictionary under the descriptor. Whether the lookup still gives this
        // same pointer shows if closing has touched it.
        const TYClass_Dictionary* before = AddDictionary(QStringLiteral("BL30005"), {{"A", "Alt"}});
        ASSERT_EQ(Dictionaries->GetDictionaryByDescriptor(QStringLiteral("BL30005")), before);
        EXPECT_TRUE(form.CanDestroyMethod());
        EXPECT_EQ(Dictionaries->GetDictionaryByDescriptor(QStringLiteral("BL30005")), before)
            << "nothing changed";
        TYClass_Record* row = form.DataTable->AppendRecord();
        row->SetValue(2, QStringLiteral("Neu"));
        form.RecordPost(form.DataTable, row, RecordPost_Insert);
        // The same form is asked a second time, now with WBChange set by the insert. The
        // dictionary registered above must be gone from the lookup; the old pointer is not used
        // again.
        EXPECT_TRUE(form.CanDestroyMethod());
        EXPECT_EQ(Dictionaries->GetDictionaryByDescriptor(QStringLiteral("BL30005")), nullptr);
    }

    // Null until SetUp has opened the database. Link() dereferences it without a check.
    TYOMDB_Database* Geo = nullptr;
};

// The case bodies are members of the shared base because TEST_F binds a test to one fixture; each
// body is thus run by two short tests, one per fixture.
class CustomerTables : public TCustomerTablesBase<ProjectCommands> {};
class CustomerCommandsSystemsTables : public TCustomerTablesBase<ProjectCommandsSystems> {};

TEST_F(CustomerTables, MOSNDeletesOnlyRecordsInsertedInThisSession)
{
    MOSNDeletesOnlyRecordsInsertedInThisSession();
}
TEST_F(CustomerCommandsSystemsTables, MOSNDeletesOnlyRecordsInsertedInThisSession)
{
    MOSNDeletesOnlyRecordsInsertedInThisSession();
}
TEST_F(CustomerTables, AnUpdateIsWrittenOnYesAndReadBackOnNo)
{
    AnUpdateIsWrittenOnYesAndReadBackOnNo();
}
TEST_F(CustomerCommandsSystemsTables, AnUpdateIsWrittenOnYesAndReadBackOnNo)
{
    AnUpdateIsWrittenOnYesAndReadBackOnNo();
}
TEST_F(CustomerTables, ADatabaseWithoutTheTablesCannotBeTaken)
{
    ADatabaseWithoutTheTablesCannotBeTaken();
}
TEST_F(CustomerCommandsSystemsTables, ADatabaseWithoutTheTablesCannotBeTaken)
{
    ADatabaseWithoutTheTablesCannotBeTaken();
}
TEST_F(CustomerTables, ACompanyGoesWithItsAddressesOrNotAtAll)
{
    ACompanyGoesWithItsAddressesOrNotAtAll();
}
TEST_F(CustomerCommandsSystemsTables, ACompanyGoesWithItsAddressesOrNotAtAll)
{
    // Where OnSQLite() is false the failing deletion is left out, and the case checks only the
    // successful one and the new address.
    ACompanyGoesWithItsAddressesOrNotAtAll();
}
TEST_F(CustomerTables, ClosingAfterAChangeLoadsTheDictionaryAgain)
{
    ClosingAfterAChangeLoadsTheDictionaryAgain();
}
TEST_F(CustomerCommandsSystemsTables, ClosingAfterAChangeLoadsTheDictionaryAgain)
{
    ClosingAfterAChangeLoadsTheDictionaryAgain();
}

// The screenshot run under Xvfb: a company with two addresses.
class CustomerTablesScreenshots : public CustomerTables {
protected:
    void SetUp() override
    {
        // Asked before the base SetUp, so that an ordinary run opens no database for this case.
        // Geo then stays null and TearDown drops nothing.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        CustomerTables::SetUp();
    }
};

TEST_F(CustomerTablesScreenshots, VEKTAddressesGrid)
{
    TMeth_VEKT_Adressen form;
    form.Initialize();
    MakeTables(form);
    Exec(QStringLiteral(
        "INSERT INTO FIRMEN (FID, KURZNAME, FIRMENNAME) VALUES (1, 'BOHR', 'Bohrtechnik Nord AG')"));
    // The second company has no address, so the picture shows a company with addresses beside one
    // without.
    Exec(QStringLiteral("INSERT INTO FIRMEN (FID, KURZNAME, FIRMENNAME) VALUES (2, 'GEO', 'Geoplan GmbH')"));
    Exec(QStringLiteral("INSERT INTO ADRESSEN (FID, ID, ORT, LAND, PLZ, STRASSE, NR) VALUES "
                        "(1, 1, 'Hannover', 'DE', '30159', 'Am Markt', '4')"));
    Exec(QStringLiteral("INSERT INTO ADRESSEN (FID, ID, ORT, LAND, PLZ, STRASSE, NR) VALUES "
                        "(1, 2, 'Celle', 'DE', '29221', 'Brunnenweg', '12a')"));
    ChooseGeo(form);
    form.BtnDBOkClick();
    form.resize(900, 520);
    form.show();
    // Puts the focus on the first record so that the picture is taken in a fixed state, as with
    // the fixed window size.
    form.EditGrid->SetFocusedQuarvoRecordIndex(0);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("vekt-addresses-grid"));
}

}  // namespace
