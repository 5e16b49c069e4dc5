// The pair of up and down buttons beside an edit that is no spin box: each
// button repeats while held, the keys step as the buttons do, and a press
// hands the focus to the edit the buttons serve.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

// A button that repeats its click while held: first after 400 ms, then
// every 100 ms. Its glyph holds the enabled picture at x 0 and the disabled
// one at x 16, each 15 x 7; without one it draws the style's arrow.
class TTimerSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    TTimerSpeedButton(Qt::ArrowType Arrow, QWidget* Parent);

    QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap& Glyph);
    QSize sizeHint() const override { return {15, 11}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    Qt::ArrowType FArrow;
    QPixmap FGlyph;
};

class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* Parent = nullptr);

    // The control that takes the focus on a press (when it can).
    QWidget* FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget* Control) { FFocusControl = Control; }
    QPixmap UpGlyph() const { return FUpButton->Glyph(); }
    void SetUpGlyph(const QPixmap& Glyph) { FUpButton->SetGlyph(Glyph); }
    QPixmap DownGlyph() const { return FDownButton->Glyph(); }
    void SetDownGlyph(const QPixmap& Glyph) { FDownButton->SetGlyph(Glyph); }
    TTimerSpeedButton* UpButton() const { return FUpButton; }
    TTimerSpeedButton* DownButton() const { return FDownButton; }

    // Called on every click and every repeat of the button.
    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

    QSize sizeHint() const override { return {15, 22}; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LayoutButtons();

    TTimerSpeedButton* FUpButton;
    TTimerSpeedButton* FDownButton;
    QPointer<QWidget> FFocusControl;
};
