// The classification of a borehole's layers: the layer table read into the
// evaluation list (main layers with their sub-layers), the parameters of
// the layer definitions evaluated on one layer (clauses on the coded
// descriptions, variables through the object's translation), and each
// layer classification decided with its search, groundwater and sub-layer
// rules. The definitions are decided as text through the formula evaluator.
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// Text put in for a numeric token without a value. The decision rests on FNullTokens, not on
// finding this word again.
constexpr QStringView kNumericNull = u"NumericNULL";

// The names of the depth groups of an object type: the top, the bottom and
// the thickness variables ("%" + name), with the depth fields.
struct TSVQDepthNames {
    QStringList Top{QStringLiteral("DEPTHFROM")};
    QStringList Bottom{QStringLiteral("DEPTHTO")};
    QStringList Thickness;
};

TSVQDepthNames SVQDepthNames(const QString& ObjectTypeDesc)
{
    TSVQDepthNames names;
    const TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    const TYClass_ObjectTypeVars* vars = defs ? defs->FindObjectTypeVars(ObjectTypeDesc) : nullptr;
    for (int i = 0; vars && i < vars->Count(); ++i) {
        const TYClass_ObjectTypeVar* v = vars->Var(i);
        if (!v) continue;
        const QString name = QLatin1Char('%') + v->Name();
        switch (v->VarType()) {
        case 15:
        case 17: names.Top << name; break;
        case 16:
        case 18: names.Bottom << name; break;
        case 2: names.Thickness << name; break;
        default: break;
        }
    }
    return names;
}

bool SVQContainsAny(const QString& Text, const QStringList& Names)
{
    for (const QString& n : Names)
        if (ContainsTextIgnoreCase(n, Text)) return true;
    return false;
}

// Every evaluated token of the list replaced in the text; whether a numeric
// variable without a value took part (a flag, so that a text value holding
// the word is still data).
QString SVQSubstitute(const QString& Text, const QStringList& Params, const QSet<QString>& NullTokens,
                      bool& HasNull)
{
    QString out = Text;
    HasNull = false;
    // A line has the form token, tab, value. One without a tab has not been evaluated, and its
    // token stays in the text.
    for (const QString& line : Params) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        const QString token = line.left(tab);
        if (!ContainsTextIgnoreCase(token, out)) continue;
        // Set after the test above, so an empty variable that this formula does not use has no say
        // in it.
        if (NullTokens.contains(token)) HasNull = true;
        out = ReplaceAllIgnoreCase(out, token, line.mid(tab + 1));
    }
    return out;
}

// The comparison of a numeric token "[NULL op n]": (1=1) or (1=0).
QString SVQBracketCompare(const QString& Token, const QString& Value)
{
    // Compares the value in place of the word NULL: "[NULL >= 5]" with the value 7 gives (1=1). An
    // empty string as result tells the caller that the token has no such bracket and is to be
    // treated as a number.
    const qsizetype open = Token.indexOf(QLatin1Char('['));
    const qsizetype close = Token.indexOf(QLatin1Char(']'), open + 1);
    const QString inner =
        open >= 0 && close > open ? Token.mid(open + 1, close - open - 1).trimmed() : QString();
    if (!inner.startsWith(QLatin1String("NULL"), Qt::CaseInsensitive)) return QString();
    const QString rest = inner.mid(4).trimmed();
    // The bracket "[NULL]" alone asks whether the value is empty.
    if (rest.isEmpty()) return FormulaBoolLiteral(Value.isEmpty());
    // Operators of two characters come first. Were ">" tried before ">=", then ">= 5" would leave
    // "= 5" as the number.
    static const char* const operators[] = {">=", "<=", "<>", "<", ">", "="};
    for (const char* op : operators) {
        const QLatin1StringView o(op);
        if (!rest.startsWith(o)) continue;
        QString value = Value;
        // A value may carry the word NULL behind its number; from that word on it is cut off
        // before the comparison.
        const qsizetype null = value.indexOf(QLatin1String("NULL"), 0, Qt::CaseInsensitive);
        if (null >= 0) value.truncate(null);
        return FormulaBoolLiteral(
            CompareNumbersByOperator(value.trimmed(), rest.mid(o.size()).trimmed(), QString(o)));
    }
    return FormulaBoolLiteral(false);
}

}  // namespace

