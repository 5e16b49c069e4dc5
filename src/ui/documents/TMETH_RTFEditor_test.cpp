// The RTF editor on an archive database: loading, the save roads (database,
// linked file, a closed database, a lossy page), the close order and the
// formatting commands. The "Systems" cases run on SQLite here and once more
// on every server of the test set-up.
#include "ui/documents/TMETH_RTFEditor.h"

#include "documents/model/TYClass_ADC_NewDocument.h"
#include "foundation/richtext/Quarvo_RTFCodec.h"
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/richtext/TcxREController.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace DocumentManagerTest;

// The servers' environment is registered once for the binary (TADCMan_test.cpp).

// A short RTF note with one bold word.
const QByteArray NoteRTF = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}"
                           "\\pard\\f0\\fs20 Core box {\\b three} at 12 m\\par}";

// Gives each case an archive database, the document set of one location and an editor whose seams
// lead back here. FindDatabase and ShowError are replaced, so a case can close the database with a
// flag and read from Errors what the editor reported. Edits go through the editor, but the stored
// result is checked through StoredBytes, which does not use it.
class DocumentManagerSystemsRTFEditor : public DocumentArchiveFixture {
protected:
    void SetUp() override
    {
        DocumentArchiveFixture::SetUp();
        // A skipped set-up leaves Editor null. GoogleTest still runs TearDown then, where
        // resetting the null pointer does nothing.
        if (IsSkipped()) return;
        Set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        Set->LinkType = AdcTet_Location;
        // AddRTF links its documents to this project's location, and the closing case relies on
        // PRJ001 being the project it deletes.
        Set->PRJID = QStringLiteral("PRJ001");
        Set->INVID = QStringLiteral("PRJ0010012BHR000");
        TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*Set, nullptr, nullptr);
        Editor = std::make_unique<TMETH_RTFEditor>();
        Editor->Initialize();
        Editor->FindDatabase = [this](const QString& Name) -> TYClass_Database* {
            // Null for a foreign name and, once Open is false, for the real one too. Db itself
            // stays usable, so StoredBytes can still look into the database while the editor takes
            // it for closed.
            return Open && Name == Db->DatabaseName() ? Db.get() : nullptr;
        };
        Editor->ShowError = [this](std::exception_ptr E) {
            try {
                // An exception_ptr shows its text only after a rethrow. The texts are collected
                // instead of shown, so that a case can count them.
                std::rethrow_exception(E);
            } catch (const std::exception& e) {
                Errors << QString::fromUtf8(e.what());
            }
        };
    }
    void TearDown() override
    {
        // The editor goes before the archive it works on, because FindDatabase hands it a bare
        // pointer to Db.
        Editor.reset();
        DocumentArchiveFixture::TearDown();
    }
    // A stored RTF document, read back as the archive hands it out.
    QuarvoPtr<TYClass_DocumentItem> AddRTF(const QString& Name, const QByteArray& RTF)
    {
        TQuarvoDocumentStore store(*Db);
        std::vector<TADCNewDocument> docs;
        docs.push_back(Document(Name, QStringLiteral("RTF"), RTF));
        // One document goes in, so the first ID of the returned list is the one to read back.
        const qint32 id = store.AddDocuments(*Set, docs).first();
        return store.ReadDocumentItem(id);
    }
    QByteArray StoredBytes(qint32 ID)
    {
        // A fresh store and a fresh item, so that the bytes come from the database and not from
        // the copy a page keeps. An item without data gives an empty array.
        TQuarvoDocumentStore store(*Db);
        auto item = store.ReadDocumentItem(ID);
        store.ReadDocumentData(*item, true);
        return item->ADC_DATA() ? item->ADC_DATA()->Bytes() : QByteArray();
    }
    static void TypeAtEnd(QTextEdit* Edit, const QString& Text)
    {
        QTextCursor c = Edit->textCursor();
        c.movePosition(QTextCursor::End);
        // The note ends in \par, which leaves an empty last paragraph. One step back from the end
        // puts the cursor behind "12 m", so that typing ", wet" gives "at 12 m, wet" and not a
        // line of its own.
        c.movePosition(QTextCursor::PreviousCharacter);
        Edit->setTextCursor(c);
        QTest::keyClicks(Edit, Text);
    }

    QuarvoPtr<TYClass_DocumentsOfObject> Set;
    std::unique_ptr<TMETH_RTFEditor> Editor;
    ScriptedDialogs Dialogs;
    QStringList Errors;
    // Only the editor's view of the database depends on this flag; see FindDatabase in SetUp.
    bool Open = true;
};

