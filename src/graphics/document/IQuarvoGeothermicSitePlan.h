// What the geothermal portal layout asks of the document's main site plan:
// show the locations the calculation found around the search point. The
// site-plan class (a later library) offers it; a document without such a
// site plan shows no site plan of the search.
#pragma once

#include <QString>

class TYClass_Table;

class IQuarvoGeothermicSitePlan {
public:
    virtual ~IQuarvoGeothermicSitePlan() = default;
    // The site plan takes its objects from the table (coordinates in the
    // fields XField and YField), the extent MinRP..MaxRP x MinHP..MaxHP,
    // recomputes its frame and adds the objects.
    virtual void SITEPLAN_ShowObjectsOfTable(const QString& XField, const QString& YField,
                                             const TYClass_Table& Objects, double MinRP, double MaxRP,
                                             double MinHP, double MaxHP) = 0;
};
