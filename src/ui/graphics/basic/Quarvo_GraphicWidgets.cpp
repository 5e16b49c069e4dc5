/*
 * Lends out the registered user palettes, or one shared spare object while none is registered.
 */
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"

#include "graphics/basic/TGRF_UserPalettesREG.h"

const TGRF_UserPalettesREG& PaletteCellDrawer()
{
    static const TGRF_UserPalettesREG spare;
    const TGRF_UserPalettesREG* reg = UserPalettesReg();
    return reg ? *reg : spare;
}
