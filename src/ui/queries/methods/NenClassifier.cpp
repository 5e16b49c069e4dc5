/*
 * Classifies a soil sample in two calls: ReadSample fills a NenSample through the given field
 * reader, turning text into numbers and tidying codes, and Classify takes that sample through
 * eleven steps against constant range tables. Step 1 sets the group, which decides what the later
 * steps look at. GRSOORT and TOEVOEG grow along the way, so the order of the steps is also the
 * order of their parts, as in "Zmg" and "s2,h2,g2". Nothing is kept between calls, and a sample
 * without a group gives an empty result.
 */
#include "ui/queries/methods/NenClassifier.h"

#include <array>
#include <limits>

namespace {

// An infinite bound leaves that side open; a rule with both sides infinite does not restrict its
// second fraction.
constexpr double Unbounded = std::numeric_limits<double>::infinity();

// An inclusive range; Above makes the lower bound exclusive ("more than").
struct Range {
    double Low;
    double High;
    bool Above = false;
    constexpr bool Holds(double V) const { return (Above ? V > Low : V >= Low) && V <= High; }
};

// First and Second are tested against the two values the caller passes, so their meaning depends
// on the table: clay and silt for SandRules, clay and sand for ClayRules, gravel and sand for
// GravelRules. Code ends up in KODE, Addition in TOEVOEG.
struct TwoRangeRule {
    Range First;
    Range Second;
    const char* Code;
    const char* Addition;
};

struct ClassRule {
    Range Values;
    const char* Class;
};

// Sand (P002 1-8) by clay and silt.
constexpr std::array<TwoRangeRule, 5> SandRules{{
    {{1, 5}, {1, 10}, "Zs1", "s1"},
    {{1, 5}, {11, 17}, "Zs2", "s2"},
    {{1, 8}, {18, 32}, "Zs3", "s3"},
    {{1, 8}, {33, 50}, "Zs4", "s4"},
    {{6, 8}, {6, 17}, "Zk", "k"},
}};

// Clay (P002 above 8) by clay and sand.
constexpr std::array<TwoRangeRule, 7> ClayRules{{
    {{50, Unbounded, true}, {-Unbounded, Unbounded}, "Ks1", "s1"},
    {{35, 50}, {-Unbounded, Unbounded}, "Ks2", "s2"},
    {{25, 34}, {-Unbounded, Unbounded}, "Ks3", "s3"},
    {{9, 24}, {0, 50}, "Ks4", "s4"},
    {{18, 25}, {51, 100}, "Kz1", "z1"},
    {{12, 17}, {51, 100}, "Kz2", "z2"},
    {{9, 11}, {51, 100}, "Kz3", "z3"},
}};

// Gravel (P2 1-69) by sand.
constexpr std::array<TwoRangeRule, 4> GravelRules{{
    {{1, 69}, {0, 10}, "Gz1", "z1"},
    {{1, 69}, {11, 30}, "Gz2", "z2"},
    {{1, 69}, {31, 50}, "Gz3", "z3"},
    {{1, 69}, {51, 70}, "Gz4", "z4"},
}};

constexpr std::array<ClassRule, 3> GravelMedian{{
    {{16000, 63000}, "zg"},
    {{5600, 15999}, "mg"},
    {{2000, 5599}, "f"},
}};

// Both median tables contain 2000; the group decides which is searched, so a D50 of 2000 is "ug"
// in sand and "f" in gravel.
constexpr std::array<ClassRule, 6> SandMedian{{
    {{420, 2000}, "ug"},
    {{300, 419}, "zg"},
    {{210, 299}, "mg"},
    {{150, 209}, "mf"},
    {{106, 149}, "zf"},
    {{63, 105}, "uf"},
}};

constexpr std::array<ClassRule, 5> Compactness{{
    {{1, 4}, "VL"},
    {{5, 10}, "L"},
    {{11, 30}, "MD"},
    {{31, 50}, "D"},
    {{51, 99}, "ZD"},
}};

// The ranges for h1, h2 and h3 in one group. The same PORGSTOF can differ by group: 4 is h2 in
// groups 40 and 50 but h1 in group 60.
struct HumusRule {
    int Group;
    Range H1, H2, H3;
};
constexpr std::array<HumusRule, 3> Humus{{
    {40, {1, 2}, {3, 8}, {9, 16}},
    {50, {1, 3}, {4, 10}, {11, 22}},
    {60, {1, 5}, {6, 16}, {17, 30}},
}};

// In hundredths of K_WAARDE, as step 9 multiplies by 100 before the search: 1 to 49 stands for
// 0.01 to 0.49.
constexpr std::array<ClassRule, 5> Permeability{{
    {{1, 49}, "K1"},
    {{50, 149}, "K2"},
    {{150, 499}, "K3"},
    {{500, 2499}, "K4"},
    {{2500, 100000}, "K5"},
}};

constexpr std::array<ClassRule, 3> GravelAddition{{
    {{1, 5}, "g1"},
    {{6, 15}, "g2"},
    {{16, 30}, "g3"},
}};

// The order of a table matters where rules overlap: clay 25 with sand 60 fits both Ks3 and Kz1,
// and Ks3 wins because it stands first. Null when no rule holds.
template <size_t N>
const TwoRangeRule* FirstMatch(const std::array<TwoRangeRule, N>& Rules, double A, double B)
{
    for (const TwoRangeRule& r : Rules)
        if (r.First.Holds(A) && r.Second.Holds(B)) return &r;
    return nullptr;
}

// Empty when V lies outside the ranges or between two of them; the callers store that as "no
// class".
template <size_t N>
QString ClassOf(const std::array<ClassRule, N>& Rules, double V)
{
    for (const ClassRule& r : Rules)
        if (r.Values.Holds(V)) return QString::fromLatin1(r.Class);
    return {};
}

// The comma goes only between parts, so the first addition has none in front. An empty Text would
// still add a comma, which is why steps 5 and 11 test for empty before calling.
void Append(QString& Field, const QString& Text, bool WithComma)
{
    if (WithComma && !Field.isEmpty()) Field += QLatin1Char(',');
    Field += Text;
}

// Exact, so 1.5 counts neither as 1 nor as 2.
bool Is(double V, int Whole)
{
    return V == double(Whole);
}

// Removes spaces at the end only. A field of nothing but spaces becomes empty, which step 1 needs
// to tell a blank VVERWERING from a filled one.
QString Upper(const QString& Text)
{
    QString t = Text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t.toUpper();
}

}  // namespace

