// The multi-object frame: the objects of a query result, each loaded when a
// child first asks for it, and the common start elevation of its logs.
#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_MObjectFrameParams)
QUARVO_ITEMS_IMPL(TYClass_MObjectFrameParams)
QUARVO_CLASS_IMPL(TYClass_MObjectFrameElevation)
QUARVO_ITEMS_IMPL(TYClass_MObjectFrameElevation)
QUARVO_CLASS_IMPL(TYClass_MObjectFrameProperties)
QUARVO_ITEMS_IMPL(TYClass_MObjectFrameProperties)
QUARVO_CLASS_IMPL(TYClass_MObjectFrame)
QUARVO_ITEMS_IMPL(TYClass_MObjectFrame)

// ---- Companion classes -----------------------------------------------------------------------------

void TYClass_MObjectFrameParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// A source of another class passes on only what the inherited step copies; the selected object is
// taken over from another multi-frame parameter object alone.
void TYClass_MObjectFrameParams::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TYClass_MObjectFrameParams*>(Source))
        CurrentSelectedObjectINVID = source->CurrentSelectedObjectINVID;
}

QString TYClass_MObjectFrameParams::GetUserClassName() const
{
    return GetResString(3141);
}

void TYClass_MObjectFrameElevation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MObjectFrameElevation::GetUserClassName() const
{
    return GetResString(4241);
}

void TYClass_MObjectFrameProperties::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MObjectFrameProperties::GetUserClassName() const
{
    return GetResString(2494);
}

// ---- The frame ------------------------------------------------------------------------------------

namespace {

// Two elevations are the same within a relative tolerance of 1e-12 (at
// least 1e-12 absolute).
bool SameElevation(double A, double B)
{
    // The smaller magnitude sets the tolerance. For 1000 and 1000.0000000005 it is 1e-9 and the
    // difference of 5e-10 counts as equal; near zero the floor of 1e-12 applies, so 0 and 5e-13
    // are equal too.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
    return std::fabs(A - B) <= tolerance;
}

}  // namespace

void TYClass_MObjectFrame::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MObjectFrame::InitRuntime()
{
    inherited::InitRuntime();
    FMaxElevation = 0;
    FMaxElevationFound = false;
    FQueryHelper = TY_Quarvo::CreateRuntime<TYClass_YQFrameQuery>(this);
}

// The stored parameters and the query helper, which was created with this frame as its argument,
// are released before the inherited part is taken down.
void TYClass_MObjectFrame::DoneRuntime()
{
    FStoredParams.reset();
    FQueryHelper.reset();
    inherited::DoneRuntime();
}

// The ident and the sort ID are set before the inherited step, so that step already sees them.
void TYClass_MObjectFrame::AfterCreateOrLoad()
{
    if (TYClass_GraphicBasic* basic = GetBasic()) basic->SetIdent(YLOT_MObjectFrame);
    GroupObjects()->SortID = 3;
    inherited::AfterCreateOrLoad();
}

bool TYClass_MObjectFrame::InLayout() const
{
    return IsInLayout();
}

// Works as a pair with AfterTGStore. In a layout the live parameters are copied to FStoredParams,
// then project and connection type are set back to their unbound state so that the stored layout
// names no objects. Outside a layout nothing is changed and FStoredParams stays empty.
void TYClass_MObjectFrame::BeforeTGStore()
{
    inherited::BeforeTGStore();
    if (!InLayout()) return;
    // A layout is bound to its objects at run time only.
    FStoredParams = Downcast<TYClass_MObjectFrameParams>(FrameParams()->CreateCopy());
    FrameElements()->Clear();
    FrameParams()->ProjectParams()->AssignClass(TY_Quarvo::Create<TYClass_ProjectParams>().get());
    FrameParams()->SetConnectionType(YLMCon_ResultObjects);
}

// A filled FStoredParams is the sign that BeforeTGStore altered the parameters. They are restored
// before the inherited step and the copy is dropped, so a second call restores nothing. The copy
// covers the parameters only, not the elements that were cleared.
void TYClass_MObjectFrame::AfterTGStore()
{
    if (FStoredParams) {
        FrameParams()->AssignClass(FStoredParams.get());
        // AssignRuntime carries over CurrentSelectedObjectINVID, which is handled as a runtime
        // field apart from the assigned properties.
        FrameParams()->AssignRuntime(FStoredParams.get());
        FStoredParams.reset();
    }
    inherited::AfterTGStore();
}

