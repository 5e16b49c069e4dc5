// The report method and its protocol dialog: the order and counts of the
// protocol, the CSV log, the run's refusals and two runs from one template.
// The screenshot run writes screenshots/database-report-protocol.png.
#include "ui/publications/Dlg_ShowODTChangeProtocol.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/publications/FRM_DatabaseReport.h"
#include "ui/publications/FRM_SendData.h"
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"
#include "ui/publications/TYClass_PublicationMethodCreateDatabaseReport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <zip.h>

namespace {

// Writes a minimal text document with Body as its content. The return type must stay void, because
// the ASSERT macros leave the function with a plain return.
void WriteTemplate(const QString& Path, const QByteArray& Body)
{
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    static const QByteArray mime = "application/vnd.oasis.opendocument.text";
    // Assigned anew on each call, so every template gets its own Body although the variable is
    // static.
    static QByteArray content;
    content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:automatic-styles>"
        "<style:style style:name=\"P1\" style:family=\"paragraph\"/></office:automatic-styles><office:body>"
        "<office:text>" +
        Body + "</office:text></office:body></office:document-content>\n";
    static const QByteArray styles = "<?xml version=\"1.0\"?><office:document-styles "
                                     "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>";
    const std::pair<const char*, const QByteArray*> entries[] = {
        {"mimetype", &mime}, {"content.xml", &content}, {"styles.xml", &styles}};
    // "mimetype" stays first in the array, because OpenDocument packages carry that entry at the
    // start of the archive.
    for (const auto& [name, data] : entries) {
        // libzip does not copy the buffer, and the 0 tells it not to free it. The bytes are read
        // as late as zip_close, so they must live until then.
        zip_source_t* s = zip_source_buffer(z, data->constData(), zip_uint64_t(data->size()), 0);
        ASSERT_GE(zip_file_add(z, name, s, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// The system variables' object type is not loaded here: today's day number stands in.
QString Evaluator(const QString& Expression)
{
    // Any other expression comes back unchanged. The tests below expect $NOSUCH$, handled this
    // way, to be reported as one error.
    return Expression == QLatin1String("$SYSDATE$") ? QStringLiteral("46157") : Expression;
}

// Four entries added as success, warning, error, success, so the sorting in Prepare has something
// to move. The error text holds a "\r\n", which the log test needs to see a two-line message
// joined.
QuarvoPtr<TYClass_ODTChangeProtocols> Protocol()
{
    auto p = TY_Quarvo::CreateRoot<TYClass_ODTChangeProtocols>();
    p->AddProtocol(odtmt_ProduceMakro, odtmet_success, QStringLiteral("#Quarvo:getmakro?$SYSDATE$#"),
                   GetResString(1043));
    p->AddProtocol(odtmt_ImageFormat, odtmet_warning, QStringLiteral("Pictures\\plan.gif"),
                   GetResStringFmt(8391, {QStringLiteral(".gif")}));
    p->AddProtocol(odtmt_ProduceMakro, odtmet_error, QStringLiteral("#Quarvo:getmakro?$NOSUCH$#"),
                   QStringLiteral("The macro $NOSUCH$\r\ncould not be resolved."));
    p->AddProtocol(odtmt_ProduceMakro, odtmet_success, QStringLiteral("#Quarvo:getmakro?$SYSTIME$#"),
                   GetResString(1043));
    return p;
}

// Errors first, then warnings, then successes; the counters follow.
TEST(ODTProtocolDialog, ErrorsComeFirstWithTheirCounts)
{
    auto p = Protocol();
    TDlg_ShowODTChangeProtocol dlg;
    dlg.Prepare(p.get(), false);
    ASSERT_EQ(dlg.List->topLevelItemCount(), 4);
    EXPECT_EQ(dlg.List->topLevelItem(0)->text(1), QStringLiteral("#Quarvo:getmakro?$NOSUCH$#"));
    EXPECT_EQ(dlg.List->topLevelItem(1)->text(1), QStringLiteral("Pictures\\plan.gif"));
    // Row 3 is the last of the four, so a success here shows that the successes went to the end.
    EXPECT_EQ(dlg.List->topLevelItem(3)->data(0, Qt::UserRole).toInt(), int(odtmet_success));
    EXPECT_EQ(dlg.CError, 1);
    EXPECT_EQ(dlg.CWarnings, 1);
    EXPECT_EQ(dlg.CSuccess, 2);
    // The number follows a colon and a blank whatever the resource text is, so the check does not
    // depend on the language.
    EXPECT_TRUE(dlg.LBErrors->text().endsWith(QStringLiteral(": 1")));
    EXPECT_TRUE(dlg.BTOk->isEnabled());
    // The same protocol again, this time as a cancelled run: only the state of OK is of interest
    // here.
    dlg.Prepare(p.get(), true);
    EXPECT_FALSE(dlg.BTOk->isEnabled());
}

// The log: one line per entry (a two-line message joined by a blank), the
// separator by the decimal point, fields quoted; read back by Python's csv.
TEST(ODTProtocolDialog, TheLogIsOneQuotedLinePerEntry)
{
    QTemporaryDir dir;
    auto p = Protocol();
    TDlg_ShowODTChangeProtocol dlg;
    dlg.Prepare(p.get(), false);
    // Both passes write the same file, so the second also covers replacing an existing log. The
    // two-line message is joined in the first pass; the second finds it already on one line.
    for (const QChar decimal : {QLatin1Char(','), QLatin1Char('.')}) {
        const QString file = dir.filePath(QStringLiteral("log.csv"));
        dlg.SaveTo(file, decimal);
        QProcess py;
        // The script prints the number of rows, the message of the first row and the macro of the
        // second. After sorting these are the error and the warning, so order, quoting and
        // separator are checked at once.
        py.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import sys,csv\nrows=list(csv.reader(open(sys.argv[1],encoding='cp1252',newline=''),"
                      "delimiter=sys.argv[2]))\nprint(len(rows)); print(rows[0][0]); print(rows[1][1])"),
                  file, decimal == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",")});
        ASSERT_TRUE(py.waitForFinished(4000));
        EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(),
                  QStringLiteral("4\nThe macro $NOSUCH$ could not be resolved.\nPictures\\plan.gif"))
            << py.readAllStandardError().toStdString();
    }
    // SaveTo stores the joined text in the entry, so the protocol in memory now matches the file.
    EXPECT_EQ(p->EntryAt(0)->ProtocolText(), QStringLiteral("The macro $NOSUCH$ could not be resolved."));
}

// Gives each test its own folder, template and method. The template holds one placeholder for a
// value, one macro that Evaluator resolves and one that it does not, so a full run yields exactly
// one error.
class DatabaseReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        Template = Dir.filePath(QStringLiteral("t.odt"));
        WriteTemplate(Template, "<text:p>Depth NumParam?Depth| on #Quarvo:getmakro?$SYSDATE$#, "
                                "#Quarvo:getmakro?$NOSUCH$#</text:p>");
        Method->SetTemplate(Template);
        Method->FileNameTarget = Dir.filePath(QStringLiteral("report.odt"));
    }
    // Declared before Method and so destroyed after it: the folder still exists while the method
    // goes away.
    QTemporaryDir Dir;
    QString Template;
    QuarvoPtr<TYClass_PublicationMethodCreateDatabaseReport> Method =
        TY_Quarvo::CreateRoot<TYClass_PublicationMethodCreateDatabaseReport>();
};

