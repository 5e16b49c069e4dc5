#include "ui/framework/treelist/TYE_DevExViewHandlers.h"

TQuarvoViewNode TYE_DevExTreeViewHandler::Add(TY_Quarvo* Object, TQuarvoViewNode ParentNode, bool HasChildren,
                                              qint32 StateIndex, qint32 ImageIndex, const QString& DetailText,
                                              const QString& Caption, TQuarvoViewNode)
{
    // The tree list appends below the parent whatever sibling is named.
    return FBase.Add(Object, ParentNode, HasChildren, StateIndex, ImageIndex, DetailText, Caption,
                     TQuarvoViewNode());
}
