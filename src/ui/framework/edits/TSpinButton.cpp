/*
 * Stacks two child buttons in one widget, each painted with its glyph or the style's arrow, and
 * turns their clicks into calls of OnUpClick and OnDownClick. Mouse clicks, repeats and keys all
 * end in QAbstractButton::clicked, so the callbacks have a single source. The pair filters its
 * buttons' events: a mouse press moves the focus and then goes on to the button, while Up, Down
 * and Space go to keyPressEvent and stop there.
 */
#include "ui/framework/edits/TSpinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int SpinButtonMinWidth = 15;
constexpr int SpinGlyphWidth = 15;
constexpr int SpinGlyphHeight = 7;
// The enabled picture covers columns 0 to 14 and column 15 is a gap, so a full glyph is 31 pixels
// wide.
constexpr int SpinGlyphDisabledX = 16;

}  // namespace

TTimerSpeedButton::TTimerSpeedButton(Qt::ArrowType Arrow, QWidget* Parent)
    : QAbstractButton(Parent), FArrow(Arrow)
{
    setAutoRepeat(true);
    setAutoRepeatDelay(400);
    setAutoRepeatInterval(100);
    setFocusPolicy(Qt::TabFocus);
}

void TTimerSpeedButton::SetGlyph(const QPixmap& Glyph)
{
    FGlyph = Glyph;
    update();
}

void TTimerSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton button;
    button.initFrom(this);
    // initFrom knows nothing of a button being held, so the pressed look is added here.
    button.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
    // Pressed, the picture moves one pixel to the lower right.
    const int shift = isDown() ? 1 : 0;
    if (!FGlyph.isNull()) {
        const QRect part(isEnabled() ? 0 : SpinGlyphDisabledX, 0, SpinGlyphWidth, SpinGlyphHeight);
        // The glyph is centred, not scaled: a 21 x 15 button puts it at 3, 4, and at 4, 5 while
        // pressed.
        const QPoint at((width() - SpinGlyphWidth) / 2 + shift, (height() - SpinGlyphHeight) / 2 + shift);
        painter.drawPixmap(at, FGlyph, part);
        return;
    }
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = rect().adjusted(3 + shift, 2 + shift, -3 + shift, -2 + shift);
    style()->drawPrimitive(FArrow == Qt::UpArrow ? QStyle::PE_IndicatorArrowUp
                                                 : QStyle::PE_IndicatorArrowDown,
                           &arrow, &painter, this);
}

TSpinButton::TSpinButton(QWidget* Parent)
    : QWidget(Parent), FUpButton(new TTimerSpeedButton(Qt::UpArrow, this)),
      FDownButton(new TTimerSpeedButton(Qt::DownArrow, this))
{
    setMinimumWidth(SpinButtonMinWidth);
    setFocusPolicy(Qt::TabFocus);
    FUpButton->setObjectName(QStringLiteral("UpButton"));
    FDownButton->setObjectName(QStringLiteral("DownButton"));
    // Every click and every repeat of a held button raises it.
    connect(FUpButton, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a callback that was not set is skipped.
        if (OnUpClick) OnUpClick();
    });
    connect(FDownButton, &QAbstractButton::clicked, this, [this] {
        if (OnDownClick) OnDownClick();
    });
    // Once a button has the focus, key events reach it before the pair; the filter lets the pair
    // see them first.
    FUpButton->installEventFilter(this);
    FDownButton->installEventFilter(this);
    LayoutButtons();
}

void TSpinButton::LayoutButtons()
{
    // The two share the height, each one half.
    const int w = qMax(width(), SpinButtonMinWidth);
    // An odd height gives the spare pixel to the lower button: 31 becomes 15 and 16.
    const int upper = height() / 2;
    FUpButton->setGeometry(0, 0, w, upper);
    FDownButton->setGeometry(0, upper, w, height() - upper);
}

void TSpinButton::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    LayoutButtons();
}

void TSpinButton::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Up:
        // The focus moves before the click, so a following Space repeats the same direction.
        FUpButton->setFocus(Qt::OtherFocusReason);
        FUpButton->click();
        return;
    case Qt::Key_Down:
        FDownButton->setFocus(Qt::OtherFocusReason);
        FDownButton->click();
        return;
    case Qt::Key_Space:
        // With the focus on the pair itself, neither button has it and Space clicks nothing.
        if (FDownButton->hasFocus()) FDownButton->click();
        if (FUpButton->hasFocus()) FUpButton->click();
        return;
    default: QWidget::keyPressEvent(Event);
    }
}

bool TSpinButton::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FUpButton || Watched == FDownButton) {
        // The press is not consumed, so the button still goes down, clicks and repeats.
        if (Event->type() == QEvent::MouseButtonPress) {
            // The QPointer reads as null once the control is destroyed; the pair then takes the
            // focus itself.
            QWidget* control = FFocusControl;
            if (control && control->isEnabled() && control->isVisible() &&
                control->focusPolicy() != Qt::NoFocus)
                control->setFocus(Qt::MouseFocusReason);
            else
                setFocus(Qt::MouseFocusReason);
        } else if (Event->type() == QEvent::KeyPress) {
            // The buttons' keys are the pair's.
            auto* key = static_cast<QKeyEvent*>(Event);
            // Returning true keeps Space from the button, which would otherwise click a second
            // time when the key is released.
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Space) {
                keyPressEvent(key);
                return true;
            }
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
