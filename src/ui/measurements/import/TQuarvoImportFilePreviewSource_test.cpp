// The file preview as the measurement import's data-source panel: the
// factory hands it out once registered, and a parameter file's source (a
// text file with a tab, as the text panel stored it) opens at once.
#include "ui/measurements/import/TQuarvoImportFilePreviewSource.h"

#include "data/tables/table/TY_Table.h"
#include "ui/queries/QuarvoImportFilePreview.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ImportFilePreviewSource, TheRegisteredPreviewOpensASourceAndReportsItsFailures)
{
    QWidget parent;
    EXPECT_EQ(
        dynamic_cast<TQuarvoImportFilePreviewSource*>(CreateQuarvoImportSourcePanel(&parent, "KEY").get()),
        nullptr);
    RegisterQuarvoImportFilePreviewSource();
    std::unique_ptr<IQuarvoImportSourcePanel> panel =
        CreateQuarvoImportSourcePanel(&parent, QStringLiteral("KEY"));
    UnregisterQuarvoImportFilePreviewSource();
    auto* source = dynamic_cast<TQuarvoImportFilePreviewSource*>(panel.get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Preview()->RegistryKey(), QStringLiteral("KEY"));

    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("lab.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SAMPLE\tPH\nS1\t7.1\nS2\t6.9\n");
    f.close();
    int changes = 0;
    source->OnDataSourceChange = [&] { ++changes; };
    ASSERT_TRUE(source->OpenSource(f.fileName(), QStringLiteral("\t"), true))
        << source->LastError().toStdString();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(source->ImportTable(), QStringLiteral("TAB"));
    EXPECT_EQ(source->GetSourceFieldNames(), (QStringList{"SAMPLE", "PH"}));
    ASSERT_NE(source->SourceTable(), nullptr);
    EXPECT_EQ(source->SourceTable()->GetRecordCount(), 2);
    EXPECT_TRUE(source->LastError().isEmpty());

    // A missing file reports why and gives no table.
    EXPECT_FALSE(source->OpenSource(dir.filePath(QStringLiteral("gone.csv")), QStringLiteral(";"), true));
    EXPECT_FALSE(source->LastError().isEmpty());
    EXPECT_EQ(source->SourceTable(), nullptr);
}

}  // namespace
