/*
 * Exercises the unit catalogue from its file form up to its download. The first tests load the
 * shipped catalogue or build small ones and check the symbol index, names, sorting, validation,
 * affine maps, converted texts and decimals. The download tests let a loopback HTTP server or an
 * installed fetch supply the bytes, then look at the catalogue in use, the saved file, the errors
 * and the dialogs. The update server, the fetch and the global catalogue are shared by the
 * process, so the download fixture resets them after each test.
 */
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/UnitReferenceTable.h"
#include "foundation/units/UnitsTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/download/DownloadTestSupport.h"
#include "foundation/download/Quarvo_HTTP.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace UnitsTest;

namespace {

// Fixes the user-interface language to English, because display names, and with them the sort
// order and the expected lists and messages, depend on it.
class UnitCatalogueTest : public ::testing::Test {
protected:
    // As a member it exists before SetUp runs and lasts until the test is over.
    ResourcesTest::ScopedStringResources resources;
    void SetUp() override { SetCurrentResourceLanguage(ystr_english); }
};

}  // namespace

TEST_F(UnitCatalogueTest, ShippedCatalogueAgainstAnIndependentTable)
{
    QuarvoPtr<TYClass_GUnitSystem> c = ShippedCatalogue();
    ASSERT_TRUE(c->HasUnitDefinitions());
    // Built explicitly for its result, since a load alone does not tell the test whether a symbol
    // was met twice.
    EXPECT_TRUE(c->BuildUnitDict()) << "no symbol twice";

    // The table and the catalogue hold the same units.
    QStringList inCatalogue;
    for (int g = 0; g < c->UnitGroups()->Count(); ++g)
        for (int u = 0; u < c->UnitGroups()->Group(g)->Units()->Count(); ++u)
            inCatalogue << c->UnitGroups()->Group(g)->Units()->Unit(u)->UnitShortName();
    // Equal counts and every symbol present in the table prove equal sets only because
    // BuildUnitDict has ruled out duplicates. Otherwise a symbol held twice could hide a missing
    // one.
    EXPECT_EQ(inCatalogue.size(), qsizetype(ReferenceTable().size()));
    for (const QString& s : inCatalogue)
        EXPECT_TRUE(ReferenceTable().count(s)) << s.toStdString();
    // Expressions of other units end at these seven, so they must exist and have no expression of
    // their own.
    for (const char* base : {"m", "kg", "s", "A", "K", "mol", "cd"}) {
        ASSERT_NE(c->FindUnit(QString::fromLatin1(base)), nullptr) << base;
        EXPECT_TRUE(c->FindUnit(QString::fromLatin1(base))->Expression().isEmpty()) << base;
    }

    // A sample of the pairs: each conversion normalizes both expressions
    // anew, and all 9,000 pairs took half a minute under the sanitizers (the
    // catalogue benchmark, BM_ConvertEveryUnitPair, still converts every
    // pair against the table). Every unit to and from the first unit of its
    // kind and to the next unit of its kind, every pair of temperatures
    // (affine maps compose), every unit against the first unit of the next
    // kind, and the first units of every two kinds.
    std::vector<std::pair<QString, QString>> sample;
    {
        // Symbols grouped by kind. The first symbol of each group serves as its reference below.
        std::vector<std::vector<QString>> kinds;
        std::map<QString, size_t> kindIndex;
        for (const auto& [symbol, r] : ReferenceTable()) {
            // The size passed is the position the new group will get: with two groups present, a
            // third kind is entered as 2 and the next line appends group 2. For a known kind,
            // emplace changes nothing and returns the stored position.
            const auto [it, added] = kindIndex.emplace(QString::fromLatin1(r.kind), kinds.size());
            if (added) kinds.emplace_back();
            kinds[it->second].push_back(symbol);
        }
        for (size_t k = 0; k < kinds.size(); ++k) {
            const std::vector<QString>& units = kinds[k];
            const bool temperature =
                QLatin1StringView(ReferenceTable().at(units[0]).kind) == QLatin1StringView("temperature");
            for (size_t i = 0; i < units.size(); ++i) {
                if (temperature) {
                    for (const QString& other : units)
                        sample.emplace_back(units[i], other);
                } else {
                    sample.emplace_back(units[i], units[0]);
                    sample.emplace_back(units[0], units[i]);
                    // The modulo leads the last unit back to the first: three units give 0 to 1, 1
                    // to 2 and 2 to 0. A kind with a single unit is paired with itself.
                    sample.emplace_back(units[i], units[(i + 1) % units.size()]);
                }
                sample.emplace_back(units[i], kinds[(k + 1) % kinds.size()][0]);
            }
            // Both loops run over all kinds, so two kinds meet in both directions.
            for (size_t l = 0; l < kinds.size(); ++l)
                if (l != k) sample.emplace_back(units[0], kinds[l][0]);
        }
    }
    // Holds source units only. It fills up because the sample contains each unit as the source of
    // a pair within its own kind.
    std::set<QString> checked;
    for (const auto& [from, to] : sample) {
        const Reference& a = ReferenceTable().at(from);
        const Reference& b = ReferenceTable().at(to);
        const bool sameKind = QLatin1StringView(a.kind) == QLatin1StringView(b.kind);
        std::unique_ptr<TAffineConstant> map;
        const bool ok = c->IsConvertable(from, to, map);
        if (!sameKind) {
            // Pairs of a fraction and another kind are left open: the test demands neither a map
            // nor its absence.
            if (QLatin1StringView(a.kind) != QLatin1StringView("fraction") &&
                QLatin1StringView(b.kind) != QLatin1StringView("fraction")) {
                EXPECT_FALSE(ok) << from.toStdString() << " -> " << to.toStdString();
            }
            continue;
        }
        // An assertion that ends the test, because the map is dereferenced below.
        ASSERT_TRUE(ok) << from.toStdString() << " -> " << to.toStdString();
        checked.insert(from);
        for (double x : {1.0, 37.5, -12.25}) {
            // The source offset is added before scaling to the base unit, and the target offset is
            // taken off after dividing by the target factor. Offset 273.15 and factor 1 against
            // offset 0 and factor 0.001 turn 1 into 274.15 / 0.001 = 274150.
            const double expected = (x + a.offset) * a.factor / b.factor - b.offset;
            const double got = map->Transform(x);
            // The tolerance is relative, so that tiny and huge factors are held to the same
            // precision. A NaN result fails too, as it compares false.
            EXPECT_LE(std::fabs(got - expected), 1e-12 * std::fabs(expected))
                << x << " " << from.toStdString() << " -> " << to.toStdString() << ": " << got << " vs "
                << expected;
        }
    }
    EXPECT_EQ(checked.size(), ReferenceTable().size()) << "every unit converted within its kind";

    // Mended: an affine unit against a scaled one, both ways.
    double v = -1;
    // The third argument receives the result and the fourth is the value to convert.
    ASSERT_TRUE(c->Convert("°C", "mK", v, 0));
    EXPECT_NEAR(v, 273150, 1e-7);
    ASSERT_TRUE(c->Convert("mK", "°C", v, 273150));
    // An absolute tolerance, since the expected value is 0: the scaled value and the offset cancel
    // and may leave a rounding residue.
    EXPECT_NEAR(v, 0, 1e-9);
    // 32 °F is (32 + 459.67) * 5 / 9 = 273.15 K, so both an offset and a factor must pass through
    // the map.
    ASSERT_TRUE(c->Convert("°F", "mK", v, 32));
    EXPECT_NEAR(v, 273150, 1e-7);
}

