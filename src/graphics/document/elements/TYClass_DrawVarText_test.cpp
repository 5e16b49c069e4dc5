// The variable text: its output from the bound object, the recompute rule
// of page and print variables, the print-page macro, the empty and
// unbound cases, the renaming of frame queries and the quick-view hooks.
#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoTree.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

namespace {

// Checks the variable text without a database, on an object type and an object built in memory.
// LoadObject binds a location to the test frame, SetLongName changes its data in place and Calc
// computes the output text; a test that skips LoadObject sees the element unbound. From there the
// tests follow the element's text through its links, its parameter tree, the print-page macro, the
// element tree and the quick view. Changing the data or the template alone does not refresh
// OutPutText: a calculation, a drawing that needs it or a quick-view change has to follow.
class VarText : public StandardElements {
protected:
    VarText()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        // Rich texts translate through the program's rich-text tool.
        InstallQuarvoRTFTextFactory();
        Frame = Add<TYTest_Frame>();
        Frame->ObjectIDs = QStringList{QStringLiteral("B1")};
        Text = Frame->AddChild<TYClass_DrawVarText>();
    }
    // A location of type "BOH" with a long name and the page variable
    // "CURRENTPAGE" (kind 3, code 7), loaded into the frame.
    void LoadObject(const QString& LongName)
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        // The table name LOC must agree with the core table name given to the object type below,
        // and the investigation type with the type's descriptor BOH; these names tie the object to
        // its table.
        s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
        s->GetDescription()->SetIsMainTab(true);
        s->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("LOC"));
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
        var->SetDescriptor(QStringLiteral("CURRENTPAGE"));
        var->SetName(QStringLiteral("CURRENTPAGE"));
        var->SetVarType(3);
        var->SetObjectTypeVarValue(QStringLiteral("7"));
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        // The object is set up from the type BOH in Defs, so the definitions have to be complete
        // before this call.
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOH"), *Defs);
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), LongName, false, true);
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // Ownership passes to Loaded and the local pointer is empty afterwards; the object is
        // reached through Loaded->LoadedObject() from here on.
        Loaded->SetLoadedObject(std::move(object));
        // The frame receives a plain pointer. A further LoadObject replaces Loaded and sets this
        // pointer anew.
        Frame->Object = Loaded.get();
    }
    // Changes the name behind the element's back: the output text keeps its old content until it
    // is computed again, which the recompute test makes use of.
    void SetLongName(const QString& Name)
    {
        Loaded->LoadedObject()->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name, false, true);
    }
    void Calc()
    {
        TQuarvoRecordingDC dc;
        Text->CalcDraw(dc);
    }
    TYClass_TextParams* Params() const { return Text->TextO()->TextParams(); }

    // As a member it is constructed before the constructor's body runs, and so before
    // InstallQuarvoRTFTextFactory sets the program's factory.
    TQuarvoInstaller<const IQuarvoRTFTextFactory*, const IQuarvoRTFTextFactory*> RTFFactory{
        QuarvoRTFTextFactory, SetQuarvoRTFTextFactory};
    TYTest_Frame* Frame = nullptr;
    TYClass_DrawVarText* Text = nullptr;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    // Declared after Defs, so it is destroyed before the definitions its object was set up from.
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
};

