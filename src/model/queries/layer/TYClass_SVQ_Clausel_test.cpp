/*
 * Checks how a clause decides on the coded text of a field, using a small petrographic dictionary
 * built in memory. Most cases go through Decide, which prepares the clause, has the text parsed
 * into a tree and asks for a match. The remaining tests call the neighbour checks directly, or
 * search a table record with several definitions in turn.
 */
#include "model/queries/layer/TYClass_SVQ_Definitions.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/queries/Quarvo_QueriesClasses.h"

namespace {

// A petrographic dictionary of a few codes and one clause to decide on it.
class LayerQueryClauses : public DictionariesTest::TCodedContentFixture {
protected:
    // Registers the classes, fills the dictionary and only then builds the tree and the clause.
    // The tree gets the lookup because it finds the dictionary by its descriptor, S3PETRO, through
    // it.
    LayerQueryClauses()
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        auto& petro = AddDictionary("S3PETRO",
                                    {{"mS", "Mittelsand"},
                                     {"fS", "Feinsand"},
                                     {"gS", "Grobsand"},
                                     {"G", "Kies"},
                                     {"u", "schluffig"},
                                     {"t", "tonig"}},
                                    ",-()");
        auto* t = petro.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(1);
        t->SetTypeName(QStringLiteral("Haupt"));
        // Gives each code the type 1 declared just above, so that no code of the test texts is
        // left without a type.
        for (const char* c : {"mS", "fS", "gS", "G", "u", "t"})
            Code(petro, c)->CodeTypes()->Types()->AddID(1);
        Tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        Tree->SetLookup(&Lookup);
        Clause = TY_Quarvo::CreateRoot<TYClass_SVQ_Clausel>();
    }
    bool Decide(const char* Text)
    {
        // Prepare has to come before each decision: the tests change the definitions as text,
        // while matching reads the lists that Prepare makes from it. The last argument, true, has
        // the tree rebuilt for each text.
        Clause->Prepare();
        return Clause->ClauselTrue(*Tree, QStringLiteral("S3PETRO"), QString::fromUtf8(Text), true);
    }
    QuarvoPtr<TQuarvoTreeSEP3> Tree;
    QuarvoPtr<TYClass_SVQ_Clausel> Clause;
};

TEST_F(LayerQueryClauses, CodesPositionsTransitionsAndAttributes)
{
    // One row holds the settings of the clause, the field text and the expected answer. The
    // columns follow the parts of a clause: codes, tree position, transition, attributes.
    struct TCase {
        const char* Def;
        TSVQ_CodePosTree TreePos;
        TSVQ_CodePosMain Main;
        bool AllowTransition, AllowSequence;
        TSVQ_CodePosAttr Attr;
        const char* AttrMust;
        const char* AttrOnly;
        const char* Text;
        bool Expected;
    };
    // In these texts "-" joins the codes of a transition, "," those of an enumeration, and
    // brackets hold attributes. So "mS-gS" is a transition, "mS,gS" an enumeration, and in
    // "mS(u,t)" the codes u and t are attributes of mS.
    const TCase cases[] = {
        // Without codes: only an empty field.
        {"", qcpt_egal, qcpm_egal, false, false, qcpa_egal, "", "", "", true},
        {"", qcpt_egal, qcpm_egal, false, false, qcpa_egal, "", "", "G", false},
        // With codes: never an empty field.
        {"mS", qcpt_egal, qcpm_egal, false, false, qcpa_egal, "", "", "", false},
        {"mS", qcpt_egal, qcpm_egal, false, false, qcpa_egal, "", "", "mS", true},
        {"mS,fS", qcpt_egal, qcpm_egal, false, false, qcpa_egal, "", "", "G,fS", true},
        {"mS", qcpt_egal, qcpm_egal, false, false, qcpa_egal, "", "", "G", false},
        // Tree position.
        {"u", qcpt_main, qcpm_egal, false, false, qcpa_egal, "", "", "mS(u)", false},
        {"u", qcpt_attr, qcpm_egal, false, false, qcpa_egal, "", "", "mS(u)", true},
        {"mS", qcpt_attr, qcpm_egal, false, false, qcpa_egal, "", "", "mS(u)", false},
        // "may" with neither kind allowed: only a code that stands alone.
        {"mS", qcpt_egal, qcpm_can, false, false, qcpa_egal, "", "", "mS-gS", false},
        {"mS", qcpt_egal, qcpm_can, false, false, qcpa_egal, "", "", "mS", true},
        {"mS", qcpt_egal, qcpm_must, true, false, qcpa_egal, "", "", "mS-gS", true},
        {"mS", qcpt_egal, qcpm_must, true, false, qcpa_egal, "", "", "mS,gS", false},
        {"mS", qcpt_egal, qcpm_must, false, true, qcpa_egal, "", "", "mS,gS", true},
        {"mS", qcpt_egal, qcpm_must, true, true, qcpa_egal, "", "", "mS", false},
        {"mS", qcpt_egal, qcpm_allein, false, false, qcpa_egal, "", "", "mS,gS", false},
        // Attributes.
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_must, "u", "", "mS(t)", false},
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_must, "u", "", "mS(u,t)", true},
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_must, "u", "", "mS", false},
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_can, "u", "", "mS", true},
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_ohne, "", "", "mS(u)", false},
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_ohne, "", "", "mS", true},
        // Only these attribute codes.
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_can, "", "u", "mS(t)", false},
        {"mS", qcpt_main, qcpm_egal, false, false, qcpa_can, "", "u", "mS(u)", true},
    };
    // The same clause serves all rows, so each row sets every column anew and nothing is carried
    // over. The mode of the attribute list is left at its default, which acts as "only these":
    // with u listed, "mS(t)" fails and "mS(u)" passes.
    for (const TCase& c : cases) {
        Clause->ClauselDef()->SetSingleDef(QString::fromLatin1(c.Def));
        Clause->ClauselTreePos()->SetClauselTreePosition(c.TreePos);
        Clause->ClauselTransition()->SetClauselTransition(c.Main);
        Clause->ClauselTransition()->SetAllowTransition(c.AllowTransition);
        Clause->ClauselTransition()->SetAllowSequence(c.AllowSequence);
        Clause->ClauselAttributes()->SetClauselAttributes(c.Attr);
        Clause->ClauselAttributes()->ClauselAttrMust()->SetSingleDef(QString::fromLatin1(c.AttrMust));
        Clause->ClauselAttributes()->ClauselAttrOEDef()->SetSingleDef(QString::fromLatin1(c.AttrOnly));
        EXPECT_EQ(Decide(c.Text), c.Expected)
            << c.Def << " in " << c.Text << " main " << int(c.Main) << " attr " << int(c.Attr);
    }
}