TEST_F(UnitCatalogueTest, FileFormAndSymbolLanguages)
{
    QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
    EXPECT_EQ(c->Version(), 1u);
    TYClass_GUnitSystem_Unit* km = c->FindUnit("km");
    // Symbols in two languages that a catalogue does not keep. They are set after creation, so
    // they reach the stream and only the load can remove them.
    km->SymbolLocalizeStrings()->SetString(ystr_english, "KM");
    km->SymbolLocalizeStrings()->SetString(ystr_automatic, "kM");
    TQuarvoStream s;
    c->SaveQuarvoClassToStream(s);
    EXPECT_EQ(s.CheckStream(QuarvoStmIdf(u"QUARVO-UNITSYSTEM")), 3) << "version 3.0";

    QuarvoPtr<TYClass_GUnitSystem> loaded = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    // The load has to start at the header, and writing and checking have used the stream before.
    s.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(s);
    const TYClass_GUnitSystem_Unit* km2 = loaded->FindUnit("km");
    ASSERT_NE(km2, nullptr) << "the index is built after loading";
    // Only German and Russian symbols survive a load.
    EXPECT_EQ(km2->SymbolLocalizeStrings()->Count(), 2);
    EXPECT_EQ(km2->SymbolLocalizeStrings()->GetString(ystr_russian), "км");
    // ft is defined over in, so this also shows that expressions survive the stream and resolve
    // through the new index.
    EXPECT_TRUE(loaded->IsConvertable("km", "ft"));
    // Units are sorted by display name: foot, inch, kilometre, metre, micrometre, millimetre.
    const TYClass_GUnitSystem_Units* units = loaded->UnitGroups()->Group(0)->Units();
    EXPECT_EQ(units->Unit(0)->UnitShortName(), "ft");
    EXPECT_EQ(units->Unit(5)->UnitShortName(), "mm");

    // An assignment rebuilds the index too.
    QuarvoPtr<TYClass_GUnitSystem> assigned = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    // The index holds plain pointers to units it does not own. A copied index would point into the
    // source catalogue, so the target has to build one over its own units.
    assigned->AssignClass(c.get());
    EXPECT_NE(assigned->FindUnit("°C"), nullptr);
}

