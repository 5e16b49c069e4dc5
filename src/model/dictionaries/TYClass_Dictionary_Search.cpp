// The look-ups of a dictionary by code, text, marker and restriction, the
// split of concatenated codes and the pick lists. None of them raises.
#include "core/QuarvoAsciiText.h"
#include "core/TY_ValidInfo.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TDictionaryCodeTextList.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include <algorithm>

namespace {

// The comparison is with the whole string, so an empty marker, a blank or "+" is no marker.
// SEARCH_CODEExt relies on this: once it has set a marker to " ", passing that marker in again
// adds nothing to the code.
bool IsCodeMarker(const QString& Marker)
{
    return Marker == QLatin1String("?") || Marker == QLatin1String("!");
}

// The leftmost code equal to the text among codes sorted by code.
TYClass_DictionaryCode* SearchSortedSelection(const QList<TYClass_DictionaryCode*>& Sorted,
                                              const QString& Code)
{
    // The binary search needs the same case-sensitive order that SelectClassCodes sorts by;
    // comparing differently in one of the two places would make it miss codes that are there.
    const auto it = std::lower_bound(Sorted.begin(), Sorted.end(), Code,
                                     [](const TYClass_DictionaryCode* c, const QString& key) {
                                         return QStringView(c->Code()).compare(key, Qt::CaseSensitive) < 0;
                                     });
    return it != Sorted.end() && (*it)->Code() == Code ? *it : nullptr;
}

// Any language other than ystr_automatic passes through unchanged, so callers may resolve a
// language here and hand the result to UseDefaultLongsFor, which resolves it again.
TResourceLanguage ListLanguageOrUI(TResourceLanguage Language)
{
    return Language == ystr_automatic ? CurrentResourceLanguage() : Language;
}

// The IDs are needed just where a list takes its texts from another language than the default one;
// the callers pass an empty list to AddLongToList otherwise.
QList<qint32> LanguageIDs(TResourceLanguage Language)
{
    QList<qint32> ids;
    QuarvoTranslationTypeCatalogue().PrepareSearchIDs(Language, ids);
    return ids;
}

}  // namespace

// Replaces the content of Selected with the codes of the class, ordered for SearchSortedSelection.
// The result is false when the class yields no code, and the list is then empty.
bool TYClass_Dictionary::SelectClassCodes(const QString& ClassData,
                                          QList<TYClass_DictionaryCode*>& Selected) const
{
    Selected.clear();
    TREE_GetCodesForClassData(ClassData, Selected);
    if (Selected.isEmpty()) return false;
    // Stable, so codes with equal text keep the order in which the tree gave them, and the
    // leftmost match is the one the tree named first.
    std::stable_sort(Selected.begin(), Selected.end(),
                     [](const TYClass_DictionaryCode* a, const TYClass_DictionaryCode* b) {
                         return QStringView(a->Code()).compare(b->Code(), Qt::CaseSensitive) < 0;
                     });
    return true;
}

