/*
 * Counts the texts per comparison key beside the list, so Contains and the refusal of equal texts
 * are hash lookups that need no sorting. Add only marks a sorted list as out of order, and the
 * next Items call sorts it.
 */
#include "model/dictionaries/TDictionaryCodeTextList.h"

#include "core/QuarvoAsciiText.h"

#include <algorithm>

QString TDictionaryCodeTextList::Key(const QString& Text) const
{
    return FOrder == Unsorted ? Text : AsciiUpper(Text);
}

bool TDictionaryCodeTextList::Contains(const QString& Text) const
{
    return FKeys.contains(Key(Text));
}

bool TDictionaryCodeTextList::Add(const QString& Text, const TYClass_DictionaryCode* Code)
{
    const QString key = Key(Text);
    if (FOrder == SortedIgnoreCaseUnique && FKeys.contains(key)) return false;
    ++FKeys[key];
    FItems.append({Text, Code});
    if (FOrder != Unsorted) FSorted = false;
    return true;
}

void TDictionaryCodeTextList::Clear()
{
    FItems.clear();
    FKeys.clear();
    FSorted = true;
}

// Although const, this may reorder the mutable list, so a freshly filled list must not be read by
// two threads at once.
const QList<TDictionaryCodeText>& TDictionaryCodeTextList::Items() const
{
    if (!FSorted) {
        // Sorted once when read rather than at every insert: a list of many
        // thousand codes is built in n log n.
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const TDictionaryCodeText& a, const TDictionaryCodeText& b) {
                             return AsciiUpper(a.Text) < AsciiUpper(b.Text);
                         });
        FSorted = true;
    }
    return FItems;
}
