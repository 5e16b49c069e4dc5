// The long-text lists of the dictionary combo boxes of the masks, kept per
// dictionary, restriction and list language: a record move shows every
// combo again, and building a list of a few thousand codes costs far more
// than setting it. The lists are dropped when the dictionary registration
// changes (a dictionary loaded, unloaded or replaced).
// User-interface thread only.
#pragma once

#include "data/tables/IQuarvoDictionaryRegistration.h"

#include <QHash>
#include <QString>

#include <memory>

class TDictionaryQueryRestriction;

class TQuarvoMaskDictionaryLists {
public:
    // The list of the dictionary's default long texts with an empty first
    // entry, in the list language, under the restriction: built on the first
    // request, afterwards the kept one. The pointer stays valid until the
    // registration changes or Clear runs.
    std::shared_ptr<const TDictionaryLongItems> LongItems(const QString& DictionaryDescriptor,
                                                          const IQuarvoDictionary& Dictionary,
                                                          const TDictionaryQueryRestriction& Restriction,
                                                          qint32 ListLanguage);
    void Clear();
    int Count() const { return int(FLists.size()); }

private:
    void CheckGeneration();
    quint64 FGeneration = 0;
    QHash<QString, std::shared_ptr<const TDictionaryLongItems>> FLists;
};

// The lists shared by every mask editor.
TQuarvoMaskDictionaryLists& QuarvoMaskDictionaryLists();
