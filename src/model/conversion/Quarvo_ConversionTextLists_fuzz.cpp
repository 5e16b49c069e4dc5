// libFuzzer target of the conversion lists' text files (`make fuzz`): code and
// phrase lists come from other installations and text editors. Arbitrary
// bytes are decoded and read as both kinds of list; nothing may fail, no
// item may hold a line break, and a phrase list that could be written reads
// back to the same items.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/Quarvo_ConversionTextLists.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/objects/Quarvo_ObjectsClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        return true;
    }();
    (void)registered;
    const QStringList lines =
        DecodeConversionTextList(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) std::abort();
    auto codes = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItems>();
    codes->AddFromCsv(lines);
    if (codes->Count() != lines.size()) std::abort();
    auto phrases = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    phrases->AddFromCsv(lines, size > 0 && data[0] % 2 == 0);
    QStringList written;
    try {
        phrases->SetToCsv(written);
    } catch (const EQuarvoError&) {
        return 0;  // a field holding the separator: refused, as it should be
    }
    auto again = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    again->AddFromCsv(DecodeConversionTextList(EncodeConversionTextList(written)), false);
    if (!again->Compare_ClassIdenticalWith(phrases.get())) std::abort();
    return 0;
}
