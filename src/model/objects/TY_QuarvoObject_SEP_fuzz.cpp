// libFuzzer target of the SEP reader (`make fuzz`): the first bytes are the
// filter (a count, then five bytes per entry, as the filter file stores
// them), the rest the lines of one location. Any input must read without a
// crash, and the object read must write back with the same filter.
#include "core/legacy/SV_ImExFilters.h"
#include "model/objects/ObjectsFuzzSupport.h"
#include "model/objects/TY_QuarvoObject.h"

#include <cstddef>
#include <cstdint>

namespace {

// Builds the object type definitions on the first call and keeps them for the life of the process,
// so the runs share one set and the returned reference stays valid between them.
TYClass_ObjectTypeDefinitions& SEPFuzzDefinitions()
{
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = [] {
        using ObjectsFuzz::AddStructure;
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // An entry's FPos addresses these fields by position from 1: 3 is KOMMENTAR, and 4 to 6
        // are the parts of the archive key.
        AddStructure(*d, "LOC", 1,
                     {"C:PRJ_ID", "N:LOCID", "C:KOMMENTAR", "C:TK25", "C:ARFACH", "C:ARNUM", "N:ZCOORDB",
                      "D:DATE", "C:BZEITA_T", "C:BZEITA_M", "C:BZEITA_J"})
            ->GetDescription()
            ->SetIsMainTab(true);
        AddStructure(*d, "LAY", 2,
                     {"C:PRJ_ID", "N:LOCID", "N:DEPTH", "C:F3", "C:F4", "C:F5", "C:F6", "C:F7", "C:F8",
                      "C:F9", "C:F10", "C:F11", "C:F12", "C:F13"})
            ->GetDescription()
            ->SetIsSEP1Compatible(true);
        AddStructure(*d, "SMP", 9,
                     {"C:PRJ_ID", "N:LOCID", "C:INVID", "N:TOP", "N:BOTTOM", "C:S5", "C:S6", "C:S7", "C:S8",
                      "C:S9", "C:S10", "C:S11"});
        AddStructure(*d, "BORE", 4, {"C:PRJ_ID", "N:LOCID", "C:BLBEG", "C:BLEND", "C:BLWIDE"});
        AddStructure(*d, "FILL", 5, {"C:PRJ_ID", "N:LOCID", "C:VFBEG", "C:VFEND", "C:VFCODE", "C:VFTYP"});
        AddStructure(*d, "PIPES", 6,
                     {"C:PRJ_ID", "N:LOCID", "C:INVID", "C:TOURID", "C:ELCODE", "C:ELTYP", "C:ELMAT",
                      "C:ELBEG", "C:ELEND", "C:ELWIDE"});
        AddStructure(*d, "FIL", 8, {"C:PRJ_ID", "N:LOCID", "C:INVID", "C:INVZBEG", "C:INVZEND"});
        AddStructure(*d, "MOS2SVST", 18,
                     {"C:PRJ_ID", "N:LOCID", "C:V", "C:A", "C:B", "C:C", "C:D", "C:E", "C:F"});
        for (const char* type : {"BOH", "MOSNSTV1", "MOSNSTV2"})
            ObjectsFuzz::AddObjectType(*d, type,
                                       {"LOC", "LAY", "SMP", "BORE", "FILL", "PIPES", "FIL", "MOS2SVST"});
        return d;
    }();
    return *defs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ObjectsFuzz::RegisterClassesOnce();
    // The two bytes read below, type and entry count, have to exist.
    if (size < 2) return 0;
    static const char* const types[] = {"BOH", "MOSNSTV1", "MOSNSTV2"};
    // The remainder keeps the index inside the array: a first byte of 4 picks "MOSNSTV1".
    const char* type = types[data[0] % 3];
    const size_t entries = data[1] % 40;
    size_t at = 2;
    auto filter = std::make_unique<TSVO_SEPFltr>();
    filter->HeadDesc = QString::fromLatin1(type);
    filter->Entrys = std::make_unique<TColl>();
    // A count larger than the data ends early, and `at` never passes `size`, so the length `size -
    // at` below cannot wrap. With 9 bytes and a count of 3, one entry is read (2 to 6) and two
    // bytes remain as text.
    for (size_t i = 0; i < entries && at + 5 <= size; ++i, at += 5) {
        auto e = std::make_unique<TSVO_SEPEntry>();
        e->LineNr = data[at];
        e->FBeg = data[at + 1];
        e->FLen = data[at + 2];
        // Decimals stay within 0 to 18; the other four values use the full byte, so zero and
        // columns beyond the line occur too.
        e->FDec = data[at + 3] % 19;
        e->FPos = data[at + 4];
        filter->Entrys->Insert(std::move(e));
    }
    // Latin-1 turns each byte into exactly one character, so columns equal bytes and no input is
    // rejected. An empty rest still gives one empty line.
    const QStringList lines =
        QString::fromLatin1(reinterpret_cast<const char*>(data + at), qsizetype(size - at))
            .split(QLatin1Char('\n'));
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QString::fromLatin1(type),
                                   SEPFuzzDefinitions());
    const quint8 read = object->IMPORT_ReadSEP1(lines, *filter);
    if (read > 3) __builtin_trap();

    // The set takes the filter over, so this has to come after the read, which still uses
    // `*filter`.
    TSVO_SEPFltrs set;
    set.Insert(std::move(filter));
    SetQuarvoSEPFilters(&set);
    QStringList written;
    const quint8 result = object->EXPORT_WriteSEPToStrings(written);
    // The installed pointer refers to the local `set`; it has to be cleared before that goes out
    // of scope, or the next run would start with a dangling one.
    SetQuarvoSEPFilters(nullptr);
    if (result > 4) __builtin_trap();
    return 0;
}
