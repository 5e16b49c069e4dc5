#include "gis/maps/TYClass_RUZA_LayerQuery.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <ogrsf_frmts.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_LayerQuery)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerQuery)
QUARVO_CLASS_IMPL(TYClass_YQGISQuery)

namespace {

// The table type of an object type's location geometry table.
constexpr int kGeometryTableType = 34;

// The column a destination field names in the result: the alias after
// " AS ", else the part after the table's name.
QString ResultColumn(const QString& Field)
{
    const qsizetype as = Field.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
    QString column = as >= 0 ? Field.mid(as + 4).trimmed() : Field.trimmed();
    const qsizetype dot = column.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? column.mid(dot + 1) : column;
}

TYClass_RUZA_LayerConfig* LayerConfigOf(const TYClass_YQQuery* Query)
{
    return Query ? dynamic_cast<TYClass_RUZA_LayerConfig*>(Query->RUZA_LayerConfig()) : nullptr;
}

}  // namespace

// ---- The layer --------------------------------------------------------------------------------

void TYClass_RUZA_LayerQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_LayerQuery::InitRuntime()
{
    inherited::InitRuntime();
    FInBuildProcess = false;
    FContainsWKTGeometry = false;
    FStatementHash = -1;
    FUseEPSGRecordValues = true;
    FAlive = std::make_shared<bool>(true);
}

void TYClass_RUZA_LayerQuery::DoneRuntime()
{
    // A worker's result that arrives later finds the layer gone.
    if (FAlive) *FAlive = false;
    FQueryParameters.reset();
    inherited::DoneRuntime();
}

void TYClass_RUZA_LayerQuery::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (const TYClass_RUZA_LayerConfig* config = LayerConfigOf(YQQuery());
        config && CurrentHotlinkMethodID() == -1)
        if (const TYClass_RUZA_SingleObjectMethods* methods = config->SingleObjectMethods();
            methods && methods->Count() > 0)
            if (const TYClass_RUZA_ObjectMethod* first = methods->Method(0)) {
                SetCurrentHotlinkMethodID(first->MethodID());
                SetCurrentHotlinkCursorID(first->CursorID());
            }
    LayerBasic()->SetLayerType(lt_QuarvoQuery);
}

void TYClass_RUZA_LayerQuery::TreeViewUI_CreateChildNodes()
{
    inherited::TreeViewUI_CreateChildNodes();
    if (TY_Quarvo* config = YQQuery()->RUZA_LayerConfig()) TreeViewUI_AddChildClass(config);
    if (TY_Quarvo* layouts = YQQuery()->FavouredQueryLayouts()) TreeViewUI_AddChildClass(layouts);
}

TY_Quarvo* TYClass_RUZA_LayerQuery::GetSingleObjectLayouts() const
{
    return YQQuery()->FavouredLayoutsWithEntries(true);
}

TY_Quarvo* TYClass_RUZA_LayerQuery::GetMultiObjectLayouts() const
{
    return YQQuery()->FavouredLayoutsWithEntries(false);
}

void TYClass_RUZA_LayerQuery::GetJSONExportPropertyNames(QStringList& AList) const
{
    inherited::GetJSONExportPropertyNames(AList);
    if (GetSingleObjectLayouts()) AList << QStringLiteral("SingleObjectLayouts");
    if (GetMultiObjectLayouts()) AList << QStringLiteral("MultiObjectLayouts");
    if (YQQuery()->HasParams()) AList << QStringLiteral("QueryParameterInfos");
}

QString TYClass_RUZA_LayerQuery::ProjectID() const
{
    const QString id = TemplateObjID();
    return id.size() > 5 ? id.left(6) : QString();
}

TYClass_Database* TYClass_RUZA_LayerQuery::ResolveDatabase() const
{
    return dynamic_cast<TYClass_Database*>(GetMapDatabase());
}

TYClass_QueryParameterInfos* TYClass_RUZA_LayerQuery::GetQueryParameterInfos()
{
    TYClass_Database* db = ResolveDatabase();
    TYClass_YQSingleQuery* first = YQQuery()->FirstSingleQuery();
    if (!db || !first) return nullptr;
    if (!FQueryParameters) {
        FQueryParameters = TY_Quarvo::CreateRoot<TYClass_QueryParameterInfos>();
        QuarvoPtr<TYClass_YQQueryHelper> helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
        helper->BuildParamsInfo(db, *first, *FQueryParameters);
    }
    return FQueryParameters.get();
}

