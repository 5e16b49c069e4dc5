// The geothermal portal: the mean thermal conductivity per depth interval
// at a point, from the layer-query results of the locations around it.
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_WASKGeothermic.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_RangeLegendItem.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/IQuarvoElevationModelServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Positions of the fields read from the location table, and of the fields
// the search result adds behind them.
enum : int {
    // These numbers are record positions, so they hang together with the order of readFields in
    // the calculation: entries 0 to 8 are read in that order and the four added fields take 9 to
    // 12 behind them. Position 7 is read and copied but has no name here. A field put into the
    // list moves the ones behind it, and the numbers must move along.
    GtProject = 0,
    GtLocation = 1,
    GtX = 2,
    GtY = 3,
    GtElevation = 4,
    GtName = 5,
    GtFinalDepth = 6,
    GtGeolPos = 8,
    GtDistance = 9,
    GtRangeFrom = 10,
    GtRangeTo = 11,
    GtUsed = 12,
};

// RuntimeStructure finds the structure of an earlier calculation again by these descriptors, so
// both calls must pass the same text.
const QString SearchResultDesc = QStringLiteral("%SEARCHRESULT");
const QString GeothermicLogDesc = QStringLiteral("%GEOTHERMICLOG");

// Being noreturn, it lets callers go on after their check without an else: the code behind a
// failed lookup is never reached with index -1 or a null structure.
[[noreturn]] void GeothermicRaise(quint16 Ident, const QString& Line)
{
    EQuarvoError e = EQuarvoError::CreateRes(Ident);
    e.AddError(Line);
    throw e;
}

// The field of the location structure of that name (case ignored), in the
// structure's own spelling; else 6931 naming it.
QString CheckedLocationField(const TYClass_TableStructure& Location, const QString& Name)
{
    // The name goes into the SQL text itself, since a column can't be a bound value. That is why
    // the structure's own spelling is returned and not the caller's text: what reaches the
    // statement is a name the structure holds.
    const TYClass_FieldDefs* defs = Location.GetFieldDefs();
    const int index = defs->FindFieldIndex(Name.trimmed());
    if (Name.trimmed().isEmpty() || index < 0) GeothermicRaise(6931, Name);
    return defs->GetFieldName(index);
}

