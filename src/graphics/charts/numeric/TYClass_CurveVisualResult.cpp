/*
 * Manages the bands around a computed curve and turns measured values that leave or keep within
 * them into field assignments for a callback. Each band lazily owns one table for its high and one
 * for its low line; callers fill these, and the collection clears them or scales them in place to
 * axis coordinates. Events hold a trigger and a list of field actions, and find their data type
 * through the enclosing object frame, its database and that database's measurement description.
 * Defaults that depend on the owning curve are looked up through the ancestors, for a band only
 * after it has been created or loaded.
 */
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/document/element/IQuarvoObjectFrame.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <cmath>

// The item numbers in the header's lists are the ones InitProperties passes to Created, so
// renumbering an item there means changing the calls here too.
QUARVO_CLASS_IMPL(TYClass_EventFieldAction)
QUARVO_ITEMS_IMPL(TYClass_EventFieldAction)
QUARVO_CLASS_IMPL(TYClass_EventFieldActions)
QUARVO_ITEMS_IMPL(TYClass_EventFieldActions)
QUARVO_CLASS_IMPL(TYClass_RegressionMesValueEvent)
QUARVO_ITEMS_IMPL(TYClass_RegressionMesValueEvent)
QUARVO_CLASS_IMPL(TYClass_RegressionMesValueEvents)
QUARVO_ITEMS_IMPL(TYClass_RegressionMesValueEvents)
QUARVO_CLASS_IMPL(TYClass_CurveVisualResult)
QUARVO_ITEMS_IMPL(TYClass_CurveVisualResult)
QUARVO_CLASS_IMPL(TYClass_CurveVisualResults)
QUARVO_ITEMS_IMPL(TYClass_CurveVisualResults)

namespace {

// Only the collection of bands reports its changes with a message; the event and action
// collections pass 0.
constexpr quint16 kCurveBandsChangeMsg = 203;

void SetAllButtons(TCollectionOptions& AOptions, quint16 APropsMsg)
{
    AOptions.CollectionFrameOption = tcfb_allbuttons;
    AOptions.PropsMsg = APropsMsg;
}

}  // namespace

bool HasCurveOwner(const TY_Quarvo* AObject, quint16 AClassID)
{
    // An ID no class is registered under has no ancestor of it.
    return AObject && AObject->HasAsParent(AClassID);
}

// The field order is fixed: the scaling methods address x as field 0 and the value as field 1 by
// index, not by name.
QuarvoPtr<TYClass_Table> CreateCurveBandTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("X"), QStringLiteral("N"), 24, 0);
    table->FieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 24, 0);
    return table;
}

// ---- Field actions ------------------------------------------------------------------------------------

void TYClass_EventFieldAction::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_EventFieldAction::GetUserClassName() const
{
    if (!EventDestField().isEmpty() && !EventValue().isEmpty())
        return EventDestField() + QStringLiteral(" --> ") + EventValue();
    return GetResString(5896);
}

// An action sits in a collection that is itself a child of the event, so the search goes up by
// class ID instead of taking the direct parent. Callers must expect null for an action outside an
// event.
TYClass_RegressionMesValueEvent* TYClass_EventFieldAction::ParentEvent() const
{
    return QuarvoCast<TYClass_RegressionMesValueEvent>(
        GetParentClass(TYClass_RegressionMesValueEvent::QClass));
}

void TYClass_EventFieldAction::GetPossibleDestFieldNames(QStringList& AList) const
{
    // Emptied before the lookup, so an unknown data type leaves no names from an earlier call.
    AList.clear();
    const TYClass_RegressionMesValueEvent* event = ParentEvent();
    const TYClass_MeasurementDataType* type = event ? event->DestDataType() : nullptr;
    if (!type) return;
    TQuarvoTextList names;
    type->FIELDDEFS_GetFieldNames(names, BuildFieldListOption(lbtvo_FieldNames));
    for (const TQuarvoTextItem& item : names)
        AList << item.Text;
}

