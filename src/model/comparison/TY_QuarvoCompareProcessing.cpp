/*
 * Fills two lists of objects, links them one to one and turns each link into a tree of
 * differences. The lists hold objects with their general data only; for the comparison both
 * objects of a link are loaded again with their layer tables. Every comparison works alike: the
 * items of both sides are paired in sync items, an empty side is a difference, and lists of key
 * fields and ignored fields decide which records meet and which values count. Links point to
 * entries of the lists, so the lists have to outlive them.
 */
#include "model/comparison/TY_QuarvoCompareProcessing.h"

#include "model/comparison/Quarvo_CompareTree.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QHash>

#include <algorithm>
#include <unordered_set>

QUARVO_CLASS_IMPL(TYClass_QuarvoCompareProcessing)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareProcessing)

// ---- Pairs -------------------------------------------------------------------------------------------

int TCollectionSyncItemComparer(const TCollectionSyncItem* A, const TCollectionSyncItem* B)
{
    // Compares with < and > instead of returning a difference, since 2.60 - 2.50 cut to an int
    // would be 0 and make the two depths equal.
    return A->FRealSortValue < B->FRealSortValue ? -1 : (A->FRealSortValue > B->FRealSortValue ? 1 : 0);
}

void TCollectionSyncItems::ReSort()
{
    std::vector<TCollectionSyncItem*> items;
    for (int i = 0; i < Count(); ++i)
        items.push_back(At(i));
    // The sort is stable, so pairs with the same sort value keep the order in which they were
    // paired.
    std::stable_sort(items.begin(), items.end(),
                     [](const TCollectionSyncItem* a, const TCollectionSyncItem* b) {
                         return TCollectionSyncItemComparer(a, b) < 0;
                     });
    // The same pointers are added back below, so this must empty the list without freeing the
    // items.
    DeleteAll();
    for (TCollectionSyncItem* item : items)
        AddRef(item);
}

bool TCollectionSyncItems::SameItemCount() const
{
    // Despite its name this counts nothing: it is true when each item has both sides, and
    // therefore also for an empty list.
    for (int i = 0; i < Count(); ++i)
        if (!At(i)->FDestinationItem || !At(i)->FSourceItem) return false;
    return true;
}

TCollectionSyncItem* TCollectionSyncItems::FindItemByCompareIdent(const QString& CompareIdent) const
{
    // With several items of one ident the first wins. The search is linear.
    for (int i = 0; i < Count(); ++i)
        if (At(i)->FCompareIdent == CompareIdent) return At(i);
    return nullptr;
}

namespace {

const QString kGUIDField = QStringLiteral("QUARVOGUID");
const QString kDepthField = QStringLiteral("DEPTH");
const QString kDepthToField = QStringLiteral("DEPTHTO");
const QString kLayerIDField = QStringLiteral("LAYERID");
const QString kLayerCounterField = QStringLiteral("LAYERCNTR");
const QString kVersionField = QStringLiteral("INTV");

quint16 TableTypeOf(const TYClass_TableStructure& Structure)
{
    return Structure.GetDescription()->Tab_Type();
}

bool IsLayerTable(const TYClass_TableStructure& Structure)
{
    // Type 2 is a layer table of the object, 19 the layers of a layer version. The master table of
    // the versions, type 18, is not a layer table here and so gets no depth key.
    const quint16 type = TableTypeOf(Structure);
    return type == 2 || type == 19;
}

bool HasComponents(const TYClass_TableStructure& Structure)
{
    return Structure.GetDescription()->LayerHasComponents();
}

// The depth field of a layer table.
QString DepthFieldName(const TYClass_TableStructure& Structure)
{
    // A layer table with components is keyed by DEPTHTO, one without by DEPTH. The key, the sort
    // field and the display text all get the name from here and so stay in step.
    return HasComponents(Structure) ? kDepthToField : kDepthField;
}

void AddIgnored(const TYClass_TableStructure& Structure, const QString& Field, QList<int>& Ignored)
{
    // A field that the structure lacks is skipped, so callers can name fields that exist in some
    // tables only.
    const int index = Structure.GetFieldDefs()->FindFieldIndex(Field);
    if (index >= 0) Ignored << index;
}

// A point number without the trailing zeros of its fraction; a text with no
// point or with several is left as it is.
QString WithoutTrailingZeros(QString Text)
{
    // "2.50" becomes "2.5", and "4.00" becomes "4." and then "4". Without the test for a point the
    // whole number "100" would shrink to "1".
    if (Text.count(QLatin1Char('.')) != 1) return Text;
    while (Text.endsWith(QLatin1Char('0')))
        Text.chop(1);
    if (Text.endsWith(QLatin1Char('.'))) Text.chop(1);
    return Text;
}

TYClass_QuarvoObject* ObjectAbove(const TY_Quarvo& Item)
{
    return CompareAbove<TYClass_QuarvoObject>(Item);
}

// The states of a pair by which sides hold it and whether they are equal.
std::pair<TClassCompareState, TClassCompareState> PairStates(bool Destination, bool Source, bool Equal)
{
    // NewClass marks the side that holds the item, MissingClass the side that lacks it. An item on
    // neither side counts as equal; this happens for a field without a value in both records and
    // for a version without a master record on both sides. Equal matters only when both sides are
    // there.
    if (!Destination && !Source) return {ccmpst_SameClass, ccmpst_SameClass};
    if (!Destination) return {ccmpst_MissingClass, ccmpst_NewClass};
    if (!Source) return {ccmpst_NewClass, ccmpst_MissingClass};
    return Equal ? std::pair{ccmpst_SameClass, ccmpst_SameClass}
                 : std::pair{ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent};
}

// A parentless table with a copy of Structure that borrows Rows.
QuarvoPtr<TYClass_Table> BorrowingTable(const TYClass_TableStructure& Structure,
                                        const QList<TYClass_Record*>& Rows)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->MakeOwnTableStructure()->AssignClass(&Structure);
    // The rows stay with the table they came from, so that table has to live at least as long as
    // this one.
    for (TYClass_Record* row : Rows)
        table->TableData()->AddToCollector(row);
    return table;
}

}  // namespace

// ---- TYClass_QuarvoCompareProcessing -----------------------------------------------------------------

void TYClass_QuarvoCompareProcessing::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoCompareProcessing::InitRuntime()
{
    inherited::InitRuntime();
    // Each side has its own access and cache, because two databases can hold different objects
    // under the same project ID and object ID.
    FDestinationDBData_Object = CreateRuntime<TYClass_DBData_Object>(this);
    FDestinationDBData_Object->InitQuarvoObjectsCache();
    FSourceDBData_Object = CreateRuntime<TYClass_DBData_Object>(this);
    FSourceDBData_Object->InitQuarvoObjectsCache();
    FSyncObjects = std::make_unique<TCollectionSyncItems>();
    LoadObjectsMessages.clear();
}

