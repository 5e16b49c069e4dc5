/*
 * Runs layer queries over small in-memory tables and checks what they decide, calculate and draw:
 * classes per layer, packets, sequences, geothermal values, result rows and pictures. The fixtures
 * stack: the base one prepares a query and a table, the next adds four matching clauses, classes
 * and packets, and later ones add result helpers. A test appends rows to Table, adds definitions
 * and an operation to Query, and then runs that operation by its ID, which usually fills List. The
 * helpers for classification and generalisation run each operation twice, first by the textual
 * evaluation and then by the prepared formulas, and compare the outcomes. Definitions must be
 * complete before a run, and List is replaced with an empty one before it is filled again.
 */
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/IQuarvoInputPropertiesValues.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A borehole's layer table (type 2) with a coded description "PETRO" and a
// number "N", plain or with sub-layers, and a query over it whose variables
// the fake translation reads from the record's fields.
class LayerQueryClassify : public DictionariesTest::TCodedContentFixture {
protected:
    // Builds what the tests share, without a table: a dictionary of four codes, all linked to type
    // 1, and a query initialised with the fake translation. A test calls MakeTable before Row,
    // because Table is still null here.
    LayerQueryClassify()
    {
        AddQuarvoFoundationClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        auto& petro = AddDictionary("S3PETRO", {{"mS"}, {"fS"}, {"G"}, {"u"}}, ",-()");
        auto* t = petro.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(1);
        for (const char* c : {"mS", "fS", "G", "u"})
            Code(petro, c)->CodeTypes()->Types()->AddID(1);
        Query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
        // The query is given an address, so Lookup has to live as long as the query uses it. Query
        // is a member of this derived class and is therefore destroyed before anything the base
        // fixture owns.
        Query->DictionaryLookup = &Lookup;
        TQuarvoObjectLayerQueryInfo info;
        // Lower case on purpose, while the query's own type is "BOHRUNG": the runs below still
        // expect glqce_OK, so the two are matched without regard to case.
        info.ObjectDescriptor = QStringLiteral("bohrung");
        // The lambda captures nothing, so copies of the info stay usable after this constructor.
        // Tests rely on that when they copy QuarvoObjectInfo, change one member and initialise the
        // query again.
        info.OnTranslateRecordData = [](const QString& Macro, int, const QString&,
                                        const TYClass_Record* Record, const TYClass_TableStructure* Structure,
                                        const TLTO_CalculatedLocTypeVars&, TQuarvoFieldType& Type,
                                        const QString&, TSVO_TransOpts Options) {
            // The stored value, not the display form: a number must read as one.
            EXPECT_EQ(Options, TransOpt(to_WithOutReformat));
            // Cuts the field name out of the macro: "$%N[NULL]$" becomes "N[NULL]$" and then, cut
            // at the first bracket or dollar sign, "N". The bracket condition is not evaluated
            // here; the query has to apply it to the returned value.
            QString name = Macro.mid(2);  // after "$%"
            name.truncate(name.indexOf(QRegularExpression(QStringLiteral("[\\[$]"))));
            // Any name other than TXT is reported as a number, even one the table does not have.
            Type = name == QLatin1String("TXT") ? quarft_Text : quarft_Double;
            const int f = Structure->FieldDefs()->FindFieldIndex(name);
            // A missing record or an unknown field gives a null string, which reads the same as an
            // empty cell.
            return Record && f >= 0 ? Record->GetValue(f) : QString();
        };
        Query->SVQMain_InitLayerQueryExecute(info);
    }
    // Replaces Table with an empty one. Without components a row stores just its lower edge in
    // DEPTH, and the upper edge is the depth of the row before it, or 0 for the first. With
    // components, rows of one LAYERID belong together: LAYERCNTR 0 is the main layer, higher
    // counters are its sub-layers, and each row has both depths.
    void MakeTable(bool Components)
    {
        Table = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_TableStructure* s = Table->TableStructure();
        s->Description()->SetTab_Type(2);
        s->Description()->SetLayerHasComponents(Components);
        TYClass_FieldDefs* f = s->GetFieldDefs();
        if (Components) {
            f->AddField(QStringLiteral("LAYERID"), QStringLiteral("N"), 4, 0);
            f->AddField(QStringLiteral("LAYERCNTR"), QStringLiteral("N"), 4, 0);
            f->AddField(QStringLiteral("DEPTHFROM"), QStringLiteral("N"), 10, 2);
            f->AddField(QStringLiteral("DEPTHTO"), QStringLiteral("N"), 10, 2);
        } else {
            f->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        }
        f->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 80, 0);
        // The dictionary is attached by looking the field up again, so PETRO must have been added
        // already. The clauses need this link to read the coded description.
        f->Field(f->FindFieldIndex(QStringLiteral("PETRO")))->SetField_Dic(QStringLiteral("S3PETRO"));
        f->AddField(QStringLiteral("N"), QStringLiteral("N"), 10, 2);
        f->AddField(QStringLiteral("TXT"), QStringLiteral("C"), 40, 0);
    }
    // Fields that are not named stay unset, which the tests use as empty input. Values are stored
    // as text, so "abc" can be put into the number field N.
    TYClass_Record* Row(std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        TYClass_Record* r = Table->AppendRecord();
        // Counted after the append, so the first row gets ID 1 and not 0.
        r->RecordID = Table->RecordCount();
        for (const auto& [field, value] : Values)
            r->SetValue(Table->TableStructure()->FieldDefs()->FindFieldIndex(QString::fromLatin1(field)),
                        QString::fromUtf8(value));
        return r;
    }
    // Clauses get their IDs in the order they are added, from 1, and a class refers to them by
    // that number: "$2:" is the second clause. The clause is returned so that a test can point it
    // at another field.
    TYClass_SVQ_Clausel* AddClause(const char* Def)
    {
        auto* c = Query->Definitions()->Clausels()->AddClausel();
        c->SetClauselName(QStringLiteral("C"));
        c->SetClauselField(QStringLiteral("PETRO"));
        c->ClauselDef()->SetSingleDef(QString::fromLatin1(Def));
        return c;
    }
    // Adds a class definition, not a row of the table. ID 0 keeps the number the query assigns,
    // which counts from 1 in the tests; any other value is set explicitly. In a definition "$1:"
    // asks for clause 1, and "$0:" holds on every row.
    TYClass_SVQ_Layer* AddLayer(const char* Def, int ID = 0)
    {
        auto* l = Query->Definitions()->Layers()->AddLayer();
        if (ID) l->SetLayerID(quint16(ID));
        l->SetLayerName(QStringLiteral("L"));
        l->SetLayerDef(QString::fromLatin1(Def));
        return l;
    }
    // Each call adds an operation of its own and runs it, so earlier operations stay in the query.
    // Afterwards Status and List hold the outcome of the prepared run; that of the textual run is
    // just compared.
    void Classify(std::initializer_list<qint32> IDs)
    {
        auto* op = Query->Execute()->Classifications()->AddOperation();
        op->SetOperationName(QStringLiteral("K"));
        for (qint32 id : IDs)
            op->IDs()->AddID(quint32(id));
        // The textual reference first: the prepared formulas must decide alike.
        TSVO_QSchichten reference;
        Query->UseTextualEvaluation = true;
        const TSVQ_ClassError textual =
            Query->ClassifyLayerTable(op->OperationID(), *Table, nullptr, false, 0, 0, false, reference);
        // The flag lives on the query and would otherwise carry over, so that the second run
        // repeated the first and the comparison proved nothing.
        Query->UseTextualEvaluation = false;
        List = TSVO_QSchichten();
        Status = Query->ClassifyLayerTable(op->OperationID(), *Table, nullptr, false, 0, 0, false, List);
        // Failures have to agree too: a run that ends with an error status must end with the same
        // one in both evaluations.
        EXPECT_EQ(Status, textual);
        ExpectSameDecisions(reference, List);
    }
    // Compares two states class by class, including the error flags. ExprValue is compared
    // exactly, so both evaluations must arrive at the identical number, not just a close one.
    static void ExpectSame(const TSVO_QSSchicht& A, const TSVO_QSSchicht& B)
    {
        // The loop uses one index for both lists, so unequal counts must stop here. ASSERT leaves
        // just this helper, not the calling test, and requires a void function.
        ASSERT_EQ(A.CalcLay->CalculatedLayers.Count(), B.CalcLay->CalculatedLayers.Count());
        for (int i = 0; i < A.CalcLay->CalculatedLayers.Count(); ++i) {
            const TSVQ_CalculatedSingleLayer* a = A.CalcLay->CalculatedLayers.At(i);
            const TSVQ_CalculatedSingleLayer* b = B.CalcLay->CalculatedLayers.At(i);
            EXPECT_EQ(a->LayerTrue, b->LayerTrue) << a->LayerID;
            EXPECT_EQ(a->LayerErr, b->LayerErr) << a->LayerID;
            EXPECT_EQ(a->ExprErr, b->ExprErr) << a->LayerID;
            EXPECT_EQ(a->ExprValue, b->ExprValue) << a->LayerID;
        }
    }
    // Pairs main layers by position and then their sub-layers by position, so a different order
    // counts as a difference as well.
    static void ExpectSameDecisions(const TSVO_QSchichten& A, const TSVO_QSchichten& B)
    {
        ASSERT_EQ(A.Count(), B.Count());
        for (int i = 0; i < A.Count(); ++i) {
            ExpectSame(*A.At(i).MSchicht, *B.At(i).MSchicht);
            ASSERT_EQ(A.At(i).SubSchichten.size(), B.At(i).SubSchichten.size());
            for (size_t k = 0; k < A.At(i).SubSchichten.size(); ++k)
                ExpectSame(*A.At(i).SubSchichten[k], *B.At(i).SubSchichten[k]);
        }
    }
    // The true layer IDs of a layer state.
    static QList<int> TrueIDs(const TSVO_QSSchicht& S)
    {
        // The IDs keep the order in which the state stores its classes, so an expected list such
        // as {1, 2, 4, 6} checks the order along with the contents.
        QList<int> ids;
        for (int i = 0; i < S.CalcLay->CalculatedLayers.Count(); ++i)
            if (S.CalcLay->CalculatedLayers.At(i)->LayerTrue)
                ids << S.CalcLay->CalculatedLayers.At(i)->LayerID;
        return ids;
    }
    // Returns nullptr for a class the run did not report. The tests dereference the result
    // directly, so they may ask just for IDs they classified. The pointer leads into List and ends
    // with its contents.
    static const TSVQ_CalculatedSingleLayer* Decision(const TSVO_QSSchicht& S, int ID)
    {
        for (int i = 0; i < S.CalcLay->CalculatedLayers.Count(); ++i)
            if (S.CalcLay->CalculatedLayers.At(i)->LayerID == ID) return S.CalcLay->CalculatedLayers.At(i);
        return nullptr;
    }

    QuarvoPtr<TYClass_SVQ_LayerQuery> Query;
    QuarvoPtr<TYClass_Table> Table;
    TSVO_QSchichten List;
    // Written by Classify alone. The packet helper returns its status instead, so this value says
    // nothing about a generalisation.
    TSVQ_ClassError Status = glqce_OK;
};

