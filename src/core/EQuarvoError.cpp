/*
 * Builds the program's errors and wraps caught exceptions in new ones as they pass up through the
 * layers. An error keeps its lines oldest first, beside a message that is a separate text. The
 * Create functions go through one private constructor, which makes the message the first line. The
 * re-raise routines probe whether the std::exception_ptr holds an EQuarvoError, copy or convert
 * it, add a line, settle the cause and then rebuild the message from the lines. The text functions
 * further down read those lines back.
 */
#include "core/EQuarvoError.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"

// The UTF-8 bytes are stored beside the text because what() hands out a bare pointer, which needs
// a buffer that lives as long as the exception.
EPlatformError::EPlatformError(const QString& message) : FMessage(message), FWhat(message.toUtf8()) {}

// Renews both forms, so that Message() and what() agree. A pointer taken from what() before this
// call must not be used after it, and the lines of an EQuarvoError stay as they are.
void EPlatformError::SetMessage(const QString& message)
{
    FMessage = message;
    FWhat = message.toUtf8();
}

EArgumentOutOfRange EArgumentOutOfRange::Index(qint64 index, qint64 count)
{
    return EArgumentOutOfRange(
        QStringLiteral("Argument out of range (index %1, count %2)").arg(index).arg(count));
}

// The message goes in as the first line even when it is empty, so a new error has one line until a
// caller replaces the list.
EQuarvoError::EQuarvoError(quint16 ident, const QString& msg) : EPlatformError(msg), FGDError(ident)
{
    FErrors.append(msg);
}

EQuarvoError EQuarvoError::Create(quint16 Ident, const QString& Msg, TQuarvoErrorCategorie Cat,
                                  qint32 AClassHelpID)
{
    EQuarvoError e(Ident, Msg);
    e.FErrorCategorie = Cat;
    e.FErrorHelpClassID = AClassHelpID;
    return e;
}

EQuarvoError EQuarvoError::CreateStr(const QString& Msg, TQuarvoErrorCategorie Cat)
{
    EQuarvoError e(0, Msg);
    e.FErrorCategorie = Cat;
    return e;
}

EQuarvoError EQuarvoError::CreateStrFmt(quint16 Ident, const QString& Msg, const TY_VarArgs& Args)
{
    return EQuarvoError(Ident, QuarvoFormat(Msg, Args));
}

EQuarvoError EQuarvoError::CreateRes(quint16 Ident)
{
    return EQuarvoError(Ident, GetResString(Ident));
}

EQuarvoError EQuarvoError::CreateRes(quint16 Ident, qint32 AClassHelpID)
{
    EQuarvoError e(Ident, GetResString(Ident));
    e.FErrorHelpClassID = AClassHelpID;
    return e;
}

EQuarvoError EQuarvoError::CreateRes(quint16 Ident, TQuarvoErrorCategorie Cat)
{
    EQuarvoError e(Ident, GetResString(Ident));
    e.FErrorCategorie = Cat;
    return e;
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, const TY_VarArgs& Args)
{
    return EQuarvoError(Ident, QuarvoFormat(GetResString(Ident), Args));
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, qint32 AClassHelpID, const TY_VarArgs& Args)
{
    EQuarvoError e = CreateResFmt(Ident, Args);
    e.FErrorHelpClassID = AClassHelpID;
    return e;
}

EQuarvoError EQuarvoError::CreateResFmt(quint16 Ident, TQuarvoErrorCategorie Cat, const TY_VarArgs& Args)
{
    EQuarvoError e = CreateResFmt(Ident, Args);
    e.FErrorCategorie = Cat;
    return e;
}

EQuarvoError EQuarvoError::CreateList(const QStringList& TheList)
{
    EQuarvoError e(0, QString());
    // Replaces the empty line that the constructor made from the empty message.
    e.FErrors = TheList;
    return e;
}

EQuarvoError EQuarvoError::CreateE(const EQuarvoError& Prev)
{
    EQuarvoError e(Prev.FGDError, Prev.Message());
    // Overwrites the constructor's line, which would otherwise stand for the whole history when
    // Prev has several lines.
    e.FErrors = Prev.FErrors;
    // A plain copy wraps nothing, so a Prev without a cause gives a copy without one; the
    // functions that add a line set the cause afterwards.
    e.FCause = Prev.FCause;
    return e;
}

// The new text goes into the lines only: Message() still returns Prev's message.
EQuarvoError EQuarvoError::CreateERes(const EQuarvoError& Prev, quint16 Ident)
{
    EQuarvoError e = CreateE(Prev);
    e.FCause = CauseOf(Prev);
    e.FErrors.append(GetResString(Ident));
    return e;
}

EQuarvoError EQuarvoError::CreateEResFmt(const EQuarvoError& Prev, quint16 Ident, const TY_VarArgs& Args)
{
    EQuarvoError e = CreateE(Prev);
    e.FCause = CauseOf(Prev);
    e.FErrors.append(QuarvoFormat(GetResString(Ident), Args));
    return e;
}

TQuarvoErrorCause EQuarvoError::CauseOf(const EQuarvoError& Prev)
{
    // The first cause wins: if 1044 is wrapped once and the result wrapped again, the second
    // wrapping finds 1044 here and passes it on, not the error in between.
    if (Prev.FCause.IsSet()) return Prev.FCause;
    // Its first line is the text it was made with; later lines are context.
    return {Prev.FGDError, Prev.FErrors.isEmpty() ? Prev.Message() : Prev.FErrors.first()};
}

