// The table-list chooser over a small object that offers its own entries:
// what the list shows and selects, and what OK, Cancel and the keys hand back.
#include "ui/graphics/frames/FRM_DLG_SelectTable.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/testsupport/CoreTestSupport.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Offers the entries of Lines for property 1 and its hint, or no handler at all.
class TYTestSelTab_Source : public TY_Quarvo {
    QUARVO_CLASS(TYTestSelTab_Source, TY_Quarvo)
public:
    TY_Quarvo* GetFrameInfoHandler() override { return WithHandler ? this : nullptr; }
    void TabList_AddListItems(TY_Quarvo*, quint8 PropID, QStringList& List) override
    {
        if (PropID == 1) List << Lines;
    }
    QString TabList_GetInfoHint(quint8 PropID) override
    {
        return PropID == 1 ? QStringLiteral("Stored queries of the project") : QString();
    }
    QStringList Lines{QStringLiteral("12\tQuery A [QA]"), QStringLiteral("7\tTable B [TB]"),
                      QStringLiteral("Without number [WN]")};
    bool WithHandler = true;
};
QUARVO_CLASS_IMPL(TYTestSelTab_Source)

class SelectTableTest : public ::testing::Test {
protected:
    SelectTableTest()
    {
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClass<TYTestSelTab_Source>(60361);
        Source = TY_Quarvo::CreateRoot<TYTestSelTab_Source>();
    }
    // The dialog prepared and built as its first showing does.
    std::unique_ptr<TYFRM_DLG_SelectTable> Built(const QString& Descriptor, TSelectTableOptions Options = {})
    {
        auto dlg = std::make_unique<TYFRM_DLG_SelectTable>();
        dlg->Prepare(Source.get(), 1, 90, Descriptor, QStringLiteral("Queries"),
                     QStringLiteral("Data source"), Options);
        dlg->BuildList();
        return dlg;
    }
    static QStringList Items(const TYFRM_DLG_SelectTable& Dlg)
    {
        QStringList items;
        for (int i = 0; i < Dlg.LVTables->Count(); ++i)
            items << Dlg.LVTables->Item(i)->text(0);
        return items;
    }
    static QString Selected(const TYFRM_DLG_SelectTable& Dlg)
    {
        const auto selected = Dlg.LVTables->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text(0);
    }

    ScopedClassRegistry Registry;
    QuarvoPtr<TYTestSelTab_Source> Source;
};

TEST_F(SelectTableTest, ListsTheHandlersEntriesWithTheCurrentOneSelected)
{
    struct Case {
        const char* Descriptor;
        TSelectTableOptions Options;
        const char* Selected;
    };
    const Case cases[] = {
        // The key in brackets, from a descriptor or given bare.
        {"7\tTable B [TB]", {}, "Table B [TB]"},
        {"TB", {}, "Table B [TB]"},
        // By name: the whole caption.
        {"12\tQuery A [QA]", tselt_ByName, "Query A [QA]"},
        // Nothing current: the first entry.
        {"", {}, "Query A [QA]"},
    };
    for (const Case& c : cases) {
        auto dlg = Built(QString::fromUtf8(c.Descriptor), c.Options);
        EXPECT_EQ(Items(*dlg), (QStringList{QStringLiteral("Query A [QA]"), QStringLiteral("Table B [TB]"),
                                            QStringLiteral("Without number [WN]")}))
            << c.Descriptor;
        EXPECT_EQ(Selected(*dlg), QString::fromUtf8(c.Selected)) << c.Descriptor;
        EXPECT_EQ(dlg->LBInfo->text(), QStringLiteral("Stored queries of the project"));
        EXPECT_EQ(dlg->LBTables->text(), QStringLiteral("Queries:"));
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Data source"));
        // The descriptor is only taken on OK.
        EXPECT_EQ(dlg->Result(), QString::fromUtf8(c.Descriptor));
    }
}

