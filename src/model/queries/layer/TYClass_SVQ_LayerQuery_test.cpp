/*
 * Checks the layer query in two groups: the model in memory, with its IDs, validation, deletion
 * rules, formula tokens and editor trees, and the files it is stored in. Several tests take the
 * filled query from MakeQuery, alter it step by step and compare error numbers or resource texts.
 * The file tests go through Load and SaveBytes and treat equal bytes as proof that nothing was
 * lost, or that a failed load left its target alone. They depend on LayerQueryFiles, which
 * registers the legacy stream classes before each test and clears the registry afterwards. Many
 * expectations name fixed IDs and indexes of MakeQuery, so a change to that query reaches far into
 * these tests.
 */
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "core/QuarvoCodePages.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValidInfo.h"
#include "core/legacy/SV_LayerQueries.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/LegacyLayerQueryBytes.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/queries/layer/LayerQueryTestSupport.h"

namespace {

using namespace QueriesTest;
using namespace LayerQueryTest;

// Adds nothing to the base fixture; it only groups the tests that read no files.
class LayerQueryModel : public TQueriesFixture {};

// Runs the same steps over nine collections through the common base class, with the ID read as
// property 1 of the item.
TEST_F(LayerQueryModel, NewItemsTakeTheSmallestFreeID)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    TY_Quarvo* collections[] = {
        q->Definitions()->Clausels(), q->Definitions()->Layers(),      q->Definitions()->Pakete(),
        q->Definitions()->Folgen(),   q->Execute()->Classifications(), q->Execute()->Generalisations(),
        q->Execute()->ProfileTypes(), q->Execute()->Calculations(),    q->Execute()->Geothermics(),
    };
    for (TY_Quarvo* c : collections) {
        SCOPED_TRACE(c->ClassName().toStdString());
        // The collection names its own item class, so the loop needs no knowledge of the concrete
        // type.
        const TY_ClassInfo& item = *c->DeclaredCollectionClass();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c->AddClassToCollection(item)->GetPVWord16(1), i + 1);
        // Moves the third item from 3 to 4, which leaves 1, 2 and 4. The next ID must then be 3;
        // the highest ID plus one would give 5, and the item count plus one would give 4.
        c->CollectionItemClass(2)->SetPVWord16(1, 4);
        EXPECT_EQ(c->AddClassToCollection(item)->GetPVWord16(1), 3);
    }
}

