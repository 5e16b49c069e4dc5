/*
 * Holds one calculation function for the whole program; it must be installed before it can be run,
 * and a later install replaces it.
 */
#include "ui/editors/object/QuarvoDataSeqLayoutCalculation.h"

#include "core/EQuarvoError.h"

namespace {

// A function-local static is built on first use, so installing works even during the static
// initialization of another source file.
TDataSeqLayoutCalculation& Installed()
{
    static TDataSeqLayoutCalculation calculation;
    return calculation;
}

}  // namespace

void SetDataSeqLayoutCalculation(TDataSeqLayoutCalculation Calculation)
{
    Installed() = std::move(Calculation);
}

const TDataSeqLayoutCalculation& DataSeqLayoutCalculation()
{
    return Installed();
}

bool RunDataSeqLayoutCalculation(const QString& LayoutFile, const QString& DatabaseName,
                                 TYClass_QuarvoObject& Object)
{
    const TDataSeqLayoutCalculation& calculation = Installed();
    if (!calculation) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TDataSeqLayoutCalculation}"));
    return calculation(LayoutFile, DatabaseName, Object);
}
