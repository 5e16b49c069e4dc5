// The small dialogs of the object data editor, driven without a database:
// one of two, the code scanner, the object's own inventory entries, the
// target of a duplicated ground description, the data-input language.
#include "ui/editors/object/DLG_Allg_2Radios.h"
#include "ui/editors/object/DLG_BaseEdit_SourceInvId.h"
#include "ui/editors/object/Dlg_DuplicateUGL_Borhole.h"
#include "ui/editors/object/Dlg_NewBarCodeRecord.h"
#include "ui/editors/object/FRM_DLG_Language.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInputCategories.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the entry routine while the step answers its dialog.
template <class T>
T WithModal(const std::function<T()>& Routine, const std::function<void(QWidget*)>& Step)
{
    QTimer::singleShot(0, [Step] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        Step(modal);
    });
    return Routine();
}

TEST(ObjectEditorDialogs, OneOfTwoAnswersThePositionOrZero)
{
    TestResourceTable texts;
    texts.Set(1, QStringLiteral("Duplicate layer"));
    texts.Set(2, QStringLiteral("Add duplicate as last record"));
    texts.Set(3, QStringLiteral("Insert duplicate as next record"));
    const auto run = [] { return SelectOneOfTwo(1, 2, 3); };
    EXPECT_EQ(WithModal<int>(run,
                             [](QWidget* W) {
                                 auto* d = qobject_cast<TSelIsTwo*>(W);
                                 EXPECT_EQ(d->windowTitle(), QStringLiteral("Duplicate layer"));
                                 EXPECT_TRUE(d->Item(0)->isChecked());
                                 EXPECT_EQ(d->Item(1)->text(),
                                           QStringLiteral("Insert duplicate as next record"));
                                 d->ButtonOK()->click();
                             }),
              1);
    EXPECT_EQ(WithModal<int>(run,
                             [](QWidget* W) {
                                 auto* d = qobject_cast<TSelIsTwo*>(W);
                                 d->Item(1)->setChecked(true);
                                 d->ButtonOK()->click();
                             }),
              2);
    EXPECT_EQ(WithModal<int>(run,
                             [](QWidget* W) {
                                 auto* d = qobject_cast<TSelIsTwo*>(W);
                                 d->Item(1)->setChecked(true);
                                 d->ButtonCancel()->click();
                             }),
              0);
}