void TYClass_QuarvoCompareProcessing::DoneRuntime()
{
    // The links refer to the loaded objects of the caches: they go first.
    FSyncObjects.reset();
    FDestinationDBData_Object.reset();
    FSourceDBData_Object.reset();
    LoadObjectsMessages.clear();
    // The base class comes last here and first in InitRuntime, so the runtime objects of this
    // class go while the base is still set up.
    inherited::DoneRuntime();
}

// ---- The two lists and their links -----------------------------------------------------------------

namespace {

// The link fields of the automatic linking, in their order.
const char* const kLinkFields[] = {"QUARVOGUID", "BID", "LONGNAME", "SHORTNAME"};

}  // namespace

TY_Quarvo* TYClass_QuarvoCompareProcessing::ListObjects(TAddObjectsTarget Target) const
{
    // Null comes back while the runtime objects do not exist, so callers test the result before
    // they use the list.
    const TYClass_DBData_Object* access =
        Target == aot_Destination ? FDestinationDBData_Object.get() : FSourceDBData_Object.get();
    return access && access->ObjectsCache() ? access->ObjectsCache()->QuarvoObjects() : nullptr;
}

void TYClass_QuarvoCompareProcessing::AddObjectsFromYOM(IQuarvoCompareNode& Node, TAddObjectsTarget Target)
{
    LoadObjectsMessages.clear();
    TYClass_Database* database = Node.CompareNodeDatabase();
    if (!database) return;
    // A reference to the member, so the assignment below fixes the database of the whole side. It
    // stays fixed until RemoveSelectedYOMObjects has emptied the list.
    TYClass_Database*& side = Target == aot_Destination ? DestinationDatabase : SourceDatabase;
    // The first node decides the database, and its input masks are loaded this once per choice of
    // database, not per node.
    if (!side) {
        side = database;
        if (const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(*database))
            definitions->PreLoadInputMasks();
    }
    // A list never mixes databases, since AddCompareObjects loads all objects of a side from one.
    // A node of another database leaves two message lines and adds nothing.
    if (database != side) {
        LoadObjectsMessages << GetResStringFmt(6239, {side->DatabaseName()}) << GetResString(6240);
        return;
    }
    QList<IQuarvoCompareNode::TCompareNodeObject> objects;
    if (!Node.CompareNodeObjects(objects)) return;
    // A query's objects are added under the progress window; cancelling
    // keeps what was added.
    TQuarvoActionScope progress(true, 2110, int(objects.size()), ydaOpt_AllowCancel);
    for (const IQuarvoCompareNode::TCompareNodeObject& object : objects) {
        QuarvoActionTxtInc(object.Name);
        if (QuarvoActionCancelled()) break;
        // A refused object adds a line to the messages and the loop goes on with the next one.
        AddObject(Target, object);
    }
}

void TYClass_QuarvoCompareProcessing::AddObject(TAddObjectsTarget Target,
                                                const IQuarvoCompareNode::TCompareNodeObject& Object)
{
    TYClass_Database* database = Target == aot_Destination ? DestinationDatabase : SourceDatabase;
    TYClass_Database* other = Target == aot_Destination ? SourceDatabase : DestinationDatabase;
    TYClass_DBData_Object* access =
        Target == aot_Destination ? FDestinationDBData_Object.get() : FSourceDBData_Object.get();
    TYClass_DBData_Object* otherAccess =
        Target == aot_Destination ? FSourceDBData_Object.get() : FDestinationDBData_Object.get();
    // Each refusal is one line that starts with the object's name. All checks run before the
    // object is created and loaded, so a refused object costs no load of its tables and leaves the
    // cache as it was.
    const auto refuse = [&](const QString& Text) {
        LoadObjectsMessages << Object.Name + QStringLiteral(": ") + Text;
    };
    // An object may be in a list once; a second copy would take part in the linking as an object
    // of its own.
    if (access->ObjectsCache()->FindLQuarvoObject(Object.ProjectID, Object.ObjectID)) {
        refuse(GetResString(6241));
        return;
    }
    // Project ID and object ID name the same object only within one database. There an object must
    // not stand on both sides, as it would be compared with itself; between two databases equal
    // IDs mean nothing.
    if (database == other &&
        otherAccess->ObjectsCache()->FindLQuarvoObject(Object.ProjectID, Object.ObjectID)) {
        refuse(GetResString(6243));
        return;
    }
    const TObjectLOCRegistryItem* item =
        OBJECT_LOCRegistryItemNeeded(*database, Object.ProjectID, Object.ObjectID);
    // Without a registry entry the type description is empty, and the checks below run with that
    // empty text.
    const QString typeDesc = item ? item->ObjectType : QString();
    const TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(*database);
    const TYClass_ObjectType* type = definitions ? definitions->FindObjectType(typeDesc) : nullptr;
    // The type's display name goes into the messages; if the definitions do not know the type, its
    // description stands in.
    const QString typeName = type ? type->DisplayNameCLDefault() : typeDesc;
    if (definitions && definitions->ObjectType_GeneralDataQuarvoClass(typeDesc)) {
        refuse(GetResStringFmt(6242, {typeName, GetResString(6233)}));
        return;
    }
    // With two databases the type must be defined identically in both, as the records are later
    // compared by field index. While the other side has no database yet there is nothing to check
    // against; the objects added to that side later are checked against this one.
    if (other && other != database) {
        const TYClass_ObjectTypeDefinitions* otherDefinitions = ObjectTypeDefinitionsOf(*other);
        if (!definitions || !otherDefinitions ||
            !definitions->ObjectType_Identical(typeDesc, *otherDefinitions)) {
            refuse(GetResStringFmt(6244, {typeName}));
            return;
        }
    }
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(database);
    // Only tables of type 1, the general data, are loaded for the list. This keeps long lists
    // quick; AddCompareObjects reads the layer tables when a pair is compared.
    TLTO_TabSet general;
    general.set(1);
    access->OBJECT_LoadData(*database, *object, Object.ProjectID, Object.ObjectID, general, TLTO_TabSet(), 0,
                            QString());
    // The name has to be set before the next line, which moves the object into the cache and
    // leaves this pointer empty.
    object->Runtime.YOMClassName = Object.Name;
    access->ObjectsCache()->AddDatabaseQuarvoObject(std::move(object), 1);
}

void TYClass_QuarvoCompareProcessing::RemoveSelectedYOMObjects(TAddObjectsTarget Target)
{
    TY_Quarvo* list = ListObjects(Target);
    if (!list) return;
    list->ListViewUI_DeleteItems();
    // As long as an object remains, the side keeps its database. Once the last one is gone, the
    // cache is cleared and the database forgotten, so the next node added can come from another
    // database.
    if (list->Count() > 0) return;
    TYClass_DBData_Object* access =
        Target == aot_Destination ? FDestinationDBData_Object.get() : FSourceDBData_Object.get();
    access->ObjectsCache()->ClearCache();
    (Target == aot_Destination ? DestinationDatabase : SourceDatabase) = nullptr;
}

