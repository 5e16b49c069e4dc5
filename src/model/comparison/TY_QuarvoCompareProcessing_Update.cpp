// The details of a comparison's elements and the updates of the destination:
// both objects are loaded anew for every step; an update changes the
// destination object in memory and saves it once, in one unit of work.
#include "model/comparison/TY_QuarvoCompareProcessing.h"

#include "model/comparison/Quarvo_CompareTree.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

namespace {

// An internal fault of the comparison, named by its point.
[[noreturn]] void InternalError(const char* Code)
{
    // The letter is the whole diagnosis, so a new call needs one that can be told apart. "A" is
    // shared by FindCompareTables and UpdateTableElement, and in both it means the destination
    // table is missing; the other letters each mark one place.
    throw EQuarvoError::CreateStr(QStringLiteral("iError: ") + QLatin1String(Code));
}

// The destination's data changed since the comparison: the user compares again.
[[noreturn]] void RaiseChanged(const TYClass_Database* Database)
{
    // The text is message 6156 with the database name in quotes, a blank line, then message 6163.
    // Without a database the quotes stay empty.
    throw EQuarvoError::CreateStr(
        GetResStringFmt(
            6156, {QLatin1Char('"') + (Database ? Database->DatabaseName() : QString()) + QLatin1Char('"')}) +
        QStringLiteral("\r\n\r\n") + GetResString(6163));
}

// The nearest element above (the element's collection is not one).
TYClass_QuarvoCompareElement* ElementAbove(const TY_Quarvo& Item)
{
    return CompareAbove<TYClass_QuarvoCompareElement>(Item);
}

// The table element above a record: the data table, or the layer version
// whose master record it is.
TYClass_QuarvoCompareElementTable* TableAbove(const TYClass_QuarvoCompareElementRecord& Record)
{
    // Null when the nearest element above is not a table element. Callers read that as "no table
    // to load" and leave the record alone.
    return QuarvoCast<TYClass_QuarvoCompareElementTable>(ElementAbove(Record));
}

// The layer version element above a version's data table.
TYClass_QuarvoCompareElementTable* LayerVersionAbove(const TYClass_QuarvoCompareElementTable& Table)
{
    // A layer version is itself a table element, with its data table nested below it, so the cast
    // alone does not tell the two apart and the element type decides. For a data table that
    // belongs to no version the result is null.
    auto* version = QuarvoCast<TYClass_QuarvoCompareElementTable>(ElementAbove(Table));
    return version && version->ElementType() == CmpEl_LayerVersion ? version : nullptr;
}

// Builds the set of table types a load is to read. A number outside 0 to 255 is dropped without an
// error, so {1, 19} sets two bits and {-1} gives an empty set.
TLTO_TabSet TableTypes(std::initializer_list<int> Types)
{
    TLTO_TabSet set;
    for (int type : Types)
        if (type >= 0 && type <= 255) set.set(size_t(type));
    return set;
}

// Puts the general data of both objects into one scratch table, so that a field index means the
// same field on both sides. Row 0 is the destination and row 1 the source; the callers rely on
// that order.
QuarvoPtr<TYClass_Table> GeneralDataTable(TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Without a structure the table goes back with no rows. Callers notice this by a record count
    // below 2 and then do nothing.
    if (!Destination.GENDATA_BuildTableStructure(*table->MakeOwnTableStructure())) return table;
    Destination.GENDATA_BuildRecord(*table, *table->AppendRecord());
    Source.GENDATA_BuildRecord(*table, *table->AppendRecord());
    return table;
}

// Finds the borehole for the macro or adds an empty one carrying it, so the result is not null.
// The addition changes the ground description passed in: in the detail view that object is
// discarded later, in an update it is the object that gets saved.
TYClass_UGL_Borehole* BoreholeNeeded(TYClass_UGL_ObjectGroundDescription& Ground, const QString& Macro)
{
    if (TYClass_UGL_Borehole* borehole = Ground.UGL_Boreholes()->FindByDescriptionTypeMacro(Macro))
        return borehole;
    auto* borehole = Ground.UGL_Boreholes()->AddClassToCollection<TYClass_UGL_Borehole>();
    borehole->SetDescriptionTypeMacro(Macro);
    return borehole;
}

}  // namespace

// ---- Loading -----------------------------------------------------------------------------------------

void TYClass_QuarvoCompareProcessing::LoadCompareObjectData(const TYClass_QuarvoCompareObject& CompareObject,
                                                            TYClass_QuarvoObject& Destination,
                                                            TLTO_TabSet TableTypes,
                                                            TYClass_QuarvoObject& Source)
{
    // Versioned layer data always come whole: every version with its title.
    if (TableTypes.test(19)) {
        // This also undoes a restriction LoadCompareTables has just set. For table type 19 a
        // descriptor, a record ID or "$-" therefore has no effect, and whole tables are read on
        // both sides. The set is a by-value copy, so the caller does not see the added 18.
        TableTypes.set(18);
        for (TYClass_QuarvoObject* object : {&Destination, &Source}) {
            object->Runtime.LoadSingleTableDescriptor.clear();
            object->Runtime.LoadSingleTableRecordID = 0;
        }
    }
    // Both sides load with the same option, and the second read in UpdateCompareObject sets it
    // too, so that the values compared with one another were read in the same way.
    const TObjectLoadOptions options = ObjectLoadOption(oblopt_WithoutGeneralDataDefaults);
    // Both database pointers must be set by now, as they are dereferenced here and in the next
    // call. The objects are found by the IDs kept in the compare object, not by anything left over
    // from an earlier load.
    FDestinationDBData_Object->OBJECT_LoadData(*DestinationDatabase, Destination,
                                               CompareObject.DestProjectID(), CompareObject.DestObjectID(),
                                               TableTypes, TLTO_TabSet(), options, QString());
    FSourceDBData_Object->OBJECT_LoadData(*SourceDatabase, Source, CompareObject.SourceProjectID(),
                                          CompareObject.SourceObjectID(), TableTypes, TLTO_TabSet(), options,
                                          QString());
}

