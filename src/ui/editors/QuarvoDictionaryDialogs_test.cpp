// The program-wide dictionary dialogs: a record grid's callbacks call the
// hooks installed at the time of the call; its syntax dialog is set only when
// one is installed, so that without it the grid shows the plain message.
#include "ui/editors/QuarvoDictionaryDialogs.h"

#include "core/TY_ValidInfo.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <gtest/gtest.h>

namespace {

class DictionaryDialogs : public ::testing::Test {
protected:
    void TearDown() override { SetQuarvoDictionaryDialogs({}); }
};

TEST_F(DictionaryDialogs, TheGridCallsTheHooksInstalledAtTheTimeOfTheCall)
{
    TQuarvoCxGrid grid;
    AssignDictionaryDialogs(grid);
    TDictionaryQueryHelper query;
    ASSERT_TRUE(bool(grid.QueryDictionaryCode));
    EXPECT_FALSE(grid.QueryDictionaryCode(nullptr, query)) << "nothing installed: no code";
    EXPECT_FALSE(bool(grid.ShowSep3SyntaxDlg)) << "the grid's plain message stays";

    QStringList calls;
    TQuarvoDictionaryDialogs hooks;
    hooks.QueryDictionaryCode = [&](IQuarvoDictionary*, TDictionaryQueryHelper& AQuery) {
        calls << QStringLiteral("query");
        AQuery.FieldData = QStringLiteral("G");
        return true;
    };
    hooks.ShowSep3CodeTreeDlg = [&](IQuarvoDictionary*, const QString& AText) {
        calls << QStringLiteral("tree ") + AText;
    };
    hooks.ShowSep3SyntaxDlg = [&](TTY_ValidInfo&) { calls << QStringLiteral("syntax"); };
    SetQuarvoDictionaryDialogs(hooks);
    EXPECT_TRUE(grid.QueryDictionaryCode(nullptr, query));
    EXPECT_EQ(query.FieldData, QStringLiteral("G"));
    grid.ShowSep3CodeTreeDlg(nullptr, QStringLiteral("S,u"));
    TQuarvoCxGrid second;
    AssignDictionaryDialogs(second);
    ASSERT_TRUE(bool(second.ShowSep3SyntaxDlg));
    TTY_ValidInfo info;
    second.ShowSep3SyntaxDlg(info);
    EXPECT_EQ(calls, (QStringList{"query", "tree S,u", "syntax"}));
}

}  // namespace
