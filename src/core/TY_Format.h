// Printf-like formatting of message texts with a list of mixed arguments, in
// the placeholder language the resource texts use ("%s", "%d", "%5.2f",
// "%0:s", "%*d", "%%"). Format texts can come from outside the program (a
// solution design's string table), so formatting never fails: a placeholder
// without its argument stays as written, and an argument of another kind is
// shown as its own text.
#pragma once

#include "core/TY_Variant.h"

#include <QChar>
#include <QString>

struct TY_FormatSeparators {
    QChar Decimal = QLatin1Char('.');
    QChar Thousand = QLatin1Char(',');
};

// The separators of %f, %n, %m, %e and %g in user messages; the foundation
// sets them from the program's format settings.
TY_FormatSeparators MessageFormatSeparators();
void SetMessageFormatSeparators(const TY_FormatSeparators& separators);

QString QuarvoFormat(const QString& Format, const TY_VarArgs& Args);
QString QuarvoFormat(const QString& Format, const TY_VarArgs& Args, const TY_FormatSeparators& Separators);
