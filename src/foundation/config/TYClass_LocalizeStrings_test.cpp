/*
 * Checks the localized texts against small owner classes that are registered under the class
 * numbers the code under test asks for. The fixture registers these owners before each test and
 * provides the string resources and an empty collection without owner. Items turns a collection
 * into one line, so that a single comparison covers languages, texts and order. Tables drive the
 * tests of the fallback orders, the cutting of macros and brackets, and the captions; lookups
 * depend on the current languages, so tests set these before they read.
 */
#include "foundation/config/TYClass_LocalizeStrings.h"

#include "core/TY_ClassRegistry.h"
#include "foundation/resources/ResourcesTestSupport.h"

#include <gtest/gtest.h>

using namespace ResourcesTest;

namespace {

// Owners of localized strings: an edit mask item (637), an object type (818)
// and a publication (1184), each holding texts under idents 3, 14 and 15.
class TYTest_TextOwner : public TY_Quarvo {
    QUARVO_CLASS(TYTest_TextOwner, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // 14 and 15 are idents that the mask item rules single out, 3 the one for publications.
        // Each owner has all three, so that a rule can also be seen not to apply.
        for (quint8 ident : {3, 14, 15})
            InitQuarvoClass<TYClass_LocalizeStrings>(ident);
    }
    TYClass_LocalizeStrings* Texts(quint8 Ident) const
    {
        // The cast is unchecked: call it just with the idents created in InitProperties.
        return static_cast<TYClass_LocalizeStrings*>(GetChild(Ident));
    }
};
QUARVO_CLASS_IMPL(TYTest_TextOwner)
class TYTest_MaskItem : public TYTest_TextOwner {
    QUARVO_CLASS(TYTest_MaskItem, TYTest_TextOwner)
};
QUARVO_CLASS_IMPL(TYTest_MaskItem)
class TYTest_ObjectType : public TYTest_TextOwner, public IQuarvoEditResourceLanguages {
    QUARVO_CLASS(TYTest_ObjectType, TYTest_TextOwner)
    TResourceLanguages GetEditResourceLanguages() const override
    {
        // The other test owners do not implement the interface, which gives the tests an owner
        // that tells nothing.
        return ResourceLanguageBit(ystr_german) | ResourceLanguageBit(ystr_france);
    }
};
QUARVO_CLASS_IMPL(TYTest_ObjectType)
class TYTest_Publication : public TYTest_TextOwner {
    QUARVO_CLASS(TYTest_Publication, TYTest_TextOwner)
};
QUARVO_CLASS_IMPL(TYTest_Publication)

class LocalizeStringsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first three numbers have to equal the class constants in
        // TYClass_LocalizeStrings.cpp, or the owner rules would not match. 2001 is none of them
        // and stands for an ordinary owner.
        RegisterQuarvoClass<TYTest_MaskItem>(637);
        RegisterQuarvoClass<TYTest_ObjectType>(818);
        RegisterQuarvoClass<TYTest_Publication>(1184);
        RegisterQuarvoClass<TYTest_TextOwner>(2001);
    }
    // The texts as "language=text" in item order.
    static QString Items(const TYClass_LocalizeStrings& s)
    {
        QStringList out;
        for (int i = 0; i < s.Count(); ++i)
            out << QStringLiteral("%1=%2").arg(int(s.Item(i)->Language())).arg(s.Item(i)->Content());
        return out.join(QLatin1Char(' '));
    }

    // Declared before the collection, so the resources are set up first and go away last.
    ScopedStringResources resources;
    // GoogleTest builds a new fixture for each test, so each starts with an empty collection.
    QuarvoPtr<TYClass_LocalizeStrings> s = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
};

TEST_F(LocalizeStringsTest, OneItemPerLanguageAndNoEmptyText)
{
    s->SetString(ystr_france, QStringLiteral("a"));
    s->SetString(ystr_german, QStringLiteral("b"));
    s->SetString(ystr_france, QStringLiteral("c"));
    // The second French text replaced the first in place, and the order is that of insertion, not
    // of the language numbers.
    EXPECT_EQ(Items(*s), QStringLiteral("4=c 1=b"));
    s->SetString(ystr_france, QString());
    EXPECT_EQ(Items(*s), QStringLiteral("1=b"));
    EXPECT_EQ(s->GetString(ystr_france), QString());
    s->SetString(ystr_france, QStringLiteral("d"));
    // The old French item was freed, so the new one is appended behind German.
    EXPECT_EQ(Items(*s), QStringLiteral("1=b 4=d"));
    s->SetString(ystr_russian, QString());
    EXPECT_EQ(Items(*s), QStringLiteral("1=b 4=d")) << "an empty text for a language without item";

    // SetUIString takes its language from this setting, so it has to come first.
    SetCurrentResourceLanguage(ystr_russian);
    s->SetUIString(QStringLiteral("r"));
    EXPECT_EQ(s->GetString(ystr_russian), QStringLiteral("r"));
    // AddString does not look for an item of the language.
    s->AddString(ystr_german, QStringLiteral("b2"));
    // The second German item goes to the end, which makes this the one place here where a language
    // occurs twice.
    EXPECT_EQ(Items(*s), QStringLiteral("1=b 4=d 5=r 1=b2"));
    EXPECT_EQ(s->GetString(ystr_german), QStringLiteral("b")) << "the first item of the language";
}

