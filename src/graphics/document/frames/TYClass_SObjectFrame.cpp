// The single-object frame: one location or measuring point, carried in the
// document, linked by project and object ID, or a whole project or
// database; and the parts both frames share.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

// Ties a graphic frame to one data source: an embedded object, a linked object, a project or a
// database. The connecting methods first clear the frame, then write project parameters, object ID
// and connection type, while the objects cache holds the loaded object. In the primary calculation
// CalcDraw loads again according to the connection type and then prepares the draw elements, so
// the parameters are the lasting state and the cache follows from them. Storing is bracketed by
// two methods that adjust the connection type for the file and restore it afterwards; the embedded
// object's bytes are read back after loading.
QUARVO_CLASS_IMPL(TYClass_ObjectFrameLinkOptions)
QUARVO_ITEMS_IMPL(TYClass_ObjectFrameLinkOptions)
QUARVO_CLASS_IMPL(TYClass_SObjectFrameParams)
QUARVO_ITEMS_IMPL(TYClass_SObjectFrameParams)
QUARVO_CLASS_IMPL(TYClass_SObjectFrameProperties)
QUARVO_ITEMS_IMPL(TYClass_SObjectFrameProperties)
QUARVO_CLASS_IMPL(TYClass_SObjectFrame)
QUARVO_ITEMS_IMPL(TYClass_SObjectFrame)

// ---- Shared parts ---------------------------------------------------------------------------------

void TYClass_ObjectFrameLinkOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ObjectFrameLinkOptions::GetUserClassName() const
{
    return GetResString(8877);
}

// Sets the two flags that DATA_AllowDatabaseConnection and DATA_AllowProjectConnection read.
// Linking a single object through LinkObject does not consult them.
void TYClass_ObjectFrameLinkOptions::AllowAllLinkTypes()
{
    SetLinkDatabase(true);
    SetLinkProject(true);
}

// A lookup that neither opens a database nor asks the user. An empty name, a missing database
// list, an unknown name and a closed database all give nullptr, so the caller cannot tell these
// cases apart.
TYClass_Database* FindOpenFrameDatabase(const QString& DatabaseName)
{
    if (DatabaseName.isEmpty()) return nullptr;
    TYClass_Databases* databases = QuarvoDatabases();
    TYClass_Database* database = databases ? databases->FindDataBase(DatabaseName) : nullptr;
    return database && database->IsOpen() ? database : nullptr;
}

// Gets the database or throws, in contrast to FindOpenFrameDatabase. DatabaseName is passed in and
// out: on the path that may ask the user it can come back different with Changed set, and the
// caller must then store the new name.
TYClass_Database* FrameDatabaseNeeded(QString& DatabaseName, bool& Changed)
{
    // Cleared before any exit, so the path without user interaction reports an unchanged name.
    Changed = false;
    TYClass_Databases* databases = QuarvoDatabases();
    // 2465: no database of that name.
    if (!databases) throw EQuarvoError::CreateResFmt(2465, {DatabaseName});
    // Away from the interface thread nobody can answer: the missing
    // database is an error the calculation records.
    if (!TYClass_GraphicElementar::DATA_MayAskUser()) return databases->DataBaseNeed(DatabaseName);
    return databases->ProjectDatabaseNeeded(DatabaseName, Changed);
}

// ---- Companion classes -----------------------------------------------------------------------------

void TYClass_SObjectFrameParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SObjectFrameParams::GetUserClassName() const
{
    return GetResString(3141);
}

void TYClass_SObjectFrameProperties::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SObjectFrameProperties::GetUserClassName() const
{
    return GetResString(2494);
}

// ---- The frame ------------------------------------------------------------------------------------

namespace {

const TSTMIdf& EmbeddedObjectIdf()
{
    return QuarvoStmIdf(u"Quarvo20-LOCOBJ");
}

}  // namespace

