/*
 * Gives the runnable part of a layer query its behaviour: five lists under one root, whose items
 * name themselves, take an ID when added and judge whether they are complete. Each list and item
 * class first runs its base's InitProperties and then builds its own items from QItems. Operations
 * in three of the lists share one class and learn their kind from the list that holds them.
 * Validity is checked on the item's own fields first and, for operations, then by the owning layer
 * query, which is also asked before an operation or a calculation is deleted.
 */
#include "model/queries/layer/TYClass_SVQ_Execute.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

// Each class with an item list needs both macros. TYClass_SVQ_OperationsBase has only the first,
// because its three derived lists bring their own items.
QUARVO_CLASS_IMPL(TYClass_SVQ_Operation)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Operation)
QUARVO_CLASS_IMPL(TYClass_SVQ_OperationsBase)
QUARVO_CLASS_IMPL(TYClass_SVQ_Classifications)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Classifications)
QUARVO_CLASS_IMPL(TYClass_SVQ_Generalisations)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Generalisations)
QUARVO_CLASS_IMPL(TYClass_SVQ_ProfileTypes)
QUARVO_ITEMS_IMPL(TYClass_SVQ_ProfileTypes)
QUARVO_CLASS_IMPL(TYClass_SVQ_Calculation)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Calculation)
QUARVO_CLASS_IMPL(TYClass_SVQ_Calculations)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Calculations)
QUARVO_CLASS_IMPL(TYClass_SVQ_Geothermic)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Geothermic)
QUARVO_CLASS_IMPL(TYClass_SVQ_Geothermics)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Geothermics)
QUARVO_CLASS_IMPL(TYClass_SVQ_Execute)
QUARVO_ITEMS_IMPL(TYClass_SVQ_Execute)

namespace {

// Returns false in every case, so a ClassIsValid can report and leave in one return statement.
// Number and text come from the same resource ID and thus cannot drift apart.
bool SVQExecInvalid(TTY_ValidInfo& ValidInfo, quint32 MessageID)
{
    ValidInfo.ErrorNumber = qint32(MessageID);
    ValidInfo.ErrorMessage = GetResString(MessageID);
    return false;
}

}  // namespace

// ---- Operations --------------------------------------------------------------------------------

void TYClass_SVQ_Operation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Operation::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

TSVQ_Operation TYClass_SVQ_Operation::OperationKind() const
{
    // The kind is not stored but read from the parent list, so it follows the operation's place.
    // Any parent other than these two lists gives glqo_class, which is how classifications are
    // recognised without a test of their own.
    if (QuarvoCast<TYClass_SVQ_Generalisations>(ParentQuarvo)) return glqo_general;
    if (QuarvoCast<TYClass_SVQ_ProfileTypes>(ParentQuarvo)) return glqo_abfolge;
    return glqo_class;
}

bool TYClass_SVQ_Operation::MeansAll() const
{
    const TYClass_IDList* ids = IDs();
    // The count is tested first, so GetID(0) is not reached on an empty list. [0] gives true; [],
    // [5] and [0, 5] give false.
    return ids->Count() == 1 && ids->GetID(0) == 0;
}

QString TYClass_SVQ_Operation::GetUserClassName() const
{
    return OperationName().isEmpty() ? GetResString(3321) : OperationName();
}

qint32 TYClass_SVQ_Operation::GetImageIndex() const
{
    // The same numbers are returned by the GetImageIndex of the three lists, so a list and its
    // operations show one image. Change both places together.
    switch (OperationKind()) {
    case glqo_general: return 327;
    case glqo_abfolge: return 252;
    default: return 329;
    }
}

qint32 TYClass_SVQ_Operation::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    switch (OperationKind()) {
    case glqo_general: return 6665;
    case glqo_abfolge: return 6673;
    default: return 6573;
    }
}

bool TYClass_SVQ_Operation::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (OperationName().isEmpty()) return SVQExecInvalid(ValidInfo, 1643);
    // An empty ID list is an error and does not stand for all; that needs the single entry 0. Only
    // the message depends on the kind.
    if (IDs()->Count() == 0) {
        switch (OperationKind()) {
        case glqo_general: return SVQExecInvalid(ValidInfo, 4474);
        case glqo_abfolge: return SVQExecInvalid(ValidInfo, 4510);
        default: return SVQExecInvalid(ValidInfo, 4397);
        }
    }
    TYClass_SVQ_LayerQuery* query = OwnerLayerQuery(this);
    QString message;
    // The query is asked last, when name and IDs are known to be present. An operation outside a
    // layer query has nothing to be checked against and passes on its own fields.
    if (!query || query->CheckItem(this, message)) return true;
    ValidInfo.ErrorMessage = message;
    return false;
}

void TYClass_SVQ_OperationsBase::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // All three lists hold the same item class, so an item's class alone never tells its kind.
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Operation::QClass);
}