// Follows the chain from the action to its event, the database, the data type, the field and the
// field's dictionary, and gives up at the first missing link. The outputs are reset first, so on
// those exits the list is empty and the index -1.
bool TYClass_EventFieldAction::GetPossibleEventCodes(TDictionaryLongItems& AList, int& AIndex) const
{
    AList.clear();
    AIndex = -1;
    if (EventDestField().isEmpty()) return false;
    const TYClass_RegressionMesValueEvent* event = ParentEvent();
    if (!event) return false;
    TYClass_Database* database = event->FrameDatabase();
    if (!database) return false;
    const TYClass_MeasurementDataType* type = event->DestDataType();
    if (!type) return false;
    const TYClass_FieldDef* field = type->FIELDDEFS_DATTYPE_FindFieldDef(EventDestField());
    if (!field) return false;
    QString descriptor;
    // A field without a dictionary descriptor has no codes to offer.
    if (!field->DICT_GetDictDesc(descriptor)) return false;
    IQuarvoDictionaryServices* services = QuarvoDatabaseServices<IQuarvoDictionaryServices>();
    if (!services) return false;
    const IQuarvoDictionary* dictionary = nullptr;
    // Loading is asked to ignore exceptions; an EPlatformError that still gets through is treated
    // like a missing dictionary. The cast gives null for an object that lacks the query interface,
    // which the test below catches.
    try {
        dictionary = dynamic_cast<const IQuarvoDictionary*>(services->DICTIONARY_LoadDictionary(
            *database, descriptor, DictionaryLoadOption(dilopt_IgnoreException)));
    } catch (const EPlatformError&) {
        return false;
    }
    if (!dictionary) return false;
    dictionary->GetDefaultLongs(AList, 0, 0, TDictionaryQueryRestriction());
    // Takes the first code that matches regardless of case and passes over entries without a code.
    // With the codes A, B and C, the value "b" gives index 1.
    for (int i = 0; i < AList.size(); ++i)
        if (AList[i].Code && AList[i].Code->Code().compare(EventValue(), Qt::CaseInsensitive) == 0) {
            AIndex = i;
            break;
        }
    // True means the codes could be read, not that one matched: for a value outside the dictionary
    // the list is filled and AIndex stays -1.
    return true;
}

void TYClass_EventFieldActions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_EventFieldActions::GetUserClassName() const
{
    return GetResString(1119);
}

void TYClass_EventFieldActions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetAllButtons(CollectionOptions, 0);
}

// ---- Events -------------------------------------------------------------------------------------------

void TYClass_RegressionMesValueEvent::InitProperties()
{
    inherited::InitProperties();
    // Only a newly created trigger gets a default; a stored one is kept. Under a checked fixed
    // line it has to be OnExceed, because the limit form of CheckAndFireEvents ignores
    // OnExceedOrBelow and such an event would not fire.
    if (InitItems(QItems).Created(1))
        SetEventTrigger(HasCurveOwner(this, CurveOwner::TimeLineCheckedFixedLine) ? mvet_OnExceed
                                                                                  : mvet_OnExceedOrBelow);
}

void TYClass_RegressionMesValueEvent::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8714);
}

QString TYClass_RegressionMesValueEvent::GetUserClassName() const
{
    return GetResString(8583);
}

// CheckAndFireEvents skips an event whose list comes out empty, so an event without actions does
// not reach the callback.
void TYClass_RegressionMesValueEvent::PrepareFieldValueList(QStringList& AList) const
{
    AList.clear();
    const TYClass_EventFieldActions* actions = EventFieldActions();
    for (int i = 0; i < actions->Count(); ++i)
        if (const TYClass_EventFieldAction* a = actions->ActionAt(i))
            AList << a->EventDestField() + QLatin1Char('=') + a->EventValue();
}

// The frame is found by the interface it supports, not by a class ID. Outside such a frame there
// is no database, and the lookups built on this one return null or an empty list.
TYClass_Database* TYClass_RegressionMesValueEvent::FrameDatabase() const
{
    const IQuarvoObjectFrame* frame = ParentSupports<IQuarvoObjectFrame>();
    return frame ? frame->DATA_GetDatabase() : nullptr;
}

TYClass_MeasurementDescription* TYClass_RegressionMesValueEvent::FrameMeasurementDescription() const
{
    TYClass_Database* database = FrameDatabase();
    return database ? QuarvoCast<TYClass_MeasurementDescription>(database->MeasurementDescription())
                    : nullptr;
}

void TYClass_RegressionMesValueEvent::GetPossibleDataTypes(QList<QPair<QString, TY_Quarvo*>>& AList) const
{
    AList.clear();
    if (const TYClass_MeasurementDescription* description = FrameMeasurementDescription())
        description->GUI_BuildDataTypesList(QStringList{QString()}, AList, datatlopt_ComplexDataTypes);
}

// Looked up anew on each call, so the result follows changes to the descriptor or the frame's
// database.
TYClass_MeasurementDataType* TYClass_RegressionMesValueEvent::DestDataType() const
{
    const TYClass_MeasurementDescription* description = FrameMeasurementDescription();
    return description ? description->DATATYPE_COMPLEX_FindDataType(EventDestDataType()) : nullptr;
}

