/*
 * Runs calculations and checks over the objects of a query, one object at a time. Each Execute
 * hands its load set and a callback to RunQueryMethod, which loads an object, applies the skip
 * rules and then calls the callback. The callback changes the object in memory and, where the
 * method writes, saves it through the access object created by Execute. What the loop did ends up
 * in the method's Run member, which is cleared at the start of each run, so results have to be
 * read before the next Execute.
 */
#include "ui/queries/methods/QueryMethods.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/config/TYClass_DataseqCalculation.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/queries/methods/LayerSummary.h"
#include "ui/queries/methods/NenClassifier.h"

QUARVO_CLASS_IMPL(TYClass_QueryMethod_CalcNEN)
QUARVO_CLASS_IMPL(TYClass_QueryMethod_CalcLayerSumTables)
QUARVO_CLASS_IMPL(TYClass_QueryMethod_ValidateLayerData)
QUARVO_CLASS_IMPL(TYClass_QueryMethod_SearchAndReplace)
QUARVO_CLASS_IMPL(TYClass_QueryMethod_CalcDataSequences)

namespace {

// Flags the table as a whole. Record states are kept apart from this flag, which is why the NEN
// calculation sets both.
void MarkTableChanged(TYClass_Table& Table)
{
    Table.TableData()->WasUpdateC = true;
}

void MarkRecordUpdated(TYClass_Record& Record)
{
    // Only a record still in the state it was read in moves to update; one that already has
    // another state keeps it.
    if (Record.GetRecordState() == trst_read) Record.SetRecordState(trst_update);
}

// The layer tables the checks look at: of table type 2, and those of the
// layer-description category when the type keeps versioned ones (19).
std::vector<TYClass_Table*> LayerTables(TYClass_QuarvoObject& Object)
{
    std::vector<TYClass_Table*> tables;
    // The tables stay owned by the object. A structure for which the object has no table is passed
    // over, so the list holds no null pointers.
    for (TYClass_TableStructure* s : Object.ObjectTypeDataStructures(2))
        if (TYClass_Table* t = Object.TABLES_FindTable(s->StructureDescriptor())) tables.push_back(t);
    // A table can turn up by its type and by its category. The search in the list keeps it from
    // being checked, and its errors from being logged, twice.
    if (!Object.ObjectTypeDataStructures(19).IsEmpty())
        for (TYClass_Table* t : Object.CATTABS_CategorieTables(CatT_LayerDescription))
            if (t && std::find(tables.begin(), tables.end(), t) == tables.end()) tables.push_back(t);
    return tables;
}

}  // namespace

TLTO_TabSet QueryMethodTables(std::initializer_list<int> TableTypes)
{
    // The set is indexed by table type number, so {2, 18, 19} sets entries 2, 18 and 19, and a
    // type given twice changes nothing.
    TLTO_TabSet set;
    for (int t : TableTypes)
        set.set(size_t(t));
    return set;
}

void RunQueryMethod(TYClass_Database& Database, const TYClass_YQQuery& Query, quint32 CaptionResID,
                    const TLTO_TabSet& Tables, bool SkipProtected, TQueryMethodRun& Run,
                    const std::function<void(TYClass_QuarvoObject&, const TYClass_YQResultObject&)>& Process)
{
    Run = TQueryMethodRun();
    // Counts every result of the query, also those that are no locations and are passed over
    // below. Processed and Protected together can therefore be less than Objects.
    Run.Objects = Query.ObjectCount();
    TQuarvoActionScope progress(true, CaptionResID, Run.Objects, ydaOpt_AllowCancel);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    for (int i = 0; i < Run.Objects; ++i) {
        const TYClass_YQResultObject* result = Query.ObjectAt(i);
        QuarvoActionTxtInc(result->VisName());
        // The step is shown before cancelling is tested, so i is the number of results already
        // dealt with. A cancel noticed at i = 3 of 10 gives "cancelled after 3 of 10", and what
        // was saved for the first three stays saved.
        if (QuarvoActionCancelled()) {
            Run.Cancelled = true;
            Run.Problems << QStringLiteral("cancelled after %1 of %2").arg(i).arg(Run.Objects);
            break;
        }
        if (result->ObjectType() != tmofot_location) continue;
        // The project is tested before loading, which spares the load of an object that would be
        // skipped anyway.
        if (SkipProtected && Database.PROJECT_IsReadOnly(result->PRJID())) {
            ++Run.Protected;
            continue;
        }
        // A new image for each result, so that no table of the previous object, or of one whose
        // load broke off halfway, is carried over.
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
        // Only the load stands inside the try block. An EQuarvoError thrown by Process is not
        // caught here and leaves the loop.
        try {
            access->OBJECT_LoadData(Database, *object, result->PRJID(), result->LocationID(), Tables, {});
        } catch (const EQuarvoError& e) {
            Run.Problems << result->VisName() + QStringLiteral(": ") + e.Message().simplified();
            continue;
        }
        // The object's own protection is asked of the loaded image, so this test has to follow the
        // load. It adds to the same counter as the project test, but an object reaches only one of
        // the two.
        if (SkipProtected && object->ObjectReadOnly()) {
            ++Run.Protected;
            continue;
        }
        // Counted before the call, so an object whose Process throws is included.
        ++Run.Processed;
        Process(*object, *result);
    }
}

