/*
 * Keeps a layered ground mass consistent: a stack of ground units in which one unit's top is the
 * bottom of the unit above, so a change of depth travels down the stack through SetBottom. Each
 * unit holds its bottom twice, as a plain number and as BottomVariant, an input value that may
 * vary, and the two are kept in step. Preparing collects the property references of the norms of
 * the chosen analyses and builds the values of the mass and then of its units from them. A mass
 * that is not a generator takes another path and prepares its values as results. Loading and
 * creating set the object's fields and the unit system first, because preparing reads them.
 */
#include "geotech/model/TYClass_MorvelO_GroundMass.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/Quarvo_MorvelGUIDs.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/objects/TY_QuarvoObject.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_MorvelO_GroundUnit)
QUARVO_CLASS_IMPL(TYClass_MorvelO_GroundUnits)
QUARVO_CLASS_IMPL(TYClass_MorvelO_Coordinates)
QUARVO_CLASS_IMPL(TYClass_MorvelO_GroundMass)

QUARVO_ITEMS_IMPL(TYClass_MorvelO_GroundUnit)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_GroundUnits)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_Coordinates)
QUARVO_ITEMS_IMPL(TYClass_MorvelO_GroundMass)

namespace {

// The parent is searched by class, which is what makes the static_cast valid. Callers test the
// result for null before they use it.
TYClass_QuarvoObject* GroundMassOwner(const TY_Quarvo& Object)
{
    return static_cast<TYClass_QuarvoObject*>(Object.GetParentClass(TYClass_QuarvoObject::QClass));
}

// References added to First when their property is not there yet, and to
// Summary always.
void AddGroundRefs(const TYClass_InputPropertyRefs* Refs, TYClass_InputPropertyRefs& First,
                   TYClass_InputPropertyRefs& Summary)
{
    // The two lists differ when several norms name the same property: one named by three norms
    // stands once in First and three times in Summary. CalculateAutomaticType later works on First
    // with Summary as its input, so the repeated entries must not be dropped here. Null Refs add
    // nothing.
    for (int i = 0; Refs && i < Refs->Count(); ++i)
        if (const TYClass_InputPropertyRef* r = Refs->RefAt(i)) {
            if (!First.FindRef(r->GUID())) First.AddClassCopyToCollection(r);
            Summary.AddClassCopyToCollection(r);
        }
}

// The user names of the ground behaviours a definition's norms allow,
// sorted and without duplicates (ignoring case), with one object each.
TQuarvoTextList BehavioursOf(const TYClass_Morvel_Analyse& Definition)
{
    TQuarvoTextList all;
    Definition.Models()->AddBehaviours(all);
    // The removal of duplicates below compares an item with the last one kept, so equal names must
    // stand next to each other. Both steps ignore case; a case-sensitive sort could separate
    // "rock" and "Rock" and leave both in the list. The stable sort means that the first object
    // found for a name is the one kept.
    std::stable_sort(all.begin(), all.end(), [](const TQuarvoTextItem& a, const TQuarvoTextItem& b) {
        return a.Text.compare(b.Text, Qt::CaseInsensitive) < 0;
    });
    TQuarvoTextList unique;
    for (const TQuarvoTextItem& item : all)
        if (unique.isEmpty() || unique.last().Text.compare(item.Text, Qt::CaseInsensitive) != 0)
            unique.append(item);
    return unique;
}

// The coordinates of a result: every field of the table's first record whose
// definition takes the last value as default, into the general-data field
// of the same name.
void MorvelSetCoords(TYClass_QuarvoObject& Object, const TYClass_Table& Table)
{
    const TYClass_Record* record = Table.GetRecordCount() > 0 ? Table.GetRecord(0) : nullptr;
    const TYClass_TableStructure* structure = Table.GetTableStructure();
    // Without a record or a structure the object's fields stay as they are.
    if (!record || !structure) return;
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    // The index i counts the field definitions and also picks the record's value, so the record's
    // values are read in the order of the definitions.
    for (int i = 0; i < fields->Count(); ++i)
        if (const TYClass_FieldDef* f = fields->Field(i); f && f->MesParamLastValueDefault())
            Object.GENDATA_SetFieldContent(fields->GetFieldName(i), record->GetValue(i), false, true);
}

bool ContainsName(const TQuarvoTextList& List, const QString& Name)
{
    return std::any_of(List.begin(), List.end(), [&](const TQuarvoTextItem& item) {
        return item.Text.compare(Name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

// ---- Ground units ---------------------------------------------------------------------------------

void TYClass_MorvelO_GroundUnit::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Only an item 5 made by this InitItems call gets its text from Bottom; one that was already
    // there keeps its own input text.
    if (created.Created(5)) BottomVariant()->SetInputValue(FloatToStrFixedPoint(1, Bottom()));
}

void TYClass_MorvelO_GroundUnit::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Behaviours stored as words become the one-letter codes that PrepareGroundUnitProperties
    // compares with GBehaviourCode. "Cohesive" and "undrained", for example, both become "c". Any
    // other text, including an existing code, stays unchanged.
    const QString behaviour = GroundBehaviour();
    auto is = [&](const char* Text) {
        return behaviour.compare(QLatin1String(Text), Qt::CaseInsensitive) == 0;
    };
    if (is("Drained") || is("Frictional"))
        SetGroundBehaviour(QStringLiteral("f"));
    else if (is("Undrained") || is("Cohesive"))
        SetGroundBehaviour(QStringLiteral("c"));
    else if (is("Rock"))
        SetGroundBehaviour(QStringLiteral("r"));
    if (const TYClass_Morvel_Config* config = MorvelConfigOf(this);
        config && config->DictionaryGroundType()) {
        const QString text = config->DictionaryGroundType()->SEARCH_DefaultLong(GroundType(), false);
        // A ground type for which the dictionary returns no text keeps its stored value.
        if (!text.isEmpty()) SetGroundType(text);
    }
    TYClass_InputPropertiesValues* values = InputPropertiesValues();
    // The source value is copied to two further properties, but just where the target has no value
    // yet, so running this again on a later load neither adds duplicates nor overwrites values
    // already there. The copy starts with the source's GUID and must get the target's, or the
    // lookup would not find it next time.
    if (const TYClass_InputPropertyValue* source =
            values->GetPropertyValueByGUID(MorvelGUID::BehaviourCopySource))
        for (const QString& target : {MorvelGUID::BehaviourCopyFirst, MorvelGUID::BehaviourCopySecond})
            if (!values->GetPropertyValueByGUID(target)) {
                auto* copy =
                    static_cast<TYClass_InputPropertyValue*>(values->AddClassCopyToCollection(source));
                copy->SetPropertyGUID(target);
            }
}

void TYClass_MorvelO_GroundUnit::AfterAddCollectionItem()
{
    auto* units = QuarvoCast<TYClass_MorvelO_GroundUnits>(ParentQuarvo);
    // During InsertUnit the placing is left to that method, which does it once the insertion has
    // returned. Placing the unit here too would push the units below down a second time.
    if (units && units->FInserting) return;
    PlaceNewUnit();
}

void TYClass_MorvelO_GroundUnit::PlaceNewUnit()
{
    // A new unit is 1 thick. The number is set directly and not through SetBottom, which would
    // move the units below by the difference from the new unit's old bottom. With bottoms 2 and 5,
    // a unit inserted between them gets top 2 and bottom 3, and the next bottom goes from 5 to 6,
    // so that unit keeps its thickness of 3. Its SetBottom call passes the shift further down.
    SetBottomValue(Top() + 1);
    BottomVariant()->SetRealValue(Bottom());
    if (auto* units = QuarvoCast<TYClass_MorvelO_GroundUnits>(ParentQuarvo)) {
        const int at = units->IndexOf(this);
        if (TYClass_MorvelO_GroundUnit* next = at >= 0 ? units->UnitAt(at + 1) : nullptr)
            next->SetBottom(next->Bottom() + 1);
    }
    if (TYClass_MorvelO_GroundMass* mass = GroundMass()) mass->PrepareUnitProperties(*this);
}

QString TYClass_MorvelO_GroundUnit::GetUserClassName() const
{
    const QString unit = BottomVariant()->GetCurrentUnitAbbreviation();
    QString variation;
    // Bottom holds the smallest value of a varying depth, so the largest is added in brackets. A
    // depth from 2 to 3 below a top of 0, in metres, reads " 0.0 m to  2.0(3.0) m", followed by
    // type and behaviour. "(?)" stands for a largest value that cannot be found.
    if (BottomVariant()->VariationType() != ipnt_constant) {
        double largest = 0;
        variation = BottomVariant()->GetMaxRealValue(largest) ? QString::asprintf("(%0.1f)", largest)
                                                              : QStringLiteral("(?)");
    }
    const QString format =
        QStringLiteral("%4.1f ") + unit + QStringLiteral(" to %4.1f%s ") + unit + QStringLiteral(" %s - %s");
    return QString::asprintf(format.toUtf8().constData(), Top(), Bottom(), variation.toUtf8().constData(),
                             GroundTypeName().toUtf8().constData(),
                             GroundBehaviourName().toUtf8().constData());
}

QString TYClass_MorvelO_GroundUnit::GetClipboardName() const
{
    return GetResString(5984);
}

TYClass_MorvelO_GroundMass* TYClass_MorvelO_GroundUnit::GroundMass() const
{
    return static_cast<TYClass_MorvelO_GroundMass*>(GetParentClass(TYClass_MorvelO_GroundMass::QClass));
}

// A unit has no state of its own for this; outside a ground mass it counts as not being a
// generator.
bool TYClass_MorvelO_GroundUnit::IsGenerator() const
{
    const TYClass_MorvelO_GroundMass* mass = GroundMass();
    return mass && mass->IsGenerator();
}

// The top is not stored but read from the unit above, so it follows that unit's bottom at once.
// The first unit, and a unit outside a collection, starts at 0.
double TYClass_MorvelO_GroundUnit::Top() const
{
    const auto* units = QuarvoCast<TYClass_MorvelO_GroundUnits>(ParentQuarvo);
    const int at = units ? units->IndexOf(this) : -1;
    const TYClass_MorvelO_GroundUnit* previous = at > 0 ? units->UnitAt(at - 1) : nullptr;
    return previous ? previous->Bottom() : 0;
}

QString TYClass_MorvelO_GroundUnit::GroundBehaviourName() const
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    const QString text =
        config && config->DictionaryGroundBehaviour()
            ? config->DictionaryGroundBehaviour()->SEARCH_DefaultLong(GroundBehaviour(), false)
            : QString();
    // HasPossibleBehaviour looks for this name in the list of allowed behaviours, so a code the
    // dictionary does not know is looked up there as "?".
    return text.isEmpty() ? QStringLiteral("?") : text;
}

// Prepares the bottom depth first and then the other values of the unit. It needs the ground mass
// for the unit system and the analyses, and does nothing without one.
void TYClass_MorvelO_GroundUnit::PrepareGroundUnitProperties()
{
    TYClass_MorvelO_GroundMass* mass = GroundMass();
    if (!mass) return;
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    const TYClass_InputProperty* bottom =
        config ? config->InputProperties()->FindProperty(MorvelGUID::GroundUnitBottom) : nullptr;
    // A missing configuration also ends here, because bottom is then null. The lines below can
    // therefore use config without testing it again.
    if (!bottom) throw EQuarvoError::CreateResFmt(5260, {QStringLiteral("GMM_ZBOT")});
    TYClass_InputPropertyValue* variant = BottomVariant();
    // The value keeps its text and variation: only the definition is its own copy.
    const QString input = variant->InputValue();
    // Text and variation type are read before the definition is assigned and written back after
    // it, so that preparing an existing unit again does not lose what was entered.
    const TInputPropertyVariationType type = variant->VariationType();
    variant->AssignInputPropertyDefinitions(bottom, mass->UnitSystemGUID());
    variant->SetInputValue(input);
    variant->SetVariationType(type);
    variant->SetupUnitSystem(mass->UnitSystemGUID());
    variant->InitializeMorvelUnit();
    variant->SetPropertyGUID(bottom->PropertyGUID());
    // The limits go into the variant's definition, so this has to come after that definition has
    // been assigned and its unit set up.
    PrepareInputBottomDepth();
    // The values of a result do not depend on the norms of the analyses, so no references are
    // collected for them.
    if (!mass->IsGenerator()) {
        InputPropertiesValues()->PrepareMorvelResultValues(config->InputProperties());
        return;
    }
    auto first = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    auto summary = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    // From each norm just the behaviours with this unit's code count. A unit with code "c" gets
    // the references listed under "c" and none from "f" or "r", so the values have to be prepared
    // again when the behaviour changes.
    for (const TYClass_Morvel_Analyse_Norm* norm : mass->MorvelO_Analyses()->NormConfigs()) {
        const TYClass_Morvel_Analyse_GM_GBehaviours* behaviours = norm->GroundModel()->GroundBehaviours();
        for (int i = 0; i < behaviours->Count(); ++i)
            if (const TYClass_Morvel_Analyse_GM_GBehaviour* b = behaviours->BehaviourAt(i);
                b && b->GBehaviourCode() == GroundBehaviour())
                AddGroundRefs(b->InputPropertyRefs(), *first, *summary);
    }
    first->CalculateAutomaticType(summary.get());
    InputPropertiesValues()->PrepareFromConfig(config->InputProperties(), first.get(),
                                               TIpvPrepareOptions{tipvpo_RemoveNotUsed},
                                               mass->UnitSystemGUID());
}

// Ties the allowed range of the bottom to the neighbouring units and connects changes of the
// variant to Bottom. The range depends on the neighbours' current values and goes stale when they
// change, which is why ClassIsValid calls this again before it checks.
void TYClass_MorvelO_GroundUnit::PrepareInputBottomDepth()
{
    TYClass_InputPropertyValue* variant = BottomVariant();
    variant->UseMinMaxAutoCorrect = true;
    // This is how a change made in the variant reaches Bottom and, through SetBottom, the units
    // below. The callback holds a plain pointer to this unit.
    variant->OnPropertyValueChange = [this](TYClass_InputPropertyValue*, TY_Quarvo*) { BottomValueChange(); };
    const TYClass_InputProperty* definition = variant->PropertyDefinitions();
    TYClass_InputPropertyNumeric* numeric =
        definition ? definition->MorvelNumericDef(variant->MorvelUnitGUID()) : nullptr;
    if (!numeric) return;
    // The unit must be at least 0.1 thick. With a constant bottom of 3 above, the minimum is 3.1;
    // if the bottom above varies from 3 to 4, its largest value counts and the minimum becomes
    // 4.1.
    numeric->SetMinValue(Top() + 0.1);
    const auto* units = QuarvoCast<TYClass_MorvelO_GroundUnits>(ParentQuarvo);
    const int at = units ? units->IndexOf(this) : -1;
    double limit = 0;
    if (const TYClass_MorvelO_GroundUnit* previous = at > 0 ? units->UnitAt(at - 1) : nullptr;
        previous && previous->BottomVariant()->VariationType() != ipnt_constant &&
        previous->BottomVariant()->GetMaxRealValue(limit))
        numeric->SetMinValue(limit + 0.1);
    // An upper limit comes just from a next unit whose bottom varies: if that starts at 6, the
    // maximum here is 5.9. A constant next bottom sets no limit, because SetBottom moves it along.
    if (const TYClass_MorvelO_GroundUnit* next = at >= 0 ? units->UnitAt(at + 1) : nullptr;
        next && next->BottomVariant()->VariationType() != ipnt_constant &&
        next->BottomVariant()->GetMinRealValue(limit))
        numeric->SetMaxValue(limit - 0.1);
}

void TYClass_MorvelO_GroundUnit::BottomValueChange()
{
    double smallest = 0;
    // For a varying depth Bottom takes the smallest value, so a range from 2 to 4 gives 2. If no
    // smallest value can be found, Bottom keeps its last number.
    if (BottomVariant()->GetMinRealValue(smallest)) SetBottom(smallest);
}

// Sets both forms of the bottom and moves the units below by the same amount, so they keep their
// thickness. With bottoms 2, 5 and 9, setting the first to 3 gives 3, 6 and 10: the next unit's
// SetBottom makes the call for the one after it.
void TYClass_MorvelO_GroundUnit::SetBottom(double Value)
{
    // The old value must be read before it is overwritten, since the shift for the units below is
    // the difference between the two.
    const double old = Bottom();
    SetBottomValue(Value);
    BottomVariant()->SetRealValue(Value);
    // With FDoRecalc off just this unit changes, as the unit conversion needs.
    if (!FDoRecalc) return;
    auto* units = QuarvoCast<TYClass_MorvelO_GroundUnits>(ParentQuarvo);
    const int at = units ? units->IndexOf(this) : -1;
    if (TYClass_MorvelO_GroundUnit* next = at >= 0 ? units->UnitAt(at + 1) : nullptr) {
        next->SetBottom(next->Bottom() + (Value - old));
        next->TreeViewUI_RefreshNodeName();
    }
}

// Appends the behaviours that all chosen analyses have in common. It starts with those of the
// first analysis and removes what another one does not allow. With no analyses, List is left as it
// was.
void TYClass_MorvelO_GroundUnit::GetPossibleBehaviours(QStringList& List) const
{
    const TYClass_MorvelO_GroundMass* mass = GroundMass();
    const TYClass_MorvelO_Analyses* analyses = mass ? mass->MorvelO_Analyses() : nullptr;
    if (!analyses || analyses->Count() == 0) return;
    const TYClass_Morvel_Analyse* first = analyses->AnalyseAt(0)->AnalyseConfig();
    TQuarvoTextList kept = first ? BehavioursOf(*first) : TQuarvoTextList();
    for (int i = 1; i < analyses->Count(); ++i) {
        const TYClass_Morvel_Analyse* other = analyses->AnalyseAt(i)->AnalyseConfig();
        // An analysis without a configuration allows nothing, so it empties the whole result.
        const TQuarvoTextList allowed = other ? BehavioursOf(*other) : TQuarvoTextList();
        kept.erase(
            std::remove_if(kept.begin(), kept.end(),
                           [&](const TQuarvoTextItem& item) { return !ContainsName(allowed, item.Text); }),
            kept.end());
    }
    // By the order's decimal text, compared as text (10 before 2).
    std::stable_sort(kept.begin(), kept.end(), [](const TQuarvoTextItem& a, const TQuarvoTextItem& b) {
        const auto order = [](const TQuarvoTextItem& item) {
            const auto* b = QuarvoCast<TYClass_Morvel_Analyse_GM_GBehaviour>(item.Object);
            return QString::number(b ? b->DisplayOrder() : 0);
        };
        return order(a) < order(b);
    });
    for (const TQuarvoTextItem& item : kept)
        List.append(item.Text);
}

bool TYClass_MorvelO_GroundUnit::HasPossibleBehaviour() const
{
    QStringList possible;
    GetPossibleBehaviours(possible);
    return possible.contains(GroundBehaviourName(), Qt::CaseInsensitive);
}

void TYClass_MorvelO_GroundUnit::UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem)
{
    InputPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
    BottomVariant()->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
    // Each unit converts its own depth, so the shift of the units below must be off meanwhile.
    // Otherwise a bottom going from 2 m to 6.56 ft would also add 4.56 to the next unit. The
    // previous state is restored on both ways out, also after an exception, or later edits would
    // no longer move the units below.
    const bool recalc = FDoRecalc;
    FDoRecalc = false;
    try {
        // The number is taken from the variant, so the variant must have been converted before
        // this line.
        SetBottom(BottomVariant()->RealValue());
    } catch (...) {
        FDoRecalc = recalc;
        throw;
    }
    FDoRecalc = recalc;
}

bool TYClass_MorvelO_GroundUnit::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Just the units of a generator are checked; those of a result count as valid whatever they
    // hold.
    if (!IsGenerator()) return true;
    PrepareInputBottomDepth();
    // Zero is tested before the comparison with the top, which it would also fail for a first
    // unit, so that it gets its own message.
    if (Bottom() == 0) {
        ValidInfo.ErrorMessage = GetResString(5983);
        return false;
    }
    if (Bottom() <= Top()) {
        ValidInfo.ErrorMessage = GetResString(1845);
        return false;
    }
    // The range is an error just when the definition says so; without a definition there is no
    // range to check.
    const TYClass_InputPropertyValue* variant = BottomVariant();
    if (variant->PropertyDefinitions() &&
        (Bottom() < variant->UnitDependedMinValue() || Bottom() > variant->UnitDependedMaxValue()) &&
        variant->UnitDependedHasErrorRange()) {
        const int decimals = variant->UnitDependedDecimals();
        ValidInfo.ErrorMessage = GetResStringFmt(
            4227, {variant->GetDisplayName(), FloatToStrFixedLocal(decimals, variant->UnitDependedMinValue()),
                   FloatToStrFixedLocal(decimals, variant->UnitDependedMaxValue())});
        return false;
    }
    const QString colon = QStringLiteral(":\r\n\r\n");
    if (GroundBehaviour().isEmpty()) {
        ValidInfo.ErrorMessage = GetResString(4985) + colon + GetResString(5908);
        return false;
    }
    // A behaviour can become invalid without a change to the unit, for instance when an analysis
    // that does not allow it is added to the mass.
    if (!HasPossibleBehaviour()) {
        ValidInfo.ErrorMessage = GetResString(4985) + colon + GetResStringFmt(4595, {GroundBehaviourName()}) +
                                 QLatin1Char(' ') + GetResString(4596);
        return false;
    }
    if (GroundType().isEmpty()) {
        ValidInfo.ErrorMessage = GetResString(4713) + colon + GetResString(5908);
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TYClass_MorvelO_GroundUnits::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MorvelO_GroundUnits::GetUserClassName() const
{
    return GetResString(4986);
}

void TYClass_MorvelO_GroundUnits::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    const auto* mass =
        static_cast<TYClass_MorvelO_GroundMass*>(GetParentClass(TYClass_MorvelO_GroundMass::QClass));
    // A collection outside a ground mass gets the same buttons as one of a generator. For a result
    // the buttons are hidden.
    if (!mass || mass->IsGenerator()) {
        CollectionOptions.CollectionFrameOption =
            TCollectionFrameOptions(tcfb_SpecialButtonSet) | tcfb_DisableMultiSelect;
        CollectionOptions.CollectionFrameButton =
            TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Insert | tcfbtn_Duplicate | tcfbtn_Delete;
    } else {
        CollectionOptions.CollectionFrameOption =
            TCollectionFrameOptions(tcfb_hidebuttons) | tcfb_DisableMultiSelect;
    }
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.MaxItemCount = 99;
    CollectionOptions.NeedFullRefresh = true;
}

// Inserts a unit at Index and places it afterwards, when its neighbours can be found by position.
// FInserting keeps AfterAddCollectionItem from placing it as well and is cleared on failure too,
// since otherwise units added later would never be placed.
TYClass_MorvelO_GroundUnit* TYClass_MorvelO_GroundUnits::InsertUnit(int Index)
{
    FInserting = true;
    TYClass_MorvelO_GroundUnit* unit = nullptr;
    try {
        unit = InsertClassToCollection<TYClass_MorvelO_GroundUnit>(Index);
    } catch (...) {
        FInserting = false;
        throw;
    }
    FInserting = false;
    unit->PlaceNewUnit();
    return unit;
}

void TYClass_MorvelO_GroundUnits::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    auto* unit = QuarvoCast<TYClass_MorvelO_GroundUnit>(Item);
    // The unit is still in the collection here, so its thickness and its neighbour can be read.
    // The units below move up by that thickness: with bottoms 2, 5 and 9, deleting the second
    // takes 3 off, and the third goes from 9 to 6.
    const int at = unit ? IndexOf(unit) : -1;
    if (TYClass_MorvelO_GroundUnit* next = at >= 0 ? UnitAt(at + 1) : nullptr)
        next->SetBottom(next->Bottom() - (unit->Bottom() - unit->Top()));
}

