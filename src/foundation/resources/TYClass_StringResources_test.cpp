/*
 * Checks the program's text tables: loading the five embedded resources, looking texts up by ID
 * and language, falling back between languages, the calendar names, the language settings and
 * derived forms such as a text with a colon. Tests on the fixture find the texts loaded, while two
 * of the StringResourceStart tests load and free them step by step to watch the states in between.
 * The current language is shared program state, so a test sets it before it relies on a text that
 * differs by language. Where a second source exists, such as the message table, the calendar table
 * or the entry objects, the answers are compared with it.
 */
#include "foundation/resources/TYClass_StringResources.h"

#include "core/EQuarvoError.h"
#include "core/Quarvo_FileReading.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/ResourcesTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ResourcesTest;

namespace {

// The tests on this fixture look texts up at once, without calling InitStringResources. GoogleTest
// builds a new fixture object for each test, so the scope object below begins and ends with the
// test.
class StringResourcesTest : public ::testing::Test {
protected:
    ScopedStringResources resources;
};

// The IDs of the German-only resource, of the fourth resource, and the
// languages each may carry.
bool InOri(quint32 id)
{
    // Both ends belong to the range, which makes 368 IDs. The load test compares this answer with
    // the resource name in both directions, so an ID from the range fails in another resource just
    // as a foreign ID fails in this one.
    return id >= 9000 && id <= 9367;
}
bool InMsg4(quint32 id)
{
    // Both ends count here too, 14 IDs in all. A new text in the fourth resource needs this range
    // widened.
    return id >= 10800 && id <= 10813;
}

// Each resource is loaded a second time into a table of its own, so its entries can be checked
// under the name they came from. The counts are added up and compared with the merged table at the
// end.
TEST_F(StringResourcesTest, StartUpLoadsTheFiveResourcesThroughTheStreamLoader)
{
    const TYClass_StringResources* table = QuarvoStringResources();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QuarvoResourceLookup() != nullptr, true);
    EXPECT_EQ(GetResString(1044), QStringLiteral("The file %s could not be opened."));

    QStringList nameTexts;
    for (const char* name : QuarvoStringResourceNames())
        nameTexts << QLatin1String(name);
    // Joining the names lets one comparison cover their number, their spelling and their order.
    ASSERT_EQ(nameTexts.join(QLatin1Char(' ')),
              QStringLiteral("Y3MSG_SRES Y3MSG2_SRES Y3MSG3_SRES Y3MSG4_SRES Y3ORI_SRES"))
        << "the load order";
    const std::vector<const char*> names(QuarvoStringResourceNames().begin(),
                                         QuarvoStringResourceNames().end());
    // The set lives across all resources, so an ID repeated in a later resource is noticed as well
    // as one repeated within the same resource.
    std::set<quint32> seen;
    int total = 0;
    for (const char* name : names) {
        const QByteArray bytes = ReadQuarvoStringResource(name);
        TQuarvoStream in(bytes);
        QuarvoPtr<TYClass_StringResources> part = TY_Quarvo::CreateRoot<TYClass_StringResources>();
        part->LoadQuarvoClassFromStream(in);
        // An empty part would skip the loop below and pass without a single check.
        ASSERT_GT(part->Count(), 0) << name;
        total += part->Count();
        for (int i = 0; i < part->Count(); ++i) {
            const TYClass_StringResourceEntry* e = part->Entry(i);
            ASSERT_NE(e, nullptr) << name;
            const quint32 id = e->ResourceID();
            EXPECT_TRUE(seen.insert(id).second) << "ID " << id << " in two resources";
            const bool ori = QLatin1String(name) == QLatin1String("Y3ORI_SRES");
            const bool msg4 = QLatin1String(name) == QLatin1String("Y3MSG4_SRES");
            // The two flags must be equal, not merely both true. ID 9000 outside Y3ORI_SRES gives
            // true against false and fails, and so does ID 100 inside it.
            EXPECT_EQ(InOri(id), ori) << id << " in " << name;
            EXPECT_EQ(InMsg4(id), msg4) << id << " in " << name;
            for (int l = ystr_german; l <= ystr_swedish; ++l) {
                const auto language = TResourceLanguage(l);
                // An empty text stands for "no text in this language", so only languages that
                // carry one are held against the rules of the resource.
                if (e->GetResourceString(language).isEmpty()) continue;
                if (ori) {
                    EXPECT_EQ(language, ystr_german) << id;
                }
                if (msg4) {
                    EXPECT_TRUE(language == ystr_german || language == ystr_english ||
                                language == ystr_russian);
                }
            }
        }
        // The build tool writes exactly the entry layout the classes declare:
        // a loaded resource saves back to the embedded bytes.
        TQuarvoStream out;
        part->SaveQuarvoClassToStream(out);
        // The comparison is made inside EXPECT_TRUE, so a failure prints the resource name and not
        // the whole binary content of both arrays.
        EXPECT_TRUE(out.Bytes() == bytes) << name << " does not save back to its own bytes";
    }
    // Equal counts show that merging neither dropped an entry nor added one twice.
    EXPECT_EQ(table->Count(), total);
    // Strictly less, not less or equal: this proves the ascending order and the absence of double
    // IDs in the merged table at the same time.
    for (int i = 1; i < table->Count(); ++i)
        ASSERT_LT(table->Entry(i - 1)->ResourceID(), table->Entry(i)->ResourceID()) << "at " << i;
}

