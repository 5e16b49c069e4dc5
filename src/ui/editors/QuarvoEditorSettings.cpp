#include "ui/editors/QuarvoEditorSettings.h"

namespace {
bool gSpellCheckSwitch = true;
}  // namespace

bool QuarvoSpellCheckSwitch()
{
    return gSpellCheckSwitch;
}

void SetQuarvoSpellCheckSwitch(bool AValue)
{
    gSpellCheckSwitch = AValue;
}
