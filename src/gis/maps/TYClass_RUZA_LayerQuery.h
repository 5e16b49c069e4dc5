// The query layer (TYClass_RUZA_LayerQuery): the locations an object query
// returns, drawn as points from their coordinates or as their own WKT
// geometry, with their attributes and their object IDs. The layer keeps its
// own copy of the query in the map; each build checks that the query can
// deliver map geometry, asks for its parameters, and lets the query loader
// (TEGISLoaderQuery) read the result and make the kit layer, or take a
// cached one from the map's cache database for the same statement,
// database and rights.
#pragma once

#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"

#include <functional>
#include <memory>

class OGRFeature;
class TEGISFormatConverter;
class TEGISLoaderQuery;
class TYClass_Record;
class IGisMapObjectLink;
class TYClass_Database;
class TYClass_Table;
class TYClass_YQSingleQuery;
struct TMapCacheKey;

#define TYClass_RUZA_LayerQuery_ITEMS(X)                                                                     \
    X(CHILD, 2, TYClass_YQQuery, YQQuery, "YQQuery")                                                         \
    X(VALUE, 3, TY_PropertyString, String, TemplateObjID, SetTemplateObjID, "TemplateObjID")                 \
    X(VALUE, 4, TY_PropertyWord32, Word32, LayerEPSGCode, SetLayerEPSGCode, "LayerEPSGCode")

class TYClass_RUZA_LayerQuery : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TYClass_RUZA_LayerQuery, TYClass_RUZA_LayerElementarVector)
    QUARVO_ITEMS(TYClass_RUZA_LayerQuery)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    qint32 GetImageIndex() const override { return 210; }
    void TreeViewUI_CreateChildNodes() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // ---- Layer operations ----
    // Checks the query and runs the loader at once.
    void LoadLayerContent(TEGIS_LoadMode ALoadMode) override;
    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    bool BeforeRefresh() override;
    void UpdateSelectedObjectID(qint64 UID) override;
    QString GetObjIDFieldname() const override;

    // ---- Query ----
    TYClass_YQQuery* GetYQQuery() const { return YQQuery(); }
    TY_Quarvo* GetSingleObjectLayouts() const;
    TY_Quarvo* GetMultiObjectLayouts() const;
    // Made once from the first single query with a resolved database; null
    // without database or single query.
    TYClass_QueryParameterInfos* GetQueryParameterInfos();
    QString GetFirstYQVisualField() const;
    // The parameter check of a build (or a refresh).
    bool CheckParams();

    // ---- Objects ----
    // Lets the first shape whose object ID is AINVID flash; the ID is
    // compared, never read as part of a condition.
    bool FlashObject(const QString& AINVID);

    // ---- Run-time ----
    bool ContainsWKTGeometry() const { return FContainsWKTGeometry; }
    // A build waits for its worker.
    bool InBuildProcess() const { return FInBuildProcess; }
    qint32 StatementHash() const { return FStatementHash; }
    // The statement of the last build as the cache files it (display form),
    // empty when no statement ran (a foreign table, a failed check).
    const QString& LastStatement() const { return FLastStatement; }
    TY_Quarvo* PORTAL_MapObjectLink() const { return FMapObjectLink; }
    void SetPORTAL_MapObjectLink(TY_Quarvo* Value) { FMapObjectLink = Value; }
    // A table shown instead of running the query (not owned).
    TYClass_Table* ForeignTable() const { return FForeignTable; }
    void SetForeignTable(TYClass_Table* Value) { FForeignTable = Value; }
    bool UseEPSGRecordValues() const { return FUseEPSGRecordValues; }
    void SetUseEPSGRecordValues(bool Value) { FUseEPSGRecordValues = Value; }
    // The project of the layer: the first six characters of TemplateObjID
    // when it is longer than five, else empty.
    QString ProjectID() const;

    // The geometry join of a location-type query: the type's geometry table
    // joined to the query's one table, its GEOWKT a result field; false
    // (nothing changed) when anything it needs is missing.
    static bool AddGeometryJoin(TYClass_Database& Database, TYClass_YQQuery& Query);
    // Raises 3762, 4875 or 10355 when the single query cannot give map
    // geometry; TestCoordinates: whether coordinates or WKT are needed.
    static void CheckGeometryReference(const TYClass_YQSingleQuery& Query, bool TestCoordinates);