void TYClass_SObjectFrame::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The query helper lives exactly between InitRuntime and DoneRuntime. Code that can run outside
// this span has to test it for null, as DATA_Clear does.
void TYClass_SObjectFrame::InitRuntime()
{
    inherited::InitRuntime();
    FQueryHelper = TY_Quarvo::CreateRuntime<TYClass_YQFrameQuery>(this);
}

void TYClass_SObjectFrame::DoneRuntime()
{
    FQueryHelper.reset();
    inherited::DoneRuntime();
}

// Runs for new frames as well as loaded ones. An embedded object is restored only when the stream
// property has bytes, a cache exists and the header matches; in the other cases the frame simply
// has no object yet.
void TYClass_SObjectFrame::AfterCreateOrLoad()
{
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetIdent(YLOT_SObjectFrame);
    GroupObjects()->SortID = 3;
    inherited::AfterCreateOrLoad();
    TQuarvoStream* data = FrameProperties()->BorholeData();
    if (!data || data->Size() == 0 || !QuarvoObjectsCache()) return;
    // Emptied before the header is checked, so a stream with another header leaves no earlier
    // object in the cache.
    QuarvoObjectsCache()->ClearCache();
    if (!data->HasCorrectHeader(EmbeddedObjectIdf())) return;
    try {
        QuarvoPtr<TYClass_QuarvoObject> object =
            TYClass_QuarvoObject::Graphic_Create(dynamic_cast<TY_Quarvo*>(GetGraphic()));
        // Reading starts again at the first byte, wherever the header check left the position.
        data->SetPosition(0);
        object->LoadQuarvoClassFromStream(*data);
        // The cache receives the object only after it was read completely; an exception while
        // reading means that a half-filled object never gets there.
        QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(std::move(object));
    } catch (const EPlatformError&) {
        // A broken stream leaves the frame without object; the document
        // still loads.
    }
}

bool TYClass_SObjectFrame::InLayout() const
{
    return IsInLayout();
}

// Puts the frame into the form that is written to the file. A frame in a layout, and a data frame
// without object, is stored as empty. AfterTGStore must follow, or the frame in memory stays
// disconnected: a linked frame in a layout, for example, is Link before, Empty while storing and
// Link again afterwards.
void TYClass_SObjectFrame::BeforeTGStore()
{
    inherited::BeforeTGStore();
    TYClass_SObjectFrameParams* params = FrameParams();
    // Taken before the type may be overwritten below; AfterTGStore restores from this value.
    FrameProperties()->SavedConnectionType = params->ConnectionType();
    const bool embedded = params->ConnectionType() == YLSCon_Data && GetDATA_FirstObject();
    if (InLayout() || (params->ConnectionType() == YLSCon_Data && !embedded))
        params->SetConnectionType(YLSCon_Empty);
    // Requested on every store, but bytes are written only for an embedded, loaded object outside
    // a layout.
    TQuarvoStream& data = *FrameProperties()->PrepareStreamProperty(2);
    if (!InLayout() && embedded)
        if (TYClass_QuarvoObject* object = GetDATA_FirstObject()->LoadedObject())
            object->SaveQuarvoClassToStream(data);
}

// The real connection type is back before the inherited part runs, so that part already sees the
// frame as it was before storing.
void TYClass_SObjectFrame::AfterTGStore()
{
    FrameParams()->SetConnectionType(FrameProperties()->SavedConnectionType);
    inherited::AfterTGStore();
}

QString TYClass_SObjectFrame::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? GetResString(1032) : name;
}

QString TYClass_SObjectFrame::GetObjName() const
{
    QString name = GetResString(1032);
    if (FrameParams()->ConnectionType() != YLSCon_Empty)
        name += QLatin1Char(' ') + DATA_ProjectParams()->PrjID();
    return name;
}

