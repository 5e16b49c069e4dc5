/*
 * Exports measurement records to an Excel workbook or a CSV file, one block of rows per measuring
 * point. Execute drives a run: it collects the node's points, reads the register values and the
 * measurement records for the whole run in batches, then hands them to the writer of the chosen
 * format. The writer takes the points one by one through LoadPointMeasurements, which refills a
 * single reused table from the loaded batches. FBatches, FRowsOfPoint and FStructureOf carry state
 * between these steps, so LoadRecords has to run before the first point is asked for. Part of the
 * options is kept in the registry between runs.
 */
#include "model/exports/TYClass_PublicationMethodExportMES.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/IQuarvoLayerSelection.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSet>

QUARVO_CLASS_IMPL(TYClass_ExportOptions_Excel)
QUARVO_ITEMS_IMPL(TYClass_ExportOptions_Excel)
QUARVO_CLASS_IMPL(TYClass_ExportOptions_Access)
QUARVO_ITEMS_IMPL(TYClass_ExportOptions_Access)
QUARVO_CLASS_IMPL(TYClass_ExportOptions_CSV)
QUARVO_ITEMS_IMPL(TYClass_ExportOptions_CSV)
QUARVO_CLASS_IMPL(TYClass_PublicationMethodExportMES)
QUARVO_ITEMS_IMPL(TYClass_PublicationMethodExportMES)

namespace {

const QString kRegistryKey = QStringLiteral("ChildWindows");
const QString kRegistrySection = QStringLiteral("MesExport");
// The Excel options lie one level deeper: the key and section of the general options together form
// the key here.
const QString kRegistryExcelKey = QStringLiteral("ChildWindows\\MesExport");
const QString kRegistryExcelSection = QStringLiteral("Excel");

// The location register's fields of every row, in this order; "INVID"
// becomes "LOCREG_INVID" beside the data type's own INVID.
const char* const kLocRegFields[] = {"PRJ_ID", "LOCID",  "INVID",   "SHORTNAME", "LONGNAME",
                                     "XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE"};
// These names serve filters and samples alike: ReadRegisters selects them from FILREG or PRBREG,
// while the column definitions come from FILREG for both.
const char* const kFilRegFields[] = {"INVNAME", "INVZBEG", "INVZEND"};

// INVIDs loaded by one select of the data type.
constexpr int kLoadBatch = 1000;

// Key of TMesExportRegisters::Objects. It is built once from a database row and once from a
// point's INVID, and both must give the same text. The ID passes through an integer, so padding
// does not matter: "  17" and "0017" both end as "|17".
QString ObjectKey(const QString& ProjectID, qint32 LocationID)
{
    return ProjectID + QLatin1Char('|') + QString::number(LocationID);
}

// The first six characters of an INVID are its project; the location number and the investigation
// type follow at fixed positions.
QString ProjectOf(const QString& INVID)
{
    return INVID.left(6);
}

// Characters 7 to 10, possibly padded with blanks. Text that is not a number gives 0, as toInt
// does on failure.
qint32 LocationOf(const QString& INVID)
{
    return INVID.mid(6, 4).trimmed().toInt();
}

// The name is set after the assignment, so that the requested one remains; LOCREG_INVID gets its
// name this way.
void AddCopy(TYClass_FieldDefs& Fields, const TYClass_FieldDef& Source, const QString& Name)
{
    auto* field = Fields.AddClassToCollection<TYClass_FieldDef>();
    field->AssignClass(&Source);
    field->SetField_Name(Name);
}

}  // namespace

void TYClass_ExportOptions_Excel::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items that InitItems reports as created, so a value that is already
    // there is not overwritten.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::HeaderType)) SetHeaderType(meh_Shortname);
    if (created.Created(QIdent::StartExcel)) SetStartExcel(true);
}

void TYClass_ExportOptions_Access::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ExportOptions_CSV::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::HeaderType)) SetHeaderType(meh_Shortname);
}

void TYClass_PublicationMethodExportMES::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // These defaults come first; AfterCreateOrLoad later lays the registry's values over them,
    // except for the output format, which is not kept there.
    if (created.Created(QIdent::OutputFormat)) SetOutputFormat(meff_Excel);
    if (created.Created(QIdent::ExportObjectFields)) SetExportObjectFields(true);
}

