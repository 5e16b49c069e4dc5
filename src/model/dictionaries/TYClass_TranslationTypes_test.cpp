/*
 * Checks the built-in translation types row by row and through their lookups. The tests read one
 * shared catalogue by reference, so they compare it with fixed IDs and keys and build no rows of
 * their own. Two settings outside the catalogue matter: the current resource language, which the
 * user-interface lookups follow, and the installed core pointer, which is put in place and taken
 * out again within one test.
 */
#include "model/dictionaries/TYClass_TranslationTypes.h"

#include "model/dictionaries/DictionariesTestSupport.h"

#include <set>

namespace {

class TranslationTypesTest : public DictionariesTest::TDictionaryFixture {
protected:
    const TYClass_TranslationTypes& Types = QuarvoTranslationTypeCatalogue();
};

TEST_F(TranslationTypesTest, CatalogueHasTheFortyOneRowsInIDOrder)
{
    // Asserted rather than expected, because the loops and fixed IDs below rely on all 41 rows
    // being there.
    ASSERT_EQ(Types.Count(), 41);
    std::set<QString> names;
    for (int i = 0; i < Types.Count(); ++i) {
        // Row index and ID differ by one throughout: index 0 holds ID 1 and index 40 holds ID 41.
        EXPECT_EQ(Types.Type(i)->TranslationID(), i + 1);
        EXPECT_FALSE(Types.GetSignTable(i + 1).isEmpty()) << i + 1;
        names.insert(Types.Type(i)->TranslationName());
    }
    EXPECT_EQ(names.size(), 41u) << "every row has a name of its own";
    for (int user = 1; user <= 4; ++user) {
        // The four user rows take IDs 17 to 20, so user 1 is ID 17 with the sign table USERSGN1.
        EXPECT_EQ(Types.GetTypeName(16 + user), QStringLiteral("USER %1").arg(user));
        EXPECT_EQ(Types.GetSignTable(16 + user), QStringLiteral("USERSGN%1").arg(user));
    }
    // The three Swedish rows share both tables; one-table rows use it twice.
    EXPECT_EQ(Types.GetSignTable(36), Types.GetSignTable(38));
    EXPECT_EQ(Types.GetSymbTable(37), Types.GetSymbTable(36));
    EXPECT_EQ(Types.GetSignTable(24), Types.GetSymbTable(24));
    EXPECT_NE(Types.GetSignTable(1), Types.GetSymbTable(1));
    // 42 is the first ID past the last row and stands for the unknown ones.
    EXPECT_EQ(Types.GetTypeName(42), QString());
}

TEST_F(TranslationTypesTest, LanguagesAndIDs)
{
    QList<qint32> ids;
    Types.PrepareSearchIDs(ystr_swedish, ids);
    EXPECT_EQ(ids, (QList<qint32>{36, 37, 38}));
    ids.clear();
    Types.PrepareSearchIDs(ystr_german, ids);
    // German has sixteen types here, yet the lookup by language below has to settle on one ID, 1.
    EXPECT_EQ(ids, (QList<qint32>{1, 3, 4, 12, 13, 14, 17, 18, 19, 20, 21, 24, 25, 26, 29, 41}));

    struct Case {
        TResourceLanguage Language;
        qint32 ID;
    };
    for (const Case& c :
         {Case{ystr_german, 1}, Case{ystr_english, 5}, Case{ystr_dutch, 2}, Case{ystr_france, 6},
          Case{ystr_russian, 22}, Case{ystr_portugese, 8}, Case{ystr_spanish, 31}, Case{ystr_polish, 7},
          Case{ystr_swedish, 36}, Case{ystr_italian, 0}, Case{ystr_turkish, 0}})
        EXPECT_EQ(Types.GetResourceLanguageTranslationType(c.Language), c.ID) << int(c.Language);
    // 0 asks for the user-interface language.
    SetCurrentResourceLanguage(ystr_russian);
    EXPECT_EQ(Types.GetResourceLanguageTranslationType(ystr_automatic), 22);
    EXPECT_EQ(Types.GetCurrentUILanguageSignTable(), Types.GetSignTable(22));
    // Italian has no translation type, so its ID is 0 and the sign table falls back to the default
    // key.
    SetCurrentResourceLanguage(ystr_italian);
    EXPECT_EQ(Types.GetCurrentUILanguageSignTable(), QStringLiteral("QUARDEF"));

    EXPECT_EQ(Types.GetTranslationTypeResourceLanguage(34), ystr_english);
    EXPECT_EQ(Types.GetTranslationTypeResourceLanguage(99), ystr_german);
    InstallQuarvoTranslationTypes();
    ASSERT_EQ(QuarvoTranslationTypes(), &Types);
    EXPECT_EQ(QuarvoTranslationTypes()->GetTranslationTypeResourceLanguage(2), ystr_dutch);
    // Takes the catalogue out of the core again, so the installed pointer doesn't outlast this
    // test.
    SetQuarvoTranslationTypes(nullptr);
}

TEST_F(TranslationTypesTest, BoreholeOptionsAndTables)
{
    // The range runs one past the catalogue at both ends: 0 and 42 are unknown IDs and must give
    // the same values as the Din rows.
    for (qint32 id = 0; id <= 42; ++id) {
        const bool nen = id == 2 || id == 9;
        EXPECT_EQ(Types.GetBoreholeLogWide(id), nen ? 200 : 100) << id;
        EXPECT_EQ(Types.GetSignMergeType(id), nen ? 2 : 1) << id;
        EXPECT_EQ(Types.GetBoreholeTextAlign(id), nen ? 1 : 3) << id;
    }
    QString sign, symb;
    Types.GetSignSymbTables(2, sign, symb);
    EXPECT_EQ(sign, Types.GetSignTable(2));
    EXPECT_EQ(symb, QStringLiteral("QUARDEF"));
    Types.GetSignSymbTables(99, sign, symb);
    EXPECT_EQ(sign, QStringLiteral("QUARDEF"));
    EXPECT_EQ(symb, QStringLiteral("QUARDEF"));

    TQuarvoTextList list;
    Types.GetTypeNamesAuto(list);
    // The automatic entry takes index 0, which makes 42 lines and lets a type's list index equal
    // its ID.
    ASSERT_EQ(list.size(), 42);
    EXPECT_EQ(list[0].Text, QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'));
    EXPECT_EQ(list[0].Object, nullptr);
    EXPECT_EQ(list[2].Text, Types.GetTypeName(2) + QStringLiteral(" [2]"));
    EXPECT_EQ(list[2].Object, Types.GetTranslationType(2));
}

}  // namespace