// Narrows what each object reads, loads both, then looks the two tables up. The restriction lives
// in the object's Runtime and has to be set before the load. On return both table pointers are
// set, because FindCompareTables raises an error otherwise.
void TYClass_QuarvoCompareProcessing::LoadCompareTables(const TYClass_QuarvoCompareObject& CompareObject,
                                                        const TYClass_QuarvoCompareElementTable& Element,
                                                        TYClass_QuarvoObject& Destination,
                                                        TYClass_QuarvoObject& Source,
                                                        TYClass_Table*& DestinationTable,
                                                        TYClass_Table*& SourceTable)
{
    // "$-" names no table: a side that lacks the table reads none of its type.
    const auto restrict = [](TYClass_QuarvoObject& Object, TClassCompareState State,
                             const QString& Descriptor, qint32 RecordID) {
        Object.Runtime.LoadSingleTableDescriptor =
            State == ccmpst_MissingClass ? QStringLiteral("$-") : Descriptor;
        // Record ID 0 stands for the whole table: PrepareTableDetails passes it to get all
        // records, while PrepareRecordDetails passes the ID of the one record it shows.
        Object.Runtime.LoadSingleTableRecordID = State == ccmpst_MissingClass ? 0 : RecordID;
    };
    restrict(Destination, Element.DestinationCompareState(), Element.DestinationDescriptor(),
             Element.LoadDestinationRecordID());
    restrict(Source, Element.SourceCompareState(), Element.SourceDescriptor(), Element.LoadSourceRecordID());
    // Only the element's own table type is asked for, which keeps a detail view from reading the
    // whole object. For type 19 LoadCompareObjectData widens this again.
    LoadCompareObjectData(CompareObject, Destination, TableTypes({Element.TableType()}), Source);
    FindCompareTables(Element, Destination, Source, DestinationTable, SourceTable);
}

// Needs objects that are already loaded with the element's table type. It serves the detail views
// and the updates alike, and it either sets both pointers or raises an error, so callers use them
// without a null check.
void TYClass_QuarvoCompareProcessing::FindCompareTables(const TYClass_QuarvoCompareElementTable& Element,
                                                        TYClass_QuarvoObject& Destination,
                                                        TYClass_QuarvoObject& Source,
                                                        TYClass_Table*& DestinationTable,
                                                        TYClass_Table*& SourceTable)
{
    // A side that lacks the table gets an empty one of the element's structure.
    DestinationTable = Destination.TABLES_FindTable(Element.DestinationDescriptor());
    // The empty table is built from the element's structure descriptor, the same one for both
    // sides, so that field indexes agree when values are later copied or compared by index.
    if (!DestinationTable)
        DestinationTable = Destination.TABLES_CreateObjectTable(Element.StructureDescriptor());
    if (!DestinationTable) InternalError("A");
    SourceTable = Source.TABLES_FindTable(Element.SourceDescriptor());
    if (!SourceTable) SourceTable = Source.TABLES_CreateObjectTable(Element.StructureDescriptor());
    if (!SourceTable) InternalError("B");
}

// Both objects must have been loaded with the table type that holds the class data, otherwise one
// of the lookups finds nothing and raises an internal error. After a normal return both pointers
// are set.
void TYClass_QuarvoCompareProcessing::FindGroundDescriptions(
    TYClass_QuarvoObject& Destination, TYClass_QuarvoObject& Source,
    TYClass_UGL_ObjectGroundDescription*& DestinationGD, TYClass_UGL_ObjectGroundDescription*& SourceGD)
{
    DestinationGD = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
        Destination.TABLES_FindTableClassData(kCompareGroundDescriptionClassID));
    if (!DestinationGD) InternalError("H");
    SourceGD = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
        Source.TABLES_FindTableClassData(kCompareGroundDescriptionClassID));
    if (!SourceGD) InternalError("I");
}

// A new record of the element's kind: a new layer for a main layer, a
// component of its main layer's layer for a sub-layer, else an object record.
TYClass_Record*
TYClass_QuarvoCompareProcessing::CreateCompareRecord(const TYClass_QuarvoCompareElementRecord& Element,
                                                     TYClass_Table& Table, bool DestinationSide)
{
    switch (Element.RecordType()) {
    case CmpRecType_ComponentMainLayer: return Table.CreateLayerRecord(-1, false, -1);
    case CmpRecType_ComponentSubLayer: {
        auto* main = QuarvoCast<TYClass_QuarvoCompareElementRecord>(ElementAbove(Element));
        if (!main) InternalError("C");
        // The main layer's record is looked up on the side that gets the new component, by the ID
        // its element holds for that side. It has to exist there first, because the component
        // takes its layer from it.
        TYClass_Record* mainRecord = Table.FindRecordByRecordID(DestinationSide ? main->DestinationRecordID()
                                                                                : main->SourceRecordID());
        if (!mainRecord) InternalError("D");
        // The main record's "LAYERID" ties the new component to the same layer; the -1 passed for
        // a main layer asks for a new layer instead.
        return Table.CreateLayerRecord(
            mainRecord->GetValueInt(Table.FindFieldIndex(QStringLiteral("LAYERID"))), false, -1);
    }
    default: return Table.AppendObjectRecord(false);
    }
}

// Finds the element's record on each side by ID. When a lookup finds nothing there are three
// outcomes: the comparison knew the record, so it was removed since and an error is raised; the
// side never had it and the action writes, so a new one is made; or the side never had it and the
// action does not write, so the pointer stays null.
void TYClass_QuarvoCompareProcessing::FindCompareRecords(TYClass_QuarvoCompareElementRecord& Element,
                                                         TCompareElementAction Action,
                                                         TYClass_Table& DestinationTable,
                                                         TYClass_Table& SourceTable,
                                                         TYClass_Record*& DestinationRecord,
                                                         TYClass_Record*& SourceRecord) const
{
    // These are the actions that write values into the destination and so need a record on both
    // sides. Deleting and CmpElAction_Nothing are left out, which is why opening a detail view
    // does not add records.
    const bool creates = Action == CmpElAction_Source2Dest || Action == CmpElAction_Assign ||
                         Action == CmpElAction_UpdateDetails;
    const auto find = [&](TYClass_Table& Table, qint32 RecordID, TClassCompareState State,
                          const TYClass_Database* Database, bool DestinationSide) -> TYClass_Record* {
        // The lookup comes before the state is judged, so the element's state matters only when no
        // record has that ID.
        if (TYClass_Record* record = Table.FindRecordByRecordID(RecordID)) return record;
        // The database is passed in per side so that the message names the one whose data changed.
        if (State != ccmpst_MissingClass) RaiseChanged(Database);
        if (!creates) return nullptr;
        TYClass_Record* record = CreateCompareRecord(Element, Table, DestinationSide);
        if (record) {
            // The element takes over the ID of the new record. Without it a later lookup, such as
            // the one that renews the hash after the save, would still use the ID of a record that
            // was not there.
            if (DestinationSide)
                Element.SetDestinationRecordID(record->RecordID);
            else
                Element.SetSourceRecordID(record->RecordID);
        }
        return record;
    };
    // A side may come back as null here, so callers have to test both pointers.
    DestinationRecord = find(DestinationTable, Element.DestinationRecordID(),
                             Element.DestinationCompareState(), DestinationDatabase, true);
    SourceRecord =
        find(SourceTable, Element.SourceRecordID(), Element.SourceCompareState(), SourceDatabase, false);
}

