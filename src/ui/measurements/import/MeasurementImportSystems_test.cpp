// The import wizard writing to the system under test (SQLite on a new file,
// once more on every database server of the test set-up as
// quarvo_uimeasurements_import_<system>): the laboratory file previewed and
// imported, the new records counted by a second connection, and an import
// cancelled in its loop that leaves nothing behind; new objects from a file
// and their update by name; a new sample with its laboratory value.
#include "ui/measurements/import/MeasurementImportTestSupport.h"

#include "ui/framework/controls/TYAction.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>

using namespace MesImportTest;

namespace {

// Runs the wizard's writing paths against the database named by SystemUnderTest, calling the page
// and link methods directly instead of going through the main window. The environment registered
// here belongs to googletest from then on. OnFile decides how the demo comes about: the base
// class's suite set-up for sqlite, one extra pass of SetUp and TearDown for a server. The tests
// then read a file, link it, enter the execute page, confirm, and check the tables over a second
// connection. Without a connection string they are skipped.
const auto* const MesImportEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Connection is filled anew for each test and steers the whole fixture: whether the test runs,
// whether TearDown has work, and which database DemoConnection names.
class MeasurementImportSystems : public MesImportFixture {
public:
    // Runs once before the first test, when no fixture object exists yet; on a server one is
    // therefore made here just to go through set-up and tear-down.
    static void SetUpTestSuite()
    {
        if (OnFile()) {
            MesImportFixture::SetUpTestSuite();
            return;
        }
        if (DatabaseTest::SystemUnderTest().ConnectionString.isEmpty()) return;
        // Deriving gives access to the protected SetUp and TearDown. TestBody is pure virtual in
        // googletest, so it needs a body before an object can be made.
        struct TMaker : MeasurementImportSystems {
            void TestBody() override {}
            void Make()
            {
                SetUp();
                TearDown();
            }
        };
        TMaker().Make();
    }
    // Drops what the pass through TMaker and the tests kept on the server.
    static void TearDownTestSuite() { DropKeptServerDemo(); }
    static bool OnFile() { return DatabaseTest::SystemUnderTest().Name == QStringLiteral("sqlite"); }

protected:
    void SetUp() override
    {
        // Read before the base SetUp, so that DemoConnection already has its value when it is
        // asked.
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        // GTEST_SKIP returns from SetUp at once, and the test body is not run.
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        MesImportFixture::SetUp();
    }
    void TearDown() override
    {
        // googletest calls TearDown after a skipped SetUp too; the base was not set up then, so
        // there is nothing to take down.
        if (Connection.isEmpty()) return;
        MesImportFixture::TearDown();
    }
    // An empty string stands for the file database, anything else is the server's connection.
    QString DemoConnection() override { return OnFile() ? QString() : Connection; }

    QString Connection;
    TYAction Progress;
};

}  // namespace

// Reaches the same end on two ways: cancelled and repeated, or imported at the first go. Both must
// add exactly two records.
TEST_F(MeasurementImportSystems, TheLaboratoryFileIsImportedAndACancelKeepsNothing)
{
    TMeth_Import_MeasurementData* w = LinkedWizard();
    ASSERT_NE(w, nullptr);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    ASSERT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 2"));
    const size_t before = StoredTW1();

    // Cancelled from the progress window inside the import.
    QTimer cancel;
    // With only two records the import can be over before a tick finds it running, so pressed may
    // stay false.
    cancel.setInterval(0);
    bool pressed = false;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (pressed || !YActionActive()) return;
        pressed = true;
        Progress.findChild<QAbstractButton*>(QStringLiteral("BTCancel"))->click();
    });
    cancel.start();
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    cancel.stop();
    // Only a cancel that really happened is checked and followed by a second import; otherwise the
    // first one has already written the records.
    if (pressed) {
        EXPECT_EQ(StoredTW1(), before) << "nothing of a cancelled import stays";
        EXPECT_EQ(w->ProtocolText().split(QLatin1Char('\n')).last(), GetResString(10431));
        // Entering the page again prepares a new run, and the question needs a new answer because
        // it is asked again.
        w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
        Dialogs.Answers = {mrYes};
        w->BTExecuteNow->click();
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(StoredTW1(), before + 2);
    EXPECT_TRUE(w->ProtocolText()
                    .split(QLatin1Char('\n'))
                    .last()
                    .startsWith(QStringLiteral("Data import completed.")));
}

