/*
 * Keeps a dictionary's codes in code order and finds them by code or by one of their texts. After
 * creating or loading, PrepareRuntimes sorts the items and then derives the long-text list, the
 * languages and the hash indexes from that order. Searches that have a hash index ask it first
 * through IndexedPosition; where it cannot answer, they fall back on a bisection of the sorted
 * data or on a scan. The codes ending in a digit stand apart: PrepareExtIntCodes has to be called
 * before ExtIntCodesContains can find anything.
 */
#include "model/dictionaries/TYClass_DictionaryCodes.h"

#include "core/QuarvoAsciiText.h"
#include "model/dictionaries/DictionaryCollectionOptions.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DictionaryCodes)
QUARVO_ITEMS_IMPL(TYClass_DictionaryCodes)

namespace {

// The comparison of codes that ignores the case of the letters A-Z only.
int CompareCodesIgnoringAsciiCase(QStringView A, QStringView B)
{
    // Lower case is folded up before comparing, so this order differs from the ordinal one: "a"
    // against "B" compares 65 with 66 and gives -1 here, but 97 with 66 and 1 in
    // CompareCodesOrdinal.
    const qsizetype n = std::min(A.size(), B.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = A[i].unicode(), y = B[i].unicode();
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    // Reached when one text begins with the other: the shorter goes first, "AB" before "ABC".
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

int CompareCodesOrdinal(QStringView A, QStringView B)
{
    const int c = A.compare(B, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

void TYClass_DictionaryCodes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryCodes::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    PrepareRuntimes();
}

void TYClass_DictionaryCodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryCodes::GetUserClassName() const
{
    return GetResString(4071);
}

TYClass_DictionaryCode* TYClass_DictionaryCodes::CodeAt(int Index) const
{
    return CollectionItemClass<TYClass_DictionaryCode>(Index);
}

void TYClass_DictionaryCodes::PrepareRuntimes()
{
    // Has to come first: the steps below record positions in the collection, and a sort after them
    // would make those positions wrong.
    SortUp(false);
    PrepareLongReferences();
    PrepareLanguageList();
    // Made here, not at the first search: dictionaries are searched from
    // several threads at once, and a search changes nothing.
    FByCode.Start(Count());
    FByNormText.Start(Count());
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DictionaryCode* code = CodeAt(i)) {
            // Going upwards, the first position of a text is the one that stays. With the codes A,
            // B, B the entry for B holds position 1, which SearchCodeIndex finds too.
            IndexFirst(FByCode, code->Code(), i);
            IndexFirst(FByNormText, code->DefaultNormText(), i);
        }
}

void TYClass_DictionaryCodes::IndexFirst(TIndex& Index, const QString& Text, int Position)
{
    // QHash::insert replaces an existing value, so without this test the last code of a text would
    // win.
    if (!Index.Entries.contains(Text)) Index.Entries.insert(Text, {Position, Items()[size_t(Position)]});
}

bool TYClass_DictionaryCodes::IndexedPosition(const TIndex& Index, const QString& Text, int& Position) const
{
    // There are three answers: false means the index cannot tell and the caller has to search
    // another way, true with -1 means the text is not there, true with a position means found.
    // Only the count and the item's address are compared, so after changing a code's text in place
    // PrepareRuntimes has to run again.
    if (Index.MadeAt != Count()) return false;
    const auto it = Index.Entries.constFind(Text);
    if (it == Index.Entries.cend()) {
        Position = -1;
        return true;
    }
    if (it->Position >= Count() || Items()[size_t(it->Position)] != it->Item) return false;
    Position = it->Position;
    return true;
}

void TYClass_DictionaryCodes::PrepareLongReferences()
{
    // A stable sort gives the order of inserting each item after the last
    // one less or equal: equal texts stay in code order.
    FLongReferences.clear();
    FLongReferences.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i) {
        // A null item still gets an entry, with an empty text, so the list has as many entries as
        // the collection. Empty texts sort to the front.
        const TYClass_DictionaryCode* code = CodeAt(i);
        FLongReferences.push_back({code ? code->DefaultLong() : QString(), i});
    }
    std::stable_sort(FLongReferences.begin(), FLongReferences.end(),
                     [](const TDictionaryCodesLongItem& a, const TDictionaryCodesLongItem& b) {
                         return CompareCodesOrdinal(a.DefaultLong, b.DefaultLong) < 0;
                     });
    // Each long text's first code in this order, as the bisection finds it.
    FByLong.Start(Count());
    for (const TDictionaryCodesLongItem& item : FLongReferences)
        IndexFirst(FByLong, item.DefaultLong, item.CodeItemIndex);
}

void TYClass_DictionaryCodes::PrepareExtIntCodes()
{
    FExtIntCodes.clear();
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DictionaryCode* code = CodeAt(i)) {
            const QString c = code->Code();
            // Only the last character counts: "S12" is taken, "12S" is not. The test for empty
            // comes first because back() needs a character.
            if (!c.isEmpty() && c.back() >= QLatin1Char('0') && c.back() <= QLatin1Char('9'))
                FExtIntCodes.append(c);
        }
    std::sort(FExtIntCodes.begin(), FExtIntCodes.end(),
              [](const QString& a, const QString& b) { return CompareCodesOrdinal(a, b) < 0; });
    // std::unique drops equal neighbours only, so it relies on the sort just done.
    FExtIntCodes.erase(std::unique(FExtIntCodes.begin(), FExtIntCodes.end()), FExtIntCodes.end());
}

bool TYClass_DictionaryCodes::ExtIntCodesContains(const QString& Code) const
{
    // Bisects with the same comparison that PrepareExtIntCodes sorts by; another order would miss
    // codes. lower_bound gives a place even for an absent code, hence the equality test after it.
    const auto it =
        std::lower_bound(FExtIntCodes.begin(), FExtIntCodes.end(), Code,
                         [](const QString& a, const QString& b) { return CompareCodesOrdinal(a, b) < 0; });
    return it != FExtIntCodes.end() && *it == Code;
}

void TYClass_DictionaryCodes::PrepareLanguageList()
{
    // Languages stay in the order of their first use. The sign table of the export lays out its
    // language blocks in this order, after the default language.
    FLanguages.clear();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_DictionaryCode* code = CodeAt(i);
        const TYClass_DictionaryCodeDefs* defs = code ? code->CodeDefs() : nullptr;
        if (!defs) continue;
        for (int d = 0; d < defs->Count(); ++d)
            if (const TYClass_DictionaryCodeDef* def = defs->Def(d);
                def && !FLanguages.contains(def->ClassLanguage()))
                FLanguages.append(def->ClassLanguage());
    }
}