// ---- Details -----------------------------------------------------------------------------------------

TY_Quarvo* TYClass_QuarvoCompareProcessing::PrepareElementDetails(TYClass_QuarvoCompareObject& CompareObject,
                                                                  TYClass_QuarvoCompareElement& Element)
{
    if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(&Element)) {
        if (record->RecordType() == CmpRecType_GeneralData) {
            PrepareGeneralDataDetails(CompareObject, *record);
            return record;
        }
        return PrepareRecordDetails(CompareObject, *record);
    }
    if (auto* cls = QuarvoCast<TYClass_QuarvoCompareElementClass>(&Element))
        return PrepareClassDetails(CompareObject, *cls);
    // A layer version is a table element too, but only data tables have records to show. A version
    // therefore falls through to the null result, like an element of another kind.
    if (auto* table = QuarvoCast<TYClass_QuarvoCompareElementTable>(&Element);
        table && table->ElementType() == CmpEl_DataTable) {
        PrepareTableDetails(CompareObject, *table);
        return table;
    }
    return nullptr;
}

// Loads table type 1 alone and replaces the element's values with fresh ones. No values hash is
// taken here, and the checks in UpdateCompareObject leave general data out to match.
void TYClass_QuarvoCompareProcessing::PrepareGeneralDataDetails(TYClass_QuarvoCompareObject& CompareObject,
                                                                TYClass_QuarvoCompareElementRecord& Element)
{
    QuarvoPtr<TYClass_QuarvoObject> destination = TYClass_QuarvoObject::Database_Create(DestinationDatabase);
    QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(SourceDatabase);
    LoadCompareObjectData(CompareObject, *destination, TableTypes({1}), *source);
    QuarvoPtr<TYClass_Table> table = GeneralDataTable(*destination, *source);
    if (table->GetRecordCount() < 2) return;
    // The source record comes before the destination record in this call, the reverse of the row
    // order. Both parameters have the same type, so swapping them would compile and show the
    // values on the wrong sides.
    BuildRecordValueElements(Element, *table, table->GetRecord(1), table->GetRecord(0));
}

// Loads the element's record on both sides, checks that it is still there and rebuilds the values
// below it. The hash taken on the way is what a later update compares with to see whether someone
// else changed the record.
TY_Quarvo* TYClass_QuarvoCompareProcessing::PrepareRecordDetails(TYClass_QuarvoCompareObject& CompareObject,
                                                                 TYClass_QuarvoCompareElementRecord& Element)
{
    TYClass_QuarvoCompareElementTable* table = TableAbove(Element);
    if (!table) return nullptr;
    // The IDs are left on the table element, where LoadCompareTables picks them up to narrow the
    // read to one record. They stay there afterwards, so a view of the whole table has to reset
    // them first.
    table->SetLoadDestinationRecordID(Element.DestinationRecordID());
    table->SetLoadSourceRecordID(Element.SourceRecordID());
    QuarvoPtr<TYClass_QuarvoObject> destination = TYClass_QuarvoObject::Database_Create(DestinationDatabase);
    QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(SourceDatabase);
    TYClass_Table* destinationTable = nullptr;
    TYClass_Table* sourceTable = nullptr;
    LoadCompareTables(CompareObject, *table, *destination, *source, destinationTable, sourceTable);
    TYClass_Record* destinationRecord = nullptr;
    TYClass_Record* sourceRecord = nullptr;
    // CmpElAction_Nothing keeps this a pure lookup: a side without the record gives null, and a
    // record the comparison knew but which is gone raises the "changed" error.
    FindCompareRecords(Element, CmpElAction_Nothing, *destinationTable, *sourceTable, destinationRecord,
                       sourceRecord);
    // The values shown are the ones an update may write over.
    if (destinationRecord) Element.DestinationValuesHash = CompareRecordValuesHash(*destinationRecord);
    // The destination's table supplies the field structure for both records, and a side that lacks
    // the record is passed as null.
    BuildRecordValueElements(Element, *destinationTable, sourceRecord, destinationRecord);
    return &Element;
}

void TYClass_QuarvoCompareProcessing::PrepareTableDetails(TYClass_QuarvoCompareObject& CompareObject,
                                                          TYClass_QuarvoCompareElementTable& Element)
{
    // Clears the IDs that PrepareRecordDetails may have left on this element. With them still set,
    // the load could return one record and the others would look as if they were missing.
    Element.SetLoadDestinationRecordID(0);
    Element.SetLoadSourceRecordID(0);
    QuarvoPtr<TYClass_QuarvoObject> destination = TYClass_QuarvoObject::Database_Create(DestinationDatabase);
    QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(SourceDatabase);
    TYClass_Table* destinationTable = nullptr;
    TYClass_Table* sourceTable = nullptr;
    LoadCompareTables(CompareObject, Element, *destination, *source, destinationTable, sourceTable);
    if (destinationTable->GetTableStructure()->GetDescription()->IsLayerDataTableWithComponents()) {
        // CompareComponentLayerTables adds its elements under the existing ones, so the old
        // children go first. BuildTableRecordElements in the other branch replaces them itself.
        Element.ChildCompareElements()->TreeViewUI_RemoveChildNodes();
        // Here the source table comes first, unlike in BuildTableRecordElements. The result is not
        // needed, because with an element given the call builds the tree and answers true.
        CompareComponentLayerTables(&Element, *sourceTable, *destinationTable);
    } else {
        BuildTableRecordElements(Element, *destinationTable, *sourceTable);
    }
}

