/*
 * Sets the defaults, captions, list texts and tree children of a report's footer lines and column
 * options. A footer holds a collection of lines, and LineType() turns each line's stored type into
 * a usable one, on which HasStatisticLines() relies. The column options offer either the automatic
 * settings or the report's own columns as tree children, depending on the definition type.
 * InitProperties runs the inherited version first and then InitItems, whose result, where it is
 * used, decides which defaults are written.
 */
#include "graphics/reports/TYClass_ReportFooter.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"

QUARVO_CLASS_IMPL(TYClass_ReportFooterLine)
QUARVO_ITEMS_IMPL(TYClass_ReportFooterLine)
QUARVO_CLASS_IMPL(TYClass_ReportFooterLines)
QUARVO_ITEMS_IMPL(TYClass_ReportFooterLines)
QUARVO_CLASS_IMPL(TYClass_ReportFooter)
QUARVO_ITEMS_IMPL(TYClass_ReportFooter)
QUARVO_CLASS_IMPL(TYClass_ReportColsAutoDef)
QUARVO_ITEMS_IMPL(TYClass_ReportColsAutoDef)
QUARVO_CLASS_IMPL(TYClass_ReportColsDef)
QUARVO_ITEMS_IMPL(TYClass_ReportColsDef)

void TYClass_ReportFooterLine::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers are the item numbers of the ITEMS list, so 7 is Probability_Alpha. Items 5 and 6
    // get no value here, and an item not reported as created is left untouched.
    if (created.Created(2)) SetFooterLineType(trfoolt_count);
    if (created.Created(3)) SetDecimals(2);
    if (created.Created(4)) SetCellJoin(1);
    if (created.Created(7)) SetProbability_Alpha(0.95);
    SetHelpClassID(7193);
    Font()->SetHelpClassID(7195);
}

void TYClass_ReportFooterLine::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    Font()->CheckCyrillicProperty(this, 1);
}

QString TYClass_ReportFooterLine::GetCollectionItemListBoxText() const
{
    // IndexOf counts from zero, so a line at index 2 named "Sum" shows as "3: Sum", and without a
    // name as "3:" with no trailing blank. A line without a parent counts as the first.
    const int position = ParentQuarvo ? ParentQuarvo->IndexOf(this) + 1 : 1;
    QString text = QString::number(position) + QStringLiteral(":");
    if (!FooterLineName().isEmpty()) text += QLatin1Char(' ') + FooterLineName();
    return text;
}

TRepFooterLineType TYClass_ReportFooterLine::LineType() const
{
    // The value is unsigned, so one upper bound is enough: 12 passes as trfoolt_NumberX, while 13
    // becomes trfoolt_count.
    const quint8 type = quint8(FooterLineType());
    return type <= trfoolt_NumberX ? TRepFooterLineType(type) : trfoolt_count;
}

void TYClass_ReportFooterLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ReportFooterLines::GetUserClassName() const
{
    return GetResString(3684);
}

void TYClass_ReportFooterLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_ReportFooterLine::QClass, 3256, 0);
}

bool TYClass_ReportFooterLines::HasStatisticLines() const
{
    // The search ends at the first hit and skips null entries. A line with an unknown stored type
    // counts as statistic, because LineType() reads it as a count line; an empty collection gives
    // false.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ReportFooterLine* line = LineAt(i))
            if (line->LineType() != trfoolt_text) return true;
    return false;
}

void TYClass_ReportFooter::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ReportFooter::GetUserClassName() const
{
    return GetResString(Ident == kReportTopFooterIdent ? 4224 : 4164);
}

void TYClass_ReportColsAutoDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(10440);
}

QString TYClass_ReportColsAutoDef::GetUserClassName() const
{
    return GetResString(1367);
}

void TYClass_ReportColsDef::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetReportWidthFixed(1000);
    SetHelpClassID(8885);
}

std::vector<TY_Quarvo*> TYClass_ReportColsDef::TreeChildren() const
{
    // The report is looked up first, so without one even the automatic options stay hidden. The
    // same list feeds the node creation and GetTreeViewUI_NodeHasChildren(), which keeps the two
    // in step.
    const IQuarvoReportDataSourceOwner* report = ParentSupports<IQuarvoReportDataSourceOwner>();
    if (!report) return {};
    if (ColumDefinitionType() == rcdft_DataSource) return {ReportColsAutoDef()};
    return {report->ReportColumns()};
}

void TYClass_ReportColsDef::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

QString TYClass_ReportColsDef::GetUserClassName() const
{
    return GetResString(3224);
}
