/*
 * Checks the quick view of a graphic document: replacing selector macros in texts, the
 * configuration tree, element references, the right click and the classes offered by neighbouring
 * layouts. The tests build a small document from handler elements that state which settings they
 * handle, offer classes by ID, and then call GraphicQuickView or the tree on it. The selector
 * tests refresh the classes after each change to the offered list, because the settings they read
 * back follow from that refresh. Their fixture also installs a fake dictionary that records each
 * translation asked for, so the tests can check the request as well as the text.
 */
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TablesTestSupport.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/quickview/QuickViewTestFixture_test.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "model/queries/object/TYClass_Selector.h"

#include "graphics/document/elements/TYClass_YLLink.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// ---- Selector-content macros -----------------------------------------------------------------

class QuickViewSelectorTest : public QuickViewTest {
protected:
    // The order matters: the child must handle the selection setting and the class must be offered
    // before QView_RefreshClasses, which yields the setting that the tests read as the first entry
    // of Configs(). The dictionary knows only "5", so a translated macro shows up as "five metres"
    // and an untranslated one as "5".
    QuickViewSelectorTest()
    {
        Frame = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
        Child = Frame->AddChild<TYTestQV_Handler>();
        Child->Handles = {QStringLiteral("TYClass_QVC_SelectionSelElement")};
        Depth = Selectors->AddSelector();
        Depth->SetSelectorName(QStringLiteral("depthsel"));
        Depth->SetExpressionMacro(QStringLiteral("DEPTH > %NUMERICPARAM"));
        Depth->SetSelectorDefaultParam(QStringLiteral("5"));
        Depth->SetSelectorDictionary(QStringLiteral("DEPTHS"));
        Child->Selectors << Depth;
        Offer(500);
        GraphicQuickView(*Doc).QView_RefreshClasses();
        Registration.TranslatedTexts.insert(QStringLiteral("5"), QStringLiteral("five metres"));
        SetQuarvoDictionaryRegistration(&Registration);
    }
    // The registration is global and points to a member of this fixture, so it is withdrawn before
    // the members are destroyed; otherwise later tests would reach a dead object.
    ~QuickViewSelectorTest() override { SetQuarvoDictionaryRegistration(nullptr); }
    // Runs the plain-text path only; the RTF tests call the function themselves.
    QString Replace(const QString& Text, bool& Changed)
    {
        QString result;
        GraphicQuickView(*Doc).QView_ReplaceSelectorContent(Text, false, result, Changed);
        return result;
    }
    // A root of its own, outside the document; Depth points into it.
    QuarvoPtr<TYClass_Selectors> Selectors = TY_Quarvo::CreateRoot<TYClass_Selectors>();
    TYTestDoc_SFrame* Frame = nullptr;
    TYTestQV_Handler* Child = nullptr;
    TYClass_Selector* Depth = nullptr;
    TablesTest::FakeDictionaryRegistration Registration;
};

