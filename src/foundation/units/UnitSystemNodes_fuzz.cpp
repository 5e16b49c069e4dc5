// libFuzzer target of the unit expressions (`make fuzz`): the input's lines
// are "symbol=expression" definitions of a symbol source (downloaded unit
// catalogues are such data), the last two lines the units of a conversion.
// Each line is also parsed and normalized on its own against a fixed set of
// base units. Nothing may raise: the protocol reports every failure, and the
// guards bound time and stack whatever the definitions are.
#include "foundation/units/UnitSystemNodes.h"

#include <QHash>

#include <cstddef>
#include <cstdint>

namespace {

class TFuzzSymbols : public SymbolSource {
public:
    QHash<QString, QString> Table;
    bool HasSymbol(const QString& Name) const override { return Table.contains(Name); }
    bool GetExpression(const QString& Name, QString& Expression) const override
    {
        auto it = Table.constFind(Name);
        if (it == Table.constEnd()) return false;
        Expression = *it;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    TFuzzSymbols symbols;
    for (const char* base : {"m", "s", "kg", "K"})
        symbols.Table.insert(QString::fromLatin1(base), QString());
    symbols.Table.insert(QStringLiteral("km"), QStringLiteral("1000*m"));
    symbols.Table.insert(QStringLiteral("°C"), QStringLiteral("MakeAffine(273.15,1)*K"));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0) symbols.Table.insert(line.left(eq), line.mid(eq + 1));
    }
    for (const QString& line : lines) {
        TNodeMathEnv env(&symbols);
        TUnitConversionProtocol protocol;
        TNodePtr node = TNodeBase::Parse(line, env, protocol);
        if (!node) continue;
        node->ToString();
        TNodePtr copy = node->Clone();
        if (!copy->Compare(*node)) __builtin_trap();
        node = NormalizeNode(std::move(node), env, protocol);
    }
    if (lines.size() >= 2) {
        TUnitConversionProtocol protocol;
        std::unique_ptr<TAffineConstant> affine;
        ConvertUnits(&symbols, lines[lines.size() - 2], lines.last(), protocol, affine);
    }
    return 0;
}