// Marker is read and written. A "?" or "!" is first tried as part of the code, and on a hit it
// becomes " " to tell the caller that it is used up. With "G" and "?", a code "G?" is returned
// with the marker " "; if there is just "G", that is returned and the marker stays "?".
TYClass_DictionaryCode* TYClass_Dictionary::SEARCH_CODEExt(const QString& Code, QString& Marker,
                                                           TDictionaryQueryRestriction* Restriction) const
{
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return nullptr;
    if (!Restriction) {
        // No class to keep to: the codes' index alone, as the look-up below does.
        if (Marker.size() == 1 && IsCodeMarker(Marker))
            if (TYClass_DictionaryCode* c = codes->SEARCH_SearchCode(Code + Marker, false)) {
                Marker = QStringLiteral(" ");
                return c;
            }
        return codes->SEARCH_SearchCode(Code, false);
    }
    // Reset before any return below, so a flag left by an earlier search with the same restriction
    // can't be taken for this one's result. A miss on the prefix therefore leaves it false.
    Restriction->EmptyClass = false;
    // The prefix is compared, case-sensitively, with the code as passed in, before a marker is
    // appended. With the prefix "K", "k1" ends here without a look-up.
    if (!Restriction->CodeStartsWith.isEmpty() && !Code.startsWith(Restriction->CodeStartsWith))
        return nullptr;
    QList<TYClass_DictionaryCode*> classCodes;
    // A flag of its own rather than a test for an empty list: a class without codes is a valid
    // outcome, and the second look-up must not walk the tree again for it.
    bool classCodesMade = false;
    // Runs up to twice per search, with and without the marker. The class codes are fetched on the
    // first call that needs them and shared with the second through the captured list.
    auto lookup = [&](const QString& c) -> TYClass_DictionaryCode* {
        if (Restriction->ClassNodes.isEmpty()) return codes->SEARCH_SearchCode(c, false);
        if (!classCodesMade) {
            SelectClassCodes(Restriction->ClassNodes, classCodes);
            classCodesMade = true;
        }
        // Lets the caller tell a class that holds no codes from a code that is missing in a filled
        // class; both return nullptr.
        if (classCodes.isEmpty()) {
            Restriction->EmptyClass = true;
            return nullptr;
        }
        return SearchSortedSelection(classCodes, c);
    };
    if (IsCodeMarker(Marker))
        if (TYClass_DictionaryCode* c = lookup(Code + Marker)) {
            // The marker belongs to the code.
            Marker = QStringLiteral(" ");
            return c;
        }
    return lookup(Code);
}

// Searches with a local copy because SEARCH_CODEExt writes EmptyClass into its restriction. That
// flag is lost to the caller, while a change to Marker does come back.
bool TYClass_Dictionary::SEARCH_CODEExistExt(const QString& Code, QString& Marker,
                                             const TDictionaryQueryRestriction& Restriction) const
{
    TDictionaryQueryRestriction restriction;
    restriction.Assign(Restriction);
    return SEARCH_CODEExt(Code, Marker, &restriction) != nullptr;
}

bool TYClass_Dictionary::SEARCH_CODEExists(const QString& Code) const
{
    return Codes() && Codes()->SEARCH_SearchCode(Code, false);
}

// EmptyClass is true only when a class was given and has no codes; a text that isn't found, or
// whose code lies outside the class, returns false with the flag false. CodeString is empty
// whenever the result is false.
bool TYClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& Text, const QString& ClassData,
                                                      bool& EmptyClass, QString& CodeString) const
{
    CodeString.clear();
    EmptyClass = false;
    const TYClass_DictionaryCodes* codes = Codes();
    if (Text.isEmpty() || !codes) return false;
    QList<TYClass_DictionaryCode*> classCodes;
    if (!ClassData.isEmpty()) {
        TREE_GetCodesForClassData(ClassData, classCodes);
        if (classCodes.isEmpty()) {
            EmptyClass = true;
            return false;
        }
    }
    // The full default text has precedence over the input text, so a text that is the default of
    // one code and the input text of another gives the first.
    TYClass_DictionaryCode* code = codes->SEARCH_CodeByDefaultLong(Text);
    if (!code) code = codes->SEARCH_CodeByInputLong(Text);
    // The class filters the one code found above; it doesn't steer the text search towards codes
    // of the class.
    const bool given = code && (ClassData.isEmpty() || classCodes.contains(code));
    if (given) CodeString = code->Code();
    return given;
}

// Without a class the empty-class flag can't be set, so dropping it loses nothing. An empty string
// means that no code was found.
QString TYClass_Dictionary::SEARCH_CodeStringByInputLong(const QString& Text) const
{
    bool emptyClass = false;
    QString code;
    SEARCH_CodeStringByInputLong(Text, QString(), emptyClass, code);
    return code;
}