void TYClass_PublicationMethodExportMES::InitRuntime()
{
    inherited::InitRuntime();
    ExportCount = 0;
    // The selection starts as an empty object: its empty descriptor means that all loaded fields
    // are exported.
    FParameterSelection = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
}

void TYClass_PublicationMethodExportMES::DoneRuntime()
{
    // The run's data is released before the inherited part is taken down.
    FParameterSelection.reset();
    FBatches.clear();
    FRowsOfPoint.clear();
    inherited::DoneRuntime();
}

void TYClass_PublicationMethodExportMES::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Runs after the inherited step, so for the options kept in the registry the stored value wins
    // over the one the object was loaded with.
    ReadRegistrySettings();
}

QString TYClass_PublicationMethodExportMES::GetUserClassName() const
{
    return GetResString(7206);
}

void TYClass_PublicationMethodExportMES::SetParameterSelection(const TYClass_MeasurementDataType* Selection)
{
    // Starts from a new object on each call, so nothing of an earlier selection remains. A null
    // Selection therefore goes back to exporting all fields.
    FParameterSelection = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    if (Selection) FParameterSelection->AssignClass(Selection);
}

void TYClass_PublicationMethodExportMES::ReadRegistrySettings()
{
    try {
        // Each read passes the current property value as its default, so a missing entry changes
        // nothing. When a later read throws, the options set before it keep their new values.
        SetDataTypeDescriptor(
            RegReadString(kRegistryKey, kRegistrySection, QStringLiteral("DATATYPE"), DataTypeDescriptor()));
        SetExportIdFields(
            RegReadBool(kRegistryKey, kRegistrySection, QStringLiteral("ExportIDFields"), ExportIdFields()));
        SetExportObjectFields(RegReadBool(kRegistryKey, kRegistrySection,
                                          QStringLiteral("ExportObjectFields"), ExportObjectFields()));
        TYClass_ExportOptions_Excel* excel = ExportOptions_Excel();
        // A missing heading type keeps the property's default: the first
        // export writes the heading row the options show.
        const qint32 header = RegReadInteger(kRegistryExcelKey, kRegistryExcelSection,
                                             QStringLiteral("HeaderType"), excel->HeaderType());
        // The stored number is cast to the enum only inside the range from meh_None up to, but not
        // including, meh_UserDefined; a value such as -1 is ignored and the present heading type
        // stays.
        if (header >= meh_None && header < meh_UserDefined) excel->SetHeaderType(TExportHeaderType(header));
        excel->SetMesPointWorkSheets(RegReadBool(kRegistryExcelKey, kRegistryExcelSection,
                                                 QStringLiteral("MesPointWorkSheets"),
                                                 excel->MesPointWorkSheets()));
        excel->SetStartExcel(RegReadBool(kRegistryExcelKey, kRegistryExcelSection,
                                         QStringLiteral("StartExcel"), excel->StartExcel()));
    } catch (const std::exception&) {
        // Settings that cannot be read leave the options as they are.
    }
}

void TYClass_PublicationMethodExportMES::WriteRegistrySettings() const
{
    // Keys and value names must match those of ReadRegistrySettings. File names, output format,
    // unit system and ExportVisName are not kept.
    RegWriteString(kRegistryKey, kRegistrySection, QStringLiteral("DATATYPE"), DataTypeDescriptor());
    RegWriteBool(kRegistryKey, kRegistrySection, QStringLiteral("ExportIDFields"), ExportIdFields());
    RegWriteBool(kRegistryKey, kRegistrySection, QStringLiteral("ExportObjectFields"), ExportObjectFields());
    const TYClass_ExportOptions_Excel* excel = ExportOptions_Excel();
    RegWriteInteger(kRegistryExcelKey, kRegistryExcelSection, QStringLiteral("HeaderType"),
                    qint32(excel->HeaderType()));
    RegWriteBool(kRegistryExcelKey, kRegistryExcelSection, QStringLiteral("MesPointWorkSheets"),
                 excel->MesPointWorkSheets());
    RegWriteBool(kRegistryExcelKey, kRegistryExcelSection, QStringLiteral("StartExcel"), excel->StartExcel());
}