TEST_F(QuickViewSelectorTest, MacrosAreReplacedUntilTheFirstOneThatCannotBe)
{
    struct Case {
        const char* Text;
        const char* Result;
        bool Changed;
    };
    // The fourth case shows the stop: OTHER is unknown, so the valid macro after it stays as well
    // and nothing counts as changed. In the fifth the first macro is replaced before the unclosed
    // one ends the work, so the text is changed though a macro is left.
    const Case cases[] = {
        {"a $%selectorcontent:DEPTHSEL@R$ b", "a five metres b", true},
        {"$%SelectorContent:depthsel@c$", "5", true},
        {"[$%SELECTORCONTENT:DEPTHSEL$]", "[five metres]", true},
        {"$%SELECTORCONTENT:OTHER$ $%SELECTORCONTENT:DEPTHSEL$",
         "$%SELECTORCONTENT:OTHER$ $%SELECTORCONTENT:DEPTHSEL$", false},
        {"$%SELECTORCONTENT:DEPTHSEL@C$ $%SELECTORCONTENT:DEPTHSEL no end",
         "5 $%SELECTORCONTENT:DEPTHSEL no end", true},
        {"plain", "plain", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a call that never sets the flag fails
        // the check.
        bool changed = !c.Changed;
        EXPECT_EQ(Replace(QString::fromUtf8(c.Text), changed), QString::fromUtf8(c.Result)) << c.Text;
        EXPECT_EQ(changed, c.Changed) << c.Text;
    }
    // Option R asks for the norm text (0), any other for the clear text (2),
    // with the 2048 options; C does not translate.
    ASSERT_GE(Registration.Translations.size(), 2);
    // Entry 0 comes from the first case with @R and entry 1 from the third without an option. The
    // second case uses @C and leaves no entry between them.
    EXPECT_EQ(Registration.Translations.at(0), QStringLiteral("5|DEPTHS|0|0|2048|-|0"));
    EXPECT_EQ(Registration.Translations.at(1), QStringLiteral("5|DEPTHS|0|2|2048|-|0"));
    // A selector without a parameter gives its expression.
    Depth->SetExpressionMacro(QStringLiteral("DEPTH > 3"));
    bool changed = false;
    EXPECT_EQ(Replace(QStringLiteral("$%SELECTORCONTENT:DEPTHSEL$"), changed), QStringLiteral("DEPTH > 3"));
    // The selector is found by name, and the setting learns its instance.
    EXPECT_EQ(GraphicQuickView(*Doc).QView_SelectorInstanceByName(QStringLiteral("DepthSel")), Depth);
    EXPECT_EQ(Doc->QView_FindSelectorInstance(QStringLiteral("DEPTHSEL")), Depth) << "through the service";
    // The setting exists because the fixture offered its class and refreshed; the cast also proves
    // that the first configuration is the selection.
    auto* selection = dynamic_cast<TYClass_QVC_SelectionSelElement*>(Configs().AtQuarvo(0));
    ASSERT_NE(selection, nullptr);
    selection->SetSelectorName(QStringLiteral("DEPTHSEL"));
    QStringList names;
    GraphicQuickView(*Doc).QView_GetQVSelectorNames(selection, names);
    EXPECT_EQ(names, QStringList{QStringLiteral("depthsel")});
    EXPECT_EQ(selection->SelectorInstance, Depth);
    // Names are one without regard to case: the first met stays, sorted
    // without regard to case too.
    TYTestQV_Handler* other = Frame->AddChild<TYTestQV_Handler>();
    // Differs from Depth only in case, so it tests which of two equal names survives.
    TYClass_Selector* upper = Selectors->AddSelector();
    upper->SetSelectorName(QStringLiteral("DEPTHSEL"));
    TYClass_Selector* alpha = Selectors->AddSelector();
    alpha->SetSelectorName(QStringLiteral("Zone"));
    TYClass_Selector* beta = Selectors->AddSelector();
    beta->SetSelectorName(QStringLiteral("area"));
    other->Selectors << upper << alpha << beta;
    GraphicQuickView(*Doc).QView_GetQVSelectorNames(selection, names);
    // A case-sensitive sort would put Zone first, as capitals come before small letters. DEPTHSEL
    // is dropped because depthsel was met earlier, on the first child.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("area"), QStringLiteral("depthsel"), QStringLiteral("Zone")}));
    // The instance stays with the first match too, although the setting's name is spelled exactly
    // like the later selector.
    EXPECT_EQ(selection->SelectorInstance, Depth);
}

TEST_F(QuickViewSelectorTest, AValueThatHoldsAMacroIsNotExpandedAgain)
{
    // The expression has no parameter, so the macro's value is the macro itself. Scanning the
    // inserted text again would find it anew each time; continuing behind it gives a text equal to
    // the input that still counts as changed.
    Depth->SetExpressionMacro(QStringLiteral("$%SELECTORCONTENT:DEPTHSEL$"));
    for (bool rtf : {false, true}) {
        QString text = QStringLiteral("x $%SELECTORCONTENT:DEPTHSEL$ y");
        if (rtf) {
            TQuarvoRTF doc;
            doc.SetPlainText(text);
            text = doc.RTFString();
        }
        QString result;
        bool changed = false;
        GraphicQuickView(*Doc).QView_ReplaceSelectorContent(text, rtf, result, changed);
        EXPECT_TRUE(changed);
        // RTF is compared by its plain text, since the markup around it is not what is tested.
        EXPECT_EQ(rtf ? RTFToPlainText(result, true) : result,
                  QStringLiteral("x $%SELECTORCONTENT:DEPTHSEL$ y"));
    }
}

TEST_F(QuickViewSelectorTest, RTFTextsGiveThePlainResult)
{
    // One text is replaced throughout, one stops at its first macro and one stops at an unclosed
    // macro, so the RTF path has to follow the same stopping rule.
    const QString plain[] = {
        QStringLiteral("a $%selectorcontent:DEPTHSEL@R$ b $%SELECTORCONTENT:DEPTHSEL@C$"),
        QStringLiteral("$%SELECTORCONTENT:OTHER$ $%SELECTORCONTENT:DEPTHSEL$"),
        QStringLiteral("$%SELECTORCONTENT:DEPTHSEL@C$ $%SELECTORCONTENT:DEPTHSEL no end")};
    for (const QString& text : plain) {
        bool plainChanged = false, rtfChanged = false;
        // The plain path supplies the expected text and flag, so the two paths are held to each
        // other and not to fixed strings.
        const QString expected = Replace(text, plainChanged);
        TQuarvoRTF doc;
        doc.SetPlainText(text);
        QString result;
        GraphicQuickView(*Doc).QView_ReplaceSelectorContent(doc.RTFString(), true, result, rtfChanged);
        EXPECT_EQ(RTFToPlainText(result, true), expected) << text.toStdString();
        EXPECT_EQ(rtfChanged, plainChanged) << text.toStdString();
    }
}

TEST_F(QuickViewSelectorTest, WithoutASelectionSettingNothingIsReplaced)
{
    // The child and its selector remain; only the offered class goes, and the refresh makes the
    // configurations follow. What is tested is therefore the missing setting, not a missing
    // selector.
    Classes().FreeAll();
    GraphicQuickView(*Doc).QView_RefreshClasses();
    // Starts as true to show that the call resets the flag when it replaces nothing.
    bool changed = true;
    EXPECT_EQ(Replace(QStringLiteral("$%SELECTORCONTENT:DEPTHSEL$"), changed),
              QStringLiteral("$%SELECTORCONTENT:DEPTHSEL$"));
    EXPECT_FALSE(changed);
    EXPECT_EQ(GraphicQuickView(*Doc).QView_SelectorInstanceByName(QStringLiteral("depthsel")), nullptr);
}

TEST_F(QuickViewSelectorTest, ASelectionChangeReachesTheFramesChildren)
{
    auto* selection = dynamic_cast<TYClass_QVC_SelectionSelElement*>(Configs().AtQuarvo(0));
    ASSERT_NE(selection, nullptr);
    selection->SetSelectorName(QStringLiteral("depthsel"));
    // Differs from the selector's default of 5, so "depthsel=7" proves that the setting's own
    // parameter is passed on.
    selection->SetParam(QStringLiteral("7"));
    GraphicQuickView(*Doc).QView_DoPropChange(selection, selection->GetClassChangeMsg());
    EXPECT_EQ(Child->SelectorChanges, QStringList{QStringLiteral("depthsel=7")});
    EXPECT_EQ(Child->Changes, 0) << "a selection goes to the selector hook only";
}

// ---- Configuration tree ----------------------------------------------------------------------

TEST_F(QuickViewTest, TheTreeShowsItsCategoriesInOrderAndFollowsTheClassList)
{
    // The tree is created through the document by class, which gives it the class list it reads
    // and edits; the loose tree at the end has no such document.
    TY_Quarvo* tree = Doc->AddClassToCollection(TYClass_QVConfigTree::QClass);
    auto* configTree = dynamic_cast<TYClass_QVConfigTree*>(tree);
    ASSERT_NE(configTree, nullptr);
    QStringList names;
    for (TY_Quarvo* category : configTree->CategoriesInOrder())
        names << category->GetUserClassName();
    EXPECT_EQ(names, (QStringList{"Layout", "Scales", "Labeling", "Data sequence", "Reports", "Time series",
                                  "XY-diagram", "Schoeller diagram", "Selection", "Site plan", "Map"}));

    // One element handles two classes, but only one of them is offered below, which makes all four
    // check states appear.
    TYTestQV_Handler* element = AddHandler({kVerScale, kText});
    Offer(499);  // listed and handled
    Offer(491);  // listed, nothing handles it
    configTree->SetCheckState();
    auto* texts = configTree->QVC_Texts();
    auto* scales = configTree->QVC_Scales();
    // The states combine two facts: 1 is listed and handled, 2 handled but not listed, 3 listed
    // but not handled, 4 neither. Class 499 is both, 491 is only listed, the vertical scale is
    // only handled and the horizontal scale is neither.
    EXPECT_EQ(texts->QVC_TextSelElement()->StateIndex, 1);
    EXPECT_EQ(texts->QVC_PrintPageStartNumber()->StateIndex, 3);
    EXPECT_EQ(scales->QVC_ScaleParamsVerScale()->StateIndex, 2);
    EXPECT_EQ(scales->QVC_ScaleParamsHorScale()->StateIndex, 4);
    EXPECT_EQ(texts->StateIndex, 4) << "a category is never listed nor handled";

    // Unchecking the class nobody handles removes it; it cannot come back
    // (the tree never turns 4 into 3), and checking a handled one adds it once.
    configTree->TreeViewUI_ToggleNodeState(texts->QVC_PrintPageStartNumber(), 4);
    EXPECT_EQ(Classes().FindQVClassID(491), nullptr);
    configTree->TreeViewUI_ToggleNodeState(texts->QVC_PrintPageStartNumber(), 3);
    EXPECT_EQ(Classes().FindQVClassID(491), nullptr);
    // Toggled twice on purpose: 499 is still listed and 491 was removed, so adding the vertical
    // scale once makes 2, while a duplicate would make 3.
    configTree->TreeViewUI_ToggleNodeState(scales->QVC_ScaleParamsVerScale(), 1);
    configTree->TreeViewUI_ToggleNodeState(scales->QVC_ScaleParamsVerScale(), 1);
    EXPECT_EQ(Classes().Count(), 2);
    // The states are read from the class list again here, so they reflect what the toggles really
    // changed.
    configTree->SetCheckState();
    EXPECT_EQ(scales->QVC_ScaleParamsVerScale()->StateIndex, 1);
    EXPECT_EQ(texts->QVC_PrintPageStartNumber()->StateIndex, 4);
    // State 2 is the unchecked state of a handled class, so it removes the entry just as 4 does
    // for an unhandled one.
    configTree->TreeViewUI_ToggleNodeState(texts->QVC_TextSelElement(), 2);
    EXPECT_EQ(Classes().FindQVClassID(499), nullptr);
    Q_UNUSED(element);
    // Without a document nothing happens.
    auto loose = TY_Quarvo::CreateRoot<TYClass_QVConfigTree>();
    loose->TreeViewUI_ToggleNodeState(loose->QVC_Texts()->QVC_TextSelElement(), 1);
    loose->SetCheckState();
    // The state is still 0, which is none of the four check states: without a document
    // SetCheckState left it alone.
    EXPECT_EQ(loose->QVC_Texts()->QVC_TextSelElement()->StateIndex, 0);
}

// The tree in a view: every category under the root in order, each with its
// classes; the site plan shows the coordinates only under the geothermal switch.
TEST_F(QuickViewTest, TheTreeInAViewShowsTheCoordinatesOnlyUnderTheGeothermalSwitch)
{
    TY_Quarvo* tree = Doc->AddClassToCollection(TYClass_QVConfigTree::QClass);
    auto* configTree = dynamic_cast<TYClass_QVConfigTree*>(tree);
    ASSERT_NE(configTree, nullptr);
    // Builds the tree in a new view on each call and returns the captions below the site plan, so
    // the same check can run before and after the switch is set.
    auto siteplanChildren = [&] {
        RecordingTreeHandler view;
        configTree->TreeViewUI_AddRootClassTree(&view);
        // Zero means that each begin of an update was matched by its end.
        EXPECT_EQ(view.OpenUpdates, 0);
        EXPECT_EQ(view.Roots.size(), 1u);
        // EXPECT_EQ does not stop the function, and front() on an empty list is undefined, so a
        // wrong count leaves here.
        if (view.Roots.size() != 1) return QStringList();
        RecordingTreeHandler::Node* root = view.Roots.front();
        QStringList categories = view.ChildCaptions(root);
        EXPECT_EQ(categories,
                  (QStringList{"Layout", "Scales", "Labeling", "Data sequence", "Reports", "Time series",
                               "XY-diagram", "Schoeller diagram", "Selection", "Site plan", "Map"}));
        QStringList shown;
        for (RecordingTreeHandler::Node* category : root->Children)
            if (category->Object == configTree->QVC_Siteplan())
                for (RecordingTreeHandler::Node* child : category->Children)
                    shown << child->Caption;
        // The view is local to the lambda, so the tree and its children are detached from it
        // before it goes; the second call then starts with a new view.
        configTree->TreeViewUI_ClearConnection();
        configTree->TreeViewUI_ClearChildsConnection();
        return shown;
    };
    EXPECT_EQ(siteplanChildren(), QStringList{QStringLiteral("Scale")});
    // Set on the document after the first pass, so the second result shows that the switch is read
    // each time the tree is put into a view.
    Doc->GraphicExtConfig()->GraphicExtParameters()->SetValue(QStringLiteral("SpecialFunction"),
                                                              QStringLiteral("VURIDERUVIDUZU"));
    EXPECT_EQ(siteplanChildren(), (QStringList{QStringLiteral("Scale"), QStringLiteral("Coordinates")}));
}

// ---- Element references ---------------------------------------------------------------------

TEST_F(QuickViewTest, ElementsOnVisibleLayersAddThemselvesAsReferences)
{
    TYClass_Layer* hidden = Doc->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("hidden"));
    hidden->SetVisible(false);
    // Rebuilds the visibility table after the layer was hidden, so the layer test sees the new
    // state.
    Doc->GraphicLayers()->Layers()->CreateVisTab();
    TYTestQV_Handler* shown = AddHandler({kText});
    shown->ReferenceName = QStringLiteral("shown");
    TYTestQV_Handler* invisible = AddHandler({kText});
    invisible->ReferenceName = QStringLiteral("invisible");
    // Both handlers are of the same class and handle the same setting, so the layer is what keeps
    // this one out.
    invisible->GetBasic()->SetLayer(quint8(hidden->Number()));
    auto config = TY_Quarvo::CreateRoot<TYClass_QVC_TextSelElement>();
    auto references = TY_Quarvo::CreateRoot<TYClass_QVC_ElementReferences>();
    // A leftover entry that has to vanish, which shows that the list is emptied before it is
    // filled.
    references->AddReference(QStringLiteral("old"), nullptr, nullptr);
    GraphicQuickView(*Doc).QView_GetQVClassHandlerReferences(config.get(), OTypeSet({shown->ElementType()}),
                                                             references.get());
    TQuarvoTextList list;
    references->BuildList(list);
    ASSERT_EQ(list.size(), 1) << "emptied first; the hidden one left out";
    EXPECT_EQ(list.at(0).Text, QStringLiteral("shown"));
    EXPECT_EQ(references->ReferenceAt(0)->FElementarReference, shown);
    // An empty type set matches no element, yet the list is still emptied: the entry from the call
    // above is gone.
    GraphicQuickView(*Doc).QView_GetQVClassHandlerReferences(config.get(), 0, references.get());
    EXPECT_EQ(references->Count(), 0) << "no element type asked for";
}

