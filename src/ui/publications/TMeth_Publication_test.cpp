// The publication window on a node in memory: which methods it lists (the
// node may hide built-in ones; a hidden one keeps its symbol index), the
// check before a run, the end messages of a run, and automated starts (a
// text without "Method" runs nothing and closes, a named method runs
// checked). The screenshot run writes screenshots/publication-window.png.
#include "ui/publications/TMeth_Publication.h"

#include "core/TY_ValidInfo.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/publications/PublicationsTestSupport.h"
#include "model/publications/TYClass_PublicationElementSQLExecute.h"
#include "model/publications/TYClass_SQLParams.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/publications/FRM_Publications.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace PublicationsTest;

namespace {

// Stand-ins of two built-in exports (their own libraries come later).
class TTestXmlExport : public TYClass_PublicationMethod {
    // Execute counts its calls instead of writing a file, which lets the tests prove that a
    // refused or unnamed method never ran.
    QUARVO_CLASS(TTestXmlExport, TYClass_PublicationMethod)
public:
    void Execute() override { ++Runs; }
    bool ClassIsValid(TY_Quarvo*, TTY_ValidInfo& ValidInfo) override
    {
        // A refusal is told twice, by the return value and in ValidInfo. The automated test
        // expects this very message in the window's LastValidationMessage.
        if (!Refuse) return true;
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage = QStringLiteral("no target folder");
        return false;
    }
    int Runs = 0;
    bool Refuse = false;
};
class TTestAgsExport : public TYClass_PublicationMethod {
    QUARVO_CLASS(TTestAgsExport, TYClass_PublicationMethod)
};

void RegisterStandIns()
{
    // The number is tested first, so the function can run again on a registry that already holds
    // the class. The tests fetch the XML export by the same number, with FindMethod(1248).
    if (!QuarvoClassRegistry().GetQuarvoClass(1248)) RegisterQuarvoClass(TTestXmlExport::QClass, 1248);
    if (!QuarvoClassRegistry().GetQuarvoClass(1273)) RegisterQuarvoClass(TTestAgsExport::QClass, 1273);
}

class THidingNode : public TFakeNode {
public:
    // The method IDs this node hides. An empty list hides nothing, and a test may fill it before
    // the window is set up.
    QList<qint32> Hidden;
    bool IsHiddenQueryMethod(qint32 MethodVUID) const override { return Hidden.contains(MethodVUID); }
};

QByteArray SymbolPNG(QColor Color)
{
    // The circle starts at 6 and is 36 wide, so it ends at 42 and leaves the same margin of 6 on
    // the right of the 48 pixels.
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(Color);
    p.drawEllipse(6, 6, 36, 36);
    // The painter has to let go of the image before the image is encoded below.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class PublicationWindow : public ::testing::Test {
protected:
    PublicationWindow()
    {
        // The class registrations are added before RegisterQuarvoClasses is called, so the two
        // test exports are known by the time a window collects its methods.
        AddPublicationsTestRegistrations();
        AddQuarvoClassRegistration(qcg_Classes, &RegisterStandIns);
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        TQuarvoFrameClasses& r = QuarvoFrameClasses();
        EXPECT_TRUE(
            r.RegisterClass(&TYClass_PublicationMethods::QClass, &TYFRM_PublicationMethods::QFrameClass));
        EXPECT_TRUE(r.RegisterClass(&TYClass_PublicationMethodUserConfig::QClass,
                                    &TYFRM_PublicationMethodUserConfig::QFrameClass));
        // The publications are reached through a global pointer that does not own the list. The
        // destructor has to take it back.
        SetQuarvoPublications(list.get());
        // The questions this node answers with yes. They bring two built-in methods, so a test
        // that adds two publications gets four methods.
        node.Yes = {pubq_CanXMLExport, pubq_CanAGSExport};
        node.Project = QStringLiteral("DEMO01");
    }
    ~PublicationWindow() override
    {
        // A destructor's body runs before the members are destroyed, so the global pointer is
        // cleared while the list still exists.
        SetQuarvoPublications(nullptr);
        // The frame classes are global too. They are emptied so that the next test's RegisterClass
        // calls start from nothing and can succeed again.
        QuarvoFrameClasses().Clear();
    }
    // Adds a publication bound to the project node class, which is what makes it appear on the
    // test node. The list owns the result, so the pointer is void after list->FreeAll().
    TYClass_Publication* Add(const QString& Name, const QString& Hint = QString())
    {
        auto* p = list->AddClassToCollection<TYClass_Publication>();
        p->YOMNameLocalizeStrings()->SetUIString(Name);
        p->MethodHintLocalizeStrings()->SetUIString(Hint);
        p->GetConfig()->YOMClassIDs()->AddID(QuarvoPublicationNode_Project);
        return p;
    }
    // Reads the captions in row order from the widget itself, so hidden methods are missing here
    // although Methods() still counts them.
    static QStringList Captions(const TMeth_Publication& W)
    {
        QStringList captions;
        for (int i = 0; i < W.MethodListView->count(); ++i)
            captions << W.MethodListView->item(i)->text();
        return captions;
    }

    // Members are built in this order and destroyed in reverse: the registry scope exists before
    // the list and the database are created and outlasts both.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingDialogs dialogs;
    QuarvoPtr<TYClass_Publications> list = TY_Quarvo::CreateRoot<TYClass_Publications>();
    QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
    THidingNode node;
};

TEST_F(PublicationWindow, ANodeWithoutDatabaseOpensNoWindow)
{
    // One window is refused three ways in turn: no database, no node, and no tree node bound. A
    // refused setup must not make a later one succeed by itself.
    TMeth_Publication window;
    EXPECT_FALSE(window.SetupForNode(&node, nullptr));
    EXPECT_FALSE(window.SetupForNode(nullptr, db.get()));
    EXPECT_FALSE(window.PrepareNode()) << "no tree node bound";
}

TEST_F(PublicationWindow, TheListShowsWhatTheNodeOffersAndKeepsSymbolIndexes)
{
    Add(QStringLiteral("Wells"));
    Add(QStringLiteral("Analyses"));
    // The node still answers yes to the XML export, so the method is collected and only its row is
    // left out.
    node.Hidden = {43};  // the XML export's rights ID
    TMeth_Publication window;
    ASSERT_TRUE(window.SetupForNode(&node, db.get()));
    window.FillMethodList();
    // Four methods are collected: the XML export, the AGS export, "Analyses" and "Wells". Three
    // are shown, and "Analyses" comes before "Wells" although it was added later.
    ASSERT_EQ(window.Methods()->Count(), 4);
    EXPECT_EQ(Captions(window),
              QStringList({GetResString(5416), QStringLiteral("Analyses"), QStringLiteral("Wells")}));
    // The hidden XML export is still in the collection: the others keep
    // their collection index as symbol index.
    EXPECT_EQ(window.MethodListView->item(0)->data(Qt::UserRole).toInt(), 1);
    // The hidden export holds index 0, so each visible row carries its row number plus one: row 0
    // has 1 and row 1 has 2. Using the row number as the symbol index would show the wrong
    // symbols.
    EXPECT_EQ(window.MethodListView->item(1)->data(Qt::UserRole).toInt(), 2);
    // Filling the list selects nothing, so the button stays disabled until a row is chosen.
    EXPECT_FALSE(window.Btn_Ok->isEnabled());
    window.MethodListView->setCurrentRow(1);
    EXPECT_TRUE(window.Btn_Ok->isEnabled());
    EXPECT_EQ(window.Btn_Ok->text(), GetResString(3526));

    // Nothing offered: the empty list's prompt.
    list->FreeAll();
    // Both sources have to be emptied for an empty list: the publications and the node's answers
    // for the built-in methods.
    node.Yes.clear();
    TMeth_Publication empty;
    ASSERT_TRUE(empty.SetupForNode(&node, db.get()));
    empty.FillMethodList();
    EXPECT_EQ(empty.MethodListView->count(), 0);
    EXPECT_FALSE(empty.Btn_Ok->isEnabled());
}

TEST_F(PublicationWindow, ARunIsCheckedFirstAndReportsItsEnd)
{
    TYClass_Publication* p = Add(QStringLiteral("Dated"));
    // February 2020 has 29 days, so this default can be stored as text but fails the check as a
    // date.
    p->GetSQLParamsDef()->GetSQLParams()->AddParam(SQLParamType_Date, QStringLiteral("FROM"),
                                                   QStringLiteral("31.02.2020"));
    auto* probe = p->GetElements()->AddClassToCollection<TTestSaveElement>();
    Q_UNUSED(probe);
    // Without built-in methods the publication is the only row, so row 0 below is surely "Dated".
    // The static_cast of SelectedMethod depends on that.
    node.Yes.clear();
    TMeth_Publication window;
    ASSERT_TRUE(window.SetupForNode(&node, db.get()));
    window.FillMethodList();
    window.MethodListView->setCurrentRow(0);
    auto* method = static_cast<TYClass_PublicationMethodUserConfig*>(window.SelectedMethod());
    // The element is fetched through the selected method's configuration and not by the pointer
    // from above, because the run is observed on the element found there.
    auto* run = QuarvoCast<TTestSaveElement>(method->GetPublicationConfig()->GetElements()->Element(0));
    EXPECT_FALSE(window.ExecuteSelected());
    EXPECT_FALSE(run->Ran);
    // The refused run shows one dialog, and its text quotes the offending date so that the user
    // can find the field.
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(GetResStringFmt(1645, {QStringLiteral("31.02.2020")})))
        << dialogs.Shown[0].toStdString();

