// The element base's data access: every question about data goes to the
// nearest object frame above the element; outside a frame the answer is
// neutral. The frame query's result for one frame object, and the
// archive documents of an element.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>

// ---- Forwarding to the object frame ---------------------------------------------------------------

TYClass_MesdataInvidList* TYClass_GraphicElementar::DATA_GetMesdataInvidList() const
{
    // The frame is looked up again on this call and its pointer is not kept in the element.
    // Without a frame the null list makes DATA_GetMeasurementDescription answer null and
    // DATA_LoadMessData return without loading.
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetMesdataInvidList() : nullptr;
}

QString TYClass_GraphicElementar::GetDATA_ProjectID() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetProjectID() : QString();
}

// Null outside a frame, so callers have to test it: frame queries and query structures stop on
// null, DATA_GetDBQuarvoObject answers null, and GetProblemInfoFrameObjects turns it into problem
// 1184.
TYClass_Database* TYClass_GraphicElementar::GetDATA_Database() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetDatabase() : nullptr;
}

// Null may mean that there is no frame or that the frame has no first object; callers treat both
// alike and fall back to a neutral value.
TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::GetDATA_FirstObject() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetFirstObject() : nullptr;
}

QString TYClass_GraphicElementar::DATA_GetFirstObjectIdent() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetFirstObjectIdent() : QString();
}

// Outside a frame the count is 0, so a loop over the object indexes makes no pass.
qint32 TYClass_GraphicElementar::GetDATA_ObjectCount() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetObjectCount() : 0;
}

QString TYClass_GraphicElementar::DATA_GetSelectedObjectINVID() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetSelectedObjectINVID() : QString();
}

void TYClass_GraphicElementar::DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                                       QString& ObjectID) const
{
    // Cleared before the frame is asked, so that a frame that answers only
    // part of it leaves no stale values.
    Kind = 0;
    MesPointID.clear();
    ObjectID.clear();
    // Without a frame the cleared values are the answer: kind 0 and two empty IDs. ObjectIndex is
    // handed on as given; its range is not checked here.
    if (const IQuarvoObjectFrame* frame = GetObjectFrame())
        frame->DATA_GetFrameObjectInfo(ObjectIndex, Kind, MesPointID, ObjectID);
}

// The list is not cleared here, so entries the caller already holds stay in it when there is no
// frame.
void TYClass_GraphicElementar::DATA_AddObjectIDs(QStringList& List) const
{
    if (const IQuarvoObjectFrame* frame = GetObjectFrame()) frame->DATA_AddObjectIDs(List);
}

QString TYClass_GraphicElementar::DATA_GetObjectName(qint32 ObjectIndex) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetObjectName(ObjectIndex) : QString();
}

QString TYClass_GraphicElementar::DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectIndex,
                                                            qint32 MesPointIndex) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetMessPointNameHint(DataSourceType, ObjectIndex, MesPointIndex) : QString();
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_GetObject(qint32 ObjectIndex) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetObject(ObjectIndex) : nullptr;
}

// Takes the frame as non-const, unlike the getters around it, so this method is not const either
// and cannot be called from the const ones.
TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_TryLoadLocation(const QString& PRJID,
                                                                           const QString& LOCID)
{
    IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_TryLoadLocation(PRJID, LOCID) : nullptr;
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_GetDBQuarvoObject() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    // The frame is asked for its database object only when it also has a database; either one
    // missing gives null.
    return frame && GetDATA_Database() ? frame->DATA_GetDBQuarvoObject() : nullptr;
}

void TYClass_GraphicElementar::DATA_AddQueryDataSources(QStringList& List) const
{
    if (const IQuarvoObjectFrame* frame = GetObjectFrame()) frame->DATA_AddQueryDataSources(List);
}

TYClass_YQSingleQuery* TYClass_GraphicElementar::DATA_GetSourceQuery(const QString& SourceName) const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetSourceQuery(SourceName) : nullptr;
}

TYClass_YQFrameQuery* TYClass_GraphicElementar::DATA_GetFrameQuery() const
{
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    return frame ? frame->DATA_GetFrameQuery() : nullptr;
}