TEST_F(SelectTableTest, AKeyNoEntryCarriesIsAddedWithTheDefaultImageAndSelected)
{
    auto dlg = Built(QStringLiteral("12\t[Gone]"));
    ASSERT_EQ(dlg->LVTables->Count(), 4);
    EXPECT_EQ(Selected(*dlg), QStringLiteral("[Gone]"));
    ASSERT_TRUE(dlg->TryAccept());
    // The added line carries the default image, not the stale one.
    EXPECT_EQ(dlg->Result(), QStringLiteral("90\t[Gone]"));
}

TEST_F(SelectTableTest, OkHandsBackImageAndCaptionAndALineWithoutNumberGivesMinusOne)
{
    const std::pair<int, const char*> cases[] = {
        {0, "12\tQuery A [QA]"},
        {2, "-1\tWithout number [WN]"},
    };
    for (const auto& [row, expected] : cases) {
        auto dlg = Built(QString());
        dlg->LVTables->clearSelection();
        dlg->LVTables->Item(row)->setSelected(true);
        ASSERT_TRUE(dlg->TryAccept());
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(dlg->Result(), QString::fromUtf8(expected));
    }
}

TEST_F(SelectTableTest, WithoutAHandlerTheListStaysEmptyAndOkDoesNothing)
{
    Source->WithHandler = false;
    auto dlg = Built(QStringLiteral("7\tTable B [TB]"));
    EXPECT_EQ(dlg->LVTables->Count(), 0);
    EXPECT_TRUE(dlg->LBInfo->text().isEmpty());
    EXPECT_FALSE(dlg->TryAccept());
    EXPECT_EQ(dlg->Result(), QStringLiteral("7\tTable B [TB]"));
}

TEST_F(SelectTableTest, CancelAndEscapeReturnFalseAndKeepTheDescriptor)
{
    for (const bool byKey : {false, true}) {
        QString descriptor = QStringLiteral("7\tTable B [TB]");
        WidgetTest::WhenModal([byKey](QWidget* Modal) {
            auto* dlg = qobject_cast<TYFRM_DLG_SelectTable*>(Modal);
            ASSERT_NE(dlg, nullptr);
            // Another entry chosen first: Cancel must not take it.
            dlg->LVTables->clearSelection();
            dlg->LVTables->Item(0)->setSelected(true);
            if (byKey)
                QTest::keyClick(dlg->LVTables, Qt::Key_Escape);
            else
                dlg->BtCancel->click();
        });
        EXPECT_FALSE(ShowSelectTableDialog(Source.get(), 1, 90, QPoint(400, 300), descriptor,
                                           QStringLiteral("Queries"), QStringLiteral("Data source"), {}));
        EXPECT_EQ(descriptor, QStringLiteral("7\tTable B [TB]"));
    }
}

TEST_F(SelectTableTest, OkWithoutSelectionKeepsItOpenThenEnterTakesTheChosenEntry)
{
    QString descriptor = QStringLiteral("7\tTable B [TB]");
    bool stayedOpen = false;
    WidgetTest::WhenModal([&stayedOpen](QWidget* Modal) {
        auto* dlg = qobject_cast<TYFRM_DLG_SelectTable*>(Modal);
        ASSERT_NE(dlg, nullptr);
        // The list was built when the dialog was shown.
        ASSERT_EQ(dlg->LVTables->Count(), 3);
        dlg->LVTables->clearSelection();
        dlg->BtOK->click();
        stayedOpen = dlg->isVisible() && QApplication::activeModalWidget() == dlg;
        dlg->LVTables->Item(0)->setSelected(true);
        QTest::keyClick(dlg->LVTables, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowSelectTableDialog(Source.get(), 1, 90, QPoint(400, 300), descriptor,
                                      QStringLiteral("Queries"), QStringLiteral("Data source"), {}));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(descriptor, QStringLiteral("12\tQuery A [QA]"));
}

TEST_F(SelectTableTest, ADoubleClickOnAnEntryTakesIt)
{
    auto dlg = Built(QString());
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    const QRect cell = dlg->LVTables->visualItemRect(dlg->LVTables->Item(1));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(dlg->LVTables->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dlg->LVTables->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->Result(), QStringLiteral("7\tTable B [TB]"));
}

}  // namespace
