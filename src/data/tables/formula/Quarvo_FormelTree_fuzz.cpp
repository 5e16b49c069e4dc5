// libFuzzer target of the formula language (`make fuzz`): each input is a
// formula text that users store, parsed once per unit (its first byte
// chooses the reader): into the tree and calculated, or as a prepared
// condition with values for its placeholders, calculated with two sets of
// values (the second without a new parse). Only its first 1,024 bytes are
// read: formulas are far shorter, the tests run the long and deep texts up
// to the reader's bounds, and the fuzzer's time goes into many texts. A
// formula that does not build reports its build error; a calculation may
// raise EPlatformError only.
#include "core/EQuarvoError.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1,
                                              qsizetype(std::min<size_t>(size - 1, 1024)));
    if (data[0] & 1) {
        auto tree = TY_Quarvo::CreateRoot<TQuarvo_FormelTree>();
        tree->SetExpression(formula);
        try {
            tree->Calculate();
        } catch (const EPlatformError&) {
        }
        tree->ResultString();
        return 0;
    }
    TQuarvo_PreparedFormula prepared;
    try {
        prepared.SetCondition(formula, (data[0] & 2) != 0);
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