TEST_F(UnitCatalogueTest, SymbolIndexAndValidation)
{
    QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
    // The Russian symbol finds the same unit.
    EXPECT_TRUE(c->SameUnit("км", "km"));
    EXPECT_FALSE(c->SameUnit("km", "m"));
    // Neither symbol is known, so both lookups give null. Two nulls must not count as the same
    // unit.
    EXPECT_FALSE(c->SameUnit("x", "y"));
    EXPECT_TRUE(c->UnitExist("m"));
    EXPECT_FALSE(c->UnitExist("M")) << "exact symbols";
    EXPECT_EQ(c->GetUnitsGroupName("°C"), "Temperature");
    EXPECT_EQ(c->GetUnitsGroupName("furlong"), "");

    TTY_ValidInfo info;
    EXPECT_TRUE(c->FindUnit("m")->ClassIsValid(nullptr, info));
    // A base unit needs no expression; any other unit does.
    TYClass_GUnitSystem_Unit* ft = c->FindUnit("ft");
    // ft keeps its valid symbol, so the missing expression is the only thing that can be rejected.
    ft->SetExpression(QString());
    EXPECT_FALSE(ft->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 1035);
    ft->SetExpression("12*in");
    // The unit is renamed in place and the index is not rebuilt, so the pointer ft stays the way
    // to reach it.
    ft->SymbolLocalizeStrings()->SetString(ystr_german, "KG");
    ft->SetExpression(QString());
    // Cleared before each further check, so that a number left from the previous failure cannot
    // pass for a new one.
    info.Clear();
    EXPECT_TRUE(ft->ClassIsValid(nullptr, info)) << "base units compared without case";
    // Symbol and expression are restored, which leaves the second km below as the only reason for
    // BuildUnitDict to fail.
    ft->SymbolLocalizeStrings()->SetString(ystr_german, "ft");
    ft->SetExpression("12*in");

    // A second unit with the symbol km: the index stops there, later units are unknown.
    TYClass_GUnitSystem_UnitsGroup* extra = AddGroup(
        *c, "Duplicates", {{"km", "", "another kilometre", "1000*m"}, {"mi", "", "mile", "1609.344*m"}});
    EXPECT_FALSE(c->BuildUnitDict());
    // The new group comes last, so s was indexed before the repeated km stopped the build, while
    // mi comes after it.
    EXPECT_TRUE(c->UnitExist("s"));
    EXPECT_FALSE(c->UnitExist("mi"));
    info.Clear();
    // This unit has an expression and so passes the first check. The repeated symbol is what
    // rejects it, with a different error number.
    EXPECT_FALSE(extra->Units()->Unit(0)->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 8775);
    // The text is expected in German although the fixture selects English.
    EXPECT_EQ(info.ErrorMessage, "Das Einheitensymbol ist bereits in Verwendung.");
}

