/*
 * Builds small dictionaries in memory and checks the searches on them: codes with markers and
 * prefixes, texts, the cutting of concatenated codes, the adjective form and the pick lists. Most
 * tests run a table of cases, or several steps on one dictionary, where later steps rely on
 * changes made by earlier ones. The last test goes through the IQuarvoDictionary interface to show
 * that it reaches the same results. One test changes program-wide search settings and has to put
 * them back for the tests after it.
 */
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TDictionaryCodeTextList.h"

namespace {

using DictionariesTest::TDictionaryFixture;

class DictionarySearchTest : public TDictionaryFixture {
protected:
    // Turns the pieces into plain strings, so that one list comparison checks the order, the text
    // and, through the "*", whether a code was found.
    static QStringList Texts(const QList<TYClass_Dictionary::TConcatCode>& Codes)
    {
        QStringList out;
        for (const auto& c : Codes)
            out << c.Text + (c.Code ? QString() : QStringLiteral("*"));
        return out;
    }
    static QStringList Texts(const TDictionaryCodeTextList& List)
    {
        QStringList out;
        for (const TDictionaryCodeText& t : List.Items())
            out << t.Text;
        return out;
    }
};

TEST_F(DictionarySearchTest, CodeWithMarkerAndRestriction)
{
    struct Case {
        std::vector<DictionariesTest::TCodeLine> Codes;
        const char* Input;
        const char* Marker;
        const char* StartsWith;
        const char* Found;  // "" for none
        const char* MarkerAfter;
    };
    // A marker becomes " " only if the code with it exists; in the second row it stays "?" because
    // "G" alone was found. "+" is not a marker, so "G+" isn't tried. The rows with "k1" and "K1"
    // show that the prefix respects case.
    const Case cases[] = {
        {{{"G"}, {"G?"}}, "G", "?", "", "G?", " "},
        {{{"G"}}, "G", "?", "", "G", "?"},
        {{{"G"}, {"G!"}}, "G", "!", "", "G!", " "},
        {{{"G"}, {"G+"}}, "G", "+", "", "G", "+"},
        {{{"k1"}, {"K1"}}, "k1", "", "K", "", ""},
        {{{"k1"}, {"K1"}}, "K1", "", "K", "K1", ""},
        {{{"A"}}, "a", "", "", "", ""},
    };
    for (const Case& c : cases) {
        auto dic = Make(c.Codes);
        QString marker = QString::fromLatin1(c.Marker);
        TDictionaryQueryRestriction r;
        r.CodeStartsWith = QString::fromLatin1(c.StartsWith);
        const TYClass_DictionaryCode* found = dic->SEARCH_CODEExt(QString::fromLatin1(c.Input), marker, &r);
        EXPECT_EQ(found ? found->Code() : QString(), QString::fromLatin1(c.Found)) << c.Input << c.Marker;
        EXPECT_EQ(marker, QString::fromLatin1(c.MarkerAfter)) << c.Input << c.Marker;
    }
}

TEST_F(DictionarySearchTest, SearchesByCodeAndText)
{
    // The codes sort case-sensitively as A, Ab, C, b, whatever the order given here. The index
    // checks and CodeAt(0) below depend on that order.
    auto dic = Make({{"b", "Beta", "B"}, {"A", "Alpha", "A"}, {"Ab", "Alpha"}, {"C", "gamma [x]"}});
    const TYClass_DictionaryCodes& codes = *dic->Codes();
    // Leftmost among equal texts; case-sensitive unless asked.
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Alpha"))->Code(), QStringLiteral("A"));
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("alpha")), nullptr);
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QString()), nullptr);
    EXPECT_EQ(dic->SEARCH_CodeStringByDefaultLong(QStringLiteral("ALPHA"), true), QStringLiteral("A"));
    EXPECT_EQ(dic->SEARCH_CodeStringByDefaultLong(QStringLiteral("ALPHA"), false), QString());
    // Ignoring case runs on the case-sensitive order: "a" finds "A", while
    // "B" misses "b", which sorts after "C".
    EXPECT_EQ(codes.SEARCH_SearchCode(QStringLiteral("a"), true)->Code(), QStringLiteral("A"));
    EXPECT_EQ(codes.SEARCH_SearchCode(QStringLiteral("B"), true), nullptr);
    EXPECT_EQ(codes.SEARCH_SearchCode(QStringLiteral("B"), false), nullptr);
    // Non-ASCII letters are never folded.
    auto umlaut = Make({{"\xC3\x84"}});
    EXPECT_EQ(umlaut->Codes()->SEARCH_SearchCode(QStringLiteral("\u00E4"), true), nullptr);

    // The input long text is the default text cut before its comment here.
    EXPECT_EQ(codes.SEARCH_CodeByInputLong(QStringLiteral("gamma"))->Code(), QStringLiteral("C"));
    // A text without a bracketed comment is its own input text, and of the two codes with "Alpha"
    // the first is returned.
    EXPECT_EQ(codes.SEARCH_CodeByInputLong(QStringLiteral("Alpha"))->Code(), QStringLiteral("A"));
    EXPECT_EQ(codes.SEARCH_SearchCodeByDefaultNormText(QStringLiteral("B"))->Code(), QStringLiteral("b"));
    // A text that isn't there gives the first index, 0, or the last, 3, depending on the flag; a
    // text that is there gives its own index, as "Ab" does with 1.
    EXPECT_EQ(codes.GetNearestIndex(QStringLiteral("zzz"), true), 0);
    EXPECT_EQ(codes.GetNearestIndex(QStringLiteral("zzz"), false), 3);
    EXPECT_EQ(codes.GetNearestIndex(QStringLiteral("Ab"), false), 1);
    EXPECT_EQ(codes.GetNearestIndex(QString(), false), 0);
    QString text;
    EXPECT_TRUE(dic->SEARCH_InputLong(QStringLiteral("C"), text));
    EXPECT_EQ(text, QStringLiteral("gamma"));
    EXPECT_FALSE(dic->SEARCH_InputLong(QStringLiteral("Q"), text));

    // Recode: the database code where there is one, the marker tried after.
    dic->Codes()->CodeAt(0)->SetCodeDB(QStringLiteral("a1"));
    AddCode(*dic, {"X?"})->SetCodeDB(QStringLiteral("XQ"));
    // Has to follow AddCode and come before the look-ups, which would otherwise run on data
    // prepared without "X?".
    dic->REFRESH_CodesRuntimes();
    EXPECT_EQ(dic->SEARCH_GetRecodeDB(QStringLiteral("A"), QString()), QStringLiteral("a1"));
    EXPECT_EQ(dic->SEARCH_GetRecodeDB(QStringLiteral("X"), QStringLiteral("?")), QStringLiteral("XQ"));
    // "b" has no database code and "Z" doesn't exist with or without the marker; both come back
    // unchanged.
    EXPECT_EQ(dic->SEARCH_GetRecodeDB(QStringLiteral("b"), QString()), QStringLiteral("b"));
    EXPECT_EQ(dic->SEARCH_GetRecodeDB(QStringLiteral("Z"), QStringLiteral("?")), QStringLiteral("Z"));
}