TEST_F(VarText, TheTemplateIsFilledFromTheBoundObject)
{
    LoadObject(QStringLiteral("Well 7"));
    EXPECT_EQ(Text->ElementType(), YLOT_DrawVarText);
    EXPECT_EQ(Text->GetUserClassName(), QStringLiteral("Variable text"));
    // A new text is linked to this entry without any setting.
    EXPECT_EQ(Text->GraphicObjectLink()->QueryName(), QStringLiteral("->UTQREP"));
    // The doubled backslash is one character in the template. It marks a line break and arrives in
    // the output as a carriage return.
    Params()->SetText(QStringLiteral("Borehole $LONGNAME$\\line 2"));
    Calc();
    EXPECT_EQ(Text->OutPutText, QStringLiteral("Borehole Well 7\rline 2"));
    EXPECT_FALSE(Text->OutScreenOnly);

    // A text that translates to nothing shows "?" on the screen only.
    SetLongName(QString());
    // With an empty name only the three blanks remain, and a text of blanks counts as empty.
    Params()->SetText(QStringLiteral("  $LONGNAME$ "));
    Calc();
    EXPECT_EQ(Text->OutPutText, QStringLiteral("?"));
    EXPECT_TRUE(Text->OutScreenOnly);

    // So does a rich text.
    Params()->SetAsRTF(true);
    TQuarvoRTF rtf;
    // The RTF string holds control words even when its visible text is empty, so the check for
    // emptiness has to look at the plain content and not at the length of the string.
    rtf.SetPlainText(QStringLiteral("$LONGNAME$"));
    Params()->SetText(rtf.RTFString());
    Calc();
    EXPECT_EQ(Text->OutPutText, QStringLiteral("?"));
    EXPECT_TRUE(Text->OutScreenOnly);
}

// Follows one link through three calls with fewer and fewer sources: object and record, record
// only, neither. The same result object is reused, so each call must replace what the one before
// left.
TEST_F(VarText, LinksTranslateAgainstTheObjectAndTheRecord)
{
    LoadObject(QStringLiteral("Well 7 & more"));
    auto* condition = Text->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
    TYClass_YLLink* link = condition->YLLink();
    link->SetLinkType(ylinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("$LONGNAME$"));
    // LONGNAME is known only to the object and SOIL only to the record, so each macro shows which
    // source filled it.
    link->LinkGetPortalPage()->SetObjectIDsFromList({QStringLiteral("$SOIL$")});
    link->SetHREFMacro(QStringLiteral("HREF=\"$QUARVOHREF$\" TITLE=\"$LONGNAME$\""));
    auto structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    structure->GetFieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0);
    auto record = TY_Quarvo::CreateRoot<TYClass_Record>();
    // Index 0 is SOIL, the only field of the structure above.
    record->SetValue(0, QStringLiteral("sand"));
    auto result = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();

    // The object's general data, then the record; values encoded, the HREF
    // template's own text kept and its values escaped for their attribute.
    ASSERT_TRUE(link->GetLinkParams(*result, QStringLiteral("B1"), Loaded->LoadedObject(), record.get(),
                                    structure.get()));
    // The values are percent-encoded one by one before they are joined. The "&" in the name
    // becomes %26, while the "&" between LAYOUT and ObjectID1 stays a separator.
    EXPECT_EQ(result->URLParams(), QStringLiteral("LAYOUT=Well%207%20%26%20more&ObjectID1=sand"));
    // The same name is escaped for HTML here, not percent-encoded, because it lands in an
    // attribute. $QUARVOHREF$ is kept as a placeholder.
    EXPECT_EQ(result->HREFMacro(), QStringLiteral("HREF=\"$QUARVOHREF$\" TITLE=\"Well 7 &amp; more\""));

    // Without an object the record still fills its fields.
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Log"));
    ASSERT_TRUE(link->GetLinkParams(*result, QString(), nullptr, record.get(), structure.get()));
    EXPECT_EQ(result->URLParams(), QStringLiteral("LAYOUT=Log&ObjectID1=sand"));
    // Without either the macros stay as written.
    ASSERT_TRUE(link->GetLinkParams(*result, QString(), nullptr, nullptr, nullptr));
    // A macro that nothing fills is encoded like other text, so each "$" appears as %24.
    EXPECT_EQ(result->URLParams(), QStringLiteral("LAYOUT=Log&ObjectID1=%24SOIL%24"));
}

