// Precompiled header of the tables library: the Qt string and list headers
// that nearly every file of it includes.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
