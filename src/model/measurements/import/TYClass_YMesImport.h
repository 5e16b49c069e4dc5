// One import job of measurement or general data: where the rows come from,
// which source value stands for which measuring point and which column fills
// which field, and what happens to new, existing and faulty records. Stored
// as "QUARVO-MESIMPORTCFG"; older command files carry the legacy
// configuration (516), which AssignDefinitions takes over.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/units/UnitSystemNodes.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

class TYClass_DBData_Measurements;
class TYClass_DBData_Object;
class TYClass_Database;
class TYClass_MeasurementDataType;
class TYClass_QuarvoObject;
class TYClass_QuarvoObjectsCache;
class TYClass_Record;
class TYClass_TableStructure;
class TYClass_YQQuery;
class TYClass_StringList;
class TYClass_Table;
class TYClass_YMesImportMesPointLink;
class TYClass_YMesImportParameterLink;

enum TYMesImportMode : quint8 {
    YMesImport_Undefined,
    YMesImportMesData_MesData,
    YMesImportMesData_Samples,
    YMesImportGenData_NewObjects,
    YMesImportGenData_UpdateObjects,
};

// Which parts of a stored configuration the import window takes over.
enum TYMesImportLoadConfig : quint8 {
    ymilcfg_DataSource,
    ymilcfg_MesPointLinks,
    ymilcfg_ParameterLinks,
    ymilcfg_Options
};
using TYMesImportLoadConfigs = quint8;
constexpr TYMesImportLoadConfigs YMesImportLoadConfig(TYMesImportLoadConfig AConfig)
{
    return TYMesImportLoadConfigs(1u << AConfig);
}

enum TYMesImportFormat : quint8 { ymipfo_sdm, ymipfo_ldm, ymipfo_octoware };
enum TYMesImportRecordSearchBy : quint8 { ymirsb_SmpDate, ymirsb_SmpName, ymirsb_SmpID };
enum TYMesImportRecordUpdateType : quint8 { ymirup_Replace, ymirup_Extend, ymirup_Ignore };

// ---- Date formats ----------------------------------------------------------------------------

// "DD/MM/YYYY" with the separator of the locale: the first "/", "." or "-"
// of its short date format, else "/" (the C locale has none).
QString YMesImportDefaultDateFormat(const QLocale& ALocale = QLocale());
// The stored pattern (D, M, Y, h, n for minutes, s; any case; quoted texts
// kept) as a pattern of QDate/QDateTime.
QString YMesImportDateFormatToQt(const QString& APattern);

// ---- Data source ----------------------------------------------------------------------------

#define TYClass_YMesImportDataSourceLDM_ITEMS(X)                                                             \
    X(CHILD, 1, TYClass_StringList, GroupFieldList, "GroupFields")                                           \
    X(VALUE, 2, TY_PropertyString, String, ParameterField, SetParameterField, "ParameterField")              \
    X(VALUE, 3, TY_PropertyString, String, ValueField, SetValueField, "ValueField")

// The columns of a list-format source.
class TYClass_YMesImportDataSourceLDM : public TY_Quarvo, public IQuarvoImportDataSourceLDM {
    QUARVO_CLASS(TYClass_YMesImportDataSourceLDM, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportDataSourceLDM)
    void InitProperties() override;
    QStringList GroupFields() const override;
    QString ParameterNameField() const override { return ParameterField(); }
};

#define TYClass_YMesImportDataSource_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, TableName, SetTableName, "TableName")                             \
    X(VALUE, 2, TY_PropertyByte, Boolean, FirstLineHeader, SetFirstLineHeader, "FirstLineHeader")            \
    X(VALUE, 3, TY_PropertyString, String, DateFormat, SetDateFormat, "DateFormat")                          \
    X(ENUM, 4, TY_PropertyByte, TYMesImportFormat, ImportFormat, SetImportFormat, "ImportFormat")            \
    X(CHILD, 5, TYClass_YMesImportDataSourceLDM, OptionsLDM, "OptionsLDM")

class TYClass_YMesImportDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportDataSource)
    void InitProperties() override;
};

// ---- Options ----------------------------------------------------------------------------------

