// libFuzzer target of the formula language (`make fuzz`): each input is a
// formula text that users store. It is parsed once into the tree and
// calculated, and once as a prepared condition with values for its
// placeholders, calculated with two sets of values (the second without a
// new parse). A formula that does not build reports its build error; a
// calculation may raise EPlatformError only.
#include "core/EQuarvoError.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static auto tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
    tree->SetExpression(formula);
    try {
        tree->Calculate();
    } catch (const EPlatformError&) {
    }
    tree->ResultString();

    TQuarvo_PreparedFormula prepared;
    try {
        prepared.SetCondition(formula, true);
        prepared.SetNumber(0, 1.5);
        prepared.SetText(1, QStringLiteral("it's"));
        prepared.SetBool(2, true);
        prepared.Calculate();
        prepared.SetNumber(0, 0.0);
        prepared.SetEmpty(1, FormulaType::StringType);
        prepared.Calculate();
    } catch (const EPlatformError&) {
    }
    return 0;
}