// The variables as a loaded location answers them: a number field compares
// as a number, a text field as a text.
TEST_F(LayerQueryClassify, ALocationsNumberFieldsCompareAsNumbers)
{
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    RegisterQuarvoCoreClasses();
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(QStringLiteral("BOHRUNG"));
    QuarvoPtr<TYClass_QuarvoObject> location = TYClass_QuarvoObject::Empty_Create();
    location->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOHRUNG"), *defs);
    // Replaces the fake translation from the constructor with the location's own. Its variables
    // are written without the percent sign, as "$N$" where the fake one is asked for "$%N$".
    Query->SVQMain_InitLayerQueryExecute(location->SVQ_GetLayerQueryInfo(QString()));
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"N", "3"}, {"TXT", "a"}});
    Row({{"DEPTH", "2"}, {"N", "0.5"}, {"TXT", "b"}});
    // This row tells numbers from texts: 12 is greater than 2, but the text "12" sorts before "2".
    // It is also the one row that reaches the limit of "[NULL>=12]", which includes 12 itself.
    Row({{"DEPTH", "3"}, {"N", "12"}, {"TXT", "a"}});
    AddLayer("$N$ > 2");        // 1
    AddLayer("$TXT$ = 'a'");    // 2
    AddLayer("$N[NULL>=12]$");  // 3
    Classify({1, 2, 3});
    ASSERT_EQ(Status, glqce_OK);
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(TrueIDs(*List.At(0).MSchicht), (QList<int>{1, 2}));
    // 0.5 is not above 2, the text is "b", and 0.5 is below 12, so no class holds.
    EXPECT_EQ(TrueIDs(*List.At(1).MSchicht), QList<int>{});
    EXPECT_EQ(TrueIDs(*List.At(2).MSchicht), (QList<int>{1, 2, 3}));
    EXPECT_FALSE(Decision(*List.At(2).MSchicht, 1)->LayerErr);
}

TEST_F(LayerQueryClassify, AnotherObjectTypeOrAMissingClassificationDecidesNothing)
{
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"PETRO", "mS"}});
    AddClause("mS");
    AddLayer("$1:");
    // The type now differs from the "bohrung" of the query info, so the run stops with a status of
    // its own and adds no layer, although clause and class would match.
    Query->SetObjectTypeDesc(QStringLiteral("PEGEL"));
    Classify({1});
    EXPECT_EQ(Status, glqce_loctype);
    EXPECT_EQ(List.Count(), 0);
    // The object type is still the wrong one here, yet the answer is glqce_opid: a missing
    // operation is reported ahead of the type mismatch.
    EXPECT_EQ(Query->ClassifyLayerTable(9, *Table, nullptr, false, 0, 0, false, List), glqce_opid);
}

// Four rows go through the same six classes and differ mainly in N: a valid number, an empty one,
// a text that is no number, and a negative one.
TEST_F(LayerQueryClassify, ClausesAndVariablesDecideEachLayer)
{
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"PETRO", "mS(u)"}, {"N", "3"}});
    Row({{"DEPTH", "2.5"}, {"PETRO", "G"}, {"N", ""}});
    // TXT holds what class 5 compares with, so its text condition is met; N is what makes the
    // class undecidable on this row.
    Row({{"DEPTH", "4"}, {"PETRO", "fS"}, {"N", "abc"}, {"TXT", "NumericNULL"}});
    Row({{"DEPTH", "6"}, {"PETRO", "fS"}, {"N", "-2"}});
    AddClause("mS");                     // 1
    AddClause("G");                      // 2
    AddLayer("$1:");                     // 1
    AddLayer("$2: OR $0:");              // 2
    AddLayer("$%N[NULL]$");              // 3: an empty number
    auto* value = AddLayer("$%N$ > 1");  // 4
    // The result formula belongs to class 4 and has its own value and error flag beside the class
    // decision.
    value->LayerResult()->SetResultExpression(QStringLiteral("$%N$*2"));
    AddLayer("$%N$ < 0 AND $%TXT$ = 'NumericNULL'");  // 5
    AddLayer("$%N[NULL>=3]$");                        // 6
    Classify({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(Status, glqce_OK);
    ASSERT_EQ(List.Count(), 4);
    // N is 3: clause 1 finds mS, "$0:" holds, 3 is above 1, and the inclusive limit 3 is reached.
    // Class 3 needs an empty number and class 5 a negative one, so both stay out.
    EXPECT_EQ(TrueIDs(*List.At(0).MSchicht), (QList<int>{1, 2, 4, 6}));
    // The result formula gives 3 * 2 = 6.
    EXPECT_EQ(Decision(*List.At(0).MSchicht, 4)->ExprValue, 6);
    EXPECT_FALSE(Decision(*List.At(0).MSchicht, 4)->ExprErr);
    // Clause 0, which holds everywhere, is recorded along with clause 1, so this list is not empty
    // even where no defined clause matches.
    EXPECT_EQ(List.At(0).MSchicht->CalcLay->TrueClausels.Items(), (std::vector<qint32>{0, 1}));
    // An empty number: its bracket form holds, the plain comparison is
    // neither true nor in error.
    EXPECT_EQ(TrueIDs(*List.At(1).MSchicht), (QList<int>{2, 3}));
    EXPECT_FALSE(Decision(*List.At(1).MSchicht, 4)->LayerErr);
    // A number field holding no number marks what uses it; a text holding
    // the word of an empty number is plain data.
    EXPECT_TRUE(Decision(*List.At(2).MSchicht, 4)->LayerErr);
    // Class 5 is in error because one of its two conditions uses the invalid number. Class 2 does
    // not read N and is decided as usual on the same row.
    EXPECT_TRUE(Decision(*List.At(2).MSchicht, 5)->LayerErr);
    EXPECT_EQ(TrueIDs(*List.At(2).MSchicht), (QList<int>{2}));
    // A negative number is one operand.
    EXPECT_EQ(TrueIDs(*List.At(3).MSchicht), (QList<int>{2}));
    // -2 < 0 is evaluated properly, and the class fails just because TXT is empty, which is an
    // ordinary false and no error.
    EXPECT_FALSE(Decision(*List.At(3).MSchicht, 5)->LayerErr);
    // Class 4 does not hold for -2, and its result is flagged. A caller has to check ExprErr
    // before using ExprValue, since LayerErr covers the condition alone.
    EXPECT_TRUE(Decision(*List.At(3).MSchicht, 4)->ExprErr);
    // A plain table stores one depth per row, so the top of the second layer is the first row's
    // depth: 1 to 2.5.
    EXPECT_EQ(List.At(1).MSchicht->HG, 1);
    EXPECT_EQ(List.At(1).MSchicht->LG, 2.5);
}

// More than one layer shows the progress, one line per layer.
TEST_F(LayerQueryClassify, ProgressNamesEachLayer)
{
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"PETRO", "mS"}});
    AddClause("mS");
    AddLayer("$1:");
    // The operation is set up by hand because Classify would run it twice and so record the
    // progress twice.
    auto* op = Query->Execute()->Classifications()->AddOperation();
    op->IDs()->AddID(1);
    {
        // The block ends the first window before the second is created, so that each one records a
        // single run. With one row in the table no progress is started at all.
        RecordingActionWindow window;
        ASSERT_EQ(Query->ClassifyLayerTable(op->OperationID(), *Table, nullptr, false, 0, 0, false, List),
                  glqce_OK);
        EXPECT_EQ(window.Starts, 0);
    }
    Row({{"DEPTH", "2"}, {"PETRO", "G"}});
    RecordingActionWindow window;
    List = TSVO_QSchichten();
    ASSERT_EQ(Query->ClassifyLayerTable(op->OperationID(), *Table, nullptr, false, 0, 0, false, List),
              glqce_OK);
    // The calls are compared as a whole list, so their order matters: a start, one text step per
    // layer with an index from 0, and the stop. Two layers give the steps 0 and 1.
    EXPECT_EQ(window.Calls,
              (QStringList{QStringLiteral("Start 1494 3 0"),
                           QStringLiteral("TxtInc ") + GetResString(2185) + QStringLiteral(" : 0"),
                           QStringLiteral("TxtInc ") + GetResString(2185) + QStringLiteral(" : 1"),
                           QStringLiteral("Stop")}));
}