// Ident 1 is not used.
#define TYClass_YMesImportOptionsValidation_ITEMS(X)                                                         \
    X(VALUE, 2, TY_PropertyByte, Boolean, CutText, SetCutText, "CutText")                                    \
    X(VALUE, 3, TY_PropertyByte, Boolean, IgnorePlausibilityErrors, SetIgnorePlausibilityErrors,             \
      "IgnorePlausibilityErrors")                                                                            \
    X(VALUE, 4, TY_PropertyByte, Boolean, UseAutoDate, SetUseAutoDate, "UseAutoDate")                        \
    X(VALUE, 5, TY_PropertyDateTime, TDateTime, AutoDate, SetAutoDate, "AutoDate")                           \
    X(VALUE, 6, TY_PropertyByte, Boolean, UseAutoName, SetUseAutoName, "UseAutoName")                        \
    X(VALUE, 7, TY_PropertyString, String, AutoName, SetAutoName, "AutoName")                                \
    X(VALUE, 8, TY_PropertyByte, Boolean, DetailProtocol, SetDetailProtocol, "DetailProtocol")               \
    X(VALUE, 9, TY_PropertyByte, Boolean, CalcRecordChanges, SetCalcRecordChanges, "CalcRecordChanges")

class TYClass_YMesImportOptionsValidation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportOptionsValidation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportOptionsValidation)
    // AutoDate: the moment of creation.
    void InitProperties() override;
    // Whether the change protocol may be chosen; not stored.
    bool CalcRecordChangesEnabled = false;
    // Called with the frame as sender after every change a frame wrote into
    // the options (the import window rebuilds its preview); not stored.
    std::function<void(QObject* Sender)> OnOptionsValidationChanged;
};

#define TYClass_YMesImportOptionsRecords_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, AddRecords, SetAddRecords, "AddRecords")                           \
    X(VALUE, 2, TY_PropertyByte, Boolean, UpdateRecords, SetUpdateRecords, "UpdateRecords")                  \
    X(ENUM, 3, TY_PropertyByte, TYMesImportRecordSearchBy, SearchBy, SetSearchBy, "SearchBy")                \
    X(ENUM, 4, TY_PropertyByte, TYMesImportRecordUpdateType, UpdateType, SetUpdateType, "UpdateType")

class TYClass_YMesImportOptionsRecords : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportOptionsRecords, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportOptionsRecords)
    void InitProperties() override;
};

#define TYClass_YMesImportOptions_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_YMesImportOptionsValidation, Validation, "Validation")                               \
    X(CHILD, 2, TYClass_YMesImportOptionsRecords, Records, "Records")

class TYClass_YMesImportOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YMesImportOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImportOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 374; }
};

// ---- Search index ------------------------------------------------------------------------------

#define TYClass_StringSearchID_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, SearchString, SetSearchString, "SearchString")                    \
    X(VALUE, 2, TY_PropertyInt32, Int32, StringID, SetStringID, "StringID")

class TYClass_StringSearchID : public TY_Quarvo {
    QUARVO_CLASS(TYClass_StringSearchID, TY_Quarvo)
    QUARVO_ITEMS(TYClass_StringSearchID)
    void InitProperties() override;
    TY_Variant GetSortValue() const override { return TY_Variant(SearchString()); }
};

#define TYClass_StringSearchIDs_ITEMS(X) X(COLLECTION, TYClass_StringSearchID, "Entries")

// Sorted by SearchString in ordinal UTF-16 order, case-sensitive: the one
// comparator of the sorting and of the bisection.
class TYClass_StringSearchIDs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_StringSearchIDs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_StringSearchIDs)
    void InitProperties() override;
    // Sorted again after every load.
    void AfterCreateOrLoad() override;
    TYClass_StringSearchID* Entry(int Index) const;
    // Appended unsorted: the caller sorts once after adding.
    void AddStringID(const QString& ASearchString, qint32 AID);
    // Stable, so that equal texts keep the order they were added in.
    void SortEntries();
    // The ID of the first entry with that text, or -1.
    qint32 FindStringID(const QString& ASearchString) const;
    // The ID of the entry before or after the one found; -1 when there is
    // none or the text is not found.
    qint32 FindPrevID(const QString& ASearchString) const;
    qint32 FindNextID(const QString& ASearchString) const;

private:
    // The index of the first entry with that text, or -1.
    int FindIndex(const QString& ASearchString) const;
};

// ---- Legacy configuration of command files --------------------------------------------------

enum TIV_upMode : quint8 {
    IV_upExistChange,
    IV_upExistComplete,
    IV_upExistIgnore,
    IV_upNewIgnore,
    IV_upImportParams
};

