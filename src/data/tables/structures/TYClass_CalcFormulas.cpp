/*
 * Keeps calculation formulas and answers questions about them without running them. A formula
 * reads and writes its settings as bits of one option word, and carries beside them the outcome of
 * its last run, which AssignRuntime takes along to a copy. The list answers by walking its entries
 * through Formula(), whose null result each loop tests before use. Editing rights and field
 * definitions come from objects further up the tree, so those answers depend on where the formula
 * or list hangs.
 */
#include "data/tables/structures/TYClass_CalcFormulas.h"

#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/IQuarvoMeasurementDataType.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Macros.h"

QUARVO_CLASS_IMPL(TYClass_CalcFormula)
QUARVO_ITEMS_IMPL(TYClass_CalcFormula)
QUARVO_CLASS_IMPL(TYClass_CalcFormulas)
QUARVO_ITEMS_IMPL(TYClass_CalcFormulas)

void TYClass_CalcFormula::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CalcFormula::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The copies in the measurement access's results list stand for the run
    // just done: without its outcome they would report nothing.
    if (const auto* src = dynamic_cast<const TYClass_CalcFormula*>(Source)) {
        // FPSUnits travels with the outcome, so RemoveFPSFormulas still recognises a marked
        // formula in a list of copies.
        FPSUnits = src->FPSUnits;
        DestinationField = src->DestinationField;
        CalculationState = src->CalculationState;
        CalculationResult = src->CalculationResult;
    }
}

TCalcFormulaDTL TYClass_CalcFormula::DTLType() const
{
    // The order decides when several bits are set: with bits 7 and 13 both on, the answer is
    // cfdtl_Zero.
    if (GetItemOption(QIdent::Options, cfob_DTLZero)) return cfdtl_Zero;
    if (GetItemOption(QIdent::Options, cfob_DTLMinimum)) return cfdtl_Minimum;
    if (GetItemOption(QIdent::Options, cfob_DTLValue)) return cfdtl_Value;
    return cfdtl_Maximum;
}

void TYClass_CalcFormula::SetDTLType(TCalcFormulaDTL Value)
{
    // Each comparison writes its bit on or off: cfdtl_Value leaves only bit 13 set, and
    // cfdtl_Maximum matches none, so all three end up clear.
    SetItemOption(QIdent::Options, cfob_DTLZero, Value == cfdtl_Zero);
    SetItemOption(QIdent::Options, cfob_DTLMinimum, Value == cfdtl_Minimum);
    SetItemOption(QIdent::Options, cfob_DTLValue, Value == cfdtl_Value);
}

void TYClass_CalcFormulas::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_CalcFormulas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

TYClass_CalcFormula* TYClass_CalcFormulas::Formula(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TYClass_CalcFormula*>(AtQuarvo(Index));
}

bool TYClass_CalcFormulas::HasFieldDestination(const QString& AField_Name) const
{
    // Inactive formulas count here too; HasDestinationActive is the stricter question.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_CalcFormula* f = Formula(i); f && SameTextAscii(f->Destination(), AField_Name))
            return true;
    return false;
}

void TYClass_CalcFormulas::RemoveFPSFormulas()
{
    // Runs from the end so that freeing an entry cannot shift one still to be visited; going
    // upwards with entries 1 and 2 marked, the second would slip into place 1 and be skipped.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TYClass_CalcFormula* f = Formula(i); f && f->FPSUnits) AtFree(i);
}

bool TYClass_CalcFormula::FRAME_CanEdit() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || !config->ConfigSystem()->SystemEdit()) return false;
    const IQuarvoMeasurementDataType* dataType = FindMeasurementDataTypeAbove(this);
    return dataType && dataType->INFO_FrameCanEdit();
}

QString TYClass_CalcFormula::GetUICalculationResult() const
{
    return CalculationState == cfrs_NotCalculated ? QString() : CalculationResult;
}

bool TYClass_CalcFormulas::HasDestinationActive(const QString& AField_Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_CalcFormula* f = Formula(i);
            f && f->Active() && SameTextAscii(f->Destination(), AField_Name))
            return true;
    return false;
}

bool TYClass_CalcFormulas::HasActiveFormulas() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_CalcFormula* f = Formula(i); f && f->Active()) return true;
    return false;
}

void TYClass_CalcFormulas::GetRequiredFileNamesInstall(QStringList& List) const
{
    // The list may also hang under an owner other than a table structure; with none above it there
    // are no fields to look in and List stays as it was.
    const auto* structure =
        static_cast<const TYClass_TableStructure*>(GetParentClass(TYClass_TableStructure::QClass));
    const TYClass_FieldDefs* fields = structure ? structure->GetFieldDefs() : nullptr;
    if (!fields) return;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_CalcFormula* f = Formula(i);
        if (!f) continue;
        QStringList names;
        AddDollarMacros(f->Formula(), names, true);
        AddDollarMacros(f->Condition(), names, true);
        // Destination and event field are plain field names, so they join the names found in the
        // two texts directly; either may be empty, which the loop below skips.
        names << f->Destination() << f->EventField();
        for (const QString& name : names) {
            const TYClass_FieldDef* field = name.isEmpty() ? nullptr : fields->FindFieldDef(name);
            QString dictionary;
            if (!field || !field->DICT_GetDictDesc(dictionary) || dictionary.isEmpty()) continue;
            const QString file = dictionary + QStringLiteral(".YSD");
            // List may arrive with entries from other callers, so the whole of it is searched:
            // "abc.YSD" already there keeps "ABC.YSD" out.
            bool present = false;
            for (const QString& have : List)
                present = present || SameTextAscii(have, file);
            if (!present) List << file;
        }
    }
}
