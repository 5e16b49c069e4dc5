/*
 * Checks the counting, the option logic, the CSV text and both dialogs on small hand-made
 * differences and descriptions. Plain functions are called directly; most dialog tests fill a
 * dialog that is never shown and drive it through its methods and buttons. For a modal run the
 * WidgetTest::WhenModal handler is set before the blocking call, since the handler has to close
 * the window for the call to return. RecordingDialogs, AskSaveFileName and OpenUrl answer in place
 * of the user and the system.
 */
#include "ui/conversion/DLG_ShowDataTypeDiffs.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/conversion/DLG_CbxLink.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Builds one difference per given type, with texts numbered from 0: the third gets data type DT2,
// parameter P2 and description d2, so a test can tell the rows apart.
QuarvoPtr<TYClass_MeasurementDataTypeDiffs> Diffs(std::initializer_list<TMeasurementDataTypeDiffType> ATypes)
{
    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    int n = 0;
    // The loop body is a single expression; the comma operator runs AddDiff with the current
    // number before n is raised.
    for (TMeasurementDataTypeDiffType t : ATypes)
        diffs->AddDiff(t, QStringLiteral("DT%1").arg(n), QStringLiteral("P%1").arg(n),
                       QStringLiteral("d%1").arg(n)),
            ++n;
    return diffs;
}

TEST(DataTypeDiffs, CountsAndAUnitDifferenceBlocksProceed)
{
    auto diffs = Diffs({measdtdt_DataTypeMissing, measdtdt_ParameterMissing, measdtdt_ParameterMissing,
                        measdtdt_ParameterLongNameDiff});
    TDataTypeDiffCounts counts = CountDataTypeDiffs(*diffs);
    // The order is missing data types, missing parameters, unit differences, name differences:
    // one, two, none and one from the list above.
    EXPECT_EQ(counts.Counts, (std::array<int, 4>{1, 2, 0, 1}));
    EXPECT_TRUE(counts.CanProceed());
    diffs->AddDiff(measdtdt_ParameterUnitDiff, QStringLiteral("DT"), QStringLiteral("P"),
                   QStringLiteral("m/cm"));
    // Counted anew, because the counts taken above are a copy that does not follow later
    // additions.
    EXPECT_FALSE(CountDataTypeDiffs(*diffs).CanProceed());
    EXPECT_EQ(DataTypeDiffImage(measdtdt_ParameterUnitDiff), 93);
    EXPECT_EQ(DataTypeDiffImage(measdtdt_ParameterLongNameDiff), 420);
}

TEST(DataTypeDiffs, ProceedSetsTheOptionsAndTellsWhenDataWouldBeLost)
{
    const quint32 types = AddObjectOption(MeasurementOption_AddMissingDataTypes);
    const quint32 params = AddObjectOption(MeasurementOption_AddMissingMesParameters);
    const quint32 skip = AddObjectOption(MeasurementOption_SkipEmptyDataTypes);
    // An option the function has no business with; it is part of each expected value, so a call
    // that dropped foreign bits would fail.
    const quint32 handle = AddObjectOption(MeasurementOption_HandleMeasurements);
    TDataTypeDiffCounts missingBoth;
    missingBoth.Counts = {1, 1, 0, 0};
    // The counts start at zero, which stands for a comparison without missing data types or
    // parameters.
    TDataTypeDiffCounts none;
    struct Case {
        TDataTypeDiffCounts Counts;
        bool AddTypes, AddParams, Skip;
        quint32 Expected;
        bool Lost;
    };
    // The options go in with both add bits set, so a refusal shows as a cleared bit. In the third
    // case data types are added and parameters refused: the type bit stays, the parameter bit
    // goes, the skip bit comes in and data is lost.
    for (const Case& c : {Case{missingBoth, true, true, false, handle | types | params, false},
                          Case{missingBoth, false, true, false, handle | params, true},
                          Case{missingBoth, true, false, true, handle | types | skip, true},
                          // Nothing missing: unchecked boxes lose nothing.
                          Case{none, false, false, false, handle | types | params, false}}) {
        // Starts as true, so the cases that expect false also prove that the function resets it.
        bool lost = true;
        EXPECT_EQ(ApplyDataTypeDiffChoices(c.Counts, handle | types | params, c.AddTypes, c.AddParams, c.Skip,
                                           lost),
                  c.Expected);
        EXPECT_EQ(lost, c.Lost);
    }
}

