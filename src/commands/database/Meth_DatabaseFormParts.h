// The parts every database method window is laid out of besides the method
// form's head (TQuarvoMethodForm::AddMethodHead): the row of buttons at the
// foot.
#pragma once

#include <initializer_list>

class QPushButton;
class QVBoxLayout;

// Adds the buttons to Layout as one row kept to the right, in the given order.
void AddDatabaseMethodButtons(QVBoxLayout* Layout, std::initializer_list<QPushButton*> Buttons);
