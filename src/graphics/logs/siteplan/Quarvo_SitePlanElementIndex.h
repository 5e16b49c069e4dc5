// The elements a site plan made for its locations, found by name: every
// element of a location carries "$" and the location's inventory ID as its
// name and lies on a layer of one of the plan's location scenes.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

class TY_Quarvo;
class TYClass_GraphicElementar;

// One pass over the graphic's elements; then each location's elements in
// their list order. Valid until an element is added or deleted.
class TSitePlanElementIndex {
public:
    TSitePlanElementIndex(const TY_Quarvo* ElementList, const QSet<qint32>& Layers);
    const std::vector<TYClass_GraphicElementar*>& Of(const QString& Name) const;

private:
    QHash<QString, std::vector<TYClass_GraphicElementar*>> FByName;
    std::vector<TYClass_GraphicElementar*> FNone;
};

// The same elements by a walk over the whole list: what the index saves
// (the reference of its benchmark).
std::vector<TYClass_GraphicElementar*> FindSitePlanElements(const TY_Quarvo* ElementList,
                                                            const QSet<qint32>& Layers, const QString& Name);
