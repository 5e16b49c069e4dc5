// The SEP3 kinds: the lithology breakdown with its percentages, the colour
// and the genesis codes, each with the dictionaries of the registration.
#include "model/xmlexport/XmlExportTestSupport.h"

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"

using namespace XmlExportTest;

namespace {

// The loaded dictionaries of the program, installed while it lives.
class TTestRegistration : public IQuarvoDictionaryRegistration {
public:
    // The former registration is remembered before this one takes its place, because the
    // initialiser list runs before the body.
    TTestRegistration() : FPrevious(QuarvoDictionaryRegistration()) { SetQuarvoDictionaryRegistration(this); }
    // The body runs before the members are destroyed, so the program no longer points here when
    // Lookup goes.
    ~TTestRegistration() override { SetQuarvoDictionaryRegistration(FPrevious); }
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const override
    {
        return Lookup.LoadedDictionary(Descriptor);
    }
    // The pointer is turned into a truth value: a descriptor without a loaded dictionary gives
    // false.
    bool CanUseDictionary(const QString& Descriptor) const override
    {
        return GetDictionaryByDescriptor(Descriptor);
    }
    bool ValidateDictionary(int, const QString&, TTY_ValidInfo&) const override { return true; }
    TDictionaryListLookup Lookup;

private:
    const IQuarvoDictionaryRegistration* FPrevious;
};

// Registers small dictionaries for petrography, colour and genesis and builds a layer table in
// memory, so that a test writes codes into a row and runs a node over it. Dictionary and Type set
// up the codes, Layer makes the row and RunOver returns the XML.
class XmlSep3 : public XmlFixture {
protected:
    const char* TypeDescriptor() const override { return "KELDSEP3"; }
    void SetUp() override
    {
        XmlFixture::SetUp();
        RegisterQuarvoDictionariesClasses();
        TYClass_Dictionary& petro = Dictionary(
            "S3PETRO",
            {{"mS", "Mittelsand"}, {"fS", "Feinsand"}, {"u", "schluffig"}, {"t", "tonig"}, {"h", "humos"}});
        Type(petro, 1, "Haupt", 2, {"mS", "fS"});
        // The code h gets type 2 here and type 3 in the next line; the case mS(h) rests on this
        // double membership.
        Type(petro, 2, "Neben", 7, {"u", "t", "h"});
        Type(petro, 3, "Ergaenz_", 0, {"h"});
        // Each colour has a type of its own, so the target of the colour item decides which code
        // of a list applies: bn for s3ct_Color, gr for s3ct_Mixture.
        TYClass_Dictionary& colour = Dictionary("S3FARBE", {{"bn", "braun"}, {"gr", "grau"}});
        Type(colour, 1, "Farbe_G", 0, {"bn"});
        Type(colour, 2, "Farbe_rein", 0, {"gr"});
        Dictionary("S3GENES", {{"fl", "fluviatil"}, {"gl", "glazial"}});
        // The layer rows: colour at 2, petrography at 9, genesis at 10, the
        // colour of the breakdown at 11.
        Layers = TY_Quarvo::CreateRoot<TYClass_Table>();
        // The fields are named F0 to F11, so the number in a name is also the field index, and the
        // highest index used, 11, exists.
        TYClass_FieldDefs* fields = Layers->MakeOwnTableStructure()->GetFieldDefs();
        for (int i = 0; i < 12; ++i)
            fields->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("C"), 80, 0);
    }
    TYClass_Dictionary& Dictionary(const char* Descriptor,
                                   const std::vector<DictionariesTest::TCodeLine>& Codes)
    {
        // FOwned keeps the dictionary alive. When the vector grows it moves the owning pointers,
        // not the dictionaries, so references returned earlier stay valid.
        FOwned.push_back(DictionariesTest::MakeTestDictionary(Codes, 1, 0, QStringLiteral(",;()-")));
        TYClass_Dictionary& dic = *FOwned.back();
        // The descriptor is set before the dictionary enters the lookup, since
        // GetDictionaryByDescriptor later asks for it by this text.
        dic.Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        dic.REFRESH_CodesRuntimes();
        FRegistration.Lookup.Add(&dic);
        return dic;
    }
    static void Type(TYClass_Dictionary& Dic, quint32 ID, const char* Name, quint32 Option,
                     std::initializer_list<const char*> Codes)
    {
        auto* t = Dic.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(ID);
        t->SetTypeName(QString::fromLatin1(Name));
        t->SetTypeOption(Option);
        // Each code must already be in Dic, because the search result is used without a check. The
        // runtimes are rebuilt once, after the last code has its type.
        for (const char* c : Codes)
            Dic.Codes()->SEARCH_SearchCode(QString::fromLatin1(c), false)->CodeTypes()->Types()->AddID(ID);
        Dic.REFRESH_CodesRuntimes();
    }
    // A layer row and the node's run over it (the node below a node that
    // stands for the row).
    TYClass_Record* Layer(int Field, const char* Text)
    {
        TYClass_Record* r = Layers->AppendObjectRecord(false);
        r->SetValue(Field, QString::fromUtf8(Text));
        return r;
    }
    QString RunOver(TYClass_XML_Node* Owner, TYClass_Record* Row)
    {
        Owner->TransformSelf({Row, nullptr, Layers.get()});
        Output = Doc->SaveOutputBytes();
        QString text = QString::fromUtf8(Output);
        // Cuts off the first line, the XML declaration. Without a line break indexOf gives -1, so
        // mid starts at 0 and keeps the whole text.
        return text.mid(text.indexOf(QLatin1Char('\n')) + 1).trimmed();
    }
    TTestRegistration FRegistration;
    std::vector<QuarvoPtr<TYClass_Dictionary>> FOwned;
    QuarvoPtr<TYClass_Table> Layers;
};

}  // namespace

