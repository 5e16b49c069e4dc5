/*
 * Turns a provider ordinal into its display name by indexing a table, so the table's order has to
 * follow the enumeration.
 */
#include "data/database/TYDO_Types.h"

QString YDO_ProviderTypeName(TYDO_ProviderType Provider)
{
    static const char* const names[YDO_ProviderTypeCount] = {
        "Unknown", "Microsoft Access", "Microsoft SQL-Server", "Oracle Server", "PostgreSQL", "MySQL Server",
        "SQLite",  "Firebird",
    };
    const int i = int(Provider);
    return QString::fromLatin1(i >= 0 && i < YDO_ProviderTypeCount ? names[i] : names[0]);
}