TEST_F(DictionarySearchTest, ConcatenatedCodes)
{
    struct Case {
        std::vector<DictionariesTest::TCodeLine> Codes;
        const char* Text;
        QStringList Expected;  // "*" marks a piece that is no code
    };
    // "mSS" shows that the cut runs from the right, "GS==" that a run of "=" becomes one piece,
    // and "G=S" that an "=" between two codes is kept as a piece without a code.
    const Case cases[] = {
        {{{"C"}, {"AB"}}, "ABC", {"AB", "C"}},        {{{"X"}}, "ABC", {"A*", "B*", "C*"}},
        {{{"G"}, {"S"}}, "G=S", {"G", "=*", "S"}},    {{{"G"}, {"S"}}, "GS==", {"G", "S", "=*"}},
        {{{"mS"}, {"S"}}, "mSS", {"mS", "S"}},        {{}, "", {}},
        {{{"C"}, {"AB"}}, "CAB=", {"C", "AB", "=*"}},
    };
    for (const Case& c : cases) {
        auto dic = Make(c.Codes);
        QList<TYClass_Dictionary::TConcatCode> result;
        dic->SEARCH_ConcatCodes(QString::fromLatin1(c.Text), nullptr, result);
        EXPECT_EQ(Texts(result), c.Expected) << c.Text;
    }
}