// Follows one note from loading to closing. The modified flag runs through the whole case: clear
// after loading, set by typing, cleared by SaveTab, and for that reason CloseTab has nothing to
// ask at the end.
TEST_F(DocumentManagerSystemsRTFEditor, ANoteIsEditedOnItsTabAndSavedIntoTheDatabase)
{
    auto note = AddRTF(QStringLiteral("Site note"), NoteRTF);
    ASSERT_NE(Editor->ADCLoadDocument(note.get(), nullptr), nullptr);
    ASSERT_EQ(Editor->PageCount(), 1);
    TRTF_Page* page = Editor->ActivePage();
    EXPECT_EQ(Editor->FRTFPageControl->tabText(0), QStringLiteral("Site note"));
    EXPECT_EQ(page->RTFEdit->toPlainText().trimmed(), QStringLiteral("Core box three at 12 m"));
    EXPECT_FALSE(page->RTFEdit->document()->isModified());
    EXPECT_TRUE(Editor->ADCUsedInMethod(Db->DatabaseName(), note->ADC_ID()));
    EXPECT_TRUE(Editor->BTSave->isEnabled());
    // Loading it again shows the same tab.
    EXPECT_NE(Editor->ADCLoadDocument(note.get(), nullptr), nullptr);
    EXPECT_EQ(Editor->PageCount(), 1);

    Editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor.get()));
    TypeAtEnd(page->RTFEdit, QStringLiteral(", wet"));
    EXPECT_TRUE(page->RTFEdit->document()->isModified());
    ASSERT_TRUE(Editor->SaveTab(0)) << Errors.join('\n').toStdString();
    EXPECT_FALSE(page->RTFEdit->document()->isModified());
    const QByteArray stored = StoredBytes(note->ADC_ID());
    ASSERT_TRUE(stored.startsWith("{\\rtf1"));
    // Read back by an independent reader.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("note.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stored);
    file.close();
    QProcess unrtf;
    // unrtf is a separate program, so a mistake that the codec's writer and reader share cannot
    // hide here. The case fails when the program is not installed or needs more than 4 seconds.
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), file.fileName()});
    ASSERT_TRUE(unrtf.waitForFinished(4000)) << "unrtf is in the package list";
    EXPECT_TRUE(QString::fromLatin1(unrtf.readAllStandardOutput()).contains(QLatin1String("at 12 m, wet")));
    // Closing an unchanged tab asks nothing.
    EXPECT_TRUE(Editor->CloseTab(0));
    EXPECT_EQ(Editor->PageCount(), 0);
    EXPECT_FALSE(Editor->BTSave->isEnabled());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
}