private:
    TYClass_Database* ResolveDatabase() const;
    // The loader's kit layer, WKT flag, statement hash and errors.
    void TakeFromLoader(TEGISLoaderQuery& Loader);

    bool FInBuildProcess = false;
    bool FContainsWKTGeometry = false;
    qint32 FStatementHash = -1;
    QString FLastStatement;
    TY_Quarvo* FMapObjectLink = nullptr;
    TYClass_Table* FForeignTable = nullptr;
    bool FUseEPSGRecordValues = true;
    QuarvoPtr<TYClass_QueryParameterInfos> FQueryParameters;
    mutable qint32 FObjIDFieldIndex = -1;
    std::shared_ptr<bool> FAlive;
};

// The SQL builder of the map's result tables (class 1333).
class TYClass_YQGISQuery : public TYClass_YQQueryHelper {
    QUARVO_CLASS(TYClass_YQGISQuery, TYClass_YQQueryHelper)
public:
    // Called with the final statement (its display form, every value as
    // its literal) before it runs; the handler may clear DoExecute.
    std::function<void(const QString& Statement, bool& DoExecute)> OnBeforeExecuteSQL;
    // Reads the single query's map result into ATable: its structure first
    // (" WHERE 1=2"), then, unless the hook cancelled it, its records. False
    // when the statement cannot be built (no object query, a user SQL,
    // parameters missing); a join raises the internal error.
    bool GetGISResultTable(TYClass_Database* ADataBase, TYClass_YQSingleQuery& AYQSingleQuery,
                           const QString& ProjectID, TYClass_Table& ATable, bool IsDBQuery);

    // The two halves of GetGISResultTable. Prepare checks the query and its
    // parameters (which may ask the user: the user-interface thread) and
    // makes the statement; Read runs it, from any thread (a read of another
    // thread goes through that thread's clone of the connection).
    struct TStatement {
        TYQ_Statement Statement;
        QString SelectFrom;
        QString ResultNames;
        bool DetectDateTimeFields = false;
    };
    bool PrepareGISStatement(TYClass_Database* ADataBase, TYClass_YQSingleQuery& AYQSingleQuery,
                             const QString& ProjectID, bool IsDBQuery, TStatement& Out);
    void ReadGISResult(TYClass_Database* ADataBase, const TYClass_YQSingleQuery& AYQSingleQuery,
                       const TStatement& Statement, bool WithRecords, TYClass_Table& ATable);
};

// The worker of the query layer's loader: reads the result into its own
// table, makes the kit layer with its first style and one feature per record
// (points from the coordinates or the records' own WKT), and keeps what went
// wrong as the error description.
class TEGISLayerLoaderQuery_Simple {
public:
    explicit TEGISLayerLoaderQuery_Simple(IGisMapViewer* AGISView);
    ~TEGISLayerLoaderQuery_Simple();
    TEGISLayerLoaderQuery_Simple(const TEGISLayerLoaderQuery_Simple&) = delete;
    TEGISLayerLoaderQuery_Simple& operator=(const TEGISLayerLoaderQuery_Simple&) = delete;

    // ---- What the layer hands in ----
    void SetSourceQueryCopy(const TYClass_YQQuery& AQuery);
    TYClass_Table* ForeignTable = nullptr;
    bool UseEPSGRecordValues = true;
    TYClass_RUZA_LayerBasic* LayerBasic = nullptr;
    TYClass_Database* SourceDatabase = nullptr;
    QString SourcePrjID;
    qint32 LayerEPSGCode = 0;
    qint32 MapEPSGCode = 0;
    bool WasLoaded = false;
    QString TemplateObjID;
    const IGisMapObjectLink* MapObjectLink = nullptr;
    // Called with the final statement (display form) before it runs; the
    // handler may clear DoExecute.
    std::function<void(const QString& Statement, bool& DoExecute)> OnBeforeExecuteSQL;

