// The layer-description code transformers: phrase replacement with its
// action lines, "RE:" items, the "§" lists and their import order, the
// alternatives rebuilt on load and the import of a ".trl" stream.
#include "model/conversion/TYClass_SvzCodeTransformer.h"

#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

using namespace ConversionTest;

namespace {

// Checks phrase replacement, list import and export, lookups and stream import against small
// dictionaries built in memory. Each test gets its own fixture object and so starts with an empty
// transformer. Dictionary() appends one more phrase dictionary to that transformer, with CODE as
// output field and S3PETRO as name, and hands it back for direct calls. Dictionaries therefore
// pile up within a test, and tests that address one by index or count them depend on the order in
// which they were added.
class SvzCodeTransformer : public ConversionFixture {
protected:
    TYClass_SvzCodeTransformDictionary* Dictionary(TCodePairs Items, const char* Input = "PHRASE")
    {
        return AddPhrases(*FTransformer, Input, "CODE", "S3PETRO", Items);
    }
    QuarvoPtr<TYClass_SvzCodeTransformer> FTransformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
};

struct TReplaceCase {
    const char* Name;
    TCodePairs Items;
    const char* Text;
    const char* Result;
    QStringList Actions;
};

}  // namespace

TEST_F(SvzCodeTransformer, PhrasesAreReplacedInListOrderWithOneActionLineEach)
{
    // Plain phrases and patterns report differently: "ton,ton" gives one action line for both
    // hits, while "3m,5m" gives one per match with the pattern appended. A quoted phrase stands
    // for two forms, 'abc' and '(abc)', and each form applied has its own line. Deleting also
    // takes away what it leaves empty, a field between commas or a pair of brackets. In "aXa" the
    // pattern a yields aa; searching the inserted text again would not end. The pattern x* matches
    // "ab" only with zero length, and such a match inserts nothing.
    const TReplaceCase cases[] = {
        {"no listed phrase", {{"Kies", "G"}}, "Sand, tonig", "Sand, tonig", {}},
        {"a deleted phrase and its empty neighbours",
         {{"schwach", "->"}},
         "T,schwach,U",
         "T,U",
         {"schwach|->"}},
        {"deleted inside brackets", {{"x", "->"}}, "G(x),U", "G,U", {"x|->"}},
        {"every occurrence", {{"ton", "T"}}, "ton,ton", "T,T", {"ton|T"}},
        {"the longer phrase first", {{"tonig", "t"}, {"ton", "T"}}, "ton,tonig", "T,t", {"tonig|t", "ton|T"}},
        {"the bracketed form of a quoted phrase",
         {{"'abc'", "A"}},
         "'abc','(abc)'",
         "A,A",
         {"'abc'|A", "'(abc)'|A"}},
        {"an empty phrase is never replaced", {{"", "X"}, {"''", "Y"}}, "GS", "GS", {}},
        {"a regular expression with $1",
         {{"RE:(\\d)m", "$1 m"}},
         "3m,5m",
         "3 m,5 m",
         {"3m|3 m (RE:(\\d)m)", "5m|5 m (RE:(\\d)m)"}},
        {"${n} and \\n", {{"RE:(\\d)-(\\d)", "${2}-\\1"}}, "1-2", "2-1", {"1-2|2-1 (RE:(\\d)-(\\d))"}},
        {"the search goes on behind the replacement",
         {{"RE:a", "aa"}},
         "aXa",
         "aaXaa",
         {"a|aa (RE:a)", "a|aa (RE:a)"}},
        {"a regular expression is case-sensitive", {{"RE:kies", "G"}}, "Kies", "Kies", {}},
        {"an empty pattern matches nothing", {{"RE:", "X"}, {"RE:x*", "Y"}}, "ab", "ab", {}},
    };
    for (const TReplaceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Dictionary() appends, so without this the dictionaries of earlier cases would stay in
        // the transformer.
        FTransformer->GetSvzCodeTransformDictionaries()->FreeAll();
        TYClass_SvzCodeTransformDictionary* d = Dictionary(c.Items);
        QStringList actions;
        QString result;
        d->ReplacePhrase(QString::fromUtf8(c.Text), actions, result);
        EXPECT_EQ(result, QString::fromUtf8(c.Result));
        EXPECT_EQ(actions, c.Actions);
    }
}