// One query is carried through the blocks, so later blocks see the changes of earlier ones.
TEST_F(LayerQueryModel, RulesOfTheDefinitions)
{
    auto q = MakeQuery();
    TYClass_SVQ_Definitions* d = q->Definitions();
    TYClass_SVQ_Execute* e = q->Execute();

    // All: exactly [0].
    TYClass_SVQ_Operation* op = e->Classifications()->OperationAt(0);
    // A zero means all only when it stands alone; next to another ID it loses that meaning.
    op->IDs()->SetSeparatedIDs(QStringLiteral("0"), u',', true, false);
    EXPECT_TRUE(op->MeansAll());
    op->IDs()->SetSeparatedIDs(QStringLiteral("0,3"), u',', true, false);
    EXPECT_FALSE(op->MeansAll());

    // Sequences.
    struct TFolgeCase {
        const char* List;
        // The error number doubles as the switch for how the case is checked below.
        qint32 Error;  // 0: valid
    };
    // A zero is accepted between two packets, as in 1,0,2, but not at either end, which gives
    // 4514. A single entry gives 4513. In 1,7 the error is 4515 and its text names the 7.
    const TFolgeCase folgen[] = {{"1,0,2", 0}, {"0,1,2", 4514}, {"1,2,0", 4514}, {"5", 4513}, {"1,7", 4515}};
    TYClass_SVQ_Folge* f = d->Folgen()->FolgeAt(0);
    for (const TFolgeCase& c : folgen) {
        f->PaketList()->SetSeparatedIDs(QString::fromLatin1(c.List), u',', true, false);
        TTY_ValidInfo info;
        info.Clear();
        const bool valid = f->ClassIsValid(f, info);
        EXPECT_EQ(valid, c.Error == 0) << c.List;
        // This message is formatted with the offending ID, so the whole text is compared; the
        // other cases compare only the number.
        if (c.Error == 4515)
            EXPECT_EQ(info.ErrorMessage, GetResStringFmt(4515, {TY_Variant::Int64(7)}));
        else if (c.Error != 0)
            EXPECT_EQ(info.ErrorNumber, c.Error) << c.List;
    }

    // Clause references.
    EXPECT_EQ(TYClass_SVQ_LayerQuery::GetClauselID(QStringLiteral("$x:")), -1);
    // The closing colon belongs to the reference: without it "$12" is no clause ID, and a
    // non-numeric body such as "$x:" gives -1.
    EXPECT_FALSE(TYClass_SVQ_LayerQuery::IsClauselID(QStringLiteral("$12")));
    EXPECT_EQ(TYClass_SVQ_LayerQuery::GetClauselID(QStringLiteral("$12:")), 12);

    // Generalisation: P2 brings layer 1 a second time.
    TYClass_SVQ_Operation* general = e->Generalisations()->OperationAt(0);
    QString message;
    EXPECT_TRUE(q->CheckItem(general, message)) << message.toStdString();
    // P2 now lists layer 1 as well, so one layer would belong to two packets of the same
    // generalisation. The message names P2, the packet that repeats the layer.
    d->Pakete()->PaketAt(1)->LayerList()->AddID(1);
    EXPECT_FALSE(q->CheckItem(general, message));
    EXPECT_EQ(message, GetResStringFmt(4495, {QStringLiteral("P2")}));
    // P2 leaves the list, so its repeated layer no longer matters, and the check now fails with
    // 4475 instead.
    general->IDs()->SetSeparatedIDs(QStringLiteral("1,9"), u',', true, false);
    EXPECT_FALSE(q->CheckItem(general, message));
    EXPECT_EQ(message, GetResString(4475));

    // Operation names.
    EXPECT_EQ(q->GetOperationID(glqo_class, QStringLiteral("Klassen")), 1);
    // A name that is not found gives -1, not 0.
    EXPECT_EQ(q->GetOperationID(glqo_class, QStringLiteral("Unbekannt")), -1);
    EXPECT_EQ(q->GetOperationName(glqo_abfolge, 1), QStringLiteral("Profil"));
    QStringList list;
    q->GetOperations(glqo_general, list, qlcb_all);
    // The entries carry the ID in brackets behind the name.
    EXPECT_EQ(list, QStringList{QStringLiteral("Pakete [1]")});
}

// Asks each collection whether an item may go, without deleting anything, so the cases do not
// affect one another.
TEST_F(LayerQueryModel, DeletionsThatReferencesRefuse)
{
    auto q = MakeQuery();
    TYClass_SVQ_Definitions* d = q->Definitions();
    TYClass_SVQ_Execute* e = q->Execute();
    auto* calc = e->Calculations()->AddCalculation();
    // This calculation holds two references: packet 2 as its basis and generalisation 1. The first
    // blocks P2 at the end of the test, the second blocks the generalisation in the table below.
    calc->SetCalculationBasis(qlc_paket);
    calc->SetBasisID(2);
    calc->SetGeneralID(1);
    struct TCase {
        TY_Quarvo* Collection;
        TY_Quarvo* Item;
        quint32 Refusal;  // 0: allowed
    };
    // The classification and the generalisation are numbered separately and may both have ID 1.
    // The case with 0 for the classification makes sure that GeneralID is matched against
    // generalisations only.
    const TCase cases[] = {
        {d->Layers(), d->Layers()->LayerAt(1), 4465},        // packet P2 lists layer 2
        {d->Layers(), d->Layers()->LayerAt(0), 4464},        // the classification lists layer 1
        {d->Clausels(), d->Clausels()->ClauselAt(1), 4120},  // layer 2 refers to $2:
        {d->Pakete(), d->Pakete()->PaketAt(0), 4494},        // the generalisation lists P1
        {d->Folgen(), d->Folgen()->FolgeAt(0), 4516},        // the profile type lists F1
        {e->Generalisations(), e->Generalisations()->OperationAt(0), 4566},
        // A classification whose ID equals the calculation's GeneralID.
        {e->Classifications(), e->Classifications()->OperationAt(0), 0},
        {e->ProfileTypes(), e->ProfileTypes()->OperationAt(0), 0},
        {e->Calculations(), calc, 0},
    };
    for (const TCase& c : cases) {
        // The old text shows that an allowed deletion empties the message and does not merely
        // leave it untouched.
        QString message = QStringLiteral("old");
        const bool allowed = c.Collection->CanDeleteCollectionItem(c.Item, message);
        EXPECT_EQ(allowed, c.Refusal == 0) << c.Item->ClassName().toStdString() << ' ' << c.Refusal;
        EXPECT_EQ(message, c.Refusal ? GetResString(c.Refusal) : QString()) << c.Refusal;
    }
    // Without the generalisation, P1 is still the basis of... no: P2 is.
    e->Generalisations()->FreeAll();
    // Sequences list packets too, so they must go as well before the calculation is the only thing
    // left that can hold a packet. P2 is then refused with 4543 because of BasisID 2, while P1 is
    // free.
    d->Folgen()->FreeAll();
    QString message;
    EXPECT_FALSE(d->Pakete()->CanDeleteCollectionItem(d->Pakete()->PaketAt(1), message));
    EXPECT_EQ(message, GetResString(4543));
    EXPECT_TRUE(d->Pakete()->CanDeleteCollectionItem(d->Pakete()->PaketAt(0), message));
}

