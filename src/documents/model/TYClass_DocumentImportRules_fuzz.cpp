// libFuzzer target of the import rule file reader: arbitrary bytes (a
// "CoreRegEx.cfg" from the update server or another installation) go
// through the rule list's load, with and without header. Every failure must
// be a stream error; a list that loaded must match its rules against a file
// name within PCRE2's limits and save and load again to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "documents/model/TYClass_DocumentImportRules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        EnsureQuarvoTableClass<TYClass_DocImportDepth>();
        EnsureQuarvoTableClass<TYClass_DocImportDepths>();
        EnsureQuarvoTableClass<TYClass_DocumentImportRegExStandard>();
        EnsureQuarvoTableClass<TYClass_DocumentImportRegExStandards>();
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto rules = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    TQuarvoStream in(bytes);
    try {
        rules->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        return 0;
    }
    auto results = TY_Quarvo::CreateRoot<TYClass_DocImportDepths>();
    for (int i = 0; i < rules->Count() && i < 8; ++i) {
        results->ProcessExpression({QStringLiteral("/photos/BH 12_10.50-12.00.jpg")}, rules->Rule(i));
        for (int j = 0; j < results->Count(); ++j)
            results->Result(j)->GetDocumentName(QStringLiteral("Core"));
    }
    const bool headerless = rules->FWithOutStreamVersion;
    TQuarvoStream saved;
    rules->SaveQuarvoClassToStream(saved);
    auto again = TY_Quarvo::CreateRoot<TYClass_DocumentImportRegExStandards>();
    saved.SetPosition(0);
    again->LoadQuarvoClassFromStream(saved);  // must not raise
    if (again->FWithOutStreamVersion != headerless) __builtin_trap();
    again->FWithOutStreamVersion = headerless;
    TQuarvoStream second;
    again->SaveQuarvoClassToStream(second);
    if (second.Bytes() != saved.Bytes()) __builtin_trap();
    return 0;
}