bool TYClass_DictionaryCodes::SearchCodeIndex(const QString& Code, bool IgnoreCase, int& Index) const
{
    // Leftmost: on an equal code the search goes on to the left. The codes
    // stay sorted case-sensitively, so ignoring case finds a code only where
    // both orders agree.
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        // With A, B, B, C and a search for B, middle 1 matches, so high becomes 0 and found is
        // set; middle 0 is less, so low becomes 1, the first B. An empty collection skips the loop
        // and gives 0.
        const int middle = low + (high - low) / 2;
        const TYClass_DictionaryCode* item = CodeAt(middle);
        const QString key = item ? item->Code() : QString();
        const int c = IgnoreCase ? CompareCodesIgnoringAsciiCase(key, Code) : CompareCodesOrdinal(key, Code);
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (c == 0) found = true;
        }
    }
    // Equals Count() when every code is less than the one sought, so a caller has to look at the
    // result or clamp before using it as a position.
    Index = low;
    return found;
}

TYClass_DictionaryCode* TYClass_DictionaryCodes::SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const
{
    // The items of the index are codes: no cast needed.
    if (int at = -1; !IgnoreCase && IndexedPosition(FByCode, Code, at))
        return at < 0 ? nullptr : static_cast<TYClass_DictionaryCode*>(Items()[size_t(at)]);
    // Reached when case is ignored, since the hash keys are case-sensitive, or when the index no
    // longer holds.
    int index = 0;
    return SearchCodeIndex(Code, IgnoreCase, index) ? CodeAt(index) : nullptr;
}