// The start-up answers from the stored entries and makes the entry objects
// only when they are asked for; both forms give every text alike.
TEST(StringResourceStart, TheReaderOfNamedFilesReadsTheProgramsResources)
{
    // Built into the program, no name of the system: ":/..." is read through
    // Qt's resources, as every file load does with the shipped files.
    const QString name = QStringLiteral(":/quarvo/stringresources/Y3MSG_SRES");
    QFile resource(name);
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = QuarvoReadRegularFile(name);
    // Two empty results would compare equal below, so the content is first shown to be there.
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, resource.readAll());
}

// Follows the life of the table: loaded without entry objects, objects made on the first request,
// both forms compared, then everything freed.
TEST(StringResourceStart, LookupsNeedNoEntryObjectsAndAnswerAsTheyDo)
{
    ScopedStringResources scope(false);
    int made = 0;
    // The lambda counts by reference, so "made" shows at each point below how often the entry
    // objects have been built.
    SetQuarvoStringResourcesMadeHook([&made] { ++made; });
    InitStringResources();
    EXPECT_TRUE(QuarvoStringResourcesLoaded());
    EXPECT_EQ(GetResString(1044), QStringLiteral("The file %s could not be opened."));
    // 9000 has a German text only, and a lookup for one named language does not fall back, so the
    // answer is empty. It also shows that a miss does not build the objects.
    EXPECT_EQ(GetResStringLang(9000, ystr_english), QString());
    EXPECT_EQ(made, 0) << "a lookup made the entry objects";

    const TYClass_StringResources* table = QuarvoStringResources();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(made, 1);
    // The second request must hand out the same table. The count stays at 1, so the pointer is not
    // merely a new object at an old address.
    EXPECT_EQ(QuarvoStringResources(), table);
    EXPECT_EQ(made, 1) << "made once";
    std::set<quint32> ids;
    for (int i = 0; i < table->Count(); ++i) {
        const TYClass_StringResourceEntry* entry = table->Entry(i);
        ids.insert(entry->ResourceID());
        // The loop runs one past Swedish, to a value without a language, because both forms must
        // also agree on input outside the known range.
        for (int l = ystr_automatic; l <= ystr_swedish + 1; ++l)
            ASSERT_EQ(QuarvoResourceText(entry->ResourceID(), TResourceLanguage(l)),
                      entry->GetResourceString(TResourceLanguage(l)))
                << "ID " << entry->ResourceID() << " language " << l;
    }
    // The fallbacks of every language, and the IDs beside each entry's
    // (mostly without one).
    std::set<quint32> probes{0, 0xFFFF};
    // For entry 9000 this probes 8999, 9000 and 9001. Neighbours are where a search that is off by
    // one would return the wrong entry, and the set drops the probes that overlap.
    for (quint32 id : ids)
        probes.insert({id - 1, id, id + 1});
    for (int l = ystr_automatic; l <= ystr_swedish; ++l) {
        // GetResString depends on the current language, so every probe is repeated under each one.
        // That covers the fallback rules of both forms and not just the stored texts.
        SetCurrentResourceLanguage(TResourceLanguage(l));
        for (quint32 id : probes)
            ASSERT_EQ(GetResString(quint16(id)), table->GetResource(quint16(id)))
                << "ID " << id << " language " << l;
    }
    EXPECT_EQ(QuarvoResourceText(65000, ystr_english), QString());
    // Confirms that the loaded table has no such ID, so the empty text in the line before really
    // is the answer for a missing entry.
    EXPECT_FALSE(ids.count(65000));
    SetQuarvoStringResourcesMadeHook(nullptr);
    // The entry objects go with the table, so "table" must not be used from here on. A lookup
    // after this point answers with an empty text and does not fail.
    FreeStringResources();
    EXPECT_FALSE(QuarvoStringResourcesLoaded());
    EXPECT_EQ(QuarvoResourceText(1044, ystr_english), QString());
}