QString TYClass_RUZA_LayerQuery::GetFirstYQVisualField() const
{
    const TYClass_YQSingleQuery* first = YQQuery()->FirstSingleQuery();
    if (!first || first->Visuals()->Count() == 0) return QString();
    return first->Visuals()->VisualAt(0)->FieldName();
}

bool TYClass_RUZA_LayerQuery::CheckParams()
{
    const IQuarvoRUZAMap* map = ParentMap();
    TYClass_Database* db = ResolveDatabase();
    if (!map || !db) return false;
    const auto* actions = dynamic_cast<const IQuarvoMapActions*>(map);
    TYQ_ParamsSourceOptions options = ParamsSourceOption(tsqps_LastValue);
    if (actions && actions->GetMapInLoadSettings()) options |= ParamsSourceOption(tsqps_DisableDialog);
    QuarvoPtr<TYClass_YQQueryHelper> helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    TYClass_YQQuery* query = YQQuery();
    if (query->Queries()->ExecuteSequence()) return helper->CheckSequenceParams(db, *query, options);
    TYClass_YQSingleQuery* first = query->FirstSingleQuery();
    if (!first) return false;
    if (const QStringList* external = ExternalQueryParams()) {
        helper->AssignExternalParams(db, *first, *external);
        return true;
    }
    return helper->ParamsNeeded(db, *first, options);
}

bool TYClass_RUZA_LayerQuery::BeforeRefresh()
{
    TYClass_YQQuery* query = YQQuery();
    if (!query->HasParams()) return true;
    const bool previous = query->GetNewParams;
    query->GetNewParams = true;
    struct TRestore {
        TYClass_YQQuery* Query;
        bool Value;
        ~TRestore() { Query->GetNewParams = Value; }
    } restore{query, previous};
    return CheckParams();
}

bool TYClass_RUZA_LayerQuery::AddGeometryJoin(TYClass_Database& Database, TYClass_YQQuery& Query)
{
    auto* definitions = dynamic_cast<TYClass_ObjectTypeDefinitions*>(Database.ObjectTypeDefinitions());
    TYClass_YQSingleQuery* first = Query.FirstSingleQuery();
    if (!definitions || !first || Query.ObjectDescriptor.isEmpty() || first->Tables()->Count() != 1)
        return false;
    QString descriptor;
    if (!definitions->FindObjectTypeDataStructureDesc(Query.ObjectDescriptor, kGeometryTableType,
                                                      descriptor) ||
        descriptor.isEmpty())
        return false;
    const QString t = first->Tables()->TableNames().first();
    if (t.isEmpty()) return false;
    TYDOBASDatabase* link = Database.YDODatabase();
    const QString g = link ? link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + descriptor)
                           : QStringLiteral("LOC_") + descriptor;
    first->Tables()->AddTable(g);
    first->TemplateDef()->TemplateJoin()->SetFrom(
        t + QStringLiteral(" ") + QStringLiteral(" INNER JOIN ") + g + QStringLiteral(" ") +
        QStringLiteral(" ON ") + QStringLiteral("(") + t + QStringLiteral(".LOCID = ") + g +
        QStringLiteral(".LOCID) AND ") + QStringLiteral("(") + t + QStringLiteral(".PRJ_ID = ") + g +
        QStringLiteral(".PRJ_ID)"));
    first->ResultFields()->AddClassToCollection<TYClass_YQResultField>()->SetFieldName(
        g + QStringLiteral(".GEOWKT"));
    return true;
}

void TYClass_RUZA_LayerQuery::CheckGeometryReference(const TYClass_YQSingleQuery& Query, bool TestCoordinates)
{
    const TYClass_YQTemplateDestFields* dest = Query.TemplateDef()->TemplateDestFields();
    switch (Query.QueryType()) {
    case yqsqt_UserJoin:
        if (dest->DestOIDField().isEmpty() || dest->DestXCOORDField().isEmpty() ||
            dest->DestYCOORDField().isEmpty())
            throw EQuarvoError::CreateRes(3762);
        break;
    case yqsqt_UserTemplate:
        if (dest->DestOIDField().isEmpty()) throw EQuarvoError::CreateResFmt(4875, {QStringLiteral("OID")});
        if (TestCoordinates && !((!dest->DestXCOORDField().isEmpty() && !dest->DestYCOORDField().isEmpty()) ||
                                 !dest->DestWKTField().isEmpty()))
            throw EQuarvoError::CreateRes(10355);
        break;
    default: break;
    }
}