QString TYClass_MObjectFrame::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? GetResString(2998) : name;
}

QString TYClass_MObjectFrame::GetObjName() const
{
    return GetResString(2998);
}

// With objects present, their kinds choose the icon: 126 when none is a mespoint, 158 when all
// are, 240 for a mixture, so one mespoint among three objects gives 240. The connection type
// decides only while the result is empty.
qint32 TYClass_MObjectFrame::GetIconImageIndex() const
{
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    const int count = objects->ObjectCount();
    if (count > 0) {
        int mesPoints = 0;
        for (int i = 0; i < count; ++i)
            if (objects->ObjectTypeAt(i) == tmofot_mespoint) ++mesPoints;
        return mesPoints == 0 ? 126 : mesPoints == count ? 158 : 240;
    }
    switch (FrameParams()->ConnectionType()) {
    case YLMCon_Project: return 330;
    case YLMCon_Database: return 147;
    default: return 248;
    }
}

// Redirects the frame to another database, and to another project when both project IDs are given.
// It changes the stored names and identifiers only; nothing is reloaded here.
void TYClass_MObjectFrame::ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info)
{
    TYClass_ProjectList* projects = FrameElements()->Projects();
    // Without a pair of project IDs there is nothing to match, so every project gets the new
    // database name and the object identifiers stay as they are.
    if (Info.SrcProjectID().isEmpty() || Info.DstProjectID().isEmpty()) {
        for (int i = 0; i < projects->Count(); ++i)
            projects->ProjectParams(i)->SetPrjDatabaseName(Info.DstDatabasename());
        return;
    }
    for (int i = 0; i < projects->Count(); ++i) {
        TYClass_ProjectParams* project = projects->ProjectParams(i);
        if (project->PrjID() != Info.SrcProjectID()) continue;
        project->SetPrjDatabaseName(Info.DstDatabasename());
        project->SetPrjID(Info.DstProjectID());
    }
    TYClass_YQResultObjects* objects = FrameElements()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        TYClass_YQResultObject* object = objects->ObjectAt(i);
        // The first six characters of an object identifier are taken as its project ID and
        // exchanged, the rest is kept: AAAAAA17 becomes BBBBBB17 when the target project is
        // BBBBBB.
        if (object->PRJID() == Info.SrcProjectID())
            object->SetObjectIdent(Info.DstProjectID() + object->ObjectIdent().mid(6));
    }
}

// Finds the highest elevation among the objects the children use. False means that there are no
// objects or that alignment is off. True does not promise an elevation: if no used object has a
// finite one, the result is true with 0. Asking for the objects loads those not yet in the cache.
bool TYClass_MObjectFrame::CalculateFrameElevation(double& Elevation) const
{
    Elevation = 0;
    const int count = DATA_GetObjectCount();
    if (count == 0 || !FrameElevation()->AlignElevation()) return false;
    QList<qint32> numbers;
    for (int i = 0; i < ChildCount(); ++i) {
        QList<qint32> used;
        Child(i)->MFrameGetUsedObjects(used);
        // Several logs may name the same object; each number is kept once.
        for (qint32 n : used)
            if (!numbers.contains(n)) numbers.append(n);
    }
    QList<qint32> indexes;
    // Object numbers count from 1, and 0 stands for all objects, so a single 0 outweighs the other
    // numbers. Children using 1 and 3 give the indexes 0 and 2; with elevations 48 and 52.5 the
    // result is 52.5.
    if (numbers.contains(0))
        for (int i = 0; i < count; ++i)
            indexes.append(i);
    else
        for (qint32 n : numbers)
            indexes.append(n - 1);
    double highest = -1.7e38;
    bool found = false;
    for (qint32 index : indexes) {
        TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
        // An object that can't be had, because its index is out of range or its load failed, is
        // left out and the others still count.
        if (!loaded) continue;
        const double elevation = loaded->Elevation();
        // An elevation that is no number counts as none.
        if (!std::isfinite(elevation)) continue;
        if (!found || elevation > highest) highest = elevation;
        found = true;
    }
    Elevation = found ? highest : 0;
    return true;
}