TEST_F(StringResourcesTest, EveryTextOfTheMessageTableArrivesInItsLanguage)
{
    const std::vector<TMessageRow> rows = ReadMessageTable();
    // A table file that was read only in part would leave few rows to compare and still pass. The
    // lower bound rules that out.
    ASSERT_GT(rows.size(), 5000u);
    for (const TMessageRow& row : rows)
        ASSERT_EQ(GetResStringLang(row.ID, row.Language), row.Text) << "ID " << row.ID;
    // The two-character sequences of the table are control characters here.
    EXPECT_EQ(GetResStringLang(1103, ystr_english), QStringLiteral("Zoom to page\tCtrl+T"));
    EXPECT_TRUE(GetResStringLang(4050, ystr_english).contains(QStringLiteral(".\r\n\r\nExample")));
}

TEST_F(StringResourcesTest, LanguageFallback)
{
    // 9000: German only (German-only resource); 11083: German only elsewhere;
    // 5390 and 8991: English and German; 1044: English only.
    const QString g9000 = GetResStringLang(9000, ystr_german);
    const QString g11083 = GetResStringLang(11083, ystr_german);
    // The texts become the expected values of the loop below. If they were empty, a lookup that
    // finds nothing would pass.
    ASSERT_FALSE(g9000.isEmpty());
    ASSERT_FALSE(g11083.isEmpty());
    const QString e8991 = GetResStringLang(8991, ystr_english);
    const QString d8991 = GetResStringLang(8991, ystr_german);
    // The loop tells the two languages apart by these texts, which works only while they differ.
    ASSERT_NE(e8991, d8991);

    // The rule under test is: own language, then English, then German. Under French, 8991 gives
    // its English text and 9000 its German one, since 9000 has no English text.
    for (int l = ystr_automatic; l <= ystr_swedish; ++l) {
        SetCurrentResourceLanguage(TResourceLanguage(l));
        EXPECT_EQ(GetResString(9000), g9000) << "language " << l;
        EXPECT_EQ(GetResString(11083), g11083) << "language " << l;
        EXPECT_EQ(GetResString(1044), QStringLiteral("The file %s could not be opened.")) << "language " << l;
        // Only German shows the German text of an entry that has both.
        EXPECT_EQ(GetResString(8991), l == ystr_german ? d8991 : e8991) << "language " << l;
    }
    // Turkish has no texts: English, else German.
    SetCurrentResourceLanguage(ystr_turkish);
    EXPECT_EQ(GetResString(8991), e8991);
    EXPECT_EQ(GetResString(9000), g9000);

    EXPECT_EQ(GetResString(0), QString());
    EXPECT_EQ(GetResString(65000), QString()) << "an ID without entry";
    // With arguments but no text the result stays empty, so an unknown ID does not show the
    // arguments alone.
    EXPECT_EQ(GetResStringFmt(65000, {QStringLiteral("x")}), QString()) << "no text, no formatting";
    // The sum is 66580, whose low 16 bits are 1044 again.
    EXPECT_EQ(GetResString(65536 + 1044), GetResString(1044)) << "the ID is taken as 16 bits";
    EXPECT_EQ(GetResStringLang(0, ystr_english), QString());
    // 1044 has an English text only. GetResString would show that text under German, but the
    // lookup for one language reports that German has none.
    EXPECT_EQ(GetResStringLang(1044, ystr_german), QString()) << "no fallback for one language";
    EXPECT_EQ(GetResStringLang(1044, ystr_dutch), QString());
}