int TYClass_DictionaryCodes::LongLowerBound(const QString& Text) const
{
    const auto it = std::lower_bound(FLongReferences.begin(), FLongReferences.end(), Text,
                                     [](const TDictionaryCodesLongItem& item, const QString& key) {
                                         return CompareCodesOrdinal(item.DefaultLong, key) < 0;
                                     });
    return int(it - FLongReferences.begin());
}

int TYClass_DictionaryCodes::SEARCH_CodeIndexByDefaultLong(const QString& Text) const
{
    if (Text.isEmpty()) return -1;
    if (int at = -1; IndexedPosition(FByLong, Text, at)) return at;
    const int i = LongLowerBound(Text);
    // The bisection gives a place for any text, so the entry there must exist and match exactly.
    if (i >= int(FLongReferences.size()) || FLongReferences[size_t(i)].DefaultLong != Text) return -1;
    return FLongReferences[size_t(i)].CodeItemIndex;
}

TYClass_DictionaryCode* TYClass_DictionaryCodes::SEARCH_CodeByDefaultLong(const QString& Text) const
{
    if (int at = -1; !Text.isEmpty() && IndexedPosition(FByLong, Text, at))
        return at < 0 ? nullptr : static_cast<TYClass_DictionaryCode*>(Items()[size_t(at)]);
    const int i = SEARCH_CodeIndexByDefaultLong(Text);
    return i < 0 ? nullptr : CodeAt(i);
}

TYClass_DictionaryCode* TYClass_DictionaryCodes::SEARCH_CodeByInputLong(const QString& Text) const
{
    if (Text.isEmpty()) return nullptr;
    // This text has no hash index, so each call scans; among equal texts the first in code order
    // is returned.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryCode* code = CodeAt(i); code && code->TranslationInputLong() == Text)
            return code;
    return nullptr;
}

TYClass_DictionaryCode* TYClass_DictionaryCodes::SEARCH_SearchCodeByDefaultNormText(const QString& Text) const
{
    if (Text.isEmpty()) return nullptr;
    if (int at = -1; IndexedPosition(FByNormText, Text, at))
        return at < 0 ? nullptr : static_cast<TYClass_DictionaryCode*>(Items()[size_t(at)]);
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryCode* code = CodeAt(i); code && code->DefaultNormText() == Text) return code;
    return nullptr;
}

int TYClass_DictionaryCodes::GetNearestIndex(const QString& Key, bool SearchLong) const
{
    if (Key.isEmpty()) return 0;
    int result = 0;
    if (SearchLong) {
        const int i = LongLowerBound(Key);
        // A text beyond the last long text gives position 0, while a key beyond the last code ends
        // at the last one: with A, C, E the key D gives 2, and Z gives 3, clamped to 2.
        result = i < int(FLongReferences.size()) ? FLongReferences[size_t(i)].CodeItemIndex : 0;
    } else {
        SearchCodeIndex(Key, false, result);
    }
    // The inner max keeps the upper bound at 0 for an empty collection, as std::clamp is undefined
    // when that bound is below the lower one. The result is then 0 although no item stands there.
    return std::clamp(result, 0, std::max(Count() - 1, 0));
}

bool TYClass_DictionaryCodes::HasSyntaxOptionMeasurementPoint() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_DictionaryCode* code = CodeAt(i); code && code->SyntaxOptionMeasurementPoint())
            return true;
    return false;
}
