// The publications' part of the program's windows: the publication window
// (method 95) and the publication frames registered, the close-database
// step connected to the main window's start-up queue.
#pragma once

#include <functional>

// Binds method 95 and adds the frames; Queue receives the close-database
// step's action (the main window's start-up queue).
void RegisterQuarvoPublicationsUI(std::function<void(int Code, int Param)> Queue = {});
void UnregisterQuarvoPublicationsUI();

// The program's publications: the list read from the configuration folder
// (publications and system tree), freed again at shutdown.
void InstallQuarvoPublications();
void FreeQuarvoPublications();
