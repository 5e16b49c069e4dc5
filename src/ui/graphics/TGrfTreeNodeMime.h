// A node of the object-manager tree as drag data. A drag that starts in the
// program's tree names its source widget; a drag that does not (a synthetic
// one, or one passed on by another widget) can still name its node through
// this format. The node is held weakly: a node freed while the drag runs
// drops nothing.
#pragma once

#include "ui/main/YOM_NodeRef.h"

#include <QMimeData>

class TGrfTreeNodeMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit TGrfTreeNodeMimeData(TYOM_Elementar* Node);
    static QString Format() { return QStringLiteral("application/x-quarvo-tree-node"); }
    TYOM_Elementar* Node() const { return FNode.Get(); }

private:
    TYOMRef FNode;
};