// The steps build on each other: each check sees the settings left by the earlier ones, so their
// order matters.
TEST_F(LayerQueryModel, ValidationMessagesOfTheItems)
{
    auto q = MakeQuery();
    TYClass_SVQ_Clausel* c = q->Definitions()->Clausels()->ClauselAt(0);
    // Folds validity and error into one number, with 0 for a valid item.
    auto check = [](TY_Quarvo* Item) {
        TTY_ValidInfo info;
        info.Clear();
        return Item->ClassIsValid(Item, info) ? 0 : info.ErrorNumber;
    };
    EXPECT_EQ(check(c), 0);
    c->ClauselDef()->SetSingleDef(QStringLiteral("P:mS"));
    EXPECT_EQ(check(c), 4449);
    // The definition "P:mS" is still in place, yet 4090 is reported: the empty field is found
    // before the definition is judged.
    c->SetClauselField(QString());
    EXPECT_EQ(check(c), 4090);
    TYClass_SVQ_ClauselTransition* tr = c->ClauselTransition();
    tr->SetClauselTransition(qcpm_must);
    // The transition is checked directly, so the errors already present in its clause do not cover
    // its own.
    EXPECT_EQ(check(tr), 4118);
    tr->SetClauselTransition(qcpm_can);
    // With qcpm_can the objection is to having both the transition and the sequence allowed, which
    // gives 4447.
    tr->SetAllowTransition(true);
    tr->SetAllowSequence(true);
    EXPECT_EQ(check(tr), 4447);
    c->ClauselAttributes()->SetClauselAttributes(qcpa_can);
    EXPECT_EQ(check(c->ClauselAttributes()), 4448);
    auto* calc = q->Execute()->Calculations()->AddCalculation();
    calc->SetCalculationName(QStringLiteral("C"));
    // The calculation is completed one setting at a time, and the error moves on with each: no
    // basis gives 4564, a packet basis without its packet 4565, and a multi-classification with an
    // empty list 8383.
    EXPECT_EQ(check(calc), 4564);
    calc->SetCalculationBasis(qlc_paket);
    EXPECT_EQ(check(calc), 4565);
    calc->SetCalculationBasis(qlc_MultiClassification);
    EXPECT_EQ(check(calc), 8383);
    // One classification in the list is enough. No BasisID was set here, so this basis does not
    // ask for one.
    calc->MultiClassification()->AddID(1);
    EXPECT_EQ(check(calc), 0);
    auto* geo = q->Execute()->Geothermics()->AddGeothermic();
    geo->SetGeothermicName(QStringLiteral("G"));
    // Name and both expressions are filled in, so the remaining error 2260 comes from the basis.
    geo->SetBasisID(3);
    geo->SetExpressionWithWater(QStringLiteral("1"));
    geo->SetExpressionWithoutWater(QStringLiteral("2"));
    EXPECT_EQ(check(geo), 2260);
    EXPECT_EQ(geo->GetUserClassName(), QStringLiteral("G [1]"));
    auto* thick = q->Definitions()->Pakete()->PaketAt(0)->PaketThickness();
    EXPECT_TRUE(thick->MaechtIncZw());
    // The limits are set to a minimum of 3 above a maximum of 2, which gives 4492 once the fixed
    // thickness is switched on.
    thick->SetLegeMaechtFest(true);
    thick->SetMinMaecht(3);
    thick->SetMaxMaecht(2);
    EXPECT_EQ(check(thick), 4492);
}