// CanDestroyMethod walks the tabs from the last to the first and stops at the first refusal,
// without having removed a tab.
TEST_F(DocumentManagerSystemsRTFEditor, ClosingAsksFromTheLastTabAndCancelKeepsBoth)
{
    auto a = AddRTF(QStringLiteral("A"), NoteRTF);
    auto b = AddRTF(QStringLiteral("B"), NoteRTF);
    Editor->ADCLoadDocument(a.get(), nullptr);
    Editor->ADCLoadDocument(b.get(), nullptr);
    ASSERT_EQ(Editor->PageCount(), 2);
    for (int i = 0; i < 2; ++i)
        Editor->Page(i)->RTFEdit->insertPlainText(QStringLiteral("x"));
    // One answer is enough for two changed tabs: Cancel on tab 1 ends the round, so tab 0 is not
    // asked and Shown holds a single question.
    Dialogs.Answers = {mrCancel};
    EXPECT_FALSE(Editor->CanDestroyMethod());
    EXPECT_EQ(Editor->PageCount(), 2);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("Save changes ?"));
    EXPECT_EQ(Editor->FRTFPageControl->currentIndex(), 1) << "the last tab was asked first";
    // No for both: closed without saving.
    Dialogs.Answers = {mrNo, mrNo};
    EXPECT_TRUE(Editor->CanDestroyMethod());
    EXPECT_EQ(Editor->PageCount(), 0);
    // Byte equality proves that nothing was written. A save would have stored the text with the
    // inserted "x".
    EXPECT_EQ(StoredBytes(a->ADC_ID()), NoteRTF);

    // A deleted project's tabs go without asking, changed or not.
    Editor->ADCLoadDocument(a.get(), nullptr);
    Editor->ActivePage()->RTFEdit->insertPlainText(QStringLiteral("y"));
    // The count is taken before the deletions and compared after them, so a question from either
    // call would show up even though the page is modified.
    const qsizetype asked = Dialogs.Shown.size();
    Editor->ADCProjectDelete(Db->DatabaseName(), QStringLiteral("PRJ002"));
    EXPECT_EQ(Editor->PageCount(), 1) << "another project's deletion leaves it";
    Editor->ADCProjectDelete(Db->DatabaseName(), QStringLiteral("PRJ001"));
    EXPECT_EQ(Editor->PageCount(), 0);
    EXPECT_EQ(Dialogs.Shown.size(), asked);
}

// Takes SaveTab through its failures as well as the linked-file road. After each failure the page
// must still count as modified, otherwise the user could close it without being asked and lose the
// edit.
TEST_F(DocumentManagerSystemsRTFEditor, TheSaveRoadsReportWhatTheyCouldNotWrite)
{
    // A database that has closed: not saved, said so, the tab stays changed.
    auto note = AddRTF(QStringLiteral("Note"), NoteRTF);
    Editor->ADCLoadDocument(note.get(), nullptr);
    Editor->ActivePage()->RTFEdit->insertPlainText(QStringLiteral("changed "));
    Open = false;
    EXPECT_FALSE(Editor->SaveTab(0));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QLatin1String("is not open"))) << Errors[0].toStdString();
    EXPECT_TRUE(Editor->ActivePage()->RTFEdit->document()->isModified());
    EXPECT_EQ(StoredBytes(note->ADC_ID()), NoteRTF);
    Open = true;
    // The list is emptied so that the later size check counts the file error alone.
    Errors.clear();

    // A linked note is written into its file, through a whole-file save.
    QTemporaryDir dir;
    const QString linked = dir.filePath(QStringLiteral("linked.rtf"));
    {
        QFile f(linked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The inner block closes the file at its end, so the bytes are on disk before the editor
        // reads them.
        f.write(NoteRTF);
    }
    TQuarvoDocumentStore store(*Db);
    TADCNewDocument link;
    link.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    link.Item->SetADC_NAME(QStringLiteral("Linked"));
    link.Item->SetADC_TYPE(QStringLiteral("RTF"));
    // The item gets a file name but no data, which is what makes StoredInDB false and sends the
    // later save to the file instead of the database.
    link.Item->SetADC_FILE(linked);
    std::vector<TADCNewDocument> docs;
    docs.push_back(std::move(link));
    auto item = store.ReadDocumentItem(store.AddDocuments(*Set, docs).first());
    ASSERT_FALSE(item->StoredInDB());
    ASSERT_NE(Editor->ADCLoadDocument(item.get(), nullptr), nullptr) << Errors.join('\n').toStdString();
    TRTF_Page* page = Editor->ActivePage();
    EXPECT_EQ(page->RTFEdit->toPlainText().trimmed(), QStringLiteral("Core box three at 12 m"));
    page->RTFEdit->insertPlainText(QStringLiteral("Linked: "));
    // The unsaved "Note" tab from the first part is still open at index 0, so the linked page has
    // to be addressed by the current index, not by 0.
    ASSERT_TRUE(Editor->SaveTab(Editor->FRTFPageControl->currentIndex()));
    QFile written(linked);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("Linked: "));
    // A file that cannot be written: reported, the tab stays changed.
    page->LinkFileName = dir.filePath(QStringLiteral("gone/linked.rtf"));
    page->RTFEdit->insertPlainText(QStringLiteral("again "));
    EXPECT_FALSE(Editor->SaveTab(Editor->FRTFPageControl->currentIndex()));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QLatin1String("the file is unchanged"))) << Errors[0].toStdString();
    EXPECT_TRUE(page->RTFEdit->document()->isModified());
}

