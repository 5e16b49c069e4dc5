/*
 * Tests the editing side of a dictionary: the new empty dictionary, the validity checks, the
 * language operations, adding and deleting codes, and the export to a table. The fixture's Make
 * builds a small dictionary from code and text pairs, and each test then edits it and looks at
 * both the stored entries and the lists derived from them. The checks run as tables of cases with
 * an expected message number, where 0 stands for valid. Steps inside a test build on one another,
 * so their order matters.
 */
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/DictionariesTestSupport.h"

namespace {

using namespace DictionariesTest;

class DictionaryEditTest : public TDictionaryFixture {
protected:
    // Counts by the stored language number, since FindCodeDef would not show that a language has
    // two definitions. The code must have a definitions object, as it is used without a check.
    static int DefsOfLanguage(const TYClass_DictionaryCode& Code, quint16 Language)
    {
        int n = 0;
        const TYClass_DictionaryCodeDefs* defs = Code.CodeDefs();
        for (int i = 0; i < defs->Count(); ++i)
            n += defs->Def(i)->ClassLanguage() == Language;
        return n;
    }
};

TEST_F(DictionaryEditTest, EmptyDictionaryHoldsExactlyTheDummyCode)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->PrepareEmptyDictionary(QStringLiteral("NEW"), QStringLiteral("New list"), 5, 1u << 8,
                                QStringLiteral(",;"));
    EXPECT_EQ(CodeTexts(*dic->Codes()), QStringList{QStringLiteral("D")});
    EXPECT_EQ(dic->SEARCH_DefaultLong(QStringLiteral("D"), false), QStringLiteral("Dummy"));
    EXPECT_EQ(dic->Codes()->Languages(), QList<qint32>{5});
    EXPECT_EQ(dic->Codes()->LongReferences().size(), 1u);
    // The first of the delimiters ",;" is expected as the main one.
    EXPECT_EQ(dic->Description()->Dic_CutMain, QLatin1Char(','));
    EXPECT_EQ(dic->RootNode()->NodeName(), QStringLiteral("New list"));
    EXPECT_EQ(dic->RootNode()->NodeType(), dicttn_class);
}

TEST_F(DictionaryEditTest, ValidityChecksCompareWithTheOtherEntries)
{
    auto dic = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}});
    auto* p1 = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
    p1->SetParamName(QStringLiteral("$TRNUMB2"));
    auto* p2 = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
    auto* t1 = dic->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
    t1->SetTypeID(3);
    auto* t2 = dic->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
    // Starts with an empty code and a long text that "fS" already has, so it can fail either check
    // without further set-up.
    TYClass_DictionaryCode* fresh = AddCode(*dic, {"", "Feinsand"});

    struct Case {
        const char* Name;
        std::function<bool(TTY_ValidInfo&)> Check;
        int Expected;  // 0: valid
    };
    // The cases share fresh, p2 and t2 and run in this order. "empty code" works only before a
    // later case sets one, and the same holds for the empty parameter name and the new type ID.
    const Case cases[] = {
        {"empty code", [&](TTY_ValidInfo& v) { return dic->VALID_IsValidCode(*fresh, v); }, 1770},
        {"code with blank",
         [&](TTY_ValidInfo& v) {
             fresh->SetCode(QStringLiteral("m S"));
             return dic->VALID_IsValidCode(*fresh, v);
         },
         1801},
        {"repeated code",
         [&](TTY_ValidInfo& v) {
             fresh->SetCode(QStringLiteral("mS"));
             return dic->VALID_IsValidCode(*fresh, v);
         },
         1771},
        {"code differing only in case",
         [&](TTY_ValidInfo& v) {
             // Codes that differ only in case are distinct, whereas the parameter name further
             // down is refused for the same difference.
             fresh->SetCode(QStringLiteral("ms"));
             return dic->VALID_IsValidCode(*fresh, v);
         },
         0},
        {"repeated long text", [&](TTY_ValidInfo& v) { return dic->VALID_IsValidDefaultLong(*fresh, v); },
         1772},
        {"own long text only",
         [&](TTY_ValidInfo& v) {
             // "Mittelsand" occurs only at this entry, so the check passes only if the entry is
             // not compared with itself.
             return dic->VALID_IsValidDefaultLong(
                 *dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false), v);
         },
         0},
        {"empty parameter name", [&](TTY_ValidInfo& v) { return dic->VALID_IsValidParam(*p2, v); }, 1770},
        {"parameter name differing only in case",
         [&](TTY_ValidInfo& v) {
             p2->SetParamName(QStringLiteral("$trnumb2"));
             return dic->VALID_IsValidParam(*p2, v);
         },
         1771},
        {"new type ID", [&](TTY_ValidInfo& v) { return dic->VALID_IsValidTypeParam(*t2, v); }, 0},
        {"repeated type ID",
         [&](TTY_ValidInfo& v) {
             t2->SetTypeID(3);
             return dic->VALID_IsValidTypeParam(*t2, v);
         },
         1771},
    };
    for (const Case& c : cases) {
        // A new object per case, because a passing check does not reset IsValid after an earlier
        // failure.
        TTY_ValidInfo v;
        const bool ok = c.Check(v);
        EXPECT_EQ(ok, c.Expected == 0) << c.Name;
        EXPECT_EQ(v.IsValid, c.Expected == 0) << c.Name;
        if (c.Expected != 0) {
            EXPECT_EQ(v.ErrorMessage, GetResString(quint32(c.Expected))) << c.Name;
        }
    }
}