#define TYClass_MesImportParam_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, SourceField, SetSourceField, "SourceField")                       \
    X(VALUE, 2, TY_PropertyString, String, DestField, SetDestField, "DestField")                             \
    X(VALUE, 3, TY_PropertyReal, Real, Factor, SetFactor, "Factor")                                          \
    X(VALUE, 4, TY_PropertyString, String, Command, SetCommand, "Command")

class TYClass_MesImportParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImportParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImportParam)
    void InitProperties() override;
};

#define TYClass_MesImportParams_ITEMS(X) X(COLLECTION, TYClass_MesImportParam, "Params")

class TYClass_MesImportParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImportParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImportParams)
    void InitProperties() override;
};

#define TYClass_MesImportInvid_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, InvId, SetInvId, "InvId")                                         \
    X(VALUE, 2, TY_PropertyString, String, Value, SetValue, "Value")

class TYClass_MesImportInvid : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImportInvid, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImportInvid)
    void InitProperties() override;
};

#define TYClass_MesImportInvidlist_ITEMS(X) X(COLLECTION, TYClass_MesImportInvid, "Invids")

class TYClass_MesImportInvidlist : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImportInvidlist, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImportInvidlist)
    void InitProperties() override;
};

#define TYClass_MesImportInvids_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, SourceField, SetSourceField, "SourceField")                       \
    X(CHILD, 2, TYClass_MesImportInvidlist, MesImportInvidList, "MesImportInvidList")

class TYClass_MesImportInvids : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImportInvids, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImportInvids)
    void InitProperties() override;
};

#define TYClass_MesImportOptions_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Boolean, DoUpdate, SetDoUpdate, "DoUpdate")                                 \
    X(ENUM, 2, TY_PropertyByte, TIV_upMode, RecordHandlingType, SetRecordHandlingType, "RecordHandlingType") \
    X(VALUE, 3, TY_PropertyByte, Boolean, RecordHandlingIgnore, SetRecordHandlingIgnore,                     \
      "RecordHandlingIgnore")                                                                                \
    X(VALUE, 4, TY_PropertyString, String, HeadLine, SetHeadLine, "HeadLine")                                \
    X(VALUE, 5, TY_PropertyByte, Boolean, SearchDateTime, SetSearchDateTime, "SearchDateTime")               \
    X(VALUE, 6, TY_PropertyByte, Boolean, SearchSmpName, SetSearchSmpName, "SearchSmpName")

class TYClass_MesImportOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImportOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImportOptions)
    void InitProperties() override;
};

// MesImportParamExt is carried, not used by the import.
#define TYClass_MesImport_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_MesImportOptions, MesImportOptions, "MesImportOptions")                              \
    X(CHILD, 2, TYClass_MesImportParams, MesImportParams, "MesImportParams")                                 \
    X(CHILD, 3, TYClass_MesImportInvids, MesImportInvids, "MesImportInvids")                                 \
    X(CHILD, 4, TYClass_MesImportParams, MesImportParamExt, "MesImportParamExt")

class TYClass_MesImport : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MesImport, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MesImport)
    void InitProperties() override;
};

// ---- The run --------------------------------------------------------------------------------

// Where the values of one source column go: the field of the import table
// (-1 when the column is not linked or its target is missing) and the
// conversion of its link (none: the value as read).
struct TYMesImportDestinationInfo {
    int FieldIndex = -1;
    std::unique_ptr<TAffineConstant> Converter;
};

// The indexes of the record fields of an import table (-1 when absent).
struct TYMesImportFieldIndexes {
    int INVID = -1;
    int INVIDMI = -1;
    int INVTYPE = -1;
    int SMPID = -1;
    int PARSMPID = -1;
    int SMPNAME = -1;
    int SMPDATE = -1;
    int SMPTIME = -1;
    int INVZBEG = -1;
    int INVZEND = -1;
    int INVNAME = -1;
};

// What one build and execution of a job hold: never stored, made anew for
// every build, freed with the job.
struct TYMesImportRun {
    TYMesImportRun();
    ~TYMesImportRun();
    TYMesImportRun(const TYMesImportRun&) = delete;
    TYMesImportRun& operator=(const TYMesImportRun&) = delete;

    // A new build: counters, import table (empty, with its own structure),
    // source rows, destinations, refusals and search index start afresh;
    // the loaded records and cached objects stay until the execution ends.
    void StartBuild(TYClass_Database* ADatabase);

