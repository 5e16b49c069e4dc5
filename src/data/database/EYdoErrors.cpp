/*
 * Builds the message texts of the two connection errors and hands them to the EQuarvoError base,
 * both with EC_GDO_Error. An internal error goes from its code through Phrase and Text to
 * InternalMessage, which adds the detail. A database error starts from the driver's text and
 * appends the statement.
 */
#include "data/database/EYdoErrors.h"

namespace {

// Phrases must stay within Latin-1, because Text wraps them as QLatin1String.
const char* Phrase(TYDO_InternalErrorCode Code)
{
    // Without a default label, compilers can warn about an enumerator that has no phrase. A value
    // outside the enum, such as 99, reaches the return after the switch.
    switch (Code) {
    case YDO_IE_NoConnectionObject: return "no connection object";
    case YDO_IE_NotOpen: return "the connection is not open";
    case YDO_IE_UnknownProvider: return "unknown database system";
    case YDO_IE_DriverNotAvailable: return "the database driver is not available in this build";
    case YDO_IE_AccessReadOnly: return "MS Access databases are read-only on this platform";
    case YDO_IE_EmptyDDLWord: return "no DDL word for this database system";
    case YDO_IE_PlaceholderWithoutColumn: return "parameter without a column definition";
    case YDO_IE_WriteOffUIThread: return "database write outside the user-interface thread";
    case YDO_IE_TransactionNesting: return "misuse of transactions";
    case YDO_IE_CommandSetNotFireDAC: return "command sets need a FireDAC connection";
    case YDO_IE_ServiceNotRegistered: return "database service not registered";
    case YDO_IE_NotRootDataType: return "the source is not a root data type";
    case YDO_IE_UnsupportedConnectionString: return "unsupported connection string";
    case YDO_IE_BlobRowMissing: return "the row for the blob does not exist";
    case YDO_IE_UnknownStructure: return "unknown structure descriptor";
    case YDO_IE_InvalidIdentifier: return "invalid identifier";
    case YDO_IE_InnerRollbackWithoutSavepoint:
        return "an inner transaction was rolled back without savepoints: everything was rolled back";
    case YDO_IE_NotAReadStatement: return "a read-only unit runs only statements that read";
    case YDO_IE_ConnectionLost: return "the connection to the database was lost";
    }
    return "unknown internal error";
}

// Code 16 with detail "A B" gives "Internal Error: IYDO16 invalid identifier: A B"; an empty
// detail adds no colon.
QString InternalMessage(TYDO_InternalErrorCode Code, const QString& Detail)
{
    QString text = EYdoInternalError::Text(Code);
    if (!Detail.isEmpty()) text += QStringLiteral(": ") + Detail;
    return text;
}

QString DatabaseMessage(const QString& DriverText, const QString& SQL)
{
    QString text = DriverText.trimmed();
    // A driver text of blanks alone counts as empty too, so the message never starts with a bare
    // SQL line.
    if (text.isEmpty()) text = QStringLiteral("Database error");
    if (!SQL.isEmpty()) text += QStringLiteral("\r\nSQL: ") + SQL;
    return text;
}

}  // namespace

EYdoInternalError::EYdoInternalError(TYDO_InternalErrorCode Code, const QString& Detail)
    : EQuarvoError(EQuarvoError::CreateStr(InternalMessage(Code, Detail), EC_GDO_Error)), FCode(Code)
{
}

QString EYdoInternalError::Text(TYDO_InternalErrorCode Code)
{
    // The phrase is inserted last, so nothing in it could be taken for a place marker.
    return QStringLiteral("Internal Error: IYDO%1 %2").arg(int(Code)).arg(QLatin1String(Phrase(Code)));
}

// The native code is kept in its field only, not in the message. FDriverText stays empty when the
// driver gave no text, even though the message then says "Database error".
EYdoDatabaseError::EYdoDatabaseError(const QString& DriverText, const QString& NativeCode, const QString& SQL)
    : EQuarvoError(EQuarvoError::CreateStr(DatabaseMessage(DriverText, SQL), EC_GDO_Error)),
      FDriverText(DriverText.trimmed()), FNativeCode(NativeCode), FSQL(SQL)
{
}
