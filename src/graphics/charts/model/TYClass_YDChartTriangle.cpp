/*
 * Sets up the stored items of the hydrochemical charts, checks that their formulas are given,
 * gathers the data types these use and turns an analysis into triangle coordinates. The DurovN
 * chart passes its checks and its type list on to its two triangles and, while UseExt is set, to
 * the axes of the two plots. AddToResultRecord writes separate fields for the top and the left
 * triangle, so both can fill the same record.
 */
#include "graphics/charts/model/TYClass_YDChartTriangle.h"

#include "data/tables/records/TY_Record.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDChartTriangle)
QUARVO_ITEMS_IMPL(TYClass_YDChartTriangle)
QUARVO_CLASS_IMPL(TYClass_YDChartPiper)
QUARVO_ITEMS_IMPL(TYClass_YDChartPiper)
QUARVO_CLASS_IMPL(TYClass_YDChartDurov)
QUARVO_ITEMS_IMPL(TYClass_YDChartDurov)
QUARVO_CLASS_IMPL(TYClass_YDChartGenese)
QUARVO_ITEMS_IMPL(TYClass_YDChartGenese)
QUARVO_CLASS_IMPL(TYClass_YDChartTriangleDurov)
QUARVO_ITEMS_IMPL(TYClass_YDChartTriangleDurov)
QUARVO_CLASS_IMPL(TYClass_YDChartDurovXYRight)
QUARVO_ITEMS_IMPL(TYClass_YDChartDurovXYRight)
QUARVO_CLASS_IMPL(TYClass_YDChartDurovXYBottom)
QUARVO_ITEMS_IMPL(TYClass_YDChartDurovXYBottom)
QUARVO_CLASS_IMPL(TYClass_YDChartDurovExt)
QUARVO_ITEMS_IMPL(TYClass_YDChartDurovExt)
QUARVO_CLASS_IMPL(TYClass_YDChartDurovN)
QUARVO_ITEMS_IMPL(TYClass_YDChartDurovN)

void TYClass_YDChartTriangle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_YDChartTriangle::EdgesDefined() const
{
    for (const TYClass_YDChartParameter* edge : {LeftEdge(), UpperEdge(), RightEdge()})
        if (edge->Formula().trimmed().isEmpty()) return false;
    return true;
}

// The types come in the order left, right, upper, which differs from the item order left, upper,
// right.
void TYClass_YDChartTriangle::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    for (const TYClass_YDChartParameter* edge : {LeftEdge(), RightEdge(), UpperEdge()})
        edge->GetUsedDatTypes(List);
}

void TYClass_YDChartPiper::InitProperties()
{
    inherited::InitProperties();
    // The ion balance is switched on only when the item is newly made; a stored false stays false.
    if (InitItems(QItems).Created(2)) SetUseIonBalance(true);
}

void TYClass_YDChartDurov::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartGenese::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartTriangleDurov::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YDChartTriangleDurov::GetUserClassName() const
{
    return GetResString(Ident == 1 ? 10464 : 10465);
}

