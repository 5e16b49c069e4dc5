// libFuzzer target of the layer-description phrase lists (`make fuzz`): the
// transfer list (".trl", a dictionary-code transformer stream) and the "§"
// lists come from other installations. The input is split at its first
// zero byte: the part before is a stream loaded and imported as phrase
// dictionaries, or, when it does not load, a "§" list imported into one;
// the part after is a description text. Replacing the phrases may raise only
// our error (an invalid "RE:" pattern), and a text without any phrase of the
// list comes back unchanged with no action line.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray list = zero < 0 ? bytes : bytes.left(zero);
    const QString text = zero < 0 ? QString() : QString::fromUtf8(bytes.mid(zero + 1));
    auto transformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
    auto source = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    TQuarvoStream in(list);
    try {
        source->LoadQuarvoClassFromStream(in);
        transformer->ImportDictCodeTransformer(*source);
    } catch (const EPlatformError&) {
        auto* d = transformer->GetSvzCodeTransformDictionaries()
                      ->AddClassToCollection<TYClass_SvzCodeTransformDictionary>();
        d->SetInputFieldName(QStringLiteral("KLAR"));
        d->ImportPhraseList(DecodeConversionTextList(list));
    }
    const TYClass_SvzCodeTransformDictionaries* all = transformer->GetSvzCodeTransformDictionaries();
    for (int i = 0; i < all->Count(); ++i) {
        const TYClass_SvzCodeTransformDictionary* d = all->DictionaryAt(i);
        QStringList actions;
        QString result;
        try {
            d->ReplacePhrase(text, actions, result);
        } catch (const EQuarvoError&) {
            continue;
        }
        if (actions.isEmpty() && result != text) std::abort();
    }
    return 0;
}
