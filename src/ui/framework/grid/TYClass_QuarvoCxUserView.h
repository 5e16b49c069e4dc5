// The stored views of a record grid: how the user arranged a view (column
// order, visibility, widths, grouping, sorting, footer summaries, filter,
// header names and units, user units), as an unnamed default view saved
// automatically and any number of named views, kept as one object tree in
// the user's settings store.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "ui/framework/grid/QuarvoCxGridColumns.h"

class TYClass_QuarvoCxColumns;
class TYClass_QuarvoCxFilter;
class TYClass_QuarvoCxFilters;
class TYClass_QuarvoCxView;
class TYClass_QuarvoCxViews;

enum TQuarvoCxSortOrder : quint8 { ycx_soNone, ycx_soAscending, ycx_soDescending };
// The footer summary kind of a column is the footer's own TQuarvoCxSummaryKind
// (none, sum, min, max, count, average: the stored byte values 0-5).

#define TYClass_QuarvoCxColumn_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(VALUE, 2, TY_PropertyInt32, Int32, ColIndex, SetColIndex, "ColIndex")                                  \
    X(VALUE, 3, TY_PropertyByte, Boolean, Visible, SetVisible, "Visible")                                    \
    X(VALUE, 4, TY_PropertyInt32, Int32, Width, SetWidth, "Width")                                           \
    X(VALUE, 5, TY_PropertyInt32, Int32, GroupIndex, SetGroupIndex, "GroupIndex")                            \
    X(ENUM, 6, TY_PropertyByte, TQuarvoCxSortOrder, SortOrder, SetSortOrder, "SortOrder")                    \
    X(VALUE, 7, TY_PropertyInt32, Int32, SortIndex, SetSortIndex, "SortIndex")                               \
    X(ENUM, 8, TY_PropertyByte, TQuarvoCxSummaryKind, FooterSummaryKind, SetFooterSummaryKind,               \
      "FooterSummaryKind")                                                                                   \
    X(VALUE, 9, TY_PropertyString, String, UserEditUnitSymbol, SetUserEditUnitSymbol, "UserEditUnitSymbol")  \
    X(VALUE, 10, TY_PropertyByte, Byte, UserEditUnitDecimals, SetUserEditUnitDecimals, "UserEditUnitDecimals")

// One column of a stored view; Width -1 keeps the present width.
class TYClass_QuarvoCxColumn : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCxColumn, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxColumn)
    void InitProperties() override;
    TY_Variant GetSortValue() const override { return TY_Variant::Int32(ColIndex()); }
};

#define TYClass_QuarvoCxColumns_ITEMS(X) X(COLLECTION, TYClass_QuarvoCxColumn, "")
// Kept sorted by ColIndex.
class TYClass_QuarvoCxColumns : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCxColumns, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxColumns)
    void InitProperties() override;
    TYClass_QuarvoCxColumn* Column(int Index) const;
    TYClass_QuarvoCxColumn* FindColumn(const QString& AFieldName) const;
    // A new column at its place by ColIndex.
    TYClass_QuarvoCxColumn* AddColumn(const QString& AFieldName, qint32 AColIndex);
};

// FilterHex: "Hex:" and the hexadecimal form of the criteria (our own
// UTF-8 JSON form); FilterText: the caption of the filter.
#define TYClass_QuarvoCxFilter_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, FilterHex, SetFilterHex, "FilterHex")                             \
    X(VALUE, 2, TY_PropertyString, String, FilterText, SetFilterText, "FilterText")

class TYClass_QuarvoCxFilter : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCxFilter, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxFilter)
    void InitProperties() override;
};

#define TYClass_QuarvoCxFilters_ITEMS(X) X(COLLECTION, TYClass_QuarvoCxFilter, "")
class TYClass_QuarvoCxFilters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCxFilters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxFilters)
    void InitProperties() override;
    TYClass_QuarvoCxFilter* Filter(int Index) const;
    TYClass_QuarvoCxFilter* AddFilter();
};

#define TYClass_QuarvoCxView_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, ViewName, SetViewName, "ViewName")                                \
    X(CHILD, 2, TYClass_QuarvoCxColumns, Columns, "Columns")                                                 \
    X(CHILD, 3, TYClass_QuarvoCxFilter, Filter, "Filter")                                                    \
    X(VALUE, 4, TY_PropertyByte, Boolean, FilterActive, SetFilterActive, "FilterActive")                     \
    X(CHILD, 5, TYClass_QuarvoCxFilters, MRUFilters, "MRUFilters")                                           \
    X(VALUE, 6, TY_PropertyByte, Boolean, FooterVisible, SetFooterVisible, "FooterVisible")                  \
    X(VALUE, 7, TY_PropertyByte, Boolean, GroupByBoxVisible, SetGroupByBoxVisible, "GroupByBoxVisible")      \
    X(VALUE, 8, TY_PropertyByte, Boolean, ShortNamesInHeader, SetShortNamesInHeader, "ShortNamesInHeader")   \
    X(VALUE, 9, TY_PropertyByte, Boolean, FieldUnitsInHeader, SetFieldUnitsInHeader, "FieldUnitsInHeader")

