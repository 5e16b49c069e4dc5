// The object queries the system builds itself: the query behind a node of the
// object manager, "All objects" and the object-type queries, the measuring
// points of an INV type, the locations created today, the locations of a
// layer-query result and the virtual project of a customer schema. Every
// comparison value is written as a literal of the condition language, so that
// the where clause binds it when the query runs.
#include "model/queries/object/TYClass_YQQuery.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "model/queries/object/TYQ_SQLFragment.h"

namespace {

// Joins the operator and the quoted literal without a space, so BOH gives ='BOH'. Quotes inside
// the value are left to DefaultLiteral, which keeps them part of the data.
QString YQStdEqualsText(const QString& Value)
{
    return QStringLiteral("=") + TYQ_SQLFragment::DefaultLiteral(Value);
}

// Builds the name of the location register of a table set: QUARVO gives QUARVO_LOC_LOCREG.
QString YQStdLocReg(const QString& Prefix)
{
    return Prefix + QStringLiteral("_LOC_") + QStringLiteral("LOCREG");
}

// Appends to the single queries already there and does not clear them, so calling two Init methods
// in a row leaves two parts. The returned pointer refers to an element of the query's collection
// and is invalid once that collection is freed.
TYClass_YQSingleQuery* YQStdAddTemplate(TYClass_YQQuery& Query)
{
    TYClass_YQSingleQuery* q = Query.SingleQueries()->AddQuery();
    q->SetQueryType(yqsqt_UserTemplate);
    return q;
}

// Puts the condition into the first OR branch, where it is joined by AND and narrows the result. A
// branch of its own would widen the result instead. When the where clause is still empty, the
// first branch is created here.
void YQStdAddRequired(TYClass_YQSingleQuery& Query, const QString& FieldName, const QString& Condition)
{
    TYClass_YQWhere* where = Query.Where();
    TYClass_YQOr* branch = where->Count() > 0 ? where->OrAt(0) : where->AddOr();
    branch->AddAnd(FieldName, Condition, true);
}

}  // namespace

// Condition is the complete right-hand side including its operator, for example ='ABC123', and is
// stored as given. Table has to be the full table name, since the column names are made by adding
// a dot and the column to it.
void TYClass_YQQuery::InitSimpleLocQuery(const QString& Table, const QString& ConditionField,
                                         const QString& Condition, bool WithLongName)
{
    // Unlike the other Init methods here, this one replaces what the query held. Pointers to
    // earlier single queries are invalid from this point on.
    SingleQueries()->FreeAll();
    SetQueryResultType(yqqrt_loc);
    SetQueryExecuteType(yqqet_sqlselect);
    TYClass_YQSingleQuery* q = YQStdAddTemplate(*this);
    q->Tables()->AddTable(Table);
    q->TemplateDef()->TemplateJoin()->SetFrom(Table);
    // An empty field creates no branch at all, which leaves the where clause empty and the query
    // unrestricted.
    if (!ConditionField.isEmpty()) q->Where()->AddOr()->AddAnd(ConditionField, Condition, true);
    TYClass_YQTemplateDestFields* dest = q->TemplateDef()->TemplateDestFields();
    dest->SetDestPRJIDField(Table + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(Table + QStringLiteral(".LOCID"));
    if (WithLongName) q->Visuals()->AddVisual(Table + QStringLiteral(".") + QStringLiteral("LONGNAME"));
}

// Works on the first single query and leaves further ones alone. Without any single query the call
// has no effect and reports nothing.
void TYClass_YQQuery::AddCondition(const QString& FieldName, const QString& Condition)
{
    if (TYClass_YQSingleQuery* q = FirstSingleQuery()) YQStdAddRequired(*q, FieldName, Condition);
}

// An empty ObjectTypeDesc leaves out the LOCTYPE condition and so selects every location of the
// register. The part is added to those already present.
void TYClass_YQQuery::InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& TableSetPrefix)
{
    SetQueryResultType(yqqrt_loc);
    SetQueryExecuteType(yqqet_sqlselect);
    TYClass_YQSingleQuery* q = YQStdAddTemplate(*this);
    const QString t = YQStdLocReg(TableSetPrefix);
    q->Tables()->AddTable(t);
    q->TemplateDef()->TemplateJoin()->SetFrom(t);
    // Where fields and destination fields are two separate groups, and each needs its own call to
    // point at the table.
    q->SetDefaultTemplateFieldsToTable(t, templateFields_Where);
    q->SetDefaultTemplateFieldsToTable(t, templateFields_Dest);
    if (!ObjectTypeDesc.isEmpty())
        q->Where()->AddOr()->AddAnd(t + QStringLiteral(".LOCTYPE"), YQStdEqualsText(ObjectTypeDesc), true);
    q->Visuals()->AddVisual(t + QStringLiteral(".LONGNAME"));
    q->ResultFields()->AddResultField(t + QStringLiteral(".LONGNAME"));
}

