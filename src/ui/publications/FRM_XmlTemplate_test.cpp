// The XML template frames: filling writes nothing back, the kinds a
// transform item offers by its place and object type, what the memo and
// extension fields store, the key-list database's table list, and an edit
// in the tester's tree reaching the preview once.
#include "ui/publications/FRM_XmlTemplate.h"

#include "model/xmlexport/XmlExportMethodTestSupport.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/publications/FRM_XmlExport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace XmlExportTest;

namespace {

// Binds the property frames to elements of a small template and checks both directions of the
// traffic: what the element puts into the controls and what a change of a control stores in the
// element. A typical test builds a template configuration, sets the model first, binds a frame
// through Bind, then changes controls in code and reads the element back. Tests that must leave
// the element untouched compare the configuration with a copy taken before binding. Two tests
// replace program-wide state, the frame registry and the dictionary dialogs, and put it back to
// empty at their end.
class XmlTemplateFrames : public XmlMethodFixture {
protected:
    // SetupEdits follows SetPropertyClassObject because the controls are filled from the bound
    // element. The caller owns the returned frame, while the element stays with its configuration,
    // so the configuration is declared first and outlives the frame.
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Element)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Element, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Gives the texts in row order, so a test can compare positions as well as contents; an empty
    // box gives an empty list.
    static QStringList Items(const QComboBox* Box)
    {
        QStringList list;
        for (int i = 0; i < Box->count(); ++i)
            list << Box->itemText(i);
        return list;
    }
};

}  // namespace

