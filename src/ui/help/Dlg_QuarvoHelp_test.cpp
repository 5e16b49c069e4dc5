/*
 * Drives the help viewer through its real entry points and checks what the user would see: the
 * selected topic, the page text, the lists, the picture panel and the printed output. The fixture
 * installs a help system over a temporary package folder and routes posted codes to the viewer, so
 * a key press in a form travels through the message receiver to ShowHelpDialog or
 * ToggleHelpDialog. The viewer, the help system, the dialogs and the message receiver are global,
 * so the tests share them and must put them back in order. The history lives in the help system,
 * not in the viewer, and so outlasts a re-created viewer. Much of the viewer's work is deferred to
 * the event loop, which is why many checks wait or process events first.
 */
#include "ui/help/Dlg_QuarvoHelp.h"

#include "core/TY_Resources.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "help/QuarvoHelper.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/help/QuarvoHelpPictures.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>

#include "foundation/testsupport/RecordingActionWindow.h"

#include <gtest/gtest.h>

namespace {

// Built by joining the folder macro from the build with the file name at compile time. Tests work
// on a copy of it, never on this file itself.
const QString kPackage = QStringLiteral(QUARVO_HELP_DIR "/english.qch");

// A form whose help topic is whatever ID the test hands in, which makes it a stand-alone source of
// F1 and CallHelp requests. With -1 it makes the general request instead of asking for a topic.
class HelpForm : public TQuarvoSubForm {
public:
    explicit HelpForm(qint32 ID) : FID(ID) {}
    qint32 GetHelpID() const override { return FID; }
    qint32 FID;
};

// The viewer over a private copy of the built package; the main window's
// codes 83 and 42 go to the viewer as the program binds them.
class HelpViewer : public ::testing::Test {
protected:
    // The package must be in the folder before the helper is created over it. The check on HelpZip
    // stops a test early when the package cannot be opened, since the later checks would then fail
    // for an unrelated reason.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QFile::copy(kPackage, Dir.filePath(QStringLiteral("english.qch"))));
        SetHelpSystem(std::make_unique<TY_QuarvoHelper>(Dir.path()));
        ASSERT_NE(HelpSystem()->HelpZip(), nullptr);
        // Each code is recorded before it is acted on, so Codes also shows a request whose
        // handling goes wrong. The lambda holds the fixture's address and must be removed before
        // the fixture is destroyed.
        SetQuarvoMainFormMessageReceiver([this](int Code, qint64 Param) {
            Codes.append({Code, Param});
            if (Code == 83) ShowHelpDialog(qint32(Param));
            if (Code == 42) ToggleHelpDialog();
        });
    }
    // The order matters. The receiver goes first, so that no late message reaches this fixture or
    // opens another viewer; then the viewer, while the help system whose topics it shows still
    // exists; the help system goes last.
    void TearDown() override
    {
        SetQuarvoMainFormMessageReceiver(nullptr);
        FreeHelpDialog();
        SetHelpSystem(nullptr);
    }
    // Valid only once ShowHelpDialog has created a viewer. Call it anew after each ShowHelpDialog
    // rather than keeping the reference, because that call may replace the viewer.
    static TDlg_QuarvoHelp& Viewer() { return *QuarvoHelpDialog(); }
    // Gives -1 both when there is no viewer and when the viewer has no topic selected, so it can
    // be polled before the first viewer opens.
    static qint32 Shown()
    {
        const TY_QuarvoHelp* topic = QuarvoHelpDialog() ? Viewer().SelectedTopic() : nullptr;
        return topic ? topic->HelpClassID : -1;
    }
    static QString Page() { return Viewer().FdxREC->toPlainText(); }
    // The wait runs the event loop, which the viewer's poll timer needs to notice the end of the
    // search; a plain sleep would never see it finish.
    void Finish() { QTRY_VERIFY_WITH_TIMEOUT(!Viewer().InFullTextSearch(), 4000); }

