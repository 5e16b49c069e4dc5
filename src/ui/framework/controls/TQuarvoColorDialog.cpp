#include "ui/framework/controls/TQuarvoColorDialog.h"

#include <QColorDialog>

bool RunQuarvoColorDialog(QWidget* Owner, TWinColor& Color, std::array<TWinColor, 16>& CustomColors)
{
    // Qt keeps the custom colours process-wide: they are the options' while
    // the dialog is open, and read back only on OK.
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        QColorDialog::setCustomColor(i, WinColorToQColor(CustomColors[size_t(i)]));
    QColorDialog dialog(WinColorToQColor(Color), Owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    Color = QColorToWinColor(dialog.currentColor());
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        CustomColors[size_t(i)] = QColorToWinColor(QColorDialog::customColor(i));
    return true;
}
