/*
 * Drives the real dialogs from inside their own event loops. Since exec blocks the test, each step
 * is armed with WhenOpen before the call that opens the dialog, and a step arms the next one when
 * a message box or a second dialog is to follow. The fixture gives every test a temporary home
 * with the folders "a" and "b" and a settings store of its own, so remembered folders do not pass
 * from one test to the next.
 */
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A step on the next modal dialog other than NotThis, run from that
// dialog's own event loop. The file dialog runs events while it accepts, so
// a poll may still see it then; and a dialog closed while it is being shown,
// before its loop runs, would never return from exec.
void WhenOpen(std::function<void(QWidget*)> Step, QWidget* NotThis = nullptr)
{
    auto* timer = new QTimer;
    // The timer's callback outlives this function, so both objects are on the heap; the callback
    // releases them once it has found a dialog or given up.
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, Step, NotThis] {
        QWidget* modal = QApplication::activeModalWidget();
        // A step armed while NotThis is still open would otherwise run on that dialog instead of
        // the next one.
        if (modal == NotThis) modal = nullptr;
        // The poll runs every 10 ms and gives up after 5 seconds, so a missing dialog is reported
        // as a failure.
        if (!modal && clock->elapsed() < 5000) return;
        // The timer stops before the clock is deleted, since another tick would read the deleted
        // clock.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal)
            QTimer::singleShot(0, modal, [Step, modal] { Step(modal); });
        else
            ADD_FAILURE() << "no modal dialog opened";
    });
    timer->start();
}

// Texts without white space: the message box wraps long lines, also
// inside a path.
QString Unwrapped(QString Text)
{
    // Both the message and the expected text must go through this, or a wrapped line would break
    // the comparison.
    return Text.remove(QRegularExpression(QStringLiteral("\\s")));
}
QString MessageText(QWidget* Box)
{
    QString text;
    // All labels are joined, as the text may be in any of them; the tests therefore look for a
    // part of the result, not for equality.
    for (QLabel* label : Box->findChildren<QLabel*>())
        text += label->text();
    return Unwrapped(text);
}

// Types the choice into the open dialog and confirms it: the folder first,
// then the name in it (none for a folder).
void ChooseIn(QFileDialog* Dlg, const QString& Path)
{
    ASSERT_NE(Dlg, nullptr);
    // The trailing delimiter alone marks a folder, the same rule that RememberDialogFolder
    // follows.
    const bool folder = Path.endsWith(QLatin1Char('/'));
    Dlg->setDirectory(folder ? Path : QFileInfo(Path).path());
    // selectFile leaves the name edit alone while it has the focus, as a
    // user's typing would be lost: type into it as the user does.
    auto* name = Dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // For a folder the name stays empty, so the directory set above is itself the choice.
    name->setText(folder ? QString() : QFileInfo(Path).fileName());
    // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(Dlg)->accept();
}

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings folder must exist before the store is opened on it.
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("settings")));
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("a")));
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("b")));
        store = std::make_unique<ConfigTest::ScopedSettingsStore>(home.filePath(QStringLiteral("settings")));
    }
    // The trailing delimiter matches the form in which the dialogs return and store folders.
    QString Folder(const char* Name) const
    {
        return home.filePath(QString::fromLatin1(Name)) + QLatin1Char('/');
    }
    // Chooses the file (or folder) in the open file dialog.
    static void Choose(const QString& Path)
    {
        // This returns at once; the choice is made later, when the call under test opens its
        // dialog.
        WhenOpen([Path](QWidget* modal) { ChooseIn(qobject_cast<QFileDialog*>(modal), Path); });
    }
    // Declared before the store, so the folder is removed only after the store has been destroyed.
    QTemporaryDir home;
    std::unique_ptr<ConfigTest::ScopedSettingsStore> store;
};

