// libFuzzer target of the formula language (`make fuzz`): each input is a
// formula text that users store; it is parsed into the tree and calculated,
// then parsed once more on the same tree (trees are reused), and
// it is prepared with values for its placeholders and as a condition. A formula that
// does not build reports its build error; a calculation may raise
// EPlatformError only.
#include "core/EQuarvoError.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"

#include <cstddef>
#include <cstdint>

namespace {

void Calculate(TQuarvo_FormelTree& tree, const QString& formula)
{
    tree.SetExpression(formula);
    try {
        tree.Calculate();
    } catch (const EPlatformError&) {
    }
    tree.ResultString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    auto tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
    Calculate(*tree, formula);
    Calculate(*tree, formula);

    TQuarvo_PreparedFormula prepared;
    try {
        prepared.SetFormula(formula);
        prepared.SetNumber(0, 1.5);
        prepared.SetText(1, QStringLiteral("it's"));
        prepared.SetBool(2, true);
        prepared.Calculate();
        prepared.SetNumber(0, 0.0);
        prepared.SetEmpty(1, FormulaType::StringType);
        prepared.Calculate();
        prepared.SetCondition(formula, true);
        prepared.Calculate();
    } catch (const EPlatformError&) {
    }
    return 0;
}
