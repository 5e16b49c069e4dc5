// The projects of a database: the project manager table "LOCPRMGR" as the
// user's rights let him see it.
#include "data/database/TYClass_Database.h"

#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/users/TYClass_UserRights.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

constexpr int kPrjIDLength = 6;

// The value of a column of the row, empty when the table lacks it.
QString PrjRowValue(const TYClass_Table& Rows, int Record, int Field)
{
    return Field < 0 ? QString() : Rows.GetRecordFieldData(Record, Field);
}

// Dates come back in the point form; a system that hands back its ISO text
// is read too. Anything else is no date: 0.
double PrjDateValue(const QString& Text)
{
    if (Text.isEmpty()) return 0;
    if (const double date = DMYStrToDate(Text); date != 0) return date;
    const QDate iso = QDate::fromString(Text.left(10), Qt::ISODate);
    double date = 0;
    if (iso.isValid() && TryEncodeDate(iso.year(), iso.month(), iso.day(), date)) return date;
    return 0;
}

// The sort key of a list code: its text (case ignored) or the date.
int PrjCompare(const TYClass_ProjectParams& A, const TYClass_ProjectParams& B, qint32 Order)
{
    switch (Order) {
    case 0: return 0;
    case 2: return A.PrjAlias().compare(B.PrjAlias(), Qt::CaseInsensitive);
    case 5: return A.PrjAuthor().compare(B.PrjAuthor(), Qt::CaseInsensitive);
    case 6:
        return A.PrjCreateDate() < B.PrjCreateDate() ? -1 : (A.PrjCreateDate() > B.PrjCreateDate() ? 1 : 0);
    default: return A.PrjName().compare(B.PrjName(), Qt::CaseInsensitive);
    }
}

}  // namespace

qint32 TYClass_Database::PRJMAN_GetOrder() const
{
    const qint32 order =
        RegReadInteger(QStringLiteral("Database"), DatabaseName(), QStringLiteral("ProjectListOrder"), 1);
    switch (order) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6: return order;
    default: return 1;
    }
}

void TYClass_Database::ForgetProjectList()
{
    FProjectList.reset();
}

bool TYClass_Database::ReadProjectRowsWhere(const QString& Table, const QString& Where, TYClass_Table& Rows)
{
    // The user's own condition, stored as he typed it: it runs as one
    // statement inside a read-only unit, so that the engine refuses a second
    // statement and anything that would write.
    QString sql, paramSQL;
    FYDODatabase->YDO_CreateSimpleSelect(Table, false, sql, paramSQL, QStringLiteral("PRJ_ID"), Where,
                                         QStringLiteral("*"));
    Rows.ClearRecords();
    Rows.FieldDefs()->FreeAll();
    std::exception_ptr refused;
    try {
        FYDODatabase->YDO_ReadOnlyTableContent(paramSQL, {}, Rows,
                                               ReadTableContentOption(rtcoo_ExpandStructure));
        return true;
    } catch (const EYdoInternalError& Error) {
        if (Error.Code() != YDO_IE_NotAReadStatement) throw;
        refused = std::current_exception();
    } catch (const EYdoDatabaseError&) {
        refused = std::current_exception();
    }
    // The user is told once, when the projects are listed, and sees none
    // until he corrects the condition; without a user interface the error
    // goes on.
    const auto& show = QuarvoUIBridge().UIOnShowException;
    if (!show) std::rethrow_exception(refused);
    Rows.ClearRecords();
    show(refused);
    return false;
}

TYClass_ProjectList* TYClass_Database::GetProjectList()
{
    if (!FProjectList) {
        QuarvoPtr<TYClass_ProjectList> list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
        PRJMAN_ReadProjectList(*list);
        FProjectList = std::move(list);
    }
    return FProjectList.get();
}

void TYClass_Database::PRJMAN_ReadProjectList(TYClass_ProjectList& List)
{
    const bool exists = SystemTableExists(QStringLiteral("PRJMGR"));
    List.FreeAll();
    if (!exists) return;

    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    const QString table = SQL_GetTableName(QStringLiteral("PRJMGR"));
    const QString where = PRJMAN_GetWhere().trimmed();
    if (where.isEmpty()) {
        FYDODatabase->ReadUnstructuredTableData(table, QStringLiteral("*"), 0, *rows, false,
                                                QStringLiteral("PRJ_ID"), QString());
    } else if (!ReadProjectRowsWhere(table, where, *rows)) {
        return;
    }
    const int idField = rows->FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int nameField = rows->FindFieldIndex(QStringLiteral("PRJ_NAME"));
    const int aliasField = rows->FindFieldIndex(QStringLiteral("PRJ_ALIAS"));
    const int optionsField = rows->FindFieldIndex(QStringLiteral("PRJ_OPT"));
    const int authorField = rows->FindFieldIndex(QStringLiteral("PRJ_USER"));
    const int dateField = rows->FindFieldIndex(QStringLiteral("PRJ_DATE"));
    const int guidField = rows->FindFieldIndex(QStringLiteral("QUARVOGUID"));
    // The extended values by their columns' names (QuarvoEnhancedProjectColumns):
    // -1 where the table has no column for a value.
    QList<int> extendedFields;
    {
        QStringList names;
        for (int f = 0; f < rows->FieldDefs()->Count(); ++f)
            names.append(rows->FieldDefs()->GetFieldName(f));
        for (const QString& name : QuarvoEnhancedProjectColumns(names))
            extendedFields.append(name.isEmpty() ? -1 : rows->FindFieldIndex(name));
    }

    std::vector<QuarvoPtr<TYClass_ProjectParams>> projects;
    for (int r = 0; r < rows->RecordCount(); ++r) {
        const QString stored = PrjRowValue(*rows, r, idField).toUpper();
        // A longer ID cannot be named by the rights (nor by the objects'
        // six-character project column): it is no project of this list.
        if (stored.size() > kPrjIDLength) continue;
        const QString id = stored.rightJustified(kPrjIDLength, QLatin1Char('?'));
        const qint32 options =
            FUserRights->CheckProjectOptions(id, StrToIntZero(PrjRowValue(*rows, r, optionsField)));
        if (FUserRights->CheckProjectHidden(id, options)) continue;

        QuarvoPtr<TYClass_ProjectParams> params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(id);
        params->SetPrjName(PrjRowValue(*rows, r, nameField));
        params->SetPrjAlias(PrjRowValue(*rows, r, aliasField));
        params->SetPrjOptions(options);
        params->SetPrjAuthor(PrjRowValue(*rows, r, authorField));
        params->SetPrjCreateDate(PrjDateValue(PrjRowValue(*rows, r, dateField)));
        params->SetPrjDatabaseName(DatabaseName());
        params->SetPrjGUID(PrjRowValue(*rows, r, guidField));
        for (const int f : extendedFields)
            params->EnhancedProjectParams()->AddString(f < 0 ? QString() : PrjRowValue(*rows, r, f));
        projects.push_back(std::move(params));
    }

    // The rows come ordered by their stored ID; padding changes that order,
    // so the ID is the last key of every order.
    const qint32 order = PRJMAN_GetOrder();
    std::stable_sort(projects.begin(), projects.end(), [order](const auto& A, const auto& B) {
        if (const int c = PrjCompare(*A, *B, order); c != 0) return c < 0;
        return A->PrjID() < B->PrjID();
    });
    for (const auto& params : projects)
        List.AddProjectParams(*params);
}
