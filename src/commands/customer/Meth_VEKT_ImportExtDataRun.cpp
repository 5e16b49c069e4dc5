/*
 * Copies general data and the customer's tables from working boreholes onto their archived
 * counterparts, matched by DVIDNR. The run writes the protocol head, checks the archive's register
 * table once, and then hands each borehole to ArchiveRun in two parts. The prepare part loads the
 * working copy and readies the archive's tables; the step part finds the archived borehole,
 * overwrites it and saves it. Both share one variable for the loaded working copy, so a step
 * depends on the prepare that went before it.
 */
#include "commands/customer/Meth_VEKT_ImportExtDataRun.h"

#include "commands/customer/ArchiveMatch.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <QLocale>

namespace {

constexpr quint32 VEKTCaptionResID = 9114;

TLTO_TabSet WorkingLoadSet()
{
    TLTO_TabSet set;
    for (int type : {1, 2, 16, 18, 19})
        set.set(size_t(type));
    return set;
}

}  // namespace

QStringList VEKT_CustomerTables()
{
    return {QStringLiteral("VEKTST"), QStringLiteral("VEKTSD"), QStringLiteral("VEKTVHW")};
}

bool VEKT_UpdateArchiveObject(TPTO_Protokoll& Protocol, TYClass_Database& Archive,
                              TYClass_QuarvoObject& Working)
{
    // Trimmed, so a number made of blanks counts as empty and is refused below.
    const QString number = Working.GENDATA_GetFieldContent(QStringLiteral("DVIDNR")).trimmed();
    // Written before any check, so a refused borehole can also be identified in the protocol.
    Protocol.Add(QStringLiteral("DVIDNR: ") + number + QStringLiteral("  (") + Working.GENDATA_GetLongName() +
                 QStringLiteral(")"));
    if (number.isEmpty()) {
        Protocol.Add(QStringLiteral("Die DVIDNR ist leer!"));
        return false;
    }
    TYDOBASDatabase& link = *Archive.YDODatabase();
    // The number is bound, never written into the condition.
    const TArchiveMatch match =
        ArchiveMatch(link, link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_VEKTSTM")),
                     QStringLiteral("DVIDNR"), number, akm_Number);
    // Only a single match yields one project and object to write to. With none or several the
    // function returns before anything is loaded or saved, and the protocol says which it was; for
    // three matches it gives the number 3.
    if (match.Result == FoundNot) {
        Protocol.Add(QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"));
        return false;
    }
    if (match.Result == FoundMultiple) {
        Protocol.Add(QStringLiteral("Es wurden ") + QString::number(match.Count) +
                     QStringLiteral(" Bohrungen mit der angegebenen ") + QStringLiteral("DVIDNR") +
                     QStringLiteral(" gefunden!"));
        Protocol.Add(QStringLiteral("Die Aktualisierung wird daher nicht durchgeführt!"));
        return false;
    }
    QuarvoPtr<TYClass_QuarvoObject> archived = TYClass_QuarvoObject::Database_Create(&Archive);
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // The ids come from the match in the archive, not from the working copy. Loading has to
    // precede the assignments, which replace parts of the loaded state; the other way round the
    // load would bring the old data back.
    access->OBJECT_LoadData(Archive, *archived, match.ProjectID, match.ObjectID);
    archived->TABLES_AssignGENDATA(Working);
    // A table the working copy has no records of leaves the archive's as it is.
    for (const QString& table : VEKT_CustomerTables())
        archived->TABLES_AssignDataByFieldName(Working, table, nullptr, table);
    access->OBJECT_SaveData(Archive, *archived, TPJO_SaveLOCOptions());
    Protocol.Add(QStringLiteral("Übernahme erfolgreich."));
    return true;
}

TArchiveRunCount VEKT_RunImportExtData(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                       TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                       const QDateTime& Now)
{
    ArchiveProtocolHead(Protocol, {QStringLiteral("Aktualisierung von Stamm- und Schichtdaten am ") +
                                       QLocale().toString(Now, QLocale::ShortFormat),
                                   QStringLiteral("Ausgewählte Archivdatenbank: ") + Archive.DatabaseName()});
    // A missing table or column concerns every borehole alike, so it is logged once and the run
    // ends with an empty count before any of them is loaded.
    if (const QString missing = ArchiveMissingTable(
            *Archive.YDODatabase(), QStringLiteral("LOC_VEKTSTM"),
            {QStringLiteral("DVIDNR"), QStringLiteral("PRJ_ID"), QStringLiteral("LOCID")});
        !missing.isEmpty()) {
        Protocol.Add(missing);
        return {};
    }
    QuarvoPtr<TYClass_DBData_Object> access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    ArchiveRun run(Protocol, VEKTCaptionResID);
    // Set by the prepare part and read by the step, hence declared outside both lambdas.
    QuarvoPtr<TYClass_QuarvoObject> working;
    run.SetPrepare([&](const TArchiveRunObject& Object) {
        // A new object for each borehole, so no data of the previous one can be carried into the
        // archive.
        working = TYClass_QuarvoObject::Database_Create(&Working);
        access->OBJECT_LoadData(Working, *working, Object.ProjectID, Object.ObjectID, WorkingLoadSet(),
                                TLTO_TabSet());
        // The archive's tables of the type are made before the unit.
        Archive.OBJECTTYPE_CheckObjectTypeLOCTables(working->ObjectDescriptor());
        // Nothing is refused here; an empty, unknown or ambiguous number is left to the step,
        // which logs it and returns false.
        return true;
    });
    return run.Run(Objects, [&](const TArchiveRunObject&) {
        return VEKT_UpdateArchiveObject(Protocol, Archive, *working);
    });
}
