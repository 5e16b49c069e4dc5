// The script templates of the interpolation export: the classes with their
// defaults and names, the file they are kept in, the frames that edit them
// and the highlighting of the script editor.
#include "commands/plugins/FRM_CommandScript.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/TYClass_CommandScript.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <tuple>

namespace {

// Turns an object into the bytes it would be saved as, so that two objects can be compared whole.
// A field that the class does not write goes unnoticed by such a comparison.
QByteArray ScriptStream(TY_Quarvo& Object)
{
    TQuarvoStream stream;
    Object.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// Gives each test its own configuration in its own temporary folder, so that files saved by one
// test do not reach the next.
class CommandScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs once per test, so these registrations repeat when several tests share a
        // process and have to tolerate that.
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoPluginClasses();
        RegisterQuarvoPluginCommands();
        // A fatal failure here skips the test body but not TearDown, so FreeQuarvoConfig is also
        // reached when no configuration was created.
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NE(CreateQuarvoConfig(Dir.path() + QLatin1Char('/')), nullptr);
    }
    // Runs before the member Dir is destroyed, so the configuration is released while its folder
    // still exists.
    void TearDown() override { FreeQuarvoConfig(); }
    QTemporaryDir Dir;
};

// The format of the character at Position of the block, as the
// highlighter laid it out; an empty format where it set none.
QTextCharFormat FormatAt(const QTextBlock& Block, int Position)
{
    // Ranges are half-open: one with start 0 and length 3 covers positions 0 to 2, and position 3
    // is already outside. The first range that contains the position wins.
    for (const QTextLayout::FormatRange& range : Block.layout()->formats())
        if (Position >= range.start && Position < range.start + range.length) return range.format;
    return QTextCharFormat();
}

}  // namespace

// Checks the defaults first and then that the frames write through: each edit of a widget is
// expected in the object at once, with no save step between.
TEST_F(CommandScripts, ANewScriptIsScriptInUSFormatAndTheContainerHasItsDefaults)
{
    auto exportRoot = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    TYClass_SurferScriptContainer* container = exportRoot->ScriptContainer();
    EXPECT_EQ(TYClass_SurferScriptContainer::DefaultScripterPath, container->ScripterPath());
    EXPECT_EQ(QStringLiteral("-x"), container->ScripterExecuteParam());
    EXPECT_EQ(GetResString(3489), container->GetUserClassName());
    EXPECT_EQ(GetResString(5739), container->Scripts()->GetUserClassName());
    auto* script = container->Scripts()->AddClassToCollection<TYClass_CommandScript>();
    EXPECT_EQ(GetResString(5740), script->GetUserClassName());
    EXPECT_EQ(sctf_US, script->CSVTempFileFormat());
    // Written as a literal, so that a renumbered class fails here.
    EXPECT_EQ(659, script->ClassType().RegisteredID);

    TYFRM_CommandScript frame;
    frame.SetPropertyClassObject(script, nullptr);
    frame.SetupEdits();
    EXPECT_TRUE(frame.RB_USFormat->isChecked());
    EXPECT_FALSE(frame.RB_RegionalSettings->isChecked());
    // Until now GetUserClassName gave the resource text 5740; a display name takes its place.
    frame.Edit_DisplayName->setText(QStringLiteral("Isolines"));
    EXPECT_EQ(QStringLiteral("Isolines"), script->GetUserClassName());
    // click() acts like a user and emits clicked as well as toggled, whereas setChecked() would
    // emit toggled alone.
    frame.RB_RegionalSettings->click();
    EXPECT_EQ(sctf_LocalSettings, script->CSVTempFileFormat());
    frame.Memo_DescriptionText->setPlainText(QStringLiteral("Distance 1 m"));
    frame.ScriptEditor->setPlainText(QStringLiteral("Sub Main()\nEnd Sub"));
    EXPECT_EQ(QStringLiteral("Distance 1 m"), script->DescriptionText());
    EXPECT_EQ(QStringLiteral("Sub Main()\nEnd Sub"), script->Script());

    TYFRM_SurferScriptContainer containerFrame;
    containerFrame.SetPropertyClassObject(container, nullptr);
    containerFrame.SetupEdits();
    EXPECT_EQ(TYClass_SurferScriptContainer::DefaultScripterPath, containerFrame.Edit_ScripterPath->text());
    containerFrame.Edit_ScripterPath->clear();
    EXPECT_TRUE(container->ScripterPath().isEmpty()) << "an empty path is stored unchecked";
    // Stands in for the file dialog and checks what it would be given. Current is empty only
    // because the path was cleared just before, so the two steps must keep this order.
    containerFrame.ChooseFile = [](const QString& Current, const QString& Filter) {
        EXPECT_TRUE(Current.isEmpty());
        EXPECT_EQ(GetResString(8150), Filter);
        return QStringLiteral("/opt/surfer/scripter");
    };
    // Qt signals are public, so the test can raise the button's signal itself without a mouse
    // click.
    emit containerFrame.Edit_ScripterPath->ButtonClick();
    EXPECT_EQ(QStringLiteral("/opt/surfer/scripter"), container->ScripterPath());
    containerFrame.Edit_ExecParam->setText(QStringLiteral("-q"));
    EXPECT_EQ(QStringLiteral("-q"), container->ScripterExecuteParam());
}