// Loads both objects, finds the borehole of this element on each side and compares the two into a
// pair of result trees. The destination's first result is what the view shows; the source's tree
// is reached through DetailSourceClass.
TY_Quarvo* TYClass_QuarvoCompareProcessing::PrepareClassDetails(TYClass_QuarvoCompareObject& CompareObject,
                                                                TYClass_QuarvoCompareElementClass& Element)
{
    // Drops the trees and objects of the class viewed before. With nothing open this does nothing,
    // so there is no need to ask first.
    CloseClassCompareView();
    // Kept in members and not in locals as in the other detail methods: the result trees refer to
    // classes inside these objects and would be left dangling if the objects ended with this call.
    FDetailDestinationQuarvoClass = TYClass_QuarvoObject::Database_Create(DestinationDatabase);
    FDetailSourceQuarvoClass = TYClass_QuarvoObject::Database_Create(SourceDatabase);
    // The class-data table loaded through a table element of its own.
    auto tables = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareElementTable>();
    // LoadCompareTables takes a table element, which a class element is not, so a temporary one
    // carries the type and the descriptor. It is not part of the compare tree and goes when the
    // method returns.
    tables->SetTableType(Element.TableType());
    tables->SetDestinationDescriptor(Element.Descriptor());
    tables->SetSourceDescriptor(Element.Descriptor());
    TYClass_Table* destinationTable = nullptr;
    TYClass_Table* sourceTable = nullptr;
    LoadCompareTables(CompareObject, *tables, *FDetailDestinationQuarvoClass, *FDetailSourceQuarvoClass,
                      destinationTable, sourceTable);
    TYClass_UGL_ObjectGroundDescription* destinationGD = nullptr;
    TYClass_UGL_ObjectGroundDescription* sourceGD = nullptr;
    FindGroundDescriptions(*FDetailDestinationQuarvoClass, *FDetailSourceQuarvoClass, destinationGD,
                           sourceGD);
    // A side without this borehole gets an empty one, so the comparison has two classes to work on
    // and the other side's content shows up as differences. Neither detail object is saved, so the
    // addition stays in memory.
    TYClass_UGL_Borehole* destination = BoreholeNeeded(*destinationGD, Element.SearchID());
    TYClass_UGL_Borehole* source = BoreholeNeeded(*sourceGD, Element.SearchID());
    // Both sides get this call before the comparison, not just one, so that they enter it in the
    // same condition.
    destination->BuildGUIDS(true);
    source->BuildGUIDS(true);
    FCompareDestinationClass = TY_Quarvo::CreateRoot(TYClass_QuarvoCompareResult::QClass);
    FCompareSourceClass = TY_Quarvo::CreateRoot(TYClass_QuarvoCompareResult::QClass);
    destination->Compare_CompareClasses(source, FCompareDestinationClass.get(), FCompareSourceClass.get());
    // The first entry is the root handed to the view. It still belongs to the result tree, so it
    // must not be used after CloseClassCompareView or after the next class is opened. Null means
    // the comparison produced no entry.
    return FCompareDestinationClass->Count() > 0 ? FCompareDestinationClass->AtQuarvo(0) : nullptr;
}

void TYClass_QuarvoCompareProcessing::CloseRecordCompareView(TYClass_QuarvoCompareElementRecord& Element)
{
    // Only the value elements go. A main layer's record element also has its component records as
    // children, and those have to survive the closing of the view.
    Element.RemoveChildCompareElements(TYClass_QuarvoCompareElementRecordValue::QClass);
    Element.TreeViewUI_RefreshImage();
    // A record that was only in the destination and has been deleted ends here and leaves the
    // tree. One the source still holds stays, as it can be copied again. After the removal the
    // caller must not use the element any more.
    if (Element.DestinationCompareState() == ccmpst_MissingClass &&
        Element.SourceCompareState() == ccmpst_MissingClass)
        if (TY_Quarvo* parent = Element.ParentQuarvo) parent->TreeViewUI_RemoveChildNode(&Element);
}

void TYClass_QuarvoCompareProcessing::AfterUpdateRecords(TYClass_QuarvoCompareElementTable& Element)
{
    Element.RemoveDeletedDestChilds();
    Element.CheckCompareState();
}

void TYClass_QuarvoCompareProcessing::CloseClassCompareView()
{
    // The result trees refer to the objects' classes: they go first.
    FCompareDestinationClass.reset();
    FCompareSourceClass.reset();
    FDetailDestinationQuarvoClass.reset();
    FDetailSourceQuarvoClass.reset();
}

// ---- Updates -----------------------------------------------------------------------------------------

void TYClass_QuarvoCompareProcessing::UpdateCompareElement(TYClass_QuarvoCompareElement& Element)
{
    // The compare object above supplies the IDs of both objects. An element that does not hang
    // below one is passed over without an error.
    if (auto* pair = CompareAbove<TYClass_QuarvoCompareObject>(Element))
        UpdateCompareObject(*pair, {&Element});
}

