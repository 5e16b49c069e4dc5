/*
 * Lets a modal dialog name a map's layer groups through a callback that captures nothing; the
 * changed flag is dropped.
 */
#include "ui/maps/MapGroupNameDialog.h"

#include "gis/maps/TYClass_RUZA_Map.h"
#include "ui/framework/inputdialogs/TDlgGetName.h"

void UseGroupNameDialog(TYClass_RUZA_Map& Map)
{
    Map.OnAskGroupName = [](quint32 ACaptionResID, QString& AName, const QStringList& ARefused) {
        bool changed = false;
        return InputNameDlg(ACaptionResID, AName, &ARefused, true, false, 100, changed);
    };
}
