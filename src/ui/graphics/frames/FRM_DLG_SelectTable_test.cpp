// The table-list chooser over an object whose entries are fixed lines: the
// descriptor read and written, the list filled with the current entry
// selected, OK without a selection refused, Cancel keeping the descriptor.
#include "ui/graphics/frames/FRM_DLG_SelectTable.h"

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TYTestSel_Source : public TY_Quarvo {
    QUARVO_CLASS(TYTestSel_Source, TY_Quarvo)
public:
    void TabList_AddListItems(TY_Quarvo*, quint8, QStringList& List) override
    {
        List << QStringLiteral("3\tBoreholes") << QStringLiteral("12\tQuery A")
             << QStringLiteral("No number");
    }
    QString TabList_GetInfoHint(quint8 PropID) override { return QStringLiteral("hint %1").arg(PropID); }
};
QUARVO_CLASS_IMPL(TYTestSel_Source)

TEST(SelectTableEntry, DescriptorReadAndWritten)
{
    struct Case {
        const char* In;
        int Image;
        const char* Caption;
    } cases[] = {
        {"12\tQuery A", 12, "Query A"},
        {"-1\tFree", -1, "Free"},
        {"x\tText", -1, "Text"},
        {"No number", -1, "No number"},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        const TGrfTableEntry e = GrfParseTableEntry(QString::fromLatin1(c.In));
        EXPECT_EQ(e.Image, c.Image) << c.In;
        EXPECT_EQ(e.Caption, QString::fromLatin1(c.Caption)) << c.In;
    }
    EXPECT_EQ(GrfTableEntryText(12, QStringLiteral("Query A")), QStringLiteral("12\tQuery A"));
    EXPECT_EQ(GrfTableEntryText(-1, QStringLiteral("x")), QStringLiteral("-1\tx"));
}

class SelectTableDialog : public ::testing::Test {
protected:
    SelectTableDialog()
    {
        // Registered once for the whole binary: a class ID is registered once.
        static const bool registered = (RegisterQuarvoClass<TYTestSel_Source>(60331), true);
        Q_UNUSED(registered);
        Source = TY_Quarvo::CreateRoot<TYTestSel_Source>();
    }
    QuarvoPtr<TYTestSel_Source> Source;
};

TEST_F(SelectTableDialog, FillsFromTheHandlerWithTheCurrentEntrySelected)
{
    TYFRM_DLG_SelectTable dlg;
    dlg.Prepare(Source.get(), 5, 7, QStringLiteral("12\tQuery A"), QStringLiteral("Queries"),
                QStringLiteral("Choose"), {});
    dlg.FillList();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Choose"));
    EXPECT_EQ(dlg.LBList->text(), QStringLiteral("Queries:"));
    EXPECT_EQ(dlg.LBInfo->text(), QStringLiteral("hint 5"));
    ASSERT_EQ(dlg.LVTables->count(), 3);
    EXPECT_EQ(dlg.LVTables->item(2)->data(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(dlg.LVTables->currentRow(), 1);
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(dlg.Result(), QStringLiteral("12\tQuery A"));

    dlg.LVTables->setCurrentRow(2);
    ASSERT_TRUE(dlg.TryAccept());
    EXPECT_EQ(dlg.Result(), QStringLiteral("-1\tNo number"));

    dlg.LVTables->clearSelection();
    EXPECT_FALSE(dlg.TryAccept()) << "OK without a selection keeps the dialog open";
    EXPECT_EQ(dlg.Result(), QStringLiteral("-1\tNo number"));
}

TEST_F(SelectTableDialog, ModalRoutineReturnsOnlyOnOk)
{
    QString descriptor = QStringLiteral("3\tBoreholes");
    // Cancel: false, descriptor unchanged.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TYFRM_DLG_SelectTable*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->LVTables->setCurrentRow(1);
        dlg->BtCancel->click();
    });
    EXPECT_FALSE(ShowSelectTableDialog(Source.get(), 1, 0, QPoint(300, 300), descriptor,
                                       QStringLiteral("Tables"), QStringLiteral("Tables"), {}));
    EXPECT_EQ(descriptor, QStringLiteral("3\tBoreholes"));

    // OK with no selection stays open; then OK on "Query A" returns it.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TYFRM_DLG_SelectTable*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->LVTables->clearSelection();
        dlg->BtOK->click();
        EXPECT_TRUE(dlg->isVisible());
        dlg->LVTables->setCurrentRow(1);
        dlg->BtOK->click();
    });
    EXPECT_TRUE(ShowSelectTableDialog(Source.get(), 1, 0, QPoint(300, 300), descriptor,
                                      QStringLiteral("Tables"), QStringLiteral("Tables"), {}));
    EXPECT_EQ(descriptor, QStringLiteral("12\tQuery A"));
}

}  // namespace
