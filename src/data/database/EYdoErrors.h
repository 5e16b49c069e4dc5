// The errors of the physical connection.
//
// EYdoInternalError: a misuse of the layer, a feature this build cannot
// offer or a connection the server dropped, numbered 1 to 19. Its text is a fixed English phrase after
// "Internal Error: IYDO<n>", untranslated like the program's other internal
// errors, so that support can read it from any user's screen.
//
// EYdoDatabaseError: the database system refused something. The first line
// is the driver's own text; the native code and the statement travel with
// it, so that the SQL log and the error dialog can show them. A login never
// appears in it: the opening code scrubs the password out of the driver's
// text before the error is made.
#pragma once

#include "core/EQuarvoError.h"

#include <QString>

enum TYDO_InternalErrorCode : quint8 {
    YDO_IE_NoConnectionObject = 1,
    YDO_IE_NotOpen = 2,
    YDO_IE_UnknownProvider = 3,
    YDO_IE_DriverNotAvailable = 4,
    YDO_IE_AccessReadOnly = 5,
    YDO_IE_EmptyDDLWord = 6,
    YDO_IE_PlaceholderWithoutColumn = 7,
    YDO_IE_WriteOffUIThread = 8,
    YDO_IE_TransactionNesting = 9,
    YDO_IE_CommandSetNotFireDAC = 10,
    YDO_IE_ServiceNotRegistered = 11,
    YDO_IE_NotRootDataType = 12,
    YDO_IE_UnsupportedConnectionString = 13,
    YDO_IE_BlobRowMissing = 14,
    YDO_IE_UnknownStructure = 15,
    YDO_IE_InvalidIdentifier = 16,
    YDO_IE_InnerRollbackWithoutSavepoint = 17,
    YDO_IE_NotAReadStatement = 18,
    YDO_IE_ConnectionLost = 19,
};

class EYdoInternalError : public EQuarvoError {
public:
    // Detail, when given, follows the phrase after ": " (the offending name,
    // the driver that is missing).
    explicit EYdoInternalError(TYDO_InternalErrorCode Code, const QString& Detail = QString());
    TYDO_InternalErrorCode Code() const { return FCode; }
    // "Internal Error: IYDO16 invalid identifier"
    static QString Text(TYDO_InternalErrorCode Code);

private:
    TYDO_InternalErrorCode FCode;
};

class EYdoDatabaseError : public EQuarvoError {
public:
    EYdoDatabaseError(const QString& DriverText, const QString& NativeCode, const QString& SQL);
    const QString& DriverText() const { return FDriverText; }
    const QString& NativeCode() const { return FNativeCode; }
    const QString& SQL() const { return FSQL; }

private:
    QString FDriverText;
    QString FNativeCode;
    QString FSQL;
};