TEST_F(LayerQueryClassify, AClauseOnAMissingFieldFailsTheRun)
{
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"PETRO", "mS"}});
    // The default field is overwritten with one the table does not have; the class below still
    // refers to this clause.
    AddClause("mS")->SetClauselField(QStringLiteral("NOFIELD"));
    AddLayer("$1:");
    Classify({1});
    // The run reports the failure and still delivers the layer with the class marked, so a caller
    // cannot take a filled list as a sign of success.
    EXPECT_EQ(Status, glqce_calc);
    ASSERT_EQ(List.Count(), 1);
    EXPECT_TRUE(Decision(*List.At(0).MSchicht, 1)->LayerErr);
}

// Searching only sub-layers: a condition that holds everywhere is true on
// the sub-layers and never on a main layer; only main layers the reverse.
TEST_F(LayerQueryClassify, LayerSearchSeparatesMainAndSubLayers)
{
    MakeTable(true);
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "2"}, {"PETRO", "mS"}});
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "1"}, {"PETRO", "mS"}});
    AddClause("mS");
    // "$0:" would hold on both rows, so the search setting alone keeps class 1 off the main layer.
    // Class 2 is limited the other way round, and class 3 has no limit and shows the default.
    AddLayer("$0:", 1)->LayerSearch()->SetLayerSearch(qls_subonly);
    AddLayer("$1:", 2)->LayerSearch()->SetLayerSearch(qls_mainonly);
    AddLayer("$1:", 3);
    Classify({1, 2, 3});
    ASSERT_EQ(Status, glqce_OK);
    // Two rows with one LAYERID make one entry of the list; the row with counter 1 is found among
    // its SubSchichten.
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(TrueIDs(*List.At(0).MSchicht), (QList<int>{2, 3}));
    ASSERT_EQ(List.At(0).SubSchichten.size(), 1u);
    EXPECT_EQ(TrueIDs(*List.At(0).SubSchichten[0]), (QList<int>{1, 3}));
}

// A text that holds the word of an empty number is data: the class that
// compares it stays decidable on a layer with a valid number.
TEST_F(LayerQueryClassify, TheWordOfAnEmptyNumberInATextIsData)
{
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"PETRO", "mS"}, {"N", "2"}, {"TXT", "NumericNULL"}});
    // The word is just part of the text here, so the text is not equal to it and class 2 must
    // hold. Treating every occurrence as an empty number would break this row.
    Row({{"DEPTH", "2"}, {"PETRO", "mS"}, {"N", "2"}, {"TXT", "x NumericNULL"}});
    AddLayer("$%TXT$ = 'NumericNULL' AND $%N$ > 1");
    AddLayer("$%TXT$ <> 'NumericNULL'");
    Classify({1, 2});
    ASSERT_EQ(Status, glqce_OK);
    EXPECT_EQ(TrueIDs(*List.At(0).MSchicht), QList<int>{1});
    EXPECT_EQ(TrueIDs(*List.At(1).MSchicht), QList<int>{2});
    // The true IDs alone would not show an error, because a class in error is not true either. The
    // flags are therefore checked for both classes on both rows.
    for (int i = 0; i < 2; ++i)
        for (int id : {1, 2})
            EXPECT_FALSE(Decision(*List.At(i).MSchicht, id)->LayerErr) << i << id;
}