// Runs in a fixed order: collect the table types, refuse read-only targets, load both objects,
// check the records, apply the actions in memory, recalculate formulas, save once, renew the
// hashes. An error before the save leaves the database as it was. Several elements should come in
// one list, because each call loads and saves the object anew.
void TYClass_QuarvoCompareProcessing::UpdateCompareObject(
    TYClass_QuarvoCompareObject& CompareObject, const QList<TYClass_QuarvoCompareElement*>& Elements)
{
    // Type 1 is in the set whatever the elements are; general data needs it, and its element has
    // no table above that could add a type. A list with one layer record of type 19 gives {1, 19}.
    TLTO_TabSet types = TableTypes({1});
    for (const TYClass_QuarvoCompareElement* element : Elements) {
        if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element)) {
            if (const TYClass_QuarvoCompareElementTable* table = TableAbove(*record))
                types |= TableTypes({table->TableType()});
        } else if (auto* table = QuarvoCast<TYClass_QuarvoCompareElementTable>(element)) {
            types |= TableTypes({table->TableType()});
        } else if (auto* cls = QuarvoCast<TYClass_QuarvoCompareElementClass>(element)) {
            types |= TableTypes({cls->TableType()});
        }
    }
    if (!DestinationDatabase || !DestinationDatabase->YDODatabase())
        throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYDOBASDatabase}"));
    // A write-protected destination is refused before anything is read or changed.
    if (DestinationDatabase->PROJECT_IsReadOnly(CompareObject.DestProjectID()))
        throw EQuarvoError::CreateRes(2624);
    QuarvoPtr<TYClass_QuarvoObject> destination = TYClass_QuarvoObject::Database_Create(DestinationDatabase);
    QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(SourceDatabase);
    // No single-table restriction is set on these new objects, so whole tables are loaded. The
    // type set is passed by value: with {1, 19} this read covers {1, 18, 19}, but "types" itself
    // still lacks 18, so the set for the second read adds it again.
    LoadCompareObjectData(CompareObject, *destination, types, *source);
    // The object's own write protection is known only once it is loaded, hence a second test next
    // to the one for the project. Both give the same message.
    if (destination->ObjectReadOnly()) throw EQuarvoError::CreateRes(2624);
    // Every destination record the actions name must still be there, with
    // the values last read, before anything changes: a record made by an
    // earlier action may take the record ID of one another user removed
    // meanwhile, and values another user changed are not written over.
    const auto destinationRecord = [](TYClass_QuarvoObject& Object,
                                      const TYClass_QuarvoCompareElementRecord& Record) -> TYClass_Record* {
        // Looks the record up by the ID the element holds now. It is used after the save, when an
        // action may have given the element a new ID; the check further down works with the noted
        // IDs instead.
        const TYClass_QuarvoCompareElementTable* table = TableAbove(Record);
        TYClass_Table* rows = table ? Object.TABLES_FindTable(table->DestinationDescriptor()) : nullptr;
        return rows ? rows->FindRecordByRecordID(Record.DestinationRecordID()) : nullptr;
    };
    // The elements to check, with their record IDs and hashes as the
    // comparison knew them (the actions change both).
    struct TCheckedRecord {
        const TYClass_QuarvoCompareElementRecord* Element;
        // A copy, because an action can replace the element's ID while the check inside the save
        // still has to look for the record the comparison knew.
        qint32 RecordID;
        // Empty when the values were not read so far. In that case only the record's presence is
        // checked.
        QByteArray Hash;
    };
    QList<TCheckedRecord> checks;
    // Noted are the records the comparison found in the destination. General data are left out
    // because they are not a table record with an ID, and records the destination lacks because
    // there is nothing there to write over.
    for (TYClass_QuarvoCompareElement* element : Elements)
        if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element);
            record && record->RecordType() != CmpRecType_GeneralData &&
            record->DestinationCompareState() != ccmpst_MissingClass && TableAbove(*record))
            checks.append({record, record->DestinationRecordID(), record->DestinationValuesHash});
    // Takes the object as a parameter because it runs twice: on the object loaded above, and on a
    // second copy read inside the save.
    const auto verify = [&](TYClass_QuarvoObject& Object) {
        for (const TCheckedRecord& c : checks) {
            const TYClass_QuarvoCompareElementTable* table = TableAbove(*c.Element);
            TYClass_Table* rows = table ? Object.TABLES_FindTable(table->DestinationDescriptor()) : nullptr;
            const TYClass_Record* row = rows ? rows->FindRecordByRecordID(c.RecordID) : nullptr;
            // Example: a record noted with ID 12 and a hash fails if 12 is gone or its values now
            // give another hash. Noted without a hash, it fails only if 12 is gone.
            if (!row || (!c.Hash.isEmpty() && CompareRecordValuesHash(*row) != c.Hash))
                RaiseChanged(DestinationDatabase);
        }
    };
    verify(*destination);
    // The actions run in list order and build on one another: adding a layer version for one
    // element gives the following ones a descriptor and a title record to find. A layer version
    // element has no action of its own here; its title record and its data table are the elements
    // that act.
    for (TYClass_QuarvoCompareElement* element : Elements) {
        if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element)) {
            if (record->RecordType() == CmpRecType_GeneralData)
                UpdateGeneralData(*record, *destination, *source);
            else
                UpdateRecordElement(*record, *destination, *source);
        } else if (auto* cls = QuarvoCast<TYClass_QuarvoCompareElementClass>(element)) {
            UpdateClassElement(*cls, *destination, *source);
        } else if (auto* table = QuarvoCast<TYClass_QuarvoCompareElementTable>(element);
                   table && table->ElementType() == CmpEl_DataTable) {
            UpdateTableElement(*table, *destination, *source);
        }
    }
    // Runs after the last action and before the save, so that calculated fields are worked out
    // from the final values and saved with them.
    destination->TABLES_CalculateObjectFormulas(FormulaCalculationOption(trecfcopt_ObjectTable));
    // Inside the save's unit of work the destination is read once more: what
    // another user wrote since the load above is not written over either.
    const TLTO_TabSet loaded = types.test(19) ? types | TableTypes({18}) : types;
    FDestinationDBData_Object->OBJECT_SaveData(
        *DestinationDatabase, *destination, SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History),
        [&] {
            // Lists made up only of table, class or general-data elements have noted no records,
            // so the second read is spared.
            if (checks.isEmpty()) return;
            // A separate object is needed, since "destination" already holds the changed values.
            // This one is used for the check alone and then dropped.
            QuarvoPtr<TYClass_QuarvoObject> now = TYClass_QuarvoObject::Database_Create(DestinationDatabase);
            FDestinationDBData_Object->OBJECT_LoadData(*DestinationDatabase, *now,
                                                       CompareObject.DestProjectID(),
                                                       CompareObject.DestObjectID(), loaded, TLTO_TabSet(),
                                                       // The load above prepared the type (its structure
                                                       // work is DDL, which has no place in a unit).
                                                       ObjectLoadOption(oblopt_WithoutGeneralDataDefaults) |
                                                           ObjectLoadOption(oblopt_ObjectTypePrepared),
                                                       QString());
            // The noted IDs and hashes are from before the actions, and so is the state still in
            // the database. Checking with the elements' current values would report our own
            // changes as someone else's.
            verify(*now);
        });
    // The written values are the ones the next update may write over.
    for (TYClass_QuarvoCompareElement* element : Elements)
        if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element);
            record && record->RecordType() != CmpRecType_GeneralData && TableAbove(*record)) {
            // A deleted record has no row, and its hash is emptied. The others are looked up by
            // their current ID, so a record added in this run gets a hash too and can be checked
            // in the next update.
            const TYClass_Record* row = record->DestinationCompareState() == ccmpst_MissingClass
                                            ? nullptr
                                            : destinationRecord(*destination, *record);
            record->DestinationValuesHash = row ? CompareRecordValuesHash(*row) : QByteArray();
        }
}