// A filled INVID means that the frame shows a measuring point instead of the whole location. This
// changes the icon only for embedded and linked objects; project and database frames ignore it.
qint32 TYClass_SObjectFrame::GetIconImageIndex() const
{
    const bool mesPoint = !FrameParams()->INVID().isEmpty();
    switch (FrameParams()->ConnectionType()) {
    case YLSCon_Data: return mesPoint ? 98 : 97;
    case YLSCon_Link: return mesPoint ? 250 : 249;
    case YLSCon_Project: return 330;
    case YLSCon_Database: return 147;
    default: return 247;
    }
}

// Redirects the frame when its target gets a new database, project or object ID. Embedded and
// empty frames are left alone. If the source or destination project ID is empty, only the database
// name changes; otherwise the frame is touched only when its project is the source project.
void TYClass_SObjectFrame::ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info)
{
    TYClass_SObjectFrameParams* params = FrameParams();
    const TYL_SFrameConType type = params->ConnectionType();
    if (type != YLSCon_Link && type != YLSCon_Project && type != YLSCon_Database) return;
    TYClass_ProjectParams* project = params->ProjectParams();
    if (Info.SrcProjectID().isEmpty() || Info.DstProjectID().isEmpty()) {
        project->SetPrjDatabaseName(Info.DstDatabasename());
        return;
    }
    if (project->PrjID() != Info.SrcProjectID()) return;
    // With a source object ID of -1 no single object is meant: the frame follows the project and
    // keeps its own object ID.
    const bool objectMoves = Info.SrcObjectID() != -1 && Info.SrcObjectID() == params->LocationID();
    // The inventory ID holds the object ID in four digits: a larger one
    // would make an ID that names another object.
    if (objectMoves && (Info.DstObjectID() < 0 || Info.DstObjectID() > 9999))
        throw EQuarvoError::CreateStr(
            QStringLiteral("%1: the object ID %2 does not fit into an inventory ID.")
                .arg(GetUserClassName())
                .arg(Info.DstObjectID()));
    // The parameters are written only after the range check, so a refused object ID leaves the
    // frame as it was.
    project->SetPrjDatabaseName(Info.DstDatabasename());
    project->SetPrjID(Info.DstProjectID());
    const QString invid = params->INVID();
    // An INVID consists of six characters of project ID, four digits of object ID and six more
    // characters. With destination project PRJ002 and object 42, PRJ0010017000501 becomes
    // PRJ0020042000501: the 42 is padded to 0042 and the last six characters are kept.
    if (objectMoves) {
        // The check above limits the ID to 0 to 9999, so the narrowing to qint16 loses nothing.
        params->SetLocationID(qint16(Info.DstObjectID()));
        if (!invid.isEmpty())
            params->SetINVID(Info.DstProjectID() +
                             QStringLiteral("%1").arg(Info.DstObjectID(), 4, 10, QLatin1Char('0')) +
                             invid.mid(10, 6));
    } else if (!invid.isEmpty()) {
        // Only the project changes here: the ten characters after it, object digits included, are
        // kept, so PRJ0010017000501 becomes PRJ0020017000501.
        params->SetINVID(Info.DstProjectID() + invid.mid(6, 10));
    }
}

// Needs both a loaded object and a frame master. If either is missing the result is false and both
// outputs are 0, so they are defined in any case.
bool TYClass_SObjectFrame::DATA_GetElevationInfo(double& Elevation, qint32& PaperStartY) const
{
    Elevation = 0;
    PaperStartY = 0;
    TYClass_GraphicElementar* master = CALC_GetFrameMaster();
    if (!GetDATA_FirstObject() || !master) return false;
    Elevation = master->DATA_GetElevation();
    PaperStartY = master->Runtime.ExtR.Top;
    return true;
}

// Only a link counts. An embedded object with the same project and object ID gives false, as it
// does not depend on the database object.
bool TYClass_SObjectFrame::DATA_HasConnectedObject(const QString& ProjectID, qint32 ObjectID) const
{
    const TYClass_SObjectFrameParams* params = FrameParams();
    return params->ConnectionType() == YLSCon_Link && params->ProjectParams()->PrjID() == ProjectID &&
           params->LocationID() == ObjectID;
}

