// Precompiled header of the foundation library: the Qt and standard headers
// that nearly every foundation file includes. Keep it to headers that change
// never.
#pragma once
#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>
