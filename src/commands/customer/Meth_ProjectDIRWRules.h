// The DIRW customer's projects inside its object database: the project
// table "PROJEKTE" and the assignment table "PROJ_AUF" that ties objects,
// by their order number, to a project number. Each change is one unit of
// work on the database; the project numbers start at 10000 and come from
// the free-ID insert, so that two users creating projects at once get two
// numbers.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TYClass_FieldDefs;
class TYDOBASDatabase;

// The first project number.
constexpr qint32 DIRW_FirstProjectNumber = 10000;

// The fields of "PROJEKTE" in their order (PNR ... IPPAR_PARAM5) and of
// "PROJ_AUF" (PROJ_PNR, AUF_ID_NR), as the tables are compared with them.
void DIRW_ProjectFields(TYClass_FieldDefs& Fields);
void DIRW_AssignmentFields(TYClass_FieldDefs& Fields);
// The customer's tables through the connection's owner.
QString DIRW_ProjectTable(const TYDOBASDatabase& Database);
QString DIRW_AssignmentTable(const TYDOBASDatabase& Database);

// What the create window writes of a new project; empty texts are NULL.
struct TDIRWProject {
    QString PBEZ;
    QDate DATUM;
    QString VERANTW;
    QString INHALT;
    QString AUTOR;
    QDate ERFDAT_IP;
    QString INST_IP;
    // IPPAR_PARAM1 .. 5: codes, empty for none.
    QStringList IPPAR_PARAM;
};

// Compares "PROJEKTE" with its fields (the database layer's message when
// it differs), then inserts the project under the next free number, at
// least 10000; "FB_FIS" is "GE". Returns the number.
qint32 DIRW_InsertProject(TYDOBASDatabase& Database, const TDIRWProject& Project);
// The project's assignments replaced by one row per order number (none:
// all removed), in one unit.
void DIRW_WriteAssignments(TYDOBASDatabase& Database, qint32 ProjectNumber, const QStringList& OrderNumbers);
// The project's assignments and its row deleted in one unit.
void DIRW_DeleteProject(TYDOBASDatabase& Database, qint32 ProjectNumber);