// The colon may stand anywhere in the line, but the number must be its very start; a leading blank
// already prevents a match.
bool EQuarvoError::HasADOError(const QString& AErrNumber) const
{
    for (const QString& line : FErrors)
        if (line.contains(QLatin1Char(':')) && line.startsWith(AErrNumber)) return true;
    return false;
}

// Rethrowing is the way to reach the object behind an exception_ptr. EPlatformError is caught
// before its base std::exception, so its text comes back without a detour through UTF-8. A null
// pointer throws nothing and gives an empty text.
QString ForeignExceptionMessage(std::exception_ptr E)
{
    try {
        if (E) std::rethrow_exception(E);
    } catch (const EPlatformError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
    return QString();
}

namespace {

// Gives null both for a null E and for an exception of another kind; callers that must tell these
// apart test E themselves.
const EQuarvoError* AsQuarvoError(std::exception_ptr E, std::exception_ptr& holder)
{
    holder = E;
    try {
        if (E) std::rethrow_exception(E);
    } catch (const EQuarvoError& e) {
        return &e;  // lives as long as the exception object held by `holder`
    } catch (...) {
        // Only a probe of the kind: any other exception is no EQuarvoError.
    }
    return nullptr;
}

}  // namespace

TQuarvoErrorCause EQuarvoError::CauseOf(std::exception_ptr E)
{
    std::exception_ptr holder;
    if (const EQuarvoError* prev = AsQuarvoError(E, holder)) return CauseOf(*prev);
    if (!E) return {};
    // The same number and full stop that BuildReRaisedQuarvoError gives a foreign exception, so
    // the cause reads like the first line of the new error.
    return {2000, ForeignExceptionMessage(E) + QLatin1Char('.')};
}

QString QuarvoErrorCauseText(std::exception_ptr E)
{
    std::exception_ptr holder;
    const EQuarvoError* e = AsQuarvoError(E, holder);
    if (!e || !e->Cause().IsSet()) return QString();
    const TQuarvoErrorCause& cause = e->Cause();
    // The text is filled in last, so a "%1" inside it is not taken for a place to fill. Example:
    // ID 1044 and text "x" give "1044: x".
    return cause.ID ? QStringLiteral("%1: %2").arg(cause.ID).arg(cause.Text) : cause.Text;
}

// Keeps the number and lines of an EQuarvoError but not its help ID or category: those come from
// the arguments. A Mode other than 1 or 2 adds no line.
EQuarvoError BuildReRaisedQuarvoError(std::exception_ptr E, int Mode, const QString& AText,
                                      const TY_VarArgs& Args, TQuarvoErrorCategorie Cat, qint32 AHelpID)
{
    std::exception_ptr holder;
    const EQuarvoError* prev = AsQuarvoError(E, holder);
    EQuarvoError result =
        prev ? EQuarvoError::CreateE(*prev)
             : EQuarvoError::CreateStrFmt(2000, QStringLiteral("%s."), {ForeignExceptionMessage(E)});
    if (Mode == 1)
        result.AddError(AText);
    else if (Mode == 2)
        result.AddError(QuarvoFormat(AText, Args));
    // Worked out from E and not from the result, so a null E leaves the new error without a cause.
    result.SetCause(EQuarvoError::CauseOf(E));
    // CreateE and CreateStrFmt both leave the help ID at -1, so skipping the call keeps "no help
    // topic".
    if (AHelpID != -1) result.SetErrorHelpClassID(AHelpID);
    result.SetErrorCategorie(Cat);
    QString message;
    const QStringList& lines = result.Errors();
    // Must run after the line was added, or the message would lack it. The index is signed, so an
    // empty list starts at -1 and the loop does not run.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        message += lines.at(i) + QStringLiteral("\r\n");
    result.SetMessage(message);
    return result;
}

void ReRaiseQuarvoError(std::exception_ptr E, int Mode, const QString& AText, const TY_VarArgs& Args,
                        TQuarvoErrorCategorie Cat, qint32 AHelpID)
{
    throw BuildReRaisedQuarvoError(E, Mode, AText, Args, Cat, AHelpID);
}

void ReRaiseQuarvoErrorRes(std::exception_ptr E, int Mode, quint16 AResID, const TY_VarArgs& Args,
                           TQuarvoErrorCategorie Cat, qint32 AHelpID)
{
    throw BuildReRaisedQuarvoError(E, Mode, GetResString(AResID), Args, Cat, AHelpID);
}

// Appends to Target without clearing it, so a caller can collect the lines of several exceptions.
// A foreign message gets no full stop here.
void GetQuarvoErrorLines(std::exception_ptr E, QStringList& Target)
{
    std::exception_ptr holder;
    if (const EQuarvoError* e = AsQuarvoError(E, holder))
        Target.append(e->Errors());
    else
        Target.append(ForeignExceptionMessage(E));
}

void GetQuarvoErrorLinesReversed(std::exception_ptr E, QStringList& Target)
{
    std::exception_ptr holder;
    if (const EQuarvoError* e = AsQuarvoError(E, holder)) {
        const QStringList& lines = e->Errors();
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            Target.append(lines.at(i));
    } else {
        Target.append(ForeignExceptionMessage(E));
    }
}

QString GetQuarvoErrorText(std::exception_ptr E, bool Reversed)
{
    QStringList lines;
    if (Reversed)
        GetQuarvoErrorLinesReversed(E, lines);
    else
        GetQuarvoErrorLines(E, lines);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString GetQuarvoErrorTextSingleLine(std::exception_ptr E)
{
    // The last line's CR LF is replaced too, so the text ends with a blank: lines "a" and "b" give
    // "b a ".
    return GetQuarvoErrorText(E, true).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}