// Connects an object that the caller already has, without loading it from the database, and takes
// over its ownership. A null object just leaves the frame cleared.
void TYClass_SObjectFrame::DATA_ConnectDSCalcObject(const QString& DatabaseName,
                                                    QuarvoPtr<TYClass_QuarvoObject> Object)
{
    // Has to come first, because it empties the cache and the parameters that are filled below.
    // The false keeps the parameters of the frame queries.
    DATA_Clear(false);
    if (!Object) return;
    TYClass_SObjectFrameParams* params = FrameParams();
    params->ProjectParams()->SetPrjDatabaseName(DatabaseName);
    params->ProjectParams()->SetPrjID(Object->ProjectID());
    params->SetLocationID(qint16(Object->ObjectID()));
    // The object is moved away here, so its project and object ID must have been read before this
    // line.
    QuarvoObjectsCache()->AddRuntimeFrameQuarvoObject(std::move(Object));
    params->SetConnectionType(YLSCon_Link);
}

// The variant for an object that stays with the caller: it comes as a reference, so ownership is
// not handed over and there is no null case. The order of the steps is the same as in the owning
// variant.
void TYClass_SObjectFrame::DATA_ConnectDSCalcObject(const QString& DatabaseName, TYClass_QuarvoObject& Object)
{
    DATA_Clear(false);
    TYClass_SObjectFrameParams* params = FrameParams();
    params->ProjectParams()->SetPrjDatabaseName(DatabaseName);
    params->ProjectParams()->SetPrjID(Object.ProjectID());
    params->SetLocationID(qint16(Object.ObjectID()));
    QuarvoObjectsCache()->AddBorrowedRuntimeFrameQuarvoObject(Object);
    params->SetConnectionType(YLSCon_Link);
}

bool TYClass_SObjectFrame::GetDATA_DatabaseConnected() const
{
    return FrameParams()->ConnectionType() == YLSCon_Database;
}

// There is one connection type for the frame, so true replaces any other kind of connection, and
// false disconnects the frame whatever it was connected to before.
void TYClass_SObjectFrame::SetDATA_DatabaseConnected(bool Value)
{
    FrameParams()->SetConnectionType(Value ? YLSCon_Database : YLSCon_Empty);
}

bool TYClass_SObjectFrame::GetDATA_ProjectConnected() const
{
    return FrameParams()->ConnectionType() == YLSCon_Project;
}

void TYClass_SObjectFrame::SetDATA_ProjectConnected(bool Value)
{
    FrameParams()->SetConnectionType(Value ? YLSCon_Project : YLSCon_Empty);
}

bool TYClass_SObjectFrame::DATA_AllowDatabaseConnection() const
{
    return FrameParams()->ObjectFrameLinkOptions()->LinkDatabase();
}

bool TYClass_SObjectFrame::DATA_AllowProjectConnection() const
{
    return FrameParams()->ObjectFrameLinkOptions()->LinkProject();
}

// Returns false for an unknown database before anything is changed. True means that the parameters
// are set and the load returned; errors of the load leave as exceptions, with the parameters
// already set. LocationID must lie in the range of qint16.
bool TYClass_SObjectFrame::LinkObject(const TYClass_ProjectParams& Project, qint32 LocationID)
{
    TYClass_Databases* databases = QuarvoDatabases();
    if (!databases || !databases->FindDataBase(Project.PrjDatabaseName())) return false;
    TYClass_SObjectFrameParams* params = FrameParams();
    params->ProjectParams()->AssignClass(&Project);
    params->SetLocationID(qint16(LocationID));
    params->SetConnectionType(YLSCon_Link);
    LoadLinkedObject();
    return true;
}