bool TYClass_SVQ_OperationsBase::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    // Cleared first, so that no older text stays behind when there is no query to ask and the
    // deletion is simply allowed.
    MessageText.clear();
    const TYClass_SVQ_LayerQuery* query = OwnerLayerQuery(this);
    return !query || query->CanDeleteItem(Item, MessageText);
}

void TYClass_SVQ_Classifications::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_Classifications::GetUserClassName() const
{
    return GetResString(4392);
}

void TYClass_SVQ_Generalisations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_Generalisations::GetUserClassName() const
{
    return GetResString(4522);
}

void TYClass_SVQ_ProfileTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_ProfileTypes::GetUserClassName() const
{
    return GetResString(4550);
}

// ---- Calculations ------------------------------------------------------------------------------

void TYClass_SVQ_Calculation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Calculation::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

QString TYClass_SVQ_Calculation::GetUserClassName() const
{
    return LayerQueryItemName(CalculationName());
}

bool TYClass_SVQ_Calculation::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (CalculationName().isEmpty()) return SVQExecInvalid(ValidInfo, 1643);
    // Only a packet basis needs GeneralID, since it names the generalisation the packet belongs
    // to. This runs before the BasisID check: with both at 0 the user sees 4565, and with
    // GeneralID 3 and BasisID 0 the later 4540.
    if (CalculationBasis() == qlc_paket && GeneralID() == 0) return SVQExecInvalid(ValidInfo, 4565);
    // This basis is judged by its list alone and leaves here, so BasisID and Expression are not
    // looked at. With an empty list the right side runs, fills ValidInfo and yields false.
    if (CalculationBasis() == qlc_MultiClassification)
        return MultiClassification()->Count() > 0 || SVQExecInvalid(ValidInfo, 8383);
    // An ID of 0 means that no basis is chosen. A layer basis reports 4564, the other bases that
    // get this far report 4540.
    if (BasisID() == 0) return SVQExecInvalid(ValidInfo, CalculationBasis() == qlc_layer ? 4564 : 4540);
    if (Expression().isEmpty()) return SVQExecInvalid(ValidInfo, 4541);
    return true;
}

void TYClass_SVQ_Calculations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Calculations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Calculation::QClass);
}

QString TYClass_SVQ_Calculations::GetUserClassName() const
{
    return GetResString(4523);
}

bool TYClass_SVQ_Calculations::CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText)
{
    MessageText.clear();
    const TYClass_SVQ_LayerQuery* query = OwnerLayerQuery(this);
    return !query || query->CanDeleteItem(Item, MessageText);
}

// ---- Geothermic operations ---------------------------------------------------------------------

void TYClass_SVQ_Geothermic::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // The input properties belong to the geotechnical analyses; a stored one
    // is kept whole, in its stored place, until that library reads it.
    if (TY_Quarvo* kept = InitKeptQuarvoClass(InputPropertiesClassID, 7)) {
        // Needs InitItems to have run, because the legend (ident 8) marks the place. Moving the
        // kept object to the legend's index puts ident 7 directly before ident 8.
        const int legend = IndexOf(GetObject(8));
        if (legend >= 0) MoveItem(IndexOf(kept), legend);
    }
}

void TYClass_SVQ_Geothermic::AfterAddCollectionItem()
{
    SVQAssignUniqueID(this);
}

QString TYClass_SVQ_Geothermic::GetUserClassName() const
{
    if (GeothermicName().isEmpty()) return GetResString(3469);
    // The ID tells operations of the same name apart: "Test" with ID 4 shows as "Test [4]".
    // Without a name only the general text appears, with no ID.
    return GeothermicName() + QStringLiteral(" [") + QString::number(GeothermicID()) + QLatin1Char(']');
}

qint32 TYClass_SVQ_Geothermic::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 6681;
}

bool TYClass_SVQ_Geothermic::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (GeothermicName().isEmpty()) return SVQExecInvalid(ValidInfo, 1643);
    if (BasisID() == 0) return SVQExecInvalid(ValidInfo, 2257);
    // All three formulas are required, whatever the groundwater of a given layer may be; one empty
    // formula is enough to fail.
    if (ExpressionWithoutWater().isEmpty() || ExpressionWithWater().isEmpty() ||
        ExpressionUnknownWater().isEmpty())
        return SVQExecInvalid(ValidInfo, 2260);
    return true;
}

void TYClass_SVQ_Geothermics::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SVQ_Geothermics::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetLayerQueryCollectionOptions(CollectionOptions, TYClass_SVQ_Geothermic::QClass);
}

QString TYClass_SVQ_Geothermics::GetUserClassName() const
{
    return GetResString(2153);
}

void TYClass_SVQ_Execute::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SVQ_Execute::GetUserClassName() const
{
    return GetResString(4468);
}