// Links what can be linked by one field. The destinations are put into a hash by ident and the
// sources look themselves up in it, so a pass takes one walk over each list and not one walk per
// object.
void TYClass_QuarvoCompareProcessing::ConnectPass(const QString& FieldName)
{
    auto* destinations = QuarvoCast<TYClass_LoadedQuarvoObjects>(ListObjects(aot_Destination));
    auto* sources = QuarvoCast<TYClass_LoadedQuarvoObjects>(ListObjects(aot_Source));
    if (!destinations || !sources) return;
    // Only objects not linked yet take part; the first destination of an
    // ident wins.
    QHash<QString, TYClass_LoadedQuarvoObject*> byIdent;
    for (int i = 0; i < destinations->Count(); ++i) {
        TYClass_LoadedQuarvoObject* destination = destinations->Wrapper(i);
        QString ident;
        // The flag is tested before the ident is built, so objects linked in an earlier pass cost
        // nothing here. An object for which no ident can be built from the field takes no part in
        // this pass.
        if (!destination->LinkFounded && destination->BuildLinkIdent(FieldName, ident) &&
            !byIdent.contains(ident))
            byIdent.insert(ident, destination);
    }
    for (int i = 0; i < sources->Count(); ++i) {
        TYClass_LoadedQuarvoObject* source = sources->Wrapper(i);
        QString ident;
        if (source->LinkFounded || !source->BuildLinkIdent(FieldName, ident)) continue;
        TYClass_LoadedQuarvoObject* destination = byIdent.value(ident);
        // A link is one to one: a destination linked in this pass takes no
        // second source object.
        if (!destination || destination->LinkFounded) continue;
        TCollectionSyncItem* link = FSyncObjects->AddItem();
        link->FCompareIdent = ident;
        // An automatic link shows the name of the field that made it.
        link->FDisplayName = FieldName;
        link->FDestinationItem = destination;
        link->FSourceItem = source;
        // Both flags are set together with the link; they alone keep the two objects out of the
        // later passes and out of manual links.
        destination->LinkFounded = true;
        source->LinkFounded = true;
    }
}

bool TYClass_QuarvoCompareProcessing::AutoConnectObjects()
{
    // Both sides need a database, which they get with their first node.
    if (!DestinationDatabase || !SourceDatabase) return false;
    BeginWaitCursor();
    // Links from earlier calls and manual links stay, so the result tells whether this call added
    // one, not whether there are links.
    const int before = FSyncObjects->Count();
    try {
        for (const char* field : kLinkFields) {
            // Within one database every copy of an object has the GUID of the first.
            if (QLatin1String(field) == QLatin1String("QUARVOGUID") && DestinationDatabase == SourceDatabase)
                continue;
            // The order of the fields is their priority: objects linked by QUARVOGUID are no
            // longer open to the pass by SHORTNAME, even if that would give another partner.
            ConnectPass(QString::fromLatin1(field));
        }
    } catch (...) {
        // The wait cursor is ended on this path as well, because each begin needs its end; the
        // error itself goes on to the caller.
        EndWaitCursor();
        throw;
    }
    EndWaitCursor();
    return FSyncObjects->Count() > before;
}

TCollectionSyncItem*
TYClass_QuarvoCompareProcessing::ManualConnectObjects(TYClass_LoadedQuarvoObject& Destination,
                                                      TYClass_LoadedQuarvoObject& Source)
{
    LoadObjectsMessages.clear();
    // Only objects of the same type can be linked; upper and lower case in the type description do
    // not matter. The messages tell the user why null came back.
    if (Destination.ObjectDescriptor().compare(Source.ObjectDescriptor(), Qt::CaseInsensitive) != 0) {
        LoadObjectsMessages << GetResString(6252)
                            << GetResStringFmt(6251,
                                               {Destination.GetUserClassName(), Source.GetUserClassName()});
        return nullptr;
    }
    // A link is one to one.
    for (TYClass_LoadedQuarvoObject* linked : {&Destination, &Source})
        if (linked->LinkFounded) {
            LoadObjectsMessages << linked->GetUserClassName() + QStringLiteral(": ") + GetResString(6252);
            return nullptr;
        }
    // All checks are done by now, so a refusal leaves the links and both flags as they were. A
    // manual link gets no compare ident, just a fixed text as its display name.
    TCollectionSyncItem* link = FSyncObjects->AddItem();
    link->FDisplayName = GetResString(7497);
    link->FDestinationItem = &Destination;
    link->FSourceItem = &Source;
    Destination.LinkFounded = true;
    Source.LinkFounded = true;
    return link;
}

void TYClass_QuarvoCompareProcessing::AddCompareObjects()
{
    // Each run starts anew: the pairs of the previous run are freed, and pointers into their trees
    // are invalid from here on.
    CompareObjects()->FreeAll();
    LoadObjectsMessages.clear();
    TQuarvoActionScope progress(true, 6233, FSyncObjects->Count(), ydaOpt_AllowCancel);
    // These are the table types the comparison reads: 1 for general data, 2 for layer tables, 18
    // for version masters and 19 for version layers. A type missing here would be missing on both
    // sides and so pass as equal.
    TLTO_TabSet tables;
    for (int type : {1, 2, 18, 19})
        tables.set(size_t(type));
    for (int i = 0; i < FSyncObjects->Count(); ++i) {
        const TCollectionSyncItem& link = *FSyncObjects->At(i);
        // The cast holds because both ways of linking put list entries into FSyncObjects. The sync
        // items used further down hold records or boreholes instead, so the class of an item
        // depends on the list it is in.
        auto* destinationItem = static_cast<TYClass_LoadedQuarvoObject*>(link.FDestinationItem);
        auto* sourceItem = static_cast<TYClass_LoadedQuarvoObject*>(link.FSourceItem);
        QuarvoActionTxtInc(destinationItem->GetUserClassName());
        // Cancelling ends the run but keeps the pairs already compared.
        if (QuarvoActionCancelled()) break;
        // Both objects live for one turn of the loop. The elements therefore must not point into
        // them; they keep names, IDs, states and a hash of the values.
        QuarvoPtr<TYClass_QuarvoObject> destination =
            TYClass_QuarvoObject::Database_Create(DestinationDatabase);
        QuarvoPtr<TYClass_QuarvoObject> source = TYClass_QuarvoObject::Database_Create(SourceDatabase);
        try {
            FDestinationDBData_Object->OBJECT_LoadData(
                *DestinationDatabase, *destination, destinationItem->LoadedObject()->ProjectID(),
                destinationItem->LoadedObject()->ObjectID(), tables, TLTO_TabSet(), 0, QString());
            FSourceDBData_Object->OBJECT_LoadData(
                *SourceDatabase, *source, sourceItem->LoadedObject()->ProjectID(),
                sourceItem->LoadedObject()->ObjectID(), tables, TLTO_TabSet(), 0, QString());
        } catch (const EQuarvoError& E) {
            // A failed load costs this pair alone: it becomes a message line under the
            // destination's name. Errors of other classes end the whole run.
            LoadObjectsMessages << destinationItem->GetUserClassName() + QStringLiteral(": ") + E.Message();
            continue;
        }
        // An object deleted since it was listed reads without general data:
        // it is a line of the protocol, the others are compared.
        const auto gone = [](const TYClass_QuarvoObject& Object) {
            const TYClass_Table* general = Object.TABLES_FindTableByType(1);
            return !general || general->GetRecordCount() == 0;
        };
        if (gone(*destination) || gone(*source)) {
            // If both objects are gone, the line names the destination.
            LoadObjectsMessages << (gone(*destination) ? destinationItem : sourceItem)->GetUserClassName() +
                                       QStringLiteral(": ") + GetResString(2014);
            continue;
        }
        // The result is not needed: an equal pair has already been taken out again, and one with
        // differences stays in CompareObjects.
        AddCompareObject(destinationItem->GetUserClassName(), *destination, *source,
                         sourceItem->GetUserClassName());
    }
}

