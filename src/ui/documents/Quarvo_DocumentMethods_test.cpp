/*
 * Tests how an archive document is shown: which method takes it, whether it goes to the desktop,
 * the built-in browser or a question first, and what the preview window draws. The display tests
 * put recording lambdas into the shared ADCDisplayHooks(), so a decision can be read from string
 * lists while no program or modal dialog starts. Those hooks outlive a test, so they are copied
 * first and put back afterwards. Other tests work on real files in temporary folders, covering
 * files in use and edit copies left by an ended session. The viewing tests first store four
 * documents in an archive database and read them back.
 */
#include "ui/documents/Quarvo_DocumentMethods.h"

#include "documents/model/TArchiveTempFiles.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace DocumentManagerTest;

// Each case supplies a predicate that accepts a fixed set of methods. The case accepted by several
// lists CWT_RebuildRUZA first yet expects CWT_ADCRTF, so the start order decides and not the order
// of the accepting list.
TEST(DocumentMethodOrder, TheFirstAcceptingMethodWinsInTheStartOrder)
{
    struct Case {
        const char* Kind;
        std::vector<TMethodIdent> Accepting;
        TMethodIdent Expected;
    };
    // What each kind of document is accepted by (as the node answers it).
    const Case cases[] = {
        {"graphic", {CWT_GrfMain}, CWT_GrfMain},
        {"RTF", {CWT_ADCRTF}, CWT_ADCRTF},
        {"PDF", {CWT_FuncADCShowPDF}, CWT_FuncADCShowPDF},
        {"link", {CWT_FuncADCShowADCL}, CWT_FuncADCShowADCL},
        {"GIS map, no map window", {CWT_RUZA}, CWT_RUZA},
        {"GIS map, map window open", {CWT_RebuildRUZA}, CWT_RebuildRUZA},
        {"accepted by several", {CWT_RebuildRUZA, CWT_ADCRTF, CWT_FuncADCShowPDF}, CWT_ADCRTF},
        {"text", {}, CWT_Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        std::vector<TMethodIdent> asked;
        // The predicate also records each method it is asked about, which lets the test check the
        // order and the number of questions as well as the result.
        const TMethodIdent chosen = ADC_FirstDocumentMethod([&](TMethodIdent Ident) {
            asked.push_back(Ident);
            return std::find(c.Accepting.begin(), c.Accepting.end(), Ident) != c.Accepting.end();
        });
        EXPECT_EQ(chosen, c.Expected);
        // Asking stops at the first that accepts.
        const std::vector<TMethodIdent> order(ADCDocumentMethodOrder.begin(), ADCDocumentMethodOrder.end());
        // The number of methods that should have been asked: the whole order when none accepts,
        // else the position of the chosen one plus one. A method at index 2 gives 3, so the
        // expected questions are the first three entries.
        const size_t stop = chosen == CWT_Unknown
                                ? order.size()
                                : size_t(std::find(order.begin(), order.end(), chosen) - order.begin() + 1);
        EXPECT_EQ(asked, std::vector<TMethodIdent>(order.begin(), order.begin() + long(stop)));
    }
}

// Gives each test a temporary folder and hooks that record instead of act. The two flags are read
// when a hook runs, so a test can change the answer between two calls.
class DocumentDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Copied before the first hook is replaced; TearDown puts this copy back, because the
        // lambdas below hold this fixture's pointer and must not outlast it.
        Saved = ADCDisplayHooks();
        ADCDisplayHooks().OpenUrl = [this](const QUrl& Url) {
            Opened << Url.toString();
            return DesktopTakes;
        };
        ADCDisplayHooks().Confirm = [this](const QString& Question) {
            Questions << Question;
            return Confirms;
        };
        ADCDisplayHooks().Report = [this](const QString& Text) { Reports << Text; };
        // Stands in for running the dialog: title and plain text are noted as "title | text" and
        // the call returns at once. A dialog of another type is noted as "?", so it still counts
        // in Browsed.
        ADCDisplayHooks().RunModal = [this](QDialog& Dialog) {
            auto* browse = dynamic_cast<TDlgBrowseADC*>(&Dialog);
            Browsed << (browse
                            ? Dialog.windowTitle() + QStringLiteral(" | ") + browse->WebBrowse->toPlainText()
                            : QStringLiteral("?"));
            return 1;
        };
    }
    void TearDown() override { ADCDisplayHooks() = Saved; }
    // Writes the bytes into the temporary folder and returns the full path. The local QFile is
    // closed on return, so the content is on disk before the caller uses the path.
    QString File(const QString& Name, const QByteArray& Bytes)
    {
        QFile file(Dir.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return file.fileName();
    }
    static QuarvoPtr<TYClass_DocumentItem> Item(const QString& Name, const QString& Type)
    {
        auto item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        item->SetADC_NAME(Name);
        item->SetADC_TYPE(Type);
        return item;
    }
    // The head of a 64-bit executable (type 2 at offset 16).
    static QByteArray Elf()
    {
        // The length 8 is given because the literal holds a zero byte, and the literal is split
        // after \x7f because the E of ELF would otherwise be read as another hex digit. With the
        // 120 zeros the head is 128 bytes long.
        QByteArray bytes = QByteArray("\x7f"
                                      "ELF\x02\x01\x01\x00",
                                      8) +
                           QByteArray(120, '\0');
        bytes[16] = 2;
        bytes[18] = 0x3e;
        return bytes;
    }

    QTemporaryDir Dir;
    TADCDisplayHooks Saved;
    // The answer of the OpenUrl hook; the address is recorded in Opened either way, so a refused
    // attempt counts there too.
    bool DesktopTakes = true;
    // The answer of the Confirm hook. It starts as a refusal, so a test must set it before a
    // program can be opened.
    bool Confirms = false;
    QStringList Opened, Questions, Reports, Browsed;
};

