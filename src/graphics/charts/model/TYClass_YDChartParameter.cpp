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

// The caption of a parameter by its place: the first rule whose ancestor
// (of that ident; 0 any) lies above the parameter and whose ident (0 any)
// is the parameter's gives the caption; the title follows unless the rule
// keeps it out. Without a rule: "Parameter" and the title.
struct TParameterCaptionRule {
    quint16 Ancestor;
    quint8 AncestorIdent;
    quint8 Ident;
    quint16 Caption;
    bool WithTitle;
};
constexpr TParameterCaptionRule kParameterCaptions[] = {
    // The left (1) and the top (2) triangle of a DurovN chart: the axes.
    {ChartClassID::TriangleDurov, 1, 1, 3038, false},
    {ChartClassID::TriangleDurov, 1, 2, 3039, false},
    {ChartClassID::TriangleDurov, 1, 3, 3041, false},
    {ChartClassID::TriangleDurov, 2, 1, 3040, false},
    {ChartClassID::TriangleDurov, 2, 2, 3041, false},
    {ChartClassID::TriangleDurov, 2, 3, 3039, false},
    // The corners of a triangle chart.
    {ChartClassID::Triangle, 0, 1, 7747, true},
    {ChartClassID::Triangle, 0, 2, 7749, true},
    {ChartClassID::Triangle, 0, 0, 7748, true},
};

}  // namespace

QString TYClass_YDChartParameter::GetUserClassName() const
{
    quint16 caption = 3050;
    bool withTitle = true;
    for (const TParameterCaptionRule& rule : kParameterCaptions) {
        const TY_Quarvo* ancestor = GetParentClass(rule.Ancestor);
        if (!ancestor || (rule.AncestorIdent && ancestor->Ident != rule.AncestorIdent)) continue;
        if (rule.Ident && Ident != rule.Ident) continue;
        caption = rule.Caption;
        withTitle = rule.WithTitle;
        break;
    }
    QString name = GetResString(caption);
    if (withTitle && !GetTitle().isEmpty()) name += QStringLiteral("  (") + GetTitle() + QLatin1Char(')');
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

namespace {

// Whether an axis is named a Y axis: the first rule whose ancestor (0 for
// none needed) lies above the axis and whose ident (0 any) is the axis's.
struct TAxisCaptionRule {
    quint16 Ancestor;
    quint8 Ident;
    bool YAxis;
};
constexpr TAxisCaptionRule kAxisCaptions[] = {
    {ChartClassID::DurovXYBottom, 0, true},  // although of ident 1
    {ChartClassID::Stiff, 0, false},         // both axes of a Stiff chart
    {0, 1, false},
    {0, 0, true},
};

}  // namespace

bool TYClass_YDChartAxis::IsYAxisCaption() const
{
    for (const TAxisCaptionRule& rule : kAxisCaptions) {
        if (rule.Ancestor && !HasAsParent(rule.Ancestor)) continue;
        if (rule.Ident && Ident != rule.Ident) continue;
        return rule.YAxis;
    }
    return true;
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