bool NenClassifier::ReadSample(const FieldReader& Read, NenSample& Sample, QString& BadField)
{
    // Cleared first, so a sample reused for the next record carries nothing over.
    Sample = NenSample();
    BadField.clear();
    auto number = [&](const char* Name, double& Target) {
        const std::optional<QString> v = Read(QString::fromLatin1(Name));
        const QString text = v ? v->trimmed() : QString();
        if (text.isEmpty()) {
            Target = 0;
            return true;
        }
        bool ok = false;
        // Accepts a decimal comma as well as a point: "12,5" reads as 12.5. A text with both, such
        // as "1.234,5", ends up with two points and is reported as no number.
        Target = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok && BadField.isEmpty()) BadField = QString::fromLatin1(Name);
        if (!ok) Target = 0;
        return ok;
    };
    auto text = [&](const char* Name) { return Read(QString::fromLatin1(Name)).value_or(QString()); };
    bool ok = true;
    // Joined with &= and not with &&, so the remaining fields are still read after a failure.
    // BadField keeps the first one that failed, in the order of these calls.
    ok &= number("P002", Sample.P002);
    ok &= number("P063", Sample.P063);
    ok &= number("P2", Sample.P2);
    ok &= number("P63", Sample.P63);
    ok &= number("P200", Sample.P200);
    ok &= number("PERCZAND", Sample.PERCZAND);
    ok &= number("PORGSTOF", Sample.PORGSTOF);
    ok &= number("D50", Sample.D50);
    ok &= number("VPZK", Sample.VPZK);
    ok &= number("KLEI_LEEML", Sample.KLEI_LEEML);
    ok &= number("PERCGRIND", Sample.PERCGRIND);
    ok &= number("COMPACTHEI", Sample.COMPACTHEI);
    ok &= number("VERWGRAAD", Sample.VERWGRAAD);
    Sample.VVASTHEID = Upper(text("VVASTHEID"));
    Sample.VVERWERING = Upper(text("VVERWERING"));
    const QString vzk = text("VZK");
    // Only the first character counts; an empty or missing field gives a space, which matches no
    // code.
    Sample.VZK = vzk.isEmpty() ? QLatin1Char(' ') : vzk.front();
    if (Sample.VZK >= QLatin1Char('a') && Sample.VZK <= QLatin1Char('z')) Sample.VZK = Sample.VZK.toUpper();
    Sample.GRADATIE = text("GRADATIE");
    // Unlike the other numbers, an empty K_WAARDE stays without a value instead of becoming 0, and
    // step 9 then skips it.
    const QString k = text("K_WAARDE").trimmed();
    if (!k.isEmpty()) {
        bool kOk = false;
        const double value = QString(k).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&kOk);
        if (kOk)
            Sample.K_WAARDE = value;
        else {
            if (BadField.isEmpty()) BadField = QStringLiteral("K_WAARDE");
            ok = false;
        }
    }
    Sample.LMPK = Upper(text("LMPK"));
    Sample.PBHSY = Upper(text("PBHSY"));
    return ok;
}