void TYClass_RUZA_LayerQuery::LoadLayerContent(TEGIS_LoadMode ALoadMode)
{
    ErrorStack().clear();
    if (LayerType() != lt_QuarvoQuery) return;
    TYClass_Database* db = ResolveDatabase();
    QString objIDField;
    try {
        if (!db) throw EQuarvoError::CreateResFmt(2729, {QString()});
        TYClass_YQQuery* query = YQQuery();
        if (!FForeignTable && query->QueryExecuteType() == yqqet_sqlselect) {
            if (!CheckParams()) throw EQuarvoError::CreateRes(2511);
            if (TYClass_YQSingleQuery* first = query->FirstSingleQuery()) {
                const bool joined = query->QueryType() == yqyqt_LocTypes && AddGeometryJoin(*db, *query);
                CheckGeometryReference(*first, !joined);
                objIDField = first->TemplateDef()->TemplateDestFields()->DestINVIDField();
            }
        }
        if (objIDField.isEmpty()) objIDField = QStringLiteral("INVID");
    } catch (const EQuarvoError& e) {
        QStringList lines = e.Errors();
        std::reverse(lines.begin(), lines.end());
        for (const QString& line : lines)
            AddLoadError(line);
        ErrorStack().insert(0, MsgLoadError());
        LayerLoaded(this);
        return;
    }
    ObjectIDInfo().FldName = ResultColumn(objIDField);
    ObjectIDInfo().FldIndex = -1;

    const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(ParentMap());
    const qint32 mapEPSG = map && map->MapSettings() ? qint32(map->MapSettings()->EPSGCode()) : 0;
    const qint32 layerEPSG = LayerEPSGCode() != 0 ? qint32(LayerEPSGCode()) : mapEPSG;

    auto loader = std::make_unique<TEGISLoaderQuery>(GetGISView());
    TEGISLayerLoaderQuery_Simple& simple = loader->LoaderQuery_Simple();
    simple.LayerBasic = LayerBasic();
    simple.SourceDatabase = db;
    simple.SourcePrjID = ProjectID();
    simple.SetSourceQueryCopy(*YQQuery());
    simple.ForeignTable = FForeignTable;
    simple.UseEPSGRecordValues = FUseEPSGRecordValues;
    simple.LayerEPSGCode = layerEPSG;
    simple.MapEPSGCode = mapEPSG;
    simple.WasLoaded = LoadedFromStream();
    simple.TemplateObjID = TemplateObjID();
    simple.MapObjectLink = dynamic_cast<const IGisMapObjectLink*>(FMapObjectLink);
    loader->LoadType = ALoadMode;
    if (db->Settings()) {
        loader->DatabaseIdentity = db->Settings()->ConnectionString();
        loader->RightsKey = db->Settings()->GetUserName();
    }
    loader->OnRequestCacheLayer = OnRequestCacheLayer;
    // The loader ends with the layer taking what it made; it is freed when
    // Execute returns (an exception of a layer made in code passes on).
    loader->OnLoaded = [this](TEGISLoaderQuery* Loader) {
        FInBuildProcess = false;
        TakeFromLoader(*Loader);
        LayerLoaded(this);
    };
    if (ALoadMode == UseThreadLoading) {
        // The reading and the features on the thread pool; the layer takes
        // them when the worker's result arrives, unless it is gone by then.
        std::shared_ptr<TEGISLoaderQuery> shared(std::move(loader));
        FInBuildProcess = TEGISLoaderQuery::ExecuteInBackground(shared, FAlive);
        return;
    }
    FInBuildProcess = true;
    struct TEndBuild {
        bool& Flag;
        ~TEndBuild() { Flag = false; }
    } endBuild{FInBuildProcess};
    loader->Execute();
}

void TYClass_RUZA_LayerQuery::TakeFromLoader(TEGISLoaderQuery& Loader)
{
    TEGISLayerLoaderQuery_Simple& simple = Loader.LoaderQuery_Simple();
    FContainsWKTGeometry = simple.HasWKTGeometry();
    FStatementHash = QuarvoAbsHash(Loader.StatementHash());
    FLastStatement = Loader.SQLStatement();
    if (std::unique_ptr<TGisVectorLayer> layer = simple.TakeTatukLayer()) {
        SetTatukLayer(std::move(layer));
        AddToViewer();
    }
    for (const QString& line : simple.ErrorDescription().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) AddLoadError(line.trimmed());
}