// ---- NEN 5104 ------------------------------------------------------------------------------------------

void TYClass_QueryMethod_CalcNEN::Execute(TYClass_Database& Database, const TYClass_YQQuery& Query)
{
    // Reset here because RunQueryMethod clears only Run; otherwise a second Execute would add to
    // the first count.
    Classified = 0;
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    QStringList reported;
    RunQueryMethod(Database, Query, 2265, QueryMethodTables({2, 18, 19}), true, Run,
                   [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject& Result) {
                       TYClass_Table* table = Object.TABLES_FindTable(QStringLiteral("NLGCLAAG"));
                       if (table && table->GetRecordCount() > 0) {
                           for (int r = 0; r < table->GetRecordCount(); ++r) {
                               TYClass_Record& record = *table->GetRecord(r);
                               // Tells a field the table does not have (no value) from one that is
                               // present but empty (an empty string).
                               auto read = [&](const QString& Name) -> std::optional<QString> {
                                   const int f = table->FindFieldIndex(Name);
                                   if (f < 0) return std::nullopt;
                                   return record.GetValue(f);
                               };
                               NenSample sample;
                               QString bad;
                               // On failure, bad names the field that could not be read, and its
                               // text is fetched again for the message. The third record with
                               // "abc" in P063 gives "name: 3 P063 'abc'". The record is left
                               // before any write, so its earlier results stay.
                               if (!NenClassifier::ReadSample(read, sample, bad)) {
                                   reported << QStringLiteral("%1: %2 %3 '%4'")
                                                   .arg(Result.VisName())
                                                   .arg(r + 1)
                                                   .arg(bad, read(bad).value_or(QString()));
                                   continue;
                               }
                               const NenResult n = NenClassifier::Classify(sample);
                               // Output fields are optional: a table without one of them is still
                               // classified, and that result is dropped.
                               auto write = [&](const char* Name, const QString& Value) {
                                   const int f = table->FindFieldIndex(QString::fromLatin1(Name));
                                   if (f >= 0) record.SetValue(f, Value);
                               };
                               write("GRSOORT", n.GRSOORT);
                               write("TOEVOEG", n.TOEVOEG);
                               write("BIJMENG", n.BIJMENG);
                               // Group 0 is not written, so GROEP then keeps what it held, while
                               // the other results are written whatever their value.
                               if (n.Group != 0) write("GROEP", QString::number(n.Group));
                               write("KODE", n.KODE);
                               write("TOEVMEDIAA", n.TOEVMEDIAA);
                               write("TOEVGRADAT", n.TOEVGRADAT);
                               write("TOEVCOMPAC", n.TOEVCOMPAC);
                               write("TOEVHUMUS", n.TOEVHUMUS);
                               write("TOEVVERWER", n.TOEVVERWER);
                               write("TOEVKLEILA", n.TOEVKLEILA);
                               write("TOEVVERH", n.TOEVVERH);
                               write("TOEVKWAAR", n.TOEVKWAAR);
                               write("TOEVLMPK", n.TOEVLMPK);
                               write("TOEVGRIND", n.TOEVGRIND);
                               MarkRecordUpdated(record);
                               ++Classified;
                           }
                           MarkTableChanged(*table);
                       }
                       access->OBJECT_SaveData(Database, Object, {});
                   });
    // Record messages are gathered apart during the run and put in front of the load failures and
    // the cancel line.
    Run.Problems = reported + Run.Problems;
}