// Prefers the object at the index and falls back to the database object. In spite of the name the
// result can be null, for instance outside a frame, so callers still have to test it.
TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_NeedObject(qint32 ObjectIndex) const
{
    if (TYClass_LoadedQuarvoObject* object = DATA_GetObject(ObjectIndex)) return object;
    return DATA_GetDBQuarvoObject();
}

TYClass_LoadedQuarvoObject* TYClass_GraphicElementar::DATA_GetElementOrDBQuarvoObject() const
{
    if (TYClass_LoadedQuarvoObject* object = DATA_GetObject()) return object;
    return DATA_GetDBQuarvoObject();
}

// For callers that do not need the measuring point: it goes into a local string and is dropped.
void TYClass_GraphicElementar::DATA_GetFrameObjectID(qint32 ObjectIndex, quint8& Kind,
                                                     QString& ObjectID) const
{
    QString mesPoint;
    DATA_GetFrameObjectInfo(ObjectIndex, Kind, mesPoint, ObjectID);
}

QString TYClass_GraphicElementar::DATA_GetMesPointINVID(qint32 ObjectIndex) const
{
    quint8 kind = 0;
    QString mesPoint, object;
    DATA_GetFrameObjectInfo(ObjectIndex, kind, mesPoint, object);
    return mesPoint;
}

// The list is emptied first, so a missing object leaves an empty list and not the IDs of an
// earlier call. Two null tests are needed, because a loaded record can exist without the object
// inside it.
void TYClass_GraphicElementar::DATA_GetINVIDList(qint32 ObjectIndex, qint32 INVIDType, QStringList& INVIDList,
                                                 const QString& INVArten, const QString& INVArtenField,
                                                 bool INVArtenExcl) const
{
    INVIDList.clear();
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(ObjectIndex);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return;
    QList<TYClass_QuarvoObject::TInvIDEntry> entries;
    // The measuring point of the same index goes in with the request; it is empty when the frame
    // names none.
    object->INVID_PrepareINVIDs(INVIDType, DATA_GetMesPointINVID(ObjectIndex), entries, QString(),
                                INVArtenExcl, INVArten, INVArtenField);
    // Keeps just the ID of each entry, in the order in which the object delivered them.
    for (const TYClass_QuarvoObject::TInvIDEntry& entry : entries)
        INVIDList.append(entry.INVID);
}

void TYClass_GraphicElementar::DATA_GetINVIDList(qint32 ObjectIndex, qint32 INVIDType,
                                                 QStringList& INVIDList) const
{
    DATA_GetINVIDList(ObjectIndex, INVIDType, INVIDList, QString(), QString(), true);
}

const TYClass_MeasurementDescription* TYClass_GraphicElementar::DATA_GetMeasurementDescription() const
{
    const TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    return list ? list->MesDescription() : nullptr;
}

// Const for the element although it loads: the data goes into the frame's list, which the elements
// of that frame reach through the same call. Without a list nothing happens and nothing is
// reported.
void TYClass_GraphicElementar::DATA_LoadMessData(const QStringList& AInvidList,
                                                 const QStringList& ADatTypList) const
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list) return;
    list->LoadDataGraphic(GetDATA_DatabaseName(), AInvidList, ADatTypList,
                          InvIDListLoadOption(ivllo_LoadComplexSubDatTypes) |
                              InvIDListLoadOption(ivllo_WithoutTableStructures),
                          INFO_UnitSystem());
}

void TYClass_GraphicElementar::DATA_LoadMessData(const QString& AInvid, const QStringList& ADatTypList) const
{
    DATA_LoadMessData(QStringList{AInvid}, ADatTypList);
}

// Works in two stages. The object type definitions fill the tree and hand back a data type through
// dataType; if one comes back and lbtvo_AddMesswerte is set, the parameters of that type are added
// from the measurement description.
void TYClass_GraphicElementar::BuildInvTypeParameters(TYClass_QuarvoTree* Tree, const QString& ActINVType,
                                                      quint64 BuildOptions) const
{
    TYClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TYClass_ObjectTypeDefinitions* defs = first ? first->QuarvoObjectDefinitions() : nullptr;
    // A set defs implies a set first, as defs is read from it; that is why first can be used below
    // without a test of its own.
    if (!Tree || !description || !defs) return;
    QString dataType;
    defs->BuildInvTypeParameters(Tree, first->ObjectDescriptor(), dataType, BuildOptions, ActINVType);
    if (dataType.isEmpty() || !(BuildOptions & BuildFieldListOption(lbtvo_AddMesswerte))) return;
    const TYClass_MeasurementDataType* type = description->DATATYPE_COMPLEX_FindDataType(dataType);
    if (!type) return;
    // The options are built afresh: of the caller's BuildOptions just the header flag is carried
    // over, and the data type description is appended in both cases.
    const TLTO_BuildFieldListOptions options = (BuildOptions & BuildFieldListOption(lbtvo_AddMesswerteHeader))
                                                   ? (lbtvo_AddMesswerteHeader | lbtvo_AppendDatTypeDesc)
                                                   : BuildFieldListOption(lbtvo_AppendDatTypeDesc);
    type->BuildParameters(Tree, nullptr, QString(), options);
}

