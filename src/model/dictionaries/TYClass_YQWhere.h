// The where clause of a single query: an outer list of branches, each an
// inner list of conditions on qualified fields, rendered as the SQL text
// after WHERE. A database dictionary's registration keeps one as the filter
// of the rows it reads, which is why the clause lives beside the
// dictionaries; the queries use it from here.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>
#include <QVariant>

// What the owner of a where clause (the single query) tells it: whether the
// inner lists join with OR and the outer with AND. A clause without such an
// owner joins inner with AND, outer with OR.
class IQuarvoQueryAndTree {
public:
    static constexpr const char* IID = "2F7A0C54-8E1B-4D63-B9A2-51C0E7D4F318";
    virtual bool AndTree() const = 0;

protected:
    ~IQuarvoQueryAndTree() = default;
};

// Bit i for the option of ordinal i.
enum TYQ_QueryBuildSQLOption : quint8 {
    qbusqlo_GIS = 0,
    qbusqlo_Preview = 1,
    qbusqlo_Execute = 2,
    qbusqlo_NoDistinct = 3,
};
using TYQ_QueryBuildSQLOptions = quint32;
constexpr TYQ_QueryBuildSQLOptions QueryBuildSQLOption(TYQ_QueryBuildSQLOption o)
{
    return TYQ_QueryBuildSQLOptions(1) << o;
}

#define TYClass_YQAnd_ITEMS(X)                                                                               \
    X(VALUE, 1, TY_PropertyString, String, FieldName, SetFieldName, "FieldName")                             \
    X(VALUE, 2, TY_PropertyString, String, Condition, SetCondition, "Condition")                             \
    X(VALUE, 3, TY_PropertyString, String, DefaultValue, SetDefaultValue, "DefaultValue")                    \
    X(VALUE, 4, TY_PropertyByte, Boolean, ParamRequired, SetParamRequired, "ParamRequired")                  \
    X(VALUE, 5, TY_PropertyString, String, LastParamValue, SetLastParamValue, "LastParamValue")              \
    X(VALUE, 6, TY_PropertyString, String, LastOperator, SetLastOperator, "LastOperator")                    \
    X(VALUE, 7, TY_PropertyByte, Boolean, AddDistanceValue, SetAddDistanceValue, "AddDistanceValue")         \
    X(VALUE, 8, TY_PropertyReal, Real, DistanceValue, SetDistanceValue, "DistanceValue")

// One condition: a qualified field and the text that follows it in SQL.
class TYClass_YQAnd : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQAnd, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQAnd)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    bool CollectionCompareItemID(QString& ID) override;
    quint16 GetClassChangeMsg() const override { return 306; }

    bool IsDefined() const;
    bool IsParam() const;
    bool UseInWhere() const;
    bool UseExtendedSyntax() const;
    // The quoted codes of the condition: the last bracketed list, else the
    // text between the last two single quotes.
    void GetCodeList(QStringList& List) const;
    // S comes already formatted for SQL.
    void SetFinalConditionParam(const QString& S);
    void SetFinalOperatorParam(const QString& S);

    QString RuntimeParam;
    QString FinalCondition;
    QString FinalOperator;
    // The parameter's value typed for its field (text, integer, real, date,
    // time stamp) beside FinalCondition, which shows it as a literal: what a
    // run binds. Invalid for a list, and once FinalCondition is set from a
    // literal alone (SetFinalConditionParam).
    QVariant FinalValue;

    bool AndTree() const;
};

#define TYClass_YQAnds_ITEMS(X) X(COLLECTION, TYClass_YQAnd, "")

class TYClass_YQAnds : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQAnds, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQAnds)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQAnd* AndAt(int Index) const { return At<TYClass_YQAnd>(Index); }
};

#define TYClass_YQOr_ITEMS(X) X(CHILD, 1, TYClass_YQAnds, Ands, "Ands")

// One branch.
class TYClass_YQOr : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQOr, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQOr)
    void InitProperties() override;
    QString GetUserClassName() const override;
    bool CollectionCompareItemID(QString& ID) override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQAnd* AddAnd();
    TYClass_YQAnd* AddAnd(const QString& FieldName, const QString& Condition, bool Required);
    bool UseExtendedSyntax() const;
};

#define TYClass_YQWhere_ITEMS(X) X(COLLECTION, TYClass_YQOr, "")

class TYClass_YQWhere : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YQWhere, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YQWhere)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 306; }

    TYClass_YQOr* OrAt(int Index) const { return At<TYClass_YQOr>(Index); }
    TYClass_YQOr* AddOr();
    // Completes the conditions without parameter; true when a parameter
    // condition has no final condition.
    bool CheckFinalConditions();
    bool HasParams() const;
    bool HasEmptyParams() const;
    void ClearParams();
    bool HasTable(const QString& ATableName) const;
    bool UseExtendedSyntax() const;
    QString GetFieldList() const;
    void AddToSelectList(QStringList& List) const;
    // The text after WHERE (without the word); empty when nothing applies.
    QString GetWhereClausel(TYQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const;

    bool AndTree() const;
};