TEST_F(UnitCatalogueTest, NamesAndSearches)
{
    QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
    // Only km gets a German long name. Below, mm has none and falls back to its English one.
    c->FindUnit("km")->NameLocalizeStrings()->SetString(ystr_german, "Kilometer");
    EXPECT_EQ(c->GetUnitSymbolShortname("km", BuildLocalizeLanguageString, ystr_russian), "км");
    EXPECT_EQ(c->GetUnitSymbolShortname("km", BuildLocalizeLanguageString, ystr_german), "km");
    EXPECT_EQ(c->GetUnitSymbolShortname("furlong", BuildLocalizeLanguageString, ystr_german), "furlong");
    EXPECT_EQ(c->GetUnitSymbolLongname("km", BuildLocalizeLanguageString, ystr_german), "Kilometer");
    EXPECT_EQ(c->GetUnitSymbolLongname("km", BuildLocalizeLanguageString, ystr_english), "kilometre");
    EXPECT_EQ(c->GetUnitSymbolLongname("mm", BuildLocalizeLanguageString, ystr_german), "millimetre");
    EXPECT_EQ(c->FindUnit("m")->GetUserClassName(), "metre");
    // An empty text counts as no name. The unit stays nameless from here on, which is why the
    // search below lists it as "not defined".
    c->FindUnit("m")->NameLocalizeStrings()->SetString(ystr_english, QString());
    EXPECT_EQ(c->FindUnit("m")->GetUserClassName(), "not defined");

    QStringList found;
    // Hits come in catalogue order, three lines each. The Cyrillic letter in the Russian symbol of
    // km is another character than the Latin m, so km is listed once, for its German symbol.
    c->FindUnits("m", found);
    EXPECT_EQ(found, QStringList({"Length", "not defined", "m", "Length", "kilometre", "km", "Length",
                                  "millimetre", "mm", "Length", "micrometre", "µm"}));

    TQuarvoTextList convertible;
    c->GetConvertibleUnits(convertible, "km", ystr_russian, BuildLocalizeLanguageString);
    // The whole length group, with the reference unit itself among the results at position 1.
    ASSERT_EQ(convertible.size(), 6);
    EXPECT_EQ(convertible[1].Text, "км");
    EXPECT_EQ(convertible[1].Object, c->FindUnit("km"));
    convertible.clear();
    c->GetConvertibleUnits(convertible, "furlong", ystr_german, BuildLocalizeLanguageString);
    EXPECT_TRUE(convertible.isEmpty());

    // By display name Temperature falls between the two groups checked below.
    c->DoSort();
    EXPECT_EQ(c->UnitGroups()->Group(0)->GetUserClassName(), "Length");
    EXPECT_EQ(c->UnitGroups()->Group(2)->GetUserClassName(), "Time");
}

