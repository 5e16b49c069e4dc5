/*
 * Finds, reports and repairs data sequences registered more than once, looks up the registry items
 * of objects, and answers which measuring points an object has. The check and the repair share one
 * search, so what is reported is also what gets repaired. The repair copies a file database first
 * and then changes all rows in one unit of work. The INFO methods work on the measurement details
 * held by the object registry, which are filled from the INVIDs of the measurement register at
 * first use.
 */
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// One data sequence registered more than once for one object.
struct TDuplicateSequence {
    QString Table;  // the physical register table
    bool HasBlobs = false;
    QString ProjectID;
    qint32 LocationID = 0;
    qint32 SNDID = 0;
};

// Groups each register table (type 10) by project, object and SNDID and keeps the groups of more
// than one row. Three rows with the same three values give one finding, not two. Without
// definitions or a link the result is empty, which the callers take as no duplicates.
std::vector<TDuplicateSequence> FindDuplicateSequences(TYClass_Database& Database)
{
    std::vector<TDuplicateSequence> result;
    auto* definitions = ObjectTypeDefinitionsOf(Database);
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!definitions || !link) return result;
    QSet<QString> seen;
    for (int i = 0; i < definitions->CoreStructures()->Count(); ++i) {
        const auto* s = QuarvoCast<TYClass_TableStructure>(definitions->CoreStructures()->AtQuarvo(i));
        if (!s || s->GetDescription()->Tab_Type() != 10) continue;
        const QString table =
            link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + s->StructureDescriptor());
        // Several structures may lead to the same physical table. The set of upper-case names
        // keeps its duplicates from being listed, and later repaired, twice.
        if (seen.contains(table.toUpper()) || !link->TableInDBExists(table)) continue;
        seen.insert(table.toUpper());
        QuarvoPtr<TYClass_Table> groups = TY_Quarvo::CreateRoot<TYClass_Table>();
        link->ReadUnstructuredTableData(
            QStringLiteral("SELECT PRJ_ID, LOCID, SNDID, COUNT(*) AS CNT FROM ") + table +
                QStringLiteral(" GROUP BY PRJ_ID, LOCID, SNDID HAVING COUNT(*) > 1"),
            *groups, 0);
        // A main table counts as holding SNDDATA even when its field definitions do not name the
        // column.
        const bool blobs = s->GetFieldDefs()->FindFieldIndex(QStringLiteral("SNDDATA")) >= 0 ||
                           s->GetDescription()->IsMainTab();
        for (int r = 0; r < groups->GetRecordCount(); ++r) {
            const TYClass_Record* row = groups->GetRecord(r);
            result.push_back({table, blobs, row->GetValue(0), row->GetValueInt(1), row->GetValueInt(2)});
        }
    }
    return result;
}

QStringList DuplicateLines(const std::vector<TDuplicateSequence>& ADuplicates)
{
    QStringList lines;
    for (const TDuplicateSequence& d : ADuplicates)
        lines.append(
            QStringLiteral("%1: %2 / %3, SNDID %4").arg(d.Table, d.ProjectID).arg(d.LocationID).arg(d.SNDID));
    return lines;
}

// The report's list: project, object and data sequence of each finding, one
// triple after the other, in the order found (by project and object).
QStringList DuplicateTriples(std::vector<TDuplicateSequence> ADuplicates)
{
    // The report groups consecutive findings of one project and object, and
    // the findings come table by table: sorted first.
    std::stable_sort(ADuplicates.begin(), ADuplicates.end(),
                     [](const TDuplicateSequence& A, const TDuplicateSequence& B) {
                         // Project IDs are compared without regard to case, object numbers and
                         // SNDIDs as numbers, so object 9 comes before 10. Findings equal in all
                         // three keep the order of their tables.
                         if (const int c = A.ProjectID.compare(B.ProjectID, Qt::CaseInsensitive); c != 0)
                             return c < 0;
                         if (A.LocationID != B.LocationID) return A.LocationID < B.LocationID;
                         return A.SNDID < B.SNDID;
                     });
    QStringList triples;
    for (const TDuplicateSequence& d : ADuplicates)
        triples << d.ProjectID << QString::number(d.LocationID) << QString::number(d.SNDID);
    return triples;
}