// Loads the object that the parameters name. It works on a copy of the database name, because
// FrameDatabaseNeeded may replace it.
void TYClass_SObjectFrame::LoadLinkedObject()
{
    TYClass_SObjectFrameParams* params = FrameParams();
    QString name = params->ProjectParams()->PrjDatabaseName();
    bool changed = false;
    TYClass_Database* database = FrameDatabaseNeeded(name, changed);
    if (changed) {
        // Stored before the load below, which gets the same project parameters and must see the
        // new name.
        params->ProjectParams()->SetPrjDatabaseName(name);
        SetGraphBad();
    }
    QuarvoObjectsCache()->LoadQuarvoObjectToGraphic(dynamic_cast<TY_Quarvo*>(GetGraphic()), database,
                                                    INFO_UnitSystem(), params->LocationID(),
                                                    *params->ProjectParams());
}

// Connects whatever data class it is given: a database or project node, an object node, a whole
// query result or one object of a result. The frame is cleared first, so the former connection is
// gone even when the method returns false.
bool TYClass_SObjectFrame::DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery,
                                                 quint32 Options)
{
    // The option says keep and the parameter says clear, hence the negation: with
    // frclco_KeepFrameQueryParams set, DATA_Clear gets false.
    DATA_Clear(!(Options & ClassConnectOption(frclco_KeepFrameQueryParams)));
    if (auto* node = dynamic_cast<IQuarvoYOMDataNode*>(DataClass)) {
        if (node->YOMDATA_IsDatabaseNode() || node->YOMDATA_IsProjectNode()) {
            if (!DATA_CheckConnectYOMDB(node)) return false;
            DATA_CheckExecuteMasterFrameQuery();
            return true;
        }
        // An object or measuring-point node: its location, linked.
        const TYClass_ProjectParams* project = node->YOMDATA_ProjectParams();
        const qint32 locationID = node->YOMDATA_LocationID();
        // A location ID of 0 stands for no object; DATA_ObjectsChanged uses the same rule.
        if (!project || locationID == 0) return false;
        if (!LinkObject(*project, locationID)) {
            DATA_Clear(false);
            return false;
        }
        // Set after linking, since the clearing at the start emptied it. For a node without
        // measuring point an empty INVID keeps the frame on the whole location.
        FrameParams()->SetINVID(node->YOMDATA_MesPointINVID());
        // The frame gets its own copy of the query, so the node keeps the one it stores.
        if (const auto* query = dynamic_cast<const TYClass_YQSingleQuery*>(node->YOMDATA_StoredQuery()))
            SetDATA_YOMQuery(Downcast<TYClass_YQSingleQuery>(query->CreateCopy()));
        return true;
    }
    // A whole result connects its first object, index 0. For a single result object the
    // surrounding result is found through its parents, and the index is its position there, or -1
    // without such a parent.
    TYClass_YQResult* result = dynamic_cast<TYClass_YQResult*>(DataClass);
    int index = 0;
    if (auto* object = dynamic_cast<TYClass_YQResultObject*>(DataClass)) {
        result = dynamic_cast<TYClass_YQResult*>(object->GetParentClass(TYClass_YQResult::QClass));
        index = result ? result->Objects()->IndexOf(object) : -1;
    }
    // One test for three cases: no result at all, an object not found in its result, and an empty
    // result, where index 0 already equals the count.
    if (!result || index < 0 || index >= result->Objects()->ObjectCount()) return false;
    const TYClass_YQResultObjects* objects = result->Objects();
    const TYClass_ProjectParams* project = result->Projects()->FindProjectParams(objects->PRJIDAt(index));
    if (!project) return false;
    if (!LinkObject(*project, objects->LocationIDAt(index))) {
        DATA_Clear(false);
        return false;
    }
    // Only a measuring point's identifier is an INVID for the frame; for other object types the
    // INVID stays empty.
    if (objects->ObjectTypeAt(index) == tmofot_mespoint)
        FrameParams()->SetINVID(objects->ObjectIdentAt(index));
    if (SingleQuery) SetDATA_YOMQuery(Downcast<TYClass_YQSingleQuery>(SingleQuery->CreateCopy()));
    return true;
}

