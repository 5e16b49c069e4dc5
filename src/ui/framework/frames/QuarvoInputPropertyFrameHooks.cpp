/*
 * Keeps one dialog function for the whole program in a function-local static, built on first use;
 * setting a new one replaces the old.
 */
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"

namespace {

TQuarvoPropertyValueEnumerationDlg& InstalledEnumerationDlg()
{
    static TQuarvoPropertyValueEnumerationDlg dialog;
    return dialog;
}

}  // namespace

const TQuarvoPropertyValueEnumerationDlg& QuarvoPropertyValueEnumerationDlg()
{
    return InstalledEnumerationDlg();
}

void SetQuarvoPropertyValueEnumerationDlg(TQuarvoPropertyValueEnumerationDlg Dialog)
{
    InstalledEnumerationDlg() = std::move(Dialog);
}
