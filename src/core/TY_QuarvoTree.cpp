/*
 * Implements a tree in which each node owns a list of child nodes and the tree owns the top list,
 * so going up alternates between list and node. Moving around rests on two links: ParentQuarvo,
 * which leads from a node to the list that holds it, and SortID, which gives its place there
 * counted from 1. Code that changes a list must renumber it, or Position falls back to a search.
 * The enumerators, the search and the index methods build on GetNext and GetPrev, which walk the
 * nodes with each parent before its children. Loading XML and the AddName methods create their
 * nodes through AddChild.
 */
#include "core/TY_QuarvoTree.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TQuarvoStream.h"

QUARVO_CLASS_IMPL(TYClass_QuarvoTreeNodes)
QUARVO_CLASS_IMPL(TYClass_QuarvoTreeNode)
QUARVO_CLASS_IMPL(TYClass_QuarvoTree)
QUARVO_ITEMS_IMPL(TYClass_QuarvoTreeNodes)
QUARVO_ITEMS_IMPL(TYClass_QuarvoTreeNode)
QUARVO_ITEMS_IMPL(TYClass_QuarvoTree)

namespace {

// Gives null for an item of another class, so callers can go on without checking the class
// themselves.
TYClass_QuarvoTreeNode* AsNode(TY_Object* item)
{
    return QuarvoCast<TYClass_QuarvoTreeNode>(item);
}

TYClass_QuarvoTreeNodes* AsNodes(TY_Quarvo* q)
{
    return QuarvoCast<TYClass_QuarvoTreeNodes>(q);
}

}  // namespace

// ---- TYClass_QuarvoTreeNodes ------------------------------------------------------------------------

