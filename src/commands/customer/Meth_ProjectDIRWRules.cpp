/*
 * Stores the customer's projects in two tables under the database owner's prefix: PROJEKTE holds
 * the project rows, PROJ_AUF the pairs of project and order number. Inserting a project and
 * writing its assignments both check the table against the field definitions built here before any
 * row is touched. The number returned by the insert is the key that the assignment and delete
 * functions take. Work that spans several statements runs in one unit of work and ends with a
 * commit.
 */
#include "commands/customer/Meth_ProjectDIRWRules.h"

#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDefs.h"

#include <QVariantMap>

namespace {

struct TDIRWField {
    const char* Name;
    const char* Type;
    // A quint8 ends at 255, so the 254 of INHALT nearly fills it; a longer column needs a wider
    // type here.
    quint8 Size;
};

// The names must match the columns bound in DIRW_InsertProject. ANZAHL, QUERY and PRAR_PROFILART
// are defined here, but that insert does not fill them.
const TDIRWField DIRWProjectFieldList[] = {
    {"PNR", "N", 5},          {"PBEZ", "C", 78},        {"DATUM", "D", 10},
    {"ANZAHL", "N", 5},       {"FB_FIS", "C", 2},       {"VERANTW", "C", 20},
    {"QUERY", "C", 30},       {"INHALT", "C", 254},     {"PRAR_PROFILART", "C", 3},
    {"AUTOR", "C", 20},       {"ERFDAT_IP", "D", 10},   {"INST_IP", "C", 4},
    {"IPPAR_PARAM1", "N", 5}, {"IPPAR_PARAM2", "N", 5}, {"IPPAR_PARAM3", "N", 5},
    {"IPPAR_PARAM4", "N", 5}, {"IPPAR_PARAM5", "N", 5},
};

QVariant DIRWText(const QString& Text)
{
    // Only a truly empty text becomes null; one made of blanks is stored as it stands.
    return Text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(Text);
}

QVariant DIRWDate(const QDate& Date)
{
    return Date.isValid() ? QVariant(Date) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant DIRWNumber(const QString& Code)
{
    // " 12 " gives 12 and "007" gives 7, while "", "A7" or a number beyond the int range gives a
    // null of integer type.
    bool ok = false;
    const int value = Code.trimmed().toInt(&ok);
    return ok ? QVariant(value) : QVariant(QMetaType(QMetaType::Int));
}

void DIRWCheckTable(TYDOBASDatabase& Database, const QString& Table, void (*Fields)(TYClass_FieldDefs&))
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    Fields(*defs);
    Database.CheckTableInDB(Table, tddl_Check, {}, DDLCommandOption(ctopt_RaiseException), defs.get());
}

}  // namespace

void DIRW_ProjectFields(TYClass_FieldDefs& Fields)
{
    for (const TDIRWField& f : DIRWProjectFieldList)
        Fields.AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Size, 0);
}

void DIRW_AssignmentFields(TYClass_FieldDefs& Fields)
{
    Fields.AddIntFieldDef(QStringLiteral("PROJ_PNR"));
    Fields.AddIntFieldDef(QStringLiteral("AUF_ID_NR"));
}

QString DIRW_ProjectTable(const TYDOBASDatabase& Database)
{
    return Database.GetDBOwner() + QStringLiteral("PROJEKTE");
}

QString DIRW_AssignmentTable(const TYDOBASDatabase& Database)
{
    return Database.GetDBOwner() + QStringLiteral("PROJ_AUF");
}

qint32 DIRW_InsertProject(TYDOBASDatabase& Database, const TDIRWProject& Project)
{
    const QString table = DIRW_ProjectTable(Database);
    DIRWCheckTable(Database, table, DIRW_ProjectFields);
    QVariantMap values = {
        {QStringLiteral("PBEZ"), DIRWText(Project.PBEZ)},
        {QStringLiteral("DATUM"), DIRWDate(Project.DATUM)},
        {QStringLiteral("FB_FIS"), QStringLiteral("GE")},
        {QStringLiteral("VERANTW"), DIRWText(Project.VERANTW)},
        {QStringLiteral("INHALT"), DIRWText(Project.INHALT)},
        {QStringLiteral("AUTOR"), DIRWText(Project.AUTOR)},
        {QStringLiteral("ERFDAT_IP"), DIRWDate(Project.ERFDAT_IP)},
        {QStringLiteral("INST_IP"), DIRWText(Project.INST_IP)},
    };
    // Index 0 fills IPPAR_PARAM1. A missing entry reads as an empty string and so is stored as
    // null.
    for (int i = 0; i < 5; ++i)
        values.insert(QStringLiteral("IPPAR_PARAM%1").arg(i + 1), DIRWNumber(Project.IPPAR_PARAM.value(i)));
    // PNR is named in the statement but not in the values, since InsertWithFreeID is told the
    // column and deals with its number. Columns and placeholders come from the same list, so they
    // stay paired: "PNR, AUTOR, DATUM" meets ":PNR, :AUTOR, :DATUM".
    QStringList names = {QStringLiteral("PNR")};
    names << values.keys();
    QStringList binds;
    for (const QString& n : names)
        binds << QLatin1Char(':') + n;
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                        names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        binds.join(QStringLiteral(", ")) + QLatin1Char(')');
    return Database.InsertWithFreeID(table, QStringLiteral("PNR"), sql, values, QString(), {},
                                     DIRW_FirstProjectNumber);
}

void DIRW_WriteAssignments(TYDOBASDatabase& Database, qint32 ProjectNumber, const QStringList& OrderNumbers)
{
    const QString table = DIRW_AssignmentTable(Database);
    DIRWCheckTable(Database, table, DIRW_AssignmentFields);
    // The new list replaces the old one, so an empty list leaves the project without orders. An
    // exception in any insert skips the commit.
    TYDOUnitOfWork work(Database);
    Database.DeleteTableData(table, QStringLiteral("PROJ_PNR = :PNR"),
                             {{QStringLiteral("PNR"), ProjectNumber}});
    const QString insert =
        QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (PROJ_PNR, AUF_ID_NR) VALUES (:PNR, :AUF)");
    for (const QString& order : OrderNumbers)
        Database.ExecuteSQL(
            insert, {{QStringLiteral("PNR"), ProjectNumber}, {QStringLiteral("AUF"), DIRWNumber(order)}});
    work.Commit();
}

void DIRW_DeleteProject(TYDOBASDatabase& Database, qint32 ProjectNumber)
{
    // Assignments go before the project row, so none is left pointing at a deleted project.
    TYDOUnitOfWork work(Database);
    Database.DeleteTableData(DIRW_AssignmentTable(Database), QStringLiteral("PROJ_PNR = :PNR"),
                             {{QStringLiteral("PNR"), ProjectNumber}});
    Database.DeleteTableData(DIRW_ProjectTable(Database), QStringLiteral("PNR = :PNR"),
                             {{QStringLiteral("PNR"), ProjectNumber}});
    work.Commit();
}
