/*
 * Holds the text edits, the button edit and the memo, which mostly differ from their Qt bases in
 * what they do with certain keys and on focus changes. TQuarvoCustomEdit, the base of the plain
 * and the button edit, forwards text changes to a notifier once Notify has created one.
 * TQuarvoCxTextEdit derives straight from QLineEdit and instead keeps a lock flag that its key and
 * focus handlers share. A key that an edit consumes is accepted and kept from the base class; the
 * others go on to it.
 */
#include "ui/framework/edits/TQuarvoEdit.h"

#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// Sets the button's size, the text margin and the button's position alike: 17 + 2 leaves 19 pixels
// free of text on the right.
constexpr int EditButtonSize = 17;

// Goes by the text a key produces, so it holds for any keyboard layout. Delete may arrive as 0x7f
// and is no typing; nor are Ctrl combinations, so Ctrl+C still works in a locked edit.
bool IsTypedCharacter(const QKeyEvent* Event)
{
    const QString text = Event->text();
    return !text.isEmpty() && text.at(0).unicode() > 31 && text.at(0) != QChar(0x7f) &&
           !(Event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

const char* EditButtonResource(TQuarvoButtonEditGlyph Glyph)
{
    switch (Glyph) {
    case btglyph_3Dots: return "BTN3DOTS";
    case btglyph_Calc: return "BTNCALC";
    case btglyph_Dictionar: break;
    }
    return "BTNDICT";
}

}  // namespace

// ---- TQuarvoCustomEdit, TQuarvoEdit --------------------------------------------

TQuarvoCustomEdit::TQuarvoCustomEdit(QWidget* Parent) : QLineEdit(Parent)
{
    // Connected once for good; the test inside lets a notifier created later take part. Creating
    // one checks nothing by itself, the next text change does.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FNotify) FNotify->DoChange(Text);
    });
}

TQuarvoEditNotify* TQuarvoCustomEdit::Notify()
{
    if (!FNotify) FNotify = new TQuarvoEditNotify(this);
    return FNotify;
}

TQuarvoEdit::TQuarvoEdit(QWidget* Parent) : TQuarvoCustomEdit(Parent) {}

void TQuarvoEdit::keyPressEvent(QKeyEvent* Event)
{
    // Receivers come first but cannot stop the key: the base class gets it whatever they do with
    // the event.
    emit KeyPressed(Event);
    TQuarvoCustomEdit::keyPressEvent(Event);
}

// ---- TQuarvoCxTextEdit ---------------------------------------------------------

TQuarvoCxTextEdit::TQuarvoCxTextEdit(QWidget* Parent) : QLineEdit(Parent) {}

void TQuarvoCxTextEdit::NoteContent()
{
    // Only ever sets the lock; Delete in keyPressEvent is what lifts it. A blank text never locks.
    if (FEditOnce && !text().trimmed().isEmpty()) FContentDetected = true;
}