// A lossy page must not overwrite its source unasked. The case cancels once, then accepts the new
// document, and checks both the old and the new document in the database.
TEST_F(DocumentManagerSystemsRTFEditor, APageWithWhatTheEditorDropsIsSavedAsANewDocument)
{
    const QByteArray table = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Before\\par"
                             "\\trowd\\cellx1000\\intbl Cell\\cell\\row\\pard After\\par}";
    auto note = AddRTF(QStringLiteral("Table note"), table);
    Editor->ADCLoadDocument(note.get(), nullptr);
    TRTF_Page* page = Editor->ActivePage();
    ASSERT_TRUE(page->Lossy);
    page->RTFEdit->insertPlainText(QStringLiteral("Edited "));
    QStringList asked;
    Editor->AskLossy = [&](const QString& Question) {
        asked << Question;
        // The question is appended before the size is tested, so the first call sees 1 and
        // cancels, and the second sees 2 and answers Yes.
        return asked.size() == 1 ? mrCancel : mrYes;
    };
    EXPECT_FALSE(Editor->SaveTab(0)) << "Cancel saves nothing";
    EXPECT_TRUE(page->RTFEdit->document()->isModified());
    ASSERT_TRUE(Editor->SaveTab(0)) << Errors.join('\n').toStdString();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].contains(QLatin1String("Table note")));
    // The original keeps its table; the edited text is a document of its own.
    EXPECT_EQ(StoredBytes(note->ADC_ID()), table);
    // The page has moved to the new document: its item, its tab title and its Lossy flag all
    // change, as the new RTF holds no table. The local note still carries the old ID and so can be
    // compared.
    EXPECT_NE(page->ADCObject->ADC_ID(), note->ADC_ID());
    EXPECT_EQ(page->ADCObject->ADC_NAME(), QStringLiteral("Table note (New document)"));
    EXPECT_EQ(Editor->FRTFPageControl->tabText(0), QStringLiteral("Table note (New document)"));
    EXPECT_TRUE(StoredBytes(page->ADCObject->ADC_ID()).contains("Edited "));
    EXPECT_FALSE(page->Lossy);

    // The table of cases of what the reader drops.
    const std::pair<const char*, bool> cases[] = {
        {"{\\rtf1 plain\\par}", false},
        {"{\\rtf1 {\\field{\\*\\fldinst PAGE}}\\par}", true},
        {"{\\rtf1 {\\object\\objemb x}\\par}", true},
        {"{\\rtf1 {\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a0000000d49484452}\\par}", false},
        {"{\\rtf1 {\\pict\\wmetafile8\\picw1 0100090000036e0400000000}\\par}", true},
        {"{\\rtf1 \\fieldlike words\\par}", false},
    };
    // The last row guards the word boundary: \fieldlike begins with \field but is another control
    // word, so a plain substring search would wrongly report a loss. The two \pict rows differ in
    // the picture format, where PNG is kept and a metafile is dropped.
    for (const auto& [rtf, lossy] : cases)
        EXPECT_EQ(RTF_HoldsWhatTheEditorDrops(QString::fromLatin1(rtf)), lossy) << rtf;
}