TEST_F(XmlSep3, LithologyBreakdownSharesThePercentages)
{
    struct TCase {
        const char* Petro;
        const char* Expected;
    };
    // Two main parts share 100 evenly. For mS(u) the shares stand 8 to 3: 100 * 8 / 11 is 72.73
    // and 100 * 3 / 11 is 27.27.
    const TCase cases[] = {
        {"mS,fS", "<R n=\"mS\" p=\"50\" c=\"bn\"/><R n=\"fS\" p=\"50\" c=\"bn\"/>"},
        {"mS(u)", "<R n=\"mS\" p=\"72.73\" c=\"bn\"/><R n=\"u\" p=\"27.27\" c=\"bn\"/>"},
        // A code of one of the named types is no secondary part.
        {"mS(h)", "<R n=\"mS\" p=\"100\" c=\"bn\"/>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Petro);
        // Clears the template nodes and the copies that the previous case left below the root;
        // otherwise they would show in this output.
        Root()->XML_Nodes()->FreeAll();
        TYClass_XML_Node* holder = Node(Root(), "L");
        TYClass_XML_Node* litho = Node(holder, "R");
        litho->XML_TransformItem()->SetTransformType(Transform_LithoSEP3);
        MacroAttribute(litho, "n", "$ROCKNAME$");
        MacroAttribute(litho, "p", "$PERCENTAGE$");
        MacroAttribute(litho, "c", "$ROCKCOLOR$");
        TYClass_Record* row = Layer(9, c.Petro);
        // The colour of the breakdown is one value for the whole row, so both copies of a two-part
        // case carry the same c.
        row->SetValue(11, QStringLiteral("bn"));
        EXPECT_EQ(RunOver(holder, row), QStringLiteral("<Borehole><L>") + QString::fromUtf8(c.Expected) +
                                            QStringLiteral("</L></Borehole>"));
        EXPECT_FALSE(Doc->HasError());
    }
}

TEST_F(XmlSep3, AnUnknownCodeIsAnExportErrorOfTheNode)
{
    TYClass_XML_Node* litho = Node(Root(), "Litho");
    litho->XML_TransformItem()->SetTransformType(Transform_LithoSEP3);
    MacroAttribute(litho, "n", "$ROCKNAME$");
    RunOver(Root(), Layer(9, "mS,xQ"));
    ASSERT_EQ(Doc->ExportErrors()->Count(), 1);
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->ErrorType(), eet_Sep3Litho);
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->NodeName(), QStringLiteral("Litho"));
    EXPECT_EQ(Doc->ExportErrors()->Error(0)->Description(),
              GetResStringFmt(8291, {QStringLiteral("mS,xQ"), QStringLiteral("xQ")}));
    EXPECT_EQ(Root()->SubNodeCount(), 1) << "the known main part still gives its copy";
}