TEST_F(DatabaseReport, TheRunNeedsBothFilesAllValuesAndAWritableTarget)
{
    auto fresh = TY_Quarvo::CreateRoot<TYClass_PublicationMethodCreateDatabaseReport>();
    EXPECT_FALSE(fresh->GetExecuteEnabled());
    // Only the template is named here, so the method must stay disabled until a target is given as
    // well.
    fresh->FileName = Template;
    EXPECT_FALSE(fresh->GetExecuteEnabled());
    EXPECT_TRUE(Method->GetExecuteEnabled());
    EXPECT_EQ(Method->MethodVUID(), 54);

    TYCLASS_QuarvoOpenDocumentText* odt = Method->QuarvoODT();
    // A copy of the unfilled text; both refused runs below must leave the document equal to it.
    const QString original = odt->Document();
    // A missing value: nothing changes.
    Method->Execute();
    EXPECT_EQ(odt->Document(), original);
    // With the value in place, the next run can be stopped only by its target.
    odt->InputPropertiesValues()->ValueAt(0)->SetInputValue(QStringLiteral("3.5"));
    // A target that cannot be written fails before the document is touched.
    Method->FileNameTarget = Dir.filePath(QStringLiteral("no/such/folder/report.odt"));
    EXPECT_THROW(Method->Execute(), EQuarvoError);
    EXPECT_EQ(odt->Document(), original);
    // A run that fails on its target leaves no protocol entries behind either.
    EXPECT_EQ(odt->ODTChangeProtocols()->Count(), 0);
}