bool TYClass_MObjectFrame::GetDATA_DatabaseConnected() const
{
    return FrameParams()->ConnectionType() == YLMCon_Database;
}

// This flag and the project flag are two views of one connection type. Setting either to true
// therefore switches the other off, and setting either to false selects YLMCon_ResultObjects.
void TYClass_MObjectFrame::SetDATA_DatabaseConnected(bool Value)
{
    FrameParams()->SetConnectionType(Value ? YLMCon_Database : YLMCon_ResultObjects);
}

bool TYClass_MObjectFrame::GetDATA_ProjectConnected() const
{
    return FrameParams()->ConnectionType() == YLMCon_Project;
}

void TYClass_MObjectFrame::SetDATA_ProjectConnected(bool Value)
{
    FrameParams()->SetConnectionType(Value ? YLMCon_Project : YLMCon_ResultObjects);
}

bool TYClass_MObjectFrame::DATA_AllowDatabaseConnection() const
{
    return FrameParams()->ObjectFrameLinkOptions()->LinkDatabase();
}

bool TYClass_MObjectFrame::DATA_AllowProjectConnection() const
{
    return FrameParams()->ObjectFrameLinkOptions()->LinkProject();
}

// Binds the frame to a data node or to a finished query result. Unless data is appended, the old
// binding is cleared before the source is examined, so a false return then leaves the frame empty.
// Queries are taken as copies, and the caller keeps its own.
bool TYClass_MObjectFrame::DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery,
                                                 quint32 Options)
{
    const bool append = Options & ClassConnectOption(frclco_AppendData);
    // The frame query parameters are cleared too, unless frclco_KeepFrameQueryParams is set.
    if (!append) DATA_Clear(!(Options & ClassConnectOption(frclco_KeepFrameQueryParams)));
    if (auto* node = dynamic_cast<IQuarvoYOMDataNode*>(DataClass)) {
        // A database or project connection replaces the whole binding, so it is tried only when
        // nothing is to be appended. The master query then runs to fill the frame.
        if (!append && (node->YOMDATA_IsDatabaseNode() || node->YOMDATA_IsProjectNode()) &&
            DATA_CheckConnectYOMDB(node)) {
            DATA_CheckExecuteMasterFrameQuery();
            return true;
        }
        // Any other node adds its objects (a refused database or project
        // node adds none).
        if (!node->YOMDATA_AddObjectsToQueryResult(*FrameElements(), append)) return false;
        // When appending, the query already stored in the frame is kept, as the added node's query
        // would not describe the earlier objects.
        if (!append)
            if (const auto* query = dynamic_cast<const TYClass_YQSingleQuery*>(node->YOMDATA_StoredQuery()))
                SetDATA_YOMQuery(Downcast<TYClass_YQSingleQuery>(query->CreateCopy()));
        return true;
    }
    const auto* result = dynamic_cast<const TYClass_YQResult*>(DataClass);
    // A result without objects is refused rather than assigned.
    if (!result || result->Objects()->ObjectCount() == 0) return false;
    FrameElements()->AssignClass(result);
    if (SingleQuery) SetDATA_YOMQuery(Downcast<TYClass_YQSingleQuery>(SingleQuery->CreateCopy()));
    return true;
}

// Takes the frame back to the unbound state: loaded objects, measurement data, result list,
// selection, query and elevation all go, and the connection type returns to YLMCon_ResultObjects.
// Only the parameters of the frame queries can be kept, through the argument. Cache, measurement
// list, queries and helper may each be absent.
void TYClass_MObjectFrame::DATA_Clear(bool ClearFrameQueryParams)
{
    FFailedObjects.clear();
    if (QuarvoObjectsCache()) QuarvoObjectsCache()->ClearCache();
    if (TYClass_MesdataInvidList* mesData = DATA_GetMesdataInvidList()) mesData->UnloadData();
    FrameElements()->Clear();
    FrameParams()->CurrentSelectedObjectINVID.clear();
    SetDATA_YOMQuery(nullptr);
    if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams) queries->ClearParams();
    }
    if (FQueryHelper) FQueryHelper->ClearExternalTableStrucs();
    FrameParams()->SetConnectionType(YLMCon_ResultObjects);
    FMaxElevation = 0;
    FMaxElevationFound = false;
    ResetGroupElementParams();
}

