/*
 * Keeps a grid's stored layouts as a tree of objects and turns filter conditions into text and
 * back. A user view holds a collection of views, and each view has its columns, one filter and a
 * collection of further filters. Views are found by name, and the empty name stands for the
 * default view; lookup, creation and deletion rest on that rule. The accessors by index return
 * null for a bad index or an item of another class. The filter writer and reader do not touch the
 * tree and must change together, as one reads what the other writes.
 */
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_QuarvoCxColumn)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxColumn)
QUARVO_CLASS_IMPL(TYClass_QuarvoCxColumns)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxColumns)
QUARVO_CLASS_IMPL(TYClass_QuarvoCxFilter)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxFilter)
QUARVO_CLASS_IMPL(TYClass_QuarvoCxFilters)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxFilters)
QUARVO_CLASS_IMPL(TYClass_QuarvoCxView)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxView)
QUARVO_CLASS_IMPL(TYClass_QuarvoCxViews)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxViews)
QUARVO_CLASS_IMPL(TYClass_QuarvoCxUserView)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCxUserView)

namespace {

QString CapitalizedResString(quint32 AResourceID)
{
    QString text = GetResString(AResourceID);
    // Indexing the first character needs a text that is not empty.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

namespace {

const QString FilterHexPrefix = QStringLiteral("Hex:");

}  // namespace

// Writes one kind of criterion for each condition: a period other than 0 wins over a custom
// filter, and that wins over the value list. A condition with none of them gets an empty "values"
// array, which the reader accepts. The JSON starts with a brace and a quote, so the text starts
// with "Hex:7B22".
QString QuarvoCxFilterForm(const TQuarvoCxFilterConditions& AConditions)
{
    if (AConditions.isEmpty()) return QString();
    QJsonArray conditions;
    for (const TQuarvoCxFilterCondition& c : AConditions) {
        QJsonObject condition;
        condition.insert(QStringLiteral("field"), c.Field);
        if (c.Period != 0) {
            condition.insert(QStringLiteral("period"), int(c.Period));
        } else if (!c.Custom.IsEmpty()) {
            QJsonArray items;
            for (const TQuarvoCxCustomCondition& item : c.Custom.Conditions) {
                QJsonObject entry;
                entry.insert(QStringLiteral("op"), int(item.Operator));
                entry.insert(QStringLiteral("value"), item.Value);
                items.append(entry);
            }
            QJsonObject custom;
            custom.insert(QStringLiteral("or"), c.Custom.Or);
            custom.insert(QStringLiteral("items"), items);
            condition.insert(QStringLiteral("custom"), custom);
        } else
            condition.insert(QStringLiteral("values"), QJsonArray::fromStringList(c.Values));
        conditions.append(condition);
    }
    QJsonObject root;
    root.insert(QStringLiteral("conditions"), conditions);
    return FilterHexPrefix +
           QString::fromLatin1(QJsonDocument(root).toJson(QJsonDocument::Compact).toHex().toUpper());
}

// Checks the text from the outside in: prefix, hex digits, JSON, then each condition. An empty
// text, which the writer gives for no conditions, also returns false with the list cleared, so a
// caller has to tell that case apart itself.
bool ReadQuarvoCxFilterForm(const QString& AHex, TQuarvoCxFilterConditions& AConditions)
{
    AConditions.clear();
    if (!AHex.startsWith(FilterHexPrefix)) return false;
    const QString hex = AHex.mid(FilterHexPrefix.size());
    // Two digits make one byte, so an odd count means that a digit was lost.
    if (hex.size() % 2 != 0) return false;
    for (QChar c : hex) {
        const char16_t u = c.unicode();
        // QByteArray::fromHex skips characters that are not hex digits, so damaged text would
        // decode to shifted bytes instead of failing.
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromHex(hex.toLatin1()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    const QJsonValue conditions = document.object().value(QStringLiteral("conditions"));
    if (!conditions.isArray()) return false;
    // Conditions are gathered here and handed over only at the end, so a bad third condition does
    // not leave the first two in the caller's list.
    TQuarvoCxFilterConditions read;
    for (const QJsonValue& item : conditions.toArray()) {
        const QJsonValue field = item.toObject().value(QStringLiteral("field"));
        const QJsonValue values = item.toObject().value(QStringLiteral("values"));
        const QJsonValue period = item.toObject().value(QStringLiteral("period"));
        const QJsonValue custom = item.toObject().value(QStringLiteral("custom"));
        if (!item.isObject() || !field.isString()) return false;
        TQuarvoCxFilterCondition condition;
        condition.Field = field.toString();
        // The kinds are tried in the writer's order of precedence: period, custom, values.
        if (period.isDouble()) {
            // The periods a date filter offers: 1 to 10.
            const double p = period.toDouble();
            // JSON numbers arrive as double, so whole numbers are checked before the cast: 3
            // passes, while 0, 2.5 and 11 are refused.
            if (p < 1 || p > 10 || p != std::floor(p)) return false;
            condition.Period = quint8(p);
        } else if (custom.isObject()) {
            const QJsonValue joinOr = custom.toObject().value(QStringLiteral("or"));
            const QJsonValue items = custom.toObject().value(QStringLiteral("items"));
            // One or two comparisons, as the dialog makes them.
            if (!joinOr.isBool() || !items.isArray() || items.toArray().isEmpty() ||
                items.toArray().size() > 2)
                return false;
            condition.Custom.Or = joinOr.toBool();
            for (const QJsonValue& entry : items.toArray()) {
                const QJsonValue op = entry.toObject().value(QStringLiteral("op"));
                const QJsonValue value = entry.toObject().value(QStringLiteral("value"));
                // The value must be a string even for Blank and NotBlank, because the writer
                // stores one for every operator.
                if (!entry.isObject() || !op.isDouble() || !value.isString()) return false;
                const double o = op.toDouble();
                // The range ends at NotBlank, which is 10. An operator added after it needs this
                // bound moved, or its filters will not be read back.
                if (o < 1 || o > double(TQuarvoCxFilterOperator::NotBlank) || o != std::floor(o))
                    return false;
                condition.Custom.Conditions.append({TQuarvoCxFilterOperator(int(o)), value.toString()});
            }
        } else if (values.isArray()) {
            for (const QJsonValue& value : values.toArray()) {
                if (!value.isString()) return false;
                condition.Values << value.toString();
            }
        } else {
            // A condition that has none of the three kinds in the expected type makes the whole
            // text invalid.
            return false;
        }
        read.append(condition);
    }
    AConditions = read;
    return true;
}

// The numbers passed to Created are the item numbers of the class's ITEMS list, here 3 for
// Visible, 4 for Width, 5 for GroupIndex and 7 for SortIndex. A default is set only for an item
// that was just created, so the numbers here and in the list must stay in step.
void TYClass_QuarvoCxColumn::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SetVisible(true);
    if (created.Created(4)) SetWidth(-1);
    if (created.Created(5)) SetGroupIndex(-1);
    if (created.Created(7)) SetSortIndex(-1);
}

void TYClass_QuarvoCxColumns::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_QuarvoCxColumn* TYClass_QuarvoCxColumns::Column(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_QuarvoCxColumn*>(AtQuarvo(Index)) : nullptr;
}

TYClass_QuarvoCxColumn* TYClass_QuarvoCxColumns::FindColumn(const QString& AFieldName) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_QuarvoCxColumn* column = Column(i);
            column && column->FieldName().compare(AFieldName, Qt::CaseInsensitive) == 0)
            return column;
    return nullptr;
}

// Walks back from the end past the columns with a larger ColIndex, which keeps the collection
// sorted. With 0, 2, 5 stored, a new 2 passes only the 5 and lands at position 2, behind the equal
// one. An item that is not a column stops the walk.
TYClass_QuarvoCxColumn* TYClass_QuarvoCxColumns::AddColumn(const QString& AFieldName, qint32 AColIndex)
{
    QuarvoPtr<TYClass_QuarvoCxColumn> column = TY_Quarvo::CreateRuntime<TYClass_QuarvoCxColumn>(this);
    column->SetFieldName(AFieldName);
    column->SetColIndex(AColIndex);
    int at = Count();
    while (at > 0 && Column(at - 1) && Column(at - 1)->ColIndex() > AColIndex)
        --at;
    // The collection takes over the column through release; the returned pointer does not own it.
    return static_cast<TYClass_QuarvoCxColumn*>(AtInsert(at, QuarvoPtr<TY_Object>(column.release())));
}

void TYClass_QuarvoCxFilter::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoCxFilters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_QuarvoCxFilter* TYClass_QuarvoCxFilters::Filter(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_QuarvoCxFilter*>(AtQuarvo(Index)) : nullptr;
}

TYClass_QuarvoCxFilter* TYClass_QuarvoCxFilters::AddFilter()
{
    return Insert(TY_Quarvo::CreateRuntime<TYClass_QuarvoCxFilter>(this));
}

void TYClass_QuarvoCxView::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(9)) SetFieldUnitsInHeader(true);
}