// Two runs in a row with the same values give the same report: the second
// starts from the unfilled template.
TEST_F(DatabaseReport, TwoRunsGiveTheSameReport)
{
    TYCLASS_QuarvoOpenDocumentText* odt = Method->QuarvoODT();
    odt->MacroEvaluator = Evaluator;
    odt->InputPropertiesValues()->ValueAt(0)->SetInputValue(QStringLiteral("3.5"));
    Method->DoReplace = true;
    QString first;
    // The first pass records the document and the second is compared with it; in the first pass
    // the comparison is trivially true.
    for (int run = 0; run < 2; ++run) {
        Method->Execute();
        const QString doc = odt->Document();
        if (run == 0) first = doc;
        EXPECT_EQ(doc, first);
        // 3.5 comes from the input value and 46157 from Evaluator, so both kinds of replacement
        // are seen in one string.
        EXPECT_TRUE(doc.contains(QStringLiteral("Depth 3.5 on 46157,"))) << doc.toStdString();
        // Still 1 after the second run, so entries of the first run do not pile up.
        EXPECT_EQ(odt->ODTChangeProtocols()->CountOf(odtmet_error), 1);
        odt->SaveToFile(Method->FileNameTarget);
        // Brings the placeholders back. Without it the second run would start from the text that
        // the first one filled.
        odt->ResetDocument();
    }
    EXPECT_TRUE(QFile::exists(Method->FileNameTarget));
}

// The frame: the chosen template gives one entry per placeholder; a missing
// value stops the run with 8603; the protocol's answer decides whether the
// report is written, and the document is reset either way.
TEST_F(DatabaseReport, TheFrameAsksTheValuesAndWritesOnlyAfterTheProtocol)
{
    auto m = TY_Quarvo::CreateRoot<TYClass_PublicationMethodCreateDatabaseReport>();
    TYFRM_PublicationMethodCreateDatabaseReport frame;
    QStringList shown;
    // The hooks stand in for dialogs and message boxes, so the test runs without anyone to answer
    // them.
    frame.SelectTemplate = [&](QString& F) {
        F = Template;
        return true;
    };
    const QString target = Dir.filePath(QStringLiteral("framed.odt"));
    frame.SelectTarget = [&](QString& F) {
        F = target;
        return true;
    };
    frame.ShowError = [&](const QString& T) { shown << T; };
    frame.ShowInformation = [&](const QString& T) { shown << T; };
    // Captured by reference below: setting it to true later changes what the protocol hook answers
    // in the next run.
    bool answer = false;
    int asked = 0;
    frame.ShowProtocol = [&](TYClass_ODTChangeProtocols* P, bool Cancelled) {
        ++asked;
        EXPECT_FALSE(Cancelled);
        EXPECT_EQ(P->CountOf(odtmet_error), 1);
        return answer;
    };
    frame.SetPropertyClassObject(m.get(), nullptr);
    frame.SetupEdits();
    EXPECT_FALSE(frame.cbx_Replace->isChecked());
    EXPECT_EQ(frame.height(), 265) << "no template, no parameters";
    frame.ChooseTemplate();
    frame.ChooseTarget();
    EXPECT_TRUE(m->GetExecuteEnabled());
    ASSERT_EQ(frame.ParameterEdits.size(), 1);
    EXPECT_GT(frame.ParameterPanel->height(), 0);
    // The frame grows by exactly the height of the parameter panel, from the 265 it has without
    // parameters.
    EXPECT_EQ(frame.height(), 265 + frame.ParameterPanel->height());
    m->QuarvoODT()->MacroEvaluator = Evaluator;

    // No value has been entered yet, so the run ends with the message and the protocol is not
    // shown.
    m->Run();
    EXPECT_EQ(shown, QStringList({GetResString(8603)}));
    EXPECT_EQ(asked, 0);
    frame.ParameterEdits[0]->setText(QStringLiteral("7"));
    // The value is there now but the protocol answers no: it was shown once, no file appears, and
    // the placeholder is back in the document.
    m->Run();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(m->QuarvoODT()->Document().contains(QStringLiteral("NumParam?Depth|")));
    answer = true;
    // The value 7 is still held from the run before, so only the answer differs, and now the file
    // is written.
    m->Run();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(shown.last(), GetResStringFmt(1736, {target}));
    EXPECT_EQ(m->QuarvoODT()->ODTChangeProtocols()->Count(), 0);
    // Detaches the frame while the method still exists, so neither is left pointing at the other
    // when the test ends.
    frame.SetPropertyClassObject(nullptr, nullptr);
}

