// The one cache of layer queries: finds the layer-query files (".YLQ") in the
// search folders, loads each file once, keeps the per-object-type syntax
// classes ("<descriptor>.YLS" of the system library folder) and answers the
// lists the editors and selection controls show. File names compare
// ignoring case; of two files whose names differ only in case, the first in
// sorted order counts.
#pragma once

#include "core/Quarvo_Collections.h"
#include "core/legacy/SV_QTC.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QStringList>
#include <memory>

class TYClass_ObjectTypeDefinitions;

class TSVQ_LayerQueries {
public:
    // The system folder (the query definition folder) and the system library
    // folder; the registry's folders follow the system folder.
    TSVQ_LayerQueries(const QString& SystemFolder, const QString& SyslibFolder);
    // With the folders of the installed configuration.
    static std::unique_ptr<TSVQ_LayerQueries> CreateFromConfig();
    TSVQ_LayerQueries(const TSVQ_LayerQueries&) = delete;
    TSVQ_LayerQueries& operator=(const TSVQ_LayerQueries&) = delete;

    QString SearchFolders;
    QStringList FileNames;
    // Owning: the loaded layer queries and syntax classes.
    TQuarvoObjectCollectionBase<TYClass_SVQ_LayerQuery> Queries;

    QString GetSystemFolder() const { return FSystemFolder; }
    // Collects "*.YLQ" of every search folder anew into FileNames (sorted,
    // no sub-folders); a folder that cannot be read raises 4401.
    void GetFileNames();
    void GetLayerQueries() { GetFileNames(); }
    TYClass_SVQ_LayerQuery* GetLayerQuery(const QString& FileName) const;
    // The cached query, else the file loaded and cached; a load that fails
    // raises the loader's error and caches nothing.
    TYClass_SVQ_LayerQuery* LoadLayerQuery(const QString& FileName);
    TYClass_SVQ_LayerQuery* LoadLayerQueryIgnExc(const QString& FileName);
    void UnLoadLayerQuery(TYClass_SVQ_LayerQuery* Query);
    // The syntax class of every type that allows creating objects; a missing
    // or unreadable file is skipped.
    void LoadSyntaxClasses(const TYClass_ObjectTypeDefinitions& Definitions);
    TYClass_SVQ_LayerQuery* GetSyntaxClass(const QString& ObjectTypeDesc) const;
    int GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTableDesc) const;
    // "name [position]" per file.
    void GetLayerQueriesList(QStringList& List);
    // The operations of the file the selection text names by "[position]".
    void GetOperations(const QString& Selection, TSVQ_Operation Kind, QStringList& List,
                       TSVQ_CalculationBasis CalcFilter);
    QString GetIndexFileName(const QString& Selection);
    // The folders joined as the search folders; those other than the system
    // folder are stored in the registry.
    void SetSearchPath(const QStringList& Folders);
    void AddSearchPath(const QString& Folder);

    // ---- Entry points of the editors, the preview and the macros ----
    // The name of the first layer class of the object type's syntax class
    // that holds for the record; empty without syntax class or class.
    QString SVQMain_CheckSchichtSyntaxGLS(const TQuarvoObjectLayerQueryInfo& Info,
                                          const TYClass_Table& LayerTable, const TYClass_Record& Record);
    // The classes and clauses found on one layer and its sub-layers.
    bool SVQMain_LayerQueryPreview(const QString& FileName, int ClassificationID,
                                   const TQuarvoObjectLayerQueryInfo& Info, const TYClass_Table& LayerTable,
                                   const TYClass_Record& Record, QString& SignTable, TLayerSign& Sign,
                                   QStringList& Result);
    // Kind 5: the mean geothermal value of the record's layer parts.
    QString SVQMain_LOCVAR_Macro(const QString& FileName, int Kind, int OperationID,
                                 const TQuarvoObjectLayerQueryInfo& Info, const TYClass_Table& LayerTable,
                                 const TYClass_Record& Record);

    // The legend of the geothermic operation as the in-memory dictionary of
    // that descriptor: one code per legend item, named by its position, with
    // the item's sign. The operation, or null when the query or the
    // operation is missing.
    TYClass_SVQ_Geothermic* GeothermicLegendToDictionary(const QString& FileName, const QString& Descriptor,
                                                         int GeothermicID);

private:
    QString FSystemFolder;
    QString FSyslibFolder;
};

// The global cache, made from the configuration's folders once the object
// types are loaded (an older one is freed first), with the syntax classes
// of those definitions when given; it lives until the shut-down frees it.
TSVQ_LayerQueries* CreateQuarvoLayerQueries(const TYClass_ObjectTypeDefinitions* Definitions);
void FreeQuarvoLayerQueries();
// Null while there is none.
TSVQ_LayerQueries* QuarvoLayerQueries();

// Whether a layer-query file may be changed: always in system edit mode,
// else only when its folder is not the system folder. The folders compare
// as canonical paths and case-sensitively: "QueryDef" beside "QUERYDEF" is
// another folder here, and a link to the system folder is the system folder.
bool LayerQueryFileEditable(const QString& FileName, const QString& SystemFolder, bool SystemEdit);

// The registry key and section of the search folders.
inline constexpr QStringView LayerQuerySearchPathKey = u"ChildWindows\\YLQEDIT";
inline constexpr QStringView LayerQuerySearchPathSection = u"SearchPath";
