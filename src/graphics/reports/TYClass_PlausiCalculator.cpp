/*
 * Checks plausibility rules against the records of a table and writes the message of a broken rule
 * into that rule's own result field. Both calculations start with PrepareTable, which adds the
 * extra fields, stores each rule's DestFieldIndex and fills in the values taken from other
 * records. Only then is each enabled rule translated and prepared once, and EvaluateRule applies
 * it to a record and writes through the stored index, so this order must be kept. The full run
 * finally deletes records according to the presentation, while the single-record run returns the
 * messages as a list and deletes nothing.
 */
#include "graphics/reports/TYClass_PlausiCalculator.h"

#include "core/EQuarvoError.h"
#include "core/TSVO_TransOpt.h"
#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objects/TY_QuarvoObject.h"

#include <algorithm>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_PlausiCalculator)
QUARVO_ITEMS_IMPL(TYClass_PlausiCalculator)

// ---- The object's translation ----------------------------------------------------------------------

QString TQuarvoObjectPlausiTranslator::TranslateGeneralData(const QString& AMacro, bool AInApostrophes)
{
    // Text in apostrophes is requested only for formulas, where a value has to stay one literal.
    // Messages are shown to the user and take the bare value.
    TSVO_TransOpts options = TransOpt(to_WithOutReformat);
    if (AInApostrophes) options |= TransOpt(to_StringInApostroph);
    return FObject.TRANSLATE_GeneralData(AMacro, 0, options, FUnitSystem);
}

QString TQuarvoObjectPlausiTranslator::TranslateRecordData(const QString& AMacro, const TYClass_Table& ATable,
                                                           const TYClass_Record& ARecord)
{
    return FObject.TRANSLATE_RecordData(AMacro, 0, 0, ATable.GetTableStructure(), &ARecord, FUnitSystem);
}

// ---- Calculator ------------------------------------------------------------------------------------

namespace {

// The text before "(" of a macro variable, and the row offset its part in
// parentheses names for record i of ACount; false without parentheses.
bool RowReference(const QString& AVariable, int AIndex, int ACount, QString& ABase, int& AOffset)
{
    // With ACount 4 and AIndex 1, "FE(+~)" gives 4 - 1 - 1 = 2 and so row 3, "FE(-~)" gives -1 and
    // so row 0, and "FE(-1)" also gives -1. The offset is not checked against the table here; the
    // caller has to do that.
    const qsizetype open = AVariable.indexOf(QLatin1Char('('));
    if (open < 0) return false;
    const qsizetype close = AVariable.indexOf(QLatin1Char(')'), open);
    ABase = AVariable.left(open);
    // If the closing parenthesis is missing, the length -1 takes everything up to the end of the
    // text.
    const QString part = AVariable.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    if (part == QLatin1String("+~") || part == QLatin1String("~"))
        AOffset = ACount - AIndex - 1;
    else if (part == QLatin1String("-~"))
        AOffset = -AIndex;
    else {
        bool ok = false;
        AOffset = part.toInt(&ok);
        // A part that is no number refers to the record itself, so "FE(x)" behaves like FE.
        if (!ok) AOffset = 0;
    }
    return true;
}

}  // namespace

void TYClass_PlausiCalculator::InitProperties()
{
    inherited::InitProperties();
    // The default is set only when item 2, the presentation, is reported as created, so that a
    // value already held is not overwritten.
    if (InitItems(QItems).Created(2)) SetPlausiPresentation(pp_ShowImplausible);
}

QString TYClass_PlausiCalculator::GetUserClassName() const
{
    return GetResString(5767);
}

QString TYClass_PlausiCalculator::ResultFieldName(int AIndex, const TYClass_Plausibility& ARule)
{
    // The index keeps two rules of the same name apart: "Acid" at 0 and at 1 give "%P0_Acid" and
    // "%P1_Acid". Moving a rule in the list therefore changes the name of its field.
    return QStringLiteral("%P") + QString::number(AIndex) + QLatin1Char('_') + ARule.Name();
}

