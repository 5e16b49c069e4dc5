// The program-wide switch of the object editors that the masks read: the
// spell check of the coded and numeric fields (the object data editor keeps
// it in its edit options and sets it at start). User-interface thread only.
#pragma once

// On unless set otherwise.
bool QuarvoSpellCheckSwitch();
void SetQuarvoSpellCheckSwitch(bool AValue);
