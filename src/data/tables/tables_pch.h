// Precompiled header of the tables library: the Qt string and list headers
// and the standard headers that nearly every file of it includes. Keep it to
// headers that change never.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