void TYClass_MorvelO_GroundUnits::DeleteUnit(int Index)
{
    TYClass_MorvelO_GroundUnit* unit = UnitAt(Index);
    if (!unit) return;
    bool removed = false;
    // The depths must be corrected before the unit is freed. If the call reports the item as
    // already removed, it must not be freed again.
    BeforeDeleteCollectionItem(unit, removed);
    if (!removed) AtFree(Index);
}

// The counts are multiplied, as each variation can meet each other one. A unit with 3 value and 2
// depth variations and a second with 4 and 1 give 24. Without units the result is 1, which leaves
// the product in the ground mass unchanged.
qint64 TYClass_MorvelO_GroundUnits::VariationCount() const
{
    qint64 count = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_MorvelO_GroundUnit* u = UnitAt(i)) {
            count = MorvelSaturatedProduct(count, u->InputPropertiesValues()->VariationCount());
            count = MorvelSaturatedProduct(count, u->BottomVariant()->VariationCount());
        }
    return count;
}

void TYClass_MorvelO_GroundUnits::UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MorvelO_GroundUnit* u = UnitAt(i)) u->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
}

void TYClass_MorvelO_Coordinates::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MorvelO_Coordinates::GetUserClassName() const
{
    return GetResString(2753);
}

// ---- Ground masses ------------------------------------------------------------------------------

