// The main of the drawing benchmarks: the elements' fonts want the GUI
// application (offscreen unless the caller names a platform), the palettes
// are made before the run and freed after it.
#pragma once

#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"

#include <QGuiApplication>

// AtEnd: what the program frees after the palettes, while the application
// still stands (the program's databases of a benchmark that made them).
inline int RunQuarvoGraphicsBenchmarks(int argc, char** argv, void (*AtEnd)() = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CreateGraphicPalettes();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    if (AtEnd) AtEnd();
    return rc;
}
