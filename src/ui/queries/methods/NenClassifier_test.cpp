/*
 * Checks the classifier from field texts to result, so that reading and classifying are tested
 * together. ClassifyFields plays the record: it serves a map of fields to ReadSample and passes
 * the sample on to Classify. The parameterised table covers group, code, soil and additions; the
 * separate tests cover the median, permeability and the remaining result fields, and a number
 * field that cannot be read.
 */
#include "ui/queries/methods/NenClassifier.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using Fields = QMap<QString, QString>;

// A case names only the fields it needs, as the others are reported as missing and read as 0 or
// empty. A number that cannot be read fails the test with the name of its field, but the sample is
// still classified.
NenResult ClassifyFields(const Fields& Values)
{
    NenSample sample;
    QString bad;
    EXPECT_TRUE(NenClassifier::ReadSample(
        [&](const QString& Name) -> std::optional<QString> {
            if (!Values.contains(Name)) return std::nullopt;
            return Values.value(Name);
        },
        sample, bad))
        << bad.toStdString();
    return NenClassifier::Classify(sample);
}

struct NenCase {
    const char* Name;
    Fields Input;
    int Group;
    const char* Code;
    const char* Soil;      // GRSOORT
    const char* Addition;  // TOEVOEG
};

// One row per decision the rules make; the first match of each list wins.
class NenRules : public testing::TestWithParam<NenCase> {};

// Compares four fields only; the TOEV fields other than TOEVOEG are left to the tests further
// down.
TEST_P(NenRules, GroupCodeSoilAndAdditions)
{
    const NenCase& c = GetParam();
    const NenResult r = ClassifyFields(c.Input);
    EXPECT_EQ(r.Group, c.Group);
    EXPECT_EQ(r.KODE, QLatin1String(c.Code));
    EXPECT_EQ(r.GRSOORT, QLatin1String(c.Soil));
    EXPECT_EQ(r.TOEVOEG, QLatin1String(c.Addition));
}

// The worked example in steps: clay 3 gives group 40 and "Z", silt 12 lies in 11 to 17 and gives
// Zs2 with "s2", D50 250 adds "mg", PORGSTOF 4 lies in 3 to 8 for "h2", and PERCGRIND 8 in 6 to 15
// for "g2". The lambda at the end makes Name part of the test name, so it must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, NenRules,
    testing::Values(
        NenCase{"WorkedExample",
                {{"P002", "3"}, {"P063", "12"}, {"PORGSTOF", "4"}, {"PERCGRIND", "8"}, {"D50", "250"}},
                40,
                "Zs2",
                "Zmg",
                "s2,h2,g2"},
        NenCase{"Clay8IsSand", {{"P002", "8"}, {"P063", "20"}}, 40, "Zs3", "Z", "s3"},
        NenCase{"Clay9IsClay", {{"P002", "9"}}, 60, "Ks4", "K", "s4"},
        NenCase{"Clay25IsKs3NotKz1", {{"P002", "25"}, {"PERCZAND", "60"}}, 60, "Ks3", "K", "s3"},
        NenCase{"ClayAbove50", {{"P002", "51"}}, 60, "Ks1", "K", "s1"},
        NenCase{"Clay50", {{"P002", "50"}}, 60, "Ks2", "K", "s2"},
        NenCase{"SandyClay", {{"P002", "20"}, {"PERCZAND", "60"}}, 60, "Kz1", "K", "z1"},
        NenCase{"ClayFractionAsReal", {{"P002", "12.5"}}, 60, "Ks4", "K", "s4"},
        NenCase{"SandFractionAsRealText", {{"P002", "8.0"}, {"P063", "6"}}, 40, "Zk", "Z", "k"},
        NenCase{"SiltWithoutClay", {{"P002", "0"}, {"P063", "10"}, {"P2", "0"}}, 50, "", "", ""},
        NenCase{"Loam", {{"P063", "90"}}, 50, "Lz1", "L", "z1"},
        NenCase{"SiltyGravel", {{"P063", "30"}, {"P2", "20"}, {"PERCZAND", "40"}}, 30, "Gs", "G", "s"},
        NenCase{"Gravel", {{"P2", "40"}, {"PERCZAND", "20"}, {"D50", "6000"}}, 30, "Gz2", "Gmg", "z2"},
        NenCase{"Stones", {{"P63", "10"}, {"P200", "5"}}, 20, "C", "St", ""},
        NenCase{"StonesWithoutBlocks", {{"P63", "10"}}, 0, "", "", ""},
        NenCase{"Blocks", {{"P200", "30"}}, 10, "B", "B", ""},
        NenCase{"Rock", {{"P200", "95"}}, 80, "R", "R", ""},
        NenCase{"PeatLowerCaseAdmixture",
                {{"VVERWERING", "v3"}, {"VZK", "k"}, {"VPZK", "1"}},
                70,
                "Vk1",
                "V",
                "k1"},
        NenCase{"PeatPlain", {{"VVERWERING", "V2"}}, 70, "Vm", "V", "m"},
        NenCase{"NothingMeasured", {{"VVERWERING", "  "}}, 0, "", "", ""}),
    [](const testing::TestParamInfo<NenCase>& Info) { return std::string(Info.param.Name); });