TEST_F(DictionaryEditTest, CheckLongGivesTheLengthErrorBeforeTheLookUp)
{
    auto dic = Make({{"mS", "Mittelsand"}});
    struct Case {
        const char* Text;
        bool LongEdit;
        int MaxLen;
        int Expected;
    } cases[] = {
        {"Mittelsand", false, 20, 0},
        {"Mittelsand", false, 5, 8894},
        {"Grobsand", false, 20, 1866},
        {"Grobsand", true, 20, 0},
        {"", false, 5, 0},
    };
    // "Mittelsand" has 10 characters: it passes with limit 20 and gives 8894 with limit 5,
    // although the text is known. "Grobsand" is unknown and gives 1866, unless LongEdit turns the
    // check off.
    for (const Case& c : cases) {
        TTY_ValidInfo v;
        v.InFieldMaxLen = c.MaxLen;
        const bool ok = dic->SYNTAX_CheckLong(QString::fromUtf8(c.Text), c.LongEdit, v);
        EXPECT_EQ(ok, c.Expected == 0) << c.Text << " " << c.MaxLen;
        if (c.Expected == 0) continue;
        EXPECT_EQ(v.ErrorNumber, c.Expected) << c.Text;
        // Bytes and characters agree here only because the texts are plain ASCII.
        EXPECT_EQ(v.ErrorLength, qint32(qstrlen(c.Text))) << c.Text;
    }
    TTY_ValidInfo v;
    v.InFieldMaxLen = 5;
    dic->SYNTAX_CheckLong(QStringLiteral("Mittelsand"), false, v);
    // The length message has to name the limit of the field, not just say that the text is too
    // long.
    EXPECT_TRUE(v.ErrorMessage.contains(QLatin1Char('5'))) << v.ErrorMessage.toStdString();

    EXPECT_TRUE(dic->SYNTAX_CheckSimpleNumber(QStringLiteral("2,5")));
    EXPECT_FALSE(dic->SYNTAX_CheckSimpleNumber(QStringLiteral("25%")));
    // The option bit makes trailing percent signs acceptable; the dictionary above lacks it and
    // refuses "25%".
    auto sep = Make({{"mS", "M"}}, 1, 1u << 4);
    EXPECT_TRUE(sep->SYNTAX_CheckSimpleNumber(QStringLiteral("25%%")));
}

