// The process-wide palettes of the graphics as one start-up step: the
// standard colours, the line types and the area styles, made with the
// global objects, refilled with the names of the user's language on the
// main window's first activation and on every change of that language,
// and freed at shutdown.
#pragma once

// Makes (or refills) the brush style, pen style and colour palettes.
void CreateGraphicPalettes();
void RefillGraphicPalettes();
void FreeGraphicPalettes();
