// The smaller parts of a single query: visual fields, orders, result fields,
// the template definition of a user template and the alternative SQL
// command. Each renders the select-list and ORDER BY pieces the statement
// builders need; field names are table name, a point and field name.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

// True when Object lies below the data queries of a graphic object frame.
bool YQ_IsInFrameQueries(const TY_Quarvo& Object);
// The table of a field name: its text before the first ".".
QString YQ_TableOfField(const QString& FieldName);

// The two sort enums number their directions differently: ascending is 1 for a visual but 0 for an
// order, and 1 means descending there. Convert by name, not by casting the number. An order has no
// unsorted value, so a field that must not sort can only be expressed as a visual.
enum TYQ_VisualSort : quint8 { yqvs_NoSort = 0, yqvs_AscSort = 1, yqvs_DescSort = 2 };
enum TYQ_OrderSort : quint8 { yqvo_AscSort = 0, yqvo_DescSort = 1 };

// Each row names the value type, the getter, the setter and the stored name of one item, and
// QUARVO_ITEMS in the class body takes up the list. Callers use the names given here directly, so
// renaming one breaks them. The numbers are unique within a list; a new item needs a number of its
// own.
#define TYClass_YQVisual_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(VALUE, 2, TY_PropertyString, String, ExtendText, SetExtendText, "ExtendText")                          \
    X(ENUM, 3, TY_PropertyByte, TYQ_VisualSort, SortType, SetSortType, "SortType")

class TYClass_YQVisual : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQVisual, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQVisual)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    // ID is a reference to a non-const string, so an implementation is able to change the caller's
    // text as well as compare it. Pass a copy where the original is still needed.
    bool CollectionCompareItemID(QString& ID) override;
    // Every class in this header reports the same number, so a receiver that looks only at the
    // message learns that some part of a query has changed, but not which kind of part.
    quint16 GetClassChangeMsg() const override { return 306; }
};

#define TYClass_YQVisuals_ITEMS(X) X(COLLECTION, TYClass_YQVisual, "")

class TYClass_YQVisuals : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQVisuals, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQVisuals)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQVisual* VisualAt(int Index) const { return At<TYClass_YQVisual>(Index); }
    // A call without SortType passes ascending, although yqvs_NoSort is the zero value of the
    // enum. Pass yqvs_NoSort explicitly for a field that is to be shown but not sorted by.
    TYClass_YQVisual* AddVisual(const QString& FieldName = {}, const QString& ExtendText = {},
                                TYQ_VisualSort SortType = yqvs_AscSort);
    bool HasTable(const QString& ATableName) const;
    QString GetFieldList() const;
    // Duplicates included.
    void AddToSelectList(QStringList& List) const;
    QString GetOrderBy() const;
    // Only the visuals whose field AFieldList holds (ignoring case).
    QString GetOrderBy(const QStringList& AFieldList) const;
};

#define TYClass_YQOrder_ITEMS(X)                                                                             \
    X(VALUE, 1, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(ENUM, 2, TY_PropertyByte, TYQ_OrderSort, SortType, SetSortType, "SortType")                            \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseYOM, SetUseYOM, "UseYOM")                                       \
    X(VALUE, 4, TY_PropertyByte, Boolean, UseDB, SetUseDB, "UseDB")

class TYClass_YQOrder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQOrder, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQOrder)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    bool CollectionCompareItemID(QString& ID) override;
    quint16 GetClassChangeMsg() const override { return 306; }

    // The two flags are independent, so one order can serve both sides, one side or neither. With
    // UseYOM set and UseDB clear, UsedFor(true) is true and UsedFor(false) is false. The frame
    // query asks with false and so takes the database side.
    bool UsedFor(bool ForYOM) const { return ForYOM ? UseYOM() : UseDB(); }
};

#define TYClass_YQOrders_ITEMS(X) X(COLLECTION, TYClass_YQOrder, "")

class TYClass_YQOrders : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQOrders, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQOrders)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQOrder* OrderAt(int Index) const { return At<TYClass_YQOrder>(Index); }
    TYClass_YQOrder* AddOrder(const QString& FieldName = {});
    QString GetOrderBy(bool ForYOM) const;
    // Returns the sort terms alone. CurrentFrameResultNeeded puts ORDER BY in front itself and
    // joins the terms of the visuals behind these with a comma. It must return an empty string
    // when nothing sorts, since any other text makes the caller write the clause.
    QString GetOrderBy(bool ForYOM, const QStringList& AFieldList) const;
    bool HasTable(const QString& ATableName) const;
    // Only fields List does not hold yet (ignoring case).
    void AddToSelectList(bool ForYOM, QStringList& List) const;
};

#define TYClass_YQResultField_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")

class TYClass_YQResultField : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQResultField, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQResultField)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    bool CollectionCompareItemID(QString& ID) override;
    quint16 GetClassChangeMsg() const override { return 306; }
};