TEST_F(LayerQueryClassify, SubLayerRules)
{
    MakeTable(true);
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "2"}, {"PETRO", "mS"}});
    // A sub-layer without depths of its own, with a number in N, is used to see what it takes over
    // from its main layer and what a formula reads.
    Row({{"LAYERID", "1"},
         {"LAYERCNTR", "1"},
         {"DEPTHFROM", ""},
         {"DEPTHTO", ""},
         {"PETRO", "G"},
         {"N", "5"}});
    Row({{"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"DEPTHFROM", "2"}, {"DEPTHTO", "3"}, {"PETRO", "mS"}});
    AddClause("mS");
    AddClause("G");
    AddLayer("$1:", 1);                                              // main layers of sand
    AddLayer("$2:", 2)->LayerSearch()->SetLayerSearch(qls_subonly);  // only sub-layers
    auto* without = AddLayer("$1:", 3);
    // Demands that the main layer has no sub-layers. Layer 1 has one and fails, layer 2 has none
    // and passes, although both are mS.
    without->LayerSearch()->SetLayerSub(qsu_ohne);
    auto* with = AddLayer("$1:", 5);
    with->LayerSearch()->SetLayerSub(qsu_must);
    // Class 5 needs a sub-layer for which class 7 holds. Class 7 is defined just after this line,
    // which works because the ID is resolved when the operation runs.
    with->LayerSearch()->LayerSubMust()->AddID(7);
    AddLayer("$2:", 7)->LayerSearch()->SetLayerSearch(qls_subonly);
    auto* depth = AddLayer("$2:", 8);
    depth->LayerResult()->SetResultExpression(QStringLiteral("$%DEPTHFROM$ + $%N$"));
    // Class 7 is left out on purpose: the rule of class 5 has to bring it into the evaluation
    // without its becoming a result.
    Classify({1, 2, 3, 5, 8});
    ASSERT_EQ(Status, glqce_OK);
    ASSERT_EQ(List.Count(), 2);
    const TSVO_QMSchicht& first = List.At(0);
    ASSERT_EQ(first.SubSchichten.size(), 1u);
    EXPECT_EQ(TrueIDs(*first.MSchicht), (QList<int>{1, 5}));
    EXPECT_EQ(TrueIDs(*List.At(1).MSchicht), (QList<int>{1, 3}));
    // 7 served the rule of 5 and is no result of its own.
    EXPECT_EQ(TrueIDs(*first.SubSchichten[0]), (QList<int>{2, 8}));
    // The sub-layer's depths are its main layer's, so no value needs them.
    EXPECT_TRUE(first.SubSchichten[0]->HGTCalc);
    EXPECT_EQ(first.SubSchichten[0]->HG, 0);
    EXPECT_EQ(first.SubSchichten[0]->LG, 2);
    // The formula reads the stored DEPTHFROM, which is empty, and not the inherited top of 0. It
    // is flagged and does not calculate 0 + 5.
    EXPECT_TRUE(Decision(*first.SubSchichten[0], 8)->ExprErr);
}

}  // namespace

namespace {

// Packets and sequences over the classes mS (1), fS (2), G (3) and u (4),
// one packet per class with the packet ID of its class.
class LayerQueryPackets : public LayerQueryClassify {
protected:
    // The base constructor has already prepared the query, so definitions can be added here.
    // Clause, class and packet are created in step and share one number per code, which the tests
    // use freely: 3 is clause, class and packet of G.
    LayerQueryPackets()
    {
        MakeTable(false);
        for (const char* code : {"mS", "fS", "G", "u"}) {
            AddClause(code);
            auto* l = AddLayer("");
            // The definition needs the class ID, which exists only after the class is added, so
            // AddLayer starts with an empty one. QString replaces "%1" and leaves the dollar sign,
            // giving "$1:" for class 1.
            l->SetLayerDef(QStringLiteral("$%1:").arg(l->LayerID()));
            auto* p = Query->Definitions()->Pakete()->AddPaket();
            p->SetPaketName(QString::fromLatin1(code));
            p->LayerList()->AddID(l->LayerID());
        }
    }
    // Each pair is a lower edge and a code. Depths must ascend, since the top of a layer comes
    // from the pair before it.
    void Layers(std::initializer_list<std::pair<const char*, const char*>> Rows)
    {
        for (const auto& [depth, petro] : Rows)
            Row({{"DEPTH", depth}, {"PETRO", petro}});
    }
    // Works like Classify for packets, but returns the status of the prepared run. An operation is
    // added per call, so a test can change a packet's settings and simply call it again.
    TSVQ_ClassError Generalise(std::initializer_list<quint32> Pakete)
    {
        auto* g = Query->Execute()->Generalisations()->AddOperation();
        g->SetOperationName(QStringLiteral("G"));
        for (quint32 id : Pakete)
            g->IDs()->AddID(id);
        TSVO_QSchichten reference;
        Query->UseTextualEvaluation = true;
        const TSVQ_ClassError textual =
            Query->ExecuteGeneralisation(g->OperationID(), *Table, false, 0, 0, false, reference);
        Query->UseTextualEvaluation = false;
        List = TSVO_QSchichten();
        const TSVQ_ClassError status =
            Query->ExecuteGeneralisation(g->OperationID(), *Table, false, 0, 0, false, List);
        EXPECT_EQ(status, textual);
        EXPECT_EQ(reference.Count(), List.Count());
        // The function returns a value, so it cannot stop with ASSERT on unequal counts; the
        // smaller count keeps the index valid in both lists. Just packet ID and value are
        // compared, not the depths.
        for (int i = 0; i < std::min(reference.Count(), List.Count()); ++i) {
            EXPECT_EQ(reference.At(i).MSchicht->PaketID, List.At(i).MSchicht->PaketID);
            EXPECT_EQ(reference.At(i).MSchicht->PaketExprValue, List.At(i).MSchicht->PaketExprValue);
        }
        return status;
    }
    // "packet:top-bottom/storey" per item.
    QStringList Items(bool Folge = false) const
    {
        QStringList out;
        for (int i = 0; i < List.Count(); ++i) {
            const TSVO_QSSchicht& s = *List.At(i).MSchicht;
            // Numbers appear in short form, so a layer from 2 to 2.4 without a packet reads
            // "0:2-2.4/0".
            out << QStringLiteral("%1:%2-%3/%4")
                       .arg(Folge ? s.FolgeID : s.PaketID)
                       .arg(s.HG)
                       .arg(s.LG)
                       .arg(s.StockNr);
        }
        return out;
    }
    TYClass_SVQ_Paket* Paket(int ID) { return Query->FindPaket(ID); }
};

TEST_F(LayerQueryPackets, ThinIntercalationsJoinARunWhenAllowed)
{
    Layers({{"2", "mS"}, {"2.4", "G"}, {"4", "mS"}});
    ASSERT_EQ(Generalise({1}), glqce_OK);
    // G is not part of the operation, so its layer gets packet 0 and storey 0. It separates the
    // two mS runs, which count as storeys 1 and 2 of packet 1.
    EXPECT_EQ(Items(), (QStringList{"1:0-2/1", "0:2-2.4/0", "1:2.4-4/2"}));
    Paket(1)->PaketGeneral()->SetUseMaechtEinzel(true);
    // The layer in between is 2.4 - 2 = 0.4 m thick. A limit of 0.5 lets it join the run, while
    // 0.3 further down does not.
    Paket(1)->PaketGeneral()->SetMaechtEinzel(0.5);
    ASSERT_EQ(Generalise({1}), glqce_OK);
    EXPECT_EQ(Items(), (QStringList{"1:0-4/1"}));
    // The layer's own details travel with the packet.
    EXPECT_EQ(List.At(0).MSchicht->GenDetails.size(), 2u);
    Paket(1)->PaketGeneral()->SetMaechtEinzel(0.3);
    ASSERT_EQ(Generalise({1}), glqce_OK);
    EXPECT_EQ(Items(), (QStringList{"1:0-2/1", "0:2-2.4/0", "1:2.4-4/2"}));
}

TEST_F(LayerQueryPackets, ThicknessLimitsAndStoreys)
{
    Layers({{"1", "fS"}, {"3", "mS"}, {"4", "fS"}, {"4.5", "mS"}, {"5", "fS"}});
    // mS runs of 2 m and 0.5 m; at most 1 m: the first becomes unassigned
    // and one stretch with the unassigned layers around it.
    TYClass_SVQ_PaketThickness* t = Paket(1)->PaketThickness();
    t->SetLegeMaechtFest(true);
    t->SetMinMaecht(0.1);
    t->SetMaxMaecht(1);
    ASSERT_EQ(Generalise({1}), glqce_OK);
    // The 2 m run exceeds the maximum of 1 m and merges with its neighbours into 0-4. The 0.5 m
    // run that stays is storey 1, so a run rejected for its thickness takes no storey number.
    EXPECT_EQ(Items(), (QStringList{"0:0-4/0", "1:4-4.5/1", "0:4.5-5/0"}));
    t->SetLegeMaechtFest(false);
    // Packet 1 is now accepted in its second storey alone. The run at 1-3 m becomes unassigned but
    // keeps storey number 1, and the one at 4-4.5 m is still storey 2, unlike a run dropped for
    // its thickness.
    Paket(1)->PaketStockwerk()->StockwerkList()->AddID(2);
    ASSERT_EQ(Generalise({1, 2}), glqce_OK);
    EXPECT_EQ(Items(), (QStringList{"2:0-1/1", "0:1-3/1", "2:3-4/2", "1:4-4.5/2", "2:4.5-5/3"}));
}

TEST_F(LayerQueryPackets, AClassInTwoPacketsGoesToTheSmallerID)
{
    Paket(3)->LayerList()->AddID(1);
    Layers({{"1", "mS"}});
    // Packet 3 is named first and contains class 1 as well, so neither the order of the call nor
    // that of the definitions decides, but the smaller packet ID.
    ASSERT_EQ(Generalise({3, 1}), glqce_OK);
    EXPECT_EQ(Items(), QStringList{"1:0-1/1"});
}

TEST_F(LayerQueryPackets, SequencesOfAProfileType)
{
    auto* f1 = Query->Definitions()->Folgen()->AddFolge();
    // The 0 is a place between packets 1 and 3. In the first table the layers fS and u fill it,
    // which are exactly packets 2 and 4 of the second sequence.
    f1->PaketList()->AddIDs({1, 0, 3});
    auto* f2 = Query->Definitions()->Folgen()->AddFolge();
    f2->PaketList()->AddIDs({2, 4});
    auto* pt = Query->Execute()->ProfileTypes()->AddOperation();
    pt->IDs()->AddIDs({1, 2});
    Layers({{"1", "mS"}, {"2", "fS"}, {"3", "u"}, {"4", "G"}});
    ASSERT_EQ(Query->ExecuteProfileType(pt->OperationID(), *Table, false, 0, 0, false, List), glqce_OK);
    EXPECT_EQ(Items(true), QStringList{"1:0-4/1"});
    // The temporary operations of the run are gone.
    EXPECT_EQ(Query->Execute()->Classifications()->Count(), 0);
    EXPECT_EQ(Query->Execute()->Generalisations()->Count(), 0);

    Table->FreeAll();
    MakeTable(false);
    // The layer between mS and G now has no code. It does not fill the place of the 0, so no
    // sequence is found and the whole range becomes one unassigned stretch.
    Layers({{"1", "mS"}, {"2", ""}, {"3", "G"}});
    List = TSVO_QSchichten();
    ASSERT_EQ(Query->ExecuteProfileType(pt->OperationID(), *Table, false, 0, 0, false, List), glqce_OK);
    // (The stretch keeps the storey of its first packet.)
    EXPECT_EQ(Items(true), QStringList{"0:0-3/1"});

    // A packet ID of a sequence without a definition is passed over.
    f2->PaketList()->AddID(9);
    List = TSVO_QSchichten();
    EXPECT_EQ(Query->ExecuteProfileType(pt->OperationID(), *Table, false, 0, 0, false, List), glqce_OK);
    List = TSVO_QSchichten();
    // An unknown profile type is an error, whereas the unknown packet ID inside a sequence above
    // is not.
    EXPECT_EQ(Query->ExecuteProfileType(77, *Table, false, 0, 0, false, List), glqce_opid);
}

}  // namespace

namespace {

// Adds nothing to the packet fixture; it gives the tests of calculated values a suite name of
// their own.
class LayerQueryValues : public LayerQueryPackets {};

// A packet's result formula sees all layers of one occurrence. The mS run has three, so
// "$%COUNT$*2" gives 6. A formula that cannot be calculated sets the error flag and leaves the
// value 0, with the packet itself still found.
TEST_F(LayerQueryValues, PacketMacrosAggregateTheLayersOfTheOccurrence)
{
    Layers({{"1", "mS"}, {"2", "mS"}, {"3.5", "mS"}, {"4", "G"}});
    TYClass_SVQ_Paket* p = Paket(1);
    struct TCase {
        const char* Expression;
        double Value;
        bool Error;
    };
    const TCase cases[] = {
        {"$%COUNT$*2", 6, false},
        {"$N@MAX$", 0, true},  // no numbers: the macro stays
        {"$N$+1", 0, true},
        {"1+", 0, true},
    };
    for (const TCase& c : cases) {
        p->PaketResult()->SetResultExpression(QString::fromLatin1(c.Expression));
        ASSERT_EQ(Generalise({1}), glqce_OK);
        ASSERT_GE(List.Count(), 1);
        EXPECT_EQ(List.At(0).MSchicht->PaketExprError, c.Error) << c.Expression;
        EXPECT_EQ(List.At(0).MSchicht->PaketExprValue, c.Value) << c.Expression;
    }
    // Numbers of a field after the depth field, aggregated; MIN and MAX
    // start from the first value.
    Table->FreeAll();
    // Just the table is exchanged. The packet p belongs to the query and stays valid.
    MakeTable(false);
    Row({{"DEPTH", "1"}, {"PETRO", "mS"}, {"N", "2e40"}});
    Row({{"DEPTH", "2"}, {"PETRO", "mS"}, {"N", "3e40"}});
    // Three ways of attaching the function to the field name are accepted: "@", "<#...>" and "~".
    // The sum is 2 + 5 + 3 = 10. Values of 1e40 lie beyond the range of a float, so the
    // calculation has to stay in double.
    p->PaketResult()->SetResultExpression(QStringLiteral("$N@MIN$/1e40 + $N<#SUM>$/1e40 + $N~MAX$/1e40"));
    ASSERT_EQ(Generalise({1}), glqce_OK);
    EXPECT_FALSE(List.At(0).MSchicht->PaketExprError);
    EXPECT_DOUBLE_EQ(List.At(0).MSchicht->PaketExprValue, 10);
}

TEST_F(LayerQueryValues, CalculationsOverAClassOrAPacket)
{
    Layers({{"1", "mS"}, {"2", "G"}, {"3", "mS"}});
    auto* c = Query->Execute()->Calculations()->AddCalculation();
    c->SetBasisID(1);
    c->SetExpression(QStringLiteral("$%COUNT$"));
    // Over a class the two mS layers count together although G lies between them: one entry with
    // the value 2, not two with 1.
    ASSERT_EQ(Query->ExecuteCalculation(c->CalculationID(), *Table, List), glqce_OK);
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.At(0).MSchicht->PaketID, 1);
    EXPECT_EQ(List.At(0).MSchicht->PaketExprValue, 2);
    auto* g = Query->Execute()->Generalisations()->AddOperation();
    g->IDs()->AddID(1);
    c->SetCalculationBasis(qlc_paket);
    // With a packet as the basis, the calculation also needs the generalisation that forms the
    // packets. It counts both separate mS runs, so the value is 2 again.
    c->SetGeneralID(g->OperationID());
    List = TSVO_QSchichten();
    ASSERT_EQ(Query->ExecuteCalculation(c->CalculationID(), *Table, List), glqce_OK);
    EXPECT_EQ(List.At(0).MSchicht->PaketExprValue, 2);
    c->SetCalculationBasis(qlc_MultiClassification);
    List = TSVO_QSchichten();
    EXPECT_EQ(Query->ExecuteCalculation(c->CalculationID(), *Table, List), glqce_opid);
    EXPECT_EQ(Query->ExecuteCalculation(99, *Table, List), glqce_opid);
}

TEST_F(LayerQueryValues, GeothermalPartsAndIntervals)
{
    Layers({{"2", "mS"}, {"6", "G"}});
    auto* cls = Query->Execute()->Classifications()->AddOperation();
    cls->IDs()->AddIDs({1, 3});
    // The decimal sign in parameters is a comma: "2,0" is 2, as the value 20 from "$L$*10" shows
    // below.
    Query->FindLayer(1)->LayerResult()->SetResultParams(QStringLiteral("L=2,0"));
    Query->FindLayer(3)->LayerResult()->SetResultParams(QStringLiteral("L=1"));
    auto* geo = Query->Execute()->Geothermics()->AddGeothermic();
    geo->SetBasisID(cls->OperationID());
    geo->SetExpressionWithoutWater(QStringLiteral("$L$"));
    geo->SetExpressionWithWater(QStringLiteral("$L$*3"));
    geo->SetExpressionUnknownWater(QStringLiteral("$L$*10"));
    auto display = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
    // Layers: no groundwater level, one part per layer.
    ASSERT_EQ(Query->ExecuteGeothermic(geo->GeothermicID(), nullptr, *display, *Table, nullptr, false, 0, 0,
                                       false, List),
              glqce_OK);
    ASSERT_EQ(List.Count(), 2);
    // Without a groundwater level the expression for unknown water applies: 2 * 10 for the first
    // layer and 1 * 10 for the second.
    EXPECT_EQ(List.At(0).MSchicht->GeothermicValue, 20);
    EXPECT_EQ(List.At(1).MSchicht->GeothermicValue, 10);
    // With the level at 4 m the second layer splits: 2-4 dry, 4-6 wet.
    TQuarvoObjectLayerQueryInfo info = Query->QuarvoObjectInfo;
    info.HasGroundWaterLevel = true;
    info.GroundWaterLevel = 4;
    Query->SVQMain_InitLayerQueryExecute(info);
    List = TSVO_QSchichten();
    ASSERT_EQ(Query->ExecuteGeothermic(geo->GeothermicID(), nullptr, *display, *Table, nullptr, false, 0, 0,
                                       false, List),
              glqce_OK);
    ASSERT_EQ(List.Count(), 3);
    // The dry part uses the expression without water and gives L = 1; the part below 4 m uses the
    // one with water and gives 1 * 3.
    EXPECT_EQ(List.At(1).MSchicht->GeothermicValue, 1);
    EXPECT_EQ(List.At(2).MSchicht->GeothermicValue, 3);
    EXPECT_EQ(List.At(2).MSchicht->HG, 4);
    // Intervals 0-5 and 5-10 over parts down to 6 m: the second is half
    // covered and gets a value only when unknown layers are ignored.
    display->SetGeothermicDisplay(lqgtd_Intervalls);
    // The numbers are the lower ends of the intervals, and the first one starts at 0.
    display->SetIntervalls(QStringLiteral("5,10"));
    for (bool ignore : {false, true}) {
        display->SetIgnoreUnknownLayers(ignore);
        List = TSVO_QSchichten();
        ASSERT_EQ(Query->ExecuteGeothermic(geo->GeothermicID(), nullptr, *display, *Table, nullptr, false, 0,
                                           0, false, List),
                  glqce_OK);
        ASSERT_EQ(List.Count(), 2);
        EXPECT_FALSE(List.At(0).MSchicht->GeothermicValueError);
        // The interval value is a mean weighted by thickness: 2 m of 2, 2 m of 1 and 1 m of 3 make
        // 9 / 5 = 1.8.
        EXPECT_DOUBLE_EQ(List.At(0).MSchicht->GeothermicValue, (2 * 2 + 1 * 2 + 3 * 1) / 5.0);
        EXPECT_EQ(List.At(1).MSchicht->HG, 5);
        // The second interval asks for 5 to 10, but the parts end at 6, and so does the entry.
        EXPECT_EQ(List.At(1).MSchicht->LG, 6);
        EXPECT_FALSE(List.At(1).MSchicht->GeothermicValueError);
    }
}

// Status 2 without the operation or its classification, 6 when the display
// asks for intervals but names none.
TEST_F(LayerQueryValues, GeothermalStatusOfMissingPartsAndIntervals)
{
    Layers({{"2", "mS"}});
    auto* cls = Query->Execute()->Classifications()->AddOperation();
    cls->IDs()->AddID(1);
    auto* geo = Query->Execute()->Geothermics()->AddGeothermic();
    // A constant formula, so the cases depend on IDs and intervals alone and need no layer
    // parameters.
    geo->SetExpressionUnknownWater(QStringLiteral("1"));
    struct TCase {
        int Geothermic;
        int Basis;
        TLayerQueryGeothermicDisplay Display;
        const char* Intervals;
        TSVQ_ClassError Status;
    };
    // Built after both operations are added, because the cases read their IDs. "x,-1" holds no
    // usable depth and counts as naming no interval; 77 and 55 are IDs that do not exist.
    const TCase cases[] = {
        {geo->GeothermicID(), cls->OperationID(), lqgtd_Layers, "", glqce_OK},
        {geo->GeothermicID(), cls->OperationID(), lqgtd_Intervalls, "x,-1", glqce_params},
        {geo->GeothermicID(), cls->OperationID(), lqgtd_Intervalls, "1,2", glqce_OK},
        {geo->GeothermicID(), 77, lqgtd_Layers, "", glqce_opid},
        {55, cls->OperationID(), lqgtd_Layers, "", glqce_opid},
    };
    for (const TCase& c : cases) {
        geo->SetBasisID(quint16(c.Basis));
        auto display = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
        display->SetGeothermicDisplay(c.Display);
        display->SetIntervalls(QString::fromLatin1(c.Intervals));
        List = TSVO_QSchichten();
        EXPECT_EQ(Query->ExecuteGeothermic(c.Geothermic, nullptr, *display, *Table, nullptr, false, 0, 0,
                                           false, List),
                  c.Status)
            << c.Intervals << c.Basis;
    }
}

// Ten parts of 1.1 m cover an interval of 11 m within the tolerance.
TEST_F(LayerQueryValues, TenPartsOfOnePointOneMetresCoverElevenMetres)
{
    // The depths come from text, so the thicknesses are differences of rounded numbers and need
    // not add up to exactly 11. The temporary byte array lives until the end of the whole
    // statement, so its pointer is valid while Row copies the text.
    for (int i = 1; i <= 10; ++i)
        Row({{"DEPTH", QByteArray::number(1.1 * i).constData()}, {"PETRO", "mS"}});
    auto* cls = Query->Execute()->Classifications()->AddOperation();
    cls->IDs()->AddID(1);
    auto* geo = Query->Execute()->Geothermics()->AddGeothermic();
    geo->SetBasisID(cls->OperationID());
    geo->SetExpressionUnknownWater(QStringLiteral("2"));
    auto display = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
    display->SetGeothermicDisplay(lqgtd_SingleLog);
    // A single log has one value from 0 to the end depth, so the ten parts must cover all 11 m of
    // it.
    display->SetEndDepth(11);
    ASSERT_EQ(Query->ExecuteGeothermic(geo->GeothermicID(), nullptr, *display, *Table, nullptr, false, 0, 0,
                                       false, List),
              glqce_OK);
    ASSERT_EQ(List.Count(), 1);
    EXPECT_FALSE(List.At(0).MSchicht->GeothermicValueError);
    // Every part has the value 2, so the weighted mean is 2 as well, whatever the rounding of the
    // thicknesses does.
    EXPECT_DOUBLE_EQ(List.At(0).MSchicht->GeothermicValue, 2);
}

}  // namespace