// ---- One linked pair ---------------------------------------------------------------------------------

namespace {

// The class ID of one borehole of a ground description.
constexpr qint16 kBoreholeClassID = 539;

QString StructureDisplayName(const TYClass_TableStructure& Structure)
{
    // A table without a localized name is shown by its table description.
    const QString name = Structure.GetDescription()->DisplayNameIPLocalized();
    return name.isEmpty() ? Structure.GetDescription()->Tab_Desc() : name;
}

TYClass_QuarvoCompareElementTable* AddTableElement(TYClass_QuarvoCompareElement& Parent,
                                                   const TYClass_QuarvoObject& Named,
                                                   const TYClass_Table& Table, qint16 TableType,
                                                   TClassCompareState Destination, TClassCompareState Source)
{
    // Named must be the object that holds Table, because name and data source are asked of it; for
    // a table that only the source has, the caller passes the source object.
    QString name, source;
    Named.TABLES_GetDisplayName(&Table, false, name, source);
    auto* element = Parent.AddChild<TYClass_QuarvoCompareElementTable>();
    element->SetElementName(name);
    element->SetElementType(CmpEl_DataTable);
    element->SetTableType(TableType);
    // Both sides get the same descriptor, even the side that lacks the table, so the table can be
    // named on either side.
    element->SetDestinationDescriptor(source);
    element->SetSourceDescriptor(source);
    element->SetCompareStates(Destination, Source);
    return element;
}

}  // namespace

TYClass_QuarvoCompareObject*
TYClass_QuarvoCompareProcessing::AddCompareObject(const QString& DestinationName,
                                                  TYClass_QuarvoObject& Destination,
                                                  TYClass_QuarvoObject& Source, const QString& SourceName)
{
    // The pair is added first because its elements are created inside its own collection; whether
    // it stays is known only after both comparisons.
    auto* pair = CompareObjects()->AddClassToCollection<TYClass_QuarvoCompareObject>();
    pair->SetDestObjectName(DestinationName);
    pair->SetSourceObjectName(SourceName);
    pair->SetDestProjectID(Destination.ProjectID());
    pair->SetSourceProjectID(Source.ProjectID());
    pair->SetDestObjectID(Destination.ObjectID());
    pair->SetSourceObjectID(Source.ObjectID());
    // General data comes before layer data, and the elements show in this order.
    CompareGeneralData(*pair, Destination, Source);
    CompareLayerData(*pair, Destination, Source);
    if (pair->ElementCount() > 0) return pair;
    // No element means no difference. FreeI removes and frees the pair, so null is returned
    // instead of a pointer to it.
    CompareObjects()->FreeI(pair);
    return nullptr;
}

void TYClass_QuarvoCompareProcessing::CompareGeneralData(TYClass_QuarvoCompareObject& CompareObject,
                                                         TYClass_QuarvoObject& Destination,
                                                         TYClass_QuarvoObject& Source)
{
    // Both records are built in one table with the destination's structure, so a field index means
    // the same field in both and RecordsEqual can go by index. The table is temporary and is freed
    // at the end of the method.
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_TableStructure* structure = table->MakeOwnTableStructure();
    // If the destination gives no structure, there is nothing to compare and no element is added.
    if (!Destination.GENDATA_BuildTableStructure(*structure)) return;
    TYClass_Record* destination = table->AppendRecord();
    Destination.GENDATA_BuildRecord(*table, *destination);
    TYClass_Record* source = table->AppendRecord();
    Source.GENDATA_BuildRecord(*table, *source);
    QList<int> ignored;
    BuildIgnoredFieldList(*structure, false, ignored);
    if (RecordsEqual(*destination, *source, ignored, *structure)) return;
    auto* element = CompareObject.AddElement<TYClass_QuarvoCompareElementRecord>();
    element->SetElementName(GetResString(2142));
    element->SetElementType(CmpEl_Record);
    element->SetRecordType(CmpRecType_GeneralData);
    // Both records were built above, so the only states possible here are those of a difference.
    element->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
}