TEST_F(XmlSep3, ColourAndGenesisMapTheFirstApplicableCode)
{
    struct TCase {
        TTransformItemType Kind;
        TSEP3ColorTarget Target;
        int Field;
        const char* Text;
        const char* Expected;
        int Errors;
    };
    // In the first two cases the wanted code comes second, so a code of another type has to be
    // skipped. In the third, zz is unknown and gives the error, gr belongs to the other type, and
    // the node keeps its text. An empty field leaves the text alone without an error.
    const TCase cases[] = {
        {Transform_ColorSEP3, s3ct_Color, 2, "gr,bn", "brown", 0},
        {Transform_ColorSEP3, s3ct_Mixture, 2, "bn,gr", "grey", 0},
        {Transform_ColorSEP3, s3ct_Color, 2, "zz,gr", "template", 1},
        {Transform_GeneseSEP3, s3ct_Color, 10, "gl,fl", "glacial", 0},
        {Transform_GeneseSEP3, s3ct_Color, 10, "", "template", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Root()->XML_Nodes()->FreeAll();
        // The error count is checked for each case, so errors of the previous one must go.
        Doc->ExportErrors()->FreeAll();
        TYClass_XML_Node* holder = Node(Root(), "L");
        TYClass_XML_Node* n = Node(holder, "C", "template");
        n->XML_TransformItem()->SetTransformType(c.Kind);
        n->XML_TransformItem()->XML_TransformItem_ColorSEP3()->SetTarget(c.Target);
        TYClass_XML_TransformNodes* keys =
            c.Kind == Transform_ColorSEP3
                ? n->XML_TransformItem()->XML_TransformItem_ColorSEP3()->RuntimeNodes()
                : n->XML_TransformItem()->XML_TransformItem_GeneseSEP3()->RuntimeNodes();
        // The pairs are put into the runtime list directly, without a key-list database. There is
        // no pair for fl, so the genesis case passes only if gl is the code that is mapped.
        keys->AddTransformNode(QStringLiteral("bn"), QStringLiteral("brown"));
        keys->AddTransformNode(QStringLiteral("gr"), QStringLiteral("grey"));
        keys->AddTransformNode(QStringLiteral("gl"), QStringLiteral("glacial"));
        RunOver(holder, Layer(c.Field, c.Text));
        EXPECT_EQ(n->NodeText(), QString::fromLatin1(c.Expected));
        EXPECT_EQ(Doc->ExportErrors()->Count(), c.Errors);
        if (c.Errors) EXPECT_EQ(Doc->ExportErrors()->Error(0)->ErrorType(), eet_Sep3Farbe);
    }
}

TEST_F(XmlSep3, TreeMatchFindsTheCommonParentOfTheFirstTwoCodes)
{
    TYClass_Dictionary& soil = Dictionary("BODEN", {{"mS", "Mittelsand"}, {"S", "Sand"}, {"G", "Kies"}});
    // The tree is Loose with Sands (mS, S) and Gravels (G). The codes mS and S meet in Sands,
    // while G and mS meet no lower than Loose.
    TYClass_DictionaryTreeNode* loose = soil.RootNode()->AddChildNode(dicttn_class, QStringLiteral("Loose"));
    TYClass_DictionaryTreeNode* sand = loose->AddChildNode(dicttn_class, QStringLiteral("Sands"));
    sand->AddChildNode(dicttn_code, QStringLiteral("mS"));
    sand->AddChildNode(dicttn_code, QStringLiteral("S"));
    loose->AddChildNode(dicttn_class, QStringLiteral("Gravels"))
        ->AddChildNode(dicttn_code, QStringLiteral("G"));
    struct TCase {
        const char* Value;
        const char* Dictionary;
        const char* Expected;
    };
    // The first value maps to mS, S and G. All three together would meet in Loose, so the result
    // Sands shows that two codes are compared.
    const TCase cases[] = {
        {"sand, fine, gravel", "BODEN", "Sands"},  // the third code is not used
        {"gravel;sand", "BODEN", "Loose"},
        {"sand", "NONE", "mS"},  // one mapped part needs no tree
        {"x, , y", "BODEN", ""},
        {"sand, fine", "NONE", ""},  // the dictionary cannot be had
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        Root()->XML_Nodes()->FreeAll();
        TYClass_XML_Node* n = Node(Root(), "T");
        n->XML_TransformItem()->SetTransformType(Transform_TreeMatch);
        TYClass_XML_TransformItem_TreeMatch* t = n->XML_TransformItem()->XML_TransformItem_TreeMatch();
        t->SetMacroText(QString::fromLatin1(c.Value));
        t->SetDicDescriptor(QString::fromLatin1(c.Dictionary));
        // The other cases run with the comma that InitProperties of the item sets.
        if (QByteArray(c.Value).contains(';')) t->SetSeparator(QStringLiteral(";"));
        for (auto [from, to] : {std::pair{"sand", "mS"}, {"fine", "S"}, {"gravel", "G"}})
            t->RuntimeNodes()->AddTransformNode(QString::fromLatin1(from), QString::fromLatin1(to));
        Root()->XML_Nodes()->Node(0)->TransformSelf({});
        // NONE occurs in two cases. With one mapped code the absent dictionary does not matter;
        // with two it does, and the message becomes the text of the node.
        if (QByteArray(c.Dictionary) == "NONE" && QByteArray(c.Expected).isEmpty())
            EXPECT_EQ(n->NodeText(), QStringLiteral("invalid inputdata: (") +
                                         GetResStringFmt(8506, {QStringLiteral("NONE")}) +
                                         QStringLiteral(") "));
        else
            EXPECT_EQ(n->NodeText(), QString::fromLatin1(c.Expected));
    }
    // A dictionary without a tree.
    auto* t = Node(Root(), "X")->XML_TransformItem()->XML_TransformItem_TreeMatch();
    t->SetDicDescriptor(QStringLiteral("S3GENES"));
    EXPECT_EQ(QuarvoErrorLinesOf([&] { t->PrepareTransformItem(true); }).size(), 1);
}

TEST_F(XmlSep3, LayerQueriesGiveTheKeyOfTheFirstConditionThatHolds)
{
    Layers->GetTableStructure()->GetFieldDefs()->Field(9)->SetField_Dic(QStringLiteral("S3PETRO"));
    TYClass_XML_Node* holder = Node(Root(), "L");
    TYClass_XML_Node* n = Node(holder, "Q", "template");
    n->XML_TransformItem()->SetTransformType(Transform_SingleLayerQuery);
    TYClass_XML_TransformItem_SLQ* slq = n->XML_TransformItem()->XML_TransformItem_SLQ();
    slq->SetSourceField(QStringLiteral("F9"));
    // The order of the queries decides. For mS(u) the query fS fails and mS holds; u occurs in the
    // text too, but its query stands later in the list.
    for (auto [condition, key] : {std::pair{"fS", "fine"}, {"mS", "medium"}, {"u", "silty"}}) {
        auto* q = slq->XML_TransformItem_SingleLayerQuerys()
                      ->AddClassToCollection<TYClass_XML_TransformItem_SingleLayerQuery>();
        q->SetSingleCondition(QString::fromLatin1(condition));
        q->SetDestKey(QString::fromLatin1(key));
    }
    RunOver(holder, Layer(9, "mS(u)"));
    EXPECT_EQ(n->NodeText(), QStringLiteral("medium"));
    TYClass_XML_Node* none = Node(Root(), "None", "template");
    none->XML_TransformItem()->SetTransformType(Transform_SingleLayerQuery);
    // The colour and genesis kinds keep the template's text for an empty field; this kind replaces
    // it even when no record is there.
    none->TransformSelf({});
    EXPECT_EQ(none->NodeText(), QString()) << "without a record the text is empty";
}