#define TYClass_YQResultFields_ITEMS(X) X(COLLECTION, TYClass_YQResultField, "")

class TYClass_YQResultFields : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQResultFields, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQResultFields)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQResultField* ResultFieldAt(int Index) const { return At<TYClass_YQResultField>(Index); }
    TYClass_YQResultField* AddResultField(const QString& FieldName);
    bool HasTable(const QString& ATableName) const;
    // CurrentFrameResultNeeded uses these fields only when the portal named none, and calls this
    // only when the collection has entries. With an empty collection the field list of the caller
    // applies instead.
    void AddToSelectList(QStringList& List) const;
};

// This text goes into the statement directly behind FROM, so it may hold a whole join expression
// and not just a table name. For a measurement request it is set to the single measurement table;
// it has to name the same tables as the table list of the query, because the select list is
// checked against that list.
#define TYClass_YQTemplateJoin_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, From, SetFrom, "From")

class TYClass_YQTemplateJoin : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQTemplateJoin, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQTemplateJoin)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
};

// Each value is a full name with table, point and field, or empty when the template has no such
// column. The frame query writes the name into its WHERE condition, and later looks for the same
// column in the result, where a colon stands in place of the point.
#define TYClass_YQTemplateDestFields_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, DestPRJIDField, SetDestPRJIDField, "DestPRJIDField")              \
    X(VALUE, 2, TY_PropertyString, String, DestLOCIDField, SetDestLOCIDField, "DestLOCIDField")              \
    X(VALUE, 3, TY_PropertyString, String, DestINVIDField, SetDestINVIDField, "DestINVIDField")              \
    X(VALUE, 4, TY_PropertyString, String, DestXCOORDField, SetDestXCOORDField, "DestXCOORDField")           \
    X(VALUE, 5, TY_PropertyString, String, DestYCOORDField, SetDestYCOORDField, "DestYCOORDField")           \
    X(VALUE, 6, TY_PropertyString, String, DestOIDField, SetDestOIDField, "DestOIDField")                    \
    X(VALUE, 7, TY_PropertyString, String, DestEPSGField, SetDestEPSGField, "DestEPSGField")                 \
    X(VALUE, 8, TY_PropertyString, String, DestWKTField, SetDestWKTField, "DestWKTField")

// For a location the frame query needs the PRJID and the LOCID field together; one alone is not
// used. Other object types, and locations without that pair, are matched through the INVID field.
// If that is empty too, the statement gets no condition on the frame object.
class TYClass_YQTemplateDestFields : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQTemplateDestFields, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQTemplateDestFields)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
};

#define TYClass_YQTemplateWhereFields_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, WherePRJIDField, SetWherePRJIDField, "WherePRJIDField")           \
    X(VALUE, 2, TY_PropertyString, String, WhereLOCIDField, SetWhereLOCIDField, "WhereLOCIDField")           \
    X(VALUE, 3, TY_PropertyString, String, WhereINVIDField, SetWhereINVIDField, "WhereINVIDField")

class TYClass_YQTemplateWhereFields : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQTemplateWhereFields, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQTemplateWhereFields)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
};

// CHILD rows name no setter: a child is reached through its getter and changed in place, as in
// TemplateJoin()->SetFrom, or overwritten through AssignClass. Code that holds the definition
// therefore never swaps the child pointers through this interface.
#define TYClass_YQTemplateDef_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_YQTemplateJoin, TemplateJoin, "TemplateJoin")                                        \
    X(CHILD, 2, TYClass_YQTemplateDestFields, TemplateDestFields, "TemplateDestFields")                      \
    X(CHILD, 3, TYClass_YQTemplateWhereFields, TemplateWhereFields, "TemplateWhereFields")                   \
    X(VALUE, 4, TY_PropertyByte, Boolean, YOMDistinct, SetYOMDistinct, "YOMDistinct")                        \
    X(VALUE, 5, TY_PropertyByte, Boolean, IgnoreSQLError, SetIgnoreSQLError, "IgnoreSQLError")

class TYClass_YQTemplateDef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQTemplateDef, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQTemplateDef)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    // Worked out from the object's place in the tree at each call and not stored, so the answer
    // can change when the definition is copied or moved under another parent.
    bool IsInGraphic() const { return YQ_IsInFrameQueries(*this); }
    bool Dest_PRJIDLOCID_Defined() const;
    bool Dest_INVID_Defined() const;
    // Locations name PRJ_ID and LOCID columns, measuring points the INVID column.
    bool Dest_Fields_Defined() const { return Dest_PRJIDLOCID_Defined() || Dest_INVID_Defined(); }
};

#define TYClass_YQUserSQL_ITEMS(X) X(VALUE, 1, TY_PropertyString, String, SQL, SetSQL, "SQL")

// The command is one text without lists of tables or fields. The frame query therefore learns the
// columns of such a query only by reading its result, and finds the project column there by name.
class TYClass_YQUserSQL : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQUserSQL, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQUserSQL)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 306; }
};