// The condition and the result expression of a layer classification with a
// placeholder per parameter token of the run.
struct TYClass_SVQ_LayerQuery::TPreparedLayer {
    TQuarvo_PreparedFormula Condition;
    TQuarvo_PreparedFormula Expression;
    bool HasExpression = false;
    std::vector<int> Tokens;  // the tokens either formula uses
    // These indexes are at once positions in FPreparedTokens, placeholder numbers and positions in
    // the evaluated parameter list; the three have to keep the same order.
    std::vector<int> ConditionTokens;
    std::vector<int> ExpressionTokens;
};

namespace {

// Writes a numbered placeholder for each token found and notes its index in Used. The number is
// the token's position in Tokens, not its rank by length, so values can later be set by parameter
// index.
QString SVQPlaceholders(const QString& Text, const QStringList& Tokens, std::vector<int>& Used)
{
    // Longer tokens first, so that no token is cut out of a longer one.
    std::vector<int> order(size_t(Tokens.size()));
    for (int i = 0; i < Tokens.size(); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int A, int B) { return Tokens.at(A).size() > Tokens.at(B).size(); });
    QString out = Text;
    // With the tokens AB and ABC, replacing AB first would turn ABC into a placeholder with a
    // stray C behind it.
    for (int i : order) {
        if (!ContainsTextIgnoreCase(Tokens.at(i), out)) continue;
        out = ReplaceAllIgnoreCase(out, Tokens.at(i), FormulaPlaceholderText(i));
        Used.push_back(i);
    }
    return out;
}

// Whether a formula uses one of the tokens of the set (the tokens whose
// number was empty, or no number).
bool SVQUsesAny(const std::vector<int>& Used, const QStringList& Tokens, const QSet<QString>& Set)
{
    if (Set.isEmpty()) return false;
    for (int i : Used)
        if (i < Tokens.size() && Set.contains(Tokens.at(i))) return true;
    return false;
}

// The value of token I for a prepared formula: a logical value, a number or
// the literal text itself.
void SVQSetValue(TQuarvo_PreparedFormula& F, int I, const QString& Replacement)
{
    // Tested before parentheses are stripped: "(1=1)" would otherwise become "1=1" and go in as
    // text instead of a logical value.
    if (Replacement == QLatin1String("(1=1)") || Replacement == QLatin1String("(1=0)")) {
        F.SetBool(I, Replacement == QLatin1String("(1=1)"));
        return;
    }
    QString number = Replacement;
    // EvaluateLayerParams writes negative numbers in parentheses; "(-3.5)" is read back as -3.5.
    if (number.startsWith(QLatin1Char('(')) && number.endsWith(QLatin1Char(')')))
        number = number.mid(1, number.size() - 2);
    double v = 0;
    if (TryStrToFloatPointOut(number, v))
        F.SetNumber(I, v);
    else
        F.SetSpliced(I, Replacement);
}

}  // namespace

// ---- Preparation ---------------------------------------------------------------------------------

void TYClass_SVQ_LayerQuery::PrepareClassification(int ClassificationID)
{
    // FPrepared is keyed by the address of the layer definition, so its formulas must not outlast
    // a run: a definition edited in between would still be decided by its old text.
    FPrepared.reset();
    FPreparedTokens.clear();
    Definitions()->Clausels()->Prepare();
    PrepareClassLayers(ClassificationID);
}

// Fills ClassLayers with the classes to decide: those of the classification plus the classes their
// sub-layer rules name. EvaluateClassification takes the additions out of the result again. An
// unknown ID leaves the list empty, and no class is decided.
void TYClass_SVQ_LayerQuery::PrepareClassLayers(int ClassificationID)
{
    ClassLayers.Clear();
    const TYClass_SVQ_Operation* op = FindClassification(ClassificationID);
    if (!op) return;
    QList<quint32> ids;
    if (op->MeansAll()) {
        const TYClass_SVQ_Layers* layers = Definitions()->Layers();
        for (int i = 0; i < layers->Count(); ++i)
            if (const auto* l = layers->CollectionItemClass<TYClass_SVQ_Layer>(i)) ids << l->LayerID();
    } else {
        ids = op->IDs()->IDs();
    }
    // Each class once: a class listed and named by a sub-layer rule as well
    // is one decision, not two (two would count the layer as matched twice).
    auto add = [&](quint32 ID) {
        if (!ClassLayers.Contains(qint32(ID))) ClassLayers.Add(qint32(ID));
    };
    for (quint32 id : ids) {
        add(id);
        if (const TYClass_SVQ_Layer* l = FindLayer(int(id))) {
            // One level deep: for class 3 with a rule naming 7, both are added, but the rules of 7
            // are not followed. Those play no part, since sub-layers are not checked against them.
            for (quint32 sub : l->LayerSearch()->LayerSubMust()->IDs())
                add(sub);
            for (quint32 sub : l->LayerSearch()->LayerSubOEDef()->IDs())
                add(sub);
        }
    }
    ClassLayers.Sort();
}