// A value typed into an object's data cannot leave the attribute the HREF
// template puts it in, and an HREF the template builds from data is taken
// only as an http, https or relative address.
TEST_F(VarText, TheHREFTemplateEscapesItsValuesAndTakesOnlyAllowedAddresses)
{
    struct Case {
        const char* LongName;
        const char* Template;
        const char* Expected;  // the HREF macro the link hands on; "" for refused
    };
    // Rows one and two cover escaping: quotes become &quot;, and a line break becomes &#13;&#10;.
    // Rows three and four are refused, the fourth although a tab splits the scheme name. Rows five
    // and six are accepted, an https address with its "&" escaped and a relative path, the latter
    // with a small "href" and blanks around the equals sign. In the last row a single "$" starts
    // no macro and stays.
    const Case cases[] = {
        {"x\" onmouseover=\"alert(1)", "HREF=\"$QUARVOHREF$\" TITLE=\"$LONGNAME$\"",
         "HREF=\"$QUARVOHREF$\" TITLE=\"x&quot; onmouseover=&quot;alert(1)\""},
        {"a>b\r\nc", "TITLE=\"$LONGNAME$\"", "TITLE=\"a&gt;b&#13;&#10;c\""},
        {"javascript:alert(1)", "HREF=\"$LONGNAME$\"", ""},
        {"java\tscript:alert(1)", "HREF=\"$LONGNAME$\"", ""},
        {"https://example.org/a?b=1&c=2", "HREF=\"$LONGNAME$\"",
         "HREF=\"https://example.org/a?b=1&amp;c=2\""},
        {"reports/well.html", "href = \"$LONGNAME$\" TARGET=\"_blank\"",
         "href = \"reports/well.html\" TARGET=\"_blank\""},
        {"Well", "HREF=\"$QUARVOHREF$\" TITLE=\"$ costs\"", "HREF=\"$QUARVOHREF$\" TITLE=\"$ costs\""},
    };
    for (const Case& c : cases) {
        LoadObject(QString::fromUtf8(c.LongName));
        // Links from earlier rows stay in the collection; each round works on the link it has just
        // added, so they do not influence the result.
        auto* condition = Text->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
        TYClass_YLLink* link = condition->YLLink();
        link->SetLinkType(ylinkt_GetPortalPage);
        link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Log"));
        link->SetHREFMacro(QString::fromUtf8(c.Template));
        auto result = TY_Quarvo::CreateRoot<TYClass_YLLinkParams>();
        // The call succeeds for the refused addresses as well. The refusal shows only in the empty
        // HREF macro, so callers cannot tell it from the return value.
        ASSERT_TRUE(
            link->GetLinkParams(*result, QStringLiteral("B1"), Loaded->LoadedObject(), nullptr, nullptr));
        EXPECT_EQ(result->HREFMacro(), QString::fromUtf8(c.Expected)) << c.LongName;
    }
}

// Covers three states in turn: no object, the text parameters with an object, and a condition
// link. The unbound case must come first, because LoadObject binds the frame for the rest of the
// test.
TEST_F(VarText, TheParameterTreeOffersTheObjectsMacros)
{
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    // An unbound element returns false, explains itself in the hint and leaves the tree empty.
    EXPECT_FALSE(Text->BuildParameterTree(Params(), 1, hint, tree.get())) << "no object";
    EXPECT_EQ(hint,
              QStringLiteral("This list contains no values, when the current graphic element is not linked "
                             "to an object."));
    EXPECT_EQ(tree->GetItems()->NodeCount(), 0);

    LoadObject(QStringLiteral("Well 7"));
    ASSERT_TRUE(Text->BuildParameterTree(Params(), 1, hint, tree.get()));
    QStringList texts;
    for (TYClass_QuarvoTreeNode* node = tree->RootNode(); node; node = node->GetNext())
        texts << node->Text();
    // Searches for a part of the caption, since an entry may carry more than the field name;
    // exactly one hit also rules out a duplicate.
    EXPECT_TRUE(texts.filter(QStringLiteral("LONGNAME")).size() == 1)
        << texts.join(QLatin1Char('|')).toStdString();
    // Entries for variables show the name followed by the macro in brackets, with the leading "%"
    // that a template needs.
    EXPECT_TRUE(texts.contains(QStringLiteral("CURRENTPAGE   [%CURRENTPAGE]")))
        << texts.join(QLatin1Char('|')).toStdString();

    // A condition link of the text offers the cell parameters.
    auto* condition = Text->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
    // A fresh tree keeps the entries of the text parameters out of the count.
    auto links = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    ASSERT_TRUE(Text->BuildParameterTree(condition, 3, hint, links.get()));
    // The test gives the frame no query, so there are no record fields to offer and the calculated
    // parameters stand alone.
    ASSERT_EQ(links->GetItems()->NodeCount(), 1);
    EXPECT_EQ(links->GetItems()->Node(0)->Text(), QStringLiteral("Calculated parameters   [CALCPARS]"));
}

