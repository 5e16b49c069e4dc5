/*
 * Runs the unit expression parser, the normalizer and the converter against small symbol tables
 * and checks trees, German messages, maps and guards. A table feeds a TNodeMathEnv, Parse turns
 * text into a tree and NormalizeNode reduces it; both write failures into a
 * TUnitConversionProtocol. ConvertUnits takes two texts and yields an affine map, which the helper
 * Convert unpacks into plain numbers. Trees are mostly compared through ToString, so the expected
 * strings also fix the order of the children. The last two tests pass by ending at all: deep trees
 * must be freed, and endless definitions refused, without exhausting stack or time.
 */
#include "foundation/units/UnitSystemNodes.h"

#include "core/testsupport/CoreTestSupport.h"

#include <QHash>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A symbol source from a table of symbol -> expression.
class TableSymbols : public SymbolSource {
public:
    // Rows are read as UTF-8 so that symbols such as °C match the texts of the tests. A symbol
    // given twice keeps its last expression, as insert replaces.
    TableSymbols(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        for (const auto& [symbol, expression] : rows)
            FTable.insert(QString::fromUtf8(symbol), QString::fromUtf8(expression));
    }
    void Set(const QString& Symbol, const QString& Expression) { FTable.insert(Symbol, Expression); }
    bool HasSymbol(const QString& Name) const override { return FTable.contains(Name); }
    bool GetExpression(const QString& Name, QString& Expression) const override
    {
        auto it = FTable.constFind(Name);
        if (it == FTable.constEnd()) return false;
        Expression = *it;
        return true;
    }

private:
    QHash<QString, QString> FTable;
};

// Table shared by most tests. An empty expression marks a base unit; the others lead back to
// these, for example l = (m/10)^3 = 0.001*m^3. The rows mg/l and km/h repeat their own text, so
// they are resolved through mg, l, km and h. The table is built on the first call and lives to the
// end of the program, so pointers to it stay valid.
const TableSymbols& Units()
{
    static const TableSymbols units{
        {"m", ""},
        {"s", ""},
        {"kg", ""},
        {"K", ""},
        {"km", "1000*m"},
        {"mm", "m/1000"},
        {"h", "3600*s"},
        {"g", "kg/1000"},
        {"mg", "g/1000"},
        {"l", "(m/10)^3"},
        {"mg/l", "mg/l"},
        {"km/h", "km/h"},
        {"°C", "MakeAffine(273.15,1)*K"},
        {"°F", "MakeAffine(459.67,5/9)*K"},
        {"mK", "K/1000"},
    };
    return units;
}

// Gives the tree before any normalization. The protocol is dropped, so a failed parse shows only
// as "<nil>"; ParseErrors checks the reasons.
QString ParsedText(const QString& text, const SymbolSource* symbols = &Units())
{
    TNodeMathEnv env(symbols);
    TUnitConversionProtocol protocol;
    TNodePtr tree = TNodeBase::Parse(text, env, protocol);
    return tree ? tree->ToString() : QStringLiteral("<nil>");
}

QString NormalizedText(const QString& text)
{
    TNodeMathEnv env(&Units());
    TUnitConversionProtocol protocol;
    TNodePtr tree = NormalizeNode(TNodeBase::Parse(text, env, protocol), env, protocol);
    return tree ? tree->ToString() : QStringLiteral("<nil>");
}

// Outcome of one conversion, read as (x+offset)*factor. The numbers mean something only when ok is
// set; after a failure both stay 0 and the protocol tells why.
struct Map {
    bool ok;
    double offset;
    double factor;
    TUnitConversionProtocol protocol;
};

Map Convert(const QString& from, const QString& to, const SymbolSource* symbols = &Units())
{
    Map m{false, 0, 0, {}};
    std::unique_ptr<TAffineConstant> affine;
    m.ok = ConvertUnits(symbols, from, to, m.protocol, affine);
    // Success and a delivered map must go together: a map after a failure, or none after a
    // success, fails whichever test called.
    EXPECT_EQ(m.ok, affine != nullptr);
    if (affine) {
        m.offset = affine->Offset();
        m.factor = affine->Factor();
    }
    return m;
}

