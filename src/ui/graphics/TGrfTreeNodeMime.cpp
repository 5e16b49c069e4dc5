#include "ui/graphics/TGrfTreeNodeMime.h"

TGrfTreeNodeMimeData::TGrfTreeNodeMimeData(TYOM_Elementar* Node) : FNode(Node)
{
    // The format names the data; the node itself is held by the reference.
    setData(Format(), QByteArray());
}