// Brings the objects to the children. The common elevation is worked out first, then the group
// parameters are reset, the scale field and measurement data are prepared, and the parameters are
// set again before the base offset is calculated.
void TYClass_MObjectFrame::DATA_ConnectToDrawElements()
{
    if (DATA_GetObjectCount() > 0) {
        DATA_GetObject(0);
        double elevation = 0;
        FMaxElevationFound = false;
        if (CalculateFrameElevation(elevation)) {
            FMaxElevation = elevation;
            // Found when some object the children use has an elevation.
            for (int i = 0; i < DATA_GetObjectCount() && !FMaxElevationFound; ++i)
                FMaxElevationFound = QuarvoObjectsCache()->FindLQuarvoObject(
                    FrameElements()->Objects()->PRJIDAt(i), FrameElements()->Objects()->LocationIDAt(i));
        } else {
            // With alignment off no common elevation is offered: the value is 0 and
            // FMaxElevationFound stays false.
            FMaxElevation = 0;
        }
    }
    ResetGroupElementParams();
    CALC_CheckScaleField();
    DATA_CheckPrepareGroupMessData();
    SetGroupElementParams();
    CALC_MaxYBaseOffset();
}

// Compares a fresh elevation with the one used at the last connection and recalculates the frame
// only if they differ beyond the tolerance. True tells the caller that the recalculation has been
// started from here.
bool TYClass_MObjectFrame::CheckFrameElevationChange()
{
    double elevation = 0;
    if (!CalculateFrameElevation(elevation) || SameElevation(elevation, FMaxElevation)) return false;
    DATA_ObjectsChanged();
    return true;
}

void TYClass_MObjectFrame::DATA_ObjectsChanged()
{
    // Forgetting the failures gives objects that could not be loaded another try when the elements
    // are connected again.
    FFailedObjects.clear();
    FrameElements()->DeleteUnUsedProjects();
    DATA_ConnectAndCalcDrawElements();
}

// Unlike DATA_Clear, this keeps the object list, the stored query and the connection type, and
// discards only what was loaded for them. The closing DATA_ObjectsChanged then connects and
// calculates the elements anew, which fetches the objects again.
void TYClass_MObjectFrame::DATA_Refresh(bool ClearFrameQueryParams)
{
    // The elements load their measurement data again on demand.
    if (TYClass_MesdataInvidList* mesData = DATA_GetMesdataInvidList()) mesData->UnloadData();
    FFailedObjects.clear();
    if (QuarvoObjectsCache()) QuarvoObjectsCache()->ClearCache();
    if (TYClass_YQSingleQueries* queries = DATA_FrameQueries()) {
        queries->ClearLoadedResults();
        if (ClearFrameQueryParams) queries->ClearParams();
    }
    // The archive documents are read again with the objects.
    DOCUMENTS_ClearDocumentsCache();
    DATA_ObjectsChanged();
}

void TYClass_MObjectFrame::CalcDraw(TQuarvoDC& CalcDC)
{
    // Data is connected in the primary calculation only; other passes go straight to the inherited
    // drawing with what is already there.
    if (InPrimaryCalc()) {
        FFailedObjects.clear();
        try {
            // Clearing comes before the connection type is read. It sets the type to
            // YLMCon_ResultObjects, so a layout opens no data connection below.
            if (InLayout()) DATA_Clear(true);
            const TYL_MFrameConType type = FrameParams()->ConnectionType();
            if (type == YLMCon_Project || type == YLMCon_Database)
                DATA_TryOpenDataConnection(*FrameParams()->ProjectParams());
            DATA_ConnectToDrawElements();
        } catch (const EPlatformError& E) {
            // The error is noted in the graphic and not passed on, so the inherited calculation
            // still runs for the frame.
            INFO_AddGraphicException(E);
        }
    }
    inherited::CalcDraw(CalcDC);
}

void TYClass_MObjectFrame::CheckLegendCalcDraw()
{
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->CheckLegendCalcDraw();
}

