// The start of the external project converter, and the wizard and the
// continue dialog of its help pictures.
#include "commands/database/DatabaseCommandsTestSupport.h"
#include "commands/database/Dlg_PrjConvert_Continue.h"
#include "commands/database/Func_CallQuarvoProjectConvert.h"
#include "commands/database/Meth_DBPrjConvert.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainCodes.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseCommandsTest;

namespace {

// Gives the tests a temporary program data folder, the database node Geo and a small script as the
// converter, which records its starts. Program is the path the function is expected to run, Marker
// the file the script writes. A test that wants a start calls PlaceConverter first, because SetUp
// leaves the program missing.
class ProjectConvert : public DatabaseCommands {
protected:
    void SetUp() override
    {
        DatabaseCommands::SetUp();
        // ASSERT_TRUE returns from SetUp at the first failure, so the later steps do not run on a
        // missing folder or a null Geo.
        ASSERT_TRUE(Data.isValid());
        // A program data folder whose name a shell or a command line would
        // split.
        Folder = Data.filePath(QStringLiteral("Quarvo data; x && y"));
        ASSERT_TRUE(QDir().mkpath(Folder));
        // The databases are read from the installation first; then the
        // program data folder moves.
        Geo = Node(QStringLiteral("Geo"));
        ASSERT_TRUE(Geo);
        QuarvoConfig()->InitFolders(Folder);
        // Worked out after InitFolders, with the same function and language the command uses, so
        // PlaceConverter puts the script where the command looks.
        Program = ProjectConverterFileName(QuarvoConfig()->ConfigSystem()->ProgramDataFolder(),
                                           CurrentResourceLanguage());
        Marker = Data.filePath(QStringLiteral("started.txt"));
    }
    // A converter that notes each start in the marker file.
    void PlaceConverter()
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Program).path()));
        QFile script(Program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // "$#" is the number of arguments the script received, and ">>" appends: one start without
        // arguments gives the single line "started 0", two starts give two lines.
        script.write("#!/bin/sh\necho \"started $#\" >> '" + QFile::encodeName(Marker) + "'\n");
        script.close();
        // Without the execute permission the system would refuse to run the script. The ".exe" in
        // its name does not matter, since its first line names the shell.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The lines the stand-in wrote, once one is complete (or after WaitMs):
    // the shell creates the file before it writes, so a file that exists
    // may still be empty.
    QStringList Starts(int WaitMs)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray text;
        for (;;) {
            QFile f(Marker);
            text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            // A finished line ends the wait early. With WaitMs 0 the file is read once; if nothing
            // starts, the loop runs for the full time and the result is an empty list.
            if (text.endsWith('\n') || clock.elapsed() >= WaitMs) break;
            QTest::qWait(20);
        }
        return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir Data;
    TYOMDB_Database* Geo = nullptr;
    QString Folder;
    QString Program;
    QString Marker;
};

}  // namespace

TEST_F(ProjectConvert, TheConvertersFileByTheLanguage)
{
    // The rows cover a folder with and without the trailing slash, and a language that is neither
    // German nor English, which gets the ENG program.
    const struct {
        const char* Folder;
        TResourceLanguage Language;
        const char* File;
    } table[] = {
        {"/opt/q/", ystr_german, "/opt/q/ProjectConvert/BIN/QuarvoProjectConvertDEU.exe"},
        {"/opt/q", ystr_english, "/opt/q/ProjectConvert/BIN/QuarvoProjectConvertENG.exe"},
        {"/opt/q/", ystr_france, "/opt/q/ProjectConvert/BIN/QuarvoProjectConvertENG.exe"},
    };
    for (const auto& row : table)
        EXPECT_EQ(ProjectConverterFileName(QString::fromLatin1(row.Folder), row.Language),
                  QString::fromLatin1(row.File));
}

TEST_F(ProjectConvert, AMissingConverterIsNamedAndAnotherOpenWindowStopsTheStart)
{
    TYOMDB_Database* geo = Geo;
    // No converter has been placed yet, so the start ends at the file check with one message.
    Start(CWT_ProjectConvert, geo);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(
        Dialogs.Shown[0].startsWith(QStringLiteral("Convert project|1|The converter '") + Program + "'"))
        << Dialogs.Shown[0].toStdString();

    // With the file in place, the second open window is the one thing left that can stop the
    // start.
    PlaceConverter();
    {
        // The inner block ends the second window's life right after the start attempt.
        TPrjConvert other;  // another method window is open
        Start(CWT_ProjectConvert, geo);
    }
    ASSERT_EQ(Dialogs.Shown.size(), 2);
    EXPECT_EQ(
        Dialogs.Shown[1],
        QStringLiteral("Convert project|2|Before using this function please close all open Quarvo-Systems "
                       "methods."));
    // The wait gives a wrongly started script 300 ms to show up in the marker file.
    EXPECT_TRUE(Starts(300).isEmpty()) << "nothing started";
}