// Gathers the tokens of the definitions and result expressions; ID 0 means all layer definitions.
// It also has side effects: another ID rebuilds ClassLayers, and the depth flags of the layers
// with an expression are set anew. ClassifySingleLayer relies on both.
void TYClass_SVQ_LayerQuery::CollectOperationParams(int ClassificationID, QStringList& List, bool IDsOnly)
{
    const TSVQDepthNames names = SVQDepthNames(ObjectTypeDesc());
    std::vector<TYClass_SVQ_Layer*> layers;
    if (ClassificationID != 0) {
        PrepareClassLayers(ClassificationID);
        for (qint32 id : ClassLayers.Items())
            if (TYClass_SVQ_Layer* l = FindLayer(id)) layers.push_back(l);
    } else {
        TYClass_SVQ_Layers* all = Definitions()->Layers();
        for (int i = 0; i < all->Count(); ++i)
            if (auto* l = all->CollectionItemClass<TYClass_SVQ_Layer>(i)) layers.push_back(l);
    }
    for (TYClass_SVQ_Layer* l : layers) {
        if (!l->LayerDef().isEmpty()) AddLayerParamsToList(l->LayerDef(), List, IDsOnly);
        const QString expr = l->LayerResult()->ResultExpression();
        if (expr.isEmpty()) continue;
        AddLayerParamsToList(expr, List, IDsOnly);
        // An expression with the thickness needs top and bottom, so it sets both flags.
        const bool thickness = SVQContainsAny(expr, names.Thickness);
        l->ExprHasDepthF = thickness || SVQContainsAny(expr, names.Top);
        l->ExprHasDepthT = thickness || SVQContainsAny(expr, names.Bottom);
    }
}

// ---- The layer table -----------------------------------------------------------------------------

void TYClass_SVQ_LayerQuery::AddLayerRecord(const TYClass_Table& Table, const TYClass_Record* Record,
                                            double RangeTop, double RangeBottom, bool UseRange,
                                            TSVO_QSchichten& List) const
{
    auto item = std::make_unique<TSVO_QMSchicht>();
    TSVO_QSSchicht& main = *item->MSchicht;
    main.PLayerRecord = Record;
    main.RECID = Record->RecordID;
    Table.GetLayerTopBottom(Record, main.HG, main.LG, main.HGTCalc, main.LGTCalc);
    // HG and LG keep the layer's full depths even when a range cuts it; the cut goes into RangeHG
    // and RangeLG. The groundwater test and the depth variables use the former, the geothermic
    // parts the latter.
    main.RangeHG = UseRange ? RangeTop : main.HG;
    main.RangeLG = UseRange ? RangeBottom : main.LG;
    main.IsSub = false;
    const TYClass_TableStructure* structure = Table.GetTableStructure();
    const TYClass_TableDescription* desc = structure ? structure->Description() : nullptr;
    if (desc && desc->LayerHasComponents()) {
        const int idField = structure->GetDepthLayerIDFld();
        const int cntField = structure->GetDepthLayerCntFld();
        const int fromField = structure->GetDepthFromFldNr();
        const int toField = structure->GetDepthToFldNr();
        // A count other than 0 marks a sub-layer record. It becomes a row of its own without
        // sub-layers, which the sub-layer rules pass over.
        if (Record->GetValueInt(cntField) != 0) {
            main.IsSub = true;
        } else {
            const qint32 layerID = Record->GetValueInt(idField);
            for (int i = 0; i < Table.RecordCount(); ++i) {
                const TYClass_Record* r = Table.FindRecord(i);
                if (!r || r == Record || r->GetValueInt(idField) != layerID || r->GetValueInt(cntField) == 0)
                    continue;
                auto sub = std::make_unique<TSVO_QSSchicht>();
                sub->PLayerRecord = r;
                sub->RECID = r->RecordID;
                bool ok = false;
                const double from = r->GetValueReal(fromField, ok);
                // A sub-layer without a depth of its own takes the main layer's. The Calc flag
                // records this, and ClassifySingleLayer then leaves out expressions that use the
                // borrowed depth.
                sub->HG = ok && !r->GetValueEmpty(fromField) ? from : main.HG;
                sub->HGTCalc = !(ok && !r->GetValueEmpty(fromField));
                const double to = r->GetValueReal(toField, ok);
                sub->LG = ok && !r->GetValueEmpty(toField) ? to : main.LG;
                sub->LGTCalc = !(ok && !r->GetValueEmpty(toField));
                // Cut to the range: with a range from 3 to 6, a sub-layer from 5 to 7 gets 5 to 6.
                sub->RangeHG = UseRange ? std::max(sub->HG, RangeTop) : sub->HG;
                sub->RangeLG = UseRange ? std::min(sub->LG, RangeBottom) : sub->LG;
                sub->IsSub = true;
                item->SubSchichten.push_back(std::move(sub));
            }
        }
    }
    List.Schichten.push_back(std::move(item));
}

