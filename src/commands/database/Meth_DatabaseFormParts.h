// The parts every database method window is laid out of: the head with the
// method's picture beside its caption and help text, and the row of buttons
// at the foot.
#pragma once

#include <QFont>

#include <initializer_list>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Adds the head to Layout: a 48-pixel picture at the top left, the caption in
// bold over the wrapped help text. Answers the caption's bold font, which the
// windows use for the names they emphasise below it.
QFont AddDatabaseMethodHead(QWidget* Parent, QVBoxLayout* Layout, QLabel*& Image, QLabel*& Caption,
                            QLabel*& Help);

// Adds the buttons to Layout as one row kept to the right, in the given order.
void AddDatabaseMethodButtons(QVBoxLayout* Layout, std::initializer_list<QPushButton*> Buttons);