    // The answer is corrected in the method's own parameter set, while the publication's
    // definition keeps the bad default. The same window then runs again, which shows that the
    // check is made anew for each run.
    method->ParamSets().at(0)->GetSQLParams()->Param(0)->InputValue = QStringLiteral("28.02.2020");
    EXPECT_TRUE(window.ExecuteSelected());
    EXPECT_TRUE(run->Ran);
    EXPECT_TRUE(dialogs.Shown.last().contains(GetResString(2410))) << dialogs.Shown.last().toStdString();

    // A step that stops the run: cancelled, not successful.
    run->Result = false;
    // The element now returns false, so the end message must be the one for a cancelled run (2411)
    // and not the one for success (2410).
    window.ExecuteSelected();
    EXPECT_TRUE(dialogs.Shown.last().contains(GetResString(2411))) << dialogs.Shown.last().toStdString();
}

TEST_F(PublicationWindow, AnAutomatedStart)
{
    Add(QStringLiteral("Wells"));
    {
        // Without "Method": nothing runs, and the window closes when idle.
        TMeth_Publication window;
        ASSERT_TRUE(window.SetupForNode(&node, db.get()));
        // A parameter alone names no method, so this text must not fall back to the first or the
        // selected method.
        window.FAutomationParams = QStringLiteral("FileName=/tmp/x.xml");
        window.show();
        window.InitAfterShow();
        // The window closes later, from the event loop. The macro keeps processing events until
        // the window is hidden or 2000 ms have passed; a plain check here would come too early.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
        // Having nothing to run is not a failure, so the window ends accepted.
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(static_cast<TTestXmlExport*>(window.Methods()->FindMethod(1248))->Runs, 0);
    }
    {
        TMeth_Publication window;
        ASSERT_TRUE(window.SetupForNode(&node, db.get()));
        // Key and name are in lower case here and in mixed case in the block below. Both find the
        // XML export, so neither depends on case.
        window.FAutomationParams = QStringLiteral("method=xmlexport\nFileName=/tmp/x.xml");
        window.show();
        window.InitAfterShow();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
        auto* xml = static_cast<TTestXmlExport*>(window.Methods()->FindMethod(1248));
        EXPECT_EQ(xml->Runs, 1);
        // The method receives the whole text, including the line that named it, and picks its own
        // parameters from it.
        EXPECT_EQ(xml->GetAutomationParams(), window.FAutomationParams);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        // A run started by hand reports its end in a dialog. An automated one must stay silent,
        // since nobody may be there to close it.
        EXPECT_TRUE(dialogs.Shown.isEmpty());
    }
    {
        // An automated run is checked too: refused, nothing runs and the
        // window ends rejected, without a message box.
        TMeth_Publication window;
        ASSERT_TRUE(window.SetupForNode(&node, db.get()));
        // The methods exist as soon as SetupForNode has returned. Refuse has to be set before
        // InitAfterShow, which starts the automated run and its check.
        auto* xml = static_cast<TTestXmlExport*>(window.Methods()->FindMethod(1248));
        xml->Refuse = true;
        window.FAutomationParams = QStringLiteral("Method=XMLExport");
        window.show();
        window.InitAfterShow();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
        EXPECT_EQ(xml->Runs, 0);
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(window.LastValidationMessage, QStringLiteral("no target folder"));
        EXPECT_TRUE(dialogs.Shown.isEmpty());
    }
}