TEST_F(UnitCatalogueTest, ConversionsOfValuesAndTexts)
{
    QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
    // Empty symbols fail before any parsing.
    TUnitConversionProtocol protocol;
    std::unique_ptr<TAffineConstant> map;
    EXPECT_FALSE(c->GetConversionFactor("", "m", protocol, map));
    // No search loop was run, which shows that the empty symbol was rejected up front.
    EXPECT_EQ(protocol.SearchLoopCount, 0);
    EXPECT_FALSE(c->IsConvertable("m", ""));
    EXPECT_FALSE(c->NeedTransformation("m", "m", map));
    // A caller must go by the result before using the map: for equal units there is none.
    EXPECT_EQ(map, nullptr);
    // The factor is 1 here, but the offset alone changes values and so calls for a transformation.
    EXPECT_TRUE(c->NeedTransformation("°C", "K", map));
    EXPECT_FALSE(c->GetConversionFactor("m", "s", protocol, map));
    EXPECT_TRUE(protocol.Reason.startsWith("Es konnte keine Konvertierung von 'm' nach 's'"));

    // A start value that no conversion here yields, so an unwanted write would show.
    double value = 42;
    EXPECT_FALSE(c->Convert("m", "s", value, 3));
    EXPECT_EQ(value, 42) << "unchanged without a map";
    EXPECT_TRUE(c->Convert("km", "m", value, 1.5));
    EXPECT_EQ(value, 1500);

    struct Case {
        const char* from;
        const char* to;
        const char* target;
        const char* source;
        bool found;
        const char* result;
    };
    // The result tells whether a map was found, not whether the text was readable: km to m with
    // source "x1" returns true and leaves the target empty. Numbers have 12 significant digits, so
    // 1 / 0.3048 becomes 3.28083989501, and small values such as 0.000001 are written without an
    // exponent.
    const Case cases[] = {
        {"km", "m", "", "1,5", true, "1500"},
        {"km", "m", "", " 2.25 ", true, "2250"},
        {"m", "km", "", "1", true, "0.001"},
        {"m", "ft", "", "1", true, "3.28083989501"},
        {"µm", "m", "", "1", true, "0.000001"},
        // No map: the target is rewritten from its own number ...
        {"m", "s", "7,25", "1", false, "7.25"},
        // ... mended: a target without a number stays empty.
        {"m", "s", "", "1", false, ""},
        {"m", "s", "abc", "1", false, ""},
        {"km", "m", "9", "", true, ""},
        {"km", "m", "9", "x1", true, ""},
    };
    for (const Case& k : cases) {
        QString target = QString::fromUtf8(k.target);
        EXPECT_EQ(c->Convert(QString::fromUtf8(k.from), QString::fromUtf8(k.to), target,
                             QString::fromUtf8(k.source)),
                  k.found)
            << k.from << " " << k.source;
        EXPECT_EQ(target, QString::fromUtf8(k.result)) << k.from << " -> " << k.to << " of " << k.source;
    }
}

TEST_F(UnitCatalogueTest, DestinationDecimals)
{
    QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
    struct Case {
        const char* from;
        const char* to;
        int decimals;
        int expected;
    };
    // The decimals follow the size of the factor. From 1 upwards, the digits of the rounded factor
    // less one are taken off: 1000 has four digits, so 4 decimals become 1. Below 1, the place of
    // the first non-zero digit is added: 0.0254 has it in the second place, so 2 become 4. The sum
    // is then held within 0 to 15: 10 + 9 for µm to km gives 15. Without a map the source decimals
    // stay.
    const Case cases[] = {
        {"mm", "m", 2, 5},
        {"m", "mm", 2, 0},  // -1 clamped
        {"°C", "K", 2, 2},  // factor 1: the offset does not count
        {"m", "km", 0, 3},
        {"km", "m", 4, 1},
        {"ft", "in", 2, 1},  // 12: two digits
        {"in", "mm", 3, 2},  // 25.4 rounds to 25
        {"m", "in", 3, 2},   // 39.37 rounds to 39: two digits
        {"in", "m", 2, 4},   // 0.0254
        // Factors below 1e-5 count all their zeros: 1e-6 adds six.
        {"µm", "m", 2, 8},
        {"µm", "km", 10, 15},  // clamped
        {"m", "s", 2, 2},      // no map
        {"", "m", 2, 2},
        {"m", "m", 20, 15},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c->GetDestinationDecimals(QString::fromUtf8(k.from), QString::fromUtf8(k.to), k.decimals),
                  k.expected)
            << k.from << " -> " << k.to;
}

