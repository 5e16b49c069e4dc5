// Writing to the project manager table "LOCPRMGR": its structure, a new
// project's row and the changed values of one; and what a project's
// locations and the customer's project information read.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/users/TYClass_UserRights.h"

#include <QDate>

namespace {

const QString kPrjCreateGUIDColumn = QStringLiteral("QUARVOGUID");
const QString kPrjCreatePathColumn = QStringLiteral("PRJ_PATH");

// The stored form of a listed ID: the list pads short IDs with "?" on the
// left, the row keeps them as they were written.
QString PrjCreateStoredID(const QString& ProjectID)
{
    qsizetype start = 0;
    while (start < ProjectID.size() && ProjectID.at(start) == QLatin1Char('?'))
        ++start;
    return ProjectID.mid(start).toUpper();
}

// The column of each extended value (empty where the table has none), by
// name: a table whose columns lie in another order keeps each value in its
// own column.
QStringList PrjCreateExtendedColumns(TYDOBASDatabase& Link, const QString& Table)
{
    QuarvoPtr<TYClass_TableStructure> columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    Link.CreateTabStructureFromTable(Table, columns.get());
    const TYClass_FieldDefs* fields = columns->FieldDefs();
    QStringList names;
    for (int i = 0; i < fields->Count(); ++i)
        names.append(fields->GetFieldName(i));
    const QStringList places = QuarvoEnhancedProjectColumns(names);
    // The names come from the catalogue and go into the statement.
    for (const QString& name : places)
        if (!name.isEmpty()) YDO_CheckIdentifier(name);
    return places;
}

QVariant PrjCreateDateValue(double Date)
{
    int year = 0, month = 0, day = 0;
    if (Date == 0 || !TryDecodeDate(Date, year, month, day)) return QVariant(QMetaType::fromType<QDate>());
    return QDate(year, month, day);
}

QString PrjCreateEnhanced(const TYClass_ProjectParams& Params, int Index)
{
    const TYClass_StringList* list = Params.EnhancedProjectParams();
    return Index < list->Count() ? list->GetString(Index) : QString();
}

}  // namespace

void TYClass_Database::PRJMAN_Prepare()
{
    try {
        if (!FYDODatabase) throw EYdoInternalError(YDO_IE_NoConnectionObject, DatabaseName());
        QuarvoPtr<TYClass_TableStructure> structure = DatabaseSystemStructure(QStringLiteral("PRJMGR"));
        if (!structure) throw EYdoInternalError(YDO_IE_UnknownStructure, QStringLiteral("PRJMGR"));
        TYClass_FieldDefs* fields = structure->FieldDefs();
        // A table with the extension fields keeps them checked; the
        // built-in structure lacks the GUID column that PROJECT_Create
        // writes and the object transfers compare.
        if (GetHasZARVIEProjectManager() && !fields->HasExtendPrMgr_ZarviE()) fields->ExtendPrMgr_ZarviE();
        if (!fields->HasField(kPrjCreateGUIDColumn)) fields->AddTextFieldDef(kPrjCreateGUIDColumn, 38);
        FYDODatabase->CheckTableInDB(SQL_GetTableName(QStringLiteral("PRJMGR")), tddl_CheckOrCreate, fields);
    } catch (...) {
        FHasZARVIEProjectManager.reset();
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 1984);
    }
    FHasZARVIEProjectManager.reset();
}

bool TYClass_Database::PRJMAN_PrjIdExists(const QString& ProjectID)
{
    // No project has a longer ID (Firebird would refuse the value).
    if (PrjCreateStoredID(ProjectID).size() > TYDOBASDatabase::ProjectIDLength) return false;
    if (!SystemTableExists(QStringLiteral("PRJMGR"))) return false;
    const QString count = FYDODatabase->YDO_FDC_ExecuteScalar(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UPPER(PRJ_ID) = :PRJ_ID")
            .arg(SQL_GetTableName(QStringLiteral("PRJMGR"))),
        {{QStringLiteral("PRJ_ID"), PrjCreateStoredID(ProjectID)}});
    return count.toLongLong() > 0;
}

