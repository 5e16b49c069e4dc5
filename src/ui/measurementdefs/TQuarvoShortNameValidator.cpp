/*
 * Upper-cases the input in place before judging it, so lower-case ASCII letters never reach the
 * range check.
 */
#include "ui/measurementdefs/TQuarvoShortNameValidator.h"

TQuarvoShortNameValidator::TQuarvoShortNameValidator(int Length, bool RefuseOthers, QObject* Parent)
    : QValidator(Parent), FLength(Length), FRefuseOthers(RefuseOthers)
{
}

void TQuarvoShortNameValidator::fixup(QString& Input) const
{
    for (QChar& c : Input)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
}

QValidator::State TQuarvoShortNameValidator::validate(QString& Input, int& Pos) const
{
    Q_UNUSED(Pos);
    fixup(Input);
    if (!FRefuseOthers) return Acceptable;
    if (Input.size() > FLength) return Invalid;
    for (QChar c : Input)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return Invalid;
    // With a length of 3, "ab" becomes "AB" and is Intermediate, "abc" is Acceptable and "abcd"
    // was refused above.
    return Input.size() == FLength ? Acceptable : Intermediate;
}