// One stored view; the one with an empty name is the default view.
class TYClass_QuarvoCxView : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCxView, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxView)
    void InitProperties() override;
    TY_Variant GetSortValue() const override { return TY_Variant(ViewName()); }
    bool IsAutoSaveUserView() const { return ViewName().isEmpty(); }
    // "<User defined view>" for the default view, else the name.
    QString GUIViewName() const;
    QString HeaderNamesMenuCaption() const;
    QString HeaderUnitsMenuCaption() const;
    // Every property to its default; the name and both header settings stay.
    void Reset();
};

#define TYClass_QuarvoCxViews_ITEMS(X) X(COLLECTION, TYClass_QuarvoCxView, "")
class TYClass_QuarvoCxViews : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCxViews, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxViews)
    void InitProperties() override;
    TYClass_QuarvoCxView* View(int Index) const;
    // The GUIViewName of every named view, the default view only when asked,
    // each with its view.
    void GetViewNames(QList<QPair<QString, TYClass_QuarvoCxView*>>& AList, bool AAddAutoSaveUserView) const;
};

#define TYClass_QuarvoCxUserView_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, RelationName, SetRelationName, "RelationName")                    \
    X(CHILD, 2, TYClass_QuarvoCxViews, Views, "Views")                                                       \
    X(VALUE, 3, TY_PropertyString, String, LastView, SetLastView, "LastView")

// The stored views of one grid view. LastView names the current view (empty:
// the default view). Stream "Quarvo-QuarvoCxUserView" 1.0.
class TYClass_QuarvoCxUserView : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_QuarvoCxUserView, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCxUserView)
    void InitProperties() override;
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // The view with an empty name, created when missing.
    TYClass_QuarvoCxView* DefaultViewNeeded();
    // The view LastView names, else the default view.
    TYClass_QuarvoCxView* ViewNeeded();
    // The default view for an empty name, else the view of that name
    // (ignoring case), created when missing.
    TYClass_QuarvoCxView* ViewNeeded(const QString& AViewName);
    TYClass_QuarvoCxView* FindView(const QString& AViewName) const;
    void DeleteView(const QString& AViewName);
};

// The comparisons of a column's custom filter; Like and NotLike take "%"
// for any series and "_" for any single character.
enum class TQuarvoCxFilterOperator : quint8 {
    Equal = 1,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Like,
    NotLike,
    Blank,
    NotBlank
};
struct TQuarvoCxCustomCondition {
    TQuarvoCxFilterOperator Operator = TQuarvoCxFilterOperator::Equal;
    QString Value;
    bool operator==(const TQuarvoCxCustomCondition&) const = default;
};
// One or two comparisons, joined by AND or by OR.
struct TQuarvoCxCustomFilter {
    QList<TQuarvoCxCustomCondition> Conditions;
    bool Or = false;
    bool IsEmpty() const { return Conditions.isEmpty(); }
    bool operator==(const TQuarvoCxCustomFilter&) const = default;
};

// The filter conditions by field name: the values a column may show, a
// relative date period (its number, 0 for none), or a custom filter.
struct TQuarvoCxFilterCondition {
    QString Field;
    QStringList Values;
    quint8 Period = 0;
    TQuarvoCxCustomFilter Custom;
};
using TQuarvoCxFilterConditions = QList<TQuarvoCxFilterCondition>;
// Our own stored filter form: "Hex:" and the hexadecimal UTF-8 JSON
// {"conditions":[{"field":..,"values":[..]}, {"field":..,"period":n} or
// {"field":..,"custom":{"or":b,"items":[{"op":n,"value":..}]}}]};
// empty for no conditions.
QString QuarvoCxFilterForm(const TQuarvoCxFilterConditions& AConditions);
// False, with nothing read, for any other text: the form of another grid
// component, damaged hex or JSON, a member of the wrong type.
bool ReadQuarvoCxFilterForm(const QString& AHex, TQuarvoCxFilterConditions& AConditions);

// Binds the stored-view classes to their IDs of the class table; a class
// already registered is left as it is.
void RegisterQuarvoGridClasses();
// Adds RegisterQuarvoGridClasses to the core group of the start-up (once).
void AddQuarvoGridClassRegistration();