// The exact search uses the codes' own text look-up, while ignoring case means a pass over the
// codes that stops at the first match. If "A" and "Ab" both read "Alpha", "ALPHA" gives "A" when
// case is ignored and an empty string when it isn't.
QString TYClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& Text, bool IgnoreCase) const
{
    const TYClass_DictionaryCodes* codes = Codes();
    if (Text.isEmpty() || !codes) return QString();
    if (!IgnoreCase) {
        const TYClass_DictionaryCode* c = codes->SEARCH_CodeByDefaultLong(Text);
        return c ? c->Code() : QString();
    }
    for (int i = 0; i < codes->Count(); ++i)
        if (const TYClass_DictionaryCode* c = codes->CodeAt(i); c && SameTextAscii(c->DefaultLong(), Text))
            return c->Code();
    return QString();
}

// Success is judged by the returned string, so the result is false for an empty Text and for a
// dictionary without codes as well.
bool TYClass_Dictionary::SEARCH_CodeStringByDefaultLong(const QString& Text, QString& CodeString) const
{
    CodeString = SEARCH_CodeStringByDefaultLong(Text, false);
    return !CodeString.isEmpty();
}

QString TYClass_Dictionary::SEARCH_DefaultLong(const QString& Code, bool IgnoreCase) const
{
    const TYClass_DictionaryCode* c = Codes() ? Codes()->SEARCH_SearchCode(Code, IgnoreCase) : nullptr;
    return c ? c->DefaultLong() : QString();
}

// A code that exists but has an empty default text returns false, just like an unknown code; use
// SEARCH_CODEExists to tell the two apart.
bool TYClass_Dictionary::SEARCH_DefaultLong(const QString& Code, QString& Text, bool IgnoreCase) const
{
    Text = SEARCH_DefaultLong(Code, IgnoreCase);
    return !Text.isEmpty();
}

bool TYClass_Dictionary::SEARCH_InputLong(const QString& Code, QString& Text) const
{
    const TYClass_DictionaryCode* c = Codes() ? Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    Text = c ? c->TranslationInputLong() : QString();
    return !Text.isEmpty();
}

QString TYClass_Dictionary::SEARCH_CODEGetDefaultNormText(const QString& Code) const
{
    const TYClass_DictionaryCode* c = Codes() ? Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    return c ? c->DefaultNormText() : QString();
}

bool TYClass_Dictionary::SEARCH_CODEIsMeasurementPointCode(const QString& Code) const
{
    const TYClass_DictionaryCode* c = Codes() ? Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    return c && c->SyntaxOptionMeasurementPoint();
}

bool TYClass_Dictionary::SEARCH_CODEIsWellDesignPoint(const QString& Code) const
{
    const TYClass_DictionaryCode* c = Codes() ? Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    return c && c->SyntaxOptionWellDesignPoint();
}

// The order is the reverse of SEARCH_CODEExt: the bare code comes first and the marker is added
// only if that fails. The caller gets Code back unchanged when nothing is found or the code has no
// CodeDB, so the result is usable without a check. With "X?" stored as "XQ" and no code "X", "X"
// with "?" gives "XQ".
QString TYClass_Dictionary::SEARCH_GetRecodeDB(const QString& Code, const QString& Marker) const
{
    const TYClass_DictionaryCodes* codes = Codes();
    if (Code.isEmpty() || !codes) return Code;
    const TYClass_DictionaryCode* c = codes->SEARCH_SearchCode(Code, false);
    if (!c && IsCodeMarker(Marker)) c = codes->SEARCH_SearchCode(Code + Marker, false);
    return c && !c->CodeDB().isEmpty() ? c->CodeDB() : Code;
}

// Searches without a restriction, so Marker may come back as " " as described at SEARCH_CODEExt,
// even if the code then has no definition for the language. Code, definitions and language entry
// may each be missing, and each case gives nullptr.
TYClass_DictionaryCodeDef* TYClass_Dictionary::SEARCH_CodeDef(const QString& Code, quint16 Language,
                                                              QString& Marker) const
{
    if (Code.isEmpty()) return nullptr;
    const TYClass_DictionaryCode* c = SEARCH_CODEExt(Code, Marker, nullptr);
    const TYClass_DictionaryCodeDefs* defs = c ? c->CodeDefs() : nullptr;
    return defs ? defs->FindCodeDef(EffectiveLanguage(Language)) : nullptr;
}