// With a measuring program the field names come from the global measurement description; without
// one they come from the data type in the frame's own description, and NumberFieldsOnly is read in
// that second case. Strings is cleared at the start, so an empty or unknown data type leaves it
// empty.
void TYClass_GraphicElementar::GetMesProgramFieldNames(const QString& DataType, const QString& MesProgram,
                                                       bool NumberFieldsOnly, QStringList& Strings) const
{
    Strings.clear();
    if (DataType.isEmpty()) return;
    if (!MesProgram.isEmpty()) {
        if (const TYClass_MeasurementDescription* global = QuarvoMeasurementDescription())
            global->DATATYPE_COMPLEX_GetMesProgramFields(DataType, MesProgram, Strings);
        return;
    }
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TYClass_MeasurementDataType* type =
        description ? description->DATATYPE_COMPLEX_FindDataType(DataType) : nullptr;
    if (!type) return;
    TQuarvoTextList names;
    type->FIELDDEFS_GetFieldNames(names, NumberFieldsOnly ? (lbtvo_NumberFieldsOnly | lbtvo_FieldNames)
                                                          : BuildFieldListOption(lbtvo_FieldNames));
    for (const TQuarvoTextItem& name : names)
        Strings.append(name.Text);
}

QString TYClass_GraphicElementar::GetMesParamUIName(const QString& AGraphicParam) const
{
    if (AGraphicParam.isEmpty()) return QString();
    if (const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
        return description->COMPLEX_GetUIGraphicParamName(AGraphicParam);
    // Without a description the internal name is shown in square brackets, so pH becomes [pH].
    return QLatin1Char('[') + AGraphicParam + QLatin1Char(']');
}

// Null means no database, no frame query, or a query that failed with an EPlatformError. In the
// last case the error has been noted with INFO_AddGraphicException; other exception types pass
// through to the caller.
TLoadedSingleQueryResult* TYClass_GraphicElementar::DATA_FrameQueryResultNeeded(
    TYClass_YQSingleQuery& YQSingleQuery, quint8 ActFrameObjectType, const QString& ActFrameObjectID,
    const QStringList* AOptionalFieldList, bool UseDistinct)
{
    TYClass_Database* database = GetDATA_Database();
    TYClass_YQFrameQuery* frameQuery = DATA_GetFrameQuery();
    if (!database || !frameQuery) return nullptr;
    try {
        return frameQuery->CurrentFrameResultNeeded(*database, YQSingleQuery, ActFrameObjectType,
                                                    ActFrameObjectID, AOptionalFieldList, UseDistinct,
                                                    INFO_UnitSystem(), 0);
    } catch (const EPlatformError& E) {
        // The calculation goes on: the element then has no data.
        INFO_AddGraphicException(E);
        return nullptr;
    }
}

// ---- Derived data of the first object -------------------------------------------------------------

namespace {

// The first object's own object, or null.
TYClass_QuarvoObject* FirstQuarvoObject(const TYClass_GraphicElementar& Element)
{
    // Both levels are tested, so the functions below need a single null check for a missing frame,
    // a missing first object and a record without an object.
    TYClass_LoadedQuarvoObject* loaded = Element.GetDATA_FirstObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

// A value read from outside data: anything that is no finite number reads 0.
double NumberOrZero(double Value)
{
    // A NaN let through would compare false with every number and spread into each sum made with
    // it; an infinity would spoil the sums in a similar way.
    return std::isfinite(Value) ? Value : 0;
}

// The first entry of both choice lists below. Its text comes from the resources, so it changes
// with them and should not be compared with a fixed string.
QString AutomaticEntry()
{
    return QLatin1Char('(') + GetResString(1038) + QLatin1Char(')');
}

void SelectChoice(TQuarvoChoiceList& CB, const QString& Name, bool AppendUnknown)
{
    CB.Select(Name, AppendUnknown);
}

}  // namespace

// True on the thread that owns the application object, the one on which Qt allows dialogs. A
// calculation on a worker thread, or a program without an application object, gets false and must
// manage without questions.
bool TYClass_GraphicElementar::DATA_MayAskUser()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// With a project ID the database is found by its name and the project is then requested from it;
// without one just the database is requested. The user may pick another database on the way if
// DATA_MayAskUser allows it.
void TYClass_GraphicElementar::DATA_TryOpenDataConnection(TYClass_ProjectParams& ProjectParams)
{
    try {
        TYClass_Databases* databases = QuarvoDatabases();
        // 2465: no database of that name.
        if (!databases) throw EQuarvoError::CreateResFmt(2465, {ProjectParams.PrjDatabaseName()});
        QString name = ProjectParams.PrjDatabaseName();
        if (!ProjectParams.PrjID().isEmpty()) {
            bool changed = false;
            // On a worker thread the plain lookup by name is used. It does not get the changed
            // flag, which therefore stays false, and the parameters keep their database name.
            TYClass_Database* database = DATA_MayAskUser() ? databases->ProjectDatabaseNeeded(name, changed)
                                                           : databases->DataBaseNeed(name);
            // The new name is written back before the graphic is marked bad, so that a later
            // recalculation finds the database the user chose and does not start from the old
            // name.
            if (changed) {
                ProjectParams.SetPrjDatabaseName(name);
                SetGraphBad();
            }
            database->PROJECT_Needed(ProjectParams.PrjID());
            return;
        }
        // The thread test must stand first: the short circuit keeps a worker thread from reaching
        // the call that can ask the user.
        if (DATA_MayAskUser() && databases->CheckChooseDatabaseName(name)) {
            ProjectParams.SetPrjDatabaseName(name);
            SetGraphBad();
        }
        // Runs with the stored name or with the one just chosen, since name is the local copy that
        // the choice above may have changed. The returned database is not used.
        databases->DataBaseNeed(name);
    } catch (const EPlatformError& E) {
        // The calculation goes on without the data.
        INFO_AddGraphicException(E);
    }
}

// The group node is made first because its three entries hang below the pointer it returns.
void TYClass_GraphicElementar::AddMesParam(TYClass_QuarvoTree* Tree) const
{
    if (!Tree) return;
    TYClass_QuarvoTreeNode* node =
        Tree->AddNameDescriptorNode(nullptr, 3598u, QStringLiteral("CALCPARS"), 125, nullptr);
    Tree->AddNameDescriptorNode(node, 3712u, QStringLiteral("%MESPARAMLONG"), 110, nullptr);
    Tree->AddNameDescriptorNode(node, 3713u, QStringLiteral("%MESPARAMSHORT"), 110, nullptr);
    Tree->AddNameDescriptorNode(node, 7090u, QStringLiteral("%MESPARAMUNIT"), 110, nullptr);
}

void TYClass_GraphicElementar::AddQueryTemplateStructures(const QString& SourceName, TYClass_QuarvoTree* Tree,
                                                          quint64 TVOptions) const
{
    TYClass_Database* database = GetDATA_Database();
    TYClass_YQSingleQuery* query = DATA_GetSourceQuery(SourceName);
    // The field nodes point into the helper's structures: the frame's own
    // helper outlives the tree of a property frame, a temporary one would not.
    TYClass_YQFrameQuery* helper = DATA_GetFrameQuery();
    // The query and the tree are passed on by reference, so every pointer is tested before that;
    // if one is missing the tree stays as it was.
    if (!Tree || !database || !query || !helper) return;
    helper->BuildTableParameters(database, *query, *Tree, TVOptions, INFO_UnitSystem());
}

void TYClass_GraphicElementar::AddDataSourceQueryParams(const QString& DataSourceQueryName,
                                                        TYClass_QuarvoTree* Tree) const
{
    AddQueryTemplateStructures(DataSourceQueryName, Tree,
                               BuildFieldListOption(lbtvo_AppendTabDesc) |
                                   BuildFieldListOption(lbtvo_AppendDatTypeDesc));
}

// Empty without a database. DATA_LoadMessData passes this name on without testing it.
QString TYClass_GraphicElementar::GetDATA_DatabaseName() const
{
    TYClass_Database* database = GetDATA_Database();
    return database ? database->DatabaseName() : QString();
}

// Reads the descriptor from the loaded record and not from the object inside it, so it also
// answers while that object is missing.
QString TYClass_GraphicElementar::INFO_GetLTPDesc() const
{
    TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    return loaded ? loaded->ObjectDescriptor() : QString();
}

// The definitions of the first object win over those of the database. An object without
// definitions does not end the search; it falls through to the database.
TYClass_ObjectTypeDefinitions* TYClass_GraphicElementar::DATA_GetObjectTypeDefinitions() const
{
    if (TYClass_QuarvoObject* object = FirstQuarvoObject(*this))
        if (TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
            return definitions;
    // The database hands its definitions out as a more general type, so the cast can fail; the
    // result is then null, as it is without a database.
    TYClass_Database* database = GetDATA_Database();
    return database ? dynamic_cast<TYClass_ObjectTypeDefinitions*>(database->ObjectTypeDefinitions())
                    : nullptr;
}

// The question marks stand in when there is no first object or its record holds none, so a label
// built from the name is not blank.
QString TYClass_GraphicElementar::GetLocationShortName() const
{
    TYClass_QuarvoObject* object = FirstQuarvoObject(*this);
    return object ? object->GENDATA_GetShortName() : QStringLiteral("???");
}

QString TYClass_GraphicElementar::DATA_GetFrameObjectNameHint(qint32 ObjectIndex) const
{
    QString current = GetResString(3134);
    // The test for an empty text is needed, as reading the first character of an empty string is
    // not allowed. With the text abc and an object named B1 the hint reads Abc: B1.
    if (!current.isEmpty()) current[0] = current.at(0).toUpper();
    return current + QStringLiteral(": ") + DATA_GetObjectName(ObjectIndex);
}

// A result of 0 can be a real elevation, a missing object or a value that is no finite number;
// callers cannot tell these apart.
double TYClass_GraphicElementar::DATA_GetElevation() const
{
    TYClass_LoadedQuarvoObject* loaded = GetDATA_FirstObject();
    return loaded ? NumberOrZero(loaded->Elevation()) : 0;
}

// AMaxElevation is set on every path, but it counts only when the result is true: the frame may
// fill it and still answer that its elements are not aligned by elevation.
bool TYClass_GraphicElementar::DATA_MFrameUseElevation(double& AMaxElevation) const
{
    AMaxElevation = 0;
    if (!INFO_IsPartOfMFrame()) return false;
    const IQuarvoObjectFrame* frame = GetObjectFrame();
    if (!frame) return false;
    const bool aligned = frame->DATA_GetStartElevation(AMaxElevation);
    AMaxElevation = NumberOrZero(AMaxElevation);
    return aligned;
}

// With an own elevation of 52.3 and a frame start of 60 the result is 60 if the frame aligns its
// elements, and otherwise 52.3.
double TYClass_GraphicElementar::DATA_GetOverAllElevation() const
{
    double maxElevation = 0;
    return DATA_MFrameUseElevation(maxElevation) ? maxElevation : DATA_GetElevation();
}

void TYClass_GraphicElementar::SetLogDataTabName(TQuarvoChoiceList& CB, const QString& DataSourceName,
                                                 bool AAddUGLDescriptionTypes,
                                                 bool AAddGWaterCalculations) const
{
    QStringList names;
    if (TYClass_QuarvoObject* object = FirstQuarvoObject(*this)) {
        // An object whose groundwater comes from its automatic calculation
        // offers no layer tables for a groundwater column.
        if (!AAddGWaterCalculations || object->GWATER_FindAutoCalculation() < 0)
            object->LAYERS_AddTableNames(names, AAddUGLDescriptionTypes);
        if (AAddGWaterCalculations) object->GWATER_AddTableNames(names);
        // Sorted before the automatic entry is put in front, so that entry stays at the top. The
        // order is by character code, which places Z before a.
        std::sort(names.begin(), names.end());
    }
    CB.Clear();
    CB.Items << AutomaticEntry() << names;
    SelectChoice(CB, DataSourceName, true);
}

// For a named source the text shown in the list is returned. For an empty name the method works
// out which table the automatic choice stands for, and returns it only if the list offers it.
QString TYClass_GraphicElementar::GetLogDataTabName(const TQuarvoChoiceList& CB,
                                                    const QString& DataSourceName) const
{
    TYClass_QuarvoObject* object = FirstQuarvoObject(*this);
    if (!object) return GetResString(3142);
    if (!DataSourceName.isEmpty()) return CB.Text();
    // The empty argument asks for the automatic source. A SEP3 object takes the fixed table name
    // instead, which is the name the list is searched for.
    const QString final =
        object->IsSEP3() ? QStringLiteral("SV_VERST") : GetFinalLogDataSourceDesc(QString());
    return CB.Items.contains(final) ? final : QString();
}

// Built like the list of log tables, with the versions sorted below the automatic entry, but here
// Select is told not to append an unknown name.
void TYClass_GraphicElementar::SetWellDataTabName(TQuarvoChoiceList& CB, const QString& ADataSourceIntV) const
{
    QStringList names;
    if (TYClass_QuarvoObject* object = FirstQuarvoObject(*this)) {
        object->WELL_AddVersionNames(names);
        std::sort(names.begin(), names.end());
    }
    CB.Clear();
    CB.Items << AutomaticEntry() << names;
    SelectChoice(CB, ADataSourceIntV, false);
}

QString TYClass_GraphicElementar::GetSignLevelFieldNames(const QString& DataSource, qint32 Level) const
{
    TYClass_QuarvoObject* object = FirstQuarvoObject(*this);
    return object ? object->LAYERS_GetSignLevelFieldNames(DataSource, Level) : QString();
}

// The sources are tried in a fixed order: the version set for the graphic, then the name given,
// then the SEP3 table, and last a layer table of the object. The result can be empty if none of
// them yields one.
QString TYClass_GraphicElementar::GetFinalLogDataSourceDesc(const QString& DataSourceName) const
{
    TYClass_QuarvoObject* object = FirstQuarvoObject(*this);
    if (!object) return QString();
    // A version set for the graphic overrides even an explicit DataSourceName, so this test has to
    // stay in front of the next one.
    const QString version = GetGraphCOMSVVersionName();
    if (!version.isEmpty()) return object->LAYERS_GetSVDescByVersionName(version);
    if (!DataSourceName.isEmpty())
        return object->TABLES_GetDataTableDescriptorFromDisplayDataSource(DataSourceName);
    QString result;
    if (object->IsSEP3()) {
        const QString table =
            object->TABLES_GetDataTableDescriptorFromDisplayDataSource(QStringLiteral("SV_VERST"));
        // A lookup that gives the name back unchanged has found no table for it. The result then
        // stays empty, and the layer table search below gets its turn.
        if (table != QLatin1String("SV_VERST")) result = table;
    }
    // The table name comes back through the argument; the return value is not needed, as an empty
    // result already says that nothing was found.
    if (result.isEmpty()) object->TTABS_HasLayerTab(result);
    return result;
}

// Cuts at the first colon: LAYER:2 gives LAYER, and a descriptor without a colon is returned
// whole.
QString TYClass_GraphicElementar::GetFinalLogDataTableDesc(const QString& DataSourceName) const
{
    const QString desc = GetFinalLogDataSourceDesc(DataSourceName);
    const qsizetype colon = desc.indexOf(QLatin1Char(':'));
    return colon >= 0 ? desc.left(colon) : desc;
}

// ---- The problem report of frame elements -------------------------------------------------------------

void TYClass_GraphicElementar::GetProblemInfoFrameObjects(TYL_ProblemInfo& ProblemInfo)
{
    // The record is reset first because a caller may use it again; an element without a problem
    // must not show the report of an earlier one.
    ProblemInfo.TheProblem = TYL_NoProblem;
    ProblemInfo.TheLoesung = 0;
    ProblemInfo.TheProblemStr.clear();
    ProblemInfo.TheLoesungStr.clear();
    // A missing database is reported ahead of any calculation error and hides it.
    if (!GetDATA_Database()) {
        ProblemInfo.TheProblem = 1184;
        ProblemInfo.TheLoesung = 3253;
        return;
    }
    // CalcOK decides alone: an error code still present in Runtime is not looked at after a
    // successful calculation.
    if (Runtime.CalcOK) return;
    // The messages of the calculation's error codes; 2 and unknown codes
    // have none of their own.
    struct TCalcErrorMessage {
        quint8 Error;
        quint16 Problem, Solution;
    };
    static constexpr TCalcErrorMessage kMessages[] = {
        {1, 1194, 1195}, {3, 1189, 1190},  {4, 1191, 1188},  {5, 1192, 1190},
        {7, 1235, 1236}, {10, 1312, 1313}, {11, 1588, 1589},
    };
    // Each code occurs once in the table, so at most one entry applies. Code 4, too many pages,
    // gives problem 1191 with solution 1188; code 2 matches nothing and leaves TYL_NoProblem in
    // place.
    for (const TCalcErrorMessage& m : kMessages)
        if (m.Error == Runtime.CalcError) {
            ProblemInfo.TheProblem = m.Problem;
            ProblemInfo.TheLoesung = m.Solution;
        }
}

// ---- Archive documents ------------------------------------------------------------------------------

TY_Quarvo* TYClass_GraphicElementar::DOCUMENTS_GetADCObjectsCache() const
{
    // Handed out as the general base type; the methods below cast it to the cache interface. The
    // cast of a null pointer is null, so one test there covers both a missing graphic and a
    // missing cache.
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic ? graphic->GetDocumentsCache() : nullptr;
}

void TYClass_GraphicElementar::DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink ALinkType,
                                                        const QString& BasicINVID, const QString& MesINVID,
                                                        QString& PRJID, QString& INVID)
{
    // The project ID is the first six characters of the inventory ID: ABC123XY gives ABC123, and a
    // shorter ID is taken whole. The database link replaces it with a fixed key, while the other
    // links keep it.
    PRJID = BasicINVID.left(6);
    switch (ALinkType) {
    case gpadcl_database:
        PRJID = QStringLiteral("DBDEF");
        INVID = QStringLiteral("DATABASE");
        break;
    case gpadcl_project: INVID = QStringLiteral("PROJECT"); break;
    case gpadcl_location: INVID = BasicINVID; break;
    case gpadcl_invid: INVID = MesINVID.isEmpty() ? BasicINVID : MesINVID; break;
    }
}

// Each problem text is set before the test it belongs to, so after a false result it names the
// step that stopped. Without a cache it is left untouched, and after a true result it still holds
// 2955; callers must go by the return value.
bool TYClass_GraphicElementar::DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink ALinkType,
                                                           TADCGraphicADCs& GraphicADCs)
{
    auto* cache = dynamic_cast<IQuarvoGraphicDocumentsCache*>(DOCUMENTS_GetADCObjectsCache());
    if (!cache) return false;
    GraphicADCs.ActProblemMsgID = 2954;
    GraphicADCs.ActProblem = GetResString(2954);
    TYClass_Database* database = GetDATA_Database();
    if (!database) return false;
    GraphicADCs.ActProblemMsgID = 2955;
    GraphicADCs.ActProblem = GetResString(2955);
    if (!database->FHasDocumentTables) return false;
    // The location's inventory ID (a measuring point's is passed apart).
    const TYClass_LoadedQuarvoObject* first = GetDATA_FirstObject();
    // Without a first object the project ID serves as the base, so a project link still works in a
    // frame that has no objects.
    const QString basic = first ? first->ObjectINVID() : GetDATA_ProjectID();
    DOCUMENTS_GetADCLinkInfo(ALinkType, basic, DATA_GetMesPointINVID(0), GraphicADCs.ADCObjectsPRJID,
                             GraphicADCs.ADCObjectsINVID);
    // The owner is entered in the cache before its documents are read, and the database is read
    // only if the cache reports it as newly added. Elements with the same owner thus share one
    // read.
    if (cache->AddDistinctADCObjects(GraphicADCs.ADCObjectsPRJID, GraphicADCs.ADCObjectsINVID)) {
        try {
            cache->ReadADCObjects(*database, GraphicADCs.ADCObjectsPRJID, GraphicADCs.ADCObjectsINVID);
        } catch (const EPlatformError& E) {
            // The owner stays cached without documents; the calculation goes on.
            if (!InPrimaryCalc()) throw;
            // Reached during the primary calculation only; at other times the rethrow above has
            // already passed the error to the caller.
            INFO_AddGraphicException(E);
            return false;
        }
    }
    return true;
}

// Needs DOCUMENTS_PrepareADCObjects to have run on the same GraphicADCs, since that call sets the
// owner's two keys and fills the cache. ADCSourceName can be a folder, a document ID or a document
// name. Found copies are appended, and the list is not cleared here.
void TYClass_GraphicElementar::DOCUMENTS_PrepareADCList(const QString& ADCSourceName,
                                                        TADCGraphicADCs& GraphicADCs)
{
    const auto* cache = dynamic_cast<const IQuarvoGraphicDocumentsCache*>(DOCUMENTS_GetADCObjectsCache());
    if (!cache) return;
    const IADCGraphicDocumentsOfOwner* owner =
        cache->FindOwner(GraphicADCs.ADCObjectsPRJID, GraphicADCs.ADCObjectsINVID);
    if (!owner) return;
    // A document that cannot be copied is left out rather than listed empty.
    auto add = [&GraphicADCs](std::unique_ptr<IADCGraphicDocumentItem> Item) {
        if (Item) GraphicADCs.ADCList.push_back(std::move(Item));
    };
    // The literal is two backslashes once its escapes are read. What follows them is the folder
    // name, so \\Photos adds all documents of the folder Photos.
    if (ADCSourceName.startsWith(QLatin1String("\\\\"))) {
        for (int index : owner->FolderDocuments(ADCSourceName.mid(2)))
            add(owner->CopyDocument(index));
        return;
    }
    if (ADCSourceName.toUpper().startsWith(QLatin1String("%ADC_ID"))) {
        const qsizetype equals = ADCSourceName.indexOf(QLatin1Char('='));
        bool ok = false;
        // Spaces around the number are allowed, so %ADC_ID = 17 and %adc_id=17 both give 17.
        // Without an equals sign, with a text that is no number or with 0, the method ends and
        // does not go on to search by name.
        const qint32 id = equals < 0 ? 0 : ADCSourceName.mid(equals + 1).trimmed().toInt(&ok);
        if (!ok || id == 0) return;
        for (int i = 0; i < owner->DocumentCount(); ++i)
            if (owner->DocumentID(i) == id) {
                add(owner->CopyDocument(i));
                return;
            }
        // Another owner's document: the picture element reads it by its ID.
        GraphicADCs.ForeignADCIDs.append(QString::number(id));
        return;
    }
    // The search ignores case and the first match wins, so of two documents with equal names the
    // one with the lower index is shown. Without a match nothing is added.
    for (int i = 0; i < owner->DocumentCount(); ++i)
        if (owner->DocumentName(i).compare(ADCSourceName, Qt::CaseInsensitive) == 0) {
            add(owner->CopyDocument(i));
            return;
        }
}

// Does nothing without a cache, as do the two methods below, so callers need not ask first whether
// the graphic has one.
void TYClass_GraphicElementar::DOCUMENTS_CacheADCDATA(IADCGraphicDocumentItem* ADCObject)
{
    if (auto* cache = dynamic_cast<IQuarvoGraphicDocumentsCache*>(DOCUMENTS_GetADCObjectsCache()))
        cache->CacheADCData(ADCObject);
}

// The cache belongs to the graphic and not to this element, so clearing it also affects the other
// elements that take their documents from it.
void TYClass_GraphicElementar::DOCUMENTS_ClearDocumentsCache()
{
    if (auto* cache = dynamic_cast<IQuarvoGraphicDocumentsCache*>(DOCUMENTS_GetADCObjectsCache()))
        cache->ClearCache();
}

// There is no return value: whatever the cache finds can reach the caller only through ADCObject,
// which the caller has to examine afterwards.
void TYClass_GraphicElementar::DOCUMENTS_FindCachedADCDATA(IADCGraphicDocumentItem* ADCObject)
{
    if (auto* cache = dynamic_cast<IQuarvoGraphicDocumentsCache*>(DOCUMENTS_GetADCObjectsCache()))
        cache->FindCachedADCDATA(ADCObject);
}
