/*
 * Moves boreholes from a project of one database into the map-sheet projects of another, row by
 * row, with a protocol line for the outcome. MOSN_ProjectListItems supplies the source projects to
 * choose from; MOSN_RunImportExt lists the locations, tests them, builds the new object through
 * MosnDestinationObject, adds it, asks MosnCopyStands whether the copy can be read back and
 * deletes the source last. Because of that order a failure between adding and deleting leaves the
 * borehole in both databases, not in neither. A failed test costs one row, while an exception ends
 * the loop and comes back as a flag in the result.
 */
#include "commands/customer/Meth_MOSN_ImportExtRun.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

constexpr quint32 MosnCaptionResID = 9016;

const QString MosnType1 = QStringLiteral("MOSNSTV1");
const QString MosnType2 = QStringLiteral("MOSNSTV2");

// The borehole converted into the destination's current schema, in the
// target project.
QuarvoPtr<TYClass_QuarvoObject> MosnDestinationObject(TYClass_QuarvoObject& Source, const QString& Type,
                                                      TYClass_Database& Destination, const QString& Target)
{
    TYClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitionsOf(Destination);
    // Both branches below need the destination's type definitions, so a destination without them
    // ends the run through the caller's catch instead of giving a half-built object.
    if (!definitions) throw EQuarvoError::CreateStr(QStringLiteral("iError: {IQuarvoObjectTypeServices}"));
    // The converter is itself the new object: it is initialised as a fresh object of the target
    // project, filled from Source and returned for adding.
    QuarvoPtr<TYClass_QuarvoObjectConverter> converter =
        TYClass_QuarvoObjectConverter::Database_Create(&Destination);
    // The list row's type decides the path. "MOSNSTV1" changes type on the way and needs the
    // special conversion; the other type that passes the caller's check, "MOSNSTV2", keeps its
    // descriptor and is copied table by table.
    if (Type.compare(MosnType1, Qt::CaseInsensitive) == 0) {
        converter->RUNTIME_InitialisationNewInProject(Target, 0, MosnType2, *definitions);
        converter->CONVERT_MOSN1ToMOSN2(Source);
    } else {
        // The destination's own version of the type takes the tables by
        // field name.
        converter->RUNTIME_InitialisationNewInProject(Target, 0, Source.ObjectDescriptor(), *definitions);
        // A null table, or one whose structure the destination's type does not have, is passed
        // over. The same descriptor is given for source and target because the type does not
        // change here.
        for (TYClass_Table* table : Source.ObjectDataTables())
            if (table && converter->TABLES_HasDataStructure(table->TableDescriptor()))
                converter->TABLES_AssignDataByFieldName(Source, table->TableDescriptor(), nullptr,
                                                        table->TableDescriptor());
    }
    return converter;
}

// Looks for the copy with a fresh query on the destination, independent of what the adding call
// reported. The project condition comes first and shares its parameter map with LOCID, so both
// sets of values reach the same statement.
bool MosnCopyStands(TYClass_Database& Destination, const QString& Target, qint32 CopyID)
{
    // The caller starts the ID at 0, so an add that handed back no ID counts as no copy, without a
    // query.
    if (CopyID <= 0) return false;
    TYDOBASDatabase& link = *Destination.YDODatabase();
    QVariantMap params;
    const QString condition = link.SQL_GetProjectIDCondition(Target, params);
    params.insert(QStringLiteral("LOCID"), CopyID);
    return link.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                          link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                                          QStringLiteral(" WHERE ") + condition +
                                          QStringLiteral(" AND (LOCID = :LOCID)"),
                                      params)
               .toInt() == 1;
}

}  // namespace

QList<TMOSNProjectItem> MOSN_ProjectListItems(const QList<TYClass_Database*>& Databases,
                                              const TYClass_Database* Destination)
{
    QList<TMOSNProjectItem> items;
    for (TYClass_Database* db : Databases) {
        // The destination is left out because the run deletes from the source what it has added to
        // the destination.
        if (!db || db == Destination) continue;
        TYClass_DatabaseProjectsCache* cache = db->GetDatabaseProjectsCache();
        if (!cache) continue;
        for (int i = 0; i < cache->Count(); ++i) {
            TYClass_DatabaseProject* project = cache->ProjectAt(i);
            if (!project) continue;
            // The item carries plain pointers to the database and the cached project, so it must
            // not be used after either is gone.
            items.append(
                {project->GetProjectID() + QStringLiteral("  ") + project->GetProjectName(), db, project});
        }
    }
    return items;
}