TEST_F(VarText, OnlyPageAndPrintVariablesAreComputedAgainWhenDrawn)
{
    LoadObject(QStringLiteral("Old"));
    struct TCase {
        const char* Template;
        bool Recomputed;
    };
    // The second template writes the variable in small letters although it is declared as
    // CURRENTPAGE, so the lookup must ignore case.
    for (const TCase& c : {TCase{"$LONGNAME$", false}, TCase{"$LONGNAME$ $%currentpage$", true}}) {
        SCOPED_TRACE(c.Template);
        // Puts the name back for each round, because the previous one ended with "New".
        SetLongName(QStringLiteral("Old"));
        Params()->SetText(QString::fromUtf8(c.Template));
        Calc();
        ASSERT_TRUE(Text->OutPutText.startsWith(QStringLiteral("Old")));
        // The changed name serves as a probe. After the drawing call the output starts with "New"
        // only if the whole template was computed again; otherwise the "Old" from Calc is still
        // there.
        SetLongName(QStringLiteral("New"));
        Text->GetOutPutText(true);
        EXPECT_EQ(Text->OutPutText.startsWith(QStringLiteral("New")), c.Recomputed)
            << Text->OutPutText.toStdString();
        // The rule itself must give the same answer as the behaviour just seen.
        EXPECT_EQ(Text->NeedsRecompute(Loaded.get()), c.Recomputed);
    }
}

TEST_F(VarText, WithoutAnObjectTheTemplateShowsAsWritten)
{
    struct TCase {
        const char* Template;
        const char* Output;
        bool ScreenOnly;
    };
    // An empty template shows "?", and a template that is one macro shows the macro; both appear
    // on the screen only. As soon as fixed text stands beside the macro, the text is output
    // everywhere.
    const TCase cases[] = {
        {"", "?", true},
        {"$LONGNAME$", "$LONGNAME$", true},  // a single macro
        {"Name: $LONGNAME$", "Name: $LONGNAME$", false},
    };
    for (const TCase& c : cases) {
        Params()->SetText(QString::fromUtf8(c.Template));
        Calc();
        EXPECT_EQ(Text->OutPutText, QString::fromUtf8(c.Output)) << c.Template;
        EXPECT_EQ(Text->OutScreenOnly, c.ScreenOnly) << c.Template;
    }
    // The colour is the font's while no link is computed.
    Text->TextO()->Font()->SetFontColor(0x123456);
    // No link has been computed in this test, which is also why the link parameters below are
    // null.
    EXPECT_EQ(Text->GetConditionFontColor(), 0x123456);
    EXPECT_EQ(Text->YLLinkParams(), nullptr);
}

