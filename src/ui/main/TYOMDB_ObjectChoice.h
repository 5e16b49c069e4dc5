// What the object-choice branch of a database node takes: objects,
// measuring points or documents, and how they are put into it.
#pragma once

#include "core/legacy/SignRecords.h"

#include <QFlags>

// What the branch takes is a TQuarvoExtNode (objects, measuring points,
// none, documents).

enum TExtendedObjectNodesOption : quint8 {
    teon_UseExistingGroup = 1u << 0,
    teon_NoSingleObjects = 1u << 1,
    teon_noTreeSelection = 1u << 2,
};
Q_DECLARE_FLAGS(TExtendedObjectNodesOptions, TExtendedObjectNodesOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TExtendedObjectNodesOptions)