// Opened on the locations folder the wizard adds objects, opened on the query it updates those it
// finds; one links file serves both.
TEST_F(MeasurementImportSystems, NewObjectsAreWrittenOnceACancelLeftNoneAndAreUpdatedByName)
{
    TYOMDB_Objects* folder = DemoProject()->GetLocationsNode();
    ASSERT_NE(folder, nullptr);
    TMeth_Import_MeasurementData* w = OpenWizard(folder, CWT_ImportGeneralData);
    ASSERT_NE(w, nullptr);
    const QString file =
        WriteFile(QStringLiteral("objects.csv"), "NAME;DEPTH\r\nDemo 7;12,5\r\nDemo 8;8\r\n");
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    ChooseDataType(*w, QuarvoDemoObjectType);
    // The database field stands on the left and the file's column on the right, so LONGNAME takes
    // its value from NAME.
    const QString links =
        WriteFile(QStringLiteral("columns.ini"), "[Import columns]\r\nLONGNAME=NAME\r\nDEPTH=DEPTH\r\n");
    w->ImportParameterLinkFile(links);
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    ASSERT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 2"));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1");
    // Taken after the preview and before the import, so the difference is what the import itself
    // wrote.
    const int before = Scalar(count, "LOC_LOCREG").toInt();

    QTimer cancel;
    cancel.setInterval(0);
    bool pressed = false;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (pressed || !YActionActive()) return;
        pressed = true;
        Progress.findChild<QAbstractButton*>(QStringLiteral("BTCancel"))->click();
    });
    cancel.start();
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    cancel.stop();
    if (pressed) {
        EXPECT_EQ(Scalar(count, "LOC_LOCREG").toInt(), before) << "no object of a cancelled import stays";
        w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
        Dialogs.Answers = {mrYes};
        w->BTExecuteNow->click();
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // Two in either case: objects left by a cancelled run would make it more.
    EXPECT_EQ(Scalar(count, "LOC_LOCREG").toInt(), before + 2);

    // The update of the query's objects, found by their name.
    TMeth_Import_MeasurementData* u = OpenWizard(AllObjects(), CWT_ImportGeneralData);
    ASSERT_NE(u, nullptr) << Dialogs.Shown.join(u'\n').toStdString();
    const QString update = WriteFile(QStringLiteral("update.csv"), "NAME;DEPTH\r\nDemo 2;60\r\n");
    ASSERT_TRUE(u->ImportFilePreview()->OpenSource(update, QStringLiteral(";"), true));
    u->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    // The same links again, but here NAME finds the existing Demo 2 and DEPTH is the value to
    // change.
    u->ImportParameterLinkFile(links);
    u->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    ASSERT_EQ(u->LBCUpdate->text(), QStringLiteral("Data records updated: 1"));
    Dialogs.Answers = {mrYes};
    u->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // The table name replaces %1 while the object's name is bound as :N. The depth read back must
    // be the 60 of the file.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT DEPTH FROM %1 WHERE LONGNAME = :N"), "LOC_DEMOLOC",
                     {{QStringLiteral("N"), QStringLiteral("Demo 2")}})
                  .toDouble(),
              60);
}

// One row of the file leads to two records: the sample P9 in LOC_DEMOSMP and its laboratory record
// in the measurement register.
TEST_F(MeasurementImportSystems, ANewSampleIsAddedToItsObjectWithItsLaboratoryValue)
{
    TMeth_Import_MeasurementData* w = OpenWizard(AllObjects(), CWT_ImportMeasurementData);
    ASSERT_NE(w, nullptr) << Dialogs.Shown.join(u'\n').toStdString();
    const QString file = WriteFile(QStringLiteral("samples.csv"), "OBJECT;FROM;TO;NAME;DATE;WC\r\n"
                                                                  "Demo 1;5,0;5,5;P9;21.01.2024;20,5\r\n");
    ASSERT_TRUE(w->ImportFilePreview()->OpenSource(file, QStringLiteral(";"), true));
    // This file writes its dates with dots, 21.01.2024, unlike the laboratory file, so the format
    // is set to match.
    w->ImportFilePreview()->SetDateFormat(QStringLiteral("DD.MM.YYYY"));
    w->DataSource_OnDateFormatChange();
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgMesPointLink);
    ASSERT_TRUE(Select(w->MesPointListDB(), QStringLiteral("Demo 1")));
    ASSERT_TRUE(Select(w->MesPointListData(), QStringLiteral("Demo 1")));
    ASSERT_TRUE(w->MesPointLink_Pair());
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgParameterLink);
    ChooseDataType(*w, QuarvoDemoLaboratoryType);
    // The entries with # carry the sample's own data, from, to and name, while SMPDATE and WC go
    // to the laboratory value.
    w->ImportParameterLinkFile(WriteFile(QStringLiteral("links.ini"),
                                         "[Import parameter links]\r\n#INVZBEG=FROM\r\n#INVZEND=TO\r\n"
                                         "#INVNAME=NAME\r\nSMPDATE=DATE\r\nWC=WC\r\n"));
    w->TB_ClassClick(TMeth_Import_MeasurementData::pgExecute);
    ASSERT_EQ(w->LBCNew->text(), QStringLiteral("New data records: 1"));
    const QString laboratory = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DAT_TYPE = 'DLB'");
    // The register may already hold records of this type, so the check is for one more, whereas P9
    // must exist exactly once.
    const int before = Scalar(laboratory, "MESREG").toInt();
    Dialogs.Answers = {mrYes};
    w->BTExecuteNow->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE INVNAME = 'P9'"), "LOC_DEMOSMP").toInt(),
              1);
    EXPECT_EQ(Scalar(laboratory, "MESREG").toInt(), before + 1);
}
