#include "graphics/charts/model/TYClass_YDChartTriangle.h"

#include "graphics/charts/model/TYClass_YDChartParameter.h"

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

void TYClass_YDChartPiper::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    InitKeptChartChild(*this, ChartClassID::DiagParams, 1, 1, 2);
    if (created.Created(2)) SetUseIonBalance(true);
}

void TYClass_YDChartDurov::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    InitKeptChartChild(*this, ChartClassID::DiagParams, 1, 1, 0);
}

void TYClass_YDChartGenese::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    InitKeptChartChild(*this, ChartClassID::DiagParams, 1, 1, 0);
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
    if (!UseExt()) return {};
    return {{YDChartDurovXYRight(), false}, {YDChartDurovXYBottom(), false}};
}

void TYClass_YDChartDurovN::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
