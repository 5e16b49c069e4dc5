// The document manager's windows for a person to look at, written under
// Xvfb into the build tree's screenshots/ (skipped elsewhere).
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/documents/PhotoDescriptionTestSupport.h"
#include "ui/documents/Quarvo_DocumentMethods.h"
#include "ui/documents/Quarvo_DocumentPreview.h"
#include "ui/documents/TADCMan.h"
#include "ui/documents/TDLG_ADC_EditAliasNames.h"
#include "ui/documents/TDlgAddADC.h"
#include "ui/documents/TMETH_RTFEditor.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include <QTableWidget>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace DocumentManagerTest;

// Fills the test archive with a photo in a folder, a text note and a PDF report, and opens the
// manager on the location they belong to. The tests bring a window into the state worth seeing and
// save it, with assertions where an empty picture would otherwise pass unnoticed.
class DocumentManagerScreenshots : public DocumentArchiveFixture {
protected:
    void SetUp() override
    {
        // Asked before the base fixture does its work, so a run without a screenshot folder sets
        // up nothing.
        if (WidgetTest::ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "SKIPPED: screenshots are taken under Xvfb";
        DocumentArchiveFixture::SetUp();
        // A skip inside the base class returns from the base SetUp alone, so the state has to be
        // asked here before the database is used.
        if (IsSkipped()) return;
        // A photo of core boxes, drawn, in "Photos"; a note at the root.
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(QColor(196, 170, 120));
        QPainter painter(&photo);
        for (int box = 0; box < 4; ++box)
            painter.fillRect(40, 40 + box * 108, 560, 80, QColor(120 + box * 25, 96, 64));
        // Painting has to be finished before the image is encoded.
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = QStringLiteral("PRJ001");
        set->INVID = QStringLiteral("PRJ0010012BHR000");
        TQuarvoDocumentStore store(*Db);
        store.ReadDocumentsOfObject(*set, nullptr, nullptr);
        // The folder's finder ID tells Document() where the photo belongs; the note and the report
        // are made without one.
        const QString photos = set->DocumentStructure()->GetADCFinderID(
            set->DocumentStructure()->AddFolder(nullptr, QStringLiteral("Photos")));
        std::vector<TADCNewDocument> docs;
        docs.push_back(Document(QStringLiteral("Core boxes"), QStringLiteral("PNG"), png, photos));
        docs.push_back(Document(QStringLiteral("Site note"), QStringLiteral("TXT"), QByteArray(2048, 'n')));
        docs.push_back(Document(QStringLiteral("Drilling report"), QStringLiteral("PDF"), ReportPdf()));
        Ids = store.AddDocuments(*set, docs);
        // The registration is made through free functions and not held by the fixture, so TearDown
        // has to undo it.
        RegisterQuarvoDocumentPreviewers();
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a skipped SetUp too, so this call also happens when
        // nothing was registered.
        UnregisterQuarvoDocumentPreviewers();
        DocumentArchiveFixture::TearDown();
    }
    // A one-page report drawn into a PDF.
    static QByteArray ReportPdf()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter(&writer);
        const QRect page = painter.viewport();
        painter.fillRect(QRect(0, 0, page.width(), 60), QColor(30, 60, 140));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(24);
        painter.setFont(font);
        painter.drawText(QRect(20, 0, page.width(), 60), Qt::AlignVCenter,
                         QStringLiteral("Drilling report BH 12"));
        painter.setPen(Qt::black);
        for (int row = 0; row < 12; ++row)
            painter.drawRect(40, 100 + row * 40, page.width() - 80, 40);
        // Twelve rows of 40 starting at y = 100 end at 580, and the filled column of height 480
        // covers the same span.
        painter.fillRect(40, 100, 120, 480, QColor(190, 150, 90));
        return bytes;
    }
    std::unique_ptr<TADCMan> Open()
    {
        auto man = std::make_unique<TADCMan>();
        man->Initialize();
        // A message box would hold up an unattended run; an error becomes a test failure instead.
        man->ShowError = [](std::exception_ptr) { ADD_FAILURE() << "error dialog"; };
        man->SetPrimaryParams(QStringLiteral("PRJ001"), QStringLiteral("PRJ0010012BHR000"), Db.get(), nullptr,
                              QStringLiteral("Demo 1"), AdcTet_Location, false);
        // The window is loaded without being shown. With the flag cleared, a later show() does not
        // load a second time and replace the tree.
        man->FirstActivate = false;
        man->LoadData();
        return man;
    }
    static QTreeWidgetItem* Find(const TADCMan& Man, const QString& Text)
    {
        // The first item in tree order with exactly this text wins, null if there is none. The
        // pointer holds until the tree is built again.
        for (QTreeWidgetItemIterator it(Man.DocTreeView); *it; ++it)
            if ((*it)->text(0) == Text) return *it;
        return nullptr;
    }
    QList<qint32> Ids;
    ScriptedDialogs Dialogs;
};