bool TYClass_PublicationMethodExportMES::GetExecuteEnabled() const
{
    // Without a data type there is nothing to look up, whatever the format.
    if (DataTypeDescriptor().isEmpty()) return false;
    switch (OutputFormat()) {
    case meff_Excel: return !ExportOptions_Excel()->OutFileName().isEmpty();
    case meff_CSV: return !ExportOptions_CSV()->OutFileName().isEmpty();
    case meff_Access:
        // An Access target needs a table name besides the file.
        return !ExportOptions_Access()->OutFileName().isEmpty() &&
               !ExportOptions_Access()->Tablename().isEmpty();
    case meff_UserDefined: break;
    }
    // Reached by meff_UserDefined and by values outside the enum.
    return false;
}

TYClass_MeasurementDescription* TYClass_PublicationMethodExportMES::Description() const
{
    // Null without a database; PointRegType and Execute both handle that.
    return Database ? MeasurementDescriptionOf(*Database) : nullptr;
}

quint8 TYClass_PublicationMethodExportMES::PointRegType(const QString& INVID) const
{
    const TYClass_MeasurementDescription* description = Description();
    // Without a description the type is mprt_Unknown, so the point counts as neither filter nor
    // sample.
    return description ? quint8(description->InvTypes()->GetRegType(INVID.mid(10, 3))) : quint8(mprt_Unknown);
}

QList<TMesExportPoint> TYClass_PublicationMethodExportMES::NodePoints()
{
    QList<TMesExportPoint> points;
    if (!YOMClass) return points;
    // A single measuring point is its own list and needs no query.
    if (YOMClass->PublicationNodeClassID() == QuarvoPublicationNode_MesPoint) {
        points.append({YOMClass->INV_ID(), YOMClass->PublicationCaption()});
        return points;
    }
    // A measurement selection's selectors narrow the records of its points.
    Selectors.clear();
    // Becomes true only when at least one selector was taken over; otherwise LoadRecords passes
    // null in place of an empty list.
    HasSelectors = false;
    if (const IQuarvoLayerPreSelection* selection = YOMClass->PublicationPreSelection()) {
        for (const IQuarvoLayerSelector* s : selection->GetSelectors())
            if (s) Selectors.append({s->SelectedTable(), s->GetExpression()});
        HasSelectors = !Selectors.isEmpty();
    }
    // The node's object query has to be executed before its children are counted, since they are
    // the points. Their order is the order of the points in the output.
    YOMClass->ExecutedObjectQueryNeeded();
    const int count = YOMClass->PublicationChildCount();
    for (int i = 0; i < count; ++i)
        if (IQuarvoPublicationNode* child = YOMClass->PublicationChild(i))
            points.append({child->INV_ID(), child->PublicationCaption()});
    return points;
}