void TYClass_MorvelO_GroundMass::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go just to items made by this call, so a name, GUID or unit system that is already
    // present is kept.
    if (created.Created(1)) SetName(QStringLiteral("GM#"));
    if (created.Created(2)) SetGUID(CreateGUIDString());
    if (created.Created(8)) SetUnitSystemGUID(MorvelGUID::DefaultUnitSystem);
}

void TYClass_MorvelO_GroundMass::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* other = QuarvoCast<TYClass_MorvelO_GroundMass>(Source)) {
        HasCoordinates = other->HasCoordinates;
        // The old table is dropped first, so assigning from a source without a table leaves none
        // behind. The copy is a table of its own and does not share the source's.
        Y1GROOPTTable.reset();
        if (other->Y1GROOPTTable) {
            Y1GROOPTTable = TY_Quarvo::CreateRoot<TYClass_Table>();
            Y1GROOPTTable->AssignClass(other->Y1GROOPTTable.get());
        }
    }
}

QString TYClass_MorvelO_GroundMass::GetUserClassName() const
{
    if (!IsGenerator() && !TreeName().isEmpty()) return TreeName();
    return Name();
}

// The field OBJECTOPT of the owning object decides, and 1 means generator.
// GObjectClassData_AfterCreate writes that value. Without an owning object the answer is false.
bool TYClass_MorvelO_GroundMass::IsGenerator() const
{
    TYClass_QuarvoObject* object = GroundMassOwner(*this);
    return object && object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

void TYClass_MorvelO_GroundMass::PrepareProperties()
{
    // Cleared at the start, so the message of an earlier failure does not outlive a successful
    // run. Since one try covers both steps, an error in one unit also leaves the units after it
    // unprepared.
    FPrepareError.clear();
    try {
        PrepareGroundModelProperties();
        PrepareGroundUnitProperties();
    } catch (const EQuarvoError& e) {
        // A configuration without the bottom-depth definition (no file at
        // all among them) cannot prepare units: the object opens read-only.
        FPrepareError = e.Message();
    }
}

void TYClass_MorvelO_GroundMass::PrepareGroundModelProperties()
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    const TYClass_InputProperties* properties = config ? config->InputProperties() : nullptr;
    if (!IsGenerator()) {
        GroundModelPropertiesValues()->PrepareMorvelResultValues(properties);
        return;
    }
    auto first = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    auto summary = TY_Quarvo::CreateRoot<TYClass_InputPropertyRefs>();
    // Here the references belong to the ground model as a whole; those that depend on a unit's
    // behaviour are collected in the unit's PrepareGroundUnitProperties.
    for (const TYClass_Morvel_Analyse_Norm* norm : MorvelO_Analyses()->NormConfigs())
        AddGroundRefs(norm->GroundModel()->GMInputPropertyRefs(), *first, *summary);
    first->CalculateAutomaticType(summary.get());
    GroundModelPropertiesValues()->PrepareFromConfig(
        properties, first.get(), TIpvPrepareOptions{tipvpo_RemoveNotUsed}, UnitSystemGUID());
}

