// The XML export frame (its settings written back only by the user, the zip
// choice and the overwrite box, the list of a run with an error row, the
// one-time end texts) and the template tester (one preview after a burst of
// edits; Cancel keeps the template and its file byte for byte, OK saves).
// The screenshot run writes screenshots/xml-export-frame.png and
// screenshots/xml-template-tester.png.
#include "ui/publications/FRM_XmlExport.h"

#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/xmlexport/XmlExportMethodTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/publications/FRM_XmlTemplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace XmlExportTest;

namespace {

class XmlExportFrame : public XmlMethodFixture {
protected:
    std::unique_ptr<TYFRM_PublicationMethodExportXML> MakeFrame(TYClass_PublicationMethodExportXML& M)
    {
        // The options the frame reads from the registry are those of this
        // test.
        M.GetExportOptions()->SaveQuarvoClassToStreamRegistry(
            QStringLiteral("ChildWindows"), QStringLiteral("XMLExport"), QStringLiteral("ExportOptions"));
        auto frame = std::make_unique<TYFRM_PublicationMethodExportXML>();
        frame->SetPropertyClassObject(&M, nullptr);
        frame->SetupEdits();
        return frame;
    }
    static QByteArray FileBytes(const QString& Name)
    {
        QFile f(Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Three objects B-1, B-2, B-3 in the query; the second raises.
    void ThreeObjectsSecondFails()
    {
        AddObject(QStringLiteral("B-1"), 1);
        AddObject(QStringLiteral("B-2"), 2);
        AddObject(QStringLiteral("B-3"), 3);
        FailingLocations.insert(2);
    }
};

}  // namespace

// Filling the frame writes nothing back; choosing ZIP disables the
// overwrite box and files enable it again; the template list and its
// description follow the configuration.
TEST_F(XmlExportFrame, SettingsFollowTheUserOnly)
{
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    AddTemplate(*m.GetTemplateColl(), QStringLiteral("Second"))->SetDescription(QStringLiteral("other"));
    m.GetExportOptions()->SetOverrideExisting(false);
    auto before = TY_Quarvo::CreateRoot<TYClass_XML_ExportOptions>();
    before->AssignClass(m.GetExportOptions());
    auto frame = MakeFrame(m);
    EXPECT_TRUE(m.GetExportOptions()->Compare_ClassIdenticalWith(before.get()));
    EXPECT_EQ(frame->CB_Docs->count(), 2);
    EXPECT_EQ(frame->CB_Docs->currentText(), QStringLiteral("Borehole XML"));
    EXPECT_EQ(frame->Memo1->toPlainText(), QStringLiteral("Boreholes with their names"));
    EXPECT_EQ(frame->Edit_Destpath->text(), ExportDir);
    EXPECT_TRUE(frame->RB_ExportToFiles->isChecked());
    EXPECT_FALSE(frame->Check_Override->isChecked());
    EXPECT_TRUE(frame->Check_Override->isEnabled());

    frame->RB_ExportToZIP->setChecked(true);
    EXPECT_EQ(m.GetExportOptions()->ExportTarget(), xmlET_ZipFile);
    EXPECT_FALSE(frame->Check_Override->isEnabled());
    frame->RB_ExportToFiles->setChecked(true);
    EXPECT_TRUE(frame->Check_Override->isEnabled());
    frame->CB_Docs->setCurrentText(QStringLiteral("Second"));
    EXPECT_EQ(m.GetExportOptions()->TemplateName(), QStringLiteral("Second"));
    EXPECT_EQ(frame->Memo1->toPlainText(), QStringLiteral("other"));
    frame->Check_WriteLogFile->setChecked(false);
    EXPECT_FALSE(m.GetExportOptions()->WriteLog());

    // Without templates the list and the description stay empty.
    m.GetTemplateColl()->GetXML_Documents()->FreeAll();
    frame->SetupEdits();
    EXPECT_EQ(frame->CB_Docs->count(), 0);
    EXPECT_EQ(frame->Memo1->toPlainText(), QString());
}

// A run of three objects whose second raises: the process view with three
// rows, the failed one with the warning image and its lines on a click
// (which stops auto-scrolling; End resumes it); the end texts are shown
// once.
TEST_F(XmlExportFrame, RunShowsOneErrorRowAndEndTextsOnce)
{
    ThreeObjectsSecondFails();
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    auto frame = MakeFrame(m);
    int closes = 0;
    frame->CloseMainWindow = [&] { ++closes; };
    m.AutoStart = true;
    frame->resize(460, 520);
    frame->show();
    bool heldDuringRun = false;
    m.OnSingleItemStart = [&, start = m.OnSingleItemStart](const QString& N) {
        heldDuringRun = ProcessingTokenHeld();
        start(N);
    };
    m.Run();
    EXPECT_TRUE(heldDuringRun);
    EXPECT_FALSE(ProcessingTokenHeld());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(frame->Views->currentWidget(), frame->Panel_ProcessView);
    ASSERT_EQ(frame->InfoList->topLevelItemCount(), 3);
    const QList<int> images{TYFRM_PublicationMethodExportXML::RowImage(frame->InfoList->topLevelItem(0)),
                            TYFRM_PublicationMethodExportXML::RowImage(frame->InfoList->topLevelItem(1)),
                            TYFRM_PublicationMethodExportXML::RowImage(frame->InfoList->topLevelItem(2))};
    EXPECT_EQ(images, QList<int>({364, 420, 364}));
    EXPECT_EQ(frame->InfoList->topLevelItem(1)->text(1), QStringLiteral("B-2"));
    EXPECT_EQ(frame->StatusText(0), QStringLiteral("2 Objects done"));
    EXPECT_FALSE(frame->ProgressBar->isVisible());
    EXPECT_FALSE(frame->Button_Stop->isEnabled());
    EXPECT_TRUE(m.ExportRunning);

    QTreeWidgetItem* failed = frame->InfoList->topLevelItem(1);
    frame->InfoList->setCurrentItem(failed);
    const QRect rect = frame->InfoList->visualItemRect(failed);
    QTest::mouseClick(frame->InfoList->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(frame->AutoScroll());
    EXPECT_TRUE(frame->Memo_ItemInfo->toPlainText().contains(QStringLiteral("Object 2 cannot be read")));
    QTest::keyClick(frame->InfoList, Qt::Key_End);
    EXPECT_TRUE(frame->AutoScroll());

    frame->SetStatusText(0, QStringLiteral("kept"));
    frame->ShowExportFinished();
    EXPECT_EQ(frame->StatusText(0), QStringLiteral("kept"));
    EXPECT_EQ(closes, 1);
}

// The tester edits a copy: Cancel leaves the template and
// "XMLTemplates.yxc" as they were, byte for byte; OK brings the edit back
// and saves the file.
TEST_F(XmlExportFrame, TesterCancelKeepsTheFileAndOkSavesIt)
{
    AddObject(QStringLiteral("B-1"), 1);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    m.SaveTemplateCollection();
    const QByteArray stored = FileBytes(TemplateFile());
    ASSERT_FALSE(stored.isEmpty());
    auto frame = MakeFrame(m);
    int result = QDialog::Rejected;
    frame->ExecTester = [&](TDlg_XML_ConfigTester& Tester) {
        EXPECT_EQ(Tester.ExportMode(), em_Query);
        EXPECT_TRUE(Tester.Preview->toPlainText().contains(QStringLiteral("<Name>B-1</Name>")));
        Tester.WorkTemplate()->GetRootNode()->SetTagName(QStringLiteral("Well"));
        return result;
    };
    frame->Btn_OpenConfigClick();
    EXPECT_EQ(FileBytes(TemplateFile()), stored);
    EXPECT_EQ(Template->GetRootNode()->TagName(), QStringLiteral("Borehole"));

    result = QDialog::Accepted;
    frame->Btn_OpenConfigClick();
    EXPECT_EQ(Template->GetRootNode()->TagName(), QStringLiteral("Well"));
    EXPECT_NE(FileBytes(TemplateFile()), stored);
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    reloaded->LoadQuarvoClassFromFile(TemplateFile(), true);
    EXPECT_EQ(reloaded->GetXML_Documents()->Document(0)->GetRootNode()->TagName(), QStringLiteral("Well"));
}

// Three template changes within half a second give one preview, half a
// second after the last; other change types give none.
TEST_F(XmlExportFrame, TesterPreviewsOnceAfterABurstOfEdits)
{
    AddObject(QStringLiteral("B-1"), 1);
    AddObject(QStringLiteral("B-2"), 2);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    TDlg_XML_ConfigTester tester;
    tester.ObjectLoader = m.ObjectLoader;
    tester.SetupEdits(Template, &Query, nullptr);
    EXPECT_EQ(tester.PreviewCount, 1);
    EXPECT_EQ(tester.size(), QSize(956, 727));
    EXPECT_TRUE(tester.Cbx_ObjectNames->isVisibleTo(&tester));
    for (int i = 0; i < 3; ++i) {
        tester.WorkTemplate()->GetRootNode()->SetTagName(QStringLiteral("Well%1").arg(i));
        QCoreApplication::postEvent(&tester,
                                    new TQuarvoFrameEvent(yfn_PropertyChange, 320, TQuarvoFrameSender()));
        QCoreApplication::postEvent(&tester,
                                    new TQuarvoFrameEvent(yfn_PropertyChange, 208, TQuarvoFrameSender()));
        QTest::qWait(100);
    }
    EXPECT_EQ(tester.PreviewCount, 1);
    QTest::qWait(700);
    EXPECT_EQ(tester.PreviewCount, 2);
    EXPECT_TRUE(tester.Preview->toPlainText().contains(QStringLiteral("<Well2 id=\"1\">")));
    EXPECT_TRUE(tester.Preview->isEnabled());
    EXPECT_FALSE(tester.RefreshTimer->isActive());
    // Another object of the list is previewed at once.
    tester.Cbx_ObjectNames->setCurrentIndex(1);
    EXPECT_EQ(tester.PreviewCount, 3);
    EXPECT_TRUE(tester.Preview->toPlainText().contains(QStringLiteral("<Name>B-2</Name>")));
    // The template the tester was given is untouched.
    EXPECT_EQ(Template->GetRootNode()->TagName(), QStringLiteral("Borehole"));
}

// The configuration command: Cancel leaves the file as it was; OK writes it.
TEST_F(XmlExportFrame, ConfigurationCommandSavesOnlyOnOk)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    AddTemplate(*config);
    config->SaveQuarvoClassToFile(TemplateFile());
    const QByteArray stored = FileBytes(TemplateFile());
    TFunc_EditXMLConfiguration command;
    bool ok = false;
    command.EditConfig = [&](TYClass_XML_TemplateConfig* Config, const QString&) {
        EXPECT_EQ(Config->GetXML_Documents()->Count(), 1);
        Config->GetXML_Documents()->Document(0)->SetDisplayName(QStringLiteral("Renamed"));
        return ok;
    };
    bool focus = false;
    command.ExecuteModalOK(focus);
    EXPECT_TRUE(focus);
    EXPECT_EQ(FileBytes(TemplateFile()), stored);
    ok = true;
    command.ExecuteModalOK(focus);
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    reloaded->LoadQuarvoClassFromFile(TemplateFile(), true);
    EXPECT_EQ(reloaded->GetXML_Documents()->Document(0)->DisplayName(), QStringLiteral("Renamed"));
}

namespace {

class XmlExportScreenshots : public XmlExportFrame {};

}  // namespace

TEST_F(XmlExportScreenshots, TheExportFrameAfterARunWithOneFailedObject)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    ThreeObjectsSecondFails();
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    auto frame = MakeFrame(m);
    frame->resize(460, 520);
    frame->show();
    m.Run();
    frame->InfoList->setCurrentItem(frame->InfoList->topLevelItem(1));
    const QRect rect = frame->InfoList->visualItemRect(frame->InfoList->topLevelItem(1));
    QTest::mouseClick(frame->InfoList->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::qWait(150);
    EXPECT_FALSE(frame->Memo_ItemInfo->toPlainText().isEmpty());
    WidgetTest::SaveScreenshot(frame.get(), QStringLiteral("xml-export-frame"));
}

TEST_F(XmlExportScreenshots, TheTemplateTesterWithItsPreview)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    AddObject(QStringLiteral("B-1"), 1, QStringLiteral("Well 7"));
    AddObject(QStringLiteral("B-2"), 2);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    QuarvoFrameClasses().Clear();
    ASSERT_TRUE(QuarvoFrameClasses().RegisterClass(&TYClass_XML_Node::QClass, &TYFRM_XML_Node::QFrameClass));
    TDlg_XML_ConfigTester tester;
    tester.ObjectLoader = m.ObjectLoader;
    tester.SetupEdits(Template, &Query, nullptr);
    tester.show();
    tester.ClassEditPanel->CheckExpandNode(tester.WorkTemplate()->GetRootNode()->SubNode(0));
    QTest::qWait(150);
    EXPECT_TRUE(tester.Preview->toPlainText().contains(QStringLiteral("<Name>Well 7</Name>")));
    WidgetTest::SaveScreenshot(&tester, QStringLiteral("xml-template-tester"));
    QuarvoFrameClasses().Clear();
}