void TYClass_Database::PROJECT_Create(TYClass_ProjectParams& Params)
{
    TQuarvoActionScope progress(true, 2365, 0, 0);
    try {
        if (!IsOpen()) throw EYdoInternalError(YDO_IE_NotOpen, DatabaseName());
        // DDL first, each in a unit of its own: no transaction may be open
        // while tables change.
        if (INFO_IsEmptyDatabase()) STRUCTURE_PrepareDatabase();
        PRJMAN_Prepare();

        if (Params.PrjID().isEmpty()) Params.SetPrjID(PRJMAN_GeneratePrjID());
        // The list, the rights and the objects' keys know a project only
        // by six letters and digits.
        if (!IsValidQuarvoProjectID(Params.PrjID())) throw EQuarvoError::CreateRes(2005);
        if (Params.PrjGUID().isEmpty()) Params.SetPrjGUID(CreateGUIDString());
        Params.SetPrjDatabaseName(DatabaseName());

        TYDOBASDatabase& link = *FYDODatabase;
        const QString table = SQL_GetTableName(QStringLiteral("PRJMGR"));
        const QStringList extended = PrjCreateExtendedColumns(link, table);
        QString columns =
            QStringLiteral("PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_TYPE, PRJ_OPT, PRJ_USER, PRJ_DATE, "
                           "PRJ_PATH, QUARVOGUID");
        QString values =
            QStringLiteral(":PRJ_ID, :PRJ_NAME, :PRJ_ALIAS, 'P', :PRJ_OPT, :PRJ_USER, :PRJ_DATE, "
                           ":PRJ_PATH, :QUARVOGUID");
        QVariantMap params{{QStringLiteral("PRJ_ID"), Params.PrjID()},
                           {QStringLiteral("PRJ_NAME"), Params.PrjName()},
                           {QStringLiteral("PRJ_ALIAS"), Params.PrjAlias()},
                           {QStringLiteral("PRJ_OPT"), Params.PrjOptions()},
                           {QStringLiteral("PRJ_USER"), Params.PrjAuthor()},
                           {QStringLiteral("PRJ_DATE"), PrjCreateDateValue(Params.PrjCreateDate())},
                           {QStringLiteral("PRJ_PATH"), DatabaseName()},
                           {QStringLiteral("QUARVOGUID"), Params.PrjGUID()}};
        for (int i = 0; i < extended.size() && i < Params.EnhancedProjectParams()->Count(); ++i) {
            if (extended.at(i).isEmpty()) continue;
            const QString name = QStringLiteral("E%1").arg(i);
            columns += QStringLiteral(", ") + extended.at(i);
            values += QStringLiteral(", :") + name;
            params.insert(name, PrjCreateEnhanced(Params, i));
        }

        TYDOUnitOfWork work(link);
        // Checked inside the transaction that inserts, case ignored: the
        // list shows "ab1234" and "AB1234" alike.
        if (PRJMAN_PrjIdExists(Params.PrjID())) throw EQuarvoError::CreateResFmt(1986, {Params.PrjID()});
        link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, values),
                        params);
        work.Commit();
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1990, {Params.PrjID(), Params.PrjName()});
    }
    // A list not read yet reads the new row with the others; one read
    // already gets the entry a new reading would give, the rights applied.
    if (!FProjectList) return;
    const qint32 options = FUserRights->CheckProjectOptions(Params.PrjID(), Params.PrjOptions());
    if (FUserRights->CheckProjectHidden(Params.PrjID(), options)) return;
    FProjectList->CheckAddProjectParams(Params)->SetPrjOptions(options);
}