namespace {

// Adds a result table for the runs that write rows, and prints each row as one text with its first
// ten cells separated by bars.
class LayerQueryRuns : public LayerQueryPackets {
protected:
    // Initialised after the base constructors have run, and so after the class registrations made
    // there.
    QuarvoPtr<TYClass_Table> Results = TY_Quarvo::CreateRoot<TYClass_Table>();
    QStringList RowTexts() const
    {
        QStringList out;
        for (int i = 0; i < Results->RecordCount(); ++i) {
            QStringList cells;
            for (int k = 0; k <= 9; ++k)
                cells << Results->FindRecord(i)->GetValue(k);
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(LayerQueryRuns, ResultRowsOfClassificationsAndCalculations)
{
    Layers({{"1", "mS"}, {"2.5", "G"}});
    // Overlaps with classes 1 and 3, so both rows of the table match two classes of the operation.
    AddLayer("$1: OR $3:", 9);  // a second class of sand and gravel
    auto* op = Query->Execute()->Classifications()->AddOperation();
    op->IDs()->AddIDs({1, 3, 9});
    bool notUnique = false;
    EXPECT_TRUE(Query->SVQMain_CalcOperationLayer(glqo_class, *Table, op->OperationID(),
                                                  QStringLiteral("PRJ001"), 7, *Results, 0, notUnique));
    // The flag reports that some layer matched more than one class. The row still names a single
    // class, 1 or 3 and not 9, and its last cell repeats the flag as 1.
    EXPECT_TRUE(notUnique);
    EXPECT_EQ(RowTexts(), (QStringList{"PRJ001|0|1|7|0.0000|1.0000|1.0000|1||1",
                                       "PRJ001|0|2|7|1.0000|2.5000|1.5000|3||1"}));
    auto* c = Query->Execute()->Calculations()->AddCalculation();
    c->SetBasisID(1);
    c->SetExpression(QStringLiteral("$%COUNT$"));
    Results->FreeAll();
    Results = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_TRUE(Query->SVQMain_CalcOperationLayer(glqo_calculation, *Table, c->CalculationID(),
                                                  QStringLiteral("P"), 1, *Results, 0, notUnique));
    // A calculation belongs to no depth, so the three depth cells are empty; the class ID 1 and
    // the value 1.0000 follow.
    EXPECT_EQ(RowTexts(), QStringList{"P|0|1|1||||1|1.0000|0"});
    // A geothermal operation writes no result rows, and this is told by false, not by an empty
    // table.
    EXPECT_FALSE(Query->SVQMain_CalcOperationLayer(glqo_geothermic, *Table, 1, QStringLiteral("P"), 1,
                                                   *Results, 0, notUnique));
    auto descriptions = TY_Quarvo::CreateRoot<TYClass_Table>();
    Query->GetResultDescriptions(glqo_class, op->OperationID(), 7, *descriptions);
    // One description per class of the operation, in its order, with the ID in cell 1: 1, 3 and 9.
    EXPECT_EQ(descriptions->RecordCount(), 3);
    EXPECT_EQ(descriptions->FindRecord(2)->GetValue(1), QStringLiteral("9"));
}

// A classification writes a row per sub-layer unless option bit 2 says no;
// a sub-layer without depths of its own has no thickness.
TEST_F(LayerQueryRuns, SubLayerRowsUnlessOptionBitTwo)
{
    // The constructor has already made a plain table, which has no fields for sub-layers, so it is
    // replaced.
    Table->FreeAll();
    MakeTable(true);
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "2"}, {"PETRO", "mS"}});
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "1"}, {"PETRO", "G"}});
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"DEPTHFROM", ""}, {"DEPTHTO", ""}, {"PETRO", "mS"}});
    auto* op = Query->Execute()->Classifications()->AddOperation();
    op->IDs()->AddIDs({1, 3});
    // Starts as true to show that the run sets the flag in both directions and does not just raise
    // it.
    bool notUnique = true;
    EXPECT_TRUE(Query->SVQMain_CalcOperationLayer(glqo_class, *Table, op->OperationID(), QStringLiteral("P"),
                                                  2, *Results, 0, notUnique));
    EXPECT_FALSE(notUnique);
    // The third row takes the depths 0 to 2 of its main layer, but its thickness cell stays empty.
    // Otherwise adding up the thicknesses would count the main layer's 2 m twice.
    EXPECT_EQ(RowTexts(), (QStringList{"P|0|1|2|0.0000|2.0000|2.0000|1||0",
                                       "P|0|2|2|0.0000|1.0000|1.0000|3||0", "P|0|3|2|0.0000|2.0000||1||0"}));
    Results = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_TRUE(Query->SVQMain_CalcOperationLayer(glqo_class, *Table, op->OperationID(), QStringLiteral("P"),
                                                  2, *Results, 2, notUnique));
    EXPECT_EQ(RowTexts(), QStringList{"P|0|1|2|0.0000|2.0000|2.0000|1||0"});
}