TEST_F(FileDialogsTest, DefaultExtensionOfTheSelectedFilterLine)
{
    struct Case {
        QStringList filters;
        int index;
        const char* ext;
    };
    // The cases are a plain mask, one cut to six characters, a line without a bar, and an index
    // above and one below the valid range.
    const Case cases[] = {
        {{QStringLiteral("Graphics (*.ygf)|*.ygf")}, 1, "ygf"},
        {{QStringLiteral("Text|*.txt"), QStringLiteral("Long|*.abcdefgh")}, 2, "abcdef"},
        {{QStringLiteral("no bar")}, 1, ""},
        {{QStringLiteral("Text|*.txt")}, 2, ""},
        {{QStringLiteral("Text|*.txt")}, 0, ""},
    };
    for (const Case& c : cases) {
        TEIO_SaveName save;
        save.Filters = c.filters;
        save.FilterIndex = c.index;
        EXPECT_EQ(save.DefaultExt(), QString::fromLatin1(c.ext))
            << c.filters.join('/').toStdString() << c.index;
    }
    // A description that names its masks in brackets keeps them once.
    struct Filter {
        const char* line;
        const char* shown;
    };
    // Brackets that repeat the masks are kept as they are, whatever their case or separator; other
    // text in brackets, such as "(plain)", gets the masks added.
    const Filter filters[] = {
        {"Images|*.png;*.jpg", "Images (*.png *.jpg)"},
        {"SQLite database (*.sqlite)|*.sqlite", "SQLite database (*.sqlite)"},
        {"Quarvo-Graphic (*.ygf)|*.YGF", "Quarvo-Graphic (*.ygf)"},
        {"Quarvo files (*.ygf;*.ylo)|*.YGF;*.YLO", "Quarvo files (*.ygf;*.ylo)"},
        {"Text (plain)|*.txt", "Text (plain) (*.txt)"},
    };
    for (const Filter& f : filters)
        EXPECT_EQ(DialogNameFilters({QString::fromLatin1(f.line)}), QStringList{QString::fromLatin1(f.shown)})
            << f.line;
}

TEST_F(FileDialogsTest, SaveRefusesAnotherExtensionAndShowsTheDialogAgain)
{
    const QStringList filters{QStringLiteral("Graphics (*.ygf)|*.ygf")};
    QString message;
    bool askedAgain = false;
    WhenOpen([&](QWidget* modal) {
        auto* dlg = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dlg, nullptr);
        // Armed before the choice that causes the message. The file dialog is still modal at this
        // moment, so it is passed as the one to skip.
        WhenOpen(
            [&](QWidget* box) {
                message = MessageText(box);
                // The same again for the dialog after the message: the box is open now and must be
                // skipped.
                WhenOpen(
                    [&](QWidget* again) {
                        askedAgain = qobject_cast<QFileDialog*>(again) != nullptr;
                        ChooseIn(qobject_cast<QFileDialog*>(again), Folder("a") + QStringLiteral("x.ygf"));
                    },
                    box);
                box->close();
            },
            dlg);
        ChooseIn(dlg, Folder("a") + QStringLiteral("x.txt"));
    });
    QString fileName;
    EXPECT_TRUE(ExecuteSaveDialog(filters, fileName, QStringLiteral("Graphics"), false));
    // The extension in the message is the one DefaultExt took from the filter line.
    EXPECT_TRUE(message.contains(QStringLiteral("(.ygf)"))) << message.toStdString();
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(fileName, Folder("a") + QStringLiteral("x.ygf"));

    // Here any extension is accepted, so one dialog is enough and no message step is armed.
    Choose(Folder("b") + QStringLiteral("x.txt"));
    QString any;
    EXPECT_TRUE(ExecuteSaveDialog(filters, any, QStringLiteral("Other"), true));
    EXPECT_EQ(any, Folder("b") + QStringLiteral("x.txt"));
}

