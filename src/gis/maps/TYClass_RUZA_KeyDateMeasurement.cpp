/*
 * Finds, for each measuring point, the stored value nearest a reference date and shows these
 * values as labelled points in the map preview. CanExecuteHint checks the database, data type and
 * field first; Execute then prepares an empty layer and a result table, and ReadValues fills both
 * from two database reads joined in memory. A failure while reading is kept as text and reported
 * by GetFinishedMessage instead of leaving Execute. The result table and the preview layer stay in
 * place after the run, since the message is counted from them and the layer is what gets saved.
 */
#include "gis/maps/TYClass_RUZA_KeyDateMeasurement.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <tuple>

QUARVO_CLASS_IMPL(TYClass_RUZA_KeyDateMeasurement)
QUARVO_ITEMS_IMPL(TYClass_RUZA_KeyDateMeasurement)

namespace {

// The whole part of a date value is its day and the fraction its time: 45356.75 gives 45356.
// Ranges and distances are built on whole days, so a time of day never shifts them.
double KeyDayOf(double DateTime)
{
    return std::floor(DateTime);
}

// A value that cannot be decoded becomes an invalid QDate, which KeyDateText turns into an empty
// text.
QDate KeyQDate(double Date)
{
    int y = 0, m = 0, d = 0;
    return TryDecodeDate(Date, y, m, d) ? QDate(y, m, d) : QDate();
}

// The record's date: an ISO text as the ODBC drivers hand it over is read
// as such (day and month are not to be guessed), else the record's own
// reading.
double KeyDateValue(const TYClass_Record& Record, int Field)
{
    // The pattern is anchored at the start only, so a time may follow the day. A text such as
    // 2024-02-31 matches it but is no valid day, and falls through to the record's own reading.
    const QString text = Record.GetValue(Field).trimmed();
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    if (iso.match(text).hasMatch()) {
        double date = 0;
        const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
        if (day.isValid() && TryEncodeDate(day.year(), day.month(), day.day(), date)) {
            bool ok = false;
            // The reading with the time counts only if it succeeds and stays on the day in the
            // text; otherwise the bare day is returned, so a time that cannot be read does not
            // cost the date.
            const double full = TryISO8601ToDate(text, ok);
            return ok && std::floor(full) == date ? full : date;
        }
    }
    return Record.GetValueDate(Field);
}

// The copy of a field of another table, appended. Some servers hand a
// long text column over as memo, which a layer leaves out: it becomes a
// text of 254 characters, the most a shapefile keeps.
void KeyCopyField(TYClass_FieldDefs& Target, const TYClass_FieldDefs& Source, const QString& Name)
{
    const TYClass_FieldDef* def = Source.FindFieldDef(Name);
    // A field the source lacks also becomes a text field. Each call therefore adds one field, and
    // the fixed field positions in ReadValues rely on that.
    if (def && def->Field_Type() != QLatin1String("M"))
        Target.AddClassCopyToCollection(def);
    else
        Target.AddField(Name, QStringLiteral("C"), 254, 0);
}

}  // namespace

void TYClass_RUZA_KeyDateMeasurement::InitProperties()
{
    inherited::InitProperties();
    // The numbers asked for below are the item numbers of ReferenceDate and Tolerance in the
    // header's item list. Renumbering an item there means changing them here too.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) {
        double today = 0;
        const QDate date = QuarvoToday();
        if (TryEncodeDate(date.year(), date.month(), date.day(), today)) SetReferenceDate(today);
    }
    if (created.Created(2)) SetTolerance(1);
}

void TYClass_RUZA_KeyDateMeasurement::DoneRuntime()
{
    inherited::DoneRuntime();
    FResultTable.reset();
}

QString TYClass_RUZA_KeyDateMeasurement::GetUserClassName() const
{
    return GetResString(10305);
}