TEST_F(DocumentManagerScreenshots, TheManagerWithAPhotoOnThePreviewPage)
{
    auto man = Open();
    man->SelectItem(Find(*man, QStringLiteral("Core boxes")));
    // The picture is prepared only while page 1 is the current one, so the page is turned before
    // the refresh.
    man->PreviewPage->setCurrentIndex(1);
    man->RefreshPreview();
    ASSERT_FALSE(man->PreviewMonitor->Picture().isNull())
        << man->SelectedItem()->text(0).toStdString() << " " << man->PreviewInfo->text().toStdString();
    WidgetTest::SaveScreenshot(man.get(), QStringLiteral("document-manager"));
    // The picture fills the panel as far as its sides allow.
    const QRectF r = man->PreviewMonitor->PictureRect();
    // With the proportions kept, at least one side has to reach the panel's edge: a 640 x 480
    // photo in a 500 x 300 panel is drawn 400 x 300, so the height fits.
    EXPECT_TRUE(qAbs(r.width() - man->PreviewMonitor->width()) < 1 ||
                qAbs(r.height() - man->PreviewMonitor->height()) < 1);
    man->PreviewPage->setCurrentIndex(0);
    // For a folder, page 0 shows the list of its entries in place of a document's details.
    man->SelectItem(Find(*man, QStringLiteral("Documents")));
    WidgetTest::SaveScreenshot(man.get(), QStringLiteral("document-manager-folder"));
}

TEST_F(DocumentManagerScreenshots, ThePhotoDescribedInItsMask)
{
    TPhotoDescriptionType photo;
    // Installed before the document that names the type in ADC_DESC is stored and opened.
    photo.Install(Link());
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = QStringLiteral("PRJ001");
    set->INVID = QStringLiteral("PRJ0010012BHR000");
    TQuarvoDocumentStore store(*Db);
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    std::vector<TADCNewDocument> docs;
    docs.push_back(Document(QStringLiteral("Core box 3"), QStringLiteral("TXT"), "box"));
    docs.front().Item->SetADC_DESC(QStringLiteral("TPHOTO"));
    store.AddDocuments(*set, docs);
    {
        // The inner scope destroys the manager, and with it the description editor, before the
        // type is removed below.
        auto man = Open();
        photo.Attach(*man);
        man->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(man.get()));
        man->SelectItem(Find(*man, QStringLiteral("Core box 3")));
        // Turning to page 2 builds the description editor; there are no fields to find before
        // that.
        man->PreviewPage->setCurrentIndex(2);
        ASSERT_NE(TPhotoDescriptionType::Field(*man, "TOPIC"), nullptr);
        TPhotoDescriptionType::Field(*man, "TOPIC")
            ->setText(QStringLiteral("Core boxes 3 and 4, 12.0-15.5 m"));
        TPhotoDescriptionType::Field(*man, "SHOT")->setText(QStringLiteral("14.03.2026"));
        WidgetTest::SaveScreenshot(man.get(), QStringLiteral("document-description"));
        // Leaving page 2 with changed fields asks whether to save, so the answer must be in place
        // before the page is turned.
        Dialogs.Answers = {mrNo};
        man->PreviewPage->setCurrentIndex(0);
    }
    photo.Remove(Link());
}

TEST_F(DocumentManagerScreenshots, TheRtfEditorWithTwoNotes)
{
    TQuarvoDocumentStore store(*Db);
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = QStringLiteral("PRJ001");
    set->INVID = QStringLiteral("PRJ0010012BHR000");
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    std::vector<TADCNewDocument> docs;
    // The first note holds a centred bold heading, italic and coloured words and a bullet
    // paragraph, so the picture shows how each of these is drawn.
    docs.push_back(
        Document(QStringLiteral("Drilling notes"), QStringLiteral("RTF"),
                 "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red180\\green30\\blue30;}"
                 "\\pard\\qc\\f0\\fs32{\\b BH 12 \\endash  drilling notes}\\par"
                 "\\pard\\fs20 Casing set to {\\i 6.5 m}; water struck at {\\cf1\\b 4.2 m}.\\par"
                 "{\\pntext\\'95\\tab}Core boxes 1\\endash 4 photographed\\par}"));
    docs.push_back(Document(QStringLiteral("Site note"), QStringLiteral("RTF"),
                            "{\\rtf1\\ansi\\pard Access from the north gate.\\par}"));
    const QList<qint32> ids = store.AddDocuments(*set, docs);
    TMETH_RTFEditor editor;
    editor.Initialize();
    // Whatever database name the editor asks for, it gets the test database.
    editor.FindDatabase = [this](const QString&) { return Db.get(); };
    editor.ShowError = [](std::exception_ptr) { ADD_FAILURE() << "error dialog"; };
    for (qint32 id : {ids.at(1), ids.at(0)})
        editor.ADCLoadDocument(store.ReadDocumentItem(id).get(), nullptr);
    ASSERT_EQ(editor.PageCount(), 2);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    WidgetTest::SaveScreenshot(&editor, QStringLiteral("rtf-editor"));
}