    QTemporaryDir Dir;
    QList<QPair<int, qint64>> Codes;
};

}  // namespace

TEST_F(HelpViewer, EntryRulesFollowTheHistory)
{
    HelpForm form(576);
    form.show();
    QTest::keyClick(&form, Qt::Key_F1);
    // The key press only posts the request, so the viewer appears once the event loop has
    // delivered it.
    QTRY_VERIFY(QuarvoHelpDialog());
    ASSERT_FALSE(Codes.isEmpty());
    EXPECT_EQ(Codes.first(), (QPair<int, qint64>(83, 576)));
    EXPECT_EQ(Shown(), 576);
    EXPECT_TRUE(Page().contains(QStringLiteral("Deletes a user's database connection")))
        << Page().toStdString();

    // View 1062, go back, close: the generic request reopens 1062.
    ShowHelpDialog(1062);
    // Going back moves the position in the history but removes nothing: the entries stay 576,
    // 1062, and 1062 is still the one recorded last. That is why the general request below shows
    // 1062 and not the 576 that was on screen at closing.
    Viewer().TB_Prev->click();
    EXPECT_EQ(Shown(), 576);
    Viewer().TB_Close->click();
    EXPECT_FALSE(Viewer().isVisible());
    HelpForm general(-1);
    general.CallHelp();
    QTRY_COMPARE(Shown(), 1062);

    // 0 and an ID the table lacks select the root, not the last topic.
    for (qint32 id : {0, 999999}) {
        ShowHelpDialog(id);
        // 56 is both the root's ID and the request for the topic recorded last. On the first pass
        // the last record is 1062, so showing 56 proves that 0 was taken as an unknown topic and
        // not as the general request.
        EXPECT_EQ(Shown(), 56) << id;
    }
    // An invisible topic: nothing selected and an empty page.
    const TY_QuarvoHelp* hidden = nullptr;
    // ForEach has no early exit here, so the test on hidden keeps the first match while the walk
    // goes on.
    HelpSystem()->HelpRoot().ForEach([&](TY_QuarvoHelp* T) {
        if (!hidden && !T->Reachable()) hidden = T;
    });
    ASSERT_NE(hidden, nullptr);
    ShowHelpDialog(hidden->HelpClassID);
    EXPECT_EQ(Shown(), -1);
    EXPECT_TRUE(Page().isEmpty());
}

TEST_F(HelpViewer, WithoutAnInstalledHelpAMessageSaysSoAndNoViewerOpens)
{
    RecordingDialogs dialogs;
    SetQuarvoDialogs(&dialogs);
    // Replaces the helper from SetUp by one without a folder, and so without a package.
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(QString()));
    ShowHelpDialog(576);
    // Taken back before the assertions: a failing ASSERT leaves the function at once, and the
    // global pointer would then refer to a destroyed local object.
    SetQuarvoDialogs(nullptr);
    EXPECT_EQ(QuarvoHelpDialog(), nullptr);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Help|2|The help is not yet (fully) installed.")))
        << dialogs.Shown[0].toStdString();
}

