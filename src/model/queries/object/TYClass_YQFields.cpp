/*
 * Holds the field lists of a query and turns them into pieces of SQL: names for the select list
 * and comma-separated sort terms. Visuals, orders and result fields are collections of the same
 * build, sharing their collection options and the table lookup, and their list builders pass over
 * entries without a field name. The sort texts carry no ORDER BY keyword and are empty when no
 * entry qualifies, so a caller has to test for that before adding the keyword. The template
 * classes hold destination field names with defaults, and the last class a user's own SQL.
 * Defaults are set in InitProperties, after InitItems and only for items it reports as created.
 */
#include "model/queries/object/TYClass_YQFields.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_YQVisual)
QUARVO_ITEMS_IMPL(TYClass_YQVisual)
QUARVO_CLASS_IMPL(TYClass_YQVisuals)
QUARVO_ITEMS_IMPL(TYClass_YQVisuals)
QUARVO_CLASS_IMPL(TYClass_YQOrder)
QUARVO_ITEMS_IMPL(TYClass_YQOrder)
QUARVO_CLASS_IMPL(TYClass_YQOrders)
QUARVO_ITEMS_IMPL(TYClass_YQOrders)
QUARVO_CLASS_IMPL(TYClass_YQResultField)
QUARVO_ITEMS_IMPL(TYClass_YQResultField)
QUARVO_CLASS_IMPL(TYClass_YQResultFields)
QUARVO_ITEMS_IMPL(TYClass_YQResultFields)
QUARVO_CLASS_IMPL(TYClass_YQTemplateJoin)
QUARVO_ITEMS_IMPL(TYClass_YQTemplateJoin)
QUARVO_CLASS_IMPL(TYClass_YQTemplateDestFields)
QUARVO_ITEMS_IMPL(TYClass_YQTemplateDestFields)
QUARVO_CLASS_IMPL(TYClass_YQTemplateWhereFields)
QUARVO_ITEMS_IMPL(TYClass_YQTemplateWhereFields)
QUARVO_CLASS_IMPL(TYClass_YQTemplateDef)
QUARVO_ITEMS_IMPL(TYClass_YQTemplateDef)
QUARVO_CLASS_IMPL(TYClass_YQUserSQL)
QUARVO_ITEMS_IMPL(TYClass_YQUserSQL)

