// The version the main window and the splash window show: the major version
// of the program's line and the build mark with its date.
#pragma once

#include <QString>

inline const QString QuarvoMajorVersionText = QStringLiteral("9.0");
inline const QString QuarvoBuildMark = QStringLiteral("Y2600721");
inline constexpr int QuarvoBuildDateYear = 2022;
inline constexpr int QuarvoBuildDateMonth = 4;
inline constexpr int QuarvoBuildDateDay = 26;
