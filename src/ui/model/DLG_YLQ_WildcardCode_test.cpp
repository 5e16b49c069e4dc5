#include "ui/model/DLG_YLQ_WildcardCode.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QLineEdit>

namespace {

using namespace ModelEditorsTest;

class WildcardDialogTest : public TModelEditorsFixture {};

TEST_F(WildcardDialogTest, ListsFoundCodesWithTheirTextsSortedByTheChosenColumn)
{
    auto dic = Make({{"Bx", "zeta"}, {"bx", "small"}, {"B1", "alpha"}, {"Bxy", "long"}, {"A", "a"}});
    TDlgQueryCode dialog;
    dialog.TheDic = dic.get();
    dialog.TheCodes = QStringLiteral("B%, B_");
    dialog.Setup();
    // Bx and B1 match both patterns; bx none; Bxy only the first.
    EXPECT_EQ(dialog.Rows(), (QStringList{"B1|alpha", "B1|alpha", "Bx|zeta", "Bx|zeta", "Bxy|long"}));
    dialog.SortByColumn(1);
    EXPECT_EQ(dialog.Rows().first(), QStringLiteral("B1|alpha"));
    EXPECT_EQ(dialog.Rows().last(), QStringLiteral("Bx|zeta"));
    EXPECT_TRUE(dialog.windowTitle().endsWith(QStringLiteral(": Test")));
}

TEST_F(WildcardDialogTest, TreeClausesNeedATreeAndAnEmptyConditionListsNothing)
{
    auto dic = Make({{"S", "Sand"}, {"G", "Kies"}});
    TDlgQueryCode dialog;
    dialog.TheDic = dic.get();
    dialog.TheCodes = QStringLiteral("INTREE(S)");
    dialog.Setup();
    EXPECT_TRUE(dialog.Rows().isEmpty());

    dic->RootNode()
        ->AddChildNode(dicttn_code, QStringLiteral("S"))
        ->AddChildNode(dicttn_code, QStringLiteral("G"));
    dialog.Setup();
    EXPECT_EQ(dialog.Rows(), (QStringList{"G|Kies", "S|Sand"}));

    dialog.TheCodes = QStringLiteral("  ");
    dialog.Setup();
    EXPECT_TRUE(dialog.Rows().isEmpty());
}

TEST_F(WildcardDialogTest, EditWithoutDictionaryShowsTheMessage)
{
    RecordingDialogs messages;
    QLineEdit edit;
    ShowWildcardCodeDlgForEdit(nullptr, &edit);
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.first().endsWith(GetResString(2737)));
}

}  // namespace