void TYClass_RUZA_LayerQuery::AssignLayerParams()
{
    if (!KitLayer()) return;
    if (LoadedFromStream()) {
        inherited::AssignLayerParams();
    } else if (const TYClass_RUZA_LayerConfig* config = LayerConfigOf(YQQuery());
               config && !config->LayerConfigString().isEmpty()) {
        // A new layer takes its look from the query.
        LayerBasic()->SetLayerConfigString(config->LayerConfigString());
        inherited::AssignLayerParams();
        if (GetGISView()) GetGISView()->InvalidateMap();
    } else {
        inherited::AssignLayerParams();
    }
    // A map of stream version 1 cannot have stored a query layer's settings:
    // the layer fails alone, the map's other layers build.
    if (const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(ParentMap());
        map && map->GetInternalVersion() < 2)
        AddLoadError(QStringLiteral("internal Error: 5253/050814"));
    KitLayer()->Caption = DisplayName();
    SyncViewerEntry();
}

void TYClass_RUZA_LayerQuery::GetLayerParamsFromGIS()
{
    inherited::GetLayerParamsFromGIS();
    if (TYClass_RUZA_LayerConfig* config = LayerConfigOf(YQQuery()))
        config->SetLayerConfigString(LayerBasic()->LayerConfigString());
    if (const TGisLayer* kit = TatukLayer()) SetLayerEPSGCode(quint32(std::max(0, kit->EPSG())));
}

QString TYClass_RUZA_LayerQuery::GetObjIDFieldname() const
{
    const QString wanted = ObjectIDInfo().FldName;
    FObjIDFieldIndex = -1;
    const TGisVectorLayer* kit = AsVectorLayer();
    if (!kit || wanted.isEmpty()) return wanted;
    const OGRFeatureDefn* defn = kit->Definition();
    if (!defn) return wanted;
    const int exact = defn->GetFieldIndex(wanted.toUtf8().constData());
    if (exact >= 0) {
        FObjIDFieldIndex = exact;
        return wanted;
    }
    const QString upper = wanted.toUpper();
    for (int i = 0; i < defn->GetFieldCount(); ++i) {
        const QString name = QString::fromUtf8(defn->GetFieldDefn(i)->GetNameRef()).toUpper();
        if (name.contains(upper)) {
            FObjIDFieldIndex = i;
            return name;
        }
    }
    return QString();
}

void TYClass_RUZA_LayerQuery::UpdateSelectedObjectID(qint64 UID)
{
    const QString field = GetObjIDFieldname();
    TGisVectorLayer* kit = AsVectorLayer();
    if (field.isEmpty() || !kit) return;
    OGRFeature* feature = kit->Feature(UID);
    if (!feature) return;
    const int selectionField = feature->GetFieldIndex("%RUZA_SELECTION");
    if (selectionField >= 0 &&
        QString::fromUtf8(feature->GetFieldAsString(selectionField)) == QLatin1String("0")) {
        kit->SetSelected(UID, false);
        return;
    }
    const QString id =
        FObjIDFieldIndex >= 0 ? QString::fromUtf8(feature->GetFieldAsString(FObjIDFieldIndex)) : QString();
    if (!kit->Selected(UID)) {
        SelectedObjectIDs().removeAll(id);
    } else if (!id.isEmpty() && !SelectedObjectIDs().contains(id)) {
        SelectedObjectIDs().append(id);
    }
}

bool TYClass_RUZA_LayerQuery::FlashObject(const QString& AINVID)
{
    const QString field = GetObjIDFieldname();
    TGisVectorLayer* kit = AsVectorLayer();
    if (field.isEmpty() || !kit || FObjIDFieldIndex < 0) return false;
    // Compared as a value: the ID never becomes part of a condition text.
    qint64 found = -1;
    kit->ForEach([&](qint64 UID, OGRFeature& Feature) {
        if (QString::fromUtf8(Feature.GetFieldAsString(FObjIDFieldIndex)) != AINVID) return true;
        found = UID;
        return false;
    });
    if (found < 0) return false;
    if (IQuarvoRUZAMap* map = ParentMap()) map->FlashShape(this, found);
    return true;
}

// ---- The result SQL -----------------------------------------------------------------------------