// The month and day names come from the calendar-name table, never from the
// locale data of the Qt that builds them; the short day names of German and
// English are the program's own abbreviations without a point.
TEST_F(StringResourcesTest, MonthAndDayNamesComeFromTheCalendarTable)
{
    // Language codes of the calendar file. A row with another code stops the test at the assertion
    // below, before at() would throw.
    const std::map<QString, TResourceLanguage> languages = {
        {QStringLiteral("de"), ystr_german},  {QStringLiteral("en"), ystr_english},
        {QStringLiteral("fr"), ystr_france},  {QStringLiteral("ru"), ystr_russian},
        {QStringLiteral("it"), ystr_italian}, {QStringLiteral("tr"), ystr_turkish},
        {QStringLiteral("es"), ystr_spanish}, {QStringLiteral("pt"), ystr_portugese},
    };
    QFile file(QStringLiteral(QUARVO_CALENDAR_NAMES_TSV));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::set<std::pair<quint16, int>> seen;
    while (!file.atEnd()) {
        // Exactly one character is cut off, so every line of the file, the last one included, must
        // end in a single "\n". A "\r" would stay in the third column and spoil the comparison.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList cols = line.split(QLatin1Char('\t'));
        // Comment lines, the heading row and lines without exactly three columns hold no name and
        // are passed over.
        if (line.startsWith(QLatin1Char('#')) || cols.size() != 3 || cols[0] == QLatin1String("id")) continue;
        ASSERT_TRUE(languages.count(cols[1])) << line.toStdString();
        const quint16 id = quint16(cols[0].toUInt());
        const TResourceLanguage language = languages.at(cols[1]);
        EXPECT_EQ(GetResStringLang(id, language), cols[2]) << line.toStdString();
        seen.insert({id, int(language)});
    }
    // The loop above proves that each row of the file is right. This one proves the file complete:
    // each month and day ID needs a row in each of the eight languages, otherwise a missing name
    // would go unnoticed.
    for (const auto& [code, language] : languages) {
        for (quint16 id : QuarvoLongMonthNameIDs)
            EXPECT_TRUE(seen.count({id, int(language)})) << id;
        for (quint16 id : QuarvoShortMonthNameIDs)
            EXPECT_TRUE(seen.count({id, int(language)})) << id;
        for (quint16 id : QuarvoLongDayNameIDs)
            EXPECT_TRUE(seen.count({id, int(language)})) << id;
        for (quint16 id : QuarvoShortDayNameIDs)
            EXPECT_TRUE(seen.count({id, int(language)})) << id;
    }
    // The week starts with Sunday at index 0, as in the ID arrays. German and English share these
    // abbreviations, so one list serves both.
    const QStringList shortDays = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (size_t d = 0; d < 7; ++d) {
        EXPECT_EQ(GetResStringLang(QuarvoShortDayNameIDs[d], ystr_german), shortDays[qsizetype(d)]);
        EXPECT_EQ(GetResStringLang(QuarvoShortDayNameIDs[d], ystr_english), shortDays[qsizetype(d)]);
    }
    EXPECT_EQ(GetResStringLang(6341, ystr_german), QStringLiteral("März"));
    EXPECT_EQ(GetResStringLang(6341, ystr_english), QStringLiteral("March"));
    EXPECT_EQ(GetResStringLang(1603, ystr_france), QStringLiteral("dimanche"));
    EXPECT_EQ(GetResStringLang(10543, ystr_france), QStringLiteral("dim."));
    EXPECT_EQ(GetResStringLang(1517, ystr_turkish), QStringLiteral("Pazartesi"));

    // 15 March 2023 through the long month name of the date settings.
    const double date = 45000.0;
    // 7 selects German. The formatted month follows the language, so the same date and pattern
    // must give "März" now and "March" after the switch to 9.
    TYClass_StringResources::SetUILanguage(7);
    EXPECT_EQ(FormatDateTimeByPattern(QStringLiteral("d mmmm yyyy"), date), QStringLiteral("15 März 2023"));
    // Index 0 is Sunday, whose ID 1603 is "dimanche" in French above. In the same way index 2 of
    // the months, used below, is March.
    EXPECT_EQ(QuarvoFormatSettings().LongDayNames[0], GetResStringLang(1603, ystr_german));
    TYClass_StringResources::SetUILanguage(9);
    EXPECT_EQ(FormatDateTimeByPattern(QStringLiteral("d mmmm yyyy"), date), QStringLiteral("15 March 2023"));
    EXPECT_EQ(QuarvoFormatSettings().ShortMonthNames[2], GetResStringLang(10527, ystr_english));
}