TEST_F(LocalizeStringsTest, FallbackOrders)
{
    using Texts = std::vector<std::pair<TResourceLanguage, const char*>>;
    // Each row is one set of texts with both current languages and the four answers expected for
    // it. The row with Polish and Dutch tells the two orders apart: GetUIString tries Dutch and
    // finds "nl", whereas GetLocalizeString has no Dutch step and ends at the first item, "pl".
    const struct {
        const char* name;
        Texts texts;
        TResourceLanguage ui, input;
        const char* uiString;    // GetUIString(0)
        // In the row with the automatic user interface this is "de" although there is an English
        // text, because German replaces the automatic language before the search starts.
        const char* uiBuild;     // GetLocalizeString(BuildLocalizeUIString, 0)
        // Differs from the column before where a data-input language is set and has a text, as
        // with "ru", or where the user interface is automatic.
        const char* inputBuild;  // GetLocalizeString(BuildLocalizeDataInputString, 0)
        // Depends on the texts alone, since a given language takes precedence over both current
        // ones.
        const char* french;      // GetLocalizeString(BuildLocalizeLanguageString, ystr_france)
    } cases[] = {
        {"only Dutch", {{ystr_dutch, "nl"}}, ystr_turkish, ystr_automatic, "nl", "nl", "nl", "nl"},
        {"Dutch after another language",
         {{ystr_polish, "pl"}, {ystr_dutch, "nl"}},
         ystr_turkish,
         ystr_automatic,
         "nl",
         "pl",
         "pl",
         "pl"},
        {"English before German",
         {{ystr_german, "de"}, {ystr_english, "en"}, {ystr_russian, "ru"}},
         ystr_turkish,
         ystr_russian,
         "en",
         "en",
         "ru",
         "en"},
        {"the own language",
         {{ystr_german, "de"}, {ystr_france, "fr"}, {ystr_italian, "it"}},
         ystr_italian,
         ystr_automatic,
         "it",
         "it",
         "it",
         "fr"},
        {"German as the last language",
         {{ystr_german, "de"}, {ystr_spanish, "es"}},
         ystr_english,
         ystr_france,
         "de",
         "de",
         "de",
         "de"},
        {"automatic user interface means German",
         {{ystr_english, "en"}, {ystr_german, "de"}},
         ystr_automatic,
         ystr_automatic,
         "en",
         "de",
         "en",
         "en"},
        {"no items", {}, ystr_german, ystr_automatic, "", "", "", ""},
    };
    for (const auto& c : cases) {
        // AddString appends without looking, so texts of the previous row would otherwise stay in
        // front.
        s->FreeAll();
        for (const auto& [language, text] : c.texts)
            s->AddString(language, QLatin1String(text));
        // The lookups read both languages at the time of the call, so they are set before the
        // first one.
        SetCurrentResourceLanguage(c.ui);
        SetCurrentDataInputLanguage(c.input);
        EXPECT_EQ(s->GetUIString(), QLatin1String(c.uiString)) << c.name;
        EXPECT_EQ(s->GetLocalizeString(BuildLocalizeUIString, ystr_automatic), QLatin1String(c.uiBuild))
            << c.name;
        // The language argument plays no part for this build type or the one before.
        EXPECT_EQ(s->GetLocalizeString(BuildLocalizeDataInputString, ystr_automatic),
                  QLatin1String(c.inputBuild))
            << c.name;
        EXPECT_EQ(s->GetLocalizeString(BuildLocalizeLanguageString, ystr_france), QLatin1String(c.french))
            << c.name;
    }

    // The builders fall back to the default text.
    s->FreeAll();
    SetCurrentResourceLanguage(ystr_german);
    SetCurrentDataInputLanguage(ystr_russian);
    // With no items every step of the search fails. English is passed as the default language
    // throughout and changes no result.
    EXPECT_EQ(s->BuildUIString(ystr_english, QStringLiteral("default")), QStringLiteral("default"));
    EXPECT_EQ(s->BuildIPString(ystr_english, QStringLiteral("default")), QStringLiteral("default"));
    s->SetString(ystr_russian, QStringLiteral("ru"));
    s->SetString(ystr_german, QStringLiteral("de"));
    // The same two texts give two answers: the user interface is German, the data input Russian.
    EXPECT_EQ(s->BuildUIString(ystr_english, QStringLiteral("default")), QStringLiteral("de"));
    EXPECT_EQ(s->BuildIPString(ystr_english, QStringLiteral("default")), QStringLiteral("ru"));
    // Without a data-input language BuildIPString follows the user interface and moves from "ru"
    // to "de".
    SetCurrentDataInputLanguage(ystr_automatic);
    EXPECT_EQ(s->BuildIPString(ystr_english, QStringLiteral("default")), QStringLiteral("de"));

    // SetupNew leaves the automatic text, found through the first-item step.
    s->SetupNew(QStringLiteral("auto"));
    // The Russian and German texts from above are gone, as SetupNew clears the collection.
    EXPECT_EQ(Items(*s), QStringLiteral("0=auto"));
    // German, English and Dutch have no text here, so the first item answers although its language
    // is 0.
    EXPECT_EQ(s->GetUIString(ystr_german), QStringLiteral("auto"));
}

