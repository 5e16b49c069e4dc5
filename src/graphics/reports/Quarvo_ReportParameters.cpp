/*
 * Passes questions about report parameters to the nearest owner that can answer them. Both public
 * functions use the same search, which starts at the parent, so AFrom itself is not asked. If
 * nobody answers, the list stays empty and the name comes back as it was stored.
 */
#include "graphics/reports/Quarvo_ReportParameters.h"

#include "core/TY_Quarvo.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

namespace {

// The nearest lister or graphic element above; one of the two is set.
struct TNearestLister {
    const IQuarvoReportParameterLister* Lister = nullptr;
    const TYClass_GraphicElementar* Element = nullptr;
};

TNearestLister FindLister(const TY_Quarvo& AFrom)
{
    TNearestLister found;
    for (TY_Quarvo* p = AFrom.ParentQuarvo; p; p = p->ParentQuarvo) {
        // At one level the interface goes before the graphic element, but a nearer element still
        // wins over a lister further up. A failed cast stores null, so no earlier result lingers.
        if ((found.Lister = dynamic_cast<const IQuarvoReportParameterLister*>(p))) return found;
        if ((found.Element = dynamic_cast<const TYClass_GraphicElementar*>(p))) return found;
    }
    return found;
}

}  // namespace

bool ListReportParameters(const TY_Quarvo& AFrom, const QString& ADataType, const QString& AMesProgram,
                          bool ANumberFieldsOnly, QStringList& AStrings)
{
    AStrings.clear();
    const TNearestLister found = FindLister(AFrom);
    if (found.Lister)
        found.Lister->GetMesProgramFieldNames(ADataType, AMesProgram, ANumberFieldsOnly, AStrings);
    else if (found.Element)
        found.Element->GetMesProgramFieldNames(ADataType, AMesProgram, ANumberFieldsOnly, AStrings);
    else
        return false;
    return true;
}

QString ReportParameterUIName(const TY_Quarvo& AFrom, const QString& AParameter)
{
    const TNearestLister found = FindLister(AFrom);
    if (found.Lister) return found.Lister->GetMesParamUIName(AParameter);
    if (found.Element) return found.Element->GetMesParamUIName(AParameter);
    return AParameter;
}