TEST_F(FileDialogsTest, SecondCallWithTheKeyStartsInTheFolderChosenFirst)
{
    const QStringList filters{QStringLiteral("Text|*.txt")};
    Choose(Folder("b") + QStringLiteral("one.txt"));
    QString first;
    ASSERT_TRUE(ExecuteSaveDialog(filters, first, QStringLiteral("Report"), false));
    // Read straight from the registry: the folder is stored with its delimiter and without the
    // file name.
    EXPECT_EQ(
        RegReadString(QStringLiteral("Folders"), QStringLiteral("Recent"), QStringLiteral("Report"), {}),
        Folder("b"));

    store->Restart();
    QString startedIn;
    WhenOpen([&](QWidget* modal) {
        // absolutePath has no trailing delimiter, so one is added to compare it with Folder.
        startedIn = qobject_cast<QFileDialog*>(modal)->directory().absolutePath() + QLatin1Char('/');
        modal->close();
    });
    QString second;
    // Closing the dialog counts as a cancel, and the caller's name stays empty.
    EXPECT_FALSE(ExecuteSaveDialog(filters, second, QStringLiteral("Report"), false));
    EXPECT_EQ(startedIn, Folder("b"));
    EXPECT_TRUE(second.isEmpty());

    // A remembered folder that has gone is no start any more.
    ASSERT_TRUE(QDir(Folder("b")).removeRecursively());
    // The value is still stored; only the existence test makes the result empty.
    EXPECT_TRUE(RememberedDialogFolder(QStringLiteral("Report")).isEmpty());
    EXPECT_EQ(RememberedDialogFolder(QString()), QString());
}

TEST_F(FileDialogsTest, WithoutARememberedFolderEveryDialogStartsInTheDataFolder)
{
    // The program's data folder is "a"; the working directory is "b".
    CreateQuarvoConfig(Folder("a"));
    const QString working = QDir::currentPath();
    // With the working directory on "b", a dialog that falls back to it would be told apart from
    // one that starts in the data folder "a".
    ASSERT_TRUE(QDir::setCurrent(Folder("b")));
    // Runs a call that opens a dialog and returns the folder it started in. The step closes the
    // dialog, so each of these calls is cancelled.
    const auto startedIn = [](const std::function<void()>& Run) {
        QString folder;
        WhenOpen([&](QWidget* modal) {
            auto* dlg = qobject_cast<QFileDialog*>(modal);
            folder = dlg ? dlg->directory().absolutePath() + QLatin1Char('/') : QString();
            modal->close();
        });
        Run();
        return folder;
    };
    // Every call is cancelled, so the name stays empty and cannot decide the start folder of the
    // next one.
    QString name;
    EXPECT_EQ(startedIn([&] {
                  ExecuteSaveDialog({QStringLiteral("Text|*.txt")}, name, QStringLiteral("New"), false);
              }),
              Folder("a"));
    EXPECT_EQ(
        startedIn([&] { ExecuteOpenDialog(QStringLiteral("Text|*.txt"), name, QStringLiteral("New")); }),
        Folder("a"));
    // Without a key there is nothing to remember, yet the data folder is still the start.
    EXPECT_EQ(startedIn([&] { ExecuteOpenFilesDialog(QStringLiteral("Text|*.txt"), name, {}, nullptr, 0); }),
              Folder("a"));
    QString folder;
    EXPECT_EQ(startedIn([&] { SelectFolder(QStringLiteral("Folder"), folder, QStringLiteral("New")); }),
              Folder("a"));
    // A remembered folder still comes first.
    RememberDialogFolder(QStringLiteral("Known"), Folder("b") + QStringLiteral("x.txt"));
    EXPECT_EQ(DialogStartFolder(QStringLiteral("Known")), Folder("b"));
    EXPECT_EQ(DialogStartFolder(QStringLiteral("New")), Folder("a"));
    // With the configuration gone DialogStartFolder has no data folder to offer and returns an
    // empty string.
    FreeQuarvoConfig();
    EXPECT_EQ(DialogStartFolder(QStringLiteral("New")), QString()) << "without a configuration";
    // The working directory belongs to the whole process, and "b" is deleted with the fixture.
    QDir::setCurrent(working);
}