// The empty marker keeps the search to the bare code; no "?" or "!" is tried.
TYClass_DictionaryCodeDef* TYClass_Dictionary::SEARCH_CodeDef(const QString& Code, quint16 Language) const
{
    QString marker;
    return SEARCH_CodeDef(Code, Language, marker);
}

// Without a description, or with UseExtIntCodes off, the answer is true for any text, even one
// that is no code of this dictionary. The list counts only once the option is on.
bool TYClass_Dictionary::SEARCH_CodeInExtIntCodes(const QString& Code) const
{
    const TYClass_DictionaryDescription* d = Description();
    if (!d || !d->UseExtIntCodes()) return true;
    return Codes() && Codes()->ExtIntCodesContains(Code);
}

// Cuts the text from its right end, trying the longest suffix first, and prepends each piece so
// that Result reads from left to right. With the codes "mS" and "S", "mSS" fails on "SS", takes
// "S", then takes "mS". A piece that is no code gets a null code. Result isn't cleared here, so
// pieces already in it stay behind the new ones.
void TYClass_Dictionary::SEARCH_ConcatCodes(const QString& Text, TDictionaryQueryRestriction* Restriction,
                                            QList<TConcatCode>& Result) const
{
    const QString equals = QStringLiteral("=");
    // No suffix longer than the longest code (with the "=" after it) can
    // match, so the search stays linear in the text: a long run of letters
    // without a delimiter would otherwise cost the square of its length.
    qsizetype longest = 1;
    if (const TYClass_DictionaryCodes* codes = Codes())
        for (int i = 0; i < codes->Count(); ++i)
            longest = std::max(longest, codes->CodeAt(i)->Code().size());
    QString rest = Text;
    while (!rest.isEmpty()) {
        const qsizetype before = rest.size();
        // The trailing "=" signs widen the window, as they are stripped before the look-up. For
        // "CAB=" with a longest code of 2 the first try is "AB=", three characters, which leaves
        // "AB".
        qsizetype equalsAtEnd = 0;
        while (equalsAtEnd < rest.size() && rest.at(rest.size() - 1 - equalsAtEnd) == QLatin1Char('='))
            ++equalsAtEnd;
        for (qsizetype len = std::min(rest.size(), longest + equalsAtEnd); len >= 1; --len) {
            QString suffix = rest.right(len);
            if (suffix.endsWith(QLatin1Char('='))) {
                // Shorter suffixes of the same pass end in the same "=", and this check keeps them
                // from adding it again. It also folds a run into one piece: "GS==" gives "G", "S",
                // "=".
                if (Result.isEmpty() || Result.first().Text != equals) Result.prepend({equals, nullptr});
                while (suffix.endsWith(QLatin1Char('=')))
                    suffix.chop(1);
                // Reached only when all that remains is "=" signs; otherwise the suffix with one
                // character before them ends the pass first.
                if (suffix.isEmpty()) {
                    rest.chop(len);
                    break;
                }
            }
            // A fresh, empty marker for each try: a "?" or "!" in the text counts as part of a
            // code only where the code itself contains it.
            QString marker;
            if (TYClass_DictionaryCode* c = SEARCH_CODEExt(suffix, marker, Restriction)) {
                Result.prepend({suffix, c});
                // Removes len characters and not the length of the suffix, so that the "=" signs
                // stripped from it go too.
                rest.chop(len);
                break;
            }
            // A single character is the shortest possible code, so one that isn't found becomes a
            // piece without a code. This ends the pass and lets the search go on to its left.
            if (suffix.size() == 1) {
                Result.prepend({suffix, nullptr});
                rest.chop(len);
                break;
            }
        }
        // Every pass consumes at least the last character.
        if (rest.size() == before) rest.chop(1);
    }
}

