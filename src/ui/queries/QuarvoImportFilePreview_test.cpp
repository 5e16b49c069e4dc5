// The import file preview on its own: which controls a file type shows, the
// grid of the chosen table, the selection the import takes and the records
// deleted before it.
#include "ui/queries/QuarvoImportFilePreview.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/table/TY_Table.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ImportPreview : public ::testing::Test {
protected:
    QString Write(const char* Name, const QByteArray& Bytes)
    {
        QFile f(Dir.filePath(QString::fromLatin1(Name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return f.fileName();
    }
    QTemporaryDir Dir;
    RecordingDialogs Dialogs;
    TQuarvoImportFilePreview Panel;
};

TEST_F(ImportPreview, ATextFileShowsItsSeparatorsAndOptionsAndAnAccessFileHidesThem)
{
    EXPECT_EQ(Panel.LBFile->text(), QStringLiteral("<Choose an import file>"));
    int changes = 0;
    Panel.OnChange = [&] { ++changes; };
    Panel.SetImportFile(Write("wells.csv", "NAME;DEPTH\nB1;3\nB2;4\n"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Panel.PNTable->isHidden());
    EXPECT_FALSE(Panel.PNOptions->isHidden());
    EXPECT_EQ(Panel.LBCombo->text(), QStringLiteral("Separators:"));
    EXPECT_EQ(Panel.TableList->count(), 6);
    EXPECT_EQ(Panel.TableList->currentIndex(), -1);
    Panel.SetImportTable(QStringLiteral(";"));
    EXPECT_EQ(changes, 2);
    ASSERT_NE(Panel.TableGrid, nullptr);
    EXPECT_EQ(Panel.TableGrid->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 2);
    EXPECT_TRUE(Panel.LBInfo->isHidden());
    EXPECT_FALSE(Panel.GetDateFormat().isEmpty());

    // The header check box reads the file again.
    Panel.CBHeader->click();
    ASSERT_NE(Panel.TableGrid, nullptr);
    EXPECT_EQ(Panel.TableGrid->QuarvoRootLevelView()->QuarvoTable()->GetRecordCount(), 3);
    EXPECT_EQ(changes, 3);

    // A table of a header line alone shows the note instead of a grid.
    Panel.CBHeader->click();
    Panel.SetImportFile(Write("empty.csv", "NAME;DEPTH\n"));
    Panel.SetImportTable(QStringLiteral(";"));
    EXPECT_EQ(Panel.TableGrid, nullptr);
    EXPECT_FALSE(Panel.LBInfo->isHidden());

    EXPECT_THROW(Panel.SetImportFile(Dir.filePath(QStringLiteral("none.mdb"))), std::exception);
    EXPECT_TRUE(Panel.PNOptions->isHidden());
    EXPECT_EQ(Panel.TableGrid, nullptr);
    EXPECT_TRUE(Panel.GetDateFormat().isEmpty());
}

TEST_F(ImportPreview, TheSelectionDecidesWhatIsImportedAndDeletingIsOffered)
{
    EXPECT_FALSE(Panel.BTAll->isHidden());
    EXPECT_TRUE(Panel.BTDelete->isHidden());
    Panel.SetAllowDelete(true);
    EXPECT_TRUE(Panel.BTAll->isHidden());
    EXPECT_FALSE(Panel.BTDelete->isHidden());
    // Without a grid there is nothing to import.
    EXPECT_TRUE(Panel.EmptySelection());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());

    Panel.SetSelectAllRecords(false);
    Panel.SetImportFile(Write("wells.csv", "NAME\nB1\nB2\nB3\n"));
    Panel.SetImportTable(QStringLiteral(";"));
    ASSERT_NE(Panel.TableGrid, nullptr);
    EXPECT_TRUE(Panel.EmptySelection());
    EXPECT_EQ(Dialogs.Shown, QStringList{"Import general data|0|There are no import rows selected."});

    Panel.SetSelectAllRecords(true);
    Panel.RefreshPreview();
    EXPECT_FALSE(Panel.EmptySelection());
    TYClass_Table* table = Panel.TableGrid->QuarvoRootLevelView()->QuarvoTable();
    for (int i = 0; i < table->GetRecordCount(); ++i)
        EXPECT_TRUE(table->GetRecord(i)->RecordSelected) << i;

    // Deleting the selection leaves the table without those records.
    int afterDelete = 0;
    Panel.OnAfterDeleteRecords = [&](TQuarvoCxTableView*, TYClass_Table*) { ++afterDelete; };
    Dialogs.Answer = mrYes;
    Panel.BTDelete->click();
    EXPECT_EQ(Panel.Helper()->TableData()->GetRecordCount(), 0);
    EXPECT_EQ(afterDelete, 1);
}

}  // namespace