bool TYClass_YQGISQuery::PrepareGISStatement(TYClass_Database* ADataBase,
                                             TYClass_YQSingleQuery& AYQSingleQuery, const QString& ProjectID,
                                             bool IsDBQuery, TStatement& Out)
{
    if (!YQ_OwnerQuery(AYQSingleQuery)) return false;
    switch (AYQSingleQuery.QueryType()) {
    case yqsqt_DefaultJoin:
    case yqsqt_UserJoin:
        throw EQuarvoError::CreateStr(IsDBQuery ? QStringLiteral("internal Error: 5253/05052021-2")
                                                : QStringLiteral("internal Error: 5253/05052021-1"));
    case yqsqt_UserTemplate: break;
    default: return false;
    }
    if (!ParamsNeeded(ADataBase, AYQSingleQuery,
                      ParamsSourceOption(tsqps_DefaultValue) | ParamsSourceOption(tsqps_DisableDialog)))
        return false;
    TSQLGisParams gis;
    QStringList items;
    TYQ_SQLFragment sql =
        GetUserTemplateSQL(ADataBase, AYQSingleQuery, !IsDBQuery,
                           QueryBuildSQLOption(qbusqlo_GIS) | QueryBuildSQLOption(qbusqlo_Execute) |
                               QueryBuildSQLOption(qbusqlo_NoDistinct),
                           &gis, &items, ProjectID);
    const QString owner =
        ADataBase && ADataBase->YDODatabase() ? ADataBase->YDODatabase()->GetDBOwner() : QString();
    sql.MapText([&](const QString& Text) { return AYQSingleQuery.Tables()->AddDBOwnerNames(owner, Text); });
    // The result names with their aliases complete the structure.
    QStringList names;
    for (const QString& item : items) {
        const qsizetype as = item.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
        names << (as >= 0 ? item.mid(as + 4).trimmed() : item);
    }
    Out.Statement = MakeStatement(ADataBase, sql);
    Out.SelectFrom = QStringLiteral("SELECT ") + gis.Select + QStringLiteral(" FROM ") + gis.From;
    Out.ResultNames = names.join(QLatin1Char(','));
    Out.DetectDateTimeFields = AYQSingleQuery.DetectDateTimeFields();
    return true;
}

void TYClass_YQGISQuery::ReadGISResult(TYClass_Database* ADataBase,
                                       const TYClass_YQSingleQuery& AYQSingleQuery,
                                       const TStatement& Statement, bool WithRecords, TYClass_Table& ATable)
{
    // The structure first, without a record.
    ReadResultStructure(ADataBase, AYQSingleQuery, QStringLiteral(","), Statement.ResultNames, 0, ATable,
                        Statement.SelectFrom);
    if (!WithRecords) return;
    if (Statement.DetectDateTimeFields) {
        // A database without date columns (SQLite) gives dates as text: the
        // columns the read adds itself become dates when every value is one,
        // so the records go into a table of their own first.
        QuarvoPtr<TYClass_Table> records = TY_Quarvo::CreateRoot<TYClass_Table>();
        ReadStatement(ADataBase, Statement.Statement, *records,
                      ReadTableContentOption(rtcoo_ExpandStructure) |
                          ReadTableContentOption(rtcoo_DetectDateTimeFields));
        if (records->RecordCount() > 0) {
            ATable.AssignClass(records.get());
            return;
        }
    }
    ReadStatement(ADataBase, Statement.Statement, ATable, ReadTableContentOption(rtcoo_ExpandStructure));
}

bool TYClass_YQGISQuery::GetGISResultTable(TYClass_Database* ADataBase, TYClass_YQSingleQuery& AYQSingleQuery,
                                           const QString& ProjectID, TYClass_Table& ATable, bool IsDBQuery)
{
    TStatement statement;
    if (!PrepareGISStatement(ADataBase, AYQSingleQuery, ProjectID, IsDBQuery, statement)) return false;
    bool doExecute = true;
    if (OnBeforeExecuteSQL) OnBeforeExecuteSQL(statement.Statement.Display, doExecute);
    ReadGISResult(ADataBase, AYQSingleQuery, statement, doExecute, ATable);
    return true;
}

// ---- The loader -------------------------------------------------------------------------------

TEGISLoaderQuery::TEGISLoaderQuery(IGisMapViewer* AGISView)
    : FLoaderQuery_Simple(std::make_unique<TEGISLayerLoaderQuery_Simple>(AGISView))
{
    FLoaderQuery_Simple->OnBeforeExecuteSQL = [this](const QString& Statement, bool& DoExecute) {
        BeforeExecuteSQL(Statement, DoExecute);
    };
}

