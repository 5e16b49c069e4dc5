// The start-up of the query editors: the windows of the query nodes' methods
// become reachable, and the query runs' questions reach the two dialogs.
#include "ui/queries/Quarvo_QueryEditors.h"

#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoUIHandler.h"
#include "ui/queries/FRM_YQElements.h"
#include "ui/queries/FRM_YQQuery.h"

#include <gtest/gtest.h>

// Works on the process-wide registries, so it registers, checks, unregisters and checks again
// within one test.
TEST(QueryEditorsStartUp, RegistersTheMethodWindowsAndFillsTheDialogSlots)
{
    // Eight of these are registered by the function itself; the three system-query ones come
    // through RegisterSystemQueryCommands.
    const TMethodIdent idents[] = {CWT_BuildLocQuery,  CWT_AddLocQuery,      CWT_DelLocQuery,
                                   CWT_DuplQG,         CWT_DuplQGProjekt,    CWT_NewQParams,
                                   CWT_NewSystemQuery, CWT_EditSystemQuery,  CWT_CompareSystemQueries,
                                   CWT_CalcSyn,        CWT_ImportObjectGroup};
    RegisterQuarvoQueryEditors();
    for (TMethodIdent ident : idents)
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
    // The names are collected before RegisterPropertyFrames runs, so the check below shows that
    // the start-up alone made these frames known.
    QStringList known;
    for (const TQuarvoFrameClass* frame : QuarvoKnownFrameClasses())
        known << QString::fromLatin1(frame->Name);
    RegisterQuarvoDictionariesClasses();
    RegisterQuarvoQueriesClasses();
    RegisterPropertyFrames();
    // The first check finds the class from its name, the next two the frame from the class, both
    // by the address of the static class objects.
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TYClass_YQQuery")), &TYClass_YQQuery::QClass);
    EXPECT_EQ(QuarvoFrameClasses().FindClassType(&TYClass_YQQuery::QClass), &TYFRM_YQQuery::QFrameClass);
    EXPECT_EQ(QuarvoFrameClasses().FindClassType(&TYClass_YQAnd::QClass), &TYFRM_YQAnd::QFrameClass);
    for (const char* name : {"TYFRM_YQAnd", "TYFRM_YQTemplateDestFields", "TYFRM_GISQueryTemplateDestFields",
                             "TYFRM_YQQuery", "TYFRM_YQSingleQuery"})
        EXPECT_TRUE(known.contains(QString::fromLatin1(name))) << name;
    TQuarvoUIHandler& handler = QuarvoUIHandler();
    // ASSERT, because the bridge checks below make no sense with an empty slot.
    ASSERT_TRUE(handler.InputQueryParamsDialog);
    ASSERT_TRUE(handler.QuerySequenceDialog);
    TQuarvoUIBridge bridge;
    handler.Init_UIEvents(bridge);
    EXPECT_TRUE(bridge.UIOnInputQueryParams) << "the bridge is bound while the dialog is there";
    EXPECT_TRUE(bridge.UIOnQuerySequence);
    // Null for both arguments is answered with true and no window, so the test can call through
    // the bridge without anyone closing a dialog.
    EXPECT_TRUE(bridge.UIOnInputQueryParams(nullptr, nullptr)) << "no single query: nothing to ask";
    UnregisterQuarvoQueryEditors();
    for (TMethodIdent ident : idents)
        EXPECT_FALSE(HasQuarvoMethodForm(ident)) << ident;
    // handler refers to the shared object and not to a copy, so it shows the slot as emptied by
    // the call above.
    EXPECT_FALSE(handler.InputQueryParamsDialog);
}