// With a project or database connection the frame's own project parameters name the database.
// Otherwise the project of the first object does, and the result is null if there is no first
// object or its project is not listed.
TYClass_Database* TYClass_MObjectFrame::DATA_GetDatabase() const
{
    const TYL_MFrameConType type = FrameParams()->ConnectionType();
    if (type == YLMCon_Project || type == YLMCon_Database)
        return FindOpenFrameDatabase(FrameParams()->ProjectParams()->PrjDatabaseName());
    const TYClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    if (!first) return nullptr;
    const TYClass_ProjectParams* project =
        FrameElements()->Projects()->FindProjectParams(first->ObjectPrjID());
    return project ? FindOpenFrameDatabase(project->PrjDatabaseName()) : nullptr;
}

QString TYClass_MObjectFrame::DATA_GetFirstObjectIdent() const
{
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    return objects->ObjectCount() > 0 ? objects->ObjectIdentAt(0) : QString();
}

// Identifiers are appended; what the list already holds stays.
void TYClass_MObjectFrame::DATA_AddObjectIDs(QStringList& List) const
{
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i)
        List.append(objects->ObjectIdentAt(i));
}

qint32 TYClass_MObjectFrame::DATA_GetObjectCount() const
{
    return FrameElements()->Objects()->ObjectCount();
}

// ObjectIndex counts from 0. If the object can't be had, the kind is yqfot_Location and both
// identifiers are empty. For a mespoint both carry the identifier from the result list, for other
// types only ObjectID is filled, from the loaded object.
void TYClass_MObjectFrame::DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                                   QString& ObjectID) const
{
    Kind = yqfot_Location;
    MesPointID.clear();
    ObjectID.clear();
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(ObjectIndex);
    if (!loaded) return;
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    if (objects->ObjectTypeAt(ObjectIndex) == tmofot_mespoint) {
        Kind = yqfot_Mespoint;
        MesPointID = objects->ObjectIdentAt(ObjectIndex);
        ObjectID = MesPointID;
    } else {
        ObjectID = loaded->ObjectINVID();
    }
}

// ObjectNumber counts from 1, with 0 for all objects. In a frame of three objects, 3 reads index 2
// and 4 gives the text for a number out of range. The name comes from the result list, so no
// object is loaded.
QString TYClass_MObjectFrame::DATA_GetObjectName(qint32 ObjectNumber) const
{
    if (ObjectNumber == 0) return GetResString(3317);
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    if (ObjectNumber < 1 || ObjectNumber > objects->ObjectCount()) return GetResString(1059);
    return objects->VisNameAt(ObjectNumber - 1);
}

QString TYClass_MObjectFrame::DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectNumber,
                                                        qint32 MesPointIndex) const
{
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    // Here 0 is out of range as well, since a hint belongs to one particular object.
    if (ObjectNumber < 1 || ObjectNumber > objects->ObjectCount()) return GetResString(1059);
    QString current = GetResString(3134);
    if (!current.isEmpty()) current[0] = current.at(0).toUpper();
    QString hint = current + QStringLiteral(": ") + objects->VisNameAt(ObjectNumber - 1);
    // The measurement name is added only if the object could be loaded; otherwise the hint ends
    // after the object name.
    if (const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(ObjectNumber - 1))
        if (TYClass_QuarvoObject* object = loaded->LoadedObject())
            hint += QStringLiteral(" - ") +
                    object->INVID_GetLongNameByDataSourcePosition(DataSourceType, MesPointIndex);
    return hint;
}

