// A user's road through the editor's dialogs in the program's main window on
// the demo database: Demo 1's groundwater page in edit mode, the input
// options opened and closed, then several records from an interval file of
// offsets 0/15/60 named A/B/C up to B from 1 March 08:00, read back by a
// second connection; the page exported to a workbook the user names, read
// back by an independent reader (openpyxl). Under Xvfb (CTest quarvo_uimeasurements_screenshots)
// the dialogs are left as <build>/screenshots/measurement-input-options.png
// and measurement-add-records.png.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace MesEditorTest;

namespace {

// Drives the editor as a user would: OpenByEnter opens it from the tree, ClickButton presses its
// buttons, and a test places a callback in MesEditorDialogRunner to operate the dialog that a
// click brings up. The callback therefore has to be set before the click. Files go into a
// temporary folder that is removed with the fixture.
class MeasurementScreenshotsDialogs : public MesEditorScreenshotFixture {
protected:
    void TearDown() override
    {
        // The callbacks capture locals of the test body by reference, and those are gone by now.
        // Clearing comes before the base class's teardown so that nothing there can call into
        // them.
        MesEditorDialogRunner = nullptr;
        MesEditorScreenshotFixture::TearDown();
    }
    // Returns null when the point is missing or the form found is no TMES_Editor, so callers
    // assert on the result before using it.
    TMES_Editor* OpenByEnter()
    {
        TYOMDB_MesPoint* point = MesPoint(QStringLiteral("Demo 1"));
        EXPECT_NE(point, nullptr);
        if (!point) return nullptr;
        TQuarvoTreeView* tree = OM->DB_TreeView;
        auto* item = static_cast<QTreeWidgetItem*>(point->TreeViewUI_TreeNode());
        // The key press acts on the tree's current item, so the node is made current and the tree
        // focused before Enter is sent.
        tree->setCurrentItem(item);
        tree->scrollToItem(item);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        Turn();
        return dynamic_cast<TMES_Editor*>(Handler->Methods().FindMethodForm(CWT_MESEditor));
    }
    // A failed ASSERT here leaves only this helper, and the calling test runs on. Tests therefore
    // check the effect of the click themselves.
    static void ClickButton(TMES_Editor& E, qint32 Tag)
    {
        TQuarvoSpeedButton* button = E.Button(Tag);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << Tag;
        QTest::mouseClick(button, Qt::LeftButton);
        Turn();
    }
    // The dialog shown over the main window and saved, when screenshots are made.
    static void Shoot(QDialog& D, const char* Name)
    {
        // Leaves before adjustSize, so a run without screenshots doesn't resize the dialog.
        if (WidgetTest::ScreenshotFolder().isEmpty()) return;
        D.adjustSize();
        WidgetTest::SaveScreenshot(&D, QString::fromLatin1(Name));
    }
    QTemporaryDir Folder;
};

// The user names the file in the save dialog once it is open.
void NameFileWhenAsked(const QString& Path)
{
    // Has to be called before the click that opens the dialog, because a modal dialog holds up the
    // caller until it closes. The timer fires inside the dialog's own event loop and polls every
    // 10 ms.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Shared because the count must outlive this function and be changed through the lambda's
    // constant copy.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, Path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The first 499 ticks without a dialog just wait, about five seconds; the 500th falls
        // through to the failure below, so the polling always ends.
        if (!dialog && ++*tries < 500) return;
        timer->stop();
        // Deleted later because this code still runs inside the timer's own signal.
        timer->deleteLater();
        if (!dialog) {
            ADD_FAILURE() << "no save dialog opened";
            return;
        }
        dialog->setDirectory(QFileInfo(Path).path());
        // The edit is looked up by its object name in Qt's own file dialog. The folder was set
        // above, so only the bare file name goes in.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(Path).fileName());
        // QFileDialog declares accept() protected while QDialog has it public. The cast makes the
        // call possible, and being virtual it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start();
}

// The first sheet's rows, each cell as "<type>:<value>" separated by tabs.
QList<QStringList> ReadSheet(const QString& File)
{
    // Tabs and line breaks within a text become blanks, as they separate cells and rows in the
    // output. An empty cell still prints "none:", so a blank row is not lost when empty lines are
    // skipped below.
    const QString script = QStringLiteral(
        "import sys, datetime, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in ws.iter_rows(values_only=True):\n"
        "    out = []\n"
        "    for v in row:\n"
        "        if v is None: out.append('none:')\n"
        "        elif isinstance(v, datetime.datetime): out.append('date:' + v.date().isoformat())\n"
        "        elif isinstance(v, datetime.time): out.append('time:' + v.strftime('%H:%M'))\n"
        "        elif isinstance(v, (int, float)): out.append('number:' + repr(float(v)))\n"
        "        else: out.append('text:' + str(v).replace('\\t', ' ').replace('\\n', ' '))\n"
        "    print('\\t'.join(out))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, File});
    // Also true when the interpreter can't be started. The empty list returned then fails the
    // caller's row count.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> rows;
    for (const QString& line :
         QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

// Whether a workbook cell holds what the grid shows (numbers to the shown
// decimals, dates by day, times to the minute).
bool SameAsShown(const QString& Cell, const QString& Shown)
{
    // Everything after the first colon, so "time:08:30" gives "08:30" whole.
    const QString value = Cell.section(QLatin1Char(':'), 1);
    if (Cell.startsWith(QLatin1String("none:"))) return Shown.trimmed().isEmpty();
    if (Cell.startsWith(QLatin1String("text:"))) return value == Shown;
    if (Cell.startsWith(QLatin1String("time:"))) return Shown.startsWith(value);
    if (Cell.startsWith(QLatin1String("date:")))
        return QDate::fromString(Shown.left(10), QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate) == value;
    QString shown = Shown;
    // Shown numbers use a dot for thousands and a comma for decimals: "1.234,5" becomes "1234.5".
    shown.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = shown.toDouble(&ok);
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    // Half a unit of the last shown decimal: "1234.5" has its point at 4 of 6 characters, hence
    // one decimal and a tolerance of 0.05. Without a point it is 0.5. The 1e-9 absorbs floating
    // point error at the rounding limit.
    const double tolerance = 0.5 * std::pow(10.0, -(point < 0 ? 0 : shown.size() - point - 1)) + 1e-9;
    return ok && std::abs(number - value.toDouble()) <= tolerance;
}

}  // namespace

TEST_F(MeasurementScreenshotsDialogs, TheInputOptionsAndSeveralRecordsFromAnIntervalFile)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Rows(*e), 24);
    ClickButton(*e, 102);
    ASSERT_TRUE(e->IsInEditMode());

    bool shown = false;
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& options = static_cast<TDlg_MesEdit_InputOptions&>(D);
        shown = true;
        EXPECT_TRUE(options.Pages->isTabVisible(2)) << "the groundwater page has the time range controller";
        options.Pages->setCurrentIndex(1);
        options.Edt_Color3->setText(QStringLiteral("wlevel < 100"));
        Shoot(D, "measurement-input-options");
        options.reject();
        return false;
    };
    ClickButton(*e, 1077);
    // Without this the unchanged row count would also pass if no dialog had come up.
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rows(*e), 24) << "Cancel changes nothing";

    const QString file = Folder.path() + QStringLiteral("/intervals.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0;A\r\n15;B\r\n60;C\r\n");
    }
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& add = static_cast<TDlgAddRecords&>(D);
        if (!add.LoadIntervalFile(file)) return false;
        // Index 1 is B, so offsets 0 and 15 are used and C at 60 is left out: two records, 24 + 2
        // = 26 rows.
        add.CmB_IntervalNames->setCurrentIndex(1);
        add.MEdDatum->setDate(QDate(2026, 3, 1));
        add.MEdUhrzeit->setTime(QTime(8, 0));
        Shoot(D, "measurement-add-records");
        return add.TryAccept();
    };
    ClickButton(*e, 147);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("2 data records were created.")), 1);
    EXPECT_EQ(Rows(*e), 26);
    const auto names = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPNAME"));
    EXPECT_EQ(names.size(), 26u);
    int added = 0;
    // Level carries whichever field was asked for, here SMPNAME.
    for (const auto& [smpid, record] : names)
        if (record.Level == QStringLiteral("A") || record.Level == QStringLiteral("B")) ++added;
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// TB_Export: the page written to a workbook holds the grid's column captions
// and its 24 rows with the values as shown.
TEST_F(MeasurementScreenshotsDialogs, TheExportedWorkbookHoldsTheGridAsShown)
{
    TMES_Editor* e = OpenByEnter();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Rows(*e), 24);
    const QString file = Folder.path() + QStringLiteral("/levels.xlsx");
    Dialogs.Answers = {mrNo};
    NameFileWhenAsked(file);
    ClickButton(*e, 185);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Dialogs.Count(GetResString(8848)), 1) << "the user is offered to open it";
    const QList<QStringList> sheet = ReadSheet(file);
    ASSERT_EQ(sheet.size(), 25) << "a header row and the 24 records";
    const QAbstractItemModel* model = View(*e)->TableView()->model();
    // Maps each sheet column to the grid column of the same caption, so the two orders may differ.
    // An unknown caption is kept as -1 to hold the positions aligned, and is skipped when
    // comparing.
    QList<int> columns;
    for (const QString& caption : sheet.front()) {
        int found = -1;
        for (int c = 0; c < model->columnCount() && found < 0; ++c)
            if (QStringLiteral("text:") + model->headerData(c, Qt::Horizontal).toString() == caption)
                found = c;
        EXPECT_GE(found, 0) << caption.toStdString();
        columns << found;
    }
    ASSERT_GE(columns.size(), 3);
    for (int row = 0; row < 24; ++row)
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i) < 0) continue;
            const QString shown = model->index(row, columns.at(i)).data().toString();
            // Sheet row 0 is the header, so grid row 0 is compared with sheet row 1.
            EXPECT_TRUE(SameAsShown(sheet.at(row + 1).value(i), shown))
                << row << " " << sheet.front().at(i).toStdString() << ": "
                << sheet.at(row + 1).value(i).toStdString() << " shown " << shown.toStdString();
        }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