TEST_F(DocumentManagerScreenshots, TheFirstPageOfAPdfFitsThePreview)
{
    auto man = Open();
    man->SelectItem(Find(*man, QStringLiteral("Drilling report")));
    man->PreviewPage->setCurrentIndex(1);
    man->RefreshPreview();
    ASSERT_FALSE(man->PreviewMonitor->Picture().isNull()) << man->PreviewInfo->text().toStdString();
    WidgetTest::SaveScreenshot(man.get(), QStringLiteral("document-manager-pdf"));
    // Measured before and after the resize, because the page has to grow with the panel. A
    // portrait page in a panel that is wide enough is limited by the height, so its height ends up
    // equal to the panel's.
    const QRectF small = man->PreviewMonitor->PictureRect();
    man->resize(1200, 780);
    // The layout passes the new size on to the monitor through events, so the event loop has to
    // run before the rectangle is read again.
    QTest::qWait(100);
    const QRectF large = man->PreviewMonitor->PictureRect();
    EXPECT_GT(large.height(), small.height());
    EXPECT_NEAR(large.height(), man->PreviewMonitor->height(), 1.0);
}

TEST_F(DocumentManagerScreenshots, TheAliasesOfTheDatabase)
{
    auto man = Open();
    // Two saves with 0 as the first value have to end up as two rows and not overwrite each other.
    // They come before the dialog is made, whose grid is counted right after.
    man->Store().SaveAliasRow({0, QStringLiteral("PHOTOS"), QStringLiteral("/srv/site/photos")});
    man->Store().SaveAliasRow({0, QStringLiteral("PLANS"), QStringLiteral("/srv/site/plans")});
    TDLG_ADC_EditAliasNames dialog(*Db, man->Services());
    ASSERT_EQ(dialog.EditGrid->rowCount(), 2);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("document-aliases"));
}

TEST_F(DocumentManagerScreenshots, TheTwoStepsOfTheAddDialog)
{
    auto man = Open();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Borehole photo.png"));
    QImage(64, 48, QImage::Format_RGB32).save(file);
    // The dialog works on the manager's own owner and store; declared after the manager, it is
    // destroyed before it.
    TYClass_DocumentsOfObject& owner = *man->ADCColl->Set(0);
    TDlgAddADC dialog(*Db, man->Store(), owner, owner.DocumentStructure()->RootNode(), nullptr);
    dialog.AddFiles({file});
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("add-document-step1"));
    dialog.CBZip->setChecked(false);
    // Without this check a refused first step would be saved once more under the name of the
    // second.
    ASSERT_TRUE(dialog.Next());
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("add-document-step2"));
}

}  // namespace

TEST_F(DocumentManagerScreenshots, ThePreviewWindowAndTheBrowserWindow)
{
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = QStringLiteral("PRJ001");
    set->INVID = QStringLiteral("PRJ0010012BHR000");
    TQuarvoDocumentStore(*Db).ReadDocumentsOfObject(*set, nullptr, nullptr);
    TYClass_DocumentItem* photo = nullptr;
    for (int i = 0; i < set->DocumentCount(); ++i)
        if (set->Document(i)->ADC_NAME() == QStringLiteral("Core boxes")) photo = set->Document(i);
    ASSERT_NE(photo, nullptr);
    TADCPreview preview;
    preview.Initialize();
    preview.ShowError = [](std::exception_ptr) { ADD_FAILURE() << "error dialog"; };
    preview.resize(520, 420);
    preview.ShowDocument(photo, Db.get(), false, QStringLiteral("Core boxes"));
    // ShowDocument leaves the prepared picture on the item itself; without it the screenshot would
    // show a window with no photo.
    ASSERT_NE(photo->PreparedPicture(), nullptr);
    WidgetTest::SaveScreenshot(&preview, QStringLiteral("document-preview-window"));
    preview.DocumentNowLoadedInDocumentMethod();
    WidgetTest::SaveScreenshot(&preview, QStringLiteral("document-preview-window-editing"));

    // Declared before the browser, so the folder is removed after the browser that shows a file
    // from it is gone.
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("visit.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h2>Site visit 12 March</h2><p>Borehole <b>BH 12</b> reached 18.4 m; "
               "groundwater struck at 3.2 m.</p><ul><li>Core boxes photographed</li>"
               "<li>Casing left in place</li></ul></body></html>");
    // Closing writes out the buffered text, so the browser finds the whole page on disk.
    page.close();
    TDlgBrowseADC browser;
    browser.resize(640, 420);
    browser.ShowFile(page.fileName(), QStringLiteral("Site visit"));
    WidgetTest::SaveScreenshot(&browser, QStringLiteral("document-browser"));
}
