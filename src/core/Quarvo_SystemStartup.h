// The global system objects of the program: which are made when the main
// window is created (the objects that need no file), which when it is first
// activated (the registries loaded from the system files), what a failing
// step does to the rest, and the order of freeing. The core knows none of
// the objects: the program fills one table with the libraries' start-up
// routines, in their order, and these routines run it.
#pragma once

#include <QString>

#include <functional>
#include <vector>

// What a failing step does.
enum class TQuarvoStepFailure : quint8 {
    // The error ends the routine at this step and passes to the caller.
    Passes,
    // Undo frees what the step made (its reference stays empty); the start-up goes on.
    FreeAndGoOn,
    // Undo puts the object back to its defaults; the start-up goes on.
    ResetAndGoOn,
    // The error is dropped; the start-up goes on.
    Ignored,
};

struct TQuarvoStartupStep {
    int Step = 0;
    QString Name;
    // After this step pending window messages are processed (when the
    // caller asks for it).
    bool ProcessMessagesAfter = false;
    TQuarvoStepFailure OnFailure = TQuarvoStepFailure::Passes;
    // Empty: the step's subsystem is not part of this program yet; the step
    // is skipped and said so once in the log.
    std::function<void()> Make;
    // For FreeAndGoOn and ResetAndGoOn.
    std::function<void()> Undo;
};

// One object to free; an empty routine (or one for an object that does not
// exist) does nothing.
struct TQuarvoShutdownStep {
    QString Name;
    std::function<void()> Free;
};

struct TQuarvoSystemStartupTable {
    std::vector<TQuarvoStartupStep> GlobalObjects;     // CreateGlobalObjects, in order
    std::vector<TQuarvoStartupStep> SystemRegistries;  // CreateSystemRegistries, in order
    std::vector<TQuarvoShutdownStep> FreeRegistries;   // FreeSystemRegistries, in order
    std::vector<TQuarvoShutdownStep> FreeGlobals;      // FreeGlobalObjects, in order
    // Lets the user interface process pending messages; empty: the event
    // loop's processEvents.
    std::function<void()> ProcessMessages;
    // Where the skipped steps are told; empty: the Qt log.
    std::function<void(const QString&)> Log;
};

// Installs the program's table (replacing the one installed); the flag of
// loaded system data is cleared, and a step is told as missing once per table.
void SetQuarvoSystemStartupTable(TQuarvoSystemStartupTable Table);
const TQuarvoSystemStartupTable& QuarvoSystemStartupTable();

// Runs the steps of GlobalObjects; an error of a step passes.
void CreateGlobalObjects();
// Runs the steps of SystemRegistries under their failure rules, processing
// messages after the marked steps only when ProcessMessages is set; when
// every step has run, sets the flag of loaded system data. An error that
// passes leaves what was made so far and the flag cleared.
void CreateSystemRegistries(bool ProcessMessages);
// Clear the flag, then free in the table's order; an error of a free routine
// is dropped so that the rest is still freed.
void FreeSystemRegistries();
void FreeGlobalObjects();

// True once CreateSystemRegistries has completed, until FreeSystemRegistries.
bool SystemDataLoaded();