// Prepares a single unit, as PlaceNewUnit needs for a new one. An EQuarvoError is kept as text and
// not passed on, so adding the unit still completes. An earlier message is not cleared here.
void TYClass_MorvelO_GroundMass::PrepareUnitProperties(TYClass_MorvelO_GroundUnit& Unit)
{
    try {
        Unit.PrepareGroundUnitProperties();
    } catch (const EQuarvoError& e) {
        FPrepareError = e.Message();
    }
}

void TYClass_MorvelO_GroundMass::PrepareGroundUnitProperties()
{
    TYClass_MorvelO_GroundUnits* units = MorvelO_GroundUnits();
    for (int i = 0; i < units->Count(); ++i)
        if (TYClass_MorvelO_GroundUnit* u = units->UnitAt(i)) u->PrepareGroundUnitProperties();
}

void TYClass_MorvelO_GroundMass::SetupUnitSystem()
{
    GroundModelPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
    TYClass_MorvelO_GroundUnits* units = MorvelO_GroundUnits();
    for (int i = 0; i < units->Count(); ++i)
        if (TYClass_MorvelO_GroundUnit* u = units->UnitAt(i)) {
            u->InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
            u->BottomVariant()->SetupUnitSystem(UnitSystemGUID());
        }
}

void TYClass_MorvelO_GroundMass::UNITS_GRAPHIC_UnitSystemConvert(const QString& UnitSystem)
{
    MorvelO_GroundUnits()->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
    GroundModelPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(UnitSystem);
}

