// The date and time edits. Both are line edits of our own: Qt's date and
// time edits cannot be empty, and an empty date (QuarvoDate 0) is an
// ordinary value of a record. The date edit reads the user's ordered form,
// the keywords of date input (today, the weekdays, the program's own), and
// opens a calendar below itself with F2 or its button.
#pragma once

#include <QLineEdit>

class QCalendarWidget;
class QToolButton;

class TQuarvoCxDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxDateEdit(QWidget* Parent = nullptr);

    // A date-and-time edit keeps the time of day; a date edit drops it.
    bool AsDateTime() const { return FAsDateTime; }
    void SetAsDateTime(bool Value);
    // The date of the text; 0 for an empty text and for one that reads as
    // no date (the edit then shows its error state).
    double QuarvoDate() const;
    // A value not above 0 empties the edit.
    void SetQuarvoDate(double Value);
    // Whether the text is empty or a date (a keyword counts).
    bool IsValidText() const;
    // Shows or clears the error state; a keyword text is replaced by its date.
    bool Validate();
    // Validates and ignores a failure, so that a stale error state goes.
    void CheckRemoveErrorIcon();
    bool HasErrorIcon() const { return FError; }

    void ShowCalendar();
    // The open calendar, or null.
    QCalendarWidget* Calendar() const { return FCalendar; }
    QToolButton* DropDownButton() const { return FButton; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool TryReadText(double& Value) const;
    void SetError(bool Value);

    QToolButton* FButton;
    QCalendarWidget* FCalendar = nullptr;
    bool FAsDateTime = false;
    bool FError = false;
};
using TQuarvoDateEdit = TQuarvoCxDateEdit;

// Hours and minutes, no spin buttons.
class TQuarvoCxTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxTimeEdit(QWidget* Parent = nullptr);
    // The text, empty when the time is 0 (or none).
    QString QuarvoTime() const;
    // A non-empty text is shown as it is; an empty one sets the time 0.
    void SetQuarvoTime(const QString& Value);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};
using TQuarvoTimeEdit = TQuarvoCxTimeEdit;
