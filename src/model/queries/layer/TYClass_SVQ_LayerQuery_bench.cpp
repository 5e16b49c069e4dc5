// The classification of 500 boreholes of 40 layers (a quarter with two
// sub-layers) by 20 layer classes over 10 clauses and 5 variables: the
// prepared formulas (parsed once per run) against the textual reference
// (every token's text written into every formula) on the same inputs in the
// same run, with the decisions checked equal. Prints ns per layer and class
// and the ratio.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// The comma expression runs the allocator setup for its effect while this file's statics are
// initialised, so it is done before the first statement of main. The value is always true, and
// main reads it only to mark it as used.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Each table gets 40 layer rows, and the 10 layers whose number divides by 4 add two sub-layer
// rows each, which makes 60 rows per borehole and 30,000 over the 500.
constexpr int BenchBoreholes = 500;
constexpr int BenchLayers = 40;
constexpr int BenchClasses = 20;
// One list serves as dictionary codes, clause names and clause definitions. Its ten entries are
// tied to the ranges code(0, 9) in BenchTable and clause(1, 10) in BenchQuery, so a longer or
// shorter list needs both changed.
const char* const BenchCodes[] = {"mS", "fS", "gS", "G", "U", "T", "u", "t", "s", "g"};
// These names become the table fields 5 to 9 and the macros of the formulas. Their count of five
// is repeated in the row loop and in variable(0, 4).
const char* const BenchVariables[] = {"N1", "N2", "N3", "N4", "N5"};

// Builds one borehole with its own structure. The fields are written by index further down, so the
// order of the AddField calls is part of the contract: 0 and 1 identify the row, 2 and 3 are the
// depths, 4 is PETRO, 5 to 9 are N1 to N5.
QuarvoPtr<TYClass_Table> BenchTable(std::mt19937& Random)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_TableStructure* s = table->TableStructure();
    s->Description()->SetTab_Type(2);
    s->Description()->SetLayerHasComponents(true);
    TYClass_FieldDefs* f = s->GetFieldDefs();
    for (const char* n : {"LAYERID", "LAYERCNTR"})
        f->AddField(QString::fromLatin1(n), QStringLiteral("N"), 4, 0);
    for (const char* n : {"DEPTHFROM", "DEPTHTO"})
        f->AddField(QString::fromLatin1(n), QStringLiteral("N"), 10, 2);
    f->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 80, 0);
    // Index 4 is PETRO because four fields were added before it. The name given here must equal
    // the descriptor of the dictionary that main creates.
    f->Field(4)->SetField_Dic(QStringLiteral("S3PETRO"));
    for (const char* v : BenchVariables)
        f->AddField(QString::fromLatin1(v), QStringLiteral("N"), 10, 2);
    std::uniform_int_distribution<int> code(0, 9), value(0, 100);
    auto row = [&](int Layer, int Counter, double Top, double Bottom) {
        TYClass_Record* r = table->AppendRecord();
        // The record is already appended when the count is read, so the IDs start at 1.
        r->RecordID = table->RecordCount();
        r->SetValue(0, QString::number(Layer));
        r->SetValue(1, QString::number(Counter));
        r->SetValue(2, QString::number(Top));
        r->SetValue(3, QString::number(Bottom));
        // Gives texts such as "mS(fS),G", whose brackets and comma are among the delimiters main
        // sets on the dictionary.
        r->SetValue(4, QString::fromLatin1(BenchCodes[code(Random)]) + QLatin1Char('(') +
                           QString::fromLatin1(BenchCodes[code(Random)]) + QStringLiteral("),") +
                           QString::fromLatin1(BenchCodes[code(Random)]));
        // Two separate draws: the first decides whether the field is filled, the second gives its
        // value. A first draw of 0 to 10 leaves the field unset, about one in nine; a first draw
        // of 11 followed by 57 stores 5.7.
        for (int v = 0; v < 5; ++v)
            if (value(Random) > 10) r->SetValue(5 + v, QString::number(value(Random) / 10.0));
    };
    for (int l = 1; l <= BenchLayers; ++l) {
        row(l, 0, l - 1, l);
        // Counter 0 is the layer itself, 1 and 2 are its upper and lower half. Layer 4 gives the
        // rows 3 to 4, 3 to 3.5 and 3.5 to 4.
        if (l % 4 == 0) {
            row(l, 1, l - 1, l - 0.5);
            row(l, 2, l - 0.5, l);
        }
    }
    return table;
}

// Clauses come first because the class formulas refer to them by number. The references $1: to
// $10: rely on a new query numbering its ten clauses from 1 in the order they are added.
QuarvoPtr<TYClass_SVQ_LayerQuery> BenchQuery(std::mt19937& Random)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    q->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
    for (const char* c : BenchCodes) {
        auto* clause = q->Definitions()->Clausels()->AddClausel();
        clause->SetClauselName(QString::fromLatin1(c));
        clause->SetClauselField(QStringLiteral("PETRO"));
        clause->ClauselDef()->SetSingleDef(QString::fromLatin1(c));
    }
    std::uniform_int_distribution<int> clause(1, 10), variable(0, 4), limit(1, 9);
    auto* op = q->Execute()->Classifications()->AddOperation();
    for (int i = 0; i < BenchClasses; ++i) {
        auto* l = q->Definitions()->Layers()->AddLayer();
        l->SetLayerName(QStringLiteral("Class %1").arg(i));
        // Of the two percent signs in "%%3" only the second starts a place marker, so the first
        // stays as part of the macro. The draws 3, 7, N2 and 5 give "$3: AND NOT $7: AND $%N2$ >
        // 5".
        l->SetLayerDef(QStringLiteral("$%1: AND NOT $%2: AND $%%3$ > %4")
                           .arg(clause(Random))
                           .arg(clause(Random))
                           .arg(QString::fromLatin1(BenchVariables[variable(Random)]))
                           .arg(limit(Random)));
        // Both names are filled in by one arg call, for example "$%N1$ * 2 + $%N4$".
        l->LayerResult()->SetResultExpression(
            QStringLiteral("$%%1$ * 2 + $%%2$")
                .arg(QString::fromLatin1(BenchVariables[variable(Random)]),
                     QString::fromLatin1(BenchVariables[variable(Random)])));
        // A class takes part in the classification only through its ID in this list.
        op->IDs()->AddID(l->LayerID());
    }
    return q;
}

