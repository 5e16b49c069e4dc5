// The conversion of an old object query (stored version 2 or lower) into the
// current form, field by field.
#include "model/queries/object/TYClass_YQQuery.h"

#include "core/legacy/YQ_ObjQueries.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <QRegularExpression>

namespace {

// Not owned: whoever sets it keeps the object alive until it is replaced or reset to null.
IYQLegacySelectionFields* gYQLegacySelectionFields = nullptr;

// The operators of an old filter item; the first found in the item counts
// (at one position the longer one).
const QStringList& YQLegacyFilterOperators()
{
    static const QStringList ops = {QStringLiteral("IS NOT NULL"),
                                    QStringLiteral("IS NULL"),
                                    QStringLiteral(" LIKE "),
                                    QStringLiteral(" HAS "),
                                    QStringLiteral("<"),
                                    QStringLiteral(">"),
                                    QStringLiteral("=")};
    return ops;
}

// One filter item as an expression of the selection language, or empty when
// its field is not known or its value is no literal of the field's type.
QString YQLegacyFilterItem(const QString& Item, const QString& DataTypeDesc,
                           const IYQLegacySelectionFields& Fields)
{
    int at = -1;
    QString op;
    for (const QString& candidate : YQLegacyFilterOperators()) {
        // The search ignores case, but op keeps the spelling of the list, so later comparisons
        // with " LIKE " and " HAS " also hold for items written in lower case.
        const int p = Item.indexOf(candidate, 0, Qt::CaseInsensitive);
        if (p >= 0 && (at < 0 || p < at)) {
            at = p;
            op = candidate;
        }
    }
    if (at < 0) return QString();
    int start = 0;
    while (start < at && (Item.at(start).isSpace() || Item.at(start) == QLatin1Char('(')))
        ++start;
    const QString field = Item.mid(start, at - start).trimmed();
    QString value = Item.mid(at + op.size());
    while (!value.isEmpty() && (value.back().isSpace() || value.back() == QLatin1Char(')')))
        value.chop(1);
    value = value.trimmed();
    const QString type = Fields.FieldType(DataTypeDesc, field).toUpper();
    if (field.isEmpty() || type.isEmpty()) return QString();

    QString literal;
    // The null tests take no operand, so whatever follows them in the item is ignored.
    if (op.startsWith(QLatin1StringView("IS "))) {
        literal.clear();
    } else if (type == QLatin1StringView("D")) {
        static const QRegularExpression dmy(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{4})$"));
        const QRegularExpressionMatch m = dmy.match(value);
        // DD.MM.YYYY is turned round to YYYYMMDD; text in another form is passed on as it stands.
        literal = FormulaTextLiteral(m.hasMatch() ? m.captured(3) + m.captured(2) + m.captured(1) : value);
    } else if (type == QLatin1StringView("C")) {
        if (op == QLatin1StringView(" LIKE ")) {
            // Old wildcards become those of SQL: "BH*?" turns into "BH%_". This happens for LIKE
            // only, so with other operators the characters stay literal.
            value.replace(QLatin1Char('*'), QLatin1Char('%')).replace(QLatin1Char('?'), QLatin1Char('_'));
            literal = FormulaTextLiteral(value);
        } else if (op == QLatin1StringView(" HAS ") && value.contains(QLatin1Char(','))) {
            // A list of values becomes one text literal per trimmed value, in brackets and
            // separated by commas. A HAS with a single value takes the plain branch below.
            QStringList items;
            for (const QString& v : value.split(QLatin1Char(',')))
                items.append(FormulaTextLiteral(v.trimmed()));
            literal = QLatin1Char('(') + items.join(QLatin1Char(',')) + QLatin1Char(')');
        } else {
            literal = FormulaTextLiteral(value);
        }
    } else {
        // A number enters as a number literal; anything else would become
        // expression code.
        double number = 0;
        // A decimal comma is accepted, so "3,5" is read as 3.5.
        if (!TryStrToFloatPointOut(value.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), number))
            return QString();
        literal = FormulaNumberLiteral(number);
    }
    return QLatin1Char('$') + field + QLatin1Char('$') + op + literal;
}