// Returns the object at a zero-based index, loading it on first use. Null stands for a bad index,
// a missing cache, an unlisted project or a load that failed during the primary calculation.
// Outside that calculation a failed load throws EPlatformError, so callers there must expect it.
TYClass_LoadedQuarvoObject* TYClass_MObjectFrame::DATA_GetObject(qint32 ObjectIndex) const
{
    const TYClass_YQResultObjects* objects = FrameElements()->Objects();
    TYClass_QuarvoObjectsCache* cache = QuarvoObjectsCache();
    if (!cache || ObjectIndex < 0 || ObjectIndex >= objects->ObjectCount()) return nullptr;
    const QString projectID = objects->PRJIDAt(ObjectIndex);
    const qint32 locationID = objects->LocationIDAt(ObjectIndex);
    // The key is project and location, not the index, so two entries for the same location share
    // one loaded object.
    if (TYClass_LoadedQuarvoObject* found = cache->FindLQuarvoObject(projectID, locationID)) return found;
    // A load that failed in this calculation is not repeated; otherwise each child asking for the
    // object would try again and add the same error.
    if (FFailedObjects.count({projectID, locationID})) return nullptr;
    const TYClass_ProjectParams* project = FrameElements()->Projects()->FindProjectParams(projectID);
    if (!project) return nullptr;
    try {
        QString name = project->PrjDatabaseName();
        bool changed = false;
        TYClass_Database* database = FrameDatabaseNeeded(name, changed);
        // The lookup may hand back another database name. It is written to the project parameters,
        // hence the const_cast in this const method, and the graphic is marked with SetGraphBad.
        if (changed) {
            const_cast<TYClass_ProjectParams*>(project)->SetPrjDatabaseName(name);
            SetGraphBad();
        }
        return cache->LoadQuarvoObjectToGraphic(dynamic_cast<TY_Quarvo*>(GetGraphic()), database,
                                                INFO_UnitSystem(), locationID, *project);
    } catch (const EPlatformError& E) {
        // During the primary calculation the other objects are still shown.
        if (!InPrimaryCalc()) throw;
        INFO_AddGraphicException(E);
        FFailedObjects.insert({projectID, locationID});
        return nullptr;
    }
}

// Alignment must be on for any start elevation. A value entered by the user takes precedence over
// the one calculated in DATA_ConnectToDrawElements. On false, the output must not be taken as an
// elevation.
bool TYClass_MObjectFrame::DATA_GetStartElevation(double& MaxElevation) const
{
    MaxElevation = 0;
    const TYClass_MObjectFrameElevation* elevation = FrameElevation();
    if (!elevation->AlignElevation()) return false;
    if (elevation->UserStartElevation()) {
        MaxElevation = elevation->StartElevation();
        return true;
    }
    MaxElevation = FMaxElevation;
    return FMaxElevationFound;
}

// ---- Quick view ---------------------------------------------------------------------------------

namespace {

// The start-elevation setting of the quick view (by class ID: the quick view
// comes after the frames).
constexpr quint16 kQVCMFrameStartElevationClassID = 913;

}  // namespace

TY_Quarvo* TYClass_MObjectFrame::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    // The group's own classes are asked for first. The qualified call keeps this override from
    // calling itself.
    if (TY_Quarvo* handler = TYClass_GraphicGroup::QView_IAmQVClassHandler(Config)) return handler;
    if (!Config || !Config->IsClassType(kQVCMFrameStartElevationClassID)) return nullptr;
    // The start elevation is offered only while it can be set. The prepare and change steps both
    // ask this method again and so follow the same condition.
    return FrameProperties()->FrameElevation()->CanSetStartElevation() ? this : nullptr;
}

// The group's steps ask the handler through the virtual call, which answers
// for the start elevation too: they run only for a class the group handles.
bool TYClass_MObjectFrame::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    if (TYClass_GraphicGroup::QView_IAmQVClassHandler(Config))
        return TYClass_GraphicGroup::QView_PrepareConfigClass(Config);
    if (!Config || !Config->IsClassType(kQVCMFrameStartElevationClassID) ||
        QView_IAmQVClassHandler(Config) != this)
        return false;
    // Real value 1 of the configuration object carries the start elevation; QView_DoPropChange
    // reads it back from the same place.
    Config->SetPVReal(1, FrameProperties()->FrameElevation()->StartElevation());
    return true;
}

void TYClass_MObjectFrame::QView_DoPropChange(TY_Quarvo* Config)
{
    if (TYClass_GraphicGroup::QView_IAmQVClassHandler(Config)) {
        TYClass_GraphicGroup::QView_DoPropChange(Config);
        return;
    }
    if (!Config || !Config->IsClassType(kQVCMFrameStartElevationClassID) ||
        QView_IAmQVClassHandler(Config) != this)
        return;
    FrameProperties()->FrameElevation()->SetStartElevation(Config->GetPVReal(1));
    // The logs take their start from the elevation, so the elements are connected and calculated
    // again after the change.
    DATA_ObjectsChanged();
}