// What one class decided for one layer. The defaulted comparison is exact, with no tolerance on
// Value, so a last-digit difference between the two evaluations counts as unequal, and a NaN does
// not even equal itself.
struct TBenchDecision {
    bool True, Err, ExprErr;
    double Value;
    bool operator==(const TBenchDecision&) const = default;
};

// Returns the nanoseconds for all tables and appends the decisions in a fixed order: table, layer,
// then its sub-layers, each by class. Both runs must keep that order, since main compares the
// vectors position by position. Copying the decisions is inside the timed span for both modes.
double BenchRun(TYClass_SVQ_LayerQuery& Query, const std::vector<QuarvoPtr<TYClass_Table>>& Tables,
                bool Textual, std::vector<TBenchDecision>& Decisions)
{
    Query.UseTextualEvaluation = Textual;
    const int op = Query.Execute()->Classifications()->OperationAt(0)->OperationID();
    const auto start = std::chrono::steady_clock::now();
    for (const auto& table : Tables) {
        // A fresh result list per table keeps the decisions of one borehole from being collected
        // again with the next.
        TSVO_QSchichten list;
        Query.ClassifyLayerTable(op, *table, nullptr, false, 0, 0, false, list);
        auto keep = [&](const TSVO_QSSchicht& S) {
            for (int i = 0; i < S.CalcLay->CalculatedLayers.Count(); ++i) {
                const TSVQ_CalculatedSingleLayer* c = S.CalcLay->CalculatedLayers.At(i);
                Decisions.push_back({c->LayerTrue, c->LayerErr, c->ExprErr, c->ExprValue});
            }
        };
        for (const auto& item : list.Schichten) {
            keep(*item->MSchicht);
            for (const auto& sub : item->SubSchichten)
                keep(*sub);
        }
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    (void)gAllocatorTuned;
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    RegisterQuarvoCoreClasses();

    auto petro = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    petro->Description()->SetDescriptor(QStringLiteral("S3PETRO"));
    petro->Description()->SetDelimiters(QStringLiteral(",-()"));
    for (const char* c : BenchCodes) {
        auto* code = petro->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(QString::fromLatin1(c));
        code->SetDefaultLong(QString::fromLatin1(c));
    }
    petro->REFRESH_CodesRuntimes();
    // The lookup gets a plain pointer, and the query below gets the lookup's address. The
    // declaration order dictionary, lookup, query lets the query be destroyed first.
    TDictionaryListLookup lookup;
    lookup.Add(petro.get());

    // The fixed seed repeats the same draws on each run of the program. The query draws before the
    // tables, so an added draw in BenchQuery changes the table contents too.
    std::mt19937 random(64);
    auto query = BenchQuery(random);
    query->DictionaryLookup = &lookup;
    TQuarvoObjectLayerQueryInfo info;
    info.ObjectDescriptor = QStringLiteral("BOHRUNG");
    info.OnTranslateRecordData = [](const QString& Macro, int, const QString&, const TYClass_Record* Record,
                                    const TYClass_TableStructure* Structure,
                                    const TLTO_CalculatedLocTypeVars&, TQuarvoFieldType& Type, const QString&,
                                    TSVO_TransOpts) {
        Type = quarft_Double;
        // Strips the leading "$%" and the closing "$": "$%N3$" has 5 characters, so mid(2, 2)
        // gives "N3". A missing record or an unknown field answers with an empty string, still
        // typed as double.
        const int f = Structure->FieldDefs()->FindFieldIndex(Macro.mid(2, Macro.size() - 3));
        return Record && f >= 0 ? Record->GetValue(f) : QString();
    };
    // Comes after the dictionary lookup and the callback are set, and stays outside the measured
    // time.
    query->SVQMain_InitLayerQueryExecute(info);
    std::vector<QuarvoPtr<TYClass_Table>> tables;
    for (int b = 0; b < BenchBoreholes; ++b)
        tables.push_back(BenchTable(random));

    std::vector<TBenchDecision> textual, prepared;
    const double textualNs = BenchRun(*query, tables, true, textual);
    const double preparedNs = BenchRun(*query, tables, false, prepared);
    // Vector equality covers the number of decisions as well as their contents.
    const bool equal = textual == prepared;
    const double decisions = double(textual.size());
    std::printf("layer classification, %d boreholes x %d layers x %d classes (%zu decisions)\n",
                BenchBoreholes, BenchLayers, BenchClasses, textual.size());
    std::printf("  textual reference: %9.1f ns per layer and class\n", textualNs / decisions);
    std::printf("  prepared formulas: %9.1f ns per layer and class\n", preparedNs / decisions);
    std::printf("  ratio textual / prepared: %.2f; decisions equal: %s\n", textualNs / preparedNs,
                equal ? "yes" : "NO");
    // A difference fails the process, so a good ratio cannot hide a wrong result.
    return equal ? 0 : 1;
}