qint64 TYClass_MorvelO_GroundMass::VariationCount() const
{
    return MorvelSaturatedProduct(GroundModelPropertiesValues()->VariationCount(),
                                  MorvelO_GroundUnits()->VariationCount());
}

// Made on first use. The parent is set by hand because the object is created as a root and would
// otherwise have no way up to its ground mass.
TYClass_MorvelO_Coordinates* TYClass_MorvelO_GroundMass::Coordinates()
{
    if (!FCoordinates) {
        FCoordinates = TY_Quarvo::CreateRoot<TYClass_MorvelO_Coordinates>();
        FCoordinates->ParentQuarvo = this;
    }
    return FCoordinates.get();
}

void TYClass_MorvelO_GroundMass::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // The node of a result shows its ground units alone; coordinates and analyses appear for a
    // generator.
    if (IsGenerator()) {
        if (HasCoordinates) TreeViewUI_AddChildClass(Coordinates());
        TreeViewUI_AddChildClass(MorvelO_Analyses());
    }
    TreeViewUI_AddChildClass(MorvelO_GroundUnits());
}

void TYClass_MorvelO_GroundMass::RefreshFieldContentOnSVObject()
{
    TYClass_QuarvoObject* object = GroundMassOwner(*this);
    if (!object) return;
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name(), false, true);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name(), false, true);
    object->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), false, true);
    if (HasCoordinates && Y1GROOPTTable) MorvelSetCoords(*object, *Y1GROOPTTable);
}