void TYClass_QuarvoCompareProcessing::CompareLayerData(TYClass_QuarvoCompareObject& CompareObject,
                                                       TYClass_QuarvoObject& Destination,
                                                       TYClass_QuarvoObject& Source)
{
    // The group is created up front as the parent for whatever is found, and freed at the end if
    // nothing was added below it.
    auto* group = CompareObject.AddElement<TYClass_QuarvoCompareElement>();
    group->SetElementName(GetResString(1158));
    group->SetElementType(CmpEl_LayerDataGroup);
    // The list of tables to compare comes from the destination's definitions and type for both
    // objects. Without definitions the group stays empty and goes.
    const TYClass_ObjectTypeDefinitions* definitions = Destination.QuarvoObjectDefinitions();
    const QString type = Destination.ObjectDescriptor();
    // The layer tables.
    if (definitions)
        for (TYClass_TableStructure* s : definitions->ObjectTypeCoreStructures(type, 2))
            if (!s->GetDescription()->IsClassData())
                CompareObjectTable(s->GetDescription()->Tab_Desc(), Destination, *group, 2, Source);
    // The layer versions, by their display data sources.
    const TYClass_TableStructure* master =
        definitions ? definitions->FindObjectTypeCoreStructure(type, 18) : nullptr;
    const TYClass_TableStructure* versionLayers =
        definitions ? definitions->FindObjectTypeCoreStructure(type, 19) : nullptr;
    // Versions are compared only if the type has both the master structure and the layer
    // structure.
    if (master && versionLayers) {
        // Collects the versions of both objects without duplicates. The destination is read first,
        // so for an ident found on both sides its display name is used; versions {1, 2} and {2, 3}
        // give 1, 2, 3.
        QList<std::pair<QString, QString>> versions;  // display name, ident
        for (TYClass_QuarvoObject* object : {&Destination, &Source})
            for (TYClass_Table* table : object->CATTABS_CategorieTables(CatT_LayerDescription)) {
                QString name, ident;
                object->TABLES_GetDisplayName(table, false, name, ident);
                if (std::none_of(versions.begin(), versions.end(),
                                 [&](const auto& v) { return v.second == ident; }))
                    versions.append({name, ident});
            }
        QList<int> ignored;
        BuildIgnoredFieldList(*master, false, ignored);
        for (const auto& [name, ident] : versions) {
            auto* version = group->AddChild<TYClass_QuarvoCompareElementTable>();
            version->SetElementType(CmpEl_LayerVersion);
            version->SetElementName(name);
            version->SetTableType(18);
            version->SetDestinationDescriptor(master->GetDescription()->Tab_Desc());
            version->SetSourceDescriptor(master->GetDescription()->Tab_Desc());
            version->SetDestinationLayerVersionDesc(ident);
            version->SetSourceLayerVersionDesc(ident);
            TCollectionSyncItem masters;
            masters.FDisplayName = StructureDisplayName(*master);
            // Either side can lack the version, so both lookups may give null; AddRecordElement
            // turns that into the states of a missing record.
            masters.FDestinationItem = Destination.LAYERS_FindLayerVersionMasterRecord(ident);
            masters.FSourceItem = Source.LAYERS_FindLayerVersionMasterRecord(ident);
            TYClass_QuarvoCompareElementRecord* record =
                AddRecordElement(masters, *master, *version, ignored);
            // SameClass covers equal master records and also a version without a master on both
            // sides. The element had to be created to learn its state, and it is freed again here.
            if (record->DestinationCompareState() == ccmpst_SameClass)
                version->ChildCompareElements()->FreeI(record);
            else
                record->SetRecordType(CmpRecType_Master);
            // Null means that the layers are equal or missing on both sides, so nothing was added.
            // A new element gets the display name of the layer structure, since the version's own
            // name already stands on the parent.
            if (TYClass_QuarvoCompareElementTable* table =
                    CompareObjectTable(ident, Destination, *version, 19, Source))
                table->SetElementName(StructureDisplayName(*versionLayers));
            // Neither the master nor the layers differ, so the version is no difference.
            if (version->ChildCount() == 0) group->ChildCompareElements()->FreeI(version);
        }
    }
    // The boreholes of the ground descriptions, by their description types.
    TYClass_TableStructure* descriptions = nullptr;
    // Class data tables were left out of the loop over the layer tables above; here they are what
    // is looked for. If a type has several, the last one is used.
    if (definitions)
        for (TYClass_TableStructure* s : definitions->ObjectTypeCoreStructures(type, 2))
            if (s->GetDescription()->IsClassData()) descriptions = s;
    if (descriptions) {
        auto* destinationGD = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
            Destination.TABLES_FindTableClassData(kCompareGroundDescriptionClassID));
        auto* sourceGD = QuarvoCast<TYClass_UGL_ObjectGroundDescription>(
            Source.TABLES_FindTableClassData(kCompareGroundDescriptionClassID));
        // The boreholes are paired by their description type macro, not by position, so another
        // order in the source is no difference.
        TCollectionSyncItems boreholes;
        if (destinationGD)
            for (int i = 0; i < destinationGD->UGL_Boreholes()->Count(); ++i) {
                TYClass_UGL_Borehole* borehole = destinationGD->UGL_Boreholes()->Borehole(i);
                // The layers' GUIDs are no difference.
                borehole->BuildGUIDS(true);
                TCollectionSyncItem* pair = boreholes.AddItem();
                pair->FCompareIdent = borehole->DescriptionTypeMacro();
                pair->FDisplayName = borehole->GetUserClassName();
                pair->FDestinationItem = borehole;
                // Null here means that the source has no borehole of this type, and the pair
                // becomes one that only the destination has.
                pair->FSourceItem =
                    sourceGD ? sourceGD->UGL_Boreholes()->FindByDescriptionTypeMacro(pair->FCompareIdent)
                             : nullptr;
            }
        if (sourceGD)
            for (int i = 0; i < sourceGD->UGL_Boreholes()->Count(); ++i) {
                TYClass_UGL_Borehole* borehole = sourceGD->UGL_Boreholes()->Borehole(i);
                borehole->BuildGUIDS(true);
                // A macro already in the list is covered by its entry, so only types that are new
                // to the list get one here. They follow after all entries of the destination.
                if (boreholes.FindItemByCompareIdent(borehole->DescriptionTypeMacro())) continue;
                TCollectionSyncItem* pair = boreholes.AddItem();
                pair->FCompareIdent = borehole->DescriptionTypeMacro();
                pair->FDisplayName = borehole->GetUserClassName();
                pair->FSourceItem = borehole;
            }
        for (int i = 0; i < boreholes.Count(); ++i) {
            const TCollectionSyncItem& pair = *boreholes.At(i);
            if (!pair.FDestinationItem && !pair.FSourceItem) continue;
            if (pair.FDestinationItem && pair.FSourceItem &&
                pair.FDestinationItem->Compare_ClassIdenticalWith(pair.FSourceItem))
                continue;
            // Identical boreholes were skipped above, so for a pair with both sides Equal can only
            // be false.
            const auto [d, s] = PairStates(pair.FDestinationItem, pair.FSourceItem, false);
            auto* element = group->AddChild<TYClass_QuarvoCompareElementClass>();
            element->SetElementName(pair.FDisplayName);
            element->SetElementType(CmpEl_Class);
            element->SetTableType(qint16(descriptions->GetDescription()->Tab_Type()));
            element->SetDescriptor(descriptions->GetDescription()->Tab_Desc());
            element->SetQuarvoClassID(kBoreholeClassID);
            // The macro that paired the boreholes is also their search ID in the element, together
            // with the class ID.
            element->SetSearchID(pair.FCompareIdent);
            element->SetCompareStates(d, s);
        }
    }
    // Without this an equal pair would keep an empty group, and AddCompareObject would report it
    // as different.
    if (group->ChildCount() == 0) CompareObject.CompareElements()->FreeI(group);
}