    // The database of the build (not owned).
    TYClass_Database* Database = nullptr;
    // The measurement data access: the records of the data types loaded for
    // the search of existing records (they live until the execution ends)
    // and the callbacks of formulas and the change protocol.
    QuarvoPtr<TYClass_DBData_Measurements> MesData;
    // The objects that formulas and samples need, cleared after execution.
    QuarvoPtr<TYClass_QuarvoObjectsCache> ObjectsCache;
    // The cache's loader when the program installed none.
    QuarvoPtr<TYClass_DBData_Object> ObjectAccess;
    // Per source column.
    std::vector<TYMesImportDestinationInfo> Destinations;
    // Per import record the row of the source table it came from.
    QList<int> SourceRows;
    TYMesImportFieldIndexes Fields;
    // General data: one record per object of the query result, with the
    // project ID in value slot 4711 and the location ID in 4712.
    QuarvoPtr<TYClass_Table> QueryContent;
    // Per INVID the object type, read once (the measuring-point link's
    // cache of the formulas).
    QHash<QString, QString> ObjectTypeOfINVID;
    // Why a row's measuring point was refused, by INVID.
    QHash<QString, QString> RefusedINVIDs;

    // The import table; its records carry a TYClass_YMesImportRecordInfo each.
    QuarvoPtr<TYClass_Table> ImportData;
    QStringList ImportProtocol;
    qint32 CountNewRecords = 0;
    qint32 CountUpdateRecords = 0;
    qint32 CountKeepRecords = 0;
    qint32 CountNoImportRecords = 0;
    QuarvoPtr<TYClass_StringSearchIDs> SearchIDs;
};

// ---- The job ---------------------------------------------------------------------------------

#define TYClass_YMesImport_ITEMS(X)                                                                          \
    X(CHILD, 1, TYClass_YMesImportDataSource, DataSource, "DataSource")                                      \
    X(CHILD, 2, TYClass_YMesImportMesPointLink, MesPointLink, "MesPointLink")                                \
    X(CHILD, 3, TYClass_YMesImportParameterLink, ParameterLink, "ParameterLink")                             \
    X(CHILD, 4, TYClass_YMesImportOptions, Options, "Options")                                               \
    X(VALUE, 5, TY_PropertyString, String, DestinationMesPoint, SetDestinationMesPoint, "DestinationMesPoint")

