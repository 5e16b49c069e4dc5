// libFuzzer target of the "GRZRESULT" reader (`make fuzz`): arbitrary bytes
// as the text of a grain-size record. The reader never raises; an analysis
// it restores evaluates (a hydrometer range it refuses raises 5692, nothing
// else), its values and macros are texts, and it saves and loads again.
#include "core/EQuarvoError.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoGraphicsBasicClasses();
        RegisterQuarvoGrainsizeClasses();
        return true;
    }();
    (void)registered;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString problem;
    QuarvoPtr<TYClass_GrainMain> analysis = LoadGrainMainFromText(text, &problem);
    if (!analysis) {
        if (problem.isEmpty()) __builtin_trap();
        return 0;
    }
    QuarvoPtr<TYClass_Table> table = TYClass_GrainMain::CreateResultTable();
    try {
        analysis->GetMessVals(table.get(), false);
    } catch (const EQuarvoError&) {
        // The hydrometer's range is empty or reversed.
    }
    analysis->CalculateReportValues(QStringLiteral("$%GRAIN_U$$%GRAINKf_Hazen$$%GRAINDIN18196$$%GRAINDg$"));
    analysis->GrainCalcs()->CalcDIN18196(analysis->GrainAddon()->Roll(), analysis->GrainAddon()->Flow());
    if (!LoadGrainMainFromText(analysis->SaveToClassXMLString(), &problem)) __builtin_trap();
    return 0;
}