TEST_F(StringResourcesTest, WindowsLanguagesAndTheLanguageTable)
{
    // The columns are the Windows language number, the language it maps to, and the language the
    // user interface then takes. The last two differ where a language has no texts: 19 maps to
    // Dutch, but the interface becomes English.
    const struct {
        qint32 win;
        TResourceLanguage mapped;
        TResourceLanguage ui;
    } cases[] = {
        {7, ystr_german, ystr_german},        {9, ystr_english, ystr_english},
        {19, ystr_dutch, ystr_english},       {12, ystr_france, ystr_france},
        {25, ystr_russian, ystr_russian},     {16, ystr_italian, ystr_italian},
        {22, ystr_portugese, ystr_portugese}, {31, ystr_turkish, ystr_turkish},
        {10, ystr_spanish, ystr_spanish},     {21, ystr_polish, ystr_english},
        {29, ystr_swedish, ystr_english},     {8, ystr_automatic, ystr_english},
        {0, ystr_automatic, ystr_english},    {-1, ystr_automatic, ystr_english},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TYClass_StringResources::GetQuarvoResourceLanguage(c.win), c.mapped) << c.win;
        TYClass_StringResources::SetUILanguage(c.win);
        EXPECT_EQ(CurrentResourceLanguage(), c.ui) << c.win;
        // 8, 0 and -1 all map to automatic, so no single number leads back from it. The way back
        // is checked for the real languages only, and automatic gives 0.
        if (c.mapped != ystr_automatic) {
            EXPECT_EQ(QuarvoLanguageWinID(c.mapped), c.win);
        }
    }
    EXPECT_EQ(QuarvoLanguageWinID(ystr_automatic), 0);

    const struct {
        int language;
        quint16 name;
        qint32 image;
        QString nameText;
    } rows[] = {
        {ystr_automatic, 1038, 369, "Automatic"},
        {ystr_german, 4315, 370, "German"},
        {ystr_english, 4316, 371, "English"},
        {ystr_dutch, 1702, 473, "Dutch"},
        {ystr_france, 4317, 372, "French"},
        {ystr_russian, 4318, 373, "Russian"},
        {ystr_italian, 4575, 383, "Italian"},
        {ystr_portugese, 1703, 475, "Portuguese"},
        {ystr_turkish, 5589, 465, "Turkish"},
        {ystr_spanish, 5590, 466, "Spanish"},
        {ystr_polish, 1738, 474, "Polish"},
        {ystr_swedish, 2497, 501, "Swedish"},
        {12, 0, 369, ""},
        {255, 0, 369, ""},
    };
    SetCurrentResourceLanguage(ystr_english);
    // 12 and 255 lie past the last language. They get name ID 0, which has no text, and the image
    // of "Automatic", so an unknown value still has an answer.
    for (const auto& r : rows) {
        const auto language = TResourceLanguage(r.language);
        EXPECT_EQ(TYClass_StringResources::GetLanguageNameResourceID(language), r.name) << r.language;
        EXPECT_EQ(TYClass_StringResources::GetLanguageImageIndex(language), r.image) << r.language;
        EXPECT_EQ(GetResString(r.name), r.nameText) << r.language;
    }
    // Exactly the eight languages with texts are selectable.
    for (int l = 0; l < 16; ++l) {
        // The range is tested first, so LanguageIdent is asked about known languages only. Values
        // 12 to 15 must have no bit in the mask.
        const bool withText =
            l <= ystr_swedish && TYClass_StringResourceEntry::LanguageIdent(TResourceLanguage(l));
        EXPECT_EQ(bool(QuarvoUILanguages & (1u << l)), withText) << l;
    }

    const struct {
        TResourceLanguage ui;
        const char* folder;
    } folders[] = {{ystr_german, "GERMAN"},   {ystr_france, "FRENCH"},   {ystr_russian, "RUSSIAN"},
                   {ystr_english, "ENGLISH"}, {ystr_turkish, "ENGLISH"}, {ystr_italian, "ENGLISH"}};
    // Three languages have a folder of their own besides English. Turkish and Italian use the
    // English folder although they have texts, so the folder does not follow from the text
    // languages.
    for (const auto& f : folders) {
        SetCurrentResourceLanguage(f.ui);
        EXPECT_EQ(TYClass_StringResources::GetLanguageFolderName(), QLatin1String(f.folder));
    }
    EXPECT_EQ(LocaleWinLanguageID(QLocale(QLocale::Turkish)), 31);
    // A locale that is not supported gives 0, which SetUILanguage turns into English according to
    // the table above.
    EXPECT_EQ(LocaleWinLanguageID(QLocale(QLocale::Greek)), 0);
}

