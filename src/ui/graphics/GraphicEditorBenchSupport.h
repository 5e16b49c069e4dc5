// What the benchmarks over the graphic editor window share: the window
// opened offscreen on a document file with its property panel shown, and
// the delivery of the messages the window posts to itself.
#pragma once

#include "ui/graphics/TGRF_MAIN.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace GraphicEditorBench {

inline void Deliver()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// A 1100 x 800 window on File, without the quick view, the panel shown.
inline std::unique_ptr<TGRF_MAIN> OpenEditor(const QString& File)
{
    auto window = std::make_unique<TGRF_MAIN>();
    window->Initialize();
    window->resize(1100, 800);
    window->show();
    window->SetStartWithQV(false);
    window->InitAfterShow();
    window->LoadFile(File, true, false, false);
    Deliver();
    window->Props_Show();
    return window;
}

// Finalized and freed, and what it posted meanwhile delivered.
inline void CloseEditor(std::unique_ptr<TGRF_MAIN>& Window)
{
    Window->Finalize();
    Window.reset();
    Deliver();
}

}  // namespace GraphicEditorBench