// Runs the formatting commands in a fixed order on one tab, each step building on the list and
// character state the last one left, then prints that page and opens a damaged text beside it.
TEST_F(DocumentManagerSystemsRTFEditor, FormattingChangesTheSelectionOnlyAndADamagedTextOpensReadOnly)
{
    auto rtf = TY_Quarvo::CreateRoot<TYClass_ADC_NewRTFTemplate>();
    auto empty = AddRTF(QStringLiteral("Template"), rtf->RTFBytes());
    Editor->ADCLoadDocument(empty.get(), nullptr);
    TRTF_Page* page = Editor->ActivePage();
    // The template round-trips: written and read again, the same
    // paragraphs, and written again, the same RTF.
    const QString written = WriteDocumentAsRTF(*page->RTFEdit->document());
    QTextDocument back;
    ReadRTFIntoDocument(written, back);
    EXPECT_EQ(back.toPlainText(), page->RTFEdit->toPlainText());
    EXPECT_EQ(back.blockCount(), page->RTFEdit->document()->blockCount());
    EXPECT_EQ(WriteDocumentAsRTF(back), written);

    page->RTFEdit->insertPlainText(QStringLiteral("Layer top"));
    // Cleared after the insertion, so that the next check sees the effect of ToggleStyle alone.
    page->RTFEdit->document()->setModified(false);
    // Bold without a selection changes nothing.
    Editor->ToggleStyle(fsBold);
    EXPECT_FALSE(page->RTFEdit->document()->isModified());
    QTextCursor c = page->RTFEdit->textCursor();
    c.movePosition(QTextCursor::StartOfBlock);
    // Start of block to end of word selects "Layer" out of "Layer top", which gives the commands
    // below a selection to act on.
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    page->RTFEdit->setTextCursor(c);
    QTest::mouseClick(Editor->BTBold, Qt::LeftButton);
    EXPECT_TRUE(Editor->BTBold->isChecked());
    EXPECT_GE(page->RTFEdit->textCursor().charFormat().fontWeight(), QFont::Bold);
    QTest::mouseClick(Editor->BTBold, Qt::LeftButton);
    EXPECT_LT(page->RTFEdit->textCursor().charFormat().fontWeight(), QFont::Bold);
    // False asks for superscript, true would ask for subscript. The second call with the same
    // argument takes it off again.
    Editor->ToggleScript(false);
    EXPECT_TRUE(Editor->BTSuperScript->isChecked());
    Editor->ToggleScript(false);
    EXPECT_FALSE(Editor->BTSuperScript->isChecked());
    Editor->ToggleNumbering();
    EXPECT_TRUE(Editor->BTParaNumb->isChecked());
    // Switching to bullets while the paragraph is numbered replaces the list kind, so the two
    // buttons are not checked together. The next toggle leaves the list altogether and currentList
    // becomes null.
    Editor->ToggleBullets();
    EXPECT_TRUE(Editor->BTParaDot->isChecked());
    EXPECT_FALSE(Editor->BTParaNumb->isChecked());
    Editor->ToggleBullets();
    EXPECT_FALSE(Editor->BTParaDot->isChecked());
    EXPECT_EQ(page->RTFEdit->textCursor().currentList(), nullptr);
    Editor->SetAlignment(Qt::AlignHCenter);
    EXPECT_TRUE(Editor->BTAlignCenter->isChecked());
    EXPECT_FALSE(Editor->BTAlignLeft->isChecked());

    // Printed: the page's text in a PDF, read back by pdftotext.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("note.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Replaces the printer dialog, which would otherwise wait for a user. The printer is already
    // set to write a PDF file.
    Editor->RunPrintDialog = [](QPrinter&) { return true; };
    Editor->PrintActive(printer);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(4000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QLatin1String("Layer top")));

    // A text cut short opens read-only, with the reason.
    auto damaged = AddRTF(QStringLiteral("Damaged"), "{\\rtf1\\ansi{\\b half a note");
    Editor->ADCLoadDocument(damaged.get(), nullptr);
    ASSERT_EQ(Editor->PageCount(), 2);
    EXPECT_TRUE(Editor->ActivePage()->ReadOnly);
    EXPECT_TRUE(Editor->ActivePage()->RTFEdit->isReadOnly());
    EXPECT_FALSE(Editor->BTBold->isEnabled());
    ASSERT_FALSE(Dialogs.Shown.isEmpty());
    EXPECT_TRUE(Dialogs.Shown.last().Text.contains(QLatin1String("read-only")));
}

}  // namespace
