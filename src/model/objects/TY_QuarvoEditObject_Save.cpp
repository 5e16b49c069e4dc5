// The save preparation of the edit object: the rules a save of the editor
// runs before it writes the object.
#include "model/objects/TY_QuarvoEditObject.h"

#include <algorithm>

std::optional<TYClass_QuarvoEditObject::TEndDepthCorrection>
TYClass_QuarvoEditObject::Edit_EndDepthCorrection()
{
    if (ObjectDescriptor().compare(QLatin1String("PORVIK"), Qt::CaseInsensitive) != 0) return std::nullopt;
    const double deepest = std::max(TABLES_GetMaxTableDepth(QStringLiteral("PORSCHGE")),
                                    TABLES_GetMaxTableDepth(QStringLiteral("PORSCHS3")));
    const double end = GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDE"));
    if (!(end < deepest)) return std::nullopt;
    return TEndDepthCorrection{deepest, end};
}

void TYClass_QuarvoEditObject::Edit_ApplyEndDepthCorrection(const TEndDepthCorrection& Correction)
{
    GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QString::number(Correction.Deepest, 'f', 2), false,
                            true);
}