TYClass_QuarvoCompareElementTable*
TYClass_QuarvoCompareProcessing::CompareObjectTable(const QString& Ident, TYClass_QuarvoObject& Destination,
                                                    TYClass_QuarvoCompareElement& Parent, qint16 TableType,
                                                    TYClass_QuarvoObject& Source)
{
    const TYClass_Table* destination = Destination.TABLES_FindTable(Ident);
    const TYClass_Table* source = Source.TABLES_FindTable(Ident);
    // A table that neither object has is no difference. Null therefore stands for equal as well as
    // for missing on both sides.
    if (!destination && !source) return nullptr;
    if (!source)
        return AddTableElement(Parent, Destination, *destination, TableType, ccmpst_NewClass,
                               ccmpst_MissingClass);
    if (!destination)
        return AddTableElement(Parent, Source, *source, TableType, ccmpst_MissingClass, ccmpst_NewClass);
    // The two functions take their sides in opposite order: source first for component layers,
    // destination first for plain records. The null arguments ask for a yes or no only, so both
    // can stop at the first difference.
    const bool equal = destination->GetTableStructure()->GetDescription()->IsLayerDataTableWithComponents()
                           ? CompareComponentLayerTables(nullptr, *source, *destination)
                           : CompareTableRecords(*destination, *source, false, QString(), nullptr);
    if (equal) return nullptr;
    return AddTableElement(Parent, Destination, *destination, TableType, ccmpst_SameClassPropsDifferent,
                           ccmpst_SameClassPropsDifferent);
}

// ---- Records and tables ------------------------------------------------------------------------------

void TYClass_QuarvoCompareProcessing::BuildRecordKeyItems(const TYClass_TableStructure& Structure,
                                                          bool ByCounter, TCompareItems& Keys)
{
    Keys.FreeAll();
    // Other tables get no keys. All their records then share the empty ident and pair in their
    // stored order, first with first.
    if (!IsLayerTable(Structure)) return;
    const TYClass_FieldDefs* fields = Structure.GetFieldDefs();
    // Components are keyed by LAYERCNTR as text, layers by their depth as a number. The type
    // matters: for a number GetRecordCompareIdent drops trailing zeros, so "2.50" and "2.5" meet.
    if (ByCounter)
        Keys.AddItem(fields->FindFieldIndex(kLayerCounterField), quarft_Text);
    else
        Keys.AddItem(fields->FindFieldIndex(DepthFieldName(Structure)), quarft_Double);
}

void TYClass_QuarvoCompareProcessing::BuildIgnoredFieldList(const TYClass_TableStructure& Structure,
                                                            bool ByCounter, QList<int>& Ignored)
{
    Ignored.clear();
    // The first two fields are left out in every structure. In the test's GD table they are PRJ_ID
    // and LOCID, which differ between two linked objects without being a difference in content.
    Ignored << 0 << 1;
    AddIgnored(Structure, kGUIDField, Ignored);
    const quint16 type = TableTypeOf(Structure);
    const bool components = HasComponents(Structure);
    // The version number does not count, since versions are matched by their ident before their
    // records are compared.
    if (type == 18 || type == 19) AddIgnored(Structure, kVersionField, Ignored);
    if ((type == 2 || type == 19) && components) {
        // LAYERID ties the components to their main layer within one table, so its value says
        // nothing about the content.
        AddIgnored(Structure, kLayerIDField, Ignored);
        // When components are compared by counter, LAYERCNTR is their key and stays among the
        // compared fields.
        if (!ByCounter) AddIgnored(Structure, kLayerCounterField, Ignored);
    }
}

int TYClass_QuarvoCompareProcessing::GetSortFieldIndex(const TYClass_TableStructure& Structure)
{
    // Callers take -1 as no sort field: the pairs then get no sort value and keep the order in
    // which they were paired.
    return IsLayerTable(Structure) ? Structure.GetFieldDefs()->FindFieldIndex(DepthFieldName(Structure)) : -1;
}

QString TYClass_QuarvoCompareProcessing::GetRecordDisplayMacro(const TYClass_TableStructure& Structure)
{
    if (!IsLayerTable(Structure)) return QString();
    const QString name = DepthFieldName(Structure);
    const TYClass_FieldDef* field = Structure.GetFieldDefs()->FindFieldDef(name);
    if (!field) return QString();
    // For a DEPTH field with the long name "Depth" this gives "Depth: $DEPTH$$DEPTH~US$", which
    // SyncTableRecords lets the object translate for each record.
    return field->Field_Long() + QStringLiteral(": $") + name + QStringLiteral("$$") + name +
           QStringLiteral("~US$");
}

QString TYClass_QuarvoCompareProcessing::GetRecordCompareIdent(const TYClass_Record& Record,
                                                               const TCompareItems& Keys)
{
    QString ident;
    for (int i = 0; i < Keys.Count(); ++i) {
        const TCompareItem* key = Keys.At(i);
        // A key field that the structure lacks adds nothing to the ident, so records without any
        // usable key field all match each other in order.
        const QString value = key->FFieldIndex >= 0 ? Record.GetValue(key->FFieldIndex) : QString();
        ident += key->FFieldType == quarft_Double ? WithoutTrailingZeros(value) : value;
    }
    return ident;
}

// The key does not enter here. Records that met because "2.50" and "2.5" give the same ident still
// count as different, as their texts are not the same.
bool TYClass_QuarvoCompareProcessing::RecordsEqual(const TYClass_Record& Destination,
                                                   const TYClass_Record& Source, const QList<int>& Ignored,
                                                   const TYClass_TableStructure& Structure)
{
    // Both records are read by the indexes of one structure, so the fields of both must stand in
    // the same order.
    const int count = Structure.GetFieldDefs()->Count();
    for (int i = 0; i < count; ++i) {
        if (Ignored.contains(i)) continue;
        // No value on either side is the same; a value on one side only is not.
        if (Destination.GetValue(i) != Source.GetValue(i)) return false;
    }
    return true;
}

