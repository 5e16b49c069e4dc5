// The recording tree handler of the core's tests, which also tells a node
// that it is being expanded, as the object-manager tree view does.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/testsupport/RecordingViewHandlers.h"

#include <QPoint>

namespace MainTest {

class ExpandingTreeHandler : public RecordingTreeHandler {
public:
    void Expand(TQuarvoViewNode Node, bool Recurse) override
    {
        RecordingTreeHandler::Expand(Node, Recurse);
        if (TY_Quarvo* object = N(Node)->Object) {
            bool allow = true;
            object->TreeViewUI_HandleExpandingEvent(allow);
            if (!allow) N(Node)->Expanded = false;
        }
    }
    QPoint ScreenPosition(TQuarvoViewNode Node) override
    {
        RecordingTreeHandler::ScreenPosition(Node);
        return Position;
    }
    Node* Of(const TY_Quarvo* Object) { return static_cast<Node*>(Object->TreeViewUI_TreeNode()); }

    QPoint Position{7, 9};
};

}  // namespace MainTest