// Has two shapes. For registers 2 and 3 the point register is joined to the location register, and
// macros compose the visible text; for any other value the location register stands alone and
// shows its LONGNAME.
void TYClass_YQQuery::InitInvTypeQuery(const QString& InvType, qint32 RegistryType,
                                       const QString& TableSetPrefix)
{
    SetQueryResultType(yqqrt_mes);
    SetQueryExecuteType(yqqet_sqlselect);
    TYClass_YQSingleQuery* q = YQStdAddTemplate(*this);
    const QString l = YQStdLocReg(TableSetPrefix);
    // Anything but the filter (2) and sample (3) registers is the location register (1).
    const bool pointRegister = RegistryType == 2 || RegistryType == 3;
    const QString d = RegistryType == 2 ? QStringLiteral("FILREG") : QStringLiteral("PRBREG");
    // For the location register r is the same table as l, so the INVID assignments and the type
    // condition further down work for both shapes without another case. The value of d matters
    // just for the point registers.
    const QString r = pointRegister ? TableSetPrefix + QStringLiteral("_LOC_") + d : l;
    if (!pointRegister) {
        q->TemplateDef()->TemplateJoin()->SetFrom(l);
        q->Visuals()->AddVisual(l + QStringLiteral(".LONGNAME"));
        q->ResultFields()->AddResultField(l + QStringLiteral(".LONGNAME"));
    } else {
        // The point register enters the table list before the location register, which is added
        // after the branch. The resulting order is r, l.
        q->Tables()->AddTable(r);
        q->TemplateDef()->TemplateJoin()->SetFrom(BuildLocationJoin(l, r));
        for (const QString& f : {l + QStringLiteral(".SHORTNAME"), r + QStringLiteral(".INVNAME"),
                                 r + QStringLiteral(".INVZBEG"), r + QStringLiteral(".INVZEND")}) {
            q->Visuals()->AddVisual(f);
            q->ResultFields()->AddResultField(f);
        }
        const QString s = QStringLiteral("$");
        // Dollar signs enclose each field name, so the double s closes INVZEND and opens
        // INVZEND~US. For the name and the two depths the text reads: short name : INVNAME
        // (INVZBEG - INVZEND, followed by the ~US field and the closing bracket.
        q->SetVisualMacro(s + l + QStringLiteral(".SHORTNAME") + QStringLiteral("$ : ") + s + r +
                          QStringLiteral(".INVNAME") + QStringLiteral("$ (") + s + r +
                          QStringLiteral(".INVZBEG") + QStringLiteral("$ - ") + s + r +
                          QStringLiteral(".INVZEND") + s + s + r + QStringLiteral(".INVZEND") +
                          QStringLiteral("~US") + QStringLiteral("$)"));
        // The update macro has no table prefix and reaches the register through the object's ID,
        // for example $FILREG(%INVID).INVNAME$.
        const QString od = d + QStringLiteral("(%INVID).");
        q->SetVisualUpdateMacro(QStringLiteral("$SHORTNAME$ : $") + od + QStringLiteral("INVNAME") +
                                QStringLiteral("$ (") + s + od + QStringLiteral("INVZBEG") +
                                QStringLiteral("$ - ") + s + od + QStringLiteral("INVZEND") + s + s + od +
                                QStringLiteral("INVZEND") + QStringLiteral("~US") + QStringLiteral("$)"));
    }
    q->Tables()->AddTable(l);
    q->SetDefaultTemplateFieldsToTable(l, templateFields_Where);
    // The destination is set field by field because it draws on two tables: project, location,
    // coordinates and EPSG come from l, while the object's identity comes from r.
    TYClass_YQTemplateDestFields* dest = q->TemplateDef()->TemplateDestFields();
    dest->SetDestPRJIDField(l + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(l + QStringLiteral(".LOCID"));
    dest->SetDestXCOORDField(l + QStringLiteral(".XCOORD"));
    dest->SetDestYCOORDField(l + QStringLiteral(".YCOORD"));
    dest->SetDestINVIDField(r + QStringLiteral(".INVID"));
    dest->SetDestOIDField(r + QStringLiteral(".INVID"));
    dest->SetDestEPSGField(l + QStringLiteral(".") + QStringLiteral("EPSG"));
    if (!InvType.isEmpty()) {
        // Any project and location, that INV type, any number.
        const QString pattern = QString(10, QLatin1Char('_')) + InvType + QString(3, QLatin1Char('_'));
        // For KB1 the pattern is ten underscores, KB1 and three underscores, 16 characters in all.
        // In LIKE an underscore stands for exactly one character, so the type is matched at its
        // fixed position and not elsewhere in the ID.
        q->Where()->AddOr()->AddAnd(r + QStringLiteral(".INVID"),
                                    QStringLiteral(" LIKE ") + TYQ_SQLFragment::DefaultLiteral(pattern),
                                    true);
    }
}

void TYClass_YQQuery::InitCreateLocNowQuery(const QString& LocRegTable)
{
    SetQueryResultType(yqqrt_loc);
    SetQueryExecuteType(yqqet_sqlselect);
    TYClass_YQSingleQuery* q = YQStdAddTemplate(*this);
    q->Tables()->AddTable(LocRegTable);
    q->TemplateDef()->TemplateJoin()->SetFrom(LocRegTable);
    // The date is taken once, when the query is built. A query kept until the next day still asks
    // for the old one.
    const QDate today = QuarvoToday();
    double day = 0;
    TryEncodeDate(today.year(), today.month(), today.day(), day);
    // On 15 May 2026 the condition reads ='20260515', compared as a text of year, month and day.
    q->Where()->AddOr()->AddAnd(LocRegTable + QStringLiteral(".PHYSFILE"),
                                QStringLiteral("=") + DateToYMDSQLStr(true, day), true);
    TYClass_YQTemplateDestFields* dest = q->TemplateDef()->TemplateDestFields();
    dest->SetDestPRJIDField(LocRegTable + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(LocRegTable + QStringLiteral(".LOCID"));
    q->Visuals()->AddVisual(LocRegTable + QStringLiteral(".LONGNAME"));
}

// Adds the part without touching the query's result type or execute type, so the caller's settings
// remain in force.
void TYClass_YQQuery::InitYLQQuery(qint32 LayerQueryID, bool WithResultID)
{
    TYClass_YQSingleQuery* q = YQStdAddTemplate(*this);
    const QString l = QStringLiteral("QUARVO_LOC_LOCREG");
    const QString y = QStringLiteral("QUARVO_YLQ_LAYER");
    q->Tables()->AddTable(l);
    q->Tables()->AddTable(y);
    TYClass_YQTemplateWhereFields* where = q->TemplateDef()->TemplateWhereFields();
    where->SetWherePRJIDField(l + QStringLiteral(".PRJ_ID"));
    where->SetWhereLOCIDField(l + QStringLiteral(".LOCID"));
    TYClass_YQTemplateDestFields* dest = q->TemplateDef()->TemplateDestFields();
    dest->SetDestPRJIDField(l + QStringLiteral(".PRJ_ID"));
    dest->SetDestLOCIDField(l + QStringLiteral(".LOCID"));
    dest->SetDestXCOORDField(l + QStringLiteral(".XCOORD"));
    dest->SetDestYCOORDField(l + QStringLiteral(".YCOORD"));
    dest->SetDestINVIDField(l + QStringLiteral(".INVID"));
    dest->SetDestOIDField(l + QStringLiteral(".INVID"));
    dest->SetDestEPSGField(l + QStringLiteral(".") + QStringLiteral("EPSG"));
    q->Visuals()->AddVisual(l + QStringLiteral(".LONGNAME"));
    for (const char* f : {".PRJ_ID", ".LOCID", ".INVID", ".LONGNAME", ".SHORTNAME"})
        q->ResultFields()->AddResultField(l + QLatin1StringView(f));
    q->TemplateDef()->TemplateJoin()->SetFrom(BuildLocationJoin(l, y));
    // Both conditions go into one branch and are therefore joined by AND: with ID 7 they read
    // YLQ_ID=7 and, if WithResultID is set, RES_ID<>0.
    TYClass_YQOr* branch = q->Where()->AddOr();
    branch->AddAnd(y + QStringLiteral(".YLQ_ID"), QStringLiteral("=") + QString::number(LayerQueryID), true);
    if (WithResultID) branch->AddAnd(y + QStringLiteral(".RES_ID"), QStringLiteral("<>0"), true);
}

// NameField is appended directly to the view name and becomes part of the statement text, so it
// has to be a column name that brings its own dot, as in .LONGNAME.
void TYClass_YQQuery::InitDIRWProjectQuery(qint32 ProjectNumber, const QString& TableSetPrefix,
                                           const QString& NameField)
{
    SetQueryType(yqyqt_VirtualProjekt);
    TYClass_YQSingleQuery* q = SingleQueries()->AddQuery();
    // This part carries a finished statement. It therefore has no template join, destination
    // fields or where branches like the other queries here.
    q->SetQueryType(yqsqt_UserSQL);
    const QString v = TableSetPrefix + QStringLiteral("_DIRW_PRJLOC");
    // The number is an integer: its decimal text is all the statement gets.
    q->UserSQL()->SetSQL(QStringLiteral("SELECT ") + v + QStringLiteral(".PRJ_ID") + QStringLiteral(",") + v +
                         QStringLiteral(".LOCID") + QStringLiteral(",") + v + NameField +
                         QStringLiteral(" FROM ") + v + QStringLiteral(" WHERE ") + v +
                         QStringLiteral(".PNR") + QStringLiteral(" = ") + QString::number(ProjectNumber));
    q->Visuals()->AddVisual(v + NameField);
}