// A variable before a clause reference is a token of its own.
TEST_F(LayerQueryModel, ParameterTokensSplitClauseReferencesFromVariables)
{
    struct TCase {
        const char* Text;
        // When set, only clause references are collected and variables are passed over.
        bool IDsOnly;
        QStringList Tokens;
    };
    // In the first text a search from the first "$" to the next ":" would swallow everything up to
    // "$1:", so the variable has to end at its own closing "$". A reference that occurs twice is
    // listed once, in the order of first appearance, and an unclosed "$open" yields nothing.
    const TCase cases[] = {
        {"$%THICK$ > 2 AND $1:", false, {QStringLiteral("$%THICK$"), QStringLiteral("$1:")}},
        {"$1: AND $%THICK$ > 2", false, {QStringLiteral("$1:"), QStringLiteral("$%THICK$")}},
        {"$%THICK$ > 2 AND $1:", true, {QStringLiteral("$1:")}},
        {"$1: AND NOT $12: OR $1:", true, {QStringLiteral("$1:"), QStringLiteral("$12:")}},
        {"$open", false, {}},
        {"", false, {}},
    };
    for (const TCase& c : cases) {
        QStringList tokens;
        TYClass_SVQ_LayerQuery::AddLayerParamsToList(QString::fromLatin1(c.Text), tokens, c.IDsOnly);
        EXPECT_EQ(tokens, c.Tokens) << c.Text;
    }
}

// One call must create the whole chain: clause 1, a layer 1 whose formula "$1:" refers to it, and
// a classification 1 that lists the layer. Each link is checked, and also that no second layer
// appears.
TEST_F(LayerQueryModel, SingleClauseQuery)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    q->MakeSingleClausel(QStringLiteral("BOHRUNG"), QStringLiteral("GEOSIGN"), QStringLiteral("PETRO"),
                         QStringLiteral("Sand"), QStringLiteral("mS"), 7, 0xFF, 0xFFFFFF);
    ASSERT_NE(q->FindClausel(1), nullptr);
    EXPECT_EQ(q->FindClausel(1)->ClauselDef()->SingleDef(), QStringLiteral("mS"));
    EXPECT_EQ(q->FindLayer(1)->LayerDef(), QStringLiteral("$1:"));
    EXPECT_EQ(q->FindLayer(1)->LayerSign()->MainSignIndex(), 7);
    EXPECT_EQ(q->FindLayer(1)->LayerSign()->SignDefs()->SignTab(), QStringLiteral("GEOSIGN"));
    EXPECT_TRUE(q->FindClassification(1)->IDs()->HasID(1));
    EXPECT_EQ(q->FindLayer(2), nullptr);
}

