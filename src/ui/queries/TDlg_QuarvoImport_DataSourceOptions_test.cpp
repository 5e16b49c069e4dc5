// The format options of an import's data source: which column-format
// choices close the dialog, and what a confirmation or a cancel leaves in
// the options.
#include "ui/queries/TDlg_QuarvoImport_DataSourceOptions.h"

#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/import/TYClass_YMesImport.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Feeds the check directly, without a dialog. The rows follow its order of refusal: groups first,
// then the parameter field, then the value field; "sample" against "SAMPLE" shows that case does
// not separate two fields.
TEST(ImportDataSourceOptions, TheColumnFormatNeedsGroupsAndTwoOtherFields)
{
    const struct {
        QStringList Groups;
        const char* Parameter;
        const char* Value;
        quint32 Refusal;
    } cases[] = {
        {{}, "PARAM", "VALUE", 8962},
        {{"SAMPLE"}, "", "VALUE", 8965},
        {{"SAMPLE", "PARAM"}, "PARAM", "VALUE", 8965},
        {{"SAMPLE"}, "sample", "VALUE", 8965},
        {{"SAMPLE"}, "PARAM", "", 8967},
        {{"SAMPLE"}, "PARAM", "SAMPLE", 8967},
        {{"SAMPLE"}, "PARAM", "VALUE", 0},
        // The value field may be the parameter field.
        {{"SAMPLE"}, "PARAM", "PARAM", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            CheckImportColumnFormat(c.Groups, QString::fromLatin1(c.Parameter), QString::fromLatin1(c.Value)),
            c.Refusal)
            << c.Groups.join(',').toStdString() << " " << c.Parameter << " " << c.Value;
}

// Runs the real entry function with a driver in place of the user. Options lives through the whole
// test, so a second Run starts from what the first one left.
class ImportOptionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fields = TY_Quarvo::CreateRoot<TYClass_Table>();
        Fields->MakeOwnTableStructure();
        // The single line is read as the header and gives the three fields SAMPLE, PARAM and VALUE
        // that the dialog offers.
        Fields->ReadFromASCII(QStringList{"SAMPLE;PARAM;VALUE"}, QLatin1Char(';'), true);
        Options = TY_Quarvo::CreateRoot<TYClass_YMesImportDataSource>();
    }
    // The driver is shared by the whole process, so it is removed here; otherwise a later dialog
    // would call it instead of running modally.
    void TearDown() override { SetImportDataSourceOptionsDriver(nullptr); }
    bool Run(const std::function<void(TDlg_QuarvoImport_DataSourceOptions&)>& AEdit,
             TQuarvoImportFileType AType = qift_Text)
    {
        SetImportDataSourceOptionsDriver(AEdit);
        return ExecuteImportDataSourceOptions(Options.get(), Fields->FieldDefs(), AType);
    }
    // Ticks the group field with this name; a name that is not in the list changes nothing.
    static void Check(TDlg_QuarvoImport_DataSourceOptions& D, const QString& AField)
    {
        for (int i = 0; i < D.LBGroupFields->count(); ++i)
            if (D.LBGroupFields->item(i)->text() == AField)
                D.LBGroupFields->item(i)->setCheckState(Qt::Checked);
    }

    RecordingDialogs Dialogs;
    QuarvoPtr<TYClass_Table> Fields;
    QuarvoPtr<TYClass_YMesImportDataSource> Options;
};

TEST_F(ImportOptionsDialog, RefusalsKeepTheDialogOpenAndAConfirmedChangeIsReported)
{
    bool stayedOpen = false;
    EXPECT_TRUE(Run([&](TDlg_QuarvoImport_DataSourceOptions& D) {
        EXPECT_FALSE(D.LBGroupFields->isEnabled());
        // A real click is needed, because setChecked would not send the signal that enables the
        // column controls.
        D.RBLDM->click();
        EXPECT_TRUE(D.LBGroupFields->isEnabled());
        D.ButtonOKClick();
        // A refusal leaves the result untouched, so it is still not Accepted although OK was
        // pressed.
        stayedOpen = D.result() != QDialog::Accepted;
        Check(D, QStringLiteral("SAMPLE"));
        // SAMPLE is now both group and parameter field, which brings the second refusal; the next
        // two lines clear it for the third OK.
        D.CBParameterField->setCurrentText(QStringLiteral("SAMPLE"));
        D.ButtonOKClick();
        D.CBParameterField->setCurrentText(QStringLiteral("PARAM"));
        D.CBValueField->setCurrentText(QStringLiteral("VALUE"));
        D.ButtonOKClick();
    }));
    EXPECT_TRUE(stayedOpen);
    // Three presses of OK give two messages: no group, then the parameter field. The third passes
    // silently.
    ASSERT_EQ(Dialogs.Shown.size(), 2);
    EXPECT_EQ(Dialogs.Shown.at(0),
              QStringLiteral("Import format|0|Choose at least one grouping data field."));
    EXPECT_TRUE(Dialogs.Shown.at(1).endsWith(
        QLatin1String("Choose the data field that contains the parameter name.\nThis data field cannot be a "
                      "field that has already been chosen for grouping.")));
    EXPECT_EQ(Options->ImportFormat(), ymipfo_ldm);
    EXPECT_EQ(Options->OptionsLDM()->GroupFields(), QStringList{"SAMPLE"});
    EXPECT_EQ(Options->OptionsLDM()->ParameterField(), QStringLiteral("PARAM"));

    // Confirming without a change reports none; a cancel restores.
    EXPECT_FALSE(Run([](TDlg_QuarvoImport_DataSourceOptions& D) { D.ButtonOKClick(); }));
    // The click has already written the row format into the options when the dialog is rejected,
    // so the checks below prove that the earlier column format and its group were put back.
    EXPECT_FALSE(Run([](TDlg_QuarvoImport_DataSourceOptions& D) {
        D.RBSDM->click();
        D.reject();
    }));
    EXPECT_EQ(Options->ImportFormat(), ymipfo_ldm);
    EXPECT_EQ(Options->OptionsLDM()->GroupFields(), QStringList{"SAMPLE"});
}

TEST_F(ImportOptionsDialog, OctowareIsOfferedForTextFilesOnly)
{
    Run([](TDlg_QuarvoImport_DataSourceOptions& D) {
        EXPECT_TRUE(D.RBOCT->isEnabled());
        D.reject();
    });
    // Only the file type differs from the first run, so the disabled button can come from nothing
    // else.
    Run(
        [](TDlg_QuarvoImport_DataSourceOptions& D) {
            EXPECT_FALSE(D.RBOCT->isEnabled());
            D.reject();
        },
        qift_Excel2007);
}

}  // namespace