// A run of letters without a delimiter is cut in time linear in its length:
// field contents reach several thousand characters.
TEST_F(DictionarySearchTest, ConcatenatedCodesOfALongRunStayLinear)
{
    // The longest code has two characters, so each Q costs at most two look-ups, about 200,000 in
    // all. Trying each possible suffix would take some five billion.
    auto dic = Make({{"AB"}, {"C"}});
    QList<TYClass_Dictionary::TConcatCode> result;
    dic->SEARCH_ConcatCodes(QString(100000, u'Q') + QStringLiteral("AB"), nullptr, result);
    // One piece for each of the 100,000 letters and one for "AB". The assertion stops the test
    // here if the list is wrong, before last() is used.
    ASSERT_EQ(result.size(), 100001);
    EXPECT_EQ(result.last().Text, QStringLiteral("AB"));
    EXPECT_NE(result.last().Code, nullptr);
}

TEST_F(DictionarySearchTest, AdjectiveForm)
{
    struct Case {
        quint16 Language;
        const char* Text;
        QString Expected;
    };
    // 1, 25 and 34 take the umlaut and the ending; 5 and 3 stand for the rest, which just get "=".
    for (const Case& c :
         {Case{1, "Ton", QStringLiteral("T\u00F6nlich")}, Case{25, "Sand", QStringLiteral("S\u00E4ndlich")},
          Case{34, "Lo", QStringLiteral("L\u00F6lich")}, Case{5, "Ton", QStringLiteral("Ton=")},
          Case{3, "Ton", QStringLiteral("Ton=")}}) {
        QString out;
        TYClass_Dictionary::SEARCH_ReplaceLich(QString::fromLatin1(c.Text), c.Language, out);
        EXPECT_EQ(out, c.Expected) << c.Language;
    }
}

TEST_F(DictionarySearchTest, PickListsOfAQueryHelper)
{
    // "G" and "g" differ only by case in code and long text and share a norm text, which covers
    // the marked entry, the case-sensitive code order and the duplicate flag at once. "T" has no
    // norm text and so is missing from DINCodes.
    auto dic = Make({{"G", "Kies", "gr"}, {"g", "kies", "gr"}, {"S", "Sand", "s"}, {"T", "Ton"}});
    TDictionaryQueryHelper helper;
    helper.ListLanguage = ystr_german;
    dic->SEARCH_FillQueryHelper(helper);
    // A text equal but for the case of A-Z is marked with its code, not dropped.
    EXPECT_EQ(Texts(helper.LongCodes), (QStringList{"Kies", "kies [g]", "Sand", "Ton"}));
    EXPECT_EQ(Texts(helper.ShortCodes), (QStringList{"G", "S", "T", "g"}));
    EXPECT_EQ(Texts(helper.DINCodes), (QStringList{"gr", "s"}));
    EXPECT_TRUE(helper.DuplDinCodes);
    // Starts as true so that the check below proves that the call wrote false.
    bool normsEmpty = true;
    EXPECT_FALSE(dic->SEARCH_UniqueDinCodes(normsEmpty));
    EXPECT_FALSE(normsEmpty);

    // Both program-wide switches: by default long texts matched anywhere.
    TDictionaryCodeTextList visible;
    helper.GetVisibleList(QStringLiteral("IE"), visible);
    EXPECT_EQ(Texts(visible), (QStringList{"Kies", "kies [g]"}));
    // The settings outlive this test. The checks up to the restore are EXPECT and not ASSERT, so a
    // failure among them doesn't skip it.
    const TDictionarySearchSettings saved = DictionarySearchSettings();
    SetDictionarySearchSettings({dlk_Codes, false});
    helper.GetVisibleList(QStringLiteral("g"), visible);
    EXPECT_EQ(Texts(visible), (QStringList{"G", "g"}));
    // With 7 as the list kind nothing is shown, not even for an empty search text.
    SetDictionarySearchSettings({7, true});
    helper.GetVisibleList(QString(), visible);
    EXPECT_EQ(visible.Count(), 0);
    SetDictionarySearchSettings(saved);

    // Prefix restriction (case-sensitive) and input category.
    dic->Codes()->CodeAt(0)->SetCodeCategories(QStringLiteral("A, B"));
    helper.Restriction.InputCategory = QStringLiteral("b");
    dic->SEARCH_FillQueryHelper(helper);
    EXPECT_EQ(Texts(helper.ShortCodes), (QStringList{"G", "S", "T", "g"}));
    // The prefix leaves only "G", as "g" differs in case, and "G" lacks the category "C", so the
    // list is empty.
    helper.Restriction.InputCategory = QStringLiteral("C");
    helper.Restriction.CodeStartsWith = QStringLiteral("G");
    dic->SEARCH_FillQueryHelper(helper);
    EXPECT_EQ(Texts(helper.ShortCodes), QStringList());

    // A list language other than the dictionary's takes that language's texts.
    dic->Codes()
        ->SEARCH_SearchCode(QStringLiteral("S"), false)
        ->CodeDefs()
        ->LanguageCodeDefNeeded(5)
        ->SetLong(QStringLiteral("sand"));
    TDictionaryCodeTextList longs;
    dic->GetDefaultLongs(longs,
                         DictionaryBuildListOption(dicblo_AddEmptyEntry) |
                             DictionaryBuildListOption(dicblo_DefineListLanguage),
                         ystr_english, nullptr);
    EXPECT_EQ(Texts(longs), (QStringList{"", "Kies", "kies [g]", "sand", "Ton"}));
    EXPECT_EQ(longs.At(0).Code, nullptr);
    // Without dicblo_DefineListLanguage the list language is ignored, so "Sand" is back although
    // English is passed.
    dic->GetDefaultLongs(longs, 0, ystr_english, nullptr);
    EXPECT_EQ(Texts(longs), (QStringList{"Kies", "kies [g]", "Sand", "Ton"}));
}