TEST_F(HelpViewer, ARefusedUpdateSaysWhyAndTheHelpStays)
{
    // An update server that answers no one (a closed port) and a key.
    HelpSystem()->UpdateServer = QStringLiteral("http://127.0.0.1:1/");
    HelpSystem()->TestPublicKey = QStringLiteral("RWQAAAAAAAAAAAABAgMEBQYHCAkKCwwNDg8QERITFBUWFxgZGhscHR4f");
    // The server and the key are set before the viewer opens, as its update button is expected to
    // be enabled from the start.
    ASSERT_TRUE(HelpSystem()->CanUpdate());
    ShowHelpDialog(576);
    ASSERT_TRUE(Viewer().TB_Update->isEnabled());
    RecordingDialogs dialogs;
    SetQuarvoDialogs(&dialogs);
    dialogs.Answer = mrNo;
    Viewer().TB_Update->click();
    ASSERT_EQ(dialogs.Shown.size(), 1) << "no: only the question";
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Online update|")))
        << dialogs.Shown[0].toStdString();
    dialogs.Answer = mrYes;
    Viewer().TB_Update->click();
    SetQuarvoDialogs(nullptr);
    // Three in total: the question answered with no, the question answered with yes, and the
    // message about the failed transfer.
    ASSERT_EQ(dialogs.Shown.size(), 3);
    // The refusal, then the transfer's own message naming the address.
    EXPECT_TRUE(dialogs.Shown[2].startsWith(
        QStringLiteral("Online update|1|The help package could not be downloaded.\n")))
        << dialogs.Shown[2].toStdString();
    EXPECT_TRUE(dialogs.Shown[2].contains(QStringLiteral("127.0.0.1:1/help/90/english.qch")))
        << dialogs.Shown[2].toStdString();
    // A failed download must leave the open package usable, so both the selection and the page
    // text are compared with the state before the update.
    EXPECT_EQ(Shown(), 576);
    EXPECT_TRUE(Page().contains(QStringLiteral("Deletes a user's database connection")));
}

TEST_F(HelpViewer, APackageThatCannotBeOpenedAnyMoreShowsTheMissingPageText)
{
    ShowHelpDialog(576);
    // Shows that the page can be read at first, so the missing text below comes from the change of
    // language.
    ASSERT_TRUE(Page().contains(QStringLiteral("Deletes")));
    // A German interface has no package here, and its folder holds no pages.
    SetCurrentResourceLanguage(ystr_german);
    HelpSystem()->CheckCurrentHelpZip();
    Viewer().TryGoToHelpID(1062, true);
    // The language is global, so it is set back before the checks, where a failure could leave the
    // function early.
    SetCurrentResourceLanguage(ystr_english);
    EXPECT_EQ(HelpSystem()->HelpZip(), nullptr);
    // The tree does not depend on the package being open: the topic is selected although its page
    // is missing.
    EXPECT_EQ(Shown(), 1062);
    EXPECT_TRUE(Page().contains(GetResString(3657))) << Page().toStdString();
}

TEST_F(HelpViewer, WithAnEmptyHistoryTheGeneralRequestShowsTheRoot)
{
    // SetUp made a new helper, so nothing has been recorded yet. The request for the last topic
    // then has no entry to use and falls back to the root.
    ShowHelpDialog(56);
    EXPECT_EQ(Shown(), 56);
    EXPECT_TRUE(Page().startsWith(QStringLiteral("Quarvo Help")));
}

TEST_F(HelpViewer, AltF1TogglesEscHidesAndTheStateSurvives)
{
    HelpForm form(576);
    form.show();
    QTest::keyClick(&form, Qt::Key_F1, Qt::AltModifier);
    QTRY_VERIFY(QuarvoHelpDialog() && Viewer().isVisible());
    EXPECT_EQ(Codes.first().first, 42);
    ToggleHelpDialog();
    EXPECT_FALSE(Viewer().isVisible());
    ToggleHelpDialog();
    EXPECT_TRUE(Viewer().isVisible());

    ShowHelpDialog(1062);
    const int entries = HelpSystem()->HelpHistory().Count();
    // F1 in the viewer itself: the same viewer on the same topic, nothing posted.
    Codes.clear();
    TDlg_QuarvoHelp* before = QuarvoHelpDialog();
    QTest::keyClick(Viewer().HelpTV, Qt::Key_F1);
    // Delivers whatever the key press may have posted. Without this, Codes would be empty even if
    // a request were still waiting in the queue.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Codes.isEmpty());
    EXPECT_EQ(QuarvoHelpDialog(), before);
    EXPECT_EQ(Shown(), 1062);
    QTest::keyClick(&Viewer(), Qt::Key_Escape);
    EXPECT_FALSE(Viewer().isVisible());
    // Neither F1 inside the viewer nor hiding it may add an entry to the history.
    EXPECT_EQ(HelpSystem()->HelpHistory().Count(), entries);

    // The index text is carried into the next viewer, which shows it filtered.
    Viewer().EDSearchIndex->setText(QStringLiteral("connection"));
    // Kept in a local because the next ShowHelpDialog replaces the viewer and its list. The check
    // that it is above zero keeps the comparison from passing on two empty lists.
    const int filtered = Viewer().LVIndex->count();
    ShowHelpDialog(576);
    EXPECT_EQ(Viewer().EDSearchIndex->text(), QStringLiteral("connection"));
    EXPECT_EQ(Viewer().LVIndex->count(), filtered);
    EXPECT_GT(filtered, 0);
}

