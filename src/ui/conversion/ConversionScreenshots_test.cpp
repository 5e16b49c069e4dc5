// The property dialog of a conversion file with the options frame shown,
// for a person to look at: written by the screenshot run under Xvfb (CTest
// quarvo_conversion_ui_screenshots) as screenshots/object-conversion-frames.png,
// and the data-type comparison, the download offer and the options tree of
// a transfer;
// skipped in the ordinary offscreen run.
#include "core/TY_Resources.h"
#include "ui/conversion/ConversionEditorsTestSupport.h"
#include "ui/conversion/DLG_CbxLink.h"
#include "ui/conversion/DLG_ShowDataTypeDiffs.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace ConversionEditorsTest;

namespace {

// Adds nothing to the fixture but a suite name of its own, by which a test run can select these
// tests.
class ConversionScreenshots : public ConversionEditorsFixture {};

}  // namespace

TEST_F(ConversionScreenshots, ObjectConversionFrames)
{
    // GTEST_SKIP returns from the test body, so in the ordinary run no dialog is built at all.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    // Has to precede Prepare, since the dialog finds its frames through this registry. TearDown
    // clears it, so a test that needs the frames registers them itself.
    RegisterConversionFrames();
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    auto* conversion = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
    conversion->SetName(QStringLiteral("SEP1 -> SEP3"));
    conversion->SetObjectTypes(QStringLiteral("SSGKRZV1\r\nSSGSTDV1"));
    conversion->GetObjectConvertOptions()->SetMainRockCorrection(true);
    TDlg_TGProp dialog;
    dialog.setModal(false);
    dialog.resize(800, 600);
    // The dialog gets the whole configuration as its root and the options object deep inside it as
    // the one to show; the count below proves that this frame came up.
    dialog.Prepare(config.get(), nullptr, QStringLiteral("Convert object"),
                   conversion->GetObjectConvertOptions(), {}, nullptr);
    dialog.show();
    // Lets the event loop lay out and paint the dialog before its boxes are counted and the
    // picture is taken.
    QTest::qWait(100);
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    int shown = 0;
    // Both conditions are needed: the name prefix leaves out other check boxes, and the visibility
    // leaves out those of frames not in front.
    for (const QCheckBox* box : boxes)
        if (box->objectName().startsWith(QLatin1String("CBx_")) && box->isVisible()) ++shown;
    EXPECT_EQ(shown, 4) << "the options frame is the one shown";
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("object-conversion-frames"));
    // Releases the configuration's objects while the dialog and the configuration both still
    // exist.
    dialog.ClassEditPanel()->ClearClassConnection();
}

TEST_F(ConversionScreenshots, TheDataTypeComparisonAndTheDownloadOffer)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    // One row for each of three kinds of difference, so that the picture shows them side by side.
    diffs->AddDiff(measdtdt_DataTypeMissing, QStringLiteral("Water analysis [DWQ]"), QStringLiteral("(all)"),
                   QStringLiteral("The data type is missing"));
    diffs->AddDiff(measdtdt_ParameterMissing, QStringLiteral("Water level [DWL]"),
                   QStringLiteral("TEMPW [TEMPW]"), QStringLiteral("The parameter is missing"));
    diffs->AddDiff(measdtdt_ParameterLongNameDiff, QStringLiteral("Water level [DWL]"),
                   QStringLiteral("WLEVEL [WLEVEL] [m]"), QStringLiteral("Water level a.s.l."));
    TDlg_ShowDataTypeDiffs dialog;
    dialog.FillList(*diffs);
    // The test puts the help text together itself: text 4682, a dash, text 2361 and the archive's
    // name.
    dialog.LBHelp->setText(GetResString(4682) + QStringLiteral(" - ") + GetResString(2361) +
                           QStringLiteral(": Archive 2"));
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("datatype-comparison"));
    TDlgCbxLink offer;
    offer.setWindowTitle(GetResString(6090));
    offer.Lbl->setText(GetResStringFmt(5498, {QStringLiteral("SEP3.CNV")}));
    offer.cbx->setText(GetResString(5500));
    offer.lbl_Link->setText(GetResString(5499));
    WidgetTest::SaveScreenshot(&offer, QStringLiteral("conversion-download-offer"));
}

TEST_F(ConversionScreenshots, TheObjectTransferOptions)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    // The fixture's SetUp does not call this registration, and it must be done before CreateRoot
    // makes the transfer.
    RegisterQuarvoObjectTransferClass();
    auto transfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    transfer->SetSettingConversionType(tcvSep1_Sep3);
    // The two objects differ in type and share version A1, while B2 occurs only in the first, so
    // the tree has both a common and a single version to deal with.
    for (const char* info : {"ObjectType=SSGKRZV1;VERSION=A1,B2", "ObjectType=BH;VERSION=A1"}) {
        TTransferObjectEntry entry;
        entry.ProjectID = QStringLiteral("ABC123");
        entry.ExtendedInfo = QString::fromLatin1(info);
        transfer->ObjectCollection.push_back(entry);
    }
    // Keyed by the version codes named in the entries above, and filled before the tree is built.
    transfer->VersionTexts.insert(QStringLiteral("A1"), QStringLiteral("Drilling log"));
    transfer->VersionTexts.insert(QStringLiteral("B2"), QStringLiteral("Geologist's revision"));
    QWidget window;
    window.setWindowTitle(GetResString(2393));
    window.resize(360, 300);
    auto* layout = new QVBoxLayout(&window);
    auto* tree = new TQuarvoCxTreeList(&window);
    layout->addWidget(tree);
    // The transfer fills a tree it is handed, so the pointer must be set before BuildOptionsTree.
    transfer->OptionsTreeList = tree;
    transfer->BuildOptionsTree(true);
    window.show();
    QTest::qWait(50);
    WidgetTest::SaveScreenshot(&window, QStringLiteral("object-transfer-options"));
    // The window owns the tree and, declared later, is destroyed before the transfer; without this
    // reset the transfer would be left with a dangling pointer.
    transfer->OptionsTreeList = nullptr;
}
