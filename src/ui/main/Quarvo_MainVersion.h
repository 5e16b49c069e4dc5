// The version the main window and the splash window show: the major version
// of the program's line, the build mark and the build's date.
#pragma once

#include <QString>

inline const QString QuarvoMajorVersionText = QStringLiteral("9.0");
inline const QString QuarvoBuildMark = QStringLiteral("Y2600721");

class QDate;
// The date the running program was built (linked): its file's date.
QDate QuarvoBuildDate();