TEST(ObjectEditorDialogs, TheScannerEndsAtTheFirstKeyThatIsNoCharacter)
{
    struct TCase {
        const char* Typed;
        int EndKey;  // 0: none
        const char* Code;
        bool Accepted;
    };
    for (const TCase& c : {TCase{"AB C", 0, "AB", true}, TCase{"X-17/b", Qt::Key_Return, "X-17/b", true},
                           TCase{"12", Qt::Key_Tab, "12", true}, TCase{"12", Qt::Key_Escape, "12", false}}) {
        SCOPED_TRACE(c.Typed);
        TDlg_NewBarCodeRecord dialog;
        dialog.show();
        QTest::keyClicks(&dialog, QString::fromLatin1(c.Typed));
        if (c.EndKey) QTest::keyClick(&dialog, Qt::Key(c.EndKey));
        EXPECT_EQ(dialog.BarCodeScan, QString::fromLatin1(c.Code));
        EXPECT_EQ(dialog.result(), c.Accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    QString code;
    EXPECT_TRUE(WithModal<bool>([&] { return ScanBarCode(code); },
                                [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("AB C")); }));
    EXPECT_EQ(code, QStringLiteral("AB"));
}

TEST(ObjectEditorDialogs, TheOwnEntriesGiveTheFirstSixteenCharactersOfTheChosenID)
{
    TDlgSelIInv dialog(
        nullptr, {QStringLiteral("Well 1\t[AB0001____GWM00142]"), QStringLiteral("Core\t[AB0001____PRB001]")},
        QStringLiteral("Sample"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sample assign"));
    dialog.show();
    ASSERT_EQ(dialog.DescView()->Count(), 2);
    EXPECT_EQ(dialog.DescView()->currentItem(), dialog.DescView()->Item(0));
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.SelInv, QStringLiteral("AB0001____GWM001"));
    EXPECT_EQ(dialog.SelInvT, QStringLiteral("Well 1"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Without a selected row OK does nothing.
    TDlgSelIInv empty(nullptr, {}, QStringLiteral("Sample"));
    empty.show();
    empty.ButtonOKClick();
    EXPECT_TRUE(empty.isVisible());
}

TEST(ObjectEditorDialogs, TheDuplicateTargetNeedsASelectedRow)
{
    const QStringList targets{QStringLiteral("Field log [UGLFLD]"), QStringLiteral("Lab log [UGLLAB]")};
    {
        TDlgDuplicateUGL_Borhole dialog(nullptr, QStringLiteral("Site log"), targets);
        EXPECT_TRUE(dialog.LB1()->text().contains(QStringLiteral("'Site log'")));
        ASSERT_EQ(dialog.DescView()->Count(), 2);
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        dialog.DescView()->clearSelection();
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
        dialog.show();
        dialog.ButtonOKClick();
        EXPECT_TRUE(dialog.isVisible());
        QTreeWidgetItem* lab = dialog.DescView()->Item(1);
        lab->setSelected(true);
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        emit dialog.DescView()->itemDoubleClicked(lab, 0);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Descriptor, QStringLiteral("UGLLAB"));
    }
    TDlgDuplicateUGL_Borhole none(nullptr, QStringLiteral("Site log"), {});
    EXPECT_FALSE(none.ButtonOK()->isEnabled());
    QString descriptor = QStringLiteral("kept");
    EXPECT_TRUE(WithModal<bool>(
        [&] { return SelectDuplicateTarget(QStringLiteral("Site log"), targets, descriptor); },
        [](QWidget* W) { qobject_cast<TDlgDuplicateUGL_Borhole*>(W)->ButtonOK()->click(); }));
    EXPECT_EQ(descriptor, QStringLiteral("UGLFLD"));
    descriptor = QStringLiteral("kept");
    EXPECT_FALSE(WithModal<bool>(
        [&] { return SelectDuplicateTarget(QStringLiteral("Site log"), targets, descriptor); },
        [](QWidget* W) { qobject_cast<QDialog*>(W)->reject(); }));
    EXPECT_EQ(descriptor, QStringLiteral("kept"));
}

// The pop-up of the data-input language runs as a pop-up: its step finds it
// as the active pop-up or modal window.
template <class T>
T WithPopup(const std::function<T()>& Routine, const std::function<void(TGRF_Language*)>& Step)
{
    QTimer::singleShot(0, [Step] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w) w = QApplication::activeModalWidget();
        auto* d = qobject_cast<TGRF_Language*>(w);
        ASSERT_NE(d, nullptr);
        Step(d);
    });
    return Routine();
}

class ObjectEditorLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        Types = CreateQuarvoObjectTypeDefinitions();
        Type = Types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        Type->SetDescriptor(QStringLiteral("DEMO"));
        for (const char* code : {"FLD", "LAB"}) {
            auto* c = Type->InputCategories()->AddClassToCollection<TYClass_ObjectTypeInputCategory>();
            c->SetCategoryCode(QString::fromLatin1(code));
            c->SetCategoryName(QStringLiteral("Category ") + QString::fromLatin1(code));
        }
        Type->CurrentInputCategory = QStringLiteral("FLD");
        SetCurrentDataInputLanguage(ystr_german);
        SetCurrentDataPreviewLanguage(0);
    }
    void TearDown() override
    {
        FreeQuarvoObjectTypeDefinitions();
        SetCurrentDataInputLanguage(FInput);
        SetCurrentDataPreviewLanguage(FPreview);
    }
    static qint32 Stored(const char* Ident)
    {
        return RegReadInteger(QStringLiteral("System\\"), QString(), QString::fromLatin1(Ident), -7);
    }
    static QString StoredCategory()
    {
        return RegReadString(QStringLiteral("InputCategories\\"), QString(), QStringLiteral("DEMO"),
                             QStringLiteral("none"));
    }
    static bool Run(const std::function<void(TGRF_Language*)>& Step)
    {
        return WithPopup<bool>(
            [] { return SelectInputLanguage(QPoint(10, 10), true, QStringLiteral("DEMO")); }, Step);
    }

    UsersTest::ScopedInstallation Installation;
    TYClass_ObjectTypeDefinitions* Types = nullptr;
    TYClass_ObjectType* Type = nullptr;