QString TYClass_RUZA_KeyDateMeasurement::KeyDateText() const
{
    const QDate date = KeyQDate(ReferenceDate());
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString TYClass_RUZA_KeyDateMeasurement::DataTypeDescriptor() const
{
    // "W01:PH" gives "W01" here and "PH" in FieldName. A name without ":" gives an empty
    // descriptor, so CanExecuteHint already stops at the data type.
    return ParameterName().contains(QLatin1Char(':')) ? TextBefore(ParameterName(), QLatin1Char(':'), false)
                                                      : QString();
}

QString TYClass_RUZA_KeyDateMeasurement::FieldName() const
{
    return ParameterName().contains(QLatin1Char(':')) ? TextAfter(ParameterName(), QLatin1Char(':'), false)
                                                      : QString();
}

TYClass_Database* TYClass_RUZA_KeyDateMeasurement::Database() const
{
    // A database set by SetDatabase wins over the map's. The result is null without either, or
    // when the map's database is of another class, so callers have to test it.
    if (FDatabase) return FDatabase;
    return FParentMap ? dynamic_cast<TYClass_Database*>(FParentMap->MapDatabase()) : nullptr;
}

TYClass_MeasurementDataType* TYClass_RUZA_KeyDateMeasurement::FindDataType() const
{
    TYClass_Database* db = Database();
    auto* description =
        db ? dynamic_cast<TYClass_MeasurementDescription*>(db->MeasurementDescription()) : nullptr;
    return description ? description->DATATYPE_COMPLEX_FindDataType(DataTypeDescriptor()) : nullptr;
}

QStringList TYClass_RUZA_KeyDateMeasurement::NumericParameterNames() const
{
    QStringList names;
    TYClass_Database* db = Database();
    auto* description =
        db ? dynamic_cast<TYClass_MeasurementDescription*>(db->MeasurementDescription()) : nullptr;
    if (!description) return names;
    // Each data type gets its own field list, so no type's fields run into the next one's. Types
    // with Option_LDM are passed over because CanExecuteHint refuses them with 10308; what is
    // offered here can also be run.
    description->ForEachDataType([&](TYClass_MeasurementDataType& Type) {
        if (Type.Option_LDM()) return true;
        QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        Type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(fields.get(), dtfltp_ParametersOnly);
        for (int i = 0; i < fields->Count(); ++i)
            if (const TYClass_FieldDef* f = fields->Field(i); f && f->IsNumeric())
                names << Type.Descriptor() + QLatin1Char(':') + f->Field_Name();
        return true;
    });
    return names;
}

TGisVectorLayer* TYClass_RUZA_KeyDateMeasurement::Result() const
{
    // The layer is looked up by name in the preview each time. It is null before the first run and
    // once the layer has been removed.
    return dynamic_cast<TGisVectorLayer*>(PreviewLayer(PreviewLayerName));
}

// An empty text means that the run may start. The checks build on each other, and the first that
// fails sets the text: the field can be looked up only in a data type that was found, and the type
// only in a database.
void TYClass_RUZA_KeyDateMeasurement::CanExecuteHint(QString& AText)
{
    AText.clear();
    if (Running()) {
        AText = GetResString(10311);
        return;
    }
    // Every database system of the program reads the portable statements;
    // without a database there is nothing to read.
    TYClass_Database* db = Database();
    if (!db || !db->YDODatabase()) {
        AText = GetResString(10307);
        return;
    }
    // With the types W01 and L01 of the tests, "X99:PH" ends here with 6852, "L01:NO3" with 10308,
    // "W01:NOPE" with 10330 and the text field "W01:NOTE" with 10331.
    const TYClass_MeasurementDataType* type = FindDataType();
    if (!type) {
        AText = GetResStringFmt(6852, {DataTypeDescriptor()});
        return;
    }
    if (type->Option_LDM()) {
        AText = GetResString(10308);
        return;
    }
    const TYClass_FieldDef* field = type->FIELDDEFS_DATTYPE_FindFieldDef(FieldName());
    if (!field) {
        AText = GetResStringFmt(10330, {FieldName()});
        return;
    }
    if (!field->IsNumeric()) AText = GetResString(10331);
}

// Reads the values in the date range, keeps one per measuring point, joins the locations in memory
// and turns the joined table into points. Exceptions pass through to Execute, which stores their
// text.
void TYClass_RUZA_KeyDateMeasurement::ReadValues(TYClass_Database& ADatabase,
                                                 const TYClass_MeasurementDataType& AType,
                                                 TGisVectorLayer& ALayer)
{
    // Dereferenced without a test: CanExecuteHint has already refused a database whose YDODatabase
    // is null.
    TYDOBASDatabase& link = *ADatabase.YDODatabase();
    const QString field = FieldName();
    // The name is a field of the data type (CanExecuteHint); the check
    // keeps anything else out of the statement all the same.
    YDO_CheckIdentifier(field);
    const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + AType.INFO_TableTab01());
    const double key = KeyDayOf(ReferenceDate());
    // A negative tolerance counts as 0, the key date alone. For 5 March 2024 and a tolerance of
    // 40, the bounds bound below are 25 January, included, and 15 April, excluded, so 14 April is
    // the last day that counts.
    const int tolerance = std::max(0, Tolerance());
    const TReadTableContentOptions options =
        ReadTableContentOption(rtcoo_ExpandStructure) | ReadTableContentOption(rtcoo_DetectDateTimeFields);

    QuarvoPtr<TYClass_Table> values = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The day after the last one, excluded: a time stamp late on the last
    // day still counts.
    link.YDO_ReadOnlyTableContent(
        QStringLiteral("SELECT INVID, SMPDATE, SMPTIME, %1 FROM %2 WHERE SMPDATE >= "
                       ":FROMDATE AND SMPDATE < :TODATE AND %1 IS NOT NULL")
            .arg(field, table),
        {{QStringLiteral("FROMDATE"), KeyQDate(key - tolerance)},
         {QStringLiteral("TODATE"), KeyQDate(key + tolerance + 1)}},
        *values, options);
    const int invidField = values->FindFieldIndex(QStringLiteral("INVID"));
    const int dateField = values->FindFieldIndex(QStringLiteral("SMPDATE"));
    const int timeField = values->FindFieldIndex(QStringLiteral("SMPTIME"));
    // Per measuring point the record nearest the key date: fewest days
    // away, then the earlier date, then the earlier time.
    std::map<QString, std::pair<std::tuple<double, double, double>, int>> nearest;
    for (int r = 0; r < values->RecordCount(); ++r) {
        const TYClass_Record* record = values->GetRecord(r);
        const double when = KeyDateValue(*record, dateField);
        const double day = KeyDayOf(when);
        // SMPTIME may be missing or empty and then counts as 0. The fraction of the date is added
        // afterwards, so a time stamp held in SMPDATE still decides between two values of one day.
        double time =
            timeField >= 0 && !record->GetValueEmpty(timeField) ? record->GetValueTime(timeField) : 0.0;
        time += when - day;
        // Tuples compare from left to right. For the key date 5 March, values of 3 and 7 March are
        // both 2 days away, and the smaller day lets 3 March win.
        const auto rank = std::make_tuple(std::abs(day - key), day, time);
        const QString invid = record->GetValue(invidField);
        auto it = nearest.find(invid);
        // Only a strictly smaller rank replaces the entry, so of two records with equal rank the
        // one read first stays. The row number is kept rather than the record; the table does not
        // change afterwards.
        if (it == nearest.end() || rank < it->second.first) nearest[invid] = {rank, r};
    }
    FCandidates = int(nearest.size());

    QuarvoPtr<TYClass_Table> locations = TY_Quarvo::CreateRoot<TYClass_Table>();
    link.YDO_ReadOnlyTableContent(QStringLiteral("SELECT INVID, XCOORD, YCOORD, EPSG, LONGNAME FROM %1")
                                      .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                                  {}, *locations, options);
    // Measuring point and location share the first 10 characters of the
    // inventory ID (project and location).
    std::map<QString, int> byLocation;
    const int locInvid = locations->FindFieldIndex(QStringLiteral("INVID"));
    for (int r = 0; r < locations->RecordCount(); ++r)
        byLocation.try_emplace(locations->GetRecord(r)->GetValue(locInvid).left(10), r);

    // The order of the fields is fixed here: 0 to 3 come from the location, 4 is INVID, 5 the
    // value and 6 its date. The SetValue calls below use these positions, so both places must
    // change together.
    TYClass_FieldDefs& fields = *FResultTable->FieldDefs();
    for (const char* name : {"XCOORD", "YCOORD", "EPSG", "LONGNAME"})
        KeyCopyField(fields, *locations->FieldDefs(), QString::fromLatin1(name));
    for (const QString& name : {QStringLiteral("INVID"), field, QStringLiteral("SMPDATE")})
        KeyCopyField(fields, *values->FieldDefs(), name);
    for (const auto& [invid, entry] : nearest) {
        const TYClass_Record* value = values->GetRecord(entry.second);
        TYClass_Record* out = FResultTable->AppendRecord();
        // Without a location the first four fields stay unset, but the record is kept.
        // GetFinishedMessage needs it to tell the values found from the points placed.
        if (const auto at = byLocation.find(invid.left(10)); at != byLocation.end()) {
            const TYClass_Record* location = locations->GetRecord(at->second);
            for (int f = 0; f < 4; ++f)
                out->SetValue(f,
                              location->GetValue(locations->FindFieldIndex(fields.Field(f)->Field_Name())));
        }
        out->SetValue(4, invid);
        out->SetValue(5, value->GetValue(values->FindFieldIndex(field)));
        out->SetValue(6, value->GetValue(dateField));
    }

    TEGISFormatConverter converter;
    // The layer gets its fields before any point is added, because the callback copies each record
    // into the fields of the new shape. The callback refers to local variables and is used only by
    // the call that follows.
    converter.CreateStructureFromTable(*FResultTable, ALayer);
    converter.OnShapeAdded = [&](const TYClass_Record& Record, OGRFeature& Shape) {
        converter.CopyRecordFieldsToShape(Record, fields, Shape);
    };
    converter.AddPointsToLayer(*FResultTable, ALayer, QStringLiteral("EPSG"), QStringLiteral("YCOORD"),
                               QStringLiteral("XCOORD"));
}