TEST_F(StringResourcesTest, LanguagesFromTheSettingsStore)
{
    ConfigTest::TempTree tree;
    // The settings are written below the temporary folder, so the cases start from a store with no
    // values in it.
    ConfigTest::ScopedSettingsStore store(tree.Path(QStringLiteral("settings")));
    const QString key = QStringLiteral("System\\");
    const struct {
        qint32 userLId;
        qint32 inputLId;
        qint32 previewLId;
        TResourceLanguage ui;
        TResourceLanguage input;
    } cases[] = {
        {12, 5, 3, ystr_france, ystr_russian},
        {31, 12, 0, ystr_turkish, ystr_automatic},
        {19, -1, 7, ystr_english, ystr_automatic},
        {7, 11, -4, ystr_german, ystr_swedish},
    };
    // The three values are read in different ways. UserLId is a Windows number, so 12 means
    // French. The input value is the language's own number, so 5 is Russian and 11 Swedish, while
    // 12 and -1 are out of range and give automatic. The preview value is kept as it is, even -4.
    for (const auto& c : cases) {
        RegWriteInteger(key, QString(), QStringLiteral("UserLId"), c.userLId);
        RegWriteInteger(key, QString(), QStringLiteral("UserDataInputLId"), c.inputLId);
        RegWriteInteger(key, QString(), QStringLiteral("UserDataPreviewLId"), c.previewLId);
        TYClass_StringResources::SetUserLanguageFromRegistry();
        EXPECT_EQ(CurrentResourceLanguage(), c.ui) << c.userLId;
        EXPECT_EQ(CurrentDataInputLanguage(), c.input) << c.inputLId;
        EXPECT_EQ(CurrentDataPreviewLanguage(), c.previewLId);
    }
    // Without values: the running locale's language, automatic input, preview 0.
    RegEraseSection(key, QString());
    // The expected language is worked out through the same mapping, since it depends on the
    // machine that runs the test.
    TYClass_StringResources::SetUILanguage(LocaleWinLanguageID(QLocale::system()));
    const TResourceLanguage fromLocale = CurrentResourceLanguage();
    // Moves the language away from the expected one, so a call that changed nothing would be
    // noticed, except where the locale itself gives Russian.
    SetCurrentResourceLanguage(ystr_russian);
    TYClass_StringResources::SetUserLanguageFromRegistry();
    EXPECT_EQ(CurrentResourceLanguage(), fromLocale);
    EXPECT_EQ(CurrentDataInputLanguage(), ystr_automatic);
    EXPECT_EQ(CurrentDataPreviewLanguage(), 0);
}

// The entries are added out of order and with ID 20 twice. "first" is found only if sorting keeps
// equal IDs in the order they were added and the search goes to the front of them.
TEST_F(StringResourcesTest, TheFirstOfSeveralEntriesWithOneIDIsFound)
{
    QuarvoPtr<TYClass_StringResources> table = TY_Quarvo::CreateRoot<TYClass_StringResources>();
    for (const auto& [id, text] : std::vector<std::pair<quint32, const char*>>{
             {30, "c"}, {10, "a"}, {20, "first"}, {20, "second"}, {40, "d"}}) {
        auto* e = table->AddClassToCollection<TYClass_StringResourceEntry>();
        e->SetResourceID(id);
        e->SetResourceString(ystr_english, QLatin1String(text));
    }
    table->SortUp(false);
    SetCurrentResourceLanguage(ystr_english);
    EXPECT_EQ(table->GetResource(20), QStringLiteral("first"));
    EXPECT_EQ(table->GetResource(10), QStringLiteral("a"));
    EXPECT_EQ(table->GetResource(40), QStringLiteral("d"));
    // The three misses lie below the lowest ID, in a gap between two IDs and above the highest,
    // which covers both ends of a search and its middle.
    EXPECT_EQ(table->FindResourceEntry(5), nullptr);
    EXPECT_EQ(table->FindResourceEntry(25), nullptr);
    EXPECT_EQ(table->FindResourceEntry(41), nullptr);

    // The text idents of the languages; none for the four without texts.
    auto* e = table->Entry(0);
    for (int l = 0; l <= 12; ++l) {
        const auto language = TResourceLanguage(l);
        // Setting a text for a language without an ident has no effect that can be read back: the
        // entry answers with an empty text and no error. Value 12, past the last language, behaves
        // alike.
        e->SetResourceString(language, QStringLiteral("text %1").arg(l));
        const bool hasIdent = TYClass_StringResourceEntry::LanguageIdent(language) != 0;
        EXPECT_EQ(e->GetResourceString(language), hasIdent ? QStringLiteral("text %1").arg(l) : QString())
            << l;
    }
}