// The repair deletes rows: a database kept in a file (SQLite, an embedded
// Firebird file) is copied beside itself first, to the first free name
// "<file>.bak", "<file>.1.bak", ...; a copy that fails stops the repair.
// SQLite writes its copy itself (VACUUM INTO), so a journal not yet merged
// into the file is in it too.
QString BackupDatabaseFile(TYDOBASDatabase& Link)
{
    // An empty result means that no copy was made, because the provider is another one or no file
    // exists under the name. The repair goes on in that case.
    const TYDO_ProviderType provider = Link.GetProviderType();
    if (provider != ProviderType_SQLite && provider != ProviderType_Firebird) return {};
    const QString file = Link.DesktopDBFileName();
    if (file.isEmpty() || !QFileInfo::exists(file)) return {};
    QString target = file + QStringLiteral(".bak");
    // An earlier backup is not overwritten. Both ways of copying need a free name anyway: VACUUM
    // INTO refuses a target with content, and QFile::copy one that exists.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = file + QLatin1Char('.') + QString::number(n) + QStringLiteral(".bak");
    bool copied = false;
    if (provider == ProviderType_SQLite) {
        Link.ExecuteSQL(QStringLiteral("VACUUM INTO :TARGET"), {{QStringLiteral("TARGET"), target}});
        copied = QFileInfo::exists(target);
    } else {
        copied = QFile::copy(file, target);
    }
    if (!copied) throw EQuarvoError::CreateResFmt(1044, {target});
    return target;
}

}  // namespace

QuarvoPtr<TY_Quarvo> TQuarvoObjectDatabaseServices::CreateObjectRegistry(TYClass_Database&)
{
    return TY_Quarvo::CreateRuntime<TYClass_ObjectRegistry>();
}

// Returns true only when nothing is found. With a UI handler installed it hands over the findings
// and returns false; without one it throws an error that carries a line for each finding.
bool TQuarvoObjectDatabaseServices::CheckDataSequences(TYClass_Database& Database)
{
    const std::vector<TDuplicateSequence> duplicates = FindDuplicateSequences(Database);
    if (duplicates.empty()) return true;
    if (const auto& show = QuarvoUIBridge().UIOnShowDBDataSequenceError) {
        show(&Database, DuplicateTriples(duplicates));
        return false;
    }
    const QStringList lines = DuplicateLines(duplicates);
    EQuarvoError error = EQuarvoError::CreateRes(10546, EC_DataStructureError);
    for (const QString& line : lines)
        error.AddError(line);
    error.AddError(GetResString(8645));
    throw error;
}

void TQuarvoObjectDatabaseServices::RegisterProjectObjects(TYClass_Database&, TYClass_DatabaseProject&) {}

TY_Quarvo* TQuarvoObjectDatabaseServices::OBJECT_LOCRegistryItemNeeded(TYClass_Database& Database,
                                                                       const QString& ProjectID,
                                                                       qint32 LocationID)
{
    auto* registry = ObjectRegistryOf(Database);
    if (registry)
        if (TObjectLOCRegistryItem* item = registry->FindObjectLOCRegistryItem(ProjectID, LocationID))
            return item;
    // Not in the registry yet: the item is read from the database and added, so that the next call
    // for this object finds it without a query. A missing registry is an error, as nothing would
    // hold the returned item.
    TObjectLOCRegistry record;
    Database.OBJECT_ReadLOCREG(ProjectID, LocationID, nullptr, QString(), record);
    if (!registry) throw EQuarvoError::CreateStr(QStringLiteral("iError: {TYClass_ObjectRegistry}"));
    return registry->AddObjectLOCRegistryItem(record);
}

