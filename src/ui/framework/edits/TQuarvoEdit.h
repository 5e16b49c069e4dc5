// The program's text edits: the plain edit with its validation image, the
// edit-once text edit, the button edit with its embedded button, and the
// memo.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

class QToolButton;
class TQuarvoEditNotify;

class TQuarvoCustomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCustomEdit(QWidget* Parent = nullptr);
    // Created on first use; owned by the edit.
    TQuarvoEditNotify* Notify();
    bool HasNotify() const { return FNotify != nullptr; }
    bool IsEmpty() const { return text().trimmed().isEmpty(); }

private:
    TQuarvoEditNotify* FNotify = nullptr;
};

// An edit whose owner sees Enter and Tab before they go on to the dialog
// (the default button, the focus chain); the edit itself never inserts them.
class TQuarvoEdit : public TQuarvoCustomEdit {
    Q_OBJECT
public:
    explicit TQuarvoEdit(QWidget* Parent = nullptr);
signals:
    void KeyPressed(QKeyEvent* Event);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

// The text edit of masks and frames. With EditOnce a text that was
// confirmed (Enter, Tab, entering or leaving the edit) takes no more
// typing until Delete selects it all, so that the next input replaces it.
class TQuarvoCxTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxTextEdit(QWidget* Parent = nullptr);
    bool EditOnce() const { return FEditOnce; }
    void SetEditOnce(bool Value) { FEditOnce = Value; }
    bool IsEmpty() const { return text().trimmed().isEmpty(); }
    bool ContentDetected() const { return FContentDetected; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void NoteContent();
    bool FEditOnce = false;
    bool FContentDetected = false;
};
using TQuarvoPxTextEdit = TQuarvoCxTextEdit;

enum TQuarvoButtonEditGlyph : quint8 { btglyph_Dictionar, btglyph_3Dots, btglyph_Calc };

// An edit with a 17 x 17 button at its right edge; the text ends 2 pixels
// before the button.
class TQuarvoButtonEdit : public TQuarvoCustomEdit {
    Q_OBJECT
public:
    explicit TQuarvoButtonEdit(QWidget* Parent = nullptr);
    QToolButton* Button() const { return FButton; }
    TQuarvoButtonEditGlyph ButtonGlyph() const { return FGlyph; }
    void SetButtonGlyph(TQuarvoButtonEditGlyph Value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    QSize minimumSizeHint() const override;
signals:
    void ButtonClick();

protected:
    // The button and F2 come here; the default raises ButtonClick.
    virtual void DoButtonClick();
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceButton();
    QToolButton* FButton;
    TQuarvoButtonEditGlyph FGlyph = btglyph_Dictionar;
    bool FAutoSelect = true;
};

// The button edit of frames and grids, with the spell-check hook
// (TQuarvoEditSpellHook, SpellCheckChanged).
class TQuarvoPxButtonEdit : public TQuarvoButtonEdit {
    Q_OBJECT
public:
    using TQuarvoButtonEdit::TQuarvoButtonEdit;
};

class TQuarvoMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TQuarvoMemo(QWidget* Parent = nullptr);
    // With WantTab the Tab key stays in the memo (the dialog code asks for
    // tabs) but inserts nothing; without it Tab moves the focus.
    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool Value);
    void InsertText(const QString& Text);
    bool IsEmpty() const { return toPlainText().trimmed().isEmpty(); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    bool FWantTab = false;
};

// Inserts Text at the caret (any selection stays as it is), puts the caret
// at the old caret position plus CaretOffset with nothing selected, and
// marks the edit modified: the mask editor inserts "()" with offset 1.
void InsertCxEditText(QLineEdit* Edit, const QString& Text, int CaretOffset);
