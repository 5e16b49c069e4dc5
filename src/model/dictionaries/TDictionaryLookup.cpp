/*
 * Finds dictionaries by descriptor, folding a to z into capitals both on adding and on asking, so
 * "sgpetro" and "SGPETRO" meet at one key. Null dictionaries are not entered. The pointers are not
 * owned, so a dictionary must outlive its entry or be dropped with Clear first.
 */
#include "model/dictionaries/TDictionaryLookup.h"

#include "core/QuarvoAsciiText.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"

void TDictionaryListLookup::Add(TYClass_Dictionary* Dictionary)
{
    if (Dictionary && Dictionary->Description()) Add(Dictionary->Description()->Descriptor(), Dictionary);
}

void TDictionaryListLookup::Add(const QString& Descriptor, TYClass_Dictionary* Dictionary)
{
    if (!Dictionary) return;
    const QString key = AsciiUpper(Descriptor);
    if (!FByDescriptor.contains(key)) FByDescriptor.insert(key, Dictionary);
}

TYClass_Dictionary* TDictionaryListLookup::LoadedDictionary(const QString& Descriptor) const
{
    if (FByDescriptor.isEmpty()) return nullptr;
    // Descriptors are mostly written in capitals already: no copy for them.
    for (const QChar c : Descriptor)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            return FByDescriptor.value(AsciiUpper(Descriptor), nullptr);
    return FByDescriptor.value(Descriptor, nullptr);
}