// Reads the layer table into List and classifies the rows. List has to come in empty, as nothing
// is cleared and rows already in it would be decided a second time. Mind the parameter order:
// RangeTo, the lower end, comes before RangeFrom. With glqce_calc the rows are still in List.
TSVQ_ClassError TYClass_SVQ_LayerQuery::ClassifyLayerTable(int ClassificationID, const TYClass_Table& Table,
                                                           const TYClass_Record* SingleRecord, bool RangeMode,
                                                           double RangeTo, double RangeFrom, bool WholeLayer,
                                                           TSVO_QSchichten& List)
{
    if (!FindClassification(ClassificationID)) return glqce_opid;
    // The definitions belong to one object type; on an object of another type their variables
    // would not fit.
    if (ObjectTypeDesc().compare(QuarvoObjectInfo.ObjectDescriptor, Qt::CaseInsensitive) != 0)
        return glqce_loctype;
    PrepareClassification(ClassificationID);
    const TYClass_TableStructure* structure = Table.GetTableStructure();
    if (!structure) return glqce_tabs;
    const int count = Table.GetTypeDependedRecordCount(-1);
    if (count == 0) return glqce_OK;
    const TYClass_TableDescription* desc = structure->Description();
    const bool components = desc && desc->LayerHasComponents();
    const bool nullBased = desc && desc->NullBasedLayers();
    double previousBottom = 0;
    // A single record is taken at its full depths; the range arguments have no effect on it.
    if (SingleRecord) {
        AddLayerRecord(Table, SingleRecord, 0, 0, false, List);
    } else {
        for (int i = 0; i < count; ++i) {
            const TYClass_Record* r = components ? Table.FindRecord(i, -1, structure->GetDepthLayerIDFld(),
                                                                    structure->GetDepthLayerCntFld())
                                                 : Table.FindRecord(i);
            if (!r) continue;
            if (!RangeMode) {
                AddLayerRecord(Table, r, 0, 0, false, List);
                continue;
            }
            // The bottom of the record before serves as the starting value of the top;
            // CheckLayerRecordRange may put the record's own depths in its place.
            double from = previousBottom, to = 0;
            const bool usable =
                Table.CheckLayerRecordRange(r, i, nullBased, components, structure->GetDepthFromFldNr(),
                                            structure->GetDepthToFldNr(), from, to);
            // Carried over before the test, so a record that is not usable still passes on the
            // bottom the check left.
            previousBottom = to;
            if (!usable) continue;
            if (WholeLayer) {
                AddLayerRecord(Table, r, from, to, true, List);
                continue;
            }
            // Just the overlap counts: a layer from 3 to 7 in a range from 5 to 10 is entered as 5
            // to 7, and one outside is left out.
            double top = 0, bottom = 0;
            if (IntervalOverlap(top, bottom, from, to, RangeFrom, RangeTo))
                AddLayerRecord(Table, r, top, bottom, true, List);
        }
    }
    return EvaluateClassification(ClassificationID, *structure, List) ? glqce_OK : glqce_calc;
}

// ---- Deciding the layers -------------------------------------------------------------------------

namespace {

bool Params_HasValue(const QStringList& Params, int I)
{
    return I < Params.size() && Params.at(I).contains(QLatin1Char('\t'));
}

// Needs a line with a tab, so ask Params_HasValue first; without one the whole line, token
// included, would come back. The first tab divides, and a value may hold further ones.
QString Params_Value(const QStringList& Params, int I)
{
    const QString& line = Params.at(I);
    return line.mid(line.indexOf(QLatin1Char('\t')) + 1);
}

}  // namespace

