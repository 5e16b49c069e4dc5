// The considered results of a post-processing analysis, read from the
// project for its kernel input: each analysis result ("Y1GRANLY") named by
// the chosen GUIDs, with the analysis of the result, its inputs, the first
// ground mass and foundation it names and its data sequences. The objects
// read stay alive in the answer, which the input's descriptions point into.
#pragma once

#include "core/TY_Quarvo.h"
#include "geotech/kernel/TQuarvoKernelInputFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_QuarvoObject;

struct TKernelConsideredResults {
    std::vector<QuarvoPtr<TY_Quarvo>> Objects;
    QList<TKernelInputResult> Results;
};

// The data sequences of a result object in the order of its registry: the
// registered name ("name [unit]"), field 3 of each line the depth and field
// 4 the value. A registered sequence without its table is left out.
QList<TKernelInputSequence> ConsideredResultSequences(const TYClass_QuarvoObject& Object);

// The results named by ResultGUIDs, in that order. A GUID whose result
// object is missing in the project, or holds no analysis execution, is left
// out without a message; a result whose own analyses hold none with the
// object's "ANTYPEGUID" throws EQuarvoError ("Analysis type of considered
// result analysis object "<tree name>" not found!"), and nothing is
// written from it. Only objects of ProjectID count: a copied project holds
// the same GUIDs.
TKernelConsideredResults ReadConsideredResults(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                               const QString& ProjectID, const QStringList& ResultGUIDs);