namespace {

constexpr quint16 YQFrameQueriesClassID = 520;

// Called after the inherited GetCollectionClassInfo, so these values replace what it set for the
// same members. The address of ItemClass is kept in Options, so it must outlive them; the callers
// pass the static QClass of the item type.
void SetYQFieldCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.PropsMsg = 306;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

// For display only: an unnamed entry shows the resource text, while CollectionCompareItemID and
// the SQL builders work with the raw, empty name.
QString YQNameOrNotDefined(const QString& Name)
{
    return Name.isEmpty() ? GetResString(3469) : Name;
}

// Ignores case but compares whole names, so "LOC.X" and "loc.x" are the same field, while "X" and
// "LOC.X" are two.
bool YQListHolds(const QStringList& List, const QString& Name)
{
    return List.contains(Name, Qt::CaseInsensitive);
}

// Compares only the table part of each field name, ignoring case: "BH.DEPTH" is found for the
// table "bh". A name without a dot is compared as a whole, and an empty field name matches an
// empty table name.
template <class Item>
bool YQAnyFieldOfTable(const TY_Quarvo& List, const QString& ATableName)
{
    for (int i = 0; i < List.Count(); ++i)
        if (YQ_TableOfField(List.template At<Item>(i)->FieldName())
                .compare(ATableName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

// Looks at the parents of the object, so the answer depends on where it hangs in the tree and can
// differ between two objects of one class.
bool YQ_IsInFrameQueries(const TY_Quarvo& Object)
{
    return Object.HasAsParent(YQFrameQueriesClassID);
}

// Cuts at the first dot: "LOC.X" gives "LOC" and "A.B.C" gives "A". A name without a dot comes
// back whole, and ".X" gives an empty table.
QString YQ_TableOfField(const QString& FieldName)
{
    const qsizetype dot = FieldName.indexOf(QLatin1Char('.'));
    return dot < 0 ? FieldName : FieldName.left(dot);
}

// ---- Visuals -----------------------------------------------------------------------------------

void TYClass_YQVisual::InitProperties()
{
    inherited::InitProperties();
    // A new visual sorts ascending and so takes part in GetOrderBy until its sort type is set to
    // yqvs_NoSort.
    if (InitItems(QItems).Created(3)) SetSortType(yqvs_AscSort);
    SetHelpClassID(10756);
}

QString TYClass_YQVisual::GetUserClassName() const
{
    // ExtendText follows the field name directly, so a blank between the two has to be part of
    // ExtendText itself.
    return FieldName().isEmpty() ? GetResString(3469) : FieldName() + ExtendText();
}

qint32 TYClass_YQVisual::GetImageIndex() const
{
    switch (SortType()) {
    case yqvs_AscSort: return PR_SortASC;
    case yqvs_DescSort: return PR_SortDESC;
    // Reached by yqvs_NoSort and by any value outside the two sort directions.
    default: return PR_Minus;
    }
}

bool TYClass_YQVisual::CollectionCompareItemID(QString& ID)
{
    ID = FieldName();
    return true;
}

void TYClass_YQVisuals::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(6934);
}

void TYClass_YQVisuals::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetYQFieldCollectionOptions(CollectionOptions, TYClass_YQVisual::QClass);
}

QString TYClass_YQVisuals::GetUserClassName() const
{
    return GetResString(1950);
}

qint32 TYClass_YQVisuals::GetImageIndex() const
{
    return PR_Brille;
}

// Neither an empty nor a repeated name is refused here. The builders below leave out the empty
// one, but a repeated name appears in their results as often as it was added. The returned item
// belongs to the collection.
TYClass_YQVisual* TYClass_YQVisuals::AddVisual(const QString& FieldName, const QString& ExtendText,
                                               TYQ_VisualSort SortType)
{
    TYClass_YQVisual* v = AddClassToCollection<TYClass_YQVisual>();
    v->SetFieldName(FieldName);
    v->SetExtendText(ExtendText);
    v->SetSortType(SortType);
    return v;
}

bool TYClass_YQVisuals::HasTable(const QString& ATableName) const
{
    return YQAnyFieldOfTable<TYClass_YQVisual>(*this, ATableName);
}

QString TYClass_YQVisuals::GetFieldList() const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        if (!VisualAt(i)->FieldName().isEmpty()) names.append(VisualAt(i)->FieldName());
    return names.join(QStringLiteral(", "));
}

// Appends without looking at what List already holds, unlike the versions of orders and result
// fields. Run after this one, those add only the names still lacking, and the visuals keep their
// places at the front.
void TYClass_YQVisuals::AddToSelectList(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (!VisualAt(i)->FieldName().isEmpty()) List.append(VisualAt(i)->FieldName());
}

// Collection order is the sort priority. With A ascending, B unsorted and C descending the result
// is "A, C DESC"; ascending needs no suffix, as it is the SQL default.
QString TYClass_YQVisuals::GetOrderBy() const
{
    QStringList items;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQVisual* v = VisualAt(i);
        if (v->FieldName().isEmpty() || v->SortType() == yqvs_NoSort) continue;
        items.append(v->FieldName() + (v->SortType() == yqvs_DescSort ? QStringLiteral(" DESC") : QString()));
    }
    return items.join(QStringLiteral(", "));
}

// The same text limited to fields in AFieldList, for a statement that may sort only by certain
// fields. The names must agree in full apart from case, so "X" in the list does not admit "LOC.X".
QString TYClass_YQVisuals::GetOrderBy(const QStringList& AFieldList) const
{
    QStringList items;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQVisual* v = VisualAt(i);
        if (v->FieldName().isEmpty() || v->SortType() == yqvs_NoSort ||
            !YQListHolds(AFieldList, v->FieldName()))
            continue;
        items.append(v->FieldName() + (v->SortType() == yqvs_DescSort ? QStringLiteral(" DESC") : QString()));
    }
    return items.join(QStringLiteral(", "));
}