// Searches afresh instead of relying on an earlier check, and returns before any backup when there
// is nothing to repair.
void TQuarvoObjectDatabaseServices::OBJECT_RepairDataSequences(TYClass_Database& Database)
{
    const std::vector<TDuplicateSequence> duplicates = FindDuplicateSequences(Database);
    if (duplicates.empty()) return;
    TYDOBASDatabase& link = *Database.YDODatabase();
    // Has to come before the unit of work: the copy must show the rows as they were, and SQLite
    // does not run VACUUM inside an open transaction.
    BackupDatabaseFile(link);
    TYDOUnitOfWork work(link);
    for (const TDuplicateSequence& d : duplicates) {
        QVariantMap key{{QStringLiteral("PRJ"), d.ProjectID}, {QStringLiteral("LOC"), d.LocationID}};
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        QVariantMap params = key;
        params.insert(QStringLiteral("SND"), d.SNDID);
        // The order by RECID decides which registration is the first: the one with the lowest
        // RECID keeps its SNDID.
        link.ReadTableContent(
            QStringLiteral("SELECT RECID FROM ") + d.Table +
                QStringLiteral(" WHERE PRJ_ID = :PRJ AND LOCID = :LOC AND SNDID = :SND ORDER BY RECID"),
            params, *rows, ReadTableContentOption(rtcoo_ExpandStructure));
        QuarvoPtr<TYClass_Table> highest = TY_Quarvo::CreateRoot<TYClass_Table>();
        link.ReadTableContent(QStringLiteral("SELECT MAX(SNDID) AS TOPID FROM ") + d.Table +
                                  QStringLiteral(" WHERE PRJ_ID = :PRJ AND LOCID = :LOC"),
                              key, *highest, ReadTableContentOption(rtcoo_ExpandStructure));
        // New IDs continue above the highest one of the object, read anew for each finding. If an
        // object has the SNDIDs 1, 1, 2, 2, all with values, the second 1 becomes 3; the next
        // finding then reads 3 as the highest, and the second 2 becomes 4.
        qint32 next = (highest->GetRecordCount() > 0 ? highest->GetRecord(0)->GetValueInt(0) : d.SNDID) + 1;
        // The first registration keeps the ID; a later one with values of its
        // own (its blob) becomes a sequence of its own, one without goes.
        for (int r = 1; r < rows->GetRecordCount(); ++r) {
            // The row is addressed by its RECID, because the SNDID is the same in all rows of the
            // finding.
            QVariantMap row = key;
            row.insert(QStringLiteral("REC"), rows->GetRecord(r)->GetValueInt(0));
            const QString where = QStringLiteral(" WHERE PRJ_ID = :PRJ AND LOCID = :LOC AND RECID = :REC");
            bool hasValues = false;
            // For a table without blobs hasValues stays false, so its repeated registrations are
            // deleted.
            if (d.HasBlobs) {
                TQuarvoStream blob;
                link.YDO_GetBlobData(QStringLiteral("SELECT SNDDATA FROM ") + d.Table + where, row, blob);
                hasValues = blob.Size() > 0;
            }
            if (hasValues) {
                // Added only now, as neither the blob query nor the DELETE names :NEWID. Counting
                // up for each row kept gives two kept rows different IDs.
                row.insert(QStringLiteral("NEWID"), next++);
                link.ExecuteSQL(
                    QStringLiteral("UPDATE ") + d.Table + QStringLiteral(" SET SNDID = :NEWID") + where, row);
            } else {
                link.ExecuteSQL(QStringLiteral("DELETE FROM ") + d.Table + where, row);
            }
        }
    }
    // The changes of all findings are committed together; an exception in one of them leaves the
    // method before this line.
    work.Commit();
}

namespace {

TYClass_ObjectDetails* MeasurementDetailsOf(TYClass_Database& Database)
{
    auto* registry = ObjectRegistryOf(Database);
    return registry ? registry->MeasurementDetails() : nullptr;
}

// The distinct INVIDs of the measurement register; none without the table.
QStringList MeasuredINVIDs(TYClass_Database& Database)
{
    QStringList invids;
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!link) return invids;
    const QString table = Database.SQL_GetTableName(QStringLiteral("MESREG"));
    if (!link->TableInDBExists(table)) return invids;
    link->ReadFieldValues(QStringLiteral("SELECT DISTINCT INVID FROM ") + table, invids);
    return invids;
}

// Fills the details at first use and afterwards returns them as they are, so that the register is
// not read for every question. Later changes are brought in by INFO_PrepareObjectDetails for all
// objects or INFO_RefreshObjectMeasurementDetails for one. Null without a registry.
TYClass_ObjectDetails* PreparedMeasurementDetails(TYClass_Database& Database)
{
    TYClass_ObjectDetails* details = MeasurementDetailsOf(Database);
    if (details && !details->Initialized()) details->Initialize(MeasuredINVIDs(Database));
    return details;
}