// Checks the routing decision alone, without displaying anything. The same shell script is asked
// about as install.sh and as notes.txt, while a notes.txt with plain words goes to the browser.
TEST_F(DocumentDisplay, TheRouteFollowsTheContentNotTheNameAndOnlyThreeSchemesOpen)
{
    struct Case {
        const char* Type;
        const char* Name;
        QByteArray Bytes;
        TADCDisplayRoute Route;
    };
    const Case cases[] = {
        {"NULL", "a.null", "", adr_Nothing},
        {"ADCL", "a.adcl", "", adr_Nothing},
        {"PDF", "report.pdf", "%PDF-1.4\n%\xe2\xe3\n1 0 obj\n<<>>\nendobj\n", adr_Desktop},
        {"PDF", "fake.pdf", Elf(), adr_AskDangerous},
        {"BIN", "tool", Elf(), adr_AskDangerous},
        {"SH", "install.sh", "#!/bin/sh\nrm -rf ~\n", adr_AskDangerous},
        {"TXT", "notes.txt", "#!/bin/sh\nrm -rf ~\n", adr_AskDangerous},
        {"DESKTOP", "start.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n", adr_AskDangerous},
        {"APPIMAGE", "app.AppImage", Elf(), adr_AskDangerous},
        {"TXT", "notes.txt", "Borehole B1 reached 12 m.\n", adr_Browser},
        {"HTM", "page.htm", "<html><body><p>Site visit</p></body></html>", adr_Browser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + c.Name);
        QString real;
        EXPECT_EQ(
            ADC_DisplayRoute(QString::fromLatin1(c.Type), File(QString::fromLatin1(c.Name), c.Bytes), real),
            c.Route);
        // A file that needs the question must also come back with its real kind, which the
        // question to the user is built from.
        if (c.Route == adr_AskDangerous) EXPECT_FALSE(real.isEmpty());
    }
    struct UrlCase {
        const char* Address;
        bool Allowed;
    };
    // The scheme is matched without regard to case, and an allowed scheme with nothing behind it
    // is refused. A bare path has no scheme and is refused as well.
    const UrlCase urls[] = {
        {"https://example.org/report", true},
        {"http://example.org", true},
        {"mailto:site@example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
        {"smb://server/share", false},
        {"/home/user/x.sh", false},
    };
    // For the type URL the second argument is the address itself, so no file is written here.
    for (const UrlCase& u : urls) {
        SCOPED_TRACE(u.Address);
        QString real;
        EXPECT_EQ(ADC_DisplayRoute(QStringLiteral("URL"), QString::fromLatin1(u.Address), real),
                  u.Allowed ? adr_Url : adr_RefusedUrl);
    }
}

TEST_F(DocumentDisplay, RefusedAddressesAndProgramsOpenNothingWithoutTheUsersWord)
{
    auto url = Item(QStringLiteral("Link"), QStringLiteral("URL"));
    EXPECT_FALSE(DisplayArchiveDocument(QStringLiteral("javascript:alert(1)"), url.get()));
    EXPECT_TRUE(Opened.isEmpty());
    // ASSERT rather than EXPECT, since the next line reads element 0 and needs it to exist.
    ASSERT_EQ(Reports.size(), 1);
    EXPECT_TRUE(Reports[0].contains(QStringLiteral("javascript:alert(1)"))) << Reports[0].toStdString();
    // An opened address still returns false. In this fixture's tests true comes back only when a
    // local file was handed to the desktop and taken.
    EXPECT_FALSE(DisplayArchiveDocument(QStringLiteral("https://example.org/a"), url.get()));
    EXPECT_EQ(Opened, QStringList({"https://example.org/a"}));

    // A "PDF" that is a program: the question names what it really is.
    Opened.clear();
    auto pdf = Item(QStringLiteral("Site plan"), QStringLiteral("PDF"));
    const QString fake = File(QStringLiteral("plan.pdf"), Elf());
    // Confirms is still false here, so the question is asked once and nothing is opened.
    EXPECT_FALSE(DisplayArchiveDocument(fake, pdf.get()));
    EXPECT_TRUE(Opened.isEmpty());
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("Site plan")));
    // The claimed type must not appear in the question, as it would tell the user the opposite of
    // what the content is.
    EXPECT_FALSE(Questions[0].contains(QStringLiteral("PDF document"))) << Questions[0].toStdString();
    // With the same file and a yes, the call goes through and the desktop gets exactly this file's
    // local address.
    Confirms = true;
    EXPECT_TRUE(DisplayArchiveDocument(fake, pdf.get()));
    EXPECT_EQ(Opened, QStringList({QUrl::fromLocalFile(fake).toString()}));
}

