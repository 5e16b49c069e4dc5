// libFuzzer target of the macro parser (`make fuzz`): formulas and rules are
// texts users store, and record values come from databases and imports. The
// input's first line is the value of the fields A and NAME, the second the
// value of DEPTH, the rest a text used as formula, as condition and as rule.
// Nothing may raise out of the parser: a text that does not build gives OK
// false, an error state or pstate_CalcException.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterObjectTypesFuzzClasses();

    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = input.split(QLatin1Char('\n'));
    const QString value = parts.value(0);
    const QString depth = parts.value(1);
    const QString text = parts.mid(2).join(QLatin1Char('\n'));

    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("A"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("LAB:FE"), QStringLiteral("N"), 10, 3);
    TYClass_Record* row = table->AppendRecord();
    row->SetValue(0, value);
    row->SetValue(1, value);
    row->SetValue(2, depth);
    row->SetValue(3, depth);

    auto parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    parser->SetDataTypeDescriptor(QStringLiteral("LAB"));
    parser->OnGetDataTypeData = [row](TYClass_MacroParser&, const QString&, const QString&) { return row; };
    bool ok = false;
    for (TFormulaCalculationOptions options : {0u, FormulaCalculationOption(trecfcopt_EmptyValuesToZero)})
        TYClass_MacroParser::CalculateRecordFormulaValue(text, *row, fields, options, ok);

    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    for (TPlausiMode mode : {pm_Plausible, pm_UnPlausible}) {
        auto* rule = rules->AddClassToCollection<TYClass_Plausibility>();
        rule->SetName(text);
        rule->SetFormula(text);
        rule->SetMessageMacro(text);
        rule->SetPlausiMode(mode);
        rule->SetPlausiEnabled(true);
    }
    parser->InitializePlausibilities(rules.get(), PlausiTypeSet(pt_Error));
    parser->CalculateRecordPlausibilities(*row);
    parser->CalculateRecordPlausibilities(*row, PlausiCalculationOption(plcopt_SkipEmptyFields));
    TTY_ValidInfo info;
    parser->SetPlausibilityValidInfo(info);

    auto formulas = TY_Quarvo::CreateRoot<TYClass_CalcFormulas>();
    for (const char* destination : {"A", "NAME", "LAB:FE"}) {
        auto* f = formulas->AddClassToCollection<TYClass_CalcFormula>();
        f->SetFormula(text);
        f->SetCondition(value);
        f->SetDestination(QString::fromLatin1(destination));
        f->SetActive(true);
        f->SetOverwrite(true);
    }
    TMESSaveOptions save = 0;
    parser->CalculateRecordFormulas(formulas.get(), *row, save, -1);
    formulas->Formula(0)->SetCondition(QString());
    parser->CalculateRecordFormulas(formulas.get(), *row, save, 0);
    return 0;
}
