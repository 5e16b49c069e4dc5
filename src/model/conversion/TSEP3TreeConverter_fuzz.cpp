// libFuzzer target of the SEP3 tree converter (`make fuzz`): layer
// description texts come from old databases of other installations. The
// input is one field text, run through the prepare and modify passes and
// the single pass of a petrography and a stratigraphy field on small
// dictionaries, and the text written is checked again; the converter may
// report errors but never crash, hang or read freed nodes.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/SEP3SampleDictionaries.h"
#include "model/conversion/TSEP3TreeConverter.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace SEP3TreeConverterFuzz {

using SEP3Sample::MakeDictionary;

struct TSetup {
    TSetup()
    {
        SEP3Sample::RegisterClasses();
        Dictionaries.push_back(
            MakeDictionary("S3PETRO", {"G", "S", "U", "mS", "fS", "Lc"}, {"s", "u", "g", "h"}));
        Dictionaries.push_back(MakeDictionary("S3STRAT", {"qh", "jo"}, {}));
        Dictionaries.push_back(MakeDictionary("S3FARBE", {"gr", "br"}, {}));
        Dictionaries.push_back(SEP3Sample::MakeLayerTypes());
        for (auto& d : Dictionaries)
            Lookup.Add(d.get());
    }
    std::vector<QuarvoPtr<TYClass_Dictionary>> Dictionaries;
    TDictionaryListLookup Lookup;
};

}  // namespace SEP3TreeConverterFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SEP3TreeConverterFuzz::TSetup setup;
    // Every repair checks the whole tree again; longer texts only cost time.
    if (size > 2000) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&setup.Lookup);
    TLayerStatistic statistic;
    for (const char* field : {"S3PETRO", "S3STRAT", "S3FARBE"}) {
        const QString f = QString::fromLatin1(field);
        TSEP3TreeConverter conv(tree.get(), &statistic, nullptr, nullptr, false);
        conv.CreateTreeSEP1SEP3Prepare(f, text, 0, 10);
        const QString prepared = conv.Hauptschicht().Schicht;
        conv.CreateTreeSEP1SEP3Modify(f, prepared, 0, 10);
        const QString out = conv.Hauptschicht().Schicht;
        (void)conv.GetMessageText({});
        conv.MakeSublayers(0, 10);
        if (!out.isEmpty()) {
            auto check = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
            check->SetLookup(&setup.Lookup);
            TTY_ValidInfo info;
            info.InLayerTop = 0;
            info.InLayerBottom = 10;
            check->CheckSyntax(f, false, out, info);
        }
        conv.ClearSubLayers();
        conv.CreateTreeSEP1SEP3(f, text, 0, 10);
        (void)conv.GetMessageText({});
        conv.MakeSublayers(0, 10);
    }
    return 0;
}