// Within a run the tokens are the same for each row, so the formulas prepared for the first row
// serve the rest.
void TYClass_SVQ_LayerQuery::PrepareFormulaTokens(const QStringList& Params)
{
    QStringList tokens;
    tokens.reserve(Params.size());
    for (const QString& line : Params) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        tokens << (tab < 0 ? line : line.left(tab));
    }
    // The token list is the run's; another list starts the formulas anew.
    if (!FPrepared || tokens != FPreparedTokens) {
        // Placeholders are numbered by position in this list. Under a changed list, an old formula
        // would read the value of another token, so all are dropped.
        FPrepared = std::make_shared<std::map<const TYClass_SVQ_Layer*, std::shared_ptr<TPreparedLayer>>>();
        FPreparedTokens = tokens;
    }
}

// Prepares the formulas of a definition on first use and returns them from the map afterwards.
// PrepareFormulaTokens has to run first, as the placeholders come from FPreparedTokens. The map
// keeps ownership; the pointer holds until FPrepared is replaced.
TYClass_SVQ_LayerQuery::TPreparedLayer* TYClass_SVQ_LayerQuery::PreparedLayer(const TYClass_SVQ_Layer& Layer)
{
    if (!FPrepared)
        FPrepared = std::make_shared<std::map<const TYClass_SVQ_Layer*, std::shared_ptr<TPreparedLayer>>>();
    auto& slot = (*FPrepared)[&Layer];
    if (!slot) {
        slot = std::make_shared<TPreparedLayer>();
        slot->Condition.SetCondition(
            SVQPlaceholders(Layer.LayerDef(), FPreparedTokens, slot->ConditionTokens));
        const QString expr = Layer.LayerResult()->ResultExpression();
        slot->HasExpression = !expr.isEmpty();
        if (slot->HasExpression)
            slot->Expression.SetFormula(SVQPlaceholders(expr, FPreparedTokens, slot->ExpressionTokens));
        std::vector<int> used = slot->ConditionTokens;
        used.insert(used.end(), slot->ExpressionTokens.begin(), slot->ExpressionTokens.end());
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        slot->Tokens = used;
    }
    return slot.get();
}