TEST_F(HelpViewer, TheIndexIsInCollatedOrderWithTiesByID)
{
    ShowHelpDialog(56);
    Viewer().EDSearchIndex->setText(QStringLiteral("properties"));
    QListWidget& list = *Viewer().LVIndex;
    // At least two entries are needed, or the loop over neighbours would check nothing.
    ASSERT_GT(list.count(), 1);
    QCollator collator;
    for (int i = 1; i < list.count(); ++i) {
        const int c = collator.compare(list.item(i - 1)->text(), list.item(i)->text());
        EXPECT_LE(c, 0) << i;
        // Entries with the same text are ordered by topic ID, which the items carry under UserRole
        // + 1. The comparison is strict, so a topic listed twice in a row fails too.
        if (c == 0)
            EXPECT_LT(list.item(i - 1)->data(Qt::UserRole + 1).toInt(),
                      list.item(i)->data(Qt::UserRole + 1).toInt());
    }
    // Raises the list's signal directly, which takes the same path as a mouse click without
    // needing a position.
    list.itemClicked(list.item(0));
    EXPECT_EQ(Shown(), list.item(0)->data(Qt::UserRole + 1).toInt());

    // The tree and the lists show the topics' pictures of the property images:
    // "Databases" (569) has picture 146.
    const auto image = [](const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); };
    // Icons cannot be compared with each other, so both are rendered at 16 x 16 and compared as
    // images.
    const QImage databases = image(QuarvoImages(qil_PropertiesMasked).Icon(146));
    ASSERT_FALSE(databases.isNull());
    const QTreeWidgetItem* node = Viewer().HelpTV->topLevelItem(0)->child(0);
    ASSERT_EQ(node->data(0, Qt::UserRole + 1).toInt(), 569);
    EXPECT_EQ(image(node->icon(0)), databases);
    for (int i = 0; i < list.count(); ++i)
        EXPECT_FALSE(list.item(i)->icon().isNull()) << list.item(i)->text().toStdString();
}

TEST_F(HelpViewer, LinksJumpAfterTheClickAndDropTheForwardPart)
{
    ShowHelpDialog(56);
    ShowHelpDialog(576);
    ShowHelpDialog(1062);
    // The history holds 56, 576, 1062. Going back leaves the position on 576 with 1062 ahead,
    // which is the forward part the link must drop.
    Viewer().TB_Prev->click();
    ASSERT_EQ(Shown(), 576);
    EXPECT_TRUE(Viewer().TB_Next->isEnabled());
    emit Viewer().FdxREC->anchorClicked(QUrl(QStringLiteral("571")));
    EXPECT_EQ(Shown(), 576) << "the jump waits for the click to end";
    // The link text is the ID of the target topic. Once the event loop runs, the jump records 571
    // after 576, and 1062 is gone, so there is nothing left to go forward to.
    QTRY_COMPARE(Shown(), 571);
    EXPECT_FALSE(Viewer().TB_Next->isEnabled()) << "the link dropped the forward entries";
    EXPECT_TRUE(Viewer().TB_Prev->isEnabled());
    // A target that is no number does nothing.
    emit Viewer().FdxREC->anchorClicked(QUrl(QStringLiteral("abc")));
    // Gives a deferred jump the chance to happen, so the unchanged topic below means that none was
    // scheduled.
    QApplication::processEvents();
    EXPECT_EQ(Shown(), 571);
}