TEST(DataTypeDiffs, TheCsvQuotesFieldsHoldingTheSeparator)
{
    EXPECT_EQ(DataTypeDiffsListSeparator(QLatin1Char(',')), QLatin1Char(';'));
    EXPECT_EQ(DataTypeDiffsListSeparator(QLatin1Char('.')), QLatin1Char(','));
    auto diffs = TY_Quarvo::CreateRoot<TYClass_MeasurementDataTypeDiffs>();
    // Chosen so that quoting depends on the separator: "Water; level" needs quotes with ";" and
    // the 1,5 below needs them with ",". The description holds quotes itself and is quoted with
    // both.
    diffs->AddDiff(measdtdt_ParameterUnitDiff, QStringLiteral("Water; level"), QStringLiteral("WL"),
                   QStringLiteral("m \"NN\""));
    diffs->AddDiff(measdtdt_ParameterMissing, QStringLiteral("pH"), QStringLiteral("1,5"),
                   QStringLiteral("missing"));
    // AddDiff takes the data type first, while a CSV line begins with the description and ends
    // with the data type.
    EXPECT_EQ(DataTypeDiffsCsv(*diffs, QLatin1Char(';')),
              QStringLiteral("\"m \"\"NN\"\"\";WL;\"Water; level\"\r\nmissing;1,5;pH\r\n"));
    EXPECT_EQ(DataTypeDiffsCsv(*diffs, QLatin1Char(',')),
              QStringLiteral("\"m \"\"NN\"\"\",WL,Water; level\r\nmissing,\"1,5\",pH\r\n"));
}

// The window over two missing parameters, a name difference and, in the
// second fill, a unit difference: rows with their images' types, legend
// counts, the choices offered, and "Proceed" only without unit differences.
TEST(DataTypeDiffsDialog, TheListTheLegendAndTheChoicesFollowTheDifferences)
{
    auto diffs =
        Diffs({measdtdt_ParameterMissing, measdtdt_ParameterMissing, measdtdt_ParameterLongNameDiff});
    TDlg_ShowDataTypeDiffs dialog;
    dialog.FillList(*diffs);
    ASSERT_EQ(dialog.LV->topLevelItemCount(), 3);
    // Rows keep the order of the differences, so the name difference added last is row 2, and its
    // type is read back from the data behind the icon.
    EXPECT_EQ(dialog.LV->topLevelItem(2)->data(0, Qt::UserRole).toInt(), int(measdtdt_ParameterLongNameDiff));
    EXPECT_EQ(dialog.LV->topLevelItem(1)->text(1), QStringLiteral("DT1"));
    EXPECT_EQ(dialog.LV->topLevelItem(1)->text(2), QStringLiteral("P1"));
    EXPECT_EQ(dialog.LV->topLevelItem(1)->text(3), QStringLiteral("d1"));
    EXPECT_EQ(dialog.LL1->text(), GetResString(4683) + QStringLiteral(" (2)"));
    // A kind without differences still shows its count, with the label disabled.
    EXPECT_EQ(dialog.LL4->text(), GetResString(5171) + QStringLiteral(" (0)"));
    EXPECT_FALSE(dialog.LL4->isEnabled());
    EXPECT_TRUE(dialog.LL3->isEnabled());
    EXPECT_TRUE(dialog.LT3->isEnabled());
    EXPECT_FALSE(dialog.LT2->isEnabled());
    EXPECT_FALSE(dialog.CBAddDataTypes->isEnabled());
    EXPECT_FALSE(dialog.CBAddDataTypes->isChecked());
    EXPECT_TRUE(dialog.CBAddParameters->isEnabled());
    EXPECT_TRUE(dialog.CBAddParameters->isChecked());
    // The skip box does not depend on the differences and stays unticked after a fill.
    EXPECT_FALSE(dialog.CBSkipEmptyDataTypes->isChecked());
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());

    diffs->AddDiff(measdtdt_ParameterUnitDiff, QStringLiteral("DT"), QStringLiteral("P"),
                   QStringLiteral("m/cm"));
    // The dialog does not notice the added difference by itself; rows, counts and buttons change
    // with this second fill, which replaces the three rows instead of adding to them.
    dialog.FillList(*diffs);
    EXPECT_EQ(dialog.LV->topLevelItemCount(), 4);
    EXPECT_FALSE(dialog.ButtonOK->isEnabled()) << "measurements of other units are never copied";
    EXPECT_TRUE(dialog.LT2->isEnabled());
    // Called directly, past the disabled button: Proceed checks the unit differences itself.
    EXPECT_FALSE(dialog.Proceed());
}