TMesExportRegisters
TYClass_PublicationMethodExportMES::ReadRegisters(const QList<TMesExportPoint>& Points) const
{
    TMesExportRegisters registers;
    // Needs a database. Execute gets here only after it found the data type through Description(),
    // which is null without one.
    TYDOBASDatabase& link = *Database->YDODatabase();
    // Reads one select into a table of its own and calls Row for each record. The table ends with
    // the call, so Row must copy what it wants to keep.
    auto readRows = [&](const QString& SQL, const QVariantMap& Params,
                        const std::function<void(const TYClass_Table&, const TYClass_Record&)>& Row) {
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        link.ReadTableContent(SQL, Params, *rows, ReadTableContentOption(rtcoo_ExpandStructure));
        for (int r = 0; r < rows->GetRecordCount(); ++r)
            Row(*rows, *rows->GetRecord(r));
    };
    // One row as values by field name. Upper case names let the lookups below work whichever case
    // the database reports.
    auto valuesOf = [](const TYClass_Table& Rows, const TYClass_Record& Row) {
        QHash<QString, QString> values;
        const TYClass_FieldDefs* fields = Rows.FieldDefs();
        for (int f = 0; f < fields->Count(); ++f)
            values.insert(fields->Field(f)->Field_Name().toUpper(), Row.GetValue(f));
        return values;
    };

    // The objects, one select per batch of each project's location IDs.
    QHash<QString, QList<qint32>> locations;
    // Several filters can belong to one location; its object is then selected only once.
    QSet<QString> seen;
    QHash<int, QStringList> filters;  // registry type -> INVIDs
    for (const TMesExportPoint& p : Points) {
        const QString key = ObjectKey(ProjectOf(p.INVID), LocationOf(p.INVID));
        if (!seen.contains(key)) {
            seen.insert(key);
            locations[ProjectOf(p.INVID)].append(LocationOf(p.INVID));
        }
        // Filters and samples are collected apart because each type has its own table. Points of
        // other types get no entry here and are served by the location values alone.
        const quint8 type = PointRegType(p.INVID);
        if ((type == mprt_FilReg || type == mprt_PrbReg) && !filters[type].contains(p.INVID))
            filters[type].append(p.INVID);
    }
    QString fieldList;
    for (const char* f : kLocRegFields)
        fieldList += (fieldList.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(f);
    const QString locReg = Database->SQL_GetTableName(QStringLiteral("LOCREG"));
    for (auto it = locations.cbegin(); it != locations.cend(); ++it)
        for (const QList<qint32>& batch : link.SQL_ObjectIDBatches(it.value())) {
            QVariantMap params;
            // The condition and its parameters belong together, so both are made anew for each
            // batch and before the select is read.
            const QString condition = link.SQL_GetObjectIDsCondition(it.key(), batch, params);
            readRows(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(fieldList, locReg, condition), params,
                     [&](const TYClass_Table& Rows, const TYClass_Record& Row) {
                         QHash<QString, QString> values = valuesOf(Rows, Row);
                         // The project is trimmed and the location read as a number, which gives
                         // the key LoadPointMeasurements builds from an INVID. Should an object
                         // come twice, the later row replaces the earlier one.
                         registers.Objects.insert(ObjectKey(values.value(QStringLiteral("PRJ_ID")).trimmed(),
                                                            values.value(QStringLiteral("LOCID")).toInt()),
                                                  values);
                     });
        }

    // The filters and samples, one select per batch of INVIDs.
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        const QString table = Database->SQL_GetTableName(it.key() == mprt_FilReg ? QStringLiteral("FILREG")
                                                                                 : QStringLiteral("PRBREG"));
        const QStringList& ids = it.value();
        // With 2500 INVIDs, start takes the values 0, 1000 and 2000, and the last select has 500
        // markers.
        for (qsizetype start = 0; start < ids.size(); start += kLoadBatch) {
            QVariantMap params;
            QStringList markers;
            for (qsizetype i = start; i < std::min(ids.size(), start + kLoadBatch); ++i) {
                // Numbering starts again at INV0 in every batch, since params is new as well: the
                // third batch of 2500 INVIDs uses :INV0 to :INV499.
                const QString marker = QStringLiteral("INV%1").arg(i - start);
                markers.append(QLatin1Char(':') + marker);
                params.insert(marker, ids[i]);
            }
            readRows(QStringLiteral("SELECT INVID, INVNAME, INVZBEG, INVZEND FROM %1 WHERE INVID IN (%2)")
                         .arg(table, markers.join(QStringLiteral(", "))),
                     params, [&](const TYClass_Table& Rows, const TYClass_Record& Row) {
                         QHash<QString, QString> values = valuesOf(Rows, Row);
                         // Trimmed because LoadPointMeasurements looks the filter up by the
                         // trimmed INVID.
                         const QString invid = values.value(QStringLiteral("INVID")).trimmed();
                         // The first row of an INVID counts.
                         if (!registers.Filters.contains(invid)) registers.Filters.insert(invid, values);
                     });
        }
    }
    return registers;
}

void TYClass_PublicationMethodExportMES::LoadRecords(const TYClass_MeasurementDataType& DataType,
                                                     const QList<TMesExportPoint>& Points)
{
    // The row index refers to positions in FBatches, so the two are always emptied and filled
    // together.
    FRowsOfPoint.clear();
    FBatches.clear();
    QStringList ids;
    // An INVID listed twice must be loaded once: split over two batches, its rows would be entered
    // twice under the same key, and each of its points would export them double.
    QSet<QString> seen;
    for (const TMesExportPoint& p : Points)
        if (!seen.contains(p.INVID)) {
            seen.insert(p.INVID);
            ids.append(p.INVID);
        }
    // The batches stay loaded until the run ends: the points' rows are read
    // from them, without a copy of all records.
    for (qsizetype start = 0; start < ids.size(); start += kLoadBatch) {
        auto batch = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        batch->InitializeDataType(DataType, true);
        // A batch that cannot be loaded is passed over without ending the run; its points have no
        // rows and LoadPointMeasurements returns false for them.
        if (!batch->LoadDataType(*Database, DataType, QString(), HasSelectors ? &Selectors : nullptr, nullptr,
                                 MESLoadOption(mlopt_SortByDepth), ids.mid(start, kLoadBatch)))
            continue;
        const TYClass_Table* loaded = batch->LoadedDataTypeTable();
        if (!loaded) continue;
        // The position this batch will get from the push_back below. It is taken from FBatches and
        // not from start, because batches passed over leave no gap: when the second of three
        // fails, the third gets 1.
        const int b = int(FBatches.size());
        const int invid = loaded->FieldDefs()->FindFieldIndex(QStringLiteral("INVID"));
        // Rows are entered in table order, so each point keeps the order by depth that was asked
        // for in the load.
        for (int r = 0; r < loaded->GetRecordCount(); ++r)
            FRowsOfPoint[loaded->GetRecord(r)->GetValue(invid).trimmed()].append({b, r});
        FBatches.push_back(std::move(batch));
    }
}

