/*
 * Translates phrases and codes through lists of input and output pairs, either by looking up one
 * code or by rewriting a whole text. A transformer holds dictionaries, found by table and field
 * names, and each dictionary holds an ordered list of items. When a text is rewritten the items
 * run in list order, each on the result of the one before, so the order decides the outcome;
 * importing a phrase list therefore puts longer phrases first. The alternative translations are
 * derived from the whole list and have to be rebuilt after items change, which loading and both
 * imports do.
 */
#include "model/conversion/TYClass_SvzCodeTransformer.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_SvzCodeTransformItem)
QUARVO_CLASS_IMPL(TYClass_SvzCodeTransformItems)
QUARVO_CLASS_IMPL(TYClass_SvzCodeTransformDictionary)
QUARVO_CLASS_IMPL(TYClass_SvzCodeTransformDictionaries)
QUARVO_CLASS_IMPL(TYClass_SvzCodeTransformer)
QUARVO_ITEMS_IMPL(TYClass_SvzCodeTransformItem)
QUARVO_ITEMS_IMPL(TYClass_SvzCodeTransformItems)
QUARVO_ITEMS_IMPL(TYClass_SvzCodeTransformDictionary)
QUARVO_ITEMS_IMPL(TYClass_SvzCodeTransformDictionaries)
QUARVO_ITEMS_IMPL(TYClass_SvzCodeTransformer)

