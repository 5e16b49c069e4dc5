// The registration of description types on a database with the object-type
// service: on SQLite here and once more on every server of the test set-up.
#include "ui/documents/TDlgAddADCReg.h"

#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "ui/documents/DescriptionTypeTestSupport.h"
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using RegisterTestBase = DocumentManagerTest::PhotoDescriptionTypeBase;
class DocumentManagerSystemsRegister : public DatabaseTest::OnSystemUnderTest<RegisterTestBase> {};
class DocumentManagerScreenshotsRegister : public DatabaseTest::OnNewSQLiteFile<RegisterTestBase> {};

TEST_F(DocumentManagerSystemsRegister, ATypeIsRegisteredOnceAndOnlyTheNamedOnesAreOffered)
{
    texts.Set(2851, QStringLiteral("This document description is already registered"));
    DocumentManagerTest::ScriptedDialogs dialogs;
    QStringList errors;
    TQuarvoDocumentStore store(*db);
    EXPECT_FALSE(ADC_DatabaseHasDescriptionTypes(*db));
    TDlgAddADCReg dialog(*db, store, QString());
    dialog.ShowError = [&](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
    };
    // Only the description types of the program: "T1" is none.
    ASSERT_EQ(dialog.SysTypes->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.SysTypes->topLevelItem(0)->text(0), QStringLiteral("Photo description"));
    EXPECT_EQ(dialog.SysTypes->topLevelItem(0)->text(1), QStringLiteral("FOTO"));
    EXPECT_EQ(dialog.DBTypes->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.Register(QStringLiteral("FOTO"))) << errors.join('\n').toStdString();
    ASSERT_EQ(dialog.DBTypes->topLevelItemCount(), 1);
    EXPECT_TRUE(ADC_DatabaseHasDescriptionTypes(*db));
    // The document tables were made for it.
    EXPECT_TRUE(Link().TableInDBExists(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"))));
    // Once more: refused with 2851, nothing changes.
    const int rows = SystemRows(QStringLiteral("LOCTYPES"));
    EXPECT_FALSE(dialog.Register(QStringLiteral("FOTO")));
    EXPECT_EQ(dialogs.Texts(),
              QStringList{QStringLiteral("This document description is already registered")});
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTYPES")), rows);
    TDlgAddADCReg limited(*db, store, QStringLiteral("XYZ, ABC"));
    EXPECT_EQ(limited.SysTypes->topLevelItemCount(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DocumentManagerScreenshotsRegister, TheTypesOfTheProgramAndOfTheDatabase)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "SKIPPED: screenshots are taken under Xvfb";
    TQuarvoDocumentStore store(*db);
    TDlgAddADCReg dialog(*db, store, QString());
    dialog.SysTypes->setCurrentItem(dialog.SysTypes->topLevelItem(0));
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("document-register-description"));
}

}  // namespace
