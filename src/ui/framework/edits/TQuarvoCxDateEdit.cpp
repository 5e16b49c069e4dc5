/*
 * Line edits for dates and times that keep their value only as text and parse it when asked. In
 * the date edit every read goes through TryReadText and every value is written through
 * SetQuarvoDate, also the day picked in the calendar. A value is a double with the day in its
 * whole part and the time of day in its fraction. Leaving the edit validates it: unreadable text
 * gets a red border, a keyword is replaced. The time edit instead refuses unsuitable characters as
 * they are typed.
 */
#include "ui/framework/edits/TQuarvoCxDateEdit.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/edits/QuarvoEditBeep.h"
#include "ui/framework/platformtexts/QuarvoDateKeywords.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int DateButtonWidth = 17;

// A value that TryDecodeDate refuses becomes a null QDate; ShowCalendar tests for that to fall
// back to today.
QDate DateOfValue(double Value)
{
    int y = 0, m = 0, d = 0;
    return TryDecodeDate(Value, y, m, d) ? QDate(y, m, d) : QDate();
}

}  // namespace

TQuarvoCxDateEdit::TQuarvoCxDateEdit(QWidget* Parent) : QLineEdit(Parent), FButton(new QToolButton(this))
{
    // Keeps the button out of the tab order and the focus in the edit.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    const QPixmap glyph = LoadPngResourceBitmap(QStringLiteral("BTNDOWN"));
    if (glyph.isNull())
        FButton->setArrowType(Qt::DownArrow);
    else
        FButton->setIcon(QIcon(glyph));
    connect(FButton, &QToolButton::clicked, this, &TQuarvoCxDateEdit::ShowCalendar);
    // Reserves 19 pixels on the right, the button's 17 and the gap of 2 that resizeEvent leaves,
    // so that the text does not run under the button.
    setTextMargins(0, 0, DateButtonWidth + 2, 0);
}

void TQuarvoCxDateEdit::SetAsDateTime(bool Value)
{
    // Read before the flag changes, since QuarvoDate drops the time while FAsDateTime is off. The
    // text is then written again in the form of the new mode.
    const double value = QuarvoDate();
    FAsDateTime = Value;
    SetQuarvoDate(value);
}

bool TQuarvoCxDateEdit::TryReadText(double& Value) const
{
    Value = 0;
    const QString text = this->text().trimmed();
    if (text.isEmpty()) return true;
    if (ReadDateKeyword(text, Value)) return true;
    // What stands before the last blank must read as a date and what follows it as a time. The
    // time has to be readable even in a plain date edit, which then drops it.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    double date = 0;
    double time = 0;
    if (blank > 0) {
        if (!TryReadDate(QStringView(text).left(blank), date) ||
            !TryReadTime(QStringView(text).mid(blank + 1).trimmed(), time))
            return false;
        Value = FAsDateTime ? ComposeDateTime(date, time) : date;
        return true;
    }
    if (!TryReadDate(text, date)) return false;
    Value = date;
    return true;
}

double TQuarvoCxDateEdit::QuarvoDate() const
{
    double value = 0;
    if (!TryReadText(value)) return 0;
    return FAsDateTime ? value : std::floor(value);
}

void TQuarvoCxDateEdit::SetQuarvoDate(double Value)
{
    SetError(false);
    // Written as a negation so that NaN empties the edit too; Value <= 0 would let it through.
    if (!(Value > 0)) {
        clear();
        return;
    }
    setText(FAsDateTime ? DateTimeToOrderedStr(Value) : DateToOrderedStr(std::floor(Value)));
}

bool TQuarvoCxDateEdit::IsValidText() const
{
    double value = 0;
    return TryReadText(value);
}

bool TQuarvoCxDateEdit::Validate()
{
    double value = 0;
    if (!TryReadText(value)) {
        SetError(true);
        return false;
    }
    // A keyword becomes the date it names, so that the stored value does
    // not move with the day the record is read again.
    const QString text = this->text().trimmed();
    double keyword = 0;
    if (!text.isEmpty() && ReadDateKeyword(text, keyword)) SetQuarvoDate(keyword);
    SetError(false);
    return true;
}

