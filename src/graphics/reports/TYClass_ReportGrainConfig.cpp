/*
 * Fills the grain-size table settings with default widths, flags and row captions, and supplies
 * their display names. Captions are fetched from the string resources during InitProperties and
 * written into ordinary string items, each only when InitItems reports that item as created. The
 * class behind two of the tables picks its display name by its ident, and the parameter text hands
 * its frame handling to a graphic element above it.
 */
#include "graphics/reports/TYClass_ReportGrainConfig.h"

#include "foundation/resources/Quarvo_ResStrings.h"

QUARVO_CLASS_IMPL(TYClass_ReportGrainConfigA)
QUARVO_ITEMS_IMPL(TYClass_ReportGrainConfigA)
QUARVO_CLASS_IMPL(TYClass_ReportGrainConfigF)
QUARVO_ITEMS_IMPL(TYClass_ReportGrainConfigF)
QUARVO_CLASS_IMPL(TYClass_ReportGrainConfigMain)
QUARVO_ITEMS_IMPL(TYClass_ReportGrainConfigMain)

namespace {

// Two captions joined by a blank.
QString JoinedCaption(quint32 AFirst, quint32 ASecond)
{
    return GetResString(AFirst) + QLatin1Char(' ') + GetResString(ASecond);
}

}  // namespace

void TYClass_ReportGrainConfigA::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDecimals(2);
    if (created.Created(3)) SetBasicCellWide(193);
    if (created.Created(4)) SetDrawHeader(true);
    // Here a row's item number is its row number plus 4, from Row1 as item 5 to Row8 as item 12.
    if (created.Created(5)) SetRow1(GetResString(5475));
    if (created.Created(6)) SetRow2(JoinedCaption(5476, 5310));
    if (created.Created(7)) SetRow3(JoinedCaption(5477, 5310));
    if (created.Created(8)) SetRow4(JoinedCaption(5433, 5303));
    if (created.Created(9)) SetRow5(GetResString(4825));
    if (created.Created(10)) SetRow6(JoinedCaption(5478, 5310));
    if (created.Created(11)) SetRow7(JoinedCaption(5479, 5310));
    if (created.Created(12)) SetRow8(GetResString(5312));
}

QString TYClass_ReportGrainConfigA::GetUserClassName() const
{
    return GetResString(5795);
}

void TYClass_ReportGrainConfigF::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetBasicCellWide(190);
    if (created.Created(3)) SetDrawHeader(true);
    if (created.Created(4)) SetRow1(JoinedCaption(5433, 5303));
    if (created.Created(5)) SetRow2(GetResString(4831));
    if (created.Created(6)) SetRow3(GetResString(5311));
    if (created.Created(7)) SetRow4(GetResString(5312));
    // Row5 is item 10, not 8, because items 8 and 9 are the background and the header font. The
    // row number plus 3 therefore holds only up to Row4.
    if (created.Created(10)) SetRow5(GetResString(4829));
}

QString TYClass_ReportGrainConfigF::GetUserClassName() const
{
    return GetResString(Ident == kReportGrainConfigFIdent ? 5794 : 5695);
}

void TYClass_ReportGrainConfigMain::InitProperties()
{
    inherited::InitProperties();
    // Only the width, item 3, has a default; Params is left as InitItems made it.
    if (InitItems(QItems).Created(3)) SetWide(350);
}

QString TYClass_ReportGrainConfigMain::GetUserClassName() const
{
    return GetResString(5389);
}

TY_Quarvo* TYClass_ReportGrainConfigMain::GetFrameInfoHandler()
{
    // A missing parent, a missing element or a failed cast all lead to this object, so the result
    // is never null.
    if (ParentQuarvo)
        if (auto* element = dynamic_cast<TY_Quarvo*>(ParentQuarvo->GetParentGraphicElementar()))
            return element;
    return this;
}