class TYClass_YMesImport : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_YMesImport, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YMesImport)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 70; }
    // "QUARVO-MESIMPORTCFG" 1.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    // The caption resource of the mode: 6125 samples, 4143 new general data,
    // 4034 general-data update, else 7125.
    quint16 MethodCaptionID() const;
    // Takes over a legacy configuration: record options, parameter links
    // (factor with 12 significant digits and "."), measuring-point links.
    void AssignDefinitions(const TYClass_MesImport* AImport);
    // Fills the job from the ini-style parameter text of the automatic import
    // ([Params], [DataSource], [MesPointLink], [ParameterLink],
    // [ImportOptions]). Never raises for the text: every problem is a line
    // appended to AErrorMessages (an unchanged count means success).
    // Without ADatabase the database named in the text is opened; when that
    // fails its message lines come last first and AResultCode becomes 6 (the
    // automatic import's exit status), else it is 0. The password of the
    // text serves the opening only: it is cleared afterwards and taken out
    // of every line. A command file is accepted only with a root of class
    // 516 and its known children, else 1629 with its name.
    void InitializeFromParams(TY_Quarvo*& ADatabase, const QString& AParams, QStringList& AErrorMessages,
                              qint32& AResultCode);

    // The state of the current build (made on first use).
    TYMesImportRun& Run() const;
    // A new run for the next build: the previous one is freed.
    void NewRun();
    // Adds the state columns MIMPRECWRISTATE, MIMPRECVALSTATE and
    // MIMPRECUPDSTATE (text, 5) to the import table when missing, fills them
    // for every record and counts the four kinds of records.
    void FillStateColumns();
    // The head of the protocol: the mode's caption and ADateTime (in the
    // user's format), the four counts, then "Records".
    void ProtocolHead(double ADateTime);
    // The lines of the record ARecordNumber (from 1) of the import table,
    // with the first (at most eleven) values of ASourceRecord.
    void ProtocolRecord(int ARecordNumber, const TYClass_Record& AImportRecord,
                        const TYClass_Record* ASourceRecord, int ASourceColumns);
    // The head and the lines of every import record, without executing.
    void ProtocolPreview(const TYClass_Table* ASourceTable, double ADateTime);

    // ---- Building and executing (TYClass_YMesImport_Build.cpp) ----
    // Builds the import table of the data type named by the parameter link
    // from the source rows: nothing raised for missing links, the states
    // tell; a missing data type, link column or source table leaves an
    // empty import table.
    void BuildDataTypeImportData(TYClass_Database* ADatabase, const TYClass_Table* ASourceTable);
    // Writes the records marked for import, all in one unit of work of the
    // database: a database error rolls everything back and raises, a
    // cancel rolls back too and returns false (the protocol then ends with
    // 8955 and 10431).
    bool ExecuteDataTypeImportData(const TYClass_Table* ASourceTable);
    // Copies the measurements of the source object (the location and its
    // measuring points) into the destination database, with the INVIDs
    // moved to the destination object; one unit of work per data type. The
    // records are added or updated by the job's record options.
    void AddDataToArchive(TYClass_Database& ASourceDatabase, TYClass_Database& ADestinationDatabase,
                          TYClass_QuarvoObject& ADestinationObject, TYClass_QuarvoObject& ASourceObject);
    // ---- General data (TYClass_YMesImport_GeneralData.cpp) ----
    // The parameter link's DataObjectTypeDesc names the object type. Fills
    // QueryContent once with the general data of the query's objects of
    // that type (not the read-only ones): the project ID in value slot 4711,
    // the location ID in 4712.
    void CheckBuildQueryContent(TYClass_Database& ADatabase, const TYClass_YQQuery& AQuery);
    // Links proposed for the first 20 source rows: the first object whose
    // GenDataField equals the row's link value exactly and is not linked
    // yet, else a link without object.
    void BuildObjectTypeLinkPreview(const TYClass_Table* ASourceTable);
    // A non-empty link value occurs twice (compared exactly).
    bool HasDuplicateObjectTypeLinkItems(const TYClass_Table* ASourceTable) const;
    // New objects (YMesImportGenData_NewObjects) or the objects of the query
    // content matched exactly by their link value (..._UpdateObjects).
    void BuildObjectTypeImportData(TYClass_Database* ADatabase, const TYClass_Table* ASourceTable);
    // Adds the new objects (to AResultGroup when given) and saves the
    // updated ones, all in one unit of work; false when cancelled (nothing
    // is kept then).
    bool ExecuteObjectTypeImportData(const TYClass_Table* ASourceTable, TYClass_YQQuery* AResultGroup);

    // Sample mode: the grid fields of the object type's sample table that
    // are not read-only, with "#" in front, become SupportedSmpFields. The
    // caller sets SampleTableStructure first.
    void PrepareSampleDataStructure(TYClass_Database& ADatabase, const QString& AObjectTypeDesc);

    // The current date and time of the build (AutoDate aside); the system
    // clock when empty.
    std::function<QDateTime()> Clock;
    QDateTime Now() const { return Clock ? Clock() : QDateTime::currentDateTime(); }
    // Called per source row (from 1) with the row count.
    std::function<void(int, int)> OnPreviewProgress;
    // Sample mode: the structure of the sample table and the "#" fields the
    // import may fill.
    QuarvoPtr<TYClass_TableStructure> SampleTableStructure;
    QStringList SupportedSmpFields;
    // General data: the project of new objects; empty without projects.
    QString CurrentProjectID;
    // Whether new objects must be given a project: a database that numbers
    // its locations per project (no "UniqueLocationID") and holds projects
    // has no database-wide free ID, and its register's INVIDs begin with
    // project IDs that are no numbers.
    static bool NewObjectsNeedAProject(TYClass_Database& ADatabase);

    // Run-time state of a configuration, never stored.
    TYMesImportMode ImportMode = YMesImport_Undefined;
    TYMesImportLoadConfigs LoadConfigs =
        YMesImportLoadConfig(ymilcfg_DataSource) | YMesImportLoadConfig(ymilcfg_MesPointLinks) |
        YMesImportLoadConfig(ymilcfg_ParameterLinks) | YMesImportLoadConfig(ymilcfg_Options);
    QString ParamsImportFile;
    QString ParamsImportTable;
    QString ParamsImpRepFile;
    bool ParamsFirstLineHeader = false;
    qint32 PARSMPID = 0;

private:
    mutable std::unique_ptr<TYMesImportRun> FRun;
};