TEST_F(StringResourcesTest, FormattingATextOfASolutionTableNeverFails)
{
    TYClass_SolutionDesign* design = CreateSolutionDesign();
    // The table belonging to the solution is asked before the program's: below, ID 1044 gives the
    // text added here and no longer the built-in one.
    TYClass_StringResources* own = design->GetStringResources();
    auto add = [own](quint32 id, const QString& text) {
        auto* e = own->AddClassToCollection<TYClass_StringResourceEntry>();
        e->SetResourceID(id);
        e->SetResourceString(ystr_english, text);
    };
    // Outside input: placeholders that do not fit the program's arguments.
    add(1044, QStringLiteral("Datei %s / %d / %5.2f / %2:s / %*d / %x / %-99999999999s / %"));
    add(1338, QString());
    own->SortUp(false);
    SetCurrentResourceLanguage(ystr_english);

    const QString formatted = GetResStringFmt(1044, {QStringLiteral("a.sys")});
    EXPECT_TRUE(formatted.startsWith(QStringLiteral("Datei a.sys / "))) << formatted.toStdString();
    // With too few, too many or wrongly typed arguments the exact result is left open. What counts
    // is that some text comes back and nothing is thrown.
    EXPECT_FALSE(GetResStringFmt(1044, {}).isEmpty());
    EXPECT_FALSE(GetResStringFmt(1044, {1, 2.5, QStringLiteral("x"), TY_Variant()}).isEmpty());
    EXPECT_FALSE(GetResStringFmtColon(1044, {true}).isEmpty());
    // An empty text of the solution does not hide the program's.
    EXPECT_EQ(GetResStringFmt(1338, {5, QStringLiteral("list")}),
              QStringLiteral("5 Element(s) from 'list' will be removed."));
    EXPECT_EQ(GetResStringLang(1044, ystr_english), QStringLiteral("The file %s could not be opened."))
        << "one language comes from the program's table only";
}