TEGISLoaderQuery::~TEGISLoaderQuery() = default;

qint32 TEGISLoaderQuery::StatementHash() const
{
    return QuarvoStatementHash(FSQLStatement);
}

void TEGISLoaderQuery::BeforeExecuteSQL(const QString& Statement, bool& DoExecute)
{
    FSQLStatement = Statement;
    FCacheLayer.reset();
    if (OnRequestCacheLayer)
        FCacheLayer = OnRequestCacheLayer(TMapCacheKey{Statement, DatabaseIdentity, RightsKey});
    DoExecute = !FCacheLayer;
}

void TEGISLoaderQuery::Finish()
{
    if (OnLoaded) OnLoaded(this);
}

void TEGISLoaderQuery::Execute()
{
    TEGISLayerLoaderQuery_Simple& worker = *FLoaderQuery_Simple;
    worker.ClearErrorDescription();
    FUsedCache = false;
    bool failed = false;
    try {
        worker.DoPrepareQuery();
    } catch (const EQuarvoError& e) {
        if (!worker.WasLoaded) throw;
        // A stored map shows the layer without features and says why.
        worker.SetErrorDescription(e);
        failed = true;
    }
    if (FCacheLayer) {
        worker.Layer_PrepareCacheLayer(std::move(FCacheLayer));
        FUsedCache = true;
    } else {
        worker.Layer_PrepareNewLayer();
        if (!failed && worker.TatukLayer()) worker.CreateShapesOnLayer();
    }
    Finish();
}

bool TEGISLoaderQuery::ExecuteInBackground(const std::shared_ptr<TEGISLoaderQuery>& Loader,
                                           std::weak_ptr<bool> Alive)
{
    TEGISLoaderQuery& loader = *Loader;
    TEGISLayerLoaderQuery_Simple& worker = *loader.FLoaderQuery_Simple;
    worker.ClearErrorDescription();
    loader.FUsedCache = false;
    bool prepared = false;
    bool doExecute = true;
    try {
        prepared = worker.PrepareStatement(doExecute);
        if (prepared && doExecute) {
            // The result is read here: a statement of a stored query runs
            // only in the guarded read-only unit, which the user-interface
            // thread's connection gives.
            worker.RunPreparedStatement();
        }
    } catch (const EQuarvoError& e) {
        worker.SetErrorDescription(e);
        worker.Layer_PrepareNewLayer();
        loader.Finish();
        return false;
    }
    if (!prepared || !QCoreApplication::instance()) {
        // A foreign table or an object group: the load the way Execute does.
        loader.Execute();
        return false;
    }
    if (loader.FCacheLayer) {
        worker.Layer_PrepareCacheLayer(std::move(loader.FCacheLayer));
        loader.FUsedCache = true;
        loader.Finish();
        return false;
    }
    // The kit layer and its style belong to the layer's settings: made here;
    // the features (WKT read, systems transformed, attributes) on a worker of
    // the loader's own table and kit layer.
    worker.Layer_PrepareNewLayer();
    QThreadPool::globalInstance()->start([Loader, Alive] {
        QString error;
        TEGISLayerLoaderQuery_Simple& simple = Loader->LoaderQuery_Simple();
        try {
            if (simple.TatukLayer()) simple.CreateShapesOnLayer();
            // The systems this worker made are its own.
            TGisCrsRegistry::ReleaseThreadCache();
        } catch (const EQuarvoError& e) {
            error = e.Errors().join(QLatin1Char('\n'));
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [Loader, Alive, error] {
                const std::shared_ptr<bool> alive = Alive.lock();
                if (!alive || !*alive) return;
                TEGISLayerLoaderQuery_Simple& simple = Loader->LoaderQuery_Simple();
                if (!error.isEmpty()) {
                    simple.SetErrorDescription(EQuarvoError::CreateStr(error));
                    // A layer without features, as a stored map's failing
                    // query gives it.
                    simple.DropTatukLayer();
                    simple.Layer_PrepareNewLayer();
                }
                Loader->Finish();
            },
            Qt::QueuedConnection);
    });
    return true;
}

// ---- The worker -------------------------------------------------------------------------------

TEGISLayerLoaderQuery_Simple::TEGISLayerLoaderQuery_Simple(IGisMapViewer* AGISView)
    : FGISView(AGISView), FTable(TY_Quarvo::CreateRoot<TYClass_Table>()),
      FGis(TY_Quarvo::CreateRoot<TYClass_YQGISQuery>())
{
}