// The editor's tree: a clause shows tree position, transition and
// attributes, a layer its search, groundwater, sign and result, except what
// the object type has no use for.
TEST_F(LayerQueryModel, EditorTreeLeavesOutWhatTheObjectTypeDoesNotUse)
{
    struct TCase {
        const char* Type;
        // Covers tree position, transition and attributes together; they are shown or left out as
        // one group.
        bool ClauseChildren;
        bool LayerSearch;
    };
    // The two flags are separate because some types, such as DOLMVEKT and OSKWERT, keep the layer
    // search while their clauses have no children.
    const TCase cases[] = {
        {"BOHRUNG", true, true},  {"tambrel", false, false},  {"DOLMVEKT", false, true},
        {"OSKWERT", false, true}, {"MOSNSTV2", false, false},
    };
    // Translates the child nodes recorded for an object back into model objects, in display order,
    // so the comparisons below check the order as well as the selection.
    auto objects = [](RecordingTreeHandler& Tree, TY_Quarvo* Parent) {
        std::vector<TY_Quarvo*> out;
        for (RecordingTreeHandler::Node* n : Tree.N(Parent->TreeViewUI_TreeNode())->Children)
            out.push_back(n->Object);
        return out;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        auto q = MakeQuery();
        // The type has to be set before the tree is attached, because the nodes are chosen while
        // the tree is built.
        q->SetObjectTypeDesc(QString::fromLatin1(c.Type));
        RecordingTreeHandler tree;
        q->TreeViewUI_AddRootClassTree(&tree);
        TYClass_SVQ_Clausel* clause = q->FindClausel(1);
        TYClass_SVQ_Layer* layer = q->FindLayer(1);
        // Both objects need a node before objects() can look up their children.
        ASSERT_TRUE(clause->TreeViewUI_HasConnection());
        ASSERT_TRUE(layer->TreeViewUI_HasConnection());
        std::vector<TY_Quarvo*> clauseChildren;
        if (c.ClauseChildren)
            clauseChildren = {clause->ClauselTreePos(), clause->ClauselTransition(),
                              clause->ClauselAttributes()};
        EXPECT_EQ(objects(tree, clause), clauseChildren);
        std::vector<TY_Quarvo*> layerChildren;
        // The search is the first child when it is shown; the other three follow for each type
        // tested.
        if (c.LayerSearch) layerChildren.push_back(layer->LayerSearch());
        // The casts give the braced list one common element type, without which the loop would not
        // compile.
        for (TY_Quarvo* child :
             {static_cast<TY_Quarvo*>(layer->LayerGroundWater()), static_cast<TY_Quarvo*>(layer->LayerSign()),
              static_cast<TY_Quarvo*>(layer->LayerResult())})
            layerChildren.push_back(child);
        EXPECT_EQ(objects(tree, layer), layerChildren);
        // Editing opens the query and its two halves, nothing below them.
        q->ExpandNodesForEdit();
        EXPECT_TRUE(tree.N(q->TreeViewUI_TreeNode())->Expanded);
        EXPECT_TRUE(tree.N(q->Definitions()->TreeViewUI_TreeNode())->Expanded);
        EXPECT_TRUE(tree.N(q->Execute()->TreeViewUI_TreeNode())->Expanded);
        EXPECT_FALSE(tree.N(q->Definitions()->Clausels()->TreeViewUI_TreeNode())->Expanded);
    }
}

// The parameter tree of the editor: the layer table, the table of kind 18,
// the general data and the variables of the query's object type, each table
// once.
TEST_F(LayerQueryModel, FieldTreeOfTheObjectType)
{
    TYClass_ObjectTypeDefinitions* defs = CreateQuarvoObjectTypeDefinitions();
    // Frees the global definitions on each way out, including the early return of a failed ASSERT.
    // Declared before the query and the tree, it runs after both are destroyed.
    struct TFree {
        ~TFree() { FreeQuarvoObjectTypeDefinitions(); }
    } freeDefs;
    auto core = [&](const char* Desc, quint16 Type) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetFieldDefs()->AddTextFieldDef(QStringLiteral("F"), 10, QStringLiteral("Field"));
    };
    // The four kinds are chosen so that selection shows: 2 is the layer table, 18 and 1 are
    // expected in the tree, and 5 must stay out.
    core("B_LOC", 1);
    core("B_LAY", 2);
    core("B_SMP", 5);
    core("B_K18", 18);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOHRUNG"));
    // Registered in an order that differs from the expected one, and with B_SMP among them, so the
    // result cannot come from simply copying this list.
    for (const char* t : {"B_LOC", "B_SMP", "B_K18", "B_LAY"})
        type->CoreTableNames()->AddString(QString::fromLatin1(t));
    auto* var = type->ObjectTypeVars()->AddClassToCollection<TYClass_ObjectTypeVar>();
    var->SetName(QStringLiteral("THICK"));
    var->SetVarType(1);
    var->SetObjectTypeVarValue(QStringLiteral("2"));

    auto q = MakeQuery();
    // The layer table is found by way of the object type's table names and the kind 2, which the
    // tree below builds on.
    ASSERT_EQ(q->LayerTabDesc(), QStringLiteral("B_LAY"));
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    q->FillFieldTreeView(tree.get());
    QStringList top;
    for (int i = 0; i < tree->GetItems()->Count(); ++i)
        top << tree->GetItems()->Node(i)->Text();
    // Tables show their name in the brackets, the variable shows %THICK, the form used inside
    // $...$ in formulas.
    EXPECT_EQ(top,
              (QStringList{"B_LAY   [B_LAY]", "B_K18   [B_K18]", "B_LOC   [B_LOC]", "THICK   [%THICK]"}));
    EXPECT_EQ(tree->GetItems()->Node(0)->GetItems()->Count(), 1);  // the field of the layer table

    // Another object type: nothing.
    q->SetObjectTypeDesc(QStringLiteral("PEGEL"));
    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    q->FillFieldTreeView(tree.get());
    EXPECT_EQ(tree->GetItems()->Count(), 0);
}