// Entries are added one by one, and MakeResultSign then sets their quantity codes from the final
// number. It has to come last, because the codes of all entries change with that number: one entry
// has code 1, two have 3 and 3.
TEST_F(LayerQueryRuns, SignCodesFollowTheNumberOfEntries)
{
    // The last two lists are equal: with five entries just four remain, all with code 4.
    const std::vector<std::vector<int>> expected = {{1}, {3, 3}, {3, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4}};
    for (size_t n = 1; n <= 5; ++n) {
        TLayerSign sign;
        ClearLayerSign(sign);
        for (size_t i = 0; i < n; ++i)
            TSVO_QSSchicht::AddOneStyle(sign, qint32(10 + i), 0, 0);
        TSVO_QSSchicht::MakeResultSign(sign);
        // Stops before the loop reads entries that do not exist.
        ASSERT_EQ(size_t(sign.MainSignsC), expected[n - 1].size());
        for (size_t i = 0; i < expected[n - 1].size(); ++i)
            EXPECT_EQ(sign.MainSigns[i].Quantity, expected[n - 1][i]) << n;
    }
}

TEST_F(LayerQueryRuns, PreviewAndSyntaxCheck)
{
    Table->FreeAll();
    MakeTable(true);
    // The pointer is used again after two more rows are appended, so the table must not move its
    // records.
    TYClass_Record* main =
        Row({{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "2"}, {"PETRO", "mS"}});
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "1"}, {"DEPTHFROM", "0"}, {"DEPTHTO", "1"}, {"PETRO", "G"}});
    Row({{"LAYERID", "1"}, {"LAYERCNTR", "2"}, {"DEPTHFROM", "1"}, {"DEPTHTO", "2"}, {"PETRO", "fS"}});
    auto* op = Query->Execute()->Classifications()->AddOperation();
    op->SetOperationName(QStringLiteral("LOCDEPTN"));
    // Just 0 is listed, and the preview still finds class 1, so 0 does not name a class here but
    // opens the operation to the classes the query defines.
    op->IDs()->AddID(0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("preview.YLQ"));
    // The cache works from the file, so definitions and operation must be complete before this
    // point; later changes to Query would not reach it.
    Query->SaveQuarvoClassToFile(file);
    TSVQ_LayerQueries cache(dir.path(), dir.path());
    // The lookup is set on the loaded query, as the file cannot supply it. The preview below takes
    // the same file name and must get this very instance from the cache.
    cache.LoadLayerQuery(file)->DictionaryLookup = &Lookup;
    QString signTable;
    TLayerSign sign;
    QStringList text;
    ASSERT_TRUE(cache.SVQMain_LayerQueryPreview(file, op->OperationID(), Query->QuarvoObjectInfo, *Table,
                                                *main, signTable, sign, text));
    EXPECT_EQ(sign.MainSignsC, 1);
    // The class found is written behind the record's fields.
    const int fields = Table->TableStructure()->FieldDefs()->Count();
    // The position equals the number of fields, so it is the first one behind the table's own: the
    // class ID comes there, and the class name "L" in the next.
    EXPECT_EQ(main->GetValue(fields), QStringLiteral("1"));
    EXPECT_EQ(main->GetValue(fields + 1), QStringLiteral("L"));
    EXPECT_EQ(text.filter(QStringLiteral("0001: ")).size(), 2);  // class 1 and clause 1 of the main layer
    // Each sub-layer has two headings in the text. The next checks show the same for the second
    // one and none for a third.
    EXPECT_EQ(text.filter(GetResString(2660) + QStringLiteral(" 1 (")).size(), 2);
    EXPECT_EQ(text.filter(GetResString(2660) + QStringLiteral(" 2 (")).size(), 2);
    EXPECT_EQ(text.filter(GetResString(2660) + QStringLiteral(" 3")).size(), 0);
    EXPECT_TRUE(text.contains(QString(120, u'-')));
    // With an unknown operation the call fails, although file and record are the same as before.
    EXPECT_FALSE(cache.SVQMain_LayerQueryPreview(file, 42, Query->QuarvoObjectInfo, *Table, *main, signTable,
                                                 sign, text));

    // No syntax class of the type: an empty text.
    EXPECT_EQ(cache.SVQMain_CheckSchichtSyntaxGLS(Query->QuarvoObjectInfo, *Table, *main), QString());
}

}  // namespace

