/*
 * Finds and deletes the stored results of a generator by following parent GUIDs in one table. The
 * same query serves both levels: called with the generator's GUID it gives the analysis results,
 * and called with one of their GUIDs the parts below. Deletion goes through the object access, one
 * object at a time.
 */
#include "geotech/kernel/TQuarvoAnalysisResults.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/access/TY_DBData_Object.h"

QList<TAnalysisResultRow> ReadAnalysisResultRows(TYClass_Database& Database, const QString& ProjectID,
                                                 const QString& ParentGUID)
{
    QList<TAnalysisResultRow> rows;
    TYDOBASDatabase* link = Database.YDODatabase();
    // Without the check for an empty GUID the query could match objects that have no parent at
    // all.
    if (!link || ParentGUID.isEmpty()) return rows;
    const QString table = link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Y1GROOPT"));
    if (!link->TableInDBExists(table)) return rows;
    QuarvoPtr<TYClass_Table> read = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The column order matters: the loop below reads LOCID as value 0 and OBJECTGUID as value 1.
    link->ReadTableContent(
        QStringLiteral(
            "SELECT LOCID, OBJECTGUID FROM %1 WHERE PRJ_ID = :PRJ AND PARENTGUID = :GUID ORDER BY LOCID")
            .arg(table),
        {{QStringLiteral("PRJ"), ProjectID}, {QStringLiteral("GUID"), ParentGUID}}, *read,
        ReadTableContentOption(rtcoo_ExpandStructure));
    for (int i = 0; i < read->GetRecordCount(); ++i)
        rows.append({read->GetRecord(i)->GetValueInt(0), read->GetRecord(i)->GetValue(1)});
    return rows;
}

bool HasAnalysisResults(TYClass_Database& Database, const QString& ProjectID, const QString& GeneratorGUID)
{
    return !ReadAnalysisResultRows(Database, ProjectID, GeneratorGUID).isEmpty();
}

int DeleteAnalysisResults(TYClass_Database& Database, TYClass_DBData_Object& Access, const QString& ProjectID,
                          const QString& GeneratorGUID, const std::function<void(const QString&)>& Progress)
{
    int deleted = 0;
    // The rows are a finished list in memory, so deleting while walking it does not disturb the
    // reading. Two results with two parts and one part give 5.
    for (const TAnalysisResultRow& result : ReadAnalysisResultRows(Database, ProjectID, GeneratorGUID)) {
        if (Progress) Progress(result.ObjectGUID);
        // A result without a GUID of its own has nothing below it.
        if (!result.ObjectGUID.isEmpty())
            for (const TAnalysisResultRow& part :
                 ReadAnalysisResultRows(Database, ProjectID, result.ObjectGUID)) {
                // Parts go before their result, so a break in between leaves the result in place
                // and a repeated call can still find the remaining parts through it.
                Access.OBJECT_Delete(Database, ProjectID, part.LocID, 0);
                ++deleted;
            }
        Access.OBJECT_Delete(Database, ProjectID, result.LocID, 0);
        ++deleted;
    }
    return deleted;
}
