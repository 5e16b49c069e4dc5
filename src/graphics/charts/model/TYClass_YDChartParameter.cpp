#include "graphics/charts/model/TYClass_YDChartParameter.h"

#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_ChartParameterOptions_Boxplot)
QUARVO_ITEMS_IMPL(TYClass_ChartParameterOptions_Boxplot)
QUARVO_CLASS_IMPL(TYClass_YDChartParameter)
QUARVO_ITEMS_IMPL(TYClass_YDChartParameter)
QUARVO_CLASS_IMPL(TYClass_YDChartAxis)
QUARVO_ITEMS_IMPL(TYClass_YDChartAxis)

void TYClass_ChartParameterOptions_Boxplot::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetWhiskerWidth(80);
}

// ---- The parameter ------------------------------------------------------------------------------------

void TYClass_YDChartParameter::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetDrawLeftBottom(true);
}

namespace {

// The captions of a DurovN triangle's parameters, by the triangle's ident
// (1 left, 2 top) and the parameter's ident.
quint16 DurovNAxisCaption(quint8 TriangleIdent, quint8 ParameterIdent)
{
    static constexpr quint16 left[] = {3038, 3039, 3041};
    static constexpr quint16 top[] = {3040, 3041, 3039};
    if (ParameterIdent < 1 || ParameterIdent > 3) return 3050;
    return TriangleIdent == 2 ? top[ParameterIdent - 1] : left[ParameterIdent - 1];
}

}  // namespace

QString TYClass_YDChartParameter::GetUserClassName() const
{
    if (const TY_Quarvo* triangle = GetParentClass(ChartClassID::TriangleDurov))
        return GetResString(DurovNAxisCaption(triangle->Ident, Ident));
    QString name = GetResString(3050);
    if (HasAsParent(ChartClassID::Triangle))
        name = GetResString(Ident == 1 ? 7747 : Ident == 2 ? 7749 : 7748);
    if (!GetTitle().isEmpty()) name += QStringLiteral("  (") + GetTitle() + QLatin1Char(')');
    return name;
}

TLogTreeChildren TYClass_YDChartParameter::TreeChildren() const
{
    if (!IsBoxplot()) return {};
    const TYClass_ChartParameterOptions_Boxplot* options = GetChartParameterOptions_Boxplot();
    return {{options->SignOutLine(), false}, {options->DataSeqSymbol(), false}};
}

namespace {

// The ident of the nearest chart axis above the parameter, 0 without one.
quint8 AxisIdentOf(const TY_Quarvo& Parameter)
{
    const TY_Quarvo* axis = Parameter.GetParentClass(ChartClassID::ChartAxis);
    return axis ? axis->Ident : 0;
}

bool InAxisChart(const TY_Quarvo& Parameter)
{
    return Parameter.HasAsParent(ChartClassID::XY) || Parameter.HasAsParent(ChartClassID::Grain) ||
           Parameter.HasAsParent(ChartClassID::Stiff);
}

}  // namespace

bool TYClass_YDChartParameter::IsXAxis() const
{
    return InAxisChart(*this) && AxisIdentOf(*this) == 1;
}

bool TYClass_YDChartParameter::IsYAxis() const
{
    return InAxisChart(*this) && AxisIdentOf(*this) == 2;
}

bool TYClass_YDChartParameter::IsXYChartXAxis() const
{
    return HasAsParent(ChartClassID::XY) && IsXAxis();
}

bool TYClass_YDChartParameter::IsCircle() const
{
    return HasAsParent(ChartClassID::Circle);
}

bool TYClass_YDChartParameter::IsHistogram() const
{
    return HasAsParent(ChartClassID::Histogram);
}

bool TYClass_YDChartParameter::IsBoxplot() const
{
    return HasAsParent(ChartClassID::Boxplot);
}

void TYClass_YDChartParameter::GetUsedDatTypes(QStringList& List) const
{
    AddChartDataTypeCodes(Formula(), List);
    if (RecordsBuildXCategories()) AddChartDataTypeCodes(CategoriesLabel(), List);
}

void TYClass_YDChartParameter::GetDataSequenceNames(QStringList& List) const
{
    QStringList macros;
    ExtractDollarMacros(Formula(), macros, nullptr, false, false, true);
    static const QString kDataSequence = QStringLiteral(">DS:");
    for (const QString& macro : macros) {
        if (!macro.startsWith(kDataSequence)) continue;
        const QString name = macro.mid(kDataSequence.size());
        if (!List.contains(name)) List << name;
    }
}

// ---- The axis -----------------------------------------------------------------------------------------

void TYClass_YDChartAxis::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) GetAxisParams()->PrepareForCharts();
}

bool TYClass_YDChartAxis::IsYAxisCaption() const
{
    if (HasAsParent(ChartClassID::DurovXYBottom)) return true;
    return Ident != 1 && !HasAsParent(ChartClassID::Stiff);
}

QString TYClass_YDChartAxis::GetUserClassName() const
{
    return GetResString(IsYAxisCaption() ? 1275 : 1279);
}

qint32 TYClass_YDChartAxis::GetImageIndex() const
{
    return IsYAxisCaption() ? 7 : 124;
}

const TY_ClassInfo& TYClass_YDChartAxis::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(ChartClassID::DurovXYRight) || HasAsParent(ChartClassID::DurovXYBottom))
        return inherited::GetFrameClass(ReferenzType);
    if (GetChartParameter()->IsXYChartXAxis()) return TYFrame_XYChartXAxis::QClass;
    if (HasAsParent(ChartClassID::Stiff)) return TYFrame_StiffChartXAxis::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

TLogTreeChildren TYClass_YDChartAxis::TreeChildren() const
{
    const TYClass_YDChartParameter* parameter = GetChartParameter();
    if (parameter->IsXYChartXAxis() && parameter->RecordsBuildXCategories()) return {};
    return {{GetAxisParams(), false}};
}