// ---- Layer summary tables ------------------------------------------------------------------------------

bool BuildLayerSummaryTable(TYClass_QuarvoObject& Object, const TYClass_TableStructure& Summary)
{
    const TYClass_FieldDefs& fields = *Summary.FieldDefs();
    const int depthTo = Summary.GetDepthToFldNr();
    // Depth, thickness and percentage are each optional; a negative index means the summary has no
    // such field, and it is not written below.
    const int thickness = fields.FindFieldIndex(QStringLiteral("THICKNESS"));
    const int percent = fields.FindFieldIndex(QStringLiteral("THPERCENT"));
    // Every field behind the last of these three is taken as a property. With LOCID, RECID, DEPTH,
    // THICKNESS, THPERCENT, SOIL, STRATUM the highest index is 4, so the properties are fields 5
    // and 6. A property placed before THPERCENT would not be filled.
    const int firstProperty = std::max({depthTo, thickness, percent}) + 1;
    std::vector<int> properties;
    std::vector<LayerSummary::IntervalList> lists;
    const TObjectTypeDataStructures layers = Object.ObjectTypeDataStructures(2);
    for (int f = firstProperty; f < fields.Count(); ++f) {
        properties.push_back(f);
        const QString name = fields.Field(f)->Field_Name();
        LayerSummary::IntervalList list;
        for (TYClass_TableStructure* s : layers) {
            // Calculated tables are no source; without this the summary, which has the same field
            // names, could be built from itself.
            if (s->GetDescription()->IsCalculated()) continue;
            const int sourceField = s->FieldDefs()->FindFieldIndex(name);
            if (sourceField < 0) continue;
            // The first structure that has the field is the source, with or without records.
            if (const TYClass_Table* source = Object.TABLES_FindTable(s->StructureDescriptor())) {
                const int sourceDepth = s->GetDepthToFldNr();
                std::vector<LayerSummary::SourceRecord> records;
                for (int r = 0; r < source->GetRecordCount(); ++r) {
                    const TYClass_Record* record = source->GetRecord(r);
                    bool ok = false;
                    const double depth = sourceDepth >= 0 && !record->GetValueEmpty(sourceDepth)
                                             ? record->GetValueReal(sourceDepth, ok)
                                             : 0;
                    // A record with no depth field, an empty depth or one that is no number is
                    // still passed on, with no depth; ok is set only by a successful reading.
                    records.emplace_back(ok ? std::optional<double>(depth) : std::nullopt,
                                         record->GetValue(sourceField));
                }
                list = LayerSummary::Intervals(std::move(records));
            }
            break;
        }
        // Pushed even when no source was found. The position in lists must match that in
        // properties, because the row values are written back by that position.
        lists.push_back(std::move(list));
    }
    const std::vector<LayerSummary::Row> rows = LayerSummary::Rows(LayerSummary::Merge(std::move(lists)));
    TYClass_Table* table = Object.TABLES_FindTable(Summary.StructureDescriptor());
    if (!table) table = Object.TABLES_CreateObjectTable(Summary);
    // Old records go first, so a repeated run replaces the summary instead of adding to it.
    table->ClearRecords();
    for (const LayerSummary::Row& row : rows) {
        TYClass_Record* record = table->AppendObjectRecord(false);
        if (depthTo >= 0) record->SetValueReal(depthTo, row.DepthTo, 2);
        if (thickness >= 0) record->SetValueReal(thickness, row.Thickness, 2);
        if (percent >= 0) record->SetValueReal(percent, row.Percent, 4);
        for (size_t p = 0; p < properties.size(); ++p)
            record->SetValue(properties[p], row.Values.value(qsizetype(p)));
    }
    MarkTableChanged(*table);
    return true;
}

void TYClass_QueryMethod_CalcLayerSumTables::Execute(TYClass_Database& Database, const TYClass_YQQuery& Query)
{
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    RunQueryMethod(Database, Query, 5904, QueryMethodTables({2, 18, 19}), true, Run,
                   [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject&) {
                       // The |= calls the builder for every calculated structure, not just the
                       // first. An object whose type has none is not saved.
                       bool built = false;
                       for (TYClass_TableStructure* s : Object.ObjectTypeDataStructures(2))
                           if (s->GetDescription()->IsCalculated())
                               built |= BuildLayerSummaryTable(Object, *s);
                       if (built) access->OBJECT_SaveData(Database, Object, {});
                   });
}