// Unchecking "Add missing parameters" while parameters are missing asks;
// No keeps the window open with the options as they were, Yes closes it
// with the option cleared. Without a loss it closes at once.
TEST(DataTypeDiffsDialog, ProceedAsksBeforeMeasurementsAreLost)
{
    const quint32 params = AddObjectOption(MeasurementOption_AddMissingMesParameters);
    const quint32 skip = AddObjectOption(MeasurementOption_SkipEmptyDataTypes);
    auto diffs = Diffs({measdtdt_ParameterMissing});
    RecordingDialogs answers;
    TDlg_ShowDataTypeDiffs dialog;
    dialog.FillList(*diffs);
    // The parameter bit is set from the start, so the test can see that No keeps it and Yes clears
    // it.
    dialog.AddObjectOptions = params;
    // FillList has ticked this box because a parameter is missing; unticking it is what makes
    // Proceed ask.
    dialog.CBAddParameters->setChecked(false);
    answers.Answer = mrNo;
    EXPECT_FALSE(dialog.Proceed());
    ASSERT_EQ(answers.Shown.size(), 1);
    EXPECT_TRUE(answers.Shown[0].startsWith(GetResString(4681) + QLatin1Char('|')));
    EXPECT_TRUE(
        answers.Shown[0].endsWith(GetResString(5169) + QStringLiteral("\r\n\r\n") + GetResString(5172)));
    // A dialog that was never finished reports Rejected, so this shows that accept() was not
    // called.
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_EQ(dialog.AddObjectOptions, params);
    answers.Answer = mrYes;
    // Ticked between the two attempts: the second Proceed reads the boxes again and does not reuse
    // the options of the refused one.
    dialog.CBSkipEmptyDataTypes->setChecked(true);
    EXPECT_TRUE(dialog.Proceed());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.AddObjectOptions & params, 0u);
    EXPECT_NE(dialog.AddObjectOptions & skip, 0u);

    TDlg_ShowDataTypeDiffs keeping;
    keeping.FillList(*diffs);
    // The boxes are as FillList left them, with missing parameters ticked, so the bit is set
    // although this dialog's options started at 0.
    EXPECT_TRUE(keeping.Proceed());
    EXPECT_NE(keeping.AddObjectOptions & params, 0u);
    // The two recorded questions both come from the first dialog, one for No and one for Yes.
    EXPECT_EQ(answers.Shown.size(), 2) << "no question without a loss";
}

TEST(DataTypeDiffsDialog, SaveWritesTheListAndNothingWithoutAName)
{
    auto diffs = Diffs({measdtdt_ParameterMissing, measdtdt_DataTypeMissing});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("diffs.csv"));
    TDlg_ShowDataTypeDiffs dialog;
    dialog.FillList(*diffs);
    // Stands for a user who cancels the file dialog; SaveList has to return before it touches a
    // file.
    dialog.AskSaveFileName = [](QString&) { return false; };
    dialog.SaveList();
    EXPECT_FALSE(QFile::exists(name));
    dialog.AskSaveFileName = [&](QString& AName) {
        AName = name;
        return true;
    };
    // A click instead of a direct call also tests that the button is connected to SaveList.
    dialog.ButtonSave->click();
    QFile file(name);
    // Opened without text mode, so the line breaks are compared exactly as they were written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The commas follow from the decimal separator in force during the test; with a decimal comma
    // the fields would be parted by ";".
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("d0,P0,DT0\r\nd1,P1,DT1\r\n"));
}