void TQuarvoCxTextEdit::keyPressEvent(QKeyEvent* Event)
{
    if (FEditOnce) {
        const int key = Event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            NoteContent();
        } else if (FContentDetected && key == Qt::Key_Delete && Event->modifiers() == Qt::NoModifier) {
            // Delete removes nothing yet. After "abc" and Enter a "d" is swallowed; Delete selects
            // "abc" and unlocks, and the next "d" replaces it. A second Delete would reach
            // QLineEdit and erase the selection.
            selectAll();
            FContentDetected = false;
            Event->accept();
            return;
        } else if (FContentDetected && (IsTypedCharacter(Event) || key == Qt::Key_Backspace)) {
            Event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TQuarvoCxTextEdit::focusInEvent(QFocusEvent* Event)
{
    // Catches a text that code set while the edit was without focus, so it is locked from the
    // first key on.
    NoteContent();
    QLineEdit::focusInEvent(Event);
}

void TQuarvoCxTextEdit::focusOutEvent(QFocusEvent* Event)
{
    NoteContent();
    QLineEdit::focusOutEvent(Event);
}

// ---- TQuarvoButtonEdit ---------------------------------------------------------

TQuarvoButtonEdit::TQuarvoButtonEdit(QWidget* Parent)
    : TQuarvoCustomEdit(Parent), FButton(new QToolButton(this))
{
    FButton->setFixedSize(EditButtonSize, EditButtonSize);
    // A click on the button leaves the focus, and so the caret, in the edit.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    // The button is a child: disabling the edit disables it with it.
    connect(FButton, &QToolButton::clicked, this, [this] { DoButtonClick(); });
    setTextMargins(0, 0, EditButtonSize + 2, 0);
    SetButtonGlyph(btglyph_Dictionar);
    PlaceButton();
}

void TQuarvoButtonEdit::SetButtonGlyph(TQuarvoButtonEditGlyph Value)
{
    FGlyph = Value;
    const QPixmap glyph = LoadPngResourceBitmap(QString::fromLatin1(EditButtonResource(Value)));
    // Without a picture a short text stands in. Each branch clears what the other sets, so
    // changing the glyph leaves no remains.
    if (glyph.isNull()) {
        FButton->setIcon(QIcon());
        FButton->setText(Value == btglyph_Calc ? QStringLiteral("=") : QStringLiteral("..."));
    } else {
        FButton->setText(QString());
        FButton->setIcon(QIcon(glyph));
    }
}

QSize TQuarvoButtonEdit::minimumSizeHint() const
{
    QSize size = TQuarvoCustomEdit::minimumSizeHint();
    size.setHeight(std::max(size.height(), 5));
    return size;
}

void TQuarvoButtonEdit::DoButtonClick()
{
    emit ButtonClick();
}

void TQuarvoButtonEdit::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    if (key == Qt::Key_F2 && Event->modifiers() == Qt::NoModifier) {
        Event->accept();
        DoButtonClick();
        return;
    }
    // Swallowed with any modifier, so neither the edit nor a parent widget acts on Page Down.
    if (key == Qt::Key_PageDown) {
        Event->accept();
        return;
    }
    TQuarvoCustomEdit::keyPressEvent(Event);
}

void TQuarvoButtonEdit::focusInEvent(QFocusEvent* Event)
{
    TQuarvoCustomEdit::focusInEvent(Event);
    // Focus gained by a left click selects nothing, as the click is about to place the caret.
    if (FAutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TQuarvoButtonEdit::resizeEvent(QResizeEvent* Event)
{
    TQuarvoCustomEdit::resizeEvent(Event);
    PlaceButton();
}

void TQuarvoButtonEdit::PlaceButton()
{
    // With a frame the button sits inside it, 4 pixels from the right edge;
    // without one flush right, one pixel down.
    const bool framed = hasFrame();
    // In a framed edit of 100 x 25 the button goes to x = 100 - 17 - 4 = 79 and y = (25 - 17) / 2
    // = 4, without a frame to 83 and 1. The lower bound 0 keeps it from leaving a very small edit
    // at the left or the top.
    const int x = width() - EditButtonSize - (framed ? 4 : 0);
    const int y = framed ? std::max(0, (height() - EditButtonSize) / 2) : 1;
    FButton->move(std::max(0, x), y);
}

// ---- TQuarvoMemo ---------------------------------------------------------------

TQuarvoMemo::TQuarvoMemo(QWidget* Parent) : QPlainTextEdit(Parent)
{
    setTabChangesFocus(true);
}

void TQuarvoMemo::SetWantTab(bool Value)
{
    FWantTab = Value;
    // Must stay the opposite of FWantTab: while Tab changes the focus, it does not get to
    // keyPressEvent, which swallows it.
    setTabChangesFocus(!Value);
}

void TQuarvoMemo::InsertText(const QString& Text)
{
    // textCursor returns a copy, so the moved cursor has to be set back. Selected text is
    // replaced.
    QTextCursor cursor = textCursor();
    cursor.insertText(Text);
    setTextCursor(cursor);
}

void TQuarvoMemo::keyPressEvent(QKeyEvent* Event)
{
    if (FWantTab && Event->key() == Qt::Key_Tab && !(Event->modifiers() & Qt::ControlModifier)) {
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_A && Event->modifiers() == Qt::ControlModifier) {
        selectAll();
        Event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(Event);
}

// ---- InsertCxEditText ----------------------------------------------------------

void InsertCxEditText(QLineEdit* Edit, const QString& Text, int CaretOffset)
{
    if (!Edit) return;
    const int caret = Edit->cursorPosition();
    QString text = Edit->text();
    text.insert(caret, Text);
    Edit->setText(text);
    // setText has put the caret at the end and cleared the modified flag, so both are restored
    // after it. In "a+b" with the caret at 2, "()" with offset 1 gives "a+()b" and caret 3,
    // between the brackets.
    Edit->setCursorPosition(std::clamp(caret + CaretOffset, 0, int(text.size())));
    Edit->deselect();
    Edit->setModified(true);
}