// The transfer frame refuses 9999 query results with 8352 and the count.
TEST(SendDataFrame, TooManyQueryResultsAreRefusedWithTheirCount)
{
    QTemporaryDir dir;
    auto m = TY_Quarvo::CreateRoot<TYClass_PublicationMethodSendData>();
    m->DataSendMode = tsdm_Query;
    m->FolderName = dir.path() + QLatin1Char('/');
    TYFRM_PublicationMethodSendData frame;
    QStringList shown;
    frame.ShowWarning = [&](const QString& T, const QString&) { shown << T; };
    // Read through the hook at each call, so changing it below changes the count the frame sees.
    int results = 9999;
    frame.QueryResultCount = [&] { return results; };
    frame.SetPropertyClassObject(m.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.lbl_FolderName->text(), m->FolderName);
    // Starts as true, so the false below must come from BeforeExecute. The second call starts from
    // that false and must set it to true again.
    bool can = true;
    frame.BeforeExecute(can);
    EXPECT_FALSE(can);
    EXPECT_EQ(shown, QStringList({GetResStringFmt(8352, {QStringLiteral("9999")})}));
    // One below the limit: 9998 passes while 9999 is refused, which pins the exact boundary.
    results = 9998;
    frame.BeforeExecute(can);
    EXPECT_TRUE(can);
    frame.SetPropertyClassObject(nullptr, nullptr);
}

// An empty subclass gives the screenshot test a suite name of its own, so it can be selected or
// left out by a filter.
class DatabaseReportScreenshots : public DatabaseReport {};

TEST_F(DatabaseReportScreenshots, TheProtocolWithOneUnresolvedMacro)
{
    // Without a screenshot folder the test is reported as skipped, not as passed.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    TYCLASS_QuarvoOpenDocumentText* odt = Method->QuarvoODT();
    odt->MacroEvaluator = Evaluator;
    odt->InputPropertiesValues()->ValueAt(0)->SetInputValue(QStringLiteral("3.5"));
    // Fills the protocol that the dialog shows; the unresolved macro gives it its error row.
    Method->Execute();
    TDlg_ShowODTChangeProtocol dlg;
    dlg.Prepare(odt->ODTChangeProtocols(), false);
    dlg.show();
    // Runs the event loop for a moment so the window is laid out and painted before it is
    // captured.
    QTest::qWait(100);
    WidgetTest::SaveScreenshot(&dlg, QStringLiteral("database-report-protocol"));
}

}  // namespace