void TYClass_QuarvoCompareProcessing::SyncTableRecords(const TYClass_Table& Destination,
                                                       const TYClass_Table& Source,
                                                       TCollectionSyncItems& Pairs, int SortFieldIndex,
                                                       const QString& DisplayMacro, const TCompareItems& Keys)
{
    // The object above the destination table translates the display text for the records of both
    // sides. If there is no such object, the ident serves as the name.
    TYClass_QuarvoObject* object = ObjectAbove(Destination);
    // Holds each record that already has its pair, of both sides, so that no record is used twice.
    std::unordered_set<const TYClass_Record*> paired;
    auto newPair = [&](TYClass_Record& Record, const TYClass_Table& Table) {
        paired.insert(&Record);
        TCollectionSyncItem* pair = Pairs.AddItem();
        pair->FCompareIdent = GetRecordCompareIdent(Record, Keys);
        // Without a sort field the value is left unset; such pairs must not go through ReSort.
        if (SortFieldIndex != -1) pair->FRealSortValue = Record.GetValueRealZero(SortFieldIndex);
        if (object && !DisplayMacro.isEmpty())
            pair->FDisplayName = object->TRANSLATE_RecordData(DisplayMacro, 0, 0, Table.GetTableStructure(),
                                                              &Record, QString());
        // A translation that comes back empty also falls back to the ident, so a name is missing
        // only if the ident is empty too.
        if (pair->FDisplayName.isEmpty()) pair->FDisplayName = pair->FCompareIdent;
        return pair;
    };
    // The source records of each key, in their order: the first unpaired one
    // of a key pairs with the next destination record of that key.
    QHash<QString, QList<TYClass_Record*>> sourceByKey;
    for (int i = 0; i < Source.GetRecordCount(); ++i)
        if (TYClass_Record* record = Source.GetRecord(i))
            sourceByKey[GetRecordCompareIdent(*record, Keys)] << record;
    // Remembers per key how far its source records are used up, so many records with one key do
    // not each search from the start.
    QHash<QString, qsizetype> nextOfKey;
    for (int i = 0; i < Destination.GetRecordCount(); ++i) {
        TYClass_Record* record = Destination.GetRecord(i);
        if (!record || paired.count(record)) continue;
        TCollectionSyncItem* pair = newPair(*record, Destination);
        pair->FDestinationItem = record;
        const auto candidates = sourceByKey.constFind(pair->FCompareIdent);
        // The pair stays with an empty source side; that is how a record the source lacks is
        // reported.
        if (candidates == sourceByKey.constEnd()) continue;
        // Two destination layers at depth 3 against three source layers at depth 3 pair first with
        // first and second with second; the third source layer is left for the loop below.
        qsizetype& next = nextOfKey[pair->FCompareIdent];
        while (next < candidates->size() && paired.count(candidates->at(next)))
            ++next;
        if (next < candidates->size()) {
            pair->FSourceItem = candidates->at(next);
            paired.insert(candidates->at(next++));
        }
    }
    // What the source has left comes after all destination records. The pairs are therefore not in
    // depth order, and a caller that wants that order sorts them.
    for (int i = 0; i < Source.GetRecordCount(); ++i) {
        TYClass_Record* record = Source.GetRecord(i);
        if (!record || paired.count(record)) continue;
        newPair(*record, Source)->FSourceItem = record;
    }
}

bool TYClass_QuarvoCompareProcessing::CompareTableRecords(const TYClass_Table& Destination,
                                                          const TYClass_Table& Source, bool ByCounter,
                                                          const QString& DisplayMacro,
                                                          TCollectionSyncItems* Pairs)
{
    const bool sameCount = Destination.GetRecordCount() == Source.GetRecordCount();
    // Different record counts settle the answer at once, but a caller that wants the pairs still
    // needs all of them.
    if (!sameCount && !Pairs) return false;
    // The destination's structure gives the keys, the ignored fields and the field indexes for
    // both tables.
    const TYClass_TableStructure& structure = *Destination.GetTableStructure();
    TCompareItems keys;
    BuildRecordKeyItems(structure, ByCounter, keys);
    QList<int> ignored;
    BuildIgnoredFieldList(structure, ByCounter, ignored);
    TCollectionSyncItems own;
    // Without a list from the caller the pairs go into a local one that is freed on return.
    TCollectionSyncItems& pairs = Pairs ? *Pairs : own;
    SyncTableRecords(Destination, Source, pairs, GetSortFieldIndex(structure), DisplayMacro, keys);
    bool equal = sameCount;
    for (int i = 0; i < pairs.Count(); ++i) {
        const TCollectionSyncItem* pair = pairs.At(i);
        const auto* destination = static_cast<const TYClass_Record*>(pair->FDestinationItem);
        const auto* source = static_cast<const TYClass_Record*>(pair->FSourceItem);
        // A pair with one side empty is a difference, and the test comes first because
        // RecordsEqual takes references and cannot be given null.
        if (!destination || !source || !RecordsEqual(*destination, *source, ignored, structure)) {
            equal = false;
            if (!Pairs) break;
        }
    }
    return equal;
}

TYClass_QuarvoCompareElementRecord* TYClass_QuarvoCompareProcessing::AddRecordElement(
    const TCollectionSyncItem& Pair, const TYClass_TableStructure& Structure,
    TYClass_QuarvoCompareElement& Parent, const QList<int>& Ignored)
{
    auto* element = Parent.AddChild<TYClass_QuarvoCompareElementRecord>();
    element->SetElementName(Pair.FDisplayName);
    element->SetElementType(CmpEl_Record);
    const auto* destination = static_cast<const TYClass_Record*>(Pair.FDestinationItem);
    const auto* source = static_cast<const TYClass_Record*>(Pair.FSourceItem);
    if (destination) {
        // The element keeps record IDs, not pointers, so it can outlive the loaded tables. A side
        // without a record keeps its ID unset.
        element->SetDestinationRecordID(destination->RecordID);
        element->DestinationValuesHash = CompareRecordValuesHash(*destination);
    }
    if (source) element->SetSourceRecordID(source->RecordID);
    // Both pointers are tested before the records are compared; PairStates itself copes with a
    // missing side.
    const bool equal = destination && source && RecordsEqual(*destination, *source, Ignored, Structure);
    const auto [d, s] = PairStates(destination, source, equal);
    element->SetCompareStates(d, s);
    return element;
}

void TYClass_QuarvoCompareProcessing::BuildTableRecordElements(TYClass_QuarvoCompareElementTable& Element,
                                                               const TYClass_Table& Destination,
                                                               const TYClass_Table& Source)
{
    // Details from an earlier call go first, so calling this again does not list the records
    // twice; pointers to the old detail elements are invalid afterwards.
    Element.ChildCompareElements()->TreeViewUI_RemoveChildNodes();
    const TYClass_TableStructure& structure = *Destination.GetTableStructure();
    TCompareItems keys;
    // Records pair by depth here, never by component counter.
    BuildRecordKeyItems(structure, false, keys);
    QList<int> ignored;
    BuildIgnoredFieldList(structure, false, ignored);
    const int sortField = GetSortFieldIndex(structure);
    TCollectionSyncItems pairs;
    SyncTableRecords(Destination, Source, pairs, sortField, GetRecordDisplayMacro(structure), keys);
    // Depths 2.50 and 4.00 against 2.60, 4.00 and 6.00 arrive as 2.50, 4.00, 2.60, 6.00 and leave
    // in rising order.
    if (sortField != -1) pairs.ReSort();
    // Equal records become elements too; RemoveSameElements can take them out again.
    for (int i = 0; i < pairs.Count(); ++i)
        AddRecordElement(*pairs.At(i), structure, Element, ignored);
}

