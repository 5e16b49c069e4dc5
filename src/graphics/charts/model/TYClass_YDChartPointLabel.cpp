/*
 * Sets up the label, connection line and time-line holder of a chart series. Each class builds its
 * children from its item list in InitProperties; the label adjusts its font and tick again after
 * creation or load, and the connection line works out the display name of its sort field from the
 * graphic element around it.
 */
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

QUARVO_CLASS_IMPL(TYClass_YDChartPointLabel)
QUARVO_ITEMS_IMPL(TYClass_YDChartPointLabel)
QUARVO_CLASS_IMPL(TYClass_YDChartLineConnection)
QUARVO_ITEMS_IMPL(TYClass_YDChartLineConnection)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineDrawSeries)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineDrawSeries)

void TYClass_YDChartPointLabel::InitProperties()
{
    inherited::InitProperties();
    // Item 3 is the font. Only a font created by this call gets size 6, so one that already exists
    // keeps its own.
    if (InitItems(QItems).Created(3)) GetFont()->SetFontSize(6);
}

void TYClass_YDChartPointLabel::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The 2 is the item number of TextMacro, whose text is checked against the font once both have
    // their final values.
    GetFont()->CheckCyrillicProperty(this, 2);
    GetTickLine()->DefaultLength = 10;
}

// Scans TextMacro alone; the translations in child 5 add nothing to the list.
void TYClass_YDChartPointLabel::GetUsedDatTypes(QStringList& List) const
{
    AddChartDataTypeCodes(GetTextMacro(), List);
}

void TYClass_YDChartLineConnection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartLineConnection::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(4779);
    GetLine()->SetHelpClassID(4781);
    GetPolyCurve()->SetHelpClassID(6320);
}

QString TYClass_YDChartLineConnection::GetUISortFieldName() const
{
    const auto* element =
        QuarvoCast<TYClass_GraphicElementar>(GetParentClass(TYClass_GraphicElementar::QClass));
    if (!element) return SortField();
    // Tested before the bracket fallback, which would turn an empty field into "[]".
    if (SortField().isEmpty()) return QString();
    if (const TYClass_MeasurementDescription* description = element->DATA_GetMeasurementDescription())
        return description->COMPLEX_GetUIGraphicParamName(SortField());
    return QLatin1Char('[') + SortField() + QLatin1Char(']');
}

void TYClass_YDTimeLineDrawSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
