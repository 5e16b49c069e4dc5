/*
 * Drives the data-sequence dialogs and their helper functions without a user: the tests set the
 * controls, call Confirm directly and compare the messages that a recorder caught instead of a
 * window. They share a fixture that registers the classes, supplies the message texts and builds a
 * filter with one series named Cone. The order of steps within a test matters, because later
 * checks rely on what earlier steps left in the dialog, the filter or the file on disk.
 */
#include "ui/editors/object/QuarvoDataSeqDialogs.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"

#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DataSeqDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoMeasurementsSystemFileClasses();
        // The messages are fixed here so that the tests can compare them as whole strings; a text
        // changed here must be changed in the expectations too.
        for (auto [id, text] :
             {std::pair{1746, "Series"}, std::pair{1643, "A name must be entered."},
              std::pair{1644, "This name already exists."}, std::pair{1637, "An entry is required here."},
              std::pair{2581, "Import filter"}, std::pair{1709, "The file %s could not be written."}})
            Texts.Set(quint16(id), QString::fromLatin1(text));
        Filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
        Filter->SetDisplayName(QStringLiteral("Mine"));
        Filter->SetDecimalDelimiter(QStringLiteral("."));
        Filter->SetSeriesCount(1);
        Filter->SetSeriesName(0, QStringLiteral("Cone"));
    }
    TestResourceTable Texts;
    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_DataSeqImportFilter> Filter;
};

// Names are compared trimmed, and the unchanged name is recognised before duplicates are looked
// for: " Cone " gives -1 although Cone is in the list. "water" against the stored Water gives
// 1644, because the search ignores case.
TEST_F(DataSeqDialogs, NamesAreCheckedAndBlankSeriesNamedByTheirIndex)
{
    EXPECT_EQ(DataSeqImportSeriesName(QStringLiteral("   "), 2), QStringLiteral("Series 2"));
    EXPECT_EQ(DataSeqImportSeriesName(QStringLiteral(" qc "), 2), QStringLiteral("qc"));
    const QStringList existing = {QStringLiteral("Cone"), QStringLiteral("Water")};
    const struct {
        const char* Old;
        const char* Typed;
        int Result;
    } cases[] = {{"Cone", "Cone", -1}, {"Cone", " Cone ", -1}, {"Cone", "water", 1644},
                 {"Cone", "  ", 1643}, {"", "New", 0},         {"Cone", "Friction", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CheckDataSeqName(QString::fromLatin1(c.Old), QString::fromLatin1(c.Typed), existing),
                  c.Result)
            << c.Old << " -> " << c.Typed;
}

TEST_F(DataSeqDialogs, TheFilterEditorStoresEachSeriesAndRefusesEmptyFields)
{
    TDlgImpFilt dialog;
    dialog.Open(*Filter);
    EXPECT_EQ(dialog.EDMName->text(), QStringLiteral("Cone"));
    // Series 3 chosen: the count grows, the blank name of series 3 becomes
    // "Series 2" once another series is shown.
    dialog.MNo->setValue(3);
    EXPECT_EQ(dialog.REColNums->value(), 3);
    dialog.EDMName->setText(QStringLiteral("  "));
    dialog.MNo->setValue(1);
    // MNo counts from 1 and GetSeriesName from 0, so the series shown as 3 has index 2, and the
    // blank name is built from that index. The name is already in the filter here, before Confirm
    // has been called.
    EXPECT_EQ(Filter->GetSeriesName(2), QStringLiteral("Series 2"));
    EXPECT_EQ(dialog.EDMName->text(), QStringLiteral("Cone"));

    dialog.EdChar->clear();
    EXPECT_FALSE(dialog.Confirm());
    // A recorded message is caption, type and text joined by bars. The refusal leaves the dialog
    // usable, so the same one is filled in and confirmed again below.
    EXPECT_EQ(Dialogs.Shown.last(),
              QStringLiteral("Import filter|%1|An entry is required here.").arg(int(mtError)));
    dialog.EdChar->setText(QStringLiteral(","));
    dialog.EdName->setText(QStringLiteral(" Renamed "));
    dialog.REReduk->setValue(4);
    EXPECT_TRUE(dialog.Confirm());
    EXPECT_EQ(Filter->DisplayName(), QStringLiteral("Renamed"));
    EXPECT_EQ(Filter->DecimalDelimiter(), QStringLiteral(","));
    EXPECT_EQ(Filter->Reduction(), 4);
    EXPECT_EQ(Filter->SeriesCount(), 3);
}

TEST_F(DataSeqDialogs, AProfileNameStopsAt34Characters)
{
    TDlg_SndProfileName dialog;
    dialog.show();
    // Sends 35 keys, one more than MaxNameLength, so the last one must be dropped.
    QTest::keyClicks(dialog.EDName, QString(35, QLatin1Char('x')));
    EXPECT_EQ(dialog.EDName->text().size(), 34);
    dialog.OldName = QStringLiteral("Old");
    dialog.Existing = {QStringLiteral("Taken")};
    dialog.EDName->setText(QStringLiteral("taken"));
    dialog.Confirm();
    EXPECT_EQ(dialog.result(), 0) << "still open";
    // The typed "taken" collides with the stored "Taken", so this check also covers the comparison
    // that ignores case.
    EXPECT_TRUE(Dialogs.Shown.last().endsWith(QStringLiteral("This name already exists.")));
    dialog.EDName->setText(QStringLiteral(" Old "));
    dialog.Confirm();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected)) << "the unchanged name is no change";
}

TEST_F(DataSeqDialogs, AFailedSaveIsShownAndTheFiltersReadAgainFromTheFile)
{
    QTemporaryDir dir;
    QuarvoPtr<TYClass_DataSeqImportFiltersDefs> defs =
        TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
    defs->InitDefaultFilters();
    const QString file = dir.filePath(QStringLiteral("SONIFLTR.SYS"));
    ASSERT_TRUE(SaveDataSeqImportFilterDefs(*defs, file));
    const int stored = defs->Filters()->Count();
    // Added after the good save, so this filter exists in memory but not in the file; stored holds
    // the count without it.
    defs->Filters()->AddClassToCollection<TYClass_DataSeqImportFilter>()->SetDescriptor(
        QStringLiteral("SFLT0009"));
    // The file cannot be replaced: a plain file stands where its folder should be.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SaveDataSeqImportFilterDefs(*defs, dir.filePath(QStringLiteral("blocked/SONIFLTR.SYS"))));
    EXPECT_TRUE(Dialogs.Shown.last().contains(QStringLiteral("could not be written")));
    // Read again from the file: the filter that was never saved is gone.
    ReloadDataSeqImportFilterDefs(*defs, file);
    EXPECT_EQ(defs->Filters()->Count(), stored);
    EXPECT_EQ(defs->GetFilterByDescriptor(QStringLiteral("SFLT0009")), nullptr);
}

}  // namespace
