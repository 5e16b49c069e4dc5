// The document import's window: the files it finds, what its OK needs, the
// options it hands the run, and the description types it offers from a
// database (none until one is registered, then that one, selected).
#include "ui/documents/TMethImportDocuments.h"

#include "documents/model/Quarvo_DocumentsClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "ui/documents/DescriptionTypeTestSupport.h"
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders first because QFile::open makes none, so "sub/deep/B4.Jpg" would fail
// without them. The function returns void because ASSERT_TRUE needs that; a failed open ends only
// this helper, not the calling test.
void Touch(const QString& Path)
{
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(DocumentImportFiles, TheFolderGivesTheFilesOfTheTypeSortedAndOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The names vary the case of the suffix, and "B1.jpg.bak" holds "jpg" in the middle, so
    // matching anywhere in the name would wrongly list it.
    for (const char* name : {"B2.jpg", "B1.JPG", "B1.jpg.bak", "notes.txt", "sub/B3.jpg", "sub/deep/B4.Jpg"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    // Paths relative to the temporary folder let the expected lists be fixed text, although the
    // folder's own name changes with every run.
    const auto names = [&](const QStringList& Files) {
        QStringList list;
        for (const QString& f : Files)
            list << QDir(dir.path()).relativeFilePath(f);
        return list;
    };
    struct TCase {
        const char* Type;
        bool Sub;
        QStringList Expected;
    };
    // "jp" must find nothing, so the suffix is compared whole and not as a prefix. "jpg" and "JPG"
    // give the same two files, and the files below "sub" join them only when Sub is true.
    const TCase cases[] = {
        {"jpg", false, {"B1.JPG", "B2.jpg"}},
        {"JPG", false, {"B1.JPG", "B2.jpg"}},
        {"jpg", true, {"B1.JPG", "B2.jpg", "sub/B3.jpg", "sub/deep/B4.Jpg"}},
        {"jp", false, {}},
        {"txt", false, {"notes.txt"}},
        {"", false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + (c.Sub ? " with subfolders" : ""));
        EXPECT_EQ(names(DocumentImportFileList(dir.path(), QString::fromLatin1(c.Type), c.Sub)), c.Expected);
    }
    EXPECT_TRUE(DocumentImportFileList(QString(), QStringLiteral("jpg"), true).isEmpty());
}

class ImportWindow : public ::testing::Test {
protected:
    // Also called by hand inside a test to start over with a new window; assigning to Window then
    // destroys the previous one.
    void SetUp() override
    {
        Window = std::make_unique<TMethImportDocuments>();
        // Set before Initialize so that a rule lookup made there already goes to the empty
        // temporary folder and not to the user's configuration.
        Window->RuleFile = [this] { return Rules.filePath(QStringLiteral("CoreRegEx.cfg")); };
        Window->Initialize();
    }
    // Everything OK needs, from which each case takes one thing away.
    void MakeReady()
    {
        // Filled directly, without a folder scan; this helper creates no such file on disk.
        Window->FFileList = {QStringLiteral("/photos/B1.jpg")};
        Window->tbx_Path->setText(QStringLiteral("Photos"));
        Window->cbx_UserDefinedFields->setChecked(false);
        // Passing DescView as parent inserts the item and gives the tree ownership. The selection
        // has to follow the insertion, since an item outside a tree cannot be selected.
        auto* type = new QTreeWidgetItem(Window->DescView, {QStringLiteral("Photo"), QStringLiteral("FOTO")});
        type->setSelected(true);
        Window->SetControlStatus();
    }
    // No rule file: the download question is answered "No".
    QTemporaryDir Rules;
    // Declared before Window, as Rules is, so both outlive it: members are destroyed in reverse
    // order, and the RuleFile lambda reads Rules.
    DocumentManagerTest::ScriptedDialogs Dialogs;
    std::unique_ptr<TMethImportDocuments> Window;
};

TEST_F(ImportWindow, ThreePagesEachWithItsStepAndHelp)
{
    // The window is not shown here, so isVisible would be false for all three pages; isVisibleTo
    // tells what would appear if it were. Page indexes start at 0 but the texts count from 1: page
    // 0 has a step ending in " 1:" and a help text starting with "1. ".
    for (int page = 0; page < 3; ++page) {
        Window->ShowPage(page);
        EXPECT_EQ(Window->pan_Files->isVisibleTo(Window.get()), page == 0);
        EXPECT_EQ(Window->pan_Mapping->isVisibleTo(Window.get()), page == 1);
        EXPECT_EQ(Window->pan_Documents->isVisibleTo(Window.get()), page == 2);
        EXPECT_TRUE(Window->lbl_Step->text().endsWith(QStringLiteral(" %1:").arg(page + 1)));
        EXPECT_TRUE(Window->lbl_StepHelp->text().startsWith(QStringLiteral("%1. ").arg(page + 1)));
    }
    EXPECT_EQ(Window->btn_files->text().size(), 33) << "the captions are padded to one width";
    EXPECT_EQ(Window->tbx_DocName->text(), GetResString(2891));
    EXPECT_TRUE(Window->rbt_SaveAsFile->isChecked());
}

TEST_F(ImportWindow, OKNeedsAFolderPathAFieldAFileATypeAndWithRulesARule)
{
    struct TCase {
        const char* Missing;
        std::function<void(TMethImportDocuments&)> Take;
    };
    // Each entry undoes one part of MakeReady, and "nothing" is the control case that must stay
    // ready. A path of two blanks counts as missing. Checking cbx_MultipleFiles makes a rule
    // necessary, and none is selected because the rule folder is empty.
    const TCase cases[] = {
        {"nothing", [](TMethImportDocuments&) {}},
        {"the folder path", [](TMethImportDocuments& W) { W.tbx_Path->setText(QStringLiteral("  ")); }},
        {"a field while user-defined",
         [](TMethImportDocuments& W) { W.cbx_UserDefinedFields->setChecked(true); }},
        {"a file", [](TMethImportDocuments& W) { W.FFileList.clear(); }},
        {"a description type", [](TMethImportDocuments& W) { W.DescView->clearSelection(); }},
        {"a rule", [](TMethImportDocuments& W) { W.cbx_MultipleFiles->setChecked(true); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Missing);
        // A new window per case keeps what the previous case took away from leaking into the next.
        SetUp();
        MakeReady();
        c.Take(*Window);
        // Clearing FFileList emits no signal, so the button's state has to be brought up to date
        // explicitly.
        Window->SetControlStatus();
        const bool ready = std::string(c.Missing) == "nothing";
        EXPECT_EQ(Window->CanImport(), ready);
        EXPECT_EQ(Window->ButtonOK->isEnabled(), ready);
    }
    // A field chosen makes user-defined mapping complete again.
    SetUp();
    MakeReady();
    new QTreeWidgetItem(Window->DestFields, {QStringLiteral("Name"), QStringLiteral("LONGNAME")});
    Window->cbx_UserDefinedFields->setChecked(true);
    // A field that is merely listed is not enough; it has to be selected.
    EXPECT_FALSE(Window->CanImport());
    Window->DestFields->topLevelItem(0)->setSelected(true);
    // SetControlStatus is not called here, so this also requires the selection change itself to
    // update the button.
    EXPECT_TRUE(Window->ButtonOK->isEnabled());
}

TEST_F(ImportWindow, TheOptionsAreTheBitsOfTheChosenControls)
{
    struct TCase {
        bool File, Zip, Overwrite, OverwriteAllowed, Multiple;
        quint32 Expected;
    };
    // Zip counts only together with saving as a file: a link with Zip checked gives 0. Overwrite
    // counts only when the database information permits editing, so the fifth case yields
    // dio_SaveAsFile alone.
    const TCase cases[] = {
        {true, false, false, true, false, dio_SaveAsFile},
        {true, true, false, true, false, dio_SaveAsFile | dio_Zip},
        {false, true, false, true, false, 0},
        {true, false, true, true, false, dio_SaveAsFile | dio_Overwrite},
        {true, false, true, false, false, dio_SaveAsFile},
        {false, false, false, true, true, dio_MultipleFiles},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        Window->rbt_SaveAsFile->setChecked(c.File);
        // Within an exclusive group Qt ignores unchecking the checked radio button, so a change to
        // the link happens through checking this one.
        Window->rbt_SaveAsLink->setChecked(!c.File);
        Window->cbx_Zip->setChecked(c.Zip);
        // The permission is set before SetControlStatus runs, so that the controls are worked out
        // from this case's value.
        Window->FAddInfo.EditDocument = c.OverwriteAllowed;
        Window->cbx_Overwrite->setChecked(c.Overwrite);
        Window->SetControlStatus();
        // With signals blocked, the window does not react to the box being toggled, and
        // ImportOptions is tested on the check state alone.
        Window->cbx_MultipleFiles->blockSignals(true);
        Window->cbx_MultipleFiles->setChecked(c.Multiple);
        Window->cbx_MultipleFiles->blockSignals(false);
        EXPECT_EQ(Window->ImportOptions(), c.Expected);
    }
}

using ImportWindowTypes = DocumentManagerTest::PhotoDescriptionTypeBase;
class DocumentImportTypes : public DatabaseTest::OnNewSQLiteFile<ImportWindowTypes> {};

TEST_F(DocumentImportTypes, TheRegisterPanelShowsUntilADescriptionTypeIsThereThenItIsChosen)
{
    TMethImportDocuments window;
    window.Initialize();
    // Stands in for PrepareNode, and comes before SetFileType because the description types are
    // looked up in this database. The window does not own the pointer.
    window.FCurrentDatabase = db.get();
    window.SetFileType(QStringLiteral("jpg"));
    // isHidden reads the widget's own flag, so it works although the window is not shown.
    EXPECT_TRUE(!window.pan_RegisterDocDescr->isHidden());
    EXPECT_FALSE(!window.grp_DescView->isHidden());
    EXPECT_EQ(window.DescView->topLevelItemCount(), 0);

    db->OBJECTTYPE_Register(QStringLiteral("FOTO"));
    // Reads the description types again after the registration, which went straight to the
    // database and not through the window.
    window.RefreshTypeInfo();
    EXPECT_FALSE(!window.pan_RegisterDocDescr->isHidden());
    ASSERT_EQ(window.DescView->topLevelItemCount(), 1);
    EXPECT_EQ(window.DescView->topLevelItem(0)->text(1), QStringLiteral("FOTO"));
    EXPECT_TRUE(window.DescView->topLevelItem(0)->isSelected()) << "a single type is chosen";
    EXPECT_EQ(DocumentImportDescriptionTypes(*db, QStringLiteral("FOTO")).size(), 1);
    // Neither descriptor is registered here, so naming them leaves nothing to offer; an allowed
    // name does not create a type.
    EXPECT_EQ(DocumentImportDescriptionTypes(*db, QStringLiteral("AD_DEPTH, ED_DEPTH")).size(), 0);
    // The type is remembered for the next import.
    TMethImportDocuments next;
    // The value is read from the registry after a second window has initialized, so its start must
    // not clear the entry. The empty default makes a missing entry fail the comparison.
    next.Initialize();
    EXPECT_EQ(RegReadString(QStringLiteral("Folders"), QStringLiteral("Recent"),
                            QStringLiteral("ImportDocumentsFileType"), QString()),
              QStringLiteral("jpg"));
}

}  // namespace