void TYClass_QuarvoCompareProcessing::ApplyRecordAction(TYClass_QuarvoCompareElementRecord& Element,
                                                        TYClass_Table& Table, const TYClass_Record& Source,
                                                        TYClass_Record& Destination)
{
    switch (Element.ElementAction()) {
    case CmpElAction_UpdateDetails:
        // A value another user changed since the details were shown is not
        // overwritten: the whole update stops before anything is saved.
        for (int i = 0; i < Element.ChildCount(); ++i)
            if (auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(Element.Child(i));
                value && value->ElementAction() != CmpElAction_Nothing) {
                // The first loop only compares and the second one writes. With a single loop an
                // error at the third field would leave the first two already changed in the
                // record.
                const int field = value->FieldIndex();
                // An empty stored value is taken as empty text and not as whatever the edit
                // control would show for it. The second loop stores its display text by the same
                // rule, so a value just written passes this comparison next time.
                const QString now = Destination.GetValue(field).isEmpty()
                                        ? QString()
                                        : Table.Edit_ContentToEditControl(&Destination, field);
                // Example: the view showed "5" and the record now gives "7", so the update stops.
                // Values without an action are not compared here. General data carry no hash, so
                // for them this comparison is what notices a change.
                if (now != value->DestValue()) RaiseChanged(DestinationDatabase);
            }
        for (int i = 0; i < Element.ChildCount(); ++i) {
            auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(Element.Child(i));
            // Component records can be children of a main layer's element as well; they are not
            // values and are passed over.
            if (!value) continue;
            const int field = value->FieldIndex();
            if (value->ElementAction() == CmpElAction_Source2Dest) {
                // The stored text is copied, not the text shown in the edit control, so formatting
                // for display cannot alter the value.
                Destination.SetValue(field, Source.GetValue(field));
                // The text shown is read back from the destination record after the copy, so that
                // the element matches what the next check will compute.
                value->SetDestValue(Source.GetValue(field).isEmpty()
                                        ? QString()
                                        : Table.Edit_ContentToEditControl(&Destination, field));
            } else if (value->ElementAction() == CmpElAction_DeleteDest) {
                Destination.SetValue(field, QString());
                value->SetDestValue(QString());
            } else {
                // A value without an action leaves the record's state alone. If no value has one,
                // the record is not marked as updated.
                continue;
            }
            Destination.SetRecordState(trst_update);
            value->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
        }
        Element.CheckRecordSameClassState();
        break;
    case CmpElAction_Source2Dest:
    case CmpElAction_Assign: {
        // Values are copied by index, so both records must have the same field order. A new record
        // has its "LAYERID" already from CreateCompareRecord; taking over the source's would
        // attach it to a layer number of the other object.
        const TYClass_FieldDefs* fields = Table.FieldDefs();
        // The record's identity stays the destination's own.
        const QList<int> kept{fields->FindFieldIndex(QStringLiteral("QUARVOGUID")),
                              fields->FindFieldIndex(QStringLiteral("INTV")),
                              fields->FindFieldIndex(QStringLiteral("LAYERID"))};
        // The first two fields are skipped, as they are in comparisons. With seven fields and
        // "QUARVOGUID" at index 3 as the only kept one, indexes 2, 4, 5 and 6 are copied. A kept
        // field the table lacks has a negative index and matches nothing.
        for (int i = 2; i < fields->Count(); ++i)
            if (!kept.contains(i)) Destination.SetValue(i, Source.GetValue(i));
        Destination.SetRecordState(trst_update);
        Element.AfterFullUpdateRecord(ccmpst_SameClass);
        break;
    }
    case CmpElAction_DeleteDest:
        // The record must not be used after this call; what follows works on the elements alone.
        Table.DeleteObjectRecord(&Destination);
        Element.AfterFullUpdateRecord(ccmpst_MissingClass);
        // The components of a main layer went with it: their elements say
        // so, and one of them later in the same list finds nothing to delete
        // instead of a record "changed in the meantime".
        if (Element.RecordType() == CmpRecType_ComponentMainLayer)
            for (int i = 0; i < Element.ChildCount(); ++i)
                if (auto* part = QuarvoCast<TYClass_QuarvoCompareElementRecord>(Element.Child(i))) {
                    // Example: a main layer has component P only in the destination and Q on both
                    // sides. After the deletion P exists nowhere and gets the full "gone" state,
                    // while Q is only marked missing in the destination and can still be copied
                    // from the source.
                    if (part->SourceCompareState() == ccmpst_MissingClass)
                        part->AfterFullUpdateRecord(ccmpst_MissingClass);
                    else
                        part->SetDestinationCompareState(ccmpst_MissingClass);
                }
        break;
    default: break;
    }
}

void TYClass_QuarvoCompareProcessing::UpdateGeneralData(TYClass_QuarvoCompareElementRecord& Element,
                                                        TYClass_QuarvoObject& Destination,
                                                        TYClass_QuarvoObject& Source)
{
    // The action works on a scratch table built from both objects, so that general data can go
    // through the same ApplyRecordAction as table records.
    QuarvoPtr<TYClass_Table> table = GeneralDataTable(Destination, Source);
    if (table->GetRecordCount() < 2) return;
    ApplyRecordAction(Element, *table, *table->GetRecord(1), *table->GetRecord(0));
    // Row 0 is only a copy of the destination's general data. Without this call the changes would
    // end with the scratch table and the save would write the old values.
    Destination.GENDATA_UpdateRecord(*table, *table->GetRecord(0), true);
}

