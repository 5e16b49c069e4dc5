// The registration of description types on a database with the object-type
// service: on SQLite here and once more on every server of the test set-up.
#include "ui/documents/TDlgAddADCReg.h"

#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "ui/documents/DescriptionTypeTestSupport.h"
#include "ui/documents/DocumentManagerTestSupport.h"
#include "ui/documents/PhotoDescriptionTestSupport.h"
#include "ui/documents/TDlgAddADC.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using RegisterTestBase = DocumentManagerTest::PhotoDescriptionTypeBase;
// The same fixture base runs on the system under test here and on a new SQLite file below, so the
// tests need no code of their own per server.
class DocumentManagerSystemsRegister : public DatabaseTest::OnSystemUnderTest<RegisterTestBase> {};
class DocumentManagerScreenshotsRegister : public DatabaseTest::OnNewSQLiteFile<RegisterTestBase> {};

TEST_F(DocumentManagerSystemsRegister, ATypeIsRegisteredOnceAndOnlyTheNamedOnesAreOffered)
{
    // Gives message 2851 a known text, which the refused second registration is compared with.
    texts.Set(2851, QStringLiteral("This document description is already registered"));
    DocumentManagerTest::ScriptedDialogs dialogs;
    QStringList errors;
    TQuarvoDocumentStore store(*db);
    EXPECT_FALSE(ADC_DatabaseHasDescriptionTypes(*db));
    TDlgAddADCReg dialog(*db, store, QString());
    // Rethrows the exception to get at its text; the collected texts then explain a failed
    // expectation.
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
    // Two descriptors that match no type of the program: the filter leaves the list empty instead
    // of falling back to all types.
    TDlgAddADCReg limited(*db, store, QStringLiteral("XYZ, ABC"));
    EXPECT_EQ(limited.SysTypes->topLevelItemCount(), 0);
    // The refusal came as a message, not as an exception, so the error handler was never called.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The add dialog's second step on a database with the registered photo
// type: the only type is chosen, its record typed in its mask goes in with
// the document, and a replacement starts from the old document's values.
TEST_F(DocumentManagerSystemsRegister, TheAddDialogDescribesTheNewDocumentInTheTypesMask)
{
    DocumentManagerTest::ScriptedDialogs dialogs;
    TQuarvoDocumentStore store(*db);
    TDlgAddADCReg registration(*db, store, QString());
    ASSERT_TRUE(registration.Register(QStringLiteral("FOTO")));
    DocumentManagerTest::TPhotoDescriptionType photo;
    // The archive's tables carry the database's prefix.
    TYDOBASDatabase& archive = *db->YDODatabase();
    photo.Install(archive, QStringLiteral("FOTO"));
    // The owner of the documents for both runs of the dialog below; its documents are read once
    // before the first.
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = QStringLiteral("PRJ001");
    set->INVID = QStringLiteral("PRJ0010012BHR000");
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    // Takes one dialog from step 1 to step 2, lets Describe fill the mask and press OK, and
    // returns the main document's ID, or 0 when nothing was stored. With Old set it runs in
    // replace mode.
    const auto add = [&](TYClass_DocumentItem* Old, const std::function<void(TDlgAddADC&)>& Describe) {
        TDlgAddADC dialog(*db, store, *set, nullptr, Old);
        photo.Attach(dialog);
        dialog.show();
        // The later key clicks and focus changes need a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.RBNULL->setChecked(true);
        // Called directly, so that the choice does not depend on a click signal, which setting the
        // button in code does not emit.
        dialog.ChooseKind(ad_null);
        // Only a new document gets a name typed in; the replacement goes on with what the dialog
        // supplies.
        if (!Old) dialog.EdName->setText(QStringLiteral("Core box 3"));
        EXPECT_TRUE(dialog.Next());
        EXPECT_EQ(dialog.DescView->topLevelItemCount(), 1);
        EXPECT_EQ(dialog.ActDesc, QStringLiteral("FOTO")) << "the only type is chosen";
        Describe(dialog);
        return dialog.AddedDocs.isEmpty() ? 0 : dialog.AddedDocs.last();
    };
    const auto topic = [&](qint32 ID) {
        auto item = store.ReadDocumentItem(ID);
        return item && store.LoadDocumentDescription(*item, *photo.Structure)
                   ? item->ADC_DESCRecord()->GetValue(QStringLiteral("TOPIC")) + QLatin1Char('|') +
                         item->ADC_DESCRecord()->GetValue(QStringLiteral("SHOT"))
                   : QStringLiteral("<none>");
    };
    const qint32 id = add(nullptr, [&](TDlgAddADC& D) {
        using Photo = DocumentManagerTest::TPhotoDescriptionType;
        // A fatal failure leaves only this lambda, not the test; the check of the returned ID
        // after the call stops the test itself.
        ASSERT_NE(Photo::Field(D, "TOPIC"), nullptr);
        Photo::Field(D, "SHOT")->setFocus();
        // February has no 31st day, so the text looks like a date but cannot be one.
        QTest::keyClicks(Photo::Field(D, "SHOT"), QStringLiteral("31.02.2020"));
        EXPECT_FALSE(D.Ok()) << "an invalid date stores nothing";
        EXPECT_TRUE(D.AddedDocs.isEmpty());
        // The same dialog goes on after the refusal: with the bad date cleared, the second OK must
        // store the record.
        Photo::Field(D, "SHOT")->clear();
        Photo::Field(D, "TOPIC")->setFocus();
        QTest::keyClicks(Photo::Field(D, "TOPIC"), QStringLiteral("Core boxes 3 and 4"));
        EXPECT_TRUE(D.Ok()) << dialogs.Texts().join('\n').toStdString();
    });
    ASSERT_GT(id, 0);
    // The topic as typed, and nothing after the bar because SHOT was cleared.
    EXPECT_EQ(topic(id), QStringLiteral("Core boxes 3 and 4|"));
    // The replacement starts from the old values and keeps what is not typed.
    const qint32 replaced = add(set->FindADCObjectByID(id), [&](TDlgAddADC& D) {
        using Photo = DocumentManagerTest::TPhotoDescriptionType;
        ASSERT_NE(Photo::Field(D, "TOPIC"), nullptr);
        EXPECT_EQ(Photo::Field(D, "TOPIC")->text(), QStringLiteral("Core boxes 3 and 4"));
        Photo::Field(D, "TOPIC")->setFocus();
        // The field already holds the old topic; without the selection the typed text would be
        // added to it instead of replacing it.
        Photo::Field(D, "TOPIC")->selectAll();
        QTest::keyClicks(Photo::Field(D, "TOPIC"), QStringLiteral("Core box 4"));
        EXPECT_TRUE(D.Ok());
    });
    ASSERT_GT(replaced, 0);
    // A replacement is stored under an ID of its own, so the old and the new document can be
    // looked up separately below.
    EXPECT_NE(replaced, id);
    EXPECT_EQ(topic(replaced), QStringLiteral("Core box 4|"));
    EXPECT_EQ(topic(id), QStringLiteral("<none>")) << "the old document is gone";
    // Comes last, because the lookups above still use the structure that the photo type holds.
    photo.Remove(archive);
}

TEST_F(DocumentManagerScreenshotsRegister, TheTypesOfTheProgramAndOfTheDatabase)
{
    // Without a folder for the pictures there is nothing to save, so the test is skipped, not
    // failed.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "SKIPPED: screenshots are taken under Xvfb";
    TQuarvoDocumentStore store(*db);
    TDlgAddADCReg dialog(*db, store, QString());
    // Selects the first type, so that the picture shows the dialog as it is just before a
    // registration.
    dialog.SysTypes->setCurrentItem(dialog.SysTypes->topLevelItem(0));
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("document-register-description"));
}

}  // namespace