TEST_F(SvzCodeTransformer, AnInvalidPatternRaisesNamingTheItem)
{
    // The text holds only the valid first phrase. The broken pattern still raises, because it has
    // to be compiled when its turn comes, whatever the text contains.
    TYClass_SvzCodeTransformDictionary* d = Dictionary({{"Kies", "G"}, {"RE:(unclosed", "X"}});
    QStringList actions;
    QString result;
    const QStringList lines =
        QuarvoErrorLinesOf([&] { d->ReplacePhrase(QStringLiteral("Kies"), actions, result); });
    ASSERT_EQ(lines.size(), 1);
    // Only the beginning is compared, since the reason for the invalid pattern follows the colon.
    EXPECT_TRUE(lines.at(0).startsWith(
        QStringLiteral("The regular expression of the item RE:(unclosed is not valid: ")))
        << lines.at(0).toStdString();
}

TEST_F(SvzCodeTransformer, ThePreTestGivesTheSameResultsAsThePlainLoop)
{
    // 300 phrases (some quoted, some deleting, some nested in others) over
    // 2,000 texts: the results with and without the pre-test are equal.
    QStringList words;
    // 7919 shares no factor with 1000, so the 300 words are distinct: i = 1 gives w919x and i = 2
    // gives w838x.
    for (int i = 0; i < 300; ++i)
        words << QStringLiteral("w%1x").arg(i * 7919 % 1000);
    TCodePairs none{};
    TYClass_SvzCodeTransformDictionary* d = Dictionary(none);
    for (int i = 0; i < words.size(); ++i) {
        auto* item = d->GetSvzCodeTransformItems()->AddClassToCollection<TYClass_SvzCodeTransformItem>();
        item->SetInputCode(i % 5 == 0 ? QLatin1Char('\'') + words.at(i) + QLatin1Char('\'') : words.at(i));
        item->SetOutputCode(i % 11 == 0 ? QStringLiteral("->") : QStringLiteral("C%1").arg(i));
    }
    QCryptographicHash with(QCryptographicHash::Sha1), without(QCryptographicHash::Sha1);
    int changed = 0;
    for (int t = 0; t < 2000; ++t) {
        // For t = 1 this is w919x,'(w75)',w433x;(w1x). Cutting the second word to three characters
        // mostly leaves a near miss that begins like a phrase but is none. The last word counts up
        // with t, and from t = 1000 on it has four digits and cannot be in the list.
        const QString text = QStringLiteral("%1,'(%2)',%3;(%4)")
                                 .arg(words.at(t % 300), words.at((t * 3) % 300).mid(0, 3),
                                      words.at((t * 7) % 300), QStringLiteral("w%1x").arg(t));
        for (bool pretest : {true, false}) {
            d->PhrasePreTest = pretest;
            QStringList actions;
            QString result;
            d->ReplacePhrase(text, actions, result);
            (pretest ? with : without).addData((result + actions.join(QLatin1Char('\n'))).toUtf8());
            // Counted in one of the two passes only, so a text adds at most one.
            if (pretest && result != text) ++changed;
        }
    }
    EXPECT_EQ(with.result(), without.result());
    // Equal digests would prove nothing if no phrase were ever found. Whenever t is not a multiple
    // of 5 the first word is an unquoted phrase of the list, which holds for 1,600 of the 2,000
    // texts, so the bound leaves room.
    EXPECT_GT(changed, 1000);
}

