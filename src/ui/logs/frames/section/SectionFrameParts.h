// Parts the section and site-plan frames share: their width, the numbered
// step captions and plain buttons of the work frames, centimetre texts, the
// trimmed names and the radio buttons that act only when checked.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QLabel;
class QObject;
class QPushButton;
class QRect;
class QWidget;
class TQuarvoRadioButton;

namespace SectionFrameParts {

inline constexpr int kFrameWidth = 340;

// "1) <text>", word-wrapped across the frame at Top.
QLabel* StepLabel(QWidget* Parent, const char* Name, int Top, const QString& Number, quint32 Text);
QPushButton* Button(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text);
// One decimal of centimetres from tenths of millimetres, the locale's separator.
QString CmText(qint32 Tenths);
// A name as stored: without trailing blanks.
QString RightTrimmed(QString Text);
// Checked runs when the button becomes checked, not when it is unchecked.
void OnRadio(TQuarvoRadioButton* Button, QObject* Context, std::function<void()> Checked);
// The error's lines in the error message box (2787).
void ShowErrorMessage(std::exception_ptr Error);

}  // namespace SectionFrameParts
