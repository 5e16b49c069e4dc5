// The customer windows: the water-level window's file reading, and the
// pictures of the three windows for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_commands_customer_screenshots)
// into <build>/screenshots; those are skipped in the ordinary offscreen run.
#include "commands/customer/Meth_CustomerForms.h"

#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes four reading lines for two numbers, one of them repeated, between a SEN line and a #
// line. The tests expect 3 readings from this: two for 4711 and one for 4712. If the file cannot
// be opened, the path is still returned and the count expectation fails.
QString WriteWaterLevelFile(const QTemporaryDir& Dir, const char* Name)
{
    const QString path = Dir.filePath(QString::fromLatin1(Name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("SEN Pegel Nord\r\n"
                "4711 01.03.2026 07:00 312 10188\r\n"
                "4711 02.03.2026 07:00 315 10185\r\n"
                "4711 02.03.2026 07:00 315 10185\r\n"
                "# Wartung\r\n"
                "4712 01.03.2026 07:15 287 9913\r\n");
    return path;
}

TEST(CustomerForms, TheWaterLevelWindowCountsTheReadingsOfADatFileOnly)
{
    QTemporaryDir dir;
    TMeth_OvrelImportWst form;
    form.Initialize();
    EXPECT_FALSE(form.BtImport->isEnabled());
    EXPECT_TRUE(form.RBIgnore->isChecked());
    // The expected text is English, so the test depends on the resource strings being loaded in
    // that language.
    EXPECT_EQ(form.RBIgnore->text(), QStringLiteral("Existing data record is kept"));
    form.ReadFile(WriteWaterLevelFile(dir, "pegel.dat"));
    EXPECT_EQ(form.LBRecCount->text(), QStringLiteral("3 data records were loaded"));
    EXPECT_TRUE(form.BtImport->isEnabled());
    // The same content under another extension must give 0. It also shows that a second read
    // replaces the first result and disables the button again.
    form.ReadFile(WriteWaterLevelFile(dir, "pegel.txt"));
    EXPECT_EQ(form.LBRecCount->text(), QStringLiteral("0 data records were loaded"));
    EXPECT_FALSE(form.BtImport->isEnabled());
}

TEST(CustomerForms, TheMOSNWindowEnablesOKOnlyAfterAProjectWasClicked)
{
    TMOSN_ImpExt form;
    form.Initialize();
    EXPECT_FALSE(form.ButtonOK->isEnabled());
    // Adds the row directly to the widget, so FItems stays empty; enabling OK depends on the
    // current row alone.
    form.PrjList->addItem(QStringLiteral("EXT001  Extern"));
    // Adding an item does not make it current. The row is still -1 and the click must change
    // nothing.
    form.PrjListClick();
    EXPECT_FALSE(form.ButtonOK->isEnabled());
    form.PrjList->setCurrentRow(0);
    form.PrjListClick();
    EXPECT_TRUE(form.ButtonOK->isEnabled());
}

class CustomerScreenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
    ScopedClassRegistry registry;
};

TEST_F(CustomerScreenshots, MOSNImport)
{
    TMOSN_ImpExt form;
    form.Initialize();
    for (const char* item : {"EXT001  Bohrungen Kreis Nord 2026", "EXT002  Nachträge Büro Hansen",
                             "EXT003  Brunnenbohrungen Gemeinde Süd"})
        form.PrjList->addItem(QString::fromUtf8(item));
    // Row 1 is the second item, so the picture shows a selection and an enabled button.
    form.PrjList->setCurrentRow(1);
    form.PrjListClick();
    WidgetTest::SaveScreenshot(&form, QStringLiteral("mosn-import"));
}

TEST_F(CustomerScreenshots, WaterLevelImport)
{
    QTemporaryDir dir;
    TMeth_OvrelImportWst form;
    form.Initialize();
    const QString path = WriteWaterLevelFile(dir, "pegel-maerz.dat");
    // ReadFile does not change this field, so the picture shows a fixed path while the temporary
    // file is read.
    form.EdSelectFile->setText(QStringLiteral("/daten/ovrel/pegel-maerz.dat"));
    form.ReadFile(path);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("water-level-import"));
}

TEST_F(CustomerScreenshots, GeothermicsTools)
{
    TMeth_WASK_Geothermie form;
    form.Initialize();
    WidgetTest::SaveScreenshot(&form, QStringLiteral("geothermics-tools"));
}

}  // namespace