TEST_F(StringResourcesTest, DerivedLookups)
{
    TYClass_SolutionDesign* design = CreateSolutionDesign();
    TYClass_StringResources* own = design->GetStringResources();
    const std::map<quint32, QString> texts = {
        {60001, "Name"}, {60002, "Ends with:"}, {60003, "depth"}, {60004, "Value %d"}, {60005, "Value %d:"}};
    for (const auto& [id, text] : texts) {
        auto* e = own->AddClassToCollection<TYClass_StringResourceEntry>();
        e->SetResourceID(id);
        e->SetResourceString(ystr_english, text);
    }
    // Entries are sorted after the last one is added and before the first lookup, as in the other
    // tests that fill a table.
    own->SortUp(false);
    SetCurrentResourceLanguage(ystr_english);

    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {GetResStringColon(60001), "Name:"},
        {GetResStringColon(60002), "Ends with:"},
        {GetResStringColonBlank(60001), "Name: "},
        {GetResStringColonBlank(60002), "Ends with: "},
        {GetResStringCapitalized(60003), "Depth"},
        {GetResStringCapitalizedColon(60003), "Depth:"},
        {GetResStringEllipsis(60001), "Name..."},
        {GetResStringEquals(60001), "Name="},
        {GetResStringInParens(60003), "(depth)"},
        {GetResStringInAngles(60003), "<depth>"},
        {GetResStringPair(60001, 60003, QStringLiteral(" - ")), "Name - depth"},
        {GetResStringFmtColon(60004, {7}), "Value 7:"},
        {GetResStringFmtColon(60005, {7}), "Value 7:"},
        {GetAutomaticCaption(), "(Automatic)"},
        {GetResStringColon(65000), ":"},
        {GetResStringInParens(65000), "()"},
    };
    // The cases show two rules. A text that already ends in a colon gets no second one, so both
    // "Value %d" and "Value %d:" become "Value 7:". An ID without text still gets its decoration,
    // ":" or "()".
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, QLatin1String(c.expected));

    const TResIDListItem items[] = {{0, 3, 60001}, {0, 5, 60003}, {0, 3, 60002}};
    QList<TResIDListEntry> list{{QStringLiteral("old"), 9}};
    // Value 3 stands at positions 0 and 2, and 2 is returned. The old entry is gone, so filling
    // replaces the list and does not append.
    EXPECT_EQ(FillListFromResIDs(list, items, 3), 2) << "the last record with the value";
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].Text, QStringLiteral("depth"));
    EXPECT_EQ(list[1].Value, 5);
    // A value that is not among the records gives -1, but the list is filled all the same. With no
    // records at all it ends up empty.
    EXPECT_EQ(FillListFromResIDs(list, items, 4), -1);
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(FillListFromResIDs(list, {}, 4), -1);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(StringResourcesTest, TheNotInListMessageNamesTheConfiguredHelpKey)
{
    SetCurrentResourceLanguage(ystr_english);
    const QString text = QStringLiteral(
        "Entry could not be found in the pre-defined list. Please choose an entry from the list");
    EXPECT_EQ(GetNotInListMessage(false), text + QLatin1Char('.'));
    EXPECT_EQ(GetNotInListMessage(true),
              text + QStringLiteral(" or use the shortcut Ctrl+F1 for more information on this data field."))
        << "F1 without a configuration";

    ConfigTest::TempTree tree;
    ConfigTest::ScopedSettingsStore store(tree.Path(QStringLiteral("settings")));
    ConfigTest::TestSecretProtection protection;
    tree.WriteFile(QStringLiteral("Q/QUARVO.INI"), "[System]\r\nLongHelpShortCut=F3\r\n");
    tree.MakeFolder(QStringLiteral("Q/BIN"));
    {
        // The program path lies in Q/BIN, one folder below the INI file. The F3 expected
        // afterwards can come only from that file, since F1 is the answer without a configuration.
        ConfigTest::ScopedArguments args({tree.Path(QStringLiteral("Q/BIN/quarvo"))});
        CreateQuarvoConfig(QString());
    }
    EXPECT_EQ(GetNotInListMessage(true),
              text + QStringLiteral(" or use the shortcut Ctrl+F3 for more information on this data field."));
    // The configuration is not owned by a local object here, so it is released by hand before the
    // temporary folder goes away.
    FreeQuarvoConfig();
}

TEST(StringResourceStart, AMissingOrDamagedResourceStopsTheStart)
{
    ScopedStringResources scope(false);
    // A resource name that does not exist is an error and not an empty result, so an incomplete
    // program cannot start with texts missing.
    EXPECT_THROW(ReadQuarvoStringResource("Y3NONE_SRES"), EPlatformError);
    EXPECT_EQ(QuarvoStringResources(), nullptr);

    // The classes are registered by the load when the registration has not run.
    ReinitializeQuarvoClassRegistry();
    InitStringResources();
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(441), &TYClass_StringResources::QClass);
    EXPECT_EQ(GetResString(1044), QStringLiteral("The file %s could not be opened."));
    // After freeing, the table and the lookup are both null, and GetResString still answers, with
    // an empty text.
    FreeStringResources();
    EXPECT_EQ(QuarvoStringResources(), nullptr);
    EXPECT_EQ(QuarvoResourceLookup(), nullptr);
    EXPECT_EQ(GetResString(1044), QString());

    // A stream that ends inside a record.
    QByteArray bytes = ReadQuarvoStringResource("Y3MSG4_SRES");
    // Dropping the last 7 bytes lets the stream end in the middle of a record. Loading must throw
    // and not return with the entries read so far.
    bytes.chop(7);
    TQuarvoStream truncated(bytes);
    QuarvoPtr<TYClass_StringResources> part = TY_Quarvo::CreateRoot<TYClass_StringResources>();
    EXPECT_THROW(part->LoadQuarvoClassFromStream(truncated), EPlatformError);
}

}  // namespace