// 209 and 210 lie on either side of a class limit, 62 and 2001 just outside the table, where
// GRSOORT stays a bare "Z".
TEST(NenClassifier, MedianBoundariesOfSand)
{
    struct {
        const char* D50;
        const char* Class;
    } const cases[] = {{"210", "mg"}, {"209", "mf"}, {"2000", "ug"}, {"2001", ""}, {"62", ""}};
    for (const auto& c : cases) {
        const NenResult r = ClassifyFields({{"P002", "3"}, {"P063", "12"}, {"D50", c.D50}});
        EXPECT_EQ(r.TOEVMEDIAA, QLatin1String(c.Class)) << c.D50;
        EXPECT_EQ(r.GRSOORT, QStringLiteral("Z") + QLatin1String(c.Class)) << c.D50;
    }
}

TEST(NenClassifier, PermeabilityGapsGiveNoClass)
{
    // The value is multiplied by 100 before the search: 0.495 becomes 49.5 and falls between 49
    // and 50, 0.5 becomes 50 and starts K2, and 1000.01 becomes 100001, just above the last class.
    struct {
        const char* K;
        const char* Class;
    } const cases[] = {{"0.495", ""}, {"0.49", "K1"}, {"0.5", "K2"},
                       {"", ""},      {"1000", "K5"}, {"1000.01", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyFields({{"P002", "3"}, {"P063", "12"}, {"K_WAARDE", c.K}}).TOEVKWAAR,
                  QLatin1String(c.Class))
            << c.K;
    // Without a group nothing is classified, also not the permeability.
    EXPECT_EQ(ClassifyFields({{"K_WAARDE", "0.2"}}).TOEVKWAAR, QString());
}

TEST(NenClassifier, AdditionsOfClayAndPeat)
{
    // Clay 40 gives "s2", PORGSTOF 20 lies in 17 to 30 for "h3", and PERCGRIND 16 is the lowest
    // value for "g3". The codes are in lower case, one with a space behind it, to show that
    // reading tidies them.
    const NenResult clay = ClassifyFields({{"P002", "40"},
                                           {"VVASTHEID", "msl "},
                                           {"PORGSTOF", "20"},
                                           {"VERWGRAAD", "4"},
                                           {"PBHSY", "s"},
                                           {"LMPK", "pk"},
                                           {"PERCGRIND", "16"},
                                           {"GRADATIE", "W"}});
    EXPECT_EQ(clay.TOEVCOMPAC, QStringLiteral("MSL"));
    EXPECT_EQ(clay.TOEVHUMUS, QStringLiteral("h3"));
    EXPECT_EQ(clay.TOEVVERWER, QStringLiteral("IV"));
    EXPECT_EQ(clay.TOEVVERH, QStringLiteral("S"));
    EXPECT_EQ(clay.BIJMENG, QStringLiteral("sch"));
    EXPECT_EQ(clay.TOEVLMPK, QStringLiteral("Pk"));
    EXPECT_EQ(clay.TOEVGRIND, QStringLiteral("g3"));
    EXPECT_EQ(clay.TOEVOEG, QStringLiteral("s2,h3,g3"));
    // GRADATIE holds a valid "W" here, so the empty result comes from the group and not from the
    // input.
    EXPECT_EQ(clay.TOEVGRADAT, QString()) << "gradation only for sand and gravel";
    EXPECT_EQ(clay.TOEVKLEILA, QString());

    // 31 is the lowest value of class D, one above the end of MD.
    const NenResult sand = ClassifyFields(
        {{"P002", "2"}, {"P063", "5"}, {"GRADATIE", "PU"}, {"COMPACTHEI", "31"}, {"KLEI_LEEML", "2"}});
    EXPECT_EQ(sand.TOEVGRADAT, QStringLiteral("Pu"));
    EXPECT_EQ(sand.TOEVCOMPAC, QStringLiteral("D"));
    EXPECT_EQ(sand.TOEVKLEILA, QStringLiteral("2"));
    EXPECT_EQ(ClassifyFields({{"P002", "2"}, {"GRADATIE", "pu"}}).TOEVGRADAT, QString())
        << "the gradation code is case-sensitive";

    // The "V" expected here is the Roman five for the fifth degree, not the letter from the field.
    EXPECT_EQ(ClassifyFields({{"VVERWERING", "V5"}}).TOEVVERWER, QStringLiteral("V"));
    EXPECT_EQ(ClassifyFields({{"VVERWERING", "X"}}).TOEVVERWER, QStringLiteral("I"));
}

TEST(NenClassifier, TextInANumberFieldIsReportedNotReadAsZero)
{
    NenSample sample;
    QString bad;
    // P063 can be read, so only P002 may be named in bad.
    const Fields values{{"P002", "abc"}, {"P063", "12"}};
    EXPECT_FALSE(NenClassifier::ReadSample(
        [&](const QString& Name) -> std::optional<QString> {
            if (!values.contains(Name)) return std::nullopt;
            return values.value(Name);
        },
        sample, bad));
    EXPECT_EQ(bad, QStringLiteral("P002"));
}

}  // namespace