void TYClass_Dictionary::SEARCH_ReplaceLich(const QString& Text, quint16 Language, QString& Result)
{
    // The translation types whose adjective form is built the German way,
    // as the catalogue names them (34 among them, though an English row).
    if (Language == 1 || Language == 25 || Language == 34) {
        Result = Text;
        // Each lower-case a and o in the text changes, not just the last one; capitals and other
        // vowels stay. "Sand" becomes "Sändlich", while "Grund" becomes "Grundlich".
        Result.replace(QLatin1Char('a'), QChar(0x00E4));
        Result.replace(QLatin1Char('o'), QChar(0x00F6));
        Result += QStringLiteral("lich");
        return;
    }
    Result = Text + QLatin1Char('=');
}

// A dictionary without any norm texts also counts as unique, so callers need NormTextsEmpty to
// tell that case apart.
bool TYClass_Dictionary::SEARCH_UniqueDinCodes(bool& NormTextsEmpty) const
{
    TDictionaryQueryHelper helper;
    SEARCH_FillQueryHelper(helper);
    NormTextsEmpty = helper.DINCodes.Count() == 0;
    return !helper.DuplDinCodes;
}

int TYClass_Dictionary::MaxLongLen() const
{
    qsizetype longest = 0;
    if (const TYClass_DictionaryCodes* codes = Codes())
        for (int i = 0; i < codes->Count(); ++i)
            if (const TYClass_DictionaryCode* code = codes->CodeAt(i))
                longest = std::max(longest, code->DefaultLong().size());
    return int(longest);
}

// True means that the codes' default texts serve the list: either no list language was asked for,
// or it is the language of the dictionary itself.
bool TYClass_Dictionary::UseDefaultLongsFor(TResourceLanguage ListLanguage, bool DefineListLanguage) const
{
    if (!DefineListLanguage) return true;
    return ListLanguageOrUI(ListLanguage) ==
           QuarvoTranslationTypeCatalogue().GetTranslationTypeResourceLanguage(DefaultLanguage());
}

// Helper is both input and output: its language settings and its restriction choose what goes into
// its three lists. The restriction is read after Clear, so Clear has to leave it in place.
void TYClass_Dictionary::SEARCH_FillQueryHelper(TDictionaryQueryHelper& Helper) const
{
    const TResourceLanguage language = ListLanguageOrUI(Helper.ListLanguage);
    const bool useDefault = UseDefaultLongsFor(language, Helper.DefineListLanguage);
    const QList<qint32> languages = useDefault ? QList<qint32>() : LanguageIDs(language);
    Helper.Clear();
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return;
    const TDictionaryQueryRestriction& r = Helper.Restriction;
    QList<TYClass_DictionaryCode*> candidates;
    // With ClassNodes set, the tree alone supplies the candidates and the prefix isn't consulted;
    // the input category below applies to both kinds.
    if (r.ClassNodes.isEmpty()) {
        for (int i = 0; i < codes->Count(); ++i)
            if (TYClass_DictionaryCode* c = codes->CodeAt(i);
                c && (r.CodeStartsWith.isEmpty() || c->Code().startsWith(r.CodeStartsWith)))
                candidates.append(c);
    } else {
        TREE_GetCodesForClassData(r.ClassNodes, candidates);
    }
    for (const TYClass_DictionaryCode* c : std::as_const(candidates)) {
        if (!c->CodeHasInputCategory(r.InputCategory)) continue;
        Helper.ShortCodes.Add(c->Code(), c);
        c->AddLongToList(useDefault, languages, Helper.LongCodes);
        const QString norm = c->DefaultNormText();
        // A code without a norm text is still in the short and long lists, but must not enter this
        // one, where two empty texts would count as duplicates.
        if (norm.isEmpty()) continue;
        // The first code keeps the entry and a later one just raises the flag. If "G" and "g" both
        // have "gr", the list holds one "gr" and DuplDinCodes is true.
        if (Helper.DINCodes.Contains(norm))
            Helper.DuplDinCodes = true;
        else
            Helper.DINCodes.Add(norm, c);
    }
}