// The tolerance is relative above 1 and absolute below: 2.7e-7 for an expected -273150, but 1e-12
// for 0.001. A NaN fails as well, since no comparison with it holds.
void ExpectClose(double actual, double expected, const char* what)
{
    EXPECT_LE(std::fabs(actual - expected), 1e-12 * std::max(1.0, std::fabs(expected)))
        << what << ": " << actual << " expected " << expected;
}

}  // namespace

TEST(UnitExpressions, ParseTrees)
{
    struct Case {
        const char* text;
        const char* tree;
    };
    // The g/l row at the end of the symbol table has the expression G/L and is still split into g
    // and l, so "its own text" is meant without regard to case. There mg/l has a different
    // expression and therefore stays one unit.
    const Case cases[] = {
        // Precedence, and equal operators grouping from the left.
        {"2+3*4*5", "TSum(2, TProduct(TProduct(3, 4), 5))"},
        {"a/b*c", "TProduct(TDivision(a, b), c)"},
        {"a^b^c", "TPower(TPower(a, b), c)"},
        {"a*b^c+d", "TSum(TProduct(a, TPower(b, c)), d)"},
        {"2^3*4+5*6", "TSum(TProduct(TPower(2, 3), 4), TProduct(5, 6))"},
        {" ( 2 + 3 ) * 4 ", "TProduct(TSum(2, 3), 4)"},
        {"((7))", "7"},
        {"1e3*1.5", "TProduct(1000, 1.5)"},
        // Symbols, the whole text first: a symbol may hold delimiters.
        {"km", "km"},
        {"mg/l", "mg/l"},
        // A symbol whose expression is its own text is read token by token.
        {"g/l", "TDivision(g, l)"},
        {"km / h", "TDivision(km, h)"},
        {"m/s^2", "TDivision(m, TPower(s, 2))"},
        {"MakeAffine(273.15,1)*K", "TProduct(TAffineFunction(273.15, 1), K)"},
        {"MakeAffine (1, 2/3)", "TAffineFunction(1, TDivision(2, 3))"},
    };
    // The letters a to d are symbols here.
    TableSymbols symbols{{"a", ""}, {"b", ""}, {"c", ""},        {"d", ""},       {"m", ""},
                         {"s", ""}, {"K", ""}, {"km", "1000*m"}, {"h", "3600*s"}, {"mg/l", "0.001*kg/m^3"},
                         {"g", ""}, {"l", ""}, {"g/l", "G/L"}};
    for (const Case& c : cases)
        EXPECT_EQ(ParsedText(QString::fromUtf8(c.text), &symbols), c.tree) << c.text;
    EXPECT_EQ(ParsedText(QString()), "<nil>");
}

