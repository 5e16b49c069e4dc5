/*
 * Checks the parameter look-ups, the type queries and the map sheet search on small dictionaries
 * that each test builds itself. AddParam and AddType fill in the definitions, after which the
 * tests call the dictionary's methods. Tests of the allowed numbers and of the parameter index
 * call PARAMS_PrepareAllowedNumbers once the parameters are in, because it works out the limits
 * and makes the index.
 */
#include "model/dictionaries/TYClass_Dictionary.h"

#include "model/dictionaries/DictionariesTestSupport.h"

#include "core/QuarvoAsciiText.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

class DictionaryTypesTest : public DictionariesTest::TDictionaryFixture {
protected:
    // Reuses a parameter that already has the name, so a second call with another Language adds a
    // text to it. Two parameters of the same name therefore cannot be made with this helper.
    static void AddParam(TYClass_Dictionary& Dic, const char* Name, const char* Content,
                         const char* Norm = "", quint16 Language = 0)
    {
        auto* p = Dic.Params()->FindParam(QString::fromLatin1(Name));
        if (!p) {
            p = Dic.Params()->AddClassToCollection<TYClass_DictionaryParam>();
            p->SetParamName(QString::fromLatin1(Name));
        }
        auto* def = p->ParamDefs()->LanguageCodeDefNeeded(Language);
        def->SetContent(QString::fromUtf8(Content));
        def->SetNorm(QString::fromUtf8(Norm));
    }
    static void AddType(TYClass_Dictionary& Dic, quint32 ID, const char* Name, quint32 Option = 0)
    {
        auto* t = Dic.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(ID);
        t->SetTypeName(QString::fromLatin1(Name));
        t->SetTypeOption(Option);
    }
};

TEST_F(DictionaryTypesTest, AllowedNumbersAndParameterTexts)
{
    auto none = Make({});
    EXPECT_EQ(none->Dic_MinZahl(), 0);
    EXPECT_EQ(none->Dic_MaxZahl(), 0);
    EXPECT_EQ(none->PARAMS_GetBreakProzent(), 60);

    auto dic = Make({});
    // The small letters are deliberate input: the look-ups further down must find this parameter
    // as number 5.
    AddParam(*dic, "$trnumb5", "50", "viel");
    AddParam(*dic, "$TRNUMB2", "20", "wenig");
    AddParam(*dic, "$TRNUMB2", "", "few", 5);
    AddParam(*dic, "$TRCODE3B", "drei Anteile");
    AddParam(*dic, "$TRCODE3", "drei");
    AddParam(*dic, "$TRMINUS", "bis", "-");
    AddParam(*dic, "$TRPLUS", "und", "+");
    AddParam(*dic, "$TRNUMBP", "x45");
    dic->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(dic->Dic_MinZahl(), 2);
    EXPECT_EQ(dic->Dic_MaxZahl(), 5);
    EXPECT_EQ(dic->PARAMS_GetProzent(5), 50);
    // Number 3 is in range but has no "$TRNUMB" parameter, 10 is out of range; both end in 0.
    EXPECT_EQ(dic->PARAMS_GetProzent(3), 0);
    EXPECT_EQ(dic->PARAMS_GetProzent(10), 0);
    EXPECT_EQ(dic->PARAMS_GetNormExtension(2, 0), QStringLiteral("wenig"));
    EXPECT_EQ(dic->PARAMS_GetNormExtension(2, 5), QStringLiteral("few"));
    EXPECT_EQ(dic->PARAMS_GetNormExtension(0, 0), QString());
    EXPECT_EQ(dic->PARAMS_GetNumberTranslation(3, 0, dctnu_Anteil1), QStringLiteral("drei Anteile"));
    // dctnu_Empty has no letter, so the look-up goes to "$TRCODE3" instead of "$TRCODE3B".
    EXPECT_EQ(dic->PARAMS_GetNumberTranslation(3, 0, dctnu_Empty), QStringLiteral("drei"));
    EXPECT_EQ(dic->PARAMS_GetNumberTranslation(10, 0, dctnu_Empty), QString());
    EXPECT_EQ(dic->PARAMS_GetNumberTranslation(3, 5, dctnu_Anteil1), QString()) << "no English definition";
    EXPECT_EQ(dic->PARAMS_GetMinusTranslation(0, true), QStringLiteral("bis"));
    EXPECT_EQ(dic->PARAMS_GetPlusTranslation(0, false), QStringLiteral("+"));
    // Not an integer: 0; a number: that number.
    EXPECT_EQ(dic->PARAMS_GetBreakProzent(), 0);
    AddParam(*dic, "$TRNUMBP", "45");
    EXPECT_EQ(dic->PARAMS_GetBreakProzent(), 45);
    EXPECT_TRUE(dic->Params()->FindParam(QStringLiteral("$TRNUMB5"))->IsTRNUMBVar());
}