// Decides the classes on all rows first and applies the sub-layer rules afterwards, since a rule
// on a main layer needs the decisions of its sub-layers. Classes taken in just for those rules are
// cleared last, when no rule reads them any more.
bool TYClass_SVQ_LayerQuery::EvaluateClassification(int ClassificationID,
                                                    const TYClass_TableStructure& Structure,
                                                    TSVO_QSchichten& List)
{
    bool result = true;
    // The tokens depend on the classification, not on the layer: collected
    // once for every layer of the run.
    FRunTokens.clear();
    CollectOperationParams(ClassificationID, FRunTokens, false);
    FRunTokensID = ClassificationID;
    FHaveRunTokens = true;
    // Drops the flag on any way out, also by an exception, so a later call of EvaluateLayerParams
    // outside this run gathers its own tokens.
    struct TRunTokensDone {
        bool& Have;
        ~TRunTokensDone() { Have = false; }
    } runTokensDone{FHaveRunTokens};
    {
        const bool showProgress = List.Count() > 1;
        const TQuarvoActionScope progress(showProgress, 1494, List.Count() + 1, 0);
        IQuarvoActionWindow* window = showProgress ? QuarvoActionWindow() : nullptr;
        for (int i = 0; i < List.Count(); ++i) {
            if (window)
                window->SetActionTxtInc(GetResString(2185) + QStringLiteral(" : ") + QString::number(i));
            TSVO_QMSchicht& m = List.At(i);
            if (!ClassifySingleLayer(ClassificationID, Structure, *m.MSchicht)) result = false;
            for (auto& sub : m.SubSchichten)
                if (!ClassifySingleLayer(ClassificationID, Structure, *sub)) result = false;
        }
    }
    // The sub-layer rules of the classes found on main layers.
    for (int i = 0; i < List.Count(); ++i) {
        TSVO_QMSchicht& m = List.At(i);
        if (m.MSchicht->IsSub) continue;
        auto& decided = m.MSchicht->CalcLay->CalculatedLayers;
        for (int k = 0; k < decided.Count(); ++k) {
            TSVQ_CalculatedSingleLayer* c = decided.At(k);
            if (!c->LayerTrue) continue;
            const TYClass_SVQ_Layer* l = FindLayer(c->LayerID);
            if (!l) continue;
            const TYClass_SVQ_LayerSearch* s = l->LayerSearch();
            // A class searched in sub-layers alone has no rule to apply on a main layer, and
            // qsu_egal sets none.
            if (s->LayerSearch() == qls_subonly || s->LayerSub() == qsu_egal) continue;
            const bool hasSubs = !m.SubSchichten.empty();
            bool ok = true;
            // qsu_ohne wants a main layer without sub-layers, qsu_must one with them; qsu_can
            // leaves this open and goes on to the lists.
            if (s->LayerSub() == qsu_ohne) ok = !hasSubs;
            if (s->LayerSub() == qsu_must && !hasSubs) ok = false;
            if (ok && (s->LayerSub() == qsu_can || s->LayerSub() == qsu_must)) {
                if (s->LayerSubMust()->Count() > 0) {
                    // One sub-layer with one of the listed classes is enough.
                    bool found = false;
                    for (const auto& sub : m.SubSchichten)
                        found = found || sub->IsOneTrueLayerIDInList(s->LayerSubMust());
                    ok = found;
                }
                if (ok && s->LayerSubOEDef()->Count() > 0) {
                    for (const auto& sub : m.SubSchichten) {
                        // With 7 in the list, a sub-layer that is both 7 and 9 fails under
                        // qsu_only because of the 9 and under qsu_excl because of the 7. A single
                        // such sub-layer rejects the main layer.
                        if (s->LayerSubOE() == qsu_only && !sub->AllTrueLayerIDsInList(s->LayerSubOEDef()))
                            ok = false;
                        if (s->LayerSubOE() == qsu_excl && sub->IsOneTrueLayerIDInList(s->LayerSubOEDef()))
                            ok = false;
                    }
                }
            }
            if (!ok) c->LayerTrue = false;
        }
    }
    // Classes taken in for the sub-layer rules only are no result.
    const TYClass_SVQ_Operation* op = FindClassification(ClassificationID);
    if (op && !op->MeansAll()) {
        auto clear = [&](TSVO_QSSchicht& S) {
            auto& decided = S.CalcLay->CalculatedLayers;
            for (int k = 0; k < decided.Count(); ++k)
                if (decided.At(k)->LayerTrue && !op->IDs()->HasID(decided.At(k)->LayerID))
                    decided.At(k)->LayerTrue = false;
        };
        for (int i = 0; i < List.Count(); ++i) {
            clear(*List.At(i).MSchicht);
            for (auto& sub : List.At(i).SubSchichten)
                clear(*sub);
        }
    }
    return result;
}

