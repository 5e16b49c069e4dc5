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

#include <QString>

#include <optional>

// The parts of a URL call's parameter text ("name=value" pairs separated by
// "&", every escape decoded; a pair without "=" says nothing).
struct TQuarvoURLCall {
    QString ObjectIDs;
    QString ObjectType;
    std::optional<QString> MethodID;
    QString MethodParams;
};
TQuarvoURLCall ParseQuarvoURLCall(const QString& URLParams);
// The stored parameters of a method request: for a plug-in (14) the
// "[Params]" block with its name and numbered parameters, each line ended by
// CR LF; any other request keeps its parameters.
QString QuarvoURLMethodParams(qint32 MethodID, const QString& MethodParams);
