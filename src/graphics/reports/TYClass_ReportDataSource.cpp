/*
 * Answers questions about a report's data source by matching one stored text against fixed link
 * names and by asking the owning report, which is reached through ParentQuarvo. The text tests
 * read DataSource(), which drops the suffix of a sample link, so each link has one form to
 * compare. InitProperties notes whether item 10 was newly created, and AfterCreateOrLoad relies on
 * that note to move a duplicate setting from the columns to the lines, so the first must have run
 * before the second. The tree methods choose their children from the same answers.
 */
#include "graphics/reports/TYClass_ReportDataSource.h"

#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_ReportCol.h"

QUARVO_CLASS_IMPL(TYClass_ReportLineOptions)
QUARVO_ITEMS_IMPL(TYClass_ReportLineOptions)
QUARVO_CLASS_IMPL(TYClass_ReportDataSource)
QUARVO_ITEMS_IMPL(TYClass_ReportDataSource)

namespace {

const QString kSampleReport = QStringLiteral("->SMPREP");

}  // namespace

void TYClass_ReportLineOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(758);
}

QString TYClass_ReportLineOptions::GetUserClassName() const
{
    return GetResString(4602);
}

void TYClass_ReportLineOptions::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                 TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    ForbidReportClipboardCopy(ClipboardInfo);
}

void TYClass_ReportDataSource::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A default is set only when InitItems reports the item as created, so a stored false in item
    // 9, 17 or 19 is kept.
    if (created.Created(9)) SetUseDistinctInQuery(true);
    if (created.Created(17)) SetInterpretSymbolValues(true);
    if (created.Created(19)) SetAdditionalSortFieldSortUp(true);
    // Item 10 gets no default here, only this note. It is true for a brand-new source as well as
    // for a stream that lacks the item.
    NewPropertyRemoveDuplicateLines = created.Created(10);
}

void TYClass_ReportDataSource::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    CheckRemoveDuplicateLines();
}

QString TYClass_ReportDataSource::GetUserClassName() const
{
    return GetResString(3141);
}

QString TYClass_ReportDataSource::DataSource() const
{
    const QString text = FullDataSource();
    // The colon belongs to the prefix test: "->SMPREP:XY" reads as "->SMPREP", but "->SMPREPX"
    // comes back whole and so matches no link.
    return text.startsWith(kSampleReport + QLatin1Char(':')) ? kSampleReport : text;
}

bool TYClass_ReportDataSource::HasMessReportDesc() const
{
    const QString text = DataSource();
    return text == kSampleReport || text == QLatin1String("->FILREP") || text == QLatin1String("->LOCREP") ||
           text == QLatin1String("->INVREP");
}

bool TYClass_ReportDataSource::HasQueryReportDesc() const
{
    const QString text = DataSource();
    // The blank after the arrow decides: "-> Q1" is a query link, "->Q1" is not.
    return text == QLatin1String("->UTQREP") || text.startsWith(QLatin1String("-> "));
}

IQuarvoReportDataSourceOwner* TYClass_ReportDataSource::Owner() const
{
    // Null when there is no parent or the parent does not implement the interface, so callers test
    // the result before using it.
    return dynamic_cast<IQuarvoReportDataSourceOwner*>(ParentQuarvo);
}

bool TYClass_ReportDataSource::IsReportStatistic() const
{
    const IQuarvoReportDataSourceOwner* owner = Owner();
    return owner && owner->ReportIsStatistic();
}

bool TYClass_ReportDataSource::IsReportYearStatistic() const
{
    const IQuarvoReportDataSourceOwner* owner = Owner();
    return owner && owner->ReportIsYearStatistic();
}

bool TYClass_ReportDataSource::IsReportBaseAndQueryStatistic() const
{
    // An empty text is no measurement link either, so without the last test a statistic with no
    // source chosen would count as one over a table or query.
    return IsReportStatistic() && !HasMessReportDesc() && !DataSource().isEmpty();
}

void TYClass_ReportDataSource::CheckRefreshStatisticNodes()
{
    if (IQuarvoReportDataSourceOwner* owner = Owner())
        if (owner->ReportIsStatistic()) owner->RefreshStatisticNodes();
}

bool TYClass_ReportDataSource::CanUseObjectIDQuery() const
{
    const IQuarvoReportDataSourceOwner* owner = Owner();
    return owner && owner->ReportIsBasic() && !HasQueryReportDesc();
}

void TYClass_ReportDataSource::GetUsedDatTypes(QStringList& AList) const
{
    // Scans the macro text of the table selection only; types named in the pre-selection's
    // selectors are not added.
    AddUsedDataTypeCodes(TableSelection()->ExpressionMacro(), AList);
}

void TYClass_ReportDataSource::GetSummarySelectorList(QStringList& AList) const
{
    // Entries are appended and AList is not cleared. An empty table expression is skipped, while a
    // selector with an empty expression still adds an empty entry.
    const QString expression = TableSelection()->Expression();
    if (!expression.isEmpty()) AList << expression;
    const TYClass_Selectors& selectors = *PreSelection()->Selectors();
    for (int i = 0; i < selectors.Count(); ++i)
        if (const TYClass_Selector* selector = selectors.SelectorAt(i)) AList << selector->Expression();
}

void TYClass_ReportDataSource::CheckRemoveDuplicateLines(const IQuarvoReportDataSourceOwner* AOwner)
{
    // The flag stays set after the call, so a source that had no owner at load time can still be
    // moved later by passing one in.
    if (!NewPropertyRemoveDuplicateLines) return;
    TYClass_ReportCols* columns = AOwner ? AOwner->ReportColumns() : nullptr;
    // All or nothing: if one column keeps its duplicates, neither the columns nor the line setting
    // change.
    if (!columns || !columns->RemoveDuplicateEntrysOnAllCols()) return;
    columns->DisableDuplicateEntrysOnAllCols();
    SetRemoveDuplicateLines(true);
}

std::vector<TY_Quarvo*> TYClass_ReportDataSource::TreeChildren()
{
    // Must agree with GetTreeViewUI_NodeHasChildren(), which tests the same condition.
    if (IsReportYearStatistic()) return {};
    std::vector<TY_Quarvo*> children;
    if (!Compare_HasCompareInfo()) children.push_back(ReportLineOptions());
    if (HasMessReportDesc())
        children.push_back(PreSelection());
    else
        children.push_back(PreSelection()->Selectors());
    children.push_back(TableSelection());
    return children;
}

TY_Quarvo* TYClass_ReportDataSource::GetFrameInfoHandler()
{
    // Both a missing parent and an element that is not a TY_Quarvo fall through to this object, so
    // the result is not null.
    if (ParentQuarvo)
        if (auto* element = dynamic_cast<TY_Quarvo*>(ParentQuarvo->GetParentGraphicElementar()))
            return element;
    return this;
}

void TYClass_ReportDataSource::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

TYClass_ReportLineOptions* TYClass_ReportDataSource::ReportLineOptions()
{
    // Created on first request with this source as parent, then kept in FReportLineOptions;
    // callers get a borrowed pointer.
    if (!FReportLineOptions) FReportLineOptions = TY_Quarvo::CreateRuntime<TYClass_ReportLineOptions>(this);
    return FReportLineOptions.get();
}
