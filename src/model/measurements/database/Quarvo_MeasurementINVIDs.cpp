/*
 * Deletes or re-keys the records of one measuring point in the record tables and the register.
 * Both entry points first test their texts as INVIDs, then gather the existing tables through the
 * database's measurement description, and after that open one unit of work that runs a statement
 * per table. Table names go into the SQL text, while the INVIDs travel as bound parameters. An
 * exception from a statement rolls the unit back and goes on to the caller.
 */
#include "model/measurements/database/Quarvo_MeasurementINVIDs.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"

#include <exception>

using namespace QuarvoDBMeasurements;

namespace {

// The parsed value is dropped; what counts is the verdict of TryParse. The message carries at most
// the first 40 characters of the text, so a long input cannot swell it.
void RequireINVID(const QString& Text)
{
    TQuarvoInvid parsed;
    if (!TQuarvoInvid::TryParse(Text, parsed)) throw EQuarvoError::CreateResFmt(5931, {Text.left(40)});
}

// One record table of a data type that exists, and whether it keeps the
// investigation type beside the INVID.
struct TRecordTable {
    QString Name;
    bool HasInvType = false;
};

QList<TRecordTable> RecordTablesOf(TYClass_Database& Database)
{
    QList<TRecordTable> result;
    TYDOBASDatabase& link = *Database.YDODatabase();
    TYClass_MeasurementDataTypes* roots = DatabaseDescription(Database).DataTypes();
    for (int i = 0; i < roots->Count(); ++i) {
        TYClass_MeasurementDataType* root = roots->DataType(i);
        if (!root) continue;
        for (TYClass_MeasurementDataType* dt : root->COMPLEX_GetPointer()) {
            // A descriptor that is no identifier names no table.
            if (!QuarvoDBObjectTypes::IsValidDescriptor(dt->Descriptor())) continue;
            // The columns of the data type's own model's tables.
            QStringList withInvType;
            // These names have the same form as the suffixes below, before ValueTableName turns
            // them into names of the database. That is why contains() is asked for the suffix and
            // not for the final name.
            for (const TDataTypeTable& table : DataTypeTables(*dt))
                if (table.Fields && table.Fields->FindFieldIndex(QStringLiteral("INVTYPE")) >= 0)
                    withInvType << table.Name;
            // Both models' tables: a conversion stopped half-way may have left either.
            for (const QString& suffix :
                 {dt->INFO_TableTab01(), dt->INFO_TableTab02(), dt->INFO_TableTabVal(),
                  dt->INFO_TableTabTxt(), dt->INFO_TableTabDat()}) {
                const QString name = ValueTableName(Database, suffix);
                if (!link.TableInDBExists(name)) continue;
                // A table already listed is not added again, so two data types that lead to the
                // same table cost one statement and not two.
                bool known = false;
                for (const TRecordTable& t : result)
                    known = known || t.Name == name;
                if (!known) result.append({name, withInvType.contains(suffix)});
            }
        }
    }
    return result;
}

// Runs Work inside a unit of work of its own (a savepoint when one is open).
template <typename F>
void InUnit(TYDOBASDatabase& Link, F&& Work)
{
    Link.YDO_BeginTransaction();
    try {
        Work();
    } catch (...) {
        // The handler takes exceptions of all classes, so an error from outside the program's own
        // hierarchy cannot leave the unit open either.
        Link.YDO_RollbackTransaction();
        throw;
    }
    Link.YDO_CommitTransaction();
}

}  // namespace

void MEASUREMENTS_DeleteINVID(TYClass_Database& Database, const QString& INVID)
{
    RequireINVID(INVID);
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QVariantMap params{{QStringLiteral("INVID"), INVID}};
    // The tables are looked up before the unit of work starts; a failure while reading the
    // description then has nothing to roll back.
    const QList<TRecordTable> tables = RecordTablesOf(Database);
    const QString registry = Database.SQL_GetTableName(QStringLiteral("MESREG"));
    InUnit(link, [&] {
        for (const TRecordTable& table : tables)
            link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE INVID = :INVID").arg(table.Name), params);
        if (link.TableInDBExists(registry))
            link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE INVID = :INVID").arg(registry), params);
    });
}

void MEASUREMENTS_ChangeINVID(TYClass_Database& Database, const QString& OldINVID, const QString& NewINVID)
{
    RequireINVID(OldINVID);
    RequireINVID(NewINVID);
    // Equality is tested after both checks, so a text that is no INVID raises even when it is
    // given twice.
    if (OldINVID == NewINVID) return;
    TYDOBASDatabase& link = *Database.YDODatabase();
    const QVariantMap params{{QStringLiteral("OLDID"), OldINVID},
                             {QStringLiteral("NEWID"), NewINVID},
                             {QStringLiteral("NEWTYPE"), TQuarvoInvid::InvTypeOf(NewINVID)}};
    const QList<TRecordTable> tables = RecordTablesOf(Database);
    const QString registry = Database.SQL_GetTableName(QStringLiteral("MESREG"));
    InUnit(link, [&] {
        // A table without INVTYPE gets a shorter statement and a map without NEWTYPE, so the bound
        // names match the placeholders in the text.
        for (const TRecordTable& table : tables)
            link.ExecuteSQL(
                table.HasInvType
                    ? QStringLiteral("UPDATE %1 SET INVID = :NEWID, INVTYPE = :NEWTYPE "
                                     "WHERE INVID = :OLDID")
                          .arg(table.Name)
                    : QStringLiteral("UPDATE %1 SET INVID = :NEWID WHERE INVID = :OLDID").arg(table.Name),
                table.HasInvType
                    ? params
                    : QVariantMap{{QStringLiteral("OLDID"), OldINVID}, {QStringLiteral("NEWID"), NewINVID}});
        // The register spells the column INV_TYPE, the record tables INVTYPE; the two statements
        // cannot share their text.
        if (link.TableInDBExists(registry))
            link.ExecuteSQL(QStringLiteral("UPDATE %1 SET INVID = :NEWID, INV_TYPE = :NEWTYPE "
                                           "WHERE INVID = :OLDID")
                                .arg(registry),
                            params);
    });
}
