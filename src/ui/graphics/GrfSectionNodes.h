// The object-manager nodes that give a cross section its objects, for the
// section's tool windows, which know the nodes only as the editor's drag
// data: the node a drag carries, whether it is a location, measuring point
// or query of them in an open database, and its executed query with the
// result objects it stands for.
#pragma once

#include <vector>

class QMimeData;
class QObject;
class TYClass_YQQuery;
class TYClass_YQResultObject;
class TYOM_Elementar;

// The drag's own format first, else the selected node of the program's tree
// it started in; null otherwise.
TYOM_Elementar* GrfDraggedNode(const QMimeData* Data, QObject* Source);
// A location, measuring point, location query or measuring-point query
// whose database is open.
bool GrfNodeGivesSectionObjects(const TYOM_Elementar* Node);
// The node's query, executed when it has not run (null without one), and
// its location results: the one result the node stands for (Single set), or
// all of them in query order.
std::vector<TYClass_YQResultObject*> GrfNodeResultObjects(TYOM_Elementar& Node, TYClass_YQQuery*& Query,
                                                          bool& Single);