NenResult NenClassifier::Classify(const NenSample& S)
{
    NenResult R;
    // A reference into the result: setting G sets the group that is returned.
    int& G = R.Group;
    auto take = [&](const TwoRangeRule* Rule) {
        // Without a matching rule the group and GRSOORT stay as set, and KODE remains empty.
        if (!Rule) return;
        R.KODE = QString::fromLatin1(Rule->Code);
        Append(R.TOEVOEG, QString::fromLatin1(Rule->Addition), true);
    };

    // Step 1: the main type.
    if (S.P002 >= 1 && S.P002 <= 8) {
        G = 40;
        Append(R.GRSOORT, QStringLiteral("Z"), true);
        take(FirstMatch(SandRules, S.P002, S.P063));
    } else if (S.P002 > 8) {
        G = 60;
        Append(R.GRSOORT, QStringLiteral("K"), true);
        take(FirstMatch(ClayRules, S.P002, S.PERCZAND));
    } else if (S.P063 >= 1) {
        // Reached when clay is below 1. Silt alone gives group 50, but silt 30 with gravel 20 and
        // sand 40 becomes silty gravel in group 30. Silt 10 without gravel keeps group 50 and gets
        // no code. The gravel test comes first because its silt range overlaps that of Lz3.
        G = 50;
        if (S.P063 >= 20 && S.P063 <= 70 && S.P2 >= 1 && S.P2 <= 69 && S.PERCZAND >= 0 && S.PERCZAND <= 50) {
            G = 30;
            R.KODE = QStringLiteral("Gs");
            Append(R.GRSOORT, QStringLiteral("G"), true);
            Append(R.TOEVOEG, QStringLiteral("s"), true);
        } else if (S.P063 >= 86 && S.P063 <= 100) {
            R.KODE = QStringLiteral("Lz1");
            Append(R.GRSOORT, QStringLiteral("L"), true);
            Append(R.TOEVOEG, QStringLiteral("z1"), true);
        } else if (S.P063 >= 50 && S.P063 <= 85) {
            R.KODE = QStringLiteral("Lz3");
            Append(R.GRSOORT, QStringLiteral("L"), true);
            Append(R.TOEVOEG, QStringLiteral("z3"), true);
        }
    } else if (S.P2 >= 1) {
        G = 30;
        Append(R.GRSOORT, QStringLiteral("G"), true);
        take(FirstMatch(GravelRules, S.P2, S.PERCZAND));
    } else if (S.P63 >= 1) {
        // Both fractions are needed. With P63 alone the group stays 0, and the branches below are
        // not tried any more.
        if (S.P63 <= 49 && S.P200 >= 1 && S.P200 <= 100) {
            G = 20;
            R.KODE = QStringLiteral("C");
            Append(R.GRSOORT, QStringLiteral("St"), true);
        }
    } else if (S.P200 >= 1) {
        // Group 10 holds unless P200 is 91 to 99, which turns it into 80; a value such as 60 keeps
        // the group without a code.
        G = 10;
        if (S.P200 <= 49) {
            R.KODE = QStringLiteral("B");
            Append(R.GRSOORT, QStringLiteral("B"), true);
        } else if (S.P200 >= 91 && S.P200 <= 99) {
            G = 80;
            R.KODE = QStringLiteral("R");
            Append(R.GRSOORT, QStringLiteral("R"), true);
        }
    } else if (!S.VVERWERING.isEmpty()) {
        // Peat is decided by a descriptive field, and only when none of the fractions tested above
        // reaches 1.
        G = 70;
        Append(R.GRSOORT, QStringLiteral("V"), true);
        // The outcome unless VZK and VPZK form one of the four pairs below; K with 2, for example,
        // stays Vm.
        const char* code = "Vm";
        const char* addition = "m";
        if (S.VZK == QLatin1Char('K') && Is(S.VPZK, 1))
            code = "Vk1", addition = "k1";
        else if (S.VZK == QLatin1Char('K') && Is(S.VPZK, 3))
            code = "Vk3", addition = "k3";
        else if (S.VZK == QLatin1Char('Z') && Is(S.VPZK, 1))
            code = "Vz1", addition = "z1";
        else if (S.VZK == QLatin1Char('Z') && Is(S.VPZK, 3))
            code = "Vz3", addition = "z3";
        R.KODE = QString::fromLatin1(code);
        Append(R.TOEVOEG, QString::fromLatin1(addition), true);
    }
    const bool coarse = G == 30 || G == 40;

    // Step 2: the median class.
    if (G == 30) R.TOEVMEDIAA = ClassOf(GravelMedian, S.D50);
    if (G == 40) R.TOEVMEDIAA = ClassOf(SandMedian, S.D50);
    // Joined without a comma: "Z" and "mg" become "Zmg".
    Append(R.GRSOORT, R.TOEVMEDIAA, false);

    // Step 3: gradation.
    if (coarse) {
        if (S.GRADATIE == QLatin1String("W"))
            R.TOEVGRADAT = QStringLiteral("W");
        else if (S.GRADATIE == QLatin1String("P"))
            R.TOEVGRADAT = QStringLiteral("P");
        else if (S.GRADATIE == QLatin1String("PU"))
            R.TOEVGRADAT = QStringLiteral("Pu");
        else if (S.GRADATIE == QLatin1String("PG"))
            R.TOEVGRADAT = QStringLiteral("Pg");
    }

    // Step 4: compactness or consistency.
    if (coarse)
        R.TOEVCOMPAC = ClassOf(Compactness, S.COMPACTHEI);
    else if (G == 50 || G == 60 || G == 70) {
        // The field was trimmed and put in upper case on reading, so "msl " matches here; a text
        // not in the list leaves TOEVCOMPAC empty.
        for (const char* c : {"SL", "MSL", "MV", "V", "H"})
            if (S.VVASTHEID == QLatin1String(c)) R.TOEVCOMPAC = S.VVASTHEID;
    }

    // Step 5: humus.
    for (const HumusRule& h : Humus) {
        // Groups without an entry, such as gravel and peat, get no humus class.
        if (h.Group != G) continue;
        if (h.H1.Holds(S.PORGSTOF))
            R.TOEVHUMUS = QStringLiteral("h1");
        else if (h.H2.Holds(S.PORGSTOF))
            R.TOEVHUMUS = QStringLiteral("h2");
        else if (h.H3.Holds(S.PORGSTOF))
            R.TOEVHUMUS = QStringLiteral("h3");
    }
    if (!R.TOEVHUMUS.isEmpty()) Append(R.TOEVOEG, R.TOEVHUMUS, true);

    // Step 6: weathering.
    static const char* const Roman[] = {"I", "II", "III", "IV", "V"};
    if (G >= 10 && G <= 60) {
        for (int i = 1; i <= 5; ++i)
            if (Is(S.VERWGRAAD, i)) R.TOEVVERWER = QString::fromLatin1(Roman[i - 1]);
    } else if (G == 70) {
        // Peat takes its degree from the text in VVERWERING, not from VERWGRAAD. Whatever is not
        // V2 to V5 counts as the first degree, so "X" gives "I" too.
        R.TOEVVERWER = QStringLiteral("I");
        for (int i = 2; i <= 5; ++i)
            if (S.VVERWERING == QStringLiteral("V%1").arg(i))
                R.TOEVVERWER = QString::fromLatin1(Roman[i - 1]);
    }

    // Step 7: clay/loam layering.
    if (G == 30 || G == 40 || G == 50) {
        if (Is(S.KLEI_LEEML, 1))
            R.TOEVKLEILA = QStringLiteral("1");
        else if (Is(S.KLEI_LEEML, 2))
            R.TOEVKLEILA = QStringLiteral("2");
    }

    if (G != 0) {
        // Step 8: admixture.
        static const std::pair<const char*, const char*> Admixtures[] = {
            {"B", "bs"}, {"H", "ho"}, {"P", "pu"}, {"S", "sch"}, {"Y", "ij"}};
        // The codes differ, so at most one matches: the code goes to TOEVVERH, its word to
        // BIJMENG.
        for (const auto& [code, word] : Admixtures)
            if (S.PBHSY == QLatin1String(code)) {
                R.TOEVVERH = S.PBHSY;
                Append(R.BIJMENG, QString::fromLatin1(word), true);
            }
        // Step 9: permeability; the gaps between the classes give none.
        if (S.K_WAARDE) R.TOEVKWAAR = ClassOf(Permeability, *S.K_WAARDE * 100);
    }

    if (G == 40 || G == 50 || G == 60) {
        // Step 10: lime/peat.
        if (S.LMPK == QLatin1String("L"))
            R.TOEVLMPK = QStringLiteral("B");
        else if (S.LMPK == QLatin1String("M"))
            R.TOEVLMPK = QStringLiteral("M");
        else if (S.LMPK == QLatin1String("PK"))
            R.TOEVLMPK = QStringLiteral("Pk");
        // Step 11: gravel.
        R.TOEVGRIND = ClassOf(GravelAddition, S.PERCGRIND);
        // Comes after humus, which puts "g2" behind "h2" in TOEVOEG.
        if (!R.TOEVGRIND.isEmpty()) Append(R.TOEVOEG, R.TOEVGRIND, true);
    }
    return R;
}
