/*
 * Sets the defaults of a chart's template and text options, and decides by chart type which
 * template children the log tree shows and which alignment settings apply. Each InitProperties
 * runs the inherited one, then InitItems; where defaults follow, they touch only items that call
 * reports as newly made, so stored settings survive loading.
 */
#include "graphics/charts/model/TYClass_YDChartTemplate.h"

#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_TextDrawOption)
QUARVO_ITEMS_IMPL(TYClass_TextDrawOption)
QUARVO_CLASS_IMPL(TYClass_YDChartTemplate)
QUARVO_ITEMS_IMPL(TYClass_YDChartTemplate)
QUARVO_CLASS_IMPL(TYClass_YDChartTemplateSingleCharts)
QUARVO_ITEMS_IMPL(TYClass_YDChartTemplateSingleCharts)

namespace {
// Red, green and blue 192.
constexpr quint32 kSilver = 0xC0C0C0;
}  // namespace

void TYClass_TextDrawOption::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetDoDraw(true);
}

QString TYClass_TextDrawOption::GetUserClassName() const
{
    return GetResString(Ident == 1 ? 3313 : 3314);
}

// SortID 1 is the labels option of the template; the parameter titles have 2 and get false
// whatever the chart type.
bool TYClass_TextDrawOption::ShowVertAlignFrame() const
{
    if (SortID != 1) return false;
    const TCTO_DiagrammTyp type = ChartTypeOf(*this);
    return type == gdtXY || type == gdtTimeLine || type == gdtGrain || type == gdtSchoeller;
}

bool TYClass_TextDrawOption::ShowHorAlignOpaqueFrame() const
{
    return SortID == 1 && ChartTypeOf(*this) == gdtCircle;
}

void TYClass_YDChartTemplate::InitProperties()
{
    inherited::InitProperties();
    // Created takes the item number, not the sort position: the help divisions are item 5 at
    // position 6.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) {
        GetParameters()->Font()->SetFontBold(true);
        GetParameters()->Font()->SetFontSize(9);
    }
    if (created.Created(4)) GetMainDivisions()->SetColor(kSilver);
    if (created.Created(5)) {
        GetHelpDivisions()->SetStyle(3);
        GetHelpDivisions()->SetColor(kSilver);
    }
    // The contour must exist before it is copied, so this comes after InitItems.
    if (created.Created(7)) GetMainOuterLine()->AssignClass(GetContour());
    if (created.Created(8)) GetHelpOuterLine()->AssignClass(GetContour());
}

TLogTreeChildren TYClass_YDChartTemplate::TreeChildren() const
{
    // Without chart parameters above there is no chart type to go by.
    if (!ChartParamsOf(*this)) return {};
    const TCTO_DiagrammTyp type = ChartTypeOf(*this);
    const bool rose = type == gdtRose;
    const bool circle = type == gdtCircle;
    TLogTreeChildren shown;
    for (const TLogTreeChild& c : SortedLogTreeChildren(*this)) {
        if (c.Child == GetLabels() && rose) continue;
        if (c.Child == GetParameters() && circle) continue;
        // A rose chart thus keeps its parameter titles and a circle chart its labels, while both
        // keep the contour and divisions.
        if ((c.Child == GetMainOuterLine() || c.Child == GetHelpOuterLine()) && (rose || circle)) continue;
        shown.push_back(c);
    }
    return shown;
}

void TYClass_YDChartTemplateSingleCharts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