// ---- Files -------------------------------------------------------------------------------------

class LayerQueryFiles : public TQueriesFixture {
protected:
    void SetUp() override
    {
        RegisterLegacyStreamClasses();
        // The identifier entry is global and can be written through the returned reference, so its
        // value is kept for TearDown.
        Saved = QuarvoStmIdf(u"Quarvo-YLQOBJECT");
    }
    void TearDown() override
    {
        // Undoes the registration of SetUp, so that tests outside this fixture do not find the
        // legacy classes registered.
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo-YLQOBJECT") = Saved;
    }
    // Reads into a new, empty query. An error from the load passes through to the caller, which
    // the refusal test below relies on.
    static QuarvoPtr<TYClass_SVQ_LayerQuery> Load(const QByteArray& Bytes)
    {
        auto q = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        TQuarvoStream s(Bytes);
        q->LoadQuarvoClassFromStream(s);
        return q;
    }
    TSTMIdf Saved;
};

// Fills parts that are easily lost on the way, such as non-ASCII text, a legend and a node of an
// unregistered kind, and then demands identical bytes after loading, saving and copying.
TEST_F(LayerQueryFiles, WrittenQueryLoadsAndSavesBackByteForByte)
{
    auto q = MakeQuery();
    // The fraction .25 is exact in binary, so the time stamp cannot fail the comparison by
    // rounding.
    q->SetModifyTimeStamp(45123.25);
    auto* geo = q->Execute()->Geothermics()->AddGeothermic();
    geo->SetGeothermicName(QStringLiteral("Wärmeleitfähigkeit"));
    geo->SetGeothermicBasis(qlc_geothermic);
    geo->SetBasisID(1);
    TYClass_RangeLegendItem* range = geo->Legend()->AddItem();
    range->SetMaxValue(2.5);
    range->Sign()->SetVectorSign(QStringLiteral("GEOSIGN"), 4, 0x123456, 0x654321, 0);
    // Input properties of the analyses, whose class comes later: kept as stored.
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    auto* node = static_cast<TY_QuarvoLoaded*>(p.get());
    // The node carries the class ID of the input properties although its own class is only the
    // placeholder for loaded data. That ID is what must survive saving and loading.
    node->LoadedQuarvoClassID = InputPropertiesClassID;
    node->Ident = 7;
    auto value = TY_Property::CreateProperty(ptString, 1);
    value->SetVariantValue(TY_Variant(QStringLiteral("phi=30")));
    node->Insert(std::move(value));
    // Ownership moves to geo with the next call; node stays a plain pointer to the same object.
    node->ParentQuarvo = geo;
    // Placed at the index of object 8, so that ident 7 stands in front of it and not at the end.
    geo->AtInsert(geo->IndexOf(geo->GetObject(8)), std::move(p));

    const QByteArray written = SaveBytes(*q);
    // The start of the file is 22 bytes: a class ID at 0, two bytes not checked here, the
    // 16-character identifier at 4 and the version at 20. Numbers are stored low byte first, so 2b
    // 0e is 0x0e2b, or 3627.
    const QByteArray head = written.left(2 + 2 + 16 + 2);
    EXPECT_EQ(head.mid(0, 2), QByteArray("\x2b\x0e", 2));  // 3627
    EXPECT_EQ(head.mid(4, 16), QByteArray("Quarvo-YLQOBJECT"));
    EXPECT_EQ(head.mid(20, 2), QByteArray("\x09\x00", 2));
    qint16 oldID = 0;
    TSTMIdf idf;
    q->GetStmIdf(oldID, idf);
    EXPECT_EQ(idf.STM_SVHi, 9);
    EXPECT_EQ(idf.STM_SVLo, 0);

    auto loaded = Load(written);
    EXPECT_EQ(SaveBytes(*loaded), written);
    TYClass_SVQ_Geothermic* back = loaded->FindGeothermic(1);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->InputProperties(), nullptr);
    // The text is read through the placeholder's property 1, the index under which it was stored.
    EXPECT_EQ(back->InputProperties()->GetPVString(1), QStringLiteral("phi=30"));
    EXPECT_EQ(back->Legend()->FindLegendSign(1)->MainSignIndex(), 4);
    EXPECT_EQ(loaded->FindLayer(2)->LayerSign()->MainSignIndex(), 12);
    // The sign of a class sits in the simple sign frame: no tree positions.
    EXPECT_EQ(loaded->FindLayer(2)->LayerSign()->SignDefs()->SortID, 0);
    // A copy keeps the stored node too.
    auto copy = loaded->CreateRootClassCopy();
    EXPECT_EQ(SaveBytes(*copy), written);
}

