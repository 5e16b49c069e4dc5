// The program's exception and the platform errors it stands beside.
//
// EPlatformError is the general exception that holds a message text; the
// errors that a platform library would raise (argument out of range, variant
// conversion, duplicate key, stream read) derive from it. EQuarvoError is the
// one exception the program's own code raises: a message resource ID
// (GDError), an ordered list of lines that each layer passing the error on may
// extend, a help topic and a category.
#pragma once

#include "core/TY_Variant.h"

#include <QString>
#include <QStringList>
#include <exception>

class EPlatformError : public std::exception {
public:
    explicit EPlatformError(const QString& message);
    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message);
    const char* what() const noexcept override { return FWhat.constData(); }

private:
    QString FMessage;
    QByteArray FWhat;
};

class EArgumentOutOfRange : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
    static EArgumentOutOfRange Index(qint64 index, qint64 count);
};
class EVariantConvertError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};
class EDuplicateKey : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};
class EReadError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};
// An object taken as a class it does not have.
class EInvalidCast : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

enum TQuarvoErrorCategorie : quint8 {
    EC_Unknown,
    EC_WebService_URL_Error,
    EC_WebService_Config_Error,
    EC_WebService_System_Error,
    EC_LayoutEngine_Error,
    EC_AccessViolation,
    EC_GDO_Error,
    EC_DBObjectTypeVersion,
    EC_WebDataPublisher,
    EC_IOError,
    EC_DataStructureError,
    EC_WebRequestError,
};

// The error a chain of re-raises began with: its number and its own text.
struct TQuarvoErrorCause {
    quint16 ID = 0;
    QString Text;
    bool IsSet() const { return ID != 0 || !Text.isEmpty(); }
};

class EQuarvoError : public EPlatformError {
public:
    // The constructors of the program exception; each makes exactly one line
    // (its message) unless named otherwise.
    static EQuarvoError Create(quint16 Ident, const QString& Msg, TQuarvoErrorCategorie Cat,
                               qint32 AClassHelpID);
    static EQuarvoError CreateStr(const QString& Msg, TQuarvoErrorCategorie Cat = EC_Unknown);
    static EQuarvoError CreateStrFmt(quint16 Ident, const QString& Msg, const TY_VarArgs& Args);
    static EQuarvoError CreateRes(quint16 Ident);
    static EQuarvoError CreateRes(quint16 Ident, qint32 AClassHelpID);
    static EQuarvoError CreateRes(quint16 Ident, TQuarvoErrorCategorie Cat);
    static EQuarvoError CreateResFmt(quint16 Ident, const TY_VarArgs& Args);
    static EQuarvoError CreateResFmt(quint16 Ident, qint32 AClassHelpID, const TY_VarArgs& Args);
    static EQuarvoError CreateResFmt(quint16 Ident, TQuarvoErrorCategorie Cat, const TY_VarArgs& Args);
    // Empty message; everything visible is in the lines.
    static EQuarvoError CreateList(const QStringList& TheList);
    // A copy of Prev's number, message and lines, with help ID -1 and EC_Unknown.
    static EQuarvoError CreateE(const EQuarvoError& Prev);
    static EQuarvoError CreateERes(const EQuarvoError& Prev, quint16 Ident);
    static EQuarvoError CreateEResFmt(const EQuarvoError& Prev, quint16 Ident, const TY_VarArgs& Args);

    quint16 GDError() const { return FGDError; }
    const QStringList& Errors() const { return FErrors; }
    void SetErrors(const QStringList& lines) { FErrors = lines; }
    void AddError(const QString& line) { FErrors.append(line); }
    qint32 ErrorHelpClassID() const { return FErrorHelpClassID; }
    void SetErrorHelpClassID(qint32 id) { FErrorHelpClassID = id; }
    TQuarvoErrorCategorie ErrorCategorie() const { return FErrorCategorie; }
    void SetErrorCategorie(TQuarvoErrorCategorie c) { FErrorCategorie = c; }

    // What the error began with. A layer that passes an error on with a
    // line of its own (the re-raise routines, CreateERes, CreateEResFmt)
    // keeps the cause of the error it wraps, or makes that error the cause,
    // so that a load failing as 1631 and 1686 still tells why. An error
    // that wraps nothing has none.
    const TQuarvoErrorCause& Cause() const { return FCause; }
    void SetCause(const TQuarvoErrorCause& Cause) { FCause = Cause; }
    // The cause an error wrapping E carries: E's own cause, else E itself (a
    // foreign exception as 2000 with its message and a full stop).
    static TQuarvoErrorCause CauseOf(std::exception_ptr E);
    static TQuarvoErrorCause CauseOf(const EQuarvoError& Prev);

    // True when a line contains ":" and begins with AErrNumber (case-sensitive).
    bool HasADOError(const QString& AErrNumber) const;
    void AssignErrorsFrom(const EQuarvoError& other) { FErrors = other.FErrors; }

private:
    EQuarvoError(quint16 ident, const QString& msg);

    quint16 FGDError = 0;
    QStringList FErrors;
    qint32 FErrorHelpClassID = -1;
    TQuarvoErrorCategorie FErrorCategorie = EC_Unknown;
    TQuarvoErrorCause FCause;
};

// Re-raise any exception as an EQuarvoError with one more line: mode 0 adds
// nothing, 1 adds AText, 2 adds AText formatted with Args. A foreign exception
// becomes error 2000 whose first line is its message with a full stop. The
// message of the new error is all lines newest first, each followed by CR LF.
// Call it inside a catch block with std::current_exception().
[[noreturn]] void ReRaiseQuarvoError(std::exception_ptr E, int Mode, const QString& AText,
                                     const TY_VarArgs& Args = {}, TQuarvoErrorCategorie Cat = EC_Unknown,
                                     qint32 AHelpID = -1);
[[noreturn]] void ReRaiseQuarvoErrorRes(std::exception_ptr E, int Mode, quint16 AResID,
                                        const TY_VarArgs& Args = {}, TQuarvoErrorCategorie Cat = EC_Unknown,
                                        qint32 AHelpID = -1);
// The EQuarvoError that ReRaiseQuarvoError would raise, without raising it.
EQuarvoError BuildReRaisedQuarvoError(std::exception_ptr E, int Mode, const QString& AText,
                                      const TY_VarArgs& Args = {}, TQuarvoErrorCategorie Cat = EC_Unknown,
                                      qint32 AHelpID = -1);

// The lines of an exception (of a foreign one: its message as one line).
void GetQuarvoErrorLines(std::exception_ptr E, QStringList& Target);
void GetQuarvoErrorLinesReversed(std::exception_ptr E, QStringList& Target);
// The lines joined, each followed by CR LF; newest first when Reversed.
QString GetQuarvoErrorText(std::exception_ptr E, bool Reversed);
// Newest first, every CR LF replaced by one blank.
QString GetQuarvoErrorTextSingleLine(std::exception_ptr E);
// The message of any exception (EPlatformError, std::exception or unknown).
QString ForeignExceptionMessage(std::exception_ptr E);
// The cause as one text: "<ID>: <text>", the text alone for ID 0; empty
// when the exception has none.
QString QuarvoErrorCauseText(std::exception_ptr E);
