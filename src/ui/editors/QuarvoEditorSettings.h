// The program-wide switches of the object editors that the masks read: the
// spell check of the coded and numeric fields (its errors underlined), and
// the check after a separator is typed (the object data editor keeps both in
// its edit options and sets them at start). User-interface thread only.
#pragma once

// On unless set otherwise.
bool QuarvoSpellCheckSwitch();
void SetQuarvoSpellCheckSwitch(bool AValue);
// Off unless set otherwise.
bool QuarvoSpellCheckWordSwitch();
void SetQuarvoSpellCheckWordSwitch(bool AValue);
