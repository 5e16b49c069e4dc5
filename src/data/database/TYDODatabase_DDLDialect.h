// What differs between the database systems in reading the catalogue and in
// changing columns: one object per system, used by TYDODatabase_DDL.cpp.
// The DDL words themselves come from the database settings
// (TYClass_DatabaseSettingsDDL), because users may override them.
#pragma once

#include "data/database/TYDO_Types.h"

#include <QString>

class TYDO_DDLDialect {
public:
    virtual ~TYDO_DDLDialect() = default;

    // False where only the driver's catalogue can be read (MS Access through
    // mdbtools): existence and columns then come from QSqlDatabase.
    virtual bool HasCatalogueSQL() const { return true; }
    // One row with a count above 0 when a table or view of the name exists.
    // Binds :NAME (upper case, compared ignoring case) and, with an owner,
    // :OWNER.
    virtual QString TableExistsSQL(bool WithOwner) const = 0;
    // The columns in order, each row: name, type text, length of a text,
    // numeric precision, numeric scale (NULL where none). Binds as above.
    virtual QString ColumnsSQL(bool WithOwner) const = 0;
    // False where a column cannot be changed in place (SQLite): a change to
    // another storage class rebuilds the table.
    virtual bool AltersColumns() const { return true; }
    // False where a declared text length is not enforced (SQLite), so that a
    // shorter declared length still holds the longer texts.
    virtual bool EnforcesTextLength() const { return true; }
    // True where unquoted names are kept in lower case (PostgreSQL): the
    // program's field names are upper case, and some are compared exactly.
    virtual bool FoldsToLowerCase() const { return false; }
    // The names of the indexes on a column, which must go before it (one
    // row each; binds :NAME and :COLUMN, upper case); empty where the
    // system drops or narrows them with the column itself.
    virtual QString ColumnIndexesSQL() const { return {}; }
};

const TYDO_DDLDialect& YDO_DDLDialect(TYDO_ProviderType Provider);