void TYClass_PublicationMethodExportMES::BuildExportStructure(const TYClass_MeasurementDataType& DataType,
                                                              const TYClass_FieldDefs& Loaded,
                                                              bool FilterFlag,
                                                              TYClass_FieldDefs& Fields) const
{
    const TYClass_FieldDefs* loaded = &Loaded;
    // What the options remove; "LONGNAME" always stays.
    QSet<QString> removed{QStringLiteral("INVTYPE"), QStringLiteral("PARSMPID")};
    // SMPNAME, SMPDATE and SMPTIME follow the data type's own options, the two groups below those
    // of the export. Names here must be in upper case, as add compares them that way.
    if (DataType.Option_WithoutName()) removed.insert(QStringLiteral("SMPNAME"));
    // WithoutDateTime drops both fields and takes precedence; the other two options drop SMPTIME
    // and keep SMPDATE.
    if (DataType.Option_WithoutDateTime())
        removed.unite({QStringLiteral("SMPDATE"), QStringLiteral("SMPTIME")});
    else if (DataType.Option_WithoutTime() || DataType.Option_UseTimpStamp())
        removed.insert(QStringLiteral("SMPTIME"));
    if (!ExportIdFields())
        removed.unite({QStringLiteral("INVID"), QStringLiteral("SMPID"), QStringLiteral("QUARVOGUID"),
                       QStringLiteral("LOCREG_INVID"), QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")});
    // INVNAME is not listed, so the name of a filter or sample stays in the export even without
    // the object fields.
    if (!ExportObjectFields())
        removed.unite({QStringLiteral("INVZBEG"), QStringLiteral("INVZEND"), QStringLiteral("SHORTNAME"),
                       QStringLiteral("XCOORD"), QStringLiteral("YCOORD"), QStringLiteral("ZCOORDB"),
                       QStringLiteral("ZCOORDE")});

    TYClass_FieldDefs& fields = Fields;
    // Freed from the end, so the index of the remaining fields does not shift.
    while (fields.Count() > 0)
        fields.AtFree(fields.Count() - 1);
    // The first source of a name wins and later ones are ignored, so the order of the calls below
    // decides both the columns' order and their definition. Without the new name LOCREG_INVID, the
    // register's INVID would take the place of the data type's own.
    auto add = [&](const TYClass_FieldDef* Source, const QString& Name) {
        if (!Source || removed.contains(Name.toUpper()) || fields.FindFieldIndex(Name) >= 0) return;
        AddCopy(fields, *Source, Name);
    };
    // Added directly and before the others, so it is the first column and no removal applies to
    // it.
    if (ExportVisName()) fields.AddTextFieldDef(QStringLiteral("VISNAME"), 254, GetResString(5519));
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    // Works on the copy in the export table, hence the calls after add. A depth column that the
    // options removed is not found and is skipped.
    auto depthUnit = [&](const QString& Name) {
        const int i = fields.FindFieldIndex(Name);
        if (i >= 0 && definitions) definitions->ApplyDepthRegisterFieldUnits(fields.Field(i));
    };
    if (const TYClass_TableStructure* locreg =
            system ? system->GetSystemStructure(QStringLiteral("LOCREG")) : nullptr) {
        const TYClass_FieldDefs* f = locreg->GetFieldDefs();
        for (const char* name : kLocRegFields) {
            const QString n = QLatin1String(name);
            add(f->Field(f->FindFieldIndex(n)),
                n == QLatin1String("INVID") ? QStringLiteral("LOCREG_INVID") : n);
        }
        depthUnit(QStringLiteral("ZCOORDB"));
        depthUnit(QStringLiteral("ZCOORDE"));
    }
    // One filter or sample among the points is enough for these columns.
    if (FilterFlag)
        if (const TYClass_TableStructure* filreg =
                system ? system->GetSystemStructure(QStringLiteral("FILREG")) : nullptr) {
            const TYClass_FieldDefs* f = filreg->GetFieldDefs();
            for (const char* name : kFilRegFields)
                add(f->Field(f->FindFieldIndex(QLatin1String(name))), QLatin1String(name));
            depthUnit(QStringLiteral("INVZBEG"));
            depthUnit(QStringLiteral("INVZEND"));
        }
    const TYClass_MeasurementDataType* selection = FParameterSelection.get();
    // Without chosen parameters every loaded field is offered to add, which still applies the
    // removals and drops names already present.
    if (!selection || selection->Descriptor().isEmpty()) {
        for (int i = 0; i < loaded->Count(); ++i)
            add(loaded->Field(i), loaded->Field(i)->Field_Name());
    } else {
        // With chosen parameters these four fields are offered first, so that a row can still be
        // matched to its point and sample, as far as the options keep them.
        for (const char* name : {"INVID", "SMPNAME", "SMPDATE", "SMPTIME"})
            add(loaded->Field(loaded->FindFieldIndex(QLatin1String(name))), QLatin1String(name));
        auto parameters = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        selection->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(parameters.get(), dtfltp_ParametersOnly);
        // A chosen parameter that the loaded records do not contain would only give an empty
        // column, so it is left out.
        for (int i = 0; i < parameters->Count(); ++i)
            if (loaded->FindFieldIndex(parameters->Field(i)->Field_Name()) >= 0)
                add(parameters->Field(i), parameters->Field(i)->Field_Name());
    }
    // Rows of an export may repeat values, for example the SHORTNAME of a location on each row of
    // its points, so the copied definitions must not demand unique ones.
    fields.RemoveUniqueIndexes();
}

bool TYClass_PublicationMethodExportMES::LoadPointMeasurements(const TYClass_MeasurementDataType& DataType,
                                                               const TMesExportPoint& Point,
                                                               const TMesExportRegisters& Registers,
                                                               bool FilterFlag, TYClass_Table& Result)
{
    // The key is trimmed as in LoadRecords. An unknown INVID gives an empty list, which is the
    // case of a point without records.
    const QList<std::pair<int, int>> rows = FRowsOfPoint.value(Point.INVID.trimmed());
    if (rows.isEmpty()) return false;
    // Every batch has the data type's fields.
    const TYClass_FieldDefs* loaded =
        FBatches[size_t(rows.first().first)]->LoadedDataTypeTable()->FieldDefs();

    // Only the records go; the columns are kept for the next point. This must come before any
    // rebuilding of the columns.
    Result.ClearRecords();
    TYClass_FieldDefs& fields = *Result.FieldDefs();
    // The columns depend on the run's options only: made once for the table
    // the points of a run are written through.
    if (FStructureOf != &Result || fields.Count() == 0) {
        // Later points get the same columns without a check, so DataType, FilterFlag and the
        // options must not change while a table is in use. Another table, or a reset FStructureOf,
        // leads to a rebuild.
        BuildExportStructure(DataType, *loaded, FilterFlag, fields);
        FStructureOf = &Result;
    }
    // The values by field name: the loaded row's, then the registers'.
    std::vector<std::pair<int, int>> copied;
    // Pairs of loaded and export column, found once per point and not once per row. A loaded field
    // at 5 that is column 2 of the export gives {5, 2}; a removed field gives no pair.
    for (int i = 0; i < loaded->Count(); ++i)
        if (const int to = fields.FindFieldIndex(loaded->Field(i)->Field_Name()); to >= 0)
            copied.push_back({i, to});
    std::vector<std::pair<int, QString>> registerValues;
    // An empty register value is not noted, so it cannot blank out a value that the loaded row has
    // in the same column.
    auto registerValue = [&](const QString& Field, const QString& Value) {
        if (const int to = fields.FindFieldIndex(Field); to >= 0 && !Value.isEmpty())
            registerValues.push_back({to, Value});
    };
    if (ExportVisName()) registerValue(QStringLiteral("VISNAME"), Point.VisName);
    if (FilterFlag) {
        // FilterFlag holds for the whole run, so this point may be no filter or sample at all. The
        // lookup then gives an empty hash and its cells stay empty.
        const QHash<QString, QString> filter = Registers.Filters.value(Point.INVID.trimmed());
        for (const char* name : kFilRegFields)
            registerValue(QLatin1String(name), filter.value(QLatin1String(name)));
    }
    const QHash<QString, QString> object =
        Registers.Objects.value(ObjectKey(ProjectOf(Point.INVID), LocationOf(Point.INVID)));
    for (const char* name : kLocRegFields) {
        const QString n = QLatin1String(name);
        // Read under the register's name INVID but stored under the export's name LOCREG_INVID, as
        // in BuildExportStructure.
        registerValue(n == QLatin1String("INVID") ? QStringLiteral("LOCREG_INVID") : n, object.value(n));
    }
    // The register values are the same for all rows of the point. They are written after the
    // loaded ones and so win where both fill one column.
    for (const auto& [b, r] : rows) {
        const TYClass_Record* source = FBatches[size_t(b)]->LoadedDataTypeTable()->GetRecord(r);
        TYClass_Record* target = Result.AppendRecord();
        for (const auto& [from, to] : copied)
            if (const QString v = source->GetValue(from); !v.isEmpty()) target->SetValue(to, v);
        for (const auto& [to, value] : registerValues)
            target->SetValue(to, value);
    }
    // Conversion comes last, so that it covers the depths and coordinates from the registers as
    // well as the measured values. An empty unit system leaves the values as stored.
    if (!UnitSystem().isEmpty()) {
        for (int i = 0; i < fields.Count(); ++i) {
            const TYClass_FieldDef* f = fields.Field(i);
            if (f->HasValidUnit() && f->Field_UnitConversion_Used() && !f->HasUnitSystem(UnitSystem())) {
                const QString warning = f->Field_Name() + QStringLiteral(": ") + f->Field_Unit();
                // The check runs for every point, but a field with its unit is noted only once per
                // run, as in "ZCOORDB: m".
                if (!Warnings.contains(warning)) Warnings.append(warning);
            }
        }
        Result.UNITSYSTEM_ConvertValues(UnitSystem(), 0);
    }
    return true;
}

void TYClass_PublicationMethodExportMES::Execute()
{
    ExportCount = 0;
    // Forces new columns, since options may have changed since the last run.
    FStructureOf = nullptr;
    // A new run: an abort of the last one is over.
    Cancel = false;
    Warnings.clear();
    TYClass_MeasurementDescription* description = Description();
    const TYClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(DataTypeDescriptor()) : nullptr;
    // An unknown data type ends the run before the target is touched or the settings are written.
    if (!dataType) return;
    // The target is dealt with before the points are read. Only Excel and CSV go on past this
    // switch, which is why the plain else further down can stand for CSV.
    switch (OutputFormat()) {
    case meff_Excel: QuarvoPrepareExportTarget(ExportOptions_Excel()->OutFileName()); break;
    case meff_CSV: QuarvoPrepareExportTarget(ExportOptions_CSV()->OutFileName()); break;
    case meff_Access: QuarvoRefuseAccessExport(ExportOptions_Access()->OutFileName());
    case meff_UserDefined: WriteRegistrySettings(); return;
    }
    // Has to precede LoadRecords, because it also sets the selectors that narrow the load.
    const QList<TMesExportPoint> points = NodePoints();
    // One flag over all points, as the columns are made only once: with nine plain points and one
    // filter, all ten get the filter columns.
    bool filterFlag = false;
    for (const TMesExportPoint& p : points) {
        const quint8 type = PointRegType(p.INVID);
        filterFlag = filterFlag || type == mprt_FilReg || type == mprt_PrbReg;
    }
    const TMesExportRegisters registers = ReadRegisters(points);
    LoadRecords(*dataType, points);
    if (OutputFormat() == meff_Excel)
        ExportExcel(*dataType, points, registers, filterFlag);
    else
        ExportCSV(*dataType, points, registers, filterFlag);
    // Also reached after a cancelled export, which returns normally. After an exception the
    // batches stay until the next LoadRecords or DoneRuntime.
    FBatches.clear();
    FRowsOfPoint.clear();
    WriteRegistrySettings();
}

void TYClass_PublicationMethodExportMES::ExportExcel(const TYClass_MeasurementDataType& DataType,
                                                     const QList<TMesExportPoint>& Points,
                                                     const TMesExportRegisters& Registers, bool FilterFlag)
{
    const TYClass_ExportOptions_Excel& options = *ExportOptions_Excel();
    // One step more than there are points: three points report 1 to 3 of 4, which leaves the last
    // for saving.
    TQuarvoExportProgressScope progress(*this, int(Points.size()) + 1);
    TExcelAdapter book;
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The pointer is only compared by address, and a new table may lie where an earlier run's
    // table was. The reset keeps such a match from being taken for finished columns.
    FStructureOf = nullptr;
    int written = 0;
    bool aborted = false;
    for (int i = 0; i < Points.size(); ++i) {
        progress.Step(i + 1, int(Points.size()) + 1, Points[i].VisName);
        if (LoadPointMeasurements(DataType, Points[i], Registers, FilterFlag, *rows)) {
            if (options.MesPointWorkSheets()) {
                // Counts the points that had records, not i: when the second of three points is
                // empty, the third goes to sheet 1 and no blank sheet is left between.
                book.SetActiveWorksheet(written);
                QStringList others;
                // Sheet names must be unique within a workbook, so the captions of all other
                // sheets go into the choice of the new one.
                for (int s = 0; s < book.SheetCount(); ++s)
                    if (s != written) others.append(book.SheetCaption(s));
                book.SetActiveWorkSheetCaption(QuarvoExportSheetName(Points[i].VisName, others));
                // Each sheet starts at the top. With a single sheet the row is left alone, so that
                // the tables follow one another.
                book.SetRowIndex(0);
                book.ConnectTable(*rows, options.HeaderType(), UnitSystem());
                book.ApplyBestFit();
            } else {
                // The heading goes above the first table written, even if earlier points had no
                // records.
                book.ConnectTable(*rows, written == 0 ? options.HeaderType() : meh_None, UnitSystem());
            }
            ++written;
            ExportCount += rows->GetRecordCount();
        }
        // Asked after each point, with or without records. ExportCount then includes rows already
        // placed in the workbook although it is not saved.
        if (CancelRequested()) {
            aborted = true;
            break;
        }
    }
    if (aborted) return;
    // On a single sheet the widths are fitted once, when the rows of all points are in.
    if (!options.MesPointWorkSheets()) book.ApplyBestFit();
    // Saved even when no point had records.
    book.SaveToFile(options.OutFileName());
    if (options.StartExcel()) TExcelAdapter::CheckShowExcelFile(options.OutFileName());
}

void TYClass_PublicationMethodExportMES::ExportCSV(const TYClass_MeasurementDataType& DataType,
                                                   const QList<TMesExportPoint>& Points,
                                                   const TMesExportRegisters& Registers, bool FilterFlag)
{
    TQuarvoExportProgressScope progress(*this, int(Points.size()) + 1);
    // Every point's table has the same columns (one data type, one filter
    // flag for the run): the lines of each point follow the first point's
    // heading.
    QStringList lines;
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Reset for the same reason as in ExportExcel.
    FStructureOf = nullptr;
    bool first = true;
    const TExportHeaderType header = ExportOptions_CSV()->HeaderType();
    for (int i = 0; i < Points.size(); ++i) {
        progress.Step(i + 1, int(Points.size()) + 1, Points[i].VisName);
        if (LoadPointMeasurements(DataType, Points[i], Registers, FilterFlag, *rows)) {
            // The lines of all points gather in one list. The flag, and not i, decides on the
            // heading: if the first point is empty, the second one brings it.
            rows->CreateASCII(lines, QuarvoFormatSettings().ListSeparator, first ? header : meh_None,
                              UnitSystem());
            first = false;
            ExportCount += rows->GetRecordCount();
        }
        // Leaves before the file is written, so a cancelled run saves no part of the lines.
        if (CancelRequested()) return;
    }
    // Written in one go at the end, also when no point had records and the list is empty.
    SaveAnsiLinesFile(ExportOptions_CSV()->OutFileName(), lines);
}
