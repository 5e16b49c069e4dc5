/*
 * Caches the long-text lists of dictionaries under a key made of everything that shapes a list.
 * Each request first compares the registration's generation and empties the cache if it has moved
 * on, then returns the kept list or builds and stores a new one. One shared instance serves the
 * callers of the free function.
 */
#include "ui/editors/QuarvoMaskDictionaryLists.h"

#include "core/TY_ValidInfo.h"

namespace {

QString MaskListKey(const QString& Descriptor, const IQuarvoDictionary& Dictionary,
                    const TDictionaryQueryRestriction& R, qint32 Language)
{
    // The dictionary's address is part of the key: a dictionary loaded again
    // under the same descriptor is another list.
    const QChar sep(0x1F);
    // The separator keeps neighbouring parts apart: class nodes "AB" with no category and class
    // nodes "A" with category "B" would otherwise give the same key.
    return Descriptor.toUpper() + sep + QString::number(quintptr(&Dictionary), 16) + sep + R.ClassNodes +
           sep + R.InputCategory + sep + R.CodeStartsWith + sep + (R.EmptyClass ? u'1' : u'0') + sep +
           QString::number(Language);
}

}  // namespace

void TQuarvoMaskDictionaryLists::CheckGeneration()
{
    const quint64 generation = QuarvoDictionaryRegistrationGeneration();
    if (generation == FGeneration) return;
    // A new dictionary may get the address of an unloaded one, so the key alone could match an
    // outdated list; hence all lists go.
    FLists.clear();
    FGeneration = generation;
}

std::shared_ptr<const TDictionaryLongItems>
TQuarvoMaskDictionaryLists::LongItems(const QString& DictionaryDescriptor,
                                      const IQuarvoDictionary& Dictionary,
                                      const TDictionaryQueryRestriction& Restriction, qint32 ListLanguage)
{
    CheckGeneration();
    const QString key = MaskListKey(DictionaryDescriptor, Dictionary, Restriction, ListLanguage);
    const auto it = FLists.constFind(key);
    if (it != FLists.cend()) return *it;
    auto items = std::make_shared<TDictionaryLongItems>();
    Dictionary.GetDefaultLongs(*items,
                               DictionaryBuildListOption(dicblo_AddEmptyEntry) |
                                   DictionaryBuildListOption(dicblo_DefineListLanguage),
                               ListLanguage, Restriction);
    FLists.insert(key, items);
    return items;
}

void TQuarvoMaskDictionaryLists::Clear()
{
    FLists.clear();
}

TQuarvoMaskDictionaryLists& QuarvoMaskDictionaryLists()
{
    static TQuarvoMaskDictionaryLists lists;
    return lists;
}