TEST_F(HelpViewer, TheRecentTopicsMenuHoldsTenWithoutTheNewest)
{
    ShowHelpDialog(56);
    // A single entry is the newest one, which the menu leaves out, so there is nothing to offer.
    EXPECT_FALSE(Viewer().BTThemeHist->isEnabled());
    QList<qint32> ids;
    HelpSystem()->HelpRoot().ForEach([&](TY_QuarvoHelp* T) {
        if (T->Reachable() && ids.size() < 14) ids.append(T->HelpClassID);
    });
    for (qint32 id : ids)
        Viewer().TryGoToHelpID(id, true);
    EXPECT_TRUE(Viewer().BTThemeHist->isEnabled());
    Viewer().MenuThemeHistPopup();
    const QList<QAction*> items = Viewer().MenuThemeHist->actions();
    ASSERT_EQ(items.size(), 10);
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), QStringLiteral("Hist%1").arg(i));
        // Newest first, without the topic shown now. With 14 IDs, item 0 is ids[12] and item 9 is
        // ids[3]; the older ones do not fit.
        EXPECT_EQ(items[i]->data().toInt(), ids[ids.size() - 2 - i]);
    }
    const int entries = HelpSystem()->HelpHistory().Count();
    items[3]->trigger();
    // Item 3 is ids[14 - 2 - 3] = ids[9], the same as ids[size - 5].
    EXPECT_EQ(Shown(), ids[ids.size() - 5]);
    EXPECT_EQ(HelpSystem()->HelpHistory().Count(), entries) << "the menu records nothing";
}

TEST_F(HelpViewer, FullTextSearchReportsNoHitsOrHighlightsWholeWords)
{
    ShowHelpDialog(56);
    TDlg_QuarvoHelp& v = Viewer();
    v.EdSearchRTF->setText(QStringLiteral("Zzqx"));
    v.BTSearchRTFStart->click();
    Finish();
    EXPECT_EQ(v.LVRTF->count(), 0);
    EXPECT_EQ(v.BTSearchRTFStart->text(), QStringLiteral("Start"));
    EXPECT_TRUE(Page().contains(QStringLiteral("No results for the item 'Zzqx' could be found.")))
        << Page().toStdString();

    v.EdSearchRTF->setText(QStringLiteral("Layer"));
    v.BTSearchRTFStart->click();
    // A topic asked for meanwhile is shown in the searching viewer.
    TDlg_QuarvoHelp* searching = &v;
    // The search may already be over at this point, so the check applies only while it runs.
    // Normally ShowHelpDialog re-creates the viewer; during a search it must keep it, or the
    // search and its results would be lost.
    if (v.InFullTextSearch()) {
        ShowHelpDialog(576);
        EXPECT_EQ(QuarvoHelpDialog(), searching);
    }
    Finish();
    ASSERT_GT(v.LVRTF->count(), 0);
    // The end of the search selects the first hit and shows it, even though another topic was
    // asked for in between.
    EXPECT_EQ(v.LVRTF->currentRow(), 0);
    EXPECT_EQ(Shown(), v.LVRTF->item(0)->data(Qt::UserRole + 1).toInt());
    // Exactly the whole words are on yellow.
    int marked = 0;
    const QRegularExpression word(QStringLiteral("\\bLayer\\b"), QRegularExpression::CaseInsensitiveOption);
    for (QTextBlock b = v.FdxREC->document()->begin(); b.isValid(); b = b.next()) {
        QString highlighted;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // A yellow fragment must consist of the word alone, so a highlight that takes in a
            // neighbouring character fails here.
            if (f.charFormat().background().color() == QColor(0xFF, 0xFF, 0x00)) {
                EXPECT_EQ(f.text().compare(QStringLiteral("Layer"), Qt::CaseInsensitive), 0)
                    << f.text().toStdString();
                ++marked;
            }
        }
        // Fragments add one and whole words found in the block's text subtract one. A block with
        // two occurrences gives +2 - 2 = 0, so a word left unmarked makes the sum negative and a
        // surplus mark makes it positive.
        marked -= int(b.text().count(word));
    }
    EXPECT_EQ(marked, 0) << "every whole-word occurrence, and nothing else";
    // Keeps the zero above from being reached on a page without the word.
    EXPECT_GT(Page().count(word), 0);
}

