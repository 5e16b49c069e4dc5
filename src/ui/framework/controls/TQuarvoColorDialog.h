// The colour dialog of the graphics: Qt's colour dialog with the colour
// pre-selected and the sixteen custom colours of the graphic editor
// options. The application installs it as the graphics' colour dialog
// (ExecuteColorDialog), so that model code asks for a colour without a
// widget of its own.
#pragma once

#include "graphics/basic/QuarvoGDI.h"

#include <array>

class QWidget;

// Shows the dialog owned by Owner; on OK Color and CustomColors take what
// the user chose (true); on cancel both stay (false).
bool RunQuarvoColorDialog(QWidget* Owner, TWinColor& Color, std::array<TWinColor, 16>& CustomColors);