TEST_F(FileDialogsTest, OpenAndSelectFolderRememberTheirFolders)
{
    // The open dialog accepts existing files only, so the file is created first.
    QFile file(Folder("a") + QStringLiteral("data.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Choose(file.fileName());
    QString opened;
    // The two filter lines come as one text with "\r\n" between them, which is split before the
    // dialog gets them.
    ASSERT_TRUE(ExecuteOpenDialog(QStringLiteral("CSV|*.csv\r\nAll|*.*"), opened, QStringLiteral("Import")));
    EXPECT_EQ(opened, file.fileName());
    EXPECT_EQ(RememberedDialogFolder(QStringLiteral("Import")), Folder("a"));

    Choose(Folder("b"));
    QString folder;
    ASSERT_TRUE(SelectFolder(QStringLiteral("Folder"), folder, QStringLiteral("Export")));
    EXPECT_EQ(folder, Folder("b")) << "with a trailing delimiter";
    // The chosen folder itself is remembered, not its parent, thanks to the delimiter it ends
    // with.
    EXPECT_EQ(RememberedDialogFolder(QStringLiteral("Export")), Folder("b"));
}

TEST_F(FileDialogsTest, FixedFolderMissingOrChangedIsReported)
{
    QString message;
    // The message is the first and only dialog here: Execute returns before it builds a file
    // dialog.
    WhenOpen([&](QWidget* box) {
        message = MessageText(box);
        box->close();
    });
    // The name is read as a folder and gets its delimiter in Execute, hence the "/" after %1 in
    // the expected text.
    QString name = home.filePath(QStringLiteral("gone"));
    QStringList list;
    EXPECT_FALSE(ExecuteOpenFilesDialog({}, name, {}, &list, ofno_DisableFolderChange));
    EXPECT_TRUE(message.contains(
        Unwrapped(QStringLiteral("The pre-determined folder %1/ does not exist.").arg(name))))
        << message.toStdString();

    QString changed;
    QString folderAfter;
    WhenOpen([&](QWidget* modal) {
        auto* dlg = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dlg, nullptr);
        // Armed before the folder changes, because the message opens inside the emit below and
        // blocks it until the box is closed.
        WhenOpen(
            [&](QWidget* box) {
                changed = MessageText(box);
                box->close();
            },
            dlg);
        // The user enters another folder.
        dlg->setDirectory(Folder("b"));
        // The signal is sent by hand, as a user's step into the folder would send it.
        emit dlg->directoryEntered(Folder("b"));
        // When the emit returns, the handler has already put the fixed folder back.
        folderAfter = dlg->directory().absolutePath() + QLatin1Char('/');
        dlg->close();
    });
    QString fixed = home.filePath(QStringLiteral("a"));
    EXPECT_FALSE(ExecuteOpenFilesDialog({}, fixed, {}, &list, ofno_DisableFolderChange));
    EXPECT_TRUE(changed.contains(Unwrapped(QStringLiteral("The pre-determined folder cannot be changed."))))
        << changed.toStdString();
    EXPECT_EQ(folderAfter, Folder("a"));
}

TEST_F(FileDialogsTest, SeveralFilesMustShareTheirType)
{
    // The dialog accepts existing files only. The third name differs from the first in the case of
    // its extension.
    for (const char* name : {"a.jpg", "b.txt", "c.JPG"}) {
        QFile f(Folder("a") + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString message;
    // Chooses two files; the message box that may follow is read and closed.
    const auto chooseTwo = [this, &message](const char* First, const char* Second, bool Refused) {
        WhenOpen([=, this, &message](QWidget* modal) {
            auto* dlg = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dlg, nullptr);
            // The message step is armed only when a message is expected; otherwise it would go on
            // polling and could catch a later dialog.
            if (Refused)
                WhenOpen(
                    [&message](QWidget* box) {
                        message = MessageText(box);
                        box->close();
                    },
                    dlg);
            // Names in quotes, separated by a space, are how the name edit takes several files at
            // once.
            ChooseIn(dlg, Folder("a") + QStringLiteral("\"%1\" \"%2\"")
                                            .arg(QString::fromLatin1(First), QString::fromLatin1(Second)));
        });
    };
    chooseTwo("a.jpg", "b.txt", true);
    QString name;
    QStringList list;
    EXPECT_FALSE(ExecuteOpenFilesDialog(QStringLiteral("All|*.*"), name, {}, &list, ofno_AllowMultiSelect));
    EXPECT_TRUE(message.contains(Unwrapped(QStringLiteral("select only files of the same type"))))
        << message.toStdString();
    // Even the first file, which fits its own type, is not added after a refusal.
    EXPECT_TRUE(list.isEmpty());

    message.clear();
    chooseTwo("a.jpg", "c.JPG", false);
    // ".jpg" and ".JPG" count as the same type, so both names are added and no message appears.
    EXPECT_TRUE(ExecuteOpenFilesDialog(QStringLiteral("All|*.*"), name, {}, &list, ofno_AllowMultiSelect));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(list.size(), 2);
}

}  // namespace