TEST(UnitExpressions, ParseErrors)
{
    // The term is the text whose parse failed, the position counts from 1 within that term, and
    // rest is what begins there. In "m*s^-1" the fifth character is the minus sign, so rest is
    // "-1". In "m*s m" the operand s at position 3 is followed by no operator, so the report
    // points at s.
    struct Case {
        const char* text;
        const char* term;
        qint32 position;
        const char* rest;
    };
    const Case cases[] = {
        // "-" only ends a token: there are no negative numbers or exponents.
        {"m*s^-1", "m*s^-1", 5, "-1"},
        {"1e-3*m", "1e-3*m", 1, "1e-3*m"},
        // Text after a complete operand that is no operator.
        {"m s", "m s", 1, "m s"},
        {"m*s m", "m*s m", 3, "s m"},
        {"m*", "m*", 1, "m*"},
        {"m* ", "m* ", 1, "m* "},
        {"(m", "(m", 1, "(m"},
        {"2*()", "2*()", 3, "()"},
        {"furlong", "furlong", 1, "furlong"},
        {"makeaffine(1,2)", "makeaffine(1,2)", 1, "makeaffine(1,2)"},
        {"MakeAffine(1,2", "MakeAffine(1,2", 1, "MakeAffine(1,2"},
        // A nested text reports its own position and text.
        {"2*(m s)", "m s", 1, "m s"},
        {"MakeAffine(1,m s)", "m s", 1, "m s"},
    };
    for (const Case& c : cases) {
        // Env and protocol are new for each case, so a message left by the case before cannot
        // satisfy the checks.
        TNodeMathEnv env(&Units());
        TUnitConversionProtocol protocol;
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TNodeBase::Parse(text, env, protocol), nullptr) << c.text;
        EXPECT_EQ(protocol.Reason, QStringLiteral("Literal oder Literal und Operator erwartet, '") +
                                       QString::fromUtf8(c.rest) + QStringLiteral("' erhalten."))
            << c.text;
        EXPECT_EQ(protocol.Term, QString::fromUtf8(c.term)) << c.text;
        EXPECT_EQ(protocol.PositionHint, c.position) << c.text;
        EXPECT_EQ(protocol.Code, TUnitConversionResult::FailedParsing) << c.text;
    }

    // A conversion to an unwritable destination fails with the parse error.
    const Map m = Convert("m/s", "m*s^-1");
    EXPECT_FALSE(m.ok);
    EXPECT_TRUE(m.protocol.Reason.startsWith("Literal oder Literal und Operator erwartet, '"))
        << m.protocol.Reason.toStdString();

    // Texts beyond the length limit are refused before any lookup.
    TNodeMathEnv env(&Units());
    TUnitConversionProtocol protocol;
    // One m and then 512 times "*m" make 1025 characters, one more than the limit of 1024 named in
    // the message. The lookup count of 0 below shows that the length is tested first.
    const QString longText = QStringLiteral("m") + QStringLiteral("*m").repeated(UnitMaxExpressionLength / 2);
    EXPECT_EQ(TNodeBase::Parse(longText, env, protocol), nullptr);
    EXPECT_EQ(protocol.Reason, QStringLiteral("Der Ausdruck ist länger als 1024 Zeichen."));
    EXPECT_EQ(protocol.SearchLoopCount, 0);
}

TEST(UnitExpressions, SymbolLookupsAreCounted)
{
    TNodeMathEnv env(&Units());
    TUnitConversionProtocol protocol;
    // The whole text, then the token: two lookups for each of the two operands.
    TNodeBase::Parse("2*m", env, protocol);
    EXPECT_EQ(protocol.SearchLoopCount, 4);
    // A whole-text symbol takes one.
    TableSymbols symbols{{"mg/l", "0.001*kg/m^3"}};
    TNodeMathEnv env2(&symbols);
    // The count is kept in the protocol, which both parses share, so the 4 of the first parse is
    // cleared to read the second on its own.
    protocol.SearchLoopCount = 0;
    TNodeBase::Parse("mg/l", env2, protocol);
    EXPECT_EQ(protocol.SearchLoopCount, 1);
}