// Joins the converted filter items into one condition; the result is empty if the data type is
// unknown or no item could be converted.
QString YQLegacySelectorCondition(const TIVO_Selector& Selector, const QString& DataTypeDesc)
{
    const IYQLegacySelectionFields* fields = YQLegacySelectionFields();
    if (!fields->DataTypeExists(DataTypeDesc)) return QString();
    const QStringList& items = Selector.Filter;
    const bool several = items.size() > 1;
    QString condition;
    // Items sit at even positions, connectors between them; a dropped item
    // takes the connector before it along, so that no connector dangles.
    for (qsizetype i = 0; i < items.size(); i += 2) {
        const QString item = YQLegacyFilterItem(items.at(i), DataTypeDesc, *fields);
        if (item.isEmpty()) continue;
        // Take five entries, A, AND, B, OR, C, where B cannot be converted: A goes in without a
        // connector, B is skipped with its AND, and C brings the OR, giving "(A)OR(C)".
        if (!condition.isEmpty() && i > 0) condition += items.at(i - 1);
        // Brackets depend on the stored number of entries, not on how many items survive, so a
        // lone survivor of several is still bracketed.
        condition += several ? QLatin1Char('(') + item + QLatin1Char(')') : item;
    }
    return condition;
}

}  // namespace

void SetYQLegacySelectionFields(IYQLegacySelectionFields* Fields)
{
    // Null restores the default, which looks fields up in the measurement description.
    gYQLegacySelectionFields = Fields;
}

IYQLegacySelectionFields* YQLegacySelectionFields()
{
    static TYQMeasurementSelectionFields systemFields;
    return gYQLegacySelectionFields ? gYQLegacySelectionFields : &systemFields;
}

const TYClass_MeasurementDescription* TYQMeasurementSelectionFields::Description() const
{
    // Looked up anew at each call, so a global description that is set later is still found when
    // none was given.
    return FDescription ? FDescription : QuarvoMeasurementDescription();
}

bool TYQMeasurementSelectionFields::DataTypeExists(const QString& DataTypeDesc) const
{
    const TYClass_MeasurementDescription* d = Description();
    return d && !DataTypeDesc.isEmpty() && d->DATATYPE_COMPLEX_FindDataType(DataTypeDesc);
}

QString TYQMeasurementSelectionFields::FieldType(const QString& DataTypeDesc, const QString& FieldName) const
{
    // The parameters of the data type come first and hide a field of the same name in the DATTABS
    // structure, which is asked second. An empty type means an unknown field, and the filter item
    // is then dropped.
    const TYClass_MeasurementDescription* d = Description();
    if (const TYClass_MeasurementDataType* dt = d ? d->DATATYPE_COMPLEX_FindDataType(DataTypeDesc) : nullptr)
        if (const TYClass_FieldDef* f = dt->MESPARAM_DATTYPE_FindFieldDef(FieldName))
            return QString(f->Field_TypeC());
    if (const TYClass_SystemStructures* system = QuarvoSystemStructures())
        if (const TYClass_TableStructure* dattabs = system->GetSystemStructure(QStringLiteral("DATTABS")))
            if (const TYClass_FieldDef* f = dattabs->FieldDefs()->FindFieldDef(FieldName))
                return QString(f->Field_TypeC());
    return QString();
}

