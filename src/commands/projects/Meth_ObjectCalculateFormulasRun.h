// The two runs of the formula calculation, without the window: over the
// result objects of an object query (formulas, or the standardised layer
// descriptions), and over every location of a database in the order of its
// inventory IDs, recalculating only the locations whose object type has
// formulas. Both run under the progress window with Cancel, tested before
// each location; what was calculated stays saved. An error ends the run.
#pragma once

#include <QString>

class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_YQQuery;

struct TFormulaRunCount {
    int Visited = 0;     // locations the run came to
    int Calculated = 0;  // locations recalculated and saved
    bool Cancelled = false;
};

// "(" + "i from n" + ") " + the name.
QString FormulaRunProgressText(int Index, int Count, const QString& Name);

TFormulaRunCount RunFormulasOverQuery(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                      const TYClass_YQQuery& Query, bool GenerateLayerDescriptions,
                                      bool OverwriteUserDescriptions);
TFormulaRunCount RunFormulasOverDatabase(TYClass_Database& Database, TYClass_DBData_Object& Access);