TEST_F(SvzCodeTransformer, PhraseListLinesAreSkippedOrQuotedAsTheImportSays)
{
    TYClass_SvzCodeTransformItems* items = Dictionary({})->GetSvzCodeTransformItems();
    // The first three lines drop out: the phrase equals its code, the code is empty, there is no
    // separator. The fourth is kept with its phrase trimmed to abc. The last has an empty phrase
    // but a code, and that is enough to be kept.
    items->AddFromCsv({QStringLiteral("abc§abc§x"), QStringLiteral("abc§§x"), QStringLiteral("abc"),
                       QStringLiteral(" abc §A§Bemerkung"), QStringLiteral("'q'§Q"), QStringLiteral("§E")},
                      false);
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->ItemAt(0)->InputCode(), QStringLiteral("abc"));
    EXPECT_EQ(items->ItemAt(0)->Remarks(), QStringLiteral("Bemerkung"));
    EXPECT_EQ(items->ItemAt(1)->InputCode(), QStringLiteral("'q'"));
    EXPECT_EQ(items->ItemAt(2)->InputCode(), QString()) << "an empty phrase passes the import";
    QStringList written;
    items->SetToCsv(written);
    // The separator before the remarks is written even when they are empty, so a line read as "§E"
    // comes back as "§E§".
    EXPECT_EQ(written, (QStringList{"abc§A§Bemerkung", "'q'§Q§", "§E§"}));
    auto again = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    again->AddFromCsv(written, false);
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(items));

    // The identity check holds for the quoted phrase too: "'x'" turned into "'x'" is no item,
    // so what the quoting import keeps reads back unchanged from its written list.
    auto quoted = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    // The phrase is compared with its code both as given and as quoted. That drops the first three
    // lines: the empty phrase becomes '', x becomes 'x', and x equals x already. Only x§y is left.
    quoted->AddFromCsv(
        {QStringLiteral("§''"), QStringLiteral("x§'x'"), QStringLiteral("x§x"), QStringLiteral("x§y")}, true);
    ASSERT_EQ(quoted->Count(), 1);
    EXPECT_EQ(quoted->ItemAt(0)->InputCode(), QStringLiteral("'x'"));
    EXPECT_EQ(quoted->ItemAt(0)->OutputCode(), QStringLiteral("y"));
    QStringList quotedWritten;
    quoted->SetToCsv(quotedWritten);
    auto quotedAgain = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformItems>();
    // No quoting this time, as the written phrases already carry their quotes.
    quotedAgain->AddFromCsv(quotedWritten, false);
    EXPECT_TRUE(quotedAgain->Compare_ClassIdenticalWith(quoted.get()));

    // The KLAR dictionary quotes what is not quoted yet; its bracketed form is replaced too.
    TYClass_SvzCodeTransformDictionary* klar = Dictionary({}, "KLAR");
    // Only abc gains quotes; 'd' has them and is not quoted twice.
    klar->ImportPhraseList({QStringLiteral("abc§X"), QStringLiteral("'d'§Y")});
    QStringList src, dst;
    klar->GetLists(src, dst);
    EXPECT_EQ(src, (QStringList{"'abc'", "'d'"})) << "\"'\" sorts before the letters";
    QStringList actions;
    QString result;
    klar->ReplacePhrase(QStringLiteral("'(abc)'"), actions, result);
    EXPECT_EQ(result, QStringLiteral("X"));

    // A field holding "§" or a line break refuses the export.
    items->ItemAt(1)->SetRemarks(QStringLiteral("a§b"));
    // A known entry in the target list shows that the failed export neither clears nor partly
    // fills it.
    written = QStringList{QStringLiteral("before")};
    EXPECT_EQ(QuarvoErrorLinesOf([&] { items->SetToCsv(written); }),
              QStringList{QStringLiteral(
                  "The phrase list cannot be written: the item 'q' --> Q holds a \"§\" or a line break.")});
    EXPECT_EQ(written, QStringList{QStringLiteral("before")});
}

TEST_F(SvzCodeTransformer, TheImportSortsWithoutCaseDropsDuplicatesAndPutsLongerPhrasesFirst)
{
    TYClass_SvzCodeTransformDictionary* d = Dictionary({{"old", "O"}});
    // Duplicates are judged by the whole line, not by the phrase: "Ton§X" stays beside "ton§T"
    // because the codes differ. The item "old" from the setup is gone afterwards, since the import
    // replaces the list.
    d->ImportPhraseList({QStringLiteral("ton§T"), QStringLiteral("abc§A"), QStringLiteral("TON§t"),
                         QStringLiteral("tonig§TT"), QStringLiteral("Tonig stark§TS"),
                         QStringLiteral("Ton§X")});
    QStringList src, dst;
    d->GetLists(src, dst);
    EXPECT_EQ(src, (QStringList{"Tonig stark", "tonig", "Ton", "ton", "abc"}));
    EXPECT_EQ(dst, (QStringList{"TS", "TT", "X", "T", "A"})) << "\"TON§t\" is a duplicate of \"ton§T\"";
    QStringList actions;
    QString result;
    // Had ton come before tonig, the text would turn into "Tig,T". The T for the second word also
    // shows that plain phrases respect case, because Ton with code X stands earlier in the list.
    d->ReplacePhrase(QStringLiteral("tonig,ton"), actions, result);
    EXPECT_EQ(result, QStringLiteral("TT,T"));
}