TEST_F(HelpViewer, PicturePanelSidesAndSplitterRange)
{
    ShowHelpDialog(56);
    TDlg_QuarvoHelp& v = Viewer();
    v.resize(1600, 1000);
    // The new size must have passed through the layout before the picture is placed, as the
    // panel's limit depends on the splitter's width.
    QApplication::processEvents();
    v.SetClassImage(QImage(200, 600, QImage::Format_RGB32));
    EXPECT_EQ(v.ImageSplitter->orientation(), Qt::Horizontal) << "a tall picture goes left";
    // The picture's width of 200 plus 16 gives 216. For the wide picture below, the same sum is
    // made with its height.
    EXPECT_EQ(v.ImageSplitter->sizes().value(0), 216);
    EXPECT_EQ(v.MaxSplitterSize, 216);
    v.resize(450, 1000);
    QApplication::processEvents();
    // Confirms that the window really became narrow enough for the limit of half the width to
    // apply; otherwise the next check would prove nothing.
    ASSERT_LT(v.ImageSplitter->width() / 2, 216);
    EXPECT_EQ(v.ImageSplitter->sizes().value(0), v.ImageSplitter->width() / 2) << "cut to half the panel";

    v.resize(1600, 1000);
    QApplication::processEvents();
    v.SetClassImage(QImage(600, 200, QImage::Format_RGB32));
    EXPECT_EQ(v.ImageSplitter->orientation(), Qt::Vertical) << "a wide picture goes on top";
    EXPECT_EQ(v.ImageSplitter->sizes().value(0), 216);
    // Both ends are allowed: 72 and 216 pass, while one pixel less or more is refused.
    for (auto [size, ok] : {std::pair{216, true}, {72, true}, {71, false}, {217, false}})
        EXPECT_EQ(v.ImageSplitterCanResize(size), ok) << size;
    v.SetClassImage(QImage());
    EXPECT_FALSE(v.CtlClassPanel->isVisible());
}

TEST_F(HelpViewer, ATopicWithARegisteredWindowShowsItsPicture)
{
    // Topic 1062 documents the connection window in mode 2.
    qint32 mode = -1;
    // The factory receives the mode of the topic and returns a widget of 500 x 200 to be pictured.
    // It writes to the local variable mode, so it must be unregistered before the test ends.
    RegisterHelpPicture(QStringLiteral("TMethDatabaseCreateConnection"), {[&](qint32 Mode) {
                                                                              mode = Mode;
                                                                              auto w =
                                                                                  std::make_unique<QWidget>();
                                                                              w->resize(500, 200);
                                                                              return w;
                                                                          },
                                                                          false});
    ShowHelpDialog(1062);
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(Viewer().CtlClassPanel->isVisible());
    EXPECT_EQ(Viewer().ImageSplitter->orientation(), Qt::Vertical);
    // The window is wider than tall, so its picture goes on top, with 200 + 16 = 216 as the
    // largest height.
    EXPECT_EQ(Viewer().MaxSplitterSize, 216);
    Viewer().TryGoToHelpID(56, true);
    EXPECT_FALSE(Viewer().CtlClassPanel->isVisible()) << "the root documents no window";
    UnregisterHelpPicture(QStringLiteral("TMethDatabaseCreateConnection"));
}