TEST_F(ProjectConvert, TheConverterStartsOnceAsItsPathAlone)
{
    PlaceConverter();
    TYOMDB_Database* geo = Geo;
    MainTest::CodeRecorder codes;
    Start(CWT_ProjectConvert, geo);
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << Dialogs.Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Starts(4000), QStringList{QStringLiteral("started 0")}) << "no arguments, one start";
    // A late second start would add a line; after 100 ms more the file must still hold one.
    QTest::qWait(100);
    EXPECT_EQ(Starts(0).size(), 1);
    // A successful start sets TreeFocus, which reaches the main window as this code.
    EXPECT_TRUE(codes.Delivered().contains({QuarvoCodeFocusTree, 0}));
}

TEST_F(ProjectConvert, TheWizardsStepsAndTheirButtons)
{
    TPrjConvert wizard;
    wizard.Initialize();
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Convert project"));
    EXPECT_EQ(wizard.m_Step, 1);
    EXPECT_TRUE(wizard.RdB_StandardProject->isChecked());
    EXPECT_FALSE(wizard.Btn_Back->isEnabled());
    EXPECT_EQ(wizard.Lab_UnregisteredFolder->text(), QStringLiteral("<not selected>"));
    EXPECT_TRUE(wizard.Lab_StandardProject->text().contains(QStringLiteral("/QUARVODB/")));

    // Step 1: the chosen source must be filled.
    wizard.CBx_Drives->setCurrentIndex(-1);
    // For this source a drive must be selected; index -1 means none.
    EXPECT_FALSE(wizard.Btn_OK->isEnabled()) << "no drive";
    wizard.CBx_Drives->addItem(QStringLiteral("/"));
    wizard.CBx_Drives->setCurrentIndex(0);
    EXPECT_TRUE(wizard.Btn_OK->isEnabled());
    wizard.RdB_UnregisteredProject->setChecked(true);
    EXPECT_FALSE(wizard.Btn_OK->isEnabled()) << "no folder";
    // Setting the field does not refresh the buttons by itself, so SetButtons is called by hand
    // here and after the dBase fields.
    wizard.UnregisteredFolder = QStringLiteral("/data/old");
    wizard.SetButtons();
    EXPECT_TRUE(wizard.Btn_OK->isEnabled());
    wizard.RdB_DbaseProject->setChecked(true);
    wizard.DbaseFolder = QStringLiteral("/data/dbase");
    wizard.SetButtons();
    EXPECT_FALSE(wizard.Btn_OK->isEnabled()) << "a dBase folder without projects";
    wizard.DbaseProjectCount = 2;
    wizard.SetButtons();
    EXPECT_TRUE(wizard.Btn_OK->isEnabled());

    // Step 2: a project must be checked.
    wizard.Btn_OK->click();
    EXPECT_EQ(wizard.m_Step, 2);
    EXPECT_EQ(wizard.Pages->currentIndex(), 1);
    EXPECT_TRUE(wizard.Btn_Back->isEnabled());
    EXPECT_FALSE(wizard.Btn_OK->isEnabled());
    auto* project = new QListWidgetItem(QStringLiteral("AAAAAA - Project"), wizard.LB_Projects);
    // The button follows the check mark, not the mere presence of a project in the list.
    project->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(wizard.Btn_OK->isEnabled());
    project->setCheckState(Qt::Checked);
    EXPECT_TRUE(wizard.Btn_OK->isEnabled());

    wizard.Btn_OK->click();
    EXPECT_EQ(wizard.m_Step, 3);
    EXPECT_TRUE(wizard.Btn_Back->isEnabled());
    wizard.Btn_OK->click();
    EXPECT_EQ(wizard.m_Step, 4);
    EXPECT_EQ(wizard.Btn_OK->text(), QStringLiteral("Proceed"));
    EXPECT_FALSE(wizard.Btn_OK->isEnabled()) << "the conversion is the converter's";
    wizard.Btn_Back->click();
    EXPECT_EQ(wizard.m_Step, 3);
    EXPECT_EQ(wizard.Btn_OK->text(), QStringLiteral("Continue"));

    // The help pictures set the step.
    for (quint8 step = 1; step <= 4; ++step) {
        // Steps count from 1 and pages from 0: step 3 shows page 2.
        wizard.SetHelpCtrlClassMode(step);
        EXPECT_EQ(wizard.m_Step, step);
        EXPECT_EQ(wizard.Pages->currentIndex(), step - 1);
    }
    wizard.SetHelpCtrlClassMode(2);
    EXPECT_TRUE(wizard.Btn_OK->isEnabled()) << "the picture's example project is checked";

    TDlgPrjConvertContinue dialog;
    dialog.SetHelpCtrlClassMode(1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Convert project"));
    EXPECT_EQ(dialog.Lab_ErrorPrj->text(),
              QStringLiteral("The project AAAAAA - Project could not be opened."));
    EXPECT_EQ(dialog.AMemo->toPlainText(), dialog.Lab_ErrorPrj->text());
    // isVisibleTo tells whether the box would show if the dialog did, so the dialog need not be
    // opened.
    EXPECT_FALSE(dialog.CBx_DeletePrj->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.Btn_OK->text(), QStringLiteral("Continue"));
    EXPECT_EQ(dialog.Btn_Cancel->text(), QStringLiteral("Cancel"));
}
