// The log, section and site-plan frames and the section tool windows, and
// their registration at the program's start-up.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <memory>
#include <span>
#include <vector>

class QWidget;

// The frames of this library.
std::span<const TQuarvoFrameClass* const> LogFrameClasses();
// The tool windows the graphic editor owns, one of each.
std::vector<std::unique_ptr<QWidget>> CreateSectionToolWindows();
// Adds the frames to those the registry links (before RegisterPropertyFrames)
// and installs the tool windows' factory in the graphic editor.
void RegisterQuarvoLogFrames();
