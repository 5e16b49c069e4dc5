/*
 * A line edit whose typing is steered by a TQuarvoEditMask. Text index, caret position and mask
 * position are treated as the same number: a typed character overwrites its position and an erased
 * one turns back into the blank character, so nothing shifts. keyPressEvent hands characters to
 * TypeCharacter and erasing to BlankPosition, and beeps for a refused character. Without a mask
 * only the letter case is applied. Whether the entry is complete is checked on leaving, where a
 * failure shows as a red border and a tooltip but does not hold the focus.
 */
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"

#include "core/TY_Resources.h"
#include "ui/framework/edits/QuarvoEditBeep.h"

#include <QKeyEvent>

TQuarvoCxMaskEdit::TQuarvoCxMaskEdit(QWidget* Parent) : QLineEdit(Parent) {}

void TQuarvoCxMaskEdit::SetEditMask(const QString& Picture)
{
    FPicture = Picture;
    if (Picture.isEmpty()) {
        FMask.reset();
        setMaxLength(32767);
        return;
    }
    FMask.emplace(Picture);
    const QString empty = FMask->EmptyText();
    // Set before the text, which would otherwise be cut to the length of the former mask.
    setMaxLength(std::max(1, int(empty.size())));
    setText(empty);
    setCursorPosition(0);
}

bool TQuarvoCxMaskEdit::IsEmpty() const
{
    return text().isEmpty() || (FMask && text() == FMask->EmptyText());
}

QString TQuarvoCxMaskEdit::ErrorText() const
{
    if (!FValidateMessage.isEmpty()) return FValidateMessage;
    // Only the part before the first semicolon is shown: "00-00;1;_" appears as "00-00".
    return GetResStringFmt(1638, {FPicture.section(QLatin1Char(';'), 0, 0)});
}

bool TQuarvoCxMaskEdit::Validate(QString* Error) const
{
    if (!FMask || IsEmpty() || FMask->Matches(text())) return true;
    if (Error) *Error = ErrorText();
    return false;
}

QChar TQuarvoCxMaskEdit::Cased(QChar C) const
{
    switch (FCharCase) {
    case ecUpperCase: return C.toUpper();
    case ecLowerCase: return C.toLower();
    case ecNormal: break;
    }
    return C;
}

// Needs FMask to be set. False means the character was refused; true also covers a typed literal
// that changes no text.
bool TQuarvoCxMaskEdit::TypeCharacter(QChar C)
{
    QString shown = text();
    if (hasSelectedText()) {
        // A selection is blanked first, as typing over it replaces it.
        const int start = selectionStart();
        // Both bounds are taken before the loop, because the setText in BlankPosition drops the
        // selection.
        const int end = start + int(selectedText().size());
        for (int p = start; p < end; ++p)
            BlankPosition(p);
        shown = text();
        setCursorPosition(start);
    }
    // Take inputs at 0, 1, 3 and 4 and the literal "-" at 2. A digit typed at 1 moves the caret on
    // to 3; a "-" typed then matches the literal behind the caret and is accepted without a
    // change. If the caret stands before another literal, the loop below decides instead.
    int position = cursorPosition();
    // The caret already stepped over the literal that is typed now.
    if (position > 0 && FMask->IsLiteralAt(position - 1) && C == FMask->LiteralAt(position - 1) &&
        (position >= FMask->PositionCount() || !FMask->IsLiteralAt(position)))
        return true;
    while (position < FMask->PositionCount() && FMask->IsLiteralAt(position)) {
        // Typing the literal itself steps over it.
        if (C == FMask->LiteralAt(position)) {
            setCursorPosition(position + 1);
            return true;
        }
        ++position;
    }
    if (position >= FMask->PositionCount()) return false;
    // The case is applied first, so the mask judges the character that would be stored.
    const QChar landed = FMask->TypedAt(position, Cased(C));
    if (landed.isNull()) return false;
    // Pads a text shorter than the mask with blanks, so that the index below is in range.
    shown.resize(std::max<qsizetype>(shown.size(), FMask->PositionCount()), FMask->BlankChar());
    shown[position] = landed;
    setText(shown);
    int next = position + 1;
    while (next < FMask->PositionCount() && FMask->IsLiteralAt(next))
        ++next;
    setCursorPosition(next);
    setModified(true);
    return true;
}

void TQuarvoCxMaskEdit::BlankPosition(int Position)
{
    // Literals stay as they are. Otherwise setText moves the caret to the end, so callers place it
    // again afterwards.
    if (!FMask || FMask->IsLiteralAt(Position)) return;
    QString shown = text();
    if (Position >= shown.size()) return;
    shown[Position] = FMask->BlankChar();
    // setText clears the modified flag, but a blanked position is an edit.
    setText(shown);
    setModified(true);
}

void TQuarvoCxMaskEdit::keyPressEvent(QKeyEvent* Event)
{
    if (!FMask) {
        const QString typed = Event->text();
        if (FCharCase != ecNormal && !typed.isEmpty() && typed.at(0).unicode() > 31 &&
            !(Event->modifiers() & Qt::ControlModifier)) {
            insert(FCharCase == ecUpperCase ? typed.toUpper() : typed.toLower());
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
        return;
    }
    // The base class still handles moving the caret and copying in a read-only edit.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const int key = Event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        int position = cursorPosition();
        if (hasSelectedText()) {
            const int start = selectionStart();
            const int end = start + int(selectedText().size());
            for (int p = start; p < end; ++p)
                BlankPosition(p);
            setCursorPosition(start);
        } else if (key == Qt::Key_Backspace) {
            // Steps back over literals to the nearest input. With a literal at 2 and the caret at
            // 3, position 1 is blanked and the caret lands there.
            while (position > 0 && FMask->IsLiteralAt(position - 1))
                --position;
            if (position > 0) {
                BlankPosition(position - 1);
                setCursorPosition(position - 1);
            }
        } else {
            // Delete leaves the caret in place, and on a literal it changes nothing.
            BlankPosition(position);
            setCursorPosition(position);
        }
        Event->accept();
        return;
    }
    const QString typed = Event->text();
    if (!typed.isEmpty() && typed.at(0).unicode() > 31 && !(Event->modifiers() & Qt::ControlModifier)) {
        if (!TypeCharacter(typed.at(0))) QuarvoEditBeep();
        // Accepted even when refused: the base class would insert the character and shift the text
        // against the mask.
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TQuarvoCxMaskEdit::focusOutEvent(QFocusEvent* Event)
{
    QString error;
    const bool valid = Validate(&error);
    setToolTip(valid ? QString() : error);
    setStyleSheet(valid ? QString() : QStringLiteral("QLineEdit { border: 1px solid red; }"));
    QLineEdit::focusOutEvent(Event);
}
