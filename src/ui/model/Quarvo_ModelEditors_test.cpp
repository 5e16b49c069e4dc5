#include "ui/model/Quarvo_ModelEditors.h"

#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/model/FRM_LocalizeStrings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ModelEditorsStartup, ServicesFillEveryDictionaryHookAndKeepOthers)
{
    TQuarvoDictionaryDialogs before;
    bool keptCalled = false;
    before.ShowSep3CodeTreeDlg = [&](IQuarvoDictionary*, const QString&) { keptCalled = true; };
    SetQuarvoDictionaryDialogs(before);
    registerModelEditorServices();
    const TQuarvoDictionaryDialogs& now = QuarvoDictionaryDialogs();
    EXPECT_TRUE(bool(now.QueryDictionaryCode));
    EXPECT_TRUE(bool(now.ChooseDictionaryCode));
    EXPECT_TRUE(bool(now.AppendDictionaryCode));
    EXPECT_TRUE(bool(now.ShowWildcardCodeDlg));
    EXPECT_TRUE(bool(now.ShowSep3SyntaxDlg));
    ASSERT_TRUE(bool(now.ShowSep3CodeTreeDlg));
    // The SEP3 tree of this library replaces what was there; a null
    // dictionary shows nothing.
    now.ShowSep3CodeTreeDlg(nullptr, QStringLiteral("mS"));
    EXPECT_FALSE(keptCalled);
    SetQuarvoDictionaryDialogs({});
}

TEST(ModelEditorsStartup, FramesJoinTheKnownFrames)
{
    registerModelEditorFrames();
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const TQuarvoFrameClass* frame : ModelEditorFrameClasses()) {
        EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
        EXPECT_NE(
            FindQuarvoFrameTableRow(
                QString::fromLatin1(frame->Name).replace(QLatin1String("TYFRM_"), QLatin1String("TYClass_"))),
            nullptr)
            << frame->Name;
    }
}

}  // namespace