// Shares the fixture under a suite name of its own, so that a test filter can select or leave out
// the screenshots.
class PublicationScreenshots : public PublicationWindow {};

TEST_F(PublicationScreenshots, ThePublicationWindowOnAProjectNode)
{
    // Without a target folder the test is reported as skipped, so an ordinary run writes no
    // pictures.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    TYClass_Publication* wells = Add(QStringLiteral("Well register"),
                                     QStringLiteral("Collects the wells of the project for the register."));
    wells->SetMethodIconPNG(SymbolPNG(QColor(30, 110, 200)));
    // A parameter with a default, next to one below that has none but offers a choice of values:
    // the picture shows both kinds of input.
    TYClass_SQLParam* from = wells->GetSQLParamsDef()->GetSQLParams()->AddParam(
        SQLParamType_Date, QStringLiteral("FROM"), QStringLiteral("01.01.2024"));
    from->HintTextLocalizeStrings()->SetUIString(QStringLiteral("Drilled since"));
    TYClass_SQLParam* kind =
        wells->GetSQLParamsDef()->GetSQLParams()->AddParam(SQLParamType_String, QStringLiteral("KIND"));
    kind->HintTextLocalizeStrings()->SetUIString(QStringLiteral("Kind of well"));
    kind->EnumerationValues()->AddEntry(QStringLiteral("GW"), QStringLiteral("Groundwater well"));
    kind->EnumerationValues()->AddEntry(QStringLiteral("BH"), QStringLiteral("Borehole"));
    Add(QStringLiteral("Close-out report"), QStringLiteral("Marks the project as reported."))
        ->SetMethodIconPNG(SymbolPNG(QColor(200, 80, 40)));
    TMeth_Publication window;
    ASSERT_TRUE(window.SetupForNode(&node, db.get()));
    window.show();
    window.FillMethodList();
    // The last of four rows: the two built-in exports come first, and "Well register" follows
    // "Close-out report" although it was added earlier. It is the publication with parameters, so
    // its inputs get into the picture.
    window.MethodListView->setCurrentRow(3);
    // Events have to be processed for a while so that the window is laid out and painted before it
    // is captured.
    QTest::qWait(150);
    EXPECT_EQ(window.MethodListView->count(), 4);
    WidgetTest::SaveScreenshot(&window, QStringLiteral("publication-window"));
}

}  // namespace

// TTestSaveElement is declared in the shared test support and gets its class implementation here,
// together with the two exports of this test.
QUARVO_CLASS_IMPL(TTestXmlExport)
QUARVO_CLASS_IMPL(TTestAgsExport)
QUARVO_CLASS_IMPL(PublicationsTest::TTestSaveElement)
