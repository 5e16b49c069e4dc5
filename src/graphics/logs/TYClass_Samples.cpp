/*
 * Supplies the default values, the tree structure and the sample type filter for the options that
 * control how samples are drawn in a log. Each class first initialises its base and then its item
 * table, and sets defaults just for items reported as newly created. The top class offers the
 * source, draw type and text nodes to the tree and reaches the graphic settings through the draw
 * type. Those settings also decide which sign tables are loaded.
 */
#include "graphics/logs/TYClass_Samples.h"

#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/logs/TYClass_TableSelection.h"

QUARVO_CLASS_IMPL(TYClass_SampleSourceOptions)
QUARVO_ITEMS_IMPL(TYClass_SampleSourceOptions)
QUARVO_CLASS_IMPL(TYClass_SampleGraphic)
QUARVO_ITEMS_IMPL(TYClass_SampleGraphic)
QUARVO_CLASS_IMPL(TYClass_SampleGraphicOptions)
QUARVO_ITEMS_IMPL(TYClass_SampleGraphicOptions)
QUARVO_CLASS_IMPL(TYClass_SampleTable)
QUARVO_ITEMS_IMPL(TYClass_SampleTable)
QUARVO_CLASS_IMPL(TYClass_SampleDrawType)
QUARVO_ITEMS_IMPL(TYClass_SampleDrawType)
QUARVO_CLASS_IMPL(TYClass_SampleTextOptions)
QUARVO_ITEMS_IMPL(TYClass_SampleTextOptions)
QUARVO_CLASS_IMPL(TYClass_SampleTextMacro)
QUARVO_ITEMS_IMPL(TYClass_SampleTextMacro)
QUARVO_CLASS_IMPL(TYClass_SampleText)
QUARVO_ITEMS_IMPL(TYClass_SampleText)
QUARVO_CLASS_IMPL(TYClass_Samples)
QUARVO_ITEMS_IMPL(TYClass_Samples)

void TYClass_SampleSourceOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers are item numbers of QItems and have to change together with that table, or a
    // default lands on the wrong property.
    if (created.Created(5)) SetMFrameObjIndex(1);
    if (created.Created(6)) SetSampleBeginField(QStringLiteral("INVZBEG"));
    if (created.Created(7)) SetSampleEndField(QStringLiteral("INVZEND"));
}

// The form of the object's sample list: split at ",", each entry compared
// exactly with the type field's value.
QStringList TYClass_SampleSourceOptions::SampleTypes() const
{
    // Splitting an empty string would give one empty entry, and the filter would then count as
    // set. Entries are not trimmed: "A, B" gives "A" and " B".
    return Probenarten().isEmpty() ? QStringList() : Probenarten().split(QLatin1Char(','));
}

// An empty list shows every type, even with the exclusion flag set. With the list "A,B", A is
// shown and C is not; with the flag set, it is the other way round.
bool TYClass_SampleSourceOptions::ShowsSampleType(const QString& SampleType) const
{
    const QStringList types = SampleTypes();
    if (types.isEmpty()) return true;
    const bool listed = types.contains(SampleType);
    return ProbenartenExl() ? !listed : listed;
}

void TYClass_SampleGraphic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDrawColors(true);
    if (created.Created(3)) SetDrawTicks(true);
    if (created.Created(5)) SetRectangleWidth(20);
    if (created.Created(6)) SetRectangleHeight(25);
    if (created.Created(10)) SetShowInLegend(true);
}

void TYClass_SampleGraphicOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SampleTable::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SampleDrawType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Offers just the settings that suit the chosen draw type, so the tree has one child for a table
// or a graphic and none for other values.
TLogTreeChildren TYClass_SampleDrawType::TreeChildren() const
{
    if (DrawType() == dsmpdt_table) return {{SampleTable(), true}};
    if (DrawType() == dsmpdt_graphic) return {{SampleGraphicOptions(), false}};
    return {};
}

void TYClass_SampleTextOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetDrawData(true);
    if (created.Created(3)) SetTextAlignTRC(3);
}

void TYClass_SampleTextMacro::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SampleText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SampleText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Either part may be null, and the check is then skipped.
    if (Schriftart() && SampleTextMacro()) Schriftart()->CheckCyrillicProperty(SampleTextMacro(), 2);
}

void TYClass_Samples::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The scale node comes first, but only if one is found for this object; the other three follow in
// fixed order.
TLogTreeChildren TYClass_Samples::TreeChildren() const
{
    TLogTreeChildren shown;
    if (TYClass_ScaleParams* scale = LogScaleParamsNode(*this)) shown.push_back({scale, false});
    shown.push_back({SampleSourceOptions(), false});
    shown.push_back({SampleDrawType(), false});
    shown.push_back({SampleText(), false});
    return shown;
}

// Returns null as soon as a link from draw type to options to graphic is absent, so callers have
// to check the result.
TYClass_SampleGraphic* TYClass_Samples::SampleGraphic() const
{
    TYClass_SampleDrawType* drawType = SampleDrawType();
    TYClass_SampleGraphicOptions* options = drawType ? drawType->SampleGraphicOptions() : nullptr;
    return options ? options->SampleGraphic() : nullptr;
}

void TYClass_Samples::LoadSgnSymTabs()
{
    TYClass_SampleGraphic* graphic = SampleGraphic();
    // Falls back to 0 when there is no graphic, so the loading still takes place.
    LoadLogSgnSymTabs(*this, graphic ? graphic->SampleTRC() : 0);
}