// Does what has to happen to the layer version before a record of it can be changed. True means
// the element is finished, because its title came with the added version; false means
// UpdateRecordElement goes on with the record itself.
bool TYClass_QuarvoCompareProcessing::PrepareLayerVersionUpdate(TYClass_QuarvoCompareElementRecord& Element,
                                                                TYClass_QuarvoObject& Destination,
                                                                TYClass_QuarvoObject& Source)
{
    TYClass_QuarvoCompareElementTable* table = TableAbove(Element);
    if (!table) return false;
    const TCompareElementAction action = Element.ElementAction();
    if (action == CmpElAction_DeleteDest) {
        // Deleting a version's title empties its table first.
        if (Element.RecordType() == CmpRecType_Master && table->TableType() == 18)
            if (TYClass_QuarvoCompareElementTable* data = table->GetLayerVersionTable()) {
                // UpdateTableElement reads its action from the element, so the data table is lent
                // one for the call. Afterwards it stands at CmpElAction_Nothing, whatever it was
                // before.
                data->SetElementAction(CmpElAction_DeleteDest);
                UpdateTableElement(*data, Destination, Source);
                data->SetElementAction(CmpElAction_Nothing);
            }
        // False although work was done: the table is empty now, but the title record still has to
        // be deleted by the normal path.
        return false;
    }
    if (action != CmpElAction_Source2Dest && action != CmpElAction_Assign &&
        action != CmpElAction_UpdateDetails)
        return false;
    bool handled = false;
    TYClass_QuarvoCompareElementTable* version = nullptr;
    // Two cases lead to a new version. If the element is the missing title itself, adding the
    // version completes it. If it is a data record whose version is missing, the version is added
    // first and the record is still to be copied, so "handled" stays false.
    if (table->TableType() == 18 && Element.DestinationCompareState() == ccmpst_MissingClass) {
        version = table;
        handled = true;
    } else if (table->TableType() == 19) {
        TYClass_QuarvoCompareElementTable* above = LayerVersionAbove(*table);
        // Asks the loaded object and not the element's state, so a version that an earlier element
        // of the list has added is found here and not added a second time.
        if (above && !Destination.LAYERS_FindLayerVersionMasterRecord(above->DestinationLayerVersionDesc()))
            version = above;
    }
    if (version) {
        // The destination assigns its own descriptor, which can differ from the source's. The
        // version element takes it in both places, since later lookups of the title and the table
        // go through them.
        const QString added = Destination.LAYERS_AddSourceVersion(Source, version->SourceLayerVersionDesc());
        version->SetDestinationDescriptor(added);
        version->SetDestinationLayerVersionDesc(added);
        // The data table now counts as present on both sides but different, as adding the version
        // is not taken to have made its records equal. CopyTableRecords or the single record
        // actions do that.
        if (TYClass_QuarvoCompareElementTable* data = version->GetLayerVersionTable()) {
            data->SetDestinationDescriptor(added);
            data->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
        }
        if (TYClass_QuarvoCompareElementRecord* master = version->GetLayerVersionMasterRecord()) {
            // The master element names the new title record, so that a later
            // element of the same list finds it instead of adding the version again.
            if (const TYClass_Record* title = Destination.LAYERS_FindLayerVersionMasterRecord(added)) {
                master->SetDestinationRecordID(title->RecordID);
                // The old hash does not belong to this record. It is filled again after the save
                // if the element is in the list.
                master->DestinationValuesHash.clear();
            }
            master->AfterFullUpdateRecord(ccmpst_SameClass);
        }
        version->CheckCompareState();
    }
    // A component of a main layer the destination lacks follows its layer.
    if (Element.RecordType() == CmpRecType_ComponentSubLayer && table->TableType() == 19)
        if (auto* main = QuarvoCast<TYClass_QuarvoCompareElementRecord>(ElementAbove(Element));
            main && main->DestinationCompareState() == ccmpst_MissingClass) {
            main->SetElementAction(CmpElAction_Source2Dest);
            UpdateRecordElement(*main, Destination, Source);
            main->SetElementAction(CmpElAction_Nothing);
        }
    return handled;
}

void TYClass_QuarvoCompareProcessing::UpdateRecordElement(TYClass_QuarvoCompareElementRecord& Element,
                                                          TYClass_QuarvoObject& Destination,
                                                          TYClass_QuarvoObject& Source)
{
    // Has to come first: it can add the version this record belongs to and, with that, change the
    // descriptors the table lookup below uses.
    if (PrepareLayerVersionUpdate(Element, Destination, Source)) return;
    TYClass_QuarvoCompareElementTable* table = TableAbove(Element);
    if (!table) return;
    TYClass_Table* destinationTable = nullptr;
    TYClass_Table* sourceTable = nullptr;
    // Done after the version was prepared, so that the destination descriptor is the current one.
    // Looked up earlier, a newly added version's table would be missed and an empty one created in
    // its place.
    FindCompareTables(*table, Destination, Source, destinationTable, sourceTable);
    TYClass_Record* destinationRecord = nullptr;
    TYClass_Record* sourceRecord = nullptr;
    FindCompareRecords(Element, Element.ElementAction(), *destinationTable, *sourceTable, destinationRecord,
                       sourceRecord);
    // A record the source does not hold is taken over as an empty one: the
    // destination's values go.
    QuarvoPtr<TYClass_Record> empty;
    // ApplyRecordAction takes the source by reference, so something has to stand in for a missing
    // record. When deleting, for instance, FindCompareRecords creates nothing and the source may
    // be null, but its values are not read.
    if (!sourceRecord) {
        empty = TY_Quarvo::CreateRoot<TYClass_Record>();
        sourceRecord = empty.get();
    }
    // Null here means a deletion of a record the destination does not have, for example a
    // component that went with its main layer. There is nothing to do, and it is no error.
    if (destinationRecord) ApplyRecordAction(Element, *destinationTable, *sourceRecord, *destinationRecord);
    // The summary table is derived from the layer data, so it is brought up to date after a layer
    // record was changed, added or deleted.
    if (table->TableType() == 19) Destination.TTABS_UpdateSummaryTable(CatT_LayerDescription);
    table->CheckCompareState();
}