void TYClass_RUZA_KeyDateMeasurement::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun is asked last, so a refused run leaves nothing to end. From here on the code must
    // reach EndRun.
    if (!preview || !CanExecute() || !BeginRun()) return;
    FExceptionMessage.clear();
    FCandidates = 0;
    // The last run's layer goes first; otherwise two layers would share the name by which Result
    // finds its layer.
    PreviewRemoveLayer(PreviewLayerName);
    auto layer = std::make_unique<TGisVectorLayer>(PreviewLayerName);
    if (const int code = ParentMapEPSG(); code != 0) layer->SetEPSG(code);
    FResultTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    TGisLayerStyle style =
        TGisLayerStyle::Parse(QStringLiteral("Marker.Style=Circle\nLabel.Color=192:192:192"));
    style.SetValue(QString(), QStringLiteral("Label.Macro"),
                   QStringLiteral("<LONGNAME> <SMPDATE>: <") + FieldName() + QLatin1Char('>'));
    // Ownership of the layer passes to the preview. The pointer returned is used to fill the layer
    // after it has been added; the cast fits because the layer was created as a vector layer
    // above.
    auto* target = static_cast<TGisVectorLayer*>(PreviewAddLayer(std::move(layer), &style));
    // Nothing thrown while reading leaves this block as long as it derives from one of the two
    // classes caught, so the run is also ended and announced after a failed statement.
    try {
        TYClass_MeasurementDataType* type = FindDataType();
        TYClass_Database* db = Database();
        if (type && db) ReadValues(*db, *type, *target);
    } catch (const EQuarvoError& E) {
        FExceptionMessage = E.Message();
    } catch (const std::exception& E) {
        FExceptionMessage = QString::fromUtf8(E.what());
    }
    preview->InvalidateMap();
    EndRun();
    PreviewFullExtentZoom();
    // Announced last, when the run has ended and the table, layer and error text are ready for a
    // handler to ask for.
    FireDone();
}