void TYClass_MorvelO_GroundMass::GObjectClassData_AfterLoad()
{
    if (TYClass_QuarvoObject* object = GroundMassOwner(*this)) {
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name(), false, true);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name(), false, true);
        TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("Y1GROOPT"));
        // The mass keeps its own copy of the object's table, which RefreshFieldContentOnSVObject
        // later reads the coordinates from. A copy from an earlier load is dropped even if there
        // is no table now.
        Y1GROOPTTable.reset();
        if (table) {
            Y1GROOPTTable = TY_Quarvo::CreateRoot<TYClass_Table>();
            Y1GROOPTTable->AssignClass(table);
        }
        // Coordinates need both a record to read from and a field LATITUDE in the object to write
        // to.
        HasCoordinates =
            table && table->GetRecordCount() > 0 && object->GENDATA_HasField(QStringLiteral("LATITUDE"));
    }
    PrepareProperties();
}

void TYClass_MorvelO_GroundMass::GObjectClassData_AfterCreate(bool CreateCopy)
{
    // A copy gets a new GUID as well, so it never shares the identity of its source.
    SetGUID(CreateGUIDString());
    if (TYClass_QuarvoObject* object = GroundMassOwner(*this)) {
        object->GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID(), false, true);
        // This must be set before PrepareProperties, which asks IsGenerator and would otherwise
        // prepare the new mass as a result.
        object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 1, true);
    }
    // A copy keeps the unit system it was copied with and is not prepared here.
    if (CreateCopy) return;
    if (const TYClass_Morvel_Config* config = MorvelConfigOf(this))
        SetUnitSystemGUID(config->DefaultUnitSystemGUID);
    PrepareProperties();
}

void TYClass_MorvelO_GroundMass::GObjectClassData_SetVersion()
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(this);
    SetConfigVersion(config ? config->ConfigFileVersion() : QString());
}

bool TYClass_MorvelO_GroundMass::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    // Without analyses there are no norms, and so neither property references nor allowed
    // behaviours for the units. A result needs none.
    if (IsGenerator() && MorvelO_Analyses()->Count() == 0) {
        ValidInfo.ErrorMessage = GetResString(4232);
        return false;
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}
