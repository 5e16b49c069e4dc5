/*
 * Implements the class tree of a dictionary: building nodes, finding a node's parent and
 * dictionary, looking up by key and renaming codes. Downward operations go through
 * WalkDictionaryTree, whose visitor decides node by node whether the children follow. Upward
 * operations follow ParentQuarvo, and between two tree nodes there is a list object, so one tree
 * level is two steps. The type of a node decides how its NodeName and NodeData are read, so it is
 * set as soon as a node is made.
 */
#include "model/dictionaries/TYClass_DictionaryTree.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_ValidInfo.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include <vector>

QUARVO_CLASS_IMPL(TYClass_DictionaryTreeNode)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTreeNode)
QUARVO_CLASS_IMPL(TYClass_DictionaryTreeNodes)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTreeNodes)
QUARVO_CLASS_IMPL(TYClass_DictionaryTree)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTree)

void WalkDictionaryTree(TYClass_DictionaryTreeNode* Start,
                        const std::function<bool(TYClass_DictionaryTreeNode*)>& Visit)
{
    if (!Start) return;
    // An explicit stack: a stored tree may be deeper than the call stack.
    std::vector<TYClass_DictionaryTreeNode*> stack{Start};
    while (!stack.empty()) {
        TYClass_DictionaryTreeNode* node = stack.back();
        stack.pop_back();
        // A visitor that returns false shuts out only the subtree of this node; siblings already
        // on the stack are still visited.
        if (!Visit(node)) continue;
        // Children are pushed last to first because the stack reverses them: of A, B, C, A is
        // popped next, and its whole subtree is done before B.
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            if (TYClass_DictionaryTreeNode* child = node->Child(i)) stack.push_back(child);
    }
}

void TYClass_DictionaryTreeNode::InitProperties()
{
    inherited::InitProperties();
    // Only a newly created type item gets the default, so a loaded type is kept.
    if (InitItems(QItems).Created(1)) SetNodeType(dicttn_code);
}

QString TYClass_DictionaryTreeNode::GetUserClassName() const
{
    if (!NodeName().isEmpty()) return NodeName();
    return GetResString(NodeType() == dicttn_code ? 1778 : 5843);
}

qint32 TYClass_DictionaryTreeNode::GetImageIndex() const
{
    if (!ParentNode()) return 169;
    return NodeType() == dicttn_code ? 110 : 171;
}

void TYClass_DictionaryTreeNode::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("NodeType"), QStringLiteral("NodeName"), QStringLiteral("NodeData"),
             QStringLiteral("ChildNodes"), QStringLiteral("NodeCategories")};
}

bool TYClass_DictionaryTreeNode::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (TYClass_Dictionary* dic = OwnerDictionary()) return dic->ClassIsValid(AClass, ValidInfo);
    return true;
}

int TYClass_DictionaryTreeNode::ChildCount() const
{
    const TYClass_DictionaryTreeNodes* nodes = ChildNodes();
    return nodes ? nodes->Count() : 0;
}

TYClass_DictionaryTreeNode* TYClass_DictionaryTreeNode::Child(int Index) const
{
    const TYClass_DictionaryTreeNodes* nodes = ChildNodes();
    return nodes ? nodes->CollectionItemClass<TYClass_DictionaryTreeNode>(Index) : nullptr;
}

TYClass_DictionaryTreeNode* TYClass_DictionaryTreeNode::AddChildNode(TDictTreeNodeType Type,
                                                                     const QString& Name, const QString& Data)
{
    // The new node starts as a code node; the setters below replace that with the caller's type.
    auto* node = ChildNodes()->AddClassToCollection<TYClass_DictionaryTreeNode>();
    node->SetNodeType(Type);
    node->SetNodeName(Name);
    node->SetNodeData(Data);
    return node;
}

TYClass_DictionaryTreeNode* TYClass_DictionaryTreeNode::ParentNode() const
{
    // The direct parent is the ChildNodes list and its parent is the tree node. Two steps above a
    // root there is no tree node, so the cast gives null.
    const TY_Quarvo* list = ParentQuarvo;
    return list ? QuarvoCast<TYClass_DictionaryTreeNode>(list->ParentQuarvo) : nullptr;
}

void TYClass_DictionaryTreeNode::GetParentNodeNameList(QStringList& List) const
{
    List.clear();
    for (const TYClass_DictionaryTreeNode* p = ParentNode(); p; p = p->ParentNode())
        List.append(p->NodeName());
}

bool TYClass_DictionaryTreeNode::NodeHasInputCategory(const QString& Category) const
{
    // An empty category on either side means no restriction. Otherwise whole entries are compared,
    // trimmed and without regard to ASCII case: "A, b" admits "B" but not "AB".
    if (Category.isEmpty()) return true;
    const QString categories = NodeCategories();
    if (categories.isEmpty()) return true;
    for (const QString& part : categories.split(QLatin1Char(',')))
        if (SameTextAscii(part.trimmed(), Category.trimmed())) return true;
    return false;
}

TYClass_Dictionary* TYClass_DictionaryTreeNode::OwnerDictionary() const
{
    for (TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (auto* dic = QuarvoCast<TYClass_Dictionary>(p)) return dic;
    return nullptr;
}

void TYClass_DictionaryTreeNodes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryTree::InitProperties()
{
    inherited::InitProperties();
    // A root made new (not loaded) is a class node.
    if (InitItems(QItems).Created(1))
        if (TYClass_DictionaryTreeNode* root = RootNode()) root->SetNodeType(dicttn_class);
}

void TYClass_DictionaryTree::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("RootNode")};
}

TYClass_DictionaryTreeNode* TYClass_DictionaryTree::GetTreeClassEntryByClassData(const QString& Key) const
{
    TYClass_DictionaryTreeNode* found = nullptr;
    WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* node) {
        // The key is compared exactly. Returning false does not end the walk, so a match in a
        // later branch still overwrites found.
        if (node->NodeType() == dicttn_class && node->NodeData() == Key) {
            found = node;
            return false;
        }
        return true;
    });
    return found;
}

void TYClass_DictionaryTree::CodeChanged(const QString& OldCode, const QString& NewCode)
{
    WalkDictionaryTree(RootNode(), [&](TYClass_DictionaryTreeNode* node) {
        // Class nodes of the same name stay as they are. The visitor returns true throughout,
        // because a code may stand at several places in the tree.
        if (node->NodeType() == dicttn_code && node->NodeName() == OldCode) node->SetNodeName(NewCode);
        return true;
    });
}