void TYClass_PlausiCalculator::PrepareTable(TYClass_Table& ADataTable)
{
    AllMacroVariables.clear();
    Plausibilities()->CalcAllMacroVariables(AllMacroVariables);
    // Several rules may use the same variable, but the table needs one field for it.
    AllMacroVariables.removeDuplicates();
    AllMacroVariables.sort();

    TYClass_FieldDefs& fields = *ADataTable.FieldDefs();
    for (const QString& variable : AllMacroVariables) {
        // A field that exists is kept, so a repeated check does not add the row references twice.
        if (fields.HasField(variable)) continue;
        const qsizetype open = variable.indexOf(QLatin1Char('('));
        if (open <= 0) continue;
        // The new field is a copy of its base definition, so that "FE(-1)" is compared as the same
        // type as FE. If the table lacks the base field, none is added, and a formula using it
        // later fails in preparation.
        const TYClass_FieldDef* base = fields.FindFieldDef(variable.left(open));
        if (!base) continue;
        if (auto* copy = dynamic_cast<TYClass_FieldDef*>(fields.AddClassCopyToCollection(base)))
            copy->SetField_Name(variable);
    }
    const TYClass_Plausibilities& rules = *Plausibilities();
    // A table checked before keeps its result fields: the same check again
    // (one record after another) writes into them.
    for (int i = 0; i < rules.Count(); ++i)
        if (TYClass_Plausibility* rule = rules.Plausibility(i)) {
            const QString name = ResultFieldName(i, *rule);
            int index = fields.FindFieldIndex(name);
            if (index < 0) {
                fields.AddTextFieldDef(name, 254);
                // The new definition stands at the end of the list, so its index is the count less
                // one.
                index = fields.Count() - 1;
            }
            rule->DestFieldIndex = index;
        }

    // Row references: each record gets the value of the field in the record
    // the reference names (when that record and both fields exist).
    const int count = ADataTable.GetRecordCount();
    for (const QString& variable : AllMacroVariables) {
        QString baseName;
        int probe = 0;
        // This first call only fetches the base name and skips plain variables; the offset depends
        // on the record and is worked out again for each one below.
        if (!RowReference(variable, 0, count, baseName, probe)) continue;
        const int target = fields.FindFieldIndex(variable);
        const int source = fields.FindFieldIndex(baseName);
        if (target < 0 || source < 0) continue;
        for (int i = 0; i < count; ++i) {
            int offset = 0;
            RowReference(variable, i, count, baseName, offset);
            // A reference beyond either end writes nothing: "FE(-1)" in the first record of a
            // fresh table stays empty.
            if (i + offset < 0 || i + offset >= count) continue;
            const TYClass_Record* from = ADataTable.GetRecord(i + offset);
            TYClass_Record* to = ADataTable.GetRecord(i);
            // A target name contains a parenthesis and a source name never does, so no source is
            // overwritten in this loop and the order of the records does not matter.
            if (from && to) to->SetValue(target, from->GetValue(source));
        }
    }
}

// A rule's translated formula prepared once for all records.
struct TPlausiPreparedRule {
    QString Prepared;
    int_OpParams Elements;
    bool Failed = false;

    TPlausiPreparedRule(const TYClass_FieldDefs* AFields, const QString& AFormula)
    {
        // Errors are kept in Failed instead of being passed on, so one faulty formula does not
        // stop the remaining rules.
        try {
            PrepareRecordSelection(AFields, quarft_Text, AFormula, Prepared, Elements);
            // A field the table lacks makes the rule one that cannot be evaluated.
            for (int i = 0; i < Elements.Count(); ++i)
                if (const int_OpParam* element = Elements.At(i); element && element->FldIndex < 0)
                    Failed = true;
        } catch (const std::exception&) {
            Failed = true;
        }
    }
};

bool TYClass_PlausiCalculator::EvaluateRule(IQuarvoPlausiObject* AObject, TYClass_Plausibility& ARule,
                                            TPlausiPreparedRule& APrepared, TYClass_Table& ATable,
                                            TYClass_Record& ARecord)
{
    bool result = false;
    bool error = APrepared.Failed;
    if (!error) {
        try {
            bool hadEmpty = false;
            result = EvaluatePreparedSelection(APrepared.Prepared, APrepared.Elements, &ARecord, QString(),
                                               nullptr, false, false, hadEmpty, QLatin1Char('%'),
                                               QLatin1Char('_'));
        } catch (const std::exception&) {
            error = true;
        }
    }
    // A plausible rule states what must hold and is broken by false; the other mode states what
    // must not occur and is broken by true. An error breaks neither: "$PH$ > 100" marks a record
    // with PH 7, but a formula on a field the table lacks marks none.
    const bool breaks = ARule.PlausiMode() == pm_Plausible ? (!result && !error) : (result && !error);
    if (!breaks) return true;
    QString message = ARule.MessageMacro();
    if (AObject) {
        // General data is written in first, then the values of this record, which is why the
        // message is translated anew for every broken rule.
        message = AObject->TranslateGeneralData(message, false);
        message = AObject->TranslateRecordData(message, ATable, ARecord);
    }
    ARule.PlausiMessage = message;
    if (ARule.DestFieldIndex >= 0) ARecord.SetValue(ARule.DestFieldIndex, message);
    return false;
}