// Takes the frame back to the unconnected state. Loaded query results are always dropped, the
// query parameters only on request, so that a reconnected frame can go on using its settings.
void TYClass_SObjectFrame::DATA_Clear(bool ClearFrameQueryParams)
{
    TYClass_SObjectFrameParams* params = FrameParams();
    // Assigning a fresh instance resets the project parameters as a whole instead of field by
    // field.
    params->ProjectParams()->AssignClass(TY_Quarvo::Create<TYClass_ProjectParams>().get());
    params->SetConnectionType(YLSCon_Empty);
    params->SetINVID(QString());
    if (QuarvoObjectsCache()) QuarvoObjectsCache()->ClearCache();
    if (TYClass_MesdataInvidList* mesData = DATA_GetMesdataInvidList()) mesData->UnloadData();
    SetDATA_YOMQuery(nullptr);
    if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams) queries->ClearParams();
    }
    if (FQueryHelper) FQueryHelper->ClearExternalTableStrucs();
    ResetGroupElementParams();
}

// The order matters: the elements' parameters are reset first, then scale fields and group data
// are brought up to date, and only then are the parameters set from them.
void TYClass_SObjectFrame::DATA_ConnectToDrawElements()
{
    ResetGroupElementParams();
    CALC_CheckScaleField();
    DATA_CheckPrepareGroupMessData();
    SetGroupElementParams();
    CALC_MaxYBaseOffset();
}

// Loads the object again and recalculates. In the primary calculation a load error is recorded and
// the calculation goes on without the object; elsewhere the error goes to the caller and the
// recalculation is skipped.
void TYClass_SObjectFrame::DATA_ObjectsChanged()
{
    QuarvoObjectsCache()->ClearCache();
    if (FrameParams()->LocationID() != 0) {
        try {
            LoadLinkedObject();
        } catch (const EPlatformError& E) {
            if (!InPrimaryCalc()) throw;
            INFO_AddGraphicException(E);
        }
    }
    DATA_ConnectAndCalcDrawElements();
}

void TYClass_SObjectFrame::DATA_Refresh(bool ClearFrameQueryParams)
{
    // The elements load their measurement data again on demand.
    if (TYClass_MesdataInvidList* mesData = DATA_GetMesdataInvidList()) mesData->UnloadData();
    if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams) queries->ClearParams();
    }
    // The archive documents are read again with the objects.
    DOCUMENTS_ClearDocumentsCache();
    // Only a linked object can be read again from a database. For the other types the cache is not
    // cleared here, which would cost a data frame its embedded object.
    if (FrameParams()->ConnectionType() == YLSCon_Link)
        DATA_ObjectsChanged();
    else
        DATA_ConnectAndCalcDrawElements();
}

// Data is fetched only in the primary calculation; other passes go straight to the inherited
// drawing with what the cache holds.
void TYClass_SObjectFrame::CalcDraw(TQuarvoDC& CalcDC)
{
    TYClass_SObjectFrameParams* params = FrameParams();
    if (InPrimaryCalc()) {
        if (InLayout()) params->SetConnectionType(YLSCon_Empty);
        try {
            switch (params->ConnectionType()) {
            case YLSCon_Data:
                if (TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject()) {
                    if (TYClass_QuarvoObject* object = loaded->LoadedObject()) {
                        // The object's type definitions are put into the cache before
                        // RUNTIME_Prepare is called on the object.
                        QuarvoObjectsCache()->CacheFrameEmbeddedObjectTypeDefinitions(*object);
                        object->RUNTIME_Prepare();
                        // The embedded object's codes are read through the
                        // installed dictionaries of its type.
                        if (TYClass_ObjectTypeDefinitions* installed = QuarvoObjectTypeDefinitions())
                            installed->LoadObjectTypeDictionaries(
                                object->ObjectDescriptor(),
                                DictionaryLoadOption(dilopt_CheckObjectTypeInstalled), nullptr);
                    }
                } else {
                    // A data frame without object, for instance after a broken stream, becomes
                    // empty here, so DATA_GetObjectCount no longer counts it.
                    params->SetConnectionType(YLSCon_Empty);
                }
                break;
            case YLSCon_Link:
                // Cleared before loading, so a failed load does not leave the object of an earlier
                // calculation on show.
                QuarvoObjectsCache()->ClearCache();
                LoadLinkedObject();
                break;
            case YLSCon_Project:
            case YLSCon_Database:
                QuarvoObjectsCache()->ClearCache();
                DATA_TryOpenDataConnection(*params->ProjectParams());
                break;
            default: break;
            }
        } catch (const EPlatformError& E) {
            // The other elements of the graphic are still shown.
            INFO_AddGraphicException(E);
        }
        // Stands outside the try block, so the elements are also prepared when the source could
        // not be loaded.
        DATA_ConnectToDrawElements();
    }
    inherited::CalcDraw(CalcDC);
}