// Replaces the whole content; records are not paired or merged. The two tables must be different
// objects, since clearing the destination first would otherwise empty the source as well. This
// also holds within one database, as both objects are loaded separately.
void TYClass_QuarvoCompareProcessing::CopyTableRecords(TYClass_Table& Destination,
                                                       const TYClass_Table& Source, qint32 Version) const
{
    Destination.ClearRecords();
    const int guid = Destination.FindFieldIndex(QStringLiteral("QUARVOGUID"));
    for (int i = 0; i < Source.GetRecordCount(); ++i) {
        TYClass_Record* record = Destination.AppendObjectRecord(false);
        // Takes over the source's values including its GUID, which is why the GUID is dealt with
        // afterwards and not before. An empty GUID is left empty.
        record->AssignValues(Source.GetRecord(i));
        // No GUID twice in one database.
        if (guid >= 0 && DestinationDatabase == SourceDatabase && !record->GetValue(guid).isEmpty())
            record->SetValue(guid, CreateGUIDString());
        // The copy still carries the source's version number in field 2, so it is replaced by the
        // destination's: records from version 3 that go into version 1 all get 1. Callers pass -1
        // for tables without versions, and the field stays as copied.
        if (Version >= 0) record->SetValueInt(2, Version);
    }
    // Set outside the loop because clearing alone is a change: with an empty source no record is
    // copied, yet the table is different from before.
    Destination.TableData()->WasUpdateC = true;
}

// Layer tables go through their version element, which knows the descriptor in the destination;
// other tables are replaced directly. In both cases the element's record children are dropped at
// the end, as they describe differences from before the update.
void TYClass_QuarvoCompareProcessing::UpdateTableElement(TYClass_QuarvoCompareElementTable& Element,
                                                         TYClass_QuarvoObject& Destination,
                                                         TYClass_QuarvoObject& Source)
{
    const TCompareElementAction action = Element.ElementAction();
    if (Element.TableType() == 19) {
        TYClass_QuarvoCompareElementTable* version = LayerVersionAbove(Element);
        if (action == CmpElAction_DeleteDest) {
            if (!version) InternalError("G");
            // Only the records go, the version's title stays. The title is removed by the action
            // on its own record, which in turn comes through here first.
            if (TYClass_Table* table = Destination.TABLES_FindTable(version->DestinationLayerVersionDesc()))
                table->ClearRecords();
        } else if (action == CmpElAction_Source2Dest || action == CmpElAction_Assign ||
                   action == CmpElAction_UpdateDetails) {
            if (!version) InternalError("E");
            // Records need a version to belong to. If the destination lacks it, the title element
            // is made to add it, which also writes the new descriptor into "version". The lookups
            // below therefore read the descriptor from "version" again and must stay after this
            // step.
            if (!Destination.LAYERS_FindLayerVersionMasterRecord(version->DestinationLayerVersionDesc())) {
                TYClass_QuarvoCompareElementRecord* master = version->GetLayerVersionMasterRecord();
                if (!master) InternalError("F");
                master->SetElementAction(CmpElAction_Source2Dest);
                UpdateRecordElement(*master, Destination, Source);
                master->SetElementAction(CmpElAction_Nothing);
            }
            // The number is worked out from the destination's descriptor, since an added version
            // may be numbered differently there than in the source.
            const qint32 number = TYClass_QuarvoObject::CATTABS_GetTableVersion(
                Destination.TABLES_GetDataTableDescriptorFromDisplayDataSource(
                    version->DestinationLayerVersionDesc()));
            TYClass_Table* destinationTable =
                Destination.TABLES_FindTable(version->DestinationLayerVersionDesc());
            // If the source has no such table, nothing is copied and the destination keeps its
            // records; unlike FindCompareTables, this path does not create an empty source table
            // that would clear them.
            const TYClass_Table* sourceTable = Source.TABLES_FindTable(Element.SourceDescriptor());
            if (!destinationTable) InternalError("A");
            if (sourceTable) CopyTableRecords(*destinationTable, *sourceTable, number);
        }
        Destination.TTABS_UpdateSummaryTable(CatT_LayerDescription);
    } else {
        TYClass_Table* destinationTable = nullptr;
        TYClass_Table* sourceTable = nullptr;
        // A source without the table gives an empty one here. Five destination records and no
        // source table therefore end as an empty destination table.
        FindCompareTables(Element, Destination, Source, destinationTable, sourceTable);
        CopyTableRecords(*destinationTable, *sourceTable, -1);
    }
    // The children were built from the old contents; PrepareTableDetails builds new ones when the
    // details are opened again.
    Element.ChildCompareElements()->TreeViewUI_RemoveChildNodes();
    Element.SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

// Works on the boreholes inside the loaded ground descriptions and leaves the writing to the one
// save in UpdateCompareObject, which must have loaded the element's table type on both sides.
void TYClass_QuarvoCompareProcessing::UpdateClassElement(TYClass_QuarvoCompareElementClass& Element,
                                                         TYClass_QuarvoObject& Destination,
                                                         TYClass_QuarvoObject& Source)
{
    TYClass_UGL_ObjectGroundDescription* destination = nullptr;
    TYClass_UGL_ObjectGroundDescription* source = nullptr;
    FindGroundDescriptions(Destination, Source, destination, source);
    const TCompareElementAction action = Element.ElementAction();
    if (action == CmpElAction_DeleteDest) {
        if (TYClass_UGL_Borehole* borehole =
                destination->UGL_Boreholes()->FindByDescriptionTypeMacro(Element.SearchID()))
            destination->UGL_Boreholes()->FreeI(borehole);
    } else if (action == CmpElAction_Source2Dest || action == CmpElAction_Assign ||
               action == CmpElAction_UpdateDetails) {
        // Without this borehole in the source the destination's is left as it is. The lookup does
        // not add one to the source, so an empty borehole cannot overwrite the destination's
        // content.
        if (const TYClass_UGL_Borehole* from =
                source->UGL_Boreholes()->FindByDescriptionTypeMacro(Element.SearchID())) {
            TYClass_UGL_Borehole* to = BoreholeNeeded(*destination, Element.SearchID());
            // Copies the whole borehole with its layer GUIDs, so new ones can be made only after
            // this line.
            to->AssignClass(from);
            // No layer GUID twice in one database.
            if (DestinationDatabase == SourceDatabase) to->BuildGUIDS(false);
        }
    }
    // The borehole was changed as an object and not through the table's records, so the table is
    // marked as changed by hand for the save.
    if (TYClass_Table* table = Destination.TABLES_FindTable(Element.Descriptor()))
        table->TableData()->WasUpdateC = true;
    Element.SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}