QString TYClass_QuarvoCxView::GUIViewName() const
{
    if (IsAutoSaveUserView()) return QStringLiteral("<") + GetResString(8808) + QStringLiteral(">");
    return ViewName();
}

// The caption depends on the present setting, so it has to be fetched again after the setting
// changes. HeaderUnitsMenuCaption works the same way.
QString TYClass_QuarvoCxView::HeaderNamesMenuCaption() const
{
    return CapitalizedResString(ShortNamesInHeader() ? 6301 : 6312);
}

QString TYClass_QuarvoCxView::HeaderUnitsMenuCaption() const
{
    return CapitalizedResString(FieldUnitsInHeader() ? 5291 : 5290);
}

// The three values are read before ResetProperties and written back after it. The name matters
// most: a view with an empty name counts as the default view.
void TYClass_QuarvoCxView::Reset()
{
    const QString name = ViewName();
    const bool shortNames = ShortNamesInHeader();
    const bool units = FieldUnitsInHeader();
    ResetProperties();
    SetViewName(name);
    SetShortNamesInHeader(shortNames);
    SetFieldUnitsInHeader(units);
}

void TYClass_QuarvoCxViews::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_QuarvoCxView* TYClass_QuarvoCxViews::View(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_QuarvoCxView*>(AtQuarvo(Index)) : nullptr;
}