bool TYClass_Database::PRJMAN_HandleProjectParams(TYDO_ExecuteCommandType Command,
                                                  const TYClass_ProjectParams& Params)
{
    if (Command != tecmd_update)
        throw EArgumentOutOfRange(
            QStringLiteral("PRJMAN_HandleProjectParams: command %1 is not an update").arg(int(Command)));
    if (!IsOpen()) throw EYdoInternalError(YDO_IE_NotOpen, DatabaseName());
    TYDOBASDatabase& link = *FYDODatabase;
    const QString table = SQL_GetTableName(QStringLiteral("PRJMGR"));
    if (!SystemTableExists(QStringLiteral("PRJMGR"))) return false;
    const QStringList extended = PrjCreateExtendedColumns(link, table);
    // The options are not written: as read they carry what the rights
    // changed, which must not become the stored value.
    QString assignments =
        QStringLiteral("PRJ_NAME = :PRJ_NAME, PRJ_ALIAS = :PRJ_ALIAS, PRJ_USER = :PRJ_USER");
    QVariantMap params{{QStringLiteral("PRJ_ID"), PrjCreateStoredID(Params.PrjID())},
                       {QStringLiteral("PRJ_NAME"), Params.PrjName()},
                       {QStringLiteral("PRJ_ALIAS"), Params.PrjAlias()},
                       {QStringLiteral("PRJ_USER"), Params.PrjAuthor()}};
    for (int i = 0; i < extended.size() && i < Params.EnhancedProjectParams()->Count(); ++i) {
        if (extended.at(i).isEmpty()) continue;
        const QString name = QStringLiteral("E%1").arg(i);
        assignments += QStringLiteral(", %1 = :%2").arg(extended.at(i), name);
        params.insert(name, PrjCreateEnhanced(Params, i));
    }
    TYDOUnitOfWork work(link);
    if (!PRJMAN_PrjIdExists(Params.PrjID())) return false;
    link.ExecuteSQL(QStringLiteral("UPDATE %1 SET %2 WHERE UPPER(PRJ_ID) = :PRJ_ID").arg(table, assignments),
                    params);
    work.Commit();
    const auto update = [&Params](TYClass_ProjectParams* Entry) {
        if (!Entry || Entry == &Params) return;
        Entry->SetPrjName(Params.PrjName());
        Entry->SetPrjAlias(Params.PrjAlias());
        Entry->SetPrjAuthor(Params.PrjAuthor());
        Entry->EnhancedProjectParams()->AssignClass(Params.EnhancedProjectParams());
    };
    if (FProjectList) update(FProjectList->FindProjectParams(Params.PrjID()));
    if (FProjectsCache)
        if (TYClass_DatabaseProject* open = FProjectsCache->FindProject(Params.PrjID()))
            update(open->GetProjectParams());
    return true;
}

void TYClass_Database::PROJECT_GetLocationList(const QString& ProjectID, TYClass_Table& Table)
{
    if (!IsOpen()) throw EYdoInternalError(YDO_IE_NotOpen, DatabaseName());
    QVariantMap params;
    const QString condition = FYDODatabase->SQL_GetProjectIDCondition(ProjectID, params);
    FYDODatabase->ReadUnstructuredTableData(SQL_GetTableName(QStringLiteral("LOCREG")),
                                            QStringLiteral("LOCID, LOCTYPE, LONGNAME"), 0, Table, false,
                                            QStringLiteral("LOCID"), condition, params);
}

namespace {

// The call of a procedure that answers rows, as each system writes it. The
// name is checked part by part ("owner.name" is allowed).
QString PrjCreateProcedureCall(TYDO_ProviderType Provider, const QString& Procedure)
{
    for (const QString& part : Procedure.split(QLatin1Char('.')))
        YDO_CheckIdentifier(part);
    switch (Provider) {
    case ProviderType_MySQL: return QStringLiteral("CALL %1(:PRJ_ID)").arg(Procedure);
    case ProviderType_MSSQLServer: return QStringLiteral("EXEC %1 :PRJ_ID").arg(Procedure);
    case ProviderType_Oracle: return QStringLiteral("SELECT * FROM TABLE(%1(:PRJ_ID))").arg(Procedure);
    case ProviderType_PostGre:
    case ProviderType_Firebird: return QStringLiteral("SELECT * FROM %1(:PRJ_ID)").arg(Procedure);
    default:
        // SQLite and MS Access have no stored procedures.
        throw EYdoInternalError(YDO_IE_DriverNotAvailable, QStringLiteral("stored procedure ") + Procedure);
    }
}

}  // namespace

void TYClass_Database::PROJECT_GetZIRV_ZUV_Info(TYClass_ProjectParams& Params)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const TYClass_QuarvoConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    if (!special) return;
    const QString connection = special->ZIRV_ZUV_FireDACConnection().trimmed();
    const QString procedure = special->ZIRV_ZUV_Procedure().trimmed();
    if (connection.isEmpty() || procedure.isEmpty()) return;

    std::unique_ptr<TYDOBASDatabase> link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("ZIRV_ZUV"));
    link->YDO_OpenConnection(connection, QString(), false);
    const QString sql = PrjCreateProcedureCall(link->ProviderType(), procedure);
    QuarvoPtr<TYClass_Table> answer = TY_Quarvo::CreateRoot<TYClass_Table>();
    link->ReadTableContent(sql, {{QStringLiteral("PRJ_ID"), Params.PrjID()}}, *answer,
                           ReadTableContentOption(rtcoo_ExpandStructure));
    link->YDO_CloseDataBase();
    if (answer->RecordCount() == 0) return;
    for (int f = 0; f < answer->FieldDefs()->Count(); ++f)
        Params.EnhancedProjectParams()->AddString(answer->GetRecordFieldData(0, f));
}