// Walks one file through free, locked, free and held open. The spaces and brackets in its name
// make sure that the lock name and the search for holders work with such characters.
TEST(DocumentInUse, AnOfficeLockOrAProcessHoldingTheFileCountsAsTheApplicationRunning)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Report (Document).docx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("report");
    }
    EXPECT_FALSE(ADC_FileInUse(file));
    {
        // The lock follows the LibreOffice pattern, .~lock. before the full file name and # after
        // it. An empty file is enough, so its presence counts and not its content.
        QFile lock(dir.filePath(QStringLiteral(".~lock.Report (Document).docx#")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(ADC_FileInUse(file));
    QFile::remove(dir.filePath(QStringLiteral(".~lock.Report (Document).docx#")));
    // A program that keeps the file open, as an editor does while it runs.
    QProcess holder;
    // As its standard input the file stays open in the child for as long as that runs. The four
    // seconds limit its life should nothing end it earlier.
    holder.setStandardInputFile(file);
    holder.start(QStringLiteral("/bin/sleep"), {QStringLiteral("4")});
    // Without this wait the check could run before the child exists and find no holder.
    ASSERT_TRUE(holder.waitForStarted());
    EXPECT_TRUE(ADC_FileInUse(file));
    holder.kill();
    // The child must be gone before the next check, or its open file could still be found.
    holder.waitForFinished();
    EXPECT_FALSE(ADC_FileInUse(file));
    EXPECT_FALSE(ADC_FileInUse(dir.filePath(QStringLiteral("missing.docx"))));
}

// A session that ended without its clean-up, with one edit copy changed
// and one unchanged; and one with a view copy only.
class DocumentSessionRecovery : public ::testing::Test {
protected:
    // Each inner block ends one session object while its folder stays on disk, which is the state
    // a later start finds.
    void SetUp() override
    {
        {
            TArchiveTempFiles session(Root.path());
            Edited = session.Write(7, QStringLiteral("Demo"), QStringLiteral("Report"),
                                   QStringLiteral("DOCX"), "old", TArchiveTempPurpose::Edit);
            session.Write(8, QStringLiteral("Demo"), QStringLiteral("Plan"), QStringLiteral("DOCX"), "same",
                          TArchiveTempPurpose::Edit);
            // Changes the copy behind the session's back. "old" and "new" are both three bytes
            // long, so the change cannot be seen from the file size.
            QFile f(Edited);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("new");
        }
        {
            TArchiveTempFiles viewOnly(Root.path());
            viewOnly.Write(9, QStringLiteral("Demo"), QStringLiteral("Photo"), QStringLiteral("JPG"), "jpg",
                           TArchiveTempPurpose::View);
        }
        // Two sessions were written but only one is listed: view copies alone are nothing to
        // recover.
        ASSERT_EQ(TArchiveTempFiles::AbandonedSessions(Root.path()).size(), 1);
    }
    // Counts the folders directly below Root, one for each session still on disk.
    int Sessions() const
    {
        return int(QDir(Root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }
    QTemporaryDir Root;
    QTemporaryDir Target;
    QString Edited;
    DocumentManagerTest::ScriptedDialogs Dialogs;
};

// Two edit copies were left, but only the changed one is offered and saved. The target folder
// already holds a Report.docx, which must survive untouched.
TEST_F(DocumentSessionRecovery, ChangedCopiesAreSavedIntoAFolderAndOnlyThenTheSessionGoes)
{
    {
        // One file of the name there already: the copy goes beside it.
        QFile f(Target.filePath(QStringLiteral("Report.docx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone else's");
    }
    // One answer for each dialog in order: mrYes accepts the offer, mrOk closes the dialog that
    // follows the saving.
    Dialogs.Answers = {mrYes, mrOk};
    ADC_OfferSessionRecovery(nullptr, Root.path(), [this] { return Target.path(); });
    ASSERT_EQ(Dialogs.Shown.size(), 2);
    // The line breaks on both sides show that the name stands on a line of its own in the list of
    // changed copies.
    EXPECT_TRUE(Dialogs.Shown.at(0).Text.contains(QStringLiteral("\nReport.docx\n")))
        << Dialogs.Shown.at(0).Text.toStdString();
    EXPECT_FALSE(Dialogs.Shown.at(0).Text.contains(QStringLiteral("Plan"))) << "an unchanged copy is no edit";
    QFile saved(Target.filePath(QStringLiteral("Report (2).docx")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("new"));
    QFile other(Target.filePath(QStringLiteral("Report.docx")));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's"));
    EXPECT_EQ(Sessions(), 0) << "both sessions gone, the view-only one unasked";
}

// Three rounds on the same session. Their order matters: the first two must leave the copy in
// place for the next, and the last one deletes it.
TEST_F(DocumentSessionRecovery, CancelKeepsTheCopiesForTheNextStartAndNoDeletesThem)
{
    Dialogs.Answers = {mrCancel};
    ADC_OfferSessionRecovery(nullptr, Root.path(), [this] { return Target.path(); });
    // The view-only session is already gone after a cancel; the one left is the session with the
    // edit copies.
    EXPECT_EQ(Sessions(), 1);
    EXPECT_TRUE(QFileInfo::exists(Edited));
    // A folder dialog left without a folder keeps them too.
    Dialogs.Answers = {mrYes};
    // An empty string is what the folder callback returns when the user picks nothing; it has to
    // count as a cancel, although the offer itself was accepted.
    ADC_OfferSessionRecovery(nullptr, Root.path(), [] { return QString(); });
    EXPECT_TRUE(QFileInfo::exists(Edited));
    Dialogs.Answers = {mrNo};
    ADC_OfferSessionRecovery(nullptr, Root.path(), [this] { return Target.path(); });
    EXPECT_EQ(Sessions(), 0);
    EXPECT_TRUE(QDir(Target.path()).isEmpty());
    // Shown keeps growing over the rounds, so three means one question in each and no further
    // dialog.
    EXPECT_EQ(Dialogs.Shown.size(), 3);
}

// Follows three outcomes in one fixture: shown in the browser, handed to the desktop and refused
// or taken there, and no document at all.
TEST_F(DocumentDisplay, TextGoesToTheBrowserAndAFileWithoutApplicationIsReported)
{
    auto note = Item(QStringLiteral("Field note"), QStringLiteral("TXT"));
    // False although the text was shown, because no outside application received the file.
    EXPECT_FALSE(DisplayArchiveDocument(File(QStringLiteral("n.txt"), "Water at 3.2 m\n"), note.get()));
    ASSERT_EQ(Browsed.size(), 1);
    EXPECT_TRUE(Browsed[0].contains(QStringLiteral("Field note"))) << Browsed[0].toStdString();
    EXPECT_TRUE(Browsed[0].contains(QStringLiteral("Water at 3.2 m")));
    EXPECT_TRUE(Opened.isEmpty());

    auto drawing = Item(QStringLiteral("Drawing"), QStringLiteral("DWG"));
    const QString file = File(QStringLiteral("d.dwg"), QByteArray("AC1032") + QByteArray(64, '\1'));
    // The hook now records the file and refuses it, which must lead to a report that names the
    // type.
    DesktopTakes = false;
    EXPECT_FALSE(DisplayArchiveDocument(file, drawing.get())) << "nothing took the file";
    ASSERT_EQ(Reports.size(), 1);
    EXPECT_TRUE(Reports[0].contains(QStringLiteral("DWG")));
    DesktopTakes = true;
    EXPECT_TRUE(DisplayArchiveDocument(file, drawing.get())) << "the desktop's application may still read it";
    EXPECT_EQ(Reports.size(), 1);

    // The item is a temporary that lives until the end of this statement, so the raw pointer stays
    // valid during the call.
    EXPECT_FALSE(
        DisplayArchiveDocument(QString(), Item(QStringLiteral("Empty"), QStringLiteral("NULL")).get()));
    // Both entries come from the drawing, the refused attempt and the one that was taken.
    EXPECT_EQ(Opened.size(), 2) << "an entry without document opens nothing";
}

// Loads a page straight into the dialog without running it modally. The text must appear while the
// pictures and the script stay without effect.
TEST_F(DocumentDisplay, TheBrowserFetchesNothingAPageNames)
{
    TDlgBrowseADC dialog;
    const QString page = File(QStringLiteral("p.html"),
                              "<html><body><p>Report</p><img src=\"http://example.org/t.png\">"
                              "<img src=\"file:///etc/hostname\"><script>alert(1)</script></body></html>");
    dialog.ShowFile(page, QStringLiteral("Page"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Show document : Page"));
    EXPECT_TRUE(dialog.WebBrowse->toPlainText().contains(QStringLiteral("Report")));
    EXPECT_FALSE(dialog.WebBrowse->openLinks());
    // Asks for the resources directly, as the text layout would; an invalid result means nothing
    // was loaded. The list covers a web address, a local file and the relative name of the page
    // itself, which does exist.
    for (const char* address : {"http://example.org/t.png", "file:///etc/hostname", "p.html"})
        EXPECT_FALSE(
            dialog.WebBrowse->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(address)))
                .isValid())
            << address;
    EXPECT_THROW(dialog.ShowFile(Dir.filePath(QStringLiteral("missing.txt")), QStringLiteral("x")),
                 EQuarvoError);
}

// The preview window and the view copies on an archive database.
class DocumentViewing : public DocumentArchiveFixture {
protected:
    void SetUp() override
    {
        DocumentArchiveFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses Db.
        if (IsSkipped()) return;
        Set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        Set->LinkType = AdcTet_Location;
        Set->PRJID = QStringLiteral("PRJ001");
        Set->INVID = QStringLiteral("1");
        TQuarvoDocumentStore store(*Db);
        store.ReadDocumentsOfObject(*Set, nullptr, nullptr);
        std::vector<TADCNewDocument> docs;
        docs.push_back(
            Document(QStringLiteral("Note"), QStringLiteral("RTF"),
                     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Core loss at \\b 4 m\\b0 .\\par}"));
        docs.push_back(Document(QStringLiteral("Photo"), QStringLiteral("PNG"), QByteArray(32, 'p')));
        // The type holds a path part, a space and capitals on purpose. The view copy test expects
        // the ending .shx from it.
        docs.push_back(Document(QStringLiteral("Tool"), QStringLiteral("../SH x"), "#!/bin/sh\necho\n"));
        docs.push_back(Document(QStringLiteral("See the note"), QStringLiteral("ADCL"), {}));
        // A link carries no bytes of its own; ADC_FILE names the document it leads to, here the
        // note added first.
        docs.back().Item->SetADC_FILE(QStringLiteral("note.rtf"));
        store.AddDocuments(*Set, docs);
        // Starts again with an empty set, so the tests see the items as read from the database and
        // not the ones just built in memory.
        Set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        Set->LinkType = AdcTet_Location;
        Set->PRJID = QStringLiteral("PRJ001");
        Set->INVID = QStringLiteral("1");
        store.ReadDocumentsOfObject(*Set, nullptr, nullptr);
        ASSERT_EQ(Set->DocumentCount(), 4);
    }
    // Returns the first item of that name, or null. The set keeps the item, so the pointer is good
    // only while Set is.
    TYClass_DocumentItem* Named(const QString& Name) const
    {
        for (int i = 0; i < Set->DocumentCount(); ++i)
            if (Set->Document(i)->ADC_NAME() == Name) return Set->Document(i);
        return nullptr;
    }
    // Looks at every second row and column, a quarter of the pixels. A picture of 64 by 48 drawn
    // at its own size gives 32 * 24 = 768 samples.
    static int CountPixels(const QImage& Image, const std::function<bool(QColor)>& Test)
    {
        int n = 0;
        for (int y = 0; y < Image.height(); y += 2)
            for (int x = 0; x < Image.width(); x += 2)
                n += Test(Image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
    QuarvoPtr<TYClass_DocumentsOfObject> Set;
};

// Uses one preview window for a series of documents, so each step also shows that the state of the
// step before has been cleared away.
TEST_F(DocumentViewing, ThePreviewShowsRtfPicturesAndEditingActiveInTheirPlaces)
{
    TADCPreview preview;
    preview.Initialize();
    QStringList errors;
    // Collects faults raised while previewing, so that the test can assert there were none.
    preview.ShowError = [&](std::exception_ptr) { errors << QStringLiteral("fault"); };
    preview.resize(420, 320);
    preview.show();

    preview.ShowDocument(Named(QStringLiteral("Note")), Db.get(), false, QStringLiteral("Note"));
    EXPECT_TRUE(errors.isEmpty());
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parent
    // window.
    EXPECT_FALSE(preview.FPreviewRichEdit->isHidden());
    EXPECT_TRUE(preview.PaintBoxPreview->isHidden());
    EXPECT_TRUE(preview.FPreviewRichEdit->toPlainText().contains(QStringLiteral("Core loss at 4 m")))
        << preview.FPreviewRichEdit->toPlainText().toStdString();
    EXPECT_EQ(preview.CaptionPanel->text(), QStringLiteral("  Note"));
    preview.ShowDocument(Named(QStringLiteral("Tool")), Db.get(), false, QStringLiteral("Tool"));
    EXPECT_FALSE(preview.BTExplorerPreview->isHidden()) << "a kind of its own program";
    EXPECT_TRUE(preview.FPreviewRichEdit->isHidden());

    // A picture fills the middle; "Document editing active" replaces it.
    TYClass_DocumentItem* photo = Named(QStringLiteral("Photo"));
    // The stored bytes of Photo are 32 letters p and no picture, so a prepared picture is put into
    // the item by hand.
    auto picture = std::make_shared<TADCPicture>();
    picture->Image = QImage(64, 48, QImage::Format_RGB32);
    picture->Image.fill(QColor(200, 40, 40));
    photo->SetPrepared(picture);
    preview.ShowDocument(photo, Db.get(), false, QStringLiteral("Photo"));
    EXPECT_TRUE(preview.FPreviewRichEdit->isHidden());
    QImage shot = preview.PaintBoxPreview->grab().toImage();
    const auto red = [](QColor C) { return C.red() > 150 && C.green() < 90; };
    // The filled red has a lightness of (200 + 40) / 2 = 120 and so does not pass as dark; only
    // the drawn text can raise this count later.
    const auto dark = [](QColor C) { return C.lightness() < 100; };
    EXPECT_GT(CountPixels(shot, red), 100);
    preview.DocumentNowLoadedInDocumentMethod();
    EXPECT_TRUE(preview.FDocumentMethodActive);
    shot = preview.PaintBoxPreview->grab().toImage();
    EXPECT_EQ(CountPixels(shot, red), 0) << "the content is not shown while a method edits it";
    EXPECT_GT(CountPixels(shot, dark), 5) << "the text is drawn";

    // A document open in a method shows no content and offers no program.
    preview.ShowDocument(Named(QStringLiteral("Note")), Db.get(), true, QStringLiteral("Note"));
    EXPECT_TRUE(preview.FPreviewRichEdit->isHidden());
    EXPECT_TRUE(preview.BTExplorerPreview->isHidden());
    EXPECT_EQ(preview.FADCObject, nullptr);
    // The node goes away: the window keeps no pointer to its item.
    preview.ShowDocument(photo, Db.get(), false, QStringLiteral("Photo"));
    preview.YOMEvent_RemoveObject();
    EXPECT_EQ(preview.PaintBoxPreview->Document, nullptr);
    EXPECT_EQ(preview.FADCObject, nullptr);
    // A null item resets the window: the caption returns to its default and the editing state is
    // dropped.
    preview.ShowDocument(nullptr, nullptr, false, QString());
    EXPECT_EQ(preview.CaptionPanel->text(), QStringLiteral("  Preview"));
    EXPECT_FALSE(preview.PaintBoxPreview->EditingActive);
}

TEST_F(DocumentViewing, ALinkShowsTheDocumentItNamesAndAMissingTargetIsReported)
{
    // The methods stay registered beyond the test unless they are removed, hence the matching call
    // at its end.
    RegisterQuarvoDocumentMethods();
    const TADCDisplayHooks saved = ADCDisplayHooks();
    QStringList opened, reports;
    // Reads the file at the moment it would be opened and keeps its first six bytes, so the test
    // can tell which document arrived. If it cannot be read, the address is kept instead.
    ADCDisplayHooks().OpenUrl = [&](const QUrl& Url) {
        QFile file(Url.toLocalFile());
        opened << (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().left(6))
                                                  : Url.toString());
        return true;
    };
    ADCDisplayHooks().Report = [&](const QString& Text) { reports << Text; };
    TYClass_DocumentItem* link = Named(QStringLiteral("See the note"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(DOCUMENTS_ShowDocument(*Db, link->ADCLink_PRJID(), link->ADCLink_INVID(), link->ADC_FILE()));
    EXPECT_EQ(opened, QStringList({"{\\rtf1"})) << "the target's own bytes reach the desktop";
    EXPECT_FALSE(
        DOCUMENTS_ShowDocument(*Db, link->ADCLink_PRJID(), link->ADCLink_INVID(), QStringLiteral("Gone")));
    // The name exists in the set but belongs to the link itself, so it is refused just like the
    // name that is not there.
    EXPECT_FALSE(DOCUMENTS_ShowDocument(*Db, link->ADCLink_PRJID(), link->ADCLink_INVID(),
                                        QStringLiteral("See the note")))
        << "a link never leads to a link";
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Gone")));
    // The hooks refer to local lists of this test, so they have to be replaced before those go out
    // of scope.
    ADCDisplayHooks() = saved;
    UnregisterQuarvoDocumentMethods();
}

// Takes the document with the awkward type and checks the name, the rights and the bytes of its
// view copy.
TEST_F(DocumentViewing, AViewCopyIsOwnerOnlyReadOnlyNeverExecutableAndNamedSafely)
{
    TYClass_DocumentItem* tool = Named(QStringLiteral("Tool"));
    ASSERT_NE(tool, nullptr);
    const QString file = ADC_WriteViewCopy(*Db, *tool);
    const QFileInfo info(file);
    ASSERT_TRUE(info.exists());
    EXPECT_FALSE(info.fileName().contains(QLatin1Char('/')));
    EXPECT_FALSE(info.fileName().contains(QStringLiteral("..")));
    EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".shx"))) << info.fileName().toStdString();
    // The Owner, Group and Other bits are the file's mode; the User ones
    // are what the running user (root, too) may do.
    const QFileDevice::Permissions mode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
        QFileDevice::ExeOther;
    // Compared for equality, so any further right fails the test. The folder around the copy needs
    // all three owner rights, as files are created and replaced in it.
    EXPECT_EQ(info.permissions() & mode, QFileDevice::ReadOwner);
    EXPECT_EQ(QFileInfo(info.absolutePath()).permissions() & mode,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("#!/bin/sh\necho\n"));
    read.close();
    // Written again (a second "Show document"), the read-only copy is replaced.
    EXPECT_EQ(ADC_WriteViewCopy(*Db, *tool), file);
    // Gives the write right back first, since some platforms do not delete a read-only file.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(file);
}

}  // namespace