TEST_F(LocalizeStringsTest, SetupFromAResource)
{
    // One text the resource has no counterpart for and one that it has: the first must survive,
    // the second must change.
    s->SetString(ystr_dutch, QStringLiteral("kept"));
    s->SetString(ystr_english, QStringLiteral("replaced"));
    s->SetupFromResource(8991);
    EXPECT_EQ(s->GetString(ystr_dutch), QStringLiteral("kept"));
    EXPECT_EQ(s->GetString(ystr_english),
              QStringLiteral("This data record could not be linked to an object."));
    EXPECT_EQ(s->GetString(ystr_german), QStringLiteral("Vorhandener Datensatz wird beibehalten"));
    // Dutch kept, English replaced, German added.
    EXPECT_EQ(s->Count(), 3);

    s->FreeAll();
    s->SetupFromResource(9000);
    EXPECT_EQ(s->Count(), 1) << "a German-only resource";
    EXPECT_EQ(s->Item(0)->Language(), ystr_german);

    s->FreeAll();
    s->SetupFromResource(6341);
    // The loop visits eleven languages; the three without a text get no item.
    EXPECT_EQ(s->Count(), 8) << "March in the eight languages with texts";
    EXPECT_EQ(s->GetString(ystr_german), QStringLiteral("März"));

    s->FreeAll();
    // 65000 fits into 16 bits and is looked up unchanged, but yields no text; 0 returns before any
    // lookup.
    s->SetupFromResource(65000);
    s->SetupFromResource(0);
    EXPECT_EQ(s->Count(), 0);
}

TEST_F(LocalizeStringsTest, DynamicUnitsAndBracketsAreCutOut)
{
    // Each text has one expected result per method. In "a ($%dum$) b" the macro covers 3 to 8 and
    // its brackets are 2 and 9; cutting 2 to 9 leaves two spaces in the middle, because trimming
    // works on the ends alone.
    const struct {
        const char* text;
        const char* keepBrackets;
        const char* withBrackets;
        const char* noBrackets;
    } cases[] = {
        {"Tiefe [$%du$]", "Tiefe []", "Tiefe", "Tiefe"},
        {"Depth [m]", "Depth [m]", "Depth [m]", "Depth"},
        {"Tiefe [$%du", "Tiefe [$%du", "Tiefe [$%du", "Tiefe"},
        {"$%du$ x", "x", "x", "$%du$ x"},
        {"a ($%dum$) b", "a () b", "a  b", "a ($%dum$) b"},
        {"[m]", "[m]", "[m]", ""},
    };
    for (const auto& c : cases) {
        for (int mode = 0; mode < 3; ++mode) {
            // The methods change the texts in place, so each mode needs fresh ones.
            s->FreeAll();
            // Language 0 lies just below the range the methods work on and Swedish is its upper
            // end, so both limits are checked.
            s->SetString(ystr_automatic, QLatin1String(c.text));
            s->SetString(ystr_english, QLatin1String(c.text));
            s->SetString(ystr_swedish, QLatin1String(c.text));
            if (mode == 0) s->RemoveDynamicUnits(true);
            if (mode == 1) s->RemoveDynamicUnits(false);
            if (mode == 2) s->RemoveBrackets();
            const char* expected = mode == 0 ? c.keepBrackets : mode == 1 ? c.withBrackets : c.noBrackets;
            // For "[m]" without brackets the item has been freed, and the empty answer comes from
            // the missing item.
            EXPECT_EQ(s->GetString(ystr_english), QLatin1String(expected)) << c.text << " mode " << mode;
            EXPECT_EQ(s->GetString(ystr_swedish), QLatin1String(expected)) << c.text << " mode " << mode;
            EXPECT_EQ(s->GetString(ystr_automatic), QLatin1String(c.text)) << "language 0 stays";
        }
    }
}