TEST_F(LayerQueryFiles, Version8TextsAreEightBit)
{
    // Fixes the code page for this test, so that the result does not depend on the machine. Page
    // 1252 contains the umlauts and the ß used below.
    const TQuarvoInstaller<int, int> codePage{SystemAnsiCodePage, SetSystemAnsiCodePage, 1252};
    auto q = MakeQuery();
    q->Definitions()->Clausels()->ClauselAt(0)->SetClauselName(QStringLiteral("Grobkies, größer"));
    q->SetObjectTypeDesc(QStringLiteral("BOHRUNG-Ä"));
    const QByteArray v9 = SaveBytes(*q);
    const QByteArray v8 = AsVersion8(v9);
    // Guards the test itself: if the conversion changed nothing, the load below would only repeat
    // the version 9 case.
    ASSERT_NE(v8, v9);
    auto fromV8 = Load(v8);
    EXPECT_EQ(fromV8->ObjectTypeDesc(), QStringLiteral("BOHRUNG-Ä"));
    EXPECT_EQ(fromV8->FindClausel(1)->ClauselName(), QStringLiteral("Grobkies, größer"));
    // Saving writes the current version whatever was loaded, so the converted query must give the
    // original version 9 bytes.
    EXPECT_EQ(SaveBytes(*fromV8), v9);
    // The next read is not 8-bit: the setting was this load's only.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    EXPECT_EQ(SaveBytes(*Load(v9)), v9);
}

// Loads one fixture per old version and checks the same content each time; the flags say which
// parts that version already holds.
TEST_F(LayerQueryFiles, OldVersionsConvertIntoTheCurrentDefinitions)
{
    struct TCase {
        quint8 Hi;
        bool Expression;
        bool Packets;
        bool Sequences;
        bool Storeys;
        bool GeneralID;
    };
    // Version 1 has neither expressions nor packets, 3 and 4 add both, 6 adds sequences, and 7
    // adds the calculation's link to a generalisation.
    const TCase cases[] = {
        {1, false, false, false, false, false}, {3, true, true, false, false, false},
        {4, true, true, false, false, false},   {6, true, true, true, true, false},
        {7, true, true, true, true, true},
    };
    for (const TCase& c : cases) {
        // The cast makes the trace print a number, since a quint8 would be written as a character.
        SCOPED_TRACE(int(c.Hi));
        auto q = Load(LegacyLayerQueryFixture::File(c.Hi));
        EXPECT_EQ(q->ObjectTypeDesc(), QStringLiteral("BOHRUNG"));
        EXPECT_EQ(q->SignDesc(), QStringLiteral("SIGNTAB"));
        // The time stamp appears together with the expressions, so one flag serves both; without
        // it the stamp stays 0.
        EXPECT_EQ(q->ModifyTimeStamp(), c.Expression ? 45000.5 : 0.0);
        const TYClass_SVQ_Clausel* clause = q->FindClausel(4);
        ASSERT_NE(clause, nullptr);
        EXPECT_EQ(clause->ClauselDef()->SingleDef(), QStringLiteral("mS,fS"));
        EXPECT_EQ(clause->ClauselDef()->SingleQuant(), QStringLiteral("1,2"));
        EXPECT_EQ(clause->ClauselTransition()->ClauselTransition(), qcpm_must);
        EXPECT_TRUE(clause->ClauselTransition()->AllowTransition());
        EXPECT_EQ(clause->ClauselAttributes()->ClauselAttrMust()->SingleDef(), QStringLiteral("u"));
        const TYClass_SVQ_Layer* layer = q->FindLayer(7);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->LayerResult()->ResultExpression(),
                  c.Expression ? QStringLiteral("$%THICK$*2") : QString());
        EXPECT_TRUE(layer->LayerSearch()->LayerSubMust()->HasID(7));
        EXPECT_EQ(layer->LayerGroundWater()->GroundWater(), qlw_unten);
        // The sign: a vector sign of the query's sign table.
        const TYClass_GraphicSign* sign = layer->LayerSign();
        EXPECT_EQ(sign->SignDefs()->SignType(), FTYL_Vector);
        EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("SIGNTAB"));
        EXPECT_EQ(sign->MainSignIndex(), 12);
        EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FFu);
        ASSERT_NE(q->FindClassification(3), nullptr);
        EXPECT_TRUE(q->FindClassification(3)->IDs()->HasID(7));
        // Packets and the generalisation come together. The comparison with nullptr also proves
        // that nothing is made up for versions without them.
        EXPECT_EQ(q->FindPaket(5) != nullptr, c.Packets);
        EXPECT_EQ(q->FindGeneralisation(6) != nullptr, c.Packets);
        if (c.Packets) {
            EXPECT_DOUBLE_EQ(q->FindPaket(5)->PaketGeneral()->MaechtSumme(), 1.5);
            EXPECT_EQ(q->FindPaket(5)->PaketStockwerk()->StockwerkList()->GetSeparatedIDs(u','),
                      QStringLiteral("1,2"));
            EXPECT_EQ(q->FindPaket(5)->PaketSign()->MainSignIndex(), 20);
        }
        EXPECT_EQ(q->Definitions()->Folgen()->Count(), c.Sequences ? 1 : 0);
        EXPECT_EQ(q->Execute()->ProfileTypes()->Count(), c.Sequences ? 1 : 0);
        EXPECT_EQ(q->Execute()->Calculations()->Count(), c.Sequences ? 1 : 0);
        if (c.Sequences) {
            EXPECT_EQ(q->FindFolge(8)->PaketList()->GetSeparatedIDs(u','), QStringLiteral("5,0,5"));
            EXPECT_EQ(q->FindFolge(8)->FolgeStockwerk()->StockwerkList()->Count(), c.Storeys ? 1 : 0);
            // In version 6 the calculation exists but has no link, so the ID stays 0; version 7
            // refers to generalisation 6.
            EXPECT_EQ(q->FindCalculation(10)->GeneralID(), c.GeneralID ? 6 : 0);
        }
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

