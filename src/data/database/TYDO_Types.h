// The database system behind a connection and the kind of connection. Both
// ordinals are stored (the kind in the database settings) and shown by name,
// so they never change.
#pragma once

#include <QString>
#include <QtGlobal>

enum TYDO_ProviderType : quint8 {
    ProviderType_Unknown = 0,
    ProviderType_MSAccess = 1,
    ProviderType_MSSQLServer = 2,
    ProviderType_Oracle = 3,
    ProviderType_PostGre = 4,
    ProviderType_MySQL = 5,
    ProviderType_SQLite = 6,
    ProviderType_Firebird = 7,
};
inline constexpr int YDO_ProviderTypeCount = 8;

// The misspelt first name is the stored one.
enum TYDO_DataBaseType : quint8 {
    Unkown_DataBase = 0,
    ADO_DataBase = 1,
    FDC_DataBase = 2,
};

// "Unknown", "Microsoft Access", "Microsoft SQL-Server", ... as the user
// sees them; an ordinal outside the enumeration reads as "Unknown".
QString YDO_ProviderTypeName(TYDO_ProviderType Provider);