// Evaluates the parameters for this row, then decides the classes on them. Each known class gets
// an entry, and where a rule excludes it the entry is left with LayerTrue false. The tests on
// layer kind and groundwater come first, and a class that fails them has no formula evaluated.
bool TYClass_SVQ_LayerQuery::ClassifySingleLayer(int ClassificationID,
                                                 const TYClass_TableStructure& Structure,
                                                 TSVO_QSSchicht& Layer)
{
    QStringList params;
    bool paramError = false;
    EvaluateLayerParams(ClassificationID, Structure, params, Layer, paramError);
    const QSet<QString>& nullTokens = FNullTokens;
    bool result = !paramError;
    if (!UseTextualEvaluation) PrepareFormulaTokens(params);
    for (qint32 id : ClassLayers.Items()) {
        const TYClass_SVQ_Layer* l = FindLayer(id);
        if (!l) continue;
        TSVQ_CalculatedSingleLayer* c =
            Layer.CalcLay->CalculatedLayers.Add(TSVQ_CalculatedSingleLayer::Create());
        c->LayerID = quint16(id);
        c->LayerErr = paramError;
        c->LayerTrue = false;
        const TSVQ_LayerSearch search = l->LayerSearch()->LayerSearch();
        if ((search == qls_subonly && !Layer.IsSub) || (search == qls_mainonly && Layer.IsSub)) continue;
        const TSVQ_GrundWasser water = l->LayerGroundWater()->GroundWater();
        if (water != qlw_egal) {
            // A class that asks for one side of the groundwater level cannot hold while the level
            // is unknown.
            if (!QuarvoObjectInfo.HasGroundWaterLevel) continue;
            const double level = QuarvoObjectInfo.GroundWaterLevel;
            // The whole layer has to lie on one side. With the level at 4, a layer from 2 to 5
            // fits neither rule, 2 to 4 counts as above and 4 to 6 as below.
            if (water == qlw_oben && level < Layer.LG) continue;
            if (water != qlw_oben && !(level <= Layer.HG)) continue;
        }
        if (l->LayerDef().isEmpty()) continue;
        bool hasNull = false, invalid = false;
        QString condition;
        // The prepared formula knows the tokens it uses; the textual
        // reference finds them in the text it writes.
        TPreparedLayer* prepared = nullptr;
        if (UseTextualEvaluation) {
            condition = SVQSubstitute(l->LayerDef(), params, nullTokens, hasNull);
            SVQSubstitute(l->LayerDef(), params, FInvalidTokens, invalid);
        } else {
            prepared = PreparedLayer(*l);
            hasNull = SVQUsesAny(prepared->ConditionTokens, FPreparedTokens, nullTokens);
            invalid = SVQUsesAny(prepared->ConditionTokens, FPreparedTokens, FInvalidTokens);
        }
        if (invalid) {
            // A number field holding no number is no formula text.
            c->LayerErr = true;
            result = false;
            continue;
        }
        // A missing number is no error: the class does not hold, whatever the rest of the
        // condition would give.
        if (hasNull) {
            c->LayerErr = false;
            result = true;
            continue;
        }
        try {
            if (prepared) {
                // The prepared formula is shared by the rows of the run, so the values of the row
                // before have to go first.
                prepared->Condition.ClearValues();
                for (int i : prepared->ConditionTokens)
                    if (Params_HasValue(params, i))
                        SVQSetValue(prepared->Condition, i, Params_Value(params, i));
                c->LayerTrue = prepared->Condition.CalculateCondition();
            } else {
                c->LayerTrue = CalculateFormulaCondition(condition);
            }
            c->LayerErr = false;
            result = true;
        } catch (const std::exception&) {
            // An exception from the evaluator spoils this class alone; the loop goes on with the
            // next.
            c->LayerErr = true;
            result = false;
            continue;
        }
        const QString expr = l->LayerResult()->ResultExpression();
        if (!c->LayerTrue || expr.isEmpty()) continue;
        // The depth was borrowed from the main layer, so a result built on it would describe that
        // layer, not this one. The class still holds, without a calculated value.
        if (Layer.IsSub && ((Layer.HGTCalc && l->ExprHasDepthF) || (Layer.LGTCalc && l->ExprHasDepthT)))
            continue;
        bool exprNull = false, exprInvalid = false;
        QString formula;
        if (prepared) {
            exprNull = SVQUsesAny(prepared->ExpressionTokens, FPreparedTokens, nullTokens);
            exprInvalid = SVQUsesAny(prepared->ExpressionTokens, FPreparedTokens, FInvalidTokens);
        } else {
            formula = SVQSubstitute(expr, params, nullTokens, exprNull);
            SVQSubstitute(expr, params, FInvalidTokens, exprInvalid);
        }
        double value = 0;
        bool calculated = false;
        // With an empty or unreadable number the formula is not tried; the class stays true and
        // ExprErr is set.
        if (!exprNull && !exprInvalid) {
            if (prepared && prepared->HasExpression) {
                prepared->Expression.ClearValues();
                for (int i : prepared->ExpressionTokens)
                    if (Params_HasValue(params, i))
                        SVQSetValue(prepared->Expression, i, Params_Value(params, i));
                calculated = prepared->Expression.CalculateValue(value);
            } else {
                calculated = CalculateFormulaValue(formula, value);
            }
        }
        c->ExprValue = calculated ? value : 0;
        c->ExprErr = !calculated;
    }
    return result;
}