void TYClass_QuarvoTreeNodes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Any index outside the list gives null. The sibling and last-child methods rely on this and pass
// -1 or Count() without a check of their own.
TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNodes::Node(int Index) const
{
    return Index >= 0 && Index < Count() ? AsNode(FItems[size_t(Index)]) : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNodes::GetFirstNode() const
{
    return Node(0);
}

// Numbers from 1, while Position counts from 0. An item that is no TY_Quarvo gets no number and
// uses none up, so the numbers behind it no longer match their places; Position notices this and
// searches.
void TYClass_QuarvoTreeNodes::Renumber()
{
    qint32 sortID = 0;
    for (TY_Object* item : FItems)
        if (item->IsQuarvo()) static_cast<TY_Quarvo*>(item)->SortID = ++sortID;
}

// Looks upwards through the owners. A list that is not inside a tree gives null, which the callers
// test for.
TYClass_QuarvoTree* TYClass_QuarvoTreeNodes::OwnerTree() const
{
    return static_cast<TYClass_QuarvoTree*>(GetParentClass(TYClass_QuarvoTree::QClass));
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNodes::AppendNode(const QString& AText)
{
    QuarvoPtr<TY_Quarvo> p = CreateRuntimeClass(TYClass_QuarvoTreeNode::QClass);
    // The list takes ownership here; the returned pointer only refers to the node and is valid as
    // long as the list keeps it.
    auto* node = static_cast<TYClass_QuarvoTreeNode*>(Insert(std::move(p)));
    node->Ident = 0;
    // Count already includes the new node, so the third node gets 3 and Position finds it at index
    // 2 without a search. The earlier nodes keep their numbers, so no Renumber is needed.
    node->SortID = Count();
    node->SetText(AText);
    return node;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNodes::AddChild(TYClass_QuarvoTreeNode* ParentNode,
                                                          const QString& AText)
{
    // With a parent, the node goes to the end of that parent's own list. Without one it goes to
    // the top list of the tree, whichever list the call was made on. Null comes back if the list
    // that should take it does not exist.
    if (ParentNode) return ParentNode->Items() ? ParentNode->Items()->AppendNode(AText) : nullptr;
    TYClass_QuarvoTree* tree = OwnerTree();
    return tree && tree->Items() ? tree->Items()->AppendNode(AText) : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNodes::AddNodeMode(TYClass_QuarvoTreeNode* Destination,
                                                             const QString& AText, TQuarvoNodeAttachMode Mode)
{
    // The node is first added at the end of the top level, because MoveTo can only move a node
    // that is already in a list. If MoveTo finds no target, the node stays there and is still
    // returned.
    TYClass_QuarvoTreeNode* node = AddChild(nullptr, AText);
    if (node) node->MoveTo(Destination, Mode);
    return node;
}

// Counts in GetNext order, so children count as well as siblings. Zero or a negative index gives
// the first node; an index past the last node gives null.
TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNodes::GetIndexNode(int AIndex) const
{
    TYClass_QuarvoTreeNode* node = GetFirstNode();
    for (int i = 0; i < AIndex && node; ++i)
        node = node->GetNext();
    return node;
}

// ---- TYClass_QuarvoTreeNode -----------------------------------------------------------------------------

void TYClass_QuarvoTreeNode::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoTreeNode::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const TYClass_QuarvoTreeNode* source =
        Source && Source->IsClassType(QClass) ? static_cast<const TYClass_QuarvoTreeNode*>(Source) : nullptr;
    // The source's attributes are added behind those already present. A source without any leaves
    // the list of this node uncreated.
    if (source && source->FAttributes) AttributesNeeded().append(*source->FAttributes);
}

// Creates the list on first use, so a node without attributes carries only a null pointer. Code
// that only reads should test FAttributes instead, as AssignRuntime does with its source.
QStringList& TYClass_QuarvoTreeNode::AttributesNeeded()
{
    if (!FAttributes) FAttributes = std::make_unique<QStringList>();
    return *FAttributes;
}

TYClass_QuarvoTreeNodes* TYClass_QuarvoTreeNode::SiblingList() const
{
    return AsNodes(ParentQuarvo);
}

int TYClass_QuarvoTreeNode::Position() const
{
    const TYClass_QuarvoTreeNodes* list = SiblingList();
    if (!list) return -1;
    // The sort number gives the position without a scan while the list is
    // numbered; a list changed by other means is searched.
    const int guess = SortID - 1;
    if (guess >= 0 && guess < list->Count() && list->At(guess) == this) return guess;
    return list->IndexOf(this);
}

// Goes up two steps, from the node to its list and from there to the owner of the list. The top
// list belongs to the tree, which is not a node, so the result there is null; the loops that climb
// by ParentNode end on this.
TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::ParentNode() const
{
    const TYClass_QuarvoTreeNodes* list = SiblingList();
    return list ? AsNode(list->ParentQuarvo) : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetFirstChild() const
{
    const TYClass_QuarvoTreeNodes* items = Items();
    return items ? items->GetFirstNode() : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetLastChild() const
{
    const TYClass_QuarvoTreeNodes* items = Items();
    return items ? items->Node(items->Count() - 1) : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetNextChild(const TYClass_QuarvoTreeNode* Node) const
{
    return Node ? Node->GetNextSibling() : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetPrevChild(const TYClass_QuarvoTreeNode* Node) const
{
    return Node ? Node->GetPrevSibling() : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetNextSibling() const
{
    const TYClass_QuarvoTreeNodes* list = SiblingList();
    return list ? list->Node(Position() + 1) : nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetPrevSibling() const
{
    const TYClass_QuarvoTreeNodes* list = SiblingList();
    return list ? list->Node(Position() - 1) : nullptr;
}

bool TYClass_QuarvoTreeNode::HasChildren() const
{
    return GetFirstChild() != nullptr;
}

// Goes to the first child, else to the next sibling, else to the next sibling of the nearest
// ancestor that has one. If A has children B and C and is followed by D, the order is A, B, C, D:
// from C the loop climbs to A and finds D.
TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetNext() const
{
    if (TYClass_QuarvoTreeNode* child = GetFirstChild()) return child;
    for (const TYClass_QuarvoTreeNode* n = this; n; n = n->ParentNode())
        if (TYClass_QuarvoTreeNode* sibling = n->GetNextSibling()) return sibling;
    return nullptr;
}

// The exact reverse of GetNext. The node before a sibling's successor is the last one in that
// sibling's subtree, so the loop goes down through last children. With A holding B and C and
// followed by D, D leads to C, and B, having no previous sibling, leads to A.
TYClass_QuarvoTreeNode* TYClass_QuarvoTreeNode::GetPrev() const
{
    if (TYClass_QuarvoTreeNode* node = GetPrevSibling()) {
        while (TYClass_QuarvoTreeNode* last = node->GetLastChild())
            node = last;
        return node;
    }
    return ParentNode();
}

// True for any ancestor, not only the direct parent. A node is not its own parent, so passing the
// node itself gives false.
bool TYClass_QuarvoTreeNode::HasAsParent(const TYClass_QuarvoTreeNode* Node) const
{
    if (!Node) return false;
    for (const TYClass_QuarvoTreeNode* p = ParentNode(); p; p = p->ParentNode())
        if (p == Node) return true;
    return false;
}

int TYClass_QuarvoTreeNode::Level() const
{
    int level = 0;
    for (const TYClass_QuarvoTreeNode* p = ParentNode(); p; p = p->ParentNode())
        ++level;
    return level;
}

// The length of the longest path downwards: 0 for a leaf, 2 for a node whose child has a child.
int TYClass_QuarvoTreeNode::ChildLevels() const
{
    int deepest = 0;
    if (const TYClass_QuarvoTreeNodes* items = Items())
        for (int i = 0; i < items->Count(); ++i)
            if (const TYClass_QuarvoTreeNode* child = items->Node(i))
                deepest = std::max(deepest, 1 + child->ChildLevels());
    return deepest;
}

// Counts the whole subtree without the node itself. With two children, one of them holding three
// leaves, the sum is (1 + 3) + (1 + 0) = 5.
int TYClass_QuarvoTreeNode::TotalChildCount() const
{
    int count = 0;
    if (const TYClass_QuarvoTreeNodes* items = Items())
        for (int i = 0; i < items->Count(); ++i)
            if (const TYClass_QuarvoTreeNode* child = items->Node(i)) count += 1 + child->TotalChildCount();
    return count;
}

// Counts the steps back to the first node of the tree, which has index 0. The cost grows with the
// index, so calling it for each node of a large tree is slow.
int TYClass_QuarvoTreeNode::GetIndex() const
{
    int index = 0;
    for (const TYClass_QuarvoTreeNode* n = GetPrev(); n; n = n->GetPrev())
        ++index;
    return index;
}

void TYClass_QuarvoTreeNode::MoveTo(TYClass_QuarvoTreeNode* Destination, TQuarvoNodeAttachMode Mode)
{
    const bool childMode = Mode == gnaAddChild || Mode == gnaAddChildFirst;
    TYClass_QuarvoTreeNodes* target;
    if (Destination) {
        // Never below itself: onto a descendant, or into its own children.
        if (Destination->HasAsParent(this) || (Destination == this && childMode)) return;
        // The child modes use the list inside the destination, the others the list in which the
        // destination stands.
        target = childMode ? Destination->Items() : Destination->SiblingList();
    } else {
        const TYClass_QuarvoTreeNodes* list = SiblingList();
        TYClass_QuarvoTree* tree = list ? list->OwnerTree() : nullptr;
        if (!tree) return;
        target = tree->Items();
        // Without a destination there is no place to insert before and no parent to add to, so
        // these modes turn into their top-level forms. This must happen before the positions below
        // are worked out, since gnaInsert would read Destination, which is null here.
        if (Mode == gnaInsert || Mode == gnaAddChildFirst) Mode = gnaAddFirst;
        if (Mode == gnaAddChild) Mode = gnaAdd;
    }
    TYClass_QuarvoTreeNodes* source = SiblingList();
    if (!source || !target) return;
    const bool toEnd = Mode == gnaAdd || Mode == gnaAddChild;
    const bool toStart = Mode == gnaAddFirst || Mode == gnaAddChildFirst;
    if (source == target) {
        const int current = Position();
        // The node itself is still in the list, so in a list of four the end is index 3, not 4.
        const int wanted = toEnd ? target->Count() - 1 : toStart ? 0 : Destination->Position();
        if (wanted == current || wanted < 0) return;
        target->MoveItem(current, wanted);
    } else {
        // Delete hands the node over instead of freeing it. Until the insert below, self is its
        // only owner, so the node and its children stay alive between the two lists.
        QuarvoPtr<TY_Object> self = source->Delete(this);
        if (toEnd)
            target->Insert(std::move(self));
        else
            target->AtInsert(toStart ? 0 : Destination->Position(), std::move(self));
        // SiblingList reads this link, so Position, ParentNode and the walks would go on using the
        // old list without it.
        ParentQuarvo = target;
        // The nodes behind the gap have moved up by one, so the old list needs new numbers as well
        // as the target.
        source->Renumber();
    }
    target->Renumber();
}

void TYClass_QuarvoTreeNode::Delete()
{
    // Fetched before the node is freed, because Renumber must then run through this local pointer
    // and not through a member.
    TYClass_QuarvoTreeNodes* list = SiblingList();
    if (!list) return;
    list->FreeI(this);  // this node is gone from here on
    list->Renumber();
}

// ---- Enumerators -------------------------------------------------------------------------------------

bool TLeafNodeEnumerator::MoveNext()
{
    if (!FStarted) {
        FStarted = true;
        FCurrent = FNodes ? FNodes->GetFirstNode() : nullptr;
    } else if (FCurrent) {
        FCurrent = FCurrent->GetNext();
    }
    while (FCurrent && FCurrent->HasChildren())
        FCurrent = FCurrent->GetNext();
    return FCurrent != nullptr;
}

bool TSubTreeNodeEnumerator::MoveNext()
{
    if (!FStarted) {
        FStarted = true;
        FCurrent = FParent ? FParent->GetFirstChild() : nullptr;
    } else if (FCurrent) {
        FCurrent = FCurrent->GetNext();
    }
    // GetNext does not stop at the end of a subtree but climbs out to the next sibling of an
    // ancestor. The first node that no longer lies below FParent therefore ends the walk, and
    // setting null keeps it ended.
    if (FCurrent && !FCurrent->HasAsParent(FParent)) FCurrent = nullptr;
    return FCurrent != nullptr;
}

// ---- TYClass_QuarvoTree ----------------------------------------------------------------------------------

void TYClass_QuarvoTree::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::RootNode() const
{
    return Items() ? Items()->GetFirstNode() : nullptr;
}

namespace {

// An element whose content is one text (blank text between elements does
// not count as content).
bool SingleText(const TQuarvoXmlNode& element, QString& text)
{
    TQuarvoXmlNode only;
    for (TQuarvoXmlNode c = element.FirstChild(); c; c = c.NextSibling()) {
        if (c.IsBlankText()) continue;
        if (only) return false;
        only = c;
    }
    if (!only || !only.IsText()) return false;
    text = only.Text();
    return true;
}

// The parser bounds the depth of the document, and so of this recursion.
void AddXMLNode(TYClass_QuarvoTreeNodes& top, const TQuarvoXmlNode& xml, TYClass_QuarvoTreeNode* current)
{
    // Only elements become tree nodes. Other nodes pass current on unchanged, so the children of
    // the document node arrive with null and land at the top level. Text beside child elements is
    // not kept, as SingleText refuses such content.
    if (xml.IsElement()) {
        TYClass_QuarvoTreeNode* node = top.AddChild(current, xml.Name());
        QString text;
        // The content comes before the attributes: an element with the text hi and an attribute k
        // of value v gets the entries Text=hi and k=v.
        if (SingleText(xml, text)) node->AttributesNeeded().append(QStringLiteral("Text=") + text);
        for (const TQuarvoXmlAttribute& a : xml.Attributes())
            node->AttributesNeeded().append(a.Name + QLatin1Char('=') + a.Value);
        current = node;
    }
    for (TQuarvoXmlNode c = xml.FirstChild(); c; c = c.NextSibling())
        AddXMLNode(top, c, current);
}

}  // namespace

void TYClass_QuarvoTree::LoadXML(const TQuarvoXmlDocument& XMLDoc)
{
    TYClass_QuarvoTreeNodes* top = Items();
    if (!top) return;
    // The old nodes go first, so pointers to them are invalid after a load.
    top->FreeAll();
    AddXMLNode(*top, XMLDoc.DocumentNode(), nullptr);
}

void TYClass_QuarvoTree::LoadXMLFile(const QString& FileName)
{
    try {
        // The file is parsed before LoadXML is entered, so a parse error leaves the present nodes
        // in place. Errors from parsing and from building the tree both pass through the handler,
        // which adds the file name.
        LoadXML(TQuarvoXmlDocument::ParseFile(FileName));
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1632, {FileName}, EC_IOError);
    }
}

void TYClass_QuarvoTree::LoadXMLStream(TQuarvoStream& S)
{
    // Takes all bytes from the present position on and moves the stream to its end before parsing,
    // so the stream stands there even if the parser throws.
    const QByteArray bytes = S.Bytes().mid(S.Position());
    S.SetPosition(S.Size());
    LoadXML(TQuarvoXmlDocument::Parse(bytes));
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::FindNode(TYClass_QuarvoTreeNode* StartNode,
                                                     TQuarvoNodeSearchOptions SearchOptions,
                                                     const QString& CompareValue) const
{
    if (!StartNode) return nullptr;
    // A search by attribute compares nothing: only the node name can match.
    const auto matches = [&](const TYClass_QuarvoTreeNode* n) {
        // Without gnc_NodeName in the options nothing matches, and the result is null. Upper and
        // lower case are treated alike.
        return SearchOptions.Contains(gnc_NodeName) &&
               n->GetText().compare(CompareValue, Qt::CaseInsensitive) == 0;
    };
    // This option narrows the search to the direct children and leaves out the start node.
    // Otherwise the start node is tried first and then its whole subtree.
    if (SearchOptions.Contains(gns_SearchInChilds)) {
        for (TYClass_QuarvoTreeNode* c = StartNode->GetFirstChild(); c; c = c->GetNextSibling())
            if (matches(c)) return c;
        return nullptr;
    }
    if (matches(StartNode)) return StartNode;
    for (TYClass_QuarvoTreeNode* n : StartNode->SubTreeNodes())
        if (matches(n)) return n;
    return nullptr;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::CheckFindNode(TYClass_QuarvoTreeNode* StartNode,
                                                          TQuarvoNodeSearchOptions SearchOptions,
                                                          const QString& CompareValue) const
{
    TYClass_QuarvoTreeNode* node = FindNode(StartNode, SearchOptions, CompareValue);
    // A null start node ends here too, as FindNode answers null for it.
    if (!node) throw EPlatformError(QStringLiteral("Node \"%1\" not found.").arg(CompareValue));
    return node;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::AddNameDescriptorNode(TYClass_QuarvoTreeNode* ParentNode,
                                                                  const QString& Name, const QString& Desc,
                                                                  qint32 AImageIndex, void* NodeData)
{
    TYClass_QuarvoTreeNodes* top = Items();
    if (!top) return nullptr;
    // A name Size with the description 10 becomes "Size   [10]"; an empty description leaves the
    // name alone, which AddNameNode uses. FindNode compares this whole text, so a search for Size
    // alone would miss the node.
    const QString text = Desc.isEmpty() ? Name : Name + QStringLiteral("   [") + Desc + QLatin1Char(']');
    TYClass_QuarvoTreeNode* node = top->AddChild(ParentNode, text);
    if (!node) return nullptr;
    node->SetImageIndex(AImageIndex);
    node->SetData(NodeData);
    return node;
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::AddNameDescriptorNode(TYClass_QuarvoTreeNode* ParentNode,
                                                                  quint32 NameResID, const QString& Desc,
                                                                  qint32 AImageIndex, void* NodeData)
{
    return AddNameDescriptorNode(ParentNode, GetResString(NameResID), Desc, AImageIndex, NodeData);
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::AddNameNode(TYClass_QuarvoTreeNode* ParentNode,
                                                        const QString& Name, qint32 AImageIndex,
                                                        void* NodeData)
{
    return AddNameDescriptorNode(ParentNode, Name, QString(), AImageIndex, NodeData);
}

TYClass_QuarvoTreeNode* TYClass_QuarvoTree::AddNameDescriptorNodeExt(TYClass_QuarvoTreeNode* ParentNode,
                                                                     const QString& AName,
                                                                     const QString& ADesc, qint32 AImageIndex,
                                                                     void* NodeData,
                                                                     const TY_Quarvo* AExtData)
{
    TYClass_QuarvoTreeNode* node = AddNameDescriptorNode(ParentNode, AName, ADesc, AImageIndex, NodeData);
    // The node gets a copy, so the caller keeps its own object and later changes to it do not
    // reach the node. Without extra data the node is returned as it was added.
    if (node && AExtData) node->SetExtData(AExtData->CreateRootClassCopy());
    return node;
}
