/*
 * Writes the objects of a query back into their own database in plain form: ground-description
 * layers as rows of an export table, compressed sounding values as single records. Each worker has
 * the query executed, walks its children, loads one object at a time and replaces that object's
 * rows in a unit of work of its own, so an abort keeps the objects already done. The publication
 * methods and elements are thin callers that supply the database, the node and the progress. The
 * ground-description element can also execute a query prepared by its node and hand the results
 * over as child nodes.
 */
#include "model/exports/TYClass_QueryMethod_DatabaseExports.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/publications/IQuarvoPublicationNode.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <QLocale>

QUARVO_CLASS_IMPL(TYClass_PublicationMethodExportGroundDescriptions)
QUARVO_CLASS_IMPL(TYClass_PublicationMethodUnzipDataSequences)
QUARVO_CLASS_IMPL(TYClass_PublicationElementExportGroundDesc)
QUARVO_ITEMS_IMPL(TYClass_PublicationElementExportGroundDesc)
QUARVO_CLASS_IMPL(TYClass_PublicationElementUnzipDataSequences)

namespace {

// Loads one object with only the wanted tables: each number in Types sets the bit of that table
// type, so {10, 11} sets bits 10 and 11. Without an installed loader it throws, so a caller never
// goes on with an object that was not loaded. The caller owns the result.
QuarvoPtr<TYClass_QuarvoObject> LoadWithTables(TYClass_Database& Database, const QString& ProjectID,
                                               qint32 LocationID, std::initializer_list<int> Types)
{
    IQuarvoObjectLoader* loader = QuarvoObjectLoader();
    if (!loader) throw EQuarvoError::CreateStr(QStringLiteral("No object loader is installed."));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
    TLTO_TabSet load;
    for (int t : Types)
        load.set(size_t(t));
    loader->LoadQuarvoObject(*object, &Database, ProjectID, quint32(LocationID), load, TLTO_TabSet(), {},
                             QString());
    return object;
}

// The C locale gives a decimal point whatever the user's settings are. With 15 significant digits
// 0.1 stays "0.1", while 17 would show the rounding of the binary value.
QString Number(double Value)
{
    return QLocale::c().toString(Value, 'g', 15);
}

// The progress of a job: through the method when there is one.
class TJobProgress {
public:
    TJobProgress(TYClass_PublicationMethod* Method, int Count) : FMethod(Method), FCount(Count)
    {
        // Without a method the scope stays empty, and Step() must not touch it.
        if (FMethod) FScope.emplace(*FMethod, Count);
    }
    // False when the user aborted.
    bool Step(int Index, const QString& Text)
    {
        if (!FMethod) return true;
        // Index counts from 0 and the display from 1: the first of 5 objects reports 1 of 5. The
        // cancel flag is read after the report, so a cancel that comes in meanwhile stops the run
        // before this object is touched.
        FScope->Step(Index + 1, FCount, Text);
        return !FMethod->CancelRequested();
    }

private:
    TYClass_PublicationMethod* FMethod;
    int FCount;
    // Optional because it needs a method to refer to. It lasts as long as the job, as it is
    // destroyed with this object.
    std::optional<TQuarvoExportProgressScope> FScope;
};

}  // namespace

// ---- Ground descriptions -------------------------------------------------------------------

QString TYClass_QueryMethod_ExportGroundDescriptions::ExportTableName(TYClass_Database& Database,
                                                                      const QString& DataSource)
{
    // For "ABC:X1" the name is built from "EXP_ABC"; a source without ":" is taken whole. The part
    // after ":" does not enter the name, so exports that differ only in it share one table.
    return Database.YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("EXP_") +
                                                        DataSource.section(QLatin1Char(':'), 0, 0));
}