// ---- Right click -----------------------------------------------------------------------------

TEST_F(QuickViewTest, RightClickInAQuickLayoutIgnoresTheSelectionAndGroups)
{
    // Lies far from the clicked points, so getting it back can only come from the selection and
    // not from a hit.
    TYTestDoc_Rect* selected = AddRect(1, 2000, 2000);
    TYTestDoc_Rect* under = AddRect(1, 100, 100);
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    TYTestDoc_Rect* inGroup = AddRect(1, 1000, 1000, group->GroupObjects());
    group->SetElementPosition(1000, 1000, 100, 100);
    group->GetBasic()->SetStyle(group->GetBasic()->Style() & ~64u);
    Doc->CalcAllDraw();
    GraphicEditing(*Doc).SetG4_SelectedElement(selected);
    struct Case {
        bool Quick;
        QPoint At;
        TY_Quarvo* Expected;
    };
    // The same click at 150, 150 is made in both modes: an ordinary layout answers with the
    // selection, a quick layout with the element under the pointer. At 3000, 3000 a quick layout
    // finds nothing, although the selection still exists.
    const Case cases[] = {
        {false, {150, 150}, selected},
        {true, {150, 150}, under},
        {true, {3000, 3000}, nullptr},
    };
    for (const Case& c : cases) {
        Doc->SetIsQuickLayout(c.Quick);
        TYL_RightInfo info;
        // The return value has to agree with RightElement: true exactly when an element was found.
        EXPECT_EQ(GraphicQuickView(*Doc).G4_RightInfoOK(nullptr, c.At, info), c.Expected != nullptr);
        EXPECT_EQ(info.RightElement, c.Expected) << c.Quick;
        EXPECT_EQ(info.RightIParam, -1);
        EXPECT_FALSE(Doc->GraphicLayers()->UseAllLayers()) << "restored";
    }
    // Over the group's child: a quick layout never picks the group itself.
    Doc->SetIsQuickLayout(true);
    TYL_RightInfo info;
    // The group covers 1000 to 1100 in both directions, so 1050, 1050 lies inside it. Only the
    // group is ruled out; the test leaves open what is found instead.
    GraphicQuickView(*Doc).G4_RightInfoOK(nullptr, {1050, 1050}, info);
    EXPECT_NE(info.RightElement, group);
    Q_UNUSED(inGroup);
}