// ---- Orders ------------------------------------------------------------------------------------

void TYClass_YQOrder::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    // Both uses are switched on for a new order, so it counts for either until one is turned off.
    if (created.Created(3)) SetUseYOM(true);
    if (created.Created(4)) SetUseDB(true);
    SetHelpClassID(6951);
}

QString TYClass_YQOrder::GetUserClassName() const
{
    return YQNameOrNotDefined(FieldName());
}

qint32 TYClass_YQOrder::GetImageIndex() const
{
    // Anything but yqvo_DescSort shows as ascending, the same rule by which GetOrderBy adds "
    // DESC".
    return SortType() == yqvo_DescSort ? PR_SortDESC : PR_SortASC;
}

bool TYClass_YQOrder::CollectionCompareItemID(QString& ID)
{
    ID = FieldName();
    return true;
}

void TYClass_YQOrders::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQOrders::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetYQFieldCollectionOptions(CollectionOptions, TYClass_YQOrder::QClass);
}

QString TYClass_YQOrders::GetUserClassName() const
{
    return GetResString(3584);
}

qint32 TYClass_YQOrders::GetImageIndex() const
{
    return PR_Order;
}

// Sets just the name; the two use flags come from InitProperties, and the caller changes the sort
// type on the returned item if needed.
TYClass_YQOrder* TYClass_YQOrders::AddOrder(const QString& FieldName)
{
    TYClass_YQOrder* o = AddClassToCollection<TYClass_YQOrder>();
    o->SetFieldName(FieldName);
    return o;
}

// ForYOM chooses which orders count, through UsedFor. If A is used for both sides and B,
// descending, only for the YOM side, true gives "A, B DESC" and false gives "A".
QString TYClass_YQOrders::GetOrderBy(bool ForYOM) const
{
    QStringList items;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQOrder* o = OrderAt(i);
        if (o->FieldName().isEmpty() || !o->UsedFor(ForYOM)) continue;
        items.append(o->FieldName() + (o->SortType() == yqvo_DescSort ? QStringLiteral(" DESC") : QString()));
    }
    return items.join(QStringLiteral(", "));
}

QString TYClass_YQOrders::GetOrderBy(bool ForYOM, const QStringList& AFieldList) const
{
    QStringList items;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQOrder* o = OrderAt(i);
        // All three tests must pass: a name, the asked-for use, and a place in AFieldList. An
        // order on a field outside the list is dropped without notice to the caller.
        if (o->FieldName().isEmpty() || !o->UsedFor(ForYOM) || !YQListHolds(AFieldList, o->FieldName()))
            continue;
        items.append(o->FieldName() + (o->SortType() == yqvo_DescSort ? QStringLiteral(" DESC") : QString()));
    }
    return items.join(QStringLiteral(", "));
}

bool TYClass_YQOrders::HasTable(const QString& ATableName) const
{
    return YQAnyFieldOfTable<TYClass_YQOrder>(*this, ATableName);
}

void TYClass_YQOrders::AddToSelectList(bool ForYOM, QStringList& List) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQOrder* o = OrderAt(i);
        // List is checked as it grows, so a field already selected, or ordered by twice, is
        // entered once, whatever its case. The sort direction does not go into the list.
        if (!o->FieldName().isEmpty() && o->UsedFor(ForYOM) && !YQListHolds(List, o->FieldName()))
            List.append(o->FieldName());
    }
}

// ---- Result fields -----------------------------------------------------------------------------

void TYClass_YQResultField::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(6958);
}

QString TYClass_YQResultField::GetUserClassName() const
{
    return YQNameOrNotDefined(FieldName());
}

qint32 TYClass_YQResultField::GetImageIndex() const
{
    return PR_Parameter;
}

bool TYClass_YQResultField::CollectionCompareItemID(QString& ID)
{
    ID = FieldName();
    return true;
}

