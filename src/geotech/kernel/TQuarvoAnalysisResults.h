// The stored results of an analysis execution: the analysis results whose
// "PARENTGUID" is the generator's GUID, and below each the ground-model and
// action results whose "PARENTGUID" is the analysis result's GUID. Every
// query is bound and limited to the generator's project: a project copied
// with its class data holds the same GUIDs, and its results are not this
// project's to count or delete.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class TYClass_Database;
class TYClass_DBData_Object;

struct TAnalysisResultRow {
    qint32 LocID = 0;
    QString ObjectGUID;
};

// The objects of the project whose "PARENTGUID" is ParentGUID (none when
// the table is missing; the object types of analysis results have the
// column), by LOCID.
QList<TAnalysisResultRow> ReadAnalysisResultRows(TYClass_Database& Database, const QString& ProjectID,
                                                 const QString& ParentGUID);
bool HasAnalysisResults(TYClass_Database& Database, const QString& ProjectID, const QString& GeneratorGUID);
// Deletes every analysis result of the generator with the results below
// it, each through the object access; Progress gets each analysis result's
// GUID. Returns the number of objects deleted.
int DeleteAnalysisResults(TYClass_Database& Database, TYClass_DBData_Object& Access, const QString& ProjectID,
                          const QString& GeneratorGUID,
                          const std::function<void(const QString&)>& Progress = {});