TEST_F(LayerQueryFiles, OldFileWithAnUnknownClassRaisesInsideTheBadBlock)
{
    QByteArray bytes = LegacyLayerQueryFixture::File(7);
    // The clause (3608) replaced by an ID nobody registered.
    const QByteArray clause = TLegacyBytes().id(50).i32(1).id(3608).bytes();
    const qsizetype at = bytes.indexOf(clause);
    ASSERT_GT(at, 0);
    // The replacement is built by the same calls, so only the ID differs and the rest of the file
    // stays readable.
    bytes.replace(at, clause.size(), TLegacyBytes().id(50).i32(1).id(999).bytes());
    // A filled query is the target, so that a load that fails halfway would show in the bytes.
    auto q = MakeQuery();
    const QByteArray before = SaveBytes(*q);
    const auto raised = RaisedBy([&] {
        TQuarvoStream s(bytes);
        q->LoadQuarvoClassFromStream(s);
    });
    ASSERT_TRUE(raised);
    // The outermost error is 3208; the cause, with text 1631, is kept among its further lines.
    EXPECT_EQ(raised->Ident, 3208);
    EXPECT_GE(raised->Lines.size(), 2);
    EXPECT_TRUE(raised->Lines.contains(GetResString(1631)));
    EXPECT_EQ(SaveBytes(*q), before);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(LayerQueryFiles, AnotherIdentifierOrANewerVersionIsRefused)
{
    QByteArray newer = SaveBytes(*MakeQuery());
    // Byte 20 is the high part of the version: 9 becomes 10, one above the current version, and is
    // refused with 1627.
    newer[20] = char(10);
    EXPECT_EQ(RaisedBy([&] { Load(newer); })->Ident, 1627);
    QByteArray other = SaveBytes(*MakeQuery());
    // Byte 4 is the first letter of the identifier, so the file no longer names itself as a layer
    // query, which gives 1633.
    other[4] = 'X';
    EXPECT_EQ(RaisedBy([&] { Load(other); })->Ident, 1633);
}

}  // namespace