TEST_F(VarText, ThePrintPageMacroKeepsItsStartNumber)
{
    struct TCase {
        const char* Template;
        qint32 ReadBefore;
        qint32 Write;
        const char* Written;
    };
    // Without "@" the start number reads as 1, and writing 3 adds "@3" before the closing "$". In
    // the second row the spelling prnblatt is accepted and kept while 2 is replaced by 12, so the
    // number may grow in length. The text around the macro must not change.
    const TCase cases[] = {
        {"Page $%PRNPAGE$", 1, 3, "Page $%PRNPAGE@3$"},
        {"Page $%prnblatt@2$ of $%MAXBLATT$", 2, 12, "Page $%prnblatt@12$ of $%MAXBLATT$"},
        {"a@7 $%PRNPAGE$", 1, 5, "a@7 $%PRNPAGE@5$"},  // an "@" before the macro does not count
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Template);
        Params()->SetText(QString::fromUtf8(c.Template));
        // Starts with a number that no row expects, so a read that leaves the variable untouched
        // is noticed.
        qint32 value = 99;
        Text->GetSetPrnActPage(value, true);
        EXPECT_EQ(value, c.ReadBefore);
        // A copy in a variable is needed because the method takes the number by reference for both
        // directions.
        qint32 write = c.Write;
        Text->GetSetPrnActPage(write, false);
        EXPECT_EQ(Params()->Text(), QString::fromUtf8(c.Written));
        // Reading back what was written shows that both directions use the same format.
        Text->GetSetPrnActPage(value, true);
        EXPECT_EQ(value, c.Write);
    }
    // Letters or nothing after the "@" give no number, and the reading falls back to 1. The
    // variable starts at 0 so that the 1 must come from the method.
    for (const char* bad : {"$%PRNPAGE@x$", "$%PRNPAGE@$"}) {
        Params()->SetText(QString::fromUtf8(bad));
        qint32 value = 0;
        Text->GetSetPrnActPage(value, true);
        EXPECT_EQ(value, 1) << bad;
    }
    // Without the macro nothing is written.
    Params()->SetText(QStringLiteral("no macro"));
    qint32 value = 4;
    Text->GetSetPrnActPage(value, false);
    EXPECT_EQ(Params()->Text(), QStringLiteral("no macro"));
}

TEST_F(VarText, TheElementTreeShowsTheObjectLinkFirstAndThePortalPartsOnlyWithThePortal)
{
    // Returns the captions under the second child of the element's root. When the tree has another
    // shape the list stays empty, which the check after the first call reports.
    auto captionsUnderText = [&] {
        RecordingTreeHandler tree;
        Text->TreeViewUI_AddRootClassTree(&tree);
        QStringList result;
        if (tree.Roots.size() == 1 && tree.Roots[0]->Children.size() == 2)
            result = tree.ChildCaptions(tree.Roots[0]->Children[1]);
        // The handler is local to this function, so the element must let go of it before the
        // function returns.
        Text->TreeViewUI_ClearConnection();
        return result;
    };
    Graphic->Portal = false;
    QStringList plain = captionsUnderText();
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(plain.first(), QStringLiteral("Data source"));
    EXPECT_FALSE(plain.contains(QStringLiteral("Portal links")));
    Graphic->Portal = true;
    QStringList portal = captionsUnderText();
    EXPECT_EQ(portal.first(), QStringLiteral("Data source"));
    EXPECT_TRUE(portal.contains(QStringLiteral("Portal links")));
    // Turning the portal on adds exactly two entries and keeps the others.
    EXPECT_EQ(portal.size(), plain.size() + 2);

    // A link shows only the parameters of its kind.
    auto* condition = Text->ConditionLinks()->AddClassToCollection<TYClass_YLConditionLink>();
    TYClass_YLLink* link = condition->YLLink();
    link->SetLinkType(ylinkt_GetPortalPage);
    RecordingTreeHandler tree;
    // The link is shown as a root of its own here, so the tree holds nothing but the link's parts.
    link->TreeViewUI_AddRootClassTree(&tree);
    ASSERT_EQ(tree.Roots.size(), 1u);
    // The link type decides which child appears: the parameters for a URL exist in the link but
    // are not listed for a portal page.
    EXPECT_EQ(tree.ChildCaptions(tree.Roots[0]), QStringList{QStringLiteral("Go to portal page")});
    ASSERT_EQ(tree.Roots[0]->Children.size(), 1u);
    EXPECT_EQ(tree.ChildCaptions(tree.Roots[0]->Children[0]),
              (QStringList{QStringLiteral("Object ID's"), QStringLiteral("Queries"),
                           QStringLiteral("Layout interfaces")}));
    // Detaches the link before the local handler goes out of scope.
    link->TreeViewUI_ClearConnection();
}