TEST(UnitExpressions, Normalization)
{
    struct Case {
        const char* text;
        const char* normalized;
    };
    // Constants are gathered in front and units expanded to base units: km/mm is 1000*m over
    // m/1000, thus 1000000. MakeAffine turns into a map only with two constant arguments; with
    // three, or with a unit as argument, it stays a function. In °C/K the K cancels and leaves the
    // bare map, and K/°C gives its inverse.
    const Case cases[] = {
        {"2+3*4*5", "62"},
        {"m^2/(m*m)", "1"},
        {"m^0", "1"},
        {"(m^2)^3", "TPower(m, 6)"},
        {"(2*m)^2", "TProduct(4, TPower(m, 2))"},
        {"km", "TProduct(1000, m)"},
        {"km/mm", "1000000"},
        {"l", "TProduct(0.001, TPower(m, 3))"},
        {"m/s", "TProduct(m, TPower(s, -1))"},
        // The 1 of s^0 stays a factor beside the power.
        {"m*s*m/s", "TProduct(1, TPower(m, 2))"},
        {"MakeAffine(273.15,1)", "x->(x+273.15)"},
        {"MakeAffine(1,2,3)", "TAffineFunction(1, 2, 3)"},
        {"MakeAffine(m,2)", "TAffineFunction(m, 2)"},
        {"°C", "TProduct(x->(x+273.15), K)"},
        {"°C/K", "x->(x+273.15)"},
        {"K/°C", "x->(x-273.15)"},
        {"2+m+3", "TSum(5, m)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizedText(QString::fromUtf8(c.text)), QString::fromUtf8(c.normalized)) << c.text;
}

TEST(UnitExpressions, Conversions)
{
    struct Case {
        const char* from;
        const char* to;
        double offset;
        double factor;
    };
    // The offset is added before the factor applies, so it is in the source unit. 32 °F to mK is
    // (32+459.67)*5000/9 = 273150. Back again, the offset is about -255372.22 mK, and
    // (273150-255372.22)*0.0018 gives 32.
    const Case cases[] = {
        {"km", "m", 0, 1000},
        {"m", "km", 0, 0.001},
        {"km/h", "m/s", 0, 1000.0 / 3600},
        {"mg/l", "kg/m^3", 0, 0.001},
        {"°C", "K", 273.15, 1},
        {"K", "°C", -273.15, 1},
        {"°C", "°C", 0, 1},
        // Mended: an affine unit against a scaled one keeps its offset in
        // the right unit.
        {"°C", "mK", 273.15, 1000},
        {"mK", "°C", -273150, 0.001},
        {"°F", "mK", 459.67, 5000.0 / 9},
        {"mK", "°F", -459670.0 * 5 / 9, 0.0018},
    };
    for (const Case& c : cases) {
        const Map m = Convert(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // A fatal check, because offset and factor are only placeholders when the conversion
        // failed.
        ASSERT_TRUE(m.ok) << c.from << " -> " << c.to << ": " << m.protocol.Reason.toStdString();
        EXPECT_EQ(m.protocol.Code, TUnitConversionResult::Success);
        ExpectClose(m.offset, c.offset, c.from);
        ExpectClose(m.factor, c.factor, c.from);
    }
    std::unique_ptr<TAffineConstant> affine;
    TUnitConversionProtocol protocol;
    // Called directly, as Convert hands out numbers and not the map that Transform needs. The
    // second call below reuses the same pointer and must replace the map of the first.
    ASSERT_TRUE(ConvertUnits(&Units(), "°C", "mK", protocol, affine));
    EXPECT_NEAR(affine->Transform(0), 273150, 1e-6);
    ASSERT_TRUE(ConvertUnits(&Units(), "mK", "°C", protocol, affine));
    EXPECT_NEAR(affine->Transform(273150), 0, 1e-9);
    EXPECT_NEAR(affine->Transform(0), -273.15, 1e-9);

    // Units convert when their quotient reduces to a pure number or map. Here m/s remains, and the
    // message quotes it as the rest.
    const Map fail = Convert("m", "s");
    EXPECT_FALSE(fail.ok);
    EXPECT_EQ(fail.protocol.Code, TUnitConversionResult::FailedConverting);
    EXPECT_EQ(fail.protocol.Reason,
              QStringLiteral("Es konnte keine Konvertierung von 'm' nach 's' gefunden werden. "
                             "Rest: 'TProduct(m, TPower(s, -1))'"));
    EXPECT_FALSE(Convert("km", "").ok);
    EXPECT_FALSE(Convert("°C", "m").ok);
}

TEST(UnitExpressions, AffineMaps)
{
    TAffineConstant a(273.15, 1);
    EXPECT_DOUBLE_EQ(a.Transform(0), 273.15);
    // This map first, then the other.
    a.Multiply(TAffineConstant(0, 1000));
    EXPECT_DOUBLE_EQ(a.Offset(), 273.15);
    EXPECT_DOUBLE_EQ(a.Factor(), 1000);
    // Offsets of a chain are brought back to the input of the first map: x*1000-273.15 equals
    // (x-0.27315)*1000.
    TAffineConstant b(0, 1000);
    b.Multiply(TAffineConstant(-273.15, 1));
    EXPECT_DOUBLE_EQ(b.Offset(), -0.27315);
    EXPECT_NEAR(b.Transform(0.27315), 0, 1e-12);
    // Multiplying by a constant scales both.
    TAffineConstant c(2, 3);
    // A TConstant is a factor on both numbers, not a map applied afterwards: TAffineConstant(0,
    // 10) would leave the offset at 2.
    c.Multiply(TConstant(10));
    EXPECT_DOUBLE_EQ(c.Offset(), 20);
    EXPECT_DOUBLE_EQ(c.Factor(), 30);
    // From y = (x+20)*30 follows x = (y-600)/30. The round trip below takes 7 to 810 and back to
    // 7.
    c.Invert();
    EXPECT_DOUBLE_EQ(c.Offset(), -600);
    EXPECT_DOUBLE_EQ(c.Factor(), 1.0 / 30);
    EXPECT_DOUBLE_EQ(c.Transform(TAffineConstant(20, 30).Transform(7)), 7);

    // Rounding noise counts as no transformation: deviations of 1e-13 are ignored, while an offset
    // of 1e-11 already matters.
    EXPECT_FALSE(TAffineConstant(0, 1).HasTransformation());
    EXPECT_FALSE(TAffineConstant(1e-13, 1 + 1e-13).HasTransformation());
    EXPECT_TRUE(TAffineConstant(1e-11, 1).HasTransformation());
    EXPECT_TRUE(TAffineConstant(0, 1.000001).HasTransformation());

    EXPECT_EQ(TAffineConstant(0, 1).ToString(), "x->x");
    EXPECT_EQ(TAffineConstant(0, 0.001).ToString(), "x->x*0.001");
    EXPECT_EQ(TAffineConstant(273.15, 1000).ToString(), "x->(x+273.15)*1000");
    EXPECT_EQ(TAffineConstant(-32, 0.5).ToString(), "x->(x-32)*0.5");
}

TEST(UnitExpressions, ComparisonCloneAndTreeOperations)
{
    auto product = [](std::initializer_list<const char*> names) {
        auto p = std::make_unique<TProduct>();
        for (const char* n : names)
            p->Multiply(std::make_unique<TUnit>(QString::fromLatin1(n), QString()));
        return p;
    };
    // Factors compare in any order, but each one counts: a*a*b and a*b*b have the same length and
    // the same symbols and still differ.
    EXPECT_TRUE(product({"a", "b"})->Compare(*product({"b", "a"})));
    EXPECT_FALSE(product({"a", "a", "b"})->Compare(*product({"a", "b", "b"})));
    EXPECT_FALSE(product({"a", "b"})->Compare(*product({"a", "b", "c"})));
    EXPECT_FALSE(TUnit("m", "").Compare(TUnit("M", "")));
    EXPECT_TRUE(TConstant(2).Compare(TConstant(2)));
    // Both print as 2, yet nodes of different classes are not equal.
    EXPECT_FALSE(TConstant(2).Compare(TUnit("2", "")));

    TWildcard any;
    any.AddSupport(TOperatorFunction::NodeClass);
    auto p = product({"a"});
    EXPECT_TRUE(any.Compare(*p));
    // The wildcard remembers the matched node itself and no copy, so p has to stay alive while
    // Match is used.
    EXPECT_EQ(any.Match(), p.get());
    EXPECT_FALSE(any.Compare(TConstant(1)));

    TConstant target(5);
    // The alias only points to its target, which lives on the stack here. Cloning it yields a copy
    // of the constant and not another alias.
    TAlias alias(&target);
    EXPECT_TRUE(alias.Compare(TConstant(5)));
    TNodePtr copy = alias.Clone();
    EXPECT_TRUE(copy->IsA(TConstant::NodeClass));

    auto sum = std::make_unique<TSum>();
    sum->Add(std::make_unique<TConstant>(1));
    sum->Add(std::make_unique<TConstant>(2));
    // Extracting passes ownership to the caller and clears the parent; inserting takes the node
    // back, sets the parent again and returns a plain pointer for later use.
    TNodePtr extracted = sum->ExtractChild(0);
    EXPECT_EQ(extracted->Parent(), nullptr);
    TNodeBase* inserted = sum->InsertChild(0, std::move(extracted));
    EXPECT_EQ(inserted->Parent(), sum.get());
    TNodePtr clone = sum->Clone();
    EXPECT_EQ(clone->ToString(), "TSum(1, 2)");
    EXPECT_TRUE(clone->Compare(*sum));
    sum->RemoveChild(inserted);
    EXPECT_EQ(sum->ToString(), "TSum(2)");

    // Function names are known without a symbol source and are case-sensitive, which is why
    // makeaffine(1,2) fails to parse.
    TNodeMathEnv env(nullptr);
    EXPECT_EQ(env.GetFunctionClass("MakeAffine"), &TAffineFunction::NodeClass);
    EXPECT_EQ(env.GetFunctionClass("makeAffine"), nullptr);
}

TEST(UnitExpressions, DeepTreesAreFreedWithoutRecursion)
{
    // 200,000 nested sums: freeing them child by child would overflow the
    // stack (a few frames of a hundred bytes and more per level against 8 MB).
    auto root = std::make_unique<TSum>();
    TNodeBase* tip = root.get();
    // AddChild returns the node just added, so each turn goes one level deeper while root owns the
    // whole chain.
    for (int i = 0; i < 200000; ++i)
        tip = tip->AddChild(std::make_unique<TSum>());
    root.reset();
    SUCCEED();
}

TEST(UnitExpressions, CyclesAndRunawayDefinitionsFailInBoundedTime)
{

    // Mended: a definition leading back to itself fails instead of expanding without end.
    TableSymbols cyclic{{"m", ""}, {"a", "2*b"}, {"b", "3*a"}, {"self", "2*self"}, {"c", "m"}};
    // Starting at a leads to 2*b, then to 2*(3*a) and so to a again; self returns to itself in one
    // step.
    for (const char* from : {"a", "b", "self"}) {
        const Map m = Convert(QString::fromLatin1(from), "m", &cyclic);
        EXPECT_FALSE(m.ok) << from;
        EXPECT_EQ(m.protocol.Code, TUnitConversionResult::FailedConverting) << from;
        EXPECT_TRUE(m.protocol.Reason.contains("verweist auf sich selbst"))
            << m.protocol.Reason.toStdString();
    }
    // A unit whose expression is the unit itself is a base unit, no cycle.
    EXPECT_TRUE(Convert("c", "m", &cyclic).ok);

    // Doubling definitions: u40 expands into 2^40 lookups; the count is capped.
    TableSymbols doubling{{"u0", ""}};
    // Each u is the square of the one before, so u4 is u0^16, which the short conversion further
    // down relies on.
    for (int k = 1; k <= 40; ++k)
        doubling.Set(QStringLiteral("u%1").arg(k), QStringLiteral("u%1*u%1").arg(k - 1));
    const Map d = Convert("u40", "u40", &doubling);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.protocol.Code, TUnitConversionResult::FailedConverting);
    EXPECT_TRUE(d.protocol.Reason.contains("Symbolsuchen abgebrochen")) << d.protocol.Reason.toStdString();
    // The count ends above the cap, which shows that the lookups were really used up and the
    // failure has no earlier cause.
    EXPECT_GT(d.protocol.SearchLoopCount, UnitMaxSymbolLookups);
    // A short doubling chain is an ordinary unit.
    const Map d4 = Convert("u4", "u0^16", &doubling);
    EXPECT_TRUE(d4.ok) << d4.protocol.Reason.toStdString();

    // A chain of 3000 definitions nests deeper than the normalization may.
    TableSymbols chain{{"v0", ""}};
    // Each link doubles, so v50 is 2^50 times v0. The 3000 links must fail on nesting depth, not
    // on the number of lookups, hence the check for that word in the reason.
    for (int k = 1; k <= 3000; ++k)
        chain.Set(QStringLiteral("v%1").arg(k), QStringLiteral("2*v%1").arg(k - 1));
    const Map deep = Convert("v3000", "v0", &chain);
    EXPECT_FALSE(deep.ok);
    EXPECT_TRUE(deep.protocol.Reason.contains("verschachtelt")) << deep.protocol.Reason.toStdString();
    const Map shallow = Convert("v50", "v0", &chain);
    ASSERT_TRUE(shallow.ok) << shallow.protocol.Reason.toStdString();
    EXPECT_DOUBLE_EQ(shallow.factor, std::ldexp(1.0, 50));
}