void TYClass_RegressionMesValueEvents::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RegressionMesValueEvents::GetUserClassName() const
{
    return GetResString(8584);
}

void TYClass_RegressionMesValueEvents::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetAllButtons(CollectionOptions, 0);
}

// The comparisons are strict. With the band 2 to 8, a value of 9 fires OnExceed and
// OnExceedOrBelow as too high, 5 fires only OnGoodValue, and exactly 8 fires nothing because it is
// neither outside nor strictly inside.
void TYClass_RegressionMesValueEvents::CheckAndFireEvents(qint32 ASMPID, bool AHighBandCheck,
                                                          const TValueCheckEvent& AOnCheck,
                                                          bool ALowBandCheck, double ALowValue,
                                                          double AHighValue, double ACheckValue) const
{
    // Calling an empty std::function would throw, so without a callback there is nothing to do.
    if (!AOnCheck) return;
    // A value that is no number is neither a violation nor a good value.
    if (std::isnan(ACheckValue)) return;
    // Each side is judged on its own: if the high value is no number, a check value below a valid
    // low band is still reported.
    const bool highValid = !std::isnan(AHighValue);
    const bool lowValid = !std::isnan(ALowValue);
    const bool tooHigh = AHighBandCheck && highValid && ACheckValue > AHighValue;
    const bool tooLow = ALowBandCheck && lowValid && ACheckValue < ALowValue;
    // One list serves all events, which works because PrepareFieldValueList empties it first.
    QStringList values;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_RegressionMesValueEvent* event = EventAt(i);
        if (!event) continue;
        event->PrepareFieldValueList(values);
        if (values.isEmpty()) continue;
        switch (event->EventTrigger()) {
        case mvet_OnExceed:
            if (tooHigh) AOnCheck(cvt_ToHigh, ASMPID, event->EventDestDataType(), values);
            break;
        case mvet_OnBelow:
            if (tooLow) AOnCheck(cvt_ToLow, ASMPID, event->EventDestDataType(), values);
            break;
        case mvet_OnExceedOrBelow:
            // One call even if both flags are set, which takes crossed bands: with low 8 and high
            // 2, the value 5 is reported as too high.
            if (tooHigh || tooLow)
                AOnCheck(tooHigh ? cvt_ToHigh : cvt_ToLow, ASMPID, event->EventDestDataType(), values);
            break;
        case mvet_OnGoodValue:
            // A good value needs both sides checked and both known, since one side alone cannot
            // show that the value lies within the band.
            if (AHighBandCheck && ALowBandCheck && highValid && lowValid && ALowValue < ACheckValue &&
                ACheckValue < AHighValue)
                AOnCheck(cvt_GoodVal, ASMPID, event->EventDestDataType(), values);
            break;
        }
    }
}

// With the limit 10, a value of 10.5 fires OnExceed, 9.5 fires OnBelow and 10 itself fires
// nothing. A missing limit ends the check for all events, as there is no second side to fall back
// on.
void TYClass_RegressionMesValueEvents::CheckAndFireEvents(qint32 ASMPID, const TValueCheckEvent& AOnCheck,
                                                          double ALimitValue, double ACheckValue) const
{
    if (!AOnCheck || std::isnan(ACheckValue) || std::isnan(ALimitValue)) return;
    QStringList values;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_RegressionMesValueEvent* event = EventAt(i);
        if (!event) continue;
        event->PrepareFieldValueList(values);
        if (values.isEmpty()) continue;
        if (event->EventTrigger() == mvet_OnExceed && ACheckValue > ALimitValue)
            AOnCheck(cvt_ToHigh, ASMPID, event->EventDestDataType(), values);
        else if (event->EventTrigger() == mvet_OnBelow && ACheckValue < ALimitValue)
            AOnCheck(cvt_ToLow, ASMPID, event->EventDestDataType(), values);
    }
}

// ---- Curve visual results -----------------------------------------------------------------------------

void TYClass_CurveVisualResult::InitProperties()
{
    inherited::InitProperties();
    // The flags tell which items were just created; items with stored values keep them.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetShowLine(true);
    if (created.Created(5)) SetShowInLegend(true);
    if (created.Created(7)) SetLevelType(tlt_BothBand);
    if (created.Created(8)) SetDisplayName(GetResString(1042));
    // The default level depends on the owning curve, so here it is only noted as missing and
    // AfterCreateOrLoad sets it.
    FLevelDefaultsPending = created.Created(6);
}