TEST_F(SvzCodeTransformer, AlternativesAreRebuiltOnLoadAndLookupsFindTheFirstItem)
{
    TYClass_SvzCodeTransformDictionary* d =
        Dictionary({{"ton", "T"}, {"ton", "U"}, {"ton", "T"}, {"kies", "G:x"}, {"sand", "I:s"}, {"", "I:e"}});
    // Stale alternatives are not stored facts: the load makes them again.
    d->GetSvzCodeTransformItems()->ItemAt(3)->SetAlternativTranslation(QStringLiteral("stale"));
    auto loaded = QuarvoLoadedFromBytes<TYClass_SvzCodeTransformer>(QuarvoStreamBytes(*FTransformer));
    const TYClass_SvzCodeTransformDictionary* l = loaded->GetSvzCodeTransformDictionaries()->DictionaryAt(0);
    const TYClass_SvzCodeTransformItems* items = l->GetSvzCodeTransformItems();
    // Codes equal to the item's own are left out, but repeats among the others are kept: the first
    // ton lists U, while the second lists T twice.
    EXPECT_EQ(items->ItemAt(0)->AlternativTranslation(), QStringLiteral("U"));
    EXPECT_EQ(items->ItemAt(1)->AlternativTranslation(), QStringLiteral("T,T"));
    EXPECT_EQ(items->ItemAt(2)->AlternativTranslation(), QStringLiteral("U"));
    EXPECT_EQ(items->ItemAt(3)->AlternativTranslation(), QString());
    QString alternative = QStringLiteral("untouched");
    EXPECT_EQ(l->ConvertCode(QStringLiteral("ton"), alternative), QStringLiteral("T"));
    EXPECT_EQ(alternative, QStringLiteral("U"));
    alternative = QStringLiteral("untouched");
    // Lookups of codes respect case, unlike GetDictionary below, which finds its dictionary by
    // lower-case names.
    EXPECT_EQ(l->ConvertCode(QStringLiteral("Ton"), alternative), QString());
    EXPECT_EQ(alternative, QStringLiteral("untouched"));
    EXPECT_TRUE(items->HasTransformation(QStringLiteral("kies")));
    EXPECT_FALSE(items->HasTransformation(QString())) << "the empty phrase of the last item";
    QStringList list;
    l->GetListForDestinationClass(QStringLiteral("I:"), list);
    EXPECT_EQ(list, (QStringList{"sand", ""}));
    // The list still holds two entries here, so the call has to empty it. An empty class selects
    // nothing, although every code begins with the empty text.
    l->GetListForDestinationClass(QString(), list);
    EXPECT_TRUE(list.isEmpty());
    // The phrase is replaced inside a longer word too; no word boundary is required.
    EXPECT_EQ(l->ConvertCodeParts(QStringLiteral("xtonx")), QStringLiteral("xTx"));
    EXPECT_EQ(
        loaded->GetDictionary(QStringLiteral("phrase"), QStringLiteral("code"), QStringLiteral("s3petro")),
        l);
    EXPECT_EQ(
        loaded->GetDictionary(QStringLiteral("PHRASE"), QStringLiteral("CODE"), QStringLiteral("S3STRAT")),
        nullptr);
    EXPECT_EQ(l->GetUserClassName(), QStringLiteral("S3PETRO : PHRASE"));
}

TEST_F(SvzCodeTransformer, ADictionaryCodeTransformerFileIsAppendedAsPhraseDictionaries)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    TYClass_DictCodeTransformDictionary* d =
        AddDictionary(*source, "UPPER", "LOWER", "S3PETRO", {{"G", "g"}, {"S", "s"}});
    d->SetRemarks(QStringLiteral("Hauptgestein"));
    d->GetDictCodeTransformItems()->ItemAt(0)->SetAlternativField(QStringLiteral("NOT"));
    AddDictionary(*source, "PHRASE", "CODE", "S3STRAT", {{"Holozän", "qh"}});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SVZ-SEP1-SEP3.trl"));
    source->SaveQuarvoClassToFile(file);

    Dictionary({{"kept", "K"}});
    FTransformer->ImportDictCodeTransformer(file);
    FTransformer->ImportDictCodeTransformer(file);
    const TYClass_SvzCodeTransformDictionaries* all = FTransformer->GetSvzCodeTransformDictionaries();
    // One dictionary from the setup plus two from each import make five, so the first imported one
    // has index 1.
    ASSERT_EQ(all->Count(), 5) << "existing dictionaries stay; a second import doubles the content";
    const TYClass_SvzCodeTransformDictionary* petro = all->DictionaryAt(1);
    EXPECT_EQ(petro->InputFieldName(), QStringLiteral("UPPER"));
    EXPECT_EQ(petro->OutputFieldName(), QStringLiteral("LOWER"));
    EXPECT_EQ(petro->DictionaryName(), QStringLiteral("S3PETRO"));
    EXPECT_EQ(petro->Remarks(), QStringLiteral("Hauptgestein"));
    // The source item carried NOT in this field; the import does not take it over.
    EXPECT_EQ(petro->GetSvzCodeTransformItems()->ItemAt(0)->AlternativField(), QString());
    QStringList upper, lower;
    petro->GetLists(upper, lower);
    EXPECT_EQ(upper, (QStringList{"G", "S"}));
    EXPECT_EQ(lower, (QStringList{"g", "s"}));
    EXPECT_EQ(all->DictionaryAt(2)->FindTransformItem(QStringLiteral("Holozän"))->OutputCode(),
              QStringLiteral("qh"));
    // A file that cannot be loaded raises before anything is appended, so the count stays at five.
    EXPECT_ANY_THROW(FTransformer->ImportDictCodeTransformer(dir.filePath(QStringLiteral("missing.trl"))));
    EXPECT_EQ(all->Count(), 5);
}