private:
    TResourceLanguage FInput = CurrentDataInputLanguage();
    qint32 FPreview = CurrentDataPreviewLanguage();
};

TEST_F(ObjectEditorLanguage, ConfirmingTheSameLanguageChangesAndWritesNothing)
{
    EXPECT_FALSE(Run([](TGRF_Language* D) {
        EXPECT_EQ(D->LanguagesList()->topLevelItemCount(), 12);
        EXPECT_EQ(D->LanguagesList()->currentItem()->text(0), TGRF_Language::LanguageText(ystr_german));
        QTest::keyClick(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Stored("UserDataInputLId"), -7);
    EXPECT_EQ(Stored("UserDataPreviewLId"), -7);
    EXPECT_EQ(StoredCategory(), QStringLiteral("none"));
    // Esc cancels whatever was chosen.
    EXPECT_FALSE(Run([](TGRF_Language* D) {
        D->LanguagesList()->topLevelItem(ystr_english)->setSelected(true);
        D->LanguagesList()->setCurrentItem(D->LanguagesList()->topLevelItem(ystr_english));
        QTest::keyClick(D, Qt::Key_Escape);
    }));
    EXPECT_EQ(CurrentDataInputLanguage(), ystr_german);
    EXPECT_EQ(Stored("UserDataInputLId"), -7);
}

TEST_F(ObjectEditorLanguage, AChangedLanguagePreviewOrCategoryIsStored)
{
    EXPECT_TRUE(Run([](TGRF_Language* D) {
        D->LanguagesList()->setCurrentItem(D->LanguagesList()->topLevelItem(ystr_polish));
        emit D->LanguagesList()->itemDoubleClicked(D->LanguagesList()->currentItem(), 0);
    }));
    EXPECT_EQ(CurrentDataInputLanguage(), ystr_polish);
    EXPECT_EQ(Stored("UserDataInputLId"), qint32(ystr_polish));
    EXPECT_EQ(Stored("UserDataPreviewLId"), 0);
    EXPECT_EQ(StoredCategory(), QStringLiteral("none"));

    qint32 previewID = 0;
    EXPECT_TRUE(Run([&](TGRF_Language* D) {
        ASSERT_GT(D->CBL_TRC()->count(), 1);
        EXPECT_EQ(D->CBL_TRC()->currentIndex(), 0);
        D->CBL_TRC()->setCurrentIndex(1);
        const QString text = D->CBL_TRC()->currentText();
        previewID = text.mid(text.lastIndexOf(QLatin1Char('[')) + 1).chopped(1).toInt();
        D->BtOK()->click();
    }));
    EXPECT_NE(previewID, 0);
    EXPECT_EQ(CurrentDataPreviewLanguage(), previewID);
    EXPECT_EQ(Stored("UserDataPreviewLId"), previewID);

    EXPECT_TRUE(Run([](TGRF_Language* D) {
        EXPECT_TRUE(D->CBL_Cat()->isEnabled());
        EXPECT_EQ(D->CBL_Cat()->currentText(), QStringLiteral("Category FLD [FLD]"));
        D->CBL_Cat()->setCurrentIndex(D->CBL_Cat()->findText(QStringLiteral("Category LAB [LAB]")));
        D->BtOK()->click();
    }));
    EXPECT_EQ(Type->CurrentInputCategory, QStringLiteral("LAB"));
    EXPECT_EQ(StoredCategory(), QStringLiteral("LAB"));
}

TEST_F(ObjectEditorLanguage, PanelsFollowTheStandardSwitchAndTheTypesCategories)
{
    TGRF_Language full(nullptr, true, Type);
    TGRF_Language bare(nullptr, false, nullptr);
    EXPECT_FALSE(full.NormPanel()->isHidden());
    EXPECT_FALSE(full.CatPanel()->isHidden());
    EXPECT_TRUE(bare.NormPanel()->isHidden());
    EXPECT_TRUE(bare.CatPanel()->isHidden());
    EXPECT_LT(bare.height(), full.height());
    // Without a selected row OK does nothing.
    bare.show();
    bare.LanguagesList()->clearSelection();
    bare.BtOKClick();
    EXPECT_TRUE(bare.isVisible());
}

}  // namespace