TEST_F(LayerQueryClauses, NeighbourListTests)
{
    auto def = TY_Quarvo::CreateRoot<TYClass_SVQ_SearchDef>();
    const TYClass_SVQ_Clausel::TCodeList none;
    const TYClass_Dictionary* dic = Tree->Dictionary(QStringLiteral("S3PETRO"));
    // A search definition without codes makes no demand, so both checks pass even with no
    // neighbours.
    EXPECT_TRUE(TYClass_SVQ_Clausel::Must(*Tree, dic, def.get(), none));
    EXPECT_TRUE(TYClass_SVQ_Clausel::OnlyExcl(*Tree, dic, qcp_only, def.get(), none));
    def->SetSingleDef(QStringLiteral("u"));
    // Setting the text alone is not enough; the checks look at the list that Prepare fills.
    def->Prepare();
    // Here the checks part ways: a required code cannot be found in an empty list, but an empty
    // list holds nothing that is forbidden either.
    EXPECT_FALSE(TYClass_SVQ_Clausel::Must(*Tree, dic, def.get(), none));
    // Only the listed codes: an empty neighbour list passes.
    EXPECT_TRUE(TYClass_SVQ_Clausel::OnlyExcl(*Tree, dic, qcp_only, def.get(), none));
    EXPECT_TRUE(TYClass_SVQ_Clausel::OnlyExcl(*Tree, dic, qcp_excl, def.get(), none));
}

TEST_F(LayerQueryClauses, TransitionNeighboursMustAndExclude)
{
    Clause->ClauselDef()->SetSingleDef(QStringLiteral("mS"));
    TYClass_SVQ_ClauselTransition* tr = Clause->ClauselTransition();
    tr->SetClauselTransition(qcpm_must);
    tr->SetAllowTransition(true);
    // Besides standing in a transition, mS must now have gS as its neighbour. In "mS-fS" the only
    // neighbour is fS, so the clause fails.
    tr->ClauselMainMust()->SetSingleDef(QStringLiteral("gS"));
    EXPECT_TRUE(Decide("mS-gS"));
    EXPECT_FALSE(Decide("mS-fS"));
    // The required code is cleared so that only the exclusion decides. The same two texts then
    // give the opposite answers.
    tr->ClauselMainMust()->SetSingleDef(QString());
    tr->SetClauselMainOE(qcp_excl);
    tr->ClauselMainOEDef()->SetSingleDef(QStringLiteral("gS"));
    EXPECT_FALSE(Decide("mS-gS"));
    EXPECT_TRUE(Decide("mS-fS"));
}

TEST_F(LayerQueryClauses, SingleClauseSearchReturnsTheFirstDefinitionThatMatches)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 80, 0);
    // The search takes the dictionary from the field's definition, as the clause has no ROCKNAME
    // field stored. Without this line the text would have no dictionary to be read with.
    fields->Field(1)->SetField_Dic(QStringLiteral("S3PETRO"));
    TYClass_Record* row = table->AppendRecord();
    row->SetValue(1, QStringLiteral("fS(u),G"));
    // The order of the definitions decides, not that of the text. In "fS(u),G" the code fS comes
    // first, but G stands before fS in this list, so the answer is 1.
    const QStringList defs{QStringLiteral("mS"), QStringLiteral("G"), QStringLiteral("fS")};
    EXPECT_EQ(
        Clause->ExecuteSingleClausel(*row, *table->TableStructure(), QStringLiteral("PETRO"), defs, *Tree),
        1);
    // The search leaves the requested field name in the clause.
    EXPECT_EQ(Clause->ClauselField(), QStringLiteral("PETRO"));
    EXPECT_EQ(Clause->ExecuteSingleClausel(*row, *table->TableStructure(), QStringLiteral("PETRO"),
                                           {QStringLiteral("gS"), QStringLiteral("t")}, *Tree),
              -1);
    // An empty field matches only a clause without codes, and each definition here has one, so
    // nothing is found.
    row->SetValue(1, QString());
    EXPECT_EQ(
        Clause->ExecuteSingleClausel(*row, *table->TableStructure(), QStringLiteral("PETRO"), defs, *Tree),
        -1);
}

}  // namespace