    // ---- The steps, in the order a load takes them ----
    // Reads the result into the table (a query, a foreign table, an object
    // group's register records).
    void DoPrepareQuery();
    void ExecuteSingleQuery(TYClass_YQSingleQuery& SQuery, TYClass_Table& ATable);
    // The statement of the first single query with the hook asked, for a
    // load that reads it later (RunPreparedStatement); false when the result
    // comes another way (a foreign table, an object group).
    bool PrepareStatement(bool& DoExecute);
    void RunPreparedStatement();
    void Layer_PrepareCacheLayer(std::unique_ptr<TGisVectorLayer> ALayer);
    void Layer_PrepareNewLayer();
    void Layer_AddInitialLayerStyle();
    void CreateShapesOnLayer();
    // A point made from a record: its attributes follow.
    void OnShapeAdded(TEGISFormatConverter& Converter, const TYClass_Record& Rec, OGRFeature& Shp);
    void AddFieldDataToShape(TEGISFormatConverter& Converter, const TYClass_Record& ARec, OGRFeature& AShape);
    void SetErrorDescription(const EQuarvoError& Error);

    // ---- What the layer takes back ----
    bool HasWKTGeometry() const { return FHasWKTGeometry; }
    TGisVectorLayer* TatukLayer() const { return FTatukLayer.get(); }
    std::unique_ptr<TGisVectorLayer> TakeTatukLayer() { return std::move(FTatukLayer); }
    void DropTatukLayer() { FTatukLayer.reset(); }
    const QString& ErrorDescription() const { return FErrorDescription; }
    void ClearErrorDescription() { FErrorDescription.clear(); }
    // The table the result was read into.
    const TYClass_Table& ResultTable() const { return *FTable; }

private:
    IGisMapViewer* FGISView = nullptr;
    QuarvoPtr<TYClass_YQQuery> FQuery;
    QuarvoPtr<TYClass_Table> FTable;
    std::unique_ptr<TGisVectorLayer> FTatukLayer;
    QString FErrorDescription;
    bool FHasWKTGeometry = false;
    // The result columns of the template's destination fields.
    QString FXField = QStringLiteral("XCOORD");
    QString FYField = QStringLiteral("YCOORD");
    QString FWKTField;
    QString FEPSGField = QStringLiteral("EPSG");
    QString FINVIDField = QStringLiteral("INVID");
    // The statement PrepareStatement made.
    QuarvoPtr<TYClass_YQGISQuery> FGis;
    TYClass_YQGISQuery::TStatement FStatement;
};

// The query layer's loader: asks the map's cache for the statement its
// worker is about to run (a cached layer answers it without running it) and
// reports the finished load.
class TEGISLoaderQuery {
public:
    explicit TEGISLoaderQuery(IGisMapViewer* AGISView);
    ~TEGISLoaderQuery();
    TEGISLoaderQuery(const TEGISLoaderQuery&) = delete;
    TEGISLoaderQuery& operator=(const TEGISLoaderQuery&) = delete;

    // The whole load; ends with OnLoaded.
    void Execute();
    // The load with the features made on the thread pool: the checks, the
    // statement, the cache lookup and the guarded read here (the
    // user-interface thread), the features on a worker of the loader's own
    // table and kit layer, and OnLoaded back on the user-interface thread by
    // a queued call, unless Alive has expired by then (the layer is gone).
    // A failure is the error description, never an exception. False when
    // the load finished here (a cached layer, a foreign table, an object
    // group, a failure).
    static bool ExecuteInBackground(const std::shared_ptr<TEGISLoaderQuery>& Loader,
                                    std::weak_ptr<bool> Alive);

    // The worker, whose settings the layer fills and whose result it takes.
    TEGISLayerLoaderQuery_Simple& LoaderQuery_Simple() { return *FLoaderQuery_Simple; }
    TEGIS_LoadMode LoadType = UseCompleteLoading;
    std::function<void(TEGISLoaderQuery*)> OnLoaded;
    std::function<std::unique_ptr<TGisVectorLayer>(const TMapCacheKey&)> OnRequestCacheLayer;
    // What decides a cache entry beside the statement.
    QString DatabaseIdentity;
    QString RightsKey;

    // The statement seen last and its hash (rotate-xor over UTF-16).
    const QString& SQLStatement() const { return FSQLStatement; }
    qint32 StatementHash() const;
    bool UsedCache() const { return FUsedCache; }

private:
    // The worker's hook: the statement kept, the cache asked.
    void BeforeExecuteSQL(const QString& Statement, bool& DoExecute);
    void Finish();

    std::unique_ptr<TEGISLayerLoaderQuery_Simple> FLoaderQuery_Simple;
    QString FSQLStatement;
    std::unique_ptr<TGisVectorLayer> FCacheLayer;
    bool FUsedCache = false;
};
