// The import dialog of one data-sequence file over the default filter set:
// the import modes, which controls each kind of filter opens, the file and
// its first lines, and the checks at OK.
#include "ui/editors/object/QuarvoDataSeqImportDialog.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture builds the default filter set in memory, replaces the program's texts by known ones
// and records message boxes in Dialogs.Shown instead of displaying them. Each test gets a fresh
// Defs, so a filter changed by one dialog cannot reach the next test.
class DataSeqImportDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoMeasurementsSystemFileClasses();
        // The %s in 2731 is filled with the name of the current sequence: 'Friction' gives "Import
        // values to data sequence 'Friction'", which the first test compares in full.
        for (auto [id, text] :
             {std::pair{2731, "Import values to data sequence '%s'"},
              std::pair{2733, "Your chosen import filter is for multi data sequences"},
              std::pair{1686, "Unable to open file %s."}, std::pair{1637, "An entry is required here."},
              std::pair{2238, "Import data sequence"}})
            Texts.Set(quint16(id), QString::fromLatin1(text));
        Defs = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
        Defs->InitDefaultFilters();
    }
    // Rows are found by the descriptor held under Qt::UserRole, so neither the visible text nor
    // the order of the filters matters. A result of -1 passed on to setCurrentRow would clear the
    // selection instead of failing.
    int RowOf(const TDlgImpSon& Dialog, const char* Descriptor) const
    {
        for (int i = 0; i < Dialog.DescView->count(); ++i)
            if (Dialog.DescView->item(i)->data(Qt::UserRole).toString() == QLatin1String(Descriptor))
                return i;
        return -1;
    }
    QString Write(const QString& Name, int Lines)
    {
        const QString path = Dir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= Lines; ++i)
            file.write(QByteArray::number(i) + "\t" + QByteArray::number(i * 2) + "\n");
        return path;
    }
    TestResourceTable Texts;
    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_DataSeqImportFiltersDefs> Defs;
    QTemporaryDir Dir;
};

TEST_F(DataSeqImportDialog, TheSecondModeNeedsACurrentSequenceAndEachFilterKindOpensItsControls)
{
    TDlgImpSon lone(nullptr, *Defs, Dir.filePath(QStringLiteral("SONIFLTR.SYS")));
    lone.Open(QStringLiteral("SONDUSER"), QString());
    EXPECT_TRUE(lone.RBCurrent->isHidden());
    EXPECT_TRUE(lone.RBNew->isChecked());
    EXPECT_EQ(lone.DescView->currentRow(), -1) << "nothing selected at first";
    EXPECT_EQ(lone.DescView->count(), Defs->Filters()->Count()) << "the user filter too";

    TDlgImpSon dialog(nullptr, *Defs, Dir.filePath(QStringLiteral("SONIFLTR.SYS")));
    dialog.Open(QStringLiteral("SONDUSER"), QStringLiteral("Friction"));
    EXPECT_FALSE(dialog.RBCurrent->isHidden());
    EXPECT_EQ(dialog.RBCurrent->text(), QStringLiteral("Import values to data sequence 'Friction'"));
    // Columns covers the controls that describe the file's layout and also the mode for the
    // current sequence, since both are open for the user filter and closed for ROSTSOND.
    struct Case {
        const char* Filter;
        bool Columns;
        bool Reduction;
    };
    for (const Case& c : {Case{"SONDUSER", true, true}, Case{"ROSTSOND", false, false}}) {
        const int row = RowOf(dialog, c.Filter);
        ASSERT_GE(row, 0) << c.Filter;
        // The row is changed in the list itself, not through SelectFilter, so the check of
        // Filter() also covers the connection from the list to the dialog.
        dialog.DescView->setCurrentRow(row);
        EXPECT_EQ(dialog.Filter()->Descriptor(), QLatin1String(c.Filter));
        EXPECT_EQ(dialog.RETiefe->isEnabled(), c.Columns) << c.Filter;
        EXPECT_EQ(dialog.EdChar->isEnabled(), c.Columns) << c.Filter;
        EXPECT_EQ(dialog.RBCurrent->isEnabled(), c.Columns) << c.Filter;
        EXPECT_EQ(dialog.REReduk->isEnabled(), c.Reduction) << c.Filter;
        // Without system editing no stored filter is changed or made.
        EXPECT_FALSE(dialog.TBWork->isEnabled()) << c.Filter;
        EXPECT_FALSE(dialog.TBNew->isEnabled()) << c.Filter;
    }
}

TEST_F(DataSeqImportDialog, TheFileShowsItsFirstLinesAndOkChecksTheMode)
{
    TDlgImpSon dialog(nullptr, *Defs, Dir.filePath(QStringLiteral("SONIFLTR.SYS")));
    dialog.Open(QStringLiteral("SONDUSER"), QStringLiteral("Friction"));
    dialog.DescView->setCurrentRow(RowOf(dialog, "SONDUSER"));
    EXPECT_FALSE(dialog.Confirm()) << "no file";
    dialog.LoadFile(Dir.filePath(QStringLiteral("gone.txt")));
    // Shown has not been cleared since the refused OK above, so a count of 1 also proves that the
    // missing file was refused without a message.
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().contains(QStringLiteral("Unable to open file")))
        << Dialogs.Shown.first().toStdString();
    EXPECT_TRUE(dialog.LBImpFName->text().isEmpty());
    const QString file = Write(QStringLiteral("cpt.txt"), 150);
    dialog.LoadFile(file);
    EXPECT_EQ(dialog.LBImpFName->text(), file);
    // 150 lines were written and 100 are shown. A line break after the last one would make the
    // split return 101 parts.
    EXPECT_EQ(dialog.MemoFile->toPlainText().split(QLatin1Char('\n')).size(), 100);
    // Another filter takes the file over.
    dialog.DescView->setCurrentRow(RowOf(dialog, "ROSTSOND"));
    EXPECT_EQ(dialog.Filter()->ImportFileName, file);
    dialog.DescView->setCurrentRow(RowOf(dialog, "SONDUSER"));

    // Into the current sequence only one data column.
    dialog.RBCurrent->click();
    EXPECT_FALSE(dialog.REColNums->isEnabled());
    // A disabled spin box still accepts setValue, which puts the forbidden 2 in place so that OK
    // has something to refuse.
    dialog.REColNums->setValue(2);
    Dialogs.Shown.clear();
    EXPECT_FALSE(dialog.Confirm());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().contains(QStringLiteral("multi data sequences")));
    dialog.REColNums->setValue(1);
    dialog.RETiefe->setValue(1);
    dialog.REBegData->setValue(2);
    dialog.REReduk->setValue(3);
    dialog.EdChar->setText(QStringLiteral("."));
    ASSERT_TRUE(dialog.Confirm());
    TYClass_DataSeqImportFilter* user = dialog.Filter();
    EXPECT_EQ(user->ImportDataSeqMode, idsqm_UpdateCurrent);
    EXPECT_EQ(user->ImportFileName, file);
    EXPECT_EQ(user->UsedReduction, 3);
    EXPECT_EQ(user->DepthColumn(), 1);
    EXPECT_EQ(user->DataStart(), 2);
    EXPECT_EQ(user->SeriesCount(), 1);

    // The dialog was valid just before, so the empty entry is the only reason left for the
    // refusal.
    dialog.EdChar->clear();
    Dialogs.Shown.clear();
    EXPECT_FALSE(dialog.Confirm());
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().contains(QStringLiteral("An entry is required here.")));
}

}  // namespace