void TYClass_RUZA_KeyDateMeasurement::GetFinishedMessage(QString& AText)
{
    // The error goes first because a failed run may leave a partly filled table, whose count would
    // look like a result.
    if (!FExceptionMessage.isEmpty()) {
        AText = FExceptionMessage;
        return;
    }
    const int values = FResultTable ? FResultTable->RecordCount() : 0;
    const TGisVectorLayer* layer = Result();
    const int placed = layer ? layer->FeatureCount() : 0;
    // The values placed and all values found: a measuring point without a
    // location has a value but no place on the map.
    AText = GetResStringFmt(10306, {placed == values ? QString::number(values)
                                                     : QStringLiteral("%1 / %2").arg(placed).arg(values)});
}

bool TYClass_RUZA_KeyDateMeasurement::CanSaveData()
{
    // The layer is enough, even an empty one: a run that placed no point can still be saved.
    return PreviewHasLayer(PreviewLayerName);
}

void TYClass_RUZA_KeyDateMeasurement::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(1374) + QStringLiteral("...");
}

void TYClass_RUZA_KeyDateMeasurement::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    AList.push_back(std::make_unique<TFileSuggestion>(
        GetResString(10305) + QStringLiteral(" (") + ParameterName() + QLatin1Char(')'), GetResString(5756)));
}

void TYClass_RUZA_KeyDateMeasurement::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    ExportPreviewLayer(AFileName, PreviewLayerName);
}

void TYClass_RUZA_KeyDateMeasurement::GetDisplaySettings(int AResultIndex, QString& AText)
{
    Q_UNUSED(AResultIndex);
    AText = GetPreviewLayerParams(PreviewLayerName);
}