TEGISLayerLoaderQuery_Simple::~TEGISLayerLoaderQuery_Simple() = default;

void TEGISLayerLoaderQuery_Simple::SetSourceQueryCopy(const TYClass_YQQuery& AQuery)
{
    FQuery = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    FQuery->AssignClass(&AQuery);
    FQuery->ObjectDescriptor = AQuery.ObjectDescriptor;
}

void TEGISLayerLoaderQuery_Simple::SetErrorDescription(const EQuarvoError& Error)
{
    const QString name = LayerBasic ? LayerBasic->DisplayName() : QString();
    FErrorDescription =
        GetResStringFmt(4876, {name}) + QStringLiteral("\n\n") + Error.Errors().join(QLatin1Char('\n'));
}

bool TEGISLayerLoaderQuery_Simple::PrepareStatement(bool& DoExecute)
{
    DoExecute = true;
    if (ForeignTable || !FQuery || FQuery->QueryExecuteType() != yqqet_sqlselect) return false;
    TYClass_YQSingleQuery* first = FQuery->FirstSingleQuery();
    if (!first) return false;
    FQuery->TemplateObjID = TemplateObjID;
    const TYClass_YQTemplateDestFields* dest = first->TemplateDef()->TemplateDestFields();
    FXField = ResultColumn(dest->DestXCOORDField());
    FYField = ResultColumn(dest->DestYCOORDField());
    FINVIDField = ResultColumn(dest->DestINVIDField());
    FWKTField = ResultColumn(dest->DestWKTField());
    FEPSGField = ResultColumn(dest->DestEPSGField());
    const QString projectID = TemplateObjID.isEmpty() ? QString() : SourcePrjID;
    if (!FGis->PrepareGISStatement(SourceDatabase, *first, projectID, TemplateObjID.isEmpty(), FStatement))
        throw EQuarvoError::CreateResFmt(4860, {LayerBasic ? LayerBasic->DisplayName() : QString()});
    if (OnBeforeExecuteSQL) OnBeforeExecuteSQL(FStatement.Statement.Display, DoExecute);
    return true;
}

void TEGISLayerLoaderQuery_Simple::RunPreparedStatement()
{
    FGis->ReadGISResult(SourceDatabase, *FQuery->FirstSingleQuery(), FStatement, true, *FTable);
}

void TEGISLayerLoaderQuery_Simple::DoPrepareQuery()
{
    FTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (FQuery) FQuery->TemplateObjID = TemplateObjID;
    if (ForeignTable) {
        FTable->AssignClass(ForeignTable);
        return;
    }
    if (!FQuery) return;
    if (FQuery->QueryExecuteType() == yqqet_sqlselect) {
        if (TYClass_YQSingleQuery* first = FQuery->FirstSingleQuery()) ExecuteSingleQuery(*first, *FTable);
        return;
    }
    // An object group: the register records of its members.
    TYDOBASDatabase* link = SourceDatabase ? SourceDatabase->YDODatabase() : nullptr;
    if (!link) return;
    const QString table = link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    for (int i = 0; i < FQuery->ObjectCount(); ++i) {
        const TYClass_YQResultObject* object = FQuery->ObjectAt(i);
        if (!object) continue;
        link->YDO_ReadOnlyTableContent(
            QStringLiteral("SELECT * FROM %1 WHERE PRJ_ID = :P AND LOCID = :L").arg(table),
            {{QStringLiteral("P"), object->PRJID()}, {QStringLiteral("L"), object->LocationID()}}, *FTable,
            ReadTableContentOption(rtcoo_ExpandStructure));
    }
}

void TEGISLayerLoaderQuery_Simple::ExecuteSingleQuery(TYClass_YQSingleQuery& SQuery, TYClass_Table& ATable)
{
    Q_UNUSED(SQuery);
    bool doExecute = true;
    if (!PrepareStatement(doExecute)) return;
    // A statement the cache answers is not run: its structure only.
    FGis->ReadGISResult(SourceDatabase, *FQuery->FirstSingleQuery(), FStatement, doExecute, ATable);
}
void TEGISLayerLoaderQuery_Simple::Layer_AddInitialLayerStyle()
{
    if (WasLoaded || !FQuery) return;
    const TYClass_RUZA_LayerConfig* config = LayerConfigOf(FQuery.get());
    if (config && !config->LayerConfigString().isEmpty()) return;
    QString label = FQuery->GetQueryLabelMacro(false);
    label.replace(QLatin1Char('{'), QLatin1Char('<')).replace(QLatin1Char('}'), QLatin1Char('>'));
    QStringList lines{QStringLiteral("Marker.Style=Circle"),   QStringLiteral("Marker.Size=8"),
                      QStringLiteral("Line.Color=0:0:0"),      QStringLiteral("Label.Color=211:211:211"),
                      QStringLiteral("Marker.OutlineWidth=2"), QStringLiteral("Label.OutlineWidth=2")};
    if (!label.isEmpty()) lines << QStringLiteral("Label.Macro=") + label;
    if (LayerBasic) LayerBasic->SetLayerConfigString(lines.join(QLatin1Char('\n')));
}

