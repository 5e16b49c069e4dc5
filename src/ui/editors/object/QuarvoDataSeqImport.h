// Data-sequence files into objects: each file a new object of a type,
// collected in a result group, or the sequences of a query's objects whose
// link field names the file. Runs without a window (the method window of
// the import only gathers the choice).
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>

#include <functional>

class TYClass_DataSeqImportFilter;
class TYClass_Database;
class TYClass_YQQuery;

// The name of the object a file becomes: the file name without folder and
// extension, its first 40 characters.
QString DataSeqImportObjectName(const QString& Path);
// The first of the files whose name without folder and extension is the
// content (ignoring case), taken out of the list; empty when none is.
QString TakeDataSeqImportFile(QStringList& Files, const QString& Content);
// The protocol of a link run: the found objects, the objects without a
// file, and the names (without folder) of the files left over.
QStringList DataSeqImportProtocol(const QStringList& Found, const QStringList& NotFound,
                                  const QStringList& Remaining);
// The folder's files for the mask ("*.*" or "*.PID", the letter case
// ignored), sorted, without sub-folders.
QStringList DataSeqImportFolderFiles(const QString& Folder, const QString& Mask);
// A filter's reduction as the run uses it: at least 1.
int DataSeqImportReduction(int Reduction);
// The filter made ready for a run with the reduction chosen: the ROST filter
// first gets a base line of 0.5 that EditBaseLine may change; false (no run)
// when EditBaseLine is cancelled.
bool PrepareDataSeqImportFilter(TYClass_DataSeqImportFilter& Filter, int Reduction,
                                const std::function<bool(double&)>& EditBaseLine);

class TYClass_QueryMethod_ImportDataSequences : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QueryMethod_ImportDataSequences, TY_Quarvo)
public:
    // Each file a new object of the type in the project (a database with
    // unique IDs gives one free ID as the project), with the file's
    // sequences, added to the group when there is one. A failed file raises
    // its error; the objects before it stay (Imported counts them).
    void ExecuteImportNewObjects(TYClass_Database& Database, TYClass_YQQuery* ResultGroup,
                                 TYClass_DataSeqImportFilter& Filter, const QString& ObjectTypeDesc,
                                 const QString& ProjectID, const QStringList& Files);
    // Each object of the executed query takes the first remaining file named
    // by its link field; with a filter the file is imported and the object
    // saved, without one (a check) only the general data are read.
    void ExecuteUpdateObjects(TYClass_Database& Database, TYClass_YQQuery& Query, const QString& LinkField,
                              QStringList& Protocol, TYClass_DataSeqImportFilter* Filter,
                              const QStringList& Files);

    // The objects added or updated by the last run.
    int Imported = 0;
};