bool TYClass_QueryMethod_ExportGroundDescriptions::Execute(TYClass_Database& Database,
                                                           IQuarvoPublicationNode& Query,
                                                           const QString& DataSource,
                                                           TYClass_PublicationMethod* Progress)
{
    // Must come before the count, which is taken from the results of the executed query.
    Query.ExecutedObjectQueryNeeded();
    const int count = Query.PublicationChildCount();
    TJobProgress progress(Progress, count);
    const TYClass_SystemStructures* system = QuarvoSystemStructures();
    const TYClass_TableStructure* structure =
        system ? system->GetSystemStructure(QStringLiteral("EXPY1GD")) : nullptr;
    // Without the structure there are no columns to write. The result is still true, because false
    // is kept for an abort by the user.
    if (!structure) return true;
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QString table = ExportTableName(Database, DataSource);
    // The check works on a copy, which keeps the shared system structure out of it. Each later
    // check gets a fresh copy too.
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AssignClass(structure->GetFieldDefs());
    try {
        link.CheckTableInDB(table, tddl_CheckOrCreate, fields.get());
    } catch (const EQuarvoError&) {
        // Only a table whose columns do not fit is made again: any other
        // failure (a connection, a right, a name) would cost the rows of
        // every object that is not in this query.
        auto compared = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        compared->AssignClass(structure->GetFieldDefs());
        bool mismatch = false;
        // The second check only finds out why the first one failed. Handlers are tried in order,
        // so the two database errors must stand before the general one: they leave mismatch false,
        // and only the remaining refusal counts as different columns.
        try {
            // For a table that does not exist there is nothing to compare, so the first error is
            // passed on.
            if (link.TableInDBExists(table))
                link.CheckTableInDB(table, tddl_Check, {}, DDLCommandOption(ctopt_RaiseException),
                                    compared.get());
        } catch (const EYdoInternalError&) {
        } catch (const EYdoDatabaseError&) {
        } catch (const EQuarvoError&) {
            // The comparison's own refusal: the columns differ.
            mismatch = true;
        }
        // The inner handlers are finished here, so this rethrows the error of the first check and
        // not the one from the comparison.
        if (!mismatch) throw;
        // The drop takes the rows of all objects, including those outside this query; they come
        // back only when those objects are exported again. An error while the table is made anew
        // goes to the caller.
        link.DropTableInDB(table);
        auto again = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        again->AssignClass(structure->GetFieldDefs());
        link.CheckTableInDB(table, tddl_CheckOrCreate, again.get());
    }

    // The same cut as in ExportTableName(), so the objects are matched against the descriptor that
    // names the table.
    const QString descriptor = DataSource.section(QLatin1Char(':'), 0, 0);
    for (int i = 0; i < count; ++i) {
        IQuarvoPublicationNode* node = Query.PublicationChild(i);
        if (!node) continue;
        // The objects before this one are already committed and stay exported.
        if (!progress.Step(i, node->PublicationCaption())) return false;
        const QString project = node->PRJ_ID();
        const qint32 location = node->LOC_ID();
        TGroundDescriptionObject object;
        // A source set by the caller replaces the loading completely and must fill in the
        // descriptor itself, since objects are matched by it below.
        if (ObjectSource) {
            object = ObjectSource(Database, project, location, DataSource);
        } else {
            QuarvoPtr<TYClass_QuarvoObject> loaded = LoadWithTables(Database, project, location, {2, 18, 19});
            // Without definitions the descriptor stays empty, and the object is then passed over
            // for any descriptor that is not empty.
            if (const TYClass_ObjectTypeDefinitions* own = loaded->QuarvoObjectDefinitions())
                object.StructureDescriptor = own->GroundDescription_GetObjectStructureDescriptor();
            object.Borehole = QuarvoCast<TYClass_UGL_Borehole>(loaded->TABLES_FindLayerDataClass(DataSource));
            // Borehole points into the loaded object, so the object has to live until its rows are
            // built. The move comes last because loaded is empty after it.
            object.Object = std::move(loaded);
        }
        // Objects of another ground-description structure keep their rows.
        if (object.StructureDescriptor.compare(descriptor, Qt::CaseInsensitive) != 0) continue;

        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->FieldDefs()->AssignClass(structure->GetFieldDefs());
        // An object without a description leaves rows empty but still reaches the delete below, so
        // rows from an earlier export do not outlive the description.
        if (object.Borehole && object.Borehole->LayerData()) {
            const TY_Quarvo* layers = object.Borehole->LayerData()->UGL_Layers();
            const TYClass_FieldDefs* f = rows->FieldDefs();
            for (int l = 0; l < layers->Count(); ++l) {
                const auto* layer = layers->At<TYClass_UGL_Layer>(l);
                if (!layer) continue;
                TYClass_Record* r = rows->AppendRecord();
                r->SetValue(f->FindFieldIndex(QStringLiteral("PRJ_ID")), project);
                r->SetValue(f->FindFieldIndex(QStringLiteral("LOCID")), QString::number(location));
                // The number follows the position in the layer list, from 1. A skipped null layer
                // leaves a gap: with the second of three missing, the records are 1 and 3.
                r->SetValue(f->FindFieldIndex(QStringLiteral("RECID")), QString::number(l + 1));
                r->SetValue(f->FindFieldIndex(QStringLiteral("DEPTHFROM")), Number(layer->Top()));
                r->SetValue(f->FindFieldIndex(QStringLiteral("DEPTHTO")), Number(layer->Bottom()));
                r->SetValue(f->FindFieldIndex(QStringLiteral("GROUNDUNIT")), layer->GroundUnit());
                // A layer without a symbol of its own shows its ground unit instead, so the column
                // is blank only when both are.
                r->SetValue(f->FindFieldIndex(QStringLiteral("UNITSYMBOL")),
                            layer->UnitSymbol().isEmpty() ? layer->GroundUnit() : layer->UnitSymbol());
                r->SetValue(f->FindFieldIndex(QStringLiteral("DADORIVU")), layer->DescriptionWithoutLF());
            }
        }
        // Declared inside the loop, so each object has its own unit. An exception before Commit()
        // affects this object's rows and not those of the earlier ones.
        TYDOUnitOfWork work(link);
        QVariantMap params;
        // The condition limits the delete to this project and location, as the table also holds
        // the rows of other objects. Deleting first makes a repeated export replace the rows and
        // not double them.
        link.DeleteTableData(table, link.SQL_GetObjectIDCondition(project, location, params), params);
        if (rows->GetRecordCount() > 0) link.InsertTableData(table, *rows);
        work.Commit();
    }
    return true;
}