// Evaluates all three formulas before writing anything, so a failure leaves no half-filled point.
// AIsTop, not Ident, selects the fields and the geometry.
bool TYClass_YDChartTriangleDurov::AddToResultRecord(const TYClass_Record& AInput, TYClass_Record& AResult,
                                                     QString& AError, bool AIsTop,
                                                     const TYClass_FieldDefs* AFieldDefs,
                                                     const IRecordFormula& Formulas) const
{
    AError.clear();
    // The order is right, bottom, top; the shares r, b and t below rely on these indexes.
    double values[3] = {0, 0, 0};
    const TYClass_YDChartParameter* corners[3] = {YDChartParameterRight(), YDChartParameterBottom(),
                                                  YDChartParameterTop()};
    for (int i = 0; i < 3; ++i) {
        const QString formula = corners[i]->Formula();
        const std::optional<double> value = Formulas.Evaluate(formula, AInput, AFieldDefs);
        // The first formula without a value ends the work, and the error text names that formula.
        if (!value) {
            AError = GetResStringFmt(6016, {formula});
            return false;
        }
        values[i] = *value;
    }
    const double s = values[0] + values[1] + values[2];
    // Shares of a sum of 0 are no point: the data pass reports the analysis.
    if (s == 0 || !std::isfinite(s)) {
        // The finite test also catches a NaN or an overflowed sum, which a comparison with 0 would
        // let through.
        AError = GetResString(10497);
        return false;
    }
    // Example: right 2, bottom 1 and top 1 give s = 4 and the shares 0.5, 0.25 and 0.25.
    const double r = values[0] / s;
    const double b = values[1] / s;
    const double t = values[2] / s;
    // The shares add up to 1 except for rounding; dividing by their sum evens that out.
    const double sum = r + b + t;
    // The height of an equilateral triangle of side 1, about 0.866.
    const double h = std::sqrt(3.0) / 2;
    // The result columns hold six decimals, as the other hydrochemical charts'.
    if (AIsTop) {
        // Normally the top corner lies at 0, the right one at 1 and the bottom one is the apex;
        // RevertAxis puts right at 0, bottom at 1 and top at the apex. The shares 0.5, 0.25, 0.25
        // give x = 0.625, or 0.375 reverted, and y = 0.216506 both ways.
        const double x = RevertAxis() ? 0.5 * (t + 2 * b) / sum : 0.5 * (2 * r + b) / sum;
        const double y = RevertAxis() ? h * t / sum : h * b / sum;
        for (int field : {0, 3, 7})
            AResult.SetValueReal(field, x, 6);
        // Adding 1 lifts the triangle onto the top side of the unit square, so the example is
        // stored as 1.216506.
        AResult.SetValueReal(4, y + 1, 6);
    } else {
        // Here the bottom corner lies at 0, the right one at 1 and the top one is the apex;
        // RevertAxis puts right at 0, top at 1 and bottom at the apex. The example gives u =
        // 0.625, or 0.375 reverted.
        const double u = RevertAxis() ? 0.5 * (b + 2 * t) / sum : 0.5 * (2 * r + t) / sum;
        const double v = RevertAxis() ? h * b / sum : h * t / sum;
        for (int field : {1, 6, 10})
            AResult.SetValueReal(field, u, 6);
        // The sign turns the height into a distance left of the square: 0.216506 is stored as
        // -0.216506.
        AResult.SetValueReal(5, -v, 6);
    }
    return true;
}

bool TYClass_YDChartTriangleDurov::FormulasGiven() const
{
    for (const TYClass_YDChartParameter* p :
         {YDChartParameterTop(), YDChartParameterBottom(), YDChartParameterRight()})
        if (p->Formula().isEmpty()) return false;
    return true;
}

// Must not clear the list: the DurovN chart calls this for both triangles in turn on one list.
void TYClass_YDChartTriangleDurov::AddUsedDatTypes(QStringList& List) const
{
    for (const TYClass_YDChartParameter* p :
         {YDChartParameterTop(), YDChartParameterBottom(), YDChartParameterRight()})
        p->GetUsedDatTypes(List);
}

void TYClass_YDChartDurovXYRight::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YDChartDurovXYRight::GetUserClassName() const
{
    return GetResString(10466) + QLatin1Char(' ') + GetResString(7548);
}

void TYClass_YDChartDurovXYBottom::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YDChartDurovXYBottom::GetUserClassName() const
{
    return GetResString(10467) + QLatin1Char(' ') + GetResString(7548);
}

void TYClass_YDChartDurovExt::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_YDChartDurovExt::TreeChildren() const
{
    // The tree hides the plots while UseExt is off, but they stay stored with their settings.
    if (!UseExt()) return {};
    return {{YDChartDurovXYRight(), false}, {YDChartDurovXYBottom(), false}};
}

void TYClass_YDChartDurovN::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_YDChartDurovN::CheckParameters() const
{
    if (!YDChartTriangleDurovLeft()->FormulasGiven() || !YDChartTriangleDurovTop()->FormulasGiven())
        return false;
    const TYClass_YDChartDurovExt* ext = YDChartDurovExt();
    // Empty axis formulas do not matter while the plots are off.
    if (!ext->UseExt()) return true;
    return !ext->YDChartDurovXYRight()->YDChartAxis()->GetChartParameter()->Formula().isEmpty() &&
           !ext->YDChartDurovXYBottom()->YDChartAxis()->GetChartParameter()->Formula().isEmpty();
}

void TYClass_YDChartDurovN::GetUsedDatTypes(QStringList& List) const
{
    // Cleared once here, since the calls below add to the same list.
    List.clear();
    YDChartTriangleDurovLeft()->AddUsedDatTypes(List);
    YDChartTriangleDurovTop()->AddUsedDatTypes(List);
    const TYClass_YDChartDurovExt* ext = YDChartDurovExt();
    if (!ext->UseExt()) return;
    // The bottom axis comes before the right one, the reverse of their item order.
    ext->YDChartDurovXYBottom()->YDChartAxis()->GetChartParameter()->GetUsedDatTypes(List);
    ext->YDChartDurovXYRight()->YDChartAxis()->GetChartParameter()->GetUsedDatTypes(List);
}