TEST_F(DictionarySearchTest, TablesInterfaceAnswersAsTheDictionary)
{
    auto dic = Make({{"G", "Kies [grob]", "gr"}});
    const IQuarvoDictionary& asTables = *dic;
    EXPECT_EQ(asTables.SEARCH_DefaultLong(QStringLiteral("G"), false), QStringLiteral("Kies [grob]"));
    const IQuarvoDictionaryCode* code = asTables.SEARCH_SearchCode(QStringLiteral("G"), false);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->Code(), QStringLiteral("G"));
    EXPECT_EQ(code->TranslationInputLong(), QStringLiteral("Kies"));
    // Compares pointers: both look-ups have to return the same code object, not just equal texts.
    EXPECT_EQ(asTables.SEARCH_SearchCodeByDefaultNormText(QStringLiteral("gr")), code);
    // Set to true beforehand to show that the search resets it when no class is given.
    bool emptyClass = true;
    QString found;
    EXPECT_TRUE(asTables.SEARCH_CodeStringByInputLong(QStringLiteral("Kies"), QString(), emptyClass, found));
    EXPECT_EQ(found, QStringLiteral("G"));
    EXPECT_FALSE(emptyClass);
    // A known code is replaced by its input text, an unknown one is kept as it is, and the empty
    // parts at the end are dropped.
    EXPECT_EQ(asTables.TRANSLATE_MultiCodeInputContent(QStringLiteral("G, xx,,")),
              QStringLiteral("Kies, xx"));
    EXPECT_EQ(asTables.TRANSLATE_MultiCodeInputContent(QString()), QString());
    // There is no code "G?", so the search succeeds through the bare "G".
    QString marker = QStringLiteral("?");
    TDictionaryQueryRestriction r;
    EXPECT_TRUE(asTables.SEARCH_CODEExistExt(QStringLiteral("G"), marker, r));
    TDictionaryLongItems items;
    asTables.GetDefaultLongs(items, DictionaryBuildListOption(dicblo_AddEmptyEntry), 0, r);
    // The empty entry comes first and the code second; the assertion guards the access to
    // items[1].
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].Code, code);
    EXPECT_EQ(asTables.PARAMS_GetBreakProzent(), 60);
}

}  // namespace