void TYClass_PlausiCalculator::CalculatePlausis(IQuarvoPlausiObject* AObject, TYClass_Table& ADataTable)
{
    PrepareTable(ADataTable);
    const TYClass_Plausibilities& rules = *Plausibilities();
    for (int r = 0; r < rules.Count(); ++r) {
        TYClass_Plausibility* rule = rules.Plausibility(r);
        if (!rule || !rule->PlausiEnabled()) continue;
        // General data is the same for all records, so the formula is translated and prepared once
        // per rule, outside the record loop. The record's own fields are read during evaluation.
        const QString formula =
            AObject ? AObject->TranslateGeneralData(rule->Formula(), true) : rule->Formula();
        TPlausiPreparedRule prepared(ADataTable.FieldDefs(), formula);
        for (int i = 0; i < ADataTable.GetRecordCount(); ++i)
            if (TYClass_Record* record = ADataTable.GetRecord(i))
                rule->IsPlausible = EvaluateRule(AObject, *rule, prepared, ADataTable, *record);
    }

    const TPlausiPresentation presentation = PlausiPresentation();
    if (presentation != pp_ShowPlausible && presentation != pp_ShowImplausible) return;
    std::vector<int> destinations;
    for (int r = 0; r < rules.Count(); ++r)
        if (const TYClass_Plausibility* rule = rules.Plausibility(r); rule && rule->DestFieldIndex >= 0)
            destinations.push_back(rule->DestFieldIndex);
    // Runs backwards because deleting a record moves those behind it forward; going up would skip
    // the next one.
    for (int i = ADataTable.GetRecordCount() - 1; i >= 0; --i) {
        const TYClass_Record* record = ADataTable.GetRecord(i);
        const bool hasMessage =
            record && std::any_of(destinations.begin(), destinations.end(),
                                  [record](int AField) { return !record->GetValueEmpty(AField); });
        // A record counts as implausible when at least one result field is filled. For
        // pp_ShowPlausible those records go, for pp_ShowImplausible the ones without a message go.
        if (hasMessage == (presentation == pp_ShowPlausible)) ADataTable.DeleteRecord(i);
    }
}

void TYClass_PlausiCalculator::CalculatePlausisOnSingleDS(IQuarvoPlausiObject* AObject,
                                                          TYClass_Table& ADataTable, TPlausiMessages& AList,
                                                          TYClass_Record& ARecord)
{
    AList.clear();
    // The whole table is prepared even for one record, because its row references may read any
    // other. ARecord has to belong to ADataTable, since the field indexes are taken from there.
    PrepareTable(ADataTable);
    const TYClass_Plausibilities& rules = *Plausibilities();
    for (int r = 0; r < rules.Count(); ++r) {
        TYClass_Plausibility* rule = rules.Plausibility(r);
        if (!rule || !rule->PlausiEnabled()) continue;
        const QString formula =
            AObject ? AObject->TranslateGeneralData(rule->Formula(), true) : rule->Formula();
        TPlausiPreparedRule prepared(ADataTable.FieldDefs(), formula);
        rule->IsPlausible = EvaluateRule(AObject, *rule, prepared, ADataTable, ARecord);
        // The message is read back from the field EvaluateRule has just written. The list holds
        // plain pointers to the rules, so it must not outlive them.
        if (!rule->IsPlausible) AList.append({ARecord.GetValue(rule->DestFieldIndex), rule});
    }
}

void TYClass_PlausiCalculator::BuildPlausiCalculatorParameters(TYClass_QuarvoTree* ATree) const
{
    if (!ATree) return;
    TYClass_QuarvoTreeNode* root =
        ATree->AddNameDescriptorNode(nullptr, 5766u, QStringLiteral("CALCPARS"), 46, nullptr);
    const TYClass_Plausibilities& rules = *Plausibilities();
    for (int i = 0; i < rules.Count(); ++i)
        if (const TYClass_Plausibility* rule = rules.Plausibility(i))
            ATree->AddNameDescriptorNode(root, rule->Name(), ResultFieldName(i, *rule), 46, nullptr);
}