// A link editor lists the quick-view classes a neighbouring layout offers:
// only its settings (an unknown ID and a class that is no setting are left
// out), "caption [ID]" with the class's image, in the layout's order; only
// for a layout file of the document's own folder.
TEST_F(QuickViewTest, TheClassesOfANeighbouringLayoutForTheLinkEditors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    auto neighbour = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TYClass_GraphicQVClasses* offered = QViewConfig(*neighbour)->GraphicQVClasses();
    // Only 1076 and 492 are settings. They are offered in descending order, so the expected list
    // also shows that it is not sorted by ID.
    for (quint16 id : {quint16(1076), quint16(65000), TYClass_Graphic::kQVConfigClassID, quint16(492)})
        offered->AddClassToCollection<TYClass_GraphicQVClass>()->SetQVClassID(id);
    neighbour->SaveToFile(dir.filePath(QStringLiteral("Borehole.YLO")));
    // The same layout in a subfolder: the file exists and can be loaded, so an empty answer for it
    // comes from its place and not from its content.
    neighbour->SaveToFile(dir.filePath(QStringLiteral("sub/Deeper.YLO")));
    QFile broken(dir.filePath(QStringLiteral("Broken.YLO")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a layout");
    // Closed before the lookup so that the text is really on disk when the file is read.
    broken.close();

    // Builds the expected line from the class registry: image index, tab, caption, then the ID in
    // brackets, for example " [1076]" at the end. No caption or image number is fixed in the test.
    auto line = [](quint16 ID) {
        QString name;
        qint32 image = -1;
        GetQuarvoClassInfo(ID, name, image);
        return QString::number(image) + QLatin1Char('\t') + name + QStringLiteral(" [") +
               QString::number(ID) + QLatin1Char(']');
    };
    TYTestQV_Handler* element = AddHandler({});
    auto classes = [&](const QString& Name) {
        QStringList list;
        element->PORTAL_AddLayoutQVCNames(Name, list);
        return list;
    };
    EXPECT_TRUE(classes(QStringLiteral("Borehole")).isEmpty()) << "a document without a file";
    // Only the name is set, the file is never written: the document's folder is all the lookup
    // needs from it.
    Doc->SetClassFileName(dir.filePath(QStringLiteral("Main.YLO")));
    const QStringList expected{line(1076), line(492)};
    EXPECT_EQ(classes(QStringLiteral("Borehole")), expected);
    QStringList direct;
    Doc->QView_GetLayoutClasses(QStringLiteral("Borehole"), direct);
    EXPECT_EQ(direct, expected);
    // Covers a subfolder, a path leading out of the folder, a file that is no layout, a file that
    // does not exist and an empty name; each gives an empty list.
    for (const char* name : {"sub/Deeper", "../Borehole", "Broken", "Missing", ""})
        EXPECT_TRUE(classes(QString::fromLatin1(name)).isEmpty()) << name;

    // Through a portal link: the link names the destination layout.
    auto link = TY_Quarvo::CreateRoot<TYClass_YLLink>();
    // The link type is set before the portal page is used, and changing it back to none below is
    // what takes the layout name away.
    link->SetLinkType(ylinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Borehole"));
    QStringList linked;
    element->PORTAL_AddLayoutQVCNames(link->LinkGetPortalPage(), linked);
    EXPECT_EQ(linked, expected);
    link->SetLinkType(ylinkt_None);
    // Emptied first, so the lines of the earlier call cannot be mistaken for a result.
    linked.clear();
    element->PORTAL_AddLayoutQVCNames(link->LinkGetPortalPage(), linked);
    EXPECT_TRUE(linked.isEmpty()) << "a link that names no layout";
}

}  // namespace