QString LocationPrefix(const QString& ProjectID, qint32 ObjectID)
{
    return TQuarvoInvid::LocationKey(ProjectID, ObjectID);
}

}  // namespace

void TQuarvoObjectDatabaseServices::INFO_PrepareObjectDetails(TYClass_Database& Database)
{
    if (TYClass_ObjectDetails* details = MeasurementDetailsOf(Database)) {
        details->Clear();
        details->Initialize(MeasuredINVIDs(Database));
    }
}

void TQuarvoObjectDatabaseServices::INFO_RefreshObjectMeasurementDetails(TYClass_Database& Database,
                                                                         const QString& ProjectID,
                                                                         qint32 ObjectID)
{
    TYClass_ObjectDetails* details = PreparedMeasurementDetails(Database);
    if (!details) return;
    // Deleting first also drops points whose measurements are gone; adding alone would leave them
    // in the details.
    details->DeleteObject(ProjectID, ObjectID);
    // The INVIDs are compared here, not with LIKE: a project ID may hold the
    // wildcards of a pattern.
    const QString prefix = LocationPrefix(ProjectID, ObjectID);
    for (const QString& invid : MeasuredINVIDs(Database))
        if (invid.startsWith(prefix)) details->AddINVID(invid);
}

void TQuarvoObjectDatabaseServices::INFO_ObjectDetailsINVIDs(TYClass_Database& Database,
                                                             const QString& ProjectID, qint32 ObjectID,
                                                             QStringList& INVIDs)
{
    // Cleared before the lookup, so that an unknown object gives an empty list and not the
    // caller's old content.
    INVIDs.clear();
    const TYClass_ObjectDetails* details = PreparedMeasurementDetails(Database);
    const TObjectDetailsObject* object = details ? details->FindObject(ProjectID, ObjectID) : nullptr;
    if (!object) return;
    const QString prefix = LocationPrefix(ProjectID, ObjectID);
    // MesPoints holds the part of an INVID behind the location prefix, so the prefix is put back
    // to give the full INVID.
    for (const QString& point : object->MesPoints)
        INVIDs.append(prefix + point);
    INVIDs.sort();
}

void TQuarvoObjectDatabaseServices::INFO_ObjectDetailsADCIDs(TYClass_Database&, const QString&, qint32,
                                                             QList<qint32>& ADCIDs)
{
    // The document links come with the document archive.
    ADCIDs.clear();
}

// ObjectID is an INVID here and goes to HasINVID as it is. Without a registry the answer is false.
bool TQuarvoObjectDatabaseServices::INFO_MesPointHasINV(TYClass_Database& Database, const QString& ObjectID)
{
    const TYClass_ObjectDetails* details = PreparedMeasurementDetails(Database);
    return details && details->HasINVID(ObjectID);
}

void RegisterQuarvoObjectDatabaseServices()
{
    // Static, because its address is registered: the object has to outlive this call, and it lives
    // until the program ends.
    static TQuarvoObjectDatabaseServices services;
    RegisterQuarvoDatabaseServices<IQuarvoObjectServices>(&services);
    RegisterQuarvoObjectMeasurementRecords();
}

void UnregisterQuarvoObjectDatabaseServices()
{
    RegisterQuarvoDatabaseServices<IQuarvoObjectServices>(nullptr);
    UnregisterQuarvoObjectMeasurementRecords();
}

namespace {

class TQuarvoOwnObjectFormulas : public IQuarvoObjectFormulas {
public:
    void CalculateObjectFormulas(TYClass_QuarvoObject& AObject, TFormulaCalculationOptions AOptions) override
    {
        AObject.TABLES_CalculateObjectFormulas(AOptions);
    }
};

TQuarvoOwnObjectFormulas GOwnObjectFormulas;

}  // namespace

void InstallQuarvoObjectFormulas()
{
    SetQuarvoObjectFormulas(&GOwnObjectFormulas);
}

void UninstallQuarvoObjectFormulas()
{
    // Takes out only the service installed above; another one set in the meantime stays.
    if (QuarvoObjectFormulas() == &GOwnObjectFormulas) SetQuarvoObjectFormulas(nullptr);
}
