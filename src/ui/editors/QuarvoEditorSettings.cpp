/*
 * Keeps two spell-check switches in globals behind getters and setters; a change signals nobody,
 * so readers see it at their next call.
 */
#include "ui/editors/QuarvoEditorSettings.h"

namespace {
bool gSpellCheckSwitch = true;
bool gSpellCheckWordSwitch = false;
}  // namespace

bool QuarvoSpellCheckSwitch()
{
    return gSpellCheckSwitch;
}

void SetQuarvoSpellCheckSwitch(bool AValue)
{
    gSpellCheckSwitch = AValue;
}

bool QuarvoSpellCheckWordSwitch()
{
    return gSpellCheckWordSwitch;
}

void SetQuarvoSpellCheckWordSwitch(bool AValue)
{
    gSpellCheckWordSwitch = AValue;
}
