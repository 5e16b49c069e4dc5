// The object panel and the method-list panel shown and hidden (by their
// buttons, F9 and Ctrl+F9), each leaving its narrow strip behind.
#include "ui/main/TQuarvoOM.h"

#include <QToolButton>
#include <QWidget>

// ---- Panels -------------------------------------------------------------------------------------

bool TQuarvoOM::ObjectPanelVisible() const
{
    // isHidden reads the widget's own hide flag, unlike isVisible, so the answer also holds while
    // the main window itself is not on screen.
    return !PN_YOM_Right->isHidden();
}

bool TQuarvoOM::MethodListVisible() const
{
    return !PN_ML_Right->isHidden();
}

void TQuarvoOM::YOM_MinMaxMethodWindowState()
{
    // With both panels shown just the maximize button is enabled, with both hidden just the
    // minimize button, with one shown both.
    BT_MaximizeMethodWindow->setEnabled(ObjectPanelVisible() || MethodListVisible());
    BT_MinimizeMethodWindow->setEnabled(!ObjectPanelVisible() || !MethodListVisible());
}

void TQuarvoOM::YOM_ShowYOM()
{
    if (ObjectPanelVisible()) return;
    PN_YOM_Left->hide();
    PN_YOMObjects->setFixedWidth(SavedPNYOMSize);
    SplitterObjectsMethods->show();
    PN_YOM_Right->show();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_HideYOM()
{
    if (!ObjectPanelVisible()) return;
    PN_YOM_Right->hide();
    PN_YOMObjects->setFixedWidth(CollapsedPanelWidth);
    PN_YOM_Left->show();
    SplitterObjectsMethods->hide();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_ShowMethodList()
{
    if (MethodListVisible()) return;
    PN_ML_Left->hide();
    PN_YOMMethods->setFixedWidth(SavedPNMethodSize);
    PN_MethodActiveLeft->show();
    PN_ML_Right->show();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_HideMethodList()
{
    if (!MethodListVisible()) return;
    // Must be read before setFixedWidth below overwrites it with the strip width;
    // YOM_ShowMethodList restores the panel from it.
    SavedPNMethodSize = PN_YOMMethods->width();
    PN_ML_Right->hide();
    PN_MethodActiveLeft->hide();
    PN_YOMMethods->setFixedWidth(CollapsedPanelWidth);
    PN_ML_Left->show();
    YOM_MinMaxMethodWindowState();
}

void TQuarvoOM::YOM_HideFull()
{
    if (!ObjectPanelVisible() && !MethodListVisible()) return;
    YOM_CloseMode = false;
    YOM_HideYOM();
    YOM_HideMethodList();
}

void TQuarvoOM::YOM_ShowFull()
{
    YOM_ShowYOM();
    YOM_ShowMethodList();
    YOM_CloseMode = true;
}

// YOM_CloseMode gives the direction when one panel is open: true goes on hiding, false goes on
// showing. From both open, four presses go round: objects only, nothing, objects only, both. With
// just the method list open, one press hides it or adds the object panel.
void TQuarvoOM::YOM_F9()
{
    const bool o = ObjectPanelVisible();
    const bool m = MethodListVisible();
    if (o && m) {
        YOM_HideMethodList();
        YOM_CloseMode = true;
    } else if (o) {
        if (YOM_CloseMode) {
            YOM_HideYOM();
            YOM_CloseMode = false;
        } else {
            YOM_ShowMethodList();
            YOM_CloseMode = true;
        }
    } else if (!m) {
        YOM_ShowYOM();
        YOM_CloseMode = false;
    } else if (YOM_CloseMode) {
        YOM_HideMethodList();
        YOM_CloseMode = false;
    } else {
        YOM_ShowYOM();
        YOM_CloseMode = true;
    }
}

void TQuarvoOM::TB_ShowPNMethods()
{
    if (MethodListVisible()) return;
    YOM_ShowMethodList();
    // The window grows by what the panel gained, so the method area keeps its width: with a panel
    // of 200 and a strip of 20, a window of 1000 becomes 1180.
    resize(width() + PN_YOMMethods->width() - CollapsedPanelWidth, height());
}

void TQuarvoOM::TB_HidePNMethods()
{
    if (!MethodListVisible()) return;
    // Taken before the hiding, which collapses the panel; afterwards width() would give the strip.
    const int full = PN_YOMMethods->width();
    YOM_HideMethodList();
    resize(width() - full + CollapsedPanelWidth, height());
}