// Saves one tree, loads the file into a second one and compares both as streams, then looks at one
// value directly.
TEST_F(CommandScripts, ASavedContainerReloadsEqual)
{
    auto saved = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    EXPECT_FALSE(saved->Prepare()) << "no file yet";
    TYClass_SurferScriptContainer* container = saved->ScriptContainer();
    container->SetScripterPath(QStringLiteral("/opt/surfer/scripter"));
    for (const char* name : {"Isolines", "Grid"}) {
        auto* s = container->Scripts()->AddClassToCollection<TYClass_CommandScript>();
        s->SetDisplayName(QString::fromLatin1(name));
        // Quotes, an apostrophe and bare carriage returns are the characters a text format could
        // most easily alter, so the script carries all of them.
        s->SetScript(QStringLiteral("Sub Main()\r' \"quoted\" comment\rEnd Sub"));
        s->SetCSVTempFileFormat(sctf_LocalSettings);
    }
    saved->UpdateToFile();
    EXPECT_EQ(QStringLiteral("InterpolationTemplates.set"),
              QFileInfo(TYClass_InterpolationExport::ConfigFileName()).fileName());
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    ASSERT_TRUE(reloaded->Prepare());
    // Compares everything the class writes, including the order of the scripts.
    EXPECT_EQ(ScriptStream(*saved), ScriptStream(*reloaded));
    // Has to be fatal, as the next line reads the script at index 1, which is the second one,
    // "Grid".
    ASSERT_EQ(2, reloaded->ScriptContainer()->Scripts()->Count());
    // The value differs from the default sctf_US, so a format lost in saving or loading would show
    // here even if both streams lacked it.
    EXPECT_EQ(sctf_LocalSettings, reloaded->ScriptContainer()->Scripts()->Script(1)->CSVTempFileFormat());
}

// Looks up single characters in the laid-out text and names the kind of each by comparing its
// format with those of the highlighter.
TEST_F(CommandScripts, TheHighlighterMarksKeywordsCommentsAndStringsApart)
{
    TQuarvoScriptEditor editor;
    editor.setPlainText(QStringLiteral("Dim SurferApp As Object\n"
                                       "' Dim in a comment\n"
                                       "MsgBox \"Dim \"\"x\"\"\" ' note\n"
                                       "rem old line\n"
                                       "Dimension = 1"));
    const TVisualBasicHighlighter* h = editor.Highlighter();
    const QTextDocument* doc = editor.document();
    struct TCase {
        int Line;
        int Position;
        const char* Kind;
    } const cases[] = {
        {0, 0, "keyword"},  {0, 2, "keyword"}, {0, 4, "plain"},   {0, 14, "keyword"},
        {0, 17, "keyword"}, {1, 0, "comment"}, {1, 3, "comment"}, {2, 0, "plain"},
        {2, 7, "string"},   {2, 9, "string"},  {2, 17, "string"}, {2, 18, "plain"},
        {2, 19, "comment"}, {3, 0, "comment"}, {3, 5, "comment"}, {4, 0, "plain"},
    };
    for (const TCase& c : cases) {
        const QTextCharFormat format = FormatAt(doc->findBlockByNumber(c.Line), c.Position);
        // Whole formats are compared, and the first match names the kind; a character without a
        // format falls through to plain.
        const QString kind = format == h->KeywordFormat   ? QStringLiteral("keyword")
                             : format == h->CommentFormat ? QStringLiteral("comment")
                             : format == h->StringFormat  ? QStringLiteral("string")
                                                          : QStringLiteral("plain");
        EXPECT_EQ(QLatin1String(c.Kind), kind) << c.Line << ":" << c.Position;
    }
    // Formats can differ in style alone, so the colours are compared separately.
    EXPECT_NE(h->KeywordFormat.foreground(), h->CommentFormat.foreground());
    EXPECT_TRUE(editor.font().fixedPitch());
    EXPECT_GT(editor.GutterWidth(), 0);
}