void TQuarvoCxDateEdit::CheckRemoveErrorIcon()
{
    Validate();
}

void TQuarvoCxDateEdit::SetError(bool Value)
{
    // Setting a style sheet restyles the widget, so it is done only when the state changes.
    if (FError == Value) return;
    FError = Value;
    setStyleSheet(Value ? QStringLiteral("QLineEdit { border: 1px solid red; }") : QString());
}

void TQuarvoCxDateEdit::ShowCalendar()
{
    if (isReadOnly()) return;
    // Built on first use and then kept. The popup flag makes it a window of its own, though the
    // edit stays its parent and deletes it.
    if (!FCalendar) {
        FCalendar = new QCalendarWidget(this);
        FCalendar->setWindowFlags(Qt::Popup);
        FCalendar->setFirstDayOfWeek(Qt::Monday);
        connect(FCalendar, &QCalendarWidget::clicked, this, [this](QDate Day) {
            double date = 0;
            if (TryEncodeDate(Day.year(), Day.month(), Day.day(), date)) {
                // A date-and-time edit keeps its time of day.
                const double old = QuarvoDate();
                // With 45000.75 in the edit and day 45010 picked, time is 0.75 and the new value
                // 45010.75.
                const double time = FAsDateTime && old > 0 ? old - std::floor(old) : 0;
                SetQuarvoDate(date + time);
                // Has to follow SetQuarvoDate, whose setText resets the modified flag; a picked
                // day counts as the user's edit.
                setModified(true);
            }
            FCalendar->hide();
        });
    }
    const QDate shown = DateOfValue(QuarvoDate());
    FCalendar->setSelectedDate(shown.isValid() ? shown : QuarvoToday());
    FCalendar->move(mapToGlobal(QPoint(0, height())));
    FCalendar->show();
}

void TQuarvoCxDateEdit::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_F2 && Event->modifiers() == Qt::NoModifier) {
        Event->accept();
        ShowCalendar();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TQuarvoCxDateEdit::focusOutEvent(QFocusEvent* Event)
{
    // Runs before the base class, which may emit editingFinished: listeners then find the keyword
    // already replaced by its date.
    Validate();
    QLineEdit::focusOutEvent(Event);
}

void TQuarvoCxDateEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    // In an edit of 100 by 24 pixels the button gets x 81, y 2, width 17 and height 20.
    FButton->setGeometry(width() - DateButtonWidth - 2, 2, DateButtonWidth, std::max(4, height() - 4));
}

// ---- TQuarvoCxTimeEdit ---------------------------------------------------------

TQuarvoCxTimeEdit::TQuarvoCxTimeEdit(QWidget* Parent) : QLineEdit(Parent)
{
    setMaxLength(5);
    SetQuarvoTime(QString());
}

QString TQuarvoCxTimeEdit::QuarvoTime() const
{
    double time = 0;
    // Text that is no time and a time of zero both come back as empty.
    if (!TryReadTime(text().trimmed(), time) || time == 0) return {};
    return text();
}

void TQuarvoCxTimeEdit::SetQuarvoTime(const QString& Value)
{
    setText(Value.isEmpty() ? TimeToHMStr(0) : Value);
}

void TQuarvoCxTimeEdit::keyPressEvent(QKeyEvent* Event)
{
    const QString typed = Event->text();
    // Control characters such as Backspace and Enter, and Ctrl shortcuts, pass to the base class
    // unfiltered.
    if (!typed.isEmpty() && typed.at(0).unicode() > 31 && !(Event->modifiers() & Qt::ControlModifier)) {
        const QChar c = typed.at(0);
        if (!c.isDigit() && c != QuarvoFormatSettings().TimeSeparator) {
            Event->accept();
            QuarvoEditBeep();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}