// Binding a frame copies the element into the controls and changes nothing
// in the element.
TEST_F(XmlTemplateFrames, FillingWritesNothingBack)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TYClass_XML_Document* doc = AddTemplate(*config);
    doc->SetPostProcXSLT(QStringLiteral("/nowhere/a.xsl"));
    doc->SetOTDescriptor(QStringLiteral("KELDSEP3"));
    TYClass_XML_Node* name = doc->GetRootNode()->SubNode(0);
    name->SetNodeText(QStringLiteral("text"));
    TYClass_XML_TransformItem* item = name->XML_TransformItem();
    // The outer spaces are deliberate: a typed condition is stored trimmed, so a frame that wrote
    // back while filling would turn this into "$A$ = 1" and the comparison below would fail. The
    // CR LF in the tree match text works the same way, as the memo hands back line feeds.
    item->XML_TransformItem_Macro()->SetMacroCondition(QStringLiteral(" $A$ = 1 "));
    item->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("SMP"));
    item->XML_TransformItem_TreeMatch()->SetMacroText(QStringLiteral("{$A$}\r\n"));
    // The copy is taken after the last setter and before the first frame, so a later difference
    // can come from binding alone.
    auto before = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    before->AssignClass(config.get());

    // The frames stay alive together until the comparison. Their positions matter: the checks
    // below fetch 1 (node), 4 (macro) and 5 (table) with an unchecked static_cast, so a frame
    // inserted further up would shift the indexes and cast to the wrong class.
    std::vector<std::unique_ptr<TY3PropertyFrame>> frames;
    frames.push_back(Bind<TYFRM_XML_Document>(doc));
    frames.push_back(Bind<TYFRM_XML_Node>(name));
    frames.push_back(Bind<TYFRM_XML_Attribute>(doc->GetRootNode()->XML_Attributes()->Attribute(0)));
    frames.push_back(Bind<TYFRM_XML_TransformItem>(item));
    frames.push_back(Bind<TYFRM_XML_TransformItem_Macro>(item->XML_TransformItem_Macro()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_Table>(item->XML_TransformItem_Table()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_Simple>(item->XML_TransformItem_Simple()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_Coord>(item->XML_TransformItem_Coord()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_ColorSEP3>(item->XML_TransformItem_ColorSEP3()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_GeneseSEP3>(item->XML_TransformItem_GeneseSEP3()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_WKTCoords>(item->XML_TransformItem_WKTCoords()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_TreeMatch>(item->XML_TransformItem_TreeMatch()));
    frames.push_back(Bind<TYFRM_XML_TransformItem_SLQ>(item->XML_TransformItem_SLQ()));
    EXPECT_TRUE(config->Compare_ClassIdenticalWith(before.get()));

    auto* node = static_cast<TYFRM_XML_Node*>(frames[1].get());
    EXPECT_EQ(node->Edit_XMLTag->text(), QStringLiteral("Name"));
    EXPECT_EQ(node->Edit_XMLText->text(), QStringLiteral("text"));
    auto* table = static_cast<TYFRM_XML_TransformItem_Table*>(frames[5].get());
    EXPECT_EQ(table->Edit_SourceTable->text(), QStringLiteral("SMP"));
    // The expected side is read from the element instead of being fixed, so the check holds for
    // either generator type and also proves that exactly one of the two buttons is checked.
    const bool self = item->XML_TransformItem_Table()->GeneratorType() == gt_multiplyMyself;
    EXPECT_EQ(table->RB_multiplySelf->isChecked(), self);
    EXPECT_EQ(table->RB_multiplySubnodes->isChecked(), !self);
    // The control shows the stored text with its spaces; trimming belongs to storing an edit, not
    // to filling.
    EXPECT_EQ(static_cast<TYFRM_XML_TransformItem_Macro*>(frames[4].get())->Edit_Condition->text(),
              QStringLiteral(" $A$ = 1 "));
}

// The kinds a transform item offers: an attribute's item has no generator
// or layer-query kinds, the SEP3 kinds need the SEP3 object type, the
// Velmark lithology its own; a stored kind that is not offered selects
// nothing and stays.
TEST_F(XmlTemplateFrames, TransformTypesFollowThePlaceAndTheObjectType)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TYClass_XML_Document* doc = AddTemplate(*config);
    TYClass_XML_TransformItem* nodeItem = doc->GetRootNode()->SubNode(0)->XML_TransformItem();
    TYClass_XML_TransformItem* attributeItem =
        doc->GetRootNode()->XML_Attributes()->Attribute(0)->TransformItem();
    // Kinds expected whatever the place; the BOH rows check the full list once for a node and once
    // for an attribute.
    const QList<TTransformItemType> always{Transform_Nothing,   Transform_Simple,         Transform_Macro,
                                           Transform_Coord,     Transform_PiezoGenerator, Transform_Piezo,
                                           Transform_WKTCoords, Transform_TreeMatch};
    // Kinds that depend on the place: expected for the node's item and refused for the
    // attribute's.
    const QList<TTransformItemType> placed{Transform_Table, Transform_LayerGenerator, Transform_SubLayer,
                                           Transform_SingleLayerQuery};
    // Present and Absent need not cover every kind. One named in neither list is not checked, so
    // the TAMBREL row, for instance, says nothing about Transform_Macro.
    struct TCase {
        const char* Type;
        bool Attribute;
        QList<TTransformItemType> Present, Absent;
    };
    // The lower-case keldsep3 row shows that the object type is matched without regard to case. It
    // also shows that place and type combine: the colour and genesis kinds are offered to the
    // attribute, yet Transform_LithoSEP3 is not, although the object type fits.
    const std::vector<TCase> cases = {
        {"BOH",
         false,
         always + placed,
         {Transform_LithoSEP3, Transform_LithoVelmark, Transform_ColorSEP3, Transform_GeneseSEP3}},
        {"BOH", true, always, placed + QList<TTransformItemType>{Transform_LithoSEP3}},
        {"KELDSEP3",
         false,
         always + placed +
             QList<TTransformItemType>{Transform_LithoSEP3, Transform_ColorSEP3, Transform_GeneseSEP3},
         {Transform_LithoVelmark}},
        {"keldsep3",
         true,
         {Transform_ColorSEP3, Transform_GeneseSEP3},
         placed + QList<TTransformItemType>{Transform_LithoSEP3}},
        {"TAMBREL", true, {Transform_LithoVelmark}, {Transform_ColorSEP3, Transform_Table}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + (c.Attribute ? " attribute" : " node"));
        // One document serves all rows, so the descriptor is set before the kinds are asked for;
        // OfferedTypes is static and needs no frame.
        doc->SetOTDescriptor(QString::fromLatin1(c.Type));
        const QList<TTransformItemType> offered =
            TYFRM_XML_TransformItem::OfferedTypes(c.Attribute ? *attributeItem : *nodeItem);
        for (TTransformItemType t : c.Present)
            EXPECT_TRUE(offered.contains(t)) << int(t);
        for (TTransformItemType t : c.Absent)
            EXPECT_FALSE(offered.contains(t)) << int(t);
    }
    // The list's order: none, with and without code transformation first.
    doc->SetOTDescriptor(QStringLiteral("BOH"));
    // The loop leaves the descriptor at TAMBREL, so BOH is set again before the frame is bound and
    // its list filled.
    auto frame = Bind<TYFRM_XML_TransformItem>(nodeItem);
    EXPECT_EQ(Items(frame->CB_TransformType).mid(0, 3),
              QStringList({QStringLiteral("none"), QStringLiteral("With code transformation"),
                           QStringLiteral("Without code transformation")}));
    EXPECT_EQ(frame->CB_TransformType->currentText(), QStringLiteral("Without code transformation"));
    // Selecting by text stands in for the user's choice: the row's text has to lead back to the
    // right kind, here Transform_Table.
    frame->CB_TransformType->setCurrentText(QStringLiteral("Generate subnode"));
    EXPECT_EQ(nodeItem->TransformType(), Transform_Table);

    // The kind is set on the element directly, as the list for BOH has no row for it. Refilling
    // then moves the index to -1, and that change must not be stored as a choice, or the existing
    // kind would be lost just by looking at it.
    nodeItem->SetTransformType(Transform_ColorSEP3);
    frame->SetupEdits();
    EXPECT_EQ(frame->CB_TransformType->currentIndex(), -1);
    EXPECT_EQ(nodeItem->TransformType(), Transform_ColorSEP3);
    // The frame is never shown, so isVisible would be false in any case; isVisibleTo asks whether
    // the box would appear if the frame did.
    EXPECT_FALSE(frame->Check_UseForExport->isVisibleTo(frame.get()));
}

// Typed texts: macros lose their carriage returns (the tree match its CR LF
// pairs entirely) and are trimmed, the file extension takes letters and
// digits only, a name edit renames.
TEST_F(XmlTemplateFrames, TypedTextsAreStoredCleaned)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TYClass_XML_Document* doc = AddTemplate(*config);
    TYClass_XML_TransformItem* item = doc->GetRootNode()->SubNode(0)->XML_TransformItem();
    auto macro = Bind<TYFRM_XML_TransformItem_Macro>(item->XML_TransformItem_Macro());
    // Setting the text in code emits the same textChanged signal as typing, so it counts as an
    // edit. The spaces at both ends go, and the line break inside stays as a single line feed.
    macro->Memo1->setPlainText(QStringLiteral("  $A$\r\n$B$  "));
    EXPECT_EQ(item->XML_TransformItem_Macro()->MacroText(), QStringLiteral("$A$\n$B$"));
    macro->Edit_Condition->setText(QStringLiteral("  $A$ = 1 "));
    EXPECT_EQ(item->XML_TransformItem_Macro()->MacroCondition(), QStringLiteral("$A$ = 1"));
    auto wkt = Bind<TYFRM_XML_TransformItem_WKTCoords>(item->XML_TransformItem_WKTCoords());
    wkt->Memo1->setPlainText(QStringLiteral("$W$\r\n$K$"));
    EXPECT_EQ(item->XML_TransformItem_WKTCoords()->MacroText(), QStringLiteral("$W$\n$K$"));
    auto tree = Bind<TYFRM_XML_TransformItem_TreeMatch>(item->XML_TransformItem_TreeMatch());
    tree->Memo1->setPlainText(QStringLiteral("{$A$\r\n|$B$}"));
    // QPlainTextEdit gives line feeds only: the tree match keeps them, as
    // only CR LF pairs are removed.
    EXPECT_EQ(item->XML_TransformItem_TreeMatch()->MacroText(), QStringLiteral("{$A$\n|$B$}"));
    tree->Edit_Separator->setText(QStringLiteral(" , "));
    EXPECT_EQ(item->XML_TransformItem_TreeMatch()->Separator(), QStringLiteral(","));

    auto document = Bind<TYFRM_XML_Document>(doc);
    document->Edit_FileExtension->clear();
    // Keys are sent one by one because setText would bypass an input validator. The field is
    // cleared first, as typed characters join what is there; of "x.m-l_1" the point, hyphen and
    // underscore are refused, which leaves "xml1".
    QTest::keyClicks(document->Edit_FileExtension, QStringLiteral("x.m-l_1"));
    EXPECT_EQ(doc->DefaultFileExtension(), QStringLiteral("xml1"));
    document->Edit_DisplayName->setText(QStringLiteral("Renamed"));
    EXPECT_EQ(doc->DisplayName(), QStringLiteral("Renamed"));
    document->Cbx_WriteBOM->setChecked(false);
    EXPECT_FALSE(doc->WriteBOM());

    auto simple = Bind<TYFRM_XML_TransformItem_Simple>(item->XML_TransformItem_Simple());
    EXPECT_FALSE(simple->Edit_ListName->isEnabled());
    // Checking the button both stores the list type and enables the list name at once, without
    // another SetupEdits.
    simple->RB_DBTable->setChecked(true);
    EXPECT_EQ(item->XML_TransformItem_Simple()->ItemListType(), ilt_LinkedDBTable);
    EXPECT_TRUE(simple->Edit_ListName->isEnabled());
}

// A key-list database that cannot be read shows its error once and the
// frame stays usable; a file name that does not exist is stored without
// reading anything.
TEST_F(XmlTemplateFrames, KeyListDatabaseErrorsAreShownOnce)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TYClass_XML_Document* doc = AddTemplate(*config);
    TYClass_XML_KeyListConfig* keys = doc->GetKeyListConfig();
    const QString broken = FDataDir.filePath(QStringLiteral("keys.mdb"));
    {
        // The block closes the file, which flushes the buffered text to disk before the frame
        // tries to read it. The file has to exist, since a missing one is not read and would give
        // no error.
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no database");
    }
    keys->SetDBFileName(broken);
    keys->SetKeyTableName(QStringLiteral("SEP3_BML_Keylist"));
    // Bind is not used here: ShowError has to be replaced before SetupEdits reads the database, or
    // the default message box would open in the middle of the test.
    TYFRM_XML_KeyListConfig frame;
    QStringList shown;
    frame.ShowError = [&](const QString& M) { shown << M; };
    frame.SetPropertyClassObject(keys, nullptr);
    frame.SetupEdits();
    // Binding and filling together may report the failure once, not once per step. With no table
    // list to choose from, the box selects nothing although a table name is stored.
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(frame.Cbx_TableNames->currentIndex(), -1);
    frame.Edit_FldSourceKey->setText(QStringLiteral("SEP3_Key"));
    EXPECT_EQ(keys->Fld_SourceKey(), QStringLiteral("SEP3_Key"));

    const QString missing = FDataDir.filePath(QStringLiteral("gone.mdb"));
    // The new name is stored although no such file exists, and the message count stays at 1
    // because no read is attempted.
    frame.BtnEdit_FileName->setText(missing);
    EXPECT_EQ(keys->DBFileName(), missing);
    EXPECT_EQ(shown.size(), 1);
}

// In the tester's tree, the node frame edits the tester's copy; three
// quick edits give one preview with the last tag.
TEST_F(XmlTemplateFrames, TesterFramesEditTheCopyAndPreviewOnce)
{
    AddObject(QStringLiteral("B-1"), 1);
    TYClass_PublicationMethodExportXML& m = MakeMethod(Query);
    // The registry is shared by the whole program, so it is cleared before use and again at the
    // end to keep this test's registration from reaching others.
    TQuarvoFrameClasses& registry = QuarvoFrameClasses();
    registry.Clear();
    // Each frame class of the templates must have a row of the same name in the frame table. The
    // names are compared as text, since equal literals need not share an address.
    for (const TQuarvoFrameClass* frame : XmlTemplateFrameClasses()) {
        const TQuarvoFrameTableRow* row = nullptr;
        for (const TQuarvoFrameTableRow& r : QuarvoFrameTable())
            if (QString::fromLatin1(r.FrameName) == QString::fromLatin1(frame->Name)) row = &r;
        ASSERT_NE(row, nullptr) << frame->Name;
    }
    ASSERT_TRUE(registry.RegisterClass(&TYClass_XML_Node::QClass, &TYFRM_XML_Node::QFrameClass));
    TDlg_XML_ConfigTester tester;
    tester.ObjectLoader = m.ObjectLoader;
    tester.SetupEdits(Template, &Query, nullptr);
    tester.show();
    // This root belongs to the tester's working copy. The edits below go there, and the last check
    // confirms that the original Template still has its old tag.
    TYClass_XML_Node* root = tester.WorkTemplate()->GetRootNode();
    tester.ClassEditPanel->CheckExpandNode(root);
    // Lets the event loop run so that the panel can finish building before its node frame is
    // looked up.
    QTest::qWait(50);
    auto* frame = tester.ClassEditPanel->findChild<TYFRM_XML_Node*>();
    ASSERT_NE(frame, nullptr);
    // Opening the tester may already have produced previews, so the count is compared with this
    // starting value and not with zero.
    const int before = tester.PreviewCount;
    // The waits add up to at least 180 ms without a preview being allowed, and the 700 ms
    // afterwards must be enough for exactly one. Anyone changing the preview's delay has to keep
    // it between these two times.
    for (const char* tag : {"W", "We", "Well"}) {
        frame->Edit_XMLTag->setText(QString::fromLatin1(tag));
        QTest::qWait(60);
    }
    EXPECT_EQ(root->TagName(), QStringLiteral("Well"));
    EXPECT_EQ(tester.PreviewCount, before);
    QTest::qWait(700);
    EXPECT_EQ(tester.PreviewCount, before + 1);
    EXPECT_TRUE(tester.Preview->toPlainText().contains(QStringLiteral("<Well id=\"1\">")));
    EXPECT_EQ(Template->GetRootNode()->TagName(), QStringLiteral("Borehole"));
    registry.Clear();
}

// The help illustration shows sample values and leaves the element alone.
TEST_F(XmlTemplateFrames, HelpIllustrationShowsSamplesOnly)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TYClass_XML_Document* doc = AddTemplate(*config);
    TYClass_XML_TransformItem* item = doc->GetRootNode()->SubNode(0)->XML_TransformItem();
    auto before = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    before->AssignClass(config.get());
    auto node = Bind<TYFRM_XML_Node>(doc->GetRootNode());
    auto coord = Bind<TYFRM_XML_TransformItem_Coord>(item->XML_TransformItem_Coord());
    auto tree = Bind<TYFRM_XML_TransformItem_TreeMatch>(item->XML_TransformItem_TreeMatch());
    // The frames are already filled from their elements, so the samples have to replace real
    // values. The casts give the braced list a single element type.
    for (TY3PropertyFrame* f :
         {static_cast<TY3PropertyFrame*>(node.get()), static_cast<TY3PropertyFrame*>(coord.get()),
          static_cast<TY3PropertyFrame*>(tree.get())})
        f->SetHelpCtrlClassMode(1);
    EXPECT_EQ(node->Edit_XMLTag->text(), QStringLiteral("Borehole"));
    EXPECT_EQ(coord->Edit_SourceEPSGMacro->text(), QStringLiteral("61324"));
    EXPECT_EQ(coord->Edit_ZCoordMacro->text(), QStringLiteral("$ZCOORDB$"));
    EXPECT_EQ(tree->Edit_Separator->text(), QStringLiteral(","));
    // Putting samples into the controls raises the same change signals as typing; the comparison
    // proves that none of them was stored.
    EXPECT_TRUE(config->Compare_ClassIdenticalWith(before.get()));
}

// A single layer query knows the source field of its layer-query item and
// the table of the nearest table generator above; its dictionary buttons
// do nothing while no dictionary is found.
TEST_F(XmlTemplateFrames, SingleLayerQueryFindsItsFieldAndTable)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    TYClass_XML_Document* doc = AddTemplate(*config);
    // The search for the table climbs from the query through Petro, which is no table generator,
    // to Layer, whose source table is LAY. The field comes from the layer-query item that holds
    // the query.
    TYClass_XML_Node* layers = Table(doc->GetRootNode(), "Layer", "LAY", gt_multiplyMyself);
    TYClass_XML_Node* petro = Node(layers, "Petro");
    petro->XML_TransformItem()->SetTransformType(Transform_SingleLayerQuery);
    TYClass_XML_TransformItem_SLQ* slq = petro->XML_TransformItem()->XML_TransformItem_SLQ();
    slq->SetSourceField(QStringLiteral("PETRO"));
    auto* query = slq->XML_TransformItem_SingleLayerQuerys()
                      ->AddClassToCollection<TYClass_XML_TransformItem_SingleLayerQuery>();
    // The handlers refer to this local counter, so they are taken out again at the end, before it
    // goes out of scope.
    int calls = 0;
    TQuarvoDictionaryDialogs dialogs;
    dialogs.AppendDictionaryCode = [&](IQuarvoDictionary*, QLineEdit*) { ++calls; };
    dialogs.ShowWildcardCodeDlg = [&](IQuarvoDictionary*, const QString&) { ++calls; };
    SetQuarvoDictionaryDialogs(dialogs);
    auto frame = Bind<TYFRM_XML_TransformItem_SingleLayerQuery>(query);
    EXPECT_EQ(frame->m_SourceField, QStringLiteral("PETRO"));
    EXPECT_EQ(frame->m_SourceTab, QStringLiteral("LAY"));
    // A click on a disabled button does nothing, so the test passes whether the frame disables the
    // buttons or ignores the click; what counts is that no dialog is called.
    frame->Btn_DictionarySearch->click();
    frame->Btn_ResultList->click();
    EXPECT_EQ(calls, 0);
    // The destination key can still be edited and stored when there is no dictionary.
    frame->Edit_DestKey->setText(QStringLiteral("Amp"));
    EXPECT_EQ(query->DestKey(), QStringLiteral("Amp"));
    SetQuarvoDictionaryDialogs({});
}