TMOSNImportResult MOSN_RunImportExt(TPTO_Protokoll& Protocol, TYClass_Database& External,
                                    const QString& ProjectID, const QString& ProjectName,
                                    TYClass_Database& Destination)
{
    TMOSNImportResult result;
    Protocol.Add(QStringLiteral("Import von \"[") + ProjectID + QStringLiteral("] ") + ProjectName +
                 QStringLiteral("\":"));
    Protocol.AddUnderEmptyLine(QLatin1Char('_'));
    // Declared outside the try block but filled only once the row count is known. The progress
    // display therefore stays up while a failure is written to the protocol, and closes on return.
    std::optional<TQuarvoActionScope> progress;
    IQuarvoActionWindow* window = nullptr;
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    try {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        External.PROJECT_GetLocationList(ProjectID, *rows);
        result.Rows = rows->RecordCount();
        Protocol.Add(QStringLiteral("Das Projekt enthält %1 Lokation(en).").arg(result.Rows));
        Protocol.AddEmptyLine();
        Protocol.Add(QStringLiteral("Einzelaufstellung:"));
        Protocol.AddUnderEmptyLine(QLatin1Char('_'));
        const int idField = rows->FindFieldIndex(QStringLiteral("LOCID"));
        const int typeField = rows->FindFieldIndex(QStringLiteral("LOCTYPE"));
        const int nameField = rows->FindFieldIndex(QStringLiteral("LONGNAME"));
        // An empty project would give a range of 0, so the upper bound is at least 1.
        progress.emplace(true, MosnCaptionResID, std::max(result.Rows, 1), ydaOpt_AllowCancel);
        window = QuarvoActionWindow();
        for (int r = 0; r < result.Rows; ++r) {
            // Cancelling is looked at between rows only, so a borehole that has been started is
            // taken through to its end. What was moved before stays moved.
            if (QuarvoActionCancelled()) {
                result.Cancelled = true;
                break;
            }
            TYClass_Record* row = rows->GetRecord(r);
            const qint32 id = row->GetValueInt(idField);
            const QString type = row->GetValue(typeField).trimmed();
            const QString name = row->GetValue(nameField);
            // The ID is padded to four digits: name B01, ID 17 and type MOSNSTV1 give "B01
            // [0017][MOSNSTV1]: ". Longer IDs are not cut.
            const QString prefix = name + QStringLiteral(" [") +
                                   QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')) +
                                   QStringLiteral("][") + type + QStringLiteral("]: ");
            if (window) window->SetActionTxtInc(name);
            // Rejecting writes the reason and counts the row; the caller must still continue with
            // the next row itself. In a run that reaches its end, Rows equals Imported plus
            // Rejected.
            const auto reject = [&](const QString& Text) {
                Protocol.Add(prefix + Text);
                ++result.Rejected;
            };
            // The type is already in the list row, so foreign types are turned away before the
            // costly loading of the object.
            if (type.compare(MosnType1, Qt::CaseInsensitive) != 0 &&
                type.compare(MosnType2, Qt::CaseInsensitive) != 0) {
                reject(QStringLiteral("Aufschlusstyp ist nicht MOSN2 oder MOSN1"));
                continue;
            }
            QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&External);
            access->OBJECT_LoadData(External, *object, ProjectID, id);
            const QString ident = object->GENDATA_GetFieldContent(QStringLiteral("GA_IDENT")).trimmed();
            // A filled GA_IDENT means the borehole already has its identifier, so it is not taken
            // in again.
            if (!ident.isEmpty()) {
                reject(QStringLiteral("Bohrung hat bereits GA_IDENT: ") + ident);
                continue;
            }
            const QString sheet = object->GENDATA_GetFieldContent(QStringLiteral("TK25")).trimmed();
            if (sheet.isEmpty()) {
                reject(QStringLiteral("TK25 ist nicht ausgefüllt."));
                continue;
            }
            const qint32 epsg = object->GENDATA_GetFieldContentInteger(QStringLiteral("EPSG"));
            // Zero stands for a coordinate system that was not filled in, which gets a clearer
            // message than a failed conversion would.
            if (epsg == 0) {
                reject(QStringLiteral("Koordinatensystem ist nicht ausgefüllt."));
                continue;
            }
            std::optional<QPointF> gk;
            try {
                TEGISFormatConverter converter;
                // The coordinates are brought into EPSG 31467, Gauss-Krüger zone 3, whatever
                // system they were captured in, so the sheet is worked out from one system.
                gk = converter.CoordConvert2D(epsg, 31467,
                                              QPointF(object->GENDATA_GetX(), object->GENDATA_GetY()));
            } catch (const EQuarvoError&) {
                // An EQuarvoError from the conversion is treated like an empty result and rejects
                // this one row. Other exceptions pass on to the outer catch and end the run.
                gk.reset();
            }
            if (!gk) {
                // A code PROJ does not know would otherwise read as a point
                // off every sheet.
                reject(QStringLiteral("Das Koordinatensystem EPSG %1 ist unbekannt.").arg(epsg));
                continue;
            }
            const QString computed = TK25SheetNumberFromEPSG(0, *gk);
            // The comparison is by text, so an entered "607" does not match a computed "0607". A
            // point outside the sheets gives an empty text, which cannot match because an empty
            // sheet was rejected above.
            if (computed != sheet) {
                reject(QStringLiteral("Koordinaten liegen nicht auf der eingegebenen TK25."));
                continue;
            }
            // Sheet "0607" leads to project "MB0607". The number comes from the coordinates, which
            // by now agree with the entered sheet.
            const QString target = QStringLiteral("MB") + computed;
            // The project must exist already; the run does not create one. The next test then
            // opens it, so a missing project and one that cannot be opened get different messages.
            if (!Destination.PROJECT_FindParams(target)) {
                reject(QStringLiteral("Koordinaten eventuell fehlerhaft, berechnete PRJID=") + target);
                continue;
            }
            if (!Destination.PROJECT_Needed(target)) {
                reject(QStringLiteral("Zielprojekt ") + target +
                       QStringLiteral(" konnte nicht geöffnet werden."));
                continue;
            }
            // The structure before the copy: DDL cannot run inside its unit.
            // A destination that lacks the current schema takes the
            // system's.
            OBJECT_PrepareLinkedObjectTypes(Destination, MosnType2, nullptr, 0, 0, 0, target);
            Destination.OBJECTTYPE_CheckObjectTypeLOCTables(MosnType2);
            // Stays 0 unless OBJECT_Add fills it, which MosnCopyStands reads as a missing copy.
            qint32 copyID = 0;
            {
                // The inner block releases the converted object before the copy is looked up and
                // the source is deleted.
                QuarvoPtr<TYClass_QuarvoObject> copy =
                    MosnDestinationObject(*object, type, Destination, target);
                access->OBJECT_Add(nullptr, Destination, *copy, target,
                                   AddObjectOption(ObjectOption_RemoveLink),
                                   FormulaCalculationOption(trecfcopt_ObjectTable) |
                                       FormulaCalculationOption(trecfcopt_ObjectNewGUIDs),
                                   {}, &copyID);
            }
            Protocol.Add(prefix + QStringLiteral("wurde importiert nach: ") + target);
            ++result.Imported;
            // The external borehole goes only when its copy stands.
            if (!MosnCopyStands(Destination, target, copyID))
                throw EQuarvoError::CreateStr(QStringLiteral("The copy was not found in the project ") +
                                              target + QStringLiteral("."));
            try {
                access->OBJECT_Delete(External, ProjectID, id,
                                      DeleteObjectOption(doopt_CheckRemoveObjectFromGroups));
            } catch (const std::exception&) {
                // Names the borehole first, then rethrows so that the outer catch adds the error's
                // own lines and stops the run. The borehole now exists in both databases.
                Protocol.Add(prefix + QStringLiteral("konnte im externen Projekt nicht gelöscht werden."));
                throw;
            }
            // Reached only after the delete returned without an exception, so the list holds no
            // borehole whose delete threw.
            result.Deleted.append(id);
        }
    } catch (const std::exception&) {
        QStringList lines;
        GetQuarvoErrorLinesReversed(std::current_exception(), lines);
        for (const QString& line : lines)
            Protocol.Add(line);
        // The exception goes no further: the caller learns of the failure from this flag and still
        // gets the counts reached so far.
        result.Failed = true;
    }
    return result;
}