namespace {

// Separates phrase, output and remarks in a line of a phrase list, as in "schluffig§u§note".
const QChar kParagraph(0x00A7);
// An input code that starts with this, in exactly this case, is a regular expression; the rest of
// it is the pattern.
constexpr QLatin1String kRegexPrefix("RE:");

bool HasLineBreak(const QString& Text)
{
    return Text.contains(QLatin1Char('\n')) || Text.contains(QLatin1Char('\r'));
}

// The replacement of one match: \n (one or two digits, the longest that
// names a group of the pattern) becomes the captured text.
QString ExpandReplacement(const QString& Template, const QRegularExpressionMatch& Match)
{
    QString out;
    // The highest group that captured something in this match. It decides whether two digits are
    // read as one number.
    const int groups = Match.lastCapturedIndex();
    for (qsizetype i = 0; i < Template.size(); ++i) {
        const QChar c = Template.at(i);
        if (c == QLatin1Char('\\') && i + 1 < Template.size() && Template.at(i + 1).isDigit()) {
            int n = Template.at(i + 1).digitValue();
            qsizetype used = 1;
            if (i + 2 < Template.size() && Template.at(i + 2).isDigit()) {
                const int two = n * 10 + Template.at(i + 2).digitValue();
                // With three groups, \12 is group 1 followed by a literal 2; with twelve it is
                // group 12.
                if (two <= groups) {
                    n = two;
                    used = 2;
                }
            }
            // \0 gives the whole match, and a number without a captured group gives an empty text,
            // so the reference disappears.
            out += Match.captured(n);
            // Skips the digits; the loop's own step then moves past the last of them. A backslash
            // without a digit behind it is copied as it is.
            i += used;
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

// Takes off one pair of equal quotes: 'Sand' becomes Sand, while a phrase with different quotes at
// its ends stays whole. The length check keeps a lone quote from counting as both ends; two quotes
// alone give an empty text.
QString SvzPhraseWithoutQuotes(const QString& APhrase)
{
    if (APhrase.size() >= 2) {
        const QChar first = APhrase.front();
        if ((first == QLatin1Char('\'') || first == QLatin1Char('"')) && APhrase.back() == first)
            return APhrase.mid(1, APhrase.size() - 2);
    }
    return APhrase;
}

// Rewrites $1 and ${1} to the \1 form that ExpandReplacement reads, so "$1 m" becomes "\1 m". A
// dollar sign in front of anything else stays in the text.
QString SvzTranslateGroupReferences(const QString& AReplacement)
{
    QString out;
    for (qsizetype i = 0; i < AReplacement.size(); ++i) {
        const QChar c = AReplacement.at(i);
        if (c == QLatin1Char('$') && i + 1 < AReplacement.size()) {
            if (AReplacement.at(i + 1).isDigit()) {
                // Only the dollar sign is exchanged here. The digits are copied by the next passes
                // of the loop, so $12 becomes \12.
                out += QLatin1Char('\\');
                continue;
            }
            if (AReplacement.at(i + 1) == QLatin1Char('{')) {
                const qsizetype close = AReplacement.indexOf(QLatin1Char('}'), i + 2);
                bool ok = false;
                // The comparison rules out both a missing brace, where the position is -1, and an
                // empty ${}. Neither they nor a name that is no number are translated.
                const int n = close > i + 2 ? AReplacement.mid(i + 2, close - i - 2).toInt(&ok) : -1;
                if (ok && n >= 0) {
                    out += QLatin1Char('\\') + QString::number(n);
                    // Continues behind the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// ---- Item ----------------------------------------------------------------------------------

void TYClass_SvzCodeTransformItem::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SvzCodeTransformItem::GetUserClassName() const
{
    // An item without an input code has nothing to show, so it gets a fixed text; otherwise the
    // caption reads like "schluffig --> u".
    if (InputCode().isEmpty()) return GetResString(1778);
    return InputCode() + QStringLiteral(" --> ") + OutputCode();
}

// ---- Items ---------------------------------------------------------------------------------

void TYClass_SvzCodeTransformItems::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SvzCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetConversionCollectionOptions(CollectionOptions, TYClass_SvzCodeTransformItem::QClass);
}

QString TYClass_SvzCodeTransformItems::GetUserClassName() const
{
    return GetResString(3998);
}

TYClass_SvzCodeTransformItem* TYClass_SvzCodeTransformItems::ItemAt(int Index) const
{
    return At<TYClass_SvzCodeTransformItem>(Index);
}

// Appends to the items already there and does not rebuild the alternative translations; both are
// up to the caller, as in ImportPhraseList. Lines without a separator or without an output are
// passed over silently.
void TYClass_SvzCodeTransformItems::AddFromCsv(const QStringList& ACsvList, bool AFirstItemQuota)
{
    for (const QString& line : ACsvList) {
        if (!line.contains(kParagraph)) continue;
        const QStringList fields = line.split(kParagraph);
        const QString output = fields.value(1);
        if (output.isEmpty()) continue;
        // Only the phrase is trimmed; blanks around the output are kept and end up in the
        // translated text.
        QString phrase = fields.value(0).trimmed();
        if (phrase == output) continue;
        // Sand becomes 'Sand'. A phrase that already begins with a single quote is left alone, so
        // it is not quoted twice.
        if (AFirstItemQuota && !phrase.startsWith(QLatin1Char('\'')))
            phrase = QLatin1Char('\'') + phrase + QLatin1Char('\'');
        // A phrase turned into itself is no transformation, quoted or not: the quoted form
        // is what is written, and a list written from these items must read back to them.
        if (phrase == output) continue;
        auto* item = AddClassToCollection<TYClass_SvzCodeTransformItem>();
        item->SetInputCode(phrase);
        item->SetOutputCode(output);
        // A line with only two fields gives empty remarks.
        item->SetRemarks(fields.value(2));
    }
}

void TYClass_SvzCodeTransformItems::SetToCsv(QStringList& ACsvList) const
{
    // Collected in a local list first, so that the caller's list is unchanged if an item is
    // refused.
    QStringList lines;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_SvzCodeTransformItem* item = ItemAt(i);
        const QString fields[] = {item->InputCode(), item->OutputCode(), item->Remarks()};
        // A separator inside a field would shift the fields when the line is read again, and a
        // line break would split it in two, so such an item stops the export with an error naming
        // it.
        for (const QString& f : fields)
            if (f.contains(kParagraph) || HasLineBreak(f))
                throw EQuarvoError::CreateResFmt(21732, {item->GetUserClassName()});
        lines << fields[0] + kParagraph + fields[1] + kParagraph + fields[2];
    }
    ACsvList = lines;
}

TYClass_SvzCodeTransformItem* TYClass_SvzCodeTransformItems::FindTransformItem(const QString& ACode) const
{
    // An empty code never matches, even if the list has an item with an empty phrase. Otherwise
    // the comparison is exact, including case, and the first of several equal phrases wins.
    if (ACode.isEmpty()) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (ItemAt(i)->InputCode() == ACode) return ItemAt(i);
    return nullptr;
}

QString TYClass_SvzCodeTransformItems::ConvertCode(const QString& ACode, QString& AAlternative) const
{
    const TYClass_SvzCodeTransformItem* item = FindTransformItem(ACode);
    // For an unknown code the result is empty and AAlternative keeps the value the caller gave it.
    if (!item) return QString();
    AAlternative = item->AlternativTranslation();
    return item->OutputCode();
}

void TYClass_SvzCodeTransformItems::GetListForDestinationClass(const QString& ADestClass,
                                                               QStringList& AList) const
{
    AList.clear();
    // Every output starts with an empty text, so without this check an empty class would return
    // the whole list.
    if (ADestClass.isEmpty()) return;
    for (int i = 0; i < Count(); ++i)
        if (ItemAt(i)->OutputCode().startsWith(ADestClass)) AList << ItemAt(i)->InputCode();
}

void TYClass_SvzCodeTransformItems::RebuildAlternativTranslations()
{
    // Grouped by phrase: comparing every pair costs seconds for the long
    // phrase lists, the groups milliseconds, with the same result.
    QHash<QString, QList<TYClass_SvzCodeTransformItem*>> groups;
    for (int i = 0; i < Count(); ++i) {
        TYClass_SvzCodeTransformItem* item = ItemAt(i);
        // Cleared for every item first, because a phrase that now occurs only once is skipped
        // below and would keep an outdated text.
        item->SetAlternativTranslation(QString());
        groups[item->InputCode()].append(item);
    }
    for (const QList<TYClass_SvzCodeTransformItem*>& group : std::as_const(groups)) {
        if (group.size() < 2) continue;
        for (TYClass_SvzCodeTransformItem* item : group) {
            QStringList others;
            // Outputs equal to the item's own are left out, but the others are not reduced to
            // distinct ones: with Ton translated as T, U and T, the first and third items get "U"
            // and the second gets "T,T".
            for (const TYClass_SvzCodeTransformItem* other : group)
                if (other != item && other->OutputCode() != item->OutputCode()) others << other->OutputCode();
            item->SetAlternativTranslation(others.join(QLatin1Char(',')));
        }
    }
}

// ---- Dictionary ----------------------------------------------------------------------------

void TYClass_SvzCodeTransformDictionary::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SvzCodeTransformDictionary::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Has to follow the base class call, since the alternatives are derived from the items that
    // are present by then.
    GetSvzCodeTransformItems()->RebuildAlternativTranslations();
}

QString TYClass_SvzCodeTransformDictionary::GetUserClassName() const
{
    if (InputFieldName().isEmpty()) return GetResString(5832);
    return DictionaryName() + QStringLiteral(" : ") + InputFieldName();
}

QString TYClass_SvzCodeTransformDictionary::ConvertCodeParts(const QString& ACode) const
{
    const TYClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    for (int i = 0; i < items->Count(); ++i) {
        const TYClass_SvzCodeTransformItem* item = items->ItemAt(i);
        // Only the first item found in the text is applied, to all its occurrences; later items
        // are not tried. This differs from ReplacePhrase, which runs through the whole list.
        if (ConversionTextContains(ACode, item->InputCode()))
            return QString(ACode).replace(item->InputCode(), item->OutputCode());
    }
    return QString();
}

void TYClass_SvzCodeTransformDictionary::GetLists(QStringList& ASrcList, QStringList& ADstList) const
{
    ASrcList.clear();
    ADstList.clear();
    const TYClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    for (int i = 0; i < items->Count(); ++i) {
        // Both lists get one entry per item, duplicates included, so equal positions belong
        // together.
        ASrcList << items->ItemAt(i)->InputCode();
        ADstList << items->ItemAt(i)->OutputCode();
    }
}

const TYClass_SvzCodeTransformDictionary::TCompiledPattern&
TYClass_SvzCodeTransformDictionary::Compiled(const TYClass_SvzCodeTransformItem& Item) const
{
    // The key is made from the texts, so an edited item finds no old entry and needs no clearing
    // of the cache. The null character keeps "ab" with "c" apart from "a" with "bc".
    const QString key = Item.InputCode() + QChar(0) + Item.OutputCode();
    auto found = FPatterns.constFind(key);
    if (found != FPatterns.constEnd()) return *found;
    TCompiledPattern compiled;
    compiled.Expression.setPattern(Item.InputCode().mid(kRegexPrefix.size()));
    // Thrown before anything is stored, so a faulty pattern raises the error on each use and not
    // just the first.
    if (!compiled.Expression.isValid())
        throw EQuarvoError::CreateResFmt(21731, {Item.InputCode(), compiled.Expression.errorString()});
    compiled.Expression.optimize();
    compiled.Replacement = SvzTranslateGroupReferences(Item.OutputCode());
    // The reference points into the cache. ReplacePhrase is done with it before the next item can
    // add an entry.
    return *FPatterns.insert(key, compiled);
}

void TYClass_SvzCodeTransformDictionary::ReplacePhrase(const QString& AInpString, QStringList& AnActionList,
                                                       QString& AResult) const
{
    // The result is the working text for all items. With schluffig to u and then RE:(\d)m to "$1
    // m", "5m schluffig" becomes "5m u" and then "5 m u". AnActionList is only added to, here with
    // "schluffig|u" and "5m|5 m (RE:(\d)m)".
    AResult = AInpString;
    const TYClass_SvzCodeTransformItems* items = GetSvzCodeTransformItems();
    const QString deletePhrase = QString::fromLatin1(kSvzDeletePhrase);
    for (int i = 0; i < items->Count(); ++i) {
        const TYClass_SvzCodeTransformItem* item = items->ItemAt(i);
        const QString phrase = item->InputCode();
        const QString output = item->OutputCode();
        if (phrase.startsWith(kRegexPrefix)) {
            if (phrase.size() == kRegexPrefix.size()) continue;  // an empty pattern matches everywhere
            const TCompiledPattern& compiled = Compiled(*item);
            QString result;
            qsizetype last = 0;
            // The matches refer to positions in AResult, so the new text is built in a separate
            // string and AResult is not touched until the loop has ended.
            QRegularExpressionMatchIterator it = compiled.Expression.globalMatch(AResult);
            bool any = false;
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                // A pattern such as x* also matches between characters, where the replacement
                // would be inserted without replacing anything.
                if (match.capturedLength() == 0) continue;
                any = true;
                const QString replacement = ExpandReplacement(compiled.Replacement, match);
                AnActionList << match.captured() + QLatin1Char('|') + replacement + QStringLiteral(" (") +
                                    phrase + QLatin1Char(')');
                // Copies the unchanged text between the previous match and this one; the rest
                // behind the last match follows after the loop.
                result += QStringView(AResult).mid(last, match.capturedStart() - last);
                result += replacement;
                last = match.capturedEnd();
            }
            if (any) AResult = result + AResult.mid(last);
            continue;
        }
        // A phrase can carry its quotes as part of the search text. The form without them is
        // needed for the first test and for the bracketed form below.
        const QString bare = SvzPhraseWithoutQuotes(phrase);
        if (bare.isEmpty()) continue;
        // Both the phrase and its bracketed form contain the bare phrase.
        if (PhrasePreTest && !AResult.contains(bare)) continue;
        if (AResult.contains(phrase)) {
            if (output == deletePhrase) {
                AResult.remove(phrase);
                // Tidies up what the removed phrase leaves behind, in this order: deleting x from
                // "a,(x),b" gives "a,(),b", then "a,,b" and finally "a,b". The replacements cover
                // the whole text, not just the place of the phrase.
                AResult.replace(QStringLiteral("()"), QString());
                AResult.replace(QStringLiteral(",,"), QStringLiteral(","));
                AResult.replace(QStringLiteral(";,"), QStringLiteral(","));
                AResult.replace(QStringLiteral("(,"), QStringLiteral(","));
            } else {
                AResult.replace(phrase, output);
            }
            // One entry per phrase however often it occurred, whereas a regular expression adds
            // one for each match.
            AnActionList << phrase + QLatin1Char('|') + output;
        }
        // For the phrase 'Sand' this is '(Sand)', which does not contain the quoted phrase and so
        // was not caught above.
        const QString bracketed = QStringLiteral("'(") + bare + QStringLiteral(")'");
        if (AResult.contains(bracketed)) {
            AResult.replace(bracketed, output);
            AnActionList << bracketed + QLatin1Char('|') + output;
        }
    }
}

void TYClass_SvzCodeTransformDictionary::ImportPhraseList(const QStringList& ALines)
{
    // The separator sorts below every character, so that a phrase sorts
    // before every longer phrase it begins with.
    const auto key = [](const QString& Line) { return QString(Line).replace(kParagraph, QChar(1)); };
    const auto less = [&key](const QString& a, const QString& b) {
        return key(a).compare(key(b), Qt::CaseInsensitive) < 0;
    };
    QStringList sorted;
    for (const QString& line : ALines) {
        // The list is kept in order at every insertion, which the binary search relies on; it
        // therefore has to use the same comparison throughout.
        const auto pos = std::lower_bound(sorted.begin(), sorted.end(), line, less);
        // Whole lines are compared without case, and the first spelling stays. The same phrase
        // with another output is a different line and is kept, which is where alternative
        // translations come from.
        if (pos != sorted.end() && pos->compare(line, Qt::CaseInsensitive) == 0) continue;
        sorted.insert(pos, line);
    }
    // Puts Sandstein ahead of Sand, so that ReplacePhrase does not replace the beginning of the
    // longer word first.
    std::reverse(sorted.begin(), sorted.end());
    // The import replaces the old items, and AddFromCsv would only append to them.
    GetSvzCodeTransformItems()->FreeAll();
    GetSvzCodeTransformItems()->AddFromCsv(sorted, InputFieldName() == QLatin1String(kSvzRoleKlar));
    GetSvzCodeTransformItems()->RebuildAlternativTranslations();
}

// ---- Dictionaries --------------------------------------------------------------------------

void TYClass_SvzCodeTransformDictionaries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SvzCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetConversionCollectionOptions(CollectionOptions, TYClass_SvzCodeTransformDictionary::QClass);
}

QString TYClass_SvzCodeTransformDictionaries::GetUserClassName() const
{
    return GetResString(1119);
}

TYClass_SvzCodeTransformDictionary* TYClass_SvzCodeTransformDictionaries::DictionaryAt(int Index) const
{
    return At<TYClass_SvzCodeTransformDictionary>(Index);
}

// ---- Transformer ---------------------------------------------------------------------------

void TYClass_SvzCodeTransformer::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SvzCodeTransformer::GetUserClassName() const
{
    return GetResString(6094);
}

TYClass_SvzCodeTransformDictionary* TYClass_SvzCodeTransformer::GetDictionary(const QString& ATypeIn,
                                                                              const QString& ATypeOut,
                                                                              const QString& ATabName) const
{
    const TYClass_SvzCodeTransformDictionaries* dictionaries = GetSvzCodeTransformDictionaries();
    for (int d = 0; d < dictionaries->Count(); ++d) {
        TYClass_SvzCodeTransformDictionary* dictionary = dictionaries->DictionaryAt(d);
        // All three names must agree, without regard to case, and the first such dictionary is
        // returned. The table name is compared with the dictionary's name, which the import below
        // fills from the input table.
        if (dictionary->DictionaryName().compare(ATabName, Qt::CaseInsensitive) == 0 &&
            dictionary->InputFieldName().compare(ATypeIn, Qt::CaseInsensitive) == 0 &&
            dictionary->OutputFieldName().compare(ATypeOut, Qt::CaseInsensitive) == 0)
            return dictionary;
    }
    return nullptr;
}

void TYClass_SvzCodeTransformer::ImportDictCodeTransformer(const QString& AFileName)
{
    QuarvoPtr<TYClass_DictCodeTransformer> source = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    // Loaded into a temporary object first, so a file that cannot be read raises its error before
    // any dictionary is added here.
    source->LoadQuarvoClassFromFile(AFileName, false);
    ImportDictCodeTransformer(*source);
}

void TYClass_SvzCodeTransformer::ImportDictCodeTransformer(const TYClass_DictCodeTransformer& ASource)
{
    const TYClass_DictCodeTransformDictionaries* from = ASource.GetDictCodeTransformDictionaries();
    for (int d = 0; d < from->Count(); ++d) {
        const TYClass_DictCodeTransformDictionary* in = from->DictionaryAt(d);
        // Dictionaries are added to those already present; importing the same source twice gives
        // each of them twice, and GetDictionary then finds the earlier one.
        auto* out =
            GetSvzCodeTransformDictionaries()->AddClassToCollection<TYClass_SvzCodeTransformDictionary>();
        out->SetInputFieldName(in->InputFieldName());
        out->SetOutputFieldName(in->OutputFieldName());
        // The input table becomes the name by which GetDictionary finds this dictionary.
        out->SetDictionaryName(in->InputTableName());
        out->SetRemarks(in->Remarks());
        const TYClass_DictCodeTransformItems* items = in->GetDictCodeTransformItems();
        for (int i = 0; i < items->Count(); ++i) {
            auto* item =
                out->GetSvzCodeTransformItems()->AddClassToCollection<TYClass_SvzCodeTransformItem>();
            // Phrases are taken over in the source's order and without added quotes, unlike in
            // ImportPhraseList.
            item->SetInputCode(items->ItemAt(i)->InputCode());
            item->SetOutputCode(items->ItemAt(i)->OutputCode());
        }
        // The dictionary was created empty and filled afterwards, so the alternatives have to be
        // worked out once its items are complete.
        out->GetSvzCodeTransformItems()->RebuildAlternativTranslations();
    }
}