TEST_F(VarText, FrameQueryRenamesAndQuickViewHooks)
{
    struct TCase {
        const char* Query;
        const char* Old;
        const char* New;
        const char* Expected;
        bool Listed;
    };
    // Names that start with "-> " and a blank are frame queries. They are added to the list with
    // the name they have after the call, whether renamed or not. "->UTQREP" has no blank, is no
    // frame query and is not listed.
    const TCase cases[] = {
        {"-> A", "A", "B", "-> B", true},
        {"-> C", "A", "B", "-> C", true},
        {"->UTQREP", "A", "B", "->UTQREP", false},
        {"-> ", "", "B", "-> ", true},  // an empty old name renames nothing
    };
    for (const TCase& c : cases) {
        Text->GraphicObjectLink()->SetQueryName(QString::fromUtf8(c.Query));
        QStringList list;
        Text->DATA_HandleFrameQueryNames(QString::fromUtf8(c.Old), QString::fromUtf8(c.New), &list);
        EXPECT_EQ(Text->GraphicObjectLink()->QueryName(), QString::fromUtf8(c.Expected)) << c.Query;
        EXPECT_EQ(list, c.Listed ? QStringList{QString::fromUtf8(c.Expected)} : QStringList()) << c.Query;
    }
    // Passing no list is allowed; the call then only renames.
    Text->DATA_HandleFrameQueryNames(QStringLiteral("B"), QStringLiteral("D"), nullptr);

    // The print-page configuration only for a text with the macro.
    // The quick view's own settings.
    RegisterQuarvoClass<TYClass_QVC_PrintPageStartNumber>(491);
    auto config = TY_Quarvo::CreateRoot<TYClass_QVC_PrintPageStartNumber>();
    Params()->SetText(QStringLiteral("no page"));
    // A null handler means the element has nothing to configure for this class. The search for the
    // macro ignores case, as the next template with its mixed spelling shows.
    EXPECT_EQ(Text->QView_IAmQVClassHandler(config.get()), nullptr);
    Params()->SetText(QStringLiteral("Page $%PrnPage@4$"));
    EXPECT_EQ(Text->QView_IAmQVClassHandler(config.get()), Text);
    // Preparing copies the start number from the template into the configuration, and DoPropChange
    // writes it back: 4 is read, 9 is set and the macro becomes PrnPage@9 in its own spelling.
    ASSERT_TRUE(Text->QView_PrepareConfigClass(config.get()));
    EXPECT_EQ(config->StartNumber(), 4);
    config->SetStartNumber(9);
    Text->QView_DoPropChange(config.get());
    EXPECT_EQ(Params()->Text(), QStringLiteral("Page $%PrnPage@9$"));

    // The text selection only when the text allows quick configuration.
    RegisterQuarvoClass<TYClass_QVC_TextSelElement>(499);
    auto selection = TY_Quarvo::CreateRoot<TYClass_QVC_TextSelElement>();
    Params()->SetText(QStringLiteral("Site $LONGNAME$"));
    // The text is refused here although it is filled, because quick configuration has not been
    // allowed for it yet.
    EXPECT_EQ(Text->QView_IAmQVClassHandler(selection.get()), nullptr);
    Params()->SetAllowQuickConfig(true);
    ASSERT_TRUE(Text->QView_PrepareConfigClass(selection.get()));
    EXPECT_EQ(selection->Text(), QStringLiteral("Site $LONGNAME$"));
    EXPECT_FALSE(selection->AsRTF());
    selection->SetText(QStringLiteral("Plan $LONGNAME$"));
    Text->QView_DoPropChange(selection.get());
    EXPECT_EQ(Params()->Text(), QStringLiteral("Plan $LONGNAME$"));
    // DoPropChange computes the output itself, with no Calc in between. $LONGNAME$ stays because
    // this test binds no object.
    EXPECT_EQ(Text->OutPutText, QStringLiteral("Plan $LONGNAME$")) << "recalculated";

    qint32 unused = 0;
    double beg = 1, end = 1;
    // A negative width means that the user gave none and yields 300, while a given width such as
    // 120 is returned unchanged.
    EXPECT_EQ(Text->GetMinElWide(-1, unused, beg, end), 300);
    EXPECT_EQ(Text->GetMinElWide(120, unused, beg, end), 120);
    // The start value was 1, so the 0 was written by the call.
    EXPECT_EQ(beg, 0);
}