void TEGISLayerLoaderQuery_Simple::Layer_PrepareNewLayer()
{
    auto layer = std::make_unique<TGisVectorLayer>(LayerBasic ? LayerBasic->GUID() : QString());
    Layer_AddInitialLayerStyle();
    layer->SetCodePage(65001);
    FTatukLayer = std::move(layer);
}

void TEGISLayerLoaderQuery_Simple::Layer_PrepareCacheLayer(std::unique_ptr<TGisVectorLayer> ALayer)
{
    Layer_AddInitialLayerStyle();
    if (LayerBasic) ALayer->SetName(LayerBasic->GUID());
    // A cached layer keeps no GEOWKT field: its geometry says whether the
    // result had its own.
    FHasWKTGeometry = false;
    ALayer->ForEach([&](qint64, OGRFeature& Feature) {
        const OGRGeometry* geometry = Feature.GetGeometryRef();
        FHasWKTGeometry = geometry && wkbFlatten(geometry->getGeometryType()) != wkbPoint;
        return !FHasWKTGeometry;
    });
    FTatukLayer = std::move(ALayer);
}

void TEGISLayerLoaderQuery_Simple::OnShapeAdded(TEGISFormatConverter& Converter, const TYClass_Record& Rec,
                                                OGRFeature& Shp)
{
    AddFieldDataToShape(Converter, Rec, Shp);
}

void TEGISLayerLoaderQuery_Simple::AddFieldDataToShape(TEGISFormatConverter& Converter,
                                                       const TYClass_Record& ARec, OGRFeature& AShape)
{
    // Empty values and GEOWKT left out, dates as dates; a value a field
    // refuses is reported (8425) and the next field follows.
    Converter.CopyRecordFieldsToShape(ARec, *FTable->FieldDefs(), AShape, FINVIDField);
}

void TEGISLayerLoaderQuery_Simple::CreateShapesOnLayer()
{
    FHasWKTGeometry = FTable->FindFieldIndex(QStringLiteral("GEOWKT")) >= 0;
    const bool epsgUsable = !FEPSGField.isEmpty() && FTable->FindFieldIndex(FEPSGField) >= 0;
    TEGISFormatConverter converter;
    converter.CreateStructureFromTable(*FTable, *FTatukLayer);
    if (UseEPSGRecordValues && MapEPSGCode > 0 && epsgUsable) converter.TransformToEPSG = MapEPSGCode;
    if (FHasWKTGeometry) {
        const int wkt = FTable->FindFieldIndex(FWKTField.isEmpty() ? QStringLiteral("GEOWKT") : FWKTField);
        converter.AddObjectsToLayer(*FTable, *FTatukLayer, MapEPSGCode, FINVIDField,
                                    epsgUsable ? FEPSGField : QString(),
                                    wkt >= 0 ? wkt : FTable->FindFieldIndex(QStringLiteral("GEOWKT")));
    } else {
        // Each point gets the record's attributes.
        converter.OnShapeAdded = [&](const TYClass_Record& Record, OGRFeature& Shape) {
            OnShapeAdded(converter, Record, Shape);
        };
        converter.AddPointsToLayer(*FTable, *FTatukLayer, MapObjectLink, FINVIDField,
                                   epsgUsable ? FEPSGField : QString(), FYField, FXField);
        FTatukLayer->SetEPSG(0);
        if (LayerEPSGCode != 0)
            FTatukLayer->SetEPSG(LayerEPSGCode);
        else if (UseEPSGRecordValues && epsgUsable && MapEPSGCode != 0)
            FTatukLayer->SetEPSG(MapEPSGCode);
    }
    for (const QString& error : converter.Errors())
        FErrorDescription += QStringLiteral("\r\n") + error;
}