void TYClass_Dictionary::GetDefaultLongs(TDictionaryCodeTextList& List, TDictionaryBuildListOptionSet Options,
                                         TResourceLanguage ListLanguage,
                                         const TDictionaryQueryRestriction* Restriction) const
{
    // Options is a bit mask, and DictionaryBuildListOption turns an option into its bit.
    auto has = [Options](TDictionaryBuildListOption o) {
        return (Options & DictionaryBuildListOption(o)) != 0;
    };
    List.Clear();
    const TResourceLanguage language = ListLanguageOrUI(ListLanguage);
    const bool useDefault = UseDefaultLongsFor(language, has(dicblo_DefineListLanguage));
    const QList<qint32> languages = useDefault ? QList<qint32>() : LanguageIDs(language);
    const TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return;
    // In tree order the Restriction is not applied. A dictionary without a tree falls through to
    // the sorted list even if the option is set.
    if (has(dicblo_OrderByTreeStructure) && TREE_HasTree()) {
        // Unsorted keeps the order of the walk, and the empty entry, added before it, stays on
        // top.
        TDictionaryCodeTextList temp(TDictionaryCodeTextList::Unsorted);
        if (has(dicblo_AddEmptyEntry)) temp.Add(QString(), nullptr);
        WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* node) {
            if (node->NodeType() == dicttn_code)
                if (const TYClass_DictionaryCode* c = codes->SEARCH_SearchCode(node->NodeName(), false))
                    c->AddLongToList(useDefault, languages, temp);
            return true;
        });
        for (const TDictionaryCodeText& item : temp.Items())
            List.Add(item.Text, item.Code);
        return;
    }
    // Collected in a list of this kind first, so that sorting and the treatment of equal texts
    // don't depend on how the caller set up List.
    TDictionaryCodeTextList temp(TDictionaryCodeTextList::SortedIgnoreCaseUnique);
    if (has(dicblo_AddEmptyEntry)) temp.Add(QString(), nullptr);
    QList<TYClass_DictionaryCode*> candidates;
    if (Restriction && !Restriction->ClassNodes.isEmpty()) {
        TREE_GetCodesForClassData(Restriction->ClassNodes, candidates);
    } else {
        for (int i = 0; i < codes->Count(); ++i)
            if (TYClass_DictionaryCode* c = codes->CodeAt(i)) candidates.append(c);
    }
    for (const TYClass_DictionaryCode* c : std::as_const(candidates)) {
        if (Restriction && !Restriction->CodeStartsWith.isEmpty() &&
            !c->Code().startsWith(Restriction->CodeStartsWith))
            continue;
        if (Restriction && !c->CodeHasInputCategory(Restriction->InputCategory)) continue;
        c->AddLongToList(useDefault, languages, temp);
    }
    for (const TDictionaryCodeText& item : temp.Items())
        List.Add(item.Text, item.Code);
}

// The restriction is a reference here and is always passed on, so the input category is checked
// even if the caller left the restriction at its defaults.
void TYClass_Dictionary::GetDefaultLongs(TDictionaryLongItems& List, TDictionaryBuildListOptions Options,
                                         qint32 ListLanguage,
                                         const TDictionaryQueryRestriction& Restriction) const
{
    TDictionaryCodeTextList texts;
    GetDefaultLongs(texts, Options, TResourceLanguage(ListLanguage), &Restriction);
    List.clear();
    List.reserve(texts.Count());
    for (const TDictionaryCodeText& item : texts.Items())
        List.append({item.Text, item.Code});
}

const IQuarvoDictionaryCode* TYClass_Dictionary::SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const
{
    return Codes() ? Codes()->SEARCH_SearchCode(Code, IgnoreCase) : nullptr;
}

const IQuarvoDictionaryCode* TYClass_Dictionary::SEARCH_SearchCodeByDefaultNormText(const QString& Text) const
{
    return Codes() ? Codes()->SEARCH_SearchCodeByDefaultNormText(Text) : nullptr;
}