// Splits the text at blanks outside quotes.
QStringList ConditionTokens(const QString& Text)
{
    QStringList tokens;
    QString current;
    // A null quote means outside quotes; otherwise it holds the character that must close the
    // text. "LONGNAME LIKE 'B% x' AND" gives LONGNAME, LIKE, 'B% x' and AND. A doubled quote
    // closes and opens again at once, so it stays inside its token, and a quote that is never
    // closed takes the rest of the text into one token.
    QChar quote;
    for (const QChar ch : Text) {
        if (!quote.isNull()) {
            current += ch;
            if (ch == quote) quote = QChar();
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            current += ch;
            quote = ch;
        } else if (ch.isSpace()) {
            if (!current.isEmpty()) tokens << current;
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.isEmpty()) tokens << current;
    return tokens;
}

// The layout's extra condition in its bound form: terms "field condition"
// of fields of the location structure joined by AND or OR, each condition
// one the query layer's reader binds; anything else raises 6927 naming the
// term, before anything is read.
void BindSearchCondition(const QString& Condition, const TYClass_TableStructure& Location,
                         TYQ_SQLFragment& Target)
{
    const QStringList tokens = ConditionTokens(Condition);
    // There is one join fewer than there are terms: each join pushed opens a new term, so joins[i
    // - 1] stands between terms i - 1 and i. An empty condition would still leave one empty term,
    // which is refused; the caller skips blank conditions beforehand.
    std::vector<QStringList> terms(1);
    std::vector<QString> joins;
    auto is = [](const QString& Token, const char* Word) {
        return Token.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
    };
    // In "S1MAXDEPTH BETWEEN 10 AND 40 OR LONGNAME = 'B2'" this flag keeps the first AND inside
    // its term, so that the text splits into two terms at OR and not into three.
    bool betweenOpen = false;
    for (const QString& token : tokens) {
        // The AND of a BETWEEN belongs to its term.
        if (betweenOpen && is(token, "AND")) {
            terms.back() << token;
            betweenOpen = false;
            continue;
        }
        // A joining word splits only behind a term that has begun. One at the start of a term
        // stays in it and is then looked up as a field name, while one at the very end leaves an
        // empty last term, which the pattern below doesn't match.
        if ((is(token, "AND") || is(token, "OR")) && !terms.back().isEmpty()) {
            joins.push_back(token.toUpper());
            terms.emplace_back();
            continue;
        }
        if (is(token, "BETWEEN")) betweenOpen = true;
        terms.back() << token;
    }
    // The blank between field and condition is optional, so "S1MAXDEPTH>50" splits as well. The
    // dot has to match line breaks too, as a quoted value may contain one.
    static const QRegularExpression fieldAndRest(QStringLiteral("^([A-Za-z_][A-Za-z0-9_$]*)\\s*(.*)$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    // Built apart from Target, so that a term refused halfway leaves the caller's condition as it
    // was.
    TYQ_SQLFragment bound;
    for (size_t i = 0; i < terms.size(); ++i) {
        const QString text = terms[i].join(QLatin1Char(' '));
        const QRegularExpressionMatch m = fieldAndRest.match(text);
        const int index = m.hasMatch() ? Location.GetFieldDefs()->FindFieldIndex(m.captured(1)) : -1;
        // "1=1" fails here because it doesn't begin with a name, and "NOSUCHFIELD > 1" because the
        // structure has no such field.
        if (index < 0) GeothermicRaise(6927, text);
        if (i > 0) bound += QLatin1Char(' ') + joins[i - 1] + QLatin1Char(' ');
        const QString field = Location.GetFieldDefs()->GetFieldName(index);
        bound += field + QLatin1Char(' ');
        YQ_BindConditionChecked(field, m.captured(2), bound);
    }
    // SQL binds AND tighter than OR. Without the enclosing, "square AND a OR b" would admit every
    // row that fulfils b, however far from the point. Target must already hold a condition, since
    // the AND is put in front without a check.
    bound.Enclose();
    Target += QStringLiteral(" AND ");
    Target += bound;
}

// Adds the piece A..B to the sums of the interval and widens its covered span by it. SummeEntzug
// collects value times thickness and SummeMaecht the thickness, so their quotient is the mean
// weighted by thickness. A must not lie below B, or the thickness would shrink.
void AddOverlap(TGeothermicIntervall& Interval, double Value, double A, double B)
{
    Interval.SummeEntzug += Value * (B - A);
    Interval.SummeMaecht += B - A;
    Interval.MinDepth = std::min(Interval.MinDepth, A);
    Interval.MaxDepth = std::max(Interval.MaxDepth, B);
}

// The rows of the layer-query result walked into one interval; true when
// they added to it.
bool AddToInterval(TGeothermicIntervall& Interval, const TYClass_Table& Results, int DepthIndex,
                   int ValueIndex, double Offset)
{
    bool added = false;
    // A row gives only its bottom; its top is the bottom of the last row that was counted, or 0.
    // With rows to 10 of value 2, to 20 without a value and to 30 of value 3, the last one counts
    // from 10 to 30. The rows must therefore come in order of depth.
    double previous = 0;
    for (int r = 0; r < Results.GetRecordCount(); ++r) {
        const TYClass_Record* row = Results.GetRecord(r);
        bool ok = false;
        const double value = row->GetValueReal(ValueIndex, ok);
        // Rows without a value leave their thickness to the next row that has one.
        if (!ok || !(value > 0)) continue;
        bool depthOk = false;
        const double depth = row->GetValueReal(DepthIndex, depthOk);
        if (!depthOk) continue;
        // Shifts the location's own depths to depths below the search point, in which the
        // intervals are given.
        const double top = Offset + previous;
        const double bottom = Offset + depth;
        double a = 0, b = 0;
        if (Interval.MinDepth > Interval.HG &&
            IntervalOverlap(a, b, Interval.HG, Interval.MinDepth, top, bottom)) {
            AddOverlap(Interval, value, a, b);
            added = true;
        }
        // What is still open lies above MinDepth and below MaxDepth; the span between them belongs
        // to nearer locations and is left alone. This check reads MaxDepth after the one above may
        // have moved it, so the same metres of a row aren't added twice.
        if (Interval.MaxDepth < Interval.LG &&
            IntervalOverlap(a, b, Interval.MaxDepth, Interval.LG, top, bottom)) {
            AddOverlap(Interval, value, a, b);
            added = true;
        }
        previous = depth;
        // The depths grow from row to row, so once a top lies below the interval's lower edge, no
        // later row can reach it.
        if (top > Interval.LG) break;
    }
    return added;
}

// The structure added to the object's type for the graphic, or the one an
// earlier calculation added; its fields made exactly those given, so that
// a second calculation adds nothing twice.
TYClass_TableStructure* RuntimeStructure(TYClass_QuarvoObject& O, const QString& Desc, const QString& Name,
                                         quint16 TableType, const TYClass_FieldDefs& Fields)
{
    // Adding is tried first, and a null answer leads to the search for a structure of that
    // descriptor. The fields are assigned in both cases, so an earlier calculation's structure
    // follows the current list too.
    TYClass_TableStructure* s =
        O.OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(Desc, Name, 0, 1, TableType);
    if (!s) s = O.TABLES_FindDataStructure(Desc);
    if (!s) throw EYdoInternalError(YDO_IE_UnknownStructure, Desc);
    s->GetFieldDefs()->AssignClass(&Fields);
    return s;
}

// Answers -1 both without a legend and for a value that no range admits. The callers store an ID
// only from 0 upwards, so in both cases the field stays empty.
qint32 LegendSortID(const TYClass_SVQ_Geothermic* Legend, double Value)
{
    if (!Legend) return -1;
    const TYClass_RangeLegendItem* item = Legend->Legend()->FindLegendItem(Value);
    return item ? item->SortID : -1;
}

}  // namespace

// Leaves its answer in O: the search point, its elevation and the GEOTHCALC mark in the general
// data, the contributing locations in %SEARCHRESULT and one row per covered interval in
// %GEOTHERMICLOG. The steps build on each other: the sorting by distance in step 7 decides the
// elevation in step 8 and which location may fill an interval first in step 11. A missing
// connection is reported before O is changed, while an error in a later step leaves what the
// earlier ones wrote.
void TYClass_QuarvoObjectGraphics::WASK_CalculateGeothermic_PrepareForGraphic(
    TYClass_QuarvoObject& AQuarvoObject, TYClass_Database& ADatabase, const TYClass_WASKGeothermic& W)
{
    TYClass_QuarvoObject& O = AQuarvoObject;
    TYDOBASDatabase* link = ADatabase.YDODatabase();
    if (!link) throw EYdoInternalError(YDO_IE_NoConnectionObject, ADatabase.DatabaseName());

    // 1. The search point in the general data.
    O.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("WASK Geothermieportal"), false,
                              true);
    // The same two names serve twice: here as fields of the general data, in step 4 as columns of
    // the location table.
    if (!W.SearchXField().isEmpty()) O.GENDATA_SetFieldContentReal(W.SearchXField(), true, W.SearchX());
    if (!W.SearchYField().isEmpty()) O.GENDATA_SetFieldContentReal(W.SearchYField(), true, W.SearchY());

    // 2. The legends; either may be missing.
    const TYClass_SVQ_Geothermic* wlfLegend = nullptr;
    // Both legends stay null when no file is set, the layer queries aren't there or the file isn't
    // found. The calculation then goes on and leaves the legend fields of its rows empty.
    const TYClass_SVQ_Geothermic* disLegend = nullptr;
    if (!W.LegendFile().isEmpty())
        if (TSVQ_LayerQueries* queries = QuarvoLayerQueries()) {
            const QString file = GeothermicDataFile(W.LegendFile());
            if (!file.isEmpty()) {
                wlfLegend =
                    queries->GeothermicLegendToDictionary(file, QStringLiteral("%IMDBWLF"), W.WLFLegendID());
                disLegend =
                    queries->GeothermicLegendToDictionary(file, QStringLiteral("%IMDBDIS"), W.DISLegendID());
            }
        }

    // 3. The geological position of the search point.
    qint32 position = 0;
    if (!W.GeolPosShape().isEmpty() && !W.GeolPosField().isEmpty()) {
        // The service is asked for before the file is looked up, so a map setting without the
        // service raises even if its file doesn't exist.
        const IQuarvoEditCoordinateServices& maps = RequiredQuarvoEditCoordinateServices();
        const QString file = GeothermicDataFile(W.GeolPosShape());
        if (!file.isEmpty())
            position =
                maps.GetFieldValueFromGISFile(file, W.GeolPosField(), W.SearchX(), W.SearchY(), W.DestEPSG())
                    .trimmed()
                    .toInt();
    }

    // 4, 5. The locations in the square around the point: table and fields
    // checked against the location structure, every value bound.
    const double maxDistance = W.MaxDistance();
    auto found = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Same order as the positions at the top of the file. The two empty entries are the places of
    // the X and Y columns, whose names come from the settings.
    const QStringList readFields{QStringLiteral("PRJ_ID"),
                                 QStringLiteral("LOCID"),
                                 QString(),
                                 QString(),
                                 QStringLiteral("ZCOORDB"),
                                 QStringLiteral("LONGNAME"),
                                 QStringLiteral("S1MAXDEPTH"),
                                 QStringLiteral("GISGW"),
                                 QStringLiteral("GEOLPOS")};
    QStringList fieldNames = readFields;
    // Without a table or one of the coordinate fields nothing is searched. The other branch then
    // gives an empty table with the field names, and the remaining steps run on it without any
    // location.
    if (!W.SearchTable().isEmpty() && !W.SearchXField().isEmpty() && !W.SearchYField().isEmpty()) {
        const TYClass_TableStructure* location =
            O.QuarvoObjectDefinitions()->FindDefinitionsCoreStructure(W.SearchTable().trimmed());
        if (!location || location->GetDescription()->Tab_Type() != 1) GeothermicRaise(6931, W.SearchTable());
        const QString x = CheckedLocationField(*location, W.SearchXField());
        const QString y = CheckedLocationField(*location, W.SearchYField());
        fieldNames[GtX] = x;
        fieldNames[GtY] = y;
        TYQ_SQLFragment condition;
        // The square is a coarse filter the server can apply; step 7 measures the real distance.
        // For X 10000 and a distance of 5000 it reads 5000 to 15000, and a location in its corner,
        // about 7071 away, falls out later.
        const std::pair<QString, double> bounds[] = {{x + QStringLiteral(">="), W.SearchX() - maxDistance},
                                                     {x + QStringLiteral("<="), W.SearchX() + maxDistance},
                                                     {y + QStringLiteral(">="), W.SearchY() - maxDistance},
                                                     {y + QStringLiteral("<="), W.SearchY() + maxDistance}};
        for (size_t i = 0; i < std::size(bounds); ++i) {
            if (i > 0) condition += QStringLiteral(" AND ");
            condition += QStringLiteral("(") + bounds[i].first;
            condition.AppendValue(bounds[i].second);
            condition += QStringLiteral(")");
        }
        if (!W.SearchCondition().trimmed().isEmpty())
            BindSearchCondition(W.SearchCondition(), *location, condition);
        QVariantMap params;
        // The names of the bound values carry a leading character which the keys of this map go
        // without.
        for (const auto& [name, value] : condition.Values())
            params.insert(name.mid(1), value);
        link->ReadUnstructuredTableData(
            link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + location->GetStructureDescriptor()),
            fieldNames.join(QLatin1Char(',')), 0, *found, false, QString(), condition.SQL(), params);
        // Some servers answer column names in their own case.
        for (int i = 0; i < found->FieldDefs()->Count() && i < fieldNames.size(); ++i)
            found->FieldDefs()->Field(i)->SetField_Name(fieldNames.at(i));
    } else {
        // The names left empty for X and Y are skipped, as a field needs a name.
        for (const QString& name : fieldNames)
            if (!name.isEmpty()) found->FieldDefs()->AddTextFieldDef(name, 254);
    }

    // 6. The search result: the fields read, then distance, range and use.
    auto resultFields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The added fields must follow the read ones directly and in this order, since GtDistance to
    // GtUsed address them by position.
    resultFields->AssignClass(found->FieldDefs());
    resultFields->AddDoubleFieldDef(QStringLiteral("Abstand"));
    resultFields->AddDoubleFieldDef(QStringLiteral("Bereich von"));
    resultFields->AddDoubleFieldDef(QStringLiteral("Bereich bis"));
    resultFields->AddIntFieldDef(QStringLiteral("Verwendet"));
    RuntimeStructure(O, SearchResultDesc, QStringLiteral("Suchergebnisse"), 16, *resultFields);
    TYClass_Table* result = O.TABLES_TableNeeded(SearchResultDesc);
    // A second calculation on the same object finds the table of the first one filled.
    result->ClearRecords();

    // 7. Within the distance, of the point's geological position, and of a
    // project this user may see.
    TYClass_ProjectList* projects = ADatabase.GetProjectList();
    const int readCount = found->FieldDefs()->Count();
    for (int r = 0; r < found->GetRecordCount(); ++r) {
        const TYClass_Record* row = found->GetRecord(r);
        const double dx = row->GetValueReal(GtX) - W.SearchX();
        const double dy = row->GetValueReal(GtY) - W.SearchY();
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance > maxDistance) continue;
        // Position 0 switches this filter off. It stands for no shape set, no file found and a map
        // value that is no whole number, because toInt gives 0 for such a text.
        if (position != 0 && row->GetValueInt(GtGeolPos) != position) continue;
        // Without a project list no location is kept.
        if (!projects || !projects->FindProjectParams(row->GetValue(GtProject).trimmed())) continue;
        TYClass_Record* kept = result->AppendObjectRecord(false);
        for (int f = 0; f < readCount; ++f)
            kept->SetValue(f, row->GetValue(f));
        kept->SetValueReal(GtDistance, distance);
    }
    // Nearest first. Step 8 takes the elevation from record 0, and step 11 lets the earlier
    // records fill the intervals.
    result->SortBySingleField(GtDistance, QStringLiteral("N"));

    // 8. The elevation of the point.
    double elevation = -1;
    bool fromModel = false;
    if (!W.DGMFile().isEmpty()) {
        const IQuarvoElevationModelServices& model = RequiredQuarvoElevationModelServices();
        const QString file = GeothermicDataFile(W.DGMFile());
        if (!file.isEmpty()) {
            const qint32 value = model.GetElevationModelValue(file, W.SearchX(), W.SearchY());
            // An answer of 0 counts as no elevation, and the nearest location's is taken instead.
            // If there is no location either, the -1 stays.
            if (value != 0) {
                elevation = value;
                fromModel = true;
            }
        }
    }
    if (!fromModel && result->GetRecordCount() > 0)
        elevation = result->GetRecord(0)->GetValueReal(GtElevation);
    O.GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDB"), true, elevation);

    // 9. Whether anything was found.
    if (!O.GENDATA_HasField(QStringLiteral("GEOTHCALC")))
        if (TYClass_TableStructure* general = O.TABLES_FindGenDataStructure()) {
            // The field goes into the general data's structure. Where the table holds a structure
            // object of its own, that one must be brought in line as well, or the table wouldn't
            // know the new field.
            general->GetFieldDefs()->AddIntFieldDef(QStringLiteral("GEOTHCALC"));
            if (TYClass_Table* table = O.TABLES_FindTable(general->GetStructureDescriptor()))
                if (TYClass_TableStructure* own = table->GetTableStructure(); own && own != general)
                    own->AssignClass(general);
        }
    // Decided before the walk: the 1 tells that a location passed step 7, even if none of them
    // adds to an interval later. With no location the field isn't written and keeps its content.
    if (result->GetRecordCount() > 0) O.GENDATA_SetFieldContentInteger(QStringLiteral("GEOTHCALC"), 1, true);

    // 10. The intervals.
    auto intervals = TY_Quarvo::CreateRuntime<TYClass_LogLayerQueryGeothermic>();
    intervals->SetGeothermicDisplay(lqgtd_Intervalls);
    intervals->SetIntervalls(W.DepthIntervals());
    intervals->PrepareIntervalls();

    // 11. Each location, nearest first, adds what its rows cover of what the
    // nearer ones left open. Only the general data and the layer-query
    // results are loaded.
    {
        TQuarvoActionScope progress(true, 1494, result->GetRecordCount(), 0);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        TLTO_TabSet loadSet;
        loadSet.set(1);
        loadSet.set(CategorieTableDef(CatT_LayerDescription).MasterTableType);
        loadSet.set(CategorieTableDef(CatT_LayerDescription).DetailTableType);
        for (int r = 0; r < result->GetRecordCount(); ++r) {
            TYClass_Record* row = result->GetRecord(r);
            QuarvoActionTxtInc(row->GetValue(GtName));
            // A cancel ends the walk before this location is loaded. Steps 12 and 13 still run, so
            // what nearer locations added gives its rows.
            if (QuarvoActionCancelled()) break;
            // The offset turns a depth at the location into one below the search point. A location
            // 5 m higher has offset -5: its final depth of 60 becomes 55, and its first 5 m lie
            // above the point, which is why the range starts at 0 and not at -5.
            const double offset = elevation - row->GetValueReal(GtElevation);
            const double from = std::max(0.0, offset);
            const double to = row->GetValueReal(GtFinalDepth) + offset;
            row->SetValueReal(GtRangeFrom, from);
            row->SetValueReal(GtRangeTo, to);
            // Spares loading an object whose range can't help an interval. Its row stays unmarked
            // and is removed in step 12.
            if (!intervals->IsHelpFullObject(from, to)) continue;

            auto object = TYClass_QuarvoObject::Database_Create(&ADatabase);
            access->OBJECT_LoadData(ADatabase, *object, row->GetValue(GtProject).trimmed(),
                                    row->GetValueInt(GtLocation), loadSet, TLTO_TabSet());
            TYClass_Table* values = object->TABLES_FindTable(QStringLiteral("SV_V0001"));
            // The results may not be there yet as a table. If the object has a layer description,
            // the temporary table set is created from it and the lookup repeated; a location that
            // still has none is passed over.
            if (!values && object->CATTABS_FindMasterTable(CatT_LayerDescription)) {
                object->TTABS_CreateTempTableSet(CatT_LayerDescription);
                values = object->TABLES_FindTable(QStringLiteral("SV_V0001"));
            }
            if (!values) continue;
            const int depthIndex = values->FindFieldIndex(W.DepthField());
            const int valueIndex = values->FindFieldIndex(QStringLiteral("GLQWLF"));
            if (depthIndex < 0 || valueIndex < 0) continue;
            // Taken from the loaded object's general data, whereas the range above used the
            // elevation in the search row.
            const double objectOffset = elevation - object->GENDATA_GetElevation();
            const int distanceClass = W.DistanceClass(row->GetValueReal(GtDistance));
            for (int i = 0; i < intervals->CalcIntervalls.Count(); ++i) {
                TGeothermicIntervall* interval = intervals->CalcIntervalls.At(i);
                if (interval->Complete()) continue;
                // A location that adds nothing to this interval changes neither its count nor its
                // distance class.
                if (!AddToInterval(*interval, *values, depthIndex, valueIndex, objectOffset)) continue;
                ++interval->ObjectCount;
                row->SetValueInt(GtUsed, 1);
                // Despite its name this holds a distance class, not metres: the highest class
                // among the locations that added to the interval. The DIS legend is asked with it
                // in step 13.
                interval->MaxDistance = std::max(interval->MaxDistance, distanceClass);
            }
        }
        // 12. Only the locations that contributed stay.
        for (int r = result->GetRecordCount() - 1; r >= 0; --r)
            if (result->GetRecord(r)->GetValueInt(GtUsed) != 1) result->DeleteRecord(r);
    }

    // 13. One row per interval that got a thickness.
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    const TYClass_TableStructure* waskgt =
        system ? system->GetSystemStructure(QStringLiteral("WASKGT")) : nullptr;
    if (!waskgt) throw EYdoInternalError(YDO_IE_UnknownStructure, QStringLiteral("WASKGT"));
    // The fields come from the system structure WASKGT, so the positions 2 to 9 written below are
    // positions in that structure.
    RuntimeStructure(O, GeothermicLogDesc, GetResString(4714), 2, *waskgt->GetFieldDefs());
    TYClass_Table* log = O.TABLES_TableNeeded(GeothermicLogDesc);
    log->ClearRecords();
    // Stands behind the creation of the table, so that a graphic without any result still finds
    // %GEOTHERMICLOG, only empty.
    if (result->GetRecordCount() == 0) return;
    for (int i = 0; i < intervals->CalcIntervalls.Count(); ++i) {
        const TGeothermicIntervall* interval = intervals->CalcIntervalls.At(i);
        // Leaves out intervals no location reached and keeps the division below from a thickness
        // of 0.
        if (!(interval->SummeMaecht > 0)) continue;
        TYClass_Record* row = log->AppendObjectRecord(false);
        // With 30 m of value 2 and 10 m of value 3 this gives (60 + 30) / 40 = 2.25.
        const double mean = interval->SummeEntzug / interval->SummeMaecht;
        row->SetValueReal(2, interval->MaxDepth);
        row->SetValueReal(3, mean);
        // The legend is asked with the unrounded mean. Without a matching range the field isn't
        // set at all, so that it stays apart from a real ID.
        if (const qint32 id = LegendSortID(wlfLegend, mean); id >= 0) row->SetValueInt(4, id);
        if (const qint32 id = LegendSortID(disLegend, interval->MaxDistance); id >= 0)
            row->SetValueInt(5, id);
        row->SetValueInt(6, interval->ObjectCount);
        row->SetValueReal(7, interval->MinDepth);
        row->SetValueReal(8, interval->MaxDepth);
        row->SetValueInt(9, interval->MaxDistance);
    }
}
