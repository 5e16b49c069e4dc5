// libFuzzer target of the rules text file (`make fuzz`): a rules file can come
// from another installation. Arbitrary text goes through the import as ini
// lines; a refused file raises an error of ours and leaves the rules as they
// were, an accepted one gives rules whose texts survive the file's escapes.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/EXT_INIT.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TExtMemIniFile ini;
    ini.SetStringsFromString(text);
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    auto* kept = rules->AddClassToCollection<TYClass_Plausibility>();
    kept->SetName(QStringLiteral("Kept"));
    try {
        rules->ImportPlausis(ini);
    } catch (const EPlatformError&) {
        if (rules->Count() != 1 || rules->Plausibility(0)->Name() != QStringLiteral("Kept")) __builtin_trap();
        return 0;
    }
    QStringList variables;
    rules->CalcAllMacroVariables(variables);
    // Every line break reads back as CR LF; all else exactly.
    auto breaksAsLF = [](QString Text) {
        return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    };
    for (int i = 0; i < rules->Count(); ++i) {
        const TYClass_Plausibility* rule = rules->Plausibility(i);
        for (const QString& value : {rule->Name(), rule->Formula(), rule->MessageMacro()})
            if (breaksAsLF(PlausiFileUnescape(PlausiFileEscape(value))) != breaksAsLF(value))
                __builtin_trap();
    }
    return 0;
}