// The modal run: the heading names the destination; OK gives the edited
// options, Cancel leaves them.
TEST(DataTypeDiffsDialog, ShownModallyOkGivesTheOptionsCancelNone)
{
    const quint32 types = AddObjectOption(MeasurementOption_AddMissingDataTypes);
    auto diffs = Diffs({measdtdt_DataTypeMissing});
    quint32 options = 0;
    QString heading;
    WidgetTest::WhenModal([&](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlg_ShowDataTypeDiffs*>(AModal);
        ASSERT_NE(dialog, nullptr);
        // Read while the dialog is open, as it no longer exists once ShowDataTypeDiffsDlg has
        // returned.
        heading = dialog->LBHelp->text();
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(ShowDataTypeDiffsDlg(*diffs, QStringLiteral("Archive 2"), options));
    EXPECT_EQ(heading, GetResString(4682) + QStringLiteral(" - ") + GetResString(2361) +
                           QStringLiteral(": Archive 2"));
    // The options went in as 0; the bit comes from the box that FillList ticked for the missing
    // data type.
    EXPECT_NE(options & types, 0u);
    // Back to 0, so that a bit written in spite of the cancel would show.
    options = 0;
    WidgetTest::WhenModal([](QWidget* AModal) { qobject_cast<QDialog*>(AModal)->reject(); });
    EXPECT_FALSE(ShowDataTypeDiffsDlg(*diffs, QStringLiteral("Archive 2"), options));
    EXPECT_EQ(options, 0u);
}

// Two descriptions: the source's object types name their data types
// through investigation types; the root ones count, each once. Equal
// descriptions show no dialog; a data type the destination lacks does.
TEST(DataTypeDiffsDialog, TheCheckComparesTheObjectTypesRootDataTypes)
{
    AddQuarvoMeasurementsModelClassRegistration();
    RegisterQuarvoCoreClasses();
    // Makes a description whose root data types carry the given names, for use as source or
    // destination.
    auto description = [](std::initializer_list<const char*> ATypes) {
        auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        for (const char* t : ATypes)
            d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>()->SetDescriptor(
                QString::fromLatin1(t));
        return d;
    };
    auto source = description({"W01", "L01"});
    auto* inv = source->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    inv->SetDescriptor(QStringLiteral("BH"));
    // W01 is listed twice and must appear once; X99 is no root data type of the source and must be
    // left out.
    for (const char* t : {"W01", "X99", "W01"})
        inv->DataTypes()->AddString(QString::fromLatin1(t));
    auto* second = source->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    second->SetDescriptor(QStringLiteral("SM"));
    second->DataTypes()->AddString(QStringLiteral("L01"));
    // BH yields W01 and SM yields L01. NONE matches no investigation type and is passed over
    // without an error.
    EXPECT_EQ(QuarvoObjectTypesRootDataTypes(
                  *source, {{QStringLiteral("BH")}, {QStringLiteral("SM"), QStringLiteral("NONE")}}),
              (QStringList{QStringLiteral("W01"), QStringLiteral("L01")}));

    quint32 options = 0;
    auto same = description({"W01", "L01"});
    // No modal handler is set here, as the check has to return before it creates a dialog.
    EXPECT_TRUE(CheckMeasurementDataTypeDiffs(*source, *same, {QStringLiteral("W01"), QStringLiteral("L01")},
                                              QStringLiteral("B"), options));
    EXPECT_EQ(options, 0u) << "no differences, no dialog";

    // This destination has no L01, so the same request as above now finds a difference.
    auto lacking = description({"W01"});
    int rows = 0;
    WidgetTest::WhenModal([&](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlg_ShowDataTypeDiffs*>(AModal);
        ASSERT_NE(dialog, nullptr);
        rows = dialog->LV->topLevelItemCount();
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(CheckMeasurementDataTypeDiffs(
        *source, *lacking, {QStringLiteral("W01"), QStringLiteral("L01")}, QStringLiteral("B"), options));
    // At least one row is asked for; the test does not fix how many differences a lacking data
    // type produces.
    EXPECT_GE(rows, 1);
    EXPECT_NE(options & AddObjectOption(MeasurementOption_AddMissingDataTypes), 0u);
}

// The download offer answers the box's state on OK and the state it was
// opened with otherwise; the link opens its address.
TEST(DownloadOfferDialog, OkGivesTheBoxClosingGivesTheStartState)
{
    WidgetTest::WhenModal([](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlgCbxLink*>(AModal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Caption"));
        EXPECT_EQ(dialog->Lbl->text(), QStringLiteral("File x.CNV not found."));
        EXPECT_FALSE(dialog->cbx->isChecked());
        // The dialog opened with the box unticked, so a true answer can only come from the box as
        // it stood on OK.
        dialog->cbx->setChecked(true);
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(ShowCheckBoxLinkDlg(QStringLiteral("Caption"), QStringLiteral("Download"),
                                    QStringLiteral("File x.CNV not found."), false, QString(),
                                    QStringLiteral("Manual")));
    WidgetTest::WhenModal([](QWidget* AModal) {
        auto* dialog = qobject_cast<TDlgCbxLink*>(AModal);
        ASSERT_NE(dialog, nullptr);
        // Ticked and then closed without OK: the answer has to be the false passed in, not the
        // state of the box.
        dialog->cbx->setChecked(true);
        dialog->close();
    });
    EXPECT_FALSE(ShowCheckBoxLinkDlg(QStringLiteral("Caption"), QStringLiteral("Download"),
                                     QStringLiteral("t"), false, QString(), QStringLiteral("Manual")));

    TDlgCbxLink dialog;
    QList<QUrl> opened;
    // Takes the place of the system's handler, so the test records the address and opens no
    // browser.
    dialog.OpenUrl = [&](const QUrl& AUrl) {
        opened << AUrl;
        return true;
    };
    dialog.OpenLink();
    // LinkAddress has not been set yet, and OpenLink returns before it calls OpenUrl.
    EXPECT_TRUE(opened.isEmpty()) << "no address, nothing opened";
    dialog.LinkAddress = QUrl(QStringLiteral("https://example.org/manual"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Sent straight to the label, where the dialog's event filter sees it first; the window need
    // not be visible for this.
    QApplication::sendEvent(dialog.lbl_Link, &release);
    // Exactly one entry: the earlier call without an address added none, and one release opens the
    // page once.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/manual"))}));
}

}  // namespace
