/*
 * Checks that start-up makes the frames and dialogs of the model editors reachable. The frame
 * tests register the frames, look for each one among the known frames and then look up its row in
 * the frame table by a key derived from its name. The hooks are global, so the tests that install
 * the dialogs empty them again at the end.
 */
#include "ui/model/Quarvo_ModelEditors.h"

#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/model/FRM_CodeTransform.h"
#include "ui/model/FRM_Dictionary.h"
#include "ui/model/FRM_DictionaryRegistration.h"
#include "ui/model/FRM_LocalizeStrings.h"
#include "ui/model/InputDefinitionFrameClasses.h"
#include "ui/model/UGLFrameClasses.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ModelEditorsStartup, ServicesFillEveryDictionaryHookAndKeepOthers)
{
    // One hook is filled beforehand, so the test can tell a replaced hook from one that was merely
    // empty and got filled.
    TQuarvoDictionaryDialogs before;
    bool keptCalled = false;
    // The lambda refers to a local variable of this test and must not stay installed after the
    // test has ended.
    before.ShowSep3CodeTreeDlg = [&](IQuarvoDictionary*, const QString&) { keptCalled = true; };
    SetQuarvoDictionaryDialogs(before);
    registerModelEditorServices();
    const TQuarvoDictionaryDialogs& now = QuarvoDictionaryDialogs();
    EXPECT_TRUE(bool(now.QueryDictionaryCode));
    EXPECT_TRUE(bool(now.ChooseDictionaryCode));
    EXPECT_TRUE(bool(now.AppendDictionaryCode));
    EXPECT_TRUE(bool(now.ShowWildcardCodeDlg));
    EXPECT_TRUE(bool(now.ShowSep3SyntaxDlg));
    // The hook is called below, and calling an empty std::function would throw, so the test stops
    // here if it is missing.
    ASSERT_TRUE(bool(now.ShowSep3CodeTreeDlg));
    // The SEP3 tree of this library replaces what was there; a null
    // dictionary shows nothing.
    now.ShowSep3CodeTreeDlg(nullptr, QStringLiteral("mS"));
    EXPECT_FALSE(keptCalled);
    // Clears the global hooks so that later tests do not start with the ones installed here.
    SetQuarvoDictionaryDialogs({});
}

TEST(ModelEditorsStartup, FramesJoinTheKnownFrames)
{
    registerModelEditorFrames();
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const TQuarvoFrameClass* frame : ModelEditorFrameClasses()) {
        // The search compares pointers, so the registry must hold the very same frame class object
        // and not just one with an equal name.
        EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
        // The key is the frame's name with its prefix exchanged: a frame TYFRM_X is looked up as
        // TYClass_X. Only the existence of a row is checked here; the tests below also compare the
        // frame named in it.
        EXPECT_NE(
            FindQuarvoFrameTableRow(
                QString::fromLatin1(frame->Name).replace(QLatin1String("TYFRM_"), QLatin1String("TYClass_"))),
            nullptr)
            << frame->Name;
    }
}

// Every ground-description frame is registered and the table names it for
// its class; main layers and sub-layers share one frame.
TEST(ModelEditorsStartup, GroundDescriptionFramesServeTheirClasses)
{
    registerModelEditorFrames();
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const TQuarvoFrameClass* frame : GroundDescriptionFrameClasses()) {
        EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
        const TQuarvoFrameTableRow* row = FindQuarvoFrameTableRow(
            QString::fromLatin1(frame->Name).replace(QLatin1String("TYFRM_"), QLatin1String("TYClass_")));
        // The row is dereferenced in the next check, so a missing row has to end the test at this
        // point.
        ASSERT_NE(row, nullptr) << frame->Name;
        EXPECT_STREQ(row->FrameName, frame->Name);
    }
    // The loop cannot reach this row through the shared frame, because TYFRM_UGL_Layer yields the
    // key TYClass_UGL_Layer. The sub-layer's key is therefore looked up on its own.
    const TQuarvoFrameTableRow* sub = FindQuarvoFrameTableRow(QStringLiteral("TYClass_UGL_SubLayer"));
    ASSERT_NE(sub, nullptr);
    EXPECT_STREQ(sub->FrameName, "TYFRM_UGL_Layer");
}

// The frames of masks, mask assignment, plausibility rules and field
// dependencies serve the classes the table names for them; a report's rule
// has its own key.
TEST(ModelEditorsStartup, InputDefinitionFramesServeTheirKeys)
{
    registerModelEditorFrames();
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const TQuarvoFrameClass* frame : InputDefinitionFrameClasses()) {
        EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
        QString key =
            QString::fromLatin1(frame->Name).replace(QLatin1String("TYFRM_"), QLatin1String("TYClass_"));
        // The exchange of prefixes does not give the right key for this frame, since its row is
        // listed under a TYFrame_ key. Another frame with a key of its own would need a similar
        // exception here.
        if (key == QLatin1String("TYClass_PlausibilityReport"))
            key = QStringLiteral("TYFrame_PlausibilityReport");
        const TQuarvoFrameTableRow* row = FindQuarvoFrameTableRow(key);
        ASSERT_NE(row, nullptr) << frame->Name;
        EXPECT_STREQ(row->FrameName, frame->Name);
    }
}

// The dictionary frames serve the classes the table names for them (the
// dictionary its description frame, a listed transformer its key), and the
// dictionary nodes' commands have their windows.
TEST(ModelEditorsStartup, DictionaryFramesAndCommandsAreRegistered)
{
    registerModelEditorFrames();
    // The command check at the end depends on this call, because registerModelEditorFrames adds
    // frames only and registers no methods.
    registerModelEditorServices();
    const std::vector<const TQuarvoFrameClass*> known = QuarvoKnownFrameClasses();
    for (const auto& list :
         {DictionaryFrameClasses(), DictionaryRegistrationFrameClasses(), CodeTransformFrameClasses()})
        for (const TQuarvoFrameClass* frame : list) {
            EXPECT_NE(std::find(known.begin(), known.end(), frame), known.end()) << frame->Name;
            QString key =
                QString::fromLatin1(frame->Name).replace(QLatin1String("TYFRM_"), QLatin1String("TYClass_"));
            // Two frames do not follow the naming rule: the description frame serves the
            // dictionary class itself, and the transformer frame is listed under a TYFrame_ key.
            // The replaced key is used only for the lookup; the row must still name the original
            // frame.
            if (key == QLatin1String("TYClass_DictionaryDescription"))
                key = QStringLiteral("TYClass_Dictionary");
            if (key == QLatin1String("TYClass_DictCodeTransformer"))
                key = QStringLiteral("TYFrame_DictCodeTransformerTabs");
            const TQuarvoFrameTableRow* row = FindQuarvoFrameTableRow(key);
            ASSERT_NE(row, nullptr) << frame->Name;
            EXPECT_STREQ(row->FrameName, frame->Name);
        }
    // The identifier is printed as a number on failure, which tells which of the four commands has
    // no window.
    for (TMethodIdent ident :
         {CWT_ExportDic, CWT_ExportAllDictionaries, CWT_ExtDicProp, CWT_DeleteDictionary})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << int(ident);
    // Empties the dictionary hooks filled by registerModelEditorServices; the registered frames
    // and methods stay in place for the rest of the run.
    SetQuarvoDictionaryDialogs({});
}

}  // namespace