// Works in two ways. Without Element it answers whether the tables are equal and returns at the
// first difference. With Element it adds a record element for each main layer and its components
// below that, and returns true whatever it finds, so the result then says nothing about equality.
bool TYClass_QuarvoCompareProcessing::CompareComponentLayerTables(TYClass_QuarvoCompareElementTable* Element,
                                                                  const TYClass_Table& Source,
                                                                  const TYClass_Table& Destination)
{
    const TYClass_TableStructure& structure = *Destination.GetTableStructure();
    const QString macro = GetRecordDisplayMacro(structure);
    const QString subMacro = GetResString(2660) + QStringLiteral(": $") + kLayerCounterField + u'$';
    QList<int> ignored;
    // LAYERCNTR is left in, as the same list serves for the components, which are told apart by
    // it.
    BuildIgnoredFieldList(structure, true, ignored);
    // One main-layer table per side; its rows' components kept beside it.
    QHash<const TYClass_Record*, QList<TYClass_Record*>> components;
    // Splits one side into its main layers and, in the shared hash, the components of each. The
    // keys are record pointers, so the entries of the two sides cannot mix.
    auto mainLayers = [&](const TYClass_Table& Table) {
        const TYClass_TableStructure& own = *Table.GetTableStructure();
        // The indexes come from the structure of the table being read, so each side finds its own
        // fields.
        const int idField = own.GetFieldDefs()->FindFieldIndex(kLayerIDField);
        const int counterField = own.GetFieldDefs()->FindFieldIndex(kLayerCounterField);
        QList<TYClass_Record*> mains;
        for (int i = 0; i < Table.GetRecordCount(); ++i) {
            TYClass_Record* record = Table.GetRecord(i);
            // A counter of 0 marks a main layer: of three rows with the counters 0, 1 and 2 only
            // the first is taken. If the table has no counter field, every row counts as a main
            // layer and none gets components.
            if (!record || (counterField >= 0 && record->GetValueInt(counterField) != 0)) continue;
            mains << record;
            if (idField >= 0 && counterField >= 0)
                TYClass_QuarvoObject::LAYERS_GetLayerComponents(Table, idField, record->GetValueInt(idField),
                                                                counterField, components[record]);
        }
        return BorrowingTable(own, mains);
    };
    const QuarvoPtr<TYClass_Table> destinationMains = mainLayers(Destination);
    const QuarvoPtr<TYClass_Table> sourceMains = mainLayers(Source);
    TCollectionSyncItems mainPairs;
    // Main layers pair by depth. With an Element the work goes on even if they differ, because
    // each of them is to be listed.
    if (!CompareTableRecords(*destinationMains, *sourceMains, false, macro, &mainPairs) && !Element)
        return false;
    for (int i = 0; i < mainPairs.Count(); ++i) {
        const TCollectionSyncItem& pair = *mainPairs.At(i);
        TYClass_QuarvoCompareElementRecord* main = nullptr;
        if (Element) {
            // Main layers are listed in the order of pairing, those of the source alone at the
            // end; no sort follows here.
            main = AddRecordElement(pair, structure, *Element, ignored);
            main->SetRecordType(CmpRecType_ComponentMainLayer);
        } else if (!pair.FDestinationItem || !pair.FSourceItem) {
            return false;
        }
        // A missing main layer gives an empty table, so each component on the other side becomes
        // one that this side lacks. A main layer that only the destination has, with two
        // components, lists both as new there and missing in the source.
        const auto componentsOf = [&](TY_Quarvo* Main, const TYClass_Table& Side) {
            return BorrowingTable(*Side.GetTableStructure(),
                                  Main ? components.value(static_cast<TYClass_Record*>(Main))
                                       : QList<TYClass_Record*>());
        };
        const QuarvoPtr<TYClass_Table> destinationParts = componentsOf(pair.FDestinationItem, Destination);
        const QuarvoPtr<TYClass_Table> sourceParts = componentsOf(pair.FSourceItem, Source);
        TCollectionSyncItems partPairs;
        // Components pair by counter within their own main layer, so the same counter below
        // another layer never matches.
        const bool equal = CompareTableRecords(*destinationParts, *sourceParts, true, subMacro, &partPairs);
        // Without Element there is nothing to build: equal components lead on to the next main
        // layer, and the first difference is the answer.
        if (!main) {
            if (!equal) return false;
            continue;
        }
        for (int p = 0; p < partPairs.Count(); ++p)
            AddRecordElement(*partPairs.At(p), structure, *main, ignored)
                ->SetRecordType(CmpRecType_ComponentSubLayer);
    }
    return true;
}

void TYClass_QuarvoCompareProcessing::BuildRecordValueElements(TYClass_QuarvoCompareElementRecord& Element,
                                                               const TYClass_Table& Table,
                                                               const TYClass_Record* Source,
                                                               const TYClass_Record* Destination)
{
    // Only earlier value elements go. The components of a main layer are children of the same
    // element and have to stay.
    Element.RemoveChildCompareElements(TYClass_QuarvoCompareElementRecordValue::QClass);
    TYClass_TableStructure* structure = Table.GetTableStructure();
    QList<int> ignored;
    // For a component the counter is its key and is listed as a value; for other records of a
    // table with components it is left out.
    BuildIgnoredFieldList(*structure, Element.RecordType() == CmpRecType_ComponentSubLayer, ignored);
    // The values read as the input masks show them.
    if (const TYClass_QuarvoObject* object = ObjectAbove(Table))
        if (const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
            definitions->PrepareMaskDictionaryDisplayType(structure);
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    // The indexes are sorted, not the fields, because the index is needed to read the records and
    // is stored in each value element.
    QList<int> order;
    for (int i = 0; i < fields->Count(); ++i)
        order << i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const TYClass_FieldDef* fa = fields->Field(a);
        const TYClass_FieldDef* fb = fields->Field(b);
        const int byLong = QString::compare(fa->Field_Long(), fb->Field_Long());
        // Fields with the same long name are ordered by field name, so the list always comes out
        // in the same order.
        return byLong != 0 ? byLong < 0 : fa->Field_Name() < fb->Field_Name();
    });
    for (int i : order) {
        if (ignored.contains(i)) continue;
        const TYClass_FieldDef* field = fields->Field(i);
        auto* value = Element.AddChild<TYClass_QuarvoCompareElementRecordValue>();
        value->SetFieldIndex(qint16(i));
        value->SetFieldName(field->Field_Name());
        value->SetFieldLong(field->Field_Long());
        value->SetElementName(field->Field_Long());
        // An empty text counts as no value, and so does a missing record. The states then speak of
        // values: a field filled in the source alone is missing in the destination even if both
        // records exist.
        const bool destinationHas = Destination && !Destination->GetValue(i).isEmpty();
        const bool sourceHas = Source && !Source->GetValue(i).isEmpty();
        // Values are shown as an input field would show them; a side without a value keeps its
        // text unset.
        if (destinationHas) value->SetDestValue(Table.Edit_ContentToEditControl(Destination, i));
        if (sourceHas) value->SetSourceValue(Table.Edit_ContentToEditControl(Source, i));
        // The stored texts decide, not the shown ones.
        const bool equal = destinationHas && sourceHas && Destination->GetValue(i) == Source->GetValue(i);
        // A field without a value on either side gets the states of an equal one. Its element is
        // added all the same, so the list covers every field that is not ignored.
        const auto [d, s] = PairStates(destinationHas, sourceHas, equal);
        value->SetCompareStates(d, s);
    }
}