TEST_F(DictionaryEditTest, LanguageOperations)
{
    auto dic = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}});
    dic->CopyLanguage(1, 5);
    // The repeat is deliberate: it leaves two definitions of language 5, while the language list
    // still names 5 once.
    dic->CopyLanguage(1, 5);
    const TYClass_DictionaryCode* ms = dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false);
    EXPECT_EQ(DefsOfLanguage(*ms, 5), 2);
    EXPECT_EQ(dic->Codes()->Languages(), (QList<qint32>{1, 5}));

    dic->ChangeDefaultLanguage(1);
    EXPECT_EQ(DefsOfLanguage(*ms, 1), 1);
    // Has to remove both copies, not only the first one found.
    dic->RemoveLanguage(5);
    EXPECT_EQ(DefsOfLanguage(*ms, 5), 0);
    EXPECT_EQ(dic->Codes()->Languages(), QList<qint32>{1});

    // The definition moves from 1 to 2 together with its text, so the default long text stays the
    // same and language 1 leaves the list.
    dic->ChangeDefaultLanguage(2);
    EXPECT_EQ(dic->DefaultLanguage(), 2);
    EXPECT_EQ(DefsOfLanguage(*ms, 2), 1);
    EXPECT_EQ(DefsOfLanguage(*ms, 1), 0);
    EXPECT_EQ(dic->SEARCH_DefaultLong(QStringLiteral("mS"), false), QStringLiteral("Mittelsand"));
    EXPECT_EQ(dic->Codes()->Languages(), QList<qint32>{2});
}

TEST_F(DictionaryEditTest, CodesAddedDeletedAndCategoriesCleared)
{
    auto dic = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}});
    dic->Codes()->CodeAt(0)->SetCodeCategories(QStringLiteral("A,B"));
    dic->CODE_Add(QStringLiteral("gS"), QStringLiteral("Grobsand"), QStringLiteral("gS"));
    EXPECT_EQ(dic->Codes()->Count(), 3);
    // CODE_Add leaves the search data alone, so the refresh comes before the new code is looked
    // up.
    dic->REFRESH_CodesRuntimes();
    EXPECT_EQ(dic->SEARCH_CODEGetDefaultNormText(QStringLiteral("gS")), QStringLiteral("gS"));
    dic->CODE_DeleteCode(QStringLiteral("ms"));  // exact only: nothing
    EXPECT_EQ(dic->Codes()->Count(), 3);
    dic->CODE_DeleteCode(QStringLiteral("mS"));
    EXPECT_EQ(CodeTexts(*dic->Codes()), (QStringList{QStringLiteral("fS"), QStringLiteral("gS")}));
    // Looks through the default long texts to show that the deletion rebuilt the references: the
    // deleted text is gone and the remaining one is still found, with no refresh by the caller.
    EXPECT_EQ(dic->Codes()->SEARCH_CodeByDefaultLong(QStringLiteral("Mittelsand")), nullptr);
    EXPECT_NE(dic->Codes()->SEARCH_CodeByDefaultLong(QStringLiteral("Grobsand")), nullptr);
    dic->RemoveCodeCategories();
    for (int i = 0; i < dic->Codes()->Count(); ++i)
        EXPECT_TRUE(dic->Codes()->CodeAt(i)->CodeCategories().isEmpty());
}

TEST_F(DictionaryEditTest, AsATableItGivesCodeAndDefaultLongInCodeOrder)
{
    // "mS" is given first but expected in the second row, since the codes are kept in code order
    // and the export follows that.
    auto dic = Make({{"mS", "Mittelsand"}, {"fS", "Feinsand"}});
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    dic->GetDictionaryAsTable(*table, QStringLiteral("KEY"), QStringLiteral("TEXT"));
    ASSERT_EQ(table->FieldDefs()->Count(), 2);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(table->FieldDefs()->Field(f)->Field_TypeC(), QLatin1Char('C'));
        EXPECT_EQ(table->FieldDefs()->Field(f)->Field_Len(), 255);
    }
    EXPECT_EQ(table->FieldDefs()->Field(1)->Field_Name(), QStringLiteral("TEXT"));
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("fS"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("Feinsand"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("mS"));
}

}  // namespace