TEST_F(HelpViewer, ThePageReadsOnlyThePackage)
{
    ShowHelpDialog(56);
    TQuarvoHelpBrowser& b = *Viewer().FdxREC;
    const QString ns = HelpSystem()->HelpZip()->Namespace();
    // The counterpart to the refusals below: an address inside the open package must give data, or
    // a loader that returns nothing at all would pass.
    EXPECT_FALSE(b.loadResource(QTextDocument::HtmlResource,
                                QUrl(QStringLiteral("qthelp://%1/quarvo/ENGLISH/H0000000056.html").arg(ns)))
                     .isNull());
    // Covers local files as address and as bare path, the network, a valid page path under another
    // namespace, and a relative path that climbs out of the folder.
    for (const char* url : {"file:///etc/passwd", "/etc/passwd", "http://example.org/x.png",
                            "qthelp://other.namespace/quarvo/ENGLISH/H0000000056.html", "../../etc/passwd"})
        EXPECT_TRUE(b.loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(url))).isNull())
            << url;
}

TEST_F(HelpViewer, APrintedTopicHasItsHeadingBeforeThePageAndTheMargins)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    ShowHelpDialog(3143);
    ASSERT_EQ(Shown(), 3143);
    const QString extended = Viewer().SelectedTopic()->GetExtendedHelpClassName();
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("page.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    Viewer().PrintHelpRichEdit(printer);

    QProcess text;
    // The final dash sends the text to standard output, where it is read without a second file.
    text.start(pdftotext,
               {QStringLiteral("-layout"), out.filePath(QStringLiteral("page.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(4000));
    // Ligatures come back as one character.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput())
                                .replace(QChar(0xFB01), QStringLiteral("fi"))
                                .replace(QChar(0xFB02), QStringLiteral("fl"))
                                .simplified();
    // White space is collapsed on both sides, so line breaks in the print do not matter. A text
    // that is not found gives -1 and fails its comparison, so the three checks prove presence as
    // well as order.
    const qsizetype title = printed.indexOf(extended);
    const qsizetype heading = printed.indexOf(QStringLiteral("Quarvo - Help"));
    const qsizetype body = printed.indexOf(Page().section(QLatin1Char('\n'), 1, -1).simplified().left(20));
    EXPECT_GE(title, 0) << printed.toStdString();
    EXPECT_GT(heading, title);
    EXPECT_GT(body, heading);

    QProcess info;
    info.start(pdfinfo, {QStringLiteral("-box"), out.filePath(QStringLiteral("page.pdf"))});
    ASSERT_TRUE(info.waitForFinished(4000));
    const QString boxes = QString::fromUtf8(info.readAllStandardOutput());
    // A4 is about 595.28 x 841.89 points; the pattern accepts 841 and 842, with or without
    // decimals.
    EXPECT_TRUE(boxes.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << boxes.toStdString();
    // The text starts right of the 25 mm left margin and below the 25 mm top one.
    QProcess bbox;
    bbox.start(pdftotext,
               {QStringLiteral("-bbox"), out.filePath(QStringLiteral("page.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(bbox.waitForFinished(4000));
    const QString words = QString::fromUtf8(bbox.readAllStandardOutput());
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\""));
    // The start values lie beyond any page, so the first word replaces them. If no word is found,
    // minX stays at 1e9 and fails its upper limit.
    double minX = 1e9, minY = 1e9, maxX = 0;
    for (auto it = box.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        minX = std::min(minX, m.captured(1).toDouble());
        minY = std::min(minY, m.captured(2).toDouble());
        maxX = std::max(maxX, m.captured(3).toDouble());
    }
    // PDF units are 1/72 inch and an inch is 25.4 mm. The 25 mm margin is thus 70.87 points, and
    // minX must lie between 69.87 and 73.87. On the right, 595.28 - 56.69 + 1 allows text up to
    // 539.59.
    const double mm = 72.0 / 25.4;
    EXPECT_GE(minX, 25 * mm - 1);
    EXPECT_LE(minX, 25 * mm + 3) << "the page starts at the left margin";
    EXPECT_GE(minY, 25 * mm - 1);
    EXPECT_LE(maxX, 595.28 - 20 * mm + 1);
}

TEST_F(HelpViewer, AChapterPrintsEveryPageOfItsTopics)
{
    ShowHelpDialog(571);
    QTemporaryDir out;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("chapter.pdf")));
    // Must exist before PrintChapter runs, as it records the progress window's calls.
    RecordingActionWindow window;
    Viewer().PrintChapter(printer);
    EXPECT_GT(QFileInfo(out.filePath(QStringLiteral("chapter.pdf"))).size(), 0);
    EXPECT_EQ(Shown(), 571) << "the chapter's topic is shown again";
    // Under the progress window, one step per topic.
    EXPECT_EQ(window.Captions, QList<quint32>{1704});
    EXPECT_EQ(window.LastOptions, ydaOpt_AllowCancel);
    EXPECT_GE(window.Texts.size(), 1);
    // The maximum is one more than the number of topic texts, so the bar is not yet full at the
    // last topic.
    EXPECT_EQ(window.LastMax, int(window.Texts.size()) + 1);
    // Each started progress window must also be stopped, or it would stay open after the print.
    EXPECT_EQ(window.Starts, window.Stops);
    // A cancel after the first topic prints nothing.
    QPrinter second;
    second.setOutputFormat(QPrinter::PdfFormat);
    second.setOutputFileName(out.filePath(QStringLiteral("cancelled.pdf")));
    // Cleared so that the count below belongs to the cancelled run alone.
    window.Texts.clear();
    window.CancelAfter = 1;
    Viewer().PrintChapter(second);
    EXPECT_EQ(window.Texts.size(), 1);
    // No file at all, not merely an empty one: the output may be opened only after the topics have
    // been gathered without a cancel.
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("cancelled.pdf"))));
    EXPECT_EQ(Shown(), 571);
}

// ---- Pictures for a person to look at (the screenshot run) -----------------------------------------

namespace {
// Runs the same fixture only when a screenshot folder is set. The skip comes before the base
// SetUp, yet TearDown still follows, so it has to work with no viewer and no help system
// installed.
class HelpScreenshots : public HelpViewer {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        HelpViewer::SetUp();
    }
};
}  // namespace

// Saves four states of one viewer for viewing by eye: with a picture, with a filtered index, with
// search hits and with a chapter topic. It compares nothing itself.
TEST_F(HelpScreenshots, Viewer)
{
    ShowHelpDialog(56);
    Viewer().resize(1200, 760);
    QImage picture(420, 260, QImage::Format_RGB32);
    picture.fill(QColor(200, 210, 230));
    Viewer().SetClassImage(picture);
    WidgetTest::SaveScreenshot(&Viewer(), QStringLiteral("help-viewer"));
    // Hides the picture panel again, so the remaining screenshots show the page at full height.
    Viewer().SetClassImage(QImage());
    Viewer().EDSearchIndex->setText(QStringLiteral("database"));
    WidgetTest::SaveScreenshot(&Viewer(), QStringLiteral("help-viewer-index"));
    Viewer().PNSearch->setCurrentWidget(Viewer().PageSearchRTF);
    Viewer().EdSearchRTF->setText(QStringLiteral("Layer"));
    Viewer().BTSearchRTFStart->click();
    // Without this wait the screenshot would catch the search while it is still running, before
    // the hits are listed.
    Finish();
    WidgetTest::SaveScreenshot(&Viewer(), QStringLiteral("help-viewer-search"));
    Viewer().PNSearch->setCurrentWidget(Viewer().PageSearchTheme);
    Viewer().TryGoToHelpID(569, true);
    WidgetTest::SaveScreenshot(&Viewer(), QStringLiteral("help-viewer-chapter"));
}
