// The codes of the program's window message that the method framework
// posts or sends to the main window.
#pragma once

inline constexpr int QuarvoCodeCloseMethod = 1;         // sent: close the window, rebuild the lists
inline constexpr int QuarvoCodeStartMethod = 2;         // start the method (bring it to the front)
inline constexpr int QuarvoCodeFocusTree = 3;           // focus the tree, show the node's methods
inline constexpr int QuarvoCodeObjDataChanged = 4;      // a method changed object data
inline constexpr int QuarvoCodeEditSelectedObject = 8;  // the object data editor on the selected node
inline constexpr int QuarvoCodeNextStartupAction = 33;  // the next queued start-up action
inline constexpr int QuarvoCodeRebuildStrip = 47;       // rebuild the active-method strip
inline constexpr int QuarvoCodeTryCloseMethod = 48;     // try to close the method
inline constexpr int QuarvoCodeHighlightMethod = 49;    // highlight the method in the strip