// ---- Data sequences ------------------------------------------------------------------------

bool TYClass_QueryMethod_ExtractDataSequences::Execute(TYClass_Database& Database,
                                                       IQuarvoPublicationNode& Query,
                                                       TYClass_PublicationMethod* Progress)
{
    // Reset before anything else, so a run that ends early does not show the number of the run
    // before.
    UnpackedCount = 0;
    Query.ExecutedObjectQueryNeeded();
    const int count = Query.PublicationChildCount();
    TJobProgress progress(Progress, count);
    TYDOBASDatabase& link = *Database.YDODatabase();
    for (int i = 0; i < count; ++i) {
        IQuarvoPublicationNode* node = Query.PublicationChild(i);
        if (!node) continue;
        if (!progress.Step(i, node->PublicationCaption())) return false;
        QuarvoPtr<TYClass_QuarvoObject> object =
            ObjectLoader ? ObjectLoader(Database, node->PRJ_ID(), node->LOC_ID())
                         : LoadWithTables(Database, node->PRJ_ID(), node->LOC_ID(), {10, 11});
        // LoadWithTables() throws or returns an object; a loader set by the caller may return
        // none, and that child is passed over.
        if (!object) continue;
        const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions();
        const QString type = object->ObjectDescriptor();
        const TYClass_TableStructure* data =
            definitions ? definitions->FindObjectTypeCoreStructure(type, 11) : nullptr;
        const TYClass_TableStructure* reg =
            definitions ? definitions->FindObjectTypeCoreStructure(type, 10, true) : nullptr;
        // Both structures are needed: a type with only one of them does not count as compressed.
        const bool compressed = data && reg;
        // The first object's type decides whether the query is unpacked.
        if (i == 0 && !compressed) return true;
        // Every object's own type counts: a query may mix types, and one
        // that keeps single records would lose them.
        TYClass_Table* values = object->TABLES_FindTableByType(11);
        // All these tests come before the delete, because an object with nothing to write back
        // would otherwise lose its records. The null test has to stand before the record count.
        if (!compressed || !object->DATASEQ_HasBlobs() || !values || values->GetRecordCount() == 0) continue;
        TYDOUnitOfWork work(link);
        Database.DATASEQ_DeleteSndData(data->GetStructureDescriptor(), object->ProjectID(),
                                       object->ObjectID());
        // The single records have just been deleted, so an update would find no rows. Marked as
        // new, the values are inserted.
        values->TableData()->RecordIDs_SetAllRecordsAsNewInserted();
        // A saver set by the caller runs inside the same unit of work as the delete, like the
        // default save.
        if (ObjectSaver) {
            ObjectSaver(Database, *object);
        } else {
            auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
            access->OBJECT_SaveData(Database, *object, SaveLOCOption(slo_ExtractDSBlobs));
        }
        work.Commit();
        // Counted after the commit, so an object whose save raises is not included.
        ++UnpackedCount;
    }
    return true;
}