TEST_F(LocalizeStringsTest, NamesAndEditorsFollowTheOwner)
{
    // Captions and language names come from the resources in this language; the expected texts
    // below are English.
    SetCurrentResourceLanguage(ystr_english);
    auto mask = TY_Quarvo::CreateRoot<TYTest_MaskItem>();
    auto type = TY_Quarvo::CreateRoot<TYTest_ObjectType>();
    auto publication = TY_Quarvo::CreateRoot<TYTest_Publication>();
    auto other = TY_Quarvo::CreateRoot<TYTest_TextOwner>();
    // A text owner below a mask item counts as below it.
    auto* nested = mask->AddClassToCollection<TYTest_TextOwner>();

    // The table holds plain pointers into the owners above, which therefore have to live until the
    // end of the test. Ident 15 is a memo below a mask item but not below a publication, and ident
    // 3 the other way round.
    const struct {
        const char* name;
        const TYClass_LocalizeStrings* texts;
        const char* caption;
        bool memo;
    } cases[] = {
        {"mask 14", mask->Texts(14), "Property description", false},
        {"mask 15", mask->Texts(15), "Help", true},
        {"mask 3", mask->Texts(3), "Help", false},
        {"below mask 15", nested->Texts(15), "Help", true},
        {"object type", type->Texts(15), "Display name", false},
        {"publication 3", publication->Texts(3), "Translations", true},
        {"publication 15", publication->Texts(15), "Translations", false},
        {"other 15", other->Texts(15), "Translations", false},
        {"no owner", s.get(), "Translations", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.texts->GetUserClassName(), QLatin1String(c.caption)) << c.name;
        EXPECT_EQ(c.texts->MemoContent(), c.memo) << c.name;
        EXPECT_EQ(c.texts->GetImageIndex(), 369);
        EXPECT_EQ(c.texts->GetClassChangeMsg(), 201);
    }
    // Three situations: an owner that implements the interface, one that does not, and no owner at
    // all.
    EXPECT_EQ(type->Texts(3)->GetEditResourceLanguages(),
              ResourceLanguageBit(ystr_german) | ResourceLanguageBit(ystr_france));
    EXPECT_EQ(mask->Texts(3)->GetEditResourceLanguages(), 0);
    EXPECT_EQ(s->GetEditResourceLanguages(), 0);

    // The collection was empty until now, so this text becomes item 0.
    s->SetString(ystr_france, QStringLiteral("texte"));
    QString id;
    EXPECT_TRUE(s->Item(0)->CollectionCompareItemID(id));
    EXPECT_EQ(id, QStringLiteral("4"));
    EXPECT_EQ(s->Item(0)->GetUserClassName(), QStringLiteral("French"));
    EXPECT_FALSE(s->GetTreeViewUI_NodeHasChildren()) << "items are nodes only in comparison views";
    TCollectionOptions options;
    s->GetCollectionClassInfo(options);
    // The override sets just the order flag; the item class shows that the inherited call has
    // filled in the rest.
    EXPECT_EQ(options.CollectionClass, &TYClass_LocalizeString::QClass);
    EXPECT_FALSE(options.OrderImportant);
}

TEST_F(LocalizeStringsTest, StoredAndExportedForms)
{
    s->SetString(ystr_german, QStringLiteral("Tiefe"));
    s->SetString(ystr_russian, QStringLiteral("Глубина"));
    TQuarvoStream stream;
    s->SaveQuarvoClassToStream(stream);
    // Loading has to start where saving began.
    stream.SetPosition(0);
    auto back = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    back->LoadQuarvoClassFromStream(stream);
    // Order, language numbers and non-Latin text all have to survive the round trip.
    EXPECT_EQ(Items(*back), QStringLiteral("1=Tiefe 5=Глубина"));

    // Item 1 is the Russian text, the second one added.
    const QString json = s->Item(1)->SaveToJSONExportString();
    // The language is exported as its number, not as a name.
    EXPECT_TRUE(json.contains(QStringLiteral("\"Language\": 5"))) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"Content\": \"Глубина\""))) << json.toStdString();
}

}  // namespace