void TYClass_SObjectFrame::CheckLegendCalcDraw()
{
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->CheckLegendCalcDraw();
}

TYClass_Database* TYClass_SObjectFrame::DATA_GetDatabase() const
{
    if (FrameParams()->ConnectionType() == YLSCon_Empty) return nullptr;
    return FindOpenFrameDatabase(FrameParams()->ProjectParams()->PrjDatabaseName());
}

// The INVID comes first, so a measuring point frame has an identifier even while its object is not
// loaded. A location frame depends on the loaded object and gives an empty string without it.
QString TYClass_SObjectFrame::DATA_GetFirstObjectIdent() const
{
    if (!FrameParams()->INVID().isEmpty()) return FrameParams()->INVID();
    const TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    return loaded ? loaded->ObjectINVID() : QString();
}

void TYClass_SObjectFrame::DATA_AddObjectIDs(QStringList& List) const
{
    const QString ident = DATA_GetFirstObjectIdent();
    if (!ident.isEmpty()) List.append(ident);
}

// Counts the connection, not the loaded object: a link whose object could not be loaded still
// gives 1, as do project and database frames.
qint32 TYClass_SObjectFrame::DATA_GetObjectCount() const
{
    return FrameParams()->ConnectionType() != YLSCon_Empty ? 1 : 0;
}

// Without a loaded object the result is the kind location with two empty IDs, even when an INVID
// is set. With an INVID both IDs are that INVID.
void TYClass_SObjectFrame::DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                                   QString& ObjectID) const
{
    Q_UNUSED(ObjectIndex);
    Kind = yqfot_Location;
    MesPointID.clear();
    ObjectID.clear();
    const TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    if (!loaded) return;
    const QString invid = FrameParams()->INVID();
    if (!invid.isEmpty()) {
        Kind = yqfot_Mespoint;
        MesPointID = invid;
        ObjectID = invid;
    } else {
        ObjectID = loaded->ObjectINVID();
    }
}

QString TYClass_SObjectFrame::DATA_GetObjectName(qint32 ObjectIndex) const
{
    Q_UNUSED(ObjectIndex);
    const TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    return object ? object->GENDATA_GetLongName() : GetResString(1059);
}

QString TYClass_SObjectFrame::DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectIndex,
                                                        qint32 MesPointIndex) const
{
    Q_UNUSED(ObjectIndex);
    const TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return GetResString(1059);
    QString current = GetResString(3134);
    // The test for an empty text keeps the access to the first character within the string.
    if (!current.isEmpty()) current[0] = current.at(0).toUpper();
    return current + QStringLiteral(": ") +
           object->INVID_GetLongNameByDataSourcePosition(DataSourceType, MesPointIndex);
}

TYClass_LoadedQuarvoObject* TYClass_SObjectFrame::DATA_GetObject(qint32 ObjectIndex) const
{
    Q_UNUSED(ObjectIndex);
    return GetDATA_FirstObject();
}

// This frame has no start elevation to offer. MaxElevation is set all the same, so the caller does
// not read an undefined value.
bool TYClass_SObjectFrame::DATA_GetStartElevation(double& MaxElevation) const
{
    MaxElevation = 0;
    return false;
}
