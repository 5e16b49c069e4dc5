// The lookups of customer data models: the district and elevation statements
// of the configuration, the archive numbers of a map sheet, locations with
// the same coordinates, and which data model's location editing a database
// follows.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Numbers.h"

namespace {

// The statement of a special function with its two "%s" placeholders as
// bound parameters: the coordinates come from the record being edited and
// must never change what the statement does.
QString CustomerBoundStatement(const QString& Statement, const QString& X, const QString& Y,
                               QVariantMap& Params)
{
    static const QString kNames[] = {QStringLiteral("X"), QStringLiteral("Y")};
    const QString values[] = {X, Y};
    QString sql;
    int next = 0;
    qsizetype from = 0;
    while (next < 2) {
        const qsizetype at = Statement.indexOf(QStringLiteral("%s"), from);
        if (at < 0) break;
        const bool quoted = at > 0 && Statement.at(at - 1) == QLatin1Char('\'') &&
                            at + 2 < Statement.size() && Statement.at(at + 2) == QLatin1Char('\'');
        sql += Statement.mid(from, quoted ? at - 1 - from : at - from);
        sql += QLatin1Char(':') + kNames[next];
        // Bound as the text it is either way: the systems compare a text
        // parameter with a number column as a number, while a number
        // parameter would miss a text column holding "3500000" as 3500000.0.
        Params.insert(kNames[next], values[next]);
        from = at + 2 + (quoted ? 1 : 0);
        ++next;
    }
    return sql + Statement.mid(from);
}

QString CustomerStatement(QString (TYClass_QuarvoConfigSpecialFunctions::*Getter)() const,
                          const char* Setting)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const TYClass_QuarvoConfigSpecialFunctions* functions =
        config ? config->ConfigSpecialFunctions() : nullptr;
    const QString statement = functions ? (functions->*Getter)().trimmed() : QString();
    if (statement.isEmpty()) throw EQuarvoError::CreateResFmt(5260, {QString::fromLatin1(Setting)});
    return statement;
}

// The register table of the archive numbers, by the data model of the
// object type.
QString CustomerArchiveTable(const QString& ObjectType)
{
    return ObjectType.compare(QLatin1String("KELDVEKT"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("LOC_VEKTSTM")
               : QStringLiteral("LOC_QUSOSTM");
}

// The rows of the map sheet and archive extension that belong to other
// locations; a row without INVID belongs to none.
QString CustomerArchiveCondition(const QString& INVID, const QString& TK25, const QString& ARFACHEXT,
                                 QVariantMap& Params)
{
    Params.insert(QStringLiteral("TK25"), TK25);
    Params.insert(QStringLiteral("ARFACHEXT"), ARFACHEXT);
    Params.insert(QStringLiteral("INVID"), INVID);
    return QStringLiteral(
        "(TK25 = :TK25) AND (ARFACHEXT = :ARFACHEXT) AND (INVID IS NULL OR INVID <> :INVID)");
}

bool CustomerLocEditProc(const TYDOBASDatabase* Link, const char* Proc)
{
    return Link && Link->GetConfigParam(QStringLiteral("LocEditProc"))
                           .trimmed()
                           .compare(QLatin1String(Proc), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TYClass_Database::MELTO_GetGemarkung(const QString& X, const QString& Y)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QVariantMap params;
    const QString sql = CustomerBoundStatement(
        CustomerStatement(&TYClass_QuarvoConfigSpecialFunctions::MELTOGetGemarkung, "MELTOGetGemarkung"), X,
        Y, params);
    return FYDODatabase->YDO_FDC_ExecuteScalar(sql, params);
}

double TYClass_Database::MELTO_GetHoehe(const QString& X, const QString& Y, QString& ErrorMessage)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    ErrorMessage.clear();
    QVariantMap params;
    const QString sql = CustomerBoundStatement(
        CustomerStatement(&TYClass_QuarvoConfigSpecialFunctions::MELTOGetHoehe, "MELTOGetHoehe"), X, Y,
        params);
    const QString value = FYDODatabase->YDO_FDC_ExecuteScalar(sql, params).trimmed();
    try {
        return StrToFloatStrict(value);
    } catch (const EPlatformError& error) {
        ErrorMessage = error.Message();
        return 0.0;
    }
}

bool TYClass_Database::OBJECT_HasARNUM(const QString& ObjectType, const QString& INVID, const QString& TK25,
                                       const QString& ARFACHEXT, qint32 ARNUM)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QVariantMap params;
    const QString condition =
        CustomerArchiveCondition(INVID, TK25, ARFACHEXT, params) + QStringLiteral(" AND (ARNUM = :ARNUM)");
    params.insert(QStringLiteral("ARNUM"), ARNUM);
    return FYDODatabase->GetRecordCountPrefix(CustomerArchiveTable(ObjectType), QStringLiteral("ARNUM"),
                                              condition, params) > 0;
}

qint32 TYClass_Database::OBJECT_GetNextARNUM(const QString& ObjectType, const QString& INVID,
                                             const QString& TK25, const QString& ARFACHEXT)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QVariantMap params;
    const QString condition = CustomerArchiveCondition(INVID, TK25, ARFACHEXT, params);
    return FYDODatabase->GetFreeID(FYDODatabase->YDO_GetSchemaPrefixTabName(CustomerArchiveTable(ObjectType)),
                                   QStringLiteral("ARNUM"), condition, params);
}

bool TYClass_Database::OBJECT_HasDuplicateCoordinates(const QString& INVID, double X, double Y,
                                                      QString& LongName)
{
    if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
    QStringList names;
    FYDODatabase->ReadFieldValues(
        QStringLiteral("SELECT LONGNAME FROM %1 WHERE (XCOORD = :X) AND (YCOORD = :Y) AND "
                       "(INVID IS NULL OR INVID <> :INVID) ORDER BY PRJ_ID, LOCID")
            .arg(SQL_GetTableName(QStringLiteral("LOCREG"))),
        {{QStringLiteral("X"), X}, {QStringLiteral("Y"), Y}, {QStringLiteral("INVID"), INVID}}, names);
    LongName = names.isEmpty() ? QString() : names.first();
    return !names.isEmpty();
}

bool TYClass_Database::INFO_LocEditVEKT() const
{
    return CustomerLocEditProc(FYDODatabase.get(), "VEKT");
}

bool TYClass_Database::INFO_LocEditQUSO() const
{
    return CustomerLocEditProc(FYDODatabase.get(), "QUSO");
}

bool TYClass_Database::INFO_LocEditMELTO() const
{
    return CustomerLocEditProc(FYDODatabase.get(), "MELTO");
}

bool TYClass_Database::INFO_LocEditWOLT() const
{
    return CustomerLocEditProc(FYDODatabase.get(), "WOLT");
}