namespace {

// The result parameters of a layer picture, positions 0 to 7.
QString PictureParams(const TSVO_LayerPic& Picture)
{
    // A picture without parameters, or with something other than a record, prints as "-", which
    // differs from a record whose cells are all empty.
    const auto* params = dynamic_cast<const TYClass_Record*>(Picture.GLQParams.get());
    if (!params) return QStringLiteral("-");
    QStringList cells;
    for (int i = 0; i <= 7; ++i)
        cells << params->GetValue(i);
    return cells.join(u'|');
}

// Gives the range and the first sign, such as "0.5-1:11". A picture without a sign ends in 0, so
// the text alone does not tell it from a sign with index 0.
QString PictureRange(const TSVO_LayerPic& Picture)
{
    return QStringLiteral("%1-%2:%3")
        .arg(Picture.HG)
        .arg(Picture.LG)
        .arg(Picture.FillSign.MainSignsC > 0 ? Picture.FillSign.MainSigns[0].Index : 0);
}

// The signs of the logs: one picture per item over the part of the range it
// covers, with the class values behind the record's fields.
TEST_F(LayerQueryRuns, ClassificationSignsOverARange)
{
    Layers({{"1", "mS"}, {"2.5", "G"}, {"4", "fS"}});
    Query->FindLayer(1)->LayerSign()->SetVectorSign(QStringLiteral("GEOSIGN"), 11, 0x0000FF, 0xFFFFFF, 0);
    Query->FindLayer(3)->LayerSign()->SetVectorSign(QStringLiteral("GEOSIGN"), 13, 0x00FF00, 0xFFFFFF, 0);
    auto* op = Query->Execute()->Classifications()->AddOperation();
    op->IDs()->AddIDs({1, 3});
    struct TCase {
        bool WholeLayer;
        QStringList Pictures;
    };
    // The range is 0.5 to 3. Without whole layers, the first and last are cut to it; with them,
    // they keep 0-1 and 2.5-4. The fS layer has no class in the operation and gets a picture
    // without a sign.
    const TCase cases[] = {
        {false, {"0.5-1:11", "1-2.5:13", "2.5-3:0"}},
        {true, {"0-1:11", "1-2.5:13", "2.5-4:0"}},
    };
    for (const TCase& c : cases) {
        TSVO_LayerPics pictures;
        ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_class, *Table, 0.5, 3, c.WholeLayer,
                                                        op->OperationID(), nullptr, nullptr, &pictures),
                  glqce_OK);
        QStringList ranges;
        for (const TSVO_LayerPic* p : pictures) {
            ranges << PictureRange(*p);
            EXPECT_FALSE(p->GLQParams);
        }
        EXPECT_EQ(ranges, c.Pictures) << c.WholeLayer;
    }
    const int fields = Table->TableStructure()->FieldDefs()->Count();
    // The second row is G, class 3. The value is written into the table itself, so it is still
    // there after the pictures are gone.
    EXPECT_EQ(Table->FindRecord(1)->GetValue(fields), QStringLiteral("3"));
    EXPECT_EQ(Table->FindRecord(2)->GetValue(fields), QString());
    // Without a picture list only the values; a calculation has no signs.
    Table->FindRecord(1)->SetValue(fields, QString());
    // The cell was emptied just before, so finding the 3 again proves that this run wrote it
    // without a picture list.
    EXPECT_EQ(Query->SVQMain_CalcClassificationSign(glqo_class, *Table, 0, 10, true, op->OperationID(),
                                                    nullptr, nullptr, nullptr),
              glqce_OK);
    EXPECT_EQ(Table->FindRecord(1)->GetValue(fields), QStringLiteral("3"));
    TSVO_LayerPics pictures;
    EXPECT_EQ(Query->SVQMain_CalcClassificationSign(glqo_calculation, *Table, 0, 10, true, 1, nullptr,
                                                    nullptr, &pictures),
              glqce_opid);
    EXPECT_EQ(Query->SVQMain_CalcClassificationSign(glqo_class, *Table, 0, 10, true, 99, nullptr, nullptr,
                                                    &pictures),
              glqce_opid);
    // A run whose evaluation failed on some layer draws nothing.
    AddClause("mS")->SetClauselField(QStringLiteral("NOFIELD"));
    auto* broken = AddLayer("");
    // The fixture already has four clauses, so the one on the missing field is number 5.
    broken->SetLayerDef(QStringLiteral("$5:"));
    auto* failing = Query->Execute()->Classifications()->AddOperation();
    failing->IDs()->AddIDs({1, broken->LayerID()});
    EXPECT_EQ(Query->SVQMain_CalcClassificationSign(glqo_class, *Table, 0, 10, true, failing->OperationID(),
                                                    nullptr, nullptr, &pictures),
              glqce_calc);
    // Class 1 would have a sign to draw, but one failing class is enough to suppress all pictures.
    // The calls with invalid operations before added nothing to this list either.
    EXPECT_EQ(pictures.Count(), 0);
}

// Packets and sequences carry their values: ID, name, value, depths, their
// elevations and the thickness; an unassigned stretch only its depths.
TEST_F(LayerQueryRuns, PacketAndSequencePicturesCarryTheirValues)
{
    Layers({{"2", "mS"}, {"2.4", "G"}, {"4", "mS"}});
    TQuarvoObjectLayerQueryInfo info = Query->QuarvoObjectInfo;
    // Elevations are counted down from here: a depth of 2 lies at 98 and one of 2.4 at 97.6.
    info.BoreholeElevation = 100;
    Query->SVQMain_InitLayerQueryExecute(info);
    Paket(1)->PaketSign()->SetVectorSign(QStringLiteral("GEOSIGN"), 30, 0, 0, 0);
    Paket(1)->PaketResult()->SetResultExpression(QStringLiteral("$%COUNT$*1.5"));
    auto* g = Query->Execute()->Generalisations()->AddOperation();
    g->IDs()->AddID(1);
    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_general, *Table, 0, 4, true, g->OperationID(),
                                                    nullptr, nullptr, &pictures),
              glqce_OK);
    ASSERT_EQ(pictures.Count(), 3);
    EXPECT_EQ(PictureRange(*pictures.At(0)), QStringLiteral("0-2:30"));
    // The first run has one layer, so the value is 1 * 1.5. Values carry four decimals, depths,
    // elevations and thickness two.
    EXPECT_EQ(PictureParams(*pictures.At(0)), QStringLiteral("1|mS|1.5000|0.00|2.00|100.00|98.00|2.00"));
    EXPECT_EQ(PictureRange(*pictures.At(1)), QStringLiteral("2-2.4:0"));
    EXPECT_EQ(PictureParams(*pictures.At(1)), QStringLiteral("|||2.00|2.40|98.00|97.60|0.40"));
    EXPECT_EQ(pictures.At(1)->FillSign.MainSignsC, 0);

    auto* f = Query->Definitions()->Folgen()->AddFolge();
    f->SetFolgeName(QStringLiteral("mS-G"));
    // Sequence of packets 1 and 3. It fits from 0 to 2.4, and the second mS layer remains as an
    // unassigned stretch.
    f->PaketList()->AddIDs({1, 3});
    f->FolgeSign()->SetVectorSign(QStringLiteral("GEOSIGN"), 40, 0, 0, 0);
    auto* pt = Query->Execute()->ProfileTypes()->AddOperation();
    pt->IDs()->AddID(f->FolgeID());
    TSVO_LayerPics sequences;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_abfolge, *Table, 0, 4, true, pt->OperationID(),
                                                    nullptr, nullptr, &sequences),
              glqce_OK);
    ASSERT_EQ(sequences.Count(), 2);
    EXPECT_EQ(PictureRange(*sequences.At(0)), QStringLiteral("0-2.4:40"));
    // A sequence has no result formula here, so the value cell between name and depths is empty.
    EXPECT_EQ(PictureParams(*sequences.At(0)), QStringLiteral("1|mS-G||0.00|2.40|100.00|97.60|2.40"));
    EXPECT_EQ(PictureRange(*sequences.At(1)), QStringLiteral("2.4-4:0"));
}