// ---- Layer data validation -----------------------------------------------------------------------------

int TYClass_QueryMethod_ValidateLayerData::Execute(TYClass_Database& Database, const TYClass_YQQuery& Query,
                                                   QStringList* ErrorLog, TYClass_YQQuery& Group)
{
    int faulty = 0;
    // Protected objects are included, since this check saves no object.
    RunQueryMethod(Database, Query, 1635, QueryMethodTables({1, 2, 18, 19}), false, Run,
                   [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject& Result) {
                       bool bad = false;
                       // A result of 0 or more counts as a fault, a negative one as none. All
                       // tables are checked even after a fault, so ErrorLog covers the whole
                       // object.
                       for (TYClass_Table* t : LayerTables(Object))
                           bad |= Object.LAYERS_CheckSyntax(*t, ErrorLog) >= 0;
                       if (!bad) return;
                       Group.AddResultObject(&Result, Group.QueryResult());
                       ++faulty;
                   });
    return faulty;
}

// ---- Search and replace --------------------------------------------------------------------------------

QString SearchAndReplaceProtocolLine(int Changes, const QString& ObjectName)
{
    // The width is a minimum: 12345 changes give "(12345)". The name is appended after the
    // formatting, so a percent sign in it is kept as it is.
    return QStringLiteral("(%1)  ").arg(Changes, 4, 10, QLatin1Char('0')) + ObjectName;
}

int TYClass_QueryMethod_SearchAndReplace::Execute(TYClass_Database& Database, const TYClass_YQQuery& Query,
                                                  bool GeneralData, int& Protected, QStringList& Protocol,
                                                  const TLTO_TabSet& Tables, const QString& Replacement,
                                                  const QString& Search, const QString& FieldName,
                                                  const QString& TableDescriptor)
{
    int total = 0;
    int tableProtected = 0;
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    RunQueryMethod(Database, Query, 1692, Tables, true, Run,
                   [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject&) {
                       bool readOnly = false;
                       const int changed = Object.TABLES_SearchAndReplace(TableDescriptor, FieldName, Search,
                                                                          Replacement, readOnly, GeneralData);
                       // Such an object has passed the loop's own protection tests, so it is not
                       // yet in Run.Protected.
                       if (readOnly) ++tableProtected;
                       if (changed <= 0) return;
                       total += changed;
                       if (!Object.TABLES_CalculateUpdated()) return;
                       access->OBJECT_SaveData(Database, Object, SaveLOCOption(slo_History));
                       Protocol << SearchAndReplaceProtocolLine(changed, Object.GENDATA_GetLongName());
                   });
    // The two counts never hold the same object: with 2 skipped by the loop and 1 refused by the
    // replacement the caller gets 3. The value is set, not added to what the caller had.
    Protected = Run.Protected + tableProtected;
    return total;
}

// ---- Data sequences ------------------------------------------------------------------------------------

void TYClass_QueryMethod_CalcDataSequences::Execute(TYClass_Database& Database, const TYClass_YQQuery& Query,
                                                    const TYClass_DataseqCalculation& Template)
{
    // Tested before the loop, so a missing callback stops the method before any object is loaded
    // or changed.
    if (Template.CalculationType() == tdsct_layout && !CalculateLayoutSeries)
        throw EQuarvoError::CreateStr(QStringLiteral("iError: {CalculateLayoutSeries}"));
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    RunQueryMethod(Database, Query, 3525, {}, true, Run,
                   [&](TYClass_QuarvoObject& Object, const TYClass_YQResultObject&) {
                       if (Template.CalculationType() == tdsct_formula)
                           Object.DATASEQ_CalculateFormula(Template.Name());
                       else
                           CalculateLayoutSeries(Object, Template.Name(), Database.DatabaseName());
                       // Runs after the calculation and before the save, so the summary update is
                       // saved together with the new series.
                       Object.TTABS_UpdateSummaryTable(CatT_DataSequence);
                       access->OBJECT_SaveData(Database, Object, SaveLOCOption(slo_CalcUpdateFlags));
                   });
}