void TYClass_YQResultFields::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQResultFields::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetYQFieldCollectionOptions(CollectionOptions, TYClass_YQResultField::QClass);
}

QString TYClass_YQResultFields::GetUserClassName() const
{
    // Within the frame queries the plain name is enough; elsewhere a second resource text follows
    // in brackets.
    if (YQ_IsInFrameQueries(*this)) return GetResString(3036);
    return GetResString(3036) + QStringLiteral(" (") + GetResString(5830) + QLatin1Char(')');
}

qint32 TYClass_YQResultFields::GetImageIndex() const
{
    return PR_Report;
}

TYClass_YQResultField* TYClass_YQResultFields::AddResultField(const QString& FieldName)
{
    TYClass_YQResultField* r = AddClassToCollection<TYClass_YQResultField>();
    r->SetFieldName(FieldName);
    return r;
}

bool TYClass_YQResultFields::HasTable(const QString& ATableName) const
{
    return YQAnyFieldOfTable<TYClass_YQResultField>(*this, ATableName);
}

// Adds result fields to the end of List, skipping those it holds already, so names put there
// earlier keep their position and spelling.
void TYClass_YQResultFields::AddToSelectList(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString f = ResultFieldAt(i)->FieldName();
        if (!f.isEmpty() && !YQListHolds(List, f)) List.append(f);
    }
}

// ---- Template definition -----------------------------------------------------------------------

void TYClass_YQTemplateJoin::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQTemplateJoin::GetUserClassName() const
{
    return GetResString(3473);
}

qint32 TYClass_YQTemplateJoin::GetImageIndex() const
{
    return PR_YDChartSerie;
}

void TYClass_YQTemplateDestFields::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    // These names are given only when the item is created, so a later change to a field name is
    // not overwritten here. The project, location and INVID destination fields get no default in
    // this method.
    if (created.Created(4)) SetDestXCOORDField(QStringLiteral("XCOORD"));
    if (created.Created(5)) SetDestYCOORDField(QStringLiteral("YCOORD"));
    if (created.Created(6)) SetDestOIDField(QStringLiteral("INVID"));
    if (created.Created(7)) SetDestEPSGField(QStringLiteral("EPSG"));
}

QString TYClass_YQTemplateDestFields::GetUserClassName() const
{
    return GetResString(3036);
}

qint32 TYClass_YQTemplateDestFields::GetImageIndex() const
{
    return PR_Parameters;
}

void TYClass_YQTemplateWhereFields::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQTemplateWhereFields::GetUserClassName() const
{
    return GetResString(3474);
}

qint32 TYClass_YQTemplateWhereFields::GetImageIndex() const
{
    return PR_Parameters;
}

void TYClass_YQTemplateDef::InitProperties()
{
    inherited::InitProperties();
    // Distinct is on for a new template definition, and an existing value is left alone.
    if (InitItems(QItems).Created(4)) SetYOMDistinct(true);
}

QString TYClass_YQTemplateDef::GetUserClassName() const
{
    return GetResString(3219);
}

qint32 TYClass_YQTemplateDef::GetImageIndex() const
{
    return PR_Configure;
}

// Both names are needed; one alone counts as not defined. The test is for an empty text, so a name
// of blanks would count as given.
bool TYClass_YQTemplateDef::Dest_PRJIDLOCID_Defined() const
{
    const TYClass_YQTemplateDestFields* d = TemplateDestFields();
    return !d->DestPRJIDField().isEmpty() && !d->DestLOCIDField().isEmpty();
}

// Asks for DestINVIDField, not DestOIDField. The default "INVID" stored in the latter therefore
// does not make this true.
bool TYClass_YQTemplateDef::Dest_INVID_Defined() const
{
    return !TemplateDestFields()->DestINVIDField().isEmpty();
}

// ---- Alternative SQL ---------------------------------------------------------------------------

void TYClass_YQUserSQL::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(7835);
}

QString TYClass_YQUserSQL::GetUserClassName() const
{
    return GetResString(1949);
}

qint32 TYClass_YQUserSQL::GetImageIndex() const
{
    return PR_SQL;
}