// Replaces what the list held. The view pointers still belong to this collection, so the list is
// good only while the views exist.
void TYClass_QuarvoCxViews::GetViewNames(QList<QPair<QString, TYClass_QuarvoCxView*>>& AList,
                                         bool AAddAutoSaveUserView) const
{
    AList.clear();
    for (int i = 0; i < Count(); ++i) {
        TYClass_QuarvoCxView* view = View(i);
        if (!view || (view->IsAutoSaveUserView() && !AAddAutoSaveUserView)) continue;
        AList.append({view->GUIViewName(), view});
    }
}

void TYClass_QuarvoCxUserView::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoCxUserView::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-QuarvoCxUserView");
}

// An empty name finds the default view, as its own name is empty. The first match is returned, or
// null when there is none.
TYClass_QuarvoCxView* TYClass_QuarvoCxUserView::FindView(const QString& AViewName) const
{
    TYClass_QuarvoCxViews* views = Views();
    for (int i = 0; views && i < views->Count(); ++i)
        if (TYClass_QuarvoCxView* view = views->View(i);
            view && view->ViewName().compare(AViewName, Qt::CaseInsensitive) == 0)
            return view;
    return nullptr;
}

TYClass_QuarvoCxView* TYClass_QuarvoCxUserView::DefaultViewNeeded()
{
    if (TYClass_QuarvoCxView* view = FindView(QString())) return view;
    // No name is set on the new view, since an empty one is what marks it as the default.
    return Views()->Insert(TY_Quarvo::CreateRuntime<TYClass_QuarvoCxView>(Views()));
}

// The default view is created even when LastView finds a named one. If LastView names a view that
// is gone, the default view is returned and LastView keeps the old name.
TYClass_QuarvoCxView* TYClass_QuarvoCxUserView::ViewNeeded()
{
    TYClass_QuarvoCxView* fallback = DefaultViewNeeded();
    if (TYClass_QuarvoCxView* view = LastView().isEmpty() ? nullptr : FindView(LastView())) return view;
    return fallback;
}

// Unlike the form without a name, this one leaves LastView out of account and does not create the
// default view along with a named one.
TYClass_QuarvoCxView* TYClass_QuarvoCxUserView::ViewNeeded(const QString& AViewName)
{
    if (AViewName.isEmpty()) return DefaultViewNeeded();
    if (TYClass_QuarvoCxView* view = FindView(AViewName)) return view;
    TYClass_QuarvoCxView* view = Views()->Insert(TY_Quarvo::CreateRuntime<TYClass_QuarvoCxView>(Views()));
    view->SetViewName(AViewName);
    return view;
}

// An unknown name does nothing, while an empty one matches the default view. LastView is not
// changed here; if it named the deleted view, ViewNeeded falls back to the default view.
void TYClass_QuarvoCxUserView::DeleteView(const QString& AViewName)
{
    if (TYClass_QuarvoCxView* view = FindView(AViewName)) Views()->FreeI(view);
}

// Covers the same seven classes as the QUARVO_CLASS_IMPL lines above; a class added to the tree
// needs an entry in both places.
void RegisterQuarvoGridClasses()
{
    EnsureQuarvoTableClass<TYClass_QuarvoCxColumn>();
    EnsureQuarvoTableClass<TYClass_QuarvoCxColumns>();
    EnsureQuarvoTableClass<TYClass_QuarvoCxView>();
    EnsureQuarvoTableClass<TYClass_QuarvoCxFilter>();
    EnsureQuarvoTableClass<TYClass_QuarvoCxFilters>();
    EnsureQuarvoTableClass<TYClass_QuarvoCxViews>();
    EnsureQuarvoTableClass<TYClass_QuarvoCxUserView>();
}

// Passes on only the function's address; no class is bound by this call itself.
void AddQuarvoGridClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGridClasses);
}
