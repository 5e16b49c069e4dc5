// The portal link frames over links of a small document: which kinds a
// link offers where, the kind frame following the chosen kind in the
// tree, the condition link's enabling and cell types, the web output and
// cache frames, and the addresses the Graphic basics build from what the
// user types here (encoded values, only web addresses as links).
#include "ui/graphics/frames/FRM_PortalLinkFrames.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

using namespace GrfFramesTest;

namespace {

// Starts each test with a variable text element carrying one condition link, whose own link is the
// one most tests bind frames to. Codes() hands back the change codes reported since it was last
// asked, so a test can check one group of user actions after another; setters called directly on
// the objects are not counted in these lists.
class PortalFrames : public FramesFixture {
protected:
    PortalFrames() : VarText(AddElement<TYClass_DrawVarText>())
    {
        Condition = VarText->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
    }
    TYClass_YLLink* Link() const { return Condition->YLLink(); }
    // Makes a new parameter object for each call, so nothing of an earlier address is left in P.
    // The result is the link's own answer whether it yields an address, and P is replaced even
    // when that answer is false.
    bool Params(QuarvoPtr<TYClass_YLLinkParams>& P)
    {
        P = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
        return Link()->GetLinkParams(*P, QString(), nullptr, nullptr, nullptr);
    }
    TYClass_DrawVarText* VarText;
    TYClass_YLConditionLink* Condition;
};

// A link below the variable text's condition offers all seven kinds. One inserted directly into a
// plain text element refuses the page change, while the web address and the data download stay
// available there.
TEST_F(PortalFrames, ChangePageOnlyUnderAVariableText)
{
    auto f = Bind<TYFRM_YLLink>(Link());
    EXPECT_TRUE(f->RBNone->isChecked());
    EXPECT_TRUE(f->RBGoToPage->isEnabled());
    for (TQuarvoRadioButton* r : f->RB)
        EXPECT_TRUE(r->isEnabled()) << r->objectName().toStdString();

    auto* text = AddElement<TYClass_DrawText>();
    auto* other = text->Insert(TY_Quarvo::CreateRoot<TYClass_YLLink>());
    auto g = Bind<TYFRM_YLLink>(other);
    EXPECT_FALSE(g->RBGoToPage->isEnabled());
    EXPECT_TRUE(g->RBGoToURL->isEnabled());
    EXPECT_TRUE(g->RBGetPortalData->isEnabled());
}

TEST_F(PortalFrames, AnotherKindReplacesTheStackedKindNode)
{
    Link()->SetLinkType(ylinkt_GetPortalPage);
    RecordingTreeHandler tree;
    // The tree has to be connected before the frame changes the kind, since the test watches nodes
    // being swapped in a tree that already stands. The link starts with exactly one child, the
    // node of its portal page.
    Link()->TreeViewUI_AddRootClassTree(&tree);
    ASSERT_EQ(tree.Roots.size(), 1u);
    const QStringList before = tree.ChildCaptions(tree.Roots[0]);
    ASSERT_EQ(before, QStringList{Link()->LinkGetPortalPage()->GetUserClassName()});
    auto f = Bind<TYFRM_YLLink>(Link());
    f->RBGetPortalReport->click();
    EXPECT_EQ(Link()->LinkType(), ylinkt_GetPortalReport);
    EXPECT_EQ(tree.ChildCaptions(tree.Roots[0]),
              QStringList{Link()->LinkGetPortalReport()->GetUserClassName()});
    // With no kind chosen there is nothing to configure, so the child node goes away and no other
    // takes its place.
    f->RBNone->click();
    EXPECT_TRUE(tree.ChildCaptions(tree.Roots[0]).isEmpty());
    // One code for each of the two clicks; the SetLinkType call of the preparation adds none.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
    // The recording tree is a local and ends with this test, while the link lives on in the
    // fixture; the connection must be cut before the tree is gone.
    Link()->TreeViewUI_ClearConnection();
}

// The memo works with line feeds and the link stores carriage returns. The first frame checks the
// way into the link, the second, newly bound, the way back to the memo.
TEST_F(PortalFrames, TheHREFMacroKeepsCarriageReturns)
{
    auto f = Bind<TYFRM_YLLink>(Link());
    f->HREF->setPlainText(QStringLiteral("HREF=\"$QUARVOHREF$\"\ntarget=_blank"));
    EXPECT_EQ(Link()->HREFMacro(), QStringLiteral("HREF=\"$QUARVOHREF$\"\rtarget=_blank"));
    auto g = Bind<TYFRM_YLLink>(Link());
    EXPECT_EQ(g->HREF->toPlainText(), QStringLiteral("HREF=\"$QUARVOHREF$\"\ntarget=_blank"));
}

TEST_F(PortalFrames, CellTypesAndTheConditionFollowTheConditionKind)
{
    // Several stored formats share a button: 1, 2 and 9 all show as a number, 0 as text, 4 as a
    // date and 8 as a time stamp. A new frame is bound for each format, so every button state
    // comes from loading.
    const std::pair<quint8, const char*> loaded[] = {{0, "RBAlpha"}, {1, "RBNum"},       {2, "RBNum"},
                                                     {4, "RBDate"},  {8, "RBTimeStamp"}, {9, "RBNum"}};
    for (const auto& [format, button] : loaded) {
        Condition->SetCellTextFormat(format);
        auto f = Bind<TYFRM_YLConditionLink>(Condition);
        EXPECT_TRUE(f->findChild<QRadioButton*>(QLatin1String(button))->isChecked()) << int(format);
    }
    Condition->SetCellTextFormat(1);
    Condition->SetConditionLinkType(tcl_resultcondition);
    auto f = Bind<TYFRM_YLConditionLink>(Condition);
    EXPECT_TRUE(f->GBCell->isEnabled());
    // The loaded format 1 already shows RBNum as checked, yet a click on it still writes, and what
    // it writes is 2. Loading maps several formats to one button, but a click stores a single one.
    f->RBNum->click();
    EXPECT_EQ(Condition->CellTextFormat(), 2);
    f->RBTimeStamp->click();
    EXPECT_EQ(Condition->CellTextFormat(), 8);

    // Without a condition there is neither a text to enter nor a result cell to type, so both
    // inputs are closed.
    f->RBNo->click();
    EXPECT_EQ(Condition->ConditionLinkType(), tcl_withoutcondition);
    EXPECT_FALSE(f->TextMemo->isEnabled());
    EXPECT_FALSE(f->GBCell->isEnabled());
    EXPECT_FALSE(f->RBDate->isEnabled());
    // A record condition needs its text but has no result cell: the cell group opens for the
    // result condition only.
    f->RBConditionRecord->click();
    EXPECT_TRUE(f->TextMemo->isEnabled());
    EXPECT_FALSE(f->GBCell->isEnabled());
    // Four clicks, four codes: number, time stamp, no condition, record condition.
    EXPECT_EQ(Codes(), (CodeList{203, 203, 203, 203}));

    f->EDName->setText(QStringLiteral("Deep  "));
    EXPECT_EQ(Condition->ConditionLinkName(), QStringLiteral("Deep")) << "right-trimmed";
    // A changed name reports 293, unlike the 203 of the other edits of this frame.
    EXPECT_EQ(Codes(), CodeList{293});

    QString caption;
    // Stands in for the macro editor and accepts with blanks on both sides of the text. Entering
    // the memo must pass property 3 and, on acceptance, store the text without those blanks.
    f->EditMacro = [&](TY_Quarvo*, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        EXPECT_EQ(PropID, 3);
        caption = Caption;
        Macro = QStringLiteral("  $DEPTH$ > 5  ");
        return true;
    };
    f->TextMemoEnter();
    EXPECT_EQ(caption, QStringLiteral("Condition: ") + Condition->GetUserClassName());
    EXPECT_EQ(Condition->Condition(), QStringLiteral("$DEPTH$ > 5"));
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(PortalFrames, WhatIsTypedIsEncodedAndOnlyWebAddressesBecomeLinks)
{
    Link()->SetLinkType(ylinkt_GetPortalPage);
    auto page = Bind<TYFRM_YLGetPortalPage>(Link()->LinkGetPortalPage());
    // The blanks are dropped when the name is stored, but the ampersand stays in the layout name
    // and is encoded only in the address, as %26. Left bare, it would end the LAYOUT value after
    // the A and begin another parameter.
    page->Edits[0]->setText(QStringLiteral(" A&B "));
    EXPECT_EQ(Link()->LinkGetPortalPage()->LayoutName(), QStringLiteral("A&B")) << "trimmed";
    QuarvoPtr<TYClass_YLLinkParams> p;
    ASSERT_TRUE(Params(p));
    EXPECT_TRUE(p->URLParams().startsWith(QStringLiteral("LAYOUT=A%26B"))) << p->URLParams().toStdString();
    // PDF output is served by another action of the portal, so the same link now yields an address
    // with /getimage.
    page->RB_CreatePDF->click();
    ASSERT_TRUE(Params(p));
    EXPECT_EQ(p->QuarvoServiceAction(), QStringLiteral("/getimage?"));
    // One code for the typed name and one for the PDF option; building the parameters twice
    // reports nothing.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    Link()->SetLinkType(ylinkt_GoToURL);
    auto url = Bind<TYFRM_YLGoToURL>(Link()->LinkGoToURL());
    // The script addresses vary in capitals, a leading blank and a tab inside the scheme name,
    // because browsers ignore such differences. A path on the same server, without a scheme, must
    // still count as a web address.
    const std::pair<const char*, bool> addresses[] = {
        {"javascript:alert(1)", false},      {" JavaScript:alert(1)", false},
        {"java\tscript:x", false},           {"data:text/html,x", false},
        {"https://example.org/a?b=1", true}, {"/getportalpage?LAYOUT=x", true},
    };
    for (const auto& [address, link] : addresses) {
        url->Edits[0]->setText(QString::fromUtf8(address));
        // Refusal happens when the address is built, not on entry: even a refused text stays in
        // the macro with its blank and tab, so users find what they typed.
        EXPECT_EQ(Link()->LinkGoToURL()->URLMacro(), QString::fromUtf8(address)) << "stored as typed";
        EXPECT_EQ(Params(p), link) << address;
    }
}

TEST_F(PortalFrames, KindEditsOpenTheMacroEditorWithTheirTitles)
{
    Link()->SetLinkType(ylinkt_GetPortalReport);
    auto report = Bind<TYFRM_YLGetPortalReport>(Link()->LinkGetPortalReport());
    QStringList asked;
    // The editor stub holds this flag by reference, so one stub plays both the cancelled and the
    // accepted dialog.
    bool ok = false;
    report->EditMacro = [&](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& Fields,
                            QString& Macro) {
        // Records property, caption check and field title as one string. The 1 in the middle is
        // the comparison's true, meaning that the editor was titled with the object's class name.
        asked << QStringLiteral("%1|%2|%3").arg(PropID).arg(Caption == Obj->GetUserClassName()).arg(Fields);
        Macro = QStringLiteral("$LIST$");
        return ok;
    };
    // The stub fills in the macro although it reports a cancel; the report name must stay empty
    // all the same.
    report->Edits[1]->Button()->click();
    EXPECT_EQ(Link()->LinkGetPortalReport()->ReportName(), QString()) << "cancelled";
    ok = true;
    report->Edits[0]->Button()->click();
    EXPECT_EQ(Link()->LinkGetPortalReport()->LayoutListName(), QStringLiteral("$LIST$"));
    EXPECT_EQ(asked, (QStringList{"2|1|Available data fields / Available reports:",
                                  "1|1|Available data fields / Available layout lists:"}));
    // Only the accepted dialog reports a change.
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(PortalFrames, ALayoutInterfaceEntryThatIsNoNumberStoresZero)
{
    Link()->SetLinkType(ylinkt_GetPortalPage);
    auto* setting = Link()->LinkGetPortalPage()->QLSettings()->AddClassToCollection<TYClass_YLQLSetting>();
    auto f = Bind<TYFRM_YLQLSetting>(setting);
    bool ok = false;
    // The chooser gets the stored number as text, here 0, and answers with a whole table row. The
    // ID is taken from the brackets, so the row gives 7 and not its leading 1.
    f->ChooseInterface = [&](QString& Descriptor) {
        EXPECT_EQ(Descriptor, QStringLiteral("0"));
        Descriptor = QStringLiteral("1\tSite interface [7]");
        return ok;
    };
    f->EDQVC->Button()->click();
    EXPECT_EQ(setting->QVClassID(), 0) << "cancelled";
    ok = true;
    f->EDQVC->Button()->click();
    EXPECT_EQ(setting->QVClassID(), 7);
    f->EDQVC->setText(QStringLiteral("Borehole interface [12]"));
    EXPECT_EQ(setting->QVClassID(), 12);
    // A bracket without a number overwrites the 12 stored just before with 0 instead of keeping
    // it.
    f->EDQVC->setText(QStringLiteral("Borehole interface [twelve]"));
    EXPECT_EQ(setting->QVClassID(), 0);
    // The accepted choice and the two typed entries report, the cancelled choice does not.
    EXPECT_EQ(Codes(), (CodeList{203, 203, 203}));
}

TEST_F(PortalFrames, TheObjectNumberOfAPortalLinkOnlyInsideAMultiObjectFrame)
{
    auto* picture = AddElement<TYClass_DrawPicture>();
    TYClass_YLPortalLink* outside = picture->Picture()->YLPortalLink();
    // The number is set in the link itself to show that binding a frame with a closed input leaves
    // a stored value alone.
    outside->SetMFrameObjIndex(4);
    auto f = Bind<TYFRM_YLPortalLink>(outside);
    EXPECT_FALSE(f->Number.EDIndex->isEnabled());
    EXPECT_EQ(outside->MFrameObjIndex(), 4);

    // The same kind of link, now on a picture among a multi-object frame's own objects, where the
    // number can be entered.
    auto* multi = AddElement<TYClass_MObjectFrame>();
    auto* inner = multi->GroupObjects()->AddClassToCollection<TYClass_DrawPicture>();
    auto g = Bind<TYFRM_YLPortalLink>(inner->Picture()->YLPortalLink());
    EXPECT_TRUE(g->Number.EDIndex->isEnabled());
    Type(g->Number.EDIndex, QStringLiteral("3"));
    EXPECT_EQ(inner->Picture()->YLPortalLink()->MFrameObjIndex(), 3);
    EXPECT_EQ(Codes(), CodeList{203});
}

TEST_F(PortalFrames, TheWebCacheSentenceAndNodeFollowTheirSettings)
{
    QuarvoPtr<TYClass_YLGraphicWebConfig> web = TY_Quarvo::CreateRoot<TYClass_YLGraphicWebConfig>();
    web->SetUseWebCache(true);
    web->WebCacheConfig()->SetExpirationTime(30);
    auto cache = Bind<TYFRM_WebCacheConfig>(web->WebCacheConfig());
    EXPECT_EQ(cache->LBRenew->text(),
              QStringLiteral("Requesting this layout will reset the time to live to 30 minutes."));
    // The sentence must follow the typed value at once, without the frame being bound again.
    Type(cache->Edit_ExpirationTime, QStringLiteral("45"));
    EXPECT_EQ(web->WebCacheConfig()->ExpirationTime(), 45u);
    EXPECT_EQ(cache->LBRenew->text(),
              QStringLiteral("Requesting this layout will reset the time to live to 45 minutes."));
    cache->Check_RenewExpiration->click();
    EXPECT_TRUE(web->WebCacheConfig()->RenewExpirationTime());
    EXPECT_EQ(Codes(), (CodeList{299, 299}));

    RecordingTreeHandler tree;
    // Connected while the web cache is still on, so that the cache node exists and its removal can
    // be seen.
    web->TreeViewUI_AddRootClassTree(&tree);
    const QString cacheName = web->WebCacheConfig()->GetUserClassName();
    EXPECT_TRUE(tree.ChildCaptions(tree.Roots[0]).contains(cacheName));
    auto f = Bind<TYFRM_YLGraphicWebConfig>(web.get());
    EXPECT_TRUE(f->Check_UseWebCache->isChecked());
    f->Check_UseWebCache->click();
    EXPECT_FALSE(web->UseWebCache());
    EXPECT_FALSE(tree.ChildCaptions(tree.Roots[0]).contains(cacheName)) << "the node is removed";
    // The resolution is a whole number: 150.4 is stored as 150.
    Type(f->EDResolution, QStringLiteral("150.4"));
    EXPECT_EQ(web->Resolution(), 150);
    f->Edit_Template->setText(QStringLiteral(" page.html "));
    EXPECT_EQ(web->HTMLTemplateFile(), QStringLiteral("page.html"));
    // Switching the cache off, the resolution and the template report one code each.
    EXPECT_EQ(Codes(), (CodeList{299, 299, 299}));
    // The tree is declared after the web configuration and is therefore destroyed before it, so
    // the connection is cut first.
    web->TreeViewUI_ClearConnection();
}

TEST_F(PortalFrames, TextRenderingAndThePortalConfigurationsUndefinedCheck)
{
    auto* text = AddElement<TYClass_DrawText>();
    auto f = Bind<TYFRM_YLTextRenderOptions>(text->TextRenderOptions());
    EXPECT_TRUE(f->RBImage->isChecked());
    f->RBHTML->click();
    EXPECT_EQ(text->TextRenderOptions()->TextRenderType(), ptro_html);
    EXPECT_EQ(Codes(), CodeList{293});
    TYFRM_YLGraphicPortalConfig portal;
    // The frame itself is never shown, so isVisible would be false in either case. isVisibleTo
    // asks whether the button would appear together with its frame.
    EXPECT_FALSE(portal.BTCheckPortal->isVisibleTo(&portal)) << "no check is defined";
}

}  // namespace
