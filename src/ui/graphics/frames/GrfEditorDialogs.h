// The graphic editor's import and projection dialogs as the editor's
// surface reaches them (IQuarvoGraphicEditorDialogs).
#pragma once

// Installs the dialogs of this library for the editor's commands (once,
// for the program's life).
void InstallQuarvoGraphicEditorDialogs();