void TYClass_YQQuery::AssignFromLegacyQuery(const TYQ_ObjQuery& Legacy)
{
    SetQueryName(Legacy.LocQueryName);
    // Higher stored kinds are brought down to yqyqt_ExtObj, so that the cast does not yield a
    // value above it.
    SetQueryType(TYQ_QueryType(std::min<int>(Legacy.ObjQueryArt, yqyqt_ExtObj)));
    SetQueryExecuteType(Legacy.ObjQueryType == lqt_Group ? yqqet_group : yqqet_sqlselect);
    SetQueryResultType(Legacy.ObjQuerySubType == lqst_MES ? yqqrt_mes : yqqrt_loc);

    TYClass_YQSingleQueries* singles = SingleQueries();
    for (qsizetype i = 0; i < Legacy.TeilAbfragenCount(); ++i) {
        const TYQ_Abfrage* part = Legacy.TeilAbfrage(i);
        TYClass_YQSingleQuery* q = singles->AddQuery();
        q->SetQueryName(part->QName);
        q->SetPreviewTableValues(Legacy.ShowValues);
        // The old type text holds the tables separated by hyphens: "$U-LOCREG-BHLOC" becomes a
        // user join of LOCREG and BHLOC, "LOCREG-BHLOC" a default join of the same two.
        QStringList tables = part->QType.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (!tables.isEmpty() && tables.first() == QLatin1StringView("$U")) {
            tables.removeFirst();
            q->SetQueryType(yqsqt_UserJoin);
        } else {
            q->SetQueryType(yqsqt_DefaultJoin);
        }
        q->Tables()->AddTables(tables);
        // Comes after the join type is set because it has to override it; the tables added above
        // are kept.
        if (part->UseAlternateSQL) {
            q->SetQueryType(yqsqt_UserSQL);
            q->UserSQL()->SetSQL(part->AlternateSQL);
        }
        for (qsizetype o = 0; o < part->OrCount(); ++o) {
            const TYQ_OrClausel* legacyOr = part->Or(o);
            TYClass_YQOr* branch = q->Where()->AddOr();
            for (qsizetype a = 0; a < legacyOr->AndCount(); ++a)
                branch->AddAnd(legacyOr->And(a)->TabField, legacyOr->And(a)->Clausel, true);
        }
        for (qsizetype v = 0; v < part->VisFieldCount(); ++v) {
            const TYQ_VisualField* f = part->VisFieldAt(v);
            // Stored 0 means ascending and 1 descending; other values leave the field unsorted.
            const TYQ_VisualSort sort = f->SortOrder == 0   ? yqvs_AscSort
                                        : f->SortOrder == 1 ? yqvs_DescSort
                                                            : yqvs_NoSort;
            q->Visuals()->AddVisual(f->VisField, f->ExtText, sort);
        }
    }
    Queries()->SetSortType(Legacy.TeilQuerySortO <= 2 ? TYQ_SingleQueriesSort(Legacy.TeilQuerySortO)
                                                      : yqsqs_NoSort);

    // Only a group query brings its stored projects and objects along; for a selection the result
    // is left untouched.
    if (Legacy.ObjQueryType == lqt_Group) {
        TYClass_YQResult* result = QueryResult();
        for (qsizetype i = 0; i < Legacy.QueryPrjList->Count(); ++i) {
            const auto* p = Legacy.QueryPrjList->AtAs<TPJO_PrjID>(i);
            YQ_CheckProjectID(p->PrjId);
            // If a project is listed twice, the first entry counts.
            if (result->Projects()->FindProjectParams(p->PrjId)) continue;
            QuarvoPtr<TYClass_ProjectParams> params = CreateRoot<TYClass_ProjectParams>();
            params->SetPrjID(p->PrjId);
            params->SetPrjName(p->PrjName);
            params->SetPrjAlias(p->PrjAlias);
            params->SetPrjOptions(p->PrjOpt);
            params->SetPrjAuthor(p->PrjAutor);
            params->SetPrjCreateDate(p->PrjDate);
            params->SetPrjDatabaseName(p->DBIdent);
            for (const QString& line : p->ExtPrjInfo)
                params->EnhancedProjectParams()->AddString(line);
            result->Projects()->AddProjectParams(*params);
        }
        for (qsizetype i = 0; i < Legacy.QueryObjList->Count(); ++i) {
            const TSObject* o = Legacy.QueryObjList->At(i);
            // The list mixes locations and measuring points, told apart by their class; other
            // entries are passed over.
            if (const auto* loc = dynamic_cast<const TYQ_Location*>(o)) {
                result->Objects()->AddLocationObject(loc->FPrjID, loc->FLocID, loc->LocName);
            } else if (const auto* inv = dynamic_cast<const TYQ_InvID*>(o)) {
                YQ_CheckObjectID(inv->InvIDAsString());
                result->Objects()->AddMesPointObject(inv->InvIDAsString(), inv->MesName);
            }
        }
    }

    TYClass_PreSelections* selections = QuerySelections();
    // The new preselection is created only once the old entry proves to be there, so a null entry
    // leaves no empty one behind.
    for (qsizetype i = 0; i < Legacy.Selections->Count(); ++i)
        if (const auto* sel = Legacy.Selections->AtAs<TIVO_DatSelection>(i))
            ConvertLegacyPreSelection(*sel, *selections->AddPreSelection());
}

// Replaces the selectors of Target. A selection for all data types becomes a single selector
// without a selection object; otherwise selectors that have a filter are taken over, one for one.
void ConvertLegacyPreSelection(const TIVO_DatSelection& Legacy, TYClass_PreSelection& Target)
{
    Target.SetSelectionName(Legacy.IV_Name);
    TYClass_Selectors* selectors = Target.Selectors();
    selectors->FreeAll();
    const bool all = Legacy.IsForAllDatTypes();
    for (qsizetype s = 0; s < Legacy.SelectorCount(); ++s) {
        const TIVO_Selector* old = Legacy.Selector(s);
        // A selector without a filter restricts nothing and is left out. In the case of all data
        // types the first one is kept even so, since it stands for the whole selection.
        if (!all && old->GetFilterString().isEmpty()) continue;
        TYClass_Selector* selector = selectors->AddSelector();
        selector->SetSelectorName(old->IV_Name);
        selector->SetSelectionObject(all ? QString() : old->IV_Desc);
        // The condition is built with the old data type even when the selection object is empty,
        // because the field types are looked up by it.
        selector->SetExpressionMacro(YQLegacySelectorCondition(*old, old->IV_Desc));
        if (all) break;
    }
}
