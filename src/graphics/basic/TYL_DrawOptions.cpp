/*
 * Resets draw options to their defaults around a given active layer and picks the no-data flag by
 * destination.
 */
#include "graphics/basic/TYL_DrawOptions.h"

void InitDrawOptions(quint8 ActLayer, TYL_DrawOptions& Options)
{
    Options = TYL_DrawOptions();
    Options.ActLayer = ActLayer;
}

bool DrawOptionsNoData(const TYL_DrawOptions& Options)
{
    return Options.OutDest == YLDT_Screen ? Options.NoDataScreen : Options.NoDataOther;
}
