// The registration of the system commands: the configuration launchers, the
// system password, the method restrictions and the grain configuration
// import, bound to their method idents.
#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

void RegisterQuarvoSystemCommands();

// The row of Help, then OK (the default) and Cancel at the right, that the
// system windows end with; the buttons are the window's children.
QHBoxLayout* SystemWindowButtonRow(QWidget* Window, QPushButton*& Help, QPushButton*& OK,
                                   QPushButton*& Cancel);
