// A window's position, size and show state, kept apart for every monitor
// set-up: one ini text in one settings value, one section per set-up.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// One monitor as the placement sees it.
struct TQuarvoMonitor {
    int Dpi = 96;
    bool Primary = false;
    QRect Geometry;
    // The part of the monitor a window may take; the geometry when empty.
    QRect Available;
};

// The monitors of the running session, in the system's order.
QList<TQuarvoMonitor> QuarvoMonitors();
// Replaces the monitor list (tests); an empty function goes back to the session's.
void SetQuarvoMonitorSource(std::function<QList<TQuarvoMonitor>()> Source);

// "0=96DPI(True,0,0,1920,1080)", one item per monitor joined by ":".
QString GetMonitorProfile(const QList<TQuarvoMonitor>& Monitors);
QString GetMonitorProfile();

// The placement stored under the settings key Root + Key, value ValueName.
void SaveHelpWindowPlacement(const QString& Root, const QString& Key, const QString& ValueName,
                             const QWidget* Window);
void RestoreHelpWindowPlacement(const QString& Root, const QString& Key, const QString& ValueName,
                                QWidget* Window);
// The same below the program's own key.
void SaveWindowPlacement(const QString& Section, const QString& Ident, const QWidget* Window);
void RestoreWindowPlacement(const QString& Section, const QString& Ident, QWidget* Window);

// What a restore applies: the normal rectangle and the state (1 normal,
// 3 maximised; a stored 2, minimised, comes back normal).
struct TQuarvoWindowPlacement {
    QRect Normal{1, 1, 1024, 768};
    int State = 1;
};
// The placement the stored text gives for the profile, clamped into the
// monitors' available area.
TQuarvoWindowPlacement QuarvoPlacementFromText(const QString& Stored, const QString& Profile,
                                               const QList<TQuarvoMonitor>& Monitors);