void TYClass_CurveVisualResult::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (!FLevelDefaultsPending) return;
    // Cleared before the defaults are set, so a second call cannot overwrite a level or mode
    // changed in the meantime.
    FLevelDefaultsPending = false;
    // Level and calculation mode are set as a pair, because the number has a different meaning in
    // each mode: 0.95 is a probability, while 1 under a generator is a tolerance. A stored level
    // therefore also leaves the stored mode untouched.
    if (HasCurveOwner(this, CurveOwner::TimeLineRegression)) {
        SetLevelValue(0.95);
        SetCalculationMode(clm_ConfidenceDovelkamera);
    } else if (HasCurveOwner(this, CurveOwner::TimeLineGenerator)) {
        SetLevelValue(1);
        SetCalculationMode(clm_ToleranceBand);
    } else {
        SetLevelValue(0.95);
        SetCalculationMode(clm_ConfidenceBand);
    }
}

void TYClass_CurveVisualResult::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8669);
}

void TYClass_CurveVisualResult::DoneRuntime()
{
    // The tables are released before the inherited part shuts down; a later request for a shown
    // band would create a new one.
    FHighBandPics.reset();
    FLowBandPics.reset();
    inherited::DoneRuntime();
}

QString TYClass_CurveVisualResult::GetUserClassName() const
{
    return DisplayName().isEmpty() ? GetResString(1042) : DisplayName();
}

TLogTreeChildren TYClass_CurveVisualResult::TreeChildren() const
{
    TLogTreeChildren shown;
    if (ShowLine()) shown.push_back({CurveLine(), true});
    if (ShowSymbol()) shown.push_back({CurveSymbol(), true});
    // Events appear only under these two owners, although the child object exists for every band.
    if (HasCurveOwner(this, CurveOwner::TimeLineRegression) ||
        HasCurveOwner(this, CurveOwner::TimeLineGenerator))
        shown.push_back({MesValueEvents(), false});
    return shown;
}

// Visibility is tested before the table, so a hidden band gives null even if its table exists.
// That table is kept with its rows and comes back when the band is shown again. The result owns
// it; callers must not delete it or hold the pointer past DoneRuntime.
TYClass_Table* TYClass_CurveVisualResult::TABLE_HighBand()
{
    if (!ShowHighBand()) return nullptr;
    if (!FHighBandPics) FHighBandPics = CreateCurveBandTable();
    return FHighBandPics.get();
}

TYClass_Table* TYClass_CurveVisualResult::TABLE_LowBand()
{
    if (!ShowLowBand()) return nullptr;
    if (!FLowBandPics) FLowBandPics = CreateCurveBandTable();
    return FLowBandPics.get();
}

// Works on the members instead of the TABLE_ methods, so it also empties the tables of bands
// hidden by now and creates none.
void TYClass_CurveVisualResult::ClearDisplay()
{
    if (FHighBandPics) FHighBandPics->ClearRecords();
    if (FLowBandPics) FLowBandPics->ClearRecords();
}

void TYClass_CurveVisualResults::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_CurveVisualResults::GetUserClassName() const
{
    return GetResString(8581);
}

void TYClass_CurveVisualResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call so that these options take precedence.
    SetAllButtons(CollectionOptions, kCurveBandsChangeMsg);
}

void TYClass_CurveVisualResults::ClearDisplays()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_CurveVisualResult* r = ResultAt(i)) r->ClearDisplay();
}

// Asking for the tables creates empty ones for shown bands that have none yet; hidden bands give
// null and are skipped.
void TYClass_CurveVisualResults::NormiereDisplayYResults(TYClass_YDTimeLineYAxis& AYAxis)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_CurveVisualResult* r = ResultAt(i);
        if (!r) continue;
        for (TYClass_Table* band : {r->TABLE_HighBand(), r->TABLE_LowBand()})
            if (band) AYAxis.AxisParams()->NormiereWerte(*band, 1, 0);
    }
}

// Rewrites the x values in place: with start 100 and scale 50, 150 becomes 1. A second run over
// the same rows would turn that 1 into -1.98, so the tables have to be refilled between runs. The
// scale is a divisor and must not be 0.
void TYClass_CurveVisualResults::NormiereDisplayXResults(double AAxisScale, double AStartTime)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_CurveVisualResult* r = ResultAt(i);
        if (!r) continue;
        for (TYClass_Table* band : {r->TABLE_HighBand(), r->TABLE_LowBand()}) {
            if (!band) continue;
            for (int k = 0; k < band->GetRecordCount(); ++k) {
                TYClass_Record* rec = band->GetRecord(k);
                rec->SetValueReal(0, (rec->GetValueReal(0) - AStartTime) / AAxisScale);
            }
        }
    }
}
