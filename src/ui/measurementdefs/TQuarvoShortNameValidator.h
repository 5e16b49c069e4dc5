// The validator of the three-character short names: "a"-"z" are turned
// into upper case as they are typed, and anything but "A"-"Z" and "0"-"9"
// is refused at the key, so "ÄB1" cannot be entered (a mask would take it).
// Only ASCII letters are upper-cased: "ß" must not become "SS". Without
// RefuseOthers the box only upper-cases (the group dialog checks its text
// itself and names the fault).
#pragma once

#include <QValidator>

class TQuarvoShortNameValidator : public QValidator {
    Q_OBJECT
public:
    TQuarvoShortNameValidator(int Length, bool RefuseOthers, QObject* Parent = nullptr);
    // Intermediate up to Length - 1 characters, Acceptable at Length.
    State validate(QString& Input, int& Pos) const override;
    void fixup(QString& Input) const override;

private:
    int FLength;
    bool FRefuseOthers;
};