// The input values of the analyses fill the names the layer parameters
// leave; without them the formula does not calculate.
class FakeInputValues : public IQuarvoInputPropertiesValues {
public:
    // Copies the formula first, so names it does not know remain in the result. The layer
    // parameters are filled in beforehand: "$L$*LAMBDA" arrives with L = 1 as a product that
    // becomes 1*3.
    void ReplaceFormelParams(const QString& Formula, QString& Result) const override
    {
        Result = Formula;
        Result.replace(QStringLiteral("LAMBDA"), QStringLiteral("3"));
    }
};

TEST_F(LayerQueryRuns, GeothermalPicturesTakeTheLegendSignOfTheirValue)
{
    Layers({{"2", "mS"}, {"5", "G"}, {"6", "fS"}});
    auto* cls = Query->Execute()->Classifications()->AddOperation();
    cls->IDs()->AddIDs({1, 3});
    Query->FindLayer(1)->LayerResult()->SetResultParams(QStringLiteral("L=1"));
    Query->FindLayer(3)->LayerResult()->SetResultParams(QStringLiteral("L=2,5"));
    auto* geo = Query->Execute()->Geothermics()->AddGeothermic();
    geo->SetBasisID(cls->OperationID());
    geo->SetExpressionUnknownWater(QStringLiteral("$L$*LAMBDA"));
    TYClass_RangeLegendItem* low = geo->Legend()->AddItem();
    low->SetMinState(trltc_Equal);
    low->SetMinValue(0);
    // The two ranges meet at 5, and the states mark whether a limit belongs to the range. The
    // values used below are 3 and 7.5, which lie clear of that limit.
    low->SetMaxState(trltc_notEqual);
    low->SetMaxValue(5);
    low->Sign()->SetVectorSign(QStringLiteral("LIB"), 21, 0, 0, 0);
    TYClass_RangeLegendItem* high = geo->Legend()->AddItem();
    high->SetMinState(trltc_Equal);
    high->SetMinValue(5);
    high->SetMaxState(trltc_Equal);
    high->SetMaxValue(10);
    high->Sign()->SetVectorSign(QStringLiteral("LIB"), 22, 0, 0, 0);
    const FakeInputValues values;
    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_geothermic, *Table, 0, 6, true, geo->GeothermicID(),
                                                    &values, nullptr, &pictures),
              glqce_OK);
    ASSERT_EQ(pictures.Count(), 3);
    EXPECT_EQ(PictureRange(*pictures.At(0)), QStringLiteral("0-2:21"));
    // No class ID or name is given for a geothermal part. Without a borehole elevation the surface
    // is 0, so a depth of 2 lies at -2.
    EXPECT_EQ(PictureParams(*pictures.At(0)), QStringLiteral("||3.0000|0.00|2.00|0.00|-2.00|2.00"));
    EXPECT_EQ(PictureRange(*pictures.At(1)), QStringLiteral("2-5:22"));
    // fS has no class of the classification: no value, no sign.
    EXPECT_EQ(PictureRange(*pictures.At(2)), QStringLiteral("5-6:0"));
    EXPECT_EQ(PictureParams(*pictures.At(2)), QStringLiteral("|||5.00|6.00|-5.00|-6.00|1.00"));
    // The sum per part when the display asks for it.
    auto display = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryGeothermic>();
    display->SetGeothermicText(lqgtv_sum);
    TSVO_LayerPics sums;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_geothermic, *Table, 0, 6, true, geo->GeothermicID(),
                                                    &values, display.get(), &sums),
              glqce_OK);
    // The sum is the specific value times the thickness: 2.5 * 3 = 7.5 over 3 m gives 22.5. That
    // lies outside both legend ranges, so the sign can come just from the 7.5.
    EXPECT_EQ(PictureParams(*sums.At(1)).section(u'|', 2, 2), QStringLiteral("22.5000"));
    EXPECT_EQ(PictureRange(*sums.At(1)), QStringLiteral("2-5:22"));  // the sign by the specific value
    // Without input values the name stays and nothing calculates.
    TSVO_LayerPics without;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_geothermic, *Table, 0, 6, true, geo->GeothermicID(),
                                                    nullptr, nullptr, &without),
              glqce_OK);
    // The run still ends with glqce_OK and draws its parts; a formula that cannot be calculated
    // shows just in the missing sign.
    for (const TSVO_LayerPic* p : without)
        EXPECT_EQ(p->FillSign.MainSignsC, 0);
}

// The analyses' own value sets fill the names: a parameter of the set, in
// any letter case, takes the value's current number.
TEST_F(LayerQueryRuns, GeothermalFormulasCalculateWithTheValueSetsParameters)
{
    Layers({{"2", "mS"}});
    auto* cls = Query->Execute()->Classifications()->AddOperation();
    cls->IDs()->AddID(1);
    Query->FindLayer(1)->LayerResult()->SetResultParams(QStringLiteral("L=2"));
    auto* geo = Query->Execute()->Geothermics()->AddGeothermic();
    geo->SetBasisID(cls->OperationID());
    // The parameter is written in lower case and between dollar signs, while the definition below
    // names it "LAMBDA".
    geo->SetExpressionUnknownWater(QStringLiteral("$L$*$lambda$"));
    auto definitions = TY_Quarvo::CreateRoot<TYClass_InputProperties>();
    TYClass_InputProperty* lambda = definitions->AddProperty();
    lambda->SetMacroName(QStringLiteral("LAMBDA"));
    lambda->NumericDefinitions()->SetDecimals(2);
    lambda->NumericDefinitions()->SetDefaultValue(1.25);
    auto values = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
    // Creates the values from the definitions, so the property with its name and default must be
    // complete by now. The first run then uses the default: 2 * 1.25 = 2.5.
    values->PrepareFromConfig(definitions.get(), nullptr, {}, QString());
    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_geothermic, *Table, 0, 2, true, geo->GeothermicID(),
                                                    values.get(), nullptr, &pictures),
              glqce_OK);
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_EQ(PictureParams(*pictures.At(0)).section(u'|', 2, 2), QStringLiteral("2.5000"));
    // The same value set is passed again after the change, and the second run gives 2 * 2 = 4, so
    // the number is read anew for each run.
    values->ValueAt(0)->SetInputValue(QStringLiteral("2"));
    TSVO_LayerPics changed;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(glqo_geothermic, *Table, 0, 2, true, geo->GeothermicID(),
                                                    values.get(), nullptr, &changed),
              glqce_OK);
    EXPECT_EQ(PictureParams(*changed.At(0)).section(u'|', 2, 2), QStringLiteral("4.0000"));
}

TEST_F(LayerQueryRuns, GeothermicLegendBecomesADictionary)
{
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // Makes the local registration the global one, which is where the new dictionary will be
    // looked up. It is declared after the registration and so ends before it.
    const TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*> installed{
        QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration, registration.get()};
    auto* geo = Query->Execute()->Geothermics()->AddGeothermic();
    for (quint16 sign : {quint16(21), quint16(22)})
        geo->Legend()->AddItem()->Sign()->SetVectorSign(QStringLiteral("LIB"), sign, 0x0000FF, 0x00FF00, 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("legend.YLQ"));
    // Saved after the legend is filled, because the cache builds the dictionary from the file and
    // not from this query.
    Query->SaveQuarvoClassToFile(file);
    TSVQ_LayerQueries cache(dir.path(), dir.path());
    // An ID without a geothermal operation gives no dictionary, and neither does a file that does
    // not exist, as the last check shows.
    EXPECT_EQ(cache.GeothermicLegendToDictionary(file, QStringLiteral("%IMDBWLF"), 7), nullptr);
    ASSERT_NE(cache.GeothermicLegendToDictionary(file, QStringLiteral("%IMDBWLF"), geo->GeothermicID()),
              nullptr);
    TYClass_Dictionary* dic = registration->LoadedDictionary(QStringLiteral("%IMDBWLF"));
    ASSERT_NE(dic, nullptr);
    ASSERT_EQ(dic->Codes()->Count(), 2);
    const TYClass_DictionaryCode* second = dic->Codes()->CodeAt(1);
    // The code is the position in the legend, counted from 1 and stored as text, so the item at
    // index 1 has the code "2" and carries the sign and back colour of the second legend entry.
    EXPECT_EQ(second->Code(), QStringLiteral("2"));
    ASSERT_NE(second->DefaultCodeDef(), nullptr);
    EXPECT_EQ(second->DefaultCodeDef()->Sign()->Sign1(), 22);
    EXPECT_EQ(second->DefaultCodeDef()->Sign()->BackColor(), 0x00FF00u);
    EXPECT_EQ(cache.GeothermicLegendToDictionary(file + QStringLiteral("x"), QStringLiteral("%IMDBDIS"), 1),
              nullptr);
}

}  // namespace