// ---- Methods and elements ------------------------------------------------------------------

QString TYClass_PublicationMethodExportGroundDescriptions::GetUserClassName() const
{
    return GetResString(4294);
}

// Without a node or a database nothing happens and Cancel keeps its value. Otherwise Cancel is
// cleared first, so that an earlier abort does not carry over into this run.
void TYClass_PublicationMethodExportGroundDescriptions::Execute()
{
    if (!YOMClass || !Database) return;
    Cancel = false;
    // Passing this lets the worker report progress and ask for a cancel through the method. Its
    // result is not used, as Execute() returns nothing.
    Worker.Execute(*Database, *YOMClass, DescriptionTypeDesc, this);
}

QString TYClass_PublicationMethodUnzipDataSequences::GetUserClassName() const
{
    return GetResString(2796);
}

void TYClass_PublicationMethodUnzipDataSequences::Execute()
{
    if (!YOMClass || !Database) return;
    Cancel = false;
    Worker.Execute(*Database, *YOMClass, this);
    // OnInformation is tested first because calling an empty std::function throws.
    if (!InAutomationMode() && OnInformation) OnInformation(GetResString(2410), GetResString(2135));
}

void TYClass_PublicationElementExportGroundDesc::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_PublicationElementExportGroundDesc::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(4294) : Name();
}

QString TYClass_PublicationElementExportGroundDesc::DataSource(TYClass_Database& Database) const
{
    // The cast gives null for a null pointer as well as for definitions of another class; the
    // descriptor is then empty.
    const auto* definitions =
        dynamic_cast<const TYClass_ObjectTypeDefinitions*>(Database.ObjectTypeDefinitions());
    QString source = definitions ? definitions->GroundDescription_GetObjectStructureDescriptor() : QString();
    // With the descriptor "ABC" and the macro "X1" the source is "ABC:X1". The worker cuts it at
    // the ":" again for the table name and for matching the objects.
    if (!DescriptionTypeMacro().isEmpty()) source += QLatin1Char(':') + DescriptionTypeMacro();
    return source;
}