// The parameters' index is made when the numbers are prepared; every edit
// after it must be seen by the next look-up without preparing again.
TEST_F(DictionaryTypesTest, ParameterLookUpsFollowEditsAfterTheIndex)
{
    // Looks up by name through FindParam, the same call that the comparison at the end of the test
    // checks against the list.
    auto param = [](TYClass_Dictionary& Dic, const char* Name) {
        return Dic.Params()->FindParam(QString::fromLatin1(Name));
    };
    struct TCase {
        const char* Name;
        std::function<void(TYClass_Dictionary&)> Edit;
        // Number and text of PARAMS_GetNumberTranslation (no number type) after the edit.
        std::vector<std::pair<int, const char*>> Expected;
    };
    // Each case changes the parameters in a different way, by setter, by property number, by
    // adding or by freeing, and then lists what some numbers must give. Numbers whose parameter is
    // gone must give an empty text.
    const std::vector<TCase> cases = {
        {"none", [](TYClass_Dictionary&) {}, {{3, "drei"}, {4, ""}, {2, "zwei"}}},
        {"renamed",
         [&](TYClass_Dictionary& D) { param(D, "$TRCODE3")->SetParamName(QStringLiteral("$TRCODE4")); },
         {{3, ""}, {4, "drei"}}},
        {"renamed in small letters",
         [&](TYClass_Dictionary& D) { param(D, "$TRCODE3")->SetPVString(1, QStringLiteral("$trcode5")); },
         {{3, ""}, {5, "drei"}}},
        {"renamed to an equal text",
         [&](TYClass_Dictionary& D) { param(D, "$TRCODE3")->SetParamName(QString::fromLatin1("$TRCODE3")); },
         {{3, "drei"}}},
        {"added",
         [](TYClass_Dictionary& D) { AddParam(D, "$TRCODE7", "sieben"); },
         {{7, "sieben"}, {3, "drei"}}},
        {"removed",
         [&](TYClass_Dictionary& D) { D.Params()->FreeI(param(D, "$TRCODE3")); },
         {{3, ""}, {2, "zwei"}}},
        {"the first of two equal names removed",
         [&](TYClass_Dictionary& D) { D.Params()->FreeI(param(D, "$TRCODE2")); },
         {{2, "zwei, zweiter"}}},
        {"replaced by a new one of the same name",
         [&](TYClass_Dictionary& D) {
             // Frees the old parameter before it adds one with the same name; an index entry left
             // over from the old one would point to a freed object.
             D.Params()->FreeI(param(D, "$TRCODE3"));
             auto* p = D.Params()->AddClassToCollection<TYClass_DictionaryParam>();
             p->SetParamName(QStringLiteral("$TRCODE3"));
             p->ParamDefs()->LanguageCodeDefNeeded(0)->SetContent(QStringLiteral("neu"));
         },
         {{3, "neu"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto dic = Make({});
        AddParam(*dic, "$TRCODE3", "drei");
        AddParam(*dic, "$TRCODE2", "zwei");
        // Added by hand because AddParam would reuse "$TRCODE2". The names differ only in case and
        // so count as equal: the first in the list answers until the case that removes it, and
        // then this one does.
        auto* second = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        second->SetParamName(QStringLiteral("$trcode2"));
        second->ParamDefs()->LanguageCodeDefNeeded(0)->SetContent(QStringLiteral("zwei, zweiter"));
        // Has to stand before the edit, so that the edit meets an index already made.
        dic->PARAMS_PrepareAllowedNumbers();
        c.Edit(*dic);
        for (const auto& [number, text] : c.Expected)
            EXPECT_EQ(dic->PARAMS_GetNumberTranslation(number, 0, dctnu_Empty), QString::fromUtf8(text))
                << number;
        // The look-up by name answers as the search through the list does.
        for (const char* name : {"$TRCODE2", "$trcode3", "$TRCODE4", "$TRCODE5", "$TRCODE7"}) {
            // A plain search for the first name equal but for ASCII case serves as the reference.
            // Pointers are compared, so with two equal names the look-up must return the same
            // object, and null if there is none.
            TYClass_DictionaryParam* listed = nullptr;
            for (int i = 0; i < dic->Params()->Count() && !listed; ++i)
                if (SameTextAscii(dic->Params()->Param(i)->ParamName(), QLatin1StringView(name)))
                    listed = dic->Params()->Param(i);
            EXPECT_EQ(param(*dic, name), listed) << name;
        }
    }
}

TEST_F(DictionaryTypesTest, TypeQueries)
{
    auto dic = Make({{"P1", "Probe"}, {"X", "Ohne"}, {"N", "Zahl"}});
    AddType(*dic, 1, "Sample");
    AddType(*dic, 3, "Core");
    AddType(*dic, 7, "Disturbed");
    AddType(*dic, 4, "Number", 4);
    AddType(*dic, 5, "Percent", 5);
    // Gives type 3 the entry 99 in its own type list, which TYPES_GetSampleTypeNumber reports as
    // AttemptSubNumbering.
    dic->TypeParams()->FindParamByID(3)->TypeTypes()->Types()->AddID(99);
    auto* p1 = dic->Codes()->SEARCH_SearchCode(QStringLiteral("P1"), false);
    // 7 goes in before 3, so the expected sample number 3 shows that the lowest number wins and
    // not the first added.
    p1->CodeTypes()->Types()->AddID(7);
    p1->CodeTypes()->Types()->AddID(3);
    p1->CodeTypes()->Attributes()->AddID(4);

    bool sub = false;
    EXPECT_EQ(dic->TYPES_GetSampleTypeNumber(QStringLiteral("P1"), sub), 3);
    EXPECT_TRUE(sub);
    // sub is still true from the call before, so the check after this one shows that it is reset
    // even when no type is found.
    EXPECT_EQ(dic->TYPES_GetSampleTypeNumber(QStringLiteral("X"), sub), -1);
    EXPECT_FALSE(sub);
    // 99 has no type parameter here; its empty name leaves the trailing comma.
    EXPECT_EQ(dic->TYPES_GetTypeNames({1, 99}), QStringLiteral("Sample,"));
    QStringList list;
    dic->TYPES_GetTypeList({3, 42}, list, true);
    EXPECT_EQ(list, (QStringList{"Core\t[3]", "42\t[42]"}));
    EXPECT_EQ(dic->TYPES_GetTypeID(QStringLiteral("core")), 3u);
    EXPECT_EQ(dic->TYPES_GetTypeIDByTypeOption(5), 5u);
    EXPECT_EQ(dic->TYPES_GetTypeOptionOfType(4), 4u);
    EXPECT_EQ(dic->TYPES_GetCodeTypeName(42), QString());
    // P1 has type 4 among its attributes, which list 2 reaches and list 0 does not. The type name
    // is found regardless of case.
    EXPECT_TRUE(dic->TYPES_CodeHasTypeNameInList(QStringLiteral("P1"), QStringLiteral("NUMBER"), 2));
    EXPECT_FALSE(dic->TYPES_CodeHasTypeNameInList(QStringLiteral("P1"), QStringLiteral("Number"), 0));
    EXPECT_FALSE(dic->TYPES_CodeHasType(QString(), 3));

    list.clear();
    // The 4 given twice yields a single heading. P1 is listed because of type 3, as list 0 does
    // not hold its 4.
    dic->TYPES_GetCodesByTypeList(0, {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("4")}, false,
                                  list);
    EXPECT_EQ(list, (QStringList{GetResString(4007), QStringLiteral("Probe (P1)")}));
    list.clear();
    dic->TYPES_GetCodesByTypeList(2, {QStringLiteral("4")}, true, list);
    EXPECT_EQ(list, (QStringList{GetResString(4007), QStringLiteral("P1")}));

    auto* n = dic->Codes()->SEARCH_SearchCode(QStringLiteral("N"), false);
    // Type 4 is the only one with option 4, so N gets it both as a type and as an attribute.
    dic->TYPES_DefineNumberType(*n->CodeTypes());
    EXPECT_TRUE(n->HasTypeID(4));
    EXPECT_TRUE(n->HasAttributeID(4));
    // N now has type 4, which P1 holds as an attribute. The other way round nothing fits: P1 has
    // the types 7 and 3, N only the attribute 4.
    EXPECT_TRUE(n->AllowedAttributeOf(*p1));
    EXPECT_FALSE(p1->AllowedAttributeOf(*n));
}

TEST_F(DictionaryTypesTest, MapSheetCodes)
{
    // The third code has a letter in its northing part, which toInt rejects; the fourth is valid
    // but comes after it.
    auto dic = Make({{"3456_5678"}, {"3458_5678"}, {"3459_56x8"}, {"3460_5678"}});
    dic->Description()->SetDescriptor(QStringLiteral("WODGK5"));
    QString code;
    // 3457999 is the last whole easting of the first sheet, which ends before 3456000 + 2000 =
    // 3458000. The next call, with exactly 3458000, must give the second sheet.
    EXPECT_TRUE(dic->WOLT_GetDGK(code, 5679000.0, 3457999.0));
    EXPECT_EQ(code, QStringLiteral("3456_5678"));
    EXPECT_TRUE(dic->WOLT_GetDGK(code, 5678000.0, 3458000.0));
    EXPECT_EQ(code, QStringLiteral("3458_5678"));
    // A code that is no map sheet ends the search.
    EXPECT_FALSE(dic->WOLT_GetDGK(code, 5678000.0, 3460500.0));
    // The sheet found before must not remain in the variable after a failed search.
    EXPECT_EQ(code, QString());

    auto source = Make({{"A"}, {"B"}});
    // "A" and "a" differ only in case, so this code is taken over; "B" and "C" differ, so the
    // other is not.
    source->Codes()->CodeAt(0)->SetCodeDB(QStringLiteral("a"));
    source->Codes()->CodeAt(1)->SetCodeDB(QStringLiteral("C"));
    dic->WOLT_ReplaceDGK5R(*source);
    EXPECT_EQ(CodeTexts(*dic->Codes()), QStringList{"A"});
    // Only the code text comes across, so the new code has no long text.
    EXPECT_EQ(dic->Codes()->CodeAt(0)->DefaultLong(), QString());
}

}  // namespace