// A text selection belongs to the text its reference names: each text that
// handles it offers itself, and the document, which hands a change to every
// handling text, changes only the named one (a selection without reference,
// as a portal page fills it, still reaches every handling text).
TEST_F(VarText, ATextSelectionChangesOnlyTheTextItsReferenceNames)
{
    InstallQuarvoGraphicsQuickViewService();
    // The services are static, so they would carry over into later tests. A destructor clears them
    // even when an ASSERT leaves the test early.
    struct TUninstall {
        ~TUninstall()
        {
            TYClass_Graphic::SetQuickViewService({});
            TYClass_GraphicElementar::SetQuickViewReferences({});
        }
    } uninstall;
    RegisterQuarvoClass<TYClass_QVC_PrintPageStartNumber>(491);
    RegisterQuarvoClass<TYClass_QVC_TextSelElement>(499);
    RegisterQuarvoClass<TYClass_QVC_ElementReference>(1049);
    RegisterQuarvoClass<TYClass_QVC_ElementReferences>(1050);
    auto* plain = Frame->AddChild<TYClass_DrawText>();
    plain->TextO()->TextParams()->SetText(QStringLiteral("Title"));
    plain->TextO()->TextParams()->SetAllowQuickConfig(true);
    Params()->SetText(QStringLiteral("Page $%PrnPage@4$ of $LONGNAME$"));
    Params()->SetAllowQuickConfig(true);
    auto selection = TY_Quarvo::CreateRoot<TYClass_QVC_TextSelElement>();
    auto page = TY_Quarvo::CreateRoot<TYClass_QVC_PrintPageStartNumber>();
    auto references = TY_Quarvo::CreateRoot<TYClass_QVC_ElementReferences>();
    // A mask with one bit per element type. The quint64 makes the shift run in 64 bits, the width
    // the parameter has.
    const quint64 texts = (quint64(1) << YLOT_DrawText) | (quint64(1) << YLOT_DrawVarText);
    // Empties the list, lets both texts offer themselves and returns the elements in that order,
    // plain text first. Each call replaces the references of the one before, so an index is valid
    // only for the latest call.
    auto offered = [&](TY_Quarvo* Config, quint64 Types) {
        references->FreeAll();
        for (TYClass_DrawText* text : {plain, static_cast<TYClass_DrawText*>(Text)})
            text->QView_AddElementReferences(Config, Types, references.get());
        QList<const TY_Quarvo*> elements;
        for (int i = 0; i < references->Count(); ++i) {
            // The name shown for a reference is the user's class name of the element behind it.
            EXPECT_EQ(
                references->ReferenceAt(i)->ReferenceName(),
                static_cast<TY_Quarvo*>(references->ReferenceAt(i)->FElementarReference)->GetUserClassName());
            elements << references->ReferenceAt(i)->FElementarReference;
        }
        return elements;
    };
    EXPECT_EQ(offered(selection.get(), texts), (QList<const TY_Quarvo*>{plain, Text}));
    // Both texts could handle the selection; the mask alone keeps the plain one out.
    EXPECT_EQ(offered(selection.get(), quint64(1) << YLOT_DrawVarText), QList<const TY_Quarvo*>{Text});
    ASSERT_EQ(Text->QView_IAmQVClassHandler(page.get()), Text);
    // The variable text does handle the start number, as the line above checks, and still offers
    // no reference for it.
    EXPECT_TRUE(offered(page.get(), texts).isEmpty()) << "a start number names no text";
    plain->TextO()->TextParams()->SetAllowQuickConfig(false);
    EXPECT_EQ(offered(selection.get(), texts), QList<const TY_Quarvo*>{Text});
    plain->TextO()->TextParams()->SetAllowQuickConfig(true);

    // The selection names the plain text.
    ASSERT_EQ(offered(selection.get(), texts).size(), 2);
    selection->QVC_ElementReference()->AssignRuntime(references->ReferenceAt(0));
    // The variable text would handle a selection, but this one names another element, so it does
    // not fill the configuration and returns false.
    EXPECT_FALSE(Text->QView_PrepareConfigClass(selection.get()));
    ASSERT_TRUE(plain->QView_PrepareConfigClass(selection.get()));
    EXPECT_EQ(selection->Text(), QStringLiteral("Title"));
    selection->SetText(QStringLiteral("New title"));
    // Hands the change to both texts, as the document does; each text decides for itself whether
    // the selection is meant for it.
    for (TYClass_DrawText* text : {plain, static_cast<TYClass_DrawText*>(Text)})
        text->QView_DoPropChange(selection.get());
    EXPECT_EQ(plain->TextO()->TextParams()->Text(), QStringLiteral("New title"));
    EXPECT_EQ(Params()->Text(), QStringLiteral("Page $%PrnPage@4$ of $LONGNAME$"));
    // The start number is every handler's.
    EXPECT_TRUE(Text->QView_PrepareConfigClass(page.get()));
    EXPECT_EQ(page->StartNumber(), 4);

    // Without a reference every handling text takes the selection.
    selection->QVC_ElementReference()->FElementarReference = nullptr;
    Text->QView_DoPropChange(selection.get());
    EXPECT_EQ(Params()->Text(), QStringLiteral("New title"));
}