namespace {
// The objects of an executed object query as the children of a node.
class TQueryResultPublicationNode : public IQuarvoPublicationNode {
public:
    // Copies the IDs and the name out of each result, so the children do not refer back to the
    // query. Null results are left out, so there can be fewer children than ObjectCount().
    TQueryResultPublicationNode(const TYClass_YQQuery& AQuery, TYClass_Database& ADatabase)
        : FDatabase(ADatabase)
    {
        for (int i = 0; i < AQuery.ObjectCount(); ++i)
            if (const TYClass_YQResultObject* o = AQuery.ObjectAt(i))
                FChildren.push_back(std::make_unique<TResult>(o->PRJID(), o->LocationID(), o->VisName()));
    }
    quint16 PublicationNodeClassID() const override { return QuarvoPublicationNode_ObjectQuery; }
    QString PRJ_ID() const override { return QString(); }
    qint32 LOC_ID() const override { return 0; }
    QString INV_ID() const override { return QString(); }
    int PublicationChildCount() override { return int(FChildren.size()); }
    // The pointer stays owned by this node and is valid as long as the node lives. An index out of
    // range throws from at(); a negative one becomes a very large size_t and throws too.
    IQuarvoPublicationNode* PublicationChild(int Index) override { return FChildren.at(size_t(Index)).get(); }
    TYClass_Database* PublicationDatabase() const override { return &FDatabase; }
    bool PublicationCan(TQuarvoPublicationQuestion) override { return false; }

private:
    // One result as a leaf: it has no children and gives no database. The workers do not ask it
    // for one, as they get the database as an argument.
    class TResult : public IQuarvoPublicationNode {
    public:
        TResult(QString AProject, qint32 ALocation, QString ACaption)
            : FProject(std::move(AProject)), FLocation(ALocation), FCaption(std::move(ACaption))
        {
        }
        quint16 PublicationNodeClassID() const override { return QuarvoPublicationNode_Object; }
        QString PRJ_ID() const override { return FProject; }
        qint32 LOC_ID() const override { return FLocation; }
        QString INV_ID() const override { return QString(); }
        QString PublicationCaption() const override { return FCaption; }
        int PublicationChildCount() override { return 0; }
        IQuarvoPublicationNode* PublicationChild(int) override { return nullptr; }
        TYClass_Database* PublicationDatabase() const override { return nullptr; }
        bool PublicationCan(TQuarvoPublicationQuestion) override { return false; }

    private:
        QString FProject;
        qint32 FLocation;
        QString FCaption;
    };
    TYClass_Database& FDatabase;
    std::vector<std::unique_ptr<TResult>> FChildren;
};
}  // namespace

bool TYClass_PublicationElementExportGroundDesc::Execute(TYClass_Database* Database,
                                                         IQuarvoPublicationNode* Node)
{
    // Nothing to do counts as done, because false would tell the caller that the user aborted.
    if (!Database || !Node) return true;
    // The node makes the query of its objects (a database, a project, an
    // object); a query node, which makes none, gives its own results.
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    if (Node->PrepareObjectQuery(query.get())) {
        // The prepared query has to be executed before the results node is built, since its
        // constructor reads the result objects. That node lives on the stack, which is enough
        // because the worker finishes before it goes out of scope.
        QUERY_Execute(*Database, query.get(), nullptr, 0, nullptr, 0);
        TQueryResultPublicationNode results(*query, *Database);
        return Worker.Execute(*Database, results, DataSource(*Database), RunMethod());
    }
    // Here the worker has the node's own query executed and walks the node's children.
    return Worker.Execute(*Database, *Node, DataSource(*Database), RunMethod());
}

QString TYClass_PublicationElementUnzipDataSequences::GetUserClassName() const
{
    return Name().isEmpty() ? GetResString(2796) : Name();
}

bool TYClass_PublicationElementUnzipDataSequences::Execute(TYClass_Database* Database,
                                                           IQuarvoPublicationNode* Node)
{
    if (!Database || !Node) return true;
    // A missing run method is no obstacle: the worker then runs without progress and cannot be
    // cancelled. Its result goes to the caller unchanged.
    return Worker.Execute(*Database, *Node, RunMethod());
}
