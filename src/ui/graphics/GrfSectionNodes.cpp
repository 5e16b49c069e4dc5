/*
 * Leads from a drag to the result objects a section can use. The functions do not call one
 * another: a caller finds the node, checks its kind and database, then fetches the results, and
 * the last step does not repeat the check.
 */
#include "ui/graphics/GrfSectionNodes.h"

#include "data/database/TYClass_Database.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/graphics/TGrfTreeNodeMime.h"
#include "ui/main/TYOM_Elementar.h"

TYOM_Elementar* GrfDraggedNode(const QMimeData* Data, QObject* Source)
{
    if (const auto* own = qobject_cast<const TGrfTreeNodeMimeData*>(Data)) return own->Node();
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree) return nullptr;
    // A selected object of another class gives null here, like no selection.
    return dynamic_cast<TYOM_Elementar*>(tree->SelectedObjectClass(TYOM_Elementar::QClass));
}

bool GrfNodeGivesSectionObjects(const TYOM_Elementar* Node)
{
    if (!Node) return false;
    switch (Node->NodeKind()) {
    case yomk_Object:
    case yomk_MesPoint:
    case yomk_ObjectQuery:
    case yomk_MesQuery: break;
    default: return false;
    }
    const TYClass_Database* database = Node->GetDatabase();
    return database && database->IsOpen();
}

std::vector<TYClass_YQResultObject*> GrfNodeResultObjects(TYOM_Elementar& Node, TYClass_YQQuery*& Query,
                                                          bool& Single)
{
    std::vector<TYClass_YQResultObject*> objects;
    Single = false;
    Query = Node.ExecutedObjectQueryNeeded();
    // Query may be set although the list is empty, when it has no result.
    if (!Query || !Query->QueryResult()) return objects;
    if (TYClass_YQResultObject* one = Node.GetQueryResultObject()) {
        Single = true;
        objects.push_back(one);
        return objects;
    }
    TYClass_YQResultObjects* all = Query->QueryResult()->Objects();
    // Empty entries and results of other types are skipped, so the list can be shorter than
    // ObjectCount().
    for (int i = 0; i < all->ObjectCount(); ++i)
        if (TYClass_YQResultObject* o = all->ObjectAt(i); o && all->ObjectTypeAt(i) == tmofot_location)
            objects.push_back(o);
    return objects;
}