namespace {

// Questions answered with a chosen button and recorded.
class TemplateFileDialogs : public IQuarvoDialogs {
public:
    // Answers at once without opening a window and keeps "Caption: Text" for the test to inspect.
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        Shown << Caption + QStringLiteral(": ") + Text;
        return Answer;
    }
    // Refusal is the default; a test that wants the question confirmed sets mrYes first.
    int Answer = mrNo;
    QStringList Shown;

private:
    // Declared last, so Answer and Shown exist before this object is handed to the installer, and
    // the installer is destroyed before them.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

// The templates file as saved, with its version bytes (after the
// identifier) or its identifier replaced.
void WriteTemplatesFile(quint8 Hi, quint8 Lo, const QByteArray& Identifier = "Quarvo20-InterpolationExport")
{
    // Starts from a newly saved file on each call, so bytes patched by an earlier call do not
    // linger. The stored path differs from the default and so reveals whether a file was loaded.
    auto root = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    root->ScriptContainer()->SetScripterPath(QStringLiteral("/stored/path"));
    root->UpdateToFile();
    QFile file(TYClass_InterpolationExport::ConfigFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    const qsizetype at = bytes.indexOf("Quarvo20-InterpolationExport");
    // Stops before a search result of -1 is used as an offset. A failed ASSERT leaves only this
    // function; the calling test goes on.
    ASSERT_GE(at, 0);
    // The identifier is 28 characters long, so the high version byte follows at offset 28 and the
    // low one at 29.
    bytes[at + 28] = char(Hi);
    bytes[at + 29] = char(Lo);
    // Replaces as many bytes as the new identifier has, so it must also be 28 long: a longer one
    // would overwrite the version bytes, a shorter one would leave a tail of the old.
    bytes.replace(at, Identifier.size(), Identifier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Takes the templates file through its cases in turn: missing, current, newer, of another kind,
// and old with the backup refused and then confirmed. The steps build on each other's files, so
// their order matters.
TEST_F(CommandScripts, TemplatesFilesOfOtherKindsVersionsAndTheirBackups)
{
    TestResourceTable texts;
    TemplateFileDialogs dialogs;
    const QString file = TYClass_InterpolationExport::ConfigFileName();
    auto root = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    EXPECT_FALSE(root->Prepare());
    EXPECT_FALSE(root->ScriptsOK());

    // The current version loads.
    WriteTemplatesFile(3, 0);
    // The same object that found no file before loads it now, so a failed Prepare does not block a
    // later one.
    EXPECT_TRUE(root->Prepare());
    EXPECT_TRUE(root->ScriptsOK());
    EXPECT_EQ(root->ScriptContainer()->ScripterPath(), QStringLiteral("/stored/path"));

    // A newer version and another kind raise and load nothing.
    for (const auto& [hi, lo, id] : {std::tuple<int, int, QByteArray>{3, 1, "Quarvo20-InterpolationExport"},
                                     {3, 0, "Quarvo20-InterpolationXxport"}}) {
        // Each case departs from the loadable file in one point: 3.1 instead of 3.0, or a single
        // changed letter in the identifier.
        WriteTemplatesFile(quint8(hi), quint8(lo), id);
        auto fresh = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
        EXPECT_THROW(fresh->Prepare(), EQuarvoError);
        // The default path, not "/stored/path", proves that nothing was taken over before the
        // exception.
        EXPECT_EQ(fresh->ScriptContainer()->ScripterPath(),
                  TYClass_SurferScriptContainer::DefaultScripterPath);
    }
    // Both cases were rejected without asking the user anything.
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    // An old version: refused, the file stays where it was.
    WriteTemplatesFile(2, 0);
    const QString firstBackup =
        QFileInfo(file).absolutePath() + QStringLiteral("/InterpolationTemplates.bak");
    {
        QFile earlier(firstBackup);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // Occupies the first backup name, which makes FreeBackupName move on to
        // InterpolationTemplates.1.bak. The inner block closes the file, so the text is written
        // out before the name is sought.
        earlier.write("earlier backup");
    }
    // Fetched before Prepare, while the name is still free; once the backup exists, the same call
    // could no longer return it.
    const QString backup = TYClass_InterpolationExport::FreeBackupName(file);
    EXPECT_EQ(QFileInfo(backup).fileName(), QStringLiteral("InterpolationTemplates.1.bak"));
    auto old = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    // Answer is still mrNo, so the question is put, declined and ends in the exception.
    EXPECT_THROW(old->Prepare(), EQuarvoError);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(backup)) << dialogs.Shown[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(backup));

    // Confirmed: moved to the free backup name, the earlier backup kept,
    // the object with its defaults.
    dialogs.Answer = mrYes;
    // The same object tries again and now succeeds, although no templates file is left to load:
    // true here goes with the defaults checked below, while a file missing from the start gave
    // false.
    EXPECT_TRUE(old->Prepare());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(backup));
    QFile earlier(firstBackup);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The content, not just the existence, shows that the earlier backup was not overwritten.
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier backup"));
    EXPECT_EQ(old->ScriptContainer()->ScripterPath(), TYClass_SurferScriptContainer::DefaultScripterPath);
}