// The chooser of a layout interface lists the quick-view classes of the
// layout the setting's portal link goes to; a link to no layout lists none,
// and the object link keeps its own entries.
TEST_F(VarText, ALayoutInterfaceOffersTheClassesOfTheLinkedLayout)
{
    // The key is the layout name exactly as the link gives it; the value is the list of entries
    // that the chooser shows unchanged.
    Graphic->LayoutClasses.insert(QStringLiteral("Borehole"), {QStringLiteral("189\tTime axis [1076]"),
                                                               QStringLiteral("189\tSelector [492]")});
    // The link stands alone and is no part of the text element. The layout is therefore found from
    // the setting that is passed in, not from the element's own links.
    auto link = TY_Quarvo::CreateRoot<TYClass_YLLink>();
    link->SetLinkType(ylinkt_GetPortalPage);
    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Borehole"));
    auto* setting = link->LinkGetPortalPage()->QLSettings()->AddClassToCollection<TYClass_YLQLSetting>();
    QStringList list;
    Text->TabList_AddListItems(setting, 1, list);
    EXPECT_EQ(list, QStringList({"189\tTime axis [1076]", "189\tSelector [492]"}));

    link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Elsewhere"));
    // The method appends to the list it is given, so the entries of the previous call have to go
    // first.
    list.clear();
    Text->TabList_AddListItems(setting, 1, list);
    EXPECT_TRUE(list.isEmpty());
    link->SetLinkType(ylinkt_None);
    Text->TabList_AddListItems(setting, 1, list);
    EXPECT_TRUE(list.isEmpty()) << "a link that names no layout";

    list.clear();
    // The same property number with another class gives another list: the class of the object
    // passed in decides which entries are meant.
    Text->TabList_AddListItems(Text->GraphicObjectLink(), 1, list);
    ASSERT_FALSE(list.isEmpty());
    EXPECT_TRUE(list.first().endsWith(QLatin1String("[->UTQREP]")));
}

}  // namespace