// Turns the tokens into lines of token, tab and replacement, keeping their order because the
// prepared formulas go by position. Variables are translated at once, while clauses are gathered
// and decided after the loop. FNullTokens and FInvalidTokens are refilled for this layer as a side
// effect.
void TYClass_SVQ_LayerQuery::EvaluateLayerParams(int ClassificationID,
                                                 const TYClass_TableStructure& Structure, QStringList& Params,
                                                 TSVO_QSSchicht& Layer, bool& Error)
{
    Error = false;
    Params.clear();
    FNullTokens.clear();
    FInvalidTokens.clear();
    // A copy, since the lines are extended below while FRunTokens has to stay bare for the next
    // row.
    if (FHaveRunTokens && FRunTokensID == ClassificationID)
        Params = FRunTokens;
    else
        CollectOperationParams(ClassificationID, Params, false);
    if (Params.isEmpty()) return;
    // Set before the work starts and cleared at the very end, so an early return counts as an
    // error.
    Error = true;
    TLTO_CalculatedLocTypeVars values;
    TLTO_DepthInfo depth;
    depth.Top = Layer.HG;
    depth.Bottom = Layer.LG;
    depth.Elevation = QuarvoObjectInfo.BoreholeElevation;
    depth.AngleFactor = 1.0;
    depth.Decimals = 4;
    values.SetLAYERInfo(depth);
    const TYClass_FieldDefs* fields = Structure.FieldDefs();
    std::vector<TYClass_SVQ_Clausel*> clauses;
    for (int i = 0; i < Params.size(); ++i) {
        const QString token = Params.at(i);
        if (IsClauselID(token)) {
            const int number = GetClauselID(token);
            if (number == 0) {
                Params[i] = token + QLatin1Char('\t') + FormulaBoolLiteral(true);
                Layer.CalcLay->TrueClausels.Add(0);
                continue;
            }
            TYClass_SVQ_Clausel* clause = number > 0 ? FindClausel(number) : nullptr;
            const int field = clause && fields ? fields->FindFieldIndex(clause->ClauselField()) : -1;
            // An unknown clause or field ends the evaluation: clauses gathered so far are left
            // undecided and later tokens without a value.
            if (field < 0) return;  // the error stays set
            clause->FieldNr = field;
            clause->FieldDict = fields->GetFieldDictionaryDesc(field);
            // Sorting changes the order of the clauses, so each keeps the position of its line.
            // These fields lie on the shared definition and are valid for this call.
            clause->ParamIdx = i;
            clauses.push_back(clause);
            continue;
        }
        TQuarvoFieldType type = quarft_Text;
        const QString value = QuarvoObjectInfo.OnTranslateRecordData
                                  ? QuarvoObjectInfo.OnTranslateRecordData(
                                        token, 0, QString(), Layer.PLayerRecord, &Structure, values, type,
                                        QString(), TransOpt(to_WithOutReformat))
                                  : QString();
        QString replacement;
        if (type == quarft_Int || type == quarft_Double) {
            // Asked before the test for an empty value, because "[NULL]" has a definite answer for
            // exactly that case.
            const QString bracket = SVQBracketCompare(token, value);
            if (!bracket.isEmpty())
                replacement = bracket;
            else if (value.trimmed().isEmpty()) {
                replacement = kNumericNull.toString();
                FNullTokens.insert(token);
            } else {
                double number = 0;
                if (TryStrToFloatPointOut(value.trimmed(), number)) {
                    // A negative value stays one operand after an operator.
                    replacement =
                        number < 0 ? QLatin1Char('(') + value.trimmed() + QLatin1Char(')') : value.trimmed();
                } else {
                    // The literal fills the line; the entry in FInvalidTokens is what makes a
                    // formula using this token an error.
                    replacement = FormulaBoolLiteral(false);
                    FInvalidTokens.insert(token);
                }
            }
        } else {
            replacement = ValueToSQLLiteral(value, type, false);
        }
        Params[i] = token + QLatin1Char('\t') + replacement;
    }
    std::stable_sort(clauses.begin(), clauses.end(),
                     [](const TYClass_SVQ_Clausel* A, const TYClass_SVQ_Clausel* B) {
                         return TSVQ_ClauselComparer::Compare(A, B) < 0;
                     });
    // One tree serves all clauses of the layer, so that clauses on the same field can share its
    // content.
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    const IDictionaryLookup* lookup = DictionaryLookup;
    if (!lookup) lookup = QuarvoGlobalDictionaryRegistration();
    tree->SetLookup(lookup);
    int previousField = -1;
    for (TYClass_SVQ_Clausel* clause : clauses) {
        const QString text = Layer.PLayerRecord ? Layer.PLayerRecord->GetValue(clause->FieldNr) : QString();
        // Relies on the clauses being in ascending field order. For the fields 4, 4 and 7 the flag
        // is true, false, true; starting from -1, the first clause has it set.
        const bool rebuild = clause->FieldNr > previousField;
        previousField = clause->FieldNr;
        const bool holds = clause->ClauselTrue(*tree, clause->FieldDict, text, rebuild);
        Params[clause->ParamIdx] =
            Params.at(clause->ParamIdx) + QLatin1Char('\t') + FormulaBoolLiteral(holds);
        if (holds) Layer.CalcLay->TrueClausels.Add(clause->ClauselID());
    }
    Error = false;
}