TEST_F(UnitCatalogueTest, TestTable)
{
    QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    // The expression of xx is no length, so each pair with it must be reported as failed while the
    // others still convert.
    AddGroup(*c, "Length",
             {{"m", "", "metre", ""}, {"km", "", "kilometre", "1000*m"}, {"xx", "", "bad", "m s"}});
    AddGroup(*c, "Time", {{"s", "", "second", ""}});
    // The units were added after the catalogue was created, so the index does not know them yet.
    c->BuildUnitDict();
    QTemporaryDir dir;
    // The folder is passed without a closing slash, unlike the configuration folder of the
    // download tests.
    c->Test_Units(dir.path());
    QFile f(dir.path() + "/UnitsTest.csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    // One heading, six ordered pairs of the three lengths, one line for the single time unit and
    // the empty piece after the last line break make nine.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], "Gruppe;Quellfymbol;Quellformel;Zielsymbol;Zielformel;");
    EXPECT_EQ(lines[1], "Length;m;;km;1000*m;0.001");
    EXPECT_EQ(lines[2], "Length;m;;xx;m s;FAILED");
    EXPECT_EQ(lines[3], "Length;km;1000*m;m;;1000");
    // A unit without a partner in its group still gets a line, with the target columns empty.
    EXPECT_EQ(lines[7], "Time;s;;;;");
    EXPECT_EQ(lines[8], "");
    EXPECT_THROW(c->Test_Units(dir.path() + "/missing/folder"), EQuarvoError);
}

// ---- Downloads ---------------------------------------------------------------------------

namespace {

// Adds what a download needs: an application object for Qt's networking, a settings store and a
// configuration folder of its own, and a recorder for the messages shown.
class UnitCatalogueDownloadTest : public UnitCatalogueTest {
protected:
    // Stays null when the process already has an application, as there can be only one. Declared
    // first, it is destroyed after the other members of this class.
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir home;
    // Built from the path of home, so home must be declared before it.
    ConfigTest::ScopedSettingsStore store{home.path()};
    QTemporaryDir config;
    RecordingDialogs dialogs;

    void SetUp() override
    {
        UnitCatalogueTest::SetUp();
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps references to argc and argv, which must outlive it. Locals of
            // SetUp would be gone when the test body runs.
            static int argc = 1;
            static char name[] = "quarvo_foundation_test";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    // These settings belong to the process and would otherwise carry over into the next test. An
    // empty fetch brings back the HTTP client.
    void TearDown() override
    {
        SetUnitCatalogueUpdateServer(QString());
        SetUnitCatalogueFetch({});
        FreeQuarvoGUnitSystem();
    }
    // Ends with a slash because the catalogue's file name is appended to it directly.
    QString ConfigFolder() const { return config.path() + QLatin1Char('/'); }
    QString SavedFile() const { return ConfigFolder() + UnitCatalogueFileName; }

    // A server that answers the catalogue's path with Body (404 elsewhere).
    static HTTPTest::LoopbackHTTPServer::Handler Serving(QByteArray Body, int Status = 200)
    {
        // Body and Status are captured by value, because the server calls the handler after this
        // function has returned.
        return [Body, Status](const HTTPTest::Request& r, QTcpSocket& socket) {
            if (r.Target == "/quarvo/QUARVOUNITCONVERSION.SYS")
                HTTPTest::Respond(socket, Status, Status == 200 ? "OK" : "Error", Body);
            else
                HTTPTest::Respond(socket, 404, "Not Found", "");
        };
    }

    // Version is the catalogue's own number, which updates compare. It is independent of the
    // format version in the stream header.
    static QByteArray CatalogueBytes(quint32 Version)
    {
        QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
        c->SetVersion(Version);
        TQuarvoStream s;
        c->SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
};

}  // namespace

TEST_F(UnitCatalogueDownloadTest, StartWithoutFileDownloadsAndSaves)
{
    HTTPTest::LoopbackHTTPServer server(Serving(ShippedCatalogueBytes()));
    // The address ends with a slash and the path below it begins with one. The request recorded
    // below shows a single slash.
    SetUnitCatalogueUpdateServer(server.URL("/"));
    TYClass_GUnitSystem* c = CreateQuarvoGUnitSystem(ConfigFolder());
    ASSERT_EQ(c, QuarvoGUnitSystem());
    EXPECT_TRUE(c->IsConvertable("°C", "mK"));
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].Target, "/quarvo/QUARVOUNITCONVERSION.SYS");
    ASSERT_TRUE(QFile::exists(SavedFile()));

    // The next start reads the saved file and downloads nothing.
    FreeQuarvoGUnitSystem();
    // Works from the file alone: the request count stays at 1.
    c = CreateQuarvoGUnitSystem(ConfigFolder());
    EXPECT_TRUE(c->IsConvertable("psi", "kPa"));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(UnitCatalogueDownloadTest, DownloadedDataThatIsNoCatalogueIsRefused)
{
    QByteArray truncated = ShippedCatalogueBytes();
    // The header stays intact, so the damage shows only once the records are read.
    truncated.chop(100);
    QByteArray newer = CatalogueBytes(2);
    // Index 21 lies behind the leading 16-bit number, two more bytes and the 17 characters of the
    // identifier. The byte there is the major version, which is 3 in a regular file.
    newer[2 + 2 + 17] = 4;  // version 4.0 after the identifier
    QByteArray otherKind;
    {
        TQuarvoStream s;
        TSWriter w(s);
        w.WriteInt16(0);
        w.WriteSTM_ID("QUARVO-USERUNITSYSTEM");
        w.WriteByte(1);
        w.WriteByte(0);
        // Drops the 23 header bytes, the two version bytes included, and puts the records of a
        // real catalogue behind the foreign header. Only the header can give this file away.
        otherKind = s.Bytes() + CatalogueBytes(2).mid(2 + 2 + 17 + 2);
    }
    QByteArray garbage = CatalogueBytes(2);
    // Starts at 30, behind the 23 header bytes, so the header check passes and the records carry
    // the damage.
    for (qsizetype i = 30; i < garbage.size(); i += 7)
        garbage[i] = char(0xEE);

    const std::pair<const char*, QByteArray> bodies[] = {
        {"empty", QByteArray()},
        {"text", "<html>not found</html>"},
        {"truncated", truncated},
        {"newer version", newer},
        {"other file kind", otherKind},
        // Records that still read, but as a catalogue without any unit.
        {"damaged records", garbage},
    };
    for (const auto& [what, body] : bodies) {
        HTTPTest::LoopbackHTTPServer server(Serving(body));
        SetUnitCatalogueUpdateServer(server.URL(""));
        QuarvoPtr<TYClass_GUnitSystem> c = SmallCatalogue();
        EXPECT_FALSE(c->TryDownloadAndSave(ConfigFolder())) << what;
        EXPECT_TRUE(c->IsConvertable("km", "ft")) << what << ": the catalogue is unchanged";
        EXPECT_EQ(c->UnitGroups()->Count(), 3) << what;
        EXPECT_FALSE(QFile::exists(SavedFile())) << what;
        // The same body that is swallowed above has to raise here, because the user asked for the
        // update and must learn of the failure.
        EXPECT_THROW(c->UserUpdateFile(ConfigFolder()), EQuarvoError) << what;
        EXPECT_TRUE(dialogs.Shown.isEmpty()) << what;
    }

    // A failed transfer is swallowed at start-up and raised on the user's request.
    HTTPTest::LoopbackHTTPServer server(Serving("", 500));
    SetUnitCatalogueUpdateServer(server.URL(""));
    // Every body above was refused and nothing was saved, so this start finds no file and has to
    // try the download.
    TYClass_GUnitSystem* c = CreateQuarvoGUnitSystem(ConfigFolder());
    EXPECT_FALSE(c->HasUnitDefinitions());
    // Even a unit to itself needs a known symbol.
    EXPECT_FALSE(c->IsConvertable("m", "m")) << "an empty catalogue converts nothing";
    EXPECT_EQ(c->GetUnitSymbolShortname("m", BuildLocalizeLanguageString, ystr_german), "m");
    try {
        c->UserUpdateFile(ConfigFolder());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join(' ').contains("Data transfer error"))
            << e.Errors().join(' ').toStdString();
    }
    // No server set: the address is only the path, which is no web address.
    SetUnitCatalogueUpdateServer(QString());
    EXPECT_FALSE(c->TryDownloadAndSave(ConfigFolder()));
}

TEST_F(UnitCatalogueDownloadTest, UserUpdateComparesVersions)
{
    HTTPTest::LoopbackHTTPServer server(Serving(CatalogueBytes(2)));
    SetUnitCatalogueUpdateServer(server.URL("/"));
    QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    // Without units but with the server's version: if the download were taken over by mistake,
    // units would appear.
    c->SetVersion(2);
    EXPECT_FALSE(c->UserUpdateFile(ConfigFolder()));
    EXPECT_EQ(dialogs.Shown,
              QStringList{"Measurement units: The measurement unit definitions are up-to-date."});
    EXPECT_FALSE(c->HasUnitDefinitions()) << "same version: nothing changes";
    EXPECT_FALSE(QFile::exists(SavedFile()));

    dialogs.Shown.clear();
    // One below the served version, which is enough for the update to go ahead.
    c->SetVersion(1);
    EXPECT_TRUE(c->UserUpdateFile(ConfigFolder()));
    EXPECT_EQ(dialogs.Shown, QStringList{"Measurement units: Update successful"});
    EXPECT_EQ(c->Version(), 2u);
    EXPECT_TRUE(c->IsConvertable("km", "ft"));
    // A separate catalogue read from disk with the header check shows that the new version was
    // saved and not just taken over in memory.
    QuarvoPtr<TYClass_GUnitSystem> saved = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    saved->LoadQuarvoClassFromFile(SavedFile(), true);
    EXPECT_EQ(saved->Version(), 2u);
}

TEST_F(UnitCatalogueDownloadTest, InstalledFetchAndTheServerSetting)
{
    QStringList urls;
    // The lambda refers to the local list urls. It is replaced further down, before the list goes
    // out of scope.
    SetUnitCatalogueFetch([&urls](const QString& url, QByteArray& data, QStringList& lines) {
        urls << url;
        if (url.startsWith("https://updates.example.org")) {
            data = CatalogueBytes(5);
            return true;
        }
        lines << "refused";
        return false;
    });
    // Two closing slashes, which must both vanish when the path is appended.
    SetUnitCatalogueUpdateServer("https://updates.example.org//");
    QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    EXPECT_TRUE(c->TryDownloadAndSave(ConfigFolder()));
    EXPECT_EQ(urls, QStringList{"https://updates.example.org/quarvo/QUARVOUNITCONVERSION.SYS"});
    EXPECT_EQ(c->Version(), 5u);

    SetUnitCatalogueUpdateServer("https://elsewhere.example.org");
    try {
        c->UserUpdateFile(ConfigFolder());
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        // The lines reported by the fetch arrive unchanged as the lines of the exception.
        EXPECT_EQ(e.Errors(), QStringList{"refused"});
    }
    // A cancelled download (no error lines) is no error.
    SetUnitCatalogueFetch([](const QString&, QByteArray&, QStringList&) { return false; });
    EXPECT_FALSE(c->UserUpdateFile(ConfigFolder()));

    // Without an address set for the process, QUARVO.INI names the server.
    SetUnitCatalogueUpdateServer(QString());
    // An empty address for the process means that none is set, so the lookup goes on to the
    // configuration and finds nothing there.
    EXPECT_EQ(UnitCatalogueUpdateServer(), "") << "no configuration";
}
